/*
 * Turns the position grid into lines of fixed-pitch text and sends them to the printer as one job.
 * The command handler starts the job through the shared print routine, which gets a callback that
 * builds a PositionListPrint and runs it. The run measures the columns first, because captions,
 * cells and the sum line all use the same widths. It then writes the rows, changing pages as they
 * fill, and closes with the sum and the price and project lines.
 */
#include "louvre/window/LVX_ListPrint.h"

#include <algorithm>
#include <vector>

#include "foundation/ListPrint.h"
#include "foundation/LvxShared.h"
#include "foundation/MATH.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "louvre/model/PriceList.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

// Columns 0 to 15 of the position grid; 14 and 15 are hidden.
constexpr int kColumns = 16;
constexpr int kSummedColumns = 14;  // the sum ends under column 13

// Serves one run only: Widths adds to the stored widths, so a second run would print wider
// columns. Printer and grid are held by reference and must outlive the object.
class PositionListPrint {
 public:
  PositionListPrint(gfx::Printer& p, const ui::FlexGrid& g) : p_(p), g_(g), page_(p, 8, 2) {}

  std::string Run() {
    page_.SetUp();
    Widths();
    Head();
    listprint::PriceSum sum(Pow10(PriceDecimals()));
    for (int r = g_.FixedRows(); r < g_.Rows(); ++r) {
      PositionLine(r);
      // The test follows the row, so when the last row fills a page, the sum and closing lines
      // stand on a new page under their own head.
      if (page_.Full()) {
        page_.Foot();
        p_.NewPage();
        Head();
      }
      sum.Add(g_.TextMatrix(r, kListKindColumn), g_.TextMatrix(r, kListTotalColumn));
    }
    int tableWidth = 0;
    // Each column takes its width plus one blank: widths 6 and 9 make 7 + 10 = 17 characters.
    for (int c = 0; c < kSummedColumns; ++c) tableWidth += width_[static_cast<size_t>(c)] + 1;
    page_.SumLine(tableWidth, sum.Value());
    Line(M + LngText("PrPrLiS") + " " + PriceTitle());
    Line(M + PriceModeText());
    const int W = page_.LineChars();
    for (const std::string& piece : listprint::PathPieces(gProjectFile, W - 4, W / 2.0)) Line(M + piece);
    page_.Foot();
    return listprint::EndJob(p_, listprint::SheetObserver(), "Positionsliste");
  }

 private:
  // A grid with fewer than 16 columns is read only as far as it goes.
  int Columns() const { return std::min(kColumns, g_.Cols()); }
  bool Printed(int c) const { return g_.ColWidth(c) != 0; }
  void Same(const std::string& s) { p_.PrintSameLine(s); }
  void Line(const std::string& s = "") { p_.Print(s); }

  std::string OrderCode(int r) const {
    return IniGetValue(g_.TextMatrix(r, kListSectionColumn), "BEST", g_.TextMatrix(r, kListTypeColumn), 0,
                       gProjectFile);
  }

  void Widths() {
    for (int r = 0; r < g_.Rows(); ++r)
      for (int c = 0; c < Columns(); ++c) {
        int& w = width_[static_cast<size_t>(c)];
        w = std::max(w, vb::Len(g_.TextMatrix(r, c)));
        // The order code is printed in place of the type, so the column must hold the longer of
        // the two. Caption rows have no order code.
        if (c == kListTypeColumn && r >= g_.FixedRows()) w = std::max(w, vb::Len(OrderCode(r)));
      }
    // Replaces the measured width, so it must follow the loop; the widening below then makes it 6.
    width_[kListPressureColumn] = 5;
    width_[4] += 2;
    // Each column after the first one character wider: its values stand
    // at least two blanks from those of the column before it.
    for (int c = 1; c < Columns(); ++c) ++width_[static_cast<size_t>(c)];
  }

  // Every page starts with the head and the column captions in bold.
  void Head() {
    page_.Head(LngText("txtPosLi"));
    page_.CaptionRow(
        width_, Columns(), [this](int c) { return Printed(c); }, [this](int c) { return g_.TextMatrix(0, c); },
        [this](int c, int w) {
          // True means the caption has been written here; false leaves it to CaptionRow, which has
          // the text of grid row 0.
          switch (c) {
            case kListTypeColumn: {
              // Left-aligned as the order codes below it.
              const std::string s = LngText("shoBest");
              Same(s + vb::Space(std::max(0, w - vb::Len(s))) + " ");
              return true;
            }
            case kListPressureColumn:
              page_.PressureDropCaption(w);
              return true;
            case kListSoundColumn:
              page_.SoundPowerCaption(w);
              return true;
            default:
              return false;
          }
        });
  }

  void PositionLine(int r) {
    Same(M);
    for (int c = 0; c < Columns(); ++c) {
      // Head skips hidden columns by the same test, which keeps captions above their values.
      if (!Printed(c)) continue;
      const std::string s = c == kListTypeColumn ? OrderCode(r) : g_.TextMatrix(r, c);
      page_.Cell(s, width_[static_cast<size_t>(c)], c == 0);
    }
    page_.EndRow();
  }

  gfx::Printer& p_;
  const ui::FlexGrid& g_;
  listprint::ListPage page_;
  // Refers into page_, so it must be declared after it: members are initialised in the order of
  // declaration.
  const std::string& M = page_.Margin();
  std::vector<int> width_ = std::vector<int>(kColumns, 0);
};

}  // namespace

std::string PrintPositionList(gfx::Printer& printer, const ui::FlexGrid& FGPoslist) {
  PositionListPrint print(printer, FGPoslist);
  return print.Run();
}

void PrintPositionListCommand(ui::Form& window, ui::CommandButton& cmdpripos, ui::Label& lblStatus,
                              const ui::FlexGrid& FGPoslist) {
  // A grid with nothing but its caption rows starts no job.
  if (FGPoslist.Rows() <= FGPoslist.FixedRows()) return;
  std::string pdf;
  listprint::RunPrintCommand(
      window, cmdpripos, [&](gfx::Printer& printer) { pdf = PrintPositionList(printer, FGPoslist); },
      [&] {
        // pdf is filled by the first callback and stays empty when the job gave no PDF; the status
        // line is then left alone.
        if (!pdf.empty()) lblStatus.SetCaption(vb::Replace(LngText("txtPDFOrt"), "%s", pdf));
      });
}

}  // namespace lvx
