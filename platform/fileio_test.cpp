#include "platform/fileio.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "platform/faultyfs.h"
#include "platform/os.h"
#include "platform/vberror.h"
#include "testsupport/testutil.h"

namespace {

namespace fs = std::filesystem;

using ScratchDir = testsupport::TempDir;

using testsupport::ErrorOf;

// A device is read without end and a FIFO blocks its reader: only a
// regular file is read, the others fail at once with 75 naming the path.
TEST(ReadOnlyRegularFiles, ADeviceAFifoAndAFolderAreRefused) {
  ScratchDir dir;
  const std::string fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {std::string("/dev/zero"), fifo, dir.path()}) {
    EXPECT_EQ(ErrorOf([&] { fsys::ReadFile(path); }), 75) << path;
    EXPECT_EQ(ErrorOf([&] { fsys::Current().ReadPieces(path, [](std::string_view b, bool) { return b.size(); }); }),
              75)
        << path;
  }
}

TEST(DocumentFault, OnlyAMissingPathOrARegularFileWithinTheBound) {
  ScratchDir dir;
  const std::string fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string file = dir.Write("P.VYD", std::string(100, 'x'));
  EXPECT_EQ(fsys::DocumentFault(dir / "missing.VYD"), "");
  EXPECT_EQ(fsys::DocumentFault(file), "");
  EXPECT_EQ(fsys::DocumentFault(file, 100), "");
  EXPECT_EQ(fsys::DocumentFault(file, 99), file + " has 100 bytes, more than the 99 bytes a document may have");
  EXPECT_EQ(fsys::DocumentFault("/dev/zero"), "/dev/zero is no regular file");
  EXPECT_EQ(fsys::DocumentFault(fifo), fifo + " is no regular file");
  EXPECT_EQ(fsys::DocumentFault(dir.path()), dir.path() + " is no regular file");
}

TEST(ClassicErrorNumber, MapsErrnoToTheClassicNumbers) {
  ScratchDir dir;
  const std::string inFolder = dir / "x.ini";
  const std::string noFolder = dir / "missing/x.ini";
  struct Case {
    int err;
    std::string path;
    int number;
  } cases[] = {
      {ENOENT, inFolder, 53}, {ENOENT, noFolder, 76}, {ENOTDIR, inFolder, 76},
      {EACCES, inFolder, 70}, {EPERM, inFolder, 70},  {EWOULDBLOCK, inFolder, 70},
      {ENOSPC, inFolder, 61}, {EDQUOT, inFolder, 61}, {EIO, inFolder, 57},
      {EISDIR, inFolder, 75}, {EROFS, inFolder, 75},  {ENAMETOOLONG, inFolder, 75},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fsys::ClassicErrorNumber(c.err, c.path), c.number) << "errno " << c.err;
}

TEST(PosixFileSystem, ReadingFailuresCarryClassicNumbers) {
  ScratchDir dir;
  fs::create_directory(dir / "folder");
  EXPECT_EQ(ErrorOf([&] { fsys::Posix().ReadAll(dir / "none.ini"); }), 53);
  EXPECT_EQ(ErrorOf([&] { fsys::Posix().ReadAll(dir / "nofolder/none.ini"); }), 76);
  EXPECT_EQ(ErrorOf([&] { fsys::Posix().ReadAll(dir / "folder"); }), 75);
}

// A reader of pieces that takes, of what it is given, only up to its last
// "\n" (all at the end), as a line parser does.
struct LineTaker {
  std::string taken;
  int calls = 0, ends = 0;
  size_t largest = 0;
  size_t operator()(std::string_view bytes, bool atEnd) {
    ++calls;
    ends += atEnd;
    largest = std::max(largest, bytes.size());
    const size_t lf = bytes.rfind('\n');
    const size_t take = atEnd ? bytes.size() : lf == std::string_view::npos ? 0 : lf + 1;
    taken.append(bytes.substr(0, take));
    return take;
  }
};

TEST(PosixFileSystem, ReadsAFileInPiecesGivingBackWhatWasNotTaken) {
  ScratchDir dir;
  std::string lines;
  for (int i = 0; lines.size() < 300 * 1024; ++i) lines += "key" + std::to_string(i) + "=" + std::string(i % 97, 'v') + "\r\n";
  // No line end in the last 200 KB: the reader takes nothing until the end.
  const std::string oneLine = "x\n" + std::string(200 * 1024, 'y');
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"empty", ""}, {"short", "a=b\r\n"}, {"lines", lines}, {"one long line", oneLine}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir / "f.ini";
    fsys::ReplaceFile(path, c.bytes);
    LineTaker take;
    fsys::Posix().ReadPieces(path, std::ref(take));
    EXPECT_EQ(take.taken, c.bytes);
    EXPECT_EQ(take.ends, 1);
    if (c.bytes.size() > 64 * 1024) {
      EXPECT_GT(take.calls, 1) << "read in pieces, not whole";
    }
  }
  LineTaker none;
  EXPECT_EQ(ErrorOf([&] { fsys::Posix().ReadPieces(dir / "none.ini", std::ref(none)); }), 53);
  EXPECT_EQ(none.calls, 0);
}

// A file system known only by its whole-file read gets the default: the
// file in one piece, through its own ReadAll.
TEST(FileSystem, ReadsInOnePieceThroughReadAllByDefault) {
  ScratchDir dir;
  const std::string path = dir / "f.ini";
  fsys::ReplaceFile(path, std::string(100 * 1024, 'z') + "\n");
  fsys::FaultyFs faulty;
  LineTaker take;
  faulty.ReadPieces(path, std::ref(take));
  EXPECT_EQ(take.calls, 1);
  EXPECT_EQ(take.taken.size(), 100 * 1024 + 1u);
  EXPECT_EQ(faulty.Calls(fsys::Step::ReadAll), 1);
}

TEST(PosixFileSystem, WindowsSpellingOfPathsIsAccepted) {
  ScratchDir dir;
  fs::create_directory(dir / "Sub");
  fsys::ReplaceFile(dir.path() + "\\Sub\\A.INI", "x\r\n");
  EXPECT_EQ(fsys::ReadFile(dir / "Sub/A.INI"), "x\r\n");
}

// Each operation on a file that is to exist finds it named in another case
// (as MapPath does), and uses a name that exists as spelt as it is, also
// when the folder holds the name in another case too.
TEST(PosixFileSystem, ExistingFilesAreFoundAsSpeltOrInAnotherCase) {
  ScratchDir dir;
  fs::create_directory(dir / "Folder");
  // Written as spelt (the suite's writers would match the names).
  auto put = [&](const char* name, const char* text) { std::ofstream(dir / name, std::ios::binary) << text; };
  put("Folder/Data.INI", "data\r\n");
  put("Folder/x.ini", "lower\r\n");
  put("Folder/X.INI", "upper\r\n");
  fsys::FileSystem& posix = fsys::Posix();
  const std::string other = dir.path() + "\\folder\\DATA.ini";
  EXPECT_TRUE(posix.Stat(other).exists);
  EXPECT_EQ(posix.Stat(other).size, 6);
  EXPECT_TRUE(os::FileExists(other));
  EXPECT_EQ(posix.ReadAll(other), "data\r\n");
  LineTaker take;
  posix.ReadPieces(other, std::ref(take));
  EXPECT_EQ(take.taken, "data\r\n");
  const int h = posix.Open(other, fsys::OpenMode::Append);
  posix.Write(h, "more\r\n");
  posix.Close(h);
  EXPECT_EQ(fsys::ReadFile(dir / "Folder/Data.INI"), "data\r\nmore\r\n");
  EXPECT_EQ(posix.ReadAll(dir / "Folder/x.ini"), "lower\r\n");
  EXPECT_EQ(posix.ReadAll(dir / "Folder/X.INI"), "upper\r\n");
  const int x = posix.Open(dir / "Folder/x.ini", fsys::OpenMode::Append);
  posix.Write(x, "+");
  posix.Close(x);
  EXPECT_EQ(fsys::ReadFile(dir / "Folder/x.ini"), "lower\r\n+");
  EXPECT_EQ(fsys::ReadFile(dir / "Folder/X.INI"), "upper\r\n");
  posix.SyncDir(dir.path() + "/FOLDER");
  posix.Remove(other);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir / "Folder")) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"X.INI", "x.ini"}));
  // A file that is in no case there: missing, or created as spelt.
  EXPECT_FALSE(posix.Stat(dir / "Folder/none.ini").exists);
  EXPECT_FALSE(os::FileExists(dir / "Folder/none.ini"));
  EXPECT_EQ(ErrorOf([&] { posix.ReadAll(dir / "Folder/none.ini"); }), 53);
  EXPECT_EQ(ErrorOf([&] { posix.Remove(dir / "Folder/none.ini"); }), 53);
  posix.Close(posix.Open(dir.path() + "\\FOLDER\\New.ini", fsys::OpenMode::Append));
  EXPECT_TRUE(fs::exists(dir / "Folder/New.ini"));
}

TEST(ReplaceFile, WritesNewAndReplacesOldFilesLeavingNoTemporaryFile) {
  ScratchDir dir;
  const std::string path = dir / "P.VYD";
  fsys::ReplaceFile(path, "first\r\n");
  EXPECT_EQ(fsys::ReadFile(path), "first\r\n");
  const fsys::FileId before = fsys::Posix().Stat(path);
  fsys::ReplaceFile(path, std::string("\xE4\x00z", 3));
  EXPECT_EQ(fsys::ReadFile(path), std::string("\xE4\x00z", 3));
  const fsys::FileId after = fsys::Posix().Stat(path);
  EXPECT_TRUE(after.exists);
  EXPECT_NE(before.inode, after.inode) << "a rename, not a rewrite in place";
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"P.VYD"});
}

TEST(ReplaceFile, TakesItsBytesInPiecesOneWriteEachAndNothingOnAFailure) {
  ScratchDir dir;
  const std::string path = dir / "P.VYD";
  fsys::ReplaceFile(path, "old\r\n");
  fsys::FaultyFs faulty;
  {
    fsys::ScopedFileSystem use(faulty);
    fsys::ReplaceFileWith(path, [](const fsys::ByteSink& write) {
      write("[A]\r\n");
      write("");
      write("k=v\r\n");
    });
  }
  EXPECT_EQ(fsys::ReadFile(path), "[A]\r\nk=v\r\n");
  EXPECT_EQ(faulty.Calls(fsys::Step::Write), 3);
  // The second piece fails: the old file stays and no temporary is left.
  faulty.Reset();
  faulty.FailAt(fsys::Step::Write, 2, 61);
  {
    fsys::ScopedFileSystem use(faulty);
    EXPECT_EQ(ErrorOf([&] {
                fsys::ReplaceFileWith(path, [](const fsys::ByteSink& write) {
                  write("new\r\n");
                  write("more\r\n");
                });
              }),
              61);
  }
  EXPECT_EQ(fsys::ReadFile(path), "[A]\r\nk=v\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"P.VYD"});
}

// A durable replacement waits for the disk twice (the new file, then its
// folder); one for a file of this run only never does, and both replace
// the file whole through a rename, leaving the old one and nothing else
// when a write fails.
TEST(ReplaceFile, ADurableReplacementSyncsTheFileAndItsFolderAScratchFileNeither) {
  struct Case {
    const char* what;
    std::function<void(const std::string&, std::string_view)> replace;
    int syncs;
  };
  const Case cases[] = {
      {"durable", [](const std::string& p, std::string_view b) { fsys::ReplaceFile(p, b); }, 1},
      {"scratch", [](const std::string& p, std::string_view b) { fsys::ReplaceScratchFile(p, b); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const std::string path = dir / "HELP.htm";
    fsys::ReplaceFile(path, "old");
    const fsys::FileId before = fsys::Posix().Stat(path);
    fsys::FaultyFs faulty;
    {
      fsys::ScopedFileSystem use(faulty);
      c.replace(path, "new");
    }
    EXPECT_EQ(fsys::ReadFile(path), "new");
    EXPECT_NE(fsys::Posix().Stat(path).inode, before.inode) << "a rename, not a rewrite in place";
    EXPECT_EQ(faulty.Calls(fsys::Step::Sync), c.syncs);
    EXPECT_EQ(faulty.Calls(fsys::Step::SyncDir), c.syncs);
    EXPECT_EQ(faulty.Calls(fsys::Step::Rename), 1);
    faulty.Reset();
    faulty.FailAt(fsys::Step::Write, 1, 61);
    {
      fsys::ScopedFileSystem use(faulty);
      EXPECT_EQ(ErrorOf([&] { c.replace(path, "newer"); }), 61);
    }
    EXPECT_EQ(fsys::ReadFile(path), "new");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"HELP.htm"});
  }
}

TEST(ReplaceFile, MissingFolderIsError76) {
  ScratchDir dir;
  EXPECT_EQ(ErrorOf([&] { fsys::ReplaceFile(dir / "no/P.VYD", "x"); }), 76);
}

TEST(ReplaceFile, RefusesAFileWeMayNotWrite) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  ScratchDir dir;
  const std::string path = dir / "RO.INI";
  fsys::ReplaceFile(path, "old");
  ::chmod(path.c_str(), 0444);
  EXPECT_EQ(ErrorOf([&] { fsys::ReplaceFile(path, "new"); }), 70);
  EXPECT_EQ(fsys::ReadFile(path), "old");
}

TEST(ReplaceFile, ReplacesAProgramFileThatIsRunning) {
  ScratchDir dir;
  const std::string program = dir / "SLEEPER";
  std::filesystem::copy_file("/bin/sleep", program);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::execl(program.c_str(), "SLEEPER", "30", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Until the child has started the program, the file is not yet busy.
  const auto busy = [&program] {
    const int fd = ::open(program.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    return fd < 0 && errno == ETXTBSY;
  };
  for (int i = 0; i < 200 && !busy(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(busy()) << "the copy never ran";
  EXPECT_EQ(ErrorOf([&] { fsys::ReplaceFile(program, "new program"); }), 0);
  EXPECT_EQ(fsys::ReadFile(program), "new program");
  EXPECT_EQ(::kill(pid, 0), 0) << "the running program goes on";
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

TEST(AppendToFile, CreatesAndAppends) {
  ScratchDir dir;
  const std::string path = dir / "A.INI";
  fsys::AppendToFile(path, "a\r\n");
  fsys::AppendToFile(path, "b\r\n");
  EXPECT_EQ(fsys::ReadFile(path), "a\r\nb\r\n");
  EXPECT_EQ(ErrorOf([&] { fsys::AppendToFile(dir / "no/A.INI", "x"); }), 76);
}

TEST(AppendToFile, SyncsTheFolderOfAFileItCreatesAndOnlyThen) {
  ScratchDir dir;
  const std::string path = dir / "A.INI";
  fsys::FaultyFs faulty;
  fsys::ScopedFileSystem use(faulty);
  fsys::AppendToFile(path, "a\r\n");
  EXPECT_EQ(faulty.Calls(fsys::Step::SyncDir), 1) << "a new file's name reaches the disk";
  fsys::AppendToFile(path, "b\r\n");
  EXPECT_EQ(faulty.Calls(fsys::Step::SyncDir), 1) << "an existing file's folder is unchanged";
  faulty.FailAt(fsys::Step::SyncDir, 1, 57);
  EXPECT_EQ(ErrorOf([&] { fsys::AppendToFile(dir / "B.INI", "c"); }), 57) << "a failed folder sync is reported";
  EXPECT_EQ(fsys::Posix().ReadAll(path), "a\r\nb\r\n");
}

TEST(ReplaceFile, TheTemporaryFileIsCreatedAsSpeltNotMatchedToAnotherFile) {
  ScratchDir dir;
  // Another file whose name differs from our temporary one in case only.
  const std::string other = dir / (".A.INI." + std::to_string(::getpid()) + ".TMP");
  fsys::ReplaceFile(other, "other");
  fsys::ReplaceFile(dir / "A.INI", "mine");
  EXPECT_EQ(fsys::ReadFile(dir / "A.INI"), "mine");
  EXPECT_EQ(fsys::ReadFile(other), "other");
}

TEST(Stat, IdentityFollowsChangesAndMissingFiles) {
  ScratchDir dir;
  const std::string path = dir / "S.INI";
  EXPECT_FALSE(fsys::Posix().Stat(path).exists);
  EXPECT_EQ(fsys::Posix().Stat(path), fsys::FileId{});
  fsys::AppendToFile(path, "12");
  const fsys::FileId a = fsys::Posix().Stat(path);
  EXPECT_TRUE(a.exists);
  EXPECT_EQ(a.size, 2);
  EXPECT_EQ(fsys::Posix().Stat(path), a);
  fsys::AppendToFile(path, "3");
  EXPECT_NE(fsys::Posix().Stat(path), a);
}

TEST(Lock, SecondHolderWaitsThenGetsError70AndSucceedsAfterRelease) {
  ScratchDir dir;
  const std::string path = dir / "P.VYD";
  auto first = fsys::Posix().Lock(path, std::chrono::milliseconds(0));
  ASSERT_TRUE(first);
  EXPECT_TRUE(fs::exists(dir / "P.VYD.lck")) << "the lock sits beside the file";
  EXPECT_FALSE(fs::exists(path)) << "the file itself is not created";
  EXPECT_EQ(ErrorOf([&] { fsys::Posix().Lock(path, std::chrono::milliseconds(30)); }), 70);
  first.reset();
  EXPECT_TRUE(fsys::Posix().Lock(path, std::chrono::milliseconds(0)));
}

// No lock file is left beside the user's files: it goes when its holder
// lets go, and a program that waited for it meanwhile holds a lock that
// still keeps every other program out.
TEST(Lock, TheLockFileGoesWithItsHolderAndAWaiterStillKeepsOthersOut) {
  ScratchDir dir;
  const std::string path = dir / "P.VYD";
  {
    auto only = fsys::Posix().Lock(path, std::chrono::milliseconds(0));
    EXPECT_TRUE(fs::exists(dir / "P.VYD.lck"));
  }
  EXPECT_FALSE(fs::exists(dir / "P.VYD.lck")) << "left behind";
  auto first = fsys::Posix().Lock(path, std::chrono::milliseconds(0));
  std::unique_ptr<fsys::FileLock> second;
  std::thread waiter([&] { second = fsys::Posix().Lock(path, std::chrono::milliseconds(5000)); });
  ::usleep(200 * 1000);
  first.reset();
  waiter.join();
  ASSERT_TRUE(second);
  EXPECT_TRUE(fs::exists(dir / "P.VYD.lck"));
  EXPECT_EQ(ErrorOf([&] { fsys::Posix().Lock(path, std::chrono::milliseconds(0)); }), 70)
      << "the waiter's lock is not the one at the path";
  second.reset();
  EXPECT_FALSE(fs::exists(dir / "P.VYD.lck"));
}

TEST(Lock, SurvivesTheReplacementOfTheLockedFile) {
  ScratchDir dir;
  const std::string path = dir / "P.VYD";
  auto held = fsys::Posix().Lock(path, std::chrono::milliseconds(0));
  fsys::ReplaceFile(path, "new contents");  // other descriptors come and go
  EXPECT_EQ(ErrorOf([&] { fsys::Posix().Lock(path, std::chrono::milliseconds(0)); }), 70);
}

TEST(Lock, MissingFolderIsError76) {
  ScratchDir dir;
  EXPECT_EQ(ErrorOf([&] { fsys::Posix().Lock(dir / "no/P.VYD", std::chrono::milliseconds(0)); }),
            76);
}

// A replacement keeps the permission bits of the file it replaces, so a
// project shared by a group stays writable for the group.
TEST(ReplaceFile, KeepsTheModeOfTheReplacedFile) {
  ScratchDir dir;
  const mode_t savedMask = ::umask(022);
  for (mode_t mode : {0664, 0600, 0640, 0666}) {
    const std::string path = dir / ("M" + std::to_string(mode) + ".VYD");
    fsys::ReplaceFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    fsys::ReplaceFile(path, "new");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
  }
  // A new file gets the usual mode.
  const std::string fresh = dir / "NEW.VYD";
  fsys::ReplaceFile(fresh, "x");
  struct stat st;
  ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  ::umask(savedMask);
}

TEST(ReplaceFile, KeepsTheGroupOfTheReplacedFileWhereAllowed) {
  ScratchDir dir;
  const std::string path = dir / "G.VYD";
  fsys::ReplaceFile(path, "old");
  const gid_t other = ::getegid() + 1;
  if (::chown(path.c_str(), static_cast<uid_t>(-1), other) != 0)
    GTEST_SKIP() << "this user cannot give a file another group";
  fsys::ReplaceFile(path, "new");
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_gid, other);
}

TEST(Lock, TimeOutSaysThatAnotherProgramUsesTheFile) {
  ScratchDir dir;
  const std::string path = dir / "P.VYD";
  auto held = fsys::Posix().Lock(path, std::chrono::milliseconds(0));
  try {
    fsys::Posix().Lock(path, std::chrono::milliseconds(20));
    ADD_FAILURE() << "the lock was had twice";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), 70);
    EXPECT_NE(e.Description().find("another program"), std::string::npos) << e.Description();
  }
}

// The waiter sleeps in the kernel and is served when the holder lets go,
// however long it waits; a signal of its own while it waits does not end
// the wait early.
TEST(Lock, WaiterGetsTheLockWhenItIsReleased) {
  ScratchDir dir;
  const std::string path = dir / "P.VYD";
  auto held = fsys::Posix().Lock(path, std::chrono::milliseconds(0));
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    held.reset();
  });
  const auto start = std::chrono::steady_clock::now();
  auto mine = fsys::Posix().Lock(path, std::chrono::milliseconds(5000));
  EXPECT_TRUE(mine);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  release.join();
}

// The holder of a lock is named in its lock file, for a person whose
// program waits for it; once it lets go, nobody is named.
TEST(Lock, TheHolderIsNamedWhileItHoldsTheLock) {
  ScratchDir dir;
  const std::string path = dir / "P.VYD";
  EXPECT_EQ(fsys::Posix().LockHolder(path), "");
  auto held = fsys::Posix().Lock(path, std::chrono::milliseconds(0));
  const std::string holder = fsys::Posix().LockHolder(path);
  EXPECT_EQ(holder.rfind(os::ExeName() + " (process " + std::to_string(::getpid()) + ", user " + os::UserName() +
                             ", computer " + os::ComputerName() + ") since ",
                         0),
            0u)
      << holder;
  held.reset();
  EXPECT_EQ(fsys::Posix().LockHolder(path), "");
}

// A waiter waits as long as the lock passes from holder to holder (here
// the holders' records follow each other in the lock file, 100 ms apart,
// for far longer than the wait), and gets it when it frees; a holder that
// keeps the lock beyond the wait makes it give up.
TEST(Lock, TheWaitGoesOnWhileTheLockPassesOnAndEndsOnAHolderThatKeepsIt) {
  ScratchDir dir;
  const std::string path = dir / "P.VYD";
  const auto wait = std::chrono::milliseconds(400);
  auto held = fsys::Posix().Lock(path, std::chrono::milliseconds(0));
  std::thread holders([&] {
    for (int n = 1; n <= 12; ++n) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      std::ofstream(path + ".lck", std::ios::trunc) << "4242\nOTHER\nu\nc\n" << n << ".0\n";
    }
    held.reset();
  });
  const auto start = std::chrono::steady_clock::now();
  std::unique_ptr<fsys::FileLock> mine;
  const int error = ErrorOf([&] { mine = fsys::Posix().Lock(path, wait); });
  const auto waited = std::chrono::steady_clock::now() - start;
  holders.join();
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(mine);
  EXPECT_GE(waited, std::chrono::milliseconds(1100));
  mine.reset();

  held = fsys::Posix().Lock(path, std::chrono::milliseconds(0));
  const auto again = std::chrono::steady_clock::now();
  EXPECT_EQ(ErrorOf([&] { fsys::Posix().Lock(path, wait); }), 70);
  // (The clock of the wait counts in whole milliseconds.)
  EXPECT_GE(std::chrono::steady_clock::now() - again, wait - std::chrono::milliseconds(20));
}

TEST(StaleTemporaries, OnlyTheFilesOwnTemporariesAreRecognisedAndRemoved) {
  ScratchDir dir;
  const std::string path = dir / "P.VYD";
  for (const char* name : {".P.VYD.123.tmp", ".P.VYD.9.tmp", ".P.VYD.x1.tmp", ".P.VYD..tmp", ".Q.VYD.12.tmp",
                           "P.VYD.12.tmp", ".P.VYD.12.tmp.keep", "P.VYD"})
    std::ofstream(dir / name) << "x";
  EXPECT_TRUE(fsys::IsTemporaryOf(".P.VYD.123.tmp", "P.VYD"));
  EXPECT_FALSE(fsys::IsTemporaryOf(".P.VYD.x1.tmp", "P.VYD"));
  fsys::RemoveStaleTemporaries(path);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".P.VYD..tmp", ".P.VYD.12.tmp.keep", ".P.VYD.x1.tmp", ".Q.VYD.12.tmp",
                                            "P.VYD", "P.VYD.12.tmp"}));
}

}  // namespace
