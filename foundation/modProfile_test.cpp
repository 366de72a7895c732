/*
 * Checks the profile look-ups against small INI files that each test writes into its own temporary
 * directory, so no state passes from one test to the next. The expected texts fix the CR LF after
 * each listed name or line, the cut at the buffer size, and the plain empty or default answer for
 * a missing file, section or key. Long lists are built in loops to go past the 32 K range, where
 * ProfileSectionNames must still answer in full while ProfileGetSection must raise an error.
 */
#include "foundation/modProfile.h"

#include <gtest/gtest.h>

#include "foundation/modIniIO.h"
#include "testsupport/testutil.h"

namespace {

using testsupport::ErrorOf;
using testsupport::TempDir;

TEST(ProfileHelpers, AValueIsCutToTheRoomOfItsBuffer) {
  TempDir dir;
  const std::string f = dir.Write("P.VYD", "[A]\r\nKey=0123456789\r\n");
  // A size of 8 counts the closing NUL, so 7 of the 10 digits come back.
  EXPECT_EQ(ProfileGetValue("A", "Key", "", 8, f), "0123456");
  EXPECT_EQ(ProfileGetValue("a", "KEY", "", 64, f), "0123456789");
  EXPECT_EQ(ProfileGetValue("A", "Other", "dflt", 64, f), "dflt");
  EXPECT_EQ(ProfileGetValue("A", "Key", "dflt", 64, dir / "missing.VYD"), "dflt");
}

TEST(ProfileHelpers, NoSectionGivesTheSectionNamesAndNoKeyTheKeyNames) {
  TempDir dir;
  const std::string f = dir.Write("P.VYD", "[One]\r\na=1\r\nb=2\r\n[Two]\r\nc=3\r\n");
  EXPECT_EQ(ProfileGetValue(std::nullopt, std::nullopt, std::nullopt, 1024, f),
            "One\r\nTwo\r\n");
  EXPECT_EQ(ProfileGetValue("one", std::nullopt, std::nullopt, 1024, f), "a\r\nb\r\n");
  // A buffer too small for every name keeps size - 2 characters.
  EXPECT_EQ(ProfileGetValue(std::nullopt, std::nullopt, std::nullopt, 7, f), "One\r\nT");
}

TEST(ProfileHelpers, SectionNamesEndWithALineBreak) {
  TempDir dir;
  const std::string f = dir.Write("P.VYD", "[ABOUT]\r\nx=1\r\n[ARX001]\r\nPosition=1^N\r\n");
  std::string rest = ProfileSectionNames(f);
  EXPECT_EQ(rest, "ABOUT\r\nARX001\r\n");
  // SplitFirst shortens rest by the name and its break. The break after the last name therefore
  // leaves rest empty, which is what ends the loop in ProfileMaxValueLength.
  EXPECT_EQ(SplitFirst(rest, "\r\n"), "ABOUT");
  EXPECT_EQ(SplitFirst(rest, "\r\n"), "ARX001");
  EXPECT_EQ(rest, "");
  EXPECT_EQ(ProfileSectionNames(dir / "missing.VYD"), "");
}

TEST(ProfileHelpers, EveryNameOfALongListComesWhole) {
  TempDir dir;
  // 10,000 names of 11 characters (130,000 characters with their breaks)
  // and 2,000 names of 60: far beyond what a 32 K list holds.
  std::string body;
  // Adding 10000 and dropping the first digit pads with zeros: 7 gives "10007", then "0007", so
  // all names are 11 characters long.
  for (int i = 0; i < 10000; ++i) body += "[SECTION" + std::to_string(10000 + i).substr(1) + "]\r\nx=1\r\n";
  const std::string f = dir.Write("P.VYD", body);
  const std::string names = ProfileSectionNames(f);
  EXPECT_EQ(names.size(), 10000u * 13u);
  EXPECT_EQ(names.substr(0, 26), "SECTION0000\r\nSECTION0001\r\n");
  EXPECT_EQ(names.substr(names.size() - 13), "SECTION9999\r\n");
  std::string longer;
  const std::string tail(54, 'L');
  // Six digits and 54 letters make 60 characters, 62 with the break.
  for (int i = 0; i < 2000; ++i) longer += "[" + std::to_string(100000 + i) + tail + "]\r\n";
  const std::string g = dir.Write("Q.VYD", longer);
  const std::string all = ProfileSectionNames(g);
  EXPECT_EQ(all.size(), 2000u * 62u);
  EXPECT_EQ(all.substr(all.size() - 62), "101999" + tail + "\r\n");
}

TEST(ProfileHelpers, ASectionComesBackLineByLine) {
  TempDir dir;
  std::string big = "[BIG]\r\n";
  for (int i = 0; i < 3000; ++i) big += "K" + std::to_string(i) + "=value\r\n";
  const std::string f =
      dir.Write("P.VYD", "[ARX001T1]\r\nT0=|first\r\n ; comment\r\nT1 = |second\r\n" + big);
  EXPECT_EQ(ProfileGetSection("arx001t1", f), "T0=|first\r\nT1 = |second\r\n");
  EXPECT_EQ(ProfileGetSection("none", f), "");
  // The 3000 lines come to 34,890 characters with one NUL each, more than the largest buffer
  // ProfileGetSection tries.
  EXPECT_EQ(ErrorOf([&] { ProfileGetSection("BIG", f); }), 6);
}

TEST(ProfileHelpers, NumberedLinesStopAtTheFirstEmptyValue) {
  TempDir dir;
  const std::string f = dir.Write("P.VYD",
                                  "[ABOUT]\r\nKUNDE0=A\r\nKUNDE1=~\r\nKUNDE2=B\r\n"
                                  "BEMERK1=only the second\r\n");
  // "~" adds its line break but no text, hence the two breaks in a row.
  EXPECT_EQ(ProfileGetLines("ABOUT", "KUNDE", f), "A\r\n\r\nB");
  // BEMERK0 is missing and reads as empty, so the count ends before BEMERK1 is looked at.
  EXPECT_EQ(ProfileGetLines("ABOUT", "BEMERK", f), "");
}

TEST(ProfileHelpers, TheLongestValueOfAKeyOverAllSections) {
  TempDir dir;
  const std::string f = dir.Write("P.VYD",
                                  "[ABOUT]\r\nAnzahl=123456\r\n[ARX001]\r\nPosition=01.001^N\r\n"
                                  "Anzahl=12\r\n[FDX001]\r\nPosition=01.02.003^E\r\n"
                                  "[X]\r\nPosition=" + std::string(50, '9') + "\r\n");
  EXPECT_EQ(ProfileMaxValueLength(f, "Anzahl"), 6);
  // Read with room for 39 characters.
  EXPECT_EQ(ProfileMaxValueLength(f, "Position"), 39);
  EXPECT_EQ(ProfileMaxValueLength(f, "Missing"), 0);
}

}  // namespace
