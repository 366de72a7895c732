// MDI windows on screen: the children live as sub-windows in the area the
// MDI window's docked bars leave, follow the model's arrangements and
// activation, and the window list menu lists and activates them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <algorithm>
#include <QTimer>
#include <QWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>

#include "platform/controls_picture.h"
#include "platform/frontend.h"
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
  // What Qt's sub-window frame takes more than the classic frame of a child
  // (two borders of 15 twips, and a caption of 240 twips): the sub-window
  // is larger by it, so that the child's inner area keeps its size.
  QSize Extra(const Form& f) {
    const QMargins m = Sub(f)->contentsMargins();
    return QSize(m.left() + m.right() - static_cast<int>(30 / Tpp() + 0.5),
                 m.top() + m.bottom() - static_cast<int>(270 / Tpp() + 0.5));
  }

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
  EXPECT_NEAR(Sub(a)->width(), area.width / 2 / Tpp() + Extra(a).width(), 1);
  shell.Arrange(vbTileHorizontal);
  Fe().Sync();
  EXPECT_EQ(Sub(a)->x(), Sub(b)->x());
  EXPECT_NEAR(Sub(b)->y(), area.height / 2 / Tpp(), 1);
  EXPECT_NEAR(Sub(a)->height(), area.height / 2 / Tpp() + Extra(a).height(), 1);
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
  // A window that is not the active one has no tick box at all (an empty
  // one beside each would read as a choice to tick).
  EXPECT_FALSE(first->isCheckable());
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
      if (act->text() == "&2 B") {
        EXPECT_FALSE(act->isCheckable());
      }
    }
  EXPECT_EQ(items, 3);
}

// Two project windows side by side at 1024 x 768: a caption that is a
// path shows the project's name first, so a narrow title bar still names
// it; the window list too. The form keeps its caption.
TEST_F(QtMdiTest, ACaptionThatIsAPathShowsTheNameBeforeTheFolder) {
  const std::string path = "/home/anna/Documents/Eigene Auslegungen/2026/DEMO.VYD";
  a.SetCaption(path);
  Fe().Sync();
  QApplication::processEvents();
  EXPECT_EQ(Sub(a)->windowTitle(),
            QString::fromUtf8("DEMO.VYD \u2013 /home/anna/Documents/Eigene Auslegungen/2026"));
  EXPECT_EQ(a.Caption(), path);
  EXPECT_EQ(Sub(b)->windowTitle(), "B");  // no path: as it is
  QMenu* menu = WindowMenu();
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  QStringList texts;
  for (QAction* act : menu->actions())
    if (!act->isSeparator()) texts << act->text();
  EXPECT_TRUE(texts.contains(QString::fromUtf8("&1 DEMO.VYD \u2013 /home/anna/Documents/Eigene Auslegungen/2026")))
      << texts.join("|").toStdString();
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
  EXPECT_NEAR(a.Width(), (250 - Extra(a).width()) * Tpp(), Tpp());
  EXPECT_NEAR(a.Height(), (180 - Extra(a).height()) * Tpp(), Tpp());
  EXPECT_EQ(Sub(a)->size(), QSize(250, 180)) << "the model's answer leaves it there";
}

TEST_F(QtMdiTest, AChildsInnerAreaIsAsHighAsItsFormSaysWhateverQtsTitleBarTakes) {
  // The launcher's project window sizes itself to its rows of buttons: a
  // higher title bar than the classic one must not cut the bottom row.
  for (Child* c : {&a, &b}) {
    QWidget* inner = Fe().WindowOf(*c);
    EXPECT_EQ(inner->height(), static_cast<int>(c->ScaleHeight() * c->TwipsPerUnit() / Tpp() + 0.5)) << c->Name();
    EXPECT_EQ(inner->width(), static_cast<int>(c->ScaleWidth() * c->TwipsPerUnit() / Tpp() + 0.5)) << c->Name();
  }
}

// The project data dialog of a project window: a fixed dialog whose owner
// is an MDI child.
class ChildDialog : public Form {
 public:
  ChildDialog() : Form("ChildDialog", {.width = 2400, .height = 1500, .caption = "Projektdaten", .borderStyle = vbFixedDialog}) {}
};

TEST_F(QtMdiTest, ADialogOwnedByAChildStandsOverTheChildAndBelongsToTheMdiWindow) {
  // The child away from the area's centre, so that the two centres differ.
  Sub(a)->move(0, 0);
  Sub(b)->move(260, 200);
  QApplication::processEvents();
  Fe().Sync();
  QWidget* shellWindow = Fe().WindowOf(shell);
  const QRect childOnScreen(Sub(b)->mapToGlobal(QPoint(0, 0)), Sub(b)->size());
  ASSERT_GT((childOnScreen.center() - shellWindow->frameGeometry().center()).manhattanLength(), 40);

  ChildDialog dialog;
  QPoint centre;
  bool dialogType = false, transientToShell = false;
  QTimer::singleShot(50, [&] {
    QWidget* w = Fe().WindowOf(dialog);
    if (w) {
      centre = w->frameGeometry().center();
      dialogType = w->windowType() == Qt::Dialog;
      transientToShell = w->windowHandle() && w->windowHandle()->transientParent() == shellWindow->windowHandle();
    }
    dialog.Hide();
  });
  dialog.Show(vbModal, &b);
  EXPECT_TRUE(dialogType);
  EXPECT_TRUE(transientToShell) << "the window manager gives a dialog without its owner's frame a taskbar button";
  EXPECT_LE((centre - childOnScreen.center()).manhattanLength(), 2)
      << centre.x() << "," << centre.y() << " for " << childOnScreen.center().x() << "," << childOnScreen.center().y();
  EXPECT_FALSE(Fe().WindowOf(b)->testAttribute(Qt::WA_NativeWindow)) << "the child got a native window of its own";

  // A box the child's code opens for itself stands over the child as well.
  QPoint boxCentre;
  QWidget* boxParent = nullptr;
  QTimer::singleShot(100, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      boxCentre = box->frameGeometry().center();
      boxParent = box->parentWidget();
      if (auto* d = qobject_cast<QDialog*>(box)) d->accept();
    }
  });
  MsgBoxOwned(b.hWnd(), "Dieses Projekt verwendet eine andere Preisliste.", vbInformation, "Info");
  EXPECT_EQ(boxParent, Fe().WindowOf(b));
  EXPECT_LE((boxCentre - childOnScreen.center()).manhattanLength(), 2) << boxCentre.x() << "," << boxCentre.y();
}

// The project data dialog is larger than the project window in the area's
// corner: centred over the window it would hide it and stand in the
// screen's corner; it stands over the MDI window instead.
class LargeChildDialog : public Form {
 public:
  LargeChildDialog()
      : Form("LargeChildDialog", {.width = 8000, .height = 6000, .caption = "Projektdaten", .borderStyle = vbFixedDialog}) {}
};

TEST_F(QtMdiTest, ADialogLargerThanTheChildThatOwnsItStandsOverTheMdiWindow) {
  Sub(a)->move(0, 0);
  Sub(b)->move(0, 0);
  QApplication::processEvents();
  Fe().Sync();
  QWidget* shellWindow = Fe().WindowOf(shell);
  LargeChildDialog dialog;
  QRect frame;
  QTimer::singleShot(50, [&] {
    if (QWidget* w = Fe().WindowOf(dialog)) frame = w->frameGeometry();
    dialog.Hide();
  });
  dialog.Show(vbModal, &b);
  ASSERT_TRUE(frame.isValid());
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect desk = screen->availableGeometry();
  QPoint expected = shellWindow->frameGeometry().center();
  // Inside the screen, as every window.
  expected.setX(std::clamp(expected.x(), desk.left() + frame.width() / 2, desk.right() - frame.width() / 2));
  expected.setY(std::clamp(expected.y(), desk.top() + frame.height() / 2, desk.bottom() - frame.height() / 2));
  EXPECT_LE((frame.center() - expected).manhattanLength(), 3)
      << frame.center().x() << "," << frame.center().y() << " for " << expected.x() << "," << expected.y();
}

}  // namespace
}  // namespace ui::qt
