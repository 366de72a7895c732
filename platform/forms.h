#pragma once
// The headless model of the classic forms toolkit: forms, the control base
// class, events and the activation of windows.
//
// A program writes each window as a class derived from Form, its controls
// as members and its handlers as member functions wired to the controls'
// events in the constructor:
//
//   class frmSort : public ui::Form {
//    public:
//     frmSort() : Form("frmSort", {.width = 4200, .height = 3600, .caption = "lblSort"}) {
//       Command1.Click = [this] { Command1_Click(); };
//       Combo1.Click = [this](int Index) { Combo1_Click(Index); };
//     }
//     void Form_Load() override;
//     ui::CommandButton Command1{this, "Command1", {.left = 120, .top = 2400, .width = 1200,
//                                                 .height = 375, .caption = "lblOK"}};
//     ui::ControlArray<ui::ComboBox> Combo1{this, "Combo1"};
//     ...
//   };
//
// Properties read as `Name()` and are written with `SetName(value)`. A
// setter raises the event that the user's change raises (Change, Click,
// ...), synchronously and only when the value really changes. Geometry is
// in twips (15 per screen pixel) unless a form works in pixels. The
// default instance of a form class, `ui::Default<frmSort>()`, is created
// and loaded on first use, as the classic default instances are.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/fonts.h"
#include "platform/frontend.h"
#include "platform/picture.h"

namespace ui {

class Form;
class Control;
class CommandButton;
class Menu;

// ---- Classic constants ---------------------------------------------------

inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

// Why a form is unloaded (QueryUnload's UnloadMode).
inline constexpr int vbFormControlMenu = 0;  // the user closed the window
inline constexpr int vbFormCode = 1;         // the Unload statement
inline constexpr int vbAppWindows = 2;       // the session ends
inline constexpr int vbAppTaskManager = 3;   // another program closes us
inline constexpr int vbFormMDIForm = 4;
inline constexpr int vbFormOwner = 5;

inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;

inline constexpr int vbUser = 0;
inline constexpr int vbTwips = 1;
inline constexpr int vbPoints = 2;
inline constexpr int vbPixels = 3;

inline constexpr int vbBSNone = 0;
inline constexpr int vbFixedSingle = 1;
inline constexpr int vbSizable = 2;
inline constexpr int vbFixedDialog = 3;

// Where a window first appears (the form's StartUpPosition).
inline constexpr int vbStartUpManual = 0;           // at Left/Top
inline constexpr int vbStartUpOwner = 1;            // centred over its owner
inline constexpr int vbStartUpScreen = 2;           // centred on the screen
inline constexpr int vbStartUpWindowsDefault = 3;   // where the desktop puts it
inline constexpr int vbFixedToolWindow = 4;
inline constexpr int vbSizableToolWindow = 5;

inline constexpr int vbDefault = 0;
inline constexpr int vbArrow = 1;
inline constexpr int vbHourglass = 11;
inline constexpr int vbNoDrop = 12;
inline constexpr int vbCustom = 99;

inline constexpr int vbBringToFront = 0;
inline constexpr int vbSendToBack = 1;

inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;

inline constexpr int vbAlignNone = 0;
inline constexpr int vbAlignTop = 1;
inline constexpr int vbAlignBottom = 2;

// Keyboard.
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33;
inline constexpr int vbKeyPageDown = 34;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKeyMultiply = 106;
inline constexpr int vbKeyAdd = 107;
inline constexpr int vbKeySubtract = 109;
inline constexpr int vbKeyDecimal = 110;
inline constexpr int vbKeyF1 = 112;
inline constexpr int vbKeyF4 = 115;
inline constexpr int vbKeyF12 = 123;

// Mouse.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

// Dragging: Drag's action (the classic vbCancel is vbCancelDrag here: the
// name belongs to the message box answer) and DragOver's state.
inline constexpr int vbCancelDrag = 0;
inline constexpr int vbBeginDrag = 1;
inline constexpr int vbEndDrag = 2;
inline constexpr int vbEnter = 0;
inline constexpr int vbLeave = 1;
inline constexpr int vbOver = 2;

// System colours as the classic colour values carry them.
inline constexpr std::int32_t vbScrollBars = static_cast<std::int32_t>(0x80000000);
inline constexpr std::int32_t vbWindowBackground = static_cast<std::int32_t>(0x80000005);
inline constexpr std::int32_t vbWindowText = static_cast<std::int32_t>(0x80000008);
inline constexpr std::int32_t vbHighlight = static_cast<std::int32_t>(0x8000000D);
inline constexpr std::int32_t vbHighlightText = static_cast<std::int32_t>(0x8000000E);
inline constexpr std::int32_t vbButtonFace = static_cast<std::int32_t>(0x8000000F);
inline constexpr std::int32_t vbGrayText = static_cast<std::int32_t>(0x80000011);
inline constexpr std::int32_t vbButtonText = static_cast<std::int32_t>(0x80000012);
inline constexpr std::int32_t vbInfoText = static_cast<std::int32_t>(0x80000017);
inline constexpr std::int32_t vbInfoBackground = static_cast<std::int32_t>(0x80000018);

// Twips per screen pixel.
inline constexpr double kTwipsPerPixel = 15;

// Window chrome of the headless model, in twips: the values the classic
// window metrics give by default (border, caption bar, menu bar), so that
// outer and inner sizes relate as the programs compute them.
inline constexpr double kBorderTwips = 15;
inline constexpr double kCaptionTwips = 240;
inline constexpr double kMenuBarTwips = 270;

// ---- Events --------------------------------------------------------------

namespace detail {
// Counts running event handlers, so that a form unloaded inside its own
// handler is destroyed only once every handler has returned.
struct EventScope {
  EventScope();
  ~EventScope();
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;
};
}  // namespace detail

// The event of a control array: its handlers take the element's Index
// first.
template <class... Args>
class IndexedEvent {
 public:
  using Handler = std::function<void(int, Args...)>;

  IndexedEvent() = default;
  IndexedEvent(const IndexedEvent&) = delete;
  IndexedEvent& operator=(const IndexedEvent&) = delete;

  IndexedEvent& operator=(Handler handler) {
    handler_ = std::move(handler);
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(handler_); }

  void operator()(int index, Args... args) const {
    if (!handler_) return;
    detail::EventScope scope;
    handler_(index, std::forward<Args>(args)...);
  }

 private:
  Handler handler_;
};

// One event of a control: assign a handler, raise it with (). An element of
// a control array forwards its events to the array's events, which carry
// the element's index as their first argument.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Event& operator=(Handler handler) {
    handler_ = std::move(handler);
    return *this;
  }
  // True when raising it would run a handler.
  explicit operator bool() const {
    return forward_ ? static_cast<bool>(*forward_) : static_cast<bool>(handler_);
  }

  void operator()(Args... args) const {
    if (forward_) {
      (*forward_)(index_, std::forward<Args>(args)...);
      return;
    }
    if (!handler_) return;
    detail::EventScope scope;
    handler_(std::forward<Args>(args)...);
  }

  // Used by control arrays: raise `target` with `index` instead.
  void Forward(IndexedEvent<Args...>* target, int index) {
    forward_ = target;
    index_ = index;
  }

 private:
  Handler handler_;
  IndexedEvent<Args...>* forward_ = nullptr;
  int index_ = 0;
};

// Event lists as X-macros: X(Name, argument types...). Each control kind
// declares its list once; the macros below make the events of a single
// control, the events of a control array (with the Index in front) and
// the linking between the two.
#define UI_DECLARE_EVENT(name, ...) ::ui::Event<__VA_ARGS__> name;
#define UI_DECLARE_ARRAY_EVENT(name, ...) ::ui::IndexedEvent<__VA_ARGS__> name;
#define UI_NO_EVENTS(X)
#define UI_LINK_EVENT(name, ...) element.name.Forward(&array.name, index);
#define UI_EVENT_SET(Prefix, LIST)                                                  \
  struct Prefix##Events {                                                           \
    LIST(UI_DECLARE_EVENT)                                                          \
  };                                                                                \
  struct Prefix##ArrayEvents {                                                      \
    LIST(UI_DECLARE_ARRAY_EVENT)                                                    \
  };                                                                                \
  inline void LinkEvents(Prefix##Events& element, Prefix##ArrayEvents& array, int index) { \
    (void)element;                                                                  \
    (void)array;                                                                    \
    (void)index;                                                                    \
    LIST(UI_LINK_EVENT)                                                             \
  }

// Events every control has. KeyDown/KeyUp(KeyCode, Shift), KeyPress(KeyAscii):
// a handler may change the key or set it to 0 to swallow it.
// Validate(Cancel): Cancel = true keeps the focus. Mouse events (Button,
// Shift, X, Y) in the control's own units. DragOver(Source, X, Y, State),
// DragDrop(Source, X, Y).
#define UI_CONTROL_EVENTS(X)             \
  X(GotFocus)                            \
  X(LostFocus)                           \
  X(Validate, bool&)                     \
  X(KeyDown, int&, int)                  \
  X(KeyUp, int&, int)                    \
  X(KeyPress, int&)                      \
  X(MouseDown, int, int, double, double) \
  X(MouseMove, int, int, double, double) \
  X(MouseUp, int, int, double, double)   \
  X(DragOver, ::ui::Control&, double, double, int) \
  X(DragDrop, ::ui::Control&, double, double)
UI_EVENT_SET(Control, UI_CONTROL_EVENTS)

// ---- Generic description (for a visual front end) ------------------------

enum class ControlKind {
  TextBox,
  Label,
  CommandButton,
  CheckBox,
  OptionButton,
  ComboBox,
  ListBox,
  Frame,
  PictureBox,
  Image,
  Timer,
  Menu,
  SSTab,
  TabStrip,
  StatusBar,
  Slider,
  ImageList,
  ImageCombo,
  Line,
  Shape,
  FlexGrid,
  CommonDialog,
};

// The classic type name of a kind ("TextBox", "MSFlexGrid", ...).
std::string_view KindName(ControlKind kind);

using PropertyValue =
    std::variant<bool, std::int64_t, double, std::string, gfx::Font, std::vector<std::string>>;
struct Property {
  std::string name;
  PropertyValue value;
};
using PropertyList = std::vector<Property>;

// The value of a named property in a list, or nullptr.
const PropertyValue* FindProperty(const PropertyList& list, std::string_view name);

// ---- Design-time properties ----------------------------------------------

// What a window's design gives every control. Geometry is in the units of
// the container (twips unless the form works in pixels). Write the fields
// in this order: designated initialisers must follow it.
struct Design {
  Control* container = nullptr;  // frame, picture box, tab control, or the parent menu of a menu
  int page = -1;                 // the tab of a tab control container that holds the control
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  std::string caption{};    // labels, buttons, frames, menus (a language key in our forms)
  std::string text{};       // text boxes, combo boxes
  std::string toolTipText{};
  int tabIndex = -1;        // -1: next in creation order
  bool visible = true;
  bool enabled = true;
  std::optional<gfx::Font> font{};  // default: the form's font
  std::string tag{};
};

// What a window's design gives the form itself. Position and outer size
// are in twips; a client size, when given, wins over the outer size.
struct FormDesign {
  double left = 0;
  double top = 0;
  double width = 4800;
  double height = 3600;
  double clientWidth = 0;
  double clientHeight = 0;
  std::string caption{};
  int scaleMode = vbTwips;
  int borderStyle = vbSizable;
  std::optional<gfx::Font> font{};
  bool keyPreview = false;
  bool mdiChild = false;  // a child window of the program's MDI window
};

// ---- Controls ------------------------------------------------------------

class Control : public ControlEvents {
 public:
  Control(Form* form, std::string name, ControlKind kind, const Design& design);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  std::string_view KindName() const { return ui::KindName(kind_); }
  const std::string& Name() const { return name_; }
  // Index in its control array; -1 for a control that is not an element.
  int Index() const { return index_; }
  bool IsArrayElement() const { return index_ >= 0; }
  Form& Parent() const { return *form_; }
  Control* Container() const { return container_; }
  int ContainerPage() const { return page_; }
  void SetContainer(Control* container, int page = -1);
  std::int32_t hWnd() const { return hwnd_; }

  // Geometry in the container's units.
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  virtual void SetLeft(double v);
  virtual void SetTop(double v);
  virtual void SetWidth(double v);
  virtual void SetHeight(double v);
  void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
            std::optional<double> height = {});
  // Geometry in twips relative to the container, for front ends.
  double LeftTwips() const { return left_; }
  double TopTwips() const { return top_; }
  double WidthTwips() const { return width_; }
  double HeightTwips() const { return height_; }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  // Visible together with its containers (and its tab page) on a visible form.
  bool IsShown() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v);
  // Enabled together with its containers and the form.
  bool IsEnabledInContext() const;

  const std::string& ToolTipText() const { return toolTipText_; }
  void SetToolTipText(const std::string& v);
  const std::string& Tag() const { return tag_; }
  void SetTag(const std::string& v) { tag_ = v; }
  // Position in the form's tab order; -1 for kinds without one.
  int TabIndex() const;
  void SetTabIndex(int v);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v);
  bool CausesValidation() const { return causesValidation_; }
  void SetCausesValidation(bool v) { causesValidation_ = v; }
  int HelpContextID() const { return helpContextId_; }
  void SetHelpContextID(int v) { helpContextId_ = v; }
  int WhatsThisHelpID() const { return whatsThisHelpId_; }
  void SetWhatsThisHelpID(int v) { whatsThisHelpId_ = v; }
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int v);
  const std::string& MouseIcon() const { return mouseIcon_; }
  void SetMouseIcon(const std::string& v) { mouseIcon_ = v; }

  const gfx::Font& Font() const { return font_; }
  virtual void SetFont(const gfx::Font& f);
  const std::string& FontName() const { return font_.name; }
  void SetFontName(const std::string& v);
  double FontSize() const { return font_.size; }
  void SetFontSize(double v);
  bool FontBold() const { return font_.bold; }
  void SetFontBold(bool v);
  bool FontItalic() const { return font_.italic; }
  void SetFontItalic(bool v);
  bool FontUnderline() const { return font_.underline; }
  void SetFontUnderline(bool v);
  bool FontStrikethru() const { return font_.strikethrough; }
  void SetFontStrikethru(bool v);

  std::int32_t ForeColor() const { return foreColor_; }
  virtual void SetForeColor(std::int32_t v);
  std::int32_t BackColor() const { return backColor_; }
  virtual void SetBackColor(std::int32_t v);

  // vbBringToFront or vbSendToBack among the controls of its container.
  void ZOrder(int position = vbBringToFront);
  // Stacking rank among the controls of its container (higher is in front).
  int ZRank() const { return zRank_; }

  // Moves the focus here. The move (Validate, LostFocus, GotFocus) runs
  // when window events are processed, as the classic toolkit posts it. A
  // control that cannot take the focus now raises error 5.
  void SetFocus();
  // True when the control could take the focus now.
  bool CanFocusNow() const;
  // Kinds that can hold the focus at all.
  bool IsFocusKind() const;
  void Refresh();

  // Manual dragging: vbBeginDrag, vbEndDrag (drops on the control under
  // the pointer), vbCancelDrag.
  void Drag(int action = vbBeginDrag);
  int DragMode() const { return dragMode_; }
  void SetDragMode(int v) { dragMode_ = v; }

  // Every property with its current value, for a front end that draws the
  // control and for tests.
  PropertyList Properties() const;

  // Used by control arrays: copies the properties of another element of the
  // same kind (not its name, index, tab index or events).
  virtual void CopyFrom(const Control& source);
  // Used by control arrays after a run-time Load: the new element follows
  // `previous` (menus keep their place in the menu).
  virtual void PlaceAfter(Control& previous);

  // Twips per unit of the container's scale.
  double TwipsPerUnit() const;
  // Twips per unit of the scale that this control's children use.
  virtual double ChildTwipsPerUnit() const;
  // vbAlignTop or vbAlignBottom for a control docked to the form's edge.
  virtual int DockAlign() const { return vbAlignNone; }
  // False when this control is a tab control and `page` is not its current tab.
  virtual bool PageShown(int page) const {
    (void)page;
    return true;
  }
  // Places a docked control (the form calls it when its size changes).
  void SetDockedGeometry(double leftTwips, double topTwips, double widthTwips, double heightTwips);

 protected:
  // Default colours of a kind (no event, no notification).
  void InitColors(std::int32_t fore, std::int32_t back) {
    foreColor_ = fore;
    backColor_ = back;
  }
  void InitTabStop(bool v) { tabStop_ = v; }
  virtual void Describe(PropertyList& list) const;
  // Tells the front end that a property changed.
  void Changed(std::string_view property);
  // Called when the effective visibility may have changed.
  virtual void OnShownChanged() {}
  // Called after the size changed.
  virtual void OnResized() {}

 private:
  friend class Form;
  template <class T>
  friend class ControlArray;
  void SetArrayIndex(int index) { index_ = index; }

  Form* form_;
  std::string name_;
  ControlKind kind_;
  int index_ = -1;
  std::int32_t hwnd_;
  Control* container_ = nullptr;
  int page_ = -1;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;  // twips
  bool visible_ = true;
  bool enabled_ = true;
  std::string toolTipText_;
  std::string tag_;
  bool tabStop_ = true;
  bool causesValidation_ = true;
  int helpContextId_ = 0;
  int whatsThisHelpId_ = 0;
  int mousePointer_ = vbDefault;
  std::string mouseIcon_;
  gfx::Font font_;
  std::int32_t foreColor_ = vbButtonText;
  std::int32_t backColor_ = vbButtonFace;
  int zRank_ = 0;
  int dragMode_ = 0;
  double tabKey_ = 0;  // ordering key of the tab order
  bool tabExplicit_ = false;  // the design gave the tab index
};

// The control arrays of a form, so that unloading the form can drop the
// elements loaded at run time.
class ControlArrayBase {
 public:
  ControlArrayBase(Form* form, std::string name);
  virtual ~ControlArrayBase();
  ControlArrayBase(const ControlArrayBase&) = delete;
  ControlArrayBase& operator=(const ControlArrayBase&) = delete;
  const std::string& Name() const { return name_; }
  Form& Parent() const { return *form_; }
  virtual void UnloadRuntimeElements() = 0;

 protected:
  Form* form_;
  std::string name_;
};

// ---- Forms ---------------------------------------------------------------

class Form {
 public:
  explicit Form(std::string name, const FormDesign& design = {});
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Event handlers: override the ones the window needs. They may also be
  // called directly, as the classic code does.
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Resize() {}
  virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)Cancel;
    (void)UnloadMode;
  }
  virtual void Form_Unload(int& Cancel) { (void)Cancel; }
  virtual void Form_KeyDown(int& KeyCode, int Shift) {
    (void)KeyCode;
    (void)Shift;
  }
  virtual void Form_KeyUp(int& KeyCode, int Shift) {
    (void)KeyCode;
    (void)Shift;
  }
  virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_MouseDown(int Button, int Shift, double X, double Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
  }
  virtual void Form_MouseMove(int Button, int Shift, double X, double Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
  }
  virtual void Form_MouseUp(int Button, int Shift, double X, double Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
  }
  // Files dropped on the window from outside (OLE file drop), in drop order.
  virtual void Form_OLEDragDrop(const std::vector<std::string>& Files) { (void)Files; }

  const std::string& Name() const { return name_; }
  std::int32_t hWnd() const { return hwnd_; }

  // ---- Life cycle.
  // Loads the form (Form_Load runs once per load); nothing when loaded.
  void Load();
  bool IsLoaded() const { return loaded_; }
  // Shows the form, loading it first. A modal show returns when the form
  // hides or unloads; showing a visible form modally raises error 400.
  void Show(int modal = vbModeless, Form* owner = nullptr);
  // Hides the form (loading it first, as the classic Hide does).
  void Hide();
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool IsModal() const { return modalDepth_ > 0; }
  Form* Owner() const;
  // The window a modal show belongs to: the owner it was given, else the
  // form that was active when it was shown (nullptr when none).
  Form* ModalOwner() const;
  // The window a dialog is centred over: the modal owner, else the form
  // that was active when it was last shown modeless (nullptr when none).
  Form* PlacementOwner() const;
  // Where the window first appears. A form that sets none gets the classic
  // default: a dialog (a fixed dialog border, or shown with an owner or
  // modally over another form) centred over its owner, any other form at
  // its Left/Top, or where the desktop puts it when both are 0.
  int StartUpPosition() const;
  void SetStartUpPosition(int v);
  // Activates the form (error 5 when it is hidden or disabled).
  void SetFocus();
  bool IsDefaultInstance() const { return isDefault_; }
  bool MDIChild() const { return mdiChild_; }

  // ---- Appearance.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  const gfx::Picture& Icon() const { return icon_; }
  void SetIcon(const gfx::Picture& v);
  const std::string& Tag() const { return tag_; }
  void SetTag(const std::string& v) { tag_ = v; }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v);
  std::int32_t BackColor() const { return backColor_; }
  void SetBackColor(std::int32_t v);
  std::int32_t ForeColor() const { return foreColor_; }
  void SetForeColor(std::int32_t v);
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  // What's This help mode: the next click on a control asks for its topic.
  void WhatsThisMode() { whatsThisMode_ = true; }
  bool InWhatsThisMode() const { return whatsThisMode_; }
  void EndWhatsThisMode() { whatsThisMode_ = false; }

  // ---- Geometry. Position and outer size in twips; the inner size in the
  // form's scale units.
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetLeft(double v);
  void SetTop(double v);
  void SetWidth(double v);
  void SetHeight(double v);
  void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
            std::optional<double> height = {});
  int WindowState() const { return windowState_; }
  void SetWindowState(int v);
  // The smallest outer size (twips) the window's code accepts: a front end
  // lets the person size the window no smaller (0: no limit).
  double MinimumWidth() const { return minWidth_; }
  double MinimumHeight() const { return minHeight_; }
  void SetMinimumSize(double width, double height);
  int ScaleMode() const { return scaleMode_; }
  void SetScaleMode(int v);
  double ScaleWidth() const;
  double ScaleHeight() const;
  // Sets the inner size (in scale units); the outer size follows.
  void SetScaleWidth(double v);
  void SetScaleHeight(double v);
  // Twips per unit of the form's scale.
  double TwipsPerUnit() const;
  // Non-client size in twips (borders, caption and menu bar).
  double ChromeWidth() const;
  double ChromeHeight() const;

  // ---- Font and text metrics (in scale units).
  const gfx::Font& Font() const { return font_; }
  void SetFont(const gfx::Font& f);
  const std::string& FontName() const { return font_.name; }
  void SetFontName(const std::string& v);
  double FontSize() const { return font_.size; }
  void SetFontSize(double v);
  bool FontBold() const { return font_.bold; }
  void SetFontBold(bool v);
  bool FontItalic() const { return font_.italic; }
  void SetFontItalic(bool v);
  bool FontUnderline() const { return font_.underline; }
  void SetFontUnderline(bool v);
  double TextWidth(std::string_view text) const;
  double TextHeight(std::string_view text = "W") const;

  // ---- Controls and focus.
  // Every control (menus included) in creation order; elements loaded at
  // run time come last.
  const std::vector<Control*>& Controls() const { return controls_; }
  // The control of that name (and index, for an array element), or nullptr.
  Control* FindControl(std::string_view name, int index = -1) const;
  // Controls that have a tab index, in tab order.
  std::vector<Control*> TabOrder() const;
  // As setting the TabIndex of each of `first` to its place in the list,
  // one after the other: they lead the tab order in that order, the others
  // follow as they were.
  void LeadTabOrder(const std::vector<Control*>& first);
  // The control with the focus (nullptr when none).
  Control* ActiveControl() const;
  // The next control that the Tab key (or Shift+Tab) gives the focus to.
  Control* NextInTabOrder(const Control* from, bool backwards = false) const;
  CommandButton* DefaultButton() const;
  CommandButton* CancelButton() const;
  // Top-level menus in creation order.
  std::vector<Menu*> MenuBar() const;
  bool HasMenuBar() const;
  // Shows a popup menu; the front end says which item the user picks, whose
  // Click then runs. Returns when the menu is closed.
  void PopupMenu(Menu& menu, int flags = 0, std::optional<double> x = {},
                 std::optional<double> y = {});

  void Refresh();
  void ZOrder(int position = vbBringToFront);
  PropertyList Properties() const;

  // Used by controls.
  void Register(Control& c);
  void Unregister(Control& c);
  void RegisterArray(ControlArrayBase& a);
  void UnregisterArray(ControlArrayBase& a);
  int NextCreationIndex() { return ++creationCounter_; }
  void TabOrderChanged(Control& c, int newIndex);
  // Lays out the aligned controls (status bars, aligned picture boxes).
  void AlignControls();
  // Used by the focus model.
  void SetActiveControlDirect(Control* c);
  void Changed(std::string_view property);

 private:
  friend class FormsModel;
  template <class T>
  friend T& Default();
  void Resized(double oldW, double oldH);
  void SetGeometry(double l, double t, double w, double h);
  void ForgetControl(Control& c);

  std::string name_;
  std::int32_t hwnd_;
  bool loaded_ = false;
  bool visible_ = false;
  bool shownOnce_ = false;
  bool isDefault_ = false;
  int modalDepth_ = 0;
  std::int32_t ownerHwnd_ = 0;
  std::int32_t returnToHwnd_ = 0;
  std::int32_t shownOverHwnd_ = 0;
  int startUpPosition_ = -1;  // -1: none set
  std::string caption_;
  gfx::Picture icon_;
  std::string tag_;
  int borderStyle_ = vbSizable;
  std::int32_t backColor_ = vbButtonFace;
  std::int32_t foreColor_ = vbButtonText;
  int mousePointer_ = vbDefault;
  bool enabled_ = true;
  bool keyPreview_ = false;
  bool whatsThisMode_ = false;
  double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  int windowState_ = vbNormal;
  double minWidth_ = 0, minHeight_ = 0;
  int scaleMode_ = vbTwips;
  gfx::Font font_;
  std::vector<Control*> controls_;
  std::vector<ControlArrayBase*> arrays_;
  std::int32_t activeControlHwnd_ = 0;
  int creationCounter_ = 0;
  bool designedByClient_ = false;
  bool menuCounted_ = false;
  bool mdiChild_ = false;
};

inline constexpr int vbCascade = 0;
inline constexpr int vbTileHorizontal = 1;
inline constexpr int vbTileVertical = 2;
inline constexpr int vbArrangeIcons = 3;

// The program's MDI window: it holds the forms designed as MDI children.
class MDIForm : public Form {
 public:
  explicit MDIForm(std::string name, const FormDesign& design = {});
  // The loaded child windows in load order.
  std::vector<Form*> Children() const;
  // The child that was active last (nullptr: none is shown).
  Form* ActiveMDIChild() const;
  // Cascades or tiles the visible children inside the client area.
  void Arrange(int arrangement);
  int LastArrangement() const { return lastArrangement_; }
  // The part of the inner area that the docked controls (aligned to the
  // top or bottom) leave to the children, in twips of the inner area; the
  // children's Left and Top count from its corner.
  struct ClientArea {
    double top = 0, width = 0, height = 0;
  };
  ClientArea MDIClientArea() const;

 private:
  int lastArrangement_ = -1;
};

// ---- Default instances and the forms collection --------------------------

namespace detail {
std::unique_ptr<Form>& DefaultSlot(std::type_index type);
void AdoptDefault(Form& f);
}  // namespace detail

// The default instance of a form class: created and loaded on first use
// (Form_Load runs then), loaded again after it was unloaded.
template <class T>
T& Default() {
  std::unique_ptr<Form>& slot = detail::DefaultSlot(std::type_index(typeid(T)));
  if (!slot) {
    slot = std::make_unique<T>();
    detail::AdoptDefault(*slot);
  }
  T& f = static_cast<T&>(*slot);
  if (!f.IsLoaded()) f.Load();
  return f;
}

// The default instance when it exists and is loaded; nullptr otherwise.
// Asking does not create or load it.
template <class T>
T* LoadedDefault() {
  std::unique_ptr<Form>& slot = detail::DefaultSlot(std::type_index(typeid(T)));
  if (!slot || !slot->IsLoaded()) return nullptr;
  return static_cast<T*>(slot.get());
}

// The Load and Unload statements. Unload asks QueryUnload and Unload
// (either may cancel), hides the form, drops its run-time control array
// elements and, for a default instance, discards it: the next use creates
// a fresh one. Returns false when the unload was cancelled.
void Load(Form& f);
bool Unload(Form& f, int unloadMode = vbFormCode);

// The loaded forms in load order.
std::vector<Form*> Forms();
// The active form of the program (nullptr when none of ours is active).
Form* ActiveForm();
// The form with that window handle, or nullptr.
Form* FormFromHwnd(std::int32_t hwnd);
// The control with that window handle, or nullptr.
Control* ControlFromHwnd(std::int32_t hwnd);

// The person activates a window of the program (clicks into it): the
// previously active form gets Deactivate, this one Activate.
void ActivateForm(Form& f);

// The classic AppActivate for the program's own windows: activates the
// visible window whose caption is `title` (else one whose caption begins
// with it); error 5 when there is none.
void AppActivate(const std::string& title);

// The classic SendKeys: queues keystrokes for the control that has the
// focus in the active window ("{TAB}", "+{TAB}", "{F4}", "~" for Enter,
// "^o", "%n", "{DOWN 3}", plain characters). They arrive when window
// events are processed; with `wait` they are processed before it returns.
void SendKeys(const std::string& keys, bool wait = false);

// Drops every default instance without events and clears activation, the
// event queue and the timers: the state of a fresh program run (tests).
void ResetForms();

// The screen of the headless model (twips): 1280 x 1024 pixels.
double ScreenWidth();
double ScreenHeight();
// The mouse pointer shown over every window of the program (0: each
// window's own).
int ScreenMousePointer();
void SetScreenMousePointer(int v);

// `c` as a `T` (a control class with its kKind) when it is a control of
// that kind, else nullptr. Only T's constructor gives a control T's kind,
// so one compare answers what a dynamic_cast answers by walking the type
// records, and the controls of a form are looked through this way many
// times while a window loads.
template <class T>
T* KindCast(Control* c) {
  return c && c->Kind() == T::kKind ? static_cast<T*>(c) : nullptr;
}

}  // namespace ui
