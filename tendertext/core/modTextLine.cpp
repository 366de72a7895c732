#include "tendertext/core/modTextLine.h"

#include <algorithm>

#include "platform/codec.h"
#include "platform/vberror.h"

namespace {

std::u32string Decode(const std::string& s) {
  std::u32string out;
  size_t pos = 0;
  while (pos < s.size()) out += codec::NextCodePoint(s, pos);
  return out;
}

std::string Encode(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) codec::AppendUtf8(out, c);
  return out;
}

bool IsCapital(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool IsSmall(char32_t c) { return c >= U'a' && c <= U'z'; }
bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

// Every capital right behind a small letter (or an umlaut) that does not
// start a word is shown small; the line's first character is never looked at.
void LowerMarks(std::u32string& line) {
  for (size_t k = line.size(); k >= 2; --k) {
    const size_t at = k - 1;  // 0-based position of the k-th character
    const char32_t c = line[at];
    const bool small = IsSmall(c) || (c >= 0x80 && std::u32string_view(U"äöüÄÖÜß").find(c) != std::u32string_view::npos);
    if (small && !IsBlank(line[at - 1]) && at + 1 < line.size() && IsCapital(line[at + 1]))
      line[at + 1] += 32;
  }
}

}  // namespace

std::u32string NextLineOfCharacters(int width, std::u32string& t, bool numbersKeepTheirUnit) {
  // A width below one character would never take anything off the text.
  if (width < 1) vb::Raise(vb::errInvalidCall);
  const size_t w = static_cast<size_t>(width);
  std::u32string line;
  size_t restFrom = t.size();  // where what stays of t begins
  const size_t crlf = t.find(U"\r\n");
  if (crlf != std::u32string::npos && crlf + 1 <= w) {
    line = t.substr(0, crlf);
    restFrom = crlf + 2;
  } else if (crlf == std::u32string::npos && t.size() <= w) {
    line = t;
  } else {
    // 1-based b as the break search gives it; w + 1 cuts hard.
    size_t b = w + 1;
    bool capitalRight = false;
    size_t fallback = 0;  // the blank behind a number, where nothing earlier does
    for (size_t pos = w; pos >= 1; --pos) {
      const char32_t c = t[pos - 1];
      if (IsBlank(c)) {
        const bool betweenNumberAndUnit = numbersKeepTheirUnit && pos >= 2 && pos < t.size() &&
                                          t[pos - 2] >= U'0' && t[pos - 2] <= U'9' && !IsBlank(t[pos]) &&
                                          !(t[pos] >= U'0' && t[pos] <= U'9');
        if (!betweenNumberAndUnit) {
          b = pos;
          break;
        }
        if (fallback == 0) fallback = pos;
        capitalRight = false;
        continue;
      }
      if (IsSmall(c) && capitalRight) {
        // The line ends with "-", the rest begins with the capital made small.
        t[pos] += 32;
        t.insert(pos, U"- ");
        b = pos + 2;
        break;
      }
      capitalRight = IsCapital(c);
    }
    if (b == w + 1 && fallback >= 3) b = fallback;
    if (b >= 3) {
      line = t.substr(0, b - 1);
      const bool blankAtB = b <= t.size() && IsBlank(t[b - 1]);
      restFrom = blankAtB ? b : std::min(b - 1, t.size());
    } else {
      line = t.substr(0, w);
      restFrom = std::min(w, t.size());
    }
  }
  t.erase(0, restFrom);
  LowerMarks(line);
  return line;
}

std::string NextTextLine(int width, std::string& text, bool numbersKeepTheirUnit) {
  if (width < 1) vb::Raise(vb::errInvalidCall);
  // The break is found among the first width + 1 characters (and whether
  // the text goes on behind them): only two more than the width are
  // decoded, the text behind them stays as it is.
  const size_t w = static_cast<size_t>(width);
  std::u32string t;
  size_t decoded = 0;
  while (decoded < text.size() && t.size() < w + 2) t += codec::NextCodePoint(text, decoded);
  const std::u32string line = NextLineOfCharacters(width, t, numbersKeepTheirUnit);
  std::string after = Encode(t);
  after.append(text, decoded, std::string::npos);
  text = std::move(after);
  return Encode(line);
}

std::string ToOem(const std::string& text) { return codec::Utf8ToCp850(text); }

std::string LowerMidWordCaps(const std::string& text) {
  std::u32string t = Decode(text);
  const auto small = [](char32_t c) {
    return IsSmall(c) || (c >= 0x80 && std::u32string_view(U"äöüß").find(c) != std::u32string_view::npos);
  };
  // Right to left: each capital is judged by the characters in front of
  // it, which the scan has not reached yet.
  for (size_t k = t.size(); k-- > 2;) {
    if (IsCapital(t[k]) && small(t[k - 1]) && t[k - 2] != U' ') t[k] += 32;
  }
  return Encode(t);
}
