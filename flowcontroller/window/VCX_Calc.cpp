// The calculation of the main window: the request read from the boxes,
// refused when it cannot be answered, every size of the type judged and
// shown in the size matrix, the fitting sizes listed as result rows; and
// the status line of one size.
#include <string>

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/ControllerSound.h"
#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/Options.h"
#include "flowcontroller/model/OrderKey.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VCX_SizeMatrix.h"
#include "flowcontroller/window/VcxProgram.h"
#include "foundation/PriceListHeader.h"
#include "foundation/DIVERS.h"
#include "foundation/NumberTexts.h"
#include "foundation/ProgramContext.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modFARBE.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

// What a matrix cell shows of the size just judged, by the display choice.
std::string DisplayText(int display, const CalcValues& e) {
  switch (display) {
    case 0:
      return std::to_string(e.V);
    case 1:
      return vb::Format(e.dP, "#0.0");
    case 2:
      return vb::Format(e.va, "#0.0");
    case 3:
      return vb::Format(e.Lw, "#0.0");
    case 4:
      return HasCasingRadiation() ? vb::Format(e.Lx, "#0.0") : std::string("-/-");
    case 5:
      return vb::Format(ControllerSizeData.Area, "#0.000");
    case 6:
      return std::to_string(ControllerSizeData.Weight);
    case 7: {
      // A configuration without a list price shows no amount: the
      // converted "no price" would read as a small negative price.
      if (WindowPriceListRefused()) return RefusedListPriceText();
      const std::int32_t price = ConfigurationPrice();
      return price < 0 ? std::string() : vb::Format(ConvertPrice(price), gPriceFormat);
    }
    default:
      return std::string();
  }
}

}  // namespace

SizeCellStatus VCX_DIM::BewerteGroesse() { return vcx::BewerteGroesse(Limits, Evaluated, CalcErrorFlags); }

// After the hint that two of the three input groups are needed: the box
// of the first group left empty (flow, pressure difference, in-duct sound
// power) takes the focus, so that what the person types next lands there
// and not on a button.
void VCX_DIM::FocusFirstMissingInput() {
  const int box = Request.V == 0 && Request.va == 0 ? 0 : Request.dP == 0 ? 1 : 3;
  if (SSTab1.Tab() != 1) SSTab1.SetTab(1);
  try {
    if (Text1[box].CanFocusNow()) Text1[box].SetFocus();
  } catch (const vb::Error&) {
    // A window that cannot take the focus now keeps it where it is.
  }
}

void VCX_DIM::cmdCALC_Click() {
  if (!cmdCALC.Enabled()) return;
  if (ui::Control* active = ActiveControl(); active && active->Name() == "Text1") {
    bool cancel = false;
    Text1_Validate(active->Index(), cancel);
    if (cancel) return;
  }

  CalcErrorFlags.fill(0);
  // The matrix position is taken before the layout is rebuilt, which puts
  // the cursor on the first size.
  const bool rebuild = gInputsChanged != 0;
  const int keptRow = rebuild ? -1 : FGSizes.Row();
  const int keptCol = rebuild ? -1 : FGSizes.Col();
  BaueGroessenKopf(FGSizes, [this](bool enabled) { SetLxInput(enabled); });
  if (rebuild) LeereGrid(FGErgebnis);

  std::array<std::string, 7> boxes;
  // The request is read with the point; the boxes show the user's mark.
  for (int i = 0; i < 7; ++i) boxes[static_cast<size_t>(i)] = StoredCell(Text1[i].Text());
  Limits = ReadCalcRequest(boxes);

  const std::int32_t type = ControllerSizeData.Type;
  const bool round = IsRoundType(type);
  if (UpperLimit.B == LowerLimit.B) {
    bool found = false;
    for (int c = FGSizes.FixedCols(); c < FGSizes.Cols() && !found; ++c)
      found = vb::Val(FGSizes.TextMatrix(0, c)) == UpperLimit.B;
    if (!found) {
      ShowInfo(round ? "errFixD" : "errFixB");
      return;
    }
  }
  if (UpperLimit.H == LowerLimit.H && UpperLimit.H > 0) {
    bool found = false;
    for (int r = FGSizes.FixedRows(); r < FGSizes.Rows() && !found; ++r)
      found = vb::Val(FGSizes.TextMatrix(r, 0)) == UpperLimit.H;
    if (!found) {
      ShowInfo("errFixH");
      return;
    }
  }
  if (!round && UpperLimit.B == LowerLimit.B && UpperLimit.H == LowerLimit.H && UpperLimit.B > 0 &&
      UpperLimit.H > 0) {
    ControllerSizeData.B = UpperLimit.B;
    ControllerSizeData.H = UpperLimit.H;
    if (!SizeCombinationValid()) {
      ShowInfo("errFixBH");
      return;
    }
  }
  if (EmptyInputGroups(Request) > 1) {
    ShowInfo("errGroup");
    FocusFirstMissingInput();
    return;
  }

  FGSizes_LeaveCell();
  FGSizes.SetRedraw(false);
  FGErgebnis.SetRedraw(false);
  cmdCALC.SetEnabled(false);
  cmbDarst_Click();
  ControllerSizeData.Silencer = cmbSNX.ListIndex() >= 0 ? cmbSNX.ItemData(cmbSNX.ListIndex()) : 0;

  const int display = cmbDarst.ListIndex();
  const int colourSet = (EilliApplies() && chkEilli.Value() == ui::vbChecked) ? 1 : 0;
  const std::int32_t rmax = MaxSizeRow(type), cmax = MaxSizeColumn(type);
  for (std::int32_t row = 0;; ++row) {
    for (std::int32_t col = 0;; ++col) {
      ControllerSizeData.Col = col;
      ControllerSizeData.Row = row;
      const SizeCellStatus status = BewerteGroesse();
      FGSizes.SetRow(FGSizes.FixedRows() + row);
      FGSizes.SetCol(FGSizes.FixedCols() + col);
      FGSizes.SetText(status == 4 ? std::string("***") : DisplayText(display, Evaluated));
      // Prices ("1.240,00") are no plain number to the grid: every value
      // stands right-aligned in its cell.
      FGSizes.SetCellAlignment(ui::flexAlignRightCenter);
      if (SizeCombinationValid()) {
        const auto entry = static_cast<size_t>(colourSet * 5 + status);
        FGSizes.SetCellForeColor(CellForeColour[entry]);
        FGSizes.SetCellBackColor(CellBackColour[entry]);
      } else {
        // The cell and its text vanish into the grid's empty area.
        FGSizes.SetCellForeColor(FGSizes.BackColorBkg());
        FGSizes.SetCellBackColor(FGSizes.BackColorBkg());
      }
      if ((status == 0 || status == 3) && rebuild) AddErgebnisZeile();
      if (col >= cmax) break;
    }
    if (row >= rmax) break;
  }

  FitGridColumns(FGSizes);
  FitGridColumns(FGErgebnis);
  ZeigeBild(Picture1, Picture2, FGSizes);
  FGSizes.SetRedraw(true);
  FGErgebnis.SetForeColor(0);
  cmdTOerg.SetEnabled(true);
  SSTab2.SetTab(0);

  if (FGErgebnis.Rows() > FGErgebnis.FixedRows()) {
    FGErgebnis.SetSort(ui::flexSortCustom);
    if (keptRow >= 0) {
      FGSizes.SetRow(keptRow);
      FGSizes.SetCol(keptCol);
    } else {
      FGErgebnis.SetRow(FGErgebnis.FixedRows());
    }
    FGErgebnis.SetRedraw(true);
    FGErgebnis_SelChange();
  } else {
    FGErgebnis.SetRedraw(true);
    if (CalcErrorFlags[6] != 0 && CalcErrorFlags[7] != 0) {
      CalcErrorFlags[6] = 0;
      CalcErrorFlags[7] = 0;
      CalcErrorFlags[15] = 1;
    }
    std::string reasons;
    for (int n = 0; n < 16; ++n)
      if (CalcErrorFlags[static_cast<size_t>(n)] != 0) reasons += " - " + LngText("errCALC" + std::to_string(n)) + "\r\n";
    if (!reasons.empty()) ShowInfo(LngText("errStart") + "\r\n" + reasons + LngText("errEnde"));
  }

  gInputsChanged = 0;
  cmdCALC.SetEnabled(true);
  FGSizes_EnterCell();
  EingabenSichern();
}

std::string VCX_DIM::ZeigeBereich() {
  // A caption cell stands for no size.
  if (FGSizes.Text().empty() || FGSizes.Row() < FGSizes.FixedRows() || FGSizes.Col() < FGSizes.FixedCols())
    return LngText("infNoCALC");
  CalcErrorFlags.fill(0);
  ControllerSizeData.Row = FGSizes.Row() - FGSizes.FixedRows();
  ControllerSizeData.Col = FGSizes.Col() - FGSizes.FixedCols();
  BewerteGroesse();
  std::string reasons;
  for (int n = 0; n < 16; ++n) {
    if (CalcErrorFlags[static_cast<size_t>(n)] == 0) continue;
    if (!reasons.empty()) reasons += ", ";
    reasons += LngText("errCALC" + std::to_string(n));
  }
  if (!reasons.empty()) {
    if (OctaveWindowVisible()) OctaveWindowClearLevels();
    return reasons;
  }
  const ControllerSizeDataRecord& s = ControllerSizeData;
  const std::string text = BuildOrderKey() + "\r\n(Vmin=" + std::to_string(s.Vmin) + ", Vmax=" + std::to_string(s.Vmax) + ")";
  if (OctaveWindowVisible()) {
    OctaveLevels controller{}, attenuation{}, flowNoise{};
    SpectrumController(Evaluated.va, Evaluated.dP, 1.204, controller);
    if (s.Silencer != kNoSilencer) {
      SilencerAttenuation(attenuation);
      SilencerFlowNoise(Evaluated.va, flowNoise);
    }
    OctaveWindowShowLevels(controller, attenuation, flowNoise);
  }
  return text;
}

std::string VCX_DIM::ExplainSizeAtCursor() {
  const ControllerSizeDataRecord chosen = ControllerSizeData;
  const CalcValues evaluated = Evaluated;
  std::string text = ZeigeBereich();
  ControllerSizeData = chosen;
  Evaluated = evaluated;
  return text;
}

}  // namespace vcx
