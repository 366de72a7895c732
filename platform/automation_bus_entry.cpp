#include "platform/automation_bus.h"

#include "platform/module.h"

namespace automation {

int RunServer(const ClassDescription& description, bool visual, const std::function<void()>& prepare,
              const std::function<bool()>& stop) {
  return os::RequireModule<BusModule>("bus").serve(description, visual, prepare, stop);
}

}  // namespace automation
