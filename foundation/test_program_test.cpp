// The test program of test_program.h: what a dimensioning program provides
// to the library, reduced to what the library's position list and dialogs
// reach.
#include "foundation/test_program.h"

#include <chrono>
#include <filesystem>
#include <memory>

#include "foundation/DIVERS.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmAbout.h"
#include "foundation/frmCSVEx.h"
#include "foundation/frmLGND.h"
#include "foundation/frmText.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/os.h"
#include "platform/vbruntime.h"

namespace testprog {

namespace {

std::string g_priceUnit = "EUR";

// Which main window the installed program has.
MainWindow& (*g_main)() = nullptr;

template <class W>
MainWindow& MainOf() {
  return ui::Default<W>();
}

class TestWindows : public ProgramWindows {
 public:
  ui::Form& MainWindow() override { return Main(); }
  ui::FlexGrid& PositionGrid() override { return Main().FGPoslist; }
  ui::TextBox& PositionField() override { return Main().PositionField(); }
  void PositionGridSelChange() override { Main().FGPoslist_SelChange(); }
  void LeereGrid(ui::FlexGrid& grid) override { Main().LeereGrid(grid); }
  double TextWidth(std::string_view text) override { return Main().TextWidth(text); }
  const gfx::Picture& ProgramIcon() override { return TestIcon(); }
  ui::Form& StoreWindow() override { return Store(); }
  ui::TextBox& StorePositionBox() override { return Store().txtPos; }
  ui::TextBox& StoreQuantityBox() override { return Store().txtANZ; }
  std::string PriceUnit() override { return g_priceUnit; }
};

TestWindows g_windows;

void InstallCommon(const std::string& projectFile, const std::string& programIni,
                   const std::string& languageFile) {
  SetProgramWindows(&g_windows);
  gProjectFile = projectFile;
  gProgramIni = programIni;
  gProjectFileTime = 0;
  LastPosNr.clear();
  NextPosNr.clear();
  PosNrIncrement.clear();
  gPriceFormat = "#,##0.00";
  g_priceUnit = "EUR";
  SetLanguage("de", languageFile.empty() ? std::string(TESTDATA_DIR "/positions/LVX_DIM.LNG") : languageFile);
}

// The place of a kind letter in "NAaE" (0 for any other letter).

}  // namespace

const gfx::Picture& TestIcon() {
  static const gfx::Picture icon = gfx::SolidPicture(32, 32, 0x00C000);
  return icon;
}

// ---- Main window --------------------------------------------------------------------

MainWindow::MainWindow(std::string name, const std::vector<std::string>& captions, int positionField,
                       int sectionColumn)
    : Form(std::move(name), {.width = 12800, .height = 6600, .caption = "ProgTitle"}),
      positionField_(positionField),
      sectionColumn_(sectionColumn) {
  FGPoslist.SetCols(static_cast<int>(captions.size()));
  FGPoslist.SetRows(2);
  FGPoslist.SetFixedRows(2);
  FGPoslist.SetFixedCols(0);
  for (int c = 0; c < FGPoslist.Cols(); ++c) FGPoslist.SetTextMatrix(0, c, captions[static_cast<size_t>(c)]);
  // The SORT and section name columns are hidden.
  FGPoslist.SetColWidth(sectionColumn - 1, 0);
  FGPoslist.SetColWidth(sectionColumn, 0);

  Text1.Add(7, {.left = 120, .top = 120, .width = 900, .height = 285});
  Text1.Add(positionField, {.left = 1200, .top = 120, .width = 1500, .height = 285});
  Timer1.SetInterval(1000);

  FGPoslist.Compare = [this](int Row1, int Row2, int& Cmp) { FGPoslist_Compare(Row1, Row2, Cmp); };
  FGPoslist.SelChange = [this] { FGPoslist_SelChange(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
  cmdText.Click = [this] { cmdText_Click(); };
  cmdToPos.Click = [this] { cmdToPos_Click(); };
  mnuCSVExport.Click = [this] { mnuCSVExport_Click(); };
  mnuLGND.Click = [this] { mnuLGND_Click(); };
  mnuAbout.Click = [this] { mnuAbout_Click(); };
}

LVX_DIM::LVX_DIM()
    : MainWindow("LVX_DIM",
                 {"shoPos", "shoArt", "shoAnz", "shoTyp", "shoBm", "shoHm", "shoLm", "shodP", "shoLw", "shova",
                  "shoVol", "shokg", "shoEPreis", "shoGPreis", "SORT", "SECTION"},
                 8, 15) {}

FDX_DIM::FDX_DIM()
    : MainWindow("FDX_DIM",
                 {"shoPos", "shoArt", "shoAnz", "shoTyp", "shoBm", "shoHm", "shoLm", "shodP", "shoLW", "shov0",
                  "shova", "shoVol", "shoAD", "shokg", "shoEPreis", "shoGPreis", "SORT", "SECTION"},
                 11, 17) {}

VCX_DIM::VCX_DIM()
    : MainWindow("VCX_DIM",
                 {"shoPos", "shoArt", "shoAnz", "shoTyp", "shoBm", "shoHm", "shoLm", "shodP", "shoLw", "shoLx",
                  "shova", "shoVol", "shokg", "shoEPreis", "shoGPreis", "SORT", "SECTION"},
                 8, 16) {}

void MainWindow::Form_Load() {
  TranslateForm(*this);
  SetIcon(TestIcon());
  LeereGrid(FGPoslist);
  LoadPositionList();
}

void MainWindow::LeereGrid(ui::FlexGrid& grid) {
  grid.SetRows(2);
  grid.SetRow(1);
  grid.SetRowHeight(1, 0);
  for (int c = 0; c < grid.Cols(); ++c) {
    grid.SetCol(c);
    grid.SetText("");
    grid.SetCellBackColor(vb::CLng(TextWidth(grid.TextMatrix(0, c))));
  }
  grid.SetCol(0);
  grid.SetColSel(grid.Cols() - 1);
  grid.SetRow(1);
  FGPoslist_SelChange();
}

void MainWindow::FGPoslist_SelChange() {
  ++selChangeCount;
  selChangeRow = FGPoslist.Row();
}

void MainWindow::FGPoslist_Compare(int Row1, int Row2, int& Cmp) {
  Cmp = GaebPositionCompare(FGPoslist, Row1, Row2, sectionColumn_);
}

void MainWindow::Timer1_Timer() {
  if (gProjectFileTime == 0) return;
  double now = 0;
  try {
    now = os::FileDateTime(gProjectFile);
  } catch (const vb::Error&) {
    return;
  }
  if (now == gProjectFileTime) return;
  gProjectFileTime = 0;
  IniReload(gProjectFile);
  LoadPositionList();
}

void MainWindow::cmdText_Click() {
  if (FGPoslist.Row() < FGPoslist.FixedRows()) {
    ShowInfo("txtNoLine");
    return;
  }
  ui::Default<frmText>().Show(ui::vbModal);
}

void MainWindow::cmdToPos_Click() { Store().Show(ui::vbModal); }

void MainWindow::mnuCSVExport_Click() {
  frmCSVEx& dialog = ui::Default<frmCSVEx>();
  dialog.FGausgabe = &FGPoslist;
  dialog.SetIcon(Icon());
  dialog.Show(ui::vbModal);
}

void MainWindow::mnuLGND_Click() { ui::Default<frmLGND>().Show(); }

void MainWindow::mnuAbout_Click() { ui::Default<frmAbout>().Show(ui::vbModal); }

// ---- Store window -------------------------------------------------------------------

TOPOSLIS::TOPOSLIS() : Form("TOPOSLIS", {.width = 4800, .height = 1600, .caption = "cmdToPos"}) {
  txtPos.Change = [this] { txtPos_Change(); };
  txtANZ.Change = [this] { txtANZ_Change(); };
  txtPos.KeyPress = [this](int& KeyAscii) { txtPos_KeyPress(KeyAscii); };
  cmdNorm.Click = [this] { PositionSpeichern("N"); };
  cmdAltM.Click = [this] { PositionSpeichern("A"); };
  cmdAltO.Click = [this] { PositionSpeichern("a"); };
  cmdMay.Click = [this] { PositionSpeichern("E"); };
  cmdCancel.SetCancel(true);
  cmdCancel.Click = [this] {
    txtPos.SetText("");
    Hide();
  };
}

void TOPOSLIS::Form_Load() {
  TranslateForm(*this);
  txtPos_Change();
}

void TOPOSLIS::Form_Activate() {
  txtPos.SetText(Main().PositionField().Text());
  const std::string quantity = Main().Text1[7].Text();
  txtANZ.SetText(vb::Val(quantity) == 0 ? "1" : quantity);
  txtPos_Change();
}

void TOPOSLIS::txtPos_Change() {
  bool quantity = true;
  try {
    quantity = vb::CLng(vb::Val(txtANZ.Text())) != 0;
  } catch (const vb::Error&) {
    // A quantity too large for a whole number is not 0.
  }
  const bool usable = CheckPosNr(txtPos.Text()) == 0 && quantity;
  for (ui::CommandButton* b : {&cmdNorm, &cmdAltM, &cmdAltO, &cmdMay}) b->SetEnabled(usable);
}

void TOPOSLIS::txtANZ_Change() { txtPos_Change(); }

void TOPOSLIS::txtPos_KeyPress(int& KeyAscii) {
  if (KeyAscii == ',') KeyAscii = '.';
}

void TOPOSLIS::PositionSpeichern(const std::string& kind) {
  stored = false;
  if (!TakePosNr()) {
    Hide();
    return;
  }
  MainWindow& main = Main();
  main.Timer1.SetEnabled(false);
  try {
    if (gProjectFileTime != 0 && os::FileDateTime(gProjectFile) != gProjectFileTime) LoadPositionList();
  } catch (const vb::Error&) {
  }

  const PositionListLayout& layout = ProgramLayout();
  const std::string section =
      layout.sectionPrefix + vb::Format(IniNextFreeNumber(layout.sectionPrefix, gProjectFile), "000");
  const std::int32_t quantity = vb::CLng(vb::Val(txtANZ.Text()));
  auto number = [](double v) { return vb::Trim(vb::Str(v)); };
  std::string body = "Version=V1.0\r\nPosition=" + txtPos.Text() + "^" + kind +
                     "\r\nAnzahl=" + std::to_string(quantity);
  for (const std::string& key : layout.valueKeys) {
    if (key == "Anzahl") continue;
    auto it = Values.find(key);
    body += "\r\n" + key + "=" + (it == Values.end() ? std::string() : it->second);
  }
  body += "\r\nPrei1=" + number(UnitPrice) + "\r\nPreis=" + number(UnitPrice * quantity) +
          "\r\nSORT=" + std::to_string(main.FGPoslist.Rows() - main.FGPoslist.FixedRows()) +
          "\r\nEingaben=\r\nBEST=" + OrderCode;
  IniPutSection(section, body, gProjectFile);
  gIniFlush(gProjectFile);
  LoadPositionList();
  stored = true;
  changes.push_back("I " + section);
  if (PositionChanged) PositionChanged(section, "I");
  main.Timer1.SetEnabled(true);
  Hide();
}

void TOPOSLIS::Delete_Position(const std::string& section) {
  const std::string part2 = IniGetValue(section, "PART2", "", 128, gProjectFile);
  IniDeleteSection(section, gProjectFile);
  IniDeleteSection(section + "T1", gProjectFile);
  if (!part2.empty()) IniDeleteSection(part2, gProjectFile);
  changes.push_back("D " + section);
  if (PositionChanged) PositionChanged(section, "D");
}

// ---- Installing a program -------------------------------------------------------------

void InstallLouvreProgram(const std::string& projectFile, const std::string& programIni,
                          const std::string& languageFile) {
  PositionListLayout layout;
  layout.sectionPrefix = "LVX";
  layout.ownVersion = PositionListLayout::OwnVersion::ExactlyV10;
  layout.valueKeys = {"Anzahl", "Typ", "Bm", "Hm", "Lm", "dP", "Lw", "va", "Vol", "kg"};
  layout.firstValueColumn = 2;
  layout.unitPriceColumn = 12;
  layout.totalPriceColumn = 13;
  layout.sortColumn = 14;
  layout.sectionColumn = 15;
  layout.positionFieldIndex = 8;
  SetProgramLayout(layout);
  SetCurrentProgram(SuiteProgram::Louvre);
  g_main = &MainOf<LVX_DIM>;
  InstallCommon(projectFile, programIni, languageFile);
}

void InstallFireDamperProgram(const std::string& projectFile, const std::string& programIni,
                              const std::string& languageFile) {
  PositionListLayout layout;
  layout.sectionPrefix = "FDXD";
  layout.ownVersion = PositionListLayout::OwnVersion::ExactlyV10;
  layout.valueKeys = {"Typ", "Bm", "Hm", "Lm", "dP", "LW", "v0", "va", "Vol", "AD", "kg"};
  layout.firstValueColumn = 3;
  layout.unitPriceColumn = 14;
  layout.totalPriceColumn = 15;
  layout.sortColumn = 16;
  layout.sectionColumn = 17;
  layout.positionFieldIndex = 11;
  SetProgramLayout(layout);
  SetCurrentProgram(SuiteProgram::FireDamper);
  g_main = &MainOf<FDX_DIM>;
  InstallCommon(projectFile, programIni, languageFile);
}

void InstallFlowControllerProgram(const std::string& projectFile, const std::string& programIni,
                                  const std::string& languageFile) {
  PositionListLayout layout;
  layout.sectionPrefix = "VCX";
  layout.ownVersion = PositionListLayout::OwnVersion::ExactlyV10;
  layout.valueKeys = {"Anzahl", "Typ", "Bm", "Hm", "Lm", "dP", "Lw", "Lx", "va", "Vol", "kg"};
  layout.firstValueColumn = 2;
  layout.unitPriceColumn = 13;
  layout.totalPriceColumn = 14;
  layout.sortColumn = 15;
  layout.sectionColumn = 16;
  layout.positionFieldIndex = 8;
  layout.csvLessThanValues = true;
  layout.csvBandKeys = {{"O(St)", "LWAin"}, {"O(Ab)", "LWAex"}};
  SetProgramLayout(layout);
  SetCurrentProgram(SuiteProgram::FlowController);
  g_main = &MainOf<VCX_DIM>;
  InstallCommon(projectFile, programIni, languageFile);
}

void UninstallProgram() {
  SetProgramWindows(nullptr);
  g_main = nullptr;
  SetCurrentProgram(SuiteProgram::Louvre);
  // What InstallCommon set goes with the program, so that a later test
  // starts without this one's project or settings file.
  gProjectFile.clear();
  gProgramIni.clear();
  gProjectFileTime = 0;
  LastPosNr.clear();
  NextPosNr.clear();
  PosNrIncrement.clear();
}

MainWindow& Main() {
  if (!g_main) vb::Raise(91);
  return g_main();
}

TOPOSLIS& Store() { return ui::Default<TOPOSLIS>(); }

void SetPriceUnit(const std::string& unit) { g_priceUnit = unit; }

std::string CopyFixture(const std::string& folder, const std::string& fixture) {
  const std::string to = folder + "/" + fixture;
  std::filesystem::copy_file(std::string(TESTDATA_DIR "/positions/") + fixture, to,
                             std::filesystem::copy_options::overwrite_existing);
  return to;
}

void MoveFileTime(const std::string& path, int seconds) {
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(seconds));
}

}  // namespace testprog
