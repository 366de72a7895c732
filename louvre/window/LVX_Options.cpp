// The size matrix header and the accepted input ranges of the current
// type, the enabling of the type and option controls per group, the option
// boxes that keep the selection's flags, and the actuator's hint box.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/ResizeFG.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/model/TypeDocuments.h"
#include "louvre/window/LVX_DIM.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

// The whole number a width or height box holds, a trailing "=" ignored.
std::int32_t BoxNumber(const ui::TextBox& box) {
  return static_cast<std::int32_t>(vb::Val(vb::Replace(box.Text(), "=", "")));
}

}  // namespace

void LVX_DIM::BuildSizeMatrix(bool keepCurrentCells) {
  std::int32_t fixedHeight = BoxNumber(Text1[6]);
  HeightSeries(fixedHeight);
  std::int32_t fixedWidth = BoxNumber(Text1[5]);
  WidthSeries(fixedWidth);
  std::vector<std::string> widths, heights;
  for (std::int32_t j = 0; j <= LouvreSelection.MaxWidthIndex; ++j) {
    SetSize(j, 0);
    widths.push_back(std::to_string(LouvreSelection.Width));
  }
  for (std::int32_t i = 0; i <= LouvreSelection.MaxHeightIndex; ++i) {
    SetSize(0, i);
    heights.push_back(std::to_string(LouvreSelection.Height));
  }
  // A matrix whose cells are the current results for this very header is
  // left as it stands: looking at another page changes nothing.
  if (keepCurrentCells && FGSizes.Rows() == static_cast<int>(heights.size()) + 1 &&
      FGSizes.Cols() == static_cast<int>(widths.size()) + 1 && FGSizes.FixedRows() == 1 && FGSizes.FixedCols() == 1) {
    bool same = FGSizes.TextMatrix(0, 0) == "H \\ B";
    for (size_t j = 0; same && j < widths.size(); ++j)
      same = FGSizes.TextMatrix(0, static_cast<int>(j) + 1) == widths[j];
    for (size_t i = 0; same && i < heights.size(); ++i)
      same = FGSizes.TextMatrix(static_cast<int>(i) + 1, 0) == heights[i];
    if (same) return;
  }
  FGSizes.SetRedraw(false);
  FGSizes.Clear();
  FGSizes.SetRows(static_cast<int>(heights.size()) + 1);
  FGSizes.SetFixedRows(1);
  FGSizes.SetCols(static_cast<int>(widths.size()) + 1);
  FGSizes.SetFixedCols(1);
  FGSizes.SetTextMatrix(0, 0, "H \\ B");
  FGSizes.SetRow(1);
  FGSizes.SetCol(1);
  for (size_t j = 0; j < widths.size(); ++j) FGSizes.SetTextMatrix(0, static_cast<int>(j) + 1, widths[j]);
  for (size_t i = 0; i < heights.size(); ++i) FGSizes.SetTextMatrix(static_cast<int>(i) + 1, 0, heights[i]);
  FitGridColumns(FGSizes);
  FGSizes.SetRedraw(true);
}

void LVX_DIM::SetInputRanges() {
  const LouvreSelectionRecord& s = LouvreSelection;
  SetSize(0, 0);
  InputMin = {static_cast<double>(s.FlowMin), static_cast<double>(s.DpMin), s.VelocityMin, 20, s.FreeArea,
              static_cast<double>(s.Width), static_cast<double>(s.Height), 0, 0};
  SetSize(s.MaxWidthIndex, s.MaxHeightIndex);
  InputMax = {static_cast<double>(s.FlowMax), static_cast<double>(s.DpMax), s.VelocityMax, 90, s.FreeArea,
              static_cast<double>(s.Width), static_cast<double>(s.Height), 999, 0};
}

void LVX_DIM::EnableOptions() {
  const bool L = LouvreSelection.DimGroup != kGroupDamper;
  const bool D = LouvreSelection.DimGroup != kGroupLouvre;
  const bool combination = LouvreSelection.DimGroup == kGroupCombination;
  fraSelGrp.SetEnabled(true);
  lblWSGTyp.SetEnabled(L);
  cmbWSGTyp.SetEnabled(L);

  const bool colour = L && ColourOptionAllowed();
  if (!ColourOptionAllowed()) chkSoFarb.SetValue(ui::vbUnchecked);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&chkSoFarb, &imgCmbRAL, &picRALfarbe})
    c->SetEnabled(colour);
  if (!InsectScreenAllowed()) chkInsSchG.SetValue(ui::vbUnchecked);
  chkInsSchG.SetEnabled(L && InsectScreenAllowed());
  chkRahmenB.SetValue(FrameOptionAllowed() ? ui::vbChecked : ui::vbUnchecked);
  chkRahmenB.SetEnabled(L && FrameOptionAllowed());
  SSTab1.SetTabEnabled(1, L);

  lblJalTyp.SetEnabled(D);
  cmbJALTyp.SetEnabled(D);
  lblAntriebe.SetEnabled(D);
  cmbAntriebe.SetEnabled(D && cmbAntriebe.ListCount() > 0);
  const bool linkage = D && LinkageInsideAllowed();
  chkGegenLam.SetEnabled(linkage);
  chkGestInnen.SetEnabled(D && StdActuatorQYK());
  lblLamLag.SetEnabled(linkage);
  cmbLamLag.SetEnabled(linkage);
  lblLm.SetEnabled(linkage);
  if (combination) {
    cmbLaenge.SetEnabled(false);
    SetListItemValue(cmbLaenge, 180);
  } else {
    cmbLaenge.SetEnabled(linkage);
  }
  chkLinksAntrieb.SetEnabled(combination && cmbAntriebe.Enabled());
  LoadTypePictures();
}

// ---- Option boxes ---------------------------------------------------------------

void LVX_DIM::chkGegenLam_Click() {
  LouvreSelection.OpposedBlades = chkGegenLam.Value() == ui::vbChecked;
  if (LouvreSelection.OpposedBlades) chkGestInnen.SetValue(ui::vbUnchecked);
  Text1_Change(0);
}

void LVX_DIM::chkGestInnen_Click() {
  LouvreSelection.LinkageInside = chkGestInnen.Value() == ui::vbChecked;
  if (LouvreSelection.LinkageInside) chkGegenLam.SetValue(ui::vbUnchecked);
  Text1_Change(0);
}

void LVX_DIM::chkInsSchG_Click() {
  LouvreSelection.InsectScreen = chkInsSchG.Value() == ui::vbChecked;
  Text1_Change(0);
}

void LVX_DIM::chkRahmenB_Click() {
  LouvreSelection.Frame = chkRahmenB.Value() == ui::vbChecked;
  Text1_Change(0);
}

// Opposed blades, the linkage, the actuator's side and the colour are in
// the order code (the colour in the price too): each makes the results
// stale, as the other options do.
void LVX_DIM::chkLinksAntrieb_Click() {
  LouvreSelection.LeftActuator = chkLinksAntrieb.Value() == ui::vbChecked;
  Text1_Change(0);
}

void LVX_DIM::chkSoFarb_Click() {
  const bool on = chkSoFarb.Value() == ui::vbChecked;
  LouvreSelection.SpecialColour = on;
  imgCmbRAL.SetVisible(on);
  picRALfarbe.SetVisible(on);
  if (on) {
    imgCmbRAL.SetEnabled(true);
    if (Visible() && SSTab1.Tab() == 0) imgCmbRAL.SetFocus();
  }
  Text1_Change(0);
}

void LVX_DIM::cmbAnbaut_Click() {
  if (cmbAnbaut.ListIndex() < 0) return;
  const std::int32_t before = LouvreSelection.Mounting;
  LouvreSelection.Mounting = cmbAnbaut.ItemData(cmbAnbaut.ListIndex());
  if (LouvreSelection.LouvreType == 4 && LouvreSelection.DimGroup == kGroupLouvre) {
    chkEilli.SetEnabled(LouvreSelection.Mounting == 0);
    if (LouvreSelection.Mounting != 0) chkEilli.SetValue(ui::vbUnchecked);
  }
  // The refill of a page shown keeps the choice: only another mounting
  // makes the results stale.
  if (LouvreSelection.Mounting != before) Text1_Change(0);
}

void LVX_DIM::cmbAnbau2_Change() { cmbAnbau2_Click(); }

void LVX_DIM::cmbAnbau2_Click() {
  if (!cmbAnbau2.Enabled()) return;
  cmbAnbaut.SetListIndex(cmbAnbau2.ListIndex());
  ui::ProcessEvents();
  UpdateFramePlacement();
}

// ---- The actuator's hint ------------------------------------------------------------

void LVX_DIM::cmbAntriebe_GotFocus() {
  const std::string text = cmbAntriebe.Text();
  txtTLT.SetText(text);
  const double width = TextWidth(text) + 90;
  const double height = TextHeight(text) + 60;
  txtTLT.SetWidth(width);
  txtTLT.SetHeight(height);
  // The list lies on a page of SSTab1: the hint, which lies on the form,
  // is placed in form coordinates.
  txtTLT.SetLeft(SSTab1.Left() + cmbAntriebe.Left() + 30);
  txtTLT.SetTop(SSTab1.Top() + cmbAntriebe.Top() - height + 30);
  txtTLT.SetVisible(cmbAntriebe.Width() - cmbAntriebe.Height() < width);
  ActuatorTipTicks = std::max<std::int32_t>(6, vb::Len(text) / 10);
}

void LVX_DIM::cmbAntriebe_LostFocus() { txtTLT.SetVisible(false); }

// ---- Type pictures --------------------------------------------------------------------

TypePictureControls LVX_DIM::PictureControls() {
  return {.Picture1 = Picture1,
          .Picture2_0 = Picture2[0],
          .Picture2_1 = Picture2[1],
          .FGSizes = FGSizes,
          .WallPageShown = [this] { return SSTab1.Tab() == 1; },
          .DrawWall = [this] { DrawWall(); }};
}

void LVX_DIM::LoadTypePictures() {
  TypePictureControls c = PictureControls();
  lvx::LoadTypePictures(c);
}

void LVX_DIM::PaintTypePictures() {
  TypePictureControls c = PictureControls();
  lvx::PaintTypePictures(c);
}

}  // namespace lvx
