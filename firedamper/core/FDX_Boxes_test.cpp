#include <gtest/gtest.h>

#include <string>

#include "firedamper/core/fdx_testutil.h"
#include "platform/forms_input.h"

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
      {1, "", ",", "0.", 0},
      {1, "", ",5.", "0.5", 0},        // a second point is refused
      {1, "", ".57", "0.57", 0},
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
  w.State.InputMin[2] = 0.1;
  w.State.InputMax[2] = 12;
  ASSERT_TRUE(ui::user::Focus(w.Text1[2]));
  const std::string status = w.lblStatus.Caption();
  EXPECT_NE(status.find(" 0"), std::string::npos) << status;
  EXPECT_EQ(status.find(" ."), std::string::npos) << status;
  EXPECT_EQ(status.find(" ,"), std::string::npos) << status;
  EXPECT_EQ(w.LastInputIndex, 2);
  EXPECT_TRUE(w.cmdCALC.Default());

  w.Text1[2].SetText("50");
  ui::TestFrontEnd().ExpectMsgBox(" 0.1");
  bool cancel = false;
  w.Text1_Validate(2, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

}  // namespace
