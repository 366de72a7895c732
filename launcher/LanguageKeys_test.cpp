// Every language key the launcher asks for in a session has a German text
// in the shipped language file.
#include <gtest/gtest.h>

#include <set>

#include "launcher/VYQTD.h"
#include "launcher/frmPrDat.h"
#include "launcher/launcher_testutil.h"

namespace {

TEST_F(LauncherTest, EveryKeyOfASessionHasAGermanText) {
  std::set<std::string> missing;
  SetLngLookupObserver([&](const std::string& key, bool found) {
    if (!found) missing.insert(key);
  });
  PriceList("PLSAMPLE.DAT", "2025.01", "Musterpreise");
  // A catalogue entry without a caption, and a desktop without programs
  // for documents and addresses: every message of the help items shows.
  ProgFile("KATALOG.INI", "[KATALOGE]\r\n1,A.PDF\r\n");
  dir.Write("prog/KATALOG/A.PDF", "%PDF-1.4\n");
  os::SetShellOpenForTesting([](const std::string&) { return os::kShellNoAssociation; });
  ui::TestFrontEnd().ExpectModal("frmLegal", [](ui::Form& f) { ui::user::Click(static_cast<frmLegal&>(f).cmdOK); });
  MDIForm1& w = Start("", true);
  const std::string newer = dir.Write("neuer.VYD", "[ABOUT]\r\nPREISLI=x\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.2\r\n");
  ui::TestFrontEnd().ExpectMsgBox("");
  ui::TestFrontEnd().ExpectMsgBox("");
  ui::user::DropFiles(w, {newer, dir / "fehlt.VYD"});
  ui::TestFrontEnd().ExpectSaveDialog(dir / "neu.VYD");
  ui::user::Click(w.mnuNew);
  ui::TestFrontEnd().ExpectSaveDialog(dir / "neu.VYD");
  ui::TestFrontEnd().ExpectMsgBox("schon vorhanden");
  ui::user::Click(w.mnuNew);
  ui::TestFrontEnd().ExpectMsgBox("");
  ui::user::Click(w.mnulanglist[1]);
  ui::TestFrontEnd().ExpectMsgBox("Hinweis");
  w.InfoBox("lblInfo");
  ui::TestFrontEnd().ExpectModal("frmLegal", [](ui::Form& f) { ui::user::Click(static_cast<frmLegal&>(f).cmdOK); });
  ui::user::Click(w.mnuLEGAL);
  ui::TestFrontEnd().ExpectModal("frmPrDat", [](ui::Form& f) { ui::user::Click(static_cast<frmPrDat&>(f).Command2); });
  ui::user::Click(w.ProjectWindows()[0]->Command1[0]);
  ui::TestFrontEnd().ExpectMsgBox("");
  ui::user::Click(w.mnuKat1[1]);
  ui::TestFrontEnd().ExpectMsgBox("");
  w.ZeigeKatalog("FEHLT.PDF");
  for (ui::Menu* item : {&w.mnuwww, &w.mnuOnlDocs}) {
    ui::TestFrontEnd().ExpectMsgBox("");
    ui::user::Click(*item);
  }
  ui::TestFrontEnd().ExpectMsgBox("");
  ui::TestFrontEnd().ExpectMsgBox("kein Programm");  // no mail program either
  ui::user::Click(w.mnuema);
  ui::user::Click(w.mnuProgHistory);
  os::SetShellOpenForTesting({});
  SetLngLookupObserver({});
  // The design caption of the language list's first item is a text of its
  // own, replaced when the list is built.
  missing.erase("Sprache");
  // Items designed without a caption (the first printer, the empty
  // catalogue entries) ask for no text.
  missing.erase("");
  // InfoBox looks its finished message up as a key before it shows it.
  std::erase_if(missing, [](const std::string& k) { return k.find(' ') != std::string::npos; });
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string s;
    for (const std::string& k : missing) s += "[" + k + "] ";
    return s;
  }();
  for (const ui::ShownBox& box : ui::TestFrontEnd().Shown()) {
    EXPECT_EQ(box.title.find("lbl"), std::string::npos) << box.title;
    EXPECT_EQ(box.prompt.find("txt"), std::string::npos) << box.prompt;
  }
}

}  // namespace
