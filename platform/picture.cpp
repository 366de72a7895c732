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
  std::shared_ptr<const PictureData> data;
};

constexpr size_t kDecodedBytes = 16u << 20;

std::mutex& DecodedMutex() {
  static std::mutex m;
  return m;
}

std::deque<DecodedFile>& Decoded() {
  static std::deque<DecodedFile> d;
  return d;
}

size_t BytesOf(const PictureData& d) { return d.pixels.size() * sizeof(d.pixels[0]); }

std::shared_ptr<const PictureData> FindDecoded(const std::string& path, const fsys::FileId& id) {
  std::lock_guard<std::mutex> lock(DecodedMutex());
  for (const DecodedFile& f : Decoded())
    if (f.path == path && f.id == id) return f.data;
  return nullptr;
}

void KeepDecoded(const std::string& path, const fsys::FileId& id, std::shared_ptr<const PictureData> data) {
  std::lock_guard<std::mutex> lock(DecodedMutex());
  auto& d = Decoded();
  std::erase_if(d, [&](const DecodedFile& f) { return f.path == path; });
  d.push_front({path, id, std::move(data)});
  size_t bytes = 0;
  for (size_t i = 0; i < d.size(); ++i) {
    bytes += BytesOf(*d[i].data);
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

const std::shared_ptr<const PictureData>& Picture::Made() const {
  if (!deferred_) return data_;
  Pending& pending = *deferred_;
  std::lock_guard<std::mutex> lock(pending.mutex);
  if (!pending.made) {
    std::shared_ptr<const PictureData> made = pending.make().Shared();
    // Its size was given out already (to lists, to layouts): pixels of
    // another size would be read past their end.
    const int w = made ? made->width : 0, h = made ? made->height : 0;
    if (w != pending.width || h != pending.height)
      throw std::logic_error("a deferred picture made " + std::to_string(w) + "x" + std::to_string(h) +
                             " pixels where " + std::to_string(pending.width) + "x" +
                             std::to_string(pending.height) + " were given");
    pending.data = std::move(made);
    pending.make = nullptr;
    pending.made = true;
  }
  return pending.data;
}

std::int32_t Picture::Handle() const {
  if (Empty()) return 0;
  const auto bits = reinterpret_cast<std::uintptr_t>(Data());
  return static_cast<std::int32_t>(((bits >> 4) & 0x7FFFFFFF) | 1);
}

double Picture::Width() const { return PixelWidth() * kHimetricPerPixel; }
double Picture::Height() const { return PixelHeight() * kHimetricPerPixel; }

Picture DecodePicture(std::string_view bytes) {
  auto data = std::make_shared<PictureData>();
  bool ok = false;
  if (IsJpeg(bytes)) ok = Drawing().decodeJpeg(bytes, *data);
  else if (IsPng(bytes)) ok = Drawing().decodePng(bytes, *data);
  if (!ok || data->width <= 0 || data->height <= 0) BadPicture();
  return Picture(std::move(data));
}

Picture LoadPicture(std::string_view path) {
  if (path.empty()) return Picture();
  const std::string file(path);
  const fsys::FileId id = fsys::Current().Stat(file);
  if (id.exists) {
    if (auto known = FindDecoded(file, id)) return Picture(std::move(known));
  }
  // A missing file raises 53 from the file interface.
  Picture picture = DecodePicture(fsys::ReadFile(file));
  if (id.exists) KeepDecoded(file, id, picture.Shared());
  return picture;
}

Picture ProgramIcon(std::string_view programPath, int index) {
  std::string stem(programPath);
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
  fsys::ReplaceFile(path, EncodePng(picture));
}

}  // namespace gfx
