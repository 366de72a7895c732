/*
 * Dumps a window's contents as text lines whose fields are separated by "|". WriteWidgetTree
 * writes the window's own line, then hands its child widgets to Widget, which calls itself for
 * nested ones. Lines come parent first, so the depth field and the order together give the
 * nesting. The name from KindOf decides both which extra fields some lines get and, through Whole,
 * whether the children are written at all.
 */
#include "platform/qt/qt_tree.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTabBar>
#include <QWidget>

#include <fstream>

#include "platform/controls_common.h"
#include "platform/grid.h"
#include "platform/qt/qt_widgets.h"

namespace ui::qt {
namespace {

// Line breaks, tabs and the separators of the format written as escapes.
std::string Esc(const QString& text) {
  std::string out;
  // Goes through UTF-8 bytes; the characters tested are ASCII, so they never match inside a longer
  // sequence.
  for (const char c : text.toStdString()) {
    // The backslash is doubled so that the escapes can be undone without doubt: a|b becomes a\pb,
    // while a typed a\pb becomes a\\pb.
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (c == '|') out += "\\p";
    else out += c;
  }
  return out;
}

std::string Esc(const std::string& text) { return Esc(QString::fromStdString(text)); }

// The Qt class a plain program would use for the widget.
std::string KindOf(QWidget* w) {
  // The painted widgets derive from QWidget alone, so the class walk below would call them just
  // "QWidget"; they have to be tested first.
  if (dynamic_cast<PictureView*>(w)) return "picture";
  if (dynamic_cast<ImageView*>(w)) return "image";
  if (dynamic_cast<LineView*>(w)) return "line";
  if (dynamic_cast<ShapeView*>(w)) return "shape";
  if (dynamic_cast<TabView*>(w)) return "tabs";
  if (dynamic_cast<StatusView*>(w)) return "status";
  if (dynamic_cast<GridView*>(w)) return "grid";
  // Climbs from the most derived class to the first usable Qt name: a PictureButton comes out as
  // "QPushButton".
  for (const QMetaObject* m = w->metaObject(); m; m = m->superClass()) {
    const std::string name = m->className();
    if (name.size() > 1 && name[0] == 'Q' && name != "QAbstractButton" && name != "QAbstractSlider" &&
        name != "QAbstractScrollArea" && name != "QAbstractItemView" && name != "QListView" && name != "QFrame")
      return name;
    if (name == "QFrame") return name;
  }
  return "QWidget";
}

// Widgets whose children are their own parts, made with them.
bool Whole(const std::string& kind) {
  // A Qt container not listed here, such as QScrollArea, counts as whole, and the widgets inside
  // it get no lines.
  return kind != "QWidget" && kind != "QGroupBox" && kind != "tabs" && kind != "picture" && kind != "QFrame";
}

void Menus(std::ofstream& out, const QList<QAction*>& actions, int depth) {
  for (QAction* a : actions) {
    if (a->isSeparator()) {
      // Keeps the six fields of an ordinary item, with shortcut and check state empty.
      out << "menu|" << depth << "|-|||" << (a->isVisible() ? 1 : 0) << "\n";
      continue;
    }
    // The check field is 0 for an item that can't be checked, 1 for unchecked and 2 for checked.
    out << "menu|" << depth << "|" << Esc(a->text()) << "|" << Esc(a->shortcut().toString()) << "|"
        << (a->isCheckable() ? (a->isChecked() ? 2 : 1) : 0) << "|" << (a->isVisible() ? 1 : 0) << "\n";
    if (QMenu* m = a->menu()) Menus(out, m->actions(), depth + 1);
  }
}

void Widget(std::ofstream& out, QWidget* w, QWidget* window, int depth) {
  const std::string kind = KindOf(w);
  const QRect g = w->geometry();
  // The position is relative to the parent widget. Visibility is asked relative to the window, so
  // a widget on a hidden page gives 0.
  out << "widget|" << depth << "|" << kind << "|" << g.x() << "," << g.y() << "," << g.width() << ","
      << g.height() << "|" << (w->isVisibleTo(window) ? 1 : 0) << "|" << (w->isEnabled() ? 1 : 0) << "|";
  // A font of its own (not the one it takes from its parent).
  if (w->testAttribute(Qt::WA_SetFont)) {
    const QFont f = w->font();
    // Without a font of its own the widget leaves this field empty, so the later fields keep their
    // places. The size is -1 for a font set in pixels.
    out << Esc(f.family()) << "," << f.pointSizeF() << "," << (f.bold() ? 1 : 0) << "," << (f.italic() ? 1 : 0);
  }
  // The texts and items, by kind.
  if (auto* l = qobject_cast<QLabel*>(w)) {
    out << "|" << Esc(l->text());
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    out << "|" << Esc(b->text()) << "|" << (b->isCheckable() && b->isChecked() ? 1 : 0);
  } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
    out << "|" << Esc(e->text());
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    out << "|" << Esc(p->toPlainText());
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    // The index is -1 when nothing is chosen; the items run to the end of the line.
    out << "|" << c->currentIndex() << "|" << (c->isEditable() ? 1 : 0);
    for (int i = 0; i < c->count(); ++i) out << "|" << Esc(c->itemText(i));
  } else if (auto* lw = qobject_cast<QListWidget*>(w)) {
    out << "|" << lw->currentRow();
    for (int i = 0; i < lw->count(); ++i) out << "|" << Esc(lw->item(i)->text());
  } else if (auto* gb = qobject_cast<QGroupBox*>(w)) {
    out << "|" << Esc(gb->title());
  } else if (auto* s = qobject_cast<QSlider*>(w)) {
    out << "|" << s->minimum() << "|" << s->maximum() << "|" << s->value();
  } else if (kind == "tabs") {
    // Direct children only, or the bar of another tab control on a page could be found instead.
    if (auto* bar = w->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) {
      out << "|" << bar->currentIndex();
      for (int i = 0; i < bar->count(); ++i) out << "|" << Esc(bar->tabText(i));
    }
  } else if (kind == "status") {
    if (auto* sb = dynamic_cast<StatusBar*>(static_cast<ModelWidget*>(w)->Model())) {
      // Panels count from 1. This is the stored text, not the "CAPS" or the time that StatusView
      // paints for special panels.
      for (int i = 1; i <= sb->PanelCount(); ++i) out << "|" << Esc(sb->Panels(i).Text());
    }
  } else if (kind == "grid") {
    if (auto* fg = dynamic_cast<FlexGrid*>(static_cast<ModelWidget*>(w)->Model())) {
      // The counts come first because they tell where the later fields begin: 2 rows and 3 columns
      // mean 3 widths, 2 heights and 6 cells.
      out << "|" << fg->Rows() << "|" << fg->Cols();
      // Column widths and row heights in pixels, then the cells row by row.
      for (int c = 0; c < fg->Cols(); ++c) out << "|" << static_cast<int>(fg->ColWidth(c) / 15 + 0.5);
      // Rounded to the nearest pixel: 250 / 15 + 0.5 is 17.17, so 17.
      for (int r = 0; r < fg->Rows(); ++r) out << "|" << static_cast<int>(fg->RowHeight(r) / 15 + 0.5);
      for (int r = 0; r < fg->Rows(); ++r)
        for (int c = 0; c < fg->Cols(); ++c) out << "|" << Esc(fg->TextMatrix(r, c));
    }
  }
  out << "\n";
  if (auto* bar = qobject_cast<QMenuBar*>(w)) {
    // Menu depth starts at 0 again, however deep the bar itself lies.
    Menus(out, bar->actions(), 0);
    return;
  }
  if (Whole(kind)) return;
  for (QObject* child : w->children())
    if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isWindow()) {
      // The tab bar of a tab control is in its line already.
      if (kind == "tabs" && qobject_cast<QTabBar*>(cw)) continue;
      // The same window is passed down, so visibility is judged against the top at each level.
      Widget(out, cw, window, depth + 1);
    }
}

}  // namespace

bool WriteWidgetTree(QWidget* window, const std::string& path) {
  if (!window) return false;
  // Binary mode keeps "\n" as a single byte on every platform. If the file can't be opened, the
  // writes do nothing and the result is false.
  std::ofstream out(path, std::ios::binary);
  out << "window|" << Esc(window->windowTitle()) << "|" << window->width() << "|" << window->height() << "\n";
  for (QObject* child : window->children())
    if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isWindow()) Widget(out, cw, window, 0);
  return out.good();
}

}  // namespace ui::qt
