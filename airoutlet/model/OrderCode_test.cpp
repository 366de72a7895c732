// Order codes: built for the layouts of every family, decoded from stored
// positions (also those of the first project file version), and decoded
// back from what was built.
#include "airoutlet/model/OrderCode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/model/model_testutil.h"
#include "platform/codec.h"
#include "platform/vbruntime.h"

namespace {

using modeltest::ErrorOf;
namespace fs = std::filesystem;

// ARX000, ARX001, ...
std::string SectionName(std::size_t i) {
  std::string digits = std::to_string(i);
  while (digits.size() < 3) digits = "0" + digits;
  return "ARX" + digits;
}

class OrderCodeTest : public modeltest::ModelTest {
 protected:
  void TearDown() override {
    gProjectFile.clear();
    ModelTest::TearDown();
  }

  struct Position {
    std::string best;
    std::string typ;
  };

  // A project file holding the positions ARX000, ARX001, ... (a new file
  // each time: the INI cache keeps what it read of a file).
  void WriteProject(const std::vector<Position>& positions) {
    std::string text = "[ABOUT]\r\nVersion=V1.1\r\n";
    for (std::size_t i = 0; i < positions.size(); ++i) {
      text += "[" + SectionName(i) + "]\r\nBEST=" + positions[i].best + "\r\n";
      if (!positions[i].typ.empty()) text += "TYP=" + positions[i].typ + "\r\n";
    }
    const fs::path path = fs::path(dir_.path()) / ("P" + std::to_string(files_++) + ".VYD");
    std::ofstream(path, std::ios::binary) << codec::Utf8ToCp1252(text);
    gProjectFile = path.string();
  }

  struct Decoded {
    std::int16_t type = 99, variant = 99, size = 99, supply = 99, ceiling = 99, round = 99,
                 grid = 99;
  };
  static Decoded Decode(const std::string& section) {
    Decoded d;
    DecodeOrderCode(section, d.type, d.variant, d.size, d.supply, d.ceiling, d.round, d.grid);
    return d;
  }
  Decoded DecodeOne(const std::string& best, const std::string& typ) {
    WriteProject({{best, typ}});
    return Decode("ARX000");
  }

  modeltest::TempDir dir_;
  int files_ = 0;
};

TEST_F(OrderCodeTest, Type6And14Layouts) {
  OutletOptions.FrontColourKind = 1;
  OutletOptions.Damper = -1;
  OutletOptions.Supply = -1;
  EXPECT_EQ(BuildOrderKey(6, 0, 3, 5, -1, 0, 0), "XFQ-600-ST-K1-200-DL-VK");
  OutletOptions.LipSeal = -1;
  EXPECT_EQ(BuildOrderKey(6, 0, 3, 5, -1, 0, 0), "XFQ-600-ST-K1-200-DL-VK-LD");
  // The letter L follows the supply argument; neck number 0 writes no neck.
  OutletOptions.LipSeal = 0;
  OutletOptions.BoxColourKind = 2;
  OutletOptions.BoxRal = 7016;
  EXPECT_EQ(BuildOrderKey(6, 1, 1, 0, 0, 0, 0), "XFQ-400-ST-K2--D-KL7016");
  OutletOptions.GridSize = 625;
  OutletOptions.BoxColourKind = 1;
  EXPECT_EQ(BuildOrderKey(14, 2, 3, 2, -1, 0, 625), "XGQ-625-ST-K3-250-DL-SK");
  // Variant 3 ends in "--" and carries no letters, box finish or lip seal.
  OutletOptions.GridSize = 0;
  OutletOptions.LipSeal = -1;
  EXPECT_EQ(BuildOrderKey(14, 3, 3, -1, -1, 0, 0), "XGQ-600-ST-W----");
  // An unknown box finish kind leaves its part empty.
  OutletOptions.BoxColourKind = 5;
  OutletOptions.LipSeal = 0;
  EXPECT_EQ(BuildOrderKey(6, 0, 0, 1, -1, 0, 0), "XFQ-325-ST-K1-125-DL-");
}

TEST_F(OrderCodeTest, Types7To13Layouts) {
  OutletOptions.FrontColourKind = 1;
  OutletOptions.Damper = -1;
  OutletOptions.Supply = -1;
  EXPECT_EQ(BuildOrderKey(7, 0, 2, 5, -1, 0, 0), "XBQ0-500-500-ST-K1-200-DL-VK-");
  OutletOptions.LipSeal = -1;
  EXPECT_EQ(BuildOrderKey(8, 1, 2, 1, -1, -1, 0), "XBR0-500-500-ST-R3-200-DL-VK-LD");
  OutletOptions.BoxColourKind = 9;
  EXPECT_EQ(BuildOrderKey(7, 0, 2, 5, -1, 0, 0), "XBQ0-500-500-ST-K1-200-DL-LD");
  // Types 9 and 10 add the air direction; grid 600, extract air, front
  // finish kind 2 has no part.
  OutletOptions = {};
  OutletOptions.FrontColourKind = 2;
  OutletOptions.GridSize = 600;
  EXPECT_EQ(BuildOrderKey(9, 0, 2, 5, 0, 0, 600), "XCQ0-600-500--OL-K1-200--VK-");
  // Types 11 and 12 add the blade count from size index 2 on.
  OutletOptions = {};
  OutletOptions.FrontColourKind = 1;
  OutletOptions.Supply = -1;
  EXPECT_EQ(BuildOrderKey(11, 0, 0, 0, -1, 0, 0), "XEQ0-325-325-ST-ML--K1-100-L-VK-");
  EXPECT_EQ(BuildOrderKey(12, 0, 3, 4, -1, -1, 0), "XER0-500-500-ST-ML-24-R1-180-L-VK-");
  OutletOptions.WhiteBlades = -1;
  EXPECT_EQ(BuildOrderKey(11, 2, 7, 3, -1, 0, 0), "XEQ0-800-800-ST-WL-56-K3-315-L-VK-");
  // Type 13 has an empty field in place of the blade count.
  OutletOptions = {};
  OutletOptions.FrontColourKind = 1;
  OutletOptions.BoxColourKind = 1;
  EXPECT_EQ(BuildOrderKey(13, 1, 1, 2, 0, 0, 0), "XEQ1-400-400-ST-OL--K2-150--SK-");
}

TEST_F(OrderCodeTest, Type15Layouts) {
  OutletOptions.FrontColourKind = 1;
  OutletOptions.RoundShape = -1;
  EXPECT_EQ(BuildOrderKey(15, 2, 2, 2, -1, -1, 0), "XA2R0-160-ST-R-");
  OutletOptions.Damper = -1;
  OutletOptions.Supply = -1;
  EXPECT_EQ(BuildOrderKey(15, 8, 2, 2, -1, -1, 0), "XA2R0-160-ST-K4-160-DL-VK-");
  // The L of type 15 follows the options, not the argument.
  OutletOptions.Supply = 0;
  OutletOptions.BoxColourKind = 2;
  OutletOptions.BoxRal = 9016;
  OutletOptions.LipSeal = -1;
  // The box variant takes no lip seal: neither its code nor its price.
  EXPECT_EQ(BuildOrderKey(15, 8, 3, 2, -1, -1, 0), "XA2R0-200-ST-K4-160-D-KL9016-");
  OutletOptions.BoxColourKind = 3;
  EXPECT_EQ(BuildOrderKey(15, 8, 3, 2, -1, -1, 0), "XA2R0-200-ST-K4-160-D");
  // Mounting letters: G for 625, H for any other grid, Q without a grid.
  OutletOptions = {};
  OutletOptions.FrontColourKind = 5;
  OutletOptions.FrontRal = 9010;
  OutletOptions.GridSize = 625;
  EXPECT_EQ(BuildOrderKey(15, 0, 0, 0, 0, 0, 625), "XA2G0-100-FL9010--");
  OutletOptions.GridSize = 600;
  EXPECT_EQ(BuildOrderKey(15, 3, 6, 6, 0, 0, 600), "XA2H0-355-FL9010-RK-");
  OutletOptions.GridSize = 0;
  EXPECT_EQ(BuildOrderKey(15, 1, 6, 6, 0, 0, 0), "XA2Q0-355-FL9010-L-");
}

TEST_F(OrderCodeTest, FrontFinishParts) {
  struct Case {
    std::int16_t type;
    std::int32_t kind;
    std::int16_t supply, white;
    const char* front;
  };
  const Case cases[] = {
      {6, 1, 0, 0, "ST"},       {6, 2, 0, 0, "ST"},     {6, 5, 0, 0, "FL3020"},
      {6, 6, -1, 0, "FS3020"},  {6, 7, 0, 0, "ST"},     {14, 7, 0, 0, "R"},
      {7, 3, -1, -1, "FS3020"}, {7, 8, -1, 0, "FL3020"}, {9, 1, 0, -1, "S1"},
      {9, 1, -1, -1, "S2"},     {9, 8, -1, 0, "S33020"}, {10, 8, -1, -1, "S43020"},
      {10, 8, 0, -1, ""},       {9, 2, -1, 0, ""},      {15, 6, 0, 0, "FS3020"},
      {15, 7, 0, 0, "ST"},      {11, 4, 0, 0, "FS3020"},
  };
  for (const Case& c : cases) {
    OutletOptions = {};
    OutletOptions.FrontColourKind = c.kind;
    OutletOptions.FrontRal = 3020;
    OutletOptions.Supply = c.supply;
    OutletOptions.WhiteBlades = c.white;
    const std::string code = BuildOrderKey(c.type, 0, 1, 1, c.supply, 0, 0);
    // The front finish is the third field of every layout but those of 7
    // to 13, where it is the fourth.
    std::vector<std::string> fields = vb::Split(code, "-");
    const std::size_t at = c.type >= 7 && c.type <= 13 ? 3 : 2;
    ASSERT_GT(fields.size(), at) << code;
    EXPECT_EQ(fields[at], c.front) << c.type << " kind " << c.kind << ": " << code;
  }
}

TEST_F(OrderCodeTest, IdsOutsideTheCalculationAreTheTypeCodeAlone) {
  EXPECT_EQ(BuildOrderKey(1, 0, 0, 0, -1, 0, 0), "???");
  EXPECT_EQ(BuildOrderKey(16, 0, 0, 0, -1, 0, 0), "???");
  EXPECT_EQ(BuildOrderKey(0, 0, 0, 0, -1, 0, 0), "???");
  EXPECT_EQ(BuildOrderKey(2, 0, 0, 0, -1, 0, 0), "XB");
  EXPECT_EQ(BuildOrderKey(5, 3, 2, 0, -1, 0, 0), "XJQ");
}

TEST_F(OrderCodeTest, DecodeThePartsExamples) {
  Decoded d = DecodeOne("XFQ-600-ST-K1-200-DL-VK-LD", "6");
  EXPECT_EQ(d.type, 6);
  EXPECT_EQ(d.variant, 0);
  EXPECT_EQ(d.size, 3);
  EXPECT_EQ(d.grid, 0);
  EXPECT_EQ(d.supply, -1);
  EXPECT_EQ(d.ceiling, -1);
  EXPECT_EQ(d.round, 0);
  EXPECT_EQ(OutletOptions.LipSeal, -1);
  EXPECT_EQ(OutletOptions.Damper, -1);
  EXPECT_EQ(OutletOptions.Supply, -1);
  EXPECT_EQ(OutletOptions.BoxColourKind, 0);
  EXPECT_EQ(OutletOptions.FrontColourKind, 0);  // "ST" names no kind

  d = DecodeOne("XFQ-625-ST-K1-200-DL-VK", "6");
  EXPECT_EQ(d.grid, 625);
  EXPECT_EQ(d.size, 3);
  EXPECT_EQ(OutletOptions.LipSeal, 0);
  d = DecodeOne("XFQ-600-ST-K1-200-DL-VK", "6");
  EXPECT_EQ(d.grid, 0);

  d = DecodeOne("XCQ0-600-500--OL-K1-200--VK-", "9");
  EXPECT_EQ(d.type, 9);
  EXPECT_EQ(d.variant, 0);
  EXPECT_EQ(d.size, 2);
  EXPECT_EQ(d.grid, 600);
  EXPECT_EQ(d.supply, 0);
  EXPECT_EQ(d.round, 0);
  EXPECT_EQ(OutletOptions.Damper, 0);
  EXPECT_EQ(OutletOptions.Supply, 0);

  d = DecodeOne("XEQ0-325-325-ST-ML--K1-100-L-VK-", "11");
  EXPECT_EQ(d.size, 0);
  EXPECT_EQ(d.supply, -1);
  EXPECT_EQ(OutletOptions.Supply, -1);

  d = DecodeOne("XA2R0-160-ST-R-", "15");
  EXPECT_EQ(d.type, 15);
  EXPECT_EQ(d.variant, 2);
  EXPECT_EQ(d.size, 2);
  EXPECT_EQ(d.grid, 0);
  EXPECT_EQ(d.round, -1);
  d = DecodeOne("XA2G0-160-ST-K4-160-DL-KL9016-LD", "15");
  EXPECT_EQ(d.variant, 8);
  EXPECT_EQ(d.size, 2);
  EXPECT_EQ(d.grid, 625);
  EXPECT_EQ(d.round, 0);
  EXPECT_EQ(OutletOptions.Damper, -1);
  EXPECT_EQ(OutletOptions.Supply, -1);
  EXPECT_EQ(OutletOptions.BoxColourKind, 2);
  EXPECT_EQ(OutletOptions.LipSeal, -1);
  d = DecodeOne("XA2H0-355-FL9010-RK-", "15");
  EXPECT_EQ(d.variant, 3);
  EXPECT_EQ(d.size, 6);
  EXPECT_EQ(d.grid, 600);
  EXPECT_EQ(OutletOptions.FrontColourKind, 5);
}

TEST_F(OrderCodeTest, WhiteBladesAreStillSupplyAir) {
  const Decoded d = DecodeOne("XEQ0-800-800-ST-WL-56-K3-315-L-VK-", "11");
  EXPECT_EQ(d.supply, -1);
  EXPECT_EQ(d.size, 7);
  EXPECT_EQ(d.variant, 2);
  EXPECT_EQ(d.grid, 800);  // a first size field of 600 or more is a grid
}

TEST_F(OrderCodeTest, UnknownIds) {
  // Without TYP the id is 0: the code is not parsed.
  OutletOptions.FrontColourKind = 3;
  Decoded d = DecodeOne("XFQ-600-ST-K1-200-DL-VK-LD", "");
  EXPECT_EQ(d.type, 0);
  EXPECT_EQ(d.variant, -1);
  EXPECT_EQ(d.size, -1);
  EXPECT_EQ(d.supply, -1);
  EXPECT_EQ(d.ceiling, -1);
  EXPECT_EQ(d.round, 0);
  EXPECT_EQ(d.grid, 0);
  EXPECT_EQ(OutletOptions.FrontColourKind, 3);
  d = DecodeOne("???", "16");
  EXPECT_EQ(d.type, 16);
  EXPECT_EQ(d.variant, -1);
  // A type-15 code with an unknown mounting letter: type id 0, and the size
  // search of type 0 fails.
  WriteProject({{"XA2X0-160-ST-R-", "15"}});
  Decoded bad;
  EXPECT_EQ(ErrorOf([&] { bad = Decode("ARX000"); }), vb::errSubscript);
  std::int16_t type = 15, variant, size, supply, ceiling, round, grid;
  EXPECT_EQ(ErrorOf([&] {
              DecodeOrderCode("ARX000", type, variant, size, supply, ceiling, round, grid);
            }),
            vb::errSubscript);
  EXPECT_EQ(type, 0);
  // A missing section reads as an empty code of type 0.
  d = Decode("ARX999");
  EXPECT_EQ(d.type, 0);
}

// The same code in the next position (the same outlet in another room)
// decodes as the first time, the options it sets included, whatever the
// options were before; a different code in between changes nothing of it.
TEST_F(OrderCodeTest, ARepeatedCodeDecodesAsTheFirstTime) {
  const std::vector<Position> codes = {
      {"XFQ-600-ST-K1-200-DL-VK-LD", "6"},  {"XFQ-625-ST-K1-200-DL-VK", "6"},
      {"XCQ0-600-500--OL-K1-200--VK-", "9"}, {"XEQ0-325-325-ST-ML--K1-100-L-VK-", "11"},
      {"XA2R0-160-ST-R-", "15"},             {"XA2G0-160-ST-K4-160-DL-KL9016-LD", "15"},
      {"XA2H0-355-FL9010-RK-", "15"},        {"XEQ0-800-800-ST-WL-56-K3-315-L-VK-", "11"},
      {"XBQ0-400-400-ST-K1-200-L-VK-", "7"}, {"XBQ-K-A 625 - 500 / \xC3\x98" "222", "2"},
      {"XHQ-500 / \xC3\x98" "248-KD", "4"},  {"XJQ-625 / \xC3\x98" "312-K0-RAL9010", "5"},
      {"XFQ-600-ST-K1-200-DL-VK-LD", ""},    {"???", "16"}};
  // Each code twice in a row, then the next; the list once more backwards.
  std::vector<Position> positions;
  for (const Position& c : codes) positions.insert(positions.end(), {c, c});
  for (auto c = codes.rbegin(); c != codes.rend(); ++c) positions.insert(positions.end(), {*c, *c});
  WriteProject(positions);
  auto scramble = [](std::int16_t v) {
    OutletOptions.LipSeal = v;
    OutletOptions.FrontColourKind = v;
    OutletOptions.Damper = v;
    OutletOptions.Supply = v;
    OutletOptions.BoxColourKind = v;
  };
  auto options = [] {
    const OutletOptionsRecord& o = OutletOptions;
    return std::vector<std::int32_t>{o.LipSeal, o.FrontColourKind, o.Damper, o.Supply, o.BoxColourKind};
  };
  for (std::size_t i = 0; i < positions.size(); i += 2) {
    scramble(41);
    const Decoded first = Decode(SectionName(i));
    const std::vector<std::int32_t> firstOptions = options();
    scramble(43);
    const Decoded again = Decode(SectionName(i + 1));
    std::vector<std::int32_t> againOptions = options();
    // What the first decoding left alone is left alone again.
    for (std::size_t f = 0; f < firstOptions.size(); ++f)
      if (firstOptions[f] == 41) EXPECT_EQ(againOptions[f], 43) << positions[i].best << ", option " << f;
      else EXPECT_EQ(againOptions[f], firstOptions[f]) << positions[i].best << ", option " << f;
    EXPECT_EQ(std::vector<int>({again.type, again.variant, again.size, again.supply, again.ceiling, again.round,
                                again.grid}),
              std::vector<int>({first.type, first.variant, first.size, first.supply, first.ceiling, first.round,
                                first.grid}))
        << positions[i].best;
  }
}

TEST_F(OrderCodeTest, FirstVersionCodes) {
  WriteProject({
      {"XBQ-K-A 625 - 500 / Ø222", "2"},  // extract air, grid 625 in front
      {"XBR-KD-600 - 325 / Ø160", "2"},   // grid 600, the old caption of 325
      {"XCQ-FD-625 / Ø248", "3"},         // 625 written into the size
      {"XCQ-S-325 / Ø160", "3"},          // 325 is a size, not a grid
      {"XCX-K-400 / Ø178", "3"},          // no shape letter
      {"XBQ-K-900 / Ø999", "2"},          // no such size
      {"XHQ-500 / Ø248-KD", "4"},
      {"XJQ-625 / Ø312-K0-RAL9010", "5"},
      {"XJQ-400-M", "5"},
      {"XHQ-500 / Ø248-ZZ", "4"},
  });
  struct Expected {
    std::int16_t type, variant, size, supply, ceiling, round, grid;
  };
  const Expected expected[] = {
      {2, 0, 1, 0, -1, 0, 625},   {2, 1, 4, -1, -1, -1, 600}, {3, 3, 2, -1, 0, 0, 625},
      {3, 4, 6, -1, 0, 0, 0},     {0, 0, 2, -1, -1, 0, 0},    {0, 0, -1, -1, -1, 0, 0},
      {4, 4, 5, 0, -1, 0, 0},     {5, 3, 11, 0, -1, 0, 625},  {5, 1, 3, -1, -1, 0, 0},
      {0, -1, -1, 0, -1, 0, 0},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const std::string name = SectionName(i);
    const Expected& e = expected[i];
    if (e.type == 0 && i == 4) {
      // The shape letter makes the id 0 before the variant search, which
      // then fails for type 0.
      EXPECT_EQ(ErrorOf([&] { Decode(name); }), vb::errSubscript) << name;
      continue;
    }
    const Decoded d = Decode(name);
    EXPECT_EQ(d.type, e.type) << name;
    EXPECT_EQ(d.variant, e.variant) << name;
    EXPECT_EQ(d.size, e.size) << name;
    EXPECT_EQ(d.supply, e.supply) << name;
    EXPECT_EQ(d.ceiling, e.ceiling) << name;
    EXPECT_EQ(d.round, e.round) << name;
    EXPECT_EQ(d.grid, e.grid) << name;
  }
}

// Every configuration the program can build decodes back to what the
// price depends on.
TEST_F(OrderCodeTest, BuiltCodesDecodeBack) {
  struct Built {
    std::string code;
    std::int16_t type, variant, size, supply, grid, box, damper, lip;
  };
  std::vector<Built> built;
  for (std::int16_t type = 6; type <= 15; ++type) {
    for (std::int16_t variant = 0; variant <= VariantCount(type); ++variant) {
      for (std::int16_t size = 0; size <= SizeCount(type); ++size) {
        for (std::int16_t grid : {0, 600, 625, 825}) {
          if (SizeAllowed(type, variant, size, -1, grid) == 0) continue;
          for (std::int16_t flags = 0; flags < 4; ++flags) {
            OutletOptions = {};
            OutletOptions.FrontColourKind = 5;
            OutletOptions.FrontRal = 1015;
            OutletOptions.GridSize = grid;
            OutletOptions.Supply = (flags & 1) ? -1 : 0;
            OutletOptions.Damper = (flags & 2) ? -1 : 0;
            OutletOptions.BoxColourKind = flags % 3;
            OutletOptions.BoxRal = 7035;
            OutletOptions.LipSeal = (flags & 1) ? -1 : 0;
            OutletOptions.RoundShape = type == 8 || type == 10 || type == 12 ? -1 : 0;
            const std::int16_t neck = PreferredNeckNumber(type, variant, size);
            built.push_back({BuildOrderKey(type, variant, size, neck, OutletOptions.Supply,
                                           OutletOptions.RoundShape, grid),
                             type, variant, size, OutletOptions.Supply, grid,
                             OutletOptions.BoxColourKind, OutletOptions.Damper,
                             OutletOptions.LipSeal});
          }
        }
      }
    }
  }
  std::vector<Position> positions;
  for (const Built& b : built) positions.push_back({b.code, std::to_string(b.type)});
  WriteProject(positions);
  for (std::size_t i = 0; i < built.size(); ++i) {
    const Built& b = built[i];
    const std::string name = SectionName(i);
    OutletOptions = {};
    const Decoded d = Decode(name);
    const std::string where = b.code;
    EXPECT_EQ(d.type, b.type) << where;
    EXPECT_EQ(d.variant, b.variant) << where;
    EXPECT_EQ(d.size, b.size) << where;
    // Lost on the way, as the layouts are: a grid of 600 mm for types 6
    // and 14 (the size field then reads as the nominal size), and a
    // nominal size of 600 or more for types 7 to 13 (read as a grid).
    std::int16_t grid = b.grid;
    if ((b.type == 6 || b.type == 14) && grid == 600) grid = 0;
    const int nominal = static_cast<int>(vb::Val(SizeText(b.type, b.size, b.variant, -1)));
    if (b.type >= 7 && b.type <= 13 && grid == 0 && nominal >= 600) grid = nominal;
    EXPECT_EQ(d.grid, grid) << where;
    EXPECT_EQ(OutletOptions.FrontColourKind, 5) << where;
    const bool carriesOptions = (b.type != 15 || b.variant == 8) &&
                                !((b.type == 6 || b.type == 14) && b.variant >= 3);
    if (carriesOptions) {
      EXPECT_EQ(OutletOptions.Damper, b.damper) << where;
      EXPECT_EQ(OutletOptions.Supply, b.supply) << where;
      EXPECT_EQ(OutletOptions.BoxColourKind, b.box) << where;
    } else {
      EXPECT_EQ(OutletOptions.Damper, 0) << where;
    }
    // The seal where the outlet takes one: XA2 without a box, every
    // variant of XGQ but W, every other type.
    const bool takesSeal = b.type == 15 ? b.variant <= 3 : !(b.type == 14 && b.variant == 3);
    EXPECT_EQ(OutletOptions.LipSeal, takesSeal ? b.lip : 0) << where;
    if (b.type >= 9 && b.type <= 13) {
      EXPECT_EQ(d.supply, b.supply) << where;
    }
  }
  EXPECT_GT(built.size(), 300u);
}

}  // namespace
