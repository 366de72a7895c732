#include "foundation/PriceValueMemo.h"

#include "foundation/modIniIO.h"

namespace {
// A line end is no value a line can hold: it stands for "missing".
constexpr std::string_view kMissing = "\n";
}  // namespace

bool PriceValueMemo::Check(const std::string& file) {
  // The view of no section tells whether the file's entry changed without
  // asking the cache for the file again.
  if (checked_ && entry_.Current() && file == file_) return false;
  values_.clear();
  file_ = file;
  IniReadSection("", file_, entry_);
  checked_ = true;
  return true;
}

const std::string* PriceValueMemo::Find(std::string_view section, std::string_view key) {
  name_.assign(section);
  name_ += '\n';
  name_.append(key);
  auto it = values_.find(name_);
  if (it == values_.end()) it = values_.emplace(name_, IniGetValue(section, key, kMissing, 0, file_)).first;
  return it->second == kMissing ? nullptr : &it->second;
}
