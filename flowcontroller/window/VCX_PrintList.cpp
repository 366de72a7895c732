// The printed position list: the position grid as the window shows it
// (every row, every visible column) as a fixed-pitch table in Courier New
// of 8 points on landscape pages, with the price sum of the kinds N and A,
// the price list lines and the project path.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VCX_Print.h"
#include "foundation/ListPrint.h"
#include "foundation/MATH.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/printer.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

constexpr int kColumns = 17;
constexpr int kKindColumn = 1;
constexpr int kOrderColumn = 3;
constexpr int kTotalPriceColumn = 14;
constexpr int kSectionColumn = 16;

class PositionListPrint {
 public:
  PositionListPrint(ui::FlexGrid& grid, gfx::Printer& p) : g_(grid), p_(p), page_(p, 8, 2) {}

  std::string Run() {
    page_.SetUp();
    Widths();
    Head();
    listprint::PriceSum sum(Pow10(PriceDecimals()));
    for (int r = g_.FixedRows(); r < g_.Rows(); ++r) {
      Same(M());
      for (int c = 0; c < Columns(); ++c)
        if (Printed(c)) Cell(r, c);
      page_.EndRow();
      if (page_.Full()) {
        page_.Foot();
        p_.NewPage();
        Head();
      }
      sum.Add(g_.TextMatrix(r, kKindColumn), g_.TextMatrix(r, kTotalPriceColumn));
    }
    // The sum ends one character before the end of the total price column,
    // hidden columns counted.
    int tableWidth = 0;
    for (int c = 0; c <= kTotalPriceColumn; ++c) tableWidth += width_[static_cast<size_t>(c)] + 1;
    page_.SumLine(tableWidth, sum.Value());
    p_.Print(M() + LngText("PrPrLiS") + " " + PriceTitle());
    p_.Print(M() + PriceModeText());
    const int W = page_.LineChars();
    for (const std::string& piece : listprint::PathPieces(gProjectFile, W - 4, W / 2.0)) p_.Print(M() + piece);
    page_.Foot();
    return listprint::EndJob(p_, print::JobObserverOfPrints(), "Positionsliste");
  }

 private:
  const std::string& M() const { return page_.Margin(); }
  int Columns() const { return std::min(kColumns, g_.Cols()); }
  bool Printed(int c) const { return g_.ColWidth(c) > 0; }
  void Same(const std::string& s) { p_.PrintSameLine(s); }

  // The full order code of the row's position; the grid shows its head.
  std::string OrderCode(int r) const {
    return IniGetValue(g_.TextMatrix(r, kSectionColumn), "BEST", g_.TextMatrix(r, kOrderColumn), 0, gProjectFile);
  }

  void Widths() {
    for (int c = 0; c < Columns(); ++c) {
      int& w = width_[static_cast<size_t>(c)];
      w = 0;
      for (int r = 0; r < g_.Rows(); ++r) w = std::max(w, vb::Len(g_.TextMatrix(r, c)));
    }
    int& order = width_[kOrderColumn];
    for (int r = 1; r < g_.Rows(); ++r) order = std::max(order, vb::Len(OrderCode(r)));
    // The column is as wide as its printed caption, which would run into
    // the next column otherwise.
    order = std::max(order, vb::Len(LngText("shoBest")));
    width_[7] = 5;
    width_[4] += 2;
    width_[8] = 8;
    width_[9] = 8;
    // Each column after the first one character wider: its values stand
    // at least two blanks from those of the column before it. A table
    // that the page cannot hold so narrows its order codes, which go on in
    // the next line of their row.
    for (int c = 1; c < Columns(); ++c) ++width_[static_cast<size_t>(c)];
    std::vector<int> widths(width_.begin(), width_.end());
    listprint::FitColumns(
        widths, [this](int c) { return c < Columns() && Printed(c); }, page_.LineChars() - 1, {kOrderColumn},
        vb::Len(LngText("shoBest")));
    std::copy(widths.begin(), widths.end(), width_.begin());
  }

  void Head() {
    page_.Head(LngText("txtPosLi"));
    p_.SetFontBold(true);
    Same(M());
    for (int c = 0; c < Columns(); ++c) {
      if (!Printed(c)) continue;
      const int w = width_[static_cast<size_t>(c)];
      const std::string caption = g_.TextMatrix(0, c);
      switch (c) {
        case kOrderColumn: {
          // Left-aligned as the order codes below it.
          const std::string t = LngText("shoBest");
          Same(t + vb::Space(std::max(0, w - vb::Len(t))) + " ");
          break;
        }
        case 7:
          Same(vb::Space(std::max(0, w - 3)));
          page_.SymbolChar("D");
          Same("P");
          page_.Subscript("S");
          break;
        case 8:
          Same(" L");
          page_.Subscript(LngText("prnLWSt"));
          break;
        case 9:
          Same(" L");
          page_.Subscript(LngText("prnLWAb"));
          break;
        case 10:
          Same(vb::Space(std::max(0, w - 2)) + "v");
          page_.Subscript("A");
          break;
        default:
          if (vb::Trim(caption).empty())
            Same(vb::Space(w + 1));
          else
            Same(vb::Space(std::max(0, w - vb::Len(caption))) + caption + " ");
      }
    }
    p_.SetFontBold(false);
    p_.SetFontSize(page_.FontSize());
    p_.Print();
  }

  void Cell(int r, int c) {
    const std::string s = c == kOrderColumn ? OrderCode(r) : g_.TextMatrix(r, c);
    const int w = width_[static_cast<size_t>(c)];
    const int pad = w - vb::Len(s);
    const bool right = c == 0 || listprint::NumberCell(s);
    // The sound columns end two characters before the column's end.
    if ((c == 8 || c == 9) && right && pad >= 1) return Same(vb::Space(pad - 1) + s + "  ");
    if (c == kOrderColumn) return page_.WrapCell(s, w, false);
    page_.Cell(s, w, right);
  }

  ui::FlexGrid& g_;
  gfx::Printer& p_;
  listprint::ListPage page_;
  std::array<int, kColumns> width_{};
};

}  // namespace

void VCX_DIM::cmdpripos_Click() {
  if (FGPoslist.Rows() <= FGPoslist.FixedRows()) return;
  std::string pdf;
  listprint::RunPrintCommand(
      *this, cmdpripos, [&](gfx::Printer& p) { pdf = PositionListPrint(FGPoslist, p).Run(); },
      [&] {
        if (!pdf.empty()) lblStatus.SetCaption(vb::Replace(LngText("txtPDFOrt"), "%s", pdf));
      });
}

}  // namespace vcx
