#pragma once
// Helpers of the louvre model's tests: every test starts from a fresh
// selection with the shipped German language file.
#include <gtest/gtest.h>

#include "foundation/SPRACHEN.h"
#include "louvre/model/LouvreSelection.h"
#include "testsupport/testutil.h"

namespace lvxtest {

using testsupport::ErrorOf;

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lvx::ResetLouvreSelection();
    SetLanguage("de", SUITE_DATA_DIR "/LVXDIM.LNG");
  }
  void TearDown() override {
    lvx::ResetLouvreSelection();
    SetLanguage("", "");
  }
};

// A selection of group, louvre and damper type at a size, set by hand.
inline lvx::LouvreSelectionRecord& Select(std::int32_t group, std::int32_t louvre, std::int32_t damper,
                                          std::int32_t width = 0, std::int32_t height = 0) {
  lvx::LouvreSelectionRecord& s = lvx::LouvreSelection;
  s.DimGroup = group;
  s.LouvreType = louvre;
  s.DamperType = damper;
  s.Width = width;
  s.Height = height;
  return s;
}

}  // namespace lvxtest
