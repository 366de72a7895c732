#include "platform/qt/qt_placement.h"
#include "platform/qt/qt_window.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <dlfcn.h>
#include <memory>
#include <vector>

namespace ui::qt {
namespace {

// The dynamic property of a QWindow that the window manager has shown once.
const char* const kPlacedProperty = "vtmPlaced";

// Asks the window manager for no taskbar button (_NET_WM_STATE_SKIP_TASKBAR)
// on a window that is not mapped yet: Qt adds its own states to the ones
// it finds there when it maps the window. libX11 is opened when first
// needed, so that the front end needs it only where it runs on X11.
void AskForNoTaskbarButton([[maybe_unused]] QWidget& w) {
#if QT_CONFIG(xcb)
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return;
  struct Xlib {
    using InternAtom = unsigned long (*)(Display*, const char*, int);
    using ChangeProperty = int (*)(Display*, unsigned long, unsigned long, unsigned long, int, int,
                                   const unsigned char*, int);
    using Flush = int (*)(Display*);
    InternAtom internAtom = nullptr;
    ChangeProperty changeProperty = nullptr;
    Flush flush = nullptr;
  };
  static const Xlib xlib = [] {
    Xlib x;
    if (void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL)) {
      x.internAtom = reinterpret_cast<Xlib::InternAtom>(dlsym(lib, "XInternAtom"));
      x.changeProperty = reinterpret_cast<Xlib::ChangeProperty>(dlsym(lib, "XChangeProperty"));
      x.flush = reinterpret_cast<Xlib::Flush>(dlsym(lib, "XFlush"));
    }
    return x;
  }();
  if (!xlib.internAtom || !xlib.changeProperty || !xlib.flush) return;
  Display* d = x11->display();
  const unsigned long state = xlib.internAtom(d, "_NET_WM_STATE", 0);
  const unsigned long skip = xlib.internAtom(d, "_NET_WM_STATE_SKIP_TASKBAR", 0);
  constexpr unsigned long kAtomType = 4;  // XA_ATOM
  constexpr int kAppend = 2;              // PropModeAppend
  const long value = static_cast<long>(skip);
  xlib.changeProperty(d, static_cast<unsigned long>(w.winId()), state, kAtomType, 32, kAppend,
                      reinterpret_cast<const unsigned char*>(&value), 1);
  // Written before Qt's own requests that map the window.
  xlib.flush(d);
#endif
}

struct Waiter {
  QPointer<QWindow> window;
  QPointer<QObject> context;
  std::function<void()> then;
  std::shared_ptr<bool> done;
};

class WindowWatch : public QObject {
 public:
  std::vector<Waiter> waiters;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      auto* win = qobject_cast<QWindow*>(watched);
      if (win && win->isExposed() && !win->property(kPlacedProperty).toBool()) {
        win->setProperty(kPlacedProperty, true);
        Release(win);
      }
    } else if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
      // Sent before the window is mapped (a spontaneous one comes back
      // from the window manager, mapped already).
      auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow() && BelongsToOwner(*w)) {
        AskForNoTaskbarButton(*w);
        w->setProperty("vtmNoTaskbarButton", true);
        // Qt's own dialogs and boxes (the form windows place themselves):
        // Qt guesses their frame as high as the whole of the owner's
        // decorations and puts them above the owner's centre; centred
        // now, at their final size and before they map.
        if (QWidget* owner = w->parentWidget(); owner && qobject_cast<QDialog*>(w)) CentreOver(*w, *owner);
      }
    }
    return false;
  }

  void Release(QWindow* win) {
    std::vector<Waiter> due;
    std::erase_if(waiters, [&](Waiter& w) {
      if (w.window && w.window != win) return false;
      due.push_back(std::move(w));
      return true;
    });
    for (Waiter& w : due) Run(w);
  }

  static void Run(Waiter& w) {
    if (*w.done || !w.context) return;
    *w.done = true;
    // After the event that placed the window has gone through everything
    // that reacts to it.
    QTimer::singleShot(0, w.context.data(), w.then);
  }
};

WindowWatch* g_watch = nullptr;

}  // namespace

void WatchWindows() {
  if (g_watch || !qApp) return;
  g_watch = new WindowWatch;  // lives as long as the program
  qApp->installEventFilter(g_watch);
}

namespace {
int g_waitForExpose = -1;  // -1: as the platform says
bool PlatformHasAWindowManager() {
  const QString name = QGuiApplication::platformName();
  return name != "offscreen" && name != "minimal";
}
}  // namespace

void WaitForExposeAsUnderAWindowManager(bool wait) { g_waitForExpose = wait ? 1 : 0; }

bool IsPlaced(const QWidget& window) {
  if (g_waitForExpose == 0 || (g_waitForExpose < 0 && !PlatformHasAWindowManager())) return true;
  const QWidget* top = window.window();
  if (!top->isVisible()) return true;
  const QWindow* win = top->windowHandle();
  return !win || win->isExposed() || win->property(kPlacedProperty).toBool();
}

void WhenPlaced(QWidget& window, QObject* context, std::function<void()> then, int timeoutMs) {
  WatchWindows();
  Waiter w{window.window()->windowHandle(), context, std::move(then), std::make_shared<bool>(false)};
  if (IsPlaced(window) || !g_watch) {
    WindowWatch::Run(w);
    return;
  }
  QTimer::singleShot(timeoutMs, context, [w]() mutable { WindowWatch::Run(w); });
  g_watch->waiters.push_back(std::move(w));
}

void WaitUntilPlaced(QWidget* window, int timeoutMs) {
  if (!window || IsPlaced(*window)) return;
  QEventLoop loop;
  QObject context;
  WhenPlaced(*window, &context, [&loop] { loop.quit(); }, timeoutMs);
  loop.exec();
}

Qt::WindowFlags DialogFrameFlags() {
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowCloseButtonHint;
}

bool BelongsToOwner(const QWidget& w) {
  if (!w.isWindow()) return false;
  switch (w.windowType()) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
      break;
    default:
      return false;
  }
  if (w.parentWidget()) return true;  // Qt makes it transient for the parent's window
  const QWindow* win = w.windowHandle();
  return win && win->transientParent();
}

QMargins ExpectedFrameMargins(const QWidget& window, const QWidget* like) {
  const QWindow* own = window.windowHandle();
  if (own && !own->frameMargins().isNull()) return own->frameMargins();
  const QWidget* top = like ? like->window() : nullptr;
  if (!top || top == &window || !top->windowHandle()) return {};
  return top->windowHandle()->frameMargins();
}

void MoveFrameTo(QWidget& window, QPoint at, const QWidget* like) {
  window.winId();  // the native window, so that its frame can be placed
  QWindow* native = window.windowHandle();
  if (!native) {
    window.move(at);
    return;
  }
  if (!native->frameMargins().isNull() || !like) {
    native->setFramePosition(at);
    return;
  }
  // Not framed yet: Qt would put the inner area at the point and the title
  // bar above it. The widget's own geometry, which its show hands to the
  // window, takes the inner area's place (a place set on the native window
  // alone gives way to the widget's at the show).
  const QMargins m = ExpectedFrameMargins(window, like);
  window.setGeometry(QRect(at + QPoint(m.left(), m.top()), window.size()));
}

}  // namespace ui::qt
