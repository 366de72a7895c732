#include "airoutlet/window/ARX_Icons.h"

#include <functional>
#include <string>

#include "foundation/DrawnIcons.h"
#include "platform/render.h"
#include "platform/surface.h"

namespace arxicons {

namespace {

constexpr std::int32_t kInk = 0x602000;    // dark blue (&HBBGGRR)
constexpr std::int32_t kAccent = 0x0050C0;  // orange-brown
gfx::Picture Drawn(int w, int h, const std::function<void(gfx::Surface&)>& draw) { return DrawnIcon(w, h, draw); }

void Label(gfx::Surface& s, const std::string& main, const std::string& index) {
  IconLabel(s, main, index, kInk, kAccent);
}

}  // namespace

gfx::Picture HeaderIcon(int n) {
  return Drawn(20, 14, [n](gfx::Surface& s) {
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
  return Drawn(16, 16, [i](gfx::Surface& s) {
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
