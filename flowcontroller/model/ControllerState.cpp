/*
 * Defines the shared size record and option state; each starting value stands both in its
 * definition and in the reset, so the two must be changed together.
 */
#include "flowcontroller/model/ControllerState.h"

namespace vcx {

ControllerSizeDataRecord ControllerSizeData;

std::int16_t InsulationShell = 0;
std::int16_t LipSeal = 0;
std::int16_t MotorCover = 0;
std::int32_t SleeveKind = 0;
std::int32_t SensorIndex = 0;
std::int32_t CommKindIndex = 0;
std::int32_t gProductGroup = 0;
// Both shape filters start as True, so no type is filtered out by shape.
std::int16_t ShowRoundTypes = -1;
std::int16_t ShowRectangularTypes = -1;

void ResetControllerState() {
  ControllerSizeData = {};
  InsulationShell = 0;
  LipSeal = 0;
  MotorCover = 0;
  SleeveKind = 0;
  SensorIndex = 0;
  CommKindIndex = 0;
  gProductGroup = 0;
  ShowRoundTypes = -1;
  ShowRectangularTypes = -1;
}

}  // namespace vcx
