#include "airoutlet/core/RejectReasons.h"

#include "foundation/SPRACHEN.h"
#include "platform/vbstring.h"

namespace {

int CountSet(const ReasonFlags& r) {
  int k = 0;
  for (std::int16_t f : r)
    if (f != 0) ++k;
  return k;
}

}  // namespace

void ReduceReasons(ReasonFlags& r) {
  int k = CountSet(r);
  const int pairs[4][2] = {{3, 2}, {9, 4}, {10, 5}, {1, 0}};
  for (const auto& p : pairs) {
    if (r[static_cast<size_t>(p[0])] != 0 && r[static_cast<size_t>(p[1])] != 0 && k >= 3) {
      r[static_cast<size_t>(p[0])] = 0;
      r[static_cast<size_t>(p[1])] = 0;
      k -= 2;
    }
  }
  if (r[21] != 0 && r[19] != 0 && k >= 3) {
    r[21] = 0;
    r[19] = 0;
    r[22] = -1;
  }
}

std::string RejectMessage(const ReasonFlags& r) {
  std::string list;
  for (size_t n = 0; n < r.size(); ++n)
    if (r[n] != 0) list += LngText("ErrCalc" + std::to_string(n)) + "\r\n";
  if (list.empty()) return {};
  const std::string text = LngText("ErrStart") + "\r\n" + list + "\r\n" + LngText("ErrEnde");
  return vb::Replace(text, "\\n", "\r\n");
}
