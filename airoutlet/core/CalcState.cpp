/*
 * Holds the one program-wide set of calculation records and cuts the outlet field attributes out
 * of the fixed strings in the header. The arrays of 16 leave entry 0 free, so an index equals its
 * field number. A global added here also needs a line in ResetCalcState, or its old value outlives
 * the reset.
 */
#include "airoutlet/core/CalcState.h"

#include "platform/vbconvert.h"
#include "platform/vbstring.h"

std::array<double, 16> OutletInputs{};
std::array<double, 10> RoomData{};
std::array<std::int16_t, 16> InputState{};
std::array<double, 16> InputMin{};
std::array<double, 16> InputMax{};
std::array<double, kResultColumns> ResultValues{};
std::array<std::int16_t, 24> RejectReasons{};
bool FilterActive = false;
bool SymmetricLayout = false;
std::string gEingaben;
std::string gPositionSection;
bool gLoadingPosition = false;
bool gPositionLoaded = false;

// Field 3 starts at character 2 * 3 - 1 = 5, which gives "WA".
std::string FieldCode(int i) { return vb::Mid(kFieldCodes, 2 * i - 1, 2); }
int FieldLength(int i) { return static_cast<int>(vb::Val(vb::Mid(kFieldLengths, 2 * i - 1, 2))); }
int FieldDecimals(int i) { return static_cast<int>(vb::Val(vb::Mid(kFieldDecimals, 2 * i - 1, 2))); }

void ResetCalcState() {
  OutletInputs.fill(0);
  RoomData.fill(0);
  InputState.fill(0);
  // Zero until a type selection gives the ranges (UpdateInputRanges).
  InputMin.fill(0);
  InputMax.fill(0);
  ResultValues.fill(0);
  RejectReasons.fill(0);
  FilterActive = false;
  SymmetricLayout = false;
  gEingaben.clear();
  gPositionSection.clear();
  gLoadingPosition = false;
  gPositionLoaded = false;
}
