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

LngLookupObserver& Observer() {
  static LngLookupObserver observer;
  return observer;
}

std::string LookupInFile(const std::string& key) {
  if (UsesProfileFunctions()) {
    // At most 127 characters; an empty or missing text counts as missing.
    std::string text = ui::GetPrivateProfileString(CurrentLanguage, key, "", 128, gLanguageFilePath);
    return text.empty() ? kMissing : text;
  }
  return IniGetValue(CurrentLanguage, key, kMissing, 0, gLanguageFilePath);
}

std::string Lookup(const std::string& key) {
  std::string text = LookupInFile(key);
  if (Observer()) Observer()(key, text != kMissing);
  return text;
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

void SetLngLookupObserver(LngLookupObserver observer) { Observer() = std::move(observer); }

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

// ---- Window translation ---------------------------------------------------

#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/forms.h"
#include "platform/grid.h"

namespace {

// How a program's windows are translated.
struct TranslationRules {
  bool menuTextAsIs = false;       // "\t" kept; set whenever text + accelerator is not empty
  bool lockedTextBoxText = false;  // a locked text box's Text is translated too
  bool listBoxes = true;
  bool captionsOnly = false;       // only captions, combo items and non-empty text box tips
};

TranslationRules Rules() {
  TranslationRules r;
  switch (CurrentProgram()) {
    case SuiteProgram::Louvre:
    case SuiteProgram::FireDamper:
    case SuiteProgram::FlowController:
    case SuiteProgram::SilencerList:
      r.lockedTextBoxText = true;
      break;
    case SuiteProgram::Silencer:
    case SuiteProgram::Launcher:
      break;
    case SuiteProgram::AirOutlet:
      r.menuTextAsIs = true;
      r.listBoxes = false;
      break;
    case SuiteProgram::TenderText:
      r.menuTextAsIs = true;
      r.captionsOnly = true;
      break;
    case SuiteProgram::Update:
      r.captionsOnly = true;
      break;
  }
  return r;
}

template <class C>
void TranslateCaption(C& c, bool toolTip) {
  c.SetCaption(LngText(c.Caption()));
  if (toolTip) c.SetToolTipText(LngText(c.ToolTipText()));
}

template <class L>
void TranslateItems(L& list) {
  for (int i = 0; i < list.ListCount(); ++i) list.SetList(i, LngText(list.List(i)));
}

void TranslateGrid(ui::FlexGrid& grid) {
  for (int r = 0; r < grid.FixedRows(); ++r)
    for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, LngText(grid.TextMatrix(r, c)));
  for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
    for (int c = 0; c < grid.FixedCols(); ++c) grid.SetTextMatrix(r, c, LngText(grid.TextMatrix(r, c)));
  if (grid.Rows() == 0 || grid.Cols() == 0) return;
  const int row = grid.FixedRows() < grid.Rows() ? grid.FixedRows() : grid.Rows() - 1;
  const int col = grid.FixedCols() < grid.Cols() ? grid.FixedCols() : grid.Cols() - 1;
  grid.SetRow(row);
  grid.SetCol(col);
  if (grid.SelectionMode() == ui::flexSelectionByRow) {
    grid.SetColSel(grid.Cols() - 1);
  } else if (grid.SelectionMode() == ui::flexSelectionByColumn) {
    grid.SetRowSel(grid.Rows() - 1);
  }
  grid.Refresh();
}

void TranslateControl(ui::Control& control, const TranslationRules& rules) {
  using K = ui::ControlKind;
  const bool tips = !rules.captionsOnly;
  switch (control.Kind()) {
    case K::Label:
      TranslateCaption(static_cast<ui::Label&>(control), tips);
      break;
    case K::CommandButton:
      TranslateCaption(static_cast<ui::CommandButton&>(control), tips);
      break;
    case K::CheckBox:
      TranslateCaption(static_cast<ui::CheckBox&>(control), tips);
      break;
    case K::OptionButton:
      TranslateCaption(static_cast<ui::OptionButton&>(control), tips);
      break;
    case K::Frame:
      TranslateCaption(static_cast<ui::Frame&>(control), tips);
      break;
    case K::SSTab: {
      if (rules.captionsOnly) break;
      auto& tab = static_cast<ui::SSTab&>(control);
      const int previous = tab.Tab();
      for (int t = 0; t < tab.Tabs(); ++t) {
        tab.SetTab(t);
        tab.SetCaption(LngText(tab.Caption()));
      }
      if (tab.Tabs() > 0) tab.SetTab(previous);
      tab.SetToolTipText(LngText(tab.ToolTipText()));
      break;
    }
    case K::TabStrip: {
      if (rules.captionsOnly) break;
      auto& strip = static_cast<ui::TabStrip&>(control);
      for (int t = 1; t <= strip.TabCount(); ++t) {
        ui::StripTab& tab = strip.Tabs(t);
        tab.SetCaption(LngText(tab.Caption()));
        tab.SetToolTipText(LngText(tab.ToolTipText()));
      }
      break;
    }
    case K::FlexGrid:
      if (!rules.captionsOnly) TranslateGrid(static_cast<ui::FlexGrid&>(control));
      break;
    case K::ListBox: {
      if (rules.captionsOnly || !rules.listBoxes) break;
      auto& list = static_cast<ui::ListBox&>(control);
      TranslateItems(list);
      list.SetToolTipText(LngText(list.ToolTipText()));
      break;
    }
    case K::ComboBox: {
      auto& combo = static_cast<ui::ComboBox&>(control);
      TranslateItems(combo);
      if (tips) combo.SetToolTipText(LngText(combo.ToolTipText()));
      break;
    }
    case K::TextBox: {
      auto& box = static_cast<ui::TextBox&>(control);
      if (rules.captionsOnly) {
        if (!box.ToolTipText().empty()) box.SetToolTipText(LngText(box.ToolTipText()));
        break;
      }
      box.SetToolTipText(LngText(box.ToolTipText()));
      if (rules.lockedTextBoxText && box.Locked()) box.SetText(LngText(box.Text()));
      break;
    }
    default:
      break;  // pictures, images, timers, sliders, menus and the like
  }
}

}  // namespace

void TranslateMenu(ui::MenuHandle menu) {
  if (menu == 0) return;
  const bool asIs = Rules().menuTextAsIs;
  const int count = ui::GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    const std::string text = ui::GetMenuString(menu, i, 31);
    const size_t tab = text.find('\t');
    const std::string key = tab == std::string::npos ? text : text.substr(0, tab);
    const std::string accelerator = tab == std::string::npos ? std::string() : text.substr(tab);
    std::string translated = LngText(key);
    const ui::MenuHandle sub = ui::GetSubMenu(menu, i);
    const bool set = asIs ? !(translated + accelerator).empty() : !translated.empty();
    if (set) {
      if (!asIs) translated = vb::Replace(translated, "\\t", "\t");
      if (sub != 0)
        ui::ModifyMenu(menu, i, ui::MF_BYPOSITION | ui::MF_POPUP, sub, translated + accelerator);
      else
        ui::ModifyMenu(menu, i, ui::MF_BYPOSITION | ui::MF_STRING, ui::GetMenuItemID(menu, i),
                       translated + accelerator);
    }
    TranslateMenu(sub);
  }
}

void TranslateFormMenu(std::int32_t hWnd) {
  TranslateMenu(ui::GetMenu(hWnd));
  ui::DrawMenuBar(hWnd);
}

void TranslateForm(ui::Form& form) {
  const TranslationRules rules = Rules();
  form.SetCaption(LngText(form.Caption()));
  for (ui::Control* control : form.Controls()) TranslateControl(*control, rules);
}
