/*
 * Checks the os functions for paths, wildcards, listings, file operations, well-known folders,
 * environment and program identity against real files and the real process environment. Many paths
 * are asked for with backslashes or in another case than on disk, and the results are compared
 * with the spelling the disk has. TempDir and EnvGuard undo their changes when a test's scope
 * ends. The current folder and the overrides for program and identity are process-wide and are put
 * back by hand, so a test that leaves them changed affects those that run after it in the same
 * process.
 */
#include "platform/os.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "platform/fileio.h"
#include "platform/os_testutil.h"
#include "platform/vberror.h"
#include "testsupport/testutil.h"

namespace {

using ostest::EnvGuard;
using ostest::TempDir;

using testsupport::ErrorOf;

// ---- MapPath ------------------------------------------------------------

class MapPathTest : public ::testing::Test {
 protected:
  // Write creates the folders above each file. The pair in Twins needs a case-sensitive file
  // system; elsewhere the second write would land in the first file.
  void SetUp() override {
    dir.Write("Data/KATALOG/QYK_hb.PDF");
    dir.Write("Data/Images/pic.JPG");
    dir.Write("With Blank/Größe.txt");
    dir.Write("Twins/a.txt");
    dir.Write("Twins/A.TXT");
  }
  // The fixture is built anew for each test, so a test may add or replace files without another
  // one seeing it.
  TempDir dir;
};

TEST_F(MapPathTest, MatchesExistingComponentsWithoutRegardToCase) {
  const std::string r = dir.path();
  // The temporary folder's own path is given in its exact spelling, so just the components behind
  // it are put to the test. For twins/a.TXT neither file matches exactly and both fold to A.TXT,
  // so the one listed first, A.TXT, is expected.
  struct Case {
    std::string in, out;
  } cases[] = {
      {r + "\\data\\katalog\\qyk_HB.pdf", r + "/Data/KATALOG/QYK_hb.PDF"},
      {r + "/DATA/images/PIC.jpg", r + "/Data/Images/pic.JPG"},
      // Components behind the first missing one are kept as given.
      {r + "\\DATA\\missing\\Images\\New.TXT", r + "/Data/missing/Images/New.TXT"},
      {r + "\\data\\KATALOG\\", r + "/Data/KATALOG/"},
      {r + "/data/./images/../KATALOG", r + "/Data/./Images/../KATALOG"},
      {r + "/with blank/GRÖßE.TXT", r + "/With Blank/Größe.txt"},
      // Names that differ only in case: the exact spelling, else Dir order.
      {r + "/twins/a.txt", r + "/Twins/a.txt"},
      {r + "/twins/A.TXT", r + "/Twins/A.TXT"},
      {r + "/twins/a.TXT", r + "/Twins/A.TXT"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(os::MapPath(c.in), c.out) << c.in;
}

TEST_F(MapPathTest, RelativePathsAreMatchedFromTheCurrentFolder) {
  std::string old = os::CurrentDir();
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  // The temporary folder may itself be reached through a link, while the system reports the
  // current folder with links resolved; hence the canonical form.
  EXPECT_EQ(os::CurrentDir(), std::filesystem::canonical(dir.path()).string());
  // A relative path stays relative: the current folder is used for the matching but is not put in
  // front of the result.
  EXPECT_EQ(os::MapPath("data\\katalog\\QYK_HB.PDF"), "Data/KATALOG/QYK_hb.PDF");
  EXPECT_EQ(os::MapPath(".\\DATA\\images"), "./Data/Images");
  EXPECT_EQ(os::MapPath("nothing\\here"), "nothing/here");
  // The checks above are EXPECTs, so a failure there still reaches this line. The folder must also
  // be left before TempDir removes it, or the process would stand in a deleted folder.
  ASSERT_EQ(::chdir(old.c_str()), 0);
}

TEST_F(MapPathTest, ExistenceTestsGoThroughTheMapping) {
  const std::string r = dir.path();
  EXPECT_TRUE(os::FileExists(r + "\\DATA\\KATALOG\\qyk_hb.pdf"));
  EXPECT_FALSE(os::FileExists(r + "\\DATA\\KATALOG"));  // a folder
  // A separator at the end does not keep a folder from being found.
  EXPECT_TRUE(os::FolderExists(r + "\\data\\katalog\\"));
  EXPECT_FALSE(os::FolderExists(r + "\\data\\katalog\\qyk_hb.pdf"));
  EXPECT_FALSE(os::FileExists(r + "\\data\\nothing.pdf"));
  EXPECT_FALSE(os::FileExists(""));
}

// While the paths are kept, a file that is new maps as it did the first
// time, without its folder looked at again; afterwards the folder counts.
TEST_F(MapPathTest, KeptPathsMapAsTheyDidWhileTheyAreKept) {
  const std::string r = dir.path();
  const std::string asked = r + "\\data\\katalog\\New.pdf";
  {
    os::MappedPathsKept kept;
    EXPECT_EQ(os::MapPath(asked), r + "/Data/KATALOG/New.pdf");
    // On disk the file now has a spelling other than the remembered New.pdf, so a fresh look at
    // the folder would show up in the next checks as NEW.PDF.
    dir.Write("Data/KATALOG/NEW.PDF");
    {
      // Ending the inner scope must not drop the memory while the outer one lives; the check right
      // after the block shows that.
      os::MappedPathsKept inner;  // shares the outer one's memory
      EXPECT_EQ(os::MapPath(asked), r + "/Data/KATALOG/New.pdf");
    }
    EXPECT_EQ(os::MapPath(asked), r + "/Data/KATALOG/New.pdf");
    // Others are mapped as ever, and kept from then on.
    EXPECT_EQ(os::MapPath(r + "/DATA/images/PIC.jpg"), r + "/Data/Images/pic.JPG");
  }
  // With the outer scope ended the folder is read again, and the file created meanwhile supplies
  // the spelling.
  EXPECT_EQ(os::MapPath(asked), r + "/Data/KATALOG/NEW.PDF");
}

// A new file written into a folder that has it in another case replaces
// that one, as before; the temporary file beside it is gone.
TEST_F(MapPathTest, ANewSpellingOfAFileReplacesTheFileAsItIsSpelt) {
  const std::string r = dir.path();
  fsys::ReplaceScratchFile(r + "\\data\\katalog\\qyk_HB.pdf", "new");
  EXPECT_EQ(fsys::ReadFile(r + "/Data/KATALOG/QYK_hb.PDF"), "new");
  // The pattern takes in every file, so a single name proves that neither a second spelling nor a
  // temporary file stayed behind.
  EXPECT_EQ(os::Dir(r + "/Data/KATALOG", "*"), (std::vector<std::string>{"QYK_hb.PDF"}));
  // No file matches this name in any case, so it is created as spelt here.
  fsys::ReplaceFile(r + "\\data\\katalog\\Neu.pdf", "neu");
  EXPECT_EQ(os::Dir(r + "/Data/KATALOG", "*"), (std::vector<std::string>{"Neu.pdf", "QYK_hb.PDF"}));
}

TEST_F(MapPathTest, PathMatchesFindsFilesAndFoldersWithWildcards) {
  const std::string r = dir.path();
  // A leading dot has no special meaning in these patterns, unlike in a Unix shell, so "*hidden"
  // has to find this file.
  dir.Write("Data/.hidden");
  EXPECT_TRUE(os::PathMatches(r + "\\data\\katalog\\QYK*.pdf"));
  EXPECT_TRUE(os::PathMatches(r + "\\data\\KAT*"));  // a folder
  EXPECT_TRUE(os::PathMatches(r + "\\data\\*hidden"));
  EXPECT_TRUE(os::PathMatches(r + "\\data"));
  EXPECT_FALSE(os::PathMatches(r + "\\data\\XYZ*.PDF"));
  // A missing folder means no match, not an error.
  EXPECT_FALSE(os::PathMatches(r + "\\nothing\\*.*"));
  EXPECT_FALSE(os::PathMatches(""));
}

// ---- Wildcards and listings --------------------------------------------

TEST(MatchesPattern, WindowsWildcardsWithoutRegardToCase) {
  // Some rows catch particular shortcuts. In "abcbc" against "a*bc" the star must not settle for
  // the first "bc", since a second one would be left over. "*.*" also takes names without a dot,
  // as on Windows. The umlauts are two bytes each in UTF-8, so comparing byte by byte would go
  // wrong.
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"QYK_HB_de.pdf", "qyk*.PDF", true},
      {"PL2024.DAT", "PL*.DAT", true},
      {"pl.dat", "PL*.DAT", true},
      {"XPL.DAT", "PL*.DAT", false},
      {"a.pdfx", "*.pdf", false},
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"Øc", "?c", true},  // "?" is one character, not one byte
      {"Ärger.txt", "ä*.TXT", true},
      {"abcbc", "a*bc", true},
      {"aXbXc", "a*b*c", true},
      {"aXbX", "a*b*c", false},
      {"noext", "*.*", true},
      {"", "*", true},
      {"a", "", false},
      {"same", "SAME", true},
      // An ASCII name against a pattern that is not, and the other way.
      {"Arger.txt", "ä*", false},
      {"ärger", "Ä?GER", true},
      {"aerger", "Ä*", false},
      {"X_ÿ.pdf", "x_*.PDF", true},
      // A star and an ending: the name's end decides, in any case.
      {"1734510ARXDIMde.htm", "*arxdimDE.HTM", true},
      {"ARXDIMde.htm", "*ARXDIMde.htm", true},
      {"ARXDIMde.htm.1", "*ARXDIMde.htm", false},
      {"de.htm", "*ARXDIMde.htm", false},
      {"xÄrger", "*ärger", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(os::MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
    // A listing matched at once answers each name as it is answered alone.
    const std::vector<std::string> kept = os::NamesMatching({"-", c.name, "-"}, c.pattern);
    // Just the tested name is counted, because a pattern such as "*" keeps the two "-" neighbours
    // as well.
    EXPECT_EQ(std::count(kept.begin(), kept.end(), std::string(c.name)), c.match ? 1 : 0)
        << c.name << " ~ " << c.pattern;
  }
  // The names come back in the order given and with duplicates; nothing is sorted or merged here.
  EXPECT_EQ(os::NamesMatching({"b.pdf", "x.txt", "A.PDF", "b.pdf"}, "*.pdf"),
            (std::vector<std::string>{"b.pdf", "A.PDF", "b.pdf"}));
  EXPECT_EQ(os::NamesMatching({"b", "a"}, "*.*"), (std::vector<std::string>{"b", "a"}));
}

TEST(FoldCase, UpperCasesAsciiAndLatin1Letters) {
  // ß and ÿ have no capital within Latin-1 and stay. ÷ lies among the small letters at 0xF7, so
  // blindly subtracting 0x20 would turn it into ×.
  EXPECT_EQ(os::FoldCase("abc-Äöü ßÿ é÷"), "ABC-ÄÖÜ ßÿ É÷");
  EXPECT_EQ(os::FoldCase("ŒŁ"), "ŒŁ");  // outside Latin-1: kept
}

TEST(Dir, ListsMatchingFilesSortedByUpperCasedName) {
  TempDir dir;
  for (const char* n : {"pl2.dat", "PL1.DAT", "Pl3.Dat", "readme.txt", "b.pdf", "B.PDF", "a.pdf"})
    dir.Write(std::string("Data/") + n);
  // The folder's name fits pl*.dat, so it would appear in the listing below if folders were not
  // left out.
  dir.Mkdir("Data/PLX.DAT");

  // Sorted by plain bytes, Pl3.Dat would come before pl2.dat, since capitals precede small
  // letters.
  EXPECT_EQ(os::Dir(dir.path() + "\\DATA", "pl*.dat"),
            (std::vector<std::string>{"PL1.DAT", "pl2.dat", "Pl3.Dat"}));
  // B.PDF and b.pdf are equal once upper-cased; the tie goes to the capital spelling.
  EXPECT_EQ(os::Dir(dir / "Data", "*.PDF"), (std::vector<std::string>{"a.pdf", "B.PDF", "b.pdf"}));
  EXPECT_EQ(os::Dir(dir / "Data", "*.*").size(), 7u);  // folders are not listed
  EXPECT_TRUE(os::Dir(dir / "Missing", "*.*").empty());

  // The one-argument form takes a path whose last component is the pattern.
  EXPECT_EQ(os::Dir(dir.path() + "\\data\\PL*.DAT"),
            (std::vector<std::string>{"PL1.DAT", "pl2.dat", "Pl3.Dat"}));
  EXPECT_EQ(os::DirWithFolders(dir.path() + "\\data\\PL*.DAT"),
            (std::vector<std::string>{"PL1.DAT", "pl2.dat", "Pl3.Dat", "PLX.DAT"}));
  // A last component without wildcards works too, and yields the name as it is on disk.
  EXPECT_EQ(os::Dir(dir.path() + "\\data\\readme.TXT"), (std::vector<std::string>{"readme.txt"}));
}

// ---- File times and sizes -----------------------------------------------

TEST(FileTime, DateSerialOfTheModificationTimeInLocalTime) {
  TempDir dir;
  std::string f = dir.Write("Project.VYD");
  std::tm tm{};
  tm.tm_year = 2024 - 1900;
  // Months count from 0 in a tm, so 2 is March.
  tm.tm_mon = 2;
  tm.tm_mday = 5;
  tm.tm_hour = 14;
  tm.tm_min = 30;
  tm.tm_sec = 15;
  // With -1 mktime finds out itself whether daylight saving time applies on that day.
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  // The quarter second tells the two functions apart: FileDateTime must drop it and FileTimeNs
  // must keep it.
  struct timespec times[2] = {{t, 250000000}, {t, 250000000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), times, 0), 0);

  // 45356 days from 30 December 1899 to 5 March 2024; the fraction of a
  // second is not part of the classic value.
  const double expected = 45356 + (14 * 3600 + 30 * 60 + 15) / 86400.0;
  // The time part is 52215 / 86400, about 0.60434. The tolerance of 1e-9 days is roughly 0.09 ms,
  // so a quarter second left in the value, about 2.9e-6 days, would fail.
  EXPECT_NEAR(os::FileDateTime(dir.path() + "\\project.vyd"), expected, 1e-9);
  EXPECT_EQ(os::FileTimeNs(f), static_cast<std::int64_t>(t) * 1000000000LL + 250000000);
}

TEST(FileTime, MissingFile) {
  TempDir dir;
  EXPECT_EQ(ErrorOf([&] { os::FileDateTime(dir / "none.vyd"); }), vb::errFileNotFound);
  // Unlike FileDateTime, the nanosecond form reports a missing file as 0 and raises no error.
  EXPECT_EQ(os::FileTimeNs(dir / "none.vyd"), 0);
}

TEST(FileLen, LengthOrFileNotFound) {
  TempDir dir;
  // The length is given explicitly, and CR and LF count as one byte each: 2 + 2 + 1 = 5.
  dir.Write("a.bin", std::string("ab\r\n\x80", 5));
  dir.Write("empty.ini", "");
  EXPECT_EQ(os::FileLen(dir / "A.BIN"), 5);
  EXPECT_EQ(os::FileLen(dir / "empty.ini"), 0);
  EXPECT_EQ(ErrorOf([&] { os::FileLen(dir / "none"); }), vb::errFileNotFound);
  // A folder is answered like a missing file, not with a size.
  EXPECT_EQ(ErrorOf([&] { os::FileLen(dir.path()); }), vb::errFileNotFound);
}

// ---- Folders and file operations ---------------------------------------

TEST(MakeDir, CreatesOneLevelWithClassicErrors) {
  TempDir dir;
  dir.Mkdir("Settings");
  // The parent is asked for as "settings" and found as Settings; the new folder keeps the spelling
  // given.
  os::MakeDir(dir.path() + "\\settings\\Veltram");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Settings/Veltram"));
  // The two failures differ: a folder that exists already is an access error, a missing parent is
  // a path not found.
  EXPECT_EQ(ErrorOf([&] { os::MakeDir(dir / "Settings/Veltram"); }), vb::errPathFileAccess);
  EXPECT_EQ(ErrorOf([&] { os::MakeDir(dir / "None/Sub"); }), vb::errPathNotFound);
}

TEST(MakeDir, MakeDirsCreatesTheMissingFoldersAboveAndLeavesAnExistingOne) {
  TempDir dir;
  dir.Mkdir("Config");
  // Mixed separators, a parent in another case and a trailing separator must still end in the one
  // existing Config folder.
  os::MakeDirs(dir.path() + "/config\\Veltram\\Sub\\");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Config/Veltram/Sub"));
  dir.Write("Config/Veltram/Sub/keep.ini", "x");
  os::MakeDirs(dir / "Config/Veltram");  // there already: nothing happens
  EXPECT_TRUE(std::filesystem::exists(dir / "Config/Veltram/Sub/keep.ini"));
  dir.Write("plain", "");
  // A plain file where a folder is needed cannot be passed through, so this is an access error and
  // not a missing path.
  EXPECT_EQ(ErrorOf([&] { os::MakeDirs(dir / "plain/Sub"); }), vb::errPathFileAccess);
}

TEST(CopyAndKill, CopyKeepsTheBytesAndKillDeletes) {
  TempDir dir;
  // The single bytes E4 and 80 are not valid UTF-8 and the lines end in CR LF, so any text
  // conversion during the copy would change the content.
  const std::string bytes = "[GLOBAL]\r\nTITEL=Pr\xE4ise \x80\r\n";
  dir.Write("Master/VTM_DIM.INI", bytes);
  dir.Mkdir("Work");
  dir.Write("Work/vtm_dim.ini", "old");

  os::CopyFile(dir.path() + "\\master\\vtm_dim.ini", dir.path() + "\\WORK\\VTM_DIM.INI");
  // ReadBytes opens the path without any mapping, so the old lower-case name must still be the one
  // in use.
  EXPECT_EQ(ostest::ReadBytes(dir / "Work/vtm_dim.ini"), bytes);  // replaced under its own name

  os::CopyFile(dir / "Master/VTM_DIM.INI", dir / "Work/Copy.ini");
  EXPECT_EQ(ostest::ReadBytes(dir / "Work/Copy.ini"), bytes);
  EXPECT_EQ(ErrorOf([&] { os::CopyFile(dir / "none.ini", dir / "Work/x.ini"); }),
            vb::errFileNotFound);
  // A copy whose source is missing must not leave an empty target behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "Work/x.ini"));

  os::Kill(dir.path() + "\\work\\COPY.INI");
  EXPECT_FALSE(std::filesystem::exists(dir / "Work/Copy.ini"));
  EXPECT_EQ(ErrorOf([&] { os::Kill(dir / "Work/Copy.ini"); }), vb::errFileNotFound);
  // Kill deletes files only; a folder counts as not found and stays.
  EXPECT_EQ(ErrorOf([&] { os::Kill(dir / "Work"); }), vb::errFileNotFound);
}

TEST(DiskFree, ReportsTheFileSystemOfTheNearestExistingFolder) {
  TempDir dir;
  EXPECT_GT(os::DiskFreeBytes(dir.path()), 0u);
  // The space can be asked for before a target folder is created, as the missing levels are
  // skipped upwards.
  EXPECT_GT(os::DiskFreeBytes(dir.path() + "\\not\\there\\yet"), 0u);
}

// ---- Well-known folders -------------------------------------------------

TEST(Folders, SettingsRootFollowsXdgConfigHome) {
  EnvGuard env;
  env.Set("HOME", "/home/tester");
  // The separator at the end is dropped from the result, so callers can append "/" and a name.
  env.Set("XDG_CONFIG_HOME", "/srv/conf/");
  EXPECT_EQ(os::SettingsRoot(), "/srv/conf");
  env.Set("XDG_CONFIG_HOME", "relative/conf");  // invalid by the XDG rules
  EXPECT_EQ(os::SettingsRoot(), "/home/tester/.config");
  env.Unset("XDG_CONFIG_HOME");
  EXPECT_EQ(os::SettingsRoot(), "/home/tester/.config");
  EXPECT_EQ(os::HomeFolder(), "/home/tester");
}

TEST(Folders, DocumentsAndDesktopFromTheUserDirsFile) {
  TempDir dir;
  EnvGuard env;
  env.Set("HOME", "/home/tester");
  // The user-dirs.dirs file is looked for in this folder. It does not exist yet, so the first two
  // checks see the defaults below HOME.
  env.Set("XDG_CONFIG_HOME", dir.path());
  EXPECT_EQ(os::DocumentsFolder(), "/home/tester/Documents");
  EXPECT_EQ(os::DesktopFolder(), "/home/tester/Desktop");

  dir.Write("user-dirs.dirs",
            "# written by xdg-user-dirs-update\n"
            "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
            "  XDG_DOCUMENTS_DIR=\"/data/Dokumente mit Blank/\"\n"
            "#XDG_DOCUMENTS_DIR=\"$HOME/old\"\n");
  // The commented-out line comes last and would win if it were read. The file was written after
  // the first calls, so an answer kept from them would fail here as well.
  EXPECT_EQ(os::DocumentsFolder(), "/data/Dokumente mit Blank");
  EXPECT_EQ(os::DesktopFolder(), "/home/tester/Schreibtisch");
}

TEST(Folders, TempFolderFromTmpdir) {
  EnvGuard env;
  env.Set("TMPDIR", "/var/tmp/");
  EXPECT_EQ(os::TempFolder(), "/var/tmp");
  env.Unset("TMPDIR");
  EXPECT_EQ(os::TempFolder(), "/tmp");
}

// ---- Environment --------------------------------------------------------

TEST(Environment, GetEnvMatchesNamesAsWindowsDoes) {
  EnvGuard env;
  env.Set("OsTestMixed", "mixed");
  // Names that differ only in case are separate variables on Linux, so both can exist at once.
  env.Set("OSTEST_TWIN", "upper");
  env.Set("ostest_twin", "lower");
  env.Set("OSTEST_EMPTY", "");
  env.Unset("OSTEST_NONE");
  EXPECT_EQ(os::GetEnv("OSTESTMIXED"), "mixed");
  EXPECT_EQ(os::GetEnv("ostest_twin"), "lower");  // the exact name first
  EXPECT_EQ(os::GetEnv("OSTEST_TWIN"), "upper");
  EXPECT_EQ(os::GetEnv("OSTEST_EMPTY"), "");
  // An unset variable and an empty one give the same result, so a caller cannot tell them apart by
  // it.
  EXPECT_EQ(os::GetEnv("OSTEST_NONE"), "");
  EXPECT_EQ(os::GetEnv(""), "");
  // "=" separates name and value in the environment, so it cannot be part of a name.
  EXPECT_EQ(os::GetEnv("A=B"), "");
}

TEST(Environment, TempAndTmpFallBackToTheTempFolder) {
  EnvGuard env;
  env.Unset("TEMP");
  env.Unset("TMP");
  // The small spellings have to go too: GetEnv ignores case and would find a "temp" before falling
  // back to TMPDIR.
  env.Unset("temp");
  env.Unset("tmp");
  env.Set("TMPDIR", "/var/tmp");
  EXPECT_EQ(os::GetEnv("TEMP"), "/var/tmp");
  EXPECT_EQ(os::GetEnv("Tmp"), "/var/tmp");
  env.Set("TEMP", "/scratch");
  EXPECT_EQ(os::GetEnv("TEMP"), "/scratch");
}

TEST(Environment, ExpandEnvironmentStrings) {
  EnvGuard env;
  env.Set("OST_A", "alpha");
  env.Set("OST_B", "C:\\Win dows");
  env.Set("OST_EMPTY", "");
  env.Unset("OST_UNKNOWN");
  // In "%%OST_A%%" the first two signs enclose no name, so the first stays as text and the second
  // opens OST_A. That gives "alpha", and the last sign has no partner and stays: "%alpha%".
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"no references at all", "no references at all"},
      {"", ""},
      {"%OST_A%", "alpha"},
      {"x%OST_A%y%OST_B%\\z", "xalphayC:\\Win dows\\z"},
      {"%ost_a%", "alpha"},
      {"[%OST_EMPTY%]", "[]"},
      {"%OST_UNKNOWN%\\x", "%OST_UNKNOWN%\\x"},
      // An unknown name keeps its text; its closing "%" opens the next one.
      {"%OST_UNKNOWN%OST_A%", "%OST_UNKNOWNalpha"},
      {"100%", "100%"},
      {"%%", "%%"},
      {"50%% off", "50%% off"},
      {"%%OST_A%%", "%alpha%"},
      {"%OST_A", "%OST_A"},
      {"%OST_A%%OST_A%", "alphaalpha"},
  };
  for (const auto& c : cases) EXPECT_EQ(os::ExpandEnvironmentStrings(c.in), c.out) << c.in;
}

// ---- The program and its identity ---------------------------------------

TEST(App, PathAndNameOfTheRunningExecutableOrTheTestsOwn) {
  std::string exe = std::filesystem::canonical("/proc/self/exe").string();
  EXPECT_EQ(os::AppPath(), std::filesystem::path(exe).parent_path().string());
  // The stem is the file name without its last extension.
  EXPECT_EQ(os::ExeName(), std::filesystem::path(exe).stem().string());

  os::SetAppForTesting("/opt/suite/", "ARX_DIM");
  EXPECT_EQ(os::AppPath(), "/opt/suite");
  EXPECT_EQ(os::ExeName(), "ARX_DIM");
  // Empty strings switch the override off again; the next check sees the real folder, and so do
  // later tests.
  os::SetAppForTesting("", "");
  EXPECT_EQ(os::AppPath(), std::filesystem::path(exe).parent_path().string());
}

TEST(Identity, LoginAndHostNamesOrTheTestsOwn) {
  struct passwd* pw = ::getpwuid(::getuid());
  ASSERT_NE(pw, nullptr);
  EXPECT_EQ(os::UserName(), pw->pw_name);
  char host[256] = {};
  // One byte less than the buffer is offered and the buffer starts zeroed, so the name is
  // terminated even if it is cut short.
  ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
  EXPECT_EQ(os::ComputerName(), host);

  os::SetIdentityForTesting("hmeier", "PC-07");
  EXPECT_EQ(os::UserName(), "hmeier");
  EXPECT_EQ(os::ComputerName(), "PC-07");
  // The override would otherwise last beyond this test; the line after shows that the login name
  // is back.
  os::ResetIdentityForTesting();
  EXPECT_EQ(os::UserName(), pw->pw_name);
}

}  // namespace
