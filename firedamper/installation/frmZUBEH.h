#pragma once
// The accessories dialog of the fire damper program: one row for every
// accessory that fits the damper selected in the main window, with its
// quantity for a number of dampers, its unit and unit price, the sum of
// all rows, and a button per row that stores the row as a position of its
// own in the project file. Size, pipe diameter, lip seal and actuator side
// choices change DamperTypeData and DamperSelection while the dialog is
// open; closing it sets the main window's damper up as it was.
//
// The main window opens it modally (after RestorePosition for a stored
// accessory position):
//   ui::Default<fdx::frmZUBEH>().Show(ui::vbModal);
#include <array>
#include <cstdint>
#include <string>

#include "firedamper/model/DamperState.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/forms.h"

namespace fdx {

// The size text stored under BM for an accessory of the kind on the
// current damper (empty: no BM key); `withHeight` tells whether the
// damper's height goes before it under Hm.
std::string AccessorySizeText(std::int32_t kind, bool& withHeight);

class frmZUBEH : public ui::Form {
 public:
  frmZUBEH();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& Cancel) override;

  // The dialog's next activation restores the stored position
  // (CurrentSection, CurrentEinga2) instead of taking the main window's
  // sizes.
  void RestorePosition();
  void RestorePositionInt();

  void BuildAccessoryRows();
  void FillSizeLists(std::int32_t width, std::int32_t height);
  void FillLengthList();
  // `keepTyped`: the quantities the person typed stay (another number of
  // dampers); otherwise every row is computed afresh.
  void UpdateAccessoryRows(bool keepTyped = false);

  void cmbBreit_Click();
  void cmbHoch_Click();
  void cmbLang_Click();
  void chkwiemain_Click();
  void txtAnzKla_Change();
  void cmbMotLag_Click();
  void chkLippDicht_Click();
  void cmbRohrDM_Click();
  void txtANZ_Change(int Index);
  void txtANZ_GotFocus(int Index);
  void txtPos_KeyPress(int& KeyAscii);
  void cmdSave_Click(int Index);
  void cmdDone_Click();

  // The accessory inputs string of the row as the store writes it.
  std::string AccessoryInputs(int row);

  // The kind shown in each row and the row of each kind (-1: not offered).
  std::array<std::int32_t, 94> KindOfRow{};
  std::array<std::int16_t, 94> RowOfKind{};
  std::string SaveSection;
  std::int16_t RestorePending = 0;
  std::int32_t RestoredWidth = 0;
  std::int32_t RestoredHeight = 0;
  std::int32_t RestoredLength = 0;
  DamperTypeDataRecord SavedTypeData;
  // The inputs string of the stored position the dialog was restored
  // from ("" for a dialog opened on the main window's damper).
  std::string RestoredEingaben;

  ui::CheckBox chkwiemain{this, "chkwiemain", {.left = 120, .top = 30, .width = 5000, .height = 255, .caption = "lblwiemain"}};
  ui::Label lblBreit{this, "lblBreit", {.left = 60, .top = 330, .width = 1035, .height = 255, .caption = "lblBreit"}};
  ui::ComboBox cmbBreit{this, "cmbBreit", {.left = 1140, .top = 300, .width = 885, .height = 315}};
  ui::Label lblmm1{this, "lblmm1", {.left = 2055, .top = 330, .width = 300, .height = 255, .caption = "mm"}};
  ui::Label lblHoch{this, "lblHoch", {.left = 2355, .top = 330, .width = 960, .height = 255, .caption = "lblHoch"}};
  ui::ComboBox cmbHoch{this, "cmbHoch", {.left = 3360, .top = 300, .width = 885, .height = 315}};
  ui::Label lblmm2{this, "lblmm2", {.left = 4275, .top = 330, .width = 300, .height = 255, .caption = "mm"}};
  ui::Label lblLang{this, "lblLang", {.left = 4680, .top = 330, .width = 1035, .height = 255, .caption = "lblLang"}};
  ui::Label lblDxDN{this, "lblDxDN", {.left = 4680, .top = 330, .width = 1035, .height = 255, .caption = "lblDxDN", .visible = false}};
  ui::ComboBox cmbLang{this, "cmbLang", {.left = 5760, .top = 300, .width = 885, .height = 315}};
  ui::Label lblmm3{this, "lblmm3", {.left = 6675, .top = 330, .width = 300, .height = 255, .caption = "mm"}};

  ui::Label lblMotLag{this, "lblMotLag", {.left = 60, .top = 960, .width = 1035, .height = 255, .caption = "lblMotLag", .visible = false}};
  ui::ComboBox cmbMotLag{this, "cmbMotLag", {.left = 1140, .top = 930, .width = 1500, .height = 315, .visible = false}};
  ui::Label lblRohrDM{this, "lblRohrDM", {.left = 2700, .top = 960, .width = 1035, .height = 255, .caption = "lblRohrDM", .visible = false}};
  ui::ComboBox cmbRohrDM{this, "cmbRohrDM", {.left = 3780, .top = 930, .width = 1275, .height = 315, .visible = false}};
  ui::CheckBox chkLippDicht{this, "chkLippDicht", {.left = 5130, .top = 960, .width = 2355, .height = 255, .caption = "chkLippDicht", .visible = false}};

  ui::Label lblPos{this, "lblPos", {.left = 60, .top = 1560, .width = 1035, .height = 255, .caption = "shoPos"}};
  ui::TextBox txtPos{this, "txtPos", {.left = 1140, .top = 1530, .width = 1500, .height = 285}};
  ui::Label lblPosArt{this, "lblPosArt", {.left = 2700, .top = 1560, .width = 1035, .height = 255, .caption = "lblPosArt"}};
  ui::ComboBox cmbPosArt{this, "cmbPosArt", {.left = 3780, .top = 1530, .width = 2400, .height = 315}};
  ui::Label lblforNKla{this, "lblforNKla", {.left = 60, .top = 1980, .width = 3165, .height = 255, .caption = "lblforNKla"}};
  ui::TextBox txtAnzKla{this, "txtAnzKla", {.left = 3270, .top = 1950, .width = 495, .height = 285, .text = "1"}};

  ui::Label lblBez{this, "lblBez", {.left = 60, .top = 2310, .width = 3165, .height = 255, .caption = "lblBez"}};
  ui::Label lblAnz{this, "lblAnz", {.left = 3270, .top = 2310, .width = 495, .height = 255, .caption = "shoNum"}};
  ui::Label lblPreis1{this, "lblPreis1", {.left = 4440, .top = 2310, .width = 765, .height = 255, .caption = "sorP1"}};

  // Element 0 of each row array is the design-time row; the others are
  // loaded below it, one per offered accessory.
  ui::ControlArray<ui::Label> lblbesch{this, "lblbesch"};
  ui::ControlArray<ui::TextBox> txtANZ{this, "txtANZ"};
  ui::ControlArray<ui::Label> lblEinh{this, "lblEinh"};
  ui::ControlArray<ui::Label> lblPreis{this, "lblPreis"};
  ui::ControlArray<ui::CommandButton> cmdSave{this, "cmdSave"};

  ui::Label lblSum{this, "lblSum", {.left = 3270, .top = 2880, .width = 1125, .height = 255, .caption = "txtSum"}};
  ui::Label lblSumme{this, "lblSumme", {.left = 4440, .top = 2880, .width = 765, .height = 255}};
  ui::CommandButton cmdDone{this, "cmdDone", {.left = 5250, .top = 3150, .width = 2235, .height = 375, .caption = "lblOK"}};

 private:
  void ZubehoerSpeichern(const std::string& kind, bool isMainKind, int row);
  void PutPositionValue(const std::string& key, const std::string& value);
  // The price of a row's accessory as shown, its row state updated.
  void ShowRowPrice(int row, std::int32_t kind);
  // The kind's quantity for the number of dampers in txtAnzKla.
  std::int32_t QuantityFor(std::int32_t kind, std::int32_t dampers);
  // Rebuilds the height list for the current width.
  void FillHeightList();
  int LastRow() const;
  bool sizeBusy_ = false;
  // Rows whose quantity the person typed (or the restore set), and the
  // dialog's own filling of the rows, which is no typing.
  std::array<bool, 94> typedRow_{};
  bool fillingRows_ = false;
};

}  // namespace fdx
