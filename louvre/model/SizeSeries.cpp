/*
 * Works out which sizes a selected louvre, damper or combination can have, which options go with
 * it and what its order code reads. Everything runs on the one global LouvreSelection record,
 * which the functions read and partly rewrite. WidthSeries and HeightSeries step an index through
 * SizeFromIndex, store the sizes and insert a free size where the type takes one. SetSize then
 * picks a pair from these stored series and derives depth, pressure, velocity and flow limits,
 * weight and zeta, so both series must be filled for the current type first.
 */
#include "louvre/model/SizeSeries.h"

#include <array>

#include "foundation/SPRACHEN.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/Physics.h"
#include "louvre/model/TypeDocuments.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

LouvreSelectionRecord& Sel() { return LouvreSelection; }

// The thirteen actuators of QYK and QYL, three characters each.
constexpr const char* kActuatorCodes = "stdF  S20S21S22S40S41S42F2iF4iSM FM L15";

constexpr std::array<std::int32_t, 8> kQwkWidths = {225, 325, 425, 525, 625, 825, 1025, 1225};
constexpr std::array<std::int32_t, 11> kQmHeights = {263, 345, 428, 510, 675, 840, 1005, 1170, 1335, 1500, 1665};
// QYK of the standard length 180 starts with two intermediate heights.
constexpr std::array<std::int32_t, 4> kQyk180Heights = {180, 263, 345, 428};

template <std::size_t N>
std::int32_t Entry(const std::array<std::int32_t, N>& list, std::int32_t i) {
  // An index outside the table raises the subscript error instead of reading past its end.
  if (i < 0 || static_cast<std::size_t>(i) >= N) vb::Raise(vb::errSubscript);
  return list[static_cast<std::size_t>(i)];
}

// The type that decides the sizes of the group: the louvre in group 0, the
// damper in group 1; the combination has sizes of its own.
std::int32_t GroupType() {
  if (Sel().DimGroup == kGroupLouvre) return Sel().LouvreType;
  if (Sel().DimGroup == kGroupDamper) return Sel().DamperType;
  return -1;
}

bool Combination() { return Sel().DimGroup == kGroupCombination; }

// Both values are the last valid index, not a count: a width of 8 stands for nine entries.
struct LastIndices {
  std::int32_t width;
  std::int32_t height;
};

// These limits belong to the formulas in SizeFromIndex and must change with them. For type 5 the
// length 180 has two more heights, yet both lengths end at 1995: 165 * (13 - 2) + 180 and 165 * 11
// + 180.
LastIndices LastIndexOfSeries() {
  if (Combination()) {
    const std::int32_t d = Sel().DamperType;
    if (d == 5 || d == 6) return {8, 10};
    if (d == 8) return {6, 8};
    return {0, 0};
  }
  switch (GroupType()) {
    case 1:
    case 2:
    case 3:
      return {18, 21};
    case 4:
      return {7, 4};
    case 5:
      return {8, Sel().DamperLength == 180 ? 13 : 11};
    case 6:
      return {12, 11};
    case 7:
      return {13, 11};
    case 8:
    case 9:
      return {7, 10};
    default:
      return {0, 0};
  }
}

// Forbids free sizes for the taking-part component types the predicate
// names.
template <class Forbidden>
std::int32_t FreeStep(Forbidden forbidden) {
  // The result is the step for InsertFreeSize: 0 allows no free size, 1 any whole number between
  // the ends. One component that forbids it is enough, and type 5 of length 120 always does.
  if (Combination()) return 0;
  for (std::int32_t c = 0; c < 2; ++c) {
    if (!ComponentTakesPart(c)) continue;
    const std::int32_t t = ComponentType(c);
    if (forbidden(t) || (t == 5 && Sel().DamperLength == 120)) return 0;
  }
  return 1;
}

// Inserts the fixed size into a filled series of last index n when a free
// size of step s is allowed and it is not yet an entry; returns the new
// last index.
std::int32_t InsertFreeSize(std::array<std::int32_t, kSeriesEntries>& series, std::int32_t n, std::int32_t s,
                            std::int32_t fixed) {
  if (s <= 0) return n;
  const std::int32_t first = series[0];
  const std::int32_t last = series[static_cast<std::size_t>(n)];
  // Only a size strictly between the two ends is taken, so 0 can stand for no fixed size.
  if (vb::Mod(fixed - first, s) != 0 || fixed <= first || fixed >= last) return n;
  for (std::int32_t k = 1; k <= n; ++k)
    if (series[static_cast<std::size_t>(k)] == fixed) return n;
  // The array must have room for one more entry before the shift below writes to n + 1.
  if (n + 1 >= kSeriesEntries) vb::Raise(vb::errSubscript);
  std::int32_t k = n;
  // Larger entries move up by one, from the back, so that none is overwritten unread. With 301 in
  // 300, 400 to 2100, the entries from 400 on move, 301 lands at index 1 and the last index goes
  // from 18 to 19. The series must be ascending.
  while (k >= 0 && series[static_cast<std::size_t>(k)] > fixed) {
    series[static_cast<std::size_t>(k + 1)] = series[static_cast<std::size_t>(k)];
    --k;
  }
  series[static_cast<std::size_t>(k + 1)] = fixed;
  return n + 1;
}

std::int32_t SeriesEntry(const std::array<std::int32_t, kSeriesEntries>& series, std::int32_t i) {
  // The bound is the size of the array, not the filled part, so callers keep to the last index
  // that WidthSeries or HeightSeries returned.
  if (i < 0 || i >= kSeriesEntries) vb::Raise(vb::errSubscript);
  return series[static_cast<std::size_t>(i)];
}

struct ComponentWindow {
  std::int32_t dpMin, dpMax;
  double velocityMin, velocityMax;
  std::int32_t flowMin, flowMax;  // 0: no window of its own
};

// Pressure drops of the components add up, while velocity and flow ranges are cut down to what
// they share. A louvre of type 2 with a QYK gives 10 + 5 = 15 to 125 + 2000 = 2125 for the
// pressure and 1.5 to 6 for the velocity.
void Narrow(const ComponentWindow& w) {
  LouvreSelectionRecord& s = Sel();
  s.DpMin += w.dpMin;
  s.DpMax += w.dpMax;
  if (w.velocityMin > s.VelocityMin) s.VelocityMin = w.velocityMin;
  if (w.velocityMax < s.VelocityMax) s.VelocityMax = w.velocityMax;
  if (w.flowMax != 0 && w.flowMax < s.FlowMax) s.FlowMax = w.flowMax;
  if (w.flowMin != 0 && w.flowMin > s.FlowMin) s.FlowMin = w.flowMin;
}

bool RotatingBladeDamper(std::int32_t t) { return t >= 5 && t <= 7; }

// Installation allowance of the group's component, with or without a
// mounting frame.
struct Allowance {
  std::int32_t widthWith, widthWithout, heightWith, heightWithout;
};

// The amounts are taken off a size by ClearWidth and ClearHeight. The -10 of type 4 therefore
// adds: 625 without a mounting frame becomes 635.
Allowance InstallationAllowance() {
  if (Combination()) return {117, 100, 100, 93};
  const std::int32_t t = GroupType();
  if (t >= 1 && t <= 3) return {17, 0, 17, 0};
  if (t == 4) return {3, -10, 3, -10};
  if (t == 9) return {32, 22, 32, 22};
  if (t >= 5 && t <= 8) return {20, 0, 20, 0};
  return {0, 0, 0, 0};
}

std::string Dec(std::int32_t n) { return vb::CStr(static_cast<std::int64_t>(n)); }

std::string Ral() { return Sel().SpecialColour ? "RAL" + Dec(Sel().RalNumber) : ""; }

// "G" for opposed blades, else "I" for the inside linkage, else nothing.
std::string BladeMark() {
  // Opposed blades win when both marks are set, since the code has room for only one letter.
  if (Sel().OpposedBlades) return "G";
  if (Sel().LinkageInside) return "I";
  return "";
}

}  // namespace

// Knows only the regular grid. Once a free size has been inserted, the indices behind it are
// shifted, and sizes must be read from the stored series as SetSize does. An unknown type leaves
// width and height as they were.
void SizeFromIndex() {
  LouvreSelectionRecord& s = Sel();
  const std::int32_t i = s.WidthIndex;
  const std::int32_t j = s.HeightIndex;
  if (Combination()) {
    s.Width = 200 * i + 400;
    s.Height = 165 * j + 345;
    return;
  }
  switch (GroupType()) {
    case 5:
      s.Width = 200 * i + 400;
      // The first four heights come from the table, and from index 4 on the step is 165: j = 4
      // gives 165 * 2 + 180 = 510, right after 428.
      if (s.DamperLength == 180)
        s.Height = j < 4 ? Entry(kQyk180Heights, j) : 165 * (j - 2) + 180;
      else
        s.Height = 165 * j + 180;
      break;
    case 6:
      // The step changes from 100 to 200 at 1000: index 6 is 800, index 7 is 1000. Type 7 changes
      // one index later and so also has 900.
      s.Width = i < 7 ? 100 * i + 200 : 200 * (i - 7) + 1000;
      s.Height = 165 * j + 180;
      break;
    case 7:
      s.Width = i < 8 ? 100 * i + 200 : 200 * (i - 8) + 1000;
      s.Height = 165 * j + 180;
      break;
    case 8:
    case 9:
      s.Width = 200 * i + 200;
      s.Height = Entry(kQmHeights, j);
      break;
    case 1:
    case 2:
    case 3:
      s.Width = 100 * i + 300;
      // The extra 0.1 keeps odd indices off an exact half, which CLng would round to the even
      // number: j = 3 gives 592.6 and so 593, where 592.5 would give 592.
      s.Height = vb::CLng(82.5 * j + 345.1);
      break;
    case 4:
      s.Width = Entry(kQwkWidths, i);
      s.Height = 100 * j + 125;
      break;
    default:
      break;
  }
}

// Uses the record's indices and size as working space and leaves them at the last regular width
// and the first height, so a SetSize must follow before the size is used. The result is the last
// index, one higher if fixedWidth was inserted.
std::int32_t WidthSeries(std::int32_t& fixedWidth) {
  LouvreSelectionRecord& s = Sel();
  const std::int32_t n = LastIndexOfSeries().width;
  // Index 0 exists in every height table, so SizeFromIndex cannot raise an error on a height index
  // left from another type.
  s.HeightIndex = 0;
  for (std::int32_t i = 0; i <= n; ++i) {
    s.WidthIndex = i;
    SizeFromIndex();
    s.WidthSeries[static_cast<std::size_t>(i)] = s.Width;
  }
  s.MaxWidthIndex = InsertFreeSize(s.WidthSeries, n, FreeWidthAllowed(), fixedWidth);
  return s.MaxWidthIndex;
}

std::int32_t HeightSeries(std::int32_t& fixedHeight) {
  LouvreSelectionRecord& s = Sel();
  const std::int32_t n = LastIndexOfSeries().height;
  // For the same reason the width index is set to 0 here; type 4, for one, has only eight widths
  // in its table.
  s.WidthIndex = 0;
  for (std::int32_t j = 0; j <= n; ++j) {
    s.HeightIndex = j;
    SizeFromIndex();
    s.HeightSeries[static_cast<std::size_t>(j)] = s.Height;
  }
  s.MaxHeightIndex = InsertFreeSize(s.HeightSeries, n, FreeHeightAllowed(), fixedHeight);
  return s.MaxHeightIndex;
}

std::int32_t FreeWidthAllowed() {
  return FreeStep([](std::int32_t t) { return t == 4 || (t >= 6 && t <= 9); });
}

// Types 2 and 3 have free widths but fixed heights; type 1, and type 5 unless its length is 120,
// are free in both.
std::int32_t FreeHeightAllowed() {
  return FreeStep([](std::int32_t t) { return t == 2 || t == 3 || t == 4 || (t >= 6 && t <= 9); });
}

// Width and height are set before FreeArea, and the widest limits are put in before the loop,
// because Narrow can only add pressure and tighten the rest. Depth adds up over the components:
// type 2 with a QYK of length 180 gives 80 + 180 = 260.
void SetSize(std::int32_t i, std::int32_t j) {
  LouvreSelectionRecord& s = Sel();
  s.WidthIndex = i;
  s.HeightIndex = j;
  s.Depth = 0;
  s.Width = SeriesEntry(s.WidthSeries, i);
  s.Height = SeriesEntry(s.HeightSeries, j);
  s.FreeArea = FreeArea();
  s.VelocityMin = 0.3;
  s.VelocityMax = 20;
  s.FlowMin = 0;
  s.FlowMax = 80000;
  s.DpMin = 0;
  s.DpMax = 0;
  for (std::int32_t c = 0; c < 2; ++c) {
    if (!ComponentTakesPart(c)) continue;
    const std::int32_t t = ComponentType(c);
    if (t >= 1 && t <= 3) {
      Narrow({10, 125, 1.5, 6, 600, 60000});
      s.Depth += 80;
    } else if (t == 4) {
      Narrow({10, 125, 1.5, 6, 50, 60000});
      s.Depth += 34;
    } else if (RotatingBladeDamper(t)) {
      Narrow({5, 2000, 0.3, 20, 0, 0});
      s.Depth += t == 5 ? s.DamperLength : 180;
    } else if (t == 8 || t == 9) {
      Narrow({20, 65, 1, 5, 0, 0});
      s.Depth += s.DamperType == 8 ? 120 : 40;
    }
  }
  // The velocity limits left after the loop are turned into flows, and the tighter of the two wins
  // at each end: the higher minimum and the lower maximum.
  const double vmin = FlowFromVelocity(s.VelocityMin);
  if (vmin > s.FlowMin || s.FlowMin == 0) s.FlowMin = vb::CLng(vmin);
  const double vmax = FlowFromVelocity(s.VelocityMax);
  if (vmax < s.FlowMax || s.FlowMax == 0) s.FlowMax = vb::CLng(vmax);
  s.Weight = UnitWeight();
  s.Zeta = DamperZeta();
}

std::int32_t DefaultActuator() {
  if (Sel().DimGroup == kGroupLouvre) return -1;
  const std::int32_t d = Sel().DamperType;
  if (d == 5 || d == 6) return 12;
  if (d == 7) return 1;
  return -1;
}

std::string ActuatorCode(std::int32_t index) {
  if (Sel().DimGroup == kGroupLouvre) return "";
  const std::int32_t d = Sel().DamperType;
  // Mid counts from 1, so index 2 starts at character 7 and gives S20. Trim takes the padding off
  // the shorter codes, as from F at index 1.
  if (d == 5 || d == 6) return vb::Trim(vb::Mid(kActuatorCodes, 3 * index + 1, 3));
  if (d == 7) return "QV" + Dec(index);
  return "";
}

std::string ActuatorText(const std::string& code) { return LngText("txtmot" + code); }

std::string ActuatorShortText(const std::string& code) {
  // No actuator (a type without any) has no short text to look up.
  return code.empty() ? std::string() : LngTextOrEmpty("shomot" + code);
}

bool HideHeight() { return false; }

bool EilliSizeAllowed() {
  const LouvreSelectionRecord& s = Sel();
  // In the type 4 series this leaves the widths up to 625, and at 225 only the heights 125 and
  // 225.
  return s.Width <= 625 && !(s.Width == 225 && s.Height >= 325);
}

bool EilliTypeAllowed() {
  const LouvreSelectionRecord& s = Sel();
  if (s.DimGroup != kGroupLouvre) return false;
  return s.LouvreType == 0 || (s.LouvreType == 4 && s.Mounting == 0 && !s.InsectScreen && !s.SpecialColour);
}

bool QYLSizeRule() {
  const LouvreSelectionRecord& s = Sel();
  // False only for a damper of type 6 wider than 1000 at a height of 180 or less: 1200 x 180
  // fails, 1200 x 345 passes.
  return s.DimGroup == kGroupLouvre || s.DamperType != 6 || s.Width <= 1000 || s.Height > 180;
}

bool ColourOptionAllowed() {
  const std::int32_t t = Sel().LouvreType;
  return (t == 1 || t == 2 || t == 4) && Sel().DimGroup != kGroupDamper;
}

bool InsectScreenAllowed() { return Sel().LouvreType == 4; }

bool OpposedBladesDefault() { return Sel().DamperType == 6; }

bool LinkageInsideAllowed() { return Sel().DamperType == 5 && Sel().DimGroup != kGroupLouvre; }

bool StdActuatorQYK() {
  return Sel().Actuator == "std" && Sel().DamperType == 5 && Sel().DimGroup != kGroupLouvre;
}

bool FrameOptionAllowed() {
  const std::int32_t t = Sel().LouvreType;
  return Sel().DimGroup != kGroupDamper && t >= 1 && t <= 4;
}

bool BladeAngleApplies() { return Sel().DimGroup != kGroupLouvre && RotatingBladeDamper(Sel().DamperType); }

bool DamperVelocityLimit(double /*flow*/, double pressureDrop) {
  // Both component slots are looked at, whatever the group.
  for (std::int32_t c = 0; c < 2; ++c) {
    const std::int32_t t = ComponentType(c);
    // True means within the limit, and the limit itself still passes: a width of 1000 allows a
    // pressure drop of up to 2000.
    if ((t == 5 || t == 7) && Sel().Width * pressureDrop > 2000000) return false;
  }
  return true;
}

bool NeedsTwoActuators() {
  const LouvreSelectionRecord& s = Sel();
  if (s.DimGroup == kGroupLouvre || s.DamperType != 6 || s.Actuator == "std") return false;
  const std::int32_t w = s.Width;
  const std::int32_t h = s.Height;
  // The wider the damper, the lower the height from which two are needed. 800 x 1335 needs one, as
  // 1335 is not above 1335; 800 x 1500 needs two, being wider than 600 and higher than 1335.
  return h > 1500 || (w > 1800 && h > 840) || (w > 1400 && h > 1005) || (w > 800 && h > 1170) ||
         (w > 600 && h > 1335);
}

std::int32_t FrameAllowanceB() {
  if (Combination()) return 185;
  const std::int32_t t = GroupType();
  if (t >= 1 && t <= 3) return 85;
  if (t == 4) return 29;
  if (t >= 5 && t <= 8) return 80;
  if (t == 9) return 100;
  return 0;
}

std::int32_t FrameAllowanceH() {
  if (Combination()) return 168;
  return FrameAllowanceB();
}

std::int32_t ClearWidth(std::int32_t value, bool frame) {
  // With the outer frame the mounting plays no part. For type 1 a value of 1000 becomes 915 with
  // it; without it, 983 with a mounting frame and 1000 with none.
  if (frame) return value - FrameAllowanceB();
  const Allowance a = InstallationAllowance();
  return value - (HasMountingFrame(Sel().Mounting) != 0 ? a.widthWith : a.widthWithout);
}

std::int32_t ClearHeight(std::int32_t value, bool frame) {
  if (frame) return value - FrameAllowanceH();
  const Allowance a = InstallationAllowance();
  return value - (HasMountingFrame(Sel().Mounting) != 0 ? a.heightWith : a.heightWithout);
}

// The mode is the type number of the one component, and 0 builds the code of the combination.
// Empty options keep their dashes, so the places in the code stay countable: type 1 at 800 x 510
// with frame and no mounting or colour ends in 800-510---, without frame, with mounting 1 and RAL
// 9010 in 800-510-OB-MR-RAL9010.
std::string OrderCode() {
  const LouvreSelectionRecord& s = Sel();
  const std::string b = Dec(s.Width);
  const std::string h = Dec(s.Height);
  const std::string mc = MountingCode(s.Mounting);
  const std::string as = ActuatorShortText(s.Actuator);
  const std::string asJoined = vb::Replace(as, " - ", "-");
  std::int32_t mode = 0;
  if (s.DimGroup == kGroupDamper) mode = s.DamperType;
  if (s.DimGroup == kGroupLouvre) mode = s.LouvreType;

  std::string code;
  switch (mode) {
    case 0:
      code = vb::Replace(TypeName(0) + "-" + TypeName(s.LouvreType) + "-" + TypeName(s.DamperType), " - ", "");
      if (s.DamperType == 5) code += (s.BladeBearing != 0 ? " - M180" : " - N180") + BladeMark();
      if (s.DamperType == 8) code += s.AirDirection == 2 || s.AirDirection == 5 ? " 1" : " 2";
      code += "-" + b + "-" + h + "-";
      code += s.Frame ? "-" : "OB-";
      code += mc + "-";
      code += Ral();
      // Type 8 has no actuator, so its code ends with the colour.
      if (s.DamperType != 8) code += (s.LeftActuator ? "-L-" : "--") + as;
      break;
    case 1:
    case 2:
    case 3:
      code = vb::Replace(TypeName(mode) + "-", " - ", "") + b + "-" + h + "-";
      code += s.Frame ? "-" : "OB-";
      code += s.Mounting == 1 ? "MR-" : "-";
      code += Ral();
      break;
    case 4:
      code = TypeName(4) + (s.InsectScreen ? " - F-" : "-");
      code += b + "-" + h + "-" + mc + "-" + Ral();
      code += s.Frame ? "-" : "-OB";
      break;
    case 5:
      code = TypeName(5) + "-" + (s.BladeBearing != 0 ? "M-" : "N-") + Dec(s.DamperLength) + "-" + BladeMark();
      code += "-" + b + "-" + h + "-" + mc + "-" + asJoined;
      break;
    case 6:
      code = TypeName(6) + "-" + b + "-" + h + "-" + mc + "-" + asJoined;
      break;
    case 7:
      // Unlike types 5 and 6, type 7 has no dash between mounting code and actuator text.
      code = TypeName(7) + "-" + b + "-" + h + "-" + mc + asJoined;
      break;
    case 8:
      code = TypeName(8) + "-" + b + "-" + h + "-" + mc;
      break;
    case 9:
      code = TypeName(9) + (s.AirDirection == 1 ? " - 1-" : " - 2-") + b + "-" + h + "-" + mc;
      break;
    default:
      break;
  }
  return code;
}

}  // namespace lvx
