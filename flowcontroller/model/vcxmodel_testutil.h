#pragma once
// Helpers of the volume flow controller model's tests: a fixture that
// starts every test from fresh model records and the shipped German
// language file.
#include <gtest/gtest.h>

#include "flowcontroller/model/ControllerState.h"
#include "foundation/SPRACHEN.h"
#include "testsupport/testutil.h"

namespace vcxtest {

using testsupport::ErrorOf;

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vcx::ResetControllerState();
    SetLanguage("de", SUITE_DATA_DIR "/VCXDIM.LNG");
  }
  void TearDown() override {
    vcx::ResetControllerState();
    SetLanguage("", "");
  }
};

// A size record set up by hand, for the formulas that read only a few of
// its fields.
inline void SetSize(std::int32_t type, std::int32_t b, std::int32_t h, double area, std::int32_t col = 0,
                    std::int32_t silencer = 0, double freeArea = 1) {
  vcx::ControllerSizeData.Type = type;
  vcx::ControllerSizeData.B = b;
  vcx::ControllerSizeData.H = h;
  vcx::ControllerSizeData.Area = area;
  vcx::ControllerSizeData.Col = col;
  vcx::ControllerSizeData.Silencer = silencer;
  vcx::ControllerSizeData.SilencerFreeArea = freeArea;
}

}  // namespace vcxtest
