// Drives, sensors, communication kinds, sleeves and the check-box options
// by type.
#include "flowcontroller/model/Options.h"

#include <gtest/gtest.h>

#include <vector>

#include "flowcontroller/model/vcxmodel_testutil.h"

namespace {

using vcx::ControllerSizeData;

// The tests write the type straight into ControllerSizeData and pass plain numbers for it, so
// renumbering the type constants breaks them.
class OptionsTest : public vcxtest::ModelTest {};

// Sets the current type as a side effect, which the DriveCode check after a call relies on. The
// loop includes the last index, so a count of -1 yields an empty list.
std::vector<std::string> Drives(std::int32_t type) {
  ControllerSizeData.Type = type;
  std::vector<std::string> codes;
  for (std::int32_t i = 0; i <= vcx::DriveOptionCount(); ++i) codes.push_back(vcx::DriveCode(i));
  return codes;
}

TEST_F(OptionsTest, DriveCodesByType) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Drives(0), (V{"M0", "M1", "M2", "M3"}));
  EXPECT_EQ(Drives(1), (V{"M0", "M1", "M2", "M3"}));
  EXPECT_EQ(Drives(2), (V{"E0", "E1"}));
  EXPECT_EQ(Drives(3), (V{"E0", "E1"}));
  EXPECT_EQ(Drives(4), (V{"L0", "L1", "L2", "L3"}));
  EXPECT_EQ(Drives(5), (V{"N", "FO", "FC", "Q"}));
  EXPECT_EQ(Drives(6), (V{"N", "FO", "FC", "Q"}));
  for (std::int32_t type : {7, 8, 9, 10}) {
    EXPECT_EQ(Drives(type), V{}) << type;
    // Drives has just left this type current; even index 0 has no code here.
    EXPECT_EQ(vcx::DriveCode(0), "") << type;
  }
}

TEST_F(OptionsTest, DriveTextsLongAndShort) {
  EXPECT_EQ(vcx::DriveText("FO"), "Federrücklauf, stromlos offen");
  EXPECT_EQ(vcx::DriveShortText("M1"), "KR1");
  // No short text: empty, not the key.
  EXPECT_EQ(vcx::DriveShortText("Z9"), "");
  // The long text falls back to its key when the language file lacks it, unlike the short text
  // above.
  EXPECT_EQ(vcx::DriveText("Z9"), "txtmotZ9");
}

TEST_F(OptionsTest, SensorsByType) {
  // Position in these three arrays is the sensor index, with place 0 standing for no valid sensor.
  const char* codes[] = {"xx", "1D", "3D", "5D", "1S", "3S", "6S"};
  const char* ranges[] = {"0", "100", "300", "500", "100", "300", "600"};
  const char* minima[] = {"0", "10", "15", "25", "10", "30", "60"};
  for (std::int32_t i = 0; i <= 6; ++i) {
    EXPECT_EQ(vcx::SensorCode(i), codes[i]);
    EXPECT_EQ(vcx::PressureRangeText(i), ranges[i]);
    EXPECT_EQ(vcx::PressureMinText(i), minima[i]);
    // Index 0 has a code, "xx", but is not an allowed sensor.
    EXPECT_EQ(vcx::SensorAllowed(vcx::kXPpro, i), i >= 1) << i;
    EXPECT_EQ(vcx::SensorAllowed(vcx::kXTpro, i), i == 2 || i == 5) << i;
    for (std::int32_t type : {0, 1, 2, 3, 4, 7, 8})
      EXPECT_FALSE(vcx::SensorAllowed(type, i)) << type << " " << i;
  }
  // One past the last sensor and one below the first: both ends must give a neutral text instead
  // of reading outside the tables.
  EXPECT_EQ(vcx::SensorCode(7), "");
  EXPECT_EQ(vcx::PressureRangeText(7), "0");
  EXPECT_EQ(vcx::PressureMinText(-1), "0");
  EXPECT_EQ(vcx::SensorText("3S"), "Drucksensor statisch 0-300 Pa");
}

TEST_F(OptionsTest, CommunicationKindsOnlyForXTup) {
  for (std::int32_t type = 0; type <= 10; ++type) {
    ControllerSizeData.Type = type;
    // Runs one step beyond each end of the allowed 1 to 5, so both limits are checked.
    for (std::int32_t i = 0; i <= 6; ++i)
      EXPECT_EQ(vcx::CommKindAllowed(i), type == vcx::kXTup && i >= 1 && i <= 5) << type << " " << i;
  }
  EXPECT_EQ(vcx::CommKindText(3), "Modbus RTU");
  EXPECT_EQ(vcx::CommKindCode(3), "MB");
  // A kind without a short text gives an empty string, not its key.
  EXPECT_EQ(vcx::CommKindCode(6), "");
}

TEST_F(OptionsTest, SleevesOfXTL1DependOnTheDrive) {
  ControllerSizeData.Type = vcx::kXTL1;
  // The only drive that allows all three sleeve kinds.
  ControllerSizeData.Variant = "L0";
  for (std::int32_t i : {0, 1, 2}) EXPECT_TRUE(vcx::SleeveAllowed(i)) << i;
  EXPECT_FALSE(vcx::SleeveAllowed(3));
  // With these drives sleeve 1 is the only choice left; even no sleeve, index 0, is refused.
  for (const char* motorised : {"L1", "L2", "L3"}) {
    ControllerSizeData.Variant = motorised;
    EXPECT_FALSE(vcx::SleeveAllowed(0)) << motorised;
    EXPECT_TRUE(vcx::SleeveAllowed(1)) << motorised;
    EXPECT_FALSE(vcx::SleeveAllowed(2)) << motorised;
  }
  for (std::int32_t type : {0, 1, 2, 3, 5, 6, 7}) {
    ControllerSizeData.Type = type;
    // The variant that frees the sleeves of XTL1 is set on purpose: for other types it must change
    // nothing.
    ControllerSizeData.Variant = "L0";
    EXPECT_TRUE(vcx::SleeveAllowed(0)) << type;
    EXPECT_FALSE(vcx::SleeveAllowed(1)) << type;
    EXPECT_FALSE(vcx::SleeveAllowed(2)) << type;
  }
}

TEST_F(OptionsTest, CheckBoxOptionsByType) {
  // The expected reduction holds with the shell fitted; the loop also checks that each type gives
  // 0 without it.
  struct Case {
    std::int32_t type;
    bool lipSeal, lipStandard, motorCover, radiation, eilli;
    double reduction;  // with the insulation shell
  } cases[] = {
      {0, true, false, false, true, true, 18},   {1, false, false, false, true, true, 6},
      {2, true, false, false, true, true, 18},   {3, false, false, false, true, false, 0},
      {4, false, true, false, false, true, 0},   {5, true, false, true, true, true, 18},
      {6, true, false, true, true, true, 18},    {7, true, false, true, true, true, 18},
      {8, false, false, false, true, false, 0},  {10, false, false, false, true, false, 0},
  };
  for (const Case& c : cases) {
    // Names the type in the failure messages of the checks below, which do not print it
    // themselves.
    SCOPED_TRACE(c.type);
    ControllerSizeData.Type = c.type;
    EXPECT_EQ(vcx::LipSealAllowed(), c.lipSeal);
    EXPECT_EQ(vcx::LipSealStandard(), c.lipStandard);
    EXPECT_EQ(vcx::MotorCoverAllowed(), c.motorCover);
    EXPECT_EQ(vcx::HasCasingRadiation(), c.radiation);
    EXPECT_EQ(vcx::EilliAllowed(), c.eilli);
    vcx::InsulationShell = 0;
    EXPECT_EQ(vcx::InsulationReduction(), 0);
    // A set flag is -1 here, but the code tests only for non-zero.
    vcx::InsulationShell = -1;
    EXPECT_EQ(vcx::InsulationReduction(), c.reduction);
  }
}

TEST_F(OptionsTest, WhatCountsForTheExpressColouring) {
  // These types count whatever their drive or communication kind is.
  for (std::int32_t type : {0, 2, 4, 5, 6}) {
    ControllerSizeData.Type = type;
    EXPECT_TRUE(vcx::EilliApplies()) << type;
  }
  ControllerSizeData.Type = vcx::kXN2;
  ControllerSizeData.Variant = "M0";
  EXPECT_TRUE(vcx::EilliApplies());
  // Only "M0" counts for XN2; any other variant does not.
  ControllerSizeData.Variant = "M1";
  EXPECT_FALSE(vcx::EilliApplies());
  ControllerSizeData.Type = vcx::kXTup;
  // Cleared so that a variant left from the XN2 checks cannot influence the result.
  ControllerSizeData.Variant = "";
  for (std::int32_t kind = 0; kind <= 5; ++kind) {
    // Kinds 1 and 2 count; 0 and 3 to 5 show that being an allowed kind is not enough.
    vcx::CommKindIndex = kind;
    EXPECT_EQ(vcx::EilliApplies(), kind == 1 || kind == 2) << kind;
  }
  for (std::int32_t type : {3, 8, 9, 10}) {
    ControllerSizeData.Type = type;
    EXPECT_FALSE(vcx::EilliApplies()) << type;
  }
}

}  // namespace
