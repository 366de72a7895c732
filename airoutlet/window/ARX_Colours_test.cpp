// Front option, box colour, RAL combos with their keyboard search, and the
// blade colour of the main window.
#include <gtest/gtest.h>

#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/arx_testutil.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modRAL_Farben.h"
#include "platform/forms_input.h"
#include "platform/vbdate.h"

namespace {

class Colours : public ArxTest {
 protected:
  void SetUp() override {
    ArxTest::SetUp();
    w = &Start();
    Clock(0);
  }
  void TearDown() override {
    vb::SetClockForTesting(std::nullopt);
    ArxTest::TearDown();
  }
  // Noon of a fixed day plus the given seconds.
  static void Clock(double seconds) { vb::SetClockForTesting(46000.5 + seconds / 86400); }
  // Types one key into the combo; the number of the selected RAL colour.
  static std::int32_t Key(ui::ImageCombo& c, char key) {
    int k = key;
    c.KeyPress(k);
    return c.SelectedItem() ? RalTable[static_cast<size_t>(c.SelectedItem()->Index() - 1)].Number : -1;
  }
  static int IndexOf(std::int32_t number) {
    for (size_t i = 0; i < RalTable.size(); ++i)
      if (RalTable[i].Number == number) return static_cast<int>(i) + 1;
    return 0;
  }
  ARX* w = nullptr;
};

TEST_F(Colours, FrontOptionShowsTheRalComboAboveKindOne) {
  ui::ComboBox& c = w->cboSoFarb;
  ASSERT_GT(c.ListCount(), 1);
  for (int i = 0; i < c.ListCount(); ++i) {
    ui::user::SelectItem(c, i);
    const std::int32_t kind = c.ItemData(i);
    EXPECT_EQ(OutletOptions.FrontColourKind, kind);
    EXPECT_EQ(w->imgCmbRAL.Visible(), kind > 1);
    EXPECT_EQ(w->imgCmbRAL.Enabled(), kind > 1);
    EXPECT_EQ(w->picRALfarbe.Visible(), kind > 1);
  }
}

// "Sonderfarbe RAL" (kind 6) stays chosen when a shape change refills the
// list; it does not become "Sonderausführung S3" (kind 3).
TEST_F(Colours, TheRalFrontStaysChosenWhenTheShapeChangeRefillsTheList) {
  ui::ComboBox& c = w->cboSoFarb;
  auto indexOf = [&c](std::int32_t kind) {
    for (int i = 0; i < c.ListCount(); ++i)
      if (c.ItemData(i) == kind) return i;
    return -1;
  };
  ui::user::Click(w->optXeTypen[2]);
  ASSERT_GE(indexOf(6), 0);
  ASSERT_GE(indexOf(3), 0);
  ui::user::SelectItem(c, indexOf(6));
  ui::user::SelectItem(w->imgCmbRAL, IndexOf(1000));
  ui::user::Click(w->optXeTypen[1]);
  ASSERT_GE(c.ListIndex(), 0);
  EXPECT_EQ(c.ItemData(c.ListIndex()), 6);
  EXPECT_EQ(c.Text(), FrontOptionText(6));
  EXPECT_EQ(OutletOptions.FrontColourKind, 6);
  EXPECT_EQ(OutletOptions.FrontRal, 1000);
  EXPECT_TRUE(w->imgCmbRAL.Visible());
}

TEST_F(Colours, BoxColourShowsTheRalComboForTheThirdItem) {
  ui::ComboBox& c = w->cboKasFarb;
  ASSERT_EQ(c.ListCount(), 3);
  for (int i : {2, 1, 0, 2}) {
    ui::user::SelectItem(c, i);
    EXPECT_EQ(OutletOptions.BoxColourKind, i);
    EXPECT_EQ(w->imgcmbKastRal.Visible(), i == 2);
    EXPECT_EQ(w->picKastRAL.Enabled(), i == 2);
  }
}

TEST_F(Colours, RalChoiceSetsItsField) {
  ui::user::SelectItem(w->cboSoFarb, 1);
  ui::user::SelectItem(w->cboKasFarb, 2);
  ui::user::SelectItem(w->imgCmbRAL, IndexOf(9010));
  EXPECT_EQ(OutletOptions.FrontRal, 9010);
  ui::user::SelectItem(w->imgcmbKastRal, IndexOf(3000));
  EXPECT_EQ(OutletOptions.BoxRal, 3000);
  EXPECT_EQ(OutletOptions.FrontRal, 9010);
}

TEST_F(Colours, DigitsTypedQuicklySearchTheRalNumber) {
  ui::ImageCombo& c = w->imgCmbRAL;
  c.SetSelectedIndex(1);
  EXPECT_EQ(Key(c, '9'), RalTable[static_cast<size_t>(IndexOf(9001) - 1)].Number);  // first 9...
  Clock(0.5);
  Key(c, '0');
  Clock(1.0);
  Key(c, '1');
  Clock(1.5);
  EXPECT_EQ(Key(c, '0'), 9010);
  // A fifth quick digit starts a new number: "3" finds the first 3...
  Clock(2.0);
  EXPECT_EQ(Key(c, '3') / 1000, 3);
  // After a pause the number restarts: "0" after "3" finds nothing, the
  // selection stays.
  const std::int32_t before = OutletOptions.FrontRal;
  Clock(4.0);
  EXPECT_EQ(Key(c, '0'), before);
}

TEST_F(Colours, LettersStepThroughTheNamesAndWrapAround) {
  ui::ImageCombo& c = w->imgcmbKastRal;
  c.SetSelectedIndex(1);
  // The list positions of the names beginning with the first name's letter.
  const std::string letter = RalTable[0].Name.substr(0, 1);
  std::vector<int> with;
  for (size_t i = 0; i < RalTable.size(); ++i)
    if (RalTable[i].Name.substr(0, 1) == letter) with.push_back(static_cast<int>(i) + 1);
  ASSERT_GT(with.size(), 1u);
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0])));
  for (size_t n = 1; n <= with.size(); ++n) {
    Key(c, lower);
    EXPECT_EQ(c.SelectedItem()->Index(), with[n % with.size()]);
  }
  // A letter that begins no name leaves the selection.
  const int at = c.SelectedItem()->Index();
  char none = 'A';
  for (char x = 'A'; x <= 'Z'; ++x) {
    bool begins = false;
    for (const RalColour& r : RalTable) begins = begins || r.Name.substr(0, 1) == std::string(1, x);
    if (!begins) none = x;
  }
  Key(c, none);
  EXPECT_EQ(c.SelectedItem()->Index(), at);
}

// Each front option the list offers has a tip of its own words, never
// its language key.
TEST_F(Colours, EveryFrontOptionShowsATipInWords) {
  SetLanguage("de", SUITE_DATA_DIR "/ARX_DIM.LNG");  // the shipped texts
  ui::ComboBox& c = w->cboSoFarb;
  ASSERT_GT(c.ListCount(), 1);
  for (int i = 0; i < c.ListCount(); ++i) {
    ui::user::Focus(w->cboKasFarb);
    ui::user::SelectItem(c, i);
    ui::user::Focus(c);
    SCOPED_TRACE(c.List(i));
    EXPECT_TRUE(w->txtTLT.Visible());
    EXPECT_FALSE(w->txtTLT.Text().empty());
    EXPECT_EQ(w->txtTLT.Text().find("TLT_"), std::string::npos) << w->txtTLT.Text();
  }
}

TEST_F(Colours, FrontOptionTipLivesForItsTicks) {
  ui::ComboBox& c = w->cboSoFarb;
  ui::user::Focus(c);
  const std::string tip = FrontOptionTip(OutletOptions.FrontColourKind);
  EXPECT_EQ(w->txtTLT.Visible(), !tip.empty());
  EXPECT_EQ(w->TipTicks, std::max<int>(6, static_cast<int>(tip.size()) / 10));
  // Seven ticks left: the eighth hides the box.
  w->txtTLT.SetVisible(true);
  w->TipTicks = 7;
  for (int i = 0; i < 7; ++i) w->TipTick();
  EXPECT_TRUE(w->txtTLT.Visible());
  w->TipTick();
  EXPECT_FALSE(w->txtTLT.Visible());
  // Leaving the combo hides it at once.
  w->txtTLT.SetVisible(true);
  ui::user::Focus(w->cboKasFarb);
  EXPECT_FALSE(w->txtTLT.Visible());
}

TEST_F(Colours, BladeColour) {
  ui::user::Click(w->optWhite);
  EXPECT_EQ(OutletOptions.WhiteBlades, -1);
  ui::user::Click(w->optBlack);
  EXPECT_EQ(OutletOptions.WhiteBlades, 0);
}

}  // namespace
