/*
 * Pumps the events of the user interface: one ProcessEvents pass serves the front end, then the
 * posted actions, then the timers that are due, then the hooks. RunFor and RunMessageLoop repeat
 * that pass and, under the virtual clock, jump straight to the next due time instead of waiting.
 * They share one Loop, which has no lock, so the calls belong on one thread. Timers enter
 * themselves by window handle when built and leave when destroyed, and handlers may pump again or
 * add and remove things while a pass runs.
 */
#include "platform/timers.h"

#include "platform/eventhooks.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <stdexcept>
#include <thread>

#include "platform/forms_detail.h"
#include "platform/frontend.h"
#include "platform/vberror.h"

namespace ui {
namespace {

struct Loop {
  std::deque<std::function<void()>> queue;
  std::vector<std::int32_t> timers;  // window handles, in creation order
  bool virtualClock = false;
  std::int64_t virtualNow = 0;
  std::vector<std::pair<int, std::function<void()>>> hooks;  // in the order added
  int nextHook = 1;
};

// Never deleted, so timers destroyed while the program exits still find their list.
Loop& L() {
  static Loop* loop = new Loop;
  return *loop;
}

void EnsureInstalled() {
  static const bool installed = [] {
    SetDoEventsHandler(&ProcessEvents);
    return true;
  }();
  (void)installed;
}

Timer* TimerFromHwnd(std::int32_t id) { return dynamic_cast<Timer*>(ControlFromHwnd(id)); }

}  // namespace

namespace detail {
void ClearEventQueue() { L().queue.clear(); }
}  // namespace detail

std::int64_t TickCount() {
  if (L().virtualClock) return L().virtualNow;
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Existing timers keep the due times they got from the earlier clock until they restart or tick.
void UseVirtualClock(std::int64_t startMs) {
  L().virtualClock = true;
  L().virtualNow = startMs;
}

void UseRealClock() { L().virtualClock = false; }
bool IsVirtualClock() { return L().virtualClock; }

void AdvanceClock(std::int64_t ms) {
  if (!L().virtualClock) throw std::logic_error("AdvanceClock needs the virtual clock");
  if (ms > 0) L().virtualNow += ms;
}

// A timer of 100 ms started at 0 ticks at 100 and 200 in RunFor(250), and the clock ends at 250.
void RunFor(std::int64_t ms) {
  if (!L().virtualClock) throw std::logic_error("RunFor needs the virtual clock");
  const std::int64_t end = L().virtualNow + std::max<std::int64_t>(0, ms);
  ProcessEvents();
  for (int guard = 0; guard < 1000000; ++guard) {
    std::optional<std::int64_t> due = NextTimerDue();
    if (!due || *due > end) break;
    if (*due > L().virtualNow) L().virtualNow = *due;
    ProcessEvents();
  }
  L().virtualNow = end;
  ProcessEvents();
}

void RunMessageLoop(const std::function<bool()>& running, int pollMs) {
  while (running()) {
    ProcessEvents();
    if (!running()) break;
    const std::optional<std::int64_t> due = NextTimerDue();
    if (L().virtualClock) {
      if (EventsPending()) continue;
      // With no event and no running timer, virtual time has nothing to move to, so the loop ends
      // even though running() still holds.
      if (!due) return;
      if (*due > L().virtualNow) L().virtualNow = *due;
      continue;
    }
    if (EventsPending()) continue;
    std::int64_t wait = pollMs;
    // Sleeps until the next timer but at most pollMs, since running() is not looked at during a
    // sleep; an overdue timer gives 0.
    if (due) wait = std::min<std::int64_t>(wait, std::max<std::int64_t>(0, *due - TickCount()));
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
  }
}

void PostEvent(std::function<void()> action) {
  EnsureInstalled();
  L().queue.push_back(std::move(action));
}

bool EventsPending() { return !L().queue.empty(); }

std::optional<std::int64_t> NextTimerDue() {
  EnsureInstalled();
  std::optional<std::int64_t> next;
  for (std::int32_t id : L().timers) {
    Timer* t = TimerFromHwnd(id);
    if (!t || !t->Running()) continue;
    if (!next || t->DueAt() < *next) next = t->DueAt();
  }
  return next;
}

// Ticks a timer; a friend of Timer.
struct TimerAccess {
  static void Tick(Timer& t, std::int64_t now) {
    if (t.ticking_) return;  // a handler that pumps does not meet its own timer again
    // Set before the handler runs, so that an interval the handler sets itself wins. It counts
    // from now, so missed ticks are not made up: a 100 ms timer due at 100 but served at 350 ticks
    // once and is next due at 450.
    t.dueAt_ = now + t.interval_;
    t.ticking_ = true;
    // The handler may destroy the timer, so afterwards it is looked up by handle and t is not
    // touched.
    const std::int32_t id = t.hWnd();
    try {
      t.Tick();
    } catch (...) {
      if (Timer* still = TimerFromHwnd(id)) still->ticking_ = false;
      throw;
    }
    if (Timer* still = TimerFromHwnd(id)) still->ticking_ = false;
  }
};

void ProcessEvents() {
  EnsureInstalled();
  detail::EventScope scope;  // forms unloaded in here are destroyed afterwards
  Current().ProcessEvents();
  Loop& loop = L();
  // Posted events, including those they post, with a bound against an
  // event that keeps posting itself.
  for (int guard = 0; guard < 100000 && !loop.queue.empty(); ++guard) {
    // Taken out before it runs, because the action may pump or clear the queue itself.
    std::function<void()> action = std::move(loop.queue.front());
    loop.queue.pop_front();
    action();
  }
  const std::int64_t now = TickCount();
  // Walks a copy, as handlers can create or destroy timers; new ones are not part of this round.
  for (std::int32_t id : std::vector<std::int32_t>(loop.timers)) {
    Timer* t = TimerFromHwnd(id);
    if (t && t->Running() && t->DueAt() <= now) TimerAccess::Tick(*t, now);
  }
  // A hook may remove itself or another one while it runs.
  for (int id : [&] {
         std::vector<int> ids;
         for (const auto& h : loop.hooks) ids.push_back(h.first);
         return ids;
       }()) {
    auto it = std::find_if(loop.hooks.begin(), loop.hooks.end(), [&](const auto& h) { return h.first == id; });
    if (it == loop.hooks.end()) continue;
    // Runs a copy: a hook that removes itself would otherwise destroy the stored function during
    // its own call.
    std::function<void()> hook = it->second;
    hook();
  }
}

int AddEventHook(std::function<void()> hook) {
  EnsureInstalled();
  Loop& loop = L();
  loop.hooks.emplace_back(loop.nextHook, std::move(hook));
  return loop.nextHook++;
}

void RemoveEventHook(int id) {
  auto& v = L().hooks;
  v.erase(std::remove_if(v.begin(), v.end(), [&](const auto& h) { return h.first == id; }), v.end());
}

// ---- Timer ------------------------------------------------------------------------

Timer::Timer(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::Timer, design) {
  EnsureInstalled();
  L().timers.push_back(hWnd());
  Restart();
}

Timer::~Timer() {
  auto& v = L().timers;
  v.erase(std::remove(v.begin(), v.end(), hWnd()), v.end());
}

void Timer::SetInterval(int ms) {
  // 0 is allowed and stops the timer, because Running needs an interval above 0.
  if (ms < 0 || ms > 65535) vb::Raise(vb::errInvalidProperty);
  interval_ = ms;
  Restart();
  Changed("Interval");
}

void Timer::SetEnabled(bool v) {
  Control::SetEnabled(v);
  // Starts a full interval again, even when the value did not change.
  Restart();
}

bool Timer::Running() const { return Enabled() && interval_ > 0 && Parent().IsLoaded(); }

void Timer::Restart() { dueAt_ = TickCount() + interval_; }

void Timer::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const Timer*>(&source)) interval_ = s->interval_;
  Restart();
}

void Timer::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"Interval", std::int64_t{interval_}});
}

}  // namespace ui
