#!/usr/bin/env python3
"""A program's first window built again in plain Qt 6 Widgets, for the
first-window benchmark: the same kinds and numbers of controls, their
geometry, texts, list items, grid cells and menus, and a font set only
where the program's window has one of its own (its form's font on the
area below the menu bar), with no file read (pictures are pixmaps of their size
filled with a colour).

    replica.py <build folder> <PROGRAM> <FormName> <out.cpp>
    replica.py --from-tree <file.tree> <PROGRAM> <out.cpp>

The first form starts the program through formsnap on Qt's offscreen
screen on a copy of the demo project (-vy), as the benchmark starts it,
with empty home and settings folders, and takes the widget tree of the named form as soon as it shows
(the snapshot request with a file ending in ".tree"), then writes the C++
source of the replica; the second writes the source from a tree taken
before. bench/replica_<PROGRAM>.cpp are made this way; `make
bench-replicas` makes them anew (after a change of the first windows).
"""
import os
import shutil
import subprocess
import sys
import tempfile


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            out.append({"n": "\n", "r": "\r", "t": "\t", "p": "|", "\\": "\\"}.get(n, n))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def cstr(text):
    """A C++ string literal of the UTF-8 bytes of text."""
    out = ['"']
    for b in text.encode("utf-8"):
        ch = chr(b)
        if ch in '"\\':
            out.append("\\" + ch)
        elif 32 <= b < 127 and ch != "?":
            out.append(ch)
        else:
            out.append("\\%03o" % b)
    out.append('"')
    return "".join(out)


def q(text):
    return "QString::fromUtf8(%s)" % cstr(text)


def parse(path):
    window, items = None, []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            fields = [unescape(x) for x in line.split("|")]
            if fields[0] == "window":
                window = fields[1:]
            else:
                items.append(fields)
    return window, items


def generate(tree, program):
    window, items = parse(tree)
    title, width, height = window[:3]
    src = []
    add = src.append
    add("// The first window of %s built in plain Qt 6 Widgets, for the first-window" % program)
    add("// benchmark. Made by bench/replica.py from the widget tree of the running")
    add("// program (make bench-replicas); not edited by hand.")
    add("#include <QtWidgets>")
    add("")
    add("int main(int argc, char** argv) {")
    add("  QApplication app(argc, argv);")
    add("  QWidget window;")
    add("  window.setWindowTitle(%s);" % q(title))
    add("  window.resize(%s, %s);" % (width, height))
    add("  QWidget* parent[64] = {&window};")
    add("  QMenu* menu[16] = {};")
    add("  QMenuBar* bar = nullptr;")
    add("  QAction* action = nullptr;")
    add("  static_cast<void>(action);")
    counts = {}
    for n, f in enumerate(items):
        if f[0] == "menu":
            depth, text, shortcut, check, visible = int(f[1]), f[2], f[3], f[4], f[5]
            owner = "bar" if depth == 0 else "menu[%d]" % (depth - 1)
            has_sub = n + 1 < len(items) and items[n + 1][0] == "menu" and int(items[n + 1][1]) > depth
            if text == "-":
                add("  action = %s->addSeparator();" % owner)
            elif has_sub or depth == 0:
                add("  menu[%d] = %s->addMenu(%s);" % (depth, owner, q(text)))
                add("  action = menu[%d]->menuAction();" % depth)
            else:
                add("  action = %s->addAction(%s);" % (owner, q(text)))
                if shortcut:
                    add("  action->setShortcut(QKeySequence(%s));" % q(shortcut))
                if check != "0":
                    add("  action->setCheckable(true);")
                if check == "2":
                    add("  action->setChecked(true);")
            if visible == "0":
                add("  action->setVisible(false);")
            continue
        depth, kind = int(f[1]), f[2]
        x, y, w, h = f[3].split(",")
        visible, enabled, font, rest = f[4], f[5], f[6], f[7:]
        counts[kind] = counts.get(kind, 0) + 1
        p = "parent[%d]" % depth
        add("  {")
        if kind == "QMenuBar":
            add("    auto* c = bar = new QMenuBar(%s);" % p)
        elif kind == "QLabel":
            add("    auto* c = new QLabel(%s, %s);" % (q(rest[0] if rest else ""), p))
        elif kind in ("QPushButton", "QCheckBox", "QRadioButton"):
            add("    auto* c = new %s(%s, %s);" % (kind, q(rest[0] if rest else ""), p))
            if len(rest) > 1 and rest[1] == "1":
                add("    c->setCheckable(true);" if kind == "QPushButton" else "")
                add("    c->setChecked(true);")
        elif kind == "QLineEdit":
            add("    auto* c = new QLineEdit(%s, %s);" % (q(rest[0] if rest else ""), p))
        elif kind == "QPlainTextEdit":
            add("    auto* c = new QPlainTextEdit(%s, %s);" % (q(rest[0] if rest else ""), p))
        elif kind == "QComboBox":
            add("    auto* c = new QComboBox(%s);" % p)
            if len(rest) > 1 and rest[1] == "1":
                add("    c->setEditable(true);")
            if len(rest) > 2:
                add("    c->addItems({%s});" % ", ".join(q(t) for t in rest[2:]))
            add("    c->setCurrentIndex(%s);" % rest[0])
        elif kind == "QListWidget":
            add("    auto* c = new QListWidget(%s);" % p)
            if len(rest) > 1:
                add("    c->addItems({%s});" % ", ".join(q(t) for t in rest[1:]))
            add("    c->setCurrentRow(%s);" % rest[0])
        elif kind == "QGroupBox":
            add("    auto* c = new QGroupBox(%s, %s);" % (q(rest[0] if rest else ""), p))
        elif kind == "QSlider":
            add("    auto* c = new QSlider(Qt::Horizontal, %s);" % p)
            if len(rest) >= 3:
                add("    c->setRange(%s, %s);" % (rest[0], rest[1]))
                add("    c->setValue(%s);" % rest[2])
        elif kind == "QScrollBar":
            add("    auto* c = new QScrollBar(%s, %s);" % ("Qt::Horizontal" if int(w) > int(h) else "Qt::Vertical", p))
        elif kind == "QTabBar":
            add("    auto* c = new QTabBar(%s);" % p)
            for t in rest[1:]:
                add("    c->addTab(%s);" % q(t))
            if rest:
                add("    c->setCurrentIndex(%s);" % rest[0])
        elif kind == "tabs":
            # A tab control: a frame with the tab bar across its top.
            add("    auto* c = new QFrame(%s);" % p)
            add("    c->setFrameShape(QFrame::StyledPanel);")
            add("    auto* tabs = new QTabBar(c);")
            for t in rest[1:]:
                add("    tabs->addTab(%s);" % q(t))
            if rest:
                add("    tabs->setCurrentIndex(%s);" % rest[0])
            add("    tabs->setGeometry(0, 0, %s, tabs->sizeHint().height());" % w)
        elif kind == "status":
            add("    auto* c = new QStatusBar(%s);" % p)
            for t in rest:
                add("    c->addWidget(new QLabel(%s));" % q(t))
        elif kind == "grid":
            rows, cols = (int(rest[0]), int(rest[1])) if len(rest) >= 2 else (0, 0)
            add("    auto* c = new QTableWidget(%d, %d, %s);" % (rows, cols, p))
            add("    c->horizontalHeader()->hide();")
            add("    c->verticalHeader()->hide();")
            widths, heights = rest[2:2 + cols], rest[2 + cols:2 + cols + rows]
            for i, v in enumerate(widths):
                add("    c->setColumnWidth(%d, %s);" % (i, v))
            for i, v in enumerate(heights):
                add("    c->setRowHeight(%d, %s);" % (i, v))
            cells = rest[2 + cols + rows:]
            for i, t in enumerate(cells):
                if t:
                    add("    c->setItem(%d, %d, new QTableWidgetItem(%s));" % (i // cols, i % cols, q(t)))
        elif kind in ("picture", "image"):
            add("    auto* c = new QLabel(%s);" % p)
            add("    QPixmap pixmap(%s, %s);" % (max(int(w), 1), max(int(h), 1)))
            add("    pixmap.fill(QColor(192, 192, 192));")
            add("    c->setPixmap(pixmap);")
        elif kind == "line":
            add("    auto* c = new QFrame(%s);" % p)
            add("    c->setFrameShape(%s);" % ("QFrame::HLine" if int(w) >= int(h) else "QFrame::VLine"))
        elif kind == "shape":
            add("    auto* c = new QFrame(%s);" % p)
            add("    c->setFrameShape(QFrame::Box);")
        elif kind in ("QFrame", "QMdiArea", "QSpinBox"):
            add("    auto* c = new %s(%s);" % (kind, p))
        else:
            add("    auto* c = new QWidget(%s);" % p)
        if font:
            family, size, bold, italic = font.rsplit(",", 3)
            add("    QFont font(%s);" % q(family))
            add("    font.setPointSizeF(%s);" % size)
            if bold == "1":
                add("    font.setBold(true);")
            if italic == "1":
                add("    font.setItalic(true);")
            add("    c->setFont(font);")
        add("    c->setGeometry(%s, %s, %s, %s);" % (x, y, w, h))
        if visible == "0":
            add("    c->setVisible(false);")
        if enabled == "0":
            add("    c->setEnabled(false);")
        add("    parent[%d] = c;" % (depth + 1))
        add("  }")
    add("  window.show();")
    add("  return app.exec();")
    add("}")
    return "\n".join(line for line in src if line != "") + "\n", counts


def main():
    args = sys.argv[1:]
    if len(args) >= 4 and args[0] == "--from-tree":
        tree, program, out = args[1], args[2], args[3]
    elif len(args) >= 4:
        build, program, form, out = args[:4]
        work = tempfile.mkdtemp(prefix="replica-")
        tree = os.path.join(work, program + ".tree")
        project = os.path.join(work, "DEMO.VYD")
        shutil.copyfile(os.path.join(build, "bin", "DEMO.VYD"), project)
        extra = ["-vy", project]
        env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=work, XDG_RUNTIME_DIR=work)
        env.pop("VTM_FRONTEND", None)
        subprocess.run([os.path.join(build, "bin", "formsnap"), "--run", os.path.join(build, "bin", program), form,
                        tree] + extra, env=env, check=True, stdout=subprocess.DEVNULL)
    else:
        raise SystemExit(__doc__)
    source, counts = generate(tree, program)
    with open(out, "w", encoding="utf-8") as f:
        f.write(source)
    print("%s: %s" % (out, ", ".join("%d %s" % (n, k) for k, n in sorted(counts.items()))))


if __name__ == "__main__":
    main()
