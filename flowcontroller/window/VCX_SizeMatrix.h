#pragma once
// The size matrix of the main window: every size of the chosen type in one
// grid, the widths (or diameters) along the top and, for rectangular types,
// the heights down the left side; and the type picture painted into the
// same place instead.
#include <functional>

#include "platform/controls_picture.h"
#include "platform/grid.h"

namespace vcx {

// Lays the grid out for the type in ControllerSizeData and empties every
// cell: a rectangular type gets a fixed row of widths, a fixed column of
// heights and the corner "H \ B"; a round type one fixed row of diameters
// over a single data row. `radiatedSound` is told whether the type has
// casing radiation (its input and result column follow it). Leaves
// ControllerSizeData on the type's first size without silencer.
void BaueGroessenKopf(ui::FlexGrid& FGSizes, const std::function<void(bool enabled)>& radiatedSound);

// When `Picture1` is visible: paints the picture `Picture2` holds into it,
// as large as it fits with its own proportions and centred, and hides the
// matrix. A missing or unreadable picture leaves the area empty.
void ZeigeBild(ui::PictureBox& Picture1, const ui::PictureBox& Picture2, ui::FlexGrid& FGSizes);

}  // namespace vcx
