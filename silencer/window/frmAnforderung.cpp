// The requirement dialog: the sound power of the fan in front of the
// silencer (typed, estimated from fan data or taken from the user's fan
// list) and the A-weighted level that may remain behind it.
#include "foundation/MATH.h"
#include "foundation/NumberTexts.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "silencer/engine/FanSound.h"
#include "silencer/engine/ProgramState.h"
#include "foundation/SharedHelpers.h"
#include "silencer/engine/SilencerSettings.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SnxDialogs.h"

namespace snx {

namespace {

// Left edge of the first octave column and the step to the next one; the label, level and sum
// cells are all placed from these two, so the rows stay in line under the headings.
constexpr double kCol0 = 1800, kColW = 660;
constexpr double kTabHeight = 3060;
constexpr double kBelow = 120 + kTabHeight + 120;  // top of the level rows under the tabs
constexpr std::int32_t kGreen = 0x00FF00;

// Columns 0 to 7 hold the octaves and 8 the sum; 9 is used for the unit behind it. Column 8 starts
// at 1800 + 8 * 660 = 7080.
double ColLeft(int c) { return kCol0 + kColW * c; }

}  // namespace

// Places the controls, sets their limits and the tab order, and attaches the handlers last, so
// none of the settings before that point reaches a handler. The captions are text keys at this
// stage; Form_Load has them translated.
frmAnforderung::frmAnforderung()
    : Form("frmAnforderung",
           {.width = 8520, .height = kBelow + 1260 + 375 + 480, .caption = "txtCAANF", .borderStyle = ui::vbFixedDialog}) {
  SSTab1.SetHeight(kTabHeight);
  SSTab1.SetTabs(2);
  SSTab1.SetTabCaption(0, "txtPgFAN");
  SSTab1.SetTabCaption(1, "txtPgOther");
  // Running index into lblCap, shared by both tab pages and the rows below them. A page of -1 puts
  // the label on the form itself instead of on SSTab1.
  int n = 0;
  auto cap = [&](int page, double left, double top, double width, const std::string& key) {
    lblCap.Add(n++, {.container = page >= 0 ? &SSTab1 : nullptr, .page = page, .left = left, .top = top,
                     .width = width, .height = 255, .caption = key});
  };
  const double p = 480;  // first row on a tab page
  // Fan data.
  cap(0, 120, p, 1500, "lblVol");
  txtVol.Move(1680, p - 30, 900, 285);
  cap(0, 2640, p, 700, "m³/h");
  cap(0, 120, p + 360, 1500, "lbldP2");
  txtdP.Move(1680, p + 330, 900, 285);
  cap(0, 2640, p + 360, 700, "Pa");
  cap(0, 120, p + 720, 1500, "lblUPM");
  txtUPM.Move(1680, p + 690, 900, 285);
  cap(0, 2640, p + 720, 700, "1/min");
  // Wide enough for the longest fan type.
  Combo2.Move(3600, p - 30, 4320, 315);
  cap(0, 3600, p + 360, 2280, "lblV2081");
  Label8.Move(5940, p + 360, 600, 255);
  cap(0, 6600, p + 360, 400, "dB");
  // Below the estimate rows it copies from.
  cmdCOPYFAN.Move(6240, p + 2040, 1680, 375);
  cmdCOPYFAN.SetCaption("lblCPdB");
  // Fan list.
  cap(1, 120, p, 1500, "txtFanTyp");
  Combo1.Move(1680, p - 30, 4500, 315);
  cmdNew.Move(6300, p - 60, 1620, 375);
  cmdNew.SetCaption("lblNew");
  cmdCOPYOTHER.Move(6240, p + 2040, 1680, 375);
  cmdCOPYOTHER.SetCaption("lblCPdB");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&txtVol, &txtdP, &txtUPM, &Combo2, &Label8, &cmdCOPYFAN})
    c->SetContainer(&SSTab1, 0);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Combo1, &cmdNew, &cmdCOPYOTHER}) c->SetContainer(&SSTab1, 1);
  const char* headings[] = {"63", "125", "250", "500", "1k", "2k", "4k", "8k", "txtPSum"};
  for (int page = 0; page < 2; ++page)
    for (int c = 0; c <= 8; ++c) cap(page, ColLeft(c) - 120, p + 1080, c == 8 ? 1100 : kColW - 60, headings[c]);
  cap(0, 120, p + 1380, 1500, "lblRel");
  cap(0, 120, p + 1680, 1500, "lblAbs");
  cap(1, 120, p + 1380, 1500, "lblAbs");
  for (int i = 0; i < 8; ++i) {
    lblRel.Add(i, {.container = &SSTab1, .page = 0, .left = ColLeft(i) - 120, .top = p + 1380, .width = kColW - 60,
                   .height = 255});
    lblFAN.Add(i, {.container = &SSTab1, .page = 0, .left = ColLeft(i) - 120, .top = p + 1680, .width = kColW - 60,
                   .height = 255});
  }
  for (int i = 0; i <= 8; ++i)
    lblAbs.Add(i, {.container = &SSTab1, .page = 1, .left = ColLeft(i) - 120, .top = p + 1380, .width = kColW - 60,
                   .height = 255});
  // The rows below the tabs.
  cap(-1, 120, kBelow, 1500, "txtunbew");
  cap(-1, ColLeft(9), kBelow, 500, "dB");
  // cap takes its index from n and then raises it, so n is the index of the label added next.
  // Form_Activate needs the two stored here to show or hide the caption and unit of the A-weighted
  // row; keep each assignment directly before its cap call.
  aCaption_ = n;
  cap(-1, 120, kBelow + 360, 1500, "txtAbew");
  aUnit_ = n;
  cap(-1, ColLeft(9), kBelow + 360, 500, "dB");
  for (int i = 0; i <= 8; ++i) {
    Text2.Add(i, {.left = ColLeft(i), .top = kBelow - 30, .width = kColW - 60, .height = 285});
    Text1.Add(i, {.left = ColLeft(i), .top = kBelow + 330, .width = kColW - 60, .height = 285});
    Text1[i].SetMaxLength(5);
    Text2[i].SetMaxLength(5);
  }
  // The sum cells are results of the Change handlers, so they can't be typed into and Tab passes
  // over them.
  for (ui::TextBox* t : {&Text1[8], &Text2[8]}) t->SetLocked(true), t->SetTabStop(false);
  cap(-1, 120, kBelow + 780, ColLeft(7) - 240, "lblLWzul");
  txtLW.Move(ColLeft(7), kBelow + 750, kColW - 60, 285);
  txtLW.SetMaxLength(3);
  cap(-1, ColLeft(8), kBelow + 780, 700, "dB(A)");
  cmdOK.Move(120, kBelow + 1260, 2400, 375);
  cmdOK.SetCaption("lblUseLW");
  cmdOK.SetEnabled(false);
  cmdCancel.Move(ColLeft(5), kBelow + 1260, 2400, 375);
  cmdCancel.SetCaption("lblUseDE");
  txtVol.SetMaxLength(6);
  txtdP.SetMaxLength(4);
  txtUPM.SetMaxLength(4);
  Combo2.SetStyle(ui::vbComboDropdownList);
  Combo1.SetStyle(ui::vbComboDropdownList);
  SetKeyPreview(true);
  // Tab runs through the fan data, then along the unweighted row and the
  // A-weighted one, to the permitted level and the buttons.
  int tab = 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SSTab1, &txtVol, &txtdP, &txtUPM, &Combo2, &cmdCOPYFAN,
                                                            &Combo1, &cmdNew, &cmdCOPYOTHER})
    c->SetTabIndex(tab++);
  for (int i = 0; i <= 8; ++i) Text2[i].SetTabIndex(tab++);
  for (int i = 0; i <= 8; ++i) Text1[i].SetTabIndex(tab++);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&txtLW, &cmdOK, &cmdCancel}) c->SetTabIndex(tab++);

  Text1.Change = [this](int i) { Text1_Change(i); };
  Text2.Change = [this](int i) { Text2_Change(i); };
  txtLW.Change = [this] { txtLW_Change(); };
  txtVol.Change = [this] { EstimateTotal(); };
  txtdP.Change = [this] { EstimateTotal(); };
  Combo2.Click = [this] { EstimateTotal(); };
  // Volume flow, pressure and fan type act on the spectrum through the total: EstimateTotal writes
  // Label8 and its change starts EstimateSpectrum. The speed has no part in the total and
  // therefore calls EstimateSpectrum directly.
  Label8.Change = [this] { EstimateSpectrum(); };
  txtUPM.Change = [this] { EstimateSpectrum(); };
  cmdCOPYFAN.Click = [this] { cmdCOPYFAN_Click(); };
  Combo1.Click = [this] { Combo1_Click(); };
  cmdCOPYOTHER.Click = [this] { cmdCOPYOTHER_Click(); };
  cmdNew.Click = [this] { cmdNew_Click(); };
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  // The inner handlers refer to the control array passed in, not to a copy. That holds because
  // both calls pass members of the form, which live as long as the handlers do.
  auto keys = [](ui::ControlArray<ui::TextBox>& row) {
    row.KeyPress = [&row](int i, int& KeyAscii) { LevelKeyPress(row[i], KeyAscii); };
    row.GotFocus = [&row](int i) {
      row[i].SetSelStart(0);
      row[i].SetSelLength(vb::Len(row[i].Text()));
    };
  };
  keys(Text1);
  keys(Text2);
  // Lets through digits, backspace (8) and either decimal sign; a key code set to 0 is dropped.
  auto digits = [](int& KeyAscii) {
    if (KeyAscii != 8 && KeyAscii != '.' && KeyAscii != ',' && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
  };
  txtVol.KeyPress = digits;
  txtdP.KeyPress = digits;
  for (ui::TextBox* t : {&txtVol, &txtdP, &txtUPM, &txtLW})
    t->GotFocus = [t] {
      t->SetSelStart(0);
      t->SetSelLength(vb::Len(t->Text()));
    };
}

// The position in Combo2 is the fan type itself: the estimates pass ListIndex straight to the fan
// functions, so the entries must stay in the order 0, 1, 2.
void frmAnforderung::Form_Load() {
  for (std::int16_t t = 0; t <= 2; ++t) Combo2.AddItem(FanTypeCode(t) + " - " + LngText("lblBg" + FanTypeCode(t)));
  Combo2.SetListIndex(0);
  TranslateForm(*this);
}

// Rebuilds the fan list on every activation, which picks up fans changed in the options dialog.
// The selection is carried over by position. Entry 0 is the user-defined one and is added first,
// so the list is never empty afterwards and index 0 is a valid fallback.
void frmAnforderung::Form_Activate() {
  int remembered = Combo1.ListIndex();
  if (remembered < 0) remembered = 0;
  Combo1.Clear();
  Combo1.AddItem(LngText("lblUsrDef"));
  std::string names = IniGetKeyNames(kFanListSection, gProgramIni);
  // The key names come as one string separated by null characters; SplitFirst takes the first off
  // until nothing is left. Empty names and names already listed are skipped.
  while (!names.empty()) {
    const std::string name = SplitFirst(names, std::string(1, '\0'));
    if (!name.empty() && !IsInList(name, Combo1)) Combo1.AddItem(name);
  }
  // Fans deleted meanwhile can leave the remembered entry beyond the list.
  Combo1.SetListIndex(remembered < Combo1.ListCount() ? remembered : 0);
  // The weighted octave cells are only hidden, not switched off: they are still filled, and
  // UpdateOkButton judges the levels by them.
  const bool a = SilencerSettings.ShowALevels;
  for (int i = 0; i < 8; ++i) Text1[i].SetVisible(a);
  lblCap[aCaption_].SetVisible(a);
  lblCap[aUnit_].SetVisible(a);
}

// While the dialog is still showing it takes the focus back, much like a modal one. Code that
// opens another window from here has to hide the dialog first, as cmdNew_Click does.
void frmAnforderung::Form_Deactivate() {
  if (Visible()) {
    if (Enabled()) SetFocus();
  }
  ApplyRequirementState();
}

// What the main window and the result-level dialog show follows the
// requirement state once the dialog is out of the way.
void frmAnforderung::ApplyRequirementState() {
  // RequirementOff is 0 while a requirement is in force and nonzero without one. In force, the
  // octave fields of the main window are locked and emptied. LoadedDefault is used so that a
  // window not yet loaded is not created just to be updated.
  SNX_DIM* w = ui::LoadedDefault<SNX_DIM>();
  if (!Visible() && w) {
    // The caption of octave field i is row i + 2 of the input column.
    for (int i = 0; i < 8; ++i) {
      w->Text1[i].SetEnabled(RequirementOff != 0);
      w->lbltext1[i + 2].SetEnabled(RequirementOff != 0);
    }
    if (!RequirementOff)
      for (int i = 0; i < 8; ++i) w->Text1[i].SetText("");
  }
  if (frmErgebnis* e = ui::LoadedDefault<frmErgebnis>())
    for (int i = 0; i < 8; ++i) {
      e->Text1[i].SetEnabled(RequirementOff != 0);
      e->Text2[i].SetEnabled(RequirementOff != 0);
    }
  if (!RequirementOff && w) w->LeereGrid();
}

// An arrow key in one of the combo boxes has to move through its list, so those are left out of
// the dialog's own arrow handling.
void frmAnforderung::Form_KeyDown(int& KeyCode, int Shift) {
  ui::Control* c = ActiveControl();
  if (c && vb::Left(c->Name(), 5) == "Combo") return;
  DialogArrowKey(*this, KeyCode, Shift);
}

void frmAnforderung::Form_KeyPress(int& KeyAscii) { DialogKeyPress(KeyAscii); }

// Keeps the weighted row and the sum in step with the unweighted row. Cell 8 is the sum written at
// the end of this handler, hence the early return for it.
void frmAnforderung::Text2_Change(int Index) {
  if (Index == 8) return;
  // Writing the limit raises Change again, and that second run does the remaining work with 999.9;
  // this one must stop here.
  if (CellNumber(Text2[Index].Text()) > 999.9) {
    Text2[Index].SetText(ShownDec1(999.9));
    return;
  }
  const auto band = static_cast<std::int16_t>(Index);
  ui::Control* focused = ActiveControl();
  const std::string name = focused ? focused->Name() : "";
  if (Visible()) {
    // With the focus in Text1 the change came from Text1_Change, and writing back would overwrite
    // what is being typed. Otherwise the weighting is added: 80 dB at 63 Hz, with the standard
    // -26.2 dB, shows 53.8.
    if (name != "Text1")
      Text1[Index].SetText(Text2[Index].Text().empty() ? ""
                                                       : ShownDec1(CellNumber(Text2[Index].Text()) + AWeighting(band)));
    // Matches the level cells Text1 and Text2, but not txtVol or the copy buttons. Levels copied
    // by a button therefore leave the fan data and the list selection in place. The list is still
    // empty before the first activation, hence the count check.
    if (vb::Left(name, 4) == "Text") {
      // Typed levels no longer stem from a fan.
      txtVol.SetText("");
      txtdP.SetText("");
      txtUPM.SetText("");
      if (Combo1.ListCount() > 0) Combo1.SetListIndex(0);
    }
  } else {
    // While the dialog is hidden the focus says nothing about the source, so Text2 leads;
    // Text1_Change writes back only when the dialog is visible.
    Text1[Index].SetText(ShownDec1(CellNumber(Text2[Index].Text()) + AWeighting(band)));
  }
  std::array<std::string, 8> t;
  for (int b = 0; b < 8; ++b) t[static_cast<size_t>(b)] = Text2[b].Text();
  Text2[8].SetText(LevelSumText(t));
  UpdateOkButton();
}

// Counterpart of Text2_Change: takes the weighting off again to fill the unweighted row, unless
// the focus is in Text2 and the change came from there.
void frmAnforderung::Text1_Change(int Index) {
  if (Index == 8) return;
  if (CellNumber(Text1[Index].Text()) > 999.9) {
    Text1[Index].SetText(ShownDec1(999.9));
    return;
  }
  ui::Control* focused = ActiveControl();
  if (Visible() && !(focused && focused->Name() == "Text2"))
    Text2[Index].SetText(Text1[Index].Text().empty()
                             ? ""
                             : ShownDec1(CellNumber(Text1[Index].Text()) - AWeighting(static_cast<std::int16_t>(Index))));
  std::array<std::string, 8> t;
  for (int b = 0; b < 8; ++b) t[static_cast<size_t>(b)] = Text1[b].Text();
  Text1[8].SetText(LevelSumText(t));
  // Any change of a weighted octave drops the volume flow remembered from a fan. The copy handlers
  // change these cells too, so they must set the flow after their loop.
  CopiedVolumeFlow = 0;
  UpdateOkButton();
}

// The requirement can be used only with a permitted level above 20, a weighted sum above 30 and at
// least 10 in each weighted octave. An unweighted 35 dB at 63 Hz gives about 8.8 and keeps the
// button disabled.
void frmAnforderung::UpdateOkButton() {
  bool ok = CellNumber(txtLW.Text()) > 20 && CellNumber(Text1[8].Text()) > 30;
  for (int i = 0; i < 8 && ok; ++i) ok = CellNumber(Text1[i].Text()) >= 10;
  cmdOK.SetEnabled(ok);
}

void frmAnforderung::EstimateTotal() {
  const double v = CellNumber(txtVol.Text()), dp = CellNumber(txtdP.Text());
  const auto type = static_cast<std::int16_t>(Combo2.ListIndex());
  // Below 100 in either value there is no estimate and the caption is emptied, which
  // EstimateSpectrum takes as a sign that there is nothing to show.
  Label8.SetCaption(v >= 100 && dp >= 100 ? ShownDec1(FanTotalLw(type, vb::CLng(v), vb::CLng(dp))) : "");
}

void frmAnforderung::EstimateSpectrum() {
  const std::int32_t n = vb::CLng(CellNumber(txtUPM.Text()));
  const auto type = static_cast<std::int16_t>(Combo2.ListIndex());
  // The speed must lie between the default of the fan type and 4000. A filled Label8 also means
  // that flow and pressure are both at least 100, so they need no check of their own here.
  if (n >= FanTypeDefault(type) && n <= 4000 && n > 0 && !Label8.Caption().empty()) {
    std::array<double, 8> rel{}, lw{};
    FanRelSpectrum(type, n, rel);
    FanOctaveLw(type, vb::CLng(CellNumber(txtVol.Text())), vb::CLng(CellNumber(txtdP.Text())), n, lw);
    for (int i = 0; i < 8; ++i) {
      lblRel[i].SetCaption(ShownDec1(rel[static_cast<size_t>(i)]));
      lblFAN[i].SetCaption(ShownDec1(lw[static_cast<size_t>(i)]));
    }
  } else {
    for (int i = 0; i < 8; ++i) {
      lblRel[i].SetCaption("");
      lblFAN[i].SetCaption("");
    }
  }
}

// Filling Text2 runs through Text2_Change into Text1_Change, which resets CopiedVolumeFlow; the
// flow is stored after the loop for that reason. Without an estimate the labels are empty and the
// copy empties the cells.
void frmAnforderung::cmdCOPYFAN_Click() {
  for (int i = 0; i < 8; ++i) Text2[i].SetText(lblFAN[i].Caption());
  CopiedVolumeFlow = vb::CLng(CellNumber(txtVol.Text()));
}

void frmAnforderung::Combo1_Click() {
  // Entry 0 is no fan from the list, and a negative index means no selection; both clear the level
  // row and its sum.
  if (Combo1.ListIndex() <= 0) {
    for (int i = 0; i <= 8; ++i) lblAbs[i].SetCaption("");
    return;
  }
  std::string value = IniGetValue(kFanListSection, Combo1.Text(), "", 0, gProgramIni);
  std::array<std::string, 8> parts;
  for (int i = 0; i < 8; ++i) {
    parts[static_cast<size_t>(i)] = ShownCell(SplitFirst(value, " "));  // kept with the point
    lblAbs[i].SetCaption(parts[static_cast<size_t>(i)]);
  }
  // Levels add by energy: eight octaves of 80 dB give 80 + 10 * log10(8), about 89.0. Each term is
  // above zero, so the logarithm is always defined.
  double sum = 0;
  for (const std::string& t : parts) sum += Pow10(CellNumber(t) / 10);
  lblAbs[8].SetCaption(ShownDec1(10 * Log10(sum)));
}

void frmAnforderung::cmdCOPYOTHER_Click() {
  for (int i = 0; i < 8; ++i) Text2[i].SetText(lblAbs[i].Caption());
  const std::string s = Combo1.Text();
  // The flow is read from the fan's name, behind the last opening bracket: "Fan (5000 m³/h)" gives
  // 5000, as Val stops at the first letter. Without a bracket the name is read from its start, and
  // one beginning with letters gives 0, which cmdOK_Click takes as no flow.
  const int open = vb::InStrRev(s, "(");
  CopiedVolumeFlow = vb::CLng(vb::Val(open > 0 ? vb::Mid(s, open + 1) : s));
}

void frmAnforderung::cmdNew_Click() {
  Hide();
  frmOptions& o = ui::Default<frmOptions>();
  o.Show();
  o.tbsOptions.SetSelectedIndex(2);
}

void frmAnforderung::cmdOK_Click() {
  RequirementOff = 0;
  if (SNX_DIM* w = ui::LoadedDefault<SNX_DIM>()) {
    // The main window gets the permitted level less 10, but only if its field is empty or holds a
    // higher value. A permitted 45 gives 35: it replaces 40, while 30 stays.
    const double limit = CellNumber(txtLW.Text()) - 10;
    const double field = CellNumber(w->Text1[12].Text());
    if (field == 0 || limit < field) w->FillInField(12, vb::CStr(limit));
    w->txtBrdr[0].ZOrder(ui::vbBringToFront);
    w->txtBrdr[0].SetBackColor(ui::vbButtonFace);
    // The cover says what stands in place of the octave fields: the
    // requirement in front of the silencer and the level allowed behind it.
    w->txtBrdr[0].SetText(LngText("txtGvor") + "\r\n" + Text2[8].Text() + " dB\r\n\r\nmax. " + txtLW.Text() +
                          " dB(A)");
    w->cmdToAnf.SetBackColor(kGreen);
    if (CopiedVolumeFlow > 0) w->Text1[8].SetText(vb::CStr(static_cast<double>(CopiedVolumeFlow)));
  }
  // Hide comes before ApplyRequirementState, which leaves the main window's octave fields alone as
  // long as the dialog is visible.
  Hide();
  ApplyRequirementState();
}

void frmAnforderung::cmdCancel_Click() {
  // Runs up to the sum cells: clearing an octave makes the handlers write the sum again, so cell 8
  // has to be emptied last.
  for (int i = 0; i <= 8; ++i) {
    Text1[i].SetText("");
    Text2[i].SetText("");
  }
  txtLW.SetText("");
  if (SNX_DIM* w = ui::LoadedDefault<SNX_DIM>()) {
    w->cmdToAnf.SetBackColor(ui::vbButtonFace);
    w->txtBrdr[0].ZOrder(ui::vbSendToBack);
    w->txtBrdr[0].SetBackColor(ui::vbWindowBackground);
    w->txtBrdr[0].SetText("");
  }
  // Results found against the requirement are no results without it.
  if (!RequirementOff)
    if (SNX_DIM* w = ui::LoadedDefault<SNX_DIM>()) w->MarkResultsStale();
  // This check and the one above ask for the state before the cancel, so RequirementOff may only
  // be set to -1 after them. If no requirement was in force, results and result levels are left as
  // they are.
  if (!RequirementOff)
    if (frmErgebnis* e = ui::LoadedDefault<frmErgebnis>())
      for (int i = 0; i <= 8; ++i) {
        e->Text1[i].SetText("");
        e->Text2[i].SetText("");
      }
  RequirementOff = -1;
  Hide();
  ApplyRequirementState();
}

}  // namespace snx
