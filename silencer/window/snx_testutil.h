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
#include "foundation/program_testutil.h"
#include "foundation/LvxShared.h"
#include "platform/forms.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "silencer/engine/CandidateSize.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/SNX_START.h"
#include "silencer/engine/modQLMPreis.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SnxProgram.h"
#include "testsupport/testutil.h"

class SnxTest : public ProgramFolderTest {
 protected:
  SnxTest() : ProgramFolderTest("SNXDIM", "snxwin") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/SNXDIM.LNG", SUITE_DATA_DIR "/PLSAMPLE.DAT", SUITE_DATA_DIR "/STD.VGF",
                        TESTDATA_DIR "/PROJEKT.VYD", TESTDATA_DIR "/REPRICE.VYD", TESTDATA_DIR "/PLREPRICE.DAT"});
    snx::ResetProgramState();
    snx::CandidateSize = {};
    snx::InstallSilencerProgram();
  }
  void TearDown() override {
    if (snx::SNX_DIM* w = ui::LoadedDefault<snx::SNX_DIM>()) ui::Unload(*w);
    snx::SetMainWindowOpener({});
    snx::SetMainWindowProvider({});
    snx::ResetProgramState();
    TearDownProgramFolder();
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
  // The window tests' example request: the third splitter thickness,
  // 5,000 m³/h, 200 mm gaps, 4 splitters and the width fixed at 1,200 mm.
  static void EnterExampleRequest(snx::SNX_DIM& w) {
    w.cmbDick.SetListIndex(2);
    w.Text1[8].SetText("5000");
    w.Text1[13].SetText("200");
    w.Text1[14].SetText("4");
    w.Text1[15].SetText("1200=");
  }
  // Adds a result row to the result grid, as a calculation would.
  static void AddResultRow(snx::SNX_DIM& w) {
    w.FGErgebnis.SetRows(w.FGErgebnis.Rows() + 1);
    w.FGErgebnis.SetTextMatrix(w.FGErgebnis.Rows() - 1, 1, "QLM");
  }

};
