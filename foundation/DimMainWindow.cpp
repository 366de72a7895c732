/*
 * Holds the setup steps and the result check of the main windows that need no window type, working
 * on the form or control passed in. Captions are first set as keys, so the translation has to run
 * after them.
 */
#include "foundation/DimMainWindow.h"

#include "foundation/CatalogFiles.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/vbstring.h"

void SetTabCaptions(ui::SSTab& tabs, std::initializer_list<const char*> keys) {
  // The count is set first so that each caption below has its tab.
  tabs.SetTabs(static_cast<int>(keys.size()));
  int tab = 0;
  for (const char* key : keys) tabs.SetTabCaption(tab++, key);
}

void DesignTipBox(ui::TextBox& txtTLT) {
  txtTLT.SetMultiLine(true);
  txtTLT.SetLocked(true);
  txtTLT.SetTabStop(false);
  txtTLT.SetBackColor(0xE1FFFF);
}

void LabelsShowPageBehind(ui::Form& form) {
  for (ui::Control* c : form.Controls())
    if (c->Kind() == ui::ControlKind::Label) static_cast<ui::Label*>(c)->SetBackStyle(0);
}

void TranslateMainWindow(ui::Form& form, bool& translating) {
  TranslateFormMenu(form.hWnd());
  translating = true;
  TranslateForm(form);
  translating = false;
}

void AddHygieneDocumentMenus(ui::ControlArray<ui::Menu>& mnuHyList) {
  std::string prefixes = LngText("txtHyFiles");
  while (!prefixes.empty()) {
    const std::string prefix = SplitFirst(prefixes, "\\");
    // An empty part, as between two adjoining separators, is skipped without ending the walk.
    if (prefix.empty()) continue;
    const std::string file = FindCatalogFile(prefix);
    // Without a match the search pattern comes back, which names no file.
    if (file.empty() || vb::InStr(file, "*") > 0) continue;
    ui::Menu& item = mnuHyList.Load(mnuHyList.UBound() + 1);
    item.SetCaption(vb::Replace(prefix, "_", " "));
    // The caption has lost its underscores, so the tag keeps the file's real name.
    item.SetTag(file);
    item.SetVisible(true);
  }
}

bool ResultsGreyed(const ui::FlexGrid& FGErgebnis) {
  const std::int32_t colour = FGErgebnis.ForeColor();
  // Both 0 and the system's window text colour count as normal text.
  return colour != 0 && colour != ui::vbWindowText;
}
