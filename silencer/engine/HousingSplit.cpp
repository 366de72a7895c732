#include "silencer/engine/HousingSplit.h"

#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/modQLMPreis.h"

namespace snx {

namespace {

// Standard heights of the QN modules, ascending; the last is the largest.
constexpr std::int32_t kModuleHeights[] = {300, 450, 600, 900, 1200, 1500, 1800};
constexpr std::int32_t kLargestModule = 1800;

// The next blank-separated token of `list` as a whole number; error 13
// when the list is used up or the token is no number.
std::int32_t NextHeight(std::string& list) {
  std::string token;
  while (token.empty() && !list.empty()) token = SplitFirst(list, " ");
  // A token of a few digits is the number it writes in any number format;
  // any other token is read as the user's number format reads it.
  if (!token.empty() && token.size() <= 9 && token.find_first_not_of("0123456789") == std::string::npos)
    return std::stoi(token);
  if (token.empty() || !vb::IsNumeric(token)) vb::Raise(vb::errTypeMismatch);
  return vb::CLng(vb::CDbl(token));
}

std::int32_t& Module(ModuleHeightArray& heights, int index) {
  if (index < 0 || index >= static_cast<int>(heights.size())) vb::Raise(vb::errSubscript);
  return heights[index];
}

// The module heights stored with the position (key KH, "600, 590 mm");
// the text "not split" (or nothing) reads as one module of the height.
std::int16_t StoredModuleHeights(std::int32_t height, ModuleHeightArray& heights) {
  std::string text = gRepricingPosition ? std::string(gRepricingPosition->Get("KH", "0"))
                                        : IniGetValue(gPositionSection, "KH", "0", 0, gProjectFile);
  double number = vb::Val(SplitFirst(text, " "));
  if (number == 0) {
    heights[0] = height;
    return 0;
  }
  int index = 0;
  while (!text.empty() && number > 0) {
    Module(heights, index) = vb::CLng(number);
    number = vb::Val(SplitFirst(text, " "));
    if (number > 0) ++index;
  }
  // A list without the unit behind it still gives its last module.
  if (number > 0) Module(heights, index) = vb::CLng(number);
  return static_cast<std::int16_t>(index);
}

}  // namespace

std::int32_t LengthSplitPart(std::int32_t length) {
  if (length <= 1500) return 0;
  return HalfLengthPart(length);
}

std::int32_t HalfLengthPart(std::int32_t length) { return (length / 500) * 250; }

std::int32_t WidthSplitPart(std::int32_t width, std::int32_t kd, std::int32_t gap, std::int32_t count) {
  if (width <= (kd + 100) * 8 && !SilencerOptions.SplitWidth && count <= 8) return 0;
  return (kd + gap) * (count / 2);
}

std::int32_t HeightSplitPart(std::int32_t height, std::int32_t kd) {
  if (height <= 1800 && !SilencerOptions.SplitHeight) return 0;
  if (height < 310) return 0;
  if (height <= 600) return (height - 10) / 2;
  // The list as far as it holds plain numbers, split once for the run.
  const PlainHeightList& plain = PlainPriceListHeights(kd, true);
  for (const std::int32_t lower : plain.heights)
    if (2 * lower >= height - 10) return lower;
  if (!plain.more) vb::Raise(vb::errTypeMismatch);  // used up
  // A token that is no plain number: the list read token by token again.
  std::string list = PriceListHeights(kd, true);
  for (;;) {
    const std::int32_t lower = NextHeight(list);
    if (2 * lower >= height - 10) return lower;
  }
}

std::int16_t ModuleHeights(std::int32_t height, std::int32_t thickness, ModuleHeightArray& heights) {
  (void)thickness;  // all modules have the same standard heights
  if (gRepricing) return StoredModuleHeights(height, heights);
  int joints = 0;
  for (std::int32_t rest = height - 1800; rest > 0; rest -= 1795) ++joints;
  std::int32_t total = height + 5 * joints;
  for (int j = 0; j < joints; ++j) {
    const double share = static_cast<double>(total) / (joints + 1 - j);
    std::int32_t module = kLargestModule;
    for (std::int32_t h : kModuleHeights) {
      if (h >= share) {
        module = h;
        break;
      }
    }
    Module(heights, j) = module;
    total -= module;
  }
  Module(heights, joints) = total;
  return static_cast<std::int16_t>(joints);
}

}  // namespace snx
