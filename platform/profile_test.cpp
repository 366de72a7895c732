#include "platform/profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/os_testutil.h"

namespace {

const std::string kFile = TESTDATA_DIR "/profile.ini";

TEST(ProfileFunctions, ValuesAreTrimmedUnquotedAndCut) {
  EXPECT_EQ(ui::GetPrivateProfileString("GLOBAL", "language", "de", 128, kFile), "en");
  EXPECT_EQ(ui::GetPrivateProfileString("global", "Quoted", "", 128, kFile), "  spaced  ");
  EXPECT_EQ(ui::GetPrivateProfileString("Global", "Long", "", 128, kFile), std::string(127, 'x'));
  EXPECT_EQ(ui::GetPrivateProfileString("other", "b", "", 128, kFile), "two");
  EXPECT_EQ(ui::GetPrivateProfileString("other", "; not a key", "d", 128, kFile), "d");
  EXPECT_EQ(ui::GetPrivateProfileString("other", "zz", "dflt  ", 128, kFile), "dflt");
  EXPECT_EQ(ui::GetPrivateProfileString("other", "zz", "abcdef", 4, kFile), "abc");
  EXPECT_EQ(ui::GetPrivateProfileString("x", "a", "none", 128, TESTDATA_DIR "/missing.ini"), "none");
}

TEST(ProfileFunctions, SectionsAndNames) {
  const std::vector<std::string> lines = {"a=1", "b = two"};
  EXPECT_EQ(ui::GetPrivateProfileSection("OTHER", 4096, kFile), lines);
  EXPECT_EQ(ui::GetPrivateProfileSection("other", 6, kFile), std::vector<std::string>{"a=1"});
  const std::vector<std::string> names = {"Global", "other", "GLOBAL"};
  EXPECT_EQ(ui::GetPrivateProfileSectionNames(kFile), names);
}

}  // namespace

namespace {

// Files whose change lies further back than the file system's time step:
// their identity tells a later change.
void LetTheChangeSettle() { ::usleep(80 * 1000); }

std::string WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  return path;
}

TEST(ProfileReadCache, AnUnchangedFileIsReadOnceAndAChangedOneAfresh) {
  ostest::TempDir dir;
  const std::string f = WriteFile(dir / "P.INI", "[A]\r\nk=one\r\n");
  LetTheChangeSettle();
  EXPECT_EQ(ui::GetPrivateProfileString("A", "k", "", 64, f), "one");
  const long hits = ui::ProfileReadCacheHits();
  EXPECT_EQ(ui::GetPrivateProfileString("a", "K", "", 64, f), "one");
  EXPECT_EQ(ui::GetPrivateProfileSection("A", 1024, f), std::vector<std::string>{"k=one"});
  EXPECT_EQ(ui::GetPrivateProfileSectionNames(f), std::vector<std::string>{"A"});
  EXPECT_EQ(ui::ProfileReadCacheHits(), hits + 3);
  // The same size written in place: the change time tells.
  WriteFile(f, "[A]\r\nk=two\r\n");
  EXPECT_EQ(ui::GetPrivateProfileString("A", "k", "", 64, f), "two");
  // Replaced by another file of the same size.
  WriteFile(dir / "Q.INI", "[A]\r\nk=tri\r\n");
  std::filesystem::rename(dir / "Q.INI", f);
  EXPECT_EQ(ui::GetPrivateProfileString("A", "k", "", 64, f), "tri");
  std::filesystem::remove(f);
  EXPECT_EQ(ui::GetPrivateProfileString("A", "k", "gone", 64, f), "gone");
}

// Two writes within one step of the file times may leave size and times
// alike: a file that changed that recently is read again on every call.
TEST(ProfileReadCache, AFileJustWrittenIsNotTakenFromTheCache) {
  ostest::TempDir dir;
  const std::string f = dir / "P.INI";
  for (int i = 0; i < 20; ++i) {
    const std::string v = std::to_string(10 + i);
    WriteFile(f, "[A]\r\nk=" + v + "\r\n");
    EXPECT_EQ(ui::GetPrivateProfileString("A", "k", "", 64, f), v);
  }
}

TEST(ProfileReadCache, SwitchedOffEveryCallReads) {
  ostest::TempDir dir;
  const std::string f = WriteFile(dir / "P.INI", "[A]\r\nk=one\r\n");
  LetTheChangeSettle();
  ui::SetProfileReadCache(false);
  const long hits = ui::ProfileReadCacheHits();
  EXPECT_EQ(ui::GetPrivateProfileString("A", "k", "", 64, f), "one");
  EXPECT_EQ(ui::GetPrivateProfileString("A", "k", "", 64, f), "one");
  EXPECT_EQ(ui::ProfileReadCacheHits(), hits);
  ui::SetProfileReadCache(true);
}

TEST(ProfileReadCache, DuplicateSectionsAndKeysReadAsBefore) {
  ostest::TempDir dir;
  const std::string f = WriteFile(dir / "P.INI",
                                  "k=outside\r\n[A]\r\nk=first\r\nk=second\r\n[B]\r\nx=1\r\n[a]\r\nj=later\r\nk=no\r\n");
  LetTheChangeSettle();
  for (int pass = 0; pass < 2; ++pass) {  // the fresh read and the cached one
    EXPECT_EQ(ui::GetPrivateProfileString("A", "k", "", 64, f), "first");
    EXPECT_EQ(ui::GetPrivateProfileString("A", "j", "", 64, f), "later");
    EXPECT_EQ(ui::GetPrivateProfileString("A", " k", "none", 64, f), "none");
    EXPECT_EQ(ui::GetPrivateProfileSection("a", 1024, f), (std::vector<std::string>{"k=first", "k=second"}));
    EXPECT_EQ(ui::GetPrivateProfileSectionNames(f), (std::vector<std::string>{"A", "B", "a"}));
  }
}

}  // namespace

namespace {

// A snapshot answers every question as the profile function does for the
// file as it was read, whichever section was asked before, and does not
// look at the file again: a later change is not seen.
TEST(ProfileSnapshot, AnswersAsTheProfileFunctionAndKeepsTheFileAsItWasRead) {
  ostest::TempDir dir;
  // Windows characters in the names, a section given twice, a quoted and a
  // long value.
  const std::string f = WriteFile(dir / "S.INI",
                                  "[Global]\r\nLANGUAGE = en \r\nQuoted=\"  spaced  \"\r\nLong=" + std::string(200, 'x') +
                                      "\r\n[Ma\xDF" "e]\r\n\xC4nderung=1\r\n[other]\r\na=1\r\n[GLOBAL]\r\nLANGUAGE=fr\r\n"
                                      "Extra=only here\r\n");
  const ui::ProfileSnapshot snapshot(f);
  const struct {
    const char* section;
    const char* key;
    const char* defaultValue;
    int size;
  } asks[] = {
      {"GLOBAL", "language", "de", 128},   {"other", "a", "", 128},
      {"global", "Quoted", "", 128},       {"Global", "Long", "", 128},
      {"Global", "Long", "", 10},          {"global", "extra", "none", 128},  // from the second [GLOBAL]
      {"MA\xC3\x9F" "E", "\xC3\xA4NDERUNG", "", 128},  // folded beyond ASCII
      {"other", "zz", "dflt  ", 128},      {"missing", "a", "none", 128},
      {"other", "a", "", 1},               {"Global", "LANGUAGE", "", 2},
  };
  for (const auto& a : asks)
    EXPECT_EQ(snapshot.GetString(a.section, a.key, a.defaultValue, a.size),
              ui::GetPrivateProfileString(a.section, a.key, a.defaultValue, a.size, f))
        << a.section << " " << a.key << " " << a.size;
  EXPECT_EQ(snapshot.GetString("MA\xC3\x9F" "E", "\xC3\xA4nderung", "", 128), "1");
  EXPECT_EQ(snapshot.GetString("global", "extra", "", 128), "only here");
  LetTheChangeSettle();
  WriteFile(f, "[other]\r\na=changed\r\n");
  EXPECT_EQ(ui::GetPrivateProfileString("other", "a", "", 128, f), "changed");
  EXPECT_EQ(snapshot.GetString("other", "a", "", 128), "1");
  EXPECT_EQ(snapshot.File(), f);
}

}  // namespace
