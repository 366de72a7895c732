#include "airoutlet/core/PositionSection.h"

#include <cmath>
#include <cstdint>

#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

const std::vector<std::string>& PositionRowKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    std::string list =
        "Anzahl Typ Var Size Stut BEST NA NB H1 DN A B WA WB Ym VS V1 V2 V3 dP LW NR IN dT Prei1 Preis SORT";
    size_t start = 0;
    while (start < list.size()) {
      size_t end = list.find(' ', start);
      if (end == std::string::npos) end = list.size();
      k.push_back(list.substr(start, end - start));
      start = end + 1;
    }
    return k;
  }();
  return keys;
}

std::string PositionPriceText(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  const double rounded = vb::Round(value, decimals);
  // A re-pricing run writes thousands of these: a price that is a whole
  // number of its smallest unit, of fifteen digits at most, is written from
  // that number; the picture gives the same text for it.
  static constexpr double kScale[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (decimals <= 9 && !std::signbit(rounded)) {
    const double scaled = rounded * kScale[decimals];
    const double whole = std::floor(scaled + 0.5);
    if (scaled < 1e15 && std::fabs(scaled - whole) < 1e-6) {
      std::string text = std::to_string(static_cast<std::uint64_t>(whole));
      const size_t places = static_cast<size_t>(decimals);
      if (text.size() <= places) text.insert(0, places + 1 - text.size(), '0');
      text.insert(text.size() - places, 1, '.');
      return text;
    }
  }
  const std::string picture = "#0." + std::string(static_cast<size_t>(decimals), '0');
  return vb::Replace(vb::Format(rounded, picture), ",", ".");
}

std::string OctaveBandText(double soundPower, const std::array<double, 8>& spectrum) {
  std::string text;
  for (double s : spectrum) {
    const double level = soundPower + s;
    text += level >= 20 ? vb::Format(level, "00") + " " : std::string("<20 ");
  }
  return vb::Trim(text);
}

bool IsOwnPositionName(const std::string& section) {
  if (section.compare(0, 3, kPositionPrefix) != 0) return false;
  if (section.size() < 6) return false;
  for (size_t i = section.size() - 3; i < section.size(); ++i)
    if (section[i] < '0' || section[i] > '9') return false;
  return true;
}

std::string InputsField(const std::string& inputs, int n) {
  size_t start = 0;
  for (int i = 1; i < n; ++i) {
    const size_t comma = inputs.find(',', start);
    if (comma == std::string::npos) return {};
    start = comma + 1;
  }
  if (start >= inputs.size()) return {};
  const size_t end = inputs.find(',', start);
  return inputs.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int GridSizeOfInputs(const std::string& inputs) {
  static constexpr int kGrids[] = {0, 600, 625, 800, 825};
  // The list index is an Integer: a stored text beyond its range is an
  // overflow, not an index.
  const int i = vb::CInt(std::fabs(vb::Val(InputsField(inputs, 3))));
  return i < 5 ? kGrids[i] : 0;
}

int FrontColourKindOfInputs(const std::string& inputs, const std::string& version, int fallback) {
  if (version == "V1.0") {
    const std::string code = InputsField(inputs, 5);
    if (code.empty()) return fallback;
    const std::int32_t c = vb::CLng(vb::Val(code));
    return c == 0 ? 1 : c == 1 ? 3 : c == 2 ? 6 : c;
  }
  const std::string field = InputsField(inputs, 4);
  if (field.empty() || field[0] == '~') return fallback;
  const size_t star = field.find('*');
  const std::int32_t kind = vb::CLng(vb::Val(field.substr(0, star)));
  if (star == std::string::npos && (kind == 2 || kind == 4)) return kind - 1;
  return kind;
}
