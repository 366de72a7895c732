// Front option, box colour, RAL colours and blade colour of the main
// window: each choice is stored in the request options and re-prices the
// result rows.
#include <algorithm>

#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/ARX.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modRAL_Farben.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vbstring.h"

// Turns events of the colour controls into option values, with RefreshRowPrice called after the
// store so that it meets the new value. WireColours connects the controls to these handlers. The
// two RAL combos share RalClick and differ in the swatch and field they pass. A tip for the front
// option is opened on focus and closed by focus loss or by the timer, which counts down TipTicks.
void ARX::cboSoFarb_Click() {
  if (cboSoFarb.ListIndex() < 0) return;
  OutletOptions.FrontColourKind = cboSoFarb.ItemData(cboSoFarb.ListIndex());
  // Kinds 0 and 1 hide and disable the RAL combo and its swatch; kind 6, for example, shows them.
  const bool ral = OutletOptions.FrontColourKind > 1;
  for (ui::Control* c : {static_cast<ui::Control*>(&imgCmbRAL), static_cast<ui::Control*>(&picRALfarbe)}) {
    c->SetVisible(ral);
    c->SetEnabled(ral);
  }
  // The tip follows the new choice only while this combo has the focus, so a selection made
  // elsewhere opens no tip.
  if (ActiveControl() && ActiveControl()->Name() == "cboSoFarb") cboSoFarb_GotFocus();
  RefreshRowPrice();
}

void ARX::cboSoFarb_GotFocus() {
  const std::string tip = FrontOptionTip(OutletOptions.FrontColourKind);
  txtTLT.SetText(tip);
  const double height = TextHeight(tip) + 60;
  txtTLT.SetWidth(TextWidth(tip) + 60);
  txtTLT.SetHeight(height);
  txtTLT.SetTop(cboSoFarb.Top() - height);
  txtTLT.SetLeft(cboSoFarb.Left());
  txtTLT.SetVisible(!tip.empty());
  // One tick per ten characters, but at least 6: a tip of 95 characters gets 9, one of 40 gets 6.
  TipTicks = std::max<std::int32_t>(6, vb::Len(tip) / 10);
}

void ARX::cboSoFarb_LostFocus() { txtTLT.SetVisible(false); }

// Hiding happens at count 0, so a start value of 7 hides the box on the eighth tick. The count
// then rests at -1 and later ticks leave the box alone.
void ARX::TipTick() {
  if (TipTicks < 0) return;
  if (TipTicks == 0) txtTLT.SetVisible(false);
  --TipTicks;
}

void ARX::cboKasFarb_Click() {
  if (cboKasFarb.ListIndex() < 0) return;
  OutletOptions.BoxColourKind = static_cast<std::int16_t>(cboKasFarb.ItemData(cboKasFarb.ListIndex()));
  // Decided by list position, unlike the front option, which goes by its item data; the RAL entry
  // must therefore stay third.
  const bool ral = cboKasFarb.ListIndex() == 2;
  for (ui::Control* c : {static_cast<ui::Control*>(&imgcmbKastRal), static_cast<ui::Control*>(&picKastRAL)}) {
    c->SetVisible(ral);
    c->SetEnabled(ral);
  }
  RefreshRowPrice();
}

void ARX::RalClick(ui::ImageCombo& combo, ui::PictureBox& swatch, std::int32_t& field) {
  const ui::ComboItem* item = combo.SelectedItem();
  if (!item) return;
  // Combo items count from 1 and RalTable from 0, so item 1 is entry 0. The combo must list the
  // colours in table order.
  const int i = item->Index() - 1;
  ShowRalColour(swatch.Surface(), i);
  field = RalTable[static_cast<size_t>(i)].Number;
  RefreshRowPrice();
}

void ARX::imgCmbRAL_Change() { imgCmbRAL_Click(); }
void ARX::imgCmbRAL_Click() { RalClick(imgCmbRAL, picRALfarbe, OutletOptions.FrontRal); }
void ARX::imgCmbRAL_GotFocus() { StatusBar1.Panels(1).SetText(LngTextML("infRALcol")); }
void ARX::imgCmbRAL_LostFocus() { StatusBar1.Panels(1).SetText(""); }
// Each combo has its own search state, so keys typed in one do not continue a search in the other.
void ARX::imgCmbRAL_KeyPress(int& KeyAscii) { RalTypeAhead(imgCmbRAL, frontSearch_, KeyAscii); }

void ARX::imgcmbKastRal_Change() { imgcmbKastRal_Click(); }
void ARX::imgcmbKastRal_Click() { RalClick(imgcmbKastRal, picKastRAL, OutletOptions.BoxRal); }
void ARX::imgcmbKastRal_GotFocus() { StatusBar1.Panels(1).SetText(LngTextML("infRALcol")); }
void ARX::imgcmbKastRal_LostFocus() { StatusBar1.Panels(1).SetText(""); }
void ARX::imgcmbKastRal_KeyPress(int& KeyAscii) { RalTypeAhead(imgcmbKastRal, boxSearch_, KeyAscii); }

void ARX::optBlack_Click() {
  OutletOptions.WhiteBlades = 0;
  RefreshRowPrice();
}

void ARX::optWhite_Click() {
  // -1 is Basic's True; optBlack_Click stores 0 for False.
  OutletOptions.WhiteBlades = -1;
  RefreshRowPrice();
}

// The handlers capture this, so the window must stay at its address as long as its controls can
// raise events.
void ARX::WireColours() {
  cboSoFarb.Click = [this] { cboSoFarb_Click(); };
  cboSoFarb.GotFocus = [this] { cboSoFarb_GotFocus(); };
  cboSoFarb.LostFocus = [this] { cboSoFarb_LostFocus(); };
  cboKasFarb.Click = [this] { cboKasFarb_Click(); };
  imgCmbRAL.Change = [this] { imgCmbRAL_Change(); };
  imgCmbRAL.Click = [this] { imgCmbRAL_Click(); };
  imgCmbRAL.GotFocus = [this] { imgCmbRAL_GotFocus(); };
  imgCmbRAL.LostFocus = [this] { imgCmbRAL_LostFocus(); };
  imgCmbRAL.KeyPress = [this](int& KeyAscii) { imgCmbRAL_KeyPress(KeyAscii); };
  imgcmbKastRal.Change = [this] { imgcmbKastRal_Change(); };
  imgcmbKastRal.Click = [this] { imgcmbKastRal_Click(); };
  imgcmbKastRal.GotFocus = [this] { imgcmbKastRal_GotFocus(); };
  imgcmbKastRal.LostFocus = [this] { imgcmbKastRal_LostFocus(); };
  imgcmbKastRal.KeyPress = [this](int& KeyAscii) { imgcmbKastRal_KeyPress(KeyAscii); };
  optBlack.Click = [this] { optBlack_Click(); };
  optWhite.Click = [this] { optWhite_Click(); };
  Timer1.Tick = [this] { TipTick(); };
}
