#pragma once
// The common controls beside the standard ones: the tabbed dialog (SSTab),
// the tab strip, the status bar, the slider, the image list and the image
// combo.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/controls.h"
#include "platform/picture.h"

namespace ui {

// Classic error numbers of the common controls' collections.
inline constexpr int errIndexOutOfBounds = 35600;
inline constexpr int errElementNotFound = 35601;
inline constexpr int errKeyNotUnique = 35602;

// ---- Tabbed dialog ------------------------------------------------------------

// Click(PreviousTab) follows every change of the current tab, from code too.
#define UI_SSTAB_EVENTS(X) X(Click, int) X(DblClick)
UI_EVENT_SET(SSTab, UI_SSTAB_EVENTS)

// Controls lie on its tabs: their container is the tab control and their
// page the tab; only the current tab's controls are shown.
class SSTab : public Control, public SSTabEvents {
 public:
  using Events = SSTabEvents;
  using ArrayEvents = SSTabArrayEvents;
  SSTab(Form* form, std::string name, const Design& design = {});

  int Tabs() const { return static_cast<int>(tabs_.size()); }
  // Changes the number of tabs (at least 1; error 380 otherwise).
  void SetTabs(int count);
  // The current tab (0-based); setting it (0..Tabs-1, else error 380)
  // raises Click(PreviousTab) when it changes.
  int Tab() const { return current_; }
  void SetTab(int v);
  const std::string& TabCaption(int tab) const;
  void SetTabCaption(int tab, const std::string& v);
  // A disabled tab cannot be chosen by the user (code still can).
  bool TabEnabled(int tab) const;
  void SetTabEnabled(int tab, bool v);
  bool TabVisible(int tab) const;
  void SetTabVisible(int tab, bool v);
  // The caption of the current tab.
  const std::string& Caption() const { return TabCaption(current_); }
  void SetCaption(const std::string& v) { SetTabCaption(current_, v); }
  double TabHeight() const;
  void SetTabHeight(double v);
  int TabsPerRow() const { return tabsPerRow_; }
  void SetTabsPerRow(int v) { tabsPerRow_ = v; }

  bool PageShown(int page) const override { return page == current_; }
  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  struct TabInfo {
    std::string caption;
    bool enabled = true;
    bool visible = true;
  };
  const TabInfo& At(int tab) const;
  TabInfo& At(int tab);
  std::vector<TabInfo> tabs_;
  int current_ = 0;
  double tabHeight_ = 360;  // twips
  int tabsPerRow_ = 3;
};

// ---- Tab strip ------------------------------------------------------------------

class TabStrip;
// One tab of a tab strip (1-based Index as the classic collection counts).
class StripTab {
 public:
  int Index() const { return index_; }
  const std::string& Key() const { return key_; }
  void SetKey(const std::string& v) { key_ = v; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  const std::string& ToolTipText() const { return toolTipText_; }
  void SetToolTipText(const std::string& v);
  const std::string& Tag() const { return tag_; }
  void SetTag(const std::string& v) { tag_ = v; }
  bool Selected() const;

 private:
  friend class TabStrip;
  TabStrip* strip_ = nullptr;
  int index_ = 0;
  std::string key_, caption_, toolTipText_, tag_;
};

#define UI_TABSTRIP_EVENTS(X) X(Click) X(BeforeClick, bool&)
UI_EVENT_SET(TabStrip, UI_TABSTRIP_EVENTS)

class TabStrip : public Control, public TabStripEvents {
 public:
  using Events = TabStripEvents;
  using ArrayEvents = TabStripArrayEvents;
  TabStrip(Form* form, std::string name, const Design& design = {});

  int TabCount() const { return static_cast<int>(tabs_.size()); }
  // Adds a tab at a 1-based index (0: at the end); returns it.
  StripTab& AddTab(int index = 0, const std::string& key = "", const std::string& caption = "");
  void RemoveTab(int index);
  void ClearTabs();
  // The tab of a 1-based index (error 35600 "index out of bounds" when none)
  // or of a key (error 35601 "element not found").
  StripTab& Tabs(int index);
  const StripTab& Tabs(int index) const;
  StripTab& Tabs(const std::string& key);
  // 1-based index of the selected tab (0 when there are no tabs). Setting
  // it raises Click when it changes.
  int SelectedIndex() const { return selected_; }
  void SetSelectedIndex(int index);

  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  friend class StripTab;
  void Renumber();
  std::vector<std::unique_ptr<StripTab>> tabs_;
  int selected_ = 0;
};

// ---- Status bar ------------------------------------------------------------------

inline constexpr int sbrText = 0;
inline constexpr int sbrCaps = 1;
inline constexpr int sbrNum = 2;
inline constexpr int sbrIns = 3;
inline constexpr int sbrScrl = 4;
inline constexpr int sbrTime = 5;
inline constexpr int sbrDate = 6;

class StatusBar;
class Panel {
 public:
  int Index() const { return index_; }
  const std::string& Key() const { return key_; }
  void SetKey(const std::string& v) { key_ = v; }
  // The text a panel shows: its Text for sbrText panels, else what the
  // state panels show (the front end fills them).
  const std::string& Text() const { return text_; }
  void SetText(const std::string& v);
  int Style() const { return style_; }
  void SetStyle(int v) { style_ = v; }
  double Width() const { return width_; }
  void SetWidth(double v) { width_ = v; }
  int Alignment() const { return alignment_; }
  void SetAlignment(int v) { alignment_ = v; }
  int AutoSize() const { return autoSize_; }
  void SetAutoSize(int v) { autoSize_ = v; }
  const std::string& ToolTipText() const { return toolTipText_; }
  void SetToolTipText(const std::string& v) { toolTipText_ = v; }

 private:
  friend class StatusBar;
  StatusBar* bar_ = nullptr;
  int index_ = 0;
  std::string key_, text_, toolTipText_;
  int style_ = sbrText;
  double width_ = 1440;
  int alignment_ = 0;
  int autoSize_ = 0;
};

#define UI_STATUSBAR_EVENTS(X) X(Click) X(PanelClick, ::ui::Panel&)
UI_EVENT_SET(StatusBar, UI_STATUSBAR_EVENTS)

// A status bar aligned at the bottom of its form by default: its Top and
// Width follow the form's inner size whenever the form is resized or the
// bar refreshed.
class StatusBar : public Control, public StatusBarEvents {
 public:
  using Events = StatusBarEvents;
  using ArrayEvents = StatusBarArrayEvents;
  StatusBar(Form* form, std::string name, const Design& design = {});

  int PanelCount() const { return static_cast<int>(panels_.size()); }
  Panel& AddPanel(int index = 0, const std::string& key = "", const std::string& text = "");
  void RemovePanel(int index);
  // 1-based; error 35600 when there is none.
  Panel& Panels(int index);
  const Panel& Panels(int index) const;
  int Align() const { return align_; }
  void SetAlign(int v);
  int Style() const { return style_; }  // 0 panels, 1 simple text
  void SetStyle(int v) { style_ = v; }
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(const std::string& v) { simpleText_ = v; }

  int DockAlign() const override { return align_; }
  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  friend class Panel;
  std::vector<std::unique_ptr<Panel>> panels_;
  int align_ = vbAlignBottom;
  int style_ = 0;
  std::string simpleText_;
};

// ---- Slider ------------------------------------------------------------------

// Change follows every change of Value (from code too); Scroll is the
// user's dragging.
#define UI_SLIDER_EVENTS(X) X(Change) X(Scroll) X(Click)
UI_EVENT_SET(Slider, UI_SLIDER_EVENTS)

class Slider : public Control, public SliderEvents {
 public:
  using Events = SliderEvents;
  using ArrayEvents = SliderArrayEvents;
  Slider(Form* form, std::string name, const Design& design = {});

  int Min() const { return min_; }
  void SetMin(int v);
  int Max() const { return max_; }
  void SetMax(int v);
  // Min..Max (else error 380); a change raises Change.
  int Value() const { return value_; }
  void SetValue(int v);
  int SmallChange() const { return smallChange_; }
  void SetSmallChange(int v) { smallChange_ = v; }
  int LargeChange() const { return largeChange_; }
  void SetLargeChange(int v) { largeChange_ = v; }
  int TickFrequency() const { return tickFrequency_; }
  void SetTickFrequency(int v) { tickFrequency_ = v; }
  int TickStyle() const { return tickStyle_; }
  void SetTickStyle(int v) { tickStyle_ = v; }
  int Orientation() const { return orientation_; }
  void SetOrientation(int v) { orientation_ = v; }
  // The tip text shown while the thumb moves.
  const std::string& Text() const { return text_; }
  void SetText(const std::string& v) { text_ = v; }
  // What the person's dragging does: Value moves (clamped to Min..Max),
  // Scroll runs, then Change when the value changed.
  void MoveThumb(int v);

  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  int min_ = 0, max_ = 10, value_ = 0;
  int smallChange_ = 1, largeChange_ = 5, tickFrequency_ = 1, tickStyle_ = 0, orientation_ = 0;
  std::string text_;
};

// ---- Image list and image combo ------------------------------------------------

class ListImage {
 public:
  int Index() const { return index_; }
  const std::string& Key() const { return key_; }
  const std::string& Tag() const { return tag_; }
  void SetTag(const std::string& v) { tag_ = v; }
  const gfx::Picture& Picture() const { return picture_; }

 private:
  friend class ImageList;
  int index_ = 0;
  std::string key_, tag_;
  gfx::Picture picture_;
};

UI_EVENT_SET(ImageList, UI_NO_EVENTS)

// Pictures kept by index (1-based) and key, for image combos and buttons.
class ImageList : public Control, public ImageListEvents {
 public:
  using Events = ImageListEvents;
  using ArrayEvents = ImageListArrayEvents;
  ImageList(Form* form, std::string name, const Design& design = {});

  double ImageWidth() const { return imageWidth_; }
  void SetImageWidth(double v) { imageWidth_ = v; }
  double ImageHeight() const { return imageHeight_; }
  void SetImageHeight(double v) { imageHeight_ = v; }
  int Count() const { return static_cast<int>(images_.size()); }
  // Adds a picture at a 1-based index (0: at the end). A key already in
  // use raises error 35602 ("key is not unique").
  ListImage& Add(int index, const std::string& key, const gfx::Picture& picture);
  void Remove(int index);
  void Clear();
  // Error 35600 / 35601 when there is none.
  const ListImage& Item(int index) const;
  const ListImage& Item(const std::string& key) const;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  void Renumber();
  std::vector<std::unique_ptr<ListImage>> images_;
  // The keys in use (a picture keeps its key), checked without going
  // through the list.
  std::unordered_set<std::string> keys_;
  double imageWidth_ = 0, imageHeight_ = 0;
};

class ImageCombo;
class ComboItem {
 public:
  int Index() const { return index_; }
  const std::string& Key() const { return key_; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& v) { text_ = v; }
  // Index of its picture in the image list (0: none).
  int Image() const { return image_; }
  void SetImage(int v) { image_ = v; }
  int Indentation() const { return indentation_; }
  void SetIndentation(int v) { indentation_ = v; }
  const std::string& Tag() const { return tag_; }
  void SetTag(const std::string& v) { tag_ = v; }
  bool Selected() const;

 private:
  friend class ImageCombo;
  ImageCombo* combo_ = nullptr;
  int index_ = 0;
  std::string key_, text_, tag_;
  int image_ = 0;
  int indentation_ = 0;
};

#define UI_IMAGECOMBO_EVENTS(X) X(Change) X(Click) X(DropDown)
UI_EVENT_SET(ImageCombo, UI_IMAGECOMBO_EVENTS)

class ImageCombo : public Control, public ImageComboEvents {
 public:
  using Events = ImageComboEvents;
  using ArrayEvents = ImageComboArrayEvents;
  ImageCombo(Form* form, std::string name, const Design& design = {});

  ImageList* ImageListControl() const { return imageList_; }
  void SetImageList(ImageList* v) { imageList_ = v; }
  int ItemCount() const { return static_cast<int>(items_.size()); }
  // Adds an item at a 1-based index (0: at the end); error 35602 for a key
  // already in use.
  ComboItem& AddItem(int index = 0, const std::string& key = "", const std::string& text = "",
                     int image = 0, int indentation = 0);
  void RemoveItem(int index);
  void ClearItems();
  // Error 35600 / 35601 when there is none.
  ComboItem& ComboItems(int index);
  const ComboItem& ComboItems(int index) const;
  ComboItem& ComboItems(const std::string& key);
  // The chosen item (nullptr: none). Choosing another one shows its text
  // and raises Click.
  ComboItem* SelectedItem() const;
  void SetSelectedItem(ComboItem* item);
  void SetSelectedIndex(int index);  // 1-based, 0: none
  const std::string& Text() const { return text_; }
  // Raises Change when the text changes.
  void SetText(const std::string& v);
  bool Locked() const { return locked_; }
  void SetLocked(bool v) { locked_ = v; }

  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  friend class ComboItem;
  void Renumber();
  ImageList* imageList_ = nullptr;
  std::vector<std::unique_ptr<ComboItem>> items_;
  // The keys in use (an item keeps its key): a list of some hundred items
  // filled one by one checks each new key without going through the list.
  std::unordered_set<std::string> keys_;
  int selected_ = 0;  // 1-based, 0: none
  std::string text_;
  bool locked_ = false;
};

}  // namespace ui
