#include "airoutlet/window/TOPOSLIS.h"

#include "foundation/SPRACHEN.h"
#include "platform/vbstring.h"

TOPOSLIS::TOPOSLIS()
    : Form("TOPOSLIS", {.width = 3300, .height = 1900, .caption = "lblToPos", .borderStyle = ui::vbFixedDialog}) {
  cmdCancel.SetCancel(true);
  cmdCancel.Click = [this] { Hide(); };
}

void TOPOSLIS::Form_Load() {
  TranslateForm(*this);
  SetCaption(vb::Replace(Caption(), "&", ""));
}
