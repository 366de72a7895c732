// What the main window asks of its octave-band window and its accessory
// dialog.
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/frmErgebnis.h"
#include "flowcontroller/window/frmZUBEH.h"
#include "foundation/frmLGND.h"

namespace vcx {

bool VCX_DIM::OctaveWindowVisible() {
  // LoadedDefault gives null for a window that is not loaded, where Default would make it, so
  // asking never creates the octave-band window; loaded but hidden counts as not visible.
  frmErgebnis* f = ui::LoadedDefault<frmErgebnis>();
  return f != nullptr && f->Visible();
}

void VCX_DIM::OctaveWindowClearLevels() {
  if (frmErgebnis* f = ui::LoadedDefault<frmErgebnis>()) f->ClearLevels();
}

void VCX_DIM::OctaveWindowShowLevels(const OctaveLevels& controller, const OctaveLevels& attenuation,
                                     const OctaveLevels& flowNoise) {
  if (frmErgebnis* f = ui::LoadedDefault<frmErgebnis>()) f->ShowLevels(controller, attenuation, flowNoise);
}

void VCX_DIM::UpdateAccessoryButton() {
  bool offered = false, forOne = false;
  for (std::int32_t i = 0; i < kAccessoryItems; ++i) {
    if (!AccessoryAvailable(i)) continue;
    offered = true;
    // The pack count for a single controller decides the colour: an available item with count 0
    // enables the button but leaves it in cmdCALC's colour.
    if (AccessoryPackCount(i, 1) > 0) forOne = true;
  }
  cmdAddOn.SetEnabled(offered);
  // Green when one controller already needs an item.
  cmdAddOn.SetBackColor(forOne ? 65280 : cmdCALC.BackColor());
}

void VCX_DIM::RestoreAccessoryPosition() {
  // Set before Show, because a modal Show returns only once the dialog is closed; handlers running
  // meanwhile already find the flag set.
  accessoryRestored_ = true;
  frmZUBEH& dialog = ui::Default<frmZUBEH>();
  dialog.RestorePosition();
  dialog.Show(ui::vbModal, this);
}

void VCX_DIM::cmdAddOn_Click() { ui::Default<frmZUBEH>().Show(ui::vbModal, this); }

void VCX_DIM::mnuLGND_Click() { ui::Default<frmLGND>().Show(ui::vbModeless, this); }

}  // namespace vcx
