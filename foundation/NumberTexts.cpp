/*
 * Converts numbers between the shown form with the user's decimal mark and the stored form with a
 * point. ShownCell and StoredCell go through SwapMark, which leaves a text alone unless
 * NumberWithMark accepts it; ShownDecimal and CellNumber replace the mark without that check.
 */
#include "foundation/NumberTexts.h"

#include <cstdlib>

#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"

namespace {

// A number with its marks: digits, exactly one `mark`, a bound or sign
// ("<", ">", "-") and the "=" of a fixed box value; nothing else.
bool NumberWithMark(const std::string& text, char mark) {
  int marks = 0;
  bool digit = false;
  for (char c : text) {
    if (c == mark)
      ++marks;
    else if (c >= '0' && c <= '9')
      digit = true;
    else if (c != '<' && c != '>' && c != '-' && c != '=')
      return false;
  }
  // "17.12.2026" fails with two marks and "250=" with none, so both stay unchanged.
  return marks == 1 && digit;
}

// Replaces the one mark of a number with its marks by `to`.
std::string SwapMark(const std::string& text, char from, const std::string& to) {
  if (to.size() != 1 || to[0] == from || !NumberWithMark(text, from)) return text;
  return vb::Replace(text, std::string(1, from), to);
}

}  // namespace

std::string ShownDec1(double value) { return vb::Format(value, "#0.0"); }

std::string ShownStr(double value) { return (value >= 0 ? " " : "") + vb::CStr(value); }

std::string ShownDecimal(const std::string& pointText) {
  return vb::Replace(pointText, ".", vb::UserFormat().decimal);
}

double CellNumber(const std::string& cell) {
  const std::string& mark = vb::UserFormat().decimal;
  return vb::Val(mark == "." ? cell : vb::Replace(cell, mark, "."));
}

std::string StoredCell(const std::string& cell) {
  const std::string& mark = vb::UserFormat().decimal;
  return mark.size() == 1 ? SwapMark(cell, mark[0], ".") : cell;
}

std::string ShownCell(const std::string& stored) { return SwapMark(stored, '.', vb::UserFormat().decimal); }

std::optional<double> StoredPositionNumber(const std::string& value, double empty) {
  const std::string t = vb::Trim(value);
  if (t.empty()) return empty;
  // strtod alone would also take "0x10", "inf" or "nan"; this check keeps them out.
  if (t.find_first_not_of("0123456789.+-eE") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // For "1e" strtod stops at the "e", so the rest is not empty and the text is no number.
  if (end == nullptr || *end != '\0') return std::nullopt;
  return v;
}
