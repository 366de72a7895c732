/*
 * Points the shared notice window at the launcher's language and settings files, then shows it
 * modally, so callers resume after it closes.
 */
#include "launcher/LegalNotice.h"

#include "foundation/SPRACHEN.h"
#include "foundation/frmLegal.h"
#include "launcher/MDIForm1.h"

void ShowLegalNotice(MDIForm1& main) {
  frmLegal& legal = ui::Default<frmLegal>();
  legal.SetCaption("lblLegal");
  legal.TextSection = "ln_" + GetLanguage();
  legal.TextFile = main.LngFile;
  legal.SettingsFile = main.IniFile;
  legal.FlushOnClose = false;
  legal.Show(ui::vbModal, &main);
}
