// snx_mainjob: the silencer program's main job without a person. It copies
// the demo project into a fresh folder and works SNXDIM through its
// automation class and its windows as a user would: a request, the
// calculation, the first row stored through the store window, an inlet
// requirement from fan data put in force in the requirement dialog and a
// second calculation, the data sheet and the position list printed to
// PDF, the CSV export of the position list, the release of the class,
// then a re-pricing run of SNXDIM on the copy. It tells what it did and
// where its files are; exit code 0 when every step did what it should.
//
//   snx_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]
//       --folder    work there (made when missing) instead of a new folder
//                   under $XDG_RUNTIME_DIR or /tmp
//       --project   work on this project instead of a fresh copy of the
//                   demo project
//       --snapshot  draw the windows with Qt's offscreen platform and write
//                   the main window after the second calculation as PNG
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/MainJob.h"
#include "foundation/mainjob/MainJobRun.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosSort.h"
#include "foundation/modProfile.h"
#include "foundation/LvxShared.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/SNX_START.h"
#include "silencer/engine/modQLMPreis.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SnxDialogs.h"
#include "silencer/window/SnxProgram.h"
#include "silencer/window/clsInterOp.h"

namespace {

// Columns of the result grid.
constexpr int kType = 1, kThickness = 2, kCount = 3, kWidth = 5, kHeight = 6, kLength = 7, kDrop = 8, kNoise = 9,
              kPrice = 20;

// The selected result row as the job reports it.
std::string SelectedRow(ui::FlexGrid& g) {
  const int r = g.Row();
  return g.TextMatrix(r, kType) + " " + g.TextMatrix(r, kThickness) + ", splitters " + g.TextMatrix(r, kCount) +
         ", " + g.TextMatrix(r, kWidth) + " x " + g.TextMatrix(r, kHeight) + " x " +
         g.TextMatrix(r, kLength) + " mm, " + g.TextMatrix(r, kDrop) + " Pa, " + g.TextMatrix(r, kNoise) +
         " dB(A), price " + g.TextMatrix(r, kPrice);
}

int ResultRows(snx::SNX_DIM& w) { return w.FGErgebnis.Rows() - w.FGErgebnis.FixedRows(); }

// The silencer position sections of the project, as the offer list takes
// them.
std::vector<std::string> SilencerSections(const std::string& project) {
  std::vector<std::string> names;
  for (const std::string& s : SectionsOfList(ProfileSectionNames(project)))
    if (vb::Left(s, 4) == "SNXD" && vb::Len(s) == 7 && vb::IsNumeric(vb::Right(s, 3))) names.push_back(s);
  return names;
}

// The offer list the silencer list tool prints, in its own process, into
// the user's documents folder: waited for (at most a minute) and moved
// into the job's folder.
std::string OfferList(JobRun& run, const std::function<void()>& start) {
  const std::string documents = os::DocumentsFolder();
  std::filesystem::create_directories(documents);
  const auto before = PdfFiles(documents);
  start();
  std::string written;
  for (int i = 0; i < 600 && written.empty(); ++i) {
    written = NewPdf(before, documents);
    if (written.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  Check(!written.empty(), "SNXLIST wrote no PDF into " + documents);
  // Written whole: the printer renames a finished file into place.
  const std::string path = run.Folder() + "/SNX-offer.pdf";
  std::filesystem::rename(written, path);
  Say("  " + path);
  return path;
}

int RunJob(const JobOptions& options, int& argc, char** argv) {
  JobRun run("snx-mainjob", options, argc, argv);
  // The person answers the store window with its kind N button, the CSV
  // dialog with OK, its save dialog with the job's file.
  JobPerson person(run.Drawing());
  const std::string project = run.Begin(person);

  // The job plays the program file SNXDIM beside it: its language file and
  // its settings file are the program's.
  run.PlayProgram("SNXDIM");
  snx::InstallSilencerProgram();
  Say("0. Start as automation server: the start-up returns at once, no window yet");
  lvx::Main("", /*startedAsServer=*/true,
            {.StartProgram = [] { snx::StartProgram(); },
             .SetPriceFile = [](const std::string& path) { snx::SetPriceFile(path); },
             .UpdatePrices = [] { snx::UpdatePrices(); }});
  Check(!ui::LoadedDefault<snx::SNX_DIM>(), "the automation start opened a window");
  std::vector<std::string> events;
  std::string section, pdfSheet, pdfList, csv, offer;
  {
    snx::clsInterOp app;
    app.PositionSaved = [&](std::string& position) {
      events.push_back(position);
      Say("  event PositionSaved: " + position);
    };

    Say("1. OpenFile");
    app.OpenFile(project);
    snx::SNX_DIM* main = ui::LoadedDefault<snx::SNX_DIM>();
    Check(main != nullptr, "the main window did not open on the project");
    snx::SNX_DIM& w = *main;
    Say("  main window \"" + w.Caption() + "\", handle " + std::to_string(app.GetHwnd()) + ", " +
        std::to_string(w.FGPosList.Rows() - w.FGPosList.FixedRows()) + " positions in the list");

    // 5000 m3/h, at most 100 Pa and a flow noise of 45 dB(A), at least
    // 15 dB at 250 Hz, under the proposed number.
    const std::string number = w.Text1[19].Text();
    Say("2. NewOptimization: 5000 m3/h, at most 100 Pa and 45 dB(A), 15 dB at 250 Hz, position " + number);
    Check(app.NewOptimization(5000, 1000, 450, number, 0, 0, 0, 15) == 0,
          "NewOptimization refused the request: " + app.GetLastError());
    Say("  fields: volume flow " + w.Text1[8].Text() + ", pressure drop " + w.Text1[9].Text() + ", flow noise " +
        w.Text1[12].Text() + ", 250 Hz " + w.Text1[2].Text() + ", position " + w.Text1[19].Text());

    Say("3. StartOptimization");
    app.StartOptimization();
    ui::FlexGrid& g = w.FGErgebnis;
    Check(ResultRows(w) > 0, "the calculation gave no result rows");
    Check(g.Row() >= g.FixedRows(), "no result row is selected");
    Say("  " + std::to_string(ResultRows(w)) + " result rows; selected row " + std::to_string(g.Row()) + ": " +
        SelectedRow(g));

    Say("4. Store the first row as a position (to-position button, store window)");
    const size_t before = events.size();
    ui::user::ClickTab(w.SSTab1, 0);
    ui::user::ClickCell(g, g.FixedRows(), kType);
    Check(g.Row() == g.FixedRows(), "the first result row cannot be chosen");
    ui::user::Click(w.cmdToPos);
    Check(events.size() == before + 1, "storing the row raised " + std::to_string(events.size() - before) +
                                           " events instead of one");
    Check(vb::Left(events.back(), 6) == "I SNXD", "storing the row raised \"" + events.back() + "\"");
    section = vb::Mid(events.back(), 3);
    Check(!IniGetValue(section, "BEST", "", 0, project).empty(),
          "the stored section " + section + " is not in the project file");
    Say("  " + section + ": " + IniGetValue(section, "BEST", "", 0, project) + ", price " +
        IniGetValue(section, "Preis", "", 0, project));

    Say("5. Inlet requirement from fan data (requirement button): 5000 m3/h at 800 Pa, 1450 1/min, "
        "at most 60 dB(A) behind the silencer");
    ui::user::Click(w.cmdToAnf);
    snx::frmAnforderung* shown = ui::LoadedDefault<snx::frmAnforderung>();
    Check(shown && shown->Visible(), "the requirement dialog did not open");
    snx::frmAnforderung& d = *shown;
    ui::user::ClickTab(d.SSTab1, 0);
    ui::user::Type(d.txtVol, "5000");
    ui::user::Type(d.txtdP, "800");
    ui::user::Type(d.txtUPM, "1450");
    Check(!d.Label8.Caption().empty() && !d.lblFAN[0].Caption().empty(),
          "the fan data gave no sound power estimate");
    Say("  fan \"" + d.Combo2.Text() + "\": total sound power " + d.Label8.Caption() + " dB");
    ui::user::Click(d.cmdCOPYFAN);
    ui::user::Type(d.txtLW, "60");
    std::string levels;
    for (int i = 0; i < 8; ++i) levels += (i ? " " : "") + d.Text2[i].Text();
    Say("  octave levels taken over: " + levels + " dB, sum " + d.Text2[8].Text() + " dB");
    Check(d.cmdOK.Enabled(), "the requirement dialog does not let the requirement be used");
    ui::user::Click(d.cmdOK);
    Check(!d.Visible() && snx::RequirementOff == 0, "the requirement is not in force");
    Say("  requirement in force; flow noise field " + w.Text1[12].Text() + ", volume flow " + w.Text1[8].Text());

    Say("6. Second calculation (calculation button)");
    ui::user::Click(w.cmdCALC);
    Check(ResultRows(w) > 0, "the calculation with the requirement gave no result rows");
    Check(g.Row() >= g.FixedRows(), "no result row is selected after the second calculation");
    Check(!snx::gEinga2.empty(), "the calculation with the requirement holds no requirement line");
    Say("  " + std::to_string(ResultRows(w)) + " result rows; selected row " + std::to_string(g.Row()) + ": " +
        SelectedRow(g));
    run.Snapshot(w, "the main window");

    Say("7. Print the data sheet (print button)");
    pdfSheet = run.Printed("SNX-datasheet.pdf", "the print button", [&] { ui::user::Click(w.cmdPrint); });

    Say("8. Print the position list (position list tab, print button)");
    ui::user::ClickTab(w.SSTab1, 1);
    pdfList = run.Printed("SNX-positions.pdf", "the position list print button",
                          [&] { ui::user::Click(w.cmdpripos); });

    Say("9. Export the position list as CSV (menu)");
    csv = run.Exported("SNX-positions.csv", person, [&] { ui::user::Click(w.mnuCSVExport); });

    Say("9a. Price offer (menu): SNXDIM starts SNXLIST on the project, which prints the offer list");
    Check(w.mnuPriAnge.Enabled(), "the price offer menu is greyed although SNXLIST is installed");
    offer = OfferList(run, [&] { ui::user::Click(w.mnuPriAnge); });
    const std::string text = PdfText(offer);
    for (const std::string& s : SilencerSections(project)) {
      const std::string number = vb::Left(IniGetValue(s, "Position", "", 0, project),
                                          vb::InStr(IniGetValue(s, "Position", "", 0, project), "^") - 1);
      Check(text.find("Position " + number) != std::string::npos, "the offer list has no position " + number);
    }
    Check(text.find("Angebotssumme") != std::string::npos, "the offer list has no end sum");
    Say("  " + std::to_string(SilencerSections(project).size()) + " silencer positions on the offer list, " +
        vb::Trim(text.substr(text.find("Angebotssumme"), text.find('\n', text.find("Angebotssumme")) -
                                                              text.find("Angebotssumme"))));
    Say("10. Release the automation class (the program closes its windows)");
  }
  Check(!ui::LoadedDefault<snx::SNX_DIM>(), "the main window is still open after the release");

  Say("11. Re-pricing run: SNXDIM -pu " + project);
  RunRepricing("SNXDIM", project, "[SNXD", "silencer positions", {section});
  run.SayDone(person, {{"project", project},
                       {"data sheet (PDF)", pdfSheet},
                       {"list (PDF)", pdfList},
                       {"CSV export", csv},
                       {"offer list (PDF)", offer}});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return JobMain("snx_mainjob", argc, argv, "usage: snx_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]\n",
                 /*withProject=*/true, nullptr, RunJob);
}
