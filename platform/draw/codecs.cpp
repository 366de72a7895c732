// Picture codecs: JPEG through libjpeg, PNG through cairo (which uses
// libpng), both into cairo's premultiplied ARGB32 so renderers draw them
// directly.
#include <cairo.h>
// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstring>

#include "platform/draw/draw.h"
#include "platform/render_fonts.h"

namespace gfx {

namespace {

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

namespace drawn {

bool DecodeJpeg(std::string_view bytes, PictureData& out) { return DecodeJpegInto(bytes, out); }
bool DecodePng(std::string_view bytes, PictureData& out) { return DecodePngInto(bytes, out); }

std::string EncodePng(const PictureData& d) {
  cairo_surface_t* s = detail::PictureSurface(d);
  std::string bytes;
  cairo_surface_write_to_png_stream(s, AppendToString, &bytes);
  cairo_surface_destroy(s);
  return bytes;
}

}  // namespace drawn

}  // namespace gfx
