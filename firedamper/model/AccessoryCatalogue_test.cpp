// The accessory catalogue: keys, short texts, units, quantities and order
// codes of the kinds, the outlet prefix and size number, the type text
// and the approval numbers of the menu.
#include "firedamper/model/AccessoryCatalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/fdmodel_testutil.h"

namespace {

using fdtest::ErrorOf;

class AccessoryCatalogueTest : public fdtest::ModelTest {
 protected:
  static void Damper(std::int32_t type, std::int32_t b, std::int32_t h) {
    DamperTypeData.TypeIndex = type;
    DamperTypeData.B = b;
    DamperTypeData.H = h;
  }
  // The quantity for the selection in DamperSelection.
  static std::int32_t Quantity(std::int32_t k, std::int32_t f = 0, std::int32_t n = 1) {
    auto& s = DamperSelection;
    std::int32_t e = s.Einbau, v = s.EBvar, a0 = s.AnbauBySide[0], a1 = s.AnbauBySide[1];
    std::int32_t c0 = s.AnschlussBySide[0], c1 = s.AnschlussBySide[1];
    return AccessoryQuantity(k, e, v, a0, a1, c0, c1, f, n);
  }
  static std::string Code(std::int32_t k) { return AccessoryOrderCode(k); }
};

TEST_F(AccessoryCatalogueTest, KeysShortTextsAndUnits) {
  struct Case {
    std::int32_t type, kind;
    std::int16_t koGeh;
    const char* key;
    const char* shortText;
    const char* unit;
  };
  const Case cases[] = {
      {0, 0, 0, "lblZubVerl", "Verl.", "Stck"},
      {0, 2, 0, "lblZubSchG", "Schutzg.", "Stck"},
      {25, 2, 0, "lblZubSchG", "Schutzg.92", "Stck"},
      {25, 42, 0, "lblZubSchG", "Schutzg.", "Stck"},  // for every type
      {0, 8, 0, "lblZubSSWi", "Schubsi.", "Paar"},
      {0, 12, 0, "lblZubPURd", "PUR.", "2 m"},
      {0, 48, 0, "lblZub_ER2", "ER2", "Stck"},
      {0, 48, -1, "lblZubKER2", "ER2", "Stck"},
      {0, 49, -1, "lblZubKER3", "ER3", "Stck"},
      {0, 47, -1, "lblZub_ER1", "ER1", "Stck"},
      {0, 52, 0, "lblZub90KWIN", "Winkel", "4 Stck"},
      {0, 67, 0, "lblZubKlPa", "PAST", "kg"},
      {23, 75, 0, "lblZubQG31M0", "QG31", "Stck"},
      {24, 75, 0, "lblZubQG31M0", "QG32", "Stck"},
      {0, 78, 0, "lblZubQG31M3", "", "Stck"},
      {0, 80, 0, "lblZubDEKUE", "Dehn.KÜ", "Stck"},
      {0, 93, 0, "lblZubQB92RV", "RV", "Stck"},
      {0, 94, 0, "lblZub", "", "Stck"},
      {0, -1, 0, "lblZub", "", "Stck"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " kind " << c.kind);
    DamperTypeData.TypeIndex = c.type;
    DamperSelection.KoGeh = c.koGeh;
    std::int32_t k = c.kind;
    EXPECT_EQ(AccessoryKey(k), c.key);
    EXPECT_EQ(AccessoryShortText(k), c.shortText);
    EXPECT_EQ(AccessoryUnit(k), c.unit);
  }
}

TEST_F(AccessoryCatalogueTest, OrderCodes) {
  struct Case {
    std::int32_t type, b, h, l, kind;
    std::int32_t airDirection, xeTyp, widthIndex;
    const char* code;
  };
  const Case cases[] = {
      {0, 400, 300, 500, 0, 0, 0, 0, "Verl.-400-300"},
      {5, 315, 0, 400, 0, 0, 0, 0, "Verl.-315"},
      {5, 315, 0, 400, 1, 0, 0, 0, "Verl.-315--KO"},
      {0, 400, 300, 500, 1, 0, 0, 0, "Verl.-400-300-KO"},
      {24, 400, 300, 500, 41, 0, 0, 0, "Verl.-400-300-KO"},
      {7, 400, 300, 500, 8, 0, 0, 0, "Schubsi.-140"},
      {7, 400, 300, 500, 10, 0, 0, 0, "Anbauw2.-210"},
      {16, 400, 0, 355, 20, 0, 0, 0, "XA2R0-355-ST-"},
      {16, 400, 0, 355, 26, 1, 1, 0, "XBG-O-A 625-400"},
      {16, 650, 0, 355, 26, 1, 1, 0, "XBG-O-A 625"},
      {16, 400, 0, 355, 27, 0, 1, 0, "XBH-O-600-400"},
      {16, 400, 0, 355, 24, 1, 1, 0, "XBR-O-A 400"},
      {16, 400, 0, 355, 32, 0, 1, 0, "XHQ-400---0-"},
      {16, 330, 0, 355, 58, 0, 4, 0, "XEQ0-600-330-ST-ML-8"},
      {16, 330, 0, 355, 61, 1, 5, 0, "XEQ1-625-330-ST-OL"},
      {16, 330, 0, 355, 55, 1, 4, 6, "XER0-330-330-ST-OL-32"},
      {16, 330, 0, 355, 62, 0, 3, 0, "XGQ-355-ST"},
      {16, 330, 0, 355, 65, 0, 6, 0, "XFQ-625-ST"},
      {24, 600, 400, 500, 75, 0, 0, 0, "QG32-K0--"},
      {25, 315, 0, 400, 75, 0, 0, 0, "QG32-R0--"},
      {23, 600, 400, 500, 75, 0, 0, 0, "QG31-M0--"},
      {23, 600, 400, 500, 77, 0, 0, 0, "-M2--"},
      {24, 600, 400, 500, 47, 0, 0, 0, "ER1-600-400-"},
      {24, 600, 400, 500, 50, 0, 0, 0, "Schutzg.20-600-400"},
      {19, 200, 0, 500, 36, 0, 0, 0, "Futterpl.-50-200"},
      {21, 600, 400, 500, 54, 0, 0, 0, "Laschen"},
      {0, 400, 300, 500, 94, 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " kind " << c.kind);
    Damper(c.type, c.b, c.h);
    DamperTypeData.L = c.l;
    DamperTypeData.WidthIndex = c.widthIndex;
    DamperSelection.AirDirection = c.airDirection;
    DamperSelection.XeTyp = c.xeTyp;
    EXPECT_EQ(Code(c.kind), c.code);
  }
}

TEST_F(AccessoryCatalogueTest, OrderCodesThatReadTheSelection) {
  Damper(0, 400, 300);
  DamperSelection.PipeDiameter = 250;
  EXPECT_EQ(Code(3), "Rohrst.-400-300-250");
  DamperSelection.LipSeal = -1;
  EXPECT_EQ(Code(3), "Rohrst.-400-300-250-LD");
  Damper(5, 315, 0);
  EXPECT_EQ(Code(3), "Rohrst.-315-LD");
  Damper(24, 600, 400);
  DamperSelection.Ausf = 1;
  EXPECT_EQ(Code(48), "ER2-600-400-");
  DamperSelection.Ausf = 2;
  EXPECT_EQ(Code(49), "ER3-600-400-KO");
  EXPECT_EQ(Code(85), "VEUQA-600-400");
  DamperSelection.ActuatorSide = 3;
  EXPECT_EQ(Code(85), "VEUQA-400-600");
  DamperSelection.AccessoryActuatorSide = 1;
  EXPECT_EQ(Code(46), "Traverse-400");
}

TEST_F(AccessoryCatalogueTest, QuantitiesByKind) {
  struct Case {
    std::int32_t type, b, einbau, ebvar, sideFlag, kind, quantity;
  };
  const Case cases[] = {
      {7, 800, 1, 3, 1, 8, 4},  {7, 800, 1, 3, 0, 8, 2},  {7, 797, 1, 3, 1, 8, 2}, {7, 797, 2, 0, 0, 8, 1},
      {7, 800, 1, 0, 0, 8, 0},  {7, 400, 7, 0, 0, 8, 1},  {7, 401, 7, 0, 0, 8, 2}, {7, 800, 3, 9, 0, 8, 0},
      {7, 400, 3, 0, 0, 9, 1},  {7, 401, 3, 0, 0, 9, 0},  {7, 401, 8, 0, 0, 10, 1}, {7, 400, 8, 0, 0, 10, 0},
      {0, 400, 4, 12, 0, 5, 1}, {0, 400, 1, 12, 0, 5, 0}, {13, 200, 1, 14, 0, 14, 1},
      {21, 600, 6, 12, 0, 46, 2}, {21, 600, 5, 12, 0, 46, 1}, {21, 600, 7, 12, 0, 46, 0},
      {24, 600, 12, 0, 0, 83, 1}, {24, 600, 11, 0, 0, 83, 0}, {24, 600, 1, 0, 0, 13, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " B " << c.b << " in " << c.einbau << "/" << c.ebvar);
    Damper(c.type, c.b, 300);
    DamperSelection.Einbau = c.einbau;
    DamperSelection.EBvar = c.ebvar;
    EXPECT_EQ(Quantity(c.kind, c.sideFlag), c.quantity);
  }
}

TEST_F(AccessoryCatalogueTest, QuantitiesByAddOnParts) {
  struct Case {
    std::int32_t type, a0, a1, c0, kind, quantity;
  };
  const Case cases[] = {
      {0, 1, 1, 0, 2, 2},  {0, 1, 0, 0, 42, 1}, {0, 2, 2, 0, 3, 2}, {15, 0, 0, 1, 3, 1}, {15, 2, 0, 0, 3, 1},
      {15, 0, 2, 0, 3, 0}, {0, 3, 0, 0, 4, 1},  {0, 3, 3, 0, 80, 2}, {0, 6, 6, 0, 6, 2}, {0, 0, 7, 0, 45, 1},
      {15, 9, 9, 0, 19, 2}, {0, 0, 0, 0, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " kind " << c.kind);
    DamperTypeData.TypeIndex = c.type;
    DamperSelection.AnbauBySide = {c.a0, c.a1};
    DamperSelection.AnschlussBySide = {c.c0, 0};
    EXPECT_EQ(Quantity(c.kind), c.quantity);
  }
}

TEST_F(AccessoryCatalogueTest, FillingPlatesCloseTheGapTo100Millimetres) {
  struct Case {
    std::int32_t wall, fifty, thirty;
  };
  const Case cases[] = {{100, 0, 0}, {120, 0, 0}, {70, 0, 1}, {60, 1, 0}, {50, 1, 0},
                        {45, 0, 2}, {40, 0, 2}, {30, 1, 1}, {20, 1, 1}, {10, 2, 0}};
  DamperTypeData.TypeIndex = 19;
  DamperSelection.Einbau = 9;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wall);
    DamperSelection.WallThickness = c.wall;
    EXPECT_EQ(Quantity(36), c.fifty);
    EXPECT_EQ(Quantity(37), c.thirty);
  }
  DamperSelection.Einbau = 1;  // neither in a duct nor dry-built
  DamperSelection.WallThickness = 10;
  EXPECT_EQ(Quantity(36), 0);
  DamperSelection.EBvar = 14;
  EXPECT_EQ(Quantity(36), 2);
}

TEST_F(AccessoryCatalogueTest, StripsByTheFramePerimeter) {
  // (2 × (B + H + 2 × (K2 − 20)) + 999) \ 1000 metres.
  Damper(7, 600, 700);
  DamperTypeData.K2 = 20;
  DamperSelection.Einbau = 3;
  EXPECT_EQ(AccessoryHelperA(), 3);
  EXPECT_EQ(Quantity(11), 3);
  EXPECT_EQ(Quantity(12), 2);
  DamperSelection.Einbau = 1;
  EXPECT_EQ(Quantity(11), 0);
  EXPECT_EQ(Quantity(12), 0);
}

TEST_F(AccessoryCatalogueTest, ExtensionsCountThePiecesAlongTheAddOnParts) {
  DamperTypeData.TypeIndex = 24;
  DamperTypeData.H = 600;
  DamperTypeData.L = 500;
  DamperSelection.AnbauBySide = {1, 1};
  EXPECT_EQ(Quantity(0), 2);
  EXPECT_EQ(Quantity(40, 0, 3), 6);
  EXPECT_EQ(Quantity(1), 0);
  DamperSelection.KoGeh = -1;
  EXPECT_EQ(Quantity(0), 0);
  EXPECT_EQ(Quantity(41), 2);
}

TEST_F(AccessoryCatalogueTest, Kind54RoundsUpAndOverwritesTheCount) {
  struct Case {
    std::int32_t b, count, quantity;
  };
  const Case cases[] = {{750, 1, 2}, {600, 3, 3}, {800, 1, 2}, {800, 3, 6}, {699, 1, 1}};
  DamperTypeData.TypeIndex = 21;
  DamperSelection.EBvar = 25;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b);
    DamperTypeData.B = c.b;
    std::int32_t k = 54, e = 0, v = 25, a0 = 0, a1 = 0, c0 = 0, c1 = 0, f = 0, n = c.count;
    EXPECT_EQ(AccessoryQuantity(k, e, v, a0, a1, c0, c1, f, n), c.quantity);
    EXPECT_EQ(n, 1);
  }
}

TEST_F(AccessoryCatalogueTest, CountMultipliesTheNeed) {
  Damper(7, 800, 300);
  DamperSelection.Einbau = 1;
  DamperSelection.EBvar = 3;
  EXPECT_EQ(Quantity(8, 0, 3), 6);
  DamperSelection.RevOpen = 4;
  EXPECT_EQ(Quantity(87, 0, 2), 2);
  EXPECT_EQ(Quantity(94, 0, 5), 0);
}

TEST_F(AccessoryCatalogueTest, InstallationSpigotsOfType15) {
  // Exactly one of the short and the long spigot, which also sets the
  // type's default length.
  struct Case {
    std::int32_t wall, c1, shortOne, longOne, length;
  };
  const Case cases[] = {{149, 0, 1, 0, 123}, {150, 0, 0, 1, 164}, {100, 1, 0, 1, 164}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wall);
    DamperTypeData.TypeIndex = 15;
    DamperSelection.WallThickness = c.wall;
    DamperSelection.AnschlussBySide = {0, c.c1};
    EXPECT_EQ(Quantity(17), c.shortOne);
    EXPECT_EQ(Quantity(18), c.longOne);
    EXPECT_EQ(LengthFromIndex(-1), c.length);
  }
}

TEST_F(AccessoryCatalogueTest, TheWallAllowanceFollowsTheSlidingProtection) {
  // Type 10, height index 11 at a 100 mm wall: 376 + 124 + 100 = 600 mm;
  // in a lightweight wall the sliding protection angles add 50 mm.
  SetupType(10, 0, 11);
  DamperSelection.EBvar = 0;
  DamperSelection.WallThickness = 100;
  DamperSelection.Einbau = 1;
  DamperTypeData.L = 600;
  EXPECT_TRUE(LengthFitsWall());
  DamperSelection.Einbau = 2;
  EXPECT_FALSE(LengthFitsWall());
  DamperTypeData.L = 650;
  EXPECT_TRUE(LengthFitsWall());
}

TEST_F(AccessoryCatalogueTest, OutletPrefixAndSizeNumber) {
  const char* prefixes[] = {"XA2 ", "XBQ ", "XCQ0 ", "XG ", "XEQ0 ", "XEQ1 ", "XF ", ""};
  for (std::int32_t x = 0; x < 8; ++x) {
    DamperSelection.XeTyp = x;
    EXPECT_EQ(AccessoryGridCode(), prefixes[x]) << x;
  }
  DamperSelection.XeTyp = 2;
  DamperSelection.AirDirection = 1;
  EXPECT_EQ(AccessoryGridCode(), "XCQ0 A");
  const std::int32_t numbers[] = {8, 16, 20, 24, 24, 28, 32};
  DamperSelection.XeTyp = 4;
  for (std::int32_t w = 0; w < 7; ++w) {
    DamperTypeData.WidthIndex = w;
    EXPECT_EQ(AccessoryLookup(), numbers[w]) << w;
  }
  DamperTypeData.WidthIndex = 7;
  EXPECT_EQ(ErrorOf([] { AccessoryLookup(); }), 9);
  DamperSelection.XeTyp = 5;
  EXPECT_EQ(AccessoryLookup(), 0);
}

TEST_F(AccessoryCatalogueTest, TypeTextFallsBackToTheShownName) {
  EXPECT_EQ(TypeText(13), "QB90K");
  EXPECT_EQ(TypeText(6), "QB90 - WF");
  EXPECT_EQ(TypeText(1), "");
  SetLanguage("de", TESTDATA_DIR "/FDTEST.LNG");
  EXPECT_EQ(TypeText(13), "QB90K-T");
  EXPECT_EQ(TypeText(15), "QB90F");
}

TEST_F(AccessoryCatalogueTest, ApprovalNumbersOfTheMenu) {
  struct Case {
    std::int32_t type, group;
    const char* number;
  };
  const Case cases[] = {
      {0, 0, ""},  {5, 0, "XX-00.1-005"}, {14, 0, "XX-00.1-014"}, {10, 1, "XX-00.1-110"},
      {12, 1, "XX-00.1-110"}, {11, 0, "XX-00.1-010"}, {11, 3, "XX-00.1-010"}, {16, 0, "XX-00.1-016"},
      {31, 0, "XX-00.1-016"}, {20, 0, "XX-00.1-024"}, {23, 0, "XX-00.1-024"}, {24, 0, "XX-00.1-024"},
      {19, 0, ""},  {22, 0, ""},  {26, 0, "XX-00.1-026"},
  };
  for (const auto& c : cases) {
    DamperSelection.TypeGroup = c.group;
    EXPECT_EQ(FillApprovalList(c.type), c.number) << c.type << " in group " << c.group;
  }
}

}  // namespace
