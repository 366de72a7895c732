#include "airoutlet/window/ARX_Icons.h"

#include <functional>
#include <string>

#include "foundation/SmallIcons.h"

namespace arxicons {

using smallicons::kAccent;
using smallicons::kInk;
using smallicons::Label;

gfx::Picture HeaderIcon(int n) {
  // Most of these columns are hidden for the outlet types a window starts
  // with: each icon is drawn when its column first shows.
  return smallicons::DrawnWhenShown(20, 14, [n](gfx::Surface& s) {
    switch (n) {
      case 0:
        Label(s, "Δp", "");
        break;
      case 1:
        Label(s, "Δt", "");
        break;
      case 2:
        Label(s, "L", "WA");
        break;
      case 3:
        Label(s, "v", "WA");
        break;
      default:
        Label(s, "v", "WB");
        break;
    }
  });
}

gfx::Picture ShapeIcon(int i) {
  // The shape options show their captions: a picture is drawn only when
  // something looks at it.
  return smallicons::DrawnWhenShown(16, 16, [i](gfx::Surface& s) {
    s.SetForeColor(kInk);
    s.SetFillStyle(gfx::vbFSTransparent);
    if (i == 0) {
      s.Circle(7.5, 7.5, 7, kInk);
    } else {
      s.Line(1, 1, 14, 14, kInk, gfx::Surface::LineKind::Box);
    }
    if (i == 2) {
      s.Line(5, 5, 10, 10, kAccent, gfx::Surface::LineKind::Box);
    } else if (i == 3) {
      s.Line(1, 1, 14, 14, kAccent);
      s.Line(1, 14, 14, 1, kAccent);
      s.Line(4, 4, 11, 11, kInk, gfx::Surface::LineKind::Box);
    } else {
      s.Circle(7.5, 7.5, 3, kAccent);
    }
  });
}

}  // namespace arxicons
