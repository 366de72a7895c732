#include "louvre/window/EINSTELL.h"

#include "foundation/SPRACHEN.h"
#include "louvre/model/DesignLimits.h"
#include "louvre/model/LouvreSelection.h"

namespace lvx {

namespace {

// Caption keys of the tabs; tab n shows settings group n - 1.
constexpr const char* kTabKeys[] = {"tabWSG", "tabJAL", "tabKOMBI", "tabUEK"};

// Rows of the boxes, in pixels.
constexpr double kRowStep = 30;

std::int16_t I16(int i) { return static_cast<std::int16_t>(i); }

}  // namespace

EINSTELL::EINSTELL()
    : LimitsDialogForm("EINSTELL", {.clientWidth = 540, .clientHeight = 291, .caption = "lblsettings",
                                    .scaleMode = ui::vbPixels, .borderStyle = ui::vbFixedDialog}) {
  for (const char* key : kTabKeys) TabStrip1.AddTab(0, "", key);

  Label1.Add(0, {.left = 20, .top = 53, .width = 340, .height = 18});
  Text1.Add(0, {.left = 370, .top = 50, .width = 33, .height = 21}).SetAlignment(ui::vbRightJustify);
  // The unit template stays out of sight: only its copies show a unit.
  Label2.Add(0, {.left = 406, .top = 53, .width = 60, .height = 18, .visible = false});

  // Every limit is a whole number: a box takes digits only.
  UseCore(Text1,
          {LIMITS_TABLE_OF_SETTINGS_MODULE,
           // The tool tip names the setting as its label does.
           .toolTipKey = EinstellungLabelKey,
           .unit = EinstellungEinheit,
           .value = [this](std::int16_t i) { return GetEinstellung(i, Group); },
           .store = [this](std::int16_t i, double v) { SetEinstellung(i, Group, v); }},
          {.afterLast = &Command1, .beforeFirst = &Command2});
  Core().SetUpButtons(Command1, Command2);

  TabStrip1.Click = [this] { TabStrip1_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  cmdreset.Click = [this] { cmdreset_Click(); };
}

void EINSTELL::Form_Load() {
  Group = I16(TabStrip1.SelectedIndex() - 1);
  Core().LoadRows(Label1, Label2, kRowStep, true);
  // The dialog opens on the tab of the group being calculated.
  const std::int32_t group = LouvreSelection.DimGroup;
  if (group >= 0 && group < TabStrip1.TabCount()) TabStrip1.SetSelectedIndex(group + 1);
  Group = I16(TabStrip1.SelectedIndex() - 1);
  Core().ShowLoaded();
}

void EINSTELL::ShowSettingValues() { Core().ShowValues(); }

void EINSTELL::TabStrip1_Click() {
  // The boxes of the tab left behind reached the limits when they lost
  // the focus.
  Group = I16(TabStrip1.SelectedIndex() - 1);
  ShowSettingValues();
}

void EINSTELL::Command1_Click() {
  if (!Core().Accept()) return;
  if (InputsChanged) InputsChanged();
  if (LimitsTaken) LimitsTaken();
}

void EINSTELL::Command2_Click() {
  Core().Reload();
  if (InputsChanged) InputsChanged();
  Hide();
}

void EINSTELL::cmdreset_Click() { Core().Reset(); }

}  // namespace lvx
