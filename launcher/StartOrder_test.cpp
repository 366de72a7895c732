// The order of a start on a fresh home: the legal notice comes first, then
// the projects; a start that names a project opens that project alone
// (no first-start project beside it).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/SPRACHEN.h"
#include "foundation/frmLegal.h"
#include "launcher/MDIForm1.h"
#include "launcher/VYQTD.h"
#include "launcher/launcher_testutil.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"

namespace {

namespace fs = std::filesystem;

TEST_F(LauncherTest, AFreshStartWithAProjectShowsTheLegalNoticeFirstAndOpensThatProjectAlone) {
  Master("[GLOBAL]\r\nLANGUAGE=de\r\n[ProgParts]\r\nNum=0\r\n");
  const std::string named = dir.Write("Halle.VYD", "[GLOBAL]\r\n[ABOUT]\r\nVersion=V1.1\r\n");
  size_t openWhileNotice = 99;
  ui::TestFrontEnd().ExpectModal("frmLegal", [&](ui::Form& f) {
    openWhileNotice = ui::Default<MDIForm1>().ProjectWindows().size();
    ui::user::Click(static_cast<frmLegal&>(f).cmdOK);
  });
  MDIForm1& w = Start(named, true);
  EXPECT_EQ(openWhileNotice, 0u) << "a project window came before the legal notice";
  const std::vector<VYQTD*> open = w.ProjectWindows();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(fs::path(open[0]->WindowProject).filename(), "Halle.VYD");
  EXPECT_FALSE(fs::exists(ProjectFolder() + LngText("txtProjekt1")));
  for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
}

// Without a project named, the first-start project opens, after the notice.
TEST_F(LauncherTest, AFreshStartWithoutAProjectOpensTheFirstStartProjectAfterTheLegalNotice) {
  Master("[GLOBAL]\r\nLANGUAGE=de\r\n[ProgParts]\r\nNum=0\r\n");
  size_t openWhileNotice = 99;
  ui::TestFrontEnd().ExpectModal("frmLegal", [&](ui::Form& f) {
    openWhileNotice = ui::Default<MDIForm1>().ProjectWindows().size();
    ui::user::Click(static_cast<frmLegal&>(f).cmdOK);
  });
  MDIForm1& w = Start("", true);
  EXPECT_EQ(openWhileNotice, 0u);
  ASSERT_EQ(w.ProjectWindows().size(), 1u);
  EXPECT_EQ(fs::path(w.ProjectWindows()[0]->WindowProject).filename(), LngText("txtProjekt1"));
  for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
}

// The notice opens with the focus on OK: Enter closes it.
TEST_F(LauncherTest, TheLegalNoticeOpensWithTheFocusOnOk) {
  Master("[GLOBAL]\r\nLANGUAGE=de\r\n[ProgParts]\r\nNum=0\r\n");
  const ui::Control* focused = nullptr;
  ui::TestFrontEnd().ExpectModal("frmLegal", [&](ui::Form& f) {
    ui::DoEvents();
    focused = f.ActiveControl();
    ui::user::PressKey(f, ui::vbKeyReturn);
  });
  Start("", true);
  const frmLegal* legal = ui::LoadedDefault<frmLegal>();
  EXPECT_EQ(legal, nullptr) << "Enter did not close the notice";
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->Name(), "cmdOK");
  for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
}

}  // namespace
