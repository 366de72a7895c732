/*
 * Reads one item out of a list of constants, given either as numbers or as texts. The overloads
 * wrap their list in a span, let Item check the index and pass texts on through Number; the
 * integer forms round last, with CInt.
 */
#include "foundation/PARALIST.h"

#include <cctype>

#include "platform/vberror.h"
#include "platform/vbruntime.h"

namespace {

template <typename T>
const T& Item(std::int16_t i, std::span<const T> list) {
  // The index is signed, so a negative one is refused before the cast would turn it into a huge
  // unsigned value.
  if (i < 0 || static_cast<size_t>(i) >= list.size()) vb::Raise(vb::errSubscript);
  return list[static_cast<size_t>(i)];
}

double Number(std::string_view text) {
  // A literal list holds invariant numbers ("." decimal mark).
  if (vb::Trim(text).empty()) vb::Raise(vb::errTypeMismatch);
  std::string_view t = text;
  size_t pos = 0;
  while (pos < t.size() && t[pos] == ' ') ++pos;
  size_t start = pos;
  if (pos < t.size() && (t[pos] == '-' || t[pos] == '+')) ++pos;
  bool digits = false;
  while (pos < t.size() && (std::isdigit(static_cast<unsigned char>(t[pos])) || t[pos] == '.')) {
    digits = digits || t[pos] != '.';
    ++pos;
  }
  while (pos < t.size() && t[pos] == ' ') ++pos;
  // Val stops at the first character it cannot read and reports nothing, so the scan must have
  // reached the end: "1e3" stops at the e, and "." has no digit; both raise error 13.
  if (!digits || pos != t.size()) vb::Raise(vb::errTypeMismatch);
  return vb::Val(t.substr(start));
}

}  // namespace

std::int16_t ParaInt(std::int16_t i, std::span<const double> list) {
  return vb::CInt(Item(i, list));
}
std::int16_t ParaInt(std::int16_t i, std::initializer_list<double> list) {
  return ParaInt(i, std::span<const double>(list.begin(), list.size()));
}
double ParaDbl(std::int16_t i, std::span<const double> list) { return Item(i, list); }
double ParaDbl(std::int16_t i, std::initializer_list<double> list) {
  return ParaDbl(i, std::span<const double>(list.begin(), list.size()));
}

std::int16_t ParaInt(std::int16_t i, std::initializer_list<std::string_view> list) {
  return vb::CInt(Number(Item(i, std::span<const std::string_view>(list.begin(), list.size()))));
}
double ParaDbl(std::int16_t i, std::initializer_list<std::string_view> list) {
  return Number(Item(i, std::span<const std::string_view>(list.begin(), list.size())));
}
