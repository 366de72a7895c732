// FitView margins and centring, the world-to-device mapping and the parts
// of a dimension line, asserted on the target's recording.
#include "foundation/ZEICHNEN.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "foundation/StrokeFont.h"
#include "platform/os.h"
#include "platform/os_testutil.h"
#include "platform/printer.h"
#include "platform/render.h"
#include "platform/vbruntime.h"

namespace {

using gfx::DrawOp;

// A picture box of 3000 x 1500 twips inside a 30-twip border.
gfx::Surface Box() {
  gfx::Surface s;
  s.SetDeviceSize(3000, 1500);
  s.SetOuterSize(3060, 1560);
  return s;
}

class FitViewTest : public ::testing::Test {
 protected:
  void SetUp() override { ViewTransform = {}; }
};

TEST_F(FitViewTest, NothingIsMappedBeforeTheFirstFit) {
  EXPECT_EQ(WorldToX(123.4), 0);
  EXPECT_EQ(WorldToY(-5), 0);
  EXPECT_EQ(WorldToLength(99), 0);
}

TEST_F(FitViewTest, WideBoxShrinksTheHorizontalExtentAndCentresWithTheOuterWidth) {
  gfx::Surface box = Box();
  FitView(box, {{0, 0}, {100, 50}, {40, 10}});
  const auto& v = ViewTransform;
  EXPECT_EQ(v.WorldMinX, 0);
  EXPECT_EQ(v.WorldMaxX, 100);
  EXPECT_EQ(v.WorldMaxY, 50);
  // ScaleX 2640 / 100 = 26.4 > ScaleY 1140 / 50 = 22.8.
  EXPECT_EQ(v.DeviceRight, 2435 + 402);  // round(2820 * 22.8 / 26.4) + left
  EXPECT_EQ(v.DeviceLeft, 402);          // (3060 + 180 - 2435) / 2 = 402.5, to even
  EXPECT_EQ(v.DeviceTop, 180);
  EXPECT_EQ(v.DeviceBottom, 1320);
  EXPECT_DOUBLE_EQ(v.ScaleX, 22.8);
  EXPECT_DOUBLE_EQ(v.ScaleY, 22.8);
  EXPECT_EQ(WorldToX(0), 402);
  EXPECT_EQ(WorldToY(50), 1320);
  EXPECT_EQ(WorldToLength(10), 228);
}

TEST_F(FitViewTest, TallBoxShrinksTheVerticalExtentAndCentresWithTheOuterHeight) {
  gfx::Surface box = Box();
  FitView(box, {{100, 10}, {0, 0}});
  const auto& v = ViewTransform;
  // ScaleX 26.4 <= ScaleY 114.
  EXPECT_EQ(v.DeviceLeft, 180);
  EXPECT_EQ(v.DeviceRight, 2820);
  EXPECT_EQ(v.DeviceTop, 717);             // (1560 + 180 - 306) / 2
  EXPECT_EQ(v.DeviceBottom, 306 + 717);    // round(1320 * 26.4 / 114) + top
  EXPECT_DOUBLE_EQ(v.ScaleY, 26.4);
}

TEST_F(FitViewTest, PrinterMarginsAreAFifteenthAndTwoLinesAtTheBottom) {
  gfx::Printer printer("PDF", "");
  printer.SetFontName("Courier New");
  printer.SetFontSize(10);
  FitView(printer, {{0, 0}, {1000, 10}});
  const auto& v = ViewTransform;
  const std::int32_t left = vb::CLng(printer.ScaleWidth() / 15);  // 11426 / 15 = 761.7
  EXPECT_EQ(left, 762);
  EXPECT_EQ(v.DeviceLeft, left);
  EXPECT_EQ(v.DeviceRight, 11426 - 762);
  const std::int32_t bottom = vb::CLng(printer.ScaleHeight() - 2 * printer.TextHeight("W"));
  const double scale = double(11426 - 2 * 762) / 1000;
  const std::int32_t shrunk = vb::CLng(bottom * scale / (bottom / 10.0));
  EXPECT_EQ(v.DeviceTop, vb::CLng((printer.Height() + 0 - shrunk) / 2));
  EXPECT_EQ(v.DeviceBottom, shrunk + v.DeviceTop);
  EXPECT_DOUBLE_EQ(v.ScaleY, scale);
}

TEST_F(FitViewTest, PrinterTopMarginIsZeroForATallSketch) {
  gfx::Printer printer("PDF", "");
  FitView(printer, {{0, 0}, {10, 1000}});
  EXPECT_EQ(ViewTransform.DeviceTop, 0);
  EXPECT_EQ(ViewTransform.DeviceBottom,
            vb::CLng(printer.ScaleHeight() - 2 * printer.TextHeight("W")));
}

TEST_F(FitViewTest, PointsWithoutExtentAreADivisionByZero) {
  gfx::Surface box = Box();
  try {
    FitView(box, {{5, 0}, {5, 10}});
    FAIL();
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), vb::errDivisionByZero);
  }
}

TEST_F(FitViewTest, MappingRoundsHalvesToEven) {
  ViewTransform.ScaleX = ViewTransform.ScaleY = 1;
  EXPECT_EQ(WorldToX(2.5), 2);
  EXPECT_EQ(WorldToX(3.5), 4);
  EXPECT_EQ(WorldToY(-0.5), 0);
  EXPECT_EQ(WorldToLength(1.5), 2);
}

// Dimensions are drawn with world = device (scale 1, no offset) and a font
// whose "1" is a single point at the pen position, so each label character
// shows up as one point where its cell starts.
class DrawDimensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ViewTransform = {};
    ViewTransform.ScaleX = ViewTransform.ScaleY = 1;
    StrokeFont = {};
    std::string one = "0;128,";
    ParseGlyph(one);
    for (int k = 2; k <= 128; ++k) StrokeFont.GlyphStart[size_t(k)] = k > 49 ? 1 : 0;
    target = Box();
    target.SetForeColor(0xFF);
  }
  std::vector<DrawOp> Lines() const {
    std::vector<DrawOp> lines;
    for (const auto& op : target.Ops())
      if (op.kind == DrawOp::Kind::Line) lines.push_back(op);
    return lines;
  }
  std::vector<DrawOp> Points() const {
    std::vector<DrawOp> points;
    for (const auto& op : target.Ops())
      if (op.kind == DrawOp::Kind::Point) points.push_back(op);
    return points;
  }
  static void ExpectLine(const DrawOp& op, double x1, double y1, double x2, double y2) {
    EXPECT_EQ(op.x1, x1);
    EXPECT_EQ(op.y1, y1);
    EXPECT_EQ(op.x2, x2);
    EXPECT_EQ(op.y2, y2);
  }
  gfx::Surface target;
};

TEST_F(DrawDimensionTest, HorizontalDimensionHasGapTicksAndInwardArrows) {
  DrawDimension(target, {100, 200, 300, 200, "11"}, 10);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 8u);
  // Label first, then the two halves with a gap of n h / 1.2 + 0.75 h
  // each side.
  EXPECT_EQ(target.Ops()[0].kind, DrawOp::Kind::Point);
  ExpectLine(lines[0], 100, 200, 176, 200);  // 200 - 16.67 - 7.5
  ExpectLine(lines[1], 300, 200, 224, 200);
  ExpectLine(lines[2], 100, 210, 100, 190);  // ticks of half length h + 0.005
  ExpectLine(lines[3], 300, 210, 300, 190);
  ExpectLine(lines[4], 100, 200, 110, 197);  // +15 degrees at P1, then P2
  ExpectLine(lines[5], 300, 200, 290, 203);
  ExpectLine(lines[6], 100, 200, 110, 203);  // -15 degrees
  ExpectLine(lines[7], 300, 200, 290, 197);
  for (const auto& op : lines) EXPECT_EQ(op.colour, 0xFF);

  // The label: size 20 h, angle 0, centred on the midpoint, h below.
  const auto points = Points();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_DOUBLE_EQ(points[0].x1, 185);  // 200 - 1.75 * 10 / 1.2 = 185.4
  EXPECT_DOUBLE_EQ(points[0].y1, 210);
  EXPECT_NEAR(points[1].x1, 185 + 200.0 / 12, 1e-9);
  EXPECT_NEAR(points[1].y1, 210, 1e-9);
}

TEST_F(DrawDimensionTest, ReversedHorizontalDimensionReadsLeftToRightWithArrowsOutside) {
  DrawDimension(target, {300, 200, 100, 200, "11"}, 10);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 8u);
  ExpectLine(lines[0], 300, 200, 176, 200);  // the halves cross the label
  ExpectLine(lines[4], 300, 200, 310, 197);  // away from the dimension
  ExpectLine(lines[5], 100, 200, 90, 203);
  const auto points = Points();
  EXPECT_GT(points[1].x1, points[0].x1);  // angle 0
}

TEST_F(DrawDimensionTest, VerticalDimensionsStandAt270And90Degrees) {
  struct Case {
    double y1, y2;
    double dirY;  // the label's reading direction on the device
  } cases[] = {{100, 300, +1}, {300, 100, -1}};
  for (const Case& c : cases) {
    target.Cls();
    DrawDimension(target, {100, c.y1, 100, c.y2, "11"}, 10);
    const auto points = Points();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[1].x1 - points[0].x1, 0, 1e-6);
    EXPECT_NEAR(points[1].y1 - points[0].y1, c.dirY * 200.0 / 12, 1e-6);
    // Beside the line by h, on the side the angle puts it.
    EXPECT_DOUBLE_EQ(points[0].x1, 100 - c.dirY * 10);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2].x1, 100 - c.dirY * 10);  // tick across the line
    EXPECT_EQ(lines[2].x2, 100 + c.dirY * 10);
  }
}

TEST_F(DrawDimensionTest, TheLabelRunsFromP1TowardsP2InEveryQuadrant) {
  struct Case {
    double dx, dy;
  } cases[] = {{300, 400}, {-300, 400}, {-300, -400}, {300, -400}, {0, 500}, {500, 0}};
  for (const Case& c : cases) {
    target.Cls();
    DrawDimension(target, {1000, 1000, 1000 + c.dx, 1000 + c.dy, "11"}, 10);
    const auto points = Points();
    ASSERT_EQ(points.size(), 2u);
    const double L = std::hypot(c.dx, c.dy);
    const double ax = points[1].x1 - points[0].x1, ay = points[1].y1 - points[0].y1;
    // The label's angle is rounded to whole degrees.
    EXPECT_NEAR(ax / (200.0 / 12), c.dx / L, 0.01) << c.dx << "," << c.dy;
    EXPECT_NEAR(ay / (200.0 / 12), c.dy / L, 0.01) << c.dx << "," << c.dy;
  }
}

TEST_F(DrawDimensionTest, DiagonalDimensionMapsEveryPart) {
  DrawDimension(target, {0, 0, 300, 400, ""}, 10);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 8u);
  ExpectLine(lines[0], 0, 0, 150, 200);  // an empty label leaves no gap
  ExpectLine(lines[1], 300, 400, 150, 200);
  // cos θ = 0.6, sin θ = -0.8: ticks along (-0.8, 0.6) · 10.005.
  ExpectLine(lines[2], -8, 6, 8, -6);
  ExpectLine(lines[3], 292, 406, 308, 394);
  EXPECT_TRUE(Points().empty());
}

TEST_F(DrawDimensionTest, ArrowsOnlyAboveLength75) {
  DrawDimension(target, {0, 0, 75, 0, "1"}, 5);
  EXPECT_EQ(Lines().size(), 4u);
  target.Cls();
  DrawDimension(target, {0, 0, 75.01, 0, "1"}, 5);
  EXPECT_EQ(Lines().size(), 8u);
}

TEST_F(DrawDimensionTest, TooShortDimensionDrawsNothingNotEvenItsLabel) {
  DrawDimension(target, {10, 10, 10.005, 10.005, "11"}, 10);
  EXPECT_TRUE(target.Ops().empty());
  DrawDimension(target, {10, 10, 10.02, 10, "11"}, 10);
  EXPECT_FALSE(target.Ops().empty());
}

}  // namespace

// A louvre front view with its dimensions in the shipped stroke font,
// rendered as the picture box shows it. The PNG goes into the test's temp
// folder and, when DRAW_SKETCH_PNG names a path, there too, to be looked at.

namespace {

TEST(DimensionedSketchTest, PictureBoxWithStrokeFontDimensionsRendersToPng) {
  os::SetAppForTesting(SUITE_DATA_DIR, "TEST");
  StrokeFont = {};
  LoadStrokeFont();
  os::SetAppForTesting("", "");
  ASSERT_GT(StrokeFont.GlyphPointCount, 500);

  gfx::Surface box;
  box.SetDeviceSize(9000, 7500);
  box.SetOuterSize(9060, 7560);
  box.SetBackColor(0xFFFFFF);
  box.SetForeColor(0);
  ViewTransform = {};
  // World in mm: a louvre 1000 wide and 600 high with room for its
  // dimensions, and room below for a sample of every glyph.
  FitView(box, {{-150, -150}, {1150, 1000}});
  auto line = [&](double x1, double y1, double x2, double y2) {
    box.Line(WorldToX(x1), WorldToY(y1), WorldToX(x2), WorldToY(y2));
  };
  box.SetDrawWidth(2);
  line(0, 0, 1000, 0);
  line(1000, 0, 1000, 600);
  line(1000, 600, 0, 600);
  line(0, 600, 0, 0);
  box.SetDrawWidth(1);
  for (int y = 75; y < 600; y += 75) line(20, y, 980, y);  // the blades
  box.SetForeColor(gfx::RGB(0, 0, 160));
  DrawDimension(box, {0, 680, 1000, 680, "1000"}, 14);
  DrawDimension(box, {1080, 600, 1080, 0, "600"}, 14);
  DrawDimension(box, {0, -60, 300, -60, "300"}, 14);
  DrawDimension(box, {0, 600, 1000, 0, "B=1000 H=600"}, 10);
  box.SetForeColor(gfx::RGB(160, 0, 0));
  DrawStrokeText(box, "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789", 300, 6000, 2400, 0);
  DrawStrokeText(box, "abcdefghijklmnopqrstuvwxyz", 300, 6500, 2400, 0);
  DrawStrokeText(box, "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", 300, 7000, 2400, 0);
  std::string signs;
  for (int c = 1; c <= 31; ++c) signs += static_cast<char>(c);
  DrawStrokeText(box, signs, 300, 7400, 2400, 0);
  DrawStrokeText(box, "30 Grad", 6800, 5400, 2400, 30);

  ostest::TempDir dir;
  gfx::WritePng(box, dir / "sketch.png");
  const gfx::Picture back = gfx::LoadPicture(dir / "sketch.png");
  EXPECT_EQ(back.PixelWidth(), 600);
  EXPECT_EQ(back.PixelHeight(), 500);
  // Ink in the three colours is there: black outline, blue dimensions, red text.
  int black = 0, blue = 0, red = 0;
  for (std::uint32_t px : back.Data()->pixels) {
    const int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
    if (r < 40 && g < 40 && b < 40) ++black;
    if (b > 120 && r < 60 && g < 60) ++blue;
    if (r > 120 && g < 60 && b < 60) ++red;
  }
  EXPECT_GT(black, 1000);
  EXPECT_GT(blue, 300);
  EXPECT_GT(red, 300);
  if (const char* out = std::getenv("DRAW_SKETCH_PNG"); out && *out) gfx::WritePng(box, out);
}

}  // namespace
