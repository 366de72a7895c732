#pragma once
// The accessory catalogue of the fire damper program.
#include <cstdint>

// The quantity of accessory kind k for the selection: situation e,
// variant v, add-on parts a0 and a1, connections c0 and c1, side flag f
// and count n. The quantity rules of the kinds are not built yet: every
// kind needs 0 until they are.
std::int32_t AccessoryQuantity(std::int32_t& k, std::int32_t& e, std::int32_t& v, std::int32_t& a0,
                               std::int32_t& a1, std::int32_t& c0, std::int32_t& c1, std::int32_t& f,
                               std::int32_t& n);
