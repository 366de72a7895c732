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
  std::vector<std::string> pieces;
  const int room = lineChars - 4;  // two indents
  while (!s.empty()) {
    const int length = vb::Len(s);
    int p = 0;
    for (int i = std::min(room, length); i >= 1; --i) {
      const std::string c = vb::Mid(s, i, 1);
      if (c == "\\" || c == "/") {
        p = i;
        break;
      }
    }
    if (p < lineChars / 2.0) p = room;
    if (p > length) p = length;
    if (p < 1) p = length;  // a line too narrow for the rule takes the rest
    pieces.push_back(vb::Left(s, p));
    s = vb::Mid(s, p + 1);
  }
  return pieces;
}

}  // namespace arxprint

namespace {

constexpr int kColumns = 30;
constexpr const char* kIndent = "  ";

class PositionListPrint {
 public:
  PositionListPrint(ARX& w, gfx::Printer& p) : w_(w), p_(p) {}

  void SetUp() {
    auto ignoring = [](auto&& step) {
      try {
        step();
      } catch (const std::exception&) {
      }
    };
    ignoring([&] { p_.SetOrientation(gfx::vbPRORLandscape); });
    ignoring([&] { p_.SetFontName("Courier New"); });
    ignoring([&] { p_.SetFontSize(8); });
    ignoring([&] { p_.SetFontBold(false); });
    ignoring([&] { p_.SetFontItalic(false); });
    ignoring([&] { p_.SetFontStrikethru(false); });
    ignoring([&] { p_.SetFontUnderline(false); });
    ignoring([&] { p_.SetScaleMode(gfx::vbTwips); });
    ignoring([&] { charWidth_ = vb::CInt(p_.TextWidth("W")); });
    ignoring([&] { charHeight_ = vb::CInt(p_.TextHeight("W")); });
    ignoring([&] { lineChars_ = vb::CInt(p_.ScaleWidth() / charWidth_ - 1 - 2); });
  }

  void Run() {
    ui::FlexGrid& g = w_.FGPosList;
    Header();
    Widths();
    ColumnHeader();
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
      PositionLine(r);
      if (p_.CurrentY() > p_.ScaleHeight() - 3 * p_.TextHeight("X")) {
        Footer();
        p_.NewPage();
        Header();
      }
      const std::string kind = g.TextMatrix(r, 1);
      if (kind == "N" || kind == "A") sum_ += vb::CDbl(g.TextMatrix(r, 27));
    }
    Closing();
    Footer();
    arxprint::EndJob(w_, p_, "Positionsliste");
  }

 private:
  bool Printed(int k) const { return w_.FGPosList.ColWidth(k) >= 1; }
  void Same(const std::string& s) { p_.PrintSameLine(s); }
  void Line(const std::string& s = "") { p_.Print(s); }
  void MoveX(double dx) { p_.SetCurrentX(p_.CurrentX() + dx); }
  void MoveY(double dy) { p_.SetCurrentY(p_.CurrentY() + dy); }

  void Header() {
    ++pageNo_;
    p_.SetCurrentX(p_.ScaleLeft());
    p_.SetCurrentY(216);
    Line();
    const std::string d = vb::FormatDate(vb::Date(), "DD/MMMM YYYY");
    Line(kIndent + vb::Space(std::max(0, lineChars_ - vb::Len(d))) + d);
    auto about = [](const char* key) { return IniGetValue("ABOUT", key, "", 0, gProjectFile); };
    if (!about("PRO-NR").empty() || !about("PRO-NAME").empty())
      Line(std::string(kIndent) + "Projekt:" + vb::Right(vb::Space(20) + about("PRO-NR"), 20) + " " +
           about("PRO-NAME"));
    if (!about("LV-NR").empty() || !about("LV-NAME").empty())
      Line(std::string(kIndent) + "     LV:" + vb::Right(vb::Space(20) + about("LV-NR"), 20) + " " +
           about("LV-NAME"));
    Line();
    Line(std::string(kIndent) + "Positionsliste");
    Line();
  }

  void Footer() {
    const std::string t = vb::Replace(LngText("txtSeite"), "%s", std::to_string(pageNo_));
    p_.SetCurrentY(p_.ScaleHeight() - 1.5 * p_.TextHeight("X"));
    p_.SetCurrentX(vb::IntDiv(vb::CLng(p_.ScaleWidth() - p_.TextWidth(t)), 2));
    Line(t);
  }

  // Columns 12 to 16 count with two decimals, as they may be printed.
  void Widths() {
    ui::FlexGrid& g = w_.FGPosList;
    for (int k = 0; k < kColumns && k < g.Cols(); ++k) width_[k] = vb::Len(g.TextMatrix(0, k));
    for (int r = 1; r < g.Rows(); ++r)
      for (int k = 0; k < kColumns && k < g.Cols(); ++k) {
        std::string t = g.TextMatrix(r, k);
        if (k >= 12 && k <= 16) t = vb::Format(vb::Val(t), "0.00");
        width_[k] = std::max(width_[k], vb::Len(t));
      }
    width_[1] = 1;
    width_[18] = width_[19] = width_[20] = 5;
    width_[21] = 2;
    width_[22] = 3;
    width_[24] = 2;
    width_[25] = 6;
  }

  // One character of the Symbol font, ending where a Courier cell ends.
  void SymbolChar(const std::string& s) {
    p_.SetFontName("Symbol");
    MoveY(-vb::IntDiv(charHeight_, 8));
    MoveX(charWidth_ - p_.TextWidth(s));
    Same(s);
    MoveY(vb::IntDiv(charHeight_, 8));
    p_.SetFontName("Courier New");
  }

  void Subscript(const std::string& s) {
    MoveY(p_.TextHeight("X"));
    p_.SetFontSize(6);
    MoveY(-p_.TextHeight("X"));
    Same(s);
    MoveY(p_.TextHeight("X"));
    MoveX(-p_.TextWidth(s));
    p_.SetFontSize(8);
    MoveY(-p_.TextHeight("X"));
    MoveX(p_.TextWidth("L") * (vb::Len(s) + 1));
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
          MoveY(-up);
          Same(caption);
          MoveY(up);
          break;
        case 19:
          MoveX(-2 * blank);
          Same("v(A,W");
          SymbolChar("^");
          Same("A)");
          break;
        case 20:
          MoveY(-up);
          MoveX(-2 * blank);
          Same("v(B,W");
          SymbolChar("^");
          Same("B)");
          MoveY(up);
          break;
        case 21:
          Same(vb::Space(cw - 2));
          SymbolChar("D");
          Same("P ");
          break;
        case 22:
          Same(vb::Space(cw - 3) + "L");
          Subscript("WA");
          break;
        case 24:
          Same("IN ");
          break;
        case 25:
          Same(vb::Space(cw - 6));
          SymbolChar("D");
          Same("t/");
          SymbolChar("D");
          Same("t");
          Subscript("0");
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
      if (((k >= 12 && k <= 16) || (k >= 18 && k <= 20)) && vb::Val(t) != 0) t = FmtStrDec2(t);
      if (k == 24) t = "  " + t;
      if (k == 25) t = " " + t;
      const int pad = width_[k] - vb::Len(t);
      if (pad >= 0) {
        if (!vb::IsNumeric(t) && k != 0)
          Same(t + vb::Space(pad + 1));
        else
          Same(vb::Space(pad) + t + " ");
      } else {
        // A text wider than its column: the next column keeps its place.
        Same(t);
        MoveX((pad + 1) * p_.TextWidth(" "));
      }
    }
    Line();
    MoveY(vb::IntDiv(vb::CLng(p_.TextHeight("X")), 4));
  }

  void Closing() {
    ui::FlexGrid& g = w_.FGPosList;
    int lineWidth = 0;
    for (int k = 0; k < kColumns && k < g.Cols(); ++k)
      if (Printed(k)) lineWidth += width_[k] + 1;
    const std::string sumText = LngText("txtSum") + ": " + vb::Format(sum_, gPriceFormat);
    p_.SetFontBold(true);
    Line(kIndent + vb::Space(lineWidth - vb::Len(sumText) - 1) + sumText);
    p_.SetFontBold(false);
    Line(kIndent + LngText("PrPrLiS") + " " + PriceTitle());
    Line(kIndent + PriceModeText());
    for (const std::string& piece : arxprint::ListPathPieces(gProjectFile, lineChars_)) Line(kIndent + piece);
  }

  ARX& w_;
  gfx::Printer& p_;
  int charWidth_ = 1, charHeight_ = 1, lineChars_ = 0;
  std::array<int, kColumns> width_{};
  int pageNo_ = 0;
  double sum_ = 0;
};

}  // namespace

void ARX::cmdpripos_Click() {
  if (FGPosList.Rows() == FGPosList.FixedRows()) return;
  cmdpripos.SetEnabled(false);
  SetMousePointer(11);
  SelectSavedPrinter();
  gfx::Printer& printer = gfx::CurrentPrinter();
  PositionListPrint print(*this, printer);
  print.SetUp();
  try {
    print.Run();
  } catch (const std::exception& e) {
    ui::MsgBox(vb::Replace(LngText("txtPrErr"), "\\n", "\r\n") + "\"" + arxprint::ErrorText(e) + "\"",
               ui::vbExclamation, LngText("lblWARN"));
    // What was printed so far must not come out with the next job.
    try {
      printer.KillDoc();
    } catch (const std::exception&) {
    }
  }
  cmdpripos.SetEnabled(true);
  SetMousePointer(1);
}
