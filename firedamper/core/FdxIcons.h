#pragma once
// The header symbols of the fire damper program's grids, drawn by the
// program itself: 0 pressure drop, 1 velocity in the free area, 2 sound
// power.
#include "platform/picture.h"

namespace fdxicons {

gfx::Picture HeaderSymbol(int n);

}  // namespace fdxicons
