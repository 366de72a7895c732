/*
 * Gives the standard controls their behaviour: what a property accepts, what else changes with it,
 * and which event follows. A typical setter checks its argument, returns early if nothing changes,
 * stores the value, reports the property through Changed, and raises Change or Click last, so a
 * handler sees settled state. ListBox and ComboBox both delegate storage to detail::ItemList but
 * keep their own current index, which they must shift whenever items are inserted or removed.
 * CopyFrom and Describe extend the base class versions: the first duplicates a control for
 * ControlArray::Load, the second lists its properties as name and value pairs.
 */
#include "platform/controls.h"

#include <algorithm>

#include "platform/controls_utf8.h"

namespace ui {

// ---- Text box -----------------------------------------------------------------

TextBox::TextBox(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::TextBox, design), text_(design.text) {
  InitColors(vbWindowText, vbWindowBackground);
}

// The early return also stops recursion: a Change handler that assigns the same text again ends
// here. The old selection may not fit the new text, so it is reset before anyone is told of the
// change.
void TextBox::SetText(const std::string& v) {
  if (text_ == v) return;
  text_ = v;
  selStart_ = 0;
  selLength_ = 0;
  Changed("Text");
  Change();
}

// A position past the end is pulled back to the end, while a negative one is an error. Moving the
// caret collapses the selection, so SelStart must be set before SelLength.
void TextBox::SetSelStart(int v) {
  if (v < 0) vb::Raise(vb::errInvalidProperty);
  selStart_ = std::min(v, detail::CharCount(text_));
  selLength_ = 0;
  Changed("SelStart");
}

void TextBox::SetSelLength(int v) {
  if (v < 0) vb::Raise(vb::errInvalidProperty);
  // The limit is what remains after the caret, so the selection cannot run past the text. In
  // "hello" with selStart_ 3, a request for 9 gives min(9, 5 - 3) = 2.
  selLength_ = std::min(v, detail::CharCount(text_) - selStart_);
  Changed("SelLength");
}

std::string TextBox::SelText() const { return detail::SubChars(text_, selStart_, selLength_); }

void TextBox::SetSelText(const std::string& v) {
  // The selection is counted in characters but substr counts bytes, so both ends are converted
  // first. Using selStart_ directly would cut multi-byte characters apart.
  const size_t a = detail::ByteOffset(text_, selStart_);
  const size_t b = detail::ByteOffset(text_, selStart_ + selLength_);
  std::string t = text_.substr(0, a) + v + text_.substr(b);
  // With "abcdef", start 2, length 3 and "X" inserted, the text becomes "abXf" and the caret 2 + 1
  // = 3. An empty v deletes the selection and leaves the caret at its start.
  const int caret = selStart_ + detail::CharCount(v);
  // Compared before t is moved from. Replacing a selection with identical text still moves the
  // caret but raises no Change.
  const bool changed = t != text_;
  text_ = std::move(t);
  selStart_ = caret;
  selLength_ = 0;
  if (changed) {
    Changed("Text");
    Change();
  }
}

void TextBox::SetMaxLength(int v) {
  if (v < 0) vb::Raise(vb::errInvalidProperty);
  maxLength_ = v;
}

void TextBox::SetMultiLine(bool v) {
  multiLine_ = v;
  Changed("MultiLine");
}

void TextBox::SetLocked(bool v) {
  locked_ = v;
  Changed("Locked");
}

void TextBox::SetAlignment(int v) {
  alignment_ = v;
  Changed("Alignment");
}

// Fields are written directly instead of through the setters. ControlArray links an element's
// events before Load calls CopyFrom, so SetText here would run the array's Change handler in the
// middle of loading. A source of another type contributes only the base part.
void TextBox::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const TextBox*>(&source)) {
    text_ = s->text_;
    maxLength_ = s->maxLength_;
    multiLine_ = s->multiLine_;
    scrollBars_ = s->scrollBars_;
    locked_ = s->locked_;
    alignment_ = s->alignment_;
    passwordChar_ = s->passwordChar_;
    hideSelection_ = s->hideSelection_;
  }
}

void TextBox::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"Text", text_});
  l.push_back({"SelStart", std::int64_t{selStart_}});
  l.push_back({"SelLength", std::int64_t{selLength_}});
  l.push_back({"MaxLength", std::int64_t{maxLength_}});
  l.push_back({"MultiLine", multiLine_});
  l.push_back({"ScrollBars", std::int64_t{scrollBars_}});
  l.push_back({"Locked", locked_});
  l.push_back({"Alignment", std::int64_t{alignment_}});
  l.push_back({"PasswordChar", passwordChar_});
}

// ---- Label --------------------------------------------------------------------

Label::Label(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::Label, design), caption_(design.caption) {
  InitTabStop(false);
}

void Label::SetCaption(const std::string& v) {
  if (caption_ == v) return;
  caption_ = v;
  // Fit comes before the notifications, so a Change handler that reads the label's size gets the
  // one for the new caption.
  Fit();
  Changed("Caption");
  Change();
}

void Label::SetAlignment(int v) {
  alignment_ = v;
  Changed("Alignment");
}

void Label::SetAutoSize(bool v) {
  autoSize_ = v;
  Fit();
}

// The base must store the font first, because Fit measures with Font().
void Label::SetFont(const gfx::Font& f) {
  Control::SetFont(f);
  Fit();
}

// Resizes the label to its caption when AutoSize is on. Every setter here that alters the caption,
// the font or AutoSize itself has to call it, as nothing else recomputes the size.
void Label::Fit() {
  if (!autoSize_) return;
  std::string shown = caption_;
  if (useMnemonic_) {
    std::string s;
    for (size_t i = 0; i < shown.size(); ++i) {
      // Drops the mnemonic marker and takes the next character literally, since the ampersand is
      // not shown and must not widen the label. "Save && E&xit" is measured as "Save & Exit"; a
      // lone "&" at the very end is kept.
      if (shown[i] == '&' && i + 1 < shown.size()) ++i;
      s += shown[i];
    }
    shown = s;
  }
  const double tpu = TwipsPerUnit();
  // With word wrap the width stays as it was set and only the height is fitted. The measurements
  // are in twips, so they are divided by the scale to give the units SetWidth and SetHeight take.
  if (!wordWrap_) Control::SetWidth(gfx::TextWidthTwips(Font(), shown) / tpu);
  // An empty caption is measured as "W", which keeps the label one text line high instead of
  // letting it collapse.
  Control::SetHeight(gfx::TextHeightTwips(Font(), shown.empty() ? "W" : shown) / tpu);
}

void Label::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const Label*>(&source)) {
    caption_ = s->caption_;
    alignment_ = s->alignment_;
    autoSize_ = s->autoSize_;
    wordWrap_ = s->wordWrap_;
    backStyle_ = s->backStyle_;
    borderStyle_ = s->borderStyle_;
    useMnemonic_ = s->useMnemonic_;
    noWrap_ = s->noWrap_;
  }
}

void Label::SetNoWrap(bool v) {
  if (noWrap_ == v) return;
  noWrap_ = v;
  Changed("NoWrap");
}

void Label::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"Caption", caption_});
  l.push_back({"Alignment", std::int64_t{alignment_}});
  l.push_back({"AutoSize", autoSize_});
  l.push_back({"WordWrap", wordWrap_});
  l.push_back({"BackStyle", std::int64_t{backStyle_}});
  l.push_back({"BorderStyle", std::int64_t{borderStyle_}});
  l.push_back({"NoWrap", noWrap_});
}

// ---- Command button -----------------------------------------------------------

CommandButton::CommandButton(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::CommandButton, design), caption_(design.caption) {}

void CommandButton::SetCaption(const std::string& v) {
  if (caption_ == v) return;
  caption_ = v;
  Changed("Caption");
}

// Keeps at most one default button by clearing the flag on the form's other buttons, whatever
// their container, before setting it here. Passing false clears only this button, which can leave
// the form without a default one.
void CommandButton::SetDefault(bool v) {
  if (v) {
    for (Control* c : Parent().Controls())
      if (auto* b = KindCast<CommandButton>(c); b && b != this && b->default_) {
        b->default_ = false;
        b->Changed("Default");
      }
  }
  if (default_ == v) return;
  default_ = v;
  Changed("Default");
}

// Works like SetDefault on the separate cancel_ flag, so one button may hold both roles.
void CommandButton::SetCancel(bool v) {
  if (v) {
    for (Control* c : Parent().Controls())
      if (auto* b = KindCast<CommandButton>(c); b && b != this && b->cancel_) {
        b->cancel_ = false;
        b->Changed("Cancel");
      }
  }
  if (cancel_ == v) return;
  cancel_ = v;
  Changed("Cancel");
}

// There is no comparison with the old picture, so each assignment is reported.
void CommandButton::SetPicture(const gfx::Picture& v) {
  picture_ = v;
  Changed("Picture");
}

// Nothing is stored: Value always reads false, so every assignment of true presses the button
// again and false does nothing.
void CommandButton::SetValue(bool v) {
  if (v) Click();
}

// default_ and cancel_ are left out on purpose of the one-per-form rule: copying them would give
// the form two default or two cancel buttons, since only the setters clear the others.
void CommandButton::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const CommandButton*>(&source)) {
    caption_ = s->caption_;
    style_ = s->style_;
    picture_ = s->picture_;
  }
}

void CommandButton::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"Caption", caption_});
  l.push_back({"Default", default_});
  l.push_back({"Cancel", cancel_});
  l.push_back({"Style", std::int64_t{style_}});
  l.push_back({"HasPicture", !picture_.Empty()});
}

// ---- Check box ----------------------------------------------------------------

CheckBox::CheckBox(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::CheckBox, design), caption_(design.caption) {}

void CheckBox::SetCaption(const std::string& v) {
  if (caption_ == v) return;
  caption_ = v;
  Changed("Caption");
}

void CheckBox::SetValue(int v) {
  // The test relies on the three states being consecutive, from vbUnchecked (0) to vbGrayed (2). A
  // new state has to extend that range.
  if (v < vbUnchecked || v > vbGrayed) vb::Raise(vb::errInvalidProperty);
  if (value_ == v) return;
  value_ = v;
  Changed("Value");
  Click();
}

// The state is copied along with the looks, and because value_ is written directly no Click is
// raised for it.
void CheckBox::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const CheckBox*>(&source)) {
    caption_ = s->caption_;
    value_ = s->value_;
    alignment_ = s->alignment_;
    style_ = s->style_;
    picture_ = s->picture_;
  }
}

void CheckBox::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"Caption", caption_});
  l.push_back({"Value", std::int64_t{value_}});
  l.push_back({"Alignment", std::int64_t{alignment_}});
  l.push_back({"Style", std::int64_t{style_}});
}

// ---- Option button ------------------------------------------------------------

OptionButton::OptionButton(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::OptionButton, design), caption_(design.caption) {}

void OptionButton::SetCaption(const std::string& v) {
  if (caption_ == v) return;
  caption_ = v;
  Changed("Caption");
}

// Built afresh on each call from the form's control list, so it follows buttons being added,
// removed or moved to another container. The pointers are not owned and should not be kept.
std::vector<OptionButton*> OptionButton::Group() const {
  std::vector<OptionButton*> group;
  for (Control* c : Parent().Controls())
    if (auto* o = KindCast<OptionButton>(c); o && o->Container() == Container()) group.push_back(o);
  return group;
}

// Choosing a button clears its group first and raises Click last, so the handler finds exactly
// this one chosen. If A is chosen and B is set to true, A is cleared and reported, then B is set
// and reported, and only B raises Click. Clearing a button chooses no replacement, so a group may
// have none chosen.
void OptionButton::SetValue(bool v) {
  if (!v) {
    if (value_) {
      value_ = false;
      Changed("Value");
    }
    return;
  }
  if (value_) return;
  for (OptionButton* o : Group()) {
    if (o != this && o->value_) {
      o->value_ = false;
      o->Changed("Value");
    }
  }
  value_ = true;
  Changed("Value");
  Click();
}

void OptionButton::SetPicture(const gfx::Picture& v) {
  picture_ = v;
  Changed("Picture");
}

void OptionButton::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const OptionButton*>(&source)) {
    caption_ = s->caption_;
    alignment_ = s->alignment_;
    style_ = s->style_;
    picture_ = s->picture_;
    // A copy is never chosen: two chosen buttons in one group cannot be.
  }
}

void OptionButton::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"Caption", caption_});
  l.push_back({"Value", value_});
  l.push_back({"Alignment", std::int64_t{alignment_}});
  l.push_back({"Style", std::int64_t{style_}});
  l.push_back({"HasPicture", !picture_.Empty()});
}

// ---- Item list ------------------------------------------------------------------

namespace detail {

// An explicit index wins over sorting; Count() itself is allowed and appends. Only -1 lets the
// sorted flag choose the place.
int ItemList::Add(const std::string& text, int index, bool sorted) {
  if (index < -1 || index > Count()) vb::Raise(vb::errInvalidCall);
  if (index == -1) {
    index = Count();
    if (sorted) {
      // The binary search needs items already ordered by their folded text. Adding "banana" to
      // "Apple", "Banana", "cherry" finds "cherry" as the first greater key and returns 2, so
      // equal texts keep the order in which they were added.
      const std::u32string key = Fold(text);
      index = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), key,
                                                [](const std::u32string& k, const ListItem& it) {
                                                  return k < Fold(it.text);
                                                }) -
                               items_.begin());
    }
  }
  items_.insert(items_.begin() + index, ListItem{text, 0, false});
  return index;
}

// The index is checked before anything is erased, so the callers, which remove first and then
// adjust their own indexes, keep their state intact when this raises.
void ItemList::Remove(int index) {
  if (!Valid(index)) vb::Raise(vb::errInvalidCall);
  items_.erase(items_.begin() + index);
}

// The reference points into the vector: adding or removing an item can invalidate it, so don't
// hold it across an event.
ListItem& ItemList::At(int index) {
  if (!Valid(index)) vb::Raise(errPropertyArrayIndex);
  return items_[static_cast<size_t>(index)];
}

const ListItem& ItemList::At(int index) const {
  if (!Valid(index)) vb::Raise(errPropertyArrayIndex);
  return items_[static_cast<size_t>(index)];
}

// Scans from the front and compares folded texts, so with duplicates the lowest index is returned.
int ItemList::FindExact(const std::string& text) const {
  const std::u32string key = Fold(text);
  for (int i = 0; i < Count(); ++i)
    if (Fold(items_[static_cast<size_t>(i)].text) == key) return i;
  return -1;
}

std::vector<std::string> ItemList::Texts() const {
  std::vector<std::string> v;
  for (const auto& it : items_) v.push_back(it.text);
  return v;
}

}  // namespace detail

// ---- List box -------------------------------------------------------------------

ListBox::ListBox(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::ListBox, design) {
  InitColors(vbWindowText, vbWindowBackground);
}

// Inserting at 1 while item 2 is current makes the index 3; inserting at 3 leaves it at 2. With no
// current item, -1 is below every position and stays. No Click is raised, because the same item
// remains current.
void ListBox::AddItem(const std::string& text, int index) {
  const int at = items_.Add(text, index, sorted_);
  newIndex_ = at;
  // The current item is a property of its item: it moves with it.
  if (listIndex_ >= at) ++listIndex_;
  Changed("List");
}

void ListBox::RemoveItem(int index) {
  items_.Remove(index);
  // Removing the current item leaves none current, without a Click. Removing an earlier one shifts
  // the index down: with 4 current, removing 2 gives 3.
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
  newIndex_ = -1;
  // ListCount() is already the reduced count here. A top index of 5 with five items left becomes
  // 4, and the inner max keeps it at 0 once the list is empty.
  topIndex_ = std::min(topIndex_, std::max(0, ListCount() - 1));
  Changed("List");
}

void ListBox::Clear() {
  items_.Clear();
  listIndex_ = -1;
  newIndex_ = -1;
  topIndex_ = 0;
  Changed("List");
}

// Reading outside the list gives an empty string instead of an error; Text() depends on this when
// listIndex_ is -1.
std::string ListBox::List(int index) const {
  return items_.Valid(index) ? items_.At(index).text : std::string();
}

// Only the text is replaced: the item keeps its position, also in a sorted list, together with its
// data and selection mark.
void ListBox::SetList(int index, const std::string& text) {
  items_.At(index).text = text;
  Changed("List");
}

std::int32_t ListBox::ItemData(int index) const { return items_.At(index).itemData; }
void ListBox::SetItemData(int index, std::int32_t v) { items_.At(index).itemData = v; }

void ListBox::SetListIndex(int v) {
  if (v < -1 || v >= ListCount()) vb::Raise(vb::errInvalidProperty);
  if (listIndex_ == v) return;
  listIndex_ = v;
  Changed("ListIndex");
  Click();
}

// In a single-select list the selection is the current item, and the mark stored in the item is
// not consulted. At runs first in both cases, so a bad index raises either way.
bool ListBox::Selected(int index) const {
  const detail::ListItem& it = items_.At(index);
  return SingleSelect() ? index == listIndex_ : it.selected;
}

// Single-select lists turn this into a change of ListIndex: false on the current item clears it,
// false on another item does nothing. Multi-select and check box lists change only the mark and
// leave listIndex_ alone, unlike ClickItem.
void ListBox::SetSelected(int index, bool v) {
  detail::ListItem& it = items_.At(index);
  if (SingleSelect()) {
    if (v && listIndex_ != index)
      SetListIndex(index);
    else if (!v && listIndex_ == index)
      SetListIndex(-1);
    return;
  }
  if (it.selected == v) return;
  it.selected = v;
  // From here on handlers may alter the list, so the reference "it" must not be used any more.
  Changed("Selected");
  if (style_ == vbListBoxCheckbox) ItemCheck(index);
  Click();
}

void ListBox::ClickItem(int index) {
  detail::ListItem& it = items_.At(index);
  if (SingleSelect()) {
    SetListIndex(index);
    return;
  }
  if (multiSelect_ == vbMultiSelectExtended && style_ != vbListBoxCheckbox) {
    // The loop clears the clicked item too, so its mark has to be set afterwards. A second click
    // on the same item therefore leaves it selected, whereas the other branch toggles.
    for (auto& other : items_.items_) other.selected = false;
    it.selected = true;
  } else {
    it.selected = !it.selected;
  }
  // Assigned directly because SetListIndex would raise a Click of its own in addition to the one
  // below.
  listIndex_ = index;
  Changed("Selected");
  if (style_ == vbListBoxCheckbox) ItemCheck(index);
  Click();
}

int ListBox::SelCount() const {
  if (SingleSelect()) return listIndex_ >= 0 ? 1 : 0;
  int n = 0;
  for (const auto& it : items_.items_) n += it.selected ? 1 : 0;
  return n;
}

std::string ListBox::Text() const { return List(listIndex_); }

void ListBox::SetTopIndex(int v) {
  // The ListCount() > 0 test lets 0 through for an empty list, where 0 >= 0 would otherwise raise
  // the error.
  if (v < 0 || (v >= ListCount() && ListCount() > 0)) vb::Raise(vb::errInvalidProperty);
  if (topIndex_ == v) return;
  topIndex_ = v;
  Changed("TopIndex");
  Scroll();
}

// Only settings are copied. Items, current index and scroll position are not, so an element loaded
// into a control array starts with an empty list.
void ListBox::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const ListBox*>(&source)) {
    multiSelect_ = s->multiSelect_;
    sorted_ = s->sorted_;
    style_ = s->style_;
  }
}

void ListBox::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"List", items_.Texts()});
  l.push_back({"ListIndex", std::int64_t{listIndex_}});
  // Goes through Selected, so single-select and multi-select lists are described in the same form:
  // the indexes as strings.
  std::vector<std::string> sel;
  for (int i = 0; i < ListCount(); ++i)
    if (Selected(i)) sel.push_back(std::to_string(i));
  l.push_back({"Selected", sel});
  l.push_back({"TopIndex", std::int64_t{topIndex_}});
  l.push_back({"MultiSelect", std::int64_t{multiSelect_}});
  l.push_back({"Sorted", sorted_});
  l.push_back({"Style", std::int64_t{style_}});
}

// ---- Combo box ------------------------------------------------------------------

ComboBox::ComboBox(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::ComboBox, design), text_(design.text) {
  InitColors(vbWindowText, vbWindowBackground);
}

// The current index moves with its item as in ListBox::AddItem; the shown text is untouched.
void ComboBox::AddItem(const std::string& text, int index) {
  const int at = items_.Add(text, index, sorted_);
  newIndex_ = at;
  if (listIndex_ >= at) ++listIndex_;
  Changed("List");
}

void ComboBox::RemoveItem(int index) {
  items_.Remove(index);
  if (listIndex_ == index) {
    listIndex_ = -1;
    // A list-only combo must not go on showing an entry that is gone. An editable one keeps its
    // text, which then belongs to no item.
    if (style_ == vbComboDropdownList) text_.clear();
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  newIndex_ = -1;
  Changed("List");
}

void ComboBox::Clear() {
  items_.Clear();
  listIndex_ = -1;
  newIndex_ = -1;
  text_.clear();
  Changed("List");
}

std::string ComboBox::List(int index) const {
  return items_.Valid(index) ? items_.At(index).text : std::string();
}

void ComboBox::SetList(int index, const std::string& text) {
  items_.At(index).text = text;
  // Keeps the edit text in step when the current item is renamed. Neither Change nor Click
  // follows.
  if (index == listIndex_) text_ = text;
  Changed("List");
}

std::int32_t ComboBox::ItemData(int index) const { return items_.At(index).itemData; }
void ComboBox::SetItemData(int index, std::int32_t v) { items_.At(index).itemData = v; }

// Because of the early return, setting -1 when nothing is current does not erase a text placed by
// ShowText. Going from an item to -1 does empty the text.
void ComboBox::SetListIndex(int v) {
  if (v < -1 || v >= ListCount()) vb::Raise(vb::errInvalidProperty);
  if (listIndex_ == v) return;
  listIndex_ = v;
  text_ = v >= 0 ? items_.At(v).text : std::string();
  selStart_ = 0;
  selLength_ = 0;
  Changed("ListIndex");
  Click();
}

// For a list-only combo the list is the source while an item is current; text_ matters only with
// none current, which is the state ShowText creates.
std::string ComboBox::Text() const {
  if (style_ == vbComboDropdownList) return listIndex_ >= 0 ? List(listIndex_) : text_;
  return text_;
}

void ComboBox::ShowText(const std::string& v) {
  if (style_ != vbComboDropdownList) {
    SetText(v);
    return;
  }
  // Remembered before the index is cleared, so ListIndex is reported only if it really changed.
  // Both fields are set before the first report, so an observer never sees the new text with the
  // old item.
  const bool wasSelected = listIndex_ >= 0;
  listIndex_ = -1;
  text_ = v;
  if (wasSelected) Changed("ListIndex");
  Changed("Text");
}

void ComboBox::SetText(const std::string& v) {
  if (style_ == vbComboDropdownList) {
    // With items "Red" and "Green", setting "green" finds 1 and the combo then shows "Green", the
    // list's spelling. Setting the item that is already current raises nothing.
    const int found = items_.FindExact(v);
    if (found < 0) {
      // An empty text with nothing current is accepted instead of raising the error: it removes
      // whatever ShowText left behind. While an item is current, an empty text that is not in the
      // list is an error.
      if (v.empty() && listIndex_ < 0) {
        if (!text_.empty()) {
          text_.clear();
          Changed("Text");
        }
        return;
      }
      vb::Raise(errTextReadOnly);
    }
    SetListIndex(found);
    return;
  }
  if (text_ == v) return;
  text_ = v;
  // The index is written directly so that typing or assigning a listed text raises Change alone;
  // SetListIndex would raise Click and replace the text with the item's spelling.
  listIndex_ = items_.FindExact(v);
  selStart_ = 0;
  selLength_ = 0;
  Changed("Text");
  Change();
}

void ComboBox::SetSelStart(int v) {
  if (v < 0) vb::Raise(vb::errInvalidProperty);
  // Measured against Text(), not text_, because a list-only combo may be showing its current
  // item's text.
  selStart_ = std::min(v, detail::CharCount(Text()));
  selLength_ = 0;
}

void ComboBox::SetSelLength(int v) {
  if (v < 0) vb::Raise(vb::errInvalidProperty);
  selLength_ = std::min(v, detail::CharCount(Text()) - selStart_);
}

void ComboBox::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const ComboBox*>(&source)) {
    style_ = s->style_;
    sorted_ = s->sorted_;
    locked_ = s->locked_;
    dropDownLines_ = s->dropDownLines_;
    // Depends on style_ having been copied just above. A list-only combo takes its text from an
    // item, and since the items are not copied it starts without one.
    if (style_ != vbComboDropdownList) text_ = s->text_;
  }
}

void ComboBox::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"List", items_.Texts()});
  l.push_back({"ListIndex", std::int64_t{listIndex_}});
  l.push_back({"Text", Text()});
  l.push_back({"Style", std::int64_t{style_}});
  l.push_back({"Sorted", sorted_});
  l.push_back({"Locked", locked_});
  l.push_back({"DropDownLines", std::int64_t{dropDownLines_}});
}

// ---- Frame ------------------------------------------------------------------------

Frame::Frame(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::Frame, design), caption_(design.caption) {
  InitTabStop(false);
}

void Frame::SetCaption(const std::string& v) {
  if (caption_ == v) return;
  caption_ = v;
  Changed("Caption");
}

void Frame::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const Frame*>(&source)) {
    caption_ = s->caption_;
    borderStyle_ = s->borderStyle_;
  }
}

void Frame::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"Caption", caption_});
  l.push_back({"BorderStyle", std::int64_t{borderStyle_}});
}

// ---- Image ------------------------------------------------------------------------

Image::Image(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::Image, design) {}

void Image::SetPicture(const gfx::Picture& v) {
  picture_ = v;
  Changed("Picture");
}

void Image::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const Image*>(&source)) {
    picture_ = s->picture_;
    stretch_ = s->stretch_;
  }
}

void Image::Describe(PropertyList& l) const {
  Control::Describe(l);
  // Only the presence of a picture is described, not its content.
  l.push_back({"HasPicture", !picture_.Empty()});
  l.push_back({"Stretch", stretch_});
}

// ---- Line -------------------------------------------------------------------------

Line::Line(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::Line, design) {
  // The design's rectangle gives the two ends: top left to bottom right.
  x1_ = LeftTwips();
  // The ends are kept in twips, while the public X1 to Y2 speak the container's units. At 15 twips
  // per unit, setting X1 to 10 stores 150.
  y1_ = TopTwips();
  x2_ = LeftTwips() + WidthTwips();
  y2_ = TopTwips() + HeightTwips();
}

double Line::X1() const { return x1_ / TwipsPerUnit(); }
double Line::Y1() const { return y1_ / TwipsPerUnit(); }
double Line::X2() const { return x2_ / TwipsPerUnit(); }
double Line::Y2() const { return y2_ / TwipsPerUnit(); }
// Each end setter converts to twips and then calls Bounds, without which the control's rectangle
// would no longer enclose the line.
void Line::SetX1(double v) {
  x1_ = v * TwipsPerUnit();
  Bounds();
}
void Line::SetY1(double v) {
  y1_ = v * TwipsPerUnit();
  Bounds();
}
void Line::SetX2(double v) {
  x2_ = v * TwipsPerUnit();
  Bounds();
}
void Line::SetY2(double v) {
  y2_ = v * TwipsPerUnit();
  Bounds();
}

// Derives the enclosing rectangle from the ends, which may lie in any order. Ends (300, 100) and
// (100, 400) give left 100, top 100, width 200 and height 300. The rectangle cannot tell which
// diagonal is meant, so the ends stay the master data.
void Line::Bounds() {
  SetDockedGeometry(std::min(x1_, x2_), std::min(y1_, y2_), std::abs(x2_ - x1_), std::abs(y2_ - y1_));
}

// The ends are copied in twips as stored, so no unit conversion is involved.
void Line::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const Line*>(&source)) {
    x1_ = s->x1_;
    y1_ = s->y1_;
    x2_ = s->x2_;
    y2_ = s->y2_;
    borderColor_ = s->borderColor_;
    borderWidth_ = s->borderWidth_;
    borderStyle_ = s->borderStyle_;
  }
}

void Line::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"X1", X1()});
  l.push_back({"Y1", Y1()});
  l.push_back({"X2", X2()});
  l.push_back({"Y2", Y2()});
  l.push_back({"BorderColor", std::int64_t{borderColor_}});
  l.push_back({"BorderWidth", std::int64_t{borderWidth_}});
  l.push_back({"BorderStyle", std::int64_t{borderStyle_}});
}

// ---- Shape ------------------------------------------------------------------------

Shape::Shape(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::Shape, design) {}

// A new appearance field has to be added here and in Describe; otherwise loaded array elements
// would fall back to its default.
void Shape::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const Shape*>(&source)) {
    shape_ = s->shape_;
    borderColor_ = s->borderColor_;
    borderWidth_ = s->borderWidth_;
    borderStyle_ = s->borderStyle_;
    fillColor_ = s->fillColor_;
    fillStyle_ = s->fillStyle_;
    backStyle_ = s->backStyle_;
  }
}

void Shape::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"Shape", std::int64_t{shape_}});
  l.push_back({"BorderColor", std::int64_t{borderColor_}});
  l.push_back({"BorderWidth", std::int64_t{borderWidth_}});
  l.push_back({"BorderStyle", std::int64_t{borderStyle_}});
  l.push_back({"FillColor", std::int64_t{fillColor_}});
  l.push_back({"FillStyle", std::int64_t{fillStyle_}});
  l.push_back({"BackStyle", std::int64_t{backStyle_}});
}

}  // namespace ui
