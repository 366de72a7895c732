// The octave-band window: its table of levels, the upstream inputs with
// their key rules, the sums, and how it follows the main window.
#include "flowcontroller/window/frmErgebnis.h"

#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "foundation/SPRACHEN.h"
#include "foundation/NumberTexts.h"
#include "foundation/SharedHelpers.h"
#include "platform/vbconvert.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

// The table: a caption column, the unit column of the two input rows,
// eight bands, the unweighted and the A-weighted total.
constexpr double kCaptionLeft = 120, kCaptionWidth = 2820;
constexpr double kUnitLeft = 3000, kUnitWidth = 600;
constexpr double kBandLeft = 3660, kBandStep = 630, kCellWidth = 570;
constexpr double kTotalLeft = kBandLeft + 8 * kBandStep + 60, kTotalStep = 1020, kTotalWidth = 960;
constexpr double kRowHeight = 330, kCellHeight = 285;
constexpr double kHeadTop = 120, kFirstRowTop = 690;
// The silencer frame lies under the four rows above it; its rows keep the
// table's columns.
constexpr double kFrameLeft = 60;
constexpr double kFrameTop = kFirstRowTop + 4 * kRowHeight + 120;
constexpr double kFrameHeight = 4 * kRowHeight + 240;
constexpr double kButtonWidth = 1215, kButtonHeight = 375;
constexpr double kRight = kTotalLeft + kTotalStep + kTotalWidth;

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kLightRed = 0xE0E0FF;  // RGB 255, 224, 224

double BandLeft(int band) { return kBandLeft + kBandStep * band; }
double RowTop(int row) { return kFirstRowTop + kRowHeight * row; }
// In the frame the row and column places count from the frame's corner.
double FrameRowTop(int row) { return 240 + kRowHeight * row; }

// A level: "<20" below 20 dB, else one decimal in the user's number format.
void SetLevelLabel(ui::Label& label, double value) { label.SetCaption(value < 20 ? "<20" : ShownDec1(value)); }

void Plain(ui::Label& label, double value) { label.SetCaption(ShownDec1(value)); }

}  // namespace

frmErgebnis::frmErgebnis()
    : Form("frmErgebnis", {.width = kRight + 240,
                           .height = kFrameTop + kFrameHeight + kButtonHeight + 600,
                           .caption = "txtCARES",
                           .borderStyle = ui::vbFixedDialog,
                           .keyPreview = true}) {
  int n = 0;
  auto caption = [&](double left, double top, double width, const std::string& key, ui::Control* in = nullptr) {
    // Units are no language keys: they get their text after the
    // translation.
    const bool unit = key == "Hz" || key == "dB" || key == "dB(A)";
    if (unit) units_.emplace_back(n, key);
    ui::Label& l = lblCap.Add(n++, {.container = in, .left = left, .top = top, .width = width, .height = 255,
                                    .caption = unit ? std::string() : key});
    return &l;
  };
  // Head: the band frequencies and the two totals.
  caption(kUnitLeft, kHeadTop + 150, kUnitWidth, "Hz")->SetAlignment(ui::vbRightJustify);
  for (int i = 0; i < 8; ++i)
    caption(BandLeft(i), kHeadTop + 150, kCellWidth, "Okt" + std::to_string(i))->SetAlignment(ui::vbRightJustify);
  caption(kTotalLeft, kHeadTop, kTotalWidth, "txtunbew")->SetAlignment(ui::vbRightJustify);
  caption(kTotalLeft, kHeadTop + 255, kTotalWidth, "dB")->SetAlignment(ui::vbRightJustify);
  caption(kTotalLeft + kTotalStep, kHeadTop, kTotalWidth, "txtAbew")->SetAlignment(ui::vbRightJustify);
  caption(kTotalLeft + kTotalStep, kHeadTop + 255, kTotalWidth, "dB(A)")->SetAlignment(ui::vbRightJustify);

  // The rows above the frame.
  caption(kCaptionLeft, RowTop(0) + 30, kCaptionWidth, "txtGvor");
  caption(kUnitLeft, RowTop(0) + 30, kUnitWidth, "dB(A)");
  caption(kUnitLeft, RowTop(1) + 30, kUnitWidth, "dB");
  caption(kCaptionLeft, RowTop(2) + 30, kCaptionWidth, "txtLwVCX");
  caption(kCaptionLeft, RowTop(3) + 30, kCaptionWidth, "txtGmitVCX");

  auto cell = [](ui::ControlArray<ui::Label>& a, int index, double left, double top, ui::Control* in) {
    ui::Label& l = a.Add(index, {.container = in, .left = left, .top = top, .width = kCellWidth, .height = kCellHeight});
    l.SetAlignment(ui::vbRightJustify);
    l.SetBorderStyle(1);
    l.SetBackColor(kWhite);
  };
  auto total = [&](ui::ControlArray<ui::Label>& a, int index, bool weighted, double top, ui::Control* in) {
    const double left = kTotalLeft + (weighted ? kTotalStep : 0) - (in ? kFrameLeft : 0);
    cell(a, index, left, top, in);
    a[index].SetWidth(kTotalWidth);
  };
  for (int i = 0; i <= 8; ++i) {
    const double left = i < 8 ? BandLeft(i) : kTotalLeft + kTotalStep;
    Text1.Add(i, {.left = left, .top = RowTop(0), .width = i < 8 ? kCellWidth : kTotalWidth, .height = kCellHeight});
    const double left2 = i < 8 ? BandLeft(i) : kTotalLeft;
    Text2.Add(i, {.left = left2, .top = RowTop(1), .width = i < 8 ? kCellWidth : kTotalWidth, .height = kCellHeight});
  }
  for (int i = 0; i < 8; ++i) cell(lblLw, 9 + i, BandLeft(i), RowTop(2), nullptr);
  total(lblLw, 17, true, RowTop(2), nullptr);
  for (int i = 0; i < 8; ++i) cell(Label4, 18 + i, BandLeft(i), RowTop(3), nullptr);
  total(Label4, 26, false, RowTop(3), nullptr);
  total(Label4, 27, true, RowTop(3), nullptr);

  // The silencer rows.
  FrameSNX.Move(kFrameLeft, kFrameTop, kRight - kFrameLeft + 60, kFrameHeight);
  ui::Control* f = &FrameSNX;
  auto inFrame = [](int band) { return BandLeft(band) - kFrameLeft; };
  caption(kCaptionLeft - kFrameLeft, FrameRowTop(0) + 30, kCaptionWidth, "txtDE", f);
  caption(kCaptionLeft - kFrameLeft, FrameRowTop(1) + 30, kCaptionWidth, "txtGnach", f);
  caption(kCaptionLeft - kFrameLeft, FrameRowTop(2) + 30, kCaptionWidth, "txtStGeSNX", f);
  caption(kCaptionLeft - kFrameLeft, FrameRowTop(3) + 30, kCaptionWidth, "txtGmitSNX", f);
  for (int i = 0; i < 8; ++i) {
    cell(Label3, i, inFrame(i), FrameRowTop(0), f);
    Label3[i].SetBackColor(kLightRed);
  }
  for (int i = 0; i < 8; ++i) cell(Label3, 18 + i, inFrame(i), FrameRowTop(1), f);
  total(Label3, 26, false, FrameRowTop(1), f);
  total(Label3, 17, true, FrameRowTop(1), f);
  for (int i = 0; i < 8; ++i) cell(lblLw, i, inFrame(i), FrameRowTop(2), f);
  total(lblLw, 8, true, FrameRowTop(2), f);
  for (int i = 0; i < 8; ++i) cell(Label4, 9 + i, inFrame(i), FrameRowTop(3), f);
  total(Label4, 17, false, FrameRowTop(3), f);
  total(Label4, 8, true, FrameRowTop(3), f);

  cmdCancel.Move(kRight - kButtonWidth, kFrameTop + kFrameHeight, kButtonWidth, kButtonHeight);
  cmdCancel.SetCaption("lblClose");
  cmdCancel.SetCancel(true);

  // Tab runs along the A-weighted input row, then the unweighted one; the
  // totals are shown, not typed.
  int tab = 0;
  for (int i = 0; i < 8; ++i) Text1[i].SetTabIndex(tab++);
  for (int i = 0; i < 8; ++i) Text2[i].SetTabIndex(tab++);
  cmdCancel.SetTabIndex(tab++);
  for (ui::ControlArray<ui::TextBox>* row : {&Text1, &Text2}) {
    for (int i = 0; i <= 8; ++i) {
      ui::TextBox& t = (*row)[i];
      t.SetAlignment(ui::vbRightJustify);
      t.SetMaxLength(5);
    }
    (*row)[8].SetLocked(true);
    (*row)[8].SetTabStop(false);
    (*row)[8].SetTabIndex(tab++);
  }

  Text1.Change = [this](int i) { Text1_Change(i); };
  Text2.Change = [this](int i) { Text2_Change(i); };
  Text1.KeyPress = [this](int i, int& KeyAscii) { Text1_KeyPress(i, KeyAscii); };
  Text2.KeyPress = [this](int i, int& KeyAscii) { Text2_KeyPress(i, KeyAscii); };
  for (ui::ControlArray<ui::TextBox>* row : {&Text1, &Text2})
    row->GotFocus = [row](int i) {
      (*row)[i].SetSelStart(0);
      (*row)[i].SetSelLength(vb::Len((*row)[i].Text()));
    };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  SilencerVisible(false);
}

void frmErgebnis::Form_Load() {
  SetCaption(LngText(Caption()));
  TranslateForm(*this);
  for (const auto& [index, unit] : units_) lblCap[index].SetCaption(unit);
}

// While it is shown the window keeps the activation: a click into the main
// window still reaches the main window, and the activation comes back
// here. A dialog the program shows modally keeps it, since this window is
// no part of that dialog's work.
void frmErgebnis::Form_Deactivate() {
  if (!Visible() || !Enabled()) return;
  if (ui::Form* now = ui::ActiveForm(); now && now->IsModal()) return;
  SetFocus();
}

void frmErgebnis::Form_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode != ui::vbKeyDown && KeyCode != ui::vbKeyUp) return;
  ui::Control* next = NextInTabOrder(ActiveControl(), KeyCode == ui::vbKeyUp);
  KeyCode = 0;
  if (next && next->CanFocusNow()) next->SetFocus();
}

void frmErgebnis::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == ',') KeyAscii = '.';
}

bool frmErgebnis::IsActive(const ui::TextBox& box) const { return ActiveControl() == &box; }

// ---- Levels ---------------------------------------------------------------------

void frmErgebnis::ShowLevels(const OctaveLevels& oktVCX, const OctaveLevels& DE, const OctaveLevels& oktSNX) {
  const bool silencer = FrameSNX.Visible();
  for (int i = 0; i < 8; ++i) {
    const auto b = static_cast<size_t>(i);
    SetLevelLabel(lblLw[i + 9], oktVCX[b]);
    if (silencer) {
      Plain(Label3[i], DE[b]);
      SetLevelLabel(lblLw[i], oktSNX[b]);
    }
  }
  SetLevelLabel(lblLw[17], TotalLevelA(oktVCX));
  if (silencer) SetLevelLabel(lblLw[8], TotalLevelA(oktSNX));
  oktVCX_ = oktVCX;
  DE_ = DE;
  oktSNX_ = oktSNX;
  hasSpectra_ = true;
  NeuBerechnen();
}

void frmErgebnis::ClearLevels() {
  for (ui::ControlArray<ui::Label>* row : {&lblLw, &Label3, &Label4})
    for (ui::Label* l : row->Elements()) l->SetCaption("");
}

void frmErgebnis::SilencerVisible(bool visible) {
  FrameSNX.SetVisible(visible);
  if (visible) {
    cmdCancel.SetTop(FrameSNX.Top() + FrameSNX.Height());
    lblLw[17].SetBackColor(kWhite);
  } else {
    cmdCancel.SetTop(FrameSNX.Top());
    lblLw[17].SetBackColor(kLightRed);
  }
  SetHeight(cmdCancel.Top() + cmdCancel.Height() + (Height() - ScaleHeight()) + 90);
}

// The sums need the spectra of a size: before the first one arrives the
// sum rows stay empty, whatever is typed upstream.
void frmErgebnis::NeuBerechnen() {
  if (!hasSpectra_) return;
  OctaveLevels s{};
  AddLevelsPerBand(upstreamLin_, oktVCX_, s);
  for (int i = 0; i < 8; ++i) SetLevelLabel(Label4[18 + i], s[static_cast<size_t>(i)]);
  SetLevelLabel(Label4[26], TotalLevelLin(s));
  SetLevelLabel(Label4[27], TotalLevelA(s));
  if (!FrameSNX.Visible()) return;
  SubtractLevelsPerBand(s, DE_, s);
  for (int i = 0; i < 8; ++i) SetLevelLabel(Label3[18 + i], s[static_cast<size_t>(i)]);
  SetLevelLabel(Label3[26], TotalLevelLin(s));
  SetLevelLabel(Label3[17], TotalLevelA(s));
  AddLevelsPerBand(s, oktSNX_, s);
  for (int i = 0; i < 8; ++i) Plain(Label4[9 + i], s[static_cast<size_t>(i)]);
  SetLevelLabel(Label4[17], TotalLevelLin(s));
  SetLevelLabel(Label4[8], TotalLevelA(s));
}

// ---- Upstream inputs ------------------------------------------------------------

void frmErgebnis::Text1_Change(int Index) {
  if (Index < 0 || Index > 7) return;
  ui::TextBox& box = Text1[Index];
  if (CellNumber(box.Text()) > 99.9) {
    box.SetText(ShownDec1(99.9));  // runs this handler again with the capped value
    return;
  }
  const auto b = static_cast<size_t>(Index);
  upstreamA_[b] = CellNumber(box.Text());
  if (IsActive(box))
    Text2[Index].SetText(box.Text().empty() ? std::string()
                                            : ShownDec1(upstreamA_[b] - AWeighting(static_cast<std::int16_t>(Index))));
  const double sum = TotalLevelLin(upstreamA_);
  Text1[8].SetText(sum > 0 ? ShownDec1(sum) : std::string());
}

void frmErgebnis::Text2_Change(int Index) {
  if (Index < 0 || Index > 7) return;
  ui::TextBox& box = Text2[Index];
  if (CellNumber(box.Text()) > 999.9) {
    box.SetText(ShownDec1(999.9));
    return;
  }
  const auto b = static_cast<size_t>(Index);
  upstreamLin_[b] = CellNumber(box.Text());
  if (IsActive(box))
    Text1[Index].SetText(box.Text().empty() ? std::string()
                                            : ShownDec1(AWeighting(static_cast<std::int16_t>(Index)) + upstreamLin_[b]));
  const double sum = TotalLevelLin(upstreamLin_);
  Text2[8].SetText(sum > 0 ? ShownDec1(sum) : std::string());
  NeuBerechnen();
}

void frmErgebnis::Text1_KeyPress(int Index, int& KeyAscii) {
  if (Index >= 0 && Index <= 7) LevelKeyPress(Text1[Index], KeyAscii);
}

void frmErgebnis::Text2_KeyPress(int Index, int& KeyAscii) {
  if (Index >= 0 && Index <= 7) LevelKeyPress(Text2[Index], KeyAscii);
}

// Digits, backspace and one decimal mark pass (a comma or a point goes in
// as the user's decimal mark). A digit typed behind a three-figure number
// of 100 or more gets the mark in front of it, so that "1200" typed reads
// 120,0. A digit that replaces a selection is a new number and gets none.
void frmErgebnis::LevelKeyPress(ui::TextBox& box, int& KeyAscii) {
  const std::string& mark = vb::UserFormat().decimal;
  const std::string text = box.Text();
  if (KeyAscii == ',' || KeyAscii == '.') {
    KeyAscii = static_cast<unsigned char>(mark[0]);
    if (vb::InStr(text, mark) > 0 && vb::InStr(box.SelText(), mark) == 0) KeyAscii = 0;
    return;
  }
  if (KeyAscii == ui::vbKeyBack) return;
  if (KeyAscii < '0' || KeyAscii > '9') {
    KeyAscii = 0;
    return;
  }
  if (box.SelLength() == 0 && vb::Len(text) == 3 && vb::InStr(text, mark) == 0 && CellNumber(text) >= 100) {
    box.SetText(text + mark);
    box.SetSelStart(4);
  }
}

// ---- The main window's side -----------------------------------------------------

void VCX_DIM::cmdTOerg_Click() {
  // The window is made when it is first asked for: it starts with the
  // silencer rows the silencer choice gave it meanwhile.
  const bool fresh = ui::LoadedDefault<frmErgebnis>() == nullptr;
  frmErgebnis& octave = ui::Default<frmErgebnis>();
  if (fresh) octave.SilencerVisible(octaveSilencer_);
  octave.Show(ui::vbModeless, this);
  // The status line's evaluation of the current size fills the window that
  // is now visible, or clears it when the size does not fit; the text
  // itself stays where it is, and so does the chosen result row's size.
  ExplainSizeAtCursor();
}

void VCX_DIM::HideOctaveWindow() {
  if (frmErgebnis* f = ui::LoadedDefault<frmErgebnis>()) f->Hide();
}

void VCX_DIM::OctaveWindowSilencer(bool visible) {
  octaveSilencer_ = visible;
  if (frmErgebnis* f = ui::LoadedDefault<frmErgebnis>()) f->SilencerVisible(visible);
}

void VCX_DIM::UnloadOctaveWindow() {
  if (frmErgebnis* f = ui::LoadedDefault<frmErgebnis>()) ui::Unload(*f);
}

}  // namespace vcx
