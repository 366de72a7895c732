// The main window's menus, its colour list, its sliders, the dimensioning
// group buttons and its two tab controls.
#include <initializer_list>

#include "foundation/PageFocus.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SafeLinks.h"
#include "foundation/frmAbout.h"
#include "foundation/frmCSVEx.h"
#include "foundation/frmLGND.h"
#include "foundation/frmSort.h"
#include "foundation/modRAL_Farben.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace lvx {

// The link comes from the language file, which the update replaces: only
// a web or mail address is handed to the desktop.
void LVX_DIM::OpenLink(const std::string& key) { OpenWebLinkOfKey(key); }

// Shows the sort dialog without blocking, waits in an event loop of its own until it is gone, then
// sorts. How the dialog was closed is not asked, so closing it by any means leads on to
// SortResults.
void LVX_DIM::mnuSort_Click() {
  frmSort& sort = ui::Default<frmSort>();
  sort.Show();
  sort.ZOrder();
  // Window events (the project file watch among them) run until the
  // dialog hides itself.
  ui::Current().RunLoop([] {
    // The dialog is looked up again on each pass because it can be unloaded while events run. A
    // null result ends the wait, and LoadedDefault is used here so that the test works on a form
    // already there. The reference sort must not be touched after the loop.
    const frmSort* shown = ui::LoadedDefault<frmSort>();
    return shown && shown->Visible();
  });
  SortResults();
  FGErgebnis_SelChange();
}

void LVX_DIM::mnuCSVExport_Click() {
  frmCSVEx& csv = ui::Default<frmCSVEx>();
  // The grid has to be set before Show, since a modal Show returns only after the dialog is
  // closed.
  csv.FGausgabe = &FGPoslist;
  csv.SetIcon(Icon());
  csv.Show(ui::vbModal);
}

void LVX_DIM::mnuLGND_Click() { ui::Default<frmLGND>().Show(ui::vbModeless, this); }

void LVX_DIM::mnuAbout_Click() { ui::Default<frmAbout>().Show(ui::vbModal); }

// ---- Colour list ---------------------------------------------------------------

void LVX_DIM::imgCmbRAL_Click() {
  const ui::ComboItem* item = imgCmbRAL.SelectedItem();
  if (!item) return;
  // List items count from 1 and RalTable from 0, so item 1 reads RalTable[0]. The list must keep
  // the table's order and hold no more items than it, as the index is not checked again.
  const int i = item->Index() - 1;
  ShowRalColour(picRALfarbe.Surface(), i);
  LouvreSelection.RalNumber = RalTable[static_cast<size_t>(i)].Number;
  // The colour is in the order code, the inputs string and the sheet.
  Text1_Change(0);
}

void LVX_DIM::imgCmbRAL_GotFocus() { lblStatus.SetCaption(LngTextML("infRALcol")); }
void LVX_DIM::imgCmbRAL_LostFocus() { lblStatus.SetCaption(""); }
void LVX_DIM::imgCmbRAL_KeyPress(int& KeyAscii) { RalTypeAhead(imgCmbRAL, RalKeys, KeyAscii); }

void LVX_DIM::picRALfarbe_Click() {
  // SSTab1_Click disables the list but not this picture when the types page is left, so the list's
  // own state decides whether it can take the focus.
  if (imgCmbRAL.Visible() && imgCmbRAL.Enabled()) imgCmbRAL.SetFocus();
}

// ---- Group buttons and sliders ------------------------------------------------------

void LVX_DIM::optDimGrp_Click(int Index) {
  // The group must be stored first: FillTypeLists and EnableOptions both read it. The button's
  // index is taken as the group number, so the control array has to follow the kGroup constants.
  LouvreSelection.DimGroup = Index;
  FillTypeLists();
  EnableOptions();
  Text1_Change(0);
}

void LVX_DIM::sliLamSt_Change() {
  LouvreSelection.BladeAngle = sliLamSt.Value();
  lblSliVal.SetCaption(std::to_string(sliLamSt.Value()) + "°");
  Text1_Change(0);
}

void LVX_DIM::sliNumB_Scroll() { sliNumB_Click(); }
void LVX_DIM::sliNumH_Scroll() { sliNumH_Click(); }

// ---- Tabs ------------------------------------------------------------------------

void LVX_DIM::SSTab1_Click(int PreviousTab) {
  if (translating_) return;
  const int tab = SSTab1.Tab();

  const bool types = tab == 0;
  // On the types page this is provisional: EnableOptions, called just below, narrows it to a
  // combination with a usable actuator list.
  chkLinksAntrieb.SetEnabled(types);
  cmdGoOn.SetDefault(types);
  if (types) {
    EnableOptions();
  } else {
    // EnableOptions switches each of these on again by group and type. A control added to this
    // list needs a line there too, or it stays disabled after the first change of page.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &fraSelGrp, &lblWSGTyp, &cmbWSGTyp, &chkSoFarb, &imgCmbRAL, &chkInsSchG, &chkRahmenB, &lblJalTyp,
             &cmbJALTyp, &lblAntriebe, &cmbAntriebe, &chkGegenLam, &chkGestInnen, &lblLamLag, &cmbLamLag, &lblLm,
             &cmbLaenge, &chkLinksAntrieb})
      c->SetEnabled(false);
  }

  const bool wall = tab == 1;
  // cmbAnbau2_Click ignores a disabled list, so a refill made while another page is shown does not
  // reach cmbAnbaut through it.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&cmbAnbau2, &cmbAnbauart, &sliNumB, &sliNumH})
    c->SetEnabled(wall);
  if (wall) {
    Picture1.SetVisible(true);
    FGSizes.SetVisible(false);
    FillAirDirectionLists();
    // Only a damper alone of a type other than 9 hides the two mounting choices. cmbAnbauart then
    // goes back to its first entry, so that no hidden earlier choice lives on.
    if (LouvreSelection.DamperType == 9 || LouvreSelection.DimGroup != kGroupDamper) {
      UpdateFramePlacement();
      cmbAnbau2.SetVisible(true);
      cmbAnbauart.SetVisible(true);
    } else {
      cmbAnbau2.SetVisible(false);
      cmbAnbauart.SetVisible(false);
      cmbAnbauart.SetListIndex(0);
    }
    SetWallSliderLimits();
    DivideWall();
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&txtWidth, &txtHeight, &txtBmErg, &txtHmErg,
                                                           &txtWidthSymm, &txtHeightSymm, &txtSingleVol})
    c->SetEnabled(wall);

  const bool dims = tab == 2;
  Frame1.SetEnabled(dims);
  if (dims) {
    chkEilli.SetEnabled(EilliTypeAllowed());
    if (!EilliSizeAllowed()) chkEilli.SetValue(ui::vbUnchecked);
    // Results still current keep their matrix; after a change the
    // header is built afresh.
    BuildSizeMatrix(FGErgebnis.ForeColor() == 0 && !gInputsChanged);
    // Comes after BuildSizeMatrix, which has run HeightSeries and WidthSeries: the ranges are read
    // at index 0 and at the highest width and height index, without a series call of their own.
    SetInputRanges();
    // The last entry of cmbDarst stands for the picture, every other one for the matrix: of four
    // entries, index 3 hides FGSizes. The next line shows Picture1 exactly when the matrix is
    // hidden.
    FGSizes.SetVisible(cmbDarst.ListIndex() != cmbDarst.ListCount() - 1);
    Picture1.SetVisible(!FGSizes.Visible());
    // The wall page uses the same Picture1, so coming from there the type pictures have to be
    // painted again.
    if (PreviousTab == 1 && Picture1.Visible()) PaintTypePictures();
    FillAirDirectionLists();
  }
  lblAnbaut.SetEnabled(dims && cmbAnbaut.ListCount() > 0);
  cmbAnbaut.SetEnabled(dims && cmbAnbaut.ListCount() > 0);
  cmdCALC.SetDefault(dims);
  const bool angle = dims && BladeAngleApplies();
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&lblLamSt, &sliLamSt, &lblLamOpen, &lblSliVal, &lblLamClose})
    c->SetEnabled(angle);
}

void LVX_DIM::SSTab1_GotFocus() {
  if (translating_) return;
  // SSTab1_Click leaves page 1 without a default button, so the focus gives it cmdCALC here. Page
  // 2 needs no branch, as the click has already made cmdCALC its default.
  if (SSTab1.Tab() == 0)
    cmdGoOn.SetDefault(true);
  else if (SSTab1.Tab() == 1)
    cmdCALC.SetDefault(true);
}

void LVX_DIM::SSTab2_Click(int PreviousTab) {
  (void)PreviousTab;
  if (translating_) return;
  // The first list of controls belongs to the results page, the second to the position page. A
  // control added to either page has to join its list to be switched with it.
  EnableShownPage(SSTab2.Tab() == 0, {&FGSizes, &cmdSplit, &FGErgebnis, &cmdToPos, &cmdPrint},
                  {&FGPoslist, &cmdpripos, &cmddelpos, &cmdText});
  SSTab2_GotFocus();
}

void LVX_DIM::SSTab2_GotFocus() {
  if (translating_) return;
  (SSTab2.Tab() == 0 ? cmdToPos : cmdText).SetDefault(true);
}

}  // namespace lvx
