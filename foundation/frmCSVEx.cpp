#include "foundation/frmCSVEx.h"

#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modGrid2CSV.h"
#include "foundation/modIniIO.h"
#include "platform/controls_common.h"
#include "platform/grid.h"
#include "platform/vbruntime.h"

namespace {

// A number read from the start of a settings piece; 0 when it has none.
double SettingNumber(const std::string& piece) {
  try {
    return vb::Val(piece);
  } catch (const vb::Error&) {
    return 0;  // beyond any range: no usable number
  }
}

// The proposed export file: the project path without its extension,
// the program's section prefix and ".CSV".
std::string ProposedFileName() {
  std::string base = gProjectFile;
  const size_t dot = base.rfind('.');
  const size_t sep = base.find_last_of("\\/");
  // Only a dot of the file name starts the extension, not one of a folder.
  if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) base.erase(dot);
  return base + ProgramLayout().sectionPrefix + ".CSV";
}

// Puts a text on the status line of the window that holds `grid`: the
// first panel of its status bar, or its status label.
void ShowOnStatusLine(ui::FlexGrid& grid, const std::string& text) {
  for (ui::Control* c : grid.Parent().Controls()) {
    if (auto* bar = dynamic_cast<ui::StatusBar*>(c); bar && bar->PanelCount() > 0) {
      bar->Panels(1).SetText(text);
      return;
    }
  }
  for (ui::Control* c : grid.Parent().Controls())
    if (auto* label = dynamic_cast<ui::Label*>(c); label && label->Name() == "lblStatus") {
      label->SetCaption(text);
      return;
    }
}

}  // namespace

frmCSVEx::frmCSVEx()
    : Form("frmCSVEx", {.width = 5505, .height = 4860, .caption = "frmCSVEx",
                        .borderStyle = ui::vbFixedDialog}) {
  lstColumns.SetStyle(ui::vbListBoxCheckbox);
  cmdCancel.SetCancel(true);
  cmdMoveUP.Click = [this] { cmdMoveUP_Click(); };
  cmdMoveDown.Click = [this] { cmdMoveDown_Click(); };
  cmdReset.Click = [this] { cmdReset_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdOK.Click = [this] { cmdOK_Click(); };
}

void frmCSVEx::Form_Load() { TranslateForm(*this); }

void frmCSVEx::Form_Activate() {
  if (lstColumns.ListCount() == 0) {
    CsvSettings = LoadCsvSettings();
    ApplyCsvSettings();
  }
  // Every showing starts with the file dialog; OK works only for a file
  // chosen in this showing.
  ExportFileName.clear();
  cmdOK.SetEnabled(false);
  dlgSave.SetDefaultExt("CSV");
  dlgSave.SetFilter(LngText("txtCSVfilt"));
  dlgSave.SetFileName(ProposedFileName());
  dlgSave.SetFlags(ui::cdlOFNOverwritePrompt | ui::cdlOFNPathMustExist | ui::cdlOFNNoReadOnlyReturn);
  dlgSave.SetCancelError(true);
  dlgSave.SetDialogTitle(Caption());  // the export's own title, not the toolkit's "Save as"
  try {
    dlgSave.ShowSave();
  } catch (const vb::Error&) {
    Hide();  // cancelled (or the dialog failed): nothing is written
    return;
  }
  ExportFileName = dlgSave.FileName();
  if (!ExportFileName.empty()) {
    cmdOK.SetEnabled(true);
    cmdOK.SetDefault(true);
  }
}

std::string frmCSVEx::DefaultCsvSettings() const {
  std::string s;
  if (FGausgabe)
    for (int c : VisibleGridColumns(*FGausgabe)) s += std::to_string(c) + ":1,";
  return s + "#0,1,1,";
}

std::string frmCSVEx::LoadCsvSettings() const {
  return IniGetValue(GetUser(), "CVSsettings", DefaultCsvSettings(), 80, gProgramIni);
}

void frmCSVEx::ApplyCsvSettings() {
  std::string flags = CsvSettings;
  std::string columns = SplitFirst(flags, "#");
  for (ui::CheckBox* box : {&chkAllPositions, &chkInclHeads, &chkFullOrderName})
    box->SetValue(SettingNumber(SplitFirst(flags, ",")) == 1 ? ui::vbChecked : ui::vbUnchecked);

  lstColumns.Clear();
  const int cols = FGausgabe ? FGausgabe->Cols() : 0;
  while (!columns.empty()) {
    std::string mark = SplitFirst(columns, ",");
    const double index = SettingNumber(SplitFirst(mark, ":"));
    // Only columns the grid has are offered.
    if (index < 0 || index >= cols || index != static_cast<int>(index)) continue;
    const int c = static_cast<int>(index);
    lstColumns.AddItem(FGausgabe->Rows() > 1 ? FGausgabe->TextMatrix(1, c) : std::string());
    const int at = lstColumns.NewIndex();
    lstColumns.SetItemData(at, c);
    if (SettingNumber(mark) == 1) lstColumns.SetSelected(at, true);
  }
}

void frmCSVEx::SaveCsvSettings() {
  std::string s;
  for (int i = 0; i < lstColumns.ListCount(); ++i)
    s += std::to_string(lstColumns.ItemData(i)) + ":" + (lstColumns.Selected(i) ? "1" : "0") + ",";
  s += "#" + std::to_string(chkAllPositions.Value()) + "," + std::to_string(chkInclHeads.Value()) + "," +
       std::to_string(chkFullOrderName.Value()) + ",";
  // Another instance of the program may have written the file meanwhile.
  IniReload(gProgramIni);
  IniPutValue(GetUser(), "CVSsettings", s, gProgramIni);
  gIniFlush(gProgramIni);
}

namespace {

// Moves the current entry of a list by one place, keeping its text, data
// and mark, and makes it current again.
void MoveEntry(ui::ListBox& list, int by) {
  const int from = list.ListIndex();
  const int to = from + by;
  if (from < 0 || to < 0 || to >= list.ListCount()) return;
  const std::string text = list.List(from);
  const std::int32_t data = list.ItemData(from);
  const bool mark = list.Selected(from);
  list.RemoveItem(from);
  list.AddItem(text, to);
  const int at = list.NewIndex();
  list.SetItemData(at, data);
  list.SetSelected(at, mark);
  list.SetListIndex(at);
}

}  // namespace

void frmCSVEx::cmdMoveUP_Click() { MoveEntry(lstColumns, -1); }

void frmCSVEx::cmdMoveDown_Click() { MoveEntry(lstColumns, +1); }

void frmCSVEx::cmdReset_Click() {
  CsvSettings = DefaultCsvSettings();
  ApplyCsvSettings();
}

void frmCSVEx::cmdCancel_Click() { Hide(); }

void frmCSVEx::cmdOK_Click() {
  std::string columns;
  for (int i = 0; i < lstColumns.ListCount(); ++i) {
    if (!lstColumns.Selected(i)) continue;
    if (!columns.empty()) columns += ",";
    columns += std::to_string(lstColumns.ItemData(i));
  }
  // The choice is kept even when the export then fails.
  SaveCsvSettings();
  if (FGausgabe &&
      Grid2CSV(*FGausgabe, ExportFileName, columns, chkAllPositions.Value() != ui::vbChecked,
               chkInclHeads.Value() == ui::vbChecked, chkFullOrderName.Value() == ui::vbChecked))
    ShowOnStatusLine(*FGausgabe, vb::Replace(LngText("txtCSVOrt"), "%s", ExportFileName));
  Hide();
}
