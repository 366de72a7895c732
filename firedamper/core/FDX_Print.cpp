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
#include "firedamper/core/TOPOSLIS.h"
#include "firedamper/model/DamperOrderCode.h"
#include "firedamper/model/AccessoryCatalogue.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/Vocabulary.h"
#include "firedamper/model/modFDXPreis.h"
#include "foundation/DIVERS.h"
#include "foundation/PriceListHeader.h"
#include "foundation/ListPrint.h"
#include "foundation/MATH.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SharedHelpers.h"
#include "foundation/modDruck.h"
#include "foundation/modIniIO.h"
#include "foundation/LvxShared.h"
#include "platform/frontend.h"
#include "platform/printer.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace fdxprint {

// The program's prints have one observer: the sheets' own.
void SetJobObserverForTesting(JobObserver observer) { listprint::SetSheetObserverForTesting(std::move(observer)); }

std::vector<std::string> PathPieces(std::string s, int limit, double half) {
  return listprint::PathPieces(std::move(s), limit, half);
}

}  // namespace fdxprint

namespace {

// s right-aligned in n characters; a longer s keeps its last n.
std::string R(int n, const std::string& s) { return vb::Right(vb::Space(n) + s, n); }

// Names a PDF in the status line: a queue prints on paper, a PDF lies in
// a folder the user must find.
void ShowPdf(FDX_DIM& w, const std::string& pdf) {
  if (!pdf.empty()) w.lblStatus.SetCaption(vb::Replace(LngText("txtPDFOrt"), "%s", pdf));
}

// Hands the pages to a test's observer and ends the job.
void EndJob(FDX_DIM& w, gfx::Printer& printer, const std::string& jobName) {
  ShowPdf(w, listprint::EndJob(printer, listprint::SheetObserver(), jobName));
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
  if (!ResultsMayBeUsed(hWnd(), FGErgebnis.ForeColor() != 0)) return;
  cmdPrint.SetEnabled(false);
  SetMousePointer(11);
  listprint::SheetJob job(8);
  gfx::Printer& printer = job.Printer();
  const int W = job.TextEnd();

  try {
    const std::string M = vb::Space(8);
    const std::string indent = M + vb::Space(27);
    // A line too long for the page goes on under the values.
    auto line = [&](const std::string& text = "") { job.Line(text, 27); };
    auto labelLine = [&](const std::string& key, const std::string& value) {
      line(M + LngTextPadded(key, 25) + ": " + value);
    };
    auto captionOf = [](const ui::Label& l) { return vb::Replace(l.Caption(), "&", ""); };
    const std::int32_t type = DamperTypeData.TypeIndex;

    // Head.
    printer.SetCurrentX(0);
    printer.SetCurrentY(72);
    line();
    const std::string date = listprint::PrintDate();
    line(vb::Space(std::max(0, W - vb::Len(date))) + date);
    // Labels and values in two columns.
    for (const std::string& l : listprint::ProjectBlockLines(listprint::ProjectDataOf(gProjectFile))) line(M + l);
    line();

    // Selection: the sheet names the position it is for (the loaded one,
    // else the number the window would store it under) and the order code
    // of the chosen row.
    std::string position;
    if (PositionLoaded) {
      std::string stored = IniGetValue(CurrentSection, "Position", "", 0, gProjectFile);
      position = SplitFirst(stored, "^");
    }
    if (position.empty()) position = vb::Trim(Text1[11].Text());
    if (!position.empty()) labelLine("txtPos", position);
    const std::int32_t group = DamperSelection.TypeGroup;
    labelLine("shoTyp", LngText(group == 1 || group == 3 ? TypeCode(type) : TypeText(type)));
    fdx::SetUpChosenSize();
    if (const std::string order = BuildOrderKey(); !order.empty()) labelLine("shoBest", order);
    const std::string frame = FramePartText();
    if (!frame.empty())
      for (const std::string& part : vb::Split(frame, ",")) line(indent + vb::Trim(part));
    if (DamperSelection.KoGeh && !OneOf(type, {20, 23, 24, 25, 27})) line(indent + chkKoGeh.Tag());
    if (DamperSelection.KoLot) line(indent + chkKoLot.Tag());

    // The actuator text, broken at blanks into the room behind the labels.
    printer.PrintSameLine(M + LngTextPadded("prnAntriebe", 25) + ": ");
    // A figure and its unit stay on one line ("72 °C"): the blank between
    // them is one that never breaks.
    std::string actuator = vb::Replace(ActuatorPrintText(DamperTypeData.ActuatorCode), " \u00b0C", "\u00a0\u00b0C");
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
    // A long price list title is broken; the price stays whole behind it.
    job.LineWithTail(M + LngText("PrPrLiN") + " " + fdx::PriceTitle() + ":",
                     WindowPriceListRefused() ? " " + RefusedListPriceText()
                                              : " " + FGErgebnis.TextMatrix(row, 13) + " " + fdx::PriceUnit(),
                     2);
    line(M + lvx::PriceModeText());
    if (PositionLoaded) {
      line();
      for (const std::string& piece : fdxprint::PathPieces(gProjectFile, W - 16, W / 2.0)) line(M + piece);
    }

    job.FootRight(LngText("txtSeeAH"));
    ShowPdf(*this, job.End("Datenblatt"));
  } catch (const std::exception& e) {
    listprint::ReportFailedJob(printer, e);
  }
  cmdPrint.SetEnabled(true);
  SetMousePointer(1);
}

// ---- Position list ----------------------------------------------------------------

namespace {

constexpr int kListColumns = 18;
constexpr int kOrderCodeColumn = 3;
constexpr int kNarrowestText = 12;

class PositionListPrint {
 public:
  PositionListPrint(FDX_DIM& w, gfx::Printer& p) : w_(w), p_(p), g_(w.FGPoslist), page_(p, 8, 2) {}

  void SetUp() { page_.SetUp(); }

  void Run() {
    Widths();
    Head();
    listprint::PriceSum sum(Pow10(fdx::PriceDecimals()));
    for (int r = g_.FixedRows(); r < g_.Rows(); ++r) {
      PositionLine(r);
      if (page_.Full()) {
        page_.Foot();
        p_.NewPage();
        Head();
      }
      sum.Add(g_.TextMatrix(r, 1), g_.TextMatrix(r, 15));
    }
    // The sum ends where the texts of the total price column end.
    int lineWidth = 0;
    for (int c = 0; c <= 15; ++c) lineWidth += width_[static_cast<size_t>(c)] + 1;
    page_.SumLine(lineWidth, sum.Value());
    const int lineChars = page_.LineChars();
    Line(M + LngText("PrPrLiS") + " " + fdx::PriceTitle());
    Line(M + lvx::PriceModeText());
    for (const std::string& piece : fdxprint::PathPieces(gProjectFile, lineChars - 4, lineChars / 2.0))
      Line(M + piece);
    page_.Foot();
    EndJob(w_, p_, "Positionsliste");
  }

 private:
  bool Printed(int c) const { return g_.ColWidth(c) >= 1; }
  void Same(const std::string& s) { p_.PrintSameLine(s); }
  void Line(const std::string& s = "") { p_.Print(s); }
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
    // The order code is long (type, size, finish, actuator and more): it is
    // narrowed and wrapped when the table would not fit the page.
    // The table ends a blank before the date, as far from the right edge
    // as the margin from the left.
    listprint::FitColumns(width_, [this](int c) { return c < Columns() && Printed(c); }, page_.LineChars() - 1,
                          {kOrderCodeColumn}, std::max(kNarrowestText, vb::Len(LngText("shoBest"))));
  }

  // The column captions stand on every page.
  void Head() {
    page_.Head(LngText("txtPosLi"));
    // A caption wider than its column starts at the column (no blanks in
    // front) rather than stopping the print.
    page_.CaptionRow(
        width_, Columns(), [this](int c) { return Printed(c); }, [this](int c) { return g_.TextMatrix(0, c); },
        [this](int c, int w) {
          switch (c) {
            case 3: {
              const std::string s = LngText("shoBest");
              Same(vb::Space(std::max(0, w - vb::Len(s))) + s + " ");
              return true;
            }
            case 7:
              page_.PressureDropCaption(w);
              return true;
            case 9:
              Same("  v");
              page_.Subscript("0");
              return true;
            case 8:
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
      if (!Printed(c)) continue;
      const std::string s = c == 3 ? OrderCode(r) : g_.TextMatrix(r, c);
      if (c == kOrderCodeColumn)
        page_.WrapCell(s, width_[static_cast<size_t>(c)], false);
      else
        page_.Cell(s, width_[static_cast<size_t>(c)], c == 0);
    }
    page_.EndRow();
  }

  FDX_DIM& w_;
  gfx::Printer& p_;
  ui::FlexGrid& g_;
  listprint::ListPage page_;
  const std::string& M = page_.Margin();
  std::vector<int> width_ = std::vector<int>(kListColumns, 0);
};

}  // namespace

void FDX_DIM::cmdpripos_Click() {
  if (FGPoslist.Rows() == FGPoslist.FixedRows()) return;
  listprint::RunPrintCommand(*this, cmdpripos, [this](gfx::Printer& printer) {
    PositionListPrint print(*this, printer);
    print.SetUp();
    print.Run();
  });
}
