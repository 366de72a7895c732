#pragma once
// What the window manager does with the program's windows (private to
// platform/qt). A window that was just shown has no place yet: the window
// manager chooses one when it maps the window in its frame, some time
// after the show. A dialog centred over such a window before that lands
// where the owner was going to be, not where it is. And a dialog or box
// belongs to its owner: it gets no taskbar button of its own, also from a
// window manager (icewm) that lists the transient windows of a program.
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

namespace ui::qt {

// How long a dialog waits for its owner to be placed at most (a window
// manager that is slow to map it, or an owner shown minimised).
constexpr int kPlacementWaitMs = 1500;

// Watches the program's windows from now on: when each is placed, and the
// taskbar hint of every dialog before it maps. Installed once by the front
// end; further calls do nothing.
void WatchWindows();

// True once the window manager has shown the window in its frame (its
// first expose), and for every window that is not shown (nothing to wait
// for). A window stays placed when it is minimised or hidden later. On a
// platform without a window manager (Qt's offscreen one) a window stands
// where it was put from its show on: every window is placed, unless a
// test asks to wait for the expose as under a window manager.
bool IsPlaced(const QWidget& window);
void WaitForExposeAsUnderAWindowManager(bool wait);

// Runs `then` once `window` is placed, at the latest after `timeoutMs`;
// never inside the event that placed it (so that whatever else reacts to
// that event has run, e.g. the window's geometry is up to date), once,
// and only while `context` lives.
void WhenPlaced(QWidget& window, QObject* context, std::function<void()> then, int timeoutMs = kPlacementWaitMs);

// Runs the events until `window` (nullptr: none) is placed, at most
// `timeoutMs`. For boxes and standard dialogs, which are shown by their
// own modal loop.
void WaitUntilPlaced(QWidget* window, int timeoutMs = kPlacementWaitMs);

// The window flags of a dialog: a title bar with its close box, no
// minimise and maximise buttons (openbox shows them on every window that
// does not say otherwise).
Qt::WindowFlags DialogFrameFlags();

// A window that belongs to another one of the program: a dialog, box or
// tool window with a transient parent. It has no taskbar button.
bool BelongsToOwner(const QWidget& window);

// The decorations the window manager gives a window: its own once it is
// framed; before that Qt knows none, and those of the window `like`
// (placed already, nullptr: none) are the best guess.
QMargins ExpectedFrameMargins(const QWidget& window, const QWidget* like);

// Puts a window's frame (title bar included) at a point of the desktop (a
// plain move of a shown window places its inner area there, and under X11
// the title bar of a window at 0, 0 then lies above the screen), its
// decorations as ExpectedFrameMargins guesses them for a window that
// is not framed yet: Qt can only place its inner area then.
void MoveFrameTo(QWidget& window, QPoint at, const QWidget* like);

}  // namespace ui::qt
