/*
 * Renders small pictures by running a caller's drawing callback on a pixel-scaled surface, at once
 * or on first use, and loads the program's own icon from a file.
 */
#include "foundation/SmallIcons.h"

#include "platform/os.h"
#include "platform/render.h"
#include "platform/vberror.h"

namespace smallicons {

constexpr double kTwipsPerPixel = 15;

// A picture of w x h pixels drawn in pixel units on a white ground.
gfx::Picture Drawn(int w, int h, const std::function<void(gfx::Surface&)>& draw) {
  gfx::Surface s;
  // Sizes are still given in twips here: 16 pixels become 16 * 15 = 240.
  s.SetOuterSize(w * kTwipsPerPixel, h * kTwipsPerPixel);
  s.SetDeviceSize(w * kTwipsPerPixel, h * kTwipsPerPixel);
  s.SetScaleMode(gfx::vbPixels);
  s.SetBackColor(0xFFFFFF);
  s.Cls();
  draw(s);
  return gfx::RenderImage(s);
}

gfx::Picture DrawnWhenShown(int w, int h, std::function<void(gfx::Surface&)> draw) {
  // The deferred picture holds draw until then, so whatever draw captures by reference must still
  // exist at that time.
  return gfx::Picture::Deferred(w, h, [w, h, draw = std::move(draw)] { return Drawn(w, h, draw); });
}

// A short label centred in the icon, with an optional smaller index.
void Label(gfx::Surface& s, const std::string& main, const std::string& index) {
  s.SetFont(gfx::Font{.name = "Arial", .size = 7, .bold = true});
  // Each part is measured at the font size it is printed in, so the pair is centred as one: widths
  // 10 and 3 on a surface 16 wide start at 1.5.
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

gfx::Picture ProgramIconBeside() {
  const std::string path = os::AppPath() + "/" + os::ExeName() + ".png";
  try {
    if (!os::FileExists(path)) return {};
    return gfx::LoadPicture(os::MapPath(path));
  } catch (const vb::Error&) {
    return {};
  }
}

}  // namespace smallicons
