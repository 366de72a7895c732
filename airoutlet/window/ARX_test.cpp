// The main window after its load on the fixture project: texts, grids,
// defaults, the minimum size and the grid shortcut back to the inputs.
#include <gtest/gtest.h>

#include "airoutlet/window/arx_testutil.h"
#include "foundation/frmAbout.h"
#include "foundation/frmSort.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/registry.h"
#include "airoutlet/window/BLIND.h"
#include "airoutlet/window/EINSTELL.h"
#include "airoutlet/window/TOPOSLIS.h"

namespace {

TEST_F(ArxTest, LoadTranslatesCaptionsAndPutsTheProjectIntoTheTitle) {
  ARX& w = Start();
  EXPECT_EQ(w.Caption(), "Luftdurchlass-Test - [" + project + "]");
  EXPECT_EQ(gAppTitle, "[" + project + "] - Luftdurchlass-Test");
  EXPECT_EQ(w.SSTab2.TabCaption(0), "Typen");
  EXPECT_EQ(w.SSTab2.TabCaption(2), "Eingaben");
  EXPECT_EQ(w.SSTab1.TabCaption(1), "Positionen");
  EXPECT_EQ(w.mnuQUIT.Caption(), "&Ende");
  EXPECT_EQ(w.Label1[1].Caption(), "Abstand A");
  EXPECT_EQ(w.Label1[6].Caption(), "Volumenstrom");
  EXPECT_EQ(w.Label1[2].Caption(), "lblBm");  // no text in the fixture: the key
  EXPECT_EQ(w.Text1[1].ToolTipText(), "Abstand A in m");
}

TEST_F(ArxTest, LoadSetsUpTheRequestBoxesFromTheFieldStrings) {
  ARX& w = Start();
  const int widths[15] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 2, 2, 4, 3};
  for (int i = 1; i <= 14; ++i) {
    EXPECT_DOUBLE_EQ(w.Text1[i].Width(), 120 + 130.0 * widths[i - 1]) << i;
    EXPECT_EQ(w.Text1[i].MaxLength(), widths[i - 1]) << i;
    EXPECT_EQ(w.Text1[i].Alignment(), ui::vbRightJustify) << i;
    EXPECT_EQ(w.Text1[i].HelpContextID(), 100 + i) << i;
    EXPECT_EQ(w.Label1[i].WhatsThisHelpID(), 100 + i) << i;
  }
  EXPECT_DOUBLE_EQ(w.Text1[15].Width(), 2070);
  EXPECT_EQ(w.LetztesEingabeFeld, 6);
}

TEST_F(ArxTest, ResultGridHasItsCaptionsHiddenColumnsIconsAndCurrency) {
  ARX& w = Start();
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_EQ(g.Cols(), 25);
  EXPECT_EQ(g.FixedRows(), 2);
  EXPECT_EQ(g.TextMatrix(0, 0), "Anzahl");
  EXPECT_EQ(g.TextMatrix(0, 5), "Bestellcode");
  EXPECT_EQ(g.TextMatrix(0, 24), "Preis €");
  EXPECT_EQ(g.TextMatrix(1, 21), "NR");           // row 1 keeps the caption
  EXPECT_EQ(g.TextMatrix(0, 21), "NR");
  // Icon columns: twice the caption's length minus one in blanks (here
  // the untranslated keys "shodPt" and "shoTemp").
  EXPECT_EQ(g.TextMatrix(0, 19), std::string(11, ' '));
  EXPECT_EQ(g.TextMatrix(0, 23), std::string(13, ' '));
  // The internal columns stay hidden; the outlet counts are hidden by the
  // load and shown again by the column adjustment that follows it.
  for (int c : {1, 2, 3, 4}) EXPECT_EQ(g.ColWidth(c), 0) << c;
  for (int c : {6, 7}) EXPECT_GT(g.ColWidth(c), 0) << c;
  EXPECT_EQ(g.RowHeight(1), 0);
  EXPECT_FALSE(g.Cell(0, 23).picture.Empty());
  EXPECT_EQ(g.Cell(0, 23).pictureAlignment, 4);
  EXPECT_GT(g.ColWidth(0), 0);
}

TEST_F(ArxTest, PositionGridShowsThePositionsOfTheProject) {
  ARX& w = Start();
  ui::FlexGrid& g = w.FGPosList;
  ASSERT_EQ(g.Cols(), 30);
  EXPECT_EQ(g.TextMatrix(1, 0), "Pos");  // caption key "shoPos " with its blank
  EXPECT_EQ(g.TextMatrix(1, 26), "EP €");
  EXPECT_EQ(g.TextMatrix(1, 27), "Preis €");
  for (int c : {3, 4, 5, 6, 8, 9, 28, 29}) EXPECT_EQ(g.ColWidth(c), 0) << c;
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(2, 0), "01.001");
  EXPECT_EQ(g.TextMatrix(2, 29), "ARX000");
  EXPECT_EQ(g.TextMatrix(2, 17), "250");        // own value key VS
  EXPECT_EQ(g.TextMatrix(3, 7), "FDX-K90-400");  // another program's whole order code
  EXPECT_EQ(w.Text1[15].Text(), "01.003");       // the next number is proposed
  // Each header icon sits in its own column; the first caption has none
  // (the list's selection handler moves the current column back to 0).
  for (int c : {19, 20, 21, 22, 25}) {
    EXPECT_FALSE(g.Cell(0, c).picture.Empty()) << c;
    EXPECT_EQ(g.Cell(0, c).pictureAlignment, 4) << c;
  }
  EXPECT_TRUE(g.Cell(0, 0).picture.Empty());
}

TEST_F(ArxTest, SortCaptionsListOnlyColumnsWithATextInColumnOrder) {
  Start();
  const auto& s = SortSettings;
  EXPECT_EQ(s.SortCaption[5], "Bestellcode");
  EXPECT_EQ(s.SortCaption[15], "Volumenstrom");
  EXPECT_EQ(s.SortCaption[24], "Preis");
  EXPECT_EQ(s.SortCaption[0], "");
  EXPECT_EQ(s.SortListIndex[5], 0);
  EXPECT_EQ(s.SortListIndex[15], 1);
  EXPECT_EQ(s.SortListIndex[24], 2);
  EXPECT_EQ(s.SortColumnOfListIndex[0], 5);
  EXPECT_EQ(s.SortColumnOfListIndex[1], 15);
  EXPECT_EQ(s.SortColumnOfListIndex[2], 24);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.SortKey[i], 0);
    EXPECT_EQ(s.SortDir[i], 1);
  }
  EXPECT_EQ(s.SortLevelColour[0], 255 + 256 * 255);
  EXPECT_EQ(s.SortLevelColour[2], 159 + 256 * 159 + 65536 * 96);
}

TEST_F(ArxTest, DefaultOptionsAfterLoad) {
  ARX& w = Start();
  EXPECT_EQ(OutletOptions.Supply, -1);
  EXPECT_EQ(OutletOptions.ShapeFilter, 2);
  EXPECT_EQ(OutletOptions.RoundShape, 0);
  EXPECT_EQ(OutletOptions.CeilingInstall, -1);
  EXPECT_TRUE(w.optXeTypen[1].Value());
  EXPECT_EQ(w.Combo1.ListIndex(), 0);
  EXPECT_EQ(w.Combo2.ListIndex(), 0);
  EXPECT_EQ(w.Combo2.ListCount(), 5);
  EXPECT_EQ(w.cboSoFarb.ListIndex(), 0);
  EXPECT_EQ(w.cboKasFarb.ListIndex(), 0);
  EXPECT_EQ(w.cmbStutzen.ListIndex(), 0);
  EXPECT_FALSE(w.rdoOpen.Enabled());
  EXPECT_FALSE(w.rdoClose.Enabled());
  EXPECT_EQ(w.chkActivateFilter.Value(), ui::vbUnchecked);
  EXPECT_EQ(w.SSTab2.Tab(), 0);
  EXPECT_TRUE(w.Timer1.Enabled());
  EXPECT_EQ(w.Timer1.Interval(), 1000);
  EXPECT_FALSE(w.mnuHygiene.Visible());
  EXPECT_EQ(w.mnuHyList.Count(), 1);  // no catalogue documents beside the program
  EXPECT_EQ(w.imgCmbRAL.ItemCount(), 188);
  EXPECT_EQ(w.imgCmbRAL.ComboItems(1).Key(), "RAL1000");
  EXPECT_EQ(w.imgCmbRAL.ComboItems(1).Tag(), "1000");
  EXPECT_EQ(w.imgListRAL.Count(), 188);
}

TEST_F(ArxTest, HygieneDocumentsFoundBesideTheProgramBecomeMenuItems) {
  dir.Write("KATALOG/HyR_XA_2024.pdf", "%PDF");
  ARX& w = Start();
  ASSERT_GE(w.mnuHyList.Count(), 2);
  EXPECT_EQ(w.mnuHyList[1].Caption(), "XA ");
  EXPECT_EQ(w.mnuHyList[1].Tag(), "HyR_XA_2024.pdf");
}

TEST_F(ArxTest, ActivationPreselectsTheFirstRalColour) {
  ARX& w = Start();
  ui::user::Activate(w);
  ASSERT_NE(w.imgCmbRAL.SelectedItem(), nullptr);
  EXPECT_EQ(w.imgCmbRAL.SelectedItem()->Index(), 1);
  EXPECT_EQ(w.imgcmbKastRal.SelectedItem()->Index(), 1);
}

TEST_F(ArxTest, ResizeKeepsTheMinimumSizeAndLaysOutTheOutputTabs) {
  ARX& w = Start();
  w.Move(300, 200, 5000, 3000);
  EXPECT_DOUBLE_EQ(w.Width(), 9300);
  EXPECT_DOUBLE_EQ(w.Height(), 8085 + 270 + 240 + 30);
  EXPECT_DOUBLE_EQ(w.Left(), 300);
  EXPECT_DOUBLE_EQ(w.SSTab1.Height(), w.StatusBar1.Top());
  EXPECT_DOUBLE_EQ(w.SSTab1.Left() + w.SSTab1.Width(), w.ScaleWidth());
  EXPECT_DOUBLE_EQ(w.Command3.Top(), w.SSTab1.Height() - w.Command3.Height() - 225);
  EXPECT_DOUBLE_EQ(w.cmdText.Top(), w.Command3.Top());
  EXPECT_LE(w.FGErgebnis.Top() + w.FGErgebnis.Height(), w.Command3.Top());

  w.Move(300, 200, 14000, 3000);  // only the height is corrected
  EXPECT_DOUBLE_EQ(w.Width(), 14000);
  EXPECT_DOUBLE_EQ(w.Height(), 8625);
  w.Move(300, 200, 5000, 9000);  // only the width
  EXPECT_DOUBLE_EQ(w.Width(), 9300);
  EXPECT_DOUBLE_EQ(w.Height(), 9000);
}

TEST_F(ArxTest, TheStatusPanelTakesTheWindowsWidth) {
  ARX& w = Start();
  for (double width : {14000.0, 21000.0, 9300.0}) {
    w.Move(0, 0, width, 9000);
    ASSERT_EQ(w.StatusBar1.PanelCount(), 1);
    EXPECT_DOUBLE_EQ(w.StatusBar1.Panels(1).Width(), w.ScaleWidth()) << width;
  }
}

TEST_F(ArxTest, MinimumHeightFollowsTheWindowMetrics) {
  os::RegSetForTesting(os::HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetrics", "MenuHeight",
                       {.type = os::REG_SZ, .data = "-300"});
  ARX& w = Start();
  w.Move(0, 0, 5000, 3000);
  EXPECT_DOUBLE_EQ(w.Height(), 8085 + 300 + 240 + 30);
  os::RegClearTesting();
}

TEST_F(ArxTest, MaximizedWindowIsNotResizedByTheCode) {
  ARX& w = Start();
  w.SetWindowState(ui::vbMaximized);
  const double width = w.Width(), height = w.Height();
  w.Form_Resize();
  EXPECT_DOUBLE_EQ(w.Width(), width);
  EXPECT_DOUBLE_EQ(w.Height(), height);
  EXPECT_DOUBLE_EQ(w.SSTab1.Left() + w.SSTab1.Width(), w.ScaleWidth());
}

TEST_F(ArxTest, FlatWindowGivesTheDrawingHalfTheTabAgain) {
  ARX& w = Start();
  w.Command4.SetTop(7000);  // the splitter was dragged low
  w.FGErgebnis.SetTop(7090);
  w.Form_Resize();
  EXPECT_DOUBLE_EQ(w.Picture1.Height(), static_cast<double>(static_cast<int>(w.SSTab1.Height()) / 2));
  EXPECT_DOUBLE_EQ(w.Command4.Top(), w.Picture1.Top() + w.Picture1.Height());
  EXPECT_DOUBLE_EQ(w.FGErgebnis.Top(), w.Command4.Top() + w.Command4.Height());
}

TEST_F(ArxTest, KeypadPlusOnAGridReturnsToTheLastRequestBox) {
  ARX& w = Start();
  w.LetztesEingabeFeld = 3;
  int key = ui::vbKeyAdd;
  w.FGErgebnis_KeyDown(key, 0);
  ui::DoEvents();
  EXPECT_EQ(w.SSTab2.Tab(), 2);
  EXPECT_EQ(w.ActiveControl(), &w.Text1[3]);
  w.Text1[3].SetEnabled(false);
  key = ui::vbKeyAdd;
  w.FGPosList_KeyDown(key, 0);
  ui::DoEvents();
  EXPECT_EQ(w.LetztesEingabeFeld, 6);
  EXPECT_EQ(w.ActiveControl(), &w.Text1[6]);
}

TEST_F(ArxTest, UnloadClosesTheAuxiliaryWindows) {
  ARX& w = Start();
  ui::Default<frmSort>();
  ASSERT_NE(ui::LoadedDefault<BLIND>(), nullptr);
  ui::Unload(w);
  EXPECT_EQ(ui::LoadedDefault<frmSort>(), nullptr);
  EXPECT_EQ(ui::LoadedDefault<BLIND>(), nullptr);
  EXPECT_EQ(ui::LoadedDefault<TOPOSLIS>(), nullptr);
}

}  // namespace

namespace {

std::string Names(const std::vector<const ui::Control*>& controls) {
  std::string s;
  for (const ui::Control* c : controls)
    s += c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "") + " ";
  return s;
}

}  // namespace

// With the shipped German texts every caption of the windows has the room
// it needs on screen: none is cut at its control's edge.
TEST_F(ArxTest, TheShippedCaptionsFitTheirControls) {
  std::filesystem::copy_file(SUITE_DATA_DIR "/ARX_DIM.LNG", dir / "ARX_DIM.LNG",
                             std::filesystem::copy_options::overwrite_existing);
  ARX& w = Start();
  EXPECT_EQ(Names(ui::CutCaptions(w)), "");
  for (ui::Form* f : std::initializer_list<ui::Form*>{&ui::Default<EINSTELL>(), &ui::Default<TOPOSLIS>()}) {
    ui::Load(*f);
    EXPECT_EQ(Names(ui::CutCaptions(*f)), "") << f->Name();
  }
}

// At the window's minimum width the buttons under the output tabs are
// whole inside the tab.
TEST_F(ArxTest, AtTheMinimumWidthTheOutputButtonsLieInsideTheirTab) {
  ARX& w = Start();
  w.Move(w.Left(), w.Top(), 3000, 2000);
  ui::DoEvents();
  ASSERT_DOUBLE_EQ(w.Width(), 9300);
  for (ui::CommandButton* b : {&w.Command3, &w.cmdPrint, &w.cmddelpos, &w.cmdpripos, &w.cmdText})
    EXPECT_LE(b->Left() + b->Width(), w.SSTab1.Width() - 60) << b->Name();
}

// The program's icon beside it is the window's icon and the about box's;
// without one the about box shows no empty frame.
TEST_F(ArxTest, TheIconBesideTheProgramShowsInTheWindowAndTheAboutBox) {
  for (const bool shipped : {true, false}) {
    SCOPED_TRACE(shipped);
    if (shipped) std::filesystem::copy_file(SUITE_DATA_DIR "/ARX_DIM.png", dir / "ARX_DIM.png");
    ARX& w = Start();
    EXPECT_EQ(w.Icon().Empty(), !shipped);
    ui::user::Click(w.mnuABOUT);
    frmAbout* about = ui::LoadedDefault<frmAbout>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->picIcon.Visible(), shipped);
    if (shipped) {
      EXPECT_EQ(about->picIcon.Picture(), w.Icon());
    }
    ui::Unload(*about);
    ui::Unload(w);
    std::filesystem::remove(dir / "ARX_DIM.png");
  }
}

// Alt and a menu title's letter opens that menu: no caption of the window
// takes a menu's letter, and no two captions on screen together share one,
// on any page of either tab.
TEST_F(ArxTest, NoMnemonicClashesWithAMenuTitleOrAnotherOnScreen) {
  std::filesystem::copy_file(SUITE_DATA_DIR "/ARX_DIM.LNG", dir / "ARX_DIM.LNG",
                             std::filesystem::copy_options::overwrite_existing);
  ARX& w = Start();
  std::string clashes;
  for (int a = 0; a < w.SSTab2.Tabs(); ++a) {
    w.SSTab2.SetTab(a);
    for (int b = 0; b < w.SSTab1.Tabs(); ++b) {
      w.SSTab1.SetTab(b);
      for (const auto& [x, y] : ui::ClashingMnemonics(w)) clashes += x + " / " + y + "; ";
    }
  }
  EXPECT_EQ(clashes, "");
}
