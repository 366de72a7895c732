#pragma once
// Inside the drawing module: the functions its table (platform/drawing.h)
// points to. The module is built with hidden symbols, so these never meet
// the program's public functions of the same purpose.
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/printer.h"
#include "platform/surface.h"

namespace gfx::drawn {

double TextWidthTwips(const Font& font, std::string_view utf8);
double TextHeightTwips(const Font& font, std::string_view utf8);
Picture RenderImage(const Surface& surface);
std::string RenderPng(const Surface& surface);
std::string RenderPdf(const std::vector<PrintedPage>& pages, const std::string& title);
bool DecodeJpeg(std::string_view bytes, PictureData& out);
bool DecodePng(std::string_view bytes, PictureData& out);
std::string EncodePng(const PictureData& picture);

}  // namespace gfx::drawn
