// The entry of the drawing module.
#include "platform/draw/draw.h"
#include "platform/drawing.h"
#include "platform/module.h"

namespace {

const gfx::DrawingModule kDrawing = {
    &gfx::drawn::TextWidthTwips, &gfx::drawn::TextHeightTwips, &gfx::drawn::RenderImage,
    &gfx::drawn::RenderPng,      &gfx::drawn::RenderPdf,       &gfx::drawn::DecodeJpeg,
    &gfx::drawn::DecodePng,      &gfx::drawn::EncodePng,
};

}  // namespace

VTM_MODULE_ENTRY(draw) { return version == gfx::DrawingModule::kVersion ? &kDrawing : nullptr; }
