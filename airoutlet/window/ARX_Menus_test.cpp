// The main window's menus: octave levels of a result, deleting inputs,
// handbooks and hygiene documents, the sort dialog applied to the result
// grid, the settings dialog, the CSV export, the help commands, the about
// box and quitting.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/model/Formulas.h"
#include "airoutlet/model/TypeSetup.h"
#include "airoutlet/window/EINSTELL.h"
#include "airoutlet/window/menus_testutil.h"
#include "foundation/frmAbout.h"
#include "foundation/frmCSVEx.h"
#include "foundation/frmSort.h"
#include "platform/forms_input.h"
#include "platform/timers.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace {

// F1 is 112: F7 and F9 follow it.
constexpr int kKeyF7 = ui::vbKeyF1 + 6;
constexpr int kKeyF9 = ui::vbKeyF1 + 8;

class Menus : public MenuTest {
 protected:
  // Appends a result row with the given cell texts.
  static void AddResult(ui::FlexGrid& g, std::initializer_list<std::pair<int, std::string>> cells) {
    g.SetRows(g.Rows() + 1);
    for (const auto& [c, text] : cells) g.SetTextMatrix(g.Rows() - 1, c, text);
  }
  static std::vector<std::string> Column(const ui::FlexGrid& g, int c) {
    std::vector<std::string> v;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) v.push_back(g.TextMatrix(r, c));
    return v;
  }
};

// ---- Octave levels ------------------------------------------------------------

TEST_F(Menus, OctaveLevelsOfTheSelectedResult) {
  ARX& w = Start();
  // The row's outlet: type 7, variant 0, size 0 and neck 0 (100 mm) at
  // 300 m³/h of supply air, with a sound power that puts the first band at
  // 27.6 dB. Worked out by hand: the spectrum's flow term is the neck
  // velocity 300 / 3600 / (pi / 4 * 0.1²) = 10.61 m/s; band i is lg 10.61 *
  // slope(i) + intercept(i) of the type's supply table: 0.6943, -0.9286,
  // -0.7682, -3.7437, -5.1272, -8.3399, -13.4922, -20.1448 dB, so Lw =
  // 27.6 - 0.6943 = 26.9057 gives 27.60, 25.98, 26.14, 23.16, 21.78 and
  // three bands below 20 dB.
  const std::string lwCell = "26.9057";
  AddResult(w.FGErgebnis, {{1, "7"}, {2, "0"}, {3, "0"}, {4, "0"}, {15, "300"}, {20, lwCell}});
  w.FGErgebnis.SetRow(2);
  ui::TestFrontEnd().ExpectMsgBox("Oktavpegel");
  ui::user::PressKey(w, kKeyF7);

  const std::string expected = "Oktavpegel\r\nLWA 26.9057\r\n"
                               "\t63 [Hz] :   28 [dB]\r\n\t125 [Hz] :   26 [dB]\r\n\t250 [Hz] :   26 [dB]\r\n"
                               "\t500 [Hz] :   23 [dB]\r\n\t1k [Hz] :   22 [dB]\r\n\t2k [Hz] : <20 [dB]\r\n"
                               "\t4k [Hz] : <20 [dB]\r\n\t8k [Hz] : <20 [dB]\r\n";
  ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
  const ui::ShownBox& box = ui::TestFrontEnd().Shown().back();
  EXPECT_EQ(box.prompt, expected);
  EXPECT_NE(box.prompt.find("\t63 [Hz] :   28 [dB]"), std::string::npos);
  EXPECT_EQ(box.style, ui::vbOKOnly);
  EXPECT_EQ(box.title, gAppTitle);
}

TEST_F(Menus, OctaveLevelsWithoutAResultRowShowNothing) {
  ARX& w = Start();
  ASSERT_EQ(w.FGErgebnis.Rows(), 2);
  ui::user::PressKey(w, kKeyF7);
  w.mnuRelPg_Click();
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty());
}

// ---- Deleting inputs ------------------------------------------------------------

TEST_F(Menus, DeleteInputsResetsOnlyTheTabShown) {
  ARX& w = Start();
  w.Text2[0].SetText("8");
  w.Text1[6].SetText("300");
  ui::user::ClickTab(w.SSTab2, 1);
  ui::user::PressKey(w, kKeyF9);
  EXPECT_EQ(w.Text2[0].Text(), "");
  EXPECT_EQ(w.Text1[6].Text(), "300");

  w.Text2[0].SetText("8");
  ui::user::ClickTab(w.SSTab2, 2);
  ui::user::Click(w.mnuDelIn);
  EXPECT_EQ(w.Text1[6].Text(), "");
  EXPECT_EQ(w.Text2[0].Text(), "8");
}

// ---- Handbooks and hygiene documents ------------------------------------------------

TEST_F(Menus, HandbookEntriesOpenTheHandbookOfTheirFamily) {
  for (const char* f : {"XA2_HB.pdf", "XFQ_HB.pdf", "XB_HB.pdf", "XC_HB.pdf", "XE_HB.pdf", "XGQ_HB.pdf"})
    dir.Write(std::string("KATALOG/") + f, "%PDF");
  ARX& w = Start();
  const std::pair<ui::Menu*, const char*> entries[] = {
      {&w.mnuKatXA, "XA2_HB.pdf"}, {&w.mnuKatXF, "XFQ_HB.pdf"}, {&w.mnuKatXB, "XB_HB.pdf"},
      {&w.mnuKatXC, "XC_HB.pdf"},  {&w.mnuKatXE, "XE_HB.pdf"},  {&w.mnuKatXGQ, "XGQ_HB.pdf"},
  };
  for (const auto& [menu, file] : entries) {
    opened.clear();
    ui::user::Click(*menu);
    EXPECT_EQ(opened, std::vector<std::string>{Real(std::string("KATALOG/") + file)}) << menu->Name();
  }
}

TEST_F(Menus, HandbookWithoutDocumentShowsNoCatalogue) {
  ARX& w = Start();
  ui::TestFrontEnd().ExpectMsgBox("Kein Dokument");
  ui::user::Click(w.mnuKatXE);  // no document in the folder
  // The hidden entry of a family without handbook says the same.
  EXPECT_FALSE(w.mnuKatXK.Visible());
  ui::TestFrontEnd().ExpectMsgBox("Kein Dokument");
  w.mnuKatXK_Click();
  EXPECT_TRUE(opened.empty());
}

TEST_F(Menus, HygieneEntryOpensTheDocumentOfItsTag) {
  dir.Write("KATALOG/HyR_XA_2024.pdf", "%PDF");
  ARX& w = Start();
  ASSERT_GE(w.mnuHyList.Count(), 2);
  ASSERT_EQ(w.mnuHyList[1].Tag(), "HyR_XA_2024.pdf");
  EXPECT_FALSE(w.mnuHygiene.Visible());  // built at load, but never shown
  w.mnuHyList[1].Click();  // the hidden menu cannot be clicked by a person
  EXPECT_EQ(opened, std::vector<std::string>{Real("KATALOG/HyR_XA_2024.pdf")});
}

// ---- Sorting ---------------------------------------------------------------------------

TEST_F(Menus, SortDialogChoiceSortsTheResultsAndDescribesTheOrder) {
  ARX& w = Start();
  ui::FlexGrid& g = w.FGErgebnis;
  AddResult(g, {{5, "XB-1"}, {15, "300"}});
  AddResult(g, {{5, "XB-2"}, {15, "100"}});
  AddResult(g, {{5, "XB-3"}, {15, "200"}});
  g.SetRow(4);
  // The person picks the volume flow, descending, and confirms.
  ui::PostEvent([] {
    frmSort& s = *ui::LoadedDefault<frmSort>();
    ui::user::SelectItem(s.Combo1[0], SortSettings.SortListIndex[15]);
    ui::user::Click(s.optAb[0]);
    ui::user::Click(s.Command1);
  });
  // Raised without the person's pump, which would run the choice before
  // the dialog is there.
  w.mnuSort.Click();
  ASSERT_NE(ui::LoadedDefault<frmSort>(), nullptr);
  EXPECT_FALSE(ui::LoadedDefault<frmSort>()->Visible());
  EXPECT_EQ(Column(g, 15), (std::vector<std::string>{"300", "200", "100"}));
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 0);
  EXPECT_EQ(g.ColSel(), g.Cols() - 1);
  // Levels 1 and 2 kept the dialog's first column, the order code.
  EXPECT_EQ(w.StatusBar1.Panels(1).Text(), "nach Volumenstrom ab, Bestellcode auf, Bestellcode auf");
  EXPECT_EQ(g.Cell(0, 15).backColor, static_cast<std::int32_t>(SortSettings.SortLevelColour[0]));
  EXPECT_EQ(g.Cell(0, 5).backColor, static_cast<std::int32_t>(SortSettings.SortLevelColour[1]));
  EXPECT_EQ(g.Cell(0, 0).backColor, g.BackColorFixed());
}

TEST_F(Menus, SameColumnOnTwoLevelsKeepsTheColourOfTheFirst) {
  ARX& w = Start();
  AddResult(w.FGErgebnis, {{5, "XB-1"}, {15, "300"}});
  ui::PostEvent([] {
    frmSort& s = *ui::LoadedDefault<frmSort>();
    ui::user::SelectItem(s.Combo1[0], SortSettings.SortListIndex[15]);
    ui::user::SelectItem(s.Combo1[1], SortSettings.SortListIndex[15]);
    ui::user::Click(s.Command1);
  });
  w.mnuSort_Click();
  const ui::FlexGrid& g = w.FGErgebnis;
  EXPECT_EQ(g.Cell(0, 15).backColor, static_cast<std::int32_t>(SortSettings.SortLevelColour[0]));
  EXPECT_EQ(g.Cell(0, 5).backColor, static_cast<std::int32_t>(SortSettings.SortLevelColour[2]));
  EXPECT_EQ(g.Row(), 2);
}

TEST_F(Menus, CancelledSortDialogChangesNothingALeftOneSortsByTheOldOrder) {
  ARX& w = Start();
  ui::FlexGrid& g = w.FGErgebnis;
  SortSettings.SortKey = {15, 15, 15};
  SortSettings.SortDir = {1, 1, 1};
  AddResult(g, {{5, "XB-1"}, {15, "300"}});
  AddResult(g, {{5, "XB-2"}, {15, "100"}});
  // Cancel leaves the levels and the rows as they were.
  ui::PostEvent([] { ui::user::Click(ui::LoadedDefault<frmSort>()->Command2); });
  w.mnuSort_Click();
  EXPECT_EQ(Column(g, 15), (std::vector<std::string>{"300", "100"}));
  EXPECT_EQ(SortSettings.SortKey[0], 15);

  // A click into the main window closes the dialog too.
  AddResult(g, {{5, "XB-3"}, {15, "50"}});
  ui::PostEvent([&w] { ui::user::Activate(w); });
  w.mnuSort_Click();
  EXPECT_FALSE(ui::LoadedDefault<frmSort>()->Visible());
  EXPECT_EQ(Column(g, 15), (std::vector<std::string>{"50", "100", "300"}));
  EXPECT_FALSE(ui::LoadedDefault<frmSort>()->Cancelled);
}

TEST_F(Menus, SortWithoutResultsLeavesTheHeaderRowCurrent) {
  ARX& w = Start();
  ui::PostEvent([] { ui::user::Click(ui::LoadedDefault<frmSort>()->Command1); });
  w.mnuSort_Click();
  EXPECT_EQ(w.FGErgebnis.Row(), 1);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
}

// ---- Settings and export ---------------------------------------------------------------

TEST_F(Menus, SettingsDialogIsModalOverTheWindowAndItsColumnChoiceApplies) {
  ARX& w = Start();
  ASSERT_GT(w.FGErgebnis.ColWidth(21), 0);
  ui::TestFrontEnd().ExpectModal("EINSTELL", [&w](ui::Form& f) {
    auto& d = static_cast<EINSTELL&>(f);
    EXPECT_EQ(d.Owner(), &w);
    ui::user::ClickTab(d.SSTab1, 1);
    for (int n = 0; n < d.List1.ListCount(); ++n)
      if (d.List1.ItemData(n) == 21) d.List1.ClickItem(n);  // NR off
    ui::user::Click(d.Command1);
  });
  ui::user::PressKey(w, 'O', ui::vbCtrlMask);
  EXPECT_EQ(w.FGErgebnis.ColWidth(21), 0);
  EXPECT_TRUE(SpalteAusgeblendet(21));
  IniReload(gProgramIni);
  EXPECT_EQ(IniGetValue(GetUser(), "S_FGE", "", 0, gProgramIni), " 1024");
}

TEST_F(Menus, SettingsDialogShownAgainShowsTheSettingsInEffect) {
  ARX& w = Start();
  // A cancelled showing leaves a typed value and an unticked column behind.
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& f) {
    auto& d = static_cast<EINSTELL&>(f);
    d.Text1[1].SetText("0.3");
    d.List1.SetSelected(0, false);
    ui::user::Click(d.Command2);
  });
  w.mnuOptions_Click();
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& f) {
    auto& d = static_cast<EINSTELL&>(f);
    EXPECT_EQ(d.Text1[1].Text(), "0,15");
    EXPECT_TRUE(d.List1.Selected(0));
    ui::user::Click(d.Command1);
  });
  w.mnuOptions_Click();
  EXPECT_DOUBLE_EQ(CalcSettings.V1, 0.15);
  EXPECT_EQ(CalcSettings.S_FGE, 0);
}

TEST_F(Menus, CsvExportWritesThePositionList) {
  ARX& w = Start();
  const std::string file = dir / "EXPORT.CSV";
  ui::TestFrontEnd().ExpectSaveDialog(file);
  ui::TestFrontEnd().ExpectModal("frmCSVEx", [&w](ui::Form& f) {
    auto& d = static_cast<frmCSVEx&>(f);
    EXPECT_EQ(d.FGausgabe, &w.FGPosList);
    ui::user::Click(d.cmdOK);
  });
  ui::user::PressKey(w, 'E', ui::vbCtrlMask);
  const std::string csv = ReadFile(file);
  EXPECT_NE(csv.find("01.001"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("FDX-K90-400"), std::string::npos) << "only the program's own rows by default";
}

// ---- Help and about ---------------------------------------------------------------------

TEST_F(Menus, HelpEntriesCallTheViewerOfTheHelpFile) {
  ARX& w = Start();
  const std::string chm = dir.Write("hilfe/ARXDIMde.CHM", "help"), hlp = dir.Write("hilfe/ARXDIM.hlp", "help");
  struct Case {
    std::string file;
    std::vector<std::string> calls;
  } cases[] = {
      {chm, {"HtmlHelp " + chm + " 1", "HtmlHelp " + chm + " 2", "HtmlHelp " + chm + " 3"}},
      {hlp, {"WinHelp " + hlp + " 3", "WinHelp " + hlp + " 257", "WinHelp " + hlp + " 11", "WinHelp " + hlp + " 4"}},
  };
  for (const Case& c : cases) {
    gHelpFile = c.file;
    helpCalls.clear();
    ui::user::Click(w.mnuCONT);
    ui::user::Click(w.mnuINDEX);
    w.mnuHFIND_Click();  // hidden in the menu
    ui::user::Click(w.mnuUSEHLP);
    EXPECT_EQ(helpCalls, c.calls) << c.file;
  }
  EXPECT_FALSE(w.mnuHFIND.Visible());
}

TEST_F(Menus, WhatsThisAndAboutBox) {
  ARX& w = Start();
  ui::user::Click(w.mnuVTMT);
  EXPECT_TRUE(w.InWhatsThisMode());
  // The next click asks for the help of the control, which hears nothing.
  gHelpFile = dir.Write("ARXDIMde.htm", "<html></html>");
  helpCalls.clear();
  ui::user::ClickTab(w.SSTab2, 2);
  ui::user::Click(w.mnuVTMT);
  ui::user::Click(w.Text1[6]);
  EXPECT_FALSE(w.InWhatsThisMode());
  EXPECT_EQ(helpCalls, std::vector<std::string>{"HtmlHelp " + gHelpFile + " 15"});
  ui::user::Click(w.mnuVTMT);
  ui::user::Click(w.mnuABOUT);  // not modal: no script needed
  frmAbout* about = ui::LoadedDefault<frmAbout>();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->Visible());
  EXPECT_FALSE(about->IsModal());
}

TEST_F(Menus, ShortcutsOfTheMenus) {
  ARX& w = Start();
  const std::pair<ui::Menu*, const char*> shortcuts[] = {
      {&w.mnuQUIT, "Ctrl+Q"},    {&w.mnuToPos, "F5"},      {&w.mnuRelPg, "F7"},        {&w.mnuDelIn, "F9"},
      {&w.mnuSort, "Ctrl+S"},    {&w.mnuOptions, "Ctrl+O"}, {&w.mnuCSVExport, "Ctrl+E"},
  };
  for (const auto& [menu, key] : shortcuts) EXPECT_EQ(menu->Shortcut(), key) << menu->Name();
}

TEST_F(Menus, QuitUnloadsTheWindowAndTheSettingsDialog) {
  ARX& w = Start();
  ui::Default<EINSTELL>();
  ui::user::PressKey(w, 'Q', ui::vbCtrlMask);
  EXPECT_EQ(ui::LoadedDefault<ARX>(), nullptr);
  EXPECT_EQ(ui::LoadedDefault<EINSTELL>(), nullptr);
}

}  // namespace
