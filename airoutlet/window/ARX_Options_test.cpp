// The request options of the main window, the two page resets, emptying
// the outlet inputs and opening a position's free text.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/EINSTELL.h"
#include "airoutlet/window/arx_testutil.h"
#include "foundation/frmText.h"
#include "platform/forms_input.h"
#include "testsupport/typing.h"

namespace {

class OptionsTest : public ArxTest {
 protected:
  void SetUp() override {
    ArxTest::SetUp();
    w = &Start();
  }
  static void SelectOnly(ui::ListBox& l, const std::vector<std::string>& texts) {
    for (int i = 0; i < l.ListCount(); ++i) {
      bool want = false;
      for (const std::string& t : texts) want = want || l.List(i) == t;
      l.SetSelected(i, want);
    }
  }
  // A calculation of type XBQ0 (id 7), variant K1, size 400 that gives
  // result rows.
  void Calculate() {
    SelectOnly(w->List1, {TypeCode(7)});
    SelectOnly(w->List2, {"K1"});
    SelectOnly(w->List3, {"400"});
    ui::user::ClickTab(w->SSTab2, 2);
    for (auto& [i, text] : std::vector<std::pair<int, std::string>>{{3, "1"}, {4, "1"}, {5, "2"}, {6, "300"}})
      w->Text1[i].SetText(text);
    ui::user::Click(w->cmdCALC);
    ASSERT_GT(w->FGErgebnis.Rows(), w->FGErgebnis.FixedRows());
  }
  int DataRows() const { return w->FGErgebnis.Rows() - w->FGErgebnis.FixedRows(); }
  int ChooseNeckMode(std::int32_t mode) {
    for (int i = 0; i < w->cmbStutzen.ListCount(); ++i)
      if (w->cmbStutzen.ItemData(i) == mode) {
        ui::user::SelectItem(w->cmbStutzen, i);
        return i;
      }
    ADD_FAILURE() << "no neck choice " << mode;
    return -1;
  }
  std::vector<std::string> NeckSizes() const {
    std::vector<std::string> items;
    for (int i = 0; i < w->cmbStutzenDN.ListCount(); ++i) items.push_back(w->cmbStutzenDN.List(i));
    return items;
  }
  ARX* w = nullptr;
};

// ---- Captions -----------------------------------------------------------------

// The fixture's language file has none of these texts, so each control
// shows the key it was designed with.
// The settings dialog changes which columns show, not which result row
// is chosen: after OK or Abbrechen the row chosen before is still the
// one the to-position button stores.
TEST_F(OptionsTest, TheSettingsDialogKeepsTheChosenResultRow) {
  Calculate();
  ui::FlexGrid& g = w->FGErgebnis;
  const int row = DataRows() > 1 ? g.FixedRows() + 1 : g.FixedRows();
  g.SetRow(row);
  w->FGErgebnis_SelChange();
  const std::string code = g.TextMatrix(row, rcBest);
  for (const char* button : {"Command2", "Command1"}) {
    ui::TestFrontEnd().ExpectModal("EINSTELL", [button](ui::Form& f) {
      auto& d = static_cast<EINSTELL&>(f);
      ui::user::Click(std::string(button) == "Command1" ? d.Command1 : d.Command2);
    });
    ui::user::PressKey(*w, 'O', ui::vbCtrlMask);
    EXPECT_EQ(g.Row(), row) << button;
    EXPECT_EQ(g.RowSel(), row) << button;
    EXPECT_EQ(g.TextMatrix(g.Row(), rcBest), code) << button;
  }
}

TEST_F(OptionsTest, OptionControlsCarryTheirLanguageKeys) {
  // Shown caption, designed key, control.
  const std::vector<std::tuple<std::string, std::string, std::string>> captions = {
      {w->optZu.Caption(), "lblZu", "optZu"},
      {w->optAb.Caption(), "lblAb", "optAb"},
      {w->Check1.Caption(), "lblDroKla", "Check1"},
      {w->rdoOpen.Caption(), "lblOpen", "rdoOpen"},
      {w->rdoClose.Caption(), "lblClose", "rdoClose"},
      {w->chkraster.Caption(), "lblfordist", "chkraster"},
      {w->chkLipDicht.Caption(), "chkLipDicht", "chkLipDicht"},
      {w->chk1reihig.Caption(), "lbl1reihig", "chk1reihig"},
      {w->chkSymm.Caption(), "lblSymm", "chkSymm"},
      {w->chkActivateFilter.Caption(), "chkActFlt", "chkActivateFilter"},
      {w->cmdRstPg1.Caption(), "lblRst", "cmdRstPg1"},
      {w->cmdRstPg2.Caption(), "lblRst", "cmdRstPg2"},
      {w->Command1.Caption(), "lbldelI", "Command1"},
      {w->cmdText.Caption(), "lblTxt2", "cmdText"},
  };
  for (const auto& [shown, key, control] : captions) EXPECT_EQ(shown, key) << control;
  ASSERT_EQ(w->Combo1.ListCount(), 2);
  EXPECT_EQ(w->Combo1.List(0), "txtceil");
  EXPECT_EQ(w->Combo1.List(1), "txtfree");
  ASSERT_GT(w->Combo2.ListCount(), 0);
  EXPECT_EQ(w->Combo2.List(0), "txtkein");
}

// ---- Air direction ------------------------------------------------------------

TEST_F(OptionsTest, ChoosingTheChosenAirDirectionChangesNothing) {
  Calculate();
  const int rows = DataRows();
  ui::user::ClickTab(w->SSTab2, 0);
  w->cboSoFarb.SetListIndex(2);
  ui::user::Click(w->optZu);
  EXPECT_EQ(DataRows(), rows);
  EXPECT_EQ(w->cboSoFarb.ListIndex(), 2);  // the front list was not refilled
}

TEST_F(OptionsTest, ExtractAirEmptiesResultsAndOutletCountsAndNarrowsTheFronts) {
  w->Text2[4].SetText("3");
  w->Text2[5].SetText("2");
  Calculate();
  ui::user::ClickTab(w->SSTab2, 0);
  ASSERT_EQ(w->cboSoFarb.ListCount(), 5);
  ui::user::Click(w->optAb);
  EXPECT_EQ(OutletOptions.Supply, 0);
  EXPECT_EQ(DataRows(), 0);
  EXPECT_EQ(w->Text2[4].Text(), "");
  EXPECT_EQ(w->Text2[5].Text(), "");
  EXPECT_EQ(w->cboSoFarb.ListCount(), 3);  // the fronts for supply air only are gone
  // Back to supply air: the fronts return, the counts stay empty.
  ui::user::Click(w->optZu);
  EXPECT_EQ(OutletOptions.Supply, -1);
  EXPECT_EQ(w->cboSoFarb.ListCount(), 5);
}

TEST_F(OptionsTest, ExtractAirHidesOnlyTheSupplyColumnsOfTheResults) {
  ui::user::Click(w->optAb);
  const ui::FlexGrid& g = w->FGErgebnis;
  for (int c : {rcNum, rcBest, rcNA, rcNB, rcH1, rcStut, rcVol, rcdPt, rcLwa, rcNR, rcPreis})
    EXPECT_GT(g.ColWidth(c), 0) << "column " << c << " shows for extract air";
  for (int c : {rcTyp, rcVar, rcSiz, rcStutNR, rcA, rcB, rcWA, rcWB, rcVWA, rcVWB, rcTemp})
    EXPECT_EQ(g.ColWidth(c), 0) << "column " << c;
  ui::user::Click(w->optZu);
  for (int c : {rcBest, rcNA, rcNB, rcH1, rcStut, rcA, rcWA, rcTemp}) EXPECT_GT(g.ColWidth(c), 0) << "supply " << c;
  for (int c : {rcTyp, rcVar, rcSiz, rcStutNR}) EXPECT_EQ(g.ColWidth(c), 0) << "supply " << c;
}

// ---- Damper -------------------------------------------------------------------

TEST_F(OptionsTest, DamperCheckBoxUnlocksItsPositionAndCanBeClearedAgain) {
  ASSERT_FALSE(w->rdoOpen.Enabled());
  ui::user::Click(w->Check1);
  EXPECT_TRUE(w->Frame2.Enabled());
  EXPECT_TRUE(w->rdoOpen.Enabled());
  EXPECT_TRUE(w->rdoClose.Enabled());
  ui::user::Click(w->rdoClose);
  // The check box stays usable while the position frame is locked.
  ui::user::Click(w->Check1);
  EXPECT_EQ(w->Check1.Value(), ui::vbUnchecked);
  EXPECT_FALSE(w->Frame2.Enabled());
  EXPECT_FALSE(w->rdoClose.Enabled());
  ui::user::Click(w->Check1);
  EXPECT_EQ(w->Check1.Value(), ui::vbChecked);
  EXPECT_TRUE(w->rdoClose.Value());
}

// ---- Installation and grid ----------------------------------------------------

TEST_F(OptionsTest, FreeHangingForcesNoGridAndAsksTheSuspensionHeight) {
  ui::user::SelectItem(w->Combo2, 2);
  ui::user::SelectItem(w->Combo1, 1);
  EXPECT_EQ(OutletOptions.CeilingInstall, 0);
  EXPECT_EQ(w->Combo2.ListIndex(), 0);
  EXPECT_FALSE(w->Combo2.Enabled());
  EXPECT_TRUE(w->lblAbhang.Enabled());
  EXPECT_TRUE(w->Text2[3].Enabled());
  EXPECT_EQ(w->Text2[3].BackColor(), 0xFFFFFF);

  ui::user::SelectItem(w->Combo1, 0);
  EXPECT_EQ(OutletOptions.CeilingInstall, -1);
  EXPECT_TRUE(w->Combo2.Enabled());
  EXPECT_FALSE(w->lblAbhang.Enabled());
  EXPECT_FALSE(w->Text2[3].Enabled());
  EXPECT_EQ(w->Text2[3].BackColor(), 0x808080);

  // With round types the grid list stays locked in the ceiling too.
  ui::user::Click(w->optXeTypen[0]);
  ui::user::SelectItem(w->Combo1, 1);
  ui::user::SelectItem(w->Combo1, 0);
  EXPECT_FALSE(w->Combo2.Enabled());
}

TEST_F(OptionsTest, InstallationRefillsTheVariants) {
  SelectOnly(w->List2, {});
  ui::user::SelectItem(w->Combo1, 1);
  EXPECT_GT(w->List2.SelCount(), 0);
}

TEST_F(OptionsTest, GridChoiceUnlocksSnappingAndNoGridClearsIt) {
  ui::user::SelectItem(w->Combo2, 1);
  ASSERT_TRUE(w->chkraster.Enabled());
  ui::user::Click(w->chkraster);
  SelectOnly(w->List1, {});
  ui::user::SelectItem(w->Combo2, 0);
  EXPECT_EQ(w->chkraster.Value(), ui::vbUnchecked);
  EXPECT_FALSE(w->chkraster.Enabled());
  // The type list is filled again for the grid.
  EXPECT_GT(w->List1.ListCount(), 0);
  EXPECT_EQ(w->List1.SelCount(), w->List1.ListCount());
}

// ---- Check boxes --------------------------------------------------------------

TEST_F(OptionsTest, LipSealEntersTheOrderCodeOfTheRowsAtOnce) {
  Calculate();
  ui::user::ClickTab(w->SSTab2, 0);
  // Built by hand from the order code rules: type, size (no grid), size,
  // "ST" for the list's first, plain front, K1, the preferred neck's 200
  // mm, "L" for supply air, the box finish "VK-", and with the lip seal
  // "LD" right after the box finish's own "-".
  const std::string plain = w->FGErgebnis.TextMatrix(2, rcBest);
  EXPECT_EQ(plain, "XBQ0-400-400-ST-K1-200-L-VK-");
  ui::user::Click(w->chkLipDicht);
  EXPECT_EQ(OutletOptions.LipSeal, -1);
  const std::string sealed = w->FGErgebnis.TextMatrix(2, rcBest);
  EXPECT_EQ(sealed, "XBQ0-400-400-ST-K1-200-L-VK-LD");
  ui::user::Click(w->chkLipDicht);
  EXPECT_EQ(OutletOptions.LipSeal, 0);
  EXPECT_EQ(w->FGErgebnis.TextMatrix(2, rcBest), plain);
}

TEST_F(OptionsTest, SingleRowFixesTheSpacingAlongB) {
  Calculate();
  w->Text1[1].SetText("2");
  ui::user::Click(w->chk1reihig);
  EXPECT_EQ(w->Text1[1].Text(), "");
  EXPECT_EQ(w->Text1[2].Text(), "5");
  EXPECT_TRUE(w->Text1[1].Enabled());  // the adjuster leaves the spacing along A open
  EXPECT_FALSE(w->Text1[2].Enabled());
  EXPECT_EQ(DataRows(), 0);
  ui::user::Click(w->chk1reihig);
  EXPECT_EQ(w->Text1[2].Text(), "");
  EXPECT_TRUE(w->Text1[2].Enabled());
}

TEST_F(OptionsTest, HiddenSingleRowBoxChangesNothingElse) {
  ui::user::ClickTab(w->SSTab2, 2);
  w->Text1[1].SetText("2");
  w->chk1reihig.SetVisible(false);  // as while a stored position is loaded
  w->chk1reihig.SetValue(ui::vbChecked);
  EXPECT_EQ(w->Text1[1].Text(), "2");
  EXPECT_EQ(w->Text1[2].Text(), "");
}

TEST_F(OptionsTest, ClearingTheSymmetricLayoutExplainsItEachTime) {
  ui::user::ClickTab(w->SSTab2, 1);
  w->chkSymm.SetValue(ui::vbChecked);
  for (int i = 0; i < 2; ++i) {
    ui::TestFrontEnd().ExpectMsgBox("hlpSymm");
    ui::user::Click(w->chkSymm);
    EXPECT_EQ(w->chkSymm.Value(), ui::vbUnchecked);
    ui::user::Click(w->chkSymm);  // ticking it says nothing
  }
}

TEST_F(OptionsTest, LayoutFilterFollowsItsCheckBox) {
  ui::user::ClickTab(w->SSTab2, 1);
  ui::user::Click(w->chkActivateFilter);
  EXPECT_TRUE(FilterActive);
  ui::user::Click(w->chkActivateFilter);
  EXPECT_FALSE(FilterActive);
}

// ---- Neck choice --------------------------------------------------------------

TEST_F(OptionsTest, NecksOfTheChosenSizesAreListedOnceEach) {
  SelectOnly(w->List1, {TypeCode(7)});
  SelectOnly(w->List2, {"K1"});
  ASSERT_GE(w->List3.ListCount(), 2);
  std::vector<std::string> sizes = {w->List3.List(0), w->List3.List(1)};
  SelectOnly(w->List3, sizes);
  ChooseNeckMode(2);

  std::vector<std::string> expected;
  for (std::int16_t s = 0; s <= SizeCount(7); ++s) {
    if (!SizeAllowed(7, 0, s, -1, 0)) continue;
    const std::string text = SizeText(7, s, 0, -1);
    if (text != sizes[0] && text != sizes[1]) continue;
    for (std::int16_t n = MinNeckNumber(7, 0, s); n <= MaxNeckNumber(7, 0, s); ++n) {
      const std::string dn = std::to_string(NeckDiameter(7, 0, n));
      if (std::find(expected.begin(), expected.end(), dn) == expected.end()) expected.push_back(dn);
    }
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(NeckSizes(), expected);
  EXPECT_EQ(std::set<std::string>(expected.begin(), expected.end()).size(), expected.size());
  EXPECT_EQ(w->cmbStutzenDN.ListIndex(), 0);
  EXPECT_TRUE(w->cmbStutzenDN.Visible());
  EXPECT_FALSE(w->txtCeilHeight.Visible());
}

TEST_F(OptionsTest, NeckModesShowTheirOwnInput) {
  SelectOnly(w->List1, {TypeCode(7)});
  SelectOnly(w->List2, {"K1"});
  SelectOnly(w->List3, {});
  ChooseNeckMode(2);
  EXPECT_EQ(w->cmbStutzenDN.ListCount(), 0);  // no size chosen: nothing to offer
  EXPECT_TRUE(w->cmbStutzenDN.Visible());

  ChooseNeckMode(1);
  EXPECT_FALSE(w->cmbStutzenDN.Visible());
  EXPECT_FALSE(w->txtCeilHeight.Visible());
  EXPECT_FALSE(w->lblCeilmm.Visible());

  ChooseNeckMode(3);
  EXPECT_TRUE(w->txtCeilHeight.Visible());
  EXPECT_TRUE(w->lblCeilmm.Visible());
  EXPECT_FALSE(w->cmbStutzenDN.Visible());
}

// ---- Buttons ------------------------------------------------------------------

TEST_F(OptionsTest, EmptyingTheInputsKeepsQuantityAndPositionNumber) {
  ui::user::ClickTab(w->SSTab2, 2);
  ui::user::Click(w->chk1reihig);
  for (int i = 1; i <= 13; ++i) {
    w->Text1[i].SetText("1");
    InputState[static_cast<size_t>(i)] = kEntered | kOutOfRange;
  }
  testsupport::TypeOver(w->Text1[14], "4");
  ui::user::Click(w->Command1);
  EXPECT_EQ(w->chk1reihig.Value(), ui::vbUnchecked);
  for (int i = 1; i <= 13; ++i) {
    EXPECT_EQ(w->Text1[i].Text(), "") << i;
    // Nothing counts as typed any more; the repainted states show no range fault.
    EXPECT_EQ(InputState[static_cast<size_t>(i)] & (kEntered | kOutOfRange), 0) << i;
    EXPECT_NE(w->Text1[i].BackColor(), 0x0000FF) << i;
  }
  EXPECT_EQ(w->Text1[14].Text(), "4");
  EXPECT_EQ(w->Text1[15].Text(), "01.003");
}

TEST_F(OptionsTest, RoomResetEmptiesTheRoomAndTicksTheSymmetricLayout) {
  ui::user::ClickTab(w->SSTab2, 1);
  for (int i = 0; i <= 9; ++i) w->Text2[i].SetText("3");
  w->txtRaumName.SetText("Besprechung");
  if (w->chkSymm.Value() == ui::vbChecked) {
    ui::TestFrontEnd().ExpectMsgBox("hlpSymm");
    w->chkSymm.SetValue(ui::vbUnchecked);
  }
  ui::user::Click(w->cmdRstPg2);
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(w->Text2[i].Text(), "") << i;
  EXPECT_EQ(w->txtRaumName.Text(), "");
  EXPECT_EQ(w->chkSymm.Value(), ui::vbChecked);
}

TEST_F(OptionsTest, TypePageResetRestoresEveryChoice) {
  ui::user::Click(w->optXeTypen[3]);
  ui::user::Click(w->optAb);
  ui::user::Click(w->Check1);
  ui::user::Click(w->rdoClose);
  ui::user::SelectItem(w->cboSoFarb, 1);
  ui::user::SelectItem(w->cboKasFarb, 2);
  SelectOnly(w->List1, {w->List1.List(0)});

  ui::user::Click(w->cmdRstPg1);
  EXPECT_TRUE(w->optXeTypen[1].Value());
  EXPECT_EQ(OutletOptions.ShapeFilter, 2);
  EXPECT_EQ(w->Combo2.ListCount(), 5);
  EXPECT_EQ(w->Combo1.ListIndex(), 0);
  EXPECT_EQ(w->Combo2.ListIndex(), 0);
  EXPECT_TRUE(w->Combo1.Enabled());
  EXPECT_TRUE(w->optZu.Value());
  EXPECT_EQ(OutletOptions.Supply, -1);
  EXPECT_EQ(w->cboSoFarb.ListCount(), 5);
  EXPECT_EQ(w->cboSoFarb.ListIndex(), 0);
  EXPECT_EQ(w->cboKasFarb.ListIndex(), 0);
  EXPECT_FALSE(w->imgcmbKastRal.Visible());
  EXPECT_EQ(w->cmbStutzen.ListIndex(), 0);
  // The damper ends up off with "open" chosen and its options locked.
  EXPECT_EQ(w->Check1.Value(), ui::vbUnchecked);
  EXPECT_TRUE(w->rdoOpen.Value());
  EXPECT_FALSE(w->rdoClose.Value());
  EXPECT_FALSE(w->rdoOpen.Enabled());
  EXPECT_GT(w->List1.ListCount(), 1);
  EXPECT_EQ(w->List1.SelCount(), w->List1.ListCount());
}

TEST_F(OptionsTest, PositionTextNeedsAPositionRow) {
  ui::user::ClickTab(w->SSTab1, 1);
  w->FGPosList.SetRow(1);  // a caption row: no position
  ui::TestFrontEnd().ExpectMsgBox("txtNoPosRow");
  ui::user::Click(w->cmdText);
  EXPECT_EQ(ui::LoadedDefault<frmText>(), nullptr);

  w->FGPosList.SetRow(2);
  ui::user::Click(w->cmdText);
  frmText* text = ui::LoadedDefault<frmText>();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->Visible());
}

// A project whose price list is there but would price every outlet wrongly
// shows the rows without prices, as with a missing list.
TEST_F(ArxTest, ADamagedPriceListShowsThePricesOfAMissingList) {
  const auto prices = [&](const std::string& list) {
    UsePriceList(list);
    ARX& w = Start();
    for (auto [box, text] : {std::pair{&w.List1, TypeCode(7)}, {&w.List2, std::string("K1")}, {&w.List3, std::string("400")}})
      for (int i = 0; i < box->ListCount(); ++i) box->SetSelected(i, box->List(i) == text);
    ui::user::ClickTab(w.SSTab2, 2);
    for (auto& [i, text] : std::vector<std::pair<int, std::string>>{{3, "1"}, {4, "1"}, {5, "2"}, {6, "300"}})
      w.Text1[i].SetText(text);
    ui::user::Click(w.cmdCALC);
    std::vector<std::string> shown;
    for (int r = w.FGErgebnis.FixedRows(); r < w.FGErgebnis.Rows(); ++r) shown.push_back(w.FGErgebnis.TextMatrix(r, rcPreis));
    ui::Unload(w);
    return shown;
  };
  const std::vector<std::string> missing = prices("FEHLT.DAT");
  ASSERT_NE(prices("PLSAMPLE.DAT"), missing);
  // Each damaged list is named once, at the start, with what is wrong; it
  // gives the rows of a missing list, and each price cell says that the
  // window has no list.
  for (const std::string& list : DamagedPriceLists("ARX_DIM.LNG")) {
    ExpectDamagedListBox(list);
    const std::vector<std::string> shown = prices(list);
    EXPECT_EQ(shown.size(), missing.size()) << list;
    for (const std::string& cell : shown) EXPECT_EQ(cell, "keine Preisliste") << list;
  }
}

// OK in the settings dialog: the rows were judged by the limits before;
// they are grey and storing asks for a new calculation. Cancel leaves them.
TEST_F(OptionsTest, OkInTheSettingsDialogGreysTheRowsCancelDoesNot) {
  Calculate();
  ASSERT_FALSE(w->ResultsStale());
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& f) { ui::user::Click(static_cast<EINSTELL&>(f).Command2); });
  ui::user::Click(w->mnuOptions);
  EXPECT_FALSE(w->ResultsStale());
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& f) { ui::user::Click(static_cast<EINSTELL&>(f).Command1); });
  ui::user::Click(w->mnuOptions);
  EXPECT_TRUE(w->ResultsStale());
  EXPECT_EQ(w->FGErgebnis.ForeColor(), 0xAAAAAA);
}

}  // namespace
