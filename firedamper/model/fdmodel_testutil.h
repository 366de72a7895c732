#pragma once
// Helpers of the fire damper model's tests: a fixture that starts every
// test from fresh model records and the shipped German language file, and
// set-ups of the modular types, whose sizes live in the size tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "firedamper/model/DamperState.h"
#include "firedamper/model/SizeSeries.h"
#include "foundation/SPRACHEN.h"
#include "testsupport/testutil.h"

namespace fdtest {

using testsupport::ErrorOf;

class TempDir : public testsupport::TempDir {
 public:
  TempDir() : testsupport::TempDir("fdmodel") {}
};

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    SetLanguage("de", SUITE_DATA_DIR "/FDXDIM.LNG");
  }
  void TearDown() override {
    Reset();
    SetLanguage("", "");
  }
  static void Reset() {
    DamperTypeData = {};
    DamperSelection = {};
  }
};

// The index of a size in a table, -1 when it is not there.
template <typename Table>
std::int32_t IndexOf(const Table& table, std::int32_t size) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i] == size) return static_cast<std::int32_t>(i);
  return -1;
}

// Fills the size tables of a modular type with its standard sizes and
// returns the indices of B and H, so that SetupType can set up that size.
struct SizeIndex {
  std::int32_t width, height;
};
inline SizeIndex ModularSize(std::int32_t type, std::int32_t b, std::int32_t h) {
  WidthMaxIndex(type, b);
  HeightMaxIndex(type, h);
  return {IndexOf(DamperTypeData.WidthTable, b), IndexOf(DamperTypeData.HeightTable, h)};
}

}  // namespace fdtest
