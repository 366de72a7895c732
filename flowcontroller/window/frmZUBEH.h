#pragma once
// The accessory dialog of the volume flow controller program: one row for
// every accessory the current type offers, with its quantity for a number
// of controllers, its unit and unit price, the sum of the rows, and a
// button per row that stores the row as a position of its own. The dialog
// works on the size record and puts the main window's size back when it
// closes.
//
// The main window opens it modally, after RestorePosition when a stored
// accessory position is loaded:
//   ui::Default<vcx::frmZUBEH>().Show(ui::vbModal, &mainWindow);
#include <array>
#include <cstdint>
#include <string>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/window/frmZUBEH_Catalogue.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/forms.h"

namespace vcx {

class frmZUBEH : public ui::Form {
 public:
  frmZUBEH();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& Cancel) override;

  // The next activation restores the loaded accessory position
  // (CurrentSection, CurrentEinga2) instead of taking the main window's
  // size.
  void RestorePosition();
  void RestorePositionInt();

  void BuildAccessoryRows();
  // Fills the width (and, for types with matrix rows, the height) list and
  // selects B and H.
  void FillAccessorySizes(std::int32_t B, std::int32_t H);
  void UpdateAccessoryRows();

  void chkwiemain_Click();
  void cmbBreit_Click();
  void cmbHoch_Click();
  void txtAnzKla_Change();
  void txtAnzKla_KeyPress(int& KeyAscii);
  void txtAnz_Change(int Index);
  void txtAnz_GotFocus(int Index);
  void txtAnz_KeyPress(int Index, int& KeyAscii);
  void txtPos_KeyPress(int& KeyAscii);
  void cmdSave_Click(int Index);
  void cmdDone_Click();

  // The accessory inputs string (key Einga2) with `row` the row stored.
  std::string AccessoryInputsString(int row);

  // Row -> item and item -> row (-1: the item is not offered).
  std::array<std::int32_t, kAccessoryItems> RowItem{};
  std::array<std::int32_t, kAccessoryItems> ItemRow{};
  int RowCount = 0;
  bool RestorePending = false;
  // The size record as the main window had it when the dialog loaded.
  ControllerSizeDataRecord SavedSize;

  ui::Label lblforNVCX{this, "lblforNVCX", {.left = 120, .top = 150, .width = 3000, .height = 255, .caption = "lblforNVCX"}};
  ui::TextBox txtAnzKla{this, "txtAnzKla", {.left = 3180, .top = 120, .width = 600, .height = 285, .text = "1"}};
  ui::CheckBox chkwiemain{this, "chkwiemain", {.left = 120, .top = 540, .width = 5400, .height = 255, .caption = "lblwiemain"}};
  ui::Label lblBreit{this, "lblBreit", {.left = 120, .top = 930, .width = 1200, .height = 255, .caption = "lblBreit"}};
  ui::ComboBox cmbBreit{this, "cmbBreit", {.left = 1380, .top = 900, .width = 900, .height = 315}};
  ui::Label lblmm1{this, "lblmm1", {.left = 2340, .top = 930, .width = 360, .height = 255, .caption = "mm"}};
  ui::Label lblHoch{this, "lblHoch", {.left = 2820, .top = 930, .width = 900, .height = 255, .caption = "lblHoch"}};
  ui::ComboBox cmbHoch{this, "cmbHoch", {.left = 3780, .top = 900, .width = 900, .height = 315}};
  ui::Label lblmm2{this, "lblmm2", {.left = 4740, .top = 930, .width = 360, .height = 255, .caption = "mm"}};

  ui::Label lblPos{this, "lblPos", {.left = 120, .top = 1410, .width = 660, .height = 255, .caption = "shoPos"}};
  ui::TextBox txtPos{this, "txtPos", {.left = 840, .top = 1380, .width = 1500, .height = 285}};
  ui::Label lblPosArt{this, "lblPosArt", {.left = 2520, .top = 1410, .width = 1140, .height = 255, .caption = "lblPosArt"}};
  ui::ComboBox cmbPosArt{this, "cmbPosArt", {.left = 3720, .top = 1380, .width = 2940, .height = 315}};

  ui::Label lblBez{this, "lblBez", {.left = 120, .top = 1860, .width = 3165, .height = 255, .caption = "lblBez"}};
  ui::Label lblAnz{this, "lblAnz", {.left = 3330, .top = 1860, .width = 660, .height = 255, .caption = "shoNum"}};
  ui::Label lblPreis1{this, "lblPreis1", {.left = 4650, .top = 1860, .width = 1000, .height = 255, .caption = "sorP1"}};

  // Element 0 of each row array is the design row; the others are loaded
  // below it, one per offered item.
  ui::ControlArray<ui::Label> lblbesch{this, "lblbesch"};
  ui::ControlArray<ui::TextBox> txtAnz{this, "txtAnz"};
  ui::ControlArray<ui::Label> lblEinh{this, "lblEinh"};
  ui::ControlArray<ui::Label> lblPreis{this, "lblPreis"};
  ui::ControlArray<ui::CommandButton> cmdSave{this, "cmdSave"};

  ui::Label lblSum{this, "lblSum", {.left = 3330, .top = 2490, .width = 1260, .height = 255, .caption = "txtSum"}};
  ui::Label lblSumme{this, "lblSumme", {.left = 4650, .top = 2490, .width = 1000, .height = 255}};
  ui::CommandButton cmdDone{this, "cmdDone", {.left = 5730, .top = 2760, .width = 1500, .height = 375, .caption = "lblOK"}};

 private:
  // True when the row was stored.
  bool ZubehoerSpeichern(const std::string& kind, bool askDuplicate, int row);
  // The row's store button as the row stands: after a store of the row,
  // as long as its quantity is the one stored, off and naming the number.
  void ShowStoredRow(int row);
  struct StoredRow {
    std::string number, quantity;
    void clear() { number.clear(), quantity.clear(); }
  };
  std::array<StoredRow, kAccessoryItems> storedAs_{};
  // The store buttons' translated caption.
  std::string saveCaption_;
  // The row's price shown in the price format, its label and button state
  // set from it.
  void ShowRowPrice(int row);
  // Rebuilds the height list for the current column; `wanted` is chosen
  // when the column has it, else the first valid height.
  void FillHeights(std::int32_t wanted);
  bool HasSizeRows() const;
  bool sizeBusy_ = false;
};

}  // namespace vcx
