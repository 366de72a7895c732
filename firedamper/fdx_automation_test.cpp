// FDXDIM as an automation server, driven from outside over a private
// session bus (platform/automation/session): the bus starts the program
// through its registered service file; the test is the outside program. It
// gives a request, calculates it, stores the chosen row through the windows
// as a person would and hears the event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/client_testutil.h"

namespace {

using automation_test::BusClient;
using automation_test::KeyOf;

const std::string kName = "de.veltram.FDXDIM";
const std::string kIface = "de.veltram.FDXDIM.clsInterOp";
const std::string kLife = "de.veltram.Automation";

std::int32_t Handle(BusClient& c, const std::string& form, const std::string& control) {
  return automation_test::FindControl(c, kName, form, control);
}

void Click(BusClient& c, std::int32_t handle) { automation_test::ClickControl(c, kName, handle); }

TEST(FdxAutomation, AClientCalculatesARequestAndHearsTheStoredPosition) {
  BusClient client;
  const std::string project = automation_test::SessionCopy(FDX_FIXTURE, "LEER.VYD");
  ASSERT_FALSE(client.HasOwner(kName)) << "the program must be started by the bus, not be running already";
  auto fdx = client.Proxy(kName, automation_test::CreateInstance(client, kName, "/clsInterOp"));
  const std::uint32_t pid = client.OwnerPid(kName);
  ASSERT_NE(pid, 0u);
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

  const std::int32_t toPosition = Handle(client, "FDX_DIM", "cmdToPos");
  const std::int32_t kindN = Handle(client, "TOPOSLIS", "cmdNorm");
  ASSERT_NE(toPosition, 0);
  ASSERT_NE(kindN, 0);
  Click(client, toPosition);
  // The kind button's click may come round before the store window shows
  // and is then refused, as a person could not reach it: click again.
  for (int attempt = 0; attempt < 20 && saved.empty(); ++attempt) {
    Click(client, kindN);
    client.WaitFor([&] { return !saved.empty(); }, 500);
  }
  ASSERT_TRUE(client.WaitFor([&] { return !saved.empty(); })) << "no PositionSaved";
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], "FDXD000 I");
  EXPECT_EQ(KeyOf(project, "FDXD000", "Position"), "01.001^N");
  EXPECT_EQ(KeyOf(project, "FDXD000", "Bm"), "400");
  EXPECT_NE(KeyOf(project, "FDXD000", "BEST"), "");

  fdx->callMethod("Release").onInterface(kLife);
  EXPECT_TRUE(client.WaitEnded(kName, pid)) << "FDXDIM still runs after the release";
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

  fdxA->callMethod("Release").onInterface(kLife);
  ASSERT_TRUE(a.WaitEnded(kName, pid));
  auto fdxB = b.Proxy(kName, automation_test::CreateInstance(b, kName, "/clsInterOp"));
  EXPECT_NE(b.OwnerPid(kName), pid);
  fdxB->callMethod("OpenFile").onInterface(kIface).withArguments(second);
  fdxB->callMethod("set_Width").onInterface(kIface).withArguments(std::int32_t{700});
  fdxB->callMethod("get_Width").onInterface(kIface).storeResultsTo(width);
  EXPECT_EQ(width, 700);
  const std::uint32_t pidB = b.OwnerPid(kName);
  fdxB->callMethod("Release").onInterface(kLife);
  EXPECT_TRUE(b.WaitEnded(kName, pidB));
}

}  // namespace
