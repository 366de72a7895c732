#include "foundation/frmLGND.h"

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modFARBE.h"

namespace {
constexpr double kRowTop = 480;
constexpr double kRowStep = 360;
constexpr double kRowHeight = 285;
}  // namespace

frmLGND::frmLGND()
    : Form("frmLGND", {.width = 4935, .height = 3315, .caption = "lblLGND",
                       .borderStyle = ui::vbFixedToolWindow}) {
  for (int state = 0; state <= 4; ++state) {
    const double top = kRowTop + state * kRowStep;
    Label4.Add(state, {.left = 120, .top = top, .width = 2400, .height = kRowHeight,
                       .caption = StateCaptionKey(state)});
    // The last state marks cells without a price: its sample shows stars.
    const char* sample = state == 4 ? " ***" : "XXX ";
    for (int set = 0; set <= 1; ++set) {
      ui::Label& l = Label3.Add(2 * state + set, {.left = set == 0 ? 2640.0 : 3720.0, .top = top,
                                                  .width = 960, .height = kRowHeight,
                                                  .caption = sample});
      l.SetAlignment(ui::vbCenter);
    }
  }
  // An information window: Enter and Escape close it.
  cmdOK.SetDefault(true);
  cmdOK.SetCancel(true);
  cmdOK.Click = [this] { cmdOK_Click(); };
}

void frmLGND::Form_Load() {
  TranslateForm(*this);
  SetIcon(Windows().ProgramIcon());
  for (int state = 0; state <= 4; ++state) {
    for (int set = 0; set <= 1; ++set) {
      ui::Label& sample = Label3[2 * state + set];
      sample.SetBackColor(CellBackColour[set * 5 + state]);
      sample.SetForeColor(CellForeColour[set * 5 + state]);
    }
  }
}

// A click into the main window (or anywhere else) closes the legend.
void frmLGND::Form_Deactivate() { ui::Unload(*this); }

void frmLGND::cmdOK_Click() { ui::Unload(*this); }
