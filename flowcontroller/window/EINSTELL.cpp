#include "flowcontroller/window/EINSTELL.h"

#include "flowcontroller/model/SETTINGS.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VcxProgram.h"
#include "foundation/SPRACHEN.h"

namespace vcx {

namespace {

// Rows of the boxes, in pixels.
constexpr double kRowStep = 30;

}  // namespace

EINSTELL::EINSTELL()
    : LimitsDialogForm("EINSTELL", {.clientWidth = 380, .clientHeight = 295, .caption = "lblsettings",
                                    .scaleMode = ui::vbPixels, .borderStyle = ui::vbFixedDialog}) {
  Label1.Add(0, {.left = 12, .top = 15, .width = 260, .height = 18});
  Text1.Add(0, {.left = 280, .top = 12, .width = 33, .height = 21}).SetAlignment(ui::vbRightJustify);
  // The unit template stays out of sight: only its copies show a unit.
  Label2.Add(0, {.left = 316, .top = 15, .width = 52, .height = 18, .visible = false});

  // Every limit is a whole number: a box takes digits only.
  UseCore(Text1,
          {LIMITS_TABLE_OF_SETTINGS_MODULE,
           .toolTipKey = EinstellungLabelKey2,
           .unit = EinstellungEinheit,
           .value = GetEinstellung,
           .store = SetEinstellung},
          {.afterLast = &Command1, .beforeFirst = &Command2});
  Core().SetUpButtons(Command1, Command2);

  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  cmdreset.Click = [this] { cmdreset_Click(); };
}

void EINSTELL::Form_Load() {
  Core().LoadRows(Label1, Label2, kRowStep, false);
  // The first row stands at the top margin of the dialog, and the boxes
  // come first in the order of the Tab key: the dialog opens in the first
  // box, not on the factory settings button.
  for (int i = Text1.UBound(); i >= 1; --i) Text1[i].SetTabIndex(0);
  Core().ShowLoaded();
}

void EINSTELL::ZeigeEinstellungen() { Core().ShowValues(); }

void EINSTELL::Command1_Click() {
  // The main window is enabled again before the dialog hides.
  if (!Core().Accept([] {
        if (ui::Form* main = LoadedMainWindow()) main->SetEnabled(true);
      }))
    return;
  gInputsChanged = -1;
  // The rows shown were judged by the limits before: they are greyed like
  // after any other input change, so that they are calculated again before
  // they are stored or printed.
  if (auto* main = dynamic_cast<VCX_DIM*>(LoadedMainWindow())) main->Text1_Change(0);
}

void EINSTELL::Command2_Click() {
  Core().Reload();
  Hide();
}

void EINSTELL::cmdreset_Click() { Core().Reset(); }

}  // namespace vcx
