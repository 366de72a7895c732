#pragma once
// Helpers of the air outlet model's tests: a fixture that starts every
// test from zeroed model records and request options, the check for a
// classic runtime error, and a fresh temporary folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/TypeSetup.h"
#include "platform/vberror.h"
#include "testsupport/testutil.h"

namespace modeltest {

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    TypeSelection = {};
    TypeConstants = {};
    OutletOptions = {};
  }
};

using testsupport::ErrorOf;

class TempDir : public testsupport::TempDir {
 public:
  TempDir() : testsupport::TempDir("airmodel") {}
  // Creates a catalogue file (and its folders) below the folder.
  void Touch(const std::string& relative) const { Write(relative, "%PDF"); }
};

}  // namespace modeltest
