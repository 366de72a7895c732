// Display colours (modFARBE) and the legend window that shows them.
#include "foundation/frmLGND.h"

#include "foundation/dialogs_testutil.h"
#include "foundation/modFARBE.h"

namespace {

using dialogs_test::DialogTest;

constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

class Colours : public DialogTest {};

TEST_F(Colours, WithoutSettingsEveryStateHasItsBuiltInColours) {
  LoadColours();  // the settings file does not exist
  const std::int32_t white = Rgb(255, 255, 255);
  const std::array<std::int32_t, 10> back = {Rgb(0, 192, 0),   white, Rgb(255, 192, 128), Rgb(224, 224, 128), white,
                                             Rgb(0, 192, 0),   white, Rgb(255, 192, 128), Rgb(224, 224, 128), white};
  // The second set's text readable on every background, white ones too.
  const std::int32_t blue = Rgb(0, 0, 192);
  const std::array<std::int32_t, 10> fore = {0, 0, 0, 0, 0, blue, blue, blue, blue, blue};
  for (size_t i = 0; i < 10; ++i) EXPECT_NE(fore[i], back[i]) << i;
  EXPECT_EQ(CellBackColour, back);
  EXPECT_EQ(CellForeColour, fore);
}

TEST_F(Colours, TheUsersSectionOverridesDefaultWhichOverridesTheBuiltInValue) {
  WriteSettings(
      "[DEFAULT]\nBG20=255,0,0\nFG41=0,0,128\n"
      "[" + dialogs_test::kUser + "]\nFG41=1,2,3\nBG01=0,0,255\n"
      "[Jemand]\nBG20=9,9,9\n");
  LoadColours();
  EXPECT_EQ(CellBackColour[2], Rgb(255, 0, 0));    // state 2, set 0: from DEFAULT
  EXPECT_EQ(CellBackColour[7], Rgb(255, 192, 128)); // state 2, set 1: built in
  EXPECT_EQ(CellForeColour[9], Rgb(1, 2, 3));      // state 4, set 1: the user's own value wins
  EXPECT_EQ(CellBackColour[5], Rgb(0, 0, 255));    // state 0, set 1: only in the user's section

  // Every other user gets DEFAULT's red background for state 2 in set 0.
  UserNameCache = "Anderer";
  LoadColours();
  EXPECT_EQ(CellBackColour[2], Rgb(255, 0, 0));
  EXPECT_EQ(CellForeColour[9], Rgb(0, 0, 128));
  EXPECT_EQ(CellBackColour[5], Rgb(0, 192, 0));
}

TEST_F(Colours, ValuesAreReadPieceByPieceAndKeptWithinTheColourRange) {
  struct Case {
    const char* value;
    std::int32_t colour;
  } cases[] = {
      {"0,192,0", Rgb(0, 192, 0)},
      {"128", Rgb(128, 0, 0)},          // no commas: red only
      {"10,20", Rgb(10, 20, 0)},
      {"", 0},
      {"a,b,c", 0},                     // pieces without a number count as 0
      {" 12x,7 ,3;4", Rgb(12, 7, 3)},   // each number read from the start of its piece
      {"1.5,2.5,3.49", Rgb(2, 2, 3)},   // rounded, halves to the even neighbour
      {"300,-4,99999999999", Rgb(255, 0, 255)},  // held within 0..255, no overflow
  };
  for (const Case& c : cases) {
    WriteSettings(std::string("[DEFAULT]\nBG30=") + c.value + "\n");
    LoadColours();
    EXPECT_EQ(CellBackColour[3], c.colour) << '"' << c.value << '"';
  }
}

class Legend : public DialogTest {};

TEST_F(Legend, ShowsEveryStateInBothSetsWithTheCurrentColours) {
  WriteSettings("[DEFAULT]\nBG20=255,0,0\nFG41=0,0,128\n");
  LoadColours();
  testprog::MainWindow& main = OpenMain();
  ui::user::Click(main.mnuLGND);

  frmLGND* legend = ui::LoadedDefault<frmLGND>();
  ASSERT_NE(legend, nullptr);
  EXPECT_TRUE(legend->Visible());
  EXPECT_FALSE(legend->IsModal());
  EXPECT_EQ(ui::ActiveForm(), legend);
  EXPECT_EQ(legend->Caption(), "Legende");
  EXPECT_EQ(legend->Icon(), testprog::TestIcon());
  EXPECT_EQ(legend->Label1.Caption(), "Normal");
  EXPECT_EQ(legend->Label2.Caption(), "Eilig");
  EXPECT_EQ(legend->cmdOK.Caption(), "OK");

  const char* captions[] = {"geeignet", "nicht geeignet", "nicht verf\xC3\xBC" "gbar", "Grenzwert",
                            "nicht berechnet"};
  double previousTop = -1;
  for (int state = 0; state <= 4; ++state) {
    const ui::Label& caption = legend->Label4[state];
    EXPECT_EQ(caption.Caption(), captions[state]);
    EXPECT_GT(caption.Top(), previousTop);  // state 0 at the top
    previousTop = caption.Top();
    for (int set = 0; set <= 1; ++set) {
      const ui::Label& sample = legend->Label3[2 * state + set];
      SCOPED_TRACE("state " + std::to_string(state) + " set " + std::to_string(set));
      EXPECT_EQ(sample.BackColor(), CellBackColour[set * 5 + state]);
      EXPECT_EQ(sample.ForeColor(), CellForeColour[set * 5 + state]);
      EXPECT_EQ(sample.Caption(), state == 4 ? " ***" : "XXX ");
      EXPECT_EQ(sample.Top(), caption.Top());  // on the row of its state
    }
    // Set 0 in the left column, set 1 in the right one, under their headings.
    EXPECT_LT(legend->Label3[2 * state].Left(), legend->Label3[2 * state + 1].Left());
    EXPECT_EQ(legend->Label3[2 * state].Left(), legend->Label1.Left());
    EXPECT_EQ(legend->Label3[2 * state + 1].Left(), legend->Label2.Left());
  }
  EXPECT_EQ(legend->Label3[4].BackColor(), Rgb(255, 0, 0));
  EXPECT_EQ(legend->Label3[9].ForeColor(), Rgb(0, 0, 128));
}

TEST_F(Legend, ClosesWhenTheUserClicksIntoTheMainWindowAndShowsFreshTablesNextTime) {
  LoadColours();
  testprog::MainWindow& main = OpenMain();
  ui::user::Click(main.mnuLGND);
  ASSERT_NE(ui::LoadedDefault<frmLGND>(), nullptr);

  ui::user::Activate(main);
  EXPECT_EQ(ui::LoadedDefault<frmLGND>(), nullptr);
  EXPECT_EQ(ui::ActiveForm(), &main);

  // Created anew, the legend shows the tables as they are now.
  CellBackColour[0] = Rgb(1, 2, 3);
  ui::user::Click(main.mnuLGND);
  frmLGND* again = ui::LoadedDefault<frmLGND>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Label3[0].BackColor(), Rgb(1, 2, 3));

  ui::user::Click(again->cmdOK);
  EXPECT_EQ(ui::LoadedDefault<frmLGND>(), nullptr);
}

TEST_F(Legend, EscapeAndEnterCloseIt) {
  LoadColours();
  testprog::MainWindow& main = OpenMain();
  for (int key : {ui::vbKeyEscape, ui::vbKeyReturn}) {
    ui::user::Click(main.mnuLGND);
    frmLGND* legend = ui::LoadedDefault<frmLGND>();
    ASSERT_NE(legend, nullptr);
    ui::user::PressKey(*legend, key);
    EXPECT_EQ(ui::LoadedDefault<frmLGND>(), nullptr) << key;
  }
}

}  // namespace
