// Captions with bracket tags drawn as pictures: positions, scripts, fonts,
// colours, and the size the target takes.
#include "flowcontroller/window/VCX_Markup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/forms.h"

namespace {

// Draws bracket-tagged captions into the scratch box picTEMP and reads back the recorded text
// operations, with their positions, fonts and colours, and the size and picture that Picture4
// took. A draw leaves its font behind in the scratch surface, so the results depend on the order
// of the draws inside a test. The fixture therefore builds a new form for each test, starting at
// Arial 10. DruckeMarkup draws anew on each call, while MarkupPictures may hand back an earlier
// drawing, which shows in whether two pictures compare equal.
class MarkupForm : public ui::Form {
 public:
  MarkupForm() : Form("MarkupForm", {.width = 6000, .height = 4000}) {
    // The sizes the tests expect are counted from this 10 pt start: 7 inside a script, 8 after one
    // caption.
    gfx::Font font = picTEMP.Font();
    font.name = "Arial";
    font.size = 10;
    picTEMP.SetFont(font);
  }
  ui::PictureBox picTEMP{this, "picTEMP", {.left = 0, .top = 0, .width = 3000, .height = 1000, .visible = false}};
  ui::PictureBox Picture4{this, "Picture4", {.left = 0, .top = 1200, .width = 600, .height = 300}};
};

// Keeps the text operations in drawing order, so an index is the position of a text part in the
// caption. A caption is drawn in two passes, one to measure and one to draw, and the clearing
// before the second leaves one set of parts.
std::vector<gfx::DrawOp> Texts(const ui::PictureBox& box) {
  std::vector<gfx::DrawOp> texts;
  for (const gfx::DrawOp& op : box.Surface().Ops())
    if (op.kind == gfx::DrawOp::Kind::Text) texts.push_back(op);
  return texts;
}

class Markup : public ::testing::Test {
 protected:
  MarkupForm f;
  // A reference into f, so f must be declared before it.
  gfx::Surface& s = f.picTEMP.Surface();
};

TEST_F(Markup, APlainTextIsOnePartAndTheTargetJustHoldsIt) {
  vcx::DruckeMarkup(f.picTEMP, f.Picture4, "Lw", 0xC0C0C0);
  const auto texts = Texts(f.picTEMP);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Lw");
  EXPECT_EQ(texts[0].x1, 0);
  EXPECT_EQ(texts[0].y1, 0);
  EXPECT_EQ(f.picTEMP.BackColor(), 0xC0C0C0);
  // Measured in the font it was drawn with.
  gfx::Surface probe = s;
  // The surface itself is already at 8 pt here, so the probe takes the font from the recorded
  // operation.
  probe.SetFont(texts[0].font);
  EXPECT_DOUBLE_EQ(f.Picture4.Width(), std::round(probe.TextWidth("Lw")));
  EXPECT_DOUBLE_EQ(f.Picture4.Height(), std::round(probe.TextHeight("Lw")));
  EXPECT_FALSE(f.Picture4.Picture().Empty());
  // The surface is left 2 points smaller for the next caption.
  EXPECT_DOUBLE_EQ(s.FontSize(), 8);
}

TEST_F(Markup, ASubscriptDropsAndShrinksAndItsEndComesBackUp) {
  vcx::DruckeMarkup(f.picTEMP, f.Picture4, "x[S:SUB]1[S] y", 0xFFFFFF);
  const auto texts = Texts(f.picTEMP);
  ASSERT_EQ(texts.size(), 3u);
  gfx::Surface probe = s;
  probe.SetFont(texts[0].font);
  const double xEnd = probe.TextWidth("x");
  EXPECT_DOUBLE_EQ(texts[0].font.size, 10);
  // 10 less the 3 points a script takes off.
  EXPECT_DOUBLE_EQ(texts[1].font.size, 7);
  EXPECT_NEAR(texts[1].x1, xEnd + 15, 1e-9);
  EXPECT_DOUBLE_EQ(texts[1].y1, 75);
  EXPECT_EQ(texts[2].text, " y");
  EXPECT_DOUBLE_EQ(texts[2].font.size, 10);
  // The subscript goes down 75 and its end only 60 back up, so the text after it stands at 15, not
  // 0.
  EXPECT_DOUBLE_EQ(texts[2].y1, 15);
}

TEST_F(Markup, AFontTagDropsTheCorrectionOfASuperscript) {
  vcx::DruckeMarkup(f.picTEMP, f.Picture4, "a[S:SUP]2[F::]b", 0xFFFFFF);
  const auto texts = Texts(f.picTEMP);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_DOUBLE_EQ(texts[1].font.size, 7);
  EXPECT_DOUBLE_EQ(texts[1].y1, 0);  // a superscript stays on the line
  // The font tag names no size, so the script's 7 stays, and the 3 points its end would have given
  // back are forgotten.
  EXPECT_DOUBLE_EQ(texts[2].font.size, 7);
  EXPECT_FALSE(texts[2].font.bold);
}

TEST_F(Markup, FontTagsSetNameSizeAndStyle) {
  vcx::DruckeMarkup(f.picTEMP, f.Picture4, "[F:Courier New:12:BU]a[F:::I]b", 0xFFFFFF);
  const auto texts = Texts(f.picTEMP);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].font.name, "Courier New");
  EXPECT_DOUBLE_EQ(texts[0].font.size, 12);
  EXPECT_TRUE(texts[0].font.bold);
  EXPECT_TRUE(texts[0].font.underline);
  EXPECT_FALSE(texts[0].font.italic);
  EXPECT_EQ(texts[1].font.name, "Courier New");
  EXPECT_DOUBLE_EQ(texts[1].font.size, 12);
  // Empty name and size fields keep the old values, but the style field replaces the whole style:
  // "I" alone also switches off B and U.
  EXPECT_FALSE(texts[1].font.bold);
  EXPECT_TRUE(texts[1].font.italic);
}

TEST_F(Markup, PositionTagsWorkInPixelsAndSavedPositions) {
  vcx::DruckeMarkup(f.picTEMP, f.Picture4, "[P:10:5]a[PS]bb[PR]c", 0xFFFFFF);
  const auto texts = Texts(f.picTEMP);
  ASSERT_EQ(texts.size(), 3u);
  // A pixel is 15 twips: 10 gives 150 across and 5 gives 75 down.
  EXPECT_DOUBLE_EQ(texts[0].x1, 150);
  EXPECT_DOUBLE_EQ(texts[0].y1, 75);
  // Restored: "c" over the place where "bb" began.
  EXPECT_DOUBLE_EQ(texts[2].x1, texts[1].x1);
  EXPECT_DOUBLE_EQ(texts[2].y1, texts[1].y1);
}

TEST_F(Markup, AColourTagIsBlueGreenRedHex) {
  vcx::DruckeMarkup(f.picTEMP, f.Picture4, "a[C:FF]b[C:FF0000]c", 0xFFFFFF);
  const auto texts = Texts(f.picTEMP);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].colour, 255);
  EXPECT_EQ(texts[2].colour, 0xFF0000);
}

TEST_F(Markup, OtherTagsAreDroppedAndAFinalBracketEndsTheText) {
  vcx::DruckeMarkup(f.picTEMP, f.Picture4, "a[Q:7]b[SUB]c[", 0xFFFFFF);
  const auto texts = Texts(f.picTEMP);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].text, "b");
  // A tag named SUB is the end of a script: nothing changes.
  EXPECT_DOUBLE_EQ(texts[2].font.size, 10);
  EXPECT_DOUBLE_EQ(texts[2].y1, 0);
  // A missing "]" makes the rest the tag.
  vcx::DruckeMarkup(f.picTEMP, f.Picture4, "d[F:Arial:14", 0xFFFFFF);
  EXPECT_EQ(Texts(f.picTEMP).size(), 1u);
  // The call starts at 8 pt, the unclosed tag still sets 14, and the closing step takes off 2.
  EXPECT_DOUBLE_EQ(s.FontSize(), 12);
}

TEST_F(Markup, ASecondCallStartsTwoPointsSmaller) {
  vcx::DruckeMarkup(f.picTEMP, f.Picture4, "a", 0xFFFFFF);
  vcx::DruckeMarkup(f.picTEMP, f.Picture4, "b", 0xFFFFFF);
  const auto texts = Texts(f.picTEMP);
  ASSERT_EQ(texts.size(), 1u);
  // Two passes run in each call, but the second starts from the font saved before the first, so
  // one call costs 2 points, not 4.
  EXPECT_DOUBLE_EQ(texts[0].font.size, 8);
}

// The header captions of two grids: a caption drawn before gives its
// picture again and leaves the scratch box as a drawing of it does.
TEST_F(Markup, ACaptionDrawnAgainGivesItsPictureAndLeavesTheScratchBoxAsDrawn) {
  vcx::MarkupPictures pictures;
  // The inner font tag cancels the subscript's corrections, so "WA" is drawn at 6 pt, stays at 75
  // down, and the last [S] changes nothing.
  const std::string lw = "[F::8:B]L[S:SUB][F::6:]WA[S]";
  pictures.Draw(f.picTEMP, f.Picture4, lw, 0xC0C0C0);
  const gfx::Picture first = f.Picture4.Picture();
  const double width = f.Picture4.Width(), height = f.Picture4.Height();
  pictures.Draw(f.picTEMP, f.Picture4, "[F::8:B]v[S:SUB][F::6:]a[S]", 0xC0C0C0);
  EXPECT_FALSE(f.Picture4.Picture() == first);
  // The scratch font now has another size than at the first draw. The caption is still found,
  // because its first tag sets the size.
  pictures.Draw(f.picTEMP, f.Picture4, lw, 0xC0C0C0);
  EXPECT_TRUE(f.Picture4.Picture() == first);
  EXPECT_DOUBLE_EQ(f.Picture4.Width(), width);
  EXPECT_DOUBLE_EQ(f.Picture4.Height(), height);
  const auto texts = Texts(f.picTEMP);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "L");
  EXPECT_DOUBLE_EQ(texts[0].font.size, 8);
  EXPECT_TRUE(texts[0].font.bold);
  EXPECT_DOUBLE_EQ(texts[0].y1, 0);
  EXPECT_EQ(texts[1].text, "WA");
  EXPECT_DOUBLE_EQ(texts[1].font.size, 6);
  EXPECT_FALSE(texts[1].font.bold);
  EXPECT_DOUBLE_EQ(texts[1].y1, 75);
  EXPECT_DOUBLE_EQ(f.picTEMP.Width(), width);
  EXPECT_EQ(f.picTEMP.BackColor(), 0xC0C0C0);
  // 6 pt less the 2 every caption takes off.
  EXPECT_DOUBLE_EQ(s.FontSize(), 4);
}

TEST_F(Markup, ACaptionThatTakesTheScratchBoxsFontOrAnotherBackgroundIsDrawnAgain) {
  vcx::MarkupPictures pictures;
  pictures.Draw(f.picTEMP, f.Picture4, "a", 0xFFFFFF);
  const gfx::Picture first = f.Picture4.Picture();
  pictures.Draw(f.picTEMP, f.Picture4, "a", 0xFFFFFF);
  // The first draw started at 10 pt and this one at 8; without a size tag that is a different
  // start.
  EXPECT_FALSE(f.Picture4.Picture() == first);
  auto texts = Texts(f.picTEMP);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_DOUBLE_EQ(texts[0].font.size, 8);
  EXPECT_DOUBLE_EQ(s.FontSize(), 6);

  const std::string own = "[F::9:]b";
  pictures.Draw(f.picTEMP, f.Picture4, own, 0xFFFFFF);
  const gfx::Picture white = f.Picture4.Picture();
  pictures.Draw(f.picTEMP, f.Picture4, own, 0xC0C0C0);
  EXPECT_FALSE(f.Picture4.Picture() == white);
  EXPECT_EQ(f.picTEMP.BackColor(), 0xC0C0C0);
  // Another font name is another start, size tag or not.
  gfx::Font font = s.Font();
  font.name = "Courier New";
  s.SetFont(font);
  pictures.Draw(f.picTEMP, f.Picture4, own, 0xFFFFFF);
  EXPECT_FALSE(f.Picture4.Picture() == white);
  texts = Texts(f.picTEMP);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].font.name, "Courier New");
}

}  // namespace
