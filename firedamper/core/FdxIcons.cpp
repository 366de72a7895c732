#include "firedamper/core/FdxIcons.h"

#include "foundation/SmallIcons.h"

namespace fdxicons {

gfx::Picture HeaderSymbol(int n) {
  return smallicons::Drawn(20, 14, [n](gfx::Surface& s) {
    switch (n) {
      case 0:
        smallicons::Label(s, "Δp", "");
        break;
      case 1:
        smallicons::Label(s, "v", "0");
        break;
      default:
        smallicons::Label(s, "L", "WA");
        break;
    }
  });
}

}  // namespace fdxicons
