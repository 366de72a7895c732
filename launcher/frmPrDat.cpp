#include "launcher/frmPrDat.h"

frmPrDat::frmPrDat()
    : Form("frmPrDat", {.width = 7800, .height = 6600, .caption = "lblPrjdat",
                        .borderStyle = ui::vbFixedDialog}) {}
