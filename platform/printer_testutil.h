#pragma once
// Helpers of the print tests: a printed page read back as text, each text
// at the character column where it starts, so that a test can check a
// fixed-pitch sheet or list by its columns.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/vbstring.h"

namespace printtest {

// The text ops of a page, in drawing order.
inline std::vector<const gfx::DrawOp*> Texts(const gfx::PrintedPage& page) {
  std::vector<const gfx::DrawOp*> texts;
  for (const gfx::DrawOp& op : page.ops)
    if (op.kind == gfx::DrawOp::Kind::Text) texts.push_back(&op);
  return texts;
}

// Width of one character cell of the first non-empty text in `font` (any
// font when empty) at `size`; 0 when the page has none.
inline double CellWidth(const gfx::PrintedPage& page, double size, const std::string& font = "Courier New") {
  for (const gfx::DrawOp* op : Texts(page))
    if ((font.empty() || op->font.name == font) && op->font.size == size && vb::Len(op->text) > 0)
      return (op->dx2 - op->dx1) / vb::Len(op->text);
  return 0;
}

// The page as lines: texts of one height go on one line, each at the
// character column where it starts (cells of `cell` twips), lines in the
// order of their height on the page. `keep` chooses the texts read (all
// when it is empty); characters left of column 0 are dropped.
inline std::vector<std::string> Lines(const gfx::PrintedPage& page, double cell,
                                      const std::function<bool(const gfx::DrawOp&)>& keep = {}) {
  std::map<long, std::vector<std::string>> rows;  // per line: the characters by column
  for (const gfx::DrawOp* op : Texts(page)) {
    if (keep && !keep(*op)) continue;
    std::vector<std::string>& row = rows[std::lround(op->dy1)];
    long col = std::lround(op->dx1 / cell);
    for (int i = 1; i <= vb::Len(op->text); ++i, ++col) {
      if (col < 0) continue;
      if (row.size() <= static_cast<size_t>(col)) row.resize(static_cast<size_t>(col) + 1, " ");
      row[static_cast<size_t>(col)] = vb::Mid(op->text, i, 1);
    }
  }
  std::vector<std::string> lines;
  for (auto& [y, chars] : rows) {
    std::string line;
    for (const std::string& c : chars) line += c;
    lines.push_back(vb::RTrim(line));
  }
  return lines;
}

// The first text op whose text contains `part`.
inline const gfx::DrawOp* FindText(const gfx::PrintedPage& page, const std::string& part) {
  for (const gfx::DrawOp* op : Texts(page))
    if (op->text.find(part) != std::string::npos) return op;
  return nullptr;
}

// Whether `lines` hold `line` as a whole line.
inline bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

// The index of the first line that starts with `start`; -1 when none does.
inline int IndexOfLineStarting(const std::vector<std::string>& lines, const std::string& start) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
  return -1;
}

}  // namespace printtest
