// The numeric input boxes of the dimensioning page: which keys they take,
// how the focus moves between them and what the status line says of them.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/SizeSeries.h"
#include "foundation/DIVERS.h"
#include "foundation/DimMainWindow.h"
#include "foundation/NumberBox.h"
#include "foundation/NumberTexts.h"
#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"

namespace {

// Two characters per box: a box takes a decimal point when its pair is
// not "00" (pressure drop, face and duct velocity, sound power).
constexpr const char* kDecimalsMask = "000101010100000000000000";

int BoxDecimals(int Index) { return vb::CInt(vb::Val(vb::Mid(kDecimalsMask, 2 * Index + 1, 2))); }

// Width, height and length take "=" as the mark of a fixed dimension.
bool TakesFixedMark(int Index) { return Index >= 6 && Index <= 8; }

constexpr int kPositionBox = 11;

// The text colour of results that no longer belong to the inputs.
constexpr std::int32_t kOutdatedGrey = 170 + 256 * 170 + 65536 * 170;

}  // namespace

void FDX_DIM::WireInputBoxes() { WireInputBoxEvents(*this); }

void FDX_DIM::Text1_KeyPress(int Index, int& KeyAscii) {
  ui::TextBox& box = Text1[Index];
  // A text that starts with its decimal mark gets its "0" before the key
  // goes in, so the key lands where the person typed it.
  const std::string first = vb::Left(box.Text(), 1);
  if ((first == "." || first == ",") && box.SelStart() > 1) PrefixLeadingPoint(box);

  if (KeyAscii >= '0' && KeyAscii <= '9') {
    // Digits typed at the end go in front of the fixed-dimension mark.
    if (vb::InStr(box.Text(), "=") > 0 && box.SelStart() == vb::Len(box.Text()) && box.SelStart() > 0)
      box.SetSelStart(box.SelStart() - 1);
    return;
  }
  if (KeyAscii >= 0 && KeyAscii < 32) return;

  if (KeyAscii == ',' || KeyAscii == '.') {
    if (Index == kPositionBox) {
      KeyAscii = '.';
      return;
    }
    if (BoxDecimals(Index) == 0) {
      KeyAscii = 0;
      ui::Beep();
      return;
    }
    // The mark goes in as the user's decimal mark ("1,5" stays as typed);
    // the readers and the inputs string take either.
    const std::string& mark = vb::UserFormat().decimal;
    if (box.Text().empty()) {
      // Into an empty box the mark comes with its zero.
      box.SetText("0" + mark);
      box.SetSelStart(2);
      box.SetSelLength(0);
      KeyAscii = 0;
      return;
    }
    DecimalPointKey(box, BoxDecimals(Index), KeyAscii, false, mark);
    return;
  }

  if (KeyAscii == '#' || KeyAscii == '-' || KeyAscii == '=') {
    if (TakesFixedMark(Index)) {
      if (vb::InStr(box.Text(), "=") > 0) {
        KeyAscii = 0;
        return;
      }
      box.SetSelStart(vb::Len(box.Text()));
      box.SetSelLength(0);
      KeyAscii = '=';
      return;
    }
    if (Index != kPositionBox) KeyAscii = 0;
    return;
  }

  // The stored position is number, "^", kind, and every reader splits at
  // the first "^": a "^" in the number would shift the kind.
  if (Index == kPositionBox && KeyAscii != '^') return;
  KeyAscii = 0;
  ui::Beep();
}

void FDX_DIM::Text1_KeyDown(int Index, int& KeyCode, int Shift) {
  (void)Shift;
  const int count = Text1.UBound() + 1;
  switch (KeyCode) {
    case 40: {  // down
      bool cancel = false;
      Text1_Validate(Index, cancel);
      if (cancel) return;
      int next = -1;
      for (int i = Index + 1; i < count && next < 0; ++i)
        if (Text1[i].Enabled()) next = i;
      for (int i = 0; i < count && next < 0; ++i)
        if (Text1[i].Enabled()) next = i;
      if (next >= 0) Text1[next].SetFocus();
      KeyCode = 0;
      return;
    }
    case 38: {  // up
      bool cancel = false;
      Text1_Validate(Index, cancel);
      if (cancel) return;
      int previous = Index == 0 ? count - 1 : Index - 1;
      if (!Text1[previous].Enabled()) previous = count - 1;
      Text1[previous].SetFocus();
      KeyCode = 0;
      return;
    }
    case 106:  // keypad * and +: to the grid on show
    case 107:
      KeyCode = 0;
      if (SSTab2.Tab() == 1)
        FGPoslist.SetFocus();
      else
        FGErgebnis.SetFocus();
      return;
    case 32: {
      // The blank itself is then refused (except in the position box).
      ui::TextBox& box = Text1[Index];
      if (box.SelLength() > 0) box.SetSelText("");
      return;
    }
    default:
      return;
  }
}

void FDX_DIM::Text1_GotFocus(int Index) {
  ui::TextBox& box = Text1[Index];
  std::string status = box.ToolTipText();
  if (Index != kPositionBox) {
    const std::string range = FillRange(LngText("lblRANGE"), vb::CStr(State.InputMin[static_cast<size_t>(Index)]),
                                        vb::CStr(State.InputMax[static_cast<size_t>(Index)]));
    status += " " + vb::Replace(range, " .", " 0.");
  }
  lblStatus.SetCaption(status);
  box.SetSelStart(0);
  box.SetSelLength(vb::Len(box.Text()));
  LastInputIndex = static_cast<std::int16_t>(Index);
  cmdCALC.SetDefault(true);
}

void FDX_DIM::Text1_LostFocus(int Index) {
  bool cancel = false;
  Text1_Validate(Index, cancel);
  lblStatus.SetCaption("");
}

// ---- Checking a box and marking the results outdated -----------------------

void FDX_DIM::Text1_Validate(int Index, bool& Cancel) {
  Cancel = false;
  ui::TextBox& t = Text1[Index];
  if (t.Text() == "=") {
    t.SetText("");
    return;
  }
  if (t.Text().empty() || Index == kPositionBox) return;
  const double v = CellNumber(t.Text());
  const double lo = State.InputMin[static_cast<size_t>(Index)];
  const double hi = State.InputMax[static_cast<size_t>(Index)];
  if (v >= lo && v <= hi) return;
  std::string message = RangeMessage("txtRANGE", ShownStr(lo), ShownStr(hi));
  // The plain damper of type 0 is small: a large flow or a high face
  // velocity means another type is wanted, and the box is emptied.
  const bool tooBigForType0 = DamperTypeData.TypeIndex == 0 && ((Index == 2 && v > 10) || (Index == 0 && v > 20000));
  if (tooBigForType0) message += "\r\n" + LngTextML("infCHOsz");
  SSTab1.SetTab(2);
  ShowInfo(message);
  Cancel = true;
  t.SetSelStart(0);
  t.SetSelLength(vb::Len(t.Text()));
  if (tooBigForType0) t.SetSelText("");
}

void FDX_DIM::Text1_Change(int Index) {
  // The number of dampers is an input like the others: a row calculated
  // for another number is calculated again before it is stored. Only the
  // position number leaves the results as they are.
  if (Index == 10) {
    FGErgebnis.SetForeColor(kOutdatedGrey);
    DamperSelection.InputsChanged = -1;
    return;
  }
  if (Index < 0 || Index > 9) return;
  FGErgebnis.SetForeColor(kOutdatedGrey);
  lblErg[Index].SetFontBold(!Text1[Index].Text().empty());
  DamperSelection.InputsChanged = -1;
}

// ---- Wall thickness and fire resistance class ------------------------------

void FDX_DIM::optKx0_Click(int Index) {
  DamperSelection.Kx0 = (Index + 1) * 30;
  // While the thickness box is being evaluated the class follows it, not
  // the other way round.
  if (DamperSelection.WallThickness >= 0) {
    const std::int32_t thickness = WallTypeOptions(DamperSelection.WandArt, static_cast<std::int16_t>(Index));
    txtWaDi.SetText(std::to_string(thickness));
  }
}

void FDX_DIM::optRAdir_Click(int Index) {
  DamperSelection.RAdir = Index == 0 ? -1 : 0;
  // The outlet direction is part of the order code.
  InputChange();
}

void FDX_DIM::txtWaDi_Change() {
  DamperSelection.WallThickness = -1;
  const double typed = CellNumber(txtWaDi.Text());
  const std::int32_t t = vb::CLng(typed);  // halves to the even number
  bool found = false;
  for (int k = 2; k >= 0; --k) {
    const std::int32_t minimum = WallTypeOptions(DamperSelection.WandArt, static_cast<std::int16_t>(k));
    if (minimum <= 0) continue;
    if (t < minimum) {
      optKx0[k].SetEnabled(false);
      continue;
    }
    optKx0[k].SetEnabled(true);
    if (!found) {
      // The highest class the thickness reaches becomes the choice.
      DamperSelection.Kx0 = (k + 1) * 30;
      optKx0[k].SetValue(true);
    }
    found = true;
  }
  if (t >= 1 && typed != t) {
    txtWaDi.SetText(std::to_string(t));  // evaluates the whole number again
    return;
  }
  DamperSelection.WallThickness = t;
  bool dimensioning = found;
  if (DamperTypeData.TypeIndex == 21)
    dimensioning = found && (DamperSelection.Einbau == 0 || DamperSelection.AnschlussBySide[0] != 0 ||
                             DamperSelection.AnschlussBySide[1] != 0);
  // A wall too thin for every class cannot be dimensioned; the tab stays
  // in sight, greyed.
  SSTab1.SetTabEnabled(2, dimensioning);
}

void FDX_DIM::txtWaDi_GotFocus() {
  txtWaDi.SetSelStart(0);
  txtWaDi.SetSelLength(vb::Len(txtWaDi.Text()));
}

void FDX_DIM::txtWaDi_LostFocus() {
  std::int32_t lowest = 0;
  for (int k = 2; k >= 0; --k) {
    const std::int32_t minimum = WallTypeOptions(DamperSelection.WandArt, static_cast<std::int16_t>(k));
    if (minimum > 0) lowest = minimum;
  }
  const double typed = CellNumber(txtWaDi.Text());
  if (typed < lowest) {
    txtWaDi.SetText(std::to_string(lowest));
    DamperSelection.WallThickness = lowest;
  }
  if (typed > 380) {
    txtWaDi.SetText("380");
    DamperSelection.WallThickness = 380;
  }
}

void FDX_DIM::txtTLT_Click() {
  HintCountdown = -1;
  txtTLT.SetVisible(false);
}

// ---- The two tab controls --------------------------------------------------

namespace {
bool In(std::int32_t v, std::initializer_list<std::int32_t> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}
}  // namespace

void FDX_DIM::WirePages() {
  SSTab1.Click = [this](int PreviousTab) { SSTab1_Click(PreviousTab); };
  SSTab1.GotFocus = [this] { SSTab1_GotFocus(); };
  SSTab2.Click = [this](int PreviousTab) { SSTab2_Click(PreviousTab); };
  SSTab2.GotFocus = [this] { SSTab2_GotFocus(); };
  optKx0.Click = [this](int Index) { optKx0_Click(Index); };
  optRAdir.Click = [this](int Index) { optRAdir_Click(Index); };
  txtWaDi.Change = [this] { txtWaDi_Change(); };
  txtWaDi.GotFocus = [this] { txtWaDi_GotFocus(); };
  txtWaDi.LostFocus = [this] { txtWaDi_LostFocus(); };
  txtTLT.Click = [this] { txtTLT_Click(); };
}

void FDX_DIM::SSTab1_Click(int PreviousTab) {
  if (translating_) return;
  const std::int32_t type = DamperTypeData.TypeIndex;
  const auto& sel = DamperSelection;

  // 1. Installations 3 and 8 need a wall of at least 100 mm.
  if (PreviousTab == 0 && sel.WallThickness < 100 && (sel.Einbau == 3 || sel.Einbau == 8)) {
    SSTab1.SetTab(0);
    ShowInfo("infANWD");
    if (txtWaDi.Visible() && txtWaDi.Enabled()) {
      try {
        txtWaDi.SetFocus();
      } catch (const vb::Error&) {
      }
    }
  }

  // 2. The type page.
  const bool p0 = SSTab1.Tab() == 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblTypGru, &cmbGruppe, &lblEinBau, &cmbEinbau,
                                                            &lblWandArt, &lblTypen, &cmbTypen, &cmdRstPg1, &Frame2})
    c->SetEnabled(p0);
  const bool actuators = p0 && cmbAntriebe.ListCount() >= 2;
  lblAntriebe.SetEnabled(actuators);
  cmbAntriebe.SetEnabled(actuators);
  const bool ends = p0 && cmbEnds.ListCount() >= 2;
  lblEnds.SetEnabled(ends);
  cmbEnds.SetEnabled(ends);
  cmbDarst_Click();

  // 3. The installation page.
  const bool p1 = SSTab1.Tab() == 1;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblEinBau2, &txtEinBau, &lblEBvar, &cmbEBvar, &cmdGoOn2})
    c->SetEnabled(p1);
  for (int side = 0; side < 2; ++side) {
    if (!cmbAnsch.Exists(side)) continue;
    const bool connections = p1 && cmbAnsch[side].ListCount() >= 2;
    lblAnsch[side].SetEnabled(connections);
    cmbAnsch[side].SetEnabled(connections);
    const bool parts = p1 && cmbAnbau[side].ListCount() >= 2;
    lblAnbau[side].SetEnabled(parts);
    cmbAnbau[side].SetEnabled(parts);
  }
  if (p1) UpdateAccessoryButton();

  // 4. The dimensioning page: only the boxes the type has take entries.
  const bool p2 = SSTab1.Tab() == 2;
  cmbDarst.SetEnabled(p2);
  chkEilli.SetEnabled(EilliAllowed() && p2);
  for (int i : Text1.Indexes()) {
    lbText1[i].SetEnabled(p2);
    Text1[i].SetEnabled(p2);
    lblEinh[i].SetEnabled(p2);
    if (lblErg.Exists(i)) lblErg[i].SetEnabled(p2);
  }
  auto box = [&](int i, bool enabled, bool empty) {
    Text1[i].SetEnabled(enabled);
    lbText1[i].SetEnabled(enabled);
    if (empty) Text1[i].SetText("");
  };
  box(8, p2 && type != 10 && LengthFromIndex(LengthMaxIndex()) > 0, p2 && type == 10);
  box(7, p2 && !IsRoundType(type), p2 && IsRoundType(type));
  box(2, p2 && FGErgebnis.ColWidth(8) > 0, p2 && FGErgebnis.ColWidth(8) == 0);
  const bool withPressure = In(type, {20, 23, 24, 27});
  box(9, p2 && withPressure, p2 && !withPressure);
  cmdRstPg2.SetEnabled(p2);
  cmdCALC.SetEnabled(p2);

  // 5. The type page was left: the air direction matters only where the
  // damper is connected on one side.
  if (PreviousTab == 0) {
    const auto& c = sel.AnschlussBySide;
    bool shown = false;
    if (In(type, {13, 14, 15, 20, 23, 24, 27}))
      shown = (c[0] == 0) != (c[1] == 0);
    else if (In(type, {16, 18, 19, 26, 31}))
      shown = true;
    lblLuRi.SetVisible(shown);
    cmbLuRi.SetVisible(shown);
    // Refilling the installation lists selects their entries again, which
    // marks the results outdated even when every choice came back as it
    // was: results of an unchanged request stay current.
    const std::string working = CurrentEingaben;
    const std::int32_t colour = FGErgebnis.ForeColor();
    const std::int16_t changed = DamperSelection.InputsChanged;
    EingabenSichern();
    const std::string before = CurrentEingaben;
    FillInstallVariantList();
    cmbEBvar_Click();
    EingabenSichern();
    const bool same = CurrentEingaben == before;
    CurrentEingaben = working;
    if (same) {
      FGErgebnis.SetForeColor(colour);
      DamperSelection.InputsChanged = changed;
    }
  }

  // 6.
  SetPageDefaultButton();
}

void FDX_DIM::SetPageDefaultButton() {
  switch (SSTab1.Tab()) {
    case 0: cmdGoOn1.SetDefault(true); break;
    case 1: cmdGoOn2.SetDefault(true); break;
    default: cmdCALC.SetDefault(true); break;
  }
}

void FDX_DIM::SSTab1_GotFocus() {
  lblStatus.SetCaption("");
  SetPageDefaultButton();
}

void FDX_DIM::SSTab2_Click(int PreviousTab) {
  (void)PreviousTab;
  if (translating_) return;
  const bool q0 = SSTab2.Tab() == 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&FGSizes, &cmdSplit, &FGErgebnis, &cmdToPos, &cmdPrint})
    c->SetEnabled(q0);
  const bool q1 = SSTab2.Tab() == 1;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&FGPoslist, &cmdpripos, &cmddelpos, &cmdText})
    c->SetEnabled(q1);
  SSTab2_GotFocus();
}

void FDX_DIM::SSTab2_GotFocus() {
  lblStatus.SetCaption("");
  if (SSTab2.Tab() == 0)
    cmdToPos.SetDefault(true);
  else
    cmdText.SetDefault(true);
}
