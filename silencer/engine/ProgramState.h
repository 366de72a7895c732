#pragma once
// The program-wide state of the silencer program that the engine, the
// main window, the dialogs, printing and the position store share: the
// design options of the silencer (`SilencerOptions`), the flag that no
// inlet requirement is in force, and the state of the current calculation,
// of a loaded position and of the batch re-pricing run. One instance per
// process. Flags hold -1 for true and 0 for false; any non-zero value
// counts as true.
#include <cstdint>
#include <string>

class IniSectionView;

namespace snx {

struct SilencerOptionsRecord {
  std::int16_t PerforatedSheet = 0;  // splitters with perforated sheet
  std::int32_t ProfileNumber = 33;   // frame profile in mm: 33, 30, 20 or 40
  std::string ProfileText;           // the chosen profile's menu text without "&"
  std::int16_t SealClass3 = 0;
  std::int16_t PressureClass2 = 0;
  std::int16_t SplitBoth = 0;    // forced split in width and height ("E")
  std::int16_t SplitWidth = 0;   // forced split in width ("B")
  std::int16_t SplitHeight = 0;  // forced split in height ("H")
  std::int16_t UCaps = 0;        // U-caps on the splitters
  std::int16_t CounterFrame = 0;
  std::int16_t FreeInlet = 0;   // the inlet side is not ducted
  std::int16_t FreeOutlet = 0;  // the outlet side is not ducted
  std::int16_t SeriesQLM = 0;   // series QLM (with housing), else QN
};
extern SilencerOptionsRecord SilencerOptions;

// True while no inlet requirement is in force.
extern std::int16_t RequirementOff;
// The input field that got the focus last or that the input check found
// wrong.
extern std::int16_t CurrentInputField;
// The last calculation had a volume flow.
extern std::int16_t VolumeFlowGiven;
// The window's inputs come from a stored position.
extern std::int16_t StoredPositionLoaded;
// The typed position number is still that of the loaded position.
extern std::int16_t KeepLoadedNumber;
// Section of the loaded position (empty for a new result); during the
// re-pricing run the section being re-priced.
extern std::string gPositionSection;
// Inputs string and requirement line of the last calculation.
extern std::string gEingaben;
extern std::string gEinga2;
// U-caps of the chosen result row.
extern std::int32_t UCapCount;
// The batch re-pricing run is active: module heights come from the
// position being re-priced.
extern std::int16_t gRepricing;
// While the re-pricing run prices a position: the position's lines (of
// gPositionSection) as the run has read them, so that the price reads
// what it needs of the position there; nullptr otherwise.
extern const IniSectionView* gRepricingPosition;

// Everything back to the state of a fresh start (the main window's load
// then sets RequirementOff and the profile and installation entries).
void ResetProgramState();

}  // namespace snx
