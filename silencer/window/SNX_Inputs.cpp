// The input fields of the main window: their limits, defaults and reading
// into the search bounds, the two lists, typing and checking, and the
// poll of the project file.
#include <cmath>

#include "foundation/DIVERS.h"
#include "foundation/NumberBox.h"
#include "foundation/NumberTexts.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"
#include "silencer/engine/DampingTables.h"
#include "silencer/engine/Formulas.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SnxDialogs.h"

namespace snx {

namespace {

// Two characters per field; a pair other than "00" lets the field take
// one decimal point.
constexpr const char* kDecimalMask = "0000000000000000000001010000000202010000";
// Index in Text1 of the one field without numeric limits. SetInputLimits fills entries 0 to 18
// only, so the handlers test for this index before they look up a bound.
constexpr int kPositionField = 19;

// Mid counts from 1, so the pair of field i starts at character 2 * i + 1: field 10 reads
// characters 21 and 22.
bool TakesDecimals(int i) { return vb::Mid(kDecimalMask, 2 * i + 1, 2) != "00"; }

// A bound as the messages name it, in the user's number format ("0,5").
std::string Plain(double v) { return vb::CStr(v); }

void HideResultLevels() {
  if (frmErgebnis* f = ui::LoadedDefault<frmErgebnis>()) f->Hide();
}

}  // namespace

// ---- Limits, defaults, reading ---------------------------------------------------

void SNX_DIM::SetInputDefaults() {
  // A choice already made in either list stays; the defaults go in only where nothing is selected.
  // NeueOptimierung therefore empties the fields but keeps type and thickness.
  if (cmbTyp.ListIndex() < 0) cmbTyp.SetListIndex(0);
  if (cmbDick.ListIndex() < 0) cmbDick.SetListIndex(2);
  for (int i = 0; i < 20; ++i) Text1[i].SetText("");
  SetInputLimits();
}

// The limits depend on the thickness, the type, the pressure class and the splits, so this has to
// run again after a change to one of them. It also empties the result list, whose rows were found
// under the former limits.
void SNX_DIM::SetInputLimits() {
  const int thickness = cmbDick.ListIndex();
  const SilencerOptionsRecord& o = SilencerOptions;
  auto& lo = FieldMinimum;
  auto& hi = FieldMaximum;
  for (int i = 0; i < 8; ++i) {
    lo[i] = 0;
    hi[i] = 50;
  }
  lo[8] = 1;
  hi[8] = thickness == 0 ? 500000 : 999999;
  lo[13] = 50;
  hi[13] = thickness == 0 ? 200 : 400;
  hi[15] = thickness == 0 ? 1600 : 2400;
  lo[9] = 1, hi[9] = 250;
  lo[10] = 4, hi[10] = 20;
  lo[11] = 0, hi[11] = 16;
  lo[12] = 5, hi[12] = 80;
  lo[14] = 1;
  if (thickness == 0) {
    lo[15] = 150;
    hi[14] = 30;
  } else {
    lo[15] = thickness == 1 ? 250 : 150;
    hi[14] = 40;
  }
  lo[16] = o.PressureClass2 && o.SeriesQLM ? 153 : 150;
  // Has to follow the thickness block, because it replaces the 30 or 40 set there.
  if (cmbTyp.ListIndex() == 0) {
    hi[14] = 8;
    hi[16] = 1800;
  } else {
    hi[16] = 5390;
  }
  if (!o.SeriesQLM) {
    // Replaces the 1600 or 2400 from above and needs the final values of fields 13 and 14: 30 gaps
    // of 200 give 30 * 200 * 3 / 2 = 9000.
    hi[15] = static_cast<double>(vb::IntDiv(std::trunc(hi[14] * hi[13] * 3), 2));
  } else {
    if (o.SplitBoth || o.SplitWidth) {
      hi[15] *= 2;
      hi[14] *= 2;
    }
    // Two parts plus 10 for the joint: 1800 becomes 3610. ReadInputs can take the 10 off again
    // before the search.
    if (o.SplitHeight || o.SplitBoth) hi[16] = 2 * hi[16] + 10;
  }
  lo[17] = 500, hi[17] = 3000;
  HideResultLevels();
  LeereGrid(FGErgebnis);
  cmdTOerg.SetEnabled(false);
  lo[18] = 1, hi[18] = 999;
}

// Turns the fields into a lower and an upper bound for each search quantity. An entry of 0 counts
// as not given and leaves the field's own limit in place. The result in ok is -1 when there is
// enough to search with, otherwise 0.
void SNX_DIM::ReadInputs(std::int16_t& ok) {
  auto field = [this](int n) { return vb::CLng(CellNumber(Text1[n].Text())); };
  const SilencerOptionsRecord& o = SilencerOptions;
  SearchBounds& lo = SearchLowerLimit;
  SearchBounds& up = SearchUpperLimit;
  // The joint of a housing divided in height, with an inlet requirement in force.
  auto heightJoint = [&](std::int32_t h) {
    // With the requirement in force and the QLM series, 2000 becomes 1990, while 1800 stays as it
    // is unless the height is split.
    return !RequirementOff && o.SeriesQLM && (h > 1800 || o.SplitHeight) ? h - 10 : h;
  };
  const bool widthJoint = o.SplitWidth && o.SeriesQLM;

  // Only a size marked as fixed raises the lower bound. An unmarked one acts as a maximum, so the
  // search runs from the field's minimum up to it. Height and width below follow the same rule.
  lo.Lm = IsFixedDimension(Text1[17].Text()) ? field(17) : static_cast<std::int32_t>(FieldMinimum[17]);
  lo.Hm = IsFixedDimension(Text1[16].Text()) ? heightJoint(field(16)) : static_cast<std::int32_t>(FieldMinimum[16]);
  lo.Bm = static_cast<std::int32_t>(FieldMinimum[15]);
  if (IsFixedDimension(Text1[15].Text())) lo.Bm = field(15) - (widthJoint ? 10 : 0);
  // Together with up.KD below, an entry naming both 100 and 200 gives the range 100 to 200, and an
  // entry naming just one of them gives that value for both bounds.
  lo.KD = vb::InStr(cmbDick.Text(), "100") > 0 ? 100 : 200;
  lo.Sp = field(13) == 0 ? static_cast<std::int32_t>(FieldMinimum[13]) : field(13);
  bool gapGiven = field(13) > 0;
  lo.KA = field(14) == 0 ? static_cast<std::int32_t>(FieldMinimum[14]) : field(14);
  lo.Vol = CellNumber(Text1[8].Text());

  up.Lm = field(17) > 0 ? LengthFromIndex(LengthIndex(field(17))) : static_cast<std::int32_t>(FieldMaximum[17]);
  up.Hm = heightJoint(field(16) == 0 ? static_cast<std::int32_t>(FieldMaximum[16]) : field(16));
  up.Bm = (field(15) == 0 ? static_cast<std::int32_t>(FieldMaximum[15]) : field(15)) - (widthJoint ? 10 : 0);
  up.KD = vb::InStr(cmbDick.Text(), "200") > 0 ? 200 : 100;
  up.Sp = field(13) == 0 ? static_cast<std::int32_t>(FieldMaximum[13]) : field(13);
  // A fixed width with a given number in field 14 counts like a gap entered directly. The test
  // needs both width bounds, so it comes after they are set.
  if (up.Bm == lo.Bm && field(14) > 0) gapGiven = true;
  up.KA = field(14) == 0 ? static_cast<std::int32_t>(FieldMaximum[14]) : field(14);
  up.dP = CellNumber(Text1[9].Text());
  up.Velocity = CellNumber(Text1[10].Text());
  up.FaceVelocity = CellNumber(Text1[11].Text());
  up.Lw = CellNumber(Text1[12].Text());
  bool octaves = false;
  for (int i = 0; i < 8; ++i) {
    lo.Loss[static_cast<size_t>(i)] = CellNumber(Text1[i].Text());
    if (lo.Loss[static_cast<size_t>(i)] != 0) octaves = true;
  }
  const bool sizeGiven = lo.Bm == up.Bm && lo.Lm == up.Lm;
  // With a requirement in force the inputs suffice as they are. Without one, there must be a fixed
  // width and length, a gap, or at least one octave value other than 0.
  ok = !RequirementOff || sizeGiven || gapGiven || octaves ? -1 : 0;
}

void SNX_DIM::cmbTyp_Click() {
  // Set first, because SetInputLimits and the menu states below depend on it.
  SilencerOptions.SeriesQLM = vb::InStr(cmbTyp.Text(), "QLM") > 0 ? -1 : 0;
  const bool qlm = SilencerOptions.SeriesQLM != 0;
  HideResultLevels();
  LeereGrid(FGErgebnis);
  cmdTOerg.SetEnabled(false);
  SetInputLimits();
  RefreshSketch();
  for (int i : mnuBrdr.Indexes()) mnuBrdr[i].SetEnabled(qlm);
  for (ui::Menu* m : {&mnuTeilE, &mnuTeilB, &mnuTeilH}) m->SetEnabled(qlm);
  mnuUkappen.SetEnabled(!qlm);
  mnuGegRahm.SetEnabled(qlm && SilencerOptions.ProfileNumber / 10 == 3);
  if (!qlm) StatusBar1.Panels(1).SetText("");
  // A ticked entry that is greyed counts as off but keeps its tick, so the option returns when the
  // series enables it again. The enabling above must therefore come first.
  SilencerOptions.UCaps = mnuUkappen.Checked() && mnuUkappen.Enabled() ? -1 : 0;
  SilencerOptions.CounterFrame = mnuGegRahm.Checked() && mnuGegRahm.Enabled() ? -1 : 0;
}

void SNX_DIM::cmbDick_Click() {
  HideResultLevels();
  LeereGrid(FGErgebnis);
  cmdTOerg.SetEnabled(false);
  SetInputLimits();
  bool cancel = false;
  // The limits of field 13 change with the thickness: 300 is allowed up to 400, but is out of
  // range once the first entry lowers the maximum to 200. The check reports this itself, so cancel
  // is not read.
  Text1_Validate(13, cancel);
}

void SNX_DIM::cmbDick_GotFocus() { RefreshSketch(); }

// The type combo is the first control to get the focus when the window
// comes up; the resize of its first show found no active control yet, so
// the sketch is drawn here instead of leaving its box empty.
void SNX_DIM::cmbTyp_GotFocus() { RefreshSketch(); }

// ---- Typing and checking ----------------------------------------------------------

void SNX_DIM::MarkResultsStale() { FGErgebnis.SetForeColor(0xAAAAAA); }

namespace {
// Blue, as the classic colour value (blue in the high byte).
constexpr std::int32_t kFilledInColour = 0xC00000;
}  // namespace

void SNX_DIM::FillInField(int index, const std::string& text) {
  ui::TextBox& box = Text1[index];
  // Setting the text raises Text1_Change, which would otherwise take the mark off as if the user
  // had typed.
  fillingIn_ = true;
  box.SetText(text);
  fillingIn_ = false;
  if (!filledIn_.at(static_cast<size_t>(index))) {
    filledIn_.at(static_cast<size_t>(index)) = true;
    box.SetForeColor(kFilledInColour);
    box.SetFontItalic(true);
  }
}

void SNX_DIM::UnmarkFilledIn(int index) {
  if (!filledIn_.at(static_cast<size_t>(index))) return;
  filledIn_.at(static_cast<size_t>(index)) = false;
  ui::TextBox& box = Text1[index];
  // The position field never loses or gains the mark through Text1_Change, so its colour serves as
  // the normal one.
  box.SetForeColor(Text1[kPositionField].ForeColor());
  box.SetFontItalic(false);
}

void SNX_DIM::Text1_Change(int Index) {
  if (Index == kPositionField) return;
  // Any other change (typed, loaded, emptied) makes the value no longer the
  // program's own.
  if (!fillingIn_) UnmarkFilledIn(Index);
  MarkResultsStale();
  lblErg[Index].SetFontBold(!Text1[Index].Text().empty() && Index < 18);
}

void SNX_DIM::Text1_GotFocus(int Index) {
  ui::TextBox& box = Text1[Index];
  if (Index == kPositionField) {
    StatusBar1.Panels(1).SetText(box.ToolTipText());
  } else {
    const std::string range = RangeMessage("lblRANGE", Plain(FieldMinimum[static_cast<size_t>(Index)]),
                                        Plain(FieldMaximum[static_cast<size_t>(Index)]));
    std::string status = box.ToolTipText() + " " + range;
    if (FilledInByProgram(Index)) status += " (" + LngText("txtFilledIn") + ")";
    StatusBar1.Panels(1).SetText(status);
  }
  box.SetSelStart(0);
  box.SetSelLength(vb::Len(box.Text()));
  CurrentInputField = static_cast<std::int16_t>(Index);
  RefreshSketch();
}

// Setting KeyAscii to 0 swallows the key. Digits and control characters pass in every field; the
// rest depends on the field.
void SNX_DIM::Text1_KeyPress(int Index, int& KeyAscii) {
  ui::TextBox& box = Text1[Index];
  if (box.SelStart() >= 1) PrefixLeadingPoint(box);
  const int k = KeyAscii;
  if ((k >= '0' && k <= '9') || (k >= 0 && k <= 31)) {
    // Keeps the "=" last: typing 5 at the end of "120=" gives "1205=".
    if (k > 32 && vb::InStr(box.Text(), "=") > 0 && box.SelStart() == vb::Len(box.Text()) && box.SelStart() > 0)
      box.SetSelStart(box.SelStart() - 1);
    return;
  }
  if (k > 32 && vb::InStr(box.Text(), "=") > 0 && box.SelStart() == vb::Len(box.Text()) && box.SelStart() > 0)
    box.SetSelStart(box.SelStart() - 1);
  if (k == '#' || k == '-' || k == '=') {
    if (Index >= 15 && Index <= 17) {
      if (vb::InStr(box.Text(), "=") > 0) {
        KeyAscii = 0;
        return;
      }
      // Text1_GotFocus selects the whole text, so without dropping the selection the "=" would
      // replace the number instead of following it.
      box.SetSelStart(vb::Len(box.Text()));
      box.SetSelLength(0);
      KeyAscii = '=';
    } else if (Index != kPositionField) {
      KeyAscii = 0;
    }
    return;
  }
  if (k == ',' || k == '.') {
    if (Index == kPositionField)
      KeyAscii = '.';
    else
      DecimalPointKey(box, TakesDecimals(Index) ? 1 : 0, KeyAscii, false, vb::UserFormat().decimal);
    return;
  }
  if (Index == kPositionField) return;
  KeyAscii = 0;
  ui::Beep();
}

void SNX_DIM::Text1_KeyDown(int Index, int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode == ui::vbKeyDown) {
    KeyCode = 0;
    bool cancel = false;
    Text1_Validate(Index, cancel);
    if (cancel) return;
    // Skips disabled fields and wraps round, so field 19 is followed by field 0.
    for (int n = 1; n <= 20; ++n) {
      ui::TextBox& next = Text1[(Index + n) % 20];
      if (next.Enabled()) {
        next.SetFocus();
        return;
      }
    }
  } else if (KeyCode == ui::vbKeyUp) {
    KeyCode = 0;
    bool cancel = false;
    Text1_Validate(Index, cancel);
    if (cancel) return;
    ui::TextBox& previous = Text1[Index == 0 ? 19 : Index - 1];
    if (previous.Enabled())
      previous.SetFocus();
    else
      Text1[19].SetFocus();
  } else if (KeyCode == ui::vbKeyAdd || KeyCode == ui::vbKeyMultiply) {
    KeyCode = 0;
    ui::FlexGrid& grid = SSTab1.Tab() == 0 ? FGErgebnis : FGPosList;
    if (grid.Enabled() && grid.CanFocusNow()) grid.SetFocus();
  } else if (KeyCode == ui::vbKeySpace) {
    Text1[Index].SetSelText("");
  }
}

// Both limits are allowed values, and an empty field passes as not given. Cancel is only ever set
// to true here, so callers must pass it in as false.
void SNX_DIM::Text1_Validate(int Index, bool& Cancel) {
  ui::TextBox& box = Text1[Index];
  if (box.Text() == "=") box.SetText("");
  if (Index == kPositionField || box.Text().empty()) return;
  const double v = CellNumber(box.Text());
  const double lower = FieldMinimum[static_cast<size_t>(Index)];
  const double upper = FieldMaximum[static_cast<size_t>(Index)];
  if (v < lower || v > upper) {
    ShowInfo(RangeMessage("txtRANGE", Plain(lower), Plain(upper)));
    if (box.CanFocusNow()) box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(vb::Len(box.Text()));
    Cancel = true;
  }
}

void SNX_DIM::Text1_LostFocus(int Index) {
  bool cancel = false;
  // The focus has already gone, so cancel has no use here; a value out of range brings the focus
  // back from within the check.
  Text1_Validate(Index, cancel);
  StatusBar1.Panels(1).SetText("");
}

// ---- Project file poll and new request ----------------------------------------------

void SNX_DIM::Timer1_Timer() {
  if (!Timer1.Enabled() || gProjectFile.empty()) return;
  PollProjectFile();
}

void SNX_DIM::NeueOptimierung() {
  SetInputDefaults();
  RefreshSketch();
}

}  // namespace snx
