// Writes the designer's picture of the installation variants 20, 21 and
// 23 and of every standard detail as PNG files, and the printed sheets as
// PDF files, into $FDX_WALL_PICTURE_DIR, with the shipped language file
// and stroke font, so that they can be looked at. Without that variable
// there is nothing to do.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "firedamper/installation/WallDrawing.h"
#include "firedamper/installation/WallSheet.h"
#include "firedamper/installation/wall_testutil.h"
#include "foundation/SPRACHEN.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/render.h"
#include "testsupport/testutil.h"

namespace {

namespace fs = std::filesystem;
namespace Z = fdx::ZEICHNEN;
using namespace walltest;

// A build-up of the designer as its handlers leave it.
struct Design {
  const char* name;
  std::int32_t variant;
  const char* variantText;
  const char* frame;
  std::int32_t frameValue;
  std::array<std::string, 3> a, n;
  // Tenths of a millimetre, and they have to agree with the texts: in variant23 the A side's 12.5
  // + 12.5 + 0.5 is 255, the N side's 15 is 150 and the "100 mm" frame is 1000.
  std::array<std::int32_t, 6> layers;
};

const Design kDesigns[] = {
    {"variant20", 20, "Mrt", "50 mm", 500, {"12.5", "0", "0"}, {"12.5", "0", "0"}, {25, 200, 125, 500, 125, 200}},
    {"variant21", 21, "iER1", "75 mm", 750, {"12.5", "12.5", "0"}, {"12.5", "12.5", "0"},
     {100, 0, 250, 750, 250, 0}},
    {"variant23", 23, "iER3", "100 mm", 1000, {"12.5", "0", "12.5;0.5"}, {"15", "0", "0"},
     {100, 0, 255, 1000, 150, 0}},
};

// Stands in for the running program: SetUp builds a folder with the language file and stroke font,
// and the two helpers turn a Design into the inputs and the wall that RenderSheet's drawing needs.
class WallPictureDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* out = std::getenv("FDX_WALL_PICTURE_DIR");
    // Skipping in SetUp keeps the test body from running; TearDown still runs and just resets the
    // two global settings.
    if (!out || !*out) GTEST_SKIP() << "set FDX_WALL_PICTURE_DIR to write the wall pictures and sheets";
    outDir = out;
    fs::create_directories(outDir);
    // The copies must be in place before the language is set from this folder; overwriting lets
    // the step repeat.
    for (const char* file : {"FDXDIM.LNG", "STD.VGF"})
      fs::copy_file(fs::path(SUITE_DATA_DIR) / file, fs::path(dir.path()) / file,
                    fs::copy_options::overwrite_existing);
    os::SetAppForTesting(dir.path(), "FDXDIM");
    SetLanguage("de", dir.path() + "/FDXDIM.LNG");
    Z::LoadStrokeFont();
    gfx::SetPdfFolder(outDir);
  }
  void TearDown() override {
    gfx::SetPdfFolder("");
    os::SetAppForTesting("", "");
  }
  static WallDrawingInputs InputsOf(const Design& d, int tab) {
    WallDrawingInputs in;
    in.LayerA = d.a;
    in.LayerN = d.n;
    in.FrameText = d.frame;
    in.FrameValue = d.frameValue;
    in.Variant = d.variant;
    in.Tab = tab;
    in.PlateText = LngText("txtPlate");
    return in;
  }
  // Replaces just the thicknesses of the start wall. The boundaries need no setting here, since
  // both drawing routines recompute them.
  static WallBuildUp WallOf(const Design& d, gfx::Surface& target) {
    WallBuildUp w = StartWall(target);
    w.LayerThickness = d.layers;
    return w;
  }
  testsupport::TempDir dir;
  std::string outDir;
};

TEST_F(WallPictureDemo, DesignerPicturesAndStandardDetails) {
  for (const Design& d : kDesigns) {
    gfx::Surface box = PictureBox(8955, 3900);
    WallBuildUp wall = WallOf(d, box);
    WallDrawing drawing(wall, InputsOf(d, 0));
    // Empty content is enough, because RenderSheet reads it for a printer alone.
    RenderSheet(drawing, {});
    EXPECT_FALSE(box.Ops().empty());
    gfx::WritePng(box, outDir + "/wall_" + d.name + ".png");
  }
  for (int option = 0; option < 8; ++option) {
    gfx::Surface box = PictureBox(8955, 3900);
    // The details share the variant 21 design, whose variant puts the opening edge at -40.
    // DrawingOption picks the detail, and tab 1 sends RenderSheet to the standard details.
    WallBuildUp wall = WallOf(kDesigns[1], box);
    wall.DrawingOption = static_cast<std::int16_t>(option);
    WallDrawing drawing(wall, InputsOf(kDesigns[1], 1));
    RenderSheet(drawing, {});
    gfx::WritePng(box, outDir + "/wall_detail" + std::to_string(option) + ".png");
  }
}

TEST_F(WallPictureDemo, PrintedSheets) {
  // One printer serves three sheets in turn. RenderSheet ends the job each time, so the job name
  // has to be set before each call.
  gfx::Printer printer(gfx::kPdfPrinterName, "");
  for (const Design& d : {kDesigns[0], kDesigns[2]}) {
    WallBuildUp wall = WallOf(d, printer);
    WallDrawing drawing(wall, InputsOf(d, 0));
    WallSheetContent c;
    c.texts.variant = d.variantText;
    c.texts.length = "500";
    c.texts.frame = d.frame;
    // The captions follow the order of the layer arrays. For variant23 the third entry,
    // "12.5;0.5", is therefore printed as "2. Lage", while "3. Lage" has 0 on both sides and drops
    // out.
    c.texts.layerCaptions = {"1. Lage", "3. Lage", "2. Lage"};
    c.texts.layerA = {d.a.begin(), d.a.end()};
    c.texts.layerN = {d.n.begin(), d.n.end()};
    c.texts.doublingA = d.layers[kDoublingA];
    c.texts.doublingN = d.layers[kDoublingN];
    c.texts.remark = "Beispiel";
    c.explanation = LngTextML("hlpLWand");
    printer.SetJobName(std::string("Wand_") + d.name);
    RenderSheet(drawing, c);
  }
  WallBuildUp wall = WallOf(kDesigns[1], printer);
  wall.DrawingOption = 4;
  WallDrawing drawing(wall, InputsOf(kDesigns[1], 1));
  WallSheetContent c;
  c.detailCaption = LngText("lblFAFER3");
  printer.SetJobName("Wand_Detail4");
  RenderSheet(drawing, c);
  size_t pdfs = 0;
  for (const auto& e : fs::directory_iterator(outDir)) pdfs += e.path().extension() == ".pdf";
  // At least three, not exactly three: the folder is not emptied first and may hold PDF files from
  // earlier runs.
  EXPECT_GE(pdfs, 3u);
}

}  // namespace
