/*
 * Drives the controls through their setters and through simulated user input, and checks the
 * resulting values, the order of events and the error numbers. Handlers write event names into an
 * EventLog, whose Take() hands back the entries so far and empties the log, so a test can check
 * one step at a time. Each test builds its own form, with the controls as members that register
 * with it through `this`. Most forms are small classes local to their test; EventForm, ListForm
 * and ArrayForm are shared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/forms_input.h"
#include "platform/forms_testutil.h"
#include "platform/grid.h"
#include "platform/vberror.h"

namespace {

using ui::testing::EventLog;
using ui::testing::Events;

// A window with one control of every kind whose value setters raise events.
class EventForm : public ui::Form {
 public:
  // Handlers are attached first and the controls filled afterwards, so the set-up may itself raise
  // events. The last statement throws those away.
  EventForm() : Form("EventForm") {
    txt.Change = [this] { log.Add("txt.Change"); };
    lbl.Change = [this] { log.Add("lbl.Change"); };
    chk.Click = [this] { log.Add("chk.Click"); };
    lst.Click = [this] { log.Add("lst.Click"); };
    lstMulti.Click = [this] { log.Add("lstMulti.Click"); };
    lstCheck.ItemCheck = [this](int Item) { log.Add("lstCheck.ItemCheck(" + std::to_string(Item) + ")"); };
    lstCheck.Click = [this] { log.Add("lstCheck.Click"); };
    cbo.Click = [this] { log.Add("cbo.Click"); };
    cbo.Change = [this] { log.Add("cbo.Change"); };
    cboList.Click = [this] { log.Add("cboList.Click"); };
    cboList.Change = [this] { log.Add("cboList.Change"); };
    opt1.Click = [this] { log.Add("opt1.Click"); };
    opt2.Click = [this] { log.Add("opt2.Click"); };
    optOutside.Click = [this] { log.Add("optOutside.Click"); };
    tab.Click = [this](int PreviousTab) { log.Add("tab.Click(" + std::to_string(PreviousTab) + ")"); };
    sld.Change = [this] { log.Add("sld.Change"); };
    strip.Click = [this] { log.Add("strip.Click"); };
    icb.Click = [this] { log.Add("icb.Click"); };
    icb.Change = [this] { log.Add("icb.Change"); };
    grid.LeaveCell = [this] { log.Add("grid.LeaveCell"); };
    grid.EnterCell = [this] { log.Add("grid.EnterCell"); };
    grid.RowColChange = [this] { log.Add("grid.RowColChange"); };
    grid.SelChange = [this] { log.Add("grid.SelChange"); };

    for (const char* s : {"Alpha", "Beta", "Gamma"}) {
      lst.AddItem(s);
      lstMulti.AddItem(s);
      lstCheck.AddItem(s);
      cbo.AddItem(s);
      cboList.AddItem(s);
    }
    // The three variants get their modes here; lst and cbo keep the default ones, so the tests can
    // compare both behaviours on the same three items.
    lstMulti.SetMultiSelect(ui::vbMultiSelectSimple);
    lstCheck.SetStyle(ui::vbListBoxCheckbox);
    cboList.SetStyle(ui::vbComboDropdownList);
    tab.SetTabs(3);
    sld.SetMax(10);
    strip.AddTab(0, "a", "A");
    strip.AddTab(0, "b", "B");
    icb.AddItem(0, "r1", "Red");
    icb.AddItem(0, "r2", "Green");
    grid.SetRows(5);
    grid.SetCols(3);
    // Both buttons can be on at once because they belong to different containers: opt1 to the
    // frame, optOutside to the form. The option tests start from this state.
    opt1.SetValue(true);
    optOutside.SetValue(true);
    // Empties the log, so that a test sees just the events of its own calls.
    log.Take();
  }

  // Declared before the controls, so it is built before them and destroyed after them; the
  // handlers that write to it do not outlive it.
  EventLog log;
  ui::TextBox txt{this, "txt"};
  ui::Label lbl{this, "lbl"};
  ui::CheckBox chk{this, "chk"};
  ui::ListBox lst{this, "lst"};
  ui::ListBox lstMulti{this, "lstMulti"};
  ui::ListBox lstCheck{this, "lstCheck"};
  ui::ComboBox cbo{this, "cbo"};
  ui::ComboBox cboList{this, "cboList"};
  // Must stand before opt1 and opt2, which take its address as their container; members are built
  // in the order of their declaration.
  ui::Frame fra{this, "fra"};
  ui::OptionButton opt1{this, "opt1", {.container = &fra}};
  ui::OptionButton opt2{this, "opt2", {.container = &fra}};
  ui::OptionButton optOutside{this, "optOutside"};
  ui::SSTab tab{this, "tab"};
  ui::Slider sld{this, "sld"};
  ui::TabStrip strip{this, "strip"};
  ui::ImageCombo icb{this, "icb"};
  ui::FlexGrid grid{this, "grid"};
};

struct SetterCase {
  const char* what;
  // Takes the form as a parameter, so one setter can be run twice on the same form and every case
  // can have a form of its own.
  std::function<void(EventForm&)> set;
  Events events;  // raised by the first call; the second (same value) raises none
};

TEST(ControlEvents, ValueSetFromCodeRaisesItsEventOnceAndNotAgainWhenUnchanged) {
  // The expected lists fix the order as well as the names. Moving the grid's Row or Col gives four
  // events, LeaveCell first and SelChange last, while RowSel and ColSel extend the selection and
  // give SelChange alone. In the list-only combo "beta" finds "Beta" without regard to case and
  // counts as a choice, hence Click and not Change.
  const SetterCase cases[] = {
      {"TextBox.Text", [](EventForm& f) { f.txt.SetText("x"); }, {"txt.Change"}},
      {"Label.Caption", [](EventForm& f) { f.lbl.SetCaption("x"); }, {"lbl.Change"}},
      {"CheckBox.Value checked", [](EventForm& f) { f.chk.SetValue(ui::vbChecked); }, {"chk.Click"}},
      {"CheckBox.Value grey", [](EventForm& f) { f.chk.SetValue(ui::vbGrayed); }, {"chk.Click"}},
      {"ListBox.ListIndex", [](EventForm& f) { f.lst.SetListIndex(1); }, {"lst.Click"}},
      {"ListBox.Selected (single)", [](EventForm& f) { f.lst.SetSelected(2, true); }, {"lst.Click"}},
      {"ListBox.Selected (multi)", [](EventForm& f) { f.lstMulti.SetSelected(1, true); },
       {"lstMulti.Click"}},
      {"ListBox.Selected (check box list)", [](EventForm& f) { f.lstCheck.SetSelected(0, true); },
       {"lstCheck.ItemCheck(0)", "lstCheck.Click"}},
      {"ComboBox.ListIndex", [](EventForm& f) { f.cbo.SetListIndex(0); }, {"cbo.Click"}},
      {"ComboBox.Text (editable)", [](EventForm& f) { f.cbo.SetText("typed"); }, {"cbo.Change"}},
      {"ComboBox.Text (list only)", [](EventForm& f) { f.cboList.SetText("beta"); }, {"cboList.Click"}},
      {"OptionButton.Value", [](EventForm& f) { f.opt2.SetValue(true); }, {"opt2.Click"}},
      {"SSTab.Tab", [](EventForm& f) { f.tab.SetTab(2); }, {"tab.Click(0)"}},
      {"Slider.Value", [](EventForm& f) { f.sld.SetValue(5); }, {"sld.Change"}},
      {"TabStrip.SelectedItem", [](EventForm& f) { f.strip.SetSelectedIndex(2); }, {"strip.Click"}},
      {"ImageCombo.SelectedItem", [](EventForm& f) { f.icb.SetSelectedIndex(2); }, {"icb.Click"}},
      {"ImageCombo.Text", [](EventForm& f) { f.icb.SetText("x"); }, {"icb.Change"}},
      {"FlexGrid.Row",
       [](EventForm& f) { f.grid.SetRow(3); },
       {"grid.LeaveCell", "grid.EnterCell", "grid.RowColChange", "grid.SelChange"}},
      {"FlexGrid.Col",
       [](EventForm& f) { f.grid.SetCol(2); },
       {"grid.LeaveCell", "grid.EnterCell", "grid.RowColChange", "grid.SelChange"}},
      {"FlexGrid.RowSel", [](EventForm& f) { f.grid.SetRowSel(4); }, {"grid.SelChange"}},
      {"FlexGrid.ColSel", [](EventForm& f) { f.grid.SetColSel(2); }, {"grid.SelChange"}},
  };
  for (const auto& c : cases) {
    // A new form for each case, so no case starts from a value that an earlier one left behind.
    EventForm f;
    c.set(f);
    EXPECT_EQ(f.log.Take(), c.events) << c.what;
    // The same call on the same form: the value is already there, so the log must stay empty.
    c.set(f);
    EXPECT_EQ(f.log.Take(), Events{}) << c.what << " set again to the same value";
  }
}

// Starts with opt1 and optOutside on. Choosing opt2 turns off opt1, which shares the frame, and
// leaves optOutside alone. The log shows one Click, from the button that was turned on.
TEST(ControlEvents, ChoosingAnOptionClearsOnlyTheButtonsOfItsContainer) {
  EventForm f;
  f.opt2.SetValue(true);
  EXPECT_FALSE(f.opt1.Value());
  EXPECT_TRUE(f.opt2.Value());
  EXPECT_TRUE(f.optOutside.Value()) << "a button of another container keeps its choice";
  EXPECT_EQ(f.log.Take(), Events{"opt2.Click"}) << "the cleared button raises nothing";
  f.opt2.SetValue(false);
  EXPECT_FALSE(f.opt2.Value());
  EXPECT_EQ(f.log.Take(), Events{}) << "Value = False raises no Click";
}

// Checks that SetTab can be called again from inside its own Click. Setting tab 2 logs "Click(1)
// now 2"; the handler then sets tab 0, which logs "Click(2) now 0" and stops there because the tab
// is no longer 2. For this the new tab must be stored before Click runs, and the outer call must
// not write 2 again after the handler returns.
TEST(ControlEvents, TabClickReportsThePreviousTabEvenWhenTheHandlerSetsItBack) {
  EventForm f;
  // A handler that refuses tab 2 by going back to tab 0 from inside Click.
  f.tab.Click = [&](int PreviousTab) {
    // Logged before the nested SetTab, so the outer event comes first in the log.
    f.log.Add("Click(" + std::to_string(PreviousTab) + ") now " + std::to_string(f.tab.Tab()));
    if (f.tab.Tab() == 2) f.tab.SetTab(0);
  };
  f.tab.SetTab(1);
  f.tab.SetTab(2);
  EXPECT_EQ(f.log.Take(), (Events{"Click(0) now 1", "Click(1) now 2", "Click(2) now 0"}));
  EXPECT_EQ(f.tab.Tab(), 0);
  // With three tabs the valid numbers are 0 to 2, so 3 is the first one refused.
  EXPECT_THROW(f.tab.SetTab(3), vb::Error);
}

// Value works as a press here, not as a lasting state: True runs Click and the value reads False
// afterwards, so a second True clicks again. False presses nothing, which makes two clicks from
// three calls.
TEST(ControlEvents, CommandButtonValuePressesTheButtonEveryTime) {
  class F : public ui::Form {
   public:
    F() : Form("F") { cmd.Click = [this] { ++clicks; }; }
    int clicks = 0;
    ui::CommandButton cmd{this, "cmd"};
  } f;
  f.cmd.SetValue(true);
  f.cmd.SetValue(true);
  f.cmd.SetValue(false);
  EXPECT_EQ(f.clicks, 2);
  EXPECT_FALSE(f.cmd.Value());
}

TEST(ControlEvents, InvalidValuesRaiseTheClassicErrors) {
  EventForm f;
  // Runs a call and gives the number of the vb::Error it throws, or 0 when it throws nothing.
  // Exceptions of other types pass through and fail the test.
  auto number = [](const std::function<void()>& fn) {
    try {
      fn();
    } catch (const vb::Error& e) {
      return e.Number();
    }
    return 0;
  };
  EXPECT_EQ(number([&] { f.chk.SetValue(3); }), 380);
  // With three items the valid values run from -1 (none) to 2, so 3 and -2 are the nearest refused
  // ones on either side.
  EXPECT_EQ(number([&] { f.lst.SetListIndex(3); }), 380);
  EXPECT_EQ(number([&] { f.lst.SetListIndex(-2); }), 380);
  // The list reports a bad index differently by operation: 381 for reading an item's data, 5 for
  // inserting at a position beyond the end, 380 for choosing.
  EXPECT_EQ(number([&] { f.lst.ItemData(7); }), 381);
  EXPECT_EQ(number([&] { f.lst.AddItem("x", 9); }), 5);
  // A list-only combo takes a text as a choice among its items, so one that matches no item is
  // refused with 383. The editable combo accepts free text.
  EXPECT_EQ(number([&] { f.cboList.SetText("Delta"); }), 383);
  EXPECT_EQ(number([&] { f.sld.SetValue(11); }), 380);
  EXPECT_EQ(number([&] { f.txt.SetSelStart(-1); }), 380);
  EXPECT_EQ(f.log.Take(), Events{}) << "a refused value raises nothing";
}

TEST(Controls, AListOnlyComboShowsAValueItDoesNotListWithNothingSelected) {
  EventForm f;
  f.cboList.SetListIndex(1);
  // Drops the Click of the choice just made, so the later check covers ShowText alone.
  f.log.Take();
  f.cboList.ShowText("1000");
  EXPECT_EQ(f.cboList.ListIndex(), -1);
  EXPECT_EQ(f.cboList.Text(), "1000");
  EXPECT_EQ(f.log.Take(), Events{}) << "showing a value is no choice";
  // A real choice replaces the shown value, and the text comes from the item again.
  f.cboList.SetListIndex(2);
  EXPECT_EQ(f.cboList.Text(), "Gamma");
  f.cboList.ShowText("1000");
  f.cboList.SetText("");
  EXPECT_EQ(f.cboList.Text(), "");
  f.cboList.ShowText("1000");
  // Clear drops the shown value too, although it was not one of the items.
  f.cboList.Clear();
  EXPECT_EQ(f.cboList.Text(), "");
}

// ---- Lists ---------------------------------------------------------------------

class ListForm : public ui::Form {
 public:
  ListForm() : Form("ListForm") {}
  ui::ListBox lst{this, "lst"};
  ui::ComboBox cbo{this, "cbo"};
};

// Follows "col 3", current at index 1, through an insertion at 0: it moves to index 2 and takes
// its data 13 along, while the new item starts with data 0. Removing it leaves neither a current
// item nor a newest one, so both indexes read -1.
TEST(ListBoxTest, ItemsKeepTheirDataAndTheCurrentItemFollowsInsertions) {
  ListForm f;
  f.lst.AddItem("col 0");
  // NewIndex is the position of the item just added, which ties the data to that item wherever the
  // list placed it.
  f.lst.SetItemData(f.lst.NewIndex(), 10);
  f.lst.AddItem("col 3");
  f.lst.SetItemData(f.lst.NewIndex(), 13);
  f.lst.SetListIndex(1);
  // Inserting at a position moves the current item along, as an item of its own.
  f.lst.AddItem("col 1", 0);
  EXPECT_EQ(f.lst.NewIndex(), 0);
  EXPECT_EQ(f.lst.ListIndex(), 2);
  EXPECT_EQ(f.lst.Text(), "col 3");
  EXPECT_EQ(f.lst.ItemData(2), 13);
  EXPECT_EQ(f.lst.ItemData(0), 0);
  EXPECT_EQ(f.lst.ListCount(), 3);
  EXPECT_EQ(f.lst.List(3), "") << "reading past the end gives an empty text";
  f.lst.RemoveItem(2);
  EXPECT_EQ(f.lst.ListIndex(), -1) << "removing the current item leaves none";
  EXPECT_EQ(f.lst.NewIndex(), -1);
  f.lst.Clear();
  EXPECT_EQ(f.lst.ListCount(), 0);
}

TEST(ListBoxTest, SortedListsPlaceItemsWithoutRegardToCase) {
  ListForm f;
  // Switched on before the first item, so every AddItem finds its place by comparison and not at
  // the end.
  f.lst.SetSorted(true);
  for (const char* s : {"beta", "Alpha", "Ärger", "gamma", "alpha"}) f.lst.AddItem(s);
  // "Alpha" and "alpha" compare equal and stay in the order they were added. "Ärger" comes after
  // "gamma": the order does not follow German rules, which would put it next to the words with A.
  EXPECT_EQ(f.lst.Items(), (std::vector<std::string>{"Alpha", "alpha", "beta", "gamma", "Ärger"}));
  f.lst.AddItem("Beta");
  // "Beta" equals "beta" at index 2 and goes behind it, to index 3, before "gamma".
  EXPECT_EQ(f.lst.NewIndex(), 3) << "after the equal item already there";
}

// The clicks mark 0, mark 2 and then unmark 0, so just item 2 stays marked. The current item is
// kept apart from the marks: ListIndex is 0 although that item is no longer marked. Unmarking
// raises Click as well, which makes three.
TEST(ListBoxTest, ClickingItemsOfAMultiSelectListTogglesTheirMarks) {
  ListForm f;
  int clicks = 0;
  f.lst.Click = [&] { ++clicks; };
  f.lst.SetMultiSelect(ui::vbMultiSelectSimple);
  for (const char* s : {"a", "b", "c"}) f.lst.AddItem(s);
  f.lst.ClickItem(0);
  f.lst.ClickItem(2);
  f.lst.ClickItem(0);
  EXPECT_FALSE(f.lst.Selected(0));
  EXPECT_TRUE(f.lst.Selected(2));
  EXPECT_EQ(f.lst.SelCount(), 1);
  EXPECT_EQ(f.lst.ListIndex(), 0) << "the last clicked item is current";
  EXPECT_EQ(clicks, 3);
}

TEST(ComboBoxTest, ListIndexShowsTheItemAndTextChoosesByText) {
  ListForm f;
  EventLog log;
  f.cbo.Click = [&] { log.Add("Click"); };
  f.cbo.Change = [&] { log.Add("Change"); };
  f.cbo.AddItem("600");
  f.cbo.AddItem("625");
  f.cbo.SetListIndex(1);
  EXPECT_EQ(f.cbo.Text(), "625");
  // Typing the text of a listed item makes that item current, yet the event is Change; Click came
  // from SetListIndex alone.
  f.cbo.SetText("600");
  EXPECT_EQ(f.cbo.ListIndex(), 0) << "the item of the typed text becomes current";
  f.cbo.SetText("700");
  EXPECT_EQ(f.cbo.ListIndex(), -1);
  EXPECT_EQ(log.Take(), (Events{"Click", "Change", "Change"}));
  f.cbo.Clear();
  EXPECT_EQ(f.cbo.Text(), "");
  EXPECT_EQ(f.cbo.ListIndex(), -1);
  // A rebuilt combo has no choice, so setting ListIndex always runs Click.
  f.cbo.AddItem("800");
  f.cbo.SetListIndex(0);
  // One entry for three calls: Clear and AddItem raised nothing.
  EXPECT_EQ(log.Take(), Events{"Click"});
}

// ---- Text boxes ----------------------------------------------------------------------

TEST(TextBoxTest, SelectionCountsCharactersAndSettingTextResetsIt) {
  // The text box needs a form to belong to; it is declared first so that it outlives the box.
  ListForm dummy;
  ui::TextBox t{&dummy, "t"};
  int changes = 0;
  t.Change = [&] { ++changes; };
  t.SetText("Größe Ø 200");
  t.SetSelStart(2);
  t.SetSelLength(3);
  EXPECT_EQ(t.SelText(), "öße");
  t.SetSelText("ss");
  EXPECT_EQ(t.Text(), "Grss Ø 200");
  EXPECT_EQ(t.SelStart(), 4);
  EXPECT_EQ(t.SelLength(), 0);
  // A start beyond the text is cut to its length, here 10, whereas a negative one raises error
  // 380.
  t.SetSelStart(99);
  EXPECT_EQ(t.SelStart(), 10) << "the caret stops at the end";
  t.SetText("neu");
  EXPECT_EQ(t.SelStart(), 0);
  // The three changes are the two SetText calls and SetSelText; moving the selection raises no
  // Change.
  EXPECT_EQ(changes, 3);
  t.SetMaxLength(2);
  t.SetText("longer than two");
  EXPECT_EQ(t.Text(), "longer than two") << "MaxLength limits typing only";
}

// ---- Control arrays ------------------------------------------------------------------

class ArrayForm : public ui::Form {
 public:
  ArrayForm() : Form("ArrayForm") {
    // Element 0 differs from element 1 in Top, text and tip, so a test can tell which of them a
    // loaded element was copied from.
    Text1.Add(0, {.left = 120, .top = 300, .width = 900, .height = 285, .text = "template",
                  .toolTipText = "tip", .visible = false});
    Text1.Add(1, {.left = 120, .top = 630, .width = 900, .height = 285});
    // Set once on the array, the handler serves all its elements, those loaded later included;
    // Index tells which one raised the event.
    Text1.Change = [this](int Index) { log.Add("Text1_Change(" + std::to_string(Index) + ")"); };
    Text1.GotFocus = [this](int Index) { log.Add("Text1_GotFocus(" + std::to_string(Index) + ")"); };
  }
  EventLog log;
  ui::Label lblAfter{this, "lblAfter"};
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};
};

// Load(5) copies element 0, the lowest, not element 1 that was used last: Top is 300 and not 630.
// Copying the text raises no Change, as the log holds just the two SetText calls. Indexes may have
// gaps: with 0, 1 and 5 present, Count is 3 while UBound is 5.
TEST(ControlArrayTest, EventsCarryTheIndexAndRuntimeElementsCopyTheLowestElement) {
  ArrayForm f;
  f.Text1[1].SetText("a");
  ui::TextBox& t5 = f.Text1.Load(5);
  EXPECT_FALSE(t5.Visible()) << "a loaded element starts invisible";
  EXPECT_EQ(t5.Text(), "template");
  EXPECT_EQ(t5.ToolTipText(), "tip");
  EXPECT_EQ(t5.Top(), 300);
  EXPECT_EQ(t5.Index(), 5);
  t5.SetText("b");
  EXPECT_EQ(f.log.Take(), (Events{"Text1_Change(1)", "Text1_Change(5)"}));
  EXPECT_EQ(f.Text1.LBound(), 0);
  EXPECT_EQ(f.Text1.UBound(), 5);
  EXPECT_EQ(f.Text1.Count(), 3);
  // Elements loaded at run time come last in the Controls collection.
  EXPECT_EQ(f.Controls().back(), &t5);
  auto number = [](const std::function<void()>& fn) {
    try {
      fn();
    } catch (const vb::Error& e) {
      return e.Number();
    }
    return 0;
  };
  // Three different refusals: 340 for an index that does not exist, 360 for loading one that does,
  // 362 for unloading an element that was made with the form.
  EXPECT_EQ(number([&] { (void)f.Text1[2]; }), 340);
  EXPECT_EQ(number([&] { f.Text1.Load(5); }), 360);
  EXPECT_EQ(number([&] { f.Text1.Unload(1); }), 362);
  f.Text1.Unload(5);
  EXPECT_FALSE(f.Text1.Exists(5));
  EXPECT_EQ(f.Text1.UBound(), 1);
}

TEST(ControlArrayTest, UnloadingTheFormDropsTheElementsLoadedAtRunTime) {
  ArrayForm f;
  f.Load();
  f.Text1.Load(2);
  f.Text1.Load(3);
  // Unload resets the form but does not destroy the C++ object, so f can still be asked for its
  // elements: 0 and 1 from the constructor stay, 2 and 3 are gone.
  ui::Unload(f);
  EXPECT_EQ(f.Text1.Indexes(), (std::vector<int>{0, 1}));
}

// ---- Description for a front end -------------------------------------------------------

TEST(ControlDescription, EveryControlDescribesItsKindGeometryTextAndFont) {
  class F : public ui::Form {
   public:
    F() : Form("F", {.scaleMode = ui::vbPixels}) {}
    // Geometry is given in the form's scale, here pixels. The frame stands before the button
    // because the button names it as its container.
    ui::Frame fra{this, "fra", {.left = 10, .top = 20, .width = 200, .height = 100, .caption = "1."}};
    ui::CommandButton cmdOK{this, "cmdOK", {.container = &fra, .left = 8, .top = 16, .width = 80,
                                            .height = 25, .caption = "lblOK", .tabIndex = 0,
                                            .font = gfx::Font{"Arial", 10, true}}};
  } f;
  const ui::PropertyList p = f.cmdOK.Properties();
  // The std::get calls below check the type as well as the value: a property stored as another
  // type makes them throw std::bad_variant_access.
  auto get = [&](const char* name) { return *ui::FindProperty(p, name); };
  EXPECT_EQ(std::get<std::string>(get("Kind")), "CommandButton");
  EXPECT_EQ(std::get<std::string>(get("Caption")), "lblOK");
  EXPECT_EQ(std::get<std::string>(get("Container")), "fra");
  EXPECT_EQ(std::get<double>(get("Left")), 8);
  EXPECT_EQ(std::get<std::int64_t>(get("TabIndex")), 0);
  EXPECT_EQ(std::get<gfx::Font>(get("Font")).name, "Arial");
  EXPECT_TRUE(std::get<bool>(get("Visible")));
  // A pixel form keeps twips inside: a front end reads either.
  EXPECT_EQ(f.cmdOK.LeftTwips(), 120);
  EXPECT_EQ(f.cmdOK.Width(), 80);
  EXPECT_EQ(f.fra.Font(), f.Font()) << "a control without a font of its own takes the form's";
}

// ---- Picture box -----------------------------------------------------------------------

TEST(PictureBoxTest, HoldsADrawingSurfaceOfItsInnerSize) {
  class F : public ui::Form {
   public:
    F() : Form("F") {}
    ui::PictureBox pic{this, "pic", {.width = 3060, .height = 1560}};
  } f;
  gfx::Surface& s = f.pic.Surface();
  // The default border takes 30 twips on each side: 3060 - 60 = 3000 wide and 1560 - 60 = 1500
  // high.
  EXPECT_EQ(f.pic.ScaleWidth(), 3000) << "a border of two pixels on each side";
  EXPECT_EQ(f.pic.ScaleHeight(), 1500);
  s.Line(0, 0, 100, 100);
  s.PSet(5, 5);
  EXPECT_EQ(s.Ops().size(), 2u);
  f.pic.SetBackColor(0x00FFFF);
  EXPECT_TRUE(s.Ops().empty()) << "a new back colour erases the drawing";
  f.pic.SetWidth(1560);
  EXPECT_EQ(f.pic.ScaleWidth(), 1500) << "the surface follows the box's size";
  const gfx::Picture image = f.pic.Image();
  // The image covers the inner size in pixels: 1500 twips at 15 per pixel give 100 each way.
  EXPECT_EQ(image.PixelWidth(), 100);
  EXPECT_EQ(image.PixelHeight(), 100);
}

}  // namespace

namespace {

TEST(SSTabTest, ControlsOnOtherTabsAreNotShownAndADisabledTabRefusesTheUser) {
  class F : public ui::Form {
   public:
    // Runs after the members are built, so both text boxes already lie on their pages when the
    // number of tabs is set.
    F() : Form("F") { SSTab1.SetTabs(2); }
    ui::SSTab SSTab1{this, "SSTab1", {.width = 4000, .height = 3000}};
    ui::TextBox txtOnTab0{this, "txtOnTab0", {.container = &SSTab1, .page = 0}};
    ui::TextBox txtOnTab1{this, "txtOnTab1", {.container = &SSTab1, .page = 1}};
  } f;
  f.Show();
  EXPECT_TRUE(f.txtOnTab0.IsShown());
  EXPECT_FALSE(f.txtOnTab1.IsShown());
  EXPECT_TRUE(f.txtOnTab1.Visible()) << "its own Visible stays as it is";
  // Focus depends on whether the control is shown, not on its own Visible, which is still True
  // here.
  EXPECT_THROW(f.txtOnTab1.SetFocus(), vb::Error);
  f.SSTab1.SetTabEnabled(1, false);
  // Goes the user's way, which respects TabEnabled; SetTab below does not ask for it.
  ui::user::ClickTab(f.SSTab1, 1);
  EXPECT_EQ(f.SSTab1.Tab(), 0) << "the person cannot choose a disabled tab";
  f.SSTab1.SetTab(1);  // code can
  EXPECT_TRUE(f.txtOnTab1.IsShown());
  EXPECT_FALSE(f.txtOnTab0.IsShown());
}

TEST(StatusBarTest, SitsAtTheBottomOfTheInnerAreaAndSnapsBackOnRefresh) {
  class F : public ui::Form {
   public:
    F() : Form("F", {.width = 6000, .height = 4000}) {
      // The bar starts with one panel, which is used here directly; AddPanel with index 0 appends
      // the second, so Panels(3) is the first index refused.
      StatusBar1.Panels(1).SetText("Bereit");
      StatusBar1.AddPanel(0, "date");
    }
    ui::StatusBar StatusBar1{this, "StatusBar1"};
  } f;
  f.Show();
  EXPECT_EQ(f.StatusBar1.Top(), f.ScaleHeight() - f.StatusBar1.Height());
  EXPECT_EQ(f.StatusBar1.Width(), f.ScaleWidth());
  f.SetHeight(5000);
  EXPECT_EQ(f.StatusBar1.Top(), f.ScaleHeight() - f.StatusBar1.Height());
  // A position set from code holds until the next layout; Refresh then docks the bar at the bottom
  // again.
  f.StatusBar1.SetTop(0);
  EXPECT_EQ(f.StatusBar1.Top(), 0);
  f.StatusBar1.Refresh();
  EXPECT_EQ(f.StatusBar1.Top(), f.ScaleHeight() - f.StatusBar1.Height());
  EXPECT_EQ(f.StatusBar1.PanelCount(), 2);
  EXPECT_EQ(f.StatusBar1.Panels(1).Text(), "Bereit");
  EXPECT_EQ(f.StatusBar1.Panels(2).Key(), "date");
  EXPECT_THROW(f.StatusBar1.Panels(3), vb::Error);
}

TEST(ImageComboTest, ItemsWithImagesFromTheImageListAndKeysThatMustBeUnique) {
  class F : public ui::Form {
   public:
    F() : Form("F") { imgCmbRAL.SetImageList(&imgListRAL); }
    // The combo keeps a plain pointer to this list. Declared first, the list is destroyed after
    // the combo.
    ui::ImageList imgListRAL{this, "imgListRAL"};
    ui::ImageCombo imgCmbRAL{this, "imgCmbRAL"};
  } f;
  f.imgListRAL.Add(0, "RAL0", gfx::SolidPicture(16, 12, 0x00FF00));
  f.imgListRAL.Add(0, "RAL1", gfx::SolidPicture(16, 12, 0xFF0000));
  // ImageWidth was not set by the test; the list took it from the pictures added.
  EXPECT_EQ(f.imgListRAL.ImageWidth(), 16);
  EXPECT_EQ(f.imgListRAL.Item("RAL1").Index(), 2);
  // The last argument is a 1-based index into the image list, so 2 means "RAL1". The reference
  // stays good when more items are added, because the combo holds its items through unique_ptr.
  ui::ComboItem& item = f.imgCmbRAL.AddItem(0, "RAL9010", "Reinweiß", 2);
  item.SetTag("9010");
  EXPECT_EQ(f.imgCmbRAL.SelectedItem(), nullptr);
  f.imgCmbRAL.SetSelectedItem(&item);
  EXPECT_EQ(f.imgCmbRAL.Text(), "Reinweiß");
  EXPECT_TRUE(item.Selected());
  // The lambda is called on the spot and gives the error number, or 0 had the second "RAL9010"
  // been accepted.
  const int number = [&] {
    try {
      f.imgCmbRAL.AddItem(0, "RAL9010", "again");
    } catch (const vb::Error& e) {
      return e.Number();
    }
    return 0;
  }();
  EXPECT_EQ(number, ui::errKeyNotUnique);
}

}  // namespace
