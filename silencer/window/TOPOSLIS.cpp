#include "silencer/window/TOPOSLIS.h"

#include "foundation/SPRACHEN.h"
#include "platform/vbstring.h"
#include "silencer/window/SNX_DIM.h"

namespace snx {

TOPOSLIS::TOPOSLIS() : Form("TOPOSLIS", {.width = 4200, .height = 1900, .caption = "lbl2Pos"}) {
  txtPos.SetMaxLength(20);
  txtANZ.SetMaxLength(3);
  txtANZ.SetAlignment(ui::vbRightJustify);
  cmdCancel.SetCancel(true);
  cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void TOPOSLIS::Form_Load() {
  TranslateForm(*this);
  SetCaption(vb::Replace(Caption(), "&", ""));
}

void TOPOSLIS::Form_Activate() {
  SNX_DIM& main = ui::Default<SNX_DIM>();
  txtANZ.SetText(main.Text1[18].Text().empty() ? "1" : main.Text1[18].Text());
  txtPos.SetText(main.Text1[19].Text());
}

void TOPOSLIS::cmdCancel_Click() { Hide(); }

}  // namespace snx
