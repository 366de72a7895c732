// The sheet on the designer window itself: its picture box shows the
// picture of each installation variant and standard detail, a build-up
// that fails the checks shows the warning, and the print command prints
// one page. With FDX_WALL_PICTURE_DIR set the pictures and the sheet are
// also written there as PNG and PDF files to be looked at.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "firedamper/installation/WallSheet.h"
#include "firedamper/installation/ZEICHNEN.h"
#include "firedamper/installation/frmWand.h"
#include "firedamper/model/DamperState.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "platform/os_testutil.h"
#include "platform/printer.h"
#include "platform/render.h"
#include "testsupport/testutil.h"

namespace {

namespace fs = std::filesystem;

class WallWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* file : {"FDXDIM.LNG", "STD.VGF"})
      fs::copy_file(fs::path(SUITE_DATA_DIR) / file, fs::path(dir.path()) / file);
    os::SetAppForTesting(dir.path(), "FDXDIM");
    // The suite settings the print command reads its printer from.
    fs::create_directories(fs::path(dir.path()) / "config" / "Veltram");
    std::ofstream(fs::path(dir.path()) / "config" / "Veltram" / "VTM_DIM.INI", std::ios::binary) << "[GLOBAL]\r\n";
    env.Set("XDG_CONFIG_HOME", dir.path() + "/config");
    os::SetIdentityForTesting("Muster", "PC1");
    ResetUserNameCacheForTesting();
    gProgramIni = dir.path() + "/FDXDIM.INI";
    std::ofstream(gProgramIni, std::ios::binary) << "[Muster]\r\nShowLWand=FALSE\r\n";
    SetLanguage("de", dir.path() + "/FDXDIM.LNG");
    fdx::ZEICHNEN::LoadStrokeFont();
    // The damper as a program start has it (an earlier test may have set
    // up a type whose lengths the list would show).
    DamperTypeData = {};
    DamperSelection = {};
    DamperSelection.EBvar = 21;
    const char* out = std::getenv("FDX_WALL_PICTURE_DIR");
    outDir = out && *out ? out : "";
    if (!outDir.empty()) fs::create_directories(outDir);
    gfx::SetPdfFolder(outDir.empty() ? dir.path() : outDir);
    SetWallSheetJobObserverForTesting([this](const std::vector<gfx::PrintedPage>& p) { jobs.push_back(p); });
  }
  void TearDown() override {
    SetWallSheetJobObserverForTesting({});
    if (frmWand* w = ui::LoadedDefault<frmWand>()) ui::Unload(*w);
    gfx::SetPdfFolder("");
    gProgramIni.clear();
    os::SetAppForTesting("", "");
    os::ResetIdentityForTesting();
    ResetUserNameCacheForTesting();
  }
  frmWand& Open() {
    frmWand& w = ui::Default<frmWand>();
    w.Show();
    return w;
  }
  static void ChooseVariant(frmWand& w, std::int32_t variant) {
    for (int i = 0; i < w.cmbEBvar.ListCount(); ++i)
      if (w.Wall.VariantByListIndex.at(static_cast<size_t>(i)) == variant) {
        w.cmbEBvar.SetListIndex(i);
        return;
      }
    FAIL() << "variant " << variant << " not offered";
  }
  void Keep(const frmWand& w, const std::string& name) {
    if (!outDir.empty()) gfx::WritePng(w.picWand.Surface(), outDir + "/window_" + name + ".png");
  }
  static size_t Circles(const gfx::Surface& s) {
    size_t n = 0;
    for (const auto& o : s.Ops()) n += o.kind == gfx::DrawOp::Kind::Circle;
    return n;
  }
  testsupport::TempDir dir;
  ostest::EnvGuard env;
  std::string outDir;
  std::vector<std::vector<gfx::PrintedPage>> jobs;
};

TEST_F(WallWindowTest, PicturesOfTheVariantsAndDetailsAndOnePrintedPage) {
  frmWand& w = Open();
  ASSERT_TRUE(w.Visible());
  const gfx::Surface& picture = w.picWand.Surface();
  for (std::int32_t variant : {21, 23, 20}) {
    ChooseVariant(w, variant);
    // The list only shows the standard length: pick the 500 mm damper.
    for (int i = 0; i < w.cmbLang.ListCount(); ++i)
      if (w.cmbLang.List(i) == "500") w.cmbLang.SetListIndex(i);
    EXPECT_EQ(w.Wall.DamperLength, 500);
    if (w.FGResult.Rows() > w.FGResult.FixedRows()) {
      w.FGResult.SetRow(w.FGResult.FixedRows());
      w.FGResult_SelChange();
    }
    EXPECT_EQ(DamperSelection.EBvar, variant);
    EXPECT_GT(picture.Ops().size(), 50u) << variant;
    EXPECT_GT(Circles(picture), 0u) << variant;  // fasteners
    Keep(w, "variant" + std::to_string(variant));
      }
  // Variant 20 prints one landscape page with the text block and picture.
  w.cmdPrint_Click();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].size(), 1u);
  EXPECT_GT(jobs[0][0].paperWidth, jobs[0][0].paperHeight);
  EXPECT_EQ(w.Wall.DrawTarget, &w.picWand.Surface());

  w.SSTab1.SetTab(1);
  // The detail captions fit their buttons.
  for (const ui::Control* c : ui::CutCaptions(w)) EXPECT_NE(c->Name(), "Option1");
  for (int option = 0; option < 8; ++option) {
    w.Option1[option].SetValue(true);
    EXPECT_EQ(w.Wall.DrawingOption, option);
    EXPECT_GT(picture.Ops().size(), 30u) << option;
    Keep(w, "detail" + std::to_string(option));
  }
  w.cmdPrint_Click();
  ASSERT_EQ(jobs.size(), 2u);
}

// The device strokes of a picture, to compare two pictures.
std::vector<std::array<double, 5>> Strokes(const gfx::Surface& s) {
  std::vector<std::array<double, 5>> r;
  for (const auto& o : s.Ops()) r.push_back({static_cast<double>(o.kind), o.dx1, o.dy1, o.dx2, o.dy2});
  return r;
}

TEST_F(WallWindowTest, TheFirstPictureDrawsTheDamperAtTheLengthTheListShows) {
  frmWand& w = Open();
  ASSERT_EQ(w.cmbLang.ListIndex(), -1);
  const std::int32_t shown = vb::CLng(vb::Val(w.cmbLang.Text()));
  ASSERT_GT(shown, 355);  // a casing that reaches beyond the joint
  EXPECT_EQ(w.Wall.DamperLength, shown);
  const auto first = Strokes(w.picWand.Surface());
  ASSERT_FALSE(first.empty());
  // The tab click reads the shown length too: its picture is the same.
  w.SSTab1_Click(0);
  EXPECT_EQ(Strokes(w.picWand.Surface()), first);
}

// The board and doubling lists show the decimal comma, and the entry picked
// from them reads as its thickness everywhere after: in the build-up, in
// the admissible doublings, in the flange gap and on the printed sheet.
TEST_F(WallWindowTest, TheCladdingListsShowTheDecimalCommaAndThePickedEntryReadsAsItsThickness) {
  frmWand& w = Open();
  ChooseVariant(w, 20);
  for (int i = 0; i < w.cmbLang.ListCount(); ++i)
    if (w.cmbLang.List(i) == "500") ui::user::SelectItem(w.cmbLang, i);
  ASSERT_EQ(w.Wall.DamperLength, 500);
  ASSERT_EQ(w.cmbMetFrame.Text(), "50 mm");
  for (const ui::ComboBox* list : {&w.cmbA1[0], &w.cmbN1[1]})
    for (int i = 0; i < list->ListCount(); ++i) EXPECT_EQ(list->List(i).find('.'), std::string::npos) << list->List(i);
  for (int i = 0; i < w.lstAufdopp.ListCount(); ++i) EXPECT_EQ(w.lstAufdopp.List(i).find('.'), std::string::npos);
  EXPECT_EQ(w.lstAufdopp.List(1), "12,5");
  EXPECT_EQ(w.lstAufdopp.ItemData(1), 125);

  int board = -1;
  for (int i = 0; i < w.cmbA1[0].ListCount(); ++i)
    if (w.cmbA1[0].List(i) == "12,5") board = i;
  ASSERT_GE(board, 0);
  ui::user::SelectItem(w.cmbA1[0], board);
  EXPECT_EQ(w.cmbN1[0].Text(), "12,5");  // symmetric
  EXPECT_EQ(w.Wall.BoardsA(), 125);
  EXPECT_EQ(w.Wall.BoardsN(), 125);
  // 12.5 + 50 + 12.5 mm: the 500 mm damper needs 35 to 45 mm of doublings
  // to reach 110 to 120 mm; the first pair is 10 and 25 mm, and the flange
  // gap is half of the 10 mm left to 120 mm.
  ASSERT_GT(w.FGResult.Rows(), w.FGResult.FixedRows());
  const int r = w.FGResult.FixedRows();
  EXPECT_EQ(w.FGResult.TextMatrix(r, 0) + "/" + w.FGResult.TextMatrix(r, 1) + "/" + w.FGResult.TextMatrix(r, 2),
            "75/10/25");
  EXPECT_EQ(w.Wall.DoublingA(), 100);
  EXPECT_EQ(w.Wall.DoublingN(), 250);
  EXPECT_EQ(w.Wall.FlangeGap(), 50);

  // A board with its sheet, picked from the N side's second layer.
  ui::user::Click(w.chkSymm);
  int sheet = -1;
  for (int i = 0; i < w.cmbN1[1].ListCount(); ++i)
    if (w.cmbN1[1].List(i) == "12,5;0,5") sheet = i;
  ASSERT_GE(sheet, 0);
  ui::user::SelectItem(w.cmbN1[1], sheet);
  EXPECT_EQ(w.Wall.BoardsN(), 255);

  w.cmdPrint_Click();
  ASSERT_EQ(jobs.size(), 1u);
  std::string printed;
  for (const auto& o : jobs[0].at(0).ops)
    if (o.kind == gfx::DrawOp::Kind::Text) printed += o.text + "\n";
  EXPECT_NE(printed.find("12,5 mm"), std::string::npos) << printed;
  EXPECT_NE(printed.find("12,5 mm; 0,5 mm"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("12.5"), std::string::npos) << printed;
}

TEST_F(WallWindowTest, AFirstLayerBeingTypedShowsTheWarningAndPrintsNothing) {
  frmWand& w = Open();
  ChooseVariant(w, 21);
  w.cmbA1[0].SetText("5");
  const gfx::Surface& picture = w.picWand.Surface();
  // Only strokes of the warning text, no box of the wall.
  ASSERT_FALSE(picture.Ops().empty());
  for (const auto& o : picture.Ops())
    EXPECT_TRUE(o.kind == gfx::DrawOp::Kind::Line || o.kind == gfx::DrawOp::Kind::Point);
  Keep(w, "warning");
  w.cmdPrint_Click();
  EXPECT_TRUE(jobs.empty());
}

}  // namespace
