#pragma once
// What the programs' printed position lists have in common: the landscape
// fixed-pitch set-up, the page head with the date and the project, the
// centred page number at the foot, the price sum of the positions that
// count, and the end of a job, good or failed. The lists' own columns and
// captions stay with each program.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace ui {
class Form;
class CommandButton;
}  // namespace ui

namespace listprint {

// The description of an error as the print error message quotes it.
std::string ErrorText(const std::exception& e);

// Tells the user that a print failed ("txtPrErr" and the error) and drops
// what the job printed so far, so that it does not come out with the next
// job. A printer without a job to drop is left as it is.
void ReportFailedJob(gfx::Printer& printer, const std::exception& e);

// Tells a program without a status line where its print went: an
// information box ("txtPDFOrt" with the path, titled "txtINFO") when the
// job became the PDF `pdf`; nothing for "" (a print queue, or no job).
void TellPdfWritten(const std::string& pdf);

// What a print button of the window does: the button is off and the mouse
// pointer an hourglass while `print` prints on the printer the user chose
// for this computer (made the current printer); a job that fails is told
// and dropped. `done` runs after a job that went through, before the
// button is on again.
void RunPrintCommand(ui::Form& window, ui::CommandButton& button, const std::function<void(gfx::Printer&)>& print,
                     const std::function<void()>& done = nullptr);

// Tests look at the pages of a job: an observer sees every page of a job
// right before it is ended.
using JobObserver = std::function<void(const std::vector<gfx::PrintedPage>&)>;
// Hands the pages to the observer (when there is one), names the job and
// ends it; the path of a PDF the job became, else "".
std::string EndJob(gfx::Printer& printer, const JobObserver& observer, const std::string& jobName);

// The print job of a data sheet: one portrait page on the printer the user
// chose for this computer (made the current printer), Courier New of 10
// points without bold, italic, underline or strike-through, in twips; a
// printer that refuses a step keeps its own. Each line starts with
// `marginChars` blanks and ends, at the latest, as far from the right edge
// of the printable area: `TextEnd` characters from its left edge.
class SheetJob {
 public:
  explicit SheetJob(int marginChars);

  gfx::Printer& Printer() { return p_; }
  // The character column where every line ends at the latest (the date
  // line ends there); the page's width in cells, less one and the margin.
  int TextEnd() const { return textEnd_; }
  const std::string& Margin() const { return margin_; }
  double CellWidth() const { return cellWidth_; }

  // Prints a line that starts with the margin. A line that would run past
  // TextEnd is broken behind the last blank that keeps it inside (else at
  // TextEnd); the rest continues on the next lines behind `hang` blanks
  // after the margin. `end` is the column where this line must end, when
  // something (a picture) stands right of it; 0: TextEnd. Each line of a
  // text that holds line breaks is a line of its own.
  void Line(const std::string& text, int hang = 0, int end = 0);

  // A line of `head` and `tail`: on one line when they fit, else `head`
  // (broken as Line breaks) and `tail` on a line of its own behind `hang`
  // blanks after the margin, so that a price stays with its unit.
  void LineWithTail(const std::string& head, const std::string& tail, int hang = 0, int end = 0);

  // A text at the foot of the page in 8 points, right-aligned to TextEnd.
  void FootRight(const std::string& text);

  // Hands the page to the sheets' observer (a test), names and ends the
  // job; the path of a PDF the job became, else "".
  std::string End(const std::string& jobName);

 private:
  gfx::Printer& p_;
  std::string margin_;
  int marginChars_;
  double cellWidth_ = 120;  // one cell of the sheet's font
  int textEnd_ = 0;
};

// The observer of every data sheet job (tests).
void SetSheetObserverForTesting(JobObserver observer);
const JobObserver& SheetObserver();

// Today as the prints write it: two-digit day, the date separator, a blank,
// the month's name and the year ("16. Dezember 2026").
std::string PrintDate();

// The project's data as the head of a sheet or list prints them.
struct ProjectData {
  std::string proNr, proName;         // project number and name
  std::string lvNr, lvName;           // bill of quantities
  std::string customerNr, customer;   // customer: number, address (lines parted by CR LF)
  std::string telFax, clerk;          // telephone and fax, clerk
};
// The project's data of [ABOUT] of the project file.
ProjectData ProjectDataOf(const std::string& projectFile);

// The project block of a head, as lines without the margin: the labels
// (the language texts "PrProje", "PrLV", "PrKU", "PrTEL", "PrBear") in
// one column as wide as the longest of them and a blank, the values in a
// second; the numbers of project, bill of quantities and customer in a
// column as wide as the longest of them, so that the names behind them,
// and the further lines of the customer's address, stand under each
// other; the columns are as wide on every page. A line whose values are
// empty (or blank) is left out. With `firstPage` false only the project
// and the bill of quantities.
std::vector<std::string> ProjectBlockLines(const ProjectData& data, bool firstPage = true);

// The pieces a project path is printed in under a list: each ends after
// the last folder separator ("\\" or "/") within `limit` characters; one
// that lies before `half` (or none) cuts the piece at `limit` characters
// instead. The last piece is the rest.
std::vector<std::string> PathPieces(std::string path, int limit, double half);

// Whether a position of this kind (column "kind" of a position list)
// counts into the list's price sum: exactly "N" and "A".
bool CountsInSum(const std::string& kind);

// The price sum of a list, added as a currency adds: in fixed point with
// four places. The prices are the list's texts times `scale` (the power of
// ten the price list's decimals ask for); Value divides that out again.
class PriceSum {
 public:
  explicit PriceSum(double scale = 1) : scale_(scale) {}
  // Adds the price text of a position when its kind counts.
  void Add(const std::string& kind, const std::string& price);
  double Value() const;

 private:
  double scale_;
  std::int64_t units_ = 0;  // ten-thousandths
};

// Whether a cell's text stands right-aligned as a number: a number, or a
// bound written as one ("<7,6", "<20": a level below what can be told).
bool NumberCell(const std::string& text);

// The page frame of a position list on the printer: landscape, Courier New
// of `fontSize` points, every line starting with `marginChars` blanks.
class ListPage {
 public:
  ListPage(gfx::Printer& printer, int fontSize, int marginChars);

  // Orientation, font and scale; a printer that refuses one keeps its own.
  // Measures the character cell and the characters a line holds.
  void SetUp();

  // Starts the next page number: the date at the right, the project's
  // number and name and the bill of quantities' lines when the project has
  // them, an empty line and the title.
  void Head(const std::string& title);
  // The page number ("txtSeite") centred at the foot of the page.
  void Foot();
  // Whether the print position lies so low that the page must end.
  bool Full() const;

  // One cell of a table row `width` characters wide and a blank: a text
  // that is no number (nor a bound such as "<7,6") left-aligned, unless
  // `rightAligned`, else right-aligned. A text wider than its cell overruns it, and the next
  // cell still starts where it would.
  void Cell(const std::string& text, int width, bool rightAligned);
  // A cell of a column that may have been narrowed to fit the page: a text
  // wider than the cell is broken (behind the last blank, "-" or "," in
  // the cell, else at its width) and its rest continues on the next lines
  // of the row, in the same column. A text that fits is a Cell.
  void WrapCell(const std::string& text, int width, bool rightAligned);
  // Ends a table row, with the rests of its wrapped cells on lines of their
  // own, and a further quarter of a line.
  void EndRow();
  // One character of the Symbol font (a Greek letter), a little raised,
  // ending where the fixed-pitch cell ends.
  void SymbolChar(const std::string& s);
  // A short text in 6 points on the foot of the line; the print goes on
  // one cell per character and a blank further.
  void Subscript(const std::string& s);

  // The caption row of a table in bold, starting with the margin: for each
  // column below `columns` that `printed` admits, `own`(column, width)
  // prints a caption of its own and returns true; else the column's
  // `caption` stands right-aligned over its width (blanks for none), with
  // a blank after it. Afterwards the list's font size without bold, and
  // the line is ended.
  void CaptionRow(const std::vector<int>& widths, int columns, const std::function<bool(int column)>& printed,
                  const std::function<std::string(int column)>& caption,
                  const std::function<bool(int column, int width)>& own);
  // The captions of a pressure drop column ("ΔP", the delta of the Symbol
  // font) and of a sound power column ("L" with "WA" below), right-aligned
  // over `width` characters.
  void PressureDropCaption(int width);
  void SoundPowerCaption(int width);

  // The sum line in bold: "txtSum", ": " and the sum in the price format,
  // ending one character before `tableWidth` characters past the margin.
  // A text wider than the table starts at the margin.
  void SumLine(int tableWidth, double sum);

  const std::string& Margin() const { return margin_; }
  int FontSize() const { return fontSize_; }
  // One cell of the fixed-pitch font, and the characters a line holds
  // behind the margin.
  std::int32_t CellWidth() const { return cellWidth_; }
  std::int32_t CellHeight() const { return cellHeight_; }
  int LineChars() const { return lineChars_; }
  int PageNumber() const { return page_; }

 private:
  gfx::Printer& p_;
  int fontSize_;
  int marginChars_;
  std::string margin_;
  std::int32_t cellWidth_ = 1, cellHeight_ = 1;
  int lineChars_ = 0;
  int page_ = 0;
  struct Continuation {
    double x;
    int width;
    std::string rest;
  };
  std::vector<Continuation> continuations_;
};

// The piece of `text` that fits `width` characters: up to the last blank,
// "-" or "," within them (that character kept), else the first `width`
// characters; the rest goes to `rest`, without leading blanks.
std::string FittingPiece(const std::string& text, int width, std::string& rest);

// Narrows the columns `shrinkable` names, always the widest of them by one
// character and none below `minWidth`, until the table fits `room`
// characters: each printed column with a blank between it and the next.
// `printed` says which columns are printed. Returns the table's width.
int FitColumns(std::vector<int>& widths, const std::function<bool(int)>& printed, int room,
               const std::vector<int>& shrinkable, int minWidth);

}  // namespace listprint
