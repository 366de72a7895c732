// The printed position list: the position grid as a fixed-pitch table on
// landscape pages, with the price sum of the positions that count, the
// price list lines and the project path.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "airoutlet/model/PriceList.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ARX_Print.h"
#include "airoutlet/window/ListFunctions.h"
#include "foundation/ListPrint.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modDruck.h"
#include "foundation/modIniIO.h"
#include "platform/frontend.h"
#include "platform/printer.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace arxprint {

std::vector<std::string> ListPathPieces(std::string s, int lineChars) {
  return listprint::PathPieces(std::move(s), lineChars - 4, lineChars / 2.0);  // two indents
}

}  // namespace arxprint

namespace {

constexpr int kColumns = 30;
constexpr const char* kIndent = "  ";
// The columns of texts that may be long: the type and the order code
// (another program's whole order code stands there). They are narrowed
// and wrapped when the table would not fit the page.
constexpr int kTypeColumn = 3;
constexpr int kOrderCodeColumn = 7;
constexpr int kNarrowestText = 12;

class PositionListPrint {
 public:
  PositionListPrint(ARX& w, gfx::Printer& p) : w_(w), p_(p), page_(p, 8, 2) {}

  void SetUp() { page_.SetUp(); }

  void Run() {
    ui::FlexGrid& g = w_.FGPosList;
    Header();
    Widths();
    ColumnHeader();
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
      PositionLine(r);
      if (page_.Full()) {
        page_.Foot();
        p_.NewPage();
        Header();
      }
      sum_.Add(g.TextMatrix(r, 1), g.TextMatrix(r, 27));
    }
    Closing();
    page_.Foot();
    arxprint::EndJob(w_, p_, "Positionsliste");
  }

 private:
  bool Printed(int k) const { return w_.FGPosList.ColWidth(k) >= 1; }
  void Same(const std::string& s) { p_.PrintSameLine(s); }
  void Line(const std::string& s = "") { p_.Print(s); }
  void MoveX(double dx) { p_.SetCurrentX(p_.CurrentX() + dx); }
  void MoveY(double dy) { p_.SetCurrentY(p_.CurrentY() + dy); }

  void Header() {
    page_.Head("Positionsliste");
    Line();
  }

  // Columns 12 to 16 count with two decimals, as they may be printed.
  void Widths() {
    ui::FlexGrid& g = w_.FGPosList;
    for (int k = 0; k < kColumns && k < g.Cols(); ++k) width_[k] = vb::Len(g.TextMatrix(0, k));
    for (int r = 1; r < g.Rows(); ++r)
      for (int k = 0; k < kColumns && k < g.Cols(); ++k) {
        std::string t = g.TextMatrix(r, k);
        if (k >= 12 && k <= 16) t = vb::Format(CellNumber(t), "0.00");
        width_[k] = std::max(width_[k], vb::Len(t));
      }
    width_[1] = 1;
    width_[18] = width_[19] = width_[20] = 5;
    width_[21] = 2;
    width_[22] = 3;
    width_[24] = 2;
    width_[25] = 6;
    int narrowest = kNarrowestText;
    for (int k : {kTypeColumn, kOrderCodeColumn})
      if (k < g.Cols()) narrowest = std::max(narrowest, vb::Len(g.TextMatrix(0, k)));
    // The table ends a blank before the date, as far from the right edge
    // as the margin from the left.
    listprint::FitColumns(width_, [this](int k) { return k < w_.FGPosList.Cols() && Printed(k); },
                          page_.LineChars() - 1, {kTypeColumn, kOrderCodeColumn}, narrowest);
  }


  // The captions of the icon columns are written here, partly with Symbol
  // characters; those of columns 1, 18 and 20 stand a line higher.
  void ColumnHeader() {
    ui::FlexGrid& g = w_.FGPosList;
    p_.SetFontBold(true);
    Same(kIndent);
    for (int k = 0; k < kColumns && k < g.Cols(); ++k) {
      if (!Printed(k)) continue;
      const std::string caption = g.TextMatrix(0, k);
      const int cw = width_[k];
      const int pad = std::max(0, cw - vb::Len(caption));
      const double blank = p_.TextWidth(" "), up = p_.TextHeight(" ");
      switch (k) {
        case 1:
          MoveY(-up);
          MoveX(-blank * vb::IntDiv(vb::Len(caption) - cw, 2));
          Same(caption);
          MoveY(up);
          break;
        case 18:
          // Right-aligned in its column like the plain captions: a caption
          // shorter than the column would pull every caption behind it
          // over the value of the column before.
          MoveY(-up);
          Same(vb::Space(pad) + caption + " ");
          MoveY(up);
          break;
        case 19:
          MoveX(-2 * blank);
          Same("v(A,W");
          page_.SymbolChar("^");
          Same("A)");
          break;
        case 20:
          MoveY(-up);
          MoveX(-2 * blank);
          Same("v(B,W");
          page_.SymbolChar("^");
          Same("B)");
          MoveY(up);
          break;
        case 21:
          Same(vb::Space(cw - 2));
          page_.SymbolChar("D");
          Same("P ");
          break;
        case 22:
          Same(vb::Space(cw - 3) + "L");
          page_.Subscript("WA");
          break;
        case 24:
          Same("IN ");
          break;
        case 25:
          Same(vb::Space(cw - 6));
          page_.SymbolChar("D");
          Same("t/");
          page_.SymbolChar("D");
          Same("t");
          page_.Subscript("0");
          break;
        case kTypeColumn:
        case kOrderCodeColumn:
          // Text columns print their texts from the left: so their captions.
          Same(caption + vb::Space(pad + 1));
          break;
        default:
          if (caption.empty())
            Same(vb::Space(cw + 1));
          else
            Same(vb::Space(pad) + caption + " ");
      }
    }
    p_.SetFontBold(false);
    p_.SetFontSize(8);
    Line();
  }

  void PositionLine(int r) {
    ui::FlexGrid& g = w_.FGPosList;
    Same(kIndent);
    for (int k = 0; k < kColumns && k < g.Cols(); ++k) {
      if (!Printed(k)) continue;
      std::string t = g.TextMatrix(r, k);
      if (((k >= 12 && k <= 16) || (k >= 18 && k <= 20)) && CellNumber(t) != 0) t = FmtStrDec2(t);
      if (k == 24) t = "  " + t;
      if (k == 25) t = " " + t;
      if (k == kTypeColumn || k == kOrderCodeColumn)
        page_.WrapCell(t, width_[k], false);
      else
        page_.Cell(t, width_[k], k == 0);
    }
    page_.EndRow();
  }

  void Closing() {
    ui::FlexGrid& g = w_.FGPosList;
    int lineWidth = 0;
    for (int k = 0; k < kColumns && k < g.Cols(); ++k)
      if (Printed(k)) lineWidth += width_[k] + 1;
    page_.SumLine(lineWidth, sum_.Value());
    Line(kIndent + LngText("PrPrLiS") + " " + PriceTitle());
    Line(kIndent + PriceModeText());
    for (const std::string& piece : arxprint::ListPathPieces(gProjectFile, page_.LineChars())) Line(kIndent + piece);
  }

  ARX& w_;
  gfx::Printer& p_;
  listprint::ListPage page_;
  std::vector<int> width_ = std::vector<int>(kColumns, 0);
  listprint::PriceSum sum_;
};

}  // namespace

void ARX::cmdpripos_Click() {
  if (FGPosList.Rows() == FGPosList.FixedRows()) return;
  listprint::RunPrintCommand(*this, cmdpripos, [this](gfx::Printer& printer) {
    PositionListPrint print(*this, printer);
    print.SetUp();
    print.Run();
  });
}
