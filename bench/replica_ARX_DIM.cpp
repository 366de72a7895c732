// The first window of ARX_DIM built in plain Qt 6 Widgets, for the first-window
// benchmark. Made by bench/replica.py from the widget tree of the running
// program (make bench-replicas); not edited by hand.
#include <QtWidgets>
// Builds the whole widget tree by hand, one braced block for each widget, parents before their
// children, then shows the window and runs the event loop. A block takes its parent from the slot
// one level up in the parent array and puts its own widget into the slot of its level, so the
// order of the blocks decides what hangs where. Places and sizes are fixed pixel numbers relative
// to the parent, with no layout to move them. No signal is connected, so the controls react only
// as Qt itself makes them.
int main(int argc, char** argv) {
  // Has to exist before the first widget or pixmap is made, as Qt refuses to create them without
  // an application object.
  QApplication app(argc, argv);
  QWidget window;
  // Non-ASCII letters are written as the octal bytes of their UTF-8 form, \303\244 being ä. An
  // octal escape ends after three digits, so a letter that follows cannot be drawn into it, as
  // could happen with a hex escape.
  window.setWindowTitle(QString::fromUtf8("Luftdurchl\303\244sse dimensionieren - [/tmp/replica-6wvb49_j/DEMO.VYD]"));
  // The height is the sum of the two parts placed below: 19 for the menu bar and 539 for the
  // content widget make 558.
  window.resize(798, 558);
  // Slot n holds the latest widget made at depth n, slot 0 being the window. Siblings overwrite
  // each other's slot, so a child's block must come before the next block of its parent's level.
  // Slots not yet filled are null, and a widget made with a null parent would be a separate window
  // instead of a part of this one.
  QWidget* parent[64] = {&window};
  // The same scheme for menus: slot 0 is the bar menu being filled, slot 1 the submenu inside it.
  QMenu* menu[16] = {};
  QMenuBar* bar = nullptr;
  QAction* action = nullptr;
  // Counts as a use of the variable, which is otherwise only assigned, so that the compiler does
  // not warn about it.
  static_cast<void>(action);
  {
    // A plain child of the window, placed by hand, since the window is a QWidget and not a
    // QMainWindow that would lay out a bar itself. The pointer is also kept in bar, because slot 1
    // is soon taken by the content widget.
    auto* c = bar = new QMenuBar(parent[0]);
    c->setGeometry(0, 0, 798, 19);
    parent[1] = c;
  }
  // Replaces the previous menu in slot 0, so the entries of a menu must directly follow its own
  // addMenu. The bar owns the menu; the ampersand marks the letter used with Alt.
  menu[0] = bar->addMenu(QString::fromUtf8("&Datei"));
  action = menu[0]->menuAction();
  // \011 is a tab: a Qt menu draws what follows it in the shortcut column. It is text only, as no
  // shortcut is set on the action, so the key itself does nothing here.
  action = menu[0]->addAction(QString::fromUtf8("&Beenden\011Ctrl+Q"));
  menu[0] = bar->addMenu(QString::fromUtf8("&Bearbeiten"));
  action = menu[0]->menuAction();
  action = menu[0]->addAction(QString::fromUtf8("Als &Position \303\274bernehmen\011F5"));
  action = menu[0]->addAction(QString::fromUtf8("&Oktavpegel des Ergebnisses\011F7"));
  action = menu[0]->addAction(QString::fromUtf8("Eingaben &l\303\266schen\011F9"));
  menu[0] = bar->addMenu(QString::fromUtf8("E&xtras"));
  action = menu[0]->menuAction();
  // Entries added through slot 1 go into this submenu, while slot 0 still holds the outer menu,
  // which is continued after it.
  menu[1] = menu[0]->addMenu(QString::fromUtf8("&Handb\303\274cher"));
  action = menu[1]->menuAction();
  action = menu[1]->addAction(QString::fromUtf8("Deckendurchl\303\244sse XA"));
  action = menu[1]->addAction(QString::fromUtf8("Drallausl\303\244sse XF"));
  action = menu[1]->addAction(QString::fromUtf8("Schlitzausl\303\244sse XB"));
  action = menu[1]->addAction(QString::fromUtf8("Schlitzausl\303\244sse XC"));
  action = menu[1]->addAction(QString::fromUtf8("Drallausl\303\244sse XE"));
  action = menu[1]->addSeparator();
  action = menu[1]->addAction(QString::fromUtf8("Gitter XGQ"));
  action = menu[0]->addSeparator();
  action = menu[0]->addAction(QString::fromUtf8("&Sortieren...\011Ctrl+S"));
  action = menu[0]->addAction(QString::fromUtf8("&Einstellungen...\011Ctrl+O"));
  action = menu[0]->addAction(QString::fromUtf8("Positionsliste als &CSV...\011Ctrl+E"));
  menu[0] = bar->addMenu(QString::fromUtf8("&Hilfe"));
  action = menu[0]->menuAction();
  action = menu[0]->addAction(QString::fromUtf8("&Direkthilfe"));
  action = menu[0]->addSeparator();
  action = menu[0]->addAction(QString::fromUtf8("&Internetseite"));
  action = menu[0]->addAction(QString::fromUtf8("&Online-Dokumente"));
  action = menu[0]->addSeparator();
  action = menu[0]->addAction(QString::fromUtf8("&Inhalt"));
  action = menu[0]->addAction(QString::fromUtf8("I&ndex"));
  action = menu[0]->addAction(QString::fromUtf8("Hilfe &verwenden"));
  action = menu[0]->addAction(QString::fromUtf8("\303\234&ber ARX_DIM..."));
  {
    // Takes over slot 1 from the menu bar and becomes the parent of the two frames and the status
    // bar. It starts at y 19, right under the bar.
    auto* c = new QWidget(parent[0]);
    QFont font(QString::fromUtf8("Liberation Sans"));
    // Needs the floating-point setter, as setPointSize takes whole numbers only; at 96 dpi 8.25
    // points are 11 pixels. The widgets inside inherit this font, but the menu bar is no child of
    // this widget and keeps its own.
    font.setPointSizeF(8.25);
    c->setFont(font);
    c->setGeometry(0, 19, 798, 539);
    parent[1] = c;
  }
  {
    auto* c = new QFrame(parent[1]);
    c->setFrameShape(QFrame::StyledPanel);
    // A bare tab bar on a frame, without pages: the controls of the first tab are children of the
    // frame, and choosing another tab would not hide them.
    auto* tabs = new QTabBar(c);
    tabs->addTab(QString::fromUtf8("Durchlass"));
    tabs->addTab(QString::fromUtf8("Raum"));
    tabs->addTab(QString::fromUtf8("Berechnung"));
    tabs->setCurrentIndex(0);
    // The height is asked for after the tabs are added, so that the hint takes their texts into
    // account.
    tabs->setGeometry(0, 0, 360, tabs->sizeHint().height());
    c->setGeometry(4, 4, 360, 510);
    parent[2] = c;
  }
  {
    auto* c = new QGroupBox(QString::fromUtf8("Bauform"), parent[2]);
    // Positions inside the box count from its own corner. The first button at (8, 16) thus lies at
    // (16, 44) in the frame, and at (20, 67) in the window after the frame's offset of (4, 4) and
    // the 19 of the menu bar.
    c->setGeometry(8, 28, 344, 44);
    parent[3] = c;
  }
  {
    auto* c = new QRadioButton(QString::fromUtf8("Rund"), parent[3]);
    c->setGeometry(8, 16, 80, 22);
    parent[4] = c;
  }
  {
    auto* c = new QRadioButton(QString::fromUtf8("Eckig/rund"), parent[3]);
    // Radio buttons with the same parent exclude each other, so one is checked per group box; the
    // other boxes have their own choice because their buttons have another parent.
    c->setChecked(true);
    c->setGeometry(91, 16, 80, 22);
    parent[4] = c;
  }
  {
    auto* c = new QRadioButton(QString::fromUtf8("Eckig"), parent[3]);
    c->setGeometry(175, 16, 80, 22);
    parent[4] = c;
  }
  {
    auto* c = new QRadioButton(QString::fromUtf8("Diffusor"), parent[3]);
    c->setGeometry(258, 16, 80, 22);
    parent[4] = c;
  }
  {
    auto* c = new QListWidget(parent[2]);
    c->addItems({QString::fromUtf8("XA2"), QString::fromUtf8("XBQ0"), QString::fromUtf8("XCQ0"), QString::fromUtf8("XEQ0")});
    // Must follow addItems, as an empty list has no row 0 to select.
    c->setCurrentRow(0);
    c->setGeometry(8, 76, 100, 160);
    parent[3] = c;
  }
  {
    auto* c = new QListWidget(parent[2]);
    c->addItems({QString::fromUtf8("K1"), QString::fromUtf8("K2"), QString::fromUtf8("K3"), QString::fromUtf8(""), QString::fromUtf8("L"), QString::fromUtf8("R"), QString::fromUtf8("RK"), QString::fromUtf8("K4")});
    c->setCurrentRow(0);
    c->setGeometry(112, 76, 100, 160);
    parent[3] = c;
  }
  {
    auto* c = new QListWidget(parent[2]);
    // With 21 entries in a height of 160 pixels, under 8 pixels would be left for each, so the
    // list has to scroll.
    c->addItems({QString::fromUtf8("325"), QString::fromUtf8("400"), QString::fromUtf8("500"), QString::fromUtf8("600"), QString::fromUtf8("800"), QString::fromUtf8("325( 8)"), QString::fromUtf8("400(16)"), QString::fromUtf8("500(20)"), QString::fromUtf8("500(24)"), QString::fromUtf8("600(24)"), QString::fromUtf8("600(28)"), QString::fromUtf8("600(32)"), QString::fromUtf8("800(56)"), QString::fromUtf8("800(64)"), QString::fromUtf8("100"), QString::fromUtf8("125"), QString::fromUtf8("160"), QString::fromUtf8("200"), QString::fromUtf8("250"), QString::fromUtf8("315"), QString::fromUtf8("355")});
    c->setCurrentRow(0);
    c->setGeometry(216, 76, 136, 160);
    parent[3] = c;
  }
  {
    auto* c = new QGroupBox(QString::fromUtf8("Luftrichtung"), parent[2]);
    c->setGeometry(8, 240, 132, 40);
    parent[3] = c;
  }
  {
    auto* c = new QRadioButton(QString::fromUtf8("Zuluft"), parent[3]);
    c->setChecked(true);
    c->setGeometry(6, 16, 60, 17);
    parent[4] = c;
  }
  {
    auto* c = new QRadioButton(QString::fromUtf8("Abluft"), parent[3]);
    c->setGeometry(67, 16, 60, 17);
    parent[4] = c;
  }
  {
    auto* c = new QCheckBox(QString::fromUtf8("mit"), parent[2]);
    c->setGeometry(144, 256, 44, 17);
    parent[3] = c;
  }
  {
    auto* c = new QGroupBox(QString::fromUtf8("Drosselklappe"), parent[2]);
    c->setGeometry(192, 240, 160, 40);
    // Disabling the box also disables whatever is inside it, including buttons added later.
    c->setEnabled(false);
    parent[3] = c;
  }
  {
    auto* c = new QRadioButton(QString::fromUtf8("offen"), parent[3]);
    c->setGeometry(6, 16, 52, 17);
    // Set on the button itself too, so it would stay disabled even if the box were enabled again.
    c->setEnabled(false);
    parent[4] = c;
  }
  {
    auto* c = new QRadioButton(QString::fromUtf8("geschlossen"), parent[3]);
    c->setGeometry(60, 16, 92, 17);
    c->setEnabled(false);
    parent[4] = c;
  }
  {
    auto* c = new QLabel(QString::fromUtf8("Einbau"), parent[2]);
    c->setGeometry(8, 290, 80, 17);
    parent[3] = c;
  }
  {
    auto* c = new QComboBox(parent[2]);
    c->addItems({QString::fromUtf8("Deckeneinbau"), QString::fromUtf8("Frei h\303\244ngend")});
    c->setCurrentIndex(0);
    c->setGeometry(92, 288, 100, 21);
    parent[3] = c;
  }
  {
    auto* c = new QComboBox(parent[2]);
    c->addItems({QString::fromUtf8("ohne Raster"), QString::fromUtf8("600 mm"), QString::fromUtf8("625 mm"), QString::fromUtf8("800 mm"), QString::fromUtf8("825 mm")});
    c->setCurrentIndex(0);
    c->setGeometry(196, 288, 92, 21);
    parent[3] = c;
  }
  {
    auto* c = new QCheckBox(QString::fromUtf8("Raster"), parent[2]);
    c->setGeometry(292, 290, 60, 17);
    c->setEnabled(false);
    parent[3] = c;
  }
  {
    auto* c = new QLabel(QString::fromUtf8("Abh\303\244ngeh\303\266he siehe Raumdaten"), parent[2]);
    c->setGeometry(140, 318, 212, 17);
    c->setEnabled(false);
    parent[3] = c;
  }
  {
    auto* c = new QComboBox(parent[2]);
    c->addItems({QString::fromUtf8("Standard wei\303\237"), QString::fromUtf8("Sonderausf\303\274hrung S5"), QString::fromUtf8("Sonderausf\303\274hrung S3"), QString::fromUtf8("Frontplatte lackiert"), QString::fromUtf8("Sonderfarbe RAL")});
    c->setCurrentIndex(0);
    c->setGeometry(8, 344, 164, 21);
    parent[3] = c;
  }
  {
    auto* c = new QComboBox(parent[2]);
    c->addItems({QString::fromUtf8("Kasten verzinkt"), QString::fromUtf8("Kasten schwarz"), QString::fromUtf8("Kasten RAL-Farbe")});
    c->setCurrentIndex(0);
    c->setGeometry(8, 372, 164, 21);
    parent[3] = c;
  }
  {
    auto* c = new QGroupBox(QString::fromUtf8("Lamellen"), parent[2]);
    c->setGeometry(8, 400, 168, 40);
    parent[3] = c;
  }
  {
    auto* c = new QRadioButton(QString::fromUtf8("schwarz"), parent[3]);
    c->setChecked(true);
    c->setGeometry(8, 16, 73, 17);
    parent[4] = c;
  }
  {
    auto* c = new QRadioButton(QString::fromUtf8("wei\303\237"), parent[3]);
    c->setGeometry(87, 16, 73, 17);
    parent[4] = c;
  }
  {
    auto* c = new QCheckBox(QString::fromUtf8("Lippendichtung"), parent[2]);
    c->setGeometry(184, 412, 168, 17);
    parent[3] = c;
  }
  {
    auto* c = new QLabel(QString::fromUtf8("Stutzen"), parent[2]);
    c->setGeometry(8, 448, 80, 17);
    parent[3] = c;
  }
  {
    auto* c = new QComboBox(parent[2]);
    c->addItems({QString::fromUtf8("Vorzugsstutzen"), QString::fromUtf8("nach Nennweite"), QString::fromUtf8("nach Deckenh\303\266he")});
    c->setCurrentIndex(0);
    c->setGeometry(92, 446, 116, 21);
    parent[3] = c;
  }
  {
    auto* c = new QLabel(parent[2]);
    // A plain grey area in the place of a picture, so no image file is read. It has the size of
    // the label, and both must be changed together. The fill is needed because a new pixmap has
    // undefined content.
    QPixmap pixmap(76, 56);
    pixmap.fill(QColor(192, 192, 192));
    c->setPixmap(pixmap);
    c->setGeometry(276, 444, 76, 56);
    parent[3] = c;
  }
  {
    auto* c = new QPushButton(QString::fromUtf8("Zur\303\274cksetzen"), parent[2]);
    c->setGeometry(8, 476, 120, 25);
    parent[3] = c;
  }
  {
    // Back to the content widget as parent; slot 2 now means this right-hand frame. Its left edge
    // leaves a gap of 4 after the first frame (4 + 360 + 4 = 368), and 368 + 430 reaches the
    // window's full width of 798.
    auto* c = new QFrame(parent[1]);
    c->setFrameShape(QFrame::StyledPanel);
    auto* tabs = new QTabBar(c);
    tabs->addTab(QString::fromUtf8("Ergebnisliste"));
    tabs->addTab(QString::fromUtf8("Positionsliste"));
    tabs->setCurrentIndex(0);
    tabs->setGeometry(0, 0, 430, tabs->sizeHint().height());
    c->setGeometry(368, 0, 430, 518);
    parent[2] = c;
  }
  {
    auto* c = new QLabel(parent[2]);
    QPixmap pixmap(422, 180);
    pixmap.fill(QColor(192, 192, 192));
    c->setPixmap(pixmap);
    c->setGeometry(4, 28, 422, 180);
    parent[3] = c;
  }
  {
    auto* c = new QPushButton(QString::fromUtf8(""), parent[2]);
    // A strip 6 pixels high that fills the space between the picture, ending at 28 + 180 = 208,
    // and the table, starting at 214.
    c->setGeometry(4, 208, 422, 6);
    parent[3] = c;
  }
  {
    // Both header views are hidden, because the column titles are ordinary cells of row 0.
    auto* c = new QTableWidget(2, 25, parent[2]);
    c->horizontalHeader()->hide();
    c->verticalHeader()->hide();
    c->setColumnWidth(0, 28);
    // Columns 1 to 4 get no width but keep their numbers, so the widths and texts below still use
    // the full count from 0 to 24. The widths add up to 696 pixels, more than the table's 422, so
    // it scrolls sideways.
    c->setColumnWidth(1, 0);
    c->setColumnWidth(2, 0);
    c->setColumnWidth(3, 0);
    c->setColumnWidth(4, 0);
    c->setColumnWidth(5, 84);
    c->setColumnWidth(6, 19);
    c->setColumnWidth(7, 19);
    c->setColumnWidth(8, 48);
    c->setColumnWidth(9, 22);
    c->setColumnWidth(10, 32);
    c->setColumnWidth(11, 32);
    c->setColumnWidth(12, 42);
    c->setColumnWidth(13, 42);
    c->setColumnWidth(14, 41);
    c->setColumnWidth(15, 45);
    c->setColumnWidth(16, 26);
    c->setColumnWidth(17, 21);
    c->setColumnWidth(18, 21);
    c->setColumnWidth(19, 46);
    c->setColumnWidth(20, 21);
    c->setColumnWidth(21, 22);
    c->setColumnWidth(22, 24);
    c->setColumnWidth(23, 15);
    c->setColumnWidth(24, 46);
    c->setRowHeight(0, 16);
    // Row 1 takes up no height, though its cells are filled below like those of row 0.
    c->setRowHeight(1, 0);
    // The table takes ownership of each item passed to setItem, so none is deleted here.
    c->setItem(0, 0, new QTableWidgetItem(QString::fromUtf8("Anz.")));
    c->setItem(0, 1, new QTableWidgetItem(QString::fromUtf8("Typ")));
    c->setItem(0, 2, new QTableWidgetItem(QString::fromUtf8("Var.")));
    c->setItem(0, 3, new QTableWidgetItem(QString::fromUtf8("Gr\303\266\303\237e")));
    c->setItem(0, 4, new QTableWidgetItem(QString::fromUtf8("Stutzen")));
    c->setItem(0, 5, new QTableWidgetItem(QString::fromUtf8("Bestellschl\303\274ssel")));
    c->setItem(0, 6, new QTableWidgetItem(QString::fromUtf8("nA")));
    c->setItem(0, 7, new QTableWidgetItem(QString::fromUtf8("nB")));
    c->setItem(0, 8, new QTableWidgetItem(QString::fromUtf8("H1 [mm]")));
    c->setItem(0, 9, new QTableWidgetItem(QString::fromUtf8("DN")));
    c->setItem(0, 10, new QTableWidgetItem(QString::fromUtf8("A [m]")));
    c->setItem(0, 11, new QTableWidgetItem(QString::fromUtf8("B [m]")));
    c->setItem(0, 12, new QTableWidgetItem(QString::fromUtf8("WA [m]")));
    c->setItem(0, 13, new QTableWidgetItem(QString::fromUtf8("WB [m]")));
    c->setItem(0, 14, new QTableWidgetItem(QString::fromUtf8("Ym [m]")));
    c->setItem(0, 15, new QTableWidgetItem(QString::fromUtf8("V [m\302\263/h]")));
    c->setItem(0, 16, new QTableWidgetItem(QString::fromUtf8("vAB")));
    c->setItem(0, 17, new QTableWidgetItem(QString::fromUtf8("     ")));
    c->setItem(0, 18, new QTableWidgetItem(QString::fromUtf8("     ")));
    c->setItem(0, 19, new QTableWidgetItem(QString::fromUtf8("             ")));
    c->setItem(0, 20, new QTableWidgetItem(QString::fromUtf8("     ")));
    c->setItem(0, 21, new QTableWidgetItem(QString::fromUtf8("NR")));
    c->setItem(0, 22, new QTableWidgetItem(QString::fromUtf8("Ind.")));
    c->setItem(0, 23, new QTableWidgetItem(QString::fromUtf8("   ")));
    c->setItem(0, 24, new QTableWidgetItem(QString::fromUtf8("Preis [\342\202\254]")));
    // Same titles as in row 0 except for columns 17 to 20 and 23, which hold only spaces there and
    // a name here.
    c->setItem(1, 0, new QTableWidgetItem(QString::fromUtf8("Anz.")));
    c->setItem(1, 1, new QTableWidgetItem(QString::fromUtf8("Typ")));
    c->setItem(1, 2, new QTableWidgetItem(QString::fromUtf8("Var.")));
    c->setItem(1, 3, new QTableWidgetItem(QString::fromUtf8("Gr\303\266\303\237e")));
    c->setItem(1, 4, new QTableWidgetItem(QString::fromUtf8("Stutzen")));
    c->setItem(1, 5, new QTableWidgetItem(QString::fromUtf8("Bestellschl\303\274ssel")));
    c->setItem(1, 6, new QTableWidgetItem(QString::fromUtf8("nA")));
    c->setItem(1, 7, new QTableWidgetItem(QString::fromUtf8("nB")));
    c->setItem(1, 8, new QTableWidgetItem(QString::fromUtf8("H1 [mm]")));
    c->setItem(1, 9, new QTableWidgetItem(QString::fromUtf8("DN")));
    c->setItem(1, 10, new QTableWidgetItem(QString::fromUtf8("A [m]")));
    c->setItem(1, 11, new QTableWidgetItem(QString::fromUtf8("B [m]")));
    c->setItem(1, 12, new QTableWidgetItem(QString::fromUtf8("WA [m]")));
    c->setItem(1, 13, new QTableWidgetItem(QString::fromUtf8("WB [m]")));
    c->setItem(1, 14, new QTableWidgetItem(QString::fromUtf8("Ym [m]")));
    c->setItem(1, 15, new QTableWidgetItem(QString::fromUtf8("V [m\302\263/h]")));
    c->setItem(1, 16, new QTableWidgetItem(QString::fromUtf8("vAB")));
    c->setItem(1, 17, new QTableWidgetItem(QString::fromUtf8("vWA")));
    c->setItem(1, 18, new QTableWidgetItem(QString::fromUtf8("vWB")));
    c->setItem(1, 19, new QTableWidgetItem(QString::fromUtf8("dp [Pa]")));
    c->setItem(1, 20, new QTableWidgetItem(QString::fromUtf8("LWA")));
    c->setItem(1, 21, new QTableWidgetItem(QString::fromUtf8("NR")));
    c->setItem(1, 22, new QTableWidgetItem(QString::fromUtf8("Ind.")));
    c->setItem(1, 23, new QTableWidgetItem(QString::fromUtf8("dT")));
    c->setItem(1, 24, new QTableWidgetItem(QString::fromUtf8("Preis [\342\202\254]")));
    c->setGeometry(4, 214, 422, 256);
    parent[3] = c;
  }
  {
    auto* c = new QPushButton(QString::fromUtf8("Als Position"), parent[2]);
    c->setGeometry(4, 478, 90, 25);
    parent[3] = c;
  }
  {
    auto* c = new QPushButton(QString::fromUtf8("Drucken"), parent[2]);
    c->setGeometry(96, 478, 75, 25);
    parent[3] = c;
  }
  {
    // A child of the content widget, not of the right-hand frame. It starts at 518, where that
    // frame ends, and its 21 pixels fill the content height of 539.
    auto* c = new QStatusBar(parent[1]);
    // The bar takes over the label and places it itself, so the label gets no geometry.
    c->addWidget(new QLabel(QString::fromUtf8("")));
    c->setGeometry(0, 518, 798, 21);
    parent[2] = c;
  }
  // Comes last because showing a window also shows the children it already has; a child added
  // afterwards would stay hidden until shown itself.
  window.show();
  // Returns once the window is closed. The window is then destroyed before the application object,
  // being declared after it, and deletes its child widgets.
  return app.exec();
}
