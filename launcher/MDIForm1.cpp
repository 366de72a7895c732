// The launcher's main window: design, start-up, first activation and the
// window events. The File menu and the recent projects are in
// MDIForm1_Projects.cpp, the other menus in MDIForm1_Menus.cpp.
#include "launcher/MDIForm1.h"

#include <utility>

#include "launcher/ProgramFolderFile.h"
#include "platform/console.h"

#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modDruck.h"
#include "foundation/modIniIO.h"
#include "foundation/ProgramStart.h"
#include "launcher/LauncherStart.h"
#include "launcher/VYQTD.h"
#include "launcher/LegalNotice.h"
#include "launcher/frmPrDat.h"
#include "platform/codec.h"
#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/timers.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"
#include "platform/version.h"
#include "foundation/SharedHelpers.h"

std::string gLauncherCommandLine;

namespace {

constexpr const char* kShellFolders = "Software\\Microsoft\\Windows\\Currentversion\\Explorer\\Shell Folders";
// How often the paths that later starts handed over are taken up.
constexpr int kChannelPollMs = 250;

// A step of the start-up that fails is skipped; the start goes on.
template <class F>
void Try(F&& step) {
  try {
    step();
  } catch (const vb::Error&) {
  }
}

std::string ProgramFolder() { return os::AppPath(); }

bool EndsWithSeparator(const std::string& path) {
  const std::string last = vb::Right(path, 1);
  return last == "\\" || last == "/";
}

// An absolute path of this system (the running launcher may work in
// another folder than the start that hands the path over).
std::string Absolute(const std::string& token) {
  if (vb::Left(token, 1) == "/" || vb::Mid(token, 2, 2) == ":\\") return token;
  return os::CurrentDir() + "/" + token;
}

}  // namespace

MDIForm1::MDIForm1() : MDIForm("MDIForm1", {.width = 12000, .height = 9000}) {
  mnuNew.SetShortcut("Ctrl+N");
  mnuOpen.SetShortcut("Ctrl+O");
  mnuClose.SetShortcut("Ctrl+F4");
  mnuQuit.SetShortcut("Ctrl+Q");
  mnuWindow.SetWindowList(true);
  mnuPrList.Add(0, {.container = &mnuPrinter});
  mnuHistory.Add(0, {.container = &mnuFile, .caption = "&1", .visible = false}).PlaceAfter(mnuSep1);
  for (int i = 0; i <= 9; ++i)
    mnuGROUP.Add(i, {.container = &mnuKatalog, .caption = "GROUP" + std::to_string((i + 1) % 10)});
  ui::ControlArray<ui::Menu>* groups[] = {&mnuKat1, &mnuKat2, &mnuKat3, &mnuKat4, &mnuKat5,
                                          &mnuKat6, &mnuKat7, &mnuKat8, &mnuKat9, &mnuKat0};
  for (int i = 0; i <= 9; ++i) groups[i]->Add(0, {.container = &mnuGROUP[i]});
  mnulanglist.Add(0, {.container = &mnuLanggs, .caption = "Sprache"});

  Picture1.SetAlign(ui::vbAlignTop);
  const int panelStyles[] = {ui::sbrCaps, ui::sbrNum, ui::sbrIns, ui::sbrDate, ui::sbrTime};
  for (int i = 0; i < 5; ++i) StatusBar1.AddPanel(i + 1).SetStyle(panelStyles[i]);

  mnuNew.Click = [this] { mnuNew_Click(); };
  mnuOpen.Click = [this] { mnuOpen_Click(); };
  mnuClose.Click = [this] { mnuClose_Click(); };
  mnuQuit.Click = [this] { mnuQuit_Click(); };
  mnuHistory.Click = [this](int Index) { mnuHistory_Click(Index); };
  mnuPrList.Click = [this](int Index) { mnuPrList_Click(Index); };
  mnulanglist.Click = [this](int Index) { mnulanglist_Click(Index); };
  mnuLEGAL.Click = [this] { mnuLEGAL_Click(); };
  mnuDivide.Click = [this] { mnuDivide_Click(); };
  mnuArUn.Click = [this] { mnuArUn_Click(); };
  mnuArNe.Click = [this] { mnuArNe_Click(); };
  mnuInhalt.Click = [this] { mnuInhalt_Click(); };
  mnuupd.Click = [this] { mnuupd_Click(); };
  for (int g = 1; g <= 9; ++g) CatalogueGroups()[g - 1]->Click = [this, g](int Index) { mnuKat_Click(g, Index); };
  mnuTexts.Click = [this] { mnuTexts_Click(); };
  mnuwww.Click = [this] { mnuwww_Click(); };
  mnuOnlDocs.Click = [this] { mnuOnlDocs_Click(); };
  mnuema.Click = [this] { mnuema_Click(); };
  mnuProgHistory.Click = [this] { mnuProgHistory_Click(); };
  tmrInstance.Tick = [this] {
    if (!channel_) return;
    for (std::vector<std::string>& message : channel_->Receive()) {
      raisePending_ = true;
      for (std::string& path : message) handedOverPaths_.push_back(std::move(path));
    }
    OpenHandedOverPaths();
  };
}

MDIForm1::~MDIForm1() = default;

std::vector<VYQTD*> MDIForm1::ProjectWindows() const {
  std::vector<VYQTD*> v;
  for (const auto& w : projectWindows_)
    if (w->IsLoaded()) v.push_back(w.get());
  return v;
}

// ---- Start-up ---------------------------------------------------------------------

void MDIForm1::Form_Load() {
  const std::string exe = os::ExeName();
  LngFile = ProgramFolder() + "\\" + exe + ".LNG";
  IniFile = ProgramFolder() + "\\" + exe + ".INI";
  if (HandOver()) {
    handedOver_ = true;
    ui::Unload(*this);
    return;
  }
  SetIcon(LauncherIcon());
  Try([&] { CleanUpSetup(); });
  Try([&] { SwapUpdateProgram(); });
  Try([&] { PrepareSettingsFolder(); });
  Try([&] {
    const std::string user = GetUser();
    const std::string global = IniGetValue("GLOBAL", "LANGUAGE", "de", 0, IniFile);
    SetLanguage(IniGetValue(user, "LANGUAGE", global, 0, IniFile), LngFile);
    // F1 opens the launcher's help page of the language, or says why
    // nothing opens, as in the programs it starts.
    PrepareHelpFile("VTMDIM", GetLanguage());
  });
  Try([&] { TranslateFormMenu(hWnd()); });
  Try([&] {
    const DefaultPriceList choice = ChooseDefaultPriceList(ProgramFolder(), YearAndMonth(vb::Now()));
    DefaultPriceFile = choice.file;
    DefaultPriceTitle = choice.title;
  });
  Try([&] { BuildLanguageMenu(); });
  Try([&] { ReadHistory(); });
  Try([&] { PrepareProjectFolder(); });
  Try([&] {
    // The first start of the user: a project to begin with, unless the
    // start names the projects to open (they alone open then).
    if (mnuSep1.Visible() || !SplitCommandTokens(gLauncherCommandLine).empty()) return;
    const std::string q = projectFolder_ + LngText("txtProjekt1");
    if (!os::PathMatches(q)) NewProjectFile(q);
    if (os::PathMatches(q)) firstStartProject_ = q;
  });
  Try([&] { BuildCatalogueMenus(); });
  Try([&] {
    TextPath = IniGetValue("GLOBAL", "TextPath_" + GetLanguage(), "", 0, IniFile);
    if (vb::Left(TextPath, 2) == ".\\") TextPath = ProgramFolder() + vb::Mid(TextPath, 2);
    mnuTexts.SetEnabled(!TextPath.empty());
  });
  ListenForLaterStarts();
}

bool MDIForm1::HandOver() {
  channel_ = os::InstanceChannel::Open(os::ExeName());
  if (channel_) return false;
  // Another launcher of this user runs: it gets the paths as data and
  // opens them as its Open command would; this start ends untouched.
  std::vector<std::string> paths;
  for (const std::string& token : SplitCommandTokens(gLauncherCommandLine)) paths.push_back(Absolute(token));
  std::string reason;
  if (paths.size() > os::InstanceChannel::kMaxTexts)
    reason = "Es sind mehr als " + std::to_string(os::InstanceChannel::kMaxTexts) +
             " Dateien auf einmal; das laufende Programm \xC3\xBC" "bernimmt keine davon.";
  else if (!os::SendToRunningInstance(os::ExeName(), paths))
    reason = "Das laufende Programm hat nicht geantwortet.";
  if (!reason.empty()) {
    // Nothing of this start opens: the person learns which projects did
    // not (in a box, or on standard error without a display).
    handOverFailed_ = true;
    constexpr size_t kListed = 20;
    std::string text = reason;
    if (!paths.empty()) text += "\r\n\r\nNicht ge\xC3\xB6" "ffnet:";
    for (size_t i = 0; i < paths.size() && i < kListed; ++i) text += "\r\n" + paths[i];
    if (paths.size() > kListed) text += "\r\n... und " + std::to_string(paths.size() - kListed) + " weitere Dateien";
    ui::MsgBox(text, ui::vbExclamation, os::ExeName());
  }
  return true;
}

void MDIForm1::ListenForLaterStarts() {
  if (channel_ && channel_->Active()) tmrInstance.SetInterval(kChannelPollMs);
}

void MDIForm1::OpenHandedOverPaths() {
  if (!raisePending_ && handedOverPaths_.empty()) return;
  // A modal window of ours waits for the person: the paths wait for it.
  for (ui::Form* f : ui::Forms())
    if (f->IsModal()) return;
  if (raisePending_) {
    raisePending_ = false;
    if (WindowState() == ui::vbMinimized) SetWindowState(ui::vbNormal);
    if (Visible()) {
      ZOrder(ui::vbBringToFront);
      ui::ActivateForm(*this);
    }
  }
  std::vector<std::string> paths;
  paths.swap(handedOverPaths_);
  OpenProjects(paths);
}

void MDIForm1::CleanUpSetup() {
  const std::string s = IniGetValue("GLOBAL", "SETUP", "", 0, IniFile);
  if (s.empty()) return;
  if (os::FileExists(s) && !IsProgramFolderFile(s)) {
    // The settings may name only a file the set-up left in the program
    // folder: any other file is the person's, and stays.
    con::Err(os::ExeName() + ": SETUP=" + s + " liegt nicht im Programmordner und wird nicht gel\xC3\xB6scht.\n");
    IniDeleteKey("GLOBAL", "SETUP", IniFile);
    return;
  }
  if (os::FileExists(s)) Try([&] { os::Kill(s); });
  // The key goes once the file is gone; it reaches the disk when the cache
  // writes the master copy back.
  if (!os::FileExists(s)) IniDeleteKey("GLOBAL", "SETUP", IniFile);
}

void MDIForm1::SwapUpdateProgram() {
  const std::string base = ProgramFolder() + "\\VTMONLUPD";
  if (!os::FileExists(base + ".NEX")) return;
  if (os::FileExists(base + ".OLD")) Try([&] { os::Kill(base + ".OLD"); });
  // The program file is the executable without ".EXE" here, unless it
  // carries the extension on disk.
  const std::string exe = os::FileExists(base + ".EXE") ? base + ".EXE" : base;
  if (os::FileExists(exe)) Try([&] { fsys::Current().Rename(os::MapPath(exe), os::MapPath(base + ".OLD")); });
  Try([&] { fsys::Current().Rename(os::MapPath(base + ".NEX"), os::MapPath(exe)); });
}

void MDIForm1::PrepareSettingsFolder() {
  const std::string master = IniFile;
  const std::string exe = os::ExeName();
  std::string d = IniGetValue("GLOBAL", "INIPATH", "", 0, master);
  if (!d.empty()) {
    if (vb::Left(d, 1) == ".") d = ProgramFolder() + vb::Mid(d, 2);
  } else {
    d = RegGetString(HKEY_LOCAL_MACHINE, kShellFolders, "Common AppData") + "\\Veltram";
    const std::string working = d + "\\" + exe + ".INI";
    const bool emptyWorkingCopy = os::FileExists(working) && os::FileLen(working) == 0;
    if (!os::PathMatches(d + "\\*.INI") || emptyWorkingCopy) {
      // The settings root may itself be missing on a fresh system.
      CreateFolderLevels(d);
      for (const std::string& name : os::Dir(ProgramFolder(), "*.INI")) {
        const std::string target = d + "\\" + name;
        Try([&] {
          if (!os::FileExists(target) || os::FileLen(target) == 0)
            os::CopyFile(ProgramFolder() + "\\" + name, target);
        });
      }
      IniReload(working);
    } else if (os::FileExists(master) &&
               (!os::FileExists(working) || os::FileTimeNs(master) > os::FileTimeNs(working))) {
      for (const char* section : {"GLOBAL", "ProgParts"})
        IniPutSection(section, IniGetSection(section, master), working);
      gIniFlush(working);
    }
  }
  if (!EndsWithSeparator(d)) d += "\\";
  settingsFolder_ = d;
  IniFile = d + exe + ".INI";
}

void MDIForm1::BuildLanguageMenu() {
  std::string names = IniGetSectionNames(LngFile);
  while (!names.empty()) {
    const std::string s = SplitFirst(names, "\r\n");
    const int index = mnulanglist.UBound() + 1;
    mnulanglist.Load(index);
    ui::Menu& item = mnulanglist[index - 1];
    const std::string caption = IniGetValue(s, "langName", "", 0, LngFile);
    item.SetCaption(caption);
    // The language in use is ticked.
    item.SetChecked(!caption.empty() && s == GetLanguage());
    item.SetVisible(!caption.empty());
    item.SetEnabled(!caption.empty());
  }
  mnulanglist[mnulanglist.UBound()].SetVisible(false);
}

void MDIForm1::PrepareProjectFolder() {
  std::string p = RegGetString(HKEY_CURRENT_USER, kShellFolders, "Personal");
  if (!EndsWithSeparator(p)) p += "\\";
  p += LngText("MySelection");
  std::string f = ExpandEnvStr(IniGetValue("GLOBAL", "ProjectPath", p, 0, IniFile));
  if (!EndsWithSeparator(f)) f += "\\";
  f = UserPath(f);
  if (!EndsWithSeparator(f)) f += "/";
  projectFolder_ = f;
  CommonDialog1.SetInitDir(f);
  if (!os::FolderExists(f)) CreateDirs(f);
  // The shell files of the classic system (desktop.ini and vy2.ico, for
  // the folder's icon and tip) mean nothing to a Linux file manager and
  // would only stand among the user's projects: none is written.
}

// ---- First activation and the window events -----------------------------------------

void MDIForm1::Form_Activate() {
  if (!Caption().empty()) return;
  std::string product = os::AppVersionInfo().String("ProductName");
  SetCaption(product.empty() ? os::ExeName() : product);
  SelectSavedPrinter(IniFile);
  BuildPrinterMenu();
  // The legal notice comes first, then the projects the start names (with
  // their notices): shown once this activation is complete, since a window
  // shown modally while activation is still moving to the main window would
  // not become the active one.
  const bool legal = IniGetValue(GetUser(), "ShowLegal", "TRUE", 0, IniFile) != "FALSE";
  const std::vector<std::string> named = SplitCommandTokens(gLauncherCommandLine);
  auto open = [this, named] {
    const std::string first = std::exchange(firstStartProject_, {});
    if (!first.empty()) OpenProject(first);
    OpenProjects(named);
  };
  if (!legal) {
    open();
  } else {
    ui::PostEvent([this, open] {
      if (!IsLoaded()) return;
      ShowLegalNotice(*this);
      if (IsLoaded()) open();
    });
  }
  const bool suiteLauncher = os::ExeName() == "VTM_DIM";
  mnuupd.SetVisible(suiteLauncher);
  mnuPrinter.SetEnabled(suiteLauncher);
  mnuLanggs.SetVisible(true);
  // Hidden while the menu bar was translated, the language menu kept its
  // key as caption.
  if (mnuLanggs.Caption() == "mnuLanggs") mnuLanggs.SetCaption(LngText("mnuLanggs"));
}

void MDIForm1::Form_Click() {
  frmPrDat& dialog = ui::Default<frmPrDat>();
  if (dialog.Visible()) dialog.SetFocus();
}

void MDIForm1::Form_Resize() {
  // Asking the dialog creates it (hidden): from the first resize on it
  // counts among the launcher's windows.
  frmPrDat& dialog = ui::Default<frmPrDat>();
  if (dialog.Visible() && WindowState() == ui::vbNormal && LastWindowState == ui::vbMinimized)
    dialog.SetFocus();
  LastWindowState = WindowState();
}

void MDIForm1::Form_Unload(int&) {
  tmrInstance.SetInterval(0);
  channel_.reset();
  // A start that handed over its paths writes nothing.
  if (handedOver_) return;
  if (frmPrDat* dialog = ui::LoadedDefault<frmPrDat>()) ui::Unload(*dialog);
  // The first-start project was made but the launcher ends before it is
  // opened (a log-out during the legal notice): the next start lists it
  // among the recent projects, so that it is not left unknown in its folder.
  if (!firstStartProject_.empty()) UpdateHistory(std::exchange(firstStartProject_, {}));
  WriteHistory();
  DeleteHelpTempCopy();
}

void MDIForm1::Form_OLEDragDrop(const std::vector<std::string>& Files) {
  OpenProjects(Files);
}

void MDIForm1::InfoBox(const std::string& text) {
  // Over the launcher, whose menu asked for it, not over the active
  // project window.
  ui::MsgBoxOwned(hWnd(), LngTextML(text), ui::vbInformation, LngText("lblInfo"));
}

void MDIForm1::CreateDirs(const std::string& path) { CreateFolderLevels(path); }
