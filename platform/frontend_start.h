#pragma once
// The front end of a start that shows its windows (frontend.h chooses the
// front end of any start).
namespace ui {

// As StartFrontEnd (frontend.h), for a start that is about to show its
// windows, which do not run on unseen: false when there is no display to
// show them on, that is when $DISPLAY or $WAYLAND_DISPLAY names one that
// cannot be opened, or when neither is set and VTM_FRONTEND is not
// "headless" (nor "qt", Qt's offscreen platform). One line on standard
// error then names the display (or says there is none), and the program
// ends with 1. True otherwise, with `visual` as StartFrontEnd returns it.
// Where StartFrontEnd cannot open a display it names it on standard error
// and runs on without windows.
bool StartWindowFrontEnd(int& argc, char** argv, bool& visual);

}  // namespace ui
