#include "louvre/window/LVX_Sheet.h"

#include <algorithm>
#include <cmath>

#include "foundation/PriceListHeader.h"
#include "foundation/DIVERS.h"
#include "foundation/ListPrint.h"
#include "foundation/LvxShared.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modDruck.h"
#include "foundation/modIniIO.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/PriceList.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/model/TypeDocuments.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

constexpr int kMargin = 8;
// The path is printed in pieces that leave this much of the line free.
constexpr int kPathReserve = 16;

// s right-aligned in n characters; a longer s keeps its last n.
std::string R(const std::string& s, int n) { return vb::Right(vb::Space(n) + s, n); }

// A label key's text padded to n, with its "&" dropped after padding.
// The caption of a window control without its mnemonic mark, padded to n
// characters: the mark goes before the padding, so that a colon behind
// stands in the column of the other labels' colons.
std::string Label(const std::string& key, int n) {
  const std::string text = vb::Replace(LngText(key), "&", "");
  return vb::Left(text + vb::Space(std::max(0, n)), std::max(0, n));
}

template <class F>
void Ignoring(F f) {
  try {
    f();
  } catch (const std::exception&) {
    // A printer that refuses a set-up step keeps its own.
  }
}

// Paints a type picture into its box on the page with the proportions of
// the picture box control kept; `rightEdge` puts the fitted box's right
// edge there, else its left edge at `x`.
// Gives the painted picture's left edge, -1 when there is no picture.
double PaintTypePicture(gfx::Printer& p, const SheetPicture& pic, double x, double y, std::int32_t boxWidth,
                        std::int32_t boxHeight, bool rightEdge) {
  if (!pic.picture || pic.picture->Empty() || pic.width <= 0 || pic.height <= 0) return -1;
  if (pic.width / boxWidth >= pic.height / boxHeight)
    boxHeight = vb::IntDiv(vb::CLng(pic.height * boxWidth), vb::CLng(pic.width));
  else
    boxWidth = vb::IntDiv(vb::CLng(pic.width * boxHeight), vb::CLng(pic.height));
  const double left = rightEdge ? x - boxWidth : x;
  p.PaintPicture(*pic.picture, left, y, static_cast<double>(boxWidth), static_cast<double>(boxHeight));
  return left;
}

}  // namespace

bool SheetShowsLoadedPosition(bool positionLoaded, bool loadedPositionUnchanged, bool inputsChanged,
                              bool selectedRowIsStoredSize) {
  return positionLoaded && loadedPositionUnchanged && !inputsChanged && selectedRowIsStoredSize;
}

bool SelectedRowIsStoredSize(const std::string& section, const std::string& type, const std::string& width,
                             const std::string& height) {
  if (section.empty()) return false;
  return IniGetValue(section, "Typ", "", 0, gProjectFile) == type &&
         IniGetValue(section, "Bm", "", 0, gProjectFile) == width &&
         IniGetValue(section, "Hm", "", 0, gProjectFile) == height;
}

std::string SheetTypeText() {
  const LouvreSelectionRecord& s = LouvreSelection;
  if (s.DimGroup == kGroupCombination) {
    std::string code = OrderCode();
    int counted = 0;
    for (int i = 1; i <= vb::Len(code); ++i) {
      if (vb::Mid(code, i, 1) != "-") continue;
      // The hyphen of a " - " separator belongs to a name.
      if (vb::Mid(code, i - 1, 1) == " " && vb::Mid(code, i + 1, 1) == " " && i > 1) continue;
      if (++counted == 3) {
        code = vb::Left(code, i - 1);
        break;
      }
    }
    // The code's leading names, as a person reads them: the louvre's and the
    // damper's names joined by "mit", followed by what the code adds after
    // the damper (its blade bearing, the QM's direction).
    const std::string names =
        vb::Replace(TypeName(0) + "-" + TypeName(s.LouvreType) + "-" + TypeName(s.DamperType), " - ", "");
    if (vb::Left(code, vb::Len(names)) != names) return code;
    return LngText(TypeName(s.LouvreType)) + " " + LngText("prnKombiMit") + " " + LngText(TypeName(s.DamperType)) +
           vb::Mid(code, vb::Len(names) + 1);
  }
  return LngText(TypeName(s.DimGroup == kGroupLouvre ? s.LouvreType : s.DamperType));
}

std::vector<std::string> ActuatorLines(std::string text, int width) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    int cut = width;
    if (vb::Len(text) >= width && width >= 1) {
      // The blank just past the width ends a word that fills the line: it
      // is not printed, so the word stays on the line.
      const int blank = vb::InStrRev(vb::Left(text, width + 1), " ");
      if (blank > 0) cut = blank;
    }
    if (cut < 1) cut = vb::Len(text);  // a sheet too narrow for the rule takes the rest
    lines.push_back(vb::Left(text, cut));
    text = vb::Mid(text, cut + 1);
  }
  return lines;
}

std::string PrintDataSheet(gfx::Printer& p, const DataSheet& d) {
  const LouvreSelectionRecord& s = LouvreSelection;
  Ignoring([&] { p.SetOrientation(gfx::vbPRORPortrait); });
  Ignoring([&] { p.SetFontName("Courier New"); });
  Ignoring([&] { p.SetFontSize(10); });
  Ignoring([&] { p.SetFontBold(false); });
  Ignoring([&] { p.SetFontItalic(false); });
  Ignoring([&] { p.SetFontUnderline(false); });
  Ignoring([&] { p.SetFontStrikethru(false); });
  Ignoring([&] { p.SetScaleMode(gfx::vbTwips); });
  const int W = vb::CInt(p.ScaleWidth() / p.TextWidth("W") - 1 - kMargin);
  const std::string M = vb::Space(kMargin);
  const std::string hang = M + vb::Space(27);
  auto line = [&](const std::string& text = "") { p.Print(text); };
  auto value = [&](const std::string& key, const std::string& v) { line(M + LngTextPadded(key, 25) + ": " + v); };

  // Type pictures at the top right; in a combination side by side.
  const double SW = p.ScaleWidth();
  const double SH = p.ScaleHeight();
  const std::int32_t boxWidth = vb::IntDiv(vb::CLng(SW * 45), 210);
  const double meet = SW * 170 / 210;
  if (s.DimGroup != kGroupDamper)
    PaintTypePicture(p, d.LouvrePicture, meet, SH * 27 / 300, boxWidth, vb::IntDiv(vb::CLng(SH * 45), 300), false);
  double damperPictureLeft = -1;
  if (s.DimGroup != kGroupLouvre)
    damperPictureLeft =
        PaintTypePicture(p, d.DamperPicture, meet, SH * 29 / 300, boxWidth, vb::IntDiv(vb::CLng(SH * 43), 300), true);

  // Head: the date, the project's data.
  p.SetCurrentX(0);
  p.SetCurrentY(72);
  line();
  const std::string date = listprint::PrintDate();
  line(vb::Space(std::max(0, W - vb::Len(date))) + date);
  // Labels and values in two columns.
  for (const std::string& l : listprint::ProjectBlockLines(listprint::ProjectDataOf(gProjectFile))) line(M + l);
  line();

  // Position and type.
  if (d.ShowsLoadedPosition) {
    std::string position = IniGetValue(d.LoadedSection, "Position", "", 0, gProjectFile);
    if (!position.empty()) value("shoPOS", SplitFirst(position, "^"));
  }
  // The type's name is wrapped a blank before the pictures beside it.
  int besidePictures = W - 27 - kMargin;
  if (damperPictureLeft > 0) {
    const int room = vb::CInt(std::floor(damperPictureLeft / p.TextWidth("W"))) - (kMargin + 27) - 1;
    if (room >= 10) besidePictures = std::min(besidePictures, room);
  }
  {
    std::string lead = M + LngTextPadded("shoTyp", 25) + ": ";
    for (const std::string& part : ActuatorLines(SheetTypeText(), besidePictures)) {
      line(lead + part);
      lead = hang;
    }
  }

  // Options.
  if (StdActuatorQYK() && s.LinkageInside) line(hang + Label("lblGestInnen", 50));
  if (LinkageInsideAllowed() && s.OpposedBlades) line(hang + Label("lblGegenLam", 50));
  // The type's own options stand under the type, not under its actuator.
  if (s.InsectScreen) line(hang + Label("lblInsSchG", 26));
  if (s.Frame) line(hang + Label("lblRahmenB", 50));
  if (DefaultActuator() > 0) {
    // The damper's picture stands at the height of these lines: a long
    // actuator text is wrapped a blank before it instead of running under it.
    const std::vector<std::string> parts = ActuatorLines(ActuatorText(s.Actuator), besidePictures);
    std::string lead = M + LngTextPadded("prnAntriebe", 25) + ": ";
    if (parts.empty()) line(lead);
    for (const std::string& part : parts) {
      line(lead + part);
      lead = hang;
    }
  }
  if (BladeAngleApplies()) line(M + Label("lbllamst", 25) + ": " + R(vb::CStr(s.BladeAngle), 6) + " °");
  if (LinkageInsideAllowed()) line(M + Label("lblLamLag", 25) + ": " + d.BladeBearingText);
  if (s.Mounting != 0) line(M + Label("lblAnbaut", 25) + ": " + d.MountingText);
  if (s.SpecialColour)
    line(M + Label("lblSoFarb", 25) + ": RAL" + vb::CStr(s.RalNumber) + " " + d.RalColourText);

  // Dimensions.
  value("sorBm", R(d.Results[5], 6) + " mm");
  if (!d.Results[6].empty()) value("sorHm", R(d.Results[6], 6) + " mm");
  value("sorLm", R(d.Length, 6) + " mm");
  // The combination's louvre at the size the status line shows and the wall
  // divides the opening by: the damper's size plus its installation
  // allowance.
  if (s.DimGroup == kGroupCombination)
    line(M + LngTextPadded("tabWSG", 25) + ":  (" +
         R(vb::CStr(vb::Val(d.Results[5]) - ClearWidth(0, false)), 4) + " mm *" +
         vb::Str(vb::Val(d.Results[6]) - ClearHeight(0, false)) + " mm)");
  line();

  // Performance.
  if (AirDirectionAllowed(s.AirDirection))
    line(M + Label("lblLuRi", 25) + ": " + AirDirectionText(s.AirDirection));
  value("sorVol", R(d.Results[0], 6) + " m³/h");
  value("sordP", R(d.Results[1], 6) + " Pa");
  value("sorva", R(d.Results[2], 6) + " m/s");
  value("sorLW", R(d.Results[3], 6) + " dB(A) (" + d.LwaNote + ")");
  line();

  // The wall block and the loaded position's text.
  if (d.WallDesign) PrintWallSummary(p, d.Wall, d.Summary);
  if (d.ShowsLoadedPosition) {
    // Below the type pictures.
    p.SetCurrentY(std::max(p.CurrentY(), SH / 300 * 72));
    std::string text = vb::Replace(IniGetSection(d.LoadedSection + "T1", gProjectFile), "\r\n|", "\r\n");
    text = vb::Mid(text, 2);
    while (vb::Right(text, 2) == "\r\n") text = vb::Left(text, vb::Len(text) - 2);
    if (!text.empty()) {
      line();
      while (!text.empty()) line(M + WrapLine(static_cast<std::int16_t>(W - 8), text));
    }
  }

  // Price.
  line();
  // A long price list title leaves no room for the price behind it: the
  // title is broken inside the line width and the price follows whole.
  // A refused list's cell text stands without a currency.
  const std::string price = WindowPriceListRefused() ? d.Price : d.Price + " " + PriceUnit();
  std::string head = LngText("PrPrLiN") + " " + PriceTitle() + ":";
  if (vb::Len(M + head + " " + price) <= W) {
    line(M + head + " " + price);
  } else {
    while (!head.empty()) line(M + WrapLine(static_cast<std::int16_t>(W - kMargin), head));
    line(M + "  " + price);
  }
  line(M + PriceModeText());

  // The project path of the loaded position.
  if (d.ShowsLoadedPosition) {
    line();
    for (const std::string& piece : SheetPathPieces(gProjectFile, W, kPathReserve)) line(M + piece);
  }

  // Foot.
  line();
  line();
  p.SetFontSize(8);
  const double resume = std::max(static_cast<double>(vb::CLng(SH * 115 / 300)), p.CurrentY());
  const double footY = SH - p.TextHeight(kSheetFooter);
  p.SetCurrentX(0);
  p.SetCurrentY(footY);
  p.PrintSameLine(kSheetFooter);
  const std::string see = LngText("txtSeeAH");
  p.SetCurrentX(std::max(0.0, SW - p.TextWidth(see)));
  p.SetCurrentY(footY);
  p.PrintSameLine(see);
  p.SetCurrentY(resume);

  // The wall module's wall below what the page holds.
  if (d.WallDesign) DrawWall(&p, d.Wall);
  return listprint::EndJob(p, listprint::SheetObserver(), "Datenblatt");
}

void PrintDataSheetCommand(ui::Form& window, ui::CommandButton& cmdPrint, ui::Label& lblStatus,
                           const DataSheet& sheet) {
  if (sheet.SelectedRow < 2) {
    ShowInfo("txtNoLine");
    return;
  }
  std::string pdf;
  listprint::RunPrintCommand(
      window, cmdPrint, [&](gfx::Printer& printer) { pdf = PrintDataSheet(printer, sheet); },
      [&] {
        if (!pdf.empty()) lblStatus.SetCaption(vb::Replace(LngText("txtPDFOrt"), "%s", pdf));
      });
}

}  // namespace lvx
