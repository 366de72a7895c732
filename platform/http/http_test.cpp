// The HTTP transfer against a real local web server and proxy
// (testdata/server.py, started by the tests).
#include "platform/http/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/frontend.h"
#include "platform/http/http_testutil.h"
#include "platform/timers.h"
#include "testsupport/testutil.h"

namespace {

// The folder comes from the build without a trailing slash being added here, so the paths below
// append "/server.pem", "/server.key" and "/ca.pem".
const std::string kData = TESTDATA_DIR;
using nettest::Server;

// `states` keeps every state raised, in order, so comparing it with a one-element vector checks
// both the state and that it was raised exactly once.
struct Outcome {
  std::vector<int> states;
  std::string body;
};

// Runs one GET the way a program waits for it: processing window events
// until the transfer has raised its state event.
Outcome Fetch(net::HttpTransfer& t, const std::string& url, const std::string& proxyHeaders = "") {
  Outcome o;
  t.StateChanged = [&](int state) {
    o.states.push_back(state);
    // The body is drained inside the event; GetChunk returning "" is what ends the loop.
    for (std::string chunk; !(chunk = t.GetChunk(2048)).empty();) o.body += chunk;
  };
  t.URL = url;
  t.Execute(proxyHeaders);
  // A transfer that never ends leaves the loop after 60 seconds with `states` empty, so comparing
  // the states fails instead of the test run hanging.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (t.StillExecuting() && std::chrono::steady_clock::now() < end) ui::DoEvents();
  // The handler refers to the local `o`, while `t` outlives this call; without the reset, a later
  // event would write into a destroyed object.
  t.StateChanged = nullptr;
  return o;
}

std::string Bytes(std::size_t n) {
  std::string s(n, '\0');
  // The i / 251 term breaks the 256-byte period of i * 7: byte 0 is 0, but byte 2048 is (14336 +
  // 8) & 0xFF = 8. Neighbouring 2048-byte chunks therefore differ, and a lost, repeated or swapped
  // one shows in the comparison.
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return s;
}

TEST(HttpTransfer, AGetGivesTheStatusLineHeadersAndTheWholeBodyInChunks) {
  testsupport::TempDir root;
  // 6145 bytes: three full chunks of 2048 and a last one of a single byte, so the short final read
  // is covered too.
  const std::string content = Bytes(2048 * 3 + 1);
  root.Write("PorTaLs/DATA.BIN", content);
  Server server({"origin", root.path()});
  net::HttpTransfer t;
  bool ranInside = false;
  // The event comes from the event processing, not from Execute itself.
  t.URL = server.Url("http", "/PorTaLs/DATA.BIN");
  t.StateChanged = [&](int) { ranInside = true; };
  t.Execute();
  EXPECT_FALSE(ranInside);
  EXPECT_TRUE(t.StillExecuting());
  // Cancelling must leave the control usable, as the same object makes the complete request below.
  t.Cancel();
  EXPECT_FALSE(t.StillExecuting());

  const Outcome o = Fetch(t, server.Url("http", "/PorTaLs/DATA.BIN"));
  EXPECT_EQ(o.states, std::vector<int>{net::HttpTransfer::kResponseCompleted});
  EXPECT_EQ(t.Status(), 200);
  // rfind with position 0 can match only at the very start, so the status line has to come first.
  EXPECT_EQ(t.GetHeader().rfind("HTTP/1.0 200 OK\r\n", 0), 0u) << t.GetHeader();
  EXPECT_EQ(t.GetHeader("Content-length"), "6145");
  EXPECT_EQ(t.GetHeader("content-type"), "application/octet-stream");
  EXPECT_EQ(t.GetHeader("X-Missing"), "");
  EXPECT_EQ(t.ResponseInfo(), "HTTP/1.0 200 OK");
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing thousands of raw bytes.
  EXPECT_TRUE(o.body == content);
  EXPECT_EQ(t.GetChunk(2048), "");
}

TEST(HttpTransfer, ErrorPagesArriveAsResponsesBrokenBodiesAsErrors) {
  testsupport::TempDir root;
  Server server({"origin", root.path()});
  net::HttpTransfer t;

  // The root folder is empty, so this path cannot be found.
  Outcome o = Fetch(t, server.Url("http", "/PorTaLs/FILELIST.TXT"));
  EXPECT_EQ(o.states, std::vector<int>{net::HttpTransfer::kResponseCompleted});
  EXPECT_EQ(t.Status(), 404);
  EXPECT_EQ(t.GetHeader().rfind("HTTP/1.0 404 Not Found\r\n", 0), 0u) << t.GetHeader();
  EXPECT_EQ(o.body, "<html><body>Not Found</body></html>");

  // Fewer bytes than declared: an error, however much came.
  o = Fetch(t, server.Url("http", "/truncated"));
  EXPECT_EQ(o.states, std::vector<int>{net::HttpTransfer::kError});
  EXPECT_FALSE(t.ResponseInfo().empty());

  // A chunked body that breaks off.
  o = Fetch(t, server.Url("http", "/chunked-broken"));
  EXPECT_EQ(o.states, std::vector<int>{net::HttpTransfer::kError});

  // Nobody listening.
  {
    Server other({"origin", root.path()});
    // The port was in use a moment ago, but the server's destructor stops the process and waits
    // for it at the closing brace, so the address is dead by the time of the request. Keeping it
    // in `t.URL` lets it outlive the scope.
    t.URL = other.Url("http", "/");
  }
  o = Fetch(t, t.URL);
  EXPECT_EQ(o.states, std::vector<int>{net::HttpTransfer::kError});
  // No status may be left over from the earlier requests on this control.
  EXPECT_EQ(t.Status(), 0);
}

TEST(HttpTransfer, ABodyWithoutLengthEndsAtTheCloseAndMayHoldSixteenMebibytes) {
  testsupport::TempDir root;
  Server server({"origin", root.path()});
  net::HttpTransfer t;
  Outcome o = Fetch(t, server.Url("http", "/nolength/100000"));
  EXPECT_EQ(o.states, std::vector<int>{net::HttpTransfer::kResponseCompleted});
  EXPECT_EQ(t.GetHeader("Content-Length"), "");
  EXPECT_EQ(o.body, std::string(100000, 'n'));

  // The limit is inclusive: 16777216 bytes still complete, 16777217 end as an error whose text
  // names the limit.
  const std::int64_t limit = 16 * 1024 * 1024;
  o = Fetch(t, server.Url("http", "/nolength/" + std::to_string(limit)));
  EXPECT_EQ(o.states, std::vector<int>{net::HttpTransfer::kResponseCompleted});
  EXPECT_EQ(static_cast<std::int64_t>(o.body.size()), limit);

  o = Fetch(t, server.Url("http", "/nolength/" + std::to_string(limit + 1)));
  EXPECT_EQ(o.states, std::vector<int>{net::HttpTransfer::kError});
  EXPECT_NE(t.ResponseInfo().find("16777216"), std::string::npos) << t.ResponseInfo();
}

TEST(HttpTransfer, HttpsChecksTheServerCertificate) {
  testsupport::TempDir root;
  root.Write("PorTaLs/FILELIST.TXT", "[VERSION]\r\nNR=1\r\n");
  Server server({"origin", root.path(), "--tls", kData + "/server.pem", kData + "/server.key"});
  net::HttpTransfer t;
  // Signed by a certificate authority nobody trusts.
  Outcome o = Fetch(t, server.Url("https", "/PorTaLs/FILELIST.TXT"));
  EXPECT_EQ(o.states, std::vector<int>{net::HttpTransfer::kError});
  EXPECT_EQ(o.body, "");
  // Trusted through the extra authority file.
  t.CaFile = kData + "/ca.pem";
  o = Fetch(t, server.Url("https", "/PorTaLs/FILELIST.TXT"));
  EXPECT_EQ(o.states, std::vector<int>{net::HttpTransfer::kResponseCompleted});
  EXPECT_EQ(t.Status(), 200);
  EXPECT_EQ(o.body, "[VERSION]\r\nNR=1\r\n");
}

TEST(HttpTransfer, TheProxyAsksForItsLogInAndItsHeaderGoesToTheProxyOnly) {
  testsupport::TempDir root;
  Server origin({"origin", root.path()});
  Server tls({"origin", root.path(), "--tls", kData + "/server.pem", kData + "/server.key"});
  Server proxy({"proxy", "", ""});
  const std::string header = "Proxy-Authorization: Basic Og==\r\n";  // user "" and password ""

  net::HttpTransfer t;
  t.CaFile = kData + "/ca.pem";
  // Without a proxy the proxy header is not sent anywhere.
  Outcome o = Fetch(t, origin.Url("http", "/echo-headers"), header);
  EXPECT_EQ(t.Status(), 200);
  EXPECT_EQ(o.body.find("Proxy-Authorization"), std::string::npos) << o.body;

  t.Proxy = "127.0.0.1:" + std::to_string(proxy.port());
  for (const std::string scheme : {"http", "https"}) {
    // Each scheme needs its own origin, since only `tls` was started with a certificate; both are
    // reached through the one proxy.
    const std::string url = (scheme == "http" ? origin : tls).Url(scheme, "/echo-headers");
    o = Fetch(t, url);
    EXPECT_EQ(o.states, std::vector<int>{net::HttpTransfer::kResponseCompleted}) << scheme;
    // For https the refusal answers the CONNECT, before any tunnel to the server exists, yet it
    // must still arrive as a completed response.
    EXPECT_EQ(t.Status(), 407) << scheme;
    const std::string h = t.GetHeader();
    EXPECT_EQ(h.rfind("HTTP/1.0 407 Proxy Authentication Required\r\n", 0), 0u) << scheme << h;
    EXPECT_NE(h.find("Proxy-Authenticate: Basic realm=\"Suite Test Proxy\"\r\n"), std::string::npos) << h;

    // A login other than the expected one is refused as well, so the mere presence of the header
    // does not let a request through.
    o = Fetch(t, url, "Proxy-Authorization: Basic d3Jvbmc6d3Jvbmc=\r\n");
    EXPECT_EQ(t.Status(), 407) << scheme;

    o = Fetch(t, url, header);
    EXPECT_EQ(o.states, std::vector<int>{net::HttpTransfer::kResponseCompleted}) << scheme;
    EXPECT_EQ(t.Status(), 200) << scheme << t.GetHeader();
    EXPECT_EQ(t.GetHeader().find("407"), std::string::npos) << t.GetHeader();
    EXPECT_NE(o.body.find("Host: localhost"), std::string::npos) << o.body;
    EXPECT_EQ(o.body.find("Proxy-Authorization"), std::string::npos) << scheme << o.body;
  }
}

TEST(HttpTransfer, TheEnvironmentsProxyIsNotUsed) {
  testsupport::TempDir root;
  Server origin({"origin", root.path()});
  ::setenv("http_proxy", "http://127.0.0.1:9", 1);
  // Made while the variable is set, so reading it at construction or at Execute would both be
  // noticed: the request would go to port 9 instead of the origin. The variable is removed before
  // the checks, so later tests in this process do not inherit it.
  net::HttpTransfer t;
  const Outcome o = Fetch(t, origin.Url("http", "/echo-headers"));
  ::unsetenv("http_proxy");
  EXPECT_EQ(t.Status(), 200);
  EXPECT_EQ(o.states, std::vector<int>{net::HttpTransfer::kResponseCompleted});
}

}  // namespace
