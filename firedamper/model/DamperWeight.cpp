#include "firedamper/model/DamperWeight.h"

#include <array>
#include <string>
#include <vector>

#include "firedamper/model/DamperState.h"
#include "platform/vbarith.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace {

using vb::AddLng;
using vb::MulLng;
using vb::SubLng;

// A weight list read by the size's width index: an index outside raises 9.
template <typename T, std::size_t N>
T ByWidthIndex(const std::array<T, N>& list) {
  const std::int32_t i = DamperTypeData.WidthIndex;
  if (i < 0 || i >= static_cast<std::int32_t>(N)) vb::Raise(vb::errSubscript);
  return list[static_cast<std::size_t>(i)];
}

std::int32_t Rounded(double w) { return vb::CLng(w); }

// The sheet frame of the older rectangular types: perimeter times the
// 0.85 mm sheet of 8 kg/m² per mm.
double FrameOf(std::int32_t b, std::int32_t h) { return 2.0 * AddLng(b, h) / 1000 * 0.85 * 8; }

// Formula A, types 0 to 3: the blade thickness is K1 for type 0 and 63 mm
// for the others.
std::int32_t WeightQA90V() {
  const auto& d = DamperTypeData;
  const std::int32_t t = d.TypeIndex == 0 ? d.K1 : 63;
  const double w = FrameOf(d.B, d.H) + MulLng(MulLng(d.B, d.H), t) / 1e9 * 850 + 6;
  return Rounded(w);
}

// Formula B, type 4.
std::int32_t WeightQA90WF() {
  const auto& d = DamperTypeData;
  const double w0 = FrameOf(d.B, d.H) + MulLng(MulLng(d.B, d.H), d.K1) / 1e9 * 850;
  double w = vb::Int(w0 + 0.5 + AddLng(d.B, d.H) / 200.0) + 5 + 6;
  if (DamperSelection.ESR != 0) w += 3.0 * AddLng(d.B, d.H) / 1000 + 0.6;
  return Rounded(w);
}

// Table C, types 5 and 6.
std::int32_t WeightQB90() {
  switch (DamperTypeData.B) {
    case 200: return 15;
    case 250: return 18;
    case 315: return 21;
    case 355: return 23;
    case 400: return 26;
    case 450: return 29;
    case 500: return 33;
    case 560: return 37;
    case 630: return 42;
    case 710: return 48;
    case 800: return 55;
    default: return 0;
  }
}

// Formula D, types 7 to 9: the volume of steel in m³ at 750 kg/m³.
std::int32_t WeightQC90() {
  const auto& d = DamperTypeData;
  const std::int32_t k2 = d.K2;
  const std::int32_t twoK2 = MulLng(2, k2);
  const std::int32_t girth = AddLng(SubLng(AddLng(twoK2, d.H), 40), d.B);
  const double casing = MulLng(MulLng(MulLng(2, girth), d.L), k2) / 1e9;
  const double blade = MulLng(MulLng(SubLng(d.B, 20), SubLng(d.H, 20)), d.K1) / 1e9;
  const double v = casing + blade - 0.015 * k2 / 1000 + 2.0 * SubLng(d.B, 20) * 3600 / 1e9 +
                   (MulLng(SubLng(AddLng(twoK2, d.H), 20), 9000) - 1020600) / 1e9;
  return Rounded(v * 750 + 6);
}

// Formula E, types 10 to 12.
std::int32_t WeightQE90() {
  const auto& d = DamperTypeData;
  const std::int32_t k2 = d.K2;
  const double casing = MulLng(MulLng(MulLng(2, AddLng(SubLng(AddLng(d.B, d.H), 40), MulLng(2, k2))), d.L), k2);
  const double blade = MulLng(MulLng(SubLng(d.B, 20), SubLng(d.H, 20)), d.K1);
  const double rails = MulLng(MulLng(MulLng(2, AddLng(SubLng(d.B, 20), SubLng(SubLng(d.H, 20), d.K1))), 30), 40);
  const double v = casing + blade + rails;
  return Rounded(v * 750 / 1e9 + (d.H <= 357 ? 16 : 20));
}

// Table F with the actuator surcharge, type 13.
std::int32_t WeightQB90K() {
  const auto& d = DamperTypeData;
  double w;
  switch (d.B) {
    case 100: w = 1.8; break;
    case 125: w = 2.25; break;
    case 160: w = 3.06; break;
    case 200: w = 4.05; break;
    case 250: w = 5.72; break;
    case 315: w = 7.29; break;
    default: w = 0; break;
  }
  if (d.ActuatorCode == "K1") w += 4.9;
  if (d.ActuatorCode == "K2") w += 4.6;
  return Rounded(w);
}

// Table G, type 16.
std::int32_t WeightQAU30() {
  switch (DamperSelection.XeTyp) {
    case 0: return ByWidthIndex(std::array<std::int32_t, 7>{6, 6, 7, 10, 12, 16, 20});
    case 1:
    case 2:
      switch (DamperTypeData.B) {
        case 330: return 9;
        case 430: return 14;
        case 530: return 19;
        case 630: return 26;
        default: return 0;
      }
    case 3: return ByWidthIndex(std::array<std::int32_t, 4>{10, 15, 20, 28});
    case 4: return ByWidthIndex(std::array<std::int32_t, 7>{10, 14, 19, 19, 26, 26, 26});
    case 5:
    case 6: return ByWidthIndex(std::array<std::int32_t, 4>{10, 14, 19, 26});
    default: return 0;
  }
}

// Formula J, type 21.
std::int32_t WeightQA92K() {
  const auto& d = DamperTypeData;
  const auto& sel = DamperSelection;
  const double b = d.B, h = d.H;
  double w = MulLng(d.B, d.H) * 14.7 / 1e6 + AddLng(d.B, d.H) * 11.3 / 1000 + 2.5;
  if (d.ActuatorCode != "K01") w += 4;
  if (sel.EBvar == 36) {
    w += 0.64 * (((b + 162) * 0.063 + (h + 82) * 0.0604) * sel.ProfSt / 1000 + (b + h + 143) * 0.042 * 0.115) +
         (0.0726 * b + 14.924) * 0.0471;
  }
  if (sel.EBvar == 40) w += 1.644;
  return Rounded(w);
}

// Tables K, type 25, in tenths of a kilogram; the sum is truncated.
std::int32_t WeightQB92() {
  static constexpr std::array<std::int32_t, 18> kBaseGrams = {
      2275, 2458, 2575, 2740, 2915, 3100, 3590, 3926, 4345, 4875, 7933, 9042, 10378, 11825, 13705, 16100, 19100, 22811};
  static constexpr std::array<std::int32_t, 18> kFrameRR = {14, 17, 18, 20, 22, 24, 27, 29, 32, 36, 45, 49, 55, 60, 67, 75, 84, 93};
  static constexpr std::array<std::int32_t, 18> kFrameRE = {20, 24, 26, 30, 33, 37, 41, 47, 53, 60, 76, 87, 100, 115, 133, 155, 182, 215};
  static constexpr std::array<std::int32_t, 18> kFrameAE = {35, 41, 45, 50, 55, 61, 68, 76, 85, 96, 118, 134, 153, 173, 199, 230, 268, 313};
  static constexpr std::array<std::int32_t, 18> kFrameRR150 = {21, 25, 27, 30, 33, 36, 40, 41, 48, 53, 67, 74, 82, 90, 100, 112, 125, 140};
  static constexpr std::array<std::int32_t, 18> kFrameRE150 = {30, 36, 39, 45, 50, 55, 62, 70, 79, 90, 114, 131, 151, 172, 199, 232, 273, 323};
  static constexpr std::array<std::int32_t, 18> kFrameER6 = {49, 57, 61, 68, 74, 81, 82, 90, 99, 110, 143, 162, 185, 209, 239, 277, 323, 379};
  static constexpr std::array<std::int32_t, 18> kFrameVE = {21, 25, 27, 31, 34, 38, 42, 48, 54, 61, 70, 81, 94, 107, 124, 146, 172, 203};

  const std::int32_t tenths = Rounded(ByWidthIndex(kBaseGrams) / 100.0 + 5);
  const std::string digits = vb::Mid(DamperTypeData.ActuatorCode, 2, 2);
  std::int32_t actuator = 0;
  if (digits == "58" || digits == "57") actuator = 41;
  if (digits == "66" || digits == "67") actuator = 27;
  if (digits == "61" || digits == "62" || digits == "64") actuator = 51;
  std::int32_t variant = 0;
  switch (DamperSelection.EBvar) {
    case 29: variant = ByWidthIndex(kFrameRR); break;
    case 30:
    case 44: variant = ByWidthIndex(kFrameRE); break;
    case 31: variant = ByWidthIndex(kFrameAE); break;
    case 33: variant = ByWidthIndex(kFrameRR150); break;
    case 34:
    case 45: variant = ByWidthIndex(kFrameRE150); break;
    case 37: variant = ByWidthIndex(kFrameER6); break;
    case 38: variant = ByWidthIndex(kFrameVE); break;
    default: break;
  }
  return AddLng(AddLng(tenths, actuator), variant) / 10;
}

// Formula M, type 30.
std::int32_t WeightQE92() {
  const auto& d = DamperTypeData;
  const double b = d.B / 1000.0, h = d.H / 1000.0, l = d.L / 1000.0;
  double w = (b - 0.01) * 32 * (h - 0.002) + (b + h + 0.1) * 64 * l + (b + h + 0.085) * 10.88;
  w += (d.H <= 450 && DamperSelection.BigActuator == 0) ? 8.31136 : 9.89136;
  w += d.B < 1000 ? 7.99 : 11.644;
  return Rounded(w);
}

// Table N with its surcharges, type 31.
std::int32_t WeightQAU31() {
  const auto& d = DamperTypeData;
  const auto& sel = DamperSelection;
  struct Row {
    std::int32_t b, l;
    double atLength, otherwise, supply, supplyWithOutlet;
  };
  static constexpr std::array<Row, 4> kRows = {{{325, 160, 11.39, 10.55, 0.208, 0.213},
                                               {400, 200, 15.19, 14.11, 0.343, 0.273},
                                               {500, 250, 21.14, 19.4, 0.57, 0.403},
                                               {600, 315, 28.49, 25.96, 0.856, 0.571}}};
  const Row* row = nullptr;
  for (const auto& r : kRows)
    if (r.b == d.B) row = &r;
  double w = 0;
  if (row) w = d.L == row->l ? row->atLength : row->otherwise;
  if (d.ActuatorCode.find('M') != std::string::npos) w += 2.5;
  if (row && sel.AirDirection != 1 && sel.XeTyp != 0) {
    w += row->supply;
    if (sel.XeTyp != 3) w += row->supplyWithOutlet;
  }
  return Rounded(w);
}

}  // namespace

double SeriesWeightBase(double b, double h) {
  const auto& d = DamperTypeData;
  const auto& sel = DamperSelection;
  const double u = 2 * (b + h);
  const bool isShort = d.L < 400;
  double w = 4.9;
  if (isShort) {
    w += u * 3.7523 + (u - 0.076) * 0.95744;
  } else if (d.L == 400) {
    w += u * 5.20455;
  } else {
    w += u * 5.98955;
  }
  w += (u - 0.216) * 0.3355875;
  w += (b - 0.054) * (h - 0.054) * 640 * d.K1 / 1000;
  if (sel.Ausf == 1 || sel.Ausf == 4) w += (b - 0.054) * (h - 0.054) * 7.85;
  if (sel.EBvar == 21 || sel.EBvar == 43) w += (u - 0.076) * 0.95744 + (u + 0.152) * 2.8416;
  if (isShort) {
    w += sel.Einbau == 2 ? (u + 0.048) * 1.57 : (u + 0.16) * 2.3296;
    w += (u - 0.02) * 0.5495;
  }
  switch (sel.EBvar) {
    case 35:
      w += b < 0.5 ? 1.95 : (b < 0.95 ? 2.72 : 4.48);
      if (h > 0.5) w += 0.8;
      w += ((u + 0.176) * 0.006016 + (u + 0.496) * 0.0048) * 640;
      w += (u + 0.164) * 0.0001803 * 7.85;
      break;
    case 28: {
      const bool bottom = sel.ActuatorSide == 3;
      const double p = bottom ? b + 0.084 : h + 0.084;
      const double q = bottom ? h + 0.144 : b + 0.144;
      w += 2;
      w += ((u + 0.176) * 0.0048 + (u - 0.084) * 0.0014288) * 640;
      w += sel.ProfSt * 0.00006 * (q + p) * 640;
      w += (sel.ProfSt / 1000.0 + 0.1177) * q * 0.5 * 7.85;
      break;
    }
    case 42: w += (b + h) * 12.8756 + 1.4127; break;
    default: break;
  }
  return w;
}

std::int32_t SeriesWeight() {
  const auto& d = DamperTypeData;
  double w = SeriesWeightBase(d.B / 1000.0, d.H / 1000.0);
  if (d.ActuatorCode != "K01") w += 4;
  return Rounded(w);
}

std::int32_t SeriesWeightVariant() {
  const auto& d = DamperTypeData;
  const double b = d.B / 1000.0, h = d.H / 1000.0;
  const double u = 2 * (b + h);
  double w = 4.9 + 6 + u * 5.98955;
  if (d.L > 500) w += 2.0 * SubLng(d.L, 418) / 1000 * 7.85 * (h + b + 0.132);
  w += (0.67 * h + 0.26 * b) * 7.85;
  w += (u - 0.216) * 0.3355875;
  w += (h - 0.054) * (b - 0.054) * (d.K1 * 640 / 1000.0 + 7.85);
  if (DamperSelection.EBvar == 39) w += (u - 0.076) * 0.95744 + (u + 0.152) * 2.8416;
  return Rounded(w);
}

std::int32_t DamperWeight() {
  switch (DamperTypeData.TypeIndex) {
    case 0: case 1: case 2: case 3: return WeightQA90V();
    case 4: return WeightQA90WF();
    case 5: case 6: return WeightQB90();
    case 7: case 8: case 9: return WeightQC90();
    case 10: case 11: case 12: return WeightQE90();
    case 13: return WeightQB90K();
    case 15: {
      const std::int32_t b = DamperTypeData.B;
      return (b == 100 || b == 125 || b == 160 || b == 200) ? 1 : 0;
    }
    case 16: return WeightQAU30();
    case 17: return ByWidthIndex(std::array<std::int32_t, 4>{34, 44, 56, 69});
    case 18: return ByWidthIndex(std::array<std::int32_t, 4>{1, 1, 1, 2});
    case 19: return ByWidthIndex(std::array<std::int32_t, 4>{2, 2, 3, 4});
    case 20: case 23: case 24: case 27: return SeriesWeight();
    case 21: return WeightQA92K();
    case 25: return WeightQB92();
    case 26: return SeriesWeightVariant();
    case 30: return WeightQE92();
    case 31: return WeightQAU31();
    default: return 0;  // 14, 22, 28, 29
  }
}
