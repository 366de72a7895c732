// The size matrix laid out for round and rectangular types, and the type
// picture painted into its place.
#include "flowcontroller/window/VCX_SizeMatrix.h"

#include <gtest/gtest.h>

#include "flowcontroller/model/ControllerState.h"
#include "platform/forms.h"
#include "platform/picture.h"

namespace {

// Picture1 is about one and a half times as wide as high, so a 4 to 1 picture is limited by its
// width and a square one by its height. Picture2 stays invisible and only holds the source
// picture.
class MatrixForm : public ui::Form {
 public:
  MatrixForm() : Form("MatrixForm", {.width = 9000, .height = 6000}) {}
  ui::FlexGrid FGSizes{this, "FGSizes", {.left = 0, .top = 0, .width = 6000, .height = 3000}};
  ui::PictureBox Picture1{this, "Picture1", {.left = 0, .top = 0, .width = 3030, .height = 2030}};
  ui::PictureBox Picture2{this, "Picture2", {.left = 0, .top = 3000, .width = 600, .height = 600, .visible = false}};
};

// The layout works on the global controller state, so it is reset before and after each test to
// keep one type or size from reaching the next.
class SizeMatrix : public ::testing::Test {
 protected:
  void SetUp() override { vcx::ResetControllerState(); }
  void TearDown() override { vcx::ResetControllerState(); }
  void Layout(std::int32_t type) {
    vcx::ControllerSizeData.Type = type;
    vcx::BaueGroessenKopf(f.FGSizes, [this](bool enabled) { radiated = enabled ? 1 : 0; });
  }
  MatrixForm f;
  // Stays -1 until the callback runs, which tells "never called" from a reported false.
  int radiated = -1;
};

TEST_F(SizeMatrix, ARoundTypeGetsOneDataRowUnderItsDiametersAndNoCorner) {
  Layout(vcx::kXT1);
  ui::FlexGrid& g = f.FGSizes;
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.Cols(), 7);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 0);
  const char* diameters[] = {"80", "100", "125", "160", "200", "250", "315"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(g.TextMatrix(0, c), diameters[c]) << c;
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 0);
  EXPECT_TRUE(g.Redraw());
  EXPECT_EQ(radiated, 1);
  // Left on the first size without silencer.
  EXPECT_EQ(vcx::ControllerSizeData.B, 80);
  EXPECT_EQ(vcx::ControllerSizeData.Col, 0);
  EXPECT_EQ(vcx::ControllerSizeData.Silencer, 0);
  // Laid out over the XT1 grid without a reset: the seventh column must go and the sound flag must
  // change from 1 to 0.
  Layout(vcx::kXTL1);
  EXPECT_EQ(g.Cols(), 6);
  EXPECT_EQ(radiated, 0);  // XTL1 has no casing radiation
}

TEST_F(SizeMatrix, XN2GetsASixBySixGridWithItsCorner) {
  Layout(vcx::kXN2);
  ui::FlexGrid& g = f.FGSizes;
  EXPECT_EQ(g.Rows(), 6);
  EXPECT_EQ(g.Cols(), 6);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.TextMatrix(0, 0), "H \\ B");
  // CellAlignment reads the current cell, and the layout leaves the cursor on the first data cell,
  // so it is moved to the corner first.
  g.SetRow(0);
  g.SetCol(0);
  EXPECT_EQ(g.CellAlignment(), ui::flexAlignRightCenter);
  const char* widths[] = {"200", "300", "400", "500", "600"};
  const char* heights[] = {"100", "150", "200", "250", "300"};
  // Index 0 of both caption lines is the corner, so size k stands at k + 1.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(g.TextMatrix(0, k + 1), widths[k]) << k;
    EXPECT_EQ(g.TextMatrix(k + 1, 0), heights[k]) << k;
  }
  EXPECT_EQ(g.TextStyleFixed(), ui::flexTextFlat);
  // The heights loop ended on 300; a height of 100 shows that the first size was selected again
  // afterwards.
  EXPECT_EQ(vcx::ControllerSizeData.B, 200);
  EXPECT_EQ(vcx::ControllerSizeData.H, 100);
}

TEST_F(SizeMatrix, LayingOutEmptiesEveryDataCellAlsoForTheSameType) {
  Layout(vcx::kXN2);
  // Row 3, column 2 is the cell of height 200 and width 300. It gets a text and a colour, as both
  // must vanish.
  f.FGSizes.SetTextMatrix(3, 2, "1234");
  f.FGSizes.SetCellBackColorAt(3, 2, 255);
  Layout(vcx::kXN2);
  EXPECT_EQ(f.FGSizes.TextMatrix(3, 2), "");
  f.FGSizes.SetRow(3);
  f.FGSizes.SetCol(2);
  EXPECT_NE(f.FGSizes.CellBackColor(), 255);
}

// Returns the first picture painted, or null if there is none. After a second ZeigeBild this is
// the new picture only if the box was cleared before painting, so the tests also cover that step.
const gfx::DrawOp* PaintedPicture(const ui::PictureBox& box) {
  for (const gfx::DrawOp& op : box.Surface().Ops())
    if (op.kind == gfx::DrawOp::Kind::Picture) return &op;
  return nullptr;
}

TEST_F(SizeMatrix, ThePictureFitsTheBoxWithItsProportionsAndIsCentred) {
  const double fw = f.Picture1.ScaleWidth(), fh = f.Picture1.ScaleHeight();
  // Makes sure that the square picture below is narrower than the box; otherwise the second half
  // would test the same branch as the first.
  ASSERT_GT(fw / fh, 1.2);
  // Wider than the box: the box's width, centred from top to bottom.
  f.Picture2.SetPicture(gfx::SolidPicture(400, 100, 0xFF));
  vcx::ZeigeBild(f.Picture1, f.Picture2, f.FGSizes);
  const gfx::DrawOp* op = PaintedPicture(f.Picture1);
  ASSERT_NE(op, nullptr);
  EXPECT_DOUBLE_EQ(op->x2 - op->x1, fw);
  EXPECT_DOUBLE_EQ(op->y2 - op->y1, fw / 4);
  EXPECT_DOUBLE_EQ(op->x1, 0);
  // The offset is cut to whole units by the integer division, so it may differ from the exact
  // centre by a fraction.
  EXPECT_NEAR(op->y1, (fh - fw / 4) / 2, 1);
  EXPECT_EQ(op->y1, static_cast<int>(op->y1));  // whole units
  EXPECT_FALSE(f.FGSizes.Visible());
  // Narrower: the box's height, centred from left to right.
  f.FGSizes.SetVisible(true);
  f.Picture2.SetPicture(gfx::SolidPicture(100, 100, 0xFF));
  vcx::ZeigeBild(f.Picture1, f.Picture2, f.FGSizes);
  // Fetched again, since the repaint replaces the operations the old pointer led to.
  op = PaintedPicture(f.Picture1);
  ASSERT_NE(op, nullptr);
  EXPECT_DOUBLE_EQ(op->y2 - op->y1, fh);
  EXPECT_DOUBLE_EQ(op->x2 - op->x1, fh);
  EXPECT_DOUBLE_EQ(op->y1, 0);
  EXPECT_NEAR(op->x1, (fw - fh) / 2, 1);
  EXPECT_EQ(op->x1, static_cast<int>(op->x1));
  EXPECT_FALSE(f.FGSizes.Visible());
}

TEST_F(SizeMatrix, AHiddenPictureBoxChangesNothingAVisibleOneAlwaysHidesTheMatrix) {
  f.Picture2.SetPicture(gfx::SolidPicture(100, 100, 0xFF));
  f.Picture1.SetVisible(false);
  vcx::ZeigeBild(f.Picture1, f.Picture2, f.FGSizes);
  EXPECT_EQ(PaintedPicture(f.Picture1), nullptr);
  EXPECT_TRUE(f.FGSizes.Visible());
  f.Picture1.SetVisible(true);
  f.Picture2.SetPicture({});  // no picture loaded
  // The empty picture skips the painting but not the hiding, which follows for any visible box.
  vcx::ZeigeBild(f.Picture1, f.Picture2, f.FGSizes);
  EXPECT_EQ(PaintedPicture(f.Picture1), nullptr);
  EXPECT_FALSE(f.FGSizes.Visible());
}

}  // namespace
