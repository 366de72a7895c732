// How a size becomes a result row: the housing checks of the series QLM,
// the cells and their formats, the row limit, and the octave columns
// between catalogue and measured values.
#include "platform/forms_input.h"
#include "silencer/window/snx_testutil.h"

namespace {

using snx::CandidateSize;
using snx::SilencerOptions;
using snx::SNX_DIM;

class ResultRows : public SnxTest {
 protected:
  SNX_DIM& StartQn() {
    SNX_DIM& w = Start();
    w.cmbTyp.SetListIndex(1);  // series QN: no housing checks
    return w;
  }
  // A size as the search hands it over.
  static void Size(std::int32_t kd, std::int32_t gap, std::int32_t count, std::int32_t width, std::int32_t height,
                   std::int32_t length) {
    snx::CandidateSizeRecord& c = CandidateSize;
    c = {};
    c.KD = kd;
    c.Sp = gap;
    c.KA = count;
    c.Bm = width;
    c.Hm = height;
    c.Lm = length;
    c.GapTotal = count * gap;
    c.SplitterTotal = count * kd;
    c.Vol = 3000;
  }
};

TEST_F(ResultRows, TheRowShowsTheSizeWithItsFormats) {
  SNX_DIM& w = StartQn();
  snx::RequirementOff = 0;  // the search has set the flow values already
  snx::VolumeFlowGiven = -1;
  Size(100, 100, 3, 600, 600, 1000);
  CandidateSize.Lw = 19.4;
  CandidateSize.dP = 42.4;
  w.ErgebnisInsGrid();
  ASSERT_EQ(w.FGErgebnis.Rows(), 3);
  const char* expected[] = {"", "QN", "100", "3", "100", "600", "600", "1000", "42", "<20"};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(w.FGErgebnis.TextMatrix(2, c), expected[c]) << c;
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 18), "3000");
  CandidateSize.Lw = 19.6;
  w.ErgebnisInsGrid();
  EXPECT_EQ(w.FGErgebnis.TextMatrix(3, 9), "20");
  EXPECT_EQ(w.FGErgebnis.Row(), 3);
}

TEST_F(ResultRows, OctaveLossesAreCappedAt50OnlyAsCatalogueValues) {
  SNX_DIM& w = StartQn();
  snx::RequirementOff = 0;
  // 100 mm splitters, gap 50 mm, 3 m: 82.5 dB at 1 kHz, 85.6 dB at 2 kHz.
  Size(100, 50, 3, 450, 600, 3000);
  w.ErgebnisInsGrid();
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 14), "50");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 15), "50");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 10), "7");
  ui::user::Click(w.mnuGrMe);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 14), "83");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 15), "86");
  EXPECT_EQ(w.lblWertArt.ForeColor(), 255);
}

TEST_F(ResultRows, TheGridHoldsAtMost499Rows) {
  SNX_DIM& w = StartQn();
  snx::RequirementOff = 0;
  Size(100, 100, 3, 600, 600, 1000);
  for (int i = 0; i < 498; ++i) w.ErgebnisInsGrid();
  ui::TestFrontEnd().ExpectMsgBox("voll");
  w.ErgebnisInsGrid();  // the 499th, with the message
  EXPECT_EQ(w.FGErgebnis.Rows(), 501);
  w.ErgebnisInsGrid();  // no message, no row
  EXPECT_EQ(w.FGErgebnis.Rows(), 501);
}

TEST_F(ResultRows, HousingsThatCannotBeBuiltAreRefusedWithTheirReason) {
  SNX_DIM& w = Start();  // series QLM
  w.cmbDick.SetListIndex(0);
  snx::RequirementOff = 0;
  // Nine splitters need a divided width, which is not chosen.
  Size(100, 100, 9, 1800, 600, 1000);
  w.ErgebnisInsGrid();
  EXPECT_EQ(w.SilencerCalcErrors[1], 1);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  // With the divided width chosen, a height above 1800 mm cannot be built.
  w.SilencerCalcErrors = {};
  ui::user::Click(w.mnuTeilB);
  Size(100, 100, 9, 1800, 1900, 1000);
  w.ErgebnisInsGrid();
  EXPECT_EQ(w.SilencerCalcErrors[6], 1);
  EXPECT_EQ(w.SilencerCalcErrors[1], 0);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  // Divided in width and not too tall: the joint adds 10 mm.
  Size(100, 100, 9, 1800, 600, 1000);
  w.ErgebnisInsGrid();
  ASSERT_EQ(w.FGErgebnis.Rows(), 3);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 5), "1810");
}

TEST_F(ResultRows, ASizeWithoutAPriceKeepsItsRowWithAnEmptyPrice) {
  SNX_DIM& w = StartQn();
  snx::RequirementOff = 0;
  Size(100, 100, 3, 600, 600, 1000);
  w.ErgebnisInsGrid();
  EXPECT_NE(w.FGErgebnis.TextMatrix(2, 20), "");
  // A price list without QN splitters.
  snx::SetPriceFile(dir / "PLREPRICE.DAT");
  w.ErgebnisInsGrid();
  ASSERT_EQ(w.FGErgebnis.Rows(), 4);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(3, 20), "");
}

}  // namespace
