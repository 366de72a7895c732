/*
 * Carries the notice dialog from the opener's keys to the stored switch. Loading sets a default
 * settings key, which the opener may replace before showing the window. Activation fills in title,
 * text and tick box, and OK stores the choice and unloads the form.
 */
#include "foundation/frmLegal.h"

#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/vbruntime.h"

frmLegal::frmLegal()
    : Form("frmLegal", {.clientWidth = 5145, .clientHeight = 4575, .caption = "frmLegal",
                        .borderStyle = ui::vbFixedDialog}) {
  SetStartUpPosition(ui::vbStartUpOwner);
  Text1.SetMultiLine(true);
  Text1.SetScrollBars(2);
  Text1.SetLocked(true);
  cmdOK.SetDefault(true);
  cmdOK.SetCancel(true);  // an information window: Escape closes it too
  cmdOK.Click = [this] { cmdOK_Click(); };
}

void frmLegal::Form_Load() { SettingsKey = "ShowLegal"; }

std::string frmLegal::SwitchFile() const { return SettingsFile.empty() ? gProgramIni : SettingsFile; }

void frmLegal::Form_Activate() {
  if (Form* owner = ModalOwner() ? ModalOwner() : Owner()) SetIcon(owner->Icon());
  if (!keysTaken_) {
    keysTaken_ = true;
    captionKey_ = Caption();
    // Text1 starts as "hlpLEGAL\r\n"; without its line breaks it is the key "hlpLEGAL".
    textKey_ = vb::Replace(vb::Replace(Text1.Text(), "\r", ""), "\n", "");
  }
  // Activated again (after the user was in another window), the window
  // shows the same title and text, not the translation of a translation.
  SetCaption(captionKey_);
  TranslateForm(*this);
  Text1.SetText(TextSection.empty() ? LngTextML(textKey_) : IniGetSection(TextSection, TextFile));
  if (IniGetValue(GetUser(), SettingsKey, "TRUE", 0, SwitchFile()) == "FALSE") chkNoMore.SetValue(ui::vbChecked);
  if (cmdOK.CanFocusNow()) cmdOK.SetFocus();
}

void frmLegal::cmdOK_Click() {
  const std::string file = SwitchFile();
  // The stored value is the reverse of the box: ticked writes "FALSE", meaning do not show.
  IniPutValue(GetUser(), SettingsKey, chkNoMore.Value() == ui::vbChecked ? "FALSE" : "TRUE", file);
  // Without the flush the new value is not yet on disk when the window closes.
  if (FlushOnClose) gIniFlush(file);
  ui::Unload(*this);
}
