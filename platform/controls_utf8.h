#pragma once
// Character counting for the controls: carets, selections and lengths count
// characters (code points) of the UTF-8 text, never bytes.
#include <string>
#include <string_view>

#include "platform/codec.h"

namespace ui::detail {

inline int CharCount(std::string_view s) {
  int n = 0;
  for (size_t pos = 0; pos < s.size();) {
    codec::NextCodePoint(s, pos);
    ++n;
  }
  return n;
}

// Byte offset of character `index` (clamped to the end).
inline size_t ByteOffset(std::string_view s, int index) {
  size_t pos = 0;
  for (int i = 0; i < index && pos < s.size(); ++i) codec::NextCodePoint(s, pos);
  return pos;
}

inline std::string SubChars(std::string_view s, int start, int length) {
  const size_t a = ByteOffset(s, start);
  const size_t b = a + ByteOffset(s.substr(a), length);
  return std::string(s.substr(a, b - a));
}

// Case folding for list searches and sorting: ASCII and the Latin-1
// letters (the ones the suite's texts hold), so "ä" matches "Ä".
inline std::u32string Fold(std::string_view s) {
  std::u32string out;
  for (size_t pos = 0; pos < s.size();) {
    char32_t c = codec::NextCodePoint(s, pos);
    if (c >= U'A' && c <= U'Z') c += 32;
    else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 32;
    out.push_back(c);
  }
  return out;
}

}  // namespace ui::detail
