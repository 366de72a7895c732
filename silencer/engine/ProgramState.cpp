/*
 * Holds the one instance of each program-wide variable and puts them all back to their start
 * values on request.
 */
#include "silencer/engine/ProgramState.h"

namespace snx {

SilencerOptionsRecord SilencerOptions;
std::int16_t RequirementOff = 0;
std::int16_t CurrentInputField = 0;
std::int16_t VolumeFlowGiven = 0;
std::int16_t StoredPositionLoaded = 0;
std::int16_t KeepLoadedNumber = 0;
std::string gPositionSection;
std::string gEingaben;
std::string gEinga2;
std::int32_t UCapCount = 0;
std::int16_t gRepricing = 0;
const IniSectionView* gRepricingPosition = nullptr;

void ResetProgramState() {
  // Assigning a new record brings back the defaults of its declaration, so ProfileNumber becomes
  // 33, not 0.
  SilencerOptions = SilencerOptionsRecord{};
  RequirementOff = 0;
  CurrentInputField = 0;
  VolumeFlowGiven = 0;
  StoredPositionLoaded = 0;
  KeepLoadedNumber = 0;
  gPositionSection.clear();
  gEingaben.clear();
  gEinga2.clear();
  UCapCount = 0;
  gRepricing = 0;
  // Only the pointer is dropped; the view it pointed to is not deleted here.
  gRepricingPosition = nullptr;
}

}  // namespace snx
