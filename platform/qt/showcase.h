#pragma once
// A window with one control of every kind the forms model knows, laid out
// as a small order dialog. The front end's tests and the snapshot command
// use it to show that each kind appears at its place with its text.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "platform/menu.h"
#include "platform/timers.h"

namespace ui::qt {

class frmShowcase : public Form {
 public:
  frmShowcase();
  void Form_Load() override;

  // What the handlers saw, in order (tests read it).
  std::vector<std::string> log;

  Menu mnuFile{this, "mnuFile", {.caption = "&Datei"}};
  Menu mnuOpen{this, "mnuOpen", {.container = &mnuFile, .caption = "Ö&ffnen..."}};
  Menu mnuSep{this, "mnuSep", {.container = &mnuFile, .caption = "-"}};
  Menu mnuExit{this, "mnuExit", {.container = &mnuFile, .caption = "&Beenden"}};
  Menu mnuHelp{this, "mnuHelp", {.caption = "&Hilfe"}};
  Menu mnuAbout{this, "mnuAbout", {.container = &mnuHelp, .caption = "&Info"}};

  Label lblName{this, "lblName", {.left = 120, .top = 150, .width = 1200, .height = 255, .caption = "Projekt:"}};
  TextBox txtName{this, "txtName", {.left = 1380, .top = 120, .width = 2400, .height = 315, .text = "Hörsaal 3"}};
  CommandButton cmdOK{this, "cmdOK", {.left = 3960, .top = 120, .width = 1200, .height = 375, .caption = "OK"}};
  CommandButton cmdCancel{this, "cmdCancel", {.left = 5280, .top = 120, .width = 1200, .height = 375, .caption = "Abbrechen"}};
  CheckBox chkPrices{this, "chkPrices", {.left = 120, .top = 540, .width = 2400, .height = 255, .caption = "Mit Preisen"}};
  Frame fraDir{this, "fraDir", {.left = 120, .top = 900, .width = 2640, .height = 975, .caption = "Richtung"}};
  OptionButton optUp{this, "optUp", {.container = &fraDir, .left = 120, .top = 240, .width = 2200, .height = 255, .caption = "Aufsteigend"}};
  OptionButton optDown{this, "optDown", {.container = &fraDir, .left = 120, .top = 600, .width = 2200, .height = 255, .caption = "Absteigend"}};
  ComboBox cboSize{this, "cboSize", {.left = 2880, .top = 540, .width = 1800, .height = 315}};
  ListBox lstTypes{this, "lstTypes", {.left = 2880, .top = 960, .width = 1800, .height = 915}};
  PictureBox picPlan{this, "picPlan", {.left = 4800, .top = 540, .width = 1680, .height = 1335}};
  Image imgLogo{this, "imgLogo", {.left = 6600, .top = 120, .width = 480, .height = 480}};
  Line linSep{this, "linSep", {.left = 120, .top = 1980, .width = 6960, .height = 0}};
  Shape shpMark{this, "shpMark", {.left = 6600, .top = 720, .width = 480, .height = 480}};
  SSTab tabPages{this, "tabPages", {.left = 120, .top = 2100, .width = 3360, .height = 1455}};
  TextBox txtRemark{this, "txtRemark", {.container = &tabPages, .page = 0, .left = 120, .top = 480, .width = 3120, .height = 855, .text = "Erste Zeile\r\nZweite Zeile"}};
  CheckBox chkRound{this, "chkRound", {.container = &tabPages, .page = 1, .left = 120, .top = 480, .width = 2400, .height = 255, .caption = "Runden"}};
  TabStrip tbsView{this, "tbsView", {.left = 3600, .top = 2100, .width = 3480, .height = 375}};
  Slider sldZoom{this, "sldZoom", {.left = 3600, .top = 2580, .width = 2400, .height = 420}};
  ImageList imlColours{this, "imlColours"};
  ImageCombo icbColour{this, "icbColour", {.left = 3600, .top = 3120, .width = 2400, .height = 330}};
  FlexGrid grdPos{this, "grdPos", {.left = 120, .top = 3660, .width = 6960, .height = 1335}};
  Timer tmrClock{this, "tmrClock"};
  CommonDialog dlgFile{this, "dlgFile"};
  StatusBar sbStatus{this, "sbStatus", {.height = 315}};
};

}  // namespace ui::qt
