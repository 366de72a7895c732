// The shipped language file has a text for every key the installation
// sheet draws or prints: a missing one would show its bare key.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "firedamper/installation/WallDrawing.h"
#include "firedamper/installation/WallSheet.h"
#include "firedamper/installation/wall_testutil.h"
#include "foundation/SPRACHEN.h"
#include "platform/printer.h"
#include "testsupport/testutil.h"

namespace {

namespace fs = std::filesystem;
using namespace walltest;

// Renders the sheet while an observer notes the language keys that are looked up and not found,
// and passes if none were noted. The lookups happen as a by-product of drawing and printing to the
// PDF printer, so a key is covered only if the loops reach the code that asks for it or it is
// named in the list near the end.
TEST(WallSheetKeysTest, EveryKeyTheSheetLooksUpHasAText) {
  testsupport::TempDir dir;
  fs::copy_file(fs::path(SUITE_DATA_DIR) / "FDXDIM.LNG", fs::path(dir.path()) / "FDXDIM.LNG");
  SetLanguage("de", dir.path() + "/FDXDIM.LNG");
  gfx::SetPdfFolder(dir.path());
  std::set<std::string> missing;
  SetLngLookupObserver([&](const std::string& key, bool found) {
    if (!found) missing.insert(key);
  });

  WallDrawingInputs in;
  in.LayerA = {"12.5", "0", "0"};
  in.LayerN = {"12.5", "0", "0"};
  in.FrameText = "100 mm";
  in.FrameValue = 1000;
  // Looked up after the observer is in place, so this key is checked too.
  in.PlateText = LngText("txtPlate");
  gfx::Printer printer(gfx::kPdfPrinterName, "");
  for (int variant : {20, 21, 23}) {
    in.Variant = variant;
    WallBuildUp wall = StartWall(printer);
    wall.LayerThickness = {25, 200, 125, 1000, 125, 200};
    WallDrawing d(wall, in);
    WallSheetContent c;
    c.texts.frame = in.FrameText;
    c.texts.layerCaptions = {"1", "2", "3"};
    c.texts.layerA = {"12.5", "0", "0"};
    c.texts.layerN = {"12.5", "0", "0"};
    c.texts.doublingA = 200;
    c.texts.doublingN = 200;
    c.texts.remark = "x";
    RenderSheet(d, c);
    // A second print with a frame of 0 mm, to catch keys that are asked for only then.
    c.texts.frame = "0 mm";
    RenderSheet(d, c);
  }
  in.Tab = 1;
  for (int option = 0; option < 8; ++option) {
    WallBuildUp wall = StartWall(printer);
    wall.DrawingOption = static_cast<std::int16_t>(option);
    WallDrawing d(wall, in);
    RenderSheet(d, {});
  }
  for (const char* key : {"lblFAF1", "lblFAF2", "lblFAF3", "lblFAFER1", "lblFAFER3", "lblWDMet", "lblWDKaSi",
                          "lblWDER1", "txtchkWall", "hlpLWand"})
    LngTextML(key);
  // The observer holds a reference to missing, which dies with this test, so it must be gone
  // before any later lookup.
  SetLngLookupObserver(nullptr);
  gfx::SetPdfFolder("");
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string s;
    for (const auto& k : missing) s += k + " ";
    return s;
  }();
}

}  // namespace
