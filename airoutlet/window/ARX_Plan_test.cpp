// The main window's picture: schematic plan, the selected result's plan to
// scale and the schematic room plan's dimensions, read back from the
// recording through a font whose glyphs spell their own codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "airoutlet/window/ARX_Drawing.h"
#include "airoutlet/window/arx_testutil.h"
#include "platform/forms_input.h"
#include "platform/render.h"

namespace {

using Kind = gfx::DrawOp::Kind;

// Glyph k: a stroke from the pen position 128 - k units across the text
// direction and a second one a full cell long beside it, each ending in a
// dot. The ratio of the two lengths gives the code back.
void SpellingFont() {
  // This replaces the global font, so it has to run before the drawing whose labels are read.
  auto& f = ZEICHNEN::StrokeFont;
  f = {};
  std::int16_t n = 0;
  auto add = [&](int x, int y) {
    f.GlyphPointX[static_cast<size_t>(n)] = static_cast<std::int16_t>(x);
    f.GlyphPointY[static_cast<size_t>(n++)] = static_cast<std::int16_t>(y);
  };
  for (int k = 0; k <= 255; ++k) {
    f.GlyphStart[static_cast<size_t>(k)] = n;
    // Codes outside 33 to 127 get no points, so such characters leave nothing in the recording.
    // 'A' (65) gets strokes of 63 and 128 units.
    if (k >= 33 && k <= 127) {
      add(0, 128);
      add(0, k);
      add(-1, 128);
      add(1, 0);
    }
  }
  f.GlyphStart[256] = n;
  f.GlyphPointCount = n;
}

struct Label {
  std::string text;
  std::int32_t colour;
};

// The labels of the recording in drawing order.
std::vector<Label> Labels(const gfx::Surface& s) {
  std::vector<Label> out;
  const auto& ops = s.Ops();
  // A stroke is a line with a dot exactly on its end, which tells the parts of a glyph from plain
  // lines.
  auto stroke = [&](size_t i) {
    return i + 1 < ops.size() && ops[i].kind == Kind::Line && ops[i + 1].kind == Kind::Point &&
           ops[i + 1].x1 == ops[i].x2 && ops[i + 1].y1 == ops[i].y2;
  };
  auto len = [&](size_t i) { return std::hypot(ops[i].x2 - ops[i].x1, ops[i].y2 - ops[i].y1); };
  bool inRun = false;
  for (size_t i = 0; i < ops.size(); ++i) {
    // Two strokes in a row, four operations, make one character. Characters that follow each other
    // directly join into one label; any other operation ends it.
    if (stroke(i) && stroke(i + 2)) {
      if (!inRun) out.push_back({"", ops[i].colour});
      // Both lengths carry the same text scale, so it cancels out: for 'A' 128 - 63 * 128 / 128 =
      // 65. Rounding takes up small coordinate errors.
      out.back().text += static_cast<char>(std::lround(128 - len(i) * 128 / len(i + 2)));
      inRun = true;
      i += 3;
    } else {
      inRun = false;
    }
  }
  return out;
}

bool HasLabel(const std::vector<Label>& ls, const std::string& t) {
  return std::any_of(ls.begin(), ls.end(), [&](const Label& l) { return l.text == t; });
}

// Starts the main window for each test and reads its plan back from the operations recorded on
// Picture1. The options are global, so SetUp sets the grid size and shape the tests rely on.
class PlanTest : public ArxTest {
 protected:
  void SetUp() override {
    ArxTest::SetUp();
    std::filesystem::copy_file(SUITE_DATA_DIR "/STD.VGF", dir / "STD.VGF");
    w = &Start();
    OutletOptions.GridSize = 0;
    OutletOptions.RoundShape = 0;
  }
  // The room of the worked example with one selected result row.
  void SelectRow(const std::vector<std::string>& cells, bool supply = true) {
    w->Text2[0].SetText("8");
    w->Text2[1].SetText("6");
    w->Text2[2].SetText("3");
    if (supply) w->optZu.SetValue(true);
    auto& g = w->FGErgebnis;
    if (g.Cols() < 14) g.SetCols(14);
    g.SetRows(3);
    // Cleared first, so a call with fewer cells leaves nothing of an earlier row.
    for (int c = 0; c < 14; ++c) g.SetTextMatrix(2, c, "");
    // Grid columns in the order of kExample, so cells may hold ten texts at most. Columns 4, 5, 8
    // and 9 stay empty because DrawPlan does not read them.
    const int cols[] = {0, 1, 2, 3, 6, 7, 10, 11, 12, 13};
    for (size_t i = 0; i < cells.size(); ++i) g.SetTextMatrix(2, cols[i], cells[i]);
    g.SetRow(2);
  }
  gfx::Surface& Pic() { return w->Picture1.Surface(); }
  static std::vector<gfx::DrawOp> OfKind(const gfx::Surface& s, Kind k) {
    std::vector<gfx::DrawOp> v;
    for (const auto& o : s.Ops())
      if (o.kind == k) v.push_back(o);
    return v;
  }
  // The schematic plan has dotted lines and the plan to scale has none, so this count tells which
  // one was drawn.
  static int Dotted(const gfx::Surface& s) {
    return static_cast<int>(std::count_if(s.Ops().begin(), s.Ops().end(), [](const gfx::DrawOp& o) {
      return o.pen.drawStyle == gfx::vbDot;
    }));
  }
  ARX* w = nullptr;
};

// Num, Typ, Var, Siz, NA, NB, A, B, WA, WB
const std::vector<std::string> kExample = {"6", "3", "0", "0", "3", "2", "2.4", "3", "1.5", "1.6"};

// The distances add up to the room: 1.6 + 2 * 2.4 + 1.6 = 8 and 1.5 + 3 + 1.5 = 6. Expected
// centres are worked out after drawing, since WorldToX and WorldToY depend on the scale DrawPlan
// set up last.
TEST_F(PlanTest, SelectedRowPlacesEveryOutletAndLabelsTheChains) {
  SelectRow(kExample);
  SpellingFont();
  w->DrawPlan(0);
  const auto boxes = OfKind(Pic(), Kind::Box);
  ASSERT_EQ(boxes.size(), 6u);
  size_t k = 0;
  for (double x : {1.6, 4.0, 6.4})
    for (double y : {1.5, 4.5}) {
      EXPECT_NEAR((boxes[k].x1 + boxes[k].x2) / 2, ZEICHNEN::WorldToX(x), 0.5) << k;
      EXPECT_NEAR((boxes[k].y1 + boxes[k].y2) / 2, ZEICHNEN::WorldToY(y), 0.5) << k;
      ++k;
    }
  const auto labels = Labels(Pic());
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "WB,A,A,WB");
  EXPECT_EQ(labels[1].text, "WA,B,WA");
  EXPECT_EQ(Dotted(Pic()), 0);
  // The room outline with the thick pen, the room to scale.
  int thick = 0;
  for (const auto& o : Pic().Ops())
    if (o.kind == Kind::Line && o.pen.drawWidth == 2) {
      ++thick;
      EXPECT_LE(o.x1, ZEICHNEN::WorldToX(8));
    }
  EXPECT_EQ(thick, 4);
}

// Num is NA times NB in each case, so every place gets a box. With all distances 1 the longest
// chain, five outlets, takes 1 + 4 + 1 = 6 of the length of 8.
TEST_F(PlanTest, ChainTextsFollowTheCounts) {
  struct Case {
    const char *na, *nb, *num, *length, *width;
  } cases[] = {
      {"1", "1", "1", "WB+WB", "WA+WA"},
      {"2", "3", "6", "WB,A,WB", "WA,B,B,WA"},
      {"5", "4", "20", "WB,A,...,A,WB", "WA,B,...,B,WA"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> cells = kExample;
    cells[0] = c.num;
    cells[4] = c.na;
    cells[5] = c.nb;
    cells[6] = "1";
    cells[7] = "1";
    cells[8] = "1";
    cells[9] = "1";
    SelectRow(cells);
    SpellingFont();
    w->DrawPlan(0);
    const auto labels = Labels(Pic());
    ASSERT_EQ(labels.size(), 2u) << c.length;
    EXPECT_EQ(labels[0].text, c.length);
    EXPECT_EQ(labels[1].text, c.width);
    EXPECT_EQ(OfKind(Pic(), Kind::Box).size(), std::stoul(c.num));
  }
}

// The layout of 3 by 2 has six places; four outlets fill those at 1.6 and 4.0 along the length and
// leave 6.4 empty.
TEST_F(PlanTest, ARowWithFewerOutletsThanItsLayoutDrawsOnlyThoseItCounts) {
  std::vector<std::string> cells = kExample;
  cells[0] = "4";
  SelectRow(cells);
  w->DrawPlan(0);
  EXPECT_EQ(OfKind(Pic(), Kind::Box).size(), 4u);
}

TEST_F(PlanTest, AnEmptyNumCellDrawsTheRoomOnly) {
  std::vector<std::string> cells = kExample;
  cells[0] = "";
  SelectRow(cells);
  w->DrawPlan(0);
  EXPECT_TRUE(OfKind(Pic(), Kind::Box).empty());
  // The four operations are the walls: drawing stops before symbols and dimensions.
  EXPECT_EQ(Pic().Ops().size(), 4u);
}

TEST_F(PlanTest, ExtractAirOrNoRoomGivesTheSchematicPlan) {
  SelectRow(kExample, false);
  w->optZu.SetValue(false);
  w->DrawPlan(0);
  EXPECT_EQ(Dotted(Pic()), 4);

  // Supply air is switched on again below, so the missing room size alone causes the schematic
  // plan. Empty sizes fall back to 3, which the outline's right edge shows.
  w->Text2[0].SetText("");
  w->Text2[1].SetText("");
  w->optZu.SetValue(true);
  w->DrawPlan(0);
  EXPECT_EQ(Dotted(Pic()), 4);
  double maxX = 0;
  for (const auto& o : Pic().Ops())
    if (o.kind == Kind::Line && o.pen.drawWidth == 2) maxX = std::max({maxX, o.x1, o.x2});
  EXPECT_EQ(maxX, ZEICHNEN::WorldToX(3));
}

// Colours are numbers with red in the lowest byte, so 255 is red. Columns 0 and 14 name no
// dimension and must leave all of them black.
TEST_F(PlanTest, RoomPlanHighlightsTheNamedColumnAndRestoresTheColour) {
  struct Case {
    int column;
    const char* red;  // "" when no dimension is red
  } cases[] = {{7, "BREITE"}, {6, "LAENGE"}, {13, "WB"}, {12, "WA"}, {10, "A"}, {11, "B"}, {0, ""}, {14, ""}};
  for (const Case& c : cases) {
    SpellingFont();
    Pic().SetForeColor(0x123456);
    ZEICHNEN::DrawRoomPlan(Pic(), c.column, 6, 4, 0, false, 3, false);
    EXPECT_EQ(Pic().ForeColor(), 0x123456);
    int redLabels = 0;
    for (const Label& l : Labels(Pic())) {
      if (l.text == "txtWidths") {
        EXPECT_EQ(l.colour, 0x123456) << "the caption keeps the target's colour";
      } else if (l.colour == 255) {
        ++redLabels;
        EXPECT_EQ(l.text, c.red) << c.column;
      } else {
        EXPECT_EQ(l.colour, 0) << l.text;
      }
    }
    // For "" the first character is the terminating zero, which makes the expected count 0. Labels
    // left over from the pass before would also upset this count.
    EXPECT_EQ(redLabels, *c.red ? 1 : 0) << c.column;
  }
}

// A single row has no distance to a next row, so B goes away while WA stays. The solid style at
// the end shows that the dotted pen does not carry over into later drawing.
TEST_F(PlanTest, RoomPlanRowsOfOutletsAndTheBDimension) {
  for (bool single : {false, true}) {
    SpellingFont();
    ZEICHNEN::DrawRoomPlan(Pic(), 0, 6, 4, 0, false, 3, single);
    EXPECT_EQ(OfKind(Pic(), Kind::Box).size(), single ? 2u : 4u);
    EXPECT_EQ(HasLabel(Labels(Pic()), "B"), !single);
    EXPECT_TRUE(HasLabel(Labels(Pic()), "WA"));
    EXPECT_TRUE(HasLabel(Labels(Pic()), "txtWidths"));
    EXPECT_EQ(Pic().DrawStyle(), gfx::vbSolid);
  }
}

// The two requests differ in length alone, so the mark must hang on that exact value. 65280 is
// pure green, and the pen width has to be back at 1 afterwards.
TEST_F(PlanTest, OnlyTheOneFixedRequestGetsTheGreenMark) {
  for (double length : {67.89, 67.8}) {
    SpellingFont();
    ZEICHNEN::DrawRoomPlan(Pic(), 11, length, 23.45, 625, false, 4, false);
    const auto labels = Labels(Pic());
    const bool mark = HasLabel(labels, "QOX");
    EXPECT_EQ(mark, length == 67.89);
    int green = 0;
    for (const auto& o : Pic().Ops())
      if (o.colour == 65280) {
        ++green;
        EXPECT_EQ(o.pen.drawWidth, 3);
      }
    EXPECT_EQ(green > 0, mark);
    EXPECT_EQ(Pic().DrawWidth(), 1);
  }
}

TEST_F(PlanTest, ProductPictureIsCentredUndistortedOrAbsent) {
  w->Picture2.SetPicture(gfx::Picture());
  // The line leaves something to erase: an empty recording then proves that DrawPlan clears the
  // surface even without a picture.
  Pic().Line(0, 0, 10, 10);
  w->DrawPlan(-1);
  EXPECT_TRUE(Pic().Ops().empty());

  w->Picture2.SetPicture(gfx::SolidPicture(40, 10, 0xFF));
  w->DrawPlan(-1);
  const auto pics = OfKind(Pic(), Kind::Picture);
  ASSERT_EQ(pics.size(), 1u);
  const auto& p = pics[0];
  const double w1 = Pic().ScaleWidth(), h1 = Pic().ScaleHeight();
  const double w2 = w->Picture2.ScaleWidth(), h2 = w->Picture2.ScaleHeight();
  const double dw = p.x2 - p.x1, dh = p.y2 - p.y1;
  // DrawPlan rounds the scaled side and truncates the offsets, so the comparisons here allow small
  // differences.
  EXPECT_NEAR(dw / dh, w2 / h2, 0.01);
  EXPECT_TRUE(std::abs(dw - w1) < 1 || std::abs(dh - h1) < 1);
  EXPECT_NEAR(p.x1, std::trunc((w1 - dw) / 2), 1);
  EXPECT_NEAR(p.y1, std::trunc((h1 - dh) / 2), 1);
}

// The small picture beside the neck list shows the type's picture whole,
// scaled into the box in its own proportions, not its top left corner.
TEST_F(PlanTest, TheTypePictureBesideTheNeckListIsScaledIntoItsBox) {
  std::filesystem::copy(SUITE_DATA_DIR "/IMAGES", dir / "IMAGES", std::filesystem::copy_options::recursive);
  ASSERT_GT(w->List1.ListCount(), 0);
  ui::user::Focus(w->List1);
  ui::user::SelectItem(w->List1, 0);
  ASSERT_FALSE(w->Picture2.Picture().Empty()) << "no picture for " << w->List1.List(0);
  const gfx::Picture& picture = w->Picture2.Picture();
  const gfx::Surface& box = w->Picture2.Surface();
  const auto pics = OfKind(box, Kind::Picture);
  ASSERT_EQ(pics.size(), 1u);
  const auto& p = pics[0];
  const double bw = box.ScaleWidth(), bh = box.ScaleHeight();
  EXPECT_GE(p.x1, -0.5);
  EXPECT_GE(p.y1, -0.5);
  EXPECT_LE(p.x2, bw + 0.5);
  EXPECT_LE(p.y2, bh + 0.5);
  // One side has to fill the box. Together with the bounds above, this rules out a picture that is
  // cropped or drawn too small.
  EXPECT_TRUE(std::abs((p.x2 - p.x1) - bw) < 1 || std::abs((p.y2 - p.y1) - bh) < 1);
  EXPECT_NEAR((p.x2 - p.x1) / (p.y2 - p.y1), static_cast<double>(picture.PixelWidth()) / picture.PixelHeight(), 0.02);
  EXPECT_GT(picture.PixelWidth() * 15.0, bw) << "the test wants a picture larger than the box";
}

TEST_F(PlanTest, WritesThePlanOfTheExampleAsPng) {
  SelectRow(kExample);
  w->DrawPlan(0);
  const std::string png = dir / "plan.png";
  gfx::WritePng(Pic(), png);
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  // With ARX_PLAN_PNG set, both pictures are also written to that path for viewing; otherwise
  // getenv returns null and only the copies in the test folder exist.
  if (const char* out = std::getenv("ARX_PLAN_PNG")) gfx::WritePng(Pic(), out);
  // The schematic plan beside it, for a look at the dimensions.
  ZEICHNEN::DrawRoomPlan(Pic(), 11, 6, 4, 0, true, 3, false);
  gfx::WritePng(Pic(), dir / "schematic.png");
  if (const char* out = std::getenv("ARX_PLAN_PNG"))
    gfx::WritePng(Pic(), std::string(out) + ".schematic.png");
}

}  // namespace
