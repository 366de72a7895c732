// The re-pricing run on a small project: accessory positions priced from
// their own stored inputs, other programs' and text sections untouched,
// positions without a price or of another version reported.
#include "firedamper/core/FDX_Reprice.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/FdxStart.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/modFDXPreis.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/fileio.h"
#include "platform/scripted_frontend.h"
#include "testsupport/testutil.h"

namespace {

class RepriceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::copy_file(TESTDATA_DIR "/REPRICE.VYD", dir / "REPRICE.VYD");
    fs::copy_file(TESTDATA_DIR "/REPRICE.DAT", dir / "REPRICE.DAT");
    project = dir / "REPRICE.VYD";
    gProjectFile = project;
    fdx::SetPriceFile(dir / "REPRICE.DAT");
    DamperTypeData = {};
    DamperSelection = {};
  }
  void TearDown() override {
    IniReload(gProjectFile);
    gProjectFile.clear();
  }
  // What the run wrote, read from the disk.
  std::string OnDisk(const std::string& section, const std::string& key) {
    IniReload(project);
    return IniGetValue(section, key, "<none>", 0, project);
  }
  testsupport::TempDir dir{"fdxreprice"};
  std::string project;
};

TEST_F(RepriceTest, PricesEveryOwnPositionFromItsStoredInputs) {
  EXPECT_EQ(UpdatePrices(), kFdxRepricingIncomplete);
  // 12345 list units, factor 100, quantity 3: the total from the raw
  // price, (37035 + 0.01) / 100.
  EXPECT_EQ(OnDisk("FDXD000", "Prei1"), "123.45");
  EXPECT_EQ(OnDisk("FDXD000", "Preis"), "370.35");
  // A sealed frame for a 250 pipe is priced from the sealed frame list.
  EXPECT_EQ(OnDisk("FDXD001", "Prei1"), "105.00");
  EXPECT_EQ(OnDisk("FDXD001", "Preis"), "105");
  // The next frame names no pipe: it must not take the 250 of the one
  // before.
  EXPECT_EQ(OnDisk("FDXD002", "Prei1"), "82.00");
  EXPECT_EQ(OnDisk("FDXD002", "Preis"), "164");
}

TEST_F(RepriceTest, LeavesOtherSectionsAndForeignVersionsAlone) {
  UpdatePrices();
  EXPECT_EQ(OnDisk("ARX001", "Prei1"), "5.00");
  EXPECT_EQ(OnDisk("ARX001", "Preis"), "5.00");
  EXPECT_EQ(OnDisk("FDXD000T1", "Prei1"), "7.00");
  EXPECT_EQ(OnDisk("FDXD000T1", "Preis"), "<none>");
  // Inputs of another version cannot be read: the position keeps what it has.
  EXPECT_EQ(OnDisk("FDXD003", "Prei1"), "410.00");
  EXPECT_EQ(OnDisk("FDXD003", "Preis"), "410.00");
}

TEST_F(RepriceTest, ReportsPositionsWithoutANewPrice) {
  std::vector<std::string> problems;
  ASSERT_TRUE(RepriceFdxPositions(problems));
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("FDXD003"), std::string::npos);
  EXPECT_NE(problems[0].find("prices kept"), std::string::npos);
  EXPECT_NE(problems[1].find("FDXD004"), std::string::npos);
  EXPECT_NE(problems[1].find("prices emptied"), std::string::npos);
  // No price in the list: no negative price either.
  EXPECT_EQ(OnDisk("FDXD004", "Prei1"), "");
  EXPECT_EQ(OnDisk("FDXD004", "Preis"), "");
}

TEST_F(RepriceTest, AnUnreadablePriceListChangesNothing) {
  const std::string before = fsys::ReadFile(project);
  fdx::SetPriceFile(dir / "MISSING.DAT");
  EXPECT_EQ(UpdatePrices(), kFdxRepricingFailed);
  EXPECT_EQ(fsys::ReadFile(project), before);
}

// The demo project re-priced from copies of the sample list broken off
// in the middle: a price that read the broken line (a piece of a number)
// or that stood behind the end is no price. Each such position keeps its
// prices and is named, and the run ends as one that kept positions; on
// the whole list the demo's prices are 485.00 (the damper, FDXD000) and
// 56.00 (its extension, FDXD001, from [QA91VER] 200 column 400).
TEST_F(RepriceTest, AListCutShortKeepsAndNamesThePositionsItCannotPriceSoundly) {
  const std::string sample = fsys::ReadFile(SUITE_DATA_DIR "/PLSAMPLE.DAT");
  const size_t extensions = sample.find("[QA91VER]\r\n");
  const size_t row = sample.find("\r\n200=", extensions) + 2;
  const size_t dampers = sample.find("[QA90V]\r\n");
  ASSERT_NE(extensions, std::string::npos);
  ASSERT_NE(dampers, std::string::npos);
  const struct {
    size_t end;             // the bytes of the list that are left
    const char* where;      // the line the run names
    bool damperKept;        // the damper's section lies behind the end
  } cases[] = {
      {row + 4, "[QA91VER] 200", false},        // "200=": priced 0.00 before
      {row + 6, "[QA91VER] 200", false},        // "200=44": 0.44
      {row + 13, "[QA91VER] 200", false},       // "200=4400 4600": the last number, 46.00
      {dampers + 12, "[QA90V] B", true},        // no damper or extension section: emptied
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end);
    const std::string demo = fsys::ReadFile(SUITE_DATA_DIR "/DEMO.VYD");
    fsys::ReplaceFile(project, demo);
    fsys::ReplaceFile(dir / "CUT.DAT", sample.substr(0, c.end));
    IniReload(project);
    IniReload(dir / "CUT.DAT");
    fdx::SetPriceFile(dir / "CUT.DAT");
    testing::internal::CaptureStderr();
    EXPECT_EQ(UpdatePrices(), kFdxRepricingIncomplete);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(OnDisk("FDXD000", "Prei1"), "485.00");
    EXPECT_EQ(OnDisk("FDXD000", "Preis"), "485");
    EXPECT_EQ(OnDisk("FDXD001", "Prei1"), "56.00");
    EXPECT_EQ(OnDisk("FDXD001", "Preis"), "56");
    EXPECT_TRUE(fsys::ReadFile(project) == demo) << "the project was written";
    const std::string named = "the price list is cut short (it ends in the middle of " + std::string(c.where) +
                              "), its price cannot be read; prices kept";
    EXPECT_NE(err.find("FDXD001: " + named), std::string::npos) << err;
    EXPECT_EQ(err.find("FDXD000: " + named) != std::string::npos, c.damperKept) << err;
  }
}

TEST_F(RepriceTest, AStoredSizeTheTypeDoesNotHaveLeavesThePositionUnpriced) {
  IniPutValue("FDXD000", "Einga2", "0:-1::,999,0,999,*52:3,*52", project);
  ASSERT_TRUE(gIniFlush(project));
  ui::TestFrontEnd().ExpectMsgBox("Konnte Größe 999x999x0 nicht finden!");
  std::vector<std::string> problems;
  ASSERT_TRUE(RepriceFdxPositions(problems));
  EXPECT_EQ(OnDisk("FDXD000", "Prei1"), "");
  EXPECT_EQ(OnDisk("FDXD000", "Preis"), "");
}

TEST_F(RepriceTest, AnEmptyTypeTextNamesNoAccessory) {
  // Some kinds have no short text; a position without one is no position
  // of those kinds.
  IniPutValue("FDXD000", "Typ", "", project);
  ASSERT_TRUE(gIniFlush(project));
  std::vector<std::string> problems;
  RepriceFdxPositions(problems);
  EXPECT_EQ(OnDisk("FDXD000", "Prei1"), "");
}

// The stored inputs of a damper position: types and actuators of earlier
// versions are read as their successors.
struct InputsCase {
  const char* inputs;
  const char* bm;
  const char* hm;
  std::int32_t type;
  const char* actuator;
  std::int16_t opt90;
};

class ParseInputsTest : public RepriceTest, public ::testing::WithParamInterface<InputsCase> {};

TEST_P(ParseInputsTest, ReadsTypeAndActuator) {
  const InputsCase& c = GetParam();
  IniPutValue("FDXD003", "Eingaben", c.inputs, project);
  IniPutValue("FDXD003", "Bm", c.bm, project);
  IniPutValue("FDXD003", "Hm", c.hm, project);
  IniPutValue("FDXD003", "Lm", "-1", project);
  ASSERT_TRUE(ParseEingaben("FDXD003"));
  EXPECT_EQ(DamperTypeData.TypeIndex, c.type);
  EXPECT_EQ(DamperTypeData.ActuatorCode, c.actuator);
  EXPECT_EQ(DamperSelection.Opt90VW, c.opt90);
  EXPECT_EQ(DamperTypeData.B, std::stoi(c.bm));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseInputsTest,
    ::testing::Values(InputsCase{"V1.0:0,1,1,0,100,90:K94,0,0,0,0,0,0,0,0,0,*,12,0,0,0,0,0,0,0,0,*", "400", "400", 0, "K77", -1},
                      InputsCase{"V1.0:0,1,0,0,100,90:K67,0,1,0,0,0,0,0,0,0,*,12,0,0,0,0,0,0,0,0,*", "400", "400", 0, "K80", -1},
                      InputsCase{"V1.0:0,1,0,0,100,90:K57,0,0,0,0,0,0,0,0,0,*,12,0,0,0,0,0,0,0,0,*", "400", "400", 0, "K76", 0},
                      InputsCase{"V1.0:0,1,21,0,100,90:K94,0,0,0,0,0,0,0,0,0,*,12,0,0,0,0,0,0,0,0,*", "400", "200", 21, "K79", 0}));

// What the price depends on, read from the stored inputs of an accessory
// position (its Einga2 spares the size search): the run's own code
// conversions, the end value of type 30 and the lip seal of type 25 alone.
struct OptionsCase {
  const char* inputs;
  std::int32_t type;
  const char* actuator;
  std::int16_t opt90;
  std::int32_t endSwitch;
  std::int32_t schuSiWi;
  std::int32_t motZub;
  std::int16_t lipSeal;
  std::int16_t koLot;
  std::int16_t befARX;
};

class ParseOptionsTest : public RepriceTest, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(ParseOptionsTest, ReadsWhatThePriceDependsOn) {
  const OptionsCase& c = GetParam();
  IniPutValue("FDXD003", "Eingaben", c.inputs, project);
  IniPutValue("FDXD003", "Einga2", "0:-1::,400,0,400,*52:3,*52", project);
  ASSERT_TRUE(ParseEingaben("FDXD003"));
  EXPECT_EQ(DamperTypeData.TypeIndex, c.type);
  EXPECT_EQ(DamperTypeData.ActuatorCode, c.actuator);
  EXPECT_EQ(DamperSelection.Opt90VW, c.opt90);
  EXPECT_EQ(DamperSelection.EndSwitch, c.endSwitch);
  EXPECT_EQ(DamperSelection.SchuSiWi, c.schuSiWi);
  EXPECT_EQ(DamperSelection.MotZub, c.motZub);
  EXPECT_EQ(DamperSelection.LipSeal, c.lipSeal);
  EXPECT_EQ(DamperSelection.KoLot, c.koLot);
  EXPECT_EQ(DamperSelection.BefARX, c.befARX);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseOptionsTest,
    ::testing::Values(
        // Type 31: "M3" is priced as "M1", an end switch 12 as 1.
        OptionsCase{"V1.0:0,1,31,0:2,100,90:M3,12,0,0,0,0,0,0,0,0,*,12,0,0,0,0,0,0,0,0,*", 31, "M1", 0, 1, 0, 0, 0, 0, 0},
        // The window's conversions of type 31 are not the run's: "UT2" stays
        // and checks no lip seal of its own.
        OptionsCase{"V1.0:0,1,16,0:2,100,90:UT2,0,0,0,0,0,0,0,0,0,*,12,0,0,0,0,0,0,0,0,*", 31, "UT2", 0, 0, 0, 0, 0, 0, 0},
        // Type 30: the end value is the protection variant, the last option
        // the actuator accessory.
        OptionsCase{"V1.0:0,1,30,0,100,90:K77,3,0,0,0,1,1,1,0,2,*,12,0,0,0,0,0,0,0,0,*", 30, "K77", 0, 0, 3, 2, 0, -1, -1},
        // The sealed casing of type 25 whatever the check box said, and of
        // no other type even when it was checked.
        OptionsCase{"V1.0:0,1,29,0,100,90:K77,0,0,0,0,0,0,0,0,0,*,12,0,0,0,0,0,0,0,0,*", 25, "K77", 0, 0, 0, 0, -1, 0, 0},
        OptionsCase{"V1.0:0,1,28,0,100,90:K66,0,1,0,0,0,0,2,0,1,*,12,0,0,0,0,0,0,0,0,*", 24, "K81", -1, 0, 0, 0, 0, 0, 0},
        // A code only part of an old code is no old code.
        OptionsCase{"V1.0:0,1,0,0,100,90:K6,0,0,0,0,0,0,0,0,0,*,12,0,0,0,0,0,0,0,0,*", 0, "K6", 0, 0, 0, 0, 0, 0, 0},
        // An older string ends after the end value: no option is read.
        OptionsCase{"V1.0:0,1,24,3,100,90:K94,5", 24, "K77", 0, 5, 0, 0, 0, 0, 0}));

TEST_F(RepriceTest, MatchesTheStoredSizeOnWidthAndHeightWhenTheLengthIsOpen) {
  DamperTypeData = {};
  DamperTypeData.TypeIndex = 0;
  DamperTypeData.B = 400;
  DamperTypeData.H = 400;
  DamperTypeData.L = 250;
  StoredWidth = 400;
  StoredHeight = 400;
  StoredLength = -1;
  EXPECT_TRUE(MatchesStoredSize());
  StoredLength = 300;
  EXPECT_FALSE(MatchesStoredSize());
  EXPECT_TRUE(MatchesStoredSection());
  StoredHeight = 0;  // a round type
  StoredLength = 250;
  EXPECT_TRUE(MatchesStoredSize());
  StoredWidth = 450;
  EXPECT_FALSE(MatchesStoredSection());
}

// Several kinds share a short text: "Verl." is the extension of kind 0
// (section xKGV) and of kind 40 (QA91VER). The run prices the kind the
// accessories dialog stored (the last group of Einga2), from the sample
// price list; the prices below are read off PLSAMPLE.DAT by hand for a
// section of 400 x 200 mm.
struct StoredKindCase {
  std::int32_t type;
  const char* typ;
  const char* einga2Tail;  // the quantity group and the stored kind
  const char* unit;
};

class StoredKindTest : public RepriceTest, public ::testing::WithParamInterface<StoredKindCase> {};

TEST_P(StoredKindTest, PricesTheKindTheDialogStored) {
  const StoredKindCase& c = GetParam();
  std::filesystem::copy_file(SUITE_DATA_DIR "/PLSAMPLE.DAT", dir / "PLSAMPLE.DAT");
  fdx::SetPriceFile(dir / "PLSAMPLE.DAT");
  const std::string section = "FDXD001";
  IniPutValue(section, "Typ", c.typ, project);
  IniPutValue(section, "Anzahl", "2", project);
  IniPutValue(section, "Eingaben",
              "V1.0:0,0," + std::to_string(c.type) +
                  ",0:0:0:0,100,90:K01,0,0,0,0,0,0,1,1,0,*,-1,0,0,0,0,0,0,2,50,*2000,,,,,,400=,300,,,*",
              project);
  IniPutValue(section, "Einga2", std::string("0:0::,400,500,200,*") + c.einga2Tail, project);
  IniPutValue(section, "BEST", "Zubehoer", project);
  ASSERT_TRUE(gIniFlush(project));
  std::vector<std::string> problems;
  ASSERT_TRUE(RepriceFdxPositions(problems));
  EXPECT_EQ(OnDisk(section, "Prei1"), c.unit) << c.typ << " " << c.einga2Tail;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredKindTest,
    ::testing::Values(
        // The demo's extension of a type 24 damper: QA91VER 56,00, not the
        // 54,00 of xKGV.
        StoredKindCase{24, "Verl.", "40:1,41:0,42:0,43:0,44:0,*40", "56.00"},
        // Its corrosion protected version: 56,00 + 15 %.
        StoredKindCase{24, "Verl. - KO", "40:0,41:1,*41", "64.40"},
        StoredKindCase{27, "Schutzg.", "42:1,*42", "44.00"},
        StoredKindCase{27, "Dehn.", "44:1,*44", "72.00"},
        // The stored kind decides, not the type: kind 0 is xKGV's.
        StoredKindCase{24, "Verl.", "0:1,1:0,*0", "54.00"},
        // A stored kind whose short text is not the Typ is not believed:
        // the text decides, as for a position that names no kind.
        StoredKindCase{24, "Verl.", "2:1,*2", "54.00"},
        StoredKindCase{24, "Verl.", "40:1,", "54.00"},
        // Type 20 moves the first kinds to 40 and up when no kind is stored.
        StoredKindCase{20, "Verl.", "40:1,", "56.00"}));

TEST(StoredAccessoryKind, IsTheLastGroupWhenItIsAKind) {
  const struct {
    const char* einga2;
    std::int32_t kind;
  } cases[] = {{"0:0::,400,500,200,*40:1,41:0,*40", 40}, {"2:0:158 mm:,400,500,400,*3:2,43:,*3", 3},
               {"0:-1::,400,0,400,*52:3,*52", 52},     {"0:0::,400,500,200,*40:1,", -1},
               {"0:0::,400,500,200,*40:1,*", -1},      {"0:0::,400,500,200,*40:1,*94", -1},
               {"0:0::,400,500,200,*40:1,*4x", -1},    {"", -1}};
  for (const auto& c : cases) EXPECT_EQ(StoredAccessoryKind(c.einga2), c.kind) << c.einga2;
}

}  // namespace
