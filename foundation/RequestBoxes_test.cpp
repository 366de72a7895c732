// The request boxes the flow controller's and the louvre's main windows
// share, on a window of the same layout: the arrow keys between the boxes
// (a refused value keeps the focus), the keypad keys to the page shown,
// the key filter and what a pasted text keeps.
#include <gtest/gtest.h>

#include <string>

#include "foundation/RequestBoxes.h"
#include "platform/controls_common.h"
#include "platform/forms_input.h"
#include "platform/frontend.h"
#include "platform/grid.h"
#include "platform/scripted_frontend.h"
#include "platform/timers.h"

namespace {

constexpr int kBoxes = 9;

class RequestForm : public ui::Form {
 public:
  RequestForm() : Form("RequestForm") {
    SSTab2.SetTabs(2);
    for (int i = 0; i < kBoxes; ++i) Text1.Add(i, {.left = 120, .top = 120 + 300.0 * i, .width = 1200, .height = 285});
    Text1.Change = [this](int Index) {
      if (Index < 7) CleanRequestBoxText(Text1[Index], Index);
    };
    Text1.KeyDown = [this](int Index, int& KeyCode, int) {
      RequestBoxKeyDown(
          Text1, kBoxes, Index, KeyCode, [this](int i, bool& Cancel) { Validate(i, Cancel); }, SSTab2, FGPoslist,
          FGErgebnis);
    };
    Text1.KeyPress = [this](int Index, int& KeyAscii) {
      RequestBoxKeyPress(Text1[Index], Index, KeyAscii, emptyGivesZeroPoint);
    };
  }
  void Validate(int Index, bool& Cancel) { ValidateRequestBox(Text1[Index], Index <= 7, 10, 100, Cancel); }

  bool emptyGivesZeroPoint = false;
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};
  ui::SSTab SSTab2{this, "SSTab2", {.left = 1500, .top = 0, .width = 3000, .height = 3000}};
  ui::FlexGrid FGErgebnis{this, "FGErgebnis", {.container = &SSTab2, .page = 0, .left = 60, .top = 420, .width = 2800, .height = 2000}};
  ui::FlexGrid FGPoslist{this, "FGPoslist", {.container = &SSTab2, .page = 1, .left = 60, .top = 420, .width = 2800, .height = 2000}};
};

TEST(RequestBoxesTest, TheArrowKeysGoToTheNextEnabledBoxAndARefusedValueKeepsTheFocus) {
  RequestForm f;
  f.Show();
  ui::ProcessEvents();
  f.Text1[2].SetEnabled(false);
  f.Text1[7].SetEnabled(false);
  struct Case {
    int from, key, to;
  } cases[] = {
      {0, ui::vbKeyDown, 1}, {1, ui::vbKeyDown, 3},  // past a disabled box
      {6, ui::vbKeyDown, 8}, {8, ui::vbKeyDown, 0},  // after the last to the first
      {4, ui::vbKeyUp, 3},   {0, ui::vbKeyUp, 8},    // the first goes to the number box
      {3, ui::vbKeyUp, 8},                           // as one before that is disabled
  };
  for (const Case& c : cases) {
    ui::user::Focus(f.Text1[c.from]);
    ui::user::PressKey(f.Text1[c.from], c.key);
    ui::ProcessEvents();
    EXPECT_EQ(f.ActiveControl(), &f.Text1[c.to]) << c.from << " key " << c.key << " at " << (f.ActiveControl() ? f.ActiveControl()->Name() : "none");
  }
  f.Text1[4].SetText("500");
  ui::user::Focus(f.Text1[4]);
  ui::TestFrontEnd().ExpectMsgBox("txtRANGE");  // no language: the key stands for the range text
  ui::user::PressKey(f.Text1[4], ui::vbKeyDown);
  ui::ProcessEvents();
  EXPECT_EQ(f.ActiveControl(), &f.Text1[4]);
  EXPECT_EQ(f.Text1[4].SelLength(), 3);
  // The number box is not checked against a range.
  f.Text1[8].SetText("500");
  ui::user::Focus(f.Text1[8]);
  ui::user::PressKey(f.Text1[8], ui::vbKeyDown);
  ui::ProcessEvents();
  EXPECT_EQ(f.ActiveControl(), &f.Text1[0]);
}

TEST(RequestBoxesTest, TheKeypadKeysGoToThePageShownAndSpaceEmptiesTheSelection) {
  RequestForm f;
  f.Show();
  ui::ProcessEvents();
  for (int key : {ui::vbKeyAdd, ui::vbKeyMultiply}) {
    for (int page : {0, 1}) {
      ui::user::ClickTab(f.SSTab2, page);
      ui::user::Focus(f.Text1[1]);
      ui::user::PressKey(f.Text1[1], key);
      ui::ProcessEvents();
      EXPECT_EQ(f.ActiveControl(), page == 1 ? static_cast<ui::Control*>(&f.FGPoslist) : &f.FGErgebnis)
          << key << " page " << page;
    }
  }
  f.Text1[0].SetText("1234");
  ui::user::Focus(f.Text1[0]);
  f.Text1[0].SetSelStart(1);
  f.Text1[0].SetSelLength(2);
  ui::user::PressKey(f.Text1[0], ui::vbKeySpace);
  EXPECT_EQ(f.Text1[0].Text(), "14");
}

TEST(RequestBoxesTest, TheKeyFilterOfTheBoxes) {
  struct Case {
    int box;
    const char* text;
    int selStart;
    char key;
    bool zeroPoint;  // an empty box that takes a decimal mark gets "0,"
    const char* after;
    bool beep;
  } cases[] = {
      {5, "500", 1, '=', false, "500=", false},   // the mark goes to the end
      {6, "500", 3, '#', false, "500=", false},   // so do "#" and "-"
      {5, "500=", 4, '=', false, "500=", false},  // once
      {5, "500=", 4, '1', false, "5001=", false}, // a digit at the end goes in before it
      {0, "500", 3, '=', false, "500", false},    // the others refuse it
      {8, "1", 1, '-', false, "1-", false},       // the number box takes it
      {1, "1", 1, ',', false, "1,", false},   // the user's decimal mark
      {1, "1,5", 3, '.', false, "1,5", false},    // one mark
      {0, "1", 1, ',', false, "1", true},         // a box without places
      {8, "1", 1, ',', false, "1.", false},
      {2, "", 0, '.', false, ",", false},
      {2, "", 0, ',', true, "0,", false},
      {0, "", 0, ',', true, "", true},
      {3, "12", 2, 'x', false, "12", true},
      {8, "12", 2, 'x', false, "12x", false},
  };
  RequestForm f;
  f.Show();
  ui::ProcessEvents();
  for (const Case& c : cases) {
    f.emptyGivesZeroPoint = c.zeroPoint;
    f.Text1[c.box].SetText(c.text);
    ui::user::Focus(f.Text1[c.box]);
    f.Text1[c.box].SetSelStart(c.selStart);
    f.Text1[c.box].SetSelLength(0);
    const int beeps = ui::TestFrontEnd().Beeps();
    ui::user::Type(f.Text1[c.box], std::string(1, c.key));
    EXPECT_EQ(f.Text1[c.box].Text(), c.after) << c.box << " '" << c.text << "' + " << c.key;
    EXPECT_EQ(ui::TestFrontEnd().Beeps() - beeps, c.beep ? 1 : 0) << c.box << " '" << c.text << "' + " << c.key;
  }
}

TEST(RequestBoxesTest, APastedTextKeepsWhatTheFilterLetsIn) {
  struct Case {
    int box;
    const char* pasted;
    const char* kept;
  } cases[] = {
      {1, "1,5 m", "1,5"}, {1, "1.5.2", "1,52"}, {0, "1,5", "15"},
      {5, "5=00", "500="}, {6, "=4=5", "45="},   {2, "a*b", ""},
  };
  RequestForm f;
  f.Show();
  ui::ProcessEvents();
  for (const Case& c : cases) {
    f.Text1[c.box].SetText(c.pasted);
    EXPECT_EQ(f.Text1[c.box].Text(), c.kept) << c.box << " " << c.pasted;
  }
}

}  // namespace
