#include "firedamper/core/EINSTELL.h"

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/SETTINGS.h"
#include "firedamper/model/DamperState.h"
#include "foundation/SPRACHEN.h"

namespace fdx {

namespace {

// Caption keys of the tabs; tab n shows limit group n - 1.
constexpr const char* kTabKeys[] = {"tabQA90", "tabQB90", "tabQA90K", "tabQE90", "tabQBKF", "tabQAU", "tabQD90"};

// Rows of the fields, in pixels.
constexpr double kRowStep = 30;

std::int16_t I16(int i) { return static_cast<std::int16_t>(i); }

}  // namespace

EINSTELL::EINSTELL()
    : LimitsDialogForm("EINSTELL", {.clientWidth = 456, .clientHeight = 341, .caption = "lblsettings",
                                    .scaleMode = ui::vbPixels, .borderStyle = ui::vbFixedDialog}) {
  for (const char* key : kTabKeys) TabStrip1.AddTab(0, "", key);

  Label1.Add(0, {.left = 20, .top = 47, .width = 300, .height = 18});
  Text1.Add(0, {.left = 326, .top = 44, .width = 40, .height = 21}).SetAlignment(ui::vbRightJustify);
  // The unit template stays out of sight: only its copies show a unit.
  Label2.Add(0, {.left = 372, .top = 47, .width = 60, .height = 18, .visible = false});

  // Every limit is a whole number: a box takes digits only. Hidden boxes
  // are passed over by the arrow keys.
  UseCore(Text1,
          {LIMITS_TABLE_OF_SETTINGS_MODULE,
           .toolTipKey = EinstellungLabelKey2,
           .unit = EinstellungEinheit,
           .value = [this](std::int16_t i) { return GetEinstellung(i, I16(ShownTypeGroup)); },
           .store = [this](std::int16_t i, double v) { SetEinstellung(i, I16(ShownTypeGroup), v); }},
          {.afterLast = &Command1, .beforeFirst = &Command2, .usable = [this](int i) { return Text1[i].Visible(); }});
  Core().SetUpButtons(Command1, Command2);

  TabStrip1.Click = [this] { TabStrip1_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  cmdReset.Click = [this] { cmdReset_Click(); };
}

void EINSTELL::Form_Load() {
  ShownTypeGroup = 0;
  Core().LoadRows(Label1, Label2, kRowStep, true);
  if (wantedGroup_ >= 0) TabStrip1.SetSelectedIndex(wantedGroup_ + 1);
  ShownTypeGroup = TabStrip1.SelectedIndex() - 1;
  Core().ShowLoaded();
}

void EINSTELL::ShowValues() { Core().ShowValues(); }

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

void EINSTELL::Command1_Click() {
  if (!Core().Accept()) return;
  DamperSelection.InputsChanged = -1;
  // The rows shown were judged by the old limits: grey until calculated
  // again, as after a change of the request.
  if (auto* main = ui::LoadedDefault<FDX_DIM>()) main->FGErgebnis.SetForeColor(0xAAAAAA);
}

void EINSTELL::Command2_Click() {
  Core().Reload();
  DamperSelection.InputsChanged = -1;
  Hide();
}

void EINSTELL::cmdReset_Click() { Core().Reset(); }

}  // namespace fdx
