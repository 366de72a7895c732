// The main window of LVXDIM started on a project as the launcher starts
// it: its load, captions and header pictures, the position list, the
// groups with their type and option controls, the colour list, the
// dimensioning boxes, the layout and the project file watch; and the
// re-pricing start, which opens no window.
#include "louvre/window/LVX_DIM.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "foundation/modRAL_Farben.h"
#include "foundation/program_testutil.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/window/LvxProgram.h"
#include "platform/clipboard.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "platform/timers.h"
#include "platform/vbdate.h"
#include "platform/vbstring.h"

namespace {

namespace fs = std::filesystem;
using lvx::LVX_DIM;

class LvxWindowTest : public ProgramFolderTest {
 protected:
  LvxWindowTest() : ProgramFolderTest("LVXDIM", "lvxwin") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/LVXDIM.LNG", TESTDATA_DIR "/../../program/testdata/LVXPRICE.DAT",
                        TESTDATA_DIR "/PROJEKT.VYD", TESTDATA_DIR "/../../program/testdata/REPRICE.VYD"});
    lvx::ResetLouvreSelection();
    lvx::InstallLouvreWindows();
  }
  void TearDown() override {
    vb::SetClockForTesting(std::nullopt);
    if (LVX_DIM* w = ui::LoadedDefault<LVX_DIM>()) ui::Unload(*w);
    lvx::UninstallLouvreWindows();
    lvx::ResetLouvreSelection();
    SetLanguage("", "");
    TearDownProgramFolder();
  }
  LVX_DIM& Start() {
    if (lvx::LvxMain("-vy " + project) != 0) throw std::runtime_error("start failed");
    LVX_DIM* w = ui::LoadedDefault<LVX_DIM>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }
  static void Group(LVX_DIM& w, int g) { ui::user::Click(w.optDimGrp[g]); }
  // Chooses the louvre or damper type by its id.
  static void Louvre(LVX_DIM& w, std::int32_t type) {
    for (int i = 0; i < w.cmbWSGTyp.ListCount(); ++i)
      if (w.LouvreTypeOfEntry[static_cast<size_t>(i)] == type) return w.cmbWSGTyp.SetListIndex(i);
    ADD_FAILURE() << "louvre type " << type << " not listed";
  }
  static void Damper(LVX_DIM& w, std::int32_t type) {
    for (int i = 0; i < w.cmbJALTyp.ListCount(); ++i)
      if (w.DamperTypeOfEntry[static_cast<size_t>(i)] == type) return w.cmbJALTyp.SetListIndex(i);
    ADD_FAILURE() << "damper type " << type << " not listed";
  }
};

// ---- Start ----------------------------------------------------------------------

TEST_F(LvxWindowTest, ARepricingStartPricesTheLouvrePositionsAndOpensNoWindow) {
  const std::string reprice = dir / "REPRICE.VYD";
  ui::Clipboard().SetText("*");
  const int code = lvx::LvxMain("-pu " + reprice);
  EXPECT_EQ(ui::LoadedDefault<LVX_DIM>(), nullptr);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
  // Damaged positions in the fixture make it end with 2.
  EXPECT_EQ(code, 2);
  std::ifstream got(reprice, std::ios::binary), want(TESTDATA_DIR "/../../program/testdata/REPRICE.expected.VYD",
                                                      std::ios::binary);
  const std::string a((std::istreambuf_iterator<char>(got)), {}), b((std::istreambuf_iterator<char>(want)), {});
  EXPECT_EQ(a, b);
}

// ---- Load ---------------------------------------------------------------------

TEST_F(LvxWindowTest, TheLoadTranslatesLaysOutTheGridsAndListsTheProject) {
  LVX_DIM& w = Start();
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(w.Timer1.Enabled());
  const std::string title = LngText("FormTitle");
  ASSERT_NE(title, "FormTitle");
  EXPECT_EQ(w.Caption(), title + " - [" + project + "]");
  EXPECT_EQ(gAppTitle, "[" + project + "] - " + title);
  EXPECT_EQ(w.SSTab1.Tab(), 0);
  EXPECT_EQ(w.Text1[0].ToolTipText(), LngText("tltVS"));
  EXPECT_EQ(w.Text1[8].ToolTipText(), LngText("tltPO"));

  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_EQ(g.Cols(), 12);
  EXPECT_EQ(g.TextMatrix(0, 1), LngText("shoTyp"));
  EXPECT_EQ(g.TextMatrix(0, 11), vb::Replace(LngText("shoPreis"), "%s", "EUR"));
  EXPECT_EQ(g.ColAlignment(11), ui::flexAlignRightCenter);
  EXPECT_EQ(g.ColWidth(0), 0);
  for (int c : {6, 7}) {
    EXPECT_FALSE(g.Cell(0, c).picture.Empty()) << c;
    EXPECT_EQ(g.TextMatrix(0, c), "    ") << c;
  }
  EXPECT_EQ(g.Cell(0, 6).picture.PixelWidth(), 15);
  EXPECT_EQ(g.Cell(0, 7).picture.PixelWidth(), 18);
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.RowHeight(1), 0);

  ui::FlexGrid& p = w.FGPoslist;
  ASSERT_EQ(p.Cols(), 16);
  ASSERT_EQ(p.Rows(), 4);
  EXPECT_EQ(p.TextMatrix(0, 12), g.TextMatrix(0, 11));
  EXPECT_EQ(p.TextMatrix(0, 13), vb::Replace(LngText("shoGesPr"), "%s", "EUR"));
  EXPECT_EQ(p.TextMatrix(1, 7), LngText("shodP"));  // the plain caption under the picture
  EXPECT_FALSE(p.Cell(0, 7).picture.Empty());
  EXPECT_FALSE(p.Cell(0, 8).picture.Empty());
  EXPECT_EQ(p.ColWidth(14), 0);
  EXPECT_EQ(p.ColWidth(15), 0);
  int own = -1;
  for (int r = 2; r < p.Rows(); ++r)
    if (p.TextMatrix(r, 15) == "LVX000") own = r;
  ASSERT_GE(own, 2);
  EXPECT_EQ(p.TextMatrix(own, 3), "QW");
  EXPECT_EQ(p.TextMatrix(own, 10), "2000");

  EXPECT_EQ(SortSettings.SortKey[0], 3);
  EXPECT_EQ(SortSettings.SortKey[1], 2);
  EXPECT_EQ(SortSettings.SortKey[2], 11);
  EXPECT_TRUE(lvx::gInputsChanged);
  EXPECT_EQ(w.cmbDarst.ListIndex(), 0);
  EXPECT_FALSE(w.Picture1.Visible() && w.FGSizes.Visible());
  // The design's first group button is set: its change still ran.
  EXPECT_TRUE(w.optDimGrp[0].Value());
  EXPECT_EQ(w.cmbWSGTyp.ListCount(), 4);
  EXPECT_EQ(w.cmbJALTyp.ListCount(), 5);
  EXPECT_EQ(lvx::LouvreSelection.LouvreType, 1);
  EXPECT_EQ(w.cmbLaenge.ItemData(w.cmbLaenge.ListIndex()), 180);
  EXPECT_EQ(w.imgCmbRAL.ItemCount(), 188);
  EXPECT_EQ(w.imgCmbRAL.ComboItems(1).Key(), "RAL1000");
  EXPECT_EQ(w.imgCmbRAL.ComboItems(1).Tag(), "1000");
  // No KATALOG folder: no document menus.
  EXPECT_FALSE(w.mnuKatalog.Visible());
  EXPECT_FALSE(w.mnuSep2.Visible());
  EXPECT_FALSE(w.mnuZulassung.Visible());
  EXPECT_FALSE(w.mnuHygiene.Visible());
  for (int i = 0; i < 7; ++i) EXPECT_EQ(w.Text1[i].Text(), "") << i;
}

TEST_F(LvxWindowTest, HandbooksFillTheCatalogueMenuAndApprovalsNeedAHandbook) {
  dir.Write("KATALOG/LVXJAL_HB_2024_01.pdf", "pdf");
  dir.Write("KATALOG/QV_ZUL_2023_05.pdf", "pdf");
  LVX_DIM& w = Start();
  EXPECT_TRUE(w.mnuKatalog.Visible());
  EXPECT_TRUE(w.mnuSep2.Visible());
  EXPECT_FALSE(w.mnuKat[0].Visible());
  // Types 1 to 9 except the QV (its own handbook is missing).
  EXPECT_EQ(w.mnuKat.Count(), 1 + 8);
  EXPECT_EQ(w.mnuZul.Count(), 1);
}

TEST_F(LvxWindowTest, TheLeastWindowFollowsTheDefaultMetrics) {
  LVX_DIM& w = Start();
  w.Move(w.Left(), w.Top(), 5000, 5000);
  EXPECT_EQ(w.Width(), 6300);
  EXPECT_EQ(w.Height(), 6855);
  EXPECT_LE(w.FGErgebnis.Top() + w.FGErgebnis.Height(), w.cmdToPos.Top());
  EXPECT_LE(w.FGPoslist.Top() + w.FGPoslist.Height(), w.cmdpripos.Top());
  // Whole rows only.
  const double row = w.FGErgebnis.RowHeight(0);
  EXPECT_EQ(std::fmod(w.FGPoslist.Height(), row), 0);
}

TEST_F(LvxWindowTest, TheActivationChoosesTheFirstColour) {
  LVX_DIM& w = Start();
  w.Form_Activate();
  ASSERT_NE(w.imgCmbRAL.SelectedItem(), nullptr);
  EXPECT_EQ(w.imgCmbRAL.SelectedItem()->Index(), 1);
  EXPECT_EQ(lvx::LouvreSelection.RalNumber, RalTable[0].Number);
}

TEST_F(LvxWindowTest, TheShippedCaptionsFitOnEveryTabInEachGroup) {
  LVX_DIM& w = Start();
  for (int group : {0, 1, 2}) {
    ui::user::ClickTab(w.SSTab1, 0);
    Group(w, group);
    for (int tab : {0, 1, 2}) {
      if (!w.SSTab1.TabEnabled(tab)) continue;
      w.SSTab1.SetTab(tab);
      for (int right : {0, 1}) {
        w.SSTab2.SetTab(right);
        std::string cut;
        for (const ui::Control* c : ui::CutCaptions(w))
          cut += c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "") + " ";
        EXPECT_EQ(cut, "") << "group " << group << " tab " << tab << "/" << right;
        std::string overlaps;
        for (const auto& [a, b] : ui::OverlappingControls(w)) overlaps += a->Name() + "/" + b->Name() + " ";
        EXPECT_EQ(overlaps, "") << "group " << group << " tab " << tab << "/" << right;
      }
    }
  }
}

TEST_F(LvxWindowTest, AnotherProgramsWriteIsListedWithinOneTick) {
  LVX_DIM& w = Start();
  ASSERT_EQ(w.FGPoslist.Rows(), 4);
  std::vector<std::string> captions;
  for (int c = 0; c < 14; ++c) captions.push_back(w.FGPoslist.TextMatrix(1, c));
  ASSERT_EQ(captions[0], LngText("shoPos"));
  const auto before = fs::last_write_time(project);
  {
    std::ofstream out(project, std::ios::binary | std::ios::app);
    out << "[SNXD000]\r\nVersion=V1.0\r\nPosition=01.003^N\r\nAnzahl=1\r\nBEST=QLM-200\r\nPreis=50.00\r\nSORT=3\r\n";
  }
  fs::last_write_time(project, before + std::chrono::seconds(2));
  ui::RunFor(1000);
  ASSERT_EQ(w.FGPoslist.Rows(), 5);
  // The reload keeps the captions of row 1, the CSV export's header line.
  for (int c = 0; c < 14; ++c) EXPECT_EQ(w.FGPoslist.TextMatrix(1, c), captions[static_cast<size_t>(c)]) << c;
  EXPECT_EQ(w.FGPoslist.TextMatrix(1, 7), LngText("shodP"));
  // A project file gone for a moment is waited for without a word.
  fs::rename(project, project + ".away");
  ui::RunFor(2000);
  EXPECT_EQ(w.FGPoslist.Rows(), 5);
  fs::rename(project + ".away", project);
}

TEST_F(LvxWindowTest, EmptyingThePositionGridKeepsTheCaptionsOfTheExportsHeader) {
  LVX_DIM& w = Start();
  ui::FlexGrid& p = w.FGPoslist;
  std::vector<std::string> captions;
  for (int c = 0; c < p.Cols(); ++c) captions.push_back(p.TextMatrix(1, c));
  ASSERT_EQ(captions[0], LngText("shoPos"));
  w.LeereGrid(p);
  EXPECT_EQ(p.Rows(), 2);
  EXPECT_EQ(p.RowHeight(1), 0);
  LoadPositionList();
  ASSERT_EQ(p.Rows(), 4);
  for (int c = 0; c < p.Cols(); ++c) EXPECT_EQ(p.TextMatrix(1, c), captions[static_cast<size_t>(c)]) << c;
  // The result grid's hidden row is emptied.
  w.FGErgebnis.SetTextMatrix(1, 2, "800");
  w.LeereGrid(w.FGErgebnis);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(1, 2), "");
}

// ---- Groups and options ------------------------------------------------------------

TEST_F(LvxWindowTest, EachGroupEnablesItsOwnControls) {
  LVX_DIM& w = Start();
  struct Case {
    int group;
    bool louvre, damper;
  } cases[] = {{1, false, true}, {0, true, false}, {2, true, true}};
  for (const Case& c : cases) {
    Group(w, c.group);
    EXPECT_EQ(lvx::LouvreSelection.DimGroup, c.group);
    EXPECT_EQ(w.cmbWSGTyp.Enabled(), c.louvre) << c.group;
    EXPECT_EQ(w.lblWSGTyp.Enabled(), c.louvre) << c.group;
    EXPECT_EQ(w.chkRahmenB.Enabled(), c.louvre) << c.group;
    EXPECT_EQ(w.chkSoFarb.Enabled(), c.louvre) << c.group;  // type 1 offers the colour
    EXPECT_EQ(w.SSTab1.TabEnabled(1), c.louvre) << c.group;
    EXPECT_EQ(w.cmbJALTyp.Enabled(), c.damper) << c.group;
    EXPECT_EQ(w.lblAntriebe.Enabled(), c.damper) << c.group;
    EXPECT_EQ(w.cmbAntriebe.Enabled(), c.damper) << c.group;
    EXPECT_EQ(w.chkLinksAntrieb.Enabled(), c.group == 2) << c.group;
  }
  // The combination forces the length 180 and offers types 1 to 3 and
  // 5, 6, 8.
  EXPECT_FALSE(w.cmbLaenge.Enabled());
  EXPECT_EQ(lvx::LouvreSelection.DamperLength, 180);
  EXPECT_EQ(w.cmbWSGTyp.ListCount(), 3);
  EXPECT_EQ(w.cmbJALTyp.ListCount(), 3);
}

TEST_F(LvxWindowTest, ACombinationTakesTheFirstLouvreWhenTheChosenOneIsNotOffered) {
  LVX_DIM& w = Start();
  Louvre(w, 4);
  ASSERT_EQ(lvx::LouvreSelection.LouvreType, 4);
  Group(w, 2);
  EXPECT_EQ(w.cmbWSGTyp.ListIndex(), 0);
  EXPECT_EQ(lvx::LouvreSelection.LouvreType, 1);
}

TEST_F(LvxWindowTest, LouvreTypeThreeTakesAwayTheSpecialColour) {
  LVX_DIM& w = Start();
  ui::user::Click(w.chkSoFarb);
  ASSERT_EQ(w.chkSoFarb.Value(), ui::vbChecked);
  ASSERT_TRUE(w.imgCmbRAL.Visible());
  ASSERT_TRUE(lvx::LouvreSelection.SpecialColour);
  Louvre(w, 3);
  w.EnableOptions();
  EXPECT_EQ(w.chkSoFarb.Value(), ui::vbUnchecked);
  EXPECT_FALSE(w.chkSoFarb.Enabled());
  EXPECT_FALSE(w.imgCmbRAL.Visible());
  EXPECT_FALSE(lvx::LouvreSelection.SpecialColour);
  // The frame is ticked again by every enabling, whatever was chosen.
  ui::user::Click(w.chkRahmenB);
  ASSERT_EQ(w.chkRahmenB.Value(), ui::vbUnchecked);
  w.EnableOptions();
  EXPECT_EQ(w.chkRahmenB.Value(), ui::vbChecked);
  EXPECT_TRUE(lvx::LouvreSelection.Frame);
}

TEST_F(LvxWindowTest, TheActuatorListFollowsTheDamperType) {
  LVX_DIM& w = Start();
  Group(w, 1);
  Damper(w, 7);
  EXPECT_EQ(w.cmbAntriebe.ListCount(), 2);
  EXPECT_TRUE(w.cmbAntriebe.Enabled());
  EXPECT_EQ(lvx::LouvreSelection.Actuator, "QV0");
  // Types 5 and 6 offer the same actuators: the chosen one stays.
  Damper(w, 5);
  ASSERT_EQ(w.cmbAntriebe.ListCount(), 13);
  w.cmbAntriebe.SetListIndex(3);
  const std::string chosen = lvx::LouvreSelection.Actuator;
  Damper(w, 6);
  EXPECT_EQ(w.cmbAntriebe.ListIndex(), 3);
  EXPECT_EQ(lvx::LouvreSelection.Actuator, chosen);
  // Type 6 ticks the opposed blades and does not let them go.
  EXPECT_EQ(w.chkGegenLam.Value(), ui::vbChecked);
  EXPECT_FALSE(w.chkGegenLam.Enabled());
  // The louvre group offers no actuator.
  Group(w, 0);
  w.FillActuatorList();
  EXPECT_EQ(w.cmbAntriebe.ListCount(), 0);
  EXPECT_FALSE(w.cmbAntriebe.Enabled());
}

TEST_F(LvxWindowTest, OpposedBladesAndLinkageInsideExcludeEachOther) {
  LVX_DIM& w = Start();
  Group(w, 1);
  Damper(w, 5);
  ui::user::Click(w.chkGegenLam);
  ASSERT_TRUE(lvx::LouvreSelection.OpposedBlades);
  w.chkGestInnen.SetValue(ui::vbChecked);
  EXPECT_EQ(w.chkGegenLam.Value(), ui::vbUnchecked);
  EXPECT_FALSE(lvx::LouvreSelection.OpposedBlades);
  EXPECT_TRUE(lvx::LouvreSelection.LinkageInside);
  w.chkGegenLam.SetValue(ui::vbChecked);
  EXPECT_EQ(w.chkGestInnen.Value(), ui::vbUnchecked);
  EXPECT_FALSE(lvx::LouvreSelection.LinkageInside);
}

TEST_F(LvxWindowTest, TheMatrixHeaderAndTheRangesFollowTheType) {
  LVX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 2);
  ui::FlexGrid& m = w.FGSizes;
  EXPECT_EQ(m.TextMatrix(0, 0), "H \\ B");
  EXPECT_EQ(m.Rows(), lvx::LouvreSelection.MaxHeightIndex + 2);
  EXPECT_EQ(m.Cols(), lvx::LouvreSelection.MaxWidthIndex + 2);
  EXPECT_EQ(m.TextMatrix(0, 1), std::to_string(lvx::LouvreSelection.WidthSeries[0]));
  EXPECT_DOUBLE_EQ(w.InputMax[7], 999);
  EXPECT_DOUBLE_EQ(w.InputMin[3], 20);
  EXPECT_DOUBLE_EQ(w.InputMax[3], 90);
  EXPECT_DOUBLE_EQ(w.InputMin[5], lvx::LouvreSelection.WidthSeries[0]);
  // A free width typed with its mark joins the header.
  const int before = m.Cols();
  w.Text1[5].SetText("1005=");
  w.BuildSizeMatrix();
  bool found = false;
  for (int c = 1; c < m.Cols(); ++c) found = found || m.TextMatrix(0, c) == "1005";
  if (m.Cols() > before) {
    EXPECT_TRUE(found);
  }
}

TEST_F(LvxWindowTest, EachInputTabEnablesItsControlsAndItsDefaultButton) {
  LVX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 1);
  EXPECT_TRUE(w.Picture1.Visible());
  EXPECT_FALSE(w.FGSizes.Visible());
  EXPECT_TRUE(w.sliNumB.Enabled());
  EXPECT_TRUE(w.txtWidth.Enabled());
  EXPECT_FALSE(w.cmbWSGTyp.Enabled());
  EXPECT_FALSE(w.Frame1.Enabled());
  EXPECT_TRUE(w.cmbAnbau2.Visible());
  EXPECT_GT(w.cmbLuRi2.ListCount(), 0);
  EXPECT_EQ(w.cmbLuRi2.ListCount(), w.cmbLuRi.ListCount());
  EXPECT_TRUE(w.cmdCALC1.Default());

  ui::user::ClickTab(w.SSTab1, 2);
  EXPECT_TRUE(w.FGSizes.Visible());
  EXPECT_FALSE(w.Picture1.Visible());
  EXPECT_TRUE(w.Frame1.Enabled());
  EXPECT_FALSE(w.sliNumB.Enabled());
  EXPECT_FALSE(w.txtWidth.Enabled());
  EXPECT_TRUE(w.cmdCALC.Default());
  EXPECT_EQ(w.cmbAnbaut.Enabled(), w.cmbAnbaut.ListCount() > 0);

  ui::user::ClickTab(w.SSTab1, 0);
  EXPECT_TRUE(w.cmbWSGTyp.Enabled());
  EXPECT_FALSE(w.Frame1.Enabled());
  EXPECT_TRUE(w.cmdGoOn.Default());

  // The page button goes to the wall page while it can be chosen, else
  // straight to the dimensioning page.
  ui::user::Click(w.cmdGoOn);
  EXPECT_EQ(w.SSTab1.Tab(), 1);
  ui::user::ClickTab(w.SSTab1, 0);
  Group(w, 1);
  ui::user::Click(w.cmdGoOn);
  EXPECT_EQ(w.SSTab1.Tab(), 2);

  // The result tabs enable their own controls.
  ui::user::ClickTab(w.SSTab2, 1);
  EXPECT_TRUE(w.FGPoslist.Enabled());
  EXPECT_FALSE(w.FGErgebnis.Enabled());
  EXPECT_TRUE(w.cmdText.Default());
  ui::user::ClickTab(w.SSTab2, 0);
  EXPECT_FALSE(w.cmdpripos.Enabled());
  EXPECT_TRUE(w.cmdToPos.Default());
}

TEST_F(LvxWindowTest, TheMountingOfTheWallPageIsTheSingleUnitsMounting) {
  LVX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 2);
  ASSERT_GT(w.cmbAnbaut.ListCount(), 1);
  ui::user::ClickTab(w.SSTab1, 1);
  ASSERT_EQ(w.cmbAnbau2.ListCount(), w.cmbAnbaut.ListCount());
  for (int i = w.cmbAnbau2.ListCount() - 1; i >= 0; --i) {
    ui::user::SelectItem(w.cmbAnbau2, i);
    EXPECT_EQ(w.cmbAnbaut.ListIndex(), i);
    EXPECT_EQ(lvx::LouvreSelection.Mounting, w.cmbAnbaut.ItemData(i));
    // A mounting with a mounting frame puts the frame on the wall.
    const bool frame = lvx::LouvreSelection.Mounting == 1 || lvx::LouvreSelection.Mounting == 4;
    EXPECT_EQ(w.cmbAnbauart.Enabled(), !frame) << i;
    if (frame) {
      EXPECT_EQ(w.cmbAnbauart.ListIndex(), 0) << i;
    }
  }
  ui::user::SelectItem(w.cmbAnbau2, 0);
  ui::user::SelectItem(w.cmbAnbauart, 1);
  EXPECT_TRUE(w.FrameInOpening);
  // The opening's boxes take digits only.
  ui::user::Focus(w.txtWidth);
  ui::user::Type(w.txtWidth, "12a0.0");
  EXPECT_EQ(w.txtWidth.Text(), "1200");
  // The sliders show their count.
  w.sliNumB.SetValue(3);
  EXPECT_EQ(w.lblNumB.Caption(), "3");
  ui::user::Click(w.cmdRstPg2);
  EXPECT_EQ(w.txtWidth.Text(), "");
}

TEST_F(LvxWindowTest, TheBladeAngleSliderSetsTheAngleAndMakesTheResultsStale) {
  LVX_DIM& w = Start();
  EXPECT_EQ(lvx::LouvreSelection.BladeAngle, 10);
  lvx::gInputsChanged = false;
  w.sliLamSt.SetValue(45);
  EXPECT_EQ(lvx::LouvreSelection.BladeAngle, 45);
  EXPECT_EQ(w.lblSliVal.Caption(), "45°");
  EXPECT_TRUE(lvx::gInputsChanged);
}

TEST_F(LvxWindowTest, ATooNarrowActuatorListShowsItsTextUntilTheCountdownEnds) {
  LVX_DIM& w = Start();
  Group(w, 1);
  Damper(w, 5);
  w.cmbAntriebe.SetListIndex(4);
  w.cmbAntriebe.SetWidth(600);
  ui::user::Focus(w.cmbAntriebe);
  ASSERT_TRUE(w.txtTLT.Visible());
  EXPECT_EQ(w.txtTLT.Text(), w.cmbAntriebe.Text());
  const int ticks = w.ActuatorTipTicks;
  EXPECT_EQ(ticks, std::max(6, static_cast<int>(vb::Len(w.cmbAntriebe.Text())) / 10));
  for (int t = 0; t < ticks; ++t) w.Timer1_Timer();
  EXPECT_TRUE(w.txtTLT.Visible());
  w.Timer1_Timer();
  EXPECT_FALSE(w.txtTLT.Visible());
  // A wide list needs no hint; a click on the hint hides it.
  w.cmbAntriebe.SetWidth(5000);
  w.cmbAntriebe_GotFocus();
  EXPECT_FALSE(w.txtTLT.Visible());
  w.txtTLT.SetVisible(true);
  w.txtTLT_Click();
  EXPECT_FALSE(w.txtTLT.Visible());
  EXPECT_EQ(w.ActuatorTipTicks, -1);
}

TEST_F(LvxWindowTest, TheResetOfTheTypePageGoesBackToTheFirstTypes) {
  LVX_DIM& w = Start();
  Group(w, 2);
  Louvre(w, 2);
  Damper(w, 6);
  ui::user::Click(w.chkLinksAntrieb);
  ui::user::Click(w.cmdRstPg1);
  EXPECT_EQ(lvx::LouvreSelection.LouvreType, 1);
  EXPECT_EQ(lvx::LouvreSelection.DamperType, 5);
  EXPECT_EQ(w.chkLinksAntrieb.Value(), ui::vbUnchecked);
  EXPECT_EQ(w.chkRahmenB.Value(), ui::vbChecked);
  // The menu entry does the same.
  Louvre(w, 3);
  w.mnuDelIn.Click();
  EXPECT_EQ(lvx::LouvreSelection.LouvreType, 1);
}

TEST_F(LvxWindowTest, TheMenuTreeHidesWhatThisProgramDoesNotOffer) {
  LVX_DIM& w = Start();
  for (const ui::Menu* m : {&w.mnuRelPg, &w.mnuWallHelp, &w.mnuSep4, &w.mnuZulassung, &w.mnuHygiene})
    EXPECT_FALSE(m->Visible()) << m->Name();
  for (const ui::Menu* m : {&w.mnuToPos, &w.mnuDelIn, &w.mnuCSVExport, &w.mnuOptions, &w.mnuSort, &w.mnuLGND})
    EXPECT_TRUE(m->Visible()) << m->Name();
  EXPECT_EQ(w.mnuLGND.Container(), nullptr);
  EXPECT_EQ(w.mnuSort.Container(), &w.mnuExtra);
  EXPECT_EQ(w.mnuQuit.Shortcut(), "Ctrl+Q");
  EXPECT_EQ(w.mnuDelIn.Shortcut(), "F9");
}

// ---- Colour list -------------------------------------------------------------------

TEST_F(LvxWindowTest, DigitsTypedQuicklyChooseTheRalNumber) {
  LVX_DIM& w = Start();
  auto clock = [](double seconds) { vb::SetClockForTesting(46000.5 + seconds / 86400); };
  auto key = [&](char k) {
    int code = k;
    w.imgCmbRAL.KeyPress(code);
    return lvx::LouvreSelection.RalNumber;
  };
  clock(0);
  w.imgCmbRAL.SetSelectedIndex(1);
  key('9');
  clock(0.4);
  key('0');
  clock(0.8);
  key('1');
  clock(1.2);
  EXPECT_EQ(key('0'), 9010);
  EXPECT_EQ(w.imgCmbRAL.Text(), RalTable[static_cast<size_t>(w.imgCmbRAL.SelectedItem()->Index() - 1)].Name);
  // A pause of more than 1.5 seconds starts the number "0": no colour.
  clock(3.0);
  EXPECT_EQ(key('0'), 9010);
}

// ---- Dimensioning boxes -------------------------------------------------------------

TEST_F(LvxWindowTest, TheKeyFilterTakesOnePointAndKeepsTheMarkLast) {
  LVX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 2);
  ui::TextBox& dp = w.Text1[1];
  ui::user::Focus(dp);
  ui::user::Type(dp, ".");
  EXPECT_EQ(dp.Text(), "0.");
  EXPECT_EQ(dp.SelStart(), 2);
  ui::user::Type(dp, ",");
  EXPECT_EQ(dp.Text(), "0.");
  ui::user::Type(dp, "50");
  EXPECT_EQ(dp.Text(), "0.50");
  dp.SetText("");

  ui::TextBox& b = w.Text1[5];
  ui::user::Focus(b);
  ui::user::Type(b, "1200");
  ui::user::Type(b, "=");
  EXPECT_EQ(b.Text(), "1200=");
  ui::user::Type(b, "=");
  EXPECT_EQ(b.Text(), "1200=");
  // Digits typed at the end go before the mark.
  b.SetText("120=");
  b.SetSelStart(4);
  ui::user::Type(b, "5");
  EXPECT_EQ(b.Text(), "1205=");

  // The volume flow takes no point; the position number anything.
  ui::TextBox& v = w.Text1[0];
  ui::user::Focus(v);
  const int beeps = ui::TestFrontEnd().Beeps();
  ui::user::Type(v, "1.");
  EXPECT_EQ(v.Text(), "1");
  EXPECT_EQ(ui::TestFrontEnd().Beeps(), beeps + 1);
  v.SetText("");
  ui::TextBox& pos = w.Text1[8];
  ui::user::Focus(pos);
  ui::user::Type(pos, "A-#,1");
  EXPECT_EQ(pos.Text(), "A-#.1");
}

TEST_F(LvxWindowTest, AChangeOfALimitMakesTheResultsStaleButQuantityDoesNot) {
  LVX_DIM& w = Start();
  lvx::gInputsChanged = false;
  w.FGErgebnis.SetForeColor(0);
  w.Text1[7].SetText("3");
  w.Text1[8].SetText("01.005");
  EXPECT_FALSE(lvx::gInputsChanged);
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0);
  w.Text1[0].SetText("1200");
  EXPECT_TRUE(lvx::gInputsChanged);
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0xAAAAAA);
  EXPECT_TRUE(w.lblErg[0].FontBold());
  w.Text1[0].SetText("");
  EXPECT_FALSE(w.lblErg[0].FontBold());
}

TEST_F(LvxWindowTest, TheRangeCheckRefusesOutsideAndEmptiesALoneMark) {
  LVX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 2);
  ASSERT_GT(w.InputMin[0], 1);
  w.Text1[0].SetText("1");
  ui::TestFrontEnd().ExpectMsgBox("");
  bool cancel = false;
  w.Text1_Validate(0, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(w.Text1[0].SelLength(), 1);
  w.Text1[6].SetText("=");
  cancel = false;
  w.Text1_Validate(6, cancel);
  EXPECT_EQ(w.Text1[6].Text(), "");
  EXPECT_FALSE(cancel);
  w.Text1[8].SetText("1");
  w.Text1_Validate(8, cancel);
  EXPECT_FALSE(cancel);
}

TEST_F(LvxWindowTest, TheStatusLineExplainsTheBoxAndItsRange) {
  LVX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 2);
  ui::user::Focus(w.Text1[2]);
  const std::string s = w.lblStatus.Caption();
  EXPECT_EQ(vb::Left(s, vb::Len(LngText("tltVA"))), LngText("tltVA"));
  EXPECT_EQ(s.find(")("), std::string::npos);
  EXPECT_EQ(s.find(" ."), std::string::npos);
  EXPECT_EQ(lvx::gLastInputIndex, 2);
  EXPECT_TRUE(w.cmdCALC.Default());
}

// ---- Unload -------------------------------------------------------------------------

TEST_F(LvxWindowTest, TheUnloadDeletesOnlyTheHelpCopyTheStartMade) {
  LVX_DIM& w = Start();
  const std::string installed = dir.Write("temp/installed/LVXDIM.CHM", "help");
  gHelpFile = installed;
  gHelpTempCopy.clear();
  ui::Unload(w);
  EXPECT_TRUE(fs::exists(installed));

  LVX_DIM& again = Start();
  const std::string copy = dir.Write("temp/LVX1234.CHM", "help");
  gHelpFile = copy;
  gHelpTempCopy = copy;
  ui::Unload(again);
  EXPECT_FALSE(fs::exists(copy));
}

// ---- Links and documents ---------------------------------------------------------------

TEST_F(LvxWindowTest, OnlyWebAddressesAndCatalogueDocumentsReachTheDesktop) {
  LVX_DIM& w = Start();
  std::vector<std::string> opened;
  os::SetShellOpenForTesting([&](const std::string& d) {
    opened.push_back(d);
    return 0;
  });
  // A document outside the catalogue folder is not opened.
  const std::string outside = dir.Write("elsewhere/run.sh", "#!/bin/sh\n");
  ui::TestFrontEnd().ExpectMsgBox("");
  w.ZeigeKatalog("../elsewhere/run.sh");
  EXPECT_TRUE(opened.empty());
  dir.Write("KATALOG/W_HB.pdf", "pdf");
  w.ZeigeKatalog("W_HB.pdf");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("W_HB.pdf"), std::string::npos);
  // The shipped links are web addresses.
  w.OpenLink("urlhttp");
  w.OpenLink("urldocs");
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(vb::Left(opened[1], 4), "http");
  os::SetShellOpenForTesting(nullptr);
}

// ---- Language keys -----------------------------------------------------------------------

bool LooksLikeKey(const std::string& s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

TEST_F(LvxWindowTest, EveryKeyTheWindowLooksUpHasAText) {
  std::set<std::string> missing;
  SetLngLookupObserver([&](const std::string& key, bool found) {
    // "Pa" and "mm" are unit captions; the hidden column X has no sort
    // caption; RAL names fall back to the built-in register.
    if (!found && LooksLikeKey(key) && key != "Pa" && key != "mm" && key != "sorX" && vb::Left(key, 3) != "RAL")
      missing.insert(key);
  });
  LVX_DIM& w = Start();
  for (int g : {0, 1, 2}) {
    ui::user::ClickTab(w.SSTab1, 0);
    Group(w, g);
    for (int i = 0; i < w.cmbJALTyp.ListCount(); ++i) w.cmbJALTyp.SetListIndex(i);
    for (int i = 0; i < w.cmbWSGTyp.ListCount(); ++i) w.cmbWSGTyp.SetListIndex(i);
    for (int tab : {1, 2})
      if (w.SSTab1.TabEnabled(tab)) w.SSTab1.SetTab(tab);
  }
  for (int i = 0; i < 9; ++i) ui::user::Focus(w.Text1[i]);
  ui::user::Focus(w.imgCmbRAL);
  SetLngLookupObserver(nullptr);
  std::string s;
  for (const std::string& k : missing) s += k + " ";
  EXPECT_EQ(s, "");
}

}  // namespace
