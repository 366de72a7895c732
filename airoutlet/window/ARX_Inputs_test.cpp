// The outlet input boxes: key filter, range check, status bar, arrow keys,
// and the input states and room data functions behind them.
#include <gtest/gtest.h>

#include "airoutlet/window/ListFunctions.h"
#include "airoutlet/window/arx_testutil.h"
#include "platform/forms_input.h"

namespace {

class Inputs : public ArxTest {
 protected:
  void SetUp() override {
    ArxTest::SetUp();
    w = &Start();
    // The ranges of XBQ0 (id 7) alone, chosen in the type list as a person
    // chooses it: spacings 0,5 to 5 m, wall distances 0,5 to 4 m, Ym 0,6 to
    // 2,1 m, VS 25 to 2500 m³/h, V1 to V3 0,05 to 0,6 m/s, dP 5 to 150 Pa,
    // LW 20 to 60 dB(A), NR 20 to 55, dT 0 to 12 K, An 0 to 999.
    ui::user::ClickTab(w->SSTab2, 0);
    ChooseOnlyType(7);
    ui::user::ClickTab(w->SSTab2, 2);
  }
  // Clicks the entries of the type list so that only the type `id` is
  // chosen.
  void ChooseOnlyType(int id) {
    ui::ListBox& l = w->List1;
    bool offered = false;
    for (int i = 0; i < l.ListCount(); ++i) {
      const bool want = l.List(i) == TypeCode(static_cast<std::int16_t>(id));
      offered = offered || want;
      if (l.Selected(i) != want) ui::user::SelectItem(l, i);
    }
    ASSERT_TRUE(offered) << "the type list offers no " << TypeCode(static_cast<std::int16_t>(id));
  }
  // Puts text and selection into box i, then presses one key.
  std::string Press(int i, const std::string& text, int selStart, int selLength, char key) {
    ui::TextBox& b = w->Text1[i];
    b.SetText(text);
    ui::user::Focus(b);
    b.SetSelStart(selStart);
    b.SetSelLength(selLength);
    ui::user::Type(b, std::string(1, key));
    return b.Text();
  }
  ARX* w = nullptr;
};

TEST_F(Inputs, KeyFilterByFieldDecimals) {
  struct Case {
    int field;
    const char* text;
    int selStart, selLength;
    char key;
    const char* result;
    bool beep;
  } cases[] = {
      {1, "1", 1, 0, ',', "1,", false},       // the user's decimal comma stays
      {6, "25", 2, 0, ',', "25", true},        // no decimals: refused
      {15, "01", 2, 0, ',', "01.", false},     // position number takes a point
      {1, "1.25", 4, 0, '3', "1.25", true},    // two decimals are full
      {1, "1.25", 2, 2, '3', "1.3", false},    // the decimals selected: accepted
      {1, "1.2", 3, 0, '.', "1.2", true},      // a second point is refused audibly
      {13, "12", 0, 0, '.', "12", true},       // two characters would follow the point
      {13, "12", 1, 0, '.', "1,2", false},     // a point goes in as the comma
      {1, "25", 0, 2, '.', "0,", false},       // whole text selected
      {1, "2.5", 0, 3, '.', "2.5", false},     // a point already there wins
      {1, ".", 1, 0, '5', "0.5", false},       // a leading point gets a zero
      {6, "30", 2, 0, 'a', "30", true},       // no letters in a number
      {15, "01", 2, 0, 'a', "01a", false},
  };
  for (const Case& c : cases) {
    const int beeps = ui::TestFrontEnd().Beeps();
    EXPECT_EQ(Press(c.field, c.text, c.selStart, c.selLength, c.key), c.result)
        << c.field << " '" << c.text << "' + " << c.key;
    EXPECT_EQ(ui::TestFrontEnd().Beeps() - beeps, c.beep ? 1 : 0) << c.field << " '" << c.text << "'";
  }
}

TEST_F(Inputs, UpperLimitWarnsOnceLowerLimitAlways) {
  w->Text1[1].SetText("6");
  ui::TestFrontEnd().ExpectMsgBox("Zulässig sind 0,5 bis 5.");
  bool cancel = false;
  w->Text1_Validate(1, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(InputState[1], kOutOfRange);
  cancel = false;
  w->Text1_Validate(1, cancel);  // the same value again: accepted
  EXPECT_FALSE(cancel);
  EXPECT_EQ(InputState[1], kEntered);

  w->Text1[1].SetText(".4");
  for (int i = 0; i < 2; ++i) {
    ui::TestFrontEnd().ExpectMsgBox("Zulässig sind");
    cancel = false;
    w->Text1_Validate(1, cancel);
    EXPECT_TRUE(cancel);
  }
  w->Text1[1].SetText("");
  cancel = false;
  w->Text1_Validate(1, cancel);  // an empty box is not checked
  EXPECT_FALSE(cancel);
}

TEST_F(Inputs, LeavingARefusedBoxKeepsTheFocusThere) {
  ui::user::Focus(w->Text1[1]);
  ui::user::Type(w->Text1[1], "9");
  ui::TestFrontEnd().ExpectMsgBox("Zulässig");
  EXPECT_FALSE(ui::user::Focus(w->Text1[2]));
  EXPECT_EQ(w->ActiveControl(), &w->Text1[1]);
  EXPECT_EQ(w->SSTab2.Tab(), 2);
}

TEST_F(Inputs, RoomLimitsTheWallDistances) {
  w->Text2[0].SetText("10");
  w->Text2[1].SetText("6");
  w->Text2[2].SetText("3");
  ui::user::Focus(w->Text1[3]);
  EXPECT_EQ(w->StatusBar1.Panels(1).Text(), "tltWA [0,5 bis 3]");
  w->Text1[3].SetText("3");
  bool cancel = false;
  w->Text1_Validate(3, cancel);
  EXPECT_FALSE(cancel);
  w->Text1[3].SetText("3.5");
  ui::TestFrontEnd().ExpectMsgBox("bis 3.");
  w->Text1_Validate(3, cancel);
  EXPECT_TRUE(cancel);
}

TEST_F(Inputs, FocusShowsTipAndRangeAndSelectsTheText) {
  w->Text1[6].SetText("250");
  ui::user::Focus(w->Text1[6]);
  EXPECT_EQ(w->StatusBar1.Panels(1).Text(), "Volumenstrom in m³/h [25 bis 2500]");
  EXPECT_EQ(w->Text1[6].SelLength(), 3);
  EXPECT_EQ(w->LetztesEingabeFeld, 6);
  // A range with decimals in the user's number format.
  ui::user::Focus(w->Text1[5]);
  EXPECT_EQ(w->StatusBar1.Panels(1).Text(), w->Text1[5].ToolTipText() + " [0,6 bis 2,1]");
  ui::user::Focus(w->Text1[15]);
  EXPECT_EQ(w->StatusBar1.Panels(1).Text(), "Positionsnummer");
  ui::user::Focus(w->Text1[1]);
  ui::user::Focus(w->cmdCALC);
  EXPECT_EQ(w->StatusBar1.Panels(1).Text(), "");
}

TEST_F(Inputs, ArrowKeysMoveBetweenEnabledBoxesAndWrapAround) {
  struct Case {
    int from;
    int key;
    int to;
  } cases[] = {{1, ui::vbKeyUp, 15}, {15, ui::vbKeyDown, 1}, {13, ui::vbKeyDown, 15},
               {5, ui::vbKeyDown, 6}, {15, ui::vbKeyUp, 13}};
  w->Text1[14].SetEnabled(false);
  for (const Case& c : cases) {
    ui::user::Focus(w->Text1[c.from]);
    ui::user::PressKey(w->Text1[c.from], c.key);
    ui::DoEvents();
    EXPECT_EQ(w->ActiveControl(), &w->Text1[c.to]) << c.from << " " << c.key;
  }
}

TEST_F(Inputs, KeypadPlusJumpsToTheGridOfTheVisibleOutputPage) {
  ui::user::Focus(w->Text1[6]);
  ui::user::PressKey(w->Text1[6], ui::vbKeyAdd);
  ui::DoEvents();
  EXPECT_EQ(w->ActiveControl(), &w->FGErgebnis);
  EXPECT_EQ(w->Text1[6].Text(), "");
}

TEST_F(Inputs, AnyChangeGreysTheResultsAndTheSingleRowOptionFillsThePartner) {
  w->FGErgebnis.SetForeColor(0);
  w->Text1[10].SetText("20");
  EXPECT_EQ(w->FGErgebnis.ForeColor(), 0xAAAAAA);
  w->chk1reihig.SetValue(ui::vbChecked);
  w->Text1[2].SetEnabled(false);
  w->Text1[1].SetText("2");
  EXPECT_EQ(w->Text1[2].Text(), "5") << "the partner takes the type's largest spacing";
}

TEST_F(Inputs, DerivedAndOutOfRangeStatesColourTheBoxes) {
  const std::int32_t grey = 170 + 256 * 170 + 65536 * 170, white = 0xFFFFFF, red = 255;
  // Volume flow entered: pressure drop, sound power and NR follow from it.
  w->Text1[6].SetText("250");
  InputState[6] = kEntered;
  w->CheckColourInputs();
  for (int i : {10, 11, 12}) EXPECT_EQ(InputState[i] & kDerived, kDerived) << i;
  EXPECT_EQ(w->Text1[10].BackColor(), grey);
  EXPECT_EQ(w->Text1[6].BackColor(), white);

  // Ym and VS entered and V1 counted as entered: both spacings follow.
  w->Text1[5].SetText("1.2");
  InputState[5] = kEntered;
  InputState[7] = InputState[8] = InputState[9] = kEntered;
  w->CheckColourInputs();
  EXPECT_EQ(InputState[1] & kDerived, kDerived);
  EXPECT_EQ(InputState[2] & kDerived, kDerived);

  // With room data, a wall distance above half the room width is red.
  w->Text2[0].SetText("10");
  w->Text2[1].SetText("6");
  w->Text2[2].SetText("3");
  w->Text1[3].SetText("3.5");
  InputState[3] = kEntered;
  w->CheckColourInputs();
  EXPECT_EQ(w->Text1[3].BackColor(), red);

  w->Text1[4].SetEnabled(false);
  w->CheckColourInputs();
  EXPECT_EQ(w->Text1[4].BackColor(), 128 + 256 * 128 + 65536 * 128);
}

TEST_F(Inputs, PressureDropEnteredDerivesTheVolumeFlowAndThenTheOthers) {
  w->Text1[10].SetText("20");
  InputState[10] = kEntered;
  w->CheckColourInputs();
  for (int i : {6, 11, 12}) EXPECT_EQ(InputState[i] & kDerived, kDerived) << i;
}

TEST_F(Inputs, ExtractAirHasNoSpacingGroups) {
  ui::user::ClickTab(w->SSTab2, 0);
  InputState[1] = InputState[5] = InputState[6] = InputState[8] = kEntered;
  w->CheckColourInputs();
  EXPECT_EQ(InputState[3] & kDerived, kDerived);  // WA follows for supply air
  w->optAb.SetValue(true);
  w->CheckColourInputs();
  EXPECT_EQ(InputState[3] & kDerived, 0);
  EXPECT_EQ(InputState[10] & kDerived, kDerived);  // dP follows from VS in both directions
}

TEST_F(Inputs, RangesCoverEverySelectedType) {
  ui::user::ClickTab(w->SSTab2, 0);
  ASSERT_GT(w->List1.ListCount(), 1);
  const int first = w->List1.Items()[0] == "XGQ" ? 1 : 0;
  (void)first;
  // Select the type list's entry of type 14 (wider spacing range) and of 15.
  w->optXeTypen[3].SetValue(true);  // the diffuser filter offers type 14
  ASSERT_TRUE(IsListItemSelected("", w->List1) == false);
  int index14 = -1;
  for (int i = 0; i < w->List1.ListCount(); ++i)
    if (w->List1.List(i) == TypeCode(14)) index14 = i;
  ASSERT_GE(index14, 0);
  w->Text1[1].SetText("8");
  w->List1.SetSelected(index14, true);
  w->UpdateInputRanges();
  EXPECT_DOUBLE_EQ(InputMin[1], 1.5);
  EXPECT_DOUBLE_EQ(InputMax[1], 10);
  EXPECT_DOUBLE_EQ(InputMin[5], 0.6);
  EXPECT_DOUBLE_EQ(InputMax[5], 2.1);
  EXPECT_EQ(InputState[1] & kOutOfRange, 0);
  w->Text1[1].SetText("12");
  w->UpdateInputRanges();
  EXPECT_EQ(InputState[1] & kOutOfRange, kOutOfRange);
}

TEST_F(Inputs, RoomDataPresenceAndVolume) {
  EXPECT_FALSE(w->RaumDatenVorhanden());
  EXPECT_DOUBLE_EQ(w->Raumvolumen(), 0);
  w->Text2[0].SetText("10");
  w->Text2[1].SetText("6");
  w->Text2[2].SetText("3");
  EXPECT_TRUE(w->RaumDatenVorhanden());
  EXPECT_DOUBLE_EQ(w->Raumvolumen(), 180);
  w->Combo1.SetListIndex(1);  // free-hanging: the suspension height is needed too
  EXPECT_FALSE(w->RaumDatenVorhanden());
  w->Text2[3].SetText("0.5");
  EXPECT_TRUE(w->RaumDatenVorhanden());
  w->Text2[2].SetText("abc");
  EXPECT_DOUBLE_EQ(w->Raumvolumen(), 0);
  w->Text2[2].SetText("0");
  EXPECT_FALSE(w->RaumMasseVorhanden());
}

TEST(ListFunctions, IsListItemSelectedComparesExactlyAndVisitsEveryItem) {
  class F : public ui::Form {
   public:
    F() : Form("F") { L.SetMultiSelect(ui::vbMultiSelectSimple); }
    ui::ListBox L{this, "L"};
  } f;
  EXPECT_FALSE(IsListItemSelected("ABC", f.L));
  for (const char* t : {"ABC", "XY", "ABC"}) f.L.AddItem(t);
  EXPECT_FALSE(IsListItemSelected("ABC", f.L));
  f.L.SetSelected(2, true);
  EXPECT_TRUE(IsListItemSelected("ABC", f.L));
  EXPECT_FALSE(IsListItemSelected("abc", f.L));
  EXPECT_FALSE(IsListItemSelected("XY", f.L));
}

// Shown ("1,5") and stored ("12.346") texts read alike.
TEST(ListFunctions, FmtStrDec2ReadsTheLeadingNumber) {
  const char* cases[][2] = {{"12.346", "12,35"}, {"3", "3,00"}, {"", "0,00"}, {"1,5", "1,50"},
                            {"  7.1x", "7,10"}, {"abc", "0,00"}};
  for (const auto& c : cases) EXPECT_EQ(FmtStrDec2(c[0]), c[1]) << c[0];
}

}  // namespace
