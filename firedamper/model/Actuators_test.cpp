// Actuator lists and texts, end switch variants and the option rules.
#include "firedamper/model/Actuators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "firedamper/model/fdmodel_testutil.h"

namespace {

class ActuatorsTest : public fdtest::ModelTest {
 protected:
  static std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    for (std::int32_t i = 0; i <= ActuatorMaxIndex(); ++i) codes.push_back(ActuatorCodeList(i));
    return codes;
  }
  static std::vector<std::int32_t> FittingVariants(const std::string& actuator) {
    std::vector<std::int32_t> variants;
    std::string code = actuator;
    for (std::int32_t i = 0; i <= EndSwitchMaxIndex(); ++i)
      if (EndSwitchFits(code, i)) variants.push_back(i);
    return variants;
  }
  using Codes_t = std::vector<std::string>;
};

TEST_F(ActuatorsTest, ListsByTypeAndSelection) {
  struct Case {
    std::int32_t type, ebvar, revOpen, group;
    std::vector<std::string> codes;
  };
  const std::vector<Case> cases = {
      {4, 0, 0, 0, {"72", "73"}},
      {9, 0, 0, 0, {"M3", "M4"}},
      {10, 0, 0, 1, {"M7", "M8"}},
      {12, 0, 0, 0, {"QE1"}},
      {13, 0, 0, 0, {"K0", "K1", "K2"}},
      {15, 0, 0, 0, {"01"}},
      {17, 0, 0, 0, {"01", "AL", "GU"}},
      {21, 0, 0, 0, {"K01", "K78", "K79", "K81", "K80", "K76", "K77", "KN2", "KN3", "KN4", "KN5", "KN6", "KN7", "K92", "K89", "K90"}},
      {23, 0, 0, 0, {"K65"}},
      {24, 43, 0, 0, {"K01", "K76", "K77"}},
      {24, 0, 4, 0, {"K76", "K77", "K78", "K79", "K81", "K80", "KN3", "KN5"}},
      {27, 0, 0, 0, {"K01", "K76", "K77", "K78", "K79", "K81", "K80", "K61", "K62", "K64", "KN2", "KN3", "KN4", "KN5", "KN6", "KN7", "K65", "K92", "K89", "K90"}},
      {25, 45, 0, 0, {"K01", "K76", "K77"}},
      {25, 0, 4, 0, {"K76", "K77", "K82", "K83", "K81", "K80"}},
      {25, 0, 0, 0, {"K01", "K76", "K77", "K82", "K83", "K81", "K80", "K61", "K62", "K64", "KN2", "KN3", "KN4", "KN5", "KN6", "KN7", "K65", "K92", "K89", "K90"}},
      {26, 0, 0, 0, {"MAN", "MOT"}},
      {30, 0, 0, 0, {"M1", "M2"}},
      {31, 0, 0, 0, {"UTM", "UM1", "UM2"}},
      {14, 0, 0, 0, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " variant " << c.ebvar << " opening " << c.revOpen);
    DamperTypeData.TypeIndex = c.type;
    DamperSelection.EBvar = c.ebvar;
    DamperSelection.RevOpen = c.revOpen;
    DamperSelection.TypeGroup = c.group;
    EXPECT_EQ(Codes(), c.codes);
  }
}

TEST_F(ActuatorsTest, LongListsOfTheOlderAndModularTypes) {
  DamperTypeData.TypeIndex = 20;
  const auto type20 = Codes();
  ASSERT_EQ(type20.size(), 26u);
  EXPECT_EQ(type20[0], "K01");
  EXPECT_EQ(type20[2], "K56");
  EXPECT_EQ(type20[8], "K30");
  EXPECT_EQ(type20[25], "K47");
  DamperTypeData.TypeIndex = 7;
  const auto type7 = Codes();
  ASSERT_EQ(type7.size(), 31u);
  EXPECT_EQ((std::vector<std::string>(type7.begin(), type7.begin() + 3)), (Codes_t{"01", "74", "75"}));
  EXPECT_EQ(type7[30], "71");
  // Beyond the list: a code cut short, then empty.
  DamperTypeData.TypeIndex = 9;
  std::int32_t beyond = 2;
  EXPECT_EQ(ActuatorCodeList(beyond), "");
  DamperTypeData.TypeIndex = 26;
  EXPECT_EQ(ActuatorCodeList(beyond), "M");
}

TEST_F(ActuatorsTest, NinetyDegreeRuleOfTypes0To3) {
  for (std::int32_t type : {0, 3}) {
    DamperTypeData.TypeIndex = type;
    DamperSelection.Opt90VW = 0;
    auto codes = Codes();
    ASSERT_EQ(codes.size(), 31u);
    EXPECT_EQ((Codes_t(codes.begin(), codes.begin() + 4)), (Codes_t{"01", "74", "75", "02"}));
    DamperSelection.Opt90VW = -1;
    codes = Codes();
    EXPECT_EQ((Codes_t(codes.begin(), codes.begin() + 4)), (Codes_t{"01F", "12", "13", "02"}));
    EXPECT_EQ(codes[30], "71");
  }
}

TEST_F(ActuatorsTest, PrintTextTakesTheNominalTemperature) {
  DamperTypeData.TypeIndex = 24;
  const std::string plain = ActuatorPrintText("K01");
  ASSERT_NE(plain.find("70"), std::string::npos);
  ASSERT_NE(plain.find("72"), std::string::npos);
  EXPECT_EQ(NominalTemperature(), 70);
  DamperSelection.Opt90VW = -1;
  EXPECT_EQ(NominalTemperature(), 95);
  std::string expected = plain;
  expected.replace(expected.find("70"), 2, "95");
  expected.replace(expected.find("72"), 2, "92");
  EXPECT_EQ(ActuatorPrintText("K01"), expected);
  DamperTypeData.TypeIndex = 0;
  EXPECT_EQ(NominalTemperature(), 90);
  const std::string type0 = ActuatorPrintText("01F");
  EXPECT_NE(type0.find("90"), std::string::npos);
  EXPECT_EQ(type0.find("70"), std::string::npos);
  // The screen text is the language text as it stands.
  EXPECT_EQ(ActuatorShowText("23"), "M24");
  EXPECT_EQ(ActuatorShowText("XYZ"), "shomotXYZ");
}

TEST_F(ActuatorsTest, EndSwitchVariantsByActuator) {
  struct Case {
    std::int32_t type;
    const char* actuator;
    std::vector<std::int32_t> variants;
  };
  const std::vector<Case> cases = {
      {20, "K41", {1, 3, 4, 6, 7, 8}},
      {20, "K61", {}},
      {20, "K01", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {20, "K55", {0, 1, 2, 3}},
      {23, "K65", {0, 9, 10, 11}},
      {23, "K44", {1, 3, 4, 6, 7, 8}},
      {27, "K65", {0, 9, 10, 11}},
      {27, "K05", {0, 1, 2, 3}},
      {27, "KN2", {0, 1, 2, 3}},
      {27, "K76", {}},
      {31, "UTM", {0, 1, 2, 3}},
      {31, "UM1", {}},
      {13, "K0", {0, 12}},
      {13, "K1", {}},
      {15, "01", {0, 12}},
      {17, "01", {12}},
      {7, "01", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.actuator);
    DamperTypeData.TypeIndex = c.type;
    EXPECT_EQ(FittingVariants(c.actuator), c.variants);
  }
  // Types 20 and 23 read a variant above 12 as one less.
  DamperTypeData.TypeIndex = 23;
  std::string code = "K43";
  std::int32_t thirteen = 13, fifteen = 15;
  EXPECT_TRUE(EndSwitchFits(code, thirteen));
  EXPECT_TRUE(EndSwitchFits(code, fifteen));
}

TEST_F(ActuatorsTest, SwitchCountsAndTexts) {
  struct Case {
    std::int32_t variant, c1, c2, c3, c4;
  };
  const Case cases[] = {{0, 0, 0, 0, 0}, {3, 2, 0, 0, 0}, {6, 0, 2, 0, 0}, {7, 1, 1, 0, 0},
                        {11, 0, 0, 2, 0}, {12, 1, 0, 0, 0}, {15, 0, 0, 0, 2}, {16, 0, 0, 0, 0},
                        // a stored variant of any size: no digit, no overflow
                        {2147483647, 0, 0, 0, 0}};
  for (auto c : cases) {
    SCOPED_TRACE(c.variant);
    EXPECT_EQ(EndSwitchMask1(c.variant), c.c1);
    EXPECT_EQ(EndSwitchMask2(c.variant), c.c2);
    EXPECT_EQ(EndSwitchMask3(c.variant), c.c3);
    EXPECT_EQ(EndSwitchMask4(c.variant), c.c4);
  }
  DamperTypeData.TypeIndex = 24;
  EXPECT_EQ(EndSwitchMaxIndex(), 15);
  DamperTypeData.TypeIndex = 20;
  EXPECT_EQ(EndSwitchMaxIndex(), 12);
  std::int32_t none = -1, seven = 7;
  EXPECT_EQ(EndSwitchShowText(none), "");
  EXPECT_EQ(EndSwitchPrintText(none), "");
  EXPECT_EQ(EndSwitchShowText(seven), LngText("shoEnds07"));
  EXPECT_EQ(EndSwitchPrintText(seven), LngText("txtEnds07"));
  EXPECT_NE(EndSwitchPrintText(seven), "txtEnds07");
}

TEST_F(ActuatorsTest, EilliRules) {
  struct Case {
    std::int32_t type;
    const char* actuator;
    std::int16_t koGeh;
    std::int32_t ausf;
    bool allowed;
  };
  const Case cases[] = {
      {0, "75", 0, 0, true},   {0, "75", -1, 0, false}, {1, "22", 0, 0, false},
      {20, "K01", 0, 0, true}, {20, "K01", 0, 1, false}, {24, "K56", 0, 0, true},
      {24, "K61", 0, 0, false}, {21, "K01", 0, 0, true}, {21, "K78", 0, 0, false},
      {25, "K78", 0, 0, true}, {31, "UM3", 0, 0, false}, {31, "UM1", 0, 0, true},
      {15, "01", 0, 0, true},  {7, "01", 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.actuator);
    DamperTypeData.TypeIndex = c.type;
    DamperTypeData.ActuatorCode = c.actuator;
    DamperSelection.KoGeh = c.koGeh;
    DamperSelection.Ausf = c.ausf;
    EXPECT_EQ(EilliAllowed(), c.allowed);
  }
}

TEST_F(ActuatorsTest, EilliForTheSize) {
  struct Case {
    std::int32_t type, w, h, b, hh, l;
    const char* actuator;
    std::int32_t endSwitch, ebvar;
    bool allowed;
  };
  const Case cases[] = {
      {0, 10, 10, 797, 797, 500, "01", -1, 0, true},
      {0, 10, 11, 797, 797, 500, "01", -1, 0, false},
      {0, 16, 10, 1500, 797, 500, "01", -1, 0, true},
      {0, 12, 5, 1003, 450, 500, "01", -1, 0, true},
      {0, 11, 3, 894, 357, 500, "01", -1, 0, false},
      {0, 5, 3, 450, 357, 400, "01", -1, 0, false},  // only at L 500
      {24, 0, 0, 400, 300, 500, "K03", -1, 0, true},
      {24, 0, 0, 400, 300, 400, "K03", -1, 0, false},
      {21, 0, 0, 200, 100, 260, "K01", 1, 0, true},
      {21, 0, 0, 200, 100, 260, "K01", 2, 0, false},
      {21, 0, 0, 150, 100, 260, "K01", 0, 0, false},
      {21, 0, 0, 800, 100, 260, "K01", 0, 0, false},
      {21, 0, 0, 100, 200, 260, "K01", 0, 0, false},  // higher than 175 needs B 200
      {25, 0, 0, 560, 0, 340, "K01", -1, 0, true},
      {25, 0, 0, 630, 0, 340, "K01", -1, 0, false},
      {25, 0, 0, 400, 0, 340, "K01", -1, 44, false},
      {19, 0, 0, 100, 0, 205, "01", -1, 0, true},
      {7, 0, 0, 400, 300, 400, "01", -1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.b << "x" << c.hh);
    DamperTypeData.TypeIndex = c.type;
    DamperTypeData.WidthIndex = c.w;
    DamperTypeData.HeightIndex = c.h;
    DamperTypeData.B = c.b;
    DamperTypeData.H = c.hh;
    DamperTypeData.L = c.l;
    DamperTypeData.ActuatorCode = c.actuator;
    DamperSelection.EndSwitch = c.endSwitch;
    DamperSelection.EBvar = c.ebvar;
    EXPECT_EQ(EilliAllowedForSize(), c.allowed);
  }
}

TEST_F(ActuatorsTest, OptionRules) {
  DamperTypeData.TypeIndex = 0;
  DamperTypeData.ActuatorCode = "02";
  EXPECT_TRUE(KoLotAllowed());
  DamperSelection.Opt90VW = -1;
  EXPECT_FALSE(KoLotAllowed());
  DamperSelection.Opt90VW = 0;
  DamperTypeData.ActuatorCode = "74";
  EXPECT_FALSE(KoLotAllowed());
  EXPECT_TRUE(Option90VWAllowed());
  DamperSelection.RevOpen = 4;
  EXPECT_FALSE(Option90VWAllowed());
  DamperSelection.RevOpen = 0;

  DamperTypeData.TypeIndex = 24;
  DamperTypeData.ActuatorCode = "K47";
  EXPECT_TRUE(KoLotAllowed());
  DamperTypeData.ActuatorCode = "K55";
  EXPECT_FALSE(KoLotAllowed());
  DamperTypeData.ActuatorCode = "K64";
  EXPECT_FALSE(Option90VWAllowed());
  DamperTypeData.TypeIndex = 20;
  EXPECT_TRUE(Option90VWAllowed());
  DamperTypeData.ActuatorCode = "K89";
  EXPECT_FALSE(Option90VWAllowed());
  DamperTypeData.TypeIndex = 31;
  DamperTypeData.ActuatorCode = "UTM";
  EXPECT_TRUE(KoLotAllowed());
  EXPECT_FALSE(Option90VWAllowed());

  for (std::int32_t t = 0; t < 32; ++t) {
    DamperTypeData.TypeIndex = t;
    const bool choice = t == 0 || t == 20 || t == 21 || t == 23 || t == 24 || t == 25 || t == 27;
    EXPECT_EQ(TypeHasActuatorChoice(), choice) << t;
    EXPECT_EQ(KoGehAllowed(), t <= 6 || t == 21) << t;
    EXPECT_FALSE(LipSealOffered());
  }
}

TEST_F(ActuatorsTest, SecondActuatorAndExecutions) {
  struct Case {
    std::int32_t type, b, h;
    bool allowed;
  };
  const Case cases[] = {{8, 1500, 400, true}, {8, 1416, 400, false}, {8, 1416, 450, true},
                        {8, 797, 711, true},  {8, 797, 634, false},  {7, 1500, 797, false}};
  for (const auto& c : cases) {
    DamperTypeData.TypeIndex = c.type;
    DamperTypeData.B = c.b;
    DamperTypeData.H = c.h;
    EXPECT_EQ(Mot2Allowed(), c.allowed) << c.type << " " << c.b << "x" << c.h;
  }
  DamperTypeData.TypeIndex = 24;
  EXPECT_TRUE(ExecutionAllowed(3));
  DamperSelection.RevOpen = 4;
  EXPECT_TRUE(ExecutionAllowed(1));
  EXPECT_FALSE(ExecutionAllowed(2));
  DamperTypeData.TypeIndex = 25;
  EXPECT_FALSE(ExecutionAllowed(2));
  DamperSelection.RevOpen = 0;
  EXPECT_TRUE(ExecutionAllowed(2));
  EXPECT_FALSE(ExecutionAllowed(3));
  DamperTypeData.TypeIndex = 20;
  EXPECT_FALSE(ExecutionAllowed(0));
}

}  // namespace
