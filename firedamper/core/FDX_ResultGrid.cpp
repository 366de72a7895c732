// The result grid of the fire damper main window: emptying it, one row per
// fitting size, the sort by up to three columns with its status line, the
// bold mark of a stored row; and beside it the product picture and the
// catalogue documents.
#include <filesystem>
#include <system_error>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/AccessoryCatalogue.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/Vocabulary.h"
#include "firedamper/model/modFDXPreis.h"
#include "foundation/DIVERS.h"
#include "foundation/PriceListHeader.h"
#include "foundation/DimMainWindow.h"
#include "foundation/ProgramContext.h"
#include "foundation/ResizeFG.h"
#include "foundation/ResultGridSort.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SafeLinks.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace {

constexpr std::int32_t kSizeBack = 0xFFE0E0;      // light blue
constexpr std::int32_t kPressureBack = 0xE0FFE0;  // light green
constexpr std::int32_t kSoundBack = 0xE0E0FF;     // light red
constexpr std::int32_t kValueBack = 0xFFFFE0;     // light cyan
constexpr std::int32_t kRedText = 0xFF;
// RGB(0, 0, 1): not black, so the type keeps its own colour when the rows
// are greyed.
constexpr std::int32_t kTypeText = 0x010000;

// Decimals in the user's number format, as beside the prices ("95,3").
std::string PointFormat(double value, const char* picture) { return vb::Format(value, picture); }

}  // namespace

void FDX_DIM::LeereGrid(ui::FlexGrid& grid) {
  grid.SetRows(2);
  grid.SetRow(1);
  grid.SetRowHeight(1, 0);
  for (int c = 0; c < grid.Cols(); ++c) {
    grid.SetTextMatrix(1, c, "");
    StoreColumnWidth(grid, c, static_cast<double>(vb::CLng(TextWidth(grid.TextMatrix(0, c)))));
  }
  // Row 1 is current since the first step; setting it again would take
  // the whole-row selection back to one cell.
  grid.SetCol(0);
  grid.SetColSel(grid.Cols() - 1);
  FGErgebnis_SelChange();
}

void FDX_DIM::AddResultRow() {
  auto& g = FGErgebnis;
  auto& d = DamperTypeData;
  const std::int32_t t = d.TypeIndex;
  const bool withOutlet = t == 16 || t == 31;
  const bool noDamperFace = withOutlet || t == 17;
  const auto& R = Request;
  const auto& C = Candidate;
  const auto& lim = RunLimits;

  g.SetRows(g.Rows() + 1);
  const int r = g.Rows() - 1;
  g.SetRow(r);
  auto put = [&](int c, const std::string& text, std::int32_t back, bool red = false) {
    g.SetTextMatrix(r, c, text);
    g.SetCellBackColorAt(r, c, back);
    if (red) g.SetCellForeColorAt(r, c, kRedText);
  };

  put(1, TypeText(t), FGSizes.CellBackColor());
  g.SetCellForeColorAt(r, 1, kTypeText);
  if (withOutlet) {
    SizeFromIndex();
    put(2, std::to_string(d.B) + "/" + std::to_string(d.H), kSizeBack);
    std::string outlet = AccessoryGridCode() + std::to_string(d.L);
    const std::int32_t number = AccessoryLookup();
    if (number != 0) outlet += "(" + std::to_string(number) + ")";
    put(3, outlet, kSizeBack);
  } else {
    put(2, std::to_string(d.B), kSizeBack);
    put(3, t == 17 || IsRoundType(t) || d.H <= 0 ? std::string() : std::to_string(d.H), kSizeBack);
  }
  put(4, noDamperFace ? std::string() : std::to_string(C.L), kSizeBack);
  put(5, noDamperFace ? std::string() : PointFormat(d.Af, "#0.000"), kSizeBack);
  put(6, PointFormat(C.DP, "#0.0"), kPressureBack, R.DP == 0 && C.DP > lim.LimDP);
  put(7, PointFormat(C.Lw, "#0.0"), kSoundBack, R.Lw == 0 && C.Lw > lim.LimLw);
  put(8, noDamperFace ? std::string() : PointFormat(C.V0, "#0.0"), kValueBack, R.V0 == 0 && C.V0 > lim.LimV0);
  put(9, PointFormat(C.Va, "#0.0"), kValueBack, R.Va == 0 && C.Va > lim.LimVa);
  put(10, std::to_string(C.Flow), kValueBack);
  // The actuator pressure only where its column is shown.
  put(11, g.ColWidth(11) > 0 ? std::to_string(C.P) : std::string(), kValueBack);
  put(12, std::to_string(d.WeightKg), kValueBack);
  // A damper without a list price keeps its row but shows no price; a
  // window whose list was refused says that it has none.
  const std::int32_t price = fdx::DamperPrice();
  put(13,
      WindowPriceListRefused() ? RefusedListPriceText()
      : price < 0              ? std::string()
                               : vb::Format(fdx::ConvertPrice(price), gPriceFormat),
      kValueBack);

  g.SetRow(1);
  for (int c = 0; c < g.Cols(); ++c)
    WidenColumnWidth(g, c, static_cast<double>(vb::CLng(TextWidth(g.TextMatrix(r, c)))));
}

void FDX_DIM::SortResultGrid() {
  auto& g = FGErgebnis;
  const auto& s = SortSettings;
  // 1.
  g.SetRedraw(false);
  if (g.Rows() > g.FixedRows()) {
    g.SetRow(g.FixedRows());
    g.SetRowSel(g.Rows() - 1);
    g.SetCol(0);
    g.SetColSel(g.Cols() - 1);
    g.SetSort(ui::flexSortCustom);
  }
  // 2. and 3. The captions of the sort columns in their level's colour.
  for (int c = 0; c < g.Cols(); ++c) g.SetCellBackColorAt(0, c, g.BackColorFixed());
  for (int level = 2; level >= 0; --level) {
    const int c = s.SortKey[static_cast<size_t>(level)];
    if (c >= 0 && c < g.Cols())
      g.SetCellBackColorAt(0, c, vb::CLng(s.SortLevelColour[static_cast<size_t>(level)]));
  }
  // 4.
  g.SetRow(g.Rows() > g.FixedRows() ? 2 : 1);
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  g.SetRedraw(true);
  // 5.
  std::string text = LngText("lblSorted");
  for (int level = 0; level < 3; ++level) {
    const int c = s.SortKey[static_cast<size_t>(level)];
    const std::string caption =
        c >= 0 && c < static_cast<int>(s.SortCaption.size()) ? s.SortCaption[static_cast<size_t>(c)] : std::string();
    text = vb::Replace(text, "%s", caption, 1, 1);
    text = vb::Replace(text, "%d", LngText(s.SortDir[static_cast<size_t>(level)] == 1 ? "lblSortAS" : "lblSortDE"), 1, 1);
  }
  lblStatus.SetCaption(text);
}

void FDX_DIM::SpaltenWahl() {
  FGErgebnis.SetColWidth(0, 0);
  FitGridColumns(FGErgebnis);
}

void FDX_DIM::ZeileFett() {
  auto& g = FGErgebnis;
  g.SetRedraw(false);
  const int r = g.Row();
  for (int c = 0; c < g.Cols(); ++c) {
    g.SetCol(c);
    g.SetCellFontBold(true);
  }
  // The bold texts are wider; the width row keeps the widest.
  const bool bold = FontBold();
  SetFontBold(true);
  g.SetRow(1);
  for (int c = 0; c < g.Cols(); ++c)
    WidenColumnWidth(g, c, static_cast<double>(vb::CLng(TextWidth(g.TextMatrix(r, c)))));
  SetFontBold(bold);
  FitGridColumns(g);
  g.SetRow(r);
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  g.SetRedraw(true);
}

void FDX_DIM::FitProductPicture() {
  if (!Picture1.Visible()) return;
  // Each step that fails is passed over: the size matrix makes room for
  // the picture even when nothing can be drawn.
  try {
    Picture1.Cls();
  } catch (const vb::Error&) {
  }
  try {
    const gfx::Picture picture = LoadTypePictureOrEmpty(TypeImagePath(DamperTypeData.TypeIndex));
    const double iw = picture.PixelWidth(), ih = picture.PixelHeight();
    const double fw = Picture1.ScaleWidth(), fh = Picture1.ScaleHeight();
    if (!picture.Empty() && fw > 0 && fh > 0) {
      double w, h;
      if (static_cast<float>(fw) / static_cast<float>(fh) > static_cast<float>(iw) / static_cast<float>(ih)) {
        h = fh;
        w = fh / ih * iw;
      } else {
        w = fw;
        h = fw / iw * ih;
      }
      w = vb::CLng(w);
      h = vb::CLng(h);
      Picture1.Surface().PaintPicture(picture, vb::IntDiv(fw - w, 2), vb::IntDiv(fh - h, 2), w, h);
    }
  } catch (const vb::Error&) {
  }
  FGSizes.SetVisible(false);
}

void FDX_DIM::ZeigeKatalog(const std::string& name) {
  const std::string path = os::AppPath() + "\\KATALOG\\" + name;
  const std::string shown = os::MapPath(path);
  // The name comes from the language file and the catalogue list, both
  // replaced by updates: only a regular file inside the catalogue folder
  // is handed to the desktop.
  std::string document = SafeDocumentPath(path);
  if (!document.empty()) {
    std::error_code ec;
    const std::filesystem::path folder =
        std::filesystem::canonical(os::MapPath(os::AppPath() + "\\KATALOG"), ec);
    const std::string inside = ec ? std::string() : folder.string() + "/";
    if (inside.empty() || document.compare(0, inside.size(), inside) != 0) document.clear();
  }
  const int result = document.empty() ? os::kShellFileNotFound : os::ShellOpen(document);
  if (result == os::kShellFileNotFound)
    ShowInfo(vb::Replace(LngText("ErrFnF"), "%s", shown));
  else if (result == os::kShellNoAssociation)
    ShowInfo(vb::Replace(LngText("ErrNoProg"), "%s", shown));
}

// ---- Selecting a result row ------------------------------------------------

namespace {
// Selection colours of the grids: the system's while the grid has the
// focus, a light blue otherwise.
constexpr std::int32_t kFocusSelection = ui::vbHighlight;
constexpr std::int32_t kIdleSelection = 0xFF8080;
}  // namespace

void FDX_DIM::WireGrids() { WireResultGridEvents(*this); }

void FDX_DIM::BackToLastInput() {
  SSTab1.SetTab(2);
  const int i = Text1.Exists(LastInputIndex) ? LastInputIndex : 0;
  try {
    Text1[i].SetFocus();
  } catch (const vb::Error&) {
    // A box the type does not use cannot take the focus; the page shows.
  }
}

void FDX_DIM::ShowRowBesideInputs(int r) {
  // Beside each input its value in the chosen row.
  constexpr int kColumnOfLabel[10] = {10, 6, 8, 9, 7, 12, 2, 3, 4, 11};
  for (int i = 0; i < 10; ++i) {
    if (!lblErg.Exists(i)) continue;
    const bool shown = i != 7 || lbText1[7].Enabled();
    lblErg[i].SetCaption(shown ? FGErgebnis.TextMatrix(r, kColumnOfLabel[i]) : std::string());
  }
}

void FDX_DIM::FGErgebnis_SelChange() {
  auto& g = FGErgebnis;
  if (!g.Redraw() || resultSelBusy_) return;
  resultSelBusy_ = true;
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{resultSelBusy_};

  g.SetRowSel(g.Row());
  const int r = g.Row();
  if (r < 2 || r >= g.Rows()) {
    for (int i : lblErg.Indexes()) lblErg[i].SetCaption("");
    return;
  }
  for (int c = 0; c < 3; ++c) SelectedSize[static_cast<size_t>(c)] = g.TextMatrix(r, 2 + c);

  g.SetRedraw(false);
  ShowRowBesideInputs(r);
  if (g.FixedCols() + 1 < g.Cols()) g.SetCol(g.FixedCols() + 1);
  g.SetColSel(g.Cols() - 1);
  (void)g.CellHeight();  // brings the row into view
  g.SetRedraw(true);

  auto& d = DamperTypeData;
  d.B = vb::CLng(vb::Val(g.TextMatrix(r, 2)));
  d.H = vb::CLng(vb::Val(g.TextMatrix(r, 3)));
  d.L = vb::CLng(vb::Val(g.TextMatrix(r, 4)));
  ShowSelectionSummary();

  // The size of the row in the size grid.
  auto& s = FGSizes;
  FGSizes_LeaveCell();
  s.SetRedraw(false);
  int c = s.FixedCols();
  while (c < s.Cols() && s.TextMatrix(0, c) != g.TextMatrix(r, 2)) ++c;
  if (c < s.Cols()) {
    d.WidthIndex = c - s.FixedCols();
    s.SetCol(c);
  }
  const std::int32_t h = vb::CLng(vb::Val(Text1[7].Text()));
  int row = 1;
  if (HeightMaxIndex(d.TypeIndex, h) >= 0 && !IsRoundType(d.TypeIndex)) {
    row = s.FixedRows();
    while (row < s.Rows() && s.TextMatrix(row, 0) != g.TextMatrix(r, 3)) ++row;
  }
  d.HeightIndex = row - s.FixedRows();
  if (row >= 1 && row < s.Rows()) s.SetRow(row);
  (void)s.CellHeight();
  s.SetRedraw(true);
  FGSizes_EnterCell();
}

void FDX_DIM::FGErgebnis_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  auto& g = FGErgebnis;
  if (vb::CLng(Y) > g.RowHeight(0)) return;  // below the captions

  g.SetRedraw(false);
  const int clicked = PressedCaptionColumn(g, X);
  std::string description;
  bool sorted = false;
  if (clicked >= 0) {
    SortFirstByPressedColumn(clicked);
    SortResultGrid();
    description = lblStatus.Caption();
    sorted = true;
  }
  // The size selected before stays selected.
  for (int r = 2; r < g.Rows(); ++r) {
    if (g.TextMatrix(r, 4) == SelectedSize[2] && g.TextMatrix(r, 3) == SelectedSize[1] &&
        g.TextMatrix(r, 2) == SelectedSize[0]) {
      g.SetRow(r);
      break;
    }
  }
  ui::DoEvents();
  FGErgebnis_SelChange();  // only after a sort: the redraw is on again
  g.SetRedraw(true);
  if (sorted) lblStatus.SetCaption(description);
}

void FDX_DIM::FGErgebnis_Compare(int Row1, int Row2, int& Cmp) {
  Cmp = 0;
  for (int level = 0; level < 3; ++level) {
    const int k = SortSettings.SortKey[static_cast<size_t>(level)];
    const int d = SortSettings.SortDir[static_cast<size_t>(level)];
    if (k < 0 || k >= FGErgebnis.Cols()) continue;
    int result;
    if (k != 0) {
      // Cells are display texts: "<20", "1.234,5".
      const double x = StrToDbl(vb::Replace(FGErgebnis.TextMatrix(Row1, k), "<", ""));
      const double y = StrToDbl(vb::Replace(FGErgebnis.TextMatrix(Row2, k), "<", ""));
      result = x > y ? 1 : (x < y ? -1 : 0);
    } else {
      const int c = vb::StrComp(FGErgebnis.TextMatrix(Row1, k), FGErgebnis.TextMatrix(Row2, k));
      result = c > 0 ? 1 : (c < 0 ? -1 : 0);
    }
    if (result != 0) {
      Cmp = result * d;
      return;
    }
  }
}

void FDX_DIM::FGErgebnis_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode == ui::vbKeyAdd) BackToLastInput();
}

void FDX_DIM::FGErgebnis_GotFocus() {
  FGErgebnis.SetBackColorSel(kFocusSelection);
  cmdToPos.SetDefault(true);
}

void FDX_DIM::FGErgebnis_LostFocus() {
  FGErgebnis.SetCol(0);
  FGErgebnis.SetColSel(FGErgebnis.Cols() - 1);
  FGErgebnis.SetBackColorSel(kIdleSelection);
}

// ---- The size grid ---------------------------------------------------------

void FDX_DIM::MarkSizeHeaders(int style) {
  const int r = FGSizes.Row();
  const int c = FGSizes.Col();
  FGSizes.SetRedraw(false);
  if (FGSizes.FixedCols() >= 1) {
    FGSizes.MoveTo(r, 0);
    FGSizes.SetCellTextStyle(style);
  }
  FGSizes.MoveTo(0, c);
  FGSizes.SetCellTextStyle(style);
  FGSizes.MoveTo(r, c);
  FGSizes.SetRedraw(true);
}

void FDX_DIM::FGSizes_EnterCell() {
  if (!FGSizes.Redraw() || sizesEnterBusy_) return;
  sizesEnterBusy_ = true;
  MarkSizeHeaders(ui::flexTextRaised);
  sizesEnterBusy_ = false;
}

void FDX_DIM::FGSizes_LeaveCell() {
  if (!FGSizes.Redraw() || sizesLeaveBusy_) return;
  sizesLeaveBusy_ = true;
  MarkSizeHeaders(ui::flexTextFlat);
  sizesLeaveBusy_ = false;
}

void FDX_DIM::FGSizes_SelChange() {
  auto& s = FGSizes;
  if (!s.Redraw() || sizesSelBusy_) return;
  if (s.Col() < s.FixedCols() || s.Row() < s.FixedRows()) return;
  sizesSelBusy_ = true;
  s.SetRedraw(false);
  const std::string b = s.TextMatrix(0, s.Col());
  const bool byHeight = s.FixedCols() > 0;
  const std::string h = byHeight ? s.TextMatrix(s.Row(), 0) : std::string();
  int found = -1;
  for (int r = FGErgebnis.FixedRows(); r < FGErgebnis.Rows() && found < 0; ++r)
    if (FGErgebnis.TextMatrix(r, 2) == b && (!byHeight || FGErgebnis.TextMatrix(r, 3) == h)) found = r;
  if (found >= 0) {
    FGErgebnis.SetRow(found);
    FGErgebnis_SelChange();
  } else {
    // The explanation evaluates the clicked size. The chosen result row
    // stays what a store or print takes: its size and values come back,
    // else the position would get the clicked size's order code with the
    // row's values and the sheet blank values.
    const DamperTypeDataRecord chosen = DamperTypeData;
    lblStatus.SetCaption(ExplainSelectedSize());
    DamperTypeData = chosen;
    const int r = FGErgebnis.Row();
    if (r >= 2 && r < FGErgebnis.Rows()) {
      ShowRowBesideInputs(r);
    } else {
      for (int i : lblErg.Indexes()) lblErg[i].SetCaption("");
    }
  }
  s.SetRedraw(true);
  sizesSelBusy_ = false;
}

void FDX_DIM::FGSizes_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Shift;
  (void)X;
  (void)Y;
  if (Button == ui::vbRightButton) mnuLGND_Click();
}

void FDX_DIM::FGSizes_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode == ui::vbKeyAdd) BackToLastInput();
}

void FDX_DIM::FGSizes_GotFocus() {
  FGSizes.SetBackColorSel(kFocusSelection);
  cmdToPos.SetDefault(true);
}

void FDX_DIM::FGSizes_LostFocus() { FGSizes.SetBackColorSel(kIdleSelection); }
