/*
 * Runs a settings dialog with a label, a number box and a unit for each row of a limits table,
 * built at run time from element 0 of the control arrays. LimitsDialogCore does the work, and
 * LimitsDialogForm passes the box events to it once UseCore has run. LoadRows has to come before
 * ShowLoaded, which fills the boxes that LoadRows creates. Typed text reaches the table through
 * StoreBox, either when a box loses the focus or in Accept, which then saves the table.
 */
#include "foundation/LimitsDialog.h"

#include <initializer_list>

#include "foundation/NumberBox.h"
#include "foundation/NumberTexts.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {

LimitsTable::Index I16(int i) { return static_cast<LimitsTable::Index>(i); }

}  // namespace

LimitsDialogCore::LimitsDialogCore(ui::Form& dialog, ui::ControlArray<ui::TextBox>& boxes, LimitsTable table)
    : dialog_(dialog), boxes_(boxes), table_(std::move(table)) {}

void LimitsDialogCore::SetUpButtons(ui::CommandButton& ok, ui::CommandButton& cancel) {
  ok.SetDefault(true);
  cancel.SetCancel(true);
  // Without this, a box holding a value out of range would keep the user from leaving by Cancel.
  cancel.SetCausesValidation(false);
}

void LimitsDialogCore::LoadRows(ui::ControlArray<ui::Label>& labels, ui::ControlArray<ui::Label>& units,
                                double rowStep, bool boxesAfterButtons) {
  BuildRows(labels, units, rowStep);
  if (boxesAfterButtons)
    for (int i = 1; i <= table_.count(); ++i) boxes_[i].SetTabIndex(299 + i);
  // Comes after BuildRows so that the captions set from labelKey are in place when the form is
  // translated.
  TranslateForm(dialog_);
}

void LimitsDialogCore::ShowLoaded() {
  ShowValues();
  PutUserIntoCaption();
}

void LimitsDialogCore::BuildRows(ui::ControlArray<ui::Label>& labels, ui::ControlArray<ui::Label>& units,
                                 double rowStep) {
  // Row 0 is only a pattern and moves up one step, so that row 1 lands where row 0 was designed.
  // With a top of 100 and a step of 20, row 0 goes to 80, row 1 to 100 and row 2 to 120.
  for (ui::Control* t : std::initializer_list<ui::Control*>{&labels[0], &boxes_[0], &units[0]})
    t->SetTop(t->Top() - rowStep);
  for (int i = 1; i <= table_.count(); ++i) {
    ui::Label& name = labels.Load(i);
    name.SetTop(labels[i - 1].Top() + rowStep);
    name.SetCaption(table_.labelKey(I16(i)));
    name.SetVisible(true);
    name.ZOrder(ui::vbBringToFront);

    ui::TextBox& box = boxes_.Load(i);
    box.SetTop(boxes_[i - 1].Top() + rowStep);
    box.SetHelpContextID(299 + i);
    const int length = table_.length(I16(i));
    box.SetMaxLength(length);
    // The width follows the permitted length: 5 characters give 49. The unit is placed from this
    // width, so it has to be set first.
    box.SetWidth(8.0 * length + 9);
    box.SetToolTipText(RangeToolTip(i, " "));
    box.SetVisible(true);
    box.ZOrder(ui::vbBringToFront);

    ui::Label& unit = units.Load(i);
    unit.SetTop(units[i - 1].Top() + rowStep);
    unit.SetCaption(table_.unit(I16(i)));
    unit.SetLeft(box.Left() + box.Width() + 3);
    unit.SetVisible(true);
    unit.ZOrder(ui::vbBringToFront);
  }
  labels[0].SetVisible(false);
  boxes_[0].SetVisible(false);
}

std::string LimitsDialogCore::RangeToolTip(int i, const std::string& separator) const {
  return LngText(table_.toolTipKey(I16(i))) + separator +
         FillRange(LngText("lblRANGE"), vb::CStr(table_.min(I16(i))), vb::CStr(table_.max(I16(i))));
}

void LimitsDialogCore::ShowValues() {
  for (int i = 1; i <= table_.count(); ++i) {
    // A row with negative decimals keeps the text its box already has.
    if (table_.decimals(I16(i)) < 0) continue;
    // In the user's number format, as every other box of the windows.
    std::string text = vb::Replace(vb::CStr(table_.value(I16(i))), ",", ".");
    // A text such as ".5" becomes "0.5" before it is put into the user's format.
    if (vb::Left(text, 1) == ".") text = "0" + text;
    boxes_[i].SetText(ShownDecimal(text));
  }
}

void LimitsDialogCore::PutUserIntoCaption() { dialog_.SetCaption(vb::Replace(dialog_.Caption(), "%s", GetUser())); }

void LimitsDialogCore::GotFocus(int i) { SelectWholeText(boxes_[i]); }

void LimitsDialogCore::KeyPress(int i, int& KeyAscii) {
  SettingsFieldKeyPress(boxes_[i], table_.decimals(I16(i)), KeyAscii);
}

void LimitsDialogCore::Validate(int i, bool& Cancel) {
  ValidateSettingsField(dialog_, boxes_[i], table_.min(I16(i)), table_.max(I16(i)), checking_, Cancel);
}

void LimitsDialogCore::KeyDown(int i, int& KeyCode, const Moves& moves) {
  if (KeyCode != ui::vbKeyDown && KeyCode != ui::vbKeyUp) return;
  bool cancel = false;
  // The row is checked before the focus moves. If the check cancels, the focus stays and KeyCode
  // is left as it was.
  Validate(i, cancel);
  if (cancel) return;
  // The caller's functions take precedence; without them a row is usable when its box is enabled.
  // Rows that are not usable are skipped in both directions.
  const auto usable = [&](int k) { return moves.usable ? moves.usable(k) : boxes_[k].Enabled(); };
  const auto focus = [&](int k) {
    if (moves.focus)
      moves.focus(k);
    else
      boxes_[k].SetFocus();
  };
  const int last = table_.count();
  if (KeyCode == ui::vbKeyDown) {
    int next = i + 1;
    while (next <= last && !usable(next)) ++next;
    if (next <= last)
      focus(next);
    else if (moves.afterLast)
      moves.afterLast->SetFocus();
  } else {
    int previous = i - 1;
    while (previous >= 1 && !usable(previous)) --previous;
    if (previous >= 1)
      focus(previous);
    else if (moves.beforeFirst)
      moves.beforeFirst->SetFocus();
  }
  // Uses up the arrow key, even when there was nowhere to move.
  KeyCode = 0;
}

int LimitsDialogCore::ActiveBox() const {
  const ui::Control* active = dialog_.ActiveControl();
  // Exists is asked first so that a row not yet loaded is not indexed.
  for (int i = 1; i <= table_.count(); ++i)
    if (boxes_.Exists(i) && active == &boxes_[i]) return i;
  return 0;
}

bool LimitsDialogCore::ValidateActiveBox() {
  const int box = ActiveBox();
  // With the focus outside the boxes there is nothing to check, which counts as valid.
  if (box == 0) return true;
  bool cancel = false;
  Validate(box, cancel);
  return !cancel;
}

void LimitsDialogCore::StoreBoxes() {
  for (int i = 1; i <= table_.count(); ++i) StoreBox(i);
}

void LimitsDialogCore::StoreBox(int i) { table_.store(I16(i), CellNumber(boxes_[i].Text())); }

bool LimitsDialogCore::Accept(const std::function<void()>& beforeHide) {
  // A refused value leaves the dialog open with nothing stored here and beforeHide not called.
  if (!ValidateActiveBox()) return false;
  if (beforeHide) beforeHide();
  dialog_.Hide();
  // The boxes must be in the table before save, or the old values would be saved.
  StoreBoxes();
  table_.save();
  return true;
}

void LimitsDialogCore::Reload() {
  table_.load();
  ShowValues();
}

// Changes the table and the boxes but does not call save.
void LimitsDialogCore::Reset() {
  table_.reset();
  ShowValues();
}

void LimitsDialogForm::UseCore(ui::ControlArray<ui::TextBox>& boxes, LimitsTable table,
                               LimitsDialogCore::Moves moves, bool storeOnLostFocus) {
  // The handlers below use core_, so it has to exist before they are connected. They also hold
  // this form's address, so the form must outlive them and must not be moved.
  core_.emplace(*this, boxes, std::move(table));
  moves_ = std::move(moves);
  boxes.GotFocus = [this](int Index) { Text1_GotFocus(Index); };
  boxes.KeyDown = [this](int Index, int& KeyCode, int Shift) { Text1_KeyDown(Index, KeyCode, Shift); };
  boxes.KeyPress = [this](int Index, int& KeyAscii) { Text1_KeyPress(Index, KeyAscii); };
  // With this option a value enters the table as soon as its box is left, without waiting for
  // Accept.
  if (storeOnLostFocus) boxes.LostFocus = [this](int Index) { Text1_LostFocus(Index); };
  boxes.Validate = [this](int Index, bool& Cancel) { Text1_Validate(Index, Cancel); };
}

// Hides without storing the boxes or saving the table.
void LimitsDialogForm::Form_Deactivate() { Hide(); }

void LimitsDialogForm::Text1_GotFocus(int Index) { core_->GotFocus(Index); }

void LimitsDialogForm::Text1_KeyDown(int Index, int& KeyCode, int Shift) {
  (void)Shift;
  core_->KeyDown(Index, KeyCode, moves_);
}

void LimitsDialogForm::Text1_KeyPress(int Index, int& KeyAscii) { core_->KeyPress(Index, KeyAscii); }

void LimitsDialogForm::Text1_LostFocus(int Index) { core_->StoreBox(Index); }

void LimitsDialogForm::Text1_Validate(int Index, bool& Cancel) { core_->Validate(Index, Cancel); }
