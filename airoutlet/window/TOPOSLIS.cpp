#include "airoutlet/window/TOPOSLIS.h"

#include <array>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/core/PositionSection.h"
#include "airoutlet/model/Formulas.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/PriceList.h"
#include "airoutlet/model/TypeSetup.h"
#include "airoutlet/window/ARX.h"
#include "foundation/DIVERS.h"
#include "foundation/PositionStore.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "silencer/engine/SharedHelpers.h"

namespace {

constexpr int kSortColumn = 28;
constexpr int kSectionColumn = 29;

bool FreeNumbering() { return ProjectSortType() == "FREI"; }
bool GaebNumbering() { return ProjectSortType() == "GAEB"; }

bool SupplyOnlyColumn(int listColumn) {
  return (listColumn >= 12 && listColumn <= 16) || (listColumn >= 18 && listColumn <= 20) || listColumn == 24 ||
         listColumn == 25;
}

int RowOfSection(const ui::FlexGrid& g, const std::string& section) {
  return PositionGridRowOf(g, section, kSectionColumn);
}

// The octave-band text of the chosen result row.
std::string BandTextOf(const ui::FlexGrid& g, int row) {
  SetupType(vb::CInt(vb::Val(g.TextMatrix(row, rcTyp))), vb::CInt(vb::Val(g.TextMatrix(row, rcVar))),
            vb::CInt(vb::Val(g.TextMatrix(row, rcSiz))), OutletOptions.Supply, OutletOptions.DamperClosed,
            vb::CInt(vb::Val(g.TextMatrix(row, rcStutNR))));
  std::array<double, 8> spectrum{};
  OctaveSpectrum(spectrum, VelocityFromFlow(vb::Val(g.TextMatrix(row, rcVol))));
  return OctaveBandText(vb::Val(g.TextMatrix(row, rcLwa)), spectrum);
}

}  // namespace

TOPOSLIS::TOPOSLIS()
    : Form("TOPOSLIS", {.width = 5600, .height = 2400, .caption = "lbl2Pos", .borderStyle = ui::vbFixedDialog}) {
  txtPos.Change = [this] { txtPos_Change(); };
  txtANZ.Change = [this] { txtANZ_Change(); };
  txtPos.KeyPress = [this](int& KeyAscii) { txtPos_KeyPress(KeyAscii); };
  cmdNorm.Click = [this] { PositionSpeichern("N", true); };
  cmdAltM.Click = [this] { PositionSpeichern("A", true); };
  cmdAltO.Click = [this] {
    // An alternative takes the number of the position stored last.
    if (!PosNrEdited) txtPos.SetText(LastPosNr);
    PositionSpeichern("a", false);
  };
  cmdMay.Click = [this] { PositionSpeichern("E", false); };
  cmdCancel.SetCancel(true);
  cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void TOPOSLIS::Form_Load() {
  TranslateForm(*this);
  SetCaption(vb::Replace(Caption(), "&", ""));
}

void TOPOSLIS::Form_Activate() {
  ARX& main = ui::Default<ARX>();
  txtPos.SetText(main.Text1[15].Text());
  txtANZ.SetText(main.Text1[14].Text());
  if (!gPositionSection.empty() && txtPos.Text().empty())
    txtPos.SetText(PositionNumberOf(IniGetValue(gPositionSection, "Position", "", 0, gProjectFile)));
  const ui::FlexGrid& g = main.FGErgebnis;
  const std::string num = g.Row() >= 2 && g.Row() < g.Rows() ? g.TextMatrix(g.Row(), rcNum) : std::string();
  if (num.empty()) {
    if (txtANZ.Text().empty()) txtANZ.SetText("1");
    txtANZ.SetEnabled(true);
  } else {
    txtANZ.SetText(num);
    txtANZ.SetEnabled(false);
  }
  EnableKindButtons();
  // The window's own proposals are no edit by the user: only after them,
  // so that an alternative stored untouched takes the last number.
  PosNrEdited = 0;
  lblLast.SetCaption("(" + lblPos.Caption() + ": " + LastPosNr + ")");
}

// While it is open the window takes the focus back, so that it stays in
// front of the main window until it is closed.
void TOPOSLIS::Form_Deactivate() {
  if (Visible() && Enabled()) SetFocus();
}

void TOPOSLIS::EnableKindButtons() {
  // A quantity that the store would refuse keeps the buttons off, so that
  // no click looks like a store that did not happen.
  const bool usable = CheckTypedPosNr() == 0 && StoredQuantity(txtANZ.Text()) > 0;
  for (ui::CommandButton* b : {&cmdNorm, &cmdAltM, &cmdAltO, &cmdMay}) b->SetEnabled(usable);
}

void TOPOSLIS::txtPos_Change() {
  EnableKindButtons();
  PosNrEdited = -1;
  lblLast.SetCaption("");
}

void TOPOSLIS::txtANZ_Change() { txtPos_Change(); }

void TOPOSLIS::txtPos_KeyPress(int& KeyAscii) {
  if (KeyAscii == ',') KeyAscii = '.';
}

std::int16_t TOPOSLIS::CheckTypedPosNr() {
  const std::int16_t result = CheckPosNr(txtPos.Text());
  return vb::Val(txtANZ.Text()) > 0 ? result : 0;
}

void TOPOSLIS::cmdCancel_Click() {
  txtPos.SetText("");
  Hide();
}

void TOPOSLIS::Delete_Position(const std::string& section) {
  DeletePositionSections(section);
  if (PositionChanged) PositionChanged("D", section);
}

void TOPOSLIS::PositionSpeichern(const std::string& kind, bool checkNumberTaken) {
  ARX& main = ui::Default<ARX>();
  ui::FlexGrid& list = main.FGPosList;
  const ui::FlexGrid& results = main.FGErgebnis;
  const std::string number = txtPos.Text();

  if (PositionNumberOf(IniGetValue(gPositionSection, "Position", "", 0, gProjectFile)) != number || gPositionSection.empty())
    gPositionLoaded = false;

  std::string target;
  if (GaebNumbering() && checkNumberTaken) {
    const std::string found = IniFindSectionByValue(1, "Position", number + "^" + kind, gProjectFile);
    if (!found.empty()) {
      if (ui::MsgBox(LngTextML("ErrPosUsed"), ui::vbOKCancel | ui::vbInformation, LngText("lblinfo")) ==
          ui::vbCancel)
        return;
      target = found;
    }
  } else if (gPositionLoaded) {
    if (ui::MsgBox(LngTextML("ErrPosUsed"), ui::vbYesNo | ui::vbInformation, LngText("lblinfo")) == ui::vbYes)
      target = gPositionSection;
  }

  const double quantity = StoredQuantity(txtANZ.Text());
  if (quantity <= 0 || (number.empty() && !FreeNumbering())) return Finish();
  // Taking the number, choosing the free section name and writing are one
  // step under the project file's lock: another program storing at the
  // same time then either sees this position or waits for it: its number
  // check never looks at stale contents and it cannot choose the same
  // section.
  std::string section, change, refusal;
  bool taken = false;
  IniUnderLock(gProjectFile, [&] {
    // The number check of step 2 looked at the cached file; under the lock
    // the file is as it is on disk. A position that another program stored
    // under the number meanwhile (or took away) changes what the user was
    // asked about: nothing is stored, as when the numbering moved.
    if (GaebNumbering() && checkNumberTaken &&
        IniFindSectionByValue(1, "Position", number + "^" + kind, gProjectFile) != target) {
      LoadPositionList();
      refusal = kPosNrChangedKey;
      return false;
    }
    // A new section needs a free number below 1000; with all taken a store
    // would replace the position stored last.
    const bool newSection = target.empty() || target.compare(0, 3, kPositionPrefix) != 0;
    if (newSection && IniNextFreeNumber(kPositionPrefix, gProjectFile) >= 1000) {
      refusal = "txtProjectFull";
      return false;
    }
    if (!TakePosNr(&refusal)) return false;
    taken = true;
    main.Timer1.SetEnabled(false);
    try {
      if (os::FileDateTime(gProjectFile) != gProjectFileTime) LoadPositionList();
    } catch (const vb::Error&) {
    }

    // The free order place: an update keeps its own, a replacement takes the
    // replaced position's, a new position goes behind the others.
    std::string sortValue;
    if (!target.empty()) sortValue = IniGetValue(target, "SORT", "", 0, gProjectFile);
    int row = target.empty() ? -1 : RowOfSection(list, target);
    if (row < 0) {
      list.SetRows(list.Rows() + 1);
      row = list.Rows() - 1;
    }
    if (sortValue.empty() || !vb::IsNumeric(sortValue)) sortValue = std::to_string(row - list.FixedRows());
    list.SetRow(row);

    const int r = results.Row();
    const bool supply = OutletOptions.Supply != 0;
    list.SetTextMatrix(row, 0, number);
    list.SetTextMatrix(row, 1, kind);
    list.SetTextMatrix(row, 2, std::to_string(static_cast<long>(quantity)));
    for (int c = rcTyp; c <= rcTemp; ++c) {
      const int listColumn = c + 2;
      list.SetTextMatrix(row, listColumn, !supply && SupplyOnlyColumn(listColumn) ? "" : results.TextMatrix(r, c));
    }

    // Prices: an empty price cell is a configuration without a price, which
    // stays without one rather than becoming a negative number.
    std::string total, unit;
    const std::string priceCell = results.TextMatrix(r, rcPreis);
    if (!vb::Trim(priceCell).empty()) {
      const double price = StrToDbl(priceCell);
      if (results.TextMatrix(r, rcNum).empty())
        total = PositionPriceText(price * quantity, PriceDecimals());
      else
        total = FmtDec2(price);
      unit = FmtDec2(vb::Val(total) / quantity);
    }
    list.SetTextMatrix(row, 26, unit);
    list.SetTextMatrix(row, 27, total);

    if (!target.empty() && target.compare(0, 3, kPositionPrefix) == 0) {
      section = target;
      change = "U";
    } else {
      if (!target.empty()) Delete_Position(target);
      section = kPositionPrefix + vb::Format(IniNextFreeNumber(kPositionPrefix, gProjectFile), "000");
      change = "I";
    }
    list.SetTextMatrix(row, kSortColumn, sortValue);
    list.SetTextMatrix(row, kSectionColumn, section);

    std::string bands;
    try {
      bands = BandTextOf(results, r);
    } catch (const vb::Error&) {
      // A row the model cannot set up again keeps its position without bands.
    }
    // The whole body at once, so that the keys stand in their fixed order
    // and an update leaves no key of the old body behind.
    std::string body = std::string("Version=") + kPositionVersion;
    body += "\r\nPosition=" + list.TextMatrix(row, 0) + "^" + kind;
    const auto& keys = PositionRowKeys();
    for (size_t i = 0; i < keys.size(); ++i)
      body += "\r\n" + keys[i] + "=" + list.TextMatrix(row, 2 + static_cast<int>(i));
    body += "\r\nEingaben=" + gEingaben;
    body += "\r\nRaumName=" + main.txtRaumName.Text();
    body += "\r\nLWAex=" + bands;
    IniPutSection(section, body, gProjectFile);
    return true;
  });
  if (!taken) {
    if (!refusal.empty()) ShowInfo(refusal);
    return Finish();
  }

  LoadPositionList();
  if (PositionChanged) PositionChanged(change, section);
  main.Timer1.SetEnabled(true);
  Finish();
}

void TOPOSLIS::Finish() {
  Hide();
  ARX& main = ui::Default<ARX>();
  main.ZeileFett();
  try {
    main.Text1[15].SetFocus();
    main.SetFocus();
  } catch (const vb::Error&) {
    // A main window that cannot take the focus now keeps what it has.
  }
}
