#pragma once
// Internals shared by the files of the forms model (not for programs).
#include <cstdint>

#include "platform/forms.h"

namespace ui::detail {

// Carries out a focus move now (Validate, LostFocus, GotFocus); false when
// the target cannot take the focus or Validate kept it where it was. With
// `selectText` (the keyboard moved the focus) a single-line text box that
// takes the focus has its whole text selected before its GotFocus, so that
// typing replaces the value; a GotFocus of its own may choose otherwise.
bool MoveFocus(std::int32_t targetHwnd, bool selectText = false);
// Moves activation between the program's forms.
void RequestActivation(Form* f);
// The Unload statement; without `askQueryUnload` the caller has asked
// QueryUnload already.
bool UnloadForm(Form& f, int unloadMode, bool askQueryUnload);
// Unloads an MDI window with its children: QueryUnload of the MDI window,
// then of every child (vbFormMDIForm), then the children's Unload, then the
// MDI window's own; any of them may cancel the whole.
bool UnloadMDIForm(MDIForm& mdi, int unloadMode);
// Drops every queued event (a fresh run).
void ClearEventQueue();

// The manual drag in progress: its source, the control under the pointer
// and the pointer's position there.
extern std::int32_t g_dragSource;
extern std::int32_t g_dragOver;
extern double g_dragX, g_dragY;

// While keystrokes of SendKeys are delivered, the person's actions do not
// process events first (the keys themselves are such events).
extern int g_deliveringKeys;

// While a person's action lets the events pending before it run (the
// posted events and due timers), before the action itself takes effect.
// A visual front end that is delivering that action takes no more of its
// own window events then: they came after it (the next keys typed).
extern int g_pumpBeforeAction;

}  // namespace ui::detail
