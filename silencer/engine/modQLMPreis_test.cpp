#include "silencer/engine/modQLMPreis.h"

#include "foundation/SPRACHEN.h"
#include "foundation/LvxShared.h"
#include "platform/os.h"
#include "silencer/engine/engine_testutil.h"

namespace {

using snx::ConfigurationPrice;

// Prices with 1 to 4 splitters; BigS is an amount, Dicht3 and LochBl
// percentages, unless a test writes its own list.
constexpr const char* kList =
    "[GLOBAL]\nTITEL=Testliste\nEINHEIT=EUR\nFAKTOR=100\nDECIMALS=2\n"
    "[QLM100QPZ]\nL=500 1000 1250 1500\nH=300 600 1000 1500 1800\n"
    "1000_600=500 995 1400 1800\n1250_600=600 1200 1700 2200\n1500_600=700 1500 2100 2600\n1000_1800=900 1700 2400 3000\n"
    "1000_1000=600 1100 1600 2000\n"
    "Prof33=0\nProf40=7\nBigS=30\nDicht3=5%\nDruck2=40\nLochBl=10%\n"
    "[QN100]\nL=500 1000 1500\nH=300 450 600 900 1200 1500 1800\n"
    "1000=10 20 30 40 50 60 70\n1500=15 25 35 45 55 65 75\nLochBl=3\nUKapp=42\n"
    "[V10]\nB=500 1000 1500\nH=500 1000\n500=11 12 13\n1000=21 22\n";

class PriceList : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UsePriceList(kList);
  }
  // A QLM configuration without options and with profile 33.
  static std::int32_t Qlm(std::int32_t height, std::int32_t length, std::int32_t count, std::int32_t width) {
    return ConfigurationPrice(100, height, length, false, true, count, width, false, false, 33, false);
  }
  static std::int32_t Qn(std::int32_t height, std::int32_t length, std::int32_t count, bool perforated = false) {
    return ConfigurationPrice(100, height, length, perforated, false, count, 0, false, false, 33, false);
  }
};

TEST_F(PriceList, HeaderValues) {
  EXPECT_EQ(snx::PriceTitle(), "Testliste");
  EXPECT_EQ(snx::PriceUnit(), "EUR");
  EXPECT_EQ(snx::PriceFactor(), 100);
  EXPECT_EQ(snx::PriceDecimals(), 2);
  EXPECT_DOUBLE_EQ(snx::ConvertPrice(123456), 1234.56);
  snx::SetPriceFile(gPriceFile);
  EXPECT_EQ(gPriceFormat, "#,###.00");

  UsePriceList("[GLOBAL]\nDECIMALS=3\n");
  EXPECT_EQ(snx::PriceTitle(), "?");
  EXPECT_EQ(snx::PriceUnit(), "##");
  EXPECT_EQ(snx::PriceFactor(), 1);
  snx::SetPriceFile(gPriceFile);
  EXPECT_EQ(gPriceFormat, "#,###.000");
  struct Case {
    const char* factor;
    double value;
  } cases[] = {{"0", 1}, {"1,5", 1.5}, {"1.5", 1.5}, {"100", 100}, {"", 1}};
  for (const Case& c : cases) {
    UsePriceList(std::string("[GLOBAL]\nFAKTOR=") + c.factor + "\n");
    EXPECT_EQ(snx::PriceFactor(), c.value) << c.factor;
  }
  UsePriceList("[GLOBAL]\nDECIMALS=0\n");
  snx::SetPriceFile(gPriceFile);
  EXPECT_EQ(gPriceFormat, "#,###.");
}

TEST_F(PriceList, OneQlmHousingTakesTheRowOfItsLengthAndHeight) {
  // The next listed length and height at or above the silencer's.
  EXPECT_EQ(Qlm(600, 1000, 2, 400), 995);
  EXPECT_EQ(Qlm(550, 800, 2, 400), 995);
  EXPECT_EQ(Qlm(600, 1000, 4, 800), 1800);
  // A row shorter than the splitter count takes its last price.
  EXPECT_EQ(Qlm(600, 1000, 6, 1200), 1800);
}

TEST_F(PriceList, WideQlmSilencersArePricedAsTwo) {
  // 1200 mm with 4 splitters of 100 mm fits one housing (up to 1600 mm).
  EXPECT_EQ(Qlm(600, 1000, 4, 1200), 1800 + 30);
  // 2000 mm: two silencers of two splitters and 995 mm each; BigS of both.
  EXPECT_EQ(Qlm(600, 1000, 4, 2000), 995 + 30 + 995 + 30);
  // A forced split with an odd count: 1 and 2 splitters.
  const std::int32_t forced = ConfigurationPrice(100, 600, 1000, false, true, 3, 800, false, false, 33, true);
  EXPECT_EQ(forced, 500 + 30 + 995 + 30);
  // The first part's width is rounded (400.5 to the even 400): only the
  // second part, 401 mm wide, has gaps wider than its splitters.
  EXPECT_EQ(ConfigurationPrice(100, 600, 1000, false, true, 4, 811, false, false, 33, true), 995 + 995 + 30);
  // One splitter is never split.
  EXPECT_EQ(ConfigurationPrice(100, 600, 1000, false, true, 1, 300, false, false, 33, true), 500 + 30);
}

TEST_F(PriceList, LongSilencersArePricedInTwoLengths) {
  // 2750 mm: 1250 + 1500 mm; 1750 mm: 750 + 1000 mm.
  EXPECT_EQ(Qlm(600, 2750, 2, 400), 1200 + 1500);
  EXPECT_EQ(Qlm(600, 3000, 2, 400), 1500 + 1500);
  EXPECT_EQ(Qlm(600, 1750, 2, 400), 995 + 995);
  // QN: the parts with one splitter each, the sum times the count once;
  // the amount surcharges of each part are multiplied with it.
  EXPECT_EQ(Qn(600, 2750, 3), (35 + 35) * 3);
  EXPECT_EQ(Qn(600, 2750, 3, true), (35 + 3 + 35 + 3) * 3);
  EXPECT_EQ(Qn(600, 1000, 3, true), 30 * 3 + 3);
}

TEST_F(PriceList, SurchargesAmountsAndPercentages) {
  // Dicht3 5 %: factor 10500, so a base of 1000 becomes 1050, plus the
  // amounts (BigS 30 with a width above 2 * count * KD, Druck2 40, Prof40 7).
  UsePriceList("[QLM100QPZ]\nL=1000\nH=600\n1000_600=1000 2000\nDicht3=5%\nDruck2=40\nProf40=7\nBigS=30\n");
  EXPECT_EQ(ConfigurationPrice(100, 600, 1000, false, true, 1, 300, true, false, 33, false), 1050 + 30);
  EXPECT_EQ(ConfigurationPrice(100, 600, 1000, false, true, 1, 200, true, true, 40, false), 1050 + 40 + 7);
  EXPECT_EQ(ConfigurationPrice(100, 600, 1000, false, true, 1, 200, false, false, 40, false), 1000 + 7);
  // The perforated-sheet percentage of the fixture list: 10 % of 995.
  UsePriceList(kList);
  EXPECT_EQ(ConfigurationPrice(100, 600, 1000, true, true, 2, 400, false, false, 33, false), 1095);
}

TEST_F(PriceList, StackedQlmHousingsGetTheirAmountsPerModule) {
  // 2000 mm: lower housing 1000 (the first listed height reaching 995),
  // upper 990; BigS as the gaps (300 mm) are wider than the splitters.
  EXPECT_EQ(Qlm(2000, 1000, 2, 500), 1100 + 1100 + 2 * 30);
  EXPECT_EQ(Qlm(2000, 1000, 2, 400), 1100 + 1100);
  EXPECT_EQ(ConfigurationPrice(100, 2000, 1000, false, true, 2, 500, false, false, 40, false),
            1100 + 1100 + 2 * 30 + 2 * 7);
  // The percentage applies once to the sum.
  EXPECT_EQ(ConfigurationPrice(100, 2000, 1000, false, true, 2, 150, true, false, 33, false),
            2200 * 105 / 100);
}

TEST_F(PriceList, QnColumnsArePricedByModule) {
  // 2000 mm: modules 1200 and 805 (priced at 900), per splitter.
  EXPECT_EQ(Qn(2000, 1000, 1), 50 + 40);
  EXPECT_EQ(Qn(2000, 1000, 4), (50 + 40) * 4);
  // The amount surcharge once per module, not per splitter.
  EXPECT_EQ(Qn(2000, 1000, 4, true), (50 + 40) * 4 + 2 * 3);
  // 3600 mm: modules 1500, 1200 and 910 (priced at 1200).
  EXPECT_EQ(Qn(3600, 1000, 2), (60 + 50 + 50) * 2);
}

TEST_F(PriceList, AConfigurationWithoutBasePriceHasNoPrice) {
  // No row for 1500 x 1000 and none for 500 mm; surcharges do not make a price.
  EXPECT_EQ(Qlm(1000, 1500, 2, 400), -1);
  EXPECT_EQ(ConfigurationPrice(100, 1000, 1500, true, true, 2, 400, true, true, 40, false), -1);
  // One module or one part without price takes the price of the whole.
  // 2400 mm: the lower housing of 1500 mm has no row, the upper of 890 has.
  EXPECT_EQ(Qlm(2400, 1000, 2, 400), -1);
  EXPECT_EQ(Qlm(1900, 1000, 2, 400), 1100 + 1100);
  UsePriceList("[QN100]\nL=1000\nH=600 1200\n1000=0 50\nLochBl=3\n");
  EXPECT_EQ(Qn(600, 1000, 4, true), -1);
  EXPECT_EQ(Qn(2000, 1000, 4, true), (50 + 50) * 4 + 6);
  // 2000 mm: the module of 1200 mm has no price, the one of 805 has.
  UsePriceList("[QN100]\nL=1000\nH=900 1800\n1000=50 -1\n");
  EXPECT_EQ(Qn(2000, 1000, 2), -1);
  EXPECT_EQ(Qn(900, 3000, 2), (50 + 50) * 2);
  UsePriceList("[QN100]\nL=1000 1500\nH=900\n1000=50\n");
  EXPECT_EQ(Qn(900, 1000, 2), 50 * 2);
  EXPECT_EQ(Qn(900, 2750, 2), -1);  // 1250 + 1500 mm, the 1500 without price
  // No price list at all.
  gPriceFile.clear();
  EXPECT_EQ(Qlm(600, 1000, 2, 400), -1);
  EXPECT_EQ(Qn(600, 1000, 2), -1);
}

TEST_F(PriceList, UCapsAndCounterFrames) {
  EXPECT_EQ(snx::UCapPrice(100), 42);
  EXPECT_EQ(snx::UCapPrice(200), -1);
  EXPECT_EQ(snx::FramePrice(400, 400), 11);
  EXPECT_EQ(snx::FramePrice(1200, 500), 13);
  // Beyond the last listed width: the last width's column.
  EXPECT_EQ(snx::FramePrice(2000, 600), -1);  // the 1000 row has no third price
  EXPECT_EQ(snx::FramePrice(900, 900), 22);
  EXPECT_EQ(snx::FramePrice(9000, 400), 13);
  UsePriceList("[GLOBAL]\n");
  EXPECT_EQ(snx::FramePrice(500, 500), -1);
}

// The price-mode line of the prints reads the list this program's setter took.
TEST_F(PriceList, ThePriceModeLineReadsTheListInUse) {
  os::SetAppForTesting(dir_.path(), "SNXDIM");
  dir_.Write("VTM_DIM.LNG", "[de]\r\nNETTO=Nettopreise\r\nBRUTTO=Bruttopreise\r\n");
  const std::string savedLanguage = CurrentLanguage;
  CurrentLanguage = "de";
  snx::SetPriceFile(WriteIni("PL", ".DAT", "[GLOBAL]\nMODUS=BRUTTO\n"));
  EXPECT_EQ(lvx::PriceModeText(), "Bruttopreise");
  snx::SetPriceFile(WriteIni("PL", ".DAT", "[GLOBAL]\nFAKTOR=100\n"));
  EXPECT_EQ(lvx::PriceModeText(), "Nettopreise");
  CurrentLanguage = savedLanguage;
  os::SetAppForTesting("", "");
}

TEST_F(PriceList, HeightListOfEitherSeries) {
  EXPECT_EQ(snx::PriceListHeights(100, true), "300 600 1000 1500 1800");
  EXPECT_EQ(snx::PriceListHeights(100, false), "300 450 600 900 1200 1500 1800");
  EXPECT_EQ(snx::PriceListHeights(200, true), "");
}

}  // namespace
