// The price module: the price list's header, the field reader, the
// damper price with its surcharges and the accessory prices, on a small
// fixture price list.
#include "firedamper/model/modFDXPreis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/fdmodel_testutil.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"

namespace {

using namespace fdx;

// Each test prices against its own copy of the fixture list. It sets the global DamperTypeData and
// DamperSelection, changes list entries through Put where it needs to, and then calls the price
// functions, which read both anew. Expected numbers therefore depend on the fixture's entries as
// well as on the code.
class PriceTest : public fdtest::ModelTest {
 protected:
  void SetUp() override {
    fdtest::ModelTest::SetUp();
    // A copy per test: tests change entries in the cache.
    file_ = dir_ / "PLTEST.DAT";
    std::filesystem::copy_file(TESTDATA_DIR "/FDPRICE.DAT", file_);
    // The copy has to exist by now, since this call reads its [GLOBAL] entries straight away and
    // makes it the list that the prices come from.
    SetPriceFile(file_);
  }
  void TearDown() override {
    gIniFlush(file_);  // the changed copy, before its folder goes
    fdtest::ModelTest::TearDown();
  }
  // Writes to file_ whatever list is in use, so it changes a price only while SetPriceFile still
  // points there.
  void Put(const std::string& section, const std::string& key, const std::string& value) {
    IniPutValue(section, key, value, file_);
  }
  // Sets only type, size and actuator. End switches, options, L and the rest stay as the test left
  // them, so they must be set before the call. The default "01" adds nothing: a row entry of 1000
  // comes back as 1000.
  static std::int32_t Price(std::int32_t type, std::int32_t b, std::int32_t h, const char* actuator = "01") {
    DamperTypeData.TypeIndex = type;
    DamperTypeData.B = b;
    DamperTypeData.H = h;
    DamperTypeData.ActuatorCode = actuator;
    return DamperPrice();
  }
  fdtest::TempDir dir_;
  std::string file_;
};

TEST_F(PriceTest, HeaderOfThePriceList) {
  EXPECT_EQ(PriceTitle(), "Prüfliste Brandschutzklappen");
  EXPECT_EQ(PriceUnit(), "EUR");
  EXPECT_EQ(PriceListInfo.Factor, 100);
  EXPECT_EQ(PriceDecimals(), 2);
  EXPECT_EQ(PriceListInfo.gPriceFormat, "#,##0.00");
  EXPECT_EQ(gPriceFormat, "#,##0.00");
  EXPECT_EQ(gPriceFile, file_);
  EXPECT_DOUBLE_EQ(ConvertPrice(12345), 123.45);

  struct Case {
    const char* global;
    double factor;
    std::int16_t decimals;
    const char* format;
  };
  // Each header leaves out some entries, so the defaults show beside the values read. Decimals
  // round with halves to even, 2.5 to 2 but 3.5 to 4, and the display format follows the rounded
  // number.
  const Case cases[] = {
      {"FAKTOR=0,5\r\nDECIMALS=0\r\n", 0.5, 0, "#,##0."},
      {"FAKTOR=0\r\n", 1, 2, "#,##0.00"},
      {"DECIMALS=2.5\r\n", 1, 2, "#,##0.00"},
      {"DECIMALS=3.5\r\n", 1, 4, "#,##0.0000"},
      {"", 1, 2, "#,##0.00"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.global);
    // A new file name for each case keeps its header apart from entries cached for the one before.
    SetPriceFile(dir_.Write("PL" + std::to_string(n++) + ".DAT", std::string("[GLOBAL]\r\n") + c.global));
    EXPECT_EQ(PriceListInfo.Factor, c.factor);
    EXPECT_EQ(PriceDecimals(), c.decimals);
    EXPECT_EQ(PriceListInfo.gPriceFormat, c.format);
    EXPECT_EQ(PriceUnit(), "##");
    EXPECT_EQ(PriceTitle(), "?");
  }
  SetPriceFile(dir_.Write("PLH.DAT", "[GLOBAL]\r\nFAKTOR=0,5\r\nDECIMALS=0\r\n"));
  // (10 + 0.01) / 0.5 = 20.02, which is 20 at no decimals.
  EXPECT_EQ(ConvertPrice(10), 20);
  // A list that does not exist is no error: it reads like an empty one, with title "?" and factor
  // 1.
  SetPriceFile(dir_ / "MISSING.DAT");
  EXPECT_EQ(PriceTitle(), "?");
  EXPECT_EQ(PriceListInfo.Factor, 1);
}

TEST_F(PriceTest, FieldsOfAPriceLine) {
  struct Case {
    std::int16_t n;
    const char* line;
    std::int32_t number;
  };
  // A run of blanks or tabs counts as one separator, and a leading blank opens no field. Text that
  // is no number reads as 0, as does an empty line.
  const Case cases[] = {
      {1, "100\t\t200  300", 200}, {5, "100 200 300", 300}, {0, "", 0},    {0, " 100 200", 100},
      {2, "1 2 12.5", 12},         {2, "1 2 13.5", 14},     {1, "7 x", 0}, {1, "5 -1", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(NthNumber(c.n, c.line), c.number) << c.n << " of \"" << c.line << "\"";
}

TEST_F(PriceTest, ColumnsAndRowsOfTheSizeLists) {
  struct Case {
    std::int32_t b, h, price;
  };
  // A width between two columns takes the larger one: 250 costs the same 1100 as 300. Beyond the
  // largest size the price stays that of the last: 500 wide still gives 1200.
  const Case cases[] = {
      {250, 200, 1100}, {100, 200, 1000}, {500, 200, 1200}, {300, 200, 1100},
      {200, 350, 3000}, {200, 500, 3000}, {300, 500, 3100},
      {400, 400, -1},  // 0: not available in this size
      {300, 300, -1},  // the list's "no price"
  };
  for (const auto& c : cases) EXPECT_EQ(Price(0, c.b, c.h), c.price) << c.b << " x " << c.h;
  Put("QA90V", "200", "1000");  // a column beyond the row reads 0
  EXPECT_EQ(Price(0, 300, 200), -1);
}

// A price row is read as NthNumber reads it with " 0" behind it, however
// its fields are set apart, and a row changed in the list is read anew:
// nothing of what the row held before is kept.
TEST_F(PriceTest, APriceRowIsReadFieldByFieldAsTheListHoldsIt) {
  struct Case {
    const char* row;
    std::array<std::int32_t, 3> prices;  // widths 200, 300, 400
  };
  // The added " 0" stops the last number from being repeated: "1000 1100" becomes "1000 1100 0",
  // so width 400 reads 0 and has no price instead of costing 1100.
  const Case cases[] = {
      {"1000\t\t1100  1200", {1000, 1100, 1200}},
      {" 1000 1100", {1000, 1100, -1}},       // a leading blank; nothing beyond the row
      {"1000 1100 ", {1000, 1100, -1}},       // nor behind a trailing blank
      {"1000 1100.5 1200.5", {1000, 1100, 1200}},  // halves to even
      {"", {-1, -1, -1}},
      {"900 x 1300", {900, -1, 1300}},
  };
  for (const auto& c : cases) {
    Put("QA90V", "200", c.row);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(Price(0, 200 + 100 * static_cast<std::int32_t>(i), 200), c.prices[i]) << "\"" << c.row << "\" " << i;
  }
}

TEST_F(PriceTest, SurchargesOfEndSwitchesAndActuators) {
  struct Case {
    std::array<std::int32_t, 4> flags;
    const char* actuator;
    std::int16_t opt90;
    std::int32_t price;
  };
  // All cases start from a base of 1000 at 200 x 200. Percentages are taken from that base and not
  // compounded: two switches at 10 % give 1000 + 100 + 100 = 1200, not 1210. One surcharge without
  // an entry makes the whole price -1.
  const Case cases[] = {
      {{2, 0, 0, 0}, "01", 0, 1200},   // 10 % twice
      {{2, 2, 0, 0}, "01", 0, 1270},   // a flat 35 twice, not raised by the percentage
      {{0, 0, 0, 0}, "02", 0, 1500},
      {{0, 0, 0, 0}, "75", 0, 1700},   // small damper: the "K" price
      {{0, 0, 0, 0}, "01", -1, 1090},
      {{0, 0, 1, 0}, "01", 0, -1},     // no "EX" entry
      {{0, 0, 0, 1}, "01", 0, -1},     // no "EG" entry
      {{0, 0, 0, 0}, "03", 0, -1},     // no price for the actuator
      {{0, 0, 0, 0}, "02", -1, -1},    // nor for its 90° version
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.actuator << " " << c.flags[0] << c.flags[1] << c.flags[2] << c.flags[3]);
    DamperTypeData.EndSwitchFlags = c.flags;
    DamperSelection.Opt90VW = c.opt90;
    EXPECT_EQ(Price(0, 200, 200, c.actuator), c.price);
  }
}

TEST_F(PriceTest, ADamperWithoutPriceNeverBecomesFree) {
  // -1 in the row: the base stays negative whatever the surcharges.
  DamperTypeData.EndSwitchFlags = {2, 0, 0, 0};
  EXPECT_EQ(Price(0, 300, 300), -1);
  // A missing surcharge with a percentage below 75.
  Put("ENDS", "E", "-30%");
  DamperTypeData.EndSwitchFlags = {1, 1, 0, 0};
  Put("ENDS", "E2", "");
  EXPECT_EQ(Price(0, 200, 200), -1);
  DamperTypeData.EndSwitchFlags = {1, 0, 0, 0};
  // With E alone the -30 % gives 1000 - 300 = 700, so the -1 before it came from the empty E2
  // entry.
  EXPECT_EQ(Price(0, 200, 200), 700);
  Put("QA90V", "200", "-1 -1 -1");
  DamperTypeData.EndSwitchFlags = {0, 0, 0, 0};
  EXPECT_EQ(Price(0, 200, 200), -1);
}

TEST_F(PriceTest, Type11TakesTheRemovalSurchargeIntoItsBase) {
  DamperTypeData.TypeIndex = 11;
  DamperTypeData.L = 600;
  // The key joins "L" with two lengths in whole hundreds, so L = 600 puts a 6 at its end. Price
  // leaves L alone, and the key holds for both calls.
  const std::string lengthKey =
      "L" + std::to_string(LengthFromIndex(-1) / 100) + std::to_string(DamperTypeData.L / 100);
  Put("QE90RE", lengthKey, "10%");
  // 1001 × 105 / 100 = 1051, then 10 % of that alone.
  EXPECT_EQ(Price(11, 400, 300), 1156);
  Put("QE90RE", lengthKey, "");
  // An empty removal entry takes the price away altogether; it does not fall back to the base of
  // 1051.
  EXPECT_EQ(Price(11, 400, 300), -1);
}

TEST_F(PriceTest, ActuatorNamesWithK) {
  struct Case {
    std::int32_t type, b, h;
    const char* actuator;
    bool withK;
  };
  // Pairs lie just inside and just outside a limit: for type 5 a B of 500 takes the "K" and 501
  // does not, and for type 20 a height of 400 does and 401 does not. Size is not enough: actuator
  // "02" gets none on a small damper, nor does "K56" with type 21.
  const Case cases[] = {
      {0, 797, 400, "75", true},   {0, 800, 400, "75", false}, {0, 797, 401, "12", false},
      {7, 500, 300, "13", true},   {3, 500, 300, "74", true},  {0, 400, 300, "02", false},
      {5, 500, 0, "74", true},     {5, 501, 0, "74", false},   {20, 800, 400, "K56", true},
      {20, 800, 401, "K55", false}, {23, 800, 450, "K55", true}, {24, 801, 450, "K56", false},
      {24, 400, 300, "K23", false}, {21, 400, 300, "K56", false},
  };
  for (const auto& c : cases) {
    DamperTypeData.TypeIndex = c.type;
    DamperTypeData.B = c.b;
    DamperTypeData.H = c.h;
    DamperTypeData.ActuatorCode = c.actuator;
    EXPECT_EQ(ActuatorKeyWithK(), c.withK) << c.type << " " << c.b << " x " << c.h << " " << c.actuator;
  }
}

TEST_F(PriceTest, AccessoryPrices) {
  struct Case {
    std::int32_t type, b, h, kind, price;
  };
  // Unlike a damper row, an accessory row repeats its last number for a size beyond it. Some kinds
  // depend on the type: 75 has a price for type 24 and none for type 23.
  const Case cases[] = {
      {0, 200, 200, 0, 150},  {0, 400, 300, 0, 220},  // beyond the row: its last number
      {0, 300, 200, 1, 220},  {24, 400, 300, 41, 215}, {0, 300, 200, 3, -1},  // B differs from H
      {0, 400, 400, 3, 500},  {0, 200, 200, 8, 1500},  {0, 200, 200, 9, 12},  {0, 200, 200, 10, -1},
      {24, 200, 200, 75, 4100}, {23, 200, 200, 75, -1}, {0, 200, 200, 94, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " kind " << c.kind);
    DamperTypeData.TypeIndex = c.type;
    DamperTypeData.B = c.b;
    DamperTypeData.H = c.h;
    EXPECT_EQ(AccessoryPrice(c.kind), c.price);
  }
}

TEST_F(PriceTest, CorrosionProtectedAccessories) {
  DamperTypeData.TypeIndex = 0;
  DamperTypeData.B = 300;
  DamperTypeData.H = 200;
  EXPECT_EQ(AccessoryPrice(1), 220);
  // A plain number is added as it stands: kind 0 costs 200 at this size, so kind 1 comes to 215.
  Put("xKGV", "KORRO", "15");
  EXPECT_EQ(AccessoryPrice(1), 215);
  Put("xKGV", "KORRO", "-1");
  EXPECT_EQ(AccessoryPrice(1), -1);
  // A valid percentage is put back first, so that the -1 below can only come from the row.
  Put("xKGV", "KORRO", "10%");
  Put("xKGV", "200", "-1 -1 -1");
  EXPECT_EQ(AccessoryPrice(1), -1);
  EXPECT_EQ(AccessoryPrice(0), -1);
  // Without the KORRO entry kind 1 has no price, while kind 0, which does not use it, keeps its
  // 200.
  IniDeleteKey("xKGV", "KORRO", file_);
  Put("xKGV", "200", "150 200 250");
  EXPECT_EQ(AccessoryPrice(1), -1);
  EXPECT_EQ(AccessoryPrice(0), 200);
}

TEST_F(PriceTest, SquareFramesAndTheirLists) {
  DamperTypeData.TypeIndex = 0;
  DamperTypeData.B = 300;
  DamperTypeData.H = 300;
  DamperSelection.PipeDiameter = 125;
  EXPECT_EQ(AccessoryPrice(3), 410);
  EXPECT_EQ(FramePriceBH(3), "200 300 400");
  EXPECT_EQ(FramePriceD(3), "100 125 160");
  EXPECT_EQ(FramePriceD(43), "0");
  EXPECT_EQ(FramePriceBH(5), "");
  // The lip seal moves kind 3 to another section, so the same call now returns a different BH list
  // and another price.
  DamperSelection.LipSeal = -1;
  EXPECT_EQ(FramePriceBH(3), "200");
  EXPECT_EQ(AccessoryPrice(3), 333);
  // Once B and H differ, the price is looked up in section "err". With this entry there the result
  // is 99 instead of -1.
  Put("err", "200", "99");
  DamperTypeData.H = 250;
  EXPECT_EQ(AccessoryPrice(3), 99);
}

TEST_F(PriceTest, OutletAccessoriesOfTheCeilingTypes) {
  DamperTypeData.TypeIndex = 16;
  DamperTypeData.WidthIndex = 1;
  DamperSelection.XeTyp = 1;
  struct Case {
    std::int32_t kind, air, price;
  };
  // Kinds 28 and 29 return 0, which is a valid price of nothing; only a negative number means "no
  // price".
  const Case cases[] = {{25, 0, 12}, {26, 0, 22}, {27, 1, 42}, {24, 1, 32}, {28, 0, 0}, {29, 1, 0}};
  for (const auto& c : cases) {
    DamperSelection.AirDirection = c.air;
    EXPECT_EQ(AccessoryPrice(c.kind), c.price) << c.kind;
  }
}

}  // namespace
