// The louvre wall: slider limits, division into modules, frame placement,
// the drawing on a picture box and the summary block of the data sheet.
// Expected values are worked out by hand from the size series of the
// types (type 1: widths 300 to 2100 in steps of 100, free widths and
// heights, joint 85 mm, no installation allowance without mounting frame;
// type 4: fixed widths 225, 325, 425, 525 ..., joint 29 mm, allowance
// -10 mm; the combination: widths 400 to 2000, heights 345 to 1995, joints
// 185 / 168 mm, allowances 100 / 93 mm without mounting frame).
#include "louvre/window/LVX_Wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/DimensionLabel_testutil.h"
#include "foundation/SPRACHEN.h"
#include "foundation/StrokeFont.h"
#include "foundation/ZEICHNEN.h"
#include "louvre/model/LouvreSelection.h"
#include "platform/os.h"
#include "platform/os_testutil.h"
#include "platform/printer.h"
#include "platform/render.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {

using lvx::WallPage;
using lvx::WallSlider;

class WallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lvx::ResetLouvreSelection();
    SetLanguage("de", SUITE_DATA_DIR "/LVXDIM.LNG");
    os::SetAppForTesting(SUITE_DATA_DIR, "LVXDIM");
    LoadStrokeFont();
  }
  void TearDown() override {
    os::SetAppForTesting("", "");
    lvx::ResetLouvreSelection();
    SetLanguage("", "");
  }
  static void Louvre(std::int32_t type) {
    lvx::LouvreSelection.DimGroup = lvx::kGroupLouvre;
    lvx::LouvreSelection.LouvreType = type;
  }
  static void Combination(const std::string& actuator) {
    lvx::LouvreSelection.DimGroup = lvx::kGroupCombination;
    lvx::LouvreSelection.LouvreType = 1;
    lvx::LouvreSelection.DamperType = 5;
    lvx::LouvreSelection.Actuator = actuator;
  }
  static WallPage Opening(const std::string& width, const std::string& height, const std::string& flow = "") {
    WallPage p;
    p.OpeningWidth = width;
    p.OpeningHeight = height;
    p.TotalFlow = flow;
    return p;
  }
  // The drawing as a PNG in the test's output folder, to look at.
  static void WritePngForLooking(const gfx::Surface& s) {
    if (const char* dir = std::getenv("LVX_WALL_PNG")) gfx::WritePng(s, std::string(dir) + "/wall.png");
  }
  static std::string Range(const WallSlider& s) {
    return std::to_string(s.Min) + ".." + std::to_string(s.Max) + " = " + std::to_string(s.Value) +
           (s.Visible ? " shown" : " hidden");
  }
};

// ---- Slider limits ------------------------------------------------------------------

TEST_F(WallTest, TheSliderAcrossFollowsTheOpeningWidth) {
  const struct {
    const char* width;
    std::int32_t before;  // the slider's value before
    const char* range;
  } cases[] = {
      // Narrower than the smallest module: no module at all.
      {"250", 3, "0..0 = 0 hidden"},
      {"", 3, "0..0 = 0 hidden"},
      // 600 + 85 = 685 holds one module of 300 + 85: one, hidden.
      {"600", 3, "1..1 = 1 hidden"},
      // 2085 holds five of 385; one of 2100 + 85 fills it: 1 to 5.
      {"2000", 3, "1..5 = 3 shown"},
      {"2000", 9, "1..5 = 5 shown"},
      // 5085 holds 13 of 385, three of 2185 fill it: 3 to 13, cut to 3..8.
      {"5000", 1, "3..8 = 3 shown"},
  };
  for (const auto& c : cases) {
    Louvre(1);
    WallPage p = Opening(c.width, "1000");
    p.NumB.Value = c.before;
    lvx::SetWallSliderLimits(p);
    EXPECT_EQ(Range(p.NumB), c.range) << c.width << " from " << c.before;
  }
}

TEST_F(WallTest, ASliderNeverOffersMoreThanSixCounts) {
  for (const char* size : {"3000", "5000", "8000", "12000", "20000"}) {
    for (std::int32_t group : {0, 2}) {
      lvx::ResetLouvreSelection();
      if (group == 0)
        Louvre(1);
      else
        Combination("std");
      WallPage p = Opening(size, size);
      lvx::SetWallSliderLimits(p);
      for (const WallSlider* s : {&p.NumB, &p.NumH}) {
        EXPECT_LE(s->Max - s->Min + 1, 6) << size << " group " << group << " " << Range(*s);
        EXPECT_GE(s->Value, s->Min);
        EXPECT_LE(s->Value, s->Max);
      }
    }
  }
  // 20000 + 85 over modules of 385 would be 52.
  Louvre(1);
  WallPage p = Opening("20000", "1000");
  lvx::SetWallSliderLimits(p);
  EXPECT_EQ(Range(p.NumB), "10..15 = 10 shown");  // 20085 needs ten of 2185
}

TEST_F(WallTest, ACombinationWithAnotherActuatorThanStdOrFOffersAtMostTwoModulesAcross) {
  // 4900 + 185 = 5085: eight modules of 400 + 185, three of 2000 + 185.
  const struct {
    const char* actuator;
    const char* across;
  } cases[] = {
      {"std", "3..8 = 3 shown"},
      {"F", "3..8 = 3 shown"},
      // At most two, fewer than the three needed: two, hidden.
      {"S20", "1..2 = 2 hidden"},
      {"L15", "1..2 = 2 hidden"},
  };
  for (const auto& c : cases) {
    Combination(c.actuator);
    WallPage p = Opening("5000", "3000");
    lvx::SetWallSliderLimits(p);
    EXPECT_EQ(Range(p.NumB), c.across) << c.actuator;
    // Down the actuator does not count: 2907 + 168 = 3075 holds five of
    // 345 + 168; 3075 / (1995 + 168) = 1.42 gives the minimum 1.
    EXPECT_EQ(Range(p.NumH), "1..5 = 1 shown") << c.actuator;
  }
  // 3900 + 185 = 4085 is filled by two modules of 2185: the maximum 2
  // equals that count, so the slider is hidden at 2.
  Combination("S20");
  WallPage p = Opening("4000", "1000");
  lvx::SetWallSliderLimits(p);
  EXPECT_EQ(Range(p.NumB), "1..2 = 2 hidden");
}

TEST_F(WallTest, TheSelectionIsLeftAsItWas) {
  Louvre(1);
  lvx::LouvreSelection.Width = 777;
  lvx::LouvreSelection.Height = 555;
  lvx::LouvreSelection.WidthIndex = 4;
  lvx::LouvreSelection.FreeArea = 0.25;
  WallPage p = Opening("2000", "1000", "3000");
  lvx::SetWallSliderLimits(p);
  ASSERT_EQ(p.WidthDeli, "2000");  // the division ran too: one module
  EXPECT_EQ(lvx::LouvreSelection.Width, 777);
  EXPECT_EQ(lvx::LouvreSelection.Height, 555);
  EXPECT_EQ(lvx::LouvreSelection.WidthIndex, 4);
  EXPECT_EQ(lvx::LouvreSelection.FreeArea, 0.25);
}

// ---- Division -----------------------------------------------------------------------

TEST_F(WallTest, AThousandCubicMetresOverThreeByOneModulesGiveThreeHundredAndThirtyThreeEach) {
  Louvre(1);
  WallPage p = Opening("2000", "500", "1000");
  p.NumB.Value = 3;
  lvx::SetWallSliderLimits(p);
  ASSERT_EQ(p.NumB.Value, 3);
  ASSERT_EQ(p.NumH.Value, 1);
  EXPECT_EQ(p.SingleVol, "333");
  // 2000 less two joints of 85; a third of it, a free width of the type.
  EXPECT_EQ(p.BmErg, "1830");
  EXPECT_EQ(p.WidthSymm, "610");
  EXPECT_EQ(p.WidthDeli, "610");
  EXPECT_EQ(p.GapWidth, "0");
  EXPECT_EQ(p.HmErg, "500");
  EXPECT_EQ(p.HeightDeli, "500");
  EXPECT_EQ(p.GapHeight, "0");
  EXPECT_TRUE(p.Drawable());
}

TEST_F(WallTest, AnOpeningOfTwoHundredGivesAQuestionMark) {
  Louvre(1);
  WallPage p = Opening("200", "500", "1000");
  p.NumB.Value = 1;
  p.NumH.Value = 1;
  lvx::DivideWall(p);
  EXPECT_EQ(p.BmErg, "?");
  EXPECT_EQ(p.WidthSymm, "?");
  EXPECT_EQ(p.WidthDeli, "?");
  EXPECT_EQ(p.GapWidth, "?");
  EXPECT_EQ(p.HmErg, "500");
  EXPECT_FALSE(p.Drawable());
  // 201 is divided, though no series width is as small.
  p.OpeningWidth = "201";
  lvx::DivideWall(p);
  EXPECT_EQ(p.BmErg, "201");
  EXPECT_EQ(p.WidthSymm, "201");
  EXPECT_EQ(p.WidthDeli, "?");
  // Without modules there is no volume per module.
  p.NumB.Value = 0;
  lvx::DivideWall(p);
  EXPECT_EQ(p.SingleVol, "");
  EXPECT_EQ(p.BmErg, "?");
}

TEST_F(WallTest, ATypeWithoutFreeWidthsTakesTheNextSmallerSeriesWidthAndLeavesAGap) {
  Louvre(4);
  WallPage p = Opening("1000", "600", "1001");
  p.NumB.Value = 2;
  p.NumH.Value = 1;
  lvx::DivideWall(p);
  // 1000 + 10 of the allowance, less one joint of 29; half of it is 490,
  // the series has 425 below it.
  EXPECT_EQ(p.BmErg, "981");
  EXPECT_EQ(p.WidthSymm, "490");
  EXPECT_EQ(p.WidthDeli, "425");
  EXPECT_EQ(p.GapWidth, "131");
  EXPECT_EQ(p.SingleVol, "500");
  // In the opening the frame takes the joint instead: 1000 - 29 - 29.
  p.FrameInOpening = true;
  lvx::DivideWall(p);
  EXPECT_EQ(p.BmErg, "942");
  EXPECT_EQ(p.WidthSymm, "471");
  EXPECT_EQ(p.WidthDeli, "425");
  EXPECT_EQ(p.GapWidth, "92");
}

TEST_F(WallTest, AMountingFrameFixesTheFramePlacementOnTheWall) {
  Louvre(1);
  WallPage p = Opening("2000", "1000");
  p.FramePlacementIndex = 1;
  p.FrameInOpening = true;
  lvx::LouvreSelection.Mounting = 1;
  lvx::UpdateFramePlacement(p);
  EXPECT_FALSE(p.FramePlacementEnabled);
  EXPECT_EQ(p.FramePlacementIndex, 0);
  EXPECT_FALSE(p.FrameInOpening);
  // The division ran on the new limits: 2000 less the mounting frame's
  // 17 mm, one module (the slider's minimum).
  EXPECT_EQ(p.NumB.Value, 1);
  EXPECT_EQ(p.BmErg, "1983");

  // Without a mounting frame the placement is free and stays.
  p.FramePlacementIndex = 1;
  p.FrameInOpening = true;
  lvx::LouvreSelection.Mounting = 2;
  lvx::UpdateFramePlacement(p);
  EXPECT_TRUE(p.FramePlacementEnabled);
  EXPECT_EQ(p.FramePlacementIndex, 1);
  EXPECT_TRUE(p.FrameInOpening);
  // No choice at all becomes the frame on the wall.
  p.FramePlacementIndex = -1;
  lvx::UpdateFramePlacement(p);
  EXPECT_EQ(p.FramePlacementIndex, 0);
  EXPECT_FALSE(p.FrameInOpening);
}

TEST_F(WallTest, TheSingleUnitIsAWallModuleOnlyWithTheTakenOverValues) {
  Louvre(1);
  WallPage p = Opening("2000", "500", "1000");
  p.NumB.Value = 3;
  lvx::SetWallSliderLimits(p);
  ASSERT_EQ(p.SingleVol, "333");
  EXPECT_TRUE(lvx::IsWallModule(p, "333", "610=", "500=", "3"));
  EXPECT_FALSE(lvx::IsWallModule(p, "333", "610", "500=", "3"));   // width not fixed
  EXPECT_FALSE(lvx::IsWallModule(p, "333", "610=", "500=", "1"));  // one unit only
  EXPECT_FALSE(lvx::IsWallModule(p, "334", "610=", "500=", "3"));
  EXPECT_FALSE(lvx::IsWallModule(p, "333", "610=", "510=", "3"));
}

// ---- Drawing ------------------------------------------------------------------------

gfx::Surface PictureBox() {
  gfx::Surface s;
  s.SetDeviceSize(6000, 3000);
  s.SetOuterSize(6060, 3060);
  return s;
}

int Count(const gfx::Surface& s, gfx::DrawOp::Kind kind, int width = 0, std::int32_t colour = -1) {
  int n = 0;
  for (const gfx::DrawOp& op : s.Ops())
    if (op.kind == kind && (width == 0 || op.pen.drawWidth == width) && (colour < 0 || op.colour == colour)) ++n;
  return n;
}

TEST_F(WallTest, TheWallIsDrawnWithItsOpeningDimensionsGapsAndModules) {
  Louvre(4);
  WallPage p = Opening("1000", "600", "1000");
  p.NumB.Value = 2;
  p.NumH.Value = 1;
  gfx::Surface box = PictureBox();
  box.Circle(500, 500, 100);  // something of an earlier picture
  lvx::DivideWall(p, &box);
  ASSERT_TRUE(p.Drawable());
  // The old picture is gone, the opening is a thick box from (0, 0) to
  // (1000, 600).
  EXPECT_EQ(Count(box, gfx::DrawOp::Kind::Circle), 0);
  ASSERT_EQ(Count(box, gfx::DrawOp::Kind::Box, 3), 1);
  const gfx::DrawOp* opening = nullptr;
  for (const gfx::DrawOp& op : box.Ops())
    if (op.kind == gfx::DrawOp::Kind::Box && op.pen.drawWidth == 3) opening = &op;
  EXPECT_EQ(opening->x1, WorldToX(0));
  EXPECT_EQ(opening->y1, WorldToY(0));
  EXPECT_EQ(opening->x2, WorldToX(1000));
  EXPECT_EQ(opening->y2, WorldToY(600));
  // Two modules, each an outer and an inner box.
  EXPECT_EQ(Count(box, gfx::DrawOp::Kind::Box, 1), 4);
  // Gaps of 131 across and 85 down: two grey strips.
  EXPECT_EQ(Count(box, gfx::DrawOp::Kind::FilledBox, 0, 0xC0C0C0), 2);
  EXPECT_GT(Count(box, gfx::DrawOp::Kind::Line), 8 + 20);  // corner lines and stroke glyphs

  // With the frame in the opening the first module starts at the
  // opening's corner; on the wall it moves by half of the installation
  // allowance and a joint (10 + 29 mm for this type) to the left.
  auto firstModuleLeft = [](const gfx::Surface& s) {
    for (const gfx::DrawOp& op : s.Ops())
      if (op.kind == gfx::DrawOp::Kind::Box && op.pen.drawWidth == 1) return op.x1;
    return -1.0;
  };
  const double onWall = firstModuleLeft(box);
  p.FrameInOpening = true;
  lvx::DivideWall(p, &box);
  const double inOpening = firstModuleLeft(box);
  EXPECT_EQ(inOpening, WorldToX(0));
  EXPECT_EQ(onWall, inOpening - vb::CLng(WorldToLength(39) / 2.0));
  EXPECT_LT(onWall, inOpening);

  WritePngForLooking(box);
}

TEST_F(WallTest, AWallThatCannotBeDividedClearsThePicture) {
  Louvre(1);
  WallPage p = Opening("200", "600");
  p.NumB.Value = 1;
  p.NumH.Value = 1;
  gfx::Surface box = PictureBox();
  box.PSet(1, 1);
  lvx::DivideWall(p, &box);
  EXPECT_TRUE(box.Ops().empty());
  // The drawing itself needs both sides at least 200.
  p = Opening("1000", "199");
  p.GapWidth = p.GapHeight = "0";
  p.NumB.Value = p.NumH.Value = 1;
  box.PSet(1, 1);
  lvx::DrawWall(&box, p);
  EXPECT_TRUE(box.Ops().empty());
  lvx::DrawWall(nullptr, p);  // no target: nothing happens
}

TEST_F(WallTest, OnThePrinterTheWallStandsBelowWhatThePageHolds) {
  Louvre(1);
  // A tall wall, so that its height decides the scale.
  WallPage p = Opening("1000", "2000", "1000");
  lvx::SetWallSliderLimits(p);
  ASSERT_TRUE(p.Drawable());
  gfx::Printer printer("PDF", "");
  printer.Print("a line of the sheet");
  printer.SetCurrentY(printer.ScaleHeight() / 2);
  lvx::DrawWall(&printer, p);
  const gfx::PrintedPage page = printer.CurrentPage();
  double top = 1e9;
  for (const gfx::DrawOp& op : page.ops)
    if (op.kind != gfx::DrawOp::Kind::Text) top = std::min({top, op.dy1, op.dy2});
  // The wall starts where the printed part ends, not above it.
  EXPECT_GE(top, 0.5 * printer.ScaleHeight());
  EXPECT_LT(top, 0.55 * printer.ScaleHeight());
  printer.KillDoc();
}

// The strokes of the dimension figures: what the drawing has more than the
// same drawing without a stroke font, in runs (one run a figure).
std::vector<std::vector<gfx::DrawOp>> FigureRuns(const std::vector<gfx::DrawOp>& withFont,
                                                 const std::vector<gfx::DrawOp>& withoutFont) {
  auto same = [](const gfx::DrawOp& a, const gfx::DrawOp& b) {
    return a.kind == b.kind && a.dx1 == b.dx1 && a.dy1 == b.dy1 && a.dx2 == b.dx2 && a.dy2 == b.dy2;
  };
  std::vector<std::vector<gfx::DrawOp>> runs;
  bool inRun = false;
  size_t j = 0;
  for (const gfx::DrawOp& op : withFont) {
    if (j < withoutFont.size() && same(op, withoutFont[j])) {
      ++j;
      inRun = false;
      continue;
    }
    if (!inRun) runs.emplace_back();
    inRun = true;
    runs.back().push_back(op);
  }
  return runs;
}

struct DeviceBox {
  double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
  void Add(double x, double y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
};

// Whether the segment (x1, y1)-(x2, y2) of an axis-parallel outline comes
// within `pen` of the box.
bool Crosses(const DeviceBox& b, double x1, double y1, double x2, double y2, double pen) {
  return std::max(x1, x2) >= b.left - pen && std::min(x1, x2) <= b.right + pen && std::max(y1, y2) >= b.top - pen &&
         std::min(y1, y2) <= b.bottom + pen;
}

// What crosses a figure: the edges of the opening and of the modules (in
// device twips, with half their pen's width).
std::string StrokesThroughTheFigures(const std::vector<gfx::DrawOp>& withFont,
                                     const std::vector<gfx::DrawOp>& withoutFont, double twipsPerPixel) {
  const auto runs = FigureRuns(withFont, withoutFont);
  if (runs.size() != 2) return std::to_string(runs.size()) + " figures";
  std::string crossed;
  for (size_t f = 0; f < runs.size(); ++f) {
    DeviceBox box;
    for (const gfx::DrawOp& op : runs[f]) {
      box.Add(op.dx1, op.dy1);
      if (op.kind == gfx::DrawOp::Kind::Line) box.Add(op.dx2, op.dy2);
    }
    // Clear by a quarter of the figure's height at least, to be read.
    const double clearance = std::min(box.bottom - box.top, box.right - box.left) / 4;
    for (const gfx::DrawOp& op : withoutFont) {
      if (op.kind != gfx::DrawOp::Kind::Box) continue;
      const double pen = std::max(1, op.pen.drawWidth) * twipsPerPixel / 2 + clearance;
      const double l = op.dx1, t = op.dy1, r = op.dx2, b = op.dy2;
      const std::array<std::array<double, 4>, 4> edges{{{l, t, r, t}, {r, t, r, b}, {r, b, l, b}, {l, b, l, t}}};
      for (const auto& e : edges)
        if (Crosses(box, e[0], e[1], e[2], e[3], pen))
          crossed += "figure " + std::to_string(f) + " (" + std::to_string(box.left) + ", " + std::to_string(box.top) +
                     ")-(" + std::to_string(box.right) + ", " + std::to_string(box.bottom) + ") by the edge (" +
                     std::to_string(e[0]) + ", " + std::to_string(e[1]) + ")-(" + std::to_string(e[2]) + ", " +
                     std::to_string(e[3]) + ") of width " + std::to_string(op.pen.drawWidth) + "; ";
    }
  }
  return crossed;
}

// The opening's figures ("3000", "1500") stand clear of the wall: no edge
// of the opening or of a module runs through them, on the sheet's scale
// (the wall below the sheet's text, small) as on the screen's.
TEST_F(WallTest, TheDimensionFiguresStandClearOfTheWallOnTheSheetAndOnScreen) {
  Louvre(1);
  ostest::TempDir fontless;  // a program folder whose stroke font has no glyphs
  fontless.Write("STD.VGF", "");
  struct Case {
    const char* width;
    const char* height;
    int across, down;
  };
  for (const Case& c : {Case{"3000", "1500", 3, 2}, Case{"2000", "1500", 3, 2}, Case{"1000", "2000", 1, 2},
                        Case{"2000", "400", 2, 1}, Case{"600", "600", 1, 1}}) {
    SCOPED_TRACE(std::string(c.width) + " x " + c.height);
    WallPage p = Opening(c.width, c.height, "1000");
    p.NumB.Value = c.across;
    p.NumH.Value = c.down;
    lvx::DivideWall(p);
    ASSERT_TRUE(p.Drawable());

    auto sheet = [&](bool font) {
      os::SetAppForTesting(font ? SUITE_DATA_DIR : fontless.path(), "LVXDIM");
      LoadStrokeFont();
      gfx::Printer printer("PDF", "");
      // Where the sheet's text ends and the wall begins.
      printer.Print("a line of the sheet");
      printer.SetCurrentY(printer.ScaleHeight() * 115 / 300);
      lvx::DrawWall(&printer, p);
      std::vector<gfx::DrawOp> ops = printer.CurrentPage().ops;
      printer.KillDoc();
      return ops;
    };
    auto screen = [&](bool font) {
      os::SetAppForTesting(font ? SUITE_DATA_DIR : fontless.path(), "LVXDIM");
      LoadStrokeFont();
      gfx::Surface box = PictureBox();
      lvx::DrawWall(&box, p);
      return box.Ops();
    };
    gfx::Printer probe("PDF", "");
    const double printerPixel = probe.TwipsPerPixel();
    probe.KillDoc();
    EXPECT_EQ(StrokesThroughTheFigures(sheet(true), sheet(false), printerPixel), "");
    EXPECT_EQ(StrokesThroughTheFigures(screen(true), screen(false), 15), "");
  }
  os::SetAppForTesting(SUITE_DATA_DIR, "LVXDIM");
  LoadStrokeFont();
}

// The opening's width dimension as drawn (drawn first, before the
// height's): its figure, the ops the drawing has more than the one without
// a font, then its line, ticks and arrows up to the height's figure; what
// of these runs through the figure, and where the figure ends across.
struct WidthDimension {
  std::string through;
  double left = 1e18, right = -1e18;
};
WidthDimension TheWidthDimension(const std::vector<gfx::DrawOp>& withFont, const std::vector<gfx::DrawOp>& withoutFont) {
  auto same = [](const gfx::DrawOp& a, const gfx::DrawOp& b) {
    return a.kind == b.kind && a.dx1 == b.dx1 && a.dy1 == b.dy1 && a.dx2 == b.dx2 && a.dy2 == b.dy2;
  };
  size_t start = 0;
  while (start < withFont.size() && start < withoutFont.size() && same(withFont[start], withoutFont[start])) ++start;
  if (start >= withoutFont.size()) return {"no figure drawn"};
  size_t figureEnd = start;
  while (figureEnd < withFont.size() && !same(withFont[figureEnd], withoutFont[start])) ++figureEnd;
  size_t k = 0;
  while (figureEnd + k < withFont.size() && start + k < withoutFont.size() &&
         same(withFont[figureEnd + k], withoutFont[start + k]))
    ++k;
  WidthDimension d;
  d.through = dimtest::LinesThroughTheLabel(
      {withFont.begin() + static_cast<long>(start), withFont.begin() + static_cast<long>(figureEnd + k)},
      {withoutFont.begin() + static_cast<long>(start), withoutFont.begin() + static_cast<long>(start + k)});
  for (size_t i = start; i < figureEnd; ++i) {
    d.left = std::min({d.left, withFont[i].dx1, withFont[i].dx2});
    d.right = std::max({d.right, withFont[i].dx1, withFont[i].dx2});
  }
  return d;
}

// A narrow, tall louvre (300 mm of type 1, 1000 or 2000 mm high on the
// screen, 4000 mm on the sheet) leaves its width's figure no room between
// the arrow heads: the figure stands beside the line's end, on the page or
// picture, and nothing of its line runs through it; a wide one keeps its
// figure in the line.
TEST_F(WallTest, AWidthTooNarrowForItsFigurePutsTheFigureBesideItsLine) {
  Louvre(1);
  ostest::TempDir fontless;  // a program folder whose stroke font has no glyphs
  fontless.Write("STD.VGF", "");
  struct Case {
    const char* width;
    const char* height;
  };
  for (const Case& c : {Case{"2000", "1500"}, Case{"300", "1000"}, Case{"300", "2000"}, Case{"300", "4000"}}) {
    SCOPED_TRACE(std::string(c.width) + " x " + c.height);
    WallPage p = Opening(c.width, c.height, "1000");
    lvx::SetWallSliderLimits(p);
    ASSERT_TRUE(p.Drawable());
    double sheetWidth = 0;
    auto sheet = [&](bool font) {
      os::SetAppForTesting(font ? SUITE_DATA_DIR : fontless.path(), "LVXDIM");
      LoadStrokeFont();
      gfx::Printer printer("PDF", "");
      printer.Print("a line of the sheet");
      printer.SetCurrentY(printer.ScaleHeight() * 115 / 300);
      lvx::DrawWall(&printer, p);
      sheetWidth = printer.ScaleWidth();
      std::vector<gfx::DrawOp> ops = printer.CurrentPage().ops;
      printer.KillDoc();
      return ops;
    };
    double boxWidth = 0;
    auto screen = [&](bool font) {
      os::SetAppForTesting(font ? SUITE_DATA_DIR : fontless.path(), "LVXDIM");
      LoadStrokeFont();
      gfx::Surface box = PictureBox();
      lvx::DrawWall(&box, p);
      boxWidth = box.ScaleWidth();
      WritePngForLooking(box);
      return box.Ops();
    };
    const WidthDimension onSheet = TheWidthDimension(sheet(true), sheet(false));
    EXPECT_EQ(onSheet.through, "");
    EXPECT_GE(onSheet.left, 0);
    EXPECT_LE(onSheet.right, sheetWidth);
    const WidthDimension onScreen = TheWidthDimension(screen(true), screen(false));
    EXPECT_EQ(onScreen.through, "");
    EXPECT_GE(onScreen.left, 0);
    EXPECT_LE(onScreen.right, boxWidth);
  }
  os::SetAppForTesting(SUITE_DATA_DIR, "LVXDIM");
  LoadStrokeFont();
}

// ---- Summary ------------------------------------------------------------------------

TEST_F(WallTest, TheSummaryBlockPrintsEachValueBehindItsPaddedLabel) {
  Louvre(1);
  WallPage p = Opening("2000", "500", "1234567");
  p.NumB.Value = 3;
  p.NumH.Value = 1;
  p.GapWidth = "12";
  p.GapHeight = "0";
  gfx::Printer printer("PDF", "");
  lvx::PrintWallSummary(printer, p, {.SoundPower = "45,3", .Units = "3", .MountingText = "ohne Anbauteile",
                                     .FramePlacementText = "Rahmen in der Öffnung"});
  lvx::PrintWallSummary(printer, p, {.SoundPower = "<30", .Units = "6", .MountingText = "", .FramePlacementText = ""});
  std::vector<std::string> lines;
  std::vector<double> tops;
  for (const gfx::DrawOp& op : printer.CurrentPage().ops)
    if (op.kind == gfx::DrawOp::Kind::Text) {
      lines.push_back(op.text);
      tops.push_back(op.dy1);
      EXPECT_EQ(op.font.name, "Courier New");
      EXPECT_EQ(op.font.size, 10);
    }
  const std::string M(8, ' ');
  auto label = [](const char* key) { return LngTextPadded(key, 25) + ": "; };
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], M + label("txtAnzB") + "     3");
  EXPECT_EQ(lines[1], M + label("txtAnzH") + "     1");
  // Longer than six characters: its last six.
  EXPECT_EQ(lines[2], M + label("txtGesVol") + "234567 m³/h");
  // 45.3 + 10 log10(3) = 50.07
  EXPECT_EQ(lines[3], M + label("txtGesLW") + "  50,1 dB(A)");
  EXPECT_EQ(lines[4], M + label("txtAnbaut") + "ohne Anbauteile");
  EXPECT_EQ(lines[5], M + label("txtAnbauart") + "Rahmen in der Öffnung");
  EXPECT_EQ(lines[6], M + label("txtGapsize") + "12 mm, 0 mm " + LngText("txtGreyMark"));
  // An empty line follows the block.
  EXPECT_DOUBLE_EQ(tops[7] - tops[6], 2 * (tops[1] - tops[0]));
  // 30 + 10 log10(6) = 37.78, still an upper bound.
  EXPECT_EQ(lines[10], M + label("txtGesLW") + " <37,8 dB(A)");
  for (const char* key : {"txtAnzB", "txtAnzH", "txtGesVol", "txtGesLW", "txtAnbaut", "txtAnbauart", "txtGapsize",
                          "txtGreyMark"})
    EXPECT_NE(LngText(key), key) << key;
  printer.KillDoc();
}

}  // namespace
