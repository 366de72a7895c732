#pragma once
// What the tests of the shared dialogs (CSV export, legend, sort, about)
// share: the weather louvre test program installed on a copy of a project
// fixture, with its own settings file in a fresh folder, the language of
// testdata/dialogs/LVX_DIM.LNG and a user name with an umlaut (the key of
// the per-user settings sections).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/frmAbout.h"
#include "foundation/frmCSVEx.h"
#include "foundation/frmLGND.h"
#include "foundation/modIniIO.h"
#include "foundation/test_program.h"
#include "platform/codec.h"
#include "platform/forms_input.h"
#include "platform/grid.h"
#include "platform/scripted_frontend.h"
#include "platform/version.h"
#include "testsupport/testutil.h"

namespace dialogs_test {

inline const std::string kUser = "Pr\xC3\xBC" "fer";

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UserNameCache = kUser;
    project = dir / "Halle.VYD";
    std::filesystem::copy_file(TESTDATA_DIR "/dialogs/csv_project.vyd", project);
    settings = dir / "LVX_DIM.INI";
    testprog::InstallLouvreProgram(project, settings, TESTDATA_DIR "/dialogs/LVX_DIM.LNG");
  }

  void TearDown() override {
    testprog::UninstallProgram();
    ResetUserNameCacheForTesting();
    os::SetAppVersionForTesting(nullptr);
  }

  // The program's main window, loaded (its position list filled) and shown.
  // As the program's own start-up does, the caption row is copied into the
  // second header row, where the export dialog finds the column captions.
  // The menu entries get the program's handlers where the test program
  // has none of its own.
  testprog::MainWindow& OpenMain() {
    testprog::MainWindow& m = testprog::Main();
    for (int c = 0; c < m.FGPoslist.Cols(); ++c) m.FGPoslist.SetTextMatrix(1, c, m.FGPoslist.TextMatrix(0, c));
    if (!m.mnuCSVExport.Click) {
      m.mnuCSVExport.Click = [&m] {
        frmCSVEx& d = ui::Default<frmCSVEx>();
        d.FGausgabe = &m.FGPoslist;
        d.SetIcon(m.Icon());
        d.Show(ui::vbModal);
      };
    }
    if (!m.mnuLGND.Click) m.mnuLGND.Click = [] { ui::Default<frmLGND>().Show(); };
    if (!m.mnuAbout.Click) m.mnuAbout.Click = [] { ui::Default<frmAbout>().Show(ui::vbModal); };
    m.Show();
    return m;
  }

  // Writes the program settings file (UTF-8 text, stored as Windows-1252
  // with CR LF) and makes the cache read it again.
  void WriteSettings(const std::string& text) {
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::ofstream(settings, std::ios::binary) << codec::Utf8ToCp1252(crlf);
    IniReload(settings);
  }

  // The bytes of a file ("<missing>" when there is none).
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  testsupport::TempDir dir{"dialogs"};
  std::string project;
  std::string settings;
};

}  // namespace dialogs_test
