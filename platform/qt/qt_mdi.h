#pragma once
// MDI windows on the visual front end (private to platform/qt): the window
// of the program's MDI form holds a QMdiArea over the part of its client
// that the docked bars leave, and the windows of its child forms live in
// it as sub-windows, placed, sized and activated as the model says.
#include <QWidget>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace ui {
class Form;
class MDIForm;
}  // namespace ui

namespace ui::qt {

class FormWindow;
class QtFrontEnd;

// The program's MDI form (nullptr when it has none loaded).
MDIForm* TheMDIForm();

// Puts the window of an MDI child into the area of its MDI window (made
// when missing). Does nothing for other windows.
void AdoptMdiChild(QtFrontEnd& fe, FormWindow& child, FormWindow& parent);

// The title bar text of a window or a child's sub-window: a caption that
// is a file's path, or ends in one after a blank, shows the file's name
// first and its folder behind it ("/home/a/Projekt1.VYD" -> "Projekt1.VYD –
// /home/a", "Projektdaten /home/a/P.VYD" -> "Projektdaten P.VYD – /home/a"),
// so that a title bar too narrow for the whole path still names the file;
// any other caption as it is. The form keeps its caption.
QString SubWindowTitle(const QString& caption);

// The sub-window that holds a child's window (nullptr: none).
QMdiSubWindow* MdiSubWindowOf(const QWidget& window);
// The area of an MDI window's window (nullptr: none made yet).
QMdiArea* MdiAreaOf(const QWidget& window);

// Moves and sizes the sub-window of a child as its form says (Left and Top
// from the area's corner); false for a window that is no MDI child.
bool PlaceMdiChild(QtFrontEnd& fe, FormWindow& child);
// Makes the child the active sub-window of its area; false when it is none.
bool ActivateMdiChild(FormWindow& child);
// Lays the area of an MDI window over the client part its docked bars
// leave; nothing for other windows.
void LayoutMdiArea(QtFrontEnd& fe, FormWindow& parent);

// The window list of a menu marked as one: the shown children's captions,
// the active one ticked; choosing one activates it. Added below the
// menu's own items each time the menu opens.
void AttachWindowList(QtFrontEnd& fe, QMenu* menu);

}  // namespace ui::qt
