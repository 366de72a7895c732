// The MDI window closes with its children first, its Resize sees the
// window state it was resized to, and it arranges its children inside the
// area its docked bars leave.
#include <gtest/gtest.h>

#include "platform/controls_picture.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/forms_testutil.h"
#include "platform/vberror.h"

namespace {

using ui::testing::EventLog;
using ui::testing::Events;

// Each entry carries the value that mattered when the handler ran: the unload mode, the children
// still loaded, or the window state. The tests can then check state and order by comparing text
// alone.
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
  // Copied into Cancel at each QueryUnload, so a test can let one close attempt fail and the next
  // pass by changing it between them.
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

// The log is declared before the windows because they hold a reference to it. Members are
// destroyed in reverse order, so it also outlives them.
struct MdiFixture : ::testing::Test {
  void SetUp() override {
    shell.Show();
    a.Show();
    b.Show();
    // Drops what showing the three windows logged, so that each test compares only its own events.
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
  // Mode 0 is a close by the user, and 4 is the vbFormMDIForm that UnloadMDIForm passes to the
  // children. Both children are asked before either unloads, and the shell's own Unload then
  // counts none left.
  EXPECT_EQ(log.Take(), (Events{"Shell.QueryUnload 0", "A.QueryUnload 4", "B.QueryUnload 4",
                                "A.Unload", "B.Unload", "Shell.Unload children 0"}));
  EXPECT_FALSE(shell.IsLoaded());
  EXPECT_FALSE(a.IsLoaded());
  EXPECT_FALSE(b.IsLoaded());
}

TEST_F(MdiFixture, AChildOrTheMdiWindowThatRefusesKeepsEverythingOpen) {
  b.cancel = 1;
  EXPECT_FALSE(ui::Unload(shell));
  // A has already agreed when B refuses, but nothing unloads until the asking loop has finished,
  // so A stays loaded too.
  EXPECT_EQ(log.Take(), (Events{"Shell.QueryUnload 1", "A.QueryUnload 4", "B.QueryUnload 4"}));
  EXPECT_TRUE(shell.IsLoaded() && a.IsLoaded() && b.IsLoaded());
  b.cancel = 0;
  shell.cancel = 1;
  EXPECT_FALSE(ui::Unload(shell));
  // The shell is asked before its children, and its refusal ends the attempt before A or B hears
  // of it.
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
  // The window is already maximised, so this fourth call adds no Resize.
  shell.SetWindowState(ui::vbMaximized);
  EXPECT_EQ(log.Take(), (Events{"Shell.Resize 1", "Shell.Resize 0", "Shell.Resize 2"}));
}

TEST_F(MdiFixture, ArrangementsFillTheAreaTheDockedBarsLeave) {
  ui::PictureBox bar{&shell, "bar", {.height = 600}};
  bar.SetAlign(ui::vbAlignTop);
  const ui::MDIForm::ClientArea area = shell.MDIClientArea();
  EXPECT_DOUBLE_EQ(area.top, 600);
  EXPECT_DOUBLE_EQ(area.width, shell.ScaleWidth());
  EXPECT_DOUBLE_EQ(area.height, shell.ScaleHeight() - 600);
  // Expected places for the first child (a) and the second (b). With two children, tiling
  // horizontally puts b at 1 * h / 2, and cascading shifts it by 1 * 300 both ways.
  struct Case {
    int arrangement;
    double aLeft, aTop, aWidth, aHeight, bLeft, bTop;
  };
  const double w = area.width, h = area.height;
  const Case cases[] = {
      {ui::vbTileHorizontal, 0, 0, w, h / 2, 0, h / 2},
      {ui::vbTileVertical, 0, 0, w / 2, h, w / 2, 0},
      {ui::vbCascade, 0, 0, w * 2 / 3, h * 2 / 3, 300, 300},
  };
  for (const Case& c : cases) {
    shell.Arrange(c.arrangement);
    EXPECT_EQ(shell.LastArrangement(), c.arrangement);
    EXPECT_DOUBLE_EQ(a.Left(), c.aLeft) << c.arrangement;
    EXPECT_DOUBLE_EQ(a.Top(), c.aTop) << c.arrangement;
    EXPECT_DOUBLE_EQ(a.Width(), c.aWidth) << c.arrangement;
    EXPECT_DOUBLE_EQ(a.Height(), c.aHeight) << c.arrangement;
    EXPECT_DOUBLE_EQ(b.Left(), c.bLeft) << c.arrangement;
    EXPECT_DOUBLE_EQ(b.Top(), c.bTop) << c.arrangement;
  }
  // A minimised child keeps its place and leaves the whole area to the other.
  b.SetWindowState(ui::vbMinimized);
  // Only a is counted now, so n is 1 and its height is h / 1.
  shell.Arrange(ui::vbTileHorizontal);
  EXPECT_DOUBLE_EQ(a.Height(), h);
  // 4 is past vbArrangeIcons, the last arrangement accepted.
  EXPECT_THROW(shell.Arrange(4), vb::Error);
}

}  // namespace
