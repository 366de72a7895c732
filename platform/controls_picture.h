#pragma once
// The picture box: a control that holds a drawing surface (gfx::Surface),
// a background picture and, as a container, other controls. Drawing goes
// to Surface(): Picture1.Surface().Line(0, 0, 100, 100). The box's own
// ForeColor, BackColor and Font setters pass to the surface as well.
#include <string>

#include "platform/controls.h"
#include "platform/surface.h"

namespace ui {

#define UI_PICTUREBOX_EVENTS(X) X(Click) X(DblClick) X(Change) X(Paint) X(Resize)
UI_EVENT_SET(PictureBox, UI_PICTUREBOX_EVENTS)

class PictureBox : public Control, public PictureBoxEvents {
 public:
  using Events = PictureBoxEvents;
  using ArrayEvents = PictureBoxArrayEvents;
  PictureBox(Form* form, std::string name, const Design& design = {});

  // The drawing surface: scale, current point, pen, font, Print, Line,
  // Circle, PSet, PaintPicture, Cls, TextWidth/TextHeight.
  gfx::Surface& Surface() { return surface_; }
  const gfx::Surface& Surface() const { return surface_; }

  // The background picture (LoadPicture's result; an empty picture: none).
  const gfx::Picture& Picture() const { return surface_.Picture(); }
  void SetPicture(const gfx::Picture& v);
  // The box as it shows now (back colour, picture and drawing) as a
  // picture: the classic Image property.
  gfx::Picture Image() const;
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  bool AutoRedraw() const { return surface_.AutoRedraw(); }
  void SetAutoRedraw(bool v) { surface_.SetAutoRedraw(v); }
  // 0 none, 1 fixed single (a border of 2 pixels on each side).
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v);
  int Align() const { return align_; }
  void SetAlign(int v);

  // The inner size in the box's scale, and its scale mode.
  double ScaleWidth() const { return surface_.ScaleWidth(); }
  double ScaleHeight() const { return surface_.ScaleHeight(); }
  int ScaleMode() const { return surface_.ScaleMode(); }
  void SetScaleMode(int v) { surface_.SetScaleMode(v); }
  void Cls() { surface_.Cls(); }

  void SetForeColor(std::int32_t v) override;
  void SetBackColor(std::int32_t v) override;
  void SetFont(const gfx::Font& f) override;
  int DockAlign() const override { return align_; }
  double ChildTwipsPerUnit() const override;
  void CopyFrom(const Control& source) override;

 protected:
  void Describe(PropertyList& list) const override;
  void OnResized() override;

 private:
  double BorderTwips() const { return borderStyle_ == 0 ? 0 : 2 * kTwipsPerPixel; }
  void SyncSize();
  gfx::Surface surface_;
  bool autoSize_ = false;
  int borderStyle_ = 1;
  int align_ = vbAlignNone;
};

}  // namespace ui
