#pragma once
// A program folder of FDXDIM in a fresh temporary folder: the program's
// language file, the sample price list, the master settings file pointing
// at a settings folder of its own, and the fixture project.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/FdxStart.h"
#include "firedamper/model/DamperState.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/program_testutil.h"
#include "platform/forms.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "testsupport/testutil.h"

class FdxTest : public ProgramFolderTest {
 protected:
  FdxTest() : ProgramFolderTest("FDXDIM", "fdxwin") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/FDXDIM.LNG", SUITE_DATA_DIR "/PLSAMPLE.DAT", TESTDATA_DIR "/PROJEKT.VYD"});
    DamperTypeData = {};
    DamperSelection = {};
    InstallFireDamperProgram();
  }
  void TearDown() override {
    SetLngLookupObserver(nullptr);
    if (FDX_DIM* w = ui::LoadedDefault<FDX_DIM>()) ui::Unload(*w);
    SetMainWindowOpener({});
    // The program's language ends with it: its file goes with the folder.
    SetLanguage("", "");
    TearDownProgramFolder();
  }
  // Starts the program on the fixture project, as the launcher does.
  FDX_DIM& Start() {
    Main("-vy " + project);
    FDX_DIM* w = ui::LoadedDefault<FDX_DIM>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }
  // Chooses the list entry whose item data (or, without item data, value
  // in the window's list array) is `type`.
  static void ChooseType(FDX_DIM& w, int type) {
    for (int i = 0; i < w.cmbTypen.ListCount(); ++i)
      if (w.cmbTypen.ItemData(i) == type) {
        w.cmbTypen.SetListIndex(i);
        return;
      }
    throw std::runtime_error("type " + std::to_string(type) + " not offered");
  }
  static void ChooseSituation(FDX_DIM& w, int situation) {
    for (int i = 0; i < w.cmbEinbau.ListCount(); ++i)
      if (w.State.SituationByList[static_cast<size_t>(i)] == situation) {
        w.cmbEinbau.SetListIndex(i);
        return;
      }
    throw std::runtime_error("situation " + std::to_string(situation) + " not offered");
  }
  static void ChooseGroup(FDX_DIM& w, int group) {
    for (int i = 0; i < w.cmbGruppe.ListCount(); ++i)
      if (w.cmbGruppe.ItemData(i) == group) {
        w.cmbGruppe.SetListIndex(i);
        return;
      }
    throw std::runtime_error("group not offered");
  }
  // Finds a situation (and group) in which `type` is offered and chooses it.
  static void OfferType(FDX_DIM& w, int type) {
    for (int g : {0, 3, 2}) {
      ChooseGroup(w, g);
      for (int i = 0; i < w.cmbEinbau.ListCount(); ++i) {
        w.cmbEinbau.SetListIndex(i);
        for (int j = 0; j < w.cmbTypen.ListCount(); ++j)
          if (w.cmbTypen.ItemData(j) == type) {
            w.cmbTypen.SetListIndex(j);
            return;
          }
      }
    }
    throw std::runtime_error("type " + std::to_string(type) + " offered nowhere");
  }

};
