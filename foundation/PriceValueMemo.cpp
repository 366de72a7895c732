#include "foundation/PriceValueMemo.h"

#include <cstring>
#include <utility>

#include "foundation/modIniIO.h"

namespace {
// A line end is no value a line can hold: it stands for "missing".
constexpr std::string_view kMissing = "\n";
}  // namespace

bool PriceValueMemo::Empty(const std::string& file) {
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

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

// Eight bytes of the text at a time, the last few with the count of them:
// the names are short, but a byte at a time cost more than the rest of a
// lookup.
[[gnu::always_inline]] inline std::uint64_t Mix(std::uint64_t h, std::string_view text) {
  const char* p = text.data();
  size_t n = text.size();
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * kMultiplier;
    h ^= h >> 32;
  }
  // The last up to seven bytes: four from each end where there are four
  // (they may overlap), else the first, the middle and the last one.
  std::uint64_t w = 0;
  if (n >= 4) {
    std::uint32_t first, last;
    std::memcpy(&first, p, 4);
    std::memcpy(&last, p + n - 4, 4);
    w = std::uint64_t{first} << 32 | last;
  } else if (n > 0) {
    const auto byte = [p](size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
    w = byte(0) << 16 | byte(n / 2) << 8 | byte(n - 1);
  }
  h = (h ^ w ^ (std::uint64_t{n} << 59)) * kMultiplier;
  return h ^ (h >> 32);
}

}  // namespace

std::uint64_t PriceValueMemo::Hash(std::string_view section, std::string_view key) {
  return Mix(Mix(0x243F6A8885A308D3ull, section), key);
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
