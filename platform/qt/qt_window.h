#pragma once
// One window of the visual front end: the widgets of one form (private to
// platform/qt).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/forms.h"
#include "platform/picture.h"

class QMenuBar;
class QMenu;

namespace ui::qt {

class QtFrontEnd;

// Conversions between the model's values and Qt's.
QColor ToQColor(std::int32_t classicColour);
QFont ToQFont(const gfx::Font& font);
QImage ToQImage(const gfx::Picture& picture);
QString Q(const std::string& utf8);
// A caption as its font shows it: the symbol faces (Marlett, Symbol) put
// their signs on letters and digits ("5" is an arrow up in Marlett).
QString Shown(const gfx::Font& font, const std::string& utf8);
std::string S(const QString& text);
// The classic key code and shift state of a Qt key event (0: none).
int KeyCodeOf(int qtKey);
int ShiftOf(Qt::KeyboardModifiers modifiers);
int ButtonOf(Qt::MouseButton button);
// Where a window stands on the desktop, its frame included; for the window
// of an MDI child, its sub-window's place.
QRect GlobalFrameOf(const QWidget& w);
// The frame a dialog of that frame size is centred over: its owner's, or
// for an owner inside an MDI area that the dialog would cover, its MDI
// window's.
QRect OwnerFrameFor(const QWidget& owner, const QSize& dialogFrame);
// Moves a window's frame so that it stands centred over `owner`, inside
// the screen.
void CentreOver(QWidget& dialog, const QWidget& owner);
// A menu item's text with its shortcut behind a tab, the shortcut with
// the German key names of the keyboard ("Ctrl+Q" -> "Strg+Q",
// "Shift+Del" -> "Umschalt+Entf"); the model keeps its own text.
QString MenuItemText(const std::string& caption, const std::string& shortcut);

class FormWindow : public QWidget {
 public:
  FormWindow(QtFrontEnd& fe, Form& form);
  ~FormWindow() override;

  std::int32_t FormHwnd() const { return formHwnd_; }
  Form* Model() const { return FormFromHwnd(formHwnd_); }
  QWidget* Client() const { return client_; }
  QWidget* WidgetOf(std::int32_t controlHwnd) const;

  // Applies a change of the model: a form property (control == nullptr)
  // or a control's.
  void FormChanged(std::string_view property);
  void ControlChanged(Control& c, std::string_view property);
  // Adds widgets of new controls, drops those of destroyed ones, follows
  // the drawings of picture boxes and the model's focus.
  void Sync();
  void ApplyFormGeometry();
  // Minimises, maximises or restores the window as the form's WindowState says.
  void ApplyWindowState();
  // Before the window shows for the first time: its frame goes where the
  // form's StartUpPosition says (over its owner, on the screen, at
  // Left/Top, or left to the window manager).
  void PlaceOnFirstShow();
  // A window placed over its owner at its first show is placed over it
  // again at its next (the owner may have moved meanwhile).
  void PlaceAgainOverOwner();
  // True while the window is to wait before its show because `owner` is not
  // placed by the window manager yet; the front end shows it once the owner
  // is placed (or after a while without).
  bool WaitsForOwner(QWidget& owner);
  bool IsWaitingForOwner() const { return waitingForOwner_; }
  void RebuildMenus();
  bool syncing() const { return syncing_ > 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 public:
  struct Entry {
    ControlKind kind;
    QWidget* widget = nullptr;  // owned by Qt's parent chain
    bool multiLine = false;     // text boxes: which widget was made
    bool rebuild = false;       // made anew at the next Sync
    std::int64_t drawingStamp = -1;
  };

 private:
  void Build();
  void AddControl(Control& c);
  bool AddShownControls();
  void RemoveControl(std::int32_t hwnd);
  void PlaceControl(Control& c, Entry& e);
  void UpdateControl(Control& c, Entry& e, std::string_view property);
  void UpdateVisibility(Control& c, Entry& e);
  void UpdateChildren(Control& container);
  void ApplyZOrder();
  void FollowFocus();
  void CloseOnEscape();
  void Watch(QWidget* w, std::int32_t hwnd);
  Control* ControlOfObject(QObject* o) const;
  Control* ControlAtGlobal(const QPoint& global, QPointF* local) const;
  bool HandleMouse(Control& c, QWidget* w, QEvent* event);
  bool HandleKey(Control& c, QWidget* w, QKeyEvent* event);
  bool ListViewport(QWidget* w) const;
  void FillMenu(QMenu* qmenu, Menu& menu);

  QtFrontEnd& fe_;
  std::int32_t formHwnd_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  std::map<std::int32_t, Entry> entries_;
  int syncing_ = 0;
  std::int32_t pressedHwnd_ = 0;
  bool pendingDbl_ = false;
  bool menusDirty_ = true;
  bool deferred_ = false;  // controls not shown yet have no widget yet
  bool placed_ = false;
  bool waitingForOwner_ = false, ownerWaitOver_ = false;
  double placedLeft_ = 0, placedTop_ = 0;  // the model's Left/Top when placed
};

}  // namespace ui::qt
