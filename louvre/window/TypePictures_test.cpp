// The type pictures of the results page: their places in the box, worked
// out by hand from the rules, and what is painted, shown and hidden.
#include "louvre/window/TypePictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "louvre/model/LouvreSelection.h"
#include "platform/controls_picture.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/picture.h"

namespace {

using lvx::PictureSpot;

// Each row gives the box and both picture sizes, then the expected spots as left, top, width,
// height. In the single-picture rows the other picture has sides of 0, which would raise if they
// were divided by, and its {} demands a spot left all zero.
TEST(PlaceTypePictures, ScalesToTheBoxWithTheProportionsKept) {
  const struct {
    const char* what;
    std::int32_t group;
    double W, H, w0, h0, w1, h1;
    PictureSpot louvre, damper;
  } cases[] = {
      // 1500 / 400 x 100 = 375 wide, (3000 - 375) \ 2 = 1312 from the left.
      {"a tall narrow louvre picture in a wide box: full height, centred", 0, 3000, 1500, 100, 400, 0, 0,
       {1312, 0, 375, 1500}, {}},
      // 1000 / 400 x 100 = 250 high, (1000 - 250) \ 2 = 375 from the top.
      {"a wide damper picture in a square box: full width, centred", 1, 1000, 1000, 0, 0, 400, 100, {},
       {0, 375, 1000, 250}},
      // 3 > 0.5 + 1: louvre 500, damper 1000 wide, gaps (3000 - 1500) \ 3.
      {"a combination in a wide box: three equal gaps, the damper on the left", 2, 3000, 1000, 200, 400, 300, 300,
       {2000, 0, 500, 1000}, {500, 0, 1000, 1000}},
      // t = 300 x 400 / 300 + 200 = 600: louvre 1200 x 200 / 600 = 400,
      // damper 800, height 400 x 1200 / 600 = 800, (1000 - 800) \ 2 = 100.
      {"a combination in a narrow box: touching, filling the width", 2, 1200, 1000, 200, 400, 300, 300,
       {800, 100, 400, 800}, {0, 100, 800, 800}},
  };
  for (const auto& c : cases) {
    // The text of the row goes into both messages, since a failed EXPECT lets the loop run on and
    // the line alone would not tell which case broke.
    const lvx::TypePicturePlacement p = lvx::PlaceTypePictures(c.group, c.W, c.H, c.w0, c.h0, c.w1, c.h1);
    EXPECT_EQ(p.louvre, c.louvre) << c.what;
    EXPECT_EQ(p.damper, c.damper) << c.what;
  }
}

// Holds just the four controls that TypePictureControls refers to, so the painting can be tested
// without the main window.
class PictureWindow : public ui::Form {
 public:
  PictureWindow() : Form("PictureWindow") {
    // Without a border and with automatic sizing, the inner size of each source box follows its
    // picture, and the painting reads that inner size as the picture's proportions. Apart from
    // rounding only the ratio of the sides counts, so these boxes need not share Picture1's pixel
    // scale.
    for (ui::PictureBox* b : {&Picture2_0, &Picture2_1}) {
      b->SetBorderStyle(0);
      b->SetAutoSize(true);
    }
  }
  // 3060 x 1560 twips with its border: 200 x 100 pixels inside.
  ui::PictureBox Picture1{this, "Picture1", {.width = 3060, .height = 1560}};
  ui::PictureBox Picture2_0{this, "Picture2_0", {.visible = false}};
  ui::PictureBox Picture2_1{this, "Picture2_1", {.visible = false}};
  ui::FlexGrid FGSizes{this, "FGSizes", {.width = 3060, .height = 1560}};
};

class TypePicturesTest : public ::testing::Test {
 protected:
  // LouvreSelection is global, so it is reset before and after each test; otherwise a group or
  // type set by one test would reach the next.
  void SetUp() override {
    lvx::ResetLouvreSelection();
    w.Picture1.SetScaleMode(3);  // pixels
  }
  void TearDown() override { lvx::ResetLouvreSelection(); }
  // Keeps only the picture operations of the surface, in the order they were painted, so a test
  // can rely on the louvre coming before the damper.
  std::vector<gfx::DrawOp> PaintedPictures() {
    std::vector<gfx::DrawOp> out;
    for (const gfx::DrawOp& op : w.Picture1.Surface().Ops())
      if (op.kind == gfx::DrawOp::Kind::Picture) out.push_back(op);
    return out;
  }
  // Stands before controls because members are built in the order of declaration and controls
  // binds references to the boxes in w.
  PictureWindow w;
  bool wallPage = false;
  int wallDrawn = 0;
  // The two functions look at wallPage and wallDrawn when they are called, so a test can switch
  // the page after the fixture is built.
  lvx::TypePictureControls controls{w.Picture1, w.Picture2_0, w.Picture2_1, w.FGSizes,
                                    [this] { return wallPage; }, [this] { ++wallDrawn; }};
};

TEST_F(TypePicturesTest, PaintsBothPicturesOfACombinationAndHidesTheMatrix) {
  lvx::LouvreSelection.DimGroup = 2;
  // The widths 20 and 30 differ so that the checks below can tell from the source picture which of
  // the two was painted.
  w.Picture2_0.SetPicture(gfx::SolidPicture(20, 40, 0x0000FF));
  w.Picture2_1.SetPicture(gfx::SolidPicture(30, 30, 0x00FF00));
  w.Picture1.SetVisible(true);
  lvx::PaintTypePictures(controls);
  // 200 / 100 = 2 > 0.5 + 1: both at height 100, louvre 50 and damper 100
  // wide, gaps (200 - 150) \ 3 = 16.
  const auto ops = PaintedPictures();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].picture.PixelWidth(), 20) << "the louvre picture";
  // The louvre is placed from the right edge, at 134. The damper ends at 16 + 100 = 116, so the
  // middle gap is 18: it takes the 2 pixels that the whole division by 3 dropped.
  EXPECT_DOUBLE_EQ(ops[0].x1, 200 - 50 - 16);
  EXPECT_DOUBLE_EQ(ops[0].y1, 0);
  EXPECT_EQ(ops[1].picture.PixelWidth(), 30) << "the damper picture";
  EXPECT_DOUBLE_EQ(ops[1].x1, 16);
  EXPECT_FALSE(w.FGSizes.Visible());
  EXPECT_EQ(wallDrawn, 0);
}

TEST_F(TypePicturesTest, AMissingPictureFileLeavesItsBoxEmptyAndStillShowsTheBox) {
  // No IMAGES folder beside the test program: neither picture loads.
  lvx::LouvreSelection.DimGroup = 0;
  lvx::LouvreSelection.LouvreType = 2;
  // A picture from before, so that the empty box below proves the clearing and not just a box that
  // was never filled.
  w.Picture2_0.SetPicture(gfx::SolidPicture(20, 40, 0x0000FF));
  w.Picture1.SetVisible(false);
  lvx::LoadTypePictures(controls);
  EXPECT_EQ(w.Picture2_0.Picture().PixelWidth(), 0) << "the old picture went";
  EXPECT_TRUE(w.Picture1.Visible());
  EXPECT_FALSE(w.FGSizes.Visible());
  EXPECT_TRUE(PaintedPictures().empty());
}

TEST_F(TypePicturesTest, TheWallPageShowsTheWallDrawingWhateverTheTypes) {
  lvx::LouvreSelection.DimGroup = 0;
  // A louvre picture ready to paint, in a visible box and with the louvre group chosen: only the
  // wall page can be what keeps it from being painted.
  w.Picture2_0.SetPicture(gfx::SolidPicture(20, 40, 0x0000FF));
  w.Picture1.SetVisible(true);
  wallPage = true;
  lvx::PaintTypePictures(controls);
  EXPECT_EQ(wallDrawn, 1);
  EXPECT_TRUE(PaintedPictures().empty());
}

TEST_F(TypePicturesTest, AHiddenBoxIsNotPainted) {
  lvx::LouvreSelection.DimGroup = 0;
  w.Picture2_0.SetPicture(gfx::SolidPicture(20, 40, 0x0000FF));
  w.Picture1.SetVisible(false);
  // PaintTypePictures ends by hiding the matrix, so a matrix still visible afterwards shows that
  // it returned early.
  w.FGSizes.SetVisible(true);
  lvx::PaintTypePictures(controls);
  EXPECT_TRUE(PaintedPictures().empty());
  EXPECT_TRUE(w.FGSizes.Visible()) << "the matrix stays where it shows";
}

// The dampers sold with an actuator show it right of their frame (the box
// from x 400 to 470 of the 480 x 360 picture); QM and QS, which have none,
// show nothing there.
TEST(TypePictureFiles, ShowAnActuatorOnlyForTheDampersThatHaveOne) {
  for (const auto& [code, actuator] : {std::pair{"QYK", true}, std::pair{"QYL", true}, std::pair{"QV", true},
                                       std::pair{"QM", false}, std::pair{"QS", false}}) {
    const gfx::Picture p = gfx::LoadPicture(std::string(SUITE_DATA_DIR "/IMAGES/") + code + ".JPG");
    const gfx::PictureData* d = p.Data();
    ASSERT_NE(d, nullptr) << code;
    // Stops the test on another width, because the columns 400 to 469 counted below only fit a
    // picture 480 wide.
    ASSERT_EQ(d->width, 480) << code;
    int dark = 0;
    // Covers 120 rows of 70 columns, 8400 pixels, in the middle third of the height.
    for (int y = 120; y < 240; ++y)
      for (int x = 400; x < 470; ++x) {
        // The pixels lie row by row, so the index is y times the width plus x; the shifts take the
        // three colour channels out of one value.
        const std::uint32_t px = d->pixels[static_cast<size_t>(y * d->width + x)];
        const int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
        // Dark means an average channel value below 200, which leaves out white and light grey
        // background.
        if (r + g + b < 3 * 200) ++dark;
      }
    // More than 500 of the 8400 pixels, about 6 percent, must be dark to count as an actuator, so
    // a few stray dark pixels do not.
    EXPECT_EQ(dark > 500, actuator) << code << ": " << dark << " dark pixels";
  }
}

}  // namespace
