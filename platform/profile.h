#pragma once
// The classic INI profile functions, with the semantics the tool programs
// rely on: names matched without regard to case, blanks around keys and
// values trimmed, one pair of enclosing quotes removed, results cut to the
// caller's buffer size (size - 1 characters), a missing file or key giving
// the default. Files are Windows-1252. Every call gives what a fresh read
// of the file gives; a file whose identity (device, inode, size, change
// and modification time) is unchanged since the last read is not read
// again.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

struct ParsedProfile;

// The value of key in section, or the default (its trailing blanks
// removed), cut to bufferSize - 1 characters.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, int bufferSize,
                                    const std::string& file);

// One read of a file for many look-ups: GetString gives what
// GetPrivateProfileString gave for the file as it was when the snapshot
// was taken, without looking at the file again (no check of its identity
// per call). For a file that nobody changes while it is asked, such as a
// private copy of a download. One snapshot serves one thread.
class ProfileSnapshot {
 public:
  explicit ProfileSnapshot(const std::string& file);
  std::string GetString(const std::string& section, const std::string& key, const std::string& defaultValue,
                        int bufferSize) const;
  const std::string& File() const { return file_; }

 private:
  std::string file_;
  std::shared_ptr<const ParsedProfile> parsed_;
  // The section asked last, and where it is.
  mutable std::optional<std::string> lastSection_;
  mutable const std::vector<size_t>* lastFound_ = nullptr;
};

// The lines "key=value" of a section (blanks around the line removed,
// blank lines and comment lines starting with ";" left out), in file order.
// The joined size (each line plus its NUL, then the final NUL) is kept to
// bufferSize - 2 characters: lines that do not fit are dropped whole.
std::vector<std::string> GetPrivateProfileSection(const std::string& section, int bufferSize,
                                                  const std::string& file);

// The names of all sections, in file order.
std::vector<std::string> GetPrivateProfileSectionNames(const std::string& file);

// Turns the reuse of unchanged files off (every call reads the file) or on
// (the default), forgetting what was read; for measurements and tests.
void SetProfileReadCache(bool on);
// How many calls were answered from an earlier read of their file.
long ProfileReadCacheHits();

}  // namespace ui
