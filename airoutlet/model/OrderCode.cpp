#include "airoutlet/model/OrderCode.h"

#include "airoutlet/model/ModelFlags.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/model/TypeTexts.h"
#include "foundation/modIniIO.h"
#include "platform/vbruntime.h"

using outlet_model::Flag;
using outlet_model::kFalse;
using outlet_model::kTrue;

namespace {

std::string Whole(std::int32_t n) { return std::to_string(n); }

// Whether the text's first characters are `start`. The texts are UTF-8
// as the INI engine hands them out, so comparing the bytes is comparing
// the characters.
bool StartsWith(std::string_view text, std::string_view start) { return text.starts_with(start); }

// The front finish part by the finish class of the price.
std::string FrontPart(std::int16_t typeId) {
  const OutletOptionsRecord& o = OutletOptions;
  const std::int32_t column = PriceColumn(o.FrontColourKind, o.Supply, typeId);
  const std::string ral = Whole(o.FrontRal);
  const bool whiteSupply = o.WhiteBlades != 0 && o.Supply != 0;
  const bool roundJet = typeId == 9 || typeId == 10;
  const bool squareOrRound = typeId == 6 || typeId == 14;
  switch (column) {
    case 1:
      if (roundJet) return whiteSupply ? "S2" : "S1";
      return "ST";
    case 3:
      if (typeId >= 7 && typeId <= 13) return (whiteSupply ? "S4" : "S3") + ral;
      return "";
    case 5:
      return "FL" + ral;
    case 6:
      return "FS" + ral;
    case 7:
      return squareOrRound ? "R" : "";
    default:
      return "";
  }
}

// The box finish part; "" for an unknown kind.
std::string BoxPart() {
  switch (OutletOptions.BoxColourKind) {
    case 0: return "VK";
    case 1: return "SK";
    case 2: return "KL" + Whole(OutletOptions.BoxRal);
    default: return "";
  }
}

std::string DamperAndAirLetters(std::int16_t supply) {
  std::string letters;
  if (OutletOptions.Damper != 0) letters += "D";
  if (supply != 0) letters += "L";
  return letters;
}

std::string NeckPart(std::int16_t typeId, std::int16_t variantIndex, std::int16_t neckNumber) {
  return Whole(NeckDiameter(typeId, variantIndex, neckNumber));
}

// The number inside the parentheses of a caption such as "500(20)",
// without blanks.
std::string BladeCount(const std::string& caption) {
  const int open = vb::InStr(caption, "(");
  const int close = vb::InStr(caption, ")");
  if (open == 0 || close <= open) return "";
  return vb::Replace(vb::Mid(caption, open + 1, close - open - 1), " ", "");
}

// Cuts the first field: the text up to and including the first "-" (the
// whole text when there is none); returns the field.
std::string Cut(std::string& text) { return SplitFirst(text, "-"); }

// The variant whose letters stand between two "-" anywhere in the text;
// a later match overrides an earlier one. Each match's letters are removed
// with the "-" in front of them.
void VariantBetweenDashes(std::int16_t typeId, std::string& text, std::int16_t& variantIndex) {
  const std::int16_t count = VariantCount(typeId);
  // A search of the bytes finds what a search of the characters finds in
  // UTF-8, and the needle is built once per variant in place.
  std::string needle;
  for (std::int16_t i = 0; i <= count; ++i) {
    needle.assign(1, '-');
    needle += VariantText(typeId, i);
    needle += '-';
    if (text.find(needle) != std::string::npos) {
      variantIndex = i;
      needle.pop_back();
      text = vb::Replace(text, needle, "");
    }
  }
}

// The last variant whose letters the text starts with.
void VariantAtStart(std::int16_t typeId, const std::string& text, std::int16_t& variantIndex) {
  const std::int16_t count = VariantCount(typeId);
  for (std::int16_t i = 0; i <= count; ++i) {
    if (StartsWith(text, VariantText(typeId, i))) variantIndex = i;
  }
}

// The last size whose caption the text starts with.
void SizeAtStart(std::int16_t typeId, const std::string& text, std::int16_t variantIndex,
                 std::int16_t& sizeIndex) {
  const std::int16_t count = SizeCount(typeId);
  for (std::int16_t i = 0; i <= count; ++i) {
    if (StartsWith(text, SizeText(typeId, i, variantIndex, kTrue))) sizeIndex = i;
  }
}

// A first size field of 600 or more is the grid size.
void GridFromFirstSizeField(std::string& text, std::int16_t& gridSize) {
  const std::int16_t first = vb::CInt(vb::Val(Cut(text)));
  if (first >= 600) gridSize = first;
}

// Only supply air writes an air direction other than "OL": "ML", and "WL"
// with white blades. Reading "WL" as supply air keeps the air direction of
// a white-bladed outlet when it is re-priced.
std::int16_t SupplyFromAirField(const std::string& field) {
  return Flag(field == "ML" || field == "WL");
}

// Damper and air letters, then the box finish.
void CommonTail(std::string& text) {
  if (vb::Left(text, 1) == "D") {
    OutletOptions.Damper = kTrue;
    text = vb::Mid(text, 2);
  } else {
    OutletOptions.Damper = kFalse;
  }
  if (vb::Left(text, 1) == "L") {
    OutletOptions.Supply = kTrue;
    text = vb::Mid(text, 2);
  } else {
    OutletOptions.Supply = kFalse;
  }
  text = vb::Mid(text, 2);  // the "-" behind the letters
  OutletOptions.BoxColourKind = OptionPrefixKind(text);
  Cut(text);
}

}  // namespace

std::string BuildOrderKey(std::int16_t typeId, std::int16_t variantIndex, std::int16_t sizeIndex,
                          std::int16_t neckNumber, std::int16_t supply,
                          std::int16_t /*roundShape*/, std::int16_t /*gridSize*/) {
  const std::string code = TypeCode(typeId);
  if (typeId < 6 || typeId > 15) return code;
  const OutletOptionsRecord& o = OutletOptions;

  const std::string caption = SizeText(typeId, sizeIndex, variantIndex, kFalse);
  const std::string size = typeId == 15 ? caption : vb::Left(caption, 3);
  const std::string s = o.GridSize > 0 ? Whole(o.GridSize) : size;
  const std::string front = FrontPart(typeId);
  const std::string variant = VariantText(typeId, variantIndex);

  if (typeId == 15) {
    std::string mounting;
    if (o.GridSize == 625) {
      mounting = "G";
    } else if (o.GridSize > 0) {
      mounting = "H";
    } else {
      mounting = o.RoundShape != 0 ? "R" : "Q";
    }
    std::string key = code + mounting + "0-" + size + "-" + front + "-" + variant + "-";
    // The seal is priced exactly where the option rule allows it, so the
    // code names it there and nowhere else: the outlets without a box.
    const bool seal = o.LipSeal != 0 && OptionAllowed(typeId, variantIndex) != 0;
    if (variantIndex != 8) return seal ? key + "LD" : key;
    key += NeckPart(typeId, variantIndex, neckNumber) + "-" + DamperAndAirLetters(o.Supply);
    switch (o.BoxColourKind) {
      case 0: key += "-VK-"; break;
      case 1: key += "-SK-"; break;
      case 2: key += "-KL" + Whole(o.BoxRal) + "-"; break;
      default: break;
    }
    if (seal) key += "LD";
    return key;
  }

  if (typeId == 6 || typeId == 14) {
    std::string key = code + "-" + s + "-" + front + "-" + variant + "-";
    if (neckNumber > 0) key += NeckPart(typeId, variantIndex, neckNumber);
    key += "-";
    if (variantIndex >= 3) return key + "--";
    key += DamperAndAirLetters(supply) + "-" + BoxPart();
    if (o.LipSeal != 0 && OptionAllowed(typeId, variantIndex) != 0) key += "-LD";
    return key;
  }

  // Types 7 to 13.
  std::string key = code + "-" + s + "-" + size + "-" + front + "-";
  if (typeId >= 9) {
    if (supply == 0) {
      key += "OL";
    } else {
      key += (typeId == 11 || typeId == 12) && o.WhiteBlades != 0 ? "WL" : "ML";
    }
    key += "-";
  }
  if (typeId == 11 || typeId == 12) key += (sizeIndex > 1 ? BladeCount(caption) : "") + "-";
  if (typeId == 13) key += "-";
  key += variant + "-" + NeckPart(typeId, variantIndex, neckNumber) + "-" +
         DamperAndAirLetters(supply) + "-";
  const std::string box = BoxPart();
  if (!box.empty()) key += box + "-";
  if (o.LipSeal != 0) key += "LD";
  return key;
}

namespace {

// The decoding proper, of an order code and the type read from TYP.
void DecodeCode(std::string text, std::int16_t& typeId, std::int16_t& variantIndex,
                std::int16_t& sizeIndex, std::int16_t& supply, std::int16_t& ceiling,
                std::int16_t& roundShape, std::int16_t& gridSize) {
  variantIndex = -1;
  sizeIndex = -1;
  supply = kTrue;
  ceiling = kTrue;
  roundShape = kFalse;
  gridSize = 0;

  std::string typeField;
  if (typeId > 5) {
    typeField = Cut(text);
  } else {
    text = vb::Mid(text, vb::Len(TypeCode(typeId)) + 1);
  }

  OutletOptions.LipSeal = Flag(vb::InStr(text, "LD") > 0);
  if (OutletOptions.LipSeal != 0) text = vb::Replace(text, "-LD", "");

  switch (typeId) {
    case 15: {
      const std::string mounting = vb::Mid(typeField, vb::Len(TypeCode(15)) + 1, 1);
      if (mounting == "G") {
        gridSize = 625;
        roundShape = kFalse;
      } else if (mounting == "H") {
        gridSize = 600;
        roundShape = kFalse;
      } else if (mounting == "Q") {
        gridSize = 0;
        roundShape = kFalse;
      } else if (mounting == "R") {
        gridSize = 0;
        roundShape = kTrue;
      } else {
        typeId = 0;
      }
      SizeAtStart(typeId, text, variantIndex, sizeIndex);
      Cut(text);
      OutletOptions.FrontColourKind = FrontOptionCode(text);
      Cut(text);
      VariantAtStart(typeId, text, variantIndex);
      Cut(text);
      if (variantIndex == 8) Cut(text);  // the neck
      CommonTail(text);
      return;
    }
    case 6:
    case 14:
      roundShape = kFalse;
      ceiling = kTrue;
      VariantBetweenDashes(typeId, text, variantIndex);
      // A grid of 625 mm writes its size into the size field; the outlet
      // is the 600 one.
      if (StartsWith(text, "625")) {
        gridSize = 625;
        text = "600" + vb::Mid(text, 4);
      }
      SizeAtStart(typeId, text, variantIndex, sizeIndex);
      Cut(text);
      OutletOptions.FrontColourKind = FrontOptionCode(text);
      Cut(text);
      Cut(text);  // the neck
      CommonTail(text);
      return;
    case 7:
    case 8:
    case 9:
    case 10:
      roundShape = Flag(typeId == 8 || typeId == 10);
      VariantBetweenDashes(typeId, text, variantIndex);
      GridFromFirstSizeField(text, gridSize);
      SizeAtStart(typeId, text, variantIndex, sizeIndex);
      Cut(text);
      OutletOptions.FrontColourKind = FrontOptionCode(text);
      Cut(text);
      if (typeId >= 9) supply = SupplyFromAirField(Cut(text));
      Cut(text);  // the neck
      CommonTail(text);
      return;
    case 11:
    case 12:
    case 13: {
      roundShape = Flag(typeId == 12);
      VariantBetweenDashes(typeId, text, variantIndex);
      GridFromFirstSizeField(text, gridSize);
      const std::string nominal = Cut(text);
      OutletOptions.FrontColourKind = FrontOptionCode(text);
      Cut(text);
      supply = SupplyFromAirField(Cut(text));
      const std::string blades = Cut(text);
      const std::string wanted = blades.empty() ? nominal : nominal + "(" + blades + ")";
      const std::int16_t count = SizeCount(typeId);
      for (std::int16_t i = 0; i <= count; ++i) {
        if (vb::Replace(SizeText(typeId, i, variantIndex, kTrue), " ", "") == wanted) {
          sizeIndex = i;
        }
      }
      // The two smallest sizes write no blade count.
      if (nominal == "325") sizeIndex = 0;
      if (nominal == "400") sizeIndex = 1;
      Cut(text);  // the neck
      CommonTail(text);
      return;
    }
    case 2:
    case 3: {
      const std::string shape = vb::Left(text, 1);
      if (shape == "Q") {
        roundShape = kFalse;
      } else if (shape == "R") {
        roundShape = kTrue;
      } else {
        typeId = 0;
      }
      Cut(text);
      VariantAtStart(typeId, text, variantIndex);
      Cut(text);
      if (vb::Left(text, 2) == "A ") {
        supply = kFalse;
        text = vb::Mid(text, 3);
      }
      // A grid of 625 or 825 mm stands in front of the size. 325 is the
      // smallest nominal size and never a grid: read as a grid, its caption
      // would match no size and the position could not be priced again.
      if (vb::Mid(text, 2, 2) == "25" && vb::Left(text, 1) != "3") {
        gridSize = vb::CInt(vb::Val(vb::Left(text, 3)));
        if (vb::Mid(text, 5, 1) == "-") {
          text = vb::Mid(text, 7);
        } else {
          text = vb::Left(text, 1) + "00" + vb::Mid(text, 4);
        }
      } else if (vb::Mid(text, 5, 1) == "-") {
        gridSize = vb::CInt(vb::Val(vb::Left(text, 3)));
        text = vb::Mid(text, 7);
      }
      text = vb::Replace(text, "160", "158");
      SizeAtStart(typeId, text, variantIndex, sizeIndex);
      ceiling = Flag(variantIndex < 2);
      if (variantIndex == -1 || sizeIndex == -1) typeId = 0;
      return;
    }
    case 4:
    case 5: {
      text = vb::Mid(text, 2);
      auto dropLastField = [&text] {
        const int dash = vb::InStrRev(text, "-");
        text = dash > 0 ? vb::Left(text, dash - 1) : "";
      };
      if (vb::InStr(text, "RAL") > 0) dropLastField();
      const std::string last = vb::Mid(text, vb::InStrRev(text, "-") + 1);
      const std::int16_t variants = VariantCount(typeId);
      for (std::int16_t i = 0; i <= variants; ++i) {
        if (VariantText(typeId, i) == last) variantIndex = i;
      }
      dropLastField();
      if (StartsWith(text, "625")) {
        gridSize = 625;
        text = "600" + vb::Mid(text, 4);
      }
      const std::int16_t sizes = SizeCount(typeId);
      for (std::int16_t i = 0; i <= sizes; ++i) {
        if (SizeText(typeId, i, variantIndex, kTrue) == text) sizeIndex = i;
      }
      ceiling = kTrue;
      roundShape = kFalse;
      supply = Flag(variantIndex == 1 || variantIndex == 2 || variantIndex >= 5);
      if (variantIndex == -1 || sizeIndex == -1) typeId = 0;
      return;
    }
    default:
      return;
  }
}

// What one decoding gave: the decoding depends on the two texts alone
// (the type and size tables are fixed), so a position with the order code
// of the one before (the same outlet in many rooms) takes the answer
// again, options and all.
struct DecodedCode {
  bool valid = false;
  std::string code, type;
  std::int16_t typeId = 0, variantIndex = 0, sizeIndex = 0, supply = 0, ceiling = 0, roundShape = 0,
               gridSize = 0;
  // The options the decoding sets: the lip seal always, the others for
  // types 6 to 15 only.
  bool options = false;
  std::int16_t lipSeal = 0, damper = 0, supplyOption = 0, boxKind = 0;
  std::int32_t frontKind = 0;
};

DecodedCode& LastDecoded() {
  static DecodedCode last;
  return last;
}

}  // namespace

void DecodeOrderCode(const std::string& section, std::int16_t& typeId, std::int16_t& variantIndex,
                     std::int16_t& sizeIndex, std::int16_t& supply, std::int16_t& ceiling,
                     std::int16_t& roundShape, std::int16_t& gridSize) {
  DecodeOrderCodeOf(IniGetValue(section, "BEST", "", 128, gProjectFile), IniGetValue(section, "TYP", "", 8, gProjectFile),
                    typeId, variantIndex, sizeIndex, supply, ceiling, roundShape, gridSize);
}

void DecodeOrderCodeOf(std::string text, std::string type, std::int16_t& typeId, std::int16_t& variantIndex,
                       std::int16_t& sizeIndex, std::int16_t& supply, std::int16_t& ceiling,
                       std::int16_t& roundShape, std::int16_t& gridSize) {
  DecodedCode& last = LastDecoded();
  if (last.valid && last.code == text && last.type == type) {
    typeId = last.typeId;
    variantIndex = last.variantIndex;
    sizeIndex = last.sizeIndex;
    supply = last.supply;
    ceiling = last.ceiling;
    roundShape = last.roundShape;
    gridSize = last.gridSize;
    OutletOptions.LipSeal = last.lipSeal;
    if (last.options) {
      OutletOptions.FrontColourKind = last.frontKind;
      OutletOptions.Damper = last.damper;
      OutletOptions.Supply = last.supplyOption;
      OutletOptions.BoxColourKind = last.boxKind;
    }
    return;
  }
  last.valid = false;
  typeId = vb::CInt(vb::Val(type));
  const bool options = typeId >= 6 && typeId <= 15;
  DecodeCode(text, typeId, variantIndex, sizeIndex, supply, ceiling, roundShape, gridSize);
  last.code = std::move(text);
  last.type = std::move(type);
  last.typeId = typeId;
  last.variantIndex = variantIndex;
  last.sizeIndex = sizeIndex;
  last.supply = supply;
  last.ceiling = ceiling;
  last.roundShape = roundShape;
  last.gridSize = gridSize;
  last.options = options;
  last.lipSeal = OutletOptions.LipSeal;
  last.frontKind = OutletOptions.FrontColourKind;
  last.damper = OutletOptions.Damper;
  last.supplyOption = OutletOptions.Supply;
  last.boxKind = OutletOptions.BoxColourKind;
  last.valid = true;
}
