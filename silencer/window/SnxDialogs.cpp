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

void SnxDialog::Form_Load() {
  TranslateForm(*this);
  SetCaption(vb::Replace(Caption(), "&", ""));
}

}  // namespace snx
