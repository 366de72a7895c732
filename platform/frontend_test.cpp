#include <gtest/gtest.h>

#include <vector>

#include "platform/frontend.h"
#include "platform/help.h"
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

// A script can only press what the box shows: an answer of another kind
// of box is a problem, each box's own buttons are not.
TEST(FrontEnd, AnAnswerTheBoxHasNoButtonForIsAProblem) {
  struct Case {
    int style, answer;
    bool shown;
  } cases[] = {
      {ui::vbYesNo, ui::vbOK, false},          {ui::vbYesNo, ui::vbNo, true},
      {ui::vbOKOnly, ui::vbYes, false},        {ui::vbOKOnly, ui::vbOK, true},
      {ui::vbOKCancel, ui::vbNo, false},       {ui::vbOKCancel, ui::vbCancel, true},
      {ui::vbYesNoCancel, ui::vbOK, false},    {ui::vbYesNoCancel | ui::vbQuestion, ui::vbCancel, true},
      {ui::vbRetryCancel, ui::vbIgnore, false}, {ui::vbAbortRetryIgnore, ui::vbIgnore, true},
  };
  for (const Case& c : cases) {
    ui::ScriptedFrontEnd fe;
    fe.ExpectMsgBox("box", c.answer);
    fe.MsgBox("the box", c.style, "T");
    EXPECT_EQ(fe.Problems().empty(), c.shown) << c.style << " answered " << c.answer;
  }
}

// An owned box is scripted like any other; the script sees its owner. A
// front end that has no owned boxes of its own shows it as a plain box.
TEST(FrontEnd, OwnedBoxesCarryTheirOwner) {
  ui::TestFrontEnd().ExpectMsgBox("owned", ui::vbOK);
  EXPECT_EQ(ui::MsgBoxOwned(4711, "an owned box", ui::vbOKOnly | ui::vbInformation, "T"), ui::vbOK);
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  EXPECT_EQ(ui::TestFrontEnd().Shown()[0].owner, 4711);
  EXPECT_EQ(ui::TestFrontEnd().Shown()[0].style, ui::vbOKOnly | ui::vbInformation);

  struct PlainBoxes : ui::FrontEnd {
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
      seen = prompt + "|" + title;
      return style == ui::vbYesNo ? ui::vbNo : ui::vbOK;
    }
    std::string seen;
  } plain;
  EXPECT_EQ(plain.MsgBoxOwned(1, "p", ui::vbYesNo, "t"), ui::vbNo);
  EXPECT_EQ(plain.seen, "p|t");
}

}  // namespace

namespace {

// A box with a help topic: the script records file and context, pressing
// Help opens the topic through the context call and the box still waits
// for its answer; a box without the button cannot have Help pressed.
TEST(FrontEnd, HelpBoxesCarryTheirTopicAndHelpLeavesThemOpen) {
  ui::ScriptedFrontEnd fe;
  ui::SetCurrent(&fe);
  fe.ExpectMsgBoxPressingHelp("reason", ui::vbOK);
  EXPECT_EQ(ui::MsgBox("the reason", ui::vbInformation, "T", "/x/PROG.CHM", 200), ui::vbOK);
  ASSERT_EQ(fe.Shown().size(), 1u);
  EXPECT_EQ(fe.Shown()[0].helpFile, "/x/PROG.CHM");
  EXPECT_EQ(fe.Shown()[0].helpContext, 200);
  EXPECT_EQ(fe.Shown()[0].style, ui::vbInformation | ui::vbMsgBoxHelpButton);
  ASSERT_EQ(fe.HelpCalls().size(), 1u);
  EXPECT_EQ(fe.HelpCalls()[0].viewer, "HtmlHelp");
  EXPECT_EQ(fe.HelpCalls()[0].file, "/x/PROG.CHM");
  EXPECT_EQ(fe.HelpCalls()[0].topic, 200);
  EXPECT_TRUE(fe.Problems().empty());
  fe.ExpectMsgBoxPressingHelp("plain");
  ui::MsgBox("a plain box", ui::vbOKOnly, "T");
  EXPECT_EQ(fe.Problems().size(), 1u);
  EXPECT_EQ(fe.HelpCalls().size(), 1u);
  ui::SetCurrent(&ui::TestFrontEnd());

  // A front end without a Help button shows the plain box.
  struct PlainBoxes : ui::FrontEnd {
    int MsgBox(const std::string& prompt, int, const std::string&) override {
      seen = prompt;
      return ui::vbOK;
    }
    std::string seen;
  } plain;
  EXPECT_EQ(plain.MsgBoxHelp("p", ui::vbOKOnly | ui::vbMsgBoxHelpButton, "t", "f", 1), ui::vbOK);
  EXPECT_EQ(plain.seen, "p");
}

}  // namespace
