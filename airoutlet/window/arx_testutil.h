#pragma once
// A program folder of ARX_DIM in a fresh temporary folder: the fixture
// language file, the sample price list, the master settings file pointing
// at a settings folder of its own, and the fixture project.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/core/Start.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ArxProgram.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/modIniIO.h"
#include "platform/forms.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "testsupport/testutil.h"

class ArxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::copy_file(TESTDATA_DIR "/ARX_DIM.LNG", dir / "ARX_DIM.LNG");
    fs::copy_file(SUITE_DATA_DIR "/PLSAMPLE.DAT", dir / "PLSAMPLE.DAT");
    fs::copy_file(TESTDATA_DIR "/PROJEKT.VYD", dir / "PROJEKT.VYD");
    settings = dir.Mkdir("settings");
    temp = dir.Mkdir("temp");
    dir.Write("VTM_DIM.INI", "[GLOBAL]\r\nINIPATH=" + settings + "\\\r\n");
    project = dir / "PROJEKT.VYD";
    os::SetAppForTesting(dir.path(), "ARX_DIM");
    os::SetIdentityForTesting("Muster", "PC1");
    ResetUserNameCacheForTesting();
    ::setenv("TEMP", temp.c_str(), 1);
    ::setenv("SYSTEMDRIVE", "/", 1);
    OutletOptions = {};
    ResetCalcState();
    InstallAirOutletProgram();
  }
  void TearDown() override {
    if (ARX* w = ui::LoadedDefault<ARX>()) ui::Unload(*w);
    SetProgramWindows(nullptr);
    SetMainWindowOpener({});
    SetCurrentProgram(SuiteProgram::Louvre);
    gProjectFile.clear();
    gProgramIni.clear();
    gHelpFile.clear();
    gHelpTempCopy.clear();
    LastPosNr.clear();
    NextPosNr.clear();
    os::SetAppForTesting("", "");
    os::ResetIdentityForTesting();
    ResetUserNameCacheForTesting();
    ::unsetenv("TEMP");
    ::unsetenv("SYSTEMDRIVE");
  }
  // Starts the program on the fixture project, as the launcher does.
  ARX& Start() {
    Main("-vy " + project);
    ARX* w = ui::LoadedDefault<ARX>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }

  testsupport::TempDir dir{"arxwin"};
  std::string settings, temp, project;
};
