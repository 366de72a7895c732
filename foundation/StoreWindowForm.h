#pragma once
// What the store windows `TOPOSLIS` of the dimensioning programs share:
// the number and quantity boxes with their proposal, the four kind
// buttons and when they are usable, cancel, the deletion of a position,
// the question before a store replaces a position, and the refresh of a
// proposal that another program's store made stale. Each program derives
// its window from this and keeps what its own store does: where the
// proposal comes from in its main window, the quantity it proposes, the
// section it writes.
#include <cstdint>
#include <string>

#include "foundation/PositionStore.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/timers.h"

class StoreWindowForm : public ui::Form {
 public:
  struct Layout {
    double height = 2400;         // the window's outer height
    double kindButtonTop = 960;   // the row of the kind buttons; cancel stands below it
    std::string positionCaption = "lblPos";  // caption key of lblPos
    std::string quantityCaption = "shoNum";  // caption key of lblNum
    std::string caption = "lbl2Pos";         // caption key of the window
    // The number box takes at most 20 characters, the quantity box at most
    // 3, right-aligned.
    bool limitedBoxes = true;
    // While it is open the window takes the focus back, so that the main
    // window cannot be used behind it.
    bool keepsFocus = true;
    // A changed quantity counts as an edit of the number (an untouched
    // alternative then no longer takes the last number).
    bool quantityCountsAsEdit = false;
  };
  explicit StoreWindowForm(const Layout& layout);

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;

  void txtPos_Change();
  void txtANZ_Change();
  void txtPos_KeyPress(int& KeyAscii);
  void cmdCancel_Click();

  // Deletes the section, its text section and the section its PART2 names,
  // and reports "D". The caller flushes the project file.
  void Delete_Position(const std::string& section);

  ui::Label lblPos;
  ui::TextBox txtPos;
  ui::Label lblLast;
  ui::Label lblNum;
  ui::TextBox txtANZ;
  ui::CommandButton cmdNorm;
  ui::CommandButton cmdAltM;
  ui::CommandButton cmdAltO;
  ui::CommandButton cmdMay;
  ui::CommandButton cmdCancel;
  // While the window is open: looks whether the list the program's poll
  // read again makes the proposal stale.
  ui::Timer tmrProposal;

  // The number (or, where the program counts it, the quantity) was changed
  // since the window was activated.
  std::int16_t PosNrEdited = 0;

  // How the question before a replacement names a position: number, the
  // program that stored it and its short text (the type of its order code,
  // and the first line of its text where it has one).
  static std::string DescribePosition(const std::string& section);

 protected:
  // The main window's position number and quantity boxes.
  virtual ui::TextBox& MainNumberBox() = 0;
  virtual ui::TextBox& MainQuantityBox() = 0;
  // The section of the loaded position whose number is proposed when the
  // main window's number box is empty; "" for none.
  virtual std::string LoadedSection() = 0;
  // The quantity proposed after the main window's: "1" when it holds none.
  virtual void ProposeQuantity();
  // After the proposal, each time the window is shown.
  virtual void Activated() {}
  // An alternative stored with the number untouched takes the last one.
  virtual void TakeLastNumber();
  // Stores the chosen result row as a position of the kind.
  virtual void PositionSpeichern(const std::string& kind, bool checkNumberTaken) = 0;
  // Shows the row just stored in bold in the main window's result list.
  virtual void MarkStoredRow() = 0;
  // Raises the program's PositionChanged.
  virtual void RaisePositionChanged(const std::string& change, const std::string& section) = 0;

  // The section a store of `number` as `kind` overwrites, asked of the
  // user: with a kind that must be unique (GAEB numbering), the position
  // of any program that holds number and kind (OK replaces it, Cancel,
  // the default, ends the store: false); else the loaded position when
  // `loaded` (Yes updates it, No stores a new one). "" for a new section.
  // Hides the window and gives the main window back its focus, at its
  // number box; `mark` shows the chosen row in bold there.
  void Finish(bool mark);

  // The request of a store into the main window's position list `list`
  // (its SORT and section columns), `poll` the main window's project file
  // poll; a section of another program that the store replaces is deleted
  // through this window's Delete_Position.
  PositionStoreRequest StoreRequest(const std::string& prefix, const std::string& number, const std::string& kind,
                                    const std::string& target, bool recheckNumber, ui::FlexGrid& list,
                                    int sortColumn, int sectionColumn, ui::Timer& poll);

  bool ChooseTarget(const std::string& number, const std::string& kind, bool checkNumberTaken, bool loaded,
                    const std::string& loadedSection, std::string& target) {
    return ChooseTarget(*this, number, kind, checkNumberTaken, loaded, loadedSection, target);
  }

 public:
  // The same question asked by another window that stores positions (an
  // accessory dialog), which owns the box.
  static bool ChooseTarget(ui::Form& owner, const std::string& number, const std::string& kind,
                           bool checkNumberTaken, bool loaded, const std::string& loadedSection,
                           std::string& target);

 private:
  void EnableKindButtons();
  void StoreAs(const std::string& kind, bool checkNumberTaken);
  // The proposal follows the project (FollowProjectProposal): an empty
  // number box, or a proposal that a position holds or that another
  // program's store passed, gets the next free number; the main window's
  // number box shows it too. True when it moved.
  bool RefreshStaleProposal();
  void ShowLastNumber();
  bool storing_ = false;
  bool keepsFocus_ = true;
};
