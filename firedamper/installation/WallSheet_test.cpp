// The installation sheet: its plausibility checks, the elements drawn per
// installation variant and per standard detail in their order, the detail
// dimensions, and the printed text block's columns.
#include "firedamper/installation/WallSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "firedamper/installation/WallDrawing.h"
#include "firedamper/installation/wall_testutil.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "platform/printer.h"
#include "platform/vbruntime.h"
#include "testsupport/testutil.h"

namespace {

using namespace walltest;
namespace Z = fdx::ZEICHNEN;
using Calls = std::vector<std::string>;

// Checks the sheet from its rules outwards: first the plausibility checks on plain values, then
// the drawing calls, view and dimensions on a picture box, then the text block as strings, and
// last whole print jobs caught by an observer. The drawing tests use LoggingDrawing, which notes
// the elements while they are still drawn. View, stroke font, language, clock and project file are
// global state, so the fixtures set what they depend on before a test draws or prints.
TEST(WallSheetTest, PlausibilityChecks) {
  // The first layers a0 and n0 are in mm, the layers array in tenths of a mm: 12.5 here is the 125
  // at indexes 2 and 4, and the frame of 100 mm is the 1000 at index 3.
  auto base = [] {
    WallCheckValues v;
    v.a0 = 12.5;
    v.n0 = 12.5;
    v.resultRows = 1;
    v.variant = 21;
    v.layers = {100, 0, 125, 1000, 125, 0};
    return v;
  };
  // The thickness rows sit right at their limits: 510 is 51 mm against the 50 mm allowed on a
  // frame, and 95 is 9.5 mm against the 10 mm that variant 23 asks of the N boards.
  struct Case {
    const char* what;
    void (*change)(WallCheckValues&);
    bool implausible;
  } cases[] = {
      {"a sound build-up", [](WallCheckValues&) {}, false},
      {"A layer 5 mm", [](WallCheckValues& v) { v.a0 = 5; }, true},
      {"A layer 5 mm, N hidden", [](WallCheckValues& v) { v.a0 = 5, v.n0Visible = false; }, true},
      {"N layer 5 mm", [](WallCheckValues& v) { v.n0 = 5; }, true},
      {"N layer 5 mm while hidden", [](WallCheckValues& v) { v.n0 = 5, v.n0Visible = false; }, false},
      {"no rows, variant 21 with N boards", [](WallCheckValues& v) { v.resultRows = 0; }, false},
      {"no rows, variant 20", [](WallCheckValues& v) { v.resultRows = 0, v.variant = 20; }, true},
      {"no rows, no N boards", [](WallCheckValues& v) { v.resultRows = 0, v.n0 = 0; }, true},
      {"A boards over 50 mm on a frame", [](WallCheckValues& v) { v.layers[2] = 510; }, true},
      {"N boards over 50 mm on a frame", [](WallCheckValues& v) { v.layers[4] = 510; }, true},
      {"thick boards, variant 20", [](WallCheckValues& v) { v.layers[2] = 510, v.variant = 20; }, false},
      {"thick boards, no frame", [](WallCheckValues& v) { v.layers[2] = 600, v.layers[3] = 0; }, false},
      {"variant 23, N boards below 10 mm", [](WallCheckValues& v) { v.variant = 23, v.layers[4] = 95; }, true},
      {"variant 23, N boards 10 mm", [](WallCheckValues& v) { v.variant = 23, v.layers[4] = 100; }, false},
  };
  for (const Case& c : cases) {
    // A fresh build-up per row, so that a change made by one row cannot decide the next.
    WallCheckValues v = base();
    c.change(v);
    EXPECT_EQ(WallBuildUpImplausible(v), c.implausible) << c.what;
  }
}

// The box is declared before the wall because StartWall(box) initialises the wall from it, and
// members are constructed in the order of their declaration.
class WallSheetDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Drops a font that an earlier test may have loaded. A test that reads texts back calls
    // RulerFont afterwards.
    Z::StrokeFont = {};
    // In tenths of a mm. The layer positions are running sums of these from 2200 on: 2200 + 100 =
    // 2300, + 0 = 2300, + 125 = 2425, + 1000 = 3425, + 125 = 3550, + 0 = 3550.
    wall.LayerThickness = {100, 0, 125, 1000, 125, 0};
    wall.RevealLining = 0;
    in.LayerA = {"12.5", "0", "0"};
    in.LayerN = {"12.5", "0", "0"};
    in.FrameText = "100 mm";
    in.FrameValue = 1000;
  }
  gfx::Surface box = PictureBox();
  WallBuildUp wall = StartWall(box);
  WallDrawingInputs in;
};

// Compares the whole list of calls, so a missing, additional or reordered element fails, not just
// a wrong one.
TEST_F(WallSheetDrawingTest, ElementsPerInstallationVariant) {
  // The empty fourth entry is a placeholder for the frame, the one element in which variants 23
  // and 21 differ. It is filled in below at index 3.
  const Calls framed = {"DrawCasingExtension", "DrawWallBody", "DrawDoublings", "", "DrawFixingBracket",
                        "DrawDamperCasing(0,0)"};
  Calls er3 = framed, er1 = framed;
  er3[3] = "DrawFrameER3(0,0)";
  er1[3] = "DrawFrameER1(0,0)";
  const Calls v20 = {"DrawJointFill(0,0)", "DrawCasingExtension", "DrawFlangeSpacers", "DrawWallBody",
                     "DrawDoublings",      "DrawBoardFasteners",  "LabelFlangeSpacers", "DrawDamperCasing(0,0)"};
  for (auto [variant, expected] : {std::pair{23, er3}, std::pair{21, er1}, std::pair{20, v20}, std::pair{22, Calls{}}}) {
    // The operations of the previous variant would otherwise still be in the box, and variant 22,
    // which comes last, could not be seen to draw nothing.
    box.Cls();
    in.Variant = variant;
    LoggingDrawing d(wall, in);
    DrawDesignerPicture(d);
    EXPECT_EQ(d.calls, expected) << variant;
    // Variant 22 follows variant 20, which left the edge at 0, so its -40 shows that the edge is
    // set anew even where no element is drawn.
    EXPECT_EQ(wall.OpeningEdgeY, variant == 20 ? 0 : -40);
    EXPECT_EQ(box.Ops().empty(), variant == 22);
  }
  // The layer positions from the flange on, and the view reaching the
  // damper's end.
  EXPECT_EQ(wall.LayerPos, (std::array<std::int32_t, 7>{2200, 2300, 2300, 2425, 3425, 3550, 3550}));
  // The damper's end at 500 plus a margin of 5, as it lies beyond the end of the wall at 355.
  EXPECT_EQ(ViewTransform.WorldMaxX, 505);
  EXPECT_EQ(ViewTransform.WorldMinY, -167);
}

TEST_F(WallSheetDrawingTest, AWallLongerThanTheDamperWidensTheView) {
  in.Variant = 21;
  // A damper of 300 mm ends before the wall, whose last position is 355 mm, so the right edge of
  // the view has to follow the wall instead.
  wall.DamperLength = 300;
  LoggingDrawing d(wall, in);
  DrawDesignerPicture(d);
  EXPECT_EQ(ViewTransform.WorldMaxX, 360);  // 3550 / 10 + 5
}

TEST_F(WallSheetDrawingTest, ElementsPerStandardDetail) {
  // Indexed by the drawing option. Coordinates in the calls are in mm, unlike the layer positions.
  // In options 0 to 4 a second damper is drawn at an offset of -75, -80 or -120, the same value at
  // which the detail's dimension line starts; options 5 to 7 have a slab in its place.
  const std::vector<Calls> expected = {
      {"DrawJointFill(0,0)", "DrawJointFill(-75,1)", "DrawBoardRect(225,0,240,-75,1)",
       "DrawBoardRect(240,0,255,-75,2)", "DrawBoardRect(305,0,320,-75,1)", "DrawBoardRect(320,0,335,-75,2)",
       "DrawDamperCasing(-75,1)", "DrawStudProfile(255,305,-55,40)", "DrawStudProfile(259,301,-15,-37)",
       "DrawDamperCasing(0,0)"},
      {"DrawJointFill(0,0)", "DrawJointFill(-75,1)", "DrawDamperCasing(-75,1)",
       "DrawStudProfile(255,305,-55,40)", "DrawStudProfile(259,301,-15,-37)", "DrawDamperCasing(0,0)"},
      {"DrawJointFill(0,0)", "DrawJointFill(-80,1)", "DrawBoardRect(220,0,230,-80,1)",
       "DrawBoardRect(360,0,370,-80,1)", "DrawDamperCasing(-80,1)", "DrawStudProfile(230,360,-39,37)",
       "DrawStudProfile(230,360,-39,-38)", "DrawDamperCasing(0,0)"},
      {"DrawFrameER1(0,0)", "DrawFrameER1(-120,1)", "DrawDamperCasing(-120,1)",
       "DrawBoardRect(230,-40,242.5,-80,1)", "DrawBoardRect(242.5,-40,255,-80,2)",
       "DrawBoardRect(305,-40,317.5,-80,1)", "DrawBoardRect(317.5,-40,330,-80,2)",
       "DrawStudProfile(255,305,-80,40)", "DrawStudProfile(259,301,-40,-37)", "DrawFastener(230,-60,40,0)",
       "DrawFastener(330,-60,40,180)", "DrawDamperCasing(0,0)"},
      {"DrawFrameER3(0,0)", "DrawFrameER3(-120,1)", "DrawDamperCasing(-120,1)",
       "DrawBoardRect(230,-40,242.5,-80,1)", "DrawBoardRect(242.5,-40,255,-80,2)",
       "DrawBoardRect(305,-40,317.5,-80,1)", "DrawBoardRect(317.5,-40,330,-80,2)",
       "DrawStudProfile(255,305,-80,40)", "DrawStudProfile(259,301,-40,-37)", "DrawFastener(230,-60,40,0)",
       "DrawFastener(330,-60,40,180)", "DrawDamperCasing(0,0)"},
      {"DrawJointFill(0,0)", "DrawSlab(0)", "DrawStudProfile(255,305,-40,35)", "DrawDamperCasing(0,0)"},
      {"DrawJointFill(0,0)", "DrawSlab(0)", "DrawBoardRect(220,-40,340,-30,1)", "DrawBoardRect(220,-30,340,-20,2)",
       "DrawDamperCasing(0,0)"},
      {"DrawWaveBand(-60)", "DrawSlab(-20)", "DrawFrameER1(0,0)", "DrawDamperCasing(0,0)"},
  };
  // The expected layer positions 2 and 5, in tenths of a mm. They are the outer faces of the wall
  // part drawn: option 0 has 2550 and 3050 for its stud from x = 255 to 305, option 2 has 2300 and
  // 3600 for studs from 230 to 360.
  const std::array<std::pair<std::int32_t, std::int32_t>, 8> positions = {{
      {2550, 3050}, {2200, 3400}, {2300, 3600}, {2300, 3550}, {2300, 3550}, {2200, 3400}, {2200, 3400}, {2300, 3550}}};
  in.Tab = 1;
  for (int option = 0; option < 8; ++option) {
    box.Cls();
    // Set again on each pass because the drawing changes the array: it leaves both doublings at 1,
    // which would shift the positions of the next option.
    wall.LayerThickness = {100, 0, 125, 1000, 125, 0};
    wall.DrawingOption = static_cast<std::int16_t>(option);
    LoggingDrawing d(wall, in);
    DrawStandardDetail(d);
    EXPECT_EQ(d.calls, expected[static_cast<size_t>(option)]) << option;
    // The detail sets the damper length itself. Option 5 has to be back at 500 after option 4 left
    // 355.
    EXPECT_EQ(wall.DamperLength, option == 4 ? 355 : 500) << option;
    EXPECT_EQ(wall.LayerPos[2], positions[static_cast<size_t>(option)].first) << option;
    EXPECT_EQ(wall.LayerPos[5], positions[static_cast<size_t>(option)].second) << option;
    // Positions come from the designer's build-up, the doublings are 1 after.
    EXPECT_EQ(wall.LayerPos[1], 2300) << option;
    EXPECT_EQ(wall.LayerThickness[kDoublingA], 1);
    EXPECT_EQ(wall.LayerThickness[kDoublingN], 1);
    // The details with a slab have no second damper below, so their view needs less room
    // downwards.
    EXPECT_EQ(ViewTransform.WorldMinY, option > 4 ? -100 : -167) << option;
    // The margin is 25 here, not the 5 of the designer's picture, which leaves room for the
    // dimension line that stands 10 beyond the damper.
    EXPECT_EQ(ViewTransform.WorldMaxX, wall.DamperLength + 25) << option;
  }
}

TEST_F(WallSheetDrawingTest, DetailDimensionsLeadWithTheirSigns) {
  // The text is not worked out from the line's ends: option 0 spans 75 and says 70, option 2 spans
  // 80 and also says 70. The literals are split after the sign because a hex escape takes in all
  // hex digits that follow, so the number would become part of it.
  struct Case {
    int option;
    double y1;
    std::string text;
  } cases[] = {
      {0, -75, "\x10" "70"}, {1, -75, "\x12" "70"}, {2, -80, "\x10" "70"},  {3, -120, "\x10" "120"},
      {4, -120, "\x10" "120"}, {5, -40, "\x11" "40"}, {6, -40, "\x11" "40"},
  };
  for (const Case& c : cases) {
    // The second argument is the damper length, and the line stands 10 beyond it, at 510.
    const Z::DimensionLine dim = StandardDetailDimension(c.option, 500);
    EXPECT_EQ(dim.X1, 510);
    EXPECT_EQ(dim.X2, 510);
    EXPECT_EQ(dim.Y1, c.y1) << c.option;
    EXPECT_EQ(dim.Y2, 0);
    EXPECT_EQ(dim.DimText, c.text) << c.option;
  }
  // Detail 7: the frame against the slab, then 40 at x = 348.
  const Z::DimensionLine last = StandardDetailDimension(7, 500);
  EXPECT_EQ(last.X1, 348);
  EXPECT_EQ(last.Y1, -40);
  EXPECT_EQ(last.DimText, "40");

  // Drawn: read the texts of detail 7 back from the vertical strokes
  // beside each dimension line (the text runs upward, d to its right).
  RulerFont();
  in.Tab = 1;
  wall.DrawingOption = 7;
  WallDrawing d(wall, in);
  DrawStandardDetail(d);
  // DrawLen and DrawX convert with the current view, so they may be used only after the drawing
  // has set it.
  const double size = Z::DrawLen(100);
  // Picks the strokes that lie wholly on one vertical and run upwards. Two dimensions share this
  // picture, and the x keeps their texts apart.
  auto at = [&](double x) {
    const int dx = Z::DrawX(x);
    return ReadRulerText(box, size, [&](const gfx::DrawOp& o) {
      return std::fabs(o.x1 - dx) < 1e-6 && std::fabs(o.x2 - dx) < 1e-6 && o.y2 < o.y1;
    });
  };
  // The texts stand 5 to the right of their lines: 510 + 5 here, and 348 + 5 for the next one.
  EXPECT_EQ(at(515), "\x11" "60");
  EXPECT_EQ(at(353), "40");
}

// The text block as a person reads it: the shipped German labels, loaded
// by the test itself (another test may have loaded a language or none).
class WallSheetTextTest : public ::testing::Test {
 protected:
  void SetUp() override { SetLanguage("de", SUITE_DATA_DIR "/FDXDIM.LNG"); }
  // The language is global, so it is unloaded for the tests that follow.
  void TearDown() override { SetLanguage("", ""); }
};

TEST_F(WallSheetTextTest, BlockColumnsAndLayerUnits) {
  WallSheetTexts s;
  s.variant = "Mrt";
  s.length = "500";
  s.frame = "100 mm";
  // The ampersand marks a shortcut key in the caption and must not reach the printed line. The
  // captions are out of order on purpose of the check: the row for index 2 has to take the caption
  // at index 2.
  s.layerCaptions = {"1. &Lage", "3. Lage", "2. Lage"};
  // A layer gets a row if either side has a thickness. Index 1 is 0 on both sides and is left out,
  // while index 2 is kept and prints 0 mm for the N side. A semicolon separates the board from its
  // sheet.
  s.layerA = {"12.5;0.5", "0", "12.5"};
  s.layerN = {"12.5", "0", "0"};
  // Doublings are numbers in tenths of a mm, unlike the layer strings: 125 prints as 12,5 mm and
  // 200 as 20 mm.
  s.doublingA = 125;
  s.doublingN = 200;
  s.remark = "  nur Beispiel ";
  const auto lines = DesignerTextBlock(s);
  // Three heading lines, then an empty line, heading and two rows for the boards, an empty line,
  // heading and row for the doublings, and an empty line before the remark.
  ASSERT_EQ(lines.size(), 3u + 4u + 3u + 2u);
  // Eight blanks of indent and a label padded to 15 characters put the colon at index 23 and the
  // value at index 25.
  EXPECT_EQ(lines[0], "        Einbauvariante : Mrt");
  EXPECT_EQ(lines[1], "        Länge          : 500 mm");  // counted in characters
  EXPECT_EQ(lines[2], "        Metallständer  : 100 mm");
  EXPECT_EQ(lines[3], "");
  // Heading and rows: colon in column 24, the A side left-aligned in a
  // column as wide as its widest entry, the N side two blanks after it;
  // every number with the decimal comma.
  for (size_t i : {4u, 5u, 6u, 8u}) EXPECT_EQ(lines[i].substr(23, 1), ":") << lines[i];
  // The widest A entry, 12,5 mm; 0,5 mm, has 15 characters, so the A column covers indexes 25 to
  // 39 and the N column begins at 42 after two blanks.
  EXPECT_EQ(lines[4], "        Beplankung     : A-Seite          N-Seite");
  EXPECT_EQ(lines[5], "        1. Lage        : 12,5 mm; 0,5 mm  12,5 mm");
  EXPECT_EQ(lines[6], "        2. Lage        : 12,5 mm          0 mm");  // the row of layer index 2
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "        Aufdopplung    : A-Seite          N-Seite");
  // The doubling row has no label, so blanks fill the 8 + 15 + 2 characters before the value.
  EXPECT_EQ(lines[9], std::string(25, ' ') + "12,5 mm          20 mm");
  for (size_t i : {4u, 5u, 6u, 8u, 9u}) {
    EXPECT_NE(lines[i].substr(25, 1), " ") << lines[i];  // the A column begins in column 26
    EXPECT_EQ(lines[i].substr(40, 2), "  ") << lines[i];
    EXPECT_NE(lines[i].substr(42, 1), " ") << lines[i];  // the N column in 43
  }
  for (const std::string& l : lines)  // no decimal point ("1. Lage" is no number)
    for (size_t at = l.find('.'); at != std::string::npos; at = l.find('.', at + 1))
      EXPECT_FALSE(at + 1 < l.size() && std::isdigit(static_cast<unsigned char>(l[at + 1]))) << l;
  EXPECT_EQ(lines[10], "");
  EXPECT_EQ(lines[11], "        Bemerkung      : nur Beispiel");
}

TEST_F(WallSheetTextTest, WallThicknessLineNoDoublingsAndOnlyNSideDoubling) {
  WallSheetTexts s;
  s.variant = "iER1";
  s.length = "400";
  s.frame = "0 mm";
  s.layerCaptions = {"a", "b", "c"};
  s.layerA = {"60", "0", "0"};
  s.layerN = {"0", "0", "0"};
  // A remark of nothing but blanks counts as empty and adds no line, nor does an absent doubling:
  // three heading lines, an empty one and the wall thickness make five.
  s.remark = "   ";
  auto lines = DesignerTextBlock(s);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[4], "        Wanddicke      : 60 mm");

  // A doubling on one side is enough for the block of empty line, heading and row, which makes
  // eight lines.
  s.doublingN = 125;
  lines = DesignerTextBlock(s);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[7], std::string(8 + 15 + 2 + 7 + 2, ' ') + "12,5 mm");  // under the N heading, the A column as wide as "A-Seite"
}

TEST_F(WallSheetTextTest, DateLineAndExplanation) {
  // The date is right-aligned to the given width: 16 characters in 20 leave four blanks in front.
  // A width that is too small, as in the next check, neither cuts the text nor fails.
  EXPECT_EQ(SheetDateLine(20, "15/Dezember 2026"), "    15/Dezember 2026");
  EXPECT_EQ(SheetDateLine(10, "15/Dezember 2026"), "15/Dezember 2026");
  // The indent is put before each line of the text, not just the first, and the line break is
  // kept.
  EXPECT_EQ(SheetExplanation("a\r\nb"), "        a\r\n        b");
}

}  // namespace

namespace {

// Prints to PDF files in a temporary folder and collects the pages of each finished job in jobs,
// where the tests read the drawing operations back.
class WallSheetPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::SetPdfFolder(dir.path());
    // Holds the date still, so that the printed date and the one a test works out cannot fall on
    // different days. The one-digit day also shows whether it is padded to two.
    vb::SetClockForTesting(vb::DateSerial(2026, 12, 5));
    SetWallSheetJobObserverForTesting([this](const std::vector<gfx::PrintedPage>& p) { jobs.push_back(p); });
    Z::StrokeFont = {};
    SetLanguage("de", SUITE_DATA_DIR "/FDXDIM.LNG");
  }
  void TearDown() override {
    SetLanguage("", "");
    // The observer captures this fixture, so it has to be removed before the fixture is destroyed.
    SetWallSheetJobObserverForTesting({});
    vb::SetClockForTesting(std::nullopt);
    gfx::SetPdfFolder("");
  }
  // The pointers lead into the page's own operations and must not be used after the page is gone.
  std::vector<const gfx::DrawOp*> Texts(const gfx::PrintedPage& page) const {
    std::vector<const gfx::DrawOp*> out;
    for (const auto& o : page.ops)
      if (o.kind == gfx::DrawOp::Kind::Text) out.push_back(&o);
    return out;
  }
  // The designer's sheet of a wall with one 12.5 mm board on each side,
  // printed for a project whose [ABOUT] section holds `about`; `more` adds
  // to the sheet's texts.
  void PrintSheetOfProject(const std::string& about, const std::function<void(WallSheetContent&)>& more = {}) {
    const std::string project = dir.path() + "/P.VYD";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // sheet reads it.
    std::ofstream(project, std::ios::binary) << "[ABOUT]\r\n" << about;
    // The project file is global and is put back after the print, as later tests would otherwise
    // name this project.
    const std::string was = gProjectFile;
    gProjectFile = project;
    WallBuildUp wall = StartWall(printer);
    wall.LayerThickness = {100, 0, 125, 1000, 125, 0};
    WallDrawingInputs in;
    in.Variant = 21;
    in.LayerA = {"12.5", "0", "0"};
    in.LayerN = {"12.5", "0", "0"};
    in.FrameText = "100 mm";
    in.FrameValue = 1000;
    WallDrawing d(wall, in);
    WallSheetContent c;
    c.texts.variant = "iER1";
    c.texts.length = "500";
    c.texts.frame = "100 mm";
    c.texts.layerCaptions = {"1. Lage"};
    c.texts.layerA = {"12.5"};
    c.texts.layerN = {"12.5"};
    // Runs after the default texts are set, so a caller can replace them as well as add to them.
    if (more) more(c);
    RenderSheet(d, c);
    gProjectFile = was;
  }
  testsupport::TempDir dir;
  gfx::Printer printer{gfx::kPdfPrinterName, ""};
  std::vector<std::vector<gfx::PrintedPage>> jobs;
};

TEST_F(WallSheetPrintTest, DesignerSheetIsOneLandscapePageOfTextThenPicture) {
  WallBuildUp wall = StartWall(printer);
  wall.LayerThickness = {100, 0, 125, 1000, 125, 0};
  WallDrawingInputs in;
  in.Variant = 21;
  in.LayerA = {"12.5", "0", "0"};
  in.LayerN = {"12.5", "0", "0"};
  in.FrameText = "100 mm";
  in.FrameValue = 1000;
  WallDrawing d(wall, in);
  WallSheetContent c;
  c.texts.variant = "iER1";
  c.texts.length = "500";
  c.texts.frame = "100 mm";
  c.texts.layerCaptions = {"1. Lage"};
  c.texts.layerA = {"12.5;0.5"};
  c.texts.layerN = {"12.5"};
  c.explanation = "Zeile 1\r\nZeile 2";
  RenderSheet(d, c);
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].size(), 1u);
  EXPECT_FALSE(printer.JobStarted());  // ended
  const gfx::PrintedPage& page = jobs[0][0];
  EXPECT_GT(page.paperWidth, page.paperHeight);
  const auto texts = Texts(page);
  ASSERT_GE(texts.size(), 8u);
  EXPECT_EQ(texts[0]->font.name, "Courier New");
  EXPECT_EQ(texts[0]->font.size, 10);
  EXPECT_NEAR(texts[0]->y1, 72 + printer.TextHeight("W"), 1e-6);  // after the empty first line
  // The date ends in column n = width / width of "W" - 9.
  const double w = printer.TextWidth("W");
  // The column is counted in widths of W, which works because the sheet's font is of fixed width.
  const int n = vb::CInt(printer.ScaleWidth() / w - 9);
  // Day, the separator and a blank, then the month written out.
  const std::string date = vb::FormatDate(vb::Date(), "DD") + ". " + vb::FormatDate(vb::Date(), "MMMM YYYY");
  EXPECT_EQ(texts[0]->text, vb::Space(n - vb::Len(date)) + date);
  EXPECT_EQ(texts[1]->text, "        Einbauvariante : iER1");
  EXPECT_EQ(texts[5]->text, "        1. Lage        : 12,5 mm; 0,5 mm  12,5 mm");  // empty lines print no text
  // The explanatory text at the bottom, each line indented.
  const auto& last = *texts.back();
  EXPECT_EQ(last.text, "        Zeile 2");
  EXPECT_EQ(texts[texts.size() - 2]->text, "        Zeile 1");
  // The explanation starts twice its own height above the lower edge of the page, measured on a
  // text of two lines.
  EXPECT_NEAR(texts[texts.size() - 2]->y1, printer.ScaleHeight() - 2 * printer.TextHeight("A\r\nB"), 1);
  // The picture follows the text.
  EXPECT_EQ(page.ops.back().kind, gfx::DrawOp::Kind::Line);
}

// The project block of the sheet as the data sheet prints it: the
// project's contact says "Tel." and "Fax" itself, so its label says it
// once.
TEST_F(WallSheetPrintTest, DesignerSheetNamesTheProjectsContactUnderOneLabel) {
  PrintSheetOfProject(
      "PRO-NR=2026-014\r\nPRO-NAME=Neubau Verwaltung\r\n"
      "TELFAX=Tel. 01234 5678-0, Fax 01234 5678-99\r\nCLERC=Muster\r\n");
  ASSERT_EQ(jobs.size(), 1u);
  const auto texts = Texts(jobs[0][0]);
  ASSERT_GE(texts.size(), 4u);
  // Number and name are joined by a blank, and the labels are padded so that the values of the
  // three lines begin at the same column, index 20.
  EXPECT_EQ(texts[1]->text, "        Projekt:    2026-014 Neubau Verwaltung");
  EXPECT_EQ(texts[2]->text, "        Kontakt:    Tel. 01234 5678-0, Fax 01234 5678-99");
  EXPECT_EQ(texts[3]->text, "        Bearbeiter: Muster");
}

// The sheet names its project as the data sheet does, and the picture
// stands below the text block, not over it.
TEST_F(WallSheetPrintTest, DesignerSheetNamesTheProjectAndDrawsThePictureBelowTheText) {
  PrintSheetOfProject(
      "PRO-NR=2026-014\r\nPRO-NAME=Neubau Verwaltung\r\nLV-NR=LV 434.01\r\nLV-NAME=RLT\r\n"
      "KU-NR=10442\r\nKU-NAME=Stadtwerke\r\nKU-STR=Hauptstr. 12\r\nKU-ORT=12345 Musterstadt\r\n"
      "TEL=0123 4567\r\nBEARB=Muster\r\n",
      [](WallSheetContent& c) {
        // The doubling and the remark make the block longer, which the picture has to give way to.
        c.texts.doublingA = 200;
        c.texts.remark = "Beispiel";
        c.explanation = "Zeile 1\r\nZeile 2";
      });
  ASSERT_EQ(jobs.size(), 1u);
  const gfx::PrintedPage& page = jobs[0][0];
  const auto texts = Texts(page);
  ASSERT_GE(texts.size(), 10u);
  EXPECT_NE(texts[1]->text.find("2026-014"), std::string::npos) << texts[1]->text;
  EXPECT_NE(texts[1]->text.find("Neubau Verwaltung"), std::string::npos) << texts[1]->text;
  // The remark is the last line of the text block, so its lower edge is the limit for the picture.
  // The explanation further down does not count.
  double blockBottom = 0;
  for (const gfx::DrawOp* t : texts)
    if (t->text.find("Beispiel") != std::string::npos) blockBottom = t->y1 + printer.TextHeight("W");
  // If the remark were not found, the limit would stay 0 and the comparison below would prove
  // nothing.
  ASSERT_GT(blockBottom, 0);
  int lines = 0;
  for (const auto& o : page.ops)
    if (o.kind == gfx::DrawOp::Kind::Line) {
      ++lines;
      // A stroke may run up or down, so the upper of its two ends is compared; y grows downwards
      // on the page.
      EXPECT_GE(std::min(o.y1, o.y2), blockBottom) << "a line of the picture over the text";
    }
  // Makes sure that the loop had a picture to look at.
  EXPECT_GT(lines, 10);
  // The PDF to look at, where one is asked for.
  if (const char* keep = std::getenv("FDX_WALL_SHEET_PDF"))
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().extension() == ".pdf")
        std::filesystem::copy_file(e.path(), keep, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(WallSheetPrintTest, DetailSheetPrintsDateAndCaption) {
  WallBuildUp wall = StartWall(printer);
  wall.DrawingOption = 6;
  WallDrawingInputs in;
  in.Tab = 1;
  WallDrawing d(wall, in);
  WallSheetContent c;
  c.detailCaption = "Klappe an Decke";
  RenderSheet(d, c);
  ASSERT_EQ(jobs.size(), 1u);
  const auto texts = Texts(jobs[0][0]);
  // Just the date and the caption. The detail's dimension is drawn in strokes and so is no text
  // operation.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1]->text, "        Einbauvariante : Klappe an Decke");
}

}  // namespace

namespace {

TEST(WallSheetNoticeTest, WarningRunsAcrossTheWholeWidth) {
  RulerFont();
  gfx::Surface box = PictureBox(6000, 2600);
  DrawCheckWallNotice(box, "ABC");
  // FitView of (0, -1)-(6, 1): 5640 / 6 = 940 units per world unit.
  EXPECT_DOUBLE_EQ(ViewTransform.ScaleX, 940);
  std::vector<gfx::DrawOp> strokes;
  for (const auto& o : box.Ops())
    if (o.kind == gfx::DrawOp::Kind::Line) strokes.push_back(o);
  // One line per character in this font, so the first and third strokes are two advances apart.
  ASSERT_EQ(strokes.size(), 3u);
  EXPECT_EQ(strokes[0].x1, 180);
  EXPECT_EQ(strokes[0].y1, Z::DrawY(1));
  // Each character advances 24 x 940 / 12 = 2 world units.
  EXPECT_NEAR(strokes[2].x1 - strokes[0].x1, 2 * 2 * 940, 1e-6);
  EXPECT_EQ(ReadRulerText(box, 24 * 940, [](const gfx::DrawOp&) { return true; }), "ABC");
}

}  // namespace
