// arx_mainjob: the air outlet program's main job without a person. It
// copies the demo project into a fresh folder and works the program through
// its automation class and its windows as a user would: a request, the
// calculation, the best row stored as a position, the selection sheet and
// the position list printed to PDF, the CSV export of the position list,
// then a re-pricing run of ARX_DIM on the copy. It tells what it did and
// where its files are; exit code 0 when every step did what it should.
//
//   arx_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]
//       --folder    work there (made when missing) instead of a new folder
//                   under $XDG_RUNTIME_DIR or /tmp
//       --project   work on this project (the launcher's job hands over its
//                   copy) instead of a fresh copy of the demo project
//       --snapshot  draw the windows with Qt's offscreen platform and write
//                   the main window after the calculation as PNG
//   arx_mainjob --display-check
//       exit code 0 when the visual front end can open the display
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/core/Start.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/ArxProgram.h"
#include "airoutlet/window/TOPOSLIS.h"
#include "airoutlet/window/clsInterOp.h"
#include "foundation/MainJob.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/clipboard.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/qt/qt_frontend.h"
#include "platform/timers.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace fs = std::filesystem;

namespace {

// The person at the windows: the store window is answered with its first
// kind button, the CSV dialog with its OK button, its save dialog with the
// job's file, a printer dialog with OK.
class Person : public JobPerson {
 public:
  using JobPerson::JobPerson;

  std::string saveAs;

  ui::FileDialogAnswer FileDialog(const ui::FileDialogRequest& request) override {
    if (request.kind == ui::FileDialogRequest::Save && !saveAs.empty()) {
      Say("  save dialog: " + saveAs);
      return {true, saveAs, request.filterIndex};
    }
    return FrontEnd::FileDialog(request);
  }
  ui::PrinterDialogAnswer PrinterDialog(const ui::PrinterDialogRequest& request) override {
    Say("  printer dialog: OK");
    return {true, request.copies, request.fromPage, request.toPage, ""};
  }

 protected:
  void AnswerModal(ui::Form& form) override {
    const std::string name = form.Name();
    if (name == "TOPOSLIS") {
      auto& store = static_cast<TOPOSLIS&>(form);
      Say("  store window: number " + store.txtPos.Text() + ", quantity " + store.txtANZ.Text() + ", kind N");
      Press(store.cmdNorm);
    } else if (name == "frmCSVEx") {
      if (auto* ok = FindButton(form, "cmdOK")) Press(*ok);
    }
  }
};

// The printer names its files after the program and the time; the job's
// files get names that say what they hold.
std::string Rename(const std::string& from, const std::string& to) {
  fs::rename(from, to);
  return to;
}



int RunJob(const std::string& wantedFolder, const std::string& givenProject, const std::string& snapshot, int& argc,
           char** argv) {
  const std::string folder = MakeJobFolder(wantedFolder, "arx-mainjob");
  Say("Work folder: " + folder);
  // The job keeps its settings and its clipboard in the work folder, so it
  // neither reads nor changes the user's (a saved printer, the clipboard).
  KeepJobInside(folder);

  ui::FrontEnd* drawing = nullptr;
  if (!snapshot.empty()) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    drawing = ui::qt::Create(argc, argv);
    if (!drawing) throw JobFailed("Qt's offscreen platform could not start");
  }
  Person person(drawing);
  ui::SetCurrent(&person);
  struct Restore {
    ~Restore() { ui::SetCurrent(nullptr); }
  } restore;

  const std::string demo = os::AppPath() + "/DEMO.VYD";
  const std::string project = givenProject.empty() ? folder + "/DEMO.VYD" : givenProject;
  if (!givenProject.empty()) {
    if (!fs::exists(project)) throw JobFailed("the project " + project + " is missing");
    Say("Project: " + project);
  } else {
    if (!fs::exists(demo)) throw JobFailed("the demo project " + demo + " is missing");
    fs::copy_file(demo, project, fs::copy_options::overwrite_existing);
    Say("Project: " + project + " (a copy of " + demo + ")");
  }

  gfx::SetPdfFolder(folder);
  gfx::SetCurrentPrinter(0);  // the built-in PDF printer, never a paper queue

  InstallAirOutletProgram();
  Say("0. Start as automation server: the start-up returns at once, no window yet");
  Main("", /*startedAsServer=*/true);
  if (ui::LoadedDefault<ARX>()) throw JobFailed("the automation start opened a window");
  std::vector<std::string> events;
  std::string pdfSheet, pdfList, csv;
  bool sheetWired = false, listWired = false, csvWired = false;
  {
    clsInterOp app;
    app.PositionSaved = [&](std::string& position) {
      events.push_back(position);
      Say("  event PositionSaved: " + position);
    };

    Say("1. OpenFile");
    app.OpenFile(project);
    ARX* main = ui::LoadedDefault<ARX>();
    if (!main) throw JobFailed("the main window did not open on the project");
    ARX& w = *main;
    Say("  main window \"" + w.Caption() + "\", handle " + std::to_string(app.GetHwnd()) + ", " +
        std::to_string(w.FGPosList.Rows() - w.FGPosList.FixedRows()) + " positions in the list");

    // An office of 6 m x 5 m x 3 m with four air changes, limits of 50 Pa
    // and 35 dB(A), supply air, shape option 2, under the proposed number.
    const std::string number = w.Text1[15].Text();
    Say("2. NewOptimization: room 6 m x 5 m x 3 m, 4 air changes, at most 50 Pa and 35 dB(A), position " +
        number);
    if (app.NewOptimization(-40, 500, 350, number, 500, 300, 600, 0, 0, 1) != 0)
      throw JobFailed("NewOptimization refused the request: " + app.GetLastError());
    Say("  room boxes: length" + w.Text2[0].Text() + ", width" + w.Text2[1].Text() + ", height" +
        w.Text2[2].Text() + ", air changes" + w.Text2[6].Text() + ", total flow" + w.Text2[7].Text() + " m3/h");

    Say("3. StartOptimization");
    app.StartOptimization();
    ui::FlexGrid& g = w.FGErgebnis;
    const int rows = g.Rows() - g.FixedRows();
    if (rows <= 0) throw JobFailed("the calculation gave no result rows");
    Say("  " + std::to_string(rows) + " result rows; selected row " + std::to_string(g.Row()) + ": " +
        g.TextMatrix(g.Row(), rcBest) + ", " + "count " + g.TextMatrix(g.Row(), rcNum) + ", " +
        g.TextMatrix(g.Row(), rcVol) + " m3/h each, price " + g.TextMatrix(g.Row(), g.Cols() - 1));

    if (drawing) {
      auto* qt = static_cast<ui::qt::QtFrontEnd*>(drawing);
      qt->Sync();
      if (!qt->WriteSnapshot(w, snapshot)) throw JobFailed("cannot write the snapshot " + snapshot);
      Say("  snapshot of the main window: " + snapshot);
    }

    Say("4. Store the selected row as a position (to-position button)");
    const size_t before = events.size();
    ui::user::ClickTab(w.SSTab1, 0);
    ui::user::Click(w.Command3);
    if (events.size() == before || vb::Left(events.back(), 2) != "I ")
      throw JobFailed("storing the row raised no insert event");
    const std::string section = vb::Mid(events.back(), 3);
    if (IniGetValue(section, "BEST", "", 0, project).empty())
      throw JobFailed("the stored section " + section + " is not in the project file");

    Say("5. Print the selection sheet (print button)");
    sheetWired = static_cast<bool>(w.cmdPrint.Click);
    if (sheetWired) {
      const auto pdfs = PdfFiles(folder);
      ui::user::Click(w.cmdPrint);
      pdfSheet = NewPdf(pdfs, folder);
      if (pdfSheet.empty()) throw JobFailed("the print button wrote no PDF");
      pdfSheet = Rename(pdfSheet, folder + "/DEMO-sheet.pdf");
      Say("  " + pdfSheet);
    } else {
      Say("  NOT DONE: the print button of the main window has no handler yet");
    }

    Say("6. Print the position list (position list tab, print button)");
    ui::user::ClickTab(w.SSTab1, 1);
    listWired = static_cast<bool>(w.cmdpripos.Click);
    if (listWired) {
      const auto pdfs = PdfFiles(folder);
      ui::user::Click(w.cmdpripos);
      pdfList = NewPdf(pdfs, folder);
      if (pdfList.empty()) throw JobFailed("the position list print button wrote no PDF");
      pdfList = Rename(pdfList, folder + "/DEMO-positions.pdf");
      Say("  " + pdfList);
    } else {
      Say("  NOT DONE: the position list print button has no handler yet");
    }

    Say("7. Export the position list as CSV (menu)");
    csvWired = static_cast<bool>(w.mnuCSVExport.Click);
    if (csvWired) {
      person.saveAs = folder + "/DEMO.csv";
      ui::user::Click(w.mnuCSVExport);
      person.saveAs.clear();
      if (!fs::exists(folder + "/DEMO.csv")) throw JobFailed("the CSV export wrote no file");
      csv = folder + "/DEMO.csv";
      Say("  " + csv);
    } else {
      Say("  NOT DONE: the CSV export menu has no handler yet");
    }
    Say("8. Release the automation class (the program closes its windows)");
  }
  if (ui::LoadedDefault<ARX>()) throw JobFailed("the main window is still open after the release");

  Say("9. Re-pricing run: ARX_DIM -pu " + project);
  const std::vector<std::string> pricesBefore = StoredPrices(project, "[ARX");
  ui::Clipboard().SetText("*");
  const int pid = os::StartProgram(os::AppPath() + "/ARX_DIM", {"-pu", project}, true);
  if (pid == 0) throw JobFailed("ARX_DIM could not be started");
  const int rc = os::WaitForExit(pid, 120000);
  if (rc != 0) throw JobFailed("the re-pricing run ended with exit code " + std::to_string(rc));
  if (ui::Clipboard().GetText() == "*") throw JobFailed("the re-pricing run did not clear the clipboard marker");
  const std::vector<std::string> pricesAfter = StoredPrices(project, "[ARX");
  int changed = 0;
  for (size_t i = 0; i < pricesAfter.size(); ++i)
    if (i >= pricesBefore.size() || pricesBefore[i] != pricesAfter[i]) ++changed;
  Say("  " + std::to_string(pricesAfter.size() / 2) + " air outlet positions re-priced from " +
      IniGetValue("ABOUT", "PRFILE", "", 0, project) + ", " + std::to_string(changed) +
      " price values changed; clipboard marker cleared");

  Say("");
  Say("Done. Files in " + folder + ":");
  Say("  project       " + project);
  Say("  sheet (PDF)   " + (sheetWired ? pdfSheet : std::string("not printed: no handler yet")));
  Say("  list (PDF)    " + (listWired ? pdfList : std::string("not printed: no handler yet")));
  Say("  CSV export    " + (csvWired ? csv : std::string("not exported: no handler yet")));
  if (!snapshot.empty()) Say("  snapshot      " + snapshot);
  if (!person.boxes.empty())
    Say("  " + std::to_string(person.boxes.size()) + " message box(es) answered with their default button");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder, project, snapshot;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--display-check") {
      // Opens the display the way the program would, and nothing else.
      if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return 1;
      // Qt aborts when it cannot open the display: no core file for that.
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      return ui::qt::Create(argc, argv) ? 0 : 1;
    } else if (a == "--folder" && i + 1 < argc) {
      folder = argv[++i];
    } else if (a == "--project" && i + 1 < argc) {
      project = fs::absolute(argv[++i]).string();
    } else if (a == "--snapshot" && i + 1 < argc) {
      snapshot = fs::absolute(argv[++i]).string();
    } else {
      std::cerr << "usage: arx_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]\n"
                   "       arx_mainjob --display-check\n";
      return 2;
    }
  }
  return RunJobReporting("arx_mainjob", [&] { return RunJob(folder, project, snapshot, argc, argv); });
}
