#include "update/UpdateList.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include <sys/stat.h>

#include "foundation/modProfile.h"
#include "platform/fileio.h"
#include "platform/http/digest.h"
#include "platform/os.h"
#include "platform/vberror.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "update/LocalVersion.h"
#include "update/Transfer.h"
#include "update/VersionNumber.h"

namespace {

// A size from the list or a listing: a decimal number of whole bytes. What
// is no sensible size (no number, not above 0, more than a file can be:
// "1e320", 400 digits) counts as none (0).
std::int64_t SizeValue(const std::string& text) {
  std::string t = text;
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  std::size_t at = 0;
  while (at < t.size() && (t[at] == ' ' || t[at] == '\t')) ++at;
  t.erase(0, at);
  if (t.empty() || t.size() > 24 || t.find_first_not_of("0123456789.") != std::string::npos) return 0;
  // The common form, plain digits, without the detour through a double.
  if (t.size() <= 15 && t.find('.') == std::string::npos) {
    std::int64_t n = 0;
    for (const char c : t) n = n * 10 + (c - '0');
    return n;
  }
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end == nullptr || *end != '\0' || !std::isfinite(v) || !(v > 0) || v > 1.0e15) return 0;
  return static_cast<std::int64_t>(std::llround(v));
}

// The resolved form of an existing folder; "" when it cannot be resolved.
std::string Resolved(const std::string& folder) {
  char* r = ::realpath(os::MapPath(folder).c_str(), nullptr);
  if (!r) return "";
  std::string s = r;
  std::free(r);
  return s;
}

}  // namespace

bool IsPlainFileName(const std::string& name) {
  // No file system takes a name longer than 255 bytes: such a "name" is
  // no file name at all.
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  for (const unsigned char c : name)
    if (c == '\\' || c == '/' || c == ':' || c < 0x20) return false;
  return true;
}

std::string SafeTarget(const std::string& programFolder, const std::string& subFolder, const std::string& name) {
  if (!IsPlainFileName(name)) return "";
  const std::string sub = os::FoldCase(subFolder);
  if (!sub.empty() && sub != "KATALOG" && sub != "IMAGES") return "";
  const std::string base = Resolved(programFolder);
  if (base.empty()) return "";
  std::string dir = base;
  if (!sub.empty()) {
    dir = Resolved(base + "/" + subFolder);
    // The folder, links followed, must be the program folder's own.
    const std::size_t cut = dir.find_last_of('/');
    if (dir.empty() || cut == std::string::npos || dir.substr(0, cut) != base ||
        os::FoldCase(dir.substr(cut + 1)) != sub)
      return "";
  }
  return dir + "/" + name;
}

std::string UrlName(const std::string& name) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += ch;
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string SizeText(std::int64_t sum) {
  if (sum <= 0) return "";
  static const char* const units[] = {"B", "kB", "MB", "GB", "TB"};
  int unit = 0;
  while (sum > 1024 && unit < 4) {
    sum /= 1024;
    ++unit;
  }
  return std::to_string(sum) + " " + units[unit];
}

std::int64_t ClustersOf(std::int64_t bytes, std::int64_t clusterSize) {
  if (bytes <= 0 || clusterSize <= 0) return 0;
  return (bytes + clusterSize - 1) / clusterSize;
}

void UpdateComparison::FillFromList(UpdateEntry& row, const std::string& name) const {
  // A row added on its own, outside the comparison and the walk, reads the
  // list afresh.
  std::optional<ProfileValueReader> own;
  const ProfileValueReader& list = list_ && list_->File() == TempFile ? *list_ : own.emplace(TempFile);
  row.ServerVersion = list.Get(name, "VER", "", 16);
  // A sign no list value can be tells a file the list does not name.
  const std::string size = list.Get(name, "SIZE", "\x01", 32);
  row.Listed = size != "\x01" || !row.ServerVersion.empty();
  row.ServerSize = row.Listed ? SizeValue(size) : 0;
  row.Dependencies = list.Get(name, "DEP", "", 128);
  row.Sha256 = list.Get(name, "SHA256", "", 65);
}

bool UpdateComparison::IsProtected(const std::string& name) const {
  return !Protected.empty() && IsProtectedFolded(os::FoldCase(name));
}

bool UpdateComparison::IsProtectedFolded(const std::string& folded) const {
  for (const std::string& p : Protected)
    if (os::FoldCase(p) == folded) return true;
  return false;
}

void UpdateComparison::CompareFolder(const std::string& programFolder) {
  const ListRead read(*this);
  programFolder_ = programFolder;
  Rows.assign(1, UpdateEntry{});
  lstFiles.clear();
  for (const std::string& file : os::Dir(programFolder, "*")) {
    if (OnCompareStep) OnCompareStep();
    UpdateEntry row;
    row.EntryName = os::FoldCase(file);
    row.ShownName = file;
    lstFiles.push_back(file);
    const std::string path = programFolder + "/" + file;
    row.LocalVersion = GetLocalVersion(path);
    if (const SignedRecord::Entry* e = Signed.Find(row.EntryName)) {
      // A file without a version of its own has the one it was signed
      // with, as long as it is the file the update wrote, or the one the
      // installation gives it. A recorded build that is not the file
      // installed was on its way in when the program ended: that build
      // may come again, no older one.
      bool same = e->sha256.empty();
      if (!same) {
        try {
          same = vb::LCase(net::Sha256Hex(fsys::ReadFile(path))) == vb::LCase(e->sha256);
        } catch (const vb::Error&) {
        }
        if (!same) row.PendingSha = e->sha256;
      }
      if (same && row.LocalVersion.empty()) row.LocalVersion = e->version;
    }
    FillFromList(row, row.EntryName);
    row.LocalSize = LocalFileSize(path);
    row.Selected = IsNewerVersion(row.ServerVersion, row.LocalVersion) && !IsProtected(row.EntryName);
    MarkBadVersion(row);
    MarkUnloadable(row);
    MarkUnverifiable(row, path);
    Rows.push_back(std::move(row));
  }
  IndexRows();
}

void UpdateComparison::MarkUnloadable(UpdateEntry& row) {
  // A newer file without a usable size cannot be fetched as the list
  // describes it: it is named, not chosen.
  if (row.Selected && row.ServerSize <= 0) {
    row.Selected = false;
    row.Unloadable = true;
  }
  // Nor one whose replacement's temporary file could not be made beside it.
  if (row.Selected && row.EntryName.size() > kLongestReplaceableName) {
    row.Selected = false;
    row.NameTooLong = true;
  }
}

void UpdateComparison::MarkBadVersion(UpdateEntry& row) {
  // "zwei" or "1..2" is no version: neither newer nor older than the
  // installed one, so the file is not loaded, and named.
  if (row.ServerVersion.empty() || IsVersionNumber(row.ServerVersion) || IsProtected(row.EntryName)) return;
  row.Selected = false;
  row.BadVersion = true;
}

ExpectedFile UpdateComparison::ExpectationOf(const UpdateEntry& row) const {
  return ExpectedFile{row.ServerSize, row.Sha256, row.EntryName, KnownVersion(row), row.PendingSha};
}

void UpdateComparison::MarkUnverifiable(UpdateEntry& row, const std::string& path) {
  // Without the maker's key it would be refused after its download: it is
  // named before, and not counted.
  if (row.Selected && !SignatureCheck && NeedsSignature(path, {})) {
    row.Selected = false;
    row.Unverifiable = true;
  }
}

std::string UpdateComparison::KnownVersion(const UpdateEntry& row) const {
  const SignedRecord::Entry* e = Signed.Find(row.EntryName);
  return e && IsNewerVersion(e->version, row.LocalVersion) ? e->version : row.LocalVersion;
}

void UpdateComparison::IndexRows() {
  names_.clear();
  for (std::size_t i = 1; i < Rows.size(); ++i) names_.insert(os::FoldCase(Rows[i].EntryName));
}

void UpdateComparison::AddFileEntry(const std::string& name) {
  if (!IsPlainFileName(name)) return;
  std::string folded = os::FoldCase(name);
  if (IsProtectedFolded(folded)) return;
  // The names met so far are kept in a set: a long chain of dependencies
  // costs one look-up per name, not a walk over every row.
  if (!names_.insert(std::move(folded)).second) return;
  UpdateEntry row;
  lstFiles.push_back(name);
  row.EntryName = name;
  row.ShownName = name;
  FillFromList(row, name);
  row.Selected = true;
  MarkBadVersion(row);
  MarkUnloadable(row);
  MarkUnverifiable(row, (programFolder_.empty() ? "." : programFolder_) + "/" + name);
  Rows.push_back(std::move(row));
}

void UpdateComparison::ResolveDependencies() {
  const ListRead read(*this);
  IndexRows();
  for (std::size_t i = 1; i < Rows.size(); ++i) {
    const std::string deps = Rows[i].Dependencies;
    std::size_t at = 0;
    while (at <= deps.size()) {
      const std::size_t blank = deps.find(' ', at);
      AddFileEntry(deps.substr(at, blank == std::string::npos ? std::string::npos : blank - at));
      if (blank == std::string::npos) break;
      at = blank + 1;
    }
    if (OnResolve) OnResolve(i, Rows.size() - 1);
    CheckAhead(Rows[i]);
    if (Stop && Stop()) return;
    const UpdateEntry& row = Rows[i];
    if (row.Selected) {
      TotalSize += row.ServerSize;
      NumFreeClus -= ClustersOf(row.ServerSize, ClusSz);
      NumFreeClus += ClustersOf(row.LocalSize, ClusSz);
    }
  }
}

std::string UpdateComparison::CompareListing(const std::string& programFolder, const std::string& folder,
                                             const std::string& listing, std::string& list,
                                             std::map<std::string, std::int64_t>* sizes,
                                             std::vector<std::string>* skipped) const {
  std::int64_t sum = 0;
  std::size_t at = 0;
  while (at < listing.size()) {
    std::size_t eol = listing.find('\n', at);
    if (eol == std::string::npos) eol = listing.size();
    std::string line = listing.substr(at, eol - at);
    at = eol + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t semi = line.find(';');
    if (semi == std::string::npos) continue;  // not a listing line
    const std::string name = line.substr(0, semi);
    if (name.size() > kLongestReplaceableName) {
      if (skipped) skipped->push_back(name);
      continue;
    }
    if (!IsPlainFileName(name)) continue;
    const std::int64_t size = SizeValue(line.substr(semi + 1));
    if (sizes) (*sizes)[name] = size;
    if (size != LocalFileSize(programFolder + "/" + folder + "/" + name)) {
      sum += size;
      list += ";" + name;
    }
  }
  return SizeText(sum);
}

std::string UpdateComparison::TargetOf(const UpdateEntry& row, const std::string& programFolder,
                                       const std::string& ownName) const {
  const std::string key = os::FoldCase(row.EntryName);
  const std::string own = os::FoldCase(ownName);
  const bool isOwn = key == own || key.rfind(own + ".EXE", 0) == 0;
  return SafeTarget(programFolder, "", isOwn ? ownName + ".NEX" : row.EntryName);
}

void UpdateComparison::CheckAhead(UpdateEntry& row) {
  if (!row.Selected || !SignatureCheck || !Ahead.transfer || IsProtected(row.EntryName)) return;
  const std::string target = TargetOf(row, programFolder_.empty() ? "." : programFolder_, Ahead.ownName);
  if (target.empty() || !NeedsSignature(target, {})) return;
  const ExpectedFile expect = ExpectationOf(row);
  const UpdateTransfer::Failure why =
      Ahead.transfer->StatementAhead(Ahead.base + "/PorTaLs/" + UrlName(row.EntryName), target, expect);
  if (why == UpdateTransfer::Failure::None) return;
  row.Selected = false;
  // What is no refusal of the maker's statement (the list's size unusable)
  // is the statement's fault all the same: it cannot vouch for the file.
  row.RefusedAhead = why == UpdateTransfer::Failure::SignedForOther || why == UpdateTransfer::Failure::SignedOlder
                         ? why
                         : UpdateTransfer::Failure::Signature;
}

bool UpdateComparison::DownloadFiles(UpdateTransfer& t, const std::string& base, const std::string& programFolder,
                                     const std::string& ownName) {
  bool all = true;
  std::unordered_set<std::string> notLoaded;  // folded names
  const auto needsNotLoaded = [&](const UpdateEntry& row) {
    std::size_t at = 0;
    const std::string& deps = row.Dependencies;
    while (at < deps.size()) {
      std::size_t blank = deps.find(' ', at);
      if (blank == std::string::npos) blank = deps.size();
      if (blank > at && notLoaded.count(os::FoldCase(deps.substr(at, blank - at)))) return true;
      at = blank + 1;
    }
    return false;
  };
  for (std::size_t i = 1; i < Rows.size(); ++i) {
    if (Stop && Stop()) return false;
    const UpdateEntry& row = Rows[i];
    if (!row.Selected || IsProtected(row.EntryName)) continue;
    if (needsNotLoaded(row)) {
      // Its new edition relies on a file that stays old.
      notLoaded.insert(os::FoldCase(row.EntryName));
      all = false;
      if (OnFileFailed) OnFileFailed(i, row.ShownName, true);
      continue;
    }
    if (OnFileStart) OnFileStart(row.ShownName);
    const std::string key = os::FoldCase(row.EntryName);
    const std::string own = os::FoldCase(ownName);
    const bool isOwn = key == own || key.rfind(own + ".EXE", 0) == 0;
    const std::string target = TargetOf(row, programFolder, ownName);
    const ExpectedFile expect = ExpectationOf(row);
    // The record learns the signed version before the file is replaced:
    // ended on the way, the program leaves the record ahead of the file,
    // never the file ahead of its record. A record that cannot be
    // written stops the replacement.
    const std::string recordName = row.EntryName;
    t.BeforeReplace = [this, recordName](const SignedStatement& s) -> std::string {
      if (Signed.Path().empty()) return "";
      try {
        Signed.Put(recordName, {s.version, s.sha256});
      } catch (const vb::Error& e) {
        return e.Description() + "\r\nZiel=" + Signed.Path();
      }
      return "";
    };
    const bool written =
        !target.empty() && t.DownloadToFile(base + "/PorTaLs/" + UrlName(row.EntryName), target, expect);
    t.BeforeReplace = nullptr;
    if (!written) {
      const UpdateTransfer::Failure why = t.LastFailure();
      if (!target.empty() &&
          (why == UpdateTransfer::Failure::Signature || why == UpdateTransfer::Failure::NoSignatureCheck ||
           why == UpdateTransfer::Failure::SignedForOther || why == UpdateTransfer::Failure::SignedOlder)) {
        if (OnFileRefused) OnFileRefused(i, row.ShownName);
        continue;
      }
      if (OnFileFailed) OnFileFailed(i, row.ShownName, false);
      // Without the connection or a folder that takes the file, the files
      // after it would fail the same way.
      if (target.empty() || why == UpdateTransfer::Failure::Answer || why == UpdateTransfer::Failure::Incomplete ||
          why == UpdateTransfer::Failure::NotAsListed || why == UpdateTransfer::Failure::RecordNotWritten) {
        notLoaded.insert(os::FoldCase(row.EntryName));
        all = false;
        continue;
      }
      return false;
    }
    // The launcher starts the new copy after its swap.
    if (isOwn) ::chmod(target.c_str(), 0755);
    t.DoneSize += row.ServerSize;
    UpdateEntry& done = Rows[i];
    // What is installed now; the own file waits as .NEX for the launcher.
    if (!isOwn) {
      done.LocalVersion = GetLocalVersion(target);
      if (done.LocalVersion.empty() && t.WrittenStatement()) done.LocalVersion = t.WrittenStatement()->version;
      done.LocalSize = LocalFileSize(target);
    }
    if (OnFileDone) OnFileDone(i, done.ShownName);
  }
  return all;
}

void SignedRecord::Load(const std::string& path) {
  path_ = path;
  entries_.clear();
  std::string text;
  try {
    if (!os::FileExists(path)) return;
    text = fsys::ReadFile(path);
  } catch (const vb::Error&) {
    return;
  }
  std::string section;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t eol = text.find('\n', at);
    if (eol == std::string::npos) eol = text.size();
    std::string line = text.substr(at, eol - at);
    at = eol + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      section = os::FoldCase(line.substr(1, line.size() - 2));
    } else if (!section.empty() && line.compare(0, 4, "VER=") == 0) {
      entries_[section].version = line.substr(4);
    } else if (!section.empty() && line.compare(0, 7, "SHA256=") == 0) {
      entries_[section].sha256 = line.substr(7);
    }
  }
}

void SignedRecord::Put(const std::string& name, const Entry& e) {
  std::map<std::string, Entry> next = entries_;
  next[os::FoldCase(name)] = e;
  std::string text;
  for (const auto& [n, v] : next) {
    text += "[" + n + "]\r\nVER=" + v.version + "\r\n";
    if (!v.sha256.empty()) text += "SHA256=" + v.sha256 + "\r\n";
  }
  fsys::ReplaceFile(path_, text);
  entries_ = std::move(next);
}

const SignedRecord::Entry* SignedRecord::Find(const std::string& name) const {
  const auto it = entries_.find(os::FoldCase(name));
  return it == entries_.end() ? nullptr : &it->second;
}
