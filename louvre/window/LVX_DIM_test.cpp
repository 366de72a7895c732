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
#include "platform/picture.h"
#include "foundation/frmLGND.h"
#include "foundation/frmSort.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "foundation/modRAL_Farben.h"
#include "foundation/program_testutil.h"
#include "louvre/model/DesignLimits.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/Physics.h"
#include "louvre/model/PriceList.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/window/LvxProgram.h"
#include "louvre/window/TOPOSLIS.h"
#include "foundation/ListPrint.h"
#include "foundation/ListPrint_testutil.h"
#include "platform/clipboard.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "platform/timers.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "testsupport/typing.h"

namespace {

namespace fs = std::filesystem;
using lvx::LVX_DIM;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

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
  // A flow on the dimensioning page and Berechnen clicked: the results
  // are current.
  static void Calculated(LVX_DIM& w) {
    ui::user::ClickTab(w.SSTab1, 2);
    w.Text1[0].SetText("2000");
    ui::user::Click(w.cmdCALC);
  }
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

// The window's icon (its title bar, the about box) is the whole drawing
// of the program, not the top left of the four quarters the launcher
// puts together.
TEST(LvxProgramIcon, IsTheWholeDrawingNotItsTopLeftQuarter) {
  const gfx::Picture icon = gfx::LoadPicture(SUITE_DATA_DIR "/LVXDIM.png");
  const gfx::Picture quarter = gfx::LoadPicture(SUITE_DATA_DIR "/LVXDIM_1.png");
  ASSERT_FALSE(quarter.Empty());
  EXPECT_EQ(icon.PixelWidth(), 2 * quarter.PixelWidth());
  EXPECT_EQ(icon.PixelHeight(), 2 * quarter.PixelHeight());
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

// The hidden boxes hold each type picture at its own size: their inner
// size, from which the screen and the sheet take the proportions, is the
// picture's, whatever its shape.
TEST_F(LvxWindowTest, TheTypePictureBoxesKeepThePicturesOwnProportions) {
  LVX_DIM& w = Start();
  const std::pair<int, int> shapes[] = {{32, 20}, {20, 40}, {40, 30}};
  for (const auto& [pw, ph] : shapes)
    for (int i = 0; i < 2; ++i) {
      w.Picture2[i].SetPicture(gfx::SolidPicture(pw, ph, 0x00FF00));
      EXPECT_DOUBLE_EQ(w.Picture2[i].ScaleWidth() / w.Picture2[i].ScaleHeight(), static_cast<double>(pw) / ph)
          << i << ": " << pw << " x " << ph;
      EXPECT_DOUBLE_EQ(w.Picture2[i].Width() / w.Picture2[i].Height(), static_cast<double>(pw) / ph);
    }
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
  // Each time the focus goes to the new page's first input.
  const auto onPage = [&w](int page) {
    ui::DoEvents();
    const ui::Control* c = w.ActiveControl();
    while (c != nullptr && c->Container() != &w.SSTab1) c = c->Container();
    return c != nullptr && c->ContainerPage() == page && w.ActiveControl()->Kind() != ui::ControlKind::CommandButton;
  };
  ui::user::Click(w.cmdGoOn);
  EXPECT_EQ(w.SSTab1.Tab(), 1);
  EXPECT_TRUE(onPage(1));
  ui::user::ClickTab(w.SSTab1, 0);
  Group(w, 1);
  ui::user::Click(w.cmdGoOn);
  EXPECT_EQ(w.SSTab1.Tab(), 2);
  EXPECT_TRUE(onPage(2));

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
  Calculated(w);
  ASSERT_FALSE(lvx::gInputsChanged);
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
  // A point or a comma goes in as the user's decimal comma, once.
  ui::user::Type(dp, ".");
  EXPECT_EQ(dp.Text(), "0,");
  EXPECT_EQ(dp.SelStart(), 2);
  ui::user::Type(dp, ",");
  EXPECT_EQ(dp.Text(), "0,");
  ui::user::Type(dp, "50");
  EXPECT_EQ(dp.Text(), "0,50");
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
  Calculated(w);
  ASSERT_FALSE(lvx::gInputsChanged);
  ASSERT_EQ(w.FGErgebnis.ForeColor(), 0);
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

TEST_F(LvxWindowTest, TheUnloadClosesTheStoreWindowAndTheLegend) {
  LVX_DIM& w = Start();
  ui::Default<frmSort>();
  ui::Default<lvx::TOPOSLIS>();
  ui::user::Click(w.mnuLGND);
  ASSERT_NE(ui::LoadedDefault<frmLGND>(), nullptr);
  ui::Unload(w);
  EXPECT_EQ(ui::LoadedDefault<frmSort>(), nullptr);
  EXPECT_EQ(ui::LoadedDefault<lvx::TOPOSLIS>(), nullptr);
  EXPECT_EQ(ui::LoadedDefault<frmLGND>(), nullptr);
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

// ---- Calculation run ------------------------------------------------------------

namespace {

class LvxCalcTest : public LvxWindowTest {
 protected:
  // The window on its dimensioning page for a louvre of type 1.
  LVX_DIM& Ready() {
    LVX_DIM& w = Start();
    ui::user::ClickTab(w.SSTab1, 2);
    return w;
  }
  // The result row of a size, -1 when it has none.
  static int RowOf(LVX_DIM& w, std::int32_t width, std::int32_t height) {
    for (int r = 2; r < w.FGErgebnis.Rows(); ++r)
      if (w.FGErgebnis.TextMatrix(r, 2) == std::to_string(width) &&
          w.FGErgebnis.TextMatrix(r, 3) == std::to_string(height))
        return r;
    return -1;
  }
  // The matrix cell of the size in series entries (w, h).
  static std::string Cell(LVX_DIM& w, int wi, int hi) { return w.FGSizes.TextMatrix(1 + hi, 1 + wi); }
  // Berechnen clicked on the dimensioning page.
  static void Calculate(LVX_DIM& w) { ui::user::Click(w.cmdCALC); }
};

TEST_F(LvxCalcTest, AFlowPaintsEveryCellAndListsTheSizesThatFit) {
  LVX_DIM& w = Ready();
  w.Text1[0].SetText("2000");
  Calculate(w);
  EXPECT_FALSE(lvx::gInputsChanged);
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0);
  EXPECT_TRUE(w.cmdCALC.Enabled());
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  // Every data cell holds the flow or "***".
  for (int r = 1; r < w.FGSizes.Rows(); ++r)
    for (int c = 1; c < w.FGSizes.Cols(); ++c) {
      const std::string t = w.FGSizes.TextMatrix(r, c);
      EXPECT_TRUE(t == "2000" || t == "***") << r << "/" << c << " " << t;
    }
  // The first row, sorted by height and then width, worked out by hand:
  // the lowest height 345 leaves 345 - 100 mm of free height; 300 mm wide
  // that is 0.0735 m² and 7.6 m/s, above the louvre's 6 m/s, so 400 mm
  // comes first: 0.098 m², 2000 / 3600 / 0.098 = 5.67 m/s and 3.39559185
  // * 5.67² = 109.1 Pa.
  const int row = 2;
  const std::int32_t width = 400;
  EXPECT_EQ(w.FGErgebnis.TextMatrix(row, 2), "400");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(row, 3), "345");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(row, 6), "109,1");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(row, 9), "2000");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(row, 1), LngText("W") == "W" ? "W" : lvx::TypeName(1));
  // The selected row is shown beside the inputs and is the selection.
  EXPECT_EQ(w.FGErgebnis.Row(), 2);
  EXPECT_EQ(w.lblErg[0].Caption(), "2000");
  EXPECT_EQ(lvx::LouvreSelection.Width, width);
  // The order code: the type name, width and height, "-" for the frame,
  // "-" without mounting frame, no colour.
  EXPECT_EQ(w.lblStatus.Caption().substr(0, 12), "W-400-345---");
}

TEST_F(LvxCalcTest, EnteredLimitsAdmitTheirTolerance) {
  LVX_DIM& w = Ready();
  // The third width and height of the louvre: 500 mm and 82.5 * 2 + 345.1
  // = 510 mm. Worked out by hand at 2000 m³/h: free area (510 - 100) *
  // 500 = 0.205 m², 2.7100 m/s; drop 3.39559185 * 2.71² = 24.9381 Pa;
  // sound power 62.2523539 lg 2.71 + 15.963012 + 10 lg(1 / 0.164) + 10 lg
  // 0.205 = 43.8857 dB(A).
  const std::int32_t width = 500, height = 510;
  struct Case {
    int box;
    double value;   // the size's value at 2000 m³/h
    double step;    // what the tolerance admits
    int decimals;   // places the box takes
    bool upper;
  };
  const Case cases[] = {
      {1, 24.9381, 0.1, 1, true},
      {3, 43.8857, 0.1, 1, true},
      {2, 2.7100, 0.04, 2, true},
  };
  for (const Case& c : cases) {
    // A limit just inside the tolerance keeps the size, one beyond it
    // drops it.
    const double p = std::pow(10, c.decimals);
    const double inside = std::ceil((c.value - c.step) * p + 1e-9) / p;
    const double outside = std::floor((c.value - c.step) * p - 1e-9) / p;
    // The limits typed as a person types them, with the decimal comma.
    for (int i = 1; i <= 4; ++i) testsupport::TypeOver(w.Text1[i], "");
    testsupport::TypeOver(w.Text1[0], "2000");
    testsupport::TypeOver(w.Text1[c.box], vb::Format(inside, c.decimals == 1 ? "0.0" : "0.00"));
    Calculate(w);
    EXPECT_GE(RowOf(w, width, height), 0) << c.box << " " << w.Text1[c.box].Text() << " value " << c.value;
    testsupport::TypeOver(w.Text1[c.box], vb::Format(outside, c.decimals == 1 ? "0.0" : "0.00"));
    Calculate(w);
    EXPECT_LT(RowOf(w, width, height), 0) << c.box << " " << w.Text1[c.box].Text() << " value " << c.value;
  }
}

TEST_F(LvxCalcTest, AMinimumFreeAreaAdmitsOneThousandthLess) {
  LVX_DIM& w = Ready();
  // The fourth width and height: 600 mm and 82.5 * 3 + 345.1 = 593 mm,
  // with (593 - 100) * 600 = 0.2958 m² free.
  const double area = 0.2958;
  const std::int32_t width = 600, height = 593;
  testsupport::TypeOver(w.Text1[0], "2000");
  testsupport::TypeOver(w.Text1[4], vb::Format(std::floor((area + 0.001) * 1000) / 1000, "0.000"));
  Calculate(w);
  EXPECT_GE(RowOf(w, width, height), 0) << w.Text1[4].Text() << " area " << area;
  testsupport::TypeOver(w.Text1[4], vb::Format(std::ceil((area + 0.0011) * 1000) / 1000, "0.000"));
  Calculate(w);
  EXPECT_LT(RowOf(w, width, height), 0) << w.Text1[4].Text() << " area " << area;
}

TEST_F(LvxCalcTest, AFixedWidthThatIsNoMatrixWidthPaintsNothing) {
  LVX_DIM& w = Start();
  // A type whose widths are a fixed list.
  bool found = false;
  for (int g : {0, 1}) {
    Group(w, g);
    ui::ComboBox& list = g == 0 ? w.cmbWSGTyp : w.cmbJALTyp;
    for (int i = 0; i < list.ListCount() && !found; ++i) {
      list.SetListIndex(i);
      std::int32_t none = 0;
      lvx::WidthSeries(none);
      found = lvx::FreeWidthAllowed() == 0;
    }
    if (found) break;
  }
  ASSERT_TRUE(found);
  ui::user::ClickTab(w.SSTab1, 2);
  w.Text1[0].SetText("2000");
  // One more than the widest width, typed as a fixed width.
  const int beyond = static_cast<int>(vb::Val(w.FGSizes.TextMatrix(0, w.FGSizes.Cols() - 1))) + 1;
  w.Text1[5].SetText(std::to_string(beyond) + "=");
  ui::TestFrontEnd().ExpectMsgBox(LngText("errFixB"));
  Calculate(w);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  for (int r = 1; r < w.FGSizes.Rows(); ++r)
    for (int c = 1; c < w.FGSizes.Cols(); ++c) EXPECT_EQ(w.FGSizes.TextMatrix(r, c), "") << r << "/" << c;
  EXPECT_TRUE(w.cmdCALC.Enabled());
  // The same width without the mark is only an upper bound.
  w.Text1[5].SetText(std::to_string(beyond));
  Calculate(w);
  EXPECT_NE(w.FGSizes.TextMatrix(1, 1), "");
  EXPECT_GT(w.FGErgebnis.Rows(), 2);
}

TEST_F(LvxCalcTest, AnEmptyRequestAsksAndYesTakesTheVelocityLimit) {
  LVX_DIM& w = Ready();
  ui::TestFrontEnd().ExpectMsgBox("", ui::vbNo);
  Calculate(w);
  EXPECT_EQ(w.Text1[2].Text(), "");
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  ui::TestFrontEnd().ExpectMsgBox("", ui::vbYes);
  Calculate(w);
  const double expected = std::min<double>(lvx::GrenzeVA(0), w.InputMax[2]);
  EXPECT_DOUBLE_EQ(vb::Val(w.Text1[2].Text()), expected);
  EXPECT_GT(w.FGErgebnis.Rows(), 2);
}

TEST_F(LvxCalcTest, NothingFitsSaysWhy) {
  LVX_DIM& w = Ready();
  // The smallest size only, at a flow far beyond its velocities: 300 x
  // 345 has (345 - 100) * 300 = 0.0735 m² free, so 7 m/s, 1 m/s above
  // the louvre's 6 m/s, are 7 * 3600 * 0.0735 = 1852 m³/h.
  ASSERT_EQ(w.FGSizes.TextMatrix(0, 1), "300");
  ASSERT_EQ(w.FGSizes.TextMatrix(1, 0), "345");
  w.Text1[5].SetText("300");
  w.Text1[6].SetText("345");
  w.Text1[0].SetText("1852");
  // The message names the velocity.
  ui::TestFrontEnd().ExpectMsgBox(LngText("errStart") + "\r\n - " + LngText("errCALC3") + "\r\n");
  Calculate(w);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_EQ(w.FGSizes.TextMatrix(1, 1), "***");
  EXPECT_EQ(w.CalcFlags[3], 1);
}

// The size's largest flow is the flow at its largest velocity, so a flow
// a little above it is refused for the flow (flag 0) before the velocity's
// tolerance of 0.04 m/s is reached; beyond that tolerance the velocity is
// the reason (flag 3). Worked out by hand for the smallest size, 300 x 345
// with 0.0735 m² free: 6 m/s are 1587.6 m³/h, its largest flow 1588;
// 6.02 m/s are 1592 m³/h and 6.07 m/s 1606 m³/h.
TEST_F(LvxCalcTest, AFlowBeyondTheSizesWindowNamesFlowOrVelocity) {
  LVX_DIM& w = Ready();
  struct Case {
    double over;
    int flag;
    int flow;
  } cases[] = {{0.02, 0, 1592}, {0.07, 3, 1606}};
  for (const Case& c : cases) {
    w.Text1[0].SetText(std::to_string(c.flow));
    Calculate(w);  // larger sizes fit: no message
    EXPECT_EQ(w.FGSizes.TextMatrix(1, 1), "***") << c.over;
    EXPECT_EQ(w.CalcFlags[static_cast<size_t>(c.flag)], 1) << c.over;
    w.FGSizes.SetRow(1);
    w.FGSizes.SetCol(1);
    EXPECT_EQ(w.ExplainSize(), LngText("errCALC" + std::to_string(c.flag))) << c.over;
  }
  // At its largest flow the size still counts.
  w.Text1[0].SetText("1588");
  Calculate(w);
  EXPECT_NE(w.FGSizes.TextMatrix(1, 1), "***");
}

TEST_F(LvxCalcTest, AClickOnAMatrixCellSelectsItsRowOrExplainsIt) {
  LVX_DIM& w = Ready();
  w.Text1[0].SetText("2000");
  Calculate(w);
  // A size in the list: its row becomes current.
  const int row = 3 < w.FGErgebnis.Rows() ? 3 : 2;
  const std::string width = w.FGErgebnis.TextMatrix(row, 2), height = w.FGErgebnis.TextMatrix(row, 3);
  int col = -1, mrow = -1;
  for (int c = 1; c < w.FGSizes.Cols(); ++c)
    if (w.FGSizes.TextMatrix(0, c) == width) col = c;
  for (int r = 1; r < w.FGSizes.Rows(); ++r)
    if (w.FGSizes.TextMatrix(r, 0) == height) mrow = r;
  ASSERT_GE(col, 1);
  ASSERT_GE(mrow, 1);
  ui::user::ClickCell(w.FGSizes, mrow, col);
  EXPECT_EQ(w.FGErgebnis.Row(), row);
  EXPECT_EQ(w.lblErg[5].Caption(), width);
  EXPECT_TRUE(w.FGSizes.CellFont(0, col).bold);
  EXPECT_TRUE(w.FGSizes.CellFont(mrow, 0).bold);
  // An empty cell: the matrix was not calculated.
  w.FGSizes.SetTextMatrix(1, 1, "");
  ui::user::ClickCell(w.FGSizes, 1, 1);
  EXPECT_EQ(w.lblStatus.Caption(), LngText("infNoCALC"));
  EXPECT_EQ(w.lblErg[0].Caption(), "");
  // The marks follow the current cell.
  EXPECT_TRUE(w.FGSizes.CellFont(0, 1).bold);
  EXPECT_FALSE(w.FGSizes.CellFont(0, col).bold || col == 1);
  // The right button shows the legend of the cell colours.
  ui::user::ClickCell(w.FGSizes, 2, 2, ui::vbRightButton);
  ASSERT_NE(ui::LoadedDefault<frmLGND>(), nullptr);
  EXPECT_TRUE(ui::LoadedDefault<frmLGND>()->Visible());
  ui::Unload(*ui::LoadedDefault<frmLGND>());
  // Keypad plus in either grid sends the focus back to the last box.
  ui::user::Focus(w.Text1[3]);
  ui::user::Focus(w.FGErgebnis);
  EXPECT_TRUE(w.cmdToPos.Default());
  ui::user::PressKey(w.FGErgebnis, 107);
  ui::ProcessEvents();
  EXPECT_EQ(w.ActiveControl(), &w.Text1[3]) << (w.ActiveControl() ? w.ActiveControl()->Name() : "none");
  ui::user::Focus(w.FGSizes);
  ui::user::PressKey(w.FGSizes, 107);
  ui::ProcessEvents();
  EXPECT_EQ(w.ActiveControl(), &w.Text1[3]);
}

TEST_F(LvxCalcTest, AHeaderClickSortsAndKeepsTheSelectedSize) {
  LVX_DIM& w = Ready();
  w.Text1[0].SetText("2000");
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 4);
  w.FGErgebnis.SetRow(3);
  w.FGErgebnis_SelChange();
  const auto key = w.SelectedResultKey;
  // The x of the middle of a column.
  auto middle = [&](int col) {
    double x = 0;
    for (int c = 0; c < col; ++c) x += w.FGErgebnis.ColWidth(c);
    return x + w.FGErgebnis.ColWidth(col) / 2;
  };
  const auto before = SortSettings;
  ui::user::MouseDown(w.FGErgebnis, ui::vbLeftButton, 0, middle(6), 30);
  EXPECT_EQ(SortSettings.SortKey[0], 6);
  EXPECT_EQ(SortSettings.SortKey[1], before.SortKey[0]);
  EXPECT_EQ(SortSettings.SortKey[2], before.SortKey[1]);
  EXPECT_EQ(SortSettings.SortDir[0], 1);
  // Ascending by pressure drop.
  for (int r = 3; r < w.FGErgebnis.Rows(); ++r)
    EXPECT_LE(vb::Val(vb::Replace(w.FGErgebnis.TextMatrix(r - 1, 6), "<", "")),
              vb::Val(vb::Replace(w.FGErgebnis.TextMatrix(r, 6), "<", "")));
  const int row = w.FGErgebnis.Row();
  EXPECT_EQ(w.FGErgebnis.TextMatrix(row, 2), key[0]);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(row, 3), key[1]);
  // The same header twice gives back the first direction.
  ui::user::MouseDown(w.FGErgebnis, ui::vbLeftButton, 0, middle(6), 30);
  EXPECT_EQ(SortSettings.SortDir[0], -1);
  ui::user::MouseDown(w.FGErgebnis, ui::vbLeftButton, 0, middle(6), 30);
  EXPECT_EQ(SortSettings.SortDir[0], 1);
  EXPECT_EQ(SortSettings.SortKey[1], before.SortKey[0]);
}

TEST_F(LvxCalcTest, TheCompareReadsNumbersAndDropsTheLessThanMark) {
  LVX_DIM& w = Ready();
  ui::FlexGrid& g = w.FGErgebnis;
  g.SetRows(4);
  SortSettings.SortKey = {7, 0, 0};
  SortSettings.SortDir = {1, 1, 1};
  struct Case {
    std::string a, b;
    int cmp;
  } cases[] = {{"<20.0", "20.0", 0}, {"19.5", "20.0", -1}, {"35.1", "35.0", 1}, {"", "", 0}};
  for (const Case& c : cases) {
    g.SetTextMatrix(2, 7, c.a);
    g.SetTextMatrix(3, 7, c.b);
    int cmp = 9;
    w.FGErgebnis_Compare(2, 3, cmp);
    EXPECT_EQ(cmp, c.cmp) << c.a << " " << c.b;
  }
  SortSettings.SortDir = {-1, 1, 1};
  g.SetTextMatrix(2, 7, "19.5");
  g.SetTextMatrix(3, 7, "20.0");
  int cmp = 0;
  w.FGErgebnis_Compare(2, 3, cmp);
  EXPECT_EQ(cmp, 1);
}

TEST_F(LvxCalcTest, ASizeWithoutPriceKeepsItsRowWithAnEmptyPrice) {
  LVX_DIM& w = Start();
  // The fixture's list has no section for a damper of type 9: the damper
  // group, that type chosen in its list, 500 m³/h.
  ui::user::ClickTab(w.SSTab1, 0);
  ui::user::Click(w.optDimGrp[1]);
  int entry = -1;
  for (int i = 0; i < w.cmbJALTyp.ListCount(); ++i)
    if (w.DamperTypeOfEntry[static_cast<size_t>(i)] == 9) entry = i;
  ASSERT_GE(entry, 0) << "the damper list offers no type 9";
  if (w.cmbJALTyp.ListIndex() != entry) ui::user::SelectItem(w.cmbJALTyp, entry);
  ui::user::ClickTab(w.SSTab1, 2);
  testsupport::TypeOver(w.Text1[0], "500");
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  for (int r = 2; r < w.FGErgebnis.Rows(); ++r) {
    EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 11), "") << r;
    EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 9), "500") << r;
    EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 1), lvx::TypeName(9)) << r;
  }
  // A combination row names the combination.
  ui::user::ClickTab(w.SSTab1, 0);
  ui::user::Click(w.optDimGrp[2]);
  ui::user::ClickTab(w.SSTab1, 2);
  testsupport::TypeOver(w.Text1[0], "1000");
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  for (int r = 2; r < w.FGErgebnis.Rows(); ++r) EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 1), "KOMBI") << r;
}

TEST_F(LvxCalcTest, TheWallTakeOverFixesTheModuleAndCalculates) {
  LVX_DIM& w = Ready();
  ui::user::ClickTab(w.SSTab1, 1);
  // The sliders first: each of their changes divides the (empty) opening
  // again, which would overwrite the module boxes.
  w.sliNumB.SetMax(5);
  w.sliNumH.SetMax(5);
  w.sliNumB.SetValue(3);
  w.sliNumH.SetValue(2);
  w.txtSingleVol.SetText("1000");
  lvx::SetSize(1, 1);
  w.txtWidthDeli.SetText(std::to_string(lvx::LouvreSelection.Width));
  w.txtHeightDeli.SetText(std::to_string(lvx::LouvreSelection.Height));
  w.cmdCALC1_Click();
  EXPECT_EQ(w.Text1[7].Text(), "6");
  EXPECT_EQ(w.Text1[5].Text(), std::to_string(lvx::LouvreSelection.Width) + "=");
  EXPECT_EQ(w.SSTab1.Tab(), 2);
  EXPECT_FALSE(lvx::gInputsChanged);
  EXPECT_EQ(w.FGSizes.Rows() > 1, true);
}

TEST_F(LvxCalcTest, TheSplitterStopsAtItsBoundsAndLeavesWholeRows) {
  LVX_DIM& w = Ready();
  const double row = w.FGSizes.RowHeight(0);
  ui::user::MouseDown(w.cmdSplit, ui::vbLeftButton, 0, 10, 30);
  ui::user::MouseMove(w.cmdSplit, ui::vbLeftButton, 0, 10, -100000);
  EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), w.FGSizes.Top() + 3 * row);
  EXPECT_DOUBLE_EQ(std::fmod(w.FGSizes.Height(), row), 0);
  ui::user::MouseMove(w.cmdSplit, ui::vbLeftButton, 0, 10, 100000);
  EXPECT_LE(w.cmdSplit.Top(), w.SSTab2.Height() - 1800);
  EXPECT_GT(w.cmdSplit.Top(), w.SSTab2.Height() - 1800 - row);
  EXPECT_DOUBLE_EQ(std::fmod(w.cmdSplit.Top() - w.FGSizes.Top(), row), 0);
  ui::user::MouseUp(w.cmdSplit, ui::vbLeftButton, 0, 10, 0);
  EXPECT_DOUBLE_EQ(std::fmod(w.FGErgebnis.Height(), w.FGErgebnis.RowHeight(0)), 0);
  // By keyboard: Ctrl+Up one row, Ctrl+Down one row back.
  const double top = w.cmdSplit.Top();
  ui::user::Focus(w.cmdSplit);
  ui::user::PressKey(w.cmdSplit, ui::vbKeyUp, ui::vbCtrlMask);
  EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), top - w.FGErgebnis.RowHeight(0));
  ui::user::PressKey(w.cmdSplit, ui::vbKeyDown, ui::vbCtrlMask);
  EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), top);
  // Without Ctrl the arrows do not move it.
  ui::user::PressKey(w.cmdSplit, ui::vbKeyDown);
  EXPECT_DOUBLE_EQ(w.cmdSplit.Top(), top);
}

}  // namespace

namespace {

TEST_F(LvxCalcTest, TheGridsShowTheirSelectionBrightOnlyWhileTheyHaveTheFocus) {
  LVX_DIM& w = Ready();
  w.Text1[0].SetText("2000");
  Calculate(w);
  for (ui::FlexGrid* g : {&w.FGErgebnis, &w.FGSizes}) {
    ui::user::Focus(*g);
    EXPECT_EQ(g->BackColorSel(), static_cast<std::int32_t>(0x8000000D)) << g->Name();
    EXPECT_TRUE(w.cmdToPos.Default()) << g->Name();
    ui::user::Focus(w.Text1[0]);
    EXPECT_EQ(g->BackColorSel(), 0xFF8080) << g->Name();
  }
  // Leaving the result grid selects its whole row again.
  EXPECT_EQ(w.FGErgebnis.Col(), 0);
  EXPECT_EQ(w.FGErgebnis.ColSel(), w.FGErgebnis.Cols() - 1);
}

}  // namespace

namespace {

// A project whose price list is there but would price every size wrongly
// (DamagedPriceLists), is cut short in the middle of a line or is not in
// the program folder: the start names it and its fault once; every result
// row's price cell, and the size matrix showing prices, say that there is no price
// list, not an empty cell as for a size the list has no price for; F5 and
// "Normal" ask before the position is stored without a price, naming the
// list and the position: No stores nothing and leaves the store window
// open, Yes stores it without a price.
class LvxRefusedListTest : public LvxCalcTest, protected listprinttest::PrintRecording {
 protected:
  void SetUp() override {
    LvxCalcTest::SetUp();
    StartRecording(dir.Mkdir("pdf"));
    listprint::SetSheetObserverForTesting(JobKeeper());
  }
  void TearDown() override {
    listprint::SetSheetObserverForTesting({});
    StopRecording();
    LvxCalcTest::TearDown();
  }
};

TEST_F(LvxRefusedListTest, ARefusedPriceListIsNamedInThePriceCellsAndBeforeAPositionIsStoredWithoutAPrice) {
  const std::string original = ReadFile(project);
  const std::string ask = "\r\n\r\nDie Position 01.003 wird daher ohne Preis gespeichert.\r\nOhne Preis speichern?";
  std::vector<std::string> lists = DamagedPriceLists("LVXDIM.LNG", "LVXPRICE.DAT");
  // A list cut short in the middle of a line, and one the program folder
  // does not have, are refused as well.
  const std::string sample = ReadFile(dir / "LVXPRICE.DAT");
  const std::size_t row = sample.find("\r\n[W]\r\n");
  ASSERT_NE(row, std::string::npos);
  const std::size_t cut = sample.find("\r\n", row + 9) + 6;
  ASSERT_EQ(sample.substr(cut - 4, 4), "H=34");  // the heights of [W] broken off
  const std::string cutKey = "H";
  dir.Write("PLKURZ.DAT", sample.substr(0, cut));
  lists.push_back("PLKURZ.DAT");
  lists.push_back("FEHLT.DAT");
  for (const std::string& list : lists) {
    SCOPED_TRACE(list);
    WriteFile(project, original);
    IniReload(project);
    UsePriceList(list);
    ExpectDamagedListBox(list);
    LVX_DIM& w = Ready();
    w.Text1[0].SetText("2000");
    Calculate(w);
    ASSERT_GT(w.FGErgebnis.Rows(), 2);
    for (int r = 2; r < w.FGErgebnis.Rows(); ++r) EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 11), "keine Preisliste") << r;
    // Its head names no currency the list could not give.
    EXPECT_EQ(w.FGErgebnis.TextMatrix(0, 11), "Preis");
    ui::user::SelectItem(w.cmbDarst, 6);
    int sizes = 0;
    for (int r = 1; r < w.FGSizes.Rows(); ++r)
      for (int c = 1; c < w.FGSizes.Cols(); ++c) {
        if (w.FGSizes.TextMatrix(r, c) == "***") continue;
        ++sizes;
        EXPECT_EQ(w.FGSizes.TextMatrix(r, c), "keine Preisliste") << r << "/" << c;
      }
    EXPECT_GT(sizes, 0);
    ui::user::SelectItem(w.cmbDarst, 0);
    ui::user::ClickTab(w.SSTab2, 0);
    ui::user::ClickCell(w.FGErgebnis, 2, 2);
    // The data sheet gives the same text where the price stands, without
    // a currency.
    jobs.clear();
    ui::user::Click(w.cmdPrint);
    ASSERT_EQ(jobs.size(), 1u);
    bool named = false;
    const gfx::PrintedPage& page = jobs[0][0];
    for (const std::string& line : PrintRecording::Lines(page, PrintRecording::Cell(page, 10))) {
      named = named || line.find(": keine Preisliste") != std::string::npos;
      EXPECT_EQ(line.find("keine Preisliste ##"), std::string::npos) << line;
    }
    EXPECT_TRUE(named);
    const std::string before = ReadFile(project);
    const size_t shown = ui::TestFrontEnd().Shown().size();
    ui::TestFrontEnd().ExpectModal("TOPOSLIS", [&](ui::Form& f) {
      lvx::TOPOSLIS& s = static_cast<lvx::TOPOSLIS&>(f);
      ui::TestFrontEnd().ExpectMsgBox("Die Position 01.003 wird daher ohne Preis gespeichert", ui::vbNo);
      ui::user::Click(s.cmdNorm);
      EXPECT_TRUE(s.Visible());
      EXPECT_EQ(ReadFile(project), before);
      ui::TestFrontEnd().ExpectMsgBox("Die Position 01.003 wird daher ohne Preis gespeichert", ui::vbYes);
      ui::user::Click(s.cmdNorm);
    });
    ui::user::PressKey(w, ui::vbKeyF1 + 4);
    ASSERT_EQ(ui::TestFrontEnd().Shown().size(), shown + 2);
    for (size_t i = shown; i < shown + 2; ++i) {
      const std::string& prompt = ui::TestFrontEnd().Shown()[i].prompt;
      EXPECT_TRUE(prompt.starts_with("Die Preisliste \"" + list + "\" ")) << prompt;
      EXPECT_TRUE(prompt.ends_with(ask)) << prompt;
    }
    if (list == lists.front()) {
      EXPECT_EQ(ui::TestFrontEnd().Shown()[shown].prompt,
                "Die Preisliste \"PLKAPUTT0.DAT\" ist beschädigt: der Preisfaktor FAKTOR \"0\" ist keine Zahl von 1 "
                "bis 100000." + ask);
    }
    if (list == "PLKURZ.DAT") {
      EXPECT_EQ(ui::TestFrontEnd().Shown()[shown].prompt,
                "Die Preisliste \"PLKURZ.DAT\" ist unvollständig: sie bricht mitten in [W] " + cutKey + " ab." + ask);
    }
    if (list == "FEHLT.DAT") {
      EXPECT_EQ(ui::TestFrontEnd().Shown()[shown].prompt, "Die Preisliste \"FEHLT.DAT\" wurde nicht gefunden." + ask);
    }
    IniReload(project);
    EXPECT_EQ(IniGetValue("LVX001", "Position", "<none>", 0, project), "01.003^N");
    EXPECT_EQ(IniGetValue("LVX001", "Prei1", "<none>", 0, project), "");
    EXPECT_EQ(IniGetValue("LVX001", "Preis", "<none>", 0, project), "");
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
    ui::TestFrontEnd().Reset();
    ui::Unload(w);
    if (lvx::TOPOSLIS* t = ui::LoadedDefault<lvx::TOPOSLIS>()) ui::Unload(*t);
  }
}

// Figures worked out by hand for 2000 m³/h, air direction 1 and blade angle
// 10 (the window's first entries), on the test price list. The velocity is
// the flow over the free area. W: free area (H - 100) * B, drop 3.39559185
// v², sound power 62.2523539 lg v + 15.963012 + 10 lg(1 / 0.164) + 10 lg A
// (400 x 345: 0.098 m², 5.67 m/s, 109.12 Pa, 60.63 dB(A)); below its least
// 1.5 m/s the drop at 1.5 m/s with "<" (7.64 Pa). QYK at 10 degrees without
// opposed blades: opening ratio f = (1 - sin 10° - 3 ((50 / 60) (30 / 165) -
// cos 10°)) / 4 = 0.8316, cut to 0.8181818; mu = 0.63 + 0.37 f³ = 0.8327,
// zeta = (1 / mu / f)² = 2.1546; drop zeta * 1.188 / 2 v², sound power 10 lg
// v + 25 lg(drop) + 12 + 10 lg(B H) (400 x 180: 7.72 m/s, 76.20 Pa, 56.50
// dB(A); 1600 x 1170 runs at 0.297 m/s, below its least 0.3 m/s: 0.11 Pa
// there). The combination: the smaller free area of the louvre (100 mm wider,
// 83 mm taller: (H - 17) (B + 100)) and the damper (B H), both drops added,
// both levels summed (400 x 345: 0.138 m², 4.03 m/s, 55.03 + 20.74 = 75.77
// Pa; 52.87 and 42.37 dB(A) summed to 53.24 dB(A)). Weights by the types'
// formulas (W 400 x 345: 911 * 165.2 / 62500 + 385 * 129 / 125000 * 345 /
// 82.5 + 0.15 = 4.22 kg; the combination the sum of both at the damper's
// size). A sound power below 20 shows "<20,0"; the price is the list's, empty
// where the list has none.
TEST_F(LvxCalcTest, TheResultRowsAgreeWithTheModelInEachGroup) {
  struct Row {
    int group;
    const char* type;
    const char* width;
    const char* height;
    std::vector<std::string> cells;  // columns 4 to 11
  };
  const Row rows[] = {
      {0, "W", "400", "345", {"80", "0,098", "109,1", "60,6", "5,7", "2000", "4,2", ""}},
      {0, "W", "1600", "345", {"80", "0,392", "<7,6", "29,2", "1,4", "2000", "12,6", ""}},
      {0, "W", "300", "428", {"80", "0,098", "108,2", "60,5", "5,6", "2000", "4,0", "52,00"}},
      {0, "W", "1800", "428", {"80", "0,590", "<7,6", "<20,0", "0,9", "2000", "16,0", "54,00"}},
      {1, "QYK", "400", "180", {"180", "0,072", "76,2", "56,5", "7,7", "2000", "6,7", "300,00"}},
      {1, "QYK", "1600", "1170", {"180", "1,872", "<0,1", "<20,0", "0,3", "2000", "52,9", "300,00"}},
      {2, "KOMBI", "400", "345", {"260", "0,138", "75,8", "53,2", "4,0", "2000", "13,5", "374,00"}},
      {2, "KOMBI", "1600", "510", {"260", "0,816", "<10,5", "<20,0", "0,7", "2000", "45,7", "374,00"}},
  };
  // The first rows' order codes: W, width, height, "-" for the frame, "-"
  // for no mounting frame. QYK, "N-" for bearing N, length 180, no opposed
  // blades or inside linkage, width, height, no mounting, the standard
  // actuator's short text "HV". The combination: KOMBI, both type names,
  // " - N180", width, height, frame "-", no mounting "-", "--" for the
  // right-hand actuator, "HV".
  const char* codes[] = {"W-400-345---", "QYK-N-180--400-180--HV", "KOMBI-W-QYK - N180-400-345-----HV"};
  LVX_DIM& w = Start();
  for (int group : {0, 1, 2}) {
    ui::user::ClickTab(w.SSTab1, 0);
    Group(w, group);
    ui::user::ClickTab(w.SSTab1, 2);
    for (int i = 0; i < 7; ++i) w.Text1[i].SetText("");
    w.Text1[0].SetText("2000");
    Calculate(w);
    ASSERT_GT(w.FGErgebnis.Rows(), 2) << group;
    ui::FlexGrid& g = w.FGErgebnis;
    for (const Row& want : rows) {
      if (want.group != group) continue;
      int row = -1;
      for (int r = 2; r < g.Rows() && row < 0; ++r)
        if (g.TextMatrix(r, 2) == want.width && g.TextMatrix(r, 3) == want.height) row = r;
      ASSERT_NE(row, -1) << group << ": " << want.width << " x " << want.height;
      EXPECT_EQ(g.TextMatrix(row, 1), want.type);
      for (int c = 4; c <= 11; ++c)
        EXPECT_EQ(g.TextMatrix(row, c), want.cells[static_cast<size_t>(c - 4)])
            << group << ": " << want.width << " x " << want.height << " column " << c;
    }
    // The selected row's order code stands in the status line.
    ui::user::ClickCell(g, 2, 3);
    EXPECT_EQ(w.lblStatus.Caption().substr(0, std::string(codes[group]).size()), codes[group]) << group;
    EXPECT_EQ(std::to_string(lvx::LouvreSelection.Width), g.TextMatrix(2, 2)) << group;
  }
}

}  // namespace

namespace {

TEST_F(LvxCalcTest, TheCalculationsMessagesHaveTheirTexts) {
  Start();
  std::vector<std::string> keys = {"hlpINPUT", "errFixB",   "errFixH",   "errStart",  "errEnde",   "infNoCALC",
                                   "txtAntrieb1", "txtAntrieb2", "lblSorted", "lblSortAS", "lblSortDE"};
  for (int i = 0; i <= 11; ++i) keys.push_back("errCALC" + std::to_string(i));
  std::string missing;
  for (const std::string& k : keys)
    if (LngText(k) == k || LngText(k).empty()) missing += k + " ";
  EXPECT_EQ(missing, "");
  // The sort text has a caption and a direction for each of the three
  // levels.
  const std::string sorted = LngText("lblSorted");
  EXPECT_EQ(vb::Len(sorted) - vb::Len(vb::Replace(sorted, "%s", "")), 6);
  EXPECT_EQ(vb::Len(sorted) - vb::Len(vb::Replace(sorted, "%d", "")), 6);
}

}  // namespace

namespace {

TEST_F(LvxCalcTest, ChoosingWhatTheMatrixShowsRepaintsItAndKeepsTheRows) {
  LVX_DIM& w = Ready();
  w.Text1[0].SetText("2000");
  Calculate(w);
  const int rows = w.FGErgebnis.Rows();
  ASSERT_GT(rows, 2);
  const std::string firstRow = w.FGErgebnis.TextMatrix(2, 2) + "x" + w.FGErgebnis.TextMatrix(2, 3);
  ui::user::Focus(w.cmbDarst);
  ui::user::SelectItem(w.cmbDarst, 1);  // the pressure drop
  EXPECT_EQ(w.FGErgebnis.Rows(), rows);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 2) + "x" + w.FGErgebnis.TextMatrix(2, 3), firstRow);
  // A cell of a listed size shows its drop as its row does.
  int col = -1, row = -1;
  for (int c = 1; c < w.FGSizes.Cols(); ++c)
    if (w.FGSizes.TextMatrix(0, c) == w.FGErgebnis.TextMatrix(2, 2)) col = c;
  for (int r = 1; r < w.FGSizes.Rows(); ++r)
    if (w.FGSizes.TextMatrix(r, 0) == w.FGErgebnis.TextMatrix(2, 3)) row = r;
  ASSERT_GE(col, 1);
  ASSERT_GE(row, 1);
  EXPECT_EQ(w.FGSizes.TextMatrix(row, col), w.FGErgebnis.TextMatrix(2, 6));
  // The pictures hide the matrix without a calculation.
  ui::user::SelectItem(w.cmbDarst, w.cmbDarst.ListCount() - 1);
  EXPECT_FALSE(w.FGSizes.Visible());
  EXPECT_TRUE(w.Picture1.Visible());
  // With stale results a new quantity only switches the view.
  w.Text1[1].SetText("60");
  ui::user::SelectItem(w.cmbDarst, 0);
  EXPECT_TRUE(w.FGSizes.Visible());
  EXPECT_EQ(w.FGSizes.TextMatrix(row, col), w.FGErgebnis.TextMatrix(2, 6));
}

}  // namespace
