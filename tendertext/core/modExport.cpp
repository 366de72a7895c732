#include "tendertext/core/modExport.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/NumberTexts.h"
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
  const std::optional<double> v = StoredPositionNumber(value, empty);
  if (!v) vb::Raise(vb::errTypeMismatch, "Position " + position + ": " + key + " \"" + value + "\" ist keine Zahl");
  return *v;
}

double UnitPriceOf(double total, double quantity, const std::string& position) {
  if (quantity == 0) vb::Raise(vb::errDivisionByZero, "Position " + position + ": Anzahl 0");
  return total / quantity;
}

PositionAmounts AmountsOf(const std::string& quantityText, const std::string& priceText,
                          const std::string& position, long long maxQuantity, long long maxTotalCents,
                          long long maxUnitCents) {
  const std::string at = "Position " + position + ": ";
  const double quantity = StoredNumber(quantityText, 1, "Anzahl", position);
  const double total = StoredNumber(priceText, 0, "Preis", position);
  if (quantity == 0) vb::Raise(vb::errDivisionByZero, at + "Anzahl 0");
  if (!std::isfinite(quantity) || quantity < 0 || quantity != std::floor(quantity))
    vb::Raise(vb::errTypeMismatch, at + "Anzahl \"" + vb::Trim(quantityText) + "\" ist keine ganze Zahl von Stücken");
  if (quantity > static_cast<double>(maxQuantity))
    vb::Raise(vb::errOverflow, at + "Anzahl \"" + vb::Trim(quantityText) + "\" ist größer als " +
                                   std::to_string(maxQuantity));
  if (!std::isfinite(total) || total < 0)
    vb::Raise(vb::errTypeMismatch, at + "Preis \"" + vb::Trim(priceText) + "\" ist kein Preis");
  // The unit price to the cent, and the total as the quantity times that
  // unit price: a receiver checks quantity x unit price = total with the
  // figures it is given, never with an unrounded unit price.
  const double unit = std::round(total * 100 / quantity);
  const double cents = unit * quantity;
  if (cents > static_cast<double>(maxTotalCents) || unit > static_cast<double>(maxUnitCents))
    vb::Raise(vb::errOverflow, at + "Preis \"" + vb::Trim(priceText) + "\" ist zu groß für die Datei");
  PositionAmounts a;
  a.quantity = static_cast<long long>(quantity);
  a.totalCents = static_cast<long long>(cents);
  a.unitCents = static_cast<long long>(unit);
  return a;
}

std::string Printable(std::string bytes) {
  for (char& c : bytes)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return bytes;
}

std::string NextLineOfBytes(int width, std::string& bytes, std::string_view umlauts) {
  if (width < 1) vb::Raise(vb::errInvalidCall);
  // One byte is one character, and the breaker looks at no more than two
  // characters beyond the width: the bytes behind them stay as they are.
  const size_t head = std::min(bytes.size(), static_cast<size_t>(width) + 2);
  // Written by index and pointer: this runs for every line of every text.
  std::u32string text(head, U'\0');
  for (size_t i = 0; i < head; ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    char32_t c = b;
    if (b >= 0x80) {
      const size_t at = umlauts.find(static_cast<char>(b));
      c = at != std::string_view::npos ? kUmlauts[at] : kOtherByte + b;
    }
    text[i] = c;
  }
  // Each character gives back at most one byte.
  const auto back = [&](const std::u32string& s, std::string& out) {
    out.resize(s.size());
    char* to = out.data();
    for (const char32_t c : s) {
      if (c < 0x80) {
        *to++ = static_cast<char>(c);
      } else if (c >= kOtherByte && c < kOtherByte + 0x100) {
        *to++ = static_cast<char>(c - kOtherByte);
      } else {
        // The seven letters differ: one byte at most.
        for (size_t k = 0; k < 7; ++k)
          if (kUmlauts[k] == c) {
            *to++ = umlauts[k];
            break;
          }
      }
    }
    out.resize(static_cast<size_t>(to - out.data()));
  };
  const std::u32string line = NextLineOfCharacters(width, text);
  // What the breaker left of the head takes the head's place in the bytes
  // themselves: a long text broken line by line is not copied whole for
  // every line.
  std::string front;
  back(text, front);
  bytes.replace(0, head, front);
  std::string out;
  back(line, out);
  return out;
}

std::vector<std::string>& ExportRefusals() {
  static std::vector<std::string> refusals;
  return refusals;
}

void NoteRefusal(const std::string& position, const std::string& reason) {
  ExportRefusals().push_back(position + ": " + reason);
}

namespace {

// Whether the text needs no cleaning: one pass over its bytes, as most
// texts need none.
bool CleanAlready(const std::string& text, bool gaeb2000) {
  size_t lineStart = 0;
  bool blanksOnly = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r') {
      if (i + 1 >= text.size() || text[i + 1] != '\n') return false;
      if (i > lineStart && blanksOnly) return false;
      ++i;
      lineStart = i + 1;
      blanksOnly = true;
      continue;
    }
    if (c < 0x20 || c == 0x7F) return false;
    if (c == '$' && i > lineStart && text[i - 1] == '$') return false;
    if (c == '_' && i >= lineStart + 2 && text[i - 1] == '_' && text[i - 2] == '_') return false;
    if (c == '[' && gaeb2000) return false;
    if (c != ' ') blanksOnly = false;
  }
  return !(text.size() > lineStart && blanksOnly);
}

}  // namespace

std::string CleanPositionText(const std::string& text, bool gaeb2000, bool& changed) {
  if (CleanAlready(text, gaeb2000)) {
    changed = false;
    return text;
  }
  // Line breaks as CR LF first.
  std::string lines;
  lines.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines += "\r\n";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      lines += c;
    }
  }
  std::string out;
  out.reserve(lines.size());
  bool first = true;
  for (size_t start = 0;;) {
    const size_t at = lines.find("\r\n", start);
    const std::string line = lines.substr(start, at == std::string::npos ? std::string::npos : at - start);
    std::string kept;
    for (const char c : line) {
      const unsigned char b = static_cast<unsigned char>(c);
      if (b == '\t') {
        kept += ' ';
        continue;
      }
      if (b < 0x20 || b == 0x7F) continue;
      if (c == '$' && !kept.empty() && kept.back() == '$') continue;
      if (c == '_' && kept.size() >= 2 && kept[kept.size() - 1] == '_' && kept[kept.size() - 2] == '_') continue;
      kept += c;
    }
    if (gaeb2000)
      for (size_t p = vb::LCase(kept).find("[end]"); p != std::string::npos; p = vb::LCase(kept).find("[end]", p)) {
        kept[p] = '(';
        kept[p + 4] = ')';
      }
    // A line that held something and is blank now drops out; a line that
    // was empty (a paragraph of the text, its closing line break) stays.
    if (line.empty() || !vb::Trim(kept).empty()) {
      if (!first) out += "\r\n";
      out += kept;
      first = false;
    }
    if (at == std::string::npos) break;
    start = at + 2;
  }
  changed = out != text;
  return out;
}

std::vector<std::string>& ExportCleanings() {
  static std::vector<std::string> cleaned;
  return cleaned;
}

std::string CleanedTextOf(const std::string& position, const std::string& text, bool gaeb2000) {
  bool changed = false;
  std::string out = CleanPositionText(text, gaeb2000, changed);
  std::vector<std::string>& list = ExportCleanings();
  if (changed && std::find(list.begin(), list.end(), position) == list.end()) list.push_back(position);
  return out;
}
