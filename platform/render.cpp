// The renderers' public side: the work is done by the drawing module
// (platform/draw/), opened the first time anything is drawn or measured.
#include "platform/render.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing.h"
#include "platform/fileio.h"
#include "platform/module.h"

namespace gfx {

const DrawingModule& Drawing() {
  // The function-local static calls RequireModule once, on the first use, and later calls reuse
  // the same reference.
  static const DrawingModule& drawing = os::RequireModule<DrawingModule>("draw", os::ModuleBinding::kAsUsed);
  return drawing;
}

Picture RenderImage(const Surface& surface) { return Drawing().renderImage(surface); }

namespace {
constexpr double kTwipsPerScreenPixel = 15.0;
}

int RasterWidth(const Surface& surface) {
  // Rounds up so a partly covered pixel still counts: 600 twips give 40 pixels, 601 give 41. A
  // surface without width still gets 1.
  return std::max(1, static_cast<int>(std::ceil(surface.DeviceWidth() / kTwipsPerScreenPixel)));
}
int RasterHeight(const Surface& surface) {
  return std::max(1, static_cast<int>(std::ceil(surface.DeviceHeight() / kTwipsPerScreenPixel)));
}

Picture DeferredImage(const Surface& surface, std::function<void(Surface&)> draw) {
  // The size is fixed here, before `draw` runs, while the drawing itself waits. The lambda is
  // mutable because `draw` changes the captured copy.
  return Picture::Deferred(RasterWidth(surface), RasterHeight(surface),
                           [copy = surface, draw = std::move(draw)]() mutable {
                             draw(copy);
                             return RenderImage(copy);
                           });
}

std::string RenderPng(const Surface& surface) { return Drawing().renderPng(surface); }

void WritePng(const Surface& surface, const std::string& path) {
  // The PNG is complete before ReplaceFile is entered, so an exception while rendering leaves the
  // file alone.
  fsys::ReplaceFile(path, RenderPng(surface));
}

std::string RenderPdf(const std::vector<PrintedPage>& pages, const std::string& title) {
  return Drawing().renderPdf(pages, title);
}

}  // namespace gfx
