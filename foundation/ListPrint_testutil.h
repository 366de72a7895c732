#pragma once
// Reading a print back as its reader meets it: the text of the PDF file as
// a PDF reader extracts it (what lies off the page is not read), and the
// texts of the recorded pages that reach into the right margin. And what
// the print tests of the programs set up alike: the PDF printer, the
// clock, the pages of every job, a price list with extra lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/printer_testutil.h"
#include "platform/vbdate.h"
#include "platform/vbstring.h"

namespace listprinttest {

// What a print test keeps of its prints, as a second base of its fixture:
// the PDF printer as the current printer (no print queues, its files in a
// folder of the test), the clock at 5 March 2026, 10:30 (the date each
// print shows), and the pages of every job the program ended, through the
// program's job observer given JobKeeper().
class PrintRecording {
 public:
  void StartRecording(const std::string& folder) {
    gfx::SetQueuesForTesting({}, "");
    pdfDir = folder;
    gfx::SetPdfFolder(pdfDir);
    vb::SetClockForTesting(vb::DateSerial(2026, 3, 5) + vb::TimeSerial(10, 30, 0));
  }
  // Puts back what StartRecording changed, and the print command.
  void StopRecording() {
    vb::SetClockForTesting(std::nullopt);
    gfx::SetPdfFolder("");
    gfx::SetLpCommandForTesting({});
    gfx::SetQueuesForTesting({}, "");
  }
  std::function<void(const std::vector<gfx::PrintedPage>&)> JobKeeper() {
    return [this](const std::vector<gfx::PrintedPage>& pages) { jobs.push_back(pages); };
  }
  // The reading of a recorded page (platform/printer_testutil.h): its
  // text ops, the cell of the fixed-pitch font at `size`, the page as
  // lines at cells of `cell` twips, the first text op holding `part`.
  static std::vector<const gfx::DrawOp*> Texts(const gfx::PrintedPage& page) { return printtest::Texts(page); }
  static double Cell(const gfx::PrintedPage& page, double size) { return printtest::CellWidth(page, size); }
  static std::vector<std::string> Lines(const gfx::PrintedPage& page, double cell) {
    return printtest::Lines(page, cell);
  }
  static const gfx::DrawOp* FindText(const gfx::PrintedPage& page, const std::string& part) {
    return printtest::FindText(page, part);
  }
  // The PDF files the PDF printer wrote.
  std::vector<std::string> Pdfs() const {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(pdfDir)) files.push_back(e.path().string());
    return files;
  }
  // A failed job left nothing behind: the printer holds no job and no
  // page, and no job reached the observer or the PDF folder.
  void ExpectNoJobLeft() const {
    const gfx::Printer& p = gfx::CurrentPrinter();
    EXPECT_FALSE(p.JobStarted());
    EXPECT_TRUE(p.Pages().empty());
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(Pdfs().empty());
  }

  std::string pdfDir;
  std::vector<std::vector<gfx::PrintedPage>> jobs;
};

// The text of the price list `sample` with `globalLines` at the top of
// its [GLOBAL] section.
inline std::string PriceListWith(const std::string& sample, const std::string& globalLines) {
  std::ifstream in(sample, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  return vb::Replace(text, "[GLOBAL]\r\n", "[GLOBAL]\r\n" + globalLines);
}

// The text of a PDF file as `pdftotext -layout` reads it; "" when it
// cannot be read.
inline std::string PdfText(const std::string& pdf) {
  const std::string command = "pdftotext -layout '" + pdf + "' - 2>/dev/null";
  FILE* in = popen(command.c_str(), "r");
  if (!in) return "";
  std::string text;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
  pclose(in);
  return text;
}

// The characters of a UTF-8 text.
inline size_t Characters(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The texts of the pages that end less than `margin` twips before the
// right edge of the printable area (or beyond it), with where they end.
inline std::vector<std::string> TextsInTheRightMargin(const std::vector<gfx::PrintedPage>& pages, double margin) {
  std::vector<std::string> found;
  for (const gfx::PrintedPage& page : pages) {
    const double right = page.paperWidth - 2 * page.marginLeft - margin;
    for (const gfx::DrawOp& op : page.ops) {
      if (op.kind != gfx::DrawOp::Kind::Text || op.text.empty()) continue;
      // Where the text's last character that shows ends (blanks behind
      // it show nothing); the prints' fonts are of fixed pitch.
      const size_t shown = op.text.find_last_not_of(' ') + 1;
      if (shown == 0) continue;
      const double end = op.dx1 + (op.dx2 - op.dx1) * static_cast<double>(Characters(op.text.substr(0, shown))) /
                                      static_cast<double>(Characters(op.text));
      if (end > right + 0.5)
        found.push_back("\"" + op.text + "\" ends at " + std::to_string(end) + " > " + std::to_string(right));
    }
  }
  return found;
}

// Whether `text` holds `part` with its blanks taken as any run of blanks
// and line breaks (a PDF reader's layout spaces the columns as it finds
// them).
inline bool HoldsLoosely(const std::string& text, const std::string& part) {
  auto squeeze = [](const std::string& s) {
    std::string out;
    for (char c : s) {
      const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
      if (blank) {
        if (!out.empty() && out.back() != ' ') out += ' ';
      } else {
        out += c;
      }
    }
    return out;
  };
  return squeeze(text).find(squeeze(part)) != std::string::npos;
}

}  // namespace listprinttest
