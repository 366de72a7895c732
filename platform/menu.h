#pragma once
// Menus: a tree of menu controls per form, and the handle-based menu
// functions of the classic platform that window translation uses (item
// text by position, replacing a text while keeping the command id and the
// submenu, radio and check marks, redrawing the menu bar).
//
// A menu control's container is its parent menu; a menu without one sits
// on the form's menu bar. A caption "-" makes a separator. As on the
// classic platform, hidden items are not part of the handle-based menu, so
// positions count the visible items only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms.h"

namespace ui {

#define UI_MENU_EVENTS(X) X(Click)
UI_EVENT_SET(Menu, UI_MENU_EVENTS)

class Menu : public Control, public MenuEvents {
 public:
  static constexpr ControlKind kKind = ControlKind::Menu;
  using Events = MenuEvents;
  using ArrayEvents = MenuArrayEvents;
  // design.container: the parent menu (nullptr: the menu bar).
  Menu(Form* form, std::string name, const Design& design = {});
  ~Menu() override;

  const std::string& Caption() const { return caption_; }
  // Sets the caption; the item text shows the shortcut behind a tab.
  void SetCaption(const std::string& v);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  // A radio mark (a dot instead of a tick) set through CheckMenuRadioItem.
  bool RadioCheck() const { return radio_; }
  // Shortcut key as its text: "Ctrl+Q", "F5", "Shift+Del", ... ("" none).
  const std::string& Shortcut() const { return shortcut_; }
  void SetShortcut(const std::string& v);
  bool WindowList() const { return windowList_; }
  void SetWindowList(bool v) { windowList_ = v; }
  bool IsSeparator() const { return caption_ == "-"; }

  Menu* ParentMenu() const;
  // Child items in menu order (hidden ones included).
  const std::vector<Menu*>& Items() const { return children_; }
  // The visible child items: the items of the handle-based menu.
  std::vector<Menu*> VisibleItems() const;
  bool HasSubmenu() const { return !children_.empty(); }
  // Command identifier (unique in the form; items that open a submenu
  // report -1 through GetMenuItemID).
  int CommandId() const { return commandId_; }
  // The item text of the handle-based menu: the caption, and behind a tab
  // the accelerator text (the shortcut, or what ModifyMenu put there);
  // "" for a separator.
  std::string ItemText() const;
  // Sets the item text as ModifyMenu does: the part before the first tab
  // becomes the caption, the rest the accelerator text.
  void SetItemText(const std::string& text);
  // True when the shortcut text names this key and shift state.
  bool MatchesShortcut(int keyCode, int shift) const;

  void SetVisible(bool v) override;
  void PlaceAfter(Control& previous) override;
  void CopyFrom(const Control& source) override;

  // Used by the menu functions.
  void SetRadioCheck(bool v);

 protected:
  void Describe(PropertyList& list) const override;

 private:
  void Attach();
  void Detach();
  std::string caption_;
  bool checked_ = false;
  bool radio_ = false;
  std::string shortcut_;
  std::string accelText_;
  bool windowList_ = false;
  int commandId_ = 0;
  std::vector<Menu*> children_;
};

// ---- Handle-based menu functions ------------------------------------------------

// A menu handle; 0 means none. Valid while its form is loaded.
using MenuHandle = std::intptr_t;

inline constexpr unsigned MF_BYCOMMAND = 0x0;
inline constexpr unsigned MF_STRING = 0x0;
inline constexpr unsigned MF_UNCHECKED = 0x0;
inline constexpr unsigned MF_ENABLED = 0x0;
inline constexpr unsigned MF_GRAYED = 0x1;
inline constexpr unsigned MF_DISABLED = 0x2;
inline constexpr unsigned MF_CHECKED = 0x8;
inline constexpr unsigned MF_POPUP = 0x10;
inline constexpr unsigned MF_BYPOSITION = 0x400;
inline constexpr unsigned MF_SEPARATOR = 0x800;

// The menu bar of a window (0 when it has no menu).
MenuHandle GetMenu(std::int32_t hWnd);
// The submenu opened by the item at a position (0 when it opens none).
MenuHandle GetSubMenu(MenuHandle menu, int position);
// Number of items; -1 for an invalid handle.
int GetMenuItemCount(MenuHandle menu);
// The text of the item at a position, at most maxChars characters
// (a caller with a 32-character buffer passes 31); "" for a separator or
// an invalid position.
std::string GetMenuString(MenuHandle menu, int position, int maxChars);
// The command id of the item at a position; -1 for an item that opens a
// submenu or an invalid position; 0 for a separator.
int GetMenuItemID(MenuHandle menu, int position);
// Changes an item (MF_BYPOSITION: `item` is a position, else a command
// id). With MF_STRING the text is replaced; the item keeps its command id
// (`idOrPopup` must be it) or, with MF_POPUP, its submenu (`idOrPopup`
// must be that handle): anything else would re-wire the menu, which the
// model does not do, and gives false. MF_GRAYED and MF_CHECKED are taken
// as given.
bool ModifyMenu(MenuHandle menu, int item, unsigned flags, std::intptr_t idOrPopup,
                const std::string& text);
// Puts a radio mark on item `check` and clears the marks of the other
// items first..last (by position with MF_BYPOSITION, else by command id).
bool CheckMenuRadioItem(MenuHandle menu, int first, int last, int check, unsigned flags);
// Sets or clears the tick (MF_CHECKED); returns the previous state
// (MF_CHECKED or MF_UNCHECKED), -1 when there is no such item.
int CheckMenuItem(MenuHandle menu, int item, unsigned flags);
// Enables or greys an item; returns the previous state, -1 when none.
int EnableMenuItem(MenuHandle menu, int item, unsigned flags);
// Redraws the menu bar of a window.
bool DrawMenuBar(std::int32_t hWnd);
// How often the menu bar of a window was redrawn (tests).
int MenuBarRedraws(std::int32_t hWnd);

// The menu item behind a handle and position, or nullptr.
Menu* MenuItemAt(MenuHandle menu, int position);

}  // namespace ui
