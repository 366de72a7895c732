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
#include <string>
#include <vector>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/core/Start.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/ArxProgram.h"
#include "airoutlet/window/clsInterOp.h"
#include "foundation/MainJob.h"
#include "foundation/mainjob/MainJobRun.h"
#include "foundation/modIniIO.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/vbstring.h"

namespace {

int RunJob(const JobOptions& options, int& argc, char** argv) {
  JobRun run("arx-mainjob", options, argc, argv);
  // The person answers the store window with its first kind button, the
  // CSV dialog with OK, its save dialog with the job's file.
  JobPerson person(run.Drawing());
  const std::string project = run.Begin(person);

  InstallAirOutletProgram();
  Say("0. Start as automation server: the start-up returns at once, no window yet");
  Main("", /*startedAsServer=*/true);
  if (ui::LoadedDefault<ARX>()) throw JobFailed("the automation start opened a window");
  std::vector<std::string> events;
  std::string pdfSheet, pdfList, csv;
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

    run.Snapshot(w, "the main window");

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
    Check(static_cast<bool>(w.cmdPrint.Click), "the print button of the main window has no handler");
    pdfSheet = run.Printed("DEMO-sheet.pdf", "the print button", [&] { ui::user::Click(w.cmdPrint); });

    Say("6. Print the position list (position list tab, print button)");
    ui::user::ClickTab(w.SSTab1, 1);
    Check(static_cast<bool>(w.cmdpripos.Click), "the position list print button has no handler");
    pdfList = run.Printed("DEMO-positions.pdf", "the position list print button",
                          [&] { ui::user::Click(w.cmdpripos); });

    Say("7. Export the position list as CSV (menu)");
    Check(static_cast<bool>(w.mnuCSVExport.Click), "the CSV export menu has no handler");
    csv = run.Exported("DEMO.csv", person, [&] { ui::user::Click(w.mnuCSVExport); });
    Say("8. Release the automation class (the program closes its windows)");
  }
  if (ui::LoadedDefault<ARX>()) throw JobFailed("the main window is still open after the release");

  Say("9. Re-pricing run: ARX_DIM -pu " + project);
  RunRepricing("ARX_DIM", project, "[ARX", "air outlet positions");
  run.SayDone(person, {{"project", project},
                       {"sheet (PDF)", pdfSheet},
                       {"list (PDF)", pdfList},
                       {"CSV export", csv}});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return JobMain("arx_mainjob", argc, argv,
                 "usage: arx_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]\n"
                 "       arx_mainjob --display-check\n",
                 /*withProject=*/true, nullptr, RunJob);
}
