#include "louvre/window/EINSTELL.h"

#include "foundation/SPRACHEN.h"
#include "louvre/model/DesignLimits.h"
#include "platform/vbconvert.h"

namespace lvx {

namespace {

// Caption keys of the tabs; tab n shows settings group n - 1.
constexpr const char* kTabKeys[] = {"tabWSG", "tabJAL", "tabKOMBI", "tabUEK"};

// Rows of the boxes, in pixels.
constexpr double kRowStep = 30;

std::int16_t I16(int i) { return static_cast<std::int16_t>(i); }

}  // namespace

EINSTELL::EINSTELL()
    : Form("EINSTELL", {.clientWidth = 540, .clientHeight = 291, .caption = "lblsettings",
                        .scaleMode = ui::vbPixels, .borderStyle = ui::vbFixedDialog}),
      core_(*this, Text1,
            {.count = AnzahlEinstellungen,
             .min = EinstellungMin,
             .max = EinstellungMax,
             .decimals = EinstellungDezimalen,
             .length = EinstellungStellen,
             .labelKey = EinstellungLabelKey,
             // The tool tip names the setting as its label does.
             .toolTipKey = EinstellungLabelKey,
             .unit = EinstellungEinheit,
             .value = [this](std::int16_t i) { return GetEinstellung(i, Group); },
             .store = [this](std::int16_t i, double v) { SetEinstellung(i, Group, v); }}) {
  for (const char* key : kTabKeys) TabStrip1.AddTab(0, "", key);

  Label1.Add(0, {.left = 20, .top = 53, .width = 340, .height = 18});
  Text1.Add(0, {.left = 370, .top = 50, .width = 33, .height = 21}).SetAlignment(ui::vbRightJustify);
  // The unit template stays out of sight: only its copies show a unit.
  Label2.Add(0, {.left = 406, .top = 53, .width = 60, .height = 18, .visible = false});

  Command1.SetDefault(true);
  // Esc cancels, and cancelling needs no valid box first.
  Command2.SetCancel(true);
  Command2.SetCausesValidation(false);

  TabStrip1.Click = [this] { TabStrip1_Click(); };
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
  Group = I16(TabStrip1.SelectedIndex() - 1);
  core_.BuildRows(Label1, Label2, kRowStep);
  // The value boxes follow the buttons in the tab order.
  for (int i = 1; i <= AnzahlEinstellungen(); ++i) Text1[i].SetTabIndex(299 + i);
  TranslateForm(*this);
  ShowSettingValues();
  core_.PutUserIntoCaption();
}

void EINSTELL::ShowSettingValues() { core_.ShowValues(); }

void EINSTELL::TabStrip1_Click() {
  // The boxes of the tab left behind reached the limits when they lost
  // the focus.
  Group = I16(TabStrip1.SelectedIndex() - 1);
  ShowSettingValues();
}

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
  SetEinstellung(I16(Index), Group, vb::Val(Text1[Index].Text()));
}

void EINSTELL::Text1_Validate(int Index, bool& Cancel) { core_.Validate(Index, Cancel); }

void EINSTELL::Command1_Click() {
  // Enter presses OK with the focus still in a box.
  if (!core_.ValidateActiveBox()) return;
  Hide();
  core_.StoreBoxes();
  EinstellungenSpeichern();
  if (InputsChanged) InputsChanged();
}

void EINSTELL::Command2_Click() {
  EinstellungenLaden();
  // The boxes show what was reloaded, so that a later OK cannot store the
  // texts that were cancelled.
  ShowSettingValues();
  if (InputsChanged) InputsChanged();
  Hide();
}

void EINSTELL::cmdreset_Click() {
  EinstellungenReset();
  ShowSettingValues();
}

}  // namespace lvx
