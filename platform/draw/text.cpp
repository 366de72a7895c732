// Text metrics through cairo and fontconfig. Sizes are in twips throughout:
// the font is scaled to its point size * 20 with an identity transform, and
// metrics are taken unhinted, so a width is the same on screen, in a PNG and
// in a PDF.
#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "platform/draw/draw.h"
#include "platform/render_fonts.h"
#include "platform/vbstring.h"

namespace gfx::detail {

namespace {

using FaceKey = std::tuple<std::string, bool, bool>;

std::mutex& CacheMutex() {
  static std::mutex m;
  return m;
}

// The one installed face of `family` in exactly this weight and slant, or
// nullptr. Found by its name, without running the configuration's
// substitutions and weighing every installed face: those take a window's
// start two milliseconds a face, and an installed face is what they would
// find. The face is given with its file only, so cairo renders it with the
// options the measuring and drawing set (grey anti-aliasing, no hinting)
// and no others.
FcPattern* InstalledFace(const std::string& family, int weight, int slant) {
  FcPattern* wanted = FcPatternCreate();
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(wanted, FC_WEIGHT, weight);
  FcPatternAddInteger(wanted, FC_SLANT, slant);
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  FcFontSet* found = FcFontList(nullptr, wanted, objects);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(wanted);
  FcPattern* face = nullptr;
  if (found && found->nfont == 1) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index) == FcResultMatch) {
      face = FcPatternCreate();
      FcPatternAddString(face, FC_FILE, file);
      FcPatternAddInteger(face, FC_INDEX, index);
    }
  }
  if (found) FcFontSetDestroy(found);
  return face;
}

}  // namespace

cairo_font_face_t* FontFace(const Font& font) {
  std::lock_guard<std::mutex> lock(CacheMutex());
  static std::map<FaceKey, cairo_font_face_t*> cache;
  const FaceKey key{StandInFamily(font.name), font.bold, font.italic};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;

  const int weight = font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
  const int slant = font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN;
  if (FcPattern* installed = InstalledFace(std::get<0>(key), weight, slant)) {
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(installed);
    FcPatternDestroy(installed);
    if (cairo_font_face_status(face) == CAIRO_STATUS_SUCCESS) {
      cache.emplace(key, face);
      return face;
    }
    cairo_font_face_destroy(face);
  }
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::get<0>(key).c_str()));
  // A face that is not installed falls back to the forms' face rather than
  // to whatever fontconfig likes best, so layouts stay predictable.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Liberation Sans"));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  FcPatternAddInteger(pattern, FC_SLANT, slant);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultMatch;
  FcPattern* matched = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  cairo_font_face_t* face = nullptr;
  if (matched) {
    face = cairo_ft_font_face_create_for_pattern(matched);
    FcPatternDestroy(matched);  // the face holds its own reference
  }
  if (!face || cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
    if (face) cairo_font_face_destroy(face);
    face = cairo_toy_font_face_create("Liberation Sans",
                                      font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                      font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  cache.emplace(key, face);
  return face;
}

void ApplyFontOptions(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace gfx::detail

namespace gfx {

namespace {

// One measuring context per thread; the surface is never drawn on.
cairo_t* MeasureContext() {
  thread_local struct Holder {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    Holder() { detail::ApplyFontOptions(cr); }
    ~Holder() {
      cairo_destroy(cr);
      cairo_surface_destroy(surface);
    }
  } holder;
  return holder.cr;
}

void SelectFont(cairo_t* cr, const Font& font) {
  cairo_set_font_face(cr, detail::FontFace(font));
  cairo_set_font_size(cr, (font.size > 0 ? font.size : 8.25) * 20.0);
}

}  // namespace

namespace drawn {

double TextWidthTwips(const Font& font, std::string_view utf8) {
  cairo_t* cr = MeasureContext();
  SelectFont(cr, font);
  double widest = 0;
  // A text of several lines is as wide as its widest line.
  for (auto line : vb::SplitLines(utf8)) {
    if (line.empty()) continue;
    const std::string shown = detail::DisplayText(font, line);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, shown.c_str(), &ext);
    widest = std::max(widest, ext.x_advance);
  }
  return widest;
}

double TextHeightTwips(const Font& font, std::string_view utf8) {
  cairo_t* cr = MeasureContext();
  SelectFont(cr, font);
  cairo_font_extents_t ext;
  cairo_font_extents(cr, &ext);
  return ext.height * static_cast<double>(vb::SplitLines(utf8).size());
}

}  // namespace drawn

}  // namespace gfx
