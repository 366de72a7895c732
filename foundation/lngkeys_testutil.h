#pragma once
// What the language-key tests of the programs share: a file's bytes, the
// keys (in lower case, as the program looks them up) or the texts of the
// [de] section of a shipped language file, and the list of missing keys
// as a failure message.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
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

// The literal keys that `uses` finds (its first group) in a program's own
// sources below `root` (its .cpp and .h files without its tests, test
// helpers, test data and the demo tools beside it), that `isKey` takes for
// a key and that `shipped` (in lower case) lacks, each with the file it
// stands in. `files` counts the sources read.
template <class IsKey>
std::map<std::string, std::string> LiteralKeysWithoutText(const std::filesystem::path& root, const std::regex& uses,
                                                          const std::set<std::string>& shipped, IsKey&& isKey,
                                                          size_t& files) {
  std::map<std::string, std::string> missing;
  files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::filesystem::path& p = entry.path();
    const std::string name = p.filename().string();
    if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
    if (name.ends_with("_test.cpp") || name.find("testutil") != std::string::npos) continue;
    bool aside = false;
    for (const auto& part : std::filesystem::relative(p, root)) aside = aside || part == "testdata" || part == "demo";
    if (aside) continue;
    ++files;
    const std::string text = ReadAll(p);
    for (std::sregex_iterator it(text.begin(), text.end(), uses), end; it != end; ++it) {
      const std::string key = (*it)[1];
      if (isKey(key) && !shipped.count(Lower(key))) missing.emplace(key, name);
    }
  }
  return missing;
}

}  // namespace lngkeys
