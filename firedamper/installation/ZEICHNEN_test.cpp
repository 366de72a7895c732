// The coordinate functions, the font loader and its limits, the glyph
// transform, stroke texts in Windows-1252 codes and the dimension line's
// pieces, asserted on a surface's recording.
#include "firedamper/installation/ZEICHNEN.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "foundation/DimensionLabel_testutil.h"
#include "foundation/modIniIO.h"
#include "platform/os.h"
#include "platform/vbruntime.h"
#include "testsupport/testutil.h"

namespace fdx::ZEICHNEN {
namespace {

namespace fs = std::filesystem;
using Kind = gfx::DrawOp::Kind;
using testsupport::ErrorOf;

gfx::Surface Box() {
  gfx::Surface s;
  s.SetDeviceSize(20000, 10000);
  s.SetOuterSize(20060, 10060);
  return s;
}

// World units of 100 device units each, origin at device (0, 0).
void View100() {
  ViewTransform = {};
  ViewTransform.ScaleX = 100;
  ViewTransform.ScaleY = 100;
}

// A font of one-point glyphs: every code from 'A' on is a dot at the pen.
void DotFont() {
  StrokeFont = {};
  std::string v = "0;128,";
  ParseGlyph(v);
  for (int k = 'A' + 1; k <= 256; ++k) StrokeFont.GlyphStart[static_cast<size_t>(k)] = 1;
}

// The program's font, glyph tables and view are what these tests change:
// each gets them back as it found them, so that no later test (the wall
// designer draws with the font it finds loaded) meets a font made up here.
class FdxZeichnenTest : public ::testing::Test {
 protected:
  void TearDown() override {
    StrokeFont = font_;
    ::CurrentGlyph = glyph_;
    ViewTransform = view_;
  }

 private:
  StrokeFontTables font_ = StrokeFont;
  TransformedGlyph glyph_ = ::CurrentGlyph;
  ViewTransformState view_ = ViewTransform;
};

TEST_F(FdxZeichnenTest, CoordinatesRoundHalvesToEven) {
  ViewTransform = {};
  ViewTransform.WorldMinX = 0;
  ViewTransform.ScaleX = 2;
  ViewTransform.DeviceLeft = 180;
  ViewTransform.WorldMinY = -10;
  ViewTransform.ScaleY = 3;
  ViewTransform.DeviceTop = 50;
  EXPECT_EQ(DrawX(10.25), 200);  // 200.5
  EXPECT_EQ(DrawX(10.75), 202);  // 201.5
  EXPECT_EQ(DrawLen(10.25), 20);  // 20.5
  EXPECT_EQ(DrawY(0.5), 82);      // 81.5
  EXPECT_EQ(DrawLen(-1.25), -2);
  // Outside 32 bits: overflow.
  EXPECT_EQ(ErrorOf([] { DrawX(2e9); }), 6);
  EXPECT_EQ(ErrorOf([] { DrawLen(1e300 * 1e10); }), 6);
}

TEST_F(FdxZeichnenTest, ParseGlyphCountsOnlyCompletePoints) {
  struct Case {
    const char* value;
    int points;
  } cases[] = {
      {"10;20,30;40", 1},  // the second point has no ","
      {"5;7,9;", 1},
      {"0;128,40;0,80;128,-20;64,60;64,", 5},
      {"", 0},
      {"12", 0},
      {" 3 ;  4 ,x", 1},  // blanks before numbers, trailing text without ";"
  };
  for (const Case& c : cases) {
    StrokeFont = {};
    std::string v = c.value;
    ParseGlyph(v);
    EXPECT_EQ(StrokeFont.GlyphPointCount, c.points) << c.value;
  }
  StrokeFont = {};
  std::string v = "10;20,-30.5;-40.5,";
  ParseGlyph(v);
  EXPECT_EQ(StrokeFont.GlyphPointX[0], 10);
  EXPECT_EQ(StrokeFont.GlyphPointY[0], 20);
  EXPECT_EQ(StrokeFont.GlyphPointX[1], -30);  // halves to even
  EXPECT_EQ(StrokeFont.GlyphPointY[1], -40);
  EXPECT_TRUE(v.empty());
}

TEST_F(FdxZeichnenTest, FontLimitsRaiseTheClassicErrors) {
  // 2001 points fit; the 2002nd is out of range.
  StrokeFont = {};
  std::string many;
  for (int i = 0; i < 2001; ++i) many += "1;1,";
  ParseGlyph(many);
  EXPECT_EQ(StrokeFont.GlyphPointCount, 2001);
  std::string one = "2;2,";
  EXPECT_EQ(ErrorOf([&] { ParseGlyph(one); }), 9);

  StrokeFont = {};
  std::string big = "32767;-32768,32768;0,";
  EXPECT_EQ(ErrorOf([&] { ParseGlyph(big); }), 6);
  EXPECT_EQ(StrokeFont.GlyphPointCount, 1);

  // A glyph of 31 points draws; one of 32 is out of range.
  StrokeFont = {};
  std::string g;
  for (int i = 0; i < 32; ++i) g += "1;1,";
  ParseGlyph(g);
  StrokeFont.GlyphStart[66] = 31;  // 'A' = 65: 31 points, 'B': 1 more
  for (int k = 67; k <= 256; ++k) StrokeFont.GlyphStart[static_cast<size_t>(k)] = 32;
  double x = 0, y = 0;
  TransformGlyph('A', 0, x, y, 120);
  EXPECT_EQ(CurrentGlyph.PointCount, 31);
  StrokeFont.GlyphStart[66] = 0;  // 'A' holds nothing, 'B' all 32 points
  EXPECT_EQ(ErrorOf([&] { TransformGlyph('B', 0, x, y, 120); }), 9);
  EXPECT_EQ(ErrorOf([&] { TransformGlyph(256, 0, x, y, 120); }), 9);
  EXPECT_EQ(ErrorOf([&] { TransformGlyph(-1, 0, x, y, 120); }), 9);

  gfx::Surface s = Box();
  EXPECT_EQ(ErrorOf([&] { DrawStrokeText(s, "A", 0, 0, 32768, 0); }), 6);
  EXPECT_EQ(ErrorOf([&] { DrawStrokeText(s, "A", 0, 0, 32767, 0); }), 0);
}

TEST_F(FdxZeichnenTest, GlyphPointAndPenAdvanceAtZeroAndNinetyDegrees) {
  StrokeFont = {};
  std::string v = "100;28,";
  ParseGlyph(v);
  for (int k = 'A' + 1; k <= 256; ++k) StrokeFont.GlyphStart[static_cast<size_t>(k)] = 1;

  double x = 1000, y = 2000;
  TransformGlyph('A', 0, x, y, 1280);
  ASSERT_EQ(CurrentGlyph.PointCount, 1);
  EXPECT_NEAR(CurrentGlyph.GlyphDeviceX[0], 1100, 1e-9);
  EXPECT_NEAR(CurrentGlyph.GlyphDeviceY[0], 1900, 1e-9);
  EXPECT_TRUE(CurrentGlyph.GlyphPenDown[0]);
  EXPECT_NEAR(x, 1106.67, 0.005);
  EXPECT_NEAR(y, 2000, 1e-9);

  x = 1000, y = 2000;
  TransformGlyph('A', 90, x, y, 1280);
  EXPECT_NEAR(CurrentGlyph.GlyphDeviceX[0], 900, 1e-6);
  EXPECT_NEAR(CurrentGlyph.GlyphDeviceY[0], 1900, 1e-6);
  EXPECT_NEAR(x, 1000, 1e-6);
  EXPECT_NEAR(y, 2000 - 106.67, 0.005);

  // A negative x lifts the pen, a negative y is drawn as its magnitude.
  StrokeFont = {};
  v = "-100;-28,";
  ParseGlyph(v);
  for (int k = 'A' + 1; k <= 256; ++k) StrokeFont.GlyphStart[static_cast<size_t>(k)] = 1;
  x = 1000, y = 2000;
  TransformGlyph('A', 0, x, y, 1280);
  EXPECT_FALSE(CurrentGlyph.GlyphPenDown[0]);
  EXPECT_NEAR(CurrentGlyph.GlyphDeviceX[0], 1100, 1e-9);
  EXPECT_NEAR(CurrentGlyph.GlyphDeviceY[0], 1900, 1e-9);
}

TEST_F(FdxZeichnenTest, StrokeTextTakesWindows1252CodesAndAdvancesOverEmptyGlyphs) {
  // Only code 16 and 'é' (233) have a glyph, each a dot at the pen.
  StrokeFont = {};
  std::string v = "0;128,0;128,";
  ParseGlyph(v);
  for (int k = 17; k <= 233; ++k) StrokeFont.GlyphStart[static_cast<size_t>(k)] = 1;
  for (int k = 234; k <= 256; ++k) StrokeFont.GlyphStart[static_cast<size_t>(k)] = 2;

  gfx::Surface s = Box();
  DrawStrokeText(s, "\x10" "a\xC3\xA9", 1000, 500, 1200, 0);
  ASSERT_EQ(s.Ops().size(), 2u);
  EXPECT_EQ(s.Ops()[0].kind, Kind::Point);
  EXPECT_NEAR(s.Ops()[0].x1, 1000, 1e-9);
  // 'a' is empty but still moves the pen by size / 12.
  EXPECT_NEAR(s.Ops()[1].x1, 1000 + 2 * 100, 1e-9);
  EXPECT_NEAR(s.Ops()[1].y1, 500, 1e-9);
  s.Cls();
  DrawStrokeText(s, "", 0, 0, 100, 0);
  EXPECT_TRUE(s.Ops().empty());
}

struct Seg {
  double x1, y1, x2, y2;
};

std::vector<Seg> Lines(const gfx::Surface& s) {
  std::vector<Seg> out;
  for (const auto& o : s.Ops())
    if (o.kind == Kind::Line) out.push_back({o.x1, o.y1, o.x2, o.y2});
  return out;
}
std::vector<Seg> Dots(const gfx::Surface& s) {
  std::vector<Seg> out;
  for (const auto& o : s.Ops())
    if (o.kind == Kind::Point) out.push_back({o.x1, o.y1, 0, 0});
  return out;
}

TEST_F(FdxZeichnenTest, HorizontalDimensionTextGapTicksAndArrows) {
  DotFont();
  View100();
  gfx::Surface s = Box();
  DimensionLine dim{0, 0, 100, 0, "AAAAAA"};
  DrawDimension(s, dim, 5);
  // Text: h = 5.75 * 5 / 1.2 = 23.96; start (50 - 23.96, 5) world.
  const auto dots = Dots(s);
  ASSERT_EQ(dots.size(), 6u);
  EXPECT_EQ(dots[0].x1, 2604);
  EXPECT_EQ(dots[0].y1, 500);
  // Size DrawLen(100) = 10000: each character advances 833.33.
  EXPECT_NEAR(dots[1].x1, 2604 + 10000.0 / 12, 1e-6);
  const auto l = Lines(s);
  ASSERT_EQ(l.size(), 8u);
  auto expect = [](const Seg& a, double x1, double y1, double x2, double y2) {
    EXPECT_EQ(a.x1, x1);
    EXPECT_EQ(a.y1, y1);
    EXPECT_EQ(a.x2, x2);
    EXPECT_EQ(a.y2, y2);
  };
  // The gap: 6 * 5 / 1.2 = 25 for the text and 3.75 either side.
  expect(l[0], 0, 0, 2125, 0);         // line piece 0 .. 21.25
  expect(l[1], 10000, 0, 7875, 0);     // line piece 100 .. 78.75
  expect(l[2], 0, 500, 0, -500);       // tick, 5.005 rounds to 500
  expect(l[3], 10000, 500, 10000, -500);
  expect(l[4], 0, 0, 483, -129);       // arrow legs to (4.83, -1.29)
  expect(l[5], 10000, 0, 9517, 129);   // and (95.17, 1.29)
  expect(l[6], 0, 0, 483, 129);
  expect(l[7], 10000, 0, 9517, -129);
}

TEST_F(FdxZeichnenTest, RightToLeftHorizontalDimensionIsDrawnAsLeftToRight) {
  DotFont();
  View100();
  gfx::Surface a = Box(), b = Box();
  DimensionLine ltr{0, 10, 100, 10, "AAA"};
  DimensionLine rtl{100, 10, 0, 10, "AAA"};
  DrawDimension(a, ltr, 5);
  DrawDimension(b, rtl, 5);
  ASSERT_EQ(a.Ops().size(), b.Ops().size());
  for (size_t i = 0; i < a.Ops().size(); ++i) {
    EXPECT_EQ(a.Ops()[i].x1, b.Ops()[i].x1) << i;
    EXPECT_EQ(a.Ops()[i].y1, b.Ops()[i].y1) << i;
    EXPECT_EQ(a.Ops()[i].x2, b.Ops()[i].x2) << i;
    EXPECT_EQ(a.Ops()[i].y2, b.Ops()[i].y2) << i;
  }
  // The arrow legs point inward from both ends.
  const auto l = Lines(b);
  EXPECT_GT(l[4].x2, l[4].x1);
  EXPECT_LT(l[5].x2, l[5].x1);
  // The record the caller handed in is left as given.
  EXPECT_EQ(rtl.X1, 100);
}

TEST_F(FdxZeichnenTest, VerticalDimensionTextRunsDownOnTheLeft) {
  // A glyph of two points along x shows the direction the text runs in.
  StrokeFont = {};
  std::string v = "0;128,100;128,";
  ParseGlyph(v);
  for (int k = 'A' + 1; k <= 256; ++k) StrokeFont.GlyphStart[static_cast<size_t>(k)] = 2;
  View100();
  gfx::Surface s = Box();
  DimensionLine dim{0, 0, 0, -50, "A"};
  DrawDimension(s, dim, 5);
  const auto l = Lines(s);
  ASSERT_EQ(l.size(), 9u);
  // Text start x = -d, the stroke pointing down the device.
  EXPECT_EQ(l[0].x1, -500);
  EXPECT_NEAR(l[0].x2, -500, 1e-6);
  EXPECT_GT(l[0].y2, l[0].y1);
  // Gap pieces along x = 0 from each end towards the centre (-25).
  EXPECT_EQ(l[1].x1, 0);
  EXPECT_EQ(l[1].y1, 0);
  EXPECT_EQ(l[1].y2, vb::CLng((-25 + 5 / 1.2 + 3.75) * 100));
  EXPECT_EQ(l[2].y1, -5000);
}

TEST_F(FdxZeichnenTest, TooShortDimensionDrawsNothingAndFlatViewFlipsTheTextSide) {
  DotFont();
  View100();
  gfx::Surface s = Box();
  DimensionLine tiny{0, 0, 0.005, 0, "AAA"};
  DrawDimension(s, tiny, 5);
  EXPECT_TRUE(s.Ops().empty());

  ViewTransform.ScaleY = -100;
  DimensionLine dim{0, 0, 100, 0, "AAAAAA"};
  DrawDimension(s, dim, 5);
  const auto dots = Dots(s);
  ASSERT_FALSE(dots.empty());
  EXPECT_EQ(dots[0].y1, 500);  // DrawY(-5) with a negative scale
}

TEST_F(FdxZeichnenTest, LoadStrokeFontReadsCodesOneTo255FromTheProgramFolder) {
  testsupport::TempDir dir;
  {
    std::ofstream f(fs::path(dir.path()) / "STD.VGF", std::ios::binary);
    f << "[SIMP]\r\n1=1;1,\r\n126=2;2,3;3,\r\n200=4;4,\r\n255=5;5,6;6,\r\n256=9;9,\r\n";
  }
  os::SetAppForTesting(dir.path(), "FDXDIM");
  IniReload((fs::path(dir.path()) / "STD.VGF").string());
  LoadStrokeFont();
  const auto& g = StrokeFont.GlyphStart;
  EXPECT_EQ(g[0], 0);
  EXPECT_EQ(g[1], 0);
  EXPECT_EQ(g[2], 1);
  EXPECT_EQ(g[127] - g[126], 2);
  EXPECT_EQ(g[201] - g[200], 1);
  EXPECT_EQ(g[256] - g[255], 2);
  EXPECT_EQ(StrokeFont.GlyphPointCount, 6);  // key 256 is not read
  EXPECT_EQ(StrokeFont.GlyphPointX[g[200]], 4);

  // Without the file every glyph is empty and nothing is reported.
  fs::remove(fs::path(dir.path()) / "STD.VGF");
  IniReload((fs::path(dir.path()) / "STD.VGF").string());
  LoadStrokeFont();
  EXPECT_EQ(StrokeFont.GlyphStart[256], 0);
  os::SetAppForTesting("", "");
}

TEST_F(FdxZeichnenTest, ShippedFontHasTheSignsOfTheDetailDimensions) {
  testsupport::TempDir dir;
  fs::copy_file(SUITE_DATA_DIR "/STD.VGF", fs::path(dir.path()) / "STD.VGF");
  os::SetAppForTesting(dir.path(), "FDXDIM");
  LoadStrokeFont();
  const auto& g = StrokeFont.GlyphStart;
  for (int code : {16, 17, 18, int('0'), int('4'), int('7'), int('W'), int('=')})
    EXPECT_GT(g[static_cast<size_t>(code + 1)], g[static_cast<size_t>(code)]) << code;
  os::SetAppForTesting("", "");
}


// The figure of a dimension stands in the gap of its line with room either
// side: no piece of the line, no tick and no arrow runs through or touches
// the shipped font's strokes, for a short figure as for a long one, across
// and upright (the wall's thickness "W=75" over 75 mm). A line too short
// for its figure between the arrow heads (the solid board wall of 40 mm,
// "W=40"; one board of 12.5 mm, "W=12,5") has it beside its end.
TEST_F(FdxZeichnenTest, TheFigureOfADimensionStandsClearOfItsLine) {
  testsupport::TempDir dir;
  fs::copy_file(SUITE_DATA_DIR "/STD.VGF", fs::path(dir.path()) / "STD.VGF");
  struct Case {
    double x1, y1, x2, y2;
    const char* text;
  };
  for (const Case& c : {Case{0, 0, 100, 0, "W=70"}, Case{0, 0, 75, 0, "W=75"}, Case{0, 0, 100, 0, "W=7"}, Case{0, 0, 100, 0, "W=125"},
                        Case{100, 0, 0, 0, "W=70"}, Case{0, 0, 0, -80, "W=70"},
                        Case{0, -80, 0, 0, "W=70"}, Case{0, 0, 40, 0, "W=40"}, Case{0, 0, 12.5, 0, "W=12,5"},
                        Case{0, 0, 0, -40, "W=40"}}) {
    SCOPED_TRACE(std::string(c.text) + " from (" + std::to_string(c.x1) + ", " + std::to_string(c.y1) + ")");
    auto draw = [&](bool font) {
      os::SetAppForTesting(dir.path(), "FDXDIM");
      LoadStrokeFont();
      if (!font) StrokeFont = {};
      View100();
      ViewTransform.DeviceLeft = 10000;
      ViewTransform.DeviceTop = 10000;
      gfx::Surface s = Box();
      DimensionLine dim{c.x1, c.y1, c.x2, c.y2, c.text};
      DrawDimension(s, dim, 5);
      return s.Ops();
    };
    EXPECT_EQ(dimtest::LinesThroughTheLabel(draw(true), draw(false)), "");
  }
  os::SetAppForTesting("", "");
}

}  // namespace
}  // namespace fdx::ZEICHNEN
