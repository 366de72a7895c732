// FDXDIM as an automation server, driven from outside over a private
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

const automation_test::SuiteServer kFdx("FDXDIM");
const std::string& kName = kFdx.name;
const std::string& kIface = kFdx.classInterface;

TEST(FdxAutomation, AClientCalculatesARequestAndHearsTheStoredPosition) {
  BusClient client;
  const std::string project = automation_test::SessionCopy(FDX_FIXTURE, "LEER.VYD");
  automation_test::Started started = automation_test::StartByTheBus(client, kFdx);
  ASSERT_NE(started.pid, 0u);
  auto& fdx = started.instance;
  std::vector<std::string> saved;
  fdx->uponSignal("PositionSaved").onInterface(kIface).call([&](const std::string& p) { saved.push_back(p); });
  fdx->finishRegistration();

  fdx->callMethod("OpenFile").onInterface(kIface).withArguments(project);
  std::int32_t done = -1;
  fdx->callMethod("NewOptimization")
      .onInterface(kIface)
      .withArguments(std::int32_t{2000}, std::int32_t{0}, std::int32_t{0}, std::string("01.001"), std::int32_t{-400},
                     std::int32_t{300}, std::int32_t{0})
      .storeResultsTo(done);
  EXPECT_EQ(done, 0);
  fdx->callMethod("StartOptimization").onInterface(kIface);
  std::int32_t width = 0;
  fdx->callMethod("get_Width").onInterface(kIface).storeResultsTo(width);
  EXPECT_EQ(width, 400);

  ASSERT_TRUE(automation_test::StoreThroughTheWindows(client, kFdx, "FDX_DIM", "cmdToPos", saved)) << "no PositionSaved";
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], "FDXD000 I");
  EXPECT_EQ(KeyOf(project, "FDXD000", "Position"), "01.001^N");
  EXPECT_EQ(KeyOf(project, "FDXD000", "Bm"), "400");
  EXPECT_NE(KeyOf(project, "FDXD000", "BEST"), "");

  EXPECT_TRUE(automation_test::ReleaseAndWaitEnded(client, kFdx, *fdx, started.pid))
      << "FDXDIM still runs after the release";
}

// Two clients of the one program: while the first holds it, the second is
// refused with a clear error, so it cannot change what the first reads;
// once the first has released it, the second gets a program of its own.
TEST(FdxAutomation, ASecondClientCannotChangeWhatTheFirstReads) {
  BusClient a, b;
  const std::string first = automation_test::SessionCopy(FDX_FIXTURE, "A.VYD");
  const std::string second = automation_test::SessionCopy(FDX_FIXTURE, "B.VYD");
  auto fdxA = a.Proxy(kName, automation_test::CreateInstance(a, kName, "/clsInterOp"));
  const std::uint32_t pid = a.OwnerPid(kName);
  ASSERT_NE(pid, 0u);
  fdxA->callMethod("OpenFile").onInterface(kIface).withArguments(first);
  fdxA->callMethod("set_Width").onInterface(kIface).withArguments(std::int32_t{400});

  std::string message;
  EXPECT_EQ(automation_test::ErrorOf([&] { automation_test::CreateInstance(b, kName, "/clsInterOp"); }, &message),
            "de.veltram.Error");
  EXPECT_NE(message.find("FDXDIM serves another client"), std::string::npos) << message;
  std::int32_t width = 0;
  fdxA->callMethod("get_Width").onInterface(kIface).storeResultsTo(width);
  EXPECT_EQ(width, 400);

  ASSERT_TRUE(automation_test::ReleaseAndWaitEnded(a, kFdx, *fdxA, pid));
  auto fdxB = b.Proxy(kName, automation_test::CreateInstance(b, kName, "/clsInterOp"));
  EXPECT_NE(b.OwnerPid(kName), pid);
  fdxB->callMethod("OpenFile").onInterface(kIface).withArguments(second);
  fdxB->callMethod("set_Width").onInterface(kIface).withArguments(std::int32_t{700});
  fdxB->callMethod("get_Width").onInterface(kIface).storeResultsTo(width);
  EXPECT_EQ(width, 700);
  const std::uint32_t pidB = b.OwnerPid(kName);
  EXPECT_TRUE(automation_test::ReleaseAndWaitEnded(b, kFdx, *fdxB, pidB));
}

}  // namespace
