#include "airoutlet/core/ResultText.h"

#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "foundation/SharedHelpers.h"

std::string WholeText(double value) {
  const double r = vb::Round(value);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : r);
  return buf;
}

std::string MarkedVelocity(double value, double limit, bool& over) {
  std::string text = FmtDec2(value);
  const double shown = vb::Val(text);
  over = shown > limit;
  if (over) {
    if (shown > 0.6)
      text = ">>0.5";
    else if (shown > 0.5)
      text = ">0.5";
  }
  return text;
}

std::string PriceText(double price, double count, double factor, int decimals,
                      const std::string& format) {
  // A missing price is not a negative amount: the cell stays empty.
  if (price < 0) return {};
  double p = price;
  if (count != 0) p = vb::Round(p * count);
  return vb::Format(vb::Round(p / factor, decimals), format);
}
