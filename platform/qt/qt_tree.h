#pragma once
// The widget tree of a shown window as text, for building the same window
// in plain Qt to measure against (bench/replica.py): one line per widget
// with its Qt class, geometry, visibility, texts and list items, and the
// menus of its menu bar. Written instead of the snapshot when the snapshot
// request names a file ending in ".tree".
#include <string>

class QWidget;

namespace ui::qt {

bool WriteWidgetTree(QWidget* window, const std::string& path);

}  // namespace ui::qt
