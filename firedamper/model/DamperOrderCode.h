#pragma once
// The order key of a damper selection, stored as the position key BEST:
// parts joined by "-" from the damper under evaluation (DamperTypeData)
// and the request (DamperSelection). Actuator, end switch, execution and
// revision texts (and for types 13 and 15 the type text) are language
// texts, so the key depends on the language; it is stored as built and
// never read back.
#include <string>

// The order key. For type 30 a SplitL1 of 0 is first set to the shortest
// first part (MinLengthL1); types 16 and 31 set B, H and L again from
// their size indices.
std::string BuildOrderKey();
