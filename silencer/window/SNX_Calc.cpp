// The calculation command of the main window and the deletion of a
// stored position.
#include <cmath>
#include <cstdlib>

#include "foundation/DIVERS.h"
#include "foundation/NumberTexts.h"
#include "foundation/ProgramContext.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"
#include "silencer/engine/InputsString.h"
#include "silencer/engine/Optimization.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/SilencerSettings.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SnxDialogs.h"
#include "silencer/window/TOPOSLIS.h"

namespace snx {

namespace {

// Runs a calculation from the input fields to a chosen result row, and deletes a stored position
// from the project file. The calculation validates the fields, reads the limits, refuses
// impossible requests, searches into the result grid, then reports, sorts and selects. Refusals
// are collected in SilencerCalcErrors and told in one box, while sizes that failed are gathered in
// SizeFaults. Deleting renumbers the later positions under the file lock and then reloads the
// list.
constexpr int kSortColumn = 24;
constexpr int kSectionColumn = 25;
constexpr int kCalcHelpContext = 200;

// Rounds to a whole number first, so that the stored text has no decimal part.
std::string WholeText(double v) { return vb::CStr(static_cast<double>(vb::CLng(v))); }

}  // namespace

void SNX_DIM::FocusField(int index) {
  ui::TextBox& box = Text1[index];
  if (box.CanFocusNow()) box.SetFocus();
}

void SNX_DIM::cmdCALC_Click() {
  ui::FlexGrid& g = FGErgebnis;
  SilencerOptionsRecord& o = SilencerOptions;
  // 1.
  o.SeriesQLM = vb::Left(cmbTyp.Text(), 4) == "QLM " ? -1 : 0;
  // 2.
  for (int i = 0; i < 20; ++i) {
    bool cancel = false;
    // The first refused field ends the run here, before the earlier result rows are touched.
    Text1_Validate(i, cancel);
    if (cancel) return;
  }
  // 3.
  if (Text1[9].Text().empty() && SilencerSettings.dP <= 100 && !RequirementOff &&
      vb::InStr(Text1[15].Text(), "=") == 0 && vb::InStr(Text1[16].Text(), "=") == 0)
    FillInField(9, std::to_string(SilencerSettings.dP));
  // 4.
  SilencerCalcErrors.fill(0);
  // 5.
  std::int16_t ok = 0;
  ReadInputs(ok);
  if (!ok) {
    ShowInfo(vb::Replace(LngText("ErrDEorS"), "\\n", "\r\n"));
    StoredPositionLoaded = 0;
    return;
  }
  const SearchBounds& lo = SearchLowerLimit;
  const SearchBounds& up = SearchUpperLimit;
  // 6.
  bool stop = false;
  // Both lower limits must be exceeded; 2400 wide or 1800 high alone still passes.
  if (o.SeriesQLM && lo.Bm > 2400 && lo.Hm > 1800) {
    SilencerCalcErrors[6] = 1;
    stop = true;
  }
  // Only a request with fixed width, count and gap can be tested beforehand. The flag starts set
  // and is cleared by a thickness that fills the width to less than KA. With Bm 1200, Sp 200 and
  // KA 4, KD 100 gives 300 * 4 = 1200 and fits; with Bm 1250 it is 50 off and KD 200 is 350 off,
  // so neither does.
  if (lo.Bm == up.Bm && lo.KA == up.KA && lo.Sp == up.Sp) {
    SilencerCalcErrors[1] = 1;
    for (std::int32_t t = lo.KD; t <= up.KD; t += 100)
      if (std::abs(lo.Bm - (lo.Sp + t) * lo.KA) < lo.KA) SilencerCalcErrors[1] = 0;
    if (SilencerCalcErrors[1]) stop = true;
  }
  // The test for dS > 0 comes first because the remainder can't be taken by zero. With dS 50 a gap
  // of 210 is refused.
  if (!RequirementOff && SilencerSettings.dS > 0 && vb::CLng(CellNumber(Text1[13].Text())) % SilencerSettings.dS != 0) {
    SilencerCalcErrors[5] = 1;
    stop = true;
  }
  bool searched = false;
  if (!stop) {
    // 7.
    if (!RequirementOff) {
      gEinga2 = BuildRequirementLine(CurrentRequirementLine());
    } else {
      gEinga2.clear();
      if (!Text1[14].Text().empty() && lo.KD == up.KD && lo.Bm > FieldMinimum[15] && lo.KA > 0) {
        // The gap follows from the width when count and thickness are fixed: 1200 / 4 - 100 = 200.
        // KA > 0 above guards the division. The result passes the same validation as a typed gap;
        // if that refuses it, the count is emptied and the run ends.
        FillInField(13, WholeText(static_cast<double>(vb::IntDiv(lo.Bm, lo.KA) - lo.KD)));
        bool cancel = false;
        Text1_Validate(13, cancel);
        if (cancel) {
          Text1[14].SetText("");
          return;
        }
      }
    }
    // 8.
    if (up.Lm < lo.Lm) {
      // This return comes before the button is disabled and the hourglass set, so nothing has to
      // be put back.
      ShowInfo("ErrLang");
      return;
    }
    // 9.
    cmdCALC.SetEnabled(false);
    SetMousePointer(ui::vbHourglass);
    VolumeFlowGiven = CellNumber(Text1[8].Text()) > 0 ? -1 : 0;
    // Pending events run here. The button is already disabled, so a second click can't start a run
    // inside this one.
    ui::DoEvents();
    g.SetRedraw(false);
    // Rows 0 and 1 are headings and stay. Results start at row 2, which is why Rows() > 2 means
    // something was found.
    if (g.Rows() > 2) {
      g.SetTopRow(2);
      g.SetRows(2);
    }
    // 10.
    SizeFaults.clear();
    if (RequirementOff)
      RunOptimization();
    else
      RequirementSearch();
    // Tells a run that was refused from one that searched; both end in step 12 when there are no
    // rows.
    searched = true;
    // 11.
    g.SetForeColor(0);
    InputFieldTexts fields;
    // The fields show the user's decimal mark, the string keeps the point
    // (its fields are separated by commas).
    for (int i = 0; i < 20; ++i) fields[static_cast<size_t>(i)] = StoredCell(Text1[i].Text());
    // Built after the search, so values the run itself put into the fields, such as an empty
    // pressure drop, are included.
    gEingaben = BuildInputsString(o, cmbDick.ListIndex(), fields);
    SetMousePointer(ui::vbDefault);
    g.SetRedraw(true);
    if (g.Rows() > 2) FitGridColumns(g);
  }
  // 12.
  if (!searched || g.Rows() <= 2) {
    // Also when the run left the grid empty itself: the figures and the
    // sketch of the row chosen before go with it.
    LeereGrid(g);
    std::string lines;
    for (int i = 0; i < 7; ++i)
      if (SilencerCalcErrors[static_cast<size_t>(i)]) lines += LngText("ErrCalc" + std::to_string(i)) + "\r\n";
    // No flag is set when the search ran and reported its own finding; then no second box appears.
    if (!lines.empty()) {
      const std::string text = LngText("ErrStart") + "\r\n" + lines + "\r\n" + LngText("ErrEnde");
      ui::MsgBox(vb::Replace(text, "\\n", "\r\n"), ui::vbInformation | ui::vbMsgBoxHelpButton, LngText("lblInfo"),
                 gHelpFile, kCalcHelpContext);
    }
  }
  // Sizes that could not be worked out, once for the whole run.
  if (!SizeFaults.empty()) {
    std::string text = LngTextML("ErrArith");
    for (const std::string& f : SizeFaults) text += "\r\n" + f;
    ui::MsgBox(text, ui::vbExclamation, LngText("lblInfo"));
    SizeFaults.clear();
  }
  // 13.
  SSTab1.SetTab(0);
  const bool rows = g.Rows() > 2;
  if (rows) {
    // Sorting changes the row numbers, so it must come before the first row is picked.
    SortResultGrid();
    // The row chosen first keeps the limits where a row does.
    const int first = VolumeFlowGiven ? FirstRowWithinLimits(g) : 2;
    g.SetRow(first);
    g.SetCol(0);
    g.SetColSel(g.Cols() - 1);
    if (g.CanFocusNow()) g.SetFocus();
  }
  ui::DoEvents();
  // Called directly so that the details are brought up to date also when there is no row to
  // select.
  FGErgebnis_SelChange();
  cmdCALC.SetEnabled(true);
  cmdTOerg.SetEnabled(rows);
  cmdToPos.SetEnabled(rows);
  // A new requirement can be made from the levels this run leaves.
  ui::Default<frmErgebnis>().Command1.SetEnabled(true);
  StoredPositionLoaded = 0;
}

void SNX_DIM::cmddelpos_Click() {
  ui::FlexGrid& g = FGPosList;
  const int row = g.Row();
  // Heading rows and an empty choice fall through to the end, where the timer is switched on
  // again.
  if (row >= g.FixedRows() && row < g.Rows()) {
    const std::string number = g.TextMatrix(row, 0);
    const int answer = ui::MsgBox(vb::Replace(LngText("lblsuredp"), "%s", number),
                                  ui::vbYesNo | ui::vbDefaultButton2, LngText("lblInfo"));
    if (answer == ui::vbYes) {
      // The timer rests while the file and list change; the last line restarts it on every path.
      Timer1.SetEnabled(false);
      const std::string section = g.TextMatrix(row, kSectionColumn);
      // Renumbering and deleting are one step under the project file's
      // lock, worked out from the file as it is then, so that a position
      // another program stored meanwhile keeps its place.
      bool gone = false;
      IniUnderLock(gProjectFile, [&] {
        // An empty BEST means the position was deleted meanwhile. Nothing is renumbered then, or
        // the later ones would move up twice.
        if (IniGetValue(section, "BEST", "", 0, gProjectFile).empty()) {
          gone = true;
          return false;
        }
        // Read before Delete_Position removes the section, and from the file because the list may
        // be out of date.
        const double removed = vb::Val(IniGetValue(section, "SORT", "", 0, gProjectFile));
        std::string names = IniGetSectionNames(gProjectFile);
        while (!names.empty()) {
          const std::string name = SplitFirst(names, "\r\n");
          if (name.empty() || vb::UCase(name) == vb::UCase(section)) continue;
          // Sections without BEST, such as ABOUT or a position's texts, are no positions and keep
          // their entries. Removing SORT 3 turns 4, 5 and 6 into 3, 4 and 5, while 1 and 2 stay.
          if (IniGetValue(name, "BEST", "", 0, gProjectFile).empty()) continue;
          const std::string sort = IniGetValue(name, "SORT", "", 0, gProjectFile);
          if (!sort.empty() && vb::Val(sort) > removed)
            IniPutValue(name, "SORT", WholeText(vb::Val(sort) - 1), gProjectFile);
        }
        ui::Default<TOPOSLIS>().Delete_Position(section);
        return true;
      });
      // Told only after the lock is released, so other programs don't wait while the box is open.
      if (gone) ShowInfo("txtPosGone");
      // Done in both cases, so the list also loses a position that was already gone.
      IniReload(gProjectFile);
      LoadPositionList();
    }
  }
  Timer1.SetEnabled(true);
}

}  // namespace snx
