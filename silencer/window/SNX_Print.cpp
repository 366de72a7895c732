// The printed data sheet of the selected result row: one portrait page of
// fixed-pitch text lines (project, technical data, octave table, position
// text, prices, project path), the series picture at the right, the
// sketch below the text and the footer.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "foundation/DIVERS.h"
#include "foundation/PriceListHeader.h"
#include "foundation/ListPrint.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modDruck.h"
#include "foundation/modIniIO.h"
#include "foundation/LvxShared.h"
#include "platform/dialogs.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/picture.h"
#include "platform/printer.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "silencer/engine/Formulas.h"
#include "silencer/engine/HousingSplit.h"
#include "silencer/engine/ProgramState.h"
#include "foundation/SharedHelpers.h"
#include "silencer/engine/modQLMPreis.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SNX_Print.h"
#include "silencer/window/SnxDialogs.h"

namespace snx {

namespace print {

void SetJobObserverForTesting(JobObserver observer) { listprint::SetSheetObserverForTesting(std::move(observer)); }

}  // namespace print

namespace {

const std::string M = "      ";  // the left margin of every text line

// The labels of the data stand in one column a blank wider than the
// longest ("Spaltgeschwindigkeit"), so that none touches its colon.
constexpr int kLabelWidth = 21;
std::string Label(const std::string& key) { return vb::Left(LngText(key) + vb::Space(40), kLabelWidth); }
std::string R6(const std::string& s) { return vb::Right(vb::Space(6) + s, 6); }
std::string R5(const std::string& s) { return vb::Right(vb::Space(5) + s, 5); }
std::string Num(double v) { return vb::Trim(vb::CStr(v)); }

// The installation menu entry as printed: its text without the access
// key mark and without its short label behind "\t".
std::string InstallationText(const std::string& caption) {
  std::string text = vb::Replace(LngText(caption), "&", "", 1, 1);
  text = vb::Replace(text, "&&", "&");
  const int tab = vb::InStr(text, "\\t");
  return tab > 0 ? vb::Left(text, tab - 1) : text;
}

// The series picture the sheet shows, "" when it shows none.
std::string SeriesPictureFile() {
  try {
    if (IniGetValue("GLOBAL", "SNXIMAGE", "", 0, os::AppPath() + "\\VTM_DIM.LNG") != "JA") return "";
    const std::string file = os::AppPath() + "\\IMAGES\\" + SeriesPicture(SilencerOptions.SeriesQLM != 0);
    const std::vector<std::string> found = os::Dir(file);
    if (found.empty() || vb::UCase(vb::Right(found.front(), 3)) != "JPG") return "";
    return file;
  } catch (const std::exception&) {
    return "";
  }
}

// Where the picture stands: at the right of the page, below the project
// head, as large as its box of 55 by 110 (of a 210 by 300 page) lets it be.
struct PictureBox {
  double left = 0, top = 0, width = 0, height = 0;
};
PictureBox SeriesPictureBox(gfx::Printer& printer, const gfx::Picture& picture, int headerCount) {
  const double SW = printer.ScaleWidth(), SH = printer.ScaleHeight();
  const double BW = vb::CLng(SW * 55 / 210), BH = vb::CLng(SH * 55 * 2 / 300);
  const double w = picture.Width(), h = picture.Height();
  PictureBox box;
  box.left = SW * 15 / 21;
  box.top = SH * 4 / 30 + headerCount * printer.TextHeight("W");
  if (w <= 0 || h <= 0) return box;
  if (w / BW < h / BH) {
    box.height = BH;
    box.width = vb::CLng(w * BH / h);
  } else {
    box.width = BW;
    box.height = vb::CLng(h * BW / w);
  }
  return box;
}

// The series picture in its box at the right of the page; a missing or
// unreadable picture is left out.
void PrintSeriesPicture(gfx::Printer& printer, ui::PictureBox& holder, int headerCount) {
  try {
    const std::string file = SeriesPictureFile();
    if (file.empty()) return;
    holder.SetPicture(gfx::LoadPicture(file));
    const PictureBox box = SeriesPictureBox(printer, holder.Picture(), headerCount);
    printer.PaintPicture(holder.Picture(), box.left, box.top, box.width, box.height);
  } catch (const std::exception&) {
    // The sheet goes on without the picture.
  }
}

}  // namespace

void SNX_DIM::cmdPrint_Click() {
  if (FGErgebnis.Row() >= 2 && !ResultsMayBeUsed(hWnd(), FGErgebnis.ForeColor() != 0)) return;
  cmdPrint.SetEnabled(false);
  SetMousePointer(11);
  const int row = FGErgebnis.Row();
  if (row < 2) {
    SelectSavedPrinter();
    ShowInfo("txtNoLine");
    ZeileFett();
    cmdPrint.SetEnabled(true);
    SetMousePointer(1);
    return;
  }

  listprint::SheetJob job(6);
  // The room behind the margin: every line ends at the sheet's text end.
  const int W = job.TextEnd();

  std::string pdf;
  try {
    auto cell = [&](int col) { return FGErgebnis.TextMatrix(row, col); };
    auto number = [&](int col) { return vb::CLng(vb::Val(cell(col))); };
    gfx::Printer& printer = job.Printer();
    // Lines beside the picture end before it; a longer one goes on below
    // its value (behind the label's colon).
    int headerCount = 0;
    gfx::Picture picture;
    try {
      const std::string file = SeriesPictureFile();
      if (!file.empty()) picture = gfx::LoadPicture(file);
    } catch (const std::exception&) {
      // No picture: no line needs to give way to it.
    }
    const int pictureColumn = vb::CInt(printer.ScaleWidth() * 15 / 21 / job.CellWidth()) - 1;
    auto line = [&](const std::string& text = "") {
      const PictureBox box = SeriesPictureBox(printer, picture, headerCount);
      const double y = printer.CurrentY();
      const bool beside = box.height > 0 && y + printer.TextHeight("W") > box.top && y < box.top + box.height;
      // A value too long for its line goes on under the value, behind the
      // labels' colons.
      job.Line(text, vb::Len(M) + kLabelWidth + 2, beside ? pictureColumn : 0);
    };
    const SilencerOptionsRecord& o = SilencerOptions;
    const bool qlm = o.SeriesQLM != 0;
    const std::int32_t KD = number(2), KA = number(3), Sp = number(4), Bm = number(5), Hm = number(6),
                       Lm = number(7);

    printer.SetCurrentX(0);
    printer.SetCurrentY(72);
    line();
    const std::string date = listprint::PrintDate();
    printer.Print(vb::Space(std::max(0, W - vb::Len(date))) + date);

    // Project header.
    // Labels and values in two columns; the lines beyond the project's
    // and the bill of quantities' move the series picture down.
    const listprint::ProjectData project = listprint::ProjectDataOf(gProjectFile);
    const std::vector<std::string> block = listprint::ProjectBlockLines(project);
    for (const std::string& l : block) line(M + l);
    headerCount = static_cast<int>(block.size() - listprint::ProjectBlockLines(project, false).size());
    line();

    if (StoredPositionLoaded) {
      std::string position = IniGetValue(gPositionSection, "Position", "", 0, gProjectFile);
      if (!position.empty()) line(M + Label("tltPO") + ": " + SplitFirst(position, "^"));
    }

    // Technical data.
    bool split = false;
    auto technical = [&](const std::string& key, const std::string& value) { line(M + Label(key) + ":" + value); };
    std::string text = vb::Space(std::max(0, 6 - vb::Len(cell(1)))) + LngText("lbl" + cell(1));
    if (qlm) text += ", " + o.ProfileText;
    technical("SorTyp", text);
    text = R6(vb::Left(cell(2), 3)) + " mm";
    if (o.PerforatedSheet) text += ", " + LngText("txtMlochbl");
    technical("SorKD", text);
    text = R6(cell(3));
    if ((Bm > 8 * KD + 800 || o.SplitWidth) && qlm) text += " (" + Num(KA / 2) + ", " + Num((KA + 1) / 2) + ")";
    technical("SorKA", text);
    technical("SorSp", R6(cell(4)) + " mm");
    text = R6(cell(5)) + " mm";
    if (((KA > 1 && o.SplitWidth) || Bm > 8 * KD + 800) && qlm) {
      const std::int32_t p = WidthSplitPart(Bm, KD, Sp, KA);
      text += " (" + Num(p) + " mm, " + Num(Bm - p - 10) + " mm " + LngText("txtNaht") + ")";
      split = true;
    }
    technical("SorBm", text);
    text = R6(cell(6)) + " mm";
    if (Hm > 1800 || (Hm > 310 && qlm && o.SplitHeight)) {
      if (qlm) {
        const std::int32_t p = HeightSplitPart(Hm, KD);
        text += " (" + Num(p) + " mm, " + Num(Hm - p - 10) + " mm " + LngText("txtNaht") + ")";
        split = true;
      } else {
        ModuleHeightArray heights{};
        const int last = ModuleHeights(Hm, KD, heights);
        text += " (" + Num(heights[0]);
        for (int i = 1; i <= last; ++i) text += "+" + Num(heights[static_cast<size_t>(i)]);
        text += "mm)";
      }
    }
    technical("SorHm", text);
    text = R6(cell(7)) + " mm";
    const std::int32_t lengthPart = LengthSplitPart(Lm);
    if (lengthPart >= 1) {
      text += " (" + Num(lengthPart) + " mm, " + Num(Lm - lengthPart) + " mm)";
      if (qlm) split = true;
    }
    technical("SorLm", text);

    if (VolumeFlowGiven) {
      technical("SorVol", R6(cell(18)) + " m³/h");
      text = R6(cell(8)) + " Pa, ";
      for (int i : mnuEinbau.Indexes())
        if (mnuEinbau[i].Checked()) {
          // Behind the drop the menu's text goes on the sentence: "35 Pa,
          // im Kanal, ...".
          const std::string installation = InstallationText(mnuEinbau[i].Caption());
          text += vb::LCase(vb::Left(installation, 1)) + vb::Mid(installation, 2);
        }
      technical("SordP", text);
      technical("SorVI", R6(lblErg[10].Caption()) + " m/s");
      technical("SorVV", R6(lblErg[11].Caption()) + " m/s");
      technical("SorLW", R6(cell(9)) + " dB(A) (" + LngText("txtLwa") + ")");
    }
    technical("SorFA", R6(vb::Format(static_cast<double>(KA) * Sp * Hm / 1000000, "#0.00")) + " m²");
    technical("SorAA", R6(vb::Format(static_cast<double>(Bm) * Hm / 1000000, "#0.00")) + " m²");
    technical("SorKG", R6(cell(19)) + " kg");
    line(M + vb::String(65, "-"));

    // The octave table.
    line(M + vb::Space(27) + LngText("txtLwa"));
    line(M);
    auto octaves = [&](const std::string& key, const std::vector<std::string>& cells, const char* unit) {
      std::string l = M + Label(key) + ":";
      for (const std::string& c : cells) l += R5(c);
      line(l + unit);
    };
    std::vector<std::string> cells;
    for (int i = 7; i >= 0; --i) cells.push_back(Num(vb::CInt(8000 / std::pow(2.0, i) + 0.25)));
    octaves("txtOktav", cells, " Hz");
    frmErgebnis& levels = ui::Default<frmErgebnis>();
    auto texts = [](auto& array, int from) {
      std::vector<std::string> v;
      for (int i = from; i < from + 8; ++i) {
        if constexpr (requires { array[i].Text(); })
          v.push_back(array[i].Text());
        else
          v.push_back(array[i].Caption());
      }
      return v;
    };
    const bool requirement = !RequirementOff;
    if (requirement) {
      // Shown out of sight, so that its activation takes over the levels of
      // the requirement.
      levels.SetLeft(levels.Left() - 70000);
      levels.Show();
      ui::DoEvents();
      levels.Hide();
      levels.SetLeft(levels.Left() + 70000);
      octaves("txtGPVor", texts(levels.Text2, 0), " dB");
    }
    cells.clear();
    for (int c = 10; c <= 17; ++c) cells.push_back(vb::Val(cell(c)) > 50 ? "   50" : cell(c));
    octaves("txtDAEin", cells, " dB");
    if (requirement) octaves("txtZWerge", texts(levels.Label3, 18), " dB");
    octaves("sorLW", texts(levels.lblLw, 0), " dB");
    if (requirement) {
      octaves("txtGPnach", texts(levels.Label4, 9), " dB");
      line(M + Label("txtPSum") + ": " + LngText("txtGPvor") + ": " + levels.Text2[8].Text() + " dB, " +
           levels.Text1[8].Text() + " dB(A)");
      line(M + vb::Space(22) + LngText("txtGPnach") + ": " + levels.Label4[17].Caption() + " dB, " +
           levels.Label4[8].Caption() + " dB(A)");
    }
    line(M + vb::String(65, "-"));
    if (split && qlm) line(M + LngTextML("txtzbbs"));

    if (StoredPositionLoaded) {
      std::string positionText = IniGetSection(gPositionSection + "T1", gProjectFile);
      positionText = vb::Mid(vb::Replace(positionText, "\r\n|", "\r\n"), 2);
      if (!positionText.empty()) {
        line();
        while (!positionText.empty()) line(M + WrapLine(static_cast<std::int16_t>(W - 6), positionText));
      }
    }

    // Prices.
    line();
    // A long price list title is broken; the price stays whole behind it.
    job.LineWithTail(M + LngText("PrPrLiN") + " " + PriceTitle() + ":",
                     WindowPriceListRefused() ? " " + RefusedListPriceText() : " " + cell(20) + " " + PriceUnit(), 2);
    if (o.UCaps && !qlm && UCapCount > 0)
      line(M + LngText("PrUkLiN") + " " + vb::Format(ConvertPrice(UCapPrice(KD)), gPriceFormat) + " " + PriceUnit() +
           " (" + Num(UCapCount) + " " + LngText("PrUkBen"));
    if (o.CounterFrame && qlm)
      line(M + LngText("PrGegRa") + " " + vb::Format(ConvertPrice(FramePrice(Bm, Hm)), gPriceFormat) + " " +
           PriceUnit());
    line(M + lvx::PriceModeText());
    if (StoredPositionLoaded) {
      line();
      for (const std::string& piece : SheetPathPieces(gProjectFile, W)) line(M + piece);
    }

    PrintSeriesPicture(printer, PICprint, headerCount);

    RefreshSketch(printer);
    job.FootRight(LngText("txtSeeAH"));

    pdf = job.End("Datenblatt");
  } catch (const std::exception& e) {
    listprint::ReportFailedJob(job.Printer(), e);
    cmdPrint.SetEnabled(true);
    SetMousePointer(1);
    return;
  }
  ZeileFett();
  // After the bold mark, whose selection change writes the row's status:
  // the user is told where the sheet went.
  if (!pdf.empty()) StatusBar1.Panels(1).SetText(vb::Replace(LngText("txtPDFOrt"), "%s", pdf));
  cmdPrint.SetEnabled(true);
  SetMousePointer(1);
}

}  // namespace snx
