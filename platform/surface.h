#pragma once
// The drawing surface of picture boxes and the printer. It keeps the classic
// drawing state (scale, current point, colours, pen, fill, font) and records
// every drawing operation; the recording is what a picture box shows and
// what a print job prints, rendered with cairo (platform/render.h), and what
// tests look at.
//
// Units: the device unit is the twip (1/1440 inch). A picture box has 15
// twips per pixel; the printer has 1440 / PrintQuality twips per printer
// dot. Callers work in the surface's scale (ScaleMode, ScaleLeft, ...),
// twips unless they change it. Colours are classic longs &HBBGGRR.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/fonts.h"
#include "platform/picture.h"

namespace gfx {

// ScaleMode values.
enum ScaleModeValue : int {
  vbUser = 0,
  vbTwips = 1,
  vbPoints = 2,
  vbPixels = 3,
  vbCharacters = 4,
  vbInches = 5,
  vbMillimeters = 6,
  vbCentimeters = 7,
};

// DrawStyle values. Dashed and dotted styles show only with DrawWidth 1.
enum DrawStyleValue : int {
  vbSolid = 0,
  vbDash = 1,
  vbDot = 2,
  vbDashDot = 3,
  vbDashDotDot = 4,
  vbInvisible = 5,
  vbInsideSolid = 6,
};

// FillStyle values (FillStyle applies to boxes drawn with B and to circles).
enum FillStyleValue : int {
  vbFSSolid = 0,
  vbFSTransparent = 1,
  vbHorizontalLine = 2,
  vbVerticalLine = 3,
  vbUpwardDiagonal = 4,
  vbDownwardDiagonal = 5,
  vbCross = 6,
  vbDiagonalCross = 7,
};

// DrawMode values (the raster operations of the classic pen).
enum DrawModeValue : int {
  vbBlackness = 1,
  vbNotMergePen = 2,
  vbMaskNotPen = 3,
  vbNotCopyPen = 4,
  vbMaskPenNot = 5,
  vbInvert = 6,
  vbXorPen = 7,
  vbNotMaskPen = 8,
  vbMaskPen = 9,
  vbNotXorPen = 10,
  vbNop = 11,
  vbMergeNotPen = 12,
  vbCopyPen = 13,
  vbMergePenNot = 14,
  vbMergePen = 15,
  vbWhiteness = 16,
};

// The classic RGB(): red + 256 green + 65536 blue.
constexpr std::int32_t RGB(int r, int g, int b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

// The RGB colour a classic colour stands for: system colours
// (&H80000000 + index, such as &H8000000F for the button face) become the
// classic default scheme's colours; other values keep their low 24 bits.
std::int32_t ResolveColour(std::int32_t colour);

// The pen and fill state an operation was drawn with.
struct PenState {
  std::int32_t foreColor = 0;
  int drawWidth = 1;  // pixels (printer dots on the printer)
  int drawStyle = vbSolid;
  int drawMode = vbCopyPen;
  std::int32_t fillColor = 0;
  int fillStyle = vbFSTransparent;
  bool operator==(const PenState&) const = default;
};

// One recorded operation. Coordinates are kept twice: as the caller gave
// them (in the surface's scale at that moment) and in device twips from
// the top left corner of the drawing area, which is what renderers use.
struct DrawOp {
  enum class Kind {
    Line,       // Line (x1,y1)-(x2,y2)
    Box,        // Line ..., B: outline in `colour`, inside filled per pen.fillStyle
    FilledBox,  // Line ..., BF: filled with `colour`
    Point,      // PSet (x1,y1)
    Circle,     // Circle (x1,y1), radius: a circle, ellipse, arc or pie
    Text,       // Print: `text` with its top left corner at (x1,y1)
    Picture,    // PaintPicture into the box (x1,y1)-(x2,y2)
  };
  Kind kind = Kind::Line;
  // In the caller's scale units.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double radius = 0;  // Circle
  // In device twips.
  double dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;
  double radiusX = 0, radiusY = 0;  // Circle, device twips
  // The colour drawn with (the given colour, else ForeColor).
  std::int32_t colour = 0;
  PenState pen;
  // Circle: start and end angle in radians, counter-clockwise from the
  // positive x axis, as given (a negative angle draws its radius line: a
  // pie); missing means the full circle. `aspect` as given (1: a circle).
  std::optional<double> start;
  std::optional<double> end;
  double aspect = 1.0;
  // Text.
  std::string text;
  Font font;
  bool fontTransparent = true;
  std::int32_t backColor = 0xFFFFFF;  // behind text that is not transparent
  // Picture: the source rectangle in pixels of the picture.
  gfx::Picture picture;
  double srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0;
};

// An item of a Print list. Text is printed as it stands; a number is
// printed the classic way: a leading blank when it is not negative, its
// shortest form ("0.5" as ".5"), and a trailing blank.
enum class PrintSep {
  Semicolon,  // ";": the next item follows directly
  Comma,      // ",": the next item starts at the next print zone
};
using PrintItem = std::variant<std::string, double, PrintSep>;

// Classic print zones are 14 columns of the font's average character width.
inline constexpr int kPrintZoneColumns = 14;

class Surface {
 public:
  Surface();
  virtual ~Surface() = default;
  Surface(const Surface&) = default;
  Surface& operator=(const Surface&) = default;

  // What kind of target this is: the drawing code of the programs draws
  // differently on paper ("is the target the printer").
  virtual bool IsPrinter() const { return false; }

  // ---- Geometry (set by the owner: the picture box or the printer) -----

  // Size of the inner drawing area in twips.
  void SetDeviceSize(double widthTwips, double heightTwips);
  double DeviceWidth() const { return deviceWidth_; }
  double DeviceHeight() const { return deviceHeight_; }
  // Outer size in twips (a picture box with its border; the printer's
  // paper): the classic Width and Height.
  void SetOuterSize(double widthTwips, double heightTwips);
  double Width() const { return outerWidth_; }
  double Height() const { return outerHeight_; }
  // Twips per pixel (picture box 15; printer 1440 / dots per inch).
  virtual double TwipsPerPixel() const { return 15.0; }

  // ---- Scale ------------------------------------------------------------

  int ScaleMode() const { return scaleMode_; }
  // 1..7 set a standard unit with the origin at the top left corner;
  // 0 keeps the current scale as a user scale. Other values raise 380.
  void SetScaleMode(int mode);
  double ScaleLeft() const { return scaleLeft_; }
  double ScaleTop() const { return scaleTop_; }
  double ScaleWidth() const;
  double ScaleHeight() const;
  // Setting one of these makes the scale a user scale (ScaleMode 0).
  // ScaleWidth and ScaleHeight of 0 raise 380.
  void SetScaleLeft(double v);
  void SetScaleTop(double v);
  void SetScaleWidth(double v);
  void SetScaleHeight(double v);
  // Scale (x1, y1)-(x2, y2): a user scale whose corners are these points.
  void Scale(double x1, double y1, double x2, double y2);
  // Scale without arguments: back to twips.
  void Scale();
  // The classic ScaleX / ScaleY conversions between scale modes; a `from`
  // or `to` of vbUser uses this surface's user scale.
  double ScaleX(double width, int fromMode, int toMode) const;
  double ScaleY(double height, int fromMode, int toMode) const;

  // Device twips of a point given in scale units, and back.
  double ToDeviceX(double x) const;
  double ToDeviceY(double y) const;
  double FromDeviceX(double dx) const;
  double FromDeviceY(double dy) const;

  // ---- State ------------------------------------------------------------

  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentX(double v) { currentX_ = v; }
  void SetCurrentY(double v) { currentY_ = v; }

  std::int32_t ForeColor() const { return pen_.foreColor; }
  void SetForeColor(std::int32_t v) { pen_.foreColor = v; }
  std::int32_t BackColor() const { return backColor_; }
  // Setting the back colour erases the drawing, as the classic picture
  // box and form do (the background picture stays).
  void SetBackColor(std::int32_t v);
  std::int32_t FillColor() const { return pen_.fillColor; }
  void SetFillColor(std::int32_t v) { pen_.fillColor = v; }
  int FillStyle() const { return pen_.fillStyle; }
  void SetFillStyle(int v);  // 0..7, else 380
  int DrawWidth() const { return pen_.drawWidth; }
  void SetDrawWidth(int v);  // 1..32767, else 380
  int DrawStyle() const { return pen_.drawStyle; }
  void SetDrawStyle(int v);  // 0..6, else 380
  int DrawMode() const { return pen_.drawMode; }
  void SetDrawMode(int v);  // 1..16, else 380
  const PenState& Pen() const { return pen_; }

  const gfx::Font& Font() const { return font_; }
  void SetFont(const gfx::Font& f) { font_ = f; }
  const std::string& FontName() const { return font_.name; }
  void SetFontName(const std::string& v) { font_.name = v; }
  double FontSize() const { return font_.size; }
  void SetFontSize(double v);  // > 0 and < 2160, else 380
  bool FontBold() const { return font_.bold; }
  void SetFontBold(bool v) { font_.bold = v; }
  bool FontItalic() const { return font_.italic; }
  void SetFontItalic(bool v) { font_.italic = v; }
  bool FontUnderline() const { return font_.underline; }
  void SetFontUnderline(bool v) { font_.underline = v; }
  bool FontStrikethru() const { return font_.strikethrough; }
  void SetFontStrikethru(bool v) { font_.strikethrough = v; }
  bool FontTransparent() const { return fontTransparent_; }
  void SetFontTransparent(bool v) { fontTransparent_ = v; }

  // Kept for the picture box: a persistent picture is always kept here, the
  // flag only tells a front end how the classic box would repaint.
  bool AutoRedraw() const { return autoRedraw_; }
  void SetAutoRedraw(bool v) { autoRedraw_ = v; }

  // The background picture (a picture box's Picture), drawn at the top
  // left corner at its own size under the recording; Cls keeps it.
  const gfx::Picture& Picture() const { return picture_; }
  void SetPicture(const gfx::Picture& p) { picture_ = p; }

  // ---- Text ---------------------------------------------------------------

  // Width and height of a text in the current font, in scale units. A text
  // of several lines is as wide as its widest line and as high as its lines.
  double TextWidth(std::string_view text) const;
  double TextHeight(std::string_view text = "W") const;

  // The classic Print: the items in order at the current point; a CR LF or
  // LF inside a text starts a new line; the line ends after the last item
  // unless that item is a separator (";" keeps the line, "," moves to the
  // next zone). A line end moves CurrentX to ScaleLeft and CurrentY down by
  // one line of the current font.
  void Print(const std::vector<PrintItem>& items);
  // Print text: the text and a line end.
  void Print(std::string_view text = "");
  // Print text;: the text, the line stays open.
  void PrintSameLine(std::string_view text);

  // ---- Drawing ------------------------------------------------------------

  // Line (x1,y1)-(x2,y2)[, colour][, B | BF]; a colour < 0 (the default)
  // means ForeColor. Afterwards the current point is (x2, y2).
  enum class LineKind { Line, Box, FilledBox };
  void Line(double x1, double y1, double x2, double y2, std::int32_t colour = -1,
            LineKind kind = LineKind::Line);
  // Line -(x2,y2): from the current point.
  void LineTo(double x2, double y2, std::int32_t colour = -1, LineKind kind = LineKind::Line);
  // PSet (x, y)[, colour]: the current point becomes (x, y).
  void PSet(double x, double y, std::int32_t colour = -1);
  // Circle (x, y), radius[, colour][, start][, end][, aspect]. The radius
  // is in horizontal scale units. With an aspect below 1 the radius is the
  // horizontal half axis, else the vertical one. A start or end of 0 can
  // not be negative; either angle outside -2 pi..2 pi raises 5. The
  // current point becomes the centre.
  void Circle(double x, double y, double radius, std::int32_t colour = -1,
              std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
              double aspect = 1.0);
  // PaintPicture picture, x, y[, width][, height][, srcX, srcY, srcW, srcH]:
  // draws the picture into the box with its top left corner at (x, y),
  // scaled to width and height (scale units; missing: the picture's own
  // size); the source part is in the picture's HIMETRIC units (missing:
  // all). An empty picture raises 481.
  void PaintPicture(const gfx::Picture& picture, double x, double y,
                    std::optional<double> width = std::nullopt,
                    std::optional<double> height = std::nullopt,
                    std::optional<double> srcX = std::nullopt,
                    std::optional<double> srcY = std::nullopt,
                    std::optional<double> srcWidth = std::nullopt,
                    std::optional<double> srcHeight = std::nullopt);
  // Cls: erases the drawing (not the background picture) and moves the
  // current point to (ScaleLeft, ScaleTop).
  virtual void Cls();

  // ---- Recording ----------------------------------------------------------

  // The operations drawn since the last Cls (or page), in order.
  const std::vector<DrawOp>& Ops() const { return ops_; }
  // How many times the drawing was erased (Cls or a new back colour).
  int ClearCount() const { return clearCount_; }

 protected:
  // Called before a line of text is printed at device y with this height;
  // the printer starts a new page when the line would leave the page.
  virtual void BeforeTextLine(double deviceTop, double deviceHeight);
  // Called before any drawing is recorded (the printer starts its job).
  virtual void BeforeDrawing() {}
  void Record(DrawOp op);
  // Forgets the drawing without counting an erase (a printer's new page).
  void ClearOps() { ops_.clear(); }

 private:
  double UnitTwipsX(int mode) const;
  double UnitTwipsY(int mode) const;
  double AverageCharWidth() const;  // device twips
  void PrintText(std::string_view text);
  void EndLine();

  double deviceWidth_ = 0, deviceHeight_ = 0;
  double outerWidth_ = 0, outerHeight_ = 0;
  int scaleMode_ = vbTwips;
  double scaleLeft_ = 0, scaleTop_ = 0;
  // Width and height of the drawing area in user units (ScaleMode 0 only).
  double userWidth_ = 0, userHeight_ = 0;
  double currentX_ = 0, currentY_ = 0;
  std::int32_t backColor_ = 0xFFFFFF;
  PenState pen_;
  gfx::Font font_;
  bool fontTransparent_ = true;
  bool autoRedraw_ = false;
  gfx::Picture picture_;
  std::vector<DrawOp> ops_;
  int clearCount_ = 0;
};

}  // namespace gfx
