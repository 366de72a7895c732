#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/forms_input.h"
#include "platform/forms_testutil.h"
#include "platform/scripted_frontend.h"
#include "platform/timers.h"

namespace {

using ui::testing::EventLog;
using ui::testing::Events;

class TimerForm : public ui::Form {
 public:
  TimerForm() : Form("TimerForm") {
    Timer1.SetInterval(1000);
    Timer1.Tick = [this] { ++ticks; };
  }
  int ticks = 0;
  ui::Timer Timer1{this, "Timer1"};
};

TEST(TimerTest, DoEventsRunsATimerOnceItIsDue) {
  TimerForm f;
  f.Load();
  ui::DoEvents();
  EXPECT_EQ(f.ticks, 0);
  ui::AdvanceClock(999);
  ui::DoEvents();
  EXPECT_EQ(f.ticks, 0);
  ui::AdvanceClock(1);
  ui::DoEvents();
  EXPECT_EQ(f.ticks, 1);
  ui::DoEvents();
  EXPECT_EQ(f.ticks, 1) << "not again before the next interval";
  ui::AdvanceClock(5000);
  ui::DoEvents();
  EXPECT_EQ(f.ticks, 2) << "a late timer ticks once, not once per missed interval";
  ui::RunFor(3000);
  EXPECT_EQ(f.ticks, 5);
}

TEST(TimerTest, StoppedTimersAndTimersOfUnloadedFormsDoNotTick) {
  TimerForm f;
  ui::RunFor(5000);
  EXPECT_EQ(f.ticks, 0) << "the form is not loaded";
  f.Load();
  f.Timer1.SetEnabled(false);
  ui::RunFor(5000);
  EXPECT_EQ(f.ticks, 0);
  ui::AdvanceClock(600);
  f.Timer1.SetEnabled(true);  // the wait starts anew
  ui::RunFor(999);
  EXPECT_EQ(f.ticks, 0);
  ui::RunFor(1);
  EXPECT_EQ(f.ticks, 1);
  f.Timer1.SetInterval(0);
  ui::RunFor(5000);
  EXPECT_EQ(f.ticks, 1);
  f.Timer1.SetInterval(500);
  ui::Unload(f);
  ui::RunFor(5000);
  EXPECT_EQ(f.ticks, 1);
}

TEST(TimerTest, AHandlerThatProcessesEventsDoesNotMeetItsOwnTimerAgain) {
  TimerForm f;
  ui::Timer fast{&f, "fast"};
  fast.SetInterval(100);
  int fastTicks = 0;
  fast.Tick = [&] { ++fastTicks; };
  f.Timer1.Tick = [&] {
    ++f.ticks;
    ui::AdvanceClock(2000);
    ui::DoEvents();  // the other timer runs in here, this one does not
  };
  f.Load();
  ui::AdvanceClock(1000);
  ui::DoEvents();
  EXPECT_EQ(f.ticks, 1);
  EXPECT_EQ(fastTicks, 1);
}

TEST(TimerTest, PostedEventsRunInOrderWithThoseTheyPost) {
  EventLog log;
  ui::PostEvent([&] {
    log.Add("a");
    ui::PostEvent([&] { log.Add("c"); });
  });
  ui::PostEvent([&] { log.Add("b"); });
  EXPECT_TRUE(ui::EventsPending());
  EXPECT_EQ(log.Take(), Events{});
  ui::DoEvents();
  EXPECT_EQ(log.Take(), (Events{"a", "b", "c"}));
  EXPECT_FALSE(ui::EventsPending());
}

TEST(TimerTest, TimersKeepTickingWhileAModalDialogIsOpen) {
  TimerForm main;
  main.Show();
  class Dialog : public ui::Form {
   public:
    Dialog() : Form("Dialog") { cmdOK.Click = [this] { Hide(); }; }
    ui::CommandButton cmdOK{this, "cmdOK"};
  } dlg;
  ui::TestFrontEnd().ExpectModal("Dialog", [&](ui::Form&) {
    ui::RunFor(2500);
    ui::user::Click(dlg.cmdOK);
  });
  dlg.Show(ui::vbModal, &main);
  EXPECT_EQ(main.ticks, 2);
}

}  // namespace

namespace {

TEST(TimerTest, MessageLoopRunsUntilTheMainWindowIsUnloaded) {
  TimerForm f;
  f.Timer1.Tick = [&] {
    if (++f.ticks == 3) ui::Unload(f);  // the poll finds the close request
  };
  f.Show();
  ui::RunMessageLoop([&] { return f.IsLoaded(); });
  EXPECT_EQ(f.ticks, 3);
  EXPECT_EQ(ui::TickCount(), 3000);
  // Nothing left that could run: the loop returns instead of hanging.
  TimerForm idle;
  idle.Show();
  idle.Timer1.SetEnabled(false);
  ui::RunMessageLoop([&] { return idle.IsLoaded(); });
  EXPECT_TRUE(idle.IsLoaded());
}

}  // namespace
