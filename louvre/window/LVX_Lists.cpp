// The main window's option lists (types, actuators, air directions and
// mountings of the current selection), the emptying of its grids and
// inputs, the result column choice and the catalogue documents.
#include <string>

#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SafeLinks.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/model/TypeDocuments.h"
#include "louvre/window/LVX_DIM.h"
#include "platform/os.h"
#include "platform/vbstring.h"

namespace lvx {

void SetListItemValue(ui::ComboBox& list, std::int32_t value) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.ItemData(i) == value) {
      list.SetListIndex(i);
      return;
    }
}

void LVX_DIM::FillTypeLists() {
  const std::int32_t louvre = cmbWSGTyp.ListIndex() >= 0 ? cmbWSGTyp.ItemData(cmbWSGTyp.ListIndex()) : 0;
  const std::int32_t damper = cmbJALTyp.ListIndex() >= 0 ? cmbJALTyp.ItemData(cmbJALTyp.ListIndex()) : 0;
  cmbWSGTyp.Clear();
  cmbJALTyp.Clear();
  const bool combination = LouvreSelection.DimGroup == kGroupCombination;
  int louvreEntry = 0, damperEntry = 0;
  for (std::int32_t j = 0; j <= 9; ++j) {
    const std::int32_t t = TypeIndex(j);
    if (combination && !TypeAllowedInCombination(t)) continue;
    if (TypeInGroup(t, kGroupLouvre)) {
      const int n = cmbWSGTyp.ListCount();
      cmbWSGTyp.AddItem(LngText(TypeCode(t)));
      cmbWSGTyp.SetItemData(n, t);
      LouvreTypeOfEntry[static_cast<size_t>(n)] = t;
      if (t == louvre) louvreEntry = n;
    }
    if (TypeInGroup(t, kGroupDamper)) {
      const int n = cmbJALTyp.ListCount();
      cmbJALTyp.AddItem(LngText(TypeCode(t)));
      cmbJALTyp.SetItemData(n, t);
      DamperTypeOfEntry[static_cast<size_t>(n)] = t;
      if (t == damper) damperEntry = n;
    }
  }
  if (cmbWSGTyp.ListCount() > 0) cmbWSGTyp.SetListIndex(louvreEntry);
  if (cmbJALTyp.ListCount() > 0) cmbJALTyp.SetListIndex(damperEntry);
  LouvreSelection.LouvreType = LouvreTypeOfEntry[static_cast<size_t>(louvreEntry)];
  LouvreSelection.DamperType = DamperTypeOfEntry[static_cast<size_t>(damperEntry)];
}

void LVX_DIM::FillActuatorList() {
  std::string remembered = "00";
  if (cmbAntriebe.ListCount() > 0 && cmbAntriebe.ListIndex() >= 0)
    remembered = vb::RTrim(ActuatorCodeOfEntry[static_cast<size_t>(cmbAntriebe.ListIndex())]);
  cmbAntriebe.Clear();
  if (cmbJALTyp.ListIndex() >= 0) {
    int chosen = 0;
    const std::int32_t last = DefaultActuator();
    for (std::int32_t i = 0; i <= last && i < static_cast<std::int32_t>(ActuatorCodeOfEntry.size()); ++i) {
      const std::string code = ActuatorCode(i);
      ActuatorCodeOfEntry[static_cast<size_t>(i)] = vb::Left(code + "   ", 3);
      cmbAntriebe.AddItem(ActuatorText(code));
      if (code == remembered) chosen = i;
    }
    if (cmbAntriebe.ListCount() > 0) cmbAntriebe.SetListIndex(chosen);
  }
  const bool any = cmbAntriebe.ListCount() > 0;
  // A damper type without actuators (QM, QS) has none: the code of one
  // chosen before for QYK or QYL would stay in the inputs string and count
  // in the wall division of a combination. A louvre alone keeps the damper
  // fields as they stand, as it keeps the damper type.
  if (!any && LouvreSelection.DimGroup != kGroupLouvre) LouvreSelection.Actuator.clear();
  cmbAntriebe.SetEnabled(any);
  lblAntriebe.SetEnabled(any);
  if (!StdActuatorQYK()) {
    chkGegenLam.SetValue(OpposedBladesDefault() ? ui::vbChecked : ui::vbUnchecked);
    chkGegenLam.SetEnabled(false);
  }
}

void LVX_DIM::FillAirDirectionLists() {
  const std::int32_t remembered = cmbLuRi.ListIndex() >= 0 ? cmbLuRi.ItemData(cmbLuRi.ListIndex()) : -1;
  cmbLuRi.Clear();
  cmbLuRi2.Clear();
  int entry = 0;
  for (std::int32_t d = 0; d <= 5; ++d) {
    if (!AirDirectionAllowed(d)) continue;
    const int n = cmbLuRi.ListCount();
    cmbLuRi.AddItem(AirDirectionText(d));
    cmbLuRi.SetItemData(n, d);
    cmbLuRi2.AddItem(AirDirectionText(d));
    if (d == remembered) entry = n;
  }
  // A type without air directions (QM) shows its lists greyed, not as
  // empty lists that seem to want a choice.
  const bool any = cmbLuRi.ListCount() > 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblLuRi, &cmbLuRi, &lblLuRi2, &cmbLuRi2})
    c->SetEnabled(any);
  if (!any) return;
  cmbLuRi.SetListIndex(entry);
  cmbLuRi2.SetListIndex(entry);
}

void LVX_DIM::FillMountingLists() {
  const std::int32_t remembered = cmbAnbaut.ListIndex() >= 0 ? cmbAnbaut.ItemData(cmbAnbaut.ListIndex()) : -1;
  cmbAnbaut.Clear();
  cmbAnbau2.Clear();
  int entry = 0;
  for (std::int32_t m = 0; m <= 4; ++m) {
    if (!MountingAllowed(m)) continue;
    const int n = cmbAnbaut.ListCount();
    cmbAnbaut.AddItem(MountingText(m));
    cmbAnbaut.SetItemData(n, m);
    cmbAnbau2.AddItem(MountingText(m));
    if (m == remembered) entry = n;
  }
  if (cmbAnbaut.ListCount() == 0) return;
  cmbAnbaut.SetListIndex(entry);
  cmbAnbau2.SetListIndex(entry);
}

// Row 1 of the position grid holds the captions the CSV export writes as
// its header line: only its width store is reset, its texts stay.
void LVX_DIM::LeereGrid(ui::FlexGrid& grid) {
  grid.SetRows(2);
  grid.SetRow(1);
  grid.SetRowHeight(1, 0);
  for (int c = 0; c < grid.Cols(); ++c) {
    if (&grid != &FGPoslist) grid.SetTextMatrix(1, c, "");
    StoreColumnWidth(grid, c, TextWidth(grid.TextMatrix(0, c)));
  }
  grid.SetCol(0);
  grid.SetColSel(grid.Cols() - 1);
  grid.SetRow(1);
  FGErgebnis_SelChange();
}

void LVX_DIM::ClearInputs() {
  LeereGrid(FGErgebnis);
  for (int i = 0; i < kInputFieldCount; ++i) Text1[i].SetText("");
  Text1_Change(0);
}

void LVX_DIM::SpaltenWahl() {
  FGErgebnis.SetColWidth(0, 0);
  FitGridColumns(FGErgebnis);
}

// The name comes from the language file or the catalogue folder: only a
// document inside the program folder is handed to the desktop.
void LVX_DIM::ZeigeKatalog(const std::string& name) {
  OpenCatalogueDocument(os::AppPath() + "\\KATALOG\\" + name);
}

}  // namespace lvx
