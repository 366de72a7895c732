// Versions of installed files, each kind from its own place.
#include "update/LocalVersion.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/version.h"
#include "testsupport/testutil.h"

namespace {

// Writes a program file whose encoded version block sits between filler bytes. The translation
// defaults to 040704B0, and a caller passes another one to test a block in a different language.
std::string Program(const testsupport::TempDir& dir, const std::string& name,
                    std::vector<std::pair<std::string, std::string>> strings,
                    std::string translation = "040704B0") {
  os::FileVersionInfo info;
  info.translation = std::move(translation);
  info.strings = std::move(strings);
  // The literal is split after \x7F because the E of ELF is a hex digit and would otherwise be
  // read as part of the escape.
  return dir.Write(name, "\x7F" "ELF....." + os::EncodeFileVersionInfo(info) + "tail", true);
}

TEST(GetLocalVersion, EachKindOfFileGivesItsVersionFromItsOwnPlace) {
  testsupport::TempDir dir;
  Program(dir, "ARX_DIM", {{"FileVersion", "2.1.0.7"}, {"Comments", "FV=V1.0-V1.1"}});
  Program(dir, "OLD.EXE", {{"FileVersion", "1.5"}});
  // This block does hold a FileVersion, but under translation 040904B0, and the table below
  // expects no version for it.
  Program(dir, "ENGLISH.EXE", {{"FileVersion", "3.0"}}, "040904B0");
  dir.Write("PLAIN.EXE", "no version block at all");
  // With no dot in the name and no version block, bareProgram is false, and the kind "TES" matches
  // no branch.
  dir.Write("NOTES", "a file without extension and without a version block");
  // The first line with VERSION decides, so 9 is never reached. Everything after the "=" is kept,
  // including " -->".
  dir.Write("A.HTM", "<html>\r\n<!-- VERSION=1.2.3 -->\r\n<!-- VERSION=9 -->\r\n");
  // The first "=" on the line is the one after name, so the result is "VERSION content=4.5>" and
  // not 4.5.
  dir.Write("B.HTML", "<html>\r\n<meta name=VERSION content=4.5>\r\n");
  dir.Write("C.HTM", "<html>\r\nversion=7\r\n");
  // The first matching line has no "=", which ends the search with an empty result before the
  // second line is read.
  dir.Write("D.HTM", "<p>VERSION 3</p>\r\nVERSION=late\r\n");
  dir.Write("HELP.CHM", "binary help");
  // HELP.CHM and HELP.HLP are both answered from here, as their last three characters are replaced
  // by CNT.
  dir.Write("HELP.CNT", ":Base HELP.HLP\r\n:Title VERSION=2004.1\r\n");
  dir.Write("LONE.HLP", "help without its contents file");
  dir.Write("PL2007.DAT", "[GLOBAL]\r\nTITEL=x\r\n[VERSION]\r\nNR=07.03\r\n");
  dir.Write("ARX_DIM.LNG", "[version]\r\nnr=L-5\r\n");
  // The 19 digits exceed the size of 16 passed to ProfileGetValue, and 15 of them come back.
  dir.Write("VTM_DIM.INI", "[VERSION]\r\nNR=1234567890123456789\r\n");
  dir.Write("STD.VGF", "[VERSION]\r\nNR=F1\r\n");
  dir.Write("EMPTY.DAT", "[GLOBAL]\r\nX=1\r\n");
  dir.Write("README.TXT", "[VERSION]\r\nNR=5\r\nVERSION=5\r\n");
  const struct {
    std::string name;
    std::string version;
  } cases[] = {
      {"ARX_DIM", "2.1.0.7"},
      // The program path as the classic platform spells it finds the file
      // installed without extension.
      {"ARX_DIM.EXE", "2.1.0.7"},
      {"OLD.EXE", "1.5"},
      {"old.exe", "1.5"},
      {"ENGLISH.EXE", ""},
      {"PLAIN.EXE", ""},
      {"NOTES", ""},
      {"MISSING.EXE", ""},
      {"A.HTM", "1.2.3 -->"},
      {"B.HTML", "VERSION content=4.5>"},
      {"C.HTM", ""},
      {"D.HTM", ""},
      {"HELP.CHM", "2004.1"},
      {"HELP.CNT", "2004.1"},
      {"HELP.HLP", "2004.1"},
      {"LONE.HLP", ""},
      {"PL2007.DAT", "07.03"},
      {"ARX_DIM.LNG", "L-5"},
      {"VTM_DIM.INI", "123456789012345"},
      {"STD.VGF", "F1"},
      {"EMPTY.DAT", ""},
      {"MISSING.DAT", ""},
      {"README.TXT", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetLocalVersion(dir.path() + "\\" + c.name), c.version) << c.name;
}

TEST(GetLocalVersion, AVersionLineInWindowsCharactersComesOutAsText) {
  testsupport::TempDir dir;
  dir.Write("P.HTM", "VERSION=1.0 \xE4nderung\r\n");
  EXPECT_EQ(GetLocalVersion(dir / "P.HTM"), "1.0 \xC3\xA4nderung");
}

}  // namespace

// Every shipped file whose kind carries a version has one: a file without
// it would be fetched again on every update run, whatever the server's
// copy is.
TEST(GetLocalVersion, EveryShippedDataFileOfAVersionedKindHasOne) {
  for (const auto& e : std::filesystem::directory_iterator(SUITE_DATA_DIR)) {
    if (!e.is_regular_file()) continue;
    const std::string name = e.path().filename().string();
    // The length check matters: for a shorter name size() - 3 would wrap around and substr would
    // throw.
    const std::string kind = name.size() >= 3 ? name.substr(name.size() - 3) : "";
    if (kind != "DAT" && kind != "VGF" && kind != "LNG" && kind != "INI") continue;
    EXPECT_NE(GetLocalVersion(e.path().string()), "") << name;
  }
}
