// The exchange files of the tender text tool: GAEB DA 1990, GAEB 2000 and
// DATANORM 4 and 5, each read back record by record by a checker of its
// layout, and the fixture project's files compared with golden files that
// were worked out record by record from the layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modPosSort.h"
#include "platform/codec.h"
#include "platform/faultyfs.h"
#include "platform/os.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"
#include "tendertext/core/ExchangeCheck.h"
#include "tendertext/core/modDatanorm.h"
#include "tendertext/core/modExport.h"
#include "tendertext/core/modGaeb.h"
#include "tendertext/core/modReuse.h"
#include "tendertext/core/modTextLine.h"
#include "testsupport/testutil.h"

namespace {

using testsupport::TempDir;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return codec::Utf8ToCp1252(out);
}

using exchange_check::Fields;
using exchange_check::Records;

// Every file read back by the checks a receiving program would make
// (record layout and order, counts, code pages, prices that add up).
void CheckGaeb90(const std::string& bytes) { EXPECT_EQ(exchange_check::CheckGaeb90(bytes).Problems(), ""); }
void CheckGaeb2000(const std::string& bytes) { EXPECT_EQ(exchange_check::CheckGaeb2000(bytes).Problems(), ""); }
void CheckDatanorm4(const std::string& bytes) { EXPECT_EQ(exchange_check::CheckDatanorm4(bytes).Problems(), ""); }
void CheckDatanorm5(const std::string& bytes) { EXPECT_EQ(exchange_check::CheckDatanorm5(bytes).Problems(), ""); }

struct ExportFixture : ::testing::Test {
  TempDir dir{"tndexport"};
  void SetUp() override {
    os::SetAppForTesting(TESTDATA_DIR "/exp", "TNDTEXT");
    SetCurrentProgram(SuiteProgram::TenderText);
    SetLanguage("de", SUITE_DATA_DIR "/TNDTEXT.LNG");
    vb::SetClockForTesting(vb::DateSerial(2026, 3, 5));
    gSortPositions = true;
    PosFilter.clear();
  }
  void TearDown() override {
    fsys::SetCurrent(nullptr);
    vb::SetClockForTesting(std::nullopt);
    os::SetAppForTesting("", "");
    SetCurrentProgram(SuiteProgram::Louvre);
  }
  std::string Project(const std::string& body) {
    return dir.Write("P.VYD", Crlf("[ABOUT]\nPRFILE=PL.DAT\nSortTyp=GAEB\n" + body));
  }
  std::string Fixture() {
    const std::string p = dir / "EXPORT.VYD";
    std::filesystem::copy_file(TESTDATA_DIR "/exp/EXPORT.VYD", p);
    return p;
  }
};

TEST_F(ExportFixture, TheFixtureProjectGivesTheGoldenFiles) {
  const std::string project = Fixture();
  struct Case {
    void (*write)(const std::string&, const std::string&);
    bool pathFirst;
    const char* golden;
    void (*check)(const std::string&);
  } cases[] = {{WriteGaeb90, false, "D81", CheckGaeb90},
               {WriteGaeb2000, false, "X81", CheckGaeb2000},
               {WriteDatanorm4, true, "DN4", CheckDatanorm4},
               {WriteDatanorm5, true, "DN5", CheckDatanorm5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    const std::string out = dir / (std::string("OUT.") + c.golden);
    if (c.pathFirst) c.write(out, project); else c.write(project, out);
    const std::string bytes = Bytes(out);
    c.check(bytes);
    const std::string golden = Bytes(std::string(TESTDATA_DIR "/exp/EXPORT.expected.") + c.golden);
    EXPECT_EQ(bytes, golden);
    if (bytes != golden) std::printf("%s\n", bytes.c_str());
  }
}

TEST_F(ExportFixture, AGaeb90FileOfAnEmptyProjectHoldsTheHeaderAndTheEnd) {
  const std::string project = Project("LV-NAME=Halle\n");
  const std::string out = dir / "E.D81";
  WriteGaeb90(project, out);
  const std::string bytes = Bytes(out);
  CheckGaeb90(bytes);
  const std::vector<std::string> recs = Records(bytes.substr(0, bytes.size() - 2));
  ASSERT_EQ(recs.size(), 7u);
  const char* types[] = {"00", "01", "02", "03", "04", "08", "99"};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(recs[i].substr(0, 2), types[i]);
  EXPECT_EQ(recs[6], "99" + std::string(67, ' ') + "00000" + "000007");
  EXPECT_EQ(recs[1].substr(2, 48), "Halle" + std::string(35, ' ') + "05.03.26");
}

// The shipped price lists name their currency by its sign: the currency
// record still says EUR and Euro, not the language key it is looked up by.
TEST_F(ExportFixture, TheShippedPriceListsGiveAGaeb90CurrencyRecordInWords) {
  os::SetAppForTesting(dir.path(), "TNDTEXT");
  std::filesystem::copy_file(TESTDATA_DIR "/exp/TNDTEXT.INI", dir / "TNDTEXT.INI");
  for (const char* list : {"PLSAMPLE.DAT", "PLSAMPLE2.DAT"}) {
    SCOPED_TRACE(list);
    std::filesystem::copy_file(std::string(SUITE_DATA_DIR "/") + list, dir / list,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string project = dir.Write("P.VYD", Crlf(std::string("[ABOUT]\nPRFILE=") + list + "\n"));
    WriteGaeb90(project, dir / "C.D81");
    const std::vector<std::string> recs = Records(Bytes(dir / "C.D81"));
    ASSERT_GE(recs.size(), 6u);
    EXPECT_EQ(vb::RTrim(recs[5].substr(0, 72)), "08EUR   Euro");
  }
}

TEST_F(ExportFixture, Gaeb90GroupsFollowTheLevelsOfTheNumbers) {
  const std::string project = Project(
      "[A]\nPosition=01.02.003^N\nAnzahl=1\nPreis=10\nBEST=X\n"
      "[B]\nPosition=02.01.001^N\nAnzahl=1\nPreis=10\nBEST=X\n");
  const std::string out = dir / "G.D81";
  WriteGaeb90(project, out);
  const std::string bytes = Bytes(out);
  CheckGaeb90(bytes);
  EXPECT_EQ(Gaeb90Mask(), "1122PPP00");
  std::vector<std::string> groups;
  for (const std::string& r : Records(bytes))
    if (r.size() == 80 && (r.substr(0, 2) == "11" || r.substr(0, 2) == "31" || r.substr(0, 2) == "21"))
      groups.push_back(vb::RTrim(r.substr(0, 14)));
  EXPECT_EQ(groups, (std::vector<std::string>{"1101       N", "110102     N", "21010200300NNN", "310102",
                                              "3101", "1102       N", "110201     N", "21020100100NNN",
                                              "310201", "3102"}));
}

TEST_F(ExportFixture, Gaeb2000OfAnEmptyProjectCountsSixBeginsAndElevenValues) {
  const std::string out = dir / "E.X81";
  WriteGaeb2000(Project(""), out);
  const std::string bytes = Bytes(out);
  CheckGaeb2000(bytes);
  EXPECT_EQ(bytes.substr(bytes.size() - 16), "#end[GAEB]6|11\r\n");
  EXPECT_NE(bytes.find("[Bez]L\xFC" "ftung[end]"), std::string::npos);  // the default, Windows-1252
}

// An alternative and its base share a group; the base has the serial 0,
// its alternatives 1, 2, ...; a position without alternatives has none.
TEST_F(ExportFixture, AlternativesAreMarkedWithTheirBaseInBothGaebFiles) {
  const std::string project = Project(
      "[ARX000]\nPosition=01.001^N\nBEST=X\n[ARX001]\nPosition=01.002^A\nBEST=X\n"
      "[ARX002]\nPosition=01.003^A\nBEST=X\n[ARX003]\nPosition=01.004^N\nBEST=X\n"
      "[ARX004]\nPosition=01.005^E\nBEST=X\n[ARX005]\nPosition=01.006^N\nBEST=X\n[ARX006]\nPosition=01.007^A\nBEST=X\n"
      "[ARX007]\nPosition=01.008^N\n");
  WriteGaeb2000(project, dir / "A.X81");
  const std::string bytes = Bytes(dir / "A.X81");
  CheckGaeb2000(bytes);
  std::vector<std::string> marks;
  for (const std::string& l : Records(bytes))
    if (l.find("[OZ]") != std::string::npos || l.find("[ZZ") != std::string::npos || l.find("[Bedarf]") != std::string::npos)
      marks.push_back(vb::Trim(l));
  EXPECT_EQ(marks, (std::vector<std::string>{
                       "[OZ]01[end]",
                       "[OZ]01001[end]", "[ZZGruppeNr]1[end]", "[ZZLfdNr]0[end]",
                       "[OZ]01002[end]", "[ZZGruppeNr]1[end]", "[ZZLfdNr]1[end]",
                       "[OZ]01003[end]", "[ZZGruppeNr]1[end]", "[ZZLfdNr]2[end]",
                       "[OZ]01004[end]",
                       "[OZ]01005[end]", "[Bedarf]E[end]",
                       "[OZ]01006[end]", "[ZZGruppeNr]2[end]", "[ZZLfdNr]0[end]",
                       "[OZ]01007[end]", "[ZZGruppeNr]2[end]", "[ZZLfdNr]1[end]"}));
  EXPECT_EQ(bytes.find("01008"), std::string::npos);  // no order code, no position
  // GAEB DA 1990: column 12 the kind, 13 the need, 15-16 the group, 17-18
  // the serial.
  WriteGaeb90(project, dir / "A.D81");
  const std::string d81 = Bytes(dir / "A.D81");
  CheckGaeb90(d81);
  std::vector<std::string> kinds;
  for (const std::string& r : Records(d81))
    if (r.rfind("21", 0) == 0) kinds.push_back(r.substr(2, 16));
  EXPECT_EQ(kinds, (std::vector<std::string>{"010010000GNN0100", "010020000ANN0101", "010030000ANN0102",
                                             "010040000NNN    ", "010050000NEN    ", "010060000GNN0200",
                                             "010070000ANN0201", "010080000NNN    "}));
}

// The base of an alternative is the position it replaces: the nearest
// normal position in front of it that its own program wrote. An outlet
// alternative behind a fire damper has the outlet before the damper as its
// base; a louvre alternative with no louvre in front of it has none, in
// both files, and the window is told; a second group of outlet
// alternatives joins the group of the same base.
TEST_F(ExportFixture, TheBaseOfAnAlternativeIsThePositionItReplaces) {
  const std::string project = Project(
      "[ARX000]\nPosition=01.001^N\nBEST=X\n[ARX001]\nPosition=01.002^N\nBEST=X\n"
      "[FDXD000]\nPosition=01.003^N\nBEST=Q\n[ARX002]\nPosition=01.004^A\nBEST=X\n"
      "[LVX000]\nPosition=01.005^A\nBEST=W\n[FDXD001]\nPosition=01.006^N\nBEST=Q\n"
      "[ARX003]\nPosition=01.007^A\nBEST=X\n");
  WriteGaeb90(project, dir / "B.D81");
  std::vector<std::string> kinds;
  for (const std::string& r : Records(Bytes(dir / "B.D81")))
    if (r.rfind("21", 0) == 0) kinds.push_back(r.substr(2, 16));
  EXPECT_EQ(kinds, (std::vector<std::string>{"010010000NNN    ", "010020000GNN0100", "010030000NNN    ",
                                             "010040000ANN0101", "010050000ANN0201", "010060000NNN    ",
                                             "010070000ANN0102"}));
  WriteGaeb2000(project, dir / "B.X81");
  const std::string x81 = Bytes(dir / "B.X81");
  // 01.002 the base (group 1, serial 0); the louvre alone in group 2.
  EXPECT_NE(x81.find("[OZ]01002[end]\r\n          [ZZGruppeNr]1[end]\r\n          [ZZLfdNr]0[end]"), std::string::npos);
  EXPECT_NE(x81.find("[OZ]01005[end]\r\n          [ZZGruppeNr]2[end]\r\n          [ZZLfdNr]1[end]"), std::string::npos);
  EXPECT_EQ(x81.find("[OZ]01003[end]\r\n          [ZZ"), std::string::npos);
  EXPECT_EQ(AlternativesWithoutBase(project), (std::vector<std::string>{"01.005"}));
}

TEST(LowerMidWordCaps, OnlyACapitalInsideAWordBecomesSmall) {
  EXPECT_EQ(LowerMidWordCaps("xaB"), "xab");
  EXPECT_EQ(LowerMidWordCaps("aB"), "aB");
  EXPECT_EQ(LowerMidWordCaps("x aB"), "x aB");
  EXPECT_EQ(LowerMidWordCaps("xyAB"), "xyaB");
}

// Both GAEB files: the unit price is the total over the quantity to the
// cent (not both rounded to whole numbers first), the total the quantity
// times that unit price.
TEST_F(ExportFixture, TheUnitPriceKeepsItsCents) {
  const std::string project = Project("[A]\nPosition=01.001^N\nAnzahl=1\nPreis=10.50\nBEST=X\n"
                                      "[B]\nPosition=01.002^N\nAnzahl=3\nPreis=100\nBEST=X\n");
  WriteGaeb90(project, dir / "U.D81");
  const std::vector<std::string> recs = Records(Bytes(dir / "U.D81"));
  std::vector<std::string> prices;
  for (const std::string& r : recs)
    if (r.substr(0, 2) == "23") prices.push_back(r.substr(12, 24));
  // 100,00 for 3 pieces: 33,33 each, and the total 3 x 33,33 = 99,99, as
  // a receiver checks quantity x unit price = total.
  EXPECT_EQ(prices, (std::vector<std::string>{"0000001050  000000001050", "0000003333  000000009999"}));
  WriteGaeb2000(project, dir / "U.X81");
  const std::string x = Bytes(dir / "U.X81");
  EXPECT_NE(x.find("[EP]10,50[end]"), std::string::npos);
  EXPECT_NE(x.find("[EP]33,33[end]"), std::string::npos);
  EXPECT_NE(x.find("[GB]99,99[end]"), std::string::npos);
}

TEST_F(ExportFixture, PositionsWithOneTextNumberReferToTheFirst) {
  // The fixture templates give every XBQ0 position the text number TN 100.
  const std::string project = Project("[P1]\nPosition=01.001^N\nBEST=XBQ0-1\n[P2]\nPosition=01.002^N\nBEST=XBQ0-2\n"
                                      "[P3]\nPosition=01.003^N\nBEST=XBQ0-3\n[P4]\nPosition=01.004^N\nBEST=ZZZ-1\n"
                                      "[P5]\nPosition=01.005^N\nBEST=ZZZ-2\n");
  BuildReuseTable(project);
  EXPECT_TRUE(IsTextReused("P1"));
  EXPECT_EQ(FirstPosWithText("P2"), "P1");
  EXPECT_EQ(FirstPosWithText("P3"), "P1");
  EXPECT_EQ(ReferenceText(project, "P1"), "Beschreibung wie folgt:\r\nDeckenluftdurchlass mit Gitter aus Stahl ");
  EXPECT_EQ(ReferenceText(project, "P2"), "wie Position 01.001");
  EXPECT_EQ(ReferenceText(project, "P3"), "wie Position 01.001");
  // Without a text number nothing is shared.
  EXPECT_FALSE(IsTextReused("P4"));
  EXPECT_EQ(FirstPosWithText("P5"), "");
  WriteGaeb90(project, dir / "R.D81");
  const std::string bytes = Bytes(dir / "R.D81");
  size_t heading = 0, refs = 0;
  for (const std::string& r : Records(bytes)) {
    heading += r.rfind("26   Beschreibung wie folgt:", 0) == 0;
    refs += r.rfind("26   wie Position 01.001 ", 0) == 0;
  }
  EXPECT_EQ(heading, 1u);
  EXPECT_EQ(refs, 2u);
}

TEST_F(ExportFixture, InterleavedTextNumbersEachReferToTheirOwnFirstAndANewTableForgetsTheOld) {
  // XBQ0 gives TN 100, QA92 TN 200 and QLM200 TN 300 (the fixture's
  // templates); stored out of order, taken in number order.
  const std::string project = Project(
      "[P5]\nPosition=01.005^N\nBEST=QA92-5\n[P1]\nPosition=01.001^N\nBEST=XBQ0-1\n"
      "[P3]\nPosition=01.003^N\nBEST=XBQ0-3\n[P2]\nPosition=01.002^N\nBEST=QA92-2\n"
      "[P4]\nPosition=01.004^N\nBEST=QLM200-4\n");
  BuildReuseTable(project);
  EXPECT_TRUE(IsTextReused("P1"));
  EXPECT_TRUE(IsTextReused("P2"));
  EXPECT_FALSE(IsTextReused("P3"));
  EXPECT_FALSE(IsTextReused("P4"));  // alone with its text number
  EXPECT_EQ(FirstPosWithText("P1"), "");
  EXPECT_EQ(FirstPosWithText("P3"), "P1");
  EXPECT_EQ(FirstPosWithText("P5"), "P2");
  EXPECT_EQ(FirstPosWithText("P4"), "");
  EXPECT_EQ(ReferenceText(project, "P5"), "wie Position 01.002");

  // Another project: its own entries only, whatever the last one had.
  const std::string other = dir.Write("Q.VYD", Crlf("[ABOUT]\nPRFILE=PL.DAT\nSortTyp=GAEB\n"
                                                    "[Q1]\nPosition=01.001^N\nBEST=QA92-1\n"
                                                    "[P1]\nPosition=01.002^N\nBEST=XBQ0-2\n"
                                                    "[Q3]\nPosition=01.003^N\nBEST=XBQ0-3\n"));
  BuildReuseTable(other);
  EXPECT_FALSE(IsTextReused("Q1"));
  EXPECT_TRUE(IsTextReused("P1"));
  EXPECT_FALSE(IsTextReused("P2"));
  EXPECT_EQ(FirstPosWithText("Q3"), "P1");
  EXPECT_EQ(FirstPosWithText("Q1"), "");
  EXPECT_EQ(ReferenceText(other, "Q3"), "wie Position 01.002");
}

TEST_F(ExportFixture, DatanormWritesTheCurrencyDmAsDem) {
  const std::string project = Project("");
  const std::string list = dir.Write("DM.DAT", Crlf("[GLOBAL]\nEINHEIT=DM\nFAKTOR=100\n"));
  os::SetAppForTesting(dir.path(), "TNDTEXT");
  std::filesystem::copy_file(TESTDATA_DIR "/exp/TNDTEXT.INI", dir / "TNDTEXT.INI");
  dir.Write("P.VYD", Crlf("[ABOUT]\nPRFILE=DM.DAT\n"));
  WriteDatanorm4(dir / "D4", project);
  EXPECT_EQ(Records(Bytes(dir / "D4"))[0].substr(123), "04DEM");
  WriteDatanorm5(dir / "D5", project);
  EXPECT_EQ(Fields(Records(Bytes(dir / "D5"))[0])[4], "DEM");
  (void)list;
}

// An article is its order code's number, its long text under that number
// (no insert text with the print line, no dimension records: the long text
// gives the sizes), and DATANORM 4, which has no order code field, gives
// the order code in the text.
TEST_F(ExportFixture, Datanorm5CountsEveryRecord) {
  const std::string project = Project("[A]\nPosition=01.001^N\nBEST=K1-1\nPreis=5\nAnzahl=2\n"
                                      "[B]\nPosition=01.002^N\nBEST=K2-1\nPreis=5\nAnzahl=2\n");
  // Two types whose texts are one line each and whose keys all differ.
  dir.Write("TNDTEXT.INI", Crlf("[REDIR]\nK1=K1\nK2=K2\n[K1_LANG]\nEins\n[K1_DT]\nD1 $IAnzahl,4$\n[K1_DM]\nM1\\$\n"
                                "[K2_LANG]\nZwei\n[K2_DT]\nD2\n[K2_DM]\nM2\\$\n"
                                "[TN_LIST]\nK1=T1\nK2=T2\n[AN_LIST]\nK1=A1\nK2=A2\n[DN_LIST]\nK1=N1\nK2=N2\n"));
  std::filesystem::copy_file(TESTDATA_DIR "/exp/PL.DAT", dir / "PL.DAT");
  os::SetAppForTesting(dir.path(), "TNDTEXT");
  const std::string out = dir / "DATANORM.001";
  WriteDatanorm5(out, project);
  const std::string bytes = Bytes(out);
  CheckDatanorm5(bytes);
  const std::vector<std::string> recs = Records(bytes.substr(0, bytes.size() - 2));
  ASSERT_EQ(recs.size(), 6u) << bytes;
  EXPECT_EQ(recs.back(), "E;6;Ende der Artikeldatei.;");
  // The article number of K1-1 at 250 cents: "K1-1_250", "-" and the
  // check of "K1-1|250" (FNV-1a, six digits of base 36).
  EXPECT_EQ(recs[1], "T;N;K1-1_250-9V28AS;1;01;Eins;");
  EXPECT_EQ(Fields(recs[2])[2], "K1-1_250-9V28AS");
  EXPECT_EQ(Fields(recs[2])[8], "250");  // 5 for 2 pieces: 250 cents each
  EXPECT_EQ(Fields(recs[2])[16], "K1-1");
  EXPECT_EQ(Fields(recs[2])[23], "K1-1_250-9V28AS");
  EXPECT_EQ(bytes.find('$'), std::string::npos);
  // DATANORM 4 of the same: the text and the order code, two lines.
  WriteDatanorm4(dir / "D4", project);
  const std::string d4 = Bytes(dir / "D4");
  CheckDatanorm4(d4);
  EXPECT_EQ(Records(d4)[1], "T;N;K1-1_250-9V28AS;;1;;Eins;2;;Bestellschl\x81ssel: K1-1;");
  EXPECT_EQ(Records(d4)[2], "A;N;K1-1_250-9V28AS;10;;;2;0;Stck;250; ; ;K1-1_250-9V28AS;");
  EXPECT_EQ(d4.find('$'), std::string::npos);
}

// The stored "." is the decimal mark in every user format: 422.50 for 2
// pieces is 21125 cents, never a hundred times that.
TEST_F(ExportFixture, DatanormReadsStoredNumbersWithTheirPoint) {
  const std::string project = Project("[A]\nPosition=01.001^N\nBEST=QA92-1-2\nPreis=422.50\nAnzahl=2\n");
  WriteDatanorm4(dir / "D4", project);
  const std::vector<std::string> recs = Records(Bytes(dir / "D4"));
  bool seen = false;
  for (const std::string& r : recs)
    if (r.rfind("A;", 0) == 0) {
      EXPECT_EQ(Fields(r)[9], "21125");
      seen = true;
    }
  EXPECT_TRUE(seen);
  EXPECT_EQ(Bytes(dir / "D4").substr(Bytes(dir / "D4").size() - 3), "\r\n\x1A");
}

TEST(ToCodePage437, ReplacesTheThirteenCharacters) {
  EXPECT_EQ(ToCodePage437("äöüÄÖÜß³²Ø©®°é"), "\x84\x94\x81\x8E\x99\x9A\xE1" "32D:(c)(r)\xF8\xE9");
  std::string t = ToCodePage437("Anschlussstück Größe");
  EXPECT_EQ(NextDatanormLine(40, t), "Anschlussst\x81" "ck Gr\x94\xe1" "e");
}

// A quantity of 0 stops every export with a message that names the
// position; the file that was there stays, no half file appears.
TEST_F(ExportFixture, AQuantityOfZeroStopsTheExportAndKeepsTheOldFile) {
  const std::string project = Project("[A]\nPosition=01.001^N\nBEST=QA92-1-2\nPreis=5\nAnzahl=0\n");
  const std::string out = dir / "OLD";
  for (auto write : {+[](const std::string& p, const std::string& o) { WriteGaeb90(p, o); },
                     +[](const std::string& p, const std::string& o) { WriteGaeb2000(p, o); },
                     +[](const std::string& p, const std::string& o) { WriteDatanorm4(o, p); },
                     +[](const std::string& p, const std::string& o) { WriteDatanorm5(o, p); }}) {
    std::ofstream(out, std::ios::binary) << "old";
    try {
      write(project, out);
      ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.Number(), 11);
      EXPECT_NE(e.Description().find("01.001"), std::string::npos) << e.Description();
    }
    EXPECT_EQ(Bytes(out), "old");
  }
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"OLD", "P.VYD"}));
}

// Every step of the file system failing in turn: the earlier file stays
// whole, no temporary file is left behind.
TEST_F(ExportFixture, AFailingFileSystemLeavesTheEarlierFileOrNone) {
  const std::string project = Fixture();
  for (auto write : {+[](const std::string& p, const std::string& o) { WriteGaeb90(p, o); },
                     +[](const std::string& p, const std::string& o) { WriteGaeb2000(p, o); },
                     +[](const std::string& p, const std::string& o) { WriteDatanorm4(o, p); },
                     +[](const std::string& p, const std::string& o) { WriteDatanorm5(o, p); }}) {
    const std::string out = dir / "OUT";
    const fsys::Step steps[] = {fsys::Step::Open, fsys::Step::Write, fsys::Step::Sync, fsys::Step::Close,
                                fsys::Step::Rename};
    for (fsys::Step step : steps) {
      SCOPED_TRACE(fsys::StepName(step));
      std::ofstream(out, std::ios::binary) << "earlier";
      fsys::FaultyFs faulty;
      faulty.FailAt(step, 1, 61);
      fsys::SetCurrent(&faulty);
      EXPECT_THROW(write(project, out), vb::Error);
      fsys::SetCurrent(nullptr);
      EXPECT_EQ(Bytes(out), "earlier");
      EXPECT_EQ(dir.Names(), (std::vector<std::string>{"EXPORT.VYD", "OUT"}));
    }
    std::filesystem::remove(out);
  }
}

// GAEB DA 1990: record 21 carries the quantity (24-34) and its unit
// (35-38), record 23 the unit price in 13-22 and the total in 25-36.
TEST_F(ExportFixture, Gaeb90PricesAndUnitStandInTheirColumns) {
  const std::string project = Project("[A]\nPosition=01.001^N\nAnzahl=4\nPreis=844.00\nBEST=XBQ0-400-400\n");
  WriteGaeb90(project, dir / "P.D81");
  const std::string bytes = Bytes(dir / "P.D81");
  CheckGaeb90(bytes);
  std::string r21, r23;
  for (const std::string& r : Records(bytes)) {
    if (r.rfind("21", 0) == 0) r21 = r;
    if (r.rfind("23", 0) == 0) r23 = r;
  }
  EXPECT_EQ(r21.substr(0, 38), "21010010000NNN         00000004000St  ");
  EXPECT_EQ(r23.substr(0, 36), "23010010000 0000021100  000000084400");
}

// The DATANORM headers: the currency in three letters whatever the price
// list calls it; DATANORM 4's header is 128 columns, DATANORM 5's records
// all end with ";" and its texts are in code page 437.
TEST_F(ExportFixture, DatanormHeadersNameTheCurrencyInThreeLetters) {
  os::SetAppForTesting(dir.path(), "TNDTEXT");
  std::filesystem::copy_file(TESTDATA_DIR "/exp/TNDTEXT.INI", dir / "TNDTEXT.INI");
  const struct {
    const char* unit;
    const char* code;
  } cases[] = {{"\x80", "EUR"}, {"EUR", "EUR"}, {"Euro", "EUR"}, {"DM", "DEM"}, {"sFr", "SFR"}, {"", "EUR"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    dir.Write("L.DAT", std::string("[GLOBAL]\r\nEINHEIT=") + c.unit + "\r\nFAKTOR=100\r\n");
    const std::string project = dir.Write("P.VYD", Crlf("[ABOUT]\nPRFILE=L.DAT\nPRO-NR=7\n"));
    WriteDatanorm4(dir / "D4", project);
    const std::string v4 = Records(Bytes(dir / "D4"))[0];
    EXPECT_EQ(v4.size(), 128u);
    EXPECT_EQ(v4.substr(123), std::string("04") + c.code);
    WriteDatanorm5(dir / "D5", project);
    const std::string v5 = Records(Bytes(dir / "D5"))[0];
    EXPECT_EQ(Fields(v5)[4], vb::Trim(c.code));
    EXPECT_EQ(Fields(v5)[5], "Artikel f\x81r Projekt 7");
    EXPECT_EQ(v5.back(), ';');
    // A list that names no currency: the suite's, and the window says so.
    EXPECT_EQ(DatanormNotices(project).size(), std::string(c.unit).empty() ? 1u : 0u);
  }
}

// A project whose price list is not at hand (brought from another
// installation): both DATANORM headers give the suite's currency and the
// window is told which was written; the price kind is net.
TEST_F(ExportFixture, AMissingPriceListGivesTheSuitesCurrency) {
  const std::string project = Project("");
  dir.Write("P.VYD", Crlf("[ABOUT]\nPRFILE=ANDERS.DAT\n[A]\nPosition=01.001^N\nBEST=QA92-1-2\nPreis=10\n"));
  WriteDatanorm4(dir / "D4", project);
  const std::string d4 = Bytes(dir / "D4");
  CheckDatanorm4(d4);
  EXPECT_EQ(Records(d4)[0].substr(123), "04EUR");
  EXPECT_NE(d4.find(";2;0;Stck;1000;"), std::string::npos);
  WriteDatanorm5(dir / "D5", project);
  const std::string d5 = Bytes(dir / "D5");
  CheckDatanorm5(d5);
  EXPECT_EQ(Fields(Records(d5)[0])[4], "EUR");
  EXPECT_NE(d5.find(";PCE;2;1;1000;"), std::string::npos);
  EXPECT_EQ(DatanormNotices(project), (std::vector<std::string>{"Die Preisliste nennt keine W\xC3\xA4hrung: EUR geschrieben"}));
}

// The files that name the price list's currency or price kind are not
// written from a list the programs refuse: each raises the list's name
// and fault, and the file written before stays as it was.
TEST_F(ExportFixture, ADamagedPriceListStopsTheFilesThatReadIt) {
  os::SetAppForTesting(dir.path(), "TNDTEXT");
  std::filesystem::copy_file(TESTDATA_DIR "/exp/TNDTEXT.INI", dir / "TNDTEXT.INI");
  const struct {
    const char* list;
    const char* says;
  } cases[] = {
      {"[GLOBAL]\r\nEINHEIT=EUR\r\nFAKTOR=0\r\n",
       "Die Preisliste \"L.DAT\" ist besch\xC3\xA4" "digt: der Preisfaktor FAKTOR \"0\" ist keine Zahl von 1 bis 100000."},
      {"[GLOBAL]\r\nEINHEIT=DM\r\n", "Die Preisliste \"L.DAT\" ist besch\xC3\xA4" "digt: ihr fehlt der Preisfaktor FAKTOR."},
      {"garbage\r\n", "Die Preisliste \"L.DAT\" ist keine Preisliste (ihr fehlt der Abschnitt [GLOBAL])."},
  };
  struct Writer {
    void (*write)(const std::string&, const std::string&);
    bool pathFirst;
  } writers[] = {{WriteGaeb90, false}, {WriteDatanorm4, true}, {WriteDatanorm5, true}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    // Each case a list of its own, named by the project.
    const std::string name = "L" + std::to_string(++n) + ".DAT";
    dir.Write(name, c.list);
    const std::string project = dir.Write(
        "P.VYD", Crlf("[ABOUT]\nPRFILE=" + name + "\n[A]\nPosition=01.001^N\nBEST=QA92-1-2\nPreis=10\n"));
    for (const Writer& w : writers) {
      const std::string out = dir / "OUT";
      dir.Write("OUT", "earlier");
      try {
        if (w.pathFirst) w.write(out, project); else w.write(project, out);
        ADD_FAILURE() << "written";
      } catch (const vb::Error& e) {
        EXPECT_EQ(e.Description(), vb::Replace(c.says, "L.DAT", name));
      }
      EXPECT_EQ(Bytes(out), "earlier");
    }
  }
}

// A list that names no currency, or none at hand: the GAEB DA 1990
// currency record gives the suite's, as the DATANORM headers do, not an
// empty code.
TEST_F(ExportFixture, AGaeb90FileWithoutTheListsCurrencyGivesTheSuites) {
  os::SetAppForTesting(dir.path(), "TNDTEXT");
  std::filesystem::copy_file(TESTDATA_DIR "/exp/TNDTEXT.INI", dir / "TNDTEXT.INI");
  dir.Write("L.DAT", "[GLOBAL]\r\nFAKTOR=100\r\n");
  for (const char* list : {"L.DAT", "ANDERS.DAT"}) {
    SCOPED_TRACE(list);
    const std::string project = dir.Write("P.VYD", Crlf(std::string("[ABOUT]\nPRFILE=") + list + "\n"));
    WriteGaeb90(project, dir / "C.D81");
    const std::vector<std::string> recs = Records(Bytes(dir / "C.D81"));
    ASSERT_GE(recs.size(), 6u);
    EXPECT_EQ(vb::RTrim(recs[5].substr(0, 72)), "08EUR   Euro");
  }
}

// One price kind in both formats, as the price list says: list prices.
TEST_F(ExportFixture, BothDatanormFilesGiveThePriceListsPriceKind) {
  os::SetAppForTesting(dir.path(), "TNDTEXT");
  std::filesystem::copy_file(TESTDATA_DIR "/exp/TNDTEXT.INI", dir / "TNDTEXT.INI");
  dir.Write("L.DAT", "[GLOBAL]\r\nEINHEIT=EUR\r\nFAKTOR=100\r\nMODUS=BRUTTO\r\n");
  const std::string project =
      dir.Write("P.VYD", Crlf("[ABOUT]\nPRFILE=L.DAT\n[A]\nPosition=01.001^N\nBEST=QA92-1-2\nPreis=10\n"));
  WriteDatanorm4(dir / "D4", project);
  EXPECT_NE(Bytes(dir / "D4").find(";1;0;Stck;1000;"), std::string::npos);
  WriteDatanorm5(dir / "D5", project);
  EXPECT_NE(Bytes(dir / "D5").find(";PCE;1;1;1000;"), std::string::npos);
}

// A number a record cannot carry stops the export, naming the position;
// no file is left.
TEST_F(ExportFixture, APriceOrQuantityNoFieldHoldsStopsTheExport) {
  const struct {
    const char* keys;
    const char* reason;
  } cases[] = {{"Anzahl=2\nPreis=-10", "Preis"},
               {"Anzahl=-2\nPreis=10", "Anzahl"},
               {"Anzahl=1.5\nPreis=10", "Anzahl"},
               {"Anzahl=1e300\nPreis=10", "Anzahl"},
               {"Anzahl=1e400\nPreis=10", "Anzahl"},
               {"Anzahl=1\nPreis=1e300", "Preis"},
               {"Anzahl=1\nPreis=1e400", "Preis"},
               {"Anzahl=1\nPreis=10000000000000", "Preis"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const std::string project =
        Project(std::string("[A]\nPosition=01.001^N\nBEST=QA92-1-2\n[B]\nPosition=01.002^N\nBEST=QA92-1-2\n") +
                c.keys + "\n");
    const std::string out = dir / "OUT";
    for (auto write : {+[](const std::string& p, const std::string& o) { WriteGaeb90(p, o); },
                       +[](const std::string& p, const std::string& o) { WriteGaeb2000(p, o); },
                       +[](const std::string& p, const std::string& o) { WriteDatanorm4(o, p); },
                       +[](const std::string& p, const std::string& o) { WriteDatanorm5(o, p); }}) {
      try {
        write(project, out);
        ADD_FAILURE() << "no error: " << Bytes(out);
      } catch (const vb::Error& e) {
        EXPECT_NE(e.Description().find("01.002"), std::string::npos) << e.Description();
        EXPECT_NE(e.Description().find(c.reason), std::string::npos) << e.Description();
      }
      EXPECT_FALSE(std::filesystem::exists(out));
    }
  }
}

// An order code edited by hand to hold "$P" and a letter is text: every
// export writes it (before, each failed with "Invalid procedure call or
// argument", naming no position). A position whose template fails is left
// out of every file and named with the reason; the others are written.
TEST_F(ExportFixture, AnOrderCodeWithDollarPIsTextAndAFailingTemplateLeavesItsPositionOut) {
  os::SetAppForTesting(SUITE_DATA_DIR, "TNDTEXT");
  const std::string hand = Project("[LVX000]\nPosition=01.001^N\nAnzahl=1\nPreis=258.40\nBEST=QYK-N-180--400-180--$PHV\n");
  WriteGaeb90(hand, dir / "H.D81");
  CheckGaeb90(Bytes(dir / "H.D81"));
  EXPECT_TRUE(ExportRefusals().empty());
  WriteDatanorm5(dir / "H5", hand);
  const std::string d5 = Bytes(dir / "H5");
  CheckDatanorm5(d5);
  EXPECT_NE(d5.find(";QYK-N-180--400-180--$PHV;"), std::string::npos);  // the order field, as stored
  EXPECT_TRUE(ExportRefusals().empty());

  os::SetAppForTesting(dir.path(), "TNDTEXT");
  dir.Write("TNDTEXT.INI", Crlf("[REDIR]\nK1=K1\nBAD=BAD\n[K1_LANG]\nEins\n[BAD_LANG]\nKaputt $P10002$\n"
                                "[TN_LIST]\nK1=T1\nBAD=T2\n[AN_LIST]\nK1=A1\nBAD=A2\n[DN_LIST]\nK1=N1\nBAD=N2\n"
                                "[KT1_LIST]\nK1=Eins\nBAD=Kaputt $P10002$\n[DATANORM]\nName=Beispiel GmbH\n"));
  const std::string project = Project("[ARX000]\nPosition=01.001^N\nBEST=K1-1\nPreis=5\n"
                                      "[ARX001]\nPosition=01.002^N\nBEST=BAD-1\nPreis=7\n");
  const auto refusedOnce = [] {
    return ExportRefusals().size() == 1 && ExportRefusals()[0].rfind("01.002: ", 0) == 0;
  };
  WriteGaeb90(project, dir / "B.D81");
  const std::string d81 = Bytes(dir / "B.D81");
  EXPECT_EQ(d81.substr(d81.size() - 13, 5), "00001");  // one position in the 99 record
  EXPECT_TRUE(refusedOnce());
  WriteGaeb2000(project, dir / "B.X81");
  EXPECT_EQ(Bytes(dir / "B.X81").find("01002"), std::string::npos);
  EXPECT_TRUE(refusedOnce());
  WriteDatanorm4(dir / "B4", project);
  EXPECT_EQ(Bytes(dir / "B4").find("BAD-1"), std::string::npos);
  EXPECT_TRUE(refusedOnce());
  WriteDatanorm5(dir / "B5", project);
  EXPECT_EQ(Bytes(dir / "B5").find("BAD-1"), std::string::npos);
  EXPECT_TRUE(refusedOnce());
}

// Control characters of stored texts and order codes: every file holds
// printable characters only and every record keeps its length.
TEST_F(ExportFixture, ControlCharactersOfStoredTextsBecomeBlanks) {
  std::string body = "LV-NAME=Halle\x01" "3\nPRO-NAME=Bau\tA\n[A]\nPosition=01.001^N\nAnzahl=1\nPreis=10\nBEST=XBQ0-4";
  body += std::string(1, '\0') + "00-400\x1b\n[AT1]\n|frei\x07text\n";
  const std::string project = Project(body);
  const auto printable = [](const std::string& bytes, size_t tail) {
    for (const std::string& r : Records(bytes.substr(0, bytes.size() - tail)))
      for (unsigned char b : r)
        if (b < 0x20 || b == 0x7F) return false;
    return true;
  };
  WriteGaeb90(project, dir / "C.D81");
  const std::string d81 = Bytes(dir / "C.D81");
  CheckGaeb90(d81);
  EXPECT_TRUE(printable(d81, 2));
  WriteGaeb2000(project, dir / "C.X81");
  EXPECT_TRUE(printable(Bytes(dir / "C.X81"), 2));
  CheckGaeb2000(Bytes(dir / "C.X81"));
  WriteDatanorm4(dir / "D4", project);
  EXPECT_TRUE(printable(Bytes(dir / "D4"), 3));
  CheckDatanorm4(Bytes(dir / "D4"));
  WriteDatanorm5(dir / "D5", project);
  EXPECT_TRUE(printable(Bytes(dir / "D5"), 2));
  CheckDatanorm5(Bytes(dir / "D5"));
}

}  // namespace

// The demo project, whose positions the five programs stored as they store
// them, with the shipped templates and price list, gives its golden files
// (which the exchange checks hold to the project).
TEST_F(ExportFixture, TheDemoProjectOfAllFiveProgramsGivesItsGoldenFiles) {
  os::SetAppForTesting(SUITE_DATA_DIR, "TNDTEXT");
  const std::string project = dir / "DEMO.VYD";
  std::filesystem::copy_file(SUITE_DATA_DIR "/DEMO.VYD", project);
  struct Case {
    void (*write)(const std::string&, const std::string&);
    bool pathFirst;
    const char* golden;
  } cases[] = {{WriteGaeb90, false, "D81"}, {WriteGaeb2000, false, "P81"}, {WriteDatanorm4, true, "DN4"},
               {WriteDatanorm5, true, "DN5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    const std::string out = dir / (std::string("DEMO.") + c.golden);
    if (c.pathFirst) c.write(out, project); else c.write(project, out);
    EXPECT_EQ(Bytes(out), Bytes(std::string(TESTDATA_DIR "/demo/DEMO.expected.") + c.golden));
  }
}
