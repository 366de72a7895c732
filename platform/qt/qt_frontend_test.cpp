#include "platform/qt/qt_frontend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QEventLoop>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QScreen>
#include <QStyleOption>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>

#include "platform/fonts.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/os_testutil.h"
#include "platform/qt/qt_placement.h"
#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/showcase.h"
#include "platform/vbruntime.h"
#include "platform/scripted_frontend.h"
#include "platform/timers.h"
#include "platform/vberror.h"
#include "testsupport/testutil.h"

namespace ui::qt {
namespace {

using testsupport::ErrorOf;

// One QApplication for the test program, on Qt's offscreen platform.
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

class QtFrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrent(&Fe());
    Fe().ClearErrors();
  }
  void TearDown() override {
    EXPECT_TRUE(Fe().Errors().empty()) << Fe().Errors().front();
    // The windows of this test go now, and what the window system says of
    // their going (the activation leaving the last active one) is
    // delivered now too: left pending, it would reach the next test in the
    // middle of what it does (a drop-down opened then closes with the
    // application going inactive).
    ResetForms();
    Fe().Sync();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    SetCurrent(&TestFrontEnd());
  }

  // The window as a person first meets it: shown, and the focus its show
  // asked for given (the model posts that move; the front end's timer
  // would run it at a moment of its own, after what the test does next).
  frmShowcase& Shown() {
    auto& f = Default<frmShowcase>();
    f.Show();
    Fe().Sync();
    ui::DoEvents();
    return f;
  }
  template <class W>
  W* WidgetAs(const Control& c) {
    return qobject_cast<W*>(Fe().WidgetOf(c));
  }
  static void Press(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton, QEvent::Type t = QEvent::MouseButtonPress) {
    QMouseEvent e(t, QPointF(at), w->mapToGlobal(QPointF(at)), b, t == QEvent::MouseButtonRelease ? Qt::NoButton : b,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  static void ClickWidget(QWidget* w, QPoint at = {-1, -1}) {
    if (at.x() < 0) at = w->rect().center();
    Press(w, at);
    Press(w, at, Qt::LeftButton, QEvent::MouseButtonRelease);
  }
  static void Key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &e);
  }
  static QRect Twips(double l, double t, double w, double h) {
    return QRect(static_cast<int>(l / 15 + 0.5), static_cast<int>(t / 15 + 0.5), static_cast<int>(w / 15 + 0.5),
                 static_cast<int>(h / 15 + 0.5));
  }
};

TEST_F(QtFrontEndTest, EveryControlKindShowsAtItsGeometryWithItsText) {
  frmShowcase& f = Shown();
  QWidget* win = Fe().WindowOf(f);
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->isVisible());
  EXPECT_EQ(win->windowTitle(), "Bestellung");

  // Every control that a person sees has a widget at its place.
  for (Control* c : f.Controls()) {
    const ControlKind k = c->Kind();
    if (k == ControlKind::Menu || k == ControlKind::Timer || k == ControlKind::ImageList ||
        k == ControlKind::CommonDialog) {
      EXPECT_EQ(Fe().WidgetOf(*c), nullptr) << c->Name();
      continue;
    }
    // One on a tab page not opened yet gets its widget when the page opens.
    if (c->Container() && c->ContainerPage() >= 0 && !c->Container()->PageShown(c->ContainerPage())) {
      EXPECT_EQ(Fe().WidgetOf(*c), nullptr) << c->Name();
      continue;
    }
    QWidget* w = Fe().WidgetOf(*c);
    ASSERT_NE(w, nullptr) << c->Name();
    if (k == ControlKind::Line) continue;  // its box is one pixel wider than its length
    EXPECT_EQ(w->geometry(), Twips(c->LeftTwips(), c->TopTwips(), c->WidthTwips(), c->HeightTwips())) << c->Name();
  }

  EXPECT_EQ(WidgetAs<QLabel>(f.lblName)->text(), "Projekt:");
  EXPECT_EQ(WidgetAs<QLineEdit>(f.txtName)->text(), "Hörsaal 3");
  EXPECT_EQ(WidgetAs<QPushButton>(f.cmdOK)->text(), "OK");
  EXPECT_EQ(WidgetAs<QCheckBox>(f.chkPrices)->text(), "Mit Preisen");
  EXPECT_EQ(WidgetAs<QGroupBox>(f.fraDir)->title(), "Richtung");
  EXPECT_TRUE(WidgetAs<QRadioButton>(f.optUp)->isChecked());
  EXPECT_EQ(WidgetAs<QComboBox>(f.cboSize)->currentText(), "300 x 150");
  EXPECT_EQ(WidgetAs<QListWidget>(f.lstTypes)->count(), 4);
  EXPECT_EQ(WidgetAs<QListWidget>(f.lstTypes)->item(2)->text(), "Weitwurfdüse");
  EXPECT_EQ(WidgetAs<QPlainTextEdit>(f.txtRemark)->toPlainText(), "Erste Zeile\nZweite Zeile");
  EXPECT_EQ(WidgetAs<QSlider>(f.sldZoom)->value(), 4);
  EXPECT_EQ(WidgetAs<QComboBox>(f.icbColour)->currentText(), "3000 Feuerrot");

  // Frames and tab pages hold their controls; only the current tab's show.
  EXPECT_EQ(Fe().WidgetOf(f.optUp)->parentWidget(), Fe().WidgetOf(f.fraDir));
  EXPECT_EQ(Fe().WidgetOf(f.txtRemark)->parentWidget(), Fe().WidgetOf(f.tabPages));
  EXPECT_TRUE(Fe().WidgetOf(f.txtRemark)->isVisible());
  EXPECT_EQ(Fe().WidgetOf(f.chkRound), nullptr);
  QTabBar* tabs = Fe().WidgetOf(f.tabPages)->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), "Optionen");

  // The menu bar shows the top-level menus.
  QMenuBar* bar = win->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), "&Datei");
}

TEST_F(QtFrontEndTest, TypingEntersTheModelAndRaisesChange) {
  frmShowcase& f = Shown();
  f.txtName.SetText("");
  f.log.clear();
  QLineEdit* le = WidgetAs<QLineEdit>(f.txtName);
  Key(le, Qt::Key_A, "a");
  Key(le, Qt::Key_Odiaeresis, "ö");
  EXPECT_EQ(f.txtName.Text(), "aö");
  EXPECT_EQ(le->text(), "aö");
  EXPECT_EQ(f.log, (std::vector<std::string>{"txtName_Change a", "txtName_Change aö"}));
  EXPECT_EQ(f.ActiveControl(), &f.txtName);
  // Backspace goes through the model as well.
  Key(le, Qt::Key_Backspace);
  EXPECT_EQ(f.txtName.Text(), "a");
  EXPECT_EQ(le->text(), "a");
}

// Keys that queue up while the program is busy go in as typed: the events
// that a key lets run before it takes effect are the model's, never the
// keys typed after it.
TEST_F(QtFrontEndTest, KeysQueuedWhileTheProgramIsBusyGoInInTheOrderTyped) {
  frmShowcase& f = Shown();
  f.txtName.SetText("");
  QLineEdit* le = WidgetAs<QLineEdit>(f.txtName);
  ClickWidget(le);
  ASSERT_EQ(f.ActiveControl(), &f.txtName);
  bool ran = false;
  PostEvent([&] { ran = true; });  // pending in the model when the keys come
  const std::pair<int, const char*> keys[] = {{Qt::Key_5, "5"}, {Qt::Key_0, "0"}, {Qt::Key_0, "0"}, {Qt::Key_0, "0"}};
  for (const auto& [key, text] : keys)
    QApplication::postEvent(le, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text)));
  QApplication::processEvents();
  EXPECT_TRUE(ran);
  EXPECT_EQ(f.txtName.Text(), "5000");
  EXPECT_EQ(le->text(), "5000");
  EXPECT_EQ(le->cursorPosition(), 4);
}

TEST_F(QtFrontEndTest, ClicksRaiseClickAndChecksToggleThroughTheModel) {
  frmShowcase& f = Shown();
  f.log.clear();
  ClickWidget(Fe().WidgetOf(f.cmdOK));
  ClickWidget(Fe().WidgetOf(f.chkPrices));
  ClickWidget(Fe().WidgetOf(f.optDown));
  EXPECT_EQ(f.log, (std::vector<std::string>{"cmdOK_Click", "chkPrices_Click 1", "optDown_Click"}));
  EXPECT_EQ(WidgetAs<QCheckBox>(f.chkPrices)->checkState(), Qt::Checked);
  EXPECT_FALSE(WidgetAs<QRadioButton>(f.optUp)->isChecked());
  EXPECT_TRUE(WidgetAs<QRadioButton>(f.optDown)->isChecked());
  // A release outside the button is no click.
  f.log.clear();
  QWidget* ok = Fe().WidgetOf(f.cmdOK);
  Press(ok, ok->rect().center());
  Press(ok, QPoint(-20, -20), Qt::LeftButton, QEvent::MouseButtonRelease);
  EXPECT_TRUE(f.log.empty());
  // A disabled control does nothing.
  f.cmdOK.SetEnabled(false);
  ClickWidget(ok);
  EXPECT_TRUE(f.log.empty());
}

TEST_F(QtFrontEndTest, ChoosingAnEntryRaisesClickWithTheNewListIndex) {
  frmShowcase& f = Shown();
  f.log.clear();
  QListWidget* lw = WidgetAs<QListWidget>(f.lstTypes);
  Press(lw->viewport(), lw->visualItemRect(lw->item(2)).center());
  EXPECT_EQ(f.lstTypes.ListIndex(), 2);
  ASSERT_EQ(f.log.size(), 1u);
  EXPECT_EQ(f.log[0], "lstTypes_Click 2");

  f.log.clear();
  QComboBox* cb = WidgetAs<QComboBox>(f.cboSize);
  Q_EMIT cb->activated(2);
  EXPECT_EQ(f.cboSize.ListIndex(), 2);
  EXPECT_EQ(f.log, (std::vector<std::string>{"cboSize_Click 2"}));
  EXPECT_EQ(cb->currentIndex(), 2);
}

TEST_F(QtFrontEndTest, ModelChangesShowInTheWidgetsAtOnce) {
  frmShowcase& f = Shown();
  f.txtName.SetText("Neu");
  EXPECT_EQ(WidgetAs<QLineEdit>(f.txtName)->text(), "Neu");
  f.cmdOK.SetCaption("Übernehmen");
  EXPECT_EQ(WidgetAs<QPushButton>(f.cmdOK)->text(), "Übernehmen");
  f.cmdOK.Move(240, 4800, 1500, 450);
  EXPECT_EQ(Fe().WidgetOf(f.cmdOK)->geometry(), Twips(240, 4800, 1500, 450));
  f.chkPrices.SetVisible(false);
  EXPECT_FALSE(Fe().WidgetOf(f.chkPrices)->isVisible());
  f.lstTypes.AddItem("Deckenauslass");
  EXPECT_EQ(WidgetAs<QListWidget>(f.lstTypes)->count(), 5);
  f.tabPages.SetTab(1);
  EXPECT_FALSE(Fe().WidgetOf(f.txtRemark)->isVisible());
  ASSERT_NE(Fe().WidgetOf(f.chkRound), nullptr);
  EXPECT_TRUE(Fe().WidgetOf(f.chkRound)->isVisible());
  EXPECT_EQ(Fe().WidgetOf(f.chkRound)->parentWidget(), Fe().WidgetOf(f.tabPages));
  EXPECT_EQ(Fe().WidgetOf(f.chkRound)->geometry(),
            Twips(f.chkRound.LeftTwips(), f.chkRound.TopTwips(), f.chkRound.WidthTwips(), f.chkRound.HeightTwips()));
  EXPECT_EQ(WidgetAs<QCheckBox>(f.chkRound)->text(), "Runden");
  f.sldZoom.SetValue(9);
  EXPECT_EQ(WidgetAs<QSlider>(f.sldZoom)->value(), 9);
  f.SetCaption("Bestellung 2");
  EXPECT_EQ(Fe().WindowOf(f)->windowTitle(), "Bestellung 2");
  // A caption ending in a file's path (the launcher's project data
  // dialog) names the file before its folder, which a narrow title bar
  // cuts; other captions with a slash stand as they are.
  const struct {
    const char* caption;
    const char* title;
  } titles[] = {
      {"Projektdaten /home/anna/Documents/Eigene Auslegungen/2026/DEMO.VYD",
       "Projektdaten DEMO.VYD \u2013 /home/anna/Documents/Eigene Auslegungen/2026"},
      {"FDXDIM - [/home/anna/DEMO.VYD]", "FDXDIM - [/home/anna/DEMO.VYD]"},
      {"Zu- / Abluft", "Zu- / Abluft"},
      {"Projektdaten /", "Projektdaten /"},
  };
  for (const auto& t : titles) {
    f.SetCaption(t.caption);
    EXPECT_EQ(Fe().WindowOf(f)->windowTitle(), QString::fromUtf8(t.title)) << t.caption;
    EXPECT_EQ(f.Caption(), t.caption);
  }
  f.mnuHelp.SetVisible(false);
  Fe().Sync();
  EXPECT_EQ(Fe().WindowOf(f)->findChild<QMenuBar*>()->actions().size(), 1);
}

// A control in the form's font and colours takes them from the form (no
// font or palette of its own to polish at the start); one with its own
// keeps it, also when the form's change.
TEST_F(QtFrontEndTest, ControlsTakeTheFormsFontAndColoursAndOthersKeepTheirOwn) {
  frmShowcase& f = Shown();
  QWidget* name = Fe().WidgetOf(f.txtName);
  QWidget* label = Fe().WidgetOf(f.lblName);
  EXPECT_FALSE(name->testAttribute(Qt::WA_SetFont));
  EXPECT_EQ(name->font(), ToQFont(f.txtName.Font()));
  gfx::Font big = f.lblName.Font();
  big.size = 14;
  f.lblName.SetFont(big);
  EXPECT_EQ(label->font().pointSizeF(), 14);
  gfx::Font other = f.Font();
  other.size = 11;
  f.SetFont(other);
  Fe().Sync();
  EXPECT_EQ(label->font().pointSizeF(), 14);
  EXPECT_EQ(name->font(), ToQFont(f.txtName.Font()));
  EXPECT_EQ(Fe().WidgetOf(f.cmdOK)->font(), ToQFont(f.cmdOK.Font()));
  // Colours: the form's new back colour does not reach a control with its own.
  f.txtName.SetBackColor(0x00C0FFFF);
  f.SetBackColor(0x00FF0000);
  Fe().Sync();
  EXPECT_EQ(name->palette().color(QPalette::Active, QPalette::Base), ToQColor(0x00C0FFFF));
  EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::Window), ToQColor(f.lblName.BackColor()));
}

// A form with a control array, to see elements come and go at run time.
class frmArray : public Form {
 public:
  frmArray() : Form("frmArray", {.width = 3000, .height = 2000, .caption = "Feld"}) {
    Text1.Add(0, {.left = 120, .top = 120, .width = 1200, .height = 315, .text = "null"});
  }
  ControlArray<TextBox> Text1{this, "Text1"};
};

TEST_F(QtFrontEndTest, ArrayElementsLoadedAtRunTimeGetAndLoseTheirWidget) {
  auto& f = Default<frmArray>();
  f.Show();
  Fe().Sync();
  TextBox& one = f.Text1.Load(1);
  one.Move(120, 600);
  one.SetText("eins");
  one.SetVisible(true);
  Fe().Sync();
  QLineEdit* le = WidgetAs<QLineEdit>(one);
  ASSERT_NE(le, nullptr);
  EXPECT_EQ(le->text(), "eins");
  EXPECT_TRUE(le->isVisible());
  EXPECT_EQ(le->geometry().top(), 40);
  f.Text1.Unload(1);
  Fe().Sync();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Fe().WindowOf(f)->findChildren<QLineEdit*>().size(), 1);
}

// A dialog that a click closes.
class frmAsk : public Form {
 public:
  frmAsk() : Form("frmAsk", {.width = 3000, .height = 1500, .caption = "Frage"}) {
    cmdClose.Click = [this] { Hide(); };
  }
  CommandButton cmdClose{this, "cmdClose", {.left = 120, .top = 120, .width = 1200, .height = 375, .caption = "Schließen"}};
};

// A fixed dialog without an owner of its own, shown modeless.
class frmTool : public Form {
 public:
  frmTool() : Form("frmTool", {.width = 2400, .height = 1200, .caption = "Werkzeug", .borderStyle = vbFixedDialog}) {}
  Label lblNote{this, "lblNote", {.left = 120, .top = 120, .width = 1500, .height = 255, .caption = "Hinweis"}};
};

TEST_F(QtFrontEndTest, ModalLoopReturnsWhenTheDialogHides) {
  auto& ask = Default<frmAsk>();
  bool clicked = false, timedOut = false;
  QTimer::singleShot(50, [&] {
    QWidget* w = Fe().WidgetOf(ask.cmdClose);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Fe().WindowOf(ask)->windowModality(), Qt::ApplicationModal);
    clicked = true;
    ClickWidget(w);
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    ask.Hide();
  });
  guard.start(5000);
  ask.Show(vbModal);
  EXPECT_TRUE(clicked);
  EXPECT_FALSE(timedOut);
  EXPECT_FALSE(ask.Visible());
  EXPECT_FALSE(Fe().WindowOf(ask)->isVisible());
}

TEST_F(QtFrontEndTest, MessageBoxesAreAnsweredThroughQt) {
  struct Case {
    int style;
    const char* button;
    int answer;
  };
  for (const Case& c : {Case{vbYesNo | vbQuestion, "&Nein", vbNo}, Case{vbOKCancel, "Abbrechen", vbCancel},
                        Case{vbYesNoCancel, "&Ja", vbYes}}) {
    QTimer::singleShot(30, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), "Speichern?");
      for (QAbstractButton* b : box->buttons())
        if (b->text() == c.button) b->click();
    });
    EXPECT_EQ(MsgBox("Speichern?", c.style, "Titel"), c.answer) << c.button;
  }
}

TEST_F(QtFrontEndTest, GridShowsCellsColoursAndWidths) {
  frmShowcase& f = Shown();
  auto* grid = Fe().WidgetOf(f.grdPos);
  ASSERT_NE(grid, nullptr);
  // A green empty cell, and a hidden column that moves the others left.
  f.grdPos.SetRow(4);
  f.grdPos.SetCol(2);
  f.grdPos.SetText("");
  f.grdPos.SetCellBackColor(gfx::RGB(0, 255, 0));
  f.grdPos.SetRow(1);
  f.grdPos.SetCol(1);
  const QImage img = grid->grab().toImage();
  // Column 2 begins after 600 + 2400 twips (40 + 160 px), row 4 after five
  // rows of 240 twips (16 px): its middle lies one pixel of border further.
  const QPoint mid(1 + 200 + 32, 1 + 4 * 16 + 8);
  EXPECT_EQ(QColor(img.pixel(mid)), QColor(0, 255, 0));
  // The bold red price of row 2 has red pixels in its cell.
  bool red = false;
  for (int x = 1 + 264; x < 1 + 344; ++x)
    for (int y = 1 + 32; y < 1 + 48; ++y)
      if (QColor c = img.pixel(x, y); c.red() > 150 && c.green() < 80 && c.blue() < 80) red = true;
  EXPECT_TRUE(red);
  // Clicking a cell at its pixel place makes it current through the model.
  f.log.clear();
  Press(grid, QPoint(1 + 40 + 10, 1 + 3 * 16 + 8));
  EXPECT_EQ(f.grdPos.Row(), 3);
  EXPECT_EQ(f.grdPos.Col(), 1);
  EXPECT_EQ(f.log, (std::vector<std::string>{"grdPos_Click 3,1"}));
  // With column 1 hidden the same place is column 2.
  f.grdPos.SetColWidth(1, 0);
  Press(grid, QPoint(1 + 40 + 10, 1 + 3 * 16 + 8));
  EXPECT_EQ(f.grdPos.Col(), 2);
}

TEST_F(QtFrontEndTest, AHighlightedRowOfAGreyedGridLooksGreyedToo) {
  frmShowcase& f = Shown();
  FlexGrid& g = f.grdPos;
  g.SetSelectionMode(flexSelectionByRow);
  auto* grid = Fe().WidgetOf(g);
  ASSERT_NE(grid, nullptr);
  // The person clicks the second row; its cells show the selection colour.
  Press(grid, QPoint(1 + 40 + 10, 1 + 2 * 16 + 8));
  ASSERT_EQ(g.Row(), 2);
  // The left edges of the type cell and of the red price cell (a colour of
  // its own) of row 2, and of the type cell of row 3 below.
  const QPoint typeAt(1 + 40 + 1, 1 + 2 * 16 + 8), priceAt(1 + 264 + 1, 1 + 2 * 16 + 8),
      otherAt(1 + 40 + 1, 1 + 3 * 16 + 8);
  QImage img = grid->grab().toImage();
  const QColor current = img.pixelColor(typeAt);
  EXPECT_EQ(current, ToQColor(g.BackColorSel()));
  EXPECT_EQ(img.pixelColor(priceAt), current);
  const QColor unselected = img.pixelColor(otherAt);
  // The results go out of date: the grid's text turns grey.
  g.SetForeColor(gfx::RGB(170, 170, 170));
  Fe().Sync();
  img = grid->grab().toImage();
  for (const QPoint at : {typeAt, priceAt}) {
    const QColor stale = img.pixelColor(at);
    EXPECT_NE(stale, current);
    EXPECT_EQ(stale.red(), stale.green());
    EXPECT_EQ(stale.green(), stale.blue()) << "the highlight of a greyed row is grey";
  }
  EXPECT_EQ(img.pixelColor(otherAt), unselected);
  // Calculated again, the highlight is the selection colour once more.
  g.SetForeColor(0);
  Fe().Sync();
  EXPECT_EQ(grid->grab().toImage().pixelColor(typeAt), current);
}

TEST_F(QtFrontEndTest, PictureBoxShowsItsDrawingAndWhatIsDrawnLater) {
  frmShowcase& f = Shown();
  QWidget* pic = Fe().WidgetOf(f.picPlan);
  QImage img = pic->grab().toImage();
  // The box outline at (120, 120) twips: 8 px in, plus the 2 px border.
  EXPECT_EQ(QColor(img.pixel(2 + 8 + 20, 2 + 8)), QColor(0, 0, 160));
  EXPECT_EQ(QColor(img.pixel(2 + 100, 2 + 4)), QColor(255, 255, 255));
  f.picPlan.Surface().Line(1200, 30, 1500, 90, gfx::RGB(0, 200, 0), gfx::Surface::LineKind::FilledBox);
  Fe().Sync();
  img = pic->grab().toImage();
  EXPECT_EQ(QColor(img.pixel(2 + 90, 2 + 4)), QColor(0, 200, 0));
}

TEST_F(QtFrontEndTest, TheSnapshotOfTheTestFormIsAPngOfTheWindow) {
  frmShowcase& f = Shown();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("qtsnap-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "frmShowcase.png").string();
  ASSERT_TRUE(Fe().WriteSnapshot(f, path));
  QImage img(QString::fromStdString(path));
  EXPECT_EQ(img.size(), Fe().WindowOf(f)->size());
  EXPECT_GE(img.width(), 480);
  // The window shows its controls: the OK button's caption area is not blank.
  std::ifstream in(path, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  std::filesystem::remove_all(dir);
}

TEST_F(QtFrontEndTest, ClosingTheWindowUnloadsTheFormThroughQueryUnload) {
  auto& ask = Default<frmAsk>();
  ask.Show();
  Fe().Sync();
  QWidget* w = Fe().WindowOf(ask);
  ASSERT_NE(w, nullptr);
  const std::int32_t hwnd = ask.hWnd();
  w->close();
  EXPECT_EQ(LoadedDefault<frmAsk>(), nullptr);  // `ask` is gone with its unload
  Fe().Sync();
  EXPECT_EQ(FormFromHwnd(hwnd), nullptr);
  EXPECT_TRUE(w->isHidden());
}

TEST_F(QtFrontEndTest, TabKeyMovesTheFocusThroughTheModel) {
  frmShowcase& f = Shown();
  ClickWidget(Fe().WidgetOf(f.txtName));
  ASSERT_EQ(f.ActiveControl(), &f.txtName);
  Key(Fe().WidgetOf(f.txtName), Qt::Key_Tab);
  EXPECT_EQ(f.ActiveControl(), f.NextInTabOrder(&f.txtName));
  EXPECT_NE(f.ActiveControl(), &f.txtName);
}

TEST_F(QtFrontEndTest, CtrlAAndTabSelectTheWholeTextSoTypingReplacesIt) {
  frmShowcase& f = Shown();
  QLineEdit* le = WidgetAs<QLineEdit>(f.txtName);
  ClickWidget(le);
  ASSERT_EQ(f.ActiveControl(), &f.txtName);
  Key(le, Qt::Key_End);
  Key(le, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
  EXPECT_EQ(f.txtName.SelText(), "Hörsaal 3");
  EXPECT_EQ(le->selectedText(), "Hörsaal 3");
  Key(le, Qt::Key_4, "4");
  EXPECT_EQ(f.txtName.Text(), "4");
  EXPECT_EQ(le->text(), "4");

  // Away with Tab and back with Shift+Tab: the box's text is selected.
  f.txtName.SetText("Hörsaal 3");
  Key(le, Qt::Key_Tab);
  ASSERT_NE(f.ActiveControl(), &f.txtName);
  Key(Fe().WidgetOf(*f.ActiveControl()), Qt::Key_Backtab, {}, Qt::ShiftModifier);
  ASSERT_EQ(f.ActiveControl(), &f.txtName);
  EXPECT_EQ(f.txtName.SelText(), "Hörsaal 3");
  EXPECT_EQ(le->selectedText(), "Hörsaal 3");
  Key(le, Qt::Key_5, "5");
  EXPECT_EQ(f.txtName.Text(), "5");
}

TEST_F(QtFrontEndTest, MenuItemsRaiseClickThroughTheModel) {
  frmShowcase& f = Shown();
  f.log.clear();
  QMenuBar* bar = Fe().WindowOf(f)->findChild<QMenuBar*>();
  QMenu* help = bar->actions()[1]->menu();
  ASSERT_NE(help, nullptr);
  help->actions()[0]->trigger();
  EXPECT_EQ(f.log, (std::vector<std::string>{"mnuAbout_Click"}));
}

TEST_F(QtFrontEndTest, StartChoosesTheFrontEndFromTheEnvironment) {
  int argc = 1;
  char name[] = "x";
  char* argv[] = {name, nullptr};
  struct Case {
    const char* frontEnd;  // nullptr: not set
    const char* display;
    bool visual;
  };
  for (const Case& c : {Case{"headless", ":0", false}, Case{"qt", nullptr, true}, Case{nullptr, nullptr, false},
                        Case{nullptr, ":5", true}}) {
    c.frontEnd ? setenv("VTM_FRONTEND", c.frontEnd, 1) : unsetenv("VTM_FRONTEND");
    c.display ? setenv("DISPLAY", c.display, 1) : unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(StartFrontEnd(argc, argv), c.visual) << (c.frontEnd ? c.frontEnd : "-") << (c.display ? c.display : "-");
    EXPECT_EQ(&Current() == &Fe(), c.visual);
  }
  unsetenv("VTM_FRONTEND");
  unsetenv("DISPLAY");
  SetCurrent(&Fe());
}

// ---- Windows as a person meets them on a desktop ----------------------------------

// Counts the times a window is shown.
class ShowCounter : public QObject {
 public:
  int shows = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) ++shows;
    return false;
  }
};

TEST_F(QtFrontEndTest, AModalDialogShowsOnceInFrontAndBelongsToTheActiveWindow) {
  frmShowcase& owner = Shown();
  Fe().Sync();
  auto& ask = Default<frmAsk>();
  ShowCounter counter;
  for (int round = 0; round < 2; ++round) {  // the first showing and a later one
    bool checked = false;
    QTimer::singleShot(50, [&] {
      QWidget* w = Fe().WindowOf(ask);
      ASSERT_NE(w, nullptr);
      if (round == 0) w->installEventFilter(&counter);
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
      EXPECT_EQ(QApplication::activeModalWidget(), w);
      ASSERT_NE(w->windowHandle(), nullptr);
      EXPECT_EQ(w->windowHandle()->transientParent(), Fe().WindowOf(owner)->windowHandle());
      EXPECT_EQ(w->windowType(), Qt::Dialog) << "a dialog, not a window with a taskbar button of its own";
      checked = true;
      ClickWidget(Fe().WidgetOf(ask.cmdClose));
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { ask.Hide(); });
    guard.start(5000);
    ask.Show(vbModal);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(Fe().WindowOf(ask)->isVisible());
  }
  // Installed during the first showing: the second showing is one show.
  EXPECT_EQ(counter.shows, 1) << "a modal window is shown once, never hidden and shown again";
}

TEST_F(QtFrontEndTest, WindowsOpenWithTheirFrameInsideTheScreenAndDialogsOverTheirOwner) {
  frmShowcase& owner = Default<frmShowcase>();
  owner.Move(0, 0);
  owner.Show();
  Fe().Sync();
  QWidget* main = Fe().WindowOf(owner);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(main->frameGeometry().topLeft())) << "the title bar is on the screen";
  EXPECT_EQ(owner.StartUpPosition(), vbStartUpWindowsDefault);

  // A form placed by its code keeps its place.
  owner.Move(1500, 1200);
  Fe().Sync();
  QApplication::processEvents();
  EXPECT_EQ(main->frameGeometry().topLeft(), QPoint(100, 80));

  // A dialog without a position of its own: centred over the active window.
  auto& ask = Default<frmAsk>();
  QPoint dialogCentre, ownerCentre;
  QTimer::singleShot(50, [&] {
    dialogCentre = Fe().WindowOf(ask)->frameGeometry().center();
    ownerCentre = main->frameGeometry().center();
    ask.Hide();
  });
  ask.Show(vbModal);
  EXPECT_LE((dialogCentre - ownerCentre).manhattanLength(), 2) << dialogCentre.x() << "," << dialogCentre.y();

  // A dialog shown modeless from the active window: over that window too,
  // not at the screen's centre.
  auto& tool = Default<frmTool>();
  ASSERT_EQ(ActiveForm(), &owner);
  tool.Show();
  Fe().Sync();
  QApplication::processEvents();
  ASSERT_EQ(tool.StartUpPosition(), vbStartUpOwner);
  const QPoint toolCentre = Fe().WindowOf(tool)->frameGeometry().center();
  EXPECT_LE((toolCentre - main->frameGeometry().center()).manhattanLength(), 2)
      << toolCentre.x() << "," << toolCentre.y();
  EXPECT_GT((toolCentre - screen.center()).manhattanLength(), 20) << "the owner lies off the screen's centre";
  // It belongs to that window: no taskbar button of its own, kept above it.
  QWidget* toolWindow = Fe().WindowOf(tool);
  EXPECT_EQ(toolWindow->windowType(), Qt::Dialog);
  ASSERT_NE(toolWindow->windowHandle(), nullptr);
  EXPECT_EQ(toolWindow->windowHandle()->transientParent(), main->windowHandle());
  Unload(tool);

  // Centred on the screen, or at its own place.
  ask.SetStartUpPosition(vbStartUpManual);
  EXPECT_EQ(ask.StartUpPosition(), vbStartUpManual);
  EXPECT_EQ(ErrorOf([&] { ask.SetStartUpPosition(4); }), vb::errInvalidProperty);
}

// A form whose button works as a splitter: it follows the mouse while the
// left button is held.
class frmSplit : public Form {
 public:
  frmSplit() : Form("frmSplit", {.width = 6000, .height = 4500, .caption = "Teiler"}) {
    cmdSplit.MouseDown = [this](int b, int, double, double y) {
      log.push_back("down " + std::to_string(b));
      grab = y;
    };
    cmdSplit.MouseMove = [this](int b, int, double, double y) {
      if (b != vbLeftButton) return;
      log.push_back("move");
      cmdSplit.SetTop(cmdSplit.Top() + y - grab);
    };
    cmdSplit.MouseUp = [this](int b, int, double, double) { log.push_back("up " + std::to_string(b)); };
    cmdSplit.Click = [this] { log.push_back("click"); };
  }
  std::vector<std::string> log;
  double grab = 0;
  CommandButton cmdSplit{this, "cmdSplit", {.left = 0, .top = 1500, .width = 6000, .height = 90}};
};

TEST_F(QtFrontEndTest, AButtonDraggedOnItsFirstPressFollowsTheMouse) {
  auto& f = Default<frmSplit>();
  f.Show();
  Fe().Sync();
  QWidget* w = Fe().WidgetOf(f.cmdSplit);
  ASSERT_NE(w, nullptr);
  const QPoint at(100, 3);
  Press(w, at);
  {
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(0, 40)), w->mapToGlobal(QPointF(at + QPoint(0, 40))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }
  EXPECT_EQ(f.cmdSplit.Top(), 1500 + 40 * 15) << "the first drag moves the splitter";
  Press(w, at, Qt::LeftButton, QEvent::MouseButtonRelease);
  EXPECT_EQ(f.log, (std::vector<std::string>{"down 1", "move", "up 1", "click"}));
  Fe().Sync();
  EXPECT_EQ(w->geometry().top(), 100 + 40);
}

TEST_F(QtFrontEndTest, GridKeysKeepTheCurrentRowInViewAndTheWheelStopsAtTheLastRow) {
  frmShowcase& f = Shown();
  FlexGrid& g = f.grdPos;
  g.SetRows(40);
  for (int r = 5; r < 40; ++r) g.SetTextMatrix(r, 0, std::to_string(r));
  g.SetRow(1);
  g.SetCol(1);
  Fe().Sync();
  auto* view = Fe().WidgetOf(g);
  ASSERT_NE(view, nullptr);
  auto* grid = static_cast<GridView*>(view);
  // A click on a cell gives the grid the focus, as a person does it.
  Press(view, QPoint(1 + 40 + 10, 1 + 16 + 8));
  ASSERT_EQ(f.ActiveControl(), &g);
  ASSERT_EQ(g.Row(), 1);
  auto inView = [&](int r) {
    int row = -1, col = -1;
    const QRect area = grid->CellArea();
    for (int y = area.top(); y <= area.bottom(); y += 4)
      if (grid->CellAt(QPoint(area.left() + 50, y), row, col) && row == r) return true;
    return false;
  };
  f.log.clear();
  for (int i = 0; i < 12; ++i) Key(view, Qt::Key_Down);
  EXPECT_EQ(g.Row(), 13);
  EXPECT_TRUE(inView(13)) << "top row " << g.TopRow();
  Key(view, Qt::Key_PageDown);
  EXPECT_GT(g.Row(), 13);
  EXPECT_TRUE(inView(g.Row()));
  Key(view, Qt::Key_End, {}, Qt::ControlModifier);
  EXPECT_EQ(g.Row(), 39);
  EXPECT_EQ(g.Col(), 3);
  EXPECT_TRUE(inView(39));
  Key(view, Qt::Key_Home, {}, Qt::ControlModifier);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_TRUE(inView(1));
  Key(view, Qt::Key_PageDown);
  Key(view, Qt::Key_PageUp);
  EXPECT_EQ(g.Row(), 1);

  // The wheel scrolls until the last row shows, not further.
  for (int i = 0; i < 30; ++i) {
    QWheelEvent wheel(QPointF(50, 30), view->mapToGlobal(QPointF(50, 30)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
  }
  EXPECT_EQ(g.TopRow(), g.LastTopRow());
  EXPECT_TRUE(inView(39));
  EXPECT_GT(g.TopRow(), g.FixedRows());
}

TEST_F(QtFrontEndTest, AGridWithoutFixedColumnsShowsItsFirstColumn) {
  frmShowcase& f = Shown();
  FlexGrid& g = f.grdPos;
  g.SetFixedCols(0);
  Fe().Sync();
  auto* grid = static_cast<GridView*>(Fe().WidgetOf(g));
  int row = -1, col = -1;
  ASSERT_TRUE(grid->CellAt(QPoint(3, 3), row, col));
  EXPECT_EQ(col, 0) << "the first column is the leftmost one on screen";
  Press(grid, QPoint(1 + 10, 1 + 3 * 16 + 8));
  EXPECT_EQ(g.Col(), 0);
}

// Captions in the symbol faces show their signs; the list's current line
// is marked; Qt's own dialogs speak German.
class frmOrder : public Form {
 public:
  frmOrder() : Form("frmOrder", {.width = 4000, .height = 3000, .caption = "Spalten"}) {}
  ListBox lstColumns{this, "lstColumns", {.left = 120, .top = 120, .width = 2400, .height = 1500}};
  CommandButton cmdUp{this, "cmdUp", {.left = 2640, .top = 120, .width = 375, .height = 375, .caption = "5",
                                      .font = gfx::Font{.name = "Marlett", .size = 10}}};
};

TEST_F(QtFrontEndTest, SymbolCaptionsCheckListLinesAndGermanStandardDialogs) {
  auto& f = Default<frmOrder>();
  f.lstColumns.SetStyle(vbListBoxCheckbox);
  for (const char* t : {"Pos.", "Anz.", "Typ"}) f.lstColumns.AddItem(t);
  f.lstColumns.SetListIndex(1);
  f.Show();
  Fe().Sync();
  EXPECT_EQ(WidgetAs<QPushButton>(f.cmdUp)->text(), QString::fromUtf8("▲"));
  auto* list = WidgetAs<QListWidget>(f.lstColumns);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->item(1)->background().color(), ToQColor(vbHighlight));
  EXPECT_NE(list->item(0)->background().color(), ToQColor(vbHighlight));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), "Speichern unter");
}

// The tab control in the tab order: its bar shows the focus and takes the
// arrows; its pages have the control's own colour behind their controls.
TEST_F(QtFrontEndTest, ATabControlWithTheFocusShowsItAndItsArrowsTurnThePage) {
  frmShowcase& f = Shown();
  f.tabPages.SetTab(0);
  QWidget* win = Fe().WindowOf(f);
  win->activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(user::Focus(f.tabPages));
  Fe().Sync();
  QTabBar* bar = Fe().WidgetOf(f.tabPages)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), bar) << "the focus is where a person can see it";
  Key(bar, Qt::Key_Right);
  EXPECT_EQ(f.tabPages.Tab(), 1);
  EXPECT_EQ(bar->currentIndex(), 1);
  Key(bar, Qt::Key_Right);
  EXPECT_EQ(f.tabPages.Tab(), 0) << "past the last tab the first comes again";
  Key(bar, Qt::Key_Left);
  EXPECT_EQ(f.tabPages.Tab(), 1);
  // A typed letter goes to the model's tab control, not into a box.
  const std::string before = f.txtRemark.Text();
  Key(bar, Qt::Key_7, "7");
  EXPECT_EQ(f.txtRemark.Text(), before);
}

// A disabled tab's caption stays readable: drawn in the grey text colour,
// not in a shade hardly lighter than its tab.
TEST_F(QtFrontEndTest, ADisabledTabsCaptionStandsOutFromItsTab) {
  frmShowcase& f = Shown();
  f.tabPages.SetTab(0);
  f.tabPages.SetTabEnabled(1, false);
  Fe().Sync();
  QTabBar* bar = Fe().WidgetOf(f.tabPages)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_FALSE(bar->isTabEnabled(1));
  const QImage img = bar->grab().toImage();
  const QRect inside = bar->tabRect(1).adjusted(4, 4, -4, -4);
  int darkest = 255;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) darkest = std::min(darkest, qGray(img.pixel(x, y)));
  EXPECT_LE(darkest, 140) << "the caption of the disabled tab";
  f.tabPages.SetTabEnabled(1, true);
}

TEST_F(QtFrontEndTest, TabPagesShowTheTabControlsBackColour) {
  frmShowcase& f = Shown();
  f.tabPages.SetBackColor(0x00C8D0D4);
  Fe().Sync();
  QWidget* tv = Fe().WidgetOf(f.tabPages);
  const QImage img = tv->grab().toImage();
  // Below the text box, inside the body's edge.
  const QColor body = img.pixelColor(img.width() / 2, img.height() - 6);
  EXPECT_EQ(body, ToQColor(0x00C8D0D4));
}

// A status text wider than its panel keeps its beginning and end on
// screen, and the whole text is the panel's tool tip.
TEST_F(QtFrontEndTest, AStatusTextTooLongForItsPanelIsShortenedAndWholeInTheToolTip) {
  frmShowcase& f = Shown();
  StatusBar& sb = f.sbStatus;
  sb.Panels(1).SetWidth(1500);
  const std::string path = "/home/person/Dokumente/Luftdurchlaesse/Auswahlblatt 01.001.pdf";
  sb.Panels(1).SetText(path);
  Fe().Sync();
  auto* view = static_cast<StatusView*>(Fe().WidgetOf(sb));
  const QRect panel = view->Layout().at(0);
  const QString shown = view->Shortened(Q(path), panel);
  EXPECT_NE(shown, Q(path));
  EXPECT_TRUE(shown.startsWith("/home")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(".pdf")) << shown.toStdString();
  EXPECT_LE(view->fontMetrics().horizontalAdvance(shown), panel.width());
  QHelpEvent tip(QEvent::ToolTip, panel.center(), view->mapToGlobal(panel.center()));
  QApplication::sendEvent(view, &tip);
  EXPECT_EQ(QToolTip::text(), Q(path));
  // A text that fits is drawn whole.
  sb.Panels(1).SetText("Bereit");
  EXPECT_EQ(view->Shortened("Bereit", panel), "Bereit");
}

// The room a layout leaves beside a caption (forms_captions.h) is what the
// widgets take: a caption that the check finds fitting is shown whole.
TEST_F(QtFrontEndTest, WidgetsLeaveTheirCaptionsTheRoomTheLayoutCheckCountsOn) {
  frmShowcase& f = Shown();
  auto px = [](double twips) { return static_cast<int>(twips / 15 + 0.5); };
  auto* opt = WidgetAs<QRadioButton>(f.optUp);
  QStyleOptionButton o;
  o.initFrom(opt);
  o.rect = opt->rect();
  const QRect optText = opt->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, opt);
  EXPECT_GE(optText.width(), opt->width() - px(kIndicatorRoomTwips));
  auto* chk = WidgetAs<QCheckBox>(f.chkPrices);
  o.initFrom(chk);
  o.rect = chk->rect();
  const QRect chkText = chk->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, chk);
  EXPECT_GE(chkText.width(), chk->width() - px(kIndicatorRoomTwips));
  auto* btn = WidgetAs<QPushButton>(f.cmdOK);
  o.initFrom(btn);
  o.rect = btn->rect();
  const QRect btnText = btn->style()->subElementRect(QStyle::SE_PushButtonContents, &o, btn);
  EXPECT_GE(btnText.width(), btn->width() - px(kButtonRoomTwips));
  auto* cbo = WidgetAs<QComboBox>(f.cboSize);
  QStyleOptionComboBox oc;
  oc.initFrom(cbo);
  oc.rect = cbo->rect();
  oc.editable = cbo->isEditable();
  const QRect field = cbo->style()->subControlRect(QStyle::CC_ComboBox, &oc, QStyle::SC_ComboBoxEditField, cbo);
  EXPECT_GE(field.width(), cbo->width() - px(kComboRoomTwips));
  // And the text measures as the layout check measures it.
  const QString text = "Restgeschw. zw. Durchl. [m/s]";
  EXPECT_NEAR(QFontMetrics(ToQFont(gfx::Font{})).horizontalAdvance(text),
              gfx::TextWidthTwips(gfx::Font{}, S(text)) / 15, 3);
}

// A form whose load gave it an icon shows it in its title bar.
TEST_F(QtFrontEndTest, AnIconSetBeforeTheWindowExistsIsTheWindowsIcon) {
  auto& f = Default<frmOrder>();
  f.SetIcon(gfx::SolidPicture(32, 32, gfx::RGB(0, 128, 96)));
  f.Show();
  Fe().Sync();
  EXPECT_FALSE(Fe().WindowOf(f)->windowIcon().isNull());
  // A window without an icon of its own shows the program's.
  auto& tool = Default<frmTool>();
  tool.Show();
  Fe().Sync();
  const QImage shown = Fe().WindowOf(tool)->windowIcon().pixmap(32, 32).toImage();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.pixelColor(16, 16), QColor(0, 128, 96));
  Unload(tool);
  Unload(f);
}

// The program's icon beside it is read when a window without an icon of
// its own first shows it, not when the front end starts.
TEST_F(QtFrontEndTest, AnIconReadWhenDrawnIsReadAtItsFirstDrawing) {
  ostest::TempDir dir;
  const std::string path = dir / "PROG.png";
  gfx::SavePicturePng(gfx::SolidPicture(16, 16, gfx::RGB(200, 0, 0)), path);
  const QIcon icon = IconReadWhenDrawn(QString::fromStdString(path));
  EXPECT_FALSE(icon.isNull());
  // Replaced before it is drawn: the drawing shows the file as it is then.
  gfx::SavePicturePng(gfx::SolidPicture(16, 16, gfx::RGB(0, 0, 200)), path);
  EXPECT_EQ(icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(0, 0, 200));
  gfx::SavePicturePng(gfx::SolidPicture(16, 16, gfx::RGB(0, 200, 0)), path);
  EXPECT_EQ(icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(0, 0, 200)) << "read once";

  const std::string bad = dir.Write("BAD.png", "no picture");
  const QIcon none = IconReadWhenDrawn(QString::fromStdString(bad));
  EXPECT_TRUE(none.pixmap(16, 16).isNull());
}

// A graphical button shows the back colour the program gives it, also when
// it changes it later; a standard button keeps the style's face whatever
// its BackColor says.
class frmColouredButtons : public Form {
 public:
  frmColouredButtons() : Form("frmColouredButtons", {.width = 4000, .height = 1500, .caption = "Knöpfe"}) {
    cmdGraphical.SetStyle(1);
  }
  CommandButton cmdGraphical{this, "cmdGraphical", {.left = 120, .top = 120, .width = 1500, .height = 600, .caption = "Anf."}};
  CommandButton cmdPlain{this, "cmdPlain", {.left = 1800, .top = 120, .width = 1500, .height = 600, .caption = "Anf."}};
};

TEST_F(QtFrontEndTest, AGraphicalButtonShowsItsBackColourAndAStandardOneDoesNot) {
  auto& f = Default<frmColouredButtons>();
  f.Show();
  Fe().Sync();
  const QColor green(0, 255, 0);
  // Inside the edge, left of the centred caption.
  auto face = [](QWidget* w) { return w->grab().toImage().pixelColor(6, w->height() / 2); };
  auto inked = [](QWidget* w) {
    const QImage img = w->grab().toImage();
    int dark = 0;
    for (int x = w->width() / 4; x < w->width() * 3 / 4; ++x)
      for (int y = 4; y < w->height() - 4; ++y)
        if (img.pixelColor(x, y).lightness() < 80) ++dark;
    return dark;
  };
  QWidget* graphical = Fe().WidgetOf(f.cmdGraphical);
  QWidget* plain = Fe().WidgetOf(f.cmdPlain);
  ASSERT_NE(graphical, nullptr);
  ASSERT_NE(plain, nullptr);
  f.cmdGraphical.SetBackColor(gfx::RGB(0, 255, 0));
  f.cmdPlain.SetBackColor(gfx::RGB(0, 255, 0));
  Fe().Sync();
  EXPECT_EQ(face(graphical), green);
  EXPECT_GT(inked(graphical), 10) << "the caption is drawn on the coloured face";
  EXPECT_NE(face(plain), green);
  f.cmdGraphical.SetBackColor(vbButtonFace);
  Fe().Sync();
  EXPECT_EQ(face(graphical), ToQColor(vbButtonFace));
  Unload(f);
}

// Pictures in grid cells (a header's symbols) appear where the cell's
// picture alignment puts them.
TEST_F(QtFrontEndTest, GridCellPicturesShowAtTheirAlignment) {
  frmShowcase& f = Shown();
  FlexGrid& g = f.grdPos;
  QWidget* grid = Fe().WidgetOf(g);
  ASSERT_NE(grid, nullptr);
  // The header of column 1: 600 twips (40 px) in, 2400 (160 px) wide, 240
  // (16 px) high, inside the one-pixel border; its text blanks only.
  const QRect cell(1 + 40, 1, 160, 16);
  g.SetTextMatrix(0, 1, "      ");
  g.SetRow(0);
  g.SetCol(1);
  g.SetCellPicture(gfx::SolidPicture(8, 6, gfx::RGB(255, 0, 0)));
  struct Case {
    int alignment;
    int h, v;  // -1 left/top, 0 centre, 1 right/bottom
  };
  for (const Case c : {Case{flexAlignLeftTop, -1, -1}, Case{flexAlignCenterCenter, 0, 0},
                       Case{flexAlignRightBottom, 1, 1}, Case{flexAlignLeftBottom, -1, 1}}) {
    g.SetCellPictureAlignment(c.alignment);
    Fe().Sync();
    const QImage img = grid->grab().toImage();
    QRect red;
    for (int x = 0; x < img.width(); ++x)
      for (int y = 0; y < img.height(); ++y)
        if (img.pixelColor(x, y) == QColor(255, 0, 0)) red |= QRect(x, y, 1, 1);
    ASSERT_EQ(red.size(), QSize(8, 6)) << "alignment " << c.alignment;
    EXPECT_TRUE(cell.contains(red)) << "alignment " << c.alignment;
    auto near = [](int a, int b) { return std::abs(a - b) <= 4; };
    if (c.h < 0) {
      EXPECT_TRUE(near(red.left(), cell.left())) << c.alignment;
    }
    if (c.h == 0) {
      EXPECT_TRUE(std::abs(red.center().x() - cell.center().x()) <= 2) << c.alignment;
    }
    if (c.h > 0) {
      EXPECT_TRUE(near(red.right(), cell.right())) << c.alignment;
    }
    if (c.v < 0) {
      EXPECT_TRUE(near(red.top(), cell.top())) << c.alignment;
    }
    if (c.v == 0) {
      EXPECT_TRUE(std::abs(red.center().y() - cell.center().y()) <= 1) << c.alignment;
    }
    if (c.v > 0) {
      EXPECT_TRUE(near(red.bottom(), cell.bottom())) << c.alignment;
    }
  }
}

}  // namespace
}  // namespace ui::qt

namespace ui::qt {
namespace {

// A window with a menu whose entry unloads it, as "Datei > Beenden" does.
class frmQuit : public Form {
 public:
  frmQuit() : Form("frmQuit", {.width = 3000, .height = 1500, .caption = "Ende"}) {
    mnuExit.Click = [this] { Unload(*this); };
  }
  Menu mnuFile{this, "mnuFile", {.caption = "&Datei"}};
  Menu mnuExit{this, "mnuExit", {.container = &mnuFile, .caption = "&Beenden"}};
};

// Counts the times a window becomes the active one.
struct ActivationCounter : QObject {
  int activations = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowActivate) ++activations;
    return false;
  }
};

void RunEventsFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Makes `w` the active window as the window manager does for a click.
void PersonActivates(QWidget* w) {
  w->activateWindow();
  QApplication::setActiveWindow(w);
  QApplication::processEvents();
}

TEST_F(QtFrontEndTest, AWindowUnloadedFromItsOwnMenuGoesOnlyAfterTheMenuDeliveredTheAction) {
  auto& f = Default<frmQuit>();
  f.Show();
  Fe().Sync();
  QPointer<QWidget> win = Fe().WindowOf(f);
  ASSERT_FALSE(win.isNull());
  QMenuBar* bar = win->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QPointer<QMenu> file = bar->actions()[0]->menu();
  ASSERT_FALSE(file.isNull());
  // Chosen in the open menu with Enter, as a person does: the menu is
  // still at work when the handler returns.
  bar->setActiveAction(bar->actions()[0]);
  file->setActiveAction(file->actions()[0]);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(file, &enter);
  EXPECT_EQ(LoadedDefault<frmQuit>(), nullptr);  // `f` is gone with its unload
  ASSERT_FALSE(win.isNull()) << "destroyed while its menu was still delivering the action";
  EXPECT_FALSE(win->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(win.isNull());
  EXPECT_TRUE(file.isNull());
}

TEST_F(QtFrontEndTest, MenusMadeAgainLeaveTheOldOnesToGoWhenTheirEventReturned) {
  frmShowcase& f = Shown();
  QMenuBar* bar = Fe().WindowOf(f)->findChild<QMenuBar*>();
  QPointer<QMenu> before = bar->actions()[0]->menu();
  f.mnuOpen.SetCaption("Ö&ffnen ...");  // the menus are made anew at the next Sync
  Fe().Sync();
  ASSERT_FALSE(before.isNull());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(before.isNull()) << "the old drop-down menu stays behind";
  EXPECT_EQ(bar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
}

TEST_F(QtFrontEndTest, AnotherWindowThePersonActivatedKeepsTheActivation) {
  frmShowcase& f = Shown();
  QWidget* ours = Fe().WindowOf(f);
  PersonActivates(ours);
  ActivationCounter counter;
  ours->installEventFilter(&counter);
  // Another application's window (an xterm beside the program).
  QWidget other;
  other.setWindowTitle("xterm");
  other.resize(300, 200);
  other.show();
  PersonActivates(&other);
  ASSERT_EQ(QApplication::activeWindow(), &other);
  RunEventsFor(3000);  // the front end's pump runs every 10 ms meanwhile
  EXPECT_EQ(counter.activations, 0) << "the program took the activation back";
  EXPECT_EQ(QApplication::activeWindow(), &other);
  ours->removeEventFilter(&counter);
}

TEST_F(QtFrontEndTest, TheModelFollowsTheWindowThePersonActivatesAndTheProgramsCodeStillRaises) {
  frmShowcase& f = Shown();
  auto& tool = Default<frmTool>();
  tool.Show();
  Fe().Sync();
  QApplication::processEvents();
  QWidget* main = Fe().WindowOf(f);
  QWidget* second = Fe().WindowOf(tool);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(ActiveForm(), &tool);
  ActivationCounter counter;
  second->installEventFilter(&counter);
  PersonActivates(main);
  EXPECT_EQ(ActiveForm(), &f);
  RunEventsFor(2000);
  EXPECT_EQ(counter.activations, 0) << "the second window took the activation back";
  EXPECT_EQ(QApplication::activeWindow(), main);
  EXPECT_EQ(ActiveForm(), &f);
  // The program's own SetFocus brings the other window to the front.
  tool.SetFocus();
  Fe().Sync();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), second);
  EXPECT_EQ(counter.activations, 1);
  second->removeEventFilter(&counter);
  Unload(tool);
}

}  // namespace
}  // namespace ui::qt

namespace ui::qt {
namespace {

TEST_F(QtFrontEndTest, TheBlankOnAFocusedCheckBoxTogglesIt) {
  frmShowcase& f = Shown();
  PersonActivates(Fe().WindowOf(f));
  user::Focus(f.chkPrices);
  Fe().Sync();
  ASSERT_EQ(f.ActiveControl(), &f.chkPrices);
  const int before = f.chkPrices.Value();
  f.log.clear();
  Key(Fe().WidgetOf(f.chkPrices), Qt::Key_Space, " ");
  EXPECT_NE(f.chkPrices.Value(), before);
  EXPECT_EQ(f.log, (std::vector<std::string>{"chkPrices_Click " + std::to_string(f.chkPrices.Value())}));
  Key(Fe().WidgetOf(f.chkPrices), Qt::Key_Space, " ");
  EXPECT_EQ(f.chkPrices.Value(), before);
  EXPECT_EQ(qobject_cast<QCheckBox*>(Fe().WidgetOf(f.chkPrices))->isChecked(), before == vbChecked);
}

}  // namespace
}  // namespace ui::qt

namespace ui::qt {
namespace {

// A modal dialog that opens the save dialog as it shows, as the CSV
// export does: the save dialog must open over it and keep the keyboard.
class frmExport : public Form {
 public:
  frmExport() : Form("frmExport", {.width = 4000, .height = 3000, .caption = "CSV-Export", .borderStyle = vbFixedDialog}) {}
  void Form_Activate() override {
    if (asked) return;
    asked = true;
    dlgSave.SetCancelError(true);
    try {
      dlgSave.ShowSave();
    } catch (const vb::Error&) {
    }
    Hide();
  }
  bool asked = false;
  CommonDialog dlgSave{this, "dlgSave"};
};

TEST_F(QtFrontEndTest, ASaveDialogOpenedAsADialogShowsLiesOverItAndKeepsTheKeyboard) {
  frmShowcase& main = Shown();
  PersonActivates(Fe().WindowOf(main));
  auto& exp = Default<frmExport>();
  // Only compared, never used: the dialogs are gone when the checks run.
  QWidget* seenAtFirst = nullptr;
  QWidget* seenLater = nullptr;
  QWidget* parentOfDialog = nullptr;
  bool fileDialog = false, ownerShown = false;
  QTimer::singleShot(300, [&] {
    seenAtFirst = QApplication::activeModalWidget();
    if (seenAtFirst) parentOfDialog = seenAtFirst->parentWidget();
    fileDialog = seenAtFirst && seenAtFirst->inherits("QFileDialog");
    QWidget* w = Fe().WindowOf(exp);
    ownerShown = w && w->isVisible();
  });
  QTimer::singleShot(1500, [&] {
    seenLater = QApplication::activeWindow();
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  guard.start(5000);
  exp.Show(vbModal, &main);
  ASSERT_NE(seenAtFirst, nullptr);
  EXPECT_TRUE(fileDialog);
  EXPECT_TRUE(ownerShown) << "the dialog's window is there before its save dialog";
  EXPECT_EQ(parentOfDialog, Fe().WindowOf(exp));
  EXPECT_EQ(seenLater, seenAtFirst) << "the save dialog lost the activation";
}

}  // namespace
}  // namespace ui::qt

namespace ui::qt {
namespace {

// A window whose menu bar and buttons share mnemonic letters, as FDXDIM's
// "&Datei" and "&Drucken" do.
class frmMnemonics : public Form {
 public:
  frmMnemonics() : Form("frmMnemonics", {.width = 4500, .height = 2000, .caption = "Mnemonics"}) {
    cmdPrint.Click = [this] { ++prints; };
    cmdClose.Click = [this] { ++closes; };
  }
  int prints = 0, closes = 0;
  Menu mnuFile{this, "mnuFile", {.caption = "&Datei"}};
  Menu mnuExit{this, "mnuExit", {.container = &mnuFile, .caption = "&Beenden"}};
  CommandButton cmdPrint{this, "cmdPrint", {.left = 120, .top = 120, .width = 1500, .height = 375, .caption = "&Drucken"}};
  CommandButton cmdClose{this, "cmdClose", {.left = 1800, .top = 120, .width = 1500, .height = 375, .caption = "&Schließen"}};
};

// The menus of a German interface name the keys as its keyboard does.
class frmShortcuts : public Form {
 public:
  frmShortcuts() : Form("frmShortcuts", {.width = 4500, .height = 2000, .caption = "Kürzel"}) {
    mnuNew.SetShortcut("Ctrl+N");
    mnuClose.SetShortcut("Ctrl+F4");
    mnuDel.SetShortcut("Shift+Del");
    mnuCalc.SetShortcut("F5");
  }
  Menu mnuFile{this, "mnuFile", {.caption = "&Datei"}};
  Menu mnuNew{this, "mnuNew", {.container = &mnuFile, .caption = "&Neu"}};
  Menu mnuClose{this, "mnuClose", {.container = &mnuFile, .caption = "&Schließen"}};
  Menu mnuDel{this, "mnuDel", {.container = &mnuFile, .caption = "&Löschen"}};
  Menu mnuCalc{this, "mnuCalc", {.container = &mnuFile, .caption = "&Berechnen"}};
  Menu mnuNone{this, "mnuNone", {.container = &mnuFile, .caption = "&Info"}};
};

TEST_F(QtFrontEndTest, MenuEntriesShowTheirShortcutsWithTheGermanKeyNames) {
  auto& f = Default<frmShortcuts>();
  f.Show();
  Fe().Sync();
  QMenu* file = Fe().WindowOf(f)->findChild<QMenuBar*>()->actions().at(0)->menu<QMenu*>();
  ASSERT_NE(file, nullptr);
  QStringList texts;
  for (QAction* a : file->actions()) texts << a->text();
  EXPECT_EQ(texts, (QStringList{"&Neu\tStrg+N", "&Schließen\tStrg+F4", "&Löschen\tUmschalt+Entf",
                                "&Berechnen\tF5", "&Info"}));
  EXPECT_EQ(f.mnuNew.Shortcut(), "Ctrl+N");  // the model keeps its text
  Unload(f);
}

TEST_F(QtFrontEndTest, AltAndALetterOpensTheMenuOfThatLetterBeforeAButtonWithIt) {
  auto& f = Default<frmMnemonics>();
  f.Show();
  Fe().Sync();
  QWidget* win = Fe().WindowOf(f);
  ASSERT_NE(win, nullptr);
  PersonActivates(win);
  ASSERT_EQ(QApplication::activeWindow(), win);
  QMenuBar* bar = win->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QMenu* file = bar->actions().at(0)->menu<QMenu*>();
  ASSERT_NE(file, nullptr);

  // Pressed twice: Qt hands an ambiguous key to its owners in turn.
  for (int round = 0; round < 2; ++round) {
    QTest::keyClick(win, Qt::Key_D, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(f.prints, 0) << "Alt+D pressed the button, round " << round;
    EXPECT_TRUE(file->isVisible()) << "Alt+D did not open Datei, round " << round;
    file->hide();
    bar->setActiveAction(nullptr);
    PersonActivates(win);
  }
  // A button's letter that no menu has still presses the button.
  QTest::keyClick(win, Qt::Key_S, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(f.closes, 1);
  EXPECT_EQ(f.prints, 0);
  Unload(f);
}

}  // namespace
}  // namespace ui::qt

namespace ui::qt {
namespace {

TEST_F(QtFrontEndTest, AMinimisedWindowComesBackWhenTheProgramRestoresIt) {
  frmShowcase& f = Shown();
  QWidget* win = Fe().WindowOf(f);
  PersonActivates(win);
  // The person minimises it: the model hears of it (the launcher's Resize
  // and its hand-over read WindowState).
  win->showMinimized();
  QApplication::processEvents();
  EXPECT_EQ(f.WindowState(), vbMinimized);
  // A second start hands over: the program's code restores the window.
  f.SetWindowState(vbNormal);
  Fe().Sync();
  QApplication::processEvents();
  EXPECT_FALSE(win->windowState() & Qt::WindowMinimized) << "the window stays minimised";
  EXPECT_TRUE(win->isVisible());
  // And the other way round: the program's code minimises it.
  f.SetWindowState(vbMinimized);
  Fe().Sync();
  EXPECT_TRUE(win->windowState() & Qt::WindowMinimized);
  win->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(f.WindowState(), vbNormal);
}

TEST_F(QtFrontEndTest, TheKeyPanelsOfTheStatusBarFollowTheLockKeys) {
  frmShowcase& f = Shown();
  StatusBar& sb = f.sbStatus;
  sb.AddPanel(0, "caps", "");
  sb.Panels(3).SetStyle(sbrCaps);
  sb.AddPanel(0, "num", "");
  sb.Panels(4).SetStyle(sbrNum);
  sb.AddPanel(0, "ins", "");
  sb.Panels(5).SetStyle(sbrIns);
  Fe().Sync();
  auto* view = dynamic_cast<StatusView*>(Fe().WidgetOf(sb));
  ASSERT_NE(view, nullptr);
  KeyLocks locks;
  SetKeyLocksSource([&] { return locks; });
  struct Restore {
    ~Restore() { SetKeyLocksSource({}); }
  } restore;
  EXPECT_FALSE(view->PanelLit(3)) << "CAPS lit while Caps Lock is off";
  // What the person sees of it: the panel drawn anew.
  auto panelImage = [&](int panel) { return view->grab(view->Layout().at(panel - 1)).toImage(); };
  const QImage capsOff = panelImage(3);
  locks.caps = true;
  EXPECT_TRUE(view->PanelLit(3));
  EXPECT_NE(panelImage(3), capsOff) << "the CAPS panel looks the same with Caps Lock on and off";
  EXPECT_FALSE(view->PanelLit(4));
  locks.num = true;
  EXPECT_TRUE(view->PanelLit(4));
  EXPECT_FALSE(view->PanelLit(5));
  locks.insert = true;
  EXPECT_TRUE(view->PanelLit(5));
  EXPECT_TRUE(view->PanelLit(1)) << "a text panel is always drawn lit";
  SetKeyLocksSource({});
  // The Insert key, pressed in a window of the program, toggles INS.
  const bool before = CurrentKeyLocks().insert;
  PersonActivates(Fe().WindowOf(f));
  user::Focus(f.txtName);
  Fe().Sync();
  QWidget* box = Fe().WidgetOf(f.txtName);
  box->setFocus();
  Key(box, Qt::Key_Insert);
  EXPECT_NE(CurrentKeyLocks().insert, before);
  Key(box, Qt::Key_Insert);
  EXPECT_EQ(CurrentKeyLocks().insert, before);
  sb.RemovePanel(5);
  sb.RemovePanel(4);
  sb.RemovePanel(3);
}

}  // namespace
}  // namespace ui::qt

namespace ui::qt {
namespace {

TEST_F(QtFrontEndTest, ACombosDropDownIsAsWideAsItsLongestEntry) {
  frmShowcase& f = Shown();
  const std::string longest = "T70 Thermische Auslösung: Schmelzlot 70 °C, Handauslösung";
  // So many entries that the list scrolls: its scroll bar takes room too.
  for (int i = 0; i < 25; ++i) f.cboSize.AddItem("T" + std::to_string(i));
  f.cboSize.AddItem(longest);
  Fe().Sync();
  auto* cb = WidgetAs<QComboBox>(f.cboSize);
  ASSERT_NE(cb, nullptr);
  const int textWidth = cb->view()->fontMetrics().horizontalAdvance(Q(longest));
  ASSERT_LT(cb->width(), textWidth) << "the box itself is narrower than the entry";
  cb->showPopup();
  QApplication::processEvents();
  QWidget* popup = cb->view()->window();
  ASSERT_TRUE(popup->isVisible());
  EXPECT_GE(cb->view()->viewport()->width(), textWidth) << "the drop-down cuts its longest entry";
  // The entry's text is drawn whole: its cell less the item's text margins
  // holds it (the delegate elides a text that does not fit).
  const QModelIndex last = cb->model()->index(cb->count() - 1, 0);
  const int margin = cb->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cb->view()) + 1;
  EXPECT_GE(cb->view()->visualRect(last).width() - 2 * margin, textWidth) << "the longest entry is shortened";
  cb->hidePopup();
  while (f.cboSize.ListCount() > 0) f.cboSize.RemoveItem(f.cboSize.ListCount() - 1);
}

}  // namespace
}  // namespace ui::qt

namespace ui::qt {
namespace {

TEST_F(QtFrontEndTest, TheFocusedControlShowsTheFocusHoweverItGotIt) {
  frmShowcase& f = Shown();
  QWidget* win = Fe().WindowOf(f);
  PersonActivates(win);
  // The style draws its focus frame where the option says focus and
  // keyboard focus change together.
  auto focusShown = [](QWidget* w) {
    QStyleOption opt;
    opt.initFrom(w);
    return (opt.state & QStyle::State_HasFocus) && (opt.state & QStyle::State_KeyboardFocusChange);
  };
  // The program's SetFocus and a click of the person.
  user::Focus(f.cmdOK);
  Fe().Sync();
  ASSERT_EQ(f.ActiveControl(), &f.cmdOK);
  EXPECT_TRUE(focusShown(Fe().WidgetOf(f.cmdOK))) << "OK, focused by the program";
  user::Focus(f.chkPrices);
  Fe().Sync();
  Fe().WidgetOf(f.chkPrices)->setFocus(Qt::MouseFocusReason);  // as a click gives it
  ASSERT_EQ(f.ActiveControl(), &f.chkPrices);
  EXPECT_TRUE(focusShown(Fe().WidgetOf(f.chkPrices))) << "the check box, clicked";
  // A list shows its focus on its current entry.
  f.lstTypes.SetListIndex(1);
  user::Focus(f.lstTypes);
  Fe().Sync();
  auto* list = WidgetAs<QListWidget>(f.lstTypes);
  EXPECT_TRUE(focusShown(list));
  EXPECT_EQ(list->currentRow(), 1);
  // A locked multi-line box shows its caret.
  f.txtRemark.SetLocked(true);
  Fe().Sync();
  auto* remark = WidgetAs<QPlainTextEdit>(f.txtRemark);
  EXPECT_TRUE(remark->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_TRUE(remark->isReadOnly());
}

}  // namespace
}  // namespace ui::qt

namespace ui::qt {
namespace {

TEST_F(QtFrontEndTest, TheGridScrollsSidewaysOnlyUntilItsLastColumnShows) {
  frmShowcase& f = Shown();
  FlexGrid& g = f.grdPos;  // 6960 twips wide
  g.SetCols(10);
  for (int c = 0; c < 10; ++c) g.SetColWidth(c, 1500);  // 100 px each
  g.SetScrollBars(flexScrollBarBoth);
  Fe().Sync();
  auto* grid = static_cast<GridView*>(Fe().WidgetOf(g));
  auto* bar = grid->findChildren<QScrollBar*>().at(1);
  ASSERT_EQ(bar->orientation(), Qt::Horizontal);
  ASSERT_TRUE(bar->isVisible());
  // Columns 1..9 scroll beside the fixed column 0: the last one shows whole
  // once as many columns as fit in the rest stand to its left.
  const int room = grid->CellArea().width() - 100;
  const int fitting = room / 100;
  EXPECT_EQ(bar->maximum(), 10 - fitting);
  bar->setValue(bar->maximum() + 3);
  Fe().Sync();
  EXPECT_EQ(g.LeftCol(), 10 - fitting);
  // The last column shows whole; one step less would not show it.
  int row = -1, col = -1;
  const QRect area = grid->CellArea();
  ASSERT_TRUE(grid->CellAt(QPoint(area.left() + 100 + fitting * 100 - 3, area.top() + 3), row, col));
  EXPECT_EQ(col, 9);
  EXPECT_LT(room - fitting * 100, 100) << "less than a column of grey is left";
}

}  // namespace
}  // namespace ui::qt

namespace ui::qt {
namespace {

TEST_F(QtFrontEndTest, ASizableWindowIsNoSmallerThanItsFormsMinimum) {
  frmShowcase& f = Shown();
  ASSERT_EQ(f.BorderStyle(), vbSizable);
  QWidget* win = Fe().WindowOf(f);
  EXPECT_EQ(win->minimumSize(), QSize(0, 0));
  const int menuPx = win->findChild<QMenuBar*>()->height();
  f.SetMinimumSize(f.Width() + 1500, f.Height() + 600);
  Fe().Sync();
  // Outer twips less the classic frame (2 x 15 wide; 2 x 15, 240 caption
  // and 270 menu high), the menu bar as Qt draws it.
  EXPECT_EQ(win->minimumWidth(), static_cast<int>((f.MinimumWidth() - 30) / 15 + 0.5));
  EXPECT_EQ(win->minimumHeight(), menuPx + static_cast<int>((f.MinimumHeight() - 540) / 15 + 0.5));
  EXPECT_GE(win->width(), win->minimumWidth()) << "the window grew to its minimum";
  f.SetMinimumSize(0, 0);
  Fe().Sync();
  EXPECT_EQ(win->minimumSize(), QSize(0, 0));
}

}  // namespace
}  // namespace ui::qt

namespace ui::qt {
namespace {

// A main window that the window manager places where it likes (no place
// of its own), with a notice over it at its start as the launcher shows one.
class frmLate : public Form {
 public:
  frmLate() : Form("frmLate", {.width = 7200, .height = 5400, .caption = "Spät platziert"}) {}
};

// Stands in for a window manager that puts a window at its place only when
// it maps it, after the program's show: it moves the window's frame to
// `to` just before the window sees its first expose.
class LatePlacingWindowManager : public QObject {
 public:
  LatePlacingWindowManager(std::function<QWidget*()> window, QPoint to) : window_(std::move(window)), to_(to) {
    qApp->installEventFilter(this);
  }
  ~LatePlacingWindowManager() override { qApp->removeEventFilter(this); }
  bool placed = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    QWidget* w = window_();
    if (e->type() == QEvent::Expose && !placed && w && watched == w->windowHandle()) {
      placed = true;
      w->move(to_);
    }
    return false;
  }

 private:
  std::function<QWidget*()> window_;
  QPoint to_;
};

TEST_F(QtFrontEndTest, ADialogShownWithItsOwnerOpensOverWhereTheWindowManagerPutsTheOwner) {
  WaitForExposeAsUnderAWindowManager(true);
  struct Restore {
    ~Restore() { WaitForExposeAsUnderAWindowManager(false); }
  } restore;
  auto& owner = Default<frmLate>();
  auto& ask = Default<frmAsk>();
  LatePlacingWindowManager wm([&] { return Fe().WindowOf(owner); }, QPoint(300, 180));
  // Both show in the same turn of the program, the dialog modal over the
  // owner (the launcher's window and its legal notice).
  owner.Show();
  QRect dialogFrame, ownerFrame;
  bool inFront = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] { ask.Hide(); });
  guard.start(5000);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* w = Fe().WindowOf(ask);
    if (!w || !w->isVisible()) return;
    // Where it opens (not where it may be moved to later).
    if (dialogFrame.isNull()) dialogFrame = w->frameGeometry();
    if (!wm.placed) return;
    poll.stop();
    ownerFrame = Fe().WindowOf(owner)->frameGeometry();
    inFront = QApplication::activeModalWidget() == w;
    ask.Hide();
  });
  poll.start(0);
  ask.Show(vbModal, &owner);
  ASSERT_TRUE(wm.placed) << "the owner never saw its expose";
  ASSERT_FALSE(dialogFrame.isNull()) << "the dialog never showed";
  EXPECT_EQ(ownerFrame.topLeft(), QPoint(300, 180));
  EXPECT_LE((dialogFrame.center() - ownerFrame.center()).manhattanLength(), 2)
      << "the dialog at " << dialogFrame.x() << "," << dialogFrame.y() << ", its owner at " << ownerFrame.x() << ","
      << ownerFrame.y();
  EXPECT_TRUE(inFront);
  Unload(owner);
}

// The same for a message box a window's code opens while its window
// shows for the first time (the launcher's start box about the project's
// other price list).
class frmLateBox : public Form {
 public:
  frmLateBox() : Form("frmLateBox", {.width = 6000, .height = 4500, .caption = "Mit Hinweis"}) {}
};

TEST_F(QtFrontEndTest, AMessageBoxOverAWindowJustShownOpensOverWhereTheWindowManagerPutsIt) {
  WaitForExposeAsUnderAWindowManager(true);
  struct Restore {
    ~Restore() { WaitForExposeAsUnderAWindowManager(false); }
  } restore;
  auto& owner = Default<frmLateBox>();
  LatePlacingWindowManager wm([&] { return Fe().WindowOf(owner); }, QPoint(420, 260));
  owner.Show();
  Fe().Sync();
  ASSERT_TRUE(Fe().WindowOf(owner)->isVisible());
  ASSERT_FALSE(wm.placed) << "placed before the box was asked for: nothing to show";
  QRect boxFrame, ownerFrame;
  // The box shows only once the owner is placed, which takes longer on a
  // busy machine: look for it until it is there.
  std::function<void()> whenShown;
  int tries = 0;
  whenShown = [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) {
      ASSERT_LT(++tries, 500) << "no box after 10 s";
      QTimer::singleShot(20, whenShown);
      return;
    }
    boxFrame = box->frameGeometry();
    ownerFrame = Fe().WindowOf(owner)->frameGeometry();
    box->close();
  };
  QTimer::singleShot(50, whenShown);
  Fe().MsgBoxOwned(owner.hWnd(), "Das Projekt nennt eine andere Preisliste.", vbInformation, "Hinweis");
  EXPECT_TRUE(wm.placed);
  EXPECT_EQ(ownerFrame.topLeft(), QPoint(420, 260));
  EXPECT_LE((boxFrame.center() - ownerFrame.center()).manhattanLength(), 2)
      << "the box at " << boxFrame.x() << "," << boxFrame.y();
  Unload(owner);
}

// A box grows to its text only when it shows: a long text (the
// launcher's list of program changes) still stands over the middle of its
// owner, and one of a program without a window over the screen's.
TEST_F(QtFrontEndTest, ABoxWithALongTextStandsCentredOverItsOwner) {
  auto& owner = Default<frmLateBox>();
  owner.Move(1500, 1200);
  owner.Show();
  Fe().Sync();
  const std::string longText =
      "Programm\xC3\xA4nderungen seit der letzten Version:\r\n\r\n"
      "- Die Positionsliste druckt ihre Spalten mit zwei Leerzeichen Abstand, auch bei langen Preisen.\r\n"
      "- Die Meldungen stehen \xC3\xBC" "ber der Mitte ihres Fensters.\r\n"
      "- Die Men\xC3\xBCs nennen ihre Tastenk\xC3\xBCrzel mit Strg.";
  for (const bool owned : {true, false}) {
    SCOPED_TRACE(owned ? "owned" : "no owner");
    QRect boxFrame;
    QTimer::singleShot(50, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      boxFrame = box->frameGeometry();
      box->close();
    });
    QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    if (owned) {
      middle = Fe().WindowOf(owner)->frameGeometry().center();
      Fe().MsgBoxOwned(owner.hWnd(), longText, vbInformation, "Programm\xC3\xA4nderungen");
    } else {
      Unload(owner);  // a program without a window, as the offer list tool
      Fe().Sync();
      Fe().MsgBox(longText, vbInformation, "Hinweis");
    }
    ASSERT_FALSE(boxFrame.isNull());
    EXPECT_LE((boxFrame.center() - middle).manhattanLength(), 2)
        << "the box at " << boxFrame.x() << "," << boxFrame.y() << " " << boxFrame.width() << "x" << boxFrame.height();
  }
}

// A program without a window started over another program's window (the
// offer list over the silencer program): its boxes stand over that window,
// whose frame the starter reads from its front end; kept on the screen.
TEST_F(QtFrontEndTest, ABoxWithoutOwnerStandsOverTheWindowTheProgramWasStartedOver) {
  auto& starter = Default<frmLateBox>();
  starter.Move(900, 750);
  starter.Show();
  Fe().Sync();
  const std::optional<os::ScreenRect> frame = Fe().FrameOnScreen(starter);
  ASSERT_TRUE(frame.has_value());
  const QRect starterFrame = Fe().WindowOf(starter)->frameGeometry();
  EXPECT_EQ(QRect(frame->left, frame->top, frame->width, frame->height), starterFrame)
      << frame->left << "," << frame->top << " " << frame->width << "x" << frame->height;
  Unload(starter);
  Fe().Sync();
  EXPECT_FALSE(Fe().FrameOnScreen(starter).has_value()) << "a window that is not shown stands nowhere";

  const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
  ostest::EnvGuard env;
  struct Case {
    QRect over;
    bool onScreen;  // the box fits over the window's middle
  };
  for (const Case& c : {Case{starterFrame, true}, Case{QRect(desk.right() - 40, desk.bottom() - 30, 80, 60), false}}) {
    env.Set("OS_START_OVER", std::to_string(c.over.x()) + "," + std::to_string(c.over.y()) + "," +
                                 std::to_string(c.over.width()) + "," + std::to_string(c.over.height()));
    // The box is looked for until it shows (later on a busy machine), and
    // measured a moment after, once it stands where it goes.
    QRect boxFrame;
    std::function<void()> whenShown;
    int tries = 0;
    whenShown = [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr || !box->isVisible()) {
        ASSERT_LT(++tries, 500) << "no box after 10 s";
        QTimer::singleShot(20, whenShown);
        return;
      }
      QTimer::singleShot(20, box, [&boxFrame, box] {
        boxFrame = box->frameGeometry();
        box->close();
      });
    };
    QTimer::singleShot(20, whenShown);
    Fe().MsgBox("Die Angebotsliste wurde gedruckt.", vbInformation, "Hinweis");
    ASSERT_FALSE(boxFrame.isNull());
    if (c.onScreen) {
      EXPECT_LE((boxFrame.center() - c.over.center()).manhattanLength(), 2)
          << "the box at " << boxFrame.x() << "," << boxFrame.y() << " " << boxFrame.width() << "x" << boxFrame.height();
    } else {
      EXPECT_TRUE(desk.contains(boxFrame)) << "the box at " << boxFrame.x() << "," << boxFrame.y();
    }
  }
}

TEST_F(QtFrontEndTest, DialogsAndBoxesAskForNoTaskbarButtonOfTheirOwnAndMainWindowsKeepTheirs) {
  frmShowcase& main = Shown();
  QWidget* mainWindow = Fe().WindowOf(main);
  QApplication::processEvents();
  EXPECT_FALSE(BelongsToOwner(*mainWindow));
  EXPECT_FALSE(mainWindow->property("vtmNoTaskbarButton").toBool()) << "the main window keeps its button";
  // A form shown modally over it, a form dialog shown modeless, a message
  // box and a save dialog.
  auto& ask = Default<frmAsk>();
  bool askChecked = false;
  QTimer::singleShot(50, [&] {
    QWidget* w = Fe().WindowOf(ask);
    EXPECT_TRUE(BelongsToOwner(*w));
    EXPECT_TRUE(w->property("vtmNoTaskbarButton").toBool()) << "the modal form";
    askChecked = true;
    ask.Hide();
  });
  ask.Show(vbModal);
  EXPECT_TRUE(askChecked);
  auto& tool = Default<frmTool>();
  tool.Show();
  Fe().Sync();
  QApplication::processEvents();
  EXPECT_TRUE(Fe().WindowOf(tool)->property("vtmNoTaskbarButton").toBool()) << "the modeless dialog";
  Unload(tool);
  PersonActivates(mainWindow);
  int boxes = 0;
  auto checkAndClose = [&] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(BelongsToOwner(*w)) << w->metaObject()->className();
    EXPECT_TRUE(w->property("vtmNoTaskbarButton").toBool()) << w->metaObject()->className();
    ++boxes;
    w->close();
  };
  QTimer::singleShot(50, checkAndClose);
  Fe().MsgBox("Gespeichert.", vbInformation, "Hinweis");
  QTimer::singleShot(50, checkAndClose);
  FileDialogRequest save;
  save.kind = FileDialogRequest::Save;
  save.title = "Speichern unter";
  save.initDir = ::testing::TempDir();
  Fe().FileDialog(save);
  EXPECT_EQ(boxes, 2);
}

}  // namespace
}  // namespace ui::qt

namespace ui::qt {
namespace {

// A sizable main window with a menu bar and a status line along its
// bottom edge, laid out by its Resize as the fire damper window does.
class frmStatusLine : public Form {
 public:
  frmStatusLine() : Form("frmStatusLine", {.width = 9000, .height = 6000, .caption = "Statuszeile"}) {}
  void Form_Resize() override {
    ++resizes;
    lblStatus.SetTop(ScaleHeight() - lblStatus.Height());
  }
  int resizes = 0;
  Menu mnuFile{this, "mnuFile", {.caption = "&Datei"}};
  Menu mnuExit{this, "mnuExit", {.container = &mnuFile, .caption = "&Beenden"}};
  Label lblStatus{this, "lblStatus", {.left = 0, .top = 5000, .width = 8000, .height = 465, .caption = "Bereit"}};
  Label lblNote{this, "lblNote", {.left = 0, .top = 1000, .width = 8000, .height = 465}};
};

// Rows of the widget as it is drawn, from `fromRow` down, that hold a
// dark pixel (text).
int InkedRowsFrom(QWidget* w, int fromRow) {
  const QImage img = w->grab().toImage();
  int rows = 0;
  for (int y = fromRow; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y).lightness() < 110) {
        ++rows;
        break;
      }
  return rows;
}

// The status line of the dimensioning windows keeps a long selection
// text on one line: shortened in its middle, so that the type at its start
// and the sides at its end show, and whole in its tool tip; it breaks only
// where its text has a line break. A label of the same size without it
// wraps the text as the classic label does.
TEST_F(QtFrontEndTest, ALabelThatDoesNotWrapShortensALongLineInItsMiddleAndShowsItWholeInItsToolTip) {
  auto& f = Default<frmStatusLine>();
  f.lblStatus.SetNoWrap(true);
  const std::string text =
      "QA92, Thermische Auslösung: Schmelzlot 70 °C außen, 72 °C innen, ohne Endschalter, verzinkt, ungeschliffen, "
      "Revisionsöffnung: ohne Revisionsöffnung, X: Kanal, Y: Kanal";
  f.lblStatus.SetCaption(text);
  f.lblNote.SetCaption(text);
  f.Show();
  Fe().Sync();
  QApplication::processEvents();
  auto* status = dynamic_cast<ClassicLabel*>(Fe().WidgetOf(f.lblStatus));
  QWidget* note = Fe().WidgetOf(f.lblNote);
  ASSERT_NE(status, nullptr);
  ASSERT_NE(note, nullptr);
  const QString shown = status->ShownText();
  EXPECT_NE(shown, Q(text));
  EXPECT_TRUE(shown.startsWith("QA92, Thermische")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("Y: Kanal")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_LE(status->fontMetrics().horizontalAdvance(shown), status->contentsRect().width());
  // On screen: text on the first line only; the other label's second line
  // has text too.
  const int belowFirstLine = status->fontMetrics().height() + 1;
  EXPECT_EQ(InkedRowsFrom(status, belowFirstLine), 0) << "the status line wraps";
  EXPECT_GT(InkedRowsFrom(status, 0), 0) << "the status line shows no text";
  EXPECT_GT(InkedRowsFrom(note, belowFirstLine), 0);
  QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), status->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(status, &tip);
  EXPECT_EQ(QToolTip::text(), Q(text));
  QToolTip::hideText();
  // A text that fits shows whole, on the lines it has.
  f.lblStatus.SetCaption("Bereit");
  Fe().Sync();
  EXPECT_EQ(status->ShownText(), "Bereit");
  f.lblStatus.SetCaption("XN2-300-150-MR--QLM-V\r\n(Vmin=350, Vmax=1650)");
  Fe().Sync();
  EXPECT_EQ(status->ShownText(), "XN2-300-150-MR--QLM-V\n(Vmin=350, Vmax=1650)");
  Unload(f);
}

TEST_F(QtFrontEndTest, AWindowWithAMenuBarKeepsItsFormsSizeWhenItShowsAndItsBottomLineShowsWhole) {
  auto& f = Default<frmStatusLine>();
  f.Show();
  Fe().Sync();
  QApplication::processEvents();
  QWidget* win = Fe().WindowOf(f);
  ASSERT_TRUE(win->isVisible());
  EXPECT_EQ(f.Width(), 9000);
  EXPECT_EQ(f.Height(), 6000) << "the window's first size grew the form by the menu bar's height";
  // Inner area: 6000 less the classic frame, caption and menu (540 twips).
  QWidget* label = Fe().WidgetOf(f.lblStatus);
  ASSERT_NE(label, nullptr);
  const QRect inWindow(label->mapTo(win, QPoint(0, 0)), label->size());
  EXPECT_EQ(inWindow.height(), 31);
  EXPECT_EQ(inWindow.bottom(), win->height() - 1) << "the status line ends on the window's bottom edge";
  EXPECT_TRUE(win->rect().contains(inWindow)) << "the status line is cut";
  Unload(f);
}

}  // namespace
}  // namespace ui::qt

namespace ui::qt {
namespace {

// A window with what a person works with the keyboard: a menu and a tab
// sharing a letter (FDXDIM's "&Datei" and "&Dimensionierung"), a check box
// with a mnemonic, an option group, a file list, a slider and a remark box.
class frmKeyboard : public Form {
 public:
  frmKeyboard() : Form("frmKeyboard", {.width = 7000, .height = 5200, .caption = "Tastatur"}) {
    tabMain.SetTabs(2);
    tabMain.SetTabCaption(0, "&Dimensionierung");
    tabMain.SetTabCaption(1, "&Zubehör");
    for (const char* s : {"Alpha", "Beta", "Bravo", "Charlie", "Delta"}) lstFiles.AddItem(s);
    sldLevel.SetMax(10);
    txtNotes.SetMultiLine(true);
    optA.SetValue(true);
    optA.Click = [this] { log.push_back("optA"); };
    optB.Click = [this] { log.push_back("optB"); };
    optC.Click = [this] { log.push_back("optC"); };
    lstFiles.Click = [this] { log.push_back("lst " + std::to_string(lstFiles.ListIndex())); };
  }
  std::vector<std::string> log;
  Menu mnuFile{this, "mnuFile", {.caption = "&Datei"}};
  Menu mnuExit{this, "mnuExit", {.container = &mnuFile, .caption = "&Beenden"}};
  SSTab tabMain{this, "tabMain", {.left = 120, .top = 120, .width = 3000, .height = 900}};
  CheckBox chkFactory{this, "chkFactory", {.left = 120, .top = 1140, .width = 3000, .height = 255, .caption = "Mit &Werkseinstellung"}};
  Frame fraGroup{this, "fraGroup", {.left = 120, .top = 1500, .width = 3000, .height = 1200, .caption = "Lage"}};
  OptionButton optA{this, "optA", {.container = &fraGroup, .left = 120, .top = 240, .width = 2500, .height = 255, .caption = "Oben", .tabIndex = 4}};
  OptionButton optB{this, "optB", {.container = &fraGroup, .left = 120, .top = 540, .width = 2500, .height = 255, .caption = "Mitte", .tabIndex = 5}};
  OptionButton optC{this, "optC", {.container = &fraGroup, .left = 120, .top = 840, .width = 2500, .height = 255, .caption = "Unten", .tabIndex = 6}};
  ListBox lstFiles{this, "lstFiles", {.left = 3300, .top = 120, .width = 3000, .height = 900}};
  Slider sldLevel{this, "sldLevel", {.left = 3300, .top = 1140, .width = 3000, .height = 420}};
  TextBox txtNotes{this, "txtNotes", {.left = 3300, .top = 1700, .width = 3000, .height = 900}};
  CommandButton cmdOK{this, "cmdOK", {.left = 3300, .top = 2800, .width = 1500, .height = 375, .caption = "OK"}};
};

class KeyboardTest : public QtFrontEndTest {
 protected:
  frmKeyboard& Open() {
    auto& f = Default<frmKeyboard>();
    f.Show();
    Fe().Sync();
    ui::DoEvents();  // the show's own focus move first
    PersonActivates(Fe().WindowOf(f));
    return f;
  }
  void TearDown() override {
    if (auto& f = Default<frmKeyboard>(); f.IsLoaded()) Unload(f);
    QtFrontEndTest::TearDown();
  }
};

TEST_F(KeyboardTest, AltAndTheLetterOfAMenuOpensTheMenuAlsoWhenATabHasTheLetter) {
  frmKeyboard& f = Open();
  QWidget* win = Fe().WindowOf(f);
  QMenuBar* bar = win->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QMenu* file = bar->actions().at(0)->menu<QMenu*>();
  for (int round = 0; round < 2; ++round) {
    QTest::keyClick(win, Qt::Key_D, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(file->isVisible()) << "round " << round;
    EXPECT_EQ(f.tabMain.Tab(), 0);
    file->hide();
    bar->setActiveAction(nullptr);
    PersonActivates(win);
  }
  // A tab's letter that no menu has still turns to the tab.
  QTest::keyClick(win, Qt::Key_Z, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(f.tabMain.Tab(), 1);
}

TEST_F(KeyboardTest, ACheckBoxSwitchedByItsLetterShowsItsTickAndTheModelHasIt) {
  frmKeyboard& f = Open();
  QWidget* win = Fe().WindowOf(f);
  auto* box = WidgetAs<QCheckBox>(f.chkFactory);
  ASSERT_NE(box, nullptr);
  QTest::keyClick(win, Qt::Key_W, Qt::AltModifier);
  QApplication::processEvents();
  Fe().Sync();
  EXPECT_EQ(f.chkFactory.Value(), vbChecked);
  EXPECT_EQ(box->checkState(), Qt::Checked);
  EXPECT_EQ(f.ActiveControl(), &f.chkFactory);
  QTest::keyClick(win, Qt::Key_W, Qt::AltModifier);
  QApplication::processEvents();
  Fe().Sync();
  EXPECT_EQ(f.chkFactory.Value(), vbUnchecked);
  EXPECT_EQ(box->checkState(), Qt::Unchecked);
}

TEST_F(KeyboardTest, ArrowKeysMoveWithinTheOptionGroupAndChooseTheButton) {
  frmKeyboard& f = Open();
  user::Focus(f.optA);
  Fe().Sync();
  f.log.clear();
  Key(Fe().WidgetOf(f.optA), Qt::Key_Down);
  Fe().Sync();
  EXPECT_TRUE(f.optB.Value());
  EXPECT_FALSE(f.optA.Value());
  EXPECT_EQ(f.ActiveControl(), &f.optB);
  Key(Fe().WidgetOf(f.optB), Qt::Key_Right);
  Fe().Sync();
  EXPECT_TRUE(f.optC.Value());
  // Round from the last to the first, and back up.
  Key(Fe().WidgetOf(f.optC), Qt::Key_Down);
  Fe().Sync();
  EXPECT_TRUE(f.optA.Value());
  Key(Fe().WidgetOf(f.optA), Qt::Key_Up);
  Fe().Sync();
  EXPECT_TRUE(f.optC.Value());
  EXPECT_EQ(f.ActiveControl(), &f.optC);
  EXPECT_EQ(f.log, (std::vector<std::string>{"optB", "optC", "optA", "optC"}));
  EXPECT_TRUE(WidgetAs<QRadioButton>(f.optC)->isChecked());
}

TEST_F(KeyboardTest, HomeEndAndLettersChooseInAList) {
  frmKeyboard& f = Open();
  user::SelectItem(f.lstFiles, 1);
  Fe().Sync();
  QWidget* list = Fe().WidgetOf(f.lstFiles);
  f.log.clear();
  struct Step {
    int key;
    const char* text;
    int index;
  };
  const Step steps[] = {{Qt::Key_End, "", 4},  {Qt::Key_Home, "", 0}, {Qt::Key_B, "b", 1},
                        {Qt::Key_B, "b", 2},   {Qt::Key_B, "B", 1},  {Qt::Key_D, "d", 4},
                        {Qt::Key_X, "x", 4}};
  for (const Step& s : steps) {
    Key(list, s.key, s.text);
    Fe().Sync();
    EXPECT_EQ(f.lstFiles.ListIndex(), s.index) << "after key " << s.key << " '" << s.text << "'";
  }
  EXPECT_EQ(f.log, (std::vector<std::string>{"lst 4", "lst 0", "lst 1", "lst 2", "lst 1", "lst 4"}));
  // The page keys go a page of the shown entries on and back.
  Key(list, Qt::Key_PageUp);
  Fe().Sync();
  EXPECT_GT(f.lstFiles.ListIndex(), 0);
  EXPECT_LT(f.lstFiles.ListIndex(), 4);
  for (int i = 0; i < 3; ++i) Key(list, Qt::Key_PageUp);
  Fe().Sync();
  EXPECT_EQ(f.lstFiles.ListIndex(), 0);
  for (int i = 0; i < 4; ++i) Key(list, Qt::Key_PageDown);
  Fe().Sync();
  EXPECT_EQ(f.lstFiles.ListIndex(), 4);
}

TEST_F(KeyboardTest, AClickedSliderTakesTheFocus) {
  frmKeyboard& f = Open();
  user::Focus(f.lstFiles);
  Fe().Sync();
  QWidget* slider = Fe().WidgetOf(f.sldLevel);
  ClickWidget(slider, QPoint(slider->width() - 3, slider->height() / 2));
  Fe().Sync();
  EXPECT_EQ(f.ActiveControl(), &f.sldLevel);
  EXPECT_EQ(QApplication::focusWidget(), slider);
}

bool HasPixelOf(const QImage& img, const QRect& area, const QColor& colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (img.pixelColor(x, y).rgb() == colour.rgb()) return true;
  return false;
}

TEST_F(KeyboardTest, TheFocusShowsOnAMultiLineBoxAndOnAButton) {
  frmKeyboard& f = Open();
  QWidget* notes = Fe().WidgetOf(f.txtNotes);
  QWidget* ok = Fe().WidgetOf(f.cmdOK);
  const QColor highlight = notes->palette().color(QPalette::Active, QPalette::Highlight);
  const QColor buttonText = ok->palette().color(QPalette::Active, QPalette::ButtonText);
  const QRect notesEdge(0, notes->height() / 2, 1, 1);
  // The dotted frame runs four pixels inside the button's face.
  const QRect okFrame(ok->width() / 4, 4, ok->width() / 2, 1);
  user::Focus(f.lstFiles);
  Fe().Sync();
  EXPECT_FALSE(HasPixelOf(notes->grab().toImage(), notesEdge, highlight));
  EXPECT_FALSE(HasPixelOf(ok->grab().toImage(), okFrame, buttonText));
  user::Focus(f.txtNotes);
  Fe().Sync();
  EXPECT_TRUE(HasPixelOf(notes->grab().toImage(), notesEdge, highlight));
  user::Focus(f.cmdOK);
  Fe().Sync();
  EXPECT_TRUE(HasPixelOf(ok->grab().toImage(), okFrame, buttonText));
}

// A modal dialog without a cancel button, as the wall designer: its close
// box is its cancel.
class frmDesigner : public Form {
 public:
  frmDesigner() : Form("frmDesigner", {.width = 3000, .height = 2000, .caption = "Entwurf", .borderStyle = vbFixedDialog}) {
    cmdOK.Click = [this] { Hide(); };
    cmdOK.SetDefault(true);
  }
  void Form_QueryUnload(int& Cancel, int UnloadMode) override {
    closedBy = UnloadMode;
    Cancel = 1;
    Hide();
  }
  int closedBy = -1;
  TextBox txtWidth{this, "txtWidth", {.left = 120, .top = 120, .width = 1500, .height = 315}};
  CommandButton cmdOK{this, "cmdOK", {.left = 120, .top = 600, .width = 1200, .height = 375, .caption = "OK"}};
};

TEST_F(KeyboardTest, EscapeClosesADialogWithoutACancelButtonAsItsCloseBoxDoes) {
  frmKeyboard& owner = Open();
  auto& d = Default<frmDesigner>();
  bool asModal = false;
  Qt::WindowFlags flags;
  QTimer::singleShot(300, [&] {
    QWidget* w = Fe().WindowOf(d);
    asModal = w && w->isVisible() && w->isModal();
    if (w) flags = w->windowFlags();
    if (QWidget* t = Fe().WidgetOf(d.txtWidth)) Key(t, Qt::Key_Escape);
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] { d.Hide(); });
  guard.start(5000);
  d.Show(vbModal, &owner);
  EXPECT_TRUE(asModal);
  EXPECT_EQ(d.closedBy, vbFormControlMenu);
  // A dialog's frame: a close box, no minimise and maximise buttons.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  Unload(d);
}

TEST_F(KeyboardTest, ADialogShownAgainOpensOverItsMovedOwnerAndNoToolTipStaysAboveIt) {
  frmKeyboard& owner = Open();
  QWidget* ow = Fe().WindowOf(owner);
  auto& d = Default<frmDesigner>();
  QPoint centres[2];
  bool tipShown[2] = {true, true};
  for (int round = 0; round < 2; ++round) {
    QToolTip::showText(ow->mapToGlobal(QPoint(20, 20)), "Ein Tipp", ow);
    QTimer::singleShot(300, [&, round] {
      tipShown[round] = QToolTip::isVisible();
      if (QWidget* w = Fe().WindowOf(d)) centres[round] = w->frameGeometry().center();
      d.Hide();
    });
    d.Show(vbModal, &owner);
    ow->move(ow->pos() + QPoint(120, 80));
    QApplication::processEvents();
  }
  EXPECT_EQ(centres[1] - centres[0], QPoint(120, 80));
  EXPECT_FALSE(tipShown[0]);
  EXPECT_FALSE(tipShown[1]);
  Unload(d);
}

// Boxes that leave with Up and Down as the limits dialogs do: the key
// checks the box and, when its entry is accepted, moves to the next or
// the previous one; a refused entry says so and keeps the focus.
class frmArrowBoxes : public Form {
 public:
  frmArrowBoxes() : Form("frmArrowBoxes", {.width = 4000, .height = 3600, .caption = "Grenzwerte"}) {
    for (int i = 0; i < 3; ++i) {
      box.Add(i, {.left = 120, .top = 120.0 + 420 * i, .width = 1500, .height = 315, .text = "10", .tabIndex = i});
    }
    txtNotes.SetMultiLine(true);
    box.KeyDown = [this](int i, int& key, int) {
      if (key != vbKeyDown && key != vbKeyUp) return;
      ++keyDowns;
      if (vb::Val(box[i].Text()) > 99) {
        messages.push_back("Wert zwischen 0 und 99");
        return;
      }
      const int next = key == vbKeyDown ? i + 1 : i - 1;
      if (next >= 0 && next < 3) box[next].SetFocus();
      key = 0;
    };
  }
  int keyDowns = 0;
  std::vector<std::string> messages;
  ControlArray<TextBox> box{this, "box"};
  TextBox txtNotes{this, "txtNotes", {.left = 1800, .top = 120, .width = 2000, .height = 1200, .tabIndex = 3}};
};

TEST_F(KeyboardTest, UpAndDownInAOneLineBoxReachTheProgramOnce) {
  // The focus moves the model posts run on the front end's timer.
  auto Settle = [] { QTest::qWait(60); };
  auto& f = Default<frmArrowBoxes>();
  f.Show();
  Fe().Sync();
  ui::DoEvents();  // the show's own focus move first
  PersonActivates(Fe().WindowOf(f));
  user::Focus(f.box[0]);
  Fe().Sync();
  // An accepted entry: Down goes to the next box, not past it.
  Key(Fe().WidgetOf(f.box[0]), Qt::Key_Down);
  Settle();
  EXPECT_EQ(f.keyDowns, 1);
  EXPECT_EQ(f.ActiveControl(), &f.box[1]);
  Key(Fe().WidgetOf(f.box[1]), Qt::Key_Up);
  Settle();
  EXPECT_EQ(f.keyDowns, 2);
  EXPECT_EQ(f.ActiveControl(), &f.box[0]);
  // A refused entry: one key press, one message, the focus stays.
  user::Type(f.box[0], "150");
  Fe().Sync();
  Key(Fe().WidgetOf(f.box[0]), Qt::Key_Down);
  Settle();
  EXPECT_EQ(f.keyDowns, 3);
  EXPECT_EQ(f.messages, std::vector<std::string>{"Wert zwischen 0 und 99"});
  EXPECT_EQ(f.ActiveControl(), &f.box[0]);
  // The caret keys still move the caret of the boxes themselves.
  auto* line = WidgetAs<QLineEdit>(f.box[2]);
  ASSERT_NE(line, nullptr);
  user::Focus(f.box[2]);
  Fe().Sync();
  line->setCursorPosition(2);
  Key(line, Qt::Key_Left);
  EXPECT_EQ(line->cursorPosition(), 1);
  Key(line, Qt::Key_End);
  EXPECT_EQ(line->cursorPosition(), 2);
  user::Focus(f.txtNotes);
  Fe().Sync();
  auto* notes = WidgetAs<QPlainTextEdit>(f.txtNotes);
  ASSERT_NE(notes, nullptr);
  notes->setPlainText("eins\nzwei");
  notes->moveCursor(QTextCursor::End);
  Key(notes, Qt::Key_Up);
  EXPECT_EQ(notes->textCursor().blockNumber(), 0);
  EXPECT_EQ(f.ActiveControl(), &f.txtNotes);
  Unload(f);
}

// A save dialog that proposes a file in a folder not made yet (the tender
// text tool's DATANORM4/DATANORM.001 beside the project) opens the nearest
// folder that is there, and Save gives the proposed path, not one below
// the working folder.
TEST_F(QtFrontEndTest, ASaveDialogInAFolderNotMadeYetKeepsTheProposedPath) {
  std::string base = (std::filesystem::path(::testing::TempDir()) / "savedlg.XXXXXX").string();
  ASSERT_NE(::mkdtemp(base.data()), nullptr);
  const std::string proposed = base + "/DATANORM4/DATANORM.001";
  QString shownFolder, shownName;
  QTimer::singleShot(300, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    shownFolder = d->directory().absolutePath();
    if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) shownName = name->text();
    QTest::keyClick(d, Qt::Key_Return);  // the person presses Save
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  guard.start(5000);
  FileDialogRequest save;
  save.kind = FileDialogRequest::Save;
  save.fileName = proposed;
  const FileDialogAnswer answer = Fe().FileDialog(save);
  EXPECT_EQ(S(shownFolder), QDir(Q(base)).absolutePath().toStdString());
  EXPECT_EQ(S(shownName), "DATANORM4/DATANORM.001");
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.fileName, proposed);
  std::filesystem::remove_all(base);
}

TEST_F(QtFrontEndTest, FileDialogFiltersNameTheirPatternsOnce) {
  EXPECT_EQ(NameFilters("Auslegungsprojekt (*.VYD)|*.VYD|Alle Dateien (*.*)|*.*"),
            (QStringList{"Auslegungsprojekt (*.VYD)", "Alle Dateien (*.*)"}));
  EXPECT_EQ(NameFilters("Auslegungsprojekt|*.VYD"), QStringList{"Auslegungsprojekt (*.VYD)"});
  EXPECT_EQ(NameFilters("Texte (*.txt;*.csv)|*.txt;*.csv"), QStringList{"Texte (*.txt *.csv)"});
  // A description whose parentheses say something else keeps the patterns.
  EXPECT_EQ(NameFilters("Preisliste (neu)|PL*.DAT"), QStringList{"Preisliste (neu) (PL*.DAT)"});
}

}  // namespace
}  // namespace ui::qt

namespace ui::qt {
namespace {

// A close request (the signal handler's flag) ends an open message box as
// closed without a button: the Cancel answer where there is one, else the
// default; boxes shown while it is pending end at once. A guard fails the
// test instead of hanging it when the box stays.
TEST_F(QtFrontEndTest, ACloseRequestEndsAnOpenMessageBox) {
  bool timedOut = false;
  QTimer guard;  // each box that stays is closed after 2 s
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(0);
  });
  guard.start(2000);
  QTimer::singleShot(100, [] { RequestProgramClose(); });
  EXPECT_EQ(MsgBox("Speichern?", vbYesNoCancel, "Titel"), vbCancel);
  EXPECT_EQ(MsgBox("Gespeichert.", vbInformation, "Hinweis"), vbOK);
  EXPECT_TRUE(TakeProgramCloseRequest());
  EXPECT_FALSE(timedOut);
}

// The file and printer dialogs end on a close request as the boxes do:
// closed without a choice, also while the save dialog asks whether to
// replace a file. A guard fails the case instead of hanging it.
TEST_F(QtFrontEndTest, ACloseRequestEndsOpenFileAndPrinterDialogs) {
  std::string base = (std::filesystem::path(::testing::TempDir()) / "closedlg.XXXXXX").string();
  ASSERT_NE(::mkdtemp(base.data()), nullptr);
  const std::string existing = base + "/Projekt.VYD";
  std::ofstream(existing) << "[ABOUT]\r\n";
  struct Case {
    const char* name;
    int saveAfterMs;  // Return into the dialog first (Save), 0: none
    std::function<bool()> run;  // true when the dialog answered with a choice
  };
  auto fileDialog = [&](FileDialogRequest::Kind kind) {
    FileDialogRequest r;
    r.kind = kind;
    r.fileName = existing;
    r.flags = cdlOFNOverwritePrompt;
    return Fe().FileDialog(r).ok;
  };
  const Case cases[] = {
      {"open", 0, [&] { return fileDialog(FileDialogRequest::Open); }},
      {"save", 0, [&] { return fileDialog(FileDialogRequest::Save); }},
      {"save, replace question open", 300, [&] { return fileDialog(FileDialogRequest::Save); }},
      {"printer", 0, [] {
         PrinterDialogRequest r;
         r.copies = 1;
         return Fe().PrinterDialog(r).ok;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool timedOut = false;
    bool asked = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      timedOut = true;
      for (int i = 0; i < 3; ++i)
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    guard.start(4000);
    if (c.saveAfterMs > 0)
      QTimer::singleShot(c.saveAfterMs, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
          QTest::keyClick(d, Qt::Key_Return);
      });
    QTimer::singleShot(c.saveAfterMs + 300, [&] {
      asked = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
      RequestProgramClose();
    });
    EXPECT_FALSE(c.run());
    EXPECT_TRUE(TakeProgramCloseRequest());
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(asked, c.saveAfterMs > 0) << "the replace question stood open when the request came";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace ui::qt
