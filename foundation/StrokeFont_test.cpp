// The stroke font: glyph values, the tables LoadStrokeFont fills, the
// transformation of a glyph and what DrawGlyph puts on the target.
#include "foundation/StrokeFont.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/os.h"
#include "platform/os_testutil.h"

namespace {

using gfx::DrawOp;

struct Point {
  int x, y;
  bool operator==(const Point&) const = default;
};

std::vector<Point> Parsed(const std::string& value) {
  StrokeFont = {};
  std::string s = value;
  ParseGlyph(s);
  std::vector<Point> pts;
  for (int i = 0; i < StrokeFont.GlyphPointCount; ++i)
    pts.push_back({StrokeFont.GlyphPointX[size_t(i)], StrokeFont.GlyphPointY[size_t(i)]});
  return pts;
}

TEST(ParseGlyphTest, PointsAreCompleteOnlyWithTheirComma) {
  struct Case {
    const char* value;
    std::vector<Point> points;
  } cases[] = {
      {"10;20,30;40,", {{10, 20}, {30, 40}}},
      {"10;20,30;40", {{10, 20}}},
      {"10;20,30", {{10, 20}}},
      {"", {}},
      {"-5;128,7;0,", {{-5, 128}, {7, 0}}},  // pen up on the way to the first
      {"1.5;2.5,", {{2, 2}}},                // halves to even
      {" 12 ; 7 ,3;4,", {{12, 7}, {3, 4}}},
      {"1 2;-3,", {{12, -3}}},                 // blanks inside a number drop out
      {"&H10;+5,007;-0,", {{16, 5}, {7, 0}}},  // hex, signs and leading zeros as Val reads them
      {"-32768;32767,", {{-32768, 32767}}},
      {"4x;9y,", {{4, 9}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parsed(c.value), c.points) << c.value;
}

TEST(ParseGlyphTest, ValuesAppendToTheTablesAndTheTextIsConsumed) {
  StrokeFont = {};
  std::string a = "1;2,";
  std::string b = "3;4,5;6,";
  ParseGlyph(a);
  ParseGlyph(b);
  EXPECT_TRUE(a.empty());
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(StrokeFont.GlyphPointCount, 3);
  EXPECT_EQ(StrokeFont.GlyphPointX[2], 5);
}

TEST(ParseGlyphTest, PointsBeyondTheTablesAreDropped) {
  StrokeFont = {};
  std::string many;
  for (int i = 0; i < 2100; ++i) many += std::to_string(i % 100) + ";1,";
  ParseGlyph(many);
  EXPECT_EQ(StrokeFont.GlyphPointCount, 2001);
  EXPECT_EQ(StrokeFont.GlyphPointX[2000], 0);  // point 2000 of "i % 100"
}

class StrokeFontFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    os::SetAppForTesting(dir.path(), "TEST");
    StrokeFont = {};
    CurrentGlyph = {};
  }
  void TearDown() override { os::SetAppForTesting("", ""); }
  void Load(const std::string& body) {
    dir.Write("STD.VGF", body);
    LoadStrokeFont();
  }
  ostest::TempDir dir;
};

TEST_F(StrokeFontFileTest, GlyphStartsFollowTheCodes) {
  Load("[OTHER]\r\n65=1;1,2;2,3;3,\r\n[SIMP]\r\n1=0;0,\r\n65=10;0,10;128,\r\n67=5;5,\r\n200=1;1,\r\n");
  const auto& f = StrokeFont;
  EXPECT_EQ(f.GlyphPointCount, 4);
  EXPECT_EQ(f.GlyphStart[1], 0);
  EXPECT_EQ(f.GlyphStart[2], 1);
  EXPECT_EQ(f.GlyphStart[65], 1);
  EXPECT_EQ(f.GlyphStart[66], 3);
  EXPECT_EQ(f.GlyphStart[67], 3);  // 66 is missing: an empty glyph
  EXPECT_EQ(f.GlyphStart[68], 4);
  EXPECT_EQ(f.GlyphStart[127], 4);
  EXPECT_EQ(f.GlyphStart[128], 0);  // never set
}

TEST_F(StrokeFontFileTest, MissingFileGivesEmptyGlyphs) {
  LoadStrokeFont();
  EXPECT_EQ(StrokeFont.GlyphPointCount, 0);
  gfx::Surface s;
  DrawStrokeText(s, "ABC", 0, 0, 120, 0);
  EXPECT_TRUE(s.Ops().empty());
}

TEST_F(StrokeFontFileTest, TransformScalesRotatesAndAdvancesThePen) {
  Load("[SIMP]\r\n65=0;128,10;128,10;0,\r\n");
  double x = 1000, y = 2000;
  TransformGlyph(65, 0, x, y, 1280);  // f = 1: glyph units are device units
  ASSERT_EQ(CurrentGlyph.PointCount, 3);
  EXPECT_NEAR(CurrentGlyph.GlyphDeviceX[0], 1000, 1e-9);
  EXPECT_NEAR(CurrentGlyph.GlyphDeviceY[0], 2000, 1e-9);
  EXPECT_NEAR(CurrentGlyph.GlyphDeviceX[1], 1010, 1e-9);
  EXPECT_NEAR(CurrentGlyph.GlyphDeviceY[2], 2000 - 128, 1e-9);  // glyph top is up
  EXPECT_NEAR(x, 1000 + 1280.0 / 12, 1e-9);
  EXPECT_NEAR(y, 2000, 1e-9);

  // Angle 90: the text runs upwards.
  x = 1000;
  y = 2000;
  TransformGlyph(65, 90, x, y, 1280);
  EXPECT_NEAR(CurrentGlyph.GlyphDeviceX[1], 1000, 1e-6);
  EXPECT_NEAR(CurrentGlyph.GlyphDeviceY[1], 1990, 1e-6);
  EXPECT_NEAR(CurrentGlyph.GlyphDeviceX[2], 1000 - 128, 1e-6);
  EXPECT_NEAR(x, 1000, 1e-6);
  EXPECT_NEAR(y, 2000 - 1280.0 / 12, 1e-6);

  // 128 glyph units are a tenth of the size.
  x = y = 0;
  TransformGlyph(65, 0, x, y, 200);
  EXPECT_NEAR(CurrentGlyph.GlyphDeviceY[2], -20, 1e-9);
}

TEST_F(StrokeFontFileTest, PenUpPointsAndSinglePointsBecomeDots) {
  // A stroke of two points, a pen-up move, a stroke of one point.
  Load("[SIMP]\r\n65=0;128,10;128,-20;100,\r\n66=5;64,\r\n");
  gfx::Surface s;
  s.SetForeColor(0xFF);
  double x = 0, y = 0;
  TransformGlyph(65, 0, x, y, 1280);
  DrawGlyph(s);
  ASSERT_EQ(s.Ops().size(), 3u);
  EXPECT_EQ(s.Ops()[0].kind, DrawOp::Kind::Line);
  EXPECT_EQ(s.Ops()[0].colour, 0xFF);
  EXPECT_EQ(s.Ops()[1].kind, DrawOp::Kind::Point);  // end of the stroke
  EXPECT_NEAR(s.Ops()[1].x1, 10, 1e-9);
  EXPECT_EQ(s.Ops()[2].kind, DrawOp::Kind::Point);  // the pen-up point itself
  EXPECT_NEAR(s.Ops()[2].x1, 20, 1e-9);
  EXPECT_NEAR(s.Ops()[2].y1, -28, 1e-9);

  s.Cls();
  TransformGlyph(66, 0, x, y, 1280);
  DrawGlyph(s);
  ASSERT_EQ(s.Ops().size(), 1u);
  EXPECT_EQ(s.Ops()[0].kind, DrawOp::Kind::Point);
}

TEST_F(StrokeFontFileTest, CharactersWithoutGlyphLeaveACellEmpty) {
  Load("[SIMP]\r\n65=0;128,\r\n");
  gfx::Surface s;
  DrawStrokeText(s, "AxAäA", 100, 500, 120, 0);  // x has no key, ä is above 127
  ASSERT_EQ(s.Ops().size(), 3u);
  EXPECT_NEAR(s.Ops()[0].x1, 100, 1e-9);
  EXPECT_NEAR(s.Ops()[1].x1, 100 + 2 * 10, 1e-9);
  EXPECT_NEAR(s.Ops()[2].x1, 100 + 4 * 10, 1e-9);
  EXPECT_NEAR(s.Ops()[2].y1, 500, 1e-9);
}

// The font shipped in data/: every sign a label can hold has a glyph, and
// the font stays within the tables.
TEST(ShippedStrokeFontTest, EveryPrintableCodeHasAGlyphWithinTheTables) {
  os::SetAppForTesting(SUITE_DATA_DIR, "TEST");
  StrokeFont = {};
  LoadStrokeFont();
  os::SetAppForTesting("", "");
  const auto& f = StrokeFont;
  EXPECT_GT(f.GlyphPointCount, 500);
  EXPECT_LE(f.GlyphPointCount, 2001);
  for (int k = 1; k <= 126; ++k) {
    const int n = f.GlyphStart[size_t(k + 1)] - f.GlyphStart[size_t(k)];
    if (k == 32) {
      EXPECT_EQ(n, 0);
      continue;
    }
    EXPECT_GT(n, 0) << "code " << k;
    EXPECT_LE(n, 31) << "code " << k;
    for (int j = f.GlyphStart[size_t(k)]; j < f.GlyphStart[size_t(k + 1)]; ++j) {
      const int x = std::abs(f.GlyphPointX[size_t(j)]), y = f.GlyphPointY[size_t(j)];
      EXPECT_TRUE(x >= 1 && x <= 96 && y >= 0 && y <= 168) << "code " << k << " point " << j;
    }
    // A glyph starts with the pen down: nothing to lift from.
    EXPECT_GE(f.GlyphPointX[size_t(f.GlyphStart[size_t(k)])], 0) << "code " << k;
  }
}

}  // namespace
