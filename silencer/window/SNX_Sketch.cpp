// The sketch of the chosen silencer on the main window and on the printed
// data sheet: splitters with their faces and joints, the casing of the
// series QLM with its frames and joints, the dashed space of the QN
// splitters, and the dimension lines of the inputs (the one being edited
// in red on screen).
#include <array>
#include <string>
#include <vector>

#include "foundation/SPRACHEN.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"
#include "silencer/engine/HousingSplit.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/Sketch.h"
#include "silencer/window/SNX_DIM.h"

namespace snx {

namespace {

using sketch::Point3D;

// The low byte of a colour is red and the next one green, so 255 is pure red, 0xFF00 green and
// 0xFFFF yellow.
constexpr std::int32_t kGrey = 0x808080;
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kGreen = 0xFF00;

// The dimension's label, or its part after the first blank when the
// dimension is too short for it.
std::string DimensionLabel(const char* key, const char* fallback, bool tooShort) {
  // A text equal to its own key counts as a missing entry and gives way to the fallback. The short
  // form of "Laenge L" is "L"; a label without a blank has no short form and becomes empty.
  std::string text = LngText(key);
  if (text == key) text = fallback;
  if (!tooShort) return text;
  const int blank = vb::InStr(text, " ");
  return blank > 0 ? vb::Mid(text, blank + 1) : std::string();
}

// Projects both ends at once with the current view, so it may be called only after FitView has set
// that view for the surface.
void Dimension(gfx::Surface& target, const Point3D& from, const Point3D& to, double size, const std::string& text,
               bool outsideBeforeStart = false) {
  sketch::DimensionRecord d;
  sketch::ProjectPoint(from, d.X1, d.Y1);
  sketch::ProjectPoint(to, d.X2, d.Y2);
  d.Text = text;
  d.OutsideBeforeStart = outsideBeforeStart;
  sketch::DrawDimension(target, d, size);
}

}  // namespace

void SNX_DIM::RefreshSketch() { RefreshSketch(Picture1.Surface()); }

// Draws one pass, or two for a stereo pair, each through DrawSketch. The pen colour and the eye
// offset must be set before a pass, because DrawSketch takes its base colour from the surface.
void SNX_DIM::RefreshSketch(gfx::Surface& target) {
  // Kept because drawing can move the text position. The second stereo pass needs the same start
  // as the first, or the two pictures would be fitted at different heights on a printed page.
  const double rememberedY = target.CurrentY();
  // The check for an active control also covers the dereference of that pointer below.
  if (!Visible() || ActiveControl() == nullptr) return;
  const bool picture = !target.IsPrinter();
  sketch::SketchViewState& view = sketch::SketchView;
  if (picture) {
    // The hidden-line walk goes pixel by pixel on screen.
    if (target.ScaleMode() != gfx::vbPixels) target.SetScaleMode(gfx::vbPixels);
    const ui::Control* active = ActiveControl();
    // A text box can be active while CurrentInputField still names another one. The old picture
    // then stays, and DrawSketch adds only the dimension lines over it.
    const bool otherField = active->Name() == "Text1" && active->Index() != CurrentInputField;
    if (!otherField) target.Cls();
  }
  auto pass = [&] {
    // On the printer an error from the splitting rules goes on to the caller; only the screen
    // swallows it.
    if (!picture) {
      DrawSketch(target);
      return;
    }
    // A size the splitting rules cannot divide leaves what is drawn so
    // far; the window goes on.
    try {
      DrawSketch(target);
    } catch (const vb::Error&) {
    }
  };
  if (!view.StereoMode) {
    // A stereo drawing leaves the offset at 400, so a plain sketch has to reset it.
    view.EyeOffset = 0;
    target.SetForeColor(0);
    pass();
    return;
  }
  // This mode keeps the colours that the surface shares with the inverse of the pen. On yellow,
  // the cyan pen leaves red and the magenta pen leaves green; where both passes cross, nothing
  // remains and the spot turns black.
  target.SetDrawMode(gfx::vbMaskNotPen);
  if (picture) {
    target.SetBackColor(0xFFFF);
    target.SetForeColor(0xFFFF00);
  } else {
    target.SetForeColor(0xFF00);
  }
  view.EyeOffset = -400;
  pass();
  target.SetCurrentY(rememberedY);
  target.SetForeColor(picture ? 0xFF00FF : 0xFF);
  view.EyeOffset = 400;
  pass();
  target.SetForeColor(0);
  // Without the copy mode, later drawing on this surface would still be masked.
  target.SetDrawMode(gfx::vbCopyPen);
}

// Draws a single pass: it takes the sizes, divides them into sections and modules, fits the view,
// draws the body and then the dimension lines. The body goes from near to far, as hiding lines
// behind a horizon needs, so the order of the blocks and loops must stay. Each change of colour is
// set back to the pen found at entry.
void SNX_DIM::DrawSketch(gfx::Surface& target) {
  using sketch::DrawFace;
  const bool picture = !target.IsPrinter();
  const bool stereo = sketch::SketchView.StereoMode;
  const std::int32_t pen = target.ForeColor();
  const ui::Control* active = ActiveControl();
  const bool onField = active != nullptr && active->Name() == "Text1";
  const bool otherField = onField && active->Index() != CurrentInputField;
  // Stereo and printed sketches highlight in the pen itself, so the dimension lit below looks like
  // the others there.
  const std::int32_t highlight = picture && !stereo && (onField || active == &cmbDick) ? kRed : pen;

  // ---- Sizes: the selected row, or the default silencer.
  const SilencerOptionsRecord& o = SilencerOptions;
  const bool qlm = o.SeriesQLM != 0;
  std::int32_t L = 1000, B = 1600, H = 1000, KD = 200, Sp = 200, KA = 4;
  double V = 0;
  // The default width is 4 * (200 + 200) = 1600 mm; a divided housing adds the 10 mm of its joint.
  if (qlm && o.SplitWidth) B = 1610;
  if (qlm && o.SplitHeight) H = 1010;
  const int row = FGErgebnis.Row();
  // Results start at grid row 2. Val reads only the leading number, so a thickness of "100U" gives
  // 100. Without a result row the defaults stay and V remains 0.
  if (row > 1) {
    auto number = [&](int col) { return vb::Val(FGErgebnis.TextMatrix(row, col)); };
    L = vb::CLng(number(7));
    B = vb::CLng(number(5));
    H = vb::CLng(number(6));
    KD = vb::CLng(number(2));
    Sp = vb::CLng(number(4));
    KA = vb::CLng(number(3));
    V = number(18);
  }
  const std::int32_t g = o.ProfileNumber;

  // Length sections, width joint and height boundaries.
  std::vector<std::pair<std::int32_t, std::int32_t>> sections;
  // A second part of 0 means an undivided length. For L = 2000 with a part of 1000, the sections
  // run from 0 to 1000 and from 1000 to 2000.
  const std::int32_t y1 = L - LengthSplitPart(L);
  if (y1 == L) {
    sections.push_back({0, L});
  } else {
    sections.push_back({0, y1});
    sections.push_back({y1, L});
  }
  // The x where the width joint begins, with its other edge at Wx + 10; 0 means there is no joint.
  const std::int32_t Wx = WidthSplitPart(B, KD, Sp, KA);
  // Height boundaries: z[0] is the bottom at 0, z[n + 1] the top at H, and n counts the joints
  // between them. Four entries leave room for two joints, hence the error below for more.
  std::array<std::int32_t, 4> z{};
  int n = 0;
  if (qlm) {
    z[1] = HeightSplitPart(H, KD);
    if (z[1] != 0) {
      z[2] = H;
      n = 1;
    } else {
      z[1] = H;
    }
  } else {
    ModuleHeightArray m{};
    n = ModuleHeights(H, KD, m);
    if (n > 2) vb::Raise(vb::errSubscript);
    z[static_cast<size_t>(n) + 1] = H;
    // Works down from the top, so the highest module keeps its exact height. When the module
    // heights add up to H, z[0] comes out as 0 and the shift that follows changes nothing.
    for (int i = n; i >= 0; --i) z[static_cast<size_t>(i)] = z[static_cast<size_t>(i) + 1] - m[static_cast<size_t>(i)];
    for (int i = 1; i <= n - 1; ++i) z[static_cast<size_t>(i)] += z[0];
    z[0] = 0;
  }
  auto Z = [&](int k) { return static_cast<double>(z[static_cast<size_t>(k)]); };
  // Splitters beyond the middle move right by the joint's 10 mm. With KD = Sp = 200 and KA = 4,
  // the right face of splitter 4 lies at 1600 - 100 + 10 = 1510, while splitter 2 stays at 700.
  // xLeft must use the same shift, or the thickness would no longer be KD.
  auto xRight = [&](int a) {
    const std::int32_t shift = a > KA / 2 && Wx > 0 ? 10 : 0;
    return static_cast<double>(a * (KD + Sp) - Sp / 2 + shift);
  };
  auto xLeft = [&](int a) {
    const std::int32_t shift = a > KA / 2 && Wx > 0 ? 10 : 0;
    return static_cast<double>((a - 1) * (KD + Sp) + Sp / 2 + shift);
  };

  // The dimension lines and whether each is lit: width, length, height,
  // the splitter's thickness and the gap. A label without room in its line
  // is shortened to its part after the blank, and where that has no room
  // either it stands outside, within the fitted view.
  const double b = B, h = H, G = g;
  // The QLM frame reaches G below the housing, so its dimension lines move down by as much: a
  // profile of 33 puts the width at -153 instead of -120.
  const double zw = qlm ? -G - 120 : -120, zd = qlm ? -G - 45 : -45;
  const double sp = Sp, kd = KD;
  // Asks for CurrentInputField and not for the index of the active box, so the previous field
  // stays lit while another one is entered without its handler.
  auto focused = [&](int field) { return onField && CurrentInputField == field; };
  auto labelled = [&](const Point3D& from, const Point3D& to, double size, const char* key, const char* fallback) {
    return sketch::SketchDimension{from, to, size, DimensionLabel(key, fallback, false),
                                   DimensionLabel(key, fallback, true)};
  };
  // Both label forms are handed over because the room in a line is known only once the view is
  // fitted.
  std::vector<sketch::SketchDimension> dimensions = {
      labelled({0, 0, zw}, {b, 0, zw}, 40, "txtZeB", "Breite B"),
      labelled({b, 0, -100}, {b, static_cast<double>(L), -100}, 40, "txtZeL", "Laenge L"),
      labelled({b + G + 50, static_cast<double>(L), 0}, {b + G + 50, static_cast<double>(L), h}, 40, "txtZeH",
               "Hoehe H"),
      // The splitter's thickness is followed by the gap's dimension: a
      // label with no room in its line stands before the splitter, the
      // gap's after it.
      {{sp / 2, 0, zd}, {sp / 2 + kd, 0, zd}, 30, "d", "", true}};
  // Runs parallel to dimensions: a new entry in one needs its counterpart at the same position in
  // the other.
  std::vector<bool> lit = {focused(15), focused(17), focused(16), active == &cmbDick};
  // The gap is measured from the first splitter to the second, 300 to 500 in the default size, so
  // a single splitter has none.
  if (KA > 1) {
    dimensions.push_back({{sp / 2 + kd, 0, zd}, {1.5 * sp + kd, 0, zd}, 30, "s", ""});
    lit.push_back(focused(13));
  }

  // Must come before anything is projected. It gets the dimensions as well as the box, so that
  // labels standing outside their lines still fit.
  sketch::FitView(target,
                  {{static_cast<double>(-g), 0, static_cast<double>(-g - (picture ? 200 : 400))},
                   {static_cast<double>(B + g + 100), static_cast<double>(L), static_cast<double>(H + g)}},
                  dimensions);

  auto line = [&](double xa, double ya, double za, double xb, double yb, double zb) {
    sketch::DrawLine3D(target, {xa, ya, za}, {xb, yb, zb});
  };

  if (!otherField) {
    // ---- The casing in front of the splitters.
    if (qlm) {
      for (size_t s = 0; s < sections.size(); ++s) {
        const double ya = sections[s].first, yb = sections[s].second;
        // The first section gets its front frame over the full height; a later one shows only the
        // top strip of its frame.
        const double from = s == 0 ? -G : h - G;
        for (double x : {-G, 0.0, b}) line(x, ya, from, x, ya, h + G);
        line(b + G, ya, -G, b + G, ya, h + G);
        line(b + G, yb, -G, b + G, yb, h + G);
        // With a height joint this edge starts above the joint, and the loop below adds the piece
        // beneath it.
        line(b, yb, n == 0 ? -G : Z(n) + 10, b, yb, h + G);
        if (Wx > 0) {
          line(Wx + 10, ya, h, Wx + 10, ya, h + G);
          line(Wx, ya, h, Wx, ya, h + G);
        }
        line(-G, ya, h, b + G, ya, h);
        line(-G, ya, h + G, b + G, ya, h + G);
        for (int k = n; k >= 1; --k) {
          const double zj = Z(k) + 10;
          line(b, ya, zj, b + G, ya, zj);
          line(b, ya, zj, b, yb, zj);
          line(b + G, yb, zj, b, yb, zj);
          line(b + G, yb, zj, b + G, ya, zj);
          line(b + G, yb, Z(k), b + G, ya, Z(k));
          line(b, yb, Z(k), b, yb, Z(k - 1));
          line(b, ya, Z(k), b + G, ya, Z(k));
        }
        line(b, ya, 0, b + G, ya, 0);
        line(b, ya, 0, b, yb, 0);
        line(b + G, yb, 0, b, yb, 0);
        line(b, ya, h, b, yb, h);
        if (Wx > 0) {
          line(Wx + 10, ya, h, Wx + 10, yb, h);
          line(Wx + 10, yb, h, Wx + 10, yb, h + G);
          line(Wx + 10, ya, h + G, Wx + 10, yb, h + G);
          line(Wx, ya, h + G, Wx, yb, h + G);
        }
        line(0, ya, h, 0, yb, h);
        line(0, yb, h, 0, yb, h + G);
        line(b + G, yb, h, 0, yb, h);
        line(b + G, yb, h + G, 0, yb, h + G);
      }
    }

    // ---- The splitters, the rightmost first.
    const std::int32_t greyPen = stereo ? pen : kGrey;
    for (int a = KA; a >= 1; --a) {
      const Point3D backBottom{static_cast<double>(a * (KD + Sp) - Sp / 2), static_cast<double>(L), 0};
      // A QN splitter has no casing in front of it: drawn whole.
      if (!qlm && sketch::IsPointVisible(backBottom)) sketch::InitHorizon(target);
      const double xR = xRight(a), xL = xLeft(a);
      for (const auto& [sa, sb] : sections) {
        const double ya = sa, yb = sb;
        for (int k = n; k >= 0; --k) {
          // Z(k) is the lower edge of a QLM height joint, so the module above starts 10 mm higher.
          const double za = qlm && k > 0 ? Z(k) + 10 : Z(k);
          const double zb = Z(k + 1);
          // Each face has two panels with a 25 mm border. In a 1000 mm section half is 500: the
          // filled panel runs from 25 to 475, the open one from 525 to 975.
          const double half = HalfLengthPart(sb - sa);
          // Right face.
          line(xR, yb, za, xR, yb, zb);
          line(xR, yb - 25, za + 25, xR, yb - 25, zb - 25);
          line(xR, ya + half + 25, za + 25, xR, ya + half + 25, zb - 25);
          DrawFace(target, {xR, ya + 25, za + 25}, {xR, ya + half - 25, zb - 25});
          line(xR, ya, zb, xR, ya, za);
          line(xR, ya, zb, xR, ya + 25, zb - 25);
          line(xR, ya + 25, zb - 25, xR, yb - 25, zb - 25);
          line(xR, yb - 25, zb - 25, xR, yb, zb);
          line(xR, ya + 25, za + 25, xR, ya, za);
          line(xR, ya + 25, za + 25, xR, yb - 25, za + 25);
          line(xR, yb - 25, za + 25, xR, yb, za);
          line(xR, ya, za, xR, yb, za);
          // Front face.
          line(xL, ya, zb, xR, ya, zb);
          for (int j = 0; j <= 5; ++j) {
            target.SetForeColor(j == 0 ? pen : greyPen);
            // Whole-number division sets the joints: for KD = 200 they lie 33, 66, 100, 133 and
            // 166 mm from the left edge. The top face uses the same formula, so its lines meet
            // these.
            const double x = xL + (KD * j) / 6;
            line(x, ya, zb, x, ya, za);
          }
          target.SetForeColor(pen);
          line(xL, ya, za, xR, ya, za);
          // Top face.
          line(xR, yb, zb, xR, ya, zb);
          target.SetForeColor(greyPen);
          for (int j = 5; j >= 1; --j) {
            const double x = xL + (KD * j) / 6;
            line(x, yb, zb, x, ya, zb);
          }
          target.SetForeColor(pen);
          line(xL, yb, zb, xL, ya, zb);
          if (qlm)
            line(xL, ya, za, xR, ya, za);
          else
            line(xL, yb, zb, xR, yb, zb);
          if (!qlm) continue;
          // The casing's lines between the splitters.
          auto frontLine = [&](double zLine) {
            double from = xL;
            if (a > 1) {
              line(xL, yb, zLine, b + G, yb, zLine);
              // The first splitter right of the width joint, number 3 of 4. The joint has to be
              // drawn here, after this splitter and before the next one to the left, to keep the
              // order from near to far.
              if (k == 0 && a == KA / 2 + 1 && Wx > 0) {
                for (const double x : {Wx + 10.0, static_cast<double>(Wx)}) {
                  line(x, 0, Z(1), x, 0, 0);
                  line(x, ya, 0, x, yb, 0);
                }
                from = Wx;
              }
            } else {
              line(0, yb, zLine, b, yb, zLine);
              line(0, ya, zLine, 0, yb, zLine);
              from = 0;
            }
            line(from, ya, zLine, b + G, ya, zLine);
          };
          frontLine(za);
          // The lower edge of the joint, 10 mm under the line just drawn.
          if (k > 0) line(a > 1 ? xL : 0, ya, Z(k), b + G, ya, Z(k));
        }
      }
    }

    // ---- The casing behind the splitters, or the space the QN splitters fill.
    if (qlm) {
      // The left side and the back come last, so that only what the splitters and the front casing
      // leave open shows.
      for (int k = n; k >= 1; --k) {
        line(0, 0, Z(k) + 10, -G, 0, Z(k) + 10);
        line(0, 0, Z(k), -G, 0, Z(k));
        line(0, 0, Z(k), 0, L, Z(k));
      }
      for (const auto& [sa, sb] : sections) {
        const double ya = sa, yb = sb;
        line(-G, yb, 0, -G, yb, h + G);
        if (Wx > 0) {
          for (const double x : {Wx + 10.0, static_cast<double>(Wx)}) {
            line(x, ya, 0, x, yb, 0);
            line(x, ya, 0, x, ya, -G);
          }
        }
        line(0, yb, h, 0, yb, 0);
        line(-G, yb, h, 0, yb, h);
        line(-G, yb, h + G, 0, yb, h + G);
        line(0, ya, 0, 0, yb, 0);
        line(b + G, yb, 0, 0, yb, 0);
        line(-G, ya, 0, b + G, ya, 0);
        line(-G, ya, -G, b + G, ya, -G);
        line(-G, yb, -G, b + G, yb, -G);
      }
    } else {
      target.SetDrawStyle(gfx::vbDashDotDot);
      line(b, L, h, b, L, 0);
      line(b, L, h, 0, L, h);
      line(0, 0, h, 0, L, h);
      line(0, 0, h, 0, 0, 0);
      line(b, 0, 0, 0, 0, 0);
      line(b, 0, 0, b, L, 0);
      // The dimension lines that follow would otherwise be dashed too.
      target.SetDrawStyle(gfx::vbSolid);
    }
  }

  // ---- Dimension lines, over everything.
  for (size_t i = 0; i < dimensions.size(); ++i) {
    target.SetForeColor(lit[i] ? highlight : pen);
    sketch::DrawDimension(target, sketch::ProjectDimension(dimensions[i]), dimensions[i].Size);
    target.SetForeColor(pen);
  }

  // The greeting hidden in one size.
  if (picture && V == 100 && B == 1974 && H == 2001 && KA == 7) {
    target.SetForeColor(stereo ? pen : kGreen);
    // Lies far in front of the silencer and is not among the extents given to FitView, so it does
    // not change the scale of the sketch.
    Dimension(target, {2100, -6000, 1200}, {b + 1800, -6000, h + 800}, 200, "I" + vb::Chr(3) + "ORVEL");
    target.SetForeColor(pen);
  }
}

}  // namespace snx
