#pragma once
// What the automation tests of the suite's programs share: each drives its
// program from outside over a private session bus, as a client program
// would. The bus starts the program for the first instance of its class,
// the test works the class, stores a row through the windows as a person
// would, and releases the instance, after which the program must end.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/client_testutil.h"

namespace automation_test {

// The interface of every instance's life (Create, Release).
inline const std::string kLifeInterface = "de.veltram.Automation";

// A suite program's automation server: its name on the bus and the
// interface of its class clsInterOp, from the program's name on disk.
struct SuiteServer {
  explicit SuiteServer(const std::string& program)
      : name("de.veltram." + program), classInterface(name + ".clsInterOp") {}
  std::string name;
  std::string classInterface;
};

// An instance of the class and the program's process that serves it.
struct Started {
  std::unique_ptr<sdbus::IProxy> instance;
  std::uint32_t pid = 0;
};

// The first instance of the program's class: the bus starts the program
// for it. A program that runs already (started otherwise than by the bus)
// or that has no process is a failure of the test; pid is then 0, for the
// caller to stop at.
inline Started StartByTheBus(BusClient& client, const SuiteServer& server) {
  Started s;
  if (client.HasOwner(server.name)) {
    ADD_FAILURE() << server.name << " must be started by the bus, not be running already";
    return s;
  }
  s.instance = client.Proxy(server.name, CreateInstance(client, server.name, "/clsInterOp"));
  s.pid = client.OwnerPid(server.name);
  if (s.pid == 0) ADD_FAILURE() << server.name << " has no process on the bus";
  return s;
}

// Stores the calculated row as a person would: a click on the window
// `form`'s to-position button `button`, then on the "Normal" kind button of
// the store window. The kind button's click waits in the program's message
// loop and may come round before the store window shows; it is then
// refused, as a person could not reach a hidden button, so it is clicked
// again until `saved` (filled by the PositionSaved signal) holds the
// position. After the store the window is gone, so a second store cannot
// happen. False when no position came.
inline bool StoreThroughTheWindows(BusClient& client, const SuiteServer& server, const std::string& form,
                                   const std::string& button, const std::vector<std::string>& saved) {
  const std::int32_t toPosition = FindControl(client, server.name, form, button);
  const std::int32_t kindN = FindControl(client, server.name, "TOPOSLIS", "cmdNorm");
  if (toPosition == 0 || kindN == 0) {
    ADD_FAILURE() << server.name << " shows no " << (toPosition == 0 ? form + "." + button : "TOPOSLIS.cmdNorm");
    return false;
  }
  ClickControl(client, server.name, toPosition);
  for (int attempt = 0; attempt < 20 && saved.empty(); ++attempt) {
    ClickControl(client, server.name, kindN);
    client.WaitFor([&] { return !saved.empty(); }, 500);
  }
  return client.WaitFor([&] { return !saved.empty(); });
}

// Releases the instance; true once the program `pid` has ended and left
// the bus.
inline bool ReleaseAndWaitEnded(BusClient& client, const SuiteServer& server, sdbus::IProxy& instance,
                                std::uint32_t pid) {
  instance.callMethod("Release").onInterface(kLifeInterface);
  return client.WaitEnded(server.name, pid);
}

}  // namespace automation_test
