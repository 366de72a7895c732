/*
 * Implements tabbed containers, a tab strip, a status bar, a slider, an image list and an image
 * combo on top of a shared Control base. Setters check their input first and raise an error on a
 * bad value, then store the state and report the property name through Changed; selection and
 * value events such as Click or Change follow that report. The strip, status bar, image list and
 * combo own their entries through pointers and stamp each with a one-based index that has to be
 * renewed after an insert or removal. Entries of the strip, bar and combo also point back to their
 * owner, which lets them report edits or ask whether they are selected. Describe turns the current
 * state into a property list, and CopyFrom takes over settings from another control of the same
 * kind.
 */
#include "platform/controls_common.h"

#include <algorithm>

namespace ui {

// ---- Tabbed dialog ------------------------------------------------------------

SSTab::SSTab(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::SSTab, design), tabs_(3) {
  // A new control starts with three tabs, and a caption from the design goes to the first one
  // only.
  if (!design.caption.empty()) tabs_[0].caption = design.caption;
}

const SSTab::TabInfo& SSTab::At(int tab) const {
  // Tab numbers here are zero-based, unlike the one-based indexes of the tab strip. The per-tab
  // getters and setters go through At, so this check covers them, and it must stay ahead of the
  // vector access.
  if (tab < 0 || tab >= Tabs()) vb::Raise(errPropertyArrayIndex);
  return tabs_[static_cast<size_t>(tab)];
}
SSTab::TabInfo& SSTab::At(int tab) {
  if (tab < 0 || tab >= Tabs()) vb::Raise(errPropertyArrayIndex);
  return tabs_[static_cast<size_t>(tab)];
}

void SSTab::SetTabs(int count) {
  if (count < 1) vb::Raise(vb::errInvalidProperty);
  tabs_.resize(static_cast<size_t>(count));
  // Keeps the current tab inside the shortened list: with tab 4 current and count 3, current_
  // becomes 2. The field is written directly, so no Click is raised.
  if (current_ >= count) current_ = count - 1;
  Changed("Tabs");
}

void SSTab::SetTab(int v) {
  if (v < 0 || v >= Tabs()) vb::Raise(vb::errInvalidProperty);
  // Choosing the tab that is already current raises neither Changed nor Click.
  if (current_ == v) return;
  // The old number has to be saved before current_ is overwritten, because Click receives the tab
  // being left. Going from tab 0 to tab 2 calls Click(0) while current_ is already 2.
  const int previous = current_;
  current_ = v;
  Changed("Tab");
  Click(previous);
}

const std::string& SSTab::TabCaption(int tab) const { return At(tab).caption; }

void SSTab::SetTabCaption(int tab, const std::string& v) {
  At(tab).caption = v;
  Changed("TabCaption");
}

bool SSTab::TabEnabled(int tab) const { return At(tab).enabled; }

void SSTab::SetTabEnabled(int tab, bool v) {
  At(tab).enabled = v;
  Changed("TabEnabled");
}

bool SSTab::TabVisible(int tab) const { return At(tab).visible; }

void SSTab::SetTabVisible(int tab, bool v) {
  At(tab).visible = v;
  Changed("TabVisible");
}

// The height is held in twips and converted on the way in and out, so the stored size does not
// depend on the unit in use when it was set.
double SSTab::TabHeight() const { return tabHeight_ / TwipsPerUnit(); }

void SSTab::SetTabHeight(double v) {
  if (v < 0) vb::Raise(vb::errInvalidProperty);
  tabHeight_ = v * TwipsPerUnit();
  Changed("TabHeight");
}

void SSTab::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  // Tab data is taken only when the source really is an SSTab; for another kind just the base part
  // is copied.
  if (auto* s = dynamic_cast<const SSTab*>(&source)) {
    tabs_ = s->tabs_;
    tabHeight_ = s->tabHeight_;
    tabsPerRow_ = s->tabsPerRow_;
  }
}

void SSTab::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"Tabs", std::int64_t{Tabs()}});
  l.push_back({"Tab", std::int64_t{current_}});
  std::vector<std::string> captions, enabled;
  for (const auto& t : tabs_) {
    captions.push_back(t.caption);
    // Flags are written as "1" or "0" so that they fit the same string list type as the captions;
    // entry i of both lists belongs to tab i.
    enabled.push_back(t.enabled ? "1" : "0");
  }
  l.push_back({"TabCaption", captions});
  l.push_back({"TabEnabled", enabled});
  l.push_back({"TabHeight", TabHeight()});
  l.push_back({"TabsPerRow", std::int64_t{tabsPerRow_}});
}

// ---- Tab strip ------------------------------------------------------------------

void StripTab::SetCaption(const std::string& v) {
  caption_ = v;
  // A tab that has no owning strip still stores its caption but has nobody to notify.
  if (strip_) strip_->Changed("Tabs");
}
void StripTab::SetToolTipText(const std::string& v) {
  toolTipText_ = v;
  if (strip_) strip_->Changed("Tabs");
}
// Compares one-based positions, so the answer is right only while index_ is current; this is why
// the strip renumbers after each insert or removal.
bool StripTab::Selected() const { return strip_ && strip_->SelectedIndex() == index_; }

TabStrip::TabStrip(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::TabStrip, design) {}

void TabStrip::Renumber() {
  for (size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->index_ = static_cast<int>(i) + 1;
}

StripTab& TabStrip::AddTab(int index, const std::string& key, const std::string& caption) {
  // Index 0 means append, and 1 to TabCount() + 1 is the position the new tab will take. Range and
  // key are both checked before anything is changed, so a refused call leaves the strip as it was.
  if (index < 0 || index > TabCount() + 1) vb::Raise(errIndexOutOfBounds);
  if (!key.empty())
    for (const auto& t : tabs_)
      if (t->key_ == key) vb::Raise(errKeyNotUnique);
  auto tab = std::make_unique<StripTab>();
  tab->strip_ = this;
  tab->key_ = key;
  tab->caption_ = caption;
  // The reference is taken before the pointer is moved into the vector. It stays valid when the
  // vector grows, since only the pointers move, and ends when the tab is removed.
  StripTab& ref = *tab;
  // Converts to a zero-based slot: with three tabs, index 0 gives slot 3 (the end) and index 2
  // gives slot 1.
  const size_t at = index == 0 ? tabs_.size() : static_cast<size_t>(index - 1);
  tabs_.insert(tabs_.begin() + static_cast<std::ptrdiff_t>(at), std::move(tab));
  Renumber();
  // The first tab added becomes selected. Later, an insert at or before the selected tab pushes
  // the selection up by one so that it stays on the same tab: with tab 2 selected, inserting at
  // index 2 makes selected_ 3.
  if (selected_ == 0)
    selected_ = 1;
  else if (static_cast<int>(at) + 1 <= selected_)
    ++selected_;
  Changed("Tabs");
  return ref;
}

void TabStrip::RemoveTab(int index) {
  if (index < 1 || index > TabCount()) vb::Raise(errIndexOutOfBounds);
  tabs_.erase(tabs_.begin() + (index - 1));
  Renumber();
  // When the last tab is removed while selected, the selection falls back to the new last one, for
  // example from 3 to 2. An emptied strip ends up with 0, meaning no selection.
  if (selected_ > TabCount()) selected_ = TabCount();
  if (selected_ == 0 && TabCount() > 0) selected_ = 1;
  Changed("Tabs");
}

void TabStrip::ClearTabs() {
  tabs_.clear();
  selected_ = 0;
  Changed("Tabs");
}

StripTab& TabStrip::Tabs(int index) {
  if (index < 1 || index > TabCount()) vb::Raise(errIndexOutOfBounds);
  return *tabs_[static_cast<size_t>(index - 1)];
}

const StripTab& TabStrip::Tabs(int index) const {
  if (index < 1 || index > TabCount()) vb::Raise(errIndexOutOfBounds);
  return *tabs_[static_cast<size_t>(index - 1)];
}

StripTab& TabStrip::Tabs(const std::string& key) {
  for (auto& t : tabs_)
    if (t->key_ == key) return *t;
  vb::Raise(errElementNotFound);
}

void TabStrip::SetSelectedIndex(int index) {
  // Zero is refused here, so a caller cannot deselect; selected_ returns to 0 only when the strip
  // has no tabs.
  if (index < 1 || index > TabCount()) vb::Raise(errIndexOutOfBounds);
  if (selected_ == index) return;
  // Stored before the notifications, so a Click handler that asks for SelectedIndex sees the new
  // tab.
  selected_ = index;
  Changed("SelectedItem");
  Click();
}

void TabStrip::CopyFrom(const Control& source) { Control::CopyFrom(source); }

void TabStrip::Describe(PropertyList& l) const {
  Control::Describe(l);
  std::vector<std::string> captions, tips;
  for (const auto& t : tabs_) {
    captions.push_back(t->caption_);
    tips.push_back(t->toolTipText_);
  }
  l.push_back({"TabCaptions", captions});
  l.push_back({"TabToolTips", tips});
  l.push_back({"SelectedItem", std::int64_t{selected_}});
}

// ---- Status bar ------------------------------------------------------------------

void Panel::SetText(const std::string& v) {
  // Writing the same text again is dropped without a notification, which keeps frequent status
  // updates cheap.
  if (text_ == v) return;
  text_ = v;
  if (bar_) bar_->Changed("Panels");
}

StatusBar::StatusBar(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::StatusBar, design) {
  InitTabStop(false);
  // Supplies a height of 315 twips when the design gives none. This has to come before
  // AlignControls, which arranges the form using the bar's geometry.
  if (HeightTwips() <= 0) SetDockedGeometry(LeftTwips(), TopTwips(), WidthTwips(), 315);
  // The bar starts with one panel, so Panels(1) works straight after construction.
  AddPanel();
  form->AlignControls();
}

Panel& StatusBar::AddPanel(int index, const std::string& key, const std::string& text) {
  // Follows the same index rule as the tab strip: 0 appends, 1 to PanelCount() + 1 inserts at that
  // position.
  if (index < 0 || index > PanelCount() + 1) vb::Raise(errIndexOutOfBounds);
  if (!key.empty())
    for (const auto& p : panels_)
      if (p->key_ == key) vb::Raise(errKeyNotUnique);
  auto p = std::make_unique<Panel>();
  p->bar_ = this;
  p->key_ = key;
  p->text_ = text;
  Panel& ref = *p;
  const size_t at = index == 0 ? panels_.size() : static_cast<size_t>(index - 1);
  panels_.insert(panels_.begin() + static_cast<std::ptrdiff_t>(at), std::move(p));
  for (size_t i = 0; i < panels_.size(); ++i) panels_[i]->index_ = static_cast<int>(i) + 1;
  Changed("Panels");
  return ref;
}

void StatusBar::RemovePanel(int index) {
  if (index < 1 || index > PanelCount()) vb::Raise(errIndexOutOfBounds);
  panels_.erase(panels_.begin() + (index - 1));
  // Panels behind the removed one move down a place, so their stored indexes must be written
  // again.
  for (size_t i = 0; i < panels_.size(); ++i) panels_[i]->index_ = static_cast<int>(i) + 1;
  Changed("Panels");
}

Panel& StatusBar::Panels(int index) {
  if (index < 1 || index > PanelCount()) vb::Raise(errIndexOutOfBounds);
  return *panels_[static_cast<size_t>(index - 1)];
}

const Panel& StatusBar::Panels(int index) const {
  if (index < 1 || index > PanelCount()) vb::Raise(errIndexOutOfBounds);
  return *panels_[static_cast<size_t>(index - 1)];
}

void StatusBar::SetAlign(int v) {
  align_ = v;
  // The new alignment is stored first, then the form lays out its controls again, and only then is
  // the change reported.
  Parent().AlignControls();
  Changed("Align");
}

void StatusBar::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const StatusBar*>(&source)) {
    align_ = s->align_;
    style_ = s->style_;
  }
}

void StatusBar::Describe(PropertyList& l) const {
  Control::Describe(l);
  std::vector<std::string> texts;
  for (const auto& p : panels_) texts.push_back(p->text_);
  l.push_back({"Panels", texts});
  l.push_back({"Align", std::int64_t{align_}});
  l.push_back({"Style", std::int64_t{style_}});
  l.push_back({"SimpleText", simpleText_});
}

// ---- Slider ------------------------------------------------------------------------

Slider::Slider(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::Slider, design) {}

void Slider::SetMin(int v) {
  min_ = v;
  // The upper limit is lifted before the value is touched, because SetValue raises an error
  // outside min_ to max_. With range 0 to 10 and value 5, SetMin(20) sets max_ to 20 and then
  // moves the value to 20, which also raises Change.
  if (max_ < min_) max_ = min_;
  if (value_ < min_) SetValue(min_);
  Changed("Min");
}

void Slider::SetMax(int v) {
  max_ = v;
  // Mirror of SetMin: the lower limit is pulled down first so that the SetValue call below finds a
  // valid range. With range 5 to 10, SetMax(3) leaves limits and value all at 3.
  if (min_ > max_) min_ = max_;
  if (value_ > max_) SetValue(max_);
  Changed("Max");
}

void Slider::SetValue(int v) {
  // Values set from code are refused when out of range, whereas MoveThumb clamps them.
  if (v < min_ || v > max_) vb::Raise(vb::errInvalidProperty);
  if (value_ == v) return;
  value_ = v;
  Changed("Value");
  Change();
}

void Slider::MoveThumb(int v) {
  // Clamps a thumb position to the range: with limits 0 and 10, a request for 14 becomes 10. This
  // relies on min_ not exceeding max_, which SetMin and SetMax maintain.
  v = std::min(std::max(v, min_), max_);
  // Worked out before value_ is overwritten. Scroll is raised on every call, even at the same
  // position, while Changed and Change follow only if the value differs.
  const bool changed = v != value_;
  value_ = v;
  Scroll();
  if (changed) {
    Changed("Value");
    Change();
  }
}

void Slider::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const Slider*>(&source)) {
    // Limits and value are assigned directly rather than through the setters, so copying raises no
    // Change and needs no particular order.
    min_ = s->min_;
    max_ = s->max_;
    value_ = s->value_;
    smallChange_ = s->smallChange_;
    largeChange_ = s->largeChange_;
    tickFrequency_ = s->tickFrequency_;
    tickStyle_ = s->tickStyle_;
    orientation_ = s->orientation_;
  }
}

void Slider::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"Min", std::int64_t{min_}});
  l.push_back({"Max", std::int64_t{max_}});
  l.push_back({"Value", std::int64_t{value_}});
  l.push_back({"SmallChange", std::int64_t{smallChange_}});
  l.push_back({"LargeChange", std::int64_t{largeChange_}});
  l.push_back({"TickFrequency", std::int64_t{tickFrequency_}});
  l.push_back({"Text", text_});
}

// ---- Image list ------------------------------------------------------------------

ImageList::ImageList(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::ImageList, design) {}

void ImageList::Renumber() {
  for (size_t i = 0; i < images_.size(); ++i) images_[i]->index_ = static_cast<int>(i) + 1;
}

ListImage& ImageList::Add(int index, const std::string& key, const gfx::Picture& picture) {
  if (index < 0 || index > Count() + 1) vb::Raise(errIndexOutOfBounds);
  // keys_ mirrors the non-empty keys of the images, so a duplicate is found without scanning the
  // list. Images without a key are not entered and may occur any number of times.
  if (!key.empty() && keys_.count(key)) vb::Raise(errKeyNotUnique);
  if (picture.Empty()) vb::Raise(vb::errInvalidPicture);
  auto img = std::make_unique<ListImage>();
  img->key_ = key;
  img->picture_ = picture;
  ListImage& ref = *img;
  const size_t at = index == 0 ? images_.size() : static_cast<size_t>(index - 1);
  images_.insert(images_.begin() + static_cast<std::ptrdiff_t>(at), std::move(img));
  if (!key.empty()) keys_.insert(key);
  // Only images from the insert position on have moved, so those before it keep their index.
  for (size_t i = at; i < images_.size(); ++i) images_[i]->index_ = static_cast<int>(i) + 1;
  // While no size is set, the first picture added supplies it; later pictures leave it alone.
  if (imageWidth_ <= 0) imageWidth_ = picture.PixelWidth();
  if (imageHeight_ <= 0) imageHeight_ = picture.PixelHeight();
  Changed("ListImages");
  return ref;
}

void ImageList::Remove(int index) {
  if (index < 1 || index > Count()) vb::Raise(errIndexOutOfBounds);
  // The key must be released before the image is destroyed, since it is read from that image.
  // Afterwards the same key can be used again.
  keys_.erase(images_[static_cast<size_t>(index - 1)]->key_);
  images_.erase(images_.begin() + (index - 1));
  Renumber();
  Changed("ListImages");
}

void ImageList::Clear() {
  images_.clear();
  keys_.clear();
  Changed("ListImages");
}

const ListImage& ImageList::Item(int index) const {
  if (index < 1 || index > Count()) vb::Raise(errIndexOutOfBounds);
  return *images_[static_cast<size_t>(index - 1)];
}

const ListImage& ImageList::Item(const std::string& key) const {
  // Looks for an exact match from the front and raises an error when there is none, so callers
  // always get a real image.
  for (const auto& i : images_)
    if (i->key_ == key) return *i;
  vb::Raise(errElementNotFound);
}

void ImageList::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"ImageWidth", imageWidth_});
  l.push_back({"ImageHeight", imageHeight_});
  l.push_back({"Count", std::int64_t{Count()}});
}

// ---- Image combo ------------------------------------------------------------------

bool ComboItem::Selected() const { return combo_ && combo_->SelectedItem() == this; }

ImageCombo::ImageCombo(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::ImageCombo, design), text_(design.text) {
  InitColors(vbWindowText, vbWindowBackground);
}

void ImageCombo::Renumber() {
  for (size_t i = 0; i < items_.size(); ++i) items_[i]->index_ = static_cast<int>(i) + 1;
}

ComboItem& ImageCombo::AddItem(int index, const std::string& key, const std::string& text, int image,
                               int indentation) {
  if (index < 0 || index > ItemCount() + 1) vb::Raise(errIndexOutOfBounds);
  if (!key.empty() && keys_.count(key)) vb::Raise(errKeyNotUnique);
  auto item = std::make_unique<ComboItem>();
  item->combo_ = this;
  item->key_ = key;
  item->text_ = text;
  item->image_ = image;
  item->indentation_ = indentation;
  ComboItem& ref = *item;
  const size_t at = index == 0 ? items_.size() : static_cast<size_t>(index - 1);
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  if (!key.empty()) keys_.insert(key);
  // Only the items from the new one on move: a list filled from its end
  // renumbers one item per entry, not the whole list.
  for (size_t i = at; i < items_.size(); ++i) items_[i]->index_ = static_cast<int>(i) + 1;
  // Keeps the selection on the same item when one is inserted at or before it: with item 3
  // selected, inserting at 1 makes it 4. Unlike the tab strip, adding the first item selects
  // nothing.
  if (selected_ > 0 && static_cast<int>(at) + 1 <= selected_) ++selected_;
  Changed("ComboItems");
  return ref;
}

void ImageCombo::RemoveItem(int index) {
  if (index < 1 || index > ItemCount()) vb::Raise(errIndexOutOfBounds);
  keys_.erase(items_[static_cast<size_t>(index - 1)]->key_);
  items_.erase(items_.begin() + (index - 1));
  Renumber();
  // Removing the selected item clears the selection, and removing an earlier one shifts it down:
  // with item 4 selected, removing item 2 gives 3. The edit text is not touched in either case.
  if (selected_ == index)
    selected_ = 0;
  else if (selected_ > index)
    --selected_;
  Changed("ComboItems");
}

void ImageCombo::ClearItems() {
  items_.clear();
  keys_.clear();
  selected_ = 0;
  Changed("ComboItems");
}

ComboItem& ImageCombo::ComboItems(int index) {
  if (index < 1 || index > ItemCount()) vb::Raise(errIndexOutOfBounds);
  return *items_[static_cast<size_t>(index - 1)];
}

const ComboItem& ImageCombo::ComboItems(int index) const {
  if (index < 1 || index > ItemCount()) vb::Raise(errIndexOutOfBounds);
  return *items_[static_cast<size_t>(index - 1)];
}

ComboItem& ImageCombo::ComboItems(const std::string& key) {
  for (auto& i : items_)
    if (i->key_ == key) return *i;
  vb::Raise(errElementNotFound);
}

ComboItem* ImageCombo::SelectedItem() const {
  // A selection of 0 means none and yields a null pointer, so callers have to test the result.
  return selected_ > 0 ? items_[static_cast<size_t>(selected_ - 1)].get() : nullptr;
}

void ImageCombo::SetSelectedItem(ComboItem* item) {
  // Null is accepted and clears the selection, but an item that belongs to another combo is
  // refused, because its index would point at an unrelated entry here.
  if (item && item->combo_ != this) vb::Raise(vb::errInvalidProperty);
  SetSelectedIndex(item ? item->index_ : 0);
}

void ImageCombo::SetSelectedIndex(int index) {
  if (index < 0 || index > ItemCount()) vb::Raise(errIndexOutOfBounds);
  if (selected_ == index) return;
  selected_ = index;
  // The text follows the selection and is emptied when the selection is cleared. It is written
  // directly instead of through SetText, so selecting raises Click but not Change.
  text_ = index > 0 ? items_[static_cast<size_t>(index - 1)]->text_ : std::string();
  Changed("SelectedItem");
  Click();
}

void ImageCombo::SetText(const std::string& v) {
  if (text_ == v) return;
  // Typing or assigning text leaves selected_ as it is, so the text may differ from that of the
  // selected item.
  text_ = v;
  Changed("Text");
  Change();
}

void ImageCombo::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const ImageCombo*>(&source)) {
    // The copy refers to the same image list as its source; items, selection and text are not
    // taken over here.
    imageList_ = s->imageList_;
    locked_ = s->locked_;
  }
}

void ImageCombo::Describe(PropertyList& l) const {
  Control::Describe(l);
  std::vector<std::string> texts;
  for (const auto& i : items_) texts.push_back(i->text_);
  l.push_back({"ComboItems", texts});
  l.push_back({"SelectedItem", std::int64_t{selected_}});
  l.push_back({"Text", text_});
  l.push_back({"ImageList", imageList_ ? imageList_->Name() : std::string()});
}

}  // namespace ui
