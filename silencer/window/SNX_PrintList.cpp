// The printed position list: the position grid as a fixed-pitch table on
// landscape pages, with the price sum of the positions that count, the
// price list lines and the project path.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "foundation/ListPrint.h"
#include "foundation/MATH.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modDruck.h"
#include "foundation/modIniIO.h"
#include "foundation/LvxShared.h"
#include "platform/dialogs.h"
#include "platform/frontend.h"
#include "platform/printer.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "silencer/engine/modQLMPreis.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SNX_PrintList.h"

namespace snx {

namespace print {

namespace {
std::function<void(const std::vector<gfx::PrintedPage>&)>& ListObserver() {
  static std::function<void(const std::vector<gfx::PrintedPage>&)> observer;
  return observer;
}
}  // namespace

void SetListObserverForTesting(std::function<void(const std::vector<gfx::PrintedPage>&)> observer) {
  ListObserver() = std::move(observer);
}

}  // namespace print

namespace {

constexpr int kColumns = 26;
constexpr int kKindColumn = 1;
constexpr int kPressureColumn = 10;
constexpr int kSoundColumn = 11;
constexpr int kTotalPriceColumn = 23;
constexpr int kSectionColumn = 25;

class PositionListPrint {
 public:
  PositionListPrint(SNX_DIM& w, gfx::Printer& p) : w_(w), p_(p), page_(p, 9, 3) {}

  void SetUp() { page_.SetUp(); }

  void Run() {
    ui::FlexGrid& g = w_.FGPosList;
    sum_ = listprint::PriceSum(Pow10(PriceDecimals()));
    Header();
    Widths();
    CaptionRow();
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
      if (g.TextMatrix(r, kSectionColumn).empty()) continue;
      PositionLine(r);
      if (page_.Full()) {
        page_.Foot();
        p_.NewPage();
        ui::DoEvents();
        Header();
      }
      sum_.Add(g.TextMatrix(r, kKindColumn), g.TextMatrix(r, kTotalPriceColumn));
    }
    Closing();
    page_.Foot();
    pdf_ = listprint::EndJob(p_, print::ListObserver(), "Positionsliste");
  }

  const std::string& Pdf() const { return pdf_; }

 private:
  bool Printed(int k) const { return w_.FGPosList.ColWidth(k) > 0; }
  void Same(const std::string& s) { p_.PrintSameLine(s); }
  void Line(const std::string& s = "") { p_.Print(s); }

  void Header() {
    page_.Head(vb::Replace(LngText("lblPos"), "&", ""));
    Line();
  }

  // Rows without a section name are no positions and are not measured.
  void Widths() {
    ui::FlexGrid& g = w_.FGPosList;
    const int cols = std::min(kColumns, g.Cols());
    for (int k = 0; k < cols; ++k) width_[k] = vb::Len(g.TextMatrix(0, k));
    for (int r = 1; r < g.Rows(); ++r) {
      if (g.TextMatrix(r, kSectionColumn).empty()) continue;
      for (int k = 0; k < cols; ++k) width_[k] = std::max(width_[k], vb::Len(g.TextMatrix(r, k)));
    }
  }

  void CaptionRow() {
    ui::FlexGrid& g = w_.FGPosList;
    p_.SetFontBold(true);
    Same(M);
    for (int k = 0; k < std::min(kColumns, g.Cols()); ++k) {
      if (!Printed(k)) continue;
      const std::string caption = g.TextMatrix(0, k);
      const int pad = std::max(0, width_[k] - vb::Len(caption));
      if (k == kPressureColumn) {
        Same(vb::Space(std::max(0, width_[k] - 2)));
        Delta();
        Same("P ");
      } else if (k == kSoundColumn) {
        Same(vb::Space(std::max(0, width_[k] - 3)) + "L");
        SubscriptWA();
      } else if (!caption.empty()) {
        Same(vb::Space(pad) + caption + " ");
      } else {
        Same(vb::Space(width_[k] + 1));
      }
    }
    Line();
    p_.SetFontBold(false);
    p_.SetFontSize(9);
  }

  // The Greek capital delta: "D" of the Symbol font, a little raised, at
  // the right of its character cell.
  void Delta() {
    const double y = p_.CurrentY();
    p_.SetFontName("Symbol");
    p_.SetCurrentY(y - vb::IntDiv(page_.CellHeight(), 8));
    p_.SetCurrentX(p_.CurrentX() + page_.CellWidth() - p_.TextWidth("D"));
    Same("D");
    p_.SetCurrentY(y);
    p_.SetFontName("Courier New");
  }

  // "WA" in 6 points with its foot on the foot of the 9-point line; the
  // print goes on three cells behind the "L".
  void SubscriptWA() {
    const double y = p_.CurrentY();
    const double x = p_.CurrentX();
    const double l = p_.TextWidth("L");
    const double big = p_.TextHeight("X");
    p_.SetFontSize(6);
    p_.SetCurrentY(y + big - p_.TextHeight("X"));
    Same("WA");
    p_.SetFontSize(9);
    p_.SetCurrentY(y);
    p_.SetCurrentX(x + 3 * l);
  }

  void PositionLine(int r) {
    ui::FlexGrid& g = w_.FGPosList;
    Same(M);
    for (int k = 0; k < std::min(kColumns, g.Cols()); ++k) {
      if (!Printed(k)) continue;
      const std::string s = g.TextMatrix(r, k);
      const int pad = std::max(0, width_[k] - vb::Len(s));
      if (!vb::IsNumeric(s) && vb::Val(s) == 0 && k != 0)
        Same(s + vb::Space(pad + 1));
      else
        Same(vb::Space(pad) + s + " ");
    }
    page_.EndRow();
  }

  void Closing() {
    // The sum ends under the last character of the total price column.
    int tableWidth = 0;
    for (int k = 0; k <= kTotalPriceColumn; ++k) tableWidth += width_[k] + 1;
    page_.SumLine(tableWidth, sum_.Value());
    Line(M + LngText("PrPrLiS") + " " + PriceTitle());
    Line(M + lvx::PriceModeText());
    Line();
    for (const std::string& piece : PathPieces(gProjectFile)) Line(M + piece);
  }

  // The path in pieces that end at a folder separator past the middle of
  // the line; a piece without one is cut at the line's room.
  std::vector<std::string> PathPieces(std::string s) const {
    std::vector<std::string> pieces;
    const int W = page_.LineChars();
    const int room = std::max(1, W - 6);
    while (vb::Len(s) > room) {
      int p = 0;
      for (int i = room; i >= 1; --i) {
        const std::string c = vb::Mid(s, i, 1);
        if (c == "\\" || c == "/") {
          p = i;
          break;
        }
      }
      if (p == 0 || p < W / 2.0) p = room;
      pieces.push_back(vb::Left(s, p));
      s = vb::Mid(s, p + 1);
    }
    pieces.push_back(s);
    return pieces;
  }

  SNX_DIM& w_;
  gfx::Printer& p_;
  listprint::ListPage page_;
  const std::string& M = page_.Margin();
  std::array<int, kColumns> width_{};
  listprint::PriceSum sum_;
  std::string pdf_;
};

}  // namespace

void SNX_DIM::cmdpripos_Click() {
  if (FGPosList.Rows() <= FGPosList.FixedRows()) return;
  std::string pdf;
  listprint::RunPrintCommand(
      *this, cmdpripos,
      [&](gfx::Printer& printer) {
        PositionListPrint print(*this, printer);
        print.SetUp();
        print.Run();
        pdf = print.Pdf();
      },
      [&] {
        if (!pdf.empty()) StatusBar1.Panels(1).SetText(vb::Replace(LngText("txtPDFOrt"), "%s", pdf));
      });
}

}  // namespace snx
