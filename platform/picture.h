#pragma once
// Pictures: a raster image as the classic Picture object holds it. Pictures
// come from JPEG and PNG files (LoadPicture) or from a drawing surface's
// image; they are drawn with PaintPicture and shown by picture boxes.
// A Picture is a cheap handle: copies share the same pixels.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

// Pixels of a picture, premultiplied ARGB (cairo's ARGB32), row by row.
struct PictureData {
  int width = 0;   // pixels
  int height = 0;  // pixels
  std::vector<std::uint32_t> pixels;
};

class Picture {
 public:
  Picture() = default;
  explicit Picture(std::shared_ptr<const PictureData> data) : data_(std::move(data)) {}

  // A picture of a known size whose pixels are made the first time they
  // are looked at: a list of many pictures (the swatches of a colour list)
  // costs nothing for those never shown. `make` is called once, for this
  // picture and all its copies, and must give a picture of that size.
  static Picture Deferred(int width, int height, std::function<Picture()> make);

  // The classic Handle: 0 for an empty picture (LoadPicture("") or Nothing),
  // otherwise a positive number.
  std::int32_t Handle() const;
  bool Empty() const { return PixelWidth() <= 0 || PixelHeight() <= 0; }

  // Size in pixels; 0 for an empty picture.
  int PixelWidth() const { return deferred_ ? deferred_->width : data_ ? data_->width : 0; }
  int PixelHeight() const { return deferred_ ? deferred_->height : data_ ? data_->height : 0; }
  // Size in the classic picture unit, HIMETRIC (0.01 mm), at 96 pixels per
  // inch: the unit Picture.Width and Picture.Height are read in.
  double Width() const;
  double Height() const;

  const PictureData* Data() const { return Made().get(); }
  const std::shared_ptr<const PictureData>& Shared() const { return Made(); }

  bool operator==(const Picture& o) const {
    if (deferred_ && deferred_ == o.deferred_) return true;
    if (!deferred_ && !o.deferred_) return data_ == o.data_;
    return Made() == o.Made();
  }

 private:
  struct Pending {
    int width = 0, height = 0;
    std::function<Picture()> make;
    std::mutex mutex;
    bool made = false;
    std::shared_ptr<const PictureData> data;
  };
  const std::shared_ptr<const PictureData>& Made() const;

  std::shared_ptr<const PictureData> data_;
  std::shared_ptr<Pending> deferred_;
};

// Loads a JPEG or PNG file (the kind is told by its content, not its
// name). An empty path gives an empty picture. A missing file raises
// vb::Error 53; a file that is no picture we can read raises 481.
Picture LoadPicture(std::string_view path);

// Decodes picture bytes; raises 481 when they are no JPEG or PNG.
Picture DecodePicture(std::string_view bytes);

// As LoadPicture, for a picture a window holds for later and may never
// show: the file is read and its size taken from its header now (raising
// as LoadPicture does for a missing file or one that is no JPEG or PNG),
// its pixels are decoded the first time they are looked at. Pixels that
// cannot be decoded then are transparent: the picture draws as nothing.
Picture LoadPictureWhenUsed(std::string_view path);

// A picture of one colour (classic &HBBGGRR), for tests and fillers.
Picture SolidPicture(int width, int height, std::int32_t colour);

// Icon `index` (1, 2, ...) of a program file, the counterpart of the icons
// a Windows program file carries: the PNG file "<program>_<index>.png"
// beside it, where <program> is the file's name without a final ".EXE"
// (any case; the names on disk are matched without regard to case). An
// empty picture when there is no such icon or it cannot be read; the
// program file itself need not exist.
Picture ProgramIcon(std::string_view programPath, int index);

// Writes the picture as a PNG file through the file interface (the classic
// SavePicture writes a bitmap; a PNG serves every reader here). An empty
// picture raises 481.
void SavePicturePng(const Picture& picture, const std::string& path);
// The PNG bytes of a picture.
std::string EncodePng(const Picture& picture);

}  // namespace gfx
