// The prints of the main window: the data sheet of the selected damper on
// one portrait page and the position list of the project on landscape
// pages, both on the character grid of a fixed-pitch font.
#include "firedamper/core/FDX_Print.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <vector>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/AccessoryCatalogue.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/Vocabulary.h"
#include "firedamper/model/modFDXPreis.h"
#include "foundation/DIVERS.h"
#include "foundation/MATH.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modDruck.h"
#include "foundation/modIniIO.h"
#include "louvre/LvxShared.h"
#include "platform/frontend.h"
#include "platform/printer.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace fdxprint {

namespace {
JobObserver& Observer() {
  static JobObserver observer;
  return observer;
}
}  // namespace

void SetJobObserverForTesting(JobObserver observer) { Observer() = std::move(observer); }

std::vector<std::string> PathPieces(std::string s, int limit, double half) {
  std::vector<std::string> pieces;
  while (!s.empty()) {
    const int length = vb::Len(s);
    int p = 0;
    for (int i = std::min(limit, length); i >= 1; --i) {
      const std::string c = vb::Mid(s, i, 1);
      if (c == "\\" || c == "/") {
        p = i;
        break;
      }
    }
    if (p < half) p = limit;
    if (p > length) p = length;
    if (p < 1) p = length;  // a line too narrow for the rule takes the rest
    pieces.push_back(vb::Left(s, p));
    s = vb::Mid(s, p + 1);
  }
  return pieces;
}

}  // namespace fdxprint

namespace {

// s right-aligned in n characters; a longer s keeps its last n.
std::string R(int n, const std::string& s) { return vb::Right(vb::Space(n) + s, n); }

std::string About(const std::string& key) { return IniGetValue("ABOUT", key, "", 0, gProjectFile); }

std::string ErrorText(const std::exception& e) {
  if (const auto* v = dynamic_cast<const vb::Error*>(&e)) return v->Description();
  return e.what();
}

void ShowPrintError(const std::exception& e) {
  ui::MsgBox(vb::Replace(LngText("txtPrErr"), "\\n", "\r\n") + "\"" + ErrorText(e) + "\"", ui::vbExclamation,
             LngText("lblWARN"));
}

template <typename Step>
void Ignoring(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
    // The set-up goes on with what the printer has.
  }
}

// Hands the pages to a test's observer, ends the job and names a PDF in
// the status line: a queue prints on paper, a PDF lies in a folder the
// user must find.
void EndJob(FDX_DIM& w, gfx::Printer& printer, const std::string& jobName) {
  if (fdxprint::Observer()) {
    std::vector<gfx::PrintedPage> pages = printer.Pages();
    pages.push_back(printer.CurrentPage());
    fdxprint::Observer()(pages);
  }
  printer.SetJobName(jobName);
  const std::string pdf = printer.EndDoc();
  if (!pdf.empty()) w.lblStatus.SetCaption(vb::Replace(LngText("txtPDFOrt"), "%s", pdf));
}

// Drops what a failed job printed so far, so that it does not come out
// with the next one.
void DropJob(gfx::Printer& printer) {
  try {
    printer.KillDoc();
  } catch (const std::exception&) {
    // No job to drop.
  }
}

bool OneOf(std::int32_t v, std::initializer_list<std::int32_t> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

}  // namespace

// ---- Data sheet -------------------------------------------------------------------

void FDX_DIM::cmdPrint_Click() {
  const int row = FGErgebnis.Row();
  if (row < 2) {
    ShowInfo("txtNoLine");
    cmdPrint.SetEnabled(true);
    SetMousePointer(1);
    return;
  }
  if (FGErgebnis.ForeColor() != 0) {
    ShowInfo("txtReCALC");
    return;
  }
  cmdPrint.SetEnabled(false);
  SetMousePointer(11);
  SelectSavedPrinter();
  gfx::Printer& printer = gfx::CurrentPrinter();

  Ignoring([&] { printer.SetOrientation(gfx::vbPRORPortrait); });
  Ignoring([&] { printer.SetFontName("Courier New"); });
  Ignoring([&] { printer.SetFontSize(10); });
  Ignoring([&] { printer.SetFontBold(false); });
  Ignoring([&] { printer.SetFontItalic(false); });
  Ignoring([&] { printer.SetFontUnderline(false); });
  Ignoring([&] { printer.SetFontStrikethru(false); });
  int W = 0;
  Ignoring([&] { W = vb::CInt(printer.ScaleWidth() / printer.TextWidth("W") - 1 - 8); });

  try {
    const std::string M = vb::Space(8);
    const std::string indent = M + vb::Space(27);
    auto line = [&](const std::string& text = "") { printer.Print(text); };
    auto labelLine = [&](const std::string& key, const std::string& value) {
      line(M + LngTextPadded(key, 25) + ": " + value);
    };
    auto captionOf = [](const ui::Label& l) { return vb::Replace(l.Caption(), "&", ""); };
    const std::int32_t type = DamperTypeData.TypeIndex;

    // Head.
    printer.SetCurrentX(0);
    printer.SetCurrentY(72);
    line();
    const std::string date = vb::FormatDate(vb::Date(), "DD/MMMM YYYY");
    line(vb::Space(std::max(0, W - vb::Len(date))) + date);
    if (!About("PRO-NR").empty() || !About("PRO-NAME").empty())
      line(M + R(9, LngText("PrProje")) + R(20, About("PRO-NR")) + " " + About("PRO-NAME"));
    if (!About("LV-NR").empty() || !About("LV-NAME").empty())
      line(M + R(9, LngText("PrLV")) + R(20, About("LV-NR")) + " " + About("LV-NAME"));
    std::string customer = IniGetLines("ABOUT", "KUNDE", gProjectFile);
    if (!customer.empty() || !About("KUNDE-NR").empty()) {
      line(M + R(9, LngText("PrKU")) + R(20, About("KUNDE-NR")) + " " + SplitFirst(customer, "\r\n"));
      while (!customer.empty()) line(M + vb::Space(30) + SplitFirst(customer, "\r\n"));
    }
    if (!About("TELFAX").empty()) line(M + R(9, LngText("PrTEL")) + About("TELFAX"));
    if (!About("CLERC").empty()) line(M + LngText("PrBear") + " " + About("CLERC"));
    line();

    // Selection.
    if (PositionLoaded) {
      std::string position = IniGetValue(CurrentSection, "Position", "", 0, gProjectFile);
      if (!position.empty()) labelLine("shoPOS", SplitFirst(position, "^"));
    }
    const std::int32_t group = DamperSelection.TypeGroup;
    labelLine("shoTyp", LngText(group == 1 || group == 3 ? TypeCode(type) : TypeText(type)));
    const std::string frame = FramePartText();
    if (!frame.empty())
      for (const std::string& part : vb::Split(frame, ",")) line(indent + vb::Trim(part));
    if (DamperSelection.KoGeh && !OneOf(type, {20, 23, 24, 25, 27})) line(indent + chkKoGeh.Tag());
    if (DamperSelection.KoLot) line(indent + chkKoLot.Tag());

    // The actuator text, broken at blanks into the room behind the labels.
    printer.PrintSameLine(M + LngTextPadded("prnAntriebe", 25) + ": ");
    std::string actuator = ActuatorPrintText(DamperTypeData.ActuatorCode);
    const int chunk = W - 35;
    do {
      int p = 0;
      if (vb::Len(actuator) >= chunk && chunk >= 1) p = vb::InStrRev(vb::Left(actuator, chunk), " ");
      if (p == 0) p = chunk;
      if (p < 1) p = vb::Len(actuator);  // a sheet too narrow for the rule takes the rest
      line(vb::Left(actuator, p));
      actuator = vb::Mid(actuator, p + 1);
      if (!actuator.empty()) printer.PrintSameLine(indent);
    } while (!actuator.empty());

    if (OneOf(type, {20, 23, 24, 25, 27})) {
      labelLine(captionOf(lblRevOpen), cmbRevOpen.Text());
      labelLine(captionOf(lblKblAusf), cmbAusf.Text());
    }
    if (!vb::Trim(cmbEnds.Text()).empty()) {
      std::int32_t variant = DamperSelection.EndSwitch;
      labelLine("prnEnds", EndSwitchPrintText(variant));
    }

    // Dimensions and results.
    labelLine("sorBm", R(7, lblErg[6].Caption()) + " mm");
    if (!lblErg[7].Caption().empty() && !IsRoundType(type)) {
      if (type == 16 || type == 31)
        labelLine("txtxeTyp", lblErg[7].Caption() + " " + LngText("txtOrdSep"));
      else
        labelLine("sorHm", R(7, lblErg[7].Caption()) + " mm");
    }
    const bool hasLength = !lblErg[8].Caption().empty();
    if (hasLength) labelLine("sorLm", R(7, lblErg[8].Caption()) + " mm");
    line();
    labelLine("sorVol", R(6, lblErg[0].Caption()) + " m³/h");
    labelLine("sordP", R(6, lblErg[1].Caption()) + " Pa");
    if (hasLength) labelLine("sorv0", R(6, lblErg[2].Caption()) + " m/s");
    labelLine("sorva", R(6, lblErg[3].Caption()) + " m/s");
    labelLine("sorLW", R(6, lblErg[4].Caption()) + " dB(A)");
    labelLine("sorKG", R(6, lblErg[5].Caption()) + " kg");
    if (Text1[9].Enabled()) labelLine(captionOf(lbText1[9]), R(6, lblErg[9].Caption()) + " Pa");
    line();

    // Installation.
    if (DamperSelection.Einbau != 0 && (!cmbAnsch[0].Text().empty() || !cmbAnsch[1].Text().empty())) {
      line(M + LngText("txtAnschl"));
      for (int side = 0; side <= 1; ++side) {
        std::string s = cmbAnsch[side].Text();
        if (DamperSelection.AnschlussBySide[static_cast<size_t>(side)] == 0)
          s += " / " + cmbAnbau[side].Text() + " " + LngText("txtOrdSep");
        if (!s.empty()) labelLine(side == 0 ? "txtAntrieb" : "txtNoAntrieb", s);
      }
    }
    if (lblLuRi.Visible()) {
      labelLine(captionOf(lblLuRi), cmbLuRi.Text());
      if (lblVStell.Visible()) labelLine(captionOf(lblVStell), cmbVStell.Text());
      line();
    }
    if (OneOf(DamperSelection.AnbauBySide[0], {4, 8, 10}) || OneOf(DamperSelection.AnbauBySide[1], {4, 7, 8, 10})) {
      line();
      // Each line of the note starts at the margin.
      for (const std::string& part : vb::Split(LngText("infBAUS"), "\\n")) line(M + part);
    }
    if (PositionLoaded) {
      std::string text;
      const std::string stored = IniGetSection(CurrentSection + "T1", gProjectFile);
      for (std::string_view l : vb::SplitLines(stored)) {
        if (!text.empty()) text += "\r\n";
        text += vb::Left(l, 1) == "|" ? std::string(l.substr(1)) : std::string(l);
      }
      while (vb::Right(text, 2) == "\r\n") text = vb::Left(text, vb::Len(text) - 2);
      if (!text.empty()) {
        line();
        while (!text.empty()) line(M + WrapLine(static_cast<std::int16_t>(W - 8), text));
      }
    }

    // Price and project path.
    line();
    line(M + LngText("PrPrLiN") + " " + fdx::PriceTitle() + ": " + FGErgebnis.TextMatrix(row, 13) + " " +
         fdx::PriceUnit());
    line(M + lvx::PriceModeText());
    if (PositionLoaded) {
      line();
      for (const std::string& piece : fdxprint::PathPieces(gProjectFile, W - 16, W / 2.0)) line(M + piece);
    }

    printer.SetFontSize(8);
    const std::string see = LngText("txtSeeAH");
    printer.SetCurrentY(printer.ScaleHeight() - printer.TextHeight(see));
    printer.SetCurrentX(printer.ScaleWidth() - printer.TextWidth(see));
    printer.PrintSameLine(see);
    EndJob(*this, printer, "Datenblatt");
  } catch (const std::exception& e) {
    ShowPrintError(e);
    DropJob(printer);
  }
  cmdPrint.SetEnabled(true);
  SetMousePointer(1);
}

// ---- Position list ----------------------------------------------------------------

namespace {

constexpr int kListColumns = 18;

class PositionListPrint {
 public:
  PositionListPrint(FDX_DIM& w, gfx::Printer& p) : w_(w), p_(p), g_(w.FGPoslist) {}

  void SetUp() {
    Ignoring([&] { p_.SetOrientation(gfx::vbPRORLandscape); });
    Ignoring([&] { p_.SetFontName("Courier New"); });
    Ignoring([&] { p_.SetFontSize(8); });
    Ignoring([&] { p_.SetFontBold(false); });
    Ignoring([&] { p_.SetFontItalic(false); });
    Ignoring([&] { p_.SetFontUnderline(false); });
    Ignoring([&] { p_.SetFontStrikethru(false); });
    Ignoring([&] { cw_ = vb::CLng(p_.TextWidth("W")); });
    Ignoring([&] { ch_ = vb::CLng(p_.TextHeight("W")); });
    Ignoring([&] { lineChars_ = vb::CInt(p_.ScaleWidth() / cw_ - 1 - 2); });
  }

  void Run() {
    Widths();
    Head();
    const double scale = Pow10(fdx::PriceDecimals());
    for (int r = g_.FixedRows(); r < g_.Rows(); ++r) {
      PositionLine(r);
      if (p_.CurrentY() > p_.ScaleHeight() - 3 * p_.TextHeight("X")) {
        Foot();
        p_.NewPage();
        Head();
      }
      const std::string kind = g_.TextMatrix(r, 1);
      if (kind == "N" || kind == "A") sum_ += vb::CDbl(g_.TextMatrix(r, 15)) * scale;
    }
    // The sum ends where the texts of the total price column end.
    int lineWidth = 0;
    for (int c = 0; c <= 15; ++c) lineWidth += width_[static_cast<size_t>(c)] + 1;
    const std::string sumText = LngText("txtSum") + ": " + vb::Format(sum_ / scale, gPriceFormat);
    p_.SetFontBold(true);
    Line(M + vb::Space(std::max(0, lineWidth - vb::Len(sumText) - 1)) + sumText);
    p_.SetFontBold(false);
    Line(M + LngText("PrPrLiS") + " " + fdx::PriceTitle());
    Line(M + lvx::PriceModeText());
    for (const std::string& piece : fdxprint::PathPieces(gProjectFile, lineChars_ - 4, lineChars_ / 2.0))
      Line(M + piece);
    Foot();
    EndJob(w_, p_, "Positionsliste");
  }

 private:
  const std::string M = "  ";

  bool Printed(int c) const { return g_.ColWidth(c) >= 1; }
  void Same(const std::string& s) { p_.PrintSameLine(s); }
  void Line(const std::string& s = "") { p_.Print(s); }
  void MoveX(double dx) { p_.SetCurrentX(p_.CurrentX() + dx); }
  void MoveY(double dy) { p_.SetCurrentY(p_.CurrentY() + dy); }
  int Columns() const { return std::min(kListColumns, g_.Cols()); }

  std::string OrderCode(int r) const {
    return IniGetValue(g_.TextMatrix(r, 17), "BEST", g_.TextMatrix(r, 3), 0, gProjectFile);
  }

  void Widths() {
    for (int c = 0; c < Columns(); ++c) width_[static_cast<size_t>(c)] = vb::Len(g_.TextMatrix(0, c));
    for (int r = 1; r < g_.Rows(); ++r)
      for (int c = 0; c < Columns(); ++c) {
        int& w = width_[static_cast<size_t>(c)];
        w = std::max(w, vb::Len(g_.TextMatrix(r, c)));
        if (c == 3) w = std::max(w, vb::Len(OrderCode(r)));
      }
    width_[7] = 5;
    width_[4] += 2;
  }

  void Head() {
    ++page_;
    p_.SetCurrentX(0);
    p_.SetCurrentY(216);
    Line();
    const std::string d = vb::FormatDate(vb::Date(), "DD/MMMM YYYY");
    Line(M + vb::Space(std::max(0, lineChars_ - vb::Len(d))) + d);
    if (!About("PRO-NR").empty() || !About("PRO-NAME").empty())
      Line(M + "Projekt:" + R(20, About("PRO-NR")) + " " + About("PRO-NAME"));
    if (!About("LV-NR").empty() || !About("LV-NAME").empty())
      Line(M + "     LV:" + R(20, About("LV-NR")) + " " + About("LV-NAME"));
    Line();
    Line(M + LngText("txtPosLi"));

    p_.SetFontBold(true);
    Same(M);
    for (int c = 0; c < Columns(); ++c) {
      if (!Printed(c)) continue;
      const int w = width_[static_cast<size_t>(c)];
      const std::string caption = g_.TextMatrix(0, c);
      // A caption wider than its column starts at the column (no blanks
      // in front) rather than stopping the print.
      switch (c) {
        case 3: {
          const std::string s = LngText("shoBest");
          Same(vb::Space(std::max(0, w - vb::Len(s))) + s + " ");
          break;
        }
        case 7:
          Same(vb::Space(std::max(0, w - 2)));
          SymbolChar("D");
          Same("P ");
          break;
        case 9:
          Same("  v");
          Subscript("0");
          break;
        case 8:
          Same(vb::Space(std::max(0, w - 3)) + "L");
          Subscript("WA");
          break;
        default:
          if (caption.empty())
            Same(vb::Space(w + 1));
          else
            Same(vb::Space(std::max(0, w - vb::Len(caption))) + caption + " ");
      }
    }
    p_.SetFontBold(false);
    p_.SetFontSize(8);
    Line();
  }

  void Foot() {
    const std::string s = vb::Replace(LngText("txtSeite"), "%s", std::to_string(page_));
    p_.SetCurrentY(p_.ScaleHeight() - 1.5 * p_.TextHeight("X"));
    p_.SetCurrentX(vb::IntDiv(vb::CLng(p_.ScaleWidth() - p_.TextWidth(s)), 2));
    Same(s);
  }

  // One character of the symbol font, ending where its character cell ends.
  void SymbolChar(const std::string& s) {
    p_.SetFontName("Symbol");
    MoveY(-vb::IntDiv(ch_, 8));
    MoveX(cw_ - p_.TextWidth(s));
    Same(s);
    MoveY(vb::IntDiv(ch_, 8));
    p_.SetFontName("Courier New");
  }

  // A short text small, on the bottom of the line; the cursor moves on by
  // one cell more than the text has characters.
  void Subscript(const std::string& s) {
    MoveY(p_.TextHeight("X"));
    p_.SetFontSize(6);
    const double h = p_.TextHeight(s);
    MoveY(-h);
    Same(s);
    MoveY(h);
    MoveX(-p_.TextWidth(s));
    p_.SetFontSize(8);
    MoveY(-p_.TextHeight("X"));
    MoveX((vb::Len(s) + 1) * p_.TextWidth("L"));
  }

  void PositionLine(int r) {
    Same(M);
    for (int c = 0; c < Columns(); ++c) {
      if (!Printed(c)) continue;
      const std::string s = c == 3 ? OrderCode(r) : g_.TextMatrix(r, c);
      const int pad = width_[static_cast<size_t>(c)] - vb::Len(s);
      if (pad >= 0) {
        if (!vb::IsNumeric(s) && c != 0)
          Same(s + vb::Space(pad + 1));
        else
          Same(vb::Space(pad) + s + " ");
      } else {
        // Wider than its column: the next column keeps its place and
        // overprints the end.
        Same(s);
        MoveX((pad + 1) * p_.TextWidth(" "));
      }
    }
    Line();
    MoveY(vb::IntDiv(vb::CLng(p_.TextHeight("X")), 4));
  }

  FDX_DIM& w_;
  gfx::Printer& p_;
  ui::FlexGrid& g_;
  std::int32_t cw_ = 1, ch_ = 1;
  int lineChars_ = 0;
  std::array<int, kListColumns> width_{};
  int page_ = 0;
  double sum_ = 0;
};

}  // namespace

void FDX_DIM::cmdpripos_Click() {
  if (FGPoslist.Rows() == FGPoslist.FixedRows()) return;
  cmdpripos.SetEnabled(false);
  SetMousePointer(11);
  SelectSavedPrinter();
  gfx::Printer& printer = gfx::CurrentPrinter();
  PositionListPrint print(*this, printer);
  print.SetUp();
  try {
    print.Run();
  } catch (const std::exception& e) {
    ShowPrintError(e);
    DropJob(printer);
  }
  cmdpripos.SetEnabled(true);
  SetMousePointer(1);
}
