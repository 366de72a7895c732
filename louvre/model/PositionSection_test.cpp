// The louvre position section: its text byte for byte as the project file
// keeps it, the prices as the re-pricing writes them, and the position
// list columns a store fills.
#include "louvre/model/PositionSection.h"

#include <gtest/gtest.h>

#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "louvre/model/PriceList.h"
#include "louvre/model/lvxmodel_testutil.h"
#include "platform/os_testutil.h"
#include "testsupport/testutil.h"

namespace {

using namespace lvx;

// Gives each test a small price list with factor 100 and two decimals, because PositionPrices
// converts through the list in use.
class PositionSectionTest : public lvxtest::ModelTest {
 protected:
  void SetUp() override {
    lvxtest::ModelTest::SetUp();
    const std::string path = dir.Write("PLTEST.DAT", "[GLOBAL]\r\nFAKTOR=100\r\nDECIMALS=2\r\nEINHEIT=EUR\r\n");
    // The file was just written, so it is read into the cache anew before SetPriceFile takes its
    // header from there.
    IniReload(path);
    SetPriceFile(path);
  }
  // The price list's head, path and format are globals that outlive the fixture; they are emptied
  // so that a later test does not price with a list whose folder is gone.
  void TearDown() override {
    PriceListInfo = {};
    gPriceFile.clear();
    gPriceFormat.clear();
    lvxtest::ModelTest::TearDown();
  }
  // Needs the list from SetUp, as its prices are calculated: (45678 + 0.01) / 100 rounds to
  // 456.78, and three times that is 1370.34. The commas in va and kg must come through unchanged,
  // while prices carry a point.
  static LouvrePosition Sample() {
    LouvrePosition p;
    p.Number = "01.010";
    p.Kind = "N";
    p.Quantity = 3;
    p.Type = "QYK - M180";
    p.Bm = "1000";
    p.Hm = "510";
    p.Lm = "180";
    p.dP = "12";
    p.Lw = "<20";
    p.va = "1,1";
    p.Vol = "2000";
    p.kg = "23,5";
    p.Prices = PositionPrices(45678, 3);
    p.Sort = "4";
    p.Inputs = "V1.0:1,0,0:9010,0,1,5,std,0,0,1,180,0,*0,0,10,2000,,,,,1000=,,*,,,0,1,1,*";
    p.OrderCode = "QYK-1000-510-M180";
    return p;
  }
  testsupport::TempDir dir{"lvxpos"};
};

TEST_F(PositionSectionTest, TheSectionIsWrittenWholeInItsKeyOrder) {
  const std::string expected =
      "Version=V1.0\r\n"
      "Position=01.010^N\r\n"
      "Anzahl=3\r\n"
      "Typ=QYK - M180\r\n"
      "Bm=1000\r\n"
      "Hm=510\r\n"
      "Lm=180\r\n"
      "dP=12\r\n"
      "Lw=<20\r\n"
      "va=1,1\r\n"
      "Vol=2000\r\n"
      "kg=23,5\r\n"
      "Prei1=456.78\r\n"
      "Preis=1370.34\r\n"
      "SORT=4\r\n"
      "Eingaben=V1.0:1,0,0:9010,0,1,5,std,0,0,1,180,0,*0,0,10,2000,,,,,1000=,,*,,,0,1,1,*\r\n"
      "BEST=QYK-1000-510-M180";
  EXPECT_EQ(PositionSectionBody(Sample()), expected);

  // In the project file, over a section of an older version with keys of
  // its own, the body replaces the whole section.
  const std::string project = dir.Write("P.VYD",
                                        "[ABOUT]\r\nLastPos=01.010\r\n"
                                        "[LVX000]\r\nVersion=V0.9\r\nOld=1\r\nPosition=01.000^N\r\n"
                                        "[ARX000]\r\nPosition=01.020^N\r\n");
  IniReload(project);
  IniPutSection("LVX000", PositionSectionBody(Sample()), project);
  // IniPutSection changes the cached file; the flush writes it to disk, where ReadBytes looks.
  gIniFlush(project);
  // The body ends without CR LF, so the line break before the next section comes from the ini
  // writer. The neighbouring sections keep their bytes, and Old=1 is gone.
  EXPECT_EQ(ostest::ReadBytes(project), "[ABOUT]\r\nLastPos=01.010\r\n[LVX000]\r\n" + expected +
                                            "\r\n[ARX000]\r\nPosition=01.020^N\r\n");
}

// A raw price of 0 is still a price and gives "0.00" and "0"; only values below 0 leave both texts
// empty.
TEST_F(PositionSectionTest, PricesArePointDecimalsAndARowWithoutPriceStoresNone) {
  const struct {
    std::int32_t raw, quantity;
    const char* unit;
    const char* total;
  } cases[] = {
      {45678, 3, "456.78", "1370.34"},
      {100000, 1, "1000.00", "1000"},
      {5, 2, "0.05", "0.1"},
      {0, 4, "0.00", "0"},
      // No price in the list: both empty, never a negative amount.
      {-1, 3, "", ""},
      {-99999, 1, "", ""},
  };
  for (const auto& c : cases) {
    const StoredPrices p = PositionPrices(c.raw, c.quantity);
    EXPECT_EQ(p.Unit, c.unit) << c.raw;
    EXPECT_EQ(p.Total, c.total) << c.raw;
  }
  LouvrePosition p = Sample();
  p.Prices = PositionPrices(-1, 3);
  const std::string body = PositionSectionBody(p);
  // Without a price the two keys are still written, with nothing behind the equals sign, so the
  // order of the lines does not change.
  EXPECT_NE(body.find("\r\nPrei1=\r\nPreis=\r\nSORT=4\r\n"), std::string::npos) << body;
}

// Number and kind are separate columns here, while the section joins them as "01.010^N". Sort,
// inputs string and order code have no column.
TEST_F(PositionSectionTest, TheListColumnsStageTheSectionsValues) {
  const auto texts = PositionListTexts(Sample());
  const std::array<std::string, 14> expected = {"01.010", "N",     "3",     "QYK - M180", "1000",   "510",   "180",
                                                "12",     "<20",   "1,1",   "2000",       "23,5",   "456.78", "1370.34"};
  EXPECT_EQ(texts, expected);
}

}  // namespace
