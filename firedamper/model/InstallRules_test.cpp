// Installation situations, variants, wall types, connections, add-on parts
// and the quantity helpers of the accessory catalogue.
#include "firedamper/model/InstallRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/fdmodel_testutil.h"

namespace {

class InstallRulesTest : public fdtest::ModelTest {
 protected:
  static std::vector<std::int32_t> Variants(std::int32_t s, std::int32_t t) {
    std::vector<std::int32_t> offered;
    for (std::int32_t v = 0; v < 48; ++v)
      if (InstallVariantAllowed(s, t, v)) offered.push_back(v);
    return offered;
  }
  static std::vector<std::int32_t> AddOns(std::int32_t side, std::int32_t conn, std::int32_t s, std::int32_t v) {
    std::vector<std::int32_t> offered;
    for (std::int32_t a = 0; a < 11; ++a)
      if (AnbauAllowed(side, a, conn, s, v)) offered.push_back(a);
    return offered;
  }
};

TEST_F(InstallRulesTest, VariantsFollowTheWallThickness) {
  DamperSelection.WallThickness = 80;
  EXPECT_EQ(Variants(1, 24), (std::vector<std::int32_t>{2, 19, 27}));
  DamperSelection.WallThickness = 120;
  EXPECT_EQ(Variants(1, 24), (std::vector<std::int32_t>{0, 19, 22}));
  DamperSelection.RevOpen = 4;
  EXPECT_EQ(Variants(1, 24), (std::vector<std::int32_t>{0, 19}));
  DamperSelection.RevOpen = 0;
  DamperSelection.WandArt = 11;
  DamperSelection.WallThickness = 110;
  EXPECT_EQ(Variants(2, 19), (std::vector<std::int32_t>{13, 14, 16, 17, 18}));
  DamperSelection.WallThickness = 125;
  EXPECT_EQ(Variants(2, 19), (std::vector<std::int32_t>{13, 14, 16, 17}));
  EXPECT_TRUE(Variants(0, 24).empty());
  EXPECT_TRUE(Variants(14, 30).empty());
  EXPECT_EQ(Variants(7, 8), (std::vector<std::int32_t>{4, 5, 10}));
  EXPECT_EQ(Variants(11, 3), (std::vector<std::int32_t>{31}));
}

TEST_F(InstallRulesTest, SituationsByType) {
  for (std::int32_t t = 0; t < 32; ++t) {
    std::int32_t zero = 0;
    EXPECT_TRUE(SituationAllowsType(zero, t)) << t;
  }
  std::vector<std::int32_t> type24;
  for (std::int32_t s = 1; s < 16; ++s) {
    std::int32_t t = 24;
    if (SituationAllowsType(s, t)) type24.push_back(s);
  }
  EXPECT_EQ(type24, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 12, 13}));
  std::int32_t s10 = 10, t31 = 31, t14 = 14, s1 = 1;
  EXPECT_TRUE(SituationAllowsType(s10, t31));
  EXPECT_FALSE(SituationAllowsType(s1, t14));
}

TEST_F(InstallRulesTest, LengthTheWallNeeds) {
  SetupType(10, 0, 11);
  DamperSelection.Einbau = 1;
  DamperSelection.EBvar = 0;
  DamperSelection.WallThickness = 100;
  DamperTypeData.L = 600;
  EXPECT_TRUE(LengthFitsWall());
  DamperTypeData.L = 599;
  EXPECT_FALSE(LengthFitsWall());
  DamperSelection.AnschlussBySide[1] = 3;  // the extra allowance
  DamperTypeData.L = 649;
  EXPECT_FALSE(LengthFitsWall());
  DamperTypeData.L = 650;
  EXPECT_TRUE(LengthFitsWall());
  DamperSelection.Einbau = 7;  // no wall: every length fits
  DamperTypeData.L = 100;
  EXPECT_TRUE(LengthFitsWall());
  DamperSelection.EBvar = 5;  // standing on the ceiling
  EXPECT_FALSE(LengthFitsWall());
  DamperTypeData.L = 376 + 124 + 100;
  EXPECT_TRUE(LengthFitsWall());
  DamperTypeData.TypeIndex = 15;
  DamperTypeData.L = 0;
  EXPECT_TRUE(LengthFitsWall());
}

TEST_F(InstallRulesTest, WallTypesAndTheirThicknesses) {
  DamperTypeData.TypeIndex = 4;
  for (std::int32_t s = 0; s < 16; ++s) {
    DamperSelection.Einbau = s;
    std::int32_t w = 19;
    EXPECT_FALSE(WallTypeAllowed(w)) << s;
  }
  DamperSelection.Einbau = 2;
  std::int32_t w19 = 19, w17 = 17, w21 = 21;
  EXPECT_TRUE(WallTypeAllowed(w17));
  EXPECT_TRUE(WallTypeAllowed(w21));
  DamperTypeData.TypeIndex = 2;
  EXPECT_TRUE(WallTypeAllowed(w19));
  DamperTypeData.TypeIndex = 24;
  EXPECT_FALSE(WallTypeAllowed(w17));
  std::int32_t w0 = 0;
  DamperTypeData.TypeIndex = 8;
  EXPECT_EQ(WallTypeOptions(w0, 0), 70);
  EXPECT_EQ(WallTypeOptions(w0, 1), 70);
  EXPECT_EQ(WallTypeOptions(w0, 2), 100);
  DamperTypeData.TypeIndex = 24;
  EXPECT_EQ(WallTypeOptions(w0, 0), 60);
  EXPECT_EQ(WallTypeOptions(w0, 1), 70);
  EXPECT_EQ(WallTypeOptions(w0, 2), 80);
  std::int32_t w5 = 5, w39 = 39;
  DamperTypeData.TypeIndex = 13;
  EXPECT_EQ(WallTypeOptions(w5, 0), 50);
  EXPECT_EQ(WallTypeOptions(w5, 2), 95);
  DamperTypeData.TypeIndex = 9;
  EXPECT_EQ(WallTypeOptions(w5, 2), 100);
  EXPECT_EQ(WallTypeOptions(w39, 2), 0);
}

TEST_F(InstallRulesTest, ConnectionsPerSide) {
  DamperTypeData.TypeIndex = 24;
  for (std::int32_t side = 0; side < 2; ++side)
    for (std::int32_t c = 0; c < 9; ++c) {
      std::int32_t s0 = 0;
      EXPECT_FALSE(ConnectionAllowed(side, c, s0)) << side << " " << c;
    }
  std::int32_t side0 = 0, side1 = 1, s1 = 1, s4 = 4, c0 = 0, c2 = 2, c3 = 3, c7 = 7;
  EXPECT_TRUE(ConnectionAllowed(side0, c3, s1));  // rectangular
  EXPECT_TRUE(ConnectionAllowed(side0, c0, s4));
  EXPECT_TRUE(ConnectionAllowed(side1, c7, s4));
  // Side 1 without a connection needs one on side 0.
  EXPECT_FALSE(ConnectionAllowed(side1, c0, s1));
  DamperTypeData.TypeIndex = 7;
  EXPECT_FALSE(ConnectionAllowed(side1, c0, s1));
  DamperSelection.AnschlussBySide[0] = 1;
  EXPECT_TRUE(ConnectionAllowed(side1, c0, s1));
  DamperTypeData.TypeIndex = 5;  // round: no connection 3
  EXPECT_FALSE(ConnectionAllowed(side0, c3, s1));
  EXPECT_TRUE(ConnectionAllowed(side0, c2, s1));
}

TEST_F(InstallRulesTest, AddOnPartsPerSide) {
  DamperTypeData.TypeIndex = 16;
  EXPECT_EQ(AddOns(0, 0, 0, 0), (std::vector<std::int32_t>{0}));
  EXPECT_TRUE(AddOns(1, 0, 0, 0).empty());
  DamperTypeData.TypeIndex = 0;
  EXPECT_EQ(AddOns(0, 0, 0, 0), (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(AddOns(1, 0, 0, 0), (std::vector<std::int32_t>{0, 1, 2, 3, 6, 7}));
  DamperSelection.Kx0 = 90;
  EXPECT_EQ(AddOns(0, 0, 1, 0), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(AddOns(1, 4, 3, 0), (std::vector<std::int32_t>{6, 7, 8}));
  EXPECT_EQ(AddOns(1, 1, 5, 0), (std::vector<std::int32_t>{0}));  // situation 5: side 1 takes nothing on
  DamperTypeData.TypeIndex = 19;
  EXPECT_TRUE(AddOns(1, 0, 0, 0).empty());
  DamperTypeData.TypeIndex = 24;
  EXPECT_EQ(AddOns(0, 1, 1, 19), (std::vector<std::int32_t>{0, 3}));
  EXPECT_EQ(AddOns(0, 8, 1, 0), (std::vector<std::int32_t>{}));
}

TEST_F(InstallRulesTest, AccessoryKindsAndSoundData) {
  DamperTypeData.TypeIndex = 16;
  DamperSelection.XeTyp = 4;
  std::int32_t k55 = 55, k58 = 58, k2 = 2, k54 = 54, k82 = 82;
  EXPECT_FALSE(AccessoryForType(k55));
  DamperSelection.AirDirection = 1;
  EXPECT_TRUE(AccessoryForType(k55));
  EXPECT_TRUE(AccessoryForType(k58));
  EXPECT_FALSE(AccessoryForType(k2));
  EXPECT_FALSE(AccessoryForType(k54));
  DamperSelection.EBvar = 42;
  EXPECT_TRUE(AccessoryForType(k82));
  DamperTypeData.TypeIndex = 25;
  DamperSelection.Einbau = 1;
  DamperSelection.AnschlussBySide = {1, 0};
  EXPECT_FALSE(HasInstallSound());
  DamperSelection.AnschlussBySide = {1, 1};
  EXPECT_TRUE(HasInstallSound());
  DamperTypeData.TypeIndex = 24;
  DamperSelection.AnschlussBySide = {0, 1};
  EXPECT_TRUE(HasInstallSound());
  DamperSelection.AnschlussBySide = {0, 0};
  EXPECT_FALSE(HasInstallSound());
  DamperTypeData.TypeIndex = 7;
  EXPECT_FALSE(HasInstallSound());
  std::int32_t t18 = 18, t19 = 19;
  EXPECT_EQ(SpecialType18(t18), 1);
  EXPECT_EQ(SpecialType18(t19), 0);
  EXPECT_EQ(SpecialType18Count(t19), 4);
}

TEST_F(InstallRulesTest, QuantityHelpers) {
  DamperTypeData.TypeIndex = 7;
  DamperTypeData.B = 400;
  DamperTypeData.H = 300;
  DamperTypeData.K2 = 50;
  EXPECT_EQ(AccessoryHelperA(), 2);
  DamperSelection.AccessoryActuatorSide = 1;
  EXPECT_EQ(MainDimension(), 300);
  DamperSelection.AccessoryActuatorSide = 0;
  EXPECT_EQ(MainDimension(), 400);
  EXPECT_EQ(AccessoryLength(), 175);
  // Type 24, 600 high, at 500 mm: side 0 (600 - 486) / 2 = 57; side 1
  // 300 - 500 + 317 = 117; a grille part keeps them, a sleeve takes 35 off.
  DamperTypeData.TypeIndex = 24;
  DamperTypeData.H = 600;
  DamperTypeData.L = 500;
  std::int32_t a1 = 1, a2 = 2, a0 = 0, c0 = 0;
  EXPECT_EQ(AccessoryQuantityA(a1), 57);
  EXPECT_EQ(AccessoryQuantityA(a2), 22);
  EXPECT_EQ(AccessoryQuantityA(a0), 0);
  EXPECT_EQ(AccessoryQuantityB(a1), 117);
  EXPECT_EQ(AccessoryHelperB(a1, a1, c0, c0), 2);
  DamperTypeData.TypeIndex = 0;  // a type up to 15 counts from 400 mm
  DamperTypeData.HeightIndex = 10;
  DamperTypeData.L = 500;
  EXPECT_EQ(AccessoryQuantityB(a1), 316 - 500 + 400);
  EXPECT_EQ(AccessoryQuantityA(a1), 155);
  DamperTypeData.HeightIndex = 11;
  EXPECT_EQ(fdtest::ErrorOf([&] { AccessoryQuantityB(a1); }), 9);
}

}  // namespace
