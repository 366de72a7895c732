// VCXDIM as an automation server, driven from outside over a private
// session bus (platform/automation/session): the bus starts the program
// through its registered service file; the test is the outside program. It
// gives a request, calculates it, stores the chosen row through the windows
// as a person would and hears the event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/automation_testutil.h"

namespace {

using automation_test::BusClient;
using automation_test::KeyOf;

const automation_test::SuiteServer kVcx("VCXDIM");
const std::string& kIface = kVcx.classInterface;

TEST(VcxAutomation, AClientCalculatesARequestAndHearsTheStoredPosition) {
  BusClient client;
  const std::string project = automation_test::SessionCopy(VCX_FIXTURE, "CALC.VYD");
  automation_test::Started started = automation_test::StartByTheBus(client, kVcx);
  ASSERT_NE(started.pid, 0u);
  auto& vcx = started.instance;
  std::vector<std::string> saved;
  vcx->uponSignal("PositionSaved").onInterface(kIface).call([&](const std::string& p) { saved.push_back(p); });
  vcx->finishRegistration();

  vcx->callMethod("OpenFile").onInterface(kIface).withArguments(project);
  std::int32_t done = -1;
  // Round types only, 800 m³/h at 50 dB(A) in the duct.
  vcx->callMethod("NewOptimization")
      .onInterface(kIface)
      .withArguments(std::int32_t{800}, std::int32_t{0}, std::int32_t{500}, std::string("01.001"), std::int32_t{0},
                     std::int32_t{-1}, std::int32_t{0})
      .storeResultsTo(done);
  EXPECT_EQ(done, 0);
  vcx->callMethod("StartOptimization").onInterface(kIface);
  std::string last = "x";
  vcx->callMethod("GetLastError").onInterface(kIface).storeResultsTo(last);
  EXPECT_EQ(last, "");
  std::int32_t hwnd = 0;
  vcx->callMethod("GetHwnd").onInterface(kIface).storeResultsTo(hwnd);
  EXPECT_NE(hwnd, 0);

  ASSERT_TRUE(automation_test::StoreThroughTheWindows(client, kVcx, "VCX_DIM", "cmdToPos", saved)) << "no PositionSaved";
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], "VCX000 I");
  EXPECT_EQ(KeyOf(project, "VCX000", "Position"), "01.001^N");
  EXPECT_EQ(KeyOf(project, "VCX000", "Vol"), "800");
  EXPECT_NE(KeyOf(project, "VCX000", "BEST"), "");
  // An unknown section loads nothing and is no failure.
  vcx->callMethod("LoadPosition").onInterface(kIface).withArguments(std::string("vcx000"));

  EXPECT_TRUE(automation_test::ReleaseAndWaitEnded(client, kVcx, *vcx, started.pid))
      << "VCXDIM still runs after the release";
}

}  // namespace
