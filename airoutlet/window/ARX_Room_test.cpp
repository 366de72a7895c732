// The room page: the coupling of its boxes, their ranges and key filter,
// and the calculation that lays outlets out in the room.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/core/RejectReasons.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/arx_testutil.h"
#include "platform/forms_input.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "testsupport/typing.h"

namespace {

using namespace arxcalc;

class RoomTest : public ArxTest {
 protected:
  void SetUp() override {
    ArxTest::SetUp();
    w = &Start();
    CalcSettings.DA = 1.8;
    ui::user::ClickTab(w->SSTab2, 1);
  }
  // Room dimensions typed by the person, the focus still in the height box.
  void Room(const char* L, const char* W, const char* H) {
    TypeInto(0, L);
    TypeInto(1, W);
    TypeInto(2, H);
  }
  // The dimensions entered by the person: leaving the height box with Tab
  // enables the total flow and the cooling load.
  void EnteredRoom(const char* L, const char* W, const char* H) {
    Room(L, W, H);
    ui::user::PressKey(w->Text2[2], ui::vbKeyTab);
    ui::DoEvents();
  }
  // The person replaces the text of room box i by typing (an empty text:
  // the Delete key on the whole text).
  void TypeInto(int i, const std::string& text) { testsupport::TypeOver(w->Text2[i], text); }
  // Request box i, typed.
  void TypeRequest(int i, const std::string& text) { testsupport::TypeOver(w->Text1[i], text); }
  ARX* w = nullptr;
};

TEST_F(RoomTest, AirChangesFlowAndCoolingLoadFollowEachOther) {
  EnteredRoom("10", "5", "3");  // 150 m³
  TypeInto(8, "2000");
  TypeInto(6, "4");
  EXPECT_EQ(w->Text2[7].Text(), "600");
  EXPECT_EQ(w->Text2[9].Text(), "9,9");  // 3 / 1.007 * 2000 / 600 = 9.93
  EXPECT_EQ(w->Text1[13].Text(), "9,9");
  TypeInto(7, "500");
  EXPECT_EQ(w->Text2[6].Text(), "3,3");
  EXPECT_EQ(w->Text2[9].Text(), "11,9");
  TypeInto(8, "0");
  EXPECT_EQ(w->Text2[9].Text(), "");
  EXPECT_EQ(w->Text1[13].Text(), "");
  TypeInto(7, "0");
  EXPECT_EQ(w->Text2[6].Text(), "");
}

TEST_F(RoomTest, ChangingTheRoomRecomputesTheFlowOrEmptiesIt) {
  Room("10", "5", "3");
  TypeInto(6, "4");
  TypeInto(0, "20");
  EXPECT_EQ(w->Text2[7].Text(), "1200");
  // Without the height there is no volume: the flow is emptied.
  TypeInto(2, "");
  EXPECT_EQ(w->Text2[7].Text(), "");
  TypeInto(6, "5");
  EXPECT_EQ(w->Text2[7].Text(), "");
}

// The difference box is only ever computed and the flow box takes whole
// numbers: a loaded position brings these values.
TEST_F(RoomTest, CoolingLoadWithALoadedFlowThatRoundsToNothingLeavesTheDifferenceEmpty) {
  EnteredRoom("10", "5", "3");
  w->Text2[9].SetText("8");
  w->Text2[7].SetText("0.4");  // rounds to 0
  TypeInto(8, "500");
  EXPECT_EQ(w->Text2[9].Text(), "");
  EXPECT_EQ(w->Text1[13].Text(), "");
}

TEST_F(RoomTest, RangesDependOnTheRoomAndTheSettings) {
  EnteredRoom("10", "5", "3");
  w->Text2[3].SetEnabled(false);
  EXPECT_DOUBLE_EQ(w->RaumEingabeMin(2), 2.4);
  EXPECT_DOUBLE_EQ(w->RaumEingabeMax(2), 3.9);
  w->Text2[3].SetEnabled(true);
  EXPECT_DOUBLE_EQ(w->RaumEingabeMin(2), 2.9);
  EXPECT_DOUBLE_EQ(w->RaumEingabeMax(2), 20);
  EXPECT_DOUBLE_EQ(w->RaumEingabeMin(3), 0.5);           // 3 - 2.1 - 1.8 raised
  EXPECT_NEAR(w->RaumEingabeMax(3), 0.6, 1e-12);         // 3 - 0.6 - 1.8
  EXPECT_DOUBLE_EQ(w->RaumEingabeMin(7), 150);
  EXPECT_DOUBLE_EQ(w->RaumEingabeMax(7), 9000);
  EXPECT_NEAR(w->RaumEingabeMax(8), 12 * 9000 * 1.007 / 3, 1e-6);
  EXPECT_DOUBLE_EQ(w->RaumEingabeMin(6), 0.5);
  TypeInto(8, "6000");  // 6000 W at 12 K: 1489.6 m³/h, / 150 = 9.93
  EXPECT_DOUBLE_EQ(w->RaumEingabeMin(6), 9.9);
  EXPECT_DOUBLE_EQ(w->RaumEingabeMin(0), 2);
  const int page = w->SSTab2.Tab();
  ui::user::ClickTab(w->SSTab2, 0);
  ui::user::Click(w->optXeTypen[3]);  // the fourth shape
  ui::user::ClickTab(w->SSTab2, page);
  EXPECT_DOUBLE_EQ(w->RaumEingabeMin(0), 3);
  EXPECT_DOUBLE_EQ(w->RaumEingabeMin(1), 3);
  // Without a room the air changes start at 0.5.
  Room("", "", "");
  EXPECT_DOUBLE_EQ(w->RaumEingabeMin(6), 0.5);
}

TEST_F(RoomTest, OutOfRangeIsRefusedEveryTime) {
  w->Text2[3].SetEnabled(false);
  struct Case {
    const char* text;
    bool refused;
  } cases[] = {{"3.90", false}, {"3.9009", false}, {"3.91", true}, {"2.39", true}, {"2.4", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (int attempt = 0; attempt < 2; ++attempt) {
      TypeInto(2, c.text);  // two decimals: "3.9009" is typed as "3.90"
      if (c.refused) ui::TestFrontEnd().ExpectMsgBox("Zulässig sind 2,4 bis 3,9.");
      bool cancel = false;
      w->Text2_Validate(2, cancel);
      EXPECT_EQ(cancel, c.refused);
    }
  }
  EXPECT_EQ(w->SSTab2.Tab(), 1);
  // An empty box is not checked.
  TypeInto(2, "");
  bool cancel = false;
  w->Text2_Validate(2, cancel);
  EXPECT_FALSE(cancel);
}

TEST_F(RoomTest, SuspensionHeightWithoutRoomHeightFillsTheHeight) {
  w->Text2[3].SetEnabled(true);
  TypeInto(3, "0.5");
  bool cancel = false;
  w->Text2_Validate(3, cancel);
  EXPECT_EQ(w->Text2[2].Text(), "3,30");
  EXPECT_FALSE(cancel);
}

TEST_F(RoomTest, LeavingTheHeightSetsTheDistanceToTheOccupiedZone) {
  struct Case {
    int installation;
    const char* H;
    const char* suspension;
    const char* Ym;
  } cases[] = {{0, "3,0", "", "1,2"}, {1, "3.0", "0,5", "0,7"}, {0, "1,5", "", "keep"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.H);
    w->Combo1.SetListIndex(c.installation);
    if (w->Text2[3].Enabled()) TypeInto(3, c.suspension);
    ASSERT_TRUE(ui::user::Focus(w->Text2[2]));
    w->Text1[5].SetText("keep");  // a mark no key could type: the box is left alone
    TypeInto(2, c.H);
    // Too low a room is refused when the height box is left.
    if (std::string(c.Ym) == "keep") ui::TestFrontEnd().ExpectMsgBox("Zulässig sind 2,4 bis 3,9.");
    ui::user::PressKey(w->Text2[2], ui::vbKeyTab);
    ui::DoEvents();
    EXPECT_EQ(w->Text1[5].Text(), c.Ym);
  }
}

TEST_F(RoomTest, KeyFilterByFieldDecimals) {
  struct Case {
    int field;
    const char* text;
    int selStart, selLength;
    char key;
    const char* result;
    int beeps;
  } cases[] = {
      {0, "12", 2, 0, '.', "12,", 0},     // the point becomes the user's decimal comma
      {0, "12", 2, 0, ',', "12,", 0},
      {0, "1.5", 3, 0, '.', "1.5", 1},    // a second point is refused
      {0, "12", 0, 2, '.', "0,", 0},      // all selected: "0,"
      {0, "1,25", 4, 0, '7', "1,25", 1},  // two decimals already: refused
      {0, "1,5", 3, 0, '.', "1,5", 1},    // a second mark is refused
      {0, "1.25", 4, 0, '7', "1.25", 1},  // two decimals already
      {0, "1.25", 0, 0, '7', "71.25", 0}, // in front of the point
      {4, "12", 2, 0, '.', "12", 1},      // no decimals in field 4
      {6, "2.5", 3, 0, '1', "2.5", 1},    // one decimal in field 6
      {0, "12", 2, 0, 'x', "12", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + c.key + " in " + std::to_string(c.field));
    ui::TextBox& b = w->Text2[c.field];
    b.SetText(c.text);
    ui::user::Focus(b);
    b.SetSelStart(c.selStart);
    b.SetSelLength(c.selLength);
    const int before = ui::TestFrontEnd().Beeps();
    ui::user::Type(b, std::string(1, c.key));
    EXPECT_EQ(b.Text(), c.result);
    EXPECT_EQ(ui::TestFrontEnd().Beeps() - before, c.beeps);
  }
}

TEST_F(RoomTest, FocusShowsTheRangeInTheStatusBar) {
  EnteredRoom("10", "5", "3");
  ui::user::Focus(w->Text2[7]);
  EXPECT_NE(w->StatusBar1.Panels(1).Text().find("[150 bis 9000]"), std::string::npos);
  ui::user::ClickTab(w->SSTab2, 0);
  // The ceiling height box is there only for the necks chosen by box height.
  ASSERT_GT(w->cmbStutzen.ListCount(), 2);
  w->cmbStutzen.SetListIndex(2);
  ASSERT_TRUE(ui::user::Focus(w->txtCeilHeight));
  EXPECT_NE(w->StatusBar1.Panels(1).Text().find("[71 bis 500]"), std::string::npos);
  ui::user::ClickTab(w->SSTab2, 1);
  ui::user::Focus(w->Text2[0]);
  EXPECT_EQ(w->StatusBar1.Panels(1).Text().find("[71"), std::string::npos);
}

TEST_F(RoomTest, ArrowKeysMoveInTabOrderUnlessTheValueIsRefused) {
  Room("10", "5", "3");
  ASSERT_TRUE(ui::user::Focus(w->Text2[0]));
  ui::user::PressKey(w->Text2[0], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(w->ActiveControl(), &w->Text2[1]);
  ui::user::PressKey(w->Text2[1], ui::vbKeyUp);
  ui::DoEvents();
  EXPECT_EQ(w->ActiveControl(), &w->Text2[0]);
  // Cooling load comes before air changes in the tab order.
  TypeInto(8, "");
  ASSERT_TRUE(ui::user::Focus(w->Text2[8]));
  ui::user::PressKey(w->Text2[8], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(w->ActiveControl(), &w->Text2[6]);
  // A refused value keeps the focus.
  TypeInto(0, "90");
  ui::TestFrontEnd().ExpectMsgBox("Zulässig sind 2 bis 80.");
  ui::user::PressKey(w->Text2[0], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(w->ActiveControl(), &w->Text2[0]);
  // Enter is swallowed.
  int key = ui::vbKeyReturn;
  w->Text2_KeyDown(0, key, 0);
  EXPECT_EQ(key, 0);
}

// The input page a control lies on (through its frames), -1 off the
// input tabs.
int InputPage(const ARX& w, const ui::Control* c) {
  for (; c && c->Container(); c = c->Container())
    if (c->Container() == &w.SSTab2) return c->ContainerPage();
  return -1;
}

std::string Named(const ui::Control* c) {
  if (!c) return "(none)";
  return c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "");
}

TEST_F(RoomTest, TabFromTheTotalFlowGoesOnToTheRoomNameAndTakesTheNextDigit) {
  EnteredRoom("6", "5", "3");
  TypeInto(7, "300");
  ASSERT_FALSE(w->Text2[9].Enabled());  // only ever computed
  ui::user::PressKey(w->Text2[7], ui::vbKeyTab);
  ui::DoEvents();
  ASSERT_EQ(w->ActiveControl(), &w->txtRaumName) << Named(w->ActiveControl());
  ui::user::Type(w->txtRaumName, "7");
  EXPECT_EQ(w->txtRaumName.Text(), "7");
  EXPECT_EQ(w->Text2[7].Text(), "300");
}

// On every input page Tab goes through the page's own controls, top to
// bottom, before it leaves for the output tabs.
TEST_F(RoomTest, TabWalksEachInputPageBeforeLeavingIt) {
  EnteredRoom("6", "5", "3");
  for (int page = 0; page <= 2; ++page) {
    ui::user::ClickTab(w->SSTab2, page);
    ASSERT_TRUE(ui::user::Focus(w->SSTab2));
    std::vector<std::string> walked;
    for (int step = 0; step < 80; ++step) {
      ui::Control* from = w->ActiveControl();
      ASSERT_NE(from, nullptr);
      ui::user::PressKey(*from, ui::vbKeyTab);
      ui::DoEvents();
      ui::Control* at = w->ActiveControl();
      if (at == &w->SSTab1) break;
      walked.push_back(Named(at));
      ASSERT_EQ(InputPage(*w, at), page) << "page " << page << " after " << Named(from) << ": " << Named(at);
      ASSERT_TRUE(at->IsShown() && at->IsEnabledInContext()) << Named(at);
    }
    ASSERT_FALSE(walked.empty()) << page;
    if (page == 1) {
      const std::vector<std::string> room{"Text2(0)", "Text2(1)",    "Text2(2)", "Text2(4)",    "Text2(5)",
                                          "Text2(8)", "Text2(6)",    "Text2(7)", "txtRaumName", "Combo3",
                                          "chkSymm",  "chkActivateFilter", "cmdRstPg2"};
      EXPECT_EQ(walked, room);
    }
    if (page == 2) {
      // The request boxes the room leaves enabled, then the buttons.
      EXPECT_EQ(walked.front().rfind("Text1(", 0), 0u) << walked.front();
      EXPECT_EQ(walked.back(), "Command1");
    }
  }
}

TEST_F(RoomTest, ShippedLanguageFileHasTheTextsOfTheRoomAndColours) {
  SetLanguage("de", SUITE_DATA_DIR "/ARX_DIM.LNG");
  for (const char* k : {"ErrNoGVS", "infRALcol", "txtKastStd", "txtKastSch", "txtKastRAL", "lblRANGE", "txtRANGE",
                        "lblNumL", "lblNumW", "tltCeilHeight"})
    EXPECT_NE(LngTextOrEmpty(k), "") << k;
  for (int i = 0; i <= 9; ++i) EXPECT_NE(LngTextOrEmpty("tltRaum" + std::to_string(i)), "") << i;
}

// ---- The calculation with a room ------------------------------------------------

class RoomCalcTest : public RoomTest {
 protected:
  static void SelectOnly(ui::ListBox& l, const std::vector<std::string>& texts) {
    for (int i = 0; i < l.ListCount(); ++i) {
      bool want = false;
      for (const std::string& t : texts) want = want || l.List(i) == t;
      l.SetSelected(i, want);
    }
  }
  // XBQ0 (id 7) K1 400 in a room 10 m x 5 m x 3 m with the given flow,
  // typed (the distance to the occupied zone, 1.2 m, follows from the
  // height), or as a loaded position brings a flow no key could enter.
  void Request(const char* flow, std::vector<std::pair<int, std::string>> boxes = {}, bool loadedFlow = false) {
    FillTypeList(*w);
    SelectOnly(w->List1, {TypeCode(7)});
    SelectOnly(w->List2, {"K1"});
    SelectOnly(w->List3, {"400"});
    ui::user::ClickTab(w->SSTab2, 1);
    EnteredRoom("10", "5", "3");
    if (loadedFlow)
      w->Text2[7].SetText(flow);
    else
      TypeInto(7, flow);
    ui::user::ClickTab(w->SSTab2, 2);
    for (auto& [i, text] : boxes) TypeRequest(i, text);
    ui::user::Click(w->cmdCALC);
  }
  // The grid shows the user's decimal comma.
  static double Cell(ui::FlexGrid& g, int r, int c) { return vb::Val(vb::Replace(g.TextMatrix(r, c), ",", ".")); }
};

TEST_F(RoomCalcTest, ResultRowsCarryTheirLayouts) {
  Request("600");
  ui::FlexGrid& g = w->FGErgebnis;
  ASSERT_GT(g.Rows(), 2);
  std::set<std::pair<int, int>> counts;
  for (int r = 2; r < g.Rows(); ++r) {
    SCOPED_TRACE(r);
    const int NA = static_cast<int>(Cell(g, r, rcNA)), NB = static_cast<int>(Cell(g, r, rcNB));
    counts.insert({NA, NB});
    EXPECT_EQ(g.TextMatrix(r, rcTyp), "7");
    EXPECT_NEAR(Cell(g, r, rcVol), 600.0 / (NA * NB), 0.51);
    // Free wall distances centre the outlets, at least 1 m from the wall.
    if (NA > 1) {
      EXPECT_NEAR((NA - 1) * Cell(g, r, rcA) + 2 * Cell(g, r, rcWB), 10, 0.02 * NA);
    }
    if (NB > 1) {
      EXPECT_NEAR((NB - 1) * Cell(g, r, rcB) + 2 * Cell(g, r, rcWA), 5, 0.02 * NB);
    }
    EXPECT_GE(Cell(g, r, rcWA), 1.0 - 0.005);
    EXPECT_GE(Cell(g, r, rcWB), 1.0 - 0.005);
  }
  EXPECT_GT(counts.size(), 1u);  // more than one layout passes
}

TEST_F(RoomCalcTest, GivenCountsAreTheOnlyLayout) {
  TypeInto(4, "3");
  TypeInto(5, "1");
  Request("600");
  ui::FlexGrid& g = w->FGErgebnis;
  ASSERT_GT(g.Rows(), 2);
  for (int r = 2; r < g.Rows(); ++r) {
    EXPECT_EQ(g.TextMatrix(r, rcNA), "3");
    EXPECT_EQ(g.TextMatrix(r, rcNB), "1");
    EXPECT_NEAR(Cell(g, r, rcA), 10.0 / 3, 0.01);
    EXPECT_NEAR(Cell(g, r, rcWA), 2.5, 0.01);
    EXPECT_NEAR(Cell(g, r, rcVol), 200, 0.5);
  }
}

TEST_F(RoomCalcTest, TooFewGivenOutletsTellTheReason) {
  TypeInto(4, "1");
  TypeInto(5, "1");
  // 3000 m³/h cannot pass one outlet of this size.
  ui::TestFrontEnd().ExpectMsgBox("ErrStart\r\nErrCalc3\r\n\r\nErrEnde");
  Request("3000");
  EXPECT_EQ(w->FGErgebnis.Rows(), 2);
}

TEST_F(RoomCalcTest, TooLittleLoadedFlowStopsBeforeAnyCandidate) {
  ui::TestFrontEnd().ExpectMsgBox("ErrNoGVS");
  Request("9.9", {}, true);
  EXPECT_EQ(w->SSTab2.Tab(), 1);
  ui::DoEvents();
  EXPECT_EQ(w->ActiveControl(), &w->Text2[6]);
  EXPECT_EQ(w->FGErgebnis.Rows(), 2);
}

TEST_F(RoomCalcTest, WallDistanceLargerThanHalfTheRoomIsCut) {
  // The boxes refuse such values; a loaded position can still bring them.
  RoomData = {6, 5, 3, 0, 0, 0, 0, 5, 0, 0};
  OutletInputs[4] = 3.5;
  OutletInputs[3] = 2.5;
  ui::TestFrontEnd().ExpectMsgBox("ErrNoGVS");  // the flow of 5 m³/h stops the run after the cut
  StartCalcWithRoom(*w);
  EXPECT_EQ(OutletInputs[4], 3);
  EXPECT_EQ(w->Text1[4].Text(), "3");  // in the user's number format, no sign place
  EXPECT_EQ(OutletInputs[3], 2.5);
  EXPECT_EQ(w->Text1[3].Text(), "");
}

TEST_F(RoomCalcTest, TenCubicMetresPerHourAreEnough) {
  Room("10", "5", "3");
  RoomData = {10, 5, 3, 0, 0, 0, 0, 10, 0, 0};
  OutletInputs = {};
  OutletInputs[5] = 1.2;
  FillTypeList(*w);
  SelectOnly(w->List1, {});
  ui::TestFrontEnd().ExpectMsgBox("ErrNoTyp");  // it gets as far as the type list
  StartCalcWithRoom(*w);
}

TEST_F(RoomCalcTest, GridSnappingPutsSpacingsOnWholeGridFields) {
  w->Combo2.SetList(1, "600 mm");
  w->Combo2.SetListIndex(1);
  w->chkraster.SetValue(ui::vbChecked);
  Request("600");
  ui::FlexGrid& g = w->FGErgebnis;
  ASSERT_GT(g.Rows(), 2);
  for (int r = 2; r < g.Rows(); ++r) {
    SCOPED_TRACE(r);
    if (Cell(g, r, rcNA) > 1) {
      const double fields = Cell(g, r, rcA) / 0.6;
      EXPECT_NEAR(fields, std::round(fields), 1e-6);
    }
    if (Cell(g, r, rcNB) > 1) {
      const double fields = Cell(g, r, rcB) / 0.6;
      EXPECT_NEAR(fields, std::round(fields), 1e-6);
    }
    EXPECT_GT(Cell(g, r, rcWA), 0.3);  // half a grid field at least
    EXPECT_GT(Cell(g, r, rcWB), 0.3);
  }
}

TEST_F(RoomCalcTest, NoNeckUnderTheCeilingHeightIsAReason) {
  FillTypeList(*w);
  SelectOnly(w->List1, {TypeCode(7)});
  SelectOnly(w->List2, {"K1"});
  UpdateStutzenCombo(*w);
  ASSERT_EQ(w->cmbStutzen.ItemData(2), 3);
  w->cmbStutzen.SetListIndex(2);
  ui::user::ClickTab(w->SSTab2, 0);
  testsupport::TypeOver(w->txtCeilHeight, "100");  // lower than every box of the type
  ui::TestFrontEnd().ExpectMsgBox("ErrStart\r\nErrCalc17\r\n\r\nErrEnde");
  Request("600");
  EXPECT_EQ(w->FGErgebnis.Rows(), 2);
}

TEST_F(RoomCalcTest, SmallFloorWithALoadedFlowLeavesNoCountBetweenTheLimits) {
  // 4 m² allow one outlet (0.8 rounds to 1); 3000 m³/h need more.
  FillTypeList(*w);
  SelectOnly(w->List1, {TypeCode(7)});
  SelectOnly(w->List2, {"K1"});
  SelectOnly(w->List3, {"400"});
  EnteredRoom("2", "2", "3");
  w->Text2[7].SetText("3000");  // the room's boxes take 12 to 720 m³/h
  ui::user::ClickTab(w->SSTab2, 2);
  ui::TestFrontEnd().ExpectMsgBox("ErrStart\r\nErrCalc12\r\n\r\nErrEnde");
  ui::user::Click(w->cmdCALC);
  EXPECT_EQ(w->FGErgebnis.Rows(), 2);
}

TEST_F(RoomCalcTest, ExtractAirLaysOutOneRow) {
  w->optAb.SetValue(true);
  Request("600");
  ui::FlexGrid& g = w->FGErgebnis;
  for (int r = 2; r < g.Rows(); ++r) EXPECT_EQ(g.TextMatrix(r, rcNA), "1");
  for (int flag : {0, 1, 4, 5, 7, 8, 13}) EXPECT_EQ(RejectReasons[static_cast<size_t>(flag)], 0) << flag;
}

TEST_F(RoomCalcTest, NoTypeSelectedIsReported) {
  FillTypeList(*w);
  SelectOnly(w->List1, {});
  EnteredRoom("10", "5", "3");
  TypeInto(7, "600");
  ui::user::ClickTab(w->SSTab2, 2);
  ui::TestFrontEnd().ExpectMsgBox("ErrNoTyp");
  ui::user::Click(w->cmdCALC);
  EXPECT_EQ(w->SSTab2.Tab(), 0);
}

}  // namespace
