#pragma once
// What the limits dialogs `EINSTELL` of the dimensioning programs share.
// Each dialog is table driven: it knows its settings only by number (1 to
// the count) and asks its program's settings module for each one's range,
// decimals, input length, label, unit and value. The core does for the
// dialog what their windows do alike: the rows built at load from the
// template row, the values shown in the boxes, the focus, key and range
// handling of a box, the arrow keys between the boxes, and handing the
// boxes' numbers to the settings, the load, OK, Cancel and the reset. The
// dialog keeps its controls and its buttons' own steps; LimitsDialogForm
// is the base of the dialogs whose value boxes' handlers are the core's.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/forms.h"

// A program's settings as its dialog sees them, setting i from 1 to count():
// the settings modules' own functions fit in as they stand.
struct LimitsTable {
  using Index = std::int16_t;
  std::function<std::int16_t()> count;
  std::function<double(Index i)> min;
  std::function<double(Index i)> max;
  // Decimals a box takes (a negative count: the box is not filled).
  std::function<std::int16_t(Index i)> decimals;
  // The box's input length in characters.
  std::function<std::int16_t(Index i)> length;
  // Language key of the setting's label.
  std::function<std::string(Index i)> labelKey;
  // The settings module's reading of the settings file, its writing, and
  // its factory values.
  std::function<void()> load;
  std::function<void()> save;
  std::function<void()> reset;
  // Language key of the box's tool tip.
  std::function<std::string(Index i)> toolTipKey;
  std::function<std::string(Index i)> unit;
  std::function<double(Index i)> value;
  // Hands a number to the setting; a number out of range is refused there
  // and leaves the setting as it was (a result is not looked at).
  std::function<void(Index i, double value)> store;
};

// The first fields of a LimitsTable as every settings module gives them:
// each module names these functions alike (AnzahlEinstellungen,
// EinstellungMin, EinstellungMax, EinstellungDezimalen, EinstellungStellen,
// EinstellungLabelKey, EinstellungenLaden, EinstellungenSpeichern,
// EinstellungenReset), and the names are looked up where the table is
// made, in the program's own namespace. The dialog adds what its module
// does its own way: toolTipKey, unit, value and store.
#define LIMITS_TABLE_OF_SETTINGS_MODULE                                                                 \
  .count = AnzahlEinstellungen, .min = EinstellungMin, .max = EinstellungMax,                           \
  .decimals = EinstellungDezimalen, .length = EinstellungStellen, .labelKey = EinstellungLabelKey,      \
  .load = EinstellungenLaden, .save = EinstellungenSpeichern, .reset = EinstellungenReset

class LimitsDialogCore {
 public:
  // `boxes` are the dialog's value boxes, box i for setting i.
  LimitsDialogCore(ui::Form& dialog, ui::ControlArray<ui::TextBox>& boxes, LimitsTable table);

  const LimitsTable& Table() const { return table_; }

  // OK is the default button and Cancel the cancel button (Esc);
  // cancelling needs no valid box first.
  void SetUpButtons(ui::CommandButton& ok, ui::CommandButton& cancel);

  // The load of a dialog with a template row (BuildRows), then the form
  // translated. `boxesAfterButtons`: the value boxes follow the buttons in
  // the tab order (box i gets tab index 299 + i). ShowLoaded ends the load.
  void LoadRows(ui::ControlArray<ui::Label>& labels, ui::ControlArray<ui::Label>& units, double rowStep,
                bool boxesAfterButtons);
  // The values shown (ShowValues) and the user put into the caption.
  void ShowLoaded();

  // The rows of a dialog in pixels whose element 0 of each array is a
  // template row: the templates move `rowStep` up, then row i is made from
  // them `rowStep` below row i - 1: the label with the setting's label key,
  // the box with help context 299 + i, the setting's input length, a width
  // of 8 pixels a character and 9 more, the range tool tip; the unit 3
  // pixels right of its box. The template label and box are hidden. The
  // keys are translated afterwards, with the form.
  void BuildRows(ui::ControlArray<ui::Label>& labels, ui::ControlArray<ui::Label>& units, double rowStep);
  // The tool tip of box i: the text of its tool tip key, `separator`, and
  // the text of "lblRANGE" with the setting's minimum and maximum.
  std::string RangeToolTip(int i, const std::string& separator) const;

  // Fills the boxes with the settings' values (a point for the decimal
  // mark, a "0" before a leading point); a setting with negative decimals
  // keeps its box as it is.
  void ShowValues();
  // The dialog's caption with every "%s" made the user name.
  void PutUserIntoCaption();

  // The handlers of the value boxes.
  void GotFocus(int i);
  void KeyPress(int i, int& KeyAscii);
  // A number out of the setting's range shows the range message and keeps
  // the focus in the box (Cancel).
  void Validate(int i, bool& Cancel);
  // Down and Up arrow: the box is validated first; when it passes, the
  // focus moves to the next box below (or `afterLast`) or the next above
  // (or `beforeFirst`) that `usable` admits, through `focus`, and the key
  // is consumed. Other keys pass.
  struct Moves {
    ui::Control* afterLast = nullptr;
    ui::Control* beforeFirst = nullptr;
    // By default a box is usable when it is enabled and takes the focus
    // with SetFocus.
    std::function<bool(int i)> usable = nullptr;
    std::function<void(int i)> focus = nullptr;
  };
  void KeyDown(int i, int& KeyCode, const Moves& moves);

  // The number of the box that has the focus, 0 when none has.
  int ActiveBox() const;
  // Validates the box that has the focus, if one has: false when it is
  // refused (Enter pressed OK with the focus in the box).
  bool ValidateActiveBox();
  // Hands every box's number to its setting (an empty box counts as 0).
  void StoreBoxes();
  // Hands box i's number to its setting (the box lost the focus).
  void StoreBox(int i);

  // OK: the box that has the focus is validated first (Enter presses OK
  // with the focus still in a box), and a refused number keeps the dialog
  // open: false. Else `beforeHide` runs, the dialog is hidden, every box's
  // number goes to its setting and the settings are saved.
  bool Accept(const std::function<void()>& beforeHide = nullptr);
  // Cancel: the settings are read from the file again and the boxes show
  // them, so that a later OK cannot store the texts that were cancelled.
  // The dialog hides itself afterwards.
  void Reload();
  // The factory values, shown.
  void Reset();

 private:
  ui::Form& dialog_;
  ui::ControlArray<ui::TextBox>& boxes_;
  LimitsTable table_;
  // True while the range message of a box is shown.
  bool checking_ = false;
};

// The base of a limits dialog whose value boxes are the control array
// `Text1`: their handlers, the same in every such dialog, are the core's.
// The dialog makes its controls, then its core with UseCore.
class LimitsDialogForm : public ui::Form {
 public:
  using ui::Form::Form;

  // The dialog is only hidden when it loses the activation, so that it
  // shows again as it was left.
  void Form_Deactivate() override;
  void Text1_GotFocus(int Index);
  void Text1_KeyDown(int Index, int& KeyCode, int Shift);
  // Digits only, as the setting's decimals allow.
  void Text1_KeyPress(int Index, int& KeyAscii);
  // A value out of range is refused by the settings and stays unstored.
  void Text1_LostFocus(int Index);
  void Text1_Validate(int Index, bool& Cancel);

 protected:
  // The core over the value boxes, with the moves of the arrow keys; the
  // boxes' events go to the handlers above (LostFocus only when
  // `storeOnLostFocus`).
  void UseCore(ui::ControlArray<ui::TextBox>& boxes, LimitsTable table, LimitsDialogCore::Moves moves,
               bool storeOnLostFocus = true);
  LimitsDialogCore& Core() { return *core_; }

 private:
  std::optional<LimitsDialogCore> core_;
  LimitsDialogCore::Moves moves_;
};
