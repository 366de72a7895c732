// What a choice in the type, actuator, length, bearing, air direction and
// display lists does to the current selection, its option boxes, the
// dependent lists and the pictures.
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "platform/frontend.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

bool ResultsCurrent(const LVX_DIM& w) { return w.FGErgebnis.ForeColor() == 0 && !gInputsChanged; }

}  // namespace

void LVX_DIM::cmbWSGTyp_Click() {
  if (cmbWSGTyp.ListIndex() < 0) return;
  LouvreSelection.LouvreType = LouvreTypeOfEntry[static_cast<size_t>(cmbWSGTyp.ListIndex())];
  chkSoFarb.SetEnabled(ColourOptionAllowed());
  if (!ColourOptionAllowed()) chkSoFarb.SetValue(ui::vbUnchecked);
  chkInsSchG.SetEnabled(InsectScreenAllowed());
  if (!InsectScreenAllowed()) chkInsSchG.SetValue(ui::vbUnchecked);
  chkRahmenB.SetEnabled(FrameOptionAllowed());
  chkRahmenB.SetValue(FrameOptionAllowed() ? ui::vbChecked : ui::vbUnchecked);
  LoadTypePictures();
  // Another type is another result, whether or not an option box moved; the
  // order code the status line showed belongs to the type before.
  lblStatus.SetCaption("");
  Text1_Change(0);
}

void LVX_DIM::cmbWSGTyp_GotFocus() { LoadTypePictures(); }

void LVX_DIM::cmbJALTyp_Click() {
  if (cmbJALTyp.ListIndex() < 0) return;
  LouvreSelection.DamperType = DamperTypeOfEntry[static_cast<size_t>(cmbJALTyp.ListIndex())];
  chkGegenLam.SetEnabled(LinkageInsideAllowed());
  chkGegenLam.SetValue(OpposedBladesDefault() ? ui::vbChecked : ui::vbUnchecked);
  chkGestInnen.SetEnabled(StdActuatorQYK());
  chkGestInnen.SetValue(ui::vbUnchecked);
  const bool v = LinkageInsideAllowed();
  lblLamLag.SetVisible(v);
  cmbLamLag.SetVisible(v);
  if (cmbLamLag.ListCount() > 0) cmbLamLag.SetListIndex(0);
  lblLm.SetVisible(v);
  cmbLaenge.SetVisible(v);
  FillActuatorList();
  LoadTypePictures();
  // Types without actuators (QM, QS) select no actuator that would say so.
  lblStatus.SetCaption("");
  Text1_Change(0);
}

void LVX_DIM::cmbJALTyp_GotFocus() { LoadTypePictures(); }

void LVX_DIM::cmbAntriebe_Click() {
  if (cmbAntriebe.ListIndex() < 0) return;
  LouvreSelection.Actuator = vb::RTrim(ActuatorCodeOfEntry[static_cast<size_t>(cmbAntriebe.ListIndex())]);
  Text1_Change(0);
  if (ActiveControl() == &cmbAntriebe) cmbAntriebe_GotFocus();
  chkGestInnen.SetEnabled(StdActuatorQYK());
  if (!StdActuatorQYK()) chkGestInnen.SetValue(ui::vbUnchecked);
}

// The length is part of the depth and the order code, the bearing of the
// price table and the order code: either makes the results stale.
void LVX_DIM::cmbLaenge_Click() {
  if (cmbLaenge.ListIndex() < 0) return;
  LouvreSelection.DamperLength = cmbLaenge.ItemData(cmbLaenge.ListIndex());
  Text1_Change(0);
}

void LVX_DIM::cmbLamLag_Click() {
  if (cmbLamLag.ListIndex() < 0) return;
  LouvreSelection.BladeBearing = cmbLamLag.ItemData(cmbLamLag.ListIndex());
  Text1_Change(0);
}

void LVX_DIM::cmbLuRi_Click() {
  if (cmbLuRi.ListIndex() < 0) return;
  const std::int32_t before = LouvreSelection.AirDirection;
  LouvreSelection.AirDirection = cmbLuRi.ItemData(cmbLuRi.ListIndex());
  FillMountingLists();
  // A page shown refills the list with the same choice: only another
  // direction makes the results stale.
  if (LouvreSelection.AirDirection != before) Text1_Change(0);
}

void LVX_DIM::cmbLuRi2_Click() {
  if (cmbLuRi2.ListIndex() >= 0) cmbLuRi.SetListIndex(cmbLuRi2.ListIndex());
}

void LVX_DIM::cmbDarst_Click() {
  const bool matrix = cmbDarst.ListIndex() != cmbDarst.ListCount() - 1;
  FGSizes.SetVisible(matrix);
  Picture1.SetVisible(!matrix);
  const ui::Control* focus = ActiveControl();
  if (ResultsCurrent(*this) && FGSizes.Visible() && (focus == &cmbDarst || focus == &chkEilli)) {
    ui::ProcessEvents();
    cmdCALC_Click();
  }
  PaintTypePictures();
}

void LVX_DIM::chkEilli_Click() {
  if (ResultsCurrent(*this) && FGSizes.Visible()) cmdCALC_Click();
}

}  // namespace lvx
