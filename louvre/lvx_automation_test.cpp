// LVXDIM as an automation server, driven from outside over a private
// session bus (platform/automation/session): the bus starts the program
// through its registered service file; the test is the outside program. It
// gives a request for a single damper, calculates it, stores the chosen row
// through the windows as a person would and hears the event; releasing the
// class ends the program without its unload steps, so no settings file is
// written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "foundation/automation_testutil.h"

namespace {

using automation_test::BusClient;
using automation_test::KeyOf;

const automation_test::SuiteServer kLvx("LVXDIM");
const std::string& kIface = kLvx.classInterface;

// The files under the user's settings folder whose name holds LVXDIM.
std::vector<std::string> LouvreSettingsFiles() {
  std::vector<std::string> found;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (!config || !std::filesystem::exists(config)) return found;
  for (const auto& e : std::filesystem::recursive_directory_iterator(config))
    if (e.is_regular_file() && e.path().filename().string().find("LVXDIM") != std::string::npos)
      found.push_back(e.path().string());
  return found;
}

TEST(LvxAutomation, AClientCalculatesADamperHearsTheStoredPositionAndTheReleaseSavesNothing) {
  BusClient client;
  const std::string project = automation_test::SessionCopy(LVX_FIXTURE, "BUS.VYD");
  automation_test::Started started = automation_test::StartByTheBus(client, kLvx);
  ASSERT_NE(started.pid, 0u);
  auto& lvx = started.instance;
  std::vector<std::string> saved;
  lvx->uponSignal("PositionSaved").onInterface(kIface).call([&](const std::string& p) { saved.push_back(p); });
  lvx->finishRegistration();

  lvx->callMethod("OpenFile").onInterface(kIface).withArguments(project);
  std::int32_t done = -1;
  // A single louvre damper for 2000 m³/h, under the position 01.001.
  lvx->callMethod("NewOptimization")
      .onInterface(kIface)
      .withArguments(std::int32_t{2000}, std::int32_t{0}, std::int32_t{0}, std::string("01.001"), std::int32_t{0},
                     std::int32_t{0}, std::int32_t{0}, std::int32_t{1})
      .storeResultsTo(done);
  EXPECT_EQ(done, 0);
  lvx->callMethod("StartOptimization").onInterface(kIface);
  std::int32_t hwnd = 0;
  lvx->callMethod("GetHwnd").onInterface(kIface).storeResultsTo(hwnd);
  EXPECT_NE(hwnd, 0);

  // A group that is none of the three is refused, and says why.
  lvx->callMethod("NewOptimization")
      .onInterface(kIface)
      .withArguments(std::int32_t{2000}, std::int32_t{0}, std::int32_t{0}, std::string("01.001"), std::int32_t{0},
                     std::int32_t{0}, std::int32_t{0}, std::int32_t{3})
      .storeResultsTo(done);
  EXPECT_EQ(done, -1);
  std::string last;
  lvx->callMethod("GetLastError").onInterface(kIface).storeResultsTo(last);
  EXPECT_EQ(last, "Ungültiger Wert für lType übergeben (nur 0 bis 2 erlaubt)!");
  lvx->callMethod("NewOptimization")
      .onInterface(kIface)
      .withArguments(std::int32_t{2000}, std::int32_t{0}, std::int32_t{0}, std::string("01.001"), std::int32_t{0},
                     std::int32_t{0}, std::int32_t{0}, std::int32_t{1})
      .storeResultsTo(done);
  EXPECT_EQ(done, 0);
  lvx->callMethod("StartOptimization").onInterface(kIface);

  ASSERT_TRUE(automation_test::StoreThroughTheWindows(client, kLvx, "LVX_DIM", "cmdToPos", saved))
      << "no PositionSaved";
  ASSERT_EQ(saved.size(), 1u);
  ASSERT_TRUE(std::regex_match(saved[0], std::regex("LVX[0-9]{3} I"))) << saved[0];
  const std::string section = saved[0].substr(0, 6);
  EXPECT_EQ(KeyOf(project, section, "Position"), "01.001^N");
  EXPECT_EQ(KeyOf(project, section, "Vol"), "2000");
  EXPECT_NE(KeyOf(project, section, "BEST"), "");
  EXPECT_NE(KeyOf(project, section, "Prei1"), "");
  // The section name the event gave loads that position; one that no row
  // holds loads nothing and is no failure.
  lvx->callMethod("LoadPosition").onInterface(kIface).withArguments(section);
  lvx->callMethod("LoadPosition").onInterface(kIface).withArguments(std::string("lvx000"));

  EXPECT_TRUE(automation_test::ReleaseAndWaitEnded(client, kLvx, *lvx, started.pid))
      << "LVXDIM still runs after the release";
  EXPECT_EQ(LouvreSettingsFiles(), std::vector<std::string>{}) << "the release ran the unload steps";
}

}  // namespace
