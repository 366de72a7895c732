// vtm_mainjob: the launcher's main job without a person. It works VTM_DIM
// through its windows as a user would, in a fresh folder that holds the
// settings, the clipboard and the documents folder of the run: the start
// (the legal notice ticked away), a copy of the demo project opened from
// the File menu, its project window with a button per program, the
// project data dialog with the second sample price list chosen and OK
// (which re-prices the positions through ARX_DIM -pu and the clipboard
// hand-shake; the job compares the prices in the file), the project
// window closed and the launcher ended; then the air outlet program's main
// job runs on the same copy. Exit code 0 when every step did what it
// should.
//
//   vtm_mainjob [--folder DIR] [--snapshot out.png] [--no-arx]
//       --folder    work there (made when missing) instead of a new folder
//                   under $XDG_RUNTIME_DIR or /tmp
//       --snapshot  draw the windows with Qt's offscreen platform and write
//                   the launcher with the project window as PNG
//       --no-arx    leave out the air outlet program's job at the end
//   vtm_mainjob --display-check
//       exit code 0 when the visual front end can open the display
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/MainJob.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "launcher/MDIForm1.h"
#include "launcher/VYQTD.h"
#include "foundation/frmLegal.h"
#include "launcher/frmPrDat.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/qt/qt_frontend.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace fs = std::filesystem;

namespace {

struct JobFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Say(const std::string& line) { std::cout << line << std::endl; }

void Check(bool ok, const std::string& what) {
  if (!ok) throw JobFailed(what);
}

constexpr const char* kSecondPriceList = "PLSAMPLE2.DAT";

// The person at the windows: the legal notice is ticked and confirmed, the
// open dialog answered with the job's project, the project data dialog
// gets the second sample price list and OK; message boxes get their
// default button (and are told). With a visual front end inside, the
// windows are drawn too.
class Person : public ui::FrontEnd {
 public:
  explicit Person(ui::FrontEnd* drawing) : drawing_(drawing) {}

  std::string openPath;
  std::vector<std::string> boxes;
  int legalNotices = 0;
  std::string chosenTitle;

  int MsgBox(const std::string& prompt, int style, const std::string& title) override {
    boxes.push_back("[" + title + "] " + prompt);
    Say("  message box [" + title + "] " + vb::Replace(prompt, "\r\n", " / ") + " -> default button");
    return ui::DefaultAnswer(style);
  }
  ui::FileDialogAnswer FileDialog(const ui::FileDialogRequest& request) override {
    if (request.kind == ui::FileDialogRequest::Open && !openPath.empty()) {
      Say("  open dialog: " + openPath);
      return {true, openPath, request.filterIndex};
    }
    return FrontEnd::FileDialog(request);
  }
  void RunModal(ui::Form& form) override {
    ui::DoEvents();
    if (!form.IsLoaded() || !form.Visible()) return;
    if (form.Name() == "frmLegal") {
      auto& legal = static_cast<frmLegal&>(form);
      ++legalNotices;
      Say("  legal notice: " + std::to_string(vb::Len(legal.Text1.Text())) +
          " characters; \"not at start\" ticked, OK");
      if (legal.chkNoMore.Value() != ui::vbChecked) ui::user::Click(legal.chkNoMore);
      ui::user::Click(legal.cmdOK);
    } else if (form.Name() == "frmPrDat") {
      auto& d = static_cast<frmPrDat&>(form);
      Say("  project data: project \"" + d.Text2.Text() + "\", price list \"" + d.Combo1.Text() + "\"");
      for (size_t i = 0; i < d.PriceListFiles.size(); ++i)
        if (d.PriceListFiles[i] == kSecondPriceList) d.Combo1.SetListIndex(static_cast<int>(i));
      chosenTitle = d.Combo1.Text();
      Say("  chosen: \"" + chosenTitle + "\" (" + kSecondPriceList + "), OK");
      ui::user::Click(d.Command1);
    }
    if (form.IsLoaded() && form.Visible()) FrontEnd::RunModal(form);
  }
  ui::Menu* PopupMenu(ui::Form&, ui::Menu&) override { return nullptr; }
  void ProcessEvents() override {
    if (drawing_) drawing_->ProcessEvents();
  }
  void Changed(ui::Form& form, ui::Control* control, std::string_view property) override {
    if (drawing_) drawing_->Changed(form, control, property);
  }

 private:
  ui::FrontEnd* drawing_;
};



std::string OnDisk(const std::string& section, const std::string& key, const std::string& file) {
  IniReload(file);
  return IniGetValue(section, key, "", 0, file);
}

int RunJob(const std::string& wantedFolder, const std::string& snapshot, bool withArx, int& argc, char** argv) {
  const std::string folder = MakeJobFolder(wantedFolder, "vtm-mainjob");
  Say("Work folder: " + folder);
  // Settings, clipboard and documents of the run stay in the work folder:
  // the job neither reads nor changes the user's.
  const std::string settings = KeepJobInside(folder);

  ui::FrontEnd* drawing = nullptr;
  if (!snapshot.empty()) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    drawing = ui::qt::Create(argc, argv);
    Check(drawing != nullptr, "Qt's offscreen platform could not start");
  }
  Person person(drawing);
  ui::SetCurrent(&person);
  struct Restore {
    ~Restore() { ui::SetCurrent(nullptr); }
  } restore;

  const std::string demo = os::AppPath() + "/DEMO.VYD";
  const std::string project = folder + "/DEMO.VYD";
  Check(fs::exists(demo), "the demo project " + demo + " is missing");
  fs::copy_file(demo, project, fs::copy_options::overwrite_existing);
  Say("Project: " + project + " (a copy of " + demo + ")");
  const std::vector<std::string> pricesBefore = StoredPrices(project, "[ARX");

  Say("1. Start VTM_DIM");
  // The job plays the launcher's program file: its language file, its
  // settings and its menus are those of VTM_DIM beside it.
  os::SetAppForTesting(os::AppPath(), "VTM_DIM");
  SetCurrentProgram(SuiteProgram::Launcher);
  gLauncherCommandLine.clear();
  ui::Default<MDIForm1>();
  MDIForm1* started = ui::LoadedDefault<MDIForm1>();
  Check(started != nullptr, "the launcher did not load (another launcher of this user runs?)");
  MDIForm1& w = *started;
  w.Show();
  ui::DoEvents();
  Check(person.legalNotices == 1, "the legal notice did not show at the first start");
  Check(vb::Left(os::MapPath(w.IniFile), vb::Len(settings)) == settings,
        "the suite settings are not in the work folder: " + w.IniFile);
  Say("  window \"" + w.Caption() + "\"; settings " + os::MapPath(w.IniFile) + "; default price list " +
      w.DefaultPriceFile + " (\"" + w.DefaultPriceTitle + "\")");
  Check(IniGetValue(GetUser(), "ShowLegal", "", 0, w.IniFile) == "FALSE", "the ticked legal notice did not store FALSE");
  int entries = 0;
  for (ui::ControlArray<ui::Menu>* g : {&w.mnuKat1, &w.mnuKat2, &w.mnuKat3, &w.mnuKat8}) entries += g->UBound();
  Check(entries > 0, "the catalogue menu has no entries");
  Say("  catalogue menu: " + std::to_string(entries) + " documents; first-start project " +
      w.ProjectFolder() + LngText("txtProjekt1"));

  Say("2. File > Open (Ctrl+O): the copy of the demo project");
  person.openPath = project;
  ui::user::PressKey(w, 'O', ui::vbCtrlMask);
  person.openPath.clear();
  VYQTD* window = nullptr;
  for (VYQTD* p : w.ProjectWindows())
    if (p->WindowProject == project) window = p;
  Check(window != nullptr, "no project window opened on " + project);
  std::string buttons;
  for (int i = 1; i <= window->Command1.UBound(); ++i) {
    ui::CommandButton& b = window->Command1[i];
    const std::string& exe = window->ProgramExe[static_cast<size_t>(i)];
    const std::string name = vb::Mid(exe, std::max(vb::InStrRev(exe, "\\"), vb::InStrRev(exe, "/")) + 1);
    buttons += (buttons.empty() ? "" : ", ") + name + (b.Enabled() ? " enabled" : " disabled");
  }
  Say("  project window \"" + window->Caption() + "\": " + buttons);
  Check(window->Command1.UBound() >= 1 && window->Command1[1].Enabled(), "the air outlet program's button is not enabled");
  if (drawing) {
    auto* qt = static_cast<ui::qt::QtFrontEnd*>(drawing);
    qt->Sync();
    Check(qt->WriteSnapshot(w, snapshot), "cannot write the snapshot " + snapshot);
    Say("  snapshot of the launcher: " + snapshot);
  }

  Say("3. Project data (first button of the project window): another price list, OK");
  Check(fs::exists(os::AppPath() + "/" + kSecondPriceList), std::string("the price list ") + kSecondPriceList + " is missing");
  ui::user::Click(window->Command1[0]);
  Check(!person.chosenTitle.empty(), "the project data dialog did not open");
  const std::string prfile = OnDisk("ABOUT", "PRFILE", project);
  Check(prfile == kSecondPriceList, "the project names the price list \"" + prfile + "\"");
  Say("  the project names " + prfile + " (\"" + OnDisk("ABOUT", "PREISLI", project) + "\")");
  const std::vector<std::string> pricesAfter = StoredPrices(project, "[ARX");
  int changed = 0;
  for (size_t i = 0; i < pricesAfter.size(); ++i)
    if (i >= pricesBefore.size() || pricesBefore[i] != pricesAfter[i]) ++changed;
  Check(!pricesAfter.empty() && changed > 0, "the re-pricing through ARX_DIM -pu changed no price of the project");
  Say("  re-priced through ARX_DIM -pu: " + std::to_string(changed) + " of " + std::to_string(pricesAfter.size()) +
      " stored air outlet prices changed");

  Say("4. Close the project window (File > Close, Ctrl+F4)");
  ui::ActivateForm(*window);
  ui::user::PressKey(w, ui::vbKeyF4, ui::vbCtrlMask);
  Check(w.ProjectWindows().size() == 1, "the project window did not close");
  Say("  " + std::to_string(w.ProjectWindows().size()) + " project window left (the first-start project)");

  Say("5. File > Quit");
  w.mnuQuit_Click();
  Check(ui::LoadedDefault<MDIForm1>() == nullptr, "the launcher did not end");
  const std::string ini = os::MapPath(settings + "/Veltram/VTM_DIM.INI");
  Check(OnDisk(GetUser(), "FILE0", ini) == project, "the recent projects do not start with the demo copy");
  Check(OnDisk(GetUser(), "ShowLegal", ini) == "FALSE", "the legal notice's switch did not reach the disk");
  Say("  recent projects and the legal notice's switch stored in " + ini);

  if (withArx) {
    Say("6. The air outlet program's main job on the same copy");
    std::cout.flush();
    const int pid = os::StartProgram(os::AppPath() + "/arx_mainjob", {"--folder", folder, "--project", project}, false);
    Check(pid != 0, "arx_mainjob could not be started");
    const int rc = os::WaitForExit(pid, 600000);
    Check(rc == 0, "the air outlet program's main job ended with exit code " + std::to_string(rc));
  }

  Say("");
  Say("Done. Files in " + folder + ":");
  Say("  project       " + project);
  Say("  settings      " + ini);
  if (!snapshot.empty()) Say("  snapshot      " + snapshot);
  if (!person.boxes.empty())
    Say("  " + std::to_string(person.boxes.size()) + " message box(es) answered with their default button");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder, snapshot;
  bool withArx = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--display-check") {
      if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return 1;
      // Qt aborts when it cannot open the display: no core file for that.
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      return ui::qt::Create(argc, argv) ? 0 : 1;
    } else if (a == "--folder" && i + 1 < argc) {
      folder = argv[++i];
    } else if (a == "--snapshot" && i + 1 < argc) {
      snapshot = fs::absolute(argv[++i]).string();
    } else if (a == "--no-arx") {
      withArx = false;
    } else {
      std::cerr << "usage: vtm_mainjob [--folder DIR] [--snapshot out.png] [--no-arx]\n"
                   "       vtm_mainjob --display-check\n";
      return 2;
    }
  }
  try {
    return RunJob(folder, snapshot, withArx, argc, argv);
  } catch (const JobFailed& e) {
    std::cerr << "vtm_mainjob: FAILED: " << e.what() << "\n";
  } catch (const vb::Error& e) {
    std::cerr << "vtm_mainjob: FAILED with a runtime error: " << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "vtm_mainjob: FAILED: " << e.what() << "\n";
  }
  return 1;
}
