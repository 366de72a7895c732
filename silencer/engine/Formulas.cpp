#include "silencer/engine/Formulas.h"

#include <cmath>

#include "foundation/MATH.h"
#include "platform/vbstring.h"
#include "silencer/engine/MainWindow.h"

namespace snx {

namespace {

double Lg(double x) { return std::log(x) / std::log(10.0); }

}  // namespace

double FlowNoiseLevel(double v, double A) { return 70 * Lg(v) + 10 * Lg(A) - 25; }

double VelocityForNoise(double Lw, double A) { return std::pow(std::pow(10.0, Lw / 10 + 2.5) / A, 1.0 / 7); }

double VelocityForUnitNoise(double Lw) { return std::pow(std::pow(10.0, Lw / 10 + 2.5), 1.0 / 7); }

double SplitterFlowNoise(double V, double r, double v) {
  return 10 * Log10(std::pow(v, 6) * V * (1 + r) / 3600) - 25;
}

double LossCoefficient(std::int32_t Sp, std::int32_t KD, std::int32_t L, bool freeInlet, bool freeOutlet) {
  const double friction = 0.056331 * L / std::pow(static_cast<double>(Sp), 1.203);
  const double r = static_cast<double>(Sp) / KD;
  double installation = 0;
  if (!freeInlet && !freeOutlet)
    installation = 1.1 / (r + 1);
  else if (freeInlet && !freeOutlet)
    installation = 0.34 + 1 / ((r + 1) * (r + 1));
  else if (!freeInlet && freeOutlet)
    installation = (1.1 * r + 0.1) / ((r + 1) * (r + 1)) + 0.83;
  else
    installation = 1.17;
  return friction + installation;
}

double PressureDrop(double zeta, double v) { return zeta * v * v / 1.7; }

double VelocityForDrop(double dP, double zeta) { return std::sqrt(1.7 * dP / zeta); }

double VelocityFromFlow(double V, double A) { return V / A / 3600; }

double AreaFromFlow(double v, double V) { return V / v / 3600; }

double FlowFromVelocity(double v, double A) { return v * A * 3600; }

double MulDiv(double x, std::int32_t b, std::int32_t c) { return b * x / c; }

double DivMul(double x, std::int32_t b, std::int32_t c) { return x / b * c; }

double SilencerWeight(bool perforatedSheet, bool seriesQLM, bool uCaps, std::int32_t H, std::int32_t L,
                      std::int32_t KD, std::int32_t Sp, std::int32_t KA) {
  const double h = H / 1000.0, l = L / 1000.0, d = KD / 1000.0, s = Sp / 1000.0;
  double w = 4 * (d + 0.05) * (3 * h + 2 * l) + (30 * d + 3.2) * h * l;
  if (uCaps) {
    std::int32_t m = (H - 1) / 1800;  // integer division of whole numbers
    if (L > 1500) m = 2 * m + 1;
    const double c = KD == 100 ? 0.15366375 : 0.27141375;
    w += 2.0 * m * c;
  }
  if (L > 1500) w += 12 * h * (d + 0.05);
  if (perforatedSheet) w += 2.4 * h * l;
  double W = w * KA;
  if (seriesQLM) {
    const double housing = (d + s) * KA + h;
    W += housing * (12 * l + 3.616) + 0.8;
    if (L > 1500) W += housing * 3.616 + 0.8;
  }
  return W;
}

std::string SeriesPicture(bool seriesQLM) { return seriesQLM ? "QLM.JPG" : "QN.JPG"; }

bool IsFixedDimension(const std::string& text) { return vb::Right(text, 1) == "="; }

bool WidthFixed() { return IsFixedDimension(MainWindow().FieldText(15)); }

bool HeightFixed() { return IsFixedDimension(MainWindow().FieldText(16)); }

bool LengthFixed() { return IsFixedDimension(MainWindow().FieldText(17)); }

}  // namespace snx
