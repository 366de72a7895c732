#include "foundation/REGISTRY.h"

#include <optional>

#include "foundation/Name.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/codec.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

std::string UserNameCache;

namespace {

// Values are read into a buffer of this many bytes; a longer one fails.
constexpr size_t kValueBuffer = 256;
// The system's user and computer names are read into 64 characters (the
// terminating NUL included); a longer name fails.
constexpr size_t kNameBuffer = 64;

size_t Characters(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

// A name as the classic system calls hand it over: cut at the first NUL,
// blanks trimmed, NULs left inside removed; empty when it does not fit the
// buffer.
std::string SystemName(const std::string& raw) {
  if (Characters(raw) >= kNameBuffer) return "";
  std::string s = vb::Trim(vb::CutAtNul(raw));
  std::string out;
  for (char c : s)
    if (c != '\0') out.push_back(c);
  return out;
}

// The value as a read into the 256-byte buffer gives it: missing when the
// key or the value is missing or the value does not fit.
std::optional<os::RegValue> ReadValue(os::RegRoot root, std::string_view keyPath,
                                      std::string_view valueName) {
  if (!os::RegKeyExists(root, keyPath)) return std::nullopt;
  auto v = os::RegQuery(root, keyPath, valueName);
  if (!v) return std::nullopt;
  // Texts are measured as the ANSI code page holds them.
  size_t size = (v->type == os::REG_SZ || v->type == os::REG_EXPAND_SZ)
                    ? codec::Utf8ToCp1252(v->data).size()
                    : v->data.size();
  if (size > kValueBuffer) return std::nullopt;
  return v;
}

}  // namespace

std::string ExpandEnvStr(std::string_view text) {
  size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  return os::ExpandEnvironmentStrings(text);
}

std::string RegGetString(os::RegRoot root, std::string_view keyPath, std::string_view valueName) {
  auto v = ReadValue(root, keyPath, valueName);
  if (!v) return "";
  switch (v->type) {
    case os::REG_SZ: {
      std::string s = v->data;
      if (!s.empty() && s.back() == '\0') s.pop_back();
      return s;
    }
    case os::REG_EXPAND_SZ:
      return ExpandEnvStr(v->data);
    default:
      return "";
  }
}

std::int32_t RegGetLong(os::RegRoot root, std::string_view keyPath, std::string_view valueName,
                        std::int32_t defaultValue) {
  auto v = ReadValue(root, keyPath, valueName);
  if (!v || v->type != os::REG_SZ) return defaultValue;
  std::string text = vb::CutAtNul(v->data);
  try {
    if (!vb::IsNumeric(text)) return defaultValue;
    return vb::CLng(vb::CDbl(text));
  } catch (const vb::Error&) {
    return defaultValue;  // beyond 32 bits
  }
}

std::string GetUser() {
  if (!UserNameCache.empty()) return UserNameCache;
  // Each source that fails counts as giving no name, so the chain always
  // ends with a name.
  auto attempt = [](auto source) -> std::string {
    try {
      return source();
    } catch (...) {
      return "";
    }
  };
  std::string user = attempt([] { return Name().FullName(); });
  if (user.empty()) user = attempt([] { return os::GetEnv("USERNAME"); });
  if (user.empty()) user = attempt([] { return SystemName(os::UserName()); });
  if (user.empty()) user = "DEFAULT";
  UserNameCache = user;
  return UserNameCache;
}

std::string UserSectionOfUser() {
  constexpr int kLength = 30;
  const std::string user = GetUser();
  if (vb::Len(user) >= kLength) return vb::Left(user, kLength);
  return user + vb::Space(kLength - vb::Len(user));
}

std::string GetComputer() {
  std::string name = SystemName(os::ComputerName());
  return name.empty() ? "DEFAULT" : name;
}

void ResetUserNameCacheForTesting() { UserNameCache.clear(); }

std::string UserOrDefaultSetting(const std::string& section, const std::string& key,
                                 const std::string& defaultText) {
  const std::string preset = IniGetValue("DEFAULT", key, defaultText, 32, gProgramIni);
  return IniGetValue(section, key, preset, 32, gProgramIni);
}
