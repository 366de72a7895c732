#pragma once
// Helpers of the forms model's tests: an event log that handlers write to.
#include <string>
#include <vector>

namespace ui::testing {

struct EventLog {
  std::vector<std::string> entries;
  void Add(std::string e) { entries.push_back(std::move(e)); }
  // The entries since the last Take, emptying the log.
  std::vector<std::string> Take() {
    std::vector<std::string> v;
    v.swap(entries);
    return v;
  }
};

using Events = std::vector<std::string>;

}  // namespace ui::testing
