#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_tree.h"
#include "platform/qt/qt_activation.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QIconEngine>
#include <QPainter>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QLabel>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "platform/clipboard.h"
#include "platform/console.h"
#include "platform/dialogs.h"
#include "platform/forms_detail.h"
#include "platform/help.h"
#include "platform/menu.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/qt/qt_mdi.h"
#include "platform/qt/qt_placement.h"
#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_window.h"
#include "platform/timers.h"
#include "platform/vberror.h"

namespace ui::qt {
namespace {

QtFrontEnd* g_instance = nullptr;

// Forms drawn as dialogs: no taskbar button of their own when shown over
// another window, as the classic toolkit does for them.
bool IsDialogStyle(const Form& form) {
  const int b = form.BorderStyle();
  return b == vbFixedDialog || b == vbFixedToolWindow || b == vbSizableToolWindow;
}

// The suite speaks German: the buttons of its boxes say so.
const char* const kOK = "OK";
const char* const kCancel = "Abbrechen";

// A tool tip shown over a window goes before a dialog opens over it: Qt
// would let it stand a while longer above the dialog.
void HideToolTip() {
  QToolTip::hideText();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) w->hide();
}

// The owner of a box or standard dialog: the window of the model's active
// form. A form whose code opens the dialog while it shows (a save dialog
// from Form_Activate) gets its window first, so that the dialog opens over
// it and not under it.
QWidget* ActiveWindowOf(QtFrontEnd& fe) {
  fe.Sync();
  if (Form* f = ActiveForm())
    if (QWidget* w = fe.WindowOf(*f); w && w->isVisible()) return w;
  // Never a window that is only waiting to be destroyed (hidden already).
  QWidget* a = QApplication::activeWindow();
  return a && a->isVisible() ? a : nullptr;
}

// The owner of a box or standard dialog once the window manager has placed
// it: Qt centres the dialog over it when it shows.
QWidget* OwnerPlaced(QWidget* owner) {
  HideToolTip();  // no tip of the owner over the dialog
  WaitUntilPlaced(owner);
  return owner;
}

}  // namespace

// "Text (*.txt)|*.txt|All|*.*" as Qt's name filters. Qt reads the patterns
// from the last parentheses of a filter: a description that names its
// patterns already ("Projekt (*.VYD)") gets them once, not a second time.
QStringList NameFilters(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1].simplified();
    patterns.replace(QRegularExpression("\\s*;\\s*"), " ");
    QString description = parts[i].trimmed();
    static const QRegularExpression trailing("\\(([^()]*)\\)\\s*$");
    const QRegularExpressionMatch m = trailing.match(description);
    if (m.hasMatch()) {
      QString named = m.captured(1).simplified();
      named.replace(QRegularExpression("\\s*[;,]\\s*"), " ");
      if (named.compare(patterns, Qt::CaseInsensitive) == 0) description = description.left(m.capturedStart()).trimmed();
    }
    out << description + " (" + patterns + ")";
  }
  return out;
}

namespace {

// An icon read from its file the first time it is drawn or asked for its
// sizes. QIcon(path) reads and decodes the file when it is made, and the
// program's icon beside it is made at the start for the windows and boxes
// whose form sets none: a program whose main window sets its own then
// never reads it. A file that is there counts as an icon until read.
class IconFromFile : public QIconEngine {
 public:
  explicit IconFromFile(QString path) : path_(std::move(path)) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return read_ && icon_.isNull(); }
  QIconEngine* clone() const override { return new IconFromFile(path_); }
  QString key() const override { return QStringLiteral("IconFromFile"); }

 private:
  const QIcon& Icon() {
    if (!read_) {
      icon_ = QIcon(path_);
      read_ = true;
    }
    return icon_;
  }
  QString path_;
  QIcon icon_;
  bool read_ = false;
};

}  // namespace

QIcon IconReadWhenDrawn(const QString& path) { return QIcon(new IconFromFile(path)); }

QtFrontEnd* Instance() { return g_instance; }

namespace {

QtMessageHandler g_outerHandler = nullptr;

// While Qt tries the displays: an attempt that fails is no news of its
// own (the caller names the display that could not be opened).
void QuietPlatformAttempts(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg && context.category && std::string_view(context.category).starts_with("qt.qpa")) return;
  if (g_outerHandler)
    g_outerHandler(type, context, message);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

QtFrontEnd* Create(int& argc, char** argv) {
  if (g_instance) return g_instance;
  if (!QApplication::instance()) {
    const bool wayland = std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY");
    const bool x11 = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
    bool probing = false;
    if (!std::getenv("QT_QPA_PLATFORM")) {
      if (!wayland && !x11) {
        // Without a display Qt draws off screen (snapshots, tests).
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
      } else {
        // Qt aborts the program when no platform of its list starts: the
        // offscreen one at the end of the list always does, and tells
        // that the display could not be opened.
        std::string platforms = std::string(wayland ? "wayland;" : "") + (x11 ? "xcb;" : "") + "offscreen";
        setenv("QT_QPA_PLATFORM", platforms.c_str(), 1);
        probing = true;
        g_outerHandler = qInstallMessageHandler(QuietPlatformAttempts);
      }
    }
    static int s_argc = argc;
    KeepStartupId();
    new QApplication(s_argc, argv);  // lives to the end of the program
    if (probing) {
      qInstallMessageHandler(g_outerHandler);
      // The programs this one starts choose for themselves.
      unsetenv("QT_QPA_PLATFORM");
      if (QGuiApplication::platformName() == "offscreen") {
        delete QApplication::instance();
        return nullptr;
      }
    }
    if (!QApplication::instance()) return nullptr;
  }
  QApplication::setQuitOnLastWindowClosed(false);
  StartActivation();
  // The suite speaks German: so do Qt's own dialogs (file dialog, buttons).
  static QTranslator* german = [] {
    auto* t = new QTranslator;
    if (t->load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QApplication::installTranslator(t);
    return t;
  }();
  (void)german;
  if (QApplication::windowIcon().isNull()) {
    // The program's icon beside it ("NAME.png", else the first of its
    // icons "NAME_1.png"): the boxes of a program without a main window and
    // the windows of one whose form sets no icon show it. A form's own icon
    // replaces it once shown. The file is decoded when an icon is first
    // drawn, not at the start: a program whose main window sets its own
    // never decodes it.
    for (const char* suffix : {".png", "_1.png"}) {
      const QString path = Q(os::AppPath() + "/" + os::ExeName() + suffix);
      if (QFileInfo(path).isFile()) {
        QApplication::setWindowIcon(IconReadWhenDrawn(path));
        break;
      }
    }
  }
  g_instance = new QtFrontEnd;
  return g_instance;
}

QtFrontEnd::QtFrontEnd() {
  WatchWindows();
  pump_ = new QTimer;
  pump_->setInterval(10);
  QObject::connect(pump_, &QTimer::timeout, [this] { Pump(); });
  pump_->start();
  WatchInsertKey();  // the INS panels of status bars follow it
  // The desktop clipboard and the suite's clipboard store follow each other.
  QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, [this] {
    const std::string text = S(QApplication::clipboard()->text());
    if (text == clipboardSeen_) return;
    clipboardSeen_ = text;
    try {
      Clipboard().SetText(text);
    } catch (const std::exception& e) {
      ReportError(e.what());
    }
  });
  if (const char* req = std::getenv("VTM_SNAPSHOT")) {
    // FormName=path.png: written when that form shows (the snapshot command).
    const std::string r = req;
    const auto eq = r.find('=');
    if (eq != std::string::npos) {
      snapshotForm_ = r.substr(0, eq);
      snapshotPath_ = r.substr(eq + 1);
      const char* ex = std::getenv("VTM_SNAPSHOT_EXIT");
      snapshotExit_ = ex && std::string(ex) == "1";
    }
  }
  if (const char* req = std::getenv("VTM_MENU_PICK")) {
    // FormName=Datei/Beenden: picked from that form's menu bar, as a person
    // does, once the form shows (formsnap --menu).
    const std::string r = req;
    const auto eq = r.find('=');
    if (eq != std::string::npos) {
      pickForm_ = r.substr(0, eq);
      pickPath_ = r.substr(eq + 1);
    }
  }
}

QtFrontEnd::~QtFrontEnd() {
  windows_.clear();
  delete pump_;
  if (g_instance == this) g_instance = nullptr;
}

double QtFrontEnd::TwipsPerPixel() const {
  QScreen* s = QGuiApplication::primaryScreen();
  const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

void QtFrontEnd::ReportError(const std::string& what) {
  con::Err("runtime error: " + what + "\n");
  errors_.push_back(what);
}

void QtFrontEnd::Act(const std::function<void()>& action) {
  ++actionDepth_;
  try {
    action();
  } catch (const vb::Error& e) {
    ReportError(std::to_string(e.Number()) + " " + e.what());
  } catch (const std::logic_error&) {
    // The control could not be used by a person (hidden or disabled by
    // the time the event arrived): nothing happens, as on screen.
  } catch (const std::exception& e) {
    ReportError(e.what());
  }
  --actionDepth_;
  Sync();
}

// ---- Windows -------------------------------------------------------------------------

FormWindow* QtFrontEnd::Window(std::int32_t formHwnd) {
  auto it = windows_.find(formHwnd);
  return it == windows_.end() ? nullptr : it->second.get();
}

FormWindow* QtFrontEnd::EnsureWindow(Form& form) {
  if (FormWindow* w = Window(form.hWnd())) return w;
  auto w = std::make_unique<FormWindow>(*this, form);
  FormWindow* raw = w.get();
  windows_[form.hWnd()] = std::move(w);
  if (MDIForm* mdi = form.MDIChild() ? TheMDIForm() : nullptr) AdoptMdiChild(*this, *raw, *EnsureWindow(*mdi));
  return raw;
}

QWidget* QtFrontEnd::WindowOf(const Form& form) { return Window(form.hWnd()); }

bool QtFrontEnd::ShowWindow(FormWindow& w, Form& form) {
  // Modality is a property of a hidden window: set before the one show.
  // Hiding and showing a shown window again races with the window manager
  // under X11 (the window may never be mapped again).
  // A dialog belongs to its owner: the window manager keeps it above it
  // and gives it no taskbar button of its own.
  // A dialog-style window (fixed dialog or tool window) shown modeless over
  // another belongs to that one as well: SNXDIM's "Pegel" window.
  Form* owner = form.IsModal() || form.Owner() ? form.ModalOwner()
                : IsDialogStyle(form)         ? form.PlacementOwner()
                                              : nullptr;
  // The owner's top-level window: a child of the MDI area has no frame of
  // its own for the window manager, its MDI window has.
  QWidget* ow = owner ? Window(owner->hWnd()) : nullptr;
  if (ow) ow = ow->window();
  if (ow == &w) ow = nullptr;
  // A dialog has a title and a close box, no minimise and maximise buttons
  // (the window manager minimises its owner with it).
  if (ow && !w.isVisible() && w.isWindow() && w.windowFlags() != DialogFrameFlags())
    w.setWindowFlags(DialogFrameFlags());
  if (form.IsModal() && !w.isVisible()) w.setWindowModality(Qt::ApplicationModal);
  if (ow) {
    w.winId();
    ow->winId();
    if (w.windowHandle() && ow->windowHandle()) w.windowHandle()->setTransientParent(ow->windowHandle());
  }
  // An owner shown just before (the launcher's window with its legal notice
  // at the start) has no place until the window manager maps it: the
  // dialog opens once it has, centred over where the owner then stands.
  if (ow && w.WaitsForOwner(*ow)) return false;
  // Shown again (a store window hidden after its answer): over where its
  // owner stands now, not where it first stood.
  if (!w.isVisible()) w.PlaceAgainOverOwner();
  w.PlaceOnFirstShow();
  const bool firstShow = !w.isVisible();
  w.show();
  // Each child shown asks for its repaint later, by a posted event. Shown
  // from within the event loop (a sync is itself a queued call), those
  // requests would be delivered after the window's first exposure, and the
  // window painted a second time before a person sees it; delivered now,
  // they join the first paint.
  if (firstShow) QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
  if (ActiveForm() == &form) activeShown_ = form.hWnd();
  if (ActivateMdiChild(w)) return true;
  BringToFront(w);
  return true;
}

void QtFrontEnd::BringToFront(QWidget& w) {
  w.raise();
  w.activateWindow();
}

void QtFrontEnd::PersonActivated(FormWindow& w) {
  // Told by the window when the person (or the window manager for them)
  // made it the active one: the model's activation follows, and Sync takes
  // it as already shown.
  Form* f = w.Model();
  if (!f || !f->IsLoaded() || !f->Visible() || ActiveForm() == f || !w.isActiveWindow()) return;
  // While a dialog of the program waits for its answer, only the dialog
  // takes the activation (Qt lets no other window of ours have it).
  if (!modalLoops_.empty() && modalLoops_.back().formHwnd != f->hWnd()) return;
  if (dynamic_cast<MDIForm*>(f) && ActiveForm() && ActiveForm()->MDIChild()) return;  // its child stays active
  // The window manager activates an owner that it has just mapped while
  // the program's active form, a dialog over it, waits for that to show.
  if (Form* a = ActiveForm(); a && a != f)
    if (FormWindow* aw = Window(a->hWnd()); aw && aw->IsWaitingForOwner()) return;
  activeShown_ = f->hWnd();
  Act([&] {
    if (Form* m = w.Model(); m && m->IsLoaded() && m->Visible()) ActivateForm(*m);
  });
  if (Form* now = ActiveForm()) activeShown_ = now->hWnd();
}

QWidget* QtFrontEnd::WidgetOf(const Control& control) {
  FormWindow* w = Window(control.Parent().hWnd());
  return w ? w->WidgetOf(control.hWnd()) : nullptr;
}

void QtFrontEnd::Sync() {
  if (syncing_) return;
  ++syncing_;
  syncQueued_ = false;
  // Windows of forms that are gone or unloaded; windows of shown forms.
  std::vector<std::int32_t> gone;
  for (auto& [hwnd, w] : windows_) {
    Form* f = FormFromHwnd(hwnd);
    if (!f || !f->IsLoaded()) gone.push_back(hwnd);
  }
  for (std::int32_t hwnd : gone) {
    std::unique_ptr<FormWindow> w = std::move(windows_[hwnd]);
    windows_.erase(hwnd);
    w->hide();
    // The event that unloaded the form may still be on its way through one
    // of the window's widgets (a menu delivering "Beenden", a button's
    // click): the window goes once that event has returned.
    w.release()->deleteLater();
  }
  for (Form* f : Forms()) {
    FormWindow* w = Window(f->hWnd());
    if (f->Visible() && !w) w = EnsureWindow(*f);
    if (!w) continue;
    w->Sync();
    if (f->Visible() && !w->isVisible()) {
      if (ShowWindow(*w, *f)) {
        CheckSnapshotRequest(*f);
        CheckMenuPick(*f);
      }
    } else if (!f->Visible() && w->isVisible()) {
      w->hide();
    }
  }
  // The program's code moved the activation (a form shown or unloaded,
  // SetFocus): its window comes to the front. Only then: a window that the
  // person left for another one, of this program or another, stays where
  // the person put it.
  Form* a = ActiveForm();
  const std::int32_t active = a ? a->hWnd() : 0;
  if (active != activeShown_) {
    FormWindow* w = a ? Window(active) : nullptr;
    if (w && w->isVisible()) {
      activeShown_ = active;
      if (!ActivateMdiChild(*w) && QApplication::activeWindow() != w) BringToFront(*w);
    } else if (!a) {
      activeShown_ = 0;
    }
  }
  QuitFinishedLoops();
  --syncing_;
}

void QtFrontEnd::QueueSync() {
  if (syncQueued_) return;
  syncQueued_ = true;
  QTimer::singleShot(0, [this] { Sync(); });
}

void QtFrontEnd::Changed(Form& form, Control* control, std::string_view property) {
  FormWindow* w = Window(form.hWnd());
  if (!w) {
    if (property == "Visible" && form.Visible() && form.IsLoaded()) {
      // A form that shows for the first time: its window comes at once,
      // unless the model is in the middle of building it.
      QueueSync();
    }
    return;
  }
  if (!control) {
    if (property == "Visible") {
      if (!form.Visible() || !form.IsLoaded()) {
        w->hide();
        QuitFinishedLoops();
      } else {
        QueueSync();
      }
      return;
    }
    w->FormChanged(property);
    return;
  }
  w->ControlChanged(*control, property);
}

QImage QtFrontEnd::Snapshot(Form& form) {
  Sync();
  FormWindow* w = EnsureWindow(form);
  w->Sync();
  const bool wasShown = w->isVisible();
  if (!wasShown) w->show();
  QApplication::processEvents();
  const QImage img = w->grab().toImage();
  if (!wasShown && !form.Visible()) w->hide();
  return img;
}

bool QtFrontEnd::WriteSnapshot(Form& form, const std::string& path) {
  const QImage img = Snapshot(form);
  return !img.isNull() && img.save(Q(path), "PNG");
}

namespace {
// A menu entry's text as a person reads it: no "&" marks, no shortcut.
QString Plain(QString text) {
  text = text.section('\t', 0, 0);
  text.remove(QRegularExpression("&(?!&)"));
  return text;
}
QAction* EntryNamed(const QList<QAction*>& actions, const QString& name) {
  for (QAction* a : actions)
    if (!a->isSeparator() && Plain(a->text()) == name) return a;
  return nullptr;
}
}  // namespace

void QtFrontEnd::CheckMenuPick(Form& form) {
  if (pickForm_.empty() || form.Name() != pickForm_) return;
  pickForm_.clear();
  const std::int32_t hwnd = form.hWnd();
  const QStringList path = Q(pickPath_).split('/');
  PickMenu(hwnd, path, 20);
}

void QtFrontEnd::PickMenu(std::int32_t hwnd, const QStringList& path, int triesLeft) {
  auto fail = [](const QString& why) {
    con::Err("menu pick failed: " + S(why) + "\n");
    std::exit(3);
  };
  QTimer::singleShot(300, [this, hwnd, path, triesLeft, fail] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      // A dialog or box waits for an answer (a notice shown at the start,
      // the report of a re-pricing): the person closes it first.
      if (triesLeft <= 0) return fail("a dialog stays open");
      modal->close();
      return PickMenu(hwnd, path, triesLeft - 1);
    }
    FormWindow* w = Window(hwnd);
    QMenuBar* bar = w ? w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!bar) return fail("no menu bar");
    QAction* top = EntryNamed(bar->actions(), path.value(0));
    QMenu* menu = top ? top->menu<QMenu*>() : nullptr;
    if (!menu) return fail("no menu " + path.value(0));
    // Opened from the menu bar and the entry chosen with Enter, so that the
    // action comes from inside the menu as it does for a person.
    bar->setActiveAction(top);
    for (int i = 1; i < path.size(); ++i) {
      QAction* entry = EntryNamed(menu->actions(), path[i]);
      if (!entry) return fail("no entry " + path[i]);
      menu->setActiveAction(entry);
      if (i + 1 < path.size()) {
        menu = entry->menu<QMenu*>();
        if (!menu) return fail(path[i] + " has no menu");
        menu->popup(QCursor::pos());
        continue;
      }
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(menu, &press);
    }
  });
}

void QtFrontEnd::CheckSnapshotRequest(Form& form) {
  if (snapshotForm_.empty() || form.Name() != snapshotForm_) return;
  const std::int32_t hwnd = form.hWnd();
  snapshotForm_.clear();
  QTimer::singleShot(50, [this, hwnd] {
    Form* f = FormFromHwnd(hwnd);
    const bool tree = snapshotPath_.size() > 5 && snapshotPath_.compare(snapshotPath_.size() - 5, 5, ".tree") == 0;
    const bool ok = f && (tree ? WriteWidgetTree(WindowOf(*f), snapshotPath_) : WriteSnapshot(*f, snapshotPath_));
    con::Err((ok ? "snapshot written: " : "snapshot failed: ") + snapshotPath_ + "\n");
    if (snapshotExit_) std::exit(ok ? 0 : 1);
  });
}

// ---- Event processing ------------------------------------------------------------------

void QtFrontEnd::ProcessEvents() {
  // Called by the model's DoEvents: Qt's events run here, unless this is
  // the model's processing that our own pump started, or the events that
  // a person's action we are delivering lets run before it: Qt's queue
  // then holds what the person did after it, and keys typed quickly would
  // otherwise go in ahead of the one being delivered ("5000" gave "0500").
  if (processing_ || pumping_ || (actionDepth_ > 0 && detail::g_pumpBeforeAction > 0)) return;
  ++processing_;
  QApplication::processEvents(QEventLoop::AllEvents, 20);
  --processing_;
  Sync();
}

void QtFrontEnd::Pump() {
  if (processing_ || pumping_) return;
  ++pumping_;
  try {
    ui::ProcessEvents();  // posted events and due timers of the model
  } catch (const vb::Error& e) {
    ReportError(std::to_string(e.Number()) + " " + e.what());
  } catch (const std::exception& e) {
    ReportError(e.what());
  }
  if (--clipboardCountdown_ <= 0) {
    clipboardCountdown_ = 25;
    SyncClipboard();
  }
  --pumping_;
  Sync();
}

void QtFrontEnd::SyncClipboard() {
  // Another program of the suite may have put a text into the store.
  std::string text;
  try {
    text = Clipboard().GetText();
  } catch (const std::exception&) {
    return;
  }
  if (text == clipboardSeen_) return;
  clipboardSeen_ = text;
  QApplication::clipboard()->setText(Q(text));
}

void QtFrontEnd::QuitFinishedLoops() {
  for (const ModalLoop& m : modalLoops_) {
    Form* f = FormFromHwnd(m.formHwnd);
    if (!f || !f->IsLoaded() || !f->Visible() || ProgramCloseRequested()) m.loop->quit();
  }
  for (const RunningLoop& r : runLoops_)
    if (!(*r.running)()) r.loop->quit();
}

void QtFrontEnd::RunModal(Form& form) {
  const std::int32_t hwnd = form.hWnd();
  HideToolTip();  // a tip of the window below does not stand over the dialog
  Sync();
  // The window is made and shown here, modal from its first show.
  FormWindow* w = Window(hwnd);
  if (!w && form.IsLoaded() && form.Visible()) w = EnsureWindow(form);
  if (!w) return;
  if (w->isVisible() && w->windowModality() != Qt::ApplicationModal) {
    // Shown before it became modal (an event loop ran while it loaded):
    // only a hidden window takes the modality.
    w->hide();
  }
  if (!w->isVisible() && form.Visible() && ShowWindow(*w, form)) {
    CheckSnapshotRequest(form);
    CheckMenuPick(form);
  }
  Sync();
  // The dialog's own loop takes the person's input, also when it opened
  // among the events that an action let run before it.
  const int heldBack = std::exchange(detail::g_pumpBeforeAction, 0);
  struct Restore {
    int held;
    ~Restore() { detail::g_pumpBeforeAction = held; }
  } restore{heldBack};
  QEventLoop loop;
  modalLoops_.push_back({hwnd, &loop});
  auto finished = [hwnd] {
    Form* f = FormFromHwnd(hwnd);
    return !f || !f->IsLoaded() || !f->Visible() || ProgramCloseRequested();
  };
  // A close request comes from a signal handler, which wakes no loop.
  QTimer watch;
  watch.setInterval(50);
  QObject::connect(&watch, &QTimer::timeout, &loop, [&loop] {
    if (ProgramCloseRequested()) loop.quit();
  });
  watch.start();
  while (!finished()) loop.exec();
  std::erase_if(modalLoops_, [&](const ModalLoop& m) { return m.loop == &loop; });
  if (FormWindow* still = Window(hwnd)) {
    still->hide();
    still->setWindowModality(Qt::NonModal);
  }
}

void QtFrontEnd::RunLoop(const std::function<bool()>& running) {
  QEventLoop loop;
  runLoops_.push_back({&running, &loop});
  while (running()) loop.exec();
  std::erase_if(runLoops_, [&](const RunningLoop& r) { return r.loop == &loop; });
}

// ---- Boxes and dialogs -------------------------------------------------------------------

namespace {
// A dialog of its own loop ends as closed without a button once the
// program is asked to end (the pump of the model's events runs in that
// loop too, but knows nothing of the dialog). A question the dialog asks
// in its own loop (the file dialog's "replace it?") ends first.
void EndOnCloseRequest(QDialog& dialog) {
  auto* watch = new QTimer(&dialog);
  watch->setInterval(50);
  QObject::connect(watch, &QTimer::timeout, &dialog, [&dialog] {
    if (!ProgramCloseRequested()) return;
    for (QDialog* asked : dialog.findChildren<QDialog*>())
      if (asked->isVisible()) asked->reject();
    dialog.reject();
  });
  watch->start();
}

// A box takes its size from its text and buttons only in its show (a box
// that is not shown lays nothing out), after the window watch centred it
// at the size it had before: centred again at its final size, before it
// maps, so that it stands over the middle of its owner.
class OwnedMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (event->spontaneous()) return;
    if (QWidget* owner = parentWidget()) {
      CentreOver(*this, *owner);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
      // A box of a program without a window: over the window it was
      // started from, else the middle of the screen; on the screen.
      const QSize size = this->size().grownBy(ExpectedFrameMargins(*this, nullptr));
      const QRect desk = screen->availableGeometry();
      QRect over = desk;
      if (const std::optional<os::ScreenRect> from = os::StartedOver())
        over = QRect(from->left, from->top, from->width, from->height);
      QPoint at = over.center() - QPoint(size.width() / 2, size.height() / 2);
      at.setX(std::max(desk.left(), std::min(at.x(), desk.right() + 1 - size.width())));
      at.setY(std::max(desk.top(), std::min(at.y(), desk.bottom() + 1 - size.height())));
      MoveFrameTo(*this, at, nullptr);
    }
  }
};
}  // namespace

std::optional<os::ScreenRect> QtFrontEnd::FrameOnScreen(const Form& form) {
  Sync();
  FormWindow* w = Window(form.hWnd());
  if (!w || !w->isVisible()) return std::nullopt;
  const QRect r = GlobalFrameOf(*w);
  return os::ScreenRect{r.x(), r.y(), r.width(), r.height()};
}

int QtFrontEnd::MsgBox(const std::string& prompt, int style, const std::string& title) {
  return MsgBoxHelp(prompt, style & ~vbMsgBoxHelpButton, title, "", 0);
}

int QtFrontEnd::MsgBoxOwned(std::int32_t ownerHwnd, const std::string& prompt, int style,
                            const std::string& title) {
  Sync();
  // The owner's window, or, while it is still being built (a box from its
  // Form_Load), the MDI window it will open in.
  QWidget* owner = nullptr;
  if (Form* f = FormFromHwnd(ownerHwnd)) {
    FormWindow* w = Window(f->hWnd());
    if (w && w->isVisible()) owner = w;
    if (!owner && f->MDIChild())
      if (MDIForm* mdi = TheMDIForm())
        if (FormWindow* p = Window(mdi->hWnd()); p && p->isVisible()) owner = p;
  }
  boxOwner_ = owner;
  const int answer = MsgBoxHelp(prompt, style & ~vbMsgBoxHelpButton, title, "", 0);
  boxOwner_ = nullptr;
  return answer;
}

int QtFrontEnd::MsgBoxHelp(const std::string& prompt, int style, const std::string& title,
                           const std::string& helpFile, std::int32_t context) {
  QWidget* owner = boxOwner_ ? boxOwner_.data() : ActiveWindowOf(*this);
  boxOwner_ = nullptr;
  HideToolTip();
  WaitUntilPlaced(owner);
  OwnedMessageBox box(owner);
  box.setWindowFlags(DialogFrameFlags());
  box.setWindowTitle(Q(title.empty() ? QApplication::applicationName().toStdString() : title));
  box.setText(Q(prompt));
  switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  struct B {
    const char* text;
    int answer;
    QMessageBox::ButtonRole role;
  };
  std::vector<B> buttons;
  switch (style & 7) {
    case vbOKCancel: buttons = {{kOK, vbOK, QMessageBox::AcceptRole}, {kCancel, vbCancel, QMessageBox::RejectRole}}; break;
    case vbAbortRetryIgnore:
      buttons = {{"&Beenden", vbAbort, QMessageBox::RejectRole},
                 {"&Wiederholen", vbRetry, QMessageBox::AcceptRole},
                 {"&Ignorieren", vbIgnore, QMessageBox::AcceptRole}};
      break;
    case vbYesNoCancel:
      buttons = {{"&Ja", vbYes, QMessageBox::YesRole}, {"&Nein", vbNo, QMessageBox::NoRole},
                 {kCancel, vbCancel, QMessageBox::RejectRole}};
      break;
    case vbYesNo: buttons = {{"&Ja", vbYes, QMessageBox::YesRole}, {"&Nein", vbNo, QMessageBox::NoRole}}; break;
    case vbRetryCancel:
      buttons = {{"&Wiederholen", vbRetry, QMessageBox::AcceptRole}, {kCancel, vbCancel, QMessageBox::RejectRole}};
      break;
    default: buttons = {{kOK, vbOK, QMessageBox::AcceptRole}}; break;
  }
  std::vector<QPushButton*> made;
  for (const B& b : buttons) made.push_back(box.addButton(b.text, b.role));
  if (style & vbMsgBoxHelpButton) {
    // Help opens the topic and leaves the box open: the button box's own
    // reaction to the click, which would close it, is taken away.
    QPushButton* help = box.addButton("&Hilfe", QMessageBox::HelpRole);
    QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
    auto open = [helpFile, context] {
      if (!helpFile.empty()) HtmlHelpContext(helpFile, context);
    };
    QObject::connect(help, &QAbstractButton::clicked, &box, open);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &box);
    QObject::connect(f1, &QShortcut::activated, &box, open);
  }
  const int def = DefaultAnswer(style);
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].answer == def) box.setDefaultButton(made[i]);
    if (buttons[i].answer == vbCancel || (buttons.size() == 1)) box.setEscapeButton(made[i]);
  }
  // In front and active once shown: a window manager that keeps the focus
  // with the owner draws the box's title as inactive otherwise.
  QTimer::singleShot(0, &box, [&box, owner] {
    // Qt centres a box over its owner's top-level window; the owner inside
    // an MDI area is its own sub-window.
    if (owner && !owner->isWindow()) CentreOver(box, *owner);
    box.raise();
    box.activateWindow();
  });
  EndOnCloseRequest(box);
  box.exec();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == made[i]) return buttons[i].answer;
  // Closed without a button: the Cancel answer when there is one.
  for (const B& b : buttons)
    if (b.answer == vbCancel) return vbCancel;
  return def;
}

InputBoxAnswer QtFrontEnd::InputBox(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) {
  QInputDialog dlg(OwnerPlaced(ActiveWindowOf(*this)));
  dlg.setWindowFlags(DialogFrameFlags());
  dlg.setWindowTitle(Q(title.empty() ? QApplication::applicationName().toStdString() : title));
  dlg.setLabelText(Q(prompt));
  dlg.setTextValue(Q(defaultText));
  dlg.setOkButtonText(kOK);
  dlg.setCancelButtonText(kCancel);
  EndOnCloseRequest(dlg);
  if (dlg.exec() != QDialog::Accepted) return {false, ""};
  return {true, S(dlg.textValue())};
}

FileDialogAnswer QtFrontEnd::FileDialog(const FileDialogRequest& request) {
  QFileDialog dlg(OwnerPlaced(ActiveWindowOf(*this)));
  dlg.setWindowFlags(DialogFrameFlags());
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  const bool save = request.kind == FileDialogRequest::Save;
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile
                       : (request.flags & cdlOFNAllowMultiselect) ? QFileDialog::ExistingFiles
                                                                  : QFileDialog::ExistingFile);
  if (save && !(request.flags & cdlOFNOverwritePrompt)) dlg.setOption(QFileDialog::DontConfirmOverwrite);
  if (!request.title.empty()) dlg.setWindowTitle(Q(request.title));
  const QStringList filters = NameFilters(request.filter);
  if (!filters.isEmpty()) {
    dlg.setNameFilters(filters);
    const int i = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size())) - 1;
    dlg.selectNameFilter(filters[i]);
  }
  if (!request.initDir.empty()) dlg.setDirectory(Q(request.initDir));
  if (!request.defaultExt.empty()) dlg.setDefaultSuffix(Q(request.defaultExt));
  if (!request.fileName.empty()) {
    // A proposed file in a folder that is not made yet: Qt cannot open
    // that folder and would take the path as one below the working folder.
    // The dialog opens the nearest folder that is there and proposes the
    // rest of the path as the name, so the file goes where it was proposed.
    const QFileInfo proposed(Q(request.fileName));
    QString folder = proposed.absolutePath();
    while (proposed.isAbsolute() && !QFileInfo(folder).isDir() && QFileInfo(folder).path() != folder)
      folder = QFileInfo(folder).path();
    if (proposed.isAbsolute() && folder != proposed.absolutePath()) {
      dlg.setDirectory(folder);
      dlg.selectFile(QDir(folder).relativeFilePath(proposed.absoluteFilePath()));
    } else {
      dlg.selectFile(Q(request.fileName));
    }
  }
  EndOnCloseRequest(dlg);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  FileDialogAnswer a;
  a.ok = true;
  a.fileName = S(dlg.selectedFiles().first());
  a.filterIndex = filters.isEmpty() ? request.filterIndex : static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1;
  if (a.filterIndex < 1) a.filterIndex = request.filterIndex;
  return a;
}

PrinterDialogAnswer QtFrontEnd::PrinterDialog(const PrinterDialogRequest& request) {
  QDialog dlg(OwnerPlaced(ActiveWindowOf(*this)));
  dlg.setWindowFlags(DialogFrameFlags());
  dlg.setWindowTitle("Drucken");
  auto* form = new QFormLayout(&dlg);
  auto* printer = new QComboBox(&dlg);
  const std::string current = gfx::CurrentPrinter().DeviceName();
  for (gfx::Printer* p : gfx::Printers()) printer->addItem(Q(p->DeviceName()));
  printer->setCurrentText(Q(current));
  form->addRow("Drucker:", printer);
  auto* copies = new QSpinBox(&dlg);
  copies->setRange(1, 999);
  copies->setValue(std::max(1, request.copies));
  form->addRow("Exemplare:", copies);
  QSpinBox* from = nullptr;
  QSpinBox* to = nullptr;
  if (!(request.flags & cdlPDNoPageNums) && request.maxPage > 0) {
    from = new QSpinBox(&dlg);
    to = new QSpinBox(&dlg);
    from->setRange(request.minPage, request.maxPage);
    to->setRange(request.minPage, request.maxPage);
    from->setValue(request.fromPage);
    to->setValue(request.toPage);
    form->addRow("Von Seite:", from);
    form->addRow("Bis Seite:", to);
  }
  auto* buttons = new QDialogButtonBox(&dlg);
  buttons->addButton(kOK, QDialogButtonBox::AcceptRole);
  buttons->addButton(kCancel, QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  form->addRow(buttons);
  EndOnCloseRequest(dlg);
  if (dlg.exec() != QDialog::Accepted) return {};
  PrinterDialogAnswer a;
  a.ok = true;
  a.copies = copies->value();
  a.fromPage = from ? from->value() : request.fromPage;
  a.toPage = to ? to->value() : request.toPage;
  const std::string chosen = S(printer->currentText());
  a.printerName = chosen == current ? "" : chosen;
  return a;
}

Menu* QtFrontEnd::PopupMenu(Form& form, Menu& menu) {
  Sync();
  QMenu qmenu(WindowOf(form));
  std::function<void(QMenu*, Menu&)> fill = [&](QMenu* q, Menu& m) {
    for (Menu* item : m.VisibleItems()) {
      if (item->IsSeparator()) {
        q->addSeparator();
        continue;
      }
      const QString text = MenuItemText(item->Caption(), item->Shortcut());
      if (item->HasSubmenu()) {
        QMenu* sub = q->addMenu(text);
        sub->setEnabled(item->Enabled());
        fill(sub, *item);
        continue;
      }
      QAction* a = q->addAction(text);
      a->setEnabled(item->Enabled());
      a->setCheckable(item->Checked());
      a->setChecked(item->Checked());
      a->setData(item->hWnd());
    }
  };
  fill(&qmenu, menu);
  QAction* picked = qmenu.exec(QCursor::pos());
  if (!picked) return nullptr;
  return dynamic_cast<Menu*>(ControlFromHwnd(picked->data().toInt()));
}

void QtFrontEnd::Beep() { QApplication::beep(); }

}  // namespace ui::qt
