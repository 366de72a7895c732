/*
 * Maps type, group, sleeve and silencer numbers to codes, and builds text keys, document searches
 * and picture paths from those codes. Type lists depend on the shared shape filters. The picture
 * choice also reads the motor cover flag and the selected drive, so those must be set before it is
 * asked for.
 */
#include "flowcontroller/model/ControllerTypes.h"

#include <array>

#include "flowcontroller/model/ControllerState.h"
#include "foundation/SPRACHEN.h"
#include "platform/os.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

// Indexed by type number, so the order must match ControllerTypeIndex.
constexpr std::array<const char*, 11> kTypeCodes = {"XT1",   "XN2",   "XTE1",  "XNE1", "XTL1", "XPpro",
                                                     "XTpro", "XTup",  "XZpro", "XNpro", "XNup"};
constexpr std::array<const char*, 3> kGroupCodes = {"VCX", "XSW", "XPR"};
constexpr std::array<const char*, 3> kSleeveWords = {"ohne", "Schi", "Rohr"};

// Only the types 0 to 7 are offered in the type list.
constexpr std::int32_t kOfferedTypes = 8;

// Membership alone, whether or not a type is offered: 8, 9 and 10 have a group here and are cut
// off later in TypeInGroup. Group 1 has no types.
bool BelongsToGroup(std::int32_t type, std::int32_t group) {
  switch (group) {
    case 0:
      return type == 0 || type == 1 || type == 2 || type == 3 || type == 4 || type == 6 || type == 7 ||
             type == 9 || type == 10;
    case 2:
      return type == 5 || type == 8;
    default:
      return false;
  }
}

}  // namespace

std::string TypeCode(std::int32_t type) {
  if (type < 0 || type > 10) return {};
  return kTypeCodes[static_cast<std::size_t>(type)];
}

std::string TypeDisplayCode(std::int32_t type) { return TypeCode(type); }

bool IsRoundType(std::int32_t type) {
  return type == 0 || type == 2 || type == 4 || type == 5 || type == 6 || type == 7;
}

bool TypeInGroup(std::int32_t type, std::int32_t group) {
  if (!BelongsToGroup(type, group) || type >= kOfferedTypes) return false;
  return IsRoundType(type) ? ShowRoundTypes != 0 : ShowRectangularTypes != 0;
}

bool GroupOffered(std::int32_t group) {
  for (std::int32_t type = 0; type < kOfferedTypes; ++type)
    if (TypeInGroup(type, group)) return true;
  return false;
}

// Swaps the first two positions and leaves the rest, so the mapping is its own inverse.
std::int32_t TypeListOrder(std::int32_t position) {
  if (position == 0) return 1;
  if (position == 1) return 0;
  return position;
}

std::string GroupCode(std::int32_t group) {
  if (group < 0 || group > 2) return {};
  return kGroupCodes[static_cast<std::size_t>(group)];
}

std::string GroupText(std::int32_t group) { return LngText("gru" + GroupCode(group)); }

std::string SleeveText(std::int32_t kind) {
  // An unknown kind adds no word, so the lookup falls back to the bare key.
  const std::string word = kind >= 0 && kind <= 2 ? kSleeveWords[static_cast<std::size_t>(kind)] : "";
  return LngText("txtHuelse" + word);
}

std::string SilencerTypeText(std::int32_t kind) { return LngText("SNXTyp" + std::to_string(kind)); }

std::string HandbookFile(std::int32_t type) {
  if (type < 0 || type > 10) return {};
  return FindCatalogFile(TypeCode(type) + "_HB");
}

// The wildcard lets other words stand between the prefix and the type code, as in
// HyR_VCX_XN2_2018_04.pdf.
std::string HygieneFile(std::int32_t type) { return FindCatalogFile("HyR_*" + TypeCode(type) + "_"); }

std::string ApprovalFile(std::int32_t) { return {}; }

std::string ApprovalCaption(std::int32_t) { return {}; }

std::string ImagePath(const std::string& name) { return os::AppPath() + "\\IMAGES\\" + name + ".JPG"; }

// The search pattern for XTE1 and _DS is XTE1_DS*.JPG. Only the existence of a match counts; the
// returned name is built from the arguments, not taken from the file found.
std::string ImageVariant(const std::string& base, const std::string& suffix) {
  return os::Dir(ImagePath(base + suffix + "*")).empty() ? base : base + suffix;
}

std::string TypeImageFile(std::int32_t type, std::int16_t insulationShell, std::int32_t sleeveKind) {
  std::string name = TypeCode(type);
  // XTL1 is settled by sleeve and drive alone, so shell and motor cover are ignored for it and its
  // picture is not looked up.
  if (type == kXTL1) {
    if (sleeveKind == 2) {
      name += "_R";
    } else if (sleeveKind == 1) {
      name += "_S";
      // A motorised drive: any drive code after the hand-operated "L0".
      if (vb::StrComp(ControllerSizeData.Variant, "L0", vb::vbBinaryCompare) > 0) name += "M";
    }
  } else if (insulationShell != 0) {
    // The shell takes precedence: once it is set, the motor cover is not considered, even if no
    // shell picture exists and the plain one is used.
    name = ImageVariant(name, "_DS");
  } else if (MotorCover != 0) {
    name = ImageVariant(name, "_BD");
  }
  return ImagePath(name);
}

}  // namespace vcx
