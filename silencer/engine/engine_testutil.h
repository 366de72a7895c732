#pragma once
// What the silencer engine's tests share: files written as the suite
// writes them (Windows-1252, CR LF) under names never used before in the
// run (the INI cache keeps what it once read of a file), and the program
// state put back after each test.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "foundation/ProgramContext.h"
#include "platform/codec.h"
#include "silencer/engine/ProgramState.h"
#include "testsupport/testutil.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { snx::ResetProgramState(); }
  void TearDown() override {
    snx::ResetProgramState();
    gProjectFile.clear();
    gPriceFile.clear();
    gPriceFormat.clear();
  }

  // Writes the UTF-8 text with CR LF line ends in Windows-1252 and
  // returns the path; `stem` + a running number + `extension`.
  std::string WriteIni(const std::string& stem, const std::string& extension, const std::string& text) {
    std::string crlf;
    for (char c : text) {
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    static int counter = 0;
    const std::string path = dir_ / (stem + std::to_string(++counter) + extension);
    std::ofstream(path, std::ios::binary) << codec::Utf8ToCp1252(crlf);
    return path;
  }
  // A price list that becomes the one in use.
  void UsePriceList(const std::string& text) { gPriceFile = WriteIni("PL", ".DAT", text); }
  // A project file that becomes the open one.
  void UseProject(const std::string& text) { gProjectFile = WriteIni("PROJ", ".VYD", text); }

  testsupport::TempDir dir_{"snxengine"};
};

}  // namespace enginetest
