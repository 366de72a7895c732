#include "foundation/modProfile.h"

#include <algorithm>
#include <vector>

#include "foundation/modIniIO.h"
#include "platform/profile.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"

namespace {

const std::string kLineBreak = "\r\n";

// The profile function's answer for a list of names: each name followed
// by its NUL, cut to size - 2 characters when the buffer is too small (as
// the profile function does), then every NUL turned into a line break.
std::string NameList(const std::vector<std::string>& names, int size) {
  if (size <= 0) return {};
  std::string raw;
  int length = 0;
  for (const std::string& name : names) {
    const int n = vb::Len(name) + 1;
    if (length + n > size - 2) {
      const int room = std::max(0, size - 2 - length);
      raw += vb::Left(name, room);
      break;
    }
    raw += name;
    raw += '\0';
    length += n;
  }
  return vb::Replace(raw, std::string(1, '\0'), kLineBreak);
}

// A value as the tool programs see it: every NUL a line break.
std::string WithLineBreaks(const std::string& value) {
  if (value.find('\0') == std::string::npos) return value;
  return vb::Replace(value, std::string(1, '\0'), kLineBreak);
}

}  // namespace

std::string ProfileGetValue(const std::optional<std::string>& section,
                            const std::optional<std::string>& key,
                            const std::optional<std::string>& defaultValue, int size,
                            const std::string& file) {
  if (!section) return NameList(ui::GetPrivateProfileSectionNames(file), size);
  if (!key) {
    std::vector<std::string> keys;
    for (const std::string& line : ui::GetPrivateProfileSection(*section, 32767, file)) {
      const size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      keys.push_back(vb::Trim(line.substr(0, eq)));
    }
    return NameList(keys, size);
  }
  return WithLineBreaks(ui::GetPrivateProfileString(*section, *key, defaultValue.value_or(""), size, file));
}

std::string ProfileValueReader::Get(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, int size) const {
  return WithLineBreaks(snapshot_.GetString(section, key, defaultValue, size));
}

std::string ProfileSectionNames(const std::string& file) {
  // Every name in one read, however long the list: a project of five
  // programs' positions and their text sections has many thousands.
  std::string result;
  for (const std::string& name : ui::GetPrivateProfileSectionNames(file)) {
    result += name;
    result += kLineBreak;
  }
  return result;
}

std::string ProfileGetSection(const std::string& section, const std::string& file) {
  for (int size = 1024;; size += 1024) {
    if (size > 31744) vb::Raise(vb::errOverflow);
    const std::vector<std::string> lines = ui::GetPrivateProfileSection(section, size, file);
    long count = 0;
    for (const std::string& line : lines) count += vb::Len(line) + 1;
    if (count > 32703) vb::Raise(vb::errOverflow);
    if (count + 64 < size) {
      std::string result;
      for (const std::string& line : lines) result += line + kLineBreak;
      return result;
    }
  }
}

std::string ProfileGetLines(const std::string& section, const std::string& prefix,
                            const std::string& file) {
  std::string text;
  for (int i = 0;; ++i) {
    const std::string value = ProfileGetValue(section, prefix + std::to_string(i), "", 250, file);
    if (value.empty()) break;
    if (i > 0) text += kLineBreak;
    if (value != "~") text += value;
  }
  return text;
}

int ProfileMaxValueLength(const std::string& file, const std::string& key) {
  std::string rest = ProfileSectionNames(file);
  int longest = 0;
  while (!rest.empty()) {
    const std::string section = SplitFirst(rest, kLineBreak);
    longest = std::max(longest, vb::Len(ProfileGetValue(section, key, "", 40, file)));
  }
  return longest;
}
