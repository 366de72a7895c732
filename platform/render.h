#pragma once
// Renders recordings with cairo: a picture box's drawing to a raster (PNG,
// or a Picture for the classic Image property), a print job's pages to one
// PDF. Text is drawn with the faces the metrics measure with, so what was
// laid out with TextWidth lands where it was meant to.
#include <functional>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "platform/printer.h"
#include "platform/surface.h"

namespace gfx {

// The surface as the classic box shows it: back colour, background
// picture, then the recording; one pixel per 15 twips of the drawing area.
Picture RenderImage(const Surface& surface);
// The size in pixels of that picture.
int RasterWidth(const Surface& surface);
int RasterHeight(const Surface& surface);
// The picture of what `draw` draws on a copy of the surface as it is now,
// drawn and rendered when the picture is first looked at (Picture::Deferred).
Picture DeferredImage(const Surface& surface, std::function<void(Surface&)> draw);
// The same as PNG bytes, and written to a file through the file interface.
std::string RenderPng(const Surface& surface);
void WritePng(const Surface& surface, const std::string& path);

// The pages of a job as one PDF, each page on its own paper size, the
// recording placed inside the printer's margin. `title` becomes the PDF's
// title.
std::string RenderPdf(const std::vector<PrintedPage>& pages, const std::string& title);

}  // namespace gfx
