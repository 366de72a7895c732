#pragma once
// The cell of a table with one row per diameter and air direction and one
// column per valve setting that the current selection picks (its width as
// diameter, its air direction, its valve setting counted from
// `firstSetting`). nullptr when the table has no such row or column: the
// pressure and the sound tables of those types then give 0.
#include <cstddef>
#include <cstdint>

#include "firedamper/model/DamperState.h"

template <typename Table>
auto ValveSettingCell(const Table& table, std::int32_t firstSetting)
    -> decltype(&table.begin()->c[0]) {
  const std::int32_t column = DamperSelection.VStell - firstSetting;
  const bool supply = DamperSelection.AirDirection == 0;
  for (const auto& row : table) {
    if (row.diameter != DamperTypeData.B || row.supply != supply) continue;
    if (column < 0 || column >= static_cast<std::int32_t>(row.c.size())) return nullptr;
    return &row.c[static_cast<std::size_t>(column)];
  }
  return nullptr;
}
