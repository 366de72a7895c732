// Loading a stored silencer position back into the main window: its
// inputs string applied token by token through the menus, lists and
// fields, its requirement line through the requirement dialog out of
// sight, then the calculation again with the stored size selected.
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/DIVERS.h"
#include "foundation/NumberTexts.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/SilencerSettings.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SnxDialogs.h"

namespace snx {

namespace {

constexpr int kSectionColumn = 25;

// The entry of the list that the test picks, the last one that passes.
template <typename Test>
void SelectLastMatch(ui::ComboBox& list, Test test) {
  int found = -1;
  for (int i = 0; i < list.ListCount(); ++i)
    if (test(list.List(i))) found = i;
  if (found >= 0) list.SetListIndex(found);
}

// A stored value beyond the Integer range lies on no search step: the
// hint shows rather than an overflow escaping the loader.
long Whole(double v) {
  return std::fabs(v) < 32767.5 ? static_cast<long>(vb::CInt(v)) : std::numeric_limits<std::int32_t>::max();
}

bool NoMultiple(long value, long step) { return step >= 1 && value % step != 0; }

}  // namespace

void SNX_DIM::FGPoslist_DblClick() {
  ui::FlexGrid& list = FGPosList;
  const int row = list.Row();
  if (row < list.FixedRows() || row >= list.Rows()) return;
  if (list.TextMatrix(row, 4).empty()) {
    ShowInfo("txtNotHere");
    return;
  }
  // The first press of the double click may have begun a drag.
  list.SetTag("");
  txtDrag.Drag(ui::vbCancelDrag);
  list.SetRedraw(true);
  if (FGErgebnis.Rows() > 2) {
    FGErgebnis.SetRow(2);
    FGErgebnis.Refresh();
  }
  StoredPositionLoaded = -1;
  gPositionSection.clear();
  const std::string section = list.TextMatrix(row, kSectionColumn);
  SilencerOptionsRecord& o = SilencerOptions;

  gEingaben = IniGetValue(section, "Eingaben", "", 0, gProjectFile);
  std::string rest = gEingaben;
  const auto next = [&rest](const char* separator = ",") { return SplitFirst(rest, separator); };

  // Perforated sheet and U-caps.
  std::string flags = vb::UCase(next());
  const std::string sheet = SplitFirst(flags, "&");
  o.PerforatedSheet = sheet == "LO" ? -1 : 0;
  o.UCaps = flags == "UK" ? -1 : 0;
  mnuLochBl.SetChecked(o.PerforatedSheet != 0);
  mnuUkappen.SetChecked(o.UCaps != 0);

  // Seal and pressure class choose the profile entry with the profile number.
  const std::int16_t seal = vb::UCase(next()) == "DI3" ? -1 : 0;
  const std::int16_t pressure = vb::UCase(next()) == "DR2" ? -1 : 0;
  const std::string profile = next();
  const std::int32_t number = static_cast<std::int32_t>(vb::Val(profile));
  for (int i : mnuBrdr.Indexes()) {
    mnuBrdr_Click(i);
    if (o.ProfileNumber == number && o.PressureClass2 == pressure && o.SealClass3 == seal) break;
  }
  // The profile entry clears the splits; the stored letters come after it.
  o.SplitBoth = profile.find('E') != std::string::npos ? -1 : 0;
  o.SplitWidth = profile.find('B') != std::string::npos ? -1 : 0;
  o.SplitHeight = profile.find('H') != std::string::npos ? -1 : 0;
  mnuTeilE.SetChecked(o.SplitBoth != 0);
  mnuTeilB.SetChecked(o.SplitWidth != 0);
  mnuTeilH.SetChecked(o.SplitHeight != 0);
  SetInputLimits();

  // Installation: free inlet 1, free outlet 2.
  int installation = next("#") == ">" ? 1 : 0;
  if (next() == "<") installation += 2;
  mnuEinbau_Click(installation);
  SilencerOptions.FreeInlet = (installation & 1) ? -1 : 0;
  SilencerOptions.FreeOutlet = (installation & 2) ? -1 : 0;

  // The series: its handler runs also when the list shows it already.
  const int series = next() == "Geh" ? 0 : 1;
  if (cmbTyp.ListIndex() == series)
    cmbTyp_Click();
  else
    cmbTyp.SetListIndex(series);
  const int thickness = static_cast<int>(vb::Val(next())) - 1;
  if (thickness >= 0 && thickness < cmbDick.ListCount()) cmbDick.SetListIndex(thickness);

  // The string keeps the point, the fields show the user's decimal mark
  // (the position number, field 19, keeps its points).
  for (int i = 0; i < 20; ++i) Text1[i].SetText(i == 19 ? next() : ShownCell(next()));
  Text1[18].SetText(IniGetValue(section, "Anzahl", "", 0, gProjectFile));
  std::string position = IniGetValue(section, "Position", "", 0, gProjectFile);
  Text1[19].SetText(SplitFirst(position, "^"));

  mnuGegRahm.SetChecked(next() == "GR");
  o.CounterFrame = mnuGegRahm.Checked() && mnuGegRahm.Enabled() ? -1 : 0;

  // The requirement may change the sound power field; it gets its stored text back.
  const std::string soundPower = Text1[12].Text();
  gEinga2 = IniGetValue(section, "Einga2", "", 0, gProjectFile);
  RequirementOff = gEinga2.empty() ? -1 : 0;
  frmAnforderung& req = ui::Default<frmAnforderung>();
  const double left = req.Left();
  req.SetLeft(left - 15 * ui::ScreenWidth());
  req.Show();
  RequirementLine stored;
  if (RequirementOff || !ReadRequirementLine(gEinga2, stored)) {
    req.cmdCancel_Click();
  } else {
    req.txtVol.SetText(ShownCell(stored.volumeFlow));
    req.txtdP.SetText(ShownCell(stored.pressure));
    req.txtUPM.SetText(ShownCell(stored.speed));
    if (req.Combo1.ListCount() > 0) req.Combo1.SetListIndex(0);
    SelectLastMatch(req.Combo2, [&](const std::string& entry) {
      return entry.compare(0, stored.fanType.size(), stored.fanType) == 0;
    });
    for (int i = 0; i < 8; ++i)
      if (req.Text2[i].Text() != ShownCell(stored.levels[static_cast<size_t>(i)]))
        req.Text2[i].SetText(ShownCell(stored.levels[static_cast<size_t>(i)]));
    req.txtLW.SetText(ShownCell(stored.permittedLevel));
    // The fan name lies between the guillemets, so its commas are its own.
    SelectLastMatch(req.Combo1, [&](const std::string& entry) { return entry == stored.fanChoice; });
    req.cmdOK_Click();
  }
  req.SetLeft(left);
  Text1[12].SetText(soundPower);
  gPositionSection = section;

  // The stored size may no longer follow the user's search steps.
  const double hs = CellNumber(list.TextMatrix(row, 8));
  const double sps = CellNumber(list.TextMatrix(row, 6));
  const double dps = CellNumber(list.TextMatrix(row, 10));
  const SilencerSettingsRecord& s = SilencerSettings;
  const bool heightFixed = Text1[16].Text().find('=') != std::string::npos;
  const bool widthFixed = Text1[15].Text().find('=') != std::string::npos;
  const bool heightOff = NoMultiple(Whole(hs), s.dH) && NoMultiple(Whole(hs - 10), s.dH) &&
                         NoMultiple(Whole(hs + 10), s.dH) && !heightFixed && Whole(hs) != 155;
  const bool gapOff = NoMultiple(Whole(sps), s.dS) && !widthFixed && RequirementOff;
  const bool dropOff = (!(widthFixed || heightFixed) || !RequirementOff) && Text1[9].Text().empty() &&
                       s.dP <= 100 && dps > s.dP + 5;
  if (heightOff || gapOff || dropOff) ShowInfo("txtChgSet");

  StoredPositionLoaded = -1;
  KeepLoadedNumber = -1;
  ui::DoEvents();
  cmdCALC_Click();
  StoredPositionLoaded = -1;
  KeepLoadedNumber = -1;

  SelectedRowKey = {list.TextMatrix(row, 4), list.TextMatrix(row, 5), list.TextMatrix(row, 7),
                    list.TextMatrix(row, 8), list.TextMatrix(row, 9)};
  ui::FlexGrid& g = FGErgebnis;
  int found = -1;
  for (int r = 2; r < g.Rows() && found < 0; ++r)
    if (g.TextMatrix(r, 6) == SelectedRowKey.Hm && g.TextMatrix(r, 3) == SelectedRowKey.KA &&
        g.TextMatrix(r, 7) == SelectedRowKey.Lm && g.TextMatrix(r, 5) == SelectedRowKey.Bm &&
        g.TextMatrix(r, 2) == SelectedRowKey.KD)
      found = r;
  if (found < 0) found = g.Rows() > 2 ? 2 : 1;
  if (found < g.Rows()) g.SetRow(found);
  ui::DoEvents();
  FGErgebnis_SelChange();
  StoredPositionLoaded = -1;
}

}  // namespace snx
