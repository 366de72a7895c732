/*
 * Splits dotted version text into normalised digit strings and orders two versions by their first
 * differing field. All three public functions rest on Fields, so they agree on which text is a
 * version.
 */
#include "update/VersionNumber.h"

#include <vector>

namespace {

// Strips only spaces and tabs; a line break stays and makes Fields refuse the text.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The fields without their leading zeros ("007" is 7, "0" stays "0");
// nothing when the text is no dotted number. Fields stay digit strings,
// so a field of any length compares right and none overflows.
std::optional<std::vector<std::string>> Fields(const std::string& text) {
  const std::string t = Trimmed(text);
  if (t.empty()) return std::nullopt;
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (;;) {
    const std::size_t dot = t.find('.', at);
    const std::string field = t.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
    // The empty check refuses ".1", "1..2" and "1."; in the last, at equals the length, where
    // substr still returns "".
    if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const std::size_t digit = field.find_first_not_of('0');
    fields.push_back(digit == std::string::npos ? "0" : field.substr(digit));
    if (dot == std::string::npos) break;
    at = dot + 1;
  }
  return fields;
}

// Relies on leading zeros being gone: more digits then means larger ("10" over "9"), and equal
// lengths order as text.
int CompareFields(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

bool IsVersionNumber(const std::string& text) { return Fields(text).has_value(); }

std::optional<int> CompareVersions(const std::string& a, const std::string& b) {
  const auto fa = Fields(a), fb = Fields(b);
  if (!fa || !fb) return std::nullopt;
  const std::size_t n = std::max(fa->size(), fb->size());
  for (std::size_t i = 0; i < n; ++i) {
    // Binds to a temporary string that lives until this pass ends.
    const std::string& x = i < fa->size() ? (*fa)[i] : "0";
    const std::string& y = i < fb->size() ? (*fb)[i] : "0";
    if (const int c = CompareFields(x, y); c != 0) return c;
  }
  return 0;
}

bool IsNewerVersion(const std::string& candidate, const std::string& installed) {
  if (!IsVersionNumber(candidate)) return false;
  if (!IsVersionNumber(installed)) return true;
  // Both texts passed the check, so the optional holds a value.
  return *CompareVersions(candidate, installed) > 0;
}
