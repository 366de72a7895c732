#include "launcher/frmLegal.h"

#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "launcher/MDIForm1.h"

frmLegal::frmLegal()
    : Form("frmLegal", {.width = 7320, .height = 4800, .caption = "lblLegal",
                        .borderStyle = ui::vbFixedDialog}) {
  SetStartUpPosition(ui::vbStartUpOwner);
  Text1.SetMultiLine(true);
  Text1.SetScrollBars(2);
  Text1.SetLocked(true);
  cmdOK.SetDefault(true);
  cmdOK.Click = [this] { cmdOK_Click(); };
}

void frmLegal::Form_Activate() {
  MDIForm1& main = ui::Default<MDIForm1>();
  SetIcon(main.Icon());
  TranslateForm(*this);
  Text1.SetText(IniGetSection("ln_" + GetLanguage(), main.LngFile));
  if (IniGetValue(GetUser(), "ShowLegal", "TRUE", 0, main.IniFile) == "FALSE")
    chkNoMore.SetValue(ui::vbChecked);
  if (cmdOK.CanFocusNow()) cmdOK.SetFocus();
}

void frmLegal::cmdOK_Click() {
  MDIForm1& main = ui::Default<MDIForm1>();
  IniPutValue(GetUser(), "ShowLegal", chkNoMore.Value() == ui::vbChecked ? "FALSE" : "TRUE",
              main.IniFile);
  ui::Unload(*this);
}
