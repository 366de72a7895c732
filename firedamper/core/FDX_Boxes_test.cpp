#include <gtest/gtest.h>

#include <fstream>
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

// The wall type, its thickness and the fire resistance class have no
// control a person can reach: the window hides the wall type list, the
// thickness box and the class frame with every type. They come from a
// stored position, loaded with a double click in the position list. Wall
// type 1 asks 115, 115 and 140 mm for 30, 60 and 90 minutes; type 26 in
// situation 1 takes the thickness as stored.
TEST_F(FdxBoxesTest, AStoredWallThicknessEnablesTheClassesItReachesAndTheStoredClassWritesItsOwnThickness) {
  const struct {
    const char* section;
    const char* thickness;
    int minutes;  // the stored class
    bool k30, k60, k90;
    int chosen;     // index of the chosen class, -1: none reached
    int thickness_after;
    bool dimensioning;
  } cases[] = {
      {"FDXD101", "120", 60, true, true, false, 1, 120, true},
      {"FDXD102", "140", 90, true, true, true, 2, 140, true},
      // 30 minutes ask 115 mm: the class writes its own thickness, which
      // reaches 60 minutes as well, and the highest class reached is chosen.
      {"FDXD103", "140", 30, true, true, false, 1, 115, true},
      {"FDXD104", "100", 90, false, false, false, -1, 100, false},
  };
  // A thickness this program cannot have written (it never holds a
  // fraction or text) refuses the position with the stored text.
  const struct {
    const char* section;
    const char* thickness;
  } refused[] = {{"FDXD105", "120.6"}, {"FDXD106", "abc"}};
  {
    std::ofstream f(project, std::ios::binary | std::ios::app);
    auto put = [&f](const char* section, const char* thickness, int minutes) {
      f << "[" << section << "]\r\nVersion=V1.0\r\nPosition=01.1" << (section + 5) << "^N\r\nAnzahl=1\r\n"
        << "BEST=FDX\r\nSORT=9\r\nEingaben=V1.0:0,1,26,1:0:0:0," << thickness << "," << minutes
        << ":MAN,-1,0,0,0,0,0,1,1,0,*,13,1,0,1,0,0,0,2,50,*2000,,,,,,,,,,*\r\n";
    };
    for (const auto& c : cases) put(c.section, c.thickness, c.minutes);
    for (const auto& c : refused) put(c.section, c.thickness, 60);
  }
  FDX_DIM& w = Start();
  auto load = [&w](const char* section) {
    int r = -1;
    for (int row = w.FGPoslist.FixedRows(); row < w.FGPoslist.Rows(); ++row)
      if (w.FGPoslist.TextMatrix(row, 17) == section) r = row;
    if (r < 0) return false;
    if (w.SSTab2.Tab() != 1) ui::user::ClickTab(w.SSTab2, 1);
    ui::user::DblClickCell(w.FGPoslist, r, 0);
    return true;
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.thickness);
    ui::TestFrontEnd().ExpectMsgBox(std::string("die gespeicherte Wanddicke \"") + c.thickness + "\"");
    ASSERT_TRUE(load(c.section));
    EXPECT_EQ(CurrentSection, "");
    EXPECT_NE(w.txtWaDi.Text(), c.thickness);
    EXPECT_NE(w.SSTab1.Tab(), 2) << "nothing calculated";
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.thickness) + " mm, " + std::to_string(c.minutes) + " minutes");
    ASSERT_TRUE(load(c.section));
    ASSERT_EQ(DamperTypeData.TypeIndex, 26);
    ASSERT_EQ(DamperSelection.WandArt, 1);
    EXPECT_EQ(w.optKx0[0].Enabled(), c.k30);
    EXPECT_EQ(w.optKx0[1].Enabled(), c.k60);
    EXPECT_EQ(w.optKx0[2].Enabled(), c.k90);
    if (c.chosen >= 0) {
      EXPECT_TRUE(w.optKx0[c.chosen].Value());
      EXPECT_EQ(DamperSelection.Kx0, (c.chosen + 1) * 30);
    }
    EXPECT_EQ(DamperSelection.WallThickness, c.thickness_after);
    // A page that cannot be chosen is greyed, never hidden.
    EXPECT_EQ(w.SSTab1.TabEnabled(2), c.dimensioning);
    EXPECT_TRUE(w.SSTab1.TabVisible(2));
    if (!c.dimensioning) {
      // No class is reached: the position is not loaded, nor calculated,
      // and the dimensioning page cannot be chosen.
      const int tab = w.SSTab1.Tab();
      EXPECT_NE(tab, 2);
      ui::user::ClickTab(w.SSTab1, 2);
      EXPECT_EQ(w.SSTab1.Tab(), tab);
      EXPECT_EQ(CurrentSection, "");
    } else {
      EXPECT_EQ(w.SSTab1.Tab(), 2) << "loaded and calculated";
    }
  }
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
  CurrentSection.clear();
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

// Choosing situation 3 or 8 gives a wall of 100 mm (its first wall type);
// a thinner one comes with a stored position. With that wall the person
// cannot leave the type page for the dimensioning page.
TEST_F(FdxBoxesTest, LeavingTheTypePageWithAThinWallInSituations3And8IsRefused) {
  const struct {
    const char* section;
    int situation;
    int wall;
  } cases[] = {{"FDXD103", 3, 0}, {"FDXD108", 8, 22}};
  {
    std::ofstream f(project, std::ios::binary | std::ios::app);
    for (const auto& c : cases)
      f << "[" << c.section << "]\r\nVersion=V1.0\r\nPosition=01.1" << (c.section + 5) << "^N\r\nAnzahl=1\r\n"
        << "BEST=FDX\r\nSORT=9\r\nEingaben=V1.0:0," << c.situation << ",24," << c.wall
        << ":0:0:0,90,90:K01,0,0,0,0,0,0,1,1,0,*,35,1,0,4,-1,0,0,2,50,*2000,,,,,,,,,,*\r\n";
  }
  FDX_DIM& w = Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    int r = -1;
    for (int row = w.FGPoslist.FixedRows(); row < w.FGPoslist.Rows(); ++row)
      if (w.FGPoslist.TextMatrix(row, 17) == c.section) r = row;
    ASSERT_GE(r, 0);
    ui::user::ClickTab(w.SSTab2, 1);
    // The load itself leaves the type page twice on its way (to the
    // installation page, then to the dimensioning page): the hint each time.
    ui::TestFrontEnd().ExpectMsgBox(LngTextML("infANWD").substr(0, 12));
    ui::TestFrontEnd().ExpectMsgBox(LngTextML("infANWD").substr(0, 12));
    ui::user::DblClickCell(w.FGPoslist, r, 0);
    ASSERT_EQ(DamperSelection.Einbau, c.situation);
    ASSERT_EQ(DamperSelection.WallThickness, 90);
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    ui::TestFrontEnd().ExpectMsgBox(LngTextML("infANWD").substr(0, 12));
    ui::user::ClickTab(w.SSTab1, 2);
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    EXPECT_TRUE(w.cmbTypen.Enabled());
    EXPECT_FALSE(w.cmdCALC.Enabled());
    EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
  }
  // Other situations take thin walls: situation 1 with "  <100mm".
  int one = -1;
  for (int i = 0; i < w.cmbEinbau.ListCount(); ++i)
    if (w.State.SituationByList[static_cast<size_t>(i)] == 1) one = i;
  ASSERT_GE(one, 0);
  ui::user::SelectItem(w.cmbEinbau, one);
  ASSERT_TRUE(w.cmbWaDiQA90.Visible());
  ui::user::SelectItem(w.cmbWaDiQA90, 0);
  ASSERT_EQ(DamperSelection.WallThickness, 90);
  ui::user::ClickTab(w.SSTab1, 2);
  EXPECT_EQ(w.SSTab1.Tab(), 2);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
  CurrentSection.clear();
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
