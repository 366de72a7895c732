/*
 * Keeps a picture box and its drawing surface in step. Colour and font setters store the value in
 * the Control base and then hand it to surface_, while size and border changes go through
 * SyncSize, which works out the inner size again. The control's own properties therefore stay
 * readable through Control, and drawing uses the same values.
 */
#include "platform/controls_picture.h"

#include <algorithm>

#include "platform/render.h"

namespace ui {

PictureBox::PictureBox(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::PictureBox, design) {
  // The base constructor cannot reach the overridden setters, because surface_ does not exist yet
  // at that point, so font and colours are handed over here.
  surface_.SetFont(Font());
  surface_.SetForeColor(ForeColor());
  surface_.SetBackColor(BackColor());
  SyncSize();
}

// The surface gets the full size and the size inside the border: 3060 twips less 2 * 30 leaves
// 3000. A box narrower than its borders gets 0, not a negative size.
void PictureBox::SyncSize() {
  const double b = BorderTwips();
  surface_.SetOuterSize(WidthTwips(), HeightTwips());
  surface_.SetDeviceSize(std::max(0.0, WidthTwips() - 2 * b), std::max(0.0, HeightTwips() - 2 * b));
}

// The surface is resized first, so a Resize handler already reads the new ScaleWidth and
// ScaleHeight.
void PictureBox::OnResized() {
  SyncSize();
  Resize();
}

// With AutoSize the box takes the picture's size plus borders: 100 pixels become 1500 + 60 = 1560
// twips. An empty picture leaves the size alone. Change runs even for the same picture.
void PictureBox::SetPicture(const gfx::Picture& v) {
  surface_.SetPicture(v);
  if (autoSize_ && !v.Empty()) {
    const double b = BorderTwips();
    SetDockedGeometry(LeftTwips(), TopTwips(), v.PixelWidth() * kTwipsPerPixel + 2 * b,
                      v.PixelHeight() * kTwipsPerPixel + 2 * b);
  }
  Changed("Picture");
  Change();
}

gfx::Picture PictureBox::Image() const { return gfx::RenderImage(surface_); }

void PictureBox::SetAutoSize(bool v) {
  autoSize_ = v;
  // Setting the present picture again fits the box to it at once, and so raises Change too.
  if (v) SetPicture(surface_.Picture());
}

void PictureBox::SetBorderStyle(int v) {
  borderStyle_ = v;
  SyncSize();
  Changed("BorderStyle");
}

void PictureBox::SetAlign(int v) {
  align_ = v;
  Parent().AlignControls();
  Changed("Align");
}

void PictureBox::SetForeColor(std::int32_t v) {
  Control::SetForeColor(v);
  surface_.SetForeColor(v);
}

void PictureBox::SetBackColor(std::int32_t v) {
  Control::SetBackColor(v);
  surface_.SetBackColor(v);
}

void PictureBox::SetFont(const gfx::Font& f) {
  Control::SetFont(f);
  surface_.SetFont(f);
}

// Uses the horizontal scale. A result of zero or less becomes 1, so the factor returned is always
// positive.
double PictureBox::ChildTwipsPerUnit() const {
  const double t = surface_.ScaleX(1.0, surface_.ScaleMode(), gfx::vbTwips);
  return t > 0 ? t : 1.0;
}

void PictureBox::CopyFrom(const Control& source) {
  Control::CopyFrom(source);
  if (auto* s = dynamic_cast<const PictureBox*>(&source)) {
    autoSize_ = s->autoSize_;
    borderStyle_ = s->borderStyle_;
    align_ = s->align_;
    // A user-defined scale is not carried over; the copy falls back to twips.
    surface_.SetScaleMode(s->surface_.ScaleMode() == gfx::vbUser ? gfx::vbTwips
                                                                   : s->surface_.ScaleMode());
    surface_.SetFont(s->surface_.Font());
    surface_.SetForeColor(s->surface_.ForeColor());
    surface_.SetBackColor(s->surface_.BackColor());
    surface_.SetPicture(s->surface_.Picture());
    surface_.SetAutoRedraw(s->surface_.AutoRedraw());
  }
  // Comes last because the inner size depends on the border style just copied.
  SyncSize();
}

void PictureBox::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"ScaleMode", std::int64_t{surface_.ScaleMode()}});
  l.push_back({"ScaleWidth", surface_.ScaleWidth()});
  l.push_back({"ScaleHeight", surface_.ScaleHeight()});
  l.push_back({"AutoRedraw", surface_.AutoRedraw()});
  l.push_back({"AutoSize", autoSize_});
  l.push_back({"BorderStyle", std::int64_t{borderStyle_}});
  l.push_back({"Align", std::int64_t{align_}});
  l.push_back({"HasPicture", !surface_.Picture().Empty()});
  l.push_back({"DrawOps", std::int64_t{static_cast<std::int64_t>(surface_.Ops().size())}});
}

}  // namespace ui
