// The File menu of the launcher: new, open, close and quit, and the
// recent projects of the user.
#include <fstream>
#include <memory>

#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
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
  return CommonDialog1.FileName();
}

void MDIForm1::NewProjectFile(const std::string& path) {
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
    ui::MsgBox("Datei \"" + path + "\"\r\nnicht gefunden oder keine Leserechte!", ui::vbInformation,
               LngText("lblInfo"));
    return;
  }
  CurrentProject = path;
  UpdateHistory(CurrentProject);
  UpdateMenus(0);
  IniReload(path);

  // The price list of the project: a missing or outdated one gives way to
  // the launcher's, and every position is re-priced before the window opens.
  const std::string pl = IniGetValue("ABOUT", "PRFILE", "", 0, path);
  const double y =
      pl.empty() ? 0 : vb::Val(IniGetValue("GLOBAL", "JAHR", "0", 0, os::AppPath() + "\\" + pl));
  if (IniGetValue("ABOUT", "PREISLI", "", 0, path).empty() || y < 2000.1) {
    IniPutValue("ABOUT", "PREISLI", DefaultPriceTitle, path);
    IniPutValue("ABOUT", "PRFILE", DefaultPriceFile, path);
    gIniFlush(path);
    RepriceProject = path;
    RunPriceUpdate();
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
}

void MDIForm1::mnuClose_Click() {
  if (ui::Forms().size() <= 2) return;
  if (ui::Form* child = ActiveMDIChild()) ui::Unload(*child);
}

void MDIForm1::mnuQuit_Click() { ui::Unload(*this); }

void MDIForm1::UpdateMenus(int closing) {
  const bool enable = static_cast<int>(ui::Forms().size()) >= closing + 2;
  mnuWindow.SetEnabled(enable);
  mnuClose.SetEnabled(enable);
}

// ---- Recent projects ------------------------------------------------------------

void MDIForm1::ReadHistory() {
  int n = 0;
  for (int i = 0; i <= 8; ++i) {
    const std::string v = IniGetValue(GetUser(), "FILE" + std::to_string(i), "", 0, IniFile);
    if (!v.empty() && os::PathMatches(v)) RecentFiles_[n++] = v;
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
