// The MDI window closes with its children first, and its Resize sees the
// window state it was resized to.
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/forms_testutil.h"

namespace {

using ui::testing::EventLog;
using ui::testing::Events;

class Shell : public ui::MDIForm {
 public:
  explicit Shell(EventLog& log) : MDIForm("Shell", {.width = 9000, .height = 7000}), log_(log) {}
  void Form_QueryUnload(int& Cancel, int UnloadMode) override {
    log_.Add("Shell.QueryUnload " + std::to_string(UnloadMode));
    Cancel = cancel;
  }
  void Form_Unload(int&) override { log_.Add("Shell.Unload children " + std::to_string(LoadedChildren())); }
  void Form_Resize() override { log_.Add("Shell.Resize " + std::to_string(WindowState())); }
  int LoadedChildren() const { return static_cast<int>(Children().size()); }
  int cancel = 0;

 private:
  EventLog& log_;
};

class Child : public ui::Form {
 public:
  Child(std::string name, EventLog& log) : Form(std::move(name), {.mdiChild = true}), log_(log) {}
  void Form_QueryUnload(int& Cancel, int UnloadMode) override {
    log_.Add(Name() + ".QueryUnload " + std::to_string(UnloadMode));
    Cancel = cancel;
  }
  void Form_Unload(int&) override { log_.Add(Name() + ".Unload"); }
  int cancel = 0;

 private:
  EventLog& log_;
};

struct MdiFixture : ::testing::Test {
  void SetUp() override {
    shell.Show();
    a.Show();
    b.Show();
    log.Take();
  }
  void TearDown() override { ui::ResetForms(); }
  EventLog log;
  Shell shell{log};
  Child a{"A", log};
  Child b{"B", log};
};

TEST_F(MdiFixture, ClosingTheMdiWindowAsksAndUnloadsEveryChildFirst) {
  EXPECT_TRUE(ui::user::Close(shell));
  EXPECT_EQ(log.Take(), (Events{"Shell.QueryUnload 0", "A.QueryUnload 4", "B.QueryUnload 4",
                                "A.Unload", "B.Unload", "Shell.Unload children 0"}));
  EXPECT_FALSE(shell.IsLoaded());
  EXPECT_FALSE(a.IsLoaded());
  EXPECT_FALSE(b.IsLoaded());
}

TEST_F(MdiFixture, AChildOrTheMdiWindowThatRefusesKeepsEverythingOpen) {
  b.cancel = 1;
  EXPECT_FALSE(ui::Unload(shell));
  EXPECT_EQ(log.Take(), (Events{"Shell.QueryUnload 1", "A.QueryUnload 4", "B.QueryUnload 4"}));
  EXPECT_TRUE(shell.IsLoaded() && a.IsLoaded() && b.IsLoaded());
  b.cancel = 0;
  shell.cancel = 1;
  EXPECT_FALSE(ui::Unload(shell));
  EXPECT_EQ(log.Take(), (Events{"Shell.QueryUnload 1"}));
  EXPECT_TRUE(a.IsLoaded() && b.IsLoaded());
  // A child closed on its own leaves the MDI window as it is.
  EXPECT_TRUE(ui::user::Close(a));
  EXPECT_EQ(log.Take(), (Events{"A.QueryUnload 0", "A.Unload"}));
  EXPECT_TRUE(shell.IsLoaded());
  EXPECT_EQ(shell.LoadedChildren(), 1);
}

TEST_F(MdiFixture, ResizeSeesTheNewWindowState) {
  shell.SetWindowState(ui::vbMinimized);
  shell.SetWindowState(ui::vbNormal);
  shell.SetWindowState(ui::vbMaximized);
  shell.SetWindowState(ui::vbMaximized);
  EXPECT_EQ(log.Take(), (Events{"Shell.Resize 1", "Shell.Resize 0", "Shell.Resize 2"}));
}

}  // namespace
