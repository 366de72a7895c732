#pragma once
// The wall page of the main window as the wall design sees it.
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LVX_Wall.h"

namespace lvx {

// A copy of the wall page's controls.
WallPage TakeWallPage(const LVX_DIM& window);

}  // namespace lvx
