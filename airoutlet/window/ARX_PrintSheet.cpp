// The printed selection sheet: one portrait page with the project, the
// request, the selected result row, the product pictures, the price and,
// for supply air in a room of known size, the plan of the room.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/PriceList.h"
#include "airoutlet/model/TypeSetup.h"
#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/ListFunctions.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ARX_Drawing.h"
#include "airoutlet/window/ARX_Print.h"
#include "foundation/ListPrint.h"
#include "foundation/SharedHelpers.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modDruck.h"
#include "foundation/modIniIO.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/picture.h"
#include "platform/printer.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace arxprint {

namespace {

// A queue prints on paper; a PDF lies in a folder the user must find.
void ShowPdf(ARX& w, const std::string& pdf) {
  if (!pdf.empty()) w.StatusBar1.Panels(1).SetText(vb::Replace(LngText("txtPDFOrt"), "%s", pdf));
}

}  // namespace

// The program's prints have one observer: the sheets' own.
void SetJobObserverForTesting(JobObserver observer) { listprint::SetSheetObserverForTesting(std::move(observer)); }

void EndJob(ARX& w, gfx::Printer& printer, const std::string& jobName) {
  ShowPdf(w, listprint::EndJob(printer, listprint::SheetObserver(), jobName));
}

void EndSheet(ARX& w, listprint::SheetJob& job, const std::string& jobName) { ShowPdf(w, job.End(jobName)); }

std::vector<std::string> SheetPathPieces(std::string s, int lineWidth) {
  return ::SheetPathPieces(std::move(s), lineWidth);
}

}  // namespace arxprint

namespace {

constexpr const char* kSheetIndent = "      ";

// s right-aligned in n characters; a longer s keeps its last n.
std::string R(int n, const std::string& s) { return vb::Right(vb::Space(n) + s, n); }

// The picture box of the sheet: 55 x 55 of the nominal 210 x 300 page.
void PaintTypePicture(gfx::Printer& printer, const std::string& file, double left, double top) {
  const double W = printer.ScaleWidth(), H = printer.ScaleHeight();
  const std::vector<std::string> found = os::Dir(file);
  if (file.empty() || found.empty() || vb::Right(found.front(), 3) != "JPG") return;
  // The window that is never shown would hold the picture; a local holder
  // serves the same purpose.
  const gfx::Picture picture = gfx::LoadPicture(file);
  const std::int32_t maxW = vb::IntDiv(vb::CLng(W * 55), 210);
  const std::int32_t maxH = vb::IntDiv(vb::CLng(H * 55), 300);
  // The classic picture reports its size in whole HIMETRIC units.
  const double pw = vb::CLng(picture.Width()), ph = vb::CLng(picture.Height());
  double width, height;
  if (pw / maxW < ph / maxH) {
    width = vb::IntDiv(pw * maxH, ph);
    height = maxH;
  } else {
    width = maxW;
    height = vb::IntDiv(ph * maxW, pw);
  }
  printer.PaintPicture(picture, left, top, width, height);
}

void PrintRoomPlan(ARX& w, gfx::Printer& printer);

}  // namespace

void ARX::cmdPrint_Click() {
  if (FGErgebnis.Row() < 2) {
    Command3_Click();
    return;
  }
  if (!ResultsMayBeUsed(hWnd(), ResultsStale())) return;
  cmdPrint.SetEnabled(false);
  SetMousePointer(11);
  listprint::SheetJob job(6);
  gfx::Printer& printer = job.Printer();

  auto ignoring = [](auto&& step) {
    try {
      step();
    } catch (const std::exception&) {
    }
  };
  const int lineWidth = job.TextEnd();

  const int row = FGErgebnis.Row();
  auto cell = [&](int col) { return FGErgebnis.TextMatrix(row, col); };
  const double W = printer.ScaleWidth(), H = printer.ScaleHeight();

  // Pictures first: a missing or unreadable picture is left out.
  for (int kind = 0; kind <= 1; ++kind) {
    ignoring([&] {
      // A number beyond the range of type ids overflows: no picture, rather
      // than the picture of another type.
      const std::string file =
          TypeImageFile(vb::CInt(vb::CLng(vb::CDbl(cell(rcTyp)))),
                        vb::CInt(vb::CDbl(cell(rcVar))), OutletOptions.GridSize, OutletOptions.RoundShape,
                        static_cast<std::int16_t>(kind));
      PaintTypePicture(printer, file, W * 15 / 21, H * (kind == 0 ? 5 : 11) / 30);
    });
  }

  try {
    const bool supply = OutletOptions.Supply != 0;
    const std::string in = kSheetIndent;
    // A line too long for the page goes on under the values.
    auto line = [&](const std::string& text = "") { job.Line(text, 22); };
    auto padded = [](const std::string& key, int width) { return LngTextPadded(key, width); };

    printer.SetCurrentX(0);
    printer.SetCurrentY(72);
    line();
    const std::string date = listprint::PrintDate();
    line(vb::Space(std::max(0, lineWidth - vb::Len(date))) + date);
    // Labels and values in two columns.
    for (const std::string& l : listprint::ProjectBlockLines(listprint::ProjectDataOf(gProjectFile))) line(in + l);
    line();
    if (gLoadingPosition) {
      const std::string position = IniGetValue(gPositionSection, "Position", "", 0, gProjectFile);
      if (!position.empty()) {
        std::string rest = position;
        line(in + vb::Left(LngText("shoPOS") + vb::Space(20), 20) + ": " + SplitFirst(rest, "^"));
      }
    }
    if (!txtRaumName.Text().empty()) line(in + R(8, LngText("PrRaum")) + " " + txtRaumName.Text());
    line();
    line(in + LngText("PrSolut") + LngText(supply ? "PrZu" : "PrAb") + ":");
    line(in + padded(vb::Replace(lblUseage.Caption(), "&", ""), 20) + ": " + Combo1.Text());
    if (RaumDatenVorhanden() && supply) {
      line(in + padded("PrRaum1", 20) + ": " + Text2[0].Text() + " m");
      line(in + padded("PrRaum2", 20) + ": " + Text2[1].Text() + " m");
      line(in + padded("PrRaum3", 20) + ": " + Text2[2].Text() + " m");
      line(in + padded("PrNumLW", 20) + ": " + Text2[6].Text() + "/h");
      line(in + padded("PrGesVS", 20) + ": " + Text2[7].Text() + " m³/h");
      line(in + padded("PrGesKL", 20) + ": " + vb::CStr(CellNumber(Text2[8].Text())) + " W");
      line();
    }
    line(in + padded("Prprodu", 15) + ": " + cell(rcBest));
    if (OutletOptions.FrontColourKind != 0) {
      line(in + padded("PrColFP", 15) + ": " +
           FrontOptionText(PriceColumn(OutletOptions.FrontColourKind, OutletOptions.Supply, TypeSelection.TypeId)));
      if (imgCmbRAL.Visible())
        line(in + vb::Space(17) + std::to_string(OutletOptions.FrontRal) + " " + imgCmbRAL.Text());
    }
    if (OutletOptions.BoxColourKind != 0) {
      line(in + padded("PrColKA", 15) + ": " + cboKasFarb.List(OutletOptions.BoxColourKind));
      if (imgcmbKastRal.Visible())
        line(in + vb::Space(17) + std::to_string(OutletOptions.BoxRal) + " " + imgcmbKastRal.Text());
    }
    const double count = vb::Val(cell(rcNum));
    if (count > 0) {
      printer.PrintSameLine(in + padded("sorNum", 15) + ": " + cell(rcNum));
      if (RaumDatenVorhanden() && count > 1 && supply)
        printer.PrintSameLine(" (" + cell(rcNA) + "*" + cell(rcNB) + ")");
      line();
    }
    line();
    if (supply) {
      if (vb::Val(cell(rcNA)) > 1) line(in + padded("sorA", 20) + ": " + cell(rcA) + " m");
      if (vb::Val(cell(rcNB)) > 1) line(in + padded("sorB", 20) + ": " + cell(rcB) + " m");
      line(in + padded("sorWA", 20) + ": " + cell(rcWA) + " m");
      line(in + padded("sorWB", 20) + ": " + cell(rcWB) + " m");
      line(in + padded("sorYm", 20) + ": " + cell(rcYm) + " m");
      if (CellNumber(Text1[13].Text()) > 0) line(in + padded("sorTemp", 20) + ": -" + Text1[13].Text() + " K");
      line();
    }
    line(in + padded("sorVol", 30) + ": " + cell(rcVol) + " m³/h");
    if (supply) {
      if (count != 1) line(in + padded("sorVAB", 30) + ": " + cell(rcVAB) + " m/s");
      line(in + padded("sorVWA", 30) + ": " + cell(rcVWA) + " m/s");
      line(in + padded("sorVWB", 30) + ": " + cell(rcVWB) + " m/s");
    }
    line();
    if (OutletOptions.Damper != 0)
      line(in + padded("PrDross", 20) + ": " + LngText(OutletOptions.DamperClosed != 0 ? "lblClose" : "lblOpen"));
    line(in + padded("sordPt", 20) + ": " + cell(rcdPt) + " Pa");
    line(in + padded("txtLW", 20) + ": " + cell(rcLwa) + " dB(A) (" + LngText("txtLwa") + ")");
    line(in + padded("sorNr", 20) + ": " + cell(rcNR));
    line();
    while (printer.CurrentY() < H * 155 / 300) line();
    if (gLoadingPosition) {
      std::string text = IniGetSection(gPositionSection + "T1", gProjectFile);
      text = vb::Mid(vb::Replace(text, "\r\n|", "\r\n"), 2);
      while (!text.empty()) line(in + WrapLine(static_cast<std::int16_t>(lineWidth - 6), text));
      line();
    }
    // A long price list title is broken; the price stays whole behind it.
    // A row without a price says so, without a currency.
    const std::string price = RowHasPrice(cell(rcPreis)) ? cell(rcPreis) + " " + PriceUnit() : NoPriceText();
    job.LineWithTail(in + LngText("PrPrLiN") + " " + PriceTitle() + ":", " " + price, 2);
    line(in + PriceModeText());
    if (gLoadingPosition) {
      line();
      for (const std::string& piece : arxprint::SheetPathPieces(gProjectFile, lineWidth)) line(in + piece);
    }
    line();

    if (RaumMasseVorhanden() && optZu.Value()) PrintRoomPlan(*this, printer);

    printer.SetFontSize(8);
    printer.SetCurrentY(H - printer.TextHeight(arxprint::kSheetFooter));
    // The notice at the margin, the see-also text ending where the lines end.
    printer.SetCurrentX(vb::Len(in) * job.CellWidth());
    printer.PrintSameLine(arxprint::kSheetFooter);
    job.FootRight(LngText("txtSeeAH"));
    arxprint::EndSheet(*this, job, "Auswahlblatt");
  } catch (const std::exception& e) {
    listprint::ReportFailedJob(printer, e);
  }
  cmdPrint.SetEnabled(true);
  SetMousePointer(1);
}

namespace {

// The plan of the room under the text: the room outline, the outlets of the
// selected row at their places and the room and layout dimensions.
void PrintRoomPlan(ARX& w, gfx::Printer& printer) {
  using namespace ZEICHNEN;
  ui::FlexGrid& FGErgebnis = w.FGErgebnis;
  const std::int32_t half = vb::IntDiv(vb::CLng(printer.ScaleHeight()), 2);
  if (printer.CurrentY() < half) printer.SetCurrentY(half);

  const double L = CellNumber(w.Text2[0].Text());
  const double Wd = CellNumber(w.Text2[1].Text());
  const double u = (Wd < L ? L : Wd) / 100;
  const std::vector<PlanPoint> outline{{0, 0}, {L, 0}, {L, Wd}, {0, Wd}, {0, 0}};
  SetupDrawing(printer, outline);
  DrawThickPolygon(printer, outline);

  const int row = FGErgebnis.Row();
  if (row < FGErgebnis.FixedRows() || FGErgebnis.TextMatrix(row, rcNum).empty()) return;
  auto cell = [&](int col) { return CellNumber(FGErgebnis.TextMatrix(row, col)); };
  const double WA = cell(rcWA), WB = cell(rcWB), A = cell(rcA), B = cell(rcB);
  const int NA = vb::CInt(cell(rcNA)), NB = vb::CInt(cell(rcNB));
  const int n = vb::CInt(cell(rcNum));
  std::vector<PlanOutlet> outlets(static_cast<size_t>(std::max(0, n)),
                                  PlanOutlet{vb::CInt(cell(rcTyp)), vb::CInt(cell(rcVar)), vb::CInt(cell(rcSiz)), WB, WA});
  int k = 0;
  for (int i = 0; i <= NA - 1; ++i)
    for (int j = 0; j <= NB - 1; ++j) {
      // More places than outlets: the row does not describe its layout.
      if (k >= n) vb::Raise(vb::errSubscript);
      outlets[static_cast<size_t>(k)].X += i * A;
      outlets[static_cast<size_t>(k)].Y += j * B;
      ++k;
    }
  DrawOutletSymbol(printer, outlets, OutletOptions.GridSize, OutletOptions.RoundShape != 0);

  DrawDimension(printer, {0, -3 * u, L, -3 * u, "Ra = " + vb::CStr(L)}, 0.9 * u);
  DrawDimension(printer, {-3 * u, Wd, -3 * u, 0, "Rb = " + vb::CStr(Wd)}, 0.9 * u);
  DrawDimension(printer, {u, WA, u, 0, "WA"}, 0.85 * u);
  DrawDashedLine(printer, WB, WA, 0, WA);
  DrawDimension(printer, {0, u, WB, u, "WB"}, 0.85 * u);
  DrawDashedLine(printer, WB, WA, WB, 0);
  if (NB > 1) {
    DrawDimension(printer, {u, WA + B, u, WA, "B"}, 0.85 * u);
    DrawDashedLine(printer, WB, WA + B, 0, WA + B);
  }
  if (NA > 1) {
    DrawDimension(printer, {WB, u, WB + A, u, "A"}, 0.85 * u);
    DrawDashedLine(printer, WB + A, WA, WB + A, 0);
  }
}

}  // namespace
