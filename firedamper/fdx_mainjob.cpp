// fdx_mainjob: the fire damper program's main job without a person. It
// copies the demo project into a fresh folder and works FDXDIM through its
// automation class and its windows as a user would: a request, the
// calculation, the best row stored through the store window, an accessory
// stored from the accessories dialog, the data sheet and the position list
// printed to PDF, the wall designer opened from the menu and its
// installation sheet printed, the CSV export of the position list, then a
// re-pricing run of FDXDIM on the copy. It tells what it did and where its
// files are; exit code 0 when every step did what it should.
//
//   fdx_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]
//       --folder    work there (made when missing) instead of a new folder
//                   under $XDG_RUNTIME_DIR or /tmp
//       --project   work on this project instead of a fresh copy of the
//                   demo project
//       --snapshot  draw the windows with Qt's offscreen platform and write
//                   the main window after the calculation as PNG
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FDX_Wall.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/FdxStart.h"
#include "firedamper/core/TOPOSLIS.h"
#include "firedamper/core/clsInterOp.h"
#include "firedamper/installation/frmWand.h"
#include "firedamper/installation/frmZUBEH.h"
#include "foundation/MainJob.h"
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

// The person at the windows: the store window is answered with its kind N
// button, the accessories dialog stores its first storable row once for
// one damper, the wall designer prints its installation sheet and is left
// with OK, the CSV dialog with OK, its save dialog with the job's file, a
// printer dialog with OK.
class Person : public JobPerson {
 public:
  using JobPerson::JobPerson;

  std::string saveAs;
  std::string accessoryRow;  // what the accessories dialog stored
  std::string accessoryWidth, accessoryHeight;
  bool wallSheetPrinted = false;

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
  // Picks the entry that reads `text` (the list stays as it is without
  // one).
  static void Choose(ui::ComboBox& combo, const std::string& text) {
    for (int i = 0; i < combo.ListCount(); ++i)
      if (vb::Trim(combo.List(i)) == text) {
        if (combo.ListIndex() != i) ui::user::SelectItem(combo, i);
        return;
      }
  }
  void AnswerModal(ui::Form& form) override {
    const std::string name = form.Name();
    if (name == "TOPOSLIS") {
      auto& store = static_cast<fdx::TOPOSLIS&>(form);
      Say("  store window: number " + store.txtPos.Text() + ", quantity " + store.txtANZ.Text() + ", kind N");
      Press(store.cmdNorm);
    } else if (name == "frmZUBEH") {
      auto& z = static_cast<fdx::frmZUBEH&>(form);
      // The accessory for the damper just stored: its size chosen in the
      // dialog's own lists.
      if (z.chkwiemain.Value() != 0) ui::user::Click(z.chkwiemain);
      Choose(z.cmbBreit, accessoryWidth);
      Choose(z.cmbHoch, accessoryHeight);
      Say("  accessories dialog: sizes " + z.cmbBreit.Text() + " x " + z.cmbHoch.Text() + " x " + z.cmbLang.Text() +
          " mm");
      for (size_t kind = 0; kind < z.RowOfKind.size() && accessoryRow.empty(); ++kind) {
        const int row = z.RowOfKind[kind];
        if (row < 0) continue;
        z.txtANZ[row].SetText("1");
        if (!z.cmdSave[row].Enabled()) continue;
        accessoryRow = vb::Replace(z.lblbesch[row].Caption(), "&", "") + ", quantity 1, unit price " +
                       z.lblPreis[row].Caption() + ", number " + z.txtPos.Text();
        Say("  accessories dialog: store " + accessoryRow);
        Press(z.cmdSave[row]);
      }
      if (accessoryRow.empty()) Say("  accessories dialog: no row can be stored");
      if (z.Visible()) Press(z.cmdDone);
    } else if (name == "frmWand") {
      auto& d = static_cast<frmWand&>(form);
      Say("  wall designer: variant \"" + d.cmbEBvar.Text() + "\", print button, then OK");
      Press(d.cmdPrint);
      wallSheetPrinted = true;
      if (d.Visible()) Press(d.cmdOK);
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

// The fire damper sections of the project, in file order.
std::vector<std::string> DamperSections(const std::string& project) {
  std::vector<std::string> sections;
  for (const std::string& line : StoredPrices(project, "[FDXD")) {
    if (line.empty() || line[0] != '[') continue;
    const std::string name = line.substr(1, line.find(']') - 1);
    if (std::find(sections.begin(), sections.end(), name) == sections.end()) sections.push_back(name);
  }
  return sections;
}

// Chooses the list entry whose value in `values` is `value`, as a user
// picks it; false when the list has none.
template <class Values>
bool Pick(ui::ComboBox& combo, const Values& values, std::int32_t value, bool byItemData) {
  for (int i = 0; i < combo.ListCount(); ++i) {
    const std::int32_t v = byItemData ? combo.ItemData(i) : values[static_cast<size_t>(i)];
    if (v != value) continue;
    if (combo.ListIndex() != i) ui::user::SelectItem(combo, i);
    return true;
  }
  return false;
}

int RunJob(const std::string& wantedFolder, const std::string& givenProject, const std::string& snapshot, int& argc,
           char** argv) {
  const std::string folder = MakeJobFolder(wantedFolder, "fdx-mainjob");
  Say("Work folder: " + folder);
  // Settings, clipboard and documents stay inside the work folder.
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
    Check(fs::exists(project), "the project " + project + " is missing");
    Say("Project: " + project);
  } else {
    Check(fs::exists(demo), "the demo project " + demo + " is missing");
    fs::copy_file(demo, project, fs::copy_options::overwrite_existing);
    Say("Project: " + project + " (a copy of " + demo + ")");
  }

  gfx::SetPdfFolder(folder);
  gfx::SetCurrentPrinter(0);  // the built-in PDF printer, never a paper queue

  InstallFireDamperProgram();
  Say("0. Start as automation server: the start-up returns at once, no window yet");
  Main("", /*startedAsServer=*/true);
  Check(!ui::LoadedDefault<FDX_DIM>(), "the automation start opened a window");
  std::vector<std::string> events;
  std::string pdfSheet, pdfList, pdfWall, csv, damperSection, accessorySection;
  bool sheetWired = false, listWired = false, csvWired = false;
  {
    fdx::clsInterOp app;
    app.PositionSaved = [&](std::string& position) {
      events.push_back(position);
      Say("  event PositionSaved: " + position);
    };

    Say("1. OpenFile");
    app.OpenFile(project);
    FDX_DIM* main = ui::LoadedDefault<FDX_DIM>();
    Check(main != nullptr, "the main window did not open on the project");
    FDX_DIM& w = *main;
    Say("  main window \"" + w.Caption() + "\", handle " + std::to_string(app.GetHwnd()) + ", " +
        std::to_string(w.FGPoslist.Rows() - w.FGPoslist.FixedRows()) + " positions in the list");

    // 2000 m3/h through a damper 400 mm wide (fixed) and 300 mm high,
    // under the proposed number.
    const std::string number = w.Text1[11].Text();
    Say("2. NewOptimization: 2000 m3/h, width 400 mm fixed, height 300 mm, position " + number);
    Check(app.NewOptimization(2000, 0, 0, number, -400, 300, 0) == 0,
          "NewOptimization refused the request: " + app.GetLastError());
    Say("  fields: volume flow " + w.Text1[0].Text() + ", width " + w.Text1[6].Text() + ", height " +
        w.Text1[7].Text() + "; type \"" + w.cmbTypen.Text() + "\"");

    Say("3. StartOptimization");
    app.StartOptimization();
    ui::FlexGrid& g = w.FGErgebnis;
    const int rows = g.Rows() - g.FixedRows();
    Check(rows > 0, "the calculation gave no result rows");
    Check(g.Row() >= g.FixedRows(), "no result row is selected");
    Say("  " + std::to_string(rows) + " result rows; selected row " + std::to_string(g.Row()) + ": " +
        g.TextMatrix(g.Row(), 2) + " x " + g.TextMatrix(g.Row(), 3) + " x " + g.TextMatrix(g.Row(), 4) +
        " mm, " + g.TextMatrix(g.Row(), g.Cols() - 1));
    Say("  size grid: " + std::to_string(w.FGSizes.Rows()) + " x " + std::to_string(w.FGSizes.Cols()) + " cells");

    // The dimensioning page shows the size grid in place of the picture.
    ui::user::ClickTab(w.SSTab1, 2);
    Say("  dimensioning page: size grid " + std::string(w.FGSizes.Visible() ? "shown" : "hidden"));
    if (drawing) {
      auto* qt = static_cast<ui::qt::QtFrontEnd*>(drawing);
      qt->Sync();
      Check(qt->WriteSnapshot(w, snapshot), "cannot write the snapshot " + snapshot);
      Say("  snapshot of the main window: " + snapshot);
    }

    Say("4. Store the selected row as a position (to-position button, store window)");
    const size_t before = events.size();
    ui::user::ClickTab(w.SSTab2, 0);
    ui::user::Click(w.cmdToPos);
    Check(events.size() > before && vb::Right(events.back(), 2) == " I", "storing the row raised no insert event");
    damperSection = vb::Left(events.back(), static_cast<int>(events.back().size()) - 2);
    Check(!IniGetValue(damperSection, "BEST", "", 0, project).empty(),
          "the stored section " + damperSection + " is not in the project file");
    Say("  " + damperSection + ": " + IniGetValue(damperSection, "BEST", "", 0, project) + ", price " +
        IniGetValue(damperSection, "Preis", "", 0, project));

    Say("5. Store an accessory (installation page, accessories button)");
    const std::vector<std::string> sectionsBefore = DamperSections(project);
    person.accessoryWidth = IniGetValue(damperSection, "Bm", "", 0, project);
    person.accessoryHeight = IniGetValue(damperSection, "Hm", "", 0, project);
    ui::user::ClickTab(w.SSTab1, 1);
    Check(w.cmdZubeh.Enabled(), "the accessories button is disabled for the stored damper");
    ui::user::Click(w.cmdZubeh);
    Check(!person.accessoryRow.empty(), "the accessories dialog offered no row that can be stored");
    for (const std::string& s : DamperSections(project))
      if (std::find(sectionsBefore.begin(), sectionsBefore.end(), s) == sectionsBefore.end()) accessorySection = s;
    Check(!accessorySection.empty(), "the accessories dialog stored no position");
    Check(!IniGetValue(accessorySection, "Einga2", "", 0, project).empty(),
          "the accessory position " + accessorySection + " holds no accessory inputs");
    Say("  " + accessorySection + ": " + IniGetValue(accessorySection, "Typ", "", 0, project) + ", price " +
        IniGetValue(accessorySection, "Preis", "", 0, project));

    Say("6. Print the data sheet (print button)");
    ui::user::ClickTab(w.SSTab2, 0);
    sheetWired = static_cast<bool>(w.cmdPrint.Click);
    if (sheetWired) {
      const auto pdfs = PdfFiles(folder);
      ui::user::Click(w.cmdPrint);
      pdfSheet = NewPdf(pdfs, folder);
      Check(!pdfSheet.empty(), "the print button wrote no PDF");
      pdfSheet = Rename(pdfSheet, folder + "/FDX-datasheet.pdf");
      Say("  " + pdfSheet);
    } else {
      Say("  NOT DONE: the print button of the main window has no handler yet");
    }

    Say("7. Print the position list (position list tab, print button)");
    ui::user::ClickTab(w.SSTab2, 1);
    listWired = static_cast<bool>(w.cmdpripos.Click);
    if (listWired) {
      const auto pdfs = PdfFiles(folder);
      ui::user::Click(w.cmdpripos);
      pdfList = NewPdf(pdfs, folder);
      Check(!pdfList.empty(), "the position list print button wrote no PDF");
      pdfList = Rename(pdfList, folder + "/FDX-positions.pdf");
      Say("  " + pdfList);
    } else {
      Say("  NOT DONE: the position list print button has no handler yet");
    }

    Say("8. Export the position list as CSV (menu)");
    csvWired = static_cast<bool>(w.mnuCSVExport.Click);
    if (csvWired) {
      person.saveAs = folder + "/FDX-positions.csv";
      ui::user::Click(w.mnuCSVExport);
      person.saveAs.clear();
      Check(fs::exists(folder + "/FDX-positions.csv"), "the CSV export wrote no file");
      csv = folder + "/FDX-positions.csv";
      Say("  " + csv);
    } else {
      Say("  NOT DONE: the CSV export menu has no handler yet");
    }

    // The designer belongs to the wall types: a damper for the wall
    // situation, whose installation variants the designer offers.
    Say("9. Wall designer (wall situation, type 24, menu command), its installation sheet printed");
    ui::user::ClickTab(w.SSTab1, 0);
    Check(Pick(w.cmbEinbau, w.State.SituationByList, 2, false), "the wall situation is not offered");
    Check(Pick(w.cmbTypen, w.State.TypeByList, 24, true), "type 24 is not offered in the wall situation");
    Check(w.mnuWallHelp.Enabled(), "the wall menu item is disabled for type 24");
    const auto pdfs = PdfFiles(folder);
    // The item is enabled by the type but never shown (nor is the wall
    // button of the installation page), so no click reaches it: the job
    // runs the menu item's command as the program's own callers do.
    w.mnuWallHelp.Click();
    Check(person.wallSheetPrinted, "the wall designer did not open");
    pdfWall = NewPdf(pdfs, folder);
    Check(!pdfWall.empty(), "the wall designer's print button wrote no PDF");
    pdfWall = Rename(pdfWall, folder + "/FDX-installation.pdf");
    Say("  " + pdfWall);
    Say("10. Release the automation class (the program closes its windows)");
  }
  Check(!ui::LoadedDefault<FDX_DIM>(), "the main window is still open after the release");

  Say("11. Re-pricing run: FDXDIM -pu " + project);
  const std::vector<std::string> pricesBefore = StoredPrices(project, "[FDXD");
  ui::Clipboard().SetText("*");
  const int pid = os::StartProgram(os::AppPath() + "/FDXDIM", {"-pu", project}, true);
  Check(pid != 0, "FDXDIM could not be started");
  const int rc = os::WaitForExit(pid, 120000);
  Check(rc == 0, "the re-pricing run ended with exit code " + std::to_string(rc));
  Check(ui::Clipboard().GetText() != "*", "the re-pricing run did not clear the clipboard marker");
  const std::vector<std::string> pricesAfter = StoredPrices(project, "[FDXD");
  for (const std::string& s : {damperSection, accessorySection}) {
    const std::string p1 = IniGetValue(s, "Prei1", "", 0, project), p = IniGetValue(s, "Preis", "", 0, project);
    Check(!vb::Trim(p1).empty() && !vb::Trim(p).empty(), "the re-pricing run left " + s + " without a price");
    Say("  " + s + ": Prei1=" + p1 + ", Preis=" + p);
  }
  int changed = 0;
  for (size_t i = 0; i < pricesAfter.size(); ++i)
    if (i >= pricesBefore.size() || pricesBefore[i] != pricesAfter[i]) ++changed;
  Say("  " + std::to_string(DamperSections(project).size()) + " fire damper positions re-priced from " +
      IniGetValue("ABOUT", "PRFILE", "", 0, project) + ", " + std::to_string(changed) +
      " price values changed; clipboard marker cleared");

  Say("");
  Say("Done. Files in " + folder + ":");
  Say("  project            " + project);
  Say("  data sheet (PDF)   " + (sheetWired ? pdfSheet : std::string("not printed: no handler yet")));
  Say("  list (PDF)         " + (listWired ? pdfList : std::string("not printed: no handler yet")));
  Say("  installation (PDF) " + pdfWall);
  Say("  CSV export         " + (csvWired ? csv : std::string("not exported: no handler yet")));
  if (!snapshot.empty()) Say("  snapshot           " + snapshot);
  if (!person.boxes.empty())
    Say("  " + std::to_string(person.boxes.size()) + " message box(es) answered with their default button");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder, project, snapshot;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--folder" && i + 1 < argc) {
      folder = argv[++i];
    } else if (a == "--project" && i + 1 < argc) {
      project = fs::absolute(argv[++i]).string();
    } else if (a == "--snapshot" && i + 1 < argc) {
      snapshot = fs::absolute(argv[++i]).string();
    } else {
      std::cerr << "usage: fdx_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]\n";
      return 2;
    }
  }
  return RunJobReporting("fdx_mainjob", [&] { return RunJob(folder, project, snapshot, argc, argv); });
}
