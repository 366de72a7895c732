#pragma once
// Cairo helpers shared by the text metrics, the pictures and the
// renderers. Font faces: a classic face
// name resolves to the installed face that stands in for it, so a text
// measures and draws with the same outlines.
#include <cairo.h>

#include <string>
#include <string_view>

#include "platform/fonts.h"
#include "platform/picture.h"

namespace gfx::detail {

// The family that is asked from fontconfig for a classic face name.
std::string StandInFamily(const std::string& classicName);

// A cached font face for the font's family, weight and slant; valid for the
// life of the process (never destroyed by the caller).
cairo_font_face_t* FontFace(const Font& font);

// The text as it is drawn: the symbol faces ("Symbol", "Marlett") place
// their signs on letter codes, which become the Unicode characters here.
std::string DisplayText(const Font& font, std::string_view utf8);

// Options every measuring and drawing context uses: no hinting of metrics,
// so widths do not depend on the output device.
void ApplyFontOptions(cairo_t* cr);

// A cairo image surface holding a copy of a picture's pixels; the caller
// destroys it.
cairo_surface_t* PictureSurface(const PictureData& d);

}  // namespace gfx::detail
