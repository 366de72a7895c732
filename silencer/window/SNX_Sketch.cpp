// The sketch of the chosen silencer on the main window.
#include "silencer/window/SNX_DIM.h"

namespace snx {

void SNX_DIM::RefreshSketch() {
  // The picture stays empty until a size is chosen and drawn.
  Picture1.Surface().Cls();
}

}  // namespace snx
