#pragma once
// The project data dialog: the header of a project file (project, bill of
// quantities and customer, contact, clerk, the numbering of positions and
// the price list). A project window opens it modally; it is hidden, not
// destroyed, when it closes, and keeps what it loaded until it is opened
// for another project or was closed with OK or Cancel.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/forms.h"

class frmPrDat : public ui::Form {
 public:
  frmPrDat();
  void Form_Load() override;
  void Form_Activate() override;
  // Fills the dialog from the project (RepriceProject), unless it shows
  // that project already.
  void LoadProjectData();
  void Form_Unload(int& Cancel) override;
  void Command1_Click();
  void Command2_Click();
  void Text11_GotFocus();
  void Text11_KeyPress(int& KeyAscii);
  void Text6_KeyPress(int& KeyAscii);
  void Text8_KeyPress(int& KeyAscii);

  // The caption the dialog was last filled for ("": fill it again).
  std::string LoadedCaption;
  // The project's list got another title since it was priced: it is
  // re-priced when the dialog closes, once, unless OK re-prices it with
  // another list anyway.
  bool RepricePending = false;
  void RunPendingReprice();
  // The price list file of each entry of Combo1 (and one empty entry more).
  std::vector<std::string> PriceListFiles;

  // ---- Controls.
  ui::Label lblName{this, "lblName", {.left = 3300, .top = 120, .width = 3000, .height = 255, .caption = "lblName"}};
  ui::Label lblProjekt{this, "lblProjekt", {.left = 120, .top = 420, .width = 1620, .height = 255, .caption = "lblProjekt"}};
  ui::TextBox Text1{this, "Text1", {.left = 1800, .top = 390, .width = 1380, .height = 315}};
  ui::TextBox Text2{this, "Text2", {.left = 3300, .top = 390, .width = 5340, .height = 315}};
  ui::Label lblLV{this, "lblLV", {.left = 120, .top = 820, .width = 1620, .height = 255, .caption = "lblLV"}};
  ui::TextBox Text3{this, "Text3", {.left = 1800, .top = 790, .width = 1380, .height = 315}};
  ui::TextBox Text4{this, "Text4", {.left = 3300, .top = 790, .width = 5340, .height = 315}};
  ui::Label lblclient{this, "lblclient", {.left = 120, .top = 1220, .width = 1620, .height = 255, .caption = "lblclient"}};
  ui::TextBox Text5{this, "Text5", {.left = 1800, .top = 1190, .width = 1380, .height = 315}};
  ui::TextBox Text6{this, "Text6", {.left = 3300, .top = 1190, .width = 5340, .height = 900}};
  ui::Label lblKontakt{this, "lblKontakt", {.left = 1800, .top = 2220, .width = 3000, .height = 255, .caption = "lblKontakt"}};
  ui::TextBox Text7{this, "Text7", {.left = 1800, .top = 2480, .width = 6840, .height = 315}};
  ui::Label lblclerc{this, "lblclerc", {.left = 120, .top = 2910, .width = 1620, .height = 255, .caption = "lblclerc"}};
  ui::TextBox Text10{this, "Text10", {.left = 1800, .top = 2880, .width = 6840, .height = 315}};
  ui::Label lblSW{this, "lblSW", {.left = 120, .top = 3750, .width = 1620, .height = 255, .caption = "lblSW"}};
  ui::TextBox Text11{this, "Text11", {.left = 1800, .top = 3720, .width = 900, .height = 315}};
  // The numbering pattern: six one-character fields between points, and an
  // example below them; shown only.
  ui::ControlArray<ui::Label> lblDigit{this, "lblDigit"};
  ui::ControlArray<ui::Label> lblDot{this, "lblDot"};
  ui::Label lblexmpl{this, "lblexmpl", {.left = 120, .top = 4410, .width = 1620, .height = 255, .caption = "lblexmpl"}};
  ui::Label lblExample{this, "lblExample", {.left = 1800, .top = 4410, .width = 1500, .height = 255}};
  ui::Frame fraSORT{this, "fraSORT", {.left = 3300, .top = 3300, .width = 5340, .height = 1200, .caption = "lblSortTyp"}};
  ui::OptionButton OptGAEB{this, "OptGAEB", {.container = &fraSORT, .left = 120, .top = 300, .width = 5040, .height = 315, .caption = "lblsoGAEB"}};
  ui::OptionButton OptFREI{this, "OptFREI", {.container = &fraSORT, .left = 120, .top = 720, .width = 5040, .height = 315, .caption = "lblsoFREI"}};
  ui::Label lblPL{this, "lblPL", {.left = 120, .top = 4740, .width = 1620, .height = 255, .caption = "lblPL"}};
  ui::ComboBox Combo1{this, "Combo1", {.left = 1800, .top = 4710, .width = 6840, .height = 315}};
  ui::Label lblrem{this, "lblrem", {.left = 120, .top = 5160, .width = 3000, .height = 255, .caption = "lblrem"}};
  ui::TextBox Text8{this, "Text8", {.left = 120, .top = 5420, .width = 8520, .height = 1500}};
  ui::CommandButton Command1{this, "Command1", {.left = 6120, .top = 7080, .width = 1200, .height = 375, .caption = "cmdOK"}};
  ui::CommandButton Command2{this, "Command2", {.left = 7440, .top = 7080, .width = 1200, .height = 375, .caption = "cmdCancel"}};
};

// The customer and remarks texts as they are stored: each line of `w`
// characters or more cut into pieces, at the last blank among the first
// `w` characters as long as there is one, else every `w` characters; the
// pieces joined by CR LF. An empty text stays empty.
std::string WrapProjectLines(const std::string& text, int w);
