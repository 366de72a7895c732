#pragma once
// The desktop's activation across program starts, as desktop launchers
// hand it on (startup notification): a program started from one of our
// windows gets the time of the person's click, so that the window manager
// brings its first window to the front instead of leaving it behind the
// window that was clicked.
#include <cstdint>
#include <string>

class QWidget;

namespace ui::qt {

// Before the QApplication is made: keeps the startup notification id we
// were started with (DESKTOP_STARTUP_ID), which the toolkit takes away.
void KeepStartupId();
// Once the QApplication runs on X11: follows the times of the person's
// clicks and keys, hands programs we start a startup id of their own with
// that time (announced to the window manager), and gives our own first
// window the id and time we were started with.
void StartActivation();
// The user time in a startup id ("..._TIME1234"); 0 when it has none.
std::uint32_t StartupTime(const std::string& id);
// Gives `w`, shown as our first window, the id and time we were started
// with (once; nothing when we were started without).
void HandActivationTo(QWidget& w);

}  // namespace ui::qt
