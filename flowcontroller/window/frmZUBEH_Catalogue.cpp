/*
 * Answers, from a fixed item table and the global ControllerSizeData, which items the current type
 * offers, how many packs a quantity takes, and which code and unit an item carries. Nothing is
 * cached, so a type or width changed in the record counts from the next call. An index outside the
 * table gives false, 0 or an empty text.
 */
#include "flowcontroller/window/frmZUBEH_Catalogue.h"

#include <array>

#include "flowcontroller/model/ControllerState.h"
#include "foundation/SPRACHEN.h"

namespace vcx {

namespace {

struct AccessoryItem {
  const char* code;
  const char* orderCode;  // "Flomet-" items take the size and a suffix
  const char* unit;
};

// A row's place here is its item number, which the functions below test by value, so moving or
// inserting a row means changing their conditions too.
constexpr std::array<AccessoryItem, kAccessoryItems> kItems = {{
    {"BS01KL", "XTL1-00-BK1", "Stck"},
    {"BS10KL", "XTL1-00-BK10", "Set"},
    {"BS01GR", "XTL1-00-BG1", "Stck"},
    {"BS10GR", "XTL1-00-BG10", "Set"},
    {"EINSTL", "Tunex", "Stck"},
    {"DRUENT", "Tapkit", "Stck"},
    {"MESSST", "-3S", "Stck"},
    {"MESSDY", "-3D", "Stck"},
}};

bool InRange(std::int32_t i) { return i >= 0 && i < kAccessoryItems; }

}  // namespace

bool AccessoryAvailable(std::int32_t i) {
  const std::int32_t type = ControllerSizeData.Type;
  if (i >= 0 && i <= 3) return type == kXTL1;
  if (i == 4) return type == kXPpro || type == kXTpro || type == kXTup;
  if (i >= 5 && i <= 7) return type == kXPpro;
  return false;
}

std::int32_t AccessoryPackCount(std::int32_t i, std::int32_t n) {
  const std::int32_t B = ControllerSizeData.B;
  // Widths from 126 to 159 are neither, so all four sets get 0. At B = 125, n = 23 gives 23 % 10 =
  // 3 singles and 23 / 10 = 2 tens.
  const bool small = B <= 125, large = B >= 160;
  switch (i) {
    case 0:
      return small ? n % 10 : 0;
    case 1:
      return small ? n / 10 : 0;
    case 2:
      return large ? n % 10 : 0;
    case 3:
      return large ? n / 10 : 0;
    default:
      return 0;
  }
}

std::string AccessoryLabelKey(std::int32_t i) {
  return InRange(i) ? std::string("lblZub") + kItems[static_cast<size_t>(i)].code : std::string();
}

std::string AccessoryOrderCode(std::int32_t i) {
  if (!InRange(i)) return std::string();
  if (i >= 6) return "Flomet-" + std::to_string(ControllerSizeData.B) + kItems[static_cast<size_t>(i)].orderCode;
  return kItems[static_cast<size_t>(i)].orderCode;
}

std::string AccessoryTypeCode(std::int32_t i) { return AccessoryOrderCode(i); }

std::string AccessoryUnitText(std::int32_t i) {
  return InRange(i) ? LngText(std::string("lblME_") + kItems[static_cast<size_t>(i)].unit) : std::string();
}

}  // namespace vcx
