// SNXDIM as an automation server, driven from outside over a private
// session bus (platform/automation/session): the bus starts the program
// through its registered service file; the test is the outside program.
#include <gtest/gtest.h>

#include <string>

#include "platform/automation/client_testutil.h"

namespace {

using automation_test::BusClient;

const std::string kName = "de.veltram.SNXDIM";
const std::string kIface = "de.veltram.SNXDIM.clsInterOp";
const std::string kLife = "de.veltram.Automation";

std::string ProjectCopy() { return automation_test::SessionCopy(SNX_TESTDATA_DIR "/PROJEKT.VYD", "PROJEKT.VYD"); }

TEST(SnxAutomation, AClientOpensRequestsCalculatesAndReleasesTheProgram) {
  BusClient client;
  const std::string project = ProjectCopy();
  ASSERT_FALSE(client.HasOwner(kName)) << "the program must be started by the bus, not be running already";
  auto snx = client.Proxy(kName, automation_test::CreateInstance(client, kName, "/clsInterOp"));
  const std::uint32_t pid = client.OwnerPid(kName);
  ASSERT_NE(pid, 0u);
  snx->finishRegistration();

  snx->callMethod("OpenFile").onInterface(kIface).withArguments(project);
  std::int32_t done = -1;
  snx->callMethod("NewOptimization")
      .onInterface(kIface)
      .withArguments(std::int32_t{5000}, std::int32_t{1000}, std::int32_t{450}, std::string("01.009"),
                     std::int32_t{0}, std::int32_t{0}, std::int32_t{0}, std::int32_t{15})
      .storeResultsTo(done);
  EXPECT_EQ(done, 0);
  snx->callMethod("StartOptimization").onInterface(kIface);
  snx->callMethod("LoadPosition").onInterface(kIface).withArguments(std::string("no such section"));
  std::int32_t hwnd = 0;
  snx->callMethod("GetHwnd").onInterface(kIface).storeResultsTo(hwnd);
  EXPECT_NE(hwnd, 0);
  std::string last = "x";
  snx->callMethod("GetLastError").onInterface(kIface).storeResultsTo(last);
  EXPECT_EQ(last, "");

  snx->callMethod("Release").onInterface(kLife);
  EXPECT_TRUE(client.WaitEnded(kName, pid)) << "SNXDIM still runs after the release";
}

}  // namespace
