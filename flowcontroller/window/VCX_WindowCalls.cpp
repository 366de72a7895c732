// What the main window asks of its octave-band window and its accessory
// dialog. Until those windows are part of the program the octave-band
// window is never open and no accessory is offered: the calls answer so.
#include "flowcontroller/window/VCX_DIM.h"
#include "foundation/frmLGND.h"

namespace vcx {

bool VCX_DIM::OctaveWindowVisible() { return false; }

void VCX_DIM::OctaveWindowHide() {}

void VCX_DIM::OctaveWindowClearLevels() {}

void VCX_DIM::OctaveWindowShowLevels(const OctaveLevels& controller, const OctaveLevels& attenuation,
                                     const OctaveLevels& flowNoise) {
  (void)controller;
  (void)attenuation;
  (void)flowNoise;
}

void VCX_DIM::OctaveWindowSilencerVisible(bool visible) { (void)visible; }

void VCX_DIM::UpdateAccessoryButton() {}

void VCX_DIM::RestoreAccessoryPosition() {}

void VCX_DIM::cmdAddOn_Click() {}

void VCX_DIM::mnuLGND_Click() { ui::Default<frmLGND>().Show(ui::vbModeless, this); }

}  // namespace vcx
