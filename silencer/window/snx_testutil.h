#pragma once
// A program folder of SNXDIM in a fresh temporary folder: the shipped
// language file and sample price list, the master settings file pointing
// at a settings folder of its own, and the fixture projects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "foundation/REGISTRY.h"
#include "foundation/modIniIO.h"
#include "louvre/LvxShared.h"
#include "platform/forms.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/SNX_START.h"
#include "silencer/engine/modQLMPreis.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SnxProgram.h"
#include "testsupport/testutil.h"

class SnxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::copy_file(SUITE_DATA_DIR "/SNXDIM.LNG", dir / "SNXDIM.LNG");
    fs::copy_file(SUITE_DATA_DIR "/PLSAMPLE.DAT", dir / "PLSAMPLE.DAT");
    fs::copy_file(SUITE_DATA_DIR "/STD.VGF", dir / "STD.VGF");
    for (const char* f : {"PROJEKT.VYD", "REPRICE.VYD", "PLREPRICE.DAT"})
      fs::copy_file(std::string(TESTDATA_DIR "/") + f, dir / f);
    settings = dir.Mkdir("settings");
    temp = dir.Mkdir("temp");
    dir.Write("VTM_DIM.INI", "[GLOBAL]\r\nINIPATH=" + settings + "\\\r\n");
    project = dir / "PROJEKT.VYD";
    os::SetAppForTesting(dir.path(), "SNXDIM");
    os::SetIdentityForTesting("Muster", "PC1");
    ResetUserNameCacheForTesting();
    ::setenv("TEMP", temp.c_str(), 1);
    ::setenv("SYSTEMDRIVE", "/", 1);
    snx::ResetProgramState();
    snx::InstallSilencerProgram();
  }
  void TearDown() override {
    if (snx::SNX_DIM* w = ui::LoadedDefault<snx::SNX_DIM>()) ui::Unload(*w);
    SetProgramWindows(nullptr);
    snx::SetMainWindowOpener({});
    snx::SetMainWindowProvider({});
    SetCurrentProgram(SuiteProgram::Louvre);
    snx::ResetProgramState();
    gProjectFile.clear();
    gProgramIni.clear();
    gHelpFile.clear();
    gHelpTempCopy.clear();
    gPriceFile.clear();
    LastPosNr.clear();
    NextPosNr.clear();
    os::SetAppForTesting("", "");
    os::ResetIdentityForTesting();
    ResetUserNameCacheForTesting();
    ::unsetenv("TEMP");
    ::unsetenv("SYSTEMDRIVE");
  }
  // The program's entry with a command line, as main runs it.
  void RunMain(const std::string& arguments) {
    lvx::Main(arguments, false,
              {.StartProgram = [] { snx::StartProgram(); },
               .SetPriceFile = [](const std::string& path) { snx::SetPriceFile(path); },
               .UpdatePrices = [] { snx::UpdatePrices(); }});
  }
  // Starts the program on the fixture project, as the launcher does.
  snx::SNX_DIM& Start() {
    RunMain("-vy " + project);
    snx::SNX_DIM* w = ui::LoadedDefault<snx::SNX_DIM>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }
  // Adds a result row to the result grid, as a calculation would.
  static void AddResultRow(snx::SNX_DIM& w) {
    w.FGErgebnis.SetRows(w.FGErgebnis.Rows() + 1);
    w.FGErgebnis.SetTextMatrix(w.FGErgebnis.Rows() - 1, 1, "QLM");
  }

  testsupport::TempDir dir{"snxwin"};
  std::string settings, temp, project;
};
