#include "firedamper/core/TOPOSLIS.h"

#include <cmath>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperOrderCode.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/InstallSound.h"
#include "firedamper/model/SizeSeries.h"
#include "foundation/DIVERS.h"
#include "foundation/PriceListHeader.h"
#include "foundation/NumberTexts.h"
#include "foundation/PositionStore.h"
#include "foundation/PositionTotal.h"
#include "foundation/Repricing.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace fdx {

namespace {

constexpr int kSortColumn = 16;
constexpr int kSectionColumn = 17;
constexpr const char* kPrefix = "FDXD";
// Columns 2 to 16 of a position row, in this order.
constexpr const char* kRowKeys = "Anzahl Typ Bm Hm Lm dP LW v0 va Vol AD kg Prei1 Preis SORT";

// A number in general format with "." as decimal mark (12.5).
std::string PlainNumber(double v) { return vb::Replace(vb::CStr(v), ",", "."); }

FDX_DIM& Main() { return ui::Default<FDX_DIM>(); }

// The result row chosen in the main window, or -1.
int ChosenResultRow() {
  const ui::FlexGrid& g = Main().FGErgebnis;
  return g.Row() >= g.FixedRows() && g.Row() < g.Rows() ? g.Row() : -1;
}


// The band levels of an installation with sound data of its own: "<20"
// below 20 dB, else at least two digits, blank-separated.
void BandLevels(std::string& levels, std::string& text) {
  OctaveSpectrum bands{};
  InstallVariantSound(CellNumber(Main().lblErg[3].Caption()), bands, text);
  levels.clear();
  for (double level : bands) levels += (level < 20 ? std::string("<20") : vb::Format(level, "00")) + " ";
  if (!levels.empty()) levels.pop_back();
}

}  // namespace

// After a calculation the damper is set up for the size evaluated last;
// the order key, the band levels and the length split belong to the row
// that is stored, so the damper is set up for that row's size first.
void SetUpChosenSize() {
  FDX_DIM& w = Main();
  const int r = ChosenResultRow();
  if (r < 0) return;
  const ui::FlexGrid& g = w.FGErgebnis;
  const std::int32_t t = DamperTypeData.TypeIndex;
  const std::string bm = g.TextMatrix(r, 2);
  const std::string hm = g.TextMatrix(r, 3);
  try {
    const std::int32_t wMax = WidthMaxIndex(t, vb::CLng(vb::Val(w.Text1[6].Text())));
    const std::int32_t hMax = HeightMaxIndex(t, vb::CLng(vb::Val(w.Text1[7].Text())));
    for (std::int32_t i = 0; i <= wMax; ++i)
      for (std::int32_t j = 0; j <= std::max(hMax, 0); ++j) {
        DamperTypeData.WidthIndex = i;
        DamperTypeData.HeightIndex = j;
        SizeFromIndex();
        std::string b = std::to_string(DamperTypeData.B);
        if (t == 16 || t == 31) b += "/" + std::to_string(DamperTypeData.H);
        const bool heightShown = !(t == 16 || t == 31 || t == 17) && !IsRoundType(t) && DamperTypeData.H > 0;
        if (b != bm || (heightShown && hMax >= 0 && std::to_string(DamperTypeData.H) != hm)) continue;
        SetupType(t, i, j);
        const std::int32_t l = vb::CLng(vb::Val(g.TextMatrix(r, 4)));
        if (l > 0) DamperTypeData.L = l;
        return;
      }
  } catch (const vb::Error&) {
    // A size the series cannot give again keeps the damper as it is.
  }
}

namespace {

// The kind buttons' row with the length split above it and without; the
// window's outer height reaches this far below the row.
constexpr double kButtonsUnderSplit = 1740;
constexpr double kButtonsUnderQuantity = 960;
constexpr double kHeightBelowButtons = 3180 - 1740;

}  // namespace

TOPOSLIS::TOPOSLIS()
    : StoreWindowForm({.height = kButtonsUnderSplit + kHeightBelowButtons,
                       .kindButtonTop = kButtonsUnderSplit,
                       .keepsFocus = false}) {
  // The length split comes between the quantity and the kind buttons in
  // the tab order, as it stands in the window.
  int tab = txtANZ.TabIndex();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&fraL1, &Slider1, &lblMin, &lblAct, &lblMax})
    if (c->TabIndex() >= 0) c->SetTabIndex(++tab);
  Slider1.Change = [this] { Slider1_Change(); };
}

ui::TextBox& TOPOSLIS::MainNumberBox() { return Main().Text1[11]; }
ui::TextBox& TOPOSLIS::MainQuantityBox() { return Main().Text1[10]; }
std::string TOPOSLIS::LoadedSection() { return CurrentSection; }

void TOPOSLIS::Activated() {
  SetUpChosenSize();
  // The buttons stand under the length split where there is one, else
  // right under the quantity: a hidden split left an empty band.
  const bool split = DamperTypeData.TypeIndex == 30;
  const double buttons = split ? kButtonsUnderSplit : kButtonsUnderQuantity;
  for (ui::CommandButton* b : {&cmdNorm, &cmdAltM, &cmdAltO, &cmdMay}) b->SetTop(buttons);
  cmdCancel.SetTop(buttons + 480);
  SetHeight(buttons + kHeightBelowButtons);
  if (split) {
    fraL1.SetVisible(true);
    Slider1.SetMin(0);
    const std::int32_t l = DamperTypeData.L;
    const std::int32_t l1 = MinLengthL1();
    const std::int32_t l2 = MinLengthL2();
    lblMin.SetCaption(std::to_string(l1));
    lblMax.SetCaption(std::to_string(l - l2));
    const std::int32_t steps = vb::CLng((l - l2 - l1) / 5.0);
    if (Slider1.Value() != 0)
      Slider1.SetValue(0);
    ShowLengthSplit();
    if (steps > 0) {
      Slider1.SetMax(steps);
      Slider1.SetEnabled(true);
    } else {
      Slider1.SetEnabled(false);
      lblMin.SetCaption("");
      lblMax.SetCaption("");
    }
  } else {
    fraL1.SetVisible(false);
    lblMin.SetCaption("");
    lblMax.SetCaption("");
    lblAct.SetCaption("");
  }
}

void TOPOSLIS::ShowLengthSplit() {
  DamperSelection.SplitL1 = vb::CLng(vb::Val(lblMin.Caption()) + 5.0 * Slider1.Value());
  const std::string text = "L1=" + std::to_string(DamperSelection.SplitL1) + "mm, L2=" +
                           std::to_string(DamperTypeData.L - DamperSelection.SplitL1) + "mm";
  Slider1.SetText(text);
  lblAct.SetCaption(text);
}

void TOPOSLIS::Slider1_Change() { ShowLengthSplit(); }

void TOPOSLIS::TakeLastNumber() {
  Main().Text1[11].SetText(LastPosNr);
  txtPos.SetText(LastPosNr);
}

void TOPOSLIS::RaisePositionChanged(const std::string& change, const std::string& section) {
  std::string s = section, kind = change;
  if (PositionChanged) PositionChanged(s, kind);
}

void TOPOSLIS::PositionSpeichern(const std::string& Kind, bool GaebCheck) {
  FDX_DIM& main = Main();
  ui::FlexGrid& list = main.FGPoslist;
  const ui::FlexGrid& results = main.FGErgebnis;
  const std::string number = txtPos.Text();

  // 1. Saving the loaded position under another number makes a new one.
  const bool ownNumber =
      !CurrentSection.empty() &&
      PositionNumberOf(IniGetValue(CurrentSection, "Position", "", 64, gProjectFile)) == number;
  EditingStoredPosition = EditingStoredPosition != 0 && ownNumber ? -1 : 0;
  // 2.
  const std::string sortType = ProjectSortType();
  // 3. The section to replace, if any.
  std::string target;
  if (!ChooseTarget(number, Kind, GaebCheck, EditingStoredPosition != 0, CurrentSection, target)) return;

  // 4. Nothing is stored without a quantity, or without a number where the
  // project numbers its positions.
  const std::int32_t quantity = StoredQuantity(txtANZ.Text());
  if (quantity <= 0 || (sortType != "FREI" && number.empty())) return Finish(false);

  const int r = ChosenResultRow();
  SetUpChosenSize();
  // What the row stores besides its texts, built before the file is locked.
  const std::string orderKey = BuildOrderKey();
  std::string levels, levelsText;
  const bool bands = HasInstallSound();
  if (bands) BandLevels(levels, levelsText);
  const std::string actuator = ActuatorMaxIndex() > 0 ? ActuatorShowText(DamperTypeData.ActuatorCode) : "";
  const bool withActuator = ActuatorMaxIndex() > 0;

  // Taking the number, choosing the free section and writing are one step
  // under the project file's lock: another program storing at the same
  // time either sees this position or waits for it, and cannot take the
  // same number or section.
  std::string section, change, refusal;
  bool written = false;
  IniUnderLock(gProjectFile, [&] {
    // Under the lock the file is as it is on disk: a position stored under
    // the number meanwhile (or taken away) is not what the user was asked
    // about, and nothing is stored.
    if (sortType == "GAEB" && GaebCheck &&
        IniFindSectionByValue(1, "Position", number + "^" + Kind, gProjectFile) != target) {
      refusal = kPosNrChangedKey;
      return false;
    }
    const bool newSection = target.empty() || target.compare(0, 4, kPrefix) != 0;
    if (newSection && IniNextFreeNumber(kPrefix, gProjectFile) >= 1000) {
      refusal = "txtProjectFull";
      return false;
    }
    if (!TakePosNr(&refusal)) return false;
    // 5.
    main.Timer1.SetEnabled(false);
    try {
      if (os::FileDateTime(gProjectFile) != gProjectFileTime) LoadPositionList();
    } catch (const vb::Error&) {
    }
    // 6. The row: an update keeps its own place, a replacement takes the
    // replaced position's, a new position goes behind the others.
    std::string sortValue;
    if (!target.empty()) sortValue = IniGetValue(target, "SORT", "", 0, gProjectFile);
    int row = PositionGridRowOf(list, target, kSectionColumn);
    if (row < 0) {
      list.SetRows(list.Rows() + 1);
      row = list.Rows() - 1;
    }
    if (sortValue.empty() || !vb::IsNumeric(sortValue)) sortValue = std::to_string(row - list.FixedRows());
    list.SetRow(row);
    // 7. The row's texts.
    list.SetTextMatrix(row, 0, number);
    list.SetTextMatrix(row, 1, Kind);
    list.SetTextMatrix(row, 2, std::to_string(quantity));
    for (int c = 1; c <= 4; ++c) list.SetTextMatrix(row, c + 2, r >= 0 ? results.TextMatrix(r, c) : "");
    // The results show the user's decimal comma; the project file (and the
    // list read from it) keeps the point.
    for (int c = 6; c <= 12; ++c)
      list.SetTextMatrix(row, c + 1, r >= 0 ? StoredCell(results.TextMatrix(r, c)) : "");
    // A size without a price keeps no price rather than a negative one,
    // and so does every row of a window whose list was refused.
    const std::string priceText = r >= 0 ? vb::Trim(results.TextMatrix(r, 13)) : "";
    const double price = StrToDbl(priceText);
    const bool priced = !WindowPriceListRefused() && !priceText.empty() && price >= 0;
    // The unit price in the form the re-pricing writes it ("485.00"), the
    // total as it writes it ("485"): a re-pricing with the same list finds
    // nothing to rewrite.
    const std::string unit = priced ? repricing::FixedPriceText(price, 2) : "";
    list.SetTextMatrix(row, 14, unit);
    list.SetTextMatrix(row, 15, priced ? PlainNumber(PositionTotal(vb::Val(unit), quantity, 2)) : "");
    // 8.
    if (!target.empty() && target.compare(0, 4, kPrefix) == 0) {
      section = target;
      change = "U";
    } else {
      if (!target.empty()) Delete_Position(target);
      section = kPrefix + vb::Format(IniNextFreeNumber(kPrefix, gProjectFile), "000");
      change = "I";
    }
    // 9.
    list.SetTextMatrix(row, kSortColumn, sortValue);
    list.SetTextMatrix(row, kSectionColumn, section);
    // 10. The whole body at once, so that the keys stand in their order and
    // a replacement leaves no key of the old body behind.
    std::string body = "Version=V1.0\r\nPosition=" + number + "^" + Kind;
    if (withActuator) body += "\r\nANTR=" + actuator;
    std::string keys = kRowKeys;
    for (int c = 2; !keys.empty(); ++c) body += "\r\n" + SplitFirst(keys, " ") + "=" + list.TextMatrix(row, c);
    body += "\r\nEingaben=" + CurrentEingaben;
    body += "\r\nBEST=" + orderKey;
    if (bands) body += "\r\nLWAin=" + levels + "\r\nLWAtext=" + levelsText;
    IniPutSection(section, body, gProjectFile);
    written = true;
    return true;
  });
  if (!written) {
    if (!refusal.empty()) ShowStoreRefusal(refusal);
    main.Timer1.SetEnabled(true);
    return Finish(false);
  }
  LoadPositionList();
  if (PositionChanged) PositionChanged(section, change);
  main.Timer1.SetEnabled(true);
  Finish(true);
}

void TOPOSLIS::MarkStoredRow() { Main().ZeileFett(); }

}  // namespace fdx

// ---- The delete command of the main window ---------------------------------

void FDX_DIM::cmddelpos_Click() {
  ui::FlexGrid& g = FGPoslist;
  if (g.Row() < g.FixedRows() || g.Row() >= g.Rows()) return;
  std::string section = g.TextMatrix(g.Row(), 17);
  if (section.empty()) return;
  if (ui::MsgBox(vb::Replace(LngText("lblsuredp"), "%s", g.TextMatrix(g.Row(), 0)),
                 ui::vbYesNo | ui::vbDefaultButton2, LngText("lblInfo")) != ui::vbYes)
    return;
  try {
    if (os::FileDateTime(gProjectFile) != gProjectFileTime) LoadPositionList();
  } catch (const vb::Error&) {
  }
  // The list may have been read again: the position is looked for by its
  // section, and one that another program deleted meanwhile is gone.
  const int row = PositionGridRowOf(g, section, 17);
  if (row < 0) return;
  LowerSortBehind(g, 16, 17, vb::CLng(vb::Val(g.TextMatrix(row, 16))));
  ui::Default<fdx::TOPOSLIS>().Delete_Position(section);
  gIniFlush(gProjectFile);
  RemovePositionGridRow(g, row);
  g.SetColSel(g.Cols() - 1);
}
