#pragma once
// The catalogue of the accessories that can be ordered with a fire damper:
// for each of the 94 kinds its language key, short text, unit, the
// quantity the request needs and its order code; the designation prefix
// and size number of the air outlet of the combination types; the
// language text of a damper type and its approval number. Nothing is
// stored: every attribute comes from the kind and the current
// DamperTypeData and DamperSelection. A kind outside 0 to 93 has an empty
// code, short text and order code, the unit "Stck" and quantity 0.
#include <cstdint>
#include <string>

// "lblZub" followed by the kind's code.
std::string AccessoryKey(std::int32_t& k);
std::string AccessoryShortText(std::int32_t& k);
// The language text of "lblME_" followed by the kind's unit.
std::string AccessoryUnit(std::int32_t& k);
// The quantity of kind k for the selection: situation e, variant v,
// add-on parts a0 and a1, connections c0 and c1, side flag f and count n.
// The integer part of n × q + 0.99, q the kind's need per piece; kind 54
// sets n to 1 once it has used it.
std::int32_t AccessoryQuantity(std::int32_t& k, std::int32_t& e, std::int32_t& v, std::int32_t& a0,
                               std::int32_t& a1, std::int32_t& c0, std::int32_t& c1, std::int32_t& f,
                               std::int32_t& n);
std::string AccessoryOrderCode(std::int32_t& k);
// The designation prefix of the air outlet of the types 16, 17 and 31.
std::string AccessoryGridCode();
// The size number of that air outlet: a number for outlet family 4, else 0.
std::int32_t AccessoryLookup();
// The language text of "typ" followed by the type's shown name; the shown
// name when the language file has none.
std::string TypeText(std::int32_t t);
// The approval number the approvals menu shows for the type; empty for a
// type without one.
std::string FillApprovalList(std::int32_t t);
