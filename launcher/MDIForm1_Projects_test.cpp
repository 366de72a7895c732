// The File menu: new projects from the template, opening (price list
// check, format upgrade), reopening, refusing what is no project, closing,
// dropped files and the recent projects.
#include <gtest/gtest.h>

#include "platform/os_testutil.h"

#include <filesystem>

#include "launcher/VYQTD.h"
#include "launcher/launcher_testutil.h"
#include "platform/clipboard.h"
#include "platform/vbstring.h"

namespace {

namespace fs = std::filesystem;

using ostest::ReadBytes;

class ProjectsTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    PriceList("PLSAMPLE.DAT", "2025.01", "Musterpreise");
    PriceList("PLALT.DAT", "2000.05", "Alte Preise");
    PriceList("PLGRENZE.DAT", "2000.1", "Grenzpreise");
    // A user who worked before: no first-start project.
    projects = dir.Mkdir("projekte");
    const std::string earlier = Project("earlier.VYD", "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\n");
    Master("[GLOBAL]\r\nLANGUAGE=de\r\n[ProgParts]\r\nNum=0\r\n[Muster]\r\nShowLegal=FALSE\r\nFILE0=" +
           earlier + "\r\n");
  }
  // A project file with these [ABOUT] lines.
  std::string Project(const std::string& name, const std::string& about) {
    return dir.Write("projekte/" + name, "[GLOBAL]\r\ncreated=x\r\n\r\n[ABOUT]\r\n" + about);
  }
  MDIForm1& Main() { return *ui::LoadedDefault<MDIForm1>(); }
  void Open(const std::string& path) {
    ui::TestFrontEnd().ExpectOpenDialog(path);
    ui::user::PressKey(Main(), 'O', ui::vbCtrlMask);
  }
  std::vector<std::string> Captions() {
    std::vector<std::string> v;
    for (VYQTD* w : Main().ProjectWindows()) v.push_back(w->Caption());
    return v;
  }
  std::string projects;
};

TEST_F(ProjectsTest, ANewProjectIsTheTemplateByteForByteAndOpensItsWindow) {
  MDIForm1& w = Start();
  ASSERT_TRUE(w.ProjectWindows().empty());
  const std::string path = projects + "/neu.VYD";
  ui::TestFrontEnd().ExpectSaveDialog(path);
  ui::user::PressKey(w, 'N', ui::vbCtrlMask);
  const ui::FileDialogRequest& asked = ui::TestFrontEnd().FileDialogs().back();
  EXPECT_EQ(asked.kind, ui::FileDialogRequest::Save);
  EXPECT_EQ(asked.title, "Neues Projekt anlegen");
  EXPECT_EQ(asked.filter, "Auslegungsprojekt (*.VYD)|*.VYD");
  EXPECT_EQ(asked.flags, 0x88004);
  EXPECT_EQ(asked.initDir, w.ProjectFolder());
  EXPECT_EQ(ReadBytes(path),
            "[GLOBAL]\r\ncreated=15.09.2025 10:30:00 Muster\r\n\r\n[ABOUT]\r\nPREISLI=Musterpreise\r\n"
            "PRFILE=PLSAMPLE.DAT\r\nLASTPOS=01.000\r\nINCPOS=1\r\nSortTyp=GAEB\r\n");
  EXPECT_EQ(Captions(), (std::vector<std::string>{path}));
  EXPECT_EQ(w.CurrentProject, path);
  EXPECT_EQ(w.RecentFiles()[0], path);
  EXPECT_TRUE(w.mnuClose.Enabled());

  // The same name again: only the message; the file stays as it is.
  const std::string before = ReadBytes(path);
  ui::TestFrontEnd().ExpectSaveDialog(path);
  ui::TestFrontEnd().ExpectMsgBox("Datei " + path + " schon vorhanden!");
  ui::user::Click(w.mnuNew);
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, "Hinweis");
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(w.ProjectWindows().size(), 1u);
  // Cancelled: nothing.
  ui::TestFrontEnd().ExpectSaveDialog(std::nullopt);
  ui::user::Click(w.mnuNew);
  EXPECT_EQ(w.ProjectWindows().size(), 1u);
}

TEST_F(ProjectsTest, OpeningRaisesOldFilesToV11AndLeavesNewerOnesAlone) {
  const struct {
    std::string about;
    std::string version, sortTyp;  // afterwards
    bool newerMessage;
  } cases[] = {
      {"", "V1.1", "GAEB", false},
      {"Version=V1.0\r\nSortTyp=\r\n", "V1.1", "GAEB", false},
      {"Version=V1.0\r\nSortTyp=FREI\r\n", "V1.1", "FREI", false},
      {"Version=V1.01\r\n", "V1.1", "GAEB", false},
      {"Version=V1.1\r\n", "V1.1", "<missing>", false},
      {"Version=V1.2\r\n", "V1.2", "<missing>", true},
      {"Version=v1.1\r\n", "v1.1", "<missing>", true},
  };
  Start();
  int n = 0;
  for (const auto& c : cases) {
    const std::string path =
        Project("p" + std::to_string(n++) + ".VYD", "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\n" + c.about);
    const std::string before = ReadBytes(path);
    if (c.newerMessage) ui::TestFrontEnd().ExpectMsgBox("neueren Programmversion");
    Open(path);
    EXPECT_EQ(Read("ABOUT", "Version", path), c.version) << c.about;
    EXPECT_EQ(Read("ABOUT", "SortTyp", path), c.sortTyp) << c.about;
    if (c.about == "Version=V1.1\r\n") {
      EXPECT_EQ(ReadBytes(path), before);
    }
    if (c.newerMessage) {
      EXPECT_EQ(ReadBytes(path), before) << c.about;
      EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, "Hinweis");
    }
    // The window opens in every case.
    EXPECT_EQ(Main().ProjectWindows().back()->Caption(), path);
  }
  EXPECT_EQ(Main().ProjectWindows().size(), std::size(cases));
}

TEST_F(ProjectsTest, AMissingOrOutdatedPriceListGivesWayToTheDefaultOne) {
  const struct {
    std::string about;
    bool replaced;
  } cases[] = {
      {"PREISLI=\r\nPRFILE=PLSAMPLE.DAT\r\n", true},
      {"PREISLI=Weg\r\nPRFILE=PLWEG.DAT\r\n", true},
      {"PREISLI=Alte Preise\r\nPRFILE=PLALT.DAT\r\n", true},
      {"PREISLI=Alte Preise\r\n", true},
      {"PREISLI=Grenzpreise\r\nPRFILE=PLGRENZE.DAT\r\n", false},
      {"PREISLI=Musterpreise\r\nPRFILE=plsample.dat\r\n", false},
  };
  Start();
  ui::Clipboard().SetText("vorher");
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = Project("q" + std::to_string(n++) + ".VYD", c.about + "Version=V1.1\r\n");
    const std::string before = ReadBytes(path);
    // A list kept that is not the launcher's own is pointed out.
    if (!c.replaced) ui::TestFrontEnd().ExpectMsgBox("andere Preisliste");
    // A list changed without asking is reported, with the list it is now.
    if (c.replaced) ui::TestFrontEnd().ExpectMsgBox("\"Musterpreise\" (PLSAMPLE.DAT)");
    Open(path);
    if (c.replaced) {
      EXPECT_EQ(Read("ABOUT", "PREISLI", path), "Musterpreise") << c.about;
      EXPECT_EQ(Read("ABOUT", "PRFILE", path), "PLSAMPLE.DAT") << c.about;
    } else {
      EXPECT_EQ(ReadBytes(path), before) << c.about;
    }
  }
  // No program to re-price its positions: the clipboard was not touched.
  EXPECT_EQ(ui::Clipboard().GetText(), "vorher");
}

TEST_F(ProjectsTest, AnOpenProjectComesToTheFrontWithoutChangingTheHistory) {
  MDIForm1& w = Start();
  const std::string a = Project("a.VYD", "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\n");
  const std::string b = Project("b.VYD", "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\n");
  Open(a);
  Open(b);
  ASSERT_EQ(w.RecentFiles()[0], b);
  ASSERT_EQ(w.RecentFiles()[1], a);
  EXPECT_EQ(w.ActiveMDIChild()->Caption(), b);
  // The later window stands below and right of the earlier one, whose
  // title bar stays in sight.
  const std::vector<VYQTD*> windows = w.ProjectWindows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0]->Left(), 0);
  EXPECT_EQ(windows[0]->Top(), 0);
  EXPECT_EQ(windows[1]->Left(), 360);
  EXPECT_EQ(windows[1]->Top(), 360);
  // Through the recent list, spelled in other letters.
  ui::user::Click(w.mnuHistory[1]);
  Open(vb::UCase(a).replace(0, projects.size(), projects));
  EXPECT_EQ(w.ProjectWindows().size(), 2u);
  EXPECT_EQ(w.ActiveMDIChild()->Caption(), a);
  EXPECT_EQ(w.RecentFiles()[0], b);
  EXPECT_EQ(w.RecentFiles()[1], a);
  EXPECT_EQ(w.CurrentProject, b);
}

TEST_F(ProjectsTest, WhatIsNoReadableProjectIsRefusedOrIgnored) {
  MDIForm1& w = Start();
  const std::string missing = projects + "/nicht da.VYD";
  ui::TestFrontEnd().ExpectMsgBox("Datei \"" + missing + "\"\r\nnicht gefunden oder keine Leserechte!");
  ui::user::DropFiles(w, {projects + "/text.TXT", missing});
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, "Hinweis");
  EXPECT_FALSE(fs::exists(missing)) << "no stray file";
  EXPECT_TRUE(w.ProjectWindows().empty());
  EXPECT_EQ(w.RecentFiles()[0], projects + "/earlier.VYD");
  EXPECT_EQ(w.RecentFiles()[1], "");
  // Dropped projects open in drop order.
  const std::string a = Project("a.VYD", "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\n");
  ui::user::DropFiles(w, {a, projects + "/earlier.VYD"});
  EXPECT_EQ(Captions(), (std::vector<std::string>{a, projects + "/earlier.VYD"}));
}

// A file with the project extension that is no project (a text file, an
// empty file, an INI file of something else) is refused with a message
// and left byte for byte as it was, whether it is opened through the
// dialog or dropped; it does not enter the recent list. Refused files of
// one drop are named in one box.
TEST_F(ProjectsTest, AFileThatIsNoProjectIsRefusedAndLeftAsItWas) {
  MDIForm1& w = Start();
  std::string notes = "free line before any section\r\n";
  for (int i = 0; i < 200; ++i) notes += "Notiz " + std::to_string(i) + ": etwas Text\r\n";
  const std::string files[] = {
      dir.Write("projekte/NOTES.VYD", notes),
      dir.Write("projekte/leer.VYD", ""),
      dir.Write("projekte/fremd.VYD", "Kopf\r\n[Fremd]\r\nx=1\r\n"),
  };
  for (const std::string& f : files) {
    const std::string before = ReadBytes(f);
    ui::TestFrontEnd().ExpectMsgBox("Datei \"" + f + "\"\r\nist keine Projektdatei");
    Open(f);
    EXPECT_EQ(ReadBytes(f), before) << f;
    EXPECT_TRUE(w.ProjectWindows().empty()) << f;
    EXPECT_EQ(w.RecentFiles()[0], projects + "/earlier.VYD") << f;
  }
  const size_t shown = ui::TestFrontEnd().Shown().size();
  ui::TestFrontEnd().ExpectMsgBox("ist keine Projektdatei");
  ui::user::DropFiles(w, {files[0], projects + "/weg1.VYD", files[1], projects + "/weg2.VYD"});
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), shown + 1) << "one box for the drop";
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  for (const std::string& name : {files[0], files[1], projects + "/weg1.VYD", projects + "/weg2.VYD"})
    EXPECT_NE(prompt.find(name), std::string::npos) << name;
  EXPECT_EQ(ReadBytes(files[0]), notes);
  EXPECT_TRUE(w.ProjectWindows().empty());
}

// A path has one spelling in the launcher, as on Linux: named with "\\",
// doubled "/", "." or ".." (a hand-over, an old recent list, a typed
// name), a project opens once, and its window title, the recent list and
// the window list show it with "/" only.
TEST_F(ProjectsTest, OneProjectUnderManySpellingsOpensOnceAndShowsNoBackslash) {
  const std::string a = Project("a.VYD", "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\n");
  std::string windows = a;
  for (char& c : windows)
    if (c == '/') c = '\\';
  Seed("Muster", "FILE1", windows);
  MDIForm1& w = Start();
  EXPECT_EQ(w.RecentFiles()[1], a) << "an old entry with \\ is shown as on Linux";
  const std::string spellings[] = {windows, projects + "//./a.VYD", projects + "/../projekte/a.VYD", a};
  for (const std::string& s : spellings) Open(s);
  ASSERT_EQ(Captions(), std::vector<std::string>{a});
  EXPECT_EQ(w.RecentFiles()[0], a);
  EXPECT_NE(w.RecentFiles()[1], a) << "listed once";
  for (const std::string& r : w.RecentFiles()) EXPECT_EQ(r.find('\\'), std::string::npos) << r;
  for (int k = 0; k <= 8; ++k) {
    if (w.mnuHistory.Exists(k) && w.mnuHistory[k].Visible()) {
      EXPECT_EQ(w.mnuHistory[k].Caption().find('\\'), std::string::npos) << w.mnuHistory[k].Caption();
    }
  }
}

// A new project named without the extension gets ".VYD": it stands in
// the recent list and opens again from there and from the open dialog.
TEST_F(ProjectsTest, ANewProjectNamedWithoutTheExtensionGetsItAndOpensAgain) {
  MDIForm1& w = Start();
  EXPECT_EQ(w.CommonDialog1.InitDir(), w.ProjectFolder());
  ui::TestFrontEnd().ExpectSaveDialog(projects + "/Halle 3");
  ui::user::PressKey(w, 'N', ui::vbCtrlMask);
  const std::string made = projects + "/Halle 3.VYD";
  ASSERT_TRUE(fs::exists(made));
  EXPECT_FALSE(fs::exists(projects + "/Halle 3"));
  EXPECT_EQ(w.RecentFiles()[0], made);
  ASSERT_EQ(Captions(), std::vector<std::string>{made});
  ui::user::PressKey(w, ui::vbKeyF4, ui::vbCtrlMask);
  ASSERT_TRUE(Captions().empty());
  ui::user::Click(w.mnuHistory[0]);
  EXPECT_EQ(Captions(), std::vector<std::string>{made});
  ui::user::PressKey(w, ui::vbKeyF4, ui::vbCtrlMask);
  Open(made);
  EXPECT_EQ(Captions(), std::vector<std::string>{made});
}

// The File menu's shortcuts work while a project window has the focus:
// a key the child's own menus do not know is looked up in the main
// window's menu.
TEST_F(ProjectsTest, TheFileMenuShortcutsWorkFromAProjectWindow) {
  MDIForm1& w = Start();
  const std::string a = Project("a.VYD", "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\n");
  const std::string b = Project("b.VYD", "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\n");
  Open(a);
  VYQTD& child = *w.ProjectWindows().back();
  ui::TestFrontEnd().ExpectOpenDialog(b);
  ui::user::PressKey(child, 'O', ui::vbCtrlMask);
  ASSERT_EQ(Captions(), (std::vector<std::string>{a, b}));
  ui::user::PressKey(*w.ProjectWindows().back(), ui::vbKeyF4, ui::vbCtrlMask);
  EXPECT_EQ(Captions(), std::vector<std::string>{a});
  ui::user::PressKey(*w.ProjectWindows().back(), 'Q', ui::vbCtrlMask);
  EXPECT_EQ(ui::LoadedDefault<MDIForm1>(), nullptr) << "Ctrl+Q ends the launcher";
}

TEST_F(ProjectsTest, TenProjectsLeaveTheLastNineNewestFirst) {
  MDIForm1& w = Start();
  std::vector<std::string> paths;
  for (int i = 0; i < 10; ++i) {
    paths.push_back(Project("p&" + std::to_string(i) + ".VYD", "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\n"));
    Open(paths.back());
  }
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(w.RecentFiles()[k], paths[9 - k]);
    ASSERT_TRUE(w.mnuHistory.Exists(k));
    EXPECT_TRUE(w.mnuHistory[k].Visible());
    const std::string shown = vb::Replace(paths[9 - k], "&", "&&");
    EXPECT_EQ(w.mnuHistory[k].Caption(), "&" + std::to_string(k + 1) + " " + shown);
  }
  EXPECT_EQ(w.RecentFiles()[9], "");
  EXPECT_FALSE(w.mnuHistory.Exists(9));
  EXPECT_TRUE(w.mnuSep1.Visible());
  Quit();
  EXPECT_EQ(Read("Muster", "FILE0", Working()), paths[9]);
  EXPECT_EQ(Read("Muster", "FILE8", Working()), paths[1]);

  // A project deleted meanwhile drops out; the others close up.
  fs::remove(paths[5]);
  Start();
  MDIForm1& again = Main();
  EXPECT_EQ(again.RecentFiles()[3], paths[6]);
  EXPECT_EQ(again.RecentFiles()[4], paths[4]);
  EXPECT_EQ(again.RecentFiles()[8], "");
  EXPECT_FALSE(again.mnuHistory.Exists(8));
  // The history opens its projects.
  ui::user::Click(again.mnuHistory[2]);
  EXPECT_EQ(again.CurrentProject, paths[7]);
  EXPECT_EQ(again.RecentFiles()[0], paths[7]);
}

TEST_F(ProjectsTest, ACancelledOpenDialogOnlyRefreshesTheHistory) {
  MDIForm1& w = Start();
  const std::string a = Project("a.VYD", "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\n");
  Open(a);
  fs::remove(a);
  ui::TestFrontEnd().ExpectOpenDialog(std::nullopt);
  ui::user::Click(w.mnuOpen);
  EXPECT_EQ(ui::TestFrontEnd().FileDialogs().back().flags, 0x89004);
  EXPECT_EQ(ui::TestFrontEnd().FileDialogs().back().title, "");
  EXPECT_EQ(w.RecentFiles()[0], projects + "/earlier.VYD");
  EXPECT_EQ(w.CommonDialog1.FileName(), "");
}

}  // namespace
