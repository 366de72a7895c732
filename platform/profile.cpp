#include "platform/profile.h"

#include <time.h>

#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/codec.h"
#include "platform/fileio.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"

namespace ui {
namespace {

std::string_view TrimBlanks(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

bool IsHeader(std::string_view line, std::string& name) {
  if (line.empty() || line[0] != '[') return false;
  const size_t close = line.find(']');
  name = TrimBlanks(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  return true;
}

// Names match as the classic text comparison matches them: two names are
// the same when their characters, made small, are the same.
std::string Folded(std::string_view name) {
  // Plain ASCII names, by far the most, need neither decoding nor the
  // table of small letters.
  std::string folded(name);
  bool ascii = true;
  for (char& c : folded) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  if (ascii) return folded;
  std::string decoded;
  size_t pos = 0;
  while (pos < name.size()) codec::AppendUtf8(decoded, codec::NextCodePoint(name, pos));
  return vb::LCase(decoded);
}

std::string Cut(const std::string& s, int bufferSize) {
  if (bufferSize <= 0) return {};
  // No more bytes than the buffer takes characters: whole, without counting.
  if (s.size() < static_cast<size_t>(bufferSize)) return s;
  return vb::Left(s, bufferSize - 1);
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

// A file as the profile functions see it: its sections in file order, each
// with the lines a section read gives and the first value of every key.
struct ParsedProfile {
  struct Section {
    std::string name;
    std::vector<std::string> lines;                      // trimmed, no blank or comment lines
    std::unordered_map<std::string, std::string> values;  // folded key -> first value, unquoted
  };
  std::vector<Section> sections;
  std::unordered_map<std::string, std::vector<size_t>> byName;  // folded name -> sections

  const std::vector<size_t>* Find(const std::string& section) const {
    const auto it = byName.find(Folded(section));
    return it == byName.end() ? nullptr : &it->second;
  }
};

namespace {

std::shared_ptr<const ParsedProfile> Parse(const std::string& bytes) {
  auto file = std::make_shared<ParsedProfile>();
  const std::string text = codec::Cp1252ToUtf8(bytes);
  ParsedProfile::Section* current = nullptr;
  // The lines are looked at where they stand in the text; only what is
  // kept is copied.
  // Lines end at CR LF, LF or a lone CR. Found with memchr: a project file
  // of megabytes is read at the start of nearly every run.
  const char* const end = text.data() + text.size();
  for (const char* at = text.data();;) {
    const char* lf = static_cast<const char*>(std::memchr(at, '\n', end - at));
    const char* stop = lf ? lf : end;
    const char* cr = static_cast<const char*>(std::memchr(at, '\r', stop - at));
    const char* next = nullptr;
    if (cr) {
      stop = cr;
      next = cr + 1 < end && cr[1] == '\n' ? cr + 2 : cr + 1;
    } else if (lf) {
      next = lf + 1;
    }
    const std::string_view raw(at, stop - at);
    const bool last = next == nullptr;
    at = next;
    const std::string_view line = TrimBlanks(raw);
    std::string name;
    if (IsHeader(line, name)) {
      file->byName[Folded(name)].push_back(file->sections.size());
      file->sections.push_back({name, {}, {}});
      current = &file->sections.back();
    } else if (current && !line.empty() && line[0] != ';') {
      current->lines.emplace_back(line);
      const size_t eq = line.find('=');
      if (eq != std::string_view::npos) {
        const auto [it, fresh] = current->values.try_emplace(Folded(TrimBlanks(line.substr(0, eq))));
        if (fresh) it->second = Unquote(TrimBlanks(line.substr(eq + 1)));
      }
    }
    if (last) break;
  }
  return file;
}

// The profile functions read the file on every call, and the tool programs
// call them many thousands of times for one output. A file whose identity
// (device, inode, size, change and modification time) is what it was at
// the last read gives what that read gave, so it is parsed once. A file
// changed so recently that a second change could still keep its times is
// read afresh every time until that moment has passed.
class ReadCache {
 public:
  std::shared_ptr<const ParsedProfile> Get(const std::string& file) {
    fsys::FileSystem& fs = fsys::Current();
    // A test's file system (faults, crashes) is read afresh every time.
    if (!enabled_ || &fs != &fsys::Posix()) return Read(file);
    fsys::FileId id;
    try {
      id = fs.Stat(file);
    } catch (const vb::Error&) {
      return Read(file);
    }
    if (!id.exists) return Read(file);
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = entries_.find(file);
    if (it != entries_.end() && it->second.id == id && it->second.settled) {
      ++hits_;
      return it->second.parsed;
    }
    std::shared_ptr<const ParsedProfile> parsed = Read(file);
    if (entries_.size() >= kMaxFiles) entries_.clear();
    entries_[file] = Entry{id, parsed, Settled(id)};
    return parsed;
  }

  long Hits() const { return hits_; }
  void Enable(bool on) {
    enabled_ = on;
    Clear();
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
  }

 private:
  struct Entry {
    fsys::FileId id;
    std::shared_ptr<const ParsedProfile> parsed;
    bool settled = false;
  };
  static constexpr size_t kMaxFiles = 32;
  // File times move in steps of the system's coarse clock: a change within
  // the same step as the read could leave the identity as it was.
  static constexpr std::int64_t kTimeStepNs = 50'000'000;

  static bool Settled(const fsys::FileId& id) {
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t nowNs = std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    return nowNs - std::max(id.ctimeNs, id.mtimeNs) > kTimeStepNs;
  }

  static std::shared_ptr<const ParsedProfile> Read(const std::string& file) {
    std::string bytes;
    try {
      bytes = fsys::ReadFile(file);
    } catch (const vb::Error&) {
      return std::make_shared<ParsedProfile>();
    }
    return Parse(bytes);
  }

  std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
  long hits_ = 0;
  bool enabled_ = true;
};

ReadCache& Cache() {
  // Never destroyed: at the end of the process, freeing the parsed copies of
  // a large project one string at a time would cost as much as a
  // twentieth of an export of it, for memory the process gives back anyway.
  static ReadCache& cache = *new ReadCache;
  return cache;
}

}  // namespace

namespace {

// The value of key in the sections `found` of a section name (nullptr: no
// such section), else the default.
std::string ValueIn(const ParsedProfile& parsed, const std::vector<size_t>* found, const std::string& key,
                    const std::string& defaultValue, int bufferSize) {
  if (found) {
    const std::string folded = Folded(key);
    for (size_t index : *found) {
      const auto& values = parsed.sections[index].values;
      const auto it = values.find(folded);
      if (it != values.end()) return Cut(it->second, bufferSize);
    }
  }
  std::string def = defaultValue;
  while (!def.empty() && def.back() == ' ') def.pop_back();
  return Cut(def, bufferSize);
}

}  // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, int bufferSize,
                                    const std::string& file) {
  const std::shared_ptr<const ParsedProfile> parsed = Cache().Get(file);
  return ValueIn(*parsed, parsed->Find(section), key, defaultValue, bufferSize);
}

ProfileSnapshot::ProfileSnapshot(const std::string& file) : file_(file), parsed_(Cache().Get(file)) {}

std::string ProfileSnapshot::GetString(const std::string& section, const std::string& key,
                                       const std::string& defaultValue, int bufferSize) const {
  // The keys of one section are mostly asked one after the other.
  if (!lastSection_ || *lastSection_ != section) {
    lastSection_ = section;
    lastFound_ = parsed_->Find(section);
  }
  return ValueIn(*parsed_, lastFound_, key, defaultValue, bufferSize);
}

std::vector<std::string> GetPrivateProfileSection(const std::string& section, int bufferSize,
                                                  const std::string& file) {
  std::vector<std::string> result;
  const std::shared_ptr<const ParsedProfile> parsed = Cache().Get(file);
  const std::vector<size_t>* found = parsed->Find(section);
  if (!found) return result;
  long used = 0;
  for (const std::string& line : parsed->sections[found->front()].lines) {
    const long need = static_cast<long>(vb::Len(line)) + 1;
    if (used + need > bufferSize - 2) break;
    used += need;
    result.push_back(line);
  }
  return result;
}

std::vector<std::string> GetPrivateProfileSectionNames(const std::string& file) {
  std::vector<std::string> names;
  const std::shared_ptr<const ParsedProfile> parsed = Cache().Get(file);
  for (const auto& s : parsed->sections) names.push_back(s.name);
  return names;
}

void SetProfileReadCache(bool on) { Cache().Enable(on); }
long ProfileReadCacheHits() { return Cache().Hits(); }

}  // namespace ui
