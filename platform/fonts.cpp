// Fonts: the stand-in faces and the texts of the symbol faces here; the
// metrics come from the drawing module (cairo and fontconfig, see
// platform/draw/text.cpp), opened the first time a text is measured.
#include "platform/fonts.h"

#include <cctype>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/codec.h"
#include "platform/drawing.h"
#include "platform/render_fonts.h"

namespace gfx::detail {

namespace {

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The Adobe symbol encoding for the codes that differ from ASCII/Latin-1.
char32_t SymbolChar(unsigned code) {
  static const std::map<unsigned, char32_t> table = {
      {0x22, U'\u2200'}, {0x24, U'\u2203'}, {0x27, U'\u220B'}, {0x2A, U'\u2217'},
      {0x2D, U'\u2212'}, {0x40, U'\u2245'}, {0x41, U'\u0391'}, {0x42, U'\u0392'},
      {0x43, U'\u03A7'}, {0x44, U'\u0394'}, {0x45, U'\u0395'}, {0x46, U'\u03A6'},
      {0x47, U'\u0393'}, {0x48, U'\u0397'}, {0x49, U'\u0399'}, {0x4A, U'\u03D1'},
      {0x4B, U'\u039A'}, {0x4C, U'\u039B'}, {0x4D, U'\u039C'}, {0x4E, U'\u039D'},
      {0x4F, U'\u039F'}, {0x50, U'\u03A0'}, {0x51, U'\u0398'}, {0x52, U'\u03A1'},
      {0x53, U'\u03A3'}, {0x54, U'\u03A4'}, {0x55, U'\u03A5'}, {0x56, U'\u03C2'},
      {0x57, U'\u03A9'}, {0x58, U'\u039E'}, {0x59, U'\u03A8'}, {0x5A, U'\u0396'},
      {0x5C, U'\u2234'}, {0x5E, U'\u22A5'}, {0x60, U'\u203E'}, {0x61, U'\u03B1'},
      {0x62, U'\u03B2'}, {0x63, U'\u03C7'}, {0x64, U'\u03B4'}, {0x65, U'\u03B5'},
      {0x66, U'\u03C6'}, {0x67, U'\u03B3'}, {0x68, U'\u03B7'}, {0x69, U'\u03B9'},
      {0x6A, U'\u03D5'}, {0x6B, U'\u03BA'}, {0x6C, U'\u03BB'}, {0x6D, U'\u03BC'},
      {0x6E, U'\u03BD'}, {0x6F, U'\u03BF'}, {0x70, U'\u03C0'}, {0x71, U'\u03B8'},
      {0x72, U'\u03C1'}, {0x73, U'\u03C3'}, {0x74, U'\u03C4'}, {0x75, U'\u03C5'},
      {0x76, U'\u03D6'}, {0x77, U'\u03C9'}, {0x78, U'\u03BE'}, {0x79, U'\u03C8'},
      {0x7A, U'\u03B6'}, {0x7E, U'\u223C'}, {0xA1, U'\u03D2'}, {0xA2, U'\u2032'},
      {0xA3, U'\u2264'}, {0xA4, U'\u2044'}, {0xA5, U'\u221E'}, {0xA6, U'\u0192'},
      {0xA7, U'\u2663'}, {0xA8, U'\u2666'}, {0xA9, U'\u2665'}, {0xAA, U'\u2660'},
      {0xAB, U'\u2194'}, {0xAC, U'\u2190'}, {0xAD, U'\u2191'}, {0xAE, U'\u2192'},
      {0xAF, U'\u2193'}, {0xB2, U'\u2033'}, {0xB3, U'\u2265'}, {0xB4, U'\u00D7'},
      {0xB5, U'\u221D'}, {0xB6, U'\u2202'}, {0xB7, U'\u2022'}, {0xB8, U'\u00F7'},
      {0xB9, U'\u2260'}, {0xBA, U'\u2261'}, {0xBB, U'\u2248'}, {0xBC, U'\u2026'},
      {0xC0, U'\u2135'}, {0xC1, U'\u2111'}, {0xC2, U'\u211C'}, {0xC3, U'\u2118'},
      {0xC4, U'\u2297'}, {0xC5, U'\u2295'}, {0xC6, U'\u2205'}, {0xC7, U'\u2229'},
      {0xC8, U'\u222A'}, {0xC9, U'\u2283'}, {0xCA, U'\u2287'}, {0xCB, U'\u2284'},
      {0xCC, U'\u2282'}, {0xCD, U'\u2286'}, {0xCE, U'\u2208'}, {0xCF, U'\u2209'},
      {0xD0, U'\u2220'}, {0xD1, U'\u2207'}, {0xD5, U'\u220F'}, {0xD6, U'\u221A'},
      {0xD7, U'\u22C5'}, {0xD8, U'\u00AC'}, {0xD9, U'\u2227'}, {0xDA, U'\u2228'},
      {0xDB, U'\u21D4'}, {0xDC, U'\u21D0'}, {0xDD, U'\u21D1'}, {0xDE, U'\u21D2'},
      {0xDF, U'\u21D3'}, {0xE0, U'\u25CA'}, {0xE1, U'\u2329'}, {0xE5, U'\u2211'},
      {0xF1, U'\u232A'}, {0xF2, U'\u222B'},
  };
  auto it = table.find(code);
  return it == table.end() ? static_cast<char32_t>(code) : it->second;
}

// Marlett draws the window buttons' signs on digits and letters.
char32_t MarlettChar(unsigned code) {
  switch (code) {
    case '0': return U'\u2212';  // minimise
    case '1': return U'\u25A1';  // maximise
    case '2': return U'\u29C9';  // restore
    case '3': return U'\u25C0';
    case '4': return U'\u25B6';
    case '5': return U'\u25B2';
    case '6': return U'\u25BC';
    case 'r': return U'\u00D7';  // close
    case 'a': return U'\u2713';  // check mark
    default: return static_cast<char32_t>(code);
  }
}

// A code point of the text as the byte the classic face would have seen.
unsigned ClassicCode(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned>(cp);
  return 0x100;  // not a single-byte code: left as it is
}

}  // namespace

std::string StandInFamily(const std::string& classicName) {
  const std::string n = Lower(classicName);
  if (n.empty() || n == "ms sans serif" || n == "arial" || n == "helvetica" ||
      n == "microsoft sans serif" || n == "ms shell dlg" || n == "tahoma" || n == "verdana")
    return "Liberation Sans";
  if (n == "arial narrow") return "Liberation Sans Narrow";
  if (n == "times new roman" || n == "times" || n == "ms serif") return "Liberation Serif";
  if (n == "courier new" || n == "courier" || n == "lucida console" || n == "fixedsys")
    return "Liberation Mono";
  if (n == "symbol" || n == "marlett") return "DejaVu Sans";
  return classicName;
}

std::string DisplayText(const Font& font, std::string_view utf8) {
  const std::string n = Lower(font.name);
  const bool symbol = n == "symbol";
  const bool marlett = n == "marlett";
  if (!symbol && !marlett) return std::string(utf8);
  std::string out;
  size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t cp = codec::NextCodePoint(utf8, pos);
    const unsigned code = ClassicCode(cp);
    if (code > 0xFF) {
      codec::AppendUtf8(out, cp);
      continue;
    }
    codec::AppendUtf8(out, symbol ? SymbolChar(code) : MarlettChar(code));
  }
  return out;
}

}  // namespace gfx::detail

namespace gfx {

double TextWidthTwips(const Font& font, std::string_view utf8) {
  // A text measures the same in a font for the whole run: a window that
  // fits its grid columns measures the same captions and figures many
  // times, and each measuring shapes the text anew.
  std::string key = font.name;
  key.push_back('\0');
  key.append(reinterpret_cast<const char*>(&font.size), sizeof font.size);
  key.push_back(static_cast<char>(font.bold | font.italic << 1 | font.underline << 2 | font.strikethrough << 3));
  key.append(utf8);
  static std::mutex mutex;
  static std::unordered_map<std::string, double> widths;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = widths.find(key); it != widths.end()) return it->second;
  }
  const double width = Drawing().textWidthTwips(font, utf8);
  std::lock_guard<std::mutex> lock(mutex);
  if (widths.size() >= 4096) widths.clear();
  widths.emplace(std::move(key), width);
  return width;
}

double TextHeightTwips(const Font& font, std::string_view utf8) {
  return Drawing().textHeightTwips(font, utf8);
}

}  // namespace gfx
