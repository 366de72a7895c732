// The File menu of the launcher: new, open, close and quit, and the
// recent projects of the user.
#include <algorithm>
#include <fstream>
#include <memory>

#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "launcher/LauncherStart.h"
#include "launcher/MDIForm1.h"
#include "launcher/PRUPD.h"
#include "launcher/ProjectHeader.h"
#include "launcher/VYQTD.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace {

constexpr int kSaveFlags = 0x88004;  // explorer, no read-only return, hide read-only
constexpr int kOpenFlags = 0x89004;  // the same, and the file must exist

bool Readable(const std::string& path) {
  if (!os::FileExists(path)) return false;
  std::ifstream in(os::MapPath(path), std::ios::binary);
  return in.good();
}

// A project has the header the launcher writes: a [GLOBAL] or an [ABOUT]
// section (the file is in the INI cache).
bool IsProjectFile(const std::string& path) {
  return IniFindSection("GLOBAL", IniSlot(path)) > 0 || IniFindSection("ABOUT", IniSlot(path)) > 0;
}

}  // namespace

void MDIForm1::ForgetClosedProjectWindows() {
  std::erase_if(projectWindows_, [](const std::unique_ptr<VYQTD>& w) { return !w->IsLoaded(); });
}

std::string MDIForm1::AskNewProjectFile() {
  CommonDialog1.SetFlags(kSaveFlags);
  CommonDialog1.SetFilter(LngText("txtDimFile") + " (*.VYD)|*.VYD");
  CommonDialog1.SetFileName("");
  CommonDialog1.SetDialogTitle(LngText("lblOpen"));
  CommonDialog1.ShowSave();
  // A name typed without the extension gets it: a project is a ".VYD" file,
  // and only such a file is opened again from the list or the dialog.
  std::string f = CommonDialog1.FileName();
  if (!f.empty() && vb::UCase(vb::Right(f, 4)) != ".VYD") f += ".VYD";
  return f;
}

void MDIForm1::NewProjectFile(const std::string& given) {
  const std::string path = UserPath(given);
  const std::string created = vb::FormatDate(vb::Now(), "General Date") + " " + GetUser();
  WriteProjectTemplate(path, created, DefaultPriceTitle, DefaultPriceFile);
  // A copy of an earlier file of that name in the cache is gone with it.
  IniReload(path);
  CurrentProject = path;
}

void MDIForm1::mnuNew_Click() {
  const std::string f = AskNewProjectFile();
  if (f.empty()) {
    ReadHistory();
    return;
  }
  if (os::PathMatches(f)) {
    ui::MsgBox("Datei " + f + " schon vorhanden!", ui::vbInformation, LngText("txtInfo"));
    return;
  }
  try {
    NewProjectFile(f);
  } catch (const vb::Error& e) {
    // Nothing was created: no window opens on it.
    ui::MsgBox(e.what() + std::string("\r\n") + f, ui::vbInformation, LngText("lblInfo"));
    return;
  }
  ForgetClosedProjectWindows();
  projectWindows_.push_back(std::make_unique<VYQTD>());
  projectWindows_.back()->Show();
  ui::DoEvents();
  UpdateMenus(0);
  UpdateHistory(CurrentProject);
  // The Window menu lists it; its menus follow the open windows.
}

void MDIForm1::mnuOpen_Click() {
  CommonDialog1.SetDialogTitle("");
  CommonDialog1.SetFlags(kOpenFlags);
  CommonDialog1.SetFilter(LngText("txtDimFile") + " (*.VYD)|*.VYD");
  CommonDialog1.SetFileName("");
  CommonDialog1.ShowOpen();
  const std::string f = CommonDialog1.FileName();
  if (!f.empty())
    OpenProject(f);
  else
    ReadHistory();
  CommonDialog1.SetFileName("");
}

void MDIForm1::OpenProject(const std::string& path) {
  std::vector<std::string> refused;
  OpenProject(path, refused);
  ReportRefused(refused);
}

void MDIForm1::OpenProjects(const std::vector<std::string>& paths) {
  std::vector<std::string> refused;
  for (const std::string& path : paths) OpenProject(path, refused);
  ReportRefused(refused);
}

void MDIForm1::ReportRefused(const std::vector<std::string>& refused) {
  if (refused.empty()) return;
  // One box for all of them, however many a hand-over or a drop named.
  constexpr size_t kListed = 20;
  std::string text;
  for (size_t i = 0; i < refused.size() && i < kListed; ++i) text += (i ? "\r\n" : "") + refused[i];
  if (refused.size() > kListed)
    text += "\r\n... und " + std::to_string(refused.size() - kListed) + " weitere Dateien";
  ui::MsgBox(text, ui::vbInformation, LngText("lblInfo"));
}

void MDIForm1::OpenProject(const std::string& given, std::vector<std::string>& refused) {
  const std::string path = UserPath(given);
  if (vb::UCase(vb::Right(path, 4)) != ".VYD") return;
  for (ui::Form* f : ui::Forms()) {
    if (vb::UCase(f->Caption()) == vb::UCase(path)) {
      f->Hide();
      f->Show();
      return;
    }
  }
  // A path that names no readable file would otherwise become a stray file
  // holding a few [ABOUT] keys, with a window on it.
  if (!Readable(path)) {
    refused.push_back("Datei \"" + path + "\"\r\nnicht gefunden oder keine Leserechte!");
    return;
  }
  // A file of that extension that is no project (no header of ours) is
  // left as it is: every write below would rewrite it.
  IniReload(path);
  if (!IsProjectFile(path)) {
    refused.push_back("Datei \"" + path + "\"\r\nist keine Projektdatei und wird nicht ge\xC3\xB6" "ffnet.");
    return;
  }
  CurrentProject = path;
  UpdateHistory(CurrentProject);
  UpdateMenus(0);

  // The price list of the project: a missing or outdated one gives way to
  // the launcher's, and every position is re-priced before the window opens.
  const std::string pl = IniGetValue("ABOUT", "PRFILE", "", 0, path);
  const double y =
      pl.empty() ? 0 : vb::Val(IniGetValue("GLOBAL", "JAHR", "0", 0, os::AppPath() + "\\" + pl));
  const std::string title = IniGetValue("ABOUT", "PREISLI", "", 0, path);
  if (title.empty() || y < 2000.1) {
    // The programs price from the list the header names: it names the
    // launcher's for the run and its own again when the programs refused
    // the new one for most positions.
    const PriceListName previous{title, pl};
    IniPutValue("ABOUT", "PREISLI", DefaultPriceTitle, path);
    IniPutValue("ABOUT", "PRFILE", DefaultPriceFile, path);
    gIniFlush(path);
    RepriceProject = path;
    // The person is told when the project now names another list than it
    // did (a launcher without any list switches to none and says nothing).
    RunPriceUpdate(!DefaultPriceFile.empty() && (pl != DefaultPriceFile || title != DefaultPriceTitle), &previous);
  }

  const std::string v = IniGetValue("ABOUT", "Version", "V1.0", 0, path);
  if (v > "V1.1") {
    ui::MsgBox(LngText("txtNewPrV"), ui::vbInformation, LngText("lblInfo"));
  } else if (v < "V1.1") {
    IniPutValue("ABOUT", "Version", "V1.1", path);
    if (IniGetValue("ABOUT", "SortTyp", "", 0, path).empty()) IniPutValue("ABOUT", "SortTyp", "GAEB", path);
    gIniFlush(path);
  }

  ForgetClosedProjectWindows();
  projectWindows_.push_back(std::make_unique<VYQTD>());
  projectWindows_.back()->Show();
  // Counted once it is there (at the first start the window opens before
  // any other window of the launcher exists).
  UpdateMenus(0);
}

void MDIForm1::mnuClose_Click() {
  if (ui::Form* child = ActiveMDIChild()) ui::Unload(*child);
}

bool MDIForm1::MayEndPrograms() {
  // Ending closes every program started from a project window, and with
  // it any calculation not stored yet: the person is asked first, with the
  // programs named, as the online update asks. Without such a program
  // there is nothing to lose.
  const std::string closing = ClosingProjects(true);
  return closing.empty() ||
         ui::MsgBoxOwned(hWnd(), vb::Replace(LngTextML("askQuitClose"), "%s", closing), ui::vbOKCancel | ui::vbQuestion,
                         vb::Replace(mnuQuit.Caption(), "&", "")) == ui::vbOK;
}

void MDIForm1::mnuQuit_Click() {
  if (MayEndPrograms()) ui::Unload(*this);
}

void MDIForm1::Form_QueryUnload(int& Cancel, int UnloadMode) {
  // The close box asks as Beenden does; a log-out or a close request of
  // another program is not asked about.
  if (UnloadMode == ui::vbFormControlMenu && !MayEndPrograms()) Cancel = 1;
}

void MDIForm1::UpdateMenus(int closing) {
  // Close and the Window menu serve the project windows: they are on while
  // one is open, not counting the one that is closing.
  int open = 0;
  for (ui::Form* f : ui::Forms())
    if (f->Name() == "VYQTD" && f->IsLoaded()) ++open;
  const bool enable = open - closing >= 1;
  mnuWindow.SetEnabled(enable);
  mnuClose.SetEnabled(enable);
}

// ---- Recent projects ------------------------------------------------------------

void MDIForm1::ReadHistory() {
  int n = 0;
  for (int i = 0; i <= 8; ++i) {
    // Entries of earlier runs may be spelt otherwise; one file is listed once.
    const std::string v = UserPath(IniGetValue(GetUser(), "FILE" + std::to_string(i), "", 0, IniFile));
    if (v.empty() || !os::PathMatches(v)) continue;
    if (std::find(RecentFiles_.begin(), RecentFiles_.begin() + n, v) != RecentFiles_.begin() + n) continue;
    RecentFiles_[n++] = v;
  }
  for (int i = n; i <= 8; ++i) RecentFiles_[i].clear();
  ShowHistory();
}

void MDIForm1::ShowHistory() {
  int n = 0;
  while (n < 9 && !RecentFiles_[n].empty()) ++n;
  for (int k = 0; k <= 8; ++k)
    if (mnuHistory.Exists(k)) mnuHistory[k].SetVisible(false);
  mnuSep1.SetVisible(n > 0);
  for (int k = 0; k < n; ++k) {
    if (!mnuHistory.Exists(k)) mnuHistory.Load(k);
    mnuHistory[k].SetCaption("&" + std::to_string(k + 1) + " " + vb::Replace(RecentFiles_[k], "&", "&&"));
    mnuHistory[k].SetVisible(true);
  }
}

void MDIForm1::WriteHistory() {
  for (int i = 0; i <= 8; ++i) IniPutValue(GetUser(), "FILE" + std::to_string(i), RecentFiles_[i], IniFile);
  gIniFlush(IniFile);
}

void MDIForm1::UpdateHistory(const std::string& path) {
  int i = 0;
  while (i <= 7 && vb::UCase(RecentFiles_[i]) != vb::UCase(path)) ++i;
  for (int j = i - 1; j >= 0; --j) RecentFiles_[j + 1] = RecentFiles_[j];
  RecentFiles_[0] = path;
  WriteHistory();
  ReadHistory();
}

void MDIForm1::mnuHistory_Click(int Index) { OpenProject(RecentFiles_[Index]); }
