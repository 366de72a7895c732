// The calculation through the main window as a user makes it, on the
// sample price list: the request typed into the boxes, Calculate, the
// coloured size matrix and the sorted, priced result rows; the inputs
// string; and the events of the result grid and the size matrix.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <set>

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/OrderKey.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VcxProgram.h"
#include "flowcontroller/window/frmZUBEH.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmLGND.h"
#include "foundation/modFARBE.h"
#include "foundation/program_testutil.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace {

using vcx::VCX_DIM;

class VcxCalcTest : public ProgramFolderTest {
 protected:
  VcxCalcTest() : ProgramFolderTest("VCXDIM", "vcxcalc") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/VCXDIM.LNG", SUITE_DATA_DIR "/PLSAMPLE.DAT", TESTDATA_DIR "/CALC.VYD",
                        TESTDATA_DIR "/../../model/testdata/REPRICE.DAT"},
                       "CALC.VYD");
    vcx::ResetControllerState();
    vcx::InstallFlowControllerProgram();
    vcx::gEingaben.clear();
    vcx::CurrentEinga2.clear();
    vcx::PositionLoaded = 0;
  }
  void TearDown() override {
    if (frmLGND* f = ui::LoadedDefault<frmLGND>()) ui::Unload(*f);
    if (VCX_DIM* w = ui::LoadedDefault<VCX_DIM>()) ui::Unload(*w);
    vcx::SetMainWindowOpener({});
    vcx::SetMainWindowProvider({});
    vcx::ResetControllerState();
    vcx::gEingaben.clear();
    vcx::CurrentEinga2.clear();
    SetLanguage("", "");
    TearDownProgramFolder();
  }
  VCX_DIM& Start() {
    if (vcx::Main("-vy " + project) != 0) throw std::runtime_error("start failed");
    VCX_DIM* w = ui::LoadedDefault<VCX_DIM>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }
  static void ChooseType(VCX_DIM& w, std::int32_t type) {
    ui::user::ClickTab(w.SSTab1, 0);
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
  // Types the request into the boxes 0 to 6 as a person would.
  static void Enter(VCX_DIM& w, const std::array<std::string, 7>& boxes) {
    ui::user::ClickTab(w.SSTab1, 1);
    for (int i = 0; i < 7; ++i) {
      if (!w.Text1[i].Enabled()) continue;
      ui::user::Focus(w.Text1[i]);
      w.Text1[i].SetText("");
      ui::user::Type(w.Text1[i], boxes[static_cast<size_t>(i)]);
    }
  }
  static std::string Matrix(const ui::FlexGrid& m) {
    std::string s;
    for (int r = 0; r < m.Rows(); ++r) {
      for (int c = 0; c < m.Cols(); ++c) s += m.TextMatrix(r, c) + "|";
      s += "\n";
    }
    return s;
  }
  static std::string Rows(const ui::FlexGrid& g) {
    std::string s;
    for (int r = 2; r < g.Rows(); ++r) {
      for (int c = 1; c < g.Cols(); ++c) s += g.TextMatrix(r, c) + "|";
      s += "\n";
    }
    return s;
  }
};

constexpr std::int32_t kSilencerRound600 = 3;

// Whether a matrix cell shows the colours of a status (set 0).
bool InColoursOf(const ui::FlexGrid& m, int r, int c, int status) {
  return m.Cell(r, c).backColor == CellBackColour[static_cast<size_t>(status)] &&
         m.Cell(r, c).foreColor == CellForeColour[static_cast<size_t>(status)];
}

TEST_F(VcxCalcTest, EveryValueOfTheMatrixStandsRightAlignedInItsCell) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  Enter(w, {"1200", "", "", "50", "", "250=", ""});
  ui::user::Click(w.cmdCALC);
  const ui::FlexGrid& m = w.FGSizes;
  int cells = 0;
  for (int r = m.FixedRows(); r < m.Rows(); ++r)
    for (int c = m.FixedCols(); c < m.Cols(); ++c) {
      ++cells;
      EXPECT_EQ(m.Cell(r, c).alignment, ui::flexAlignRightCenter) << r << "/" << c << " " << m.TextMatrix(r, c);
    }
  EXPECT_GT(cells, 0);
}

TEST_F(VcxCalcTest, AFixedDiameterGivesColouredCellsAndOnePricedRowThatAgreesWithTheModel) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  Enter(w, {"1200", "", "", "50", "", "250=", ""});
  ui::user::Click(w.cmdCALC);
  EXPECT_EQ(vcx::gInputsChanged, 0);
  EXPECT_TRUE(w.cmdCALC.Enabled());
  EXPECT_TRUE(w.cmdTOerg.Enabled());
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0);

  // Diameters 80 to 200 cannot carry 1200 m³/h at that level (***), 250
  // fits, 315 is wider than the fixed diameter.
  const ui::FlexGrid& m = w.FGSizes;
  ASSERT_EQ(m.Cols(), 7);
  for (int c = 0; c <= 4; ++c) {
    EXPECT_EQ(m.TextMatrix(1, c), "***") << c;
    EXPECT_TRUE(InColoursOf(m, 1, c, 4)) << c;
  }
  EXPECT_EQ(m.TextMatrix(1, 5), "1200");
  EXPECT_TRUE(InColoursOf(m, 1, 5, 0) || InColoursOf(m, 1, 5, 3));
  EXPECT_EQ(m.TextMatrix(1, 6), "1200");
  EXPECT_TRUE(InColoursOf(m, 1, 6, 1));
  // The status colours differ where the sizes differ.
  ASSERT_NE(CellBackColour[0], CellBackColour[1]);

  // One row, worked out by hand for the 250 mm size: its area is
  // pi / 4 * 0.25² = 0.0491 m², so 1200 m³/h run at 1200 / 3600 / 0.0491
  // = 6.79 m/s there.
  const ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_EQ(g.Rows(), 3) << Rows(g);
  EXPECT_EQ(g.TextMatrix(2, 1), "XT1");
  EXPECT_EQ(g.TextMatrix(2, 2), "250");
  EXPECT_EQ(g.TextMatrix(2, 3), "");
  EXPECT_EQ(g.TextMatrix(2, 4), "404");
  EXPECT_EQ(g.TextMatrix(2, 5), "0,049");
  EXPECT_EQ(g.TextMatrix(2, 11), "6,8");
  EXPECT_EQ(g.TextMatrix(2, 12), "1200");
  // 3100 g for the 250 mm casing, no shell, seal or motor weight: 3 kg.
  EXPECT_EQ(g.TextMatrix(2, 13), "3");
  // [XT1] XT for 250 mm 46500, motor M0 0: round((46500 + 0.01) / 100, 2).
  EXPECT_EQ(g.TextMatrix(2, 14), "465,00");
  // No pressure difference was asked for, so the row takes the highest
  // whole one that keeps 50 dB(A). Worked by hand with the 250 mm
  // controller's law Lw = lg dP * (a lg V + b) + (c lg V + d), a =
  // -8.895326227, b = 48.08376335, c = 37.80626329, d = -102.4352892 at V
  // = 1200: Lw = 50 at dP = 55.05 Pa; the halving search from 0 to 1000
  // Pa ends at 55 Pa, where Lw = 49.99 dB(A) (56 Pa would give 50.15).
  // The casing's law with A = -9.429276259, C = 49.76981377, E =
  // 41.08270706, G = -125.755693 gives Lx = 36.83 dB(A) at 55 Pa.
  EXPECT_EQ(g.TextMatrix(2, 6), "55,0");
  EXPECT_EQ(g.TextMatrix(2, 7), "55,0");
  EXPECT_EQ(g.TextMatrix(2, 9), "50,0");
  EXPECT_EQ(g.TextMatrix(2, 10), "36,8");
  // The type cell carries the cell's status colour.
  EXPECT_EQ(g.Cell(2, 1).backColor, m.Cell(1, 5).backColor);

  // The row is chosen: its values beside the boxes, the matrix cursor on
  // its size with raised captions, the status line with the order code.
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(w.lblErg[0].Caption(), "1200");
  EXPECT_EQ(w.lblErg[5].Caption(), "250");
  EXPECT_EQ(w.lblErg[6].Caption(), "");
  EXPECT_EQ(m.Row(), 1);
  EXPECT_EQ(m.Col(), 5);
  EXPECT_EQ(m.Cell(0, 5).textStyle, ui::flexTextRaised);
  EXPECT_NE(m.Cell(0, 4).textStyle, ui::flexTextRaised);
  // The order key: type, diameter, the short text of motor M0 ("MR" in
  // the language file), "--" for no lip seal, no shell, and the
  // placeholder of the factory setting; the 250 mm flow range below it.
  EXPECT_EQ(w.lblStatus.Caption(), "XT1-250-MR---...\r\n(Vmin=400, Vmax=2100)");
  EXPECT_EQ(vcx::gEingaben, "V1.0:0,M0,0,0,0*1200,,,50,,250=,,*");
}

TEST_F(VcxCalcTest, WhenNoSizeFitsTheMessageListsEveryReasonMet) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  Enter(w, {"1200", "", "", "35", "", "200=", ""});
  ui::TestFrontEnd().ExpectMsgBox(" - " + LngText("errCALC10") + "\r\n");
  ui::user::Click(w.cmdCALC);
  const ui::ShownBox& box = ui::TestFrontEnd().Shown().back();
  EXPECT_EQ(box.prompt.rfind(LngText("errStart") + "\r\n", 0), 0u) << box.prompt;
  EXPECT_EQ(box.prompt.substr(box.prompt.size() - LngText("errEnde").size()), LngText("errEnde"));
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_EQ(w.FGSizes.TextMatrix(1, 4), "***");
  // A status line from the matrix names the reasons of that size.
  ui::user::ClickCell(w.FGSizes, 1, 4);
  EXPECT_EQ(w.lblStatus.Caption(), LngText("errCALC10"));
}

TEST_F(VcxCalcTest, AFixedWidthAmidTheMatrixWithNoFitNamesItInsteadOfTooNarrowAndTooWide) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXN2);
  // 400 mm wide and 20 dB(A) at 1000 m³/h and 100 Pa: no size is that
  // quiet, the other widths miss the fixed one too.
  Enter(w, {"1000", "100", "", "20", "", "400=", ""});
  ui::TestFrontEnd().ExpectMsgBox(LngText("errCALC15"));
  ui::user::Click(w.cmdCALC);
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  EXPECT_EQ(prompt.find(LngText("errCALC6")), std::string::npos);
  EXPECT_EQ(prompt.find(LngText("errCALC7")), std::string::npos);
}

TEST_F(VcxCalcTest, ARefusedRequestSaysWhyAndEvaluatesNothing) {
  struct Case {
    std::int32_t type;
    std::array<std::string, 7> boxes;
    const char* key;
  } cases[] = {
      {vcx::kXT1, {"1200", "", "", "", "", "", ""}, "errGroup"},
      {vcx::kXT1, {"", "", "4", "", "", "", ""}, "errGroup"},
      {vcx::kXT1, {"1200", "", "", "50", "", "210=", ""}, "errFixD"},
      {vcx::kXN2, {"1200", "", "", "50", "", "350=", ""}, "errFixB"},
      {vcx::kXN2, {"1200", "", "", "50", "", "", "175="}, "errFixH"},
      {vcx::kXN2, {"1200", "", "", "50", "", "200=", "250="}, "errFixBH"},
  };
  VCX_DIM& w = Start();
  for (const Case& c : cases) {
    ChooseType(w, c.type);
    Enter(w, c.boxes);
    ui::TestFrontEnd().ExpectMsgBox(LngTextML(c.key));
    ui::user::Click(w.cmdCALC);
    for (int col = w.FGSizes.FixedCols(); col < w.FGSizes.Cols(); ++col)
      EXPECT_EQ(w.FGSizes.TextMatrix(w.FGSizes.FixedRows(), col), "") << c.key;
    EXPECT_EQ(vcx::gInputsChanged, -1) << c.key;
    EXPECT_TRUE(w.cmdCALC.Enabled()) << c.key;
  }
}

// After the hint that two of the three groups are needed, what the person
// types next lands in the first box of the first group left empty, not on
// the calculate button.
TEST_F(VcxCalcTest, AfterTheTwoGroupsHintTheFocusIsInTheFirstMissingBox) {
  struct Case {
    std::array<std::string, 7> boxes;
    int missing;
  } cases[] = {
      {{"1200", "", "", "", "", "", ""}, 1},
      {{"", "", "4", "", "", "", ""}, 1},
      {{"", "", "", "", "", "", ""}, 0},
      {{"", "100", "", "", "", "", ""}, 0},
      {{"", "", "", "50", "", "", ""}, 0},
  };
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    Enter(w, c.boxes);
    ui::TestFrontEnd().ExpectMsgBox(LngTextML("errGroup"));
    ui::user::Click(w.cmdCALC);
    ui::DoEvents();
    ASSERT_EQ(w.ActiveControl(), &w.Text1[c.missing]) << c.boxes[0] << "|" << c.boxes[1] << "|" << c.boxes[2];
    ui::user::Type(*w.ActiveControl(), "77");
    EXPECT_EQ(w.Text1[c.missing].Text(), "77");
  }
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(VcxCalcTest, ASecondClickWithUnchangedInputsKeepsTheRowsAndTheMatrixPosition) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  Enter(w, {"800", "", "", "50", "", "", ""});
  ui::user::Click(w.cmdCALC);
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_EQ(g.Rows(), 5) << Rows(g);
  // Sorted by the load's levels (height, width, price): 200, 250, 315.
  EXPECT_EQ(g.TextMatrix(2, 2), "200");
  EXPECT_EQ(g.TextMatrix(3, 2), "250");
  EXPECT_EQ(g.TextMatrix(4, 2), "315");
  const std::string before = Rows(g);
  ui::user::ClickCell(w.FGSizes, 1, 6);
  ASSERT_EQ(g.Row(), 4);
  ui::user::Click(w.cmdCALC);
  EXPECT_EQ(Rows(g), before);
  EXPECT_EQ(w.FGSizes.Row(), 1);
  EXPECT_EQ(w.FGSizes.Col(), 6);
  EXPECT_EQ(g.Row(), 4);
  EXPECT_EQ(w.lblErg[5].Caption(), "315");
}

TEST_F(VcxCalcTest, AnotherQuantityOrColourSetRepaintsTheMatrixOnlyWhileResultsAreCurrent) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  Enter(w, {"800", "", "", "50", "", "", ""});
  ui::user::Click(w.cmdCALC);
  const int rows = w.FGErgebnis.Rows();
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::SelectItem(w.cmbDarst, 3);  // Lw
  EXPECT_EQ(w.FGSizes.TextMatrix(1, 5), w.FGErgebnis.TextMatrix(3, 9));
  EXPECT_EQ(w.FGSizes.TextMatrix(1, 0), "***");
  EXPECT_EQ(w.FGErgebnis.Rows(), rows);
  ui::user::SelectItem(w.cmbDarst, 6);  // weight
  EXPECT_EQ(w.FGSizes.TextMatrix(1, 6), w.FGErgebnis.TextMatrix(4, 13));
  ui::user::SelectItem(w.cmbDarst, 5);  // area
  EXPECT_EQ(w.FGSizes.TextMatrix(1, 6), "0,078");
  // The picture entry leaves the cells of working sizes empty.
  ui::user::SelectItem(w.cmbDarst, 8);
  EXPECT_TRUE(w.Picture1.Visible());
  EXPECT_FALSE(w.FGSizes.Visible());
  // With the inputs changed only the display switches.
  ui::user::SelectItem(w.cmbDarst, 0);
  EXPECT_EQ(w.FGSizes.TextMatrix(1, 6), "800");
  ui::user::Focus(w.Text1[0]);
  ui::user::Type(w.Text1[0], "900");
  ASSERT_EQ(vcx::gInputsChanged, -1);
  ui::user::SelectItem(w.cmbDarst, 2);
  EXPECT_EQ(w.FGSizes.TextMatrix(1, 6), "800");
  EXPECT_EQ(w.FGErgebnis.Rows(), rows);
}

TEST_F(VcxCalcTest, TheMatrixLeavesThePriceOfAConfigurationWithoutPriceEmpty) {
  VCX_DIM& w = Start();
  // A list that prices XT1 but not XTup.
  vcx::SetPriceFile(dir / "REPRICE.DAT");
  for (std::int32_t type : {vcx::kXT1, vcx::kXTup}) {
    ChooseType(w, type);
    Enter(w, {"800", "100", "", "", "", "", ""});
    ui::user::SelectItem(w.cmbDarst, 7);
    ui::user::Click(w.cmdCALC);
    int shown = 0;
    for (int c = 0; c < w.FGSizes.Cols(); ++c) {
      if (w.FGSizes.TextMatrix(1, c) == "***") continue;
      ++shown;
      vcx::SelectSize(type, c, 0, 0);
      if (type == vcx::kXTup) {
        ASSERT_EQ(vcx::ConfigurationPrice(), -1);
        EXPECT_EQ(w.FGSizes.TextMatrix(1, c), "") << c;
      } else {
        // [XT1] XT=900 1000 1100 for D=80 100 125, the last for any larger
        // size; FAKTOR 1: the list price as it stands, rounded to the cent.
        const std::string d = w.FGSizes.TextMatrix(0, c);
        EXPECT_EQ(w.FGSizes.TextMatrix(1, c), d == "80" ? "900,00" : d == "100" ? "1.000,00" : "1.100,00") << d;
      }
    }
    EXPECT_GT(shown, 0) << type;
  }
}

}  // namespace


// ---- Sorting -------------------------------------------------------------------------

namespace {

TEST_F(VcxCalcTest, TheComparisonReadsLessThanTwentyAsTwentyAndWalksTheLevels) {
  VCX_DIM& w = Start();
  ui::FlexGrid& g = w.FGErgebnis;
  g.SetRows(4);
  struct Case {
    std::int16_t key, dir;
    std::string a, b;
    int cmp;
  } cases[] = {
      {9, 1, "<20", "20", 0},     {9, 1, "<20", "21", -1},   {9, 1, "<20", "19", 1},
      {9, 1, "<20", "20,0", 0},   {9, 1, "<20", "20,1", -1}, {9, -1, "<20", "20,1", 1}, {9, 1, "35,2", "35,1", 1},
      {11, 1, "6,8", "12,1", -1},  // the shown decimals, not their digits
      {14, 1, "1.200,50", "980,00", 1},  // the price in the German format
      {0, 1, "B", "a", -1},       {0, -1, "B", "a", 1},
  };
  for (const Case& c : cases) {
    SortSettings.SortKey = {c.key, c.key, c.key};
    SortSettings.SortDir = {c.dir, c.dir, c.dir};
    g.SetTextMatrix(2, c.key, c.a);
    g.SetTextMatrix(3, c.key, c.b);
    int cmp = 99;
    w.FGErgebnis_Compare(2, 3, cmp);
    EXPECT_EQ(cmp, c.cmp) << c.key << " " << c.a << " " << c.b;
  }
  // Equal on the first level: the second decides; equal on all three: 0.
  SortSettings.SortKey = {12, 13, 14};
  SortSettings.SortDir = {1, -1, 1};
  for (int c : {12, 13, 14}) {
    g.SetTextMatrix(2, c, "5");
    g.SetTextMatrix(3, c, "5");
  }
  int cmp = 99;
  w.FGErgebnis_Compare(2, 3, cmp);
  EXPECT_EQ(cmp, 0);
  g.SetTextMatrix(3, 13, "6");
  w.FGErgebnis_Compare(2, 3, cmp);
  EXPECT_EQ(cmp, 1);  // smaller weight, descending
}

TEST_F(VcxCalcTest, AHeaderClickReversesThePrimaryLevelOrMakesItsColumnPrimary) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  Enter(w, {"800", "", "", "50", "", "", ""});
  ui::user::Click(w.cmdCALC);
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_EQ(g.Rows(), 5);
  ui::user::ClickCell(g, 3, 2);  // the 250 mm row
  ASSERT_EQ(g.TextMatrix(g.Row(), 2), "250");
  auto clickHeader = [&](int col) {
    const double tpu = g.TwipsPerUnit();
    ui::user::MouseDown(g, ui::vbLeftButton, 0, (g.ColPos(col) + g.ColWidth(col) * tpu / 2) / tpu,
                        g.RowHeight(0) / 2);
  };
  auto widths = [&] { return g.TextMatrix(2, 2) + " " + g.TextMatrix(3, 2) + " " + g.TextMatrix(4, 2); };

  // The load's levels are height, width and price; the height column of
  // a round type is hidden.
  clickHeader(12);
  EXPECT_EQ(SortSettings.SortKey[0], 12);
  EXPECT_EQ(SortSettings.SortKey[1], 3);
  EXPECT_EQ(SortSettings.SortKey[2], 2);
  clickHeader(12);  // the primary level again
  EXPECT_EQ(SortSettings.SortKey[0], 12);
  EXPECT_EQ(SortSettings.SortDir[0], -1);
  clickHeader(6);  // pressure difference: 60, 82 and 116 Pa
  EXPECT_EQ(SortSettings.SortKey[0], 6);
  EXPECT_EQ(SortSettings.SortKey[1], 12);
  EXPECT_EQ(SortSettings.SortKey[2], 3);
  EXPECT_EQ(SortSettings.SortDir[0], 1);
  EXPECT_EQ(SortSettings.SortDir[1], -1);
  EXPECT_EQ(widths(), "200 250 315");
  clickHeader(6);
  EXPECT_EQ(SortSettings.SortDir[0], -1);
  EXPECT_EQ(widths(), "315 250 200");
  // The chosen size stays chosen, the status line shows the sort.
  EXPECT_EQ(g.TextMatrix(g.Row(), 2), "250");
  EXPECT_EQ(w.lblErg[5].Caption(), "250");
  EXPECT_NE(w.lblStatus.Caption().find(LngText("lblSortDE")), std::string::npos) << w.lblStatus.Caption();
  // A press below the caption row sorts nothing.
  ui::user::MouseDown(g, ui::vbLeftButton, 0, 100, g.RowPos(3) + 10);
  EXPECT_EQ(SortSettings.SortKey[0], 6);
  EXPECT_EQ(SortSettings.SortDir[0], -1);
}

// ---- Events of the result grid and the size matrix ------------------------------------

TEST_F(VcxCalcTest, TheGridsTakeTheFocusColoursTheStoreButtonAndSendTheKeypadPlusBack) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  Enter(w, {"800", "", "", "50", "", "", ""});
  ui::user::Click(w.cmdCALC);
  for (ui::FlexGrid* grid : {&w.FGErgebnis, &w.FGSizes}) {
    ui::user::Focus(w.Text1[3]);
    w.cmdCALC.SetDefault(true);
    ui::user::Focus(*grid);
    EXPECT_EQ(grid->BackColorSel(), vcx::kGridFocusSelection) << grid->Name();
    EXPECT_TRUE(w.cmdToPos.Default()) << grid->Name();
    ui::user::PressKey(*grid, ui::vbKeyAdd);
    ui::ProcessEvents();
    EXPECT_EQ(w.ActiveControl(), &w.Text1[3]) << grid->Name();
    EXPECT_EQ(grid->BackColorSel(), 128 + 256 * 128 + 65536 * 255) << grid->Name();
  }
  // Without the focus the result grid marks the whole row.
  EXPECT_EQ(w.FGErgebnis.Col(), 0);
  EXPECT_EQ(w.FGErgebnis.ColSel(), w.FGErgebnis.Cols() - 1);
  // Enter on the result grid stores the chosen size.
  int stores = 0;
  w.cmdToPos.Click = [&] { ++stores; };
  ui::user::Focus(w.FGErgebnis);
  ui::user::PressKey(w.FGErgebnis, ui::vbKeyReturn);
  EXPECT_EQ(stores, 1);
}

TEST_F(VcxCalcTest, ChoosingAResultRowMakesItsSizeCurrentAndACaptionRowEmptiesTheLabels) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXN2);
  Enter(w, {"1500", "", "", "50", "", "", ""});
  ui::user::Click(w.cmdCALC);
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GE(g.Rows(), 4) << Rows(g);
  vcx::PositionLoaded = -1;
  ui::user::ClickCell(g, 3, 4);
  const int r = g.Row();
  ASSERT_EQ(r, 3);
  EXPECT_EQ(vcx::PositionLoaded, 0);  // picked by hand
  EXPECT_EQ(w.lblErg[0].Caption(), g.TextMatrix(r, 12));
  EXPECT_EQ(w.lblErg[1].Caption(), g.TextMatrix(r, 6));
  EXPECT_EQ(w.lblErg[2].Caption(), g.TextMatrix(r, 11));
  EXPECT_EQ(w.lblErg[3].Caption(), g.TextMatrix(r, 9));
  EXPECT_EQ(w.lblErg[4].Caption(), g.TextMatrix(r, 10));
  EXPECT_EQ(w.lblErg[5].Caption(), g.TextMatrix(r, 2));
  EXPECT_EQ(w.lblErg[6].Caption(), g.TextMatrix(r, 3));
  EXPECT_EQ(vcx::SelectedResultSize[0], g.TextMatrix(r, 2));
  EXPECT_EQ(vcx::ControllerSizeData.B, vb::Val(g.TextMatrix(r, 2)));
  EXPECT_EQ(vcx::ControllerSizeData.H, vb::Val(g.TextMatrix(r, 3)));
  EXPECT_EQ(vcx::ControllerSizeData.L, vb::Val(g.TextMatrix(r, 4)));
  // The highlight leaves the type cell with its status colour.
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(g.ColSel(), g.Cols() - 1);
  // The matrix cursor on that width and height, both captions raised.
  const ui::FlexGrid& m = w.FGSizes;
  EXPECT_EQ(m.TextMatrix(0, m.Col()), g.TextMatrix(r, 2));
  EXPECT_EQ(m.TextMatrix(m.Row(), 0), g.TextMatrix(r, 3));
  EXPECT_EQ(m.Cell(0, m.Col()).textStyle, ui::flexTextRaised);
  EXPECT_EQ(m.Cell(m.Row(), 0).textStyle, ui::flexTextRaised);
  // Sorted by height, then width: 300 x 200 (61 Pa at 6.9 m/s) first,
  // then 400 x 200 (72 Pa at 5.2 m/s), whose key is type, width, height,
  // the motor's short text "MR", "-" and no shell, then the placeholder.
  EXPECT_EQ(g.TextMatrix(r, 2), "400");
  EXPECT_EQ(g.TextMatrix(r, 3), "200");
  EXPECT_EQ(w.lblStatus.Caption().find("XN2-400-200-MR--..."), 0u);

  // With the drawing off the grid's selection does nothing.
  const std::string shown = w.lblErg[0].Caption();
  g.SetRedraw(false);
  g.SetRow(1);
  EXPECT_EQ(w.lblErg[0].Caption(), shown);
  g.SetRedraw(true);
  // The spacer row empties the seven labels; a choice from code keeps
  // the loaded position.
  ui::user::Focus(w.Text1[0]);
  vcx::PositionLoaded = -1;
  g.SetRow(2);
  g.SetRow(1);
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(w.lblErg[i].Caption(), "") << i;
  EXPECT_EQ(vcx::PositionLoaded, -1);
}

TEST_F(VcxCalcTest, AMatrixCellSelectsItsResultRowOrShowsWhyItHasNone) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  Enter(w, {"800", "", "", "50", "", "", ""});
  ui::user::Click(w.cmdCALC);
  ui::FlexGrid& m = w.FGSizes;
  ui::FlexGrid& g = w.FGErgebnis;
  ui::user::ClickCell(m, 1, 6);
  EXPECT_EQ(g.TextMatrix(g.Row(), 2), "315");
  EXPECT_EQ(w.lblErg[5].Caption(), "315");
  EXPECT_EQ(w.lblErg[6].Caption(), "");  // round: no height
  EXPECT_EQ(m.Row(), 1);
  EXPECT_EQ(m.Col(), 6);
  // That cell again, its row still current, leaves the result grid as it
  // is (the matrix cursor moved away without a word).
  m.SetRedraw(false);
  m.SetCol(5);
  m.SetRedraw(true);
  w.lblErg[0].SetCaption("x");
  ui::user::ClickCell(m, 1, 6);
  EXPECT_EQ(g.TextMatrix(g.Row(), 2), "315");
  EXPECT_EQ(w.lblErg[0].Caption(), "x");
  // Type, diameter, "MR" for motor M0, "--" without lip seal, the
  // factory setting's placeholder.
  EXPECT_EQ(w.lblStatus.Caption().find("XT1-315-MR---..."), 0u);
  // A size without a row: labels empty, its reasons in the status line.
  ui::user::ClickCell(m, 1, 0);
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(w.lblErg[i].Caption(), "") << i;
  EXPECT_EQ(w.lblStatus.Caption().find(LngText("errCALC")), std::string::npos);
  EXPECT_FALSE(w.lblStatus.Caption().empty());
  EXPECT_EQ(vb::InStr(w.lblStatus.Caption(), "Vmin="), 0);
  // The arrows move the raised captions along.
  EXPECT_EQ(m.Cell(0, 0).textStyle, ui::flexTextRaised);
  ui::user::PressKey(m, ui::vbKeyRight);
  EXPECT_EQ(m.Col(), 1);
  EXPECT_EQ(m.Cell(0, 1).textStyle, ui::flexTextRaised);
  EXPECT_EQ(m.Cell(0, 0).textStyle, ui::flexTextFlat);
  // With the drawing off a cell selects nothing.
  m.SetRedraw(false);
  ui::user::ClickCell(m, 1, 5);
  EXPECT_EQ(g.TextMatrix(g.Row(), 2), "315");
  m.SetRedraw(true);
  // A right click opens the colour legend.
  ui::user::ClickCell(m, 1, 3, ui::vbRightButton);
  frmLGND* legend = ui::LoadedDefault<frmLGND>();
  ASSERT_NE(legend, nullptr);
  EXPECT_TRUE(legend->Visible());
}

TEST_F(VcxCalcTest, TheMatrixOfARectangularTypeRaisesRowAndColumnCaptions) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXN2);
  Enter(w, {"1500", "", "", "50", "", "", ""});
  ui::user::Click(w.cmdCALC);
  ui::FlexGrid& m = w.FGSizes;
  ui::user::ClickCell(m, 2, 3);
  EXPECT_EQ(m.Cell(2, 0).textStyle, ui::flexTextRaised);
  EXPECT_EQ(m.Cell(0, 3).textStyle, ui::flexTextRaised);
  ui::user::PressKey(m, ui::vbKeyDown);
  EXPECT_EQ(m.Row(), 3);
  EXPECT_EQ(m.Cell(3, 0).textStyle, ui::flexTextRaised);
  EXPECT_EQ(m.Cell(2, 0).textStyle, ui::flexTextFlat);
  EXPECT_EQ(m.Cell(0, 3).textStyle, ui::flexTextRaised);
  // A status line for a cell that was never calculated.
  ChooseType(w, vcx::kXN2 == vcx::ControllerSizeData.Type ? vcx::kXNE1 : vcx::kXN2);
  m.SetRow(1);
  m.SetCol(1);
  EXPECT_EQ(w.ZeigeBereich(), LngText("infNoCALC"));
}

// ---- The selection handlers -----------------------------------------------------------

TEST_F(VcxCalcTest, ATypeChangeEmptiesTheRequestButKeepsQuantityAndNumber) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  Enter(w, {"800", "", "", "50", "", "", ""});
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  w.Text1[7].SetText("3");
  w.Text1[8].SetText("01.005");
  ChooseType(w, vcx::kXN2);
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(w.Text1[i].Text(), "") << i;
  EXPECT_EQ(w.Text1[7].Text(), "3");
  EXPECT_EQ(w.Text1[8].Text(), "01.005");
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_GT(w.FGErgebnis.ColWidth(3), 0);  // the height column is back
  // The type list has the focus: the picture stands in the matrix's place
  // until it loses the focus with fewer than three rows.
  EXPECT_TRUE(w.Picture1.Visible());
  EXPECT_FALSE(w.FGSizes.Visible());
  ui::user::Focus(w.cmbGruppe);
  EXPECT_FALSE(w.FGSizes.Visible());
}

TEST_F(VcxCalcTest, ASilencerShowsTheControllerAndSilencerPressureColumns) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  ui::FlexGrid& g = w.FGErgebnis;
  int kind = -1;
  for (int i = 0; i < w.cmbSNX.ListCount(); ++i)
    if (w.cmbSNX.ItemData(i) == kSilencerRound600) kind = i;
  ASSERT_GE(kind, 0);
  ui::user::SelectItem(w.cmbSNX, kind);
  EXPECT_EQ(g.ColWidth(6), 0);
  EXPECT_GT(g.ColWidth(7), 0);
  EXPECT_GT(g.ColWidth(8), 0);
  EXPECT_FALSE(g.Cell(0, 7).picture.Empty());
  EXPECT_FALSE(g.Cell(0, 8).picture.Empty());
  Enter(w, {"800", "100", "", "", "", "", ""});
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(g.Rows(), 2);
  EXPECT_EQ(vcx::ControllerSizeData.Silencer, kSilencerRound600);
  ui::user::ClickTab(w.SSTab1, 0);
  ui::user::SelectItem(w.cmbSNX, 0);
  EXPECT_GT(g.ColWidth(6), 0);
  EXPECT_EQ(g.ColWidth(7), 0);
  EXPECT_EQ(g.ColWidth(8), 0);
  EXPECT_TRUE(g.Cell(0, 7).picture.Empty());
  EXPECT_EQ(vcx::gInputsChanged, -1);
}

}  // namespace

// ---- The inputs string ----------------------------------------------------------------

namespace {

std::string BoxTexts(VCX_DIM& w) {
  std::string s;
  for (int i = 0; i <= 6; ++i) s += w.Text1[i].Text() + "|";
  return s;
}

TEST_F(VcxCalcTest, TheExampleStringRestoresItsSelectionAndBoxes) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXN2);
  vcx::gEingaben = "V1.0:0,M1,0,0,0*1200,,,35,,200=,,*";
  EXPECT_TRUE(w.RestoreEingaben());
  EXPECT_EQ(w.TypeListMap[static_cast<size_t>(w.cmbTypen.ListIndex())], vcx::kXT1);
  EXPECT_EQ(vcx::ControllerSizeData.Type, vcx::kXT1);
  EXPECT_EQ(vcx::ControllerSizeData.Variant, "M1");
  EXPECT_EQ(vb::Trim(w.DriveCodeList[static_cast<size_t>(w.cmbAntriebe.ListIndex())]), "M1");
  EXPECT_EQ(w.chkDaemmSch.Value(), ui::vbUnchecked);
  EXPECT_EQ(w.chkLippDicht.Value(), ui::vbUnchecked);
  EXPECT_EQ(w.cmbSNX.ItemData(w.cmbSNX.ListIndex()), 0);
  EXPECT_EQ(BoxTexts(w), "1200|||35||200=||");
  EXPECT_EQ(w.SSTab1.Tab(), 1);
  // Written again it reads the same.
  w.EingabenSichern();
  EXPECT_EQ(vcx::gEingaben, "V1.0:0,M1,0,0,0*1200,,,35,,200=,,*");
}

TEST_F(VcxCalcTest, AStringOfAnotherVersionOrAnUnofferedTypeChangesNothing) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXN2);
  ui::user::ClickTab(w.SSTab1, 1);
  w.Text1[0].SetText("500");
  const int type = w.cmbTypen.ListIndex();
  struct Case {
    std::string eingaben;
    int style;
  } cases[] = {
      {"V1.0:8,M1,0,0,0*1200,,,35,,200=,,*", ui::vbOKOnly},
      {"V1.0:10,,0,0,0*1200,,,,,,,*", ui::vbOKOnly},
      {"V1.1:0,M1,0,0,0*1200,,,35,,200=,,*", ui::vbInformation},
      {"", ui::vbInformation},
  };
  for (const Case& c : cases) {
    vcx::gEingaben = c.eingaben;
    ui::TestFrontEnd().ExpectMsgBox(LngText("txtNewVer"));
    EXPECT_FALSE(w.RestoreEingaben()) << c.eingaben;
    const ui::ShownBox& box = ui::TestFrontEnd().Shown().back();
    EXPECT_EQ(box.style & 0x70, c.style) << c.eingaben;
    if (c.style == ui::vbInformation) {
      EXPECT_EQ(box.title, LngText("lblInfo"));
    }
    EXPECT_EQ(w.cmbTypen.ListIndex(), type);
    EXPECT_EQ(w.Text1[0].Text(), "500");
    EXPECT_EQ(w.SSTab1.Tab(), 1);
  }
}

TEST_F(VcxCalcTest, EveryOptionGoesIntoTheStringAndComesBack) {
  VCX_DIM& w = Start();
  struct Case {
    std::int32_t type;
    std::function<void(VCX_DIM&)> choose;
    std::string expected;
    bool noSize = false;  // no size meets the request: Berechnen says so
  } cases[] = {
      // Rectangular with drive 2, the insulation shell, the lip seal and
      // the splitter silencer.
      {vcx::kXN2,
       [](VCX_DIM& w) {
         ui::user::SelectItem(w.cmbAntriebe, 2);
         ui::user::Click(w.chkDaemmSch);
         if (w.chkLippDicht.Enabled() && w.chkLippDicht.Value() == ui::vbUnchecked) ui::user::Click(w.chkLippDicht);
         ui::user::SelectItem(w.cmbSNX, 1);
         Enter(w, {"1500", "80", "", "45", "40", "400", "200="});
       },
       "", true},
      // The motor cover counts two.
      {vcx::kXTpro,
       [](VCX_DIM& w) {
         ui::user::Click(w.chkMotAbs);
         Enter(w, {"", "100", "5", "40", "", "", ""});
       },
       "", true},
      // Sleeve in the option place.
      {vcx::kXTL1,
       [](VCX_DIM& w) {
         ui::user::SelectItem(w.cmbHuelse, w.cmbHuelse.ListCount() - 1);
         Enter(w, {"600", "", "", "40", "", "250=", ""});
       },
       ""},
      // Only the communication combo: two colons before the kind.
      {vcx::kXTup,
       [](VCX_DIM& w) {
         ui::user::SelectItem(w.cmbKommArt, 1);
         Enter(w, {"900", "120", "", "", "", "", ""});
       },
       ""},
  };
  for (const Case& c : cases) {
    ChooseType(w, c.type);
    c.choose(w);
    // Berechnen takes the silencer from its list and writes the string,
    // also when no size meets the request.
    ui::user::ClickTab(w.SSTab1, 1);
    if (c.noSize) ui::TestFrontEnd().ExpectMsgBox("Keine Größe erfüllt die Vorgaben");
    ui::user::Click(w.cmdCALC);
    const std::string written = vcx::gEingaben;
    if (c.type == vcx::kXN2) {
      EXPECT_EQ(written, std::string("V1.0:1,M2,1,") + (w.chkLippDicht.Value() == ui::vbChecked ? "1" : "0") +
                             ",1*1500,80,,45,40,400,200=,*");
    }
    const std::string boxes = BoxTexts(w);
    const int drive = w.cmbAntriebe.ListIndex(), sensor = w.cmbSensoren.ListIndex(),
              comm = w.cmbKommArt.ListIndex(), sleeve = w.cmbHuelse.ListIndex(), snx = w.cmbSNX.ListIndex();
    const int shell = w.chkDaemmSch.Value(), cover = w.chkMotAbs.Value(), lip = w.chkLippDicht.Value();
    // Elsewhere, then back from the string.
    ChooseType(w, c.type == vcx::kXT1 ? vcx::kXN2 : vcx::kXT1);
    vcx::gEingaben = written;
    EXPECT_TRUE(w.RestoreEingaben()) << written;
    EXPECT_EQ(vcx::ControllerSizeData.Type, c.type) << written;
    EXPECT_EQ(BoxTexts(w), boxes) << written;
    EXPECT_EQ(w.cmbAntriebe.ListIndex(), drive) << written;
    EXPECT_EQ(w.cmbSensoren.ListIndex(), sensor) << written;
    EXPECT_EQ(w.cmbKommArt.ListIndex(), comm) << written;
    EXPECT_EQ(w.cmbSNX.ListIndex(), snx) << written;
    if (c.type == vcx::kXTL1) {
      EXPECT_EQ(w.cmbHuelse.ListIndex(), sleeve) << written;
    }
    EXPECT_EQ(w.chkDaemmSch.Value(), shell) << written;
    EXPECT_EQ(w.chkMotAbs.Value(), cover) << written;
    EXPECT_EQ(w.chkLippDicht.Value(), lip) << written;
    ui::user::ClickTab(w.SSTab1, 1);
    if (c.noSize) ui::TestFrontEnd().ExpectMsgBox("Keine Größe erfüllt die Vorgaben");
    ui::user::Click(w.cmdCALC);
    EXPECT_EQ(vcx::gEingaben, written);
    if (c.type == vcx::kXTpro) {
      EXPECT_NE(written.find(",2,"), std::string::npos) << written;
      // Sensor and communication kind: only the sensor list is offered.
      EXPECT_EQ(vb::InStr(written, ":" + std::to_string(w.cmbSensoren.ItemData(sensor)) + ":,"), 9) << written;
    }
    if (c.type == vcx::kXTup) {
      EXPECT_NE(written.find("::" + std::to_string(w.cmbKommArt.ItemData(comm)) + ","), std::string::npos) << written;
    }
    if (c.type == vcx::kXTL1) {
      EXPECT_NE(written.find("," + std::to_string(w.cmbHuelse.ItemData(sleeve)) + ","), std::string::npos) << written;
    }
  }
}

TEST_F(VcxCalcTest, AStoredSensorMustAgreeWithTheSensorList) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  struct Case {
    std::string eingaben;
    bool restored;
  } cases[] = {
      {"V1.0:6,N::,0,0,0*800,100,,,,,,*", false},  // empty sensor place, list offered
      {"V1.0:6,N:9:,0,0,0*800,100,,,,,,*", false},  // a sensor the list lacks
      {"V1.0:0,M0:2:,0,0,0*800,100,,,,,,*", false},  // a sensor where none is offered
      {"V1.0:0,M9,0,0,0*800,100,,,,,,*", false},     // a drive the list lacks
      {"V1.0:6,N,0,0,0*800,100,,,,,,*", true},       // no sensor part at all
  };
  for (const Case& c : cases) {
    ChooseType(w, vcx::kXT1);
    vcx::gEingaben = c.eingaben;
    EXPECT_EQ(w.RestoreEingaben(), c.restored) << c.eingaben;
    // The boxes are filled only by a restore that ends well.
    EXPECT_EQ(w.Text1[0].Text(), c.restored ? "800" : "") << c.eingaben;
  }
}

TEST_F(VcxCalcTest, AnAccessoryPositionRestoresTheSelectionAndNoCalculationFollows) {
  VCX_DIM& w = Start();
  vcx::CurrentEinga2 = "1,0,0,0,0,0,0,0";
  vcx::gEingaben = "V1.0:0,M1,0,0,0*1200,,,35,,200=,,*";
  // The accessory dialog opens modally in its restore mode.
  bool restored = false;
  ui::TestFrontEnd().ExpectModal("frmZUBEH", [&restored](ui::Form& f) {
    restored = !static_cast<vcx::frmZUBEH&>(f).chkwiemain.Visible();
    ui::Unload(f);
  });
  EXPECT_FALSE(w.RestoreEingaben());
  EXPECT_TRUE(restored);
  EXPECT_EQ(vcx::ControllerSizeData.Type, vcx::kXT1);
  EXPECT_EQ(vcx::ControllerSizeData.Variant, "M1");
  EXPECT_EQ(w.Text1[0].Text(), "");
}

TEST_F(VcxCalcTest, TheSettersSelectTheLastMatchingRowAndAnswerForEmptyValues) {
  VCX_DIM& w = Start();
  ui::ComboBox& c = w.cmbDarst;  // nine rows
  const std::array<std::int32_t, 9> map{5, 7, 5, 1, 1, 1, 1, 1, 1};
  const std::array<std::string, 9> codes{" A ", "B", " A", "C", "C", "C", "C", "C", "C"};
  c.SetListIndex(8);
  EXPECT_TRUE(w.SetValue(5, map, c));
  EXPECT_EQ(c.ListIndex(), 2);
  EXPECT_FALSE(w.SetValue(6, map, c));
  EXPECT_EQ(c.ListIndex(), 2);
  EXPECT_TRUE(w.SetValue(-1, map, c));
  EXPECT_EQ(c.ListIndex(), 2);
  EXPECT_TRUE(w.SetValueStr("A", codes, c));
  EXPECT_EQ(c.ListIndex(), 2);
  EXPECT_TRUE(w.SetValueStr("B", codes, c));
  EXPECT_EQ(c.ListIndex(), 1);
  EXPECT_TRUE(w.SetValueStr("", codes, c));
  EXPECT_EQ(c.ListIndex(), 1);
  for (int i = 0; i < c.ListCount(); ++i) c.SetItemData(i, 10 + i % 3);
  EXPECT_TRUE(w.SetValue2(11, c));
  EXPECT_EQ(c.ListIndex(), 7);
  EXPECT_TRUE(w.SetValue2(-4, c));
  EXPECT_FALSE(w.SetValue2(3, c));
  // An empty list answers false for any real value.
  ui::ComboBox& empty = w.cmbSensoren;
  ChooseType(w, vcx::kXT1);
  ASSERT_EQ(empty.ListCount(), 0);
  EXPECT_FALSE(w.SetValue(0, map, empty));
  EXPECT_FALSE(w.SetValue2(0, empty));
  EXPECT_FALSE(w.SetValueStr("A", codes, empty));
  EXPECT_TRUE(w.SetValue(-1, map, empty));
  EXPECT_TRUE(w.SetValueStr("", codes, empty));
}

// ---- What the window's first draft left open --------------------------------------------

TEST_F(VcxCalcTest, ASingleGroupIsChosenButCannotBeChanged) {
  VCX_DIM& w = Start();
  ASSERT_EQ(w.cmbGruppe.ListCount(), 2);
  EXPECT_TRUE(w.cmbGruppe.Enabled());
  // Without round types only the controller group has types.
  vcx::ShowRoundTypes = 0;
  w.UpdateGruppenListe();
  ASSERT_EQ(w.cmbGruppe.ListCount(), 1);
  EXPECT_FALSE(w.cmbGruppe.Enabled());
  EXPECT_FALSE(w.lblGruppe.Enabled());
  EXPECT_EQ(w.cmbGruppe.ListIndex(), 0);
  EXPECT_EQ(vcx::gProductGroup, 0);
  std::string types;
  for (int i = 0; i < w.cmbTypen.ListCount(); ++i) types += vcx::TypeCode(w.TypeListMap[static_cast<size_t>(i)]) + " ";
  EXPECT_EQ(types, "XN2 XNE1 ");
  EXPECT_EQ(vcx::ControllerSizeData.Type, vcx::kXN2);
}

TEST_F(VcxCalcTest, AMissingCatalogueDocumentIsNamed) {
  VCX_DIM& w = Start();
  ui::TestFrontEnd().ExpectMsgBox("FEHLT.PDF");
  w.ZeigeKatalog("FEHLT.PDF");
  const ui::ShownBox& box = ui::TestFrontEnd().Shown().back();
  EXPECT_EQ(box.prompt.rfind("Die Datei ", 0), 0u) << box.prompt;
  EXPECT_NE(box.prompt.find("/KATALOG/FEHLT.PDF"), std::string::npos) << box.prompt;
  EXPECT_EQ(box.title, LngText("lblInfo"));
}

// With a combined silencer the row shows the controller's share of the
// given pressure difference, the silencer's drop rounded to a tenth, and
// their sum with the silencer's drop as shown. The round silencer of kind
// 3 takes 0.6 x V² x 1401925.882 x B^-4.972414008 Pa above 200 mm and
// 0.6 x V² x 2956886.688 x B^-5.158307232 Pa up to it.
TEST_F(VcxCalcTest, ASilencerRowShowsTheControllersShareAndTheSilencerDropRoundedToATenth) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  int kind = -1;
  for (int i = 0; i < w.cmbSNX.ListCount(); ++i)
    if (w.cmbSNX.ItemData(i) == kSilencerRound600) kind = i;
  ASSERT_GE(kind, 0);
  ui::user::SelectItem(w.cmbSNX, kind);
  Enter(w, {"900", "100", "", "", "", "", ""});
  ui::user::Click(w.cmdCALC);
  // At 900 m³/h and 100 Pa.
  const struct {
    const char* b;
    const char* total;
    const char* controller;
    const char* silencer;
  } cases[] = {
      {"200", "100,0", "98,1", "1,9"},  // 1.94112 Pa; 98.05888 + 1.9 = 99.95888
      {"250", "100,0", "99,2", "0,8"},  // 0.81248 Pa; 99.18752 + 0.8 = 99.98752
      {"315", "100,0", "99,7", "0,3"},  // 0.25747 Pa; 99.74253 + 0.3 = 100.04253
  };
  const ui::FlexGrid& g = w.FGErgebnis;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b);
    int r = -1;
    for (int row = 2; row < g.Rows(); ++row)
      if (g.TextMatrix(row, 2) == c.b) r = row;
    ASSERT_GE(r, 0) << Rows(g);
    EXPECT_EQ(g.TextMatrix(r, 6), c.total);
    EXPECT_EQ(g.TextMatrix(r, 7), c.controller);
    EXPECT_EQ(g.TextMatrix(r, 8), c.silencer);
    EXPECT_EQ(g.TextMatrix(r, 12), "900");
  }
}

}  // namespace

namespace {

TEST_F(VcxCalcTest, EveryKeyACalculationLooksUpHasAText) {
  std::set<std::string> missing;
  SetLngLookupObserver([&](const std::string& key, bool found) {
    // Units and composed message texts are no keys.
    bool word = !key.empty() && std::isalpha(static_cast<unsigned char>(key[0]));
    for (char c : key) word = word && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!found && word && key != "Pa" && key != "sorX") missing.insert(key);
  });
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  Enter(w, {"800", "", "", "50", "", "", ""});
  ui::user::Click(w.cmdCALC);
  for (int c = 0; c < w.FGSizes.Cols(); ++c) ui::user::ClickCell(w.FGSizes, 1, c);
  Enter(w, {"1200", "", "", "35", "", "", ""});
  ui::TestFrontEnd().ExpectMsgBox("");
  ui::user::Click(w.cmdCALC);
  for (int n = 0; n < 16; ++n) LngText("errCALC" + std::to_string(n));
  for (const char* key : {"errFixD", "errFixB", "errFixH", "errFixBH", "errGroup", "txtNewVer", "lblDm", "tltDm",
                          "lblBm", "tltBm", "shoBm", "lblSorted", "lblSortAS", "lblSortDE", "lblLGND"})
    LngText(key);
  ui::user::ClickCell(w.FGSizes, 1, 0, ui::vbRightButton);
  SetLngLookupObserver(nullptr);
  std::string s;
  for (const std::string& k : missing) s += k + " ";
  EXPECT_EQ(s, "");
}

}  // namespace

namespace {

TEST_F(VcxCalcTest, TheExpressColoursRepaintTheMatrixOnlyWhileTheResultsAreCurrent) {
  // An administrator's express colours for the fitting sizes.
  dir.Write("settings/VCXDIM.INI", "[DEFAULT]\r\nBG01=0,0,255\r\nBG31=0,0,200\r\n");
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  Enter(w, {"800", "", "", "50", "", "", ""});
  ui::user::Click(w.cmdCALC);
  const int rows = w.FGErgebnis.Rows();
  ASSERT_TRUE(w.chkEilli.Enabled());
  ASSERT_NE(CellBackColour[5], CellBackColour[0]);
  // 315 mm fits (status 0 or 3) and 80 mm cannot work (status 4).
  auto set = [&](int c) {
    for (int s : {0, 1}) {
      for (int st = 0; st <= 4; ++st)
        if (w.FGSizes.Cell(1, c).backColor == CellBackColour[static_cast<size_t>(s * 5 + st)] &&
            w.FGSizes.Cell(1, c).foreColor == CellForeColour[static_cast<size_t>(s * 5 + st)] &&
            (st == 0 || st == 3))
          return s;
    }
    return -1;
  };
  EXPECT_EQ(set(6), 0);
  ui::user::Click(w.chkEilli);
  EXPECT_EQ(set(6), 1);
  EXPECT_EQ(w.FGErgebnis.Rows(), rows);
  // With the inputs changed the box changes nothing else.
  w.Text1[0].SetText("900");
  ui::user::Click(w.chkEilli);
  EXPECT_EQ(set(6), 1);
  EXPECT_EQ(w.FGSizes.TextMatrix(1, 6), "800");
}

}  // namespace

namespace {

TEST_F(VcxCalcTest, TheAccessoryButtonIsGreenWhenOneControllerNeedsAnItem) {
  VCX_DIM& w = Start();
  struct Case {
    std::int32_t type;
    bool enabled, green;
  } cases[] = {
      {vcx::kXT1, false, false},  {vcx::kXN2, false, false},  {vcx::kXTE1, false, false},
      {vcx::kXNE1, false, false}, {vcx::kXTL1, true, true},   {vcx::kXPpro, true, false},
      {vcx::kXTpro, true, false}, {vcx::kXTup, true, false},
  };
  for (const Case& c : cases) {
    ChooseType(w, c.type);
    EXPECT_EQ(w.cmdAddOn.Enabled(), c.enabled) << c.type;
    EXPECT_EQ(w.cmdAddOn.BackColor(), c.green ? 65280 : w.cmdCALC.BackColor()) << c.type;
  }
  // XTL1 100 mm: one controller takes one small mounting set.
  ChooseType(w, vcx::kXTL1);
  EXPECT_EQ(vcx::ControllerSizeData.B, 80);
  vcx::SelectSize(vcx::kXTL1, 1, 0, 0);
  w.UpdateAccessoryButton();
  EXPECT_EQ(w.cmdAddOn.BackColor(), 65280);
}

}  // namespace
