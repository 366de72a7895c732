#pragma once
// The process-wide records every rule of the volume flow controller model
// reads: the size under evaluation (`ControllerSizeData`, written by
// SelectSize) and the option state that the main window's controls set.
// Both live for the whole run; the model's operations keep no state of
// their own, so callers select the size first and then ask.
#include <array>
#include <cstdint>
#include <string>

namespace vcx {

// An octave spectrum in dB: index i is the band of 63 * 2^i Hz (63 Hz to
// 8 kHz). A fresh spectrum is 0 in every band.
using OctaveLevels = std::array<double, 8>;

// The controller types 0 to 10 (only 0 to 7 are offered).
enum ControllerTypeIndex : std::int32_t {
  kXT1 = 0,
  kXN2 = 1,
  kXTE1 = 2,
  kXNE1 = 3,
  kXTL1 = 4,
  kXPpro = 5,
  kXTpro = 6,
  kXTup = 7,
  kXZpro = 8,
  kXNpro = 9,
  kXNup = 10,
};

// The combined silencer.
enum SilencerKindIndex : std::int32_t {
  kNoSilencer = 0,
  kQLMV = 1,    // splitter silencer, 1500 mm, rectangular types
  kQLMVL = 2,   // the same, longer build
  kQRW600 = 3,  // round silencer, 600 mm
  kQRW900 = 4,  // round silencer, 900 mm
};

struct ControllerSizeDataRecord {
  std::int32_t Type = 0;   // ControllerType 0 to 10
  std::int32_t B = 0;      // mm: diameter of a round type, width of a rectangular one
  std::int32_t H = 0;      // mm: height; 0 for round types
  std::int32_t L = 0;      // mm: casing length
  std::int32_t Col = 0;    // column of the size matrix
  std::int32_t Row = 0;    // row of the size matrix
  double Area = 0;         // m²: nominal cross-section
  std::int32_t Weight = 0; // kg: controller and combined silencer
  double VMaxVelocity = 0; // m/s: highest duct velocity
  std::int32_t Vmin = 0;   // m³/h
  std::int32_t Vmax = 0;   // m³/h
  std::string Variant;     // drive code of the chosen drive; empty for types without drives
  std::int32_t dPmin = 0;  // Pa
  std::int32_t dPmax = 0;  // Pa
  std::int32_t Silencer = 0;           // SilencerKind
  double SilencerFreeArea = 0;         // free-area ratio of the combined silencer
  double SilencerVelocityLimit = 0;    // m/s in that free area
};

extern ControllerSizeDataRecord ControllerSizeData;

// The option state (flags hold -1 for True and 0 for False; any non-zero
// value counts as set).
extern std::int16_t InsulationShell;  // chkDaemmSch
extern std::int16_t LipSeal;          // chkLippDicht
extern std::int16_t MotorCover;       // chkMotAbs
extern std::int32_t SleeveKind;       // 0 none, 1 sliding sleeve, 2 pipe sleeve (XTL1 only)
extern std::int32_t SensorIndex;      // 0 to 6
extern std::int32_t CommKindIndex;    // communication kind of XTup, 1 to 5
extern std::int32_t gProductGroup;    // item data of the group list
extern std::int16_t ShowRoundTypes;
extern std::int16_t ShowRectangularTypes;

// Puts the size record and the option state back to their values at the
// start of a run.
void ResetControllerState();

}  // namespace vcx
