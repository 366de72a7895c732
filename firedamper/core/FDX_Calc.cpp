// The calculation run of the fire damper main window: every size of the
// chosen type evaluated against the request, the size matrix coloured, the
// fitting sizes written as result rows or one message that tells why none
// fits; and the buttons that lead through the input pages.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "firedamper/core/FDX_DIM.h"
#include "foundation/PageFocus.h"
#include "firedamper/core/SETTINGS.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/SizeSeries.h"
#include "foundation/DIVERS.h"
#include "foundation/NumberTexts.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modFARBE.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace {

bool In(std::int32_t v, std::initializer_list<std::int32_t> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

double FieldValue(const ui::TextBox& t) { return CellNumber(t.Text()); }

// What a classic runtime error means to the user, in the program's language
// where the language file has a text for it.
std::string FaultText(const vb::Error& e) {
  const std::string key = "errRun" + std::to_string(e.Number());
  const std::string text = LngText(key);
  return text == key ? vb::ErrorText(e.Number()) : text;
}

}  // namespace

// A size as the matrix headers name it: "400 × 300", or the diameter.
std::string FDX_DIM::SizeNameAt(int row, int col) const {
  std::string name = col < FGSizes.Cols() ? FGSizes.TextMatrix(0, col) : std::string();
  if (FGSizes.FixedCols() > 0 && row < FGSizes.Rows()) name += " × " + FGSizes.TextMatrix(row, 0);
  return name;
}

void FDX_DIM::cmdCALC_Click() {
  auto& d = DamperTypeData;
  auto& lim = RunLimits;

  // 1. The field being left and the two fields every run needs are checked.
  bool cancel = false;
  const ui::Control* active = ActiveControl();
  for (int i : Text1.Indexes()) {
    if (active != &Text1[i]) continue;
    Text1_Validate(i, cancel);
    if (cancel) return;
    break;
  }
  for (int i : {0, 1}) {
    Text1_Validate(i, cancel);
    if (cancel) return;
  }

  // 2. Rebuilding the matrix moves its current cell; a run on unchanged
  // inputs keeps the cell the user chose.
  const int chosenRow = FGSizes.Row(), chosenCol = FGSizes.Col();
  BuildSizeMatrix();

  // 3.
  // The note stands once for a choice of add-on parts without a situation:
  // repeated at every run (the display list runs one too) it took the
  // keys being typed.
  if ((DamperSelection.AnbauBySide[0] != 0 || DamperSelection.AnbauBySide[1] != 0) && DamperSelection.Einbau == 0) {
    const std::string choice = std::to_string(d.TypeIndex) + "," + std::to_string(DamperSelection.AnbauBySide[0]) +
                               "," + std::to_string(DamperSelection.AnbauBySide[1]);
    if (choice != noSituationNoted_) {
      noSituationNoted_ = choice;
      ui::MsgBox(LngTextML("infEinUnbKanal"), ui::vbOKOnly | ui::vbInformation, LngText("lblInfo"));
    }
  } else {
    noSituationNoted_.clear();
  }

  // 4. Nothing to size by: offer the velocity limit of the settings.
  if (Text1[0].Text().empty() && FieldValue(Text1[1]) == 0 && FieldValue(Text1[2]) == 0 &&
      FieldValue(Text1[3]) == 0 && FieldValue(Text1[4]) == 0) {
    if (ui::MsgBox(LngTextML("hlpINPUT"), ui::vbYesNo | ui::vbInformation, LngText("lblInfo")) != ui::vbYes) return;
    const std::int16_t group = DamperSelection.LimitGroup;
    const bool duct = In(d.TypeIndex, {20, 23, 24, 27});
    const int field = duct ? 3 : 2;
    const std::int32_t setting = duct ? fdx::GetMaxVA(group) : fdx::GetMaxV0(group);
    const double highest = State.InputMax[static_cast<size_t>(field)];
    Text1[field].SetText(setting <= highest ? std::to_string(setting) : vb::Format(highest, "General Number"));
  }

  // 5.
  FGErgebnis.SetRedraw(false);
  RejectFlags.fill(0);

  // 6.
  int rememberedRow = 0, rememberedCol = 0;
  if (DamperSelection.InputsChanged != 0) {
    LeereGrid(FGErgebnis);
  } else {
    rememberedRow = chosenRow;
    rememberedCol = chosenCol;
  }

  // 7.
  d.WidthIndex = 0;
  d.HeightIndex = 0;
  ReadRequest();
  // The type's highest velocities bound the tolerances: read them from the
  // type set up for its largest size, as the input ranges leave it, and
  // not from whatever size was set up last.
  try {
    const std::int32_t largestH = HeightMaxIndex(d.TypeIndex, vb::CLng(FieldValue(Text1[7])));
    SetupType(d.TypeIndex, WidthMaxIndex(d.TypeIndex, vb::CLng(FieldValue(Text1[6]))), std::max(largestH, 0));
  } catch (const vb::Error&) {
  }
  d.WidthIndex = 0;
  d.HeightIndex = 0;
  DeriveRunLimits();

  // 8. A fixed width or height must be one of the matrix's sizes.
  if (lim.MaxB == lim.FixB) {
    bool found = false;
    for (int c = 0; c < FGSizes.Cols() && !found; ++c) found = vb::Val(FGSizes.TextMatrix(0, c)) == lim.FixB;
    if (!found) {
      ShowInfo("errFixB");
      FGErgebnis.SetRedraw(true);
      return;
    }
  }
  if (lim.MaxH == lim.FixH && lim.FixH > 0) {
    bool found = false;
    for (int r = 0; r < FGSizes.Rows() && !found; ++r) found = vb::Val(FGSizes.TextMatrix(r, 0)) == lim.FixH;
    if (!found) {
      ShowInfo("errFixH");
      FGErgebnis.SetRedraw(true);
      return;
    }
  }

  // 9.
  FGSizes_LeaveCell();
  FGSizes.SetRedraw(false);
  FGErgebnis.SetRedraw(false);
  cmdCALC.SetEnabled(false);
  FaultySizes.clear();
  // Whatever goes wrong outside the evaluation of a size, the command and
  // both grids come back.
  struct Restore {
    FDX_DIM& w;
    bool armed = true;
    ~Restore() {
      if (!armed) return;
      w.FGSizes.SetRedraw(true);
      w.FGErgebnis.SetRedraw(true);
      w.cmdCALC.SetEnabled(true);
    }
  } restore{*this};

  // 10. Every height, and for each every width.
  const std::int32_t type = d.TypeIndex;
  const std::int32_t enteredB = vb::CLng(FieldValue(Text1[6]));
  const std::int32_t enteredH = vb::CLng(FieldValue(Text1[7]));
  const bool addRows = DamperSelection.InputsChanged != 0;
  std::int32_t h = 0, w = 0;
  do {
    w = 0;
    do {
      d.WidthIndex = w;
      d.HeightIndex = h;
      const int row = FGSizes.FixedRows() + h;
      const int col = FGSizes.FixedCols() + w;
      SizeVerdict verdict;
      int set = 0;
      // A size the model cannot evaluate (a zero area, the logarithm of
      // 0, an overflow) is marked and reported; the other sizes go on.
      try {
        SetupType(type, w, h);
        verdict = EvaluateCandidate();
        if (chkEilli.Value() == ui::vbChecked && EilliAllowedForSize()) set = 1;
      } catch (const vb::Error& e) {
        verdict = {4, ""};
        FaultySizes.push_back(SizeNameAt(row, col) + ": " + FaultText(e));
      }
      auto paint = [&](const SizeVerdict& v, int colourSet) {
        if (row >= FGSizes.Rows() || col >= FGSizes.Cols()) return;
        FGSizes.MoveTo(row, col);
        FGSizes.SetText(v.Status == 4 ? "***" : v.CellText);
        const size_t colour = static_cast<size_t>(colourSet * 5 + v.Status);
        FGSizes.SetCellForeColor(CellForeColour[colour]);
        FGSizes.SetCellBackColor(CellBackColour[colour]);
      };
      // The row takes the colour its matrix cell has just been given.
      paint(verdict, set);
      if (addRows && (verdict.Status == 0 || verdict.Status == 3)) {
        const int rowsBefore = FGErgebnis.Rows();
        try {
          AddResultRow();
        } catch (const vb::Error& e) {
          FGErgebnis.SetRows(rowsBefore);
          paint({4, ""}, 0);
          FaultySizes.push_back(SizeNameAt(row, col) + ": " + FaultText(e));
        }
      }
      ++w;
    } while (w <= WidthMaxIndex(type, enteredB));
    ++h;
  } while (h <= HeightMaxIndex(type, enteredH));

  // 11.
  d.WidthIndex = w - 1;
  d.HeightIndex = h - 1;
  FitGridColumns(FGSizes);
  FitGridColumns(FGErgebnis);
  if (Picture1.Visible()) FitProductPicture();
  FGSizes.SetRedraw(true);
  FGErgebnis.SetForeColor(0);
  SSTab2.SetTab(0);

  // 12.
  if (FGErgebnis.Rows() > FGErgebnis.FixedRows()) {
    FGErgebnis.SetRow(FGErgebnis.FixedRows());
    FGErgebnis.SetRowSel(FGErgebnis.Rows() - 1);
    FGErgebnis.SetCol(0);
    FGErgebnis.SetColSel(FGErgebnis.Cols() - 1);
    FGErgebnis.SetSort(ui::flexSortCustom);
    if (rememberedRow > 0 && rememberedRow < FGSizes.Rows() && rememberedCol < FGSizes.Cols()) {
      FGSizes.SetRow(rememberedRow);
      FGSizes.SetCol(rememberedCol);
    } else {
      FGErgebnis.SetRow(FGErgebnis.FixedRows());
    }
    FGErgebnis.SetRedraw(true);
    FGErgebnis_SelChange();
  } else {
    FGErgebnis.SetRedraw(true);
    if (RejectFlags[2] != 0 && lim.FixL > 0 && (type == 23 || type == 24)) {
      RejectFlags[2] = 0;
      RejectFlags[13] = -1;
    }
    std::string lines;
    for (int i = 0; i < static_cast<int>(RejectFlags.size()); ++i)
      if (RejectFlags[static_cast<size_t>(i)] != 0) lines += " - " + LngText("errCALC" + std::to_string(i)) + "\r\n";
    if (!lines.empty()) ShowInfo(LngText("errStart") + "\r\n" + lines + LngText("errEnde"));
  }
  if (!FaultySizes.empty()) {
    std::string lines;
    for (const std::string& s : FaultySizes) lines += "\r\n - " + s;
    ShowInfo(LngTextML("errSizeFault") + lines);
  }

  // 13.
  restore.armed = false;
  DamperSelection.InputsChanged = 0;
  cmdCALC.SetEnabled(true);
  FGSizes_EnterCell();
  EingabenSichern();
}

// ---- Leading through the input pages ---------------------------------------

void FDX_DIM::cmdGoOn1_Click() {
  const std::int32_t t = DamperTypeData.TypeIndex;
  const std::int32_t e = DamperSelection.Einbau;
  const bool installationPage =
      (In(t, {9, 10, 11, 12}) && (e == 1 || e == 7)) || In(t, {13, 14, 15, 16, 18, 19, 20, 21, 23, 24, 27, 31});
  // The focus goes where the next choice is; a control that cannot take it
  // now keeps the focus where it was.
  auto focus = [](ui::Control& c) {
    try {
      c.SetFocus();
    } catch (const vb::Error&) {
    }
  };
  if (installationPage) {
    SSTab1.SetTab(1);
    ui::DoEvents();
    if (SSTab1.Tab() != 1) return;
    // The first list of the page that offers a choice (the variant, the
    // connections and add-on parts side by side, the air direction, ...);
    // without any the page's "Weiter >>", so that Enter goes on.
    std::vector<ui::Control*> lists{&cmbEBvar};
    for (int side = 0; side < 2; ++side)
      if (cmbAnsch.Exists(side)) {
        lists.push_back(&cmbAnsch[side]);
        lists.push_back(&cmbAnbau[side]);
      }
    for (ui::Control* c : {static_cast<ui::Control*>(&cmbLuRi), static_cast<ui::Control*>(&cmbMotLag),
                           static_cast<ui::Control*>(&cmbProfSt), static_cast<ui::Control*>(&cmdGoOn2)})
      lists.push_back(c);
    for (ui::Control* c : lists)
      if (c->CanFocusNow()) {
        focus(*c);
        break;
      }
  } else {
    SSTab1.SetTab(2);
    ui::DoEvents();
    if (SSTab1.Tab() == 2 && Text1[0].Enabled()) focus(Text1[0]);
  }
}

void FDX_DIM::cmdGoOn2_Click() {
  if (!SSTab1.TabEnabled(2)) return;
  SSTab1.SetTab(2);
  SSTab1_Click(1);
  // What the person types next is the volume flow, as after the type page.
  ui::DoEvents();
  if (SSTab1.Tab() != 2) return;
  if (Text1[0].CanFocusNow()) {
    try {
      Text1[0].SetFocus();
      return;
    } catch (const vb::Error&) {
    }
  }
  FocusFirstOnPage(*this, SSTab1, 2);
}

void FDX_DIM::cmdAufdopp_Click() {
  cmdAufdopp.SetEnabled(false);
  // The lightweight wall designer opens through its menu command, whatever
  // the program has wired to it.
  if (mnuWallHelp.Click) mnuWallHelp.Click();
  cmdAufdopp.SetEnabled(true);
}
