#include "firedamper/core/EINSTELL.h"

#include "firedamper/core/SETTINGS.h"
#include "firedamper/model/DamperState.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbconvert.h"

namespace fdx {

namespace {

// Caption keys of the tabs; tab n shows limit group n - 1.
constexpr const char* kTabKeys[] = {"tabQA90", "tabQB90", "tabQA90K", "tabQE90", "tabQBKF", "tabQAU", "tabQD90"};

// Rows of the fields, in pixels.
constexpr double kRowStep = 30;

std::int16_t I16(int i) { return static_cast<std::int16_t>(i); }

}  // namespace

EINSTELL::EINSTELL()
    : Form("EINSTELL", {.clientWidth = 456, .clientHeight = 341, .caption = "lblsettings",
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
             .value = [this](std::int16_t i) { return GetEinstellung(i, I16(ShownTypeGroup)); },
             .store = [this](std::int16_t i, double v) { SetEinstellung(i, I16(ShownTypeGroup), v); }}) {
  for (const char* key : kTabKeys) TabStrip1.AddTab(0, "", key);

  Label1.Add(0, {.left = 20, .top = 47, .width = 300, .height = 18});
  Text1.Add(0, {.left = 326, .top = 44, .width = 40, .height = 21}).SetAlignment(ui::vbRightJustify);
  // The unit template stays out of sight: only its copies show a unit.
  Label2.Add(0, {.left = 372, .top = 47, .width = 60, .height = 18, .visible = false});

  Command1.SetDefault(true);
  // Esc cancels, and cancelling needs no valid field first.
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
  cmdReset.Click = [this] { cmdReset_Click(); };
}

void EINSTELL::Form_Load() {
  ShownTypeGroup = 0;
  core_.BuildRows(Label1, Label2, kRowStep);
  // The value boxes follow the buttons in the tab order.
  for (int i = 1; i <= AnzahlEinstellungen(); ++i) Text1[i].SetTabIndex(299 + i);
  TranslateForm(*this);
  if (wantedGroup_ >= 0) TabStrip1.SetSelectedIndex(wantedGroup_ + 1);
  ShownTypeGroup = TabStrip1.SelectedIndex() - 1;
  ShowValues();
  core_.PutUserIntoCaption();
}

void EINSTELL::ShowValues() { core_.ShowValues(); }

void EINSTELL::ShowGroup(int group) {
  if (group < 0 || group >= TabStrip1.TabCount()) return;
  wantedGroup_ = group;
  // Loaded: the click shows the group's values.
  if (IsLoaded()) TabStrip1.SetSelectedIndex(group + 1);
}

void EINSTELL::TabStrip1_Click() {
  // The fields of the tab left behind reached the limits when they lost
  // the focus.
  ShownTypeGroup = TabStrip1.SelectedIndex() - 1;
  ShowValues();
}

void EINSTELL::Form_Deactivate() { Hide(); }

void EINSTELL::Text1_GotFocus(int Index) { core_.GotFocus(Index); }

void EINSTELL::Text1_KeyDown(int Index, int& KeyCode, int Shift) {
  (void)Shift;
  // Hidden boxes are passed over.
  core_.KeyDown(Index, KeyCode,
                {.afterLast = &Command1, .beforeFirst = &Command2, .usable = [this](int i) { return Text1[i].Visible(); }});
}

void EINSTELL::Text1_KeyPress(int Index, int& KeyAscii) {
  // Every limit is a whole number: the field takes digits only.
  core_.KeyPress(Index, KeyAscii);
}

void EINSTELL::Text1_LostFocus(int Index) {
  // A value out of range is refused by the limits and stays unstored.
  SetEinstellung(I16(Index), I16(ShownTypeGroup), vb::Val(Text1[Index].Text()));
}

void EINSTELL::Text1_Validate(int Index, bool& Cancel) { core_.Validate(Index, Cancel); }

void EINSTELL::Command1_Click() {
  // Enter presses OK with the focus still in a field.
  if (!core_.ValidateActiveBox()) return;
  Hide();
  core_.StoreBoxes();
  EinstellungenSpeichern();
  DamperSelection.InputsChanged = -1;
}

void EINSTELL::Command2_Click() {
  EinstellungenLaden();
  // The fields show what was reloaded, so that a later OK cannot store
  // the texts that were cancelled.
  ShowValues();
  DamperSelection.InputsChanged = -1;
  Hide();
}

void EINSTELL::cmdReset_Click() {
  EinstellungenReset();
  ShowValues();
}

}  // namespace fdx
