// The sort dialog and the sort settings the program fills at its start.
#include "foundation/frmSort.h"

#include "foundation/dialogs_testutil.h"

namespace {

using dialogs_test::DialogTest;

// The weather louvre program's result columns; the test language has no
// text for "Aasor", so that column is not offered.
const char* kLouvreTokens = "X Typ Bm Hm Lm Aa dP Lw va Vol kg p1";

// Each test starts from SortSettings filled anew, with the three levels ascending on one column. A
// test that needs another start overwrites SortKey and SortDir before it shows the dialog, because
// Form_Activate copies them into the controls at that moment.
class SortDialog : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The captions are looked up during this call, so the language has to be set before it. 11 is
    // a column number, not a list position: "p1" is column 11 but sits at position 10, since "Aa"
    // takes no position.
    InitSortSettings(kLouvreTokens, 11);
  }

  // Shows the dialog modally; the person does `action` in it.
  void ShowSort(std::function<void(frmSort&)> action) {
    // The action is registered first, because a modal Show does not return until the dialog is
    // closed. For the same reason the action has to end with a step that hides the dialog.
    ui::TestFrontEnd().ExpectModal("frmSort", [action](ui::Form& f) { action(static_cast<frmSort&>(f)); });
    // The dialog's buttons only hide the default instance, so a second call within a test meets
    // the same form: Form_Load does not run again, Form_Activate does.
    ui::Default<frmSort>().Show(ui::vbModal);
  }

  // These are positions in the lists, not column numbers. Behind the missing column the two differ
  // by one, so column 6 is read here as 5.
  static std::array<int, 3> ListPositions(const frmSort& d) {
    return {d.Combo1[0].ListIndex(), d.Combo1[1].ListIndex(), d.Combo1[2].ListIndex()};
  }
  static std::array<bool, 3> Ascending(const frmSort& d) {
    // Exactly one button of each pair must be on; with that checked, optAuf alone tells the
    // direction.
    for (int i = 0; i < 3; ++i) EXPECT_NE(d.optAuf[i].Value(), d.optAb[i].Value()) << "level " << i;
    return {d.optAuf[0].Value(), d.optAuf[1].Value(), d.optAuf[2].Value()};
  }
};

TEST_F(SortDialog, StartValuesOfferOnlyColumnsWithACaption) {
  const std::vector<std::string> captions = {"Auswahl", "Typ", "Breite", "H\xC3\xB6he", "L\xC3\xA4nge", "",
                                             "Druckverlust", "Schallleistung", "Geschwindigkeit",
                                             "Volumenstrom", "Gewicht", "Preis"};
  EXPECT_EQ(SortSettings.SortCaption, captions);
  // The columns behind the missing one move up one list position.
  EXPECT_EQ(SortSettings.SortListIndex, (std::vector<std::int16_t>{0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 9, 10}));
  // The list has one entry per token, 12 in all, but 11 columns are offered. The last entry
  // belongs to no list position and is left out of the comparison.
  const std::vector<std::int16_t> columnOf(SortSettings.SortColumnOfListIndex.begin(),
                                           SortSettings.SortColumnOfListIndex.begin() + 11);
  EXPECT_EQ(columnOf, (std::vector<std::int16_t>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(SortSettings.SortKey, (std::array<std::int16_t, 3>{11, 11, 11}));
  EXPECT_EQ(SortSettings.SortDir, (std::array<std::int16_t, 3>{1, 1, 1}));
  // Red sits in the lowest byte. Level i has 255 - 48 * i in red and green and 48 * i in blue,
  // which for i = 2 gives 159, 159 and 96.
  auto rgb = [](double r, double g, double b) { return r + 256 * g + 65536 * b; };
  EXPECT_EQ(SortSettings.SortLevelColour,
            (std::array<double, 3>{rgb(255, 255, 0), rgb(207, 207, 48), rgb(159, 159, 96)}));
}

TEST_F(SortDialog, LoadingStacksThreeLevelsAndFillsTheirLists) {
  ShowSort([](frmSort& d) {
    EXPECT_EQ(d.Caption(), "Sortierung");
    const double gap = d.Frame1[0].Top();
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE("level " + std::to_string(i));
      const ui::Frame& frame = d.Frame1[i];
      EXPECT_TRUE(frame.Visible());
      if (i > 0) {
        // With the designed measures the tops are 120, then 855 + 120 + 120 = 1095, then 855 +
        // 1095 + 120 = 2070.
        EXPECT_EQ(frame.Top(), d.Frame1[0].Height() + d.Frame1[i - 1].Top() + gap);
      }
      EXPECT_EQ(d.Combo1[i].Container(), &frame);
      // Option buttons exclude one another within their container, so a pair left outside its own
      // frame would share one choice with another level.
      EXPECT_EQ(d.optAuf[i].Container(), &frame);
      EXPECT_EQ(d.optAb[i].Container(), &frame);
      EXPECT_TRUE(d.Combo1[i].IsShown());
      EXPECT_EQ(d.Combo1[i].Left(), d.Combo1[0].Left());
      EXPECT_EQ(d.optAb[i].Top(), d.optAb[0].Top());
      EXPECT_EQ(d.optAuf[i].Caption(), "aufsteigend");
      EXPECT_EQ(d.optAb[i].Caption(), "absteigend");
      EXPECT_EQ(d.Combo1[i].ListCount(), 11);
      EXPECT_EQ(d.Combo1[i].List(4), "L\xC3\xA4nge");
      EXPECT_EQ(d.Combo1[i].List(5), "Druckverlust");
    }
    // The frame captions are keys too ("2." has a text in the test language).
    EXPECT_EQ(d.Frame1[0].Caption(), "1.");
    // TranslateForm runs at the end of Form_Load, after the created frames got their numbers as
    // captions; run earlier, it would miss levels 2 and 3.
    EXPECT_EQ(d.Frame1[1].Caption(), "Zweitens");
    EXPECT_EQ(d.Frame1[2].Caption(), "3.");
    const double buttonTop = d.Frame1[2].Height() + d.Frame1[2].Top() + gap;
    EXPECT_EQ(d.Command1.Top(), buttonTop);
    EXPECT_EQ(d.Command2.Top(), buttonTop);
    EXPECT_EQ(d.Height(), 2 * d.Command1.Height() + buttonTop + gap);
    EXPECT_EQ(d.Command1.Caption(), "OK");
    EXPECT_EQ(d.Command2.Caption(), "Abbrechen");
    ui::user::Click(d.Command2);
  });
}

TEST_F(SortDialog, OkStoresTheChosenColumnsAndDirections) {
  SortSettings.SortKey = {3, 2, 11};
  SortSettings.SortDir = {1, -1, 1};
  ShowSort([](frmSort& d) {
    EXPECT_EQ(ListPositions(d), (std::array<int, 3>{3, 2, 10}));
    EXPECT_EQ(Ascending(d), (std::array<bool, 3>{true, false, true}));
    ui::user::SelectItem(d.Combo1[0], 5);  // Druckverlust: column 6
    ui::user::Click(d.optAb[0]);
    ui::user::SelectItem(d.Combo1[2], 5);  // the same column on another level is fine
    ui::user::Click(d.optAuf[1]);
    ui::user::Click(d.Command1);
  });
  EXPECT_FALSE(ui::LoadedDefault<frmSort>()->Visible());  // hidden, kept for the run
  // Position 5 was turned back into column 6 through SortColumnOfListIndex. Stored as a position
  // it would name "Aa", which is not offered.
  EXPECT_EQ(SortSettings.SortKey, (std::array<std::int16_t, 3>{6, 2, 6}));
  EXPECT_EQ(SortSettings.SortDir, (std::array<std::int16_t, 3>{-1, 1, 1}));

  // OK without changes stores the same again; the next showing shows them.
  ShowSort([](frmSort& d) {
    EXPECT_EQ(ListPositions(d), (std::array<int, 3>{5, 2, 5}));
    EXPECT_EQ(Ascending(d), (std::array<bool, 3>{false, true, true}));
    ui::user::Click(d.Command1);
  });
  EXPECT_EQ(SortSettings.SortKey, (std::array<std::int16_t, 3>{6, 2, 6}));
  EXPECT_EQ(SortSettings.SortDir, (std::array<std::int16_t, 3>{-1, 1, 1}));
}

TEST_F(SortDialog, CancelDiscardsTheChangesAndTheNextShowingShowsThePreviousChoice) {
  SortSettings.SortKey = {0, 1, 2};
  ShowSort([](frmSort& d) {
    ui::user::SelectItem(d.Combo1[1], 9);
    ui::user::Click(d.optAb[2]);
    ui::user::Click(d.Command2);
  });
  EXPECT_EQ(SortSettings.SortKey, (std::array<std::int16_t, 3>{0, 1, 2}));
  EXPECT_EQ(SortSettings.SortDir, (std::array<std::int16_t, 3>{1, 1, 1}));
  // The controls still hold the discarded choices from the first showing; Form_Activate overwrites
  // them from the unchanged settings.
  ShowSort([](frmSort& d) {
    EXPECT_EQ(ListPositions(d), (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(Ascending(d), (std::array<bool, 3>{true, true, true}));
    ui::user::PressKey(d, ui::vbKeyEscape);  // the cancel button
  });
  EXPECT_FALSE(ui::LoadedDefault<frmSort>()->Visible());
}

TEST_F(SortDialog, AKeyNamingAColumnThatIsNotOfferedShowsTheFirstColumn) {
  SortSettings.SortKey = {5, 11, 5};  // column 5 (Aa) has no caption
  ShowSort([](frmSort& d) {
    // Column 5 kept the 0 that SortListIndex was filled with, and 0 is also the position of the
    // first column.
    EXPECT_EQ(ListPositions(d), (std::array<int, 3>{0, 10, 0}));
    EXPECT_EQ(d.Combo1[0].Text(), "Auswahl");
    ui::user::Click(d.Command1);
  });
  // OK stores what the lists show, so key 5 turns into 0 although nobody touched those lists.
  EXPECT_EQ(SortSettings.SortKey, (std::array<std::int16_t, 3>{0, 11, 0}));
}

TEST_F(SortDialog, ClosesOnLosingActivationOnlyWhereTheProgramSaysSo) {
  testprog::MainWindow& main = OpenMain();
  struct Case {
    SuiteProgram program;
    bool hides;
  } cases[] = {{SuiteProgram::Louvre, false}, {SuiteProgram::AirOutlet, true}, {SuiteProgram::Silencer, true}};
  for (const Case& c : cases) {
    SetCurrentProgram(c.program);
    SortSettings.SortKey = {1, 1, 1};
    frmSort& d = ui::Default<frmSort>();
    // Shown without vbModal, so that another window can be activated while the dialog is open.
    d.Show();
    ui::user::SelectItem(d.Combo1[0], 7);
    ui::user::Activate(main);
    EXPECT_EQ(d.Visible(), !c.hides) << static_cast<int>(c.program);
    EXPECT_TRUE(d.IsLoaded());
    EXPECT_EQ(SortSettings.SortKey[0], 1);  // nothing taken over
    // Under Louvre the dialog is still open here. Hiding it lets the next round's Show activate it
    // afresh and read the settings again.
    d.Hide();
  }
}

}  // namespace

namespace {

// The caption key's form is the program's: this language file names its
// columns token + "sor", so the other form finds none of them.
TEST_F(SortDialog, TheKeyFormDecidesWhichTextsNameTheColumns) {
  InitSortSettings("Typ Bm", 0, SortCaptionKey::SorThenToken);
  EXPECT_EQ(SortSettings.SortCaption, (std::vector<std::string>{"", ""}));
  InitSortSettings("Typ Bm", 0, SortCaptionKey::TokenThenSor);
  EXPECT_EQ(SortSettings.SortCaption, (std::vector<std::string>{"Typ", "Breite"}));
  EXPECT_EQ(SortSettings.SortColumnOfListIndex[1], 1);
}

}  // namespace
