#pragma once
// What the language-key tests of the programs share: a file's bytes, the
// keys (in lower case, as the program looks them up) or the texts of the
// [de] section of a shipped language file, and the list of missing keys
// as a failure message.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace lngkeys {

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Calls `entry(key, text)` for every entry of the [de] section of the
// language file at `path`, in file order.
template <class Entry>
void ForEachGermanEntry(const std::string& path, Entry&& entry) {
  std::istringstream in(ReadAll(path));
  std::string line;
  bool inGerman = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      inGerman = line == "[de]";
      continue;
    }
    const size_t eq = line.find('=');
    if (inGerman && eq != std::string::npos && eq > 0) entry(line.substr(0, eq), line.substr(eq + 1));
  }
}

// The keys in lower case (or, with values, the texts) of the [de] section
// of the language file at `path`.
inline std::set<std::string> ShippedKeys(const std::string& path, bool values = false) {
  std::set<std::string> keys;
  ForEachGermanEntry(path, [&](const std::string& key, const std::string& text) {
    keys.insert(values ? text : Lower(key));
  });
  return keys;
}

// The lookup ignores case and takes the first entry: a later key that
// differs from an earlier one only in case is never read. Each such key
// with the one it repeats; `entries` counts the file's entries.
inline std::map<std::string, std::string> KeysDifferingOnlyInCase(const std::string& path,
                                                                  size_t* entries = nullptr) {
  std::map<std::string, std::string> first;  // lower case -> as written first
  std::map<std::string, std::string> clashes;
  ForEachGermanEntry(path, [&](const std::string& key, const std::string&) {
    const auto [at, fresh] = first.emplace(Lower(key), key);
    if (!fresh) clashes.emplace(key, "same key as " + at->second);
  });
  if (entries) *entries = first.size();
  return clashes;
}

// One line per missing key with the file that asks for it.
inline std::string Listed(const std::map<std::string, std::string>& missing) {
  std::string out;
  for (const auto& [key, where] : missing) out += "\n  " + key + "  (" + where + ")";
  return out;
}

}  // namespace lngkeys
