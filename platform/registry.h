#pragma once
// The registry, read only: one table that answers the few keys the
// programs read with their Linux counterparts. Any other key is missing,
// so the caller's default applies. Tests can add, replace and hide values.
//
// Built-in answers:
//   HKLM SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders
//        "Common AppData"  REG_SZ  SettingsRoot()
//   HKCU Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders
//        "Personal"        REG_SZ  DocumentsFolder()
//        "Desktop"         REG_SZ  DesktopFolder()
//   HKCU Control Panel\Desktop\WindowMetrics
//        "ScrollWidth" "-240", "MenuHeight" "-270", "CaptionHeight" "-240",
//        "BorderWidth" "-15"   REG_SZ, the classic metrics in negative twips
//   HKCU Software\Microsoft\Windows\CurrentVersion\Internet Settings
//        "ProxyEnable"     REG_DWORD 1 when $http_proxy is set, else 0
//        "ProxyServer"     REG_SZ  host:port of $http_proxy (only when set)
// Text values carry their terminating NUL in `data`, as the registry
// stores them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace os {

enum RegRoot : std::uint32_t {
  HKEY_CLASSES_ROOT = 0x80000000u,
  HKEY_CURRENT_USER = 0x80000001u,
  HKEY_LOCAL_MACHINE = 0x80000002u,
  HKEY_USERS = 0x80000003u,
};

enum RegType : int {
  REG_NONE = 0,
  REG_SZ = 1,
  REG_EXPAND_SZ = 2,
  REG_BINARY = 3,
  REG_DWORD = 4,
  REG_MULTI_SZ = 7,
};

struct RegValue {
  int type = REG_NONE;
  std::string data;         // the bytes of a text or binary value (UTF-8 text)
  std::uint32_t dword = 0;  // the number of a REG_DWORD value
};

// The value `valueName` of the key `keyPath` below `root`; std::nullopt when
// the key or the value is missing. Key paths ("\"-separated, a leading or
// trailing "\" ignored) and value names are matched without regard to case;
// the empty value name is the key's default value.
std::optional<RegValue> RegQuery(RegRoot root, std::string_view keyPath,
                                 std::string_view valueName);

// True when the key exists (a key that holds a known key exists as well).
bool RegKeyExists(RegRoot root, std::string_view keyPath);

// Sets a value for the test run; it wins over a built-in answer.
void RegSetForTesting(RegRoot root, std::string_view keyPath, std::string_view valueName,
                      RegValue value);
// Makes a value missing for the test run (a built-in one too).
void RegRemoveForTesting(RegRoot root, std::string_view keyPath, std::string_view valueName);
// Forgets everything the test set or removed.
void RegClearTesting();

}  // namespace os
