#pragma once
// The accessories of the controller types: mounting sets, a setting tool,
// a pressure tapping set and flow measuring pieces, each priced and stored
// as a position of its own. Items 0 to 7; every function reads the
// current type and size from ControllerSizeData.
#include <cstdint>
#include <string>

namespace vcx {

inline constexpr std::int32_t kAccessoryItems = 8;

// Whether the current type offers item i (false outside 0 to 7).
bool AccessoryAvailable(std::int32_t i);
// The quantity of item i for n controllers: the mounting sets of XTL1 come
// in single packs and packs of ten, for small (B up to 125) or large (B
// from 160) sizes; every other item starts at 0.
std::int32_t AccessoryPackCount(std::int32_t i, std::int32_t n);
// "lblZub" and the item's code.
std::string AccessoryLabelKey(std::int32_t i);
// The order code ("XTL1-00-BK1", ..., "Flomet-" B "-3S"); the type code of
// key BEST is the same text.
std::string AccessoryOrderCode(std::int32_t i);
std::string AccessoryTypeCode(std::int32_t i);
// The unit's text ("lblME_Stck" or "lblME_Set").
std::string AccessoryUnitText(std::int32_t i);

}  // namespace vcx
