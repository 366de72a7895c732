/*
 * Runs WriteTextList on small projects and compares the bytes of the file it leaves. Each test
 * writes a P.VYD into a temporary folder through Crlf, lets the list be written to P.TXT beside it
 * and reads that back with Bytes. The fixture sets the program, language, sorting and position
 * filter, which are global state, before each test, so expected texts depend on the test templates
 * and the German language file.
 */
#include "tendertext/core/modTextList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "platform/codec.h"
#include "platform/os.h"
#include "foundation/modPosSort.h"
#include "testsupport/testutil.h"

namespace {

using testsupport::TempDir;

// Binary mode keeps CR LF as stored, so line ends are compared too. A file that cannot be opened
// gives an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Expects bare LF: a CR LF passed in would come out as CR CR LF. Expected texts go through here
// too, as an umlaut is two bytes in this source but one in the file.
std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return codec::Utf8ToCp1252(out);
}

struct TextListFixture : ::testing::Test {
  TempDir dir;
  void SetUp() override {
    os::SetAppForTesting(TESTDATA_DIR "/tpl", "TNDTEXT");
    SetCurrentProgram(SuiteProgram::TenderText);
    SetLanguage("de", SUITE_DATA_DIR "/TNDTEXT.LNG");
    gSortPositions = true;
    PosFilter.clear();
  }
  void TearDown() override {
    os::SetAppForTesting("", "");
    SetCurrentProgram(SuiteProgram::Louvre);
  }
};

// Two positions in a row share a text only when they have the same text
// number; positions without a text number (the type Typ-B has none) each
// keep their long text, the first of the list too.
TEST_F(TextListFixture, OnlyTheSameTextNumberInARowSharesTheText) {
  const std::string project = dir.Write("P.VYD", Crlf(
      "[ABOUT]\nPRO-NR=4711\nPRO-NAME=Projekt X\n"
      "[A]\nPosition=01.001^N\nAnzahl=2\nBEST=Typ-B17\n"
      "[B]\nPosition=01.002^N\nAnzahl=2\nBEST=Typ-B17\n"
      "[C]\nPosition=01.003^N\nAnzahl=12\nBEST=QWK-125-B\n"
      "[D]\nPosition=01.004^N\nAnzahl=3\nBEST=QWK-125-B\n"
      "[DT1]\n|frei\n"
      "[E]\nPosition=01.005^A\nAnzahl=1\nBEST=Typ-B17\n"));
  const std::string out = dir / "P.TXT";
  WriteTextList(project, out);
  // C and D share a text number, so C has the long text and D "wie vorbeschrieben"; A and B have
  // none and both keep theirs. D's own text from [DT1] still appears, before the closing line.
  EXPECT_EQ(Bytes(out), Crlf("Projekt:\t4711\tProjekt X\n"
                             "LV:\t\t\n"
                             "\n"
                             "Pos.-Nr.\tMenge\tAusschreibungstexte\n"
                             "01.001\t2\tAusführung B \n"
                             "\n"
                             "01.002\t2\tAusführung B \n"
                             "\n"
                             "01.003\t12\tLamellenklappe  125 mm Zweite Zeile $$$$ \n"
                             "\t\tBreite 125 Stück   12 Preis ______ \n"
                             "\n"
                             "01.004\t3\tKlappe 125 wie vorbeschrieben \n"
                             "\t\tfrei\n"
                             "\t\tBreite 125 Stück    3 Preis ______ \n"
                             "\n"
                             "\t\t-- Alternativposition --\n"
                             "01.005\t1\tAusführung B \n"
                             "\n"));
}

// A position number stored without its kind ("7" rather than "7^N") is
// written whole: the number is what stands before the "^".
TEST_F(TextListFixture, APositionWithoutKindKeepsItsWholeNumber) {
  const std::string project = dir.Write("P.VYD", Crlf("[A]\nPosition=17\nAnzahl=1\nBEST=Typ-B17\n"));
  const std::string out = dir / "P.TXT";
  WriteTextList(project, out);
  // The leading line break ties the match to the line start, so a number cut to "7" would fail.
  EXPECT_NE(Bytes(out).find(Crlf("\n17\t1\tAusführung B \n")), std::string::npos);
}

// Control characters and NUL bytes of stored texts, numbers and order
// codes become blanks: each line holds printable characters and its two
// TABs (or none), whatever the project holds.
TEST_F(TextListFixture, ControlCharactersOfStoredTextsBecomeBlanks) {
  // The literal is split before the 3 because a hex escape takes every hex digit that follows;
  // "\x0c" before "da" likewise.
  std::string body = "[ABOUT]\nPRO-NR=47\t11\nPRO-NAME=Bau\x01X\nLV-NAME=Halle\x0b" "3\n";
  body += "[A]\nPosition=01.0\t01^N\nAnzahl=2\x1b\nBEST=Typ-B1" + std::string(1, '\0') + "7\n[AT1]\n|frei\x07text\x0c" "da\n";
  const std::string project = dir.Write("P.VYD", Crlf(body));
  const std::string out = dir / "P.TXT";
  WriteTextList(project, out);
  const std::string bytes = Bytes(out);
  ASSERT_GE(bytes.size(), 2u);
  ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  int lines = 0;
  // A missing CR LF must stop the test: npos + 2 wraps to 1 and the loop would start over.
  for (size_t from = 0; from < bytes.size(); ++lines) {
    const size_t end = bytes.find("\r\n", from);
    ASSERT_NE(end, std::string::npos);
    const std::string line = bytes.substr(from, end - from);
    from = end + 2;
    int tabs = 0;
    // Unsigned, since umlauts lie above 0x7F and could be negative as plain char, failing the 0x20
    // test.
    for (unsigned char b : line) {
      if (b == '\t') ++tabs;
      else EXPECT_TRUE(b >= 0x20 && b != 0x7F) << "byte " << int(b) << " in \"" << line << "\"";
    }
    EXPECT_TRUE(tabs == 0 || tabs == 2) << tabs << " TABs in \"" << line << "\"";
  }
  EXPECT_NE(bytes.find("Projekt:\t47 11\tBau X\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("\r\n01.0 01\t2 \t"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("\t\tfrei text da"), std::string::npos) << bytes;
  EXPECT_GE(lines, 7);
}

TEST_F(TextListFixture, AnUnwritableFolderLeavesNothingAndRaises) {
  const std::string project = dir.Write("P.VYD", Crlf("[A]\nPosition=01.001^N\nBEST=Typ-B17\n"));
  EXPECT_NE(testsupport::ErrorOf([&] { WriteTextList(project, dir / "missing/P.TXT"); }), 0);
  // The project alone remains: neither the missing folder nor a partial file was created.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"P.VYD"});
}

}  // namespace
