// The options dialog: the user's search steps, the preset pressure drop,
// the result columns shown, and the fan list of the requirement dialog.
#include "foundation/MATH.h"
#include "foundation/NumberTexts.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "foundation/SharedHelpers.h"
#include "silencer/engine/SilencerSettings.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SnxDialogs.h"

namespace snx {

namespace {

// Narrow enough that the total's heading ("Summenpegel") stays on the page.
constexpr double kCol0 = 1380, kColW = 630;
// The total starts at 1380 + 630 * 8 = 6420; its heading, 1140 wide, ends at 7560, inside the page
// width of 7680.
double ColLeft(int c) { return kCol0 + kColW * c; }

// A name that the fan list's key or the stored requirement line cannot
// carry: "=" ends the key, "[" at the start reads as a section, "«" and
// "»" delimit the fan choice in the requirement line, a line break ends
// the line.
bool BadFanName(const std::string& name) {
  // The bracket matters only in first place: "Fan [2]" passes, "[2] Fan" does not.
  if (name.empty() || vb::InStr(name, "=") > 0 || vb::Left(name, 1) == "[") return true;
  for (const char* bad : {"«", "»", "\r", "\n"})
    if (vb::InStr(name, bad) > 0) return true;
  return false;
}

}  // namespace

// The index of an option button stands for its value: Form_Load turns a setting into an index, and
// the click handlers turn the index back into the setting. Label3 shows the levels of a listed
// fan, Text1 takes those of a new one.
frmOptions::frmOptions()
    : Form("frmOptions", {.width = 8280, .height = 5640, .caption = "txtOpti", .borderStyle = ui::vbFixedDialog}) {
  picOptions.Add(0, {.left = 210, .top = 540, .width = 7680, .height = 3960});
  // The page not shown is parked far to the left and disabled, so that Tab cannot lead into its
  // controls. tbsOptions_Click swaps the two.
  picOptions.Add(1, {.left = -20000, .top = 540, .width = 7680, .height = 3960, .enabled = false});
  // The pages lie on the tab strip without a border of their own.
  for (int i = 0; i < 2; ++i) picOptions[i].SetBorderStyle(0);
  ui::PictureBox* page0 = &picOptions[0];
  ui::PictureBox* page1 = &picOptions[1];
  int n = 0;
  auto cap = [&](ui::Control* in, double left, double top, double width, const std::string& key) {
    lblCap.Add(n++, {.container = in, .left = left, .top = top, .width = width, .height = 255, .caption = key});
  };
  // Settings page.
  cap(page0, 60, 60, 3000, "lblErgF");
  List1.SetContainer(page0);
  List1.Move(60, 360, 3000, 3000);
  // In this mode a click switches one row on or off and leaves the others as they are.
  List1.SetMultiSelect(ui::vbMultiSelectSimple);
  cmdAllF.SetContainer(page0);
  cmdAllF.Move(60, 3480, 720, 375);
  cmdAllF.SetCaption("cmdAllF");
  cmdLikeDos.SetContainer(page0);
  cmdLikeDos.Move(840, 3480, 960, 375);
  cmdLikeDos.SetCaption("cmdLikeD");
  cmdStdval.SetContainer(page0);
  cmdStdval.Move(1860, 3480, 1260, 375);
  cmdStdval.SetCaption("lblReset");
  fraOpt.Add(0, {.container = page0, .left = 3300, .top = 60, .width = 4200, .height = 1500, .caption = "sordP"});
  fraOpt.Add(1, {.container = page0, .left = 3300, .top = 1680, .width = 4200, .height = 1020, .caption = "txtSpMod"});
  fraOpt.Add(2, {.container = page0, .left = 3300, .top = 2820, .width = 4200, .height = 1020, .caption = "txtHoMod"});
  const char* dp[] = {"  50 &Pa", "  &75 Pa", "100 P&a", "lblMaxdP"};
  // Each group lies in its own frame, because option buttons exclude one another within their
  // container.
  for (int i = 0; i < 4; ++i)
    Option1.Add(i, {.container = &fraOpt[0], .left = 120, .top = 240 + 300.0 * i, .width = 3900, .height = 255,
                    .caption = dp[i]});
  const char* ds[] = {" &1 mm", " &5 mm"};
  const char* dh[] = {"   5&0 mm", " 150 &mm"};
  for (int i = 0; i < 2; ++i) {
    Option2.Add(i, {.container = &fraOpt[1], .left = 120, .top = 240 + 300.0 * i, .width = 3900, .height = 255,
                    .caption = ds[i]});
    Option3.Add(i, {.container = &fraOpt[2], .left = 120, .top = 240 + 300.0 * i, .width = 3900, .height = 255,
                    .caption = dh[i]});
  }
  // Fan list page.
  cap(page1, 60, 60, 3000, "lblFANold");
  Combo1.SetContainer(page1);
  Combo1.Move(60, 360, 5000, 315);
  Combo1.SetStyle(ui::vbComboDropdownList);
  const char* headings[] = {"63", "125", "250", "500", "1k", "2k", "4k", "8k", "txtPSum"};
  for (int c = 0; c <= 8; ++c) cap(page1, ColLeft(c), 780, c == 8 ? 1140 : kColW - 60, headings[c]);
  cap(page1, 60, 780, 1300, "Hz");
  for (int i = 0; i <= 8; ++i)
    Label3.Add(i, {.container = page1, .left = ColLeft(i), .top = 1080, .width = kColW - 60, .height = 255});
  cap(page1, ColLeft(9), 1080, 500, "dB");
  cmdDelFAN.SetContainer(page1);
  cmdDelFAN.Move(5160, 330, 1200, 375);
  cmdDelFAN.SetCaption("lblDelFAN");
  cmdCopy.SetContainer(page1);
  cmdCopy.Move(6420, 330, 1200, 375);
  cmdCopy.SetCaption("lblCopy");
  cap(page1, 60, 1560, 3000, "lblFANnew");
  cap(page1, 60, 1920, 1300, "lblNewNme");
  txtFAN.SetContainer(page1);
  txtFAN.Move(1440, 1890, 4500, 285);
  txtFAN.SetMaxLength(50);
  cap(page1, 60, 2280, 1300, "lblBetrPkt");
  txtVol.SetContainer(page1);
  txtVol.Move(1440, 2250, 800, 285);
  txtVol.SetMaxLength(6);
  cap(page1, 2280, 2280, 600, "m³/h");
  txtdP.SetContainer(page1);
  txtdP.Move(3000, 2250, 600, 285);
  txtdP.SetMaxLength(4);
  cap(page1, 3640, 2280, 400, "Pa");
  txtUPM.SetContainer(page1);
  txtUPM.Move(4200, 2250, 600, 285);
  txtUPM.SetMaxLength(4);
  cap(page1, 4840, 2280, 700, "1/min");
  cap(page1, 60, 2640, 1300, "lblKnownPg");
  for (int i = 0; i <= 8; ++i) {
    Text1.Add(i, {.container = page1, .left = ColLeft(i), .top = 2610, .width = kColW - 60, .height = 285});
    Text1[i].SetMaxLength(4);
  }
  // Text1_Change writes the total, so the user may not edit it.
  Text1[8].SetLocked(true);
  Text1[8].SetTabStop(false);
  cap(page1, ColLeft(9), 2640, 500, "dB");
  Command1.SetContainer(page1);
  Command1.Move(1440, 3120, 2000, 375);
  Command1.SetCaption("lblSVFAN");
  cmdRstFan.SetContainer(page1);
  cmdRstFan.Move(3540, 3120, 2000, 375);
  cmdRstFan.SetCaption("lblRst");
  cmdOK.Move(4800, 4740, 1500, 375);
  cmdOK.SetCaption("lblOK");
  cmdCancel.Move(6420, 4740, 1500, 375);
  cmdCancel.SetCaption("lblCancel");
  cmdCancel.SetCancel(true);
  SetKeyPreview(true);
  // Tab runs down the settings page, then down the fan list page.
  int tab = 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&tbsOptions, &List1, &cmdAllF, &cmdLikeDos, &cmdStdval})
    c->SetTabIndex(tab++);
  for (ui::ControlArray<ui::OptionButton>* group : {&Option1, &Option2, &Option3})
    for (int i = 0; i < group->Count(); ++i) (*group)[i].SetTabIndex(tab++);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Combo1, &cmdDelFAN, &cmdCopy, &txtFAN, &txtVol, &txtdP, &txtUPM})
    c->SetTabIndex(tab++);
  for (int i = 0; i <= 8; ++i) Text1[i].SetTabIndex(tab++);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Command1, &cmdRstFan, &cmdOK, &cmdCancel}) c->SetTabIndex(tab++);

  tbsOptions.Click = [this] { tbsOptions_Click(); };
  Option1.Click = [this](int i) { Option1_Click(i); };
  Option2.Click = [this](int i) { Option2_Click(i); };
  Option3.Click = [this](int i) { Option3_Click(i); };
  cmdAllF.Click = [this] { cmdAllF_Click(); };
  cmdLikeDos.Click = [this] { cmdLikeDos_Click(); };
  cmdStdval.Click = [this] { cmdStdval_Click(); };
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  Combo1.Click = [this] { Combo1_Click(); };
  cmdCopy.Click = [this] { cmdCopy_Click(); };
  cmdDelFAN.Click = [this] { cmdDelFAN_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  cmdRstFan.Click = [this] { cmdRstFan_Click(); };
  Text1.Change = [this](int i) { Text1_Change(i); };
  Text1.KeyPress = [this](int i, int& k) { Text1_KeyPress(i, k); };
  // The handlers below hold a copy of this helper, since the local one ends with the constructor.
  auto selectAll = [](ui::TextBox& t) {
    t.SetSelStart(0);
    t.SetSelLength(vb::Len(t.Text()));
  };
  Text1.GotFocus = [this, selectAll](int i) { selectAll(Text1[i]); };
  txtFAN.GotFocus = [this, selectAll] { selectAll(txtFAN); };
}

void frmOptions::Form_Load() {
  SetStartUpPosition(ui::vbStartUpScreen);
  TranslateForm(*this);
  tbsOptions.ClearTabs();
  tbsOptions.AddTab(1, "GRP1", LngText("lblSETTINGS") + " " + vb::Trim(SilencerSettings.UserSection))
      .SetToolTipText(LngText("tltSETTINGS"));
  tbsOptions.AddTab(2, "GRP2", LngText("lblFANdef")).SetToolTipText(LngText("tltFANdef"));
  FillFanCombo();
  // This is a reference to the settings in force, not a copy. The clicks and the clearing below
  // change them at once, and cmdCancel_Click has to load them again to undo that.
  SilencerSettingsRecord& s = SilencerSettings;
  int i1 = static_cast<int>(vb::IntDiv(s.dP - 50, 25));
  if (i1 > 3 || i1 < 0) i1 = 3;
  // Each button's click runs also when it already shows the value, so the
  // settings take the button's own value (a stored 60 Pa becomes 50).
  Option1[i1].SetValue(true);
  Option1_Click(i1);
  // A gap of 1 gives button 0 and 5 gives button 1. Adding 2 before the second remainder keeps the
  // index at 0 or 1 for values below 1 too: -3 gives -1, then 1.
  const int i2 = ((vb::IntDiv(s.dS - 1, 4)) % 2 + 2) % 2;
  Option2[i2].SetValue(true);
  Option2_Click(i2);
  // The same for the height step: 50 gives button 0 and 150 gives button 1.
  const int i3 = ((vb::IntDiv(s.dH - 50, 100)) % 2 + 2) % 2;
  Option3[i3].SetValue(true);
  Option3_Click(i3);
  List1.Clear();
  const std::vector<std::string>& captions = SortSettings.SortCaption;
  // Bit c of FeldErg stands for result column c. Columns without a caption get no row, so a row's
  // position in the list can be lower than its column number; cmdOK_Click translates it back.
  for (int c = 0; c <= 20; ++c) {
    const bool bit = (s.FeldErg >> c) & 1;
    if (c < static_cast<int>(captions.size()) && !captions[static_cast<size_t>(c)].empty()) {
      List1.AddItem(captions[static_cast<size_t>(c)]);
      if (bit) List1.SetSelected(List1.ListCount() - 1, true);
    } else if (bit) {
      // A column that cannot be listed loses its bit. Otherwise the mask that cmdOK_Click builds
      // from the rows would differ from FeldErg even when the user changed nothing.
      s.FeldErg &= ~(1 << c);
    }
  }
}

void frmOptions::Form_Deactivate() {
  if (Visible() && Enabled()) SetFocus();
}

// Ctrl+Tab goes to the next page and Ctrl+Shift+Tab to the one before, both wrapping round.
void frmOptions::Form_KeyDown(int& KeyCode, int Shift) {
  if (KeyCode != ui::vbKeyTab || !(Shift & ui::vbCtrlMask)) return;
  const int count = tbsOptions.TabCount();
  const int current = tbsOptions.SelectedIndex();
  // The tabs count from 1. With two tabs, forward from 2 gives 2 % 2 + 1 = 1, and back from 1
  // gives (2 + 1 - 2) % 2 + 1 = 2.
  tbsOptions.SetSelectedIndex((Shift & ui::vbShiftMask) ? (count + current - 2) % count + 1 : current % count + 1);
  // Clearing the code marks the key as used.
  KeyCode = 0;
}

void frmOptions::tbsOptions_Click() {
  // Tabs count from 1, the pages from 0.
  const int chosen = tbsOptions.SelectedIndex() - 1;
  for (int p = 0; p < 2; ++p) {
    picOptions[p].SetLeft(p == chosen ? 210 : -20000);
    picOptions[p].SetEnabled(p == chosen);
  }
}

// These three write to the settings at the click, before OK; the formulas must match the index
// calculations in Form_Load.
void frmOptions::Option1_Click(int Index) { SilencerSettings.dP = 50 + 25 * Index; }
void frmOptions::Option2_Click(int Index) { SilencerSettings.dS = 1 + 4 * Index; }
void frmOptions::Option3_Click(int Index) { SilencerSettings.dH = 50 + 100 * Index; }

void frmOptions::cmdAllF_Click() {
  for (int p = 0; p < List1.ListCount(); ++p) List1.SetSelected(p, true);
}

// Starts from all columns and takes the listed ones out.
void frmOptions::cmdLikeDos_Click() {
  cmdAllF_Click();
  const std::vector<std::int16_t>& index = SortSettings.SortListIndex;
  const std::vector<std::string>& captions = SortSettings.SortCaption;
  for (int c : {1, 10, 15, 16, 17, 19, 18}) {
    // A column without a caption has no row in the list, so its list index must not be used.
    if (c >= static_cast<int>(captions.size()) || captions[static_cast<size_t>(c)].empty()) continue;
    if (c < static_cast<int>(index.size()) && index[static_cast<size_t>(c)] < List1.ListCount())
      List1.SetSelected(index[static_cast<size_t>(c)], false);
  }
}

// Sets the buttons and the settings both, so that the values hold whether or not setting a button
// runs its click. Nothing is stored before OK.
void frmOptions::cmdStdval_Click() {
  cmdAllF_Click();
  Option1[2].SetValue(true);
  Option2[0].SetValue(true);
  Option3[0].SetValue(true);
  SilencerSettings.dP = 100;
  SilencerSettings.dS = 1;
  SilencerSettings.dH = 50;
}

void frmOptions::cmdOK_Click() {
  std::int32_t mask = 0;
  // Leads from a row's position to its column number, the reverse of the SortListIndex used in
  // cmdLikeDos_Click.
  const std::vector<std::int16_t>& column = SortSettings.SortColumnOfListIndex;
  // Rows for columns 0, 2 and 3 give 1 + 4 + 8 = 13. The addition needs a different column for
  // each row: a repeated one would carry into the next bit.
  for (int p = 0; p < List1.ListCount(); ++p)
    if (List1.Selected(p) && p < static_cast<int>(column.size())) mask += 1 << column[static_cast<size_t>(p)];
  // The main window rearranges its columns only when the choice has changed, and only if it is
  // loaded.
  if (mask != SilencerSettings.FeldErg) {
    SilencerSettings.FeldErg = mask;
    if (SNX_DIM* w = ui::LoadedDefault<SNX_DIM>()) w->SpaltenWahl();
  }
  EinstellungenSpeichern();
  // The steps of pressure, gap and height judged the rows shown: grey until
  // calculated again, as in every dimensioning program.
  if (SNX_DIM* w = ui::LoadedDefault<SNX_DIM>()) w->MarkResultsStale();
  ui::Unload(*this);
}

// The option buttons have already changed the settings, so these are loaded again. Fans stored or
// deleted meanwhile are not brought back, since those buttons write to the settings file directly.
void frmOptions::cmdCancel_Click() {
  EinstellungenLaden();
  ui::Unload(*this);
}

// Entry 0 is the user-defined choice and has no key in the file; the stored fans follow from 1.
// Command1_Click and cmdDelFAN_Click call this after each change to the list.
void frmOptions::FillFanCombo() {
  Combo1.Clear();
  Combo1.AddItem(LngText("lblUsrDef"));
  std::string names = IniGetKeyNames(kFanListSection, gProgramIni);
  while (!names.empty()) {
    // SplitFirst takes the first name off the list, so the loop ends when nothing is left. The
    // separator is built with a length because the literal "\0" would arrive as an empty string.
    const std::string name = SplitFirst(names, std::string(1, '\0'));
    if (!name.empty()) Combo1.AddItem(name);
  }
  Combo1.SetListIndex(0);
  // Called directly so that the levels shown match entry 0 even if setting the index runs no
  // click.
  Combo1_Click();
}

// A fan's value is eight levels separated by blanks, 63 Hz first. Entry 0 has none, so its value
// stays empty and the levels of the previous choice are replaced.
void frmOptions::Combo1_Click() {
  std::string value =
      Combo1.ListIndex() > 0 ? IniGetValue(kFanListSection, Combo1.Text(), "", 0, gProgramIni) : std::string();
  std::array<std::string, 8> parts;
  for (int i = 0; i < 8; ++i) {
    parts[static_cast<size_t>(i)] = ShownCell(SplitFirst(value, " "));
    Label3[i].SetCaption(parts[static_cast<size_t>(i)]);
  }
  Label3[8].SetCaption(LevelSumText(parts));
}

// Takes the key apart that Command1_Click puts together. "Fan A(500 m³/h, 200 Pa, 1400 1/min)"
// gives the name "Fan A" and the numbers 500, 200 and 1400. Text without a bracket is all name and
// leaves the three boxes empty.
void frmOptions::cmdCopy_Click() {
  const std::string s = Combo1.Text();
  const int open = vb::InStr(s, "(");
  txtFAN.SetText(vb::Replace(LngText("lblCopyOf"), "%s", open > 0 ? vb::Left(s, open - 1) : s));
  std::string rest = open > 0 ? vb::Mid(s, open + 1) : "";
  // The order of the boxes must be the order of the parts in the key.
  for (ui::TextBox* t : {&txtVol, &txtdP, &txtUPM}) {
    std::string part = SplitFirst(rest, ", ");
    part = vb::Replace(part, ")", "");
    // The unit begins at the first blank; a part left empty has none and stays empty.
    const int blank = vb::InStr(part, " ");
    t->SetText(blank > 0 ? vb::Left(part, blank - 1) : part);
  }
  for (int i = 0; i < 8; ++i) Text1[i].SetText(Label3[i].Caption());
}

void frmOptions::cmdDelFAN_Click() {
  // The line breaks are put in before the name, so a name that contains "\N" is shown unchanged.
  const std::string text = vb::Replace(vb::Replace(LngText("lblSureDF"), "\\N", "\r\n"), "%s", Combo1.Text());
  if (ui::MsgBoxOwned(hWnd(), text, ui::vbExclamation | ui::vbYesNo, LngText("lblWARN")) != ui::vbYes) return;
  // Entry 0 is no stored fan, so there is no key to delete.
  if (Combo1.ListIndex() > 0) IniDeleteKey(kFanListSection, Combo1.Text(), gProgramIni);
  gIniFlush(gProgramIni);
  FillFanCombo();
}

// Checks the name and the levels before anything is written; a refusal leaves the boxes as they
// are, for the user to correct.
void frmOptions::Command1_Click() {
  if (BadFanName(txtFAN.Text())) {
    ShowInfoOwner(hWnd(), "msgFanName");
    return;
  }
  for (int i = 0; i < 8; ++i)
    if (CellNumber(Text1[i].Text()) == 0) {
      ShowInfoOwner(hWnd(), "msgAllRel");
      return;
    }
  // An empty box leaves out its unit too, but the commas stay: a volume of 500 alone gives "Fan
  // A(500 m³/h, , )". cmdCopy_Click relies on the three places being there.
  auto part = [](const ui::TextBox& t, const char* unit) { return t.Text().empty() ? "" : t.Text() + unit; };
  const std::string key =
      txtFAN.Text() + "(" + part(txtVol, " m³/h") + ", " + part(txtdP, " Pa") + ", " + part(txtUPM, " 1/min") + ")";
  // The operating point is part of the key, so the same name with another volume is a new entry;
  // the question comes only when name and point both match.
  if (!IniGetValue(kFanListSection, key, "", 0, gProgramIni).empty() &&
      ui::MsgBox(LngText("lblFAXex"), ui::vbExclamation | ui::vbOKCancel, LngText("lblWARN")) == ui::vbCancel)
    return;
  std::string value;
  // The program's settings keep the levels with the point.
  for (int i = 0; i < 8; ++i) value += (i ? " " : "") + StoredCell(Text1[i].Text());
  IniPutValue(kFanListSection, key, value, gProgramIni);
  gIniFlush(gProgramIni);
  FillFanCombo();
  // Refilling the list went back to entry 0, so the new fan is found again by its key.
  for (int p = 0; p < Combo1.ListCount(); ++p)
    if (Combo1.List(p) == key) Combo1.SetListIndex(p);
}

void frmOptions::cmdRstFan_Click() {
  for (ui::TextBox* t : {&txtFAN, &txtVol, &txtdP, &txtUPM}) t->SetText("");
  // Emptying the bands also renews the total through Text1_Change.
  for (int i = 0; i < 8; ++i) Text1[i].SetText("");
}

void frmOptions::Text1_Change(int Index) {
  // The total is written below by this method itself and must not start another sum.
  if (Index == 8) return;
  // Lets a decimal be typed without its separator: 652 followed by 5 reads as 6525 and becomes
  // 652.5. The cursor then goes behind the fourth character, the separator. The new text has its
  // own change event, which renews the total, hence the return.
  if (CellNumber(Text1[Index].Text()) > 999) {
    Text1[Index].SetText(ShownDec1(CellNumber(Text1[Index].Text()) / 10));
    Text1[Index].SetSelStart(4);
    return;
  }
  std::array<std::string, 8> t;
  for (int b = 0; b < 8; ++b) t[static_cast<size_t>(b)] = Text1[b].Text();
  Text1[8].SetText(LevelSumText(t));
}

void frmOptions::Text1_KeyPress(int Index, int& KeyAscii) { LevelKeyPress(Text1[Index], KeyAscii); }

}  // namespace snx
