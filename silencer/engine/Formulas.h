#pragma once
// The formulas of the silencer program: flow noise of a splitter
// silencer and its inverses, the pressure-loss coefficient of a splitter
// arrangement, pressure drop and velocity conversions, the weight, the
// series picture and the tests whether the user fixed a dimension.
//
// Units: volume flow V in m³/h, velocity v in m/s, area A in m², sound
// power Lw in dB, pressure drop dP in Pa; width, height, length, splitter
// thickness KD and gap Sp in mm; KA the number of splitters. The callers
// pass only positive values where a formula divides or takes a logarithm.
#include <cstdint>
#include <string>

namespace snx {

// 70·lg v + 10·lg A − 25.
double FlowNoiseLevel(double v, double A);
// The velocity at which FlowNoiseLevel gives Lw for the area.
double VelocityForNoise(double Lw, double A);
// The same for an area of one square metre.
double VelocityForUnitNoise(double Lw);
// 10·lg(v⁶ · V · (1 + r) / 3600) − 25 with r = KD / Sp as the caller passes it.
double SplitterFlowNoise(double V, double r, double v);
// Friction share 0.056331 · L / Sp^1.203 plus the share of the installation:
// ducted on both sides, free inlet, free outlet or free on both sides.
double LossCoefficient(std::int32_t Sp, std::int32_t KD, std::int32_t L, bool freeInlet, bool freeOutlet);
// zeta · v² / 1.7.
double PressureDrop(double zeta, double v);
// The inverse of PressureDrop.
double VelocityForDrop(double dP, double zeta);
double VelocityFromFlow(double V, double A);
double AreaFromFlow(double v, double V);
double FlowFromVelocity(double v, double A);
// b · x / c.
double MulDiv(double x, std::int32_t b, std::int32_t c);
// x / b · c.
double DivMul(double x, std::int32_t b, std::int32_t c);
// Weight in kg of KA splitters of height H and length L (with U-caps and
// perforated sheet as chosen) and, for the series QLM, of their housing.
double SilencerWeight(bool perforatedSheet, bool seriesQLM, bool uCaps, std::int32_t H, std::int32_t L,
                      std::int32_t KD, std::int32_t Sp, std::int32_t KA);
// "QLM.JPG" for the series QLM, else "QN.JPG".
std::string SeriesPicture(bool seriesQLM);

// A dimension text that ends with "=" is fixed by the user.
bool IsFixedDimension(const std::string& text);
// Whether the main window's width (field 15), height (16) or length (17)
// is fixed; they create the main window when it does not exist yet.
bool WidthFixed();
bool HeightFixed();
bool LengthFixed();

}  // namespace snx
