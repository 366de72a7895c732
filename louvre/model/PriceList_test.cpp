// The louvre price module: the list's head, converting stored values, the
// price of a selection from the size tables with surcharges and mounting
// items, and decoding a stored position for the re-pricing run.
#include "louvre/model/PriceList.h"

#include <gtest/gtest.h>

#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "louvre/model/lvxmodel_testutil.h"

namespace {

using namespace lvx;
using lvxtest::Select;

class PriceListTest : public lvxtest::ModelTest {
 protected:
  // The price list, its format, the project file and the stored inputs are process-wide variables.
  // They are emptied here so that no test finds a list or a position left by the one before it.
  void TearDown() override {
    PriceListInfo = {};
    gPriceFile.clear();
    gPriceFormat.clear();
    gProjectFile.clear();
    gEingaben.clear();
    lvxtest::ModelTest::TearDown();
  }
};

// price is value divided by the FAKTOR in global and rounded to its DECIMALS: 12350 at factor 100
// is 123.5, which becomes 124 without decimals. A missing or zero factor counts as 1, missing
// decimals count as 2, and a missing unit reads ##.
struct HeadCase {
  const char* what;
  const char* global;
  std::int32_t value;
  double price;
  const char* format;
  const char* unit;
  std::int16_t decimals;
};

TEST_F(PriceListTest, TheHeadOfTheListConvertsStoredValues) {
  const HeadCase cases[] = {
      {"factor 100, 2 decimals", "FAKTOR=100\r\nDECIMALS=2\r\nEINHEIT=EUR\r\n", 12345, 123.45, "#,##0.00", "EUR", 2},
      // Factor 1: the stored value is the price, nothing added to it.
      {"factor and decimals missing", "", 12345, 12345.00, "#,##0.00", "##", 2},
      {"factor 0", "FAKTOR=0\r\n", 12345, 12345.00, "#,##0.00", "##", 2},
      {"factor with a decimal comma", "FAKTOR=2,5\r\nDECIMALS=1\r\n", 1000, 400.0, "#,##0.0", "##", 1},
      // 12345 / 1000 = 12.345 at three places.
      {"factor 1000, 3 decimals", "FAKTOR=1000\r\nDECIMALS=3\r\n", 12345, 12.345, "#,##0.000", "##", 3},
      {"no decimals", "FAKTOR=100\r\nDECIMALS=0\r\n", 12350, 124, "#,##0.", "##", 0},
  };
  for (const HeadCase& c : cases) {
    testsupport::TempDir dir{"lvxhead"};
    const std::string path = dir.Write("PLTEST.DAT", std::string("[GLOBAL]\r\n") + c.global);
    IniReload(path);
    SetPriceFile(path);
    EXPECT_EQ(gPriceFile, path) << c.what;
    EXPECT_EQ(PriceListInfo.PriceFile, path) << c.what;
    EXPECT_DOUBLE_EQ(ConvertPrice(c.value), c.price) << c.what;
    EXPECT_EQ(gPriceFormat, c.format) << c.what;
    EXPECT_EQ(PriceUnit(), c.unit) << c.what;
    EXPECT_EQ(PriceDecimals(), c.decimals) << c.what;
    // No case writes a title, and a list without one answers with a question mark.
    EXPECT_EQ(PriceTitle(), "?") << c.what;
  }
  // This list is opened over the last case's, so its title, factor and format must replace those;
  // the format in force until here had no decimals.
  SetPriceFile(TESTDATA_DIR "/LVXPRICE.DAT");
  EXPECT_EQ(PriceTitle(), "Testliste Lamellen");
  EXPECT_DOUBLE_EQ(ConvertPrice(12345), 123.45);
  EXPECT_EQ(gPriceFormat, "#,##0.00");
}

// price is in the stored units of the list, before ConvertPrice divides by the factor, and -1
// means no price. louvre and damper are type numbers, 0 on the side the group does not use.
struct PriceCase {
  const char* what;
  std::int32_t group, louvre, damper, width, height;
  std::int32_t mounting;
  bool colour;
  std::int32_t bearing;
  const char* actuator;
  std::int32_t price;
};

// Surcharges are a percentage of the base, as 20000 plus 15 per cent gives 23000, or a fixed
// amount, as 40 on top of 30000 gives 30040. With two actuators the surcharge counts twice: 80000
// + 2 * 40 = 80080, or 80000 plus 2 * 10 per cent = 96000. A base of -1 stays -1 and takes no
// surcharge.
TEST_F(PriceListTest, ConfigurationPriceFromTheSizeTables) {
  SetPriceFile(TESTDATA_DIR "/LVXPRICE.DAT");
  // In the combination the colour raises the louvre's part alone: 31000 becomes 35650, while the
  // damper's 40000 and the supplement of 2000 stay. A damper without a price leaves the whole
  // without one, whereas a mounting item at -1 is just left out.
  const PriceCase cases[] = {
      {"QW at a breakpoint", 0, 2, 0, 800, 510, 0, false, 0, "", 20000},
      {"QW between breakpoints takes the next ones", 0, 2, 0, 700, 511, 0, false, 0, "", 21000},
      {"QW beyond the last breakpoints takes the last ones", 0, 2, 0, 1200, 700, 0, false, 0, "", 31000},
      {"QW with a colour of 15 per cent", 0, 2, 0, 800, 510, 0, true, 0, "", 23000},
      {"W with a colour of 40", 0, 1, 0, 300, 345, 0, true, 0, "", 5040},
      {"W at a field -1", 0, 1, 0, 400, 345, 0, false, 0, "", -1},
      {"W at a field -1 with a colour", 0, 1, 0, 400, 345, 0, true, 0, "", -1},
      {"QW with its mounting frame", 0, 2, 0, 800, 510, 1, false, 0, "", 21000},
      {"QWK with its mounting frame from QWK_ER", 0, 4, 0, 625, 425, 1, false, 0, "", 9700},
      {"QYK bearing M with an actuator of 15 per cent", 1, 0, 5, 800, 510, 0, false, 1, "F", 46000},
      {"QYK bearing N with an actuator of 40", 1, 0, 5, 800, 510, 0, false, 0, "S20", 30040},
      {"QYK with the standard actuator", 1, 0, 5, 800, 510, 0, false, 0, " std ", 30000},
      {"QYK with two counter flanges", 1, 0, 5, 800, 510, 3, false, 1, "", 42000},
      {"QYL with one actuator", 1, 0, 6, 800, 510, 0, false, 0, "S20", 60040},
      {"QYL with two actuators of 40", 1, 0, 6, 800, 1665, 0, false, 0, "S20", 80080},
      {"QYL with two actuators of 10 per cent", 1, 0, 6, 800, 1665, 0, false, 0, "SM", 96000},
      {"QYL standard actuator: one", 1, 0, 6, 800, 1665, 0, false, 0, "std", 80000},
      {"QM with a row shorter than the widths", 1, 0, 8, 1000, 510, 0, false, 0, "", -1},
      // QM offers no actuator: the code kept from QYK or QYL adds nothing.
      {"QM after an actuator of 15 per cent", 1, 0, 8, 800, 510, 0, false, 0, "F", 7000},
      {"QM after an actuator of 40", 1, 0, 8, 800, 510, 0, false, 0, "S20", 7000},
      {"QS with a price 0", 1, 0, 9, 800, 510, 0, false, 0, "", -1},
      {"QV without a section", 1, 0, 7, 800, 510, 0, false, 0, "QV0", -1},
      // The louvre at 900 x 593 (QW 1000 / 600: 31000, 15 per cent more),
      // the damper at 800 x 510 and the supplement.
      {"QW + QYK", 2, 2, 5, 800, 510, 0, false, 1, "", 31000 + 40000 + 2000},
      {"QW + QYK with a colour", 2, 2, 5, 800, 510, 0, true, 1, "", 35650 + 40000 + 2000},
      // The frame at 900 x 593 has the field -1 and adds nothing; the flange
      // at 800 x 510 adds 1000.
      {"QW + QYK with frame and flange", 2, 2, 5, 800, 510, 4, false, 1, "", 73000 + 1000},
      {"QW + QM without a price for QM", 2, 2, 8, 1000, 510, 0, false, 0, "", -1},
      {"QW + QM after an actuator of 15 per cent", 2, 2, 8, 800, 510, 0, false, 0, "F", 31000 + 7000 + 2000},
  };
  for (const PriceCase& c : cases) {
    // The reset keeps the options of one row out of the next. Select fixes types and size first;
    // the options then go into the same record, from which ConfigurationPrice works when it is
    // called.
    lvx::ResetLouvreSelection();
    LouvreSelectionRecord& s = Select(c.group, c.louvre, c.damper, c.width, c.height);
    s.Mounting = c.mounting;
    s.SpecialColour = c.colour;
    s.BladeBearing = c.bearing;
    s.Actuator = c.actuator;
    EXPECT_EQ(ConfigurationPrice(), c.price) << c.what;
  }
}

TEST_F(PriceListTest, ADamperAloneTakesTheCommonMountingItemsWhateverTheLouvreListHolds) {
  SetPriceFile(TESTDATA_DIR "/LVXPRICE.DAT");
  // Louvre type 4 stays in the record although group 1 prices only the damper. Bearing M gives
  // 40000 and the frame 1000; choosing the item by the louvre type would give 40700.
  LouvreSelectionRecord& s = Select(1, 4, 5, 800, 510);
  s.BladeBearing = 1;
  s.Mounting = 1;
  // MR_GF at 800 x 510 is 1000; QWK_ER would give 700.
  EXPECT_EQ(ConfigurationPrice(), 41000);
  s.InsectScreen = true;
  EXPECT_EQ(ConfigurationPrice(), 41000) << "the louvre's options do not count either";
}

TEST_F(PriceListTest, DecodeInputsOfAStoredPosition) {
  gProjectFile = TESTDATA_DIR "/LVXPROJ.VYD";
  ASSERT_TRUE(DecodeInputs("LVX000"));
  const LouvreSelectionRecord& s = LouvreSelection;
  // Read by position, this is group 2, louvre type 3, colour 1 with 9010 behind the colon, insect
  // screen 0, frame 1, damper type 5 and actuator F. The star opens a second part with air
  // direction 4, mounting 4 and blade angle 30.
  EXPECT_EQ(gEingaben, "V1.0:2,3,1:9010,0,1,5,F,1,0,1,180,1,*4,4,30,2000,,,,,1000=,600=,*,,,0,1,1,*");
  EXPECT_EQ(s.DimGroup, 2);
  EXPECT_EQ(s.LouvreType, 3);
  EXPECT_TRUE(s.SpecialColour);
  EXPECT_EQ(s.RalNumber, 0) << "the colour's number is not taken";
  EXPECT_FALSE(s.InsectScreen);
  EXPECT_TRUE(s.Frame);
  EXPECT_EQ(s.DamperType, 5);
  EXPECT_EQ(s.Actuator, "F");
  EXPECT_TRUE(s.OpposedBlades);
  EXPECT_FALSE(s.LinkageInside);
  EXPECT_EQ(s.BladeBearing, 1);
  EXPECT_EQ(s.DamperLength, 180);
  EXPECT_TRUE(s.LeftActuator);
  EXPECT_EQ(s.AirDirection, 4);
  EXPECT_EQ(s.Mounting, 4);
  EXPECT_EQ(s.BladeAngle, 30);
  EXPECT_EQ(s.Width, 800) << "from Bm, not the typed 1000=";
  EXPECT_EQ(s.Height, 510) << "from Hm, not the typed 600=";

  lvx::ResetLouvreSelection();
  // The version is checked before a field is taken, so the group is still 0 after the reset.
  EXPECT_FALSE(DecodeInputs("LVX001")) << "another version";
  EXPECT_EQ(LouvreSelection.DimGroup, 0);
  // Fields go into the selection one by one and are not taken back on a refusal. After false the
  // record is half filled and needs a reset before further use.
  EXPECT_FALSE(DecodeInputs("LVX002")) << "louvre type 12";
  EXPECT_EQ(LouvreSelection.DimGroup, 1) << "the fields before stay set";
  EXPECT_FALSE(DecodeInputs("LVX003")) << "damper type 10";
  EXPECT_EQ(LouvreSelection.DamperType, 10);
  EXPECT_FALSE(DecodeInputs("LVX004")) << "no inputs string";
  EXPECT_FALSE(DecodeInputs("LVX999")) << "no section";

  lvx::ResetLouvreSelection();
  // A string cut short: the fields it lacks are no numbers the window
  // writes, so it is not priced as another selection.
  std::string why;
  // The reset above matters here: LVX003 left damper type 10, so the 7 and QV1 below can only come
  // from this string. The second argument is optional and receives the reason.
  EXPECT_FALSE(DecodeInputs("LVX005", &why));
  EXPECT_EQ(why, "opposed blades \"\" is no number from 0 to 999999999");
  EXPECT_EQ(LouvreSelection.DamperType, 7) << "the fields before stay set";
  EXPECT_EQ(LouvreSelection.Actuator, "QV1");
}

// A stored field that is no number or beyond its range, a part that counts
// but is not of its kind, or a size that is no number is damage.
TEST_F(PriceListTest, DamagedStoredInputsAreRefused) {
  // This is what follows the group digit, so that a row can put its own group in front: louvre
  // type 1, no colour, damper type 5, mounting 0, blade angle 10.
  const std::string good = "1,0:1000,0,1,5,std,0,0,0,180,0,*1,0,10,10000,,,,,1457=,1500=,*20000,3000,1500,0,2,1,*";
  // why is the beginning of the expected reason. Bm and Hm are entries beside the string, and
  // text, an empty value and 0 are each refused as a size.
  const struct {
    std::string eingaben, bm, hm, why;
  } cases[] = {
      {"V1.0:3," + good, "1457", "1500", "group \"3\" is no number from 0 to 2"},
      {"V1.0:x," + good, "1457", "1500", "group \"x\" is no number from 0 to 2"},
      {"V1.0:1x," + good, "1457", "1500", "group \"1x\" is no number from 0 to 2"},
      {"V1.0:garbage", "1457", "1500", "group \"garbage\" is no number from 0 to 2"},
      {"V1.0:0,1,ja:1000,0,1,5,std,0,0,0,180,0,*1,0,10,*", "1457", "1500", "special colour \"ja\" is no number"},
      {"V1.0:0,1,0,0,1,5,std,0,0,0,180,0,*9,0,10,*", "1457", "1500", "air direction \"9\" is no number from 0 to 5"},
      {"V1.0:0,1,0,0,1,5,std,0,0,0,180,0,*1,7,10,*", "1457", "1500", "mounting \"7\" is no number from 0 to 4"},
      {"V1.0:0,1,0,0,1,5,std,0,0,0,180,0,*1,0,-5,*", "1457", "1500", "blade angle \"-5\" is no number from 0 to 90"},
      // A louvre of group 0 that is a damper, a damper of group 1 that is a
      // louvre, the combination without a louvre.
      {"V1.0:0,5,0,0,1,5,std,0,0,0,180,0,*1,0,10,*", "1457", "1500", "louvre type 5 is no louvre"},
      {"V1.0:1,1,0,0,1,2,std,0,0,0,180,0,*1,0,10,*", "800", "510", "damper type 2 is no damper"},
      {"V1.0:2,0,0,0,1,5,std,0,0,0,180,0,*1,0,10,*", "800", "510", "louvre type 0 is no louvre"},
      {"V1.0:0," + good, "breit", "1500", "Bm \"breit\" is no size"},
      {"V1.0:0," + good, "1457", "", "Hm \"\" is no size"},
      {"V1.0:0," + good, "0", "1500", "Bm \"0\" is no size"},
  };
  gProjectFile = TESTDATA_DIR "/LVXPROJ.VYD";
  for (const auto& c : cases) {
    IniPutValue("LVX900", "Eingaben", c.eingaben, gProjectFile);
    IniPutValue("LVX900", "Bm", c.bm, gProjectFile);
    IniPutValue("LVX900", "Hm", c.hm, gProjectFile);
    lvx::ResetLouvreSelection();
    std::string why;
    EXPECT_FALSE(DecodeInputs("LVX900", &why)) << c.eingaben;
    // A search with rfind from position 0 can match only at the start, which leaves room for more
    // words after the expected ones.
    EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
  }
  // The same tail with group 0 and two proper sizes is accepted, which ties the refusals above to
  // the field each row changed.
  IniPutValue("LVX900", "Eingaben", "V1.0:0," + good, gProjectFile);
  IniPutValue("LVX900", "Bm", "1457", gProjectFile);
  IniPutValue("LVX900", "Hm", "1500", gProjectFile);
  EXPECT_TRUE(DecodeInputs("LVX900"));
  IniReload(gProjectFile);
}

// A selection in which no part counts is no product: no price, not 0.
TEST_F(PriceListTest, ASelectionWithoutACountingPartHasNoPrice) {
  SetPriceFile(TESTDATA_DIR "/LVXPRICE.DAT");
  // Types, size and mounting are valid values; only group 3 keeps both parts from counting. The
  // mounting item must not make a price by itself.
  LouvreSelectionRecord& s = Select(3, 2, 5, 800, 510);
  s.Mounting = 1;
  EXPECT_EQ(ConfigurationPrice(), -1);
}

}  // namespace
