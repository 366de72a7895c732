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
#include "foundation/program_testutil.h"
#include "platform/forms.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "testsupport/testutil.h"

class ArxTest : public ProgramFolderTest {
 protected:
  ArxTest() : ProgramFolderTest("ARX_DIM", "arxwin") {}
  void SetUp() override {
    SetUpProgramFolder({TESTDATA_DIR "/ARX_DIM.LNG", SUITE_DATA_DIR "/PLSAMPLE.DAT", TESTDATA_DIR "/PROJEKT.VYD"});
    OutletOptions = {};
    ResetCalcState();
    InstallAirOutletProgram();
  }
  void TearDown() override {
    if (ARX* w = ui::LoadedDefault<ARX>()) ui::Unload(*w);
    SetMainWindowOpener({});
    TearDownProgramFolder();
  }
  // Starts the program on the fixture project, as the launcher does.
  ARX& Start() {
    Main("-vy " + project);
    ARX* w = ui::LoadedDefault<ARX>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }

};
