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
#include "foundation/ProgramContext.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SafeLinks.h"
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

std::string PointFormat(double value, const char* picture) {
  return vb::Replace(vb::Format(value, picture), ",", ".");
}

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
  // A damper without a list price keeps its row but shows no price.
  const std::int32_t price = fdx::DamperPrice();
  put(13, price < 0 ? std::string() : vb::Format(fdx::ConvertPrice(price), gPriceFormat), kValueBack);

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
