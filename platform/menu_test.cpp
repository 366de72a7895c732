/*
 * Checks the menu tree and the handle-based menu functions on one small form. Each test builds its
 * own MenuForm, so marks, captions and loaded array elements do not carry over. The same items are
 * reached as control objects and by handle and position, and a change made one way must show in
 * the other. Click handlers write to the form's log, and log.Take() returns what was added since
 * the previous Take, so events are checked step by step.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "platform/controls.h"
#include "platform/forms_input.h"
#include "platform/forms_testutil.h"
#include "platform/menu.h"

namespace {

using ui::testing::EventLog;
using ui::testing::Events;

// Member order is part of the setup: a parent menu is declared before the items that name it as
// container, and items appear in the order they are created. The bar shows mnuFile, mnuView and
// mnuLGND at 0 to 2. With mnuHidden left out, the file menu shows mnuOpen, mnuSep, mnuLong and
// mnuQuit at 0 to 3.
class MenuForm : public ui::Form {
 public:
  MenuForm() : Form("MenuForm") {
    mnuOpen.SetShortcut("Ctrl+O");
    mnuQuit.SetShortcut("Ctrl+Q");
    mnuHidden.SetShortcut("F5");
    // Element 0 only comes into being here, in the constructor body, when all plain members
    // already exist. A plain member for "Mehr" would therefore stand before "Zoom".
    mnuZoom.Add(0, {.container = &mnuView, .caption = "Zoom"});
    // Declared after the array, so created after its design element.
    mnuMoreHolder = std::make_unique<ui::Menu>(this, "mnuMore", ui::Design{.container = &mnuView, .caption = "Mehr"});
    // Only these items log a click. mnuView has no handler, so opening it leaves no entry.
    mnuFile.Click = [this] { log.Add("mnuFile"); };
    mnuOpen.Click = [this] { log.Add("mnuOpen"); };
    mnuQuit.Click = [this] { log.Add("mnuQuit"); };
    mnuHidden.Click = [this] { log.Add("mnuHidden"); };
    mnuZoom.Click = [this](int Index) { log.Add("mnuZoom(" + std::to_string(Index) + ")"); };
    txt.Change = [] {};
  }
  // Declared first, so it is destroyed after the controls whose handlers write to it.
  EventLog log;
  ui::TextBox txt{this, "txt"};
  ui::Menu mnuFile{this, "mnuFile", {.caption = "&Datei"}};
  ui::Menu mnuOpen{this, "mnuOpen", {.container = &mnuFile, .caption = "&Öffnen"}};
  ui::Menu mnuSep{this, "mnuSep", {.container = &mnuFile, .caption = "-"}};
  ui::Menu mnuHidden{this, "mnuHidden", {.container = &mnuFile, .caption = "versteckt", .visible = false}};
  ui::Menu mnuLong{this, "mnuLong",
                   {.container = &mnuFile, .caption = "Größenübersicht der Volumenströme drucken"}};
  ui::Menu mnuQuit{this, "mnuQuit", {.container = &mnuFile, .caption = "&Beenden"}};
  ui::Menu mnuView{this, "mnuView", {.caption = "Ansicht"}};
  ui::ControlArray<ui::Menu> mnuZoom{this, "mnuZoom"};
  ui::Menu mnuLGND{this, "mnuLGND", {.caption = "lblLGND"}};
  std::unique_ptr<ui::Menu> mnuMoreHolder;
};

TEST(MenuTest, ItemTextsByPositionCountVisibleItemsAndAreCutAt31Characters) {
  MenuForm f;
  const ui::MenuHandle bar = ui::GetMenu(f.hWnd());
  ASSERT_NE(bar, 0);
  EXPECT_EQ(ui::GetMenuItemCount(bar), 3);
  const ui::MenuHandle file = ui::GetSubMenu(bar, 0);
  ASSERT_NE(file, 0);
  EXPECT_EQ(ui::GetMenuItemCount(file), 4) << "the hidden item is not part of the menu";
  EXPECT_EQ(ui::GetMenuString(file, 0, 31), "&Öffnen\tCtrl+O");
  EXPECT_EQ(ui::GetMenuString(file, 1, 31), "") << "a separator has no text";
  EXPECT_EQ(ui::GetMenuItemID(file, 1), 0);
  // The limit counts characters, not bytes: 15 for the first word, 1 space, 3 for "der", 1 space
  // and 11 for "Volumenströ" make 31, while the same text takes 35 bytes in UTF-8.
  EXPECT_EQ(ui::GetMenuString(file, 2, 31), "Größenübersicht der Volumenströ") << "31 characters";
  EXPECT_EQ(ui::GetMenuString(file, 3, 31), "&Beenden\tCtrl+Q");
  EXPECT_EQ(ui::GetMenuItemID(file, 0), f.mnuOpen.CommandId());
  EXPECT_EQ(ui::GetMenuItemID(bar, 0), -1) << "an item that opens a submenu";
  EXPECT_EQ(ui::GetSubMenu(bar, 2), 0) << "a top-level item without a submenu";
  EXPECT_EQ(ui::GetMenuItemID(bar, 2), f.mnuLGND.CommandId());
  EXPECT_EQ(ui::GetMenuString(file, 9, 31), "");
  EXPECT_EQ(ui::GetMenuItemCount(12345), -1);

  class NoMenu : public ui::Form {
   public:
    NoMenu() : Form("NoMenu") {}
  } plain;
  EXPECT_EQ(ui::GetMenu(plain.hWnd()), 0);
}

// Translates like the window translation does: the key before the tab,
// the accelerator part kept behind the new text.
void Translate(ui::MenuHandle menu, const std::map<std::string, std::string>& texts) {
  for (int pos = 0; pos < ui::GetMenuItemCount(menu); ++pos) {
    // The text arrives cut at 31 characters, so the table must hold a long caption in its cut form
    // as the key.
    const std::string text = ui::GetMenuString(menu, pos, 31);
    const size_t tab = text.find('\t');
    const std::string key = text.substr(0, tab);
    // The tab stays in the accelerator part, so appending it to the new text restores the form
    // "caption, tab, shortcut". Without a tab, substr above takes the whole text as key and
    // nothing is appended.
    const std::string accel = tab == std::string::npos ? "" : text.substr(tab);
    auto it = texts.find(key);
    const ui::MenuHandle sub = ui::GetSubMenu(menu, pos);
    // ModifyMenu refuses to re-wire an item, so the item's present submenu handle or command id is
    // passed back to it unchanged.
    if (it != texts.end()) {
      const bool ok = sub ? ui::ModifyMenu(menu, pos, ui::MF_BYPOSITION | ui::MF_STRING | ui::MF_POPUP,
                                           sub, it->second + accel)
                          : ui::ModifyMenu(menu, pos, ui::MF_BYPOSITION | ui::MF_STRING,
                                           ui::GetMenuItemID(menu, pos), it->second + accel);
      EXPECT_TRUE(ok) << key;
    }
    // Descends whether or not the item itself had a translation; otherwise the items below an
    // untranslated heading would be skipped.
    if (sub) Translate(sub, texts);
  }
}

TEST(MenuTest, ReplacingATextKeepsTheCommandIdTheSubmenuAndTheShortcut) {
  MenuForm f;
  f.Show();
  const int openId = f.mnuOpen.CommandId();
  const ui::MenuHandle bar = ui::GetMenu(f.hWnd());
  const ui::MenuHandle fileBefore = ui::GetSubMenu(bar, 0);
  Translate(bar, {{"&Datei", "&File"}, {"&Öffnen", "&Open"}, {"Größenübersicht der Volumenströ", "Print sizes"}});
  ui::DrawMenuBar(f.hWnd());
  // Replacing the texts does not count as a redraw; only the DrawMenuBar call does.
  EXPECT_EQ(ui::MenuBarRedraws(f.hWnd()), 1);
  EXPECT_EQ(f.mnuFile.Caption(), "&File");
  EXPECT_EQ(f.mnuOpen.Caption(), "&Open");
  EXPECT_EQ(f.mnuLong.Caption(), "Print sizes");
  EXPECT_EQ(ui::GetMenuString(ui::GetSubMenu(bar, 0), 0, 31), "&Open\tCtrl+O");
  EXPECT_EQ(ui::GetSubMenu(bar, 0), fileBefore);
  EXPECT_EQ(ui::GetMenuItemCount(fileBefore), 4);
  EXPECT_EQ(f.mnuOpen.CommandId(), openId);
  ui::user::PressKey(f.txt, 'O', ui::vbCtrlMask);
  EXPECT_EQ(f.log.Take(), Events{"mnuOpen"}) << "the shortcut still works";
  // Re-wiring an item (another id, a popup without its submenu) is refused.
  EXPECT_FALSE(ui::ModifyMenu(fileBefore, 0, ui::MF_BYPOSITION, openId + 100, "x"));
  // The id reported for an item with a submenu is -1, and without MF_POPUP the call would cut the
  // submenu off, so it is refused.
  EXPECT_FALSE(ui::ModifyMenu(bar, 0, ui::MF_BYPOSITION, ui::GetMenuItemID(bar, 0), "x"));
  EXPECT_EQ(f.mnuOpen.Caption(), "&Open");
  EXPECT_EQ(f.mnuFile.Caption(), "&File");
}

TEST(MenuTest, RadioAndCheckMarksByPosition) {
  MenuForm f;
  f.mnuZoom.Load(1);
  f.mnuZoom.Load(2);
  // Positions count visible items, so both loaded elements must be shown before "Mehr" stands at
  // position 3.
  for (int i : {1, 2}) f.mnuZoom[i].SetVisible(true);
  const ui::MenuHandle view = ui::GetSubMenu(ui::GetMenu(f.hWnd()), 1);
  ASSERT_EQ(ui::GetMenuItemCount(view), 4);
  // An ordinary tick, set to show that the radio call over 0 to 2 clears it as well.
  f.mnuZoom[0].SetChecked(true);
  EXPECT_TRUE(ui::CheckMenuRadioItem(view, 0, 2, 2, ui::MF_BYPOSITION));
  EXPECT_FALSE(f.mnuZoom[0].Checked());
  EXPECT_FALSE(f.mnuZoom[1].Checked());
  EXPECT_TRUE(f.mnuZoom[2].Checked());
  EXPECT_TRUE(f.mnuZoom[2].RadioCheck());
  EXPECT_FALSE(ui::CheckMenuRadioItem(view, 0, 1, 3, ui::MF_BYPOSITION)) << "outside first..last";
  // The return value is the state before the call: position 3 lay outside the radio range and was
  // still unmarked. The second call then reports the tick set here.
  EXPECT_EQ(ui::CheckMenuItem(view, 3, ui::MF_BYPOSITION | ui::MF_CHECKED), static_cast<int>(ui::MF_UNCHECKED));
  EXPECT_TRUE(f.mnuMoreHolder->Checked());
  EXPECT_EQ(ui::CheckMenuItem(view, 3, ui::MF_BYPOSITION | ui::MF_UNCHECKED), static_cast<int>(ui::MF_CHECKED));
}

TEST(MenuTest, MenuArrayElementsLoadedAtRunTimeFollowTheLastElement) {
  MenuForm f;
  f.Show();
  ui::Menu& z1 = f.mnuZoom.Load(1);
  ui::Menu& z2 = f.mnuZoom.Load(2);
  z1.SetCaption("&1 C:\\Projekte\\Halle.VYD");
  z2.SetCaption("&2 C:\\Projekte\\Büro.VYD");
  z1.SetVisible(true);
  z2.SetVisible(true);
  f.mnuZoom[0].SetVisible(false);  // the design element hides once items exist
  std::vector<std::string> names;
  // Items() includes hidden children, so element 0 is still listed. The index tells array elements
  // apart, and a menu outside an array reports -1.
  for (ui::Menu* m : f.mnuView.Items()) names.push_back(m->Name() + std::to_string(m->Index()));
  EXPECT_EQ(names, (std::vector<std::string>{"mnuZoom0", "mnuZoom1", "mnuZoom2", "mnuMore-1"}));
  const ui::MenuHandle view = ui::GetSubMenu(ui::GetMenu(f.hWnd()), 1);
  // With element 0 hidden, position 0 now belongs to element 1.
  EXPECT_EQ(ui::GetMenuString(view, 0, 31), "&1 C:\\Projekte\\Halle.VYD");
  ui::user::Click(z2);
  EXPECT_EQ(f.log.Take(), Events{"mnuZoom(2)"});
  f.mnuZoom.Unload(1);
  // Element 2 and "Mehr" remain visible, and the handle taken before the unload still serves.
  EXPECT_EQ(ui::GetMenuItemCount(view), 2);
}

TEST(MenuTest, ClickingAnItemOpensItsMenuFirstAndHiddenItemsCannotBeReached) {
  MenuForm f;
  f.Show();
  ui::user::Click(f.mnuQuit);
  // A mouse click has to open the parent first, so mnuFile reports before mnuQuit. The shortcut
  // below raises the item's event alone.
  EXPECT_EQ(f.log.Take(), (Events{"mnuFile", "mnuQuit"}));
  ui::user::PressKey(f.txt, 'Q', ui::vbCtrlMask);
  EXPECT_EQ(f.log.Take(), Events{"mnuQuit"});
  // Function key codes are consecutive, so F1 + 4 is F5, the shortcut of mnuHidden.
  ui::user::PressKey(f.txt, ui::vbKeyF1 + 4);
  EXPECT_EQ(f.log.Take(), Events{}) << "the shortcut of a hidden item does nothing";
  f.mnuQuit.SetEnabled(false);
  // A simulated click on a disabled item is an error in the test itself and throws, while its
  // shortcut is silently ignored.
  EXPECT_THROW(ui::user::Click(f.mnuQuit), std::logic_error);
  ui::user::PressKey(f.txt, 'Q', ui::vbCtrlMask);
  EXPECT_EQ(f.log.Take(), Events{});
}

}  // namespace
