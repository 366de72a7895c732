#include "airoutlet/window/ARX_Icons.h"

#include <functional>
#include <string>

#include "platform/render.h"
#include "platform/surface.h"

namespace arxicons {

namespace {

constexpr std::int32_t kInk = 0x602000;    // dark blue (&HBBGGRR)
constexpr std::int32_t kAccent = 0x0050C0;  // orange-brown
constexpr double kTwipsPerPixel = 15;

// A picture of w x h pixels drawn in pixel units on a white ground.
gfx::Picture Drawn(int w, int h, const std::function<void(gfx::Surface&)>& draw) {
  gfx::Surface s;
  s.SetOuterSize(w * kTwipsPerPixel, h * kTwipsPerPixel);
  s.SetDeviceSize(w * kTwipsPerPixel, h * kTwipsPerPixel);
  s.SetScaleMode(gfx::vbPixels);
  s.SetBackColor(0xFFFFFF);
  s.Cls();
  draw(s);
  return gfx::RenderImage(s);
}

// A short label centred in the icon, with an optional smaller index.
void Label(gfx::Surface& s, const std::string& main, const std::string& index) {
  s.SetFont(gfx::Font{.name = "Arial", .size = 7, .bold = true});
  const double mainWidth = s.TextWidth(main);
  s.SetFontSize(5);
  const double indexWidth = index.empty() ? 0 : s.TextWidth(index);
  s.SetFontSize(7);
  const double total = mainWidth + indexWidth;
  s.SetForeColor(kInk);
  s.SetCurrentX((s.ScaleWidth() - total) / 2);
  s.SetCurrentY((s.ScaleHeight() - s.TextHeight(main)) / 2);
  s.PrintSameLine(main);
  if (!index.empty()) {
    const double y = s.CurrentY();
    s.SetFontSize(5);
    s.SetForeColor(kAccent);
    s.SetCurrentY(y + 3);
    s.PrintSameLine(index);
  }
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
