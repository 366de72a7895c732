#pragma once
// Work that runs each time window events are processed (ui::DoEvents, the
// message loops), after the posted events and the due timers: a transfer
// moving its data while the program waits. Defined with the event queue
// (timers.cpp).
#include <functional>

namespace ui {

// Adds a hook; returns its id for RemoveEventHook. A hook may remove
// itself, or add and remove others, while it runs.
int AddEventHook(std::function<void()> hook);
void RemoveEventHook(int id);

}  // namespace ui
