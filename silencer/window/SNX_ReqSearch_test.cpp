// The size search against an inlet requirement, through the window: the
// requirement dialog puts the fan in force, the calculation lists what
// keeps the level behind the silencer under the permitted one.
#include <cmath>

#include "foundation/SPRACHEN.h"
#include "platform/forms_input.h"
#include "platform/vbconvert.h"
#include "silencer/engine/DampingTables.h"
#include "silencer/engine/SilencerSettings.h"
#include "silencer/window/SnxDialogs.h"
#include "silencer/window/snx_testutil.h"

namespace {

using snx::SNX_DIM;

// Fills the dialog and confirms it before the calculation runs, so the search works on values
// entered as a user would. Behind then works out the level for a listed size again, without the
// bisection.
class RequirementRoad : public SnxTest {
 protected:
  // 85 dB in every band in front of the silencer, `permitted` behind it.
  SNX_DIM& WithRequirement(const std::string& permitted) {
    SNX_DIM& w = Start();
    ui::user::Click(w.cmdToAnf);
    snx::frmAnforderung& q = ui::Default<snx::frmAnforderung>();
    for (int i = 0; i < 8; ++i) {
      ui::user::Focus(q.Text2[i]);
      q.Text2[i].SetText("85");
    }
    q.txtLW.SetText(permitted);
    ui::user::Click(q.cmdOK);
    w.Text1[8].SetText("5000");
    return w;
  }
  static double Behind(SNX_DIM& w, int kd, int lengthIndex, int gap) {
    snx::Octaves loss{};
    // The same thickness index as in the search: 100 gives 0, 200 gives 1.
    snx::DampingSpectrum(static_cast<std::int16_t>(kd / 100 - 1), static_cast<std::int16_t>(lengthIndex), gap, loss);
    return w.OutletLevel(loss);
  }
};

TEST_F(RequirementRoad, APermittedLevelThatNoGapMeetsListsNothing) {
  SNX_DIM& w = WithRequirement("21");
  ui::TestFrontEnd().ExpectMsgBox(LngText("ErrCalc0"));
  ui::user::Click(w.cmdCALC);
  // Two rows are the empty grid: the captions and the hidden row 1.
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_EQ(w.SilencerCalcErrors[0], 1);
  EXPECT_FALSE(snx::gEinga2.empty()) << "the requirement line is kept for the position";
}

TEST_F(RequirementRoad, ListedGapsMeetTheTargetInStepsOfTheGapStep) {
  // Step 1 keeps the gap as found, step 5 makes the search round it down.
  for (std::int32_t step : {1, 5}) {
    SNX_DIM& w = WithRequirement("70");
    snx::SilencerSettings.dS = step;
    ui::user::Click(w.cmdCALC);
    ui::FlexGrid& g = w.FGErgebnis;
    // Without a result row the checks in the loop below would pass unseen.
    ASSERT_GT(g.Rows(), 2) << step;
    for (int r = 2; r < g.Rows(); ++r) {
      const int kd = vb::CLng(vb::Val(g.TextMatrix(r, 2)));
      const int gap = vb::CLng(vb::Val(g.TextMatrix(r, 4)));
      const int length = vb::CLng(vb::Val(g.TextMatrix(r, 7)));
      EXPECT_EQ(gap % step, 0) << r;
      // Strictly below 70, as the search itself compares.
      EXPECT_LT(Behind(w, kd, snx::LengthIndex(length), gap), 70) << r;
    }
    ui::Unload(w);
  }
}

TEST_F(RequirementRoad, GapForTargetLevelIsTheWidestThatMeetsIt) {
  SNX_DIM& w = WithRequirement("70");
  snx::CandidateSize.KD = 100;
  // Set by hand because GapForTargetLevel is called without RequirementSearch, which otherwise
  // sets twice the thickness.
  w.FieldMaximum[13] = 200;
  for (int lengthIndex : {0, 2, 6, 10}) {
    snx::CandidateSize.LengthIndex = lengthIndex;
    const std::int32_t gap = w.GapForTargetLevel();
    if (gap == 0) {
      // A 0 is right only if the narrowest gap already misses the target.
      EXPECT_GE(Behind(w, 100, lengthIndex, static_cast<int>(w.FieldMinimum[13])), 70);
      continue;
    }
    EXPECT_LT(Behind(w, 100, lengthIndex, gap), 70) << lengthIndex;
    // The upper limit 200 is not probed, so a result of 199 says nothing about it. Below that, the
    // next gap was probed and failed.
    if (gap + 1 < 200) {
      EXPECT_GE(Behind(w, 100, lengthIndex, gap + 1), 70) << lengthIndex;
    }
  }
}

TEST_F(RequirementRoad, AGapOffTheStepIsRefused) {
  SNX_DIM& w = WithRequirement("70");
  snx::SilencerSettings.dS = 5;
  w.Text1[13].SetText("53");
  ui::TestFrontEnd().ExpectMsgBox(LngText("ErrCalc5"));
  ui::user::Click(w.cmdCALC);
  // Index 5 sets this refusal apart from index 0, which the search uses for a gap under the lower
  // limit.
  EXPECT_EQ(w.SilencerCalcErrors[5], 1);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
}

}  // namespace
