// The fields of the exchange files as the receivers read them, with the
// shipped templates and price list: one article number for one product at
// one price in every export, the GAEB DA 1990 phase and its records, GAEB
// 2000 values that a stored text cannot close, a damaged project's texts
// cleaned with the position named, the DATANORM order code field and text
// marks, and the DATANORM 4 header broken between words.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modPosSort.h"
#include "platform/codec.h"
#include "platform/os.h"
#include "platform/vbdate.h"
#include "tendertext/core/ExchangeCheck.h"
#include "tendertext/core/modDatanorm.h"
#include "tendertext/core/modExport.h"
#include "tendertext/core/modGaeb.h"
#include "tendertext/core/modTemplate.h"
#include "testsupport/testutil.h"

namespace {

using exchange_check::Fields;
using exchange_check::Records;
using testsupport::TempDir;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ShippedExports : ::testing::Test {
  TempDir dir{"tndfields"};
  void SetUp() override {
    os::SetAppForTesting(SUITE_DATA_DIR, "TNDTEXT");
    SetCurrentProgram(SuiteProgram::TenderText);
    SetLanguage("de", SUITE_DATA_DIR "/TNDTEXT.LNG");
    vb::SetClockForTesting(vb::DateSerial(2026, 3, 5));
    gSortPositions = true;
    PosFilter.clear();
  }
  void TearDown() override {
    vb::SetClockForTesting(std::nullopt);
    os::SetAppForTesting("", "");
    SetCurrentProgram(SuiteProgram::Louvre);
  }
  // A project file as the programs write it (Windows-1252, CR LF), with
  // the shipped price list; each position "BEST|Anzahl|Preis", numbered
  // 01.001 on.
  std::string Project(const std::string& name, const std::vector<std::string>& positions,
                      const std::string& more = "") {
    std::string body = "[ABOUT]\nPRFILE=PLSAMPLE.DAT\nSortTyp=GAEB\nLV-NAME=Halle\n";
    for (size_t i = 0; i < positions.size(); ++i) {
      std::string rest = positions[i];
      const std::string best = rest.substr(0, rest.find('|'));
      rest = rest.substr(rest.find('|') + 1);
      const std::string quantity = rest.substr(0, rest.find('|'));
      const std::string price = rest.substr(rest.find('|') + 1);
      body += "[LVX00" + std::to_string(i) + "]\nPosition=01.00" + std::to_string(i + 1) + "^N\nAnzahl=" + quantity +
              "\nPreis=" + price + "\nBEST=" + best + "\nSORT=" + std::to_string(i + 1) + "\n";
    }
    body += more;
    std::string bytes;
    for (char c : body) bytes += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return dir.Write(name, codec::Utf8ToCp1252(bytes));
  }
  // The A records of a DATANORM file, split into their fields.
  static std::vector<std::vector<std::string>> Articles(const std::string& bytes) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& r : Records(bytes))
      if (r.rfind("A;", 0) == 0) out.push_back(Fields(r));
    return out;
  }
};

// The louvre W-1457-1500--- at 892,50 a piece is one product: the file
// where it is the only price of its code and the file where the same code
// also stands at 900,00 give it the same number, so a catalogue that takes
// both holds it once.
TEST_F(ShippedExports, OneProductAtOnePriceHasOneArticleNumberInEveryExport) {
  const std::string alone = Project("A.VYD", {"W-1457-1500---|2|1785.00"});
  const std::string both = Project("B.VYD", {"W-1457-1500---|2|1785.00", "W-1457-1500---|1|900.00"});
  for (auto write : {WriteDatanorm4, WriteDatanorm5}) {
    write(dir / "A.001", alone);
    write(dir / "B.001", both);
    const auto a = Articles(Bytes(dir / "A.001"));
    const auto b = Articles(Bytes(dir / "B.001"));
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(a[0][2], b[0][2]);
    EXPECT_NE(b[0][2], b[1][2]);
    EXPECT_EQ(DatanormArticleNumbers(alone).at("LVX000"), a[0][2]);
  }
}

// GAEB DA 1990: the phase of the priced offer (84), whose record set has
// the bidder (record 04, its name in columns 3-62: the installation's
// supplier) and the prices (record 23); record 01 column 72 "X" where the
// bill carries prices, blank where none has one.
TEST_F(ShippedExports, Gaeb90NamesThePhaseOfAPricedOfferAndItsBidder) {
  const struct {
    const char* price;
    char column72;
  } cases[] = {{"1785.00", 'X'}, {"0", ' '}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    const std::string project = Project("P.VYD", {std::string("W-1457-1500---|2|") + c.price});
    WriteGaeb90(project, dir / "P.D84");
    const std::vector<std::string> recs = Records(Bytes(dir / "P.D84"));
    ASSERT_GT(recs.size(), 6u);
    EXPECT_EQ(recs[0].substr(10, 3), "84L");
    EXPECT_EQ(recs[1][71], c.column72);
    EXPECT_EQ(recs[4].substr(0, 74), "04Beispiel-Lueftungstechnik GmbH" + std::string(42, ' '));
    bool prices = false;
    for (const std::string& r : recs) prices = prices || r.rfind("23", 0) == 0;
    EXPECT_TRUE(prices);
  }
}

// A free text typed with "[end]" (in any case, inside a line and as a line
// of its own): GAEB 2000 writes it so that it closes no value, every value
// line ends with the one "[end]" of its value, and the window is told the
// position; the check reads the file as sound.
TEST_F(ShippedExports, AnEndInAStoredTextCannotCloseAGaeb2000Value) {
  const std::string project =
      Project("P.VYD", {"W-1457-1500---|2|1785.00"}, "[LVX000T1]\n|Einbau [end] laut Plan\n|[END]\n|Rest\n");
  WriteGaeb2000(project, dir / "P.P81");
  const std::string bytes = Bytes(dir / "P.P81");
  EXPECT_EQ(exchange_check::CheckGaeb2000(bytes).Problems(), "");
  EXPECT_NE(bytes.find("Einbau (end) laut Plan"), std::string::npos);
  EXPECT_NE(bytes.find("(END)"), std::string::npos);
  for (const std::string& line : Records(bytes)) {
    const size_t at = line.find("[end]");
    EXPECT_TRUE(at == std::string::npos || at + 5 == line.size()) << line;
  }
  EXPECT_EQ(ExportCleanings(), std::vector<std::string>{"01.001"});
}

// The check of a GAEB 2000 file refuses an "[end]" where no value is, at a
// line start and alone, never failing itself.
TEST_F(ShippedExports, TheGaeb2000CheckRefusesAStrayEndWithoutFailing) {
  const std::string cases[] = {
      "#begin[GAEB]\r\n  [end]\r\n#end[GAEB]1|1\r\n",
      "[end]\r\n",
      "#begin[GAEB]\r\n  [Kurztext]a[end]b\r\n#end[GAEB]1|1\r\n",
      "#begin[GAEB]\r\n  [Langtext]a\r\n  x[end]y[end]\r\n#end[GAEB]1|1\r\n",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes);
    exchange_check::FileReport report;
    EXPECT_NO_THROW(report = exchange_check::CheckGaeb2000(bytes));
    EXPECT_FALSE(report.Sound());
  }
}

// A damaged project: "$$" in a free text, a line of NUL bytes and one of
// control bytes. Both GAEB files are written clean (no value field, print
// line or empty text record for a receiver to stumble over) and read back
// sound against the project, and the position is named.
TEST_F(ShippedExports, ADamagedProjectsTextsAreCleanedAndThePositionNamed) {
  std::string t1 = "[LVX001T1]\n|Preis $$ bauseits, Feld ____ frei\n|";
  t1 += std::string(6, '\0') + "\n|\x01\x02\x03\n|Ende\n";
  const std::string project = Project("P.VYD", {"W-1457-1500---|2|1785.00", "QW-1000-800-OB-MR-|1|500.00"}, t1);
  const exchange_check::ProjectExpectation expected = exchange_check::ExpectedOf(project);
  WriteGaeb90(project, dir / "P.D84");
  EXPECT_EQ(exchange_check::CheckGaeb90(Bytes(dir / "P.D84"), &expected).Problems(), "");
  EXPECT_EQ(ExportCleanings(), std::vector<std::string>{"01.002"});
  WriteGaeb2000(project, dir / "P.P81");
  EXPECT_EQ(exchange_check::CheckGaeb2000(Bytes(dir / "P.P81"), &expected).Problems(), "");
  EXPECT_EQ(ExportCleanings(), std::vector<std::string>{"01.002"});
  EXPECT_NE(Bytes(dir / "P.P81").find("Preis $ bauseits, Feld __ frei"), std::string::npos);
}

// DATANORM 5 field 17 holds the order code whole or, for a code longer
// than its 35 characters, nothing (a cut code looks like another
// product's); the long text then has the code whole.
TEST_F(ShippedExports, Datanorm5LeavesTheOrderCodeEmptyWhereTheWholeCodeDoesNotFit) {
  const std::string longCode = "KOMBI-QW-QYK - N180-1400-840-OB--RAL1015--HV";
  ASSERT_GT(longCode.size(), 35u);
  const std::string project = Project("P.VYD", {longCode + "|1|2500.00", "W-1457-1500---|2|1785.00"});
  WriteDatanorm5(dir / "D5", project);
  const std::string bytes = Bytes(dir / "D5");
  const auto a = Articles(bytes);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0][16], "");
  EXPECT_EQ(a[1][16], "W-1457-1500---");
  std::string text;
  for (const std::string& r : Records(bytes))
    if (r.rfind("T;N;" + a[0][2] + ";1;", 0) == 0) text += Fields(r)[5] + " ";
  EXPECT_NE(text.find("KOMBI-QW-QYK - N180-1400-840-OB--RAL1015--HV"), std::string::npos) << text;
  EXPECT_EQ(exchange_check::CheckDatanorm5(bytes, nullptr).Problems(), "");
}

// The text marks of the articles announce what is written: short texts 1
// and 2 and a long text, no dimension text (DATANORM 4 field 4 "10",
// DATANORM 5 field 23 "1").
TEST_F(ShippedExports, TheTextMarksFitTheTextsWritten) {
  const std::string project = Project("P.VYD", {"W-1457-1500---|2|1785.00"});
  WriteDatanorm4(dir / "D4", project);
  WriteDatanorm5(dir / "D5", project);
  const std::string d4 = Bytes(dir / "D4"), d5 = Bytes(dir / "D5");
  EXPECT_EQ(Articles(d4).at(0).at(3), "10");
  EXPECT_EQ(Articles(d5).at(0).at(22), "1");
  for (const std::string& r : Records(d4)) EXPECT_NE(r.rfind("D;", 0), 0u) << r;
  for (const std::string& r : Records(d5)) EXPECT_NE(r.rfind("D;", 0), 0u) << r;
}

// The DATANORM 4 header's information texts 2 (columns 49-88) and 3
// (89-123) are two fields to a reader: the text is broken between them at
// a blank, not inside "Muster-Projekt".
TEST_F(ShippedExports, TheDatanorm4HeaderBreaksItsTextBetweenWords) {
  WriteDatanorm4(dir / "D4", Project("P.VYD", {"W-1457-1500---|2|1785.00"}));
  const std::string v = Records(Bytes(dir / "D4")).at(0);
  ASSERT_EQ(v.size(), 128u);
  EXPECT_EQ(v.substr(8, 40), "Beispiel-Lueftungstechnik Musterstadt   ");
  EXPECT_EQ(v.substr(48, 40), "Ausschreibungstexte Lueftung," + std::string(11, ' '));
  EXPECT_EQ(v.substr(88, 35), "Muster-Projekt vom 01.01.2026" + std::string(6, ' '));
}

// A position whose type the templates do not know gets the placeholder
// text in every file; the checks against the project fail on it in every
// format, and the list of such positions names it.
TEST_F(ShippedExports, APositionWithoutTemplateFailsTheChecksOfEveryFile) {
  const std::string project = Project("P.VYD", {"W-1457-1500---|2|1785.00", "ZZQ9-100-100|1|10.00"});
  EXPECT_EQ(PositionsWithoutTemplate(project), std::vector<std::string>{"01.002"});
  const exchange_check::ProjectExpectation expected = exchange_check::ExpectedOf(project);
  WriteGaeb90(project, dir / "P.D84");
  EXPECT_NE(exchange_check::CheckGaeb90(Bytes(dir / "P.D84"), &expected).Problems().find("01.002"), std::string::npos);
  WriteGaeb2000(project, dir / "P.P81");
  EXPECT_NE(exchange_check::CheckGaeb2000(Bytes(dir / "P.P81"), &expected).Problems().find("01.002"),
            std::string::npos);
  WriteDatanorm4(dir / "D4", project);
  EXPECT_NE(exchange_check::CheckDatanorm4(Bytes(dir / "D4"), &expected).Problems().find("01.002"), std::string::npos);
  WriteDatanorm5(dir / "D5", project);
  EXPECT_NE(exchange_check::CheckDatanorm5(Bytes(dir / "D5"), &expected).Problems().find("01.002"), std::string::npos);
}

}  // namespace
