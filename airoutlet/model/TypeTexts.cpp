/*
 * Turns the numeric ids of types, sizes, variants and finishes into captions, letters, picture
 * paths and codes, reads finish codes back, and answers small rules about which finish or option
 * applies. Captions and finish codes are cut by position from fixed-width strings, so the order
 * and padding of those strings are part of the data. Nothing here keeps state, but finish texts
 * depend on the current language and picture paths on the application's folder. Rule functions
 * answer through Flag, with -1 for yes and 0 for no.
 */
#include "airoutlet/model/TypeTexts.h"

#include <algorithm>

#include "airoutlet/model/ModelFlags.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "foundation/SPRACHEN.h"
#include "platform/os.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"

using outlet_model::Flag;

namespace {

// Caption number `index` of a list of captions of `width` characters each.
// Past the list's end it is empty, as the caption of a size the type does
// not have.
std::string Caption(std::string_view captions, int width, std::int16_t index) {
  // A negative index is an error, not an empty caption. Without this check the cast to size_t
  // below would wrap it to a huge offset that looks like one past the end.
  if (index < 0) vb::Raise(vb::errSubscript);
  // A list of ASCII alone has one byte a character: cut it directly.
  if (std::all_of(captions.begin(), captions.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    // Index 2 at width 3 starts at byte 6, which is "160" in the type 15 list. The comparison that
    // follows is needed because substr throws when the start lies beyond the end.
    const size_t from = static_cast<size_t>(index) * static_cast<size_t>(width);
    return from >= captions.size() ? std::string() : std::string(captions.substr(from, static_cast<size_t>(width)));
  }
  // Lists with Ø must be counted in characters, since that letter takes more than one byte in
  // UTF-8 and byte offsets would drift with each entry. Mid counts from 1: index 1 at width 10
  // starts at character 11.
  const int start = static_cast<int>(index) * width + 1;
  if (start > vb::Len(captions)) return "";
  return vb::Mid(captions, start, width);
}

constexpr std::string_view kType15Captions = "100125160200250315355";
constexpr std::string_view kPlenumCaptions = "325400500600800";
// Seven characters an entry; the blank in "( 8)" pads the single digit to that width.
constexpr std::string_view kType11Captions =
    "325( 8)400(16)500(20)500(24)600(24)600(28)600(32)800(56)800(64)";
// Ten characters an entry. The position is the size index, so 325 at the end is index 4 and the
// list must not be sorted by size.
constexpr std::string_view kType2Captions =
    "400 / Ø178500 / Ø222600 / Ø248600 / Ø298325 / Ø158";
// The two 800 entries stand before 325, so an index from 4 on means another size than in the type
// 2 list: index 4 is 325 there and 800 here.
constexpr std::string_view kType3Captions =
    "400 / Ø178500 / Ø222600 / Ø248600 / Ø298800 / Ø312800 / Ø353325 / Ø158";
constexpr std::string_view kType4Captions =
    "300 / Ø123300 / Ø148400 / Ø178400 / Ø198500 / Ø198500 / Ø248500 / Ø277600 / Ø198"
    "600 / Ø248600 / Ø277600 / Ø297600 / Ø312";

// Two characters for each kind from 1 to 8; the underscore pads the one-letter code of kind 7.
constexpr std::string_view kFrontKindCodes = "S1S2S3S4FLFSR_S5";

std::string ImageFile(const std::string& baseName) {
  return os::AppPath() + "\\IMAGES\\" + baseName + ".JPG";
}

}  // namespace

std::string SizeText(std::int16_t typeId, std::int16_t sizeIndex, std::int16_t variantIndex,
                     std::int16_t plain) {
  switch (typeId) {
    case 15:
      return Caption(kType15Captions, 3, sizeIndex);
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 13:
    case 14:
      return Caption(kPlenumCaptions, 3, sizeIndex);
    case 11:
    case 12:
      return Caption(kType11Captions, 7, sizeIndex);
    case 2:
    case 3: {
      const std::string caption =
          Caption(typeId == 2 ? kType2Captions : kType3Captions, 10, sizeIndex);
      // Only types 2 and 3 look at `plain`; nonzero leaves out the leading "A ".
      return plain != 0 ? caption : "A " + caption;
    }
    case 4:
    case 5: {
      const std::string caption = Caption(kType4Captions, 10, sizeIndex);
      // Variants 0 to 2 show the first three characters only, so sizes 4, 5 and 6 all read "500";
      // from variant 3 on, index 5 reads "500 / Ø248".
      return variantIndex < 3 ? vb::Left(caption, 3) : caption;
    }
    default:
      return "";
  }
}

std::string VariantText(std::int16_t typeId, std::int16_t variantIndex) {
  const int v = variantIndex;
  switch (typeId) {
    case 15: {
      static const char* const kLetters[] = {"", "L", "R", "RK", "K", "KD", "F", "FD", "K4"};
      return v >= 0 && v <= 8 ? kLetters[v] : "";
    }
    case 6:
    case 7:
    case 9:
    case 11:
    case 13:
    case 14:
      return v == 3 ? "W" : "K" + std::to_string(v + 1);
    case 8:
    case 10:
    case 12:
      // Counts in odd numbers: variant 0 is R1 and variant 1 is R3.
      return "R" + std::to_string(2 * v + 1);
    case 2:
    case 3: {
      std::string letters;
      // The index packs two choices: half of it selects the letter, and an odd index adds a D.
      // Index 3 gives 3 / 2 = 1 and remainder 1, hence "FD".
      switch (v / 2) {
        case 0: letters = "K"; break;
        case 1: letters = "F"; break;
        case 2: letters = "S"; break;
        default: break;
      }
      if (v % 2 != 0) letters += "D";
      return letters;
    }
    case 4:
    case 5: {
      static const char* const kLetters[] = {"O", "M", "L", "K0", "KD", "KL", "KLD"};
      return v >= 0 && v <= 6 ? kLetters[v] : "";
    }
    default:
      return "";
  }
}

std::string TypeImageFile(std::int16_t typeId, std::int16_t variantIndex, std::int16_t gridSize,
                          std::int16_t roundShape, std::int16_t pictureKind) {
  if (pictureKind != 0 && pictureKind != 1) return "";
  if (typeId == 15) {
    if (pictureKind == 0) {
      if (roundShape != 0) return ImageFile("XAR");
      // The grid size matters only when the shape is not round.
      return ImageFile(gridSize > 0 ? "XAG" : "XAQ");
    }
    // Variants 4 and 5 share a picture, as do 6 and 7; variants 0 and 1 have none.
    switch (variantIndex) {
      case 2: return ImageFile("XAR_R");
      case 3: return ImageFile("XAR_RK");
      case 4: case 5: return ImageFile("XAR_KD");
      case 6: case 7: return ImageFile("XAR_FD");
      case 8: return ImageFile("XAR_K4");
      default: return "";
    }
  }
  if (pictureKind == 0) return ImageFile(TypeCode(typeId));
  return ImageFile(TypeCode(typeId) + "_" + VariantText(typeId, variantIndex));
}

std::int16_t OptionAllowed(std::int16_t typeId, std::int16_t variantIndex) {
  if (typeId == 15) return Flag(variantIndex >= 0 && variantIndex <= 3);
  if (typeId == 14) return Flag(variantIndex != 3);
  return Flag(true);
}

std::int16_t FrontOptionAllowed(std::int32_t frontKind, std::int16_t supply,
                                std::int16_t shapeFilter) {
  switch (frontKind) {
    case 1:
    case 5:
    case 6:
      return Flag(true);
    case 3:
    // These two kinds need supply air and a shape filter other than 4; either condition alone is
    // not enough.
    case 8:
      return Flag(supply != 0 && shapeFilter != 4);
    default:
      return Flag(false);
  }
}

std::string FrontKindCode(std::int32_t frontKind) {
  if (frontKind < 1 || frontKind > 8) vb::Raise(vb::errSubscript);
  // Kind 5 starts at character 2 * 5 - 1 = 9, which gives "FL".
  return vb::Mid(kFrontKindCodes, 2 * frontKind - 1, 2);
}

std::string FrontOptionText(std::int32_t frontKind) {
  return LngText("fpl_" + FrontKindCode(frontKind));
}

std::string FrontOptionTip(std::int32_t frontKind) {
  return LngTextML("TLT_" + FrontKindCode(frontKind));
}

std::int32_t FrontOptionCode(const std::string& text) {
  // One letter decides here, so "R" and a longer text such as "RAL9010" both give kind 7.
  if (vb::Left(text, 1) == "R") return 7;
  const std::string two = vb::Left(text, 2);
  if (two == "S2") return 2;
  if (two == "S3") return 3;
  if (two == "S4") return 4;
  if (two == "FL") return 5;
  if (two == "FS") return 6;
  // Not the reverse of FrontKindCode: kind 1 is read from a text that is exactly "0", while "S1"
  // and "S5" end at 0.
  if (text == "0") return 1;
  return 0;
}

std::int16_t OptionPrefixKind(const std::string& text) {
  const std::string two = vb::Left(text, 2);
  if (two == "KL") return 2;
  if (two == "SK") return 1;
  return 0;
}

std::int32_t MapFrontKind(std::int32_t frontKind, std::int16_t keep) {
  // A nonzero `keep` passes the kind through; otherwise 2, 5 and 6 become 1, 8 and 3.
  if (keep != 0) return frontKind;
  switch (frontKind) {
    case 2: return 1;
    case 5: return 8;
    case 6: return 3;
    default: return frontKind;
  }
}

std::int32_t PriceColumn(std::int32_t frontKind, std::int16_t supply, std::int16_t typeId) {
  if (typeId == 9 || typeId == 10) {
    // Types 9 and 10 split kind 8 by air direction, and their kinds 2, 3 and 4 keep their own
    // numbers, whereas the other types merge them into 1 and 6 below.
    if (frontKind == 8) return supply != 0 ? 3 : 4;
    if (frontKind == 7) return 1;
    return frontKind;
  }
  switch (frontKind) {
    case 2: return 1;
    case 3:
    case 4: return 6;
    case 8: return 5;
    case 7: return typeId == 14 ? 7 : 1;
    default: return frontKind;
  }
}

std::int16_t RallOptionApplies(std::int32_t frontKind, std::int16_t supply, std::int16_t typeId) {
  return Flag((typeId == 9 || typeId == 10) && supply != 0 && (frontKind == 5 || frontKind == 6));
}

std::int16_t RalZOptionApplies(std::int32_t frontClass, std::int16_t typeId) {
  // Classes 3 and 4 count for any type id; only class 6 is tied to types 6 to 14.
  return Flag(frontClass == 3 || frontClass == 4 ||
              (frontClass == 6 && typeId >= 6 && typeId <= 14));
}

std::int16_t TypeIdFromListIndex(std::int16_t listIndex) {
  // The list has type 15 first and type 1 last; the entries between have their index as id.
  if (listIndex == 1) return 15;
  if (listIndex >= 2 && listIndex <= 14) return listIndex;
  if (listIndex == 15) return 1;
  return 0;
}

std::int16_t IsTypeGroupX(std::int16_t typeId) {
  return Flag(typeId >= 9 && typeId <= 13);
}
