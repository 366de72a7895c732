// The size search against a window that only holds the fields and keeps
// every size handed to it: heights rounded to the height step, the gaps
// between measured rows, and the limit of the widest gap.
#include <vector>

#include "platform/scripted_frontend.h"
#include "silencer/engine/CandidateSize.h"
#include "silencer/engine/DampingTables.h"
#include "silencer/engine/MainWindow.h"
#include "silencer/engine/Optimization.h"
#include "silencer/engine/RequiredGap.h"
#include "silencer/engine/SeriesTables.h"
#include "silencer/engine/SilencerSettings.h"
#include "silencer/engine/engine_testutil.h"

namespace {

using namespace snx;

class FieldsOnly : public SilencerMainWindow {
 public:
  std::string FieldText(int index) override { return texts[index]; }
  void SetFieldText(int index, const std::string& text) override { texts[index] = text; }
  std::string ThicknessText() override { return "100 und 200 mm"; }
  int ThicknessIndex() override { return 2; }
  void ErgebnisInsGrid() override { sizes.push_back(CandidateSize); }
  void LeereGrid() override {}
  void SpaltenWahl() override {}
  void ZeileFett() override {}
  void NeueOptimierung() override {}
  std::string texts[20];
  std::vector<CandidateSizeRecord> sizes;
};

class Search : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InitDampingTables();
    InitSeriesTables();
    SilencerSettings.dH = 50;
    SilencerSettings.dS = 1;
    SilencerSettings.dP = 150;  // no preset pressure-drop limit
    SetMainWindowProvider([this]() -> SilencerMainWindow& { return w; });
  }
  void TearDown() override {
    SetMainWindowProvider({});
    EngineTest::TearDown();
  }
  FieldsOnly w;
};

TEST_F(Search, RequiredHeightsGoToTheHeightStepWithFivePercentLeeway) {
  // One splitter, gap 100 mm, 10 m/s in the gaps: the required height is
  // the volume flow / 3.6 mm.
  struct Case {
    const char* flow;
    std::int32_t height;
  } cases[] = {{"4464", 1200}, {"864", 250}, {"900", 250}, {"4500", 1250}};
  SilencerOptions.SeriesQLM = 0;
  for (const Case& c : cases) {
    w.sizes.clear();
    w.texts[8] = c.flow;
    w.texts[10] = "10";
    w.texts[13] = "100";
    w.texts[14] = "1";
    VolumeFlowGiven = -1;
    RunOptimization();
    ASSERT_FALSE(w.sizes.empty()) << c.flow;
    for (const CandidateSizeRecord& s : w.sizes) {
      EXPECT_EQ(s.Hm, c.height) << c.flow << " " << s.KD << " " << s.Lm;
      EXPECT_EQ(s.KA, 1);
      EXPECT_EQ(s.Sp, 100);
      EXPECT_EQ(s.Bm, 100 + s.KD);
    }
  }
}

TEST_F(Search, AFixedHeightAbove1800IsPinnedWithItsJoint) {
  SilencerOptions.SeriesQLM = 0;
  w.texts[8] = "20000";
  w.texts[10] = "10";
  w.texts[13] = "100";
  w.texts[16] = "2000=";
  VolumeFlowGiven = -1;
  RunOptimization();
  ASSERT_FALSE(w.sizes.empty());
  std::vector<std::int32_t> lengths;
  for (const CandidateSizeRecord& s : w.sizes) {
    EXPECT_EQ(s.Hm, 1990);
    if (s.KD == 100) lengths.push_back(s.Lm);
  }
  // Only the first fitting count per length.
  for (size_t i = 1; i < lengths.size(); ++i) EXPECT_NE(lengths[i], lengths[i - 1]);
}

TEST_F(Search, LossesBetweenMeasuredGapsAreLinearInTheInverseGap) {
  CurrentKind.KindCode = 4;  // 200 mm splitters
  SelectKind();
  ASSERT_EQ(CurrentKind.SelectStatus, 0);
  CurrentLength = 500;
  CurrentGap = 120;
  InterpolateRows(0, 7);
  // Between the gaps 100 (rows 4 to 6) and 150 (rows 7 to 9) at 500 mm.
  for (int b = 0; b < 8; ++b)
    EXPECT_NEAR(LossBuffer[static_cast<size_t>(b)], (DampingRows[4][b + 2] + DampingRows[7][b + 2]) / 2.0, 1e-4) << b;
  CurrentGap = 100;
  CurrentLength = 1250;
  InterpolateRows(0, 7);
  for (int b = 0; b < 8; ++b)
    EXPECT_NEAR(LossBuffer[static_cast<size_t>(b)], (DampingRows[4][b + 2] + DampingRows[5][b + 2]) / 2.0, 1e-4) << b;
}

TEST_F(Search, WithAStepThatDoesNotDivideTheWidestGapNoGapGoesBeyondIt) {
  // A requirement that even the widest gap over-fulfils, and a step that
  // does not divide the widest gap.
  SilencerSettings.dS = 30;
  w.texts[4] = "1";
  FillFromRequirement();
  for (int r = 0; r < 22; ++r) {
    const std::int16_t gap = RequiredGapTable[static_cast<size_t>(r)][0];
    EXPECT_LE(gap, r < 11 ? 400 : 200) << r;
  }
  EXPECT_EQ(RequiredGapTable[11][0], 200);  // 100 mm splitters, 500 mm
}

}  // namespace

namespace {

// Without a language file a message shows its key, "<n>#".
TEST_F(Search, AWrongFieldIsReportedByNumberAndEmptied) {
  struct Case {
    int field;
    const char* text;
    const char* message;  // "" none
  } cases[] = {
      {17, "1100=", "23#"}, {17, "1000=", ""},  {17, "1100", ""},   {17, "3500", "20#"}, {16, "100", "40#"},
      {16, "6000=", "41#"}, {16, "6000", ""},   {15, "100", "30#"}, {15, "30000=", "31#"}, {14, "41", "17#"},
      {14, "35", ""},       {12, "19.4", "3#"}, {12, "20", ""},     {10, "20", "45#"},    {10, "19", ""},
  };
  for (const Case& c : cases) {
    for (std::string& t : w.texts) t.clear();
    w.texts[c.field] = c.text;
    if (*c.message) ui::TestFrontEnd().ExpectMsgBox(c.message);
    CheckField(c.field);
    EXPECT_EQ(w.texts[c.field], *c.message ? "" : c.text) << c.field << " " << c.text;
  }
  // A fixed width of 3000 is within reach of a QLM divided in width.
  SilencerOptions.SplitWidth = -1;
  w.texts[15] = "3000=";
  CheckField(15);
  EXPECT_EQ(w.texts[15], "3000=");
}

TEST_F(Search, OctavesWithAGapAndAFixedLengthLoseTheFieldLastUsed) {
  w.texts[3] = "12";
  w.texts[13] = "100";
  w.texts[17] = "1000=";
  w.texts[8] = "3000";
  w.texts[10] = "10";
  CurrentInputField = 13;
  ui::TestFrontEnd().ExpectMsgBox("50#");
  // The requirement and the length are calculated without the gap.
  RunOptimization();
  ASSERT_FALSE(w.sizes.empty());
  for (const CandidateSizeRecord& s : w.sizes) EXPECT_EQ(s.Lm, 1000);
  EXPECT_EQ(w.texts[13], "");
  EXPECT_EQ(w.texts[3], "12");
  EXPECT_EQ(w.texts[17], "1000=");
}

TEST_F(Search, ACountNoSeriesOfTheChoiceAllowsIsTheReasonWhenNothingFits) {
  SilencerOptions.SeriesQLM = -1;  // QLM: at most 8 splitters
  w.texts[8] = "3000";
  w.texts[13] = "100";
  w.texts[14] = "35";
  w.texts[10] = "10";
  ui::TestFrontEnd().ExpectMsgBox("64#");
  RunOptimization();
  EXPECT_TRUE(w.sizes.empty());
  EXPECT_EQ(w.texts[9], "");  // the preset of 150 Pa is above 100
}

}  // namespace
