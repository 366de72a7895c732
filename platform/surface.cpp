// The drawing surface: scale arithmetic, the classic Print layout and the
// recording of drawing operations.
#include "platform/surface.h"

#include <cmath>

#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace gfx {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int vbHimetric = 8;  // ScaleX/ScaleY only

struct Rgb {
  int r, g, b;
};

// The classic standard scheme, by system colour index.
constexpr Rgb kSystemColours[] = {
    {212, 208, 200}, {58, 110, 165},  {10, 36, 106},   {128, 128, 128}, {212, 208, 200},
    {255, 255, 255}, {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {255, 255, 255},
    {212, 208, 200}, {212, 208, 200}, {128, 128, 128}, {10, 36, 106},   {255, 255, 255},
    {212, 208, 200}, {128, 128, 128}, {128, 128, 128}, {0, 0, 0},       {212, 208, 200},
    {255, 255, 255}, {64, 64, 64},    {212, 208, 200}, {0, 0, 0},       {255, 255, 225},
};

}  // namespace

std::int32_t ResolveColour(std::int32_t colour) {
  const auto u = static_cast<std::uint32_t>(colour);
  // A top byte of 80 hex marks a system colour, with its index in the low byte. An index past the
  // 25 table entries, such as 0x80000019 (25), gives black.
  if ((u & 0xFF000000u) == 0x80000000u) {
    const std::uint32_t index = u & 0xFFu;
    if (index < std::size(kSystemColours)) {
      const Rgb c = kSystemColours[index];
      return RGB(c.r, c.g, c.b);
    }
    return 0;
  }
  // For an ordinary colour the top byte is dropped and the three colour bytes stay as they are.
  return static_cast<std::int32_t>(u & 0xFFFFFFu);
}

Surface::Surface() = default;

// ---- Geometry and scale ----------------------------------------------------

void Surface::SetDeviceSize(double widthTwips, double heightTwips) {
  deviceWidth_ = widthTwips;
  deviceHeight_ = heightTwips;
}

void Surface::SetOuterSize(double widthTwips, double heightTwips) {
  outerWidth_ = widthTwips;
  outerHeight_ = heightTwips;
}

// Gives the twips in one unit of a mode, the factor behind the conversions below. A user scale has
// no fixed unit: 3000 twips over a width of 100 make 30, and a negative width makes the factor
// negative, which flips the axis. A zero user width gives 0, so code that divides by the factor
// has to test for it.
double Surface::UnitTwipsX(int mode) const {
  switch (mode) {
    case vbUser: return userWidth_ != 0 ? deviceWidth_ / userWidth_ : 0.0;
    case vbTwips: return 1.0;
    case vbPoints: return 20.0;
    case vbPixels: return TwipsPerPixel();
    case vbCharacters: return 120.0;
    case vbInches: return 1440.0;
    case vbMillimeters: return 1440.0 / 25.4;
    case vbCentimeters: return 1440.0 / 2.54;
    case vbHimetric: return 1440.0 / 2540.0;
    default: vb::Raise(vb::errInvalidCall);
  }
}

// Only user and character units differ from the horizontal ones; the rest, including the error for
// an unknown mode, is left to UnitTwipsX.
double Surface::UnitTwipsY(int mode) const {
  switch (mode) {
    case vbUser: return userHeight_ != 0 ? deviceHeight_ / userHeight_ : 0.0;
    case vbCharacters: return 240.0;
    default: return UnitTwipsX(mode);
  }
}

void Surface::SetScaleMode(int mode) {
  if (mode < vbUser || mode > vbCentimeters) vb::Raise(vb::errInvalidProperty);
  if (mode == vbUser) {
    if (scaleMode_ != vbUser) {
      // Must be read before scaleMode_ changes, because ScaleWidth and ScaleHeight answer for the
      // mode in force. The scale then looks the same as before: 3000 twips in points become a user
      // width of 150, still 20 twips a unit.
      userWidth_ = ScaleWidth();
      userHeight_ = ScaleHeight();
    }
  } else {
    // A fixed unit counts from the top left corner, so an origin set by a user scale is dropped.
    scaleLeft_ = 0;
    scaleTop_ = 0;
  }
  scaleMode_ = mode;
}

double Surface::ScaleWidth() const {
  if (scaleMode_ == vbUser) return userWidth_;
  return deviceWidth_ / UnitTwipsX(scaleMode_);
}

double Surface::ScaleHeight() const {
  if (scaleMode_ == vbUser) return userHeight_;
  return deviceHeight_ / UnitTwipsY(scaleMode_);
}

void Surface::SetScaleLeft(double v) {
  // Moving the origin turns any fixed mode into a user scale whose unit size is unchanged.
  SetScaleMode(vbUser);
  scaleLeft_ = v;
}

void Surface::SetScaleTop(double v) {
  SetScaleMode(vbUser);
  scaleTop_ = v;
}

void Surface::SetScaleWidth(double v) {
  if (v == 0) vb::Raise(vb::errInvalidProperty);
  // The switch comes first because entering user mode fills in both user sizes; done afterwards,
  // it would overwrite v.
  SetScaleMode(vbUser);
  userWidth_ = v;
}

void Surface::SetScaleHeight(double v) {
  if (v == 0) vb::Raise(vb::errInvalidProperty);
  SetScaleMode(vbUser);
  userHeight_ = v;
}

// Sets the mode directly, since all four values it would preserve are replaced. Corners may run
// backwards: y from 100 to 0 on 3000 twips gives -30 twips a unit, so y = 100 lands at device 0
// and y = 0 at 3000.
void Surface::Scale(double x1, double y1, double x2, double y2) {
  if (x2 == x1 || y2 == y1) vb::Raise(vb::errInvalidProperty);
  scaleMode_ = vbUser;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  userWidth_ = x2 - x1;
  userHeight_ = y2 - y1;
}

void Surface::Scale() { SetScaleMode(vbTwips); }

double Surface::ScaleX(double width, int fromMode, int toMode) const {
  // Goes through twips: 1 inch to points is 1 * 1440 / 20 = 72. The origin plays no part, as this
  // converts lengths and not positions.
  const double to = UnitTwipsX(toMode);
  if (to == 0) vb::Raise(vb::errDivisionByZero);
  return width * UnitTwipsX(fromMode) / to;
}

double Surface::ScaleY(double height, int fromMode, int toMode) const {
  const double to = UnitTwipsY(toMode);
  if (to == 0) vb::Raise(vb::errDivisionByZero);
  return height * UnitTwipsY(fromMode) / to;
}

double Surface::ToDeviceX(double x) const { return (x - scaleLeft_) * UnitTwipsX(scaleMode_); }
double Surface::ToDeviceY(double y) const { return (y - scaleTop_) * UnitTwipsY(scaleMode_); }

double Surface::FromDeviceX(double dx) const {
  const double f = UnitTwipsX(scaleMode_);
  // With a zero factor there is no inverse, so the position falls back to the left edge of the
  // scale.
  return f == 0 ? scaleLeft_ : dx / f + scaleLeft_;
}

double Surface::FromDeviceY(double dy) const {
  const double f = UnitTwipsY(scaleMode_);
  return f == 0 ? scaleTop_ : dy / f + scaleTop_;
}

// ---- State -----------------------------------------------------------------

void Surface::SetBackColor(std::int32_t v) {
  backColor_ = v;
  // A new back colour discards the recording, as Cls does, but the current point stays where it
  // is.
  ops_.clear();
  ++clearCount_;
}

void Surface::SetFillStyle(int v) {
  if (v < vbFSSolid || v > vbDiagonalCross) vb::Raise(vb::errInvalidProperty);
  pen_.fillStyle = v;
}

void Surface::SetDrawWidth(int v) {
  if (v < 1 || v > 32767) vb::Raise(vb::errInvalidProperty);
  pen_.drawWidth = v;
}

void Surface::SetDrawStyle(int v) {
  if (v < vbSolid || v > vbInsideSolid) vb::Raise(vb::errInvalidProperty);
  pen_.drawStyle = v;
}

void Surface::SetDrawMode(int v) {
  if (v < vbBlackness || v > vbWhiteness) vb::Raise(vb::errInvalidProperty);
  pen_.drawMode = v;
}

void Surface::SetFontSize(double v) {
  // Written as !(v > 0) so that NaN is refused as well.
  if (!(v > 0) || v >= 2160) vb::Raise(vb::errInvalidProperty);
  font_.size = v;
}

// ---- Text ------------------------------------------------------------------

double Surface::TextWidth(std::string_view text) const {
  // The absolute value keeps measured text positive on a flipped axis.
  const double f = std::fabs(UnitTwipsX(scaleMode_));
  return f == 0 ? 0.0 : TextWidthTwips(font_, text) / f;
}

double Surface::TextHeight(std::string_view text) const {
  const double f = std::fabs(UnitTwipsY(scaleMode_));
  return f == 0 ? 0.0 : TextHeightTwips(font_, text) / f;
}

double Surface::AverageCharWidth() const {
  // The result is in twips, not scale units; Print compares it with device positions.
  return TextWidthTwips(font_, "abcdefghijklmnopqrstuvwxyz") / 26.0;
}

// Empty step that PrintText runs before it copies the current point into the op, so a point moved
// at this stage would be the one recorded.
void Surface::BeforeTextLine(double, double) {}

void Surface::PrintText(std::string_view text) {
  const auto lines = vb::SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Ends the previous line, not this one, so the current point stays behind the last text and
    // the caller decides whether to end that line.
    if (i > 0) EndLine();
    const std::string_view line = lines[i];
    // An empty line records nothing, yet the EndLine of the next round still moves down past it.
    if (line.empty()) continue;
    const double lineHeight = TextHeightTwips(font_, "W");
    BeforeTextLine(ToDeviceY(currentY_), lineHeight);
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.text = std::string(line);
    op.font = font_;
    op.fontTransparent = fontTransparent_;
    op.backColor = backColor_;
    op.colour = pen_.foreColor;
    // The op keeps its own font, colours and pen, so later changes of state do not alter what was
    // already printed.
    op.pen = pen_;
    op.x1 = currentX_;
    op.y1 = currentY_;
    op.dx1 = ToDeviceX(currentX_);
    op.dy1 = ToDeviceY(currentY_);
    op.dx2 = op.dx1 + TextWidthTwips(font_, line);
    op.dy2 = op.dy1 + lineHeight;
    op.x2 = FromDeviceX(op.dx2);
    op.y2 = FromDeviceY(op.dy2);
    currentX_ = op.x2;
    Record(std::move(op));
  }
}

void Surface::EndLine() {
  // Steps down in device twips and converts back, so the next line is lower on the device even
  // when the vertical scale is flipped.
  const double dy = ToDeviceY(currentY_) + TextHeightTwips(font_, "W");
  currentX_ = scaleLeft_;
  currentY_ = FromDeviceY(dy);
}

void Surface::Print(const std::vector<PrintItem>& items) {
  // Remembers whether the last item was a separator. Only then does the line stay open; an empty
  // list therefore just ends the line.
  bool open = false;
  for (const auto& item : items) {
    open = false;
    if (const auto* s = std::get_if<std::string>(&item)) {
      PrintText(*s);
    } else if (const auto* d = std::get_if<double>(&item)) {
      PrintText(vb::Str(*d) + " ");
    } else if (std::get<PrintSep>(item) == PrintSep::Comma) {
      const double zone = kPrintZoneColumns * AverageCharWidth();
      if (zone > 0) {
        const double dx = ToDeviceX(currentX_);
        // Moves to the next zone start, even from exactly on one: with zones of 1400 twips, 0 goes
        // to 1400 and 1400 to 2800. The small addition keeps a position that rounding left just
        // under a boundary from being sent to that same boundary.
        const double n = std::floor(dx / zone + 1e-9) + 1;
        currentX_ = FromDeviceX(n * zone);
      }
      open = true;
    } else {
      open = true;
    }
  }
  if (!open) EndLine();
}

void Surface::Print(std::string_view text) {
  PrintText(text);
  EndLine();
}

void Surface::PrintSameLine(std::string_view text) { PrintText(text); }

// ---- Drawing ---------------------------------------------------------------

void Surface::Record(DrawOp op) {
  // Runs before the op is appended, so at that moment the recording does not yet hold it.
  BeforeDrawing();
  ops_.push_back(std::move(op));
}

void Surface::Line(double x1, double y1, double x2, double y2, std::int32_t colour,
                   LineKind kind) {
  DrawOp op;
  op.kind = kind == LineKind::Line  ? DrawOp::Kind::Line
            : kind == LineKind::Box ? DrawOp::Kind::Box
                                    : DrawOp::Kind::FilledBox;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  // Device positions are worked out now and stored beside the scale ones, so a later change of
  // scale does not move them.
  op.dx1 = ToDeviceX(x1);
  op.dy1 = ToDeviceY(y1);
  op.dx2 = ToDeviceX(x2);
  op.dy2 = ToDeviceY(y2);
  // -1 means no colour was given and the current foreground colour is taken.
  op.colour = colour == -1 ? pen_.foreColor : colour;
  op.pen = pen_;
  currentX_ = x2;
  currentY_ = y2;
  Record(std::move(op));
}

void Surface::LineTo(double x2, double y2, std::int32_t colour, LineKind kind) {
  Line(currentX_, currentY_, x2, y2, colour, kind);
}

void Surface::PSet(double x, double y, std::int32_t colour) {
  DrawOp op;
  op.kind = DrawOp::Kind::Point;
  op.x1 = op.x2 = x;
  op.y1 = op.y2 = y;
  op.dx1 = op.dx2 = ToDeviceX(x);
  op.dy1 = op.dy2 = ToDeviceY(y);
  op.colour = colour == -1 ? pen_.foreColor : colour;
  op.pen = pen_;
  currentX_ = x;
  currentY_ = y;
  Record(std::move(op));
}

void Surface::Circle(double x, double y, double radius, std::int32_t colour,
                     std::optional<double> start, std::optional<double> end, double aspect) {
  // Angles may be negative down to a full turn, and the sign is passed on in the op. The margin
  // admits a full turn with a rounding error, and the check comes before anything is recorded or
  // moved.
  const double limit = kTwoPi + 1e-9;
  if ((start && std::fabs(*start) > limit) || (end && std::fabs(*end) > limit))
    vb::Raise(vb::errInvalidCall);
  DrawOp op;
  op.kind = DrawOp::Kind::Circle;
  op.x1 = op.x2 = x;
  op.y1 = op.y2 = y;
  op.radius = radius;
  op.dx1 = op.dx2 = ToDeviceX(x);
  op.dy1 = op.dy2 = ToDeviceY(y);
  // The radius is measured in horizontal units for both axes, and the aspect only ever shrinks one
  // of them: with r = 600, aspect 0.5 gives 600 by 300 and aspect 2 gives 300 by 600. An aspect of
  // 0 takes the first branch, so nothing is divided by it.
  const double r = std::fabs(radius * UnitTwipsX(scaleMode_));
  const double a = std::fabs(aspect);
  if (a < 1) {
    op.radiusX = r;
    op.radiusY = r * a;
  } else {
    op.radiusY = r;
    op.radiusX = r / a;
  }
  op.start = start;
  op.end = end;
  op.aspect = aspect;
  op.colour = colour == -1 ? pen_.foreColor : colour;
  op.pen = pen_;
  currentX_ = x;
  currentY_ = y;
  Record(std::move(op));
}

void Surface::PaintPicture(const gfx::Picture& picture, double x, double y,
                           std::optional<double> width, std::optional<double> height,
                           std::optional<double> srcX, std::optional<double> srcY,
                           std::optional<double> srcWidth, std::optional<double> srcHeight) {
  if (picture.Empty()) vb::Raise(vb::errInvalidPicture);
  constexpr double kPixelsPerHimetric = 96.0 / 2540.0;
  DrawOp op;
  op.kind = DrawOp::Kind::Picture;
  op.picture = picture;
  // Without a size the picture keeps its own, converted from himetric into the current scale.
  const double w = width ? *width : ScaleX(picture.Width(), vbHimetric, scaleMode_);
  const double h = height ? *height : ScaleY(picture.Height(), vbHimetric, scaleMode_);
  op.x1 = x;
  op.y1 = y;
  op.x2 = x + w;
  op.y2 = y + h;
  op.dx1 = ToDeviceX(op.x1);
  op.dy1 = ToDeviceY(op.y1);
  op.dx2 = ToDeviceX(op.x2);
  op.dy2 = ToDeviceY(op.y2);
  // The source rectangle is given in himetric and stored in pixels at 96 per inch, so 1270 becomes
  // 48. Without a source width the rest of the picture is used: 100 pixels wide from 48 leaves 52.
  op.srcX = srcX ? *srcX * kPixelsPerHimetric : 0.0;
  op.srcY = srcY ? *srcY * kPixelsPerHimetric : 0.0;
  op.srcWidth = srcWidth ? *srcWidth * kPixelsPerHimetric : picture.PixelWidth() - op.srcX;
  op.srcHeight = srcHeight ? *srcHeight * kPixelsPerHimetric : picture.PixelHeight() - op.srcY;
  op.colour = pen_.foreColor;
  op.pen = pen_;
  // Unlike Line, PSet and Circle, this leaves the current point alone.
  Record(std::move(op));
}

void Surface::Cls() {
  ops_.clear();
  // The count goes up with each clearing, here and in SetBackColor, so an emptied recording can be
  // told from one that was not touched.
  ++clearCount_;
  currentX_ = scaleLeft_;
  currentY_ = scaleTop_;
}

}  // namespace gfx
