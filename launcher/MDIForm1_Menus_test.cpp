// The catalogue menu from the catalogue list, the documents and addresses
// handed to the desktop (and the ones refused), the printer and window
// menus, the legal notice from the help menu and the online update.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "launcher/VYQTD.h"
#include "launcher/launcher_testutil.h"
#include "platform/help.h"
#include "platform/os_testutil.h"
#include "platform/vbstring.h"

namespace {

namespace fs = std::filesystem;

class MenusTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    dir.Mkdir("prog/KATALOG");
    os::SetShellOpenForTesting([this](const std::string& target) {
      opened.push_back(target);
      return shellAnswer;
    });
  }
  void TearDown() override {
    os::SetShellOpenForTesting({});
    LauncherTest::TearDown();
  }
  void Catalogue(const std::string& text) { ProgFile("KATALOG.INI", text); }
  std::string Document(const std::string& name) { return dir.Write("prog/KATALOG/" + name, "%PDF-1.4\n"); }
  // Tags and captions of a group's entries, item 0 left out.
  static std::vector<std::string> Entries(const ui::ControlArray<ui::Menu>& array) {
    std::vector<std::string> v;
    for (int i = 1; i <= array.UBound(); ++i) v.push_back(array[i].Tag() + "=" + array[i].Caption());
    return v;
  }
  // The language file's text of a key, as the running launcher sees it.
  static void SetText(MDIForm1& w, const std::string& key, const std::string& text) {
    IniPutValue(GetLanguage(), key, text, w.LngFile);
  }

  std::vector<std::string> opened;
  int shellAnswer = os::kShellOk;
};

TEST_F(MenusTest, CatalogueEntriesFillTheirGroupsInTheOrderOfTheList) {
  Catalogue("[KATALOGE]\r\n1,A.PDF\r\n2,B.PDF\r\n 1.4,C.PDF\r\n12,D.PDF\r\n0,E.PDF\r\n9.5,F.PDF\r\n3\r\n"
            "\r\n4,after-the-gap.PDF\r\n[de]\r\na.pdf=Alpha\r\nC.PDF=Gamma\r\n[en]\r\nB.PDF=Beta\r\n");
  MDIForm1& w = Start();
  EXPECT_EQ(Entries(w.mnuKat1), (std::vector<std::string>{"A.PDF=Alpha", "C.PDF=Gamma"}));
  EXPECT_EQ(Entries(w.mnuKat2), (std::vector<std::string>{"B.PDF=(ohne Titel)"}));
  // "3" without a comma: group 3 with an empty name.
  EXPECT_EQ(Entries(w.mnuKat3), (std::vector<std::string>{"=(ohne Titel)"}));
  EXPECT_TRUE(w.mnuKatalog.Enabled());
  for (int g = 1; g <= 9; ++g) EXPECT_EQ(w.mnuGROUP[g - 1].Visible(), g <= 3) << "group " << g;
  EXPECT_FALSE(w.mnuKat1[0].Visible());
  EXPECT_TRUE(w.mnuKat1[1].Visible());
  EXPECT_TRUE(w.mnuKat4[0].Visible()) << "the empty design item shows inside a hidden group";
  EXPECT_EQ(w.mnuKat4.Count(), 1) << "the list ends at its first empty line";
  EXPECT_TRUE(w.mnuGROUP[9].Visible()) << "group 0 is never touched";
  EXPECT_EQ(w.mnuGROUP[0].Caption(), "Luftdurchlässe");

  Document("C.PDF");
  ui::user::Click(w.mnuKat1[2]);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(fs::path(opened[0]).filename(), "C.PDF");
}

TEST_F(MenusTest, NoCatalogueListHidesEveryGroupButTheLast) {
  MDIForm1& w = Start();
  for (int g = 0; g < 9; ++g) EXPECT_FALSE(w.mnuGROUP[g].Visible()) << g;
  EXPECT_TRUE(w.mnuGROUP[9].Visible());
  Catalogue("[KATALOGE]\r\n\r\n1,A.PDF\r\n");
  Quit();
  MDIForm1& again = Start();
  EXPECT_EQ(again.mnuKat1.Count(), 1) << "an empty first line: no entry at all";
}

TEST_F(MenusTest, AMissingDocumentGivesWayToTheLastEditionOfItsName) {
  MDIForm1& w = Start();
  Document("A_2014.PDF");
  Document("a_2016.pdf");
  Document("B.PDF");
  w.ZeigeKatalog("A.PDF");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(fs::path(opened[0]).filename(), "a_2016.pdf");

  // Nothing of that name: the path with its "*" is reported.
  ui::TestFrontEnd().ExpectMsgBox("/prog/KATALOG/X*.PDF wurde nicht gefunden");
  w.ZeigeKatalog("x.pdf");
  // A name without ".PDF" gets no "*" but is reported in capitals.
  ui::TestFrontEnd().ExpectMsgBox("/prog/KATALOG/README wurde nicht gefunden");
  w.ZeigeKatalog("readme");
  // No program for PDF files.
  shellAnswer = os::kShellNoAssociation;
  ui::TestFrontEnd().ExpectMsgBox("B.PDF ist kein Programm");
  w.ZeigeKatalog("B.PDF");
  EXPECT_EQ(opened.size(), 2u);
  for (const ui::ShownBox& box : ui::TestFrontEnd().Shown()) EXPECT_EQ(box.title, "Hinweis");
}

TEST_F(MenusTest, DocumentsOutsideTheCatalogueFolderOrThatTheDesktopWouldRunAreRefused) {
  MDIForm1& w = Start();
  dir.Write("outside.PDF", "%PDF-1.4\n");
  fs::create_symlink(dir / "outside.PDF", prog + "/KATALOG/LINK.PDF");
  Document("start.desktop");
  fs::create_symlink(prog + "/KATALOG/start.desktop", prog + "/KATALOG/DESK.PDF");
  dir.Mkdir("prog/KATALOG/FOLDER.PDF");
  const char* refused[] = {"../VTM_DIM.LNG", "../../outside.PDF", "LINK.PDF", "start.desktop", "DESK.PDF",
                           "FOLDER.PDF", "/etc/passwd"};
  for (const char* name : refused) {
    ui::TestFrontEnd().ExpectMsgBox("wurde nicht gefunden");
    w.ZeigeKatalog(name);
  }
  EXPECT_TRUE(opened.empty());
  // A link that stays inside the folder is fine.
  Document("REAL.PDF");
  fs::create_symlink(prog + "/KATALOG/REAL.PDF", prog + "/KATALOG/ALIAS.PDF");
  w.ZeigeKatalog("ALIAS.PDF");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(fs::path(opened[0]).filename(), "REAL.PDF");
}

TEST_F(MenusTest, OnlyWebAndMailAddressesOfTheLanguageFileAreOpened) {
  MDIForm1& w = Start();
  ui::user::Click(w.mnuwww);
  ui::user::Click(w.mnuOnlDocs);
  ui::TestFrontEnd().ExpectMsgBox("Programmversion");
  ui::user::Click(w.mnuema);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://www.veltram.example/", "https://www.veltram.example/dokumente/",
                                              "mailto:support@veltram.example?subject=VTM%20Projektzentrale"}));
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, "Hinweis:");
  opened.clear();

  // Addresses that would open a local file or run something.
  for (const char* address : {"file:///etc/passwd", "/usr/bin/xterm", "http:///etc/passwd", "javascript:x",
                              "https://x\n--help", "mailto:"}) {
    SetText(w, "urlhttp", address);
    ui::TestFrontEnd().ExpectMsgBox("kein Programm");
    ui::user::Click(w.mnuwww);
    SetText(w, "urlmailto", address);
    ui::TestFrontEnd().ExpectMsgBox("Programmversion");
    ui::TestFrontEnd().ExpectMsgBox("kein Programm");
    ui::user::Click(w.mnuema);
  }
  EXPECT_TRUE(opened.empty());
  // No program for web addresses.
  shellAnswer = os::kShellNoAssociation;
  SetText(w, "urlhttp", "HTTPS://www.veltram.example/");
  ui::TestFrontEnd().ExpectMsgBox("kein Programm");
  ui::user::Click(w.mnuwww);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(MenusTest, TenderTextsAndTheHistoryOpenAsTheyAreAndQuietlyNotWhenMissing) {
  Master("[GLOBAL]\r\nLANGUAGE=de\r\nTextPath_de=.\\TEXTE\r\n[ProgParts]\r\nNum=0\r\n");
  MDIForm1& w = Start();
  EXPECT_TRUE(w.mnuTexts.Enabled());
  EXPECT_EQ(w.TextPath, prog + "\\TEXTE");
  ui::user::Click(w.mnuTexts);  // missing: nothing, no message
  ui::user::Click(w.mnuProgHistory);
  EXPECT_TRUE(opened.empty());
  dir.Mkdir("prog/TEXTE");
  ui::user::Click(w.mnuTexts);
  ProgFile("HISTORY.HTM", "<html></html>");
  ui::user::Click(w.mnuProgHistory);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], fs::canonical(prog + "/TEXTE").string());
  EXPECT_EQ(opened[1], fs::canonical(prog + "/HISTORY.HTM").string());
  // A desktop entry as tender texts is not run.
  ProgFile("texte.desktop", "[Desktop Entry]\r\nExec=xterm\r\n");
  w.TextPath = prog + "\\texte.desktop";
  ui::user::Click(w.mnuTexts);
  EXPECT_EQ(opened.size(), 2u);
  // Nothing on the desktop shows them (no xdg-open): a box says so for
  // each, and for the support mail.
  shellAnswer = os::kShellNoAssociation;
  w.TextPath = prog + "\\TEXTE";
  ui::TestFrontEnd().ExpectMsgBox("TEXTE");
  ui::user::Click(w.mnuTexts);
  ui::TestFrontEnd().ExpectMsgBox("HISTORY.HTM");
  ui::user::Click(w.mnuProgHistory);
  ui::TestFrontEnd().ExpectMsgBox("");
  ui::TestFrontEnd().ExpectMsgBox("kein Programm");
  ui::user::Click(w.mnuema);
}

// The help menu's boxes stand over the launcher, whose menu was used, also
// while a project window is active; they are titled as the programs'
// boxes are, and the mail box names the mail address, not its encoded
// link. Before, they stood over the project window, were titled
// "Information" and showed "subject=VTM%20Projektzentrale".
TEST_F(MenusTest, TheHelpMenusBoxesStandOverTheLauncherAndNameTheMailAddress) {
  MDIForm1& w = Start();
  ASSERT_FALSE(w.ProjectWindows().empty()) << "the first-start project";
  ASSERT_NE(w.ActiveMDIChild(), nullptr);
  ProgFile("HISTORY.HTM", "<html></html>");
  shellAnswer = os::kShellNoAssociation;
  ui::TestFrontEnd().ExpectMsgBox("HISTORY.HTM");
  ui::user::Click(w.mnuProgHistory);
  ui::TestFrontEnd().ExpectMsgBox("www.veltram.example");
  ui::user::Click(w.mnuwww);
  ui::TestFrontEnd().ExpectMsgBox("Programmversion");
  ui::TestFrontEnd().ExpectMsgBox("Für die Adresse support@veltram.example ist kein Programm");
  ui::user::Click(w.mnuema);
  const std::vector<ui::ShownBox>& shown = ui::TestFrontEnd().Shown();
  ASSERT_EQ(shown.size(), 4u);
  for (const ui::ShownBox& box : shown) EXPECT_EQ(box.owner, w.hWnd()) << box.prompt;
  EXPECT_EQ(shown[0].title, "Hinweis");
  EXPECT_EQ(shown[1].title, "Hinweis");
  EXPECT_EQ(shown[3].title, "Hinweis");
  EXPECT_EQ(shown[3].prompt.find("subject"), std::string::npos) << shown[3].prompt;
  EXPECT_EQ(shown[3].prompt.find("%20"), std::string::npos) << shown[3].prompt;
}

TEST_F(MenusTest, TheShippedInstallationOpensItsTenderTextDocument) {
  fs::copy_file(SUITE_DATA_DIR "/VTM_DIM.INI", prog + "/VTM_DIM.INI", fs::copy_options::overwrite_existing);
  fs::copy(SUITE_DATA_DIR "/TEXTE", prog + "/TEXTE", fs::copy_options::recursive);
  MDIForm1& w = Start();
  ASSERT_TRUE(w.mnuTexts.Enabled());
  ui::user::Click(w.mnuTexts);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(fs::is_regular_file(opened[0])) << opened[0];
  EXPECT_EQ(fs::path(opened[0]).parent_path(), fs::canonical(prog + "/TEXTE"));
}

TEST_F(MenusTest, ChoosingAPrinterMovesTheCheckAndStoresItForTheComputerAtOnce) {
  gfx::SetQueuesForTesting({"Buero", "Keller"}, "Buero");
  MDIForm1& w = Start();
  ASSERT_EQ(w.mnuPrList.Count(), 3);
  EXPECT_EQ(w.mnuPrList[1].Caption(), "Buero");
  EXPECT_EQ(w.mnuPrList[2].Caption(), "Keller");
  EXPECT_FALSE(w.mnuPrList[0].Checked());
  EXPECT_TRUE(w.mnuPrList[1].Checked());
  EXPECT_FALSE(w.mnuPrList[2].Checked());
  EXPECT_TRUE(w.mnuSep0.Visible());
  ui::user::Click(w.mnuPrList[2]);
  EXPECT_FALSE(w.mnuPrList[1].Checked());
  EXPECT_TRUE(w.mnuPrList[2].Checked());
  EXPECT_EQ(Read("PC1", "PrinterName", Working()), "Keller") << "on disk at once";
  EXPECT_EQ(gfx::CurrentPrinter().DeviceName(), "Buero") << "the launcher's own printer stays";
  // The next start makes it current.
  Quit();
  MDIForm1& again = Start();
  EXPECT_EQ(gfx::CurrentPrinter().DeviceName(), "Keller");
  EXPECT_TRUE(again.mnuPrList[2].Checked());
}

TEST_F(MenusTest, TheLegalNoticeRemembersTheBoxPerUserAndTheHelpMenuAlwaysShowsIt) {
  auto closeWith = [](bool tick) {
    ui::TestFrontEnd().ExpectModal("frmLegal", [tick](ui::Form& f) {
      auto& legal = static_cast<frmLegal&>(f);
      if (tick) ui::user::Click(legal.chkNoMore);
      ui::user::Click(legal.cmdOK);
    });
  };
  // The user's first start: no key, the notice shows; OK unticked says TRUE.
  Master("[GLOBAL]\r\nLANGUAGE=de\r\n[ProgParts]\r\nNum=0\r\n");
  closeWith(false);
  Start("", true);
  Quit();
  EXPECT_EQ(Read("Muster", "ShowLegal", Working()), "TRUE");
  closeWith(true);
  Start("", true);
  Quit();
  EXPECT_EQ(Read("Muster", "ShowLegal", Working()), "FALSE");
  // Another user on the same computer sees it.
  os::SetIdentityForTesting("Kollege", "PC1");
  ResetUserNameCacheForTesting();
  closeWith(false);
  Start("", true);
  Quit();
  os::SetIdentityForTesting("Muster", "PC1");
  ResetUserNameCacheForTesting();
  MDIForm1& w = Start("", true);  // no notice: the script expects none
  ui::TestFrontEnd().ExpectModal("frmLegal", [](ui::Form& f) {
    EXPECT_EQ(static_cast<frmLegal&>(f).chkNoMore.Value(), ui::vbChecked);
    ui::user::Click(static_cast<frmLegal&>(f).cmdOK);
  });
  ui::user::Click(w.mnuLEGAL);
}

TEST_F(MenusTest, CreateDirsMakesEveryMissingLevelAndLeavesNetworkPathsAlone) {
  MDIForm1& w = Start();
  dir.Mkdir("A");
  w.CreateDirs(dir / "A/B/C/");
  EXPECT_TRUE(fs::is_directory(dir / "A/B/C"));
  w.CreateDirs("\\\\server\\share\\x");
  EXPECT_FALSE(fs::exists("//server"));
}

TEST_F(MenusTest, TheWindowMenuArrangesTheProjectWindows) {
  MDIForm1& w = Start();
  const std::string second = dir.Write("zweites.VYD", "[GLOBAL]\r\n[ABOUT]\r\nVersion=V1.1\r\n");
  ui::TestFrontEnd().ExpectOpenDialog(second);
  ui::user::Click(w.mnuOpen);
  ASSERT_EQ(w.ProjectWindows().size(), 2u);
  EXPECT_TRUE(w.mnuWindow.Enabled());
  EXPECT_TRUE(w.mnuWindow.WindowList());
  VYQTD& a = *w.ProjectWindows()[0];
  VYQTD& b = *w.ProjectWindows()[1];
  const double width = w.MDIClientArea().width, height = w.MDIClientArea().height;
  ui::user::Click(w.mnuArUn);
  EXPECT_EQ(w.LastArrangement(), ui::vbTileHorizontal);
  EXPECT_DOUBLE_EQ(a.Width(), width);
  EXPECT_DOUBLE_EQ(b.Top() - a.Top(), height / 2) << "one below the other";
  ui::user::Click(w.mnuArNe);
  EXPECT_EQ(w.LastArrangement(), ui::vbTileVertical);
  EXPECT_DOUBLE_EQ(a.Height(), height);
  EXPECT_DOUBLE_EQ(b.Left() - a.Left(), width / 2) << "side by side";
  ui::user::Click(w.mnuDivide);
  EXPECT_EQ(w.LastArrangement(), ui::vbCascade);
  EXPECT_GT(b.Left(), a.Left());
  EXPECT_GT(b.Top(), a.Top());
}

TEST_F(MenusTest, OnlineUpdateClosesTheProjectsStartsTheUpdaterAndEnds) {
  MDIForm1& w = Start();
  const std::string second = dir.Write("zweites.VYD", "[GLOBAL]\r\n[ABOUT]\r\nVersion=V1.1\r\n");
  ui::TestFrontEnd().ExpectOpenDialog(second);
  ui::user::Click(w.mnuOpen);
  std::vector<VYQTD*> projects = w.ProjectWindows();
  ASSERT_EQ(projects.size(), 2u);
  // The update program leaves a mark that it ran.
  const std::string mark = dir / "updater-ran";
  dir.Write("prog/VTMONLUPD", "#!/bin/sh\necho started > '" + mark + "'\n");
  fs::permissions(prog + "/VTMONLUPD", fs::perms::owner_all);
  // The question first names what closes; Cancel keeps it all open.
  ui::TestFrontEnd().ExpectMsgBox("Projektzentrale beendet", ui::vbCancel);
  ui::user::Click(w.mnuupd);
  ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
  const ui::ShownBox asked = ui::TestFrontEnd().Shown().back();
  EXPECT_NE(asked.prompt.find("- zweites.VYD"), std::string::npos) << asked.prompt;
  EXPECT_EQ(asked.title, "Online-Aktualisierung");
  EXPECT_EQ(asked.style & 7, ui::vbOKCancel);
  for (VYQTD* p : projects) EXPECT_TRUE(p->IsLoaded());
  EXPECT_EQ(ui::LoadedDefault<MDIForm1>(), &w);
  EXPECT_FALSE(fs::exists(mark));
  ui::TestFrontEnd().ExpectMsgBox("Projektzentrale beendet", ui::vbOK);
  ui::user::Click(w.mnuupd);
  for (VYQTD* p : projects) EXPECT_FALSE(p->IsLoaded());
  EXPECT_EQ(ui::LoadedDefault<MDIForm1>(), nullptr) << "the launcher ends";
  for (int i = 0; i < 500 && !fs::exists(mark); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(fs::exists(mark));
}

// Without an update program the item says so, and nothing closes.
TEST_F(MenusTest, OnlineUpdateWithoutAnUpdaterSaysSoAndKeepsTheProjectsOpen) {
  MDIForm1& w = Start();
  const size_t open = w.ProjectWindows().size();
  ui::TestFrontEnd().ExpectMsgBox("kein Aktualisierungsprogramm");
  ui::user::Click(w.mnuupd);
  ASSERT_EQ(ui::LoadedDefault<MDIForm1>(), &w) << "the launcher goes on";
  EXPECT_EQ(w.ProjectWindows().size(), open);
}

// The language in use is ticked, and a choice moves the tick.
TEST_F(MenusTest, TheCurrentLanguageIsTicked) {
  // The shipped file's sections are VERSION, de, ln_de and GLOBAL; a
  // second language behind them is item 4.
  dir.Write("prog/VTM_DIM.LNG", ostest::ReadBytes(prog + "/VTM_DIM.LNG") + "[en]\r\nlangName=English\r\nhlpLng=new\r\n");
  MDIForm1& w = Start();
  ASSERT_GE(w.mnulanglist.UBound(), 4);
  EXPECT_EQ(w.mnulanglist[1].Caption(), "Deutsch");
  EXPECT_EQ(w.mnulanglist[4].Caption(), "English");
  EXPECT_TRUE(w.mnulanglist[1].Checked());
  EXPECT_FALSE(w.mnulanglist[4].Checked());
  ui::TestFrontEnd().ExpectMsgBox("");
  ui::user::Click(w.mnulanglist[4]);
  EXPECT_FALSE(w.mnulanglist[1].Checked());
  EXPECT_TRUE(w.mnulanglist[4].Checked());
}

// Close and the Window menu follow the project windows: on with the
// first-start project open, off once the last one is closed.
TEST_F(MenusTest, CloseAndTheWindowMenuFollowTheOpenProjectWindows) {
  MDIForm1& w = Start();
  ASSERT_EQ(w.ProjectWindows().size(), 1u) << "the first-start project";
  EXPECT_TRUE(w.mnuClose.Enabled());
  EXPECT_TRUE(w.mnuWindow.Enabled());
  ui::user::PressKey(w, ui::vbKeyF4, ui::vbCtrlMask);
  EXPECT_TRUE(w.ProjectWindows().empty());
  EXPECT_FALSE(w.mnuClose.Enabled());
  EXPECT_FALSE(w.mnuWindow.Enabled());
}

TEST_F(MenusTest, TheHiddenHelpContentsAsksForTheContentsOfNoFile) {
  MDIForm1& w = Start();
  EXPECT_FALSE(w.mnuInhalt.Visible());
  w.mnuInhalt_Click();
  EXPECT_EQ(w.CommonDialog1.HelpCommand(), ui::HELP_CONTENTS);
  EXPECT_EQ(w.CommonDialog1.HelpFile(), "");
  EXPECT_EQ(w.CommonDialog1.HelpCalls(), 1);
}

}  // namespace

namespace {

TEST_F(MenusTest, TheFileMenuNamesTheShortcutsOfItsEntries) {
  MDIForm1& w = Start();
  EXPECT_EQ(w.mnuNew.Shortcut(), "Ctrl+N");
  EXPECT_EQ(w.mnuOpen.Shortcut(), "Ctrl+O");
  EXPECT_EQ(w.mnuClose.Shortcut(), "Ctrl+F4");
  EXPECT_EQ(w.mnuQuit.Shortcut(), "Ctrl+Q");
  EXPECT_NE(w.mnuNew.ItemText().find("\tCtrl+N"), std::string::npos) << w.mnuNew.ItemText();
}

}  // namespace

namespace {

// F1 in the main window asks for the launcher's help page of the language:
// without one in the program folder it says so, as the programs do; with
// the page beside the program it opens that page.
TEST_F(MenusTest, F1OpensTheHelpPageOrSaysWhyNone) {
  std::vector<std::string> help;
  ui::SetHelpHookForTesting([&](const std::string& kind, const std::string& file, int) {
    help.push_back(kind + " " + file);
    return true;
  });
  struct Unhook {
    ~Unhook() { ui::SetHelpHookForTesting({}); }
  } unhook;
  {
    MDIForm1& w = Start();
    ui::TestFrontEnd().Reset();
    ui::TestFrontEnd().ExpectMsgBox("VTMDIMde.CHM wurde nicht gefunden");
    ui::user::PressKey(w, ui::vbKeyF1);
    EXPECT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
    EXPECT_TRUE(help.empty());
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
    ui::Unload(w);
  }
  std::filesystem::copy_file(SUITE_DATA_DIR "/VTMDIMde.htm", prog + "/VTMDIMde.htm");
  MDIForm1& w = Start();
  ui::TestFrontEnd().Reset();
  ui::user::PressKey(w, ui::vbKeyF1);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(vb::Right(help[0], 12), "VTMDIMde.htm") << help[0];
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty());
}

}  // namespace
