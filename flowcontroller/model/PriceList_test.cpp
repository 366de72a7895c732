// The price module on a small fixture price list: its header, the size
// lookups and the price of each type family with options and silencers.
#include "flowcontroller/model/PriceList.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "flowcontroller/model/vcxmodel_testutil.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"

namespace {

using vcx::ControllerSizeData;

class PriceListTest : public vcxtest::ModelTest {
 protected:
  // SetPriceFile must come after the copy, as it reads the header and looks for a cut end at once.
  // The tests can then change entries without touching the shared fixture.
  void SetUp() override {
    vcxtest::ModelTest::SetUp();
    // A copy per test: some tests change entries.
    file_ = dir_ / "PLTEST.DAT";
    std::filesystem::copy_file(TESTDATA_DIR "/VCXPRICE.DAT", file_);
    vcx::SetPriceFile(file_);
  }
  // SetPriceFile also sets the program-wide gPriceFile and gPriceFormat, which would otherwise
  // reach the next test. The flush comes while the directory still exists, since dir_ is destroyed
  // only after TearDown.
  void TearDown() override {
    gIniFlush(file_);
    gPriceFile.clear();
    gPriceFormat.clear();
    vcxtest::ModelTest::TearDown();
  }
  // A changed price line counts from the next price call, which checks the list first. Changed
  // GLOBAL entries for unit, factor and decimals need another SetPriceFile, because PriceListInfo
  // holds them as they were when the list was taken.
  void Put(const std::string& section, const std::string& key, const std::string& value) {
    IniPutValue(section, key, value, file_);
  }
  testsupport::TempDir dir_{"vcxprice"};
  std::string file_;
};

TEST_F(PriceListTest, HeaderOfThePriceList) {
  EXPECT_EQ(vcx::PriceTitle(), "Testliste Volumenstromregler");
  EXPECT_EQ(vcx::PriceUnit(), "EUR");
  EXPECT_EQ(vcx::PriceDecimals(), 2);
  EXPECT_EQ(gPriceFormat, "#,##0.00");
  EXPECT_EQ(gPriceFile, file_);
  // Halves go up; the stored 1000 shows as 1000.00, not 1000.01.
  EXPECT_DOUBLE_EQ(vcx::ConvertPrice(1000), 1000.00);

  // The factor divides the list price: 12345 / 100 = 123.45. Both "0" and "abc" count as 1, so 250
  // and 7 come back unchanged. Without decimals the format still ends in its point.
  const struct {
    const char *factor, *decimals;
    std::int32_t price;
    double shown;
    const char* format;
  } cases[] = {
      {"2,5", "1", 99, 39.6, "#,##0.0"},  // 99 / 2.5 = 39.6
      {"100", "2", 12345, 123.45, "#,##0.00"},
      {"0", "0", 250, 250, "#,##0."},
      {"abc", "2", 7, 7.00, "#,##0.00"},
      // A negative count of decimals shows whole prices.
      {"1", "-1", 7, 7, "#,##0."},
  };
  for (const auto& c : cases) {
    Put("GLOBAL", "FAKTOR", c.factor);
    Put("GLOBAL", "DECIMALS", c.decimals);
    vcx::SetPriceFile(file_);
    EXPECT_DOUBLE_EQ(vcx::ConvertPrice(c.price), c.shown) << c.factor;
    EXPECT_EQ(vcx::PriceListInfo.gPriceFormat, c.format) << c.factor;
  }
}

TEST_F(PriceListTest, AListWithoutGlobalEntriesTakesTheDefaults) {
  // The file has a section but no GLOBAL one, so each value below is a default. The title is
  // looked up in the file on each call; the others come from the record SetPriceFile filled.
  const std::string empty = dir_.Write("EMPTY.DAT", "[XT1]\r\nD=80\r\n");
  vcx::SetPriceFile(empty);
  EXPECT_EQ(vcx::PriceTitle(), "?");
  EXPECT_EQ(vcx::PriceUnit(), "##");
  EXPECT_EQ(vcx::PriceListInfo.Factor, 1);
  EXPECT_EQ(vcx::PriceDecimals(), 2);
}

TEST_F(PriceListTest, SizeLookups) {
  // A value between two sizes takes the next one up (90 gives 100), and one beyond the list takes
  // the last (200 gives 125). Several blanks or a tab separate like one blank. An empty list gives
  // index 0 as well, so only the empty text tells it from a hit on the first entry.
  const struct {
    const char* list;
    double value;
    std::int32_t index;
    const char* text;
  } cases[] = {{"80 100 125", 100, 1, "100"}, {"80 100 125", 90, 1, "100"}, {"80 100 125", 50, 0, "80"},
               {"80 100 125", 200, 2, "125"}, {"80  100\t125", 101, 2, "125"}, {"", 5, 0, ""},
               {"150 200", 150, 0, "150"}};
  for (const auto& c : cases) {
    EXPECT_EQ(vcx::SizeIndexAtLeast(c.list, c.value), c.index) << c.list << " " << c.value;
    EXPECT_EQ(vcx::SizeAtLeast(c.list, c.value), c.text) << c.list << " " << c.value;
  }
}

// The flags lip and shell count as set when they are not 0, written -1 here. A sleeve of 1 adds
// the section's "S" line and 2 its "R" line. A price of -1 means no price.
struct PriceCase {
  const char* name;
  std::int32_t type, b, h;
  const char* drive;
  std::int16_t lip, shell;
  std::int32_t sleeve, sensor, comm, silencer;
  std::int32_t price;
};

TEST_F(PriceListTest, PricesOfTheConfigurations) {
  // Percentages act on the base price before the fixed surcharges are added: XT1 100 with M2 is
  // 250 * 1.10 = 275, and the lip seal's 6 makes 281. The QLM-V-L percentage acts on the silencer
  // alone: 950 * 1.20 = 1140, with the controller's 650 gives 1790. Where a controller's price
  // line is too short, the 0 that ConfigurationPrice appends is read and gives -1; a type without
  // a section ends at the same 0.
  const PriceCase cases[] = {
      {"XT1 100", vcx::kXT1, 100, 0, "M0", 0, 0, 0, 0, 0, 0, 250},
      {"XT1 100 M2 10% with lip seal", vcx::kXT1, 100, 0, "M2", -1, 0, 0, 0, 0, 0, 281},
      {"XT1 100 M1 35 with shell", vcx::kXT1, 100, 0, "M1", 0, -1, 0, 0, 0, 0, 296},
      {"XT1 beyond the sizes", vcx::kXT1, 200, 0, "M0", 0, 0, 0, 0, 0, 0, 300},
      {"XT1 100 QRW600", vcx::kXT1, 100, 0, "M0", 0, 0, 0, 0, 0, vcx::kQRW600, 570},
      {"XT1 125 QRW900 short line", vcx::kXT1, 125, 0, "M0", 0, 0, 0, 0, 0, vcx::kQRW900, 720},
      {"XTE1 125 E0 lip", vcx::kXTE1, 125, 0, "E0", -1, 0, 0, 0, 0, 0, 454},
      {"XTE1 125 E1 shell", vcx::kXTE1, 125, 0, "E1", 0, -1, 0, 0, 0, 0, 571},
      {"XTL1 125 L1 10% sliding", vcx::kXTL1, 125, 0, "L1", 0, 0, 1, 0, 0, 0, 346},
      {"XTL1 125 L3 12 pipe", vcx::kXTL1, 125, 0, "L3", 0, 0, 2, 0, 0, 0, 330},
      {"XTL1 125 L0 no key", vcx::kXTL1, 125, 0, "L0", 0, 0, 0, 0, 0, 0, 310},
      {"XPpro 160 3D N lip", vcx::kXPpro, 160, 0, "N", -1, 0, 0, 2, 0, 0, 959},
      {"XPpro 160 3S FC shell", vcx::kXPpro, 160, 0, "FC", 0, -1, 0, 5, 0, 0, 1131},
      {"XPpro 1D N unpriced", vcx::kXPpro, 160, 0, "N", 0, 0, 0, 1, 0, 0, -1},
      {"XTup 200 A2 shell lip", vcx::kXTup, 200, 0, "", -1, -1, 0, 0, 2, 0, 794},
      {"XN2 300x200 M0", vcx::kXN2, 300, 200, "M0", 0, 0, 0, 0, 0, 0, 650},
      {"XN2 300x200 shell", vcx::kXN2, 300, 200, "M0", 0, -1, 0, 0, 0, 0, 710},
      {"XN2 300x200 M2", vcx::kXN2, 300, 200, "M2", 0, 0, 0, 0, 0, 0, 740},
      {"XN2 300x200 M3", vcx::kXN2, 300, 200, "M3", 0, 0, 0, 0, 0, 0, 840},
      {"XN2 300x150 height key 200", vcx::kXN2, 300, 150, "M0", 0, 0, 0, 0, 0, 0, 650},
      {"XN2 300x250 height key 300", vcx::kXN2, 300, 250, "M0", 0, 0, 0, 0, 0, 0, 700},
      {"XN2 400x100 line too short", vcx::kXN2, 400, 100, "M0", 0, 0, 0, 0, 0, 0, -1},
      {"XN2 300x200 QLM-V", vcx::kXN2, 300, 200, "M0", 0, 0, 0, 0, 0, vcx::kQLMV, 1600},
      {"XN2 300x200 QLM-V-L 20%", vcx::kXN2, 300, 200, "M0", 0, 0, 0, 0, 0, vcx::kQLMVL, 1790},
      {"XN2 400x200 QLM-V-L 1000 to 1200", vcx::kXN2, 400, 200, "M0", 0, 0, 0, 0, 0, vcx::kQLMVL, 1950},
      {"XN2 400x100 QLM-V unpriced controller", vcx::kXN2, 400, 100, "M0", 0, 0, 0, 0, 0, vcx::kQLMV, -1},
      {"XNE1 300x200 E0 shell", vcx::kXNE1, 300, 200, "E0", 0, -1, 0, 0, 0, 0, 1435},
      {"XNE1 200x150 E1", vcx::kXNE1, 200, 150, "E1", 0, 0, 0, 0, 0, 0, 1400},
      {"XZpro has no section", vcx::kXZpro, 200, 0, "", 0, 0, 0, 0, 0, 0, -1},
  };
  for (const auto& c : cases) {
    // All ten globals that ConfigurationPrice reads are set on each pass. One left out would carry
    // over from the case before, so a new input of the price needs a field here too.
    ControllerSizeData.Type = c.type;
    ControllerSizeData.B = c.b;
    ControllerSizeData.H = c.h;
    ControllerSizeData.Variant = c.drive;
    ControllerSizeData.Silencer = c.silencer;
    vcx::LipSeal = c.lip;
    vcx::InsulationShell = c.shell;
    vcx::SleeveKind = c.sleeve;
    vcx::SensorIndex = c.sensor;
    vcx::CommKindIndex = c.comm;
    EXPECT_EQ(vcx::ConfigurationPrice(), c.price) << c.name;
  }
}

TEST_F(PriceListTest, ASilencerWithoutPriceLeavesTheConfigurationWithout) {
  ControllerSizeData.Type = vcx::kXT1;
  ControllerSizeData.B = 100;
  ControllerSizeData.Variant = "M0";
  ControllerSizeData.Silencer = vcx::kQRW600;
  // The 0 stands in the column of size 100. A silencer price below 1 ends the calculation before
  // the controller's own price is read.
  Put("QRW", "600", "300 0 340");
  EXPECT_EQ(vcx::ConfigurationPrice(), -1);
  ControllerSizeData.Type = vcx::kXN2;
  ControllerSizeData.B = 300;
  ControllerSizeData.H = 200;
  ControllerSizeData.Silencer = vcx::kQLMVL;
  // 100 - 100 leaves a percentage of 0, which counts as no price and not as a free silencer.
  Put("QLM-V", "LochBL", "-100%");
  EXPECT_EQ(vcx::ConfigurationPrice(), -1);
  // Without a percent sign the number is added to the sum: 950 + 50 = 1000.
  Put("QLM-V", "LochBL", "50");
  EXPECT_EQ(vcx::ConfigurationPrice(), 650 + 1000);
  ControllerSizeData.Silencer = vcx::kQLMV;
  // Empties the silencer's price line for height 200. The LochBL entry changed above plays no part
  // now, as plain kQLMV does not read it.
  Put("QLM-V", "200", "");
  EXPECT_EQ(vcx::ConfigurationPrice(), -1);
}

TEST_F(PriceListTest, AccessoryPrices) {
  ControllerSizeData.Type = vcx::kXT1;
  // Index 0 reads key B1 and 4 reads EIN. A missing key gives -1, not 0, and 8 and -1 are turned
  // away before the key table is indexed.
  const struct {
    std::int32_t i, price;
  } cases[] = {{0, 120}, {4, 46}, {5, -1}, {1, -1}, {7, -1}, {8, -1}, {-1, -1}};
  for (const auto& c : cases) EXPECT_EQ(vcx::AccessoryPrice(c.i), c.price) << c.i;
  // The type chooses the section, so the 120 of XT1 must not show up for XN2.
  ControllerSizeData.Type = vcx::kXN2;
  EXPECT_EQ(vcx::AccessoryPrice(0), -1);
}

}  // namespace
