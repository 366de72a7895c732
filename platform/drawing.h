#pragma once
// The drawing module: everything that stands on cairo, fontconfig,
// FreeType, libjpeg and libpng (text metrics, rendering of recordings,
// picture codecs) lives in the module "draw" (platform/draw/), opened the
// first time a text is measured, a recording rendered or a picture read
// (platform/module.h). The public functions of fonts.h, picture.h and
// render.h call through this table; nothing else needs it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/printer.h"
#include "platform/surface.h"

namespace gfx {

struct DrawingModule {
  static constexpr int kVersion = 1;
  double (*textWidthTwips)(const Font& font, std::string_view utf8);
  double (*textHeightTwips)(const Font& font, std::string_view utf8);
  Picture (*renderImage)(const Surface& surface);
  std::string (*renderPng)(const Surface& surface);
  std::string (*renderPdf)(const std::vector<PrintedPage>& pages, const std::string& title);
  // False when the bytes are no readable JPEG or PNG.
  bool (*decodeJpeg)(std::string_view bytes, PictureData& out);
  bool (*decodePng)(std::string_view bytes, PictureData& out);
  std::string (*encodePng)(const PictureData& picture);
};

// The module's table, opened on first use; raises vb error 48 when the
// module cannot be opened.
const DrawingModule& Drawing();

}  // namespace gfx
