/*
 * Carries out on the forms what a person does with mouse and keyboard, raising the events in the
 * order a program expects. An action first lets pending events run, then checks that a person
 * could reach the control, moves the focus where the action needs it, and finally raises the
 * mouse, key or click events. An action on something hidden or disabled generally throws
 * std::logic_error, while one refused by the program, such as a Validate that keeps the focus,
 * ends quietly. Key handlers can change a key or swallow it by setting it to 0, and the later
 * steps work with what is left. Counters and the drag state in ui::detail are shared with the rest
 * of the forms model.
 */
#include "platform/forms_input.h"

#include <stdexcept>

#include "platform/clipboard.h"
#include "platform/codec.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/controls_utf8.h"
#include "platform/forms_detail.h"
#include "platform/grid.h"
#include "platform/help.h"
#include "platform/menu.h"
#include "platform/timers.h"

namespace ui::detail {
int g_deliveringKeys = 0;
int g_pumpBeforeAction = 0;
}  // namespace ui::detail

namespace ui::user {
namespace {

// For actions that make no sense from a person; what the program itself may refuse is answered by
// a plain return instead.
void Require(bool ok, const std::string& what) {
  if (!ok) throw std::logic_error(what);
}

// Called after Pump, because the events that ran there may have hidden or disabled the control.
void RequireUsable(Control& c) {
  Require(c.Parent().IsLoaded() && c.IsShown(), "a person cannot reach the hidden control " + c.Name());
  Require(c.IsEnabledInContext(), "a person cannot use the disabled control " + c.Name());
}

void Pump() {
  if (detail::g_deliveringKeys) return;
  // A count and not a flag, since a handler run by ProcessEvents may itself start an action that
  // pumps. The guard below takes the count back even when a handler throws.
  ++detail::g_pumpBeforeAction;
  struct Done {
    ~Done() { --detail::g_pumpBeforeAction; }
  } done;
  ProcessEvents();
}

void RaiseClick(Control& c) {
  if (auto* x = dynamic_cast<Label*>(&c)) return x->Click();
  if (auto* x = dynamic_cast<Frame*>(&c)) return x->Click();
  if (auto* x = dynamic_cast<Image*>(&c)) return x->Click();
  if (auto* x = dynamic_cast<PictureBox*>(&c)) return x->Click();
  if (auto* x = dynamic_cast<TextBox*>(&c)) return x->Click();
  if (auto* x = dynamic_cast<FlexGrid*>(&c)) return x->Click();
  if (auto* x = dynamic_cast<StatusBar*>(&c)) return x->Click();
  if (auto* x = dynamic_cast<Slider*>(&c)) return x->Click();
  // A control of another kind falls through and gets no Click from here; buttons, check boxes and
  // option buttons are dealt with in ClickAction.
  if (auto* x = dynamic_cast<ImageCombo*>(&c)) return x->Click();
}

void RaiseDblClick(Control& c) {
  if (auto* x = dynamic_cast<Label*>(&c)) return x->DblClick();
  if (auto* x = dynamic_cast<Frame*>(&c)) return x->DblClick();
  if (auto* x = dynamic_cast<Image*>(&c)) return x->DblClick();
  if (auto* x = dynamic_cast<PictureBox*>(&c)) return x->DblClick();
  if (auto* x = dynamic_cast<TextBox*>(&c)) return x->DblClick();
  if (auto* x = dynamic_cast<FlexGrid*>(&c)) return x->DblClick();
  if (auto* x = dynamic_cast<ListBox*>(&c)) return x->DblClick();
  if (auto* x = dynamic_cast<ComboBox*>(&c)) return x->DblClick();
  if (auto* x = dynamic_cast<OptionButton*>(&c)) return x->DblClick();
  if (auto* x = dynamic_cast<SSTab*>(&c)) return x->DblClick();
}

// The click itself, once the focus is there.
void ClickAction(Control& c) {
  if (auto* b = dynamic_cast<CommandButton*>(&c)) return b->Click();
  // Any value other than checked becomes checked, so a box in a third state is checked by the
  // first click.
  if (auto* k = dynamic_cast<CheckBox*>(&c)) return k->SetValue(k->Value() == vbChecked ? vbUnchecked : vbChecked);
  if (auto* o = dynamic_cast<OptionButton*>(&c)) return o->SetValue(true);
  RaiseClick(c);
}

bool MenuUsable(Menu& m) {
  // Starts with the item itself and goes up to the menu title: one hidden or disabled menu on the
  // way puts the item out of reach.
  for (Menu* p = &m; p; p = p->ParentMenu())
    if (!p->Visible() || !p->Enabled()) return false;
  return m.Parent().IsLoaded() && m.Parent().Visible() && m.Parent().Enabled();
}

void ClickMenu(Menu& m) {
  Require(MenuUsable(m), "a person cannot reach the menu item " + m.Name());
  Require(!m.IsSeparator(), "a separator cannot be clicked");
  // Opening the parent menus runs their Click first.
  std::vector<Menu*> parents;
  // Each parent is put in front, so the outermost comes first: for an item two levels down, the
  // title's Click runs, then the submenu's, then the item's.
  for (Menu* p = m.ParentMenu(); p; p = p->ParentMenu()) parents.insert(parents.begin(), p);
  for (Menu* p : parents) p->Click();
  m.Click();
}

// Keys go to the control that has the focus in the form, which need not be the one named by the
// caller; that one serves when none has it.
Control* FocusTarget(Control& c) {
  Control* a = c.Parent().ActiveControl();
  return a ? a : &c;
}

// KeyDown with the form first when it previews keys; returns the key left.
int KeyDownTo(Control& c, int keyCode, int shift) {
  Form& f = c.Parent();
  int k = keyCode;
  if (f.KeyPreview()) f.Form_KeyDown(k, shift);
  if (k) c.KeyDown(k, shift);
  return k;
}

int KeyPressTo(Control& c, int ascii) {
  Form& f = c.Parent();
  int a = ascii;
  // The form may replace the character or set it to 0; the control's handler sees what the form
  // left, and the caller inserts what both left.
  if (f.KeyPreview()) f.Form_KeyPress(a);
  if (a) c.KeyPress(a);
  return a;
}

void KeyUpTo(Control& c, int keyCode, int shift) {
  Form& f = c.Parent();
  int k = keyCode;
  if (f.KeyPreview()) f.Form_KeyUp(k, shift);
  if (k) c.KeyUp(k, shift);
}

// Puts a typed character (KeyAscii, Windows-1252) into the control.
void Insert(Control& c, int ascii) {
  if (auto* t = dynamic_cast<TextBox*>(&c)) {
    if (t->Locked()) return;
    if (ascii == vbKeyBack) {
      // Without a selection, the character before the caret is selected and then replaced by
      // nothing: with the caret at 3, start 2 and length 1. At the start of the text there is
      // nothing to remove.
      if (t->SelLength() == 0) {
        if (t->SelStart() == 0) return;
        const int at = t->SelStart() - 1;
        t->SetSelStart(at);
        t->SetSelLength(1);
      }
      t->SetSelText("");
      return;
    }
    std::string ch = ascii == vbKeyReturn ? std::string("\r\n")
                                          : codec::Cp1252ToUtf8(std::string(1, static_cast<char>(ascii)));
    // Other control characters, such as that of Esc, leave the text alone.
    if (ascii < 32 && ascii != vbKeyReturn) return;
    if (ascii == vbKeyReturn && !t->MultiLine()) return;
    // The length the text would have: the selection is replaced, and a line break counts as two
    // characters. With a limit of 5, a text of 5 with 2 selected gives 5 - 2 + 1 = 4 and the
    // character is taken.
    const int length = detail::CharCount(t->Text()) - t->SelLength() + (ascii == vbKeyReturn ? 2 : 1);
    if (t->MaxLength() > 0 && length > t->MaxLength()) {
      Beep();
      return;
    }
    t->SetSelText(ch);
    return;
  }
  if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
    if (cb->Style() == vbComboDropdownList || cb->Locked() || ascii < 32) return;
    const std::string text = cb->Text();
    // The selection counts characters while the text is UTF-8, so positions are turned into byte
    // offsets before cutting: in "Maß" the caret after the third character is at byte 4.
    const size_t a = detail::ByteOffset(text, cb->SelStart());
    const size_t b = detail::ByteOffset(text, cb->SelStart() + cb->SelLength());
    const std::string ch = codec::Cp1252ToUtf8(std::string(1, static_cast<char>(ascii)));
    // Worked out from the old selection, before SetText replaces the text.
    const int caret = cb->SelStart() + 1;
    cb->SetText(text.substr(0, a) + ch + text.substr(b));
    cb->SetSelStart(caret);
    return;
  }
  if (auto* ic = dynamic_cast<ImageCombo*>(&c)) {
    if (ic->Locked() || ascii < 32) return;
    // No selection is used here: the character goes to the end of the text.
    ic->SetText(ic->Text() + codec::Cp1252ToUtf8(std::string(1, static_cast<char>(ascii))));
  }
}

int KeyCodeOf(int ascii, int& shift) {
  shift = 0;
  // Key codes of letters are those of the capitals: 'a' (97) gives 65. A capital gives its own
  // code and reports Shift as held.
  if (ascii >= 'a' && ascii <= 'z') return ascii - 32;
  if (ascii >= 'A' && ascii <= 'Z') {
    shift = vbShiftMask;
    return ascii;
  }
  if (ascii >= '0' && ascii <= '9') return ascii;
  switch (ascii) {
    case ' ': return vbKeySpace;
    case ',': return 188;
    case '.': return 190;
    case '-': return 189;
    case '+': return 187;
    case vbKeyReturn: return vbKeyReturn;
    case vbKeyBack: return vbKeyBack;
    // A character without a key code here, such as an umlaut, is typed by its KeyPress alone,
    // without KeyDown and KeyUp.
    default: return 0;
  }
}

// The keys' own work when no handler swallowed them.
void KeyAction(Control& c, int keyCode, int shift) {
  Form& f = c.Parent();
  if (keyCode == vbKeyTab) {
    // The second argument has the text of a single-line text box selected on arrival, as a move by
    // keyboard does; Shift goes backwards.
    if (Control* next = f.NextInTabOrder(&c, (shift & vbShiftMask) != 0)) detail::MoveFocus(next->hWnd(), true);
    return;
  }
  // Ctrl+A selects the whole text of a text box or of a combo box one
  // can type into.
  const bool selectAll = keyCode == 'A' && (shift & vbCtrlMask) && !(shift & vbAltMask);
  if (auto* t = dynamic_cast<TextBox*>(&c)) {
    const int len = detail::CharCount(t->Text());
    if (selectAll) {
      t->SetSelStart(0);
      t->SetSelLength(len);
      return;
    }
    switch (keyCode) {
      case vbKeyLeft: t->SetSelStart(std::max(0, t->SelStart() - 1)); return;
      case vbKeyRight: t->SetSelStart(std::min(len, t->SelStart() + t->SelLength() + 1)); return;
      case vbKeyHome: t->SetSelStart(0); return;
      case vbKeyEnd: t->SetSelStart(len); return;
      case vbKeyDelete:
        if (t->Locked()) return;
        // Without a selection, the character behind the caret is taken; at the end of the text
        // there is none.
        if (t->SelLength() == 0) {
          if (t->SelStart() >= len) return;
          t->SetSelLength(1);
        }
        t->SetSelText("");
        return;
      default: return;
    }
  }
  if (auto* l = dynamic_cast<ListBox*>(&c)) {
    // In an empty list the Up key would otherwise ask for entry 0, which does not exist.
    if (l->ListCount() == 0) return;
    // Held within the entries: at the last one Down stays there, and from an index of -1 it goes
    // to entry 0.
    if (keyCode == vbKeyDown) l->SetListIndex(std::min(l->ListCount() - 1, l->ListIndex() + 1));
    if (keyCode == vbKeyUp) l->SetListIndex(std::max(0, l->ListIndex() - 1));
    return;
  }
  if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
    if (selectAll && cb->Style() != vbComboDropdownList) {
      cb->SetSelStart(0);
      cb->SetSelLength(detail::CharCount(cb->Text()));
      return;
    }
    // Stands before the test for entries, so F4 opens an empty combo box too.
    if (keyCode == vbKeyF4) return cb->DropDown();
    if (cb->ListCount() == 0) return;
    if (keyCode == vbKeyDown) cb->SetListIndex(std::min(cb->ListCount() - 1, cb->ListIndex() + 1));
    if (keyCode == vbKeyUp) cb->SetListIndex(std::max(0, cb->ListIndex() - 1));
    return;
  }
  if (auto* g = dynamic_cast<FlexGrid*>(&c)) {
    g->NavigationKey(keyCode, shift);
    return;
  }
  if (auto* s = dynamic_cast<SSTab*>(&c)) {
    // A tab control with the focus: the arrows go to the neighbouring tab
    // that can be chosen, wrapping round as the classic control does.
    const int step = keyCode == vbKeyRight || keyCode == vbKeyDown ? 1 : keyCode == vbKeyLeft || keyCode == vbKeyUp ? -1 : 0;
    if (step == 0 || s->Tabs() == 0) return;
    // Tries the other tabs one by one in the chosen direction and stops short of a full round; if
    // none can be chosen, the tab stays as it is.
    for (int k = 1, n = s->Tabs(); k < n; ++k) {
      // The remainder of a negative number is negative in C++, hence the added n: from tab 0 of 4
      // to the left, -1 % 4 is -1, plus 4 gives 3.
      const int t = ((s->Tab() + step * k) % n + n) % n;
      if (s->TabEnabled(t) && s->TabVisible(t)) return s->SetTab(t);
    }
    return;
  }
  if (keyCode == vbKeySpace) {
    // The space bar does what a click does, but without mouse events.
    if (dynamic_cast<CommandButton*>(&c) || dynamic_cast<CheckBox*>(&c) || dynamic_cast<OptionButton*>(&c))
      ClickAction(c);
  }
}

// The event is chosen by number: 0 down, 1 move, 2 up. A grid is given the point before its
// handler runs.
void MouseEvent(Control& c, int which, int button, int shift, double x, double y) {
  if (auto* g = dynamic_cast<FlexGrid*>(&c)) g->HitTest(x, y);
  if (which == 0) c.MouseDown(button, shift, x, y);
  if (which == 1) c.MouseMove(button, shift, x, y);
  if (which == 2) c.MouseUp(button, shift, x, y);
}

}  // namespace

bool Focus(Control& c) {
  if (!c.CanFocusNow()) return false;
  // The form is activated before the focus moves inside it. False means that the control does not
  // have the focus, and the callers then drop their action.
  if (ActiveForm() != &c.Parent()) detail::RequestActivation(&c.Parent());
  return detail::MoveFocus(c.hWnd());
}

void Click(Control& c) {
  Pump();
  // Menus go their own way before the general check, as they have no focus or mouse events and
  // their reach depends on their parent menus.
  if (auto* m = dynamic_cast<Menu*>(&c)) return ClickMenu(*m);
  RequireUsable(c);
  // In What's This mode the click asks for help and does nothing else, not even move the focus.
  if (WhatsThisClick(c)) return;
  if (c.IsFocusKind() && !Focus(c)) return;  // Validate kept the focus elsewhere
  // The person is taken to press in the middle of the control.
  const double x = c.Width() / 2, y = c.Height() / 2;
  MouseEvent(c, 0, vbLeftButton, 0, x, y);
  MouseEvent(c, 2, vbLeftButton, 0, x, y);
  ClickAction(c);
}

bool WhatsThisClick(Control& c) {
  Form& f = c.Parent();
  if (!f.InWhatsThisMode()) return false;
  // The mode ends before the help is shown, so it serves a single click.
  f.EndWhatsThisMode();
  WhatsThisHelp(c.WhatsThisHelpID());
  return true;
}

// For a caller that has delivered the mouse events itself: neither they nor the focus move are
// repeated here.
void ClickAfterMouse(Control& c) {
  Pump();
  RequireUsable(c);
  ClickAction(c);
}

void DblClick(Control& c) {
  // A double click contains a whole single click, so its handlers run before DblClick.
  Click(c);
  RaiseDblClick(c);
}

// This and the next two actions raise the bare mouse event; they neither move the focus nor click.
void MouseDown(Control& c, int button, int shift, double x, double y) {
  Pump();
  RequireUsable(c);
  MouseEvent(c, 0, button, shift, x, y);
}
void MouseMove(Control& c, int button, int shift, double x, double y) {
  Pump();
  RequireUsable(c);
  MouseEvent(c, 1, button, shift, x, y);
}
void MouseUp(Control& c, int button, int shift, double x, double y) {
  Pump();
  RequireUsable(c);
  MouseEvent(c, 2, button, shift, x, y);
}

void Type(Control& c, const std::string& text) {
  Pump();
  RequireUsable(c);
  // The focus is moved once for the whole text, and not at all when the control has it already.
  if (c.Parent().ActiveControl() != &c && !Focus(c)) return;
  // In Windows-1252 each character is one byte, so the loop can go byte by byte and pass each one
  // as KeyAscii.
  const std::string bytes = codec::Utf8ToCp1252(text);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b == '\r' || b == '\n') {
      // "\r\n" is one Enter; without the step over "\n" it would be pressed twice.
      if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      // Goes through PressKey so that Enter can reach a default button, as it does from the
      // keyboard.
      PressKey(c, vbKeyReturn);
      continue;
    }
    int shift = 0;
    const int keyCode = KeyCodeOf(b, shift);
    if (keyCode) KeyDownTo(c, keyCode, shift);
    // KeyPress follows even when a KeyDown handler set its key to 0; to stop the character, a
    // KeyPress handler has to set it to 0.
    const int ascii = KeyPressTo(c, b);
    if (ascii) Insert(c, ascii);
    if (keyCode) KeyUpTo(c, keyCode, shift);
  }
}

// A menu shortcut of the form, or of the program's MDI window when the
// form is one of its children (the child has no menu bar of its own, and
// the parent's menu serves it): clicked, true.
static bool MenuShortcut(Form& f, int keyCode, int shift) {
  for (Control* x : f.Controls())
    if (auto* m = dynamic_cast<Menu*>(x); m && m->MatchesShortcut(keyCode, shift) && MenuUsable(*m)) {
      m->Click();
      return true;
    }
  if (!f.MDIChild()) return false;
  for (Form* other : Forms())
    if (auto* mdi = dynamic_cast<MDIForm*>(other); mdi && mdi != &f && mdi->IsLoaded())
      return MenuShortcut(*mdi, keyCode, shift);
  return false;
}

// F1 that no handler took: the help of the control or of its containers,
// the first that has a context id (0: the window's own help).
void AskContextHelp(Control& c) {
  int id = 0;
  for (const Control* x = &c; x && id == 0; x = x->Container()) id = x->HelpContextID();
  ContextHelp(id);
}

void PressKey(Control& c, int keyCode, int shift) {
  Pump();
  Form& f = c.Parent();
  // Menu shortcuts come first: the key reaches no control then.
  if (MenuShortcut(f, keyCode, shift)) return;
  // Looked up after the shortcuts, and checked in place of the control the caller named, since it
  // is the one that gets the key.
  Control& target = *FocusTarget(c);
  RequireUsable(target);
  // Enter and Esc go to the default and cancel buttons.
  if (keyCode == vbKeyReturn && shift == 0) {
    // A button that has the focus takes Enter itself, ahead of the default button.
    if (auto* b = dynamic_cast<CommandButton*>(&target)) return b->Click();
    // When a usable default button exists, Enter ends here and no key event is raised. Otherwise
    // it goes on as an ordinary key and can start a new line in a multi-line text box.
    if (CommandButton* d = f.DefaultButton(); d && d->IsShown() && d->IsEnabledInContext()) return d->Click();
  }
  if (keyCode == vbKeyEscape && shift == 0) {
    if (CommandButton* x = f.CancelButton(); x && x->IsShown() && x->IsEnabledInContext()) return x->Click();
  }
  const int k = KeyDownTo(target, keyCode, shift);
  // These four keys also produce a character; others, such as the arrows or Delete, get KeyDown
  // and KeyUp alone.
  int ascii = 0;
  if (keyCode == vbKeyReturn || keyCode == vbKeyEscape || keyCode == vbKeyBack) ascii = keyCode;
  if (keyCode == vbKeySpace) ascii = ' ';
  if (ascii) {
    ascii = KeyPressTo(target, ascii);
    if (ascii) Insert(target, ascii);
  }
  // Works with the key the handlers left, so setting it to 0 in KeyDown stops the Tab move, the
  // arrows and the space bar. Backspace does its work in Insert instead.
  if (k) KeyAction(target, k, shift);
  if (k == vbKeyF1 && shift == 0) AskContextHelp(target);
  // KeyUp is given the key as it was pressed, whatever KeyDown made of it.
  KeyUpTo(target, keyCode, shift);
}

void PressKey(Form& f, int keyCode, int shift) {
  // The other PressKey lets pending events run itself, so this comes before Pump.
  if (Control* a = f.ActiveControl()) return PressKey(*a, keyCode, shift);
  Pump();
  if (MenuShortcut(f, keyCode, shift)) return;
  // With no control focused, Enter and Esc still reach the default and
  // cancel buttons, as they do from any control of the form.
  if (keyCode == vbKeyReturn && shift == 0) {
    if (CommandButton* d = f.DefaultButton(); d && d->IsShown() && d->IsEnabledInContext()) return d->Click();
  }
  if (keyCode == vbKeyEscape && shift == 0) {
    if (CommandButton* x = f.CancelButton(); x && x->IsShown() && x->IsEnabledInContext()) return x->Click();
  }
  // Each handler gets a copy of its own, so a key changed in KeyDown does not show in KeyPress or
  // KeyUp. With no control to take the key, the form gets it without regard to KeyPreview.
  int k = keyCode;
  f.Form_KeyDown(k, shift);
  if (k == vbKeyF1 && shift == 0) ContextHelp(0);
  if (keyCode == vbKeyReturn || keyCode == vbKeyEscape) {
    int a = keyCode;
    f.Form_KeyPress(a);
  }
  int up = keyCode;
  f.Form_KeyUp(up, shift);
}

void Paste(Control& c) {
  Pump();
  RequireUsable(c);
  if (c.Parent().ActiveControl() != &c && !Focus(c)) return;
  std::string text = Clipboard().GetText();
  auto* t = dynamic_cast<TextBox*>(&c);
  auto* cb = dynamic_cast<ComboBox*>(&c);
  if (t && t->Locked()) return;
  if (cb && (cb->Style() == vbComboDropdownList || cb->Locked())) return;
  if (!t && !cb) return;
  // One-line fields take the text up to its first line break; without a break, substr takes it
  // whole.
  if (!t || !t->MultiLine()) text = text.substr(0, text.find_first_of("\r\n"));
  if (text.empty()) return;
  if (t) {
    // The selection is about to be replaced, so its length counts as free: limit 10, text 8,
    // selected 3 leaves 10 - (8 - 3) = 5, and of 7 pasted characters 5 go in, with a beep. A limit
    // of 0 means none.
    const int room = t->MaxLength() - (detail::CharCount(t->Text()) - t->SelLength());
    if (t->MaxLength() > 0 && detail::CharCount(text) > room) {
      // Room can be below 0 when the text is already longer than the limit, hence the lower bound.
      // The cut is made at a character, not in the middle of its bytes.
      text = text.substr(0, detail::ByteOffset(text, std::max(0, room)));
      Beep();
    }
    if (!text.empty()) t->SetSelText(text);
    return;
  }
  const std::string was = cb->Text();
  const size_t a = detail::ByteOffset(was, cb->SelStart());
  const size_t b = detail::ByteOffset(was, cb->SelStart() + cb->SelLength());
  // The caret ends behind the pasted text, again counted in characters.
  const int caret = cb->SelStart() + detail::CharCount(text);
  cb->SetText(was.substr(0, a) + text + was.substr(b));
  cb->SetSelStart(caret);
}

void SelectItem(ListBox& list, int index) {
  Pump();
  RequireUsable(list);
  if (!Focus(list)) return;
  // The mouse events do not carry the place of the entry; ClickItem is what chooses it.
  MouseEvent(list, 0, vbLeftButton, 0, 0, 0);
  MouseEvent(list, 2, vbLeftButton, 0, 0, 0);
  list.ClickItem(index);
}

void SelectItem(ComboBox& combo, int index) {
  Pump();
  RequireUsable(combo);
  if (!Focus(combo)) return;
  // The list is opened before the entry is chosen, so the index applies to the list as it stands
  // after DropDown.
  combo.DropDown();
  combo.SetListIndex(index);
}

void SelectItem(ImageCombo& combo, int index) {
  Pump();
  RequireUsable(combo);
  if (!Focus(combo)) return;
  combo.DropDown();
  combo.SetSelectedIndex(index);
}

void ClickTab(SSTab& tab, int index) {
  Pump();
  RequireUsable(tab);
  // A tab that is disabled or hidden is passed over without an error and without moving the focus.
  if (!tab.TabEnabled(index) || !tab.TabVisible(index)) return;
  if (!Focus(tab)) return;
  tab.SetTab(index);
}

void ClickTab(TabStrip& strip, int index) {
  Pump();
  RequireUsable(strip);
  if (!Focus(strip)) return;
  bool cancel = false;
  // The program is asked after the focus has moved and before the tab changes; cancelling leaves
  // the old tab chosen.
  strip.BeforeClick(cancel);
  if (cancel) return;
  strip.SetSelectedIndex(index);
}

void ClickCell(FlexGrid& grid, int row, int col, int button) {
  Pump();
  RequireUsable(grid);
  if (!Focus(grid)) return;
  const double tpu = grid.TwipsPerUnit();
  // The middle of the cell in the grid's own units: positions come in twips, widths in units. With
  // 15 twips per unit, a column at 1500 and 100 wide gives (1500 + 750) / 15 = 150.
  const double x = (grid.ColPos(col) + grid.ColWidth(col) * tpu / 2) / tpu;
  const double y = (grid.RowPos(row) + grid.RowHeight(row) * tpu / 2) / tpu;
  MouseEvent(grid, 0, button, 0, x, y);
  // The cursor moves between MouseDown and MouseUp, so a MouseDown handler still sees the old
  // cell. Fixed cells and the other buttons do not move it.
  if (button == vbLeftButton && row >= grid.FixedRows() && col >= grid.FixedCols()) {
    if (grid.SelectionMode() == flexSelectionByRow) {
      grid.MoveTo(row, grid.FixedCols());
      // Stretches the selection from the first column that is not fixed to the last one: with 5
      // columns, 1 of them fixed, from 1 to 4.
      grid.SetColSel(grid.Cols() - 1);
    } else {
      grid.MoveTo(row, col);
    }
  }
  MouseEvent(grid, 2, button, 0, x, y);
  if (button == vbLeftButton) grid.Click();
}

void DblClickCell(FlexGrid& grid, int row, int col) {
  ClickCell(grid, row, col);
  grid.DblClick();
}

void MoveSlider(Slider& slider, int value) {
  Pump();
  RequireUsable(slider);
  if (!Focus(slider)) return;
  slider.MoveThumb(value);
}

void DragOver(Control& target, double x, double y) {
  Control* source = ControlFromHwnd(detail::g_dragSource);
  Require(source != nullptr, "no drag is in progress");
  if (auto* g = dynamic_cast<FlexGrid*>(&target)) g->HitTest(x, y);
  Control* previous = ControlFromHwnd(detail::g_dragOver);
  // The control being left is told before the new one is entered, with the last position recorded
  // over it, since x and y belong to the new target.
  if (previous && previous != &target) previous->DragOver(*source, detail::g_dragX, detail::g_dragY, vbLeave);
  const int state = previous == &target ? vbOver : vbEnter;
  // The new state is stored before the target's handler runs, so code called from there finds the
  // current control and position.
  detail::g_dragOver = target.hWnd();
  detail::g_dragX = x;
  detail::g_dragY = y;
  target.DragOver(*source, x, y, state);
}

void Drop(Control& target, double x, double y) {
  // Brings the pointer over the target first, so that ending the drag finds it there.
  DragOver(target, x, y);
  // The source is looked up again because a DragOver handler may have ended the drag; then there
  // is nothing left to drop.
  if (Control* source = ControlFromHwnd(detail::g_dragSource)) source->Drag(vbEndDrag);
}

void Activate(Form& f) {
  Pump();
  Require(f.IsLoaded() && f.Visible() && f.Enabled(), "a person cannot activate the window " + f.Name());
  ActivateForm(f);
}

void DropFiles(Form& f, const std::vector<std::string>& files) {
  Pump();
  // Unlike Activate, this does not ask whether the window is enabled.
  Require(f.IsLoaded() && f.Visible(), "nothing can be dropped on the hidden window " + f.Name());
  detail::EventScope scope;
  f.Form_OLEDragDrop(files);
}

bool Close(Form& f) {
  Pump();
  Require(f.IsLoaded() && f.Visible(), "a person cannot close the hidden window " + f.Name());
  // The mode tells the program's QueryUnload that the person closed the window from its own
  // control menu, not that the code unloaded it.
  return Unload(f, vbFormControlMenu);
}

}  // namespace ui::user
