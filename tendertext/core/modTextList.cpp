/*
 * Puts out a project's positions as number, quantity and wrapped text, either page by page on the
 * printer or as a tab-separated code page 1252 file. Both routes set the font before they measure
 * the text width, then go through the exported sections in order and skip those without a
 * "Position" value. PositionText picks the long text or the short "as before" form by
 * gPreviousTextNo, which both routes share and clear before their first position, so it may run
 * just once per position. NextTextLine then takes line after line off the text until nothing is
 * left.
 */
#include "tendertext/core/modTextList.h"

#include "tendertext/core/modExport.h"

#include <algorithm>

#include "foundation/ListPrint.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modDruck.h"
#include "platform/codec.h"
#include "platform/fileio.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbruntime.h"
#include "foundation/modPosSort.h"
#include "foundation/modProfile.h"
#include "tendertext/core/modTemplate.h"
#include "tendertext/core/modTextLine.h"

std::optional<std::string> gPreviousTextNo;

namespace {

const std::string kLineBreak = "\r\n";
const int kLeftMargin = 5;
// NewPage takes this off twice, for the top and the bottom of the page, and also places the first
// text line by it. The 9 in Run is the same sum, 5 + 5 - 1: with 60 lines to a page both give 51.
const int kTopLines = 5;

std::function<void(const std::vector<gfx::PrintedPage>&)> gObserver;
std::string gLastPdf;

// Position values come as number "^" kind; the number is what stands in
// front of the "^" (the whole value without one).
std::string NumberOf(const std::string& position) {
  const size_t caret = position.find('^');
  return caret == std::string::npos ? position : position.substr(0, caret);
}

// Blanks go in front and the last `width` characters stay: width 5 turns "2.10" into " 2.10". A
// longer text loses its front, and a width of 0 or less gives an empty string.
std::string RightIn(int width, const std::string& s) {
  return vb::Right(vb::Space(std::max(0, width)) + s, std::max(0, width));
}

// The text of a position: its long text, or, right behind a position with
// the same text number, short text 1 and "as before".
std::string PositionText(const std::string& project, const std::string& section, bool lowerMarks) {
  // Only the position directly before counts: text numbers 7, 7, 8, 7 give long, short, long,
  // long. An empty number clears the memory, so two positions without a number both get their long
  // text.
  const std::string textNo = GetTextNo(project, section);
  if (textNo.empty() || !gPreviousTextNo || *gPreviousTextNo != textNo) {
    gPreviousTextNo = textNo.empty() ? std::nullopt : std::optional<std::string>(textNo);
    const std::string text = GetLangText(project, section);
    return lowerMarks ? LowerMidWordCaps(text) : text;
  }
  return GetShortText1(project, section) + " " + LngText("txtAsBe4") + " ";
}

std::string KindLine(const std::string& position) {
  const std::string last = vb::Right(position, 1);
  if (last == "A" || last == "a") return "-- Alternativposition --";
  if (last == "E") return "--- Eventualposition ---";
  return {};
}

class ListPrinter {
 public:
  ListPrinter(gfx::Printer& p, std::string project) : p_(p), project_(std::move(project)) {}

  void Run(const std::vector<std::string>& sections) {
    lineHeight_ = p_.TextHeight("W");
    // Widths are counted in characters. One "W" can stand for each of them because SetListFont has
    // chosen a fixed-pitch font, so it must run before this.
    lineWidth_ = vb::CLng(p_.ScaleWidth() / p_.TextWidth("W") - 5);
    pageLines_ = vb::CLng(p_.ScaleHeight() / lineHeight_);
    // The columns as wide as what they show, each with the blank behind
    // it: the widest number of the listed positions, the widest quantity.
    int numbers = 0, quantities = 0;
    // This pass must read the same sections with the same length limits as Position does,
    // otherwise RightIn would cut the front off a number or quantity wider than its column.
    for (const std::string& section : sections) {
      const std::string position = ProjectValue(project_, section, "Position", "", 32);
      if (position.empty()) continue;
      numbers = std::max(numbers, vb::Len(NumberOf(position)));
      quantities = std::max(quantities, vb::Len(ProjectValue(project_, section, "Anzahl", "", 16)));
    }
    numberWidth_ = numbers + 1;
    quantityWidth_ = quantities + 1;
    textWidth_ = lineWidth_ - kLeftMargin - numberWidth_ - quantityWidth_;
    // Ends before anything is printed, so gLastPdf stays empty. Past this check the width is at
    // least 21, which NextTextLine needs, as it raises an error below 1.
    if (textWidth_ <= 20) {
      ui::MsgBox("bedruckbarer Bereich zu klein!", ui::vbInformation, "Information");
      return;
    }
    linesLeft_ = pageLines_ - 9;
    Header();
    gPreviousTextNo.reset();
    for (const std::string& section : sections) Position(section);
    gLastPdf = listprint::EndJob(p_, gObserver, "Ausschreibungstexte");
  }

 private:
  std::string About(const char* key, int room) {
    return ProfileGetValue("ABOUT", key, "", room + 1, project_);
  }

  void Header() {
    ++page_;
    const std::string number = "-" + std::to_string(page_) + "-";
    // The page number goes to the foot first; the cursor is then set back to the top for the
    // heading.
    p_.SetCurrentX((p_.ScaleWidth() - p_.TextWidth(number)) / 2);
    p_.SetCurrentY(p_.ScaleHeight() - 2 * lineHeight_);
    p_.PrintSameLine(number);
    p_.SetCurrentX(0);
    p_.SetCurrentY(72);
    p_.Print("");
    const std::string date = listprint::PrintDate();
    p_.Print(vb::Space(std::max(0, lineWidth_ - vb::Len(date))) + date);
    const int nameRoom = std::max(0, lineWidth_ - 31);
    const std::string proNr = About("PRO-NR", 19), proName = About("PRO-NAME", nameRoom);
    const std::string lvNr = About("LV-NR", 19), lvName = About("LV-NAME", nameRoom);
    const bool project = !proName.empty() || !proNr.empty(), lv = !lvName.empty() || !lvNr.empty();
    // Each number beside its label, the names in one column behind the
    // longer number.
    const int width = std::max(project ? vb::Len(proNr) : 0, lv ? vb::Len(lvNr) : 0);
    auto row = [&](const std::string& label, const std::string& nr, const std::string& name) {
      p_.Print(vb::RTrim(label + " " + vb::Left(nr + vb::Space(width), width) + " " + name));
    };
    if (project) row(vb::Space(5) + "Projekt:", proNr, proName);
    if (lv) row(vb::Space(10) + "LV:", lvNr, lvName);
    p_.Print("");
  }

  void NewPage() {
    p_.NewPage();
    Header();
    linesLeft_ = (pageLines_ - kTopLines) - kTopLines + 1;
    p_.SetCurrentY(kTopLines * lineHeight_);
  }

  // linesLeft_ includes the line about to be printed, and the page turns as soon as it is used up.
  // Header prints directly on p_, so its lines are not counted and cannot turn the page again.
  void Line(const std::string& text) {
    p_.Print(vb::Space(kLeftMargin) + text);
    if (--linesLeft_ <= 0) NewPage();
  }

  // The text is taken by value because NextTextLine eats it up. An empty text prints nothing,
  // while an empty line inside a text still prints one, since its CR LF is taken off.
  void Wrapped(std::string text) {
    const std::string indent = vb::Space(numberWidth_ + quantityWidth_);
    while (!text.empty()) Line(indent + NextTextLine(textWidth_, text, true));
  }

  void Position(const std::string& section) {
    const std::string position = ProjectValue(project_, section, "Position", "", 32);
    if (position.empty()) return;
    const std::string quantity = ProjectValue(project_, section, "Anzahl", "", 16);
    if (linesLeft_ < 7) NewPage();
    // The capitals stay as they are here: NextTextLine needs them as hyphenation marks and makes
    // those left inside a line small itself.
    std::string text = PositionText(project_, section, false);
    const std::string kind = KindLine(position);
    if (!kind.empty()) Line(vb::Space(numberWidth_ + quantityWidth_ - 1) + kind);
    const std::string number = NumberOf(position);
    const std::string numberCell = RightIn(numberWidth_ - 1, number) + " ";
    const std::string quantityCell = RightIn(quantityWidth_ - 1, quantity);
    Line(numberCell + quantityCell + " " + NextTextLine(textWidth_, text, true));
    Wrapped(text);
    Line(" ");
    Wrapped(GetDtTextFilled(project_, section));
    Wrapped(GetT1Text(project_, section));
    // With two lines left the second blank turns the page. With one left the first would do so and
    // the second would push the next position down, so the page is turned directly.
    if (linesLeft_ > 1) {
      Line(" ");
      Line(" ");
    } else {
      NewPage();
    }
  }

  gfx::Printer& p_;
  std::string project_;
  double lineHeight_ = 0;
  int lineWidth_ = 0, pageLines_ = 0, numberWidth_ = 0, quantityWidth_ = 0, textWidth_ = 0;
  int linesLeft_ = 0, page_ = 0;
};

void SetListFont(gfx::Printer& p, double size) {
  p.SetFontName("Courier New");
  p.SetFontSize(size);
  ui::DoEvents();
}

}  // namespace

void SetTextListObserverForTesting(std::function<void(const std::vector<gfx::PrintedPage>&)> observer) {
  gObserver = std::move(observer);
}

const std::string& LastTextListPdf() { return gLastPdf; }

// Errors while reading or printing are reported here and do not reach the caller; those from
// choosing the printer do. WriteTextList passes its errors on.
void PrintTextList(const std::string& projectFile) {
  SelectSavedPrinter();
  gfx::Printer& printer = gfx::CurrentPrinter();
  gLastPdf.clear();
  try {
    const TemplateSession session;
    const std::vector<std::string> sections = ExportedSections(projectFile);
    SetListFont(printer, 10);
    ListPrinter(printer, projectFile).Run(sections);
  } catch (const std::exception& e) {
    listprint::ReportFailedJob(printer, e);
  }
}

void WriteTextList(const std::string& projectFile, const std::string& path) {
  const TemplateSession session;
  const std::vector<std::string> sections = ExportedSections(projectFile);
  gfx::Printer& printer = gfx::CurrentPrinter();
  SetListFont(printer, 12);
  // If the printer's line holds 90 characters and the two length calls give 8 and 3, 90 - 10 - 8 -
  // 3 leaves 69 for the text.
  const int textWidth = vb::CLng(printer.ScaleWidth() / printer.TextWidth("W") - 10 -
                                 ProfileMaxValueLength(projectFile, "Position") -
                                 ProfileMaxValueLength(projectFile, "Anzahl"));
  // A field holds no TAB or line break of its own: every control
  // character of a stored text becomes a blank.
  const auto about = [&](const char* key, int room) {
    return Printable(ProfileGetValue("ABOUT", key, "", room + 1, projectFile));
  };
  // Printable must come after the break: done before, it would turn each CR LF into blanks and the
  // text's own line ends would be lost.
  const auto next = [&](std::string& t) { return Printable(NextTextLine(textWidth, t)); };
  fsys::ReplaceFileWith(path, [&](const fsys::ByteSink& sink) {
    const auto line = [&](const std::string& text) { sink(codec::Utf8ToCp1252(text + kLineBreak)); };
    line("Projekt:\t" + about("PRO-NR", 19) + "\t" + about("PRO-NAME", 59));
    line("LV:\t" + about("LV-NR", 19) + "\t" + about("LV-NAME", 59));
    line("");
    line(LngText("lblPosNr") + "\t" + LngText("lblAnz") + "\t" + LngText("txtATXT"));
    gPreviousTextNo.reset();
    for (const std::string& section : sections) {
      const std::string position = ProjectValue(projectFile, section, "Position", "", 32);
      if (position.empty()) continue;
      const std::string quantity = Printable(ProjectValue(projectFile, section, "Anzahl", "", 10));
      // With the marks taken out first, "LamellenKlappe" arrives as "Lamellenklappe" and is not
      // split there with a "-".
      std::string text = PositionText(projectFile, section, true);
      const std::string kind = KindLine(position);
      if (!kind.empty()) line("\t\t" + kind);
      line(Printable(NumberOf(position)) + "\t" + quantity + "\t" + next(text));
      const auto rest = [&](std::string t) {
        while (!t.empty()) line("\t\t" + next(t));
      };
      rest(text);
      rest(GetT1Text(projectFile, section));
      rest(GetDtTextFilled(projectFile, section));
      line("");
    }
  });
}
