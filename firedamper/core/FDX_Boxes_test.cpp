#include <gtest/gtest.h>

#include <string>

#include "firedamper/core/fdx_testutil.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/SizeSeries.h"
#include "platform/forms_input.h"
#include "platform/vbconvert.h"

namespace {

class FdxBoxesTest : public FdxTest {};

TEST_F(FdxBoxesTest, KeyScripts) {
  const struct {
    int box;
    const char* before;
    const char* keys;
    const char* after;
    int beeps;
  } cases[] = {
      {6, "", "1200=", "1200=", 0},
      {6, "", "1200-", "1200=", 0},
      {7, "", "1200#", "1200=", 0},
      {6, "", "1200==", "1200=", 0},   // a second mark is dropped
      {6, "", "120=5", "1205=", 0},    // digits go in front of the mark
      {6, "", "12=00", "1200=", 0},    // the mark stays last
      {1, "", ",", "0,", 0},          // the user's decimal comma, as typed
      {1, "", ",5.", "0,5", 0},        // a second mark is refused
      {1, "", ".57", "0,57", 0},
      {0, "", "5,0", "50", 1},         // no decimals in the volume flow
      {0, "", "5=", "5", 0},           // the mark is dropped silently
      {0, "", "5a", "5", 1},
      {11, "", "1,2.3", "1.2.3", 0},
      {11, "", "Ab-=#", "Ab-=#", 0},
      {11, "", "1^N", "1N", 1},         // the stored position splits at "^"
  };
  FDX_DIM& w = Start();
  w.SSTab1.SetTab(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " in box " + std::to_string(c.box));
    ui::TextBox& box = w.Text1[c.box];
    box.SetText(c.before);
    ASSERT_TRUE(box.Enabled());
    ASSERT_TRUE(ui::user::Focus(box));
    const int beeps = ui::TestFrontEnd().Beeps();
    ui::user::Type(box, c.keys);
    EXPECT_EQ(box.Text(), c.after);
    EXPECT_EQ(ui::TestFrontEnd().Beeps() - beeps, c.beeps);
    box.SetText("");
  }
}

TEST_F(FdxBoxesTest, TheRangeInTheStatusLineHasItsLeadingZero) {
  FDX_DIM& w = Start();
  w.SSTab1.SetTab(2);
  // The face velocity runs from 0.1 m/s for every type.
  ASSERT_TRUE(ui::user::Focus(w.Text1[2]));
  const std::string status = w.lblStatus.Caption();
  EXPECT_NE(status.find(" 0"), std::string::npos) << status;
  EXPECT_EQ(status.find(" ."), std::string::npos) << status;
  EXPECT_EQ(status.find(" ,"), std::string::npos) << status;
  EXPECT_EQ(w.LastInputIndex, 2);
  EXPECT_TRUE(w.cmdCALC.Default());

  w.Text1[2].SetText("50");
  ui::TestFrontEnd().ExpectMsgBox(" 0,1 ");
  bool cancel = false;
  w.Text1_Validate(2, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

// Wall type 1 asks 115, 115 and 140 mm for 30, 60 and 90 minutes.
TEST_F(FdxBoxesTest, TheWallThicknessEnablesTheClassesItReachesAndChoosesTheHighest) {
  const struct {
    const char* typed;
    const char* shown;
    bool k30, k60, k90;
    int chosen;  // index of the chosen class, -1: none reached
    bool dimensioning;
  } cases[] = {
      {"120", "120", true, true, false, 1, true},
      {"140", "140", true, true, true, 2, true},
      {"100", "100", false, false, false, -1, false},
      {"120.6", "121", true, true, false, 1, true},
      {"120.5", "120", true, true, false, 1, true},  // halves go to the even number
      {"abc", "abc", false, false, false, -1, false},
  };
  FDX_DIM& w = Start();
  DamperSelection.WandArt = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    w.txtWaDi.SetText("");
    w.txtWaDi.SetText(c.typed);
    EXPECT_EQ(w.txtWaDi.Text(), c.shown);
    EXPECT_EQ(w.optKx0[0].Enabled(), c.k30);
    EXPECT_EQ(w.optKx0[1].Enabled(), c.k60);
    EXPECT_EQ(w.optKx0[2].Enabled(), c.k90);
    if (c.chosen >= 0) {
      EXPECT_TRUE(w.optKx0[c.chosen].Value());
      EXPECT_EQ(DamperSelection.Kx0, (c.chosen + 1) * 30);
    }
    EXPECT_EQ(DamperSelection.WallThickness, static_cast<int>(vb::Val(c.shown)));
    // A page that cannot be chosen is greyed, never hidden.
    EXPECT_EQ(w.SSTab1.TabEnabled(2), c.dimensioning);
    EXPECT_TRUE(w.SSTab1.TabVisible(2));
  }
  w.SSTab1.SetTab(0);
  ui::user::ClickTab(w.SSTab1, 2);
  EXPECT_EQ(w.SSTab1.Tab(), 0);

  // The class sets its own minimum; leaving the box keeps it within the
  // wall type's lowest minimum and 380 mm.
  w.txtWaDi.SetText("140");
  ASSERT_TRUE(w.optKx0[2].Value());
  w.optKx0[0].SetValue(true);
  EXPECT_EQ(w.txtWaDi.Text(), "115");
  for (const auto& [typed, left] : {std::pair{"500", "380"}, {"90", "115"}, {"xyz", "115"}, {"200", "200"}}) {
    w.txtWaDi.SetText(typed);
    w.txtWaDi_LostFocus();
    EXPECT_EQ(w.txtWaDi.Text(), left) << typed;
    EXPECT_EQ(DamperSelection.WallThickness, static_cast<int>(vb::Val(left))) << typed;
  }
}

TEST_F(FdxBoxesTest, EachPageEnablesOnlyItsOwnControlsAndItsDefaultButton) {
  FDX_DIM& w = Start();
  w.SSTab1.SetTab(2);
  w.SSTab1.SetTab(0);
  EXPECT_TRUE(w.cmbTypen.Enabled());
  EXPECT_TRUE(w.cmdRstPg1.Enabled());
  EXPECT_FALSE(w.cmbEBvar.Enabled());
  EXPECT_FALSE(w.Text1[0].Enabled());
  EXPECT_FALSE(w.cmdCALC.Enabled());
  EXPECT_TRUE(w.cmdGoOn1.Default());
  w.SSTab1.SetTab(1);
  EXPECT_FALSE(w.cmbTypen.Enabled());
  EXPECT_TRUE(w.cmdGoOn2.Enabled());
  EXPECT_FALSE(w.Text1[0].Enabled());
  EXPECT_TRUE(w.cmdGoOn2.Default());
  w.SSTab1.SetTab(2);
  EXPECT_FALSE(w.cmbTypen.Enabled());
  EXPECT_FALSE(w.cmdGoOn2.Enabled());
  EXPECT_TRUE(w.Text1[0].Enabled());
  EXPECT_TRUE(w.Text1[11].Enabled());
  EXPECT_TRUE(w.cmdCALC.Enabled());
  EXPECT_TRUE(w.cmdCALC.Default());

  ui::user::ClickTab(w.SSTab2, 1);
  EXPECT_TRUE(w.FGPoslist.Enabled());
  EXPECT_TRUE(w.cmdText.Enabled());
  EXPECT_FALSE(w.FGErgebnis.Enabled());
  EXPECT_FALSE(w.cmdSplit.Enabled());
  EXPECT_TRUE(w.cmdText.Default());
  ui::user::ClickTab(w.SSTab2, 0);
  EXPECT_TRUE(w.FGErgebnis.Enabled());
  EXPECT_FALSE(w.cmdpripos.Enabled());
  EXPECT_TRUE(w.cmdToPos.Default());
}

// Opening the dimensioning page empties and disables the boxes the type
// has no use for.
TEST_F(FdxBoxesTest, TheDimensioningPageEmptiesTheBoxesTheTypeDoesNotUse) {
  const struct {
    int type;
    int box;
    bool used;
  } cases[] = {
      {25, 7, false},  // a round type has no height
      {24, 7, true},
      {24, 9, true},   // the pressure pA of four types only
      {25, 9, false},
  };
  FDX_DIM& w = Start();
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " box " + std::to_string(c.box));
    w.SSTab1.SetTab(0);
    OfferType(w, c.type);
    ASSERT_EQ(DamperTypeData.TypeIndex, c.type);
    w.Text1[c.box].SetText("300");
    w.SSTab1.SetTab(2);
    EXPECT_EQ(w.Text1[c.box].Enabled(), c.used);
    EXPECT_EQ(w.lbText1[c.box].Enabled(), c.used);
    EXPECT_EQ(w.Text1[c.box].Text(), c.used ? "300" : "");
    w.Text1[c.box].SetText("");
  }
}

TEST_F(FdxBoxesTest, LeavingTheTypePageWithAThinWallInSituations3And8IsRefused) {
  FDX_DIM& w = Start();
  for (int situation : {3, 8}) {
    SCOPED_TRACE(situation);
    w.SSTab1.SetTab(0);
    try {
      ChooseSituation(w, situation);
    } catch (const std::runtime_error&) {
      continue;  // not offered by the first group
    }
    DamperSelection.Einbau = situation;
    DamperSelection.WallThickness = 90;
    ui::TestFrontEnd().ExpectMsgBox(LngTextML("infANWD").substr(0, 12));
    w.SSTab1.SetTab(2);
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    EXPECT_TRUE(w.cmbTypen.Enabled());
    EXPECT_FALSE(w.cmdCALC.Enabled());
    EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
  }
  DamperSelection.Einbau = 1;
  DamperSelection.WallThickness = 90;
  w.SSTab1.SetTab(2);  // other situations take thin walls
  EXPECT_EQ(w.SSTab1.Tab(), 2);
}

// An entry beyond the bounds of the type chosen in the list (type 24: 50
// to 50000 m³/h, 0.1 to 20 m/s) is refused with the range and kept
// selected; only the plain damper of type 0, which no list offers any
// more, added a hint to choose a larger type.
TEST_F(FdxBoxesTest, AnOutOfRangeEntryIsRefusedWithTheTypesBoundsAndNoHintForAListedType) {
  const struct {
    int box;
    const char* text;
  } cases[] = {{0, "60000"}, {0, "40"}, {2, "25"}, {2, "0,05"}};
  FDX_DIM& w = Start();
  OfferType(w, 24);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in box " + std::to_string(c.box));
    w.SSTab1.SetTab(2);
    w.Text1[c.box].SetText(c.text);
    ui::TestFrontEnd().ExpectMsgBox("", ui::vbOK);
    bool cancel = false;
    w.Text1_Validate(c.box, cancel);
    const auto& boxes = ui::TestFrontEnd().Shown();
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(cancel);
    EXPECT_EQ(boxes.back().prompt.find(LngTextML("infCHOsz")), std::string::npos) << boxes.back().prompt;
    EXPECT_EQ(w.Text1[c.box].Text(), c.text);
    w.Text1[c.box].SetText("");
  }
  // A refusal shows the page of the box, with the type's largest flow.
  w.SSTab1.SetTab(0);
  w.Text1[0].SetText("60000");
  ui::TestFrontEnd().ExpectMsgBox(" 50000");
  bool cancel = false;
  w.Text1_Validate(0, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(w.SSTab1.Tab(), 2);
  EXPECT_EQ(w.Text1[0].SelLength(), 5);
}

TEST_F(FdxBoxesTest, AClickOnTheHintBoxHidesItAtOnce) {
  FDX_DIM& w = Start();
  w.cmbTypen_GotFocus();
  ASSERT_TRUE(w.txtTLT.Visible());
  ASSERT_GE(w.HintCountdown, 0);
  ui::user::Click(w.txtTLT);
  EXPECT_FALSE(w.txtTLT.Visible());
  EXPECT_EQ(w.HintCountdown, -1);
}

// The type's tip stands below its list: above it, it covered the
// installation situation and the product group a person reads with it.
TEST_F(FdxBoxesTest, TheTypeTipStandsBelowTheTypeListClearOfTheListsAboveIt) {
  FDX_DIM& w = Start();
  w.cmbTypen_GotFocus();
  ASSERT_TRUE(w.txtTLT.Visible());
  const auto formTop = [](const ui::Control& c) {
    double y = c.Top();
    for (const ui::Control* p = c.Container(); p; p = p->Container()) y += p->Top();
    return y;
  };
  EXPECT_GE(w.txtTLT.Top(), formTop(w.cmbTypen) + w.cmbTypen.Height());
  EXPECT_GE(w.txtTLT.Top(), formTop(w.cmbEinbau) + w.cmbEinbau.Height());
}

// Up to eight entries the list keeps the platform's height; more open
// with room for them, at most as many as the caller allows.
TEST_F(FdxBoxesTest, ALongListOpensWithRoomForItsEntriesUpToTheCap) {
  const struct {
    int entries, cap, lines;
  } cases[] = {{5, 9, 8}, {8, 20, 8}, {9, 9, 9}, {12, 9, 9}, {12, 20, 12}};
  FDX_DIM& w = Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.entries) + " entries, at most " + std::to_string(c.cap));
    ui::ComboBox& combo = w.cmbLuRi;
    combo.Clear();
    combo.SetDropDownLines(8);
    for (int i = 0; i < c.entries; ++i) combo.AddItem("entry " + std::to_string(i));
    w.SetDropDownHeight(combo, c.cap);
    EXPECT_EQ(combo.DropDownLines(), c.lines);
  }
}

}  // namespace
