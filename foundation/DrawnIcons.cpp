/*
 * Draws small icons on a surface in memory and returns them as pictures. The caller's draw
 * function gets a surface already sized, scaled to pixels and cleared to white, and IconLabel can
 * be called within it to centre text.
 */
#include "foundation/DrawnIcons.h"

#include "platform/render.h"

namespace {

constexpr double kTwipsPerPixel = 15;

}  // namespace

gfx::Picture DrawnIcon(int w, int h, const std::function<void(gfx::Surface&)>& draw) {
  gfx::Surface s;
  s.SetOuterSize(w * kTwipsPerPixel, h * kTwipsPerPixel);
  s.SetDeviceSize(w * kTwipsPerPixel, h * kTwipsPerPixel);
  s.SetScaleMode(gfx::vbPixels);
  s.SetBackColor(0xFFFFFF);
  s.Cls();
  draw(s);
  return gfx::RenderImage(s);
}

void IconLabel(gfx::Surface& s, const std::string& main, const std::string& index, std::int32_t ink,
               std::int32_t accent) {
  s.SetFont(gfx::Font{.name = "Arial", .size = 7, .bold = true});
  const double mainWidth = s.TextWidth(main);
  s.SetFontSize(5);
  const double indexWidth = index.empty() ? 0 : s.TextWidth(index);
  // Size 7 must be back before TextHeight and the first print, which both depend on the current
  // font.
  s.SetFontSize(7);
  const double total = mainWidth + indexWidth;
  s.SetForeColor(ink);
  s.SetCurrentX((s.ScaleWidth() - total) / 2);
  s.SetCurrentY((s.ScaleHeight() - s.TextHeight(main)) / 2);
  s.PrintSameLine(main);
  if (!index.empty()) {
    const double y = s.CurrentY();
    s.SetFontSize(5);
    s.SetForeColor(accent);
    s.SetCurrentY(y + 3);
    s.PrintSameLine(index);
  }
}
