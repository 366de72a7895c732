#pragma once
// The free text of a position: up to 16 lines stored in the project file
// as the section "<position section>T1", every line behind a "|" so that
// no line can be taken for a section header or a key.
#include <string>

#include "platform/controls.h"
#include "platform/forms.h"

class frmText : public ui::Form {
 public:
  frmText();
  void Form_Load() override;
  void Form_Deactivate() override;

  // Fills Text1 from the project file.
  void LoadPositionText();
  // Writes Text1 to the project file (no section for an empty text) and
  // flushes the file.
  void SavePositionText();

  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdReload_Click();
  void Text1_KeyPress(int& KeyAscii);

  ui::TextBox Text1{this, "Text1",
                    {.left = 120,
                     .top = 120,
                     .width = 7200,
                     .height = 3900,
                     .font = gfx::Font{.name = "Courier New", .size = 10}}};
  ui::CommandButton cmdOK{
      this, "cmdOK", {.left = 120, .top = 4200, .width = 1200, .height = 375, .caption = "lblOK"}};
  ui::CommandButton cmdCancel{
      this, "cmdCancel", {.left = 1440, .top = 4200, .width = 1200, .height = 375, .caption = "lblCancel"}};
  ui::CommandButton cmdReload{
      this, "cmdReload", {.left = 6120, .top = 4200, .width = 1200, .height = 375, .caption = "lblReload"}};

  // The text section this dialog edits.
  const std::string& TextSection() const { return section_; }

 private:
  std::string section_;
};
