#include "airoutlet/window/EINSTELL.h"

#include <algorithm>

#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ListFunctions.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {

constexpr int kSettings = 13;
constexpr int kResultColumns = 24;

std::int16_t I16(int i) { return static_cast<std::int16_t>(i); }

}  // namespace

EINSTELL::EINSTELL()
    : LimitsDialogForm("EINSTELL", {.width = 6420, .height = 5220, .caption = "lblsettings",
                                    .borderStyle = ui::vbFixedDialog}) {
  SSTab1.SetTabs(3);
  SSTab1.SetTabCaption(0, "txtSetpg1");
  SSTab1.SetTabCaption(1, "txtSetpg2");
  SSTab1.SetTabCaption(2, "txtSetpg3");

  // Element 0 of both arrays is the template; the load hides it.
  Label1.Add(0, {.container = &SSTab1, .page = 0, .left = 240, .top = 540, .width = 3900, .height = 255});
  Text1.Add(0, {.container = &SSTab1, .page = 0, .left = 4260, .top = 510, .width = 600, .height = 285});
  for (int i = 1; i <= 7; ++i) {
    const double top = 540.0 + 420 * (i - 1);
    Label1.Add(i, {.container = &SSTab1, .page = 0, .left = 240, .top = top + 30, .width = 3900, .height = 255});
    Text1.Add(i, {.container = &SSTab1, .page = 0, .left = 4260, .top = top, .width = 600, .height = 285});
  }
  // The two outlet groups share their label keys; the load gives the
  // swirl group its texts, the diffuser group keeps its design keys.
  const char* diffuserKeys[3] = {"lblSetM2", "lblSetN2", "lblSetXQ"};
  for (int i = 8; i <= 13; ++i) {
    ui::Frame* frame = i <= 10 ? &fraDraller : &fraDiffusor;
    const int row = (i - 8) % 3;
    const double top = 300.0 + 360 * row;
    Label1.Add(i, {.container = frame, .left = 120, .top = top + 30, .width = 3780, .height = 255,
                   .caption = i <= 10 ? std::string() : std::string(diffuserKeys[i - 11])});
    Text1.Add(i, {.container = frame, .left = 4020, .top = top, .width = 600, .height = 285});
    lblUnit.Add(i, {.container = frame, .left = 4740, .top = top + 30, .width = 600, .height = 255,
                    .caption = row == 2 ? ":1" : "m²"});
  }
  for (int i = 1; i <= kSettings; ++i) Text1[i].SetAlignment(ui::vbRightJustify);
  // Tab order: the boxes in setting order, then the list and the buttons.
  int tab = 0;
  for (int i = 1; i <= kSettings; ++i) Text1[i].SetTabIndex(tab++);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&List1, &cmdAllF, &cmdSwapMark, &Command1, &Command2, &cmdReset})
    c->SetTabIndex(tab++);

  List1.SetStyle(ui::vbListBoxCheckbox);
  Command1.SetDefault(true);
  Command2.SetCancel(true);

  // A box hands its number over only with OK; a box on another page is
  // reached by showing its page first.
  UseCore(Text1,
          {LIMITS_TABLE_OF_SETTINGS_MODULE,
           .toolTipKey = EinstellungTooltipKey,
           .unit = [](std::int16_t) { return std::string(); },
           .value = GetEinstellung,
           .store = SetEinstellung},
          {.afterLast = &Command1, .beforeFirst = &Command2, .focus = [this](int i) { FocusBox(i); }},
          false);
  List1.ItemCheck = [this](int Item) { List1_ItemCheck(Item); };
  cmdAllF.Click = [this] { cmdAllF_Click(); };
  cmdSwapMark.Click = [this] { cmdSwapMark_Click(); };
  cmdReset.Click = [this] { cmdReset_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
}

void EINSTELL::Form_Load() {
  Label1[0].SetVisible(false);
  Text1[0].SetVisible(false);
  for (int i = 1; i <= 10; ++i) {
    Label1[i].SetCaption(LngText(EinstellungLabelKey(I16(i))));
    Label1[i].SetVisible(true);
  }
  for (int i = 1; i <= AnzahlEinstellungen(); ++i) {
    ui::TextBox& box = Text1[i];
    box.SetHelpContextID(i + 299);
    const int length = EinstellungStellen(I16(i));
    box.SetMaxLength(length);
    box.SetWidth((length * 8 + 9) * 15.0);
    box.SetToolTipText(Core().RangeToolTip(i, ""));
    box.SetVisible(true);
  }

  for (int k = 1; k <= kResultColumns; ++k) {
    if (!SpalteSchaltbar(k)) continue;
    const size_t c = static_cast<size_t>(k);
    if (c >= SortSettings.SortCaption.size() || SortSettings.SortCaption[c].empty()) continue;
    List1.AddItem(SortSettings.SortCaption[c]);
    List1.SetItemData(List1.NewIndex(), k);
    if (SpalteEingeblendet(k)) List1.SetSelected(List1.NewIndex(), true);
  }

  // The column list and its buttons take the height of the first page's
  // boxes; the tab, the buttons below it and the window follow.
  const double bottom = Text1[7].Top() + Text1[7].Height();
  const double buttonHeight = cmdAllF.Height();
  cmdAllF.SetTop(bottom - buttonHeight);
  cmdSwapMark.SetTop(bottom - buttonHeight);
  List1.SetHeight(std::max(buttonHeight, bottom - buttonHeight - 60 - List1.Top()));
  const double pageBottom = std::max(bottom, fraDiffusor.Top() + fraDiffusor.Height());
  SSTab1.SetHeight(pageBottom + 240);
  const double buttonsTop = SSTab1.Top() + SSTab1.Height() + 120;
  for (ui::CommandButton* b : {&cmdReset, &Command2, &Command1}) b->SetTop(buttonsTop);
  SetScaleHeight(buttonsTop + Command1.Height() + 120);

  TranslateForm(*this);
  Core().ShowLoaded();
}

void EINSTELL::ZeigeEinstellungen() { Core().ShowValues(); }

void EINSTELL::ZeigeSpalten() {
  for (int n = 0; n < List1.ListCount(); ++n) List1.SetSelected(n, SpalteEingeblendet(List1.ItemData(n)));
}

void EINSTELL::FocusBox(int i) {
  SSTab1.SetTab(PageOfBox(i));
  Text1[i].SetFocus();
}

void EINSTELL::List1_ItemCheck(int Item) {
  const std::int32_t column = List1.ItemData(Item);
  if (List1.Selected(Item))
    SpalteEinblenden(column);
  else
    SpalteAusblenden(column);
}

void EINSTELL::cmdAllF_Click() {
  for (int n = 0; n < List1.ListCount(); ++n) List1.SetSelected(n, true);
}

void EINSTELL::cmdSwapMark_Click() {
  for (int n = 0; n < List1.ListCount(); ++n) List1.SetSelected(n, !List1.Selected(n));
}

void EINSTELL::cmdReset_Click() { Core().Reset(); }

void EINSTELL::Command1_Click() {
  Hide();
  // A box out of its limits (or empty, read as 0) leaves its setting as it
  // was: the check of each value is the store's own.
  Core().StoreBoxes();
  EinstellungenSpeichern();
  // The rows shown were judged by the limits before: grey until calculated
  // again, as in every dimensioning program.
  if (ARX* main = ui::LoadedDefault<ARX>()) main->MarkResultsStale();
}

void EINSTELL::Command2_Click() {
  EinstellungenLaden();
  Hide();
}
