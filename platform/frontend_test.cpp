#include <gtest/gtest.h>

#include "platform/frontend.h"
#include "platform/scripted_frontend.h"

namespace {

TEST(FrontEnd, DefaultAnswerFollowsButtonsAndDefaultButton) {
  struct Case {
    int style;
    int answer;
  } cases[] = {
      {ui::vbOKOnly, ui::vbOK},
      {ui::vbOKCancel, ui::vbOK},
      {ui::vbOKCancel | ui::vbDefaultButton2, ui::vbCancel},
      {ui::vbRetryCancel | ui::vbExclamation | ui::vbDefaultButton2, ui::vbCancel},
      {ui::vbYesNo, ui::vbYes},
      {ui::vbYesNoCancel | ui::vbDefaultButton3, ui::vbCancel},
      {ui::vbAbortRetryIgnore | ui::vbDefaultButton2, ui::vbRetry},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::DefaultAnswer(c.style), c.answer) << c.style;
}

TEST(FrontEnd, ScriptedBoxesAreAnsweredInOrder) {
  ui::TestFrontEnd().ExpectMsgBox("first", ui::vbNo);
  ui::TestFrontEnd().ExpectMsgBox("", ui::vbRetry);
  EXPECT_EQ(ui::MsgBox("the first box", ui::vbYesNo, "T"), ui::vbNo);
  EXPECT_EQ(ui::MsgBox("anything", ui::vbRetryCancel, "T"), ui::vbRetry);
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 2u);
  EXPECT_EQ(ui::TestFrontEnd().Shown()[0].title, "T");
}

TEST(FrontEnd, UnexpectedAndMissingBoxesAreProblems) {
  ui::ScriptedFrontEnd fe;
  fe.ExpectMsgBox("never");
  EXPECT_EQ(fe.MsgBox("other", ui::vbOKOnly, ""), ui::vbOK);  // mismatch
  EXPECT_EQ(fe.MsgBox("extra", ui::vbYesNo | ui::vbDefaultButton2, ""), ui::vbNo);
  EXPECT_EQ(fe.Problems().size(), 2u);
  ui::ScriptedFrontEnd waiting;
  waiting.ExpectMsgBox("never shown");
  EXPECT_EQ(waiting.Problems().size(), 1u);
}

}  // namespace
