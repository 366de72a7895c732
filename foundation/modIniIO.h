#pragma once
// The cached INI engine: the one way the programs read and write their
// INI-syntax files (project file, settings, language files, price lists,
// stroke font). Up to eight whole files are kept in memory; every lookup is
// answered from there, and a file reaches the disk only when a caller
// flushes it.
//
// Syntax as this engine has it: a key counts only at the start of a line
// and directly followed by "="; values are not trimmed; no comments; blank
// lines and the order of sections survive a rewrite. Texts are UTF-8 in
// memory and Windows-1252 on disk; lines end at CR LF, CR or LF when read
// and are written with CR LF.
//
// Several programs share one project file. A flush takes an advisory lock
// beside the file; when the file changed on disk since this entry read it,
// the entry reads it again and replays its own unwritten edits on the fresh
// contents before writing, so the other programs' changes survive. A
// rewrite goes to a temporary file that replaces the old one, so a failure
// half-way leaves the old file whole.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fileio.h"

// One change made to a cached file since it was read or last written; a
// flush replays them when another program changed the file meanwhile. The
// texts are those of the entry's edit log.
struct IniEdit {
  enum class Kind : unsigned char { PutValue, PutSection, DeleteSection, DeleteKey };
  Kind kind = Kind::PutValue;
  std::string_view section;
  std::string_view key;    // PutValue and DeleteKey only
  std::string_view value;  // the value, or the section's text
};

// The edits of an entry in order, packed one behind the other in one text
// (kind, the three lengths, the three texts): a run that changes every
// position of a large project keeps a log of about the size of its changes
// rather than a record of three strings for each.
class IniEditLog {
 public:
  IniEditLog() = default;
  IniEditLog(const IniEditLog& other) { *this = other; }
  IniEditLog& operator=(const IniEditLog& other);
  IniEditLog(IniEditLog&& other) noexcept { *this = std::move(other); }
  IniEditLog& operator=(IniEditLog&& other) noexcept;

  void Add(IniEdit::Kind kind, std::string_view section, std::string_view key, std::string_view value);
  bool empty() const { return size_ == 0; }
  void clear() { size_ = 0; }
  // Calls `f` with each edit, in the order they were made.
  template <class F>
  void ForEach(F&& f) const {
    const std::string_view bytes(data_.get(), size_);
    for (size_t at = 0; at < bytes.size();) {
      IniEdit e;
      e.kind = static_cast<IniEdit::Kind>(bytes[at]);
      std::uint32_t size[3];
      std::memcpy(size, bytes.data() + at + 1, sizeof size);
      at += 1 + sizeof size;
      e.section = bytes.substr(at, size[0]);
      e.key = bytes.substr(at + size[0], size[1]);
      e.value = bytes.substr(at + size[0] + size[1], size[2]);
      at += size_t{size[0]} + size[1] + size[2];
      f(e);
    }
  }

 private:
  // Room for `more` bytes behind the text.
  void Grow(std::size_t more);
  // A block of its own rather than a string: a record is written into room
  // made for it, where a string would first fill that room with zeros.
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0, capacity_ = 0;
};

// Blocks of up to 512 bytes for the small lists of a section's key index,
// kept for the next list once given back. A large file has two such lists
// for each of its sections, and the heap's bookkeeping for every one of
// them cost more than all the rest of their making.
namespace ini_blocks {
void* Take(std::size_t bytes);
void Give(void* block, std::size_t bytes) noexcept;
}  // namespace ini_blocks

// A list of the line starts or the prints of a section's key index, in
// such a block. Grown by hand: a std::vector with an allocator of its own
// copies and zeroes its elements one by one, and it is larger.
class IniLineList {
 public:
  IniLineList() = default;
  IniLineList(const IniLineList& other) { assign(other.data_, other.data_ + other.size_); }
  IniLineList& operator=(const IniLineList& other) {
    if (this != &other) assign(other.data_, other.data_ + other.size_);
    return *this;
  }
  IniLineList(IniLineList&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  IniLineList& operator=(IniLineList&& other) noexcept {
    if (this != &other) {
      Release();
      data_ = std::exchange(other.data_, nullptr);
      size_ = std::exchange(other.size_, 0);
      capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
  }
  ~IniLineList() { Release(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::uint32_t* data() { return data_; }
  const std::uint32_t* data() const { return data_; }
  std::uint32_t& operator[](std::size_t i) { return data_[i]; }
  std::uint32_t operator[](std::size_t i) const { return data_[i]; }
  std::uint32_t front() const { return data_[0]; }
  void clear() { size_ = 0; }
  void reserve(std::size_t n) {
    if (n > capacity_) Regrow(n);
  }
  void assign(const std::uint32_t* from, const std::uint32_t* to) {
    const auto n = static_cast<std::size_t>(to - from);
    if (n > capacity_) {
      size_ = 0;
      Regrow(n);
    }
    if (n > 0) std::memmove(data_, from, n * sizeof *data_);
    size_ = static_cast<std::uint32_t>(n);
  }
  // `v` in front of the others.
  void push_front(std::uint32_t v) {
    if (size_ == capacity_) Regrow(std::max<std::size_t>(2 * std::size_t{capacity_}, 8));
    if (size_ > 0) std::memmove(data_ + 1, data_, size_ * sizeof *data_);
    data_[0] = v;
    ++size_;
  }

 private:
  // A block for `n` elements, the present ones kept.
  void Regrow(std::size_t n);
  void Release() noexcept;
  std::uint32_t* data_ = nullptr;
  std::uint32_t size_ = 0, capacity_ = 0;
};

// Where the keys of one section stand in its body, so that a lookup finds
// its line without going through the section's text: for a section of
// many lines an open addressing table, at most half full, of entries that
// hold a tag of the upper-cased key's hash and the line's start (0 for a
// free place); for one of few lines (a position) the start of each line
// and the first bytes of its key, gone through in order. Built on the
// first lookup in the section and kept up to date by the engine's own
// changes.
struct IniKeyIndex {
  bool built = false;
  // No two lines of the section have the same key (case ignored): a line
  // that begins with a key is then the first one that does. For a section
  // of few lines it is told from the prints, and false where they cannot
  // tell (more than ASCII in a key's first bytes); only the tries of the
  // line behind the last one found ask for it, so it is told at the first
  // of them (`uniqueKnown`), not for every section read.
  bool unique = true;
  bool uniqueKnown = false;
  std::uint32_t used = 0;
  // Start + 1 of the line behind the one the last lookup found (0: none):
  // callers often read a section's keys in the order of its lines, and
  // where the keys are unique that line is tried before the table or the
  // prints.
  std::uint32_t next = 0;
  // For a section of few lines: index + 1 of the line behind the one the
  // last lookup found through the prints (0: none), tried first as `next`.
  std::uint32_t nextLine = 0;
  std::vector<std::uint32_t> table;
  // The lines of a section of few lines, in order (the table is then
  // empty): where each starts, and the first bytes of its key (see
  // KeyPrint in the engine).
  IniLineList starts;
  IniLineList prints;
};

// Upper-cased section name -> the highest index of that name. The names
// and their places lie in two lists, and one probe into the places finds a
// name: a map of one block per name would fetch two or three blocks from
// anywhere in memory for each search.
class IniSectionIndex {
 public:
  IniSectionIndex() { Clear(); }
  // Holds the unnamed part before the first header alone: "" -> 0.
  void Clear();
  void Reserve(std::size_t names);
  // `upper` now stands for section `index` (a later section of a name takes
  // the place of the earlier one).
  void Set(std::string_view upper, std::int32_t index);
  // The index of the section of that name; -1 when there is none.
  std::int32_t Find(std::string_view upper) const;
  // How many names it holds, "" among them.
  std::size_t size() const { return names_.size(); }
  // A move copies, so that an index moved from still holds "" -> 0.
  IniSectionIndex(const IniSectionIndex&) = default;
  IniSectionIndex& operator=(const IniSectionIndex&) = default;

 private:
  struct Name {
    std::string upper;
    std::int32_t index;
  };
  void Place(std::uint32_t entry, std::uint64_t hash);
  // Per place: the name's hash in the high half, its entry + 1 in the low
  // half; 0: free. At most half of the places are taken.
  std::vector<std::uint64_t> places_;
  std::vector<Name> names_;
};

struct IniCacheSlot {
  // The path exactly as the caller gave it; empty while the entry is free.
  std::string FilePath;
  // Index 0 is the unnamed part before the first header; 1..n the sections
  // in file order, new ones behind.
  std::vector<std::string> SectionNames{std::string()};
  // Each line followed by a NUL, then one more NUL as end mark; empty for a
  // deleted section and for one created but never given a line.
  std::vector<std::string> SectionBodies{std::string()};
  // Upper-cased name and index of the section found by the last search.
  std::string LastSection;
  std::int32_t LastSectionIndex = 0;
  // The section IniReadSection showed last: a caller that reads the
  // sections one after the other (a re-pricing run) asks next for the one
  // behind it.
  std::int32_t ReadSectionIndex = 0;
  bool Dirty = false;
  // First section the next flush appends; 0: the next flush rewrites.
  std::int32_t AppendFrom = 0;
  // A read or flush of this entry is running.
  bool Busy = false;
  // This process holds the file's lock for a step of IniUnderLock: a flush
  // meanwhile writes without locking again, and the entry is not given to
  // another file.
  bool Locked = false;

  // Upper-cased section name -> the highest index of that name: the answer
  // of a search from n down, found without comparing the names one by one.
  IniSectionIndex SectionIndex;
  // The key index of each section by its index (shorter than the lists
  // while sections have not been looked into). The bodies change only
  // through the engine, which keeps these in step.
  std::vector<IniKeyIndex> SectionKeys;

  // Identity of the file on disk when this entry read or last wrote it
  // (exists == false when it was missing or could not be read).
  fsys::FileId DiskId;
  // The edits since the last read or flush, in order.
  IniEditLog Edits;
  // The file's last line has no line end: an append starts a new line.
  bool OpenLastLine = false;
  // Changes with every read and every change of the contents, never the
  // same for two states of any entry of the process: what a caller
  // worked out from the contents holds while this stays.
  std::uint64_t Generation = 0;
};

// One section of a file's entry, found once: a caller that needs many keys
// of one section (a re-pricing run reads about ten of every position)
// looks the section up once rather than once per key, and gets the values
// where they stand, without a copy. The values hold while the entry does
// not change: any put, reload or deletion in that file (a flush too when
// it reads another program's changes), or another file taking its entry,
// ends them, and a lookup after that raises error 5 rather than read what
// is no longer there.
class IniSectionView {
 public:
  // The value behind key= in the section, as IniGetValue reads it; none
  // when the key or the section is missing, and in a view of no file (one
  // never made, or made on an empty file name).
  std::optional<std::string_view> Find(std::string_view key) const;
  // The value, or `def` when the key or the section is missing.
  std::string_view Get(std::string_view key, std::string_view def = {}) const { return Find(key).value_or(def); }
  // IniPutChangedValue in the section (which must exist) for a key without
  // "=" or NUL (error 5 otherwise, and for a view no longer current): sets
  // it unless it holds `value` already; false then. Values found before a
  // change are gone with it; the view itself goes on.
  bool PutChanged(std::string_view key, std::string_view value);
  // Whether the section was found.
  bool Exists() const { return section_ > 0; }
  // Whether the entry still holds what the view was made on.
  bool Current() const { return slot_ && slot_->Generation == seen_; }

 private:
  friend class IniEngine;
  IniCacheSlot* slot_ = nullptr;
  std::int32_t section_ = 0;
  std::uint64_t seen_ = 0;
};

class IniEngine {
 public:
  static constexpr int kSlots = 8;
  static constexpr int kReadAttempts = 10;

  // The value behind key= in the section, or `def` when the key, the
  // section or the file is missing. `maxLength` has no effect.
  std::string IniGetValue(std::string_view section, std::string_view key, std::string_view def,
                          std::int32_t maxLength, std::string_view file);
  void IniPutValue(std::string_view section, std::string_view key, std::string_view value,
                   std::string_view file);
  // IniPutValue, unless the key holds `value` already (as IniGetValue would
  // read it): then nothing changes, the file is not marked changed, and the
  // result is false.
  bool IniPutChangedValue(std::string_view section, std::string_view key, std::string_view value,
                          std::string_view file);
  // The section's lines joined by CR LF; empty when it is missing.
  std::string IniGetSection(std::string_view section, std::string_view file);
  // Makes `view` show the section (the last one of that name, case
  // ignored, as IniGetValue finds it); false, and a view of no section,
  // when the section or the file is missing. A view of no section (an
  // empty name) still tells whether the file's entry changed (Current).
  bool IniReadSection(std::string_view section, std::string_view file, IniSectionView& view);
  // Replaces the lines of the section with exactly this name (adding it).
  void IniPutSection(std::string_view section, std::string_view text, std::string_view file);
  void IniDeleteSection(std::string_view section, std::string_view file);
  // Removes the first line of the section that begins with key= (case
  // ignored); nothing happens when the key is empty or the section or the
  // key is missing. The next flush rewrites the whole file.
  void IniDeleteKey(std::string_view section, std::string_view key, std::string_view file);
  // Names of sections 1 to n, each followed by CR LF.
  std::string IniGetSectionNames(std::string_view file);
  // First n (0..999) whose prefix + three digits is no section name (found
  // anywhere in the names, case kept); 1000 when all are taken.
  std::int16_t IniNextFreeNumber(std::string_view prefix, std::string_view file);
  // Name of the n-th section (from 1) whose trimmed value of the key equals
  // the trimmed value; empty when there is none.
  std::string IniFindSectionByValue(std::int16_t n, std::string_view key, std::string_view value,
                                    std::string_view file);
  // The lines key0, key1, ... up to the first empty or missing one, joined
  // by CR LF; "~" stands for an empty line.
  std::string IniGetLines(std::string_view section, std::string_view key, std::string_view file);
  // Reads the file again, dropping changes that were not flushed.
  void IniReload(std::string_view file);
  // Writes the file back if it has changes. A failure is reported in a box
  // and the changes stay for the next flush. A flush of an entry that is
  // being read or flushed further down the call chain raises error 70.
  // True when nothing is left unwritten.
  bool gIniFlush(std::string_view file);
  // Whether the entry of the file holds what it read from an existing
  // file (false for a missing file and for one that could not be read).
  bool IniFileRead(std::string_view file);
  // The Generation of the file's entry (loading the file when it is not
  // cached).
  std::uint64_t IniGeneration(std::string_view file);
  // Runs `step` (a check on the file, a choice made from its contents such
  // as a free section number, and the changes they lead to) as one step
  // against other programs: under the file's lock, on the contents as they
  // are on disk (unwritten edits of this entry replayed on them), and
  // flushes before the lock is released. False when the step declines
  // (nothing is written; edits it made stay for the next flush), or when
  // the lock could not be had or the write failed (reported in a box).
  // Inside a step of the same file the step just runs.
  bool IniUnderLock(std::string_view file, const std::function<bool()>& step);

  // Entry index of a file, loading it into the next entry in turn.
  std::int32_t IniSlot(std::string_view file);
  // Fills an entry from disk; raises error 70 when it is busy already.
  void IniRead(std::int32_t slot);
  // Index of the section (last one of that name, case ignored), <= 0 when
  // missing.
  std::int32_t IniFindSection(std::string_view section, std::int32_t slot);
  // Index of the section with exactly this name, added when missing.
  std::int32_t IniAddSection(std::string_view section, std::int32_t slot);

  // How long another program may keep the file's lock while a flush waits
  // for it before the flush fails (counted again whenever the lock passes
  // to yet another program: a flush waits its turn behind any number of
  // stores). The box of the failure names the program that holds it.
  static constexpr std::chrono::milliseconds kLockWait{30000};
  void SetLockWait(std::chrono::milliseconds wait) { lockWait_ = wait; }

  // The table and the entry filled last, as the engine keeps them.
  std::array<IniCacheSlot, kSlots> IniCache;
  std::int32_t IniLastSlot = 0;

 private:
  // The entry of a file: the one of the call before when it is the same
  // file, else through IniSlot.
  IniCacheSlot& SlotOf(std::string_view file);
  // IniGetValue's search of section k, where its quick try fails.
  [[gnu::noinline]] std::string LookUp(IniCacheSlot& s, std::int32_t k, std::string_view key,
                                       std::string_view def);
  // Writes an entry back; false when the write failed (already reported).
  bool Flush(IniCacheSlot& s);
  void WriteBack(IniCacheSlot& s);
  void Refresh(IniCacheSlot& s, const fsys::FileId& now);
  // The file's lock; when another program keeps it too long, lockHolder_
  // says who that is for the box.
  std::unique_ptr<fsys::FileLock> TakeLock(const IniCacheSlot& s);

  std::chrono::milliseconds lockWait_{kLockWait};
  std::string lockHolder_;
  // The entry the last IniSlot returned, tried first.
  std::int32_t lastFound_ = 0;
};

// The engine of this process, which the free functions below work on.
IniEngine& TheIniEngine();

std::string IniGetValue(std::string_view section, std::string_view key, std::string_view def,
                        std::int32_t maxLength, std::string_view file);
void IniPutValue(std::string_view section, std::string_view key, std::string_view value,
                 std::string_view file);
bool IniPutChangedValue(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view file);
std::string IniGetSection(std::string_view section, std::string_view file);
bool IniReadSection(std::string_view section, std::string_view file, IniSectionView& view);
void IniPutSection(std::string_view section, std::string_view text, std::string_view file);
void IniDeleteSection(std::string_view section, std::string_view file);
void IniDeleteKey(std::string_view section, std::string_view key, std::string_view file);
std::string IniGetSectionNames(std::string_view file);
std::int16_t IniNextFreeNumber(std::string_view prefix, std::string_view file);
std::string IniFindSectionByValue(std::int16_t n, std::string_view key, std::string_view value,
                                  std::string_view file);
std::string IniGetLines(std::string_view section, std::string_view key, std::string_view file);
void IniReload(std::string_view file);
bool gIniFlush(std::string_view file);
bool IniFileRead(std::string_view file);
std::uint64_t IniGeneration(std::string_view file);
bool IniUnderLock(std::string_view file, const std::function<bool()>& step);

std::int32_t IniSlot(std::string_view file);
void IniRead(std::int32_t slot);
std::int32_t IniFindSection(std::string_view section, std::int32_t slot);
std::int32_t IniAddSection(std::string_view section, std::int32_t slot);

// The part of `text` before the first `separator`; `text` keeps what
// follows it. Without a separator the whole text is returned and `text`
// becomes empty.
std::string SplitFirst(std::string& text, std::string_view separator);
