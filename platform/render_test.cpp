// Rendering of a picture box: pixels land where the recording says, in the
// colours and with the pen the classic box would use.
#include "platform/render.h"

#include <gtest/gtest.h>

#include "platform/os_testutil.h"

namespace {

// Pixel (x, y) as &HBBGGRR.
std::int32_t At(const gfx::Picture& p, int x, int y) {
  const std::uint32_t v = p.Data()->pixels[static_cast<size_t>(y * p.PixelWidth() + x)];
  return gfx::RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// A box of 40 x 30 pixels in pixel scale.
gfx::Surface Box(std::int32_t back = 0xFFFFFF) {
  gfx::Surface s;
  s.SetDeviceSize(40 * 15, 30 * 15);
  s.SetBackColor(back);
  s.SetScaleMode(gfx::vbPixels);
  return s;
}

constexpr std::int32_t kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0;

TEST(RenderTest, ImageHasOnePixelPer15TwipsInTheBackColour) {
  gfx::Surface s = Box(0x00FFFF);
  const gfx::Picture img = gfx::RenderImage(s);
  EXPECT_EQ(img.PixelWidth(), 40);
  EXPECT_EQ(img.PixelHeight(), 30);
  EXPECT_EQ(At(img, 0, 0), 0x00FFFF);
  EXPECT_EQ(At(img, 39, 29), 0x00FFFF);
}

TEST(RenderTest, OnePixelLinesCoverTheirPixels) {
  gfx::Surface s = Box();
  s.Line(5, 10, 30, 10, kRed);
  s.Line(20, 2, 20, 8, kBlue);
  const gfx::Picture img = gfx::RenderImage(s);
  EXPECT_EQ(At(img, 5, 10), kRed);
  EXPECT_EQ(At(img, 29, 10), kRed);
  EXPECT_EQ(At(img, 15, 9), kWhite);
  EXPECT_EQ(At(img, 15, 11), kWhite);
  EXPECT_EQ(At(img, 20, 5), kBlue);
  EXPECT_EQ(At(img, 21, 5), kWhite);
}

TEST(RenderTest, BoxesAreOutlinedOrFilled) {
  gfx::Surface s = Box();
  s.Line(2, 2, 12, 12, kBlack, gfx::Surface::LineKind::Box);
  s.Line(20, 2, 30, 12, kRed, gfx::Surface::LineKind::FilledBox);
  s.SetFillStyle(gfx::vbFSSolid);
  s.SetFillColor(kBlue);
  s.Line(2, 16, 12, 26, kBlack, gfx::Surface::LineKind::Box);
  const gfx::Picture img = gfx::RenderImage(s);
  EXPECT_EQ(At(img, 2, 7), kBlack);
  EXPECT_EQ(At(img, 7, 7), kWhite);  // transparent fill by default
  EXPECT_EQ(At(img, 20, 2), kRed);   // BF covers its corners
  EXPECT_EQ(At(img, 30, 12), kRed);
  EXPECT_EQ(At(img, 25, 7), kRed);
  EXPECT_EQ(At(img, 7, 21), kBlue);  // B with solid FillStyle
  EXPECT_EQ(At(img, 2, 21), kBlack);
}

TEST(RenderTest, PiesAreFilledAndArcsAreNot) {
  gfx::Surface s = Box();
  s.SetFillStyle(gfx::vbFSSolid);
  s.SetFillColor(kRed);
  // Upper right quarter: from angle 0 to pi/2, both radii drawn.
  s.Circle(10, 15, 8, kBlack, -1e-9, -1.5707963);
  s.Circle(30, 15, 8, kBlack, 1.0, 2.0);  // an arc: no fill
  const gfx::Picture img = gfx::RenderImage(s);
  EXPECT_EQ(At(img, 13, 12), kRed);    // inside the quarter
  EXPECT_EQ(At(img, 7, 18), kWhite);   // the other quarters stay empty
  EXPECT_EQ(At(img, 10, 9), kBlack);   // on the vertical radius line
  EXPECT_EQ(At(img, 30, 15), kWhite);  // centre of the arc
}

TEST(RenderTest, DrawWidthAndInvisiblePens) {
  gfx::Surface s = Box();
  s.SetDrawWidth(5);
  s.Line(5, 15, 35, 15, kBlack);
  s.SetDrawWidth(1);
  s.SetDrawStyle(gfx::vbInvisible);
  s.Line(5, 5, 35, 5, kBlack);
  const gfx::Picture img = gfx::RenderImage(s);
  EXPECT_EQ(At(img, 20, 13), kBlack);
  EXPECT_EQ(At(img, 20, 17), kBlack);
  EXPECT_EQ(At(img, 20, 19), kWhite);
  EXPECT_EQ(At(img, 20, 5), kWhite);
}

TEST(RenderTest, MaskNotPenAndXorPenWorkOnTheBackground) {
  gfx::Surface s = Box(0x00FFFF);  // yellow
  s.SetDrawMode(gfx::vbMaskNotPen);
  s.Line(0, 5, 40, 5, kRed);  // yellow AND NOT red = green
  s.SetDrawMode(gfx::vbXorPen);
  s.Line(0, 10, 40, 10, 0x00FFFF);  // yellow XOR yellow = black
  s.SetDrawMode(gfx::vbNop);
  s.Line(0, 15, 40, 15, kBlue);
  const gfx::Picture img = gfx::RenderImage(s);
  EXPECT_EQ(At(img, 20, 5), 0x00FF00);
  EXPECT_EQ(At(img, 20, 10), kBlack);
  EXPECT_EQ(At(img, 20, 15), 0x00FFFF);
}

TEST(RenderTest, PicturesAreStretchedIntoTheirBox) {
  gfx::Surface s = Box();
  s.SetPicture(gfx::SolidPicture(4, 4, kBlue));  // background, top left
  s.PaintPicture(gfx::SolidPicture(2, 2, kRed), 20, 10, 10, 10);
  const gfx::Picture img = gfx::RenderImage(s);
  EXPECT_EQ(At(img, 1, 1), kBlue);
  EXPECT_EQ(At(img, 5, 5), kWhite);
  EXPECT_EQ(At(img, 21, 11), kRed);
  EXPECT_EQ(At(img, 29, 19), kRed);
  EXPECT_EQ(At(img, 31, 21), kWhite);
}

TEST(RenderTest, TextIsDrawnInItsColourBelowTheCurrentPoint) {
  gfx::Surface s = Box();
  s.SetScaleMode(gfx::vbTwips);
  gfx::Font f;
  f.name = "Arial";
  f.size = 14;
  f.bold = true;
  s.SetFont(f);
  s.SetForeColor(kRed);
  s.SetCurrentY(60);
  s.PrintSameLine("W");
  const gfx::Picture img = gfx::RenderImage(s);
  int red = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      if ((At(img, x, y) & 0xFF) > 200 && ((At(img, x, y) >> 8) & 0xFF) < 60) {
        ++red;
        EXPECT_GE(y, 4);  // nothing above CurrentY
      }
  EXPECT_GT(red, 20);
}

TEST(RenderTest, PngFileIsWrittenThroughTheFileInterface) {
  ostest::TempDir dir;
  gfx::Surface s = Box(kRed);
  gfx::WritePng(s, dir / "box.png");
  const gfx::Picture back = gfx::LoadPicture(dir / "box.png");
  EXPECT_EQ(back.PixelWidth(), 40);
  EXPECT_EQ(At(back, 3, 3), kRed);
}

}  // namespace
