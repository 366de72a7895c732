// Pictures: the handle and its sizes here; decoding and encoding in the
// drawing module (JPEG through libjpeg, PNG through cairo), always into
// cairo's premultiplied ARGB32 so renderers draw them directly.
#include "platform/picture.h"

#include <deque>
#include <mutex>
#include <stdexcept>

#include "platform/drawing.h"
#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/vberror.h"

namespace gfx {

namespace {

// An inch is 2540 units of 0.01 mm, so 96 pixels measure 2540 and one pixel about 26.46.
constexpr double kHimetricPerPixel = 2540.0 / 96.0;

bool IsJpeg(std::string_view b) {
  return b.size() > 3 && static_cast<unsigned char>(b[0]) == 0xFF &&
         static_cast<unsigned char>(b[1]) == 0xD8 && static_cast<unsigned char>(b[2]) == 0xFF;
}

bool IsPng(std::string_view b) { return b.size() > 8 && b.substr(0, 8) == "\x89PNG\r\n\x1a\n"; }

[[noreturn]] void BadPicture() { vb::Raise(vb::errInvalidPicture); }

// The pictures decoded lately, by file. A window loads the same type
// picture again at each change of its lists; a file that is still the same
// file (identity, size and times) is not decoded again. The newest few
// megabytes are kept.
struct DecodedFile {
  std::string path;
  fsys::FileId id;
  // Shared with the pictures handed out: dropping an entry frees the pixels only when no picture
  // holds them any more.
  std::shared_ptr<const PictureData> data;
};

// 16777216 bytes: at four bytes a pixel, one picture of 2048 x 2048 fills it.
constexpr size_t kDecodedBytes = 16u << 20;

std::mutex& DecodedMutex() {
  static std::mutex m;
  return m;
}

// Newest first. Touch it only with DecodedMutex held, as FindDecoded and KeepDecoded do.
std::deque<DecodedFile>& Decoded() {
  static std::deque<DecodedFile> d;
  return d;
}

size_t BytesOf(const PictureData& d) { return d.pixels.size() * sizeof(d.pixels[0]); }

// An entry whose file has changed since does not match; it stays until KeepDecoded replaces it
// under the same path.
std::shared_ptr<const PictureData> FindDecoded(const std::string& path, const fsys::FileId& id) {
  if (!id.exists) return nullptr;
  std::lock_guard<std::mutex> lock(DecodedMutex());
  for (const DecodedFile& f : Decoded())
    if (f.path == path && f.id == id) return f.data;
  return nullptr;
}

void KeepDecoded(const std::string& path, const fsys::FileId& id, std::shared_ptr<const PictureData> data) {
  std::lock_guard<std::mutex> lock(DecodedMutex());
  auto& d = Decoded();
  // One entry a path at most, so an outdated decoding does not use up the budget.
  std::erase_if(d, [&](const DecodedFile& f) { return f.path == path; });
  d.push_front({path, id, std::move(data)});
  size_t bytes = 0;
  for (size_t i = 0; i < d.size(); ++i) {
    bytes += BytesOf(*d[i].data);
    // Adds up sizes from the newest on and cuts where the sum passes the limit: of three 6 MB
    // pictures the third makes 18, so two stay. The newest is kept even when it alone is over the
    // limit.
    if (bytes > kDecodedBytes && i > 0) {
      d.resize(i);
      break;
    }
  }
}

}  // namespace

Picture Picture::Deferred(int width, int height, std::function<Picture()> make) {
  Picture picture;
  picture.deferred_ = std::make_shared<Pending>();
  picture.deferred_->width = width;
  picture.deferred_->height = height;
  picture.deferred_->make = std::move(make);
  return picture;
}

// Copies share one Pending, so the lock makes a second thread wait for the first one's pixels.
// `make` runs under that lock and must not look at the pixels of this same picture, or it would
// wait for itself. The returned reference can be read after unlocking because `data` is not
// written again once `made` is set.
const std::shared_ptr<const PictureData>& Picture::Made() const {
  if (!deferred_) return data_;
  Pending& pending = *deferred_;
  std::lock_guard<std::mutex> lock(pending.mutex);
  if (!pending.made) {
    // Copied into a pointer of our own, since Shared() refers into a temporary that ends with this
    // statement. If `make` throws, `made` stays false and the next look tries again.
    std::shared_ptr<const PictureData> made = pending.make().Shared();
    // Its size was given out already (to lists, to layouts): pixels of
    // another size would be read past their end.
    const int w = made ? made->width : 0, h = made ? made->height : 0;
    if (w != pending.width || h != pending.height)
      throw std::logic_error("a deferred picture made " + std::to_string(w) + "x" + std::to_string(h) +
                             " pixels where " + std::to_string(pending.width) + "x" +
                             std::to_string(pending.height) + " were given");
    pending.data = std::move(made);
    // Lets go of what the function captured, such as the file's bytes from LoadPictureWhenUsed.
    pending.make = nullptr;
    pending.made = true;
  }
  return pending.data;
}

std::int32_t Picture::Handle() const {
  if (Empty()) return 0;
  const auto bits = reinterpret_cast<std::uintptr_t>(Data());
  // The mask clears the sign bit and the final 1 rules out zero, so the number is positive
  // whatever the address. Asking for it makes a deferred picture's pixels.
  return static_cast<std::int32_t>(((bits >> 4) & 0x7FFFFFFF) | 1);
}

double Picture::Width() const { return PixelWidth() * kHimetricPerPixel; }
double Picture::Height() const { return PixelHeight() * kHimetricPerPixel; }

Picture DecodePicture(std::string_view bytes) {
  auto data = std::make_shared<PictureData>();
  bool ok = false;
  if (IsJpeg(bytes)) ok = Drawing().decodeJpeg(bytes, *data);
  else if (IsPng(bytes)) ok = Drawing().decodePng(bytes, *data);
  // Bytes of neither kind leave `ok` false and end here too.
  if (!ok || data->width <= 0 || data->height <= 0) BadPicture();
  return Picture(std::move(data));
}

Picture LoadPicture(std::string_view path) {
  if (path.empty()) return Picture();
  const std::string file(path);
  // Taken before reading: if the file changes in between, the kept id no longer matches and the
  // next load decodes again.
  const fsys::FileId id = fsys::Current().Stat(file);
  if (auto known = FindDecoded(file, id)) return Picture(std::move(known));
  // A missing file raises 53 from the file interface.
  Picture picture = DecodePicture(fsys::ReadFile(file));
  if (id.exists) KeepDecoded(file, id, picture.Shared());
  return picture;
}

namespace {

// The caller checks that both bytes exist. The casts keep bytes from 0x80 up from turning
// negative: 0x01 0x2C gives 300.
unsigned BigEndian16(std::string_view b, size_t at) {
  return (static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]);
}

std::uint32_t BigEndian32(std::string_view b, size_t at) {
  return (std::uint32_t{BigEndian16(b, at)} << 16) | BigEndian16(b, at + 2);
}

// The pixel size a JPEG's frame header or a PNG's IHDR chunk gives, as the
// decoders give it; false when the bytes have none.
bool SizeInHeader(std::string_view b, int& width, int& height) {
  width = height = 0;
  if (IsPng(b)) {
    // Signature 8 bytes, chunk length 4, chunk name 4, then width at 16 and height at 20: 24 bytes
    // in all.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return false;
    const std::uint32_t w = BigEndian32(b, 16), h = BigEndian32(b, 20);
    // A larger value would not fit the int it is cast to.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
  }
  if (!IsJpeg(b)) return false;
  size_t at = 2;
  // At the top of each round `at` stands where a marker's 0xFF must be, first just past the two
  // opening bytes.
  while (at + 1 < b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) return false;
    while (at < b.size() && static_cast<unsigned char>(b[at]) == 0xFF) ++at;  // fill bytes
    if (at >= b.size()) return false;
    const unsigned marker = static_cast<unsigned char>(b[at++]);
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return false;  // the image data before any frame
    if (at + 2 > b.size()) return false;
    const unsigned length = BigEndian16(b, at);
    if (length < 2) return false;
    // C4, C8 and CC lie in the range of the frame markers but carry no frame header.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Length 2 bytes, sample precision 1, height 2, width 2: the seven bytes read below.
      if (length < 7 || at + 7 > b.size()) return false;
      height = static_cast<int>(BigEndian16(b, at + 3));
      width = static_cast<int>(BigEndian16(b, at + 5));
      return width > 0 && height > 0;
    }
    // The length counts its own two bytes: with the field at 4 and a length of 16, the next marker
    // is at 20.
    at += length;
  }
  return false;
}

}  // namespace

Picture LoadPictureWhenUsed(std::string_view path) {
  if (path.empty()) return Picture();
  const std::string file(path);
  const fsys::FileId id = fsys::Current().Stat(file);
  if (auto known = FindDecoded(file, id)) return Picture(std::move(known));
  // A missing file raises 53 from the file interface.
  auto bytes = std::make_shared<const std::string>(fsys::ReadFile(file));
  int width = 0, height = 0;
  if (!SizeInHeader(*bytes, width, height)) BadPicture();
  // The captured bytes make the later decoding independent of the file, which may have changed or
  // gone by then. Both outcomes have the promised size, without which Made() would throw.
  return Picture::Deferred(width, height, [bytes, file, id, width, height] {
    try {
      Picture decoded = DecodePicture(*bytes);
      if (decoded.PixelWidth() == width && decoded.PixelHeight() == height) {
        if (id.exists) KeepDecoded(file, id, decoded.Shared());
        return decoded;
      }
    } catch (const vb::Error&) {
    }
    auto clear = std::make_shared<PictureData>();
    clear->width = width;
    clear->height = height;
    clear->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    return Picture(std::move(clear));
  });
}

Picture ProgramIcon(std::string_view programPath, int index) {
  std::string stem(programPath);
  // "ARX_DIM.exe" with index 2 leads to "ARX_DIM_2.png"; a path that is nothing but the extension
  // keeps it.
  if (stem.size() > 4 && os::FoldCase(stem.substr(stem.size() - 4)) == ".EXE") stem.resize(stem.size() - 4);
  const std::string icon = os::MapPath(stem + "_" + std::to_string(index) + ".png");
  if (index < 1 || !os::FileExists(icon)) return Picture();
  try {
    return LoadPicture(icon);
  } catch (const vb::Error&) {
    return Picture();  // not readable as a picture: no icon
  }
}

Picture SolidPicture(int width, int height, std::int32_t colour) {
  if (width <= 0 || height <= 0) vb::Raise(vb::errInvalidCall);
  auto data = std::make_shared<PictureData>();
  data->width = width;
  data->height = height;
  // Red is the lowest byte here but blue is in the pixels: 0x336699 becomes 0xFF996633. With full
  // alpha, premultiplying changes nothing.
  const std::uint32_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  data->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height),
                      0xFF000000u | (r << 16) | (g << 8) | b);
  return Picture(std::move(data));
}

std::string EncodePng(const Picture& picture) {
  if (picture.Empty()) BadPicture();
  return Drawing().encodePng(*picture.Data());
}

void SavePicturePng(const Picture& picture, const std::string& path) {
  // The encoding is finished before the file interface is called, so a picture that cannot be
  // encoded leaves an existing file as it was.
  fsys::ReplaceFile(path, EncodePng(picture));
}

}  // namespace gfx
