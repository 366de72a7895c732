#include "platform/version.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/fileio.h"
#include "platform/vberror.h"

// The block of the running executable, written by the build into the
// executable's own sources. A program built without one leaves it
// undefined, which the weak reference turns into a null address.
extern "C" __attribute__((weak)) const char app_version_block[];

namespace os {

namespace {

// A block larger than this is no block of ours (the strings of a version
// resource are short).
constexpr size_t kMaxBlock = 64 * 1024;

// The marker, kept inverted here so that the reader's own executable does
// not carry it in plain form: a scan of that file finds only the block the
// build gave it.
constexpr unsigned char kInvertedMarker[] = {
    0x80, 0xBE, 0xAF, 0xAF, 0xA9, 0xBA, 0xAD, 0xAC, 0xB6,
    0xB0, 0xB1, 0xBD, 0xB3, 0xB0, 0xBC, 0xB4, 0xFE,
};  // "\x7F" "APPVERSIONBLOCK" "\x01"

const std::string& Marker() {
  static const std::string marker = [] {
    std::string m;
    for (unsigned char c : kInvertedMarker) m.push_back(static_cast<char>(~c & 0xFF));
    return m;
  }();
  return marker;
}

std::string Fold(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

bool IsTranslation(std::string_view t) {
  if (t.size() != 8) return false;
  for (char c : t)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Parses the entries behind a marker at the start of `text`. Returns the
// length of the whole block (marker and final NUL included), 0 when what
// follows the marker is not a valid block.
size_t ParseAt(std::string_view text, FileVersionInfo* out) {
  const std::string& marker = Marker();
  if (text.substr(0, marker.size()) != marker) return 0;
  size_t pos = marker.size();
  FileVersionInfo info;
  bool first = true;
  while (true) {
    if (pos >= text.size() || pos > kMaxBlock) return 0;
    const size_t end = text.find('\0', pos);
    if (end == std::string_view::npos || end > kMaxBlock) return 0;
    const std::string_view entry = text.substr(pos, end - pos);
    pos = end + 1;
    if (entry.empty()) break;  // the final NUL
    const size_t eq = entry.find('=');
    if (eq == std::string_view::npos || eq == 0) return 0;
    const std::string_view name = entry.substr(0, eq);
    const std::string_view value = entry.substr(eq + 1);
    if (first) {
      if (name != "Translation" || !IsTranslation(value)) return 0;
      info.translation = Fold(value);
      first = false;
    } else {
      info.strings.emplace_back(std::string(name), std::string(value));
    }
  }
  if (first) return 0;  // no translation entry
  if (out) *out = std::move(info);
  return pos;
}

// The first valid block in `bytes`, as its raw text; "" when none.
std::string FindBlock(std::string_view bytes) {
  const std::string& marker = Marker();
  size_t at = bytes.find(marker);
  while (at != std::string_view::npos) {
    const size_t len = ParseAt(bytes.substr(at), nullptr);
    if (len > 0) return std::string(bytes.substr(at, len));
    at = bytes.find(marker, at + 1);
  }
  return {};
}

// The bytes of the section ".appversion" of a 64-bit little-endian ELF
// file, read through its section headers; "" when the file is no such
// file or has no such section (the caller then scans the whole file).
std::string ElfVersionSection(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
  const auto size = static_cast<std::uint64_t>(st.st_size);
  auto readAt = [&](std::uint64_t offset, std::uint64_t length, void* into) {
    if (offset > size || length > size - offset) return false;
    auto* out = static_cast<char*>(into);
    std::uint64_t done = 0;
    while (done < length) {
      const ssize_t n = ::pread(fd, out + done, length - done, static_cast<off_t>(offset + done));
      if (n <= 0) return false;
      done += static_cast<std::uint64_t>(n);
    }
    return true;
  };
  Elf64_Ehdr header{};
  if (!readAt(0, sizeof header, &header)) return {};
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shnum == 0 ||
      header.e_shstrndx >= header.e_shnum)
    return {};
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  if (!readAt(header.e_shoff, sizeof(Elf64_Shdr) * header.e_shnum, sections.data())) return {};
  const Elf64_Shdr& names = sections[header.e_shstrndx];
  if (names.sh_size > kMaxBlock) return {};
  std::string table(names.sh_size, '\0');
  if (!readAt(names.sh_offset, names.sh_size, table.data())) return {};
  static constexpr std::string_view kName = ".appversion";
  for (const Elf64_Shdr& s : sections) {
    if (s.sh_name >= table.size() || s.sh_type != SHT_PROGBITS) continue;
    if (std::string_view(table.c_str() + s.sh_name) != kName) continue;
    if (s.sh_size == 0 || s.sh_size > kMaxBlock + Marker().size()) return {};
    std::string bytes(s.sh_size, '\0');
    if (!readAt(s.sh_offset, s.sh_size, bytes.data())) return {};
    return bytes;
  }
  return {};
}

// The dot-separated numbers of a version text and how many there are.
std::vector<int> VersionNumbers(const std::string& text) {
  std::vector<int> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    const std::string piece = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    int n = 0;
    for (char c : piece) {
      if (!std::isdigit(static_cast<unsigned char>(c))) break;
      n = n * 10 + (c - '0');
      if (n > 65535) n = 65535;
    }
    parts.push_back(n);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

std::unique_ptr<FileVersionInfo>& TestOverride() {
  static std::unique_ptr<FileVersionInfo> info;
  return info;
}

const FileVersionInfo& OwnBlock() {
  static const FileVersionInfo info = [] {
    FileVersionInfo parsed;
    if (app_version_block != nullptr) {
      // The block ends at its double NUL within kMaxBlock bytes; read up to
      // that end without running past it.
      const char* p = app_version_block;
      size_t len = 0;
      while (len + 1 < kMaxBlock && !(p[len] == '\0' && len > 0 && p[len - 1] == '\0')) ++len;
      ParseAt(std::string_view(p, len + 1), &parsed);
    }
    return parsed;
  }();
  return info;
}

}  // namespace

std::string FileVersionInfo::String(std::string_view name) const {
  const std::string key = Fold(name);
  for (const auto& [n, v] : strings)
    if (Fold(n) == key) return v;
  return {};
}

std::array<int, 4> FileVersionInfo::FileVersionParts() const {
  std::array<int, 4> parts{};
  const std::vector<int> numbers = VersionNumbers(String("FileVersion"));
  for (size_t i = 0; i < parts.size() && i < numbers.size(); ++i) parts[i] = numbers[i];
  return parts;
}

std::string GetFileVersionInfo(std::string_view path) {
  // Our executables carry the block in a section of its own: read from
  // there, the launcher asks six programs of 50 MB each at its start.
  std::string section = ElfVersionSection(std::string(path));
  if (!section.empty()) {
    std::string block = FindBlock(section);
    if (!block.empty()) return block;
  }
  std::string bytes;
  try {
    bytes = fsys::ReadFile(std::string(path));
  } catch (const vb::Error&) {
    return {};
  }
  return FindBlock(bytes);
}

std::optional<std::string> VerQueryValue(std::string_view block, std::string_view subBlock) {
  FileVersionInfo info = ParseFileVersionInfo(block);
  if (info.Empty()) return std::nullopt;
  // Split the path at "\" (leading and doubled ones ignored).
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= subBlock.size()) {
    const size_t sep = subBlock.find('\\', start);
    const std::string_view piece =
        subBlock.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
    if (!piece.empty()) parts.emplace_back(piece);
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  if (parts.size() == 2 && Fold(parts[0]) == "VARFILEINFO" && Fold(parts[1]) == "TRANSLATION")
    return info.translation;
  if (parts.size() != 3 || Fold(parts[0]) != "STRINGFILEINFO") return std::nullopt;
  if (Fold(parts[1]) != info.translation) return std::nullopt;
  const std::string key = Fold(parts[2]);
  for (const auto& [n, v] : info.strings)
    if (Fold(n) == key) return v;
  return std::nullopt;
}

FileVersionInfo ParseFileVersionInfo(std::string_view block) {
  FileVersionInfo info;
  ParseAt(block, &info);
  return info;
}

FileVersionInfo ReadFileVersionInfo(std::string_view path) {
  return ParseFileVersionInfo(GetFileVersionInfo(path));
}

std::string EncodeFileVersionInfo(const FileVersionInfo& info) {
  std::string out = Marker();
  out += "Translation=";
  out += info.translation.empty() ? std::string(kDefaultVersionTranslation) : info.translation;
  out.push_back('\0');
  for (const auto& [name, value] : info.strings) {
    // A NUL would end the entry early; "=" in a name would move the split.
    if (name.empty() || name.find_first_of(std::string("=\0", 2)) != std::string::npos ||
        value.find('\0') != std::string::npos)
      vb::Raise(5);
    out += name;
    out += '=';
    out += value;
    out.push_back('\0');
  }
  out.push_back('\0');
  return out;
}

const FileVersionInfo& AppVersionInfo() {
  if (const auto& o = TestOverride()) return *o;
  return OwnBlock();
}

int AppMajor() {
  const std::vector<int> n = VersionNumbers(AppVersionInfo().String("FileVersion"));
  return n.empty() ? 0 : n[0];
}

int AppMinor() {
  const std::vector<int> n = VersionNumbers(AppVersionInfo().String("FileVersion"));
  return n.size() < 2 ? 0 : n[1];
}

int AppRevision() {
  // Windows writes four numbers (major, minor, build, revision); the
  // classic three-part form "1.00.0015" has no build number.
  const std::vector<int> n = VersionNumbers(AppVersionInfo().String("FileVersion"));
  if (n.size() >= 4) return n[3];
  if (n.size() == 3) return n[2];
  return 0;
}

void SetAppVersionForTesting(const FileVersionInfo* info) {
  TestOverride() = info ? std::make_unique<FileVersionInfo>(*info) : nullptr;
}

}  // namespace os
