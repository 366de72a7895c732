#include "platform/qt/qt_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcutEvent>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTextBlock>
#include <QTimer>
#include <QPointer>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "platform/codec.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/forms_detail.h"
#include "platform/clipboard.h"
#include "platform/forms_input.h"
#include "platform/grid.h"
#include "platform/menu.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_graphical.h"
#include "platform/qt/qt_mdi.h"
#include "platform/qt/qt_placement.h"
#include "platform/qt/qt_widgets.h"
#include "platform/render_fonts.h"
#include "platform/vbstring.h"

namespace ui::qt {
namespace {

const char* const kHwndProperty = "vtmHwnd";

// Multi-line boxes: the model keeps CR LF, Qt's editor a bare LF. Positions
// are converted between the two counts of characters.
QString ToEditor(const std::string& text) {
  QString s = Q(text);
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}
int ModelPos(const QString& editor, int pos) {
  int extra = 0;
  for (int i = 0; i < pos && i < editor.size(); ++i)
    if (editor[i] == '\n') ++extra;
  return pos + extra;
}
int EditorPos(const QString& editor, int modelPos) {
  int m = 0;
  for (int i = 0; i < editor.size(); ++i) {
    if (m >= modelPos) return i;
    m += editor[i] == '\n' ? 2 : 1;
  }
  return static_cast<int>(editor.size());
}

// Label captions: "&x" marks a mnemonic, "&&" is an ampersand.
QString WithoutMnemonic(const std::string& caption) {
  QString out;
  const QString s = Q(caption);
  for (int i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) {
      ++i;
    }
    out += s[i];
  }
  return out;
}

Qt::Alignment HAlign(int classic) {
  return classic == vbRightJustify ? Qt::AlignRight : classic == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Kinds whose widget paints the click itself (the mouse goes to the model).
bool IsClickKind(ControlKind k) {
  switch (k) {
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::PictureBox:
    case ControlKind::Image:
    case ControlKind::StatusBar:
      return true;
    default:
      return false;
  }
}

bool HasWidget(ControlKind k) {
  return k != ControlKind::Timer && k != ControlKind::Menu && k != ControlKind::ImageList &&
         k != ControlKind::CommonDialog;
}

// Whether a control's widget would be seen now: it and every container it
// stands in are visible, each on a page its container shows.
bool ShowsNow(const Control& c) {
  for (const Control* k = &c; k; k = k->Container()) {
    if (!k->Visible()) return false;
    const Control* p = k->Container();
    if (p && p->Kind() != ControlKind::Menu && k->ContainerPage() >= 0 && !p->PageShown(k->ContainerPage()))
      return false;
  }
  return true;
}

bool IsContainerKind(ControlKind k) {
  return k == ControlKind::Frame || k == ControlKind::PictureBox || k == ControlKind::SSTab ||
         k == ControlKind::TabStrip;
}

// Opens the top-level menu of the menu bar of `w`'s window (an MDI child's
// is its parent's) whose mnemonic is `key`; false when none has it.
bool OpenMenuOfMnemonic(QWidget* w, const QKeySequence& key) {
  if (!w) return false;
  for (QMenuBar* bar : w->window()->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!bar->isVisible() || !bar->isEnabled()) continue;
    for (QAction* a : bar->actions()) {
      if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
      if (QKeySequence::mnemonic(a->text()) != key) continue;
      if (a->menu<QMenu*>())
        bar->setActiveAction(a);  // opens its drop-down
      else
        a->trigger();
      return true;
    }
  }
  return false;
}

// The arrow keys on an option button go to the next or previous button of
// its group (the same container and tab page, in tab order, round), which
// takes the focus and is chosen, as the classic toolkit does.
void StepOptionGroup(Control& c, int code, int shift) {
  int key = code;
  Form& f = c.Parent();
  if (f.KeyPreview()) f.Form_KeyDown(key, shift);
  if (key) c.KeyDown(key, shift);
  Control* target = &c;
  if (key) {
    std::vector<Control*> group;
    for (Control* x : f.Controls())
      if (x->Kind() == ControlKind::OptionButton && x->Container() == c.Container() &&
          x->ContainerPage() == c.ContainerPage() && (x == &c || (x->IsShown() && x->IsEnabledInContext())))
        group.push_back(x);
    std::stable_sort(group.begin(), group.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    const auto at = std::find(group.begin(), group.end(), &c);
    if (group.size() > 1 && at != group.end()) {
      const int n = static_cast<int>(group.size());
      const int step = key == vbKeyRight || key == vbKeyDown ? 1 : -1;
      Control* next = group[static_cast<size_t>(((at - group.begin()) + step + n) % n)];
      if (user::Focus(*next)) {
        target = next;
        if (auto* o = dynamic_cast<OptionButton*>(next)) o->SetValue(true);
      }
    }
  }
  int up = code;
  if (f.KeyPreview()) f.Form_KeyUp(up, shift);
  if (up && ControlFromHwnd(target->hWnd())) target->KeyUp(up, shift);
}

// Home, End, the page keys and letters in a list box: the first, the last
// entry, a page on or back, the next entry that begins with the letter
// (round from the current one). The list's KeyDown and KeyPress hear the
// key first and may take it; the move clicks the entry as the arrows do.
void ListKey(ListBox& l, int code, int shift, const std::string& typed, int page) {
  const std::int32_t id = l.hWnd();
  Form& f = l.Parent();
  int key = code;
  if (f.KeyPreview()) f.Form_KeyDown(key, shift);
  if (key) l.KeyDown(key, shift);
  int ascii = 0;
  if (!typed.empty() && key) {
    ascii = static_cast<unsigned char>(codec::Utf8ToCp1252(typed)[0]);
    if (f.KeyPreview()) f.Form_KeyPress(ascii);
    if (ascii) l.KeyPress(ascii);
  }
  auto* list = dynamic_cast<ListBox*>(ControlFromHwnd(id));
  if (list && key && list->ListCount() > 0) {
    const int n = list->ListCount(), now = list->ListIndex();
    int to = now;
    if (!typed.empty()) {
      if (ascii) {
        const std::string wanted = vb::UCase(codec::Cp1252ToUtf8(std::string(1, static_cast<char>(ascii))));
        for (int k = 1; k <= n; ++k) {
          const int i = ((now < 0 ? -1 : now) + k + n) % n;
          if (vb::UCase(vb::Left(list->List(i), 1)) == wanted) {
            to = i;
            break;
          }
        }
      }
    } else if (key == vbKeyHome) {
      to = 0;
    } else if (key == vbKeyEnd) {
      to = n - 1;
    } else if (key == vbKeyPageDown) {
      to = std::min(n - 1, std::max(now, 0) + page);
    } else if (key == vbKeyPageUp) {
      to = std::max(0, now - page);
    }
    if (to != now) list->SetListIndex(to);
  }
  int up = code;
  if (f.KeyPreview()) f.Form_KeyUp(up, shift);
  if (auto* again = dynamic_cast<ListBox*>(ControlFromHwnd(id)); again && up) again->KeyUp(up, shift);
}

// A combo's drop-down list is as wide as its longest entry, however narrow
// the box itself is ("T70 Thermische Auslösung: Schmelzlot ..." whole).
void FitDropDownWidth(QComboBox& combo) {
  QAbstractItemView* view = combo.view();
  const QFontMetrics fm(view->font());
  int widest = 0;
  for (int i = 0; i < combo.count(); ++i) widest = std::max(widest, fm.horizontalAdvance(combo.itemText(i)));
  // The item's margins, the list's frame and a scroll bar beside it.
  const int extra = 4 * fm.averageCharWidth() + 2 * view->frameWidth() +
                    combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  view->setMinimumWidth(std::max(0, widest + extra));
}

// A list combo fits its drop-down to its entries when the drop-down opens,
// not at each refill: making the list view and measuring every entry of a
// list that is never opened is work nobody sees.
class ListCombo : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void EntriesChanged() { fitted_ = false; }
  void showPopup() override {
    if (!fitted_) {
      FitDropDownWidth(*this);
      fitted_ = true;
    }
    QComboBox::showPopup();
  }

 private:
  bool fitted_ = true;
};

}  // namespace

QRect GlobalFrameOf(const QWidget& w) {
  if (w.isWindow()) return w.frameGeometry();
  // A child of an MDI area: its sub-window is its frame.
  const QWidget* frame = MdiSubWindowOf(w);
  if (!frame) frame = &w;
  return QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size());
}

QRect OwnerFrameFor(const QWidget& owner, const QSize& dialogFrame) {
  const QRect own = GlobalFrameOf(owner);
  // A dialog larger than its owner inside an MDI area (a project window)
  // would hide it wholly, and one centred over a small window in the
  // area's corner ends in the screen's corner: it stands over the MDI
  // window instead.
  if (!owner.isWindow() && dialogFrame.width() >= own.width() && dialogFrame.height() >= own.height())
    return GlobalFrameOf(*owner.window());
  return own;
}

void CentreOver(QWidget& dialog, const QWidget& owner) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect desk = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QSize size = dialog.size().grownBy(ExpectedFrameMargins(dialog, &owner));
  QPoint at = OwnerFrameFor(owner, size).center() - QPoint(size.width() / 2, size.height() / 2);
  at.setX(std::max(desk.left(), std::min(at.x(), desk.right() + 1 - size.width())));
  at.setY(std::max(desk.top(), std::min(at.y(), desk.bottom() + 1 - size.height())));
  qt::MoveFrameTo(dialog, at, &owner);
}

QString MenuItemText(const std::string& caption, const std::string& shortcut) {
  QString text = Q(caption);
  if (shortcut.empty()) return text;
  QStringList keys = Q(shortcut).split('+');
  static const std::pair<const char*, const char*> kGerman[] = {
      {"Ctrl", "Strg"}, {"Shift", "Umschalt"}, {"Del", "Entf"}, {"Ins", "Einfg"}, {"Esc", "Esc"}};
  for (QString& k : keys)
    for (const auto& [name, german] : kGerman)
      if (k.compare(name, Qt::CaseInsensitive) == 0) k = german;
  return text + "\t" + keys.join('+');
}

int KeyCodeOf(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return vbKeyF1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Asterisk: return vbKeyMultiply;
    case Qt::Key_Plus: return vbKeyAdd;
    case Qt::Key_Minus: return vbKeySubtract;
    default: return 0;
  }
}

int ShiftOf(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= vbShiftMask;
  if (m & Qt::ControlModifier) s |= vbCtrlMask;
  if (m & Qt::AltModifier) s |= vbAltMask;
  return s;
}

int ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
  }
}

// ---- The window -------------------------------------------------------------------

FormWindow::FormWindow(QtFrontEnd& fe, Form& form) : QWidget(nullptr), fe_(fe), formHwnd_(form.hWnd()) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAcceptDrops(true);
  setObjectName(Q(form.Name()));
  menuBar_ = new QMenuBar(this);
  client_ = new QWidget(this);
  client_->setObjectName("client");
  client_->setAutoFillBackground(true);
  // The control with the focus always shows it (the styles draw their
  // focus frame only in a window the keyboard moved the focus in).
  setAttribute(Qt::WA_KeyboardFocusChange, true);
  Build();
}

FormWindow::~FormWindow() {
  // A box or standard dialog opened over this window lives on the stack of
  // the code that opened it: it is not this window's to destroy.
  for (QDialog* d : findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) d->setParent(nullptr);
}

QWidget* FormWindow::WidgetOf(std::int32_t hwnd) const {
  auto it = entries_.find(hwnd);
  return it == entries_.end() ? nullptr : it->second.widget;
}

void FormWindow::Build() {
  Form* f = Model();
  if (!f) return;
  ++syncing_;
  FormChanged("Caption");
  FormChanged("Font");
  FormChanged("BackColor");
  FormChanged("Enabled");
  FormChanged("Icon");  // set by the load, before the window was there
  AddShownControls();
  ApplyZOrder();
  RebuildMenus();
  ApplyFormGeometry();
  --syncing_;
}

void FormWindow::ApplyFormGeometry() {
  Form* f = Model();
  if (!f) return;
  ++syncing_;
  const double tpp = fe_.TwipsPerPixel();
  const bool menus = f->HasMenuBar();
  // The menu bar takes what Qt's needs; the inner area keeps the model's size.
  const int menuPx = menus ? std::max(static_cast<int>(kMenuBarTwips / tpp + 0.5), menuBar_->sizeHint().height()) : 0;
  const int w = std::max(1, static_cast<int>((f->Width() - f->ChromeWidth()) / tpp + 0.5));
  const int innerH = std::max(0, static_cast<int>((f->Height() - f->ChromeHeight()) / tpp + 0.5));
  menuBar_->setVisible(menus);
  menuBar_->setGeometry(0, 0, w, menuPx);
  client_->setGeometry(0, menuPx, w, innerH);
  if (isWindow() && (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
    // The window manager holds a minimised or maximised window's size.
  } else if (f->BorderStyle() == vbSizable || f->BorderStyle() == vbSizableToolWindow) {
    // The smallest size the form's code accepts, as the window manager
    // should keep it (the buttons stay whole).
    const int minW = f->MinimumWidth() > 0 ? std::max(1, static_cast<int>((f->MinimumWidth() - f->ChromeWidth()) / tpp + 0.5)) : 0;
    const int minH = f->MinimumHeight() > 0
                         ? menuPx + std::max(0, static_cast<int>((f->MinimumHeight() - f->ChromeHeight()) / tpp + 0.5))
                         : 0;
    setMinimumSize(minW, minH);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(std::max(w, minW), std::max(menuPx + innerH, minH));
  } else {
    setFixedSize(w, menuPx + innerH);
  }
  LayoutMdiArea(fe_, *this);
  if (PlaceMdiChild(fe_, *this)) {
    --syncing_;
    return;
  }
  // Code that moves a shown form moves its frame; the first place is left
  // to PlaceOnFirstShow.
  if (placed_ && (f->Left() != placedLeft_ || f->Top() != placedTop_)) {
    placedLeft_ = f->Left();
    placedTop_ = f->Top();
    qt::MoveFrameTo(*this, QPoint(static_cast<int>(f->Left() / tpp), static_cast<int>(f->Top() / tpp)), nullptr);
  }
  --syncing_;
}

void FormWindow::ApplyWindowState() {
  Form* f = Model();
  // A child's sub-window follows the MDI area's arrangements instead.
  if (!f || !isWindow() || !isVisible()) return;
  const Qt::WindowStates now = windowState();
  const int state = f->WindowState();
  if (state == vbMinimized && !(now & Qt::WindowMinimized)) {
    showMinimized();
  } else if (state == vbMaximized && (now & (Qt::WindowMinimized | Qt::WindowMaximized)) != Qt::WindowMaximized) {
    showMaximized();
  } else if (state == vbNormal && (now & (Qt::WindowMinimized | Qt::WindowMaximized))) {
    // Restored by the program's code (a second start hands over to this
    // one): the window comes back where it was, in front.
    showNormal();
    raise();
    activateWindow();
  }
}

void FormWindow::PlaceOnFirstShow() {
  Form* f = Model();
  if (!f || placed_) return;
  placed_ = true;
  if (PlaceMdiChild(fe_, *this)) return;
  placedLeft_ = f->Left();
  placedTop_ = f->Top();
  const double tpp = fe_.TwipsPerPixel();
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect desk = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  Form* owner = f->StartUpPosition() == vbStartUpOwner ? f->PlacementOwner() : nullptr;
  QWidget* ow = owner ? fe_.WindowOf(*owner) : nullptr;
  if (ow && !ow->isVisible()) ow = nullptr;
  // The frame as it will be once the window manager framed it (its title
  // bar as tall as the owner's).
  const QWidget* like = ow ? ow : QApplication::activeWindow();
  const QSize size = this->size().grownBy(ExpectedFrameMargins(*this, like));
  QPoint at;
  switch (f->StartUpPosition()) {
    case vbStartUpWindowsDefault: return;  // the window manager places it
    case vbStartUpManual: at = QPoint(static_cast<int>(f->Left() / tpp), static_cast<int>(f->Top() / tpp)); break;
    case vbStartUpOwner: {
      const QRect over = ow ? OwnerFrameFor(*ow, size) : desk;
      at = over.center() - QPoint(size.width() / 2, size.height() / 2);
      break;
    }
    default: at = desk.center() - QPoint(size.width() / 2, size.height() / 2); break;
  }
  // Inside the screen, title bar first.
  at.setX(std::max(desk.left(), std::min(at.x(), desk.right() + 1 - size.width())));
  at.setY(std::max(desk.top(), std::min(at.y(), desk.bottom() + 1 - size.height())));
  qt::MoveFrameTo(*this, at, like);
}

void FormWindow::PlaceAgainOverOwner() {
  Form* f = Model();
  if (!f || !placed_ || isVisible() || MdiSubWindowOf(*this)) return;
  if (f->StartUpPosition() != vbStartUpOwner) return;
  Form* owner = f->PlacementOwner();
  QWidget* ow = owner ? fe_.WindowOf(*owner) : nullptr;
  if (ow && ow->isVisible()) placed_ = false;
}

bool FormWindow::WaitsForOwner(QWidget& owner) {
  if (ownerWaitOver_ || IsPlaced(owner)) {
    ownerWaitOver_ = false;
    return false;
  }
  if (!waitingForOwner_) {
    waitingForOwner_ = true;
    WhenPlaced(owner, this, [this] {
      waitingForOwner_ = false;
      ownerWaitOver_ = true;
      fe_.Sync();
    });
  }
  return true;
}

void FormWindow::resizeEvent(QResizeEvent*) {
  Form* f = Model();
  if (!f) return;
  // Before the window shows its menu bar is not visible yet, only to be.
  const int menuPx = menuBar_->isVisibleTo(this) ? menuBar_->height() : 0;
  client_->setGeometry(0, menuPx, width(), std::max(0, height() - menuPx));
  menuBar_->setGeometry(0, 0, width(), menuPx);
  LayoutMdiArea(fe_, *this);
  // A child's sub-window is its frame: the sub-window tells the model.
  if (syncing_ || MdiSubWindowOf(*this)) return;
  // The person resized the window: the model's size follows (Resize runs).
  const double tpp = fe_.TwipsPerPixel();
  const double w = width() * tpp + f->ChromeWidth();
  const double h = (height() - menuPx) * tpp + f->ChromeHeight();
  if (std::abs(w - f->Width()) >= tpp || std::abs(h - f->Height()) >= tpp)
    fe_.Act([&] {
      if (Form* m = Model()) m->Move(m->Left(), m->Top(), w, h);
    });
}

void FormWindow::FormChanged(std::string_view p) {
  Form* f = Model();
  if (!f) return;
  ++syncing_;
  if (p == "Caption") {
    setWindowTitle(SubWindowTitle(Q(f->Caption())));
  } else if (p == "Font") {
    client_->setFont(ToQFont(f->Font()));
    // Controls that took the form's font keep their own.
    for (auto& [hwnd, e] : entries_)
      if (Control* c = ControlFromHwnd(hwnd)) UpdateControl(*c, e, "Font");
  } else if (p == "BackColor" || p == "ForeColor") {
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, ToQColor(f->BackColor()));
    // Disabled text keeps the standard grey, as every control's palette
    // has it (UpdateControl): a control in the form's own colours then
    // inherits them as they are and sets no palette of its own, each of
    // which Qt resolves anew for the control and all its children.
    const QColor fore = ToQColor(f->ForeColor());
    pal.setColor(QPalette::Active, QPalette::WindowText, fore);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, fore);
    pal.setColor(QPalette::Disabled, QPalette::WindowText,
                 QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    client_->setPalette(pal);
    // Controls that took the form's colours keep their own.
    for (auto& [hwnd, e] : entries_)
      if (Control* c = ControlFromHwnd(hwnd)) UpdateControl(*c, e, "BackColor");
  } else if (p == "Enabled") {
    client_->setEnabled(f->Enabled());
    menuBar_->setEnabled(f->Enabled());
  } else if (p == "Geometry" || p == "WindowState" || p == "BorderStyle" || p == "ScaleMode" || p == "MinimumSize") {
    if (p == "WindowState") ApplyWindowState();
    ApplyFormGeometry();
    // Docked controls moved with the form.
    for (auto& [hwnd, e] : entries_)
      if (Control* c = ControlFromHwnd(hwnd)) PlaceControl(*c, e);
  } else if (p == "MenuBar") {
    menusDirty_ = true;
  } else if (p == "Icon") {
    const QImage icon = ToQImage(f->Icon());
    if (!icon.isNull()) {
      setWindowIcon(QIcon(QPixmap::fromImage(icon)));
      // The first icon a form of the program sets (its main window's) is
      // the program's: windows without one of their own, boxes and
      // standard dialogs show it instead of the desktop's blank one.
      // The property first: asking the program's icon from its file
      // whether it is empty would read the file for nothing.
      if (!qApp->property("vtmProgramIcon").toBool() || QApplication::windowIcon().isNull()) {
        QApplication::setWindowIcon(windowIcon());
        qApp->setProperty("vtmProgramIcon", true);
      }
    }
  } else if (p == "ActiveControl") {
    FollowFocus();
  } else if (p == "Refresh") {
    update();
  } else if (p == "ZOrder") {
    raise();
  }
  --syncing_;
}

void FormWindow::Watch(QWidget* w, std::int32_t hwnd) {
  w->setProperty(kHwndProperty, hwnd);
  w->installEventFilter(this);
}

Control* FormWindow::ControlOfObject(QObject* o) const {
  for (; o; o = o->parent()) {
    const QVariant v = o->property(kHwndProperty);
    if (v.isValid()) return ControlFromHwnd(v.toInt());
    if (o == this) break;
  }
  return nullptr;
}

void FormWindow::AddControl(Control& c) {
  if (!HasWidget(c.Kind()) || entries_.count(c.hWnd())) {
    if (c.Kind() == ControlKind::Menu) menusDirty_ = true;
    return;
  }
  Entry e;
  e.kind = c.Kind();
  const std::int32_t id = c.hWnd();
  QWidget* w = nullptr;
  switch (c.Kind()) {
    case ControlKind::TextBox: {
      auto& t = static_cast<TextBox&>(c);
      e.multiLine = t.MultiLine();
      if (e.multiLine) {
        auto* pe = new TextArea(client_);
        Watch(pe->viewport(), id);
        QObject::connect(pe, &QPlainTextEdit::cursorPositionChanged, pe, [this, id, pe] {
          if (syncing_) return;
          if (auto* m = dynamic_cast<TextBox*>(ControlFromHwnd(id))) {
            const QTextCursor cur = pe->textCursor();
            const QString text = pe->toPlainText();
            const int a = ModelPos(text, cur.selectionStart()), b = ModelPos(text, cur.selectionEnd());
            ++syncing_;
            m->SetSelStart(a);
            m->SetSelLength(b - a);
            --syncing_;
          }
        });
        w = pe;
      } else {
        auto* le = new QLineEdit(client_);
        QObject::connect(le, &QLineEdit::cursorPositionChanged, le, [this, id, le] {
          if (syncing_) return;
          if (auto* m = dynamic_cast<TextBox*>(ControlFromHwnd(id))) {
            const int a = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
            const int len = le->hasSelectedText() ? static_cast<int>(le->selectedText().size()) : 0;
            ++syncing_;
            m->SetSelStart(a);
            m->SetSelLength(len);
            --syncing_;
          }
        });
        w = le;
      }
      break;
    }
    case ControlKind::Label: {
      auto* l = new ClassicLabel(client_);
      l->setTextFormat(Qt::PlainText);
      w = l;
      break;
    }
    case ControlKind::CommandButton: w = new PictureButton(client_); break;
    case ControlKind::CheckBox: {
      auto* k = new QCheckBox(client_);
      k->setTristate(true);
      w = k;
      break;
    }
    case ControlKind::OptionButton: {
      auto* o = new QRadioButton(client_);
      o->setAutoExclusive(false);  // the model clears the others
      w = o;
      break;
    }
    case ControlKind::ComboBox: {
      auto* cb = new ListCombo(client_);
      cb->setInsertPolicy(QComboBox::NoInsert);
      QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), cb, [this, id](int index) {
        if (syncing_) return;
        fe_.Act([&] {
          if (auto* m = dynamic_cast<ComboBox*>(ControlFromHwnd(id))) user::SelectItem(*m, index);
        });
        if (Control* m = ControlFromHwnd(id)) ControlChanged(*m, "List");
      });
      w = cb;
      break;
    }
    case ControlKind::ListBox: {
      auto* lw = new QListWidget(client_);
      lw->setSelectionMode(QAbstractItemView::NoSelection);
      Watch(lw->viewport(), id);
      w = lw;
      break;
    }
    case ControlKind::Frame: w = new FrameBox(client_); break;
    case ControlKind::PictureBox: w = new PictureView(fe_, id, client_); break;
    case ControlKind::Image: w = new ImageView(fe_, id, client_); break;
    case ControlKind::Line:
      w = new LineView(fe_, id, client_);
      w->setAttribute(Qt::WA_TransparentForMouseEvents);
      break;
    case ControlKind::Shape:
      w = new ShapeView(fe_, id, client_);
      w->setAttribute(Qt::WA_TransparentForMouseEvents);
      break;
    case ControlKind::SSTab:
    case ControlKind::TabStrip: {
      auto* tv = new TabView(fe_, id, client_);
      QObject::connect(tv->Bar(), &QTabBar::currentChanged, tv, [this, id](int index) {
        if (syncing_ || index < 0) return;
        fe_.Act([&] {
          Control* m = ControlFromHwnd(id);
          if (auto* s = dynamic_cast<SSTab*>(m)) user::ClickTab(*s, index);
          if (auto* s = dynamic_cast<TabStrip*>(m)) user::ClickTab(*s, index + 1);
        });
        // The model may have refused the tab.
        if (Control* m = ControlFromHwnd(id)) ControlChanged(*m, "Tab");
      });
      Watch(tv->Bar(), id);
      w = tv;
      break;
    }
    case ControlKind::StatusBar: w = new StatusView(fe_, id, client_); break;
    case ControlKind::Slider: {
      auto* s = new QSlider(Qt::Horizontal, client_);
      QObject::connect(s, &QSlider::valueChanged, s, [this, id](int v) {
        if (syncing_) return;
        fe_.Act([&] {
          if (auto* m = dynamic_cast<Slider*>(ControlFromHwnd(id)); m && m->Value() != v) user::MoveSlider(*m, v);
        });
        if (Control* m = ControlFromHwnd(id)) ControlChanged(*m, "Value");
      });
      w = s;
      break;
    }
    case ControlKind::ImageCombo: {
      auto* cb = new QComboBox(client_);
      cb->setEditable(true);
      cb->setInsertPolicy(QComboBox::NoInsert);
      QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), cb, [this, id](int index) {
        if (syncing_) return;
        fe_.Act([&] {
          if (auto* m = dynamic_cast<ImageCombo*>(ControlFromHwnd(id))) user::SelectItem(*m, index + 1);
        });
        if (Control* m = ControlFromHwnd(id)) ControlChanged(*m, "ComboItems");
      });
      w = cb;
      break;
    }
    case ControlKind::FlexGrid: w = new GridView(fe_, id, client_); break;
    default: return;
  }
  w->setObjectName(Q(c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "")));
  Watch(w, id);
  if (auto* cb = qobject_cast<QComboBox*>(w)) {
    if (cb->lineEdit()) Watch(cb->lineEdit(), id);
  }
  e.widget = w;
  auto& stored = entries_[id] = e;
  ++syncing_;
  UpdateControl(c, stored, "");
  --syncing_;
}

// Widgets are made for the controls that show: those on tab pages not
// opened yet, in hidden frames or hidden themselves get theirs when they
// first show, so that a window of many pages comes up at the cost of its
// first. True when a widget was made (all are placed again then).
bool FormWindow::AddShownControls() {
  Form* f = Model();
  if (!f) return false;
  bool added = false, waiting = false;
  for (Control* c : f->Controls()) {
    if (!HasWidget(c->Kind()) || entries_.count(c->hWnd())) continue;
    if (ShowsNow(*c)) {
      AddControl(*c);
      added = true;
    } else {
      waiting = true;
    }
  }
  deferred_ = waiting;
  if (added) {
    // Containers may come after their controls: place everything once all
    // widgets exist.
    for (Control* c : f->Controls()) {
      auto it = entries_.find(c->hWnd());
      if (it != entries_.end()) PlaceControl(*c, it->second);
    }
  }
  return added;
}

void FormWindow::RemoveControl(std::int32_t hwnd) {
  auto it = entries_.find(hwnd);
  if (it == entries_.end()) return;
  QWidget* w = it->second.widget;
  entries_.erase(it);
  if (w) {
    // Children of a container that goes are moved to the client area first;
    // their own entries are dropped or placed anew by Sync.
    for (auto& [id, e] : entries_)
      if (e.widget && e.widget->parentWidget() == w) e.widget->setParent(client_);
    w->hide();
    w->deleteLater();
  }
}

void FormWindow::PlaceControl(Control& c, Entry& e) {
  if (!e.widget) return;
  ++syncing_;
  QWidget* parent = client_;
  if (Control* k = c.Container(); k && k->Kind() != ControlKind::Menu) {
    if (QWidget* pw = WidgetOf(k->hWnd())) parent = pw;
  }
  if (e.widget->parentWidget() != parent) {
    e.widget->setParent(parent);
  }
  const double tpp = fe_.TwipsPerPixel();
  int x = static_cast<int>(c.LeftTwips() / tpp + 0.5), y = static_cast<int>(c.TopTwips() / tpp + 0.5);
  int w = static_cast<int>(c.WidthTwips() / tpp + 0.5), h = static_cast<int>(c.HeightTwips() / tpp + 0.5);
  if (c.Kind() == ControlKind::Line) {
    // A line's box is as wide as its pen, also when it is straight.
    w = std::max(w, 1) + 1;
    h = std::max(h, 1) + 1;
  }
  // Inside a picture box the border shifts its contents.
  if (auto* pb = dynamic_cast<PictureBox*>(c.Container()); pb && pb->BorderStyle() != 0) x += 2, y += 2;
  e.widget->setGeometry(x, y, std::max(0, w), std::max(0, h));
  UpdateVisibility(c, e);
  --syncing_;
}

void FormWindow::UpdateVisibility(Control& c, Entry& e) {
  if (!e.widget) return;
  bool shown = c.Visible();
  if (Control* k = c.Container(); k && c.ContainerPage() >= 0 && !k->PageShown(c.ContainerPage())) shown = false;
  e.widget->setVisible(shown);
}

void FormWindow::UpdateChildren(Control& container) {
  Form* f = Model();
  if (!f) return;
  for (Control* c : f->Controls()) {
    if (c->Container() != &container) continue;
    auto it = entries_.find(c->hWnd());
    if (it != entries_.end()) PlaceControl(*c, it->second);
  }
}

void FormWindow::ApplyZOrder() {
  Form* f = Model();
  if (!f) return;
  std::vector<Control*> order(f->Controls().begin(), f->Controls().end());
  std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->ZRank() < b->ZRank(); });
  for (Control* c : order)
    if (QWidget* w = WidgetOf(c->hWnd())) w->raise();
  // Qt's tab order follows the model's (the Tab key itself goes through the model).
  QWidget* previous = nullptr;
  for (Control* c : f->TabOrder()) {
    QWidget* w = WidgetOf(c->hWnd());
    if (!w) continue;
    if (previous && previous->window() == w->window()) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

void FormWindow::ControlChanged(Control& c, std::string_view property) {
  auto it = entries_.find(c.hWnd());
  if (it == entries_.end()) {
    if (c.Kind() == ControlKind::Menu) menusDirty_ = true;
    // A control under construction, or one not shown yet: Sync adds it
    // once it shows.
    if (deferred_ && property == "Visible" && HasWidget(c.Kind())) fe_.QueueSync();
    return;
  }
  Entry& e = it->second;
  ++syncing_;
  // A container that shows a page or itself: the widgets of what now shows
  // in it are made at once, before the page is painted.
  if (deferred_ && IsContainerKind(c.Kind()) &&
      (property == "Visible" || property == "Tab" || property == "Container") && AddShownControls())
    ApplyZOrder();
  if (property == "Left" || property == "Top" || property == "Width" || property == "Height" ||
      property == "Geometry" || property == "Container") {
    PlaceControl(c, e);
    if (IsContainerKind(c.Kind())) UpdateChildren(c);
    if (c.Kind() == ControlKind::CommandButton && HasGraphicalFace(static_cast<CommandButton&>(c)))
      UpdateControl(c, e, "Picture");
    if (c.Kind() == ControlKind::PictureBox) static_cast<PictureView*>(e.widget)->Invalidate();
  } else if (property == "Visible") {
    UpdateVisibility(c, e);
  } else if (property == "ZOrder" || property == "TabIndex") {
    ApplyZOrder();
  } else if (property == "MultiLine" && c.Kind() == ControlKind::TextBox) {
    e.rebuild = true;
  } else {
    UpdateControl(c, e, property);
  }
  --syncing_;
}

void FormWindow::UpdateControl(Control& c, Entry& e, std::string_view p) {
  QWidget* w = e.widget;
  if (!w) return;
  const bool all = p.empty();
  if (all || p == "Enabled") w->setEnabled(c.Enabled());
  if (all || p == "ToolTipText") w->setToolTip(Q(c.ToolTipText()));
  if (all || p == "Font") {
    // A control in the font it would take from the form anyway is given
    // none of its own: a font set on every control of a form costs each
    // its polish again at the start and shows nothing else.
    const QFont font = ToQFont(c.Font());
    if (w->testAttribute(Qt::WA_SetFont) || w->font() != font) w->setFont(font);
  }
  if (all || p == "ForeColor" || p == "BackColor") {
    QPalette pal = w->palette();
    const QColor fore = ToQColor(c.ForeColor()), back = ToQColor(c.BackColor());
    const QPalette standard = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      pal.setColor(QPalette::Active, role, fore);
      pal.setColor(QPalette::Inactive, role, fore);
      pal.setColor(QPalette::Disabled, role, standard.color(QPalette::Disabled, role));
    }
    switch (c.Kind()) {
      case ControlKind::TextBox:
      case ControlKind::ListBox:
      case ControlKind::ComboBox:
      case ControlKind::ImageCombo:
        // A disabled box looks disabled (the style's grey), whatever its
        // own back colour: it must not look editable.
        pal.setColor(QPalette::Active, QPalette::Base, back);
        pal.setColor(QPalette::Inactive, QPalette::Base, back);
        pal.setColor(QPalette::Disabled, QPalette::Base, QApplication::palette().color(QPalette::Disabled, QPalette::Window));
        break;
      case ControlKind::CommandButton:
        if (static_cast<CommandButton&>(c).Style() == 1) pal.setColor(QPalette::Button, back);
        break;
      default:
        pal.setColor(QPalette::Window, back);
        break;
    }
    // The same for colours the control shows already.
    if (w->testAttribute(Qt::WA_SetPalette) || pal != w->palette()) w->setPalette(pal);
  }
  switch (c.Kind()) {
    case ControlKind::TextBox: {
      auto& t = static_cast<TextBox&>(c);
      if (auto* le = qobject_cast<QLineEdit*>(w)) {
        if (le->text() != Q(t.Text())) le->setText(Q(t.Text()));
        le->setReadOnly(t.Locked());
        le->setAlignment(HAlign(t.Alignment()) | Qt::AlignVCenter);
        le->setEchoMode(t.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
        if (t.SelLength() > 0)
          le->setSelection(t.SelStart(), t.SelLength());
        else
          le->setCursorPosition(t.SelStart());
      } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        const QString text = ToEditor(t.Text());
        if (pe->toPlainText() != text) pe->setPlainText(text);
        pe->setReadOnly(t.Locked());
        // A locked box with the focus shows its caret, as the classic one
        // does: the arrow keys move it, nothing can be typed.
        if (t.Locked())
          pe->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        pe->setLineWrapMode(t.ScrollBars() & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        QTextCursor cur = pe->textCursor();
        cur.setPosition(EditorPos(text, t.SelStart()));
        cur.setPosition(EditorPos(text, t.SelStart() + t.SelLength()), QTextCursor::KeepAnchor);
        pe->setTextCursor(cur);
      }
      break;
    }
    case ControlKind::Label: {
      auto& l = static_cast<Label&>(c);
      auto* q = static_cast<QLabel*>(w);
      q->setText(l.UseMnemonic() ? WithoutMnemonic(gfx::detail::DisplayText(l.Font(), l.Caption())) : Shown(l.Font(), l.Caption()));
      q->setAlignment(HAlign(l.Alignment()) | Qt::AlignTop);
      q->setWordWrap(!l.NoWrap() && (l.WordWrap() || !l.AutoSize()));
      if (auto* classic = dynamic_cast<ClassicLabel*>(q)) classic->SetNoWrap(l.NoWrap());
      q->setAutoFillBackground(l.BackStyle() == 1);
      q->setFrameStyle(l.BorderStyle() == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
      break;
    }
    case ControlKind::CommandButton: {
      auto& b = static_cast<CommandButton&>(c);
      auto* q = static_cast<QPushButton*>(w);
      q->setText(Shown(b.Font(), b.Caption()));
      q->setDefault(b.Default());
      const QImage pic = ToQImage(b.Picture());
      static_cast<PictureButton*>(q)->SetPicture(b.Style() == 1 ? pic : QImage());
      // Only a graphical button shows its back colour; a standard one keeps
      // the style's face whatever its BackColor says.
      static_cast<PictureButton*>(q)->SetFace(b.Style() == 1 ? ToQColor(b.BackColor()) : QColor());
      q->setAutoFillBackground(b.Style() == 1);
      if (HasGraphicalFace(b)) {
        // Picture above the caption, as the classic graphical button.
        const double tpp = fe_.TwipsPerPixel();
        const QSize inner(static_cast<int>(b.WidthTwips() / tpp) - 6, static_cast<int>(b.HeightTwips() / tpp) - 6);
        q->setIcon(QIcon(GraphicalFace(b, inner)));
        q->setIconSize(inner);
      }
      break;
    }
    case ControlKind::CheckBox: {
      auto& k = static_cast<CheckBox&>(c);
      auto* q = static_cast<QCheckBox*>(w);
      q->setText(Shown(k.Font(), k.Caption()));
      q->setCheckState(k.Value() == vbChecked ? Qt::Checked : k.Value() == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
      q->setLayoutDirection(k.Alignment() == vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
      break;
    }
    case ControlKind::OptionButton: {
      auto& o = static_cast<OptionButton&>(c);
      auto* q = static_cast<QRadioButton*>(w);
      q->setText(Shown(o.Font(), o.Caption()));
      q->setChecked(o.Value());
      q->setLayoutDirection(o.Alignment() == vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
      break;
    }
    case ControlKind::ComboBox: {
      auto& cb = static_cast<ComboBox&>(c);
      auto* q = static_cast<QComboBox*>(w);
      const bool editable = cb.Style() != vbComboDropdownList;
      if (q->isEditable() != editable) {
        q->setEditable(editable);
        if (q->lineEdit()) Watch(q->lineEdit(), c.hWnd());
      }
      QStringList items;
      for (const std::string& s : cb.Items()) items << Q(s);
      QStringList have;
      for (int i = 0; i < q->count(); ++i) have << q->itemText(i);
      if (have != items) {
        q->clear();
        q->addItems(items);
        if (auto* list = dynamic_cast<ListCombo*>(q)) list->EntriesChanged();
      }
      q->setMaxVisibleItems(std::max(1, cb.DropDownLines()));
      q->setCurrentIndex(cb.ListIndex());
      // A list-only combo may show a value its list does not offer.
      if (!editable) q->setPlaceholderText(cb.ListIndex() < 0 ? Q(cb.Text()) : QString());
      if (editable && q->lineEdit()) {
        if (q->lineEdit()->text() != Q(cb.Text())) q->lineEdit()->setText(Q(cb.Text()));
        q->lineEdit()->setReadOnly(cb.Locked());
        if (cb.SelLength() > 0)
          q->lineEdit()->setSelection(cb.SelStart(), cb.SelLength());
        else
          q->lineEdit()->setCursorPosition(cb.SelStart());
      }
      break;
    }
    case ControlKind::ListBox: {
      auto& lb = static_cast<ListBox&>(c);
      auto* q = static_cast<QListWidget*>(w);
      const std::vector<std::string> items = lb.Items();
      bool same = q->count() == static_cast<int>(items.size());
      for (int i = 0; same && i < q->count(); ++i) same = q->item(i)->text() == Q(items[i]);
      if (!same) {
        q->clear();
        for (const std::string& s : items) q->addItem(Q(s));
      }
      const bool checks = lb.Style() == vbListBoxCheckbox;
      const bool multi = lb.MultiSelect() != vbMultiSelectNone && !checks;
      const QColor hi = ToQColor(vbHighlight), hiText = ToQColor(vbHighlightText);
      for (int i = 0; i < q->count(); ++i) {
        QListWidgetItem* it = q->item(i);
        // A check box list ticks the selected entries and highlights the
        // current one, as any single-selection list does.
        const bool marked = multi ? lb.Selected(i) : i == lb.ListIndex();
        if (checks) it->setCheckState(lb.Selected(i) ? Qt::Checked : Qt::Unchecked);
        it->setBackground(marked ? QBrush(hi) : QBrush());
        it->setForeground(marked ? QBrush(hiText) : QBrush());
      }
      // The current entry carries the focus frame while the list has the
      // focus (the list selects nothing itself: the model marks).
      if (QItemSelectionModel* sel = q->selectionModel()) {
        const int current = std::min(std::max(lb.ListIndex(), 0), q->count() - 1);
        const QModelIndex index = current >= 0 ? q->model()->index(current, 0) : QModelIndex();
        if (sel->currentIndex() != index) sel->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
      }
      if (p == "TopIndex" || all) {
        // A list that shows its first entry at the top is where it should
        // be: no scroll (and no layout of its items) for it.
        const bool atTop = lb.TopIndex() == 0 && q->verticalScrollBar()->value() == 0;
        if (lb.TopIndex() >= 0 && lb.TopIndex() < q->count() && !atTop)
          q->scrollToItem(q->item(lb.TopIndex()), QAbstractItemView::PositionAtTop);
      }
      if ((p == "ListIndex" || p == "Selected") && lb.ListIndex() >= 0 && lb.ListIndex() < q->count())
        q->scrollToItem(q->item(lb.ListIndex()));
      break;
    }
    case ControlKind::Frame: {
      auto& fr = static_cast<Frame&>(c);
      auto* q = static_cast<QGroupBox*>(w);
      q->setTitle(Shown(fr.Font(), fr.Caption()));
      q->setFlat(fr.BorderStyle() == 0);
      q->setAutoFillBackground(true);
      break;
    }
    case ControlKind::PictureBox:
      if (all || p == "Picture" || p == "BackColor" || p == "Refresh" || p == "BorderStyle" || p == "Font") {
        static_cast<PictureView*>(w)->Invalidate();
        if (p == "BorderStyle") UpdateChildren(c);
      }
      if (p == "Align") ApplyFormGeometry();
      break;
    case ControlKind::SSTab: {
      auto& s = static_cast<SSTab&>(c);
      auto* tv = static_cast<TabView*>(w);
      QTabBar* bar = tv->Bar();
      while (bar->count() > s.Tabs()) bar->removeTab(bar->count() - 1);
      while (bar->count() < s.Tabs()) bar->addTab(QString());
      for (int i = 0; i < s.Tabs(); ++i) {
        bar->setTabText(i, Q(s.TabCaption(i)));
        bar->setTabEnabled(i, s.TabEnabled(i));
        bar->setTabVisible(i, s.TabVisible(i));
      }
      bar->setCurrentIndex(s.Tab());
      tv->SetBarHeight(static_cast<int>(s.TabHeight() * s.TwipsPerUnit() / fe_.TwipsPerPixel() + 0.5));
      if (p == "Tab" || all) UpdateChildren(c);
      break;
    }
    case ControlKind::TabStrip: {
      auto& s = static_cast<TabStrip&>(c);
      auto* tv = static_cast<TabView*>(w);
      QTabBar* bar = tv->Bar();
      while (bar->count() > s.TabCount()) bar->removeTab(bar->count() - 1);
      while (bar->count() < s.TabCount()) bar->addTab(QString());
      for (int i = 1; i <= s.TabCount(); ++i) {
        bar->setTabText(i - 1, Q(s.Tabs(i).Caption()));
        bar->setTabToolTip(i - 1, Q(s.Tabs(i).ToolTipText()));
      }
      bar->setCurrentIndex(s.SelectedIndex() - 1);
      tv->SetBarHeight(bar->sizeHint().height());
      break;
    }
    case ControlKind::StatusBar:
      w->update();
      break;
    case ControlKind::Slider: {
      auto& s = static_cast<Slider&>(c);
      auto* q = static_cast<QSlider*>(w);
      q->setOrientation(s.Orientation() == 1 ? Qt::Vertical : Qt::Horizontal);
      q->setRange(s.Min(), s.Max());
      q->setValue(s.Value());
      q->setSingleStep(s.SmallChange());
      q->setPageStep(s.LargeChange());
      q->setTickInterval(s.TickFrequency());
      q->setTickPosition(s.TickStyle() == 3 ? QSlider::NoTicks
                         : s.TickStyle() == 1 ? QSlider::TicksAbove
                         : s.TickStyle() == 2 ? QSlider::TicksBothSides
                                              : QSlider::TicksBelow);
      break;
    }
    case ControlKind::ImageCombo: {
      auto& ic = static_cast<ImageCombo&>(c);
      auto* q = static_cast<QComboBox*>(w);
      q->clear();
      for (int i = 1; i <= ic.ItemCount(); ++i) {
        const ComboItem& item = ic.ComboItems(i);
        QIcon icon;
        if (ImageList* il = ic.ImageListControl(); il && item.Image() >= 1 && item.Image() <= il->Count())
          icon = QIcon(QPixmap::fromImage(ToQImage(il->Item(item.Image()).Picture())));
        q->addItem(icon, Q(item.Text()));
      }
      if (ImageList* il = ic.ImageListControl(); il && il->Count() > 0) {
        const gfx::Picture& pic = il->Item(1).Picture();
        if (!pic.Empty()) q->setIconSize(QSize(pic.PixelWidth(), pic.PixelHeight()));
      }
      ComboItem* sel = ic.SelectedItem();
      q->setCurrentIndex(sel ? sel->Index() - 1 : -1);
      if (q->lineEdit()) {
        q->lineEdit()->setText(Q(ic.Text()));
        q->lineEdit()->setReadOnly(true);  // typing goes through the model's keys
      }
      break;
    }
    case ControlKind::FlexGrid:
      static_cast<GridView*>(w)->SyncFromModel();
      break;
    default:
      w->update();
      break;
  }
}

void FormWindow::Sync() {
  Form* f = Model();
  if (!f) return;
  ++syncing_;
  // Widgets of controls that are gone, or that must be made anew.
  std::vector<std::int32_t> gone;
  for (auto& [hwnd, e] : entries_) {
    Control* c = ControlFromHwnd(hwnd);
    if (!c || &c->Parent() != f || e.rebuild) gone.push_back(hwnd);
  }
  for (std::int32_t hwnd : gone) RemoveControl(hwnd);
  bool added = AddShownControls();
  if (!added && !gone.empty()) {
    for (Control* c : f->Controls()) {
      auto it = entries_.find(c->hWnd());
      if (it != entries_.end()) PlaceControl(*c, it->second);
    }
  }
  if (added || !gone.empty()) ApplyZOrder();
  if (menusDirty_) RebuildMenus();
  // Picture boxes: the drawing layer tells nobody when it records.
  for (auto& [hwnd, e] : entries_) {
    if (e.kind != ControlKind::PictureBox) continue;
    auto* pb = dynamic_cast<PictureBox*>(ControlFromHwnd(hwnd));
    if (!pb) continue;
    const std::int64_t stamp = static_cast<std::int64_t>(pb->Surface().Ops().size()) * 1000003 +
                               pb->Surface().ClearCount() * 7919 + pb->Surface().Picture().Handle();
    if (stamp != e.drawingStamp) {
      e.drawingStamp = stamp;
      static_cast<PictureView*>(e.widget)->Invalidate();
    }
  }
  FollowFocus();
  --syncing_;
}

void FormWindow::FollowFocus() {
  Form* f = Model();
  if (!f || !isVisible()) return;
  // Only the active form's window follows its focus: a sync of the others
  // would take the focus back from the window a person brought to the
  // front (in the launcher, the project window chosen from the Fenster
  // menu, the recent list or its title bar).
  if (Form* active = ActiveForm(); active && active != f) return;
  Control* a = f->ActiveControl();
  if (!a) return;
  QWidget* w = WidgetOf(a->hWnd());
  if (!w || !w->isVisible()) return;
  if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->lineEdit()) w = cb->lineEdit();
  if (QApplication::focusWidget() != w) w->setFocus(Qt::OtherFocusReason);
  if (QWidget* top = w->window(); !top->testAttribute(Qt::WA_KeyboardFocusChange)) {
    top->setAttribute(Qt::WA_KeyboardFocusChange, true);
    w->update();
  }
}

// ---- Menus -------------------------------------------------------------------------

void FormWindow::FillMenu(QMenu* qmenu, Menu& menu) {
  if (menu.WindowList()) AttachWindowList(fe_, qmenu);
  for (Menu* item : menu.VisibleItems()) {
    if (item->IsSeparator()) {
      qmenu->addSeparator();
      continue;
    }
    const std::int32_t id = item->hWnd();
    const QString text = MenuItemText(item->Caption(), item->Shortcut());
    if (item->HasSubmenu()) {
      QMenu* sub = qmenu->addMenu(text);
      sub->setEnabled(item->Enabled());
      FillMenu(sub, *item);
      continue;
    }
    QAction* act = qmenu->addAction(text);
    act->setEnabled(item->Enabled());
    act->setCheckable(item->Checked());
    act->setChecked(item->Checked());
    act->setProperty(kHwndProperty, id);
    // The shortcut is only shown: keys reach the model, which knows them.
    QObject::connect(act, &QAction::triggered, this, [this, id] {
      fe_.Act([&] {
        if (auto* m = dynamic_cast<Menu*>(ControlFromHwnd(id))) user::Click(*m);
      });
    });
  }
}

void FormWindow::RebuildMenus() {
  menusDirty_ = false;
  Form* f = Model();
  if (!f) return;
  // The menus made before may be delivering the action that led here: they
  // go once it has returned (clear() would delete a top-level action at
  // once and leave the old drop-down menus behind).
  for (QAction* a : menuBar_->actions()) {
    menuBar_->removeAction(a);
    if (QMenu* m = a->menu<QMenu*>()) m->deleteLater();
    else if (a->parent() == menuBar_) a->deleteLater();
  }
  for (Menu* top : f->MenuBar()) {
    if (!top->Visible()) continue;
    const std::int32_t id = top->hWnd();
    if (top->HasSubmenu()) {
      QMenu* m = menuBar_->addMenu(Q(top->Caption()));
      m->setEnabled(top->Enabled());
      FillMenu(m, *top);
    } else {
      QAction* act = menuBar_->addAction(Q(top->Caption()));
      act->setEnabled(top->Enabled());
      QObject::connect(act, &QAction::triggered, this, [this, id] {
        fe_.Act([&] {
          if (auto* m = dynamic_cast<Menu*>(ControlFromHwnd(id))) user::Click(*m);
        });
      });
    }
  }
  const bool had = menuBar_->isVisible();
  if (had != f->HasMenuBar()) ApplyFormGeometry();
}

// ---- What the person does ----------------------------------------------------------

Control* FormWindow::ControlAtGlobal(const QPoint& global, QPointF* local) const {
  QWidget* w = QApplication::widgetAt(global);
  Control* c = w ? ControlOfObject(w) : nullptr;
  if (!c) return nullptr;
  if (QWidget* cw = WidgetOf(c->hWnd()); cw && local) {
    const QPoint p = cw->mapFromGlobal(global);
    const double k = fe_.TwipsPerPixel() / c->TwipsPerUnit();
    *local = QPointF(p.x() * k, p.y() * k);
  }
  return c;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  // A list paints itself anew whenever its window becomes active or
  // inactive, even where the two look the same (other widgets only where
  // their colours differ): the first activation, right after the window
  // is first painted, painted every list a second time.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
    auto* w = qobject_cast<QWidget*>(watched);
    return w && ListViewport(w) && w->palette().isEqual(QPalette::Active, QPalette::Inactive);
  }
  // Only these reach the model; the many others a widget gets while it is
  // made and laid out (a window of 160 controls gets thousands before it
  // shows) are not looked up.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
      break;
    default:
      return false;
  }
  Control* c = ControlOfObject(watched);
  if (!c || syncing_) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return HandleMouse(*c, w, event);
    case QEvent::KeyPress:
      return HandleKey(*c, w, static_cast<QKeyEvent*>(event));
    case QEvent::Shortcut: {
      // A mnemonic of a control: the person pressed Alt and its letter. A
      // menu of the window's menu bar with the same letter wins ("&Datei"
      // over "&Drucken", over a tab "&Dimensionierung"): the menus are what
      // Alt and a letter open first.
      if (OpenMenuOfMnemonic(w, static_cast<QShortcutEvent*>(event)->key())) return true;
      const ControlKind k = c->Kind();
      if (k == ControlKind::CommandButton || k == ControlKind::CheckBox || k == ControlKind::OptionButton) {
        // The model switches the box (Qt's own click would step a check
        // box through its grey third state the model never asked for).
        const std::int32_t id = c->hWnd();
        fe_.Act([&] {
          if (Control* m = ControlFromHwnd(id)) user::Click(*m);
        });
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

bool FormWindow::HandleMouse(Control& c, QWidget* w, QEvent* event) {
  auto* me = static_cast<QMouseEvent*>(event);
  const std::int32_t id = c.hWnd();
  QWidget* cw = WidgetOf(id);
  const QPoint inControl = cw ? cw->mapFromGlobal(me->globalPosition().toPoint()) : me->position().toPoint();
  const double k = fe_.TwipsPerPixel() / c.TwipsPerUnit();
  const double x = inControl.x() * k, y = inControl.y() * k;
  const int button = ButtonOf(me->button());
  const int shift = ShiftOf(me->modifiers());
  const ControlKind kind = c.Kind();
  auto model = [id] { return ControlFromHwnd(id); };

  // A manual drag in progress: the pointer moves over other controls.
  if (detail::g_dragSource != 0 && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)) {
    QPointF local;
    Control* target = ControlAtGlobal(me->globalPosition().toPoint(), &local);
    fe_.Act([&] {
      if (!target) {
        if (event->type() == QEvent::MouseButtonRelease)
          if (Control* s = ControlFromHwnd(detail::g_dragSource)) s->Drag(vbCancelDrag);
        return;
      }
      if (event->type() == QEvent::MouseMove)
        user::DragOver(*target, local.x(), local.y());
      else
        user::Drop(*target, local.x(), local.y());
    });
    return true;
  }

  if (event->type() == QEvent::MouseButtonPress) {
    // A click into a window that is not the active one activates it first.
    if (Form* f = Model(); f && ActiveForm() != f)
      fe_.Act([&] {
        if (Form* m = Model(); m && m->Visible() && m->Enabled()) user::Activate(*m);
      });
    if (!model()) return true;
    if (Form* f = Model(); f && f->InWhatsThisMode()) {
      // The click asks for the control's help topic and goes no further.
      fe_.Act([&] {
        if (Control* m = model()) user::WhatsThisClick(*m);
      });
      return true;
    }
    if (c.DragMode() == 1 && button == vbLeftButton) {
      fe_.Act([&] {
        if (Control* m = model()) m->Drag(vbBeginDrag);
      });
      return true;
    }
  }

  if (kind == ControlKind::ListBox && ListViewport(w)) {
    auto* lw = qobject_cast<QListWidget*>(cw);
    if (event->type() == QEvent::MouseButtonPress && button == vbLeftButton && lw) {
      QListWidgetItem* item = lw->itemAt(me->position().toPoint());
      const int index = item ? lw->row(item) : -1;
      fe_.Act([&] {
        if (auto* m = dynamic_cast<ListBox*>(model()); m && index >= 0) user::SelectItem(*m, index);
      });
      return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && button == vbLeftButton) {
      fe_.Act([&] {
        if (Control* m = model()) user::DblClick(*m);
      });
      return true;
    }
  }

  if (kind == ControlKind::FlexGrid) {
    auto* gv = static_cast<GridView*>(cw);
    int row = -1, col = -1;
    const bool onCell = gv->CellAt(inControl, row, col);
    if (event->type() == QEvent::MouseButtonPress && onCell && button) {
      gv->setFocus();
      fe_.Act([&] {
        if (auto* g = dynamic_cast<FlexGrid*>(model())) user::ClickCell(*g, row, col, button);
      });
      return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && onCell && button == vbLeftButton) {
      fe_.Act([&] {
        if (auto* g = dynamic_cast<FlexGrid*>(model())) g->DblClick();
      });
      return true;
    }
    if (event->type() == QEvent::MouseMove && c.MouseMove) {
      const int held = ButtonOf(Qt::MouseButton(static_cast<int>(me->buttons()) & 7));
      fe_.Act([&] {
        if (Control* m = model()) user::MouseMove(*m, held, shift, x, y);
      });
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      if (button != vbLeftButton && button)
        fe_.Act([&] {
          if (Control* m = model()) user::MouseUp(*m, button, shift, x, y);
        });
      return true;
    }
    return false;
  }

  const bool clickKind = IsClickKind(kind);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      pressedHwnd_ = id;
      pendingDbl_ = false;
      if (kind == ControlKind::Slider && button == vbLeftButton) {
        // The click takes the focus (the arrow keys move the thumb next);
        // Qt moves the thumb itself.
        fe_.Act([&] {
          if (Control* m = model()) user::Focus(*m);
        });
        return false;
      }
      if (button != vbLeftButton || clickKind) {
        // The mouse goes to the model at its real place as it comes: a
        // button that works as a splitter follows the first drag.
        fe_.Act([&] {
          Control* m = model();
          if (!m) return;
          if (button == vbLeftButton && m->IsFocusKind() && !user::Focus(*m)) return;
          user::MouseDown(*m, button, shift, x, y);
        });
      }
      return clickKind || button != vbLeftButton;
    case QEvent::MouseButtonDblClick:
      pressedHwnd_ = id;
      pendingDbl_ = kind != ControlKind::CommandButton && kind != ControlKind::CheckBox;
      return clickKind;
    case QEvent::MouseButtonRelease: {
      const bool inside = cw && cw->rect().contains(inControl);
      const bool wasPressed = pressedHwnd_ == id;
      pressedHwnd_ = 0;
      if (button != vbLeftButton) {
        fe_.Act([&] {
          if (Control* m = model()) user::MouseUp(*m, button, shift, x, y);
        });
        return true;
      }
      const bool dbl = pendingDbl_;
      pendingDbl_ = false;
      if (kind == ControlKind::CommandButton || kind == ControlKind::CheckBox || kind == ControlKind::OptionButton) {
        // MouseUp where the button was let go, then the click when it was
        // let go over the control it was pressed on.
        fe_.Act([&] {
          Control* m = model();
          if (!m || !wasPressed) return;
          user::MouseUp(*m, button, shift, x, y);
          if (!inside || !(m = model())) return;
          dbl ? user::DblClick(*m) : user::ClickAfterMouse(*m);
        });
        return true;
      }
      if (clickKind) {
        fe_.Act([&] {
          Control* m = model();
          if (!m) return;
          user::MouseUp(*m, button, shift, x, y);
          if (!inside || !wasPressed) return;
          if (auto* l = dynamic_cast<Label*>(m)) l->Click();
          if (auto* fr = dynamic_cast<Frame*>(m)) fr->Click();
          if (auto* im = dynamic_cast<Image*>(m)) im->Click();
          if (auto* pb = dynamic_cast<PictureBox*>(m)) pb->Click();
          if (auto* sb = dynamic_cast<StatusBar*>(m)) {
            sb->Click();
            const int panel = static_cast<StatusView*>(cw)->PanelAt(inControl);
            if (panel > 0 && panel <= sb->PanelCount()) sb->PanelClick(sb->Panels(panel));
          }
          if (!dbl) return;
          if (auto* l = dynamic_cast<Label*>(ControlFromHwnd(id))) l->DblClick();
          if (auto* fr = dynamic_cast<Frame*>(ControlFromHwnd(id))) fr->DblClick();
          if (auto* im = dynamic_cast<Image*>(ControlFromHwnd(id))) im->DblClick();
          if (auto* pb = dynamic_cast<PictureBox*>(ControlFromHwnd(id))) pb->DblClick();
        });
        return true;
      }
      // Text boxes, combo boxes, tabs and sliders: Qt placed the caret or
      // moved the thumb; the model hears of the click.
      if (kind == ControlKind::TextBox && inside && wasPressed)
        fe_.Act([&] {
          if (auto* t = dynamic_cast<TextBox*>(model())) {
            if (!user::Focus(*t)) return;
            t->MouseUp(vbLeftButton, shift, x, y);
            dbl ? (t->Click(), t->DblClick()) : t->Click();
          }
        });
      return false;
    }
    case QEvent::MouseMove:
      if (c.MouseMove) {
        const int held = ButtonOf(Qt::MouseButton(static_cast<int>(me->buttons()) & 7));
        fe_.Act([&] {
          if (Control* m = model()) user::MouseMove(*m, held, shift, x, y);
        });
      }
      return false;
    default:
      return false;
  }
}

bool FormWindow::ListViewport(QWidget* w) const { return w && w->parentWidget() && qobject_cast<QListWidget*>(w->parentWidget()); }

bool FormWindow::HandleKey(Control& c, QWidget* w, QKeyEvent* ke) {
  (void)w;
  const std::int32_t id = c.hWnd();
  const int qk = ke->key();
  const int code = KeyCodeOf(qk);
  int shift = ShiftOf(ke->modifiers());
  if (qk == Qt::Key_Backtab) shift |= vbShiftMask;
  const QString text = ke->text();
  const ControlKind kind = c.Kind();
  const bool editor = kind == ControlKind::TextBox || kind == ControlKind::ComboBox;
  auto model = [id] { return ControlFromHwnd(id); };

  // Clipboard keys of the editors.
  if (editor && (shift & vbCtrlMask) && (qk == Qt::Key_C || qk == Qt::Key_X || qk == Qt::Key_V)) {
    fe_.Act([&] {
      auto* t = dynamic_cast<TextBox*>(model());
      auto* cb = dynamic_cast<ComboBox*>(model());
      if (qk == Qt::Key_V) {
        // The paste of the model: the text replaces the selection as one
        // change, past the box's key filter, within its length.
        const std::string pasted = S(QApplication::clipboard()->text());
        if (pasted.empty() || !(t || cb)) return;
        if (Clipboard().GetText() != pasted) Clipboard().SetText(pasted);
        user::Paste(*model());
        return;
      }
      if (t && !t->SelText().empty()) {
        QApplication::clipboard()->setText(Q(t->SelText()));
        if (qk == Qt::Key_X && !t->Locked()) t->SetSelText("");
      }
    });
    return true;
  }
  // Caret keys stay with Qt's editor (the model hears KeyDown and KeyUp).
  const bool caretKey = qk == Qt::Key_Left || qk == Qt::Key_Right || qk == Qt::Key_Home || qk == Qt::Key_End ||
                        ((qk == Qt::Key_Up || qk == Qt::Key_Down) && kind == ControlKind::TextBox);
  if ((editor && caretKey) || (kind == ControlKind::Slider && code >= vbKeyPageUp && code <= vbKeyDown)) {
    QPointer<QWidget> target(w);
    fe_.Act([&] {
      if (Control* m = model()) {
        int key = code;
        m->KeyDown(key, shift);
        int up = code;
        if (Control* again = model()) again->KeyUp(up, shift);
      }
    });
    // The widget moves its caret or handle itself; the key goes to it
    // alone. A key it has no use for (Up and Down in a one-line box, Left
    // at its start) would else travel on to the window, which gives it to
    // the active control: the model would hear the one key twice. Qt hands
    // a key on unless it comes back handled and accepted.
    if (target) static_cast<QObject*>(target.data())->event(ke);
    ke->accept();
    return true;
  }
  const bool arrow = qk == Qt::Key_Left || qk == Qt::Key_Right || qk == Qt::Key_Up || qk == Qt::Key_Down;
  if (kind == ControlKind::OptionButton && arrow && !(shift & (vbCtrlMask | vbAltMask))) {
    fe_.Act([&] {
      if (Control* m = model()) StepOptionGroup(*m, code, shift);
    });
    return true;
  }
  const bool printable = !text.isEmpty() && text[0].isPrint() && !(shift & (vbCtrlMask | vbAltMask));
  if (kind == ControlKind::ListBox && !(shift & (vbCtrlMask | vbAltMask)) &&
      (printable || qk == Qt::Key_Home || qk == Qt::Key_End || qk == Qt::Key_PageUp || qk == Qt::Key_PageDown)) {
    auto* lw = qobject_cast<QListWidget*>(WidgetOf(id));
    int page = 1;
    if (lw && lw->count() > 0) page = std::max(1, lw->viewport()->height() / std::max(1, lw->sizeHintForRow(0)) - 1);
    fe_.Act([&] {
      if (auto* l = dynamic_cast<ListBox*>(model())) ListKey(*l, code, shift, printable ? S(text) : std::string(), page);
    });
    return true;
  }
  // The blank on a button or check box presses it, as its key, not as text.
  const bool pressable =
      kind == ControlKind::CheckBox || kind == ControlKind::OptionButton || kind == ControlKind::CommandButton;
  if (printable && !(pressable && qk == Qt::Key_Space)) {
    fe_.Act([&] {
      if (Control* m = model()) user::Type(*m, S(text));
    });
    return true;
  }
  if (code) {
    // The keyboard moves the focus: the style then marks where it went
    // (a tab control's current tab, say), as it does after its own Tab.
    if (code == vbKeyTab) setAttribute(Qt::WA_KeyboardFocusChange, true);
    fe_.Act([&] {
      if (Control* m = model()) user::PressKey(*m, code, shift);
      if (code == vbKeyEscape && shift == 0) CloseOnEscape();
    });
    return true;
  }
  return false;
}

void FormWindow::keyPressEvent(QKeyEvent* ke) {
  // Keys with no control to take them go to the form.
  const int code = KeyCodeOf(ke->key());
  if (!code) return QWidget::keyPressEvent(ke);
  const int shift = ShiftOf(ke->modifiers());
  fe_.Act([&] {
    Form* f = Model();
    if (!f) return;
    if (Control* a = f->ActiveControl())
      user::PressKey(*a, code, shift);
    else
      user::PressKey(*f, code, shift);
    if (code == vbKeyEscape && shift == 0) CloseOnEscape();
  });
}

void FormWindow::CloseOnEscape() {
  // Esc leaves a dialog, as its close box does, also when none of its
  // buttons is the cancel button (the wall designer's close box is its
  // cancel). A dialog whose cancel button took the key has gone already.
  Form* f = Model();
  if (!f || !f->IsLoaded() || !f->Visible() || !f->IsModal()) return;
  if (CommandButton* x = f->CancelButton(); x && x->IsShown()) return;
  user::Close(*f);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The close box asks the model (QueryUnload, Unload); the window follows
  // the model's Visible.
  event->ignore();
  fe_.Act([&] {
    if (Form* f = Model(); f && f->IsLoaded() && f->Visible()) user::Close(*f);
  });
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The person minimised, maximised or restored the window: the model's
  // WindowState follows (Resize runs).
  if (event->type() == QEvent::WindowStateChange && isWindow() && !syncing_) {
    const Qt::WindowStates now = windowState();
    const int state = now & Qt::WindowMinimized ? vbMinimized : now & Qt::WindowMaximized ? vbMaximized : vbNormal;
    if (Form* f = Model(); f && f->IsLoaded() && f->WindowState() != state) {
      ++syncing_;
      fe_.Act([&] {
        if (Form* m = Model(); m && m->IsLoaded()) m->SetWindowState(state);
      });
      --syncing_;
    }
  }
  // A window the person activated (a click, the window manager's keys):
  // the model's active form follows. A window inside the MDI area is told
  // by its sub-window instead.
  if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow() && !syncing_ &&
      !fe_.InAction())
    fe_.PersonActivated(*this);
}

void FormWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void FormWindow::dropEvent(QDropEvent* event) {
  std::vector<std::string> files;
  for (const QUrl& u : event->mimeData()->urls())
    if (u.isLocalFile()) files.push_back(S(u.toLocalFile()));
  if (files.empty()) return;
  event->acceptProposedAction();
  fe_.Act([&] {
    if (Form* f = Model()) user::DropFiles(*f, files);
  });
}

}  // namespace ui::qt
