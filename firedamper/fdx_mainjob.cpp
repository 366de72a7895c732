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
#include <string>
#include <vector>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FDX_Wall.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/FdxStart.h"
#include "firedamper/core/clsInterOp.h"
#include "firedamper/installation/frmWand.h"
#include "firedamper/installation/ZEICHNEN.h"
#include "firedamper/installation/frmZUBEH.h"
#include "foundation/MainJob.h"
#include "foundation/SPRACHEN.h"
#include "foundation/mainjob/MainJobRun.h"
#include "foundation/modIniIO.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/vbstring.h"

namespace {

// The person at the windows: the store window is answered with its kind N
// button, the accessories dialog stores its first storable row once for
// one damper, the wall designer prints its installation sheet with the
// frame ER1 and is left with OK, the CSV dialog with OK, its save dialog
// with the job's file, a printer dialog with OK.
class Person : public JobPerson {
 public:
  using JobPerson::JobPerson;

  std::string accessoryRow;  // what the accessories dialog stored
  std::string accessoryWidth, accessoryHeight;
  bool wallSheetPrinted = false;
  std::string wallVariant;     // the designer's variant when it printed
  int wallFontPoints = 0;      // the points of its stroke font then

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
    if (name == "frmZUBEH") {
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
      // The frame ER1: a variant whose sheet has a drawing, so that the
      // sheet shows a dimension with its figure.
      Choose(d.cmbEBvar, LngText("txtEBiER1"));
      wallVariant = d.cmbEBvar.Text();
      wallFontPoints = fdx::ZEICHNEN::StrokeFont.GlyphPointCount;
      Say("  wall designer: variant \"" + d.cmbEBvar.Text() + "\", print button, then OK");
      Press(d.cmdPrint);
      wallSheetPrinted = true;
      if (d.Visible()) Press(d.cmdOK);
    } else {
      JobPerson::AnswerModal(form);
    }
  }
};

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

int RunJob(const JobOptions& options, int& argc, char** argv) {
  JobRun run("fdx-mainjob", options, argc, argv);
  Person person(run.Drawing());
  const std::string project = run.Begin(person);

  InstallFireDamperProgram();
  Say("0. Start as automation server: the start-up returns at once, no window yet");
  Main("", /*startedAsServer=*/true);
  Check(!ui::LoadedDefault<FDX_DIM>(), "the automation start opened a window");
  std::vector<std::string> events;
  std::string pdfSheet, pdfList, pdfWall, csv, damperSection, accessorySection;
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
    run.Snapshot(w, "the main window");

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
    const std::vector<std::string> sectionsBefore = StoredSections(project, "[FDXD");
    person.accessoryWidth = IniGetValue(damperSection, "Bm", "", 0, project);
    person.accessoryHeight = IniGetValue(damperSection, "Hm", "", 0, project);
    ui::user::ClickTab(w.SSTab1, 1);
    Check(w.cmdZubeh.Enabled(), "the accessories button is disabled for the stored damper");
    ui::user::Click(w.cmdZubeh);
    Check(!person.accessoryRow.empty(), "the accessories dialog offered no row that can be stored");
    for (const std::string& s : StoredSections(project, "[FDXD"))
      if (std::find(sectionsBefore.begin(), sectionsBefore.end(), s) == sectionsBefore.end()) accessorySection = s;
    Check(!accessorySection.empty(), "the accessories dialog stored no position");
    Check(!IniGetValue(accessorySection, "Einga2", "", 0, project).empty(),
          "the accessory position " + accessorySection + " holds no accessory inputs");
    Say("  " + accessorySection + ": " + IniGetValue(accessorySection, "Typ", "", 0, project) + ", price " +
        IniGetValue(accessorySection, "Preis", "", 0, project));

    Say("6. Print the data sheet (print button)");
    ui::user::ClickTab(w.SSTab2, 0);
    Check(static_cast<bool>(w.cmdPrint.Click), "the print button of the main window has no handler");
    pdfSheet = run.Printed("FDX-datasheet.pdf", "the print button", [&] { ui::user::Click(w.cmdPrint); });

    Say("7. Print the position list (position list tab, print button)");
    ui::user::ClickTab(w.SSTab2, 1);
    Check(static_cast<bool>(w.cmdpripos.Click), "the position list print button has no handler");
    pdfList = run.Printed("FDX-positions.pdf", "the position list print button",
                          [&] { ui::user::Click(w.cmdpripos); });

    Say("8. Export the position list as CSV (menu)");
    Check(static_cast<bool>(w.mnuCSVExport.Click), "the CSV export menu has no handler");
    csv = run.Exported("FDX-positions.csv", person, [&] { ui::user::Click(w.mnuCSVExport); });

    // The designer belongs to the wall types: a damper for the wall
    // situation, whose installation variants the designer offers.
    Say("9. Wall designer (wall situation, type 24, menu command), its installation sheet printed");
    ui::user::ClickTab(w.SSTab1, 0);
    Check(Pick(w.cmbEinbau, w.State.SituationByList, 2, false), "the wall situation is not offered");
    Check(Pick(w.cmbTypen, w.State.TypeByList, 24, true), "type 24 is not offered in the wall situation");
    Check(w.mnuWallHelp.Visible() && w.mnuWallHelp.Enabled(), "the wall menu item is not usable for type 24");
    pdfWall = run.Printed("FDX-installation.pdf", "the wall designer's print button", [&] {
      ui::user::Click(w.mnuWallHelp);
      Check(person.wallSheetPrinted, "the wall designer did not open");
      Check(person.wallVariant == LngText("txtEBiER1"), "the wall designer does not offer the frame ER1");
      Check(person.wallFontPoints > 0, "the wall designer has no stroke font for the figures of its sheet");
    });
    Say("10. Release the automation class (the program closes its windows)");
  }
  Check(!ui::LoadedDefault<FDX_DIM>(), "the main window is still open after the release");

  Say("11. Re-pricing run: FDXDIM -pu " + project);
  RunRepricing("FDXDIM", project, "[FDXD", "fire damper positions", {damperSection, accessorySection});
  run.SayDone(person, {{"project", project},
                       {"data sheet (PDF)", pdfSheet},
                       {"list (PDF)", pdfList},
                       {"installation (PDF)", pdfWall},
                       {"CSV export", csv}});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return JobMain("fdx_mainjob", argc, argv, "usage: fdx_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]\n",
                 /*withProject=*/true, nullptr, RunJob);
}
