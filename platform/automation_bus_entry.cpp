#include "platform/automation_bus.h"

#include "platform/module.h"
#include "platform/os.h"

namespace automation {

int RunServer(const ClassDescription& description, bool visual, const std::function<void()>& prepare,
              const std::function<bool()>& stop) {
  return os::RequireModule<BusModule>("bus").serve(description, visual, prepare, stop);
}

bool HarnessAsksForWindowInput() {
  return os::GetEnv("VTM_AUTOMATION_WINDOW_INPUT") == "1" && os::GetEnv("VTM_FRONTEND") == "headless";
}

std::shared_ptr<void> ServeWindowInputOfHarness(const ClassDescription& description) {
  if (!HarnessAsksForWindowInput()) return nullptr;
  return os::RequireModule<BusModule>("bus").serveWindowStart(description, /*visual=*/false);
}

}  // namespace automation
