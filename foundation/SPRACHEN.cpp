#include "foundation/SPRACHEN.h"

#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/profile.h"
#include "platform/vbruntime.h"

std::string CurrentLanguage;
std::string gLanguageFilePath;

namespace {

// The tool programs read their language file through the profile
// functions rather than the cache.
bool UsesProfileFunctions() {
  const SuiteProgram p = CurrentProgram();
  return p == SuiteProgram::TenderText || p == SuiteProgram::SilencerList ||
         p == SuiteProgram::Update;
}

// Marks a missing key: NUL never occurs in a language file's text.
const std::string kMissing(1, '\0');

std::string Lookup(const std::string& key) {
  if (UsesProfileFunctions()) {
    // At most 127 characters; an empty or missing text counts as missing.
    std::string text = ui::GetPrivateProfileString(CurrentLanguage, key, "", 128, gLanguageFilePath);
    return text.empty() ? kMissing : text;
  }
  return IniGetValue(CurrentLanguage, key, kMissing, 0, gLanguageFilePath);
}

}  // namespace

void SetLanguage(const std::string& language, const std::string& languageFile) {
  CurrentLanguage = language;
  gLanguageFilePath = languageFile;
  if (CurrentProgram() == SuiteProgram::TenderText) {
    // The tender text tool falls back to German when the file has no
    // section of that name (a plain substring test of the names).
    std::string names;
    for (const auto& n : ui::GetPrivateProfileSectionNames(languageFile)) names += n + "\r\n";
    if (names.find(language) == std::string::npos) CurrentLanguage = "de";
  }
}

std::string GetLanguage() { return CurrentLanguage; }

std::string LngText(const std::string& key) {
  std::string text = Lookup(key);
  return text == kMissing ? key : text;
}

std::string LngTextOrEmpty(const std::string& key) {
  std::string text = Lookup(key);
  return text == kMissing ? std::string() : text;
}

std::string LngTextDefault(const std::string& key, const std::string& defaultText) {
  std::string text = Lookup(key);
  return text == kMissing ? defaultText : text;
}

std::string LngTextML(const std::string& key) {
  std::string text = LngText(key);
  text = vb::Replace(text, "\\n", "\r\n");
  return vb::Replace(text, "\\t", "\t");
}

std::string LngTextPadded(const std::string& key, std::int32_t width) {
  std::string text = LngText(key);
  const std::int32_t len = static_cast<std::int32_t>(vb::Len(text));
  if (len >= width) return vb::Left(text, width < 0 ? 0 : width);
  return text + vb::Space(width - len);
}
