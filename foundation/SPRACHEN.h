#pragma once
// The program's texts in the user's language. Windows are designed with
// texts that serve as keys; a key without a text shows the key itself, so
// a missing translation still leaves a readable program.
#include <cstdint>
#include <functional>
#include <string>

extern std::string CurrentLanguage;     // section looked up in the language file
extern std::string gLanguageFilePath;   // full path of the program's language file

void SetLanguage(const std::string& language, const std::string& languageFile);
std::string GetLanguage();

// Sees every lookup with its key and whether the file had a text for it;
// lets a test list the keys a program really asks for.
using LngLookupObserver = std::function<void(const std::string& key, bool found)>;
void SetLngLookupObserver(LngLookupObserver observer);

// The text of the key; the key itself when file, section or key is missing.
std::string LngText(const std::string& key);
// The text, or an empty text when it is missing.
std::string LngTextOrEmpty(const std::string& key);
// The text of the key, or the given default when it is missing.
std::string LngTextDefault(const std::string& key, const std::string& defaultText);
// LngText with "\n" turned into CR LF and then "\t" into a tab.
std::string LngTextML(const std::string& key);
// LngText cut or filled with blanks on the right to exactly width characters.
std::string LngTextPadded(const std::string& key, std::int32_t width);

namespace ui {
class Form;
}
#include "platform/menu.h"

// Translates the items of a menu and, recursively, of its submenus.
void TranslateMenu(ui::MenuHandle menu);
// Translates the window's menu bar and redraws it.
void TranslateFormMenu(std::int32_t hWnd);
// Translates the form's caption and its controls. A window is translated
// once, right after it is loaded: its design texts are the keys.
void TranslateForm(ui::Form& form);
