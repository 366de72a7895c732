// SNXDIM as an automation server, driven from outside over a private
// session bus (platform/automation/session): the bus starts the program
// through its registered service file; the test is the outside program.
#include <gtest/gtest.h>

#include <string>

#include "foundation/automation_testutil.h"

namespace {

using automation_test::BusClient;

const automation_test::SuiteServer kSnx("SNXDIM");
const std::string& kIface = kSnx.classInterface;

// The session gets a copy of the demo project, so the file in the test data folder is not the one
// opened.
std::string ProjectCopy() { return automation_test::SessionCopy(SNX_TESTDATA_DIR "/PROJEKT.VYD", "PROJEKT.VYD"); }

TEST(SnxAutomation, AClientOpensRequestsCalculatesAndReleasesTheProgram) {
  BusClient client;
  const std::string project = ProjectCopy();
  automation_test::Started started = automation_test::StartByTheBus(client, kSnx);
  ASSERT_NE(started.pid, 0u);
  auto& snx = started.instance;
  snx->finishRegistration();

  snx->callMethod("OpenFile").onInterface(kIface).withArguments(project);
  std::int32_t done = -1;
  // Pressure drop and flow noise go over in tenths: 1000 is 100 Pa and 450 is 45 dB(A), while 5000
  // m3/h and the last argument, 15 dB at 250 Hz, are whole units. The explicit int32 types matter
  // because the D-Bus signature of the call is built from them.
  snx->callMethod("NewOptimization")
      .onInterface(kIface)
      .withArguments(std::int32_t{5000}, std::int32_t{1000}, std::int32_t{450}, std::string("01.009"),
                     std::int32_t{0}, std::int32_t{0}, std::int32_t{0}, std::int32_t{15})
      .storeResultsTo(done);
  EXPECT_EQ(done, 0);
  snx->callMethod("StartOptimization").onInterface(kIface);
  // An unknown section must neither fail the call nor leave an error text, which GetLastError
  // shows further down.
  snx->callMethod("LoadPosition").onInterface(kIface).withArguments(std::string("no such section"));
  std::int32_t hwnd = 0;
  snx->callMethod("GetHwnd").onInterface(kIface).storeResultsTo(hwnd);
  EXPECT_NE(hwnd, 0);
  // Starts non-empty so that only a real reply can make it empty.
  std::string last = "x";
  snx->callMethod("GetLastError").onInterface(kIface).storeResultsTo(last);
  EXPECT_EQ(last, "");

  EXPECT_TRUE(automation_test::ReleaseAndWaitEnded(client, kSnx, *snx, started.pid))
      << "SNXDIM still runs after the release";
}

}  // namespace
