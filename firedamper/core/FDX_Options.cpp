// Actuator, end switches, execution, inspection opening and the option
// check boxes of the fire damper main window.
#include <algorithm>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperState.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbstring.h"

namespace {

// Carries the user's choices of actuator, end switch, execution, inspection opening and options
// into the shared selection and type data. Handlers store the value first and then call
// InputChange and mostly ShowSelectionSummary, so that what depends on it sees the new state.
// Yes/no options are stored as -1 and 0. Some choices affect others: the opening and one option
// refill further lists, the execution sets check boxes, and two options exclude each other.
std::int16_t Flag(bool v) { return v ? -1 : 0; }

}  // namespace

void FDX_DIM::cmbAntriebe_Click() {
  FillEndSwitchList();
  // Without a selected entry the actuator code keeps its former value, while the steps below still
  // run.
  if (cmbAntriebe.ListIndex() >= 0)
    DamperTypeData.ActuatorCode = vb::RTrim(ListValue(State.ActuatorByList, cmbAntriebe.ListIndex()));
  ShowSelectionSummary();
  InputChange();
  SetInputLimits();
  ShowSelectionSummary();
  // The tip appears only while the user is in the list, not when code changes the selection from
  // elsewhere.
  if (ActiveControl() == &cmbAntriebe) ShowFullTextTip(cmbAntriebe);
  // Asked only after the new actuator code is stored. An option that is no longer allowed is also
  // unticked, so it cannot stay chosen while disabled.
  chkKoLot.SetEnabled(KoLotAllowed());
  if (!chkKoLot.Enabled()) chkKoLot.SetValue(ui::vbUnchecked);
  chk90VW.SetEnabled(Option90VWAllowed());
  if (!chk90VW.Enabled()) chk90VW.SetValue(ui::vbUnchecked);
  DamperSelection.LimitGroup = LimitGroupOfType();
}

void FDX_DIM::cmbEnds_Click() {
  if (cmbEnds.ListIndex() < 0) return;
  // The list position is not the end switch number; the table that belongs to the list translates
  // it.
  std::int32_t e = ListValue(State.EndSwitchByList, cmbEnds.ListIndex());
  DamperSelection.EndSwitch = e;
  DamperTypeData.EndSwitchFlags = {EndSwitchMask1(e), EndSwitchMask2(e), EndSwitchMask3(e), EndSwitchMask4(e)};
  InputChange();
  ShowSelectionSummary();
  if (ActiveControl() == &cmbEnds) ShowFullTextTip(cmbEnds);
}

void FDX_DIM::cmbAusf_Click() {
  if (ActiveControl() == &cmbAusf) ShowFullTextTip(cmbAusf);
  if (cmbAusf.ListIndex() < 0) return;
  DamperSelection.Ausf = cmbAusf.ItemData(cmbAusf.ListIndex());
  const std::int32_t a = DamperSelection.Ausf;
  // Executions 2, 3 and 4 tick this option and others untick it: 3 gives checked, 1 gives
  // unchecked. KoLot follows the execution only for type 25, where 4 alone ticks it.
  chkKoGeh.SetValue(a == 2 || a == 3 || a == 4 ? ui::vbChecked : ui::vbUnchecked);
  if (DamperTypeData.TypeIndex == 25) chkKoLot.SetValue(a == 4 ? ui::vbChecked : ui::vbUnchecked);
  // The execution is part of the order code, the weight and the price.
  InputChange();
  ShowSelectionSummary();
}

void FDX_DIM::SetupRevisionOpening() {
  const std::int32_t t = DamperTypeData.TypeIndex;
  const bool shown = t == 23 || t == 24 || t == 27;
  lblRevOpen.SetVisible(shown);
  cmbRevOpen.SetVisible(lblRevOpen.Visible());
  if (!shown) return;
  const std::int32_t e = DamperSelection.Einbau;
  const bool fitting = t == 24 && (e == 1 || e == 2 || e == 7 || e == 12 || e == 13);
  if (fitting) {
    // Four entries mean that the extra one is absent and five that it is present, so repeated
    // calls neither add it twice nor remove another.
    if (cmbRevOpen.ListCount() == 4) {
      cmbRevOpen.AddItem(LngTextML("lblRevQG31"));
      cmbRevOpen.SetItemData(cmbRevOpen.NewIndex(), 4);
    }
  } else if (cmbRevOpen.ListCount() == 5) {
    cmbRevOpen.RemoveItem(4);
  }
  if (cmbRevOpen.ListIndex() < 0) {
    cmbRevOpen.SetListIndex(0);
  } else {
    // If the stored choice was 4 and the fifth entry has just been removed, 4 >= 4 holds and the
    // choice falls back to 0.
    if (DamperSelection.RevOpen >= cmbRevOpen.ListCount()) DamperSelection.RevOpen = 0;
    cmbRevOpen.SetListIndex(DamperSelection.RevOpen);
  }
}

void FDX_DIM::cmbRevOpen_Click() {
  if (cmbRevOpen.ListIndex() < 0) return;
  DamperSelection.RevOpen = cmbRevOpen.ListIndex();
  FillExecutionList();
  FillActuatorList();
  ShowSelectionSummary();
}

void FDX_DIM::chkQG32_Click() {
  // A tick stores 4, the number of the extra entry in the opening list; no tick stores 0.
  DamperSelection.RevOpen = chkQG32.Value() * 4;
  FillExecutionList();
  FillActuatorList();
}

void FDX_DIM::chk90VW_Click() {
  // Only a tick clears the other option, here and in chkKoLot_Click. Unticking leaves the other
  // alone, so the two handlers cannot keep setting each other off.
  if (chk90VW.Value() != 0) chkKoLot.SetValue(ui::vbUnchecked);
  DamperSelection.Opt90VW = Flag(chk90VW.Value() != 0);
  InputChange();
  FillActuatorList();
  ShowSelectionSummary();
}

void FDX_DIM::chkKoLot_Click() {
  if (chkKoLot.Value() != 0) chk90VW.SetValue(ui::vbUnchecked);
  DamperSelection.KoLot = Flag(chkKoLot.Value() != 0);
  InputChange();
  ShowSelectionSummary();
}

void FDX_DIM::chkKoGeh_Click() {
  DamperSelection.KoGeh = Flag(chkKoGeh.Value() != 0);
  InputChange();
  ShowSelectionSummary();
}

void FDX_DIM::chkESR_Click() {
  DamperSelection.ESR = Flag(chkESR.Value() != 0);
  InputChange();
  ShowSelectionSummary();
}

void FDX_DIM::chkMot2_Click() {
  DamperSelection.Mot2 = Flag(chkMot2.Value() != 0);
  InputChange();
  ShowSelectionSummary();
}

void FDX_DIM::chkLippD_Click() {
  DamperSelection.LipSeal = Flag(chkLippD.Value() != 0);
  InputChange();
}

void FDX_DIM::chkQE92BigMot_Click() {
  // Only the value 1 counts as ticked, so a greyed box is stored as not chosen.
  DamperSelection.BigActuator = Flag(chkQE92BigMot.Value() == 1);
  InputChange();
}

void FDX_DIM::chkBefARX_Click() {
  DamperSelection.BefARX = Flag(chkBefARX.Value() == 1);
  InputChange();
}

void FDX_DIM::cmbMotZub_Click() {
  // With nothing selected, -1 is stored.
  DamperSelection.MotZub = static_cast<std::int16_t>(cmbMotZub.ListIndex());
  InputChange();
}

void FDX_DIM::cmbSchuSiWi_Click() {
  DamperSelection.SchuSiWi = cmbSchuSiWi.ListIndex();
  // Part of the order code: results calculated before would be stored with
  // another one.
  InputChange();
}
