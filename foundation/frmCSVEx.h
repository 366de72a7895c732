#pragma once
// The CSV export dialog: the user picks the file (the save dialog opens
// as soon as the dialog shows), the columns and their order, and whether
// to export all programs' rows, a header line and the whole order code.
// The choice is kept per user in the program settings file (key
// CVSsettings). The dialog is hidden, never destroyed, so it keeps its
// column list for the run.
#include <string>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

namespace ui {
class FlexGrid;
}

class frmCSVEx : public ui::Form {
 public:
  frmCSVEx();

  void Form_Load() override;
  void Form_Activate() override;
  void cmdMoveUP_Click();
  void cmdMoveDown_Click();
  void cmdReset_Click();
  void cmdCancel_Click();
  void cmdOK_Click();

  // The default settings for FGausgabe: every visible column, exported,
  // in grid order; own rows only, with header line and full order code.
  std::string DefaultCsvSettings() const;
  // The user's stored settings, or the default.
  std::string LoadCsvSettings() const;
  // Fills the column list and the check boxes from CsvSettings.
  void ApplyCsvSettings();
  // Stores the list and the check boxes as the user's settings.
  void SaveCsvSettings();

  // The grid whose rows are exported; set by the caller before showing.
  ui::FlexGrid* FGausgabe = nullptr;
  // The file chosen in the save dialog of this showing.
  std::string ExportFileName;
  // The settings string the dialog was last filled from.
  std::string CsvSettings;

  ui::Label lblColumns{this, "lblColumns",
                       {.left = 120, .top = 120, .width = 3015, .height = 255, .caption = "lblColumns"}};
  ui::ListBox lstColumns{this, "lstColumns", {.left = 120, .top = 420, .width = 3015, .height = 2955}};
  ui::CommandButton cmdMoveUP{this, "cmdMoveUP",
                              {.left = 3240, .top = 420, .width = 375, .height = 375, .caption = "5",
                               .font = gfx::Font{.name = "Marlett", .size = 10}}};
  ui::CommandButton cmdMoveDown{this, "cmdMoveDown",
                                {.left = 3240, .top = 900, .width = 375, .height = 375, .caption = "6",
                                 .font = gfx::Font{.name = "Marlett", .size = 10}}};
  ui::CheckBox chkAllPositions{this, "chkAllPositions",
                               {.left = 120, .top = 3480, .width = 5175, .height = 255, .caption = "chkAllPos"}};
  ui::CheckBox chkInclHeads{this, "chkInclHeads",
                            {.left = 120, .top = 3780, .width = 5175, .height = 255, .caption = "chkInclHeads"}};
  ui::CheckBox chkFullOrderName{
      this, "chkFullOrderName",
      {.left = 120, .top = 4080, .width = 5175, .height = 255, .caption = "chkFullOrderName"}};
  ui::CommandButton cmdReset{this, "cmdReset",
                             {.left = 3840, .top = 420, .width = 1455, .height = 375, .caption = "lblReset"}};
  ui::CommandButton cmdOK{this, "cmdOK",
                          {.left = 3840, .top = 2520, .width = 1455, .height = 375, .caption = "lblOK",
                           .enabled = false}};
  ui::CommandButton cmdCancel{this, "cmdCancel",
                              {.left = 3840, .top = 3000, .width = 1455, .height = 375, .caption = "lblCancel"}};
  ui::CommonDialog dlgSave{this, "dlgSave"};
};
