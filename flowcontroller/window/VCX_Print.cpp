// The data sheet of the chosen result row: one portrait page of fixed-pitch
// text (Courier New, 10 points) laid out by character counts behind a
// margin of eight blanks, with the octave spectra of the controller and of
// its combined silencer.
#include "flowcontroller/window/VCX_Print.h"

#include <algorithm>
#include <exception>
#include <string>

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/ControllerSound.h"
#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/FactorySettings.h"
#include "flowcontroller/model/InDuctSound.h"
#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/Options.h"
#include "flowcontroller/model/OrderKey.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "foundation/PriceListHeader.h"
#include "foundation/DIVERS.h"
#include "foundation/ListPrint.h"
#include "foundation/NumberTexts.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SharedHelpers.h"
#include "foundation/modDruck.h"
#include "foundation/modIniIO.h"
#include "platform/printer.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace vcx {

namespace print {

namespace {
JobObserver& ObserverSlot() {
  static JobObserver observer;
  return observer;
}
std::function<SheetPosition()>& PositionSource() {
  static std::function<SheetPosition()> source;
  return source;
}
}  // namespace

void SetJobObserverForTesting(JobObserver observer) { ObserverSlot() = std::move(observer); }
const JobObserver& JobObserverOfPrints() { return ObserverSlot(); }

void SetSheetPositionSource(std::function<SheetPosition()> source) { PositionSource() = std::move(source); }
SheetPosition CurrentSheetPosition() { return PositionSource() ? PositionSource()() : SheetPosition{}; }

}  // namespace print

namespace {

constexpr int kMarginChars = 8;
const std::string M(kMarginChars, ' ');

// s filled with blanks on the right and cut to n characters.
std::string Pad(int n, const std::string& s) { return vb::Left(s + vb::Space(std::max(0, n)), std::max(0, n)); }
// s right-aligned in n characters; a longer s keeps its last n.
std::string Right(int n, const std::string& s) { return vb::Right(vb::Space(n) + s, n); }
std::string WithoutMnemonic(const std::string& caption) { return vb::Replace(caption, "&", ""); }

template <typename Step>
void Ignoring(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
    // The printer keeps its own setting.
  }
}

}  // namespace

void VCX_DIM::DruckeOktavZeilen(const std::array<double, 8>& spectrum, bool markBelow20, const char* valueKey) {
  gfx::Printer& p = gfx::CurrentPrinter();
  std::string frequencies = M + "  " + LngTextPadded("OktFreq", 23) + ":";
  std::string levels = M + "  " + LngTextPadded(valueKey, 23) + ":";
  for (int i = 0; i < 8; ++i) {
    frequencies += " " + vb::Right(LngText("Okt" + std::to_string(i)), 4);
    const double level = spectrum[static_cast<size_t>(i)];
    levels += markBelow20 && level < 20 ? std::string("  <20") : Right(5, ShownDec1(level));
  }
  p.Print(frequencies + " [Hz]");
  p.Print(levels + " [dB]");
}

void VCX_DIM::DruckeSummenpegel(const std::string& key, double level) {
  gfx::CurrentPrinter().Print(M + "  " + LngTextPadded(key, 23) + ":" +
                              Right(5, level >= 20 ? ShownDec1(level) : std::string("<20")) + " dB(A)");
}

void VCX_DIM::cmdPrint_Click() {
  const int row = FGErgebnis.Row();
  if (row < 2 || row >= FGErgebnis.Rows()) {
    ShowInfo("txtNoLine");
    return;
  }
  if (!ResultsMayBeUsed(hWnd(), ResultsStale())) return;
  // A click on a size that is no result emptied the result labels but left
  // the row highlighted, the row F5 stores: the sheet is that row's, so its
  // values come back into the labels first.
  if (lblErg[2].Caption().empty() || lblErg[1].Caption().empty()) FGErgebnis_SelChange();
  if (lblErg[2].Caption().empty() || lblErg[1].Caption().empty()) {
    ShowInfo("txtNoLine");
    return;
  }
  std::string pdf;
  listprint::RunPrintCommand(
      *this, cmdPrint,
      [&](gfx::Printer& p) {
        Ignoring([&] { p.SetOrientation(gfx::vbPRORPortrait); });
        Ignoring([&] { p.SetScaleMode(gfx::vbTwips); });
        Ignoring([&] { p.SetFontName("Courier New"); });
        Ignoring([&] { p.SetFontSize(10); });
        Ignoring([&] { p.SetFontBold(false); });
        Ignoring([&] { p.SetFontItalic(false); });
        Ignoring([&] { p.SetFontUnderline(false); });
        Ignoring([&] { p.SetFontStrikethru(false); });
        const int W = vb::CInt(p.ScaleWidth() / p.TextWidth("W") - 1 - kMarginChars);
        // A line longer than the page holds is broken behind its last blank
        // inside it (else at W); the rest goes on behind the margin and
        // `hang` blanks, under the values.
        auto line = [&](const std::string& s = "", int hang = 27) {
          std::string rest = s;
          bool first = true;
          while (vb::Len(rest) > W && W > kMarginChars + hang + 1) {
            const int from = kMarginChars + (first ? 0 : hang) + 1;
            int cut = 0;
            for (int i = W + 1; i > from && cut == 0; --i)
              if (vb::Mid(rest, i, 1) == " ") cut = i;
            if (cut == 0) {
              p.Print(vb::Left(rest, W));
              rest = vb::Mid(rest, W + 1);
            } else {
              p.Print(vb::RTrim(vb::Left(rest, cut - 1)));
              rest = vb::Mid(rest, cut + 1);
            }
            rest = vb::LTrim(rest);
            if (rest.empty()) return;
            rest = M + vb::Space(hang) + rest;
            first = false;
          }
          p.Print(rest);
        };
        auto labelled = [&](const std::string& key, const std::string& value) {
          line(M + LngTextPadded(key, 25) + ": " + value);
        };
        const ControllerSizeDataRecord& size = ControllerSizeData;
        const std::int32_t type = size.Type;
        const std::int32_t k = size.Silencer;
        const std::string code = TypeDisplayCode(type);
        const print::SheetPosition position = print::CurrentSheetPosition();

        p.SetCurrentX(0);
        p.SetCurrentY(72);
        // Date, at the right end of the line.
        line();
        const std::string date = listprint::PrintDate();
        line(vb::Space(std::max(0, W - vb::Len(date))) + date);

        // Project.
        // Labels and values in two columns.
        for (const std::string& l : listprint::ProjectBlockLines(listprint::ProjectDataOf(gProjectFile)))
          line(M + l, 30);
        line();

        // Type and options.
        if (position.loaded) {
          std::string number = IniGetValue(position.section, "Position", "", 0, gProjectFile);
          if (!number.empty()) labelled("shoPOS", SplitFirst(number, "^"));
        }
        labelled("shoTyp", LngText(code));
        const std::string options = M + vb::Space(27);
        if (SleeveKind != 0) line(options + LngText("txtWith") + " " + cmbHuelse.Text());
        if (InsulationShell)
          line(options + WithoutMnemonic(chkDaemmSch.Caption()));
        else if (MotorCover)
          line(options + WithoutMnemonic(chkMotAbs.Caption()));
        if (LipSeal) line(options + WithoutMnemonic(chkLippDicht.Caption()));
        if (k != 0) line(options + LngTextOrEmpty("SNXText" + std::to_string(k)));

        // The drive, broken at blanks into the room right of the values.
        if (DriveOptionCount() >= 0) {
          p.PrintSameLine(M + LngTextPadded("prnAntriebe", 25) + ": ");
          const std::string shortText = DriveShortText(size.Variant);
          std::string d = shortText.empty() ? DriveText(size.Variant) : shortText + " " + DriveText(size.Variant);
          const int n = W - 27 - 8;
          while (true) {
            int cut = n;
            if (vb::Len(d) >= n && n >= 1) {
              const int blank = vb::InStrRev(vb::Left(d, n), " ");
              if (blank > 0) cut = blank;
            }
            if (cut < 1) cut = vb::Len(d);  // a page too narrow for the rule takes the rest
            line(vb::Left(d, cut));
            d = vb::Mid(d, cut + 1);
            if (d.empty()) break;
            p.PrintSameLine(M + vb::Space(27));
          }
        }
        if (SensorIndex != 0) labelled("prnSensoren", SensorText(SensorCode(SensorIndex)));
        if (CommKindIndex != 0) labelled("prnKommArt", CommKindText(CommKindIndex));

        // Dimensions.
        const std::string width =
            IsRoundType(type) ? LngTextPadded("sorDN", 25) : Pad(25, WithoutMnemonic(LngText("lblBm")));
        line(M + width + ":" + Right(7, lblErg[5].Caption()) + " mm");
        if (!IsRoundType(type) && !lblErg[6].Caption().empty())
          line(M + LngTextPadded("sorHm", 25) + ":" + Right(7, lblErg[6].Caption()) + " mm");
        const std::string length = FGErgebnis.TextMatrix(row, 4);
        if (k == 0) {
          line(M + LngTextPadded("sorLm", 25) + ":" + Right(7, length) + " mm");
        } else {
          line(M + Pad(25, LngText("sorLm") + " (" + code + ")") + ":" + Right(7, length) + " mm");
          // The silencer's whole name does not fit the label column; it
          // stands in the heading of its own block below.
          line(M + LngTextPadded("prnLmSD", 25) + ":" +
               Right(7, std::to_string(SilencerLength())) + " mm");
        }
        line();

        // Flow, pressure drop, velocity.
        labelled("sorVol", Right(6, lblErg[0].Caption()) + " m³/h");
        labelled("sordP", Right(6, lblErg[1].Caption()) + " Pa");
        if (k != 0) {
          // The parts of the drop under it, "=" and "+" under the colon,
          // each with its own name: no part breaks over two lines.
          line(M + vb::Space(25) + "= " + Right(6, FGErgebnis.TextMatrix(row, 7)) + " Pa (" + code + ")");
          line(M + vb::Space(25) + "+ " + Right(6, FGErgebnis.TextMatrix(row, 8)) + " Pa (" +
               LngText("SNXTyp" + std::to_string(k)) + ")");
        }
        labelled("sorva", Right(6, lblErg[2].Caption()) + " m/s");

        // Sound: in the duct, radiated, through the combined silencer.
        line(M + vb::String(71, '-'));
        line(M + vb::Space(27) + LngText("txtLwa"));
        if (k != 0) line(M + code + ":");
        OctaveLevels spectrum{};
        SpectrumController(Evaluated.va, Evaluated.dP, 1.204, spectrum);
        DruckeSummenpegel("sorLW", TotalLevelA(spectrum));
        if (lblErg[3].Caption() != "<20")
          DruckeOktavZeilen(spectrum, true);
        else
          line(M + LngText("txtAtLeast20"));

        const std::string radiated = lblErg[4].Caption();
        if (!radiated.empty()) {
          const std::string note = InsulationShell ? " (" + WithoutMnemonic(chkDaemmSch.Caption()) + ")" : "";
          line(M);
          line(M + "  " + LngTextPadded("sorLx", 23) + ":" + Right(5, radiated) + " dB(A)" + note);
          std::string caption;
          spectrum = {};
          OctaveLevelText(Evaluated.va, Evaluated.dP, false, spectrum, caption);
          if (caption != "???") {
            if (radiated != "<20")
              DruckeOktavZeilen(spectrum, true);
            else
              line(M + LngText("txtAtLeast20"));
          }
        }

        if (k != 0) {
          const std::string silencer = LngText("SNXTyp" + std::to_string(k));
          line(M + vb::String(71, '-'));
          line(M + silencer + ":");
          line(M + "  " + LngText("txtDE"));
          // Bands without attenuation data show 0, not a level of the
          // spectrum printed before.
          spectrum = {};
          SilencerAttenuation(spectrum);
          DruckeOktavZeilen(spectrum, false, "txtDE");
          spectrum = {};
          SilencerFlowNoise(Evaluated.va, spectrum);
          line(M);
          DruckeSummenpegel("sorLw", TotalLevelA(spectrum));
          DruckeOktavZeilen(spectrum, true);
          line(M + vb::String(71, '-'));
          spectrum = {};
          SpectrumInDuct(Evaluated.va, Evaluated.dP + ShownSilencerDrop(Evaluated.va), spectrum);
          line(M + code + " & " + SilencerTypeText(k) + ":");
          DruckeSummenpegel("sorLw", TotalLevelA(spectrum));
          DruckeOktavZeilen(spectrum, true);
          line(M + vb::String(71, '='));
          line(M + LngText("txtzbbs"));
        } else {
          line(M + vb::String(71, '-'));
        }

        // A stored position: its factory setting and its free text.
        if (position.loaded) {
          std::string setting = IniGetValue(position.section, "Einstellung", "", 0, gProjectFile);
          const std::string mode = SplitFirst(setting, ",");
          const std::int32_t m = SettingModeIndex(mode);
          // A setting the controller printed does not offer is not printed.
          if (!setting.empty() && m >= 0) {
            line(M + LngText("fraSettings"));
            labelled("lblMode", SettingCodeText(mode));
            for (std::int32_t i = 0; i <= SetpointCount(); ++i) {
              const std::string v = SplitFirst(setting, ",");
              if (SettingAllowed(m, i) && SetpointMin(m, i, 0) < SetpointMax(m, i))
                labelled(SettingModeName(m, i), Right(6, v) + " " + SettingUnit(i));
            }
          }
          line();
          std::string text = vb::Mid(vb::Replace(IniGetSection(position.section + "T1", gProjectFile), "\r\n|", "\r\n"), 2);
          if (!text.empty()) {
            line();
            while (!text.empty()) line(M + WrapLine(static_cast<std::int16_t>(W - 8), text));
          }
        }

        // Price, and where the project lies.
        // A long price list title leaves the price with its unit whole on
        // the next line.
        const std::string priceHead = M + LngText("PrPrLiN") + " " + PriceTitle() + ":";
        // A refused list's cell text stands without a currency.
        const std::string price = WindowPriceListRefused() ? FGErgebnis.TextMatrix(row, 14)
                                                           : FGErgebnis.TextMatrix(row, 14) + " " + PriceUnit();
        if (vb::Len(priceHead + " " + price) <= W) {
          line(priceHead + " " + price);
        } else {
          line(priceHead, 2);
          line(M + "  " + price, 2);
        }
        line(M + PriceModeText());
        if (position.loaded) {
          line();
          for (const std::string& piece : listprint::PathPieces(gProjectFile, W - 16, W / 2.0)) line(M + piece);
        }

        // Foot.
        p.SetFontSize(8);
        p.SetCurrentY(p.ScaleHeight() - p.TextHeight(kSheetFooter));
        p.SetCurrentX(0);
        p.PrintSameLine(kSheetFooter);
        const std::string seeAlso = LngText("txtSeeAH");
        p.SetCurrentX(p.ScaleWidth() - p.TextWidth(seeAlso));
        p.PrintSameLine(seeAlso);
        pdf = listprint::EndJob(p, print::JobObserverOfPrints(), "Datenblatt");
      },
      [&] {
        if (!pdf.empty()) lblStatus.SetCaption(vb::Replace(LngText("txtPDFOrt"), "%s", pdf));
      });
}

}  // namespace vcx
