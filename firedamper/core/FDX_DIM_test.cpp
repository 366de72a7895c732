// The fire damper main window driven by its controls: what the load
// chooses, and how each choice rebuilds the lists and boxes that depend on
// it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "firedamper/core/EINSTELL.h"
#include "firedamper/core/fdx_testutil.h"
#include "firedamper/model/DamperTypes.h"
#include "foundation/SPRACHEN.h"
#include "foundation/store_testutil.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/vbruntime.h"
#include "testsupport/typing.h"

namespace {

void Focus(ui::Control& c) {
  c.SetFocus();
  ui::DoEvents();
}

int IndexOfData(const ui::ComboBox& c, int data) {
  for (int i = 0; i < c.ListCount(); ++i)
    if (c.ItemData(i) == data) return i;
  return -1;
}

TEST_F(FdxTest, TheLoadChoosesTheFirstGroupAndSituationAndType24) {
  FDX_DIM& w = Start();
  EXPECT_TRUE(w.Visible());
  ASSERT_GE(w.cmbGruppe.ListIndex(), 0);
  EXPECT_EQ(w.cmbGruppe.ItemData(w.cmbGruppe.ListIndex()), 0);
  EXPECT_EQ(DamperSelection.TypeGroup, 0);
  ASSERT_GE(w.cmbEinbau.ListIndex(), 0);
  EXPECT_EQ(w.State.SituationByList[static_cast<size_t>(w.cmbEinbau.ListIndex())], 0);
  EXPECT_EQ(DamperSelection.Einbau, 0);
  EXPECT_EQ(DamperTypeData.TypeIndex, 24);
  EXPECT_EQ(w.cmbTypen.ItemData(w.cmbTypen.ListIndex()), 24);
  // Each level passed its choice on.
  EXPECT_GE(w.cmbAntriebe.ListIndex(), 0);
  EXPECT_FALSE(DamperTypeData.ActuatorCode.empty());
  EXPECT_GE(w.cmbAusf.ListIndex(), 0);
  EXPECT_TRUE(w.cmbAusf.Visible());
  EXPECT_FALSE(w.txtTLT.Visible());
  EXPECT_NE(w.lblStatus.Caption().find(LngText(TypeText(24))), std::string::npos);
  EXPECT_TRUE(w.lblStatus.NoWrap()) << "the selection's description wraps in the status line";
}

TEST_F(FdxTest, RoundAndRectangularTypesSetTheWidthCaptionAndResultColumns) {
  FDX_DIM& w = Start();
  OfferType(w, 25);  // round
  EXPECT_EQ(w.lbText1[6].Caption(), LngText("lblDm"));
  EXPECT_EQ(w.FGErgebnis.ColWidth(3), 0);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(0, 2), "ø");
  OfferType(w, 24);  // rectangular
  EXPECT_EQ(w.lbText1[6].Caption(), LngText("lblBm"));
  EXPECT_GT(w.FGErgebnis.ColWidth(3), 0);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(0, 3), "H");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(0, 2), "B");
}

TEST_F(FdxTest, Type17OffersTheCoverKindWhichEnablesTheFixingBox) {
  FDX_DIM& w = Start();
  OfferType(w, 17);
  ASSERT_EQ(w.cmbXeTyp.ListCount(), 8);
  EXPECT_EQ(w.cmbXeTyp.ItemData(7), -1);
  EXPECT_EQ(w.cmbXeTyp.List(7), LngText("lblDk"));
  EXPECT_TRUE(w.cmbXeTyp.Visible());
  EXPECT_TRUE(w.chkBefARX.Visible());
  EXPECT_FALSE(w.chkBefARX.Enabled());
  w.cmbXeTyp.SetListIndex(7);
  EXPECT_EQ(DamperSelection.XeTyp, 7);
  EXPECT_TRUE(w.chkBefARX.Enabled());
  EXPECT_EQ(DamperTypeData.TypeIndex, 17);  // the type set-up ran again

  OfferType(w, 24);
  EXPECT_EQ(w.cmbXeTyp.ListCount(), 7);
  EXPECT_FALSE(w.chkBefARX.Visible());
}

TEST_F(FdxTest, Types18And19OfferTheirAdjustmentPositions) {
  FDX_DIM& w = Start();
  const struct {
    int type;
    std::vector<int> positions;
  } cases[] = {{19, {0, 1, 2, 3, 4}}};  // no group offers type 18 any more
  for (const auto& c : cases) {
    OfferType(w, c.type);
    ASSERT_TRUE(w.cmbVStell.Visible()) << c.type;
    ASSERT_EQ(w.cmbVStell.ListCount(), static_cast<int>(c.positions.size())) << c.type;
    for (int i = 0; i < w.cmbVStell.ListCount(); ++i)
      EXPECT_EQ(vb::Val(w.cmbVStell.List(i)), c.positions[static_cast<size_t>(i)]) << c.type;
    EXPECT_NE(w.cmbVStell.List(0).find(LngText("lblVmax")), std::string::npos);
    EXPECT_NE(w.cmbVStell.List(w.cmbVStell.ListCount() - 1).find(LngText("lblVmin")), std::string::npos);
    EXPECT_EQ(DamperSelection.VStell, c.positions.front()) << c.type;
  }
  OfferType(w, 24);
  EXPECT_FALSE(w.cmbVStell.Visible());
}

TEST_F(FdxTest, SolderAndNinetyDegreeBoxesExcludeEachOther) {
  FDX_DIM& w = Start();
  ASSERT_TRUE(w.chk90VW.Enabled() && w.chkKoLot.Enabled()) << "type 24 offers both";
  w.chk90VW.SetValue(ui::vbChecked);
  EXPECT_EQ(DamperSelection.Opt90VW, -1);
  w.chkKoLot.SetValue(ui::vbChecked);
  EXPECT_EQ(w.chk90VW.Value(), ui::vbUnchecked);
  EXPECT_EQ(DamperSelection.Opt90VW, 0);
  EXPECT_EQ(DamperSelection.KoLot, -1);
  w.chk90VW.SetValue(ui::vbChecked);
  EXPECT_EQ(w.chkKoLot.Value(), ui::vbUnchecked);
  EXPECT_EQ(DamperSelection.KoLot, 0);
  EXPECT_EQ(DamperSelection.Opt90VW, -1);
}

TEST_F(FdxTest, TheExecutionTicksTheCasingBox) {
  FDX_DIM& w = Start();
  const struct {
    int ausf;
    int koGeh;
  } cases[] = {{2, 1}, {1, 0}, {3, 1}, {0, 0}, {4, 1}};
  for (const auto& c : cases) {
    const int i = IndexOfData(w.cmbAusf, c.ausf);
    if (i < 0) continue;  // not offered for this type
    w.cmbAusf.SetListIndex(i);
    EXPECT_EQ(DamperSelection.Ausf, c.ausf);
    EXPECT_EQ(w.chkKoGeh.Value(), c.koGeh) << c.ausf;
    EXPECT_EQ(DamperSelection.KoGeh, c.koGeh ? -1 : 0) << c.ausf;
  }
}

TEST_F(FdxTest, ForType25OnlyExecution4TicksTheSleeveBox) {
  FDX_DIM& w = Start();
  OfferType(w, 25);
  int tried = 0;
  for (int ausf = 0; ausf <= 4; ++ausf) {
    const int i = IndexOfData(w.cmbAusf, ausf);
    if (i < 0) continue;
    ++tried;
    w.cmbAusf.SetListIndex(i);
    EXPECT_EQ(w.chkKoLot.Value(), ausf == 4 ? 1 : 0) << ausf;
  }
  EXPECT_GE(tried, 2);
}

TEST_F(FdxTest, Type24InSituation1OffersAFifthOpeningThatSituation3Removes) {
  FDX_DIM& w = Start();
  ChooseSituation(w, 1);
  ChooseType(w, 24);
  ASSERT_EQ(w.cmbRevOpen.ListCount(), 5);
  w.cmbRevOpen.SetListIndex(4);
  EXPECT_EQ(DamperSelection.RevOpen, 4);
  ChooseSituation(w, 3);
  ChooseType(w, 24);
  EXPECT_EQ(w.cmbRevOpen.ListCount(), 4);
  EXPECT_EQ(DamperSelection.RevOpen, 0);
  EXPECT_EQ(w.cmbRevOpen.ListIndex(), 0);
}

TEST_F(FdxTest, TheInspectionFittingOfType25SetsTheOpeningAndRebuildsTheLists) {
  FDX_DIM& w = Start();
  bool found = false;
  for (int g : {0, 3, 2}) {
    ChooseGroup(w, g);
    for (int s : {1, 2, 7, 12, 13}) {
      bool offered = false;
      for (int i = 0; i < w.cmbEinbau.ListCount(); ++i) offered |= w.State.SituationByList[static_cast<size_t>(i)] == s;
      if (!offered) continue;
      ChooseSituation(w, s);
      if (IndexOfData(w.cmbTypen, 25) < 0) continue;
      ChooseType(w, 25);
      found = true;
      break;
    }
    if (found) break;
  }
  ASSERT_TRUE(found);
  ASSERT_TRUE(w.chkQG32.Visible());
  ASSERT_TRUE(w.chkQG32.Enabled());
  // A rebuilt list starts without a choice, so its handler runs again.
  int actuatorClicks = 0;
  w.cmbAntriebe.Click = [&] {
    ++actuatorClicks;
    w.cmbAntriebe_Click();
  };
  w.chkQG32.SetValue(ui::vbChecked);
  EXPECT_EQ(DamperSelection.RevOpen, 4);
  EXPECT_EQ(actuatorClicks, 1);
  EXPECT_GE(w.cmbAusf.ListIndex(), 0);
  w.chkQG32.SetValue(ui::vbUnchecked);
  EXPECT_EQ(DamperSelection.RevOpen, 0);
  EXPECT_EQ(actuatorClicks, 2);
}

// The type's hint (QA120's among them) goes when a dialog opens over the
// window, and stays gone when it closes.
TEST_F(FdxTest, TheTypeHintGoesWhenADialogOpensOverTheWindow) {
  FDX_DIM& w = Start();
  OfferType(w, 27);
  Focus(w.cmbGruppe);
  Focus(w.cmbTypen);
  ASSERT_TRUE(w.txtTLT.Visible());
  EXPECT_EQ(w.txtTLT.Text(), LngTextML("tltQA120"));
  bool shownUnderTheDialog = true;
  ui::TestFrontEnd().ExpectModal("EINSTELL", [&](ui::Form& f) {
    shownUnderTheDialog = w.txtTLT.Visible();
    ui::user::Click(static_cast<fdx::EINSTELL&>(f).Command2);
  });
  ui::user::Click(w.mnuOptions);
  EXPECT_FALSE(shownUnderTheDialog);
  EXPECT_FALSE(w.txtTLT.Visible());
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(FdxTest, TheTypeTipStaysTwentyTicksTheOthersSixAndFocusLossHidesThem) {
  FDX_DIM& w = Start();
  Focus(w.cmbGruppe);
  Focus(w.cmbTypen);
  ASSERT_TRUE(w.txtTLT.Visible());
  EXPECT_EQ(w.txtTLT.Text(), LngTextML("tlt" + TypeCode(24)));
  EXPECT_GE(w.HintCountdown, 20);
  // Below the type list, clear of the installation situation above it.
  EXPECT_DOUBLE_EQ(w.txtTLT.Top(), w.cmbTypen.Top() + w.SSTab1.Top() + w.cmbTypen.Height() + 30);
  const int typeTicks = w.HintCountdown;
  for (int tick = 0; tick < typeTicks; ++tick) w.Timer1_Timer();
  EXPECT_TRUE(w.txtTLT.Visible());
  w.Timer1_Timer();
  EXPECT_FALSE(w.txtTLT.Visible());
  Focus(w.cmbGruppe);
  Focus(w.cmbTypen);
  ASSERT_TRUE(w.txtTLT.Visible());
  Focus(w.cmbGruppe);  // focus loss of the type list
  EXPECT_FALSE(w.txtTLT.Visible());

  // A long entry that does not fit opens the full-text tip for six ticks.
  w.cmbAntriebe.SetWidth(400);
  Focus(w.cmbAntriebe);
  ASSERT_TRUE(w.txtTLT.Visible());
  EXPECT_EQ(w.txtTLT.Text(), w.cmbAntriebe.Text());
  EXPECT_EQ(w.HintCountdown, std::max(vb::Len(w.cmbAntriebe.Text()) / 10, 6));
  const int ticks = w.HintCountdown;
  for (int tick = 0; tick <= ticks; ++tick) w.Timer1_Timer();
  EXPECT_FALSE(w.txtTLT.Visible());

  // A short entry that fits opens none.
  w.cmbAntriebe.SetWidth(20000);
  Focus(w.cmbGruppe);
  Focus(w.cmbAntriebe);
  EXPECT_FALSE(w.txtTLT.Visible());
}

TEST_F(FdxTest, TheSizeMatrixShowsWidthsAndHeightsOrPairedSizes) {
  FDX_DIM& w = Start();
  EXPECT_EQ(w.FGSizes.TextMatrix(0, 0), "H \\ B");
  EXPECT_EQ(w.FGSizes.FixedCols(), 1);
  EXPECT_GT(vb::Val(w.FGSizes.TextMatrix(0, 1)), 0);
  EXPECT_GT(vb::Val(w.FGSizes.TextMatrix(1, 0)), 0);
  OfferType(w, 31);  // the ceiling outlet combination: paired sizes
  EXPECT_EQ(w.FGSizes.FixedCols(), 0);
  EXPECT_EQ(w.FGSizes.Rows(), 2);
  EXPECT_NE(w.FGSizes.TextMatrix(0, 0).find('/'), std::string::npos);
}

TEST_F(FdxTest, EveryListedTypeSetsUpWithoutAnError) {
  FDX_DIM& w = Start();
  // The actuators each type offers: 17 "01", "AL", "GU"; 19 "01"; 21 the
  // sixteen K codes; 26 "MAN", "MOT"; 30 "M1", "M2"; 31 "UTM", "UM1", "UM2";
  // 24 and 27 three, eight or twenty and 25 three, six or twenty, by their
  // installation variant and revision opening.
  const std::map<int, std::set<int>> offered = {
      {17, {3}}, {19, {1}}, {21, {16}}, {24, {3, 8, 20}}, {25, {3, 6, 20}},
      {26, {2}}, {27, {3, 8, 20}}, {30, {2}}, {31, {3}}};
  std::set<int> seen;
  for (int g : {0, 3, 2}) {
    ChooseGroup(w, g);
    for (int i = 0; i < w.cmbEinbau.ListCount(); ++i) {
      w.cmbEinbau.SetListIndex(i);
      for (int j = 0; j < w.cmbTypen.ListCount(); ++j) {
        w.cmbTypen.SetListIndex(j);
        const int type = DamperTypeData.TypeIndex;
        seen.insert(type);
        const auto it = offered.find(type);
        ASSERT_NE(it, offered.end()) << type;
        EXPECT_EQ(it->second.count(w.cmbAntriebe.ListCount()), 1u) << type << ": " << w.cmbAntriebe.ListCount();
      }
    }
  }
  EXPECT_EQ(seen, (std::set<int>{17, 19, 21, 24, 25, 26, 27, 30, 31}));
}

TEST_F(FdxTest, TheInstallationPageBuildsVariantsConnectionsAndAddOnParts) {
  FDX_DIM& w = Start();
  ChooseSituation(w, 1);
  ChooseType(w, 24);
  w.SSTab1.SetTab(1);
  EXPECT_EQ(w.txtEinBau.Caption(), w.cmbEinbau.Text());
  ASSERT_GT(w.cmbEBvar.ListCount(), 0);
  EXPECT_EQ(DamperSelection.EBvar, w.State.VariantByList[static_cast<size_t>(w.cmbEBvar.ListIndex())]);
  for (int side = 0; side < 2; ++side) {
    if (w.cmbAnsch[side].ListCount() == 0) continue;
    EXPECT_EQ(DamperSelection.AnschlussBySide[static_cast<size_t>(side)],
              w.State.AnschlussByList[static_cast<size_t>(side)][static_cast<size_t>(w.cmbAnsch[side].ListIndex())]);
    if (w.cmbAnbau[side].ListCount() > 0) {
      EXPECT_GE(DamperSelection.AnbauBySide[static_cast<size_t>(side)], 0);
    }
  }
}

// The pressure drop box takes 0 to 300 Pa for every type.
TEST_F(FdxTest, AnOutOfRangeInputIsRefusedWithTheRangeMessage) {
  FDX_DIM& w = Start();
  w.Text1[1].SetText("400");
  ui::TestFrontEnd().ExpectMsgBox("300");
  bool cancel = false;
  w.Text1_Validate(1, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(w.Text1[1].SelLength(), 3);
  w.Text1[1].SetText("=");
  w.Text1_Validate(1, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(w.Text1[1].Text(), "");
}

TEST_F(FdxTest, AnInputChangeGreysTheResultsAndBoldsItsLabel) {
  // A calculation leaves its rows current.
  FDX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 2);
  testsupport::TypeOver(w.Text1[0], "2000");
  ui::user::Click(w.cmdCALC);
  ui::DoEvents();
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ASSERT_EQ(w.FGErgebnis.ForeColor(), 0);
  ASSERT_EQ(DamperSelection.InputsChanged, 0);
  testsupport::TypeOver(w.Text1[0], "500");
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 170 + 256 * 170 + 65536 * 170);
  EXPECT_TRUE(w.lblErg[0].FontBold());
  EXPECT_EQ(DamperSelection.InputsChanged, -1);
  testsupport::TypeOver(w.Text1[0], "");
  EXPECT_FALSE(w.lblErg[0].FontBold());
}

TEST_F(FdxTest, AResultCaptionClickSortsByThatColumnAndASecondOneTurnsIt) {
  FDX_DIM& w = Start();
  w.FGErgebnis.SetRows(4);
  w.FGErgebnis.SetTextMatrix(2, 6, "30");
  w.FGErgebnis.SetTextMatrix(3, 6, "12");
  w.FGErgebnis.SetColWidth(0, 0);
  double x = 0;
  for (int c = 0; c < 6; ++c) x += w.FGErgebnis.ColWidth(c);
  x += w.FGErgebnis.ColWidth(6) / 2;
  w.FGErgebnis.HitTest(x, 10);
  w.FGErgebnis_MouseDown(1, 0, x, 10);
  EXPECT_EQ(SortSettings.SortKey[0], 6);
  EXPECT_EQ(SortSettings.SortKey[1], 3);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 6), "12");
  w.FGErgebnis.HitTest(x, 10);
  w.FGErgebnis_MouseDown(1, 0, x, 10);
  EXPECT_EQ(SortSettings.SortDir[0], -1);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 6), "30");
}

TEST_F(FdxTest, TheType19HintShowsInGermanUnlessTheUserSwitchedItOff) {
  FDX_DIM& w = Start();
  int shown = 0;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) {
      dir.Write("settings/FDXDIM.INI", "[Muster]\r\nShowQDmet=FALSE\r\n");
      IniReload(gProgramIni);
    }
    OfferType(w, 19);
    const size_t before = ui::TestFrontEnd().Shown().size();
    // Connection 1 on side 0, with a thin wall.
    DamperSelection.WallThickness = 90;
    for (int i = 0; i < w.cmbAnsch[0].ListCount(); ++i) {
      if (w.State.AnschlussByList[0][static_cast<size_t>(i)] != 1) continue;
      if (pass == 0)
        ui::TestFrontEnd().ExpectModal("frmLegal", [&shown](ui::Form& f) {
          ++shown;
          EXPECT_EQ(f.Caption(), LngText("txtQDmet"));
          f.Hide();
        });
      w.cmbAnsch[0].SetListIndex(-1);
      w.cmbAnsch[0].SetListIndex(i);
      break;
    }
    // Switched off, nothing shows (an unexpected window would fail).
    EXPECT_EQ(ui::TestFrontEnd().Shown().size(), before);
  }
  if (shown == 0) GTEST_SKIP() << "type 19 offers no connection 1 here";
}

}  // namespace

// Another program's store shows in the position list at the next tick, read
// from the file and not from the cached copy; a file gone for a moment
// counts as unchanged.
TEST_F(FdxTest, TheTimerListsAPositionAnotherProgramWrote) {
  namespace fs = std::filesystem;
  FDX_DIM& w = Start();
  const int rows = w.FGPoslist.Rows();
  storetest::AnotherProgramAppends(
      project, "\r\n[VCXD000]\r\nVersion=V1.0\r\nPosition=01.093^N\r\nAnzahl=1\r\nBEST=VCX-200\r\nPreis=50.00\r\nSORT=93\r\n");
  w.Timer1_Timer();
  ASSERT_EQ(w.FGPoslist.Rows(), rows + 1);
  fs::rename(project, project + ".away");
  w.Timer1_Timer();
  EXPECT_EQ(w.FGPoslist.Rows(), rows + 1);
  fs::rename(project + ".away", project);
  w.Timer1_Timer();
  EXPECT_EQ(w.FGPoslist.Rows(), rows + 1);
}

namespace {
std::string CutNames(const ui::Form& form) {
  std::string s;
  for (const ui::Control* c : ui::CutCaptions(form))
    s += c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "") + " ";
  return s;
}
}  // namespace

// With the shipped texts every caption has the room its control leaves it.
// The actuator and end switch lists are the exception by design: an entry
// wider than its list shows whole in the tip box when the list is entered.
TEST_F(FdxTest, TheShippedCaptionsFitTheirControls) {
  FDX_DIM& w = Start();
  EXPECT_EQ(CutNames(w), "cmbAntriebe cmbEnds ");
  // The smoke damper's own controls, shown for it only ("Schutzgitter /
  // Sichtschutz" was cut to its first words); it has no end switch list.
  OfferType(w, 30);
  ASSERT_TRUE(w.lblSchuSiWi.Visible());
  EXPECT_EQ(CutNames(w), "cmbAntriebe ");
}

// Alt and a menu title's letter opens that menu: no caption of the window
// takes a menu's letter, and no two captions on screen together share one,
// on any page of either tab.
TEST_F(FdxTest, NoMnemonicClashesWithAMenuTitleOrAnotherOnScreen) {
  FDX_DIM& w = Start();
  std::string clashes;
  for (int a = 0; a < w.SSTab1.Tabs(); ++a) {
    w.SSTab1.SetTab(a);
    for (int b = 0; b < w.SSTab2.Tabs(); ++b) {
      w.SSTab2.SetTab(b);
      for (const auto& [x, y] : ui::ClashingMnemonics(w)) clashes += x + " / " + y + "; ";
    }
  }
  EXPECT_EQ(clashes, "");
}
