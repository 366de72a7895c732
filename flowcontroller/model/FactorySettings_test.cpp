// Modes, slots, captions, units, start values, bounds and steps of the
// factory setting.
#include "flowcontroller/model/FactorySettings.h"

#include <gtest/gtest.h>

#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/vcxmodel_testutil.h"

namespace {

using vcx::ControllerSizeData;

class FactorySettingsTest : public vcxtest::ModelTest {};

// Only Variant changes between the two halves, so the same size goes from no mode (-1) to last
// index 0. The single slot then starts at Vmin, its lowest value.
TEST_F(FactorySettingsTest, XT1OffersOneSlotOnlyWithTheManualDrive) {
  vcx::SelectSize(vcx::kXT1, 4, 0, vcx::kNoSilencer);  // 200: 250 to 1300 m³/h
  ControllerSizeData.Variant = "M1";
  EXPECT_EQ(vcx::SettingModeCount(), -1);
  EXPECT_EQ(vcx::SettingModeIndex("MV"), -1);
  ControllerSizeData.Variant = "M0";
  ASSERT_EQ(vcx::SettingModeCount(), 0);
  EXPECT_EQ(vcx::SettingModeCode(0), "MV");
  EXPECT_EQ(vcx::SettingModeIndex("MV"), 0);
  EXPECT_EQ(vcx::SetpointCount(), 0);
  EXPECT_TRUE(vcx::SettingAllowed(0, 0));
  EXPECT_EQ(vcx::SetpointDefault(0, 0), 250);
  EXPECT_EQ(vcx::SetpointMin(0, 0, 0), 250);
  EXPECT_EQ(vcx::SetpointMax(0, 0), 1300);
  EXPECT_EQ(vcx::SettingUnit(0), "m³/h");
  EXPECT_EQ(vcx::SettingModeName(0, 0), "Sollwert");
}

TEST_F(FactorySettingsTest, XTE1InTheFourPointMode) {
  vcx::SelectSize(vcx::kXTE1, 6, 0, vcx::kNoSilencer);  // 400: 543 to 5430 m³/h
  ASSERT_EQ(ControllerSizeData.Vmax, 5430);
  EXPECT_EQ(vcx::SettingModeCount(), 4);
  EXPECT_EQ(vcx::SettingModeCode(1), "4P");
  EXPECT_EQ(vcx::SetpointCount(), 3);
  // These are 6, 9, 12 and 15 twentieths of Vmax 5430; 2443.5 and 4072.5 lose their halves in the
  // integer division.
  const std::int32_t defaults[4] = {1629, 2443, 3258, 4072};
  // One unit apart up to Vmax, so four rising values still fit when the first sits at its upper
  // bound.
  const std::int32_t uppers[4] = {5427, 5428, 5429, 5430};
  for (std::int32_t slot = 0; slot <= 3; ++slot) {
    EXPECT_TRUE(vcx::SettingAllowed(1, slot)) << slot;
    EXPECT_EQ(vcx::SetpointDefault(1, slot), defaults[slot]) << slot;
    EXPECT_EQ(vcx::SetpointMax(1, slot), uppers[slot]) << slot;
  }
  // Constant flow: 9 x 5430 \ 20 = 2443 in its only slot.
  EXPECT_EQ(vcx::SetpointDefault(0, 0), 2443);
  EXPECT_FALSE(vcx::SettingAllowed(0, 1));
  EXPECT_TRUE(vcx::SettingAllowed(3, 3));
  EXPECT_FALSE(vcx::SettingAllowed(3, 2));
  // Each lower bound follows the slot before it.
  EXPECT_EQ(vcx::SetpointMin(1, 0, 0), 543);
  EXPECT_EQ(vcx::SetpointMin(1, 1, 543), 544);
  EXPECT_EQ(vcx::SetpointMin(1, 1, 2000), 2001);
  // The preceding value 543 is below the 544 that slot 1 must at least hold, so the bound counts
  // from 544.
  EXPECT_EQ(vcx::SetpointMin(1, 2, 543), 545);
  // Three tenths of Vmax win while the preceding value plus 1 is lower; at 3000 the preceding
  // value takes over and gives 3001.
  EXPECT_EQ(vcx::SetpointMin(1, 3, 1000), 1629);  // 3 x 5430 \ 10
  EXPECT_EQ(vcx::SetpointMin(1, 3, 3000), 3001);
  EXPECT_EQ(vcx::SettingModeName(0, 0), "V konstant");
  EXPECT_EQ(vcx::SettingModeName(1, 0), "V min");
  EXPECT_EQ(vcx::SettingModeName(1, 3), "V max");
  EXPECT_EQ(vcx::SetpointStep(), 1);
}

// Walks the indexes of each listed type and looks every code up again. This also proves that no
// code occurs twice within a type, since the downward search would return the later index for
// both.
TEST_F(FactorySettingsTest, ModeCodesOfTheTypes) {
  const struct {
    std::int32_t type;
    const char* drive;
    const char* codes;  // blank separated, index 0 first
  } cases[] = {
      {vcx::kXN2, "M0", "MV"},
      {vcx::kXNE1, "E0", "KO 4P 01 21 28"},
      {vcx::kXPpro, "N", "01 21 VA K01 K21"},
      {vcx::kXTpro, "N", "01 21 VA K01 K21 3P"},
      {vcx::kXTup, "", "01 21 VA K01 K21 3P"},
      {vcx::kXTL1, "L0", ""},
  };
  for (const auto& c : cases) {
    ControllerSizeData.Type = c.type;
    ControllerSizeData.Variant = c.drive;
    std::string codes;
    // Runs to the last index inclusive. For XTL1 the bound is -1, so nothing is collected and the
    // result stays empty.
    for (std::int32_t i = 0; i <= vcx::SettingModeCount(); ++i) {
      const std::string code = vcx::SettingModeCode(i);
      codes += (i ? " " : "") + code;
      EXPECT_EQ(vcx::SettingModeIndex(code), i) << code;
    }
    EXPECT_EQ(codes, c.codes) << c.type;
  }
  ControllerSizeData.Type = vcx::kXPpro;
  // 3P stands in the code string XPpro shares with XTpro, but past its last index 4, so the search
  // does not reach it.
  EXPECT_EQ(vcx::SettingModeIndex("3P"), -1);
  EXPECT_EQ(vcx::SettingModeIndex("KO"), -1);
  ControllerSizeData.Type = vcx::kXTL1;
  EXPECT_EQ(vcx::SettingModeCode(0), "");
  // An empty code matches nothing here because there is no index to try, although
  // SettingModeCode(0) is empty too.
  EXPECT_EQ(vcx::SettingModeIndex(""), -1);
}

// The sensor's 15 and 300 Pa, not Vmin and Vmax, must drive slots 0 and 2. The flow limits 100 and
// 1000 differ from them, so a mix-up would show.
TEST_F(FactorySettingsTest, XPproFollowsItsSensor) {
  ControllerSizeData.Type = vcx::kXPpro;
  ControllerSizeData.Vmin = 100;
  ControllerSizeData.Vmax = 1000;
  vcx::SensorIndex = 2;  // 3D: 300 Pa, lowest 15 Pa
  EXPECT_EQ(vcx::SetpointMin(0, 0, 0), 15);
  EXPECT_EQ(vcx::SetpointMax(0, 0), 300);
  EXPECT_EQ(vcx::SetpointDefault(0, 0), 75);
  EXPECT_EQ(vcx::SetpointDefault(3, 0), 150);
  EXPECT_EQ(vcx::SetpointDefault(0, 2), 225);
  // A preceding value under the sensor's lowest 15 Pa is lifted to it. A higher one may be
  // repeated, so 40 gives 40 and not 41.
  EXPECT_EQ(vcx::SetpointMin(0, 2, 10), 15);
  EXPECT_EQ(vcx::SetpointMin(0, 2, 40), 40);
  EXPECT_EQ(vcx::SetpointMax(0, 2), 300);
  EXPECT_EQ(vcx::SetpointMax(0, 3), 3000);
  EXPECT_EQ(vcx::SetpointMax(2, 4), 8);
  EXPECT_EQ(vcx::SetpointMax(1, 4), 2);
  EXPECT_EQ(vcx::SetpointMin(4, 4, 0), 2);
  // Slot 5 needs 2 above slot 4, and at least 10 outside mode 2: from 0 that gives 2 in mode 2 and
  // 10 in mode 0, and from 9 it gives 11.
  EXPECT_EQ(vcx::SetpointMin(2, 5, 0), 2);
  EXPECT_EQ(vcx::SetpointMin(0, 5, 0), 10);
  EXPECT_EQ(vcx::SetpointMin(0, 5, 9), 11);
  EXPECT_EQ(vcx::SettingUnit(0), "Pa");
  EXPECT_EQ(vcx::SettingUnit(2), "Pa");
  EXPECT_EQ(vcx::SettingUnit(3), "m");
  EXPECT_EQ(vcx::SettingUnit(5), "V");
  EXPECT_EQ(vcx::SettingModeName(3, 0), "p konstant");
  EXPECT_EQ(vcx::SettingModeName(2, 0), "p min");
  EXPECT_EQ(vcx::SettingModeName(2, 4), "Schaltpunkt 1");
  // Slot 2 only in modes 0 to 2; 0, 3, 4, 5 always; 1 never.
  for (std::int32_t mode = 0; mode <= 4; ++mode) {
    EXPECT_EQ(vcx::SettingAllowed(mode, 2), mode <= 2) << mode;
    EXPECT_FALSE(vcx::SettingAllowed(mode, 1)) << mode;
    for (std::int32_t slot : {0, 3, 4, 5}) EXPECT_TRUE(vcx::SettingAllowed(mode, slot)) << mode << slot;
  }
}

TEST_F(FactorySettingsTest, TheCommunicatingControllers) {
  ControllerSizeData.Type = vcx::kXTup;
  ControllerSizeData.Vmin = 100;
  ControllerSizeData.Vmax = 1000;
  vcx::CommKindIndex = 3;
  EXPECT_TRUE(vcx::SettingCodeAllowed("01"));
  EXPECT_FALSE(vcx::SettingCodeAllowed("21"));
  vcx::CommKindIndex = 2;
  EXPECT_TRUE(vcx::SettingCodeAllowed("21"));
  EXPECT_EQ(vcx::SetpointDefault(0, 0), 250);
  EXPECT_EQ(vcx::SetpointDefault(0, 1), 500);
  EXPECT_EQ(vcx::SetpointDefault(0, 2), 750);
  EXPECT_EQ(vcx::SetpointDefault(2, 4), 0);
  EXPECT_EQ(vcx::SetpointDefault(1, 4), 2);
  EXPECT_EQ(vcx::SetpointMin(0, 2, 150), 200);  // Vmax \ 5
  EXPECT_EQ(vcx::SetpointMax(2, 4), 30);
  EXPECT_EQ(vcx::SetpointMax(2, 5), 32);
  EXPECT_EQ(vcx::SetpointMax(5, 0), 998);
  EXPECT_EQ(vcx::SetpointMax(3, 0), 999);
  EXPECT_EQ(vcx::SettingModeName(1, 0), "V konstant");
  EXPECT_EQ(vcx::SettingModeName(2, 0), "V min");
  EXPECT_EQ(vcx::SettingUnit(3), "m³/h");
  // Entry n lists the slots of mode n. Mode 6 lies past the last index 5 and gets only slots 3 to
  // 5.
  const char* slotsByMode[] = {"02345", "02345", "02345", "0345", "0345", "012345", "345"};
  for (std::int32_t mode = 0; mode <= 6; ++mode) {
    std::string slots;
    for (std::int32_t slot = 0; slot <= 5; ++slot)
      if (vcx::SettingAllowed(mode, slot)) slots += static_cast<char>('0' + slot);
    EXPECT_EQ(slots, slotsByMode[mode]) << mode;
  }
  // CommKindIndex is still 2 here, but XTpro does not look at it and would allow 21 with any kind.
  ControllerSizeData.Type = vcx::kXTpro;
  EXPECT_TRUE(vcx::SettingCodeAllowed("21"));
  EXPECT_EQ(vcx::SetpointMin(0, 2, 150), 300);  // 3 x Vmax \ 10
  EXPECT_EQ(vcx::SetpointMax(2, 4), 8);
  EXPECT_EQ(vcx::SetpointMax(2, 5), 10);
}

// XN2 adds row and column, with columns 1 and 2 counted alike: column 2 in row 2 gives index 3,
// column 3 in row 1 gives index 4, and both step by 100.
TEST_F(FactorySettingsTest, SliderSteps) {
  const struct {
    std::int32_t type, col, row, step;
  } cases[] = {{vcx::kXT1, 0, 0, 10}, {vcx::kXT1, 3, 0, 25}, {vcx::kXT1, 6, 0, 100}, {vcx::kXN2, 0, 0, 25},
               {vcx::kXN2, 2, 2, 100}, {vcx::kXN2, 3, 1, 100}, {vcx::kXN2, 4, 4, 200}, {vcx::kXTL1, 2, 0, 0},
               {vcx::kXTup, 2, 0, 1}};
  for (const auto& c : cases) {
    ControllerSizeData.Type = c.type;
    ControllerSizeData.Col = c.col;
    ControllerSizeData.Row = c.row;
    EXPECT_EQ(vcx::SetpointStep(), c.step) << c.type << " " << c.col << " " << c.row;
  }
}

}  // namespace
