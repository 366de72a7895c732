#pragma once
// Timers, the clock of the forms model and the window event queue.
//
// Nothing runs behind the program's back: posted events (focus moves,
// events a control posts) and due timers run only when window events are
// processed, that is in ui::DoEvents() (frontend.h) or in a modal loop. The
// clock is the real monotonic clock, or a virtual clock that only moves
// when a test moves it.
#include <cstdint>
#include <functional>

#include "platform/forms.h"

namespace ui {

// ---- Clock ------------------------------------------------------------------

// Milliseconds of the forms model's clock.
std::int64_t TickCount();
// Switches to a virtual clock standing at `startMs` (tests), or back to
// the real clock.
void UseVirtualClock(std::int64_t startMs = 0);
void UseRealClock();
bool IsVirtualClock();
// Moves the virtual clock forward; runs nothing by itself.
void AdvanceClock(std::int64_t ms);
// Lets `ms` of virtual time pass as a running program would: the clock
// moves to each timer's due time in turn and window events are processed
// there, then it moves to the end.
void RunFor(std::int64_t ms);

// ---- Event queue ------------------------------------------------------------

// Queues an action to run when window events are processed next.
void PostEvent(std::function<void()> action);
bool EventsPending();
// Processes window events once: the posted events (including those they
// post), then every due timer once. This is what ui::DoEvents() runs.
void ProcessEvents();
// Time of the next due timer (nothing when no timer runs).
std::optional<std::int64_t> NextTimerDue();

// The message loop of a program without a visual front end: processes
// window events and waits for the next due timer (at most `pollMs` at a
// time, so `running` is asked again) as long as `running` says so. With
// the virtual clock it moves the clock to the next due timer instead of
// waiting, and returns when nothing is left that could ever run.
void RunMessageLoop(const std::function<bool()>& running, int pollMs = 50);

// ---- Timer control ------------------------------------------------------------

// The event is called Tick here because a member may not carry its class's
// name; the classic handler name stays: Timer1.Tick = [this] { Timer1_Timer(); };
#define UI_TIMER_EVENTS(X) X(Tick)
UI_EVENT_SET(Timer, UI_TIMER_EVENTS)

class Timer : public Control, public TimerEvents {
 public:
  using Events = TimerEvents;
  using ArrayEvents = TimerArrayEvents;
  Timer(Form* form, std::string name, const Design& design = {});
  ~Timer() override;

  // Milliseconds between ticks; 0 stops the timer. Setting it (or Enabled)
  // starts the wait anew.
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  void SetEnabled(bool v) override;
  // True while the timer counts (enabled, interval > 0, form loaded).
  bool Running() const;
  std::int64_t DueAt() const { return dueAt_; }

  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;

 private:
  friend struct TimerAccess;
  void Restart();
  int interval_ = 0;
  std::int64_t dueAt_ = 0;
  bool ticking_ = false;
};

}  // namespace ui
