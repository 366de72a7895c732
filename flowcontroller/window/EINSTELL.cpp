#include "flowcontroller/window/EINSTELL.h"

#include "flowcontroller/model/SETTINGS.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VcxProgram.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbconvert.h"

namespace vcx {

namespace {

// Rows of the boxes, in pixels.
constexpr double kRowStep = 30;

std::int16_t I16(int i) { return static_cast<std::int16_t>(i); }

}  // namespace

EINSTELL::EINSTELL()
    : Form("EINSTELL", {.clientWidth = 380, .clientHeight = 325, .caption = "lblsettings",
                        .scaleMode = ui::vbPixels, .borderStyle = ui::vbFixedDialog}),
      core_(*this, Text1,
            {.count = AnzahlEinstellungen,
             .min = EinstellungMin,
             .max = EinstellungMax,
             .decimals = EinstellungDezimalen,
             .length = EinstellungStellen,
             .labelKey = EinstellungLabelKey,
             .toolTipKey = EinstellungLabelKey2,
             .unit = EinstellungEinheit,
             .value = GetEinstellung,
             .store = SetEinstellung}) {
  Label1.Add(0, {.left = 12, .top = 45, .width = 260, .height = 18});
  Text1.Add(0, {.left = 280, .top = 42, .width = 33, .height = 21}).SetAlignment(ui::vbRightJustify);
  // The unit template stays out of sight: only its copies show a unit.
  Label2.Add(0, {.left = 316, .top = 45, .width = 52, .height = 18, .visible = false});

  Command1.SetDefault(true);
  // Esc cancels, and cancelling needs no valid box first.
  Command2.SetCancel(true);
  Command2.SetCausesValidation(false);

  Text1.GotFocus = [this](int Index) { Text1_GotFocus(Index); };
  Text1.KeyDown = [this](int Index, int& KeyCode, int Shift) { Text1_KeyDown(Index, KeyCode, Shift); };
  Text1.KeyPress = [this](int Index, int& KeyAscii) { Text1_KeyPress(Index, KeyAscii); };
  Text1.LostFocus = [this](int Index) { Text1_LostFocus(Index); };
  Text1.Validate = [this](int Index, bool& Cancel) { Text1_Validate(Index, Cancel); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  cmdreset.Click = [this] { cmdreset_Click(); };
}

void EINSTELL::Form_Load() {
  core_.BuildRows(Label1, Label2, kRowStep);
  TranslateForm(*this);
  ZeigeEinstellungen();
  core_.PutUserIntoCaption();
}

void EINSTELL::ZeigeEinstellungen() { core_.ShowValues(); }

void EINSTELL::Form_Deactivate() { Hide(); }

void EINSTELL::Text1_GotFocus(int Index) { core_.GotFocus(Index); }

void EINSTELL::Text1_KeyDown(int Index, int& KeyCode, int Shift) {
  (void)Shift;
  core_.KeyDown(Index, KeyCode, {.afterLast = &Command1, .beforeFirst = &Command2});
}

void EINSTELL::Text1_KeyPress(int Index, int& KeyAscii) {
  // Every limit is a whole number: the box takes digits only.
  core_.KeyPress(Index, KeyAscii);
}

void EINSTELL::Text1_LostFocus(int Index) {
  // A value out of range is refused by the limits and stays unstored.
  SetEinstellung(I16(Index), vb::Val(Text1[Index].Text()));
}

void EINSTELL::Text1_Validate(int Index, bool& Cancel) { core_.Validate(Index, Cancel); }

void EINSTELL::Command1_Click() {
  // Enter presses OK with the focus still in a box.
  if (!core_.ValidateActiveBox()) return;
  if (ui::Form* main = LoadedMainWindow()) main->SetEnabled(true);
  Hide();
  core_.StoreBoxes();
  EinstellungenSpeichern();
  gInputsChanged = -1;
  // The rows shown were judged by the limits before: they are greyed like
  // after any other input change, so that they are calculated again before
  // they are stored or printed.
  if (auto* main = dynamic_cast<VCX_DIM*>(LoadedMainWindow())) main->Text1_Change(0);
}

void EINSTELL::Command2_Click() {
  EinstellungenLaden();
  // The boxes show what was reloaded, so that a later OK cannot store the
  // texts that were cancelled.
  ZeigeEinstellungen();
  Hide();
}

void EINSTELL::cmdreset_Click() {
  EinstellungenReset();
  ZeigeEinstellungen();
}

}  // namespace vcx
