#pragma once
// Variants, sizes and neck connections of every type id, and which of them
// a request allows. Indices are 0-based; flags are -1 or 0.
#include <cstdint>

// Highest variant index, resp. size index, of an id 1 to 15; any other id
// raises error 9.
std::int16_t VariantCount(std::int16_t typeId);
std::int16_t SizeCount(std::int16_t typeId);
// Lowest, highest and default neck number; -1 for a variant without neck,
// 0 where the rules do not cover the id or the nominal size class.
std::int16_t MinNeckNumber(std::int16_t typeId, std::int16_t variantIndex, std::int16_t sizeIndex);
std::int16_t MaxNeckNumber(std::int16_t typeId, std::int16_t variantIndex, std::int16_t sizeIndex);
std::int16_t PreferredNeckNumber(std::int16_t typeId, std::int16_t variantIndex,
                                 std::int16_t sizeIndex);
// Nominal neck diameter in mm, and the installation height in mm with that
// neck; a neck number beyond the list raises error 9.
std::int16_t NeckDiameter(std::int16_t typeId, std::int16_t variantIndex, std::int16_t neckNumber);
std::int16_t BoxHeight(std::int16_t typeId, std::int16_t variantIndex, std::int16_t neckNumber);
// Whether the size, resp. the variant, can be offered for the request.
std::int16_t SizeAllowed(std::int16_t typeId, std::int16_t variantIndex, std::int16_t sizeIndex,
                         std::int16_t supply, std::int16_t gridSize);
std::int16_t VariantAllowed(std::int16_t typeId, std::int16_t variantIndex, std::int16_t supply,
                            std::int16_t damper, std::int16_t ceiling);
