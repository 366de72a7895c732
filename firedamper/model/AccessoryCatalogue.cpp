#include "firedamper/model/AccessoryCatalogue.h"

std::int32_t AccessoryQuantity(std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&,
                               std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&) {
  return 0;
}
