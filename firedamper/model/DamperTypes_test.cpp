// The type table, the type groups and SetupType's constants and limits.
#include "firedamper/model/DamperTypes.h"

#include <gtest/gtest.h>

#include <set>

#include "firedamper/model/FlowPressure.h"
#include "firedamper/model/fdmodel_testutil.h"

namespace {

using fdtest::ErrorOf;
using fdtest::ModularSize;

class DamperTypesTest : public fdtest::ModelTest {};

TEST_F(DamperTypesTest, CodesNamesAndDocuments) {
  struct Case {
    std::int32_t type;
    const char *code, *name, *document;
  };
  const Case cases[] = {
      {0, "QA90V", "QA90V", ""},      {1, "QA90V", "", ""},
      {4, "QA90WF", "", ""},          {6, "QB90WF", "QB90 - WF", ""},
      {10, "QE90KU", "QE90", "QE90"}, {11, "QE90LA", "QE90", ""},
      {14, "QB90KWF", "QB90K - WF", ""}, {19, "QD90", "QD90", "QD91"},
      {21, "QA90K", "QA92K", "QA92K"}, {22, "", "QE90_mE", ""},
      {24, "QA92", "QA92", "QA92"},   {28, "", "", ""},
      {29, "", "", ""},               {30, "QE92", "QE92", "QE92"},
      {31, "QAU31", "QAU31", "QAU31"}, {-1, "", "", ""},
      {32, "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(TypeCode(c.type), c.code);
    EXPECT_EQ(TypeDisplayName(c.type), c.name);
    EXPECT_EQ(TypeDocumentName(c.type), c.document);
  }
  DamperSelection.Opt90VW = -1;
  EXPECT_EQ(TypeDisplayName(0), "QA90V(90°)");
  EXPECT_EQ(TypeDisplayName(1), "");
  EXPECT_EQ(TypeCode(0), "QA90V");
}

TEST_F(DamperTypesTest, ListOrderIsAPermutationOfTheTypes) {
  std::set<std::int32_t> seen;
  for (std::int32_t pos = 0; pos < 32; ++pos) seen.insert(TypeByListOrder(pos));
  EXPECT_EQ(seen.size(), 32u);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 31);
  // The list position column: QA92 first, QE92 last, QB90 at 12.
  EXPECT_EQ(TypeByListOrder(0), 24);
  EXPECT_EQ(TypeByListOrder(12), 5);
  EXPECT_EQ(TypeByListOrder(26), 0);
  EXPECT_EQ(TypeByListOrder(31), 30);
  EXPECT_EQ(TypeByListOrder(32), 32);
  EXPECT_EQ(TypeByListOrder(-3), -3);
}

TEST_F(DamperTypesTest, GroupsAndShapeFilters) {
  std::set<std::int32_t> group0;
  for (std::int32_t t = 0; t < 34; ++t)
    if (TypeInGroup(t, 0)) group0.insert(t);
  EXPECT_EQ(group0, (std::set<std::int32_t>{17, 21, 24, 25, 26, 27, 31}));
  EXPECT_TRUE(TypeInGroup(30, 1));
  EXPECT_TRUE(TypeInGroup(30, 3));
  EXPECT_TRUE(TypeInGroup(19, 2));
  EXPECT_FALSE(TypeInGroup(24, 4));
  EXPECT_FALSE(TypeInGroup(20, 0));
  DamperSelection.AllowRect = 0;
  EXPECT_FALSE(TypeInGroup(30, 1));
  EXPECT_FALSE(TypeInGroup(30, 3));
  EXPECT_TRUE(TypeInGroup(25, 0));
  DamperSelection.AllowRound = 0;
  EXPECT_FALSE(TypeInGroup(25, 0));
  EXPECT_FALSE(TypeInGroup(19, 2));
  for (std::int32_t t : {5, 6, 13, 15, 18, 19, 25}) EXPECT_TRUE(IsRoundType(t)) << t;
  for (std::int32_t t : {0, 14, 16, 24, 30, 31}) EXPECT_FALSE(IsRoundType(t)) << t;
}

TEST_F(DamperTypesTest, VelocityLimitsFillEachOther) {
  struct Case {
    std::int32_t type, width, height;
    double maxV0, maxVa;
    std::int32_t maxFlow;
  };
  const Case cases[] = {
      {5, 0, 0, 18.0, 15.0, 30000},  {7, 0, 0, 10.0, 10.0, 20000},
      {13, 0, 0, 19.2, 16.0, 5000},  {15, 0, 0, 19.2, 16.0, 280},
      {2, 0, 0, 12.5, 12.5, 40000},  {17, 0, 0, 16.0, 16.0, 3000},
      {21, 0, 0, 20.0, 12.0, 7000},  {25, 0, 0, 25.2, 15.0, 27143},
      {26, 0, 0, 20.0, 12.0, 50000}, {10, 0, 0, 13.5, 13.5, 45000},
      {18, 0, 0, 20.0, 20.0, 500},   {19, 0, 0, 20.0, 20.0, 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SetupType(c.type, c.width, c.height);
    EXPECT_DOUBLE_EQ(DamperTypeData.MaxV0, c.maxV0);
    EXPECT_DOUBLE_EQ(DamperTypeData.MaxVa, c.maxVa);
    EXPECT_EQ(DamperTypeData.MaxFlow, c.maxFlow);
  }
}

TEST_F(DamperTypesTest, BigActuatorTextRaisesTheLimitsOfTypes0And7) {
  struct Case {
    std::int32_t type;
    const char* actuator;
    double maxV0;
    std::int32_t maxFlow;
  };
  const Case cases[] = {
      {0, "23", 12.0, 30000},  // shown as "M24"
      {0, "22", 12.0, 30000},  // shown as "M220"
      {0, "01", 10.0, 20000},  {1, "23", 12.0, 30000},
      {7, "22", 10.0, 30000},  {7, "02", 10.0, 20000},
      {0, "XX", 10.0, 20000},  // no text: the key is shown
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.actuator);
    DamperTypeData.ActuatorCode = c.actuator;
    SetupType(c.type, 0, 0);
    EXPECT_DOUBLE_EQ(DamperTypeData.MaxV0, c.maxV0);
    EXPECT_EQ(DamperTypeData.MaxFlow, c.maxFlow);
  }
}

TEST_F(DamperTypesTest, Type25ConstantByDiameterAndItsLipSeal) {
  DamperSelection.LipSeal = 0;
  SetupType(25, 9, 0);  // Ø315
  EXPECT_EQ(DamperTypeData.B, 315);
  EXPECT_EQ(DamperTypeData.K1, 33);
  EXPECT_EQ(DamperSelection.LipSeal, -1);
  SetupType(25, 10, 0);  // Ø355
  EXPECT_EQ(DamperTypeData.K1, 40);
  SetupType(25, 5, 0);  // Ø200
  EXPECT_EQ(DamperTypeData.K1, 23);
  SetupType(5, 0, 0);
  EXPECT_EQ(DamperSelection.LipSeal, 0);
}

TEST_F(DamperTypesTest, Type15And16FlowLimitsFollowTheSelection) {
  const std::int32_t supply[] = {280, 440, 720, 1100};
  for (std::int32_t w = 0; w < 4; ++w) {
    DamperSelection.AirDirection = 0;
    SetupType(15, w, 0);
    EXPECT_EQ(DamperTypeData.MaxFlow, supply[w]);
    DamperSelection.AirDirection = 1;
    SetupType(15, w, 0);
    EXPECT_EQ(DamperTypeData.MaxFlow, 1200);
  }
  const std::int32_t byFamily[] = {2000, 1500, 1500, 2000, 1500, 1500, 1500};
  for (std::int32_t xe = 0; xe < 7; ++xe) {
    DamperSelection.XeTyp = xe;
    SetupType(16, 0, 0);
    EXPECT_EQ(DamperTypeData.MaxFlow, byFamily[xe]) << xe;
    SetupType(31, 0, 0);
    EXPECT_EQ(DamperTypeData.MaxFlow, xe == 3 ? 2000 : 1500) << xe;
  }
  // An outlet family outside 0 to 6 leaves type 16's limit as it was.
  DamperSelection.XeTyp = 7;
  DamperTypeData.MaxFlow = 1234;
  SetupType(16, 0, 0);
  EXPECT_EQ(DamperTypeData.MaxFlow, 1234);
}

TEST_F(DamperTypesTest, Type30FlowLimitFromItsDuctVelocity) {
  struct Case {
    std::int32_t b, h;
    std::int16_t big;
    std::int32_t maxFlow;
  };
  const Case cases[] = {
      {1000, 400, 0, 19870},   // 13.75 m/s half to even 13.8: 19872 cut to 19870
      {1000, 400, -1, 28800},  // 25 m/s cut to 20
      {1000, 500, 0, 36000},   // C 10000 above 450 mm
      {1500, 800, 0, 43200},   // 10.2 m/s would give 44064
      {400, 300, 0, 8640},     // 5500 / √0.4 / 300 = 28.99 m/s, cut to 20
      {1000, 450, -1, 32400},  // the big actuator sets C 10000 at 450 mm too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.b << "x" << c.h << " " << c.big);
    DamperSelection.BigActuator = c.big;
    const auto size = ModularSize(30, c.b, c.h);
    SetupType(30, size.width, size.height);
    EXPECT_EQ(DamperTypeData.MaxFlow, c.maxFlow);
    EXPECT_DOUBLE_EQ(DamperTypeData.MaxVa, 15.0);
    EXPECT_DOUBLE_EQ(DamperTypeData.MaxV0, 23.1);
    EXPECT_EQ(DamperTypeData.K1, 50);
    EXPECT_EQ(DamperTypeData.K2, 50);
  }
}

TEST_F(DamperTypesTest, TypesWithoutConstantsKeepThePreviousOnes) {
  SetupType(7, 0, 0);
  DamperTypeData.ActuatorCode = "K01";
  DamperTypeData.EndSwitchFlags = {1, 0, 2, 0};
  SetupType(14, 0, 0);
  EXPECT_EQ(DamperTypeData.K1, 63);
  EXPECT_EQ(DamperTypeData.K2, 50);
  EXPECT_EQ(DamperTypeData.MaxFlow, 20000);
  EXPECT_EQ(DamperTypeData.MaxV0, 0);
  EXPECT_EQ(DamperTypeData.MaxVa, 0);
  EXPECT_EQ(DamperTypeData.L, 0);
  EXPECT_EQ(DamperTypeData.LengthIndex, -1);
  EXPECT_EQ(DamperTypeData.ActuatorCode, "K01");
  EXPECT_EQ(DamperTypeData.EndSwitchFlags[2], 2);
  EXPECT_EQ(DamperTypeData.WeightKg, 0);
}

TEST_F(DamperTypesTest, SetupTypeTakesTheDefaultLength) {
  SetupType(11, 0, 8);  // H 560
  EXPECT_EQ(DamperTypeData.L, 700);
  EXPECT_EQ(DamperTypeData.LengthIndex, -1);
  DamperSelection.XeTyp = 0;
  SetupType(16, 6, 0);  // the ceiling types keep the length of their series
  EXPECT_EQ(DamperTypeData.L, 355);
}

TEST_F(DamperTypesTest, AnIndexOutsideTheSeriesRaisesNine) {
  EXPECT_EQ(ErrorOf([] { SetupType(7, 17, 0); }), 9);
  EXPECT_EQ(ErrorOf([] { SetupType(7, 0, 13); }), 9);
  EXPECT_EQ(ErrorOf([] { SetupType(24, 31, 0); }), 9);
  EXPECT_EQ(ErrorOf([] { SetupType(5, -1, 0); }), 9);
}

}  // namespace
