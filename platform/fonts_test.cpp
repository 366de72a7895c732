// Text metrics: the stand-in faces must measure like the classic faces,
// since print layouts divide the page width by TextWidth("W").
#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "platform/render_fonts.h"

namespace {

gfx::Font F(const char* name, double size, bool bold = false, bool italic = false) {
  gfx::Font f;
  f.name = name;
  f.size = size;
  f.bold = bold;
  f.italic = italic;
  return f;
}

TEST(FontsTest, CourierNewIsFixedPitchAtSixTenthsOfAnEm) {
  // 10 pt = 200 twips; Courier New advances 0.6 em for every character.
  for (const char* s : {"W", "i", " ", ".", "M"})
    EXPECT_NEAR(gfx::TextWidthTwips(F("Courier New", 10), s), 120.0, 0.1) << s;
  EXPECT_NEAR(gfx::TextWidthTwips(F("Courier New", 8), "0123456789"), 960.0, 0.5);
}

TEST(FontsTest, ArialMeasuresWithTheClassicAdvanceWidths) {
  // Arial's advance widths in 2048 units per em: W 1933, i 455, space 569.
  EXPECT_NEAR(gfx::TextWidthTwips(F("Arial", 10), "W"), 200.0 * 1933 / 2048, 0.05);
  EXPECT_NEAR(gfx::TextWidthTwips(F("Arial", 10), "i"), 200.0 * 455 / 2048, 0.05);
  EXPECT_NEAR(gfx::TextWidthTwips(F("Arial", 10), " "), 200.0 * 569 / 2048, 0.05);
}

TEST(FontsTest, MsSansSerifIsLiberationSansNotTheWiderFallback) {
  EXPECT_EQ(gfx::detail::StandInFamily("MS Sans Serif"), "Liberation Sans");
  EXPECT_DOUBLE_EQ(gfx::TextWidthTwips(F("MS Sans Serif", 8.25), "Position 01.001"),
                   gfx::TextWidthTwips(F("Arial", 8.25), "Position 01.001"));
  EXPECT_EQ(gfx::detail::StandInFamily("times new roman"), "Liberation Serif");
  EXPECT_EQ(gfx::detail::StandInFamily("Courier New"), "Liberation Mono");
}

TEST(FontsTest, EachStyleMeasuresWithTheAdvancesOfItsOwnFace) {
  // Advance widths in 2048 units per em of the classic faces (their
  // metric-compatible stand-ins carry the same): Arial i 455, m 1706;
  // Arial Bold i 569, m 1821; Times New Roman Bold W 2048, 0 1024. A face
  // that is not installed measures as the forms' face.
  struct Case {
    gfx::Font font;
    const char* text;
    int units;
  };
  const Case cases[] = {
      {F("Arial", 10), "i", 455},
      {F("Arial", 10), "m", 1706},
      {F("Arial", 10, true), "i", 569},
      {F("Arial", 10, true), "m", 1821},
      {F("Arial", 10, false, true), "m", 1706},
      {F("Arial", 10, true, true), "m", 1821},
      {F("Times New Roman", 10, true), "W", 2048},
      {F("Times New Roman", 10, true), "0", 1024},
      {F("No Such Face At All", 10), "W", 1933},
      {F("No Such Face At All", 10, true), "i", 569},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(gfx::TextWidthTwips(c.font, c.text), 200.0 * c.units / 2048, 0.05)
        << c.font.name << (c.font.bold ? " bold" : "") << (c.font.italic ? " italic" : "") << " " << c.text;
}

TEST(FontsTest, FacesStylesAndSizesMeasureDifferently) {
  const double arial = gfx::TextWidthTwips(F("Arial", 10), "Lüftung");
  EXPECT_GT(gfx::TextWidthTwips(F("Arial", 10, true), "Lüftung"), arial);
  EXPECT_NE(gfx::TextWidthTwips(F("Times New Roman", 10), "Lüftung"), arial);
  EXPECT_NEAR(gfx::TextWidthTwips(F("Arial", 20), "Lüftung"), 2 * arial, 1e-6);
  EXPECT_EQ(gfx::TextWidthTwips(F("Arial", 10), ""), 0.0);
}

TEST(FontsTest, LinesOfATextMeasureAsTheWidestAndAllTheirHeights) {
  const gfx::Font f = F("Arial", 10);
  const double h = gfx::TextHeightTwips(f);
  // Ascent, descent and line gap of the face: about 1.15 em.
  EXPECT_NEAR(h, 230.0, 1.0);
  EXPECT_DOUBLE_EQ(gfx::TextHeightTwips(f, "a\r\nb"), 2 * h);
  EXPECT_DOUBLE_EQ(gfx::TextHeightTwips(f, "a\nb\nc"), 3 * h);
  EXPECT_DOUBLE_EQ(gfx::TextWidthTwips(f, "ab\r\nabcdef\r\nabc"), gfx::TextWidthTwips(f, "abcdef"));
}

TEST(FontsTest, SymbolLettersBecomeTheirGreekAndMathematicalSigns) {
  const gfx::Font symbol = F("Symbol", 10);
  EXPECT_EQ(gfx::detail::DisplayText(symbol, "D"), "Δ");
  EXPECT_EQ(gfx::detail::DisplayText(symbol, "^"), "⊥");
  EXPECT_EQ(gfx::detail::DisplayText(symbol, "Dt/p"), "Δτ/π");
  EXPECT_EQ(gfx::detail::DisplayText(symbol, "°±"), "°±");  // same code in both sets
  EXPECT_EQ(gfx::detail::DisplayText(F("Arial", 10), "D^"), "D^");
  EXPECT_EQ(gfx::detail::DisplayText(F("Marlett", 10), "56"), "▲▼");
  // Measured as the sign it shows.
  EXPECT_DOUBLE_EQ(gfx::TextWidthTwips(symbol, "D"),
                   gfx::TextWidthTwips(F("DejaVu Sans", 10), "Δ"));
  EXPECT_GT(gfx::TextWidthTwips(symbol, "D"), 0.0);
}

}  // namespace
