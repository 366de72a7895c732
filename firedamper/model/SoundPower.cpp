#include "firedamper/model/SoundPower.h"

#include <algorithm>
#include <cmath>

#include "firedamper/model/DamperState.h"
#include "firedamper/model/FlowPressure.h"
#include "firedamper/model/SoundTables.h"
#include "firedamper/model/ValveSetting.h"
#include "platform/vbarith.h"
#include "platform/vbconvert.h"
#include "foundation/SharedHelpers.h"

namespace {

double Log10(double x) { return vb::Log(x) / std::log(10.0); }

bool Installed() { return DamperSelection.Einbau != 0; }
bool Connected(int side) { return DamperSelection.AnschlussBySide[static_cast<std::size_t>(side)] != 0; }
bool Grille(int side) { return DamperSelection.AnbauBySide[static_cast<std::size_t>(side)] == 1; }

double Va(double v) { return VaFromFlow(v); }
double V0(double v) { return V0FromFlow(v); }

// a × log10(V) − b of a coefficient pair.
double PairLevel(const fdsound::Pair& p, double v) { return p.a * Log10(v) - p.b; }

// The level of the sheet-steel types from their loss coefficient and area.
double BladeLevel(double area, double constant, double v) {
  const auto& d = DamperTypeData;
  return 15 * Log10(d.Zeta) - 60 * Log10(area) + constant + 10 * Log10(area / 0.312) + 60 * Log10(v / 3600);
}

double LevelType5And6(double v) {
  const auto& d = DamperTypeData;
  const double ae = d.Af + (d.Aduct - d.Af) * 0.25 * vb::Pow((d.B - 200) / 200.0, 1.3);
  return 64.13857143 * Log10(vb::Div(v / 3600, ae)) - 3.58558181 + 10 * Log10(ae);
}

double LevelType21(double v) {
  const auto& d = DamperTypeData;
  if (Installed() && (!Connected(0) || !Connected(1))) {
    const double area = 3600 * d.Aduct;
    return 60.777 * Log10(Va(v)) + 30 * Log10(2 / 1.2 * d.Zeta * area * area) + 10 * Log10(d.Aduct) + 8.203;
  }
  const double area = 3600 * d.Af;
  return 52.994668 * Log10(V0(v)) + 30 * Log10(2 / 1.2 * d.Zeta * area * area) + 10 * Log10(d.Af) + 22.889239;
}

double LevelType25(double v) {
  const auto& d = DamperTypeData;
  const double b = d.B;
  const double lva = Log10(Va(v)), lz = Log10(d.Zeta), la = Log10(d.Aduct);
  if (!Connected(0) && !Connected(1) && Grille(0) && Grille(1))
    return 62.546392 * lva + 30 * lz + 10 * la - 0.0109 * b - 0.919861;
  if (b <= 200) return 57.391754 * lva + 30 * lz + 10 * la + 16.0956044;
  if (b <= 315) return 63.483751 * lva + 30 * lz + 10 * la + 7.92159198;
  return 69.907677 * lva + 85412 * vb::Pow(b, -1.3561) * lz + 392.05 * vb::Pow(b, -0.6252) * la - 1.79494596;
}

// The connected modular damper (and QAKUE): its level from the flow width.
double ConnectedLevel(double v) {
  const auto& d = DamperTypeData;
  const double x = d.FlowWidth;
  return 9.8 * vb::Pow(x, -0.4) * Log10(2 * d.Zeta / 1.2) + 67.08849 * Log10(Va(v)) + (4 * x + 7.7) * Log10(d.Aduct) -
         3.63241;
}

double LevelModular(double v) {
  const auto& d = DamperTypeData;
  const double x = d.FlowWidth;
  const double lva = Log10(Va(v)), la = Log10(d.Aduct);
  // The two partial levels of the open sides, supply and extract.
  auto levelA = [&](double q) {
    const double s1 = std::max(2.8 * vb::Pow(x, -0.94), 10.905861);
    return s1 * Log10(q) + 69.4756 * lva + 10 * la - 0.2535;
  };
  auto levelB = [&](double q) {
    const double s2 = std::max(16.75 * vb::Pow(x, -0.23), 24.9158);
    return s2 * Log10(q) + 70.6791 * lva + 10 * la - 3.8397;
  };
  const bool oneSided = Installed() && (Connected(0) || Connected(1)) && (!Connected(0) || !Connected(1));
  if (oneSided) return DamperSelection.AirDirection == 1 ? levelB(2 * d.Zeta / 1.2) : levelA(2 * d.Zeta / 1.2);
  if (Installed() && !Connected(0) && !Connected(1)) {
    double qa = 2 * 0.21836 * vb::Pow(x, -1.1396) / 1.2;
    if (qa < 1.15) qa = 2.3 / 1.2;
    double qb = 2 * 0.26661 * vb::Pow(x, -1.03807) / 1.2;
    if (qb < 1.6) qb = 3.2 / 1.2;
    return 10 * Log10(vb::Pow(10, levelA(qa) / 10) + vb::Pow(10, levelB(qb) / 10));
  }
  return ConnectedLevel(v);
}

double LevelType30(double v) {
  double va = Va(v);
  OctaveSpectrum spectrum{};
  OctaveBandLevels(va, spectrum);
  return TotalLevelA(spectrum);
}

double LevelType13(double v) {
  const auto& d = DamperTypeData;
  const bool noActuator = d.ActuatorCode == "K0";
  int column;
  if (Connected(1) || (noActuator && !Installed())) {
    column = 0;
  } else {
    column = DamperSelection.AirDirection == 0 ? 1 : 2;
  }
  if (!noActuator) column += 3;
  for (const auto& row : fdsound::kType13)
    if (row.diameter == d.B) return PairLevel(row.c[static_cast<std::size_t>(column)], v);
  return 0;
}

double LevelType15(double v) {
  const int column = Type15Case();
  for (const auto& row : fdsound::kType15)
    if (row.diameter == DamperTypeData.B) return PairLevel(row.c[static_cast<std::size_t>(column)], v);
  return 0;
}

double LevelType16And31(double v) {
  std::int32_t key;
  if (!CeilingTableKey(key)) return 0;
  for (const auto& row : fdsound::kType16And31) {
    if (row.xeTyp != DamperSelection.XeTyp || row.key != key) continue;
    const auto& cell = DamperSelection.AirDirection == 0 ? row.supply : row.extract;
    return cell.a * Log10(v) - cell.b + cell.correction;
  }
  return 0;
}

template <typename Table>
double LevelByValveSetting(const Table& table, std::int32_t firstSetting, double v) {
  const auto* cell = ValveSettingCell(table, firstSetting);
  return cell ? PairLevel(*cell, v) : 0;
}

}  // namespace

double TotalLevelA(OctaveSpectrum& spectrum) {
  double sum = 0;
  for (std::int16_t i = 0; i < 8; ++i) sum += vb::Pow(10, (spectrum[static_cast<std::size_t>(i)] + AWeighting(i)) * 0.1);
  return 10 * Log10(sum);
}

void OctaveBandLevels(double& v, OctaveSpectrum& spectrum) {
  const auto& d = DamperTypeData;
  const double lz = Log10(d.Zeta);
  const double openRatio = 10 * Log10(vb::Div(d.Aduct, d.Af));
  const double lv = Log10(v);
  for (std::size_t i = 0; i < 8; ++i)
    spectrum[i] = fdsound::kOctaveC1[i] * lz + openRatio + fdsound::kOctaveC2[i] * lv + fdsound::kOctaveC3[i];
}

double SoundPower(std::int32_t& v) {
  const auto& d = DamperTypeData;
  const double flow = v;
  switch (d.TypeIndex) {
    case 7: case 8: case 9: case 10: case 11: case 12: return BladeLevel(d.Af, 3, flow);
    case 2: case 3: return BladeLevel(d.Af2, 8, flow);
    case 0: case 1: case 4: {
      const double k = d.B < 640 ? 8.0 * (640 - d.B) / 439 * (797 - d.H) / 596 : 0;
      return BladeLevel(d.Af2, 8, flow) - k;
    }
    case 5: case 6: return LevelType5And6(flow);
    case 17: return 10 * Log10(d.Aduct) + 10 + 50 * Log10(vb::Div(flow, d.Aduct * 3600));
    case 21: return LevelType21(flow);
    case 25: return LevelType25(flow);
    case 20: case 23: case 24: case 27: return LevelModular(flow);
    case 26: return ConnectedLevel(flow);
    case 30: return LevelType30(flow);
    case 13: return LevelType13(flow);
    case 15: return LevelType15(flow);
    case 16: case 31: return LevelType16And31(flow);
    case 18: return LevelByValveSetting(fdsound::kType18, 1, flow);
    case 19: return LevelByValveSetting(fdsound::kType19, 0, flow);
    default: return 0;  // 14, 22, 28, 29
  }
}

std::int32_t FlowForSoundPower(double& target) {
  return FlowSearch(target, [](std::int32_t& mid) { return SoundPower(mid); });
}
