// The project header as the launcher writes it: the template of a new
// file and the numbered lines of the multi-line project data.
#include "launcher/ProjectHeader.h"

#include <gtest/gtest.h>

#include "platform/os_testutil.h"

#include "foundation/modIniIO.h"
#include "testsupport/testutil.h"

namespace {

using ostest::ReadBytes;

TEST(ProjectTemplate, HoldsTheNineLinesInTheSuitesCodePage) {
  testsupport::TempDir dir;
  const std::string path = dir / "neu.VYD";
  WriteProjectTemplate(path, "15.09.2025 10:30:00 Muster", "Preisliste Ä", "PLA.DAT");
  EXPECT_EQ(ReadBytes(path),
            "[GLOBAL]\r\ncreated=15.09.2025 10:30:00 Muster\r\n\r\n[ABOUT]\r\nPREISLI=Preisliste \xC4\r\n"
            "PRFILE=PLA.DAT\r\nLASTPOS=01.000\r\nINCPOS=1\r\nSortTyp=GAEB\r\n");
  // A file never opened is version V1.0 and has no project data; the
  // template's LASTPOS is the programs' LastPos.
  EXPECT_EQ(IniGetValue("ABOUT", "Version", "V1.0", 0, path), "V1.0");
  EXPECT_EQ(IniGetValue("ABOUT", "PRO-NAME", "", 0, path), "");
  EXPECT_EQ(IniGetLines("ABOUT", "KUNDE", path), "");
  EXPECT_EQ(IniGetValue("ABOUT", "LastPos", "", 0, path), "01.000");
  // An existing file is replaced.
  WriteProjectTemplate(path, "x", "", "");
  EXPECT_EQ(ReadBytes(path).substr(0, 20), "[GLOBAL]\r\ncreated=x\r");
}

class NumberedLines : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.Write("p.VYD", "[ABOUT]\r\nPRO-NR=7\r\n");
  }
  std::string Value(const std::string& key) { return IniGetValue("ABOUT", key, "<missing>", 0, path); }
  testsupport::TempDir dir;
  std::string path;
};

TEST_F(NumberedLines, AnEmptyLineIsATildeAndTheTextReadsBackWhole) {
  IniPutLines("ABOUT", "KUNDE", "A\r\n\r\nB", path);
  EXPECT_EQ(Value("KUNDE0"), "A");
  EXPECT_EQ(Value("KUNDE1"), "~");
  EXPECT_EQ(Value("KUNDE2"), "B");
  EXPECT_EQ(Value("KUNDE3"), "<missing>");
  EXPECT_EQ(IniGetLines("ABOUT", "KUNDE", path), "A\r\n\r\nB");
  // Nothing reached the disk yet; the flush writes what the reader reads.
  EXPECT_EQ(ReadBytes(path), "[ABOUT]\r\nPRO-NR=7\r\n");
  gIniFlush(path);
  IniReload(path);
  EXPECT_EQ(IniGetLines("ABOUT", "KUNDE", path), "A\r\n\r\nB");
}

TEST_F(NumberedLines, AShorterTextEndsWhereItEndsAndAnEmptyOneReadsEmpty) {
  IniPutLines("ABOUT", "KUNDE", "1\r\n2\r\n3\r\n4", path);
  IniPutLines("ABOUT", "KUNDE", "x\r\ny", path);
  EXPECT_EQ(Value("KUNDE2"), "<missing>");
  EXPECT_EQ(Value("KUNDE3"), "4") << "further entries are never reached";
  EXPECT_EQ(IniGetLines("ABOUT", "KUNDE", path), "x\r\ny");
  IniPutLines("ABOUT", "KUNDE", "", path);
  EXPECT_EQ(Value("KUNDE0"), "<missing>");
  EXPECT_EQ(IniGetLines("ABOUT", "KUNDE", path), "");
  // One empty line is the entry 0 with "~".
  IniPutLines("ABOUT", "BEMERK", "\r\n", path);
  EXPECT_EQ(Value("BEMERK0"), "~");
  EXPECT_EQ(Value("BEMERK1"), "<missing>");
  EXPECT_EQ(IniGetLines("ABOUT", "BEMERK", path), "");
  EXPECT_EQ(Value("PRO-NR"), "7");
}

}  // namespace
