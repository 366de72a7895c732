// The Calculate button's request, the calculation without room and the
// result rows it writes.
#include <cmath>
#include <optional>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/core/RejectReasons.h"
#include "airoutlet/core/ResultText.h"
#include "airoutlet/model/Formulas.h"
#include "airoutlet/model/Jet.h"
#include "airoutlet/model/JetSolvers.h"
#include "airoutlet/model/OrderCode.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/PriceList.h"
#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/model/TypeSetup.h"
#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/ListFunctions.h"
#include "foundation/DIVERS.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"
#include "foundation/SharedHelpers.h"

namespace arxcalc {

namespace {

// Red sits in the lowest byte, green in the next and blue in the third. Rgb(224, 224, 255) gives
// 224 + 57344 + 16711680 = 16769248, and pure red is 255, the value of kRed.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kBlack = 1;  // a real black (0 is "not set" in the grid)
// kWall and kBetween are the last argument of the jet formulas. They select the case of a jet
// meeting a wall or of two jets meeting between outlets, so each velocity, distance and throw term
// must be computed with the flag that matches its pair of lengths.
constexpr std::int16_t kWall = -1;
constexpr std::int16_t kBetween = 0;

// Returns a reference, so the same call reads and writes the shared working row. The rc constants
// index this row and also the grid columns, which ties the two layouts together.
double& RV(int c) { return ResultValues[static_cast<size_t>(c)]; }
// Index i matches box Text1[i]; cmdCALC_Click fills the entries from 1 upwards. A 0 means that
// nothing was entered.
double& OI(int i) { return OutletInputs[static_cast<size_t>(i)]; }
// Reasons add up over all candidates of a run: a flag is set here and is not taken back until the
// next click fills the array with 0.
void Reason(int n) { RejectReasons[static_cast<size_t>(n)] = -1; }
std::int16_t I16(double v) { return static_cast<std::int16_t>(v); }

// Lives for one run: cmdCALC_Click empties it at the start and shows its entries in one message at
// the end.
std::vector<std::string> gFaults;

// The number a box holds (point as decimal mark, empty = 0).
double BoxNumber(const ui::TextBox& t) { return CellNumber(t.Text()); }

std::string NumberText(double v) { return vb::CStr(v); }  // the user's decimal mark

// Reads the option button itself as a bool. OutletOptions.Supply holds the same choice as -1 or 0,
// copied when the request starts.
bool SupplyBox(ARX& w) { return w.optZu.Value(); }

// Writes cell (r, c) with its background.
void PutCell(ui::FlexGrid& g, int r, int c, const std::string& text, std::int32_t back = 0) {
  // The text is addressed by row and column, but the colour applies to the grid's current cell. A
  // call with a background therefore moves the current row and column; 0 leaves both the position
  // and the colour alone.
  g.SetTextMatrix(r, c, text);
  if (back != 0) {
    g.SetRow(r);
    g.SetCol(c);
    g.SetCellBackColor(back);
  }
}

// Moves the current cell as well, so later code must set the row and column again before it relies
// on them.
void MarkRed(ui::FlexGrid& g, int r, int c) {
  g.SetRow(r);
  g.SetCol(c);
  g.SetCellForeColor(kRed);
  g.SetCellFontBold(true);
}

std::string CandidateName(int t, int v, int s, int neck) {
  std::string name = TypeCode(I16(t));
  try {
    // The right side is built completely before it is appended. If a variant or size text cannot
    // be found, the name keeps just the type code, and reporting one fault cannot raise another.
    name += " " + VariantText(I16(t), I16(v)) + " " + SizeText(I16(t), I16(s), I16(v), OutletOptions.Supply);
  } catch (const vb::Error&) {
  }
  return name + " / " + std::to_string(neck);
}

}  // namespace

// Returns the live list, not a copy, so its content changes with the next run.
const std::vector<std::string>& CalculationFaults() { return gFaults; }

// Uses the same wording as CalcWithoutRoom, so faults from both routes appear alike in the closing
// message.
void AddCalculationFault(int t, int v, int s, int neck, const std::string& error) {
  gFaults.push_back(CandidateName(t, v, s, neck) + ": " + error);
}

// ---- Result rows -----------------------------------------------------------

void ErgebnisInsGrid(ARX& w, int NA, int NB) {
  // Takes the candidate from the working row, tests it and appends a grid row if it passes. NA and
  // NB are the outlet counts in the two directions; a ticked single-row box overrides NB with 1
  // before the layout tests and the output. The working row itself is not changed, so a caller may
  // alter one value and call again.
  ui::FlexGrid& g = w.FGErgebnis;
  const int t = static_cast<int>(RV(rcTyp));
  const std::int16_t v = I16(RV(rcVar)), s = I16(RV(rcSiz)), neck = I16(RV(rcStutNR));
  const bool supply = SupplyBox(w);
  const double A = RV(rcA), B = RV(rcB), WA = RV(rcWA), WB = RV(rcWB), Ym = RV(rcYm);
  // A failed test does not end the checks. The rest still run, so that the reasons of one
  // candidate are collected together.
  bool rejected = false;

  // 1-2. Residual velocities where the jets reach the occupied zone.
  const double u0 = VelocityFromFlow(RV(rcVol));
  if (supply) {
    const double rAB = DecayRatioAt(ThrowTerm(u0, kBetween), JetVelocityAt(A, B, kBetween), Ym, kBetween);
    const double rWA = DecayRatioAt(ThrowTerm(u0, kWall), JetVelocityAt(WA, A, kWall), Ym, kWall);
    const double rWB = DecayRatioAt(ThrowTerm(u0, kWall), JetVelocityAt(WB, B, kWall), Ym, kWall);
    // The tolerance of 0.0049 stays just below half of the second decimal: with a limit of 0.20, a
    // velocity of 0.204 passes and 0.206 is rejected. The test needs more than one outlet in
    // rcNum; the run without a room sets that to 0 and so skips it.
    if (OI(7) > 0 && RV(rcNum) > 1 && OI(7) + 0.0049 < rAB) {
      Reason(4);
      rejected = true;
    }
    // One wall over its limit is enough. A limit of 0 switches off the test for that wall.
    if ((OI(8) > 0 && OI(8) + 0.0049 < rWA) || (OI(9) > 0 && OI(9) + 0.0049 < rWB)) {
      Reason(5);
      rejected = true;
    }
  }
  // 3.
  if (w.chk1reihig.Value() == ui::vbChecked) NB = 1;

  if (supply) {
    const CalcSettingsRecord& cs = CalcSettings;
    // Shape 4 is measured against ABquL, m2Lin and m2Lix; any other shape against ABquD, m2Dra and
    // m2Drx.
    const int shape = OutletOptions.ShapeFilter;
    // 5-6. The layout filter.
    if (FilterActive) {
      // The ratio is taken longer to shorter, so the orientation does not matter: 3 by 1.5 and 1.5
      // by 3 both give 2. A shorter side of 0 is caught first because it would be the divisor.
      const double longer = std::max(A, B), shorter = std::min(A, B);
      if (shorter <= 0) {
        Reason(16);
        rejected = true;
      } else if (longer / shorter > (shape == 4 ? cs.ABquL : cs.ABquD)) {
        Reason(18);
        rejected = true;
      }
      if (NA < 2 || NB < 2) {
        // With a single outlet in one direction there is no field area to judge, so just the upper
        // bound of 10 applies to both spacings.
        if (!(A <= 10 && B <= 10)) {
          Reason(20);
          rejected = true;
        }
      } else {
        const double area = A * B;
        const double lo = shape == 4 ? cs.m2Lin : cs.m2Dra, hi = shape == 4 ? cs.m2Lix : cs.m2Drx;
        if (area < lo) {
          Reason(19);
          rejected = true;
        }
        if (area > hi) {
          Reason(21);
          rejected = true;
        }
        // One spacing may exceed 10 as long as the other is at most 5. A field of 12 by 4 passes
        // this test, while 12 by 6 and 6 by 11 fail it.
        if (!((A <= 10 || B <= 5) && (A <= 5 || B <= 10))) {
          Reason(20);
          rejected = true;
        }
      }
    }
    // 7.
    if (WA > 10 || WB > 10) rejected = true;
    // 8.
    if (SymmetricLayout) {
      // The outlets and two equal wall distances must fill the room. B goes with WA and the second
      // room length, A with WB and the first. With NB = 3, B = 2 and WA = 1 the sum is 2 * 2 + 2 *
      // 1 = 6, which may differ from the room by 0.01 per outlet, here 0.03.
      if (std::fabs((NB - 1) * B + 2 * WA - RoomData[1]) > NB * 0.01 ||
          std::fabs((NA - 1) * A + 2 * WB - RoomData[0]) > NA * 0.01) {
        Reason(14);
        rejected = true;
      }
    }
    // 9.
    if (NA * NB >= 2 && RV(rcVAB) < cs.V1min - 0.0049) {
      Reason(9);
      rejected = true;
    }
    if (RV(rcVWA) < cs.V2min - 0.0049 || RV(rcVWB) < cs.V2min - 0.0049) {
      Reason(10);
      rejected = true;
    }
    // The tolerance here is almost half a whole unit, matching a column shown without decimals:
    // with INmin = 10 the bound is 9.51, so 9.6 passes and 9.5 does not.
    if (RV(rcInd) < cs.INmin - 0.49) {
      Reason(11);
      rejected = true;
    }
    if (WA < TypeConstants.ThrowLow2 || WB < TypeConstants.ThrowLow2) {
      Reason(13);
      rejected = true;
    }
    // 10.
    const std::string sizeText = SizeText(I16(t), s, v, OutletOptions.Supply);
    // The leading number of the size text is compared with 300 times the height in the box. A
    // height of 2 allows sizes up to 600.
    if (w.RaumDatenVorhanden() && t == 15 && v == 2 && OutletOptions.CeilingInstall == 0 &&
        vb::Val(sizeText) > 300 * BoxNumber(w.Text2[3])) {
      Reason(15);
      rejected = true;
    }
    // 11.
    double size = vb::Round(vb::Val(sizeText));
    // Spacings are in metres, sizes and grid in millimetres. The larger of outlet size and grid
    // field counts: for size 600 on a 625 grid, a spacing of 0.6 is too small because 600 < 625.
    if (size < OutletOptions.GridSize) size = OutletOptions.GridSize;
    if (A * 1000 < size || B * 1000 < size) {
      Reason(16);
      rejected = true;
    }
  }
  // Up to here just the reasons were touched, so a rejected candidate leaves no trace in the grid.
  if (rejected) return;

  // 13. At most 499 result rows, announced once.
  if (g.Rows() > 500) return;
  // Rows 0 and 1 are the header and the hidden width row, so 500 rows hold 498 results. This call
  // announces the limit and still adds number 499; the next one finds 501 rows and returns
  // silently.
  if (g.Rows() == 500) ui::MsgBox(LngTextML("txt500lines"), ui::vbInformation, LngText("lblInfo"));

  // The price and order code first: a fault there must not leave half a row.
  const std::int32_t price = ConfigurationPrice(t, v, s, neck, OutletOptions.FrontColourKind,
                                                OutletOptions.BoxColourKind, OutletOptions.GridSize,
                                                OutletOptions.RoundShape, OutletOptions.Supply);
  const std::string order = BuildOrderKey(I16(t), v, s, neck, OutletOptions.Supply, OutletOptions.RoundShape,
                                          OutletOptions.GridSize);
  const std::string priceText = PriceText(price, RV(rcNum), PriceFactor(), PriceDecimals(), gPriceFormat);
  const std::int16_t boxHeight = BoxHeight(I16(t), v, neck);
  const std::int16_t neckDiameter = NeckDiameter(I16(t), v, neck);

  // 14.
  GridWriting writing;
  // Rows count from 0, so the old row count is the index of the row about to be added.
  const int r = g.Rows();
  g.SetRows(r + 1);
  const std::int32_t geo = Rgb(224, 224, 255), flow = Rgb(224, 255, 224), sound = Rgb(255, 224, 224),
                     money = Rgb(224, 255, 255);
  // A count of 0 comes from the calculation without a room and is shown as an empty cell.
  PutCell(g, r, rcNum, RV(rcNum) == 0 ? std::string() : WholeText(RV(rcNum)));
  PutCell(g, r, rcNA, std::to_string(NA));
  PutCell(g, r, rcNB, std::to_string(NB));
  PutCell(g, r, rcTyp, WholeText(t));
  PutCell(g, r, rcVar, WholeText(v));
  PutCell(g, r, rcSiz, WholeText(s));
  PutCell(g, r, rcStutNR, WholeText(neck));
  PutCell(g, r, rcBest, order);
  PutCell(g, r, rcH1, boxHeight > 0 ? std::to_string(boxHeight) : std::string(), geo);
  PutCell(g, r, rcStut, neckDiameter > 0 ? std::to_string(neckDiameter) : std::string(), geo);
  // A spacing means something only with two or more outlets in its direction; otherwise the cell
  // stays empty although the working row may hold a number.
  PutCell(g, r, rcA, supply && NA >= 2 ? ShownDecimal(FmtDec2(A)) : std::string(), geo);
  PutCell(g, r, rcB, supply && NB >= 2 ? ShownDecimal(FmtDec2(B)) : std::string(), geo);
  PutCell(g, r, rcWA, supply && WA > 0 ? ShownDecimal(FmtDec2(WA)) : std::string(), geo);
  PutCell(g, r, rcWB, supply && WB > 0 ? ShownDecimal(FmtDec2(WB)) : std::string(), geo);
  PutCell(g, r, rcYm, ShownDecimal(FmtDec2(Ym)), geo);
  // The added 0.01 lifts values that rounding errors left just under a whole number: 99.995
  // becomes 100.005 before it is formatted.
  PutCell(g, r, rcVol, WholeText(RV(rcVol) + 0.01), flow);
  if (supply) {
    bool over = false;
    std::string text;
    if (NA * NB >= 2) {
      text = MarkedVelocity(RV(rcVAB), CalcSettings.V1, over);
      // The "<" needs both spacings beyond ThrowHigh1. The wall columns below depend on their one
      // wall distance and ThrowHigh2.
      if (A > TypeConstants.ThrowHigh1 && B > TypeConstants.ThrowHigh1) text += "<";
    }
    PutCell(g, r, rcVAB, ShownDecimal(text), flow);
    if (over) MarkRed(g, r, rcVAB);
    // Text and mark are cleared between columns. Without that, a wall distance of 0, which skips
    // MarkedVelocity, would show the text and red mark of the column before.
    over = false;
    text.clear();
    if (WA > 0) {
      text = MarkedVelocity(RV(rcVWA), CalcSettings.V2, over);
      if (WA > TypeConstants.ThrowHigh2) text += "<";
    }
    PutCell(g, r, rcVWA, ShownDecimal(text), flow);
    if (over) MarkRed(g, r, rcVWA);
    over = false;
    text.clear();
    if (WB > 0) {
      text = MarkedVelocity(RV(rcVWB), CalcSettings.V2, over);
      if (WB > TypeConstants.ThrowHigh2) text += "<";
    }
    PutCell(g, r, rcVWB, ShownDecimal(text), flow);
    if (over) MarkRed(g, r, rcVWB);
    PutCell(g, r, rcInd, WholeText(RV(rcInd)), sound);
    PutCell(g, r, rcTemp, ShownDecimal(FmtDec2(RV(rcTemp))), sound);
  } else {
    // Exhaust air has no jet values, but the empty cells are still written so that the coloured
    // bands run through the row.
    for (int c : {rcVAB, rcVWA, rcVWB}) PutCell(g, r, c, "", flow);
    for (int c : {rcInd, rcTemp}) PutCell(g, r, c, "", sound);
  }
  PutCell(g, r, rcdPt, WholeText(RV(rcdPt) + 0.01), flow);
  const double lwa = RV(rcLwa);
  PutCell(g, r, rcLwa, lwa < 20 ? "<20" : WholeText(lwa + 0.01), sound);
  // The shown number is compared, not the exact level, so the red mark agrees with what the user
  // reads: a level displayed as 40 is not red at a limit of 40.
  if (lwa >= 20 && vb::Val(WholeText(lwa + 0.01)) > CalcSettings.LWmax) MarkRed(g, r, rcLwa);
  PutCell(g, r, rcNR, WholeText(RV(rcNR) + 0.01), sound);

  // 15.
  PutCell(g, r, rcPreis, priceText.empty() ? NoPriceText() : priceText, money);
  g.SetRow(r);
  g.SetCol(rcPreis);
  // Red marks a price that does not come from column 1 or includes a box colour. The black has to
  // be set explicitly because of the grid's meaning of 0.
  g.SetCellForeColor(PriceColumn(OutletOptions.FrontColourKind, OutletOptions.Supply, I16(t)) != 1 ||
                             OutletOptions.BoxColourKind > 0
                         ? kRed
                         : kBlack);

  // 16. The widest text of every column, kept in the hidden row 1.
  StoreRowWidths(w, g, r);
  // 17.
  g.SetRow(r);
}

// The optional lets the GridWriting object end before the function does, so that it is gone when
// FGErgebnis_SelChange runs.
void LeereGrid1(ARX& w, ui::FlexGrid& grid) {
  std::optional<GridWriting> writing(std::in_place);
  grid.SetRows(2);
  // The octave levels of a row that is gone go from the status line with
  // it; any other text there (an input's tip) stays.
  if (&grid == &w.FGErgebnis) {
    const std::string levels = LngText("txtRelPG");
    // The fixed text before the placeholder identifies the message. Positions count from 1: in
    // "Lw: %s" the placeholder is at 5, which leaves the 4 characters "Lw: ". Without a
    // placeholder in front of which text stands, the whole string is compared.
    const int cut = vb::InStr(levels, "%s");
    const std::string head = cut > 1 ? vb::Left(levels, cut - 1) : levels;
    if (!head.empty() && vb::Left(w.StatusBar1.Panels(1).Text(), vb::Len(head)) == head)
      w.StatusBar1.Panels(1).SetText("");
  }
  grid.SetRowHeight(1, 0);
  // The stored widths start again from the headings; otherwise the widths of deleted rows would
  // keep the columns wide.
  for (int c = 0; c < grid.Cols(); ++c) StoreColumnWidth(grid, c, w.TextWidth(grid.TextMatrix(0, c)));
  grid.SetRow(1);
  grid.SetCol(0);
  grid.SetColSel(grid.Cols() - 1);
  writing.reset();
  if (&grid == &w.FGErgebnis) FGErgebnis_SelChange(w);
}

// A negative value means that there is nothing to select: it counts as found and leaves the list
// alone. The loop runs on after a match, so with duplicate item data the last one ends up
// selected.
void SetValue(long value, ui::ComboBox& combo, bool& found) {
  if (value < 0) {
    found = true;
    return;
  }
  found = false;
  for (int i = 0; i < combo.ListCount(); ++i) {
    if (combo.ItemData(i) == value) {
      combo.SetListIndex(i);
      found = true;
    }
  }
}

// Items count from 1 and are matched by the text of their tag. When nothing matches, found keeps
// the value the caller passed in.
void SetImgValue(long value, ui::ImageCombo& combo, bool& found) {
  if (value < 0) {
    found = true;
    return;
  }
  for (int i = 1; i <= combo.ItemCount(); ++i) {
    if (combo.ComboItems(i).Tag() == std::to_string(value)) {
      combo.SetSelectedItem(&combo.ComboItems(i));
      found = true;
    }
  }
}

// ---- Calculation without room ------------------------------------------------

void StartCalcWithoutRoom(ARX& w) {
  // 1. Defaults of the user's settings, shown in the boxes.
  auto fill = [&w](int i, double v) {
    // Input and box are changed together, so the user sees which limit was applied and the inputs
    // string built after the run contains it.
    OI(i) = v;
    w.Text1[i].SetText(NumberText(v));
  };
  // A limit is filled in only where it is needed to find a missing value. With both spacings
  // entered the velocity between jets follows from them, so V1 is not imposed; with A = 3 and B
  // empty it is. The sound limit likewise applies only when neither a sound power nor a flow was
  // given.
  if ((OI(1) == 0 || OI(2) == 0) && OI(7) == 0) fill(7, CalcSettings.V1);
  if (OI(8) == 0 && OI(3) == 0) fill(8, CalcSettings.V2);
  if (OI(9) == 0 && OI(4) == 0) fill(9, CalcSettings.V2);
  if (OI(11) == 0 && OI(6) == 0) fill(11, CalcSettings.LWmax);
  // 2.
  RV(rcNum) = 0;
  // 3.
  bool anyType = false;
  int total = 0;
  for (int t = 1; t <= 15; ++t) {
    // The type must be in the working row before CheckVariantsSizes runs, because that function
    // takes it from there and not from a parameter.
    RV(rcTyp) = t;
    if (IsListItemSelected(TypeCode(I16(t)), w.List1)) {
      anyType = true;
      total += CheckVariantsSizes(w);
    }
  }
  // 4.
  ui::FlexGrid& g = w.FGErgebnis;
  FitGridColumns(g);
  GridWriting writing;
  // Fewer than three rows means that no result was written, so the current row goes to the hidden
  // one; otherwise the first result is selected.
  if (g.Rows() < 3) {
    g.SetRow(1);
  } else {
    g.SetRow(2);
    g.SetCol(0);
    g.SetColSel(g.Cols() - 1);
  }
  g.SetRedraw(true);
  // 5.
  ReportEmptyRequest(w, anyType, total);
}

// Walks the selected variants and sizes of the type in rcTyp and leaves each combination in the
// working row for Berechne_Stutzen.
int CheckVariantsSizes(ARX& w) {
  const std::int16_t t = I16(RV(rcTyp));
  const std::int16_t supply = SupplyBox(w) ? -1 : 0;
  int count = 0;
  const std::int16_t variants = VariantCount(t);
  // The bound is included, so VariantCount acts as the highest index, not as a number of entries.
  // The size loop works the same way.
  for (std::int16_t v = 0; v <= variants; ++v) {
    RV(rcVar) = v;
    RV(rcSiz) = 0;
    if (!VariantAllowed(t, v, supply, OutletOptions.Damper, OutletOptions.CeilingInstall)) continue;
    if (!IsListItemSelected(VariantListText(t, v), w.List2)) continue;
    const std::int16_t sizes = SizeCount(t);
    for (std::int16_t s = 0; s <= sizes; ++s) {
      RV(rcSiz) = s;
      // The permission test comes first; a size text is requested only for a combination that
      // exists for this air direction and grid.
      if (SizeAllowed(t, v, s, supply, OutletOptions.GridSize) &&
          IsListItemSelected(SizeText(t, s, v, supply), w.List3)) {
        Berechne_Stutzen(w);
        // Counts attempted sizes, whether or not they produced a row. A total of 0 therefore means
        // that the selection matched nothing, which ReportEmptyRequest tells apart from rejected
        // candidates.
        ++count;
      }
    }
  }
  return count;
}

// Turns the neck choice into one or more neck numbers and calculates each. With nothing selected
// the choice is 0, no branch applies and reason 17 is set.
void Berechne_Stutzen(ARX& w) {
  const std::int16_t t = I16(RV(rcTyp)), v = I16(RV(rcVar)), s = I16(RV(rcSiz));
  const int choice = w.cmbStutzen.ListIndex() >= 0 ? w.cmbStutzen.ItemData(w.cmbStutzen.ListIndex()) : 0;
  bool evaluated = false;
  auto run = [&](int neck) {
    RV(rcStutNR) = neck;
    CalcWithoutRoom(w);
    evaluated = true;
  };
  switch (choice) {
    case 1:
      run(PreferredNeckNumber(t, v, s));
      break;
    case 2: {
      const double dn = vb::Val(w.cmbStutzenDN.Text());
      // Every neck number with the chosen diameter is calculated, so one size can yield several
      // rows.
      for (int n = MinNeckNumber(t, v, s); n <= MaxNeckNumber(t, v, s); ++n)
        if (NeckDiameter(t, v, I16(n)) == dn) run(n);
      break;
    }
    case 3: {
      const std::string vt = VariantText(t, v);
      // These two variants leave with reason 23 alone; the early return keeps reason 17 from being
      // added.
      if (vt == "K3" || vt == "R3") {
        Reason(23);
        return;
      }
      const double height = vb::Val(w.txtCeilHeight.Text());
      // Searches from the highest neck number down and stops at the first box that fits. With box
      // heights 250, 300 and 350 for rising numbers and 320 available, 350 is skipped and the neck
      // with 300 is calculated.
      for (int n = MaxNeckNumber(t, v, s); n >= MinNeckNumber(t, v, s); --n) {
        if (BoxHeight(t, v, I16(n)) <= height) {
          run(n);
          break;
        }
      }
      break;
    }
    case 4:
      for (int n = MinNeckNumber(t, v, s); n <= MaxNeckNumber(t, v, s); ++n) run(n);
      break;
    default:
      break;
  }
  // Evaluated means that a neck was tried, not that it passed. Rejected candidates have already
  // set their own reasons.
  if (!evaluated) Reason(17);
}

namespace {

// Holds the state of one pass in EvaluateCandidate. The comparison is exact, so the completion
// stops only when a pass has changed no value at all.
struct Geometry {
  double A, B, WA, WB, VAB, VWA, VWB, J_AB, J_WA, J_WB;
  bool operator==(const Geometry&) const = default;
};

// Steps 7 to 15 of one candidate; the caller catches arithmetic faults.
void EvaluateCandidate(ARX& w) {
  // The candidate comes from the working row. An early return leaves the row's result columns as
  // they were and writes nothing to the grid, since store and ErgebnisInsGrid come last.
  const std::int16_t t = I16(RV(rcTyp)), v = I16(RV(rcVar)), s = I16(RV(rcSiz)), neck = I16(RV(rcStutNR));
  const bool supply = SupplyBox(w);
  // 1.
  SetupType(t, v, s, supply ? -1 : 0, (OutletOptions.Damper != 0 && OutletOptions.DamperClosed != 0) ? -1 : 0,
            neck);
  // 2.
  double A = 0, B = 0, WA = 0, WB = 0, Ym = 0, VAB = 0, VWA = 0, VWB = 0;
  int remembered = 0;
  if (supply) {
    A = OI(1), B = OI(2), WA = OI(3), WB = OI(4), Ym = OI(5), VAB = OI(7), VWA = OI(8), VWB = OI(9);
    // Counts the lengths the user entered, before step 3 copies any of them. The remainder makes
    // none and all four equal to 0, so a nonzero value means a partial entry: A alone gives 1,
    // four lengths give 4 % 4 = 0.
    if (t == 4 || t == 5) remembered = ((A > 0) + (B > 0) + (WA > 0) + (WB > 0)) % 4;
  }
  // 3.
  double Vol = OI(6);
  const double dP = OI(10), LW = OI(11), NR = OI(12);
  double Temp = OI(13);
  if (t == 4 || t == 5) {
    // For types 4 and 5 a missing length takes the value of its partner: A = 3 with B empty
    // becomes 3 by 3. If both are empty they stay 0.
    if (A == 0 && B > 0) A = B;
    if (B == 0 && A > 0) B = A;
    if (WA == 0 && WB > 0) WA = WB;
    if (WB == 0 && WA > 0) WB = WA;
  }
  // 4-5.
  const double Vmin = t >= 6 ? StepIndex(OI(13)) : StepIndexZero();
  // Starts from the flow at a sound power of 60 and is lowered by each limit that was entered, so
  // the strictest one wins. A limit of 0 is not applied.
  double Vmax = FlowForSoundPower(60);
  if (LW > 0) Vmax = std::min(Vmax, FlowForSoundPower(LW));
  if (dP > 0) Vmax = std::min(Vmax, FlowForDrop(dP));
  if (NR > 0) Vmax = std::min(Vmax, FlowForNoiseRating(NR));
  // 6.
  if (Vmin > Vmax) {
    Reason(0);
    return;
  }
  // 7.
  double J_AB = A * B != 0 ? JetVelocityAt(A, B, kBetween) : 0;
  // A 0 in the J values, as in the lengths and velocities, means not yet known; step 11 fills
  // these gaps.
  double J_WA = WA * A != 0 ? JetVelocityAt(WA, A, kWall) : 0;
  double J_WB = WB * B != 0 ? JetVelocityAt(WB, B, kWall) : 0;
  // 8. The permissible residual velocities limit the flow.
  auto limitFlow = [&](double J, double limit, std::int16_t wall) {
    // Runs from a permitted velocity back to a flow: the limit gives a distance, the distance a
    // throw term, and the term the flow.
    const double a = DistanceForDecay(J, Ym, limit, wall);
    return FlowFromVelocity(ThrowTerm2(a, wall));
  };
  if (J_AB * Ym * VAB != 0) {
    Vmax = std::min(Vmax, limitFlow(J_AB, VAB, kBetween));
    // Once the limit has been turned into a maximum flow, the velocity is reset to 0. Step 11 then
    // computes the velocity that really occurs instead of reporting the limit as a result.
    VAB = 0;
  }
  if (J_WA * Ym * VWA != 0) {
    Vmax = std::min(Vmax, limitFlow(J_WA, VWA, kWall));
    VWA = 0;
  }
  if (J_WB * Ym * VWB != 0) {
    Vmax = std::min(Vmax, limitFlow(J_WB, VWB, kWall));
    VWB = 0;
  }
  // Without a wall distance the velocity limit is dropped too; otherwise step 11 would derive a
  // wall distance from the limit alone.
  if (VWA * WA == 0) VWA = 0;
  if (VWB * WB == 0) VWB = 0;
  // 9.
  if (Vol <= 0) {
    Vol = Vmax;
    // Tested again because step 8 may have pushed the maximum below the minimum since the first
    // comparison. Without an entered flow the highest permissible one is used.
    if (Vmax < Vmin) {
      Reason(0);
      return;
    }
  } else if (Vol < Vmin || Vol > Vmax) {
    Reason(Vol <= Vmin ? 1 : 0);
    return;
  }
  // 10.
  double u0 = VelocityFromFlow(Vol);
  double T_AB = ThrowTerm(u0, kBetween), T_WA = ThrowTerm(u0, kWall), T_WB = ThrowTerm(u0, kWall);
  // 11. Complete the geometry from what was entered.
  auto complete = [&] {
    // Each rule fills one unknown from known values, and a later pass can use what an earlier one
    // found. With only VAB and Ym given, J_AB follows from VAB, then A and B from J_AB. The cap of
    // 100 ends a state that does not settle.
    for (int pass = 0; pass < 100; ++pass) {
      const Geometry before{A, B, WA, WB, VAB, VWA, VWB, J_AB, J_WA, J_WB};
      if (VAB * Ym != 0 && J_AB == 0) J_AB = DistanceForDecay2(T_AB, VAB, Ym, kBetween);
      if (VWA * Ym != 0 && J_WA == 0) J_WA = DistanceForDecay2(T_WA, VWA, Ym, kWall);
      if (VWB * Ym != 0 && J_WB == 0) J_WB = DistanceForDecay2(T_WB, VWB, Ym, kWall);
      if (J_AB != 0 && A == 0 && B == 0) {
        // With neither spacing known the layout is taken as square. J_AB is then recomputed so
        // that it belongs to the spacing found.
        A = SolveJetVelocity(J_AB, kBetween);
        B = A;
        J_AB = JetVelocityAt(A, B, kBetween);
      }
      if (WA * A != 0 && J_WA == 0) J_WA = JetVelocityAt(WA, A, kWall);
      if (WB * B != 0 && J_WB == 0) J_WB = JetVelocityAt(WB, B, kWall);
      if (J_AB != 0 && A != 0 && B == 0) {
        B = SolveJetVelocity2(J_AB, A, kBetween);
        // The known spacing is solved back from the new one, so it can shift slightly from the
        // entry. Step 14 therefore compares with a tolerance of 0.01.
        A = SolveJetVelocity2(J_AB, B, kBetween);
      } else if (J_AB != 0 && B != 0 && A == 0) {
        A = SolveJetVelocity2(J_AB, B, kBetween);
        B = SolveJetVelocity2(J_AB, A, kBetween);
      }
      if (J_WA != 0 && A != 0 && WA == 0) {
        // After solving for the distance, J and the velocity are computed again from it, which
        // keeps the three consistent.
        WA = SolveJetVelocity2(J_WA, A, kWall);
        J_WA = JetVelocityAt(WA, A, kWall);
        VWA = DecayRatioAt(T_WA, J_WA, Ym, kWall);
      }
      if (J_WB != 0 && B != 0 && WB == 0) {
        WB = SolveJetVelocity2(J_WB, B, kWall);
        J_WB = JetVelocityAt(WB, B, kWall);
        VWB = DecayRatioAt(T_WB, J_WB, Ym, kWall);
      }
      if (J_AB * Ym * T_AB != 0 && VAB == 0) VAB = DecayRatioAt(T_AB, J_AB, Ym, kBetween);
      if (J_WA * Ym * T_WA != 0 && VWA == 0) {
        VWA = DecayRatioAt(T_WA, J_WA, Ym, kWall);
        if (WA * A != 0) {
          J_WA = JetVelocityAt(WA, A, kWall);
          VWA = DecayRatioAt(T_WA, J_WA, Ym, kWall);
        }
      }
      if (J_WB * Ym * T_WB != 0 && VWB == 0) {
        VWB = DecayRatioAt(T_WB, J_WB, Ym, kWall);
        if (WB * B != 0) {
          J_WB = JetVelocityAt(WB, B, kWall);
          VWB = DecayRatioAt(T_WB, J_WB, Ym, kWall);
        }
      }
      if (Geometry{A, B, WA, WB, VAB, VWA, VWB, J_AB, J_WA, J_WB} == before) break;
    }
  };
  if (supply) complete();
  // 12.
  double dPt = 0, Lwa = 0, NRv = 0, Ind = 0;
  // Captures by reference, so a second call after the grid step uses the changed flow and
  // velocities. Temp has to come before Ind, which is derived from it, and the floor of 0.01 keeps
  // zero and negative values out of that formula. For exhaust air Temp keeps its input.
  auto acoustics = [&] {
    dPt = PressureDrop(Vol);
    Lwa = SoundPower(Vol);
    NRv = NoiseRating(Vol);
    if (supply) {
      Temp = ExitTerm(u0, VAB, 0);
      if (Temp == 0 && J_AB * Ym != 0) Temp = Type14Term(J_AB, Ym);
      if (Temp < 0.01) Temp = 0.01;
      Ind = ReciprocalMinusOne(Temp);
    }
  };
  acoustics();
  // 13.
  int NA = 2, NB = 2;
  // Applies when types 4 and 5 were given only some of their lengths. A spacing still at 0 means a
  // single outlet in that direction.
  if ((t == 4 || t == 5) && remembered != 0) {
    if (A == 0) NA = 1;
    if (B == 0) NB = 1;
    // The box tells an entered distance from one copied in step 3, and a copied one is removed
    // again. V2 takes the place of its velocity, so the minimum test in ErgebnisInsGrid sees the
    // setting instead of a 0.
    if (w.Text1[3].Text().empty()) {
      WA = 0;
      VWA = CalcSettings.V2;
    }
    if (w.Text1[4].Text().empty()) {
      WB = 0;
      VWB = CalcSettings.V2;
    }
  }
  auto store = [&] {
    if (supply) {
      RV(rcA) = A, RV(rcB) = B, RV(rcWA) = WA, RV(rcWB) = WB, RV(rcYm) = Ym;
      RV(rcVAB) = VAB, RV(rcVWA) = VWA, RV(rcVWB) = VWB, RV(rcInd) = Ind;
    } else {
      // Relies on the columns from rcA to rcInd being consecutive. rcYm is written after the loop
      // so that the loop cannot clear it.
      for (int c = rcA; c <= rcInd; ++c) RV(c) = 0;
      RV(rcYm) = OI(5);
    }
    RV(rcVol) = Vol, RV(rcdPt) = dPt, RV(rcLwa) = Lwa, RV(rcNR) = NRv, RV(rcTemp) = Temp;
  };
  const bool snapping = supply && w.chkraster.Value() == ui::vbChecked && OutletOptions.GridSize != 0;
  if (!snapping) {
    // 14.
    store();
    ErgebnisInsGrid(w, NA, NB);
    if (!supply) return;
    // The same J_AB can belong to a second spacing. When A was left open and B still matches its
    // entry, the other A is tried; only if it differs is a second row offered, with the remaining
    // stored values unchanged. The next branch does this for B.
    if (OI(1) == 0 && OI(2) != 0 && std::fabs(B - OI(2)) < 0.01) {
      A = SolveJetVelocity3(J_AB, B, kBetween);
      if (A != B) {
        RV(rcA) = A;
        ErgebnisInsGrid(w, NA, NB);
      }
    } else if (OI(2) == 0 && (OI(1) == 0 || std::fabs(A - OI(1)) < 0.01)) {
      B = SolveJetVelocity3(J_AB, A, kBetween);
      if (B != A) {
        RV(rcB) = B;
        ErgebnisInsGrid(w, NA, NB);
      }
    }
    return;
  }
  // 15. Spacings cut down to whole grid fields.
  const double grid = OutletOptions.GridSize;
  auto cut = [grid](double x) {
    // Rounding to whole millimetres first keeps 2.4 from being read as 2399.999 and losing a whole
    // field. On a 600 grid, 2.49 becomes 2490 - 90 = 2400, thus 2.4; a spacing under one field
    // becomes 0.
    const double mm = vb::Round(x * 1000);
    return (mm - std::fmod(mm, grid)) / 1000;
  };
  A = cut(A);
  B = cut(B);
  // Without an entered flow, the flow is found anew from the velocity limit at the cut spacing,
  // and everything derived from it follows. An entered flow stays fixed, so only the J values and
  // velocities are updated.
  if (OI(6) == 0) {
    J_AB = A * B != 0 ? JetVelocityAt(A, B, kBetween) : 0;
    if (J_AB * Ym * OI(7) != 0) Vol = limitFlow(J_AB, OI(7), kBetween);
    u0 = VelocityFromFlow(Vol);
    T_AB = ThrowTerm(u0, kBetween), T_WA = ThrowTerm(u0, kWall), T_WB = ThrowTerm(u0, kWall);
    VAB = J_AB * Ym * T_AB != 0 ? DecayRatioAt(T_AB, J_AB, Ym, kBetween) : 0;
  } else {
    J_AB = A * B != 0 ? JetVelocityAt(A, B, kBetween) : 0;
    J_WA = WA * A != 0 ? JetVelocityAt(WA, A, kWall) : 0;
    J_WB = WB * B != 0 ? JetVelocityAt(WB, B, kWall) : 0;
    VAB = J_AB * Ym * T_AB != 0 ? DecayRatioAt(T_AB, J_AB, Ym, kBetween) : 0;
    VWA = J_WA * Ym * T_WA != 0 ? DecayRatioAt(T_WA, J_WA, Ym, kWall) : 0;
    VWB = J_WB * Ym * T_WB != 0 ? DecayRatioAt(T_WB, J_WB, Ym, kWall) : 0;
  }
  // A wall distance that was not entered is solved again for the cut spacing with J_WA held; an
  // entered one stays and only its velocity changes.
  if (OI(3) == 0 && J_WA != 0) WA = SolveJetVelocity2(J_WA, A, kWall);
  if (WA * A != 0) {
    J_WA = JetVelocityAt(WA, A, kWall);
    VWA = DecayRatioAt(T_WA, J_WA, Ym, kWall);
  }
  if (OI(4) == 0 && J_WB != 0) WB = SolveJetVelocity2(J_WB, B, kWall);
  if (WB * B != 0) {
    J_WB = JetVelocityAt(WB, B, kWall);
    VWB = DecayRatioAt(T_WB, J_WB, Ym, kWall);
  }
  // Flow and velocity may have changed, so pressure drop and sound must be computed again before
  // the row is stored.
  acoustics();
  store();
  ErgebnisInsGrid(w, NA, NB);
}

}  // namespace

void CalcWithoutRoom(ARX& w) {
  // A candidate whose formulas fail (a division by zero, an overflow, an
  // invalid argument) is not a result; the run goes on and tells the user
  // afterwards which candidates could not be evaluated.
  try {
    // Only vb::Error is caught; other exceptions pass through. A row that was written before the
    // fault stays in the grid.
    EvaluateCandidate(w);
  } catch (const vb::Error& e) {
    gFaults.push_back(CandidateName(static_cast<int>(RV(rcTyp)), static_cast<int>(RV(rcVar)),
                                    static_cast<int>(RV(rcSiz)), static_cast<int>(RV(rcStutNR))) +
                      ": " + e.what());
  }
}

// ---- Inputs string -------------------------------------------------------------

InputsSnapshot SnapshotInputs(ARX& w) {
  InputsSnapshot s;
  s.shapeFilter = OutletOptions.ShapeFilter;
  s.installation = w.Combo1.ListIndex();
  s.gridIndex = w.Combo2.ListIndex();
  s.gridSnapping = w.chkraster.Value() == ui::vbChecked;
  s.supply = w.optZu.Value();
  s.damper = w.Check1.Value();
  s.lipSeal = w.chkLipDicht.Value();
  s.neckChoice = w.cmbStutzen.ListIndex() >= 0 ? w.cmbStutzen.ItemData(w.cmbStutzen.ListIndex()) : 0;
  s.neckDiameter = w.cmbStutzenDN.Text();
  s.ceilingHeight = w.txtCeilHeight.Text();
  s.damperOpen = w.rdoOpen.Value();
  for (ui::ListBox* l : {&w.List1, &w.List2, &w.List3}) {
    // Each mask has one entry per list row in list order, so its meaning depends on how the lists
    // are filled at that moment.
    std::vector<bool>& mask = l == &w.List1 ? s.types : l == &w.List2 ? s.variants : s.sizes;
    for (int i = 0; i < l->ListCount(); ++i) mask.push_back(l->Selected(i));
  }
  // The boxes show the user's decimal mark, the string keeps the point (its
  // fields are separated by commas).
  for (int i = 0; i < 10; ++i) s.room.push_back(StoredCell(w.Text2[i].Text()));
  for (int i = 1; i < kOutletFields; ++i) s.outlet.push_back(StoredCell(w.Text1[i].Text()));
  s.symm = w.chkSymm.Value();
  s.singleRow = w.chk1reihig.Value();
  s.filter = w.chkActivateFilter.Value();
  return s;
}

std::string BuildInputsString(ARX& w) { return BuildEingaben(SnapshotInputs(w)); }

std::string RequestOfResults(ARX& w) {
  InputsSnapshot s = SnapshotInputs(w);
  // The lip seal is neutralised, so two requests that differ in nothing else give the same string.
  // BuildInputsString keeps it.
  s.lipSeal = 0;
  return BuildEingaben(s);
}

// ---- The request ------------------------------------------------------------------

void cmdCALC_Click(ARX& w) {
  // Checks the request, copies the boxes into the shared inputs, runs one of the two calculations
  // and then reports. The copy must precede the run because the calculation works largely on the
  // shared records.
  ui::FlexGrid& g = w.FGErgebnis;
  // 1-2. The box with the focus checks its value first; a refusal keeps it.
  g.SetRedraw(true);
  // The button lies on the request page; a call from another page (the
  // automation, the position loader) shows that page first so the button
  // can take the focus.
  if (!w.cmdCALC.CanFocusNow()) w.SSTab2.SetTab(2);
  if (w.cmdCALC.CanFocusNow()) w.cmdCALC.SetFocus();
  // Lets the pending focus events run; before that, the active control would not yet show whether
  // a box refused its value.
  ui::DoEvents();
  if (w.ActiveControl() != &w.cmdCALC) return;
  // 3. The room boxes check themselves when the room part of the window does.
  // 4.
  RejectReasons.fill(0);
  gFaults.clear();
  // Keeps just the header and the hidden row. A refused focus change above still leaves the old
  // results in place, while the later refusals leave an empty grid.
  g.SetRows(2);
  // 5.
  if (BoxNumber(w.Text1[5]) <= 0 && BoxNumber(w.Text2[2]) != 0 &&
      (BoxNumber(w.Text2[3]) != 0 || !w.Text2[3].Enabled())) {
    // Called before the next check reads Text1[5], so that a value set there by this handler
    // counts.
    w.Text2[2].LostFocus();
    ui::DoEvents();
  }
  // 6.
  if (w.optZu.Value() && BoxNumber(w.Text1[5]) <= 0) {
    ShowInfo("ErrNoY");
    w.SSTab2.SetTab(2);
    w.Text1[5].SetFocus();
    return;
  }
  // 7.
  if (w.Combo1.ListIndex() == 1 && w.Text2[3].Text().empty() && w.RaumMasseVorhanden()) {
    ShowInfo("ErrNoAH");
    w.SSTab2.SetTab(1);
    w.Text2[3].SetFocus();
    return;
  }
  // 8.
  w.cmdCALC.SetEnabled(false);
  // From here on there is no early return. A refusal is carried in the flag, so the lines at the
  // end restore the pointer and the button in either case.
  w.SetMousePointer(ui::vbHourglass);
  // 9.
  for (int i = 0; i < 10; ++i) RoomData[static_cast<size_t>(i)] = BoxNumber(w.Text2[i]);
  OutletOptions.Supply = w.optZu.Value() ? -1 : 0;
  OutletOptions.CeilingInstall = w.Combo1.ListIndex() == 0 ? -1 : 0;
  OutletOptions.Damper = w.Check1.Value() == ui::vbChecked ? -1 : 0;
  OutletOptions.DamperClosed = w.rdoClose.Value() ? -1 : 0;
  // Takes the leading number of the text; a text without one gives 0, which switches grid snapping
  // off.
  OutletOptions.GridSize = static_cast<std::int16_t>(vb::Val(w.Combo2.Text()));
  for (int i = 1; i <= kOutletFields; ++i) OI(i) = BoxNumber(w.Text1[i]);
  // Exhaust air must not carry over a value left in this box, since EvaluateCandidate would use it
  // as Temp.
  if (!w.optZu.Value()) OI(13) = 0;
  RV(rcTemp) = OI(13);
  // 10.
  int focused = 0;
  for (int i = 1; i <= kOutletFields; ++i)
    if (w.ActiveControl() == &w.Text1[i]) focused = i;
  w.StatusBar1.Panels(1).SetText("");
  // 11.
  for (int i = 1; i <= kOutletFields; ++i)
    InputState[static_cast<size_t>(i)] =
        (!w.Text1[i].Text().empty() || i == 7 || i == 8 || i == 9) ? kEntered : 0;
  w.CheckColourInputs();
  w.SSTab2.SetTab(2);
  // 12.
  bool refused = false;
  for (int i = 1; i <= kOutletFields && !refused; ++i) {
    // A disabled box cannot be corrected by the user, so it is not allowed to refuse the request.
    if (!w.Text1[i].Enabled()) continue;
    bool cancel = false;
    w.Text1_Validate(i, cancel);
    if (cancel) {
      w.Text1[i].SetFocus();
      refused = true;
    }
  }
  // The outlet counts of the room come from the boxes or a loaded position;
  // counts beyond the boxes' range are refused as the boxes refuse them.
  if (!refused && w.RaumDatenVorhanden()) {
    for (int i : {4, 5}) {
      bool cancel = false;
      w.Text2_Validate(i, cancel);
      if (cancel) {
        if (w.Text2[i].CanFocusNow()) w.Text2[i].SetFocus();
        refused = true;
        break;
      }
    }
  }
  if (!refused) {
    // 13.
    g.SetRedraw(false);
    if (w.RaumDatenVorhanden()) {
      SymmetricLayout = w.chkSymm.Value() == ui::vbChecked;
      StartCalcWithRoom(w);
    } else {
      // The symmetry test compares with room lengths, so it must be off when there is no complete
      // room, whatever the box says.
      SymmetricLayout = false;
      StartCalcWithoutRoom(w);
    }
    // 14.
    if (focused != 0) w.Text1_GotFocus(focused);
  }
  // 15-17.
  g.SetForeColor(kBlack);
  w.SSTab1.SetTab(0);
  // Built after the calculation so that limits filled in during the run are part of the string.
  gEingaben = BuildInputsString(w);
  w.CalculatedRequest = RequestOfResults(w);
  w.SetMousePointer(ui::vbDefault);
  // 18-19.
  ReduceReasons(RejectReasons);
  // Reasons are shown only when no candidate passed; with at least one row in the grid they are
  // not reported.
  if (!refused && g.Rows() <= 2) {
    const std::string message = RejectMessage(RejectReasons);
    if (!message.empty())
      ui::MsgBox(message, ui::vbInformation | ui::vbMsgBoxHelpButton, LngText("lblInfo"), gHelpFile, 200);
  } else if (!refused) {
    g.SetRedraw(false);
    {
      GridWriting writing;
      for (int c = 0; c < g.Cols(); ++c) {
        g.SetRow(0);
        g.SetCol(c);
        g.SetCellBackColor(g.BackColorFixed());
      }
      g.SetRow(2);
      g.SetCol(0);
      g.SetColSel(g.Cols() - 1);
    }
    g.SetRedraw(true);
    ui::DoEvents();
    // The row count is read again because DoEvents may have run handlers that emptied the grid.
    if (g.Rows() > 2) {
      SortResultGrid(w);
      {
        GridWriting writing;
        // Sorting changes which result comes first, so row 2 is selected again. The inner block
        // ends the GridWriting object before FGErgebnis_SelChange is called.
        g.SetRow(2);
        g.SetCol(0);
        g.SetColSel(g.Cols() - 1);
      }
      if (g.Visible() && g.Enabled()) g.SetFocus();
      FGErgebnis_SelChange(w);
    }
  }
  // The candidates that could not be evaluated, once per run.
  if (!gFaults.empty()) {
    std::string text = LngTextML("ErrArith");
    for (const std::string& f : gFaults) text += "\r\n" + f;
    ui::MsgBox(text, ui::vbExclamation, LngText("lblInfo"));
  }
  // 20-21.
  w.DrawPlan(0);
  gLoadingPosition = false;
  w.cmdCALC.SetEnabled(true);
}

void StoreRowWidths(ARX& w, ui::FlexGrid& g, int r) {
  // Uses the same text measure as LeereGrid1, so the widths of headings and results can be
  // compared.
  for (int c = 0; c < g.Cols(); ++c) WidenColumnWidth(g, c, w.TextWidth(g.TextMatrix(r, c)));
}

void ReportEmptyRequest(ARX& w, bool anyType, int passes) {
  // A missing type is reported before missing variants or sizes, since those depend on it. If
  // sizes were tried but none passed, nothing is said here and cmdCALC_Click shows the reasons.
  if (!anyType) {
    ShowInfo("ErrNoTyp");
    w.SSTab2.SetTab(0);
    w.List1.SetFocus();
  } else if (passes == 0) {
    ShowInfo("ErrNoVar");
    w.SSTab2.SetTab(0);
    w.List2.SetFocus();
  }
}

}  // namespace arxcalc
