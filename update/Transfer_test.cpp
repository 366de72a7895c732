// The update window's transfer against a real local web server and proxy.
#include "update/Transfer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/fileio.h"
#include "platform/http/http_testutil.h"
#include "platform/timers.h"
#include "testsupport/testutil.h"

namespace {

using nettest::Server;

struct Labels {
  std::vector<std::string> stat, input, progress;
  void Wire(UpdateTransfer& t) {
    t.aktStat = [this](const std::string& s) { stat.push_back(s); };
    t.aktInput = [this](const std::string& s) { input.push_back(s); };
    t.actProgress = [this](const std::string& s) { progress.push_back(s); };
  }
};

std::string Read(const std::string& path) { return fsys::ReadFile(path); }

TEST(DownloadToFile, ReplacesTheFileWithAWholeAnswerAsListed) {
  testsupport::TempDir server, program;
  const std::string body(2048 * 2 + 1, 'N');
  server.Write("PorTaLs/PL2007.DAT", body);
  Server web({"origin", server.path()});
  const std::string target = program.Write("PL2007.DAT", "old");
  ::chmod(target.c_str(), 0444);  // a read-only file is replaced too
  UpdateTransfer t;
  Labels labels;
  labels.Wire(t);
  EXPECT_TRUE(t.DownloadToFile(web.Url("http", "/PorTaLs/PL2007.DAT"), target, {4097, ""}));
  EXPECT_EQ(Read(target), body);
  EXPECT_EQ(t.BytesRead, 4097);
  EXPECT_EQ(t.ContentLength, 4097);
  EXPECT_EQ(t.ReceiveBuffer.size(), 1u);
  EXPECT_EQ(program.Names(), std::vector<std::string>{"PL2007.DAT"});
  EXPECT_TRUE(labels.input.empty());
  EXPECT_EQ(LocalFileSize(target), 4097);
  EXPECT_EQ(LocalFileSize(program / "MISSING.DAT"), 0);
}

TEST(DownloadToFile, AChecksumFromTheListMustMatch) {
  testsupport::TempDir server, program;
  server.Write("PorTaLs/A.TXT", "abc");
  Server web({"origin", server.path()});
  const std::string target = program.Write("A.TXT", "old");
  UpdateTransfer t;
  const std::string url = web.Url("http", "/PorTaLs/A.TXT");
  // SHA-256 of "abc" (FIPS 180-2), once changed in its last digit.
  EXPECT_FALSE(t.DownloadToFile(url, target, {3, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ae"}));
  EXPECT_EQ(Read(target), "old");
  EXPECT_TRUE(t.DownloadToFile(url, target, {3, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"}));
  EXPECT_EQ(Read(target), "abc");
}

TEST(DownloadToFile, AnErrorPageABrokenTransferOrAWrongSizeChangesNoFile) {
  testsupport::TempDir server, program;
  server.Write("PorTaLs/SIZED.DAT", std::string(500, 's'));
  Server web({"origin", server.path()});
  const struct {
    std::string path;
    ExpectedFile expect;
  } cases[] = {
      {"/PorTaLs/MISSING.DAT", {}},             // 404 with its page
      {"/status/500", {}},                      // a server error page
      {"/truncated", {}},                       // 1000 of 5000 declared bytes
      {"/chunked-broken", {}},                  // undeclared length, broken twice
      {"/PorTaLs/SIZED.DAT", {{499}, ""}},      // not the list's SIZE
      {"/nolength/16777217", {}},               // beyond the limit of an undeclared length
  };
  for (const auto& c : cases) {
    const std::string target = program.Write("F.DAT", "old");
    UpdateTransfer t;
    Labels labels;
    labels.Wire(t);
    EXPECT_FALSE(t.DownloadToFile(web.Url("http", c.path), target, c.expect)) << c.path;
    EXPECT_EQ(Read(target), "old") << c.path;
    EXPECT_EQ(program.Names(), std::vector<std::string>{"F.DAT"}) << c.path;
  }
}

TEST(DownloadToFile, AnUndeclaredLengthBrokenOnceIsFetchedAfreshThroughTheProxy) {
  testsupport::TempDir server, program;
  Server web({"origin", server.path()});
  Server proxy({"proxy", "", ""});
  UpdateTransfer t;
  t.Inet1.Proxy = "127.0.0.1:" + std::to_string(proxy.port());
  t.ProxyHeader = "Proxy-Authorization: Basic Og==\r\n";
  const std::string target = program / "F.DAT";
  // The first answer breaks off after 1024 bytes; the repeat brings 3000
  // bytes whole, which are all the file holds.
  ASSERT_TRUE(t.DownloadToFile(web.Url("http", "/flaky/F.DAT"), target));
  EXPECT_EQ(Read(target), std::string(3000, 'f'));
  EXPECT_EQ(t.Inet1.Status(), 200);
  // The next request may be repeated once as well.
  ASSERT_TRUE(t.DownloadToFile(web.Url("http", "/flaky/G.DAT"), program / "G.DAT"));
  EXPECT_EQ(Read(program / "G.DAT"), std::string(3000, 'f'));
}

TEST(GetUrl, ShowsThePercentageAndTheTimeLeft) {
  testsupport::TempDir server;
  server.Write("PorTaLs/B.DAT", std::string(4096, 'b'));
  Server web({"origin", server.path()});
  ui::UseVirtualClock(100000);  // 100 s
  UpdateTransfer t;
  Labels labels;
  labels.Wire(t);
  // Started 67 s ago, 1000 of 10000 bytes done before this file.
  t.DoneSize = 1000;
  t.TotalSize = 10000;
  t.StartTime = 33;
  t.GetUrl(web.Url("http", "/PorTaLs/B.DAT"));
  // 67 * (10000 - 2048 - 1000) / 10000 = 46.58 s; no time once all came.
  EXPECT_EQ(labels.progress, (std::vector<std::string>{"50,00% (00:00:47s )", "100,00%", "100,00%"}));

  // No figure for an undeclared length until its end has made it known;
  // none of the time in the first second.
  labels.progress.clear();
  t.DoneSize = 0;
  t.GetUrl(web.Url("http", "/nolength/5000"));
  EXPECT_EQ(labels.progress, std::vector<std::string>{"100,00%"});
  labels.progress.clear();
  t.GetUrl(web.Url("http", "/PorTaLs/B.DAT"));
  EXPECT_EQ(labels.progress, (std::vector<std::string>{"50,00%", "100,00%", "100,00%"}));
  ui::UseRealClock();
}

}  // namespace

namespace {

using nettest::Server;

// Without the maker's key nothing can vouch for code: a program or
// library is never written, whether its name, the installed file or its
// first bytes tell it is code.
TEST(DownloadToFile, WithoutTheMakersKeyNoCodeIsWritten) {
  testsupport::TempDir server, program;
  server.Write("PorTaLs/TOOL.EXE", "MZ new");
  server.Write("PorTaLs/TOOL", "new tool");
  server.Write("PorTaLs/NEWPROG", "\x7f" "ELF new");
  server.Write("PorTaLs/SCRIPT", "#!/bin/sh\necho new\n");
  Server web({"origin", server.path()});
  program.Write("TOOL", "old tool", true);  // executable now
  for (const char* name : {"TOOL.EXE", "TOOL", "NEWPROG", "SCRIPT"}) {
    SCOPED_TRACE(name);
    const auto before = program.Names();
    const std::string old = std::filesystem::exists(program / name) ? Read(program / name) : "<none>";
    UpdateTransfer t;
    EXPECT_FALSE(t.DownloadToFile(web.Url("http", std::string("/PorTaLs/") + name), program / name));
    EXPECT_EQ(t.LastFailure(), UpdateTransfer::Failure::NoSignatureCheck);
    EXPECT_EQ(program.Names(), before);
    EXPECT_EQ(std::filesystem::exists(program / name) ? Read(program / name) : "<none>", old);
  }
}

// A file that cannot be written says so in German, and where.
TEST(DownloadToFile, AFileThatCannotBeWrittenSaysSoInGerman) {
  testsupport::TempDir server, program;
  server.Write("PorTaLs/A.DAT", "new");
  Server web({"origin", server.path()});
  // A folder where the file should be: no file can take its place.
  std::filesystem::create_directories(program / "A.DAT/inside");
  UpdateTransfer t;
  Labels labels;
  labels.Wire(t);
  EXPECT_FALSE(t.DownloadToFile(web.Url("http", "/PorTaLs/A.DAT"), program / "A.DAT", {{3}, ""}));
  EXPECT_EQ(t.LastFailure(), UpdateTransfer::Failure::FileError);
  ASSERT_EQ(labels.input.size(), 1u);
  EXPECT_EQ(labels.input[0].rfind("Die Datei konnte nicht geschrieben werden: ", 0), 0u) << labels.input[0];
  EXPECT_NE(labels.input[0].find("\r\nZiel=" + (program / "A.DAT")), std::string::npos) << labels.input[0];
}

// A server that declares 3 GB gets no more than the list's size taken in.
TEST(DownloadToFile, NoMoreThanTheListsSizeIsTakenIn) {
  testsupport::TempDir server, program;
  Server web({"origin", server.path()});
  UpdateTransfer t;
  EXPECT_FALSE(t.DownloadToFile(web.Url("http", "/huge"), program / "BIG.DAT", {{100000}, ""}));
  EXPECT_EQ(t.Inet1.LastProblem(), net::HttpTransfer::Problem::TooLong);
  EXPECT_LE(t.Inet1.BytesArrived(), 100000);
  EXPECT_EQ(program.Names(), std::vector<std::string>{});
}

// The resident memory of this process in kB.
long ResidentKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// A server that declares 3 GB and sends 256 MB as fast as it is taken, for
// a file the list gives as 300 MB: the body goes to the temporary file as
// it comes, the process stays within a few MB, and the answer, shorter
// than declared, replaces nothing.
TEST(DownloadToFile, TheBodyGoesToItsFileAsItComesAndNeverWholeIntoMemory) {
  testsupport::TempDir server, program;
  program.Write("BIG.DAT", "old");
  Server web({"origin", server.path()});
  UpdateTransfer t;
  const long before = ResidentKb();
  long most = before;
  t.actProgress = [&](const std::string&) { most = std::max(most, ResidentKb()); };
  EXPECT_FALSE(t.DownloadToFile(web.Url("http", "/huge"), program / "BIG.DAT", {{300000000}, ""}));
  EXPECT_GT(t.Inet1.BytesArrived(), 200000000);
  EXPECT_LT(most - before, 32 * 1024) << "kB more resident during the transfer";
  EXPECT_EQ(Read(program / "BIG.DAT"), "old");
  EXPECT_EQ(program.Names(), std::vector<std::string>{"BIG.DAT"});
}

// A replacement killed on its way left its temporary file beside the
// target: the next replacement of that file removes it, while one of a
// process still running stays.
TEST(DownloadToFile, AStaleTemporaryFileOfTheTargetIsRemoved) {
  testsupport::TempDir server, program;
  server.Write("PorTaLs/A.DAT", "new");
  Server web({"origin", server.path()});
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  program.Write("A.DAT", "old");
  program.Write(".A.DAT." + std::to_string(gone) + ".tmp", std::string(1000, 'x'));
  program.Write(".A.DAT.1.tmp", "of a process that runs");
  program.Write(".B.DAT." + std::to_string(gone) + ".tmp", "another file's");
  UpdateTransfer t;
  ASSERT_TRUE(t.DownloadToFile(web.Url("http", "/PorTaLs/A.DAT"), program / "A.DAT", {{3}, ""}));
  EXPECT_EQ(program.Names(), (std::vector<std::string>{".A.DAT.1.tmp", ".B.DAT." + std::to_string(gone) + ".tmp",
                                                       "A.DAT"}));
}

// What the person reads when no answer came: a German reason, never the
// HTTP library's English alone.
TEST(GetUrl, AFailureSaysWhyInGerman) {
  int port;
  {
    testsupport::TempDir root;
    Server gone({"origin", root.path()});
    port = gone.port();
  }
  const struct {
    std::string url;
    std::string reason;
  } cases[] = {
      {"http://127.0.0.1:" + std::to_string(port) + "/FILELIST.TXT",
       "Der Server ist nicht erreichbar: er nimmt keine Verbindung an."},
      {"http://update.nowhere.invalid/FILELIST.TXT",
       "Der Name des Servers oder Proxy-Servers ist unbekannt."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    UpdateTransfer t;
    Labels labels;
    labels.Wire(t);
    t.GetUrl(c.url);
    EXPECT_TRUE(t.Failed());
    EXPECT_EQ(labels.stat, std::vector<std::string>{c.reason});
    EXPECT_FALSE(t.Inet1.ResponseInfo().empty()) << "the transfer's own report stays for the window";
  }
}

// While a body trickles in, the figure follows the bytes; an answer that
// is not the file (a proxy asking for its log-in) shows no figure.
TEST(GetUrl, TheFigureFollowsATricklingBodyAndAProxysAnswerIsNoProgress) {
  testsupport::TempDir root;
  Server web({"origin", root.path()});
  {
    UpdateTransfer t;
    Labels labels;
    labels.Wire(t);
    t.GetUrl(web.Url("http", "/trickle/10"));
    ASSERT_FALSE(labels.progress.empty());
    EXPECT_EQ(labels.progress.back(), "100,00%");
    bool between = false;
    for (const std::string& p : labels.progress) between = between || (p != "100,00%" && p != "0,00%");
    EXPECT_TRUE(between) << "only " << labels.progress.size() << " figures, none on the way";
  }
  {
    Server proxy({"proxy", "anna", "geheim"});
    UpdateTransfer t;
    Labels labels;
    labels.Wire(t);
    t.Inet1.Proxy = "127.0.0.1:" + std::to_string(proxy.port());
    t.GetUrl(web.Url("http", "/echo-headers"));
    EXPECT_EQ(t.Inet1.Status(), 407);
    EXPECT_TRUE(labels.progress.empty()) << labels.progress.front();
  }
}

}  // namespace
