#pragma once
// The calculation of the main window without a room: the request of the
// Calculate button, the evaluation of every selected candidate, the result
// rows, the type, variant, size and neck lists with their handlers, the
// result grid's sorting and selection, and the adjusters of the input
// boxes and result columns. Each works on the main window it is given, as
// its handler of that name does.
#include <string>
#include <vector>

#include "airoutlet/core/InputsString.h"
#include "airoutlet/window/ARX.h"

namespace arxcalc {

// ---- Shared by the calculations with and without room.
// Keeps the widest text of every column of row r in the hidden row 1.
void StoreRowWidths(ARX& w, ui::FlexGrid& g, int r);
// After a run: sends the user back to the type or variant list when the
// request chose no type, or no variant and size passed.
void ReportEmptyRequest(ARX& w, bool anyType, int passes);

// ---- Request and calculation without room.
void cmdCALC_Click(ARX& w);
void StartCalcWithoutRoom(ARX& w);
int CheckVariantsSizes(ARX& w);
void Berechne_Stutzen(ARX& w);
void CalcWithoutRoom(ARX& w);
// The window's state as the inputs string records it, and the string.
InputsSnapshot SnapshotInputs(ARX& w);
std::string BuildInputsString(ARX& w);
// The request as the results depend on it: the inputs string without the
// lip seal, which the store takes as chosen at that moment and the row
// prices follow (the colours wait as placeholders in the string anyway).
std::string RequestOfResults(ARX& w);
// Candidates whose evaluation failed with an arithmetic fault during the
// last run ("type variant size neck: error"), reported once after it.
const std::vector<std::string>& CalculationFaults();
// Records a candidate whose evaluation failed with an arithmetic fault.
void AddCalculationFault(int t, int v, int s, int neck, const std::string& error);

// ---- Calculation with room.
void StartCalcWithRoom(ARX& w);
void Berechne_Raum_Stutzen(ARX& w);
void CalcWithRoom(ARX& w);

// ---- Result rows.
void ErgebnisInsGrid(ARX& w, int NA, int NB);
void LeereGrid1(ARX& w, ui::FlexGrid& grid);
void SetValue(long value, ui::ComboBox& combo, bool& found);
void SetImgValue(long value, ui::ImageCombo& combo, bool& found);

// ---- Lists.
void FillTypeList(ARX& w);
void FillVariantList(ARX& w);
void FillSizeList(ARX& w);
void FillFrontColourCombo(ARX& w);
void UpdateStutzenCombo(ARX& w);
void List1_Click(ARX& w);
void List1_GotFocus(ARX& w);
void List1_LostFocus(ARX& w);
void List1_MouseDown(ARX& w, int Button, int Shift, double X, double Y);
void List2_Click(ARX& w);
void List2_GotFocus(ARX& w);
void List2_MouseDown(ARX& w, int Button, int Shift, double X, double Y);
void List3_LostFocus(ARX& w);
void List3_MouseDown(ARX& w, int Button, int Shift, double X, double Y);

// ---- Result grid.
void FGErgebnis_Compare(ARX& w, int Row1, int Row2, int& Cmp);
void FGErgebnis_MouseDown(ARX& w, int Button, int Shift, double X, double Y);
void FGErgebnis_GotFocus(ARX& w);
void FGErgebnis_LostFocus(ARX& w);
void FGErgebnis_SelChange(ARX& w);
void ZeileFett(ARX& w);
void RefreshRowPrice(ARX& w);
// Sorts the result rows with the custom comparison and writes the sort
// description into the status bar (the sort of the menus).
void SortResultGrid(ARX& w);
// While the program itself moves the current cell to write or format
// cells, the selection handler stays out (it would move the column).
class GridWriting {
 public:
  GridWriting();
  ~GridWriting();
  GridWriting(const GridWriting&) = delete;
  GridWriting& operator=(const GridWriting&) = delete;

 private:
  bool was_;
};
// The texts of columns 5, 10, 11, 12 and 13 of the row selected last.
extern std::string SelectedRowKey[5];

// ---- Adjusters.
void AdjustText1(ARX& w);
void AdjustText2(ARX& w);
void AdjustFGErgebnis(ARX& w);

// Wires the list and grid events of the window to the handlers above.
void WireCalculation(ARX& w);

}  // namespace arxcalc
