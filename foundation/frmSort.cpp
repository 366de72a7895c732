#include "foundation/frmSort.h"

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbruntime.h"

namespace {

constexpr int kLevels = 3;

// A list position of the result column, or -1 when the column is outside
// the table (then the list shows nothing).
int ListPositionOf(std::int16_t column) {
  if (column < 0 || column >= static_cast<int>(SortSettings.SortListIndex.size())) return -1;
  return SortSettings.SortListIndex[static_cast<size_t>(column)];
}

// The program closes the dialog as soon as the user turns to another
// window (the air outlet and silencer programs, whose position text
// dialog takes the activation back).
bool ClosesOnDeactivate() {
  const SuiteProgram p = CurrentProgram();
  return p == SuiteProgram::AirOutlet || p == SuiteProgram::Silencer;
}

}  // namespace

void InitSortSettings(const std::string& columnTokens, std::int16_t startKey, SortCaptionKey keyForm) {
  std::vector<std::string> tokens;
  for (const std::string& t : vb::Split(columnTokens, " "))
    if (!t.empty()) tokens.push_back(t);
  const size_t n = tokens.size();
  SortSettings.SortCaption.assign(n, std::string());
  SortSettings.SortListIndex.assign(n, 0);
  SortSettings.SortColumnOfListIndex.assign(n, 0);
  std::int16_t next = 0;
  for (size_t j = 0; j < n; ++j) {
    const std::string key = keyForm == SortCaptionKey::TokenThenSor ? tokens[j] + "sor" : "sor" + tokens[j];
    const std::string caption = LngText(key);
    // No text (the key comes back), or an empty one: the column is not
    // offered, so the offered columns keep the list positions 0, 1, 2 ...
    if (caption == key || caption.empty()) continue;
    SortSettings.SortCaption[j] = caption;
    SortSettings.SortListIndex[j] = next;
    SortSettings.SortColumnOfListIndex[static_cast<size_t>(next)] = static_cast<std::int16_t>(j);
    ++next;
  }
  for (int i = 0; i < kLevels; ++i) {
    SortSettings.SortDir[i] = 1;
    const int grey = 255 - 48 * i;
    SortSettings.SortLevelColour[i] = grey + 256.0 * grey + 65536.0 * (48 * i);
    SortSettings.SortKey[i] = startKey;
  }
}

frmSort::frmSort()
    : Form("frmSort", {.width = 4335, .height = 3840, .caption = "lblSort",
                       .borderStyle = ui::vbFixedDialog}) {
  ui::Frame& level1 = Frame1.Add(0, {.left = 120, .top = 120, .width = 3975, .height = 855, .caption = "1."});
  Combo1.Add(0, {.container = &level1, .left = 120, .top = 300, .width = 2295, .height = 315})
      .SetStyle(ui::vbComboDropdownList);
  optAuf.Add(0, {.container = &level1, .left = 2520, .top = 210, .width = 1335, .height = 255,
                 .caption = "lblSortAS"});
  optAb.Add(0, {.container = &level1, .left = 2520, .top = 510, .width = 1335, .height = 255,
                .caption = "lblSortDE"});
  Command2.SetCancel(true);
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
}

void frmSort::Form_Load() {
  ui::Frame& first = Frame1[0];
  for (int i = 1; i < kLevels; ++i) {
    ui::Frame& frame = Frame1.Load(i);
    // Stacked below the previous frame, the first frame's top margin apart.
    frame.SetTop(first.Height() + Frame1[i - 1].Top() + first.Top());
    frame.SetCaption(std::to_string(i + 1) + ".");
    frame.SetVisible(true);
    for (ui::Control* c : {static_cast<ui::Control*>(&optAb.Load(i)),
                           static_cast<ui::Control*>(&optAuf.Load(i)),
                           static_cast<ui::Control*>(&Combo1.Load(i))}) {
      c->SetContainer(&frame);
      c->SetVisible(true);
    }
    optAb[i].Move(optAb[0].Left(), optAb[0].Top());
    optAuf[i].Move(optAuf[0].Left(), optAuf[0].Top());
    Combo1[i].Move(Combo1[0].Left(), Combo1[0].Top());
  }
  for (int i = 0; i < kLevels; ++i) {
    Combo1[i].Clear();
    for (const std::string& caption : SortSettings.SortCaption)
      if (!caption.empty()) Combo1[i].AddItem(caption);
    if (SortSettings.SortDir[i] < 1)
      optAb[i].SetValue(true);
    else
      optAuf[i].SetValue(true);
  }
  const ui::Frame& last = Frame1[kLevels - 1];
  const double buttonTop = last.Height() + last.Top() + first.Top();
  Command1.SetTop(buttonTop);
  Command2.SetTop(buttonTop);
  SetHeight(2 * Command1.Height() + buttonTop + first.Top());
  TranslateForm(*this);
}

void frmSort::Form_Activate() {
  Cancelled = false;
  for (int i = 0; i < kLevels; ++i) {
    const int at = ListPositionOf(SortSettings.SortKey[i]);
    Combo1[i].SetListIndex(at < Combo1[i].ListCount() ? at : -1);
    if (SortSettings.SortDir[i] == 1)
      optAuf[i].SetValue(true);
    else
      optAb[i].SetValue(true);
  }
}

void frmSort::Form_Deactivate() {
  if (ClosesOnDeactivate()) Hide();
}

void frmSort::Command1_Click() {
  for (int i = 0; i < kLevels; ++i) {
    const int at = Combo1[i].ListIndex();
    // A level whose list shows nothing (no column offered) keeps its key.
    if (at >= 0 && at < static_cast<int>(SortSettings.SortColumnOfListIndex.size()))
      SortSettings.SortKey[i] = SortSettings.SortColumnOfListIndex[static_cast<size_t>(at)];
    SortSettings.SortDir[i] = optAuf[i].Value() ? 1 : -1;
  }
  Hide();
}

void frmSort::Command2_Click() {
  Cancelled = true;
  Hide();
}
