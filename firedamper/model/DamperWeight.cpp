#include "firedamper/model/DamperWeight.h"

std::int32_t DamperWeight() { return 0; }
