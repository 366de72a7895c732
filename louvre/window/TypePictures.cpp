/*
 * Places and paints the pictures of the chosen louvre and damper types in the results page's box.
 * LoadTypePictures fills the two source boxes from the global LouvreSelection, swaps the size
 * matrix for Picture1 and then calls PaintTypePictures. That one asks PlaceTypePictures, which is
 * pure arithmetic, for the spots and copies the sources there. The wall page takes precedence over
 * the type pictures.
 */
#include "louvre/window/TypePictures.h"

#include <exception>

#include "louvre/model/LouvreSelection.h"
#include "louvre/model/TypeDocuments.h"
#include "platform/controls_picture.h"
#include "platform/grid.h"
#include "platform/os.h"
#include "platform/picture.h"
#include "platform/vbconvert.h"

namespace lvx {

namespace {

// A step of the painting that fails is left out, as the window always did:
// a missing picture must not keep the rest from showing.
template <class F>
void Step(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

}  // namespace

TypePicturePlacement PlaceTypePictures(std::int32_t group, double W, double H, double w0, double h0, double w1,
                                       double h1) {
  TypePicturePlacement p;
  if (group != kGroupCombination) {
    const double w = group == kGroupLouvre ? w0 : w1;
    const double h = group == kGroupLouvre ? h0 : h1;
    PictureSpot s;
    // Comparing the proportions tells which side limits the scale. A 100 x 200 picture in a 600 x
    // 300 box gives 2 > 0.5, so the height limits: 300 high, 150 wide, 225 from the left.
    if (vb::Div(W, H) > vb::Div(w, h)) {
      s.height = vb::CLng(H);
      s.width = vb::CLng(vb::Div(H, h) * w);
    } else {
      s.width = vb::CLng(W);
      s.height = vb::CLng(vb::Div(W, w) * h);
    }
    s.left = vb::IntDiv(W - s.width, 2);
    s.top = vb::IntDiv(H - s.height, 2);
    (group == kGroupLouvre ? p.louvre : p.damper) = s;
    return p;
  }
  std::int32_t louvreWidth = 0, damperWidth = 0, height = 0;
  // At a common height H the pictures need H times the sum of their width-to-height ratios, so
  // this asks whether both fit at full height.
  if (vb::Div(W, H) > vb::Div(w0, h0) + vb::Div(w1, h1)) {
    height = vb::CLng(H);
    louvreWidth = vb::CLng(vb::Div(H, h0) * w0);
    damperWidth = vb::CLng(vb::Div(H, h1) * w1);
  } else {
    // t is the width of the pair at the louvre picture's own height. For 200 x 400 and 300 x 200
    // it is 600 + 200 = 800; a 1600 x 1000 box then gives the louvre 400, the damper 1200 and both
    // a height of 800.
    const std::int32_t t = vb::CLng(vb::Div(w1 * h0, h1) + w0);
    louvreWidth = vb::CLng(vb::Div(W * w0, t));
    // The damper takes what is left instead of being rounded by itself, so the two widths add up
    // to the box and the gap below comes out as 0.
    damperWidth = vb::CLng(W - louvreWidth);
    height = vb::CLng(vb::Div(h0 * W, t));
  }
  const std::int32_t gap = vb::IntDiv(W - louvreWidth - damperWidth, 3);
  const std::int32_t top = vb::IntDiv(H - height, 2);
  p.damper = {gap, top, damperWidth, height};
  p.louvre = {vb::CLng(W - louvreWidth - gap), top, louvreWidth, height};
  return p;
}

void LoadTypePictures(TypePictureControls& c) {
  try {
    ui::PictureBox* boxes[2] = {&c.Picture2_0, &c.Picture2_1};
    for (int i = 0; i < 2; ++i) {
      // Emptied before loading, so a load that fails does not leave the picture of an earlier
      // type.
      boxes[i]->SetPicture(gfx::Picture());
      const std::int32_t type = i == 0 ? LouvreSelection.LouvreType : LouvreSelection.DamperType;
      boxes[i]->SetPicture(gfx::LoadPicture(os::MapPath(TypeImage(type))));
    }
  } catch (const std::exception&) {
    // The box of the picture that failed, and the one after it, stay empty.
  }
  c.Picture1.SetVisible(true);
  c.FGSizes.SetVisible(false);
  PaintTypePictures(c);
}

void PaintTypePictures(TypePictureControls& c) {
  bool stop = false;
  Step([&] {
    if (c.WallPageShown && c.WallPageShown()) {
      // Set before DrawWall runs: a wall drawing that fails still ends the painting, and no type
      // pictures appear on the wall page.
      stop = true;
      if (c.DrawWall) c.DrawWall();
    }
  });
  if (stop || !c.Picture1.Visible()) return;
  ui::PictureBox& box = c.Picture1;
  Step([&] { box.Cls(); });
  const double W = box.ScaleWidth();
  const double H = box.ScaleHeight();
  const std::int32_t group = LouvreSelection.DimGroup;
  // If the placement raises, neither picture is painted. Each paint has a Step of its own, so a
  // failing louvre picture does not hold back the damper's.
  Step([&] {
    const TypePicturePlacement p =
        PlaceTypePictures(group, W, H, c.Picture2_0.ScaleWidth(), c.Picture2_0.ScaleHeight(),
                          c.Picture2_1.ScaleWidth(), c.Picture2_1.ScaleHeight());
    const auto paint = [&box](const ui::PictureBox& source, const PictureSpot& s) {
      Step([&] { box.Surface().PaintPicture(source.Picture(), s.left, s.top, s.width, s.height); });
    };
    if (group != kGroupDamper) paint(c.Picture2_0, p.louvre);
    if (group != kGroupLouvre) paint(c.Picture2_1, p.damper);
  });
  c.FGSizes.SetVisible(false);
}

}  // namespace lvx
