// The first window of VCXDIM built in plain Qt 6 Widgets, for the first-window
// benchmark. Made by bench/replica.py from the widget tree of the running
// program (make bench-replicas); not edited by hand.
#include <QtWidgets>
// Builds a single window from fixed pixel coordinates, shows it and hands control to the event
// loop. Each braced block creates one control under a parent taken from a depth-indexed array,
// then stores itself one slot deeper, so the block order decides which container a later control
// lands in. The menus grow the same way from a shared menu bar pointer. No signal is connected and
// no layout is used: controls show only their built-in behaviour and stay where they are when the
// window is resized.
int main(int argc, char** argv) {
  // Must come before the first widget, since Qt needs an application object to create one. Being
  // declared first, it is also destroyed after the window.
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromUtf8("VCXDIM - Dimensionierung von Volumenstromreglern - [/tmp/replica-38t8w1mn/DEMO.VYD]"));
  // The height is the menu bar plus the client area below it: 19 + 553 = 572.
  window.resize(806, 572);
  // The index is nesting depth: 0 the window, 1 the client area, 2 a frame, 3 a control inside a
  // frame. A block overwrites its slot, but the old widget lives on, because its Qt parent owns
  // it; hence the plain new without delete. An unfilled slot is null, and a widget created on it
  // would become a separate top-level window.
  QWidget* parent[64] = {&window};
  // Indexed by menu depth: slot 0 is reused for one top-level menu after another, slot 1 holds the
  // submenu.
  QMenu* menu[16] = {};
  QMenuBar* bar = nullptr;
  QAction* action = nullptr;
  // The variable is assigned below but not read; this cast counts as a use and keeps compilers
  // from warning about it.
  static_cast<void>(action);
  {
    // Also kept in bar, because c ends with the block while the addMenu calls come after it.
    auto* c = bar = new QMenuBar(parent[0]);
    c->setGeometry(0, 0, 806, 19);
    parent[1] = c;
  }
  menu[0] = bar->addMenu(QString::fromUtf8("&Datei"));
  action = menu[0]->menuAction();
  // \011 is a tab: QMenu draws what follows it in the shortcut column. It is text only; no key
  // sequence is set on the action.
  action = menu[0]->addAction(QString::fromUtf8("&Beenden\011Ctrl+Q"));
  menu[0] = bar->addMenu(QString::fromUtf8("&Bearbeiten"));
  action = menu[0]->menuAction();
  // An octal escape ends after three digits, so F5 stays text. Written as \x09F5, the hex escape
  // would swallow the F and the 5.
  action = menu[0]->addAction(QString::fromUtf8("Position &speichern\011F5"));
  action = menu[0]->addAction(QString::fromUtf8("&Oktavpegel\011F7"));
  action = menu[0]->addAction(QString::fromUtf8("Eingaben &l\303\266schen\011F9"));
  menu[0] = bar->addMenu(QString::fromUtf8("E&xtras"));
  action = menu[0]->menuAction();
  // Slot 0 keeps pointing to the outer menu while slot 1 is filled, so the separator after the
  // submenu's entries goes into the outer menu again.
  menu[1] = menu[0]->addMenu(QString::fromUtf8("&Kataloge"));
  action = menu[1]->menuAction();
  action = menu[1]->addAction(QString::fromUtf8("XN2"));
  action = menu[1]->addAction(QString::fromUtf8("XT1"));
  action = menu[1]->addAction(QString::fromUtf8("XTE1"));
  action = menu[1]->addAction(QString::fromUtf8("XNE1"));
  action = menu[1]->addAction(QString::fromUtf8("XTL1"));
  action = menu[1]->addAction(QString::fromUtf8("XPpro"));
  action = menu[1]->addAction(QString::fromUtf8("XTpro"));
  action = menu[1]->addAction(QString::fromUtf8("XTup"));
  action = menu[0]->addSeparator();
  action = menu[0]->addAction(QString::fromUtf8("CSV-&Export ...\011Ctrl+E"));
  action = menu[0]->addAction(QString::fromUtf8("&Grenzwerte ...\011Ctrl+O"));
  action = menu[0]->addAction(QString::fromUtf8("&Sortieren ...\011Ctrl+S"));
  action = menu[0]->addAction(QString::fromUtf8("&Legende"));
  menu[0] = bar->addMenu(QString::fromUtf8("&Hilfe"));
  action = menu[0]->menuAction();
  action = menu[0]->addAction(QString::fromUtf8("&Direkthilfe"));
  action = menu[0]->addSeparator();
  action = menu[0]->addAction(QString::fromUtf8("&Internet"));
  action = menu[0]->addAction(QString::fromUtf8("&Online-Dokumente"));
  action = menu[0]->addSeparator();
  action = menu[0]->addAction(QString::fromUtf8("&Inhalt"));
  action = menu[0]->addAction(QString::fromUtf8("&Index"));
  action = menu[0]->addSeparator();
  action = menu[0]->addAction(QString::fromUtf8("\303\234&ber ..."));
  {
    // Replaces the menu bar in slot 1 before the frames are built on it. The font set here is
    // inherited by the controls inside, but not by the menu bar, which is a sibling.
    auto* c = new QWidget(parent[0]);
    QFont font(QString::fromUtf8("Liberation Sans"));
    // The float setter is needed for a fractional size; at 96 dpi, 8.25 points are 8.25 * 96 / 72
    // = 11 pixels.
    font.setPointSizeF(8.25);
    c->setFont(font);
    c->setGeometry(0, 19, 806, 553);
    parent[1] = c;
  }
  {
    auto* c = new QFrame(parent[1]);
    c->setFrameShape(QFrame::StyledPanel);
    // A bare tab bar on a frame, not a QTabWidget: choosing another tab moves the highlight but
    // swaps no page, so the controls below stay visible.
    auto* tabs = new QTabBar(c);
    tabs->addTab(QString::fromUtf8("&Typ und Optionen"));
    tabs->addTab(QString::fromUtf8("&Dimensionierung"));
    tabs->setCurrentIndex(0);
    // The height depends on style, font and tabs, so it is asked for after the tabs are added. The
    // controls start at y = 32, which leaves that much room for the bar.
    tabs->setGeometry(0, 0, 360, tabs->sizeHint().height());
    c->setGeometry(4, 0, 360, 500);
    parent[2] = c;
  }
  {
    auto* c = new QLabel(QString::fromUtf8("Produktgruppe"), parent[2]);
    // Rows are 28 pixels apart. A 17-pixel label sits 2 pixels lower than its 21-pixel combo box,
    // so both centre on the same line: 34 + 8.5 = 32 + 10.5.
    c->setGeometry(8, 34, 84, 17);
    parent[3] = c;
  }
  {
    auto* c = new QComboBox(parent[2]);
    c->addItems({QString::fromUtf8("Volumenstromregler"), QString::fromUtf8("Druckregler")});
    c->setCurrentIndex(0);
    c->setGeometry(96, 32, 256, 21);
    parent[3] = c;
  }
  {
    auto* c = new QLabel(QString::fromUtf8("Typ"), parent[2]);
    c->setGeometry(8, 62, 84, 17);
    parent[3] = c;
  }
  {
    auto* c = new QComboBox(parent[2]);
    // Indexes do not match the catalogue submenu, which also has XPpro: XTup is entry 6 here and 7
    // there, counted from 0.
    c->addItems({QString::fromUtf8("XN2 rechteckig"), QString::fromUtf8("XT1 rund"), QString::fromUtf8("XTE1 rund, einfach"), QString::fromUtf8("XNE1 rechteckig, einfach"), QString::fromUtf8("XTL1 rund, Laborregler"), QString::fromUtf8("XTpro Druckregler rund"), QString::fromUtf8("XTup rund, Bus")});
    c->setCurrentIndex(0);
    c->setGeometry(96, 60, 256, 21);
    parent[3] = c;
  }
  {
    auto* c = new QLabel(QString::fromUtf8("Antrieb"), parent[2]);
    c->setGeometry(8, 90, 84, 17);
    parent[3] = c;
  }
  {
    auto* c = new QComboBox(parent[2]);
    c->addItems({QString::fromUtf8("MR  Mechanisch, ohne Hilfsenergie"), QString::fromUtf8("KR1 Kompaktregler 24 V, stetig 0-10 V"), QString::fromUtf8("KR2 Kompaktregler 24 V, Modbus"), QString::fromUtf8("KR3 Kompaktregler 24 V, schnelllaufend")});
    c->setCurrentIndex(0);
    c->setGeometry(96, 88, 256, 21);
    parent[3] = c;
  }
  {
    auto* c = new QLabel(QString::fromUtf8("Sensor"), parent[2]);
    c->setGeometry(8, 118, 84, 17);
    // Label and combo box are siblings, so each has to be disabled by itself.
    c->setEnabled(false);
    parent[3] = c;
  }
  {
    auto* c = new QComboBox(parent[2]);
    // -1 means no selection, the only valid state for a list without items.
    c->setCurrentIndex(-1);
    c->setGeometry(96, 116, 256, 21);
    c->setEnabled(false);
    parent[3] = c;
  }
  {
    auto* c = new QLabel(QString::fromUtf8("Kommunikation"), parent[2]);
    c->setGeometry(8, 146, 84, 17);
    c->setEnabled(false);
    parent[3] = c;
  }
  {
    auto* c = new QComboBox(parent[2]);
    c->setCurrentIndex(-1);
    c->setGeometry(96, 144, 256, 21);
    c->setEnabled(false);
    parent[3] = c;
  }
  {
    auto* c = new QLabel(QString::fromUtf8("Schalld\303\244mpfer"), parent[2]);
    c->setGeometry(8, 174, 84, 17);
    parent[3] = c;
  }
  {
    auto* c = new QComboBox(parent[2]);
    c->addItems({QString::fromUtf8("ohne Schalld\303\244mpfer"), QString::fromUtf8("Kulissenschalld\303\244mpfer QLM-V"), QString::fromUtf8("Kulissenschalld\303\244mpfer QLM-V-L")});
    c->setCurrentIndex(0);
    c->setGeometry(96, 172, 256, 21);
    parent[3] = c;
  }
  {
    auto* c = new QCheckBox(QString::fromUtf8("D\303\244mmschale"), parent[2]);
    c->setGeometry(8, 202, 344, 17);
    parent[3] = c;
  }
  {
    auto* c = new QCheckBox(QString::fromUtf8("Lippendichtung"), parent[2]);
    c->setGeometry(8, 246, 344, 17);
    c->setEnabled(false);
    parent[3] = c;
  }
  {
    auto* c = new QPushButton(QString::fromUtf8("&Zubeh\303\266r ..."), parent[2]);
    c->setGeometry(8, 276, 344, 25);
    c->setEnabled(false);
    parent[3] = c;
  }
  {
    auto* c = new QPushButton(QString::fromUtf8("Eingaben &l\303\266schen"), parent[2]);
    c->setGeometry(8, 464, 100, 25);
    parent[3] = c;
  }
  {
    auto* c = new QPushButton(QString::fromUtf8("&Weiter >>"), parent[2]);
    // Ends at 252 + 100 = 352, flush with the combo boxes (96 + 256).
    c->setGeometry(252, 464, 100, 25);
    parent[3] = c;
  }
  {
    // Parented to slot 1, not slot 2, so it stands beside the first frame and not inside it. From
    // here on slot 2 means this right-hand frame.
    auto* c = new QFrame(parent[1]);
    c->setFrameShape(QFrame::StyledPanel);
    auto* tabs = new QTabBar(c);
    tabs->addTab(QString::fromUtf8("&Ergebnisse"));
    tabs->addTab(QString::fromUtf8("&Positionen"));
    tabs->setCurrentIndex(0);
    tabs->setGeometry(0, 0, 438, tabs->sizeHint().height());
    c->setGeometry(368, 0, 438, 522);
    parent[2] = c;
  }
  {
    auto* c = new QTableWidget(6, 6, parent[2]);
    // With the real headers hidden, row 0 and column 0 carry the headings as ordinary cells. The
    // other 25 cells get no item, so item() returns null for them.
    c->horizontalHeader()->hide();
    c->verticalHeader()->hide();
    c->setColumnWidth(0, 76);
    c->setColumnWidth(1, 70);
    c->setColumnWidth(2, 70);
    c->setColumnWidth(3, 70);
    c->setColumnWidth(4, 70);
    c->setColumnWidth(5, 71);
    c->setRowHeight(0, 16);
    c->setRowHeight(1, 16);
    c->setRowHeight(2, 16);
    c->setRowHeight(3, 16);
    c->setRowHeight(4, 16);
    c->setRowHeight(5, 16);
    // setItem passes ownership of the item to the table. The doubled backslash shows as one.
    c->setItem(0, 0, new QTableWidgetItem(QString::fromUtf8("H \\ B")));
    c->setItem(0, 1, new QTableWidgetItem(QString::fromUtf8("200")));
    c->setItem(0, 2, new QTableWidgetItem(QString::fromUtf8("300")));
    c->setItem(0, 3, new QTableWidgetItem(QString::fromUtf8("400")));
    c->setItem(0, 4, new QTableWidgetItem(QString::fromUtf8("500")));
    c->setItem(0, 5, new QTableWidgetItem(QString::fromUtf8("600")));
    c->setItem(1, 0, new QTableWidgetItem(QString::fromUtf8("100")));
    c->setItem(2, 0, new QTableWidgetItem(QString::fromUtf8("150")));
    c->setItem(3, 0, new QTableWidgetItem(QString::fromUtf8("200")));
    c->setItem(4, 0, new QTableWidgetItem(QString::fromUtf8("250")));
    c->setItem(5, 0, new QTableWidgetItem(QString::fromUtf8("300")));
    c->setGeometry(4, 28, 430, 180);
    parent[3] = c;
  }
  {
    auto* c = new QPushButton(QString::fromUtf8(""), parent[2]);
    // Fills the 6-pixel strip between the tables: the upper ends at 28 + 180 = 208, the lower
    // starts at 214.
    c->setGeometry(4, 208, 430, 6);
    parent[3] = c;
  }
  {
    auto* c = new QTableWidget(2, 15, parent[2]);
    c->horizontalHeader()->hide();
    c->verticalHeader()->hide();
    // Width 0 keeps a column in the model but off the screen, as for columns 7 and 8 and, by
    // height, row 1. Column numbers thus stay stable; the visible widths add up to 429 of the
    // table's 430 pixels.
    c->setColumnWidth(0, 0);
    c->setColumnWidth(1, 33);
    c->setColumnWidth(2, 22);
    c->setColumnWidth(3, 23);
    c->setColumnWidth(4, 21);
    c->setColumnWidth(5, 38);
    c->setColumnWidth(6, 33);
    c->setColumnWidth(7, 0);
    c->setColumnWidth(8, 0);
    c->setColumnWidth(9, 59);
    c->setColumnWidth(10, 59);
    c->setColumnWidth(11, 28);
    c->setColumnWidth(12, 35);
    c->setColumnWidth(13, 28);
    c->setColumnWidth(14, 50);
    c->setRowHeight(0, 16);
    c->setRowHeight(1, 0);
    c->setItem(0, 0, new QTableWidgetItem(QString::fromUtf8("X")));
    c->setItem(0, 1, new QTableWidgetItem(QString::fromUtf8("Typ")));
    c->setItem(0, 2, new QTableWidgetItem(QString::fromUtf8("B")));
    c->setItem(0, 3, new QTableWidgetItem(QString::fromUtf8("H")));
    c->setItem(0, 4, new QTableWidgetItem(QString::fromUtf8("L")));
    c->setItem(0, 5, new QTableWidgetItem(QString::fromUtf8("A m\302\262")));
    c->setItem(0, 6, new QTableWidgetItem(QString::fromUtf8("      ")));
    c->setItem(0, 7, new QTableWidgetItem(QString::fromUtf8("          ")));
    c->setItem(0, 8, new QTableWidgetItem(QString::fromUtf8("          ")));
    c->setItem(0, 9, new QTableWidgetItem(QString::fromUtf8("              ")));
    c->setItem(0, 10, new QTableWidgetItem(QString::fromUtf8("              ")));
    c->setItem(0, 11, new QTableWidgetItem(QString::fromUtf8("    ")));
    c->setItem(0, 12, new QTableWidgetItem(QString::fromUtf8("Vol.")));
    c->setItem(0, 13, new QTableWidgetItem(QString::fromUtf8("kg")));
    c->setItem(0, 14, new QTableWidgetItem(QString::fromUtf8("Preis \342\202\254")));
    c->setGeometry(4, 214, 430, 272);
    parent[3] = c;
  }
  {
    auto* c = new QPushButton(QString::fromUtf8("&Speichern"), parent[2]);
    c->setGeometry(4, 491, 120, 25);
    parent[3] = c;
  }
  {
    auto* c = new QPushButton(QString::fromUtf8("&Drucken"), parent[2]);
    c->setGeometry(128, 491, 120, 25);
    parent[3] = c;
  }
  {
    auto* c = new QPushButton(QString::fromUtf8("&Oktavpegel"), parent[2]);
    c->setGeometry(252, 491, 120, 25);
    c->setEnabled(false);
    parent[3] = c;
  }
  {
    // A child of the client area, so it can span below both frames: it starts where the right one
    // ends, at 522, and closes the area at 522 + 31 = 553.
    auto* c = new QLabel(QString::fromUtf8(""), parent[1]);
    c->setGeometry(0, 522, 806, 31);
    parent[2] = c;
  }
  // Comes last so that the children appear with the window; a child added to a visible parent
  // stays hidden until shown itself.
  window.show();
  // Returns once the last window is closed; the window then goes out of scope and deletes its
  // children.
  return app.exec();
}
