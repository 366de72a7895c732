// The sketch on the main window's picture box and on the printer: the
// default silencer's splitters, faces and labels, the casing or the
// dashed space by series, the highlighted dimension, the old picture kept
// for a field entered without its focus handler, the stereo pair and the
// greeting hidden in one size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "foundation/SPRACHEN.h"
#include "foundation/StrokeFont.h"
#include "platform/codec.h"
#include "platform/forms_input.h"
#include "platform/printer.h"
#include "platform/render.h"
#include "silencer/engine/HousingSplit.h"
#include "silencer/engine/Sketch.h"
#include "silencer/window/snx_testutil.h"

namespace {

namespace sketch = snx::sketch;
using Kind = gfx::DrawOp::Kind;

struct DevicePoint {
  double x, y;
};

// Where a world point lands with the view of the last drawing.
DevicePoint Device(double x, double y, double z) {
  double px, py;
  sketch::ProjectPoint({x, y, z}, px, py);
  return {static_cast<double>(sketch::WorldToX(px)), static_cast<double>(sketch::WorldToY(py))};
}

bool HasLine(const gfx::Surface& s, DevicePoint a, DevicePoint b, std::int32_t colour = -1) {
  for (const gfx::DrawOp& op : s.Ops()) {
    if (op.kind != Kind::Line || (colour >= 0 && op.colour != colour)) continue;
    if ((op.x1 == a.x && op.y1 == a.y && op.x2 == b.x && op.y2 == b.y) ||
        (op.x1 == b.x && op.y1 == b.y && op.x2 == a.x && op.y2 == a.y))
      return true;
  }
  return false;
}

// Whether the operations of `part` occur one after another in `whole`.
bool Contains(const std::vector<gfx::DrawOp>& whole, const std::vector<gfx::DrawOp>& part) {
  if (part.empty() || part.size() > whole.size()) return false;
  for (size_t i = 0; i + part.size() <= whole.size(); ++i) {
    bool same = true;
    for (size_t j = 0; j < part.size() && same; ++j) {
      const gfx::DrawOp &a = whole[i + j], &b = part[j];
      same = a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
    }
    if (same) return true;
  }
  return false;
}

// The dimension as the engine draws it with the view of the last drawing.
std::vector<gfx::DrawOp> DimensionOps(const sketch::Point3D& from, const sketch::Point3D& to, double size,
                                      const std::string& text) {
  gfx::Surface s;
  sketch::DimensionRecord d;
  sketch::ProjectPoint(from, d.X1, d.Y1);
  sketch::ProjectPoint(to, d.X2, d.Y2);
  d.Text = text;
  sketch::DrawDimension(s, d, size);
  return s.Ops();
}

size_t CountColour(const gfx::Surface& s, std::int32_t colour) {
  size_t n = 0;
  for (const gfx::DrawOp& op : s.Ops()) n += op.colour == colour;
  return n;
}

class SketchWindowTest : public SnxTest {
 protected:
  void TearDown() override {
    sketch::SketchView = {};
    SnxTest::TearDown();
  }
  snx::SNX_DIM& Window(int series) {
    snx::SNX_DIM& w = Start();
    w.cmbTyp.SetListIndex(series);  // 0 QLM, 1 QN
    ui::user::Focus(w.cmdCALC);
    return w;
  }
  // One selected result row of the given size.
  static void SelectRow(snx::SNX_DIM& w, const std::string& kd, int ka, int sp, int b, int h, int l,
                        const std::string& vol = "5000") {
    ui::FlexGrid& g = w.FGErgebnis;
    g.SetRows(3);
    const std::string cells[21] = {"", w.cmbTyp.ListIndex() == 0 ? "QLM" : "QN", kd, std::to_string(ka),
                                   std::to_string(sp), std::to_string(b), std::to_string(h), std::to_string(l),
                                   "40", "30", "5", "9", "16", "28", "35", "36", "30", "22", vol, "300", "1.000,00"};
    for (int c = 0; c < 21; ++c) g.SetTextMatrix(2, c, cells[c]);
    g.SetRow(2);
  }
};

TEST_F(SketchWindowTest, WithoutARowTheDefaultSilencerIsDrawn) {
  snx::SNX_DIM& w = Window(1);
  w.RefreshSketch();
  const gfx::Surface& pic = w.Picture1.Surface();
  ASSERT_FALSE(pic.Ops().empty());
  for (int a = 1; a <= 4; ++a) {
    const double xL = 100 + 400 * (a - 1), xR = xL + 200;
    // The right face's front edge, the left edge and the top edge of the front face.
    EXPECT_TRUE(HasLine(pic, Device(xR, 0, 1000), Device(xR, 0, 0), 0)) << "right face " << xR;
    EXPECT_TRUE(HasLine(pic, Device(xL, 0, 1000), Device(xL, 0, 0), 0)) << "left face " << xL;
    EXPECT_TRUE(HasLine(pic, Device(xL, 0, 1000), Device(xR, 0, 1000), 0)) << "front top " << xL;
  }
  // The first splitter drawn is the rightmost: its grey joints on the front face.
  for (double x : {1333, 1366, 1400, 1433, 1466})
    EXPECT_TRUE(HasLine(pic, Device(x, 0, 1000), Device(x, 0, 0), 0x808080)) << "grey line " << x;
  EXPECT_FALSE(HasLine(pic, Device(1300, 0, 1000), Device(1300, 0, 0), 0x808080));
  // Its filled panel: the face's first and last columns painted from z 25 to 975.
  for (double y : {25, 475})
    EXPECT_TRUE(HasLine(pic, Device(1500, y, 975), Device(1500, y, 25))) << "panel column at y " << y;
  // The length label is shortened: "Länge L" has no room in a 1000 mm line.
  EXPECT_TRUE(Contains(pic.Ops(), DimensionOps({1600, 0, -100}, {1600, 1000, -100}, 40, "L")));
  EXPECT_FALSE(Contains(pic.Ops(), DimensionOps({1600, 0, -100}, {1600, 1000, -100}, 40, "L\xC3\xA4nge L")));
  // Width and height keep their labels.
  EXPECT_TRUE(Contains(pic.Ops(), DimensionOps({0, 0, -120}, {1600, 0, -120}, 40, "Breite B")));
  EXPECT_TRUE(Contains(pic.Ops(), DimensionOps({1683, 1000, 0}, {1683, 1000, 1000}, 40, "H\xC3\xB6he H")));
  EXPECT_TRUE(Contains(pic.Ops(), DimensionOps({100, 0, -45}, {300, 0, -45}, 30, "d")));
  EXPECT_TRUE(Contains(pic.Ops(), DimensionOps({300, 0, -45}, {500, 0, -45}, 30, "s")));
}

TEST_F(SketchWindowTest, TheSeriesQlmHasFramesAndTheSeriesQnTheDashedSpace) {
  struct Case {
    int series;
    bool frames;
  } cases[] = {{0, true}, {1, false}};
  for (const Case& c : cases) {
    snx::SNX_DIM& w = Window(c.series);
    snx::SilencerOptions.ProfileNumber = 33;
    w.RefreshSketch();
    const gfx::Surface& pic = w.Picture1.Surface();
    // The front frame's outer left edge and the casing's top at the front.
    EXPECT_EQ(HasLine(pic, Device(-33, 0, 1033), Device(-33, 0, -33)), c.frames) << c.series;
    size_t dashed = 0;
    for (const gfx::DrawOp& op : pic.Ops()) dashed += op.pen.drawStyle == gfx::vbDashDotDot;
    EXPECT_EQ(dashed > 0, !c.frames) << c.series;
    EXPECT_EQ(pic.DrawStyle(), gfx::vbSolid);
    ui::Unload(w);
  }
}

TEST_F(SketchWindowTest, TheDimensionBeingEditedIsRedOnScreenOnly) {
  snx::SNX_DIM& w = Window(1);
  ui::user::Focus(w.Text1[15]);  // the width
  const gfx::Surface& pic = w.Picture1.Surface();
  const std::vector<gfx::DrawOp> width = DimensionOps({0, 0, -120}, {1600, 0, -120}, 40, "Breite B");
  EXPECT_TRUE(Contains(pic.Ops(), width));
  EXPECT_EQ(CountColour(pic, 255), width.size()) << "the width dimension and nothing else";
  EXPECT_EQ(pic.ForeColor(), 0) << "the pen is restored";

  // The thickness combo lights the thickness.
  ui::user::Focus(w.cmbDick);
  EXPECT_EQ(CountColour(pic, 255), DimensionOps({100, 0, -45}, {300, 0, -45}, 30, "d").size());

  gfx::Printer printer("PDF", "");
  ui::user::Focus(w.Text1[15]);
  w.RefreshSketch(printer);
  EXPECT_FALSE(printer.CurrentPage().ops.empty());
  EXPECT_EQ(CountColour(printer, 255), 0u);
  printer.KillDoc();
}

TEST_F(SketchWindowTest, AFieldEnteredWithoutItsFocusHandlerKeepsThePictureAndAddsTheDimensions) {
  snx::SNX_DIM& w = Window(1);
  ui::user::Focus(w.Text1[15]);
  const gfx::Surface& pic = w.Picture1.Surface();
  const size_t drawn = pic.Ops().size();
  const int clears = pic.ClearCount();
  w.SetActiveControlDirect(&w.Text1[3]);  // CurrentInputField stays 15
  w.RefreshSketch();
  EXPECT_EQ(pic.ClearCount(), clears);
  const size_t added = pic.Ops().size() - drawn;
  size_t dimensions = 0;
  for (const auto& ops : {DimensionOps({0, 0, -120}, {1600, 0, -120}, 40, "Breite B"),
                          DimensionOps({1600, 0, -100}, {1600, 1000, -100}, 40, "L"),
                          DimensionOps({1683, 1000, 0}, {1683, 1000, 1000}, 40, "H\xC3\xB6he H"),
                          DimensionOps({100, 0, -45}, {300, 0, -45}, 30, "d"),
                          DimensionOps({300, 0, -45}, {500, 0, -45}, 30, "s")})
    dimensions += ops.size();
  EXPECT_EQ(added, dimensions);
}

TEST_F(SketchWindowTest, TheStereoPairIsTwoMaskedPassesOnYellow) {
  snx::SNX_DIM& w = Window(1);
  sketch::SketchView.StereoMode = true;
  ui::user::Focus(w.Text1[15]);
  const gfx::Surface& pic = w.Picture1.Surface();
  EXPECT_EQ(pic.BackColor(), 0xFFFF);
  const size_t first = CountColour(pic, 0xFFFF00), second = CountColour(pic, 0xFF00FF);
  EXPECT_GT(first, 100u);
  EXPECT_GT(second, 100u);
  EXPECT_EQ(CountColour(pic, 255), 0u) << "no red dimension in the stereo sketch";
  EXPECT_EQ(CountColour(pic, 0x808080), 0u) << "the joints in the pass's colour";
  for (const gfx::DrawOp& op : pic.Ops()) EXPECT_EQ(op.pen.drawMode, gfx::vbMaskNotPen);
  EXPECT_EQ(pic.DrawMode(), gfx::vbCopyPen);
  EXPECT_EQ(pic.ForeColor(), 0);
  EXPECT_EQ(sketch::SketchView.EyeOffset, 400);

  // On the printer green and red.
  gfx::Printer printer("PDF", "");
  printer.SetCurrentY(5000);
  w.RefreshSketch(printer);
  EXPECT_GT(CountColour(printer, 0xFF00), 100u);
  EXPECT_GT(CountColour(printer, 0xFF), 100u);
  // Both passes are fitted below the same text: the eye offsets move
  // points across only.
  const gfx::PrintedPage page = printer.CurrentPage();
  const gfx::DrawOp *green = nullptr, *red = nullptr;
  for (const gfx::DrawOp& op : page.ops) {
    if (!green && op.colour == 0xFF00) green = &op;
    if (!red && op.colour == 0xFF) red = &op;
  }
  ASSERT_TRUE(green && red);
  EXPECT_DOUBLE_EQ(green->y1, red->y1);
  EXPECT_DOUBLE_EQ(green->y2, red->y2);
  printer.KillDoc();
}

TEST_F(SketchWindowTest, TheGreetingShowsInOneSizeOnScreenOnly) {
  snx::SNX_DIM& w = Window(0);
  SelectRow(w, "200", 7, 82, 1974, 2001, 1000, "100");
  w.RefreshSketch();
  EXPECT_GT(CountColour(w.Picture1.Surface(), 0xFF00), 10u);
  gfx::Printer printer("PDF", "");
  w.RefreshSketch(printer);
  EXPECT_EQ(CountColour(printer, 0xFF00), 0u);
  printer.KillDoc();
  SelectRow(w, "200", 7, 82, 1974, 2001, 1000, "101");
  w.RefreshSketch();
  EXPECT_EQ(CountColour(w.Picture1.Surface(), 0xFF00), 0u);
}

TEST_F(SketchWindowTest, ARowSizesTheSketchAndALongOneIsDrawnInTwoSections) {
  snx::SNX_DIM& w = Window(1);
  SelectRow(w, "100U", 3, 150, 750, 600, 2000);
  w.RefreshSketch();
  const gfx::Surface& pic = w.Picture1.Surface();
  // Splitters of 100 mm with gaps of 150: the first right face at 175.
  EXPECT_TRUE(HasLine(pic, Device(175, 0, 600), Device(175, 0, 0), 0));
  // Sections 0 to 1000 and 1000 to 2000: the front face of the second one.
  EXPECT_TRUE(HasLine(pic, Device(575, 1000, 600), Device(675, 1000, 600), 0));
  // Length 2000 keeps its whole label.
  EXPECT_TRUE(Contains(pic.Ops(), DimensionOps({750, 0, -100}, {750, 2000, -100}, 40, "L\xC3\xA4nge L")));
}

TEST_F(SketchWindowTest, AWidthJointShiftsTheRightSplittersAndDoublesTheCasingLines) {
  snx::SNX_DIM& w = Window(0);
  snx::SilencerOptions.SplitWidth = -1;
  SelectRow(w, "200", 4, 200, 1610, 1000, 1000);
  const std::int32_t Wx = snx::WidthSplitPart(1610, 200, 200, 4);
  ASSERT_GT(Wx, 0);
  w.RefreshSketch();
  const gfx::Surface& pic = w.Picture1.Surface();
  EXPECT_TRUE(HasLine(pic, Device(1510, 0, 1000), Device(1510, 0, 0), 0)) << "right of the joint: 10 further";
  EXPECT_FALSE(HasLine(pic, Device(1500, 0, 1000), Device(1500, 0, 0), 0));
  EXPECT_TRUE(HasLine(pic, Device(700, 0, 1000), Device(700, 0, 0), 0)) << "left of it in place";
  // The joint's two lines on the front frame above the casing.
  EXPECT_TRUE(HasLine(pic, Device(Wx, 0, 1000), Device(Wx, 0, 1033)));
  EXPECT_TRUE(HasLine(pic, Device(Wx + 10, 0, 1000), Device(Wx + 10, 0, 1033)));
}

TEST_F(SketchWindowTest, TheShippedLabelsHaveGlyphsOfTheStrokeFont) {
  Start();
  for (const char* key : {"txtZeB", "txtZeL", "txtZeH"}) {
    const std::string text = LngText(key);
    EXPECT_NE(text, key);
    // Every sign but the blank has points in the font as the start loads it.
    for (unsigned char c : codec::Utf8ToCp1252(text)) {
      if (c == ' ') continue;
      EXPECT_GT(StrokeFont.GlyphStart[c + 1u], StrokeFont.GlyphStart[c]) << key << ": " << text << " code " << int(c);
    }
  }
  EXPECT_EQ(LngText("txtZeL"), "L\xC3\xA4nge L");
  EXPECT_EQ(LngText("txtZeH"), "H\xC3\xB6he H");
}

// The window as it first comes up, before the user touched anything: the
// sketch of the default silencer is there, not an empty box.
TEST_F(SketchWindowTest, TheSketchIsDrawnWhenTheWindowFirstShows) {
  snx::SNX_DIM& w = Start();
  ui::DoEvents();  // the start's focus request
  ASSERT_NE(w.ActiveControl(), nullptr);
  ASSERT_FALSE(w.Picture1.Surface().Ops().empty());
  // The default QLM silencer with its casing frame of 33 mm below the width.
  EXPECT_TRUE(Contains(w.Picture1.Surface().Ops(), DimensionOps({0, 0, -153}, {1600, 0, -153}, 40, "Breite B")));
}

TEST_F(SketchWindowTest, NothingIsDrawnWhileTheWindowIsHidden) {
  snx::SNX_DIM& w = Window(1);
  w.Hide();
  const int clears = w.Picture1.Surface().ClearCount();
  w.RefreshSketch();
  EXPECT_EQ(w.Picture1.Surface().ClearCount(), clears);
}

// The picture box as PNG files in $SNX_PRINT_PDF_DIR, to be looked at: the
// default QLM silencer with the width being edited, a stacked QN silencer
// of a row and the stereo pair.
TEST_F(SketchWindowTest, DemonstrationSketchesAsPng) {
  const char* out = std::getenv("SNX_PRINT_PDF_DIR");
  if (!out || !*out) GTEST_SKIP() << "set SNX_PRINT_PDF_DIR to write the demonstration sketches";
  std::filesystem::create_directories(out);
  snx::SNX_DIM& w = Window(0);
  ui::user::Focus(w.Text1[15]);
  gfx::WritePng(w.Picture1.Surface(), std::string(out) + "/sketch-qlm.png");
  SelectRow(w, "200", 4, 200, 1610, 1000, 2000);
  snx::SilencerOptions.SplitWidth = -1;
  ui::user::Focus(w.cmdCALC);
  w.RefreshSketch();
  gfx::WritePng(w.Picture1.Surface(), std::string(out) + "/sketch-qlm-split.png");
  ui::Unload(w);
  snx::SNX_DIM& q = Window(1);
  SelectRow(q, "100", 6, 150, 1500, 2000, 1000);
  q.RefreshSketch();
  gfx::WritePng(q.Picture1.Surface(), std::string(out) + "/sketch-qn.png");
  sketch::SketchView.StereoMode = true;
  q.RefreshSketch();
  gfx::WritePng(q.Picture1.Surface(), std::string(out) + "/sketch-stereo.png");
}

// 250 Hz 20 dB, 5000 m³/h and 100 Pa: whichever row is chosen, every
// stroke of the sketch, the labels standing outside their lines with it,
// lies within the picture box. Before, a low silencer's height label
// stood above its line beyond the picture's top ("Hö").
TEST_F(SketchWindowTest, EveryRowsSketchWithItsLabelsLiesWithinThePicture) {
  snx::SNX_DIM& w = Start();
  ui::user::Type(w.Text1[2], "20");
  ui::user::Type(w.Text1[8], "5000");
  ui::user::Type(w.Text1[9], "100");
  ui::user::Click(w.cmdCALC);
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 3);
  for (int r = 2; r < g.Rows(); ++r) {
    ui::user::ClickCell(g, r, 1);
    const gfx::Surface& pic = w.Picture1.Surface();
    SCOPED_TRACE("row " + std::to_string(r) + ": " + g.TextMatrix(r, 1) + " " + g.TextMatrix(r, 5) + " x " +
                 g.TextMatrix(r, 6) + " x " + g.TextMatrix(r, 7) + ", splitters " + g.TextMatrix(r, 2));
    ASSERT_FALSE(pic.Ops().empty());
    int off = 0;
    for (const gfx::DrawOp& op : pic.Ops()) {
      if (op.kind != Kind::Line && op.kind != Kind::Point) continue;
      for (const auto& [x, y] : {std::pair{op.x1, op.y1}, std::pair{op.x2, op.y2}})
        if (!(x >= 0 && x <= pic.ScaleWidth() && y >= 0 && y <= pic.ScaleHeight()) && off++ < 3)
          ADD_FAILURE() << "(" << x << ", " << y << ") beyond the picture of " << pic.ScaleWidth() << " x "
                        << pic.ScaleHeight();
    }
  }
}

}  // namespace
