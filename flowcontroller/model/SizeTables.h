#pragma once
// The size data of the controller types, transcribed value by value: the
// size series, casing lengths, flow ranges, weights and the constants of
// the operating-point limits. Rows by column index (Col) unless a row says
// otherwise; 0 marks a size that does not exist.
#include <array>
#include <cstdint>

namespace vcx::tables {

// ---- Size series (mm) ----------------------------------------------------------------
inline constexpr std::array<std::int32_t, 7> kDiametersXT1 = {80, 100, 125, 160, 200, 250, 315};
// XTE1, XPpro, XTpro and XTup.
inline constexpr std::array<std::int32_t, 7> kDiametersRoundSeries = {100, 125, 160, 200, 250, 315, 400};
inline constexpr std::array<std::int32_t, 6> kDiametersXTL1 = {80, 100, 125, 160, 200, 250};
inline constexpr std::array<std::int32_t, 5> kWidthsXN2 = {200, 300, 400, 500, 600};
inline constexpr std::array<std::int32_t, 5> kHeightsXN2 = {100, 150, 200, 250, 300};  // by Row
// XNE1: width 200 + 100 * Col (Col 0 to 6), height 100 + 100 * Row (Row 0 to 3).

// ---- Casing length (mm) --------------------------------------------------------------
inline constexpr std::array<std::int32_t, 7> kLengthXT1 = {334, 334, 334, 334, 334, 404, 454};
inline constexpr std::array<std::int32_t, 7> kLengthRoundSeries = {334, 334, 334, 334, 412, 462, 551};
inline constexpr std::array<std::int32_t, 6> kLengthXTL1 = {100, 125, 150, 160, 200, 250};
inline constexpr std::array<std::int32_t, 4> kLengthXNE1 = {275, 350, 425, 525};  // by Row
// XN2 by Row (height), then by Col.
inline constexpr std::array<std::array<std::int32_t, 5>, 5> kLengthXN2 = {{
    {300, 300, 300, 300, 300},  // H 100
    {325, 325, 325, 325, 325},  // H 150
    {425, 350, 375, 375, 350},  // H 200
    {0, 450, 450, 400, 500},    // H 250
    {500, 500, 500, 500, 500},  // H 300
}};

// ---- Flow ranges (m³/h) --------------------------------------------------------------
inline constexpr std::array<std::int32_t, 7> kVminXT1 = {50, 70, 120, 150, 250, 400, 600};
inline constexpr std::array<std::int32_t, 7> kVmaxXT1 = {280, 380, 600, 900, 1300, 2100, 3100};
// XTE1: Vmax is ten times Vmin.
inline constexpr std::array<std::int32_t, 7> kVminXTE1 = {34, 53, 87, 136, 212, 337, 543};
inline constexpr std::array<std::int32_t, 6> kVminXTL1 = {13, 20, 35, 50, 75, 125};
inline constexpr std::array<std::int32_t, 6> kVmaxXTL1 = {110, 170, 270, 440, 680, 1060};
inline constexpr std::array<std::int32_t, 7> kVminXPpro = {28, 44, 72, 112, 176, 279, 450};
inline constexpr std::array<std::int32_t, 7> kVminXTproSensor2 = {44, 71, 120, 198, 317, 517, 829};
inline constexpr std::array<std::int32_t, 7> kVminXTproOther = {65, 109, 184, 260, 484, 825, 1318};
inline constexpr std::array<std::int32_t, 7> kVminXTup = {42, 59, 103, 162, 281, 433, 806};
// Vmax of XPpro, XTpro and XTup, in tens of m³/h.
inline constexpr std::array<std::int32_t, 7> kVmaxTensPressureSeries = {34, 53, 87, 136, 212, 337, 543};
// dPmin of XPpro by SensorIndex 0 to 6 (index 0 offers no sensor).
inline constexpr std::array<std::int32_t, 7> kDPminXPpro = {0, 5, 15, 25, 5, 15, 30};
// XN2 by Col (width), then by Row (height).
inline constexpr std::array<std::array<std::int32_t, 5>, 5> kVminXN2 = {{
    {200, 250, 350, 0, 0},         // B 200
    {250, 350, 500, 600, 750},     // B 300
    {0, 0, 700, 800, 1000},        // B 400
    {0, 0, 875, 1000, 1200},       // B 500
    {0, 0, 1125, 1400, 1600},      // B 600
}};
inline constexpr std::array<std::array<std::int32_t, 5>, 5> kVmaxXN2 = {{
    {800, 1200, 1550, 0, 0},       // B 200
    {1200, 1650, 2100, 2800, 3500},  // B 300
    {0, 0, 3300, 3700, 4250},      // B 400
    {0, 0, 4125, 4375, 5200},      // B 500
    {0, 0, 4750, 6000, 7000},      // B 600
}};

// ---- Operating-point limits ----------------------------------------------------------
// XT1: dP > (V - f) / g.
struct XT1Limit {
  std::int32_t diameter;
  double g;
  double f;
};
inline constexpr std::array<XT1Limit, 7> kOperatingXT1 = {{
    {80, 1.3, 85}, {100, 1.8, 110}, {125, 2.5, 225}, {160, 4.67, 950.0 / 3},
    {200, 10, 300}, {250, 14, 700}, {315, 16, 1500},
}};
// XTE1 and the pressure series: dP > c * (V / Vref)^2.
struct QuadraticLimit {
  std::int32_t diameter;
  double vref;
  double cXTE1;
  double cPressureSeries;  // XPpro, XTpro, XTup
};
inline constexpr std::array<QuadraticLimit, 7> kOperatingRound = {{
    {100, 350, 150, 65}, {125, 500, 100, 45}, {160, 850, 125, 40}, {200, 1300, 100, 30},
    {250, 2100, 100, 25}, {315, 3500, 100, 20}, {400, 5400, 100, 20},
}};

// ---- Weights -------------------------------------------------------------------------
// XT1 in grams.
inline constexpr std::array<std::int32_t, 7> kWeightXT1 = {1180, 1320, 1510, 1760, 2190, 3100, 5140};
inline constexpr std::array<std::int32_t, 7> kShellXT1 = {730, 880, 1070, 1330, 1840, 2450, 3600};
// XN2 in tenths of kg, by Row (height), then by Col.
inline constexpr std::array<std::array<std::int32_t, 5>, 5> kWeightXN2 = {{
    {34, 42, 0, 0, 0},        // H 100
    {40, 42, 0, 0, 0},        // H 150
    {54, 58, 70, 82, 90},     // H 200
    {0, 76, 88, 94, 122},     // H 250
    {0, 90, 102, 116, 130},   // H 300
}};
inline constexpr std::array<std::array<std::int32_t, 5>, 5> kShellXN2 = {{
    {15, 19, 0, 0, 0},        // H 100
    {21, 26, 0, 0, 0},        // H 150
    {29, 29, 37, 42, 44},     // H 200
    {0, 39, 46, 46, 65},      // H 250
    {0, 45, 53, 60, 67},      // H 300
}};
// The drive class of an XN2 size, by Row, then by Col.
inline constexpr std::array<std::array<std::int32_t, 5>, 5> kDriveClassXN2 = {{
    {1, 1, 0, 0, 0},  // H 100
    {1, 1, 0, 0, 0},  // H 150
    {2, 2, 1, 1, 2},  // H 200
    {0, 2, 2, 2, 3},  // H 250
    {0, 3, 3, 3, 3},  // H 300
}};
// The drive's addition by drive class 0 to 3, tenths of kg.
inline constexpr std::array<std::int32_t, 4> kDriveXN2Digit12 = {0, 7, 8, 13};
inline constexpr std::array<std::int32_t, 4> kDriveXN2Digit3 = {0, 6, 9, 13};
// XTE1 in grams (plus 1063 for every size).
inline constexpr std::array<std::int32_t, 7> kWeightXTE1 = {607, 787, 1177, 1497, 2877, 4197, 7327};
inline constexpr std::array<std::int32_t, 7> kShellXTE1 = {880, 1070, 1330, 1840, 2450, 3600, 5400};
// XNE1 in kg: H * a + b, by width 200 to 800.
struct LinearWeight {
  std::int32_t width;
  double a;
  double b;
};
inline constexpr std::array<LinearWeight, 7> kWeightXNE1 = {{
    {200, 0.0108, 2.69}, {300, 0.018, 2.64}, {400, 0.0226, 3.79}, {500, 0.0252, 4.7},
    {600, 0.0277, 5.8}, {700, 0.0316, 6.37}, {800, 0.0365, 7.23},
}};
// XTL1 in grams, by diameter 80 to 250 (the XTL1 series).
inline constexpr std::array<std::int32_t, 6> kWeightXTL1 = {80, 130, 180, 350, 500, 800};
inline constexpr std::array<std::int32_t, 6> kPipeSleeveXTL1 = {122, 186, 264, 457, 664, 1186};
inline constexpr std::array<std::int32_t, 6> kSlidingSleeveXTL1 = {1131, 1319, 1634, 1098, 2922, 4328};
// XPpro and XTpro in grams, by diameter 100 to 400 (the round series).
inline constexpr std::array<std::int32_t, 7> kWeightXPpro = {2100, 2300, 2500, 2900, 3700, 4800, 8000};
// The insulation shell of XPpro, XTpro and XTup.
inline constexpr std::array<std::int32_t, 7> kShellXPpro = {2000, 2200, 2600, 3000, 3900, 5300, 7900};
inline constexpr std::array<std::int32_t, 7> kWeightXTup = {800, 1000, 1300, 1700, 2500, 3600, 6800};
// Round combined silencers in kg, by diameter.
struct DiameterWeight {
  std::int32_t diameter;
  double kg;
};
inline constexpr std::array<DiameterWeight, 8> kWeightQRW600 = {{
    {80, 3}, {100, 3}, {125, 3.9}, {160, 4.6}, {200, 5.2}, {250, 6.5}, {315, 7.9}, {400, 0},
}};
inline constexpr std::array<DiameterWeight, 8> kWeightQRW900 = {{
    {80, 0}, {100, 4.7}, {125, 5.5}, {160, 6.2}, {200, 7.7}, {250, 9.1}, {315, 11}, {400, 18},
}};

}  // namespace vcx::tables
