#include "firedamper/core/EINSTELL.h"

#include "firedamper/core/SETTINGS.h"
#include "firedamper/model/DamperState.h"
#include "foundation/NumberBox.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace fdx {

namespace {

// Caption keys of the tabs; tab n shows limit group n - 1.
constexpr const char* kTabKeys[] = {"tabQA90", "tabQB90", "tabQA90K", "tabQE90", "tabQBKF", "tabQAU", "tabQD90"};

// Rows of the fields, in pixels.
constexpr double kRowStep = 30;

std::int16_t I16(int i) { return static_cast<std::int16_t>(i); }

}  // namespace

EINSTELL::EINSTELL()
    : Form("EINSTELL", {.clientWidth = 456, .clientHeight = 341, .caption = "lblsettings",
                        .scaleMode = ui::vbPixels, .borderStyle = ui::vbFixedDialog}) {
  for (const char* key : kTabKeys) TabStrip1.AddTab(0, "", key);

  Label1.Add(0, {.left = 20, .top = 47, .width = 300, .height = 18});
  Text1.Add(0, {.left = 326, .top = 44, .width = 40, .height = 21}).SetAlignment(ui::vbRightJustify);
  // The unit template stays out of sight: only its copies show a unit.
  Label2.Add(0, {.left = 372, .top = 47, .width = 60, .height = 18, .visible = false});

  Command1.SetDefault(true);
  // Esc cancels, and cancelling needs no valid field first.
  Command2.SetCancel(true);
  Command2.SetCausesValidation(false);

  TabStrip1.Click = [this] { TabStrip1_Click(); };
  Text1.GotFocus = [this](int Index) { Text1_GotFocus(Index); };
  Text1.KeyDown = [this](int Index, int& KeyCode, int Shift) { Text1_KeyDown(Index, KeyCode, Shift); };
  Text1.KeyPress = [this](int Index, int& KeyAscii) { Text1_KeyPress(Index, KeyAscii); };
  Text1.LostFocus = [this](int Index) { Text1_LostFocus(Index); };
  Text1.Validate = [this](int Index, bool& Cancel) { Text1_Validate(Index, Cancel); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  cmdReset.Click = [this] { cmdReset_Click(); };
}

void EINSTELL::Form_Load() {
  for (ui::Control* t : std::initializer_list<ui::Control*>{&Label1[0], &Text1[0], &Label2[0]})
    t->SetTop(t->Top() - kRowStep);
  ShownTypeGroup = 0;
  for (int i = 1; i <= AnzahlEinstellungen(); ++i) {
    ui::Label& name = Label1.Load(i);
    name.SetTop(Label1[i - 1].Top() + kRowStep);
    name.SetCaption(EinstellungLabelKey(I16(i)));
    name.SetVisible(true);
    name.ZOrder(ui::vbBringToFront);

    ui::TextBox& value = Text1.Load(i);
    value.SetTop(Text1[i - 1].Top() + kRowStep);
    value.SetTabIndex(299 + i);
    const int length = EinstellungStellen(I16(i));
    value.SetMaxLength(length);
    value.SetWidth(8.0 * length + 9);
    const std::string range = FillRange(LngText("lblRANGE"), vb::CStr(EinstellungMin(I16(i))),
                                        vb::CStr(EinstellungMax(I16(i))));
    value.SetToolTipText(LngText(EinstellungLabelKey2(I16(i))) + " " + range);
    value.SetVisible(true);
    value.ZOrder(ui::vbBringToFront);

    ui::Label& unit = Label2.Load(i);
    unit.SetTop(Label2[i - 1].Top() + kRowStep);
    unit.SetCaption(EinstellungEinheit(I16(i)));
    unit.SetLeft(value.Left() + value.Width() + 3);
    unit.SetVisible(true);
    unit.ZOrder(ui::vbBringToFront);
  }
  Label1[0].SetVisible(false);
  Text1[0].SetVisible(false);
  TranslateForm(*this);
  if (wantedGroup_ >= 0) TabStrip1.SetSelectedIndex(wantedGroup_ + 1);
  ShownTypeGroup = TabStrip1.SelectedIndex() - 1;
  ShowValues();
  SetCaption(vb::Replace(Caption(), "%s", GetUser()));
}

void EINSTELL::ShowValues() {
  for (int i = 1; i <= AnzahlEinstellungen(); ++i) {
    if (EinstellungDezimalen(I16(i)) < 0) continue;
    std::string text = vb::Replace(vb::CStr(GetEinstellung(I16(i), I16(ShownTypeGroup))), ",", ".");
    if (vb::Left(text, 1) == ".") text = "0" + text;
    Text1[i].SetText(text);
  }
}

void EINSTELL::ShowGroup(int group) {
  if (group < 0 || group >= TabStrip1.TabCount()) return;
  wantedGroup_ = group;
  // Loaded: the click shows the group's values.
  if (IsLoaded()) TabStrip1.SetSelectedIndex(group + 1);
}

void EINSTELL::TabStrip1_Click() {
  // The fields of the tab left behind reached the limits when they lost
  // the focus.
  ShownTypeGroup = TabStrip1.SelectedIndex() - 1;
  ShowValues();
}

void EINSTELL::Form_Deactivate() { Hide(); }

void EINSTELL::Text1_GotFocus(int Index) {
  SelectWholeText(Text1[Index]);
}

void EINSTELL::Text1_KeyDown(int Index, int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode != ui::vbKeyDown && KeyCode != ui::vbKeyUp) return;
  bool cancel = false;
  Text1_Validate(Index, cancel);
  if (cancel) return;
  const int last = AnzahlEinstellungen();
  if (KeyCode == ui::vbKeyDown) {
    int next = Index + 1;
    while (next <= last && !Text1[next].Visible()) ++next;
    if (next > last)
      Command1.SetFocus();
    else
      Text1[next].SetFocus();
  } else {
    int previous = Index - 1;
    while (previous >= 1 && !Text1[previous].Visible()) --previous;
    if (previous < 1)
      Command2.SetFocus();
    else
      Text1[previous].SetFocus();
  }
  KeyCode = 0;
}

void EINSTELL::Text1_KeyPress(int Index, int& KeyAscii) {
  // Every limit is a whole number: the field takes digits only.
  SettingsFieldKeyPress(Text1[Index], EinstellungDezimalen(I16(Index)), KeyAscii);
}

void EINSTELL::Text1_LostFocus(int Index) {
  // A value out of range is refused by the limits and stays unstored.
  SetEinstellung(I16(Index), I16(ShownTypeGroup), vb::Val(Text1[Index].Text()));
}

void EINSTELL::Text1_Validate(int Index, bool& Cancel) {
  ValidateSettingsField(*this, Text1[Index], EinstellungMin(I16(Index)), EinstellungMax(I16(Index)), checking_,
                        Cancel);
}

int EINSTELL::ActiveValueField() const {
  const ui::Control* active = ActiveControl();
  for (int i = 1; i <= AnzahlEinstellungen(); ++i)
    if (active == &Text1[i]) return i;
  return 0;
}

void EINSTELL::Command1_Click() {
  // Enter presses OK with the focus still in a field.
  if (const int field = ActiveValueField()) {
    bool cancel = false;
    Text1_Validate(field, cancel);
    if (cancel) return;
  }
  Hide();
  for (int i = 1; i <= AnzahlEinstellungen(); ++i)
    SetEinstellung(I16(i), I16(ShownTypeGroup), vb::Val(Text1[i].Text()));
  EinstellungenSpeichern();
  DamperSelection.InputsChanged = -1;
}

void EINSTELL::Command2_Click() {
  EinstellungenLaden();
  // The fields show what was reloaded, so that a later OK cannot store
  // the texts that were cancelled.
  ShowValues();
  DamperSelection.InputsChanged = -1;
  Hide();
}

void EINSTELL::cmdReset_Click() {
  EinstellungenReset();
  ShowValues();
}

}  // namespace fdx
