// Numbers typed into the main window's boxes: a key a box refuses is
// refused audibly, and no other box takes a figure from a value its box
// refuses.
#include <gtest/gtest.h>

#include <string>

#include "airoutlet/window/arx_testutil.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"
#include "testsupport/typing.h"

namespace {

class ArxTypedNumbersTest : public ArxTest {};

// "1.200" for a room length of 1200 m: the point key is the decimal key,
// the third place is refused with a beep, and the length of 1,20 m below
// the lowest 2 m gives no total flow; leaving the box names the range.
TEST_F(ArxTypedNumbersTest, ALengthTheBoxRefusesGivesNoFlowAndItsExtraPlaceIsRefusedAudibly) {
  ARX& w = Start();
  ui::user::ClickTab(w.SSTab2, 1);
  testsupport::TypeOver(w.Text2[1], "5");
  testsupport::TypeOver(w.Text2[2], "3");
  ui::user::PressKey(w.Text2[2], ui::vbKeyTab);
  testsupport::TypeOver(w.Text2[6], "5");
  testsupport::TypeOver(w.Text2[0], "6");
  EXPECT_EQ(w.Text2[7].Text(), "450");  // 6 x 5 x 3 x 5
  const int before = ui::TestFrontEnd().Beeps();
  testsupport::TypeOver(w.Text2[0], "1.200");
  EXPECT_EQ(w.Text2[0].Text(), "1,20");
  EXPECT_EQ(ui::TestFrontEnd().Beeps() - before, 1);
  EXPECT_EQ(w.Text2[7].Text(), "");
  ui::TestFrontEnd().ExpectMsgBox("Zulässig sind 2 bis 80.");
  ui::user::PressKey(w.Text2[0], ui::vbKeyTab);
  EXPECT_EQ(w.ActiveControl(), &w.Text2[0]);
  // A length in range gives the flow again.
  testsupport::TypeOver(w.Text2[0], "12");
  EXPECT_EQ(w.Text2[7].Text(), "900");
}

}  // namespace
