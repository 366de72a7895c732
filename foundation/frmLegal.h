#pragma once
// A notice the user may switch off: a text of several lines with a box by
// which the user asks not to see it again. The opener loads the window,
// may put a title key into its caption, a text key into Text1 and the name
// of the switch into SettingsKey, and shows it only when the switch read
// from the user's section is not "FALSE" (the launcher's help menu shows
// its legal notice always). OK stores the switch.
#include <string>

#include "platform/controls.h"
#include "platform/forms.h"

class frmLegal : public ui::Form {
 public:
  frmLegal();
  void Form_Load() override;
  void Form_Activate() override;
  void cmdOK_Click();

  // The settings key of the user's choice; "ShowLegal" after loading.
  std::string SettingsKey;
  // The settings file that holds the switch; empty: the program's own
  // (gProgramIni).
  std::string SettingsFile;
  // Where the text comes from: with a section named, all lines of that
  // section of TextFile; else the multi-line language text of the key the
  // opener left in Text1.
  std::string TextSection;
  std::string TextFile;
  // OK writes the settings file to disk at once; an opener that writes
  // its settings file back itself (the launcher, when it closes) clears it.
  bool FlushOnClose = true;

  // The settings file the switch is read from and written to.
  std::string SwitchFile() const;

  // OK comes first, in the tab order and in the window's own order: the
  // window opens with the focus on it, so that Enter and Space close it
  // (the text only scrolls).
  ui::CommandButton cmdOK{this, "cmdOK",
                          {.left = 1680, .top = 4080, .width = 1695, .height = 435, .caption = "lblOK", .tabIndex = 0}};
  ui::CheckBox chkNoMore{this, "chkNoMore",
                         {.left = 240, .top = 3720, .width = 4785, .height = 255, .caption = "chkNoMore", .tabIndex = 1}};
  ui::TextBox Text1{this, "Text1",
                    {.left = 0, .top = 0, .width = 5145, .height = 3615, .text = "hlpLEGAL\r\n", .tabIndex = 2}};

 private:
  // The keys of title and text as the opener left them before the first
  // activation; every activation shows their texts again.
  bool keysTaken_ = false;
  std::string captionKey_;
  std::string textKey_;
};
