// Pictures: JPEG through libjpeg, PNG through cairo (which uses libpng),
// both into cairo's premultiplied ARGB32 so renderers draw them directly.
#include "platform/picture.h"

#include <cairo.h>
// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstring>

#include "platform/fileio.h"
#include "platform/render_fonts.h"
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

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

// Warnings are let pass (many cameras write stray bytes), but a file that
// ends early is no picture.
void JpegMessage(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

// Decodes into `out`; false when the data are no readable JPEG. Kept free
// of C++ objects with destructors between setjmp and longjmp.
bool DecodeJpegInto(std::string_view bytes, PictureData& out) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegErrorExit;
  err.mgr.emit_message = JpegMessage;
  std::vector<unsigned char>* row = new std::vector<unsigned char>();
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    delete row;
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  out.width = static_cast<int>(cinfo.output_width);
  out.height = static_cast<int>(cinfo.output_height);
  out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
  row->resize(static_cast<size_t>(out.width) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    unsigned char* rows[1] = {row->data()};
    const int y = static_cast<int>(cinfo.output_scanline);
    jpeg_read_scanlines(&cinfo, rows, 1);
    std::uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width);
    for (int x = 0; x < out.width; ++x) {
      const unsigned char* p = row->data() + 3 * x;
      dst[x] = 0xFF000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  delete row;
  return true;
}

struct ReadCursor {
  std::string_view bytes;
  size_t pos = 0;
};

cairo_status_t ReadFromCursor(void* closure, unsigned char* data, unsigned int length) {
  auto* c = static_cast<ReadCursor*>(closure);
  if (c->bytes.size() - c->pos < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, c->bytes.data() + c->pos, length);
  c->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

bool DecodePngInto(std::string_view bytes, PictureData& out) {
  ReadCursor cursor{bytes, 0};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadFromCursor, &cursor);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return false;
  }
  // Bring every PNG kind (grey, palette, 16 bit) to ARGB32.
  out.width = cairo_image_surface_get_width(s);
  out.height = cairo_image_surface_get_height(s);
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.width, out.height);
  cairo_t* cr = cairo_create(argb);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(argb);
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  const unsigned char* data = cairo_image_surface_get_data(argb);
  const int stride = cairo_image_surface_get_stride(argb);
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width),
                data + static_cast<size_t>(y) * static_cast<size_t>(stride),
                static_cast<size_t>(out.width) * 4);
  cairo_surface_destroy(argb);
  cairo_surface_destroy(s);
  return out.width > 0 && out.height > 0;
}

}  // namespace

std::int32_t Picture::Handle() const {
  if (Empty()) return 0;
  const auto bits = reinterpret_cast<std::uintptr_t>(data_.get());
  return static_cast<std::int32_t>(((bits >> 4) & 0x7FFFFFFF) | 1);
}

double Picture::Width() const { return PixelWidth() * kHimetricPerPixel; }
double Picture::Height() const { return PixelHeight() * kHimetricPerPixel; }

Picture DecodePicture(std::string_view bytes) {
  auto data = std::make_shared<PictureData>();
  bool ok = false;
  if (IsJpeg(bytes)) ok = DecodeJpegInto(bytes, *data);
  else if (IsPng(bytes)) ok = DecodePngInto(bytes, *data);
  if (!ok || data->width <= 0 || data->height <= 0) BadPicture();
  return Picture(std::move(data));
}

Picture LoadPicture(std::string_view path) {
  if (path.empty()) return Picture();
  // A missing file raises 53 from the file interface.
  return DecodePicture(fsys::ReadFile(std::string(path)));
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
  const PictureData& d = *picture.Data();
  cairo_surface_t* s = detail::PictureSurface(d);
  std::string bytes;
  cairo_surface_write_to_png_stream(s, AppendToString, &bytes);
  cairo_surface_destroy(s);
  return bytes;
}

void SavePicturePng(const Picture& picture, const std::string& path) {
  fsys::ReplaceFile(path, EncodePng(picture));
}

}  // namespace gfx
