// vtm_mainjob: the launcher's main job without a person. It works VTM_DIM
// through its windows as a user would, in a fresh folder that holds the
// settings, the clipboard and the documents folder of the run: the start
// (the legal notice ticked away), a copy of the demo project opened from
// the File menu, its project window with a button per program, the
// project data dialog with the second sample price list chosen and OK
// (which re-prices the positions through ARX_DIM -pu, FDXDIM -pu, SNXDIM
// -pu, VCXDIM -pu, LVXDIM -pu and the clipboard hand-shake; the job
// compares every price in the file with the one it must have: unchanged
// after the opening, 106 % of it after the dialog), the project window closed and the launcher ended;
// then the air outlet program's main job runs on the same copy. Exit code
// 0 when every step did what it should.
//
//   vtm_mainjob [--folder DIR] [--snapshot out.png] [--no-arx]
//       --folder    work there (made when missing) instead of a new folder
//                   under $XDG_RUNTIME_DIR or /tmp
//       --snapshot  draw the windows with Qt's offscreen platform and write
//                   the launcher with the project window as PNG
//       --no-arx    leave out the air outlet program's job at the end
//   vtm_mainjob --display-check
//       exit code 0 when the visual front end can open the display
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/MainJob.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmLegal.h"
#include "foundation/mainjob/MainJobRun.h"
#include "foundation/modIniIO.h"
#include "launcher/MDIForm1.h"
#include "launcher/VYQTD.h"
#include "launcher/frmPrDat.h"
#include "platform/console.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/vbstring.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSecondPriceList = "PLSAMPLE2.DAT";

// The person at the windows: the legal notice is ticked and confirmed, the
// open dialog answered with the job's project, the project data dialog
// gets the second sample price list and OK.
class Person : public JobPerson {
 public:
  using JobPerson::JobPerson;

  int legalNotices = 0;
  std::string chosenTitle;

 protected:
  void AnswerModal(ui::Form& form) override {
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
  }
};

// The positions of one program in the project.
struct Priced {
  const char* prefix;
  const char* kind;
  const char* program;
};

std::string OnDisk(const std::string& section, const std::string& key, const std::string& file) {
  IniReload(file);
  return IniGetValue(section, key, "", 0, file);
}

int RunJob(const JobOptions& options, bool withArx, int& argc, char** argv) {
  JobRun run("vtm-mainjob", options, argc, argv);
  const std::string& folder = run.Folder();
  const std::string& settings = run.Settings();
  Person person(run.Drawing());
  run.Attend(person);
  const std::string project = run.Project();
  // The demo names the list its positions were priced with: opening it
  // must leave every price alone, and only the project data dialog's
  // second list re-prices them.
  const std::vector<Priced> programs = {{"[ARX", "air outlet positions", "ARX_DIM"},
                                        {"[FDXD", "fire damper positions", "FDXDIM"},
                                        {"[SNXD", "silencer positions", "SNXDIM"},
                                        {"[VCX", "controller positions", "VCXDIM"},
                                        {"[LVX", "louvre positions", "LVXDIM"}};
  std::vector<std::vector<StoredPrice>> demoPrices;
  for (const Priced& p : programs) {
    demoPrices.push_back(ReadStoredPrices(project, p.prefix));
    Check(!demoPrices.back().empty(), std::string("the demo project holds no ") + p.kind);
  }

  Say("1. Start VTM_DIM");
  // The job plays the launcher's program file: its language file, its
  // settings and its menus are those of VTM_DIM beside it.
  run.PlayProgram("VTM_DIM");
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
  Check(OnDisk("ABOUT", "PRFILE", project) == "PLSAMPLE.DAT",
        "opening the demo switched its price list to " + OnDisk("ABOUT", "PRFILE", project));
  for (size_t i = 0; i < programs.size(); ++i)
    CheckPrices(demoPrices[i], ReadStoredPrices(project, programs[i].prefix),
                std::string(programs[i].kind) + " after opening");
  Say("  the project keeps its price list PLSAMPLE.DAT and every price (opening re-priced nothing)");
  run.Snapshot(w, "the launcher");

  Say("3. Project data (first button of the project window): another price list, OK");
  Check(fs::exists(os::AppPath() + "/" + kSecondPriceList), std::string("the price list ") + kSecondPriceList + " is missing");
  ui::user::Click(window->Command1[0]);
  Check(!person.chosenTitle.empty(), "the project data dialog did not open");
  const std::string prfile = OnDisk("ABOUT", "PRFILE", project);
  Check(prfile == kSecondPriceList, "the project names the price list \"" + prfile + "\"");
  Say("  the project names " + prfile + " (\"" + OnDisk("ABOUT", "PREISLI", project) + "\")");
  // Every program re-priced its own positions from the second list, whose
  // every price is 106 % of the first's.
  for (size_t i = 0; i < programs.size(); ++i) {
    const std::vector<StoredPrice> after = ReadStoredPrices(project, programs[i].prefix);
    CheckPrices(ExpectedPrices(demoPrices[i], kSecondListPercent), after, programs[i].kind);
    std::string prices;
    for (const StoredPrice& p : after) prices += (prices.empty() ? "" : ", ") + p.section + " " + p.unitText;
    Say("  re-priced through " + std::string(programs[i].program) + " -pu: " + std::to_string(after.size()) + " " +
        programs[i].kind + ", each at " + std::to_string(kSecondListPercent) + " % of its price before (" + prices +
        ")");
  }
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
    con::Flush();
    const int pid = os::StartProgram(os::AppPath() + "/arx_mainjob", {"--folder", folder, "--project", project}, false);
    Check(pid != 0, "arx_mainjob could not be started");
    const int rc = os::WaitForExit(pid, 600000);
    Check(rc == 0, "the air outlet program's main job ended with exit code " + std::to_string(rc));
  }

  run.SayDone(person, {{"project", project}, {"settings", ini}});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool withArx = true;
  return JobMain(
      "vtm_mainjob", argc, argv,
      "usage: vtm_mainjob [--folder DIR] [--snapshot out.png] [--no-arx]\n"
      "       vtm_mainjob --display-check\n",
      /*withProject=*/false,
      [&](const std::string& a) {
        if (a != "--no-arx") return false;
        withArx = false;
        return true;
      },
      [&](const JobOptions& options, int& argc, char** argv) { return RunJob(options, withArx, argc, argv); });
}
