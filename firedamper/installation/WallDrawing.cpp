// The section picture's elements. Device values are whole twips (or printer
// dots): every world value is mapped with DrawX / DrawY / DrawLen first and
// offsets are added after the mapping, so that thick outlines stay inside
// the shapes they draw.
#include "firedamper/installation/WallDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "firedamper/installation/ZEICHNEN.h"
#include "foundation/SPRACHEN.h"
#include "platform/printer.h"
#include "platform/vbruntime.h"

namespace Z = fdx::ZEICHNEN;

namespace {

using LK = gfx::Surface::LineKind;

std::int32_t X(double x) { return Z::DrawX(x); }
std::int32_t Y(double y) { return Z::DrawY(y); }
std::int32_t D(double l) { return Z::DrawLen(l); }

void Text(gfx::Surface& t, const std::string& text, std::int32_t x, std::int32_t y, std::int32_t size) {
  Z::DrawStrokeText(t, text, x, y, size, 0);
}

// A world segment.
void Seg(gfx::Surface& t, double x1, double y1, double x2, double y2) { t.Line(X(x1), Y(y1), X(x2), Y(y2)); }

void FilledBox(gfx::Surface& t, double x1, double y1, double x2, double y2) {
  t.Line(X(x1), Y(y1), X(x2), Y(y2), -1, LK::FilledBox);
}

// The ";"-separated parts of a text; an empty text has none.
std::vector<std::string> Parts(const std::string& text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(';', from);
    // Empty parts are kept: "12.5;0.5" gives two parts, and a text that starts or ends with ";"
    // gives an empty first or last part.
    out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}

}  // namespace

// The build-up is held by reference and must outlive this object; later changes to it show in the
// next element drawn. The inputs are the object's own copy, so a changed control needs a new
// WallDrawing.
WallDrawing::WallDrawing(WallBuildUp& wall, WallDrawingInputs inputs)
    : wall_(wall), in_(std::move(inputs)) {}

// The target is looked up on each call and not cached, so a changed DrawTarget takes effect with
// the next element.
gfx::Surface& WallDrawing::Target() {
  if (!wall_.DrawTarget) vb::Raise(91);
  return *wall_.DrawTarget;
}

// ---- Basic elements ---------------------------------------------------------

std::int32_t WallDrawing::SetPenWidth(double width) {
  gfx::Surface& t = Target();
  // CLng rounds halves to the even number: a mapped width of 3 gives (3 + 1) / 2 = 2, while 0
  // gives 0.5, which becomes 0 and is raised to 1 below.
  std::int32_t w = vb::CLng(std::fabs(D(width) + 1.0) / 2);
  if (w == 0) w = 1;
  if (!t.IsPrinter()) {
    t.SetDrawWidth(w);
    // A screen pixel is 15 device units here, so 8 per pen pixel is just over half the pen's
    // width: an outline moved by this much has its outer edge on the shape's edge.
    return 8 * w;
  }
  if (auto* printer = dynamic_cast<gfx::Printer*>(&t)) {
    const int quality = printer->PrintQuality();
    // Above 300 dpi the pen grows with the resolution: 2 at 600 dpi gives 2 x 600 / 150 + 0.4 =
    // 8.4, rounded to 8. The 0.4 rounds most fractions up but leaves whole results alone. At 300
    // dpi or less w stays as it is.
    if (quality > 300) w = vb::CInt(w * static_cast<double>(quality) / 150 + 0.4);
    t.SetDrawWidth(w);
  }
  return w;
}

void WallDrawing::DrawFastener(std::int32_t x, std::int32_t y, std::int32_t length, std::int32_t angle) {
  if (length < 1) return;
  gfx::Surface& t = Target();
  t.SetDrawWidth(1);
  t.SetFillStyle(gfx::vbFSSolid);
  // The head is the half-circle from angle - 90 to angle + 90, brought into 1 to 360 degrees. For
  // 90 this gives 0 to 180, for 270 it gives 180 to 0, which the corrections turn into 1 to 180
  // and 180 to 360.
  float a1 = static_cast<float>((angle + 270) % 360);
  if (a1 < 0) a1 += 360;
  // Circle takes a negative angle as the order to draw the radius too, which closes the pie so
  // that it can be filled. Zero cannot carry a minus sign, so 1 degree stands in for it.
  if (a1 == 0) a1 = 1;
  float a2 = static_cast<float>((angle + 90) % 360);
  if (a2 <= 0) a2 += 360;
  const double pi = wall_.Pi;
  t.Circle(X(x), Y(y), std::abs(D(4)), -1, -(a1 * pi / 180), -(a2 * pi / 180));
  const double r = angle * pi / 180;
  // The sine is subtracted because y grows downwards: at 90 degrees and length 10 a shank from y =
  // 20 ends at y = 10.
  t.Line(X(x), Y(y), X(x + length * std::cos(r)), Y(y - length * std::sin(r)));
}

void WallDrawing::DrawBoardRect(double x1, double y1, double x2, double y2, std::int32_t hatch) {
  gfx::Surface& t = Target();
  // The corners may come in any order; callers pass the N side from right to left and the
  // doublings from bottom to top. The clipping below relies on L < R and T < B.
  const std::int32_t L = X(std::min(x1, x2)), R = X(std::max(x1, x2));
  const std::int32_t T = Y(std::min(y1, y2)), B = Y(std::max(y1, y2));
  const std::int32_t h = B - T;
  if (L == R || T == B) return;
  t.SetDrawWidth(1);
  t.SetForeColor(wall_.BoardFillColour);
  t.Line(L, T, R, B, -1, LK::FilledBox);
  t.SetForeColor(0);
  t.SetFillColor(wall_.BoardFillColour);
  t.Line(L, T, R, B, -1, LK::Box);
  // DrawFastener sets the fill style but not the fill colour, so a board colour left here would
  // show in the next fastener's head.
  t.SetFillColor(0);
  if (hatch & 1) {
    // Each line runs h across and h down, so starting at L - h also covers those that enter
    // through the left edge.
    for (std::int32_t k = L - h; k <= R; k += 120) {
      double sx = k, sy = T, ex = k + h, ey = B;
      // At 45 degrees, whatever is cut off in x is cut off in y as well. With L = 100, T = 100, R
      // = 340, B = 400, the line from k = 40 starts at (100, 160), and the one from k = 160 would
      // end at x = 460 and stops at (340, 280).
      if (k < L) sx = L, sy = T + (L - k);
      if (k + h > R) ex = R, ey = B - (k + h - R);
      t.Line(sx, sy, ex, ey);
    }
  }
  if (hatch & 2) {
    for (std::int32_t k = L - h; k <= R; k += 120) {
      double sx = k, sy = B, ex = k + h, ey = T;
      if (k < L) sx = L, sy = B - (L - k);
      if (k + h > R) ex = R, ey = T + (k + h - R);
      t.Line(sx, sy, ex, ey);
    }
  }
}

void WallDrawing::DrawSteelRect(double x1, double y1, double x2, double y2) {
  gfx::Surface& t = Target();
  t.SetForeColor(kWallBlue);
  FilledBox(t, x1, y1, x2, y2);
}

void WallDrawing::DrawStudProfile(double x1, double x2, double y, double depth) {
  gfx::Surface& t = Target();
  const std::int32_t w = wall_.BoardsN() != 0 ? SetPenWidth(0.15) : SetPenWidth(0.2);
  // The offsets take the sign of the direction drawn, so the outline moves inward even when x2
  // lies left of x1, as for the N-side stud in DrawWallBody, or when depth is negative.
  std::int32_t tx = std::abs(w);
  if (X(x1) > X(x2)) tx = -tx;
  std::int32_t ty = std::abs(w);
  if (D(depth) < 0) ty = -ty;
  // On screen the web's edges fall on whole pixels, so that both flanges
  // come out equally thick.
  const bool snap = !t.IsPrinter();
  // Goes to a multiple of 15 units: 96 becomes 90, 97 becomes 105. The pen offset is added after
  // the snap, so both flanges get the same one.
  auto snapped = [&](std::int32_t a) { return snap ? (a + 8) - ((a + 8) % 15) : a; };
  const std::int32_t a = snapped(X(x1));
  const std::int32_t yd = Y(y + depth) - ty;
  const std::int32_t y0 = Y(y) + ty;
  // The lip has to come before the web's first line, because the LineTo calls below carry on from
  // where that line ends.
  if (wall_.BoardsN() == 0) t.Line(X(x1 + 4) + tx, yd, a + tx, yd);
  t.Line(a + tx, yd, a + tx, y0);
  const std::int32_t b = snapped(X(x2));
  t.LineTo(b - tx, y0);
  t.LineTo(b - tx, yd);
  if (wall_.BoardsN() == 0) t.LineTo(X(x2 - 4) - tx, yd);
}

// Fills the bead with the colour the caller has set, in strips 15 units high that get narrower
// with depth.
void WallDrawing::FillDamperBead(std::int32_t y, bool mirrored) {
  gfx::Surface& t = Target();
  const std::int32_t ys = Y(y);
  const int u = mirrored ? -1 : 1;
  const std::int32_t depth = D(23);
  for (std::int32_t i = 0; i <= depth; i += 15) {
    // The casing's bead sides move in 10 mm over 23 mm of depth, hence 2.3. At 10 units per mm the
    // last strip has i = 225 and is 98 units in, close to the 100 of the outline's corner at x =
    // 250.
    const std::int32_t s = vb::CLng(i / 2.3);
    t.Line(X(240) + s, ys + u * i, X(320) - s, ys + u * (i + 15), -1, LK::FilledBox);
  }
}

// ---- Casing, frames and joint -------------------------------------------------

void WallDrawing::DrawDamperCasing(std::int32_t y, bool mirrored) {
  gfx::Surface& t = Target();
  // With s = -1 the offsets from y change sign: the flanges then point to larger y and the bead to
  // smaller y.
  const int s = mirrored ? -1 : 1;
  const std::int32_t L = wall_.DamperLength;
  // The edges at 220 and 340 are moved away from each other by w, which keeps them off the stretch
  // between, where the frames put their fill.
  const std::int32_t w = SetPenWidth(0.2);
  t.SetForeColor(0);
  t.Line(X(0) + w, Y(y - 35 * s), X(0) + w, Y(y));
  t.LineTo(X(220) - w, Y(y));
  t.LineTo(X(220) - w, Y(y - 35 * s));
  t.Line(X(220) - w, Y(y), X(240), Y(y));
  t.LineTo(X(250), Y(y + 23 * s));
  t.LineTo(X(310), Y(y + 23 * s));
  t.LineTo(X(320), Y(y));
  t.LineTo(X(340) + w, Y(y));
  // Up to a length of 355 the casing stops at 340 and only the A-side flange is drawn. A longer
  // one also gets the flange at 340, the rest of the casing and the flange at its far end.
  if (L > 355) {
    t.LineTo(X(340) + w, Y(y - 35 * s));
    t.Line(X(340) + w, Y(y), X(L) - w, Y(y));
    t.LineTo(X(L) - w, Y(y - 35 * s));
  }
  t.SetDrawWidth(1);
  Text(t, LngText("txtASide"), X(40), Y(y + 20 * s), D(120));
  Seg(t, 0, y, 0, y + 20 * s);
  Seg(t, 220, y, 220, y + 35 * s);
  if (L > 355) {
    Seg(t, L - 1, y, L - 1, y + 20 * s);
    Seg(t, 340, y, 340, y + 35 * s);
  } else {
    Seg(t, 341, y, 341, y + 3 * s);
    Seg(t, 353, y + 3 * s, 353, y + 20 * s);
    Seg(t, 330, y + 3 * s, 330, y + 35 * s);
  }
  Seg(t, 250, y + 23 * s, 250, y + 35 * s);
  Seg(t, 310, y + 23 * s, 310, y + 35 * s);
}

void WallDrawing::DrawFrameER1(std::int32_t y, bool mirrored) {
  gfx::Surface& t = Target();
  const int s = mirrored ? -1 : 1;
  t.SetDrawWidth(1);
  t.SetForeColor(wall_.FrameFillColour);
  // The fills come before the outline, which they would otherwise cover.
  FilledBox(t, 220, y - 47 * s, 230, y - 40 * s);
  FilledBox(t, 220, y - 40 * s, 340, y);
  FillDamperBead(y, mirrored);
  t.SetForeColor(0);
  t.Line(X(220), Y(y - 35 * s), X(220), Y(y - 47 * s));
  t.LineTo(X(230), Y(y - 47 * s));
  t.LineTo(X(230), Y(y - 40 * s));
  t.LineTo(X(340), Y(y - 40 * s));
  t.LineTo(X(340), Y(y - 35 * s));
  Text(t, "ER1", X(260), Y(y + 10), D(200));
}

void WallDrawing::DrawFrameER3(std::int32_t y, bool mirrored) {
  gfx::Surface& t = Target();
  const int s = mirrored ? -1 : 1;
  t.SetDrawWidth(1);
  t.SetForeColor(wall_.FrameFillColour);
  FilledBox(t, 220, y - 47 * s, 230, y - 40 * s);
  FilledBox(t, 220, y - 40 * s, 340, y);
  FilledBox(t, 340, y - 35 * s, 352, y);
  FillDamperBead(y, mirrored);
  t.SetForeColor(0);
  t.Line(X(220), Y(y - 35 * s), X(220), Y(y - 47 * s));
  t.LineTo(X(230), Y(y - 47 * s));
  t.LineTo(X(230), Y(y - 40 * s));
  t.LineTo(X(340), Y(y - 40 * s));
  t.LineTo(X(340), Y(y - 35 * s));
  t.LineTo(X(352), Y(y - 35 * s));
  t.LineTo(X(352), Y(y));
  t.LineTo(X(230), Y(y));
  SetPenWidth(0.2);
  // The black edge just drawn along y also crosses the bead's opening from 240 to 320; this grey
  // line goes over that stretch.
  t.SetForeColor(kWallGrey);
  Seg(t, 320, y, 240, y);
  t.SetForeColor(0);
  const std::int32_t w = SetPenWidth(0.2);
  // The y offset has to change sign with the mirroring, hence s * w; the x offset does not.
  t.Line(X(345), Y(y - 35 * s) - s * w, X(352) + w, Y(y - 35 * s) - s * w);
  t.LineTo(X(352) + w, Y(y + 3 * s) + s * w);
  t.LineTo(X(330), Y(y + 3 * s) + s * w);
  // Val reads only the leading number, so "50 mm: 50 mm" counts as 50, the first stud.
  const double frame = vb::Val(in_.FrameText);
  if (frame > 0) {
    // FrameDepth is in 0.1 mm, so frame * 20 is twice the first stud's depth: for 50 the limit is
    // 1000, and a frame of 500 gets a 50 mm fastener, one of 1050 a 63 mm one.
    const std::int32_t n = frame * 20 < wall_.FrameDepth() ? 63 : 50;
    DrawFastener(285, y, n, mirrored ? 270 : 90);
  }
  t.SetDrawWidth(1);
  Text(t, "ER3", X(240), mirrored ? Y(y + 20) : Y(y - 8), D(150));
}

void WallDrawing::DrawJointFill(std::int32_t y, bool mirrored) {
  gfx::Surface& t = Target();
  const int s = mirrored ? -1 : 1;
  std::int32_t xa = vb::CLng(P(2));
  // Without a doubling the fill starts behind the outermost A-side board. The sum is rounded to
  // whole millimetres, halves to even: 220 + 12.5 gives 232.
  if (wall_.DoublingA() == 0) xa = vb::CLng(xa + WallVal(in_.LayerA[0]));
  std::int32_t xn = vb::CLng(P(5));
  if (wall_.LayerPos[5] <= 3400) {
    if (wall_.DoublingN() == 0) xn = vb::CLng(xn - WallVal(in_.LayerN[0]));
  } else {
    bool semicolon = false;
    for (const auto& text : in_.LayerA) semicolon = semicolon || text.find(';') != std::string::npos;
    for (const auto& text : in_.LayerN) semicolon = semicolon || text.find(';') != std::string::npos;
    // A wall whose N face lies beyond 340 has its fill cut at 340, but only on tab 0, with a
    // drawing option other than 2 and with no layer text of several parts. Otherwise the fill runs
    // on to the N face, for example to 345.
    if (in_.Tab == 0 && wall_.DrawingOption != 2 && !semicolon) xn = 340;
  }
  t.SetDrawWidth(1);
  t.SetForeColor(wall_.FrameFillColour);
  FillDamperBead(y, mirrored);
  t.SetDrawWidth(1);
  t.Line(X(xa) + 1, Y(y - 40 * s) - 1, X(xn) - 1, Y(y) + 1, -1, LK::FilledBox);
  t.SetForeColor(0);
  Text(t, "F", X(275), Y(y + 10), D(150));
  t.SetDrawWidth(1);
  if (xa > 240) Seg(t, 240, 0, xa, 0);
  if (xn == 340) Seg(t, 340, -40, 340, -35);
}

void WallDrawing::DrawCasingExtension() {
  gfx::Surface& t = Target();
  // The extension ends 5 mm past the outermost wall position; the division drops tenths. 5200
  // gives 525, which is drawn for a 500 mm damper, while 4950 gives 500 and is not.
  const std::int32_t e = wall_.LayerPos[6] / 10 + 5;
  const std::int32_t L = wall_.DamperLength;
  if (e > L && in_.Variant != 23) {
    t.SetForeColor(kWallGrey);
    const std::int32_t w = SetPenWidth(0.2);
    t.Line(X(L) + w, Y(-35), X(L) + w, Y(0) + w);
    t.LineTo(X(e) + w, Y(0) + w);
    t.SetForeColor(0);
  }
  t.SetDrawWidth(1);
}

void WallDrawing::DrawFlangeSpacers() {
  if (wall_.FlangeGap() < 1) return;
  gfx::Surface& t = Target();
  t.SetForeColor(kWallLightGrey);
  FilledBox(t, 220, -35, P(1), 0);
  FilledBox(t, 340, -35, P(6), 0);
}

void WallDrawing::LabelFlangeSpacers() {
  if (wall_.FlangeGap() <= 0) return;
  gfx::Surface& t = Target();
  const std::string text = LngText("lblFill");
  t.SetForeColor(0);
  // The text is set to end at x = 200, where the leaders meet, counting 100 / 12 mm for each
  // character: seven characters take about 58.3 mm and start near 141.7.
  Text(t, text, X(200) - vb::Len(text) * D(100.0 / 12), Y(-45), D(100));
  // Each leader starts in the middle of its spacer: halfway across the gap and halfway up the 35
  // mm flange.
  t.Line(X((P(1) + 220) / 2), Y(-17.5), X(200), Y(-45));
  t.Line(X((P(6) + 340) / 2), Y(-17.5), X(200), Y(-45));
}

// ---- Wall and standard details ------------------------------------------------

// The parts of one side's layer list as sheets (at most 5 mm) or boards,
// from `start` (0.1 mm) in `direction` (+1 towards N, -1 towards A); only
// the outermost part reaches y, the others end at the opening edge.
void WallDrawing::DrawLayerParts(std::string parts, std::int32_t start, double y, int direction) {
  double x = start;
  for (const std::string& part : Parts(parts)) {
    // Positions are in 0.1 mm and the texts in mm. "12.5;12.5;0.5" from 2300 towards N gives
    // boards from 2300 to 2425 and on to 2550, then a sheet to 2555.
    const double t = WallVal(part) * 10;
    const double x2 = x + direction * t;
    if (t <= 50)
      DrawSteelRect(x / 10, -150, x2 / 10, y - 0.1);
    else
      DrawBoardRect(x / 10, -150, x2 / 10, y - 0.1, 2);
    x = vb::CLng(x2);
    y = -40;
  }
}

void WallDrawing::DrawWallBody() {
  gfx::Surface& t = Target();
  const std::int32_t V = in_.Variant;
  const double a0 = WallVal(in_.LayerA[0]), n0 = WallVal(in_.LayerN[0]);
  t.SetDrawWidth(1);
  t.SetForeColor(wall_.BoardFillColour);
  // The plain fill goes down first, and studs, layers and hatching are drawn over it. Without
  // N-side boards it covers the A-side boards only.
  FilledBox(t, P(2), -150, wall_.BoardsN() != 0 ? P(5) : P(3), -40);
  if (wall_.DoublingA() == 0 && V == 20) FilledBox(t, P(2), -40, P(2) + a0, 0);
  if (wall_.DoublingN() == 0 && V == 20) FilledBox(t, P(5), -40, P(5) - n0, 0);

  t.SetForeColor(0);
  t.SetDrawStyle(gfx::vbDashDot);
  const double xb = wall_.BoardsN() == 0 && wall_.FrameDepth() > 0 ? P(3) + 5 : P(5) + 5;
  Seg(t, P(2) - 5, -150, xb, -150);
  t.SetDrawStyle(gfx::vbSolid);

  const std::int32_t sw = StudWidth(in_.FrameText);
  if (sw > 0) {
    double yEdge = -40;
    // A reveal lining takes up the edge of the opening, so the studs start behind it: a lining of
    // 10 moves their edge from -40 to -50.
    if (wall_.RevealLining > 0) {
      DrawBoardRect(P(3), -40 - wall_.RevealLining, P(4), -40, 1);
      yEdge = -40 - wall_.RevealLining;
    }
    DrawStudProfile(P(3) + 0.15, P(3) + sw, yEdge, -50);
    SetPenWidth(0.1);
    // FrameValue is in 0.1 mm and sw in mm. A frame deeper than its first stud gets a second one,
    // drawn from the N side back towards A, with a board between the two if the frame text
    // contains the plate text.
    if (in_.FrameValue > sw * 10) {
      DrawStudProfile(P(4), P(4) - sw, yEdge, -50);
      if (vb::InStr(in_.FrameText, in_.PlateText) > 0)
        DrawBoardRect(P(3) + sw, -150, P(4) - sw, yEdge - 0.5, 2);
    }
  }

  // Outer face inward: layer 0, then layer 2, then layer 1.
  std::string a = in_.LayerA[0];
  if (WallVal(in_.LayerA[2]) > 0) a += ";" + in_.LayerA[2];
  if (WallVal(in_.LayerA[1]) > 0) a += ";" + in_.LayerA[1];
  DrawLayerParts(a, wall_.LayerPos[2], wall_.DoublingA() == 0 && V == 20 ? 0 : -40, +1);
  // With no layer 0 the list starts with ";" as soon as an inner layer is added, and Parts then
  // returns an empty first part.
  std::string n = n0 > 0 ? in_.LayerN[0] : std::string();
  if (WallVal(in_.LayerN[2]) > 0) n += ";" + in_.LayerN[2];
  if (WallVal(in_.LayerN[1]) > 0) n += ";" + in_.LayerN[1];
  DrawLayerParts(n, wall_.LayerPos[5], wall_.DoublingN() == 0 && V == 20 ? 0 : -40, -1);

  Z::DimensionLine dim;
  dim.Y1 = dim.Y2 = -160;
  dim.X1 = P(2);
  // The same case as for xb above: without N-side boards W is the thickness of the A-side boards,
  // 125 giving 12.5. Otherwise it runs from face to face, (3680 - 2300) / 10 = 138.
  if (wall_.BoardsN() == 0 && wall_.FrameDepth() > 0) {
    dim.X2 = P(3);
    dim.DimText = "W=" + vb::CStr(wall_.BoardsA() / 10.0);
  } else {
    dim.X2 = P(5);
    dim.DimText = "W=" + vb::CStr((wall_.LayerPos[5] - wall_.LayerPos[2]) / 10.0);
  }
  t.SetForeColor(0);
  Z::DrawDimension(t, dim, 5);
}

void WallDrawing::DrawDoublings() {
  const double y1 = wall_.OpeningEdgeY;
  // Both doublings get the same height, chosen by the N side's layer 0 alone: 70 mm without it, 90
  // mm with it.
  const double y2 = WallVal(in_.LayerN[0]) == 0 ? wall_.OpeningEdgeY - 70 : wall_.OpeningEdgeY - 90;
  if (wall_.DoublingA() > 0) DrawBoardRect(P(1), y1, P(2), y2, 1);
  if (wall_.DoublingN() >= 1) DrawBoardRect(P(5), y1, P(6), y2, 1);
}

void WallDrawing::DrawFixingBracket() {
  gfx::Surface& t = Target();
  const std::int32_t w = SetPenWidth(0.15);
  t.Line(X(217) - w, Y(-3), X(217) - w, Y(-50));
  t.LineTo(X(230) - w, Y(-50));
  t.LineTo(X(230) - w, Y(-70));
  const std::int32_t x1 = vb::CLng(P(1)), x5 = vb::CLng(P(5)), x6 = vb::CLng(P(6));
  // From 0.1 mm to mm, plus 10 mm to reach past the material; 125 gives 22.5, which rounds to 22.
  auto len = [](std::int32_t v) { return vb::CLng(v / 10.0 + 10); };
  // Without a frame the fasteners go through the doublings, from the outermost faces. With one,
  // the A-side fastener also passes the boards, and the N-side one starts at the wall's face and
  // needs boards there.
  if (in_.FrameValue == 0) {
    DrawFastener(x1, -60, len(wall_.DoublingA()), 0);
    DrawFastener(x1, -80, len(wall_.DoublingA()), 0);
    DrawFastener(x6, -80, len(wall_.DoublingN()), 180);
  } else {
    DrawFastener(x1, -60, len(wall_.BoardsA() + wall_.DoublingA()), 0);
    if (wall_.BoardsN() >= 1) DrawFastener(x5, -60, len(wall_.BoardsN()), 180);
  }
}

void WallDrawing::DrawBoardFasteners() {
  gfx::Surface& t = Target();
  std::int32_t mA;
  if (wall_.FrameDepth() == 0) {
    // This stays in the build-up after the call. It must come before R is read: R = -10 moves the
    // fasteners 10 mm towards the opening, from -52 and -78 to -42 and -68.
    wall_.RevealLining = -10;
    // The extra 80 is 8 mm in units of 0.1 mm: a doubling of 400 gives a 48 mm fastener.
    mA = wall_.DoublingA() + 80;
  } else {
    mA = wall_.BoardsA() + wall_.DoublingA() + 80;
  }
  const std::int32_t mN = wall_.BoardsN() + wall_.DoublingN() + 80;
  const std::int32_t R = wall_.RevealLining;
  const std::int32_t xA = vb::CLng(P(1)), xN = vb::CLng(P(6));
  const std::int32_t lenA = vb::CLng(mA / 10.0), lenN = vb::CLng(mN / 10.0);
  const double a0 = WallVal(in_.LayerA[0]), n0 = WallVal(in_.LayerN[0]);

  // A doubling takes one fastener. Without it, a single-layer side gets two with a joint line
  // between them, and a side that also has layer 1 gets one, with the joint line moved up to -90.
  if (wall_.DoublingA() != 0) {
    DrawFastener(xA, -65 - R, lenA, 0);
  } else if (WallVal(in_.LayerA[1]) == 0) {
    DrawFastener(xA, -52 - R, lenA, 0);
    Seg(t, P(1), -65 - R, P(1) + a0, -65 - R);
    DrawFastener(xA, -78 - R, lenA, 0);
  } else {
    Seg(t, P(1), -90 - R, P(1) + a0, -90 - R);
    DrawFastener(xA, -65 - R, lenA, 0);
  }

  // The N side follows the same three cases, mirrored: its fasteners point to A and its joint
  // lines run inward from P(6).
  if (wall_.DoublingN() != 0) {
    DrawFastener(xN, -65 - R, lenN, 180);
  } else if (WallVal(in_.LayerN[1]) == 0) {
    DrawFastener(xN, -78 - R, lenN, 180);
    Seg(t, P(6), -65 - R, P(6) - n0, -65 - R);
    DrawFastener(xN, -52 - R, lenN, 180);
  } else {
    Seg(t, P(6), -90 - R, P(6) - n0, -90 - R);
    DrawFastener(xN, -65 - R, lenN, 180);
  }
}

void WallDrawing::DrawSlab(std::int32_t y) {
  gfx::Surface& t = Target();
  const std::int32_t h = D(40);
  const std::int32_t xl = X(-10), xr = X(510);
  const std::int32_t T = Y(y - 80), B = T + h;
  t.SetDrawWidth(1);
  t.SetForeColor(kWallGrey);
  t.SetForeColor(kWallSlabGrey);
  t.Line(xl, T, xr, B, -1, LK::FilledBox);
  t.SetForeColor(0);
  t.Line(xl, T, xr, T);
  t.Line(xl, B, xr, B);
  t.SetDrawStyle(gfx::vbDot);
  t.Line(xl, T - D(5), xl, B + D(5));
  t.Line(xr, T - D(5), xr, B + D(5));
  // Back to solid before the hatching, which would otherwise come out dotted.
  t.SetDrawStyle(gfx::vbSolid);
  // Clipped like the rising lines of DrawBoardRect, but 240 apart. At 10 units per mm, with xl =
  // -100 and h = 400, the line from k = -260 starts at the left edge, 160 above the bottom.
  for (std::int32_t k = xl - h; k <= xr; k += 240) {
    double sx = k, sy = B, ex = k + h, ey = T;
    if (k < xl) sx = xl, sy = B - (xl - k);
    if (k + h > xr) ex = xr, ey = T + (k + h - xr);
    t.Line(sx, sy, ex, ey);
  }
}

void WallDrawing::DrawWaveBand(std::int32_t y) {
  gfx::Surface& t = Target();
  t.SetDrawWidth(1);
  t.SetForeColor(wall_.BoardFillColour);
  FilledBox(t, 220, y, 230, y + 17);
  FilledBox(t, 230, y, 340, y + 20);
  t.SetForeColor(0);
  Seg(t, 220, y, 220, y + 17);
  Seg(t, 340, y, 340, y + 20);
  const std::int32_t r = std::max<std::int32_t>(D(4), 1);
  const double pi = wall_.Pi;
  // The first loop is shallower because the band is only 17 mm deep up to x = 230: its lower arc
  // reaches y + 12, the later ones y + 19 of 20.
  std::int32_t b = y + 13;
  for (std::int32_t x = 220; x <= 330; x += 10) {
    // The angles are positive here, so Circle draws bare arcs without radii. This quarter and the
    // one that ends the previous loop share a centre and form one crest; the outermost quarters
    // stay inside 220 to 340.
    t.Circle(X(x), Y(y + 5), r, 0, 0.0, pi / 2);
    Seg(t, x + 4, y + 5, x + 1, b - 5);
    t.Circle(X(x + 5), Y(b - 5), r, 0, pi, 2 * pi);
    Seg(t, x + 9, b - 5, x + 6, y + 5);
    t.Circle(X(x + 10), Y(y + 5), r, 0, pi / 2, pi);
    b = y + 20;
  }
}
