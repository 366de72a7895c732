#include "firedamper/model/FlowPressure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/PressureTables.h"
#include "firedamper/model/ValveSetting.h"
#include "platform/vbarith.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"

namespace {

FlowSearchObserver gFlowSearchObserver;

// π/4 as the arc tangent of 1.
double QuarterPi() { return std::atan(1.0); }

double CircleArea(double diameterMm) { return QuarterPi() * diameterMm * diameterMm / 1000000; }

template <typename Table>
double AreaByDiameter(const Table& table, std::int32_t diameter) {
  for (const auto& row : table)
    if (row.diameter == diameter) return row.area;
  return 0;
}

bool Installed() { return DamperSelection.Einbau != 0; }
bool Connected(int side) { return DamperSelection.AnschlussBySide[static_cast<std::size_t>(side)] != 0; }
bool Grille(int side) { return DamperSelection.AnbauBySide[static_cast<std::size_t>(side)] == 1; }

double Square(double x) { return vb::Checked(x * x); }

// The pressure coefficient of one open side of a modular damper (extract
// air, supply air).
double ExtractSideCoefficient(double x) { return std::max(0.26661 * vb::Pow(x, -1.03807), 1.6); }
double SupplySideCoefficient(double x) { return std::max(0.21836 * vb::Pow(x, -1.1396), 1.15); }

// The coefficient of the connected modular damper.
double ConnectedCoefficient(double x) {
  const double e = x <= 0.125 ? 2.3764 * x - 1.82595 : -1.5289;
  const double z = 0.037 * vb::Pow(x, e);
  return z < 0 ? 0 : z;
}

double ZetaModular() {
  auto& d = DamperTypeData;
  const double x = d.FlowWidth;
  d.Zeta2 = 0;
  const bool oneSided = Installed() && (Connected(0) || Connected(1)) && (!Connected(0) || !Connected(1));
  if (oneSided)
    return DamperSelection.AirDirection == 1 ? ExtractSideCoefficient(x) : SupplySideCoefficient(x);
  const double z = ConnectedCoefficient(x);
  if (!Connected(0) && Installed()) {
    d.Zeta2 = -0.6;
    return ExtractSideCoefficient(x) - z + SupplySideCoefficient(x);
  }
  return z;
}

double ZetaType25() {
  const double b = DamperTypeData.B;
  if (!Connected(0) && !Connected(1) && Grille(0) && Grille(1)) {
    if (b <= 200) return 12.523939 - 0.036841 * b;
    if (b <= 315) return 10.181837 - 0.018832 * b;
    return 4.550155037 - 0.001354 * b;
  }
  if (b <= 200) return vb::Div(1, (-0.0001422778 * b + 0.0622818525) * b - 4.2520271636);
  if (b <= 315) return vb::Div(1, (-0.0001235605 * b + 0.0776699197) * b - 9.4697134525);
  return vb::Div(1, (-4.6388e-06 * b + 0.0131913904) * b - 1.6702327735);
}

double CoefficientType13() {
  const auto& d = DamperTypeData;
  int column;
  if (Connected(1) || !Installed()) {
    column = 0;
  } else {
    column = DamperSelection.AirDirection == 0 ? 1 : 2;
  }
  if (d.ActuatorCode != "K0") column += 3;
  for (const auto& row : fdtables::kType13)
    if (row.diameter == d.B) return row.c[static_cast<std::size_t>(column)];
  return 0;
}

double CoefficientType15() {
  const int column = Type15Case();
  for (const auto& row : fdtables::kType15)
    if (row.diameter == DamperTypeData.B) return row.c[static_cast<std::size_t>(column)];
  return 0;
}

double CoefficientType16And31() {
  std::int32_t key;
  if (!CeilingTableKey(key)) return 0;
  for (const auto& row : fdtables::kType16And31)
    if (row.xeTyp == DamperSelection.XeTyp && row.key == key)
      return DamperSelection.AirDirection == 0 ? row.supply : row.extract;
  return 0;
}

template <typename Table>
double CoefficientByValveSetting(const Table& table, std::int32_t firstSetting) {
  const auto* cell = ValveSettingCell(table, firstSetting);
  return cell ? *cell : 0;
}

// The torque factor of the modular actuators.
double TorqueFactor() {
  if (DamperSelection.Ausf == 1 || DamperSelection.Ausf == 4) return 5.75;
  return DamperTypeData.TypeIndex == 20 ? 4.0 : 3.6584;
}

bool IsModularType(std::int32_t type) { return type == 20 || type == 23 || type == 24 || type == 27; }

// The pressure difference (Pa) the actuator holds with no flow.
double ActuatorHoldingPressure() {
  const auto& d = DamperTypeData;
  const double ratio = vb::Div(d.K1, d.B);
  return 4.0 / 3.0 * TorqueFactor() * 1000000 * ratio * ratio;
}

}  // namespace

int Type15Case() {
  if (Connected(0) || !Installed()) return 0;
  if (!Connected(1)) return 1;
  return DamperSelection.AirDirection == 0 ? 2 : 3;
}

bool CeilingTableKey(std::int32_t& key) {
  const auto& d = DamperTypeData;
  const std::int32_t xe = DamperSelection.XeTyp;
  const std::int32_t air = DamperSelection.AirDirection;
  if (air != 0 && air != 1) return false;
  if (xe == 0) {
    key = d.L;
  } else if (xe == 1 || xe == 2) {
    key = d.B / 100;
  } else if (xe >= 3 && xe <= 6) {
    key = d.WidthIndex;
  } else {
    return false;
  }
  return true;
}

void SetFlowSearchObserver(FlowSearchObserver observer) { gFlowSearchObserver = std::move(observer); }

double V0FromFlow(double v) { return vb::Div(v / 3600, DamperTypeData.Af); }
double FlowFromV0(double v0) { return v0 * 3600 * DamperTypeData.Af; }
double VaFromFlow(double v) { return vb::Div(v / 3600, DamperTypeData.Aduct); }
double FlowFromVa(double va) { return va * 3600 * DamperTypeData.Aduct; }

double DamperFreeArea() {
  auto& d = DamperTypeData;
  const double b = d.B, h = d.H, k1 = d.K1;
  switch (d.TypeIndex) {
    case 0: case 1: case 2: case 3: case 4:
      d.Af2 = (h - 100) * (b - 50) / 1000000;
      return (h - 50 - k1) * (b - 50) / 1000000;
    case 7: case 8: case 9: case 10: case 11: case 12: return (h - 80 - k1) * (b - 80) / 1000000;
    case 20: case 23: case 24: case 26: case 27: return (h - 44 - k1) * (b - 44) / 1000000;
    case 21: return (h - k1) * b / 1000000;
    case 30: {
      const std::int32_t height = vb::SubLng(vb::SubLng(d.H, 20), d.K1);
      return vb::MulLng(height, vb::SubLng(d.B, 20)) / 1000000.0;
    }
    case 16: case 17: return CircleArea(h);
    case 18: case 19: return CircleArea(b);
    case 31: return CircleArea(h - 2);
    case 5: case 6: return AreaByDiameter(fdtables::kFreeAreaType5And6, d.B);
    case 13: return AreaByDiameter(fdtables::kFreeAreaType13, d.B);
    case 15: return AreaByDiameter(fdtables::kFreeAreaType15, d.B);
    case 25:
      if (d.WidthIndex < 0 || d.WidthIndex >= static_cast<std::int32_t>(fdtables::kFreeAreaType25.size()))
        vb::Raise(vb::errSubscript);
      return fdtables::kFreeAreaType25[static_cast<std::size_t>(d.WidthIndex)];
    default: return 0;  // 14, 22, 28, 29
  }
}

double DamperDuctArea() {
  const auto& d = DamperTypeData;
  const double b = d.B, h = d.H;
  switch (d.TypeIndex) {
    case 0: case 1: case 2: case 3: case 4:
    case 20: case 21: case 23: case 24: case 26: case 27: case 30: return b * h / 1000000;
    case 7: case 8: case 9: case 10: case 11: case 12: return (b - 20) * (h - 20) / 1000000;
    case 5: case 6: case 13: case 15: case 18: case 19: case 25: return CircleArea(b);
    case 16: case 17: return CircleArea(h);
    case 31: return CircleArea(h - 2);
    default: return 0;  // 14, 22, 28, 29
  }
}

double DamperFlowWidth() {
  const auto& d = DamperTypeData;
  switch (d.TypeIndex) {
    case 23: case 24: case 27: return vb::Div(d.Af * 1000, d.H / 2.0 - 86 + d.B);
    case 26: return vb::Div(d.Af * 1000, d.H / 2.0 - 96 + d.B);
    default: return 0;
  }
}

double DamperZeta() {
  auto& d = DamperTypeData;
  switch (d.TypeIndex) {
    case 7: case 8: case 9: case 10: case 11: case 12:
      return 2 * Square(1 - vb::Div(d.Af, d.Aduct)) + 0.3;
    case 0: case 1: case 2: case 3: case 4:
      return 2 * Square(1 - vb::Div(d.Af2, d.Aduct)) + 0.3;
    case 5: case 6: return 1.75 * (1 - vb::Div(d.Af, d.Aduct));
    case 30: {
      const double q = vb::Div(d.Aduct, d.Af);
      return 0.977 * q * q - 1.074 * q + 0.099;
    }
    case 21:
      if ((Grille(0) || Grille(1)) && Installed()) return 3.7459e-08 * vb::Pow(d.Aduct, -2.015892529733);
      return 3.712e-09 * vb::Pow(d.Af, -2.308795142825);
    case 25: return ZetaType25();
    case 20: case 23: case 24: case 27: return ZetaModular();
    case 26: {
      const double x = d.FlowWidth;
      d.Zeta2 = 1 + 0.0017 * vb::Pow(x, -2.3842);
      return ConnectedCoefficient(x);
    }
    default: return 0;  // 13 to 19, 22, 28, 29
  }
}

double PressureDrop(std::int32_t& v) {
  const auto& d = DamperTypeData;
  const double flow = v;
  switch (d.TypeIndex) {
    case 7: case 8: case 9: case 10: case 11: case 12: return d.Zeta * 1.2 / 2 * Square(V0FromFlow(flow));
    case 0: case 1: case 2: case 3: case 4: return d.Zeta * 1.2 / 2 * Square(vb::Div(flow / 3600, d.Af2));
    case 20: case 23: case 24: case 27: return (d.Zeta2 + d.Zeta) * Square(VaFromFlow(flow));
    case 26: return d.Zeta2 * d.Zeta * Square(VaFromFlow(flow));
    case 5: case 6: {
      const double reference = vb::Pow(10, 3.3774 * vb::Log(d.B) / std::log(10.0) - 5.9988);
      return Square(vb::Div(flow, reference));
    }
    case 17: return 0.6 * Square(vb::Div(flow, d.Af * 3600));
    case 21: return d.Zeta * flow * flow;
    case 25: return 0.6 * d.Zeta * Square(vb::Div(flow, d.Aduct * 3600));
    case 30: return 0.602 * d.Zeta * Square(VaFromFlow(flow));
    case 13: return CoefficientType13() * flow * flow;
    case 15: return CoefficientType15() * flow * flow;
    case 16: case 31: return CoefficientType16And31() * flow * flow;
    case 18: return CoefficientByValveSetting(fdtables::kType18, 1) * flow * flow;
    case 19: return CoefficientByValveSetting(fdtables::kType19, 0) * flow * flow;
    default: return 0;  // 14, 22, 28, 29
  }
}

std::int32_t FlowSearch(double target, const std::function<double(std::int32_t&)>& level) {
  std::int32_t lo = 0;
  std::int32_t hi = DamperTypeData.MaxFlow;
  for (int step = 0; step < 18; ++step) {
    std::int32_t mid = vb::CLng(vb::AddLng(lo, hi) / 2.0);
    if (gFlowSearchObserver) gFlowSearchObserver(mid);
    if (level(mid) <= target) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return vb::AddLng(lo, hi) / 2;
}

std::int32_t FlowForPressureDrop(double& target) {
  return FlowSearch(target, [](std::int32_t& mid) { return PressureDrop(mid); });
}

std::int32_t MaxPressureAtFlow(std::int32_t& v) {
  const auto& d = DamperTypeData;
  if (!IsModularType(d.TypeIndex)) return 0;
  std::string code = d.ActuatorCode;
  std::int32_t variant = 0;
  if (!EndSwitchFits(code, variant)) return 3000;
  const std::int32_t p = vb::CLng(ActuatorHoldingPressure() - 0.0931 * v);
  return p > 3000 ? 3000 : p;
}

std::int32_t MaxFlowAtPressure(std::int32_t& dp) {
  const auto& d = DamperTypeData;
  if (!IsModularType(d.TypeIndex)) return 0;
  if (d.TypeIndex == 20) {
    if (d.ActuatorCode == "K56" || d.ActuatorCode == "K55") return 50000;
  } else if (d.ActuatorCode != "K65" && d.ActuatorCode != "K01") {
    return 50000;
  }
  return vb::CLng((ActuatorHoldingPressure() - dp) / 0.0931);
}
