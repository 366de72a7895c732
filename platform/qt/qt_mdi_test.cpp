// MDI windows on screen: the children live as sub-windows in the area the
// MDI window's docked bars leave, follow the model's arrangements and
// activation, and the window list menu lists and activates them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>

#include "platform/controls_picture.h"
#include "platform/forms.h"
#include "platform/menu.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_mdi.h"
#include "platform/qt/qt_window.h"
#include "platform/scripted_frontend.h"

namespace ui::qt {
namespace {

QtFrontEnd& Fe() {
  static QtFrontEnd* fe = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "platform_qt_tests";
    static char* argv[] = {name, nullptr};
    return Create(argc, argv);
  }();
  return *fe;
}

class Shell : public MDIForm {
 public:
  Shell() : MDIForm("Shell", {.width = 9000, .height = 7000, .caption = "Shell"}) {
    bar.SetAlign(vbAlignTop);
    mnuWindow.SetWindowList(true);
  }
  PictureBox bar{this, "bar", {.height = 600}};
  Menu mnuWindow{this, "mnuWindow", {.caption = "&Fenster"}};
  Menu mnuTile{this, "mnuTile", {.container = &mnuWindow, .caption = "Nebeneinander"}};
};

class Child : public Form {
 public:
  explicit Child(const std::string& name) : Form(name, {.width = 3000, .height = 2000, .caption = name, .mdiChild = true}) {}
};

class QtMdiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrent(&Fe());
    Fe().ClearErrors();
    shell.Show();
    a.Show();
    b.Show();
    Fe().Sync();
    QApplication::processEvents();
  }
  void TearDown() override {
    EXPECT_TRUE(Fe().Errors().empty()) << Fe().Errors().front();
    ResetForms();
    Fe().Sync();
    SetCurrent(&TestFrontEnd());
  }
  QMdiSubWindow* Sub(const Form& f) { return MdiSubWindowOf(*Fe().WindowOf(f)); }
  QMdiArea* Area() { return MdiAreaOf(*Fe().WindowOf(shell)); }
  QMenu* WindowMenu() {
    auto* bar = Fe().WindowOf(shell)->findChild<QMenuBar*>();
    for (QAction* act : bar->actions())
      if (act->menu() && act->text() == "&Fenster") return act->menu();
    return nullptr;
  }
  double Tpp() { return Fe().TwipsPerPixel(); }

  Shell shell;
  Child a{"A"}, b{"B"};
};

TEST_F(QtMdiTest, ChildrenAreSubWindowsOfTheAreaBelowTheDockedBar) {
  ASSERT_NE(Area(), nullptr);
  ASSERT_NE(Sub(a), nullptr);
  ASSERT_NE(Sub(b), nullptr);
  EXPECT_EQ(Sub(a)->mdiArea(), Area());
  EXPECT_EQ(Area()->subWindowList().size(), 2);
  EXPECT_TRUE(Sub(a)->isVisible());
  EXPECT_EQ(Sub(a)->windowTitle(), "A");
  EXPECT_EQ(Area()->y(), static_cast<int>(600 / Tpp() + 0.5));
  EXPECT_EQ(MdiSubWindowOf(*Fe().WindowOf(shell)), nullptr);
  // The last one shown is the active child, on screen too.
  EXPECT_EQ(shell.ActiveMDIChild(), &b);
  EXPECT_EQ(Area()->activeSubWindow(), Sub(b));
}

TEST_F(QtMdiTest, SubWindowsFollowTheModelsArrangements) {
  const MDIForm::ClientArea area = shell.MDIClientArea();
  shell.Arrange(vbTileVertical);
  Fe().Sync();
  EXPECT_EQ(Sub(a)->x(), 0);
  EXPECT_NEAR(Sub(b)->x(), area.width / 2 / Tpp(), 1);
  EXPECT_EQ(Sub(a)->y(), Sub(b)->y());
  EXPECT_NEAR(Sub(a)->width(), area.width / 2 / Tpp(), 1);
  shell.Arrange(vbTileHorizontal);
  Fe().Sync();
  EXPECT_EQ(Sub(a)->x(), Sub(b)->x());
  EXPECT_NEAR(Sub(b)->y(), area.height / 2 / Tpp(), 1);
  EXPECT_NEAR(Sub(a)->height(), area.height / 2 / Tpp(), 1);
  shell.Arrange(vbCascade);
  Fe().Sync();
  EXPECT_NEAR(Sub(b)->x() - Sub(a)->x(), 300 / Tpp(), 1);
  EXPECT_NEAR(Sub(b)->y() - Sub(a)->y(), 300 / Tpp(), 1);
}

TEST_F(QtMdiTest, TheWindowListNamesTheChildrenAndActivatesTheChosenOne) {
  QMenu* menu = WindowMenu();
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  QStringList texts;
  QAction* first = nullptr;
  for (QAction* act : menu->actions()) {
    if (act->isSeparator()) continue;
    texts << act->text();
    if (act->text() == "&1 A") first = act;
  }
  EXPECT_EQ(texts, (QStringList{"Nebeneinander", "&1 A", "&2 B"}));
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->isChecked());
  first->trigger();
  Fe().Sync();
  EXPECT_EQ(ActiveForm(), &a);
  EXPECT_EQ(Area()->activeSubWindow(), Sub(a));
  // Opened again, the list is made anew: no item twice, the tick moved.
  emit menu->aboutToShow();
  int items = 0;
  for (QAction* act : menu->actions())
    if (!act->isSeparator()) {
      ++items;
      if (act->text() == "&1 A") {
        EXPECT_TRUE(act->isChecked());
      }
    }
  EXPECT_EQ(items, 3);
}

TEST_F(QtMdiTest, ClosingAChildOrTheShellLeavesNoSubWindowBehind) {
  Sub(a)->close();
  QApplication::processEvents();
  Fe().Sync();
  EXPECT_FALSE(a.IsLoaded());
  QApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Area()->subWindowList().size(), 1);
  // The shell goes with its remaining child.
  Unload(shell);
  Fe().Sync();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(b.IsLoaded());
  EXPECT_EQ(Fe().WindowOf(b), nullptr);
  EXPECT_EQ(Fe().WindowOf(shell), nullptr);
}

TEST_F(QtMdiTest, MovingOrSizingASubWindowByHandMovesOrSizesTheForm) {
  Sub(a)->move(40, 30);
  QApplication::processEvents();
  EXPECT_NEAR(a.Left(), 40 * Tpp(), Tpp());
  EXPECT_NEAR(a.Top(), 30 * Tpp(), Tpp());
  Sub(a)->resize(250, 180);
  QApplication::processEvents();
  EXPECT_NEAR(a.Width(), 250 * Tpp(), Tpp());
  EXPECT_NEAR(a.Height(), 180 * Tpp(), Tpp());
  EXPECT_EQ(Sub(a)->size(), QSize(250, 180)) << "the model's answer leaves it there";
}

}  // namespace
}  // namespace ui::qt
