#pragma once
// The small pictures of the main window, drawn by the program itself: the
// icons of the result and position list headers and the pictures of the
// four shape options.
#include "platform/picture.h"

namespace arxicons {

// Header icon n: 0 pressure drop, 1 temperature difference, 2 sound power,
// 3 and 4 the residual velocities at walls A and B.
gfx::Picture HeaderIcon(int n);
// Shape option i: 0 round outlet on a round neck, 1 square outlet on a
// round neck, 2 square on square, 3 square diffuser.
gfx::Picture ShapeIcon(int i);

}  // namespace arxicons
