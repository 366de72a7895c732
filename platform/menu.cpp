/*
 * Keeps a form's menu items as a tree of controls and lets callers read and change that tree
 * through integer handles. A handle call goes through Find or ItemsOf, which turn the handle into
 * the visible items below it, and then acts on the Menu object through its ordinary setters.
 * Positions therefore count visible items only, and hiding an item shifts those after it. The
 * constructor, the destructor and CopyFrom keep each parent's child list and the shared registry
 * of submenu handles in step with the tree, so a handle to a destroyed submenu is refused.
 */
#include "platform/menu.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <map>
#include <set>

#include "platform/controls_utf8.h"
#include "platform/vberror.h"

namespace ui {
namespace {

// A handle names a menu bar (of a form) or a submenu (of a menu item). The
// registry knows which handles are alive.
struct Registry {
  // Submenu handles that may be turned back into pointers. An entry stays when the last child
  // leaves, so such a handle counts 0 items instead of being invalid; the destructor of the item
  // removes it.
  std::set<MenuHandle> popups;
  std::map<std::int32_t, int> redraws;
};
Registry& R() {
  // Never deleted, so a menu destroyed during program exit can still erase its entry.
  static Registry* r = new Registry;
  return *r;
}

// The low bit tells the two kinds apart: window 5 gives 5 * 2 + 1 = 11, and ItemsOf gets 5 back by
// shifting right once.
MenuHandle BarHandle(Form& f) {
  // Menu bars get odd handles, submenus the (even) address of their item.
  return (static_cast<MenuHandle>(f.hWnd()) << 1) | 1;
}

MenuHandle PopupHandle(const Menu& m) { return reinterpret_cast<MenuHandle>(&m); }

// The visible items of a handle, or nullptr for an invalid handle.
bool ItemsOf(MenuHandle h, std::vector<Menu*>& out) {
  out.clear();
  if (h == 0) return false;
  if (h & 1) {
    Form* f = FormFromHwnd(static_cast<std::int32_t>(h >> 1));
    if (!f) return false;
    for (Menu* m : f->MenuBar())
      if (m->Visible()) out.push_back(m);
    return true;
  }
  // The lookup has to come before the cast, because the handle is an address and may belong to an
  // item already destroyed.
  if (R().popups.count(h)) {
    out = reinterpret_cast<Menu*>(h)->VisibleItems();
    return true;
  }
  return false;
}

// The item named by position (MF_BYPOSITION) or by command id (searched
// in the whole tree below the handle).
Menu* Find(MenuHandle h, int item, unsigned flags) {
  std::vector<Menu*> items;
  if (!ItemsOf(h, items)) return nullptr;
  if (flags & MF_BYPOSITION) {
    if (item < 0 || item >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(item)];
  }
  // Pushed in reverse so that items are popped in menu order, each followed by its own children:
  // for A (holding A1, A2) and B the search runs A, A1, A2, B. The first match wins.
  std::vector<Menu*> stack(items.rbegin(), items.rend());
  while (!stack.empty()) {
    Menu* m = stack.back();
    stack.pop_back();
    // An item with a submenu never matches by command id; it can be reached by position only.
    // Children of hidden items are not searched.
    if (m->CommandId() == item && !m->HasSubmenu()) return m;
    auto kids = m->VisibleItems();
    stack.insert(stack.end(), kids.rbegin(), kids.rend());
  }
  return nullptr;
}

// Splits "Ctrl+Shift+F5" into key code and shift mask.
bool ParseShortcut(const std::string& text, int& key, int& shift) {
  key = 0;
  shift = 0;
  std::string rest = text;
  auto take = [&](const std::string& prefix, int mask) {
    // The text must be longer than the prefix, so a bare "Ctrl+" is left over and fails below.
    if (rest.size() > prefix.size() && rest.compare(0, prefix.size(), prefix) == 0) {
      rest = rest.substr(prefix.size());
      shift |= mask;
      return true;
    }
    return false;
  };
  // Modifiers may come in any order. "Ctrl+Shift+F5" leaves "F5" with both mask bits set, and the
  // key becomes vbKeyF1 + 4.
  while (take("Ctrl+", vbCtrlMask) || take("Shift+", vbShiftMask) || take("Alt+", vbAltMask)) {
  }
  // Single characters are handled first, so "F" alone is the letter and not an unfinished function
  // key. Lower case becomes upper case, 'a' (97) to 'A' (65).
  if (rest.size() == 1) {
    char c = rest[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      key = c;
      return true;
    }
    return false;
  }
  if (rest.size() >= 2 && rest[0] == 'F') {
    const int n = std::atoi(rest.c_str() + 1);
    if (n >= 1 && n <= 16) {
      key = vbKeyF1 + n - 1;
      return true;
    }
  }
  static const std::map<std::string, int> named = {
      {"Del", vbKeyDelete}, {"Ins", vbKeyInsert}, {"Bksp", vbKeyBack}, {"Enter", vbKeyReturn},
      {"Esc", vbKeyEscape}, {"Tab", vbKeyTab},   {"Space", vbKeySpace}};
  if (auto it = named.find(rest); it != named.end()) {
    key = it->second;
    return true;
  }
  return false;
}

}  // namespace

// ---- Menu control -------------------------------------------------------------------

Menu::Menu(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::Menu, design), caption_(design.caption) {
  if (design.container && !dynamic_cast<Menu*>(design.container))
    throw std::logic_error("a menu's container is its parent menu");
  // One more than the highest id among the form's other menus, so ids start at 1 and stay unique
  // among living items. With 1 and 3 in use the next is 4; the id of a removed highest item is
  // given out again.
  int maxId = 0;
  for (Control* c : form->Controls())
    if (auto* m = KindCast<Menu>(c); m && m != this) maxId = std::max(maxId, m->commandId_);
  commandId_ = maxId + 1;
  Attach();
}

Menu::~Menu() {
  Detach();
  // Children that outlive this item (run-time elements) lose their parent.
  for (Menu* c : children_) c->SetContainer(nullptr);
  // From here on ItemsOf refuses the old handle instead of following a dangling pointer.
  R().popups.erase(PopupHandle(*this));
}

// Appends to the end of the parent's children and makes the parent's submenu handle valid. An item
// without a parent menu is left to the form's menu bar.
void Menu::Attach() {
  if (Menu* p = ParentMenu()) {
    p->children_.push_back(this);
    R().popups.insert(PopupHandle(*p));
  }
}

void Menu::Detach() {
  if (Menu* p = ParentMenu()) {
    auto& v = p->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
}

Menu* Menu::ParentMenu() const { return KindCast<Menu>(Container()); }

std::vector<Menu*> Menu::VisibleItems() const {
  std::vector<Menu*> v;
  for (Menu* m : children_)
    if (m->Visible()) v.push_back(m);
  return v;
}

void Menu::SetCaption(const std::string& v) {
  caption_ = v;
  // Drops any key text that SetItemText put after the tab and shows the real shortcut again.
  accelText_ = shortcut_;
  Changed("Caption");
}

void Menu::SetChecked(bool v) {
  // A radio mark is not skipped even when the value is the same, since this call must turn it into
  // a plain check mark.
  if (checked_ == v && !radio_) return;
  checked_ = v;
  radio_ = false;
  Changed("Checked");
}

void Menu::SetRadioCheck(bool v) {
  checked_ = v;
  radio_ = v;
  Changed("Checked");
}

void Menu::SetShortcut(const std::string& v) {
  shortcut_ = v;
  accelText_ = v;
  Changed("Shortcut");
}

// Caption and key text joined by a tab, as in "Open", tab, "Ctrl+O"; SetItemText splits at the
// first tab.
std::string Menu::ItemText() const {
  if (IsSeparator()) return "";
  return accelText_.empty() ? caption_ : caption_ + "\t" + accelText_;
}

// Changes only what is displayed. The shortcut_ that MatchesShortcut tests stays as it was,
// whatever key text follows the tab.
void Menu::SetItemText(const std::string& text) {
  const size_t tab = text.find('\t');
  if (tab == std::string::npos) {
    caption_ = text;
    accelText_.clear();
  } else {
    caption_ = text.substr(0, tab);
    accelText_ = text.substr(tab + 1);
  }
  Changed("Caption");
}

bool Menu::MatchesShortcut(int keyCode, int shift) const {
  int key = 0, mask = 0;
  // The mask must be equal, not merely contained: "Ctrl+S" does not answer to Ctrl+Shift+S.
  return !shortcut_.empty() && ParseShortcut(shortcut_, key, mask) && key == keyCode && mask == shift;
}

void Menu::SetVisible(bool v) {
  Control::SetVisible(v);
  // A top-level item is part of the form's bar, so the form has to hear of the change too.
  if (!ParentMenu()) Parent().Changed("MenuBar");
}

// Moves this item directly behind a sibling: in A, B, C, placing C after A gives A, C, B. Items of
// different parents, and top-level items, are left where they are.
void Menu::PlaceAfter(Control& previous) {
  Menu* p = ParentMenu();
  auto* prev = dynamic_cast<Menu*>(&previous);
  if (!p || !prev || prev->ParentMenu() != p) return;
  auto& v = p->children_;
  // Removed before the search, because erasing would invalidate an iterator found earlier.
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  auto it = std::find(v.begin(), v.end(), prev);
  v.insert(it == v.end() ? v.end() : it + 1, this);
}

void Menu::CopyFrom(const Control& source) {
  // Must run while Container() still names the old parent; Attach then uses whatever container the
  // base copy leaves. The item ends up last among its siblings.
  Detach();
  Control::CopyFrom(source);
  Attach();
  if (auto* s = dynamic_cast<const Menu*>(&source)) {
    caption_ = s->caption_;
    checked_ = s->checked_;
    radio_ = s->radio_;
    shortcut_.clear();  // a shortcut belongs to one item only
    accelText_.clear();
    windowList_ = false;
  }
}

void Menu::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"Caption", caption_});
  l.push_back({"Checked", checked_});
  l.push_back({"RadioCheck", radio_});
  l.push_back({"Shortcut", shortcut_});
  l.push_back({"ItemText", ItemText()});
  l.push_back({"WindowList", windowList_});
  l.push_back({"CommandId", std::int64_t{commandId_}});
}

// ---- Handle-based functions -------------------------------------------------------------

MenuHandle GetMenu(std::int32_t hWnd) {
  Form* f = FormFromHwnd(hWnd);
  if (!f || f->MenuBar().empty()) return 0;
  return BarHandle(*f);
}

MenuHandle GetSubMenu(MenuHandle menu, int position) {
  Menu* m = Find(menu, position, MF_BYPOSITION);
  if (!m || !m->HasSubmenu()) return 0;
  const MenuHandle h = PopupHandle(*m);
  R().popups.insert(h);
  return h;
}

// -1 means an invalid handle, 0 a valid menu with nothing visible.
int GetMenuItemCount(MenuHandle menu) {
  std::vector<Menu*> items;
  if (!ItemsOf(menu, items)) return -1;
  return static_cast<int>(items.size());
}

std::string GetMenuString(MenuHandle menu, int position, int maxChars) {
  Menu* m = Find(menu, position, MF_BYPOSITION);
  if (!m || maxChars <= 0) return "";
  return detail::SubChars(m->ItemText(), 0, maxChars);
}

// -1 stands for a submenu or no such item, 0 for a separator; real ids start at 1, so neither
// collides with one.
int GetMenuItemID(MenuHandle menu, int position) {
  Menu* m = Find(menu, position, MF_BYPOSITION);
  if (!m || m->HasSubmenu()) return -1;
  if (m->IsSeparator()) return 0;
  return m->CommandId();
}

bool ModifyMenu(MenuHandle menu, int item, unsigned flags, std::intptr_t idOrPopup,
                const std::string& text) {
  Menu* m = Find(menu, item, flags);
  if (!m) return false;
  // For a separator nothing is changed; the result only tells whether the item already is one.
  if (flags & MF_SEPARATOR) return m->IsSeparator();
  if (flags & MF_POPUP) {
    // The id or submenu handle passed must be the one the item already has; neither can be
    // replaced here.
    if (!m->HasSubmenu() || idOrPopup != PopupHandle(*m)) return false;
  } else {
    if (m->HasSubmenu() || idOrPopup != m->CommandId()) return false;
  }
  m->SetItemText(text);
  // Without a grayed or disabled flag the item becomes enabled, whereas a missing MF_CHECKED
  // leaves an existing mark alone.
  m->SetEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
  if (flags & MF_CHECKED) m->SetChecked(true);
  return true;
}

bool CheckMenuRadioItem(MenuHandle menu, int first, int last, int check, unsigned flags) {
  std::vector<Menu*> range;
  if (flags & MF_BYPOSITION) {
    for (int p = first; p <= last; ++p)
      if (Menu* m = Find(menu, p, MF_BYPOSITION)) range.push_back(m);
  } else {
    // By command, the range runs in menu order over the direct items of this menu, both ends
    // included. With ids 3, 4, 5, 6 and bounds 4 to 6 it holds 4, 5 and 6.
    std::vector<Menu*> items;
    if (!ItemsOf(menu, items)) return false;
    bool in = false;
    for (Menu* m : items) {
      if (m->CommandId() == first) in = true;
      if (in) range.push_back(m);
      if (m->CommandId() == last) break;
    }
  }
  Menu* target = Find(menu, check, flags & MF_BYPOSITION);
  // Tested before any mark is touched, so a failed call changes nothing.
  if (!target || std::find(range.begin(), range.end(), target) == range.end()) return false;
  for (Menu* m : range)
    if (m != target && m->Checked()) m->SetRadioCheck(false);
  target->SetRadioCheck(true);
  return true;
}

// Returns the state before the change, or -1 when there is no such item. A radio mark on the item
// is lost.
int CheckMenuItem(MenuHandle menu, int item, unsigned flags) {
  Menu* m = Find(menu, item, flags);
  if (!m) return -1;
  const int before = m->Checked() ? static_cast<int>(MF_CHECKED) : static_cast<int>(MF_UNCHECKED);
  m->SetChecked((flags & MF_CHECKED) != 0);
  return before;
}

int EnableMenuItem(MenuHandle menu, int item, unsigned flags) {
  Menu* m = Find(menu, item, flags);
  if (!m) return -1;
  const int before = m->Enabled() ? static_cast<int>(MF_ENABLED) : static_cast<int>(MF_GRAYED);
  m->SetEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
  return before;
}

bool DrawMenuBar(std::int32_t hWnd) {
  Form* f = FormFromHwnd(hWnd);
  if (!f) return false;
  ++R().redraws[hWnd];
  f->Changed("MenuBar");
  return true;
}

int MenuBarRedraws(std::int32_t hWnd) {
  // Looks up without operator[], so asking about a window adds no entry.
  auto it = R().redraws.find(hWnd);
  return it == R().redraws.end() ? 0 : it->second;
}

Menu* MenuItemAt(MenuHandle menu, int position) { return Find(menu, position, MF_BYPOSITION); }

}  // namespace ui
