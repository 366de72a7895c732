// fdx_mainjob: the fire damper program's main job without a person. It
// copies the demo project into a fresh folder and works FDXDIM through its
// automation class and its windows as a user would: a request, the
// calculation, the selected row stored as a position through the store
// window, the data sheet and the position list printed to PDF, then a
// re-pricing run of FDXDIM on the copy with the clipboard hand-shake. It
// tells what it did and where its files are; exit code 0 when every step
// did what it should.
//
//   fdx_mainjob [--folder DIR] [--snapshot out.png]
//       --folder    work there (made when missing) instead of a new folder
//                   under $XDG_RUNTIME_DIR or /tmp
//       --snapshot  draw the windows with Qt's offscreen platform and write
//                   the main window after the calculation as PNG
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/FdxStart.h"
#include "firedamper/core/TOPOSLIS.h"
#include "firedamper/core/clsInterOp.h"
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
#include "platform/vbstring.h"

namespace fs = std::filesystem;

namespace {

// The person at the windows: the store window is answered with its first
// kind button.
class Person : public JobPerson {
 public:
  using JobPerson::JobPerson;

 protected:
  void AnswerModal(ui::Form& form) override {
    if (form.Name() == "TOPOSLIS") {
      auto& store = static_cast<fdx::TOPOSLIS&>(form);
      Say("  store window: number " + store.txtPos.Text() + ", quantity " + store.txtANZ.Text() + ", kind N");
      Press(store.cmdNorm);
    }
  }
};

std::string Rename(const std::string& from, const std::string& to) {
  fs::rename(from, to);
  return to;
}

int RunJob(const std::string& wantedFolder, const std::string& snapshot, int& argc, char** argv) {
  const std::string folder = MakeJobFolder(wantedFolder, "fdx-mainjob");
  Say("Work folder: " + folder);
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
  const std::string project = folder + "/DEMO.VYD";
  if (!fs::exists(demo)) throw JobFailed("the demo project " + demo + " is missing");
  fs::copy_file(demo, project, fs::copy_options::overwrite_existing);
  Say("Project: " + project + " (a copy of " + demo + ")");

  gfx::SetPdfFolder(folder);
  gfx::SetCurrentPrinter(0);  // the built-in PDF printer, never a paper queue

  // The program's code runs in this process: under the program's name it
  // finds its language file and settings file beside it, as FDXDIM does.
  os::SetAppForTesting(os::AppPath(), "FDXDIM");
  InstallFireDamperProgram();
  Say("0. Start as automation server: the start-up returns at once, no window yet");
  Main("", /*startedAsServer=*/true);
  if (ui::LoadedDefault<FDX_DIM>()) throw JobFailed("the automation start opened a window");
  std::vector<std::string> events;
  std::string pdfSheet, pdfList;
  {
    fdx::clsInterOp app;
    app.PositionSaved = [&](std::string& position) {
      events.push_back(position);
      Say("  event PositionSaved: " + position);
    };

    Say("1. OpenFile");
    app.OpenFile(project);
    FDX_DIM* main = ui::LoadedDefault<FDX_DIM>();
    if (!main) throw JobFailed("the main window did not open on the project");
    FDX_DIM& w = *main;
    Say("  main window \"" + w.Caption() + "\", " + std::to_string(w.FGPoslist.Rows() - w.FGPoslist.FixedRows()) +
        " positions in the list");

    const std::string number = w.Text1[11].Text();
    Say("2. NewOptimization: 2000 m3/h, no pressure or sound limit, any size, position " + number);
    if (app.NewOptimization(2000, 0, 0, number, 0, 0, 0) != 0)
      throw JobFailed("NewOptimization refused the request: " + app.GetLastError());

    Say("3. StartOptimization");
    app.StartOptimization();
    ui::FlexGrid& g = w.FGErgebnis;
    const int rows = g.Rows() - 2;
    if (rows <= 0) throw JobFailed("the calculation gave no result rows");
    ui::user::ClickTab(w.SSTab2, 0);
    ui::user::ClickCell(g, 2, 2);
    Say("  " + std::to_string(rows) + " result rows; selected row 2: " + g.TextMatrix(2, 1) + " " +
        g.TextMatrix(2, 2) + " x " + g.TextMatrix(2, 3) + ", price " + g.TextMatrix(2, 13));
    if (drawing) {
      auto* qt = static_cast<ui::qt::QtFrontEnd*>(drawing);
      qt->Sync();
      if (!qt->WriteSnapshot(w, snapshot)) throw JobFailed("cannot write the snapshot " + snapshot);
      Say("  snapshot of the main window: " + snapshot);
    }

    Say("4. Store the selected row as a position (to-position button)");
    const int positionsBefore = w.FGPoslist.Rows();
    const size_t eventsBefore = events.size();
    ui::user::Click(w.cmdToPos);
    if (events.size() == eventsBefore) throw JobFailed("storing the row raised no event");
    if (w.FGPoslist.Rows() != positionsBefore + 1) throw JobFailed("the position list did not gain the position");

    Say("5. Print the data sheet (print button)");
    auto pdfs = PdfFiles(folder);
    ui::user::ClickCell(g, 2, 2);
    ui::user::Click(w.cmdPrint);
    pdfSheet = NewPdf(pdfs, folder);
    if (pdfSheet.empty()) throw JobFailed("the print button wrote no PDF");
    pdfSheet = Rename(pdfSheet, folder + "/DEMO-sheet.pdf");
    Say("  " + pdfSheet);

    Say("6. Print the position list (position list tab, print button)");
    ui::user::ClickTab(w.SSTab2, 1);
    pdfs = PdfFiles(folder);
    ui::user::Click(w.cmdpripos);
    pdfList = NewPdf(pdfs, folder);
    if (pdfList.empty()) throw JobFailed("the position list print button wrote no PDF");
    pdfList = Rename(pdfList, folder + "/DEMO-positions.pdf");
    Say("  " + pdfList);
    Say("7. Release the automation class (the program closes its windows)");
  }
  if (ui::LoadedDefault<FDX_DIM>()) throw JobFailed("the main window is still open after the release");

  Say("8. Re-pricing run: FDXDIM -pu " + project);
  const std::vector<std::string> pricesBefore = StoredPrices(project, "[FDXD");
  ui::Clipboard().SetText("*");
  const int pid = os::StartProgram(os::AppPath() + "/FDXDIM", {"-pu", project}, true);
  if (pid == 0) throw JobFailed("FDXDIM could not be started");
  const int rc = os::WaitForExit(pid, 120000);
  // 2: a position of another file version kept its prices (the demo's
  // placeholder position); the run itself went through.
  if (rc != 0 && rc != 2) throw JobFailed("the re-pricing run ended with exit code " + std::to_string(rc));
  if (ui::Clipboard().GetText() == "*") throw JobFailed("the re-pricing run did not clear the clipboard marker");
  const std::vector<std::string> pricesAfter = StoredPrices(project, "[FDXD");
  Say("  " + std::to_string(pricesAfter.size() / 2) + " fire damper positions re-priced from " +
      IniGetValue("ABOUT", "PRFILE", "", 0, project) + " (exit code " + std::to_string(rc) +
      "); clipboard marker cleared");

  Say("");
  Say("Done. Files in " + folder + ":");
  Say("  project       " + project);
  Say("  sheet (PDF)   " + pdfSheet);
  Say("  list (PDF)    " + pdfList);
  if (!snapshot.empty()) Say("  snapshot      " + snapshot);
  if (!person.boxes.empty())
    Say("  " + std::to_string(person.boxes.size()) + " message box(es) answered with their default button");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder, snapshot;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--folder" && i + 1 < argc) {
      folder = argv[++i];
    } else if (a == "--snapshot" && i + 1 < argc) {
      snapshot = fs::absolute(argv[++i]).string();
    } else {
      std::cerr << "usage: fdx_mainjob [--folder DIR] [--snapshot out.png]\n";
      return 2;
    }
  }
  return RunJobReporting("fdx_mainjob", [&] { return RunJob(folder, snapshot, argc, argv); });
}
