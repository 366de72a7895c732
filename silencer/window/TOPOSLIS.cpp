/*
 * Turns the result row chosen in the main window into a section of the project file and a row of
 * the position list. PositionSpeichern settles the target section first, then checks quantity and
 * number, reads the row, derives split texts, prices and order code, and hands
 * StorePositionSection a callback that fills the list row and returns the section's text. The
 * row's values travel as texts in one vector in the order of kRowKeys, which keeps result columns,
 * list columns and file keys in step. The small overrides link the store window to the main
 * window's number and quantity fields.
 */
#include "silencer/window/TOPOSLIS.h"

#include <vector>
#include "foundation/PositionTotal.h"

#include "foundation/DIVERS.h"
#include "foundation/PriceListHeader.h"
#include "foundation/NumberTexts.h"
#include "foundation/PositionStore.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "silencer/engine/DampingTables.h"
#include "silencer/engine/HousingSplit.h"
#include "silencer/engine/InputsString.h"
#include "silencer/engine/OrderCode.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/SNX_START.h"
#include "silencer/engine/modQLMPreis.h"
#include "silencer/window/SNX_DIM.h"

namespace snx {

namespace {

constexpr const char* kPrefix = "SNXD";
// A list row holds number, kind and quantity in columns 0 to 2, the values in 3 to 21 and the two
// prices in 22 and 23; these two columns follow.
constexpr int kSortColumn = 24;
constexpr int kSectionColumn = 25;
// Value keys of a position, taken from the result row's columns 1 to 19.
constexpr const char* kRowKeys[] = {"Typ", "KD", "KA", "Sp", "Bm", "Hm", "Lm", "dP", "LW", "06",
                                    "12",  "25", "50", "1k", "2k", "4k", "8k", "Vol", "kg"};

std::string Whole(long v) { return std::to_string(v); }

// The split texts of a position: length, height, width and the counts of
// the two splitter groups ("" when not split in width).
struct SplitTexts {
  std::string KL, KH, KB, KT;
  bool width = false, height = false;
};

// The flags width and height are set only together with a real split, because the order code is
// built from them. KB and KT stay empty for a silencer that is not QLM.
SplitTexts Splits(bool qlm, std::int32_t kd, std::int32_t ka, std::int32_t sp, std::int32_t bm, std::int32_t hm,
                  std::int32_t lm) {
  const std::string unsplit = LngText("txtUnget");
  SplitTexts s;
  const std::int32_t l = LengthSplitPart(lm);
  s.KL = l == 0 ? unsplit : Whole(l) + ", " + Whole(lm - l) + " mm";
  s.KH = unsplit;
  try {
    if (qlm) {
      const std::int32_t lower = HeightSplitPart(hm, kd);
      if (lower != 0) {
        s.KH = Whole(lower) + ", " + Whole(hm - lower - 10) + " mm";
        s.height = true;
      }
    } else {
      ModuleHeightArray heights{};
      // ModuleHeights returns the last index in use, not a count, so the loop includes it and a
      // result of 0 leaves the height unsplit. The text is assigned after the loop, so an error on
      // the way leaves KH as it was set above.
      const int last = ModuleHeights(hm, kd, heights);
      if (last > 0) {
        std::string list;
        for (int i = 0; i <= last; ++i) list += (i ? ", " : "") + Whole(heights[static_cast<size_t>(i)]);
        s.KH = list + " mm";
        s.height = true;
      }
    }
  } catch (const vb::Error&) {
    // A price list whose heights cannot describe the housing: stored unsplit,
    // as the result row shows it.
  }
  if (qlm) {
    s.KB = unsplit;
    // A width split is tried when the option asks for it, above a count of 8, or above a width
    // limit: for kd 100 the limit is (100 + 100) * 8 = 1600, so a bm of 1800 qualifies and 1600
    // does not.
    if (SilencerOptions.SplitWidth || ka > 8 || bm > (kd + 100) * 8) {
      const std::int32_t part = WidthSplitPart(bm, kd, sp, ka);
      if (part > 0) {
        // With bm 1800 and a first part of 800, the second is 1800 - 800 - 10 = 990.
        s.KB = Whole(part) + ", " + Whole(bm - part - 10) + " mm";
        // Integer division gives the odd one to the second group: 9 becomes (4, 5), while 8
        // becomes (4, 4).
        s.KT = "(" + Whole(ka / 2) + ", " + Whole((ka + 1) / 2) + ")";
        s.width = true;
      }
    }
  }
  return s;
}

// The inlet sound power by octave: the total inlet level plus each band's
// correction, "00 " from 20 up, "<20 " below, the last blank cut off.
std::string InletBands(double total) {
  std::string text;
  for (std::int16_t band = 0; band < 8; ++band) {
    const double level = total + OctaveSpectrumCorr(band);
    // The limit is tested on the unrounded level, so 19.6 is written as <20 and not rounded up to
    // 20.
    text += level < 20 ? "<20 " : vb::Format(level, "00") + " ";
  }
  return vb::RTrim(text);
}

}  // namespace

TOPOSLIS::TOPOSLIS()
    // The main window's button and row say "Als Position" and "Anzahl";
    // the store window is titled and names its box as the other programs'
    // store windows do.
    : StoreWindowForm({.positionCaption = "txtPos", .quantityCaption = "lblStoreNum", .caption = "lblStorePos"}) {}

ui::TextBox& TOPOSLIS::MainNumberBox() { return ui::Default<SNX_DIM>().Text1[19]; }
ui::TextBox& TOPOSLIS::MainQuantityBox() { return ui::Default<SNX_DIM>().Text1[18]; }
std::string TOPOSLIS::LoadedSection() { return StoredPositionLoaded ? gPositionSection : std::string(); }

void TOPOSLIS::ProposeQuantity() {
  // Val reads an empty or non-numeric text as 0, so such a box gets "1" as well; a text like "-2"
  // is left standing.
  if (vb::Val(txtANZ.Text()) == 0) txtANZ.SetText("1");
}

void TOPOSLIS::TakeLastNumber() {
  txtPos.SetText(LastPosNr);
  ui::Default<SNX_DIM>().Text1[19].SetText(LastPosNr);
}

void TOPOSLIS::RaisePositionChanged(const std::string& change, const std::string& section) {
  // Calling an empty std::function would throw, so the window can be used with no listener
  // attached.
  if (PositionChanged) PositionChanged(change, section);
}

void TOPOSLIS::PositionSpeichern(const std::string& kind, bool checkNumberTaken) {
  SNX_DIM& main = ui::Default<SNX_DIM>();
  ui::FlexGrid& list = main.FGPosList;
  const ui::FlexGrid& results = main.FGErgebnis;
  const std::string keptEingaben = gEingaben;
  const std::string number = txtPos.Text();
  const bool gaeb = ProjectSortType() == "GAEB";

  // The loaded number is kept only while the project file still has it under the loaded section.
  // The file is asked rather than the window, so a changed number there or in the box ends the
  // link.
  if (gPositionSection.empty() || PositionNumberOf(IniGetValue(gPositionSection, "Position", "", 0, gProjectFile)) != number)
    KeepLoadedNumber = 0;

  std::string target;
  // On false the method returns without Finish, so the window stays open for another number.
  if (!ChooseTarget(number, kind, checkNumberTaken, KeepLoadedNumber != 0, gPositionSection, target)) return;
  if (gaeb && checkNumberTaken && !target.empty()) {
    const int row = PositionGridRowOf(list, target, kSectionColumn);
    // The row leaves the list only if it is a data row and at least one other data row remains.
    if (row >= list.FixedRows() && list.Rows() > list.FixedRows() + 1) list.RemoveItem(row);
  }

  const long quantity = StoredQuantity(txtANZ.Text());
  // This check does not rely on the kind buttons being disabled: a quantity below 1, or an empty
  // number without free numbering, writes no section.
  if (quantity < 1 || (number.empty() && ProjectSortType() != "FREI")) {
    gEingaben = keptEingaben;
    return Finish(true);
  }

  const int r = results.Row();
  std::vector<std::string> values;
  // The grid shows the user's decimal mark, the project file keeps the point.
  for (int c = 1; c <= 19; ++c) values.push_back(r >= 0 && r < results.Rows() ? StoredCell(results.TextMatrix(r, c)) : "");
  // Indexes 9 to 16 are the eight octave losses, "06" to "8k". A loss of 57 is stored as 50.
  for (int i = 9; i <= 16; ++i)
    if (vb::Val(values[static_cast<size_t>(i)]) > 50) values[static_cast<size_t>(i)] = "50";
  // Without a volume flow, dP, LW and Vol lose their values, but their keys are still written.
  if (!VolumeFlowGiven) values[7] = values[8] = values[17] = "";
  // A row without a price stays without one rather than becoming 0, and
  // so does every row of a window whose list was refused.
  std::string unit, total;
  const std::string priceCell = r >= 0 && r < results.Rows() ? results.TextMatrix(r, kPriceColumn) : "";
  if (!WindowPriceListRefused() && !vb::Trim(priceCell).empty()) {
    unit = StoredPriceText(StrToDbl(priceCell));
    // The total is worked out from the unit price as stored, not from the grid cell, so the two
    // prices in the file agree: 1234.56 times 2 gives 2469.12.
    total = StoredPriceText(PositionTotal(vb::Val(unit), quantity, PriceDecimals()));
  }
  // The row's own type decides; the series option counts only when the type cell is empty.
  const bool qlm = vb::UCase(values[0]).compare(0, 3, "QLM") == 0 || (values[0].empty() && SilencerOptions.SeriesQLM);
  const auto num = [&](size_t i) { return static_cast<std::int32_t>(vb::Val(values[i])); };
  const SplitTexts split = Splits(qlm, num(1), num(2), num(3), num(4), num(5), num(6));
  OrderCodeParts code;
  code.type = values[0];
  code.thickness = values[1];
  code.count = num(2);
  code.width = num(4);
  code.height = num(5);
  code.length = num(6);
  code.splitInWidth = split.width;
  // The code carries one kind of split, and the width split takes precedence over the height
  // split.
  code.stackedInHeight = !split.width && split.height;
  const std::string best = BuildOrderCode(code);
  const std::string inlet = VolumeFlowGiven ? InletBands(vb::Val(main.lblErg[12].Caption())) : std::string();

  const PositionStoreRequest request = StoreRequest(kPrefix, number, kind, target, gaeb && checkNumberTaken,
                                                    list, kSortColumn, kSectionColumn, main.Timer1);
  StorePositionSection(
      request,
      [&](const StoredPosition& stored) {
        // The row and the sort value come from StorePositionSection, which is why list row and
        // section text are made in this callback and not before it.
        const int row = stored.row;
        list.SetTextMatrix(row, 0, number);
        list.SetTextMatrix(row, 1, kind);
        list.SetTextMatrix(row, 2, Whole(quantity));
        for (size_t i = 0; i < values.size(); ++i) list.SetTextMatrix(row, 3 + static_cast<int>(i), values[i]);
        list.SetTextMatrix(row, 22, unit);
        list.SetTextMatrix(row, 23, total);

        std::string body = "Version=V1.0\r\nPosition=" + number + "^" + kind + "\r\nAnzahl=" + Whole(quantity);
        for (size_t i = 0; i < values.size(); ++i) body += std::string("\r\n") + kRowKeys[i] + "=" + values[i];
        // Readers of the section rely on these key names. Optional keys are left out altogether
        // when they do not apply, unlike the blanked flow values above.
        body += "\r\nPrei1=" + unit + "\r\nPreis=" + total + "\r\nSORT=" + stored.sortValue;
        if (!qlm && SilencerOptions.UCaps && UCapCount > 0) body += "\r\nUkapp=" + std::to_string(UCapCount);
        if (SilencerOptions.CounterFrame) body += "\r\nGR=.T.";
        body += "\r\nEingaben=" + StoredInputsString(SilencerOptions, gEingaben);
        body += "\r\nEinga2=" + gEinga2;
        body += "\r\nKL=" + split.KL + "\r\nKH=" + split.KH;
        if (qlm) body += "\r\nKB=" + split.KB;
        if (split.width) body += "\r\nKT=" + split.KT;
        body += "\r\nBEST=" + best;
        if (VolumeFlowGiven) body += "\r\nLWAin=" + inlet;
        return body;
      },
      PositionChanged);
  gEingaben = keptEingaben;
  Finish(true);
}

void TOPOSLIS::MarkStoredRow() { ui::Default<SNX_DIM>().ZeileFett(); }

}  // namespace snx
