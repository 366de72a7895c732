#pragma once
// The face of a graphical command button (private to platform/qt): as the
// classic toolkit draws it, the picture centred in the upper part and the
// caption centred below it, both inside the button's frame.
#include <QPixmap>
#include <QSize>

namespace ui {
class CommandButton;
}

namespace ui::qt {

// True for a command button whose style is graphical and which holds a
// picture: its widget shows GraphicalFace instead of a caption and icon.
bool HasGraphicalFace(const CommandButton& b);
// The face for a button whose inner area (inside its frame) is `inner`
// pixels; a null pixmap for an empty area.
QPixmap GraphicalFace(const CommandButton& b, QSize inner);

}  // namespace ui::qt
