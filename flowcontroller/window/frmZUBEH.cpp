#include "flowcontroller/window/frmZUBEH.h"

#include <algorithm>
#include <initializer_list>

#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/PositionRecord.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/TOPOSLIS.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "foundation/PriceListHeader.h"
#include "foundation/AccessoryRows.h"
#include "foundation/NumberBox.h"
#include "foundation/PositionStore.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/StoreWindowForm.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/frontend.h"
#include "platform/grid.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

constexpr const char* kPrefix = "VCX";
constexpr int kSortColumn = 15;
constexpr int kSectionColumn = 16;
constexpr double kRowStep = 330;

VCX_DIM& Main() { return ui::Default<VCX_DIM>(); }

// A whole number of a typed text (its leading number, halves to even); a
// text beyond the range counts as none.
std::int32_t WholeOf(const std::string& text) {
  try {
    return vb::CLng(vb::Val(text));
  } catch (const vb::Error&) {
    return 0;
  }
}

bool IsDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits and the editing keys only: a quantity or a controller count.
void DigitsOnly(int& KeyAscii) {
  if (KeyAscii >= 32 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
}

}  // namespace

frmZUBEH::frmZUBEH()
    : Form("frmZUBEH", {.clientWidth = 7380, .clientHeight = 3240, .caption = "txtZubeh",
                        .borderStyle = ui::vbFixedDialog}) {
  for (ui::ComboBox* c : {&cmbBreit, &cmbHoch, &cmbPosArt}) c->SetStyle(ui::vbComboDropdownList);
  for (const char* key : {"txtNorm", "txtBeauf", "txtAlt", "txtMay"}) cmbPosArt.AddItem(key);
  txtAnzKla.SetAlignment(ui::vbRightJustify);
  txtAnzKla.SetMaxLength(4);
  lblBreit.SetAlignment(ui::vbRightJustify);
  lblHoch.SetAlignment(ui::vbRightJustify);
  lblAnz.SetAlignment(ui::vbRightJustify);
  lblPreis1.SetAlignment(ui::vbRightJustify);
  lblSumme.SetAlignment(ui::vbRightJustify);

  lblbesch.Add(0, {.left = 120, .top = 2190, .width = 3165, .height = 255, .visible = false});
  txtAnz.Add(0, {.left = 3330, .top = 2160, .width = 660, .height = 285, .visible = false});
  lblEinh.Add(0, {.left = 4050, .top = 2190, .width = 540, .height = 255, .visible = false});
  lblPreis.Add(0, {.left = 4650, .top = 2190, .width = 1000, .height = 255, .visible = false})
      .SetAlignment(ui::vbRightJustify);
  cmdSave.Add(0, {.left = 5730, .top = 2160, .width = 1500, .height = 300, .caption = "lbl2Pos", .visible = false});
  txtAnz[0].SetAlignment(ui::vbRightJustify);
  txtAnz[0].SetMaxLength(4);
  cmdDone.SetCancel(true);
  // Enter closes the dialog as OK does, wherever the focus stands but on a
  // store button.
  cmdDone.SetDefault(true);

  chkwiemain.Click = [this] { chkwiemain_Click(); };
  cmbBreit.Click = [this] { cmbBreit_Click(); };
  cmbHoch.Click = [this] { cmbHoch_Click(); };
  txtAnzKla.Change = [this] { txtAnzKla_Change(); };
  txtAnzKla.KeyPress = [this](int& KeyAscii) { txtAnzKla_KeyPress(KeyAscii); };
  txtAnz.Change = [this](int Index) { txtAnz_Change(Index); };
  txtAnz.GotFocus = [this](int Index) { txtAnz_GotFocus(Index); };
  txtAnz.KeyPress = [this](int Index, int& KeyAscii) { txtAnz_KeyPress(Index, KeyAscii); };
  txtPos.KeyPress = [this](int& KeyAscii) { txtPos_KeyPress(KeyAscii); };
  cmdSave.Click = [this](int Index) { cmdSave_Click(Index); };
  cmdDone.Click = [this] { cmdDone_Click(); };
}

// ---- Opening and closing ----------------------------------------------------------

void frmZUBEH::Form_Load() {
  SetIcon(Main().Icon());
  SavedSize = ControllerSizeData;
  // The design's keys first: the rows get texts, which are no keys.
  TranslateForm(*this);
  BuildAccessoryRows();
  SetCaption(vb::Replace(Caption(), "%s", TypeDisplayCode(ControllerSizeData.Type)));
  txtPos.SetText(NextPosNr);
}

void frmZUBEH::Form_Activate() {
  cmbPosArt.SetListIndex(0);
  if (vb::Left(lblPos.Caption(), 1) != "&") lblPos.SetCaption("&" + lblPos.Caption());
  const std::string controllers = Main().Text1[7].Text();
  if (vb::Val(controllers) > 0) txtAnzKla.SetText(controllers);
  if (RestorePending) {
    // The restored quantities stay as they were stored.
    RestorePositionInt();
    return;
  }
  ControllerSizeDataRecord& d = ControllerSizeData;
  d.B = SavedSize.B;
  d.H = SavedSize.H;
  d.L = SavedSize.L;
  FillAccessorySizes(d.B, d.H);
  if (chkwiemain.Value() == ui::vbChecked)
    chkwiemain_Click();
  else
    chkwiemain.SetValue(ui::vbChecked);
  UpdateAccessoryRows();
}

void frmZUBEH::Form_Unload(int& Cancel) {
  (void)Cancel;
  ControllerSizeData = SavedSize;
  try {
    SelectSize(SavedSize.Type, SavedSize.Col, SavedSize.Row, SavedSize.Silencer);
  } catch (const vb::Error&) {
    // A main window without a size of its type keeps the record as it was.
    ControllerSizeData = SavedSize;
  }
}

void frmZUBEH::cmdDone_Click() { ui::Unload(*this); }

// ---- Rows -------------------------------------------------------------------------

void frmZUBEH::BuildAccessoryRows() {
  RowItem.fill(-1);
  ItemRow.fill(-1);
  int row = 0;
  for (std::int32_t i = 0; i < kAccessoryItems; ++i) {
    if (!AccessoryAvailable(i)) continue;
    RowItem[static_cast<size_t>(row)] = i;
    ItemRow[static_cast<size_t>(i)] = row;
    if (!lblbesch.Exists(row)) {
      const double top = txtAnz[row - 1].Top() + kRowStep;
      lblbesch.Load(row).SetTop(lblbesch[row - 1].Top() + kRowStep);
      txtAnz.Load(row).SetTop(top);
      lblEinh.Load(row).SetTop(lblbesch[row].Top());
      lblPreis.Load(row).SetTop(lblbesch[row].Top());
      cmdSave.Load(row).SetTop(cmdSave[row - 1].Top() + kRowStep);
    }
    lblbesch[row].SetCaption("&" + LngText(AccessoryLabelKey(i)));
    if (row == 0) saveCaption_ = cmdSave[0].Caption();
    cmdSave[row].SetCaption(saveCaption_);
    lblEinh[row].SetCaption(AccessoryUnitText(i));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblbesch[row], &txtAnz[row], &lblEinh[row],
                                                                &lblPreis[row], &cmdSave[row]})
      c->SetVisible(true);
    ++row;
  }
  RowCount = row;
  PlaceAccessorySum(*this, txtAnz[std::max(row - 1, 0)].Top(), kRowStep, lblSum, lblSumme, cmdDone);
}

void frmZUBEH::ShowRowPrice(int row) {
  const std::int32_t item = RowItem[static_cast<size_t>(row)];
  ShowAccessoryPrice(lblPreis[row], cmdSave[row], vb::Format(ConvertPrice(AccessoryPrice(item)), gPriceFormat));
  txtAnz_Change(row);
}

void frmZUBEH::UpdateAccessoryRows() {
  std::int32_t n = WholeOf(txtAnzKla.Text());
  if (n < 1) n = 1;
  // Another size or count is another row than the one stored.
  for (int row = 0; row < RowCount; ++row) storedAs_[static_cast<size_t>(row)].clear();
  for (int row = 0; row < RowCount; ++row) {
    txtAnz[row].SetText(std::to_string(AccessoryPackCount(RowItem[static_cast<size_t>(row)], n)));
    ShowRowPrice(row);
  }
}

void frmZUBEH::txtAnzKla_Change() { UpdateAccessoryRows(); }

void frmZUBEH::txtAnzKla_KeyPress(int& KeyAscii) { DigitsOnly(KeyAscii); }

void frmZUBEH::txtAnz_Change(int Index) {
  if (Index < 0 || Index >= RowCount) return;
  // The price is read in the format it was shown in, so that "1.234,50"
  // and "1,234.50" are the same amount.
  UpdateAccessorySum({txtAnz, lblPreis, cmdSave, lblSumme}, Index, RowCount,
                     [](const std::string& shown) { return ShownPriceValue(shown); });
  ShowStoredRow(Index);
  // While the project's list is refused no row has a price (nor a store
  // button, as for an item the list does not price): where the sum stands
  // the dialog says why.
  if (WindowPriceListRefused()) {
    lblSum.SetCaption(RefusedListPriceText());
    lblSumme.SetCaption("");
  }
}

void frmZUBEH::txtAnz_GotFocus(int Index) { SelectWholeText(txtAnz[Index]); }

void frmZUBEH::txtAnz_KeyPress(int Index, int& KeyAscii) {
  (void)Index;
  DigitsOnly(KeyAscii);
}

void frmZUBEH::txtPos_KeyPress(int& KeyAscii) { PositionNumberKeyPress(KeyAscii); }

// ---- Sizes ------------------------------------------------------------------------

bool frmZUBEH::HasSizeRows() const { return MaxSizeRow(ControllerSizeData.Type) >= 0; }

void frmZUBEH::FillHeights(std::int32_t wanted) {
  ControllerSizeDataRecord& d = ControllerSizeData;
  const bool busy = sizeBusy_;
  sizeBusy_ = true;
  cmbHoch.Clear();
  int chosen = -1;
  std::int32_t chosenRow = -1;
  for (std::int32_t r = 0; r <= MaxSizeRow(d.Type); ++r) {
    d.Row = r;
    SetSizeFromIndex();
    if (!SizeCombinationValid()) continue;
    cmbHoch.AddItem(std::to_string(d.H));
    cmbHoch.SetItemData(cmbHoch.NewIndex(), r);
    if (chosen < 0 && d.H == wanted) {
      chosen = cmbHoch.NewIndex();
      chosenRow = r;
    }
  }
  if (chosen < 0 && cmbHoch.ListCount() > 0) {
    chosen = 0;
    chosenRow = cmbHoch.ItemData(0);
  }
  if (chosen >= 0) cmbHoch.SetListIndex(chosen);
  d.Row = std::max(chosenRow, 0);
  SetSizeFromIndex();
  sizeBusy_ = busy;
}

void frmZUBEH::FillAccessorySizes(std::int32_t B, std::int32_t H) {
  ControllerSizeDataRecord& d = ControllerSizeData;
  const std::int32_t t = d.Type;
  sizeBusy_ = true;
  if (cmbHoch.Visible() && !IsRoundType(t) && HasSizeRows()) FillHeights(H);
  const std::int32_t row = d.Row;
  cmbBreit.Clear();
  int chosen = -1;
  for (std::int32_t c = 0; c <= MaxSizeColumn(t); ++c) {
    d.Col = c;
    SetSizeFromIndex();
    cmbBreit.AddItem(std::to_string(d.B));
    if (chosen < 0 && d.B == B) chosen = c;
  }
  if (chosen < 0) chosen = 0;
  cmbBreit.SetListIndex(chosen);
  d.Col = chosen;
  d.Row = row;
  if (!HasSizeRows()) {
    lblHoch.SetVisible(false);
    cmbHoch.SetVisible(false);
    lblmm2.SetVisible(false);
    d.Row = 0;
    lblBreit.SetCaption(LngText("lblDurch"));
  }
  SetSizeFromIndex();
  sizeBusy_ = false;
}

void frmZUBEH::chkwiemain_Click() {
  const bool ticked = chkwiemain.Value() == ui::vbChecked;
  cmbBreit.SetEnabled(!ticked);
  cmbHoch.SetEnabled(!ticked);
  if (!ticked || cmbBreit.ListCount() == 0) return;
  ControllerSizeDataRecord& d = ControllerSizeData;
  const ui::FlexGrid& sizes = Main().FGSizes;
  // The size chosen in the main window's matrix; a matrix without a chosen
  // cell leaves the size the main window had.
  const int col = sizes.Col() - sizes.FixedCols();
  if (col >= 0 && col < cmbBreit.ListCount()) {
    if (cmbBreit.ListIndex() != col)
      cmbBreit.SetListIndex(col);
    else
      cmbBreit_Click();
  }
  if (HasSizeRows()) {
    const int row = sizes.Row() - sizes.FixedRows();
    for (int i = 0; i < cmbHoch.ListCount(); ++i)
      if (cmbHoch.ItemData(i) == row) cmbHoch.SetListIndex(i);
  } else {
    d.Row = 0;
    SetSizeFromIndex();
  }
  UpdateAccessoryRows();
}

void frmZUBEH::cmbBreit_Click() {
  if (sizeBusy_ || cmbBreit.ListIndex() < 0) return;
  ControllerSizeDataRecord& d = ControllerSizeData;
  d.Col = cmbBreit.ListIndex();
  SetSizeFromIndex();
  if (HasSizeRows() && !IsRoundType(d.Type)) FillHeights(WholeOf(cmbHoch.Text()));
  UpdateAccessoryRows();
}

void frmZUBEH::cmbHoch_Click() {
  if (sizeBusy_ || cmbHoch.ListIndex() < 0) return;
  ControllerSizeData.Row = cmbHoch.ItemData(cmbHoch.ListIndex());
  SetSizeFromIndex();
  UpdateAccessoryRows();
}

// ---- Storing and restoring --------------------------------------------------------

void frmZUBEH::cmdSave_Click(int Index) {
  if (CheckPosNr(txtPos.Text()) != 0) {
    ui::MsgBox("Falsche Positionsnummer", ui::vbOKOnly);
    return;
  }
  const int kindIndex = std::clamp(cmbPosArt.ListIndex(), 0, 3);
  const std::string number = txtPos.Text();
  const bool stored = ZubehoerSpeichern(std::string(1, "NAaE"[kindIndex]), kindIndex < 2, Index);
  txtPos.SetText(NextPosNr);
  if (!stored || Index < 0 || Index >= RowCount) return;
  // The row says under which number it went, and its button is off until
  // the row changes, so that a second press (Enter on the button) cannot
  // store the same row again. The focus goes on to the next row, after
  // the last one to OK.
  storedAs_[static_cast<size_t>(Index)] = {number, txtAnz[Index].Text()};
  ShowStoredRow(Index);
  try {
    if (Index + 1 < RowCount)
      txtAnz[Index + 1].SetFocus();
    else
      cmdDone.SetFocus();
  } catch (const vb::Error&) {
    // A dialog that cannot take the focus now keeps it where it is.
  }
}

void frmZUBEH::ShowStoredRow(int row) {
  if (row < 0 || row >= RowCount) return;
  StoredRow& stored = storedAs_[static_cast<size_t>(row)];
  // A quantity typed after the store makes the row one to store again.
  if (!stored.number.empty() && txtAnz[row].Text() != stored.quantity) stored.clear();
  ui::CommandButton& save = cmdSave[row];
  if (stored.number.empty()) {
    save.SetCaption(saveCaption_);
    save.SetToolTipText("");
    return;
  }
  save.SetCaption(vb::Replace(LngText("lblStoredAs"), "%s", stored.number));
  save.SetToolTipText(vb::Replace(LngText("tltStoredAs"), "%s", stored.number));
  save.SetEnabled(false);
}

std::string frmZUBEH::AccessoryInputsString(int row) {
  std::string s = "0:" + cmbBreit.Text() + "," + cmbHoch.Text() + ",*";
  for (int k = 0; k < RowCount; ++k) {
    // The quantity as typed; a pasted text that is no plain number would
    // break the separators of the string, and goes in as its value.
    const std::string typed = vb::Trim(txtAnz[k].Text());
    const std::string quantity = typed.empty() || IsDigits(typed) ? typed : std::to_string(WholeOf(typed));
    s += std::to_string(RowItem[static_cast<size_t>(k)]) + ":" + quantity + ",";
  }
  return s + "*" + std::to_string(RowItem[static_cast<size_t>(row)]);
}

bool frmZUBEH::ZubehoerSpeichern(const std::string& kind, bool askDuplicate, int row) {
  if (row < 0 || row >= RowCount) return false;
  VCX_DIM& main = Main();
  const std::string number = txtPos.Text();
  if (CurrentSection.empty() ||
      PositionNumberOf(IniGetValue(CurrentSection, "Position", "", 0, gProjectFile)) != number)
    EditingStoredPosition = 0;

  std::string target;
  // Cancel stores nothing; the dialog stays open in every case.
  if (!StoreWindowForm::ChooseTarget(*this, number, kind, askDuplicate, EditingStoredPosition != 0, CurrentSection,
                                     target))
    return false;
  const std::int32_t quantity = StoredQuantity(txtAnz[row].Text());
  if (quantity < 1 || (number.empty() && ProjectSortType() != "FREI")) return false;

  const std::int32_t item = RowItem[static_cast<size_t>(row)];
  const ControllerSizeDataRecord& d = ControllerSizeData;
  // No price (the list has none for the item) is stored as none, not as
  // a price of its own.
  const std::string shown = lblPreis[row].Caption();
  const PositionPrices prices = PricesFromShown(ShownPriceValue(shown) > 0 ? shown : std::string(), quantity);
  const std::string typ = AccessoryOrderCode(item);
  const std::string best = AccessoryTypeCode(item);
  const std::string einga2 = AccessoryInputsString(row);
  // A fresh inputs string of the main window; its own stays as it was.
  const std::string kept = gEingaben;
  main.EingabenSichern();
  const std::string eingaben = gEingaben;
  gEingaben = kept;

  ui::FlexGrid& list = main.FGPoslist;
  PositionStoreRequest request{.prefix = kPrefix,
                               .number = number,
                               .kind = kind,
                               .target = target,
                               .recheckNumber = ProjectSortType() == "GAEB" && askDuplicate,
                               .grid = &list,
                               .sortColumn = kSortColumn,
                               .sectionColumn = kSectionColumn,
                               .poll = &main.Timer1,
                               .deletePosition =
                                   [](const std::string& s) { ui::Default<TOPOSLIS>().Delete_Position(s); }};
  const bool stored = StorePositionSection(
      request,
      [&](const StoredPosition& at) {
        list.SetTextMatrix(at.row, 0, number);
        list.SetTextMatrix(at.row, 1, kind);
        list.SetTextMatrix(at.row, 2, std::to_string(quantity));
        list.SetTextMatrix(at.row, 3, typ);
        list.SetTextMatrix(at.row, 13, prices.unit);
        list.SetTextMatrix(at.row, 14, prices.total);
        // An own position replaced by the accessory loses its companion;
        // its text section stays.
        IniDeleteSection(at.section + "SNX", gProjectFile);
        std::string body = "Version=V1.0\r\nPosition=" + number + "^" + kind +
                           "\r\nAnzahl=" + std::to_string(quantity) + "\r\nTyp=" + typ;
        if (!IsRoundType(d.Type)) body += "\r\nHm=" + std::to_string(d.H);
        body += "\r\nBM=" + std::to_string(d.B) + "\r\nPrei1=" + prices.unit + "\r\nPreis=" + prices.total +
                "\r\nSORT=" + at.sortValue + "\r\nEingaben=" + eingaben + "\r\nBEST=" + best +
                "\r\nEinga2=" + einga2;
        return body;
      },
      // Accessory positions raise no change event.
      {});
  main.ZeileFett();
  return stored;
}

void frmZUBEH::RestorePosition() { RestorePending = true; }

void frmZUBEH::RestorePositionInt() {
  RestorePending = false;
  ControllerSizeDataRecord& d = ControllerSizeData;
  txtPos.SetText(PositionNumberOf(IniGetValue(CurrentSection, "Position", "", 0, gProjectFile)));

  std::string s = CurrentEinga2;
  std::string sizes = SplitFirst(s, "*");
  std::string first = SplitFirst(sizes, ",");
  SplitFirst(first, ":");
  const std::int32_t B = WholeOf(first);
  const std::int32_t H = WholeOf(SplitFirst(sizes, ","));

  // The stored size's column and row; a size the type no longer has falls
  // back to the first of each.
  std::int32_t col = 0;
  for (std::int32_t c = 0; c <= MaxSizeColumn(d.Type); ++c) {
    d.Col = c;
    SetSizeFromIndex();
    if (d.B == B) {
      col = c;
      break;
    }
  }
  d.Col = col;
  std::int32_t row = 0;
  for (std::int32_t r = 0; r <= MaxSizeRow(d.Type); ++r) {
    d.Row = r;
    SetSizeFromIndex();
    if (d.H == H) {
      row = r;
      break;
    }
  }
  d.Row = row;
  SetSizeFromIndex();

  chkwiemain.SetValue(ui::vbUnchecked);
  chkwiemain.SetVisible(false);
  cmbBreit.SetEnabled(true);
  cmbHoch.SetEnabled(true);
  FillAccessorySizes(d.B, d.H);
  if (HasSizeRows())
    for (int i = 0; i < cmbHoch.ListCount(); ++i)
      if (WholeOf(cmbHoch.List(i)) == H) cmbHoch.SetListIndex(i);

  // The prices and the quantities for one controller, then the stored
  // quantities over them.
  txtAnzKla.SetText("");
  UpdateAccessoryRows();
  while (!s.empty() && s[0] != '*') {
    const std::string itemText = SplitFirst(s, ":");
    const std::string count = SplitFirst(s, ",");
    const std::int32_t item = WholeOf(itemText);
    if (item < 0 || item >= kAccessoryItems) continue;
    const int r = ItemRow[static_cast<size_t>(item)];
    if (r >= 0) txtAnz[r].SetText(count);
  }
}

}  // namespace vcx
