// The shared frame of the printed position lists.
#include "foundation/ListPrint.h"

#include <algorithm>
#include <cmath>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modDruck.h"
#include "foundation/modIniIO.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace listprint {

namespace {

// Runs one printer set-up step and swallows a std::exception from it. Each step gets its own call,
// since one block around them all would skip the steps after the first one a printer refuses.
template <typename Step>
void Ignoring(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
    // The set-up goes on with what the printer has.
  }
}

// Reads the project the program has open, through gProjectFile; ProjectDataOf does the same for a
// file it is given. A missing key gives "".
std::string About(const char* key) { return IniGetValue("ABOUT", key, "", 0, gProjectFile); }

}  // namespace

std::string ErrorText(const std::exception& e) {
  if (const auto* v = dynamic_cast<const vb::Error*>(&e)) return v->Description();
  return e.what();
}

// Called from within a catch block, so a failing KillDoc must not escape: the caller still has to
// switch its button on again. The language text holds a line break as a backslash and an n, which
// becomes CR LF here.
void ReportFailedJob(gfx::Printer& printer, const std::exception& e) {
  ui::MsgBox(vb::Replace(LngText("txtPrErr"), "\\n", "\r\n") + "\"" + ErrorText(e) + "\"", ui::vbExclamation,
             LngText("lblWARN"));
  try {
    printer.KillDoc();
  } catch (const std::exception&) {
    // No job to drop: the message has been shown.
  }
}

void TellPdfWritten(const std::string& pdf) {
  if (!pdf.empty()) ui::MsgBox(vb::Replace(LngText("txtPDFOrt"), "%s", pdf), ui::vbInformation, LngText("txtINFO"));
}

void RunPrintCommand(ui::Form& window, ui::CommandButton& button, const std::function<void(gfx::Printer&)>& print,
                     const std::function<void()>& done) {
  button.SetEnabled(false);
  window.SetMousePointer(11);
  // Must come before CurrentPrinter, because the reference taken next is the one `print` and
  // ReportFailedJob work on.
  SelectSavedPrinter();
  gfx::Printer& printer = gfx::CurrentPrinter();
  bool printed = true;
  try {
    print(printer);
  } catch (const std::exception& e) {
    ReportFailedJob(printer, e);
    printed = false;
  }
  // Stands outside the try, so that an error in `done` is not reported as a failed print and does
  // not drop a job.
  if (printed && done) done();
  button.SetEnabled(true);
  window.SetMousePointer(1);
}

// The observer has to run before EndDoc, while the job's pages can still be read. The page being
// printed is appended to those of Pages, so a job of one page is seen too.
std::string EndJob(gfx::Printer& printer, const JobObserver& observer, const std::string& jobName) {
  if (observer) {
    std::vector<gfx::PrintedPage> pages = printer.Pages();
    pages.push_back(printer.CurrentPage());
    observer(pages);
  }
  printer.SetJobName(jobName);
  return printer.EndDoc();
}

namespace {
JobObserver& SheetObserverSlot() {
  // Made on first use and empty until a test sets it; EndJob takes an empty observer as none.
  static JobObserver observer;
  return observer;
}
}  // namespace

void SetSheetObserverForTesting(JobObserver observer) { SheetObserverSlot() = std::move(observer); }
const JobObserver& SheetObserver() { return SheetObserverSlot(); }

std::string PrintDate() {
  std::string d = vb::FormatDate(vb::Date(), "DD/MMMM YYYY");
  // The separator stands behind the day's two digits; the month's name
  // follows it after a blank, as a date is written out.
  if (vb::Len(d) > 3 && vb::Mid(d, 4, 1) != " ") d = vb::Left(d, 3) + " " + vb::Mid(d, 4);
  return d;
}

// The comma expression selects the saved printer before p_ is bound to the current one. The font
// steps come before the measuring ones, because TextWidth depends on the font and the scale mode.
SheetJob::SheetJob(int marginChars)
    : p_((SelectSavedPrinter(), gfx::CurrentPrinter())), margin_(vb::Space(marginChars)), marginChars_(marginChars) {
  Ignoring([&] { p_.SetOrientation(gfx::vbPRORPortrait); });
  Ignoring([&] { p_.SetFontName("Courier New"); });
  Ignoring([&] { p_.SetFontSize(10); });
  Ignoring([&] { p_.SetFontBold(false); });
  Ignoring([&] { p_.SetFontItalic(false); });
  Ignoring([&] { p_.SetFontUnderline(false); });
  Ignoring([&] { p_.SetFontStrikethru(false); });
  Ignoring([&] { p_.SetScaleMode(gfx::vbTwips); });
  Ignoring([&] { cellWidth_ = p_.TextWidth("W"); });
  // In cells: a width of 11400 twips at 120 a cell and a margin of 5 give 95 - 1 - 5 = 89. If this
  // step fails textEnd_ stays 0, and Line then prints its texts unbroken.
  Ignoring([&] { textEnd_ = vb::CInt(p_.ScaleWidth() / cellWidth_ - 1 - marginChars_); });
}

// The caller puts the margin into `text`; only continuation lines get it here. With `last` at 10
// and no margin, "Luft Wasser Oel" prints as "Luft" and "Wasser Oel".
void SheetJob::Line(const std::string& text, int hang, int end) {
  // A text of several lines: each line on its own, as it stands.
  const size_t lineBreak = text.find("\r\n");
  if (lineBreak != std::string::npos) {
    Line(text.substr(0, lineBreak), hang, end);
    Line(text.substr(lineBreak + 2), hang, end);
    return;
  }
  const int last = end > 0 ? std::min(end, textEnd_) : textEnd_;
  std::string rest = text;
  bool first = true;
  while (true) {
    const std::string lead = first ? std::string() : margin_ + vb::Space(hang);
    std::string line = lead + rest;
    // The second condition ends the loop when the indent leaves no more than one column for text:
    // the line is then printed whole, as breaking it could go on without end.
    if (vb::Len(line) <= last || last <= vb::Len(lead) + 1) {
      p_.Print(line);
      return;
    }
    // Break behind the last blank that keeps the line inside, but not
    // inside the margin and the hanging indent.
    const int from = first ? marginChars_ + 1 : vb::Len(lead) + 1;
    int cut = 0;
    // Tests the character after position i, so `cut` counts the characters before the blank, and a
    // word that ends exactly at `last` stays on the line. The blank itself goes with the leading
    // blanks of the rest.
    for (int i = last; i > from && cut == 0; --i)
      if (vb::Mid(line, i + 1, 1) == " ") cut = i;
    if (cut == 0) cut = last;
    p_.Print(vb::RTrim(vb::Left(line, cut)));
    rest = vb::Mid(line, cut + 1);
    while (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    // A rest of nothing but blanks prints no empty line.
    if (rest.empty()) return;
    first = false;
  }
}

// `head` brings its own margin, while a tail moved to the next line loses its leading blanks and
// gets margin and hang here. It goes through Line, so a tail too long for one line is broken as
// well.
void SheetJob::LineWithTail(const std::string& head, const std::string& tail, int hang, int end) {
  const int last = end > 0 ? std::min(end, textEnd_) : textEnd_;
  if (vb::Len(head + tail) <= last) return p_.Print(head + tail);
  Line(head, hang, end);
  std::string t = tail;
  while (!t.empty() && t[0] == ' ') t.erase(0, 1);
  Line(margin_ + vb::Space(hang) + t, hang, end);
}

// The right edge is counted in cells of the sheet's 10 point font, so the smaller text ends where
// the body lines may end. The size is set before the text is measured, and it stays at 8 points
// afterwards.
void SheetJob::FootRight(const std::string& text) {
  const double right = textEnd_ * cellWidth_;
  p_.SetFontSize(8);
  p_.SetCurrentY(p_.ScaleHeight() - p_.TextHeight(text));
  p_.SetCurrentX(std::max(0.0, right - p_.TextWidth(text)));
  p_.PrintSameLine(text);
}

std::string SheetJob::End(const std::string& jobName) { return EndJob(p_, SheetObserver(), jobName); }

ProjectData ProjectDataOf(const std::string& projectFile) {
  const auto about = [&](const char* key) { return IniGetValue("ABOUT", key, "", 0, projectFile); };
  ProjectData d;
  d.proNr = about("PRO-NR");
  d.proName = about("PRO-NAME");
  d.lvNr = about("LV-NR");
  d.lvName = about("LV-NAME");
  d.customerNr = about("KUNDE-NR");
  d.customer = IniGetLines("ABOUT", "KUNDE", projectFile);
  d.telFax = about("TELFAX");
  d.clerk = about("CLERC");
  return d;
}

// Collects the rows that have values, measures the columns, then writes the lines.
std::vector<std::string> ProjectBlockLines(const ProjectData& d, bool firstPage) {
  const auto blank = [](const std::string& s) { return vb::Trim(s).empty(); };
  // The customer's address, line by line.
  std::vector<std::string> address;
  // Empty lines inside the address are kept, but a CR LF at its end adds none.
  for (std::string rest = d.customer; !rest.empty();) {
    const size_t br = rest.find("\r\n");
    address.push_back(rest.substr(0, br));
    rest = br == std::string::npos ? std::string() : rest.substr(br + 2);
  }
  struct Row {
    std::string label, number;
    std::vector<std::string> names;
    bool numbered;
  };
  std::vector<Row> rows;
  if (!blank(d.proNr) || !blank(d.proName)) rows.push_back({LngText("PrProje"), d.proNr, {d.proName}, true});
  if (!blank(d.lvNr) || !blank(d.lvName)) rows.push_back({LngText("PrLV"), d.lvNr, {d.lvName}, true});
  if (firstPage) {
    if (!blank(d.customerNr) || !address.empty()) rows.push_back({LngText("PrKU"), d.customerNr, address, true});
    if (!blank(d.telFax)) rows.push_back({LngText("PrTEL"), "", {d.telFax}, false});
    if (!blank(d.clerk)) rows.push_back({LngText("PrBear"), "", {d.clerk}, false});
  }
  // The columns are as wide on every page, whichever rows it has.
  int labelWidth = 0, numberWidth = 0;
  // Measures all five labels and all three numbers, even of rows left out, which keeps the columns
  // equal on first and later pages. Texts are measured trimmed, so the rows are trimmed below
  // before they are padded.
  for (const char* key : {"PrProje", "PrLV", "PrKU", "PrTEL", "PrBear"})
    labelWidth = std::max(labelWidth, vb::Len(vb::Trim(LngText(key))));
  for (const std::string* n : {&d.proNr, &d.lvNr, &d.customerNr}) numberWidth = std::max(numberWidth, vb::Len(vb::Trim(*n)));
  for (Row& r : rows) {
    r.label = vb::Trim(r.label);
    r.number = vb::Trim(r.number);
  }
  std::vector<std::string> lines;
  for (const Row& r : rows) {
    // With a widest label of 8 characters, one of 3 gets 8 - 3 + 1 = 6 blanks.
    const std::string head = r.label + vb::Space(labelWidth - vb::Len(r.label) + 1);
    // A row of a number column: its number, or blanks as wide, and a blank.
    const std::string number = r.numbered && numberWidth > 0
                                   ? r.number + vb::Space(numberWidth - vb::Len(r.number) + 1)
                                   : std::string();
    // A customer with a number but no address still needs one line, so an empty name stands in.
    const std::vector<std::string> names = r.names.empty() ? std::vector<std::string>{""} : r.names;
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string front = i == 0 ? head + number : vb::Space(vb::Len(head) + vb::Len(number));
      lines.push_back(vb::RTrim(front + names[i]));
    }
  }
  return lines;
}

// With a limit of 10 and a half of 5, "C:/ab/long/x.prj" gives "C:/ab/", "long/" and "x.prj". Each
// round takes at least one character, so the loop ends.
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

bool CountsInSum(const std::string& kind) { return kind == "N" || kind == "A"; }

void PriceSum::Add(const std::string& kind, const std::string& price) {
  // A position without a price (its cell empty) adds nothing.
  if (!CountsInSum(kind) || vb::Trim(price).empty()) return;
  // Each price is rounded to whole units before it is added, so the sum gathers no binary
  // fractions. At scale 1 a price of 12.35 adds 123500; at scale 100 a price of 0.1234 also adds
  // 123400 / 1 units, which Value turns back into 0.1234.
  units_ += std::llround(vb::CDbl(price) * scale_ * 10000.0);
}

double PriceSum::Value() const { return static_cast<double>(units_) / 10000.0 / scale_; }

// Does not touch the printer. SetUp must run before Head, which places the date by lineChars_,
// still 0 here.
ListPage::ListPage(gfx::Printer& printer, int fontSize, int marginChars)
    : p_(printer), fontSize_(fontSize), marginChars_(marginChars), margin_(vb::Space(marginChars)) {}

void ListPage::SetUp() {
  Ignoring([&] { p_.SetOrientation(gfx::vbPRORLandscape); });
  Ignoring([&] { p_.SetFontName("Courier New"); });
  Ignoring([&] { p_.SetFontSize(fontSize_); });
  Ignoring([&] { p_.SetFontBold(false); });
  Ignoring([&] { p_.SetFontItalic(false); });
  Ignoring([&] { p_.SetFontUnderline(false); });
  Ignoring([&] { p_.SetFontStrikethru(false); });
  Ignoring([&] { p_.SetScaleMode(gfx::vbTwips); });
  // At least 1, because the line's characters are found by dividing by it.
  Ignoring([&] { cellWidth_ = std::max<std::int32_t>(1, vb::CLng(p_.TextWidth("W"))); });
  Ignoring([&] { cellHeight_ = vb::CLng(p_.TextHeight("W")); });
  // CLng may round up by half a cell; the one cell taken off covers that.
  Ignoring([&] { lineChars_ = vb::CLng(p_.ScaleWidth() / cellWidth_ - 1 - marginChars_); });
}

// Counts the page up first, so the Foot of the same page prints this number.
void ListPage::Head(const std::string& title) {
  ++page_;
  p_.SetCurrentX(0);
  p_.SetCurrentY(216);
  p_.Print();
  const std::string d = PrintDate();
  p_.Print(margin_ + vb::Space(std::max(0, lineChars_ - vb::Len(d))) + d);
  // Each number beside its label and whole, the names in one column
  // behind the longer number.
  const bool project = !About("PRO-NR").empty() || !About("PRO-NAME").empty();
  const bool lv = !About("LV-NR").empty() || !About("LV-NAME").empty();
  // Only the numbers of rows that are printed count. With "4711" and "12" the width is 4 and "12"
  // gets two blanks; Left never cuts a number, as none is longer than the width.
  const int width = std::max(project ? vb::Len(About("PRO-NR")) : 0, lv ? vb::Len(About("LV-NR")) : 0);
  auto row = [&](const char* label, const std::string& number, const std::string& name) {
    p_.Print(vb::RTrim(margin_ + label + " " + vb::Left(number + vb::Space(width), width) + " " + name));
  };
  if (project) row("Projekt:", About("PRO-NR"), About("PRO-NAME"));
  if (lv) row("     LV:", About("LV-NR"), About("LV-NAME"));
  p_.Print();
  p_.Print(margin_ + title);
}

void ListPage::Foot() {
  const std::string t = vb::Replace(LngText("txtSeite"), "%s", std::to_string(page_));
  p_.SetCurrentY(p_.ScaleHeight() - 1.5 * p_.TextHeight("X"));
  p_.SetCurrentX(vb::IntDiv(vb::CLng(p_.ScaleWidth() - p_.TextWidth(t)), 2));
  p_.PrintSameLine(t);
}

// Foot starts 1.5 lines above the bottom, so stopping at 3 keeps the table clear of it. With a
// height of 11000 and lines of 200, the page is full below 10400 and the foot stands at 10700.
bool ListPage::Full() const { return p_.CurrentY() > p_.ScaleHeight() - 3 * p_.TextHeight("X"); }

bool NumberCell(const std::string& t) {
  return vb::IsNumeric(t) || (t.size() > 1 && t[0] == '<' && vb::IsNumeric(t.substr(1)));
}

// Either way the position moves on by width + 1 characters, which keeps the columns aligned. A
// text of 8 in a width of 5 has pad -3: it prints 8 and steps back 2, to 6.
void ListPage::Cell(const std::string& t, int width, bool rightAligned) {
  const int pad = width - vb::Len(t);
  if (pad >= 0) {
    if (!NumberCell(t) && !rightAligned)
      p_.PrintSameLine(t + vb::Space(pad + 1));
    else
      p_.PrintSameLine(vb::Space(pad) + t + " ");
  } else {
    p_.PrintSameLine(t);
    p_.SetCurrentX(p_.CurrentX() + (pad + 1) * p_.TextWidth(" "));
  }
}

void ListPage::WrapCell(const std::string& t, int width, bool rightAligned) {
  if (vb::Len(t) <= width || width < 1) return Cell(t, width, rightAligned);
  // Taken before printing, as EndRow sets the rests at this same position.
  const double x = p_.CurrentX();
  std::string rest;
  const std::string piece = FittingPiece(t, width, rest);
  p_.PrintSameLine(piece + vb::Space(width - vb::Len(piece) + 1));
  continuations_.push_back({x, width, rest});
}

// Must end every row that used WrapCell, or its rests would come out under a later row. Each round
// prints one line with the next piece of every cell that still has a rest, so cells of three and
// two pieces make three lines in all.
void ListPage::EndRow() {
  p_.Print();
  while (!continuations_.empty()) {
    std::vector<Continuation> next;
    for (Continuation& c : continuations_) {
      std::string rest;
      const std::string piece = FittingPiece(c.rest, c.width, rest);
      p_.SetCurrentX(c.x);
      p_.PrintSameLine(piece);
      if (!rest.empty()) next.push_back({c.x, c.width, rest});
    }
    p_.Print();
    continuations_ = std::move(next);
  }
  p_.SetCurrentY(p_.CurrentY() + vb::IntDiv(vb::CLng(p_.TextHeight("X")), 4));
}

// The Symbol font is set before the width is measured, since its characters are not as wide as the
// cell. Height and font are put back, so the next text goes on in the row's line.
void ListPage::SymbolChar(const std::string& s) {
  p_.SetFontName("Symbol");
  p_.SetCurrentY(p_.CurrentY() - vb::IntDiv(cellHeight_, 8));
  p_.SetCurrentX(p_.CurrentX() + (cellWidth_ - p_.TextWidth(s)));
  p_.PrintSameLine(s);
  p_.SetCurrentY(p_.CurrentY() + vb::IntDiv(cellHeight_, 8));
  p_.SetFontName("Courier New");
}

// Down by a line of the list's font and up by one of 6 points sets both on the same foot: with
// heights of 200 and 120 the text sinks by 80. The way back mirrors this, so each height must be
// measured while its own size is set.
void ListPage::Subscript(const std::string& s) {
  p_.SetCurrentY(p_.CurrentY() + p_.TextHeight("X"));
  p_.SetFontSize(6);
  p_.SetCurrentY(p_.CurrentY() - p_.TextHeight("X"));
  p_.PrintSameLine(s);
  p_.SetCurrentY(p_.CurrentY() + p_.TextHeight("X"));
  p_.SetCurrentX(p_.CurrentX() - p_.TextWidth(s));
  p_.SetFontSize(fontSize_);
  p_.SetCurrentY(p_.CurrentY() - p_.TextHeight("X"));
  // Counts from where the text began, in cells of the list's font: "WA" moves on by 3.
  p_.SetCurrentX(p_.CurrentX() + p_.TextWidth("L") * (vb::Len(s) + 1));
}

void ListPage::CaptionRow(const std::vector<int>& widths, int columns, const std::function<bool(int)>& printed,
                          const std::function<std::string(int)>& caption, const std::function<bool(int, int)>& own) {
  p_.SetFontBold(true);
  p_.PrintSameLine(margin_);
  for (int c = 0; c < columns; ++c) {
    if (!printed(c)) continue;
    const int w = widths[static_cast<size_t>(c)];
    const std::string text = caption(c);
    // A caption printed by `own` has to take w + 1 characters like the others, or the following
    // captions shift.
    if (own(c, w)) continue;
    if (text.empty())
      p_.PrintSameLine(vb::Space(w + 1));
    else
      p_.PrintSameLine(vb::Space(std::max(0, w - vb::Len(text))) + text + " ");
  }
  // Set again here because an own caption may have changed the font.
  p_.SetFontBold(false);
  p_.SetFontSize(fontSize_);
  p_.Print("");
}

// Blanks of width - 2, one symbol cell and "P " make the width + 1 characters CaptionRow counts
// on.
void ListPage::PressureDropCaption(int width) {
  p_.PrintSameLine(vb::Space(std::max(0, width - 2)));
  SymbolChar("D");
  p_.PrintSameLine("P ");
}

// Blanks of width - 3, the "L" and the three cells Subscript moves on also make width + 1.
void ListPage::SoundPowerCaption(int width) {
  p_.PrintSameLine(vb::Space(std::max(0, width - 3)) + "L");
  Subscript("WA");
}

void ListPage::SumLine(int tableWidth, double sum) {
  const std::string text = LngText("txtSum") + ": " + vb::Format(sum, gPriceFormat);
  p_.SetFontBold(true);
  p_.Print(margin_ + vb::Space(std::max(0, tableWidth - vb::Len(text) - 1)) + text);
  p_.SetFontBold(false);
}

// `rest` must not be the same string as `text`, because it is written before `text` is returned.
// For a width of at least 1, a text that is too long loses at least one character, which lets
// EndRow finish.
std::string FittingPiece(const std::string& text, int width, std::string& rest) {
  if (width < 1 || vb::Len(text) <= width) {
    rest.clear();
    return text;
  }
  int cut = 0;
  for (int i = width; i >= 2 && cut == 0; --i) {
    const std::string c = vb::Mid(text, i, 1);
    if (c == " " || c == "-" || c == ",") cut = i;
  }
  // A break in the first half of the cell wastes more than it keeps.
  if (cut < (width + 1) / 2) cut = width;
  rest = vb::Mid(text, cut + 1);
  while (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
  return vb::RTrim(vb::Left(text, cut));
}

// Changes `widths` in place. Widths of 10, 8 and 8 take 28 with their blanks; for a room of 24
// they become 7, 7 and 8, if all may shrink that far.
int FitColumns(std::vector<int>& widths, const std::function<bool(int)>& printed, int room,
               const std::vector<int>& shrinkable, int minWidth) {
  const int n = static_cast<int>(widths.size());
  auto tableWidth = [&] {
    int sum = 0, columns = 0;
    for (int k = 0; k < n; ++k)
      if (printed(k)) {
        sum += widths[static_cast<size_t>(k)];
        ++columns;
      }
    return sum + std::max(0, columns - 1);
  };
  int total = tableWidth();
  while (total > room) {
    int widest = -1;
    // Of equally wide columns the one named first in `shrinkable` is taken. Numbers outside the
    // table and columns not printed are passed over.
    for (int k : shrinkable)
      if (k >= 0 && k < n && printed(k) && widths[static_cast<size_t>(k)] > minWidth &&
          (widest < 0 || widths[static_cast<size_t>(k)] > widths[static_cast<size_t>(widest)]))
        widest = k;
    // Nothing is left to narrow, so the width returned can still exceed `room`; the caller has to
    // compare.
    if (widest < 0) break;
    // One character at a time, so that columns of one width share the
    // narrowing.
    --widths[static_cast<size_t>(widest)];
    total = tableWidth();
  }
  return total;
}

}  // namespace listprint
