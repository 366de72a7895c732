// The order key of a damper selection, with the texts of the shipped
// German language file.
#include "firedamper/model/DamperOrderCode.h"

#include <gtest/gtest.h>

#include <string>

#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/Vocabulary.h"
#include "firedamper/model/fdmodel_testutil.h"
#include "foundation/SPRACHEN.h"

namespace {

class DamperOrderCodeTest : public fdtest::ModelTest {
 protected:
  static void Damper(std::int32_t type, std::int32_t b, std::int32_t h, std::int32_t l, const char* actuator) {
    DamperTypeData.TypeIndex = type;
    DamperTypeData.B = b;
    DamperTypeData.H = h;
    DamperTypeData.L = l;
    DamperTypeData.ActuatorCode = actuator;
  }
  static std::string Ends(std::int32_t variant) { return EndSwitchShowText(variant); }
};

TEST_F(DamperOrderCodeTest, KeysByType) {
  struct Case {
    std::int32_t type, b, h, l;
    const char* actuator;
    std::int32_t endSwitch;
    std::string key;
  };
  const std::string t01 = ActuatorShowText("01");
  const Case cases[] = {
      {13, 200, 0, 300, "K0", 0, LngText("typQB90K") + "-200---"},
      {13, 200, 0, 300, "K0", 1, LngText("typQB90K") + "-200-E--"},
      {13, 200, 0, 300, "K2", 0, LngText("typQB90K") + "-200-" + ActuatorShowText("K2") + "--"},
      {18, 200, 0, 300, "01", 3, "QD18S-200"},
      {19, 250, 0, 300, "01", 1, "QD90-250-E--"},
      {1, 400, 300, 500, "01", 0, "-400-300-500-" + t01 + "-" + Ends(0) + "-"},
      {4, 400, 300, 500, "01", 0, "-400-300-500-" + t01 + "--"},
      {5, 315, 0, 400, "01", 0, "QB90-315-400-" + t01 + "-" + Ends(0) + "-"},
      {8, 400, 300, 500, "01", 0, "QC90 - WF-400-300-500-" + t01 + "-I"},
      {11, 400, 300, 500, "01", 0, "QE90-400-300-500-" + t01 + "-OR"},
      {10, 400, 300, 500, "01", 0, "QE90-400-300-500-" + t01},
      {17, 400, 0, 300, "01", 0, "QAU90-400--"},
      {21, 400, 300, 500, "K01", 3, "QA92K-400-300---70-" + Ends(3)},
      {21, 400, 300, 500, "K01", -1, "QA92K-400-300---70-" + ActuatorShowText("K01")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    Damper(c.type, c.b, c.h, c.l, c.actuator);
    DamperSelection.EndSwitch = c.endSwitch;
    EXPECT_EQ(BuildOrderKey(), c.key);
  }
}

TEST_F(DamperOrderCodeTest, ModularTypeWithFrameExecutionAndRevisionOpening) {
  Damper(24, 600, 400, 500, "K23");
  DamperSelection.EBvar = 22;
  DamperSelection.Opt90VW = -1;
  DamperSelection.EndSwitch = 2;
  DamperSelection.RevOpen = 1;
  const std::string tail = ActuatorShowText("K23") + "-" + Ends(2) + "-" + BEREVText();
  EXPECT_EQ(BuildOrderKey(), "QA92-600-400-500-ER2-" + BEText() + "-95-" + tail);
  DamperSelection.KoLot = -1;
  EXPECT_EQ(BuildOrderKey(), "QA92-600-400-500-ER2-" + BEText() + "-KoL-" + tail);
  DamperSelection.EBvar = 28;
  DamperSelection.ActuatorSide = 2;
  DamperSelection.ProfSt = 75;
  EXPECT_EQ(BuildOrderKey(), "QA92-600-400-500-ER4R75-" + BEText() + "-KoL-" + tail);
  DamperTypeData.TypeIndex = 27;  // no frame part
  EXPECT_EQ(BuildOrderKey(), "QA120-600-400-500-" + BEText() + "-KoL-" + tail);
}

TEST_F(DamperOrderCodeTest, Type21ShowsTheEndSwitchOrTheActuator) {
  Damper(21, 400, 300, 500, "K01");
  DamperSelection.EBvar = 36;
  DamperSelection.ActuatorSide = 1;
  DamperSelection.ProfSt = 100;
  DamperSelection.KoGeh = -1;
  DamperSelection.EndSwitch = 1;
  EXPECT_EQ(BuildOrderKey(), "QA92K-400-300-ER5L100-KoA-70-" + Ends(1));
  DamperSelection.EndSwitch = -1;
  DamperSelection.EBvar = 40;
  EXPECT_EQ(BuildOrderKey(), "QA92K-400-300-XF-KoA-70-" + ActuatorShowText("K01"));
}

TEST_F(DamperOrderCodeTest, Type30FillsItsFirstPartLength) {
  const auto size = fdtest::ModularSize(30, 600, 400);
  SetupType(30, size.width, size.height);
  DamperTypeData.L = 900;
  DamperTypeData.ActuatorCode = "K23";
  DamperSelection.SplitL1 = 0;
  const std::int32_t l1 = MinLengthL1();
  ASSERT_GT(l1, 0);
  std::string start = "QE92-600-400-900-" + ActuatorShowText("K23");
  start = start.substr(0, start.size() - 2);  // the plain ASCII text of this actuator
  EXPECT_EQ(BuildOrderKey(), start + "-" + std::to_string(l1) + "--" + ActuatorShowText("K23") + "--A");
  EXPECT_EQ(DamperSelection.SplitL1, l1);
  DamperSelection.SplitL1 = 450;
  DamperSelection.BigActuator = -1;
  DamperSelection.EBvar = 47;
  DamperSelection.ActuatorSide = 1;
  DamperSelection.MotZub = 2;
  DamperSelection.SchuSiWi = 1;
  EXPECT_EQ(BuildOrderKey(), start + "EA-450-NL-" + ActuatorShowText("K23") + "-Z-B");
  EXPECT_EQ(DamperSelection.SplitL1, 450);
}

TEST_F(DamperOrderCodeTest, Type15CountsItsSpigotsAndGrilles) {
  Damper(15, 250, 0, 164, "01");
  DamperSelection.WallThickness = 100;
  DamperSelection.EndSwitch = 1;
  DamperSelection.AnbauBySide = {9, 9};
  const std::string tt = LngText("typQB90F");
  EXPECT_EQ(BuildOrderKey(), tt + "-250-K-E-2-");
  DamperSelection.AnbauBySide = {2, 0};
  DamperSelection.EBvar = 14;
  DamperSelection.WallThickness = 150;
  DamperSelection.EndSwitch = 0;
  EXPECT_EQ(BuildOrderKey(), tt + "-250-TL---ST");
}

TEST_F(DamperOrderCodeTest, CeilingTypesTakeTheirSizeFromTheIndices) {
  DamperTypeData.TypeIndex = 16;
  DamperTypeData.WidthIndex = 1;
  DamperTypeData.ActuatorCode = "AL";
  DamperSelection.XeTyp = 2;
  DamperSelection.EndSwitch = 1;
  SizeFromIndex();
  const std::string size = std::to_string(DamperTypeData.B) + "/" + std::to_string(DamperTypeData.H);
  DamperTypeData.B = 1;
  EXPECT_EQ(BuildOrderKey(), "QAU30-" + size + "-2-S-AL-E");
  DamperSelection.RAdir = -1;
  DamperSelection.AirDirection = 1;
  DamperTypeData.ActuatorCode = "01";
  DamperSelection.EndSwitch = 0;
  EXPECT_EQ(BuildOrderKey(), "QAU30-" + size + "-0-0--");
}

}  // namespace
