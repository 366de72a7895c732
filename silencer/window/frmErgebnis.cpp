// The result-level dialog: what the chosen silencer leaves of the sound in
// front of it, band by band, with and without its own flow noise.
#include "foundation/MATH.h"
#include "foundation/NumberTexts.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "silencer/engine/DampingTables.h"
#include "silencer/engine/ProgramState.h"
#include "foundation/SharedHelpers.h"
#include "silencer/engine/SilencerSettings.h"
#include "silencer/window/SnxDialogs.h"

namespace snx {

namespace {

// The row captions take the room of the longest ("Pegel mit Strömungsgeräusch");
// the first row's caption shares it with its two sub-captions.
constexpr double kCol0 = 2520, kColW = 660, kRowH = 330, kTop = 120, kSubCaption = 1560;
// The red byte is the lowest one in these colour values, so the FF of red stands last in the
// number.
constexpr std::int32_t kLightRed = 0xE0E0FF;  // RGB 255, 224, 224

// Columns 0 to 7 are the bands, 8 the unweighted totals (and the A-weighted one in front), 9 the
// units of the two input rows, 10 the A-weighted totals of the lower rows and 11 their unit.
double ColLeft(int c) { return kCol0 + kColW * c; }
double RowTop(int r) { return kTop + kRowH * r; }

// For Label4 the caption is also the stored value: RecomputeBand reads it back for the totals, so
// the rounding and the "<20" carry into them.
void ShowLevel(ui::Label& label, double value) { label.SetCaption(value >= 20 ? ShownDec1(value) : "<20"); }

}  // namespace

frmErgebnis::frmErgebnis()
    : Form("frmErgebnis", {.width = kCol0 + kColW * 10 + 600,
                           .height = RowTop(10) + 180,
                           .caption = "txtCARES",
                           .borderStyle = ui::vbFixedDialog}) {
  const char* headings[] = {"63", "125", "250", "500", "1k", "2k", "4k", "8k", "txtPSum"};
  int n = 0;
  // Numbers the captions in the order of the calls; lblCap[n - 1] is the one just added.
  auto cap = [&](double left, double top, double width, const std::string& key) {
    lblCap.Add(n++, {.left = left, .top = top, .width = width, .height = 255, .caption = key});
  };
  // The total's heading has the unit column beside it, which is free in
  // the heading row; "Hz" stands in front of the bands.
  for (int c = 0; c <= 8; ++c) cap(ColLeft(c), RowTop(0), c == 8 ? 2 * kColW - 60 : kColW - 60, headings[c]);
  cap(ColLeft(0) - 480, RowTop(0), 420, "Hz");
  lblCap[n - 1].SetAlignment(ui::vbRightJustify);
  const struct {
    int row;
    const char* key;
  } rows[] = {{1, "txtGvor"}, {3, "txtDE"}, {4, "txtGnach"}, {5, "txtStGe"}, {6, "txtGmit"}};
  for (const auto& r : rows) cap(120, RowTop(r.row), r.row == 1 ? kSubCaption - 180 : kCol0 - 180, r.key);
  cap(kSubCaption, RowTop(1), kCol0 - kSubCaption - 60, "txtunbew");
  // Keeps the index that the next caption is about to get. Form_Activate hides the A-weighted
  // row's caption by it, so no other caption may come between these two lines.
  aCaption_ = n;
  cap(kSubCaption, RowTop(2), kCol0 - kSubCaption - 60, "txtAbew");
  cap(ColLeft(9), RowTop(1), kColW, "dB");
  cap(ColLeft(9), RowTop(2), kColW, "dB(A)");
  for (int i = 0; i <= 8; ++i) {
    // Text2 is the unweighted row and Text1 the A-weighted row below it. Index 0 to 7 are the
    // bands, 8 the total.
    Text2.Add(i, {.left = ColLeft(i), .top = RowTop(1), .width = kColW - 60, .height = 285});
    Text1.Add(i, {.left = ColLeft(i), .top = RowTop(2), .width = kColW - 60, .height = 285});
    Text2[i].SetMaxLength(5);
    Text1[i].SetMaxLength(5);
  }
  // FrontChange computes the totals, so the user can neither type in them nor reach them with Tab.
  for (ui::TextBox* t : {&Text1[8], &Text2[8]}) t->SetLocked(true), t->SetTabStop(false);
  // Bands 9 to 17 (A-weighted behind) and Label4 0 to 8 take part in the
  // totals and the new requirement but lie below the visible rows.
  for (int k = 0; k <= 26; ++k) {
    // Label3 holds three blocks of nine: from 0 the loss, from 9 the A-weighted and from 18 the
    // unweighted level behind. For k = 20, c is 2, so it stands in row 4 under 250. Row 12 starts
    // at 4080, beyond the form's height of 3600; 17, the A-weighted total, is brought up into
    // column 10.
    const int c = k % 9;
    double top = RowTop(12), left = ColLeft(c);
    if (k < 8) top = RowTop(3);
    if (k >= 18) top = RowTop(4);
    if (k == 17) top = RowTop(4), left = ColLeft(10);
    Label3.Add(k, {.left = left, .top = top, .width = kColW - 60, .height = 255});
  }
  for (int i = 0; i < 8; ++i) Label3[i].SetBackColor(kLightRed);
  for (int k = 0; k <= 17; ++k) {
    // Label4 has two blocks: 0 to 8 A-weighted and 9 to 17 unweighted, each with its total last.
    // The A-weighted total, 8, goes to column 10 beside the visible row.
    const int c = k % 9;
    const bool shown = k >= 9 || k == 8;
    Label4.Add(k, {.left = k == 8 ? ColLeft(10) : ColLeft(c), .top = shown ? RowTop(6) : RowTop(12),
                   .width = kColW - 60, .height = 255});
  }
  for (int i = 0; i < 8; ++i) lblLw.Add(i, {.left = ColLeft(i), .top = RowTop(5), .width = kColW - 60, .height = 255});
  lblLWA.Move(ColLeft(10), RowTop(5), kColW - 60, 255);
  lblLWA.SetBackColor(kLightRed);
  cap(ColLeft(11) - 60, RowTop(4), 600, "dB(A)");
  cap(ColLeft(11) - 60, RowTop(5), 600, "dB(A)");
  cap(ColLeft(11) - 60, RowTop(6), 600, "dB(A)");
  Command1.Move(120, RowTop(8), 2400, 375);
  Command1.SetCaption("txtNeuVor");
  lblCancel.Move(ColLeft(8), RowTop(8), 1800, 375);
  lblCancel.SetCaption("lblClose");
  lblCancel.SetCancel(true);
  // The unit captions in column 11 reach to 9780 - 60 + 600 = 10320, more than the width given to
  // the base class, so the form is widened here.
  SetWidth(ColLeft(12) + 240);
  SetKeyPreview(true);
  // Tab runs along the unweighted row, then the A-weighted one.
  int tab = 0;
  for (int i = 0; i <= 8; ++i) Text2[i].SetTabIndex(tab++);
  for (int i = 0; i <= 8; ++i) Text1[i].SetTabIndex(tab++);
  Command1.SetTabIndex(tab++);
  lblCancel.SetTabIndex(tab++);

  Text1.Change = [this](int i) { Text1_Change(i); };
  Text2.Change = [this](int i) { Text2_Change(i); };
  Label3.Change = [this](int i) { Label3_Change(i); };
  auto keys = [this](ui::ControlArray<ui::TextBox>& row) {
    // The reference stays good after this lambda has ended, because row names a member array that
    // lives as long as the form.
    row.KeyPress = [&row](int i, int& KeyAscii) { LevelKeyPress(row[i], KeyAscii); };
    row.GotFocus = [&row](int i) {
      row[i].SetSelStart(0);
      row[i].SetSelLength(vb::Len(row[i].Text()));
    };
  };
  keys(Text1);
  keys(Text2);
  Command1.Click = [this] { Command1_Click(); };
  lblCancel.Click = [this] { lblCancel_Click(); };
}

void frmErgebnis::Form_Load() {
  SetCaption(LngText(Caption()));
  TranslateForm(*this);
  // A requirement put in force before this dialog was first opened keeps
  // the levels in front as the requirement dialog sets them.
  for (int i = 0; i < 8; ++i) {
    Text1[i].SetEnabled(RequirementOff != 0);
    Text2[i].SetEnabled(RequirementOff != 0);
  }
}

void frmErgebnis::Form_Activate() {
  if (!RequirementOff) {
    frmAnforderung& q = ui::Default<frmAnforderung>();
    // While a requirement is in force, its levels are copied in at each activation. Both rows are
    // copied, since FrontChange converts between them only for the row that has the focus. A band
    // left empty there keeps its present level here.
    for (int i = 0; i < 8; ++i) {
      if (q.Text1[i].Text().empty()) continue;
      Text1[i].SetText(q.Text1[i].Text());
      Text2[i].SetText(q.Text2[i].Text());
    }
  }
  const bool a = SilencerSettings.ShowALevels;
  for (int i = 0; i < 8; ++i) Text1[i].SetVisible(a);
  lblCap[aCaption_].SetVisible(a);
}

// A dialog in the way of the main window: while it is shown it keeps the
// focus.
void frmErgebnis::Form_Deactivate() {
  // The test for Visible lets Command1_Click hide the dialog without its taking the focus back.
  if (Visible() && Enabled()) SetFocus();
}

void frmErgebnis::Form_KeyDown(int& KeyCode, int Shift) { DialogArrowKey(*this, KeyCode, Shift); }
void frmErgebnis::Form_KeyPress(int& KeyAscii) { DialogKeyPress(KeyAscii); }

// Spreads the total flow noise over the octaves and keeps the unrounded band levels in
// FlowNoiseOctaves for RecomputeBand. The rows below are not recomputed here: they take up the new
// noise at the next change of a level or a loss, so set this value before the losses.
void frmErgebnis::SetLWA(double v) {
  lwa_ = v;
  ShowLevel(lblLWA, v);
  for (std::int16_t i = 0; i < 8; ++i) {
    FlowNoiseOctaves[static_cast<size_t>(i)] = v + OctaveSpectrumCorr(i);
    ShowLevel(lblLw[i], FlowNoiseOctaves[static_cast<size_t>(i)]);
  }
}

// Runs for a change in either input row: converts the level for the other row, renews the row's
// total, then recomputes the band behind the silencer. With a weighting of -26, 80 in Text2 (sign
// +1) gives 54 in Text1, and 54 typed in Text1 (sign -1) gives 80 in Text2.
void frmErgebnis::FrontChange(ui::ControlArray<ui::TextBox>& row, ui::ControlArray<ui::TextBox>& other, int i,
                              double sign) {
  // Index 8 is the total written below; it must not start a new sum or be used as a band.
  if (i == 8) return;
  // The replacement text brings its own change event, which does the rest of the work; hence the
  // return.
  if (CellNumber(row[i].Text()) > 999.9) {
    row[i].SetText(ShownDec1(999.9));
    return;
  }
  // All boxes of a row share one name, so this asks whether the user is typing in this row.
  // Without it the two rows would keep converting each other's text, and levels set by code would
  // be overwritten.
  ui::Control* focused = ActiveControl();
  if (focused && focused->Name() == row[i].Name()) {
    other[i].SetText(row[i].Text().empty()
                         ? ""
                         : ShownDec1(CellNumber(row[i].Text()) + sign * AWeighting(static_cast<std::int16_t>(i))));
  }
  std::array<std::string, 8> t;
  for (int b = 0; b < 8; ++b) t[static_cast<size_t>(b)] = row[b].Text();
  row[8].SetText(LevelSumText(t));
  RecomputeBand(i);
}

void frmErgebnis::Text2_Change(int Index) { FrontChange(Text2, Text1, Index, +1); }
void frmErgebnis::Text1_Change(int Index) { FrontChange(Text1, Text2, Index, -1); }

// A level behind renews the total of its own block: for Index 20, c is 2, the block starts at 18
// and the total is 26. Column 8 is left out, so writing the total does not start another sum. A
// loss, 0 to 7, recomputes its band.
void frmErgebnis::Label3_Change(int Index) {
  const int c = Index % 9;
  if (c != 8 && Index >= 9) {
    std::array<std::string, 8> t;
    for (int b = 0; b < 8; ++b) t[static_cast<size_t>(b)] = Label3[Index - c + b].Caption();
    Label3[Index - c + 8].SetCaption(LevelSumText(t));
  }
  if (Index <= 7) RecomputeBand(Index);
}

// Takes the loss from the level in front and adds the flow noise by energy: 70 dB in front and a
// loss of 30 leave 40; with 40 dB of flow noise the result is 43.0. If the A-weighted box is
// empty, the band counts as not given and the flow noise stands alone.
void frmErgebnis::RecomputeBand(int i) {
  const double flow = FlowNoiseOctaves[static_cast<size_t>(i)];
  double v = flow;
  if (!Text1[i].Text().empty()) {
    const double loss = CellNumber(Label3[i].Caption());
    Label3[i + 9].SetCaption(ShownDec1(CellNumber(Text1[i].Text()) - loss));
    Label3[i + 18].SetCaption(ShownDec1(CellNumber(Text2[i].Text()) - loss));
    // The level behind is read back from its caption, so the sum uses the rounded value that the
    // user sees.
    v = 10 * Log10(Pow10(flow / 10) + Pow10(CellNumber(Label3[i + 18].Caption()) / 10));
  } else {
    Label3[i + 9].SetCaption("");
    Label3[i + 18].SetCaption("");
  }
  ShowLevel(Label4[i + 9], v);
  ShowLevel(Label4[i], v + AWeighting(static_cast<std::int16_t>(i)));
  // Here a "<20" counts as 0 dB, so these totals never fall below 9.0.
  double sumZ = 0, sumA = 0;
  // All eight bands are summed again, not just the changed one. Eight bands at 0 dB give 10 *
  // log10(8) = 9.03.
  for (int b = 0; b < 8; ++b) {
    sumZ += Pow10(CellNumber(Label4[b + 9].Caption()) / 10);
    sumA += Pow10(CellNumber(Label4[b].Caption()) / 10);
  }
  Label4[17].SetCaption(ShownDec1(10 * Log10(sumZ)));
  Label4[8].SetCaption(ShownDec1(10 * Log10(sumA)));
}

// Makes the resulting levels, flow noise included, the input of the requirement dialog. The
// operating point is emptied and the first fan entry chosen, because the levels no longer belong
// to a listed fan.
void frmErgebnis::Command1_Click() {
  frmAnforderung& q = ui::Default<frmAnforderung>();
  q.txtVol.SetText("");
  q.txtdP.SetText("");
  q.txtUPM.SetText("");
  if (q.Combo1.ListCount() > 0) q.Combo1.SetListIndex(0);
  for (int i = 0; i < 8; ++i) {
    // Both dialogs keep the A-weighted row in Text1 and the unweighted one in Text2, so Label4's
    // lower block goes to Text1.
    q.Text1[i].SetText(Label4[i].Caption());
    q.Text2[i].SetText(Label4[i + 9].Caption());
  }
  // Hide comes before Show: a dialog still visible would pull the focus back in Form_Deactivate.
  Hide();
  q.Show();
  if (q.txtLW.CanFocusNow()) q.txtLW.SetFocus();
}

}  // namespace snx
