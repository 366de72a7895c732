// The numeric input boxes of the dimensioning page: which keys they take,
// how the focus moves between them and what the status line says of them.
#include <string>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/DamperState.h"
#include "foundation/NumberBox.h"
#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {

// Two characters per box: a box takes a decimal point when its pair is
// not "00" (pressure drop, face and duct velocity, sound power).
constexpr const char* kDecimalsMask = "000101010100000000000000";

int BoxDecimals(int Index) { return vb::CInt(vb::Val(vb::Mid(kDecimalsMask, 2 * Index + 1, 2))); }

// Width, height and length take "=" as the mark of a fixed dimension.
bool TakesFixedMark(int Index) { return Index >= 6 && Index <= 8; }

constexpr int kPositionBox = 11;

}  // namespace

void FDX_DIM::WireInputBoxes() {
  Text1.KeyPress = [this](int Index, int& KeyAscii) { Text1_KeyPress(Index, KeyAscii); };
  Text1.KeyDown = [this](int Index, int& KeyCode, int Shift) { Text1_KeyDown(Index, KeyCode, Shift); };
  Text1.GotFocus = [this](int Index) { Text1_GotFocus(Index); };
  Text1.LostFocus = [this](int Index) { Text1_LostFocus(Index); };
}

void FDX_DIM::Text1_KeyPress(int Index, int& KeyAscii) {
  ui::TextBox& box = Text1[Index];
  // A text that starts with "." gets its "0" before the key goes in, so
  // the key lands where the person typed it.
  if (vb::Left(box.Text(), 1) == "." && box.SelStart() > 1) PrefixLeadingPoint(box);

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
    if (box.Text().empty()) {
      // Into an empty box the point comes with its zero.
      box.SetText("0.");
      box.SetSelStart(2);
      box.SetSelLength(0);
      KeyAscii = 0;
      return;
    }
    DecimalPointKey(box, BoxDecimals(Index), KeyAscii);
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
