#pragma once
// Widgets of the visual front end that Qt has no counterpart for: they
// paint their control from the model (private to platform/qt).
#include <QGroupBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <functional>

class QPainter;
class QScrollBar;
class QTabBar;

namespace ui {
class Control;
class FlexGrid;
}

namespace ui::qt {

class QtFrontEnd;

// A label. One that does not wrap (a status line) breaks its caption
// only at the caption's own line breaks: a line wider than the label is
// drawn shortened in its middle with "…", and the caption shows whole in
// the tool tip when the label has none of its own. Other labels wrap as
// the classic toolkit wraps them.
class ClassicLabel : public QLabel {
 public:
  using QLabel::QLabel;
  void SetNoWrap(bool on);
  bool NoWrap() const { return noWrap_; }
  // The caption as it shows in a label that does not wrap (the caption
  // itself in any other).
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool noWrap_ = false;
};

// A command button in graphical style with a picture: the picture
// centred at the top, the caption centred below it, wrapped at blanks and
// line breaks, as the classic toolkit draws it (a plain push button puts
// the picture beside a one-line caption). Without a picture it is a plain
// push button.
//
// A graphical button also shows its own back colour: the face is filled
// with it and given the classic raised edge (sunken while pressed), as the
// style would otherwise draw the face in its own button colour. A button
// without a face colour is drawn by the style.
class PictureButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  void SetPicture(const QImage& picture);
  // An invalid colour: the style's own face.
  void SetFace(const QColor& face);
  const QColor& Face() const { return face_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawFace(QPainter& p) const;
  QImage picture_;
  QColor face_;
};

// A multi-line text box: its frame shows the focus as the one-line box's
// does (the styles mark the focus of a line edit only).
class TextArea : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  bool event(QEvent* event) override;
};

// A frame as the classic toolkit draws it: the etched border starts half
// a line below the top and the caption stands on it, so that controls
// placed a caption's height below the frame's top lie inside the border
// (the Qt styles put the caption above the border and the border lower).
class FrameBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Base of the painted widgets: knows its control by window handle.
class ModelWidget : public QWidget {
 public:
  ModelWidget(QtFrontEnd& fe, std::int32_t hwnd, QWidget* parent);
  Control* Model() const;
  std::int32_t Hwnd() const { return hwnd_; }

 protected:
  QtFrontEnd& fe_;
  std::int32_t hwnd_;
};

// A picture box: back colour, picture and the recorded drawing, rendered
// by the drawing layer; a fixed single border of two pixels.
class PictureView : public ModelWidget {
 public:
  using ModelWidget::ModelWidget;
  // Renders anew when the drawing changed since the last time; the stamp
  // says what was rendered.
  void Invalidate() {
    cacheValid_ = false;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage cache_;
  bool cacheValid_ = false;
};

class ImageView : public ModelWidget {
 public:
  using ModelWidget::ModelWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The line and shape controls.
class LineView : public ModelWidget {
 public:
  using ModelWidget::ModelWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class ShapeView : public ModelWidget {
 public:
  using ModelWidget::ModelWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The tabbed dialog and the tab strip: a tab bar at the top and a raised
// body; the controls on the tabs are children placed relative to the
// control's top left corner, as the model places them.
class TabView : public ModelWidget {
 public:
  TabView(QtFrontEnd& fe, std::int32_t hwnd, QWidget* parent);
  QTabBar* Bar() const { return bar_; }
  void SetBarHeight(int px);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTabBar* bar_;
  int barHeight_ = 24;
};

// The status bar: panels of text, time, date and key states.
// The lock keys as the keyboard's lights show them, and the insert mode
// the Insert key toggles: what the CAPS, NUM and INS panels follow.
struct KeyLocks {
  bool caps = false, num = false, insert = false;
  bool operator==(const KeyLocks&) const = default;
};
KeyLocks CurrentKeyLocks();
// Tests: the locks as a keyboard would report them (empty: the real ones).
void SetKeyLocksSource(std::function<KeyLocks()> source);
// Watches the application's keys for the Insert key (made by the front end).
void WatchInsertKey();

class StatusView : public ModelWidget {
 public:
  StatusView(QtFrontEnd& fe, std::int32_t hwnd, QWidget* parent);
  // The 1-based panel at a point (0: none).
  int PanelAt(const QPoint& p) const;
  // A panel's text as it is drawn in the panel's rectangle: shortened in
  // the middle when it is too long.
  QString Shortened(const QString& text, const QRect& panel) const;
  std::vector<QRect> Layout() const;
  // A key panel (CAPS, NUM, INS, SCRL) draws its text in the normal colour
  // while its key is on and greyed while it is off; other panels are lit.
  bool PanelLit(int panel) const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Repaints a bar with a time or date panel every second, so its clock
  // runs, and a bar with key panels when a lock key changed.
  void timerEvent(QTimerEvent* event) override;

 private:
  static QRect TextRect(const QRect& panel);
  int clockTimer_ = 0;
  int keyTimer_ = 0;
  KeyLocks shownLocks_;
};

// The flex grid: fixed rows and columns, cell texts, colours, fonts,
// alignment and pictures, merged cells, hidden rows and columns, and
// scroll bars that move TopRow and LeftCol.
class GridView : public ModelWidget {
 public:
  GridView(QtFrontEnd& fe, std::int32_t hwnd, QWidget* parent);
  // Follows the model's rows, columns and scroll position.
  void SyncFromModel();
  // The cell at a point of the widget (false outside the cells).
  bool CellAt(const QPoint& p, int& row, int& col) const;
  // The area the cells are drawn in (without scroll bars and border).
  QRect CellArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 public:
  // The largest LeftCol the horizontal scroll bar offers.
  int LastLeftCol() const;

 private:
  void Layout();
  FlexGrid* Grid() const;
  QScrollBar* vbar_;
  QScrollBar* hbar_;
  int syncing_ = 0;
};

}  // namespace ui::qt
