// lvx_mainjob: the louvre program's main job without a person. It copies
// the demo project into a fresh folder and works LVXDIM through its
// automation class and its windows as a user would: a request for a single
// louvre damper, the calculation, the best row stored through the store
// window, its data sheet printed to PDF, a request for a louvre wall divided
// into modules, the module taken over and calculated on the wall page, the
// module's data sheet and the position list printed to PDF, the CSV export
// of the position list, the release of the class (which ends the program
// without its unload steps), then a re-pricing run of LVXDIM on the copy. It
// tells what it did and where its files are; exit code 0 when every step did
// what it should.
//
//   lvx_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]
//       --folder    work there (made when missing) instead of a new folder
//                   under $XDG_RUNTIME_DIR or /tmp
//       --project   work on this project instead of a fresh copy of the
//                   demo project
//       --snapshot  draw the windows with Qt's offscreen platform and write
//                   the main window after the damper's calculation as PNG
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/MainJob.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/StoreClient.h"
#include "foundation/mainjob/MainJobRun.h"
#include "foundation/modIniIO.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "louvre/window/clsInterOp.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/vbstring.h"

namespace {

// Columns of the result grid.
constexpr int kType = 1, kWidth = 2, kHeight = 3, kLength = 4, kDrop = 6, kNoise = 7, kFlow = 9, kPrice = 11;

int ResultRows(const lvx::LVX_DIM& w) { return w.FGErgebnis.Rows() - w.FGErgebnis.FixedRows(); }

// The selected result row as the job reports it.
std::string SelectedRow(const ui::FlexGrid& g) {
  const int r = g.Row();
  return g.TextMatrix(r, kType) + " " + g.TextMatrix(r, kWidth) + " x " + g.TextMatrix(r, kHeight) + " x " +
         g.TextMatrix(r, kLength) + " mm, " + g.TextMatrix(r, kFlow) + " m3/h, " + g.TextMatrix(r, kDrop) +
         " Pa, " + g.TextMatrix(r, kNoise) + " dB(A), price " + g.TextMatrix(r, kPrice);
}

// The calculation must have left rows with one of them chosen.
void CheckResults(const lvx::LVX_DIM& w, const std::string& what) {
  Check(ResultRows(w) > 0, what + " gave no result rows");
  const ui::FlexGrid& g = w.FGErgebnis;
  Check(g.Row() >= g.FixedRows() && g.Row() < g.Rows(), "no result row is selected after " + what);
  Check(!g.TextMatrix(g.Row(), kPrice).empty(), "the selected row after " + what + " has no price");
}

// Every text must stand in the PDF.
void CheckPdfHolds(const std::string& pdf, const std::string& what, const std::vector<std::string>& texts) {
  const std::string text = PdfText(pdf);
  for (const std::string& t : texts) Check(text.find(t) != std::string::npos, what + " does not show \"" + t + "\"");
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The number of a position section, as its Position key holds it before
// "^".
std::string NumberOf(const std::string& section, const std::string& project) {
  const std::string position = IniGetValue(section, "Position", "", 0, project);
  return vb::Left(position, vb::InStr(position, "^") - 1);
}

int RunJob(const JobOptions& options, int& argc, char** argv) {
  JobRun run("lvx-mainjob", options, argc, argv);
  // The person answers the store window with its kind N button, the CSV
  // dialog with OK, its save dialog with the job's file.
  JobPerson person(run.Drawing());
  const std::string project = run.Begin(person);

  // The job plays the program file LVXDIM beside it: its language file and
  // its settings file are the program's.
  run.PlayProgram("LVXDIM");
  lvx::InstallLouvreWindows();
  Say("0. Start as automation server: the start-up returns at once, no window yet");
  Check(lvx::LvxMain("", /*startedAsServer=*/true) == 0, "the automation start failed");
  Check(!ui::LoadedDefault<lvx::LVX_DIM>(), "the automation start opened a window");
  std::vector<std::string> events;
  std::string section, settingsFile, pdfSheet, pdfWall, pdfList, csv;
  std::string settingsBefore;
  bool settingsExisted = false;
  {
    lvx::clsInterOp app;
    app.PositionSaved = [&](std::string& position) {
      events.push_back(position);
      Say("  event PositionSaved: " + position);
    };

    Say("1. OpenFile");
    app.OpenFile(project);
    lvx::LVX_DIM* main = ui::LoadedDefault<lvx::LVX_DIM>();
    Check(main != nullptr, "the main window did not open on the project");
    lvx::LVX_DIM& w = *main;
    const int listed = w.FGPoslist.Rows() - w.FGPoslist.FixedRows();
    Say("  main window \"" + w.Caption() + "\", handle " + std::to_string(app.GetHwnd()) + ", " +
        std::to_string(listed) + " positions in the list");

    // Under the number the project proposes next.
    const std::string number = NextPosNr;
    Check(!number.empty(), "the project proposes no next position number");
    Say("2. NewOptimization (single louvre damper): 2000 m3/h, at most 50.0 Pa and 45.0 dB(A), width 1000 mm "
        "fixed, position " + number);
    Check(app.NewOptimization(2000, 500, 450, number, -1000, 0, 0, 1) == 0,
          "NewOptimization refused the request: " + app.GetLastError());
    Check(w.optDimGrp[1].Value(), "the request did not choose the louvre damper group");
    Check(w.Text1[0].Text() == "2000" && w.Text1[1].Text() == "50" && w.Text1[3].Text() == "45" &&
              w.Text1[5].Text() == "1000=" && w.Text1[8].Text() == number,
          "the request's fields read " + w.Text1[0].Text() + ", " + w.Text1[1].Text() + ", " + w.Text1[3].Text() +
              ", " + w.Text1[5].Text());
    Say("  fields: volume flow " + w.Text1[0].Text() + ", pressure drop " + w.Text1[1].Text() + ", sound power " +
        w.Text1[3].Text() + ", width " + w.Text1[5].Text() + "; damper \"" + w.cmbJALTyp.Text() + "\"");

    Say("3. StartOptimization");
    app.StartOptimization();
    CheckResults(w, "the damper's calculation");
    const ui::FlexGrid& g = w.FGErgebnis;
    // The run chooses the first row after its sort: the best size.
    Check(g.Row() == g.FixedRows(), "the calculation did not choose the first row after its sort");
    Check(g.TextMatrix(g.Row(), kWidth) == "1000", "the selected row is not 1000 mm wide: " + SelectedRow(g));
    Say("  " + std::to_string(ResultRows(w)) + " result rows; selected row " + std::to_string(g.Row()) + ": " +
        SelectedRow(g));
    Check(w.FGSizes.Rows() > w.FGSizes.FixedRows(), "the size matrix is empty");
    Say("  size matrix: " + std::to_string(w.FGSizes.Rows()) + " x " + std::to_string(w.FGSizes.Cols()) +
        " cells, " + std::string(w.FGSizes.Visible() ? "shown" : "hidden"));
    ui::user::ClickTab(w.SSTab2, 0);
    run.Snapshot(w, "the main window");

    Say("4. Store the best row as a position (to-position button, store window)");
    const std::string stored = SelectedRow(g);
    const size_t before = events.size();
    ui::user::Click(w.cmdToPos);
    Check(events.size() == before + 1,
          "storing the row raised " + std::to_string(events.size() - before) + " events instead of one");
    const std::string& event = events.back();
    Check(vb::Len(event) == 8 && vb::Left(event, 3) == "LVX" && vb::Right(event, 2) == " I",
          "storing the row raised \"" + event + "\"");
    section = vb::Left(event, 6);
    Check(!IniGetValue(section, "BEST", "", 0, project).empty(),
          "the stored section " + section + " is not in the project file");
    Check(IniGetValue(section, "Bm", "", 0, project) == "1000" && NumberOf(section, project) == number,
          "the stored section is not the selected row under " + number);
    Check(!IniGetValue(section, "Prei1", "", 0, project).empty(), "the stored section " + section + " has no price");
    Check(w.FGPoslist.Rows() - w.FGPoslist.FixedRows() == listed + 1, "the position list did not get the position");
    Say("  " + section + " (" + stored + "): number " + NumberOf(section, project) + ", " +
        IniGetValue(section, "BEST", "", 0, project) + ", price " + IniGetValue(section, "Preis", "", 0, project));

    Say("5. Print the data sheet of the damper (print button)");
    pdfSheet = run.Printed("LVX-datasheet.pdf", "the print button", [&] { ui::user::Click(w.cmdPrint); });
    CheckPdfHolds(pdfSheet, "the damper's data sheet",
                  {LngText("PrPrLiN"), g.TextMatrix(g.Row(), kPrice), "1000"});

    Say("6. NewOptimization (louvre wall): 3000 m3/h over an opening of 3000 x 1500 mm");
    Check(app.NewOptimization(3000, 0, 0, "", 3000, 1500, 0, 0) == 0,
          "NewOptimization refused the wall: " + app.GetLastError());
    Check(w.optDimGrp[0].Value(), "the request did not choose the weather louvre group");
    Check(w.txtGesVol.Text() == "3000" && w.txtWidth.Text() == "3000" && w.txtHeight.Text() == "1500",
          "the wall's fields read " + w.txtGesVol.Text() + ", " + w.txtWidth.Text() + ", " + w.txtHeight.Text());
    Check(w.sliNumB.Value() > 0 && w.sliNumH.Value() > 0 && !w.txtSingleVol.Text().empty(),
          "the wall was not divided into modules");
    Say("  wall divided into " + std::to_string(w.sliNumB.Value()) + " x " + std::to_string(w.sliNumH.Value()) +
        " modules of " + w.txtWidthDeli.Text() + " x " + w.txtHeightDeli.Text() + " mm, " + w.txtSingleVol.Text() +
        " m3/h each");

    Say("7. Take the module over and calculate (wall page, calculate button)");
    ui::user::ClickTab(w.SSTab1, 1);
    Check(w.cmdCALC1.Visible() && w.cmdCALC1.Enabled(), "the wall page offers no take-over");
    ui::user::Click(w.cmdCALC1);
    CheckResults(w, "the module's calculation");
    Check(w.IstWandAuslegung(), "the calculated unit is not the wall's module");
    Say("  " + std::to_string(ResultRows(w)) + " result rows; selected row " + std::to_string(g.Row()) + ": " +
        SelectedRow(g) + "; " + w.Text1[7].Text() + " units");

    Say("8. Print the data sheet of the wall module (print button)");
    ui::user::ClickTab(w.SSTab2, 0);
    pdfWall = run.Printed("LVX-wall-datasheet.pdf", "the print button", [&] { ui::user::Click(w.cmdPrint); });
    CheckPdfHolds(pdfWall, "the wall module's data sheet", {LngText("txtGesVol"), "3000 m³/h"});

    Say("9. Print the position list (position list tab, print button)");
    ui::user::ClickTab(w.SSTab2, 1);
    pdfList = run.Printed("LVX-positions.pdf", "the position list print button",
                          [&] { ui::user::Click(w.cmdpripos); });
    CheckPdfHolds(pdfList, "the position list", {NumberOf(section, project)});

    Say("10. Export the position list as CSV (menu)");
    csv = run.Exported("LVX-positions.csv", person, [&] { ui::user::Click(w.mnuCSVExport); });
    Check(FileText(csv).find(NumberOf(section, project)) != std::string::npos,
          "the CSV export does not hold the stored position " + NumberOf(section, project));

    Say("11. Release the automation class (the program ends at once, without its unload steps)");
    // The prints and the export keep their own settings; the release must
    // add nothing to what they left.
    settingsFile = gProgramIni;
    settingsExisted = std::filesystem::exists(settingsFile);
    if (settingsExisted) settingsBefore = FileText(settingsFile);
  }
  Check(interop::EndedAtOnce(), "the release did not end the program");
  const bool settingsExist = std::filesystem::exists(settingsFile);
  Check(settingsExist == settingsExisted && (!settingsExist || FileText(settingsFile) == settingsBefore),
        "the release wrote the settings file " + settingsFile);
  Say("  settings file " + settingsFile + (settingsExist ? " unchanged" : " not written"));

  Say("12. Re-pricing run: LVXDIM -pu " + project);
  RunRepricing("LVXDIM", project, "[LVX", "louvre positions", {section});
  run.SayDone(person, {{"project", project},
                       {"data sheet (PDF)", pdfSheet},
                       {"wall module data sheet (PDF)", pdfWall},
                       {"list (PDF)", pdfList},
                       {"CSV export", csv}});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return JobMain("lvx_mainjob", argc, argv, "usage: lvx_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]\n",
                 /*withProject=*/true, nullptr, RunJob);
}
