#pragma once
// The few facts a program takes from the system: registry values (shell
// folders, window metrics), environment expansion, the user's name (the key
// of every per-user settings section) and the computer's name (the key of
// the printer choice). The registry is only read.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/registry.h"

// The predefined registry roots, under the names the callers use.
inline constexpr os::RegRoot HKEY_CLASSES_ROOT = os::HKEY_CLASSES_ROOT;
inline constexpr os::RegRoot HKEY_CURRENT_USER = os::HKEY_CURRENT_USER;
inline constexpr os::RegRoot HKEY_LOCAL_MACHINE = os::HKEY_LOCAL_MACHINE;
inline constexpr os::RegRoot HKEY_USERS = os::HKEY_USERS;

// The user name found by the first GetUser; empty until then, kept for the
// run.
extern std::string UserNameCache;

// The text with its %NAME% references replaced by the values of the
// environment variables; unknown references stay as written. The text ends
// at a NUL character, as a system string does.
std::string ExpandEnvStr(std::string_view text);

// A text value of the registry: REG_SZ as stored (without its final NUL),
// REG_EXPAND_SZ expanded. Empty when the key or value is missing, when the
// value does not fit a 256-byte buffer, or for any other type.
std::string RegGetString(os::RegRoot root, std::string_view keyPath, std::string_view valueName);

// A number stored as REG_SZ text, rounded to a whole number (halves to the
// even neighbour). `defaultValue` in every other case: key or value
// missing, longer than 256 bytes, another type (REG_DWORD too), a text that
// is not a number or does not fit 32 bits.
std::int32_t RegGetLong(os::RegRoot root, std::string_view keyPath, std::string_view valueName,
                        std::int32_t defaultValue);

// The user's name, never empty: the full name from the NetWare client, else
// $USERNAME, else the login name, else "DEFAULT". Found once per run.
std::string GetUser();

// GetUser left-aligned in a text of 30 characters, cut or filled up with
// blanks: the user's section of a program settings file as the programs
// keep it (the settings engine matches section names without their
// trailing blanks).
std::string UserSectionOfUser();

// A key of the program settings file (gProgramIni) from the given
// section, else from [DEFAULT], else `defaultText`: an administrator's
// defaults for every user, each user's own values over them.
std::string UserOrDefaultSetting(const std::string& section, const std::string& key,
                                 const std::string& defaultText);

// The computer's name, never empty ("DEFAULT" when the system gives none).
// Asked anew at every call.
std::string GetComputer();

// Empties UserNameCache, so that the next GetUser looks again.
void ResetUserNameCacheForTesting();
