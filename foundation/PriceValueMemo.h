#pragma once
// The values of a price list, each read from the INI cache once for as long
// as the list's cached contents stay as they are (the cache's generation of
// the file): a re-pricing run reads the same few keys of the list for every
// position, and a hash of the names finds them sooner than the section and
// key searches of the cache.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/modIniIO.h"

class PriceValueMemo {
 public:
  // Empties the memo when `file` is another than the one its values are of,
  // or its cached contents changed since (read again, or put into); true
  // then. Each entry point of a price list asks once, before it reads.
  bool Check(const std::string& file);
  // The value of the key in the file of the last Check, as IniGetValue
  // reads it; nullptr when the key (or the section) is missing.
  const std::string* Find(std::string_view section, std::string_view key);

 private:
  std::string file_;
  // Shows the file's cached contents as they were when the memo was emptied.
  IniSectionView entry_;
  bool checked_ = false;
  std::string name_;
  std::unordered_map<std::string, std::string> values_;
};
