// A list box's entry chosen again from the value an inputs string stored:
// by ItemData, by a table of values, by a table of codes.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "foundation/ComboChoice.h"
#include "platform/forms.h"
#include "platform/scripted_frontend.h"
#include "platform/vberror.h"

namespace {

class ChoiceForm : public ui::Form {
 public:
  ChoiceForm() : Form("ChoiceForm") {}
  ui::ComboBox combo{this, "combo"};
};

TEST(ComboChoiceTest, AStoredValueChoosesItsEntry) {
  ChoiceForm f;
  ui::ComboBox& combo = f.combo;
  for (int i = 0; i < 4; ++i) {
    combo.AddItem("entry " + std::to_string(i));
    combo.SetItemData(i, 10 * i);
  }
  const std::array<std::int32_t, 3> table{5, 6, 7};
  const std::array<std::string, 3> codes{" A ", "B", "C"};
  EXPECT_TRUE(ChooseByItemData(20, combo));
  EXPECT_EQ(combo.ListIndex(), 2);
  EXPECT_FALSE(ChooseByItemData(25, combo));
  EXPECT_TRUE(ChooseByItemData(-1, combo));  // none stored
  EXPECT_EQ(combo.ListIndex(), 2);
  EXPECT_TRUE(ChooseByTable(6, table, combo));
  EXPECT_EQ(combo.ListIndex(), 1);
  EXPECT_TRUE(ChooseByCode("A", codes, combo));
  EXPECT_EQ(combo.ListIndex(), 0);
  EXPECT_TRUE(ChooseByCode("", codes, combo));
  EXPECT_EQ(combo.ListIndex(), 0);
  // The list is longer than the table: passed over, or error 9.
  EXPECT_FALSE(ChooseByTable(9, table, combo));
  EXPECT_THROW(ChooseByTable(9, table, combo, true), vb::Error);
  EXPECT_THROW(ChooseByCode("D", codes, combo, true), vb::Error);
  EXPECT_TRUE(ChooseByTable(7, table, combo, false));
  EXPECT_EQ(combo.ListIndex(), 2);
}

}  // namespace
