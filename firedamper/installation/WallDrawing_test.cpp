// The section picture's elements on recordings: pen widths on screen and
// paper, fastener heads, boards and their hatching, stud profiles and the
// snap of their webs, casing, frames, joint, extension and the wall body
// with its layers and thickness dimension.
#include "firedamper/installation/WallDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "firedamper/installation/wall_testutil.h"
#include "platform/printer.h"

namespace {

using namespace walltest;
namespace Z = fdx::ZEICHNEN;
using LK = gfx::DrawOp::Kind;

class WallDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    View(10);
    Z::StrokeFont = {};
  }
  gfx::Surface box = PictureBox();
  WallBuildUp wall = StartWall(box);
  WallDrawingInputs in;
  std::vector<gfx::DrawOp> OfKind(LK k) const {
    std::vector<gfx::DrawOp> out;
    for (const auto& o : box.Ops())
      if (o.kind == k) out.push_back(o);
    return out;
  }
};

TEST_F(WallDrawingTest, PenWidthOnThePictureBoxAndOnThePrinter) {
  // D(0.1) = 3 at 30 device units per mm.
  View(30);
  WallDrawing d(wall, in);
  EXPECT_EQ(d.SetPenWidth(0.1), 16);
  EXPECT_EQ(box.DrawWidth(), 2);
  EXPECT_EQ(d.SetPenWidth(0), 8);  // 0.5 rounds to 0, taken as 1
  EXPECT_EQ(box.DrawWidth(), 1);

  gfx::Printer printer("PDF", "");
  wall.DrawTarget = &printer;
  printer.SetPrintQuality(600);
  EXPECT_EQ(d.SetPenWidth(0.1), 8);  // 2 x 600 / 150 + 0.4
  EXPECT_EQ(printer.DrawWidth(), 8);
  printer.SetPrintQuality(300);
  EXPECT_EQ(d.SetPenWidth(0.1), 2);
  EXPECT_EQ(printer.DrawWidth(), 2);
  printer.KillDoc();
}

TEST_F(WallDrawingTest, FastenerHeadFacesItsAngle) {
  struct Case {
    int angle;
    double from, to;  // degrees of the pie
    double ex, ey;    // shank end, device
  } cases[] = {
      {0, 270, 90, 200, 200},
      {90, 1, 180, 100, 100},
      {180, 90, 270, 0, 200},
      {270, 180, 360, 100, 300},
  };
  for (const Case& c : cases) {
    box.Cls();
    WallDrawing d(wall, in);
    d.DrawFastener(10, 20, 10, c.angle);
    ASSERT_EQ(box.Ops().size(), 2u) << c.angle;
    const gfx::DrawOp& pie = box.Ops()[0];
    ASSERT_EQ(pie.kind, LK::Circle);
    EXPECT_EQ(pie.x1, 100);
    EXPECT_EQ(pie.y1, 200);
    EXPECT_EQ(pie.radius, 40);
    EXPECT_NEAR(*pie.start, -c.from * wall.Pi / 180, 1e-6) << c.angle;
    EXPECT_NEAR(*pie.end, -c.to * wall.Pi / 180, 1e-6) << c.angle;
    EXPECT_EQ(pie.pen.fillStyle, gfx::vbFSSolid);
    EXPECT_EQ(box.Ops()[1].x2, c.ex) << c.angle;
    EXPECT_EQ(box.Ops()[1].y2, c.ey) << c.angle;
  }
  box.Cls();
  WallDrawing d(wall, in);
  d.DrawFastener(10, 20, 0, 0);
  EXPECT_TRUE(box.Ops().empty());
}

TEST_F(WallDrawingTest, BoardFillsOutlinesAndHatchesInsideItsBox) {
  WallDrawing d(wall, in);
  d.DrawBoardRect(10, 10, 10, 40, 3);  // no width: nothing at all
  EXPECT_TRUE(box.Ops().empty());

  // 24 x 30 mm given bottom right to top left: 240 x 300 device units.
  d.DrawBoardRect(34, 40, 10, 10, 3);
  const auto& ops = box.Ops();
  ASSERT_GE(ops.size(), 3u);
  EXPECT_EQ(ops[0].kind, LK::FilledBox);
  EXPECT_EQ(ops[0].colour, wall.BoardFillColour);
  EXPECT_EQ(ops[1].kind, LK::Box);
  EXPECT_EQ(ops[1].colour, 0);
  EXPECT_EQ(ops[1].pen.fillColor, wall.BoardFillColour);
  EXPECT_EQ(box.FillColor(), 0);  // a fastener after a board gets a black head
  // k = L - h, stepping 120, while k <= R: -200, -80, 40, 160, 280 for
  // each direction (the first piece clipped to a point in the corner).
  ASSERT_EQ(ops.size(), 2u + 10u);
  int falling = 0, rising = 0;
  for (size_t i = 2; i < ops.size(); ++i) {
    const auto& o = ops[i];
    ASSERT_EQ(o.kind, LK::Line);
    EXPECT_EQ(o.colour, 0);
    for (double x : {o.x1, o.x2}) EXPECT_TRUE(x >= 100 && x <= 340) << x;
    for (double y : {o.y1, o.y2}) EXPECT_TRUE(y >= 100 && y <= 400) << y;
    EXPECT_DOUBLE_EQ(std::fabs(o.x2 - o.x1), std::fabs(o.y2 - o.y1));  // 45 degrees
    EXPECT_GE(o.x2, o.x1);
    if (o.y2 > o.y1) ++falling;
    if (o.y2 < o.y1) ++rising;
  }
  EXPECT_EQ(falling, 4);
  EXPECT_EQ(rising, 4);
}

TEST_F(WallDrawingTest, StudWebSnapsToWholePixelsOnThePictureBoxOnly) {
  View(1);
  wall.LayerThickness[kBoardsN] = 125;  // N-side boards: no lips
  struct Case {
    double x;
    double web;  // device x of the web line before the pen offset
  } cases[] = {{100, 105}, {97, 105}, {96, 90}};
  for (const Case& c : cases) {
    box.Cls();
    WallDrawing d(wall, in);
    d.DrawStudProfile(c.x, c.x + 50, -40, -50);
    // Pen: D(0.15) = 0, w = 1 -> offset 8 on the picture box.
    const auto& web = box.Ops().at(0);
    EXPECT_EQ(web.x1, c.web + 8) << c.x;
    EXPECT_EQ(web.x2, c.web + 8) << c.x;
  }
  gfx::Printer printer("PDF", "");
  wall.DrawTarget = &printer;
  WallDrawing d(wall, in);
  d.DrawStudProfile(100, 150, -40, -50);
  const auto page = printer.CurrentPage();
  ASSERT_FALSE(page.ops.empty());
  // 1 x 600 / 150 + 0.4 = 4 dots; the web stays at 100.
  EXPECT_EQ(page.ops[0].x1, 104);
  printer.KillDoc();
}

TEST_F(WallDrawingTest, StudLipsOnlyWithoutNSideBoards) {
  View(1);
  WallDrawing d(wall, in);
  d.DrawStudProfile(300, 350, -40, -50);
  // Lip, web, flange ... : lip from x1 + 4 towards the web, and the far lip.
  ASSERT_EQ(box.Ops().size(), 5u);
  EXPECT_EQ(box.Ops()[0].x1, 304 + 8);
  EXPECT_EQ(box.Ops()[4].x2, 346 - 8);
  box.Cls();
  wall.LayerThickness[kBoardsN] = 100;
  d.DrawStudProfile(300, 350, -40, -50);
  EXPECT_EQ(box.Ops().size(), 3u);
}

TEST_F(WallDrawingTest, CasingOfAShortAndALongDamper) {
  View(10);
  int thick[2];
  int thin[2];
  int i = 0;
  for (int length : {355, 500}) {
    box.Cls();
    wall.DamperLength = length;
    WallDrawing d(wall, in);
    d.DrawDamperCasing(0, false);
    thick[i] = thin[i] = 0;
    for (const auto& o : box.Ops())
      if (o.kind == LK::Line) (o.pen.drawWidth > 1 ? thick[i] : thin[i])++;
    ++i;
  }
  // 355: flange, casing, flange, bead to 340; 500: also the second flange,
  // the rest of the casing and the far end flange.
  EXPECT_EQ(thick[0], 8);
  EXPECT_EQ(thick[1], 11);
  EXPECT_EQ(thin[0], 7);
  EXPECT_EQ(thin[1], 6);
}

TEST_F(WallDrawingTest, CasingExtensionNotForVariant23OrAShortWall) {
  wall.LayerPos[6] = 5200;  // 520 + 5 > 500
  in.Variant = 21;
  {
    WallDrawing d(wall, in);
    d.DrawCasingExtension();
  }
  ASSERT_EQ(box.Ops().size(), 2u);
  EXPECT_EQ(box.Ops()[0].colour, kWallGrey);
  EXPECT_EQ(box.Ops()[1].x2, 5250 + 16);  // D(0.2) = 2: pen 2, offset 16
  EXPECT_EQ(box.DrawWidth(), 1);
  EXPECT_EQ(box.ForeColor(), 0);
  for (auto [variant, pos] : {std::pair{23, 5200}, std::pair{21, 4950}}) {
    box.Cls();
    in.Variant = variant;
    wall.LayerPos[6] = pos;
    WallDrawing d(wall, in);
    d.DrawCasingExtension();
    EXPECT_TRUE(box.Ops().empty()) << variant;
  }
}

TEST_F(WallDrawingTest, JointFillEndsAt340WhenTheWallReachesPastIt) {
  View(10);
  wall.LayerPos = {2200, 2200, 2200, 2325, 3325, 3450, 3450};
  in.LayerA = {"12.5", "0", "0"};
  in.LayerN = {"12.5", "0", "0"};
  WallDrawing d(wall, in);
  d.DrawJointFill(0, false);
  const auto boxes = OfKind(LK::FilledBox);
  const auto& fill = boxes.back();  // after the bead's strips
  EXPECT_EQ(fill.colour, wall.FrameFillColour);
  EXPECT_EQ(fill.x1, 2320 + 1);  // behind the outer A-side board: 232.5 rounds to 232
  EXPECT_EQ(fill.x2, 3400 - 1);
  const auto lines = OfKind(LK::Line);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const gfx::DrawOp& o) {
    return o.x1 == 3400 && o.x2 == 3400 && o.y1 == -400 && o.y2 == -350;
  }));
  // A sheet in a layer text keeps the fill to the N-side face.
  box.Cls();
  in.LayerN = {"12.5;0.5", "0", "0"};
  WallDrawing d2(wall, in);
  d2.DrawJointFill(0, false);
  EXPECT_EQ(OfKind(LK::FilledBox).back().x2, 3450 - 1);
}

TEST_F(WallDrawingTest, WallLayersFromOuterFaceInwardAndTheWallThicknessDimension) {
  RulerFont();
  View(10);
  in.Variant = 21;
  in.LayerA = {"12.5", "0", "12.5;0.5"};
  in.LayerN = {"12.5", "0", "0"};
  in.FrameText = "100 mm";
  in.FrameValue = 1000;
  wall.LayerThickness = {100, 0, 255, 1000, 125, 0};
  wall.LayerPos = {2200, 2300, 2300, 2555, 3555, 3680, 3680};
  WallDrawing d(wall, in);
  d.DrawWallBody();
  std::vector<std::pair<double, double>> blue, boards;
  for (const auto& o : box.Ops()) {
    if (o.kind == LK::FilledBox && o.colour == kWallBlue) blue.push_back({o.x1, o.x2});
    if (o.kind == LK::Box && o.y1 == -1500) boards.push_back({o.x1, o.x2});
  }
  // A side from its outer face: layer 0 (12.5), then layer 2 (12.5 and a
  // 0.5 mm sheet); layer 1 is 0 and left out. N side: 12.5 from its face.
  ASSERT_EQ(blue.size(), 1u);
  EXPECT_EQ(blue[0].first, 2550);
  EXPECT_EQ(blue[0].second, 2555);
  const std::vector<std::pair<double, double>> expected{{2300, 2425}, {2425, 2550}, {3555, 3680}};
  EXPECT_EQ(boards, expected);
  const double size = Z::DrawLen(100);
  const int textY = Z::DrawY(-155);
  const std::string text = ReadRulerText(box, size, [&](const gfx::DrawOp& o) {
    return o.y1 == textY && o.y2 == textY;
  });
  EXPECT_EQ(text, "W=138");
}

TEST_F(WallDrawingTest, WallThicknessWithoutNSideBoardsMeasuresTheASideBoards) {
  RulerFont();
  in.Variant = 21;
  in.LayerA = {"12.5", "0", "0"};
  in.LayerN = {"0", "0", "0"};
  in.FrameText = "100 mm";
  in.FrameValue = 1000;
  wall.LayerThickness = {100, 0, 125, 1000, 0, 0};
  wall.LayerPos = {2200, 2300, 2300, 2425, 3425, 3425, 3425};
  WallDrawing d(wall, in);
  d.DrawWallBody();
  const int textY = Z::DrawY(-155);
  EXPECT_EQ(ReadRulerText(box, Z::DrawLen(100), [&](const gfx::DrawOp& o) { return o.y1 == textY && o.y2 == textY; }),
            "W=12,5");  // in the user's number format
}

TEST_F(WallDrawingTest, BoardFastenersWithoutAFrameSitAtMinus42AndMinus68) {
  View(1);
  in.Variant = 20;
  in.LayerA = {"40", "0", "0"};
  in.LayerN = {"0", "0", "0"};
  wall.LayerThickness = {400, 0, 400, 0, 0, 0};
  wall.LayerPos = {2200, 2600, 2600, 3000, 3000, 3000, 3000};
  LoggingDrawing d(wall, in);
  d.DrawBoardFasteners();
  EXPECT_EQ(wall.RevealLining, -10);
  std::vector<double> pies, joints;
  for (const auto& o : box.Ops()) {
    if (o.kind == LK::Circle && o.x1 == 260) pies.push_back(o.y1);
    if (o.kind == LK::Line && o.y1 == o.y2 && o.x1 == 260 && o.x2 == 300) joints.push_back(o.y1);
  }
  EXPECT_EQ(pies, (std::vector<double>{-42, -68}));
  EXPECT_EQ(joints, (std::vector<double>{-55}));
}

TEST_F(WallDrawingTest, FixingBracketFastenersWithAndWithoutFrame) {
  View(1);
  wall.LayerThickness = {100, 0, 125, 1000, 125, 0};
  wall.LayerPos = {2200, 2300, 2300, 2425, 3425, 3550, 3550};
  in.FrameValue = 1000;
  LoggingDrawing d(wall, in);
  d.DrawFixingBracket();
  std::vector<double> lengths;
  for (const auto& o : box.Ops())
    if (o.kind == LK::Line && o.y1 == o.y2 && o.y1 == -60) lengths.push_back(o.x2 - o.x1);
  // Through the A-side boards (12.5 + 10 rounds to 22) and the N side.
  EXPECT_EQ(lengths, (std::vector<double>{22, -22}));
  EXPECT_EQ(box.Ops()[0].x1, 217 - 8);  // the bracket moved in by the pen
}

TEST_F(WallDrawingTest, FrameER3FastenerLengthAndDirection) {
  View(1);
  struct Case {
    const char* frame;
    std::int32_t depth;
    bool mirrored;
    double endY;  // shank end: up (90) from the casing line, down (270) when mirrored
  } cases[] = {
      {"50 mm", 500, false, -50},
      {"50 mm: 50 mm", 1050, false, -63},  // deeper than two first studs
      {"50 mm", 500, true, 50},
  };
  for (const Case& c : cases) {
    box.Cls();
    in.FrameText = c.frame;
    wall.LayerThickness[kFrameDepth] = c.depth;
    WallDrawing d(wall, in);
    d.DrawFrameER3(0, c.mirrored);
    const gfx::DrawOp* shank = nullptr;
    for (size_t i = 1; i < box.Ops().size(); ++i)
      if (box.Ops()[i - 1].kind == LK::Circle) shank = &box.Ops()[i];
    ASSERT_NE(shank, nullptr) << c.frame;
    EXPECT_EQ(shank->x1, 285);
    EXPECT_EQ(shank->y2, c.endY) << c.frame;
  }
  box.Cls();
  in.FrameText = "0 mm";
  WallDrawing d(wall, in);
  d.DrawFrameER3(0, false);
  for (const auto& o : box.Ops()) EXPECT_NE(o.kind, LK::Circle);
}

TEST_F(WallDrawingTest, WaveBandLoopsAndSlabHatching) {
  View(10);
  WallDrawing d(wall, in);
  d.DrawWaveBand(-60);
  std::vector<gfx::DrawOp> arcs = OfKind(LK::Circle);
  ASSERT_EQ(arcs.size(), 36u);  // three arcs in each of twelve loops
  const double pi = wall.Pi;
  EXPECT_EQ(arcs[0].x1, 2200);
  EXPECT_EQ(arcs[0].y1, -550);
  EXPECT_DOUBLE_EQ(*arcs[0].start, 0);
  EXPECT_DOUBLE_EQ(*arcs[0].end, pi / 2);
  EXPECT_DOUBLE_EQ(*arcs[1].start, pi);
  EXPECT_DOUBLE_EQ(*arcs[1].end, 2 * pi);
  EXPECT_EQ(arcs[1].y1, -520);  // the first loop is shallower: b - 5 = y + 8
  EXPECT_EQ(arcs[4].y1, -450);  // then y + 15
  for (const auto& a : arcs) {
    EXPECT_EQ(a.colour, 0);
    EXPECT_EQ(a.radius, 40);
  }

  box.Cls();
  d.DrawSlab(0);
  const auto filled = OfKind(LK::FilledBox);
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0].colour, kWallSlabGrey);
  EXPECT_EQ(filled[0].y1, -800);
  EXPECT_EQ(filled[0].y2, -400);
  int dotted = 0, hatch = 0;
  for (const auto& o : OfKind(LK::Line)) {
    if (o.pen.drawStyle == gfx::vbDot) ++dotted;
    if (o.y1 != o.y2 && o.x1 != o.x2) {
      ++hatch;
      EXPECT_GE(o.x1, -100);
      EXPECT_LE(o.x2, 5100);
      EXPECT_DOUBLE_EQ(o.x2 - o.x1, o.y1 - o.y2);  // rising at 45 degrees
    }
  }
  EXPECT_EQ(dotted, 2);
  EXPECT_EQ(hatch, 23);  // k from -500 by 240 while k <= 5100; the first is clipped to a point
  EXPECT_EQ(box.DrawStyle(), gfx::vbSolid);
}

TEST_F(WallDrawingTest, FlangeSpacersAndTheirLabelOnlyWithAGap) {
  View(10);
  wall.LayerThickness[kFlangeGap] = 25;
  wall.LayerPos = {2200, 2225, 2425, 2425, 2925, 3125, 3125};
  WallDrawing d(wall, in);
  d.DrawFlangeSpacers();
  const auto boxes = OfKind(LK::FilledBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].colour, kWallLightGrey);
  EXPECT_EQ(boxes[0].x2, 2225);
  EXPECT_EQ(boxes[1].x2, 3125);
  EXPECT_EQ(box.ForeColor(), kWallLightGrey);  // left as it was set
  box.Cls();
  RulerFont();
  d.LabelFlangeSpacers();
  // The key stands for the missing text; it ends at x = 200 and both
  // leaders run to its end.
  const std::string key = "lblFill";
  const int start = 2000 - vb::Len(key) * Z::DrawLen(100.0 / 12);
  ASSERT_FALSE(box.Ops().empty());
  EXPECT_EQ(box.Ops()[0].x1, start);
  const auto& last = box.Ops().back();
  EXPECT_EQ(last.x2, 2000);
  EXPECT_EQ(last.y2, -450);
  box.Cls();
  wall.LayerThickness[kFlangeGap] = 0;
  d.DrawFlangeSpacers();
  d.LabelFlangeSpacers();
  EXPECT_TRUE(box.Ops().empty());
}

}  // namespace
