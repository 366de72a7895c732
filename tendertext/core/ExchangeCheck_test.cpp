// The checks of the exchange files: the golden files of the fixture project
// pass them and match the project, and every kind of fault a receiving
// program would stumble over is found, each in a copy of a golden file with
// that one fault.
#include "tendertext/core/ExchangeCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modPosSort.h"
#include "foundation/modProfile.h"
#include "platform/os.h"

namespace {

using namespace exchange_check;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Golden(const std::string& kind) { return Bytes(TESTDATA_DIR "/exp/EXPORT.expected." + kind); }

// The records of a file without its closing bytes (`tail`), edited, and
// joined again.
std::string EditRecords(const std::string& bytes, size_t tail,
                        const std::function<void(std::vector<std::string>&)>& edit) {
  std::vector<std::string> recs;
  const std::string body = bytes.substr(0, bytes.size() - tail);
  size_t start = 0;
  while (start <= body.size()) {
    const size_t at = body.find("\r\n", start);
    recs.push_back(body.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 2;
  }
  edit(recs);
  std::string out;
  for (size_t i = 0; i < recs.size(); ++i) out += (i ? "\r\n" : "") + recs[i];
  return out + bytes.substr(bytes.size() - tail);
}

std::string ReplaceOnce(std::string bytes, const std::string& from, const std::string& to) {
  const size_t at = bytes.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

// What a project's files must hold, with the templates and price list of
// `programFolder` as the program folder's.
class Expectation : public ::testing::Test {
 protected:
  void Read(const char* programFolder, const char* project) {
    os::SetAppForTesting(programFolder, "TNDTEXT");
    SetCurrentProgram(SuiteProgram::TenderText);
    SetLanguage("de", SUITE_DATA_DIR "/TNDTEXT.LNG");
    gSortPositions = true;
    PosFilter.clear();
    expected = ExpectedOf(project);
  }
  void TearDown() override {
    os::SetAppForTesting("", "");
    SetCurrentProgram(SuiteProgram::Louvre);
  }
  ProjectExpectation expected;
};

class ExchangeCheck : public Expectation {
 protected:
  void SetUp() override { Read(TESTDATA_DIR "/exp", TESTDATA_DIR "/exp/EXPORT.VYD"); }
};

using Checker = FileReport (*)(const std::string&, const ProjectExpectation*);

// A file with one fault, and what its check must say of it.
struct FaultCase {
  const char* fault;
  Checker check;
  std::string bytes;
  const char* found;
  void ExpectFound(const ProjectExpectation& expected) const {
    SCOPED_TRACE(fault);
    const std::string problems = check(bytes, &expected).Problems();
    EXPECT_NE(problems.find(found), std::string::npos) << problems;
  }
};

// A golden file of a kind, its check and the positions it holds.
struct GoldenCase {
  const char* kind;
  Checker check;
  int positions;
};

TEST_F(ExchangeCheck, TheProjectSaysWhatItsFilesHold) {
  EXPECT_EQ(expected.positions, 4);
  EXPECT_EQ(expected.totalCents, 84400 + 42250 + 48500);  // the contingent silencer has no total
  EXPECT_EQ(expected.orderedPositions, 4);
  EXPECT_EQ(expected.orderedTotalCents, 84400 + 42250 + 48500);
  // The two outlets of one order code at 211,00 and 211,25 are two
  // articles. Every article is numbered by its order code and price alone
  // (the first eight characters, "-" and six of the check: FNV-1a of
  // "XBQ0-400-400|21100" in base 36), also a code of one price that would
  // fit the field, so that it has the same number in every export.
  ASSERT_EQ(expected.articles.size(), 4u);
  EXPECT_DOUBLE_EQ(expected.articles.at("XBQ0-400-6Z68ZE"), 21100);
  EXPECT_DOUBLE_EQ(expected.articles.at("XBQ0-400-LWAUHZ"), 21125);
  EXPECT_DOUBLE_EQ(expected.articles.at("QLM200-6-NH5J2G"), 3333);  // 100,00 for 3 pieces, to the cent
  EXPECT_EQ(expected.proName, "Neubau Verwaltungsgebäude");
  // The alternative outlet replaces the outlet in front of it, not the
  // fire damper; the price list's prices are net.
  ASSERT_EQ(expected.list.size(), 4u);
  EXPECT_EQ(expected.list[1].number, "01.002");
  EXPECT_EQ(expected.list[1].base, "01.001");
  EXPECT_EQ(expected.priceKind, "2");
}

TEST_F(ExchangeCheck, TheGoldenFilesAreSoundAndHoldTheProject) {
  const GoldenCase cases[] = {{"D81", CheckGaeb90, 4}, {"X81", CheckGaeb2000, 4}, {"DN4", CheckDatanorm4, 4},
                              {"DN5", CheckDatanorm5, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const FileReport alone = c.check(Golden(c.kind), nullptr);
    EXPECT_EQ(alone.Problems(), "");
    EXPECT_EQ(alone.positions, c.positions);
    EXPECT_EQ(c.check(Golden(c.kind), &expected).Problems(), "");
  }
  EXPECT_EQ(CheckGaeb90(Golden("D81")).records, 34);
  EXPECT_EQ(CheckDatanorm5(Golden("DN5")).records, 12);
}

TEST_F(ExchangeCheck, EveryFaultIsFound) {
  const std::string d81 = Golden("D81"), x81 = Golden("X81"), dn4 = Golden("DN4"), dn5 = Golden("DN5");
  const FaultCase cases[] = {
      {"a record one column short", CheckGaeb90,
       EditRecords(d81, 2, [](auto& r) { r[9].erase(60, 1); }), "79 columns, not 80"},
      {"a running number skipped", CheckGaeb90, ReplaceOnce(d81, "000012\r\n", "000013\r\n"), "running number 000013"},
      {"the price record missing", CheckGaeb90, EditRecords(d81, 2, [](auto& r) { r.erase(r.begin() + 8); }),
       "type 25 after 21"},
      {"the 99 record counting one position less", CheckGaeb90, ReplaceOnce(d81, "00004000034", "00003000034"),
       "the 99 record counts 00003 positions, the file holds 4"},
      {"a group left open", CheckGaeb90, EditRecords(d81, 2, [](auto& r) { r[32].replace(0, 2, "26"); }),
       "groups left open"},
      {"a line-drawing byte", CheckGaeb90, ReplaceOnce(d81, "Musterstadt, Haupt", "Musterstadt\xC4 Haupt"),
       "no letter of code page 850"},
      {"the project name in Windows-1252", CheckGaeb90, ReplaceOnce(d81, "Verwaltungsgeb\x84ude", "Verwaltungsgeb\xE4ude"),
       "record 02 names"},
      {"a total that is not the quantity's", CheckGaeb90, ReplaceOnce(d81, "000000084400", "000000084500"),
       "is not the total"},
      {"a total for a contingent position", CheckGaeb90,
       ReplaceOnce(d81, "23020010000 0000003333              ", "23020010000 0000003333  000000010000"),
       "a total for an alternative"},
      // The published columns: unit price 13-22, sign 24, total 25-36;
      // the unit 35-38 of record 21; an alternative marked in column 12.
      {"the prices one column to the left", CheckGaeb90,
       ReplaceOnce(d81, "23010010000 0000021100  000000084400", "23010010000 000021100  000000084400 "),
       "unit price 000021100 "},
      {"a quantity without its unit", CheckGaeb90, ReplaceOnce(d81, "00000004000St", "00000004000  "),
       "a quantity without its unit"},
      {"an alternative written as a contingency with total", CheckGaeb90,
       ReplaceOnce(d81, "21010020000ANN0101", "21010020000NMN    "), "kind flags NMN"},
      {"a quantity that is not the project's", CheckGaeb90, ReplaceOnce(d81, "00000004000St", "00000005000St"),
       "position 01.001: quantity 5, the project's 4"},
      {"a control byte", CheckGaeb90, ReplaceOnce(d81, "Musterstadt, Haupt", "Musterstadt\x01 Haupt"),
       "a control byte"},
      {"a position fewer than the project's", CheckGaeb90,
       EditRecords(d81, 2,
                   [](auto& r) {
                     r.erase(r.begin() + 28, r.begin() + 36);  // the silencer and its group
                     for (size_t i = 0; i < r.size(); ++i) r[i].replace(74, 6, std::string(6 - std::to_string(i + 1).size(), '0') + std::to_string(i + 1));
                     r.back().replace(69, 5, "00003");
                   }),
       "positions 3, the project's 4"},
      {"an element left open", CheckGaeb2000, ReplaceOnce(x81, "          #end[Beschreibung]\r\n", ""),
       "closes Beschreibung"},
      {"the root counting one value less", CheckGaeb2000, ReplaceOnce(x81, "#end[GAEB]", "#end[GAEB]x"),
       "where the file counts"},
      {"a total that is not the quantity's", CheckGaeb2000, ReplaceOnce(x81, "[GB]844,00[end]", "[GB]845,00[end]"),
       "is not GB 845,00"},
      {"an indent one blank short", CheckGaeb2000, ReplaceOnce(x81, "          [OZ]01001", "         [OZ]01001"),
       "indented by 9 at depth 5"},
      {"a position without its short text", CheckGaeb2000,
       ReplaceOnce(x81, "[Kurztext]Deckenluftdurchlass", "[Kurztext]"), "position 01.001: Kurztext"},
      {"an alternative as a base position and a contingency", CheckGaeb2000,
       ReplaceOnce(x81, "[ZZLfdNr]1[end]", "[ZZLfdNr]0[end]"), "position 01.002: the kind A"},
      {"a unit price that is not the project's", CheckGaeb2000, ReplaceOnce(x81, "[EP]211,00[end]", "[EP]21,10[end]"),
       "position 01.001: EP 21,10"},
      {"DATANORM 4 without its end byte", CheckDatanorm4, dn4.substr(0, dn4.size() - 1), "the byte 1A"},
      {"the currency as the sign of the euro", CheckDatanorm4, ReplaceOnce(dn4, "04EUR\r\n", "04\x80\r\n"),
       "no DATANORM 4 header of 128 columns"},
      {"a one-line text record of one separator more", CheckDatanorm4,
       ReplaceOnce(dn4, ": XBQ0-400-400;;;;\r\n", ": XBQ0-400-400;;;;;\r\n"), "a text record of 11 fields"},
      {"a short text that is not the project's", CheckDatanorm4, ReplaceOnce(dn4, ";10;Brandschutzklappe;", ";10;Klappe;"),
       "article QA92-400-2FGIND: short text"},
      {"a DATANORM 5 record without its closing separator", CheckDatanorm5,
       ReplaceOnce(dn5, "Ende der Artikeldatei.;", "Ende der Artikeldatei."), "does not end with"},
      {"the DATANORM 5 header in Windows-1252", CheckDatanorm5, ReplaceOnce(dn5, "Artikel f\x81r", "Artikel f\xFCr"),
       "a header text not in code page 437"},
      {"a DATANORM 5 dimension record of DATANORM 4's kind", CheckDatanorm5,
       EditRecords(dn5, 2, [](auto& r) { r.insert(r.begin() + 9, "D;N;QA92-400-2FGIND;01;E;Klappe 400 x 200;DN2;"); }),
       "a dimension record out of its layout"},
      // A file of its ending alone has no header record to read.
      {"GAEB DA 1990 of its ending alone", CheckGaeb90, "\r\n", "nothing but its CR LF"},
      {"GAEB 2000 of its ending alone", CheckGaeb2000, "\r\n", "nothing but its CR LF"},
      {"DATANORM 4 of its ending alone", CheckDatanorm4, "\r\n\x1A", "nothing but its CR LF and the byte 1A"},
      {"DATANORM 5 of its ending alone", CheckDatanorm5, "\r\n", "nothing but its CR LF"},
      {"dimension values separated by the field separator", CheckDatanorm4,
       EditRecords(dn4, 3, [](auto& r) { r.insert(r.begin() + 10, "D;N;QA92-400-2FGIND;1;E;DN2;400;200;500;"); }),
       "unknown record D;N;QA92-400-2FGIND"},
      {"a line number skipped", CheckDatanorm4, ReplaceOnce(dn4, ";;3;;Minuten", ";;5;;Minuten"),
       "line number 5 where 3 follows"},
      {"an article written twice", CheckDatanorm4,
       EditRecords(dn4, 3, [](auto& r) { r.push_back(r[3]); }), "the article XBQ0-400-6Z68ZE a second time"},
      {"a text written twice", CheckDatanorm4, EditRecords(dn4, 3, [](auto& r) { r.push_back(r[1]); }),
       "the text XBQ0-400-6Z68ZE is written a second time"},
      {"an umlaut left in Windows-1252", CheckDatanorm4, ReplaceOnce(dn4, "f\x81r den Einbau", "f\xFCr den Einbau"),
       "not in code page 437"},
      {"a unit price that is not the project's", CheckDatanorm4, ReplaceOnce(dn4, ";Stck;21100;", ";Stck;2110;"),
       "article XBQ0-400-6Z68ZE priced"},
      {"the end record counting one more", CheckDatanorm5, ReplaceOnce(dn5, "E;12;", "E;13;"),
       "the end record counts 13 records, the file holds 12"},
      {"dimension lines in front of their article", CheckDatanorm5,
       EditRecords(dn5, 2, [](auto& r) { r.insert(r.begin() + 1, "D;N;QA92-400-2FGIND;01;T;Klappe;QA92-400-2FGIND;"); }),
       "not behind its article"},
      {"an article missing", CheckDatanorm5,
       EditRecords(dn5, 2,
                   [](auto& r) {
                     r.erase(r.begin() + 9, r.begin() + 11);
                     r.back() = "E;10;Ende der Artikeldatei.;";
                   }),
       "no article QLM200-6-NH5J2G"},
      {"a text line of 41 characters", CheckDatanorm5,
       ReplaceOnce(dn5, "T;N;QA92-400-2FGIND;1;03;Minuten", "T;N;QA92-400-2FGIND;1;03;Minuten" + std::string(34, 'x')),
       "longer than 40 characters"},
      // What receivers of the published formats read field by field.
      {"a GAEB 2000 short text over two lines", CheckGaeb2000,
       ReplaceOnce(x81, "[Kurztext]Brandschutzklappe K90[end]", "[Kurztext]Brandschutzklappe\r\n            K90[end]"),
       "a Kurztext over several lines"},
      {"a Laenge with a leading blank", CheckGaeb2000, ReplaceOnce(x81, "[Laenge]2[end]", "[Laenge] 2[end]"),
       "a Laenge \" 2\" that is no number"},
      {"the key KurzLang spelt Kurzlang", CheckGaeb2000, ReplaceOnce(x81, "[KurzLang]3[end]", "[Kurzlang]3[end]"),
       "the key Kurzlang"},
      {"an alternative whose base is not the position it replaces", CheckGaeb2000,
       ReplaceOnce(x81, "          [ZZGruppeNr]1[end]\r\n          [ZZLfdNr]0[end]\r\n", ""),
       "position 01.002: an alternative to no position, the position it replaces is 01.001"},
      {"an alternative without the base it replaces", CheckGaeb90,
       ReplaceOnce(d81, "21010010000GNN0100", "21010010000NNN    "),
       "position 01.002: an alternative to no position, the position it replaces is 01.001"},
      {"a total for a contingency", CheckGaeb2000, ReplaceOnce(x81, "[EP]33,33[end]", "[EP]33,33[end]\r\n          [GB]99,99[end]"),
       "position 02.001: a GB 99,99 for the kind E"},
      {"an alternative also marked as contingency", CheckGaeb2000,
       ReplaceOnce(x81, "[ZZLfdNr]1[end]", "[ZZLfdNr]1[end]\r\n          [Bedarf]E[end]"),
       "position 01.002: Bedarf \"E\" for the kind A"},
      {"an empty second record 25", CheckGaeb90,
       EditRecords(d81, 2, [](auto& r) { r[21] = "25" + std::string(72, ' ') + "000022"; }), "an empty second record 25"},
      {"an empty record 26 at the end of a long text", CheckGaeb90,
       EditRecords(d81, 2, [](auto& r) { r[31] = "26" + std::string(72, ' ') + "000032"; }),
       "record 32: an empty record 26 ends the long text"},
      {"record 01 without its price flag", CheckGaeb90, EditRecords(d81, 2, [](auto& r) { r[1][71] = ' '; }),
       "record 01 does not say the bill has prices"},
      {"a print line in a GAEB DA 1990 long text", CheckGaeb90, ReplaceOnce(d81, "Montage bauseits", "Menge $$$$ Preis"),
       "a value field or print line in the long text"},
      {"a filled print line in a GAEB 2000 long text", CheckGaeb2000,
       ReplaceOnce(x81, "Montage bauseits[end]", "Menge      3 Preis __________[end]"), "print line in the Langtext"},
      {"a total from the unrounded unit price", CheckGaeb2000, ReplaceOnce(x81, "[GB]422,50[end]", "[GB]422,51[end]"),
       "EP 211,25 times 2 is not GB 422,51"},
      {"an article number of 28 characters with a comma", CheckDatanorm4,
       ReplaceOnce(dn4, "A;N;QLM200-6-NH5J2G;10;", "A;N;QLM200-6-verzinkt,_ungeschl;10;"),
       "the article number \"QLM200-6-verzinkt,_ungeschl\" is no key of 15 letters and digits"},
      {"a value field in a DATANORM 5 text", CheckDatanorm5,
       ReplaceOnce(dn5, "T;N;QLM200-6-NH5J2G;1;01;Kulissenschalld\x84mpfer;", "T;N;QLM200-6-NH5J2G;1;01;Menge $$$$$$ Preis;"),
       "a value field or print line in a text"},
      {"one text number for two texts", CheckDatanorm5,
       EditRecords(dn5, 2, [](auto& r) { r.insert(r.begin() + 9, "T;N;QA92-400-2FGIND;2;01;Klappe;"); }),
       "the text QA92-400-2FGIND is written a second time"},
      {"a DATANORM 5 list price where the prices are net", CheckDatanorm5,
       ReplaceOnce(dn5, ";PCE;2;1;48500;", ";PCE;1;1;48500;"), "price kind 1, the project's prices are of the kind 2"},
      {"a DATANORM 4 list price where the prices are net", CheckDatanorm4,
       ReplaceOnce(dn4, ";2;0;Stck;48500;", ";1;0;Stck;48500;"), "price kind 1, the project's prices are of the kind 2"},
      {"a DATANORM 5 header without currency", CheckDatanorm5, ReplaceOnce(dn5, ";20260305;EUR;", ";20260305;;"),
       "the currency \"\" is no code of three letters"},
      {"an article text without its order code", CheckDatanorm4,
       ReplaceOnce(dn4, "T;N;QA92-400-2FGIND;;3;;Minuten;4;;Bestellschl\x81ssel: QA92-400-200;", "T;N;QA92-400-2FGIND;;3;;Minuten;;;;"),
       "position 01.003: the text of its article QA92-400-2FGIND does not give its order code"},
      {"the second price of an order code lost", CheckDatanorm4,
       EditRecords(dn4, 3, [](auto& r) { r.erase(r.begin() + 4, r.begin() + 7); }),
       "position 01.002: no article XBQ0-400-LWAUHZ"},
  };
  for (const FaultCase& c : cases) c.ExpectFound(expected);
}

// The demo project, whose positions the five programs stored: its golden
// files hold every position as the project does, and a file that loses a
// position's price, unit, order code or article is told.
class DemoFiles : public Expectation {
 protected:
  void SetUp() override { Read(SUITE_DATA_DIR, SUITE_DATA_DIR "/DEMO.VYD"); }
  static std::string Demo(const std::string& kind) { return Bytes(TESTDATA_DIR "/demo/DEMO.expected." + kind); }
};

TEST_F(DemoFiles, EveryFileHoldsEveryPosition) {
  // Positions of all five programs, each with an order code and an
  // article (the three outlets of one order code share one).
  ASSERT_EQ(expected.list.size(), 12u);
  std::set<std::string> programs;
  for (const std::string& s : SectionsOfList(ExportSections(SUITE_DATA_DIR "/DEMO.VYD")))
    if (!ProfileGetValue(s, "Position", "", 32, SUITE_DATA_DIR "/DEMO.VYD").empty()) programs.insert(s.substr(0, 3));
  EXPECT_EQ(programs, (std::set<std::string>{"ARX", "FDX", "SNX", "VCX", "LVX"}));
  for (const ExpectedPosition& p : expected.list) {
    SCOPED_TRACE(p.number);
    EXPECT_FALSE(p.article.empty());
  }
  EXPECT_EQ(expected.articles.size(), 10u);
  const GoldenCase cases[] = {{"D81", CheckGaeb90, 12}, {"P81", CheckGaeb2000, 12}, {"DN4", CheckDatanorm4, 10},
                              {"DN5", CheckDatanorm5, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const FileReport report = c.check(Demo(c.kind), &expected);
    EXPECT_EQ(report.Problems(), "");
    EXPECT_EQ(report.positions, c.positions);
  }
}

TEST_F(DemoFiles, APositionsPriceOrderCodeOrArticleLostIsFound) {
  const std::string dn4 = Demo("DN4"), dn5 = Demo("DN5");
  // The flow controller with its silencer as an article of its own; the
  // one without, of the same size, costs less. Its order code of 21
  // characters at its price of 619,00 is the article number
  // XTE1-200-Y5LR9Z (the first eight characters and six of the check of
  // code and price, "XTE1-200-HV----QRW600|61900").
  // characters and six of the code's check).
  const std::string withSilencer = "XTE1-200-Y5LR9Z";
  const auto withoutItsArticle = [&](const std::string& bytes, size_t tail) {
    return EditRecords(bytes, tail, [&](auto& r) {
      std::erase_if(r, [&](const std::string& rec) { return rec.rfind("A;N;" + withSilencer + ";", 0) == 0 ||
                                                           rec.rfind("T;N;" + withSilencer + ";", 0) == 0; });
    });
  };
  const FaultCase cases[] = {
      {"an article at the price of another position", CheckDatanorm4,
       ReplaceOnce(dn4, ";Stck;61900;", ";Stck;42900;"),
       "position 01.010: unit price 42900 cents in its article XTE1-200-Y5LR9Z, the project's 61900"},
      {"a position without its article", CheckDatanorm4, withoutItsArticle(dn4, 3),
       "position 01.010: no article XTE1-200-Y5LR9Z for its order code XTE1-200-HV----QRW600"},
      {"a DATANORM 5 position without its article", CheckDatanorm5,
       ReplaceOnce(withoutItsArticle(dn5, 2), "\r\nE;49;", "\r\nE;45;"), "position 01.010: no article"},
      {"another order code", CheckDatanorm5, ReplaceOnce(dn5, ";;;;;XTE1-200-HV----QRW600;", ";;;;;XTE1-200-HV---;"),
       "position 01.010: order code \"XTE1-200-HV---\""},
      // A code longer than the field's 35 characters leaves it empty: a
      // cut code, even cut at a separator, reads as another product's.
      {"an order code cut at a separator", CheckDatanorm5,
       ReplaceOnce(dn5, ";;;;;;;;;1;;1;QA92-400-15ZX00;", ";;;;;QA92-400-200-500--verzinkt;;;;1;;1;QA92-400-15ZX00;"),
       "position 01.003: order code \"QA92-400-200-500--verzinkt\""},
      {"a price in the GAEB DA 1990 file of another position", CheckGaeb90,
       ReplaceOnce(Demo("D81"), "23010100000 0000061900  000000061900", "23010100000 0000042900  000000042900"),
       "position 01.010: total 42900 cents, the project's 61900"},
      {"a quantity in the GAEB 2000 file of another position", CheckGaeb2000,
       ReplaceOnce(Demo("P81"), "[Menge]6[end]", "[Menge]4[end]"), "position 01.004: Menge 4, the project's 6"},
      // The outlet alternative 01.004 replaces the outlets 01.001 and
      // 01.002 (the nearest, 01.002), not the fire damper in front of it.
      {"the outlet alternative paired with the fire damper", CheckGaeb90,
       ReplaceOnce(ReplaceOnce(Demo("D81"), "21010020000GNN0100", "21010020000NNN    "), "21010030000NNN    ",
                   "21010030000GNN0100"),
       "position 01.004: an alternative to 01.003, the position it replaces is 01.002"},
  };
  for (const FaultCase& c : cases) c.ExpectFound(expected);
}

}  // namespace
