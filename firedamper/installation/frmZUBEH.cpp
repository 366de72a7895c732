/*
 * Runs a dialog that prices the accessories of the current fire damper and stores a chosen one as
 * a position of its own in the project file. The size lists write straight into the shared
 * DamperTypeData, which the dialog copies on loading and puts back on closing. A size change runs
 * from width through height and length to UpdateAccessoryRows, which sets quantities and prices
 * and, through txtANZ_Change, the sum. Setting a control from code can raise its handler, so the
 * order of the assignments matters throughout. A stored position is read back from the string that
 * AccessoryInputs builds.
 */
#include "firedamper/installation/frmZUBEH.h"

#include <algorithm>
#include <exception>

#include "firedamper/installation/AccessoryHost.h"
#include "firedamper/model/AccessoryCatalogue.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/modFDXPreis.h"
#include "foundation/AccessoryRows.h"
#include "foundation/DIVERS.h"
#include "foundation/NumberBox.h"
#include "foundation/PositionTotal.h"
#include "foundation/PriceListHeader.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/StoreWindowForm.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/frontend.h"
#include "platform/grid.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace fdx {

namespace {

constexpr const char* kPrefix = "FDXD";
constexpr double kRowStep = 330;

std::string ProjectValue(const std::string& section, const char* key, const char* def = "") {
  return IniGetValue(section, key, def, 0, gProjectFile);
}

// A stored position is number, caret and kind letter: "12.3^N" gives "12.3". A text without a
// caret comes back whole.
std::string NumberPart(const std::string& position) {
  const size_t caret = position.find('^');
  return caret == std::string::npos ? position : position.substr(0, caret);
}

// A whole number of a typed text (the leading number, halves to even); a
// text beyond the range counts as none.
std::int32_t WholeOf(const std::string& text) {
  try {
    return vb::CLng(vb::Val(text));
  } catch (const vb::Error&) {
    return 0;
  }
}

// A number as the project file holds it: a point as decimal mark, up to
// 15 significant digits, no trailing zeros.
std::string PlainNumber(double value) { return vb::Replace(vb::CStr(value), ",", "."); }

// The 4 is the length of kPrefix; a longer or shorter prefix needs this number changed with it, or
// no section would be recognised.
bool IsOwnSection(const std::string& section) { return vb::Left(section, 4) == kPrefix; }

// Removes a position with its free text and its second part.
void DeletePosition(const std::string& section) {
  // The name of the second part is held in the section itself, so it has to be read before that
  // section is deleted.
  const std::string part2 = ProjectValue(section, "PART2");
  IniDeleteSection(section, gProjectFile);
  IniDeleteSection(section + "T1", gProjectFile);
  if (!part2.empty()) IniDeleteSection(part2, gProjectFile);
}

}  // namespace

// The hundreds come from integer division: a width of 650 gives 6 and so "600". Kind 26 yields
// "625" for that width, but "625-800" for 850, and "A " goes in front when AirDirection is 1.
// withHeight is cleared on entry and set only by the default branch for types that are not round,
// so the caller can rely on it after each call.
std::string AccessorySizeText(std::int32_t kind, bool& withHeight) {
  const auto& d = DamperTypeData;
  const std::string prefix = DamperSelection.AirDirection == 1 ? "A " : "";
  const std::string hundreds = std::to_string(d.B / 100) + "00";
  withHeight = false;
  switch (kind) {
    case 8: case 9: return "140";
    case 10: return "210";
    case 20: case 21: case 22: case 23: return std::to_string(d.L);
    case 24: case 25: case 28: case 29: return prefix + hundreds;
    case 26: case 30: return prefix + "625" + (d.B / 100 != 6 ? "-" + hundreds : "");
    case 27: case 31: return prefix + "600" + (d.B / 100 != 6 ? "-" + hundreds : "");
    case 32: case 33: return hundreds;
    case 34: case 35: return "625";
    case 83: return "";
    default:
      withHeight = !IsRoundType(d.TypeIndex);
      return std::to_string(d.B);
  }
}

frmZUBEH::frmZUBEH()
    : Form("frmZUBEH", {.clientWidth = 7560, .clientHeight = 3600, .caption = "txtZubeh",
                        .borderStyle = ui::vbFixedDialog}) {
  // A size's name stands against its list, away from the unit of the
  // size before it ("mm", then "Höhe", would read "mmHöhe").
  for (ui::Label* l : {&lblBreit, &lblHoch, &lblLang, &lblDxDN}) l->SetAlignment(ui::vbRightJustify);
  cmbBreit.SetStyle(ui::vbComboDropdownList);
  cmbHoch.SetStyle(ui::vbComboDropdownList);
  // The length list shows the type's standard length when no listed
  // length fits; only an edit field can show a text that is no entry, so
  // it has one, which takes no typing.
  cmbLang.SetStyle(ui::vbComboDropdown);
  cmbMotLag.SetStyle(ui::vbComboDropdownList);
  cmbRohrDM.SetStyle(ui::vbComboDropdownList);
  cmbPosArt.SetStyle(ui::vbComboDropdownList);
  // The order counts: cmbMotLag_Click takes entry 1 as actuator side 1 and anything else as side
  // 0.
  cmbMotLag.AddItem("lblMotLR");
  cmbMotLag.AddItem("lblMotOU");
  // The order has to match the letters "NAaE" in cmdSave_Click, where the first two entries also
  // count as main kinds.
  for (const char* key : {"txtNorm", "txtBeauf", "txtAlt", "txtMay"}) cmbPosArt.AddItem(key);

  // Only element 0 of each control array is created here, hidden. BuildAccessoryRows loads the
  // others as needed and places each one kRowStep below its predecessor, so the positions given
  // here fix those of the whole table.
  lblbesch.Add(0, {.left = 60, .top = 2580, .width = 3165, .height = 255, .visible = false});
  txtANZ.Add(0, {.left = 3270, .top = 2550, .width = 495, .height = 285, .visible = false});
  lblEinh.Add(0, {.left = 3780, .top = 2580, .width = 615, .height = 255, .visible = false});
  lblPreis.Add(0, {.left = 4440, .top = 2580, .width = 765, .height = 255, .visible = false})
      .SetAlignment(ui::vbRightJustify);
  cmdSave.Add(0, {.left = 5250, .top = 2550, .width = 2235, .height = 285, .caption = "lbl2Pos", .visible = false});
  txtANZ[0].SetAlignment(ui::vbRightJustify);
  lblSumme.SetAlignment(ui::vbRightJustify);
  cmdDone.SetCancel(true);

  cmbBreit.Click = [this] { cmbBreit_Click(); };
  cmbHoch.Click = [this] { cmbHoch_Click(); };
  cmbLang.Click = [this] { cmbLang_Click(); };
  cmbLang.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
  chkwiemain.Click = [this] { chkwiemain_Click(); };
  txtAnzKla.Change = [this] { txtAnzKla_Change(); };
  cmbMotLag.Click = [this] { cmbMotLag_Click(); };
  chkLippDicht.Click = [this] { chkLippDicht_Click(); };
  cmbRohrDM.Click = [this] { cmbRohrDM_Click(); };
  txtANZ.Change = [this](int Index) {
    // A quantity the person typed (or a stored one restored) is the
    // person's own: another number of dampers leaves it.
    if (!fillingRows_ && Index >= 0 && Index < static_cast<int>(typedRow_.size()))
      typedRow_[static_cast<size_t>(Index)] = true;
    txtANZ_Change(Index);
  };
  txtANZ.GotFocus = [this](int Index) { txtANZ_GotFocus(Index); };
  txtPos.KeyPress = [this](int& KeyAscii) { txtPos_KeyPress(KeyAscii); };
  cmdSave.Click = [this](int Index) { cmdSave_Click(Index); };
  cmdDone.Click = [this] { cmdDone_Click(); };
}

// ---- Opening and closing ----------------------------------------------------

void frmZUBEH::Form_Load() {
  SetIcon(TheAccessoryHost().Icon());
  SavedTypeData = DamperTypeData;
  RestoredEingaben.clear();
  // The design's keys first: the rows get texts, which are no keys.
  TranslateForm(*this);
  BuildAccessoryRows();
  if (DamperTypeData.TypeIndex == 19) lblforNKla.SetCaption(LngText("lblforNVen"));
  SetCaption(vb::Replace(Caption(), "%s", TypeText(DamperTypeData.TypeIndex)));
  txtPos.SetText(NextPosNr);
}

void frmZUBEH::Form_Activate() {
  AccessoryHost& host = TheAccessoryHost();
  chkLippDicht.SetValue(DamperSelection.LipSeal != 0 ? 1 : 0);
  if (RowOfKind[3] >= 0 && cmbRohrDM.Enabled() && cmbRohrDM.ListCount() > 0) cmbRohrDM.SetListIndex(0);
  if (cmbMotLag.Enabled()) cmbMotLag.SetListIndex(0);
  // BuildAccessoryRows leaves the actuator side at 0, and a disabled list gets no new selection
  // above. The direct call carries the side shown in the list into DamperSelection in that case
  // too.
  cmbMotLag_Click();
  cmbPosArt.SetListIndex(0);
  // The test keeps a second activation from putting another "&" in front of the caption.
  if (vb::Left(lblPos.Caption(), 1) != "&") lblPos.SetCaption("&" + lblPos.Caption());
  const std::string dampers = host.InputText(10);
  if (vb::Val(dampers) > 0) txtAnzKla.SetText(dampers);
  if (RestorePending) {
    RestorePositionInt();
    return;
  }
  DamperTypeData.B = RestoredWidth;
  DamperTypeData.H = RestoredHeight;
  DamperTypeData.L = RestoredLength;
  FillSizeLists(DamperTypeData.B, DamperTypeData.H);
  // Ticking the box raises its Click, which takes over the sizes of the main window. A box already
  // ticked raises nothing, so the handler is called directly. The lists must be filled by then,
  // because the handler leaves early when there are no widths.
  if (chkwiemain.Value() == 1)
    chkwiemain_Click();
  else
    chkwiemain.SetValue(1);
}

void frmZUBEH::Form_Unload(int& Cancel) {
  (void)Cancel;
  // The saved copy goes back first, since SetupType is handed the type and size indexes out of it.
  DamperTypeData = SavedTypeData;
  try {
    SetupType(DamperTypeData.TypeIndex, DamperTypeData.WidthIndex, DamperTypeData.HeightIndex);
  } catch (const vb::Error&) {
    // A main window without a size chosen keeps the type data as it was.
  }
}

void frmZUBEH::cmdDone_Click() { ui::Unload(*this); }

// ---- Rows -------------------------------------------------------------------

std::int32_t frmZUBEH::QuantityFor(std::int32_t kind, std::int32_t dampers) {
  const auto& sel = DamperSelection;
  // All arguments are local copies, so nothing the rule writes into them can reach the shared
  // selection or the caller's count.
  std::int32_t k = kind, e = sel.Einbau, v = sel.EBvar, a0 = sel.AnbauBySide[0], a1 = sel.AnbauBySide[1];
  std::int32_t c0 = sel.AnschlussBySide[0], c1 = sel.AnschlussBySide[1], f = sel.AccessoryActuatorSide;
  // Each row gets its own count: the quantity rule of one kind may change
  // the count it is handed.
  std::int32_t n = dampers;
  return AccessoryQuantity(k, e, v, a0, a1, c0, c1, f, n);
}

// Gives each kind that fits the damper type the next free row, in ascending order of kind and
// without gaps. RowOfKind and KindOfRow are the two directions of this mapping; a kind without a
// row holds -1 in RowOfKind, which the loops over the kinds use to skip it.
void frmZUBEH::BuildAccessoryRows() {
  AccessoryHost& host = TheAccessoryHost();
  auto& sel = DamperSelection;
  int row = 0;
  for (std::int32_t k = 0; k <= 93; ++k) {
    RowOfKind[static_cast<size_t>(k)] = -1;
    std::int32_t kind = k;
    if (!AccessoryForType(kind)) continue;
    // The trial quantity below decides whether the actuator side is offered, so it is taken for
    // one damper and side 0, whatever side an earlier dialog left in the selection.
    sel.AccessoryActuatorSide = 0;
    const std::int32_t q = QuantityFor(k, 1);
    if ((k == 46 && q < 2) || (k == 8 && (sel.Einbau == 1 || sel.Einbau == 2))) {
      const std::string own = LngTextOrEmpty("lblMotLag" + TypeCode(DamperTypeData.TypeIndex));
      lblMotLag.SetCaption(own.empty() ? LngText("lblMotLag") : own);
      lblMotLag.SetVisible(true);
      cmbMotLag.SetVisible(true);
      if (host.ActuatorSideListVisible()) {
        // The list here has two entries, so the main window's index is folded onto them: 2 becomes
        // 0 and 3 becomes 1. The list is then locked, as the side is already chosen there.
        cmbMotLag.SetListIndex(host.ActuatorSideListIndex() & 1);
        cmbMotLag.SetEnabled(false);
      } else {
        cmbMotLag.SetEnabled(true);
      }
    }
    if (k == 3 || k == 43) {
      lblRohrDM.SetVisible(true);
      cmbRohrDM.SetVisible(true);
      chkLippDicht.SetVisible(true);
    }
    KindOfRow[static_cast<size_t>(row)] = k;
    RowOfKind[static_cast<size_t>(k)] = static_cast<std::int16_t>(row);
    if (!lblbesch.Exists(row)) {
      // Positions are derived from the row before, so rows must be loaded in order: row 1 has its
      // quantity at 2550 + 330 = 2880.
      const double top = txtANZ[row - 1].Top() + kRowStep;
      lblbesch.Load(row).SetTop(lblbesch[row - 1].Top() + kRowStep);
      txtANZ.Load(row).SetTop(top);
      txtANZ[row].SetHeight(txtANZ[0].Height());
      cmdSave.Load(row).SetTop(top);
      lblEinh.Load(row).SetTop(lblbesch[row].Top());
      lblPreis.Load(row).SetTop(lblbesch[row].Top());
    }
    lblbesch[row].SetCaption("&" + LngText(AccessoryKey(kind)));
    lblEinh[row].SetCaption(AccessoryUnit(kind));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblbesch[row], &txtANZ[row], &lblEinh[row],
                                                                &lblPreis[row], &cmdSave[row]})
      c->SetVisible(true);
    ++row;
  }
  PlaceAccessorySum(*this, txtANZ[LastRow()].Top(), kRowStep, lblSum, lblSumme, cmdDone);
}

// Returns 0 both for a single row and for none. The result is thus usable as an index in either
// case, since row 0 exists from the constructor, but it can't serve as a count of rows.
int frmZUBEH::LastRow() const {
  int last = 0;
  for (int k = 0; k <= 93; ++k) last = std::max<int>(last, RowOfKind[static_cast<size_t>(k)]);
  return last;
}

// Works out the price for the sizes and options now held in the shared data and shows it as text.
// That text is also what the sum and the store read later, so the label is the source of the price
// and not just its display.
void frmZUBEH::ShowRowPrice(int row, std::int32_t kind) {
  std::string price = vb::Format(ConvertPrice(AccessoryPrice(kind)), gPriceFormat);
  // Below 600 the wide grilles are not built: no price.
  if (DamperTypeData.B < 600 && (kind == 34 || kind == 35)) price = "-0.01";
  ShowAccessoryPrice(lblPreis[row], cmdSave[row], price);
  // A new price leaves the quantity text as it was and so raises no Change; the sum has to be
  // refreshed by hand.
  txtANZ_Change(row);
}

// Rebuilds the pipe diameters on offer, then sets the quantity and price of each row. With
// keepTyped a quantity entered by the person survives, as it should when only the number of
// dampers changes; without it the quantity rule overwrites every row and the typed marks are taken
// back.
void frmZUBEH::UpdateAccessoryRows(bool keepTyped) {
  // Marks the quantities written below as not typed. The destructor puts back the former value and
  // not simply false, so an inner call could not end the marking of an outer one, and the mark is
  // also taken back when an exception leaves the method.
  struct Filling {
    bool& flag;
    bool before;
    explicit Filling(bool& f) : flag(f), before(f) { flag = true; }
    ~Filling() { flag = before; }
  } filling(fillingRows_);
  // An empty or zero number of dampers counts as one, so the rows still show quantities.
  std::int32_t dampers = WholeOf(txtAnzKla.Text());
  if (dampers == 0) dampers = 1;

  const double w = vb::Val(cmbBreit.Text());
  const double h = vb::Val(cmbHoch.Text());
  if (RowOfKind[3] >= 0) {
    const bool on = h == w && w > 0 && w <= 318;
    cmbRohrDM.SetEnabled(on);
    lblRohrDM.SetEnabled(on);
    chkLippDicht.SetEnabled(on);
    cmbRohrDM.Clear();
    if (on) {
      // A square damper of up to 318 gets three neighbouring diameters: 201 offers 98, 158 and
      // 198; 252 offers 158, 198 and 248; 300 offers 198, 248 and 298.
      if (w <= 201) cmbRohrDM.AddItem("98 mm");
      if (w <= 252) cmbRohrDM.AddItem("158 mm");
      cmbRohrDM.AddItem("198 mm");
      if (w > 201) cmbRohrDM.AddItem("248 mm");
      if (w > 252) cmbRohrDM.AddItem("298 mm");
      cmbRohrDM.SetListIndex(0);
    }
  } else if (RowOfKind[43] >= 0) {
    const bool on = !cmbBreit.Text().empty() && vb::InStr(1, FramePriceBH(43), cmbBreit.Text()) > 0 && h == w;
    cmbRohrDM.SetEnabled(on);
    lblRohrDM.SetEnabled(on);
    chkLippDicht.SetEnabled(on);
    cmbRohrDM.Clear();
    if (!on) {
      DamperSelection.PipeDiameter = 0;
    } else {
      // Each diameter is tried by writing it into the selection before its price is asked, and
      // only one with a price of at least 1 is listed. The loop leaves the last diameter tried in
      // the selection; choosing entry 0 afterwards runs cmbRohrDM_Click, which sets it to the one
      // shown. Empty pieces from double blanks are passed over.
      std::string diameters = vb::Trim(FramePriceD(43));
      while (!diameters.empty()) {
        const std::string d = SplitFirst(diameters, " ");
        if (d.empty()) continue;
        DamperSelection.PipeDiameter = WholeOf(d);
        if (AccessoryPrice(43) >= 1) cmbRohrDM.AddItem(d + " mm");
      }
      if (cmbRohrDM.ListCount() > 0) cmbRohrDM.SetListIndex(0);
    }
  }

  for (std::int32_t k = 0; k <= 93; ++k) {
    const int row = RowOfKind[static_cast<size_t>(k)];
    if (row < 0) continue;
    bool& typed = typedRow_[static_cast<size_t>(row)];
    if (!keepTyped || !typed) {
      txtANZ[row].SetText(std::to_string(QuantityFor(k, dampers)));
      typed = false;
    }
    // The price is refreshed even where the typed quantity stays, because a new size can change
    // it.
    ShowRowPrice(row, k);
  }
}

// The leading number of the entry is the diameter: "158 mm" gives 158. Kind 3 goes before kind 43,
// and only that row is priced again. A type with neither row can still get here through
// chkLippDicht_Click, and then ends at the test for a negative kind.
void frmZUBEH::cmbRohrDM_Click() {
  DamperSelection.PipeDiameter = WholeOf(cmbRohrDM.Text());
  const std::int32_t kind = RowOfKind[3] >= 0 ? 3 : RowOfKind[43] >= 0 ? 43 : -1;
  if (kind < 0) return;
  ShowRowPrice(RowOfKind[static_cast<size_t>(kind)], kind);
}

void frmZUBEH::chkLippDicht_Click() {
  DamperSelection.LipSeal = vb::CBoolInt(chkLippDicht.Value() == 1);
  cmbRohrDM_Click();
}

void frmZUBEH::cmbMotLag_Click() {
  DamperSelection.AccessoryActuatorSide = cmbMotLag.ListIndex() == 1 ? 1 : 0;
  if (cmbMotLag.Visible()) UpdateAccessoryRows();
}

void frmZUBEH::txtAnzKla_Change() { UpdateAccessoryRows(true); }

void frmZUBEH::txtANZ_Change(int Index) {
  // The price is shown in the display format (decimal comma): a price
  // below 1 is a price too. The rows are in the order of their kinds.
  const int rows = static_cast<int>(std::count_if(RowOfKind.begin(), RowOfKind.end(), [](std::int16_t r) { return r >= 0; }));
  UpdateAccessorySum({txtANZ, lblPreis, cmdSave, lblSumme}, Index, rows,
                     [](const std::string& shown) { return StrToDbl(shown); });
}

void frmZUBEH::txtANZ_GotFocus(int Index) { SelectWholeText(txtANZ[Index]); }

void frmZUBEH::txtPos_KeyPress(int& KeyAscii) {
  if (KeyAscii == ',') KeyAscii = '.';
  // "^" parts number and kind of a stored position.
  if (KeyAscii == '^') KeyAscii = 0;
}

// ---- Sizes ------------------------------------------------------------------

void frmZUBEH::FillHeightList() {
  auto& d = DamperTypeData;
  // SizeFromIndex turns the indexes in the shared data into a width and height, so the loop must
  // write every candidate there. The former index is kept here and put back at the end, or
  // replaced by 0 when it lies beyond this series.
  const std::int32_t keep = d.HeightIndex;
  cmbHoch.Clear();
  // The heights are listed for the current width: one outside the type's
  // series (a size of the type chosen before) is its first width.
  if (d.WidthIndex < 0 || d.WidthIndex > WidthMaxIndex(d.TypeIndex, d.B)) d.WidthIndex = 0;
  const std::int32_t hMax = HeightMaxIndex(d.TypeIndex, d.H);
  for (std::int32_t i = 0; i <= hMax; ++i) {
    d.HeightIndex = i;
    SizeFromIndex();
    if (SizeInRange(d.B, d.H)) {
      cmbHoch.AddItem(std::to_string(d.H));
      // The list leaves out the heights the width is not built in: each
      // entry keeps its place in the height series.
      cmbHoch.SetItemData(cmbHoch.NewIndex(), i);
    }
  }
  d.HeightIndex = keep <= hMax ? keep : 0;
  SizeFromIndex();
}

// Fills the lists for the type and picks the given width, or the first one if it is not listed.
// The heights come first because choosing the width raises cmbBreit_Click, which reads the height
// list.
void frmZUBEH::FillSizeLists(std::int32_t width, std::int32_t height) {
  auto& d = DamperTypeData;
  const std::int32_t t = d.TypeIndex;
  // For type 17 the third list holds fixed diameters and no lengths. The click handlers then take
  // d.L directly from its text, and FillLengthList leaves the list alone.
  if (t == 17) {
    cmbLang.Clear();
    for (const char* dn : {"100", "125", "160", "200", "250", "315", "355"}) cmbLang.AddItem(dn);
    cmbLang.SetListIndex(0);
    const bool shown = DamperSelection.XeTyp == 0;
    cmbLang.SetVisible(shown);
    lblDxDN.SetVisible(shown);
    lblmm3.SetVisible(shown);
    lblLang.SetVisible(false);
  } else {
    lblDxDN.SetVisible(false);
    lblLang.SetVisible(true);
    lblmm3.SetVisible(true);
  }
  if (cmbHoch.Visible() && !IsRoundType(t)) FillHeightList();

  // FillHeightList has run through the heights and changed d.H, so the wanted height is set again.
  d.H = height;
  const std::int32_t keep = d.WidthIndex;
  cmbBreit.Clear();
  int chosen = -1;
  const std::int32_t wMax = WidthMaxIndex(t, width);
  // No width is left out, so an entry's place in the list equals its index in the series.
  // cmbBreit_Click depends on this when it uses the list index as WidthIndex. If a width occurs
  // twice, the first one is chosen.
  for (std::int32_t i = 0; i <= wMax; ++i) {
    d.WidthIndex = i;
    SizeFromIndex();
    cmbBreit.AddItem(std::to_string(d.B));
    if (d.B == width && chosen < 0) chosen = i;
  }
  d.WidthIndex = keep;
  if (cmbBreit.ListCount() > 0) cmbBreit.SetListIndex(chosen >= 0 ? chosen : 0);

  if (HeightMaxIndex(t, height) >= 0) {
    SizeFromIndex();
    FillLengthList();
  } else {
    // A negative highest index means the type has no series of heights. The height controls
    // disappear, the width label takes another caption, and HeightIndex is set to 0.
    lblHoch.SetVisible(false);
    cmbHoch.SetVisible(false);
    lblmm2.SetVisible(false);
    d.HeightIndex = 0;
    lblBreit.SetCaption(LngText("lblDurch"));
    SizeFromIndex();
    FillLengthList();
  }
}

// Lists the lengths allowed for the current height and tries to keep the former one. A ticked box
// gives the main window's length precedence, provided it is above 0. Without a width, or without a
// height while that list is visible, nothing is changed.
void frmZUBEH::FillLengthList() {
  auto& d = DamperTypeData;
  if (d.TypeIndex == 17) {
    UpdateAccessoryRows();
    return;
  }
  if (cmbBreit.Text().empty() || (cmbHoch.Text().empty() && cmbHoch.Visible())) return;
  // The present length must be read before the list is cleared, or there would be nothing left to
  // look for.
  double wanted = vb::Val(cmbLang.Text());
  const double height = vb::Val(cmbHoch.Text());
  cmbLang.Clear();
  const std::int32_t lMax = LengthMaxIndex();
  for (std::int32_t i = 0; i <= lMax; ++i) {
    std::int32_t l = LengthFromIndex(i);
    if (SizeAllowedForWall(l, static_cast<std::int32_t>(height))) {
      cmbLang.AddItem(std::to_string(l));
      cmbLang.SetItemData(cmbLang.NewIndex(), i);
    }
  }
  if (lMax < 0) {
    lblLang.SetVisible(false);
    cmbLang.SetVisible(false);
    lblmm3.SetVisible(false);
    return;
  }
  const double mainLength = vb::Val(TheAccessoryHost().ResultLengthText());
  if (chkwiemain.Value() == 1 && mainLength > 0) wanted = mainLength;
  for (int i = 0; i < cmbLang.ListCount(); ++i)
    if (vb::Val(cmbLang.List(i)) == wanted) {
      // Choosing the entry runs cmbLang_Click, which stores index and length and refreshes the
      // rows.
      cmbLang.SetListIndex(i);
      return;
    }
  // No listed length fits: the list shows the standard length, and the
  // damper is priced with it.
  d.LengthIndex = -1;
  d.L = LengthFromIndex(-1);
  cmbLang.SetText(std::to_string(d.L));
}

void frmZUBEH::cmbBreit_Click() {
  auto& d = DamperTypeData;
  if (cmbBreit.ListIndex() < 0) return;
  // FillHeightList empties the height list, so the height shown is remembered first. It is chosen
  // again if the new width is built in it; otherwise the first height is taken.
  const double h = vb::Val(cmbHoch.Text());
  d.WidthIndex = cmbBreit.ListIndex();
  SizeFromIndex();
  if (HeightMaxIndex(d.TypeIndex, d.H) >= 0 && !IsRoundType(d.TypeIndex)) {
    FillHeightList();
    int chosen = cmbHoch.ListCount() > 0 ? 0 : -1;
    for (int i = 0; i < cmbHoch.ListCount(); ++i)
      if (vb::Val(cmbHoch.List(i)) == h) chosen = i;
    if (chosen >= 0) cmbHoch.SetListIndex(chosen);
  }
  if (d.TypeIndex == 17) {
    d.LengthIndex = cmbLang.ListIndex();
    d.L = WholeOf(cmbLang.Text());
    UpdateAccessoryRows();
  } else if (cmbLang.Visible()) {
    FillLengthList();
  } else {
    UpdateAccessoryRows();
  }
}

void frmZUBEH::cmbHoch_Click() {
  auto& d = DamperTypeData;
  if (cmbHoch.ListIndex() < 0) return;
  // The list can have gaps against the series: if the first two heights are not built in this
  // width, entry 0 carries index 2. The stored item data has to be used here, not the list index.
  d.HeightIndex = cmbHoch.ItemData(cmbHoch.ListIndex());
  SizeFromIndex();
  if (d.TypeIndex == 17) {
    d.LengthIndex = cmbLang.ListIndex();
    d.L = WholeOf(cmbLang.Text());
  }
  FillLengthList();
  UpdateAccessoryRows();
}

void frmZUBEH::cmbLang_Click() {
  auto& d = DamperTypeData;
  if (d.TypeIndex == 17) {
    d.LengthIndex = cmbLang.ListIndex();
    d.L = WholeOf(cmbLang.Text());
  } else {
    // Lengths refused for the wall are left out of the list, so its index says nothing about the
    // series. The length is looked up by value instead; if none matches, the stored length stays.
    const std::int32_t wanted = WholeOf(cmbLang.Text());
    for (std::int32_t i = 0; i <= LengthMaxIndex(); ++i)
      if (LengthFromIndex(i) == wanted) {
        d.LengthIndex = i;
        d.L = wanted;
        break;
      }
  }
  UpdateAccessoryRows();
}

void frmZUBEH::chkwiemain_Click() {
  AccessoryHost& host = TheAccessoryHost();
  auto& d = DamperTypeData;
  const bool ticked = chkwiemain.Value() == 1;
  cmbBreit.SetEnabled(!ticked);
  cmbHoch.SetEnabled(!ticked);
  cmbLang.SetEnabled(!ticked);
  // Clearing the box below runs this handler again: that run only
  // enables the lists.
  if (sizeBusy_ || !ticked || cmbBreit.ListCount() == 0) return;
  sizeBusy_ = true;
  // A column outside the list moves to the nearest end: -1 gives 0, and 12 gives 9 in a list of
  // ten widths.
  const int column = std::clamp(host.SizeGridColumn(), 0, cmbBreit.ListCount() - 1);
  d.WidthIndex = column;
  if (cmbBreit.ListIndex() != column)
    cmbBreit.SetListIndex(column);
  // Choosing the width normally fills the heights through cmbBreit_Click. If the column was
  // already chosen no click came, so an empty height list is filled by calling the handler.
  if (cmbHoch.Visible() && cmbHoch.ListCount() == 0) cmbBreit_Click();
  if (HeightMaxIndex(d.TypeIndex, WholeOf(host.InputText(7))) < 0) {
    d.HeightIndex = 0;
    SizeFromIndex();
    if (d.TypeIndex == 17) {
      d.LengthIndex = cmbLang.ListIndex();
      d.L = WholeOf(cmbLang.Text());
    }
  } else if (cmbHoch.ListCount() > 0) {
    int row = std::max(host.SizeGridRow(), 0);
    if (row >= cmbHoch.ListCount()) {
      // With eight heights, row 9 ends at entry 7. The size then differs from the main window's,
      // so the box is cleared and the lists are opened for a choice.
      row = cmbHoch.ListCount() - 1;
      chkwiemain.SetValue(0);
    }
    cmbHoch.SetListIndex(row);
  }
  sizeBusy_ = false;
  FillLengthList();
  UpdateAccessoryRows();
}

// ---- Storing and restoring --------------------------------------------------

void frmZUBEH::cmdSave_Click(int Index) {
  const std::string number = txtPos.Text();
  // txtPos_KeyPress only sees key presses, so a caret that came in some other way is refused here.
  // It would otherwise shift the border between number and kind.
  if (CheckPosNr(number) != 0 || vb::InStr(1, number, "^") > 0) {
    ui::MsgBox("Falsche Positionsnummer", ui::vbOKOnly, "FDXDIM");
    return;
  }
  // No selection counts as the first entry. The index picks the kind letter, and entries 0 and 1
  // are the main kinds: entry 2 stores "a" and is not one.
  const int kindIndex = std::max(cmbPosArt.ListIndex(), 0);
  ZubehoerSpeichern(std::string(1, "NAaE"[kindIndex]), kindIndex < 2, Index);
  txtPos.SetText(NextPosNr);
}

// Writes into the section named by SaveSection, so that must be set before the first call.
void frmZUBEH::PutPositionValue(const std::string& key, const std::string& value) {
  IniPutValue(SaveSection, key, value, gProjectFile);
}

// Packs the dialog's state into one string that RestorePositionInt takes apart in the same order:
// settings, width, length, height, quantities by kind, and the stored kind. With both boxes
// ticked, side 1 and rows for kinds 3 and 8 it could read "3:1:158 mm:,250,500,250,*3:1,8:2,*3".
// Length stands before height, and a change of order here must be made there too.
std::string frmZUBEH::AccessoryInputs(int row) {
  const int flags = (chkwiemain.Value() == 1 ? 1 : 0) + (chkLippDicht.Value() == 1 ? 2 : 0);
  std::string s = std::to_string(flags) + ":" + std::to_string(cmbMotLag.ListIndex()) + ":" + cmbRohrDM.Text() +
                  ":," + cmbBreit.Text() + "," + cmbLang.Text() + "," + cmbHoch.Text() + ",*";
  for (int k = 0; k <= 93; ++k) {
    const int r = RowOfKind[static_cast<size_t>(k)];
    if (r < 0) continue;
    // The quantity as the store reads it: a typed "2,5" would break the
    // separators of the string.
    const std::string typed = vb::Trim(txtANZ[r].Text());
    s += std::to_string(k) + ":" + (typed.empty() ? std::string() : PlainNumber(vb::Val(typed))) + ",";
  }
  return s + "*" + std::to_string(KindOfRow[static_cast<size_t>(row)]);
}

// Settles with the user which section may be replaced, then checks that answer again under the
// lock and writes the position. The questions come before the lock, so no one waits on it while a
// box is open.
void frmZUBEH::ZubehoerSpeichern(const std::string& kind, bool isMainKind, int row) {
  AccessoryHost& host = TheAccessoryHost();
  const std::string number = txtPos.Text();
  // A number other than the one of the current section makes this a new position, so the question
  // about overwriting is dropped.
  if (NumberPart(ProjectValue(host.CurrentSection(), "Position")) != number) host.EditingStoredPosition() = 0;

  const bool gaeb = ProjectValue("ABOUT", "SortTyp", "GAEB") == "GAEB";
  const bool free = ProjectValue("ABOUT", "SortTyp", "GAEB") == "FREI";
  std::string target;
  std::string asked;  // the section found by the question, "" when none
  if (gaeb && isMainKind) {
    target = IniFindSectionByValue(1, "Position", number + "^" + kind, gProjectFile);
    if (!target.empty()) {
      // Replacing deletes the other position: the box says which one, as
      // the store window's does, and Enter keeps it.
      if (ui::MsgBoxOwned(hWnd(), LngTextML("ErrPosUsed") + "\r\n\r\n" + StoreWindowForm::DescribePosition(target),
                          ui::vbOKCancel | ui::vbInformation | ui::vbDefaultButton2, LngText("lblinfo")) != ui::vbOK)
        return;
      asked = target;
    }
  } else if (host.EditingStoredPosition()) {
    // Yes overwrites the current section. With No the target stays empty, and the accessory gets a
    // new section below.
    if (ui::MsgBoxOwned(hWnd(),
                        LngTextML("ErrPosUsed") + "\r\n\r\n" + StoreWindowForm::DescribePosition(host.CurrentSection()),
                        ui::vbYesNo | ui::vbInformation, LngText("lblinfo")) == ui::vbYes)
      target = host.CurrentSection();
  }

  const std::int32_t kindOfRow = KindOfRow[static_cast<size_t>(row)];
  const double quantity = vb::Val(txtANZ[row].Text());
  // Only the free sorting allows an empty number. A quantity whose whole number is 0 stores
  // nothing: 0.5 rounds to the even 0, while 1.5 gives 2.
  if ((free || !number.empty()) && WholeOf(txtANZ[row].Text()) > 0) {
    std::string refusal;
    bool stored = false;
    bool timerOff = false;
    // Number, free section and the section's keys are one step under the
    // project file's lock: another program storing at the same time sees
    // this position or waits for it, and never chooses the same section.
    IniUnderLock(gProjectFile, [&] {
      // Under the lock the file is as it is on disk: a position stored
      // under the number meanwhile (or taken away) changes what the user
      // was asked about.
      if (gaeb && isMainKind && IniFindSectionByValue(1, "Position", number + "^" + kind, gProjectFile) != asked) {
        LoadPositionList();
        refusal = kPosNrChangedKey;
        return false;
      }
      const bool own = !target.empty() && IsOwnSection(target);
      // With every number taken a new section would replace another one.
      if (!own && IniNextFreeNumber(kPrefix, gProjectFile) >= 1000) {
        refusal = "txtProjectFull";
        return false;
      }
      if (!TakePosNr(&refusal)) return false;
      host.SetProjectTimerEnabled(false);
      // Records that the timer was stopped here, so a store refused earlier does not switch it on
      // afterwards.
      timerOff = true;
      // The sort value below is worked out from the grid, so the list is read again if the file
      // changed on disk. If the file's time can't be read, the list stays as it is.
      try {
        if (os::FileDateTime(gProjectFile) != gProjectFileTime) LoadPositionList();
      } catch (const vb::Error&) {
      }

      ui::FlexGrid& grid = Windows().PositionGrid();
      const int fixed = grid.FixedRows();
      std::string sort;
      if (target.empty()) {
        // Sort values count from 0, so with five stored rows the new position gets 5 and stands
        // last.
        sort = std::to_string(grid.Rows() - fixed);
      } else {
        // A replaced or overwritten position keeps its place in the list.
        sort = ProjectValue(target, "SORT");
        // Without a usable stored value the place is counted in the grid, leaving out the position
        // being replaced. With rows A, B and C, where B is replaced and C is the current section,
        // C counts as 1. If the current section isn't found, the last place is taken.
        if (sort.empty() || !vb::IsNumeric(sort)) {
          int index = -1, last = -1;
          for (int r = fixed; r < grid.Rows(); ++r) {
            const std::string section = grid.TextMatrix(r, 17);
            if (!asked.empty() && section == asked) continue;
            ++last;
            if (section == host.CurrentSection()) index = last;
          }
          sort = std::to_string(index >= 0 ? index : std::max(last, 0));
        }
      }

      // The section is emptied before it is written again, so a key the new accessory lacks, such
      // as "Hm", cannot remain from the old one. Its sort value had to be read before this.
      if (own) {
        IniDeleteSection(target, gProjectFile);
      } else {
        // Another program's position under the number: it goes, with its
        // free text, and the accessory becomes a position of this program.
        if (!target.empty()) DeletePosition(target);
        // The number is written with three digits, as in FDXD007, which is why the check above
        // stops at 1000.
        target = kPrefix + vb::Format(IniNextFreeNumber(kPrefix, gProjectFile), "000");
      }
      SaveSection = target;
      IniPutSection(SaveSection, "Version=V1.0", gProjectFile);

      auto& d = DamperTypeData;
      std::int32_t k = kindOfRow;
      PutPositionValue("Position", number + "^" + kind);
      PutPositionValue("Anzahl", PlainNumber(quantity));
      PutPositionValue("Typ", AccessoryShortText(k));
      bool withHeight = false;
      const std::string bm = AccessorySizeText(kindOfRow, withHeight);
      if (withHeight) PutPositionValue("Hm", std::to_string(d.H));
      if (!bm.empty()) PutPositionValue("BM", bm);
      const std::string shown = lblPreis[row].Caption();
      // Turns the displayed price back into a plain number: "1.234,50" loses its thousands point
      // and becomes "1234.50". The points must go first, or the new decimal point would be removed
      // with them.
      const std::string unit = vb::Replace(vb::Replace(shown, ".", ""), ",", ".");
      PutPositionValue("Prei1", unit);
      PutPositionValue("Preis", PlainNumber(PositionTotal(vb::Val(unit), quantity, kMaxPriceDecimals)));
      PutPositionValue("SORT", sort);
      // The host's input string serves as the buffer for EingabenSichern. It is set aside, written
      // to the file in its new form and then put back, so the main window keeps its own.
      const std::string kept = host.CurrentEingaben();
      host.EingabenSichern(RestoredEingaben);
      PutPositionValue("Eingaben", host.CurrentEingaben());
      host.CurrentEingaben() = kept;
      PutPositionValue("BEST", AccessoryOrderCode(k));
      PutPositionValue("Einga2", AccessoryInputs(row));
      stored = true;
      return true;
    });
    // Reloading the list, restarting the timer and showing the refusal wait until the lock is
    // released; a message box inside it would hold up other programs.
    if (stored) LoadPositionList();
    if (timerOff) host.SetProjectTimerEnabled(true);
    if (!refusal.empty()) ShowStoreRefusal(refusal);
  }
  host.HideStoreWindow();
  host.ZeileFett();
}

// Only sets a flag. The rows and lists have to exist before values can go into them, so
// Form_Activate does the work.
void frmZUBEH::RestorePosition() { RestorePending = -1; }

void frmZUBEH::RestorePositionInt() {
  AccessoryHost& host = TheAccessoryHost();
  auto& d = DamperTypeData;
  // Cleared at once, so that a later activation does not restore again over what the user has
  // changed.
  RestorePending = 0;
  txtPos.SetText(NumberPart(ProjectValue(host.CurrentSection(), "Position")));
  RestoredEingaben = ProjectValue(host.CurrentSection(), "Eingaben");

  std::string s = host.CurrentEinga2();
  // The string is used up from the left: the settings group goes up to the first comma, then
  // follow width, length and height. What remains begins with the star before the quantities.
  std::string settings = SplitFirst(s, ",");
  const std::int32_t b = WholeOf(SplitFirst(s, ","));
  const std::int32_t l = WholeOf(SplitFirst(s, ","));
  const std::int32_t h = WholeOf(SplitFirst(s, ","));

  // A stored size that is not one of the type's (the series changed since)
  // falls back to the first size of each list.
  const std::int32_t t = d.TypeIndex;
  d.WidthIndex = 0;
  for (std::int32_t i = 0, n = WidthMaxIndex(t, b); i <= n; ++i) {
    d.WidthIndex = i;
    SizeFromIndex();
    if (d.B == b) break;
    // After the last width fails as well, the index returns to 0. The height loop below works the
    // same way.
    if (i == n) d.WidthIndex = 0;
  }
  const std::int32_t hMax = HeightMaxIndex(t, h);
  d.HeightIndex = 0;
  for (std::int32_t i = 0; i <= hMax; ++i) {
    d.HeightIndex = i;
    SizeFromIndex();
    if (d.H == h) break;
    if (i == hMax) d.HeightIndex = 0;
  }
  const std::int32_t lMax = LengthMaxIndex();
  // Index 0 is the fallback for a stored length that is not in the series, and -1 stands for the
  // standard length of a type without one.
  d.LengthIndex = lMax >= 0 ? 0 : -1;
  for (std::int32_t i = 0; i <= lMax; ++i)
    if (LengthFromIndex(i) == l) {
      d.LengthIndex = i;
      break;
    }
  SizeFromIndex();
  RestoredWidth = b;
  RestoredHeight = h;
  RestoredLength = l;

  // The box must be cleared before the lists are filled, since FillLengthList would otherwise
  // prefer the main window's length to the stored one.
  chkwiemain.SetValue(0);
  chkwiemain.SetVisible(false);
  cmbBreit.SetEnabled(true);
  cmbHoch.SetEnabled(true);
  FillSizeLists(b, h);
  if (cmbHoch.Enabled() && cmbHoch.Visible() && !IsRoundType(t)) {
    const int found = [&] {
      for (int i = 0; i < cmbHoch.ListCount(); ++i)
        if (WholeOf(cmbHoch.List(i)) == h) return i;
      return cmbHoch.ListCount() > 0 ? 0 : -1;
    }();
    if (found >= 0) cmbHoch.SetListIndex(found);
  }
  if (cmbLang.Enabled() && cmbLang.Visible() && cmbLang.ListCount() > 1) {
    for (int i = 0; i < cmbLang.ListCount(); ++i)
      if (WholeOf(cmbLang.List(i)) == l) cmbLang.SetListIndex(i);
  }
  SaveSection.clear();
  // Changing this text fills the rows for one damper, so it has to happen before the stored
  // quantities are written.
  txtAnzKla.SetText("");

  if (!settings.empty()) {
    // Only the lip seal is taken from the flags: 3 / 2 is 1, which is odd, so the box is ticked.
    // The part for the main window's sizes is ignored, as that box stays cleared here.
    const std::int32_t flags = WholeOf(SplitFirst(settings, ":"));
    chkLippDicht.SetValue((flags / 2) % 2 != 0 ? 1 : 0);
    const std::string side = SplitFirst(settings, ":");
    if (cmbMotLag.Enabled()) {
      const int index = WholeOf(side);
      if (index >= -1 && index < cmbMotLag.ListCount()) cmbMotLag.SetListIndex(index);
    }
    const std::string pipe = SplitFirst(settings, ":");
    if (cmbRohrDM.Enabled())
      for (int i = 0; i < cmbRohrDM.ListCount(); ++i)
        if (cmbRohrDM.List(i) == pipe) cmbRohrDM.SetListIndex(i);
  }

  // The quantities come last, because choosing the actuator side above can run UpdateAccessoryRows
  // and replace them with calculated ones.
  SplitFirst(s, "*");  // the rest of the sizes group
  while (!s.empty() && s[0] != '*') {
    // Kind and quantity are both taken off the string before the kind is checked, so skipping an
    // unknown kind still moves on. The star before the stored row's kind ends the loop, and that
    // last kind is not read.
    const std::int32_t kind = WholeOf(SplitFirst(s, ":"));
    const std::string quantity = SplitFirst(s, ",");
    // A kind this program does not know is no row of the dialog.
    if (kind < 0 || kind > 93) continue;
    const int row = RowOfKind[static_cast<size_t>(kind)];
    if (row >= 0 && txtANZ.Exists(row)) txtANZ[row].SetText(quantity);
  }
}

}  // namespace fdx
