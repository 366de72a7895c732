/*
 * Checks how a price list file becomes head values, converted amounts and table lookups. Each test
 * first calls Use, which writes a small list and makes it the current price file; the snxlist
 * functions then read from that shared setting, so a lookup depends on the last SetPriceFile call.
 * The expected values cover defaults, rounding, number format and absent prices.
 */
#include "silencerlist/core/ListPrices.h"

#include <gtest/gtest.h>

#include "platform/os_testutil.h"
#include "platform/vblocale.h"

namespace {

class ListPricesTest : public ::testing::Test {
 protected:
  // The global text must be empty or end in a line break, since the [V10] header is appended
  // straight behind it.
  void Use(const std::string& global) {
    snxlist::SetPriceFile(dir.Write("LIST.DAT", "[GLOBAL]\r\n" + global + "[V10]\r\nB=300 400 500\r\nH=300 600\r\n"
                                    "300=1000 1100 1200\r\n600=2000 2100\r\n[QN100]\r\nUKapp=2350\r\n"));
  }
  ostest::TempDir dir;
};

TEST_F(ListPricesTest, TheHeadOfTheListWithItsDefaults) {
  Use("TITEL=Liste A\r\nEINHEIT=EUR\r\nMODUS=BRUTTO\r\n");
  EXPECT_EQ(snxlist::PriceTitle(), "Liste A");
  EXPECT_EQ(snxlist::PriceUnit(), "EUR");
  EXPECT_EQ(snxlist::PriceMode(), "BRUTTO");
  EXPECT_EQ(snxlist::PriceDecimals(), 2);
  EXPECT_EQ(snxlist::PriceFactor(), 1);
  // Overwrites the same LIST.DAT, so a value kept from the first list would show here instead of
  // the default.
  Use("");
  EXPECT_EQ(snxlist::PriceTitle(), "?");
  EXPECT_EQ(snxlist::PriceUnit(), "##");
  EXPECT_EQ(snxlist::PriceMode(), "NETTO");
  // The title is read whole, up to its edition at the end.
  Use("TITEL=Muster-Preisliste Luftdurchl\xE4sse 2025 \x96 Beispiel\r\n");
  // The file holds Windows-1252 bytes, the result is UTF-8: E4 becomes C3 A4, and 96 becomes E2 80
  // 93.
  EXPECT_EQ(snxlist::PriceTitle(), "Muster-Preisliste Luftdurchl\xC3\xA4sse 2025 \xE2\x80\x93 Beispiel");
}

TEST_F(ListPricesTest, TheFactorTakesACommaAndZeroCountsAsOne) {
  const struct {
    const char* faktor;
    double expected;
  } cases[] = {{"0,5", 0.5}, {"0.5", 0.5}, {"100", 100}, {"0", 1}, {"", 1}, {"abc", 1}};
  for (const auto& c : cases) {
    Use(std::string("FAKTOR=") + c.faktor + "\r\n");
    EXPECT_EQ(snxlist::PriceFactor(), c.expected) << c.faktor;
  }
  Use("FAKTOR=0,5\r\n");
  // The factor divides: 1001 / 0.5 = 2002.
  EXPECT_EQ(snxlist::ConvertPrice(1001), 2002);
}

TEST_F(ListPricesTest, AConversionAddsNothingAndRoundsHalvesToEven) {
  Use("FAKTOR=1000\r\nDECIMALS=2\r\n");
  EXPECT_DOUBLE_EQ(snxlist::ConvertPrice(12345), 12.34);  // 12.345 to even
  EXPECT_DOUBLE_EQ(snxlist::ConvertPrice(12355), 12.36);
  EXPECT_DOUBLE_EQ(snxlist::ConvertPrice(-1), 0);
  Use("FAKTOR=100\r\nDECIMALS=2\r\n");
  // -1 also stands for a missing price, and here it survives as an amount, so callers must test
  // the sign before converting.
  EXPECT_DOUBLE_EQ(snxlist::ConvertPrice(-1), -0.01);
}

TEST_F(ListPricesTest, TheNumberFormatHasExactlyTheListsDecimals) {
  vb::UserFormatScope german(vb::GermanFormat());
  Use("DECIMALS=2\r\n");
  EXPECT_EQ(snxlist::PriceNumberFormat(), "#,##0.00");
  // An amount below 1 keeps its units digit: ",50" read as a price whose
  // front was lost.
  EXPECT_EQ(snxlist::FormatPrice(0.5), "0,50");
  EXPECT_EQ(snxlist::FormatPrice(1234.5), "1.234,50");
  Use("DECIMALS=0\r\n");
  EXPECT_EQ(snxlist::PriceNumberFormat(), "#,##0.");
}

TEST_F(ListPricesTest, TheCounterFrameTableTakesTheFirstSizeAtLeastAsLargeElseTheLast) {
  Use("");
  const struct {
    int width, height, expected;
  } cases[] = {
      {300, 300, 1000}, {301, 300, 1100}, {450, 300, 1200}, {600, 300, 1200},  // beyond the widths: last
      {300, 301, 2000}, {300, 900, 2000},                                      // beyond the heights: last row
      {450, 600, -1},                                                          // the row has no third price
  };
  // For 450x300, the first width not below 450 is 500, the third column, and row 300 holds 1200
  // there.
  for (const auto& c : cases) EXPECT_EQ(snxlist::TablePrice(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

TEST_F(ListPricesTest, ACapPriceIsReadFromTheThicknessSection) {
  Use("");
  EXPECT_EQ(snxlist::CapPrice(100), 2350);
  // The list has no [QN200] section.
  EXPECT_EQ(snxlist::CapPrice(200), -1);
  snxlist::SetPriceFile(dir / "MISSING.DAT");
  EXPECT_EQ(snxlist::TablePrice(300, 300), -1);
  EXPECT_EQ(snxlist::CapPrice(100), -1);
}

}  // namespace
