#include "foundation/StoreWindowForm.h"

#include "foundation/DIVERS.h"
#include "foundation/PositionStore.h"
#include "foundation/PriceListHeader.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/frontend.h"
#include "platform/grid.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace {

// The program that writes sections of a prefix, for a person reading the
// question; a section of no known program is named by itself.
std::string ProgramOfSection(const std::string& section) {
  struct Owner {
    const char* prefix;
    const char* program;
  };
  static constexpr Owner kOwners[] = {{"FDXD", "FDXDIM"}, {"SNXD", "SNXDIM"}, {"ARX", "ARX_DIM"},
                                      {"VCX", "VCXDIM"},   {"LVX", "LVXDIM"}};
  for (const Owner& o : kOwners) {
    const std::string prefix = o.prefix;
    if (section.size() > prefix.size() && section.compare(0, prefix.size(), prefix) == 0) return o.program;
  }
  return section;
}

// The first line of a position's text section, without its "|" marks.
std::string FirstTextLine(const std::string& section) {
  std::string text = IniGetSection(section + "T1", gProjectFile);
  const size_t end = text.find_first_of("\r\n");
  if (end != std::string::npos) text.resize(end);
  // A line is stored as key=|text or as |text.
  const size_t bar = text.find('|');
  if (bar != std::string::npos) text = text.substr(bar + 1);
  return vb::Trim(text);
}

}  // namespace

StoreWindowForm::StoreWindowForm(const Layout& layout)
    : Form("TOPOSLIS", {.width = 5600, .height = layout.height, .caption = layout.caption, .borderStyle = ui::vbFixedDialog}),
      lblPos{this, "lblPos", {.left = 120, .top = 150, .width = 1300, .height = 255, .caption = layout.positionCaption}},
      txtPos{this, "txtPos", {.left = 1500, .top = 120, .width = 1500, .height = 285}},
      lblLast{this, "lblLast", {.left = 3120, .top = 150, .width = 2400, .height = 255}},
      lblNum{this, "lblNum", {.left = 120, .top = 510, .width = 1300, .height = 255, .caption = layout.quantityCaption}},
      txtANZ{this, "txtANZ", {.left = 1500, .top = 480, .width = 800, .height = 285}},
      cmdNorm{this,
              "cmdNorm",
              {.left = 120, .top = layout.kindButtonTop, .width = 1260, .height = 375, .caption = "lblNorm",
               .toolTipText = "tltNorm"}},
      cmdAltM{this,
              "cmdAltM",
              {.left = 1440, .top = layout.kindButtonTop, .width = 1260, .height = 375, .caption = "lblBeauf",
               .toolTipText = "tltBeauf"}},
      cmdAltO{this,
              "cmdAltO",
              {.left = 2760, .top = layout.kindButtonTop, .width = 1260, .height = 375, .caption = "lblAlt",
               .toolTipText = "tltAlt"}},
      cmdMay{this,
             "cmdMay",
             {.left = 4080, .top = layout.kindButtonTop, .width = 1260, .height = 375, .caption = "lblMay",
              .toolTipText = "tltMay"}},
      cmdCancel{this,
                "cmdCancel",
                {.left = 4080, .top = layout.kindButtonTop + 480, .width = 1260, .height = 375,
                 .caption = "lblCancel"}},
      tmrProposal{this, "tmrProposal"} {
  if (layout.limitedBoxes) {
    txtPos.SetMaxLength(20);
    txtANZ.SetMaxLength(3);
    txtANZ.SetAlignment(ui::vbRightJustify);
  }
  txtPos.Change = [this] { txtPos_Change(); };
  const bool quantityCountsAsEdit = layout.quantityCountsAsEdit;
  txtANZ.Change = [this, quantityCountsAsEdit] {
    if (quantityCountsAsEdit)
      txtPos_Change();
    else
      txtANZ_Change();
  };
  txtPos.KeyPress = [this](int& KeyAscii) { txtPos_KeyPress(KeyAscii); };
  cmdNorm.Click = [this] { StoreAs("N", true); };
  cmdAltM.Click = [this] { StoreAs("A", true); };
  cmdAltO.Click = [this] {
    if (!PosNrEdited) TakeLastNumber();
    StoreAs("a", false);
  };
  cmdMay.Click = [this] { StoreAs("E", false); };
  // Enter stores as "Normal", Escape cancels.
  cmdNorm.SetDefault(true);
  cmdCancel.SetCancel(true);
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  keepsFocus_ = layout.keepsFocus;
  tmrProposal.SetInterval(1000);
  tmrProposal.SetEnabled(false);
  tmrProposal.Tick = [this] {
    if (!Visible()) {
      tmrProposal.SetEnabled(false);
      return;
    }
    if (storing_ || PosNrEdited) return;
    if (RefreshStaleProposal()) {
      EnableKindButtons();
      PosNrEdited = 0;
      ShowLastNumber();
    }
  };
}

void StoreWindowForm::Form_Load() {
  TranslateForm(*this);
  SetCaption(vb::Replace(Caption(), "&", ""));
}

void StoreWindowForm::Form_Activate() {
  // What other programs stored since the main window's last look at the
  // file decides the proposal: the list is read again first when the file
  // changed.
  PollProjectFile();
  txtPos.SetText(MainNumberBox().Text());
  txtANZ.SetText(MainQuantityBox().Text());
  const std::string loaded = LoadedSection();
  if (!loaded.empty() && txtPos.Text().empty())
    txtPos.SetText(PositionNumberOf(IniGetValue(loaded, "Position", "", 0, gProjectFile)));
  RefreshStaleProposal();
  ProposeQuantity();
  EnableKindButtons();
  // The window's own proposals are no edit by the user: only after them,
  // so that an alternative stored untouched takes the last number.
  PosNrEdited = 0;
  ShowLastNumber();
  tmrProposal.SetEnabled(true);
  Activated();
}

void StoreWindowForm::Form_Deactivate() {
  if (keepsFocus_ && Visible() && Enabled()) SetFocus();
}

void StoreWindowForm::ShowLastNumber() { lblLast.SetCaption("(" + lblPos.Caption() + ": " + LastPosNr + ")"); }

void StoreWindowForm::ProposeQuantity() {
  if (StoredQuantity(txtANZ.Text()) == 0) txtANZ.SetText("1");
}

void StoreWindowForm::TakeLastNumber() { txtPos.SetText(LastPosNr); }

void StoreWindowForm::EnableKindButtons() {
  // A number the list refuses or a quantity that the store would refuse
  // keeps the buttons off, so that no click looks like a store that did
  // not happen. An empty number is refused by the check.
  const bool usable = CheckPosNr(txtPos.Text()) == 0 && StoredQuantity(txtANZ.Text()) > 0;
  for (ui::CommandButton* b : {&cmdNorm, &cmdAltM, &cmdAltO, &cmdMay}) b->SetEnabled(usable);
}

void StoreWindowForm::txtPos_Change() {
  EnableKindButtons();
  PosNrEdited = -1;
  lblLast.SetCaption("");
}

void StoreWindowForm::txtANZ_Change() { EnableKindButtons(); }

void StoreWindowForm::txtPos_KeyPress(int& KeyAscii) { PositionNumberKeyPress(KeyAscii); }

void StoreWindowForm::cmdCancel_Click() {
  txtPos.SetText("");
  tmrProposal.SetEnabled(false);
  Hide();
}

void StoreWindowForm::Delete_Position(const std::string& section) {
  DeletePositionSections(section);
  RaisePositionChanged("D", section);
}

void StoreWindowForm::Finish(bool mark) {
  tmrProposal.SetEnabled(false);
  Hide();
  if (mark) MarkStoredRow();
  try {
    MainNumberBox().SetFocus();
    MainNumberBox().Parent().SetFocus();
  } catch (const vb::Error&) {
    // A main window that cannot take the focus now keeps what it has.
  }
}

void StoreWindowForm::StoreAs(const std::string& kind, bool checkNumberTaken) {
  // A number of another form than the project's ("Raum 12", two numbers
  // typed into one another) is refused before anything is asked or
  // written: it would become the project's last number.
  const std::string number = txtPos.Text();
  if (const std::string form = PosNrExpectedForm(number); !form.empty() && !number.empty()) {
    ui::MsgBoxOwned(hWnd(), PosNrFormMessage(form), ui::vbOKOnly | ui::vbInformation, LngText("lblInfo"));
    // Back in the box, its text selected, so that the next number typed
    // replaces it.
    try {
      txtPos.SetFocus();
    } catch (const vb::Error&) {
    }
    txtPos.SetSelStart(0);
    txtPos.SetSelLength(vb::Len(number));
    return;
  }
  // A window whose price list was refused stores every position without
  // a price: the box names the position and the list, and No (the
  // default) stores nothing.
  if (WindowPriceListRefused() &&
      ui::MsgBoxOwned(hWnd(), RefusedListStoreQuestion(number), ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                      LngText("lblInfo")) != ui::vbYes)
    return;
  // The proposal stays as the user saw it while the store asks and writes.
  storing_ = true;
  try {
    PositionSpeichern(kind, checkNumberTaken);
  } catch (...) {
    storing_ = false;
    throw;
  }
  storing_ = false;
}

bool StoreWindowForm::RefreshStaleProposal() {
  std::string number = txtPos.Text();
  // The number of the position loaded into the window is that position's
  // own, even where it equals the next proposal: stored again it stays.
  if (const std::string loaded = LoadedSection();
      !loaded.empty() && !number.empty() &&
      PositionNumberOf(IniGetValue(loaded, "Position", "", 0, gProjectFile)) == number)
    return false;
  // The list read again while the window is open has moved the proposal
  // the box showed (a position took it): the box shows the new one.
  if (!PosNrEdited && number != NextPosNr && MainNumberBox().Text() == NextPosNr && !NextPosNr.empty() &&
      Visible()) {
    txtPos.SetText(NextPosNr);
    return true;
  }
  if (!FollowProjectProposal(number)) return false;
  MainNumberBox().SetText(number);
  txtPos.SetText(number);
  return true;
}

std::string StoreWindowForm::DescribePosition(const std::string& section) {
  const std::string number = PositionNumberOf(IniGetValue(section, "Position", "", 0, gProjectFile));
  const std::string best = IniGetValue(section, "BEST", "", 0, gProjectFile);
  std::string shortText = best.substr(0, best.find('-'));
  if (shortText.empty()) shortText = IniGetValue(section, "Typ", "", 0, gProjectFile);
  const std::string line = FirstTextLine(section);
  if (!line.empty()) shortText += shortText.empty() ? line : " \"" + line + "\"";
  std::string text = number + ", " + ProgramOfSection(section);
  if (!shortText.empty()) text += ", " + shortText;
  return text;
}

bool StoreWindowForm::ChooseTarget(ui::Form& owner, const std::string& number, const std::string& kind,
                                   bool checkNumberTaken, bool loaded, const std::string& loadedSection,
                                   std::string& target) {
  target.clear();
  const std::string title = LngText("lblinfo");
  if (ProjectSortType() == "GAEB" && checkNumberTaken) {
    const std::string found = IniFindSectionByValue(1, "Position", number + "^" + kind, gProjectFile);
    if (found.empty()) return true;
    // Replacing deletes the other position: the box says which one, and
    // Enter keeps it.
    const std::string prompt = LngTextML("ErrPosUsed") + "\r\n\r\n" + DescribePosition(found);
    if (ui::MsgBoxOwned(owner.hWnd(), prompt, ui::vbOKCancel | ui::vbInformation | ui::vbDefaultButton2, title) !=
        ui::vbOK)
      return false;
    target = found;
  } else if (loaded) {
    const std::string prompt = LngTextML("ErrPosUsed") + "\r\n\r\n" + DescribePosition(loadedSection);
    if (ui::MsgBoxOwned(owner.hWnd(), prompt, ui::vbYesNo | ui::vbInformation, title) == ui::vbYes)
      target = loadedSection;
  }
  return true;
}

PositionStoreRequest StoreWindowForm::StoreRequest(const std::string& prefix, const std::string& number,
                                                   const std::string& kind, const std::string& target,
                                                   bool recheckNumber, ui::FlexGrid& list, int sortColumn,
                                                   int sectionColumn, ui::Timer& poll) {
  return {.prefix = prefix,
          .number = number,
          .kind = kind,
          .target = target,
          .recheckNumber = recheckNumber,
          .grid = &list,
          .sortColumn = sortColumn,
          .sectionColumn = sectionColumn,
          .poll = &poll,
          .deletePosition = [this](const std::string& s) { Delete_Position(s); }};
}
