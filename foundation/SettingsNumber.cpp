#include "foundation/SettingsNumber.h"

#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

std::int32_t WholeNumberSetting(const std::string& text) {
  constexpr double kLow = -2147483648.0, kHigh = 2147483647.0;
  double v = 0;
  try {
    v = vb::Val(text);
  } catch (const vb::Error&) {
    // Beyond even the range of a double: held at the bound of its sign.
    v = vb::Left(vb::Trim(text), 1) == "-" ? kLow : kHigh;
  }
  if (v <= kLow) return static_cast<std::int32_t>(kLow);
  if (v >= kHigh) return static_cast<std::int32_t>(kHigh);
  return vb::CLng(v);
}
