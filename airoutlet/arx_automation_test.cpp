// ARX_DIM as an automation server, driven from outside over a private
// session bus (platform/automation/session): the bus starts the program
// through its registered service file; the test is the outside program.
// It works the class as the main job does, stores the best row through the
// windows as a person would (the server lets its client click, see
// VTM_AUTOMATION_WINDOW_INPUT) and hears the event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/automation_testutil.h"

namespace {

using automation_test::BusClient;
using automation_test::ErrorOf;
using automation_test::KeyOf;

const automation_test::SuiteServer kArx("ARX_DIM");
const std::string& kName = kArx.name;
const std::string& kIface = kArx.classInterface;
const std::string& kLife = automation_test::kLifeInterface;

std::string Create(BusClient& c) { return automation_test::CreateInstance(c, kName, "/clsInterOp"); }

// A copy of the demo project in the session's own folder.
std::string DemoCopy(const std::string& name) {
  return automation_test::SessionCopy(std::string(ARX_BIN_DIR) + "/DEMO.VYD", name);
}

TEST(ArxAutomation, AClientWorksTheProgramFromRequestToStoredPosition) {
  BusClient client;
  const std::string project = DemoCopy("DEMO.VYD");
  automation_test::Started started = automation_test::StartByTheBus(client, kArx);
  ASSERT_NE(started.pid, 0u);
  auto& arx = started.instance;
  std::vector<std::string> saved;
  arx->uponSignal("PositionSaved").onInterface(kIface).call([&](const std::string& p) { saved.push_back(p); });
  arx->finishRegistration();

  arx->callMethod("OpenFile").onInterface(kIface).withArguments(project);
  // The 6 m x 5 m x 3 m office of the main job: four air changes, at most
  // 50 Pa and 35 dB(A), supply air, shape option 1, under a number that no
  // position of the demo project holds.
  std::int32_t done = -1;
  arx->callMethod("NewOptimization")
      .onInterface(kIface)
      .withArguments(std::int32_t{-40}, std::int32_t{500}, std::int32_t{350}, std::string("02.001"), std::int32_t{500},
                     std::int32_t{300}, std::int32_t{600}, std::int32_t{0}, std::int32_t{0}, std::int32_t{1})
      .storeResultsTo(done);
  EXPECT_EQ(done, 0);
  arx->callMethod("StartOptimization").onInterface(kIface);
  const auto results = arx->getProperty("ResultCount").onInterface(kIface).get<std::int32_t>();
  EXPECT_GT(results, 0);
  std::int32_t hwnd = 0;
  arx->callMethod("GetHwnd").onInterface(kIface).storeResultsTo(hwnd);
  EXPECT_NE(hwnd, 0);

  // The person's part: the to-position button, then the first kind button
  // of the store window that it opens.
  ASSERT_TRUE(automation_test::StoreThroughTheWindows(client, kArx, "ARX", "Command3", saved)) << "no PositionSaved";
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].rfind("I ARX", 0), 0u) << saved[0];
  const std::string section = saved[0].substr(2);
  EXPECT_NE(KeyOf(project, section, "BEST"), "") << section << " is not in the project file";
  EXPECT_EQ(KeyOf(project, section, "Version"), "V1.1");
  EXPECT_EQ(KeyOf(project, section, "Position"), "02.001^N");

  EXPECT_TRUE(automation_test::ReleaseAndWaitEnded(client, kArx, *arx, started.pid))
      << "ARX_DIM still runs after the release";
}

TEST(ArxAutomation, FailuresAreAnsweredAndTheServerGoesOn) {
  BusClient client;
  auto arx = client.Proxy(kName, Create(client));
  auto second = client.Proxy(kName, Create(client));
  const std::uint32_t pid = client.OwnerPid(kName);

  // The class's own refusal: -1 and the text for GetLastError.
  std::int32_t done = 0;
  arx->callMethod("NewOptimization")
      .onInterface(kIface)
      .withArguments(std::int32_t{100}, std::int32_t{0}, std::int32_t{0}, std::string("1"), std::int32_t{0},
                     std::int32_t{0}, std::int32_t{0}, std::int32_t{0}, std::int32_t{0}, std::int32_t{4})
      .storeResultsTo(done);
  EXPECT_EQ(done, -1);
  std::string last;
  arx->callMethod("GetLastError").onInterface(kIface).storeResultsTo(last);
  EXPECT_EQ(last, "Ungültiger Wert für lType übergeben (nur 0 bis 3 erlaubt)!");

  // Arguments of the wrong type are refused before the class sees them.
  std::string message;
  EXPECT_EQ(ErrorOf([&] { arx->callMethod("OpenFile").onInterface(kIface).withArguments(std::int32_t{5}); }, &message),
            "org.freedesktop.DBus.Error.InvalidArgs");
  EXPECT_NE(message, "");
  EXPECT_EQ(ErrorOf([&] { arx->callMethod("LoadPosition").onInterface(kIface); }),
            "org.freedesktop.DBus.Error.InvalidArgs");

  // A released instance is gone from the bus; the other one keeps the
  // program and is served.
  second->callMethod("Release").onInterface(kLife);
  EXPECT_EQ(ErrorOf([&] { second->callMethod("GetHwnd").onInterface(kIface); }),
            "org.freedesktop.DBus.Error.UnknownObject");
  std::int32_t hwnd = 0;
  arx->callMethod("GetHwnd").onInterface(kIface).storeResultsTo(hwnd);
  EXPECT_NE(hwnd, 0);
  EXPECT_EQ(client.OwnerPid(kName), pid);

  EXPECT_TRUE(automation_test::ReleaseAndWaitEnded(client, kArx, *arx, pid));
}

TEST(ArxAutomation, AClientThatDiesWithoutReleaseDoesNotLeaveTheProgramRunning) {
  BusClient client;
  automation_test::DyingClient dying(kName, "/clsInterOp");
  ASSERT_TRUE(dying.Created());
  const std::uint32_t pid = client.OwnerPid(kName);
  ASSERT_NE(pid, 0u);
  dying.Die();
  EXPECT_TRUE(client.WaitEnded(kName, pid)) << "ARX_DIM still runs after its client died";
}

}  // namespace
