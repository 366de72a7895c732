#pragma once
// The records the main window keeps for one calculation request: outlet
// inputs and room data read from the boxes, input states and ranges, the
// values of the candidate under evaluation, the reasons for rejected
// candidates, and the program-wide strings and flags of the loaded
// position. The request options are `OutletOptions` of the model.
#include <array>
#include <cstdint>
#include <string>

#include "airoutlet/model/OutletOptions.h"

// Two characters per outlet input field, field 1 first.
inline constexpr const char* kFieldCodes = "AmBmWAWBYmVSV1V2V3dPLWNRdTAnPO";
inline constexpr const char* kFieldLengths = "040404040404040404030202040315";
inline constexpr const char* kFieldDecimals = "020202020200020202000000010000";
inline constexpr int kOutletFields = 15;

// Code, input length and decimals of outlet field i (1 to 15).
std::string FieldCode(int i);
int FieldLength(int i);
int FieldDecimals(int i);

// InputState bits.
inline constexpr std::int16_t kEntered = 1;
inline constexpr std::int16_t kDerived = 2;
inline constexpr std::int16_t kOutOfRange = 4;

extern std::array<double, 16> OutletInputs;  // 1 to 15 used
extern std::array<double, 10> RoomData;
extern std::array<std::int16_t, 16> InputState;
extern std::array<double, 16> InputMin;  // 1 to 14 used
extern std::array<double, 16> InputMax;

// Columns of the result grid and indexes of ResultValues.
enum ResultColumn : int {
  rcNum, rcTyp, rcVar, rcSiz, rcStutNR, rcBest, rcNA, rcNB, rcH1, rcStut, rcA, rcB, rcWA, rcWB,
  rcYm, rcVol, rcVAB, rcVWA, rcVWB, rcdPt, rcLwa, rcNR, rcInd, rcTemp, rcPreis,
};
inline constexpr int kResultColumns = 25;
// The column keys in column order, blank-separated.
inline constexpr const char* kResultKeys =
    "Num Typ Var Siz StutNR Best NA NB H1 Stut A B WA WB Ym Vol VAB VWA VWB dPt Lwa NR Ind Temp Preis";
extern std::array<double, kResultColumns> ResultValues;
extern std::array<std::int16_t, 24> RejectReasons;

extern bool FilterActive;
extern bool SymmetricLayout;

extern std::string gEingaben;
extern std::string gPositionSection;
extern bool gLoadingPosition;
extern bool gPositionLoaded;

// Back to the state of a fresh main window (ranges open, nothing entered).
void ResetCalcState();
