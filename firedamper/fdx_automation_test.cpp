// FDXDIM as an automation server, driven from outside over a private
// session bus (platform/automation/session): the bus starts the program
// through its registered service file; the test is the outside program. It
// gives a request, calculates it, stores the chosen row through the windows
// as a person would and hears the event.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/automation/client_testutil.h"

namespace fs = std::filesystem;

namespace {

using automation_test::BusClient;

const std::string kName = "de.veltram.FDXDIM";
const std::string kIface = "de.veltram.FDXDIM.clsInterOp";
const std::string kLife = "de.veltram.Automation";

std::string KeyOf(const std::string& file, const std::string& section, const std::string& key) {
  std::ifstream in(file, std::ios::binary);
  std::string line, current;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') current = line.substr(1, line.find(']') - 1);
    if (current == section && line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "";
}

std::int32_t Handle(BusClient& c, const std::string& form, const std::string& control) {
  std::int32_t h = 0;
  c.Proxy(kName, "/window")
      ->callMethod("FindControl")
      .onInterface("de.veltram.Window")
      .withArguments(form, control, std::int32_t{-1})
      .storeResultsTo(h);
  return h;
}

void Click(BusClient& c, std::int32_t handle) {
  c.Proxy(kName, "/window")->callMethod("Click").onInterface("de.veltram.Window").withArguments(handle);
}

TEST(FdxAutomation, AClientCalculatesARequestAndHearsTheStoredPosition) {
  BusClient client;
  const char* folder = std::getenv("AUTOMATION_TEST_FOLDER");
  const std::string project = std::string(folder ? folder : fs::temp_directory_path().string()) + "/LEER.VYD";
  fs::copy_file(FDX_FIXTURE, project, fs::copy_options::overwrite_existing);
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

}  // namespace
