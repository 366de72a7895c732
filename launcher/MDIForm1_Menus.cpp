// The printer, language, window and legal notice menus of the launcher's
// main window, and its catalogue menu.
#include <algorithm>
#include <vector>

#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "launcher/MDIForm1.h"
#include "launcher/LegalNotice.h"
#include "launcher/VYQTD.h"
#include "platform/frontend.h"
#include "platform/help.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/vbstring.h"

void MDIForm1::BuildPrinterMenu() {
  int i = 0;
  const std::string current = gfx::CurrentPrinter().DeviceName();
  for (gfx::Printer* p : gfx::Printers()) {
    if (i > 0) mnuPrList.Load(i);
    mnuPrList[i].SetCaption(p->DeviceName());
    mnuPrList[i].SetChecked(p->DeviceName() == current);
    mnuPrList[i].SetVisible(true);
    ++i;
  }
  mnuPrinter.SetVisible(i > 0);
  mnuSep0.SetVisible(i > 0);
}

void MDIForm1::mnuPrList_Click(int Index) {
  for (ui::Menu* item : mnuPrList.Elements()) item->SetChecked(false);
  mnuPrList[Index].SetChecked(true);
  IniPutValue(GetComputer(), "PrinterName", mnuPrList[Index].Caption(), IniFile);
  gIniFlush(IniFile);
}

void MDIForm1::mnulanglist_Click(int Index) {
  std::string names = IniGetSectionNames(LngFile);
  std::string s;
  for (int i = 0; i <= Index && !names.empty(); ++i) s = SplitFirst(names, "\r\n");
  IniReload(IniFile);
  IniPutValue(GetUser(), "LANGUAGE", s, IniFile);
  gIniFlush(IniFile);
  SetLanguage(s, LngFile);
  for (ui::Menu* item : mnulanglist.Elements()) item->SetChecked(item->Index() == Index);
  ui::MsgBox(vb::Replace(LngText("hlpLng"), "\\n", "\r\n"), ui::vbInformation, LngText("txtInfo"));
}

void MDIForm1::mnuLEGAL_Click() { ShowLegalNotice(*this); }

void MDIForm1::mnuDivide_Click() { Arrange(ui::vbCascade); }
void MDIForm1::mnuArUn_Click() { Arrange(ui::vbTileHorizontal); }
void MDIForm1::mnuArNe_Click() { Arrange(ui::vbTileVertical); }

void MDIForm1::mnuInhalt_Click() {
  // No help file is set: the classic dialog then shows nothing either.
  CommonDialog1.SetHelpFile("");
  CommonDialog1.SetHelpCommand(ui::HELP_CONTENTS);
  CommonDialog1.ShowHelp();
}

std::string MDIForm1::ClosingProjects(bool onlyRunning) const {
  std::string closing;
  for (ui::Form* f : ui::Forms()) {
    auto* project = dynamic_cast<VYQTD*>(f);
    if (!project || !project->IsLoaded()) continue;
    std::string programs;
    for (const std::string& name : project->RunningPrograms()) programs += (programs.empty() ? "" : ", ") + name;
    if (onlyRunning && programs.empty()) continue;
    const std::string path = project->WindowProject;
    closing += "\r\n- " + vb::Mid(path, std::max(vb::InStrRev(path, "\\"), vb::InStrRev(path, "/")) + 1);
    if (!programs.empty()) closing += " (" + programs + ")";
  }
  return closing;
}

void MDIForm1::mnuupd_Click() {
  // Without an update program there is nothing to close the projects for:
  // the person is told, and everything stays open.
  const std::string updater = os::ProgramFileOnDisk(os::AppPath() + "/VTMONLUPD.EXE");
  if (updater.empty()) {
    ui::MsgBox(LngTextML("infNoUpd"), ui::vbInformation, LngText("lblInfo"));
    return;
  }
  // The update program may replace what the projects' programs hold open:
  // every project window closes first, and with it its programs. The
  // person is asked first, with what would close named.
  const std::string closing = ClosingProjects(false);
  const std::string question = closing.empty() ? LngTextML("askUpdNone")
                                               : vb::Replace(LngTextML("askUpdClose"), "%s", closing);
  if (ui::MsgBox(question, ui::vbOKCancel | ui::vbQuestion, vb::Replace(mnuupd.Caption(), "&", "")) != ui::vbOK)
    return;
  for (ui::Form* f : ui::Forms()) {
    if (f->Name() != "VYQTD" || !f->IsLoaded()) continue;
    f->Hide();
    ui::Unload(*f);
  }
  ui::DoEvents();
  if (Visible()) SetFocus();
  os::StartProgram(updater, {}, false);
  mnuQuit_Click();
}
