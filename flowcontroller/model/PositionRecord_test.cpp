// The texts of a stored controller position: level lists, octave key
// lines, prices, the body in its key order and the companion section of a
// combined silencer.
#include "flowcontroller/model/PositionRecord.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/vcxmodel_testutil.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"

namespace {

using vcx::OctaveLevels;

class PositionRecordTest : public vcxtest::ModelTest {};

// The threshold is compared with the unrounded level: 19.6 and 19.99 would both round to 20 but
// are written "<20", while 20.4 is over it and gives "20".
TEST_F(PositionRecordTest, LevelListsWriteWholeNumbersFromTwentyAndLessThanTwentyBelow) {
  const OctaveLevels levels{19.6, 20.4, 7.2, 35.5, 36.5, 80.49, 19.99, 100};
  // Halves to even: 35.5 gives 36, 36.5 gives 36.
  EXPECT_EQ(vcx::OctaveLevelList(levels), "<20 20 <20 36 36 80 <20 100");
}

TEST_F(PositionRecordTest, OctaveKeyLinesHaveTwoDigitsAtLeast) {
  // 12.5 gives 13 here, so a half goes up, where OctaveLevelList would round it to the even 12.
  // The two digits are a minimum: 99.6 grows to 100, and 0 is still written as "00".
  const OctaveLevels levels{7.2, 12.5, 0, 30.4, 99.6, 5, 100, 9.49};
  EXPECT_EQ(vcx::OctaveKeyLines(levels), "06=07\r\n12=13\r\n25=00\r\n50=30\r\n1k=100\r\n2k=05\r\n4k=100\r\n8k=09\r\n");
}

// The unit price keeps the decimals it was shown with ("1234.50"), while the total is written as a
// plain number: 3 * 1234.5 gives "3703.5". Three times 0.10 is slightly more than 0.3 in binary,
// which the limit of 15 significant digits hides.
TEST_F(PositionRecordTest, PricesAreReadInTheFormatTheyWereShownInAndWrittenWithAPoint) {
  struct Case {
    vb::NumberFormat format;
    const char* shown;
    std::int32_t quantity;
    const char* unit;
    const char* total;
  } cases[] = {
      {vb::GermanFormat(), "1.234,50", 3, "1234.50", "3703.5"},
      {vb::GermanFormat(), "429,00", 2, "429.00", "858"},
      {vb::GermanFormat(), "0,10", 3, "0.10", "0.3"},
      // Read as the German marks, the English text would give 1.2345.
      {vb::EnglishFormat(), "1,234.50", 3, "1234.50", "3703.5"},
      {vb::EnglishFormat(), "12,345,678.91", 1, "12345678.91", "12345678.91"},
  };
  for (const Case& c : cases) {
    // PricesFromShown takes no format argument and reads by the user's current one, so the scope
    // has to stand before the call and inside the loop.
    vb::UserFormatScope scope(c.format);
    const vcx::PositionPrices p = vcx::PricesFromShown(c.shown, c.quantity);
    EXPECT_EQ(p.unit, c.unit) << c.shown;
    EXPECT_EQ(p.total, c.total) << c.shown;
  }
}

TEST_F(PositionRecordTest, ARowWithoutPriceLeavesBothPricesEmpty) {
  // Blanks alone count as no price too. With a quantity of 3, a total of "0" would mean that the
  // missing price had been multiplied.
  for (const char* shown : {"", "  "}) {
    const vcx::PositionPrices p = vcx::PricesFromShown(shown, 3);
    EXPECT_EQ(p.unit, "") << '"' << shown << '"';
    EXPECT_EQ(p.total, "") << '"' << shown << '"';
  }
}

TEST_F(PositionRecordTest, TheBodyKeepsItsKeyOrderAndLeavesOutWhatThePositionHasNot) {
  vcx::PositionRecord r;
  r.number = "01.003";
  r.kind = "N";
  r.quantity = 2;
  // The order is that of kRowValueKeys. The empty entries for Hm and Lx still get their lines
  // ("Hm="), whereas an empty einstellung and the parts switched off by hasLwaex and withSilencer
  // get none.
  r.rowValues = {"XT1", "200", "", "310", "50.0", "35.0", "", "10.6", "1200", "4"};
  r.prei1 = "100";
  r.preis = "200";
  r.sort = "1";
  r.eingaben = "V1.0:0,M1,0,0,0*1200";
  r.best = "XT1-200-A1---";
  r.lwain = "30 31 32 33 34 35 36 37";
  EXPECT_EQ(vcx::PositionSectionBody(r),
            "Version=V1.0\r\nPosition=01.003^N\r\nAnzahl=2\r\nTyp=XT1\r\nBm=200\r\nHm=\r\nLm=310\r\ndP=50.0\r\n"
            "Lw=35.0\r\nLx=\r\nva=10.6\r\nVol=1200\r\nkg=4\r\nPrei1=100\r\nPreis=200\r\nSORT=1\r\n"
            "Eingaben=V1.0:0,M1,0,0,0*1200\r\nBEST=XT1-200-A1---\r\nLWAin=30 31 32 33 34 35 36 37");
  // The same record now gains its optional parts, so the differences from the body above come from
  // these fields alone.
  r.einstellung = "KO,300,,,";
  r.hasLwaex = true;
  r.lwaex = "<20 21 22 23 24 25 26 27";
  r.withSilencer = true;
  r.kgVCX = "4";
  r.dPVCX = "42.5";
  r.part2 = "VCX001SNX";
  const std::string body = vcx::PositionSectionBody(r);
  EXPECT_NE(body.find("\r\nEingaben=V1.0:0,M1,0,0,0*1200\r\nEinstellung=KO,300,,,\r\nBEST="), std::string::npos);
  // Comparing the rest up to the end also proves that PART2 comes last and that no CR LF follows
  // it.
  EXPECT_EQ(body.substr(body.find("\r\nLWAin=")),
            "\r\nLWAin=30 31 32 33 34 35 36 37\r\nLWAex=<20 21 22 23 24 25 26 27\r\nkgVCX=4\r\ndPVCX=42.5\r\n"
            "PART2=VCX001SNX");
}

// The key names of a body, in order.
std::string KeysOf(std::string body) {
  std::string keys;
  while (!body.empty()) {
    const size_t end = body.find("\r\n");
    const std::string line = body.substr(0, end);
    keys += line.substr(0, line.find('=')) + " ";
    // The last line has no CR LF behind it, so the body is emptied to end the loop; npos + 2 would
    // wrap round to 1 and yield false keys.
    body = end == std::string::npos ? "" : body.substr(end + 2);
  }
  return keys;
}

std::string ValueOf(const std::string& body, const std::string& key) {
  // CR LF on both sides lets the first and last lines be found like the others, and makes the key
  // match from its line start: "LA" does not hit "SumLA". The 3 added below skips CR, LF and the
  // equals sign.
  const std::string text = "\r\n" + body + "\r\n";
  const size_t at = text.find("\r\n" + key + "=");
  if (at == std::string::npos) return "<missing>";
  const size_t from = at + key.size() + 3;
  return text.substr(from, text.find("\r\n", from) - from);
}

TEST_F(PositionRecordTest, TheRoundSilencersCompanionHasNoSplitterKeys) {
  vcx::SelectSize(vcx::kXTE1, 3, 0, vcx::kQRW600);
  const std::string body = vcx::CompanionSilencerBody(6.0, 80);
  EXPECT_EQ(KeysOf(body), "TYP Bm Hm Lm kg 06 12 25 50 1k 2k 4k 8k LA LWAin dP SumLA SumLWAin ");
  EXPECT_EQ(body.substr(0, 9), "TYP=QRW\r\n");
  EXPECT_EQ(ValueOf(body, "Bm"), std::to_string(vcx::ControllerSizeData.B));
  EXPECT_EQ(ValueOf(body, "Hm"), "-1");
  EXPECT_EQ(ValueOf(body, "Lm"), "600");
  vcx::SelectSize(vcx::kXTE1, 3, 0, vcx::kQRW900);
  EXPECT_EQ(ValueOf(vcx::CompanionSilencerBody(6.0, 80), "Lm"), "900");
}

TEST_F(PositionRecordTest, TheSplitterSilencersCompanionCountsItsSplittersFromTheMatrixColumn) {
  vcx::SelectSize(vcx::kXN2, 4, 2, vcx::kQLMV);
  // Set after SelectSize so that the selection cannot overwrite it: column 5 has to give the 3
  // splitters expected in KA.
  vcx::ControllerSizeData.Col = 5;
  const std::string body = vcx::CompanionSilencerBody(5.0, 60);
  EXPECT_EQ(KeysOf(body), "TYP KD KA Bm Hm Lm kg 06 12 25 50 1k 2k 4k 8k LA LWAin dP SumLA SumLWAin ");
  EXPECT_EQ(ValueOf(body, "TYP"), "QLM-V");
  EXPECT_EQ(ValueOf(body, "KD"), "100");
  EXPECT_EQ(ValueOf(body, "KA"), "3");
  EXPECT_EQ(ValueOf(body, "Hm"), std::to_string(vcx::ControllerSizeData.H));
  EXPECT_EQ(ValueOf(body, "Lm"), "1500");
  // One decimal with a point; the level lists have eight fields.
  for (const char* key : {"LA", "dP", "SumLA"}) {
    const std::string v = ValueOf(body, key);
    // The shortest valid text is like "0.0"; a shorter one would let size() - 2 wrap below zero,
    // so the test stops here first.
    ASSERT_GE(v.size(), 3u) << key;
    EXPECT_EQ(v[v.size() - 2], '.') << key << "=" << v;
  }
  for (const char* key : {"LWAin", "SumLWAin"}) {
    const std::string list = ValueOf(body, key);
    EXPECT_EQ(std::count(list.begin(), list.end(), ' '), 7) << key << "=" << list;
  }
}

}  // namespace
