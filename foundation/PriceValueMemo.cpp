#include "foundation/PriceValueMemo.h"

#include <cstring>
#include <utility>

#include "foundation/modIniIO.h"

namespace {
// A line end is no value a line can hold: it stands for "missing".
constexpr std::string_view kMissing = "\n";
}  // namespace

bool PriceValueMemo::Check(const std::string& file) {
  // The view of no section tells whether the file's entry changed without
  // asking the cache for the file again.
  if (checked_ && entry_.Current() && file == file_) return false;
  if (used_ != 0) {
    for (Slot& s : slots_) s = Slot{};
    used_ = 0;
  }
  entries_.clear();
  file_ = file;
  IniReadSection("", file_, entry_);
  checked_ = true;
  return true;
}

std::uint64_t PriceValueMemo::Hash(std::string_view section, std::string_view key) {
  // FNV-1a over both names with the line end between them: the names are
  // a few bytes each, too short for a hash of wider steps to pay.
  std::uint64_t h = 14695981039346656037ull;
  const auto mix = [&h](std::string_view text) {
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  };
  mix(section);
  h = (h ^ '\n') * 1099511628211ull;
  mix(key);
  return h;
}

void PriceValueMemo::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  std::swap(old, slots_);
  const std::size_t mask = slots_.size() - 1;
  for (Slot& s : old) {
    if (!s.entry) continue;
    std::size_t at = s.hash & mask;
    while (slots_[at].entry) at = (at + 1) & mask;
    slots_[at] = std::move(s);
  }
}

const PriceValueMemo::Entry& PriceValueMemo::FindEntry(std::string_view section, std::string_view key) {
  const std::uint64_t hash = Hash(section, key);
  const std::size_t size = section.size() + 1 + key.size();
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hash & mask;
  for (; slots_[at].entry; at = (at + 1) & mask) {
    const Slot& s = slots_[at];
    if (s.hash != hash || s.name.size() != size) continue;
    const char* n = s.name.data();
    if (std::memcmp(n, section.data(), section.size()) == 0 && n[section.size()] == '\n' &&
        std::memcmp(n + section.size() + 1, key.data(), key.size()) == 0)
      return *s.entry;
  }
  Entry& e = entries_.emplace_back();
  e.value = IniGetValue(section, key, kMissing, 0, file_);
  e.found = e.value != kMissing;
  if (!e.found) e.value.clear();
  Slot& s = slots_[at];
  s.hash = hash;
  s.entry = &e;
  s.name.reserve(size);
  s.name.assign(section).push_back('\n');
  s.name.append(key);
  if (++used_ * 2 > slots_.size()) Grow();
  return e;
}
