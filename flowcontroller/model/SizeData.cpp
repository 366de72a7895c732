/*
 * Turns a type, a column, a row and a silencer kind into dimensions, flow and pressure range,
 * weight and area, and judges which sizes, silencers and operating points are possible. All of it
 * works on the one global ControllerSizeData record, together with the option globals such as
 * SensorIndex, LipSeal and InsulationShell. SelectSize fills the record, dimensions first, because
 * range, weight and area are derived from them. The checks and ControllerWeight use the record and
 * options as they stand when called. Changing an option does not by itself renew the stored range
 * or weight.
 */
#include "flowcontroller/model/SizeData.h"

#include <cmath>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/SizeTables.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

using namespace tables;

ControllerSizeDataRecord& S() { return ControllerSizeData; }

// A table entry; an index outside the table raises 9, as a classic array
// does.
template <class Table>
auto At(const Table& table, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) vb::Raise(vb::errSubscript);
  return table[static_cast<std::size_t>(index)];
}

// The index of the current diameter in a series; -1 when it is not there
// (the weight rules by diameter then add nothing, as a case without a
// match does).
template <class Series>
std::int32_t DiameterIndex(const Series& series) {
  for (std::size_t i = 0; i < series.size(); ++i)
    if (series[i] == S().B) return static_cast<std::int32_t>(i);
  return -1;
}

// The table must run parallel to the series, one value per diameter in the same order.
template <class Table, class Series>
double ByDiameter(const Table& table, const Series& series) {
  const std::int32_t i = DiameterIndex(series);
  return i < 0 ? 0 : table[static_cast<std::size_t>(i)];
}

// The nearest whole number, halves to even.
double Nearest(double x) { return vb::CLng(x); }

// The second character of the drive code.
std::string DriveDigit() { return vb::Mid(S().Variant, 2, 1); }

// A motorised drive of XTL1: any drive code after the hand-operated "L0".
bool MotorisedXTL1() { return vb::StrComp(S().Variant, "L0", vb::vbBinaryCompare) > 0; }

bool Set(std::int16_t flag) { return flag != 0; }

// Needs the dimensions of the current size, and for XPpro and XTpro also the sensor, which sets
// their lower pressure or flow limit. A change of sensor therefore calls for a new load.
void LoadFlowRange() {
  ControllerSizeDataRecord& s = S();
  const std::int32_t col = s.Col;
  switch (s.Type) {
    case kXT1:
      s.Vmin = At(kVminXT1, col);
      s.Vmax = At(kVmaxXT1, col);
      s.VMaxVelocity = 16;
      s.dPmin = 50;
      s.dPmax = 1000;
      break;
    case kXN2:
      s.Vmin = At(At(kVminXN2, col), s.Row);
      s.Vmax = At(At(kVmaxXN2, col), s.Row);
      s.VMaxVelocity = 12;
      s.dPmin = 50;
      s.dPmax = 1000;
      break;
    case kXTE1:
      s.Vmin = At(kVminXTE1, col);
      s.Vmax = 10 * At(kVminXTE1, col);
      s.VMaxVelocity = 12;
      s.dPmin = 20;
      s.dPmax = 1000;
      break;
    case kXNE1:
      // The flows below follow from the area, which SelectSize stores only after this function has
      // run.
      s.Area = ControllerArea();
      // The lower limit is rounded to tens and the upper to hundreds: 388.8 becomes 390, 2592
      // becomes 2600.
      s.Vmin = vb::CLng(Nearest(FlowFromVelocity(1.8) / 10) * 10);
      s.Vmax = vb::CLng(Nearest(FlowFromVelocity(12) / 100) * 100);
      // The smallest size is rated below what its area gives.
      if (col == 0 && s.Row == 0) s.Vmax = 860;
      s.VMaxVelocity = 12;
      s.dPmin = 20;
      s.dPmax = 1000;
      break;
    case kXTL1:
      s.Vmin = At(kVminXTL1, col);
      s.Vmax = At(kVmaxXTL1, col);
      s.VMaxVelocity = 6.12;
      s.dPmin = 30;
      s.dPmax = 300;
      break;
    case kXPpro:
      s.Vmin = At(kVminXPpro, col);
      s.Vmax = 10 * At(kVmaxTensPressureSeries, col);
      s.VMaxVelocity = 12;
      // A sensor index outside 1 to 6 (none chosen) gives no lower limit.
      s.dPmin = SensorIndex >= 0 && SensorIndex <= 6 ? At(kDPminXPpro, SensorIndex) : 0;
      s.dPmax = 1000;
      break;
    case kXTpro:
      s.Vmin = At(SensorIndex == 2 ? kVminXTproSensor2 : kVminXTproOther, col);
      s.Vmax = 10 * At(kVmaxTensPressureSeries, col);
      s.VMaxVelocity = 12;
      s.dPmin = 5;
      s.dPmax = 1000;
      break;
    case kXTup:
      s.Vmin = At(kVminXTup, col);
      s.Vmax = 10 * At(kVmaxTensPressureSeries, col);
      s.VMaxVelocity = 12;
      s.dPmin = 5;
      s.dPmax = 1000;
      break;
    default:
      // Types without size data keep the range they had.
      break;
  }
}

// The result is in whole kilograms, but the tables differ in unit: tenths of a kilogram for XN2,
// kilograms for XNE1, grams for the others. Additions must be in the unit of their branch.
double ControllerPartWeight() {
  const ControllerSizeDataRecord& s = S();
  double w = 0;
  switch (s.Type) {
    case kXT1: {
      w = At(kWeightXT1, s.Col);
      if (Set(InsulationShell)) w += At(kShellXT1, s.Col);
      if (Set(LipSeal)) w = Nearest(w + s.B / 7.0);
      const std::string digit = DriveDigit();
      if (digit == "1" || digit == "2")
        w += 660;
      else if (digit == "3")
        w += 630;
      // Drops the remainder, unlike the other gram weights: 4999 g gives 4 kg.
      return vb::IntDiv(w, 1000);
    }
    case kXN2: {
      w = At(At(kWeightXN2, s.Row), s.Col);
      if (Set(InsulationShell)) w += At(At(kShellXN2, s.Row), s.Col);
      // The drive's addition depends on the size through this class, an index into the two
      // addition tables.
      const std::int32_t k = At(At(kDriveClassXN2, s.Row), s.Col);
      const std::string digit = DriveDigit();
      double addition = 0;
      if (digit == "1" || digit == "2")
        addition = At(kDriveXN2Digit12, k);
      else if (digit == "3")
        addition = At(kDriveXN2Digit3, k);
      return vb::IntDiv(w + addition, 10);
    }
    case kXTE1: {
      w = At(kWeightXTE1, s.Col) + 1063;
      if (Set(InsulationShell)) w += At(kShellXTE1, s.Col);
      if (Set(LipSeal)) w = Nearest(w + s.B * 142 / 1000.0);
      // Adding 500 before the integer division rounds to the nearest kilogram with halves upward:
      // 4500 g gives 5 kg, where Nearest would give 4.
      return vb::IntDiv(w + 500, 1000);
    }
    case kXNE1: {
      // A width missing from the table leaves both at 0, so the casing without shell weighs 0.
      double a = 0, b = 0;
      for (const LinearWeight& row : kWeightXNE1)
        if (row.width == s.B) {
          a = row.a;
          b = row.b;
        }
      w = Nearest(s.H * a + b);
      if (Set(InsulationShell)) {
        // Width plus height in units of 500 mm; 300 x 200 gives 1. The shell formula starts from
        // the casing weight already rounded above.
        const double sh = (s.B + s.H) / 500.0;
        w = Nearest((sh + 0.23) * s.L * 0.0012 + (w - 0.2) + (sh + 0.3483) * (s.L - 7.8) * 0.0059175);
      }
      return w;
    }
    case kXTL1: {
      w = ByDiameter(kWeightXTL1, kDiametersXTL1);
      if (SleeveKind == 2) {
        w += ByDiameter(kPipeSleeveXTL1, kDiametersXTL1);
      } else if (SleeveKind == 1) {
        w += ByDiameter(kSlidingSleeveXTL1, kDiametersXTL1);
        if (MotorisedXTL1()) w += 185;
      }
      // Grams to whole kilograms as the other gram weights: nearest.
      return Nearest(w / 1000);
    }
    case kXPpro:
    case kXTpro: {
      w = ByDiameter(kWeightXPpro, kDiametersRoundSeries);
      if (s.Variant == "N")
        w += 710;
      else if (s.Variant == "Q")
        w += s.B < 315 ? 810 : 930;
      else
        w += 2300;
      // For XPpro any index other than 4 to 6, including none chosen, adds 170 g; for XTpro only
      // sensors 2 and 5 add weight.
      if (s.Type == kXPpro) {
        if (SensorIndex == 4)
          w += 500;
        else if (SensorIndex == 5 || SensorIndex == 6)
          w += 280;
        else
          w += 170;
      } else {
        if (SensorIndex == 2)
          w += 170;
        else if (SensorIndex == 5)
          w += 280;
      }
      if (Set(LipSeal)) w = Nearest(w + s.B / 7.0);
      if (Set(InsulationShell)) w += ByDiameter(kShellXPpro, kDiametersRoundSeries);
      return Nearest(w / 1000);
    }
    case kXTup: {
      w = ByDiameter(kWeightXTup, kDiametersRoundSeries) + 500;
      if (s.B >= 315) w += 200;
      if (Set(LipSeal)) w = Nearest(w + s.B / 7.0);
      if (Set(InsulationShell)) w += ByDiameter(kShellXPpro, kDiametersRoundSeries);
      return Nearest(w / 1000);
    }
    default:
      return 0;
  }
}

// A diameter the silencer is not made in adds nothing and raises no error; SilencerFitsSize is the
// check for that.
double RoundSilencerWeight(const std::array<DiameterWeight, 8>& table) {
  for (const DiameterWeight& row : table)
    if (row.diameter == S().B) return row.kg;
  return 0;
}

}  // namespace

void SetSizeFromIndex() {
  ControllerSizeDataRecord& s = S();
  const std::int32_t col = s.Col;
  switch (s.Type) {
    case kXT1:
      s.B = At(kDiametersXT1, col);
      s.H = 0;
      s.L = At(kLengthXT1, col);
      break;
    case kXN2:
      s.B = At(kWidthsXN2, col);
      s.H = At(kHeightsXN2, s.Row);
      s.L = At(At(kLengthXN2, s.Row), col);
      break;
    case kXTE1:
    case kXPpro:
    case kXTpro:
    case kXTup:
      s.B = At(kDiametersRoundSeries, col);
      s.H = 0;
      s.L = At(kLengthRoundSeries, col);
      break;
    case kXNE1:
      // The width is computed, not looked up, so the column needs its own check to raise the same
      // error as a table would. Columns 0 to 6 give 200 to 800 mm. The row is checked by the
      // length lookup, before the height is computed.
      if (col < 0 || col > MaxSizeColumn(kXNE1)) vb::Raise(vb::errSubscript);
      s.B = 200 + 100 * col;
      s.L = At(kLengthXNE1, s.Row);
      s.H = 100 + 100 * s.Row;
      break;
    case kXTL1:
      s.B = At(kDiametersXTL1, col);
      s.H = 0;
      s.L = At(kLengthXTL1, col);
      break;
    default:
      // Types without a size series keep their dimensions.
      break;
  }
}

// The order matters: each step reads what earlier ones stored. An index outside the series raises
// an error only after type, column, row and silencer have been stored.
void SelectSize(std::int32_t type, std::int32_t col, std::int32_t row, std::int32_t silencerKind) {
  ControllerSizeDataRecord& s = S();
  s.Type = type;
  s.Col = col;
  s.Row = row;
  s.Silencer = silencerKind;
  SetSizeFromIndex();
  LoadFlowRange();
  s.Weight = ControllerWeight(true, true);
  s.Area = ControllerArea();
  // For rectangular types the free share goes up and down with the column: column 0 gives 1/2,
  // column 1 gives 2/3 and column 2 gives 2/4.
  if (IsRoundType(type)) {
    s.SilencerFreeArea = 1;
    s.SilencerVelocityLimit = 10;
  } else {
    // The splitters leave (Col + 3) \ 2 of Col + 2 parts of the width free.
    s.SilencerFreeArea = static_cast<double>(vb::IntDiv(col + 3, 2)) / (col + 2);
    s.SilencerVelocityLimit = 20;
  }
}

std::int32_t MaxSizeColumn(std::int32_t type) {
  if (type == kXN2) return 4;
  if (type == kXTL1) return 5;
  return 6;
}

// The highest row index; -1 means that the size has no second dimension.
std::int32_t MaxSizeRow(std::int32_t type) {
  if (type == kXN2) return 4;
  if (type == kXNE1) return 3;
  return -1;
}

// In m² from millimetres. atan(1) is π/4, so a diameter of 200 gives about 0.0314; 400 x 300 gives
// 0.12.
double ControllerArea() {
  const ControllerSizeDataRecord& s = S();
  if (s.Type > 10) return 0;
  if (IsRoundType(s.Type)) return std::atan(1.0) * s.B * s.B / 1e6;
  return static_cast<double>(s.B) * s.H / 1e6;
}

bool SizeCombinationValid() {
  const ControllerSizeDataRecord& s = S();
  if (IsRoundType(s.Type)) return true;
  // Width and height must lie on the same side of 300 x 200, which itself satisfies both halves:
  // 400 x 300 passes, 400 x 150 does not.
  if (s.Type == kXN2) return (s.B >= 300 && s.H >= 200) || (s.B <= 300 && s.H <= 200);
  // Never higher than wide, and at a height of 100 no wider than 600.
  if (s.Type == kXNE1) return (s.H > 100 || s.B < 700) && s.B >= s.H;
  return false;
}

// The fixed range is tested first, then a limit by type: the pressure difference must suffice for
// the flow. At the limit itself the point is refused, except for XNE1. The result depends on the
// range last loaded into the record.
bool OperatingPointValid(std::int32_t V, double dP) {
  const ControllerSizeDataRecord& s = S();
  if (V < s.Vmin || V > s.Vmax || dP < s.dPmin || dP > s.dPmax) return false;
  switch (s.Type) {
    case kXT1: {
      double g = 0, f = 0;
      for (const XT1Limit& row : kOperatingXT1)
        if (row.diameter == s.B) {
          g = row.g;
          f = row.f;
        }
      return dP > vb::Div(V - f, g);
    }
    case kXN2:
      // At 6 m/s more than 50 Pa are needed.
      return vb::Div(VelocityFromFlow(V), dP) < 3.0 / 25;
    case kXTL1:
      return true;
    case kXTE1:
    case kXPpro:
    case kXTpro:
    case kXTup: {
      double vref = 0, c = 0;
      for (const QuadraticLimit& row : kOperatingRound)
        if (row.diameter == s.B) {
          vref = row.vref;
          c = s.Type == kXTE1 ? row.cXTE1 : row.cPressureSeries;
        }
      const double ratio = vb::Div(V, vref);
      // The pressure needed grows with the square of the flow: c at vref, four times c at twice
      // vref.
      return dP > c * ratio * ratio;
    }
    case kXNE1: {
      const double v = VelocityFromFlow(V);
      // 6 m/s needs 25 Pa and 12 m/s needs 100 Pa.
      return dP >= v * v / 1.44;
    }
    default:
      return false;
  }
}

std::int32_t ControllerWeight(bool controllerPart, bool silencerPart) {
  const ControllerSizeDataRecord& s = S();
  double w = 0;
  if (controllerPart) w = ControllerPartWeight();
  if (silencerPart) {
    switch (s.Silencer) {
      case kQRW600:
        w = Nearest(w + RoundSilencerWeight(kWeightQRW600));
        break;
      case kQRW900:
        w = Nearest(w + RoundSilencerWeight(kWeightQRW900));
        break;
      case kQLMV:
      case kQLMVL: {
        // The rounding after each step is part of the result and the steps must not be merged. For
        // a kQLMVL silencer alone at 400 x 300 (column 2, so n = 2): 15.93 becomes 16, 23.2
        // becomes 23, 24.44 becomes 24. Rounded once at the end, the sum 24.57 would give 25.
        w = Nearest(w + (s.B + s.H) * 0.021616 + 0.8);
        const std::int32_t n = vb::IntDiv(s.Col, 2) + 1;
        w = Nearest((0.0018 * s.H + 1.2 + 0.0062 * s.H) * n + w);
        if (s.Silencer == kQLMVL) w = Nearest(n * s.H * 0.0024 + w);
        break;
      }
      default:
        break;
    }
  }
  return vb::CLng(w);
}

// Judges the kind passed in, whereas SilencerFitsSize judges the one stored in the record.
bool SilencerFitsShape(std::int32_t kind) {
  switch (kind) {
    case kNoSilencer:
      return true;
    case kQLMV:
    case kQLMVL:
      return !IsRoundType(S().Type);
    case kQRW600:
    case kQRW900:
      return IsRoundType(S().Type);
    default:
      return false;
  }
}

// Tests the dimensions alone; a rectangular size can pass for a round silencer, so
// SilencerFitsShape is needed as well. Of the round series, 80 mm takes only kQRW600 and 400 mm
// only kQRW900.
bool SilencerFitsSize() {
  const ControllerSizeDataRecord& s = S();
  switch (s.Silencer) {
    case kNoSilencer:
      return true;
    case kQLMV:
    case kQLMVL:
      return s.H >= 150;
    case kQRW600:
      return s.B < 316;
    case kQRW900:
      return s.B >= 100;
    default:
      return false;
  }
}

std::int32_t SilencerLength() {
  switch (S().Silencer) {
    case kQLMV:
    case kQLMVL:
      return 1500;
    case kQRW600:
      return 600;
    case kQRW900:
      return 900;
    default:
      return 0;
  }
}

}  // namespace vcx
