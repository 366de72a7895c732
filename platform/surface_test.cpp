// The drawing surface: scale arithmetic, the classic Print layout and what
// the recording holds.
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/vberror.h"
#include "testsupport/testutil.h"

namespace {

using gfx::DrawOp;

using testsupport::ErrorOf;

// A picture box 3000 x 1500 twips inside a 60-twip border.
gfx::Surface Box() {
  // At 15 twips per pixel this area is 200 x 100 pixels; many expected values below follow from
  // these sizes.
  gfx::Surface s;
  s.SetDeviceSize(3000, 1500);
  s.SetOuterSize(3060, 1560);
  return s;
}

// Each expected size is the area divided by the unit: a point is 20 twips (3000 / 20 = 150), a
// character cell is 120 twips wide but 240 high (3000 / 120 = 25, 1500 / 240 = 6.25).
TEST(SurfaceScaleTest, StandardModesConvertTheDrawingArea) {
  gfx::Surface s = Box();
  EXPECT_EQ(s.ScaleMode(), gfx::vbTwips);
  EXPECT_DOUBLE_EQ(s.ScaleWidth(), 3000);
  struct Case {
    int mode;
    double width, height;
  } cases[] = {
      {gfx::vbPoints, 150, 75},
      {gfx::vbPixels, 200, 100},
      {gfx::vbCharacters, 25, 6.25},
      {gfx::vbInches, 3000.0 / 1440, 1500.0 / 1440},
      {gfx::vbMillimeters, 3000 / (1440 / 25.4), 1500 / (1440 / 25.4)},
  };
  for (const Case& c : cases) {
    // The same surface goes from mode to mode without a reset, so a size that depended on the
    // previous mode would show here.
    s.SetScaleMode(c.mode);
    EXPECT_NEAR(s.ScaleWidth(), c.width, 1e-9) << c.mode;
    EXPECT_NEAR(s.ScaleHeight(), c.height, 1e-9) << c.mode;
  }
  s.SetScaleMode(gfx::vbPixels);
  EXPECT_DOUBLE_EQ(s.ToDeviceX(10), 150);
  // A bigger box keeps the unit, so the scale size grows.
  s.SetDeviceSize(4500, 1500);
  EXPECT_DOUBLE_EQ(s.ScaleWidth(), 300);
}

// The width is x2 - x1 = 20 and the height y2 - y1 = -100; the negative height is what turns the y
// axis round. One x unit covers 3000 / 20 = 150 twips, so x = 0 lies 10 * 150 = 1500 twips from
// the left.
TEST(SurfaceScaleTest, UserScaleMapsItsCornersOntoTheArea) {
  gfx::Surface s = Box();
  s.Scale(-10, 100, 10, 0);  // y grows upwards
  EXPECT_EQ(s.ScaleMode(), gfx::vbUser);
  EXPECT_DOUBLE_EQ(s.ScaleLeft(), -10);
  EXPECT_DOUBLE_EQ(s.ScaleHeight(), -100);
  EXPECT_DOUBLE_EQ(s.ToDeviceX(-10), 0);
  EXPECT_DOUBLE_EQ(s.ToDeviceX(0), 1500);
  EXPECT_DOUBLE_EQ(s.ToDeviceY(0), 1500);
  EXPECT_DOUBLE_EQ(s.ToDeviceY(100), 0);
  // Halfway down, 750 of 1500 twips, is 100 + 0.5 * -100 = 50.
  EXPECT_DOUBLE_EQ(s.FromDeviceY(750), 50);
  // A user scale stretches with the box.
  s.SetDeviceSize(6000, 1500);
  EXPECT_DOUBLE_EQ(s.ScaleWidth(), 20);
  // Twenty units now share 6000 twips, 300 each, which puts x = 0 at 10 * 300.
  EXPECT_DOUBLE_EQ(s.ToDeviceX(0), 3000);
  s.Scale();
  EXPECT_EQ(s.ScaleMode(), gfx::vbTwips);
  EXPECT_DOUBLE_EQ(s.ScaleLeft(), 0);
}

TEST(SurfaceScaleTest, SettingOnePropertyKeepsTheOthers) {
  gfx::Surface s = Box();
  s.SetScaleWidth(100);
  EXPECT_EQ(s.ScaleMode(), gfx::vbUser);
  EXPECT_DOUBLE_EQ(s.ScaleHeight(), 1500);  // still twips high
  s.SetScaleLeft(50);
  // The width set before stays 100 when the left edge moves: (100 - 50) units of 30 twips each.
  EXPECT_DOUBLE_EQ(s.ToDeviceX(100), 1500);
  s.SetScaleMode(gfx::vbTwips);
  EXPECT_DOUBLE_EQ(s.ScaleLeft(), 0);
  EXPECT_DOUBLE_EQ(s.ScaleX(1, gfx::vbInches, gfx::vbTwips), 1440);
  // Mode 8 has no name in ScaleModeValue: the conversions accept it, while SetScaleMode refuses
  // it. 2540 of its units make one inch, 1440 twips.
  EXPECT_NEAR(s.ScaleY(2540, 8, gfx::vbTwips), 1440, 1e-9);  // HIMETRIC
}

TEST(SurfaceScaleTest, InvalidValuesRaise380) {
  gfx::Surface s = Box();
  EXPECT_EQ(ErrorOf([&] { s.SetScaleMode(8); }), 380);
  EXPECT_EQ(ErrorOf([&] { s.SetScaleWidth(0); }), 380);
  EXPECT_EQ(ErrorOf([&] { s.Scale(0, 0, 0, 10); }), 380);
  EXPECT_EQ(ErrorOf([&] { s.SetDrawWidth(0); }), 380);
  EXPECT_EQ(ErrorOf([&] { s.SetDrawStyle(7); }), 380);
  EXPECT_EQ(ErrorOf([&] { s.SetDrawMode(17); }), 380);
  EXPECT_EQ(ErrorOf([&] { s.SetFillStyle(8); }), 380);
  EXPECT_EQ(ErrorOf([&] { s.SetFontSize(0); }), 380);
  // The refused calls must leave the state alone: a user scale set before the check would show as
  // vbUser here.
  EXPECT_EQ(s.ScaleMode(), gfx::vbTwips);
}

// A fixed-pitch font makes text positions predictable: a Courier New cell is 0.6 of the font size,
// so at 10 points it is 6 points or 120 twips wide.
class SurfacePrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = Box();
    gfx::Font f;
    f.name = "Courier New";
    f.size = 10;
    s.SetFont(f);
  }
  gfx::Surface s;
};

TEST_F(SurfacePrintTest, PrintEndsTheLineAndATrailingSemicolonKeepsIt) {
  const double h = s.TextHeight("W");
  s.SetCurrentX(300);
  s.Print("abc");
  ASSERT_EQ(s.Ops().size(), 1u);
  EXPECT_EQ(s.Ops()[0].kind, DrawOp::Kind::Text);
  EXPECT_EQ(s.Ops()[0].text, "abc");
  EXPECT_DOUBLE_EQ(s.Ops()[0].x1, 300);
  EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(s.CurrentY(), h);

  s.PrintSameLine("ab");
  EXPECT_NEAR(s.CurrentX(), 240, 0.1);  // two Courier cells
  EXPECT_DOUBLE_EQ(s.CurrentY(), h);
  s.Print({std::string("c"), gfx::PrintSep::Semicolon, std::string("d")});
  EXPECT_EQ(s.Ops()[2].text, "c");
  // "ab" ended at 240 and "c" takes one more cell of 120.
  EXPECT_NEAR(s.Ops()[3].x1, 360, 0.1);
  EXPECT_DOUBLE_EQ(s.CurrentY(), 2 * h);
  s.Print({std::string("e"), gfx::PrintSep::Semicolon});
  EXPECT_DOUBLE_EQ(s.CurrentY(), 2 * h);
  s.Print();  // an empty Print only ends the line
  EXPECT_DOUBLE_EQ(s.CurrentY(), 3 * h);
  // The five texts are abc, ab, c, d and e; the empty Print adds no operation.
  EXPECT_EQ(s.Ops().size(), 5u);
}

TEST_F(SurfacePrintTest, NumbersGetTheirClassicBlanks) {
  s.Print({5.0, gfx::PrintSep::Semicolon, -2.5, gfx::PrintSep::Semicolon, 0.15});
  ASSERT_EQ(s.Ops().size(), 3u);
  EXPECT_EQ(s.Ops()[0].text, " 5 ");
  EXPECT_EQ(s.Ops()[1].text, "-2.5 ");
  EXPECT_EQ(s.Ops()[2].text, " .15 ");
}

TEST_F(SurfacePrintTest, CommaMovesToTheNextZoneOfFourteenColumns) {
  const double zone = 14 * s.TextWidth("x");  // Courier: every column one cell wide
  // "b" is printed from column 14 and ends in the second zone; the first comma after it goes to
  // column 28 and the second to column 42, which is 3 * zone.
  s.Print({std::string("a"), gfx::PrintSep::Comma, std::string("b"), gfx::PrintSep::Comma,
           gfx::PrintSep::Comma, std::string("c")});
  ASSERT_EQ(s.Ops().size(), 3u);
  EXPECT_NEAR(s.Ops()[1].x1, zone, 0.5);
  EXPECT_NEAR(s.Ops()[2].x1, 3 * zone, 0.5);
  // A trailing comma keeps the line open at the next zone.
  s.Print({std::string("x"), gfx::PrintSep::Comma});
  EXPECT_NEAR(s.CurrentX(), zone, 0.5);
}

TEST_F(SurfacePrintTest, LineBreaksInsideATextStartNewLinesAtTheLeftEdge) {
  // This also turns the scale into a user scale, but one unit stays one twip.
  s.SetScaleLeft(100);  // the left edge is ScaleLeft
  s.SetCurrentX(500);
  s.Print("one\r\ntwo\nthree");
  ASSERT_EQ(s.Ops().size(), 3u);
  const double h = s.TextHeight("W");
  EXPECT_DOUBLE_EQ(s.Ops()[0].x1, 500);
  EXPECT_DOUBLE_EQ(s.Ops()[1].x1, 100);
  EXPECT_DOUBLE_EQ(s.Ops()[1].y1, h);
  EXPECT_DOUBLE_EQ(s.Ops()[2].y1, 2 * h);
  EXPECT_DOUBLE_EQ(s.CurrentY(), 3 * h);
}

TEST_F(SurfacePrintTest, TextIsRecordedWithTheStateItWasPrintedIn) {
  s.SetForeColor(gfx::RGB(255, 0, 0));
  s.SetFontBold(true);
  s.SetFontTransparent(false);
  s.PrintSameLine("x");
  const DrawOp& op = s.Ops()[0];
  EXPECT_EQ(op.colour, 0xFF);
  EXPECT_TRUE(op.font.bold);
  EXPECT_EQ(op.font.name, "Courier New");
  EXPECT_FALSE(op.fontTransparent);
  // dx1 and dx2 are device twips; they can be compared with TextWidth directly because the scale
  // here is still twips.
  EXPECT_NEAR(op.dx2 - op.dx1, s.TextWidth("x"), 1e-9);
}

TEST_F(SurfacePrintTest, TextMetricsFollowTheScale) {
  const double w = s.TextWidth("WWW");
  EXPECT_NEAR(w, 360, 0.5);
  s.SetScaleMode(gfx::vbPixels);
  EXPECT_NEAR(s.TextWidth("WWW"), w / 15, 1e-9);
  s.Scale(0, 0, 1, 1);
  // The whole height of 1500 twips is one unit now. 10 points are 200 twips, and a line of about
  // 1.15 times that, 230 twips, gives roughly 0.153.
  EXPECT_NEAR(s.TextHeight("W"), s.Font().size * 20 * 1.15 / 1500, 0.01);
}

TEST(SurfaceDrawTest, LinesBoxesAndPointsMoveTheCurrentPoint) {
  gfx::Surface s = Box();
  s.SetForeColor(0x123456);
  s.SetDrawWidth(3);
  s.SetDrawStyle(gfx::vbDot);
  s.Line(10, 20, 110, 220);
  s.LineTo(300, 20, 0xFF);
  s.Line(0, 0, 50, 50, -1, gfx::Surface::LineKind::FilledBox);
  s.PSet(7, 8);
  ASSERT_EQ(s.Ops().size(), 4u);
  const auto& ops = s.Ops();
  EXPECT_EQ(ops[0].kind, DrawOp::Kind::Line);
  EXPECT_EQ(ops[0].colour, 0x123456);
  EXPECT_EQ(ops[0].pen.drawWidth, 3);
  EXPECT_EQ(ops[0].pen.drawStyle, gfx::vbDot);
  EXPECT_EQ(ops[1].x1, 110);  // from the end of the last line
  EXPECT_EQ(ops[1].y1, 220);
  EXPECT_EQ(ops[1].colour, 0xFF);
  EXPECT_EQ(ops[2].kind, DrawOp::Kind::FilledBox);
  EXPECT_EQ(ops[3].kind, DrawOp::Kind::Point);
  EXPECT_EQ(s.CurrentX(), 7);
  EXPECT_EQ(s.CurrentY(), 8);
}

TEST(SurfaceDrawTest, CirclesKeepAnglesAndAspect) {
  gfx::Surface s = Box();
  s.SetScaleMode(gfx::vbPixels);
  s.SetFillStyle(gfx::vbFSSolid);
  s.SetFillColor(0xFF00);
  s.Circle(100, 50, 20, -1, -1.0, -2.0);
  s.Circle(10, 10, 20, -1, std::nullopt, std::nullopt, 0.5);
  s.Circle(10, 10, 20, -1, std::nullopt, std::nullopt, 2.0);
  const auto& ops = s.Ops();
  EXPECT_EQ(*ops[0].start, -1.0);
  EXPECT_EQ(*ops[0].end, -2.0);
  EXPECT_EQ(ops[0].pen.fillColor, 0xFF00);
  EXPECT_DOUBLE_EQ(ops[0].radiusX, 300);  // 20 pixels
  EXPECT_DOUBLE_EQ(ops[0].dx1, 1500);
  // The radius of 20 pixels is 300 twips. Aspect 0.5 keeps it horizontally and makes the vertical
  // half axis 300 * 0.5 = 150; aspect 2 keeps it vertically and makes the horizontal one 300 / 2 =
  // 150.
  EXPECT_DOUBLE_EQ(ops[1].radiusX, 300);
  EXPECT_DOUBLE_EQ(ops[1].radiusY, 150);
  EXPECT_DOUBLE_EQ(ops[2].radiusX, 150);
  EXPECT_DOUBLE_EQ(ops[2].radiusY, 300);
  EXPECT_EQ(s.CurrentX(), 10);
  // 2 pi is about 6.28319: 7.0 and -6.3 lie outside the range, while -6.28318530717 is just inside
  // and must raise nothing, which ErrorOf reports as 0.
  EXPECT_EQ(ErrorOf([&] { s.Circle(0, 0, 5, -1, 7.0); }), 5);
  EXPECT_EQ(ErrorOf([&] { s.Circle(0, 0, 5, -1, 0.0, -6.3); }), 5);
  EXPECT_EQ(ErrorOf([&] { s.Circle(0, 0, 5, -1, 0.0, -6.28318530717); }), 0);
}

TEST(SurfaceDrawTest, PaintPictureTakesThePictureSizeWhenNoneIsGiven) {
  gfx::Surface s = Box();
  const gfx::Picture p = gfx::SolidPicture(40, 20, 0xFF);
  s.PaintPicture(p, 100, 200);
  // The source rectangle is given in HIMETRIC, where a pixel at 96 dots per inch is 2540 / 96
  // units; the recording must hold it in pixels, here x 10 and width 20.
  s.PaintPicture(p, 0, 0, 300, 150, 2540.0 / 96 * 10, 0, 2540.0 / 96 * 20, 2540.0 / 96 * 20);
  const auto& ops = s.Ops();
  EXPECT_DOUBLE_EQ(ops[0].x2 - ops[0].x1, 600);  // 40 pixels of 15 twips
  EXPECT_DOUBLE_EQ(ops[0].y2 - ops[0].y1, 300);
  EXPECT_DOUBLE_EQ(ops[0].srcWidth, 40);
  EXPECT_NEAR(ops[1].srcX, 10, 1e-9);
  EXPECT_NEAR(ops[1].srcWidth, 20, 1e-9);
  EXPECT_EQ(ErrorOf([&] { s.PaintPicture(gfx::Picture(), 0, 0); }), 481);
}

TEST(SurfaceDrawTest, ClsAndANewBackColourEraseTheDrawing) {
  gfx::Surface s = Box();
  s.SetPicture(gfx::SolidPicture(2, 2, 0));
  s.Line(0, 0, 10, 10);
  s.SetCurrentX(99);
  s.Cls();
  EXPECT_TRUE(s.Ops().empty());
  EXPECT_EQ(s.CurrentX(), 0);
  EXPECT_FALSE(s.Picture().Empty());  // the background picture stays
  // Gives the new back colour something to erase, as Cls has already emptied the recording.
  s.PSet(1, 1);
  s.SetBackColor(0xFFFF);
  EXPECT_TRUE(s.Ops().empty());
  EXPECT_EQ(s.ClearCount(), 2);
  EXPECT_EQ(s.BackColor(), 0xFFFF);
}

TEST(SurfaceColourTest, SystemColoursResolveToTheClassicScheme) {
  EXPECT_EQ(gfx::ResolveColour(static_cast<std::int32_t>(0x8000000F)), gfx::RGB(212, 208, 200));
  EXPECT_EQ(gfx::ResolveColour(static_cast<std::int32_t>(0x80000005)), 0xFFFFFF);
  EXPECT_EQ(gfx::ResolveColour(0x123456), 0x123456);
  // Without the top bit set this is no system colour, so the high byte 0x7F is simply dropped.
  EXPECT_EQ(gfx::ResolveColour(0x7F123456), 0x123456);
}

}  // namespace
