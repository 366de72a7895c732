#pragma once
// The main window on the fixture project with the texts of its menus,
// dialogs and links, and with the shell's "open" verb and the help viewer
// recorded instead of run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "airoutlet/window/arx_testutil.h"
#include "platform/help.h"
#include "platform/os.h"

class MenuTest : public ArxTest {
 protected:
  void SetUp() override {
    ArxTest::SetUp();
    AddTexts(ReadFile(TESTDATA_DIR "/ARX_MENUS.LNG"));
    os::SetShellOpenForTesting([this](const std::string& target) {
      opened.push_back(target);
      return shellAnswer;
    });
    ui::SetHelpHookForTesting([this](const std::string& kind, const std::string& file, int command) {
      helpCalls.push_back(kind + " " + file + " " + std::to_string(command));
      return true;
    });
  }
  void TearDown() override {
    os::SetShellOpenForTesting({});
    ui::SetHelpHookForTesting({});
    ArxTest::TearDown();
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Appends Windows-1252 lines with CR LF to the [de] section of the
  // program's language file (before the program starts).
  void AddTexts(const std::string& bytes) {
    std::ofstream(dir / "ARX_DIM.LNG", std::ios::binary | std::ios::app) << bytes;
  }
  // The real path of a file of the program folder, as the shell gets it.
  std::string Real(const std::string& rel) const {
    return std::filesystem::canonical(std::filesystem::path(dir / rel)).string();
  }
  // The prompt of the last message box shown.
  static std::string LastBox() {
    const auto& shown = ui::TestFrontEnd().Shown();
    return shown.empty() ? std::string() : shown.back().prompt;
  }

  std::vector<std::string> opened;
  int shellAnswer = os::kShellOk;
  std::vector<std::string> helpCalls;
};
