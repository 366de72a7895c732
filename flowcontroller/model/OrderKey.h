#pragma once
// The order code of a controller position and the octave spectrum lines
// of its sound power.
#include <string>

#include "flowcontroller/model/ControllerState.h"

namespace vcx {

// The order code of ControllerSizeData with the option state: the type,
// size and option parts separated by "-", the factory-setting placeholder
// "-..." (the position store puts the chosen setting in its place) and the
// combined silencer's suffix.
std::string BuildOrderKey();

// The spectrum of the controller's sound power in the duct (inDuct, dp the
// total) or radiated by its casing (dp the controller's own share), with
// the caption of its line. A type without such a spectrum leaves the
// levels 0 and the caption "???"; callers skip that line.
void OctaveLevelText(double va, double dp, bool inDuct, OctaveLevels& levels, std::string& caption);

}  // namespace vcx
