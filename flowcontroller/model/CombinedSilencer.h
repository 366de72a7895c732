#pragma once
// The silencer combined with a controller in its duct, for the current
// size: its pressure drop at the controller's duct velocity, its insertion
// loss per octave band and the noise the flow makes in it.
#include "flowcontroller/model/ControllerState.h"

namespace vcx {

// The loss coefficient of the splitter silencer of the current size (kinds
// 1 and 2): Col \ 2 + 1 splitters of 100 mm across the width. A gap of 0
// raises error 11, a negative one error 5.
double SplitterZeta();
// Pa at va m/s; 0 without a combined silencer.
double SilencerPressureDrop(double va);
// The silencer's pressure drop as the result grid shows it and every
// later use takes it (the total of the row, the sheet, the stored keys):
// SilencerPressureDrop rounded once to 0.1 Pa, halves to even.
double ShownSilencerDrop(double va);
// Writes the insertion loss into the bands that have data; the others keep
// what they held.
void SilencerAttenuation(OctaveLevels& p);
// The flow-noise spectrum at va m/s (by the controller's shape, whatever
// the silencer kind).
void SilencerFlowNoise(double va, OctaveLevels& p);

}  // namespace vcx
