#pragma once
// The comparison of the update run: the server's file list against the
// files of the program folder, the dependency closure with the size and
// cluster balance, and the folder listings of KATALOG and IMAGES.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/modProfile.h"
#include "update/Transfer.h"

// A name from the file list, a DEP value or a folder listing that may be
// written: a plain file name, without a drive, "\" or "/", and not "." or
// "..". Anything else would reach outside the folder it is written to.
bool IsPlainFileName(const std::string& name);

// The longest name a file may have to be replaced here: its temporary
// file beside it (".NAME.<process>.tmp") must fit a file name too.
constexpr std::size_t kLongestReplaceableName = 255 - 16;

// The path `name` is written to in `folder` (the program folder, or its
// KATALOG or IMAGES folder), checked after resolving links: "" when the
// name is not a plain file name or the folder, resolved, lies elsewhere
// than `programFolder` (resolved) or its KATALOG or IMAGES folder.
std::string SafeTarget(const std::string& programFolder, const std::string& subFolder, const std::string& name);

// A file or folder name as it goes into an address: letters, digits and
// "-._~" as they stand, every other byte percent-encoded (a blank must not
// end the address, a "#" or "?" not change its meaning).
std::string UrlName(const std::string& name);

// "1024 B", "1 kB", ...: the sum divided by 1024 while it is above 1024;
// "" when it is not above 0.
std::string SizeText(std::int64_t sum);

// The number of clusters `bytes` take (a size of 0 takes none).
std::int64_t ClustersOf(std::int64_t bytes, std::int64_t clusterSize);

struct UpdateEntry {
  std::string EntryName;
  std::string Dependencies;
  std::string LocalVersion;
  std::string ServerVersion;
  std::int64_t LocalSize = 0;
  std::int64_t ServerSize = 0;
  bool Selected = false;
  // The list's SHA256 of the server's file ("" when it gives none).
  std::string Sha256;
  // Newer on the server, but the list gives it no usable size: not
  // chosen, and named as a file that cannot be loaded.
  bool Unloadable = false;
  // The name as installed (or as the list's DEP gives it), for the person.
  std::string ShownName;
  // The server's list has a section of it.
  bool Listed = false;
  // Newer on the server, but it decides what runs and no maker's key is
  // set up to check it: not chosen, and named so before OK.
  bool Unverifiable = false;
  // Newer on the server and it decides what runs, but the maker's
  // statement fetched before OK does not vouch for it as listed (none, or
  // of another file or an older version): not chosen, and named so.
  UpdateTransfer::Failure RefusedAhead = UpdateTransfer::Failure::None;
  // The list gives a version that is no dotted number: it is no version,
  // the file is not chosen, and named so.
  bool BadVersion = false;
  // Newer on the server, but its name is too long for the replacement's
  // temporary file beside it: not chosen, and named so.
  bool NameTooLong = false;
  // The record names a signed version of this file whose replacement did
  // not end (the installed file is not the one recorded): its checksum,
  // so that exactly that build may be installed again.
  std::string PendingSha;
};

// The versions of the signed files the update wrote, with their checksums,
// kept in a file beside the program (INI syntax, a section per file): the
// installed version of a file that carries none of its own, and the
// version below which no signed file is written again (no rollback). The
// installation ships it with the versions of its files that carry none
// of their own (sections without SHA256: the installation's word). The
// update writes a file's new version into it before the file itself, so
// that no end of the program on the way leaves a file newer than its
// record.
class SignedRecord {
 public:
  struct Entry {
    std::string version;
    std::string sha256;
  };
  void Load(const std::string& path);
  // Written through a replacement of the whole file; the entry is kept
  // only when that worked (else vb::Error).
  void Put(const std::string& name, const Entry& e);
  const Entry* Find(const std::string& name) const;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::map<std::string, Entry> entries_;  // folded names
};

class UpdateComparison {
 public:
  // Row 0 is an empty placeholder; rows 1.. in the order they were added.
  std::vector<UpdateEntry> Rows{UpdateEntry{}};
  // The lines of lstFiles (row i is line i - 1).
  std::vector<std::string> lstFiles;
  // The downloaded file list (INI syntax).
  std::string TempFile;
  std::int64_t ClusSz = 0;
  std::int64_t NumFreeClus = 0;
  std::int64_t TotalSize = 0;
  // Files of the program folder the update never writes (names without
  // regard to case): its own settings, which say whom it trusts.
  std::vector<std::string> Protected;
  // Whether the maker's key is set up: without it a newer file that decides
  // what runs (NeedsSignature) is not chosen.
  bool SignatureCheck = true;
  // The signed versions written so far (its file is protected too).
  SignedRecord Signed;
  // With a transfer and the maker's key, ResolveDependencies fetches the
  // maker's statement of every chosen file known by its name or its
  // installed file to decide what runs, from `base` & "/PorTaLs/" & name
  // & ".SIG", before the file is counted (RefusedAhead). A file known to be
  // code only by the bytes that come is judged after OK.
  struct StatementCheck {
    UpdateTransfer* transfer = nullptr;
    std::string base;
    std::string ownName;
  };
  StatementCheck Ahead;

  // What the window shows on the way: the dependency walk at row i of n,
  // a file of the OK run begun, done and failed (which ends the run).
  // `Stop` ends the OK run early (the window closes).
  std::function<void(std::size_t i, std::size_t n)> OnResolve;
  std::function<void(const std::string& name)> OnFileStart;
  // A file of the OK run replaced (row i), or not loaded (row i; a file
  // that needs one not loaded before it is not fetched: `forNeeded`).
  std::function<void(std::size_t i, const std::string& name)> OnFileDone;
  std::function<void(std::size_t i, const std::string& name, bool forNeeded)> OnFileFailed;
  // Code refused for want of the maker's signature (row i): the run goes
  // on with the next file, since the others do not depend on its trust.
  std::function<void(std::size_t i, const std::string& name)> OnFileRefused;
  std::function<bool()> Stop;
  // Between two files of the program folder's comparison (reading the
  // version of every program file takes a while): the window paints.
  std::function<void()> OnCompareStep;

  // Step 5 of the start: one row per normal file of the program folder
  // (names in upper case, sorted), selected when the server's version sorts
  // after the installed one.
  void CompareFolder(const std::string& programFolder);
  // Adds a missing dependency as a selected row (a name that is not a
  // plain file name is skipped).
  void AddFileEntry(const std::string& name);
  // The dependency closure (rows added on the way are walked too), the
  // total size and the cluster balance.
  void ResolveDependencies();
  // The listing of a server folder against the local one: appends ";" and
  // the name of every differing file to `list`; gives the size text.
  // `sizes`, when given, gets the listed size of every file named.
  // `skipped`, when given, gets the names of the listing that cannot be
  // written here (no plain file name, or too long for the replacement's
  // temporary file beside it).
  std::string CompareListing(const std::string& programFolder, const std::string& folder,
                             const std::string& listing, std::string& list,
                             std::map<std::string, std::int64_t>* sizes = nullptr,
                             std::vector<std::string>* skipped = nullptr) const;
  // The files of the OK run: every selected row fetched from
  // `base` & "/PorTaLs/" & name into the program folder, each only as the
  // list describes it; the program's own file `ownName` (or ownName.EXE)
  // is written as ownName.NEX, executable, never over the running one.
  // A file the server does not give as listed (an error answer, cut off,
  // another size or checksum) is told and passed over, and so is every
  // later one that needs it; a broken connection or a file that cannot be
  // written ends the run there. Code refused for its signature (or for
  // want of the maker's key) is told and passed over. DoneSize
  // grows by each file done.
  bool DownloadFiles(UpdateTransfer& t, const std::string& base, const std::string& programFolder,
                     const std::string& ownName);

 private:
  void FillFromList(UpdateEntry& row, const std::string& name) const;
  void MarkUnloadable(UpdateEntry& row);
  void MarkBadVersion(UpdateEntry& row);
  ExpectedFile ExpectationOf(const UpdateEntry& row) const;
  void IndexRows();
  // The names of the rows, folded, for the dependency walk.
  std::unordered_set<std::string> names_;
  // The file list, read once for the comparison and once for the walk
  // (four values of every row), not looked at again for each value.
  std::optional<ProfileValueReader> list_;
  struct ListRead {
    explicit ListRead(UpdateComparison& c) : c_(c) { c_.list_.emplace(c_.TempFile); }
    ~ListRead() { c_.list_.reset(); }
    UpdateComparison& c_;
  };
  bool IsProtected(const std::string& name) const;
  void MarkUnverifiable(UpdateEntry& row, const std::string& path);
  // The newest version known of an installed file: its own, or what the
  // record says the update wrote.
  std::string KnownVersion(const UpdateEntry& row) const;
  std::string programFolder_;
  bool IsProtectedFolded(const std::string& folded) const;
  // Where the OK run writes the row's file ("" when it may not): the
  // program's own file as ownName.NEX beside the running one.
  std::string TargetOf(const UpdateEntry& row, const std::string& programFolder, const std::string& ownName) const;
  void CheckAhead(UpdateEntry& row);
};
