#include "platform/qt/qt_activation.h"

#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/os.h"

#if __has_include(<xcb/xcb.h>) && defined(VTM_HAVE_XCB)
#include <xcb/xcb.h>
#define VTM_ACTIVATION_XCB 1
#endif

namespace ui::qt {

namespace {

// The startup notification id this program was started with, kept before
// the toolkit takes it out of the environment; cleared once used.
std::string& StartedWith() {
  static std::string* id = new std::string;
  return *id;
}

#ifdef VTM_ACTIVATION_XCB

xcb_connection_t* Connection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(r);
  return atom;
}

// The time of the person's last click or key, in the X server's clock
// (the input events carry it); 0 before the first.
std::uint32_t g_lastInput = 0;

class InputTimes : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (const auto t = static_cast<QInputEvent*>(e)->timestamp(); t != 0)
          g_lastInput = static_cast<std::uint32_t>(t);
        break;
      case QEvent::Show:
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) HandActivationTo(*w);
        break;
      default:
        break;
    }
    return false;
  }
};

// A value of the startup notification protocol, quoted.
std::string Quoted(const std::string& value) {
  std::string out = "\"";
  for (char ch : value) {
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  return out + "\"";
}

// Sends a startup notification message to the root window, 20 bytes a
// client message, the first of type _NET_STARTUP_INFO_BEGIN.
void Broadcast(xcb_connection_t* c, const std::string& message) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (!screen) return;
  static xcb_window_t from = XCB_WINDOW_NONE;
  if (from == XCB_WINDOW_NONE) {
    from = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, from, screen->root, -100, -100, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  }
  const xcb_atom_t begin = Atom(c, "_NET_STARTUP_INFO_BEGIN"), more = Atom(c, "_NET_STARTUP_INFO");
  const std::string bytes = message + '\0';
  for (size_t at = 0; at < bytes.size(); at += 20) {
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 8;
    ev.window = from;
    ev.type = at == 0 ? begin : more;
    std::memcpy(ev.data.data8, bytes.data() + at, std::min<size_t>(20, bytes.size() - at));
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&ev));
  }
  xcb_flush(c);
}

std::string StartupIdFor(const std::string& program) {
  xcb_connection_t* c = Connection();
  if (!c || g_lastInput == 0) return {};
  static int started = 0;
  const std::string name = program.substr(program.find_last_of('/') + 1);
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  const std::string time = std::to_string(g_lastInput);
  const std::string id = os::ExeName() + "-" + std::to_string(::getpid()) + "-" + host + "-" + name + "-" +
                         std::to_string(++started) + "_TIME" + time;
  Broadcast(c, "new: ID=" + Quoted(id) + " NAME=" + Quoted(name) + " BIN=" + Quoted(name) + " SCREEN=" +
                   std::to_string(0) + " TIMESTAMP=" + time);
  return id;
}

#endif

}  // namespace

void KeepStartupId() {
  if (const char* id = std::getenv("DESKTOP_STARTUP_ID")) StartedWith() = id;
}

std::uint32_t StartupTime(const std::string& id) {
  const size_t at = id.rfind("_TIME");
  if (at == std::string::npos || at + 5 >= id.size()) return 0;
  std::uint64_t t = 0;
  for (size_t i = at + 5; i < id.size(); ++i) {
    if (id[i] < '0' || id[i] > '9' || t > 0xFFFFFFFFull / 10) return 0;
    t = t * 10 + static_cast<std::uint64_t>(id[i] - '0');
  }
  return t <= 0xFFFFFFFFull ? static_cast<std::uint32_t>(t) : 0;
}

void StartActivation() {
#ifdef VTM_ACTIVATION_XCB
  if (!Connection()) return;
  qApp->installEventFilter(new InputTimes(qApp));
  os::SetStartupIdSource(&StartupIdFor);
#endif
}

void HandActivationTo(QWidget& w) {
  std::string& id = StartedWith();
  if (id.empty()) return;
  const std::string ours = std::exchange(id, {});
#ifdef VTM_ACTIVATION_XCB
  xcb_connection_t* c = Connection();
  if (!c) return;
  const auto window = static_cast<xcb_window_t>(w.winId());
  // The time of the click that started us is the time of this window's
  // last user action: the window manager then lets it come to the front
  // over the launcher, which the person clicked last.
  if (const std::uint32_t time = StartupTime(ours); time != 0)
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, "_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32, 1, &time);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, "_NET_STARTUP_ID"), Atom(c, "UTF8_STRING"), 8,
                      static_cast<uint32_t>(ours.size()), ours.data());
  xcb_flush(c);
#else
  (void)w;
#endif
}

}  // namespace ui::qt
