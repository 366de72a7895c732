#pragma once
// The product pictures of the chosen types, shown on the results page in
// the place of the size matrix: one picture for a louvre or a damper, both
// side by side for a combination, scaled to the box with their proportions
// kept. The main window hands over its controls, so that these routines
// do not depend on the rest of the window.
#include <cstdint>
#include <functional>

namespace ui {
class FlexGrid;
class PictureBox;
}  // namespace ui

namespace lvx {

// Where a picture is painted, in the scale units of the box.
struct PictureSpot {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const PictureSpot&) const = default;
};

struct TypePicturePlacement {
  PictureSpot louvre;  // group 0 and the combination
  PictureSpot damper;  // group 1 and the combination
};

// The spots in a box of inner size W x H for a louvre picture of w0 x h0
// and a damper picture of w1 x h1 (only the one of the group counts for
// group 0 or 1). A single picture is centred, at the full height when the
// box is relatively wider than the picture, else at the full width. A
// combination lies side by side, the damper picture on the left: at full
// height with three equal gaps when the box is wider than both together,
// else filling the width, the damper picture brought to the louvre
// picture's height, centred vertically. A picture side of 0 raises 11.
TypePicturePlacement PlaceTypePictures(std::int32_t group, double W, double H, double w0, double h0, double w1,
                                       double h1);

struct TypePictureControls {
  ui::PictureBox& Picture1;     // the visible box on the results page
  ui::PictureBox& Picture2_0;   // the louvre picture at its own size
  ui::PictureBox& Picture2_1;   // the damper picture at its own size
  ui::FlexGrid& FGSizes;        // the size matrix the pictures replace
  // True while the wall division page is the current input page.
  std::function<bool()> WallPageShown = nullptr;
  // Draws the wall into Picture1 (the wall design).
  std::function<void()> DrawWall = nullptr;
};

// Loads the pictures of LouvreSelection's louvre and damper types
// (TypeImage) into the two hidden boxes, shows Picture1 in place of the
// size matrix and paints. A picture that cannot be loaded leaves its box
// and the one after it empty; the painting still runs.
void LoadTypePictures(TypePictureControls& c);

// Paints Picture1 from the loaded pictures (the wall drawing on the wall
// division page). Nothing when Picture1 is hidden. A step that fails is
// left out and the next one runs; the size matrix ends hidden.
void PaintTypePictures(TypePictureControls& c);

}  // namespace lvx
