// The selection lists of the main window (group, type, drive, sensor,
// communication kind, sleeve, combined silencer), the option boxes, the
// drive's pop-up text and the catalogue documents; and the handlers that a
// new choice runs.
#include <algorithm>
#include <cmath>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/Options.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VCX_Markup.h"
#include "flowcontroller/window/VCX_SizeMatrix.h"
#include "foundation/DimMainWindow.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SafeLinks.h"
#include "flowcontroller/window/VcxProgram.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/picture.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

void FollowEnabled(ui::ComboBox& combo, ui::Label* label, bool enabled) {
  combo.SetEnabled(enabled);
  if (label) label->SetEnabled(enabled);
}

}  // namespace

// ---- Lists --------------------------------------------------------------------

void VCX_DIM::UpdateGruppenListe() {
  cmbGruppe.Clear();
  for (std::int32_t g = 0; g <= 2; ++g) {
    if (!GroupOffered(g)) continue;
    cmbGruppe.AddItem(GroupText(g));
    cmbGruppe.SetItemData(cmbGruppe.NewIndex(), g);
  }
  if (cmbGruppe.ListCount() > 0) cmbGruppe.SetListIndex(0);
  FollowEnabled(cmbGruppe, &lblTypen, cmbGruppe.ListCount() > 1);
  lblGruppe.SetEnabled(cmbGruppe.Enabled());
}

void VCX_DIM::UpdateTypenListe() {
  const int current = cmbTypen.ListIndex();
  const std::int32_t remembered = current >= 0 ? TypeListMap[static_cast<size_t>(current)] : -1;
  cmbTypen.Clear();
  int select = 0;
  for (std::int32_t p = 0; p <= 7; ++p) {
    const std::int32_t t = TypeListOrder(p);
    if (!TypeInGroup(t, gProductGroup)) continue;
    cmbTypen.AddItem(LngText(TypeCode(t)));
    const int row = cmbTypen.NewIndex();
    TypeListMap[static_cast<size_t>(row)] = t;
    cmbTypen.SetItemData(row, t);
    if (t == remembered) select = row;
  }
  FollowEnabled(cmbTypen, &lblTypen, cmbTypen.ListCount() > 0);
  if (cmbTypen.ListCount() == 0) {
    FuelleAntriebsListe();
    FuelleSNXListe();
    return;
  }
  cmbTypen.SetListIndex(select);
}

void VCX_DIM::FuelleAntriebsListe() {
  std::string remembered = "00";
  if (cmbAntriebe.ListCount() > 0 && cmbAntriebe.ListIndex() >= 0)
    remembered = vb::RTrim(DriveCodeList[static_cast<size_t>(cmbAntriebe.ListIndex())]);
  cmbAntriebe.Clear();
  ControllerSizeData.Variant.clear();
  int select = 0;
  if (cmbTypen.ListIndex() >= 0) {
    const double blank = std::round(TextWidth(" "));
    // The width of a tab is that of the classic tab stop, eight average
    // characters: our fonts measure the tab character as a glyph box of
    // their own, which is no tab stop.
    const double tab = 8 * TextWidth("x");
    const double halfTab = tab / 2;
    const std::int32_t last = std::min<std::int32_t>(DriveOptionCount(), static_cast<std::int32_t>(DriveCodeList.size()) - 1);
    const auto shortTextOf = [](const std::string& code) {
      const std::string key = "shomot" + code;
      const std::string text = LngText(key);
      return text == key ? std::string() : text;
    };
    // The drive texts start in one column: half a tab, or farther when a
    // short text is wider, so that no code runs into its text ("KR1" is
    // wider than half a tab in our font).
    double column = halfTab;
    for (std::int32_t i = 0; i <= last; ++i) {
      const std::string shortText = shortTextOf(DriveCode(i));
      if (!shortText.empty()) column = std::max(column, TextWidth(shortText) + blank);
    }
    for (std::int32_t i = 0; i <= last; ++i) {
      const std::string code = DriveCode(i);
      std::string shortText = shortTextOf(code);
      const double width = TextWidth(shortText);
      if (width < column && blank > 0)
        shortText += vb::Space(static_cast<int>(vb::IntDiv(std::round(column - width), blank)));
      cmbAntriebe.AddItem(shortText + DriveText(code));
      const int row = cmbAntriebe.NewIndex();
      DriveCodeList[static_cast<size_t>(row)] = vb::Left(code + "   ", 3);
      if (code == remembered) select = row;
    }
  }
  FollowEnabled(cmbAntriebe, &lblAntriebe, cmbAntriebe.ListCount() > 0);
  if (cmbAntriebe.ListCount() > 0) cmbAntriebe.SetListIndex(select);
}

void VCX_DIM::FuelleSensorListe() {
  const int current = cmbSensoren.ListIndex();
  const std::int32_t remembered = current >= 0 ? SensorListMap[static_cast<size_t>(current)] : -1;
  cmbSensoren.Clear();
  int select = 0;
  for (std::int32_t i = 0; i <= 6; ++i) {
    if (!SensorAllowed(ControllerSizeData.Type, i)) continue;
    cmbSensoren.AddItem(SensorText(SensorCode(i)));
    const int row = cmbSensoren.NewIndex();
    SensorListMap[static_cast<size_t>(row)] = i;
    cmbSensoren.SetItemData(row, i);
    if (i == remembered) select = row;
  }
  FollowEnabled(cmbSensoren, &lblSensoren, cmbSensoren.ListCount() > 0);
  if (cmbSensoren.ListCount() > 0)
    cmbSensoren.SetListIndex(select);
  else
    SensorIndex = 0;  // a type without sensors has none, whatever the type before had
}

void VCX_DIM::FuelleKommListe() {
  const int current = cmbKommArt.ListIndex();
  const std::int32_t remembered = current >= 0 ? CommListMap[static_cast<size_t>(current)] : -1;
  cmbKommArt.Clear();
  int select = 0;
  for (std::int32_t i = 0; i <= 5; ++i) {
    if (!CommKindAllowed(i)) continue;
    cmbKommArt.AddItem(vb::Left(CommKindCode(i) + "   ", 5) + CommKindText(i));
    const int row = cmbKommArt.NewIndex();
    CommListMap[static_cast<size_t>(row)] = i;
    cmbKommArt.SetItemData(row, i);
    if (i == remembered) select = row;
  }
  FollowEnabled(cmbKommArt, &lblKommArt, cmbKommArt.ListCount() > 0);
  if (cmbKommArt.ListCount() > 0)
    cmbKommArt.SetListIndex(select);
  else
    CommKindIndex = 0;  // likewise no communication kind
}

void VCX_DIM::FuelleHuelsenListe() {
  const int current = cmbHuelse.ListIndex();
  const std::int32_t remembered = current >= 0 ? cmbHuelse.ItemData(current) : -1;
  cmbHuelse.Clear();
  int select = 0;
  for (std::int32_t i = 0; i <= 2; ++i) {
    if (!SleeveAllowed(i)) continue;
    cmbHuelse.AddItem(SleeveText(i));
    cmbHuelse.SetItemData(cmbHuelse.NewIndex(), i);
    if (i == remembered) select = cmbHuelse.NewIndex();
  }
  cmbHuelse.SetEnabled(cmbHuelse.ListCount() > 1);
  if (cmbHuelse.ListCount() > 0) cmbHuelse.SetListIndex(select);
  LoadTypePicture();
}

void VCX_DIM::FuelleSNXListe() {
  const int current = cmbSNX.ListIndex();
  const std::int32_t remembered =
      cmbSNX.ListCount() == 0 ? 0 : (current >= 0 ? cmbSNX.ItemData(current) : 0);
  cmbSNX.Clear();
  bool selected = false;
  for (std::int32_t kind = 0; kind <= 4; ++kind) {
    if (!SilencerFitsShape(kind)) continue;
    cmbSNX.AddItem(LngText("SNXTyp" + std::to_string(kind)));
    cmbSNX.SetItemData(cmbSNX.NewIndex(), kind);
    if (kind == remembered) {
      cmbSNX.SetListIndex(cmbSNX.NewIndex());
      selected = true;
    }
  }
  FollowEnabled(cmbSNX, &lblSNX, cmbSNX.ListCount() > 0);
  if (!selected && cmbSNX.ListCount() > 0) cmbSNX.SetListIndex(0);
}

// ---- Option boxes -------------------------------------------------------------

void VCX_DIM::chkDaemmSch_Click() {
  InsulationShell = chkDaemmSch.Value() == ui::vbChecked ? -1 : 0;
  if (ActiveControl() == &chkMotAbs) return;
  if (chkDaemmSch.Value() == ui::vbChecked && chkMotAbs.Visible()) chkMotAbs.SetValue(ui::vbUnchecked);
  Text1_Change(0);
  LoadTypePicture();
}

void VCX_DIM::chkMotAbs_Click() {
  MotorCover = chkMotAbs.Value() == ui::vbChecked ? -1 : 0;
  if (ActiveControl() == &chkDaemmSch) return;
  if (InsulationShell != 0) chkDaemmSch.SetValue(ui::vbUnchecked);
  Text1_Change(0);
  LoadTypePicture();
}

void VCX_DIM::chkLippDicht_Click() {
  LipSeal = chkLippDicht.Value() == ui::vbChecked ? -1 : 0;
  Text1_Change(0);
}

// ---- The drive's pop-up text ----------------------------------------------------

void VCX_DIM::cmbAntriebe_GotFocus() {
  const std::string text = cmbAntriebe.Text();
  txtTLT.SetText(text);
  txtTLT.SetWidth(TextWidth(text) + 90);
  txtTLT.SetHeight(TextHeight(text) + 60);
  // The combo lies on a page of the tab control: the pop-up is placed in
  // the window's own scale.
  const double left = SSTab1.Left() + cmbAntriebe.Left();
  const double top = SSTab1.Top() + cmbAntriebe.Top();
  txtTLT.SetLeft(left + 30);
  txtTLT.SetTop(top - txtTLT.Height() + 30);
  txtTLT.ZOrder(ui::vbBringToFront);
  txtTLT.SetVisible(cmbAntriebe.Width() - cmbAntriebe.Height() < txtTLT.Width());
  TooltipCountdown = std::max<std::int32_t>(6, static_cast<std::int32_t>(vb::Len(text)) / 10);
}

void VCX_DIM::cmbAntriebe_LostFocus() { txtTLT.SetVisible(false); }

void VCX_DIM::ZeigeKatalog(const std::string& name) {
  OpenCatalogueDocument(os::AppPath() + "\\KATALOG\\" + name);
}

// ---- The handlers of a new choice -------------------------------------------------

void VCX_DIM::cmbGruppe_Click() {
  if (cmbGruppe.ListIndex() < 0) return;
  gProductGroup = cmbGruppe.ItemData(cmbGruppe.ListIndex());
  UpdateTypenListe();
  Text1_Change(0);
}

void VCX_DIM::cmbTypen_Click() {
  if (cmbTypen.ListIndex() < 0) return;
  ControllerSizeData.Type = TypeListMap[static_cast<size_t>(cmbTypen.ListIndex())];
  for (int i = 0; i <= 6; ++i) Text1[i].SetText("");
  BaueGroessenKopf(FGSizes, [this](bool enabled) { SetLxInput(enabled); });

  chkEilli.SetEnabled(EilliAllowed());
  chkDaemmSch.SetEnabled(HasCasingRadiation());
  chkLippDicht.SetEnabled(LipSealAllowed());
  if (!LipSealAllowed()) chkLippDicht.SetValue(LipSealStandard() ? ui::vbChecked : ui::vbUnchecked);
  if (!EilliAllowed()) chkEilli.SetValue(ui::vbUnchecked);

  const bool round = IsRoundType(ControllerSizeData.Type);
  if (round) {
    lbText1[5].SetCaption(LngText("lblDm"));
    Text1[5].SetToolTipText(LngText("tltDm"));
    FGErgebnis.SetColWidth(3, 0);
    FGErgebnis.SetColAlignment(3, 1);
    FGErgebnis.SetTextMatrix(0, 2, "ø");
    Text1[6].SetText("");
  } else {
    lbText1[5].SetCaption(LngText("lblBm"));
    Text1[5].SetToolTipText(LngText("tltBm"));
    if (FGErgebnis.ColWidth(3) == 0) {
      FGErgebnis.SetColWidth(3, 90);
      FGErgebnis.SetColAlignment(3, 4);
    }
    FGErgebnis.SetTextMatrix(0, 2, LngText("ShoBm"));
  }
  lbText1[6].SetEnabled(!round);
  Text1[6].SetEnabled(!round);
  lblEinh[6].SetEnabled(!round);
  lblErg[6].SetEnabled(!round);

  const bool sleeve = ControllerSizeData.Type == kXTL1;
  lblHuelse.SetVisible(sleeve);
  cmbHuelse.SetVisible(sleeve);
  chkDaemmSch.SetVisible(!sleeve);
  chkMotAbs.SetVisible(!sleeve && MotorCoverAllowed());
  chkLippDicht.SetVisible(!sleeve);
  // An option the new type does not offer is no longer chosen: the shell,
  // motor cover or sleeve of the type before would otherwise stay in this
  // type's order key, price, weight, inputs string and data sheet.
  if (sleeve) chkDaemmSch.SetValue(ui::vbUnchecked);
  if (!chkMotAbs.Visible()) chkMotAbs.SetValue(ui::vbUnchecked);
  if (!sleeve) {
    SetValue2(0, cmbHuelse);
    SleeveKind = 0;
  }

  FuelleAntriebsListe();
  FuelleSensorListe();
  FuelleKommListe();
  LoadTypePicture();
  FuelleSNXListe();

  FitGridColumns(FGSizes);
  LeereGrid(FGErgebnis);
  FitGridColumns(FGErgebnis);
  ZeigeBild(Picture1, Picture2, FGSizes);
  // While the user picks types the picture stands in the matrix's place.
  if (ActiveControl() == &cmbTypen) cmbTypen_GotFocus();
  UpdateAccessoryButton();
}

void VCX_DIM::cmbTypen_GotFocus() {
  Picture1.SetVisible(true);
  ZeigeBild(Picture1, Picture2, FGSizes);
  FGSizes.SetVisible(false);
}

void VCX_DIM::cmbTypen_LostFocus() {
  if (FGErgebnis.Rows() > 2) cmbDarst_Click();
}

void VCX_DIM::cmbAntriebe_Click() {
  const int row = cmbAntriebe.ListIndex();
  ControllerSizeData.Variant = row >= 0 ? vb::RTrim(DriveCodeList[static_cast<size_t>(row)]) : std::string();
  Text1_Change(0);
  if (ActiveControl() == &cmbAntriebe) cmbAntriebe_GotFocus();
  if (cmbHuelse.Visible()) FuelleHuelsenListe();
}

void VCX_DIM::cmbSensoren_Click() {
  if (cmbSensoren.ListIndex() >= 0) SensorIndex = cmbSensoren.ItemData(cmbSensoren.ListIndex());
  Text1_Change(0);
}

void VCX_DIM::cmbKommArt_Click() {
  if (cmbKommArt.ListIndex() >= 0) CommKindIndex = cmbKommArt.ItemData(cmbKommArt.ListIndex());
  Text1_Change(0);
}

void VCX_DIM::cmbHuelse_Click() {
  if (cmbHuelse.ListIndex() >= 0) SleeveKind = cmbHuelse.ItemData(cmbHuelse.ListIndex());
  // The sleeve changes the order key, the price and the weight.
  Text1_Change(0);
  LoadTypePicture();
}

void VCX_DIM::cmbSNX_Click() {
  // The calculation reads the kind from the list; here only the result
  // columns follow it.
  const std::int32_t kind = cmbSNX.ListIndex() >= 0 ? cmbSNX.ItemData(cmbSNX.ListIndex()) : 0;
  const int row = FGErgebnis.Row();
  FGErgebnis.SetRow(0);
  if (kind != 0) {
    FGErgebnis.SetColWidth(6, 0);
    FGErgebnis.SetColAlignment(6, 1);
    for (int c : {7, 8}) {
      FGErgebnis.SetColWidth(c, 60);
      FGErgebnis.SetColAlignment(c, 4);
    }
    SetHeaderMarkup(FGErgebnis, 7, "griddPvr", ui::flexAlignCenterCenter);
    SetHeaderMarkup(FGErgebnis, 8, "griddPsd", ui::flexAlignCenterCenter);
  } else {
    FGErgebnis.SetColWidth(6, 60);
    FGErgebnis.SetColAlignment(6, 4);
    for (int c : {7, 8}) {
      FGErgebnis.SetColWidth(c, 0);
      FGErgebnis.SetColAlignment(c, 1);
      FGErgebnis.SetCellPictureAt(0, c, gfx::Picture(), ui::flexAlignLeftTop);
    }
  }
  FGErgebnis.SetRow(row);
  FitGridColumns(FGErgebnis);
  Text1_Change(0);
  OctaveWindowSilencer(kind != 0);
}

bool VCX_DIM::ResultsStale() { return ResultsGreyed(FGErgebnis); }

bool VCX_DIM::ResultsCurrent() { return FGErgebnis.ForeColor() == 0 && FGSizes.Visible() && gInputsChanged == 0; }

void VCX_DIM::cmbDarst_Click() {
  const bool picture = cmbDarst.ListIndex() == cmbDarst.ListCount() - 1;
  FGSizes.SetVisible(!picture);
  Picture1.SetVisible(picture);
  // A new quantity or colouring repaints the matrix at once while the
  // results are current; the result rows stay as they are.
  if (ResultsCurrent() && (ActiveControl() == &cmbDarst || ActiveControl() == &chkEilli)) {
    ui::DoEvents();
    cmdCALC_Click();
  }
  ZeigeBild(Picture1, Picture2, FGSizes);
}

void VCX_DIM::chkEilli_Click() {
  if (ResultsCurrent()) cmdCALC_Click();
}

void VCX_DIM::SetLxInput(bool enabled) {
  if (Text1[4].Enabled() == enabled) return;
  Text1[4].SetEnabled(enabled);
  lbText1[4].SetEnabled(enabled);
  lblEinh[4].SetEnabled(enabled);
  Text1[4].SetBackColor(enabled ? 0xFFFFFF : static_cast<std::int32_t>(0x80000011));
  FGErgebnis.SetColWidth(10, enabled ? 60 : 0);
  FGErgebnis.SetColAlignment(10, enabled ? 4 : 1);
  FGErgebnis.SetCellPictureAt(0, 10, FGErgebnis.Cell(0, 10).picture, enabled ? 4 : 1);
}

void VCX_DIM::LoadTypePicture() {
  const std::string path = TypeImageFile(ControllerSizeData.Type, InsulationShell, SleeveKind);
  ++PictureLoads;
  if (path == typePicturePath_) return;
  typePicturePath_ = path;
  Picture2.SetPicture(gfx::Picture());
  try {
    // Shown only when the matrix gives way to it: decoded then.
    Picture2.SetPicture(gfx::LoadPictureWhenUsed(os::MapPath(path)));
  } catch (...) {
    // A picture that cannot be loaded leaves the box empty, unsaid.
  }
  ZeigeBild(Picture1, Picture2, FGSizes);
}

}  // namespace vcx
