#pragma once
// The about box: the program's title, version and icon, and a button that
// starts the system information program, or, where there is none (on
// Linux always), shows what the system tells of itself.
// Shown modally from the help menu; destroyed when closed.
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/controls_picture.h"
#include "platform/forms.h"
#include "platform/os.h"
#include "platform/registry.h"

class frmAbout : public ui::Form {
 public:
  frmAbout();

  void Form_Load() override;
  void cmdOK_Click();
  void cmdSysInfo_Click();

  // What the title bar needs for the caption: its text in a title bar's
  // font and the room of the icon and the close box beside it, in twips.
  double CaptionRoom();
  static constexpr double kTitleBarChrome = 1800;

  // Starts the system information program where the registry says it is,
  // or shows the system's facts (the notice that none are available when
  // it tells nothing).
  void StartSysInfo();
  // The facts as the box shows them, one "label: value" a line ("" when
  // the system tells nothing).
  static std::string SystemFactsText(const os::SystemFacts& facts);

 private:
  void WidenForCaption();

 public:
  // A text value of the registry: true and the value when it could be
  // read, false and an empty value otherwise.
  bool GetKeyValue(os::RegRoot KeyRoot, std::string_view KeyName, std::string_view SubKeyRef,
                   std::string& KeyVal);

  ui::PictureBox picIcon{this, "picIcon", {.left = 240, .top = 240, .width = 540, .height = 540}};
  ui::Label lblTitle{this, "lblTitle", {.left = 1050, .top = 240, .width = 3885, .height = 480}};
  ui::Label lblVersion{this, "lblVersion", {.left = 1050, .top = 780, .width = 3885, .height = 225}};
  ui::Label lblDescription{this, "lblDescription",
                           {.left = 1050, .top = 1125, .width = 3885, .height = 1170}};
  ui::ControlArray<ui::Line> Line1{this, "Line1"};
  ui::Label lblDisclaimer{this, "lblDisclaimer",
                          {.left = 255, .top = 2625, .width = 3870, .height = 825}};
  ui::CommandButton cmdOK{
      this, "cmdOK", {.left = 4245, .top = 2625, .width = 1260, .height = 345, .caption = "OK"}};
  ui::CommandButton cmdSysInfo{this, "cmdSysInfo",
                               {.left = 4260, .top = 3075, .width = 1245, .height = 345,
                                .caption = "&Systeminfo..."}};
};
