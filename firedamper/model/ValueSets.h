#pragma once
// Whether a number is one of a few listed values: the form most rules of
// the fire damper model take ("types 20, 23, 24 and 27").
#include <cstdint>
#include <initializer_list>

namespace fdrules {

inline bool In(std::int32_t x, std::initializer_list<std::int32_t> values) {
  for (auto v : values)
    if (x == v) return true;
  return false;
}

}  // namespace fdrules
