// The request boxes of the main window (what each takes, how it is
// checked, what a change makes stale), its two tab controls, the timer that
// watches the project file and hides the pop-up text, and the reset for a
// new request.
#include <cmath>
#include <initializer_list>
#include <string>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VcxProgram.h"
#include "foundation/PageFocus.h"
#include "foundation/ComboChoice.h"
#include "foundation/DIVERS.h"
#include "foundation/NumberBox.h"
#include "foundation/NumberTexts.h"
#include "foundation/RequestBoxes.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

// A bound in the user's number format, as the status line shows it.
std::string PlainBound(double v) { return vb::CStr(v); }

}  // namespace

// ---- The inputs string --------------------------------------------------------------

void VCX_DIM::EingabenSichern() {
  const ControllerSizeDataRecord& d = ControllerSizeData;
  std::string s = "V1.0:" + std::to_string(d.Type) + "," + vb::RTrim(d.Variant);
  if (cmbSensoren.Enabled() || cmbKommArt.Enabled()) {
    s += ":";
    if (cmbSensoren.Enabled() && cmbSensoren.ListIndex() >= 0)
      s += std::to_string(cmbSensoren.ItemData(cmbSensoren.ListIndex()));
    s += ":";
    if (cmbKommArt.Enabled() && cmbKommArt.ListIndex() >= 0)
      s += std::to_string(cmbKommArt.ItemData(cmbKommArt.ListIndex()));
  }
  std::int32_t option = 0;
  if (chkDaemmSch.Visible()) {
    option = chkDaemmSch.Value() == ui::vbChecked ? 1 : 0;
    if (chkMotAbs.Visible() && chkMotAbs.Value() == ui::vbChecked) option += 2;
  } else {
    option = SleeveKind;
  }
  s += "," + std::to_string(option);
  s += "," + std::string(chkLippDicht.Value() == ui::vbChecked ? "1" : "0");
  s += "," + std::to_string(d.Silencer) + "*";
  // The boxes show the user's decimal comma; the string keeps the point
  // (its fields are separated by commas).
  for (int i = 0; i <= 6; ++i) s += StoredCell(Text1[i].Text()) + ",";
  gEingaben = s + "*";
}

bool VCX_DIM::RestoreEingaben() {
  if (vb::Left(gEingaben, 5) != "V1.0:") {
    ShowInfo("txtNewVer");
    return false;
  }
  gEingaben = vb::Mid(gEingaben, 6);
  std::string header = SplitFirst(gEingaben, "*");
  const auto type = static_cast<std::int32_t>(vb::Val(SplitFirst(header, ",")));
  if (type > 7) {
    ui::MsgBox(LngText("txtNewVer"), ui::vbOKOnly);
    return false;
  }
  SSTab1.SetTab(0);
  for (std::int32_t g = 0; g <= 2; ++g)
    if (TypeInGroup(type, g)) {
      SetValue2(g, cmbGruppe);
      break;
    }
  const bool typeFound = SetValue(type, TypeListMap.data(), static_cast<std::size_t>(cmbTypen.ListCount()), cmbTypen);

  std::string drive = SplitFirst(header, ",");
  const std::string code = SplitFirst(drive, ":");
  const bool driveFound =
      SetValueStr(code, DriveCodeList.data(), static_cast<std::size_t>(cmbAntriebe.ListCount()), cmbAntriebe);
  if (!typeFound || !driveFound) return false;
  if (!drive.empty()) {
    // A stored sensor or communication kind must agree with what the type
    // offers: a list is there exactly when the string names a value.
    const auto sensor = static_cast<std::int32_t>(vb::Val(SplitFirst(drive, ":")));
    if (cmbSensoren.Enabled() != (sensor > 0)) return false;
    if (cmbSensoren.Enabled() && !SetValue(sensor, SensorListMap.data(), static_cast<std::size_t>(cmbSensoren.ListCount()), cmbSensoren))
      return false;
    const auto comm = static_cast<std::int32_t>(vb::Val(SplitFirst(drive, ":")));
    if (cmbKommArt.Enabled() != (comm > 0)) return false;
    if (cmbKommArt.Enabled() && !SetValue(comm, CommListMap.data(), static_cast<std::size_t>(cmbKommArt.ListCount()), cmbKommArt))
      return false;
  }

  ui::DoEvents();
  const auto option = static_cast<std::int32_t>(vb::Val(SplitFirst(header, ",")));
  if (chkDaemmSch.Visible()) {
    chkDaemmSch.SetValue((option & 1) != 0 ? ui::vbChecked : ui::vbUnchecked);
    if (chkMotAbs.Enabled()) chkMotAbs.SetValue((option & 2) != 0 ? ui::vbChecked : ui::vbUnchecked);
  } else {
    SetValue2(option, cmbHuelse);
  }
  ui::DoEvents();
  chkLippDicht.SetValue(vb::Val(SplitFirst(header, ",")) != 0 ? ui::vbChecked : ui::vbUnchecked);
  SetValue2(static_cast<std::int32_t>(vb::Val(SplitFirst(header, ","))), cmbSNX);
  SSTab1.SetTab(1);

  if (!CurrentEinga2.empty()) {
    // An accessory position: its dialog takes over, no calculation follows.
    RestoreAccessoryPosition();
    return false;
  }
  std::string boxes = SplitFirst(gEingaben, "*");
  for (int i = 0; i <= 6; ++i) Text1[i].SetText(ShownCell(SplitFirst(boxes, ",")));
  return true;
}

bool VCX_DIM::SetValue(std::int32_t value, const std::int32_t* map, std::size_t mapSize, ui::ComboBox& combo) {
  return ChooseByTable(value, {map, mapSize}, combo, true);
}

bool VCX_DIM::SetValue2(std::int32_t value, ui::ComboBox& combo) { return ChooseByItemData(value, combo); }

bool VCX_DIM::SetValueStr(const std::string& value, const std::string* list, std::size_t listSize,
                          ui::ComboBox& combo) {
  return ChooseByCode(value, {list, listSize}, combo, true);
}

// ---- Emptying and ranges ---------------------------------------------------------------

void VCX_DIM::LeereEingaben() {
  LeereGrid(FGErgebnis);
  for (int i = 0; i < kInputFieldCount; ++i) Text1[i].SetText("");
  Text1_Change(0);
}

void VCX_DIM::SetzeEingabeBereiche() {
  const std::int32_t type = ControllerSizeData.Type;
  SelectSize(type, 0, 0, 0);
  const ControllerSizeDataRecord smallest = ControllerSizeData;
  SelectSize(type, MaxSizeColumn(type), MaxSizeRow(type), 0);
  const ControllerSizeDataRecord& largest = ControllerSizeData;
  InputRangeMin = {static_cast<double>(smallest.Vmin), static_cast<double>(smallest.dPmin), 0.1, 20, 20,
                   static_cast<double>(smallest.B), static_cast<double>(smallest.H), 0, 0};
  InputRangeMax = {static_cast<double>(largest.Vmax), static_cast<double>(largest.dPmax), largest.VMaxVelocity, 80, 80,
                   static_cast<double>(largest.B), static_cast<double>(largest.H), 999, 0};
  // Each request box holds the largest value of its range with the places
  // the program shows it with (pressure, velocity and levels one, a fixed
  // size its "="), never less than the box was designed for.
  static constexpr int kShownPlaces[7] = {0, 1, 1, 1, 1, 0, 0};
  for (int i = 0; i < 7; ++i) {
    const auto k = static_cast<size_t>(i);
    const int places = kShownPlaces[k];
    const int digits = static_cast<int>(std::to_string(static_cast<long long>(std::ceil(InputRangeMax[k]))).size());
    const int needed = digits + (places > 0 ? 1 + places : 0) + (i == 5 || i == 6 ? 1 : 0);
    if (Text1[i].MaxLength() < needed) Text1[i].SetMaxLength(needed);
  }
}

void VCX_DIM::Text1_Change(int Index) {
  if (Index == 7 || Index == 8) return;
  ui::TextBox& box = Text1[Index];
  if (CleanRequestBoxText(box, Index)) return;
  FGErgebnis.SetForeColor(0xAAAAAA);
  if (Index < static_cast<int>(lblErg.Count())) lblErg[Index].SetFontBold(!box.Text().empty());
  cmdTOerg.SetEnabled(false);
  HideOctaveWindow();
  gInputsChanged = -1;
}

void VCX_DIM::Text1_GotFocus(int Index) {
  if (Index == 8) {
    lblStatus.SetCaption(Text1[Index].ToolTipText());
  } else {
    std::string range = LngText("lblRANGE");
    range = FillRange(range, PlainBound(InputRangeMin[static_cast<size_t>(Index)]),
                      PlainBound(InputRangeMax[static_cast<size_t>(Index)]));
    lblStatus.SetCaption(vb::Replace(Text1[Index].ToolTipText() + " " + range, " .", " 0."));
  }
  SelectWholeText(Text1[Index]);
  LastInputField = static_cast<std::int16_t>(Index);
  cmdCALC.SetDefault(true);
  if (Index == 5 || Index == 6) cmbDarst_Click();
}

void VCX_DIM::Text1_KeyDown(int Index, int& KeyCode, int Shift) {
  (void)Shift;
  RequestBoxKeyDown(
      Text1, kInputFieldCount, Index, KeyCode, [this](int i, bool& Cancel) { Text1_Validate(i, Cancel); }, SSTab2,
      FGPoslist, FGErgebnis);
}

void VCX_DIM::Text1_KeyPress(int Index, int& KeyAscii) {
  ui::TextBox& box = Text1[Index];
  // A full request box refuses a further key with its range, rather than
  // dropping the digit unseen.
  if (Index <= 6 && KeyAscii >= 32 && box.MaxLength() > 0 &&
      vb::Len(box.Text()) - box.SelLength() >= box.MaxLength()) {
    KeyAscii = 0;
    ShowInfo(RangeMessage("txtRANGE", ShownStr(InputRangeMin[static_cast<size_t>(Index)]),
                          ShownStr(InputRangeMax[static_cast<size_t>(Index)])));
    return;
  }
  RequestBoxKeyPress(box, Index, KeyAscii, false);
}

void VCX_DIM::Text1_LostFocus(int Index) {
  bool cancel = false;
  Text1_Validate(Index, cancel);
  lblStatus.SetCaption("");
}

void VCX_DIM::Text1_Validate(int Index, bool& Cancel) {
  ValidateRequestBox(Text1[Index], Index <= 7, InputRangeMin[static_cast<size_t>(Index)],
                     InputRangeMax[static_cast<size_t>(Index)], Cancel);
}

// ---- Tabs ---------------------------------------------------------------------

void VCX_DIM::SSTab1_Click(int PreviousTab) {
  (void)PreviousTab;
  if (translating_) return;
  if (SSTab1.Tab() == 1) SetzeEingabeBereiche();
}

void VCX_DIM::cmdNextPage_Click() {
  SSTab1.SetTab(1);
  // The button now stands on a hidden page: the flow box takes the focus,
  // so that a typed flow lands there and Enter calculates (the page's
  // display list comes first in the tab order).
  if (Text1[0].CanFocusNow())
    Text1[0].SetFocus();
  else
    FocusFirstOnPage(*this, SSTab1, 1);
}

void VCX_DIM::SSTab2_Click(int PreviousTab) {
  (void)PreviousTab;
  if (translating_) return;
  EnableShownPage(SSTab2.Tab() == 0, {&FGSizes, &cmdSplit, &FGErgebnis, &cmdToPos, &cmdPrint},
                  {&FGPoslist, &cmdpripos, &cmddelpos, &cmdText});
  SSTab2_GotFocus();
}

void VCX_DIM::SSTab2_GotFocus() {
  if (translating_) return;
  (SSTab2.Tab() == 0 ? cmdToPos : cmdText).SetDefault(true);
}

// ---- Timer --------------------------------------------------------------------

void VCX_DIM::Timer1_Timer() {
  if (TooltipCountdown == 0) txtTLT.SetVisible(false);
  if (TooltipCountdown >= 0) --TooltipCountdown;
  // A missing or unreadable file is waited for without a word.
  PollProjectFile();
}

void VCX_DIM::txtTLT_Click() {
  TooltipCountdown = -1;
  txtTLT.SetVisible(false);
}

void VCX_DIM::NeueOptimierung() {
  UpdateGruppenListe();
  UpdateTypenListe();
  if (cmbTypen.ListCount() > 0) cmbTypen.SetListIndex(0);
}

}  // namespace vcx
