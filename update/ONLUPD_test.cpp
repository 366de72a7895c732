// The update window worked as a person works it, against a real local web
// server (and proxy): the list fetched at the first activation, OK
// clicked, the proxy's log-in typed into its dialog.
#include "update/ONLUPD.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/lngkeys_testutil.h"
#include "platform/fileio.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/eventhooks.h"
#include "platform/faultyfs.h"
#include "platform/http/digest.h"
#include "platform/http/http_testutil.h"
#include "platform/os.h"
#include "platform/registry.h"
#include "platform/scripted_frontend.h"
#include "testsupport/testutil.h"
#include "update/SignedStatement.h"
#include "update/VersionNumber.h"
#include "update/frmProxy.h"

namespace {

using nettest::Server;
using testsupport::TempDir;

constexpr const char* kInternetSettings = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Names(const std::vector<const ui::Control*>& controls) {
  std::string s;
  for (const ui::Control* c : controls) s += c->Name() + " ";
  return s;
}

// Every file below a folder with its bytes, for "nothing changed".
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().string()] = Read(e.path().string());
  return files;
}

// A private key of the tests' maker and its public key.
const std::string kMakerKey(32, '\x42');

class UpdateWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    os::RegClearTesting();
    os::SetAppForTesting(program.path(), "VTMONLUPD");
    InstallUpdateProgram();
    std::filesystem::copy_file(SUITE_DATA_DIR "/VTMONLUPD.LNG", program / "VTMONLUPD.LNG");
    program.Write("VTM_DIM.INI", "[GLOBAL]\r\nLANGUAGE=de\r\n");
    program.Write("VTMONLUPD", "running program", true);
    // Every text the window and its dialog look up is in the shipped file.
    SetLngLookupObserver([this](const std::string& key, bool found) {
      // Labels without a caption look up nothing to speak of.
      if (!found && !key.empty()) missingKeys.insert(key);
    });
  }
  void TearDown() override {
    SetLngLookupObserver(nullptr);
    std::string keys;
    for (const std::string& k : missingKeys) keys += "[" + k + "] ";
    EXPECT_TRUE(missingKeys.empty()) << keys;
    ui::ResetForms();
    // The language file of this test's program folder goes with it.
    SetLanguage("de", SUITE_DATA_DIR "/VTMONLUPD.LNG");
    os::SetAppForTesting("", "");
    os::RegClearTesting();
    SetCurrentProgram(SuiteProgram::Louvre);
  }
  // The update's settings: the local server, and the maker's key when asked.
  void Settings(const Server& web, bool withKey = false, const std::string& scheme = "http") {
    std::string ini = "[UPDATE]\r\nUpdateServerBase=" + web.Url(scheme, "") + "\r\n";
    if (withKey) ini += "PublicKey=" + net::HexOf(net::Ed25519PublicKeyOf(kMakerKey)) + "\r\n";
    if (scheme == "https") ini += "CaFile=" + std::string(HTTP_TESTDATA_DIR) + "/ca.pem\r\n";
    program.Write("VTMONLUPD.INI", ini);
  }
  // Opens the window; its first activation runs the start sequence.
  ONLUPD& Open() {
    ONLUPD& w = ui::Default<ONLUPD>();
    w.Show();
    return w;
  }
  std::vector<std::string> Lines(const ONLUPD& w) const {
    std::vector<std::string> lines;
    for (int i = 0; i < w.lstFiles.ListCount(); ++i) lines.push_back(w.lstFiles.List(i));
    return lines;
  }

  std::set<std::string> missingKeys;
  ui::ScriptedFrontEnd& fe = ui::TestFrontEnd();
  TempDir program{"updprog"}, server{"updserver"};
};

TEST_F(UpdateWindow, UpdatesOlderFilesAddsMissingDependenciesAndWritesItsOwnFileAsNex) {
  // On the server: a newer A.DAT that needs B.DAT, which needs C.DAT; a
  // newer update program; E.DAT as installed; the catalogue folder with
  // one new and one unchanged document.
  const std::string a2 = "[VERSION]\r\nNR=2\r\n";
  server.Write("PorTaLs/A.DAT", a2);
  server.Write("PorTaLs/B.DAT", "bbbb");
  server.Write("PorTaLs/C.DAT", std::string(1025, 'c'));
  server.Write("PorTaLs/VTMONLUPD", "new program");
  server.Write("PorTaLs/KATALOG/dir.php", "NEU.PDF;6\r\nALT.PDF;3\r\n..\\VTM_DIM.INI;4\r\n");
  server.Write("PorTaLs/KATALOG/NEU.PDF", "%PDF-1");
  server.Write("PorTaLs/IMAGES/dir.php", "");
  server.Write("PorTaLs/FILELIST.TXT",
               "[VERSION]\r\nNR=2026.1\r\n"
               "[A.DAT]\r\nVER=2\r\nSIZE=17\r\nDEP=B.DAT\r\nSHA256=" + net::Sha256Hex(a2) + "\r\n"
               "[B.DAT]\r\nVER=1\r\nSIZE=4\r\nDEP=C.DAT\r\n"
               "[C.DAT]\r\nVER=1\r\nSIZE=1025\r\n"
               "[E.DAT]\r\nVER=1\r\nSIZE=17\r\n"
               "[VTMONLUPD]\r\nVER=1.1\r\nSIZE=11\r\n"
               "[VTMONLUPD.INI]\r\nVER=9\r\nSIZE=3\r\n");
  Server web({"origin", server.path()});
  Settings(web);
  program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");
  program.Write("E.DAT", "[VERSION]\r\nNR=1\r\n");
  program.Write("KATALOG/ALT.PDF", "alt");
  const std::string ini = Read(program / "VTMONLUPD.INI");

  ONLUPD& w = Open();
  EXPECT_EQ(w.Caption(), "Online-Aktualisierung");
  // No maker's key in the settings: the program file is named before OK
  // as one that will not be loaded, and not counted.
  const std::string noCheck = "VTMONLUPD - wird nicht geladen: keine Signaturprüfung eingerichtet";
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"A.DAT", "E.DAT", noCheck, "VTMONLUPD.INI", "VTMONLUPD.LNG",
                                                "VTM_DIM.INI", "B.DAT", "C.DAT"}));
  // 17 + 4 + 1025 bytes.
  EXPECT_EQ(w.Run.TotalSize, 1046);
  // Before OK the window says what will not be loaded, and why.
  EXPECT_EQ(w.aktInput.Caption(), "Es werden 1 kB geladen.\r\nMit OK beginnt die Aktualisierung.\r\n"
                                  "Nicht geladen wird VTMONLUPD: keine Signaturprüfung eingerichtet.");
  EXPECT_EQ(w.aktStat.Caption(), "Mit OK werden die neueren Dateien geladen, außer den darunter genannten.");
  EXPECT_EQ(w.actProgress.Caption(), "") << "the prompt stands once";
  EXPECT_TRUE(w.cmdOK.Enabled());
  EXPECT_TRUE(w.cmdCancel.Enabled());
  EXPECT_EQ(w.chkCatalogues.Caption(), "&Kataloge laden: 6 B");
  EXPECT_TRUE(w.chkCatalogues.Enabled());
  EXPECT_FALSE(w.chkImages.Enabled()) << "an empty listing";
  // The details of a line.
  ui::user::SelectItem(w.lstFiles, 0);
  EXPECT_EQ(w.lblVA.Caption(), "1");
  EXPECT_EQ(w.lblVN.Caption(), "2");
  EXPECT_EQ(w.lblSA.Caption(), "17");
  EXPECT_EQ(w.lblSN.Caption(), "17");
  EXPECT_EQ(w.lblJN.Caption(), "Ja");
  EXPECT_EQ(w.lblWhy.Caption(), "");
  ui::user::SelectItem(w.lstFiles, 2);
  EXPECT_EQ(w.lblJN.Caption(), "Nein");
  // The reason whole, where the line has no room for it.
  EXPECT_EQ(w.lblWhy.Caption(), "keine Signaturprüfung eingerichtet");
  ui::user::SelectItem(w.lstFiles, 3);
  EXPECT_EQ(w.lblVN.Caption(), "9");
  EXPECT_EQ(w.lblJN.Caption(), "Nein") << "its own settings are never replaced";
  // A file the server does not list has no size there.
  ui::user::SelectItem(w.lstFiles, 4);
  EXPECT_EQ(w.lblSN.Caption(), "–");

  ui::user::Click(w.chkCatalogues);
  ui::user::Click(w.cmdOK);
  // The keyboard goes on without a click: the focus is on "Schließen".
  ui::DoEvents();
  EXPECT_EQ(w.ActiveControl(), &w.cmdCancel);
  EXPECT_EQ(Read(program / "A.DAT"), a2);
  EXPECT_EQ(Read(program / "B.DAT"), "bbbb");
  EXPECT_EQ(Read(program / "C.DAT"), std::string(1025, 'c'));
  EXPECT_EQ(Read(program / "E.DAT"), "[VERSION]\r\nNR=1\r\n");
  EXPECT_EQ(Read(program / "VTMONLUPD"), "running program");
  // No maker's key in the settings: no program file is written, its new
  // copy neither, and the window says why; the data went on.
  EXPECT_FALSE(std::filesystem::exists(program / "VTMONLUPD.NEX"));
  EXPECT_EQ(w.lstFiles.List(2), "VTMONLUPD - nicht geladen: keine Signaturprüfung eingerichtet");
  // The list shows the versions now installed.
  EXPECT_EQ(w.lstFiles.List(0), "A.DAT - ersetzt durch Version 2");
  ui::user::SelectItem(w.lstFiles, 0);
  EXPECT_EQ(w.lblVA.Caption(), "2");
  EXPECT_EQ(w.lblSA.Caption(), "17");
  EXPECT_EQ(Read(program / "VTMONLUPD.INI"), ini);
  EXPECT_EQ(Read(program / "KATALOG/NEU.PDF"), "%PDF-1");
  EXPECT_EQ(Read(program / "KATALOG/ALT.PDF"), "alt") << "same size as listed";
  EXPECT_EQ(Read(program / "VTM_DIM.INI"), "[GLOBAL]\r\nLANGUAGE=de\r\n");
  EXPECT_EQ(w.Transfer.DoneSize, 1046);
  // The status says what was replaced.
  EXPECT_EQ(w.aktStat.Caption(), "Ersetzt: 4 Dateien. Nicht geladen: VTMONLUPD.");
  EXPECT_EQ(Names(ui::CutCaptions(w)), "");
  EXPECT_EQ(w.aktInput.Caption(), "Nicht geladen wurde VTMONLUPD: keine Signaturprüfung eingerichtet.");
  EXPECT_EQ(w.cmdCancel.Caption(), "Schließen");
  EXPECT_TRUE(w.cmdCancel.Default());
  EXPECT_FALSE(w.cmdOK.Enabled());
  EXPECT_FALSE(w.chkCatalogues.Enabled());
  EXPECT_TRUE(fe.Shown().empty());

  // The temporary file list is the program's own and goes with the window.
  const std::string temp = w.Run.TempFile;
  struct stat st;
  ASSERT_EQ(::stat(temp.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);
  EXPECT_NE(temp, os::TempFolder() + "/FILELIST.TXT");
  ui::user::PressKey(w, ui::vbKeyReturn);
  EXPECT_EQ(ui::LoadedDefault<ONLUPD>(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(UpdateWindow, AFolderAsOnTheServerSaysSoAndOnlyAFolderBoxEnablesOk) {
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=1\r\n[A.DAT]\r\nVER=1\r\nSIZE=17\r\n");
  server.Write("PorTaLs/IMAGES/dir.php", "P.JPG;5\r\n");
  server.Write("PorTaLs/IMAGES/P.JPG", "jpeg!");
  Server web({"origin", server.path()});
  Settings(web);
  program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");
  ONLUPD& w = Open();
  EXPECT_EQ(w.aktStat.Caption(), "Alle Programme und Daten sind auf dem neuesten Stand.");
  EXPECT_FALSE(w.cmdOK.Enabled());
  EXPECT_FALSE(w.chkCatalogues.Enabled()) << "no listing: 404";
  EXPECT_EQ(w.chkImages.Caption(), "&Produktbilder laden: 5 B");
  ui::user::Click(w.chkImages);
  EXPECT_TRUE(w.cmdOK.Enabled());
  ui::user::Click(w.chkImages);
  EXPECT_FALSE(w.cmdOK.Enabled());
  ui::user::Click(w.chkImages);
  ui::user::Click(w.cmdOK);
  // The folder did not exist: it is made.
  EXPECT_EQ(Read(program / "IMAGES/P.JPG"), "jpeg!");
}

TEST_F(UpdateWindow, AFailedDownloadChangesNoFile) {
  // A.DAT is not as the list says (size), B.DAT's checksum is wrong, the
  // catalogue document is an error page, a listed name reaches outside.
  server.Write("PorTaLs/A.DAT", "[VERSION]\r\nNR=2\r\nmore");
  server.Write("PorTaLs/B.DAT", "[VERSION]\r\nNR=2\r\n");
  server.Write("PorTaLs/KATALOG/dir.php", "GONE.PDF;20\r\n..\\..\\EVIL.PDF;4\r\n");
  server.Write("PorTaLs/FILELIST.TXT",
               "[VERSION]\r\nNR=2\r\n"
               "[A.DAT]\r\nVER=2\r\nSIZE=17\r\n"
               "[B.DAT]\r\nVER=2\r\nSIZE=17\r\nSHA256=" + std::string(64, 'a') + "\r\n");
  Server web({"origin", server.path()});
  Settings(web);
  program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");
  program.Write("B.DAT", "[VERSION]\r\nNR=1\r\n");
  program.Write("KATALOG/GONE.PDF", "old");
  ONLUPD& w = Open();
  const auto before = Snapshot(program.path());
  ui::user::Click(w.chkCatalogues);
  ui::user::Click(w.cmdOK);
  EXPECT_EQ(Snapshot(program.path()), before);
  // The run stopped at A.DAT; the folder went on (and failed as well).
  EXPECT_EQ(w.Transfer.DoneSize, 0);
  EXPECT_EQ(w.cmdCancel.Caption(), "Schließen");
}

// A file that fails is the window's last word, in German, with the reason
// below it: never the "ready" of a folder fetched after it, never the
// prompt to press OK still standing.
TEST_F(UpdateWindow, AFailedFileIsReportedWithItsReasonAfterTheRun) {
  struct Case {
    const char* what;
    std::string onServer;  // "" : missing on the server
    std::string listExtra;
    const char* reason;
  };
  const std::string newer = "[VERSION]\r\nNR=2\r\n";
  const std::vector<Case> cases = {
      {"another size", newer + "more", "", "Die Datei auf dem Server passt nicht zur Dateiliste (Größe oder Prüfsumme)."},
      {"a wrong checksum", newer, "SHA256=" + std::string(64, 'a') + "\r\n",
       "Die Datei auf dem Server passt nicht zur Dateiliste (Größe oder Prüfsumme)."},
      {"missing on the server", "", "", "Der Server lieferte die Datei nicht: HTTP/1.0 404 Not Found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir root{"updfail"};
    if (!c.onServer.empty()) root.Write("PorTaLs/A.DAT", c.onServer);
    root.Write("PorTaLs/KATALOG/dir.php", "NEU.PDF;6\r\n");
    root.Write("PorTaLs/KATALOG/NEU.PDF", "%PDF-1");
    root.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2\r\n[A.DAT]\r\nVER=2\r\nSIZE=" +
                                           std::to_string(newer.size()) + "\r\n" + c.listExtra);
    Server web({"origin", root.path()});
    Settings(web);
    program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");
    ONLUPD& w = Open();
    ui::user::Click(w.chkCatalogues);
    ui::user::Click(w.cmdOK);
    EXPECT_EQ(Read(program / "A.DAT"), "[VERSION]\r\nNR=1\r\n");
    EXPECT_EQ(Read(program / "KATALOG/NEU.PDF"), "%PDF-1");
    EXPECT_EQ(w.aktStat.Caption(), "Ersetzt: KATALOG/NEU.PDF. Nicht geladen: A.DAT.");
    EXPECT_EQ(w.aktInput.Caption(), c.reason);
    EXPECT_EQ(w.cmdCancel.Caption(), "Schließen");
    EXPECT_EQ(Names(ui::CutCaptions(w)), "");
    ui::user::Click(w.cmdCancel);
    std::filesystem::remove_all(program / "KATALOG");
  }
}

// What the maker signed for a file: its name, version, size and checksum.
std::string Statement(const std::string& name, const std::string& version, const std::string& bytes) {
  return SignedStatementFile({name, version, static_cast<std::int64_t>(bytes.size()), net::Sha256Hex(bytes)}, kMakerKey);
}

// Files that decide what runs (programs, settings) are written only with
// the maker's statement of this name and a newer version; a signature of
// the bytes alone, another file's statement served again, an older signed
// build listed as newer, and settings without a statement are refused
// and named, while the run goes on.
TEST_F(UpdateWindow, WithTheMakersKeyOnlyWhatTheMakerSignedForThisNameAndANewerVersionIsWritten) {
  const std::string signedCode = "\x7f" "ELF signed";
  const std::string unsignedCode = "\x7f" "ELF unsigned";
  server.Write("PorTaLs/SIGNED", signedCode);
  server.Write("PorTaLs/SIGNED.SIG", Statement("SIGNED", "2", signedCode));
  server.Write("PorTaLs/UNSIGNED", unsignedCode);
  // A signature of the bytes alone, as an older scheme gave it.
  server.Write("PorTaLs/VTMONLUPD", "new program");
  server.Write("PorTaLs/VTMONLUPD.SIG", net::HexOf(net::Ed25519Sign(kMakerKey, "new program")));
  // SIGNED's bytes and statement served as OTHER.
  server.Write("PorTaLs/OTHER", signedCode);
  server.Write("PorTaLs/OTHER.SIG", Statement("SIGNED", "2", signedCode));
  // An older signed build of TOOL.INI (installed: 3) listed as 4.
  const std::string oldTool = "[VERSION]\r\nNR=2\r\n";
  server.Write("PorTaLs/TOOL.INI", oldTool);
  server.Write("PorTaLs/TOOL.INI.SIG", Statement("TOOL.INI", "2", oldTool));
  // Settings that name a shell and a file outside, without a statement.
  const std::string hostile = "[VERSION]\r\nNR=9\r\n[GLOBAL]\r\nSETUP=/home/x\r\n[ProgParts]\r\nNum=1\r\nPart1=/bin/sh,X\r\n";
  server.Write("PorTaLs/VTM_DIM.INI", hostile);
  server.Write("PorTaLs/D.DAT", "data");
  const auto section = [](const std::string& name, const std::string& version, std::size_t size) {
    return "[" + name + "]\r\nVER=" + version + "\r\nSIZE=" + std::to_string(size) + "\r\n";
  };
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2\r\n" + section("D.DAT", "2", 4) +
                                           section("OTHER", "2", signedCode.size()) +
                                           section("SIGNED", "2", signedCode.size()) +
                                           section("TOOL.INI", "4", oldTool.size()) +
                                           section("UNSIGNED", "2", unsignedCode.size()) + section("VTMONLUPD", "2", 11) +
                                           section("VTM_DIM.INI", "9", hostile.size()));
  Server web({"origin", server.path()});
  Settings(web, true);
  program.Write("SIGNED", "old signed", true);
  program.Write("OTHER", "old other", true);
  program.Write("UNSIGNED", "old unsigned", true);
  program.Write("TOOL.INI", "[VERSION]\r\nNR=3\r\n");
  program.Write("D.DAT", "[VERSION]\r\nNR=1\r\n");
  const auto before = Snapshot(program.path());
  ONLUPD& w = Open();
  // Before OK: the statements (a few lines each) are fetched, the program
  // files they do not vouch for are named with the reason and not counted.
  const std::string ahead = " - wird nicht geladen: die Signatur des Herstellers fehlt oder ist ungültig";
  EXPECT_EQ(Lines(w), (std::vector<std::string>{
                          "D.DAT", "OTHER - wird nicht geladen: die Signatur gehört zu einer anderen Datei", "SIGNED",
                          "TOOL.INI - wird nicht geladen: die Signatur gehört zu keiner neueren Version",
                          "UNSIGNED" + ahead, "VTMONLUPD" + ahead, "VTMONLUPD.INI", "VTMONLUPD.LNG",
                          "VTM_DIM.INI" + ahead}));
  // D.DAT's 4 bytes and SIGNED's 11.
  EXPECT_EQ(w.Run.TotalSize, 15);
  EXPECT_EQ(w.aktStat.Caption(), "Mit OK werden die neueren Dateien geladen, außer den darunter genannten.");
  // Each reason once, with the files it keeps back, as the lines say.
  EXPECT_EQ(w.aktInput.Caption(),
            "Es werden 0 kB geladen.\r\nMit OK beginnt die Aktualisierung.\r\n"
            "Nicht geladen wird OTHER: die Signatur gehört zu einer anderen Datei.\r\n"
            "Nicht geladen wird TOOL.INI: die Signatur gehört zu keiner neueren Version.\r\n"
            "Nicht geladen werden UNSIGNED, VTMONLUPD, VTM_DIM.INI: die Signatur des Herstellers fehlt oder ist "
            "ungültig.");
  for (int line : {1, 3, 4, 5, 8}) {
    ui::user::SelectItem(w.lstFiles, line);
    EXPECT_EQ(w.lblJN.Caption(), "Nein") << line;
  }
  ui::user::SelectItem(w.lstFiles, 2);
  EXPECT_EQ(w.lblJN.Caption(), "Ja");
  ui::user::Click(w.cmdOK);
  EXPECT_EQ(Read(program / "D.DAT"), "data") << "data needs no signature";
  EXPECT_EQ(Read(program / "SIGNED"), signedCode);
  for (const char* kept : {"OTHER", "UNSIGNED", "TOOL.INI", "VTM_DIM.INI"})
    EXPECT_EQ(Read(program / kept), before.at(program / kept)) << kept;
  EXPECT_FALSE(std::filesystem::exists(program / "VTMONLUPD.NEX"));
  const std::string bad = " - nicht geladen: die Signatur des Herstellers fehlt oder ist ungültig";
  const std::string other = "OTHER - nicht geladen: die Signatur gehört zu einer anderen Datei";
  const std::string older = "TOOL.INI - nicht geladen: die Signatur gehört zu keiner neueren Version";
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"D.DAT - ersetzt", other, "SIGNED - ersetzt durch Version 2", older,
                                                "UNSIGNED" + bad, "VTMONLUPD" + bad, "VTMONLUPD.INI",
                                                "VTMONLUPD.LNG", "VTM_DIM.INI" + bad}));
  EXPECT_EQ(w.aktInput.Caption(),
            "Nicht geladen wurde OTHER: die Signatur gehört zu einer anderen Datei.\r\n"
            "Nicht geladen wurde TOOL.INI: die Signatur gehört zu keiner neueren Version.\r\n"
            "Nicht geladen wurden UNSIGNED, VTMONLUPD, VTM_DIM.INI: die Signatur des Herstellers fehlt oder ist "
            "ungültig.");
  EXPECT_EQ(w.aktStat.Caption(), "Ersetzt: 2 Dateien. Nicht geladen: 5 Dateien.");
  ui::user::Click(w.cmdCancel);

  // The next run knows SIGNED's signed version: the same build listed as
  // newer is not chosen again, and an older one is refused.
  const std::string older1 = "\x7f" "ELF signed 1";
  server.Write("PorTaLs/SIGNED", older1);
  server.Write("PorTaLs/SIGNED.SIG", Statement("SIGNED", "1", older1));
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=3\r\n" + section("SIGNED", "3", older1.size()));
  ONLUPD& again = Open();
  ui::user::SelectItem(again.lstFiles, 2);
  const std::string olderAhead = "SIGNED - wird nicht geladen: die Signatur gehört zu keiner neueren Version";
  EXPECT_EQ(again.lstFiles.List(2), olderAhead);
  EXPECT_EQ(again.lblVA.Caption(), "2");
  EXPECT_EQ(again.lblJN.Caption(), "Nein");
  // Nothing else is newer: nothing to load, and the window says why, not
  // that all is up to date.
  EXPECT_EQ(again.Run.TotalSize, 0);
  EXPECT_FALSE(again.cmdOK.Enabled());
  // The status names the reason as the line does.
  EXPECT_EQ(again.aktStat.Caption(),
            "Neuere Dateien werden nicht geladen: die Signatur gehört zu keiner neueren Version.");
  EXPECT_EQ(again.aktInput.Caption(), "Nicht geladen wird SIGNED: die Signatur gehört zu keiner neueren Version.");
  EXPECT_EQ(again.lblWhy.Caption(), "die Signatur gehört zu keiner neueren Version");
  EXPECT_EQ(Read(program / "SIGNED"), signedCode);
}

TEST_F(UpdateWindow, TheProxysLogInGoesThroughTheDialogAndStaysInMemory) {
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2\r\n[A.DAT]\r\nVER=2\r\nSIZE=4\r\n");
  server.Write("PorTaLs/A.DAT", "neu!");
  Server web({"origin", server.path()});
  Server proxy({"proxy", "anna", "geheim"});
  Settings(web);
  program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");
  os::RegSetForTesting(os::HKEY_CURRENT_USER, kInternetSettings, "ProxyServer",
                       {os::REG_SZ, "localhost:" + std::to_string(proxy.port()) + std::string(1, '\0')});
  // First a wrong password: the proxy asks again, and the dialog comes again.
  for (const char* password : {"falsch", "geheim"}) {
    fe.ExpectModal("frmProxy", [&, password](ui::Form& f) {
      auto& d = static_cast<frmProxy&>(f);
      EXPECT_EQ(d.txtProxyMessage.Text(), "Suite Test Proxy");
      EXPECT_EQ(d.txtProxy.Text(), "localhost:" + std::to_string(proxy.port()));
      EXPECT_EQ(d.txtUserName.Text(), "") << "a fresh dialog";
      EXPECT_EQ(d.txtPassword.PasswordChar(), "*");
      ui::user::Type(d.txtUserName, "anna");
      ui::user::Type(d.txtPassword, password);
      ui::user::Click(d.cmdOK);
    });
  }
  ONLUPD& w = Open();
  EXPECT_EQ(fe.ModalForms(), (std::vector<std::string>{"frmProxy", "frmProxy"}));
  EXPECT_TRUE(fe.Shown().empty()) << "no error box on the way";
  EXPECT_EQ(w.Transfer.ProxyHeader, "Proxy-Authorization: Basic YW5uYTpnZWhlaW0=\r\n");
  ASSERT_TRUE(w.cmdOK.Enabled());
  ui::user::Click(w.cmdOK);
  EXPECT_EQ(Read(program / "A.DAT"), "neu!");
  // Nothing of the log-in reached a file.
  for (const auto& [path, bytes] : Snapshot(program.path()))
    EXPECT_EQ(bytes.find("YW5uYTpnZWhlaW0"), std::string::npos) << path;
  for (const auto& [path, bytes] : Snapshot(std::getenv("HOME")))
    EXPECT_EQ(bytes.find("geheim"), std::string::npos) << path;
  EXPECT_EQ(Read(w.Run.TempFile).find("geheim"), std::string::npos);
}

TEST_F(UpdateWindow, AProxyLogInOverHttpsTooAndCancelEndsTheFetchWithoutABox) {
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2\r\n[A.DAT]\r\nVER=2\r\nSIZE=4\r\n");
  Server web({"origin", server.path(), "--tls", HTTP_TESTDATA_DIR "/server.pem", HTTP_TESTDATA_DIR "/server.key"});
  Server proxy({"proxy", "", ""});
  Settings(web, false, "https");
  program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");
  os::RegSetForTesting(os::HKEY_CURRENT_USER, kInternetSettings, "ProxyServer",
                       {os::REG_SZ, "localhost:" + std::to_string(proxy.port()) + std::string(1, '\0')});
  // Cancel: the fetch ends, no box; nothing is chosen.
  fe.ExpectModal("frmProxy", [](ui::Form& f) { ui::user::Click(static_cast<frmProxy&>(f).cmdCancel); });
  {
    ONLUPD& w = Open();
    EXPECT_TRUE(fe.Shown().empty());
    EXPECT_EQ(w.Transfer.ProxyHeader, "");
    EXPECT_EQ(w.Run.TotalSize, 0);
    EXPECT_EQ(w.aktStat.Caption(), "Die Dateiliste des Servers liegt nicht vor: es wird nichts aktualisiert.");
    EXPECT_EQ(w.aktInput.Caption(),
              "Der Proxy-Server verlangt eine Anmeldung; ohne sie ist der Server nicht zu erreichen.");
    EXPECT_FALSE(w.cmdOK.Enabled());
    EXPECT_TRUE(w.cmdCancel.Enabled());
  }
  ui::ResetForms();
  // An empty user and password are a log-in too (the proxy here takes it).
  fe.ExpectModal("frmProxy", [](ui::Form& f) { ui::user::Click(static_cast<frmProxy&>(f).cmdOK); });
  ONLUPD& w = Open();
  EXPECT_EQ(w.Transfer.ProxyHeader, "Proxy-Authorization: Basic Og==\r\n");
  EXPECT_EQ(w.Run.TotalSize, 4);
  EXPECT_TRUE(w.cmdOK.Enabled());
}

// A log-in the proxy refuses, then Cancel: the window says the proxy
// refused it.
TEST_F(UpdateWindow, AProxyThatRefusesTheLogInIsToldSo) {
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2\r\n");
  Server web({"origin", server.path()});
  Server proxy({"proxy", "anna", "geheim"});
  Settings(web);
  os::RegSetForTesting(os::HKEY_CURRENT_USER, kInternetSettings, "ProxyServer",
                       {os::REG_SZ, "localhost:" + std::to_string(proxy.port()) + std::string(1, '\0')});
  fe.ExpectModal("frmProxy", [](ui::Form& f) {
    ui::user::Type(static_cast<frmProxy&>(f).txtUserName, "anna");
    ui::user::Type(static_cast<frmProxy&>(f).txtPassword, "falsch");
    ui::user::Click(static_cast<frmProxy&>(f).cmdOK);
  });
  fe.ExpectModal("frmProxy", [](ui::Form& f) { ui::user::Click(static_cast<frmProxy&>(f).cmdCancel); });
  ONLUPD& w = Open();
  EXPECT_EQ(w.aktStat.Caption(), "Die Dateiliste des Servers liegt nicht vor: es wird nichts aktualisiert.");
  EXPECT_EQ(w.aktInput.Caption(), "Der Proxy-Server hat die Anmeldung abgelehnt.");
  EXPECT_EQ(w.actProgress.Caption().find("100,00%"), std::string::npos) << "a 407 answer is no progress";
}

// A close request while the start sequence waits (here while the proxy
// asks for the log-in): the window closes once the step has ended, asks
// nothing more, and its temporary file goes.
TEST_F(UpdateWindow, AWindowClosedDuringTheStartSequenceClosesWhenTheStepEnds) {
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2\r\n");
  Server web({"origin", server.path()});
  Server proxy({"proxy", "anna", "geheim"});
  Settings(web);
  os::RegSetForTesting(os::HKEY_CURRENT_USER, kInternetSettings, "ProxyServer",
                       {os::REG_SZ, "localhost:" + std::to_string(proxy.port()) + std::string(1, '\0')});
  std::string temp;
  fe.ExpectModal("frmProxy", [&](ui::Form& f) {
    ONLUPD* w = ui::LoadedDefault<ONLUPD>();
    ASSERT_NE(w, nullptr);
    temp = w->Run.TempFile;
    EXPECT_FALSE(ui::Unload(*w, ui::vbAppTaskManager)) << "not while the step runs";
    // The person then types a log-in all the same.
    ui::user::Type(static_cast<frmProxy&>(f).txtUserName, "anna");
    ui::user::Click(static_cast<frmProxy&>(f).cmdOK);
  });
  ui::Default<ONLUPD>().Show();
  EXPECT_EQ(ui::LoadedDefault<ONLUPD>(), nullptr);
  EXPECT_TRUE(fe.Shown().empty());
  EXPECT_FALSE(temp.empty());
  EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(UpdateWindow, AnAnswerThatIsNoListIsAskedForOnceMoreThenThePersonDecides) {
  // No FILELIST.TXT: the server answers 404 each time.
  Server web({"origin", server.path()});
  Settings(web);
  program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");
  fe.ExpectMsgBox("404 Not Found", ui::vbRetry);
  fe.ExpectMsgBox("Nochmals versuchen?", ui::vbCancel);
  ONLUPD& w = Open();
  ASSERT_EQ(fe.Shown().size(), 2u);
  EXPECT_EQ(fe.Shown()[0].title, "Fehler");
  EXPECT_EQ(fe.Shown()[0].style, ui::vbQuestion | ui::vbRetryCancel);
  EXPECT_EQ(fe.Shown()[0].prompt,
            "Die Dateiliste konnte nicht geholt werden. Der Server meldet:\r\n404 Not Found\r\nNochmals versuchen?");
  // The run goes on without a list: nothing is chosen, and the files are
  // not called up to date.
  EXPECT_EQ(w.Run.TotalSize, 0);
  EXPECT_EQ(w.aktStat.Caption(), "Die Dateiliste des Servers liegt nicht vor: es wird nichts aktualisiert.");
  EXPECT_EQ(w.aktInput.Caption(), "Die Antwort des Servers ist keine Dateiliste: HTTP/1.0 404 Not Found");
  EXPECT_EQ(w.Run.Rows.size(), 6u);
  EXPECT_FALSE(w.cmdOK.Enabled());
  EXPECT_TRUE(w.cmdCancel.Enabled());
}

// A start that answers Retry every time (as one without a person does)
// asks a bounded number of times, then goes on without a list.
TEST_F(UpdateWindow, RetryingAnAnswerThatIsNoListEnds) {
  for (const char* status : {"/status/404", "/status/301"}) {
    SCOPED_TRACE(status);
    Server web({"origin", server.path()});
    // The list's address leads to the answer of the given status.
    program.Write("VTMONLUPD.INI", "[UPDATE]\r\nUpdateServerBase=" + web.Url("http", status) + "\r\n");
    for (int i = 0; i < 3; ++i) fe.ExpectMsgBox("Nochmals versuchen?", ui::vbRetry);
    ONLUPD& w = Open();
    EXPECT_EQ(fe.Shown().size(), 3u);
    EXPECT_EQ(w.aktStat.Caption(), "Die Dateiliste des Servers liegt nicht vor: es wird nichts aktualisiert.");
    EXPECT_TRUE(w.cmdCancel.Enabled());
    ui::user::Click(w.cmdCancel);
    fe.Reset();
  }
}

// The settings as shipped name no maker's key: a normal start, which the
// window tells about where it matters (program files to be loaded), and
// nothing for a terminal; a key that cannot be read is a fault and named.
TEST_F(UpdateWindow, AStartWithoutTheMakersKeyWritesNothingOnStandardError) {
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2026.1\r\n");
  Server web({"origin", server.path()});
  Settings(web);
  testing::internal::CaptureStderr();
  ONLUPD& w = Open();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(w.cmdCancel.Enabled());
  ui::Unload(w);

  program.Write("VTMONLUPD.INI", "[UPDATE]\r\nUpdateServerBase=" + web.Url("http", "") + "\r\nPublicKey=12AB\r\n");
  testing::internal::CaptureStderr();
  Open();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("PublicKey"), std::string::npos);
}

TEST_F(UpdateWindow, NoAnswerLeavesOnlyCancel) {
  int port;
  {
    Server gone({"origin", server.path()});
    port = gone.port();
  }
  program.Write("VTMONLUPD.INI", "[UPDATE]\r\nUpdateServerBase=http://127.0.0.1:" + std::to_string(port) + "\r\n");
  ONLUPD& w = Open();
  EXPECT_TRUE(w.cmdCancel.Enabled());
  EXPECT_FALSE(w.cmdOK.Enabled());
  EXPECT_EQ(w.lstFiles.ListCount(), 0);
  // What follows in the status, why on the line below: each once.
  EXPECT_EQ(w.aktStat.Caption(), "Die Dateiliste des Servers liegt nicht vor: es wird nichts aktualisiert.");
  EXPECT_TRUE(fe.Shown().empty());
  // The reason in German alone, without the library's English below it.
  EXPECT_EQ(w.aktInput.Caption(), "Der Server ist nicht erreichbar: er nimmt keine Verbindung an.");
  // The folder boxes show no placeholder, no colon before nothing, and
  // cannot be chosen.
  EXPECT_EQ(w.chkCatalogues.Caption(), "&Kataloge laden");
  EXPECT_EQ(w.chkImages.Caption(), "&Produktbilder laden");
  EXPECT_FALSE(w.chkCatalogues.Enabled());
  EXPECT_FALSE(w.chkImages.Enabled());
}

TEST_F(UpdateWindow, TheShippedTextsFitBothWindows) {
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2\r\n");
  server.Write("PorTaLs/KATALOG/dir.php", "A.PDF;123456789\r\n");
  server.Write("PorTaLs/IMAGES/dir.php", "B.JPG;1234567\r\n");
  Server web({"origin", server.path()});
  Settings(web);
  ONLUPD& w = Open();
  EXPECT_EQ(w.chkCatalogues.Caption(), "&Kataloge laden: 117 MB");
  EXPECT_EQ(Names(ui::CutCaptions(w)), "");
  EXPECT_TRUE(ui::OverlappingControls(w).empty());
  frmProxy& d = ui::Default<frmProxy>();
  EXPECT_EQ(d.Caption(), "Anmeldung am Proxy-Server");
  EXPECT_EQ(d.lblLabels[2].Caption(), "Kennwort:");
  EXPECT_EQ(Names(ui::CutCaptions(d)), "");
  EXPECT_TRUE(ui::OverlappingControls(d).empty());
  ui::Unload(d);
}

// The texts of what the tests here do not reach (a full disk, an interim
// answer) are shipped too, and no key hides another by its case.
TEST(UpdateTexts, TheShippedFileHasEveryKeyOnce) {
  const std::string file = SUITE_DATA_DIR "/VTMONLUPD.LNG";
  const std::set<std::string> keys = lngkeys::ShippedKeys(file);
  for (const char* key : {"lblDiskFull", "txtReqRes", "lblInfo", "lblIsAkt", "lblgetlocInf", "txtNofN"})
    EXPECT_TRUE(keys.count(lngkeys::Lower(key))) << key;
  EXPECT_TRUE(lngkeys::KeysDifferingOnlyInCase(file).empty());
}

TEST_F(UpdateWindow, ARunningProgramIsAskedToCloseBeforeItsFileIsReplaced) {
  // A copy of the sleep program stands for a program of the suite.
  std::filesystem::copy_file("/bin/sleep", program / "TOOL");
  const std::string newTool = "#!/bin/sh\necho new\n";
  server.Write("PorTaLs/TOOL", newTool);
  server.Write("PorTaLs/TOOL.SIG", Statement("TOOL", "2", newTool));
  Server web({"origin", server.path()});
  const int pid = os::StartProgram(program / "TOOL", {"60"}, true);
  ASSERT_GT(pid, 0);
  for (int i = 0; i < 200 && os::RunningInstancesOf(program / "TOOL").empty(); ++i) ::usleep(10000);
  ASSERT_EQ(os::RunningInstancesOf(program / "TOOL"), std::vector<int>{pid});
  UpdateTransfer t;
  t.PublicKey = net::Ed25519PublicKeyOf(kMakerKey);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_TRUE(t.DownloadToFile(web.Url("http", "/PorTaLs/TOOL"), program / "TOOL",
                               {static_cast<std::int64_t>(newTool.size()), ""}));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(9));
  EXPECT_FALSE(os::ProcessRunning(pid));
  EXPECT_EQ(Read(program / "TOOL"), newTool);
  EXPECT_EQ(::access((program / "TOOL").c_str(), X_OK), 0) << "still a program";
  EXPECT_TRUE(os::RunningInstancesOf(program / "TOOL").empty());
}

}  // namespace

namespace {

// A step at the server that runs while `act` is done once, after `ms`.
class After {
 public:
  After(int ms, std::function<void()> act)
      : until_(std::chrono::steady_clock::now() + std::chrono::milliseconds(ms)), act_(std::move(act)) {
    hook_ = ui::AddEventHook([this] {
      if (act_ && std::chrono::steady_clock::now() >= until_) {
        auto act = std::move(act_);
        act_ = nullptr;
        act();
      }
    });
  }
  ~After() { ui::RemoveEventHook(hook_); }

 private:
  std::chrono::steady_clock::time_point until_;
  std::function<void()> act_;
  int hook_ = 0;
};

// A server that trickles (a byte every tenth of a second): a close
// request during the start stops the transfer at once and the window
// closes; Abbrechen during the start or the OK run stops it at once, and
// the window says so; no file changes.
TEST_F(UpdateWindow, ACloseRequestOrCancelStopsATricklingTransferAtOnce) {
  {
    Server web({"origin", server.path()});
    // The list's address trickles 600 bytes: a minute.
    program.Write("VTMONLUPD.INI", "[UPDATE]\r\nUpdateServerBase=" + web.Url("http", "/trickle/600") + "\r\n");
    After closeRequest(500, [] { NoteCloseRequest(); });
    const auto started = std::chrono::steady_clock::now();
    ui::Default<ONLUPD>().Show();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(ui::LoadedDefault<ONLUPD>(), nullptr);
  }
  {
    // Abbrechen, while the start waits for the trickling list.
    Server web({"origin", server.path()});
    program.Write("VTMONLUPD.INI", "[UPDATE]\r\nUpdateServerBase=" + web.Url("http", "/trickle/600") + "\r\n");
    After cancel(500, [] { ui::user::Click(ui::LoadedDefault<ONLUPD>()->cmdCancel); });
    const auto started = std::chrono::steady_clock::now();
    ONLUPD& w = ui::Default<ONLUPD>();
    w.Show();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    // The window stays and says so; its button now closes it.
    EXPECT_EQ(w.aktStat.Caption(),
              "Abgebrochen: die Übertragung ist beendet; die installierten Dateien bleiben, wie sie waren.");
    EXPECT_EQ(w.cmdCancel.Caption(), "Schließen");
    EXPECT_FALSE(w.cmdOK.Enabled());
    EXPECT_EQ(w.chkCatalogues.Caption(), "&Kataloge laden");
    ui::user::Click(w.cmdCancel);
    EXPECT_EQ(ui::LoadedDefault<ONLUPD>(), nullptr);
  }
  {
    server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2\r\n[A.DAT]\r\nVER=2\r\nSIZE=600\r\n");
    server.Write("PorTaLs/A.DAT", std::string(600, 'a'));
    server.Write("PorTaLs/A.DAT.trickle", "");  // sent a byte every tenth of a second
    Server web({"origin", server.path()});
    Settings(web);
    program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");
    ONLUPD& w = Open();
    ASSERT_TRUE(w.cmdOK.Enabled());
    std::string progress;
    After cancel(800, [&] {
      progress = ui::LoadedDefault<ONLUPD>()->actProgress.Caption();
      ui::user::Click(ui::LoadedDefault<ONLUPD>()->cmdCancel);
    });
    const auto started = std::chrono::steady_clock::now();
    ui::user::Click(w.cmdOK);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(Read(program / "A.DAT"), "[VERSION]\r\nNR=1\r\n");
    EXPECT_EQ(w.aktStat.Caption(),
              "Abgebrochen: die Übertragung ist beendet; die Datei, die gerade kam, bleibt, wie sie war.");
    EXPECT_EQ(w.aktInput.Caption(), "Nichts ersetzt. Nicht geladen: A.DAT.");
    EXPECT_EQ(w.cmdCancel.Caption(), "Schließen");
    ui::user::Click(w.cmdCancel);
    EXPECT_EQ(ui::LoadedDefault<ONLUPD>(), nullptr);
    // The figure followed the bytes that came.
    EXPECT_NE(progress.find("%"), std::string::npos) << progress;
    EXPECT_NE(progress.rfind("0,00%", 0), 0u) << progress;
  }
}

// A size that is no sensible number counts as none: the start does not
// end, and the file is named as one that cannot be loaded rather than
// the files being called up to date.
TEST_F(UpdateWindow, ASizeThatIsNoSensibleNumberNamesTheFileAsNotLoadable) {
  for (const std::string& size : {std::string("1e320"), std::string(400, '9'), std::string("-5"), std::string("")}) {
    SCOPED_TRACE(size.substr(0, 10));
    server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2\r\n[A.DAT]\r\nVER=2\r\nSIZE=" + size + "\r\n");
    server.Write("PorTaLs/KATALOG/dir.php", "X.PDF;1e320\r\nY.PDF;" + std::string(400, '7') + "\r\n");
    Server web({"origin", server.path()});
    Settings(web);
    program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");
    ONLUPD& w = Open();
    EXPECT_EQ(w.Run.TotalSize, 0);
    EXPECT_EQ(w.lstFiles.List(0), "A.DAT - wird nicht geladen: die Dateiliste nennt keine gültige Größe");
    EXPECT_EQ(w.aktStat.Caption(), "Neuere Dateien werden nicht geladen: die Dateiliste nennt keine gültige Größe.");
    EXPECT_EQ(Names(ui::CutCaptions(w)), "");
    EXPECT_FALSE(w.cmdOK.Enabled());
    ui::user::Click(w.cmdCancel);
  }
}

// A run killed inside a replacement left its file list copy in the
// temporary folder and a temporary file beside the file: the next run
// removes both, and leaves those of a run that goes on.
TEST_F(UpdateWindow, TheNextRunRemovesWhatAKilledRunLeft) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = os::TempFolder() + "/VTMONLUPD." + std::to_string(gone) + "-AbC123";
  const std::string alive = os::TempFolder() + "/VTMONLUPD.1-AbC123";
  for (const std::string& f : {dead, alive}) std::ofstream(f) << "[VERSION]\r\nNR=1\r\n";
  const std::string half = program / (".A.DAT." + std::to_string(gone) + ".tmp");
  program.Write(".A.DAT." + std::to_string(gone) + ".tmp", std::string(4096, 'h'));
  server.Write("PorTaLs/A.DAT", "[VERSION]\r\nNR=2\r\n");
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2\r\n[A.DAT]\r\nVER=2\r\nSIZE=17\r\n");
  Server web({"origin", server.path()});
  Settings(web);
  program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");
  ONLUPD& w = Open();
  EXPECT_FALSE(std::filesystem::exists(dead));
  EXPECT_TRUE(std::filesystem::exists(alive));
  ui::user::Click(w.cmdOK);
  EXPECT_FALSE(std::filesystem::exists(half));
  EXPECT_EQ(Read(program / "A.DAT"), "[VERSION]\r\nNR=2\r\n");
  std::filesystem::remove(alive);
}

// After a run that went well, the prompt to press OK is gone.
TEST_F(UpdateWindow, AfterTheRunThePromptIsGone) {
  server.Write("PorTaLs/A.DAT", "[VERSION]\r\nNR=2\r\n");
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2\r\n[A.DAT]\r\nVER=2\r\nSIZE=17\r\n");
  Server web({"origin", server.path()});
  Settings(web);
  program.Write("A.DAT", "[VERSION]\r\nNR=1\r\n");
  ONLUPD& w = Open();
  EXPECT_EQ(w.aktInput.Caption(), "Es werden 0 kB geladen.\r\nMit OK beginnt die Aktualisierung.");
  // OK is what the window waits for: Enter starts the run.
  EXPECT_TRUE(w.cmdOK.Default());
  ui::user::PressKey(w, ui::vbKeyReturn);
  EXPECT_EQ(Read(program / "A.DAT"), "[VERSION]\r\nNR=2\r\n");
  EXPECT_EQ(w.aktStat.Caption(), "Ersetzt: A.DAT.");
  EXPECT_EQ(w.aktInput.Caption(), "");
  EXPECT_EQ(w.actProgress.Caption(), "");
}

// A file the server does not give as listed stays as it is and the run
// goes on with the files after it, except one that needs it; the list
// names what became of each file.
TEST_F(UpdateWindow, AfterAFileTheServerDoesNotGiveTheRunGoesOnAndTheListSaysWhatWasReplaced) {
  const std::string newer = "[VERSION]\r\nNR=2\r\n";
  server.Write("PorTaLs/A.DAT", newer + "more");  // not the listed size
  server.Write("PorTaLs/B.DAT", newer);
  server.Write("PorTaLs/D.DAT", newer);
  const std::string size = std::to_string(newer.size());
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2\r\n"
                                       "[A.DAT]\r\nVER=2\r\nSIZE=" + size + "\r\n"
                                       "[B.DAT]\r\nVER=2\r\nSIZE=" + size + "\r\n"
                                       "[D.DAT]\r\nVER=2\r\nSIZE=" + size + "\r\nDEP=A.DAT\r\n");
  Server web({"origin", server.path()});
  Settings(web);
  const std::string old = "[VERSION]\r\nNR=1\r\n";
  for (const char* name : {"A.DAT", "B.DAT", "D.DAT"}) program.Write(name, old);
  ONLUPD& w = Open();
  ui::user::Click(w.cmdOK);
  EXPECT_EQ(Read(program / "A.DAT"), old);
  EXPECT_EQ(Read(program / "B.DAT"), newer) << "the file after the failed one";
  EXPECT_EQ(Read(program / "D.DAT"), old) << "it needs the A.DAT that stays old";
  EXPECT_EQ(w.lstFiles.List(0), "A.DAT - nicht geladen");
  EXPECT_EQ(w.lstFiles.List(1), "B.DAT - ersetzt durch Version 2");
  EXPECT_EQ(w.lstFiles.List(2), "D.DAT - nicht geladen");
  EXPECT_EQ(w.aktStat.Caption(), "Ersetzt: B.DAT. Nicht geladen: A.DAT, D.DAT.");
  EXPECT_EQ(w.aktInput.Caption(), "Die Datei auf dem Server passt nicht zur Dateiliste (Größe oder Prüfsumme).");
  EXPECT_EQ(w.cmdCancel.Caption(), "Schließen");
}


// A data file's contents as the versions of the tests give it.
std::string DataOf(const std::string& version) { return "[VERSION]\r\nNR=" + version + "\r\n"; }

std::string ListSection(const std::string& name, const std::string& version, std::size_t size) {
  return "[" + name + "]\r\nVER=" + version + "\r\nSIZE=" + std::to_string(size) + "\r\n";
}

// 1.10 is newer than 1.9, 10 newer than 9, and "zwei" is no version: the
// comparison of the window and the maker's statement go by numbers.
TEST_F(UpdateWindow, AVersionIsNewerOnlyAsALargerNumberAndTextThatIsNoNumberIsNamed) {
  server.Write("PorTaLs/A.DAT", DataOf("1.10"));
  server.Write("PorTaLs/B.DAT", DataOf("1.9"));
  server.Write("PorTaLs/C.DAT", DataOf("9"));
  server.Write("PorTaLs/D.DAT", DataOf("zwei"));
  // The record says the update wrote SNXTOOL 1.10; the maker's older 1.9
  // is served, listed as 1.11.
  const std::string installedTool = "#!/bin/sh\necho 1.10\n", olderTool = "#!/bin/sh\necho 1.9\n";
  server.Write("PorTaLs/SNXTOOL", olderTool);
  server.Write("PorTaLs/SNXTOOL.SIG", Statement("SNXTOOL", "1.9", olderTool));
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2\r\n" + ListSection("A.DAT", "1.10", DataOf("1.10").size()) +
                                           ListSection("B.DAT", "1.9", DataOf("1.9").size()) +
                                           ListSection("C.DAT", "9", DataOf("9").size()) +
                                           ListSection("D.DAT", "zwei", DataOf("zwei").size()) +
                                           ListSection("SNXTOOL", "1.11", olderTool.size()));
  Server web({"origin", server.path()});
  Settings(web, true);
  program.Write("A.DAT", DataOf("1.9"));
  program.Write("B.DAT", DataOf("1.10"));
  program.Write("C.DAT", DataOf("10"));
  program.Write("D.DAT", DataOf("2.0"));
  program.Write("SNXTOOL", installedTool, true);
  program.Write("VTMONLUPD.VER", "[SNXTOOL]\r\nVER=1.10\r\nSHA256=" + net::Sha256Hex(installedTool) + "\r\n");
  ONLUPD& w = Open();
  const std::string noNumber = "die Dateiliste nennt als Version „zwei“, keine Versionsnummer";
  const std::string older = "die Signatur gehört zu keiner neueren Version";
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"A.DAT", "B.DAT", "C.DAT", "D.DAT - wird nicht geladen: " + noNumber,
                                                "SNXTOOL - wird nicht geladen: " + older, "VTMONLUPD", "VTMONLUPD.INI",
                                                "VTMONLUPD.LNG", "VTMONLUPD.VER", "VTM_DIM.INI"}));
  EXPECT_EQ(w.Run.TotalSize, 20) << "A.DAT alone";
  EXPECT_EQ(w.aktInput.Caption(), "Es werden 0 kB geladen.\r\nMit OK beginnt die Aktualisierung.\r\n"
                                  "Nicht geladen wird D.DAT: " + noNumber + ".\r\n"
                                  "Nicht geladen wird SNXTOOL: " + older + ".");
  for (int line : {1, 2}) {
    ui::user::SelectItem(w.lstFiles, line);
    EXPECT_EQ(w.lblJN.Caption(), "Nein") << line;
  }
  ui::user::SelectItem(w.lstFiles, 3);
  EXPECT_EQ(w.lblVN.Caption(), "zwei");
  EXPECT_EQ(w.lblWhy.Caption(), noNumber);
  ui::user::SelectItem(w.lstFiles, 4);
  EXPECT_EQ(w.lblVA.Caption(), "1.10");
  ui::user::Click(w.cmdOK);
  EXPECT_EQ(Read(program / "A.DAT"), DataOf("1.10"));
  EXPECT_EQ(Read(program / "B.DAT"), DataOf("1.10"));
  EXPECT_EQ(Read(program / "C.DAT"), DataOf("10"));
  EXPECT_EQ(Read(program / "D.DAT"), DataOf("2.0"));
  EXPECT_EQ(Read(program / "SNXTOOL"), installedTool);
  EXPECT_EQ(w.lstFiles.List(3), "D.DAT - nicht geladen: " + noNumber);
  EXPECT_EQ(w.aktStat.Caption(), "Ersetzt: A.DAT. Nicht geladen: D.DAT, SNXTOOL.");
  EXPECT_EQ(w.aktInput.Caption(), "Nicht geladen wurde D.DAT: " + noNumber + ".\r\n"
                                  "Nicht geladen wurde SNXTOOL: " + older + ".");
}

// Whenever the signed file is the new one, the record already names it:
// checked at every event of the run.
class RecordAheadOfFile {
 public:
  RecordAheadOfFile(std::filesystem::path file, std::string fresh, std::filesystem::path record, std::string version)
      : file_(std::move(file)), fresh_(std::move(fresh)), record_(std::move(record)), version_(std::move(version)) {
    hook_ = ui::AddEventHook([this] {
      if (Read(file_) != fresh_) return;
      if (Read(record_).find("VER=" + version_ + "\r\nSHA256=" + net::Sha256Hex(fresh_)) == std::string::npos)
        behind = true;
    });
  }
  ~RecordAheadOfFile() { ui::RemoveEventHook(hook_); }
  bool behind = false;

 private:
  std::filesystem::path file_;
  std::string fresh_;
  std::filesystem::path record_;
  std::string version_;
  int hook_ = 0;
};

// The record of signed versions is written before the file it vouches for:
// one that cannot be written stops the replacement, named; one that a
// kill left ahead of its file lets that build come again, no older one.
TEST_F(UpdateWindow, TheRecordIsWrittenBeforeItsFileAndOneThatCannotBeWrittenStopsTheReplacement) {
  const std::string old = "#!/bin/sh\necho 1.0\n", fresh = "#!/bin/sh\necho 3.0\n";
  server.Write("PorTaLs/SNXTOOL", fresh);
  server.Write("PorTaLs/SNXTOOL.SIG", Statement("SNXTOOL", "3.0", fresh));
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=3\r\n" + ListSection("SNXTOOL", "3.0", fresh.size()));
  Server web({"origin", server.path()});
  Settings(web, true);
  program.Write("SNXTOOL", old, true);
  // A folder where the record should be: it cannot be written.
  std::filesystem::create_directory(program / "VTMONLUPD.VER");
  {
    ONLUPD& w = Open();
    ui::user::Click(w.cmdOK);
    EXPECT_EQ(Read(program / "SNXTOOL"), old);
    EXPECT_EQ(w.lstFiles.List(0), "SNXTOOL - nicht geladen");
    EXPECT_EQ(w.aktStat.Caption(), "Nichts ersetzt. Nicht geladen: SNXTOOL.");
    EXPECT_EQ(w.aktInput.Caption().rfind("Die Liste der installierten Versionen konnte nicht geschrieben werden; die "
                                         "Datei bleibt, wie sie war: ", 0),
              0u)
        << w.aktInput.Caption();
    EXPECT_NE(w.aktInput.Caption().find("Ziel=" + (program / "VTMONLUPD.VER")), std::string::npos);
    ui::user::SelectItem(w.lstFiles, 0);
    EXPECT_EQ(w.lblWhy.Caption(), w.aktInput.Caption());
    ui::user::Click(w.cmdCancel);
  }
  // What a kill between the record and the file leaves: the record names
  // 3.0, the file is still 1.0. The maker's older build listed as newer is
  // refused; the 3.0 build comes again, the record ahead of it throughout.
  std::filesystem::remove(program / "VTMONLUPD.VER");
  const std::string record = "[SNXTOOL]\r\nVER=3.0\r\nSHA256=" + net::Sha256Hex(fresh) + "\r\n";
  program.Write("VTMONLUPD.VER", record);
  const std::string older = "#!/bin/sh\necho 2.0\n";
  server.Write("PorTaLs/SNXTOOL", older);
  server.Write("PorTaLs/SNXTOOL.SIG", Statement("SNXTOOL", "2.0", older));
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=4\r\n" + ListSection("SNXTOOL", "3.1", older.size()));
  {
    ONLUPD& w = Open();
    EXPECT_EQ(w.lstFiles.List(0), "SNXTOOL - wird nicht geladen: die Signatur gehört zu keiner neueren Version");
    EXPECT_FALSE(w.cmdOK.Enabled());
    ui::user::Click(w.cmdCancel);
  }
  EXPECT_EQ(Read(program / "SNXTOOL"), old);
  server.Write("PorTaLs/SNXTOOL", fresh);
  server.Write("PorTaLs/SNXTOOL.SIG", Statement("SNXTOOL", "3.0", fresh));
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=3\r\n" + ListSection("SNXTOOL", "3.0", fresh.size()));
  {
    RecordAheadOfFile watch(program / "SNXTOOL", fresh, program / "VTMONLUPD.VER", "3.0");
    ONLUPD& w = Open();
    EXPECT_EQ(w.lstFiles.List(0), "SNXTOOL");
    ui::user::Click(w.cmdOK);
    EXPECT_EQ(Read(program / "SNXTOOL"), fresh);
    EXPECT_EQ(w.aktStat.Caption(), "Ersetzt: SNXTOOL.");
    EXPECT_FALSE(watch.behind) << "the file was the new one before its record named it";
  }
  EXPECT_EQ(Read(program / "VTMONLUPD.VER"), record);
}

// The installation's record gives the program modules, which carry no
// version of their own, theirs: a fresh installation takes no older
// signed build of one.
TEST_F(UpdateWindow, AFreshInstallationRefusesAnOlderSignedBuildOfAModuleWithoutAVersionOfItsOwn) {
  std::filesystem::copy_file(SUITE_DATA_DIR "/VTMONLUPD.VER", program / "VTMONLUPD.VER");
  const std::string installed = "\x7f" "ELF module 1.0", older = "\x7f" "ELF module 0.9";
  program.Write("libvtm_qt.so", installed);
  // The program folder's files are asked for by their names in capitals.
  server.Write("PorTaLs/LIBVTM_QT.SO", older);
  server.Write("PorTaLs/LIBVTM_QT.SO.SIG", Statement("libvtm_qt.so", "0.9", older));
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=2\r\n" + ListSection("libvtm_qt.so", "1.1", older.size()));
  Server web({"origin", server.path()});
  Settings(web, true);
  ONLUPD& w = Open();
  EXPECT_EQ(w.lstFiles.List(0), "libvtm_qt.so - wird nicht geladen: die Signatur gehört zu keiner neueren Version");
  ui::user::SelectItem(w.lstFiles, 0);
  EXPECT_EQ(w.lblVA.Caption(), "1.0");
  EXPECT_FALSE(w.cmdOK.Enabled());
  EXPECT_EQ(Read(program / "libvtm_qt.so"), installed);
}

// Every program module of the built installation has its version in the
// record the installation ships.
TEST(ShippedRecord, NamesEveryProgramModuleOfTheInstallationWithAVersion) {
  SignedRecord shipped;
  shipped.Load(SUITE_DATA_DIR "/VTMONLUPD.VER");
  const std::filesystem::path bin = std::filesystem::path(VTMONLUPD_PATH).parent_path();
  int modules = 0;
  for (const auto& e : std::filesystem::directory_iterator(bin)) {
    const std::string name = e.path().filename().string();
    if (name.size() < 4 || name.compare(name.size() - 3, 3, ".so") != 0) continue;
    ++modules;
    const SignedRecord::Entry* entry = shipped.Find(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_TRUE(IsVersionNumber(entry->version)) << name;
  }
  EXPECT_GT(modules, 0) << "no program module beside " << VTMONLUPD_PATH;
}

// The maker's statement must name a version newer than the installed one
// and the very size that came: a statement of the installed version
// served again, or of another size, is refused before OK and the file
// stays.
TEST_F(UpdateWindow, AStatementOfTheInstalledVersionOrOfAnotherSizeIsRefused) {
  const std::string four = DataOf("4");
  server.Write("PorTaLs/TOOL.INI", four);
  server.Write("PorTaLs/TOOL.INI.SIG", Statement("TOOL.INI", "3", four));
  const std::string sized = "#!/bin/sh\necho 2\n";
  server.Write("PorTaLs/SIZED", sized);
  server.Write("PorTaLs/SIZED.SIG",
               SignedStatementFile({"SIZED", "2", static_cast<std::int64_t>(sized.size()) + 1, net::Sha256Hex(sized)},
                                   kMakerKey));
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=4\r\n" + ListSection("SIZED", "2", sized.size()) +
                                           ListSection("TOOL.INI", "4", four.size()));
  Server web({"origin", server.path()});
  Settings(web, true);
  program.Write("SIZED", "#!/bin/sh\necho 1\n", true);
  program.Write("TOOL.INI", DataOf("3"));
  const auto before = Snapshot(program.path());
  ONLUPD& w = Open();
  EXPECT_EQ(Lines(w), (std::vector<std::string>{
                          "SIZED - wird nicht geladen: die Signatur gehört zu einer anderen Datei",
                          "TOOL.INI - wird nicht geladen: die Signatur gehört zu keiner neueren Version",
                          "VTMONLUPD", "VTMONLUPD.INI", "VTMONLUPD.LNG", "VTM_DIM.INI"}));
  EXPECT_EQ(w.aktStat.Caption(), "Neuere Dateien werden nicht geladen; die Gründe stehen darunter.");
  EXPECT_EQ(w.aktInput.Caption(), "Nicht geladen wird SIZED: die Signatur gehört zu einer anderen Datei.\r\n"
                                  "Nicht geladen wird TOOL.INI: die Signatur gehört zu keiner neueren Version.");
  EXPECT_FALSE(w.cmdOK.Enabled());
  EXPECT_EQ(Snapshot(program.path()), before);
}

// A listed name of 250 bytes fits no temporary file beside it: it is left
// out and named with the reason; the rest of the folder is loaded.
TEST_F(UpdateWindow, AListedNameTooLongForItsTemporaryFileIsLeftOutWithTheReason) {
  const std::string longName = std::string(246, 'k') + ".PDF";
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=1\r\n");
  server.Write("PorTaLs/KATALOG/dir.php", longName + ";5\r\nN.PDF;3\r\n");
  server.Write("PorTaLs/KATALOG/N.PDF", "pdf");
  Server web({"origin", server.path()});
  Settings(web);
  ONLUPD& w = Open();
  EXPECT_EQ(w.chkCatalogues.Caption(), "&Kataloge laden: 3 B");
  EXPECT_EQ(w.aktInput.Caption(), "Nicht geladen wird KATALOG/" + longName + ": der Name ist für eine Datei hier zu lang.");
  ui::user::Click(w.chkCatalogues);
  ui::user::Click(w.cmdOK);
  EXPECT_EQ(Read(program / "KATALOG/N.PDF"), "pdf");
  EXPECT_EQ(w.aktStat.Caption(), "Ersetzt: KATALOG/N.PDF.");
}


// The machine goes down at each step of the OK run's writes in turn: after
// none is the signed file newer than its record.
TEST_F(UpdateWindow, NoCrashOnTheWayLeavesTheSignedFileNewerThanItsRecord) {
  const std::string old = "#!/bin/sh\necho 1.0\n", fresh = "#!/bin/sh\necho 3.0\n";
  server.Write("PorTaLs/SNXTOOL", fresh);
  server.Write("PorTaLs/SNXTOOL.SIG", Statement("SNXTOOL", "3.0", fresh));
  server.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=3\r\n" + ListSection("SNXTOOL", "3.0", fresh.size()));
  Server web({"origin", server.path()});
  Settings(web, true);
  const std::string recordBefore = "[SNXTOOL]\r\nVER=1.0\r\nSHA256=" + net::Sha256Hex(old) + "\r\n";
  const std::string recordAfter = "[SNXTOOL]\r\nVER=3.0\r\nSHA256=" + net::Sha256Hex(fresh) + "\r\n";
  int crashes = 0;
  for (const fsys::Step step : {fsys::Step::Open, fsys::Step::Write, fsys::Step::Sync, fsys::Step::Close,
                                fsys::Step::Rename, fsys::Step::SyncDir}) {
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(std::string(fsys::StepName(step)) + " " + std::to_string(nth));
      program.Write("SNXTOOL", old, true);
      program.Write("VTMONLUPD.VER", recordBefore);
      for (const auto& e : std::filesystem::directory_iterator(program.path()))
        if (e.path().filename().string().rfind(".", 0) == 0) std::filesystem::remove(e.path());
      ONLUPD& w = Open();
      ASSERT_TRUE(w.cmdOK.Enabled());
      bool crashed = false;
      {
        fsys::FaultyFs faulty;
        fsys::ScopedFileSystem use(faulty);
        faulty.CrashAt(step, nth);
        ui::user::Click(w.cmdOK);
        crashed = faulty.Crashed();
      }
      // A machine that went down reads no texts either.
      if (crashed) missingKeys.clear();
      ui::user::Click(w.cmdCancel);
      const std::string file = Read(program / "SNXTOOL"), record = Read(program / "VTMONLUPD.VER");
      EXPECT_TRUE(file == old || file == fresh) << "half a file";
      EXPECT_TRUE(record == recordBefore || record == recordAfter) << record;
      if (file == fresh) {
        EXPECT_EQ(record, recordAfter) << "the file is newer than its record";
      }
      if (!crashed) {
        // The run came through before the nth call of that step.
        EXPECT_EQ(file, fresh);
        EXPECT_EQ(record, recordAfter);
        break;
      }
      ++crashes;
    }
  }
  EXPECT_GT(crashes, 6);
}

}  // namespace
