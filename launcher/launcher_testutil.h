#pragma once
// A program folder of the launcher in a fresh temporary folder: the
// shipped language file, a master settings file, and the registry's shell
// folders pointing into the temporary folder (common settings, documents);
// the clock stands in September 2025 and later starts hand over to this
// one through a channel of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "launcher/MDIForm1.h"
#include "foundation/frmLegal.h"
#include "platform/codec.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/instance_channel.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/registry.h"
#include "platform/scripted_frontend.h"
#include "platform/vbdate.h"
#include "platform/version.h"
#include "testsupport/testutil.h"

class LauncherTest : public ::testing::Test {
 protected:
  static constexpr const char* kShellFolders =
      "Software\\Microsoft\\Windows\\Currentversion\\Explorer\\Shell Folders";

  void SetUp() override {
    namespace fs = std::filesystem;
    prog = dir.Mkdir("prog");
    common = dir.Mkdir("common");
    docs = dir.Mkdir("docs");
    run = dir.Mkdir("run");
    fs::copy_file(SUITE_DATA_DIR "/VTM_DIM.LNG", prog + "/VTM_DIM.LNG");
    Master("[GLOBAL]\r\nLANGUAGE=de\r\n[ProgParts]\r\nNum=0\r\n");
    os::SetAppForTesting(prog, "VTM_DIM");
    os::SetIdentityForTesting("Muster", "PC1");
    ResetUserNameCacheForTesting();
    os::RegSetForTesting(os::HKEY_LOCAL_MACHINE, kShellFolders, "Common AppData",
                         {os::REG_SZ, common + std::string(1, '\0'), 0});
    os::RegSetForTesting(os::HKEY_CURRENT_USER, kShellFolders, "Personal",
                         {os::REG_SZ, docs + std::string(1, '\0'), 0});
    os::SetInstanceChannelFolderForTesting(run);
    gfx::SetQueuesForTesting({}, "");
    SetClock(2025, 9);
    version.translation = std::string(os::kDefaultVersionTranslation);
    version.strings = {{"ProductName", "VTM Projektzentrale"}, {"Comments", "FV=V1.0-V1.1"}};
    os::SetAppVersionForTesting(&version);
    SetCurrentProgram(SuiteProgram::Launcher);
    ForgetCache();
  }
  void TearDown() override {
    if (MDIForm1* w = ui::LoadedDefault<MDIForm1>()) ui::Unload(*w);
    ui::ResetForms();
    gLauncherCommandLine.clear();
    os::SetAppForTesting("", "");
    os::ResetIdentityForTesting();
    ResetUserNameCacheForTesting();
    os::RegClearTesting();
    os::SetInstanceChannelFolderForTesting("");
    os::SetAppVersionForTesting(nullptr);
    vb::SetClockForTesting(std::nullopt);
    SetCurrentProgram(SuiteProgram::Louvre);
  }

  static void SetClock(int year, int month, int day = 15) {
    vb::SetClockForTesting(vb::DateSerial(year, month, day) + vb::TimeSerial(10, 30, 0));
  }
  // Writes a file of the program folder (UTF-8 text turned into the
  // suite's Windows-1252).
  std::string ProgFile(const std::string& name, const std::string& text) const {
    return dir.Write("prog/" + name, codec::Utf8ToCp1252(text));
  }
  void Master(const std::string& text) const { ProgFile("VTM_DIM.INI", text); }
  // A price list of the program folder with its JAHR and TITEL.
  void PriceList(const std::string& name, const std::string& jahr, const std::string& title) const {
    ProgFile(name, "[GLOBAL]\r\nTITEL=" + title + "\r\nFAKTOR=100\r\nJAHR=" + jahr + "\r\n");
  }
  // The working copy in the default settings folder, as it is on disk
  // (read through a cache entry of its own, so the launcher's unwritten
  // changes stay out of sight), and as the launcher names it.
  std::string Working() const { return common + "/Veltram/VTM_DIM.INI"; }
  std::string WorkingIni() const { return common + "\\Veltram\\VTM_DIM.INI"; }
  std::string MasterIni() const { return prog + "\\VTM_DIM.INI"; }
  // The default project folder.
  std::string ProjectFolder() const { return docs + "/" + LngText("MySelection") + "/"; }

  // Starts the launcher as its main does: the load runs the start-up, the
  // show its first activation. Without `legalNotice` the user has switched
  // the legal notice off beforehand.
  MDIForm1& Start(const std::string& commandLine = "", bool legalNotice = false) {
    if (!legalNotice) {
      // The user's choice lives in the working copy; a first start copies
      // the master's sections, so the master carries it for that start.
      Seed("Muster", "ShowLegal", "FALSE");
    }
    gLauncherCommandLine = commandLine;
    MDIForm1& w = ui::Default<MDIForm1>();
    if (ui::LoadedDefault<MDIForm1>()) {
      w.Show();
      ui::DoEvents();
    }
    return w;
  }
  // Puts a value into the working copy (or the master, before the first
  // start), as an earlier run left it.
  void Seed(const std::string& section, const std::string& key, const std::string& value) {
    const std::string file = std::filesystem::exists(Working()) ? WorkingIni() : MasterIni();
    if (IniGetValue(section, key, "<missing>", 0, file) == value) return;
    IniPutValue(section, key, value, file);
    gIniFlush(file);
  }
  // Ends the launcher as a user closing it would; the next start is a new
  // process, with nothing cached.
  void Quit() {
    if (MDIForm1* w = ui::LoadedDefault<MDIForm1>()) w->mnuQuit_Click();
    ui::ResetForms();
    ForgetCache();
  }
  static void ForgetCache() {
    for (IniCacheSlot& slot : TheIniEngine().IniCache) slot = IniCacheSlot{};
  }
  std::string Read(const std::string& section, const std::string& key, const std::string& file) {
    IniReload(file);
    return IniGetValue(section, key, "<missing>", 0, file);
  }

  testsupport::TempDir dir{"launcher"};
  std::string prog, common, docs, run;
  os::FileVersionInfo version;
};
