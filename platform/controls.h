#pragma once
// The standard controls of the forms model and control arrays.
//
// Setting a value from code raises the event that the user's change
// raises, synchronously inside the setter and only when the value really
// changes: a text box's Text raises Change, a list's ListIndex and
// Selected raise Click, a check box's Value raises Click, an option
// button's Value = true raises Click and clears the other option buttons
// of its container.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/picture.h"
#include "platform/vberror.h"

namespace ui {

// Classic error numbers of controls.
inline constexpr int errArrayElementMissing = 340;  // control array element does not exist
inline constexpr int errAlreadyLoaded = 360;        // object already loaded
inline constexpr int errDesignTimeElement = 362;    // can't unload controls created at design time
inline constexpr int errPropertyArrayIndex = 381;   // invalid property array index
inline constexpr int errTextReadOnly = 383;         // 'Text' property is read-only
inline constexpr int errAlreadyShown = 400;         // form already displayed; can't show modally

inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

// ---- Text box -------------------------------------------------------------

#define UI_TEXTBOX_EVENTS(X) X(Change) X(Click) X(DblClick)
UI_EVENT_SET(TextBox, UI_TEXTBOX_EVENTS)

class TextBox : public Control, public TextBoxEvents {
 public:
  using Events = TextBoxEvents;
  using ArrayEvents = TextBoxArrayEvents;
  TextBox(Form* form, std::string name, const Design& design = {});

  const std::string& Text() const { return text_; }
  void SetText(const std::string& v);
  // Caret and selection, counted in characters.
  int SelStart() const { return selStart_; }
  void SetSelStart(int v);
  int SelLength() const { return selLength_; }
  void SetSelLength(int v);
  std::string SelText() const;
  // Replaces the selection; the caret follows the inserted text.
  void SetSelText(const std::string& v);
  // Length limit for typing (0: none); text set by code is not cut.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool v);
  int ScrollBars() const { return scrollBars_; }
  void SetScrollBars(int v) { scrollBars_ = v; }
  bool Locked() const { return locked_; }
  void SetLocked(bool v);
  int Alignment() const { return alignment_; }
  void SetAlignment(int v);
  const std::string& PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(const std::string& v) { passwordChar_ = v; }
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool v) { hideSelection_ = v; }

  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  int maxLength_ = 0;
  bool multiLine_ = false;
  int scrollBars_ = 0;
  bool locked_ = false;
  int alignment_ = vbLeftJustify;
  std::string passwordChar_;
  bool hideSelection_ = true;
};

// ---- Label ------------------------------------------------------------------

#define UI_LABEL_EVENTS(X) X(Change) X(Click) X(DblClick)
UI_EVENT_SET(Label, UI_LABEL_EVENTS)

class Label : public Control, public LabelEvents {
 public:
  using Events = LabelEvents;
  using ArrayEvents = LabelArrayEvents;
  Label(Form* form, std::string name, const Design& design = {});

  const std::string& Caption() const { return caption_; }
  // Raises Change when the caption changes.
  void SetCaption(const std::string& v);
  int Alignment() const { return alignment_; }
  void SetAlignment(int v);
  // With AutoSize the label takes the size of its caption.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { wordWrap_ = v; }
  int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
  void SetBackStyle(int v) { backStyle_ = v; }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v) { borderStyle_ = v; }
  bool UseMnemonic() const { return useMnemonic_; }
  void SetUseMnemonic(bool v) { useMnemonic_ = v; }
  // The static control's path-ellipsis style (a status line): the caption
  // does not wrap; each of its lines (it breaks only where the caption
  // has a line break) that is wider than the label is shortened in its
  // middle with "…" where it is drawn, its start and end showing.
  bool NoWrap() const { return noWrap_; }
  void SetNoWrap(bool v);

  void SetFont(const gfx::Font& f) override;
  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  void Fit();
  std::string caption_;
  int alignment_ = vbLeftJustify;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  int backStyle_ = 1;
  int borderStyle_ = 0;
  bool useMnemonic_ = true;
  bool noWrap_ = false;
};

// ---- Command button ---------------------------------------------------------

#define UI_COMMANDBUTTON_EVENTS(X) X(Click)
UI_EVENT_SET(CommandButton, UI_COMMANDBUTTON_EVENTS)

class CommandButton : public Control, public CommandButtonEvents {
 public:
  static constexpr ControlKind kKind = ControlKind::CommandButton;
  using Events = CommandButtonEvents;
  using ArrayEvents = CommandButtonArrayEvents;
  CommandButton(Form* form, std::string name, const Design& design = {});

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  // The default button answers Enter, the cancel button Esc; one of each
  // per form: making a button the default one clears the others.
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v);
  int Style() const { return style_; }  // 0 standard, 1 graphical (shows BackColor and Picture)
  void SetStyle(int v) { style_ = v; }
  const gfx::Picture& Picture() const { return picture_; }
  void SetPicture(const gfx::Picture& v);
  // Setting Value to true "presses" the button: Click runs.
  bool Value() const { return false; }
  void SetValue(bool v);

  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
  int style_ = 0;
  gfx::Picture picture_;
};

// ---- Check box --------------------------------------------------------------

#define UI_CHECKBOX_EVENTS(X) X(Click)
UI_EVENT_SET(CheckBox, UI_CHECKBOX_EVENTS)

class CheckBox : public Control, public CheckBoxEvents {
 public:
  using Events = CheckBoxEvents;
  using ArrayEvents = CheckBoxArrayEvents;
  CheckBox(Form* form, std::string name, const Design& design = {});

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  // vbUnchecked, vbChecked or vbGrayed; other values raise error 380.
  // A change raises Click.
  int Value() const { return value_; }
  void SetValue(int v);
  int Alignment() const { return alignment_; }
  void SetAlignment(int v) { alignment_ = v; }
  int Style() const { return style_; }
  void SetStyle(int v) { style_ = v; }
  const gfx::Picture& Picture() const { return picture_; }
  void SetPicture(const gfx::Picture& v) { picture_ = v; }

  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  std::string caption_;
  int value_ = vbUnchecked;
  int alignment_ = vbLeftJustify;
  int style_ = 0;
  gfx::Picture picture_;
};

// ---- Option button ----------------------------------------------------------

#define UI_OPTIONBUTTON_EVENTS(X) X(Click) X(DblClick)
UI_EVENT_SET(OptionButton, UI_OPTIONBUTTON_EVENTS)

class OptionButton : public Control, public OptionButtonEvents {
 public:
  static constexpr ControlKind kKind = ControlKind::OptionButton;
  using Events = OptionButtonEvents;
  using ArrayEvents = OptionButtonArrayEvents;
  OptionButton(Form* form, std::string name, const Design& design = {});

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  // Value = true clears the other option buttons of the same container
  // (without events) and raises Click, when the button was not chosen.
  // Value = false raises nothing.
  bool Value() const { return value_; }
  void SetValue(bool v);
  int Alignment() const { return alignment_; }
  void SetAlignment(int v) { alignment_ = v; }
  int Style() const { return style_; }
  void SetStyle(int v) { style_ = v; }
  const gfx::Picture& Picture() const { return picture_; }
  void SetPicture(const gfx::Picture& v);

  // The option buttons that share this button's container (itself included).
  std::vector<OptionButton*> Group() const;

  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  std::string caption_;
  bool value_ = false;
  int alignment_ = vbLeftJustify;
  int style_ = 0;
  gfx::Picture picture_;
};

// ---- List box and combo box -------------------------------------------------

namespace detail {
// The item list that list boxes and combo boxes share.
struct ListItem {
  std::string text;
  std::int32_t itemData = 0;
  bool selected = false;
};
class ItemList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Inserts at `index` (-1: at the end, or at the sorted place); returns the index.
  int Add(const std::string& text, int index, bool sorted);
  void Remove(int index);
  void Clear() { items_.clear(); }
  ListItem& At(int index);
  const ListItem& At(int index) const;
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  int FindExact(const std::string& text) const;  // without regard to case; -1 when none
  std::vector<std::string> Texts() const;
  std::vector<ListItem> items_;
};
}  // namespace detail

inline constexpr int vbMultiSelectNone = 0;
inline constexpr int vbMultiSelectSimple = 1;
inline constexpr int vbMultiSelectExtended = 2;
inline constexpr int vbListBoxStandard = 0;
inline constexpr int vbListBoxCheckbox = 1;

#define UI_LISTBOX_EVENTS(X) X(Click) X(DblClick) X(ItemCheck, int) X(Scroll)
UI_EVENT_SET(ListBox, UI_LISTBOX_EVENTS)

class ListBox : public Control, public ListBoxEvents {
 public:
  using Events = ListBoxEvents;
  using ArrayEvents = ListBoxArrayEvents;
  ListBox(Form* form, std::string name, const Design& design = {});

  // Adds an item at the end (at its sorted place when Sorted) or at index
  // (0..ListCount, else error 5). NewIndex tells where it went.
  void AddItem(const std::string& text, int index = -1);
  // Removes an item (error 5 when there is none at index).
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return items_.Count(); }
  // The item's text; "" outside the list, as the classic List reads.
  std::string List(int index) const;
  void SetList(int index, const std::string& text);  // error 381 outside the list
  // Error 381 outside the list.
  std::int32_t ItemData(int index) const;
  void SetItemData(int index, std::int32_t v);
  // Index of the item added last; -1 after RemoveItem or Clear.
  int NewIndex() const { return newIndex_; }
  // The current item (-1: none); setting it (-1..ListCount-1, else error
  // 380) raises Click when it changes.
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int v);
  // Whether an item is selected (ticked in a check box list); setting it
  // raises Click when it changes (a check box list raises ItemCheck first).
  // Error 381 outside the list.
  bool Selected(int index) const;
  void SetSelected(int index, bool v);
  int SelCount() const;
  // The current item's text ("" when none).
  std::string Text() const;
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int v);
  int MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(int v) { multiSelect_ = v; }
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v) { sorted_ = v; }
  int Style() const { return style_; }
  void SetStyle(int v) { style_ = v; }
  std::vector<std::string> Items() const { return items_.Texts(); }
  // What the person's click on an item does: a single-select list makes
  // it current; a multi-select list toggles its mark (one at a time for
  // extended selection) and makes it current; a check box list toggles
  // its tick. One Click follows (ItemCheck first in a check box list).
  void ClickItem(int index);

  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  bool SingleSelect() const { return multiSelect_ == vbMultiSelectNone && style_ != vbListBoxCheckbox; }
  detail::ItemList items_;
  int listIndex_ = -1;
  int newIndex_ = -1;
  int topIndex_ = 0;
  int multiSelect_ = vbMultiSelectNone;
  bool sorted_ = false;
  int style_ = vbListBoxStandard;
};

inline constexpr int vbComboDropdown = 0;      // edit field and list
inline constexpr int vbComboSimple = 1;        // edit field and an open list
inline constexpr int vbComboDropdownList = 2;  // list only

#define UI_COMBOBOX_EVENTS(X) X(Change) X(Click) X(DblClick) X(DropDown) X(Scroll)
UI_EVENT_SET(ComboBox, UI_COMBOBOX_EVENTS)

class ComboBox : public Control, public ComboBoxEvents {
 public:
  using Events = ComboBoxEvents;
  using ArrayEvents = ComboBoxArrayEvents;
  ComboBox(Form* form, std::string name, const Design& design = {});

  void AddItem(const std::string& text, int index = -1);
  void RemoveItem(int index);
  // Empties the list and the text.
  void Clear();
  int ListCount() const { return items_.Count(); }
  std::string List(int index) const;
  void SetList(int index, const std::string& text);
  std::int32_t ItemData(int index) const;
  void SetItemData(int index, std::int32_t v);
  int NewIndex() const { return newIndex_; }
  // Setting ListIndex shows the item's text and raises Click when the
  // index changes (not Change).
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int v);
  // A list-only combo shows its current item; setting its Text chooses the
  // item of that text (without regard to case; Click when it changes) and
  // raises error 383 for a text that is not in the list. An editable
  // combo raises Change when its text changes; the item of that text, if
  // any, becomes current silently.
  std::string Text() const;
  void SetText(const std::string& v);
  // A list-only combo shows a text with no entry selected (a value the
  // list does not offer); Text reads it until an entry is selected. No
  // event. Other styles: as SetText.
  void ShowText(const std::string& v);
  int SelStart() const { return selStart_; }
  void SetSelStart(int v);
  int SelLength() const { return selLength_; }
  void SetSelLength(int v);
  int Style() const { return style_; }
  void SetStyle(int v) { style_ = v; }
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v) { sorted_ = v; }
  bool Locked() const { return locked_; }
  void SetLocked(bool v) { locked_ = v; }
  // Rows the open list shows (the drop-down height).
  int DropDownLines() const { return dropDownLines_; }
  void SetDropDownLines(int v) { dropDownLines_ = v; }
  std::vector<std::string> Items() const { return items_.Texts(); }

  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  detail::ItemList items_;
  int listIndex_ = -1;
  int newIndex_ = -1;
  std::string text_;  // the edit field of an editable combo
  int selStart_ = 0;
  int selLength_ = 0;
  int style_ = vbComboDropdown;
  bool sorted_ = false;
  bool locked_ = false;
  int dropDownLines_ = 8;
};

// ---- Frame, image, line and shape -------------------------------------------

#define UI_FRAME_EVENTS(X) X(Click) X(DblClick)
UI_EVENT_SET(Frame, UI_FRAME_EVENTS)

// A frame holds the controls whose container it is.
class Frame : public Control, public FrameEvents {
 public:
  using Events = FrameEvents;
  using ArrayEvents = FrameArrayEvents;
  Frame(Form* form, std::string name, const Design& design = {});

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v) { borderStyle_ = v; }

  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  std::string caption_;
  int borderStyle_ = 1;
};

#define UI_IMAGE_EVENTS(X) X(Click) X(DblClick)
UI_EVENT_SET(Image, UI_IMAGE_EVENTS)

// An image control shows a picture file.
class Image : public Control, public ImageEvents {
 public:
  using Events = ImageEvents;
  using ArrayEvents = ImageArrayEvents;
  Image(Form* form, std::string name, const Design& design = {});
  const gfx::Picture& Picture() const { return picture_; }
  void SetPicture(const gfx::Picture& v);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v) { stretch_ = v; }
  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  gfx::Picture picture_;
  bool stretch_ = false;
};

UI_EVENT_SET(Line, UI_NO_EVENTS)

// A line between two points (container units). Visual only.
class Line : public Control, public LineEvents {
 public:
  using Events = LineEvents;
  using ArrayEvents = LineArrayEvents;
  Line(Form* form, std::string name, const Design& design = {});
  double X1() const;
  double Y1() const;
  double X2() const;
  double Y2() const;
  void SetX1(double v);
  void SetY1(double v);
  void SetX2(double v);
  void SetY2(double v);
  std::int32_t BorderColor() const { return borderColor_; }
  void SetBorderColor(std::int32_t v) { borderColor_ = v; }
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int v) { borderWidth_ = v; }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v) { borderStyle_ = v; }
  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  void Bounds();
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;  // twips
  std::int32_t borderColor_ = vbWindowText;
  int borderWidth_ = 1;
  int borderStyle_ = 1;
};

UI_EVENT_SET(Shape, UI_NO_EVENTS)

// A rectangle, square, oval, circle or rounded box. Visual only.
class Shape : public Control, public ShapeEvents {
 public:
  using Events = ShapeEvents;
  using ArrayEvents = ShapeArrayEvents;
  Shape(Form* form, std::string name, const Design& design = {});
  int ShapeKind() const { return shape_; }  // the classic Shape property: 0 rectangle ... 5 rounded square
  void SetShapeKind(int v) { shape_ = v; }
  std::int32_t BorderColor() const { return borderColor_; }
  void SetBorderColor(std::int32_t v) { borderColor_ = v; }
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int v) { borderWidth_ = v; }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v) { borderStyle_ = v; }
  std::int32_t FillColor() const { return fillColor_; }
  void SetFillColor(std::int32_t v) { fillColor_ = v; }
  int FillStyle() const { return fillStyle_; }  // 0 solid, 1 transparent
  void SetFillStyle(int v) { fillStyle_ = v; }
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int v) { backStyle_ = v; }
  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  int shape_ = 0;
  std::int32_t borderColor_ = vbWindowText;
  int borderWidth_ = 1;
  int borderStyle_ = 1;
  std::int32_t fillColor_ = 0;
  int fillStyle_ = 1;
  int backStyle_ = 0;
};

// ---- Control arrays -----------------------------------------------------------

// A control array: elements with indexes, created in the window's design
// (Add) or at run time (Load, copying the properties of the lowest element
// and starting invisible). Handlers take the Index first:
//   Text1.Change = [this](int Index) { Text1_Change(Index); };
template <class T>
class ControlArray : public ControlArrayBase, public ControlArrayEvents, public T::ArrayEvents {
 public:
  ControlArray(Form* form, std::string name) : ControlArrayBase(form, std::move(name)) {}
  ~ControlArray() override = default;

  // A design-time element (in the form's constructor).
  T& Add(int index, const Design& design = {}) {
    if (Exists(index)) vb::Raise(errAlreadyLoaded);
    return Insert(index, design);
  }

  // The Load statement for an element: a copy of the lowest element,
  // invisible. Error 360 when the index is loaded, 340 when the array has
  // no element to copy.
  T& Load(int index) {
    if (Exists(index)) vb::Raise(errAlreadyLoaded);
    if (elements_.empty()) vb::Raise(errArrayElementMissing);
    T& lowest = *elements_.begin()->second;
    T& last = *elements_.rbegin()->second;
    Design d;
    d.container = lowest.Container();
    d.page = lowest.ContainerPage();
    T& el = Insert(index, d);
    el.CopyFrom(lowest);
    el.SetVisible(false);
    el.PlaceAfter(last);
    runtime_.insert(index);
    return el;
  }

  // The Unload statement for an element loaded at run time (error 362 for
  // a design-time element, 340 when there is none).
  void Unload(int index) {
    auto it = elements_.find(index);
    if (it == elements_.end()) vb::Raise(errArrayElementMissing);
    if (!runtime_.count(index)) vb::Raise(errDesignTimeElement);
    runtime_.erase(index);
    std::unique_ptr<T> gone = std::move(it->second);
    elements_.erase(it);
  }

  // The element (error 340 when there is none).
  T& operator[](int index) const {
    auto it = elements_.find(index);
    if (it == elements_.end())
      vb::Raise(errArrayElementMissing,
                "Control array element '" + std::to_string(index) + "' doesn't exist");
    return *it->second;
  }
  T& operator()(int index) const { return (*this)[index]; }
  bool Exists(int index) const { return elements_.count(index) != 0; }
  bool IsRuntimeElement(int index) const { return runtime_.count(index) != 0; }
  int Count() const { return static_cast<int>(elements_.size()); }
  // Error 340 for an empty array.
  int LBound() const {
    if (elements_.empty()) vb::Raise(errArrayElementMissing);
    return elements_.begin()->first;
  }
  int UBound() const {
    if (elements_.empty()) vb::Raise(errArrayElementMissing);
    return elements_.rbegin()->first;
  }
  std::vector<int> Indexes() const {
    std::vector<int> v;
    for (const auto& [i, e] : elements_) v.push_back(i);
    return v;
  }
  // The elements in index order.
  std::vector<T*> Elements() const {
    std::vector<T*> v;
    for (const auto& [i, e] : elements_) v.push_back(e.get());
    return v;
  }

  void UnloadRuntimeElements() override {
    for (int i : std::vector<int>(runtime_.begin(), runtime_.end())) Unload(i);
  }

 private:
  T& Insert(int index, const Design& design) {
    if (index < 0 || index > 32767) vb::Raise(errArrayElementMissing);
    auto el = std::make_unique<T>(form_, name_, design);
    el->SetArrayIndex(index);
    LinkEvents(static_cast<ControlEvents&>(*el), static_cast<ControlArrayEvents&>(*this), index);
    LinkEvents(static_cast<typename T::Events&>(*el), static_cast<typename T::ArrayEvents&>(*this),
               index);
    T& ref = *el;
    elements_[index] = std::move(el);
    return ref;
  }

  std::map<int, std::unique_ptr<T>> elements_;
  std::set<int> runtime_;
};

}  // namespace ui
