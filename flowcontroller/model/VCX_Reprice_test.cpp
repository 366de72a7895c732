// The re-pricing run's reading of a stored position and the prices it
// writes, on the fixture project and price list of the run's CTest.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/model/VCX_START.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/program_testutil.h"

namespace {

using vcx::ControllerSizeData;

class VcxRepriceTest : public ProgramFolderTest {
 protected:
  VcxRepriceTest() : ProgramFolderTest("VCXDIM", "vcxreprice") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/VCXDIM.LNG", TESTDATA_DIR "/REPRICE.DAT", TESTDATA_DIR "/REPRICE.VYD"},
                       "REPRICE.VYD");
    gProjectFile = project;
    SetLanguage("de", dir.path() + "\\VCXDIM.LNG");
  }
  void TearDown() override {
    gIniFlush(project);
    vcx::ResetControllerState();
    vcx::gEingaben.clear();
    SetLanguage("", "");
    TearDownProgramFolder();
  }
  // A position of the project with the given keys.
  void Position(const std::string& eingaben, const std::string& bm = "160", const std::string& hm = "0") {
    IniPutValue("VCX100", "Eingaben", eingaben, project);
    IniPutValue("VCX100", "Bm", bm, project);
    IniPutValue("VCX100", "Hm", hm, project);
    IniPutValue("VCX100", "Lm", "400", project);
  }
};

TEST_F(VcxRepriceTest, TheInputsStringGivesTypeDriveSensorOptionsAndSilencer) {
  const struct {
    const char* eingaben;
    std::int32_t type;
    const char* drive;
    std::int32_t sensor, comm, sleeve;
    std::int16_t shell, cover, lip;
    std::int32_t silencer;
  } cases[] = {
      {"V1.0:0,M1,0,0,0*1200,,,35,,200=,,*", vcx::kXT1, "M1", 0, 0, 0, 0, 0, 0, 0},
      {"V1.0:6,FC:5:,1,1,3*800,,,,,,,*", vcx::kXTpro, "FC", 5, 0, 0, -1, 0, -1, vcx::kQRW600},
      {"V1.0:7,::2,2,0,0*", vcx::kXTup, "", 0, 2, 0, 0, -1, 0, 0},
      {"V1.0:1,M0,3,5,1*", vcx::kXN2, "M0", 0, 0, 0, -1, -1, -1, vcx::kQLMV},
      // XTL1 keeps its sleeve in the option place.
      {"V1.0:4,L2,2,0,0*", vcx::kXTL1, "L2", 0, 0, 2, 0, 0, 0, 0},
      // The header without its "*" is read all the same.
      {"V1.0:2,E1,0,1,0", vcx::kXTE1, "E1", 0, 0, 0, 0, 0, -1, 0},
  };
  for (const auto& c : cases) {
    vcx::ResetControllerState();
    // The rectangular XN2 with a size of its own.
    const bool rectangular = c.type == vcx::kXN2;
    Position(c.eingaben, rectangular ? "300" : "160", rectangular ? "200" : "0");
    ASSERT_TRUE(vcx::ParseEingaben("VCX100")) << c.eingaben;
    EXPECT_EQ(vcx::gEingaben, c.eingaben);
    EXPECT_EQ(ControllerSizeData.Type, c.type) << c.eingaben;
    EXPECT_EQ(ControllerSizeData.Variant, c.drive) << c.eingaben;
    EXPECT_EQ(vcx::SensorIndex, c.sensor) << c.eingaben;
    EXPECT_EQ(vcx::CommKindIndex, c.comm) << c.eingaben;
    EXPECT_EQ(vcx::SleeveKind, c.sleeve) << c.eingaben;
    EXPECT_EQ(vcx::InsulationShell, c.shell) << c.eingaben;
    EXPECT_EQ(vcx::MotorCover, c.cover) << c.eingaben;
    EXPECT_EQ(vcx::LipSeal, c.lip) << c.eingaben;
    EXPECT_EQ(ControllerSizeData.Silencer, c.silencer) << c.eingaben;
    EXPECT_EQ(ControllerSizeData.B, rectangular ? 300 : 160);
    EXPECT_EQ(ControllerSizeData.L, 400);
  }
}

TEST_F(VcxRepriceTest, InputsThatCannotBeReadAreRefused) {
  for (const char* eingaben : {"", "V0.9:0,M0,0,0,0*", "v1.0:0,M0,0,0,0*", "V1.0:8,,0,0,0*", "V1.0:10,,0,0,0*",
                               "V1.0:-1,M0,0,0,0*", "V1.0:0,M0,0,0,5*", "V1.0:0,M0,0,0,-1*"}) {
    Position(eingaben);
    EXPECT_FALSE(vcx::ParseEingaben("VCX100")) << eingaben;
  }
}

// A stored field that is no number as the store writes it, a drive the
// type does not have or a size not in the type's series is damage: the
// position is not priced as another controller.
TEST_F(VcxRepriceTest, DamagedFieldsAndSizesTheTypeDoesNotHaveAreRefused) {
  const struct {
    const char *eingaben, *bm, *hm, *why;
  } cases[] = {
      {"V1.0:0,M0,0,0,0*", "breit", "", "Bm \"breit\" is no size"},
      {"V1.0:0,M0,0,0,0*", "", "", "Bm \"\" is no size"},
      {"V1.0:0,M0,0,0,0*", "1e3", "", "Bm \"1e3\" is no size"},
      {"V1.0:0,M0,0,0,0*", "150", "", "size 150 is no size of XT1"},
      {"V1.0:0,M0,0,0,0*", "400", "", "size 400 is no size of XT1"},
      {"V1.0:1,M0,0,0,0*", "300", "", "Hm \"\" is no size"},
      {"V1.0:1,M0,0,0,0*", "300", "120", "size 300 x 120 is no size of XN2"},
      {"V1.0:1,M0,0,0,0*", "200", "250", "size 200 x 250 is no size of XN2"},
      {"V1.0:3,E0,0,0,0*", "250", "100", "size 250 x 100 is no size of XNE1"},
      {"V1.0:garbage", "100", "", "type \"garbage\" of the inputs string is no number"},
      {"V1.0:", "100", "", "type \"\" of the inputs string is no number"},
      {"V1.0:0", "100", "", "option \"\" of the inputs string is no number"},
      {"V1.0:0,M0,x,0,0*", "100", "", "option \"x\" of the inputs string is no number"},
      {"V1.0:0,M0,0,ja,0*", "100", "", "lip seal \"ja\" of the inputs string is no number"},
      {"V1.0:0,M0,0,0,1x*", "100", "", "combined silencer \"1x\" of the inputs string is no number"},
      {"V1.0:6,FC:5x:,0,0,0*", "160", "", "sensor \"5x\" of the inputs string is no number"},
      {"V1.0:0,M7,0,0,0*", "100", "", "drive \"M7\" is no drive of XT1"},
      {"V1.0:2,M1,0,0,0*", "100", "", "drive \"M1\" is no drive of XTE1"},
      {"V1.0:0,,0,0,0*", "100", "", "drive \"\" is no drive of XT1"},
  };
  for (const auto& c : cases) {
    vcx::ResetControllerState();
    Position(c.eingaben, c.bm, c.hm);
    std::string why;
    EXPECT_FALSE(vcx::ParseEingaben("VCX100", why)) << c.eingaben << " " << c.bm;
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
  // A round type's empty height and the sizes of the series are read.
  for (const auto& [eingaben, bm, hm] : {std::tuple{"V1.0:0,M0,0,0,0*", "315", ""}, {"V1.0:3,E1,0,0,0*", "800", "400"},
                                         {"V1.0:1,M3,0,0,0*", "600", "300"}, {"V1.0:4,L0,2,0,0*", "80", "0"}}) {
    vcx::ResetControllerState();
    Position(eingaben, bm, hm);
    std::string why;
    EXPECT_TRUE(vcx::ParseEingaben("VCX100", why)) << eingaben << " " << bm << ": " << why;
  }
}

TEST_F(VcxRepriceTest, PricesOfTheFixturePositions) {
  vcx::SetPriceFile(dir.path() + "\\REPRICE.DAT");
  const struct {
    const char* eingaben;
    const char *bm, *hm;
    std::int32_t price;
  } cases[] = {
      {"V1.0:0,M0,0,0,0*", "100", "0", 1000},
      // Sensor 3S with a spring-return drive: key 3S_F; the lip seal and the
      // round silencer add their prices.
      {"V1.0:6,FC:5:,0,1,3*", "160", "0", 1300 + 20 + 350},
      {"V1.0:6,N:2:,1,0,0*", "200", "0", 1200 + 60},
      // The motor cover alone (option 2) adds no insulation shell.
      {"V1.0:1,M0,2,0,0*", "300", "200", 600},
      {"V1.0:1,M0,1,0,0*", "300", "200", 660},
  };
  for (const auto& c : cases) {
    vcx::ResetControllerState();
    Position(c.eingaben, c.bm, c.hm);
    ASSERT_TRUE(vcx::ParseEingaben("VCX100")) << c.eingaben;
    EXPECT_EQ(vcx::ConfigurationPrice(), c.price) << c.eingaben;
  }
}

}  // namespace
