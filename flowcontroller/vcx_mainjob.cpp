// vcx_mainjob: the volume flow controller program's main job without a
// person. It copies the demo project into a fresh folder and works VCXDIM
// through its automation class and its windows as a user would: a request
// for round controllers, the calculation, the quietest row stored through
// the store window with a factory setting, mounting sets for another type
// stored through the accessory dialog, the stored controller loaded back
// through the class, the data sheet and the position list printed to PDF
// and read back, the CSV export of the position list, the release of the
// class, then a re-pricing run of VCXDIM on the copy. It tells what it did
// and where its files are; exit code 0 when every step did what it should.
//
//   vcx_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]
//       --folder    work there (made when missing) instead of a new folder
//                   under $XDG_RUNTIME_DIR or /tmp
//       --project   work on this project instead of a fresh copy of the
//                   demo project
//       --snapshot  draw the windows with Qt's offscreen platform and write
//                   the main window after the calculation as PNG
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/FactorySettings.h"
#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/TOPOSLIS.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VcxProgram.h"
#include "flowcontroller/window/clsInterOp.h"
#include "flowcontroller/window/frmZUBEH.h"
#include "flowcontroller/window/frmZUBEH_Catalogue.h"
#include "foundation/MainJob.h"
#include "foundation/SPRACHEN.h"
#include "foundation/mainjob/MainJobRun.h"
#include "foundation/modIniIO.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {

// Columns of the result grid and of the position list.
constexpr int kType = 1, kWidth = 2, kLength = 4, kDrop = 6, kInDuct = 9, kRadiated = 10, kVelocity = 11,
              kFlow = 12, kPrice = 14;
// These two index FGPoslist, while the constants above index FGErgebnis. The two grids number
// their columns independently, so 0 here is the position number of the list, and a constant of one
// group must not be used on the other grid.
constexpr int kListNumber = 0, kListSection = 16;

// Rows() counts the fixed heading rows too, so they are taken off to get the data rows. The
// indices of those rows still start at FixedRows(): with 1 heading row and 5 rows in all there are
// 4 results, at 1 to 4.
int ResultRows(const vcx::VCX_DIM& w) { return w.FGErgebnis.Rows() - w.FGErgebnis.FixedRows(); }
int ListRows(const vcx::VCX_DIM& w) { return w.FGPoslist.Rows() - w.FGPoslist.FixedRows(); }

// The selected result row as the job reports it.
std::string SelectedRow(const ui::FlexGrid& g) {
  const int r = g.Row();
  return g.TextMatrix(r, kType) + " " + g.TextMatrix(r, kWidth) + " x " + g.TextMatrix(r, kLength) + " mm, " +
         g.TextMatrix(r, kFlow) + " m3/h, " + g.TextMatrix(r, kDrop) + " Pa, " + g.TextMatrix(r, kVelocity) +
         " m/s, " + g.TextMatrix(r, kInDuct) + " / " + g.TextMatrix(r, kRadiated) + " dB(A), price " +
         g.TextMatrix(r, kPrice);
}

// A price as the grids show it (the user's number format) in cents; -1
// when it is empty or no number.
long long ShownCents(const std::string& shown) {
  // Whole cents let a price shown in a grid be compared exactly with one read from the file.
  // Rounding is needed because 19.99 * 100 comes out just under 1999 in floating point and would
  // be cut to 1998. The -1 cannot be mistaken for a price where a caller asks for more than 0.
  const std::string t = vb::Trim(shown);
  if (t.empty() || !vb::IsNumeric(t)) return -1;
  return std::llround(vb::CDbl(t) * 100);
}

// The text with every run of blanks and line breaks as one blank: a PDF
// reader spaces the columns as it finds them.
std::string Squeezed(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f') {
      // A blank is added only after a character that is no blank, so leading blanks vanish and a
      // run at the end leaves one: "\n Summe  12\n" becomes "Summe 12 ".
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}
void CheckHolds(const std::string& text, const std::string& part, const std::string& what) {
  // Both texts are squeezed, so a part that itself holds double blanks still matches. An empty
  // part is found in any text, so the check tells something only for a part known to have content.
  Check(Squeezed(text).find(Squeezed(part)) != std::string::npos, what + " does not show \"" + part + "\"");
}

// The lines of a text file, without their line ends.
std::vector<std::string> FileLines(const std::string& path) {
  // Binary mode leaves the carriage returns in place, and the loop takes them off. Empty lines are
  // dropped so that the number of lines can be compared with the number of exported rows. A file
  // that cannot be opened gives no lines.
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The person at the windows: the store window is answered with a factory
// setting (the box ticked, the first mode, slider 0 moved half way) and
// its kind N button; the accessory dialog, with the size taken from the
// main window, stores its first row that can be stored and is closed; the
// CSV dialog is answered with OK, its save dialog with the job's file, a
// printer dialog with OK.
class Person : public JobPerson {
 public:
  using JobPerson::JobPerson;

  // The factory setting the store window showed when it stored.
  std::string settingMode, settingShown;
  // Holds the setpoints with their units, as they are looked for on the data sheet, whereas
  // settingShown holds the bare values joined by commas, as they are compared with the key
  // Einstellung.
  std::vector<std::string> setpointsShown;

  // What the accessory dialog showed and stored.
  struct Accessory {
    bool stored = false;
    std::string controllers, width, label, quantity, price, number;
    // The catalogue number of the stored item, not the row of the dialog: it goes to
    // AccessoryOrderCode and is looked for in Einga2. It stays -1 when no row could be stored.
    std::int32_t item = -1;
  } accessory;

 protected:
  // The form's name decides the cast, so each name tested here must belong to exactly the class it
  // is cast to. Forms not handled here go to JobPerson unchanged.
  void AnswerModal(ui::Form& form) override {
    if (form.Name() == "frmZUBEH") return AnswerAccessories(static_cast<vcx::frmZUBEH&>(form));
    if (form.Name() != "TOPOSLIS") return JobPerson::AnswerModal(form);
    auto& s = static_cast<vcx::TOPOSLIS&>(form);
    // Cleared at each store window, so that a type without a factory setting leaves settingMode
    // empty and does not pass on the answer of an earlier window. The check after the store relies
    // on that.
    settingMode.clear();
    settingShown.clear();
    setpointsShown.clear();
    if (!s.chkSettings.IsEnabledInContext()) {
      Say("  store window: no factory setting offered for this type");
    } else {
      // A click toggles the box, so one that is already ticked must be left alone. The mode is
      // likewise selected only when the list has entries and another one is chosen.
      if (s.chkSettings.Value() != ui::vbChecked) ui::user::Click(s.chkSettings);
      if (s.cmbMode.ListCount() > 0 && s.cmbMode.ListIndex() != 0) ui::user::SelectItem(s.cmbMode, 0);
      ui::Slider& first = s.Slider1[0];
      // A disabled slider or one without a range is left where it stands. Otherwise it goes to the
      // middle of its own range, which need not start at 0: from 20 to 100 it moves to 20 + 80 / 2
      // = 60.
      if (first.IsEnabledInContext() && first.Max() > first.Min())
        ui::user::MoveSlider(first, first.Min() + (first.Max() - first.Min()) / 2);
      // The mode's code is the first word of the list text. The blank added for the search lets a
      // text of one word work too: in "M1" it is found at 3, and the 2 characters before it are
      // kept.
      settingMode = vb::Trim(vb::Left(s.cmbMode.Text(), vb::InStr(s.cmbMode.Text() + " ", " ") - 1));
      settingShown = settingMode;
      // The upper bound is included, so a SetpointCount of 1 reads slots 0 and 1. An empty caption
      // still adds its comma to settingShown, which keeps the later values in their places:
      // "M1,400," has an empty second setpoint. setpointsShown leaves such slots out.
      for (int slot = 0; slot <= vcx::SetpointCount(); ++slot) {
        settingShown += "," + s.lblAct[slot].Caption();
        if (!s.lblAct[slot].Caption().empty())
          setpointsShown.push_back(s.lblAct[slot].Caption() + " " + vcx::SettingUnit(slot));
      }
      std::string setpoints;
      for (const std::string& p : setpointsShown) setpoints += (setpoints.empty() ? "" : ", ") + p;
      Say("  store window: factory setting \"" + s.cmbMode.Text() + "\"" +
          (setpoints.empty() ? std::string() : ", setpoints " + setpoints));
    }
    // The shared answer comes last because it stores and ends the dialog: the setting has to be
    // made and its captions read before that.
    JobPerson::AnswerModal(form);
  }

  void AnswerAccessories(vcx::frmZUBEH& z) {
    // Starts from an empty record, so stored and item tell about this dialog alone.
    accessory = {};
    accessory.controllers = z.txtAnzKla.Text();
    accessory.width = z.cmbBreit.Text();
    std::string rows;
    for (int row = 0; row < z.RowCount; ++row)
      rows += std::string(row ? "; " : "") + vb::Replace(z.lblbesch[row].Caption(), "&", "") + " " +
              z.txtAnz[row].Text() + " x " + (z.lblPreis[row].Visible() ? z.lblPreis[row].Caption() : "(no price)");
    Say("  accessory dialog \"" + z.Caption() + "\": " + accessory.controllers + " controllers, size " +
        accessory.width + " mm" + (z.chkwiemain.Value() == ui::vbChecked ? " (from the main window)" : "") + "; " +
        rows);
    // The loop ends with the first row whose store button can be used, so one dialog stores one
    // position at most. RunJob counts on that when it looks for a single new section.
    for (int row = 0; row < z.RowCount && !accessory.stored; ++row) {
      if (!z.cmdSave[row].IsEnabledInContext()) continue;
      // The row's values are taken before the button is pressed, since RunJob compares the project
      // file with what the dialog showed at the moment of storing.
      accessory.item = z.RowItem[static_cast<size_t>(row)];
      accessory.label = vb::Replace(z.lblbesch[row].Caption(), "&", "");
      accessory.quantity = z.txtAnz[row].Text();
      accessory.price = z.lblPreis[row].Caption();
      accessory.number = z.txtPos.Text();
      Say("  accessory dialog: store row " + std::to_string(row) + " (" + accessory.label + ", quantity " +
          accessory.quantity + ", unit price " + accessory.price + ") as " + accessory.number + " " +
          z.cmbPosArt.Text());
      Press(z.cmdSave[row]);
      accessory.stored = true;
    }
    if (!accessory.stored) Say("  accessory dialog: no row can be stored");
    // The dialog is asked whether it is still open before its closing button is pressed, so a
    // store that has already closed it is not followed by a second close.
    if (z.Visible()) Press(z.cmdDone);
  }
};

int RunJob(const JobOptions& options, int& argc, char** argv) {
  JobRun run("vcx-mainjob", options, argc, argv);
  Person person(run.Drawing());
  const std::string project = run.Begin(person);

  // The job plays the program file VCXDIM beside it: its language file and
  // its settings file are the program's.
  run.PlayProgram("VCXDIM");
  vcx::InstallFlowControllerProgram();
  Say("0. Start as automation server: the start-up returns at once, no window yet");
  Check(vcx::Main("", /*startedAsServer=*/true) == 0, "the automation start failed");
  // The exit code alone would not show this, because an ordinary start without a project also
  // returns 0. The window belongs to the first step, where OpenFile loads it.
  Check(!ui::LoadedDefault<vcx::VCX_DIM>(), "the automation start opened a window");
  // Declared before the block because the PositionSaved handler below keeps a reference to it, so
  // the list has to outlive the automation object.
  std::vector<std::string> events;
  // These outlive the block below, since the re-pricing run and the closing report need the
  // sections and file paths after the automation object is gone.
  std::string section, accessorySection, pdfSheet, pdfList, csv;
  {
    // The inner block sets the life of the automation object: its end is the release of the class,
    // and the check behind the block looks at what the release did to the main window.
    vcx::clsInterOp app;
    app.PositionSaved = [&](std::string& position) {
      events.push_back(position);
      Say("  event PositionSaved: " + position);
    };

    Say("1. OpenFile");
    app.OpenFile(project);
    vcx::VCX_DIM* main = ui::LoadedDefault<vcx::VCX_DIM>();
    // The next line dereferences the pointer, so this check has to stay in front of it.
    Check(main != nullptr, "the main window did not open on the project");
    vcx::VCX_DIM& w = *main;
    const int positionsBefore = ListRows(w);
    Check(positionsBefore > 0, "the position list is empty on the project");
    Say("  main window \"" + w.Caption() + "\", handle " + std::to_string(app.GetHwnd()) + ", " +
        std::to_string(positionsBefore) + " positions in the list");

    // 800 m3/h of round controllers, at most 100 Pa and 55 dB(A) in the
    // duct, under the proposed number.
    const std::string number = w.Text1[8].Text();
    Check(!number.empty(), "the main window proposes no position number");
    Say("2. NewOptimization: round controllers, 800 m3/h, at most 100 Pa and 55 dB(A) in the duct, position " +
        number);
    // Pressure and sound power are handed over in tenths and the volume flow in whole m3/h: 1000
    // becomes 100 Pa and 550 becomes 55 dB(A), while 800 stays 800. The next check reads the
    // converted values from the fields, where an unset diameter has to stay empty.
    Check(app.NewOptimization(800, 1000, 550, number, 0, -1, 0) == 0,
          "NewOptimization refused the request: " + app.GetLastError());
    Check(w.Text1[0].Text() == "800" && w.Text1[1].Text() == "100" && w.Text1[3].Text() == "55" &&
              w.Text1[5].Text().empty() && w.Text1[8].Text() == number,
          "NewOptimization wrote volume flow \"" + w.Text1[0].Text() + "\", pressure \"" + w.Text1[1].Text() +
              "\", sound power \"" + w.Text1[3].Text() + "\", diameter \"" + w.Text1[5].Text() + "\", number \"" +
              w.Text1[8].Text() + "\"");
    Check(w.cmbTypen.ListCount() > 0, "the type list is empty after NewOptimization");
    std::string types;
    for (int i = 0; i < w.cmbTypen.ListCount(); ++i) {
      // A place in the type list is not a type number, because the list holds only the types on
      // offer. TypeListMap translates the one into the other.
      const std::int32_t type = w.TypeListMap[static_cast<size_t>(i)];
      Check(vcx::IsRoundType(type), "the type list offers the rectangular type " + vcx::TypeCode(type));
      types += (i ? ", " : "") + vcx::TypeCode(type);
    }
    Say("  fields: volume flow " + w.Text1[0].Text() + ", pressure difference " + w.Text1[1].Text() +
        ", sound power " + w.Text1[3].Text() + ", position " + w.Text1[8].Text() + "; types " + types +
        ", chosen \"" + w.cmbTypen.Text() + "\", drive \"" + vb::Trim(w.cmbAntriebe.Text()) + "\"");

    Say("3. StartOptimization");
    app.StartOptimization();
    ui::FlexGrid& g = w.FGErgebnis;
    Check(ResultRows(w) > 0, "the calculation gave no result rows");
    // The checks below and SelectedRow read the row at Row(), and an index under FixedRows() would
    // give them the headings.
    Check(g.Row() >= g.FixedRows(), "no result row is selected");
    Check(vb::Trim(g.TextMatrix(g.Row(), kFlow)) == "800", "the selected row is not for 800 m3/h");
    Check(ShownCents(g.TextMatrix(g.Row(), kPrice)) > 0, "the selected row has no price");
    int evaluated = 0;
    // Both loops start behind the fixed rows and columns, since the headings there would otherwise
    // count as filled cells and an empty matrix would pass.
    for (int r = w.FGSizes.FixedRows(); r < w.FGSizes.Rows(); ++r)
      for (int c = w.FGSizes.FixedCols(); c < w.FGSizes.Cols(); ++c)
        if (!vb::Trim(w.FGSizes.TextMatrix(r, c)).empty()) ++evaluated;
    Check(evaluated > 0, "the size matrix shows no evaluated size");
    Say("  " + std::to_string(ResultRows(w)) + " result rows; selected row " + std::to_string(g.Row()) + ": " +
        SelectedRow(g));
    Say("  size matrix: " + std::to_string(w.FGSizes.Cols() - w.FGSizes.FixedCols()) + " sizes, " +
        std::to_string(evaluated) + " cells filled; status line \"" + w.lblStatus.Caption() + "\"");
    ui::user::ClickTab(w.SSTab2, 0);
    run.Snapshot(w, "the main window");

    // The person takes the quietest size in the duct.
    int quietest = g.FixedRows();
    // The strict comparison keeps the first of several equally quiet rows. The comma is turned
    // into a point because Val stops reading at a comma: "42,5" and "42,1" would both read as 42
    // and count as equal.
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
      if (vb::Val(vb::Replace(g.TextMatrix(r, kInDuct), ",", ".")) <
          vb::Val(vb::Replace(g.TextMatrix(quietest, kInDuct), ",", ".")))
        quietest = r;
    Say("4. Choose the quietest row (" + std::to_string(quietest) + ") and store it as a position with a factory "
        "setting (to-position button, store window)");
    ui::user::ClickCell(g, quietest, kType);
    Check(g.Row() == quietest, "the result row " + std::to_string(quietest) + " cannot be chosen");
    // The row index alone would not show that the window took up the choice. The flow label has to
    // follow the clicked row as well.
    Check(w.lblErg[0].Caption() == vb::Trim(g.TextMatrix(quietest, kFlow)),
          "choosing the row did not show its values (flow \"" + w.lblErg[0].Caption() + "\")");
    Say("  chosen: " + SelectedRow(g));
    // These are kept as copies because the accessory step calculates another type and refills the
    // same grid. The load check later compares the restored row and type with them.
    const std::string rowType = vb::Trim(g.TextMatrix(g.Row(), kType));
    const std::string typeShown = w.cmbTypen.Text();
    const std::string rowWidth = vb::Trim(g.TextMatrix(g.Row(), kWidth));
    const long long rowPrice = ShownCents(g.TextMatrix(g.Row(), kPrice));
    const size_t before = events.size();
    ui::user::Click(w.cmdToPos);
    Check(events.size() == before + 1,
          "storing the row raised " + std::to_string(events.size() - before) + " events instead of one");
    // The event text is the section, a blank and a letter. Taking the last 2 characters off
    // "VCX000 I" gives VCX000, the section that the rest of the job works with.
    Check(vb::Right(events.back(), 2) == " I" && vb::Left(events.back(), 3) == "VCX",
          "storing the row raised \"" + events.back() + "\"");
    section = vb::Left(events.back(), vb::Len(events.back()) - 2);
    // The section is captured by reference and the key is looked up at each call, so this lambda
    // keeps reading the controller's position. The accessory position gets a lambda of its own.
    const auto value = [&](const std::string& key) { return IniGetValue(section, key, "", 0, project); };
    Check(!value("BEST").empty(), "the stored section " + section + " is not in the project file");
    Check(value("Position") == number + "^N", section + " holds Position=" + value("Position"));
    Check(value("Typ") == rowType && value("Bm") == rowWidth,
          section + " holds Typ=" + value("Typ") + ", Bm=" + value("Bm") + " for the row " + rowType + " " + rowWidth);
    // Prei1 is the price of one piece and Preis that of the whole quantity, so both equal the
    // row's price only for a single piece. The accessory check below shows the two apart.
    Check(PriceCents(value("Prei1")) == rowPrice && PriceCents(value("Preis")) == rowPrice,
          section + " holds Prei1=" + value("Prei1") + ", Preis=" + value("Preis") + " for the row's price " +
              g.TextMatrix(g.Row(), kPrice));
    // Has to come before the order code check: with an empty mode that check would look for a mere
    // "-" and could pass without a setting.
    Check(!person.settingMode.empty(), "the store window offered no factory setting for " + rowType);
    Check(value("Einstellung") == person.settingShown,
          section + " holds Einstellung=" + value("Einstellung") + " where the window showed " + person.settingShown);
    Check(vb::InStr(value("BEST"), "-" + person.settingMode) > 0,
          "the order code " + value("BEST") + " does not name the setting " + person.settingMode);
    Check(!value("Eingaben").empty() && !value("LWAin").empty(), section + " holds no inputs or no levels");
    Check(ListRows(w) == positionsBefore + 1, "the position list does not show the new position");
    Say("  " + section + ": " + value("BEST") + ", Einstellung=" + value("Einstellung") + ", Prei1=" +
        value("Prei1") + ", Preis=" + value("Preis"));

    // Mounting sets for twelve controllers of the sliding-sleeve type, of
    // the size the calculation chooses for the same flow.
    Say("5. Accessories: type XTL1 (selection page), 800 m3/h, 100 Pa and 12 pieces typed, calculation, "
        "accessory button");
    ui::user::ClickTab(w.SSTab1, 0);
    // Stays -1 when the type is not offered, and the check below stops that value from being used
    // as a list index.
    int xtl1 = -1;
    for (int i = 0; i < w.cmbTypen.ListCount(); ++i)
      if (w.TypeListMap[static_cast<size_t>(i)] == vcx::kXTL1) xtl1 = i;
    Check(xtl1 >= 0, "the type list does not offer XTL1");
    ui::user::SelectItem(w.cmbTypen, xtl1);
    Check(vcx::ControllerSizeData.Type == vcx::kXTL1, "choosing XTL1 in the type list did not change the type");
    // Colours are red + 256 * green + 65536 * blue, so full green is 256 * 255 = 65280.
    Check(w.cmdAddOn.Enabled() && w.cmdAddOn.BackColor() == 65280,
          "the accessory button is not enabled and green for XTL1");
    ui::user::ClickTab(w.SSTab1, 1);
    Check(ui::user::Focus(w.Text1[0]), "the volume flow field takes no focus");
    ui::user::Type(w.Text1[0], "800");
    Check(ui::user::Focus(w.Text1[1]), "the pressure difference field takes no focus");
    ui::user::Type(w.Text1[1], "100");
    Check(ui::user::Focus(w.Text1[7]), "the quantity field takes no focus");
    ui::user::Type(w.Text1[7], "12");
    // Reading the fields back tells replaced text from appended text: typing into a field that
    // still held 800 could otherwise leave 800800.
    Check(w.Text1[0].Text() == "800" && w.Text1[1].Text() == "100" && w.Text1[7].Text() == "12",
          "the fields read \"" + w.Text1[0].Text() + "\", \"" + w.Text1[1].Text() + "\" and \"" +
              w.Text1[7].Text() + "\" after typing");
    ui::user::Click(w.cmdCALC);
    Check(ResultRows(w) > 0 && g.Row() >= g.FixedRows(), "the calculation for XTL1 gave no chosen row");
    Check(vb::Trim(g.TextMatrix(g.Row(), kType)) == "XTL1", "the chosen row is no XTL1: " + SelectedRow(g));
    const std::string accessoryWidth = vb::Trim(g.TextMatrix(g.Row(), kWidth));
    Say("  " + std::to_string(ResultRows(w)) + " result rows; chosen " + SelectedRow(g));
    // Storing an accessory raises no event that names its section, so the sections are noted
    // before the dialog opens and the new one is found by comparison.
    const std::vector<std::string> sectionsBefore = StoredSections(project, "[VCX");
    const size_t eventsBefore = events.size();
    const int listBefore = ListRows(w);
    ui::user::ClickTab(w.SSTab1, 0);
    ui::user::Click(w.cmdAddOn);
    // The click returns after Person has answered the modal dialog, so its accessory record is
    // complete here and the dialog must already be unloaded.
    Check(!ui::LoadedDefault<vcx::frmZUBEH>(), "the accessory dialog is still loaded after its close");
    Check(person.accessory.stored, "the accessory dialog offered no row that can be stored");
    Check(person.accessory.controllers == "12", "the accessory dialog counts " + person.accessory.controllers +
                                                    " controllers, not the 12 of the main window");
    Check(person.accessory.width == accessoryWidth, "the accessory dialog took the size " + person.accessory.width +
                                                        " where the main window chose " + accessoryWidth);
    // With VCX000 and VCX001 noted before, a VCX002 found now is the accessory position. A second
    // new section meets an accessorySection that is already set and fails the check.
    for (const std::string& s : StoredSections(project, "[VCX"))
      if (std::find(sectionsBefore.begin(), sectionsBefore.end(), s) == sectionsBefore.end()) {
        Check(accessorySection.empty(), "the accessory dialog stored more than one position");
        accessorySection = s;
      }
    Check(!accessorySection.empty(), "the accessory dialog stored no position");
    Check(events.size() == eventsBefore, "the accessory store raised a PositionSaved event");
    const auto accessoryValue = [&](const std::string& key) {
      return IniGetValue(accessorySection, key, "", 0, project);
    };
    {
      // The order code of the item for the size stored, as the catalogue
      // gives it.
      const vcx::ControllerSizeDataRecord kept = vcx::ControllerSizeData;
      // AccessoryOrderCode is given the item alone and takes the size from the global record, so
      // the stored width is put there for this one call. The record has to be restored before the
      // later check that the dialog gave the main window its size back; otherwise that check would
      // see the width set here.
      vcx::ControllerSizeData.B = static_cast<std::int32_t>(vb::Val(accessoryWidth));
      const std::string code = vcx::AccessoryOrderCode(person.accessory.item);
      const long long quantity = static_cast<long long>(vb::Val(person.accessory.quantity));
      vcx::ControllerSizeData = kept;
      const long long unit = ShownCents(person.accessory.price);
      Check(accessoryValue("Position") == person.accessory.number + "^N",
            accessorySection + " holds Position=" + accessoryValue("Position"));
      Check(accessoryValue("Typ") == code && accessoryValue("BEST") == code,
            accessorySection + " holds Typ=" + accessoryValue("Typ") + ", BEST=" + accessoryValue("BEST") +
                " for the item " + code);
      Check(accessoryValue("BM") == accessoryWidth && vb::Val(accessoryValue("Anzahl")) == static_cast<double>(quantity),
            accessorySection + " holds BM=" + accessoryValue("BM") + ", Anzahl=" + accessoryValue("Anzahl"));
      // The total is worked out in whole cents: 12 pieces at 12.50 are 12 * 1250 = 15000, which is
      // 150.00. The unit price must be above 0 because an empty price reads as -1.
      Check(unit > 0 && PriceCents(accessoryValue("Prei1")) == unit &&
                PriceCents(accessoryValue("Preis")) == unit * quantity,
            accessorySection + " holds Prei1=" + accessoryValue("Prei1") + ", Preis=" + accessoryValue("Preis") +
                " for " + person.accessory.quantity + " x " + person.accessory.price);
      const std::string einga2 = accessoryValue("Einga2");
      // Three parts of the string are checked: the size at the start, the item with its quantity
      // somewhere inside, and the chosen item at the end. For width 160 and 12 pieces of item 2
      // they are "0:160,", "2:12," and "*2".
      Check(vb::Left(einga2, vb::Len("0:" + accessoryWidth + ",")) == "0:" + accessoryWidth + "," &&
                vb::Right(einga2, vb::Len("*" + std::to_string(person.accessory.item))) ==
                    "*" + std::to_string(person.accessory.item) &&
                vb::InStr(einga2, std::to_string(person.accessory.item) + ":" + person.accessory.quantity + ",") > 0,
            accessorySection + " holds Einga2=" + einga2);
      Check(!accessoryValue("Eingaben").empty(), accessorySection + " holds no inputs string");
    }
    Check(ListRows(w) == listBefore + 1, "the position list does not show the accessory position");
    Check(vcx::ControllerSizeData.Type == vcx::kXTL1 && std::to_string(vcx::ControllerSizeData.B) == accessoryWidth,
          "closing the accessory dialog did not put the main window's size back");
    Say("  " + accessorySection + ": " + accessoryValue("BEST") + ", Anzahl=" + accessoryValue("Anzahl") + ", BM=" +
        accessoryValue("BM") + ", Prei1=" + accessoryValue("Prei1") + ", Preis=" + accessoryValue("Preis") +
        ", Einga2=" + accessoryValue("Einga2") + "; no event, as for every accessory");

    Say("6. LoadPosition " + section + " (the stored controller back into the window)");
    app.LoadPosition(section);
    // The accessory step left the window on XTL1, so the global record and the list text must both
    // come back to what was noted when the controller was stored.
    Check(vcx::TypeCode(vcx::ControllerSizeData.Type) == rowType && w.cmbTypen.Text() == typeShown,
          "the load did not restore the type (\"" + w.cmbTypen.Text() + "\")");
    // The printing below uses the loaded results without another calculation, so they have to be
    // current at this point.
    Check(w.ResultsCurrent(), "the load left the results out of date");
    Check(w.Text1[0].Text() == "800", "the load did not restore the volume flow (field shows \"" +
                                          w.Text1[0].Text() + "\")");
    Check(ResultRows(w) > 0 && g.Row() >= g.FixedRows(), "the load gave no chosen result row");
    Check(vb::Trim(g.TextMatrix(g.Row(), kType)) == rowType && vb::Trim(g.TextMatrix(g.Row(), kWidth)) == rowWidth,
          "the load chose the row " + SelectedRow(g) + " instead of the stored size");
    Check(vcx::PositionLoaded != 0 && vcx::CurrentSection == section, "the window does not hold " + section +
                                                                          " as the loaded position");
    Say("  selected row " + std::to_string(g.Row()) + ": " + SelectedRow(g));

    Say("7. Print the data sheet (print button)");
    ui::user::ClickTab(w.SSTab2, 0);
    pdfSheet = run.Printed("VCX-datasheet.pdf", "the print button", [&] { ui::user::Click(w.cmdPrint); });
    Check(vb::InStr(w.lblStatus.Caption(), ".pdf") > 0, "the status line does not name the PDF: \"" +
                                                            w.lblStatus.Caption() + "\"");
    {
      const std::string text = PdfText(pdfSheet);
      CheckHolds(text, number, "the data sheet");
      CheckHolds(text, LngText("fraSettings"), "the data sheet");
      CheckHolds(text, vcx::SettingCodeText(person.settingMode), "the data sheet");
      // The setpoints are still those of the store window, because the accessory dialog is
      // answered in a branch that does not touch them.
      for (const std::string& setpoint : person.setpointsShown) CheckHolds(text, setpoint, "the data sheet");
      CheckHolds(text, vb::Trim(g.TextMatrix(g.Row(), kPrice)), "the data sheet");
      CheckHolds(text, "Erstellt mit VCXDIM", "the data sheet");
      std::string setpoints;
      for (const std::string& setpoint : person.setpointsShown) setpoints += " " + setpoint;
      Say("  the sheet shows position " + number + ", the factory setting \"" +
          vcx::SettingCodeText(person.settingMode) + "\"" + setpoints + " and the price " +
          vb::Trim(g.TextMatrix(g.Row(), kPrice)));
    }

    Say("8. Print the position list (position list tab, print button)");
    ui::user::ClickTab(w.SSTab2, 1);
    pdfList = run.Printed("VCX-positions.pdf", "the position list print button",
                          [&] { ui::user::Click(w.cmdpripos); });
    {
      const std::string text = PdfText(pdfList);
      for (int r = w.FGPoslist.FixedRows(); r < w.FGPoslist.Rows(); ++r)
        CheckHolds(text, w.FGPoslist.TextMatrix(r, kListNumber), "the printed position list");
      // Only the order code up to its first hyphen is expected in the printed list. The hyphen
      // added for the search makes a code without one count as a whole.
      CheckHolds(text, vb::Left(value("BEST"), vb::InStr(value("BEST") + "-", "-") - 1), "the printed position list");
      CheckHolds(text, "Summe", "the printed position list");
      Say("  the list shows all " + std::to_string(ListRows(w)) + " positions and their sum");
    }

    Say("9. Export the position list as CSV (menu)");
    csv = run.Exported("VCX-positions.csv", person, [&] { ui::user::Click(w.mnuCSVExport); });
    {
      // The export's default: a header line, then the program's own rows
      // with their whole order code.
      const std::vector<std::string> lines = FileLines(csv);
      int own = 0;
      // The project's list can also hold positions of other programs, and the default export
      // leaves them out. Hence the rows are counted by their section prefix and one line is added
      // for the header.
      for (int r = w.FGPoslist.FixedRows(); r < w.FGPoslist.Rows(); ++r)
        if (vb::Left(w.FGPoslist.TextMatrix(r, kListSection), 3) == "VCX") ++own;
      Check(static_cast<int>(lines.size()) == own + 1, "the CSV file has " + std::to_string(lines.size()) +
                                                           " lines for " + std::to_string(own) +
                                                           " own positions and the header");
      // The search skips the header line. Stepping past the first element is valid because the
      // count check above requires at least one line.
      Check(std::any_of(lines.begin() + 1, lines.end(),
                        [&](const std::string& l) {
                          return vb::InStr(l, value("BEST")) > 0 && vb::InStr(l, number) > 0;
                        }),
            "the CSV file has no row for " + number + " " + value("BEST"));
      // Cuts the kind mark off the stored number: in "01.002^N" the caret is at 7, so the first 6
      // characters, 01.002, remain.
      const std::string accessoryNumber = vb::Left(IniGetValue(accessorySection, "Position", "", 0, project),
                                                   vb::InStr(IniGetValue(accessorySection, "Position", "", 0, project), "^") - 1);
      const std::string accessoryCode = IniGetValue(accessorySection, "BEST", "", 0, project);
      Check(std::any_of(lines.begin() + 1, lines.end(),
                        [&](const std::string& l) {
                          // The quotes make the whole field match, so a short code or number is
                          // not found inside a longer one, such as 1 within 12.
                          return vb::InStr(l, "\"" + accessoryCode + "\"") > 0 &&
                                 vb::InStr(l, "\"" + accessoryNumber + "\"") > 0;
                        }),
            "the CSV file has no row for the accessory " + accessoryNumber + " " + accessoryCode);
      Say("  " + std::to_string(lines.size()) + " lines: the header and " + std::to_string(own) +
          " controller and accessory positions");
    }
    Say("10. Release the automation class (the program closes its windows)");
  }
  Check(!ui::LoadedDefault<vcx::VCX_DIM>(), "the main window is still open after the release");

  Say("11. Re-pricing run: VCXDIM -pu " + project);
  // Both stored sections are handed over, so the run is followed on a controller and on an
  // accessory position. It comes after the release, when the windows on this project are closed.
  RunRepricing("VCXDIM", project, "[VCX", "controller and accessory positions", {section, accessorySection});
  run.SayDone(person, {{"project", project},
                       {"data sheet (PDF)", pdfSheet},
                       {"list (PDF)", pdfList},
                       {"CSV export", csv}});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // RunJob is passed as a function and gets its options ready-made, so an option added to the
  // usage text here also has to be known where JobOptions is filled.
  return JobMain("vcx_mainjob", argc, argv, "usage: vcx_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]\n",
                 /*withProject=*/true, nullptr, RunJob);
}
