#include "silencer/engine/SharedHelpers.h"

#include <gtest/gtest.h>

#include "foundation/ProgramContext.h"
#include "foundation/frmSort.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/vberror.h"
#include "testsupport/testutil.h"

namespace {

class Lists : public ui::Form {
 public:
  Lists() : Form("Lists") {}
  ui::ListBox List1{this, "List1"};
  ui::ComboBox Combo1{this, "Combo1"};
};

TEST(IsInList, MatchesWholeItemsExactlyInListAndComboBoxes) {
  Lists f;
  EXPECT_FALSE(IsInList("", f.List1));
  EXPECT_FALSE(IsInList("", f.Combo1));
  for (const char* t : {"XFQ", "XE 600", "Öl"}) {
    f.List1.AddItem(t);
    f.Combo1.AddItem(t);
  }
  struct Case {
    const char* text;
    bool found;
  } cases[] = {{"XFQ", true}, {"xfq", false}, {"XE", false}, {"XE 600", true},
               {"XE 600 ", false}, {"Öl", true}, {"öl", false}, {"", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsInList(c.text, f.List1), c.found) << c.text;
    EXPECT_EQ(IsInList(c.text, f.Combo1), c.found) << c.text;
  }
}

TEST(FmtDec2, TwoDecimalsWithAPointWhateverTheUsersFormat) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{0, "0.00"}, {3, "3.00"}, {12.346, "12.35"}, {0.005, "0.01"},
               {-1.5, "-1.50"}, {1234.5, "1234.50"}};
  for (const Case& c : cases) EXPECT_EQ(FmtDec2(c.value), c.text) << c.value;
}

// The silencer program's sort dialog closes when it loses the activation,
// as its cancel button would; the air outlet program shares that dialog.
TEST(SortDialog, HidesItselfWhenTheMainWindowIsActivated) {
  SetCurrentProgram(SuiteProgram::AirOutlet);
  InitSortSettings("Num Typ", 0);
  Lists main;
  main.Show();
  frmSort& sort = ui::Default<frmSort>();
  sort.Show();
  ui::user::Activate(sort);
  ASSERT_TRUE(sort.Visible());
  ui::user::Activate(main);
  EXPECT_FALSE(sort.Visible());
  ui::Unload(main);
  SetCurrentProgram(SuiteProgram::Louvre);
}

}  // namespace

TEST(AWeighting, GivesTheCorrectionOfEachOctaveBandAndRaises9Outside) {
  const double expected[] = {-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1};
  for (std::int16_t band = 0; band < 8; ++band) EXPECT_DOUBLE_EQ(AWeighting(band), expected[band]);
  EXPECT_EQ(testsupport::ErrorOf([] { AWeighting(-1); }), 9);
  EXPECT_EQ(testsupport::ErrorOf([] { AWeighting(8); }), 9);
}
