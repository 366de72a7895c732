#include "silencerlist/core/OfferList.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <optional>

#include "foundation/ListPrint.h"
#include "foundation/NumberTexts.h"
#include "foundation/PositionTotal.h"
#include "foundation/PriceListHeader.h"
#include "foundation/ProgramContext.h"
#include "foundation/Repricing.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SharedHelpers.h"
#include "foundation/modDruck.h"
#include "foundation/modIniIO.h"
#include "platform/clipboard.h"
#include "platform/console.h"
#include "platform/fileio.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbruntime.h"
#include "silencerlist/core/ListPrices.h"
#include "foundation/modPosSort.h"
#include "foundation/modProfile.h"

namespace snxlist {

std::string OfferLeftMargin;
std::vector<std::string> OfferUnsummed;
std::int16_t OfferLineWidth = 0;
std::int32_t OfferPageCount = 0;
std::int64_t OfferSumUnits = 0;

namespace {

std::string gSection;
listprint::JobObserver gObserver;
// The heading of the position block being printed ("" between blocks): a
// block that goes on over a page break names its position again.
std::string gBlockHeading;

gfx::Printer& P() { return gfx::CurrentPrinter(); }

// Room for a value read whole: a file name is as long as a path may be.
constexpr int kWholeValue = 4096;

std::string AboutValue(const std::string& key, int room, const std::string& defaultValue = "") {
  return ProfileGetValue("ABOUT", key, defaultValue, room + 1, gProjectFile);
}

// A text right-aligned in n characters: blanks in front, or its last n
// characters when it is longer.
std::string RightIn(const std::string& text, int n) {
  const int len = vb::Len(text);
  return len < n ? vb::Space(n - len) + text : vb::Right(text, n);
}

// A text padded with blanks behind, or cut, to n characters.
std::string PadTo(const std::string& text, int n) { return vb::Left(text + vb::Space(n), n); }

// The label of a line: its language text in 20 characters.
std::string Label(const std::string& key) { return PadTo(LngText(key), 20); }

// A value line: the label, ":" and the value in the user's number format
// (the project file keeps a point), right-aligned in 6.
std::string ValueLine(const std::string& labelKey, const std::string& value, const std::string& unit) {
  return Label(labelKey) + ":" + RightIn(ShownCell(value), 6) + unit;
}

// " (divided ...)" when the division text names parts of another size than
// the dimension, else " (undivided)".
std::string DivisionSuffix(const std::string& division, const std::string& dimension) {
  if (division.find(',') != std::string::npos && vb::Val(division) != vb::Val(dimension))
    return " (" + LngText("txtget") + " " + division + ")";
  return " (" + LngText("txtung") + ")";
}

double Pow10(int n) { return std::pow(10.0, n); }

// The sum in amounts of the list's currency.
double OfferSumAmount() { return static_cast<double>(OfferSumUnits) / 10000.0 / Pow10(PriceDecimals()); }

std::string SumText(const std::string& key, double amount) {
  // A sum below 1 still shows its units digit: "0,00", never ",00".
  std::string number = FormatPrice(amount);
  if (number.empty() || !std::isdigit(static_cast<unsigned char>(number[0]))) number = "0" + number;
  return vb::Replace(vb::Replace(LngText(key), "%d", number), "%s", PriceUnit());
}

// The most a quantity may be: a whole number the sum can multiply.
constexpr double kMaxQuantity = 1e9;
// The most one position adds to the sum, in its units: a thousand
// positions (all three digits of the section names) still fit the sum.
constexpr double kMaxPositionUnits = 9e15;

// The x at which a text ends four blank widths from the right edge.
double RightAlignedX(const std::string& text) {
  return P().ScaleWidth() - 4 * P().TextWidth(" ") - P().TextWidth(text);
}

// The page number at the foot of the page, centred, without line feed.
void PrintPageNumber() {
  ++OfferPageCount;
  const std::string number = "-" + std::to_string(OfferPageCount) + "-";
  P().SetCurrentX((P().ScaleWidth() - P().TextWidth(number)) / 2);
  P().SetCurrentY(P().ScaleHeight() - 1.5 * P().TextHeight(number));
  P().PrintSameLine(number);
}

// A number of a position's text that may be divided by: 0 leaves the
// line's value blank rather than dividing by it.
bool Divisible(double v) { return v != 0; }

// A dimension converted in the user's number format; a text that is no
// number counts 0.
double Regional(const std::string& s) { return vb::IsNumeric(s) ? vb::CDbl(s) : 0; }

}  // namespace

void SetJobObserverForTesting(listprint::JobObserver observer) { gObserver = std::move(observer); }

void SetCurrentSection(const std::string& section) { gSection = section; }

std::string ReadPosValue(const std::string& key) {
  return ProfileGetValue(gSection, key, "", 128, gProjectFile);
}

int OfferLinesLeft() {
  const long free = std::lround(P().ScaleHeight() - P().CurrentY());
  const long line = std::lround(P().TextHeight(" "));
  if (line <= 0) return 0;
  return static_cast<int>(free / line) - 1;
}

void PrintOfferLine(const std::string& text) {
  if (OfferLinesLeft() < 3) OfferPageBreak();
  P().Print(OfferLeftMargin + text);
}

void PrintOfferText(const std::string& text) {
  std::string rest = text;
  while (!rest.empty()) PrintOfferLine(WrapLine(OfferLineWidth, rest));
}

void PrintOfferHeader() {
  P().SetCurrentX(0);
  P().SetCurrentY(72);
  const std::string title = LngText("txtAngeb");
  const std::string date = listprint::PrintDate();
  const int c = std::max(0, (OfferLineWidth - vb::Len(date) - vb::Len(title)) / 2);
  PrintOfferLine("");
  PrintOfferLine(vb::Space(c) + title + vb::Space(c) + date);
  PrintOfferLine("");

  const int width = OfferLineWidth;
  listprint::ProjectData data;
  data.proNr = AboutValue("PRO-NR", 19);
  data.proName = AboutValue("PRO-NAME", std::max(0, width - 31));
  data.lvNr = AboutValue("LV-NR", 19);
  data.lvName = AboutValue("LV-NAME", std::max(0, width - 31));
  data.customerNr = AboutValue("KUNDE-NR", 29);
  data.customer = ProfileGetLines("ABOUT", "KUNDE", gProjectFile);
  data.telFax = AboutValue("TELFAX", std::max(0, width - 1));
  data.clerk = AboutValue("CLERC", std::max(0, width - 1));
  // Labels and values in two columns, on every page the same.
  for (const std::string& l : listprint::ProjectBlockLines(data, OfferPageCount == 0)) PrintOfferLine(l);
  PrintOfferLine("");
}

void OfferPageBreak() {
  PrintPageNumber();
  const double numberTop = P().CurrentY();
  const std::string subtotal = SumText("lblZwiSu", vb::Round(OfferSumAmount(), std::max<int>(0, PriceDecimals())));
  P().SetFontBold(true);
  P().SetCurrentY(numberTop - P().TextHeight(subtotal));
  P().SetCurrentX(RightAlignedX(subtotal));
  P().PrintSameLine(subtotal);
  P().SetFontBold(false);
  P().NewPage();
  ui::DoEvents();
  PrintOfferHeader();
  if (!gBlockHeading.empty()) PrintOfferLine(gBlockHeading + " " + LngText("txtWeiter"));
}

void PrintSilencerPos() {
  const std::string best = ReadPosValue("BEST");
  if (best.empty()) return;
  if (OfferLinesLeft() < 5) OfferPageBreak();
  OfferLineWidth = static_cast<std::int16_t>(OfferLineWidth + vb::Len(OfferLeftMargin) - 9);
  OfferLeftMargin = vb::Space(9);
  const std::string position = ReadPosValue("Position");
  if (vb::Len(position) < 2) return;
  const size_t caret = position.find('^');
  const std::string number = caret == std::string::npos ? position : position.substr(0, caret);
  // A number stored without its kind letter (older or edited files) is a
  // normal position.
  std::string kind = caret == std::string::npos ? std::string() : position.substr(caret + 1);
  if (kind.empty()) kind = "N";
  PrintOfferLine(LngText("POS" + kind) + " " + number);
  gBlockHeading = LngText("POS" + kind) + " " + number;
  struct EndOfBlock {
    ~EndOfBlock() { gBlockHeading.clear(); }
  } endOfBlock;

  const std::string quantity = ReadPosValue("Anzahl");
  const std::string type = ReadPosValue("Typ");
  P().SetCurrentX(0);
  P().Print(RightIn(quantity, 8) + " " + LngText("lbl" + type));

  std::string line = ValueLine("SorTyp", type, "") + ", " + LngText("lblQPZ");
  if (type.find("QLM") != std::string::npos) {
    const std::string tail = vb::Right(best, 3);
    std::string variant = tail;
    if (tail.find('-') != std::string::npos)
      variant = best.find("Dr2") != std::string::npos ? "Dr2" : best.find("III") != std::string::npos ? "III" : "V10";
    line += " + " + LngText(variant);
  }
  PrintOfferLine(line);

  const std::string kd = ReadPosValue("KD");
  const std::string kt = ReadPosValue("KT");
  line = ValueLine("SorKD", ReadPosValue("KA"), "") + " " + LngText("lblStka") + " " + vb::Left(kd, 3) + " mm";
  if (!kt.empty()) line += " " + kt;
  // The series designation (the letters the code starts with) holds an
  // "L" of its own; the perforated sheet is an "L" behind it.
  size_t series = 0;
  while (series < best.size() && std::isalpha(static_cast<unsigned char>(best[series]))) ++series;
  if (best.find('L', series) != std::string::npos) line += ", " + LngText("txtMlochbl");
  PrintOfferLine(line);

  const std::string gap = ReadPosValue("Sp"), count = ReadPosValue("KA");
  const std::string width = ReadPosValue("Bm"), height = ReadPosValue("Hm"), length = ReadPosValue("Lm");
  PrintOfferLine(ValueLine("SorSp", gap, " mm"));
  line = ValueLine("SorBm", width, " mm");
  if (type.find("QLM") != std::string::npos) line += DivisionSuffix(ReadPosValue("KB"), width);
  PrintOfferLine(line);
  PrintOfferLine(ValueLine("SorHm", height, " mm") + DivisionSuffix(ReadPosValue("KH"), height));
  PrintOfferLine(ValueLine("SorLm", length, " mm") + DivisionSuffix(ReadPosValue("KL"), length));

  const double sp = vb::Val(gap), ka = vb::Val(count), bm = vb::Val(width), hm = vb::Val(height);
  const std::string flow = ReadPosValue("Vol");
  if (!flow.empty()) {
    const double vol = vb::Val(flow);
    PrintOfferLine(ValueLine("SorVol", flow, " m\u00b3/h"));
    const std::string inputs = ReadPosValue("Eingaben");
    line = ValueLine("SordP", ReadPosValue("dP"), " Pa, ");
    // The characters around the first "#" name the inlet and outlet; an
    // inputs string without one adds nothing.
    const int hash = vb::InStr(inputs, "#");
    if (hash > 0) line += LngText(vb::Mid(inputs, std::max(1, hash - 1), hash > 1 ? 3 : 2));
    PrintOfferLine(line);
    PrintOfferLine(ValueLine("SorLW", ReadPosValue("LW"), " dB(A)"));
    const double gapArea = sp * ka * hm / 10000 * 36, faceArea = bm * hm / 10000 * 36;
    const std::string gapVelocity = Divisible(gapArea) ? ShownDec1(vol / gapArea) : std::string();
    const std::string faceVelocity = Divisible(faceArea) ? ShownDec1(vol / faceArea) : std::string();
    PrintOfferLine(Label("SorVI") + ": " + RightIn(gapVelocity, 5) + " m/s, " + Label("SorVV") + ": " + faceVelocity +
                   " m/s");
  }
  const double freeArea = Regional(gap) * Regional(count) * Regional(height) / 1000000.0;
  const double faceArea = Regional(width) * Regional(height) / 1000000.0;
  PrintOfferLine(Label("SorFA") + ": " + RightIn(ShownCell(FmtDec2(freeArea)), 6) + " m\u00b2, " + Label("SorAA") +
                 ": " + ShownCell(FmtDec2(faceArea)) + " m\u00b2");
  PrintOfferLine(ValueLine("SorKG", ReadPosValue("kg"), " kg"));
  PrintOfferLine(std::string(65, '-'));

  line = Label("txtOktav") + ":";
  for (int i = 7; i >= 0; --i) line += RightIn(std::to_string(std::lround(8000 / std::pow(2.0, i) + 0.25)), 5);
  PrintOfferLine(line + " Hz");
  line = Label("txtDAEin") + ":";
  for (const char* key : {"06", "12", "25", "50", "1k", "2k", "4k", "8k"}) {
    const std::string loss = ReadPosValue(key);
    line += vb::Val(loss) > 50 ? RightIn("50", 5) : RightIn(ShownCell(loss), 5);
  }
  PrintOfferLine(line + " dB");
  PrintOfferLine(std::string(65, '-'));

  // The position's free text, each line without its leading "|".
  for (std::string text : SectionsOfList(ProfileGetSection(gSection + "T1", gProjectFile))) {
    if (!text.empty() && text[0] == '|') text.erase(0, 1);
    PrintOfferText(text);
  }

  // The price and the quantity as the exports read them: a price that is
  // no number, negative or beyond what the sum holds, or a quantity that
  // is no whole positive number, is no amount: the position is named as
  // one the sum leaves out, never summed as a part of its text.
  const std::string total = ReadPosValue("Preis");
  std::optional<double> price = StoredPositionNumber(total, 0);
  const std::optional<double> pieces = StoredPositionNumber(quantity, 1);
  const bool piecesOk = pieces && *pieces >= 1 && *pieces <= kMaxQuantity && std::floor(*pieces) == *pieces;
  // The total is the quantity times the unit price as the position keeps
  // it, never a sum taken from an unrounded price; a position without a
  // readable unit price is taken by its total.
  std::optional<double> unit;
  if (const std::optional<double> kept = StoredPositionNumber(ReadPosValue("Prei1"), -1); kept && *kept >= 0)
    unit = RoundPrice(*kept, PriceDecimals());
  if (unit && piecesOk && price) price = PositionTotal(*unit, *pieces, PriceDecimals());
  const double units = price ? *price * Pow10(PriceDecimals()) * 10000.0 : 0;
  const bool priceOk = price && *price >= 0 && units <= kMaxPositionUnits;
  const std::string unitPrice =
      priceOk && piecesOk ? FormatPrice(unit ? *unit : *price / *pieces) : std::string();
  std::string totalText;
  const bool counts = kind == "N" || kind == "A";
  const bool summed = counts && priceOk && piecesOk;
  if (summed) {
    OfferSumUnits += std::llround(units);
    totalText = FormatPrice(*price) + " " + PriceUnit();
  } else if (counts) {
    totalText = LngText("txtNoSum");
    OfferUnsummed.push_back(number);
    con::Err("SNXLIST: Position " + number + ": " +
             (!priceOk ? "Preis \"" + total + "\" ist kein lesbarer Betrag"
                       : "Anzahl \"" + quantity + "\" ist keine ganze Zahl über 0") +
             ": nicht in der Angebotssumme.\n");
  } else {
    totalText = LngText("ePreis");
  }
  // The whole title, edition included, and the unit price whole with its
  // unit beside the total: on one line when they fit beside it; else the
  // title on lines of the full width (broken at blanks only when it is
  // longer), and the unit price on the last of them when it fits there,
  // else on the next line.
  const std::string priceHead = LngText("PrPrLiN") + " " + PriceTitle() + ":";
  const std::string priceTail = unitPrice + " " + PriceUnit();
  const int room = std::max(20, OfferLineWidth - vb::Len(totalText) - 5);
  std::vector<std::string> priceLines;
  if (vb::Len(priceHead + "  " + priceTail) <= room) {
    priceLines.push_back(priceHead + "  " + priceTail);
  } else {
    std::string rest = priceHead;
    while (vb::Len(rest) > OfferLineWidth) {
      std::string piece = WrapLine(OfferLineWidth, rest);
      if (rest.empty()) {
        rest = piece;
        break;
      }
      priceLines.push_back(piece);
    }
    if (vb::Len(rest + "  " + priceTail) <= room) {
      priceLines.push_back(rest + "  " + priceTail);
    } else {
      priceLines.push_back(rest);
      priceLines.push_back(priceTail);
    }
  }
  for (const std::string& l : priceLines) PrintOfferLine(l);
  P().SetCurrentY(P().CurrentY() - P().TextHeight(totalText));
  P().SetFontBold(summed);
  P().SetCurrentX(RightAlignedX(totalText));
  P().Print(totalText);
  P().SetFontBold(false);

  // Deflector caps and counter frame: a price the list does not have is
  // left out rather than shown as a negative amount.
  if (kd.find('U') != std::string::npos && vb::Val(ReadPosValue("UKapp")) > 0) {
    const std::int32_t cap = CapPrice(vb::CLng(vb::Val(kd)));
    line = LngText("PrUkLiN") + " ";
    if (cap > 0) line += FormatPrice(ConvertPrice(cap)) + " " + PriceUnit();
    line += " (" + ReadPosValue("UKapp") + " " + LngText("PrUkBen") + ")";
    PrintOfferLine(line);
  }
  const std::string inputs = ReadPosValue("Eingaben");
  if (inputs.find("Geh") != std::string::npos && inputs.find("GR") != std::string::npos) {
    const std::int32_t frame = TablePrice(vb::CLng(Regional(width)), vb::CLng(Regional(height)));
    line = LngText("PrGegRa");
    if (frame > 0) line += " " + FormatPrice(ConvertPrice(frame)) + " " + PriceUnit();
    PrintOfferLine(line);
  }
  PrintOfferLine("");
}

std::string SilencerPosKey(const std::string& positionValue) {
  if (positionValue.empty()) return {};
  const size_t caret = positionValue.find('^');
  std::string rest = caret == std::string::npos ? positionValue : positionValue.substr(0, caret);
  const std::string kind = caret == std::string::npos ? std::string() : positionValue.substr(caret + 1);
  const auto formatted = [](const std::string& part, int width) -> std::string {
    if (part.empty()) return {};
    if (width <= 0 || !vb::IsNumeric(part)) return part;
    return vb::Format(vb::Val(part), std::string(static_cast<size_t>(width), '0'));
  };
  std::string key;
  if (rest.find('.') != std::string::npos) {
    for (int k = 0; k <= 4; ++k) {
      std::string part;
      const size_t dot = rest.find('.');
      if (dot == std::string::npos) {
        part = rest;
        rest.clear();
      } else {
        part = rest.substr(0, dot);
        rest = rest.substr(dot + 1);
      }
      key += formatted(part, LevelWidths[static_cast<size_t>(k)]);
    }
  }
  key += formatted(rest, LevelWidths[5]);
  const int at = kind.empty() ? 1 : (kind.size() == 1 ? vb::InStr(std::string("NAaE"), kind) : 0);
  return key + static_cast<char>('0' + at);
}

std::vector<std::string> SilencerSections(const std::string& project) {
  std::vector<std::string> sections;
  for (const std::string& name : SectionsOfList(ProfileSectionNames(project))) {
    if (vb::Len(name) < 7 || vb::UCase(vb::Left(name, 4)) != "SNXD") continue;
    const std::string digits = vb::Right(name, 3);
    if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
    sections.push_back(name);
  }
  return sections;
}

std::vector<std::string> SortSilencerSections(const std::vector<std::string>& sections) {
  CalcPosWidths(gProjectFile, 29);
  const bool byNumber = AboutValue("SortTyp", 19, "GAEB") == "GAEB";
  return SortByKeys(sections, [&](const std::string& section) {
    if (byNumber) return SilencerPosKey(ProfileGetValue(section, "Position", "", 20, gProjectFile));
    return SortValueKey(ProfileGetValue(section, "SORT", "", 20, gProjectFile));
  });
}

std::string PrintSilencerList() {
  OfferLeftMargin = vb::Space(6);
  const std::vector<std::string> sections = SortSilencerSections(SilencerSections(gProjectFile));
  if (sections.empty()) return "";
  gfx::Printer& p = P();
  p.SetFontName("Courier New");
  p.SetFontSize(10);
  p.SetFontBold(false);
  p.SetFontItalic(false);
  p.SetFontStrikethru(false);
  p.SetFontUnderline(false);
  // A portrait page in twips, one copy, printed on one side.
  p.SetOrientation(gfx::vbPRORPortrait);
  p.SetScaleMode(1);
  p.SetCopies(1);
  p.SetDuplex(1);
  OfferLineWidth = static_cast<std::int16_t>(
      std::lround(p.ScaleWidth() / p.TextWidth("W") - 1 - vb::Len(OfferLeftMargin)));
  OfferSumUnits = 0;
  OfferUnsummed.clear();
  OfferPageCount = 0;
  PrintOfferHeader();
  PrintOfferText(ProfileGetLines("ABOUT", "BEMERK", gProjectFile));
  PrintOfferLine("");
  for (const std::string& section : sections) {
    SetCurrentSection(section);
    PrintSilencerPos();
  }
  if (OfferLinesLeft() < 10) OfferPageBreak();
  PrintOfferLine(ProfileGetValue(GetLanguage(), PriceMode(), "?Preismodus?", 80,
                                 os::AppPath() + "\\VTM_DIM.LNG"));
  PrintOfferLine(gProjectFile);
  const std::string endSum = SumText("lblEndSu", OfferSumAmount());
  p.SetFontBold(true);
  p.Print("");
  p.SetCurrentX(RightAlignedX(endSum));
  p.Print(endSum);
  p.SetFontBold(false);
  p.Print("");
  // The sum says which positions it leaves out.
  if (!OfferUnsummed.empty()) {
    std::string numbers;
    for (const std::string& n : OfferUnsummed) numbers += (numbers.empty() ? "" : ", ") + n;
    PrintOfferText(vb::Replace(LngText("txtNotSummed"), "%s", numbers));
    PrintOfferLine("");
  }
  PrintOfferText(LngTextML("AFHS"));
  PrintPageNumber();
  return listprint::EndJob(p, gObserver, "Angebotsliste");
}

int Main(const std::string& commandLine) {
  const std::string settings = os::AppPath() + "\\VTM_DIM.INI";
  SelectSavedPrinter(settings);
  if (vb::Left(commandLine, 4) != "-vy ") {
    if (vb::Left(commandLine, 4) == "-pu ") ui::Clipboard().SetText("");
    return 0;
  }
  gProjectFile = vb::Mid(commandLine, 5);
  SetLanguage(ProfileGetValue("GLOBAL", "LANGUAGE", "de", 8, settings), os::AppPath() + "\\SNXLIST.LNG");
  // A FIFO, a device or a folder is no project: reading one would wait
  // for ever or read endlessly.
  if (const std::string fault = fsys::DocumentFault(gProjectFile); !fault.empty()) {
    con::Err("SNXLIST: " + fault + ": no project file\n");
    ui::MsgBox("Die Datei \"" + gProjectFile + "\" ist keine Projektdatei (keine gewöhnliche Datei).",
               ui::vbExclamation, LngText("txtINFO"));
    return 1;
  }
  // An empty file or garbage is no project: that it holds no silencer
  // position would be untrue.
  if (!IniFileRead(gProjectFile)) {
    con::Err("SNXLIST: " + gProjectFile + ": project file not found or cannot be read\n");
    ui::MsgBox("Die Datei \"" + gProjectFile + "\" wurde nicht gefunden oder kann nicht gelesen werden.",
               ui::vbExclamation, LngText("txtINFO"));
    return 1;
  }
  if (!repricing::HasProjectHeader(gProjectFile)) {
    con::Err("SNXLIST: " + gProjectFile + ": no project file (it has no [ABOUT] header)\n");
    ui::MsgBox("Die Datei \"" + gProjectFile + "\" ist keine Projektdatei.", ui::vbExclamation, LngText("txtINFO"));
    return 1;
  }
  // Nothing to offer is told, or the person would wait for a list that
  // never comes; in its box only, as it is no fault (a run without a
  // person writes the box where its errors go).
  if (SilencerSections(gProjectFile).empty()) {
    ui::MsgBox(LngText("txtNothing"), ui::vbInformation, LngText("txtINFO"));
    return 1;
  }
  // The price list lies in the program folder; a name that would lead out
  // of it reads as no list. It is checked as the dimensioning programs
  // check it before anything of it is read: a list they would refuse
  // would print every price wrongly, and one cut short would print a piece
  // of the price its broken line held (",18 EUR" for 18,50) or none.
  const std::string listName = AboutValue("PRFILE", kWholeValue);
  const std::string listPath = repricing::IsPlainFileName(listName) ? os::AppPath() + "\\" + listName : std::string();
  const PriceListProblem problem =
      listPath.empty() ? PriceListProblem{PriceListProblem::kMissing}
                        : CheckWholePriceListFile(listPath, SilencerPriceSection);
  if (problem) {
    con::Err("SNXLIST: " + gProjectFile + ": price list \"" + listName + "\" cannot be read (" +
             PriceListProblemText(problem) + "); nothing printed\n");
    ui::MsgBox(PriceListFaultText(problem, listName) + "\r\n\r\nDie Angebotsliste wird nicht gedruckt.",
               ui::vbExclamation, LngText("txtINFO"));
    return 1;
  }
  SetPriceFile(listPath);
  try {
    // The tool has no window of its own to tell it in: a box says where
    // the list went, or the person would not know it was printed at all.
    listprint::TellPdfWritten(PrintSilencerList());
  } catch (const std::exception& e) {
    listprint::ReportFailedJob(P(), e);
    return 1;
  }
  return OfferUnsummed.empty() ? 0 : 2;
}

}  // namespace snxlist
