// The main window of VCXDIM started on a project as the launcher starts
// it: its load, captions and header pictures, the position list, the
// selection lists, the request boxes, the result grid, the layout and the
// project file watch.
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/TOPOSLIS.h"
#include "foundation/frmSort.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/VcxProgram.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/program_testutil.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/picture.h"
#include "platform/scripted_frontend.h"
#include "platform/vbstring.h"
#include "platform/timers.h"
#include "platform/vbstring.h"

namespace {

namespace fs = std::filesystem;
using vcx::VCX_DIM;

class VcxWindowTest : public ProgramFolderTest {
 protected:
  VcxWindowTest() : ProgramFolderTest("VCXDIM", "vcxwin") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/VCXDIM.LNG", TESTDATA_DIR "/../../model/testdata/REPRICE.DAT",
                        TESTDATA_DIR "/PROJEKT.VYD"});
    vcx::ResetControllerState();
    vcx::InstallFlowControllerProgram();
  }
  void TearDown() override {
    if (VCX_DIM* w = ui::LoadedDefault<VCX_DIM>()) ui::Unload(*w);
    vcx::SetMainWindowOpener({});
    vcx::SetMainWindowProvider({});
    vcx::ResetControllerState();
    SetLanguage("", "");
    TearDownProgramFolder();
  }
  VCX_DIM& Start() {
    if (vcx::Main("-vy " + project) != 0) throw std::runtime_error("start failed");
    VCX_DIM* w = ui::LoadedDefault<VCX_DIM>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }
  // Chooses the type by its code in the type list.
  // Chooses the type in the type list, the group first.
  static void ChooseType(VCX_DIM& w, std::int32_t type) {
    for (int g = 0; g < w.cmbGruppe.ListCount(); ++g) {
      if (w.cmbGruppe.ListIndex() != g) w.cmbGruppe.SetListIndex(g);
      for (int i = 0; i < w.cmbTypen.ListCount(); ++i)
        if (w.TypeListMap[static_cast<size_t>(i)] == type) {
          if (w.cmbTypen.ListIndex() != i) ui::user::SelectItem(w.cmbTypen, i);
          return;
        }
    }
    FAIL() << "type " << type << " not listed";
  }
};

// The window's icon (its title bar, the about box) is the whole drawing
// of the program, not the top left of the four quarters the launcher
// puts together.
TEST(VcxProgramIcon, IsTheWholeDrawingNotItsTopLeftQuarter) {
  const gfx::Picture icon = gfx::LoadPicture(SUITE_DATA_DIR "/VCXDIM.png");
  const gfx::Picture quarter = gfx::LoadPicture(SUITE_DATA_DIR "/VCXDIM_1.png");
  ASSERT_FALSE(quarter.Empty());
  EXPECT_EQ(icon.PixelWidth(), 2 * quarter.PixelWidth());
  EXPECT_EQ(icon.PixelHeight(), 2 * quarter.PixelHeight());
}

// ---- Load ---------------------------------------------------------------------

TEST_F(VcxWindowTest, TheLoadTranslatesLaysOutTheGridsAndListsTheProject) {
  VCX_DIM& w = Start();
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(w.Timer1.Enabled());
  EXPECT_EQ(w.Caption(), "VCXDIM - Dimensionierung von Volumenstromreglern - [" + project + "]");
  EXPECT_EQ(gAppTitle, "[" + project + "] - VCXDIM - Dimensionierung von Volumenstromreglern");
  EXPECT_EQ(w.SSTab1.TabCaption(1), "Di&mensionierung");
  EXPECT_EQ(w.Text1[0].ToolTipText(), "Volumenstrom");

  // Result grid: translated captions, the price with the currency unit,
  // the silencer's two pressure columns hidden, pictures in their own cells.
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_EQ(g.Cols(), 15);
  EXPECT_EQ(g.TextMatrix(0, 1), "Typ");
  EXPECT_EQ(g.TextMatrix(0, 14), "Preis EUR");
  EXPECT_EQ(g.ColAlignment(14), ui::flexAlignRightCenter);
  EXPECT_EQ(g.ColWidth(7), 0);
  EXPECT_EQ(g.ColWidth(8), 0);
  EXPECT_EQ(g.ColWidth(0), 0);
  EXPECT_TRUE(g.Cell(0, 0).picture.Empty());
  for (int c : {6, 9, 10, 11}) {
    EXPECT_FALSE(g.Cell(0, c).picture.Empty()) << c;
    // A caption picture no larger than the caption: one as large as the
    // scratch box would cover its neighbours.
    EXPECT_LT(g.Cell(0, c).picture.PixelWidth() * 15, 1500) << c;
    EXPECT_LT(g.Cell(0, c).picture.PixelHeight() * 15, 600) << c;
  }
  EXPECT_EQ(g.TextMatrix(0, 9), vb::Space(14));
  EXPECT_EQ(g.TextMatrix(0, 5), "A m²");
  // The drive's short text stands apart from its long text.
  EXPECT_EQ(vb::Left(w.cmbAntriebe.Text(), 3), "MR ");
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.RowHeight(1), 0);

  // Position list: the own row with its values, the other program's grey.
  ui::FlexGrid& p = w.FGPoslist;
  ASSERT_EQ(p.Rows(), 4);
  EXPECT_EQ(p.TextMatrix(0, 13), "Preis EUR");
  EXPECT_EQ(p.TextMatrix(0, 14), "Gesamt EUR");
  EXPECT_EQ(p.TextMatrix(1, 7), "dp");  // the plain caption under the picture
  EXPECT_FALSE(p.Cell(0, 7).picture.Empty());
  int own = -1, other = -1;
  for (int r = 2; r < p.Rows(); ++r) (p.TextMatrix(r, 16) == "VCX000" ? own : other) = r;
  ASSERT_GE(own, 2);
  ASSERT_GE(other, 2);
  EXPECT_EQ(p.TextMatrix(own, 11), "1200");
  EXPECT_EQ(p.TextMatrix(own, 3), "XT1");
  EXPECT_EQ(p.Cell(other, 3).backColor, 0x808080);
  EXPECT_NE(p.Cell(own, 3).backColor, 0x808080);
  EXPECT_EQ(p.ColWidth(15), 0);
  EXPECT_EQ(p.ColWidth(16), 0);

  // First state: the first group and type chosen, boxes empty, results stale.
  EXPECT_EQ(SortSettings.SortKey[0], 3);
  EXPECT_EQ(SortSettings.SortKey[1], 2);
  EXPECT_EQ(SortSettings.SortKey[2], 14);
  EXPECT_EQ(vcx::gInputsChanged, -1);
  EXPECT_EQ(w.cmbGruppe.ListIndex(), 0);
  EXPECT_EQ(w.cmbTypen.ListIndex(), 0);
  EXPECT_EQ(w.cmbDarst.ListIndex(), 0);
  EXPECT_TRUE(w.FGSizes.Visible());
  EXPECT_FALSE(w.Picture1.Visible());
  for (int i = 0; i < 7; ++i) EXPECT_EQ(w.Text1[i].Text(), "") << i;
}

// "Weiter >>" stands on the page it leaves: the flow box takes the focus,
// so that a typed flow lands there and Enter is no press of "Positionstext".
// Each letter stands once in the window with its menus (Alt+D opens the
// file menu, Alt+B the edit menu), on every page of both tabs.
TEST_F(VcxWindowTest, NoMnemonicTwiceInTheWindowOrAMenu) {
  VCX_DIM& w = Start();
  std::string clashes;
  for (int a = 0; a < w.SSTab1.Tabs(); ++a) {
    w.SSTab1.SetTab(a);
    for (int b = 0; b < w.SSTab2.Tabs(); ++b) {
      w.SSTab2.SetTab(b);
      for (const auto& [x, y] : ui::ClashingMnemonics(w)) clashes += x + " / " + y + "; ";
    }
  }
  EXPECT_EQ(clashes, "");
}

// F1 on a box and Direkthilfe followed by a click on a box ask for the
// help: without a help file in the program folder each says so, as Hilfe >
// Inhalt does, and the click reaches no box.
TEST_F(VcxWindowTest, F1AndTheDirectHelpClickAskForTheHelpOrSayWhyNone) {
  VCX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::Focus(w.Text1[0]);
  ui::TestFrontEnd().ExpectMsgBox("nicht gefunden");
  ui::user::Click(w.mnuInhalt);
  const size_t before = ui::TestFrontEnd().Shown().size();
  ui::TestFrontEnd().ExpectMsgBox("nicht gefunden");
  ui::user::PressKey(w.Text1[0], ui::vbKeyF1);
  EXPECT_EQ(ui::TestFrontEnd().Shown().size(), before + 1);
  ui::user::Click(w.mnuVTMT);
  ASSERT_TRUE(w.InWhatsThisMode());
  ui::TestFrontEnd().ExpectMsgBox("nicht gefunden");
  EXPECT_TRUE(ui::user::WhatsThisClick(w.Text1[1]));
  EXPECT_FALSE(w.InWhatsThisMode());
  EXPECT_EQ(ui::TestFrontEnd().Shown().size(), before + 2);
  for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
}

TEST_F(VcxWindowTest, TheNextPageButtonGivesTheFocusToTheFlowBox) {
  VCX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 0);
  ui::user::Click(w.cmdNextPage);
  ui::DoEvents();
  EXPECT_EQ(w.SSTab1.Tab(), 1);
  ASSERT_EQ(w.ActiveControl(), &w.Text1[0]) << (w.ActiveControl() ? w.ActiveControl()->Name() : "none");
  ui::user::Type(*w.ActiveControl(), "1500");
  EXPECT_EQ(w.Text1[0].Text(), "1500");
  // The position list's text button is not the one Enter presses here.
  EXPECT_NE(w.DefaultButton(), &w.cmdText);
}

// A drive row shows its code, a gap and its text, the texts in one column:
// "KR1" is wider than the classic half tab and once ran into "Kompaktregler".
TEST_F(VcxWindowTest, EveryDriveCodeStandsApartFromItsText) {
  VCX_DIM& w = Start();
  int coded = 0;
  for (int g = 0; g < w.cmbGruppe.ListCount(); ++g) {
    ui::user::SelectItem(w.cmbGruppe, g);
    for (int t = 0; t < w.cmbTypen.ListCount(); ++t) {
      ui::user::SelectItem(w.cmbTypen, t);
      double column = -1;
      for (int i = 0; i < w.cmbAntriebe.ListCount(); ++i) {
        const std::string row = w.cmbAntriebe.List(i);
        const std::string code = vb::RTrim(w.DriveCodeList[static_cast<size_t>(i)]);
        const std::string shortText = LngText("shomot" + code);
        if (shortText == "shomot" + code) continue;
        ++coded;
        ASSERT_EQ(row.compare(0, shortText.size(), shortText), 0) << row;
        ASSERT_GT(row.size(), shortText.size()) << row;
        EXPECT_EQ(row[shortText.size()], ' ') << row;
        // The text starts within one blank of the other rows' texts.
        const size_t text = row.find_first_not_of(' ', shortText.size());
        const double at = w.TextWidth(row.substr(0, text));
        if (column < 0) column = at;
        EXPECT_NEAR(at, column, w.TextWidth(" ") + 0.5) << row;
      }
    }
  }
  EXPECT_GT(coded, 0);
}

TEST_F(VcxWindowTest, TheLeastWindowFollowsTheDefaultMetrics) {
  VCX_DIM& w = Start();
  w.Move(w.Left(), w.Top(), 3000, 3000);
  EXPECT_EQ(w.Width(), 6300);
  EXPECT_EQ(w.Height(), 6855);
  // Laid out at that size: the grids end above the button row.
  EXPECT_LE(w.FGErgebnis.Top() + w.FGErgebnis.Height(), w.cmdToPos.Top());
  EXPECT_LE(w.FGPoslist.Top() + w.FGPoslist.Height(), w.cmdpripos.Top());
}

TEST_F(VcxWindowTest, TheShippedCaptionsFitOnEveryTab) {
  VCX_DIM& w = Start();
  for (int tab : {0, 1}) {
    ui::user::ClickTab(w.SSTab1, tab);
    std::string cut;
    for (const ui::Control* c : ui::CutCaptions(w))
      cut += c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "") + " ";
    EXPECT_EQ(cut, "") << "tab " << tab << " " << w.cmbAntriebe.Text();
    std::string overlaps;
    for (const auto& [a, b] : ui::OverlappingControls(w)) overlaps += a->Name() + "/" + b->Name() + " ";
    EXPECT_EQ(overlaps, "") << "tab " << tab;
  }
}

// The drawn captions of the sound power and velocity columns fit their
// columns: "LWA,Gehäuse" is not cut by the column beside it.
TEST_F(VcxWindowTest, TheDrawnCaptionsOfTheGridsFitTheirColumns) {
  VCX_DIM& w = Start();
  const struct {
    const ui::FlexGrid* grid;
    std::vector<int> cols;
  } grids[] = {{&w.FGErgebnis, {9, 10, 11}}, {&w.FGPoslist, {8, 9, 10}}};
  for (const auto& g : grids)
    for (int c : g.cols) {
      const gfx::Picture& caption = g.grid->Cell(0, c).picture;
      ASSERT_FALSE(caption.Empty()) << g.grid->Name() << " " << c;
      EXPECT_GE(g.grid->ColWidth(c), caption.PixelWidth() * ui::kTwipsPerPixel) << g.grid->Name() << " " << c;
    }
}

TEST_F(VcxWindowTest, AnotherProgramsWriteIsListedWithinOneTick) {
  VCX_DIM& w = Start();
  ASSERT_EQ(w.FGPoslist.Rows(), 4);
  const auto before = fs::last_write_time(project);
  {
    std::ofstream out(project, std::ios::binary | std::ios::app);
    out << "[SNXD000]\r\nVersion=V1.0\r\nPosition=01.003^N\r\nAnzahl=1\r\nBEST=QLM-200\r\nPreis=50.00\r\nSORT=3\r\n";
  }
  fs::last_write_time(project, before + std::chrono::seconds(2));
  ui::RunFor(1000);
  ASSERT_EQ(w.FGPoslist.Rows(), 5);
  // A project file gone for a moment is waited for without a word.
  fs::rename(project, project + ".away");
  ui::RunFor(2000);
  EXPECT_EQ(w.FGPoslist.Rows(), 5);
  fs::rename(project + ".away", project);
}

// ---- Lists and option boxes ------------------------------------------------------

TEST_F(VcxWindowTest, TheMatrixFollowsTheTypesShape) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  EXPECT_EQ(w.FGSizes.Rows(), 2);
  EXPECT_EQ(w.FGSizes.FixedCols(), 0);
  EXPECT_FALSE(w.Text1[6].Enabled());
  EXPECT_EQ(w.FGErgebnis.TextMatrix(0, 2), "ø");
  ChooseType(w, vcx::kXN2);
  EXPECT_EQ(w.FGSizes.Rows(), 6);
  EXPECT_EQ(w.FGSizes.Cols(), 6);
  EXPECT_EQ(w.FGSizes.TextMatrix(0, 0), "H \\ B");
  EXPECT_TRUE(w.Text1[6].Enabled());
}

TEST_F(VcxWindowTest, TypesWithTheSameDrivesKeepTheChosenOne) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXN2);
  ASSERT_GE(w.cmbAntriebe.ListCount(), 3);
  ui::user::SelectItem(w.cmbAntriebe, 2);
  const std::string drive = vcx::ControllerSizeData.Variant;
  EXPECT_FALSE(drive.empty());
  ChooseType(w, vcx::kXT1);
  EXPECT_EQ(w.cmbAntriebe.ListIndex(), 2);
  EXPECT_EQ(vcx::ControllerSizeData.Variant, drive);
}

TEST_F(VcxWindowTest, TheMotorCoverClearsTheInsulationShellAndLoadsThePictureOnce) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXTpro);
  ASSERT_TRUE(w.chkMotAbs.Visible());
  ui::user::Click(w.chkDaemmSch);
  ASSERT_NE(vcx::InsulationShell, 0);
  const int loads = w.PictureLoads;
  ui::user::Click(w.chkMotAbs);
  EXPECT_EQ(w.chkDaemmSch.Value(), ui::vbUnchecked);
  EXPECT_EQ(vcx::InsulationShell, 0);
  EXPECT_NE(vcx::MotorCover, 0);
  EXPECT_EQ(w.PictureLoads, loads + 1);
}

TEST_F(VcxWindowTest, ADriveTextTooWideShowsThePopUpUntilTheCountdownEnds) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  w.cmbAntriebe.SetWidth(600);  // no drive text fits now
  ui::user::Focus(w.cmbAntriebe);
  ASSERT_TRUE(w.txtTLT.Visible());
  const int countdown = w.TooltipCountdown;
  EXPECT_EQ(countdown, std::max(6, static_cast<int>(vb::Len(w.cmbAntriebe.Text())) / 10));
  for (int tick = 0; tick < countdown; ++tick) w.Timer1_Timer();
  EXPECT_TRUE(w.txtTLT.Visible());
  w.Timer1_Timer();
  EXPECT_FALSE(w.txtTLT.Visible());
}

// ---- Request boxes ----------------------------------------------------------------

TEST_F(VcxWindowTest, TheKeyFilterKeepsTheMarkLastAndTakesOnePoint) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXN2);
  ui::user::ClickTab(w.SSTab1, 1);
  // The position number takes what is typed, a comma as a point.
  ui::TextBox& pos = w.Text1[8];
  ui::user::Focus(pos);
  ui::user::Type(pos, "A-#,1=");
  EXPECT_EQ(pos.Text(), "A-#.1=");

  ui::TextBox& b = w.Text1[5];
  ui::user::Focus(b);
  b.SetText("30=");
  b.SetSelStart(3);
  ui::user::Type(b, "0");
  EXPECT_EQ(b.Text(), "300=");
  b.SetText("300");
  b.SetSelStart(3);
  ui::user::Type(b, "=");
  EXPECT_EQ(b.Text(), "300=");
  ui::user::Type(b, "=");
  EXPECT_EQ(b.Text(), "300=");

  ui::TextBox& dp = w.Text1[1];
  dp.SetText("45");
  ui::user::Focus(dp);  // takes the whole text
  // The decimal mark goes in as the user's, once.
  ui::user::Type(dp, ",");
  EXPECT_EQ(dp.Text(), "0,");
  ui::user::Type(dp, ".");
  EXPECT_EQ(dp.Text(), "0,");
}

TEST_F(VcxWindowTest, PastedTextKeepsOnlyWhatTheFilterLetsIn) {
  VCX_DIM& w = Start();
  struct Case {
    int box;
    std::string pasted, kept;
  } cases[] = {
      {0, "1,200*", "1200"}, {1, "1,5", "1,5"}, {1, "1.5", "1,5"}, {3, "3.5.1", "3,51"}, {5, "=300", "300="}, {6, "2,00==", "200="},
  };
  for (const Case& c : cases) {
    w.Text1[c.box].SetText(c.pasted);
    EXPECT_EQ(w.Text1[c.box].Text(), c.kept) << c.box << " " << c.pasted;
  }
}

TEST_F(VcxWindowTest, AChangeOfTheRequestMakesTheResultsStaleButQuantityDoesNot) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  ui::user::ClickTab(w.SSTab1, 1);
  for (int i : {0, 1}) {
    ui::user::Focus(w.Text1[i]);
    ui::user::Type(w.Text1[i], i == 0 ? "300" : "100");
  }
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ASSERT_EQ(vcx::gInputsChanged, 0);
  ASSERT_EQ(w.FGErgebnis.ForeColor(), 0);
  w.Text1[7].SetText("3");
  w.Text1[8].SetText("01.005");
  EXPECT_EQ(vcx::gInputsChanged, 0);
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0);
  w.Text1[0].SetText("1200");
  EXPECT_EQ(vcx::gInputsChanged, -1);
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0xAAAAAA);
  EXPECT_TRUE(w.lblErg[0].FontBold());
}

TEST_F(VcxWindowTest, TheRangesFollowTheTypeAndRefuseOutside) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  ui::user::ClickTab(w.SSTab1, 1);
  EXPECT_DOUBLE_EQ(w.InputRangeMin[2], 0.1);
  EXPECT_DOUBLE_EQ(w.InputRangeMax[3], 80);
  EXPECT_DOUBLE_EQ(w.InputRangeMax[7], 999);
  w.Text1[2].SetText("0.05");
  // The lower bound as the range message writes it.
  ui::TestFrontEnd().ExpectMsgBox("zwischen 0,1 und");
  bool cancel = false;
  w.Text1_Validate(2, cancel);
  EXPECT_TRUE(cancel);
  w.Text1[5].SetText("=");
  cancel = false;
  w.Text1_Validate(5, cancel);
  EXPECT_EQ(w.Text1[5].Text(), "");
  EXPECT_FALSE(cancel);
}

// ---- Result grid ------------------------------------------------------------------

TEST_F(VcxWindowTest, AResultRowShowsLevelsBelowTwentyAndAnUnpricedSizeEmpty) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  vcx::SelectSize(vcx::kXT1, 0, -1, 0);
  w.Evaluated = {.V = 1200, .dP = 40.0, .va = 6.5, .Lw = 19.96, .Lx = 20, .L = 310};
  w.AddErgebnisZeile();
  ASSERT_EQ(w.FGErgebnis.Rows(), 3);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 9), "<20");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 10), "20,0");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 6), "40,0");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 12), "1200");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 3), "");  // round: no height
  EXPECT_FALSE(w.FGErgebnis.TextMatrix(2, 14).empty());
  // The fixture's list has no section of this type: the row stays, its
  // price cell empty.
  vcx::SelectSize(vcx::kXTup, 0, -1, 0);
  ASSERT_EQ(vcx::ConfigurationPrice(), -1);
  w.AddErgebnisZeile();
  ASSERT_EQ(w.FGErgebnis.Rows(), 4);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(3, 1), "XTup");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(3, 14), "");

  w.LeereGrid(w.FGErgebnis);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_EQ(w.FGErgebnis.RowHeight(1), 0);
}

}  // namespace

namespace {

// The names the Tab key visits from the focused control on.
std::string TabWalk(ui::Form& f, int steps) {
  std::string s;
  for (int n = 0; n < steps; ++n) {
    ui::Control* c = f.ActiveControl();
    if (!c) return s + "(no focus)";
    s += c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "") + " ";
    ui::user::PressKey(*c, ui::vbKeyTab);
    ui::ProcessEvents();
  }
  return s;
}

TEST_F(VcxWindowTest, TabWalksTheInputPageBeforeItLeavesIt) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXN2);
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::Focus(w.Text1[0]);
  const std::string walk = TabWalk(w, 9);
  EXPECT_EQ(walk, "Text1(0) Text1(1) Text1(2) Text1(3) Text1(4) Text1(5) Text1(6) Text1(7) Text1(8) ");
  // From the selection page's first list the walk stays on that page
  // until its buttons.
  ui::user::ClickTab(w.SSTab1, 0);
  ui::user::Focus(w.cmbGruppe);
  const std::string first = TabWalk(w, 3);
  EXPECT_EQ(vb::Left(first, 25), "cmbGruppe cmbTypen cmbAnt") << first;
}

}  // namespace

namespace {

TEST_F(VcxWindowTest, TheUnloadDeletesOnlyTheHelpCopyTheStartMade) {
  VCX_DIM& w = Start();
  // An installed help file whose path merely holds the temporary folder.
  const std::string installed = dir.Write("temp/installed/VCXDIM.CHM", "help");
  gHelpFile = installed;
  gHelpTempCopy.clear();
  ui::Unload(w);
  EXPECT_TRUE(fs::exists(installed));

  VCX_DIM& again = Start();
  const std::string copy = dir.Write("temp/VCX1234.CHM", "help");
  gHelpFile = copy;
  gHelpTempCopy = copy;
  ui::Unload(again);
  EXPECT_FALSE(fs::exists(copy));
}

}  // namespace

namespace {

// A word of letters and digits: what the window looks up as a key (units,
// numbers and texts with blanks are captions of their own).
bool LooksLikeKey(const std::string& s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

TEST_F(VcxWindowTest, TheUnloadClosesTheAuxiliaryWindows) {
  VCX_DIM& w = Start();
  ui::Default<frmSort>();
  ui::Default<vcx::TOPOSLIS>();
  ui::Unload(w);
  EXPECT_EQ(ui::LoadedDefault<frmSort>(), nullptr);
  EXPECT_EQ(ui::LoadedDefault<vcx::TOPOSLIS>(), nullptr);
}

TEST_F(VcxWindowTest, EveryKeyTheWindowLooksUpHasAText) {
  std::set<std::string> missing;
  SetLngLookupObserver([&](const std::string& key, bool found) {
    // "Pa" is a unit caption; the hidden column X has no sort caption, so
    // the sort dialog does not offer it.
    if (!found && LooksLikeKey(key) && key != "Pa" && key != "sorX") missing.insert(key);
  });
  VCX_DIM& w = Start();
  for (std::int32_t type = 0; type <= 7; ++type) ChooseType(w, type);
  for (int i = 0; i < w.cmbSNX.ListCount(); ++i) w.cmbSNX.SetListIndex(i);
  ui::user::ClickTab(w.SSTab1, 1);
  for (int i = 0; i < 8; ++i) ui::user::Focus(w.Text1[i]);
  SetLngLookupObserver(nullptr);
  std::string s;
  for (const std::string& k : missing) s += k + " ";
  EXPECT_EQ(s, "");
}

}  // namespace

namespace {

TEST_F(VcxWindowTest, AnUnrequestedValueAboveItsLimitIsRedAndARequestedOneIsNot) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  vcx::SelectSize(vcx::kXT1, 0, -1, 0);
  w.UpperLimit = {.V = 0, .dP = 300, .va = 10, .Lw = 45, .Lx = 45};
  w.Evaluated = {.V = 500, .dP = 300.5, .va = 5, .Lw = 30, .Lx = 30, .L = 310};
  w.Request = {};
  w.AddErgebnisZeile();
  w.Request.dP = 250;
  w.AddErgebnisZeile();
  for (int c : {6, 7, 8}) {
    EXPECT_EQ(w.FGErgebnis.Cell(2, c).foreColor, 255) << c;
    EXPECT_NE(w.FGErgebnis.Cell(3, c).foreColor, 255) << c;
  }
  EXPECT_NE(w.FGErgebnis.Cell(2, 9).foreColor, 255);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 7), "300,5");
}

TEST_F(VcxWindowTest, TheStoredRowTurnsBoldAndItsColumnsTakeTheBoldWidth) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  vcx::SelectSize(vcx::kXT1, 0, -1, 0);
  w.Evaluated = {.V = 123456, .dP = 40, .va = 5, .Lw = 30, .Lx = 30, .L = 310};
  w.AddErgebnisZeile();
  w.FGErgebnis.SetRow(2);
  w.ZeileFett();
  for (int c = 1; c < w.FGErgebnis.Cols(); ++c) EXPECT_TRUE(w.FGErgebnis.CellFont(2, c).bold) << c;
  EXPECT_EQ(w.FGErgebnis.Row(), 2);
  EXPECT_EQ(w.FGErgebnis.ColSel(), w.FGErgebnis.Cols() - 1);
  w.SetFontBold(true);
  const double bold = w.TextWidth("123456");
  w.SetFontBold(false);
  EXPECT_GE(w.FGErgebnis.ColWidth(12), bold);
}

TEST_F(VcxWindowTest, TheSortTextNamesTheThreeLevelsInOrder) {
  VCX_DIM& w = Start();
  SortSettings.SortKey = {12, 6, 13};
  SortSettings.SortDir = {1, -1, 1};
  w.ZeigeSortierung();
  const std::string t = w.lblStatus.Caption();
  const auto vol = t.find("Volumenstrom aufsteigend");
  const auto dp = t.find("Druckdifferenz absteigend");
  const auto kg = t.find("Gewicht aufsteigend");
  ASSERT_NE(vol, std::string::npos) << t;
  ASSERT_NE(dp, std::string::npos) << t;
  ASSERT_NE(kg, std::string::npos) << t;
  EXPECT_LT(vol, dp);
  EXPECT_LT(dp, kg);
  // The primary level's header shows its colour.
  EXPECT_EQ(w.FGErgebnis.Cell(0, 12).backColor, static_cast<std::int32_t>(SortSettings.SortLevelColour[0]));
  EXPECT_EQ(w.FGErgebnis.Row(), 1);  // an empty grid keeps row 1 current
}

}  // namespace
