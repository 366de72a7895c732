#pragma once
// Version blocks: every executable carries one (file version, product
// version, comments, company, description, ...), and any executable file
// can be asked for it, whether it runs or not.
//
// The build embeds the block (cmake/suite.cmake, suite_version_block) as a
// byte sequence behind a marker; the reader scans a file for the marker
// and parses what follows. The block holds one string table in one
// language and code page ("040704B0": German, Unicode), the way the
// classic version resources hold it, and is read the classic way: the raw
// block of a file (GetFileVersionInfo) and a value looked up by its path
// in it (VerQueryValue, "\StringFileInfo\040704B0\Comments").
//
// Layout of a block: the marker, then entries "name=value" each ended by a
// NUL, then one more NUL. The first entry is "Translation=<language and
// code page>", the others are the strings. Texts are UTF-8.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace os {

// The language and code page of the blocks our build writes.
inline constexpr std::string_view kDefaultVersionTranslation = "040704B0";

struct FileVersionInfo {
  // Language and code page of the string table (8 hex digits); empty when
  // there is no block.
  std::string translation;
  // The strings in block order: "CompanyName", "FileDescription",
  // "FileVersion", "InternalName", "LegalCopyright", "OriginalFilename",
  // "ProductName", "ProductVersion", "Comments".
  std::vector<std::pair<std::string, std::string>> strings;

  bool Empty() const { return translation.empty(); }
  // The string of that name (without regard to case); "" when missing.
  std::string String(std::string_view name) const;
  // The numbers of the string "FileVersion": "1.0.0.15" gives 1, 0, 0, 15.
  // Missing or non-numeric parts are 0.
  std::array<int, 4> FileVersionParts() const;
  bool operator==(const FileVersionInfo&) const = default;
};

// The raw version block of a file, marker included; "" when the file is
// missing, cannot be read or carries no valid block.
std::string GetFileVersionInfo(std::string_view path);

// A value of a raw block by its path: "\StringFileInfo\<translation>\<name>"
// gives that string ("" is a value too), "\VarFileInfo\Translation" the
// translation. std::nullopt when the block has no such value, or the
// translation differs. Names and hex digits are matched without regard to
// case.
std::optional<std::string> VerQueryValue(std::string_view block, std::string_view subBlock);

// The block parsed; empty when `block` is not a valid block.
FileVersionInfo ParseFileVersionInfo(std::string_view block);

// GetFileVersionInfo and ParseFileVersionInfo in one.
FileVersionInfo ReadFileVersionInfo(std::string_view path);

// The bytes of a block holding `info` (an empty translation writes the
// default one): what the build embeds, and what tests put into files.
std::string EncodeFileVersionInfo(const FileVersionInfo& info);

// ---- The running program (the classic App.Major, App.Minor, App.Revision)

// The block the running executable was built with; empty when it has none.
const FileVersionInfo& AppVersionInfo();
// Parts 1, 2 and 4 of its file version (major, minor, revision); a
// three-part version "1.00.0015" gives 1, 0, 15.
int AppMajor();
int AppMinor();
int AppRevision();
// Lets a test pose as a program with this block (copied); nullptr restores
// the executable's own.
void SetAppVersionForTesting(const FileVersionInfo* info);

}  // namespace os
