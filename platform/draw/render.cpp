// Rendering of recordings with cairo. Every context is set up so that one
// user-space unit is one device twip of the recording; the classic pixel
// (the DrawWidth unit) is handed in, 15 twips on a picture box and one
// printer dot on paper.
#include "platform/draw/draw.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render.h"
#include "platform/render_fonts.h"
#include "platform/vberror.h"

namespace gfx {

namespace {

constexpr double kTwipsPerScreenPixel = 15.0;
constexpr double kPi = 3.141592653589793;

void SetColour(cairo_t* cr, std::int32_t colour) {
  const std::int32_t c = ResolveColour(colour);
  cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                       ((c >> 16) & 0xFF) / 255.0);
}

// The raster operation of the pen, as close as cairo's operators come. For
// colours whose channels are 0 or 255 the bitwise operations and these
// blend modes give the same result.
// Returns false when nothing is to be drawn (vbNop).
bool SetPenColour(cairo_t* cr, std::int32_t colour, int drawMode) {
  const std::int32_t c = ResolveColour(colour);
  const std::int32_t inverted = ~c & 0xFFFFFF;
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  switch (drawMode) {
    case vbNop: return false;
    case vbBlackness: SetColour(cr, 0); break;
    case vbWhiteness: SetColour(cr, 0xFFFFFF); break;
    case vbNotCopyPen: SetColour(cr, inverted); break;
    case vbMaskPen:  // dest AND pen
      cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
      SetColour(cr, c);
      break;
    case vbMaskNotPen:  // dest AND NOT pen
      cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
      SetColour(cr, inverted);
      break;
    case vbMergePen:  // dest OR pen
      cairo_set_operator(cr, CAIRO_OPERATOR_LIGHTEN);
      SetColour(cr, c);
      break;
    case vbMergeNotPen:
      cairo_set_operator(cr, CAIRO_OPERATOR_LIGHTEN);
      SetColour(cr, inverted);
      break;
    case vbXorPen:
      cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
      SetColour(cr, c);
      break;
    case vbNotXorPen:
      cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
      SetColour(cr, inverted);
      break;
    case vbInvert:
      cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
      SetColour(cr, 0xFFFFFF);
      break;
    default: SetColour(cr, c); break;
  }
  return true;
}

// Pen width and dashes; false when the pen draws nothing.
bool SetPen(cairo_t* cr, const PenState& pen, double pixel) {
  if (pen.drawStyle == vbInvisible) return false;
  const double width = std::max(1, pen.drawWidth) * pixel;
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, pen.drawWidth > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, pen.drawWidth > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  // Styled lines exist only for the one-pixel pen, as on the classic
  // platform.
  std::vector<double> dashes;
  if (pen.drawWidth == 1) {
    switch (pen.drawStyle) {
      case vbDash: dashes = {18, 6}; break;
      case vbDot: dashes = {3, 3}; break;
      case vbDashDot: dashes = {9, 6, 3, 6}; break;
      case vbDashDotDot: dashes = {9, 3, 3, 3, 3, 3}; break;
      default: break;
    }
  }
  for (double& d : dashes) d *= pixel;
  cairo_set_dash(cr, dashes.empty() ? nullptr : dashes.data(), static_cast<int>(dashes.size()),
                 0);
  return true;
}

void FillHatched(cairo_t* cr, int fillStyle, double x, double y, double w, double h,
                 double pixel) {
  const double step = 8 * pixel;
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  cairo_set_line_width(cr, pixel);
  cairo_set_dash(cr, nullptr, 0, 0);
  const bool horizontal = fillStyle == vbHorizontalLine || fillStyle == vbCross;
  const bool vertical = fillStyle == vbVerticalLine || fillStyle == vbCross;
  const bool up = fillStyle == vbUpwardDiagonal || fillStyle == vbDiagonalCross;
  const bool down = fillStyle == vbDownwardDiagonal || fillStyle == vbDiagonalCross;
  if (horizontal)
    for (double yy = y; yy <= y + h; yy += step) {
      cairo_move_to(cr, x, yy);
      cairo_line_to(cr, x + w, yy);
    }
  if (vertical)
    for (double xx = x; xx <= x + w; xx += step) {
      cairo_move_to(cr, xx, y);
      cairo_line_to(cr, xx, y + h);
    }
  const double span = w + h;
  if (up)
    for (double d = 0; d <= span; d += step) {
      cairo_move_to(cr, x + d - h, y + h);
      cairo_line_to(cr, x + d, y);
    }
  if (down)
    for (double d = 0; d <= span; d += step) {
      cairo_move_to(cr, x + d - h, y);
      cairo_line_to(cr, x + d, y + h);
    }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Fills the current path per the fill style; keeps the path.
void FillPath(cairo_t* cr, const PenState& pen, double x, double y, double w, double h,
              double pixel) {
  if (pen.fillStyle == vbFSTransparent) return;
  if (!SetPenColour(cr, pen.fillColor, pen.drawMode)) return;
  if (pen.fillStyle == vbFSSolid) {
    cairo_fill_preserve(cr);
  } else {
    FillHatched(cr, pen.fillStyle, x, y, w, h, pixel);
  }
}

// The pen and colour a run of lines and points last set (DrawOps): a
// recording draws most of its lines with one pen, and setting it again
// for each made a new source pattern and dash array each time.
struct PenRun {
  bool penKnown = false;
  int width = 0, style = 0;
  bool penDraws = false;
  bool colourKnown = false;
  std::int32_t colour = 0;
  int mode = 0;
  bool colourDraws = false;
};

bool RunPen(cairo_t* cr, PenRun& run, const PenState& pen, double pixel) {
  if (!run.penKnown || run.width != pen.drawWidth || run.style != pen.drawStyle) {
    run.penDraws = SetPen(cr, pen, pixel);
    run.penKnown = true;
    run.width = pen.drawWidth;
    run.style = pen.drawStyle;
  }
  return run.penDraws;
}

bool RunColour(cairo_t* cr, PenRun& run, std::int32_t colour, int drawMode) {
  if (!run.colourKnown || run.colour != colour || run.mode != drawMode) {
    run.colourDraws = SetPenColour(cr, colour, drawMode);
    run.colourKnown = true;
    run.colour = colour;
    run.mode = drawMode;
  }
  return run.colourDraws;
}

void DrawLine(cairo_t* cr, const DrawOp& op, double pixel, PenRun& run) {
  if (!RunPen(cr, run, op.pen, pixel) || !RunColour(cr, run, op.colour, op.pen.drawMode)) return;
  if (op.dx1 == op.dx2 && op.dy1 == op.dy2) return;  // the classic pen leaves the end point out
  // Device points are pixel centres. The thin pen covers the first pixel
  // and leaves the last one out, so its stroke runs half a pixel earlier.
  double sx = 0, sy = 0;
  if (op.pen.drawWidth <= 1) {
    const double len = std::hypot(op.dx2 - op.dx1, op.dy2 - op.dy1);
    sx = (op.dx2 - op.dx1) / len * pixel / 2;
    sy = (op.dy2 - op.dy1) / len * pixel / 2;
  }
  cairo_move_to(cr, op.dx1 - sx, op.dy1 - sy);
  cairo_line_to(cr, op.dx2 - sx, op.dy2 - sy);
  cairo_stroke(cr);
}

void DrawBox(cairo_t* cr, const DrawOp& op, double pixel) {
  const double x = std::min(op.dx1, op.dx2), y = std::min(op.dy1, op.dy2);
  const double w = std::fabs(op.dx2 - op.dx1), h = std::fabs(op.dy2 - op.dy1);
  if (op.kind == DrawOp::Kind::FilledBox) {
    if (!SetPenColour(cr, op.colour, op.pen.drawMode)) return;
    // The filled box covers both corner pixels.
    cairo_rectangle(cr, x - pixel / 2, y - pixel / 2, w + pixel, h + pixel);
    cairo_fill(cr);
    return;
  }
  cairo_rectangle(cr, x, y, w, h);
  FillPath(cr, op.pen, x, y, w, h, pixel);
  if (SetPen(cr, op.pen, pixel) && SetPenColour(cr, op.colour, op.pen.drawMode))
    cairo_stroke(cr);
  cairo_new_path(cr);
}

void DrawPoint(cairo_t* cr, const DrawOp& op, double pixel, PenRun& run) {
  if (op.pen.drawStyle == vbInvisible || !RunColour(cr, run, op.colour, op.pen.drawMode)) return;
  if (op.pen.drawWidth <= 1) {
    cairo_rectangle(cr, op.dx1 - pixel / 2, op.dy1 - pixel / 2, pixel, pixel);
  } else {
    cairo_arc(cr, op.dx1, op.dy1, op.pen.drawWidth * pixel / 2, 0, 2 * kPi);
  }
  cairo_fill(cr);
}

void DrawCircle(cairo_t* cr, const DrawOp& op, double pixel) {
  if (op.radiusX <= 0 && op.radiusY <= 0) return;
  const double rx = std::max(op.radiusX, 1e-6), ry = std::max(op.radiusY, 1e-6);
  const bool full = !op.start && !op.end;
  const double start = op.start ? std::fabs(*op.start) : 0.0;
  double end = op.end ? std::fabs(*op.end) : 2 * kPi;
  const bool startRadius = op.start && *op.start < 0;
  const bool endRadius = op.end && *op.end < 0;
  // Counter-clockwise on the page; cairo's angles run the other way with y
  // pointing down, so the arc is drawn with negated angles.
  auto at = [&](double a) { return std::pair{op.dx1 + rx * std::cos(a), op.dy1 - ry * std::sin(a)}; };
  if (!full && end <= start) end += 2 * kPi;
  cairo_new_path(cr);
  if (full) {
    cairo_save(cr);
    cairo_translate(cr, op.dx1, op.dy1);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
  } else {
    if (startRadius) {
      cairo_move_to(cr, op.dx1, op.dy1);
      const auto p = at(start);
      cairo_line_to(cr, p.first, p.second);
    }
    cairo_save(cr);
    cairo_translate(cr, op.dx1, op.dy1);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, -start, -end);
    cairo_restore(cr);
    if (endRadius) cairo_line_to(cr, op.dx1, op.dy1);
    if (startRadius && endRadius) cairo_close_path(cr);
  }
  if (full || (startRadius && endRadius))
    FillPath(cr, op.pen, op.dx1 - rx, op.dy1 - ry, 2 * rx, 2 * ry, pixel);
  if (SetPen(cr, op.pen, pixel) && SetPenColour(cr, op.colour, op.pen.drawMode))
    cairo_stroke(cr);
  cairo_new_path(cr);
}

void DrawText(cairo_t* cr, const DrawOp& op) {
  const std::string shown = detail::DisplayText(op.font, op.text);
  cairo_set_font_face(cr, detail::FontFace(op.font));
  const double size = (op.font.size > 0 ? op.font.size : 8.25) * 20.0;
  cairo_set_font_size(cr, size);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  const double width = op.dx2 - op.dx1;
  if (!op.fontTransparent) {
    SetColour(cr, op.backColor);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_rectangle(cr, op.dx1, op.dy1, width, op.dy2 - op.dy1);
    cairo_fill(cr);
  }
  if (!SetPenColour(cr, op.colour, op.pen.drawMode)) return;
  const double baseline = op.dy1 + fe.ascent;
  cairo_move_to(cr, op.dx1, baseline);
  cairo_show_text(cr, shown.c_str());
  cairo_new_path(cr);
  const double stroke = std::max(size / 14.0, 1.0);
  if (op.font.underline) {
    cairo_rectangle(cr, op.dx1, baseline + size * 0.1, width, stroke);
    cairo_fill(cr);
  }
  if (op.font.strikethrough) {
    cairo_rectangle(cr, op.dx1, baseline - size * 0.28, width, stroke);
    cairo_fill(cr);
  }
}

void DrawPictureInto(cairo_t* cr, const Picture& picture, double x, double y, double w, double h,
                     double sx, double sy, double sw, double sh) {
  if (picture.Empty() || w == 0 || h == 0 || sw == 0 || sh == 0) return;
  cairo_surface_t* img = detail::PictureSurface(*picture.Data());
  cairo_save(cr);
  cairo_rectangle(cr, std::min(x, x + w), std::min(y, y + h), std::fabs(w), std::fabs(h));
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / sw, h / sh);
  cairo_translate(cr, -sx, -sy);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  // Edge pixels keep their colour up to the border of the box.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(img);
}

void DrawOps(cairo_t* cr, const std::vector<DrawOp>& ops, double pixel) {
  // Lines and points set all they draw with (pen, colour, operator) and
  // change nothing else, so a run of them shares one saved state; every
  // other operation draws in a state of its own, as the recording began.
  bool inRun = false;
  PenRun run;
  for (const DrawOp& op : ops) {
    if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Point) {
      if (!inRun) {
        cairo_save(cr);
        inRun = true;
        run = PenRun{};
      }
      if (op.kind == DrawOp::Kind::Line)
        DrawLine(cr, op, pixel, run);
      else
        DrawPoint(cr, op, pixel, run);
      continue;
    }
    if (inRun) {
      cairo_restore(cr);
      inRun = false;
    }
    cairo_save(cr);
    switch (op.kind) {
      case DrawOp::Kind::Line:
      case DrawOp::Kind::Point: break;
      case DrawOp::Kind::Box:
      case DrawOp::Kind::FilledBox: DrawBox(cr, op, pixel); break;
      case DrawOp::Kind::Circle: DrawCircle(cr, op, pixel); break;
      case DrawOp::Kind::Text: DrawText(cr, op); break;
      case DrawOp::Kind::Picture:
        // The picture's first pixel covers the pixel at its device point.
        DrawPictureInto(cr, op.picture, op.dx1 - pixel / 2, op.dy1 - pixel / 2, op.dx2 - op.dx1,
                        op.dy2 - op.dy1, op.srcX, op.srcY, op.srcWidth, op.srcHeight);
        break;
    }
    cairo_restore(cr);
  }
  if (inRun) cairo_restore(cr);
}

// Draws the recording on raster `s` of its size: the back colour covers
// every pixel first, so what the raster held before does not show.
void DrawRaster(cairo_surface_t* s, const Surface& surface) {
  cairo_t* cr = cairo_create(s);
  detail::ApplyFontOptions(cr);
  SetColour(cr, surface.BackColor());
  cairo_paint(cr);
  // Pixel centres lie at half pixels; a one-pixel line on a whole pixel
  // coordinate then covers exactly that pixel.
  cairo_translate(cr, 0.5, 0.5);
  cairo_scale(cr, 1.0 / kTwipsPerScreenPixel, 1.0 / kTwipsPerScreenPixel);
  const Picture& bg = surface.Picture();
  if (!bg.Empty())
    DrawPictureInto(cr, bg, -kTwipsPerScreenPixel / 2, -kTwipsPerScreenPixel / 2,
                    bg.PixelWidth() * kTwipsPerScreenPixel,
                    bg.PixelHeight() * kTwipsPerScreenPixel, 0, 0, bg.PixelWidth(),
                    bg.PixelHeight());
  DrawOps(cr, surface.Ops(), surface.TwipsPerPixel());
  cairo_destroy(cr);
  cairo_surface_flush(s);
}

cairo_surface_t* RasterOf(const Surface& surface) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, RasterWidth(surface), RasterHeight(surface));
  DrawRaster(s, surface);
  return s;
}

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

namespace drawn {

Picture RenderImage(const Surface& surface) {
  auto data = std::make_shared<PictureData>();
  data->width = RasterWidth(surface);
  data->height = RasterHeight(surface);
  // cairo makes no raster beyond 32767 pixels a side; the picture is then
  // empty, as cairo's failed raster of its own made it.
  constexpr int kLargestRaster = 32767;
  if (data->width > kLargestRaster || data->height > kLargestRaster) {
    data->width = data->height = 0;
    return Picture(std::move(data));
  }
  data->pixels.resize(static_cast<size_t>(data->width) * static_cast<size_t>(data->height));
  // Drawn straight into the picture's pixels, whose rows lie as cairo lays
  // out its own (four bytes a pixel): a raster of cairo's own would be
  // cleared and then copied over, two more passes over every pixel.
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(data->pixels.data()), CAIRO_FORMAT_ARGB32, data->width, data->height,
      data->width * 4);
  DrawRaster(s, surface);
  cairo_surface_destroy(s);
  return Picture(std::move(data));
}

std::string RenderPng(const Surface& surface) {
  cairo_surface_t* s = RasterOf(surface);
  std::string bytes;
  const cairo_status_t st = cairo_surface_write_to_png_stream(s, AppendToString, &bytes);
  cairo_surface_destroy(s);
  if (st != CAIRO_STATUS_SUCCESS) vb::Raise(vb::errDeviceIO);
  return bytes;
}

std::string RenderPdf(const std::vector<PrintedPage>& pages, const std::string& title) {
  std::string bytes;
  if (pages.empty()) return bytes;
  constexpr double kTwipsPerPoint = 20.0;
  cairo_surface_t* s = cairo_pdf_surface_create_for_stream(
      AppendToString, &bytes, pages[0].paperWidth / kTwipsPerPoint,
      pages[0].paperHeight / kTwipsPerPoint);
  if (!title.empty()) cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_CREATOR, "VentSuite");
  cairo_t* cr = cairo_create(s);
  detail::ApplyFontOptions(cr);
  for (const PrintedPage& page : pages) {
    cairo_pdf_surface_set_size(s, page.paperWidth / kTwipsPerPoint,
                               page.paperHeight / kTwipsPerPoint);
    cairo_save(cr);
    cairo_scale(cr, 1.0 / kTwipsPerPoint, 1.0 / kTwipsPerPoint);
    cairo_translate(cr, page.marginLeft, page.marginTop);
    DrawOps(cr, page.ops, page.twipsPerPixel);
    cairo_restore(cr);
    cairo_show_page(cr);
  }
  const cairo_status_t st = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(s);
  const cairo_status_t fs = cairo_surface_status(s);
  cairo_surface_destroy(s);
  if (st != CAIRO_STATUS_SUCCESS || fs != CAIRO_STATUS_SUCCESS)
    vb::Raise(vb::errPrinter, "PDF: " + std::string(cairo_status_to_string(st != CAIRO_STATUS_SUCCESS ? st : fs)));
  return bytes;
}

}  // namespace drawn

namespace detail {

cairo_surface_t* PictureSurface(const PictureData& d) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, d.width, d.height);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < d.height; ++y)
    std::memcpy(data + static_cast<size_t>(y) * static_cast<size_t>(stride),
                d.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(d.width),
                static_cast<size_t>(d.width) * 4);
  cairo_surface_mark_dirty(s);
  return s;
}

}  // namespace detail

}  // namespace gfx
