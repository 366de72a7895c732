#pragma once
// The values of a price list, each read from the INI cache once for as long
// as the list's cached contents stay as they are (the cache's generation of
// the file): a re-pricing run reads the same few keys of the list for every
// position, and a hash of the names finds them sooner than the section and
// key searches of the cache.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/modIniIO.h"

class PriceValueMemo {
 public:
  // One value of the list as the memo holds it. Entries stay where they
  // are until the memo is emptied (Check), so a caller may keep a pointer
  // to one, and to its value, until then.
  struct Entry {
    std::string value;
    bool found = false;
    // Free for the caller: an index of its own for what it worked out
    // from the value (-1 until it sets one). Emptied with the memo.
    mutable std::int32_t tag = -1;
  };

  // Empties the memo when `file` is another than the one its values are of,
  // or its cached contents changed since (read again, or put into); true
  // then. Each entry point of a price list asks once, before it reads.
  bool Check(const std::string& file) {
    // The view of no section tells whether the file's entry changed without
    // asking the cache for the file again. Every value read asks: the
    // answer "unchanged" is given here, without a call.
    if (checked_ && entry_.Current() && file == file_) return false;
    return Empty(file);
  }
  // The value of the key in the file of the last Check, as IniGetValue
  // reads it; nullptr when the key (or the section) is missing.
  const std::string* Find(std::string_view section, std::string_view key) {
    const Entry& e = FindEntry(section, key);
    return e.found ? &e.value : nullptr;
  }
  // The same as an entry (found == false when the key or the section is
  // missing). The names are told apart as they are written: "global" and
  // "GLOBAL" are two entries of the same value.
  const Entry& FindEntry(std::string_view section, std::string_view key);

 private:
  struct Slot {
    std::uint64_t hash = 0;
    Entry* entry = nullptr;  // nullptr: free
    std::string name;        // section, '\n', key
  };
  // Empties the memo for `file`; true.
  bool Empty(const std::string& file);
  static std::uint64_t Hash(std::string_view section, std::string_view key);
  void Grow();

  std::string file_;
  // Shows the file's cached contents as they were when the memo was emptied.
  IniSectionView entry_;
  bool checked_ = false;
  // Open addressing, at most half full; the entries themselves lie in a
  // deque, whose elements keep their place as it grows.
  std::vector<Slot> slots_ = std::vector<Slot>(64);
  std::size_t used_ = 0;
  std::deque<Entry> entries_;
};
