// The read-only registry table. Answers are computed at each query, so
// they follow the environment (XDG folders, http_proxy) as it is now.
#include "platform/registry.h"

#include <functional>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "platform/os.h"

namespace os {

namespace {

std::string NormalKey(std::string_view keyPath) {
  size_t b = keyPath.find_first_not_of('\\');
  if (b == std::string_view::npos) return "";
  size_t e = keyPath.find_last_not_of('\\');
  return FoldCase(keyPath.substr(b, e - b + 1));
}

RegValue Text(std::string s) {
  RegValue v;
  v.type = REG_SZ;
  v.data = std::move(s);
  v.data.push_back('\0');
  return v;
}

RegValue Dword(std::uint32_t n) {
  RegValue v;
  v.type = REG_DWORD;
  v.dword = n;
  v.data = std::string(4, '\0');
  for (int i = 0; i < 4; ++i) v.data[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
  return v;
}

// host:port of $http_proxy ("http://user:secret@proxy:3128/" -> "proxy:3128").
std::string ProxyServer() {
  std::string p = GetEnv("http_proxy");
  if (size_t s = p.find("://"); s != std::string::npos) p.erase(0, s + 3);
  if (size_t slash = p.find('/'); slash != std::string::npos) p.erase(slash);
  if (size_t at = p.rfind('@'); at != std::string::npos) p.erase(0, at + 1);
  return p;
}

using Answer = std::function<std::optional<RegValue>()>;

struct BuiltIn {
  RegRoot root;
  std::string key;   // folded
  std::string name;  // folded
  Answer answer;
};

const std::vector<BuiltIn>& BuiltIns() {
  static const std::vector<BuiltIn> table = [] {
    const std::string shellFolders =
        NormalKey("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
    const std::string metrics = NormalKey("Control Panel\\Desktop\\WindowMetrics");
    const std::string internet =
        NormalKey("Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings");
    auto text = [](const char* s) { return [s]() -> std::optional<RegValue> { return Text(s); }; };
    std::vector<BuiltIn> t;
    t.push_back({HKEY_LOCAL_MACHINE, shellFolders, FoldCase("Common AppData"),
                 [] { return std::optional<RegValue>(Text(SettingsRoot())); }});
    t.push_back({HKEY_CURRENT_USER, shellFolders, FoldCase("Personal"),
                 [] { return std::optional<RegValue>(Text(DocumentsFolder())); }});
    t.push_back({HKEY_CURRENT_USER, shellFolders, FoldCase("Desktop"),
                 [] { return std::optional<RegValue>(Text(DesktopFolder())); }});
    t.push_back({HKEY_CURRENT_USER, metrics, FoldCase("ScrollWidth"), text("-240")});
    t.push_back({HKEY_CURRENT_USER, metrics, FoldCase("MenuHeight"), text("-270")});
    t.push_back({HKEY_CURRENT_USER, metrics, FoldCase("CaptionHeight"), text("-240")});
    t.push_back({HKEY_CURRENT_USER, metrics, FoldCase("BorderWidth"), text("-15")});
    t.push_back({HKEY_CURRENT_USER, internet, FoldCase("ProxyEnable"),
                 [] { return std::optional<RegValue>(Dword(ProxyServer().empty() ? 0 : 1)); }});
    t.push_back({HKEY_CURRENT_USER, internet, FoldCase("ProxyServer"),
                 []() -> std::optional<RegValue> {
                   std::string p = ProxyServer();
                   if (p.empty()) return std::nullopt;
                   return Text(p);
                 }});
    return t;
  }();
  return table;
}

using TestKey = std::tuple<std::uint32_t, std::string, std::string>;
std::mutex g_mutex;
std::map<TestKey, std::optional<RegValue>> g_testing;  // nullopt: removed

bool KeyHolds(const std::string& known, const std::string& asked) {
  if (asked.empty()) return true;
  if (known.size() < asked.size()) return false;
  if (known.compare(0, asked.size(), asked) != 0) return false;
  return known.size() == asked.size() || known[asked.size()] == '\\';
}

}  // namespace

std::optional<RegValue> RegQuery(RegRoot root, std::string_view keyPath,
                                 std::string_view valueName) {
  const std::string key = NormalKey(keyPath);
  const std::string name = FoldCase(valueName);
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_testing.find(TestKey{root, key, name});
    if (it != g_testing.end()) return it->second;
  }
  for (const auto& b : BuiltIns()) {
    if (b.root == root && b.key == key && b.name == name) return b.answer();
  }
  return std::nullopt;
}

bool RegKeyExists(RegRoot root, std::string_view keyPath) {
  const std::string key = NormalKey(keyPath);
  for (const auto& b : BuiltIns()) {
    if (b.root == root && KeyHolds(b.key, key)) return true;
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  for (const auto& [k, v] : g_testing) {
    if (std::get<0>(k) == root && KeyHolds(std::get<1>(k), key)) return true;
  }
  return false;
}

void RegSetForTesting(RegRoot root, std::string_view keyPath, std::string_view valueName,
                      RegValue value) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_testing[TestKey{root, NormalKey(keyPath), FoldCase(valueName)}] = std::move(value);
}

void RegRemoveForTesting(RegRoot root, std::string_view keyPath, std::string_view valueName) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_testing[TestKey{root, NormalKey(keyPath), FoldCase(valueName)}] = std::nullopt;
}

void RegClearTesting() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_testing.clear();
}

}  // namespace os
