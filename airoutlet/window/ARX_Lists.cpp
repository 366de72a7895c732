// The type, variant, size and neck lists of the main window: their fills,
// which cascade type -> variant -> size -> neck, and their user events.
#include <algorithm>
#include <string>
#include <unordered_set>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/ListFunctions.h"
#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/picture.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "foundation/SharedHelpers.h"

namespace arxcalc {

namespace {

std::int16_t GridOfCombo(ARX& w) { return static_cast<std::int16_t>(vb::Val(w.Combo2.Text())); }
std::int16_t SupplyOf(ARX& w) { return w.optZu.Value() ? -1 : 0; }

// The picture in the box, whole: scaled to fit it in its own proportions
// and centred, over the box's back colour (a box shows its picture at its
// own size, and a larger one would show only its top left corner). The
// plan takes the picture itself.
void FitPictureIntoBox(ui::PictureBox& box) {
  gfx::Surface& s = box.Surface();
  s.Cls();
  const gfx::Picture& picture = box.Picture();
  if (picture.Empty()) return;
  const double bw = s.ScaleWidth(), bh = s.ScaleHeight();
  const double pw = picture.PixelWidth(), ph = picture.PixelHeight();
  if (bw <= 0 || bh <= 0) return;
  const double scale = std::min(bw / pw, bh / ph);
  const double w = pw * scale, h = ph * scale;
  s.Line(0, 0, bw, bh, s.BackColor(), gfx::Surface::LineKind::FilledBox);
  s.PaintPicture(picture, (bw - w) / 2, (bh - h) / 2, w, h);
}

void ShowPicture(ARX& w, std::int32_t t, std::int16_t v, std::int16_t kind) {
  w.Picture2.SetPicture(gfx::Picture());
  try {
    const std::string file = TypeImageFile(static_cast<std::int16_t>(t), v, OutletOptions.GridSize,
                                           OutletOptions.RoundShape, kind);
    if (!file.empty()) w.Picture2.SetPicture(gfx::LoadPicture(file));
  } catch (const vb::Error&) {
    // A missing or unreadable picture leaves the box empty.
    w.Picture2.SetPicture(gfx::Picture());
  }
  FitPictureIntoBox(w.Picture2);
}

}  // namespace

void FillTypeList(ARX& w) {
  w.List1.Clear();
  w.List1.SetTabStop(false);
  const std::int16_t grid = GridOfCombo(w);
  const int shape = OutletOptions.ShapeFilter;
  for (std::int16_t pos = 1; pos <= 15; ++pos) {
    const std::int16_t id = TypeIdFromListIndex(pos);
    if (TypeMatchesShape(id, grid, shape == 1 ? -1 : 0, shape != 4 ? -1 : 0, shape == 3 ? -1 : 0)) {
      w.List1.AddItem(TypeCode(id));
      w.List1.SetItemData(w.List1.NewIndex(), id);
      w.List1.SetSelected(w.List1.NewIndex(), true);
    }
  }
  w.List1.SetTabStop(true);
  ui::DoEvents();
  FillFrontColourCombo(w);
  w.UpdateInputRanges();
  FillVariantList(w);
}

void FillVariantList(ARX& w) {
  w.List2.SetTabStop(false);
  w.List2.Clear();
  bool blades = false;
  const std::int16_t supply = SupplyOf(w);
  const std::int16_t damper = w.Check1.Value() != ui::vbUnchecked ? -1 : 0;
  const std::int16_t ceiling = w.Combo1.ListIndex() == 0 ? -1 : 0;
  const SelectedTexts types(w.List1);
  for (std::int16_t id = 1; id <= 15; ++id) {
    if (!types.Has(TypeCode(id))) continue;
    if (IsTypeGroupX(id)) blades = true;
    const std::int16_t count = VariantCount(id);
    for (std::int16_t v = 0; v <= count; ++v) {
      const std::string text = VariantListText(id, v);
      if (VariantAllowed(id, v, supply, damper, ceiling) && !IsInList(text, w.List2)) {
        w.List2.AddItem(text);
        w.List2.SetItemData(w.List2.NewIndex(), id * 100 + v);
        w.List2.SetSelected(w.List2.NewIndex(), true);
      }
    }
  }
  w.Frame3.SetEnabled(blades);
  w.lblStdLam.SetEnabled(blades);
  w.optBlack.SetEnabled(blades);
  w.optWhite.SetEnabled(blades);
  w.List2.SetTabStop(true);
  ui::DoEvents();
  FillSizeList(w);
}

void FillSizeList(ARX& w) {
  // A changed size list makes earlier results void.
  if (w.FGErgebnis.Rows() > w.FGErgebnis.FixedRows()) LeereGrid1(w, w.FGErgebnis);
  w.List3.Clear();
  const std::int16_t supply = SupplyOf(w);
  const std::int16_t grid = GridOfCombo(w);
  // A grid list without a choice yet (during the window's load) is no grid.
  const bool noGrid = w.Combo2.ListIndex() <= 0;
  // The texts the list holds: the same size comes from many types and
  // variants, and each would otherwise be sought item by item.
  std::unordered_set<std::string> listed;
  const SelectedTexts types(w.List1), chosenVariants(w.List2);
  for (std::int16_t id = 1; id <= 15; ++id) {
    if (!types.Has(TypeCode(id))) continue;
    const std::int16_t variants = VariantCount(id);
    for (std::int16_t v = 0; v <= variants; ++v) {
      if (!chosenVariants.Has(VariantListText(id, v))) continue;
      const std::int16_t sizes = SizeCount(id);
      for (std::int16_t s = 0; s <= sizes; ++s) {
        if (!SizeAllowed(id, v, s, supply, grid)) continue;
        const std::string text = SizeText(id, s, v, supply);
        if (listed.count(text)) continue;
        if (!noGrid && vb::Val(text) > grid) continue;
        w.List3.AddItem(text);
        listed.insert(text);
      }
    }
  }
  for (int i = 0; i < w.List3.ListCount(); ++i) w.List3.SetSelected(i, true);
  if (w.List3.ListCount() > 0) w.List3.SetTopIndex(0);
  UpdateStutzenCombo(w);
}

void FillFrontColourCombo(ARX& w) {
  std::int32_t previous = 0;
  if (w.cboSoFarb.ListIndex() >= 0) previous = w.cboSoFarb.ItemData(w.cboSoFarb.ListIndex());
  w.cboSoFarb.Clear();
  // The chosen kind stays where the new list offers it (a RAL colour stays
  // RAL, whatever the list holds besides); only a kind the list no longer
  // offers falls back to its nearest one, then to the first entry.
  int kept = -1, near = -1;
  const std::int32_t nearest = MapFrontKind(previous, 0);
  for (std::int32_t i = 1; i <= 7; ++i) {
    const std::int32_t kind = i == 2 ? 8 : i;
    if (!FrontOptionAllowed(kind, OutletOptions.Supply, OutletOptions.ShapeFilter)) continue;
    w.cboSoFarb.AddItem(FrontOptionText(kind));
    w.cboSoFarb.SetItemData(w.cboSoFarb.NewIndex(), kind);
    if (kind == previous) kept = w.cboSoFarb.NewIndex();
    if (kind == nearest) near = w.cboSoFarb.NewIndex();
  }
  const int chosen = kept >= 0 ? kept : near >= 0 ? near : 0;
  if (w.cboSoFarb.ListCount() > 0) w.cboSoFarb.SetListIndex(chosen);
}

void UpdateStutzenCombo(ARX& w) {
  ui::ComboBox& c = w.cmbStutzen;
  const std::int32_t remembered = c.ListIndex() >= 0 ? c.ItemData(c.ListIndex()) : 0;
  c.Clear();
  auto add = [&c](const char* key, std::int32_t data) {
    c.AddItem(LngText(key));
    c.SetItemData(c.NewIndex(), data);
  };
  add("txtVorzug", 1);
  add("txtInSize", 2);
  if (OutletOptions.CeilingInstall != 0) {
    const bool r = IsListItemSelected("R3", w.List2) || IsListItemSelected("K3", w.List2);
    const bool one = w.List2.SelCount() == 1;
    if (r != one) add("txtForBoxH", 3);
  }
  if (w.List3.SelCount() == 1) add("txtAll", 4);
  int chosen = 0;
  for (int i = 0; i < c.ListCount(); ++i)
    if (c.ItemData(i) == remembered) chosen = i;
  c.SetListIndex(chosen);
}

// ---- User events of the lists -------------------------------------------------

void List1_GotFocus(ARX& w) {
  const int i = w.List1.ListIndex();
  w.Picture2.SetPicture(gfx::Picture());
  w.Picture2.Surface().Cls();
  if (i >= 0) ShowPicture(w, w.List1.ItemData(i), 0, 0);
  w.DrawPlan(-1);
}

void List1_Click(ARX& w) {
  if (!w.List1.TabStop()) return;
  List1_GotFocus(w);
  w.UpdateInputRanges();
  FillVariantList(w);
}

void List1_LostFocus(ARX& w) { w.DrawPlan(15); }

void List1_MouseDown(ARX& w, int Button, int, double, double) {
  if (Button != 2) return;
  w.List1.SetTabStop(false);
  for (int i = 0; i < w.List1.ListCount(); ++i) w.List1.SetSelected(i, !w.List1.Selected(i));
  w.List1.SetTabStop(true);
  w.UpdateInputRanges();
  FillVariantList(w);
}

void List2_GotFocus(ARX& w) {
  const int i = w.List2.ListIndex();
  w.Picture2.SetPicture(gfx::Picture());
  w.Picture2.Surface().Cls();
  if (i >= 0) {
    const std::int32_t id = w.List2.ItemData(i);
    ShowPicture(w, id / 100, static_cast<std::int16_t>(id % 100), 1);
  }
  w.DrawPlan(-1);
}

void List2_Click(ARX& w) {
  if (!w.List2.TabStop()) return;
  List2_GotFocus(w);
  FillSizeList(w);
}

void List2_MouseDown(ARX& w, int Button, int, double, double) {
  if (Button != 2) return;
  for (int i = 0; i < w.List2.ListCount(); ++i) w.List2.SetSelected(i, !w.List2.Selected(i));
}

void List3_LostFocus(ARX& w) { UpdateStutzenCombo(w); }

void List3_MouseDown(ARX& w, int Button, int, double, double) {
  if (Button == 2)
    for (int i = 0; i < w.List3.ListCount(); ++i) w.List3.SetSelected(i, !w.List3.Selected(i));
  UpdateStutzenCombo(w);
}

}  // namespace arxcalc
