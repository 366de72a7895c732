/*
 * Runs the dialog that stores a calculated result as a position of the project, optionally with a
 * factory setting. On activation the modes are listed and a loaded position's setting is restored;
 * from then on the mode list, four sliders and two voltage lists feed one another through their
 * handlers. Lower bounds run from slot to slot, so a change in one slot can move the later ones.
 * SetpointValue holds the wanted values and the lblAct captions the effective ones, and the stored
 * text and order key are built from the captions. PositionSpeichern then gathers row, prices,
 * setting and acoustics before it writes the list row and the project sections.
 */
#include "flowcontroller/window/TOPOSLIS.h"

#include <algorithm>

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/FactorySettings.h"
#include "flowcontroller/model/OrderKey.h"
#include "flowcontroller/model/PositionRecord.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "foundation/PriceListHeader.h"
#include "foundation/DIVERS.h"
#include "foundation/NumberTexts.h"
#include "foundation/PositionStore.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SharedHelpers.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/grid.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

constexpr const char* kPrefix = "VCX";
// In the position list, columns 0 to 2 take number, kind and quantity, 3 to 12 the ten result
// cells, 13 and 14 the prices, so these two follow directly. Another result cell would shift them.
constexpr int kSortColumn = 15;
constexpr int kSectionColumn = 16;
// The result row's columns of the keys Typ Bm Hm Lm dP Lw Lx va Vol kg,
// and of the unit price.
constexpr int kRowColumns[10] = {1, 2, 3, 4, 6, 9, 10, 11, 12, 13};
constexpr int kPriceCell = 14;

// Rows of the setting frame: the mode list, then one row per slot.
constexpr double kFrameTop = 1200;
constexpr double kFrameHeight = 3300;
constexpr double kKindButtonTop = kFrameTop + kFrameHeight + 120;
// Slot 5, the lowest, starts at 780 + 5 * 420 = 2880 and ends at 3195 with its height of 315, just
// inside the frame's 3300. A seventh slot needs a taller frame, and the buttons and form height
// follow from that constant.
constexpr double SlotTop(int slot) { return 780.0 + 420 * slot; }

VCX_DIM& Main() { return ui::Default<VCX_DIM>(); }

}  // namespace

TOPOSLIS::TOPOSLIS()
    : StoreWindowForm({.height = kKindButtonTop + 480 + 375 + 585, .kindButtonTop = kKindButtonTop,
                       .positionCaption = "txtPos"}),
      chkSettings{this, "chkSettings", {.left = 120, .top = 900, .width = 5280, .height = 255, .caption = "chkSettings"}},
      fraSettings{this,
                  "fraSettings",
                  {.left = 60, .top = kFrameTop, .width = 5400, .height = kFrameHeight, .caption = "fraSettings"}},
      lblMode{this, "lblMode", {.container = &fraSettings, .left = 120, .top = 330, .width = 1200, .height = 255,
                                .caption = "lblMode"}},
      cmbMode{this, "cmbMode", {.container = &fraSettings, .left = 1380, .top = 300, .width = 3900, .height = 315}} {
  cmbMode.SetStyle(ui::vbComboDropdownList);
  // Slots 0 to 3 are sliders with a minimum and maximum label; slots 4 and 5 are lists, held as
  // Combo1 0 and 1. Code that goes from a slot to its list therefore subtracts 4, while the name
  // and value labels use the slot number itself.
  for (int slot = 0; slot < 6; ++slot) {
    const double top = SlotTop(slot);
    lblName.Add(slot, {.container = &fraSettings, .left = 120, .top = top + 30, .width = 1380, .height = 255});
    if (slot < 4) {
      lblMin.Add(slot, {.container = &fraSettings, .left = 1560, .top = top + 30, .width = 600, .height = 255})
          .SetAlignment(ui::vbRightJustify);
      Slider1.Add(slot, {.container = &fraSettings, .left = 2220, .top = top, .width = 1620, .height = 315});
      lblMax.Add(slot, {.container = &fraSettings, .left = 3900, .top = top + 30, .width = 600, .height = 255});
    } else {
      Combo1.Add(slot - 4, {.container = &fraSettings, .left = 2220, .top = top, .width = 1620, .height = 315})
          .SetStyle(ui::vbComboDropdownList);
    }
    lblAct.Add(slot, {.container = &fraSettings, .left = 4560, .top = top + 30, .width = 720, .height = 255})
        .SetAlignment(ui::vbRightJustify);
  }
  fraSettings.SetEnabled(false);
  chkSettings.Click = [this] { chkSettings_Click(); };
  cmbMode.Click = [this] { cmbMode_Click(); };
  Slider1.Change = [this](int Index) { Slider1_Change(Index); };
  Slider1.LostFocus = [this](int Index) { Slider1_LostFocus(Index); };
  Combo1.Click = [this](int Index) { Combo1_Click(Index); };
}

void TOPOSLIS::Form_Load() { StoreWindowForm::Form_Load(); }

ui::TextBox& TOPOSLIS::MainNumberBox() { return Main().Text1[8]; }
ui::TextBox& TOPOSLIS::MainQuantityBox() { return Main().Text1[7]; }
std::string TOPOSLIS::LoadedSection() { return CurrentSection; }

void TOPOSLIS::TakeLastNumber() {
  Main().Text1[8].SetText(LastPosNr);
  txtPos.SetText(LastPosNr);
}

// The modes must be listed first: the restore looks its code up in ModeOfItem, which the filling
// rebuilds, and then overrides the default mode and values chosen there.
void TOPOSLIS::Activated() {
  FillSettingModes();
  if (!CurrentSection.empty()) RestoreEinstellung();
}

void TOPOSLIS::RaisePositionChanged(const std::string& change, const std::string& section) {
  // The callback takes the section first and the change second, the reverse of this method's own
  // parameters. Both are strings, so a mix-up would compile.
  if (PositionChanged) PositionChanged(section, change);
}

void TOPOSLIS::MarkStoredRow() { Main().ZeileFett(); }

// ---- Factory setting ------------------------------------------------------------

void TOPOSLIS::chkSettings_Click() { fraSettings.SetEnabled(chkSettings.Value() == ui::vbChecked); }

// SettingModeCount is used as the highest mode index, not as a number of modes: the loop includes
// it, and a value below 0 means the type has no factory setting.
void TOPOSLIS::FillSettingModes() {
  cmbMode.Clear();
  ModeOfItem.clear();
  for (std::int32_t i = 0; i <= SettingModeCount(); ++i) {
    const std::string code = SettingModeCode(i);
    if (!SettingCodeAllowed(code)) continue;
    cmbMode.AddItem(code + "  " + SettingCodeText(code));
    // Modes that are not allowed are left out of the list, so item and mode numbers can differ:
    // with modes 0 and 2 allowed, item 1 stands for mode 2. Read the mode through ModeOfItem, not
    // from the list index.
    ModeOfItem.push_back(i);
  }
  cmbMode.SetEnabled(cmbMode.ListCount() > 1);
  lblMode.SetEnabled(cmbMode.ListCount() > 0);
  if (cmbMode.ListCount() > 0)
    cmbMode.SetListIndex(0);
  else
    ShowSlots(-1);
  const bool offered = SettingModeCount() >= 0;
  // A type without a factory setting stores none, whatever the box showed
  // for the type before.
  if (!offered) chkSettings.SetValue(ui::vbUnchecked);
  chkSettings.SetEnabled(offered);
  // Called directly so that the frame follows the box even where the value set above was the one
  // it already had.
  chkSettings_Click();
}

// Resets the slots to the defaults of the chosen mode. Ranges and defaults are set first, then the
// chained lower bounds, and last slot 0 is set, which pushes its value through the later sliders.
void TOPOSLIS::cmbMode_Click() {
  const int item = cmbMode.ListIndex();
  if (item < 0 || item >= static_cast<int>(ModeOfItem.size())) return;
  const std::int32_t m = ModeOfItem[static_cast<size_t>(item)];
  SettingMode = m;
  const std::int32_t step = SetpointStep();
  // While this flag is set Slider1_Change returns at once. Without it, setting a range could start
  // the chain over slots that still hold the previous mode's values.
  sliderBusy_ = true;
  for (int slot = 3; slot >= 0; --slot) {
    const auto s = static_cast<size_t>(slot);
    ui::Slider& slider = Slider1[slot];
    const bool allowed = SettingAllowed(m, slot);
    slider.SetEnabled(allowed);
    SetpointHigh[s] = SetpointMax(m, slot);
    lblMax[slot].SetCaption(std::to_string(SetpointHigh[s]));
    SetpointValue[s] = SetpointDefault(m, slot);
    // The bound for a preceding value of 0, capped at the maximum so that the range is not
    // inverted. It is provisional: Slider1_Change narrows it once the preceding slot has a value.
    const std::int32_t low = std::min(SetpointMin(m, slot, 0), SetpointHigh[s]);
    slider.SetMin(low);
    slider.SetMax(SetpointHigh[s]);
    slider.SetSmallChange(std::max(step, 1));
    // A step of 50 serves as small change, large change and tick distance alike. A step of 0 or 1
    // gives 1, 10 and 5 instead.
    slider.SetLargeChange(step > 1 ? step : 10);
    slider.SetTickFrequency(step > 1 ? step : 5);
    lblName[slot].SetCaption(allowed ? SettingModeName(m, slot) : std::string());
  }
  // This pass must run upwards, because the bound of a slot is derived from the bound just found
  // for the slot before it. Slot 0 has no predecessor and passes its own maximum.
  for (int slot = 0; slot <= 3; ++slot) {
    const auto s = static_cast<size_t>(slot);
    const std::int32_t previous = slot == 0 ? SetpointMax(m, 0) : SetpointLow[s - 1];
    SetpointLow[s] = SetpointMin(m, slot, previous);
    lblMin[slot].SetCaption(std::to_string(SetpointLow[s]));
    lblAct[slot].SetCaption(Slider1[slot].Enabled() ? std::to_string(Slider1[slot].Value()) : std::string());
  }
  sliderBusy_ = false;
  ShowSlots(m);
  if (SettingAllowed(m, 4)) {
    // Filling the first list is enough: choosing its entry runs Combo1_Click, which fills the
    // second one from the chosen voltage.
    FillSignalList(0);
  } else {
    for (int p = 0; p < 2; ++p) {
      Combo1[p].Clear();
      Combo1[p].SetEnabled(false);
      lblAct[p + 4].SetCaption("");
    }
  }
  // The flag must be cleared by now, or the chain through the later sliders would not run.
  SetSlider(0, SetpointValue[0]);
}

void TOPOSLIS::ShowSlots(std::int32_t m) {
  // A slot the mode does not use shows nothing: a slider or list without
  // a name, or the range of a size or type chosen before (no mode at all),
  // would read as a setting to make.
  for (int slot = 0; slot < 6; ++slot) {
    const bool used = m >= 0 && SettingAllowed(m, slot);
    lblName[slot].SetVisible(used);
    lblAct[slot].SetVisible(used);
    if (slot < 4) {
      Slider1[slot].SetVisible(used);
      lblMin[slot].SetVisible(used);
      lblMax[slot].SetVisible(used);
    } else {
      Combo1[slot - 4].SetVisible(used);
    }
  }
}

// Sets the value with the handler muted and then calls it once by hand, so the later slots are
// recalculated exactly once, even if the slider already stood at this value.
void TOPOSLIS::SetSlider(int slot, std::int32_t value) {
  ui::Slider& slider = Slider1[slot];
  sliderBusy_ = true;
  slider.SetValue(std::clamp(value, slider.Min(), slider.Max()));
  sliderBusy_ = false;
  Slider1_Change(slot);
}

// Steps are counted from low, not from zero, and a step past high is taken back. With low 100,
// high 430 and step 50, 420 gives 6 steps and 400; 430 rounds to 7 steps, 450, and falls back to
// 400.
std::int32_t TOPOSLIS::SnapToStep(std::int32_t value, std::int32_t low, std::int32_t high, std::int32_t step) {
  if (step <= 1) return value;
  std::int32_t n = vb::CLng(static_cast<double>(value - low) / step);
  while (n > 0 && low + step * n > high) --n;
  return std::min(low + step * n, high);
}

// Snaps the moved slider, then walks the later allowed slots and derives each lower bound from the
// slot before. The flag stays set throughout, so the values set here do not re-enter the handler.
void TOPOSLIS::Slider1_Change(int Index) {
  if (sliderBusy_ || Index < 0 || Index > 3) return;
  sliderBusy_ = true;
  const std::int32_t m = SettingMode;
  ui::Slider& slider = Slider1[Index];
  const std::int32_t v = SnapToStep(slider.Value(), slider.Min(), slider.Max(), SetpointStep());
  if (v != slider.Value()) slider.SetValue(v);
  SetpointValue[static_cast<size_t>(Index)] = v;
  lblAct[Index].SetCaption(std::to_string(v));
  std::int32_t r = v;
  for (int u = Index + 1; u <= 3; ++u) {
    if (!SettingAllowed(m, u)) continue;
    ui::Slider& next = Slider1[u];
    r = SetpointMin(m, u, r);
    lblMin[u].SetCaption(std::to_string(r));
    const std::int32_t high = next.Max();
    // The value never leaves the slider's range: a lower bound at or past
    // the upper one leaves the slider at its upper bound, hidden.
    const std::int32_t floor = std::min(r, high);
    // The value is raised before the minimum, so the slider does not stand below its own range in
    // between.
    if (next.Value() < floor) next.SetValue(floor);
    if (r < high) next.SetMin(r);
    next.SetVisible(r < high);
    // SetpointValue of a later slot is read here but not overwritten. With a maximum of 500 and
    // 400 remembered, a bound of 450 shows 450; when the bound drops to 300 again, the slider
    // returns to 400.
    const std::int32_t remembered = SetpointValue[static_cast<size_t>(u)];
    // A remembered value above the bound (a restored setting of a size
    // changed since) takes the bound.
    const std::int32_t want = r < high && remembered > next.Min() ? std::min(remembered, high) : floor;
    next.SetValue(std::clamp(want, next.Min(), high));
    lblAct[u].SetCaption(std::to_string(next.Value()));
    // The next slot is bounded by the larger of bound and value. With a bound of 600 over a
    // maximum of 500 the slider stands at 500, yet 600 is passed on.
    if (next.Value() > r) r = next.Value();
  }
  sliderBusy_ = false;
}

void TOPOSLIS::Slider1_LostFocus(int Index) {
  if (lblAct[Index].Caption() != std::to_string(Slider1[Index].Value())) Slider1_Change(Index);
}

void TOPOSLIS::FillSignalList(int p) {
  ui::ComboBox& list = Combo1[p];
  // Read before Clear, which empties the list. The choice is kept by its text, since the same
  // voltage can have another index once the lower bound has moved.
  const std::string remembered = list.Text();
  list.Clear();
  const std::int32_t m = SettingMode;
  const std::int32_t step = std::max(SetpointStep(), 1);
  // List 0 starts from the value of slider slot 3, list 1 from the voltage chosen in list 0.
  const std::int32_t from = SetpointMin(m, p + 4, SetpointValue[static_cast<size_t>(p + 3)]);
  const std::int32_t to = SetpointMax(m, p + 4);
  int chosen = -1;
  for (std::int32_t v = from; v <= to; v += step) {
    const std::string entry = (v < 10 ? "  " : "") + std::to_string(v) + " V";
    list.AddItem(entry);
    if (entry == remembered) chosen = list.ListCount() - 1;
  }
  if (chosen < 0 && list.ListCount() > 0) chosen = 0;
  if (chosen >= 0) list.SetListIndex(chosen);
  list.SetEnabled(list.ListCount() > 1);
}

void TOPOSLIS::Combo1_Click(int Index) {
  const int item = Combo1[Index].ListIndex();
  if (item < 0) return;
  const auto slot = static_cast<size_t>(Index + 4);
  // Computes the voltage from the item's place, with the same lower bound the list was filled
  // from: bound 2, step 1 and item 3 give 5. It must be set before the second list is filled,
  // which reads it as its own starting point.
  SetpointValue[slot] = SetpointMin(SettingMode, Index + 4, SetpointValue[slot - 1]) + SetpointStep() * item;
  lblAct[Index + 4].SetCaption(std::to_string(SetpointValue[slot]));
  if (Index == 0) FillSignalList(1);
}

bool TOPOSLIS::SettingChosen() {
  return chkSettings.Value() == ui::vbChecked && chkSettings.Enabled() && SettingModeCount() >= 0 &&
         !SettingModeCode(SettingMode).empty();
}

std::string TOPOSLIS::EinstellungSichern() {
  if (!SettingChosen()) return {};
  std::string text = SettingModeCode(SettingMode);
  // The captions are taken because SetpointValue may still hold a wanted value that the chain has
  // overridden. An empty caption leaves an empty field, so the fields keep their places: 300, 450
  // and two empty ones give "300,450,," after the code and its comma.
  for (std::int32_t slot = 0; slot <= SetpointCount(); ++slot) text += "," + lblAct[slot].Caption();
  return text;
}

void TOPOSLIS::RestoreEinstellung() {
  std::string s = IniGetValue(CurrentSection, "Einstellung", "", 0, gProjectFile);
  const std::string code = SplitFirst(s, ",");
  // A setting the type or drive now chosen does not offer (the stored one
  // was for another drive) is not brought back: the box stays unticked.
  bool offered = false;
  for (size_t item = 0; item < ModeOfItem.size(); ++item)
    if (SettingModeCode(ModeOfItem[item]) == code) offered = true;
  if (code.empty() || !offered) {
    chkSettings.SetValue(ui::vbUnchecked);
    return;
  }
  chkSettings.SetValue(ui::vbChecked);
  for (std::int32_t i = 0; i <= SettingModeCount(); ++i) {
    if (SettingModeCode(i) != code) continue;
    for (size_t item = 0; item < ModeOfItem.size(); ++item)
      if (ModeOfItem[item] == i) {
        // Selecting the item that is already selected cannot be relied on to raise Click, so the
        // handler is called directly. Either way it loads the mode's defaults, which is why the
        // stored values are read after this loop.
        if (cmbMode.ListIndex() == static_cast<int>(item))
          cmbMode_Click();
        else
          cmbMode.SetListIndex(static_cast<int>(item));
      }
    break;
  }
  for (size_t slot = 0; slot < 4; ++slot) {
    const std::string field = SplitFirst(s, ",");
    try {
      // An empty field reads as 0, and a number too large for the conversion becomes 0 as well, so
      // a damaged entry does not stop the window from opening.
      SetpointValue[slot] = vb::CLng(vb::Val(field));
    } catch (const vb::Error&) {
      SetpointValue[slot] = 0;
    }
  }
  // Setting the first slot whose value lies in its range is enough, because the chain from there
  // takes up the remembered values of the later slots. Slots passed over before it keep the slider
  // position the mode gave them.
  for (int j = 0; j <= 3; ++j) {
    const auto k = static_cast<size_t>(j);
    if (SetpointValue[k] >= SetpointLow[k] && SetpointValue[k] <= SetpointHigh[k]) {
      SetSlider(j, SetpointValue[k]);
      break;
    }
  }
}

std::string TOPOSLIS::OrderSettingPart() {
  if (!SettingChosen()) return "-";
  const std::int32_t m = SettingMode;
  std::string part = "-" + SettingModeCode(m);
  // Voltages come before the slider values, although their slots are numbered last: 2 and 10 V
  // with setpoints 300 and 450 give the code followed by "-2-10-300-450".
  for (int slot : {4, 5})
    if (SettingAllowed(m, slot)) part += "-" + lblAct[slot].Caption();
  for (int slot = 0; slot <= 3; ++slot)
    if (!lblAct[slot].Caption().empty()) part += "-" + lblAct[slot].Caption();
  return part;
}

// ---- Store ----------------------------------------------------------------------

void TOPOSLIS::PositionSpeichern(const std::string& kind, bool askDuplicate) {
  VCX_DIM& main = Main();
  ui::FlexGrid& list = main.FGPoslist;
  const ui::FlexGrid& results = main.FGErgebnis;
  const std::string number = txtPos.Text();

  // With another number typed than the loaded position holds, the store no longer counts as an
  // edit of that position, and ChooseTarget is told so.
  if (CurrentSection.empty() ||
      PositionNumberOf(IniGetValue(CurrentSection, "Position", "", 0, gProjectFile)) != number)
    EditingStoredPosition = 0;

  std::string target;
  // Cancel keeps the window open with nothing written.
  if (!ChooseTarget(number, kind, askDuplicate, EditingStoredPosition != 0, CurrentSection, target)) return;

  const std::int32_t quantity = StoredQuantity(txtANZ.Text());
  const bool gaeb = ProjectSortType() == "GAEB";
  // A quantity below 1, or an empty number in a project not sorted as "FREI", ends here without a
  // section written.
  if (quantity < 1 || (number.empty() && ProjectSortType() != "FREI")) return Finish(true);

  const int r = results.Row();
  // The row may be a header or lie outside the grid. The cells then stay empty and the position is
  // stored without result values or price.
  const bool rowChosen = r >= results.FixedRows() && r < results.Rows();
  std::array<std::string, 10> cells;
  // The grid shows the user's decimal comma, the project file keeps the point.
  for (size_t i = 0; i < cells.size(); ++i) cells[i] = rowChosen ? StoredCell(results.TextMatrix(r, kRowColumns[i])) : "";
  // The price is read back from its cell; a refused list's cells hold no
  // amount, and the position is stored without one.
  const PositionPrices prices =
      PricesFromShown(rowChosen && !WindowPriceListRefused() ? results.TextMatrix(r, kPriceCell) : "", quantity);

  std::string best = BuildOrderKey();
  const std::string setting = OrderSettingPart();
  // The order key carries "-..." where the setting belongs. Without a setting a bare "-" takes its
  // place, so the placeholder does not reach the project file.
  best = vb::Replace(best, "-...", setting);
  const std::string einstellung = EinstellungSichern();

  // The spectra and drops come from the evaluation of the chosen size,
  // from which its row, the octave-band window and the data sheet were
  // made: the velocity and drop the labels show are rounded, and would
  // give another silencer drop, flow noise and controller drop.
  const double va = main.Evaluated.va;
  const double controllerDrop = main.Evaluated.dP;
  // The companion silencer is given the drop of both parts, the acoustics that of the controller
  // alone: 80 Pa and 15 Pa give 95 here and 80 there.
  const double dP = controllerDrop + ShownSilencerDrop(va);
  const PositionAcoustics acoustics = AcousticsOf(va, controllerDrop);
  const bool silencer = ControllerSizeData.Silencer != kNoSilencer;
  const std::string kgVCX = silencer ? std::to_string(ControllerWeight(true, false)) : std::string();
  const std::string companion = silencer ? CompanionSilencerBody(va, dP) : std::string();

  const PositionStoreRequest request = StoreRequest(kPrefix, number, kind, target, gaeb && askDuplicate,
                                                    list, kSortColumn, kSectionColumn, main.Timer1);
  std::string stored;
  // The callback receives the row, section name and sort value settled for this position, so
  // whatever depends on them is built inside it. Everything else is computed beforehand.
  const bool done = StorePositionSection(
      request,
      [&](const StoredPosition& at) {
        list.SetTextMatrix(at.row, 0, number);
        list.SetTextMatrix(at.row, 1, kind);
        list.SetTextMatrix(at.row, 2, std::to_string(quantity));
        for (size_t i = 0; i < cells.size(); ++i) list.SetTextMatrix(at.row, 3 + static_cast<int>(i), cells[i]);
        list.SetTextMatrix(at.row, 13, prices.unit);
        list.SetTextMatrix(at.row, 14, prices.total);

        PositionRecord rec;
        rec.number = number;
        rec.kind = kind;
        rec.quantity = quantity;
        rec.rowValues = cells;
        rec.prei1 = prices.unit;
        rec.preis = prices.total;
        rec.sort = at.sortValue;
        rec.eingaben = gEingaben;
        rec.einstellung = einstellung;
        rec.best = best;
        rec.lwain = acoustics.lwain;
        rec.hasLwaex = acoustics.hasLwaex;
        rec.lwaex = acoustics.lwaex;
        rec.withSilencer = silencer;
        // The companion's name is derived from its owner's, such as VCX000SNX for VCX000, and is
        // recorded in the owner as part2.
        const std::string companionName = at.section + "SNX";
        if (silencer) {
          rec.kgVCX = kgVCX;
          rec.dPVCX = FmtDec1(acoustics.controllerDrop);
          rec.part2 = companionName;
        }
        const std::string body = PositionSectionBody(rec);
        // The owner first, so that a new owner stands before its companion
        // in the file; both under the same lock as the choice of the name.
        IniPutSection(at.section, body, gProjectFile);
        // A position stored again without a silencer must lose the companion of its earlier state,
        // or that section would stay in the project without an owner naming it.
        if (silencer)
          IniPutSection(companionName, companion, gProjectFile);
        else
          IniDeleteSection(companionName, gProjectFile);
        stored = at.section;
        return body;
      },
      [this](const std::string& change, const std::string& section) { RaisePositionChanged(change, section); });
  // The new section becomes the loaded one only after a completed store; otherwise the window
  // keeps pointing at the position it had.
  if (done) {
    CurrentSection = stored;
    PositionLoaded = -1;
  }
  Finish(true);
}

}  // namespace vcx
