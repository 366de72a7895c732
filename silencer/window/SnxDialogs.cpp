#include "silencer/window/SnxDialogs.h"

#include "foundation/SPRACHEN.h"
#include "platform/vbstring.h"

namespace snx {

SnxDialog::SnxDialog(const std::string& name, const std::string& captionKey)
    : Form(name, {.width = 3000, .height = 1950, .caption = captionKey}) {
  cmdOK.SetDefault(true);
  cmdCancel.SetCancel(true);
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
}

frmErgebnis::frmErgebnis() : SnxDialog("frmErgebnis", "lblPeglOut") {
  for (int i = 0; i <= 8; ++i) {
    Text1.Add(i, {.left = 120 + 600.0 * i, .top = 120, .width = 540, .height = 285, .visible = false});
    Text2.Add(i, {.left = 120 + 600.0 * i, .top = 120, .width = 540, .height = 285, .visible = false});
  }
  for (int i = 0; i <= 26; ++i) Label3.Add(i, {.visible = false});
  for (int i = 0; i <= 17; ++i) Label4.Add(i, {.visible = false});
  for (int i = 0; i <= 7; ++i) lblLw.Add(i, {.visible = false});
  lblLWA.SetVisible(false);
}

void SnxDialog::Form_Load() {
  TranslateForm(*this);
  SetCaption(vb::Replace(Caption(), "&", ""));
}

}  // namespace snx
