// The main window's members of the calculation, the lists and the result
// grid; their work is done by the procedures of ArxCalc.h.
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ArxCalc.h"

// Forwards the window's events and calculation calls to free functions in the arxcalc namespace,
// handing over the window itself as the first argument so that they can work on its controls and
// state. SetValue and SetImgValue are the exceptions and pass on just what their caller gave them.
// Nothing is checked or stored on the way, so a change of behaviour belongs in the function of the
// same name.
void ARX::cmdCALC_Click() { arxcalc::cmdCALC_Click(*this); }
void ARX::ErgebnisInsGrid(int NA, int NB) { arxcalc::ErgebnisInsGrid(*this, NA, NB); }
// The qualifier is vital here: the argument list equals the member's own, so without arxcalc:: the
// call would find this member again and recurse without end. The outcome returns through found,
// handed on by reference.
void ARX::SetValue(long value, ui::ComboBox& combo, bool& found) { arxcalc::SetValue(value, combo, found); }
void ARX::SetImgValue(long value, ui::ImageCombo& combo, bool& found) {
  arxcalc::SetImgValue(value, combo, found);
}
void ARX::Berechne_Stutzen() { arxcalc::Berechne_Stutzen(*this); }
void ARX::UpdateStutzenCombo() { arxcalc::UpdateStutzenCombo(*this); }
void ARX::AdjustText1() { arxcalc::AdjustText1(*this); }
void ARX::ZeileFett() { arxcalc::ZeileFett(*this); }
void ARX::SortResultGrid() { arxcalc::SortResultGrid(*this); }
void ARX::StartCalcWithoutRoom() { arxcalc::StartCalcWithoutRoom(*this); }
int ARX::CheckVariantsSizes() { return arxcalc::CheckVariantsSizes(*this); }
void ARX::CalcWithoutRoom() { arxcalc::CalcWithoutRoom(*this); }
void ARX::FillTypeList() { arxcalc::FillTypeList(*this); }
void ARX::FillVariantList() { arxcalc::FillVariantList(*this); }
void ARX::FillSizeList() { arxcalc::FillSizeList(*this); }
void ARX::AdjustText2() { arxcalc::AdjustText2(*this); }
void ARX::RefreshRowPrice() { arxcalc::RefreshRowPrice(*this); }

void ARX::List1_Click() { arxcalc::List1_Click(*this); }
void ARX::List1_GotFocus() { arxcalc::List1_GotFocus(*this); }
void ARX::List1_LostFocus() { arxcalc::List1_LostFocus(*this); }
void ARX::List1_MouseDown(int Button, int Shift, double X, double Y) {
  arxcalc::List1_MouseDown(*this, Button, Shift, X, Y);
}
void ARX::List2_Click() { arxcalc::List2_Click(*this); }
void ARX::List2_GotFocus() { arxcalc::List2_GotFocus(*this); }
void ARX::List2_MouseDown(int Button, int Shift, double X, double Y) {
  arxcalc::List2_MouseDown(*this, Button, Shift, X, Y);
}
void ARX::List3_LostFocus() { arxcalc::List3_LostFocus(*this); }
void ARX::List3_MouseDown(int Button, int Shift, double X, double Y) {
  arxcalc::List3_MouseDown(*this, Button, Shift, X, Y);
}

// The comparison result travels back through the reference Cmp, not as a return value; Row1 and
// Row2 must keep their order.
void ARX::FGErgebnis_Compare(int Row1, int Row2, int& Cmp) { arxcalc::FGErgebnis_Compare(*this, Row1, Row2, Cmp); }
void ARX::FGErgebnis_MouseDown(int Button, int Shift, double X, double Y) {
  arxcalc::FGErgebnis_MouseDown(*this, Button, Shift, X, Y);
}
void ARX::FGErgebnis_GotFocus() { arxcalc::FGErgebnis_GotFocus(*this); }
void ARX::FGErgebnis_LostFocus() { arxcalc::FGErgebnis_LostFocus(*this); }
void ARX::FGErgebnis_SelChange() { arxcalc::FGErgebnis_SelChange(*this); }
