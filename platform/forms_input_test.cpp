/*
 * Drives small windows the way a person would and checks what their controls hold and which events
 * were raised, in what order. A test builds its form on the stack, shows it, acts on it mostly
 * through ui::user, then compares control state and often a log. The event handlers write to that
 * log, and Take() hands back the entries and empties it, so a later comparison sees just what
 * happened since. The clipboard and the test front end's beep counter live outside the forms, so
 * tests that use them set the text first or compare counts.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/controls_utf8.h"
#include "platform/forms_input.h"
#include "platform/forms_testutil.h"
#include "platform/grid.h"
#include "platform/scripted_frontend.h"
#include "platform/vberror.h"

namespace {

using ui::testing::EventLog;
using ui::testing::Events;

// A store window: the position field turns a typed "," into ".", OK is
// the default button, Cancel the cancel button.
class StoreWindow : public ui::Form {
 public:
  StoreWindow() : Form("StoreWindow") {
    // KeyAscii is a reference, so the assignment changes the character the box inserts; Change
    // then sees the replaced text.
    txtPos.KeyPress = [](int& KeyAscii) {
      if (KeyAscii == ',') KeyAscii = '.';
    };
    txtPos.Change = [this] { log.Add("txtPos.Change " + txtPos.Text()); };
    cmdOK.Click = [this] { log.Add("cmdOK"); };
    cmdCancel.Click = [this] { log.Add("cmdCancel"); };
    cmdOK.SetDefault(true);
    cmdCancel.SetCancel(true);
  }
  // Declared before the controls, so it is built first and destroyed last: handlers that capture
  // this find a live log as long as the controls exist.
  EventLog log;
  // Declaration order matters: the focus starts in txtPos and Tab goes on to txtANZ, which tests
  // below rely on.
  ui::TextBox txtPos{this, "txtPos"};
  ui::TextBox txtANZ{this, "txtANZ"};
  ui::CommandButton cmdOK{this, "cmdOK", {.caption = "lblOK"}};
  ui::CommandButton cmdCancel{this, "cmdCancel", {.caption = "lblCancel"}};
  ui::CheckBox chk{this, "chk"};
  ui::OptionButton optA{this, "optA"};
  ui::OptionButton optB{this, "optB"};
};

TEST(UserInputTest, KeyPressCanReplaceTheTypedCharacter) {
  StoreWindow f;
  f.Show();
  ui::user::Type(f.txtPos, "01,010");
  EXPECT_EQ(f.txtPos.Text(), "01.010");
  // The caret stands behind the six typed characters.
  EXPECT_EQ(f.txtPos.SelStart(), 6);
  EXPECT_EQ(f.log.Take().back(), "txtPos.Change 01.010") << "every character raised Change";
}

TEST(UserInputTest, TabIntoATextBoxSelectsItsTextSoTypingReplacesIt) {
  StoreWindow f;
  f.Show();
  f.txtPos.SetText("01.014");
  f.txtANZ.SetText("1");
  // Typing an empty text enters no character; it serves to put the focus on txtPos, so that the
  // Tab starts from there.
  ui::user::Type(f.txtPos, "");
  ui::user::PressKey(f.txtPos, ui::vbKeyTab);
  ASSERT_EQ(f.ActiveControl(), &f.txtANZ);
  EXPECT_EQ(f.txtANZ.SelStart(), 0);
  EXPECT_EQ(f.txtANZ.SelLength(), 1);
  // The "1" is still selected from the Tab, so the typed character takes its place instead of
  // being appended.
  ui::user::Type(f.txtANZ, "3");
  EXPECT_EQ(f.txtANZ.Text(), "3") << "not 31";
  // Back with Shift+Tab: the number is selected whole, also its letters
  // beyond the first byte.
  f.txtPos.SetText("Stück 1");
  // "Stück 1" has 7 characters but 8 bytes in UTF-8, so a selection measured in the wrong unit
  // would not give back the same text.
  ui::user::PressKey(f.txtANZ, ui::vbKeyTab, ui::vbShiftMask);
  ASSERT_EQ(f.ActiveControl(), &f.txtPos);
  EXPECT_EQ(f.txtPos.SelText(), "Stück 1");

  // A box whose own GotFocus puts the caret elsewhere keeps that choice.
  f.txtANZ.GotFocus = [&f] { f.txtANZ.SetSelStart(ui::detail::CharCount(f.txtANZ.Text())); };
  f.txtANZ.SetText("12");
  // GotFocus puts the caret at 2, behind "12". Were the box's text selected after that handler
  // ran, the "3" would replace it and leave "3" instead of "123".
  ui::user::PressKey(f.txtPos, ui::vbKeyTab);
  ui::user::Type(f.txtANZ, "3");
  EXPECT_EQ(f.txtANZ.Text(), "123");
}

TEST(UserInputTest, CtrlASelectsTheWholeBox) {
  StoreWindow f;
  f.Show();
  ui::user::Type(f.txtPos, "01.014");
  ui::user::PressKey(f.txtPos, 'A', ui::vbCtrlMask);
  EXPECT_EQ(f.txtPos.SelText(), "01.014");
  ui::user::Type(f.txtPos, "01.013");
  EXPECT_EQ(f.txtPos.Text(), "01.013") << "not 01.01401.013";
  // A plain "A" is typed, not a selection.
  ui::user::PressKey(f.txtPos, 'A');
  // Typing the letter leaves a bare caret; a selection here would mean that the shortcut ignored
  // the missing Ctrl.
  EXPECT_EQ(f.txtPos.SelLength(), 0);
  // An editable combo box as well; a list-only one has nothing to select.
  class WithCombo : public ui::Form {
   public:
    WithCombo() : Form("WithCombo") {}
    ui::ComboBox cbo{this, "cbo"};
  } g;
  g.Show();
  ui::user::Type(g.cbo, "300 x 150");
  ui::user::PressKey(g.cbo, 'A', ui::vbCtrlMask);
  EXPECT_EQ(g.cbo.SelStart(), 0);
  // "300 x 150" is nine characters, spaces included.
  EXPECT_EQ(g.cbo.SelLength(), 9);
}

TEST(UserInputTest, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
  StoreWindow f;
  f.Show();
  ui::user::Type(f.txtANZ, "2");
  ui::user::PressKey(f.txtANZ, ui::vbKeyReturn);
  ui::user::PressKey(f.txtANZ, ui::vbKeyEscape);
  // The button now holds both roles, so Enter below logs cmdCancel a second time, after the one
  // from Esc.
  f.cmdCancel.SetDefault(true);
  EXPECT_FALSE(f.cmdOK.Default()) << "one default button per window";
  ui::user::PressKey(f.txtANZ, ui::vbKeyReturn);
  EXPECT_EQ(f.log.Take(), (Events{"cmdOK", "cmdCancel", "cmdCancel"}));
  // Neither Enter nor Esc left a character in the box.
  EXPECT_EQ(f.txtANZ.Text(), "2");
}

TEST(UserInputTest, MultiLineBoxTakesEnterWithoutADefaultButtonAndAHandlerCanRefuseIt) {
  class TextDialog : public ui::Form {
   public:
    TextDialog() : Form("TextDialog") {
      Text1.SetMultiLine(true);
      // At most three lines: Enter is swallowed on the third.
      Text1.KeyPress = [this](int& KeyAscii) {
        // KeyPress runs before the line break is inserted, so Lines() counts what is already
        // there. The second Enter finds 2 lines and passes; the third finds 3 and is set to 0, so
        // "vier" continues the line "drei".
        if (KeyAscii == ui::vbKeyReturn && Lines() >= 3) KeyAscii = 0;
      };
    }
    // One more than the number of CR LF pairs, so an empty box counts as one line. The search
    // resumes at p + 2 to step over the pair just found.
    int Lines() const {
      int n = 1;
      for (size_t p = Text1.Text().find("\r\n"); p != std::string::npos; p = Text1.Text().find("\r\n", p + 2)) ++n;
      return n;
    }
    ui::TextBox Text1{this, "Text1", {.font = gfx::Font{"Courier New", 10}}};
    // Not made the default button; otherwise Enter would click it instead of reaching the text
    // box.
    ui::CommandButton cmdOK{this, "cmdOK"};
  } f;
  f.Show();
  ui::user::Type(f.Text1, "eins\nzwei\ndrei\nvier");
  EXPECT_EQ(f.Text1.Text(), "eins\r\nzwei\r\ndreivier");
}

TEST(UserInputTest, KeyPreviewLetsTheFormSeeAndChangeKeysFirst) {
  class Dialog : public ui::Form {
   public:
    Dialog() : Form("Dialog", {.keyPreview = true}) { Text1.KeyDown = [this](int&, int) { log.Add("Text1.KeyDown"); }; }
    void Form_KeyPress(int& KeyAscii) override {
      if (KeyAscii == ',') KeyAscii = '.';
    }
    void Form_KeyDown(int& KeyCode, int) override {
      log.Add("Form.KeyDown");
      if (KeyCode == ui::vbKeyDown) KeyCode = 0;  // handled: the box never sees it
    }
    EventLog log;
    ui::TextBox Text1{this, "Text1"};
  } f;
  f.Show();
  ui::user::Type(f.Text1, "1,5");
  EXPECT_EQ(f.Text1.Text(), "1.5");
  // Throws away the KeyDown entries from typing "1,5", so that the next comparison holds the arrow
  // key alone.
  f.log.Take();
  ui::user::PressKey(f.Text1, ui::vbKeyDown);
  EXPECT_EQ(f.log.Take(), Events{"Form.KeyDown"});
}

TEST(UserInputTest, TypingKeepsMaxLengthAndLockedBoxesAndEditingKeysWork) {
  StoreWindow f;
  f.Show();
  f.txtPos.SetMaxLength(3);
  ui::user::Type(f.txtPos, "12345");
  EXPECT_EQ(f.txtPos.Text(), "123");
  // The "4" and the "5" are refused with one beep each. This is an absolute count, so it needs a
  // counter that starts this test at zero.
  EXPECT_EQ(ui::TestFrontEnd().Beeps(), 2);
  ui::user::PressKey(f.txtPos, ui::vbKeyBack);
  EXPECT_EQ(f.txtPos.Text(), "12");
  // Home puts the caret before the "1", so Delete removes that and leaves "2".
  ui::user::PressKey(f.txtPos, ui::vbKeyHome);
  ui::user::PressKey(f.txtPos, ui::vbKeyDelete);
  EXPECT_EQ(f.txtPos.Text(), "2");
  int presses = 0;
  f.txtANZ.KeyPress = [&](int&) { ++presses; };
  f.txtANZ.SetLocked(true);
  ui::user::Type(f.txtANZ, "9");
  EXPECT_EQ(f.txtANZ.Text(), "");
  EXPECT_EQ(presses, 1) << "a locked box still reports the key";
}

TEST(UserInputTest, APasteReplacesTheSelectionAsOneChangeWithoutTheKeysWithinMaxLength) {
  StoreWindow f;
  f.Show();
  int presses = 0;
  f.txtANZ.KeyPress = [&](int& KeyAscii) {
    ++presses;
    KeyAscii = 0;  // a filter that takes no key at all
  };
  f.txtANZ.SetMaxLength(5);
  // The text has a second line to show that a one-line box stops at the first line break; "12,5"
  // fills 4 of the 5 characters allowed.
  ui::Clipboard().SetText("12,5\r\nzweite Zeile");
  ui::user::Paste(f.txtANZ);
  EXPECT_EQ(f.txtANZ.Text(), "12,5") << "the first line, past the key filter";
  EXPECT_EQ(presses, 0);
  // The caret stands behind the pasted text; what does not fit is dropped.
  const int beeps = ui::TestFrontEnd().Beeps();
  ui::Clipboard().SetText("Stück");
  ui::user::Paste(f.txtANZ);
  EXPECT_EQ(f.txtANZ.Text(), "12,5S");
  // Four characters are dropped but the paste beeps once, unlike typing, which beeps for each
  // refused key. The difference is taken because earlier beeps stay in the counter.
  EXPECT_EQ(ui::TestFrontEnd().Beeps() - beeps, 1);
  // Into a selection, one Change with the whole text.
  f.log.Take();
  ui::Clipboard().SetText("Stück");
  ui::user::PressKey(f.txtPos, 'A', ui::vbCtrlMask);
  ui::user::Paste(f.txtPos);
  EXPECT_EQ(f.txtPos.Text(), "Stück");
  EXPECT_EQ(f.log.Take(), Events({"txtPos.Change Stück"}));
  // Now the box holds "Stück", so the paste replaces a real selection; End then makes sure that
  // "014" is appended to "01.".
  ui::user::PressKey(f.txtPos, 'A', ui::vbCtrlMask);
  ui::Clipboard().SetText("01.");
  ui::user::Paste(f.txtPos);
  ui::user::PressKey(f.txtPos, ui::vbKeyEnd);
  ui::user::Type(f.txtPos, "014");
  EXPECT_EQ(f.txtPos.Text(), "01.014");
  // A locked box takes nothing, a hidden one cannot be reached.
  f.txtPos.SetLocked(true);
  ui::user::Paste(f.txtPos);
  EXPECT_EQ(f.txtPos.Text(), "01.014");
  f.txtPos.SetVisible(false);
  EXPECT_THROW(ui::user::Paste(f.txtPos), std::logic_error);
}

TEST(UserInputTest, ClicksToggleCheckBoxesChooseOptionsAndNeedAReachableControl) {
  StoreWindow f;
  f.Show();
  int chkClicks = 0;
  f.chk.Click = [&] { ++chkClicks; };
  ui::user::Click(f.chk);
  EXPECT_EQ(f.chk.Value(), ui::vbChecked);
  ui::user::Click(f.chk);
  EXPECT_EQ(f.chk.Value(), ui::vbUnchecked);
  EXPECT_EQ(chkClicks, 2);
  // The option buttons on one form exclude each other: choosing optA below clears optB without a
  // click on it.
  ui::user::Click(f.optB);
  EXPECT_TRUE(f.optB.Value());
  ui::user::Click(f.optA);
  EXPECT_FALSE(f.optB.Value());
  EXPECT_EQ(f.ActiveControl(), &f.optA) << "a click moves the focus";
  f.cmdOK.SetEnabled(false);
  EXPECT_THROW(ui::user::Click(f.cmdOK), std::logic_error);
  f.cmdOK.SetEnabled(true);
  f.cmdOK.SetVisible(false);
  EXPECT_THROW(ui::user::Click(f.cmdOK), std::logic_error);
}

TEST(UserInputTest, AClickElsewhereDoesNotHappenWhileValidateKeepsTheFocus) {
  StoreWindow f;
  f.txtPos.Validate = [](bool& Cancel) { Cancel = true; };
  f.Show();
  ui::user::Type(f.txtPos, "x");
  // The refused focus change ends the click quietly: no exception, and the button's Click is not
  // raised. A disabled or hidden control throws instead.
  ui::user::Click(f.cmdOK);
  EXPECT_EQ(f.ActiveControl(), &f.txtPos);
  EXPECT_EQ(f.log.Take(), Events{"txtPos.Change x"}) << "no cmdOK";
}

TEST(UserInputTest, ClickingAGridCellMovesTheCurrentCellAndTellsTheMouseRow) {
  class GridWindow : public ui::Form {
   public:
    GridWindow() : Form("GridWindow") {
      FG.SetRows(6);
      FG.SetCols(3);
      FG.RowColChange = [this] { log.Add("RowColChange " + std::to_string(FG.Row())); };
      FG.MouseDown = [this](int Button, int, double, double) {
        // MouseRow already gives the row under the pointer here, while Row still has its old
        // value: RowColChange is logged after MouseDown.
        log.Add("MouseDown " + std::to_string(Button) + " row " + std::to_string(FG.MouseRow()));
      };
      FG.Click = [this] { log.Add("Click"); };
    }
    EventLog log;
    ui::FlexGrid FG{this, "FG", {.width = 4000, .height = 3000}};
  } f;
  f.Show();
  ui::user::ClickCell(f.FG, 3, 2);
  EXPECT_EQ(f.FG.Row(), 3);
  EXPECT_EQ(f.FG.Col(), 2);
  ui::user::ClickCell(f.FG, 4, 1, ui::vbRightButton);
  EXPECT_EQ(f.FG.Row(), 3) << "the right button does not move the current cell";
  // The right click on row 4 adds its MouseDown and nothing else, neither RowColChange nor Click.
  EXPECT_EQ(f.log.Take(), (Events{"MouseDown 1 row 3", "RowColChange 3", "Click", "MouseDown 2 row 4"}));
}

TEST(UserInputTest, DragAndDropReportsEnterOverLeaveAndTheDropWithItsSource) {
  class DragWindow : public ui::Form {
   public:
    DragWindow() : Form("DragWindow") {
      FG.SetRows(6);
      FG.DragOver = [this](ui::Control& Source, double, double, int State) {
        log.Add("FG.DragOver " + Source.Name() + " " + std::to_string(State));
      };
      FG.DragDrop = [this](ui::Control& Source, double, double) {
        log.Add("FG.DragDrop " + Source.Name() + " row " + std::to_string(FG.MouseRow()));
      };
      txtOther.DragOver = [this](ui::Control&, double, double, int State) {
        log.Add("txtOther.DragOver " + std::to_string(State));
      };
    }
    EventLog log;
    // The drag source may be hidden; it is passed to the handlers just as the Source whose name
    // they log.
    ui::TextBox txtDrag{this, "txtDrag", {.visible = false}};
    ui::TextBox txtOther{this, "txtOther"};
    ui::FlexGrid FG{this, "FG", {.width = 4000, .height = 3000}};
  } f;
  f.Show();
  f.txtDrag.Drag(ui::vbBeginDrag);
  ui::user::DragOver(f.FG, 100, 300);
  ui::user::DragOver(f.FG, 100, 520);
  ui::user::DragOver(f.txtOther, 10, 10);
  ui::user::Drop(f.FG, 100, 780);  // row 3 at 240 twips a row
  // Each call reports either entering (0) or moving over (2), not both. Going to txtOther first
  // tells FG it was left (1), and the Drop does the same for txtOther, then enters FG before
  // DragDrop.
  EXPECT_EQ(f.log.Take(), (Events{"FG.DragOver txtDrag 0", "FG.DragOver txtDrag 2", "FG.DragOver txtDrag 1",
                                  "txtOther.DragOver 0", "txtOther.DragOver 1", "FG.DragOver txtDrag 0",
                                  "FG.DragDrop txtDrag row 3"}));
  EXPECT_THROW(ui::user::DragOver(f.FG, 0, 0), std::logic_error) << "the drag has ended";
}

}  // namespace

namespace {

TEST(UserInputTest, SendKeysReachesTheFocusedControlWhenEventsRun) {
  StoreWindow f;
  f.Show();
  // Lets the window's pending events run, so that the focus has settled on txtPos before keys are
  // queued for whichever control has it.
  ui::DoEvents();
  ASSERT_EQ(f.ActiveControl(), &f.txtPos);
  ui::SendKeys("12{TAB}3");
  EXPECT_EQ(f.txtPos.Text(), "") << "keystrokes are queued";
  ui::DoEvents();
  EXPECT_EQ(f.txtPos.Text(), "12");
  EXPECT_EQ(f.txtANZ.Text(), "3");
  // "~" stands for Enter, and true makes SendKeys wait until the keys are processed, so no
  // DoEvents is needed before the log is read.
  ui::SendKeys("~", true);
  EXPECT_EQ(f.log.Take().back(), "cmdOK");
}

TEST(UserInputTest, AppActivateFindsOurWindowByItsCaption) {
  StoreWindow a;
  a.SetCaption("Projekt Halle");
  a.Show();
  StoreWindow b;
  b.SetCaption("Positionen");
  b.Show();
  // b was shown last, so finding a active proves that the call switched windows. "Projekt" matches
  // the start of "Projekt Halle".
  ui::AppActivate("Projekt");
  EXPECT_EQ(ui::ActiveForm(), &a) << "a caption that begins with the title";
  ui::AppActivate("Positionen");
  EXPECT_EQ(ui::ActiveForm(), &b);
  EXPECT_THROW(ui::AppActivate("Kein Fenster"), vb::Error);
}

TEST(UserInputTest, FilesDroppedOnAWindowArriveInDropOrder) {
  class Shell : public ui::MDIForm {
   public:
    Shell() : MDIForm("Shell", {.width = 9000, .height = 7000}) {}
    void Form_OLEDragDrop(const std::vector<std::string>& Files) override { dropped = Files; }
    std::vector<std::string> dropped;
  } shell;
  class Child : public ui::Form {
   public:
    Child() : Form("Child", {.mdiChild = true}) {}
  } c1, c2;
  shell.Show();
  c1.Show();
  c2.Show();
  EXPECT_EQ(shell.Children().size(), 2u);
  EXPECT_EQ(shell.ActiveMDIChild(), &c2);
  shell.Arrange(ui::vbTileVertical);
  // Vertical tiling puts the children side by side, so the second begins where the first ends.
  EXPECT_EQ(c2.Left(), c1.Width());
  // The names are deliberately out of alphabetical order, so sorting them on the way would fail
  // the comparison.
  ui::user::DropFiles(shell, {"b.VYD", "a.VYD"});
  EXPECT_EQ(shell.dropped, (std::vector<std::string>{"b.VYD", "a.VYD"}));
}

}  // namespace
