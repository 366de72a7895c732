// The calculation run of the main window: the request with its limits and
// bands, every size of the matrix evaluated and painted with its status,
// the fitting sizes as result rows, the reasons when none fits; the result
// rows themselves, the explanation of one size, the order code in the
// status line, the sort of the result grid and the bold stored row.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "foundation/PriceListHeader.h"
#include "foundation/DIVERS.h"
#include "foundation/NumberTexts.h"
#include "foundation/ProgramContext.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modFARBE.h"
#include "louvre/model/DesignLimits.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/Physics.h"
#include "louvre/model/PriceList.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

// Packs a colour with red in the lowest byte, then green, then blue, the order the grid's cell
// colours take: Rgb(255, 0, 0) is 255, Rgb(224, 224, 255) is 16769248.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr std::int32_t kRed = Rgb(255, 0, 0);
constexpr std::int32_t kSizeBack = Rgb(224, 224, 255);
constexpr std::int32_t kDropBack = Rgb(224, 255, 224);
constexpr std::int32_t kSoundBack = Rgb(255, 224, 224);
constexpr std::int32_t kFlowBack = Rgb(224, 255, 255);

// The number a box holds (the user's decimal mark), a trailing "=" ignored.
double BoxValue(const ui::TextBox& box) { return CellNumber(vb::Replace(box.Text(), "=", "")); }

std::int32_t Whole(double v) { return static_cast<std::int32_t>(vb::Round(v)); }

// Replaces one occurrence per call, so repeated calls fill a text's placeholders from left to
// right: "%s, %s" becomes "a, %s" and then "a, b". SortResults relies on this for its three sort
// levels. A text without the placeholder comes back unchanged.
std::string ReplaceFirst(const std::string& text, const std::string& what, const std::string& with) {
  const auto at = text.find(what);
  if (at == std::string::npos) return text;
  return text.substr(0, at) + with + text.substr(at + what.size());
}

// The price shown for the current selection: empty when the list has no
// price for it (the converted "no price" would read as a small amount);
// while the project's list is refused every cell says so, rather than
// read as sizes the list has no price for.
std::string PriceText() {
  // The refusal is asked first, because otherwise a refused list would show the same empty cell as
  // a size without a price.
  if (WindowPriceListRefused()) return RefusedListPriceText();
  const std::int32_t price = ConfigurationPrice();
  // A negative number stands for "no price"; 0 is still formatted and shown as an amount.
  if (price < 0) return "";
  return vb::Format(ConvertPrice(price), PriceListInfo.gPriceFormat);
}

}  // namespace

// ---- The request ------------------------------------------------------------------

void LVX_DIM::ReadCalcRequest(std::int32_t group) {
  // The request is kept in a shared record, not passed along: EvaluateSize, AddResultRow and
  // ExplainSize read it after this method has filled it. ExplainSize therefore answers for the
  // last request read, even if the boxes have been edited since.
  CalcRequestRecord& r = CalcRequest;
  r = {};
  r.Flow = Whole(BoxValue(Text1[0]));
  r.MaxDrop = BoxValue(Text1[1]);
  r.MaxVelocity = BoxValue(Text1[2]);
  r.MaxSoundPower = BoxValue(Text1[3]);
  r.MinFreeArea = BoxValue(Text1[4]);
  r.MaxWidth = Whole(BoxValue(Text1[5]));
  // A box that is empty or holds 0 sets no upper bound; 99999 lets the comparisons in EvaluateSize
  // run without a special case.
  if (r.MaxWidth == 0) r.MaxWidth = 99999;
  r.MaxHeight = Whole(BoxValue(Text1[6]));
  if (r.MaxHeight == 0) r.MaxHeight = 99999;
  // A "=" behind the number turns the bound into a fixed size: "400=" gives MaxWidth 400 and
  // FixedWidth 400, so only a width of 400 passes both comparisons. Plain "400" leaves FixedWidth
  // at 0 and accepts every width up to 400.
  r.FixedWidth = vb::InStr(Text1[5].Text(), "=") > 0 ? r.MaxWidth : 0;
  r.FixedHeight = vb::InStr(Text1[6].Text(), "=") > 0 ? r.MaxHeight : 0;
  // The person's own value can raise a limit but not lower it. With a group limit of 50, an entry
  // of 80 gives a DropLimit of 80, while an entry of 30 leaves it at 50.1; the stricter 30 is then
  // enforced by EvaluateSize's comparison with MaxDrop.
  r.DropLimit = std::max(GrenzeDP(group) + 0.1, r.MaxDrop);
  r.VelocityLimit = std::max(GrenzeVA(group) + 0.04, r.MaxVelocity);
  r.SoundPowerLimit = std::max(GrenzeLW(group) + 0.04, r.MaxSoundPower);
  // The bands lie a tolerance above the limits. A value between limit and band can still give a
  // result row, one above the band cannot. The velocity band is also capped at the selection's
  // VelocityMax.
  r.DropBand = r.DropLimit + ToleranzDP();
  r.SoundPowerBand = r.SoundPowerLimit + ToleranzLW();
  r.VelocityBand = std::min(r.VelocityLimit + ToleranzVA(), LouvreSelection.VelocityMax);
  r.FreeAreaBound = InputMax[4];
}

// ---- The run ------------------------------------------------------------------------

void LVX_DIM::cmdCALC_Click() {
  const std::int32_t group = AktuelleGruppe();
  // The box that still has the focus is validated by hand, so that a value just typed is checked
  // before the run reads it. A refusal ends the run before the matrix or the results are touched.
  if (ui::Control* focus = ActiveControl(); focus && focus->Name() == "Text1") {
    bool cancel = false;
    Text1_Validate(focus->Index(), cancel);
    if (cancel) return;
  }
  {
    // The volume flow is checked whichever control has the focus; if it is refused, the focus goes
    // to its box.
    bool cancel = false;
    Text1_Validate(0, cancel);
    if (cancel) {
      if (Visible() && Text1[0].Enabled()) Text1[0].SetFocus();
      return;
    }
  }
  // With neither a flow nor a limit for drop, velocity or sound power there is nothing to derive
  // an operating point from. If the person agrees, the velocity box gets the group's limit, capped
  // at the highest value that box accepts.
  if (Text1[0].Text().empty() && BoxValue(Text1[1]) == 0 && BoxValue(Text1[2]) == 0 && BoxValue(Text1[3]) == 0) {
    if (ui::MsgBox(LngTextML("hlpINPUT"), ui::vbYesNo | ui::vbInformation, LngText("lblInfo")) != ui::vbYes)
      return;
    const double v = std::min<double>(GrenzeVA(LouvreSelection.DimGroup), InputMax[2]);
    Text1[2].SetText(vb::CStr(v));
  }
  // The flags collect reasons over all sizes of the run and are read only after the loop, so they
  // are cleared once here and not in EvaluateSize.
  CalcFlags.fill(0);
  // The matrix has to stand before the fixed sizes are looked up below, because that search reads
  // its heading cells.
  BuildSizeMatrix();
  int rememberedRow = 0, rememberedCol = 0;
  // With unchanged inputs the result rows stay and only the matrix is painted again; EvaluateSize
  // adds no rows then. The selected cell is remembered because painting moves it.
  if (gInputsChanged) {
    LeereGrid(FGErgebnis);
  } else {
    rememberedRow = FGSizes.Row();
    rememberedCol = FGSizes.Col();
  }
  ReadCalcRequest(group);
  const CalcRequestRecord& r = CalcRequest;

  // A fixed width has to be one of the matrix's column headings. The return comes before the
  // button is disabled and redrawing is stopped, so nothing has to be restored; gInputsChanged
  // stays as it was. The fixed height is handled likewise with the row headings.
  if (r.FixedWidth > 0) {
    bool found = false;
    for (int c = FGSizes.FixedCols(); c < FGSizes.Cols() && !found; ++c)
      found = vb::Val(FGSizes.TextMatrix(0, c)) == r.FixedWidth;
    if (!found) {
      ShowInfo("errFixB");
      return;
    }
  }
  if (r.FixedHeight > 0) {
    bool found = false;
    for (int row = FGSizes.FixedRows(); row < FGSizes.Rows() && !found; ++row)
      found = vb::Val(FGSizes.TextMatrix(row, 0)) == r.FixedHeight;
    if (!found) {
      ShowInfo("errFixH");
      return;
    }
  }

  cmdCALC.SetEnabled(false);
  // EvaluateSize paints through the grid's current cell and so moves it across the whole matrix.
  // The handler for leaving a cell is therefore run by hand before the loop, and the one for
  // entering a cell after it.
  FGSizes_LeaveCell();
  FGSizes.SetRedraw(false);
  FGErgebnis.SetRedraw(false);
  const std::int32_t maxH = LouvreSelection.MaxHeightIndex, maxW = LouvreSelection.MaxWidthIndex;
  for (std::int32_t h = 0; h <= maxH; ++h)
    for (std::int32_t w = 0; w <= maxW; ++w) EvaluateSize(w, h);
  LouvreSelection.WidthIndex = maxW;
  LouvreSelection.HeightIndex = maxH;

  FitGridColumns(FGSizes);
  FitGridColumns(FGErgebnis);
  PaintTypePictures();
  FGSizes.SetRedraw(true);
  FGErgebnis.SetForeColor(0);
  SSTab2.SetTab(0);

  if (FGErgebnis.Rows() > FGErgebnis.FixedRows()) {
    SortResults();
    FGErgebnis.SetRedraw(false);
    // A remembered cell exists only after a run with unchanged inputs; otherwise the first row of
    // the sorted results is selected.
    if (rememberedRow > 0) {
      FGSizes.SetRow(rememberedRow);
      FGSizes.SetCol(rememberedCol);
    } else {
      FGErgebnis.SetRow(FGErgebnis.FixedRows());
    }
    FGErgebnis.SetRedraw(true);
    FGErgebnis_SelChange();
  } else {
    FGErgebnis.SetRedraw(true);
    std::string list;
    // The flag's index is also the number of its text: CalcFlags[3] gives "errCALC3". If no size
    // left a reason, no message appears.
    for (size_t i = 0; i < CalcFlags.size(); ++i)
      if (CalcFlags[i] != 0) list += " - " + LngText("errCALC" + std::to_string(i)) + "\r\n";
    if (!list.empty())
      ui::MsgBox(LngText("errStart") + "\r\n" + list + LngText("errEnde"), ui::vbInformation, LngText("lblInfo"));
  }
  // Cleared only after the loop, since EvaluateSize reads it to decide whether to add result rows.
  gInputsChanged = false;
  cmdCALC.SetEnabled(true);
  FGSizes_EnterCell();
  EingabenSichern();
}

// Returns the size's status: 0 fits, 3 fits but passes a group limit or has no positive drop or
// velocity, 2 lies above a band, 1 misses a value or dimension asked for, 4 has no operating
// point. The tests run in the order 3, 2, 1 and each overwrites the one before, so a size that
// fails several ends with 1. Only 0 and 3 can become result rows.
int LVX_DIM::EvaluateSize(std::int32_t w, std::int32_t h) {
  const CalcRequestRecord& q = CalcRequest;
  LouvreSelectionRecord& s = LouvreSelection;
  SizeResultRecord& r = SizeResult;
  // Makes this size the current selection. The physics calls below take only a flow or a velocity
  // and depend on it, so it has to come first.
  SetSize(w, h);
  r = {};
  r.Depth = s.Depth;
  int status = 0;
  std::string text;

  // Within the size's windows of volume flow and velocity; else the flag
  // of the reason.
  auto inWindow = [&] {
    // Small tolerances keep a value at the very edge from failing through rounding. If both flow
    // and velocity are too high, only the velocity's flag 3 is set, not the flow's flag 0.
    if (r.Flow <= s.FlowMax + 0.1 && r.Velocity <= s.VelocityMax + 0.04) return true;
    CalcFlags[r.Velocity > s.VelocityMax + 0.04 ? 3 : 0] = 1;
    return false;
  };
  auto evaluate = [&]() -> bool {
    if (!QYLSizeRule()) return false;
    // A given flow fixes the operating point, and the other entries serve only as limits. Without
    // one, the size is run at the highest velocity that keeps every entry: with 3.0 entered, 2.5
    // allowed by the sound power and 2.8 by the drop, 2.5 is taken. A velocity of 0 means none has
    // been found yet.
    if (q.Flow > 0) {
      r.Flow = q.Flow;
      r.Velocity = VelocityFromFlow(q.Flow);
    } else {
      if (q.MaxVelocity > 0) {
        r.Velocity = q.MaxVelocity;
        r.Flow = Whole(FlowFromVelocity(r.Velocity));
      }
      if (!inWindow()) return false;
      if (q.MaxSoundPower > 0) {
        const double v = VelocityForSoundPower(q.MaxSoundPower);
        if (r.Velocity == 0 || r.Velocity > v) r.Velocity = v;
      }
      if (q.MaxDrop > 0) {
        const double v = VelocityForDrop(q.MaxDrop);
        if (r.Velocity == 0 || r.Velocity > v) r.Velocity = v;
      }
    }
    // Checked again, because the velocity may have come from the flow or from the sound power or
    // drop entry since the first check.
    if (!inWindow()) return false;
    r.SoundPower = SoundPower(r.Velocity);
    r.Drop = PressureDrop(r.Velocity);
    // The flow is derived anew from the final velocity, which the sound power or the drop may have
    // lowered. The damper's limit below needs this flow and the drop, so it is tested last.
    r.Flow = Whole(FlowFromVelocity(r.Velocity));
    r.FreeArea = s.FreeArea;
    if (!DamperVelocityLimit(r.Flow, r.Drop)) {
      CalcFlags[9] = 1;
      return false;
    }
    return true;
  };
  bool available = false;
  try {
    available = evaluate();
  } catch (const vb::Error&) {
    // A closed damper has no operating point.
    available = false;
  }

  if (!available) {
    status = 4;
  } else {
    // The cases follow the order in which the constructor fills cmbDarst. Its eighth entry, the
    // picture, has no case and leaves the cell's text empty.
    switch (cmbDarst.ListIndex()) {
      case 0:
        text = std::to_string(r.Flow);
        break;
      case 1:
        // Below the size's lowest velocity no exact drop is shown, only "<" and the drop at that
        // lowest velocity. Sound power below 20 is treated the same way.
        text = r.Velocity < s.VelocityMin ? "<" + vb::Format(PressureDrop(s.VelocityMin), "#0.0") : vb::Format(r.Drop, "#0.0");
        break;
      case 2:
        text = vb::Format(r.Velocity, "#0.0");
        break;
      case 3:
        text = r.SoundPower < 20 ? "<" + vb::Format(20.0, "#0.0") : vb::Format(r.SoundPower, "#0.0");
        break;
      case 4:
        text = vb::Format(s.FreeArea, "#0.000");
        break;
      case 5:
        text = vb::Format(s.Weight, "#0.0");
        break;
      case 6:
        text = PriceText();
        break;
      default:
        break;
    }
    // A group limit counts only for a quantity the person left open; a value entered is tested
    // further down instead.
    if ((q.MaxDrop == 0 && r.Drop >= q.DropLimit) || r.Drop <= 0 ||
        (q.MaxSoundPower == 0 && r.SoundPower >= q.SoundPowerLimit) ||
        (q.MaxVelocity == 0 && r.Velocity >= q.VelocityLimit) || r.Velocity <= 0)
      status = 3;
    if (r.Drop > q.DropBand || r.SoundPower > q.SoundPowerBand || r.Velocity > q.VelocityBand) {
      status = 2;
      // Reasons are noted only for sizes within the wanted dimensions. Otherwise the closing
      // message could name a drop or sound power that only an unwanted size exceeded.
      if (q.FixedWidth <= s.Width && s.Width <= q.MaxWidth && q.FixedHeight <= s.Height && s.Height <= q.MaxHeight) {
        if (r.Drop > q.DropBand) CalcFlags[1] = 1;
        if (r.SoundPower > q.SoundPowerBand) CalcFlags[2] = 1;
        if (r.Velocity > q.VelocityBand) CalcFlags[3] = 1;
      }
    }
    // The tolerances let values pass that differ only by rounding: with 2.5 m/s entered, 2.53
    // still fits and 2.56 does not.
    const bool dropMissed = q.MaxDrop > 0 && r.Drop > q.MaxDrop + 0.1;
    const bool soundMissed = q.MaxSoundPower > 0 && r.SoundPower > q.MaxSoundPower + 0.1;
    const bool velocityMissed = q.MaxVelocity > 0 && r.Velocity > q.MaxVelocity + 0.04;
    const bool areaMissed = q.MinFreeArea > 0 && r.FreeArea < q.MinFreeArea - 0.001;
    // A width or height outside the bounds gives status 1 without a flag of its own; ExplainSize
    // names these cases with flags 5 to 8.
    if (dropMissed || soundMissed || velocityMissed || areaMissed || s.Width < q.FixedWidth || s.Width > q.MaxWidth ||
        s.Height < q.FixedHeight || s.Height > q.MaxHeight) {
      status = 1;
      if (dropMissed) CalcFlags[1] = 1;
      if (soundMissed) CalcFlags[2] = 1;
      if (velocityMissed) CalcFlags[3] = 1;
      if (areaMissed) CalcFlags[11] = 1;
    }
  }

  // Painting.
  FGSizes.SetRow(FGSizes.FixedRows() + h);
  FGSizes.SetCol(FGSizes.FixedCols() + w);
  FGSizes.SetText(status == 4 ? std::string("***") : text);
  FGSizes.SetCellAlignment(ui::flexAlignRightCenter);
  // The colour tables hold two sets of five, one entry per status: status 3 is entry 3 in the
  // first set and entry 8 in the second.
  const size_t set = EilliSizeAllowed() && chkEilli.Value() == ui::vbChecked ? 1 : 0;
  FGSizes.SetCellForeColor(CellForeColour[set * 5 + static_cast<size_t>(status)]);
  FGSizes.SetCellBackColor(CellBackColour[set * 5 + static_cast<size_t>(status)]);
  // Has to follow the painting, because AddResultRow takes the colour of its type cell from the
  // matrix cell just painted.
  if ((status == 0 || status == 3) && gInputsChanged) AddResultRow();
  return status;
}

// Without a division the wall page has no module to take over (Enter there
// presses the take-over): the person learns on this page which size of the
// opening is missing or too small, and the focus goes into its box, instead
// of the dimensioning page asking for a volume flow.
bool LVX_DIM::WallPageHasModule() {
  std::string lacking;
  ui::TextBox* first = nullptr;
  for (auto [opening, module, label] : {std::tuple{&txtWidth, &txtWidthDeli, "lblWandB"},
                                        std::tuple{&txtHeight, &txtHeightDeli, "lblWandH"}}) {
    // A module above 0 needs no message. Otherwise the opening decides the reason: a positive one
    // is too small to divide, an empty or zero one is missing.
    if (vb::Val(module->Text()) > 0) continue;
    const char* reason = vb::Val(opening->Text()) > 0 ? "txtWallTooSmall" : "txtWallMissing";
    lacking += "\r\n - " + vb::Replace(LngText(reason), "%s", vb::Replace(LngText(label), "&", ""));
    // Width is tested before height, so with both lacking the focus goes to the width box.
    if (!first) first = opening;
  }
  if (!first) return true;
  ui::MsgBox(LngText("txtWallUndivided") + lacking, ui::vbInformation, LngText("lblInfo"));
  if (first->CanFocusNow()) {
    try {
      first->SetFocus();
    } catch (const vb::Error&) {
    }
  }
  return false;
}

void LVX_DIM::cmdCALC1_Click() {
  if (!WallPageHasModule()) return;
  Text1[0].SetText(txtSingleVol.Text());
  // The "=" makes the module a fixed size for ReadCalcRequest, so the run accepts only this width
  // and height. Fractions are cut off: 399.9 becomes "399=".
  Text1[5].SetText(vb::CStr(static_cast<std::int64_t>(vb::Val(txtWidthDeli.Text()))) + "=");
  Text1[6].SetText(vb::CStr(static_cast<std::int64_t>(vb::Val(txtHeightDeli.Text()))) + "=");
  // The quantity is the number of modules in the division: 2 high by 3 wide gives 6.
  Text1[7].SetText(std::to_string(sliNumH.Value() * sliNumB.Value()));
  if (sliNumB.Value() == 2 && !sliNumB.Visible())
    ui::MsgBox(vb::Replace(LngTextML("txtAntrieb2"), "%i", std::to_string(sliNumH.Value())), ui::vbInformation,
               LngText("txtAntrieb1"));
  // The dimensioning page is brought up first, because the run may have to put the focus into its
  // volume flow box.
  SSTab1.SetTab(2);
  ui::ProcessEvents();
  cmdCALC_Click();
}

// ---- Result rows ------------------------------------------------------------------------

void LVX_DIM::AddResultRow() {
  ui::FlexGrid& g = FGErgebnis;
  const LouvreSelectionRecord& s = LouvreSelection;
  const SizeResultRecord& r = SizeResult;
  const CalcRequestRecord& q = CalcRequest;
  // Read from the matrix's current cell, so EvaluateSize must still stand on the size this row
  // describes.
  const std::int32_t statusBack = FGSizes.CellBackColor();
  g.SetRows(g.Rows() + 1);
  const int row = g.Rows() - 1;
  g.SetRow(row);
  auto put = [&](int c, const std::string& text, std::int32_t back, bool red) {
    g.SetTextMatrix(row, c, text);
    g.SetCellBackColorAt(row, c, back);
    if (red) g.SetCellForeColorAt(row, c, kRed);
    WidenColumnWidth(g, c, TextWidth(text));
  };
  const std::int32_t type = s.DimGroup == kGroupCombination ? 0
                            : s.DimGroup == kGroupLouvre    ? s.LouvreType
                                                            : s.DamperType;
  put(1, TypeName(type), statusBack, false);
  g.SetCellForeColorAt(row, 1, Rgb(0, 0, 1));
  put(2, std::to_string(s.Width), kSizeBack, false);
  put(3, HideHeight() || s.Height < 1 ? std::string() : std::to_string(s.Height), kSizeBack, false);
  put(4, std::to_string(r.Depth), kSizeBack, false);
  // Here and in the columns below, red marks a value beyond its limit for which the person entered
  // none; a value tested against an entry of its own stays in the normal colour.
  put(5, vb::Format(s.FreeArea, "#0.000"), kSizeBack, q.MinFreeArea == 0 && r.FreeArea > q.FreeAreaBound);
  put(6,
      r.Velocity < s.VelocityMin ? "<" + vb::Format(PressureDrop(s.VelocityMin), "#0.0") : vb::Format(r.Drop, "#0.0"),
      kDropBack, q.MaxDrop == 0 && r.Drop > q.DropLimit);
  put(7, r.SoundPower >= 20 ? vb::Format(r.SoundPower, "#0.0") : "<" + vb::Format(20.0, "#0.0"), kSoundBack,
      q.MaxSoundPower == 0 && r.SoundPower > q.SoundPowerLimit);
  put(8, vb::Format(r.Velocity, "#0.0"), kFlowBack, q.MaxVelocity == 0 && r.Velocity > q.VelocityLimit);
  put(9, std::to_string(r.Flow), kFlowBack, false);
  put(10, vb::Format(s.Weight, "#0.0"), kFlowBack, false);
  put(11, PriceText(), kFlowBack, false);
}

// Works out one size again as EvaluateSize does, but paints nothing and gathers every reason,
// joined by commas. The text is empty if nothing speaks against the size. It overwrites CalcFlags,
// the current selection and SizeResult.
std::string LVX_DIM::ExplainSize() {
  if (FGSizes.Text().empty()) return LngText("infNoCALC");
  CalcFlags.fill(0);
  LouvreSelectionRecord& s = LouvreSelection;
  SizeResultRecord& r = SizeResult;
  const CalcRequestRecord& q = CalcRequest;
  // The fixed heading cells are taken off to get the size's indices: with one fixed column, column
  // 3 is width index 2.
  SetSize(FGSizes.Col() - FGSizes.FixedCols(), FGSizes.Row() - FGSizes.FixedRows());
  r = {};
  r.Depth = s.Depth;
  auto inWindow = [&] {
    if (s.FlowMax + 0.1 >= r.Flow && s.VelocityMax + 0.04 >= r.Velocity) return true;
    CalcFlags[s.VelocityMax + 0.04 >= r.Velocity ? 0 : 3] = 1;
    return false;
  };
  // Held in a lambda so that an early return ends only the physics part; the comparisons of width
  // and height below still run.
  auto explain = [&] {
    if (!QYLSizeRule()) {
      CalcFlags[0] = 1;
      return;
    }
    if (q.Flow >= 1) {
      r.Flow = q.Flow;
      r.Velocity = VelocityFromFlow(q.Flow);
    } else {
      if (q.MaxVelocity > 0) {
        r.Velocity = q.MaxVelocity;
        r.Flow = Whole(FlowFromVelocity(r.Velocity));
      }
      if (!inWindow()) return;
      if (q.MaxSoundPower > 0) {
        const double v = VelocityForSoundPower(q.MaxSoundPower);
        if (r.Velocity == 0 || r.Velocity > v) r.Velocity = v;
      }
      if (q.MaxDrop > 0) {
        const double v = VelocityForDrop(q.MaxDrop);
        if (r.Velocity == 0 || r.Velocity > v) r.Velocity = v;
      }
    }
    if (!inWindow()) return;
    r.SoundPower = SoundPower(r.Velocity);
    r.Drop = PressureDrop(r.Velocity);
    r.Flow = Whole(FlowFromVelocity(r.Velocity));
    r.FreeArea = s.FreeArea;
    if (!DamperVelocityLimit(r.Flow, r.Drop)) {
      CalcFlags[9] = 1;
      return;
    }
    const bool inBounds =
        q.FixedWidth <= s.Width && s.Width <= q.MaxWidth && q.FixedHeight <= s.Height && s.Height <= q.MaxHeight;
    if ((r.Drop > q.DropBand || r.SoundPower > q.SoundPowerBand || r.Velocity > q.VelocityBand) && inBounds) {
      if (r.Drop > q.DropBand) CalcFlags[1] = 1;
      if (r.SoundPower > q.SoundPowerBand) CalcFlags[2] = 1;
      if (r.Velocity > q.VelocityBand) CalcFlags[3] = 1;
    }
    if (q.MaxDrop > 0 && r.Drop > q.MaxDrop + 0.1) CalcFlags[1] = 1;
    if (q.MaxSoundPower > 0 && r.SoundPower > q.MaxSoundPower + 0.1) CalcFlags[2] = 1;
    if (q.MaxVelocity > 0 && r.Velocity > q.MaxVelocity + 0.04) CalcFlags[3] = 1;
    if (q.MinFreeArea > 0 && r.FreeArea < q.MinFreeArea - 0.001) CalcFlags[11] = 1;
  };
  try {
    explain();
  } catch (const vb::Error&) {
    // A closed damper: nothing to explain beyond the bounds.
  }
  // Tested for sizes without an operating point too. With a width fixed at 400, 300 sets flag 5
  // and 500 sets flag 6.
  if (s.Width < q.FixedWidth) CalcFlags[5] = 1;
  if (s.Width > q.MaxWidth) CalcFlags[6] = 1;
  if (s.Height < q.FixedHeight) CalcFlags[7] = 1;
  if (s.Height > q.MaxHeight) CalcFlags[8] = 1;
  std::string text;
  for (size_t i = 0; i < CalcFlags.size(); ++i)
    if (CalcFlags[i] != 0) text += (text.empty() ? "" : ", ") + LngText("errCALC" + std::to_string(i));
  return text;
}

void LVX_DIM::ShowOrderCode() {
  std::string text = OrderCode();
  // The second line with the reduced dimensions is left out for dampers alone and for the second
  // entry of cmbAnbauart.
  if (LouvreSelection.DimGroup != kGroupDamper && cmbAnbauart.ListIndex() != 1)
    text += "\r\n(" + std::to_string(LouvreSelection.Width - ClearWidth(0, false)) + "x" +
            std::to_string(LouvreSelection.Height - ClearHeight(0, false)) + ")";
  lblStatus.SetCaption(text);
}

void LVX_DIM::SortResults() {
  ui::FlexGrid& g = FGErgebnis;
  g.SetRedraw(false);
  const int first = g.Rows() > g.FixedRows() ? g.FixedRows() : 1;
  if (g.Rows() > g.FixedRows()) {
    // Row and RowSel on the same row make the grid sort all its rows below the headings, not just
    // a selected range.
    g.SetRow(first);
    g.SetRowSel(first);
    g.SetSort(ui::flexSortCustom);
  }
  for (int c = 0; c < g.Cols(); ++c) g.SetCellBackColorAt(0, c, g.BackColorFixed());
  // Painted from the last level to the first, so that a column used on several levels ends up with
  // the colour of its highest one.
  for (int level = 2; level >= 0; --level)
    g.SetCellBackColorAt(0, SortSettings.SortKey[static_cast<size_t>(level)],
                         static_cast<std::int32_t>(SortSettings.SortLevelColour[static_cast<size_t>(level)]));
  g.SetRow(first);
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  g.SetRedraw(true);
  std::string text = LngText("lblSorted");
  for (size_t level = 0; level < 3; ++level) {
    const size_t key = static_cast<size_t>(SortSettings.SortKey[level]);
    // A key beyond the known captions gives an empty name instead of reading past the end; its
    // placeholder is still used up, so the later levels stay in their places.
    const std::string caption = key < SortSettings.SortCaption.size() ? SortSettings.SortCaption[key] : "";
    text = ReplaceFirst(text, "%s", caption);
    text = ReplaceFirst(text, "%d", LngText(SortSettings.SortDir[level] == 1 ? "lblSortAS" : "lblSortDE"));
  }
  lblStatus.SetCaption(text);
}

void LVX_DIM::ZeileFett() { BoldCurrentRow(*this, FGErgebnis); }

}  // namespace lvx
