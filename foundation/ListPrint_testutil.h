#pragma once
// Reading a print back as its reader meets it: the text of the PDF file as
// a PDF reader extracts it (what lies off the page is not read), and the
// texts of the recorded pages that reach into the right margin.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace listprinttest {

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
