#pragma once
// A launcher whose program folder holds programs: the build's real air
// outlet program (linked in, so it runs from this folder and reads its
// files from here), program files made for a test (with a version block
// and icons of their own), and the price lists. Started programs see the
// test's clipboard, settings root and no display.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "launcher/PRUPD.h"
#include "launcher/VYQTD.h"
#include "launcher/launcher_testutil.h"
#include "platform/clipboard.h"
#include "platform/os_testutil.h"
#include "platform/picture.h"
#include "platform/version.h"

class ProgramsTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    const std::string clipboard = std::filesystem::path(ui::Clipboard().Path()).parent_path().string();
    env.Set("XDG_RUNTIME_DIR", clipboard);
    env.Set("XDG_CONFIG_HOME", dir.Mkdir("cfg"));
    env.Set("VTM_FRONTEND", "headless");
    env.Unset("OS_START_HIDDEN");
  }
  void TearDown() override {
    for (int pid : started) {
      os::ForceEnd(pid);
      os::WaitForExit(pid, 5000);
    }
    SetRepricingTimeoutForTesting(0);
    LauncherTest::TearDown();
  }

  // The air outlet program of the build in the program folder, with its
  // language file, stroke font, icons and the sample price list.
  void InstallArx() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_hard_link(ARX_DIM_PATH, prog + "/ARX_DIM", ec);
    if (ec) fs::copy_file(ARX_DIM_PATH, prog + "/ARX_DIM");
    for (const char* f : {"ARX_DIM.LNG", "STD.VGF", "PLSAMPLE.DAT", "ARX_DIM_1.png", "ARX_DIM_2.png",
                          "ARX_DIM_3.png", "ARX_DIM_4.png"})
      fs::copy_file(std::string(SUITE_DATA_DIR) + "/" + f, prog + "/" + f, fs::copy_options::overwrite_existing);
  }
  // The fire damper program of the build in the program folder, with its
  // language file and the sample price list.
  void InstallFdx() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_hard_link(FDXDIM_PATH, prog + "/FDXDIM", ec);
    if (ec) fs::copy_file(FDXDIM_PATH, prog + "/FDXDIM");
    for (const char* f : {"FDXDIM.LNG", "STD.VGF", "PLSAMPLE.DAT"})
      fs::copy_file(std::string(SUITE_DATA_DIR) + "/" + f, prog + "/" + f, fs::copy_options::overwrite_existing);
  }
  // A program file of the program folder: a script with a version block
  // holding `comments` ("" none), and icons 1 to `icons`.
  std::string Program(const std::string& name, const std::string& comments, int icons,
                      const std::string& script = "exit 0\n") {
    std::string bytes = "#!/bin/sh\n" + script + "exit 0\n";
    if (!comments.empty()) {
      os::FileVersionInfo info;
      info.translation = std::string(os::kDefaultVersionTranslation);
      info.strings = {{"Comments", comments}};
      bytes += "#" + os::EncodeFileVersionInfo(info) + "\n";
    }
    const std::string path = dir.Write("prog/" + name, bytes, true);
    for (int i = 1; i <= icons; ++i)
      gfx::SavePicturePng(gfx::SolidPicture(32, 32, 0x808080 + i), prog + "/" + name + "_" + std::to_string(i) + ".png");
    return path;
  }
  // The program list [ProgParts] of the master copy.
  void ProgramList(const std::vector<std::string>& entries, const std::string& more = "") {
    std::string text = "[GLOBAL]\r\nLANGUAGE=de\r\n[ProgParts]\r\nNum=" + std::to_string(entries.size()) + "\r\n";
    for (size_t i = 0; i < entries.size(); ++i)
      text += "Part" + std::to_string(i + 1) + "=" + entries[i] + "\r\n";
    Master(text + more);
  }
  // A project file (Version V1.1 unless `about` says otherwise).
  std::string ProjectFile(const std::string& rel, const std::string& about, const std::string& rest = "") {
    return dir.Write(rel, codec::Utf8ToCp1252("[GLOBAL]\r\ncreated=x\r\n[ABOUT]\r\n" + about + "\r\n" + rest));
  }
  // Opens a project in the running launcher; its window.
  VYQTD& OpenWindow(const std::string& path) {
    MDIForm1& w = *ui::LoadedDefault<MDIForm1>();
    ui::TestFrontEnd().ExpectOpenDialog(path);
    ui::user::PressKey(w, 'O', ui::vbCtrlMask);
    return *w.ProjectWindows().back();
  }
  ostest::EnvGuard env;
  std::vector<int> started;
};
