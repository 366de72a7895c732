#include "platform/profile.h"

#include "platform/codec.h"
#include "platform/fileio.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"

namespace ui {
namespace {

std::vector<std::string> ReadLines(const std::string& file) {
  std::string bytes;
  try {
    bytes = fsys::ReadFile(file);
  } catch (const vb::Error&) {
    return {};
  }
  const std::string text = codec::Cp1252ToUtf8(bytes);
  std::vector<std::string> lines;
  for (std::string_view line : vb::SplitLines(text)) lines.emplace_back(line);
  return lines;
}

std::string TrimBlanks(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

bool IsHeader(const std::string& line, std::string& name) {
  if (line.empty() || line[0] != '[') return false;
  const size_t close = line.find(']');
  name = TrimBlanks(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  return true;
}

bool SameName(const std::string& a, const std::string& b) {
  return vb::StrComp(a, b, vb::vbTextCompare) == 0;
}

std::string Cut(const std::string& s, int bufferSize) {
  if (bufferSize <= 0) return {};
  return vb::Left(s, bufferSize - 1);
}

std::string Unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, int bufferSize,
                                    const std::string& file) {
  bool inSection = false;
  for (const std::string& raw : ReadLines(file)) {
    const std::string line = TrimBlanks(raw);
    std::string name;
    if (IsHeader(line, name)) {
      inSection = SameName(name, section);
      continue;
    }
    if (!inSection || line.empty() || line[0] == ';') continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    if (SameName(TrimBlanks(line.substr(0, eq)), key))
      return Cut(Unquote(TrimBlanks(line.substr(eq + 1))), bufferSize);
  }
  std::string def = defaultValue;
  while (!def.empty() && def.back() == ' ') def.pop_back();
  return Cut(def, bufferSize);
}

std::vector<std::string> GetPrivateProfileSection(const std::string& section, int bufferSize,
                                                  const std::string& file) {
  std::vector<std::string> result;
  bool inSection = false;
  long used = 0;
  for (const std::string& raw : ReadLines(file)) {
    const std::string line = TrimBlanks(raw);
    std::string name;
    if (IsHeader(line, name)) {
      if (inSection) break;
      inSection = SameName(name, section);
      continue;
    }
    if (!inSection || line.empty() || line[0] == ';') continue;
    const long need = static_cast<long>(vb::Len(line)) + 1;
    if (used + need > bufferSize - 2) break;
    used += need;
    result.push_back(line);
  }
  return result;
}

std::vector<std::string> GetPrivateProfileSectionNames(const std::string& file) {
  std::vector<std::string> names;
  for (const std::string& raw : ReadLines(file)) {
    std::string name;
    if (IsHeader(TrimBlanks(raw), name)) names.push_back(name);
  }
  return names;
}

}  // namespace ui
