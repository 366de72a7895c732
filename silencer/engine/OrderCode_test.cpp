/*
 * Checks order codes in both directions: the text BuildOrderCode makes from an OrderCodeParts, and
 * the values read back from a code. The builder also reads the global SilencerOptions, so a test
 * sets the options before each build. For decoding, a test writes its codes as BEST keys into a
 * project text, hands that to UseProject and only then calls Decode with a section name. One test
 * also holds ReadStoredOrderCode, which takes the code directly, against the decoder's result for
 * the same code.
 */
#include "silencer/engine/OrderCode.h"

#include <ostream>

#include "silencer/engine/engine_testutil.h"

namespace {

using snx::SilencerOptions;

// What a decode gives; the start values show what it leaves alone.
struct Decoded {
  // The tests name these fields in designated initializers, which C++20 demands in declaration
  // order, so moving a member here breaks them.
  std::int32_t kd = -5, height = -5, length = -5, count = -5, width = -5, profile = -5;
  // 5 is neither -1 nor 0, so a flag the decoder fails to write cannot pass for a decoded one.
  std::int16_t perforated = 5, qlm = 5, uCaps = 5, seal = 5, pressure = 5;
  // Compares every field, so one EXPECT_EQ also catches a value that changed unexpectedly beside
  // the one under test.
  bool operator==(const Decoded&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Decoded; a failed comparison then shows named values.
void PrintTo(const Decoded& d, std::ostream* os) {
  *os << "KD " << d.kd << " H " << d.height << " L " << d.length << " n " << d.count << " B " << d.width
      << " profile " << d.profile << " perforated " << d.perforated << " QLM " << d.qlm << " U-caps "
      << d.uCaps << " seal " << d.seal << " pressure " << d.pressure;
}

class OrderCode : public enginetest::EngineTest {
 protected:
  // Neighbouring reference parameters of DecodeOrderCode share a type, so two swapped arguments,
  // say count and width, would still compile. Keep the order of the declaration.
  Decoded Decode(const std::string& section) {
    Decoded d;
    snx::DecodeOrderCode(section, d.kd, d.height, d.length, d.perforated, d.qlm, d.uCaps, d.count, d.width,
                         d.seal, d.pressure, d.profile);
    return d;
  }
  // The four dimensions all differ, so a mix-up of two of them shows in the built text.
  static snx::OrderCodeParts Qlm100() {
    snx::OrderCodeParts p;
    p.type = "QLM";
    p.thickness = "100";
    p.count = 4;
    p.width = 1200;
    p.height = 1500;
    p.length = 2000;
    return p;
  }
};

TEST_F(OrderCode, BuiltForBothSeries) {
  SilencerOptions.SeriesQLM = -1;
  // Sheet, classes and profile 33 each give an empty part, but their dashes stay: hence three at
  // the end.
  EXPECT_EQ(snx::BuildOrderCode(Qlm100()), "QLM100-4-1200-1500-2000---");

  // Both classes share one part: "C" for the seal and "2" for the pressure class give "C2".
  SilencerOptions.PerforatedSheet = -1;
  SilencerOptions.SealClass3 = -1;
  SilencerOptions.PressureClass2 = -1;
  SilencerOptions.ProfileNumber = 40;
  snx::OrderCodeParts split = Qlm100();
  split.splitInWidth = true;
  split.stackedInHeight = true;  // the width split's mark wins
  EXPECT_EQ(snx::BuildOrderCode(split), "QLM100-4-1200-1500-2000-L-C2-S40N");

  // Drops the sheet and pressure flags of the case before. This also clears SeriesQLM, which
  // therefore has to be set again.
  SilencerOptions = {};
  SilencerOptions.SeriesQLM = -1;
  SilencerOptions.SealClass3 = -1;
  SilencerOptions.ProfileNumber = 30;
  snx::OrderCodeParts stacked = Qlm100();
  stacked.thickness = "100 L";  // a mark behind the thickness is dropped
  stacked.stackedInHeight = true;
  // The missing sheet leaves its part empty, so two dashes stand before "C".
  EXPECT_EQ(snx::BuildOrderCode(stacked), "QLM100-4-1200-1500-2000--C-S30Ü");

  SilencerOptions = {};
  SilencerOptions.PerforatedSheet = -1;
  snx::OrderCodeParts qn;
  qn.type = "QN";
  qn.thickness = "200";
  // Neither this count nor the width of 2150 may turn up in the expected text, as a QN code has no
  // part for them.
  qn.count = 7;
  qn.width = 2150;
  qn.height = 900;
  qn.length = 1500;
  EXPECT_EQ(snx::BuildOrderCode(qn), "QN200-900-1500-L");
  SilencerOptions.PerforatedSheet = 0;
  // The dash before the sheet part stays even when that part is empty.
  EXPECT_EQ(snx::BuildOrderCode(qn), "QN200-900-1500-");
}

TEST_F(OrderCode, QlmCodesDecodeToTheirConfiguration) {
  UseProject(
      "[SNXD000]\nBEST=QLM200-6-2000-1500-1000-L--S20\n[SNXD001]\nBEST=QLM100-4-1200-1500-2000---\n"
      "[SNXD002]\nBEST=QLM100-4-1200-1500-2000-L-C2-S40N\n");
  // Width comes before height in the code: 6-2000-1500-1000 is count 6, width 2000, height 1500
  // and length 1000.
  EXPECT_EQ(Decode("SNXD000"), (Decoded{.kd = 200, .height = 1500, .length = 1000, .count = 6, .width = 2000,
                                         .profile = 20, .perforated = -1, .qlm = -1, .uCaps = 0, .seal = 0,
                                         .pressure = 0}));
  // Empty option parts decode to 0 for the flags and to 33 for the profile, overwriting the start
  // values.
  EXPECT_EQ(Decode("SNXD001"), (Decoded{.kd = 100, .height = 1500, .length = 2000, .count = 4, .width = 1200,
                                         .profile = 33, .perforated = 0, .qlm = -1, .uCaps = 0, .seal = 0,
                                         .pressure = 0}));
  EXPECT_EQ(Decode("SNXD002"), (Decoded{.kd = 100, .height = 1500, .length = 2000, .count = 4, .width = 1200,
                                         .profile = 40, .perforated = -1, .qlm = -1, .uCaps = 0, .seal = -1,
                                         .pressure = -1}));
}

TEST_F(OrderCode, OptionPartsInTheBuildersAndTheOlderForms) {
  // Option texts are matched exactly and in their case: "c" and "s40" count for nothing. An
  // unknown class leaves both flags 0, and an unknown profile such as "S25" or "S40X" gives 33
  // instead of failing.
  struct Case {
    const char* classes;
    const char* profilePart;
    std::int16_t seal, pressure;
    std::int32_t profile;
  } cases[] = {
      {"C", "S30", -1, 0, 30},    {"2", "", 0, -1, 33},       {"C2", "S40N", -1, -1, 40},
      {"", "S20Ü", 0, 0, 20},     {"", "S40Ü", 0, 0, 40},     {"C", "S30N", -1, 0, 30},
      {"III", "S20", -1, 0, 20},  {"B", "S40", -1, 0, 40},    {"Dr2", "", 0, -1, 33},
      {"c", "s40", 0, 0, 33},     {"X", "S25", 0, 0, 33},     {"", "S40X", 0, 0, 33},
  };
  std::string project;
  // Case 0 becomes section SNXD100 with QLM100-2-400-600-1000--C-S30. The loop below has to use
  // the same offset of 100 to find it.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    project += "[SNXD" + std::to_string(100 + i) + "]\nBEST=QLM100-2-400-600-1000--" + cases[i].classes + "-" +
               cases[i].profilePart + "\n";
  UseProject(project);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const Decoded d = Decode("SNXD" + std::to_string(100 + i));
    EXPECT_EQ(d.seal, c.seal) << c.classes << " " << c.profilePart;
    EXPECT_EQ(d.pressure, c.pressure) << c.classes << " " << c.profilePart;
    EXPECT_EQ(d.profile, c.profile) << c.classes << " " << c.profilePart;
    // Count and length are the same in all cases, which shows that an unknown option text does not
    // disturb the parts before it.
    EXPECT_EQ(d.count, 2);
    EXPECT_EQ(d.length, 1000);
  }
}

TEST_F(OrderCode, WhatTheBuilderWritesDecodesBack) {
  // The two split flags have no counterpart in Decoded. They are here to show that the mark behind
  // the profile number does not spoil reading the number.
  struct Options {
    std::int16_t perforated, seal, pressure;
    std::int32_t profile;
    bool splitWidth, stacked;
  } options[] = {{0, 0, 0, 33, false, false}, {-1, -1, 0, 30, true, false}, {0, 0, -1, 33, false, true},
                 {-1, 0, 0, 20, false, true},  {0, 0, 0, 40, true, true},    {-1, -1, -1, 40, false, false}};
  std::string project;
  for (std::size_t i = 0; i < std::size(options); ++i) {
    const Options& o = options[i];
    // The options are global, so without this reset a case would inherit what the one before had
    // set.
    SilencerOptions = {};
    SilencerOptions.SeriesQLM = -1;
    SilencerOptions.PerforatedSheet = o.perforated;
    SilencerOptions.SealClass3 = o.seal;
    SilencerOptions.PressureClass2 = o.pressure;
    SilencerOptions.ProfileNumber = o.profile;
    snx::OrderCodeParts p = Qlm100();
    p.splitInWidth = o.splitWidth;
    p.stackedInHeight = o.stacked;
    project += "[SNXD" + std::to_string(200 + i) + "]\nBEST=" + snx::BuildOrderCode(p) + "\n";
  }
  // All codes are built first because the decoder reads them from the project, not from the
  // builder's result.
  UseProject(project);
  for (std::size_t i = 0; i < std::size(options); ++i) {
    const Options& o = options[i];
    const Decoded d = Decode("SNXD" + std::to_string(200 + i));
    EXPECT_EQ(d.perforated, o.perforated) << i;
    EXPECT_EQ(d.seal, o.seal) << i;
    EXPECT_EQ(d.pressure, o.pressure) << i;
    EXPECT_EQ(d.profile, o.profile) << i;
    EXPECT_EQ(d.count, 4);
    EXPECT_EQ(d.width, 1200);
    EXPECT_EQ(d.height, 1500);
  }
}

TEST_F(OrderCode, QnCodesTakeTheirCountFromTheSectionAndKeepTheWidth) {
  UseProject(
      "[SNXD000]\nBEST=QN200-900-1500-L\nKA=7\n[SNXD001]\nBEST=QN100-1800-2750-\n"
      "[SNXD002]\nBEST=QN100-600-500-LU\nKA=3\n");
  // The width stays as it was before the call (-5).
  EXPECT_EQ(Decode("SNXD000"), (Decoded{.kd = 200, .height = 900, .length = 1500, .count = 7, .width = -5,
                                         .profile = 33, .perforated = -1, .qlm = 0, .uCaps = 0, .seal = 0,
                                         .pressure = 0}));
  // This section has no KA, so the count falls back to 1.
  EXPECT_EQ(Decode("SNXD001"), (Decoded{.kd = 100, .height = 1800, .length = 2750, .count = 1, .width = -5,
                                         .profile = 33, .perforated = 0, .qlm = 0, .uCaps = 0, .seal = 0,
                                         .pressure = 0}));
  // The last part "LU" holds two letters: L sets the perforated sheet and U the U-caps.
  EXPECT_EQ(Decode("SNXD002"), (Decoded{.kd = 100, .height = 600, .length = 500, .count = 3, .width = -5,
                                         .profile = 33, .perforated = -1, .qlm = 0, .uCaps = -1, .seal = 0,
                                         .pressure = 0}));
}

// The re-pricing run checks and decodes a stored code in one pass: what
// that gives must be what the decoder reads from the section.
TEST_F(OrderCode, ACheckedCodeDecodesAsTheDecoderReadsIt) {
  // One QLM row has KA 9 beside a count of 6 in its code, so a reader that took the wrong one
  // would differ. The row with 999 and 99999 sits exactly on kMaxStoredCount and
  // kMaxStoredDimension, and "UL" has the QN letters in the other order.
  struct Case {
    const char* code;
    const char* ka;
  } cases[] = {
      {"QLM100-4-1200-1500-2000---", "4"},          {"QLM100-4-1200-1500-2000-L-C2-S40N", "4"},
      {"QLM200-6-2002-550-750---S40N", "6"},        {"QLM200-6-2000-1500-1000-L--S20", "9"},
      {"QLM100-4-1200-1500-2000-L-III", "4"},       {"QLM100-4-1200-1500-2000", "4"},
      {"QLM100-2-400-600-1000--B-S30\xc3\x9c", "2"}, {"QLM200-999-99999-1-99999-L-Dr2-", "1"},
      {"QLM100-1-150-300-500--2-S20", "1"},         {"QN200-900-1500-L", "3"},
      {"QN100-2400-1500-", "1"},                    {"QN100-2400-1500", "12"},
      {"QN100-600-500-UL", "999"},                  {"QN200-300-750-U", "2"},
  };
  std::string project;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    project += "[SNXD" + std::to_string(300 + i) + "]\nBEST=" + cases[i].code + "\nKA=" + cases[i].ka + "\n";
  UseProject(project);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    snx::StoredOrderCode read;
    // Has to equal the start width in Decoded; with the record's own default of 0 the QN rows
    // would not compare equal.
    read.width = -5;  // a QN code leaves it
    std::string why;
    // ASSERT ends the test here, since the fields of a refused code are not worth comparing.
    ASSERT_TRUE(snx::ReadStoredOrderCode(c.code, c.ka, read, why)) << c.code << " " << why;
    const Decoded d{.kd = read.kd, .height = read.height, .length = read.length, .count = read.count,
                    .width = read.width, .profile = read.profileNumber, .perforated = read.perforatedSheet,
                    .qlm = read.seriesQLM, .uCaps = read.uCaps, .seal = read.sealClass3,
                    .pressure = read.pressureClass2};
    EXPECT_EQ(d, Decode("SNXD" + std::to_string(300 + i))) << c.code;
  }
}

// Without BEST the decoder still writes everything but the width: the dimensions become 0, the
// profile 33, and the count still comes from KA.
TEST_F(OrderCode, AMissingCodeDecodesAsAnEmptyQnCode) {
  UseProject("[SNXD000]\nKA=2\n");
  EXPECT_EQ(Decode("SNXD000"), (Decoded{.kd = 0, .height = 0, .length = 0, .count = 2, .width = -5,
                                         .profile = 33, .perforated = 0, .qlm = 0, .uCaps = 0, .seal = 0,
                                         .pressure = 0}));
}

}  // namespace
