// The program's own header and shape pictures: each one drawn, with ink
// on it, and no two alike (a person tells the columns and shapes apart by
// them). $ARX_ICON_PNG_DIR receives them as PNG files to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "airoutlet/window/ARX_Icons.h"

namespace {

// Pixels that are not white.
int Inked(const gfx::Picture& p) {
  const gfx::PictureData* d = p.Data();
  int n = 0;
  for (int y = 0; y < d->height; ++y)
    for (int x = 0; x < d->width; ++x)
      if ((d->pixels[static_cast<size_t>(y) * d->width + x] & 0xFFFFFF) != 0xFFFFFF) ++n;
  return n;
}

void CheckSet(const std::vector<gfx::Picture>& set, const std::string& name) {
  const char* dir = std::getenv("ARX_ICON_PNG_DIR");
  for (size_t i = 0; i < set.size(); ++i) {
    SCOPED_TRACE(name + " " + std::to_string(i));
    ASSERT_NE(set[i].Data(), nullptr);
    const int inked = Inked(set[i]);
    EXPECT_GT(inked, 8);
    EXPECT_LT(inked, set[i].PixelWidth() * set[i].PixelHeight() * 3 / 4) << "a drawing, not a filled square";
    for (size_t j = 0; j < i; ++j) EXPECT_NE(set[i].Data()->pixels, set[j].Data()->pixels) << "like " << j;
    if (dir) gfx::SavePicturePng(set[i], std::string(dir) + "/" + name + std::to_string(i) + ".png");
  }
}

}  // namespace

TEST(ArxIcons, HeaderAndShapePicturesAreDrawnAndTellApart) {
  std::vector<gfx::Picture> headers, shapes;
  for (int n = 0; n < 5; ++n) headers.push_back(arxicons::HeaderIcon(n));
  for (int i = 0; i < 4; ++i) shapes.push_back(arxicons::ShapeIcon(i));
  CheckSet(headers, "header");
  CheckSet(shapes, "shape");
}
