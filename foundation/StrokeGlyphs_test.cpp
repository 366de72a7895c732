// The one stroke font of the suite with the variants its programs use: the
// codes read from a small font file, the scale and advance, the limits
// dropped or raised, and the shipped font's German letters.
#include "foundation/StrokeGlyphs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "foundation/StrokeFont.h"
#include "foundation/modIniIO.h"
#include "platform/os.h"
#include "testsupport/testutil.h"

namespace {

using Kind = gfx::DrawOp::Kind;
using testsupport::ErrorOf;

// The variants of the programs: the shared sketches, the air outlet
// program (cell height = size, advance size / 1.2, 41 points) and the fire
// damper program (codes up to 255, the limits are errors).
constexpr stroke::Variant kShared{};
constexpr stroke::Variant kCell{.FirstCode = 33,
                                .LastCode = 254,
                                .UnitsPerSize = 128,
                                .AdvanceDivisor = 1.2,
                                .MaxGlyphPoints = 41,
                                .LimitsRaise = false};
constexpr stroke::Variant kStrict{.FirstCode = 1, .LastCode = 255, .LimitsRaise = true};

class StrokeGlyphsTest : public ::testing::Test {
 protected:
  // testdata/stroke/STD.VGF holds keys 1, 32, 33, 65, 126, 127, 200, 246,
  // 254, 255 and 256 with 1, 1, 2, 3, 2, 1, 1, 3, 1, 2 and 1 points.
  void SetUp() override { os::SetAppForTesting(TESTDATA_DIR "/stroke", "TEST"); }
  void TearDown() override { os::SetAppForTesting("", ""); }
  StrokeFontTables font;
  TransformedGlyph glyph;
};

TEST_F(StrokeGlyphsTest, EachVariantReadsItsCodesOfTheFile) {
  struct Case {
    const char* name;
    stroke::Variant variant;
    int points;
    std::map<int, int> starts;  // GlyphStart entries worked out by hand
  } cases[] = {
      {"1..126", kShared, 9, {{1, 0}, {2, 1}, {33, 2}, {34, 4}, {66, 7}, {127, 9}, {128, 0}, {256, 0}}},
      {"33..254", kCell, 13, {{33, 0}, {34, 2}, {66, 5}, {128, 8}, {201, 9}, {247, 12}, {255, 13}, {256, 0}}},
      {"1..255", kStrict, 17, {{2, 1}, {33, 2}, {128, 10}, {201, 11}, {247, 14}, {255, 15}, {256, 17}}},
  };
  for (const Case& c : cases) {
    font = {};
    stroke::LoadStrokeFont(font, c.variant);
    EXPECT_EQ(font.GlyphPointCount, c.points) << c.name;
    for (const auto& [code, start] : c.starts)
      EXPECT_EQ(font.GlyphStart[static_cast<size_t>(code)], start) << c.name << " code " << code;
  }
}

TEST_F(StrokeGlyphsTest, TheVariantSetsScaleAndAdvance) {
  // Glyph 33: (0, 128) at the pen, (100, 28) 100 right of it and 100 up in
  // font units. Size 1280 at (1000, 2000).
  struct Case {
    const char* name;
    stroke::Variant variant;
    std::int16_t angle;
    double x, y;        // device point of (100, 28)
    double penX, penY;  // the pen after the character
  } cases[] = {
      {"1280 units, 0 degrees", kShared, 0, 1100, 1900, 1000 + 1280.0 / 12, 2000},
      {"1280 units, 90 degrees", kShared, 90, 900, 1900, 1000, 2000 - 1280.0 / 12},
      {"128 units, 0 degrees", kCell, 0, 2000, 1000, 1000 + 1280 / 1.2, 2000},
      {"128 units, 90 degrees", kCell, 90, 0, 1000, 1000, 2000 - 1280 / 1.2},
  };
  for (const Case& c : cases) {
    font = {};
    stroke::LoadStrokeFont(font, c.variant);
    double x = 1000, y = 2000;
    stroke::TransformGlyph(font, c.variant, glyph, 33, c.angle, x, y, 1280);
    ASSERT_EQ(glyph.PointCount, 2) << c.name;
    EXPECT_NEAR(glyph.GlyphDeviceX[0], 1000, 1e-6) << c.name;
    EXPECT_NEAR(glyph.GlyphDeviceY[0], 2000, 1e-6) << c.name;
    EXPECT_NEAR(glyph.GlyphDeviceX[1], c.x, 1e-6) << c.name;
    EXPECT_NEAR(glyph.GlyphDeviceY[1], c.y, 1e-6) << c.name;
    EXPECT_NEAR(x, c.penX, 1e-6) << c.name;
    EXPECT_NEAR(y, c.penY, 1e-6) << c.name;
  }
}

TEST_F(StrokeGlyphsTest, AnUmlautDrawsWhereTheVariantReadsItsCode) {
  // "ö" is 246 in Windows-1252: a dot at the pen, a pen-up move and a
  // stroke from (20, 100) to (30, 100).
  for (const stroke::Variant& v : {kShared, kCell, kStrict}) {
    font = {};
    stroke::LoadStrokeFont(font, v);
    gfx::Surface s;
    stroke::DrawStrokeText(s, font, v, glyph, "\xC3\xB6", 0, 0, static_cast<std::int16_t>(v.UnitsPerSize), 0);
    if (v.LastCode < 246) {
      EXPECT_TRUE(s.Ops().empty());
      continue;
    }
    ASSERT_EQ(s.Ops().size(), 3u);
    EXPECT_EQ(s.Ops()[0].kind, Kind::Point);
    EXPECT_NEAR(s.Ops()[0].x1, 0, 1e-9);
    EXPECT_EQ(s.Ops()[1].kind, Kind::Line);
    EXPECT_NEAR(s.Ops()[1].x1, 20, 1e-9);
    EXPECT_NEAR(s.Ops()[1].y1, -28, 1e-9);
    EXPECT_NEAR(s.Ops()[1].x2, 30, 1e-9);
    EXPECT_EQ(s.Ops()[2].kind, Kind::Point);
  }
}

TEST_F(StrokeGlyphsTest, LimitsAreDroppedOrRaisedAsTheVariantSays) {
  // A glyph of 45 points at code 65.
  auto bigGlyph = [&](const stroke::Variant& v) {
    font = {};
    std::string value;
    for (int i = 0; i < 45; ++i) value += std::to_string(i) + ";128,";
    stroke::ParseGlyph(font, v, value);
    font.GlyphStart[65] = 0;
    for (int k = 66; k <= 256; ++k) font.GlyphStart[static_cast<size_t>(k)] = 45;
  };
  double x = 0, y = 0;
  bigGlyph(kShared);
  stroke::TransformGlyph(font, kShared, glyph, 65, 0, x, y, 1280);
  EXPECT_EQ(glyph.PointCount, 31);
  EXPECT_NEAR(glyph.GlyphDeviceX[30], 30, 1e-9);
  bigGlyph(kCell);
  stroke::TransformGlyph(font, kCell, glyph, 65, 0, x, y, 128);
  EXPECT_EQ(glyph.PointCount, 41);
  bigGlyph(kStrict);
  EXPECT_EQ(ErrorOf([&] { stroke::TransformGlyph(font, kStrict, glyph, 65, 0, x, y, 1280); }), 9);

  // A code outside 0..255: no points and one advance, or an error.
  x = 0;
  stroke::TransformGlyph(font, kShared, glyph, 300, 0, x, y, 1200);
  EXPECT_EQ(glyph.PointCount, 0);
  EXPECT_NEAR(x, 100, 1e-9);
  EXPECT_EQ(ErrorOf([&] { stroke::TransformGlyph(font, kStrict, glyph, -1, 0, x, y, 1200); }), 9);

  // A font of more than 2001 points: the rest is dropped, or an error.
  for (const stroke::Variant& v : {kShared, kStrict}) {
    font = {};
    std::string many;
    for (int i = 0; i < 2001; ++i) many += "1;2,";
    EXPECT_TRUE(stroke::ParseGlyph(font, v, many));
    EXPECT_EQ(font.GlyphPointCount, 2001);
    std::string more = "3;4,";
    if (v.LimitsRaise) {
      EXPECT_EQ(ErrorOf([&] { stroke::ParseGlyph(font, v, more); }), 9);
    } else {
      EXPECT_TRUE(stroke::ParseGlyph(font, v, more));
      EXPECT_EQ(font.GlyphPointCount, 2001);
      EXPECT_EQ(font.GlyphPointX[2000], 1);
    }
  }
}

TEST_F(StrokeGlyphsTest, ParseGlyphSaysWhetherTheValueEndedAfterAPoint) {
  struct Case {
    const char* value;
    bool complete;
    int points;
  } cases[] = {
      {"10;20,-30;20,", true, 2}, {"10;20,30;20", false, 1}, {"10;20,30", false, 1},
      {"", false, 0},             {"1.5;2.5,", true, 1},
  };
  for (const Case& c : cases) {
    font = {};
    std::string v = c.value;
    EXPECT_EQ(stroke::ParseGlyph(font, kShared, v), c.complete) << c.value;
    EXPECT_EQ(font.GlyphPointCount, c.points) << c.value;
  }
  std::string v = "32768;0,";
  EXPECT_EQ(ErrorOf([&] { stroke::ParseGlyph(font, kShared, v); }), 6);
}

// The font shipped in data/ has the German letters and the degree sign
// (Windows-1252 codes), each within the 31 points the smallest variant
// draws, starting with the pen down inside the cell.
TEST(ShippedStrokeFontTest, GermanLettersAndTheDegreeSignHaveGlyphs) {
  os::SetAppForTesting(SUITE_DATA_DIR, "TEST");
  StrokeFontTables font;
  stroke::LoadStrokeFont(font, kStrict);
  os::SetAppForTesting("", "");
  for (int k : {0xE4, 0xF6, 0xFC, 0xC4, 0xD6, 0xDC, 0xDF, 0xB0}) {
    const int first = font.GlyphStart[static_cast<size_t>(k)];
    const int n = font.GlyphStart[static_cast<size_t>(k + 1)] - first;
    EXPECT_GT(n, 1) << "code " << k;
    EXPECT_LE(n, 31) << "code " << k;
    EXPECT_GE(font.GlyphPointX[static_cast<size_t>(first)], 0) << "code " << k;
    for (int j = first; j < first + n; ++j) {
      const int x = std::abs(font.GlyphPointX[static_cast<size_t>(j)]);
      const int y = std::abs(font.GlyphPointY[static_cast<size_t>(j)]);
      EXPECT_TRUE(x <= 96 && y <= 168) << "code " << k << " point " << j;
    }
  }
}

}  // namespace
