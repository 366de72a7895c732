/*
 * Keeps a process-wide registry of forms and controls, keyed by integer handles, and drives their
 * life from loading and showing through activation and focus to unloading. Setters store twips or
 * flags and then call Changed, which hands the change to the front end behind Current(). Show,
 * Hide and Unload lead to RequestActivation, which moves the active form and fires its handlers
 * one move at a time. Handlers run inside EventScope objects; an unloaded default form is parked
 * until the outermost scope ends, because callers up the stack may still use it. Posted work
 * carries a handle, not a pointer, and looks the object up when it runs.
 */
#include "platform/forms.h"

#include "platform/forms_detail.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "platform/controls.h"
#include "platform/controls_utf8.h"
#include "platform/forms_input.h"
#include "platform/menu.h"
#include "platform/timers.h"
#include "platform/vberror.h"

namespace ui {

// The process-wide state of the forms model. It is never destroyed, so
// that forms still alive at exit do not meet a destroyed registry.
class FormsModel {
 public:
  static FormsModel& Get() {
    static FormsModel* model = new FormsModel;
    return *model;
  }

  // The first handle is 0x1001, and forms and controls share the counter, so one handle never
  // names both. 0 stays free to mean "none". ResetForms does not rewind it, which keeps an old
  // handle from naming a new object.
  std::int32_t NextHwnd() { return ++lastHwnd; }

  std::int32_t lastHwnd = 0x1000;
  // Both maps hold plain pointers without owning them. Constructors add the entries and
  // destructors erase them, so a failed lookup means that the object is gone.
  std::unordered_map<std::int32_t, Form*> forms;
  std::unordered_map<std::int32_t, Control*> controls;
  std::vector<std::int32_t> loadOrder;  // loaded forms
  std::vector<std::int32_t> recent;     // activation history, most recent first
  std::int32_t active = 0;
  // True while a RequestActivation call is moving activation further up the stack; other requests
  // are then only noted.
  bool transitioning = false;
  // Needed beside `pending` because a pending handle of 0 is a real request: no form of ours
  // active.
  bool pendingSet = false;
  std::int32_t pending = 0;
  // Owns the default instance of each form type. Unloading moves the pointer to the graveyard and
  // leaves an empty slot behind.
  std::map<std::type_index, std::unique_ptr<Form>> defaults;
  std::vector<std::unique_ptr<Form>> graveyard;
  // Number of live EventScope objects; parked forms may be destroyed only at 0.
  int depth = 0;
  int screenMousePointer = 0;

  void FlushGraveyard() {
    if (depth != 0 || graveyard.empty()) return;
    // Destroying a form may not unload another, but be safe about growth.
    std::vector<std::unique_ptr<Form>> dead;
    dead.swap(graveyard);
    dead.clear();
  }

  static void Remove(std::vector<std::int32_t>& v, std::int32_t id) {
    v.erase(std::remove(v.begin(), v.end(), id), v.end());
  }

  // Moves activation to `target` (nullptr: none of ours). A request made
  // while activation is moving (from an Activate or Deactivate handler)
  // is carried out when the current move is complete.
  void RequestActivation(Form* target) {
    // Only the latest request survives. If an Activate handler asks for form B and then for form
    // C, B is never activated.
    if (transitioning) {
      pendingSet = true;
      pending = target ? target->hWnd() : 0;
      return;
    }
    detail::EventScope scope;  // forms unloaded on the way are destroyed afterwards
    transitioning = true;
    // Resets the flag even when a handler throws; otherwise every later request would be noted and
    // never carried out.
    struct Done {
      FormsModel& m;
      ~Done() { m.transitioning = false; }
    } done{*this};
    // The limit stops two forms that activate each other from their handlers. After sixteen moves
    // the loop ends and a request made during the last one is dropped.
    for (int guard = 0; guard < 16; ++guard) {
      Form* old = FormFromHwnd(active);
      if (old != target) {
        // The new handle is stored before any handler runs, so ActiveForm() called from
        // Form_Deactivate already gives the new form.
        active = target ? target->hWnd() : 0;
        if (target) {
          // Removing the handle first keeps it in the history once, now at the front.
          Remove(recent, target->hWnd());
          recent.insert(recent.begin(), target->hWnd());
        }
        if (old && old->IsLoaded()) {
          detail::EventScope scope;
          old->Form_Deactivate();
        }
        // Form_Deactivate of the old form may have unloaded the target, which clears its loaded
        // flag and sets `active` to 0. The target then gets no Activate.
        if (target && target->IsLoaded() && active == target->hWnd()) {
          detail::EventScope scope;
          target->Form_Activate();
        }
      }
      if (!pendingSet) break;
      pendingSet = false;
      // A form destroyed since the request looks up as nullptr and so counts as a request for no
      // form.
      target = FormFromHwnd(pending);
      // A pending form that is hidden or unloaded by now is replaced by the active one, so the
      // next round finds old and target equal and fires nothing.
      if (target && (!target->IsLoaded() || !target->Visible())) target = FormFromHwnd(active);
    }
  }

  // Where activation goes when `leaving` hides or unloads.
  Form* NextActive(Form& leaving, std::int32_t returnTo, std::int32_t owner) {
    // The leaving form can still be in both lists when this runs, so it is ruled out by address as
    // well as by its flags.
    auto usable = [&](Form* f) {
      return f && f != &leaving && f->IsLoaded() && f->Visible() && f->Enabled();
    };
    // The order of preference is the form that a modal show interrupted, the owner, the most
    // recently active form, and last the most recently loaded one.
    if (Form* f = FormFromHwnd(returnTo); usable(f)) return f;
    if (Form* f = FormFromHwnd(owner); usable(f)) return f;
    for (std::int32_t id : recent)
      if (Form* f = FormFromHwnd(id); usable(f)) return f;
    for (auto it = loadOrder.rbegin(); it != loadOrder.rend(); ++it)
      if (Form* f = FormFromHwnd(*it); usable(f)) return f;
    return nullptr;
  }

  static void Loaded(Form& f) { Get().loadOrder.push_back(f.hWnd()); }

  static void Unloaded(Form& f) {
    FormsModel& m = Get();
    Remove(m.loadOrder, f.hWnd());
    Remove(m.recent, f.hWnd());
  }

  // Form internals used by the free functions.
  static void SetVisibleFlag(Form& f, bool v) { f.visible_ = v; }
  static void SetLoadedFlag(Form& f, bool v) { f.loaded_ = v; }
  static std::int32_t ReturnTo(const Form& f) { return f.returnToHwnd_; }
  static std::int32_t OwnerOf(const Form& f) { return f.ownerHwnd_; }
  static void ClearActiveControl(Form& f) { f.activeControlHwnd_ = 0; }
  static const std::vector<ControlArrayBase*>& Arrays(const Form& f) { return f.arrays_; }
  static void MarkDefault(Form& f) { f.isDefault_ = true; }
};

namespace detail {

EventScope::EventScope() { ++FormsModel::Get().depth; }
// Nested scopes only lower the count. The outermost one brings it to 0 and destroys the parked
// forms, when no handler frame can refer to them any more.
EventScope::~EventScope() {
  FormsModel& m = FormsModel::Get();
  if (--m.depth == 0) m.FlushGraveyard();
}

// The first request for a type creates an empty slot. The reference outlives later insertions, as
// std::map does not move its elements, but ends when ResetForms clears the map.
std::unique_ptr<Form>& DefaultSlot(std::type_index type) { return FormsModel::Get().defaults[type]; }

// UnloadForm searches the default slots only for forms marked here, so an unmarked form stays with
// its owner after unloading.
void AdoptDefault(Form& f) { FormsModel::MarkDefault(f); }

}  // namespace detail

std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::Label: return "Label";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::OptionButton: return "OptionButton";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::Frame: return "Frame";
    case ControlKind::PictureBox: return "PictureBox";
    case ControlKind::Image: return "Image";
    case ControlKind::Timer: return "Timer";
    case ControlKind::Menu: return "Menu";
    case ControlKind::SSTab: return "SSTab";
    case ControlKind::TabStrip: return "TabStrip";
    case ControlKind::StatusBar: return "StatusBar";
    case ControlKind::Slider: return "Slider";
    case ControlKind::ImageList: return "ImageList";
    case ControlKind::ImageCombo: return "ImageCombo";
    case ControlKind::Line: return "Line";
    case ControlKind::Shape: return "Shape";
    case ControlKind::FlexGrid: return "MSFlexGrid";
    case ControlKind::CommonDialog: return "CommonDialog";
  }
  return "Control";
}

// Returns the first match, or nullptr when the name is absent. The pointer leads into the list and
// is valid only while the list stays unchanged.
const PropertyValue* FindProperty(const PropertyList& list, std::string_view name) {
  for (const auto& p : list)
    if (p.name == name) return &p.value;
  return nullptr;
}

namespace {

// A kind not listed here takes part in the tab order, even a Label or Frame that cannot get the
// focus. A new kind without a tab index must be added to the list.
bool HasTabIndex(ControlKind k) {
  switch (k) {
    case ControlKind::Timer:
    case ControlKind::Menu:
    case ControlKind::Line:
    case ControlKind::Shape:
    case ControlKind::Image:
    case ControlKind::ImageList:
    case ControlKind::CommonDialog:
      return false;
    default:
      return true;
  }
}

// An inch is 1440 twips and a point is 20. In scale mode 7, a length of 2.54 gives 2.54 * 1440 /
// 2.54 = 1440 twips.
double TwipsPerScaleUnit(int scaleMode) {
  switch (scaleMode) {
    case vbPixels: return kTwipsPerPixel;
    case vbPoints: return 20;
    case 5: return 1440;      // inches
    case 6: return 1440 / 25.4;  // millimetres
    case 7: return 1440 / 2.54;  // centimetres
    default: return 1;        // twips (and a user scale, which forms do not keep)
  }
}

void CheckSize(double v) {
  if (v < 0) vb::Raise(vb::errInvalidProperty);
}

}  // namespace

// ---- Control ----------------------------------------------------------------

Control::Control(Form* form, std::string name, ControlKind kind, const Design& design)
    : form_(form), name_(std::move(name)), kind_(kind) {
  // Thrown before anything is registered, so no entry has to be taken back.
  if (!form_) throw std::logic_error("a control needs its form");
  FormsModel& m = FormsModel::Get();
  hwnd_ = m.NextHwnd();
  m.controls[hwnd_] = this;
  // The container must be set before TwipsPerUnit is called below, because the design's numbers
  // are in the container's unit.
  container_ = design.container;
  page_ = design.page;
  const double tpu = TwipsPerUnit();
  left_ = design.left * tpu;
  top_ = design.top * tpu;
  // A negative design size becomes 0 here, while the setters raise an error for it.
  width_ = std::max(0.0, design.width) * tpu;
  height_ = std::max(0.0, design.height) * tpu;
  visible_ = design.visible;
  enabled_ = design.enabled;
  toolTipText_ = design.toolTipText;
  tag_ = design.tag;
  // The form's font is copied once, at creation; Form::SetFont does not reach controls that
  // already exist.
  font_ = design.font.value_or(form_->Font());
  // A negative tab index means that the design gave none, and Register then puts the control at
  // the end of the order.
  tabKey_ = design.tabIndex;
  tabExplicit_ = design.tabIndex >= 0;
  zRank_ = form_->NextCreationIndex();
  // Comes last because Register reads the tab key, the kind and the container.
  form_->Register(*this);
}

// The form must outlive its controls, since Unregister is called through it.
Control::~Control() {
  FormsModel& m = FormsModel::Get();
  m.controls.erase(hwnd_);
  form_->Unregister(*this);
}

// A control cannot hold itself, because IsShown and IsEnabledInContext walk up the container
// chain. The stored twips stay as they are, so Left() may read differently when the new container
// uses another unit.
void Control::SetContainer(Control* container, int page) {
  if (container == this) vb::Raise(vb::errInvalidProperty);
  container_ = container;
  page_ = page;
  Changed("Container");
  OnShownChanged();
}

double Control::ChildTwipsPerUnit() const { return form_->TwipsPerUnit(); }

// Position and size are measured in the unit of whatever holds the control, not in a unit of its
// own.
double Control::TwipsPerUnit() const {
  return container_ ? container_->ChildTwipsPerUnit() : form_->TwipsPerUnit();
}

double Control::Left() const { return left_ / TwipsPerUnit(); }
double Control::Top() const { return top_ / TwipsPerUnit(); }
double Control::Width() const { return width_ / TwipsPerUnit(); }
double Control::Height() const { return height_ / TwipsPerUnit(); }

// Geometry is stored in twips and converted at each access. With a form in points, SetLeft(10)
// stores 200; once the form's scale mode is twips, Left() returns 200 and nothing has moved.
void Control::SetLeft(double v) {
  left_ = v * TwipsPerUnit();
  Changed("Left");
}
void Control::SetTop(double v) {
  top_ = v * TwipsPerUnit();
  Changed("Top");
}
void Control::SetWidth(double v) {
  CheckSize(v);
  const double w = v * TwipsPerUnit();
  // An unchanged size ends here, so no resize handling starts. SetLeft and SetTop notify even when
  // the value is the same.
  if (w == width_) return;
  width_ = w;
  Changed("Width");
  OnResized();
}
void Control::SetHeight(double v) {
  CheckSize(v);
  const double h = v * TwipsPerUnit();
  if (h == height_) return;
  height_ = h;
  Changed("Height");
  OnResized();
}

void Control::Move(double left, std::optional<double> top, std::optional<double> width,
                   std::optional<double> height) {
  // Each part goes through its own setter and notifies separately. Form::Move differs in making a
  // single geometry change.
  SetLeft(left);
  if (top) SetTop(*top);
  if (width) SetWidth(*width);
  if (height) SetHeight(*height);
}

// Takes twips, not scale units, because AlignControls works in twips. It reports one "Geometry"
// change and calls OnResized only when the clamped size differs from the stored one.
void Control::SetDockedGeometry(double l, double t, double w, double h) {
  left_ = l;
  top_ = t;
  const bool resized = std::max(0.0, w) != width_ || std::max(0.0, h) != height_;
  width_ = std::max(0.0, w);
  height_ = std::max(0.0, h);
  Changed("Geometry");
  if (resized) OnResized();
}

void Control::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  Changed("Visible");
  OnShownChanged();
  // A docked control that appears or goes away changes the space left for the others, so the stack
  // is laid out again.
  if (DockAlign() != vbAlignNone) form_->AlignControls();
}

// Visible() gives only the control's own flag; this also asks the form and each container up the
// chain.
bool Control::IsShown() const {
  if (!visible_ || !form_->Visible()) return false;
  if (!container_) return true;
  // A negative page means that the control is not tied to one.
  if (page_ >= 0 && !container_->PageShown(page_)) return false;
  return container_->IsShown();
}

void Control::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  Changed("Enabled");
}

// Disabling a form or a container disables what is inside it without touching the controls' own
// flags, so enabling it again restores them as they were.
bool Control::IsEnabledInContext() const {
  if (!enabled_ || !form_->Enabled()) return false;
  return container_ ? container_->IsEnabledInContext() : true;
}

void Control::SetToolTipText(const std::string& v) {
  if (toolTipText_ == v) return;
  toolTipText_ = v;
  Changed("ToolTipText");
}

// The index is the control's place in the sorted order, computed anew at each call. The stored key
// may have gaps, so it is not returned. Kinds without a tab index give -1.
int Control::TabIndex() const {
  if (!HasTabIndex(kind_)) return -1;
  const auto order = form_->TabOrder();
  auto it = std::find(order.begin(), order.end(), this);
  return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

void Control::SetTabIndex(int v) {
  // Ignored for these kinds before the range check, so even a negative value raises nothing.
  if (!HasTabIndex(kind_)) return;
  if (v < 0) vb::Raise(vb::errInvalidProperty);
  form_->TabOrderChanged(*this, v);
}

void Control::SetTabStop(bool v) {
  tabStop_ = v;
  Changed("TabStop");
}

void Control::SetMousePointer(int v) {
  mousePointer_ = v;
  Changed("MousePointer");
}

void Control::SetFont(const gfx::Font& f) {
  // The single-attribute setters below copy the font, change one member and end up here, so
  // setting the same value again notifies nobody.
  if (font_ == f) return;
  font_ = f;
  Changed("Font");
}
void Control::SetFontName(const std::string& v) {
  gfx::Font f = font_;
  f.name = v;
  SetFont(f);
}
void Control::SetFontSize(double v) {
  if (v <= 0) vb::Raise(vb::errInvalidProperty);
  gfx::Font f = font_;
  f.size = v;
  SetFont(f);
}
void Control::SetFontBold(bool v) {
  gfx::Font f = font_;
  f.bold = v;
  SetFont(f);
}
void Control::SetFontItalic(bool v) {
  gfx::Font f = font_;
  f.italic = v;
  SetFont(f);
}
void Control::SetFontUnderline(bool v) {
  gfx::Font f = font_;
  f.underline = v;
  SetFont(f);
}
void Control::SetFontStrikethru(bool v) {
  gfx::Font f = font_;
  f.strikethrough = v;
  SetFont(f);
}

void Control::SetForeColor(std::int32_t v) {
  if (foreColor_ == v) return;
  foreColor_ = v;
  Changed("ForeColor");
}
void Control::SetBackColor(std::int32_t v) {
  if (backColor_ == v) return;
  backColor_ = v;
  Changed("BackColor");
}

void Control::ZOrder(int position) {
  // The ranks come from the counter that also numbers new controls. If the next index is 7,
  // vbSendToBack stores -7 and another position stores 7.
  const int n = form_->NextCreationIndex();
  zRank_ = position == vbSendToBack ? -n : n;
  Changed("ZOrder");
}

// Narrower than HasTabIndex: a Label, Frame or StatusBar has a place in the tab order but is not
// listed here, so NextInTabOrder passes over it.
bool Control::IsFocusKind() const {
  switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::PictureBox:
    case ControlKind::SSTab:
    case ControlKind::TabStrip:
    case ControlKind::Slider:
    case ControlKind::ImageCombo:
    case ControlKind::FlexGrid:
      return true;
    default:
      return false;
  }
}

bool Control::CanFocusNow() const {
  return IsFocusKind() && IsShown() && IsEnabledInContext() && form_->IsLoaded();
}

namespace detail {
// Carries out a focus move now: Validate of the control that has the
// focus (when the new one causes validation), LostFocus, GotFocus.
bool MoveFocus(std::int32_t targetHwnd, bool selectText) {
  // The move is usually posted, so the control may have been destroyed, hidden or disabled since
  // the request. That gives false, not an error.
  Control* t = ControlFromHwnd(targetHwnd);
  if (!t || !t->CanFocusNow()) return false;
  Form& f = t->Parent();
  Control* old = f.ActiveControl();
  if (old == t) return true;
  // The control that is to receive the focus decides whether the old one is validated. A cancel
  // leaves the focus where it was.
  if (old && t->CausesValidation()) {
    bool cancel = false;
    const std::int32_t oldId = old->hWnd();
    old->Validate(cancel);
    if (cancel) return false;
    // Validate may have destroyed either control, so both pointers are fetched again by handle
    // before further use.
    old = ControlFromHwnd(oldId);
    t = ControlFromHwnd(targetHwnd);
    if (!t || !t->CanFocusNow()) return false;
  }
  const std::int32_t oldId = old ? old->hWnd() : 0;
  // A single-line text box gets its whole text selected on entry unless the caller turns
  // selectText off.
  if (auto* box = dynamic_cast<TextBox*>(t); box && selectText && !box->MultiLine()) {
    box->SetSelStart(0);
    box->SetSelLength(CharCount(box->Text()));
  }
  // Set before the events, so a LostFocus handler already sees the new control as the active one.
  f.SetActiveControlDirect(t);
  if (Control* o = ControlFromHwnd(oldId)) o->LostFocus();
  // Looked up again because the LostFocus handler may have destroyed the target.
  if (Control* n = ControlFromHwnd(targetHwnd)) n->GotFocus();
  return true;
}
}  // namespace detail

void Control::SetFocus() {
  if (!CanFocusNow()) vb::Raise(vb::errInvalidCall);
  // The form is activated at once, while the focus moves later through the event queue. Code right
  // after SetFocus can therefore still see the old active control.
  if (ActiveForm() != form_) FormsModel::Get().RequestActivation(form_);
  // The lambda keeps the handle, not `this`, since the control may be gone when the event runs.
  const std::int32_t id = hwnd_;
  PostEvent([id] { detail::MoveFocus(id); });
}

void Control::Refresh() {
  if (DockAlign() != vbAlignNone) form_->AlignControls();
  Changed("Refresh");
}

namespace detail {
// Both are handles, with 0 for no drag or nothing underneath. Form::Unregister clears them when
// the control they name is destroyed.
std::int32_t g_dragSource = 0;
std::int32_t g_dragOver = 0;
double g_dragX = 0, g_dragY = 0;

void RequestActivation(Form* f) { FormsModel::Get().RequestActivation(f); }
}  // namespace detail

void Control::Drag(int action) {
  using namespace detail;
  if (action == vbBeginDrag) {
    g_dragSource = hwnd_;
    g_dragOver = 0;
    return;
  }
  // Ending or cancelling has an effect only for the control that began the drag.
  if (g_dragSource != hwnd_) return;
  Control* over = ControlFromHwnd(g_dragOver);
  // Cleared before DragDrop is called, so the handler can begin a new drag without having it wiped
  // out afterwards.
  g_dragSource = 0;
  g_dragOver = 0;
  if (action == vbEndDrag && over) over->DragDrop(*this, g_dragX, g_dragY);
}

PropertyList Control::Properties() const {
  PropertyList list;
  Describe(list);
  return list;
}

void Control::Describe(PropertyList& l) const {
  l.push_back({"Kind", std::string(KindName())});
  l.push_back({"Name", name_});
  l.push_back({"Index", std::int64_t{index_}});
  // A container is described by its name and index, because a name alone does not tell apart the
  // elements of a control array. Without a container they are an empty string and -1.
  l.push_back({"Container", container_ ? container_->Name() : std::string()});
  l.push_back({"ContainerIndex", std::int64_t{container_ ? container_->Index() : -1}});
  l.push_back({"Page", std::int64_t{page_}});
  l.push_back({"Left", Left()});
  l.push_back({"Top", Top()});
  l.push_back({"Width", Width()});
  l.push_back({"Height", Height()});
  l.push_back({"Visible", visible_});
  l.push_back({"Enabled", enabled_});
  l.push_back({"TabIndex", std::int64_t{TabIndex()}});
  l.push_back({"TabStop", tabStop_});
  l.push_back({"ToolTipText", toolTipText_});
  l.push_back({"Tag", tag_});
  l.push_back({"Font", font_});
  l.push_back({"ForeColor", std::int64_t{foreColor_}});
  l.push_back({"BackColor", std::int64_t{backColor_}});
  l.push_back({"MousePointer", std::int64_t{mousePointer_}});
  l.push_back({"ZOrder", std::int64_t{zRank_}});
}

// Copies appearance and placement but not identity: the handle, name, index, tab key and z rank
// stay the new control's own. Fields are assigned directly, so no Changed call or resize handling
// follows.
void Control::CopyFrom(const Control& s) {
  container_ = s.container_;
  page_ = s.page_;
  left_ = s.left_;
  top_ = s.top_;
  width_ = s.width_;
  height_ = s.height_;
  visible_ = s.visible_;
  enabled_ = s.enabled_;
  toolTipText_ = s.toolTipText_;
  tag_ = s.tag_;
  tabStop_ = s.tabStop_;
  causesValidation_ = s.causesValidation_;
  helpContextId_ = s.helpContextId_;
  whatsThisHelpId_ = s.whatsThisHelpId_;
  mousePointer_ = s.mousePointer_;
  mouseIcon_ = s.mouseIcon_;
  font_ = s.font_;
  foreColor_ = s.foreColor_;
  backColor_ = s.backColor_;
  dragMode_ = s.dragMode_;
}

void Control::PlaceAfter(Control&) {}

// The control is passed along with its form; Form::Changed passes nullptr in its place to report a
// change of the form itself.
void Control::Changed(std::string_view property) { Current().Changed(*form_, this, property); }

// ---- Control arrays -------------------------------------------------------------

ControlArrayBase::ControlArrayBase(Form* form, std::string name) : form_(form), name_(std::move(name)) {
  if (!form_) throw std::logic_error("a control array needs its form");
  // The form needs the list to unload the elements added at run time when it unloads.
  form_->RegisterArray(*this);
}
ControlArrayBase::~ControlArrayBase() { form_->UnregisterArray(*this); }

// ---- Form -------------------------------------------------------------------------

Form::Form(std::string name, const FormDesign& d) : name_(std::move(name)) {
  FormsModel& m = FormsModel::Get();
  hwnd_ = m.NextHwnd();
  m.forms[hwnd_] = this;
  left_ = d.left;
  top_ = d.top;
  caption_ = d.caption;
  // The scale mode and border style must be in place before the size is computed, since
  // TwipsPerUnit and the chrome functions read them.
  scaleMode_ = d.scaleMode;
  borderStyle_ = d.borderStyle;
  font_ = d.font.value_or(gfx::Font{});
  keyPreview_ = d.keyPreview;
  // A client size is in scale units and excludes the chrome; otherwise the design gives the outer
  // size in twips. A clientWidth of 100 in points becomes 100 * 20 = 2000 twips plus the borders.
  width_ = d.clientWidth > 0 ? d.clientWidth * TwipsPerUnit() + ChromeWidth() : d.width;
  height_ = d.clientHeight > 0 ? d.clientHeight * TwipsPerUnit() + ChromeHeight() : d.height;
  // No menu exists yet, so ChromeHeight above has left the menu bar out. Register adds it once for
  // forms marked here.
  designedByClient_ = d.clientHeight > 0;
  mdiChild_ = d.mdiChild;
  // The event loop is installed with the first form.
  NextTimerDue();
}

Form::~Form() {
  FormsModel& m = FormsModel::Get();
  // Activation is dropped without a Deactivate, as the derived part of the form, with its
  // handlers, is already destroyed.
  if (m.active == hwnd_) m.active = 0;
  if (loaded_) FormsModel::Unloaded(*this);
  FormsModel::Remove(m.recent, hwnd_);
  m.forms.erase(hwnd_);
}

void Form::Load() {
  if (loaded_) return;
  // Set before Form_Load runs, so a handler that shows or loads its own form does not start the
  // load again.
  loaded_ = true;
  FormsModel::Loaded(*this);
  for (Control* c : controls_)
    if (auto* t = dynamic_cast<Timer*>(c)) t->SetInterval(t->Interval());  // starts counting anew
  detail::EventScope scope;
  Form_Load();
}

void Load(Form& f) { f.Load(); }

void Form::Show(int modal, Form* owner) {
  detail::EventScope scope;  // this form outlives its own modal loop
  Load();
  if (!loaded_) return;  // Form_Load unloaded it again
  // Checked after Load, so a form that Form_Load has already shown also raises here.
  if (modal && visible_) vb::Raise(errAlreadyShown);
  if (owner) ownerHwnd_ = owner->hWnd();
  FormsModel& m = FormsModel::Get();
  // Read before RequestActivation replaces it; it becomes the form to return to or to be placed
  // over.
  const std::int32_t before = m.active;
  if (!visible_) {
    visible_ = true;
    Changed("Visible");
    // The first show docks the controls and fires one Form_Resize even though no size changed.
    // That handler may hide or unload the form, hence the check after it.
    if (!shownOnce_) {
      shownOnce_ = true;
      AlignControls();
      Form_Resize();
      if (!loaded_ || !visible_) return;
    }
  }
  if (modal) {
    // A form that was already active must not name itself as the one to return to, so 0 is stored.
    returnToHwnd_ = before != hwnd_ ? before : 0;
    ++modalDepth_;
  } else {
    shownOverHwnd_ = before != hwnd_ ? before : 0;
  }
  // Lowers the modal count on every way out, including an early return or an exception from a
  // handler.
  struct ModalEnd {
    Form& f;
    bool modal;
    ~ModalEnd() {
      if (modal) --f.modalDepth_;
    }
  } modalEnd{*this, modal != 0};
  m.RequestActivation(this);
  // Form_Activate may have chosen a control already. Otherwise the first tab stop that can take
  // the focus gets it, through the event queue.
  if (loaded_ && visible_ && !ActiveControl()) {
    for (Control* c : TabOrder()) {
      if (c->CanFocusNow() && c->TabStop()) {
        const std::int32_t id = c->hWnd();
        PostEvent([id] { detail::MoveFocus(id); });
        break;
      }
    }
  }
  if (!modal) return;
  // The front end sees every modal show, also of a window that closed
  // again while it was being activated.
  if (loaded_) Current().RunModal(*this);
  // The front end has ended the loop: a form still showing is hidden, so
  // the caller never goes on while its dialog stays open.
  if (loaded_ && visible_) Hide();
}

void Form::Hide() {
  detail::EventScope scope;
  // Hiding a form that is not loaded loads it, so its Form_Load runs even though it stays
  // invisible.
  if (!loaded_) Load();
  if (!visible_) return;
  visible_ = false;
  Changed("Visible");
  FormsModel& m = FormsModel::Get();
  // The second condition covers a form hidden while a noted request is about to activate it; the
  // new request replaces that one.
  if (m.active == hwnd_ || (m.transitioning && m.pendingSet && m.pending == hwnd_))
    m.RequestActivation(m.NextActive(*this, returnToHwnd_, ownerHwnd_));
}

void Form::SetVisible(bool v) {
  if (v)
    Show(vbModeless);
  else
    Hide();
}

Form* Form::Owner() const { return FormFromHwnd(ownerHwnd_); }

// The owner given to Show wins; without one, the form that was active before the modal show
// serves.
Form* Form::ModalOwner() const {
  if (Form* o = Owner(); o && o != this) return o;
  Form* before = FormFromHwnd(returnToHwnd_);
  return before != this ? before : nullptr;
}

Form* Form::PlacementOwner() const {
  if (Form* o = Owner(); o && o != this) return o;
  // A modeless form has no form to return to, so the one that was active when it was shown is used
  // for placement.
  Form* over = FormFromHwnd(IsModal() ? returnToHwnd_ : shownOverHwnd_);
  return over != this ? over : nullptr;
}

int Form::StartUpPosition() const {
  // A negative value means never set, so the position is derived. A form at left 300 without a
  // dialog border, owner or modal show is placed manually; at 0, 0 the system chooses.
  if (startUpPosition_ >= 0) return startUpPosition_;
  if (borderStyle_ == vbFixedDialog || Owner() || (IsModal() && ModalOwner())) return vbStartUpOwner;
  return left_ == 0 && top_ == 0 ? vbStartUpWindowsDefault : vbStartUpManual;
}

void Form::SetStartUpPosition(int v) {
  if (v < vbStartUpManual || v > vbStartUpWindowsDefault) vb::Raise(vb::errInvalidProperty);
  startUpPosition_ = v;
}

void Form::SetFocus() {
  if (!loaded_ || !visible_ || !enabled_) vb::Raise(vb::errInvalidCall);
  FormsModel::Get().RequestActivation(this);
}

bool Unload(Form& f, int unloadMode) {
  // An MDI window takes its own unload path, but only while loaded; an unloaded one falls through
  // to UnloadForm, which returns true at once.
  if (auto* mdi = dynamic_cast<MDIForm*>(&f); mdi && f.IsLoaded())
    return detail::UnloadMDIForm(*mdi, unloadMode);
  return detail::UnloadForm(f, unloadMode, true);
}

bool detail::UnloadForm(Form& f, int unloadMode, bool askQueryUnload) {
  if (!f.IsLoaded()) return true;
  detail::EventScope scope;
  int cancel = 0;
  // Without this question only Form_Unload can still cancel. Either cancel leaves the form loaded,
  // and false is returned.
  if (askQueryUnload) f.Form_QueryUnload(cancel, unloadMode);
  if (cancel) return false;
  cancel = 0;
  f.Form_Unload(cancel);
  if (cancel) return false;
  if (!f.IsLoaded()) return true;  // unloaded from its own handler
  FormsModel& m = FormsModel::Get();
  // Read before the flags are cleared, as they decide below about the notification and the move of
  // activation.
  const bool wasActive = m.active == f.hWnd();
  const bool wasVisible = f.Visible();
  FormsModel::SetVisibleFlag(f, false);
  // Cleared before anything else is taken down, so a nested unload of the same form returns at
  // once and NextActive does not choose it.
  FormsModel::SetLoadedFlag(f, false);
  FormsModel::ClearActiveControl(f);
  // Walks a copy, so arrays that register or unregister meanwhile do not disturb the loop.
  for (ControlArrayBase* a : std::vector<ControlArrayBase*>(FormsModel::Arrays(f)))
    a->UnloadRuntimeElements();
  Form* next = (wasActive || wasVisible)
                   ? m.NextActive(f, FormsModel::ReturnTo(f), FormsModel::OwnerOf(f))
                   : nullptr;
  FormsModel::Unloaded(f);
  if (wasVisible) f.Changed("Visible");
  if (wasActive) {
    // An unloading form gets no Deactivate: activation just moves on.
    m.active = 0;
    m.RequestActivation(next);
  }
  if (f.IsDefaultInstance()) {
    for (auto& [type, slot] : m.defaults) {
      if (slot.get() == &f) {
        // The form must survive the handlers still on the stack, so it is parked rather than
        // deleted. When no outer scope exists, it is destroyed as this function returns, and the
        // caller must not use `f` again.
        m.graveyard.push_back(std::move(slot));
        break;
      }
    }
  }
  return true;
}

void Form::SetCaption(const std::string& v) {
  if (caption_ == v) return;
  caption_ = v;
  Changed("Caption");
}

void Form::SetIcon(const gfx::Picture& v) {
  icon_ = v;
  Changed("Icon");
}

void Form::SetBorderStyle(int v) {
  borderStyle_ = v;
  Changed("BorderStyle");
}
void Form::SetBackColor(std::int32_t v) {
  backColor_ = v;
  Changed("BackColor");
}
void Form::SetForeColor(std::int32_t v) {
  foreColor_ = v;
  Changed("ForeColor");
}
void Form::SetMousePointer(int v) {
  mousePointer_ = v;
  Changed("MousePointer");
}
void Form::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  Changed("Enabled");
}

void Form::SetGeometry(double l, double t, double w, double h) {
  // Both sizes are checked before anything is stored, so an error leaves the geometry unchanged.
  // The other position and size setters all come through here.
  CheckSize(w);
  CheckSize(h);
  const double oldW = width_, oldH = height_;
  left_ = l;
  top_ = t;
  width_ = w;
  height_ = h;
  Changed("Geometry");
  // Moving a form fires no resize, and neither does sizing one that is not loaded; the first Show
  // does that later.
  if (loaded_ && (w != oldW || h != oldH)) Resized(oldW, oldH);
}

void Form::Resized(double, double) {
  // Docked controls are placed first, so the Form_Resize handler reads their final positions.
  AlignControls();
  detail::EventScope scope;
  Form_Resize();
}

void Form::SetLeft(double v) { SetGeometry(v, top_, width_, height_); }
void Form::SetTop(double v) { SetGeometry(left_, v, width_, height_); }
void Form::SetWidth(double v) { SetGeometry(left_, top_, v, height_); }
void Form::SetHeight(double v) { SetGeometry(left_, top_, width_, v); }
void Form::Move(double left, std::optional<double> top, std::optional<double> width,
                std::optional<double> height) {
  SetGeometry(left, top.value_or(top_), width.value_or(width_), height.value_or(height_));
}

void Form::SetWindowState(int v) {
  if (v < vbNormal || v > vbMaximized) vb::Raise(vb::errInvalidProperty);
  if (windowState_ == v) return;
  windowState_ = v;
  Changed("WindowState");
  // The stored width and height do not change with the window state, yet the handler still runs
  // once.
  if (loaded_) Resized(width_, height_);
}

void Form::SetMinimumSize(double width, double height) {
  // Negative minimums become 0 instead of raising an error.
  width = std::max(0.0, width);
  height = std::max(0.0, height);
  if (width == minWidth_ && height == minHeight_) return;
  minWidth_ = width;
  minHeight_ = height;
  Changed("MinimumSize");
}

void Form::SetScaleMode(int v) {
  // Changes only the unit that values are read and set in; the twips stored in the form and its
  // controls stay the same.
  scaleMode_ = v;
  Changed("ScaleMode");
}

double Form::TwipsPerUnit() const { return TwipsPerScaleUnit(scaleMode_); }

double Form::ChromeWidth() const { return borderStyle_ == vbBSNone ? 0 : 2 * kBorderTwips; }

double Form::ChromeHeight() const {
  // A form without a border still makes room for its menu bar.
  if (borderStyle_ == vbBSNone) return HasMenuBar() ? kMenuBarTwips : 0;
  return 2 * kBorderTwips + kCaptionTwips + (HasMenuBar() ? kMenuBarTwips : 0);
}

// The client size never falls below 0, even when the form is smaller than its chrome.
// SetScaleWidth adds the chrome back, so setting ScaleWidth to its own positive value leaves the
// form's width as it was.
double Form::ScaleWidth() const { return std::max(0.0, width_ - ChromeWidth()) / TwipsPerUnit(); }
double Form::ScaleHeight() const { return std::max(0.0, height_ - ChromeHeight()) / TwipsPerUnit(); }
void Form::SetScaleWidth(double v) {
  CheckSize(v);
  SetWidth(v * TwipsPerUnit() + ChromeWidth());
}
void Form::SetScaleHeight(double v) {
  CheckSize(v);
  SetHeight(v * TwipsPerUnit() + ChromeHeight());
}

void Form::SetFont(const gfx::Font& f) {
  if (font_ == f) return;
  font_ = f;
  Changed("Font");
}
void Form::SetFontName(const std::string& v) {
  gfx::Font f = font_;
  f.name = v;
  SetFont(f);
}
void Form::SetFontSize(double v) {
  if (v <= 0) vb::Raise(vb::errInvalidProperty);
  gfx::Font f = font_;
  f.size = v;
  SetFont(f);
}
void Form::SetFontBold(bool v) {
  gfx::Font f = font_;
  f.bold = v;
  SetFont(f);
}
void Form::SetFontItalic(bool v) {
  gfx::Font f = font_;
  f.italic = v;
  SetFont(f);
}
void Form::SetFontUnderline(bool v) {
  gfx::Font f = font_;
  f.underline = v;
  SetFont(f);
}

// Measured with the form's font and returned in its scale units.
double Form::TextWidth(std::string_view text) const {
  return gfx::TextWidthTwips(font_, text) / TwipsPerUnit();
}
double Form::TextHeight(std::string_view text) const {
  return gfx::TextHeightTwips(font_, text) / TwipsPerUnit();
}

Control* Form::FindControl(std::string_view name, int index) const {
  for (Control* c : controls_)
    if (c->Name() == name && c->Index() == index) return c;
  return nullptr;
}

std::vector<Control*> Form::TabOrder() const {
  std::vector<Control*> order;
  for (Control* c : controls_)
    if (HasTabIndex(c->Kind())) order.push_back(c);
  // The sort is stable, so controls that tie on both tests keep the order of registration. If a
  // control without a design index was counted to 0 and a later one has 0 by design, the later one
  // goes first.
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) {
                     // A tab index the design gave goes before one counted on.
                     if (a->tabKey_ != b->tabKey_) return a->tabKey_ < b->tabKey_;
                     return a->tabExplicit_ && !b->tabExplicit_;
                   });
  return order;
}

void Form::TabOrderChanged(Control& c, int newIndex) {
  std::vector<Control*> order = TabOrder();
  order.erase(std::remove(order.begin(), order.end(), &c), order.end());
  // An index past the end puts the control last. With A, B, C, moving A to 1 gives B, A, C and the
  // keys 0, 1, 2; moving it to 9 gives B, C, A.
  const size_t pos = std::min<size_t>(static_cast<size_t>(newIndex), order.size());
  order.insert(order.begin() + static_cast<std::ptrdiff_t>(pos), &c);
  // Renumbering everything removes ties and gaps, so the keys now match the positions exactly.
  for (size_t i = 0; i < order.size(); ++i) order[i]->tabKey_ = static_cast<double>(i);
  c.Changed("TabIndex");
}

void Form::LeadTabOrder(const std::vector<Control*>& first) {
  // The order is sorted once, not once for each control.
  std::vector<Control*> order = TabOrder();
  std::vector<Control*> moved;
  for (size_t i = 0; i < first.size(); ++i) {
    Control* c = first[i];
    if (!HasTabIndex(c->Kind())) continue;
    order.erase(std::remove(order.begin(), order.end(), c), order.end());
    // The place is the position in `first`. With A, B, C and first = C, A, moving C gives C, A, B,
    // and A then lands at 1, right behind it.
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(std::min(i, order.size())), c);
    moved.push_back(c);
  }
  for (size_t i = 0; i < order.size(); ++i) order[i]->tabKey_ = static_cast<double>(i);
  // Notified only after all the keys are final, so a listener that reads TabIndex gets the
  // finished order.
  for (Control* c : moved) c->Changed("TabIndex");
}

Control* Form::ActiveControl() const { return ControlFromHwnd(activeControlHwnd_); }

// Records the control without checks or focus events; MoveFocus does both around this call.
// nullptr clears the focus.
void Form::SetActiveControlDirect(Control* c) {
  activeControlHwnd_ = c ? c->hWnd() : 0;
  Changed("ActiveControl");
}

Control* Form::NextInTabOrder(const Control* from, bool backwards) const {
  std::vector<Control*> order = TabOrder();
  if (order.empty()) return nullptr;
  if (backwards) std::reverse(order.begin(), order.end());
  auto start = std::find(order.begin(), order.end(), from);
  const size_t n = order.size();
  // A control outside the order starts at the last place, so the first one tried is (n - 1 + 1) %
  // n = 0.
  size_t i = start == order.end() ? n - 1 : static_cast<size_t>(start - order.begin());
  // Running to n tries the starting control last, so it is returned when it is the only one that
  // can take the focus.
  for (size_t k = 1; k <= n; ++k) {
    Control* c = order[(i + k) % n];
    if (c->CanFocusNow() && c->TabStop()) return c;
  }
  return nullptr;
}

CommandButton* Form::DefaultButton() const {
  for (Control* c : controls_)
    if (auto* b = KindCast<CommandButton>(c); b && b->Default()) return b;
  return nullptr;
}

CommandButton* Form::CancelButton() const {
  for (Control* c : controls_)
    if (auto* b = KindCast<CommandButton>(c); b && b->Cancel()) return b;
  return nullptr;
}

// Keeps registration order and includes hidden menus, unlike HasMenuBar.
std::vector<Menu*> Form::MenuBar() const {
  std::vector<Menu*> bar;
  for (Control* c : controls_)
    if (auto* m = KindCast<Menu>(c); m && !m->ParentMenu()) bar.push_back(m);
  return bar;
}

bool Form::HasMenuBar() const {
  // One visible menu without a container is enough. Showing or hiding the last such menu therefore
  // changes ChromeHeight and with it ScaleHeight.
  for (Control* c : controls_)
    if (c->Kind() == ControlKind::Menu && !c->Container() && c->Visible()) return true;
  return false;
}

void Form::PopupMenu(Menu& menu, int, std::optional<double>, std::optional<double>) {
  detail::EventScope scope;
  Menu* picked = Current().PopupMenu(*this, menu);
  // The front end's answer is checked again, so a disabled, hidden or separator item gets no
  // Click. nullptr means that nothing was picked.
  if (picked && picked->IsEnabledInContext() && picked->Visible() && !picked->IsSeparator())
    picked->Click();
}

void Form::Refresh() { Changed("Refresh"); }

void Form::ZOrder(int position) {
  (void)position;
  Changed("ZOrder");
}

PropertyList Form::Properties() const {
  PropertyList l;
  l.push_back({"Kind", std::string("Form")});
  l.push_back({"Name", name_});
  l.push_back({"Caption", caption_});
  // Left, Top, Width and Height are in twips here, while ScaleWidth and ScaleHeight are in the
  // form's own unit.
  l.push_back({"Left", left_});
  l.push_back({"Top", top_});
  l.push_back({"Width", width_});
  l.push_back({"Height", height_});
  l.push_back({"ScaleMode", std::int64_t{scaleMode_}});
  l.push_back({"ScaleWidth", ScaleWidth()});
  l.push_back({"ScaleHeight", ScaleHeight()});
  l.push_back({"BorderStyle", std::int64_t{borderStyle_}});
  l.push_back({"WindowState", std::int64_t{windowState_}});
  l.push_back({"Visible", visible_});
  l.push_back({"Enabled", enabled_});
  l.push_back({"Font", font_});
  l.push_back({"ForeColor", std::int64_t{foreColor_}});
  l.push_back({"BackColor", std::int64_t{backColor_}});
  l.push_back({"KeyPreview", keyPreview_});
  l.push_back({"MousePointer", std::int64_t{mousePointer_}});
  l.push_back({"HasIcon", !icon_.Empty()});
  return l;
}

void Form::Register(Control& c) {
  controls_.push_back(&c);
  if (c.tabKey_ < 0) {
    // Starts at -1, so the first control gets key 0. With keys 0 and 4 present, the next is 5;
    // gaps are not filled.
    double maxKey = -1;
    for (Control* o : controls_)
      if (o != &c && HasTabIndex(o->Kind())) maxKey = std::max(maxKey, o->tabKey_);
    c.tabKey_ = maxKey + 1;
  }
  // Only the first menu without a container adds the height, and only when the design gave a
  // client height.
  if (c.Kind() == ControlKind::Menu && !c.Container() && designedByClient_ && !menuCounted_) {
    // The design's client height leaves the menu bar out.
    menuCounted_ = true;
    height_ += kMenuBarTwips;
  }
}

void Form::Unregister(Control& c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), &c), controls_.end());
  // The focus is dropped without a LostFocus, since the control is already being destroyed.
  if (activeControlHwnd_ == c.hWnd()) activeControlHwnd_ = 0;
  if (detail::g_dragSource == c.hWnd()) detail::g_dragSource = 0;
  if (detail::g_dragOver == c.hWnd()) detail::g_dragOver = 0;
  // Controls that held it as their container lose it.
  for (Control* o : controls_)
    if (o->container_ == &c) o->container_ = nullptr;
}

void Form::RegisterArray(ControlArrayBase& a) { arrays_.push_back(&a); }
void Form::UnregisterArray(ControlArrayBase& a) {
  arrays_.erase(std::remove(arrays_.begin(), arrays_.end(), &a), arrays_.end());
}

void Form::AlignControls() {
  double top = 0;
  double bottom = std::max(0.0, height_ - ChromeHeight());
  const double width = std::max(0.0, width_ - ChromeWidth());
  // Top-docked controls stack downwards in registration order. Those inside a container or hidden
  // take no space.
  for (Control* c : controls_) {
    if (c->Container() || !c->Visible()) continue;
    if (c->DockAlign() == vbAlignTop) {
      c->SetDockedGeometry(0, top, width, c->HeightTwips());
      // The height is read after docking, so a change made while the control was being resized
      // counts for the next one.
      top += c->HeightTwips();
    }
  }
  // Walked backwards so that the control registered last sits lowest. In a client height of 3000,
  // A of 300 and then B of 200 put B at 2800 and A at 2500.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    Control* c = *it;
    if (c->Container() || !c->Visible()) continue;
    if (c->DockAlign() == vbAlignBottom) {
      bottom -= c->HeightTwips();
      c->SetDockedGeometry(0, bottom, width, c->HeightTwips());
    }
  }
}

void Form::Changed(std::string_view property) { Current().Changed(*this, nullptr, property); }

// ---- Free functions ---------------------------------------------------------------

std::vector<Form*> Forms() {
  // The list is a snapshot in load order and includes hidden forms. Loading or unloading later
  // does not change it, but its pointers can outlive their forms.
  std::vector<Form*> v;
  for (std::int32_t id : FormsModel::Get().loadOrder)
    if (Form* f = FormFromHwnd(id)) v.push_back(f);
  return v;
}

Form* ActiveForm() { return FormFromHwnd(FormsModel::Get().active); }

Form* FormFromHwnd(std::int32_t hwnd) {
  if (hwnd == 0) return nullptr;
  auto& forms = FormsModel::Get().forms;
  auto it = forms.find(hwnd);
  return it == forms.end() ? nullptr : it->second;
}

Control* ControlFromHwnd(std::int32_t hwnd) {
  if (hwnd == 0) return nullptr;
  auto& controls = FormsModel::Get().controls;
  auto it = controls.find(hwnd);
  return it == controls.end() ? nullptr : it->second;
}

void ActivateForm(Form& f) {
  // A hidden form is a programming error here and throws logic_error, whereas Form::SetFocus
  // raises a VB error.
  if (!f.IsLoaded() || !f.Visible()) throw std::logic_error("cannot activate a hidden window");
  FormsModel::Get().RequestActivation(&f);
}

void ResetForms() {
  FormsModel& m = FormsModel::Get();
  detail::ClearEventQueue();
  // Every form is moved out before the first is destroyed, so the destructors find the maps and
  // the activation state already reset. Forms owned elsewhere stay registered.
  std::vector<std::unique_ptr<Form>> dead;
  for (auto& [type, slot] : m.defaults)
    if (slot) dead.push_back(std::move(slot));
  m.defaults.clear();
  for (auto& f : m.graveyard) dead.push_back(std::move(f));
  m.graveyard.clear();
  m.active = 0;
  m.transitioning = false;
  m.pendingSet = false;
  m.pending = 0;
  m.depth = 0;
  m.screenMousePointer = 0;
  detail::g_dragSource = 0;
  detail::g_dragOver = 0;
  dead.clear();
  m.recent.clear();
  // Cleared again to drop anything queued while the forms were being destroyed.
  detail::ClearEventQueue();
}

// ---- MDI window ------------------------------------------------------------------

MDIForm::MDIForm(std::string name, const FormDesign& design) : Form(std::move(name), design) {}

std::vector<Form*> MDIForm::Children() const {
  std::vector<Form*> v;
  for (Form* f : Forms())
    if (f->MDIChild()) v.push_back(f);
  return v;
}

Form* MDIForm::ActiveMDIChild() const {
  // Follows the activation history, so a child stays the active one while a form that is not a
  // child is in front.
  for (std::int32_t id : FormsModel::Get().recent)
    if (Form* f = FormFromHwnd(id); f && f->MDIChild() && f->IsLoaded() && f->Visible()) return f;
  return nullptr;
}

// ---- Activation by caption and keystrokes ----------------------------------------------

void AppActivate(const std::string& title) {
  // An exact caption wins wherever it stands in the load order. With "Editor" loaded before
  // "Edit", the title "Edit" activates the second; the first prefix match is used only when no
  // caption equals the title.
  Form* prefix = nullptr;
  for (Form* f : Forms()) {
    if (!f->Visible()) continue;
    if (f->Caption() == title) {
      ActivateForm(*f);
      return;
    }
    // An empty title would be a prefix of every caption, so it can match only exactly.
    if (!prefix && !title.empty() && f->Caption().compare(0, title.size(), title) == 0) prefix = f;
  }
  if (!prefix) vb::Raise(vb::errInvalidCall);
  ActivateForm(*prefix);
}

namespace {

struct Keystroke {
  int keyCode = 0;  // a key without a character, or a character with Ctrl/Alt
  int shift = 0;
  std::string text;  // a character to type
};

std::vector<Keystroke> ParseKeys(const std::string& keys) {
  static const std::map<std::string, int> named = {
      {"TAB", vbKeyTab},       {"ENTER", vbKeyReturn}, {"ESC", vbKeyEscape},    {"ESCAPE", vbKeyEscape},
      {"DOWN", vbKeyDown},     {"UP", vbKeyUp},        {"LEFT", vbKeyLeft},     {"RIGHT", vbKeyRight},
      {"HOME", vbKeyHome},     {"END", vbKeyEnd},      {"DEL", vbKeyDelete},    {"DELETE", vbKeyDelete},
      {"BS", vbKeyBack},       {"BKSP", vbKeyBack},    {"BACKSPACE", vbKeyBack}, {"INSERT", vbKeyInsert},
      {"INS", vbKeyInsert},    {"PGUP", vbKeyPageUp},  {"PGDN", vbKeyPageDown}};
  std::vector<Keystroke> out;
  int shift = 0;
  // Uses up the collected modifiers. With Ctrl or Alt, a character becomes a key code instead of
  // text: "^a" gives 'A', which is 65, with the Ctrl mask.
  auto emit = [&](Keystroke k) {
    k.shift |= shift;
    if (!k.text.empty() && (k.shift & (vbCtrlMask | vbAltMask))) {
      char c = k.text[0];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
      k.keyCode = static_cast<unsigned char>(c);
      k.text.clear();
    }
    out.push_back(k);
    shift = 0;
  };
  for (size_t i = 0; i < keys.size(); ++i) {
    const char c = keys[i];
    // Modifiers add up until the next key, so "^+{TAB}" carries both masks.
    if (c == '+') { shift |= vbShiftMask; continue; }
    if (c == '^') { shift |= vbCtrlMask; continue; }
    if (c == '%') { shift |= vbAltMask; continue; }
    if (c == '~') { emit({vbKeyReturn, 0, ""}); continue; }
    if (c == '{') {
      // "{}}" is a literal brace.
      size_t close = keys.find('}', i + 2);
      if (close == std::string::npos) vb::Raise(vb::errInvalidCall);
      // For "{}}" at i = 0 the search starts at 2, so close is 2 and `inside` is "}". A lone "{}"
      // finds no closing brace and raises.
      std::string inside = keys.substr(i + 1, close - i - 1);
      i = close;
      int repeat = 1;
      // "{LEFT 3}" has its blank at 4 and repeats 3 times. Requiring blank > 0 keeps "{ }" a
      // literal space. A count that is negative or not a number gives 0 and sends nothing.
      if (const size_t blank = inside.find(' '); blank != std::string::npos && blank > 0) {
        repeat = std::max(0, std::atoi(inside.c_str() + blank + 1));
        inside = inside.substr(0, blank);
      }
      Keystroke k;
      if (inside.size() == 1) {
        k.text = inside;
      } else if (auto it = named.find(inside); it != named.end()) {
        k.keyCode = it->second;
      } else if (inside.size() >= 2 && inside[0] == 'F' && std::atoi(inside.c_str() + 1) >= 1) {
        // "{F5}" gives vbKeyF1 + 5 - 1.
        k.keyCode = vbKeyF1 + std::atoi(inside.c_str() + 1) - 1;
      } else {
        vb::Raise(vb::errInvalidCall);
      }
      const int mods = shift;
      for (int r = 0; r < repeat; ++r) {
        // emit clears the modifiers, so they are put back for each repeat: "+{TAB 2}" gives
        // Shift+Tab twice.
        shift = mods;
        emit(k);
      }
      // With a count of 0 emit never ran, and the modifiers would otherwise pass to the next key.
      shift = 0;
      continue;
    }
    emit({0, 0, std::string(1, c)});
  }
  return out;
}

}  // namespace

void SendKeys(const std::string& keys, bool wait) {
  // The whole string is parsed before the first event is posted, so a malformed one raises without
  // sending part of it.
  for (const Keystroke& k : ParseKeys(keys)) {
    PostEvent([k] {
      // The target is looked up when the key is delivered, so a Tab sent earlier can move the
      // focus for the keys behind it. Without an active form the key is dropped.
      Form* f = ActiveForm();
      if (!f) return;
      ++detail::g_deliveringKeys;
      struct Done {
        ~Done() { --detail::g_deliveringKeys; }
      } done;
      Control* c = f->ActiveControl();
      if (!k.text.empty()) {
        // Text needs an active control and is dropped without one, while a key code below goes to
        // the form instead.
        if (c) user::Type(*c, k.text);
        return;
      }
      if (c)
        user::PressKey(*c, k.keyCode, k.shift);
      else
        user::PressKey(*f, k.keyCode, k.shift);
    });
  }
  if (wait) ProcessEvents();
}

// The screen has a fixed size of 1280 by 1024 pixels, returned in twips, whatever the real display
// is.
double ScreenWidth() { return 1280 * kTwipsPerPixel; }
double ScreenHeight() { return 1024 * kTwipsPerPixel; }
int ScreenMousePointer() { return FormsModel::Get().screenMousePointer; }
void SetScreenMousePointer(int v) { FormsModel::Get().screenMousePointer = v; }

}  // namespace ui
