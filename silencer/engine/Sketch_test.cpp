// The sketch engine on a recording surface: the floating horizon, the
// fit and projection, faces, and the dimension lines' text angles, ticks
// and arrow heads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/DimensionLabel_testutil.h"
#include "foundation/StrokeFont.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/vbstring.h"
#include "silencer/engine/Sketch.h"

namespace {

using namespace snx::sketch;
namespace sketch = snx::sketch;
using Kind = gfx::DrawOp::Kind;

class SketchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SketchView = {};
    surface.SetDeviceSize(3000, 2000);  // twips: 3000 x 2000 device units
  }
  void TearDown() override { SketchView = {}; }
  size_t Count(Kind kind) const {
    size_t n = 0;
    for (const gfx::DrawOp& op : surface.Ops()) n += op.kind == kind;
    return n;
  }
  gfx::Surface surface;
};

TEST_F(SketchTest, AFirstLineIsDrawnWholeAndALineInsideTheBandOfAnOutlineNothing) {
  InitHorizon(surface);
  DrawHiddenLine2D(surface, 10, 50, 100, 60);
  ASSERT_EQ(surface.Ops().size(), 2u);
  // One run: the point at its last pixel and one line from its first.
  EXPECT_EQ(surface.Ops()[0].kind, Kind::Point);
  EXPECT_DOUBLE_EQ(surface.Ops()[0].x1, 100);
  EXPECT_DOUBLE_EQ(surface.Ops()[0].y1, 60);
  const gfx::DrawOp& whole = surface.Ops()[1];
  EXPECT_EQ(whole.kind, Kind::Line);
  EXPECT_DOUBLE_EQ(whole.x1, 10);
  EXPECT_DOUBLE_EQ(whole.y1, 50);
  EXPECT_DOUBLE_EQ(whole.x2, 100);
  EXPECT_DOUBLE_EQ(whole.y2, 60);

  // An outline from y 20 to y 80 over columns 200 to 400.
  DrawHiddenLine2D(surface, 200, 20, 400, 20);
  DrawHiddenLine2D(surface, 200, 80, 400, 80);
  const size_t before = surface.Ops().size();
  DrawHiddenLine2D(surface, 210, 30, 390, 70);  // along x
  DrawHiddenLine2D(surface, 300, 25, 310, 75);  // along y
  DrawHiddenSpan(surface, 250, 21, 79);
  EXPECT_EQ(surface.Ops().size(), before);
}

TEST_F(SketchTest, ALineLeavingTheBandIsDrawnWhereItIsVisibleOnly) {
  InitHorizon(surface);
  DrawHiddenLine2D(surface, 100, 20, 200, 20);
  DrawHiddenLine2D(surface, 100, 80, 200, 80);
  const size_t before = surface.Ops().size();
  // From inside the band out through its lower edge at column 150.
  DrawHiddenLine2D(surface, 150, 50, 150 + 100, 50 + 100);
  ASSERT_EQ(surface.Ops().size(), before + 2);
  const gfx::DrawOp& run = surface.Ops().back();
  EXPECT_DOUBLE_EQ(run.x1, 180);  // the first pixel at or below y 80
  EXPECT_DOUBLE_EQ(run.y1, 80);
  EXPECT_DOUBLE_EQ(run.x2, 250);
  EXPECT_DOUBLE_EQ(run.y2, 150);
}

TEST_F(SketchTest, APointOnTheHorizonIsVisibleWhenRaisedButNotWhenTested) {
  sketch::FitView(surface, {{0, 0, 0}, {1000, 0, 1000}});
  double px, py;
  ProjectPoint({500, 0, 500}, px, py);
  const std::int32_t x = WorldToX(px), y = sketch::WorldToY(py);
  EXPECT_TRUE(IsPointVisible({500, 0, 500}));
  EXPECT_TRUE(UpdateHorizon(x, y));
  EXPECT_TRUE(UpdateHorizon(x, y)) << "on the horizon counts as visible";
  EXPECT_FALSE(IsPointVisible({500, 0, 500})) << "strictly beyond the horizon only";
  // Columns outside the target are hidden and unchanged.
  EXPECT_FALSE(UpdateHorizon(-1, 5));
  EXPECT_FALSE(UpdateHorizon(static_cast<std::int32_t>(surface.ScaleWidth()) + 1, 5));
  DrawHiddenSpan(surface, -1, 0, 100);
  EXPECT_TRUE(surface.Ops().empty());
}

TEST_F(SketchTest, ASpanIsDrawnBeyondTheBandOnly) {
  InitHorizon(surface);
  DrawHiddenSpan(surface, 40, 30, 70);  // fresh: drawn (twice, once per edge)
  ASSERT_EQ(surface.Ops().size(), 2u);
  EXPECT_DOUBLE_EQ(surface.Ops()[0].y1, 30);
  EXPECT_DOUBLE_EQ(surface.Ops()[0].y2, 70);
  DrawHiddenSpan(surface, 40, 60, 100);  // only below the band: 70 to 100
  ASSERT_EQ(surface.Ops().size(), 3u);
  EXPECT_DOUBLE_EQ(surface.Ops()[2].y1, 70);
  EXPECT_DOUBLE_EQ(surface.Ops()[2].y2, 100);
  DrawHiddenSpan(surface, 40, 31, 99);  // inside: nothing
  EXPECT_EQ(surface.Ops().size(), 3u);
}

TEST_F(SketchTest, FitCentresTheSketchAndKeepsOneScale) {
  // Wider than high on a wide target: the height limits the scale.
  sketch::FitView(surface, {{0, 0, 0}, {1000, 0, 1000}});
  EXPECT_TRUE(SketchView.PerspectiveOn);
  EXPECT_EQ(SketchView.PerspectiveDistance, 10000);
  EXPECT_DOUBLE_EQ(ViewTransform.ScaleX, -ViewTransform.ScaleY);
  EXPECT_EQ(sketch::WorldToY(1000), 12);                        // the top 12 below the edge
  EXPECT_EQ(sketch::WorldToY(0), 2000 - 12);                    // the bottom 12 above it
  EXPECT_EQ(WorldToLength(1000), WorldToX(1000) - WorldToX(0));

  // Wide on a high target: the width limits the scale and the sketch is
  // centred up and down.
  surface.SetDeviceSize(1000, 3000);
  sketch::FitView(surface, {{0, 0, 0}, {1000, 0, 500}});
  EXPECT_EQ(WorldToX(0), 12);
  EXPECT_EQ(WorldToX(1000), 1000 - 12);
  EXPECT_NEAR(sketch::WorldToY(0) + sketch::WorldToY(500), 3000, 12);
  EXPECT_GT(sketch::WorldToY(0), sketch::WorldToY(500)) << "y points up";
}

TEST_F(SketchTest, PerspectiveKeepsTheFrontFaceAndEyeOffsetsShiftTheBack) {
  sketch::FitView(surface, {{0, 0, 0}, {1000, 1000, 1000}});
  double plainX, plainY, px, py;
  SketchView.PerspectiveOn = false;
  ProjectPoint({300, 0, 700}, plainX, plainY);
  SketchView.PerspectiveOn = true;
  ProjectPoint({300, 0, 700}, px, py);
  EXPECT_DOUBLE_EQ(px, plainX);
  EXPECT_DOUBLE_EQ(py, plainY);
  // Further back a point moves by -E y / D across.
  double left, right, centre, unused;
  ProjectPoint({300, 1000, 700}, centre, unused);
  SketchView.EyeOffset = -400;
  ProjectPoint({300, 1000, 700}, right, unused);
  SketchView.EyeOffset = 400;
  ProjectPoint({300, 1000, 700}, left, unused);
  const double D = SketchView.PerspectiveDistance;
  EXPECT_NEAR(right - centre, 400 * 1000 / D, 1e-9);
  EXPECT_NEAR(left - centre, -400 * 1000 / D, 1e-9);
}

TEST_F(SketchTest, OnThePrinterTheSketchShrinksTheLowerThePrintedTextEnds) {
  gfx::Printer printer("PDF", "");
  sketch::FitView(printer, {{0, 0, 0}, {1000, 0, 1000}});
  const double high = ViewTransform.ScaleX;
  printer.SetCurrentY(printer.ScaleHeight() / 2);
  sketch::FitView(printer, {{0, 0, 0}, {1000, 0, 1000}});
  EXPECT_LT(ViewTransform.ScaleX, high);
  EXPECT_GE(sketch::WorldToY(1000), printer.ScaleHeight() / 2 - 1) << "below the text";
}

TEST_F(SketchTest, AFaceHidesWhatIsDrawnBehindIt) {
  sketch::FitView(surface, {{0, 0, 0}, {1000, 1000, 1000}});
  DrawFace(surface, {500, 100, 100}, {500, 900, 900});
  const size_t faceOps = surface.Ops().size();
  EXPECT_GT(faceOps, 100u) << "painted column by column";
  // A line across the face's middle lies inside it in every column.
  DrawLine3D(surface, {500, 300, 500}, {500, 700, 500});
  EXPECT_EQ(surface.Ops().size(), faceOps);
}

// The direction of a dimension's label in degrees, counter-clockwise on
// the page: read off the second of two equal glyphs.
double LabelAngle(const std::vector<gfx::DrawOp>& ops, size_t lineOps) {
  const size_t textOps = ops.size() - lineOps;
  const gfx::DrawOp& first = ops[0];
  const gfx::DrawOp& second = ops[textOps / 2];
  double a = std::atan2(-(second.y1 - first.y1), second.x1 - first.x1) * 180 / 3.141592653589793;
  return a < 0 ? a + 360 : a;
}

class DimensionTest : public SketchTest {
 protected:
  void SetUp() override {
    SketchTest::SetUp();
    os::SetAppForTesting(SUITE_DATA_DIR, "SNXDIM");
    LoadStrokeFont();
    surface.SetDeviceSize(20000, 20000);
    sketch::FitView(surface, {{0, 0, 0}, {2000, 0, 2000}});
  }
  void TearDown() override {
    os::SetAppForTesting("", "");
    SketchTest::TearDown();
  }
};

TEST_F(DimensionTest, LabelsTurnWithTheDimension) {
  struct Case {
    double x1, y1, x2, y2;
    double angle;  // degrees, counter-clockwise
  } cases[] = {
      {100, 100, 1100, 100, 0},       // left to right
      {1100, 100, 100, 100, 0},       // right to left reads the same way
      {100, 100, 100, 1100, 90},      // upward: -270
      {100, 1100, 100, 100, 270},     // downward: -90
      {100, 100, 100 + 0.4330127018922195 * 1000, 100 + 250, 30},  // along y: -330
  };
  for (const Case& c : cases) {
    surface.Cls();
    sketch::DrawDimension(surface, {c.x1, c.y1, c.x2, c.y2, "HH"}, 10);
    ASSERT_GT(surface.Ops().size(), 8u);
    EXPECT_NEAR(LabelAngle(surface.Ops(), 8), c.angle, 1.5) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

TEST_F(DimensionTest, ShortDimensionsHaveNoArrowHeadsAndTinyOnesNothing) {
  sketch::DrawDimension(surface, {500, 500, 500.005, 500, "HH"}, 10);
  EXPECT_TRUE(surface.Ops().empty());

  sketch::DrawDimension(surface, {500, 500, 575, 500, "HH"}, 10);  // 75: ticks and text only
  const size_t shortOps = surface.Ops().size();
  surface.Cls();
  sketch::DrawDimension(surface, {500, 500, 576, 500, "HH"}, 10);
  EXPECT_EQ(surface.Ops().size(), shortOps + 4) << "four barbs";

  // The last four lines of the short one are its two line pieces and two
  // ticks: the ticks stand across the line at both ends.
  surface.Cls();
  sketch::DrawDimension(surface, {500, 500, 575, 500, "HH"}, 10);
  const auto& ops = surface.Ops();
  const gfx::DrawOp& tick1 = ops[ops.size() - 2];
  const gfx::DrawOp& tick2 = ops[ops.size() - 1];
  EXPECT_DOUBLE_EQ(tick1.x1, tick1.x2);
  EXPECT_DOUBLE_EQ(tick1.x1, WorldToX(500));
  EXPECT_DOUBLE_EQ(tick2.x1, WorldToX(575));
  EXPECT_NEAR(std::fabs(tick1.y2 - tick1.y1), 2 * WorldToLength(10), 1);
}


// The sketch's labels ("Breite B", "Höhe H", "L" along the air path at 30
// degrees, and the splitters' gap "s") stand in the gaps of their
// lines with room either side: no piece, tick or arrow of the line runs
// through or touches them.
TEST_F(DimensionTest, LabelsStandClearOfTheirLines) {
  struct Case {
    double x1, y1, x2, y2, size;
    const char* text;
  };
  const double slant = 0.4330127018922195;  // cos 30 / 2: the y axis at half scale
  for (const Case& c : {Case{100, 100, 1100, 100, 40, "Breite B"}, Case{1500, 100, 1500, 700, 40, "H\xf6he H"},
                        Case{1500, 100, 1500, 300, 40, "H"}, Case{100, 500, 100 + slant * 1250, 500 + 312.5, 40, "L"},
                        Case{100, 500, 100 + slant * 2000, 500 + 500, 40, "L\xe4nge L"},
                        Case{400, 1500, 560, 1500, 30, "s"}}) {
    SCOPED_TRACE(c.text);
    auto draw = [&](bool font) {
      LoadStrokeFont();
      if (!font) StrokeFont = {};
      surface.Cls();
      sketch::DrawDimension(surface, {c.x1, c.y1, c.x2, c.y2, c.text}, c.size);
      return surface.Ops();
    };
    EXPECT_EQ(dimtest::LinesThroughTheLabel(draw(true), draw(false)), "");
  }
  LoadStrokeFont();
}

// A splitter of 100 mm leaves its figure "d" (30 high) no room between its
// arrow heads: the figure stands outside the line, before its start or
// beyond its end as asked, clear of the tick there; 200 mm splitters keep
// it in the line's gap.
TEST_F(DimensionTest, AFigureWithoutRoomInItsLineStandsOutsideClearOfIt) {
  struct Case {
    double x1, x2;
    bool beforeStart;
    const char* text;
    int side;  // -1 before the start, 0 in the gap, +1 beyond the end
  };
  for (const Case& c : {Case{400, 500, true, "d", -1}, Case{400, 500, false, "s", +1}, Case{400, 600, true, "d", 0},
                        Case{400, 460, true, "d", -1}}) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.x2 - c.x1));
    sketch::DimensionRecord d{c.x1, 1500, c.x2, 1500, c.text};
    d.OutsideBeforeStart = c.beforeStart;
    auto draw = [&](bool font) {
      LoadStrokeFont();
      if (!font) StrokeFont = {};
      surface.Cls();
      sketch::DrawDimension(surface, d, 30);
      return surface.Ops();
    };
    const std::vector<gfx::DrawOp> withFont = draw(true), withoutFont = draw(false);
    EXPECT_EQ(dimtest::LinesThroughTheLabel(withFont, withoutFont), "");
    ASSERT_GT(withFont.size(), withoutFont.size());
    double left = 1e18, right = -1e18;
    for (size_t i = 0; i < withFont.size() - withoutFont.size(); ++i)
      left = std::min({left, withFont[i].x1, withFont[i].x2}), right = std::max({right, withFont[i].x1, withFont[i].x2});
    const double start = WorldToX(c.x1), end = WorldToX(c.x2);
    if (c.side < 0) {
      EXPECT_LT(right, start);
    } else if (c.side > 0) {
      EXPECT_GT(left, end);
    } else {
      EXPECT_TRUE(left > start && right < end) << left << " " << right;
    }
  }
  LoadStrokeFont();
}

// The box the fit keeps free for a label holds the label's strokes, in the
// line's gap and outside it, whichever way the line runs.
TEST_F(DimensionTest, TheLabelBoxHoldsTheLabelsStrokes) {
  const double slant = 0.4330127018922195;
  struct Case {
    double x1, y1, x2, y2;
    bool beforeStart;
    const char* text;
  } cases[] = {
      {1500, 100, 1500, 700, false, "H\xc3\xb6he H"},  // upward, in the gap
      {1500, 100, 1500, 300, false, "H\xc3\xb6he H"},  // upward, above the end
      {1500, 100, 1500, 160, false, "H"},            // upward, above the end
      {100, 100, 1100, 100, false, "Breite B"},      // across, in the gap
      {100, 100, 400, 100, false, "Breite B"},       // across, beyond the end
      {400, 1500, 500, 1500, true, "d"},             // across, before the start
      {100, 500, 100 + slant * 600, 500 + 150, false, "L\xc3\xa4nge L"},  // along the air path, beyond the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.x2 - c.x1) + "," + std::to_string(c.y2 - c.y1));
    sketch::DimensionRecord d{c.x1, c.y1, c.x2, c.y2, c.text};
    d.OutsideBeforeStart = c.beforeStart;
    auto draw = [&](bool font) {
      LoadStrokeFont(kSketchFontAllCodes);
      if (!font) StrokeFont = {};
      surface.Cls();
      sketch::DrawDimension(surface, d, 40);
      return surface.Ops();
    };
    const std::vector<gfx::DrawOp> withFont = draw(true), withoutFont = draw(false);
    ASSERT_GT(withFont.size(), withoutFont.size());
    const sketch::LabelCorners box = sketch::LabelBox(d, 40);
    double left = 1e18, right = -1e18, top = 1e18, bottom = -1e18;
    for (int k = 0; k < 4; ++k) {
      const double x = WorldToX(box.X[k]), y = sketch::WorldToY(box.Y[k]);
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    for (size_t i = 0; i < withFont.size() - withoutFont.size(); ++i) {
      const gfx::DrawOp& op = withFont[i];
      for (const auto& [x, y] : {std::pair{op.x1, op.y1}, std::pair{op.x2, op.y2}}) {
        if (op.kind != Kind::Line && (x != op.x1 || y != op.y1)) continue;
        EXPECT_TRUE(x >= left - 1 && x <= right + 1 && y >= top - 1 && y <= bottom + 1)
            << "(" << x << ", " << y << ") outside (" << left << ", " << top << ")-(" << right << ", " << bottom
            << ")";
      }
    }
  }
  LoadStrokeFont();
}

// A label standing outside its line lies within the fitted view: in the
// picture box, and on the printer below the text printed already. A low
// silencer's "H" stands above the height's line, a 100 mm splitter's "d"
// before its start at the front's left end, a short width's label beyond
// its right end.
TEST_F(SketchTest, EveryLabelOutsideItsLineLiesWithinTheFittedView) {
  os::SetAppForTesting(SUITE_DATA_DIR, "SNXDIM");
  LoadStrokeFont(kSketchFontAllCodes);
  struct Case {
    double B, L, H;
    const char* text;  // the height's label
  } cases[] = {{1600, 1000, 150, "H"}, {1600, 1000, 505, "H\xc3\xb6he H"}, {300, 2500, 160, "H"},
               {3000, 500, 300, "H\xc3\xb6he H"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.B) + " x " + std::to_string(c.H) + " x " + std::to_string(c.L));
    const std::vector<sketch::SketchDimension> dimensions = {
        {{0, 0, -120}, {c.B, 0, -120}, 40, "Breite B", ""},
        {{c.B + 50, c.L, 0}, {c.B + 50, c.L, c.H}, 40, c.text, ""},
        {{0, 0, -45}, {100, 0, -45}, 30, "d", "", true},
        {{0, 0, -300}, {c.B, 0, -300}, 40, vb::String(static_cast<int>(c.B / 60), "B"), ""}};
    for (const bool onPrinter : {false, true}) {
      gfx::Printer printer("PDF", "");
      gfx::Surface& target = onPrinter ? static_cast<gfx::Surface&>(printer) : surface;
      const double floor = onPrinter ? printer.ScaleHeight() / 3 : 0;
      if (onPrinter)
        printer.SetCurrentY(floor);
      else
        surface.Cls();
      sketch::FitView(target, {{0, 0, -200}, {c.B + 100, c.L, c.H}}, dimensions);
      size_t outside = 0;
      for (const sketch::SketchDimension& dimension : dimensions) {
        const sketch::DimensionRecord d = sketch::ProjectDimension(dimension);
        outside += !sketch::LabelFitsInside(d, dimension.Size);
        sketch::DrawDimension(target, d, dimension.Size);
      }
      EXPECT_GE(outside, 2u) << "the height's label and the \"d\" stand outside";
      for (const gfx::DrawOp& op : target.Ops()) {
        if (op.kind != Kind::Line && op.kind != Kind::Point) continue;
        for (const auto& [x, y] : {std::pair{op.x1, op.y1}, std::pair{op.x2, op.y2}})
          EXPECT_TRUE(x >= 0 && x <= target.ScaleWidth() && y >= floor && y <= target.ScaleHeight())
              << (onPrinter ? "printer " : "picture ") << "(" << x << ", " << y << ") of " << target.ScaleWidth()
              << " x " << target.ScaleHeight() << " below " << floor;
      }
    }
  }
  os::SetAppForTesting("", "");
}

}  // namespace
