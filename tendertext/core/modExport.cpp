#include "tendertext/core/modExport.h"

#include <cstdlib>

#include "platform/codec.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"
#include "tendertext/core/modTextLine.h"

namespace {

const char32_t kUmlauts[] = U"äöüÄÖÜß";
const char32_t kOtherByte = 0xF000;  // private use: a byte of no class

}  // namespace

double StoredNumber(const std::string& value, double empty, const std::string& key,
                    const std::string& position) {
  const std::string t = vb::Trim(value);
  if (t.empty()) return empty;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  const bool plain = t.find_first_not_of("0123456789.+-eE") == std::string::npos;
  if (!plain || end == nullptr || *end != '\0')
    vb::Raise(vb::errTypeMismatch, "Position " + position + ": " + key + " \"" + value + "\" ist keine Zahl");
  return v;
}

double UnitPriceOf(double total, double quantity, const std::string& position) {
  if (quantity == 0) vb::Raise(vb::errDivisionByZero, "Position " + position + ": Anzahl 0");
  return total / quantity;
}

std::string NextLineOfBytes(int width, std::string& bytes, std::string_view umlauts) {
  std::string text;
  for (unsigned char b : bytes) {
    char32_t c = b;
    if (b >= 0x80) {
      const size_t at = umlauts.find(static_cast<char>(b));
      c = at != std::string_view::npos ? kUmlauts[at] : kOtherByte + b;
    }
    codec::AppendUtf8(text, c);
  }
  const auto back = [&](const std::string& s) {
    std::string out;
    size_t pos = 0;
    while (pos < s.size()) {
      const char32_t c = codec::NextCodePoint(s, pos);
      if (c < 0x80) {
        out += static_cast<char>(c);
      } else if (c >= kOtherByte && c < kOtherByte + 0x100) {
        out += static_cast<char>(c - kOtherByte);
      } else {
        for (size_t k = 0; k < 7; ++k)
          if (kUmlauts[k] == c) out += umlauts[k];
      }
    }
    return out;
  };
  const std::string line = NextTextLine(width, text);
  bytes = back(text);
  return back(line);
}
