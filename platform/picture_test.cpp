// Loading pictures: the kind comes from the bytes, and anything that is no
// readable JPEG or PNG is error 481.
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/fileio.h"
#include "platform/os_testutil.h"
#include "platform/surface.h"
#include "platform/vberror.h"

namespace {

const std::string kData = TESTDATA_DIR;

int LoadError(const std::string& path) {
  try {
    gfx::LoadPicture(path);
  } catch (const vb::Error& e) {
    return e.Number();
  }
  return 0;
}

std::uint32_t Pixel(const gfx::Picture& p, int x, int y) {
  return p.Data()->pixels[static_cast<size_t>(y * p.PixelWidth() + x)];
}

TEST(PictureTest, LoadsJpegAndPngWithTheirSizeAndColours) {
  const gfx::Picture jpg = gfx::LoadPicture(kData + "/red8x6.jpg");
  EXPECT_EQ(jpg.PixelWidth(), 8);
  EXPECT_EQ(jpg.PixelHeight(), 6);
  EXPECT_NE(jpg.Handle(), 0);
  const std::uint32_t c = Pixel(jpg, 3, 3);
  EXPECT_NEAR(int((c >> 16) & 0xFF), 200, 6);
  EXPECT_NEAR(int((c >> 8) & 0xFF), 30, 6);

  const gfx::Picture png = gfx::LoadPicture(kData + "/blue5x4.png");
  EXPECT_EQ(png.PixelWidth(), 5);
  EXPECT_EQ(png.PixelHeight(), 4);
  EXPECT_EQ(Pixel(png, 4, 3), 0xFF1428DCu);
  // Picture.Width and Height are in HIMETRIC at 96 pixels per inch.
  EXPECT_DOUBLE_EQ(png.Width(), 5 * 2540.0 / 96);
  EXPECT_DOUBLE_EQ(png.Height(), 4 * 2540.0 / 96);
}

TEST(PictureTest, KindIsToldByContentNotByName) {
  ostest::TempDir dir;
  const std::string bytes = fsys::ReadFile(kData + "/blue5x4.png");
  const std::string path = dir.Write("LOOKS_LIKE.JPG", bytes);
  EXPECT_EQ(gfx::LoadPicture(path).PixelWidth(), 5);
}

TEST(PictureTest, AFileLoadedAgainIsDecodedOnceWhileItStaysTheSameFile) {
  ostest::TempDir dir;
  const std::string path = dir.Write("TYPE.JPG", fsys::ReadFile(kData + "/red8x6.jpg"));
  const gfx::Picture first = gfx::LoadPicture(path);
  const gfx::Picture again = gfx::LoadPicture(path);
  EXPECT_EQ(again.Data(), first.Data());
  EXPECT_EQ(again.Handle(), first.Handle());

  // Replaced by another picture under the same name: the new one shows.
  fsys::ReplaceFile(path, fsys::ReadFile(kData + "/blue5x4.png"));
  const gfx::Picture replaced = gfx::LoadPicture(path);
  EXPECT_EQ(replaced.PixelWidth(), 5);
  EXPECT_EQ(Pixel(replaced, 4, 3), 0xFF1428DCu);
  // Gone: the file interface's error, not the picture it was.
  fsys::Current().Remove(path);
  EXPECT_EQ(LoadError(path), vb::errFileNotFound);
}

TEST(PictureTest, BadMissingAndEmptyPictures) {
  EXPECT_EQ(LoadError(kData + "/notapicture.jpg"), vb::errInvalidPicture);
  EXPECT_EQ(LoadError(kData + "/truncated.jpg"), vb::errInvalidPicture);
  EXPECT_EQ(LoadError(kData + "/missing.jpg"), vb::errFileNotFound);
  const gfx::Picture none = gfx::LoadPicture("");
  EXPECT_TRUE(none.Empty());
  EXPECT_EQ(none.Handle(), 0);
  EXPECT_EQ(none.Width(), 0);
  try {
    gfx::DecodePicture("");
    FAIL();
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), 481);
  }
}

// A picture held for later has its size from the file's header at once
// and the pixels of LoadPicture once they are looked at.
TEST(PictureTest, APictureHeldForLaterHasItsSizeNowAndItsPixelsWhenLookedAt) {
  for (const char* name : {"red8x6.jpg", "blue5x4.png"}) {
    ostest::TempDir dir;
    const std::string path = dir.Write(name, fsys::ReadFile(kData + "/" + name));
    const gfx::Picture later = gfx::LoadPictureWhenUsed(path);
    // Read already: the file may go before the pixels are made.
    fsys::Current().Remove(path);
    const gfx::Picture now = gfx::LoadPicture(kData + "/" + name);
    EXPECT_EQ(later.PixelWidth(), now.PixelWidth()) << name;
    EXPECT_EQ(later.PixelHeight(), now.PixelHeight()) << name;
    ASSERT_NE(later.Data(), nullptr) << name;
    EXPECT_EQ(later.Data()->pixels, now.Data()->pixels) << name;
  }
}

TEST(PictureTest, APictureHeldForLaterRefusesWhatLoadPictureRefuses) {
  auto error = [](const std::string& path) {
    try {
      gfx::LoadPictureWhenUsed(path);
    } catch (const vb::Error& e) {
      return e.Number();
    }
    return 0;
  };
  EXPECT_EQ(error(kData + "/notapicture.jpg"), vb::errInvalidPicture);
  EXPECT_EQ(error(kData + "/missing.jpg"), vb::errFileNotFound);
  EXPECT_TRUE(gfx::LoadPictureWhenUsed("").Empty());
  ostest::TempDir dir;
  // A JPEG that ends before its frame header, and one whose only marker
  // after the start is its end.
  EXPECT_EQ(error(dir.Write("short.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10))), vb::errInvalidPicture);
  EXPECT_EQ(error(dir.Write("empty.jpg", std::string("\xFF\xD8\xFF\xD9", 4))), vb::errInvalidPicture);
}

// Its header whole but its pixels cut off: of its size, and clear, so that
// it draws nothing (LoadPicture refuses such a file).
TEST(PictureTest, APictureHeldForLaterWhosePixelsCannotBeDecodedIsClear) {
  const std::string bytes = fsys::ReadFile(kData + "/red8x6.jpg");
  ostest::TempDir dir;
  const std::string path = dir.Write("cut.jpg", bytes.substr(0, bytes.find("\xFF\xDA") + 2));
  const gfx::Picture later = gfx::LoadPictureWhenUsed(path);
  EXPECT_EQ(later.PixelWidth(), 8);
  EXPECT_EQ(later.PixelHeight(), 6);
  ASSERT_NE(later.Data(), nullptr);
  EXPECT_EQ(later.Data()->pixels, std::vector<std::uint32_t>(48, 0u));
  EXPECT_EQ(LoadError(path), vb::errInvalidPicture);
}

TEST(PictureTest, PngRoundTripKeepsEveryPixel) {
  ostest::TempDir dir;
  const gfx::Picture p = gfx::SolidPicture(3, 2, gfx::RGB(10, 20, 30) );
  gfx::SavePicturePng(p, dir / "p.png");
  const gfx::Picture back = gfx::LoadPicture(dir / "p.png");
  ASSERT_EQ(back.PixelWidth(), 3);
  EXPECT_EQ(back.Data()->pixels, p.Data()->pixels);
  EXPECT_EQ(Pixel(back, 2, 1), 0xFF0A141Eu);
}

TEST(PictureTest, ProgramIconsArePngFilesBesideTheProgramFile) {
  ostest::TempDir dir;
  dir.Mkdir("Suite");
  gfx::SavePicturePng(gfx::SolidPicture(32, 32, gfx::RGB(0, 0, 255)), dir / "Suite/ARX_DIM_1.png");
  gfx::SavePicturePng(gfx::SolidPicture(16, 16, gfx::RGB(255, 0, 0)), dir / "Suite/arx_dim_4.PNG");
  fsys::ReplaceFile(dir / "Suite/ARX_DIM_2.png", "no picture");
  const std::string exe = dir.path() + "\\SUITE\\arx_dim.exe";  // the program itself is not there
  EXPECT_EQ(gfx::ProgramIcon(exe, 1).PixelWidth(), 32);
  EXPECT_EQ(gfx::ProgramIcon(dir / "Suite/ARX_DIM", 1).PixelWidth(), 32);
  EXPECT_EQ(gfx::ProgramIcon(exe, 4).PixelWidth(), 16);
  EXPECT_TRUE(gfx::ProgramIcon(exe, 2).Empty());  // unreadable
  EXPECT_TRUE(gfx::ProgramIcon(exe, 3).Empty());  // missing
  EXPECT_TRUE(gfx::ProgramIcon(exe, 0).Empty());
  EXPECT_TRUE(gfx::ProgramIcon(dir / "Suite/FDXDIM.EXE", 1).Empty());
}

// A deferred picture is made once, on the first look at its pixels, for
// it and every copy; its size is known before. One that comes out of
// another size is refused, as its size was given out already.
TEST(PictureTest, ADeferredPictureIsMadeOnceWhenItsPixelsAreFirstLookedAt) {
  int made = 0;
  const gfx::Picture deferred = gfx::Picture::Deferred(4, 3, [&made] {
    ++made;
    return gfx::SolidPicture(4, 3, 0x0000FF);
  });
  const gfx::Picture copy = deferred;
  EXPECT_FALSE(deferred.Empty());
  EXPECT_EQ(copy.PixelWidth(), 4);
  EXPECT_EQ(copy.PixelHeight(), 3);
  EXPECT_EQ(deferred, copy);
  EXPECT_EQ(made, 0);
  ASSERT_NE(copy.Data(), nullptr);
  EXPECT_EQ(copy.Data()->pixels, gfx::SolidPicture(4, 3, 0x0000FF).Data()->pixels);
  EXPECT_EQ(deferred.Data(), copy.Data());
  EXPECT_EQ(deferred.Handle(), copy.Handle());
  EXPECT_NE(deferred.Handle(), 0);
  EXPECT_EQ(made, 1);
  // Equal to the plain picture of the same pixels, and to nothing else.
  EXPECT_EQ(deferred, gfx::Picture(copy.Shared()));
  EXPECT_FALSE(deferred == gfx::SolidPicture(4, 3, 0x0000FF));
  EXPECT_TRUE(gfx::Picture::Deferred(0, 3, [] { return gfx::Picture(); }).Empty());

  const gfx::Picture wrong = gfx::Picture::Deferred(5, 3, [] { return gfx::SolidPicture(4, 3, 0); });
  EXPECT_THROW(wrong.Data(), std::logic_error);
}

}  // namespace
