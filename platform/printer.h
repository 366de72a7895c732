#pragma once
// The printer: the Printers collection, the current Printer and its print
// job. The job is a list of recorded pages (gfx::Surface); EndDoc renders
// them to one PDF. The built-in PDF printer writes that file into the
// user's documents folder; a system print queue (CUPS) receives it through
// `lp`. Printer errors raise vb::Error 482.
//
// Geometry: Width and Height are the paper in twips (A4 unless PaperSize
// says otherwise, swapped in landscape); ScaleWidth and ScaleHeight (in
// twips) are the printable area inside a margin of kPrinterMarginTwips on
// every side, whose top left corner is the origin of the drawing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace gfx {

enum PrinterOrientation : int { vbPRORPortrait = 1, vbPRORLandscape = 2 };

// PaperSize values the printer knows.
enum PaperSizeValue : int {
  vbPRPSLetter = 1,
  vbPRPSLegal = 5,
  vbPRPSA3 = 8,
  vbPRPSA4 = 9,
  vbPRPSA5 = 11,
};

// The unprintable margin on each side of the paper, in twips.
inline constexpr double kPrinterMarginTwips = 240;

// One printed page: its recording and the paper it was printed on.
struct PrintedPage {
  std::vector<DrawOp> ops;
  double paperWidth = 0;   // twips, orientation applied
  double paperHeight = 0;  // twips
  double marginLeft = kPrinterMarginTwips;  // where the drawing's origin lies
  double marginTop = kPrinterMarginTwips;
  double twipsPerPixel = 2.4;  // one printer dot (DrawWidth unit)
};

class Printer : public Surface {
 public:
  // queue: the CUPS queue name; empty for the built-in PDF printer.
  Printer(std::string deviceName, std::string queue);

  bool IsPrinter() const override { return true; }
  double TwipsPerPixel() const override;

  const std::string& DeviceName() const { return deviceName_; }
  // "PDF" for the built-in printer, "CUPS" for a queue.
  std::string DriverName() const;
  // The queue name, or the folder the PDF printer writes to.
  std::string Port() const;
  bool IsPdfPrinter() const { return queue_.empty(); }

  int Orientation() const { return orientation_; }
  // 1 portrait, 2 landscape, else 380. Takes effect on the current page
  // when nothing is drawn on it yet, otherwise from the next page on.
  void SetOrientation(int v);
  int PaperSize() const { return paperSize_; }
  void SetPaperSize(int v);  // one of PaperSizeValue, else 380
  // Further settings: recorded; Copies and Duplex reach a queue.
  int PaperBin() const { return paperBin_; }
  void SetPaperBin(int v);  // >= 0, else 380
  int Copies() const { return copies_; }
  void SetCopies(int v);  // 1..999, else 380
  int ColorMode() const { return colorMode_; }
  void SetColorMode(int v);  // 1 monochrome, 2 colour, else 380
  int Duplex() const { return duplex_; }
  void SetDuplex(int v);  // 1 simplex, 2 long edge, 3 short edge, else 380
  // Dots per inch (positive), or a classic quality code (-1 draft .. -4
  // high). The printer prints at 600 dots per inch.
  int PrintQuality() const { return printQuality_; }
  void SetPrintQuality(int v);

  // The page being printed, from 1.
  int Page() const { return int(pages_.size()) + 1; }
  // True once anything was printed or a page was ended since the last
  // EndDoc or KillDoc.
  bool JobStarted() const { return jobStarted_; }

  // Ends the page and starts the next one; the current point goes to the
  // top left corner.
  void NewPage();
  // What the job holds (a word such as "Auswahlblatt"): the PDF file is
  // named after the program, this name and the time, so that a user tells
  // the files apart. EndDoc and KillDoc forget it.
  void SetJobName(const std::string& name) { jobName_ = name; }
  const std::string& JobName() const { return jobName_; }
  // Ends the job and prints it. The PDF printer writes the PDF into the
  // PDF folder and returns its path (also told on standard error); a queue
  // gets it through lp and "" is returned. Nothing printed: nothing
  // happens and "" is returned. A failure raises 482 and drops the job.
  std::string EndDoc();
  // Drops the job.
  void KillDoc();

  // The finished pages of the running job, and the page being drawn.
  const std::vector<PrintedPage>& Pages() const { return pages_; }
  PrintedPage CurrentPage() const;

  void Cls() override;  // classic printers have no Cls: raises 438

 protected:
  void BeforeTextLine(double deviceTop, double deviceHeight) override;
  void BeforeDrawing() override;

 private:
  void ApplyPaper();
  void ResetJob();

  std::string deviceName_;
  std::string queue_;
  int orientation_ = vbPRORPortrait;
  int paperSize_ = vbPRPSA4;
  int paperBin_ = 0;
  int copies_ = 1;
  int colorMode_ = 2;
  int duplex_ = 1;
  int printQuality_ = 600;
  bool jobStarted_ = false;
  bool pageTouched_ = false;
  double pageWidth_ = 0, pageHeight_ = 0;  // paper of the page being drawn
  std::vector<PrintedPage> pages_;
  std::string jobName_;
};

// The installed printers in the order the system lists them: the built-in
// PDF printer first, then the CUPS queues (`lpstat -e`) when there are any.
// The list is read once; the objects live for the run.
std::vector<Printer*> Printers();
// The name of the built-in PDF printer.
inline constexpr const char* kPdfPrinterName = "PDF";

// The current printer (the classic Printer object): the system's default
// queue (`lpstat -d`) when there is one, else the PDF printer.
Printer& CurrentPrinter();
// Set Printer = Printers(i). An index outside the collection raises 9.
void SetCurrentPrinter(int index);
void SetCurrentPrinter(Printer& printer);

// Where the PDF printer writes: the documents folder (os::DocumentsFolder)
// unless set here; an empty folder restores that.
void SetPdfFolder(const std::string& folder);
std::string PdfFolder();

// For tests: replaces the queue list (the PDF printer stays first) and the
// default queue; the current printer becomes the default (or the PDF
// printer). Printer objects handed out before become invalid.
void SetQueuesForTesting(const std::vector<std::string>& queues, const std::string& defaultQueue);
// For tests: the program that receives a queue's job instead of lp. It is
// started without a shell as `program args... file`.
void SetLpCommandForTesting(const std::vector<std::string>& command);

}  // namespace gfx
