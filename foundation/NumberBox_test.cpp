// The key filter the number boxes share: the same keystroke with and
// without the limit on the places typed.
#include <gtest/gtest.h>

#include "foundation/NumberBox.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"

namespace {

class NumberForm : public ui::Form {
 public:
  NumberForm() : Form("NumberForm") {
    txtNumber.KeyPress = [this](int& KeyAscii) { NumberKeyPress(txtNumber, decimals, limitPlaces, KeyAscii); };
  }
  int decimals = 2;
  bool limitPlaces = false;
  ui::TextBox txtNumber{this, "txtNumber"};
};

TEST(NumberBoxTest, TheKeyFilterWithAndWithoutTheLimitOnPlaces) {
  struct Case {
    int decimals;
    const char* text;
    int selStart, selLength;
    char key;
    const char* free;  // without the limit
    bool freeBeep;
    const char* limited;
    bool limitedBeep;
  } cases[] = {
      {2, "1.25", 4, 0, '3', "1.253", false, "1.25", true},  // the places are full
      {2, "1.25", 2, 2, '3', "1.3", false, "1.3", false},    // the places selected make room
      {2, "1.25", 0, 0, '3', "31.25", false, "1.25", true},  // wherever the caret stands
      {0, "125", 3, 0, '4', "1254", false, "1254", false},   // no places: digits are not counted
      {1, "12", 0, 0, '.', ".12", false, "12", true},        // two characters would follow the point
      {1, "12", 1, 0, ',', "1.2", false, "1.2", false},
      {2, "25", 0, 2, '.', "0.", false, "0.", false},         // the whole text selected
      {2, "125", 0, 3, '.', "0.", false, "125", true},        // three would follow: the limit comes first
      {1, "2.5", 3, 0, ',', "2.5", false, "2.5", false},      // a second point goes silently
      {0, "25", 2, 0, '.', "25", true, "25", true},           // a box without places
      {2, ".", 1, 0, '5', "0.5", false, "0.5", false},        // a leading point gets its zero
      {2, "7", 1, 0, 'x', "7", true, "7", true},
  };
  NumberForm f;
  f.Show();
  for (const Case& c : cases) {
    for (bool limit : {false, true}) {
      f.decimals = c.decimals;
      f.limitPlaces = limit;
      f.txtNumber.SetText(c.text);
      ui::user::Focus(f.txtNumber);
      f.txtNumber.SetSelStart(c.selStart);
      f.txtNumber.SetSelLength(c.selLength);
      const int beeps = ui::TestFrontEnd().Beeps();
      ui::user::Type(f.txtNumber, std::string(1, c.key));
      EXPECT_EQ(f.txtNumber.Text(), limit ? c.limited : c.free)
          << (limit ? "limited " : "free ") << c.decimals << " '" << c.text << "' + " << c.key;
      EXPECT_EQ(ui::TestFrontEnd().Beeps() - beeps, (limit ? c.limitedBeep : c.freeBeep) ? 1 : 0)
          << (limit ? "limited " : "free ") << c.decimals << " '" << c.text << "' + " << c.key;
    }
  }
}


// A box whose readers take the user's decimal mark: "," and "." go in as
// that mark, once, and a leading mark gets its zero.
class MarkForm : public ui::Form {
 public:
  MarkForm() : Form("MarkForm") {
    txtNumber.KeyPress = [this](int& KeyAscii) {
      if (KeyAscii == ',' || KeyAscii == '.') DecimalPointKey(txtNumber, 1, KeyAscii, false, mark);
    };
    txtNumber.Change = [this] { PrefixLeadingPoint(txtNumber); };
  }
  std::string mark = ",";
  ui::TextBox txtNumber{this, "txtNumber"};
};

TEST(NumberBoxTest, TypedDecimalsStayInTheMarkTheBoxShows) {
  struct Case {
    const char* mark;
    const char* typed;
    const char* shown;
  } cases[] = {
      {",", "1,5", "1,5"},    // typed as the person sees it
      {",", "1.5", "1,5"},    // the point key gives the mark too
      {",", "1,5,2", "1,52"}, // a second mark goes silently
      {",", "1.5,", "1,5"},
      {",", ",5", "0,5"},     // a leading mark gets its zero
      {".", "1,5", "1.5"},    // a box read with the point keeps the point
  };
  MarkForm f;
  f.Show();
  for (const Case& c : cases) {
    f.mark = c.mark;
    f.txtNumber.SetText("");
    ui::user::Focus(f.txtNumber);
    ui::user::Type(f.txtNumber, c.typed);
    EXPECT_EQ(f.txtNumber.Text(), c.shown) << c.mark << " " << c.typed;
  }
}

}  // namespace
