// Scripted sessions of the calculation without room on the sample price
// list: the list cascades, the request checks, the result rows against the
// model, the reasons shown when nothing qualifies, and the result grid.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "airoutlet/core/ResultText.h"
#include "airoutlet/model/Formulas.h"
#include "airoutlet/model/OrderCode.h"
#include "airoutlet/model/PriceList.h"
#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/TypeSetup.h"
#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/arx_testutil.h"
#include "foundation/SPRACHEN.h"
#include "platform/forms_input.h"
#include "platform/vbstring.h"
#include "testsupport/typing.h"

namespace {

using namespace arxcalc;

constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

class ArxCalcTest : public ArxTest {
 protected:
  ARX& Open() {
    ARX& w = Start();
    FillTypeList(w);
    return w;
  }
  // The front finish of the colour list's entry `kind`, as a person picks it.
  static void ChooseFront(ARX& w, std::int32_t kind) {
    ui::user::ClickTab(w.SSTab2, 0);
    for (int i = 0; i < w.cboSoFarb.ListCount(); ++i)
      if (w.cboSoFarb.ItemData(i) == kind) {
        if (w.cboSoFarb.ListIndex() != i) ui::user::SelectItem(w.cboSoFarb, i);
        return;
      }
    FAIL() << "the colour list offers no front " << kind;
  }
  static void SelectOnly(ui::ListBox& l, const std::vector<std::string>& texts) {
    for (int i = 0; i < l.ListCount(); ++i) {
      bool want = false;
      for (const std::string& t : texts) want = want || l.List(i) == t;
      l.SetSelected(i, want);
    }
  }
  // Type XBQ0 (id 7), variant K1, size 400; the user types the request
  // boxes given as (field, text) and clicks Calculate.
  static void Request(ARX& w, std::vector<std::pair<int, std::string>> boxes,
                      std::vector<std::string> sizes = {"400"}) {
    SelectOnly(w.List1, {TypeCode(7)});
    SelectOnly(w.List2, {"K1"});
    SelectOnly(w.List3, sizes);
    ui::user::ClickTab(w.SSTab2, 2);
    for (auto& [i, text] : boxes) testsupport::TypeOver(w.Text1[i], text);
    ui::user::Click(w.cmdCALC);
  }
  static std::vector<std::pair<int, std::string>> Typical() {
    return {{3, "1"}, {4, "1"}, {5, "2"}, {6, "300"}};
  }
  // Replaces one line of the price list before the program starts.
  void PatchPriceList(const std::string& key, const std::string& line) {
    std::ifstream in(dir / "PLSAMPLE.DAT", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    const size_t at = text.find("\r\n" + key + "=");
    ASSERT_NE(at, std::string::npos);
    const size_t end = text.find("\r\n", at + 2);
    text = text.substr(0, at + 2) + line + text.substr(end);
    std::ofstream(dir / "PLSAMPLE.DAT", std::ios::binary) << text;
  }
};

TEST_F(ArxCalcTest, RowsAgreeWithTheModel) {
  ARX& w = Open();
  ChooseFront(w, 1);  // the plain front
  Request(w, Typical());
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_EQ(g.Rows(), 4);  // the row and its second spacing
  EXPECT_EQ(w.Text1[7].Text(), "0,15");  // V1 from the user's settings
  // Worked out by hand from the type's constants at 300 m³/h, supply air,
  // size 400 (effective area 0.0287 m², box width 0.337 m) and the
  // preferred neck 5 (d = 0.2 m, neck area pi / 4 * 0.2² = 0.031416 m²):
  // box cross-section t = (0.2 + 0.09) * 0.337 = 0.09773 m²; S =
  // 1.797443546 / 0.0287² + 0.908310423 * 0.2^-1.464677042 / t² + ((1 - An
  // / t) / An)² = 3653.17, pressure factor 0.6 * S / 3600² = 1.691285e-4,
  // 1.691285e-4 * 300² = 15.22 Pa. Sound slope 15.03222951 * 0.2 +
  // 55.45082663 = 58.45727, intercept -53.92651685 lg 0.2 - 152.3300917 =
  // -114.63707: Lw = 58.45727 lg 300 - 114.63707 = 30.17 dB(A). The
  // spectrum at the neck velocity 300 / 3600 / An = 2.653 m/s, band i
  // Lw + slope(i) lg 2.653 + intercept(i), each taken to its band's NR
  // with the noise rating slopes and offsets: 2.69, 13.72, 21.75, 25.23,
  // 26.70, 16.75, 8.42, 10.25; the 1000 Hz band is the loudest, NR 26.70.
  // The order code: type, size (no grid), size, "ST" for the plain front,
  // variant K1, neck 200, "L" for supply air without damper, "VK-" for
  // the box finish, no lip seal. The price: [DRALL2006] XBZ0 (supply)
  // for size class 1 (400 mm) 20100, K1 0, the supply extra LK 1000, no
  // neck extra: 21100 / FAKTOR 100 = 211,00.
  for (int r = 2; r < 4; ++r) {
    EXPECT_EQ(g.TextMatrix(r, rcTyp), "7");
    EXPECT_EQ(g.TextMatrix(r, rcVar), "0");
    EXPECT_EQ(g.TextMatrix(r, rcSiz), "1");
    EXPECT_EQ(g.TextMatrix(r, rcStutNR), "5");
    EXPECT_EQ(g.TextMatrix(r, rcVol), "300");
    EXPECT_EQ(g.TextMatrix(r, rcdPt), "15");
    EXPECT_EQ(g.TextMatrix(r, rcLwa), "30");
    EXPECT_EQ(g.TextMatrix(r, rcNR), "27");
    EXPECT_EQ(g.TextMatrix(r, rcVAB), "0,15");  // the spacing was solved for V1
    EXPECT_EQ(g.TextMatrix(r, rcWA), "1,00");
    EXPECT_EQ(g.TextMatrix(r, rcYm), "2,00");
    EXPECT_EQ(g.TextMatrix(r, rcStut), "200");
    EXPECT_EQ(g.TextMatrix(r, rcBest), "XBQ0-400-400-ST-K1-200-L-VK-");
    EXPECT_EQ(g.TextMatrix(r, rcPreis), "211,00");
    EXPECT_EQ(g.TextMatrix(r, rcNum), "");
    // Background colours by column group, price in black for a plain front.
    EXPECT_EQ(g.Cell(r, rcH1).backColor, Rgb(224, 224, 255));
    EXPECT_EQ(g.Cell(r, rcVol).backColor, Rgb(224, 255, 224));
    EXPECT_EQ(g.Cell(r, rcLwa).backColor, Rgb(255, 224, 224));
    EXPECT_EQ(g.Cell(r, rcPreis).backColor, Rgb(224, 255, 255));
    EXPECT_EQ(g.Cell(r, rcPreis).foreColor, 1);
    EXPECT_FALSE(g.CellFont(r, rcVAB).bold);
  }
  // A front finish priced in its own column shows the price in red.
  ChooseFront(w, 3);
  EXPECT_EQ(g.Cell(2, rcPreis).foreColor, 255);
  // The hidden row keeps the widest text of the order code column.
  EXPECT_GE(g.Cell(1, rcBest).backColor, static_cast<std::int32_t>(w.TextWidth(g.TextMatrix(2, rcBest))));
  EXPECT_EQ(g.Row(), 2);
  // The inputs string of the run.
  const std::vector<std::string> f = vb::Split(gEingaben, ",");
  ASSERT_EQ(f.size(), 36u);
  EXPECT_EQ(f[4], "ZU");
  EXPECT_EQ(f[7], "2");   // XBQ0 is the second type entry
  EXPECT_EQ(f[9], "2");   // size 400 is the second size entry
  EXPECT_EQ(f[25], "300");
  EXPECT_EQ(f[26], "0.15");
}

TEST_F(ArxCalcTest, ResidualVelocitiesAboveTheSettingAreMarkedRed) {
  struct Case {
    const char* v1;
    const char* shown;
  } cases[] = {{"0.45", "0,45"}, {"0.55", ">0,5"}};
  for (const Case& c : cases) {
    ARX& w = Open();
    auto boxes = Typical();
    boxes.push_back({7, c.v1});
    Request(w, boxes);
    ui::FlexGrid& g = w.FGErgebnis;
    ASSERT_GT(g.Rows(), 2) << c.v1;
    EXPECT_EQ(g.TextMatrix(2, rcVAB), c.shown) << c.v1;
    EXPECT_TRUE(g.CellFont(2, rcVAB).bold) << c.v1;
    EXPECT_EQ(g.Cell(2, rcVAB).foreColor, 255) << c.v1;
    ui::Unload(w);
  }
}

TEST_F(ArxCalcTest, ExtractAirRowsShowNoJetValues) {
  ARX& w = Open();
  ui::user::Click(w.optAb);
  Request(w, {{6, "300"}});  // Ym empty is fine for extract air
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 2);
  for (int c : {rcA, rcB, rcWA, rcWB, rcVAB, rcVWA, rcVWB, rcInd, rcTemp}) EXPECT_EQ(g.TextMatrix(2, c), "") << c;
  EXPECT_EQ(g.TextMatrix(2, rcVol), "300");
  EXPECT_EQ(vb::Split(gEingaben, ",")[4], "AB");
}

// A value refused in a supply-air box stays in it when extract air
// disables the box: Berechnen neither checks it nor puts the focus there.
TEST_F(ArxCalcTest, ABoxThatExtractAirDisabledIsNotCheckedWhenCalculating) {
  ARX& w = Open();
  SelectOnly(w.List1, {TypeCode(7)});
  SelectOnly(w.List2, {"K1"});
  SelectOnly(w.List3, {"400"});
  ui::user::ClickTab(w.SSTab2, 2);
  ui::user::Focus(w.Text1[5]);
  ui::user::Type(w.Text1[5], "99");
  ui::TestFrontEnd().ExpectMsgBox("Zulässig sind");
  EXPECT_FALSE(ui::user::Focus(w.Text1[6]));
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::Click(w.optAb);
  ui::user::ClickTab(w.SSTab2, 2);
  EXPECT_FALSE(w.Text1[5].Enabled());
  EXPECT_EQ(w.Text1[5].Text(), "99");
  ui::user::Focus(w.Text1[6]);
  ui::user::Type(w.Text1[6], "300");
  for (int i = 0; i < 2; ++i) {
    ui::user::Click(w.cmdCALC);
    EXPECT_GT(w.FGErgebnis.Rows(), 2) << "calculation " << i + 1;
    EXPECT_TRUE(ui::TestFrontEnd().Problems().empty()) << ui::TestFrontEnd().Problems().front();
  }
}

TEST_F(ArxCalcTest, SupplyAirWithoutYmAsksForItAndDoesNotCalculate) {
  ARX& w = Open();
  ui::TestFrontEnd().ExpectMsgBox("ErrNoY");
  Request(w, {{6, "300"}});
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_EQ(w.SSTab2.Tab(), 2);
  EXPECT_TRUE(w.cmdCALC.Enabled());
}

TEST_F(ArxCalcTest, NoTypeSelectedIsReported) {
  ARX& w = Open();
  ui::TestFrontEnd().ExpectMsgBox("ErrNoTyp");
  SelectOnly(w.List1, {});
  ui::user::ClickTab(w.SSTab2, 2);
  for (auto& [i, text] : Typical()) w.Text1[i].SetText(text);
  ui::user::Click(w.cmdCALC);
  EXPECT_EQ(w.SSTab2.Tab(), 0);
}

TEST_F(ArxCalcTest, NoResultTellsTheReducedReasons) {
  struct Case {
    const char* vs;
    const char* reason;
  } cases[] = {// 50 m³/h lies below the smallest flow of XBQ0 400 (58 m³/h)
               {"50", "ErrCalc1"}, {"2400", "ErrCalc0"}};
  for (const Case& c : cases) {
    ARX& w = Open();
    ui::TestFrontEnd().ExpectMsgBox(std::string("ErrStart\r\n") + c.reason + "\r\n\r\nErrEnde");
    auto boxes = Typical();
    boxes[3].second = c.vs;
    Request(w, boxes);
    EXPECT_EQ(w.FGErgebnis.Rows(), 2) << c.vs;
    EXPECT_FALSE(gLoadingPosition);
    EXPECT_TRUE(w.cmdCALC.Enabled());
    ui::Unload(w);
  }
}

// Empty wall distances are never derived, so the supply air candidate
// stays at 0 m from both walls: below the type's smallest wall distance
// (13) and without a wall velocity (10, below the minimum). Without a
// volume flow the candidate runs at its largest flow, whose jet at 0 m is
// also too fast at the wall (5); with three reasons the pair 10/5 goes
// and only the wall distance is named. At 300 m³/h the jet is slow enough,
// 5 is not set, two reasons are too few to reduce, and 10 stays. With the
// wall distances entered the same request finds outlets.
TEST_F(ArxCalcTest, WithoutWallDistancesTheMessageNamesTheWallDistance) {
  struct Case {
    std::vector<std::pair<int, std::string>> boxes;
    const char* message;  // nullptr: rows, no message
  } cases[] = {
      {{{5, "2"}}, "ErrStart\r\nErrCalc13\r\n\r\nErrEnde"},
      {{{5, "2"}, {6, "300"}}, "ErrStart\r\nErrCalc10\r\nErrCalc13\r\n\r\nErrEnde"},
      {{{3, "1"}, {4, "1"}, {5, "2"}}, nullptr},
  };
  for (const Case& c : cases) {
    ARX& w = Open();
    const size_t before = ui::TestFrontEnd().Shown().size();
    if (c.message) ui::TestFrontEnd().ExpectMsgBox(c.message);
    Request(w, c.boxes);
    const auto& shown = ui::TestFrontEnd().Shown();
    if (c.message) {
      ASSERT_EQ(shown.size(), before + 1) << c.message;
      EXPECT_EQ(shown.back().prompt, c.message);
      // The box links the reasons to the help's topic of the calculation.
      EXPECT_TRUE(shown.back().style & ui::vbMsgBoxHelpButton);
      EXPECT_EQ(shown.back().helpFile, gHelpFile);
      EXPECT_EQ(shown.back().helpContext, 200);
      EXPECT_EQ(w.FGErgebnis.Rows(), 2);
    } else {
      EXPECT_EQ(shown.size(), before);
      EXPECT_GT(w.FGErgebnis.Rows(), 2);
    }
    ui::Unload(w);
  }
}

TEST_F(ArxCalcTest, AtMost499RowsWithOneMessage) {
  ARX& w = Open();
  Request(w, Typical());
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  // The last candidate's values written again and again.
  ResultValues[rcTyp] = 7;
  ResultValues[rcVar] = 0;
  ResultValues[rcSiz] = 1;
  ResultValues[rcStutNR] = PreferredNeckNumber(7, 0, 1);
  ui::TestFrontEnd().ExpectMsgBox("txt500lines");
  for (int i = 0; i < 600; ++i) ErgebnisInsGrid(w, 2, 2);
  EXPECT_EQ(w.FGErgebnis.Rows(), 501);
}

TEST_F(ArxCalcTest, MissingPriceLeavesAnEmptyPriceCell) {
  PatchPriceList("XBZ0", "XBZ0=-1 -1 -1 -1 -1 -1 -1 -1");
  ARX& w = Open();
  Request(w, Typical());
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(2, rcPreis), "kein Preis");
  EXPECT_NE(g.TextMatrix(2, rcBest), "");
}

// A list broken off in the line of the outlet's prices ("XBZ0=16200 2010"):
// the piece of a number is no price (it showed 20,10 for 211,00).
TEST_F(ArxCalcTest, AListCutShortInThePriceLineShowsNoPrice) {
  std::string text;
  {
    std::ifstream in(dir / "PLSAMPLE.DAT", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
  }
  const size_t row = text.find("\r\nXBZ0=");
  ASSERT_NE(row, std::string::npos);
  std::ofstream(dir / "PLSAMPLE.DAT", std::ios::binary | std::ios::trunc) << text.substr(0, row + 2 + 15);
  ARX& w = Open();
  Request(w, Typical());
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(2, rcPreis), "kein Preis");
}

TEST_F(ArxCalcTest, ArithmeticFaultDropsTheCandidateAndIsReportedOnceAfterTheRun) {
  // A price beyond the 32-bit range makes the price sum overflow for the
  // sizes 400 and 500 only.
  PatchPriceList("XBZ0", "XBZ0=16200 2147483647 2147483647 27900 17400 21300 25200 29100");
  ARX& w = Open();
  ui::TestFrontEnd().ExpectMsgBox("XBQ0 K1 500");
  Request(w, Typical(), {"325", "400", "500"});
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_EQ(CalculationFaults().size(), 2u);
  EXPECT_NE(CalculationFaults()[0].find("XBQ0 K1 400"), std::string::npos);
  for (int r = 2; r < g.Rows(); ++r) EXPECT_EQ(g.TextMatrix(r, rcSiz), "0") << r;
  EXPECT_GT(g.Rows(), 2);
}

TEST_F(ArxCalcTest, ListsCascadeAndRefillingSizesEmptiesTheGrid) {
  ARX& w = Open();
  // Every offered entry is selected; K1 of several types is listed once
  // with the item data of the lower id.
  EXPECT_EQ(w.List1.SelCount(), w.List1.ListCount());
  EXPECT_EQ(w.List3.SelCount(), w.List3.ListCount());
  int k1 = 0;
  for (int i = 0; i < w.List2.ListCount(); ++i)
    if (w.List2.List(i) == "K1") {
      ++k1;
      EXPECT_EQ(w.List2.ItemData(i), 700);
    }
  EXPECT_EQ(k1, 1);

  Request(w, Typical());
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::SelectItem(w.List2, 1);  // the user adds a variant
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  // Refilling while the grid is empty leaves it as it is.
  FillSizeList(w);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);

  // A right click on the type list inverts it; the variants follow.
  SelectOnly(w.List1, {TypeCode(7)});
  ui::user::MouseDown(w.List1, 2, 0, 10, 10);
  EXPECT_FALSE(w.List1.Selected(0) && w.List1.List(0) == TypeCode(7));
  ASSERT_GT(w.List2.ListCount(), 0);
  for (int i = 0; i < w.List2.ListCount(); ++i) EXPECT_NE(w.List2.ItemData(i) / 100, 7) << i;
}

TEST_F(ArxCalcTest, NeckChoiceFollowsTheVariantAndSizeSelection) {
  ARX& w = Open();
  SelectOnly(w.List1, {TypeCode(7)});
  SelectOnly(w.List2, {"K3"});
  UpdateStutzenCombo(w);
  EXPECT_EQ(w.cmbStutzen.ListCount(), 2);
  SelectOnly(w.List2, {"K3", "K1"});
  UpdateStutzenCombo(w);
  EXPECT_EQ(w.cmbStutzen.ListCount(), 3);
  EXPECT_EQ(w.cmbStutzen.ItemData(2), 3);
  SelectOnly(w.List2, {"K1"});
  SelectOnly(w.List3, {"400"});
  UpdateStutzenCombo(w);
  ASSERT_EQ(w.cmbStutzen.ListCount(), 4);
  w.cmbStutzen.SetListIndex(3);
  // A second size: "all necks" is gone and the first entry is chosen.
  SelectOnly(w.List3, {"400", "500"});
  ui::user::MouseDown(w.List3, 1, 0, 10, 10);
  EXPECT_EQ(w.cmbStutzen.ListCount(), 3);
  EXPECT_EQ(w.cmbStutzen.ListIndex(), 0);
}

TEST_F(ArxCalcTest, AllNecksEvaluatesEveryNeckOfTheSize) {
  ARX& w = Open();
  SelectOnly(w.List1, {TypeCode(7)});
  SelectOnly(w.List2, {"K1"});
  SelectOnly(w.List3, {"400"});
  UpdateStutzenCombo(w);
  w.cmbStutzen.SetListIndex(3);
  auto boxes = Typical();
  boxes.push_back({1, "3"});
  boxes.push_back({2, "3"});
  Request(w, boxes);
  std::set<std::string> necks;
  for (int r = 2; r < w.FGErgebnis.Rows(); ++r) necks.insert(w.FGErgebnis.TextMatrix(r, rcStutNR));
  EXPECT_EQ(static_cast<int>(necks.size()), MaxNeckNumber(7, 0, 1) - MinNeckNumber(7, 0, 1) + 1);
}

TEST_F(ArxCalcTest, InputsStringOfTheExampleRequest) {
  ARX& w = Open();
  ui::user::Click(w.optXeTypen[2]);
  // The grid first: choosing it refills the type list.
  w.Combo2.SetListIndex(2);
  w.chkraster.SetValue(ui::vbChecked);
  FillTypeList(w);
  for (int i = 0; i < w.List1.ListCount(); ++i) w.List1.SetSelected(i, true);
  for (int i = 0; i < w.List3.ListCount(); ++i) w.List3.SetSelected(i, i == 1 || i == 2);
  const std::vector<std::string> f = vb::Split(BuildInputsString(w), ",");
  ASSERT_EQ(f.size(), 36u);
  EXPECT_EQ(f[0], "3");
  EXPECT_EQ(f[2], "-2");
  EXPECT_EQ(f[3], "~FARBFRO~");
  EXPECT_EQ(f[4], "ZU");
  EXPECT_EQ(f[7], "3");  // both types of the shape
  EXPECT_EQ(f[9], "6");
}

// ---- The result grid ----------------------------------------------------------

class ResultGridTest : public ArxCalcTest {
 protected:
  ARX& Filled(const std::vector<std::vector<std::string>>& rows) {
    ARX& w = Open();
    ui::FlexGrid& g = w.FGErgebnis;
    g.SetRows(2 + static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
      g.SetTextMatrix(2 + static_cast<int>(r), rcBest, rows[r][0]);
      g.SetTextMatrix(2 + static_cast<int>(r), rcLwa, rows[r][1]);
      g.SetTextMatrix(2 + static_cast<int>(r), rcPreis, rows[r][2]);
    }
    return w;
  }
  static void Levels(int k0, int k1, int k2, int d0 = 1, int d1 = 1, int d2 = 1) {
    SortSettings.SortKey = {static_cast<std::int16_t>(k0), static_cast<std::int16_t>(k1),
                            static_cast<std::int16_t>(k2)};
    SortSettings.SortDir = {static_cast<std::int16_t>(d0), static_cast<std::int16_t>(d1),
                            static_cast<std::int16_t>(d2)};
  }
};

TEST_F(ResultGridTest, CompareWalksTheThreeLevels) {
  ARX& w = Filled({{"XB-1", "<20", "1.200,00"}, {"XB-1", "20", "1.200,00"}, {"xB-1", "19", "900,00"},
                   {"XB-1", "<20", "1.200,00"}});
  int cmp = 7;
  Levels(rcLwa, rcBest, rcPreis);
  FGErgebnis_Compare(w, 2, 5, cmp);
  EXPECT_EQ(cmp, 0);  // equal on every level
  FGErgebnis_Compare(w, 2, 3, cmp);
  EXPECT_EQ(cmp, 0);  // "<20" sorts as 20
  FGErgebnis_Compare(w, 2, 4, cmp);
  EXPECT_EQ(cmp, 1);
  Levels(rcBest, rcLwa, rcPreis, -1);
  FGErgebnis_Compare(w, 2, 4, cmp);
  EXPECT_EQ(cmp, 1);  // "X" before "x" by character code, descending
  Levels(rcPreis, rcBest, rcLwa);
  FGErgebnis_Compare(w, 4, 2, cmp);
  EXPECT_EQ(cmp, -1);  // German thousands point read as such
}

TEST_F(ResultGridTest, CaptionClickReversesOrPromotesAColumn) {
  ARX& w = Filled({{"A", "30", "1,00"}, {"B", "20", "2,00"}});
  ui::FlexGrid& g = w.FGErgebnis;
  Levels(rcBest, rcLwa, rcPreis);
  auto x = [&g](int col) { return g.ColPos(col) + 10; };
  ASSERT_TRUE(g.ColIsVisible(rcBest));
  const double xBest = x(rcBest);
  FGErgebnis_MouseDown(w, 1, 0, xBest, 10);
  EXPECT_EQ(SortSettings.SortKey[0], rcBest);
  EXPECT_EQ(SortSettings.SortDir[0], -1);
  EXPECT_EQ(g.TextMatrix(2, rcBest), "B");
  // Scrolled so that the flow's caption is in view (column 0 shows too).
  g.SetLeftCol(rcBest);
  ASSERT_TRUE(g.ColIsVisible(rcVol));
  FGErgebnis_MouseDown(w, 1, 0, x(rcVol), 10);
  EXPECT_EQ(SortSettings.SortKey[0], rcVol);
  EXPECT_EQ(SortSettings.SortDir[0], 1);
  EXPECT_EQ(SortSettings.SortKey[1], rcBest);
  EXPECT_EQ(SortSettings.SortDir[1], -1);
  EXPECT_EQ(SortSettings.SortKey[2], rcLwa);
  // Equal on the flow, so the order code still decides.
  EXPECT_EQ(g.TextMatrix(2, rcBest), "B");
  // Below the caption row nothing is sorted.
  FGErgebnis_MouseDown(w, 1, 0, xBest, g.RowHeight(0) + 50);
  EXPECT_EQ(SortSettings.SortKey[0], rcVol);
}

TEST_F(ArxCalcTest, ExtractAirAdjustsBoxesAndColumns) {
  ARX& w = Open();
  ui::user::Click(w.optAb);
  ui::user::ClickTab(w.SSTab2, 2);
  AdjustText1(w);
  AdjustFGErgebnis(w);
  for (int i : {1, 2, 3, 4, 5, 7, 8, 9, 13}) {
    EXPECT_FALSE(w.Text1[i].Enabled()) << i;
    EXPECT_EQ(w.Text1[i].ForeColor(), static_cast<std::int32_t>(0x80000011)) << i;
  }
  for (int c = rcA; c <= rcTemp; ++c) {
    const bool shown = c == rcVol || c == rcdPt || c == rcLwa || c == rcNR;
    EXPECT_EQ(w.FGErgebnis.ColWidth(c) > 0, shown) << c;
  }
  // Supply air with a single row: Bm goes grey, Am stays.
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::Click(w.optZu);
  ui::user::ClickTab(w.SSTab2, 2);
  w.chk1reihig.SetValue(ui::vbChecked);
  AdjustText1(w);
  EXPECT_TRUE(w.Text1[1].Enabled());
  EXPECT_FALSE(w.Text1[2].Enabled());
  // Without room dimensions the room totals are emptied and disabled.
  w.Text2[7].SetText("500");
  AdjustText2(w);
  EXPECT_EQ(w.Text2[7].Text(), "");
  EXPECT_FALSE(w.Text2[7].Enabled());
}

TEST_F(ArxCalcTest, ShippedLanguageFileHasEveryTextOfTheCalculation) {
  Start();
  SetLanguage("de", SUITE_DATA_DIR "/ARX_DIM.LNG");
  std::vector<std::string> keys = {"ErrNoY",    "ErrNoAH",    "ErrNoTyp", "ErrNoVar",  "ErrStart",
                                   "ErrEnde",   "ErrArith",   "txt500lines", "txtVorzug", "txtInSize",
                                   "txtForBoxH", "txtAll",    "txtRelPG", "lblSorted", "lblSortAS",
                                   "lblSortDE", "lblInfo",    "fpl_S1",   "fpl_S3",    "fpl_S5",
                                   "fpl_FL",    "fpl_FS"};
  for (int n = 0; n <= 23; ++n) keys.push_back("ErrCalc" + std::to_string(n));
  for (const std::string& k : keys) EXPECT_NE(LngTextOrEmpty(k), "") << k;
  // Eight bands, eight placeholders.
  const std::string bands = LngText("txtRelPG");
  int placeholders = 0;
  for (size_t at = bands.find("%s"); at != std::string::npos; at = bands.find("%s", at + 2)) ++placeholders;
  EXPECT_EQ(placeholders, 8);
}

TEST_F(ArxCalcTest, NeckChoiceByCeilingHeightRejectsWithItsReasons) {
  ARX& w = Open();
  SelectOnly(w.List1, {TypeCode(7)});
  SelectOnly(w.List2, {"K1", "K3"});
  UpdateStutzenCombo(w);
  ASSERT_EQ(w.cmbStutzen.ItemData(2), 3);
  w.cmbStutzen.SetListIndex(2);
  w.txtCeilHeight.SetText("100");  // lower than every box of the type
  ui::TestFrontEnd().ExpectMsgBox("ErrStart\r\nErrCalc17\r\nErrCalc23\r\n\r\nErrEnde");
  ui::user::ClickTab(w.SSTab2, 2);
  for (auto& [i, text] : Typical()) w.Text1[i].SetText(text);
  ui::user::Click(w.cmdCALC);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_EQ(vb::Split(vb::Split(gEingaben, ",")[5], "*")[6], "100");
}

TEST_F(ArxCalcTest, GridSnappingCutsSpacingsToWholeGridFields) {
  ARX& w = Open();
  w.Combo2.SetList(2, "625 mm");
  w.Combo2.SetListIndex(2);
  w.chkraster.SetValue(ui::vbChecked);
  FillSizeList(w);
  auto boxes = Typical();
  boxes.push_back({1, "2"});
  boxes.push_back({2, "2"});
  Request(w, boxes);
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 2);
  for (int r = 2; r < g.Rows(); ++r) {
    EXPECT_EQ(g.TextMatrix(r, rcA), "1,88") << r;  // 1.875 m: three fields of 625 mm
    EXPECT_EQ(g.TextMatrix(r, rcB), "1,88") << r;
  }
  EXPECT_EQ(vb::Split(gEingaben, ",")[2], "-2");
}

TEST_F(ArxCalcTest, SelectingARowFillsTheDetailLabels) {
  ARX& w = Open();
  Request(w, Typical());
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 2);
  EXPECT_EQ(w.Label2[6].Caption(), g.TextMatrix(2, rcVol));
  EXPECT_EQ(w.Label2[1].Caption(), g.TextMatrix(2, rcA));
  EXPECT_EQ(w.Label2[12].Caption(), g.TextMatrix(2, rcNR));
  EXPECT_EQ(SelectedRowKey[0], g.TextMatrix(2, rcBest));
  EXPECT_EQ(w.StatusBar1.Panels(1).Text(), "txtRelPG");  // the fixture has no text for it
  // Emptying the grid shows the captions of the hidden row, and the
  // status line no longer the levels of a row that is gone.
  LeereGrid1(w, g);
  EXPECT_EQ(w.Label2[6].Caption(), g.TextMatrix(1, rcVol));
  EXPECT_EQ(w.StatusBar1.Panels(1).Text(), "");
  // The same when the person switches to extract air, which empties it.
  Request(w, Typical());
  ASSERT_GT(g.Rows(), 2);
  ASSERT_EQ(w.StatusBar1.Panels(1).Text(), "txtRelPG");
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::Click(w.optAb);
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(w.StatusBar1.Panels(1).Text(), "");
}

TEST_F(ArxCalcTest, SetValueSelectsByItemData) {
  ARX& w = Open();
  ui::ComboBox& c = w.cmbStutzen;
  bool found = false;
  c.SetListIndex(1);
  SetValue(-1, c, found);
  EXPECT_TRUE(found);
  EXPECT_EQ(c.ListIndex(), 1);
  SetValue(1, c, found);
  EXPECT_TRUE(found);
  EXPECT_EQ(c.ListIndex(), 0);
  SetValue(99, c, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(c.ListIndex(), 0);
  ui::ImageCombo& ral = w.imgCmbRAL;
  ASSERT_GT(ral.ItemCount(), 2);
  found = false;
  SetImgValue(std::stol(ral.ComboItems(3).Tag()), ral, found);
  EXPECT_TRUE(found);
  EXPECT_EQ(ral.SelectedItem(), &ral.ComboItems(3));
}

}  // namespace

namespace {

// Type 15's first variant has no letters: the variant list names it
// "(ohne)" instead of showing an empty entry, and choosing that entry alone
// calculates that variant alone.
TEST_F(ArxCalcTest, TheVariantWithoutLettersHasAnEntryOfItsOwn) {
  ARX& w = Open();
  ui::user::ClickTab(w.SSTab2, 0);
  for (int i = 0; i < w.List1.ListCount(); ++i) w.List1.SetSelected(i, w.List1.List(i) == TypeCode(15));
  ui::user::Click(w.List1);
  ASSERT_GT(w.List2.ListCount(), 1);
  int none = -1;
  for (int i = 0; i < w.List2.ListCount(); ++i) {
    EXPECT_NE(w.List2.List(i), "") << i;
    if (w.List2.List(i) == "(ohne)") none = i;
  }
  ASSERT_GE(none, 0);
  EXPECT_EQ(w.List2.ItemData(none), 1500);
  for (int i = 0; i < w.List2.ListCount(); ++i) w.List2.SetSelected(i, i == none);
  ui::user::Click(w.List2);
  ASSERT_GT(w.List3.ListCount(), 0);
  ui::user::ClickTab(w.SSTab2, 2);
  for (auto& [i, text] : std::vector<std::pair<int, std::string>>{{3, "1"}, {4, "1"}, {5, "2"}, {6, "300"}})
    testsupport::TypeOver(w.Text1[i], text);
  ui::user::Click(w.cmdCALC);
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 2);
  for (int r = 2; r < g.Rows(); ++r) {
    EXPECT_EQ(g.TextMatrix(r, rcTyp), "15") << r;
    EXPECT_EQ(g.TextMatrix(r, rcVar), "0") << r;
  }
}

}  // namespace
