#pragma once
// The operating-system layer: program folder, paths with Windows spelling,
// folder listings, file times, the well-known folders, environment, user
// and computer names, the shell's "open" verb and the programs we start.
//
// Paths may be given with "\" and in any letter case: MapPath turns them
// into the spelling on disk, and every function here that takes a path
// passes it through MapPath first.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// ---- The running program ------------------------------------------------

// Folder of the running executable, without a trailing "/".
std::string AppPath();
// Name of the running executable without folder and extension.
std::string ExeName();
// Lets a test pose as a program living in `folder`. An empty folder
// restores the real values.
void SetAppForTesting(std::string folder, std::string exeName);

// True when the program that started us asked for no window (see
// StartProgram's `hidden`). A front end keeps its first window hidden then.
bool StartedHidden();

// A window's frame on the screen, in pixels.
struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
};
// The frame of the window the program that started us handed over (see
// StartProgram's `over`): a box or window of ours without an owner stands
// over it. None when none was handed, or one that is no frame.
std::optional<ScreenRect> StartedOver();

// ---- Paths and files ----------------------------------------------------

// The current folder, without a trailing "/" (except the root "/").
std::string CurrentDir();

// Turns "\" into "/" and matches each component that exists without regard
// to case, returning the spelling on disk; components that do not exist are
// kept as given (and so is everything behind the first missing one). When
// several entries of a folder differ only in case, the exact spelling wins,
// else the first in Dir order. An empty path stays empty.
std::string MapPath(std::string_view path);

// While one lives on a thread, a path that MapPath mapped there maps to
// the same spelling again without a look at its folders. For a run of
// calls on one file, such as writing a new file beside a temporary one and
// renaming it: a file that does not exist yet has its folder listed for a
// spelling in another case by every call, and a folder of some hundred
// entries makes each listing cost as much as the write. Nested ones share
// the outermost one's memory. Meant for the few calls of one operation on
// files it names itself, not for a folder others change meanwhile.
class MappedPathsKept {
 public:
  MappedPathsKept();
  ~MappedPathsKept();
  MappedPathsKept(const MappedPathsKept&) = delete;
  MappedPathsKept& operator=(const MappedPathsKept&) = delete;

 private:
  bool outermost_;
};

// Runs a system call on a path that is to exist already: first on the path
// as spelt ("\" read as "/"), and only when the system says it is not
// there (ENOENT, ENOTDIR) on the path as MapPath finds it, if that is
// another path. A path that exists as spelt is what MapPath gives for it,
// so the answer is the same in one call instead of two. Returns the call's
// result with errno as the last try left it; `used` is the path tried last.
int OnExistingPath(std::string_view path, std::string& used, const std::function<int(const char*)>& call);

// True when the (mapped) path is a regular file, resp. a folder.
bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
// True when anything (file or folder, hidden ones too) matches the path;
// its last component may hold the wildcards * and ?.
bool PathMatches(std::string_view pathPattern);

// Upper-cases ASCII and Latin-1 letters of UTF-8 text: the key of every
// case-blind comparison of names here (files, registry keys, variables).
std::string FoldCase(std::string_view text);

// True when `name` matches the wildcard pattern (* and ?, case-blind).
// "*.*" matches every name, as it does on the classic platform.
bool MatchesPattern(std::string_view name, std::string_view pattern);
// The names among `names` that match `pattern` as MatchesPattern tells, in
// their order; the pattern is folded once for all of them.
std::vector<std::string> NamesMatching(const std::vector<std::string>& names, std::string_view pattern);

// Names (not paths) of the regular files in `folder` that match the
// wildcard `pattern`, sorted by the upper-cased name, then by the name as
// it is. Empty when the folder is missing.
std::vector<std::string> Dir(std::string_view folder, std::string_view pattern);
// The same for a path whose last component is the pattern
// ("C:\x\KATALOG\QYK*.pdf" style).
std::vector<std::string> Dir(std::string_view pathPattern);
// As Dir(pathPattern), listing the matching sub-folders too ("." and ".."
// never).
std::vector<std::string> DirWithFolders(std::string_view pathPattern);

// Modification time of a file as the classic date serial (days since
// 30 December 1899, local time, whole seconds as the classic runtime has
// them). Raises vb::Error 53 when the file is missing.
double FileDateTime(std::string_view path);
// Modification time in ns since the epoch; 0 when the file is missing.
std::int64_t FileTimeNs(std::string_view path);
// Length of a file in bytes. Raises vb::Error 53 when it is missing.
std::int64_t FileLen(std::string_view path);

// Creates one folder level. Raises vb::Error 75 when the path exists
// already, 76 when its parent is missing, 70 when access is denied.
void MakeDir(std::string_view path);
// Makes a folder with every missing folder above it, as an installation
// does; nothing when it is there. Errors as MakeDir (a file in the way:
// 75).
void MakeDirs(std::string_view path);
// Copies a file (replacing the target safely through the file interface).
// Raises vb::Error 53 when the source is missing.
void CopyFile(std::string_view from, std::string_view to);
// Deletes a file (the classic Kill, without wildcards). Raises vb::Error 53
// when it is missing.
void Kill(std::string_view path);

// Free bytes for an unprivileged user on the file system that holds
// `folder` (the nearest existing parent when it is missing); 0 when it
// cannot be told.
std::uint64_t DiskFreeBytes(std::string_view folder);
// The allocation unit of the file system that holds `folder` (as
// DiskFreeBytes finds it) and how many of them an unprivileged user has
// free; both 0 when it cannot be told.
struct DiskClusters {
  std::uint64_t clusterBytes = 0;
  std::uint64_t freeClusters = 0;
};
DiskClusters DiskClustersOf(std::string_view folder);

// ---- Well-known folders -------------------------------------------------

// The user's home folder: $HOME, else the password entry, else "/".
std::string HomeFolder();
// The "Common AppData" counterpart: $XDG_CONFIG_HOME (when absolute), else
// ~/.config.
std::string SettingsRoot();
// The user's documents folder as xdg-user-dir DOCUMENTS has it (the XDG
// user-dirs.dirs file of the settings root), else ~/Documents.
std::string DocumentsFolder();
// The user's desktop folder as xdg-user-dir DESKTOP has it, else ~/Desktop.
std::string DesktopFolder();
// $TMPDIR (when absolute), else /tmp.
std::string TempFolder();
// Creates an empty file of a new name in TempFolder() that only this user
// may read and write ("<prefix>-XXXXXX"); returns its path. Raises
// vb::Error 75 when it cannot be created.
std::string CreatePrivateTempFile(std::string_view prefix);

// ---- Environment --------------------------------------------------------

// Value of an environment variable; empty when unset. Names are matched as
// written first, then without regard to case (Windows names are case-blind:
// %SystemRoot% finds SYSTEMROOT). TEMP and TMP, when unset, answer
// TempFolder(), since the programs build their temporary files on them.
std::string GetEnv(std::string_view name);

// Replaces %NAME% references by the values of the environment variables
// (GetEnv), as Windows does: an unknown name keeps its text, and scanning
// goes on at its closing "%", which may open the next reference; "%%" and
// a "%" without a partner stay as they are.
std::string ExpandEnvironmentStrings(std::string_view text);

// ---- Identity -----------------------------------------------------------

// Login name of the process (password entry of the real user id); empty
// when it cannot be found.
std::string UserName();
// Host name; empty when it cannot be found.
std::string ComputerName();
// Fixes both answers for a test; ResetIdentityForTesting() restores the
// real ones.
void SetIdentityForTesting(std::string userName, std::string computerName);
void ResetIdentityForTesting();

// What the running system tells of itself, for a person to read: the
// distribution's name (PRETTY_NAME of os-release), the kernel (name,
// release, machine), the processor model and count, the memory. Empty
// texts and zeros for what it does not tell.
struct SystemFacts {
  std::string system;
  std::string kernel;
  std::string processor;
  int processors = 0;
  std::uint64_t memoryBytes = 0;
};
SystemFacts ReadSystemFacts();

// ---- Shell and processes ------------------------------------------------

// Classic results of the shell's "open" verb.
inline constexpr int kShellFileNotFound = 2;
inline constexpr int kShellNoAssociation = 31;
inline constexpr int kShellOk = 42;

// Opens a document, folder or link (http:, https:, mailto:, file: ...)
// with the desktop's program for it: xdg-open, started without a shell.
// Returns a value > 32 on success, 2 when the document does not exist,
// 31 when there is no program to open it. Waits up to 3 seconds for
// xdg-open's answer; one that still runs then counts as success.
int ShellOpen(std::string_view document);
// Replaces the launcher that ShellOpen calls once a document was found (it
// gets the mapped path or the link and returns the classic code). An empty
// function restores xdg-open.
void SetShellOpenForTesting(std::function<int(const std::string&)> launcher);

// The file a program path names as it lies on disk (mapped spelling): the
// path itself when it names a file; else, for a path ending in ".EXE" (any
// case), the path without the extension when that names a file, since the
// suite's programs are installed without it here. "" when neither does.
std::string ProgramFileOnDisk(std::string_view path);

// Starts a program with its arguments exactly as given (no shell between:
// a path with blanks stays one argument). `exe` may use "\" and any case; a
// name ending in ".EXE" that is not on disk is tried without the extension;
// a bare name is looked for in the program folder, then on $PATH.
// `hidden` asks the program to show no window (StartedHidden()); `over`,
// when given, is the frame of the window it is started from, for the
// program's boxes without an owner (StartedOver()); a frame handed to us is
// never passed on. Returns the process id (the task id), or 0 when the
// program could not be started.
int StartProgram(const std::string& exe, const std::vector<std::string>& args,
                 bool hidden, const std::optional<ScreenRect>& over = std::nullopt);
// The person's activation handed to a program started with a window, as
// desktop launchers hand it on: the visual front end that took the
// person's click or key gives a startup notification id for the program
// ("<name>-<pid>-<n>_TIME<the input's time>", announced to the desktop),
// which StartProgram passes as DESKTOP_STARTUP_ID, so that the window
// manager lets the program's first window come to the front. Without a
// source (no desktop) the program gets none; an id or token we were
// started with ourselves is never passed on.
void SetStartupIdSource(std::function<std::string(const std::string& program)> source);
// StartProgram for a caller that waits for the program's end itself
// (ProcessEndDescriptor, then ProcessRunning or WaitForExit, which reap
// it): no watcher is started beside it. A program started by StartProgram
// has a thread of its own that waits to reap it the moment it ends; for a
// program that is waited for anyway, that thread only costs its start and
// wakes together with the caller at the end.
// `errorFile`: where the program's standard error goes (made or emptied
// for it); "" keeps ours.
int StartAwaitedProgram(const std::string& exe, const std::vector<std::string>& args,
                        bool hidden, const std::string& errorFile = {});
// True while the process runs. Children of ours that ended are reaped.
bool ProcessRunning(int pid);
// Asks a process to close (SIGTERM): the counterpart of Alt+F4 to a task.
void RequestClose(int pid);
// The processes of this user that run the program file at `path` (links
// resolved), whoever started them; empty when none.
std::vector<int> RunningInstancesOf(std::string_view path);
// Asks a process of this user to close (SIGTERM), started by us or not;
// nothing for another user's process.
void RequestCloseOfInstance(int pid);
// Ends a child of ours that does not answer at once (SIGKILL); nothing for
// a process that is not our child or has ended.
void ForceEnd(int pid);
// Waits up to `timeoutMs` for a child of ours to end and returns its exit
// code (128 + signal when a signal ended it); -1 when it still runs or is
// not our child.
int WaitForExit(int pid, int timeoutMs);
// Reaps every child we started that has ended.
void ReapChildren();

}  // namespace os
