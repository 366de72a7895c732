// The update window's transfer against a real local web server and proxy.
#include "update/Transfer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
