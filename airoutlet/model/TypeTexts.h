#pragma once
// Size captions, variant letters, product pictures and the rules of the
// front and box finishes and the options.
#include <cstdint>
#include <string>

// Caption of a size ("500", "325( 8)", "A 400 / Ø178"); "" for an id
// without captions or a size index past the type's captions.
std::string SizeText(std::int16_t typeId, std::int16_t sizeIndex, std::int16_t variantIndex,
                     std::int16_t plain);
// Letters of a variant ("K1", "W", "R3", "KD", ...).
std::string VariantText(std::int16_t typeId, std::int16_t variantIndex);
// Full name of the type picture (kind 0) or the variant picture (kind 1)
// in the program's IMAGES folder, or "" when there is none.
std::string TypeImageFile(std::int16_t typeId, std::int16_t variantIndex, std::int16_t gridSize,
                          std::int16_t roundShape, std::int16_t pictureKind);
// Whether the lip seal and the option prices apply to the variant.
std::int16_t OptionAllowed(std::int16_t typeId, std::int16_t variantIndex);
std::int16_t FrontOptionAllowed(std::int32_t frontKind, std::int16_t supply,
                                std::int16_t shapeFilter);
// Two-character code of a front finish kind 1 to 8 ("S1" ... "S5").
std::string FrontKindCode(std::int32_t frontKind);
std::string FrontOptionText(std::int32_t frontKind);
std::string FrontOptionTip(std::int32_t frontKind);
// Front finish kind, resp. box finish kind, read back from an order code
// part; 0 when the part names none.
std::int32_t FrontOptionCode(const std::string& text);
std::int16_t OptionPrefixKind(const std::string& text);
std::int32_t MapFrontKind(std::int32_t frontKind, std::int16_t keep);
// Front finish class used by the order code and the price.
std::int32_t PriceColumn(std::int32_t frontKind, std::int16_t supply, std::int16_t typeId);
std::int16_t RallOptionApplies(std::int32_t frontKind, std::int16_t supply, std::int16_t typeId);
std::int16_t RalZOptionApplies(std::int32_t frontClass, std::int16_t typeId);
// Type id of an entry 1 to 15 of the type list; 0 for any other index.
std::int16_t TypeIdFromListIndex(std::int16_t listIndex);
std::int16_t IsTypeGroupX(std::int16_t typeId);
