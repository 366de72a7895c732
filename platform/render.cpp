// The renderers' public side: the work is done by the drawing module
// (platform/draw/), opened the first time anything is drawn or measured.
#include "platform/render.h"

#include "platform/drawing.h"
#include "platform/fileio.h"
#include "platform/module.h"

namespace gfx {

const DrawingModule& Drawing() {
  static const DrawingModule& drawing = os::RequireModule<DrawingModule>("draw");
  return drawing;
}

Picture RenderImage(const Surface& surface) { return Drawing().renderImage(surface); }

std::string RenderPng(const Surface& surface) { return Drawing().renderPng(surface); }

void WritePng(const Surface& surface, const std::string& path) {
  fsys::ReplaceFile(path, RenderPng(surface));
}

std::string RenderPdf(const std::vector<PrintedPage>& pages, const std::string& title) {
  return Drawing().renderPdf(pages, title);
}

}  // namespace gfx
