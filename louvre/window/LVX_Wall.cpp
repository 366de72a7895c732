#include "louvre/window/LVX_Wall.h"

#include <algorithm>

#include "foundation/MATH.h"
#include "foundation/NumberTexts.h"
#include "foundation/SPRACHEN.h"
#include "foundation/ZEICHNEN.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/model/TypeDocuments.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

using LK = gfx::Surface::LineKind;

constexpr std::int32_t kGapGrey = 0xC0C0C0;  // RGB 192, 192, 192

// A box's number rounded to a whole number (halves to even), as the
// classic CLng of its text.
std::int32_t Whole(const std::string& text) { return vb::CLng(vb::Val(text)); }

std::string Text(std::int64_t v) { return vb::CStr(v); }

// The selection is the current type's: the limits look at its smallest and
// largest sizes and put it back as it was.
class KeepSelection {
 public:
  KeepSelection() : saved_(LouvreSelection) {}
  ~KeepSelection() { LouvreSelection = saved_; }
  KeepSelection(const KeepSelection&) = delete;
  KeepSelection& operator=(const KeepSelection&) = delete;

 private:
  LouvreSelectionRecord saved_;
};

// The classic slider keeps its value inside its range.
void Clamp(WallSlider& s) {
  if (s.Max < s.Min) s.Max = s.Min;
  s.Value = std::clamp(s.Value, s.Min, s.Max);
}

// The smallest count n of modules of `module` (joint included) with
// total <= n x module.
std::int32_t CountToFill(double total, double module) {
  std::int32_t n = 1;
  while (total > module) {
    total -= module;
    ++n;
  }
  return n;
}

bool ActuatorLimitsModules() {
  const LouvreSelectionRecord& s = LouvreSelection;
  return s.DimGroup == kGroupCombination && s.Actuator != "std" && s.Actuator != "F";
}

void LimitAcross(WallPage& page, std::int32_t smallest, std::int32_t largest) {
  WallSlider& s = page.NumB;
  s.Min = 1;
  const double fab = FrameAllowanceB();
  const std::int32_t cw = ClearWidth(Whole(page.OpeningWidth), page.FrameInOpening);
  if (!(cw >= smallest && smallest > 0)) {
    s = {.Min = 0, .Max = 0, .Value = 0, .Visible = false};
    return;
  }
  const double total = cw + fab;
  const auto vmax = static_cast<std::int32_t>(vb::Int(total / (fab + smallest)));
  if (vmax < 2) {
    s = {.Min = 1, .Max = 1, .Value = 1, .Visible = false};
    return;
  }
  s.Visible = true;
  s.Max = ActuatorLimitsModules() ? 2 : vmax;
  const std::int32_t nmin = CountToFill(total, fab + largest);
  if (s.Max < nmin) {
    s.Value = s.Max;
    s.Min = s.Max - 1;
    s.Visible = false;
  } else if (s.Max == nmin) {
    s.Value = nmin;
    s.Visible = false;
  } else {
    s.Min = nmin;
  }
  if (s.Min + 5 < s.Max) s.Max = s.Min + 5;
  Clamp(s);
}

void LimitDown(WallPage& page, std::int32_t smallest, std::int32_t largest) {
  WallSlider& s = page.NumH;
  s.Min = 1;
  const double fah = FrameAllowanceH();
  const std::int32_t ch = ClearHeight(Whole(page.OpeningHeight), page.FrameInOpening);
  if (!(ch >= smallest && smallest > 0)) {
    s = {.Min = 0, .Max = 0, .Value = 0, .Visible = false};
    return;
  }
  const double total = ch + fah;
  const auto vmax = static_cast<std::int32_t>(vb::Int(total / (fah + smallest)));
  if (vmax < 2) {
    s = {.Min = 1, .Max = 1, .Value = 1, .Visible = false};
    return;
  }
  s.Visible = true;
  s.Max = vmax;
  // At least one module, and never more than fit.
  s.Min = std::clamp(vb::CLng(total / (fah + largest)), 1, s.Max);
  if (s.Min + 5 < s.Max) s.Max = s.Min + 5;
  Clamp(s);
}

// The series entry that fits a symmetric module size: the series with the
// size inserted where the type allows it, then the largest entry not above
// it; "?" for both boxes when there is none.
void SeriesModule(bool across, const std::string& symmetric, const std::string& room, std::int32_t count,
                  std::string& module, std::string& gap) {
  module = gap = kWallUnknown;
  const std::int32_t symm = Whole(symmetric);
  if (symm <= 0) return;
  std::int32_t fixed = symm;
  std::int32_t i = across ? WidthSeries(fixed) : HeightSeries(fixed);
  const auto& series = across ? LouvreSelection.WidthSeries : LouvreSelection.HeightSeries;
  while (i >= 0 && series[static_cast<std::size_t>(i)] > symm) --i;
  if (i < 0) return;
  const std::int32_t w = series[static_cast<std::size_t>(i)];
  module = Text(w);
  gap = vb::CStr(vb::Val(room) - static_cast<double>(w) * count);
}

// The room for the modules and their symmetric size in one direction.
void Room(double opening, std::int32_t count, std::int32_t clear, double allowance, std::string& room,
          std::string& symmetric) {
  if (opening > 200 && count >= 1) {
    const double r = clear - (count - 1) * allowance;
    room = vb::CStr(r);
    symmetric = Text(vb::IntDiv(vb::CLng(r), count));
  } else {
    room = symmetric = kWallUnknown;
  }
}

}  // namespace

bool WallPage::Drawable() const { return GapWidth != kWallUnknown && GapHeight != kWallUnknown; }

void SetWallSliderLimits(WallPage& page, gfx::Surface* picture) {
  {
    KeepSelection keep;
    std::int32_t none = 0;
    WidthSeries(none);
    none = 0;
    HeightSeries(none);
    SetSize(0, 0);
    const std::int32_t wmin = LouvreSelection.Width;
    const std::int32_t hmin = LouvreSelection.Height;
    SetSize(LouvreSelection.MaxWidthIndex, LouvreSelection.MaxHeightIndex);
    const std::int32_t wmax = LouvreSelection.Width;
    const std::int32_t hmax = LouvreSelection.Height;
    LimitAcross(page, wmin, wmax);
    LimitDown(page, hmin, hmax);
  }
  DivideWall(page, picture);
}

void DivideWall(WallPage& page, gfx::Surface* picture) {
  // The series only tell the module sizes: the selection stays the one
  // the main window shows.
  KeepSelection keep;
  const std::int32_t nB = page.NumB.Value;
  const std::int32_t nH = page.NumH.Value;
  Room(vb::Val(page.OpeningWidth), nB, ClearWidth(Whole(page.OpeningWidth), page.FrameInOpening),
       FrameAllowanceB(), page.BmErg, page.WidthSymm);
  Room(vb::Val(page.OpeningHeight), nH, ClearHeight(Whole(page.OpeningHeight), page.FrameInOpening),
       FrameAllowanceH(), page.HmErg, page.HeightSymm);
  const double flow = vb::Val(page.TotalFlow);
  page.SingleVol = flow > 0 && nB * nH > 0 ? Text(vb::IntDiv(vb::CLng(flow), nB * nH)) : "";
  SeriesModule(true, page.WidthSymm, page.BmErg, nB, page.WidthDeli, page.GapWidth);
  SeriesModule(false, page.HeightSymm, page.HmErg, nH, page.HeightDeli, page.GapHeight);
  if (!picture) return;
  // Drawn on the selection's allowances: the same as the series'.
  if (page.Drawable())
    DrawWall(picture, page);
  else
    picture->Cls();
}

void UpdateFramePlacement(WallPage& page, gfx::Surface* picture) {
  const bool frame = HasMountingFrame(LouvreSelection.Mounting) != 0;
  page.FramePlacementEnabled = !frame;
  if (frame || page.FramePlacementIndex < 0) {
    page.FramePlacementIndex = 0;
    page.FrameInOpening = false;
  }
  SetWallSliderLimits(page, picture);
}

bool IsWallModule(const WallPage& page, const std::string& flow, const std::string& width,
                  const std::string& height, const std::string& quantity) {
  return flow == page.SingleVol && width == page.WidthDeli + "=" && height == page.HeightDeli + "=" &&
         vb::Val(quantity) == static_cast<double>(page.NumB.Value) * page.NumH.Value;
}

namespace {
// The distance of a dimension line from the wall, in figure sizes th: the
// figure stands in a gap of its line and reaches about th towards the
// wall, and keeps more than a quarter of its height clear of it.
constexpr double kDimensionDistance = 1.7;
}  // namespace

void DrawWall(gfx::Surface* target, const WallPage& page) {
  if (!target) return;
  gfx::Surface& t = *target;
  const double W = vb::Val(page.OpeningWidth);
  const double H = vb::Val(page.OpeningHeight);
  const double fab = FrameAllowanceB();
  const double fah = FrameAllowanceH();
  const WorldPoint from{-fab / 2, -fah / 2};
  const WorldPoint to{W + fab / 2, H + fah / 2};
  // On the sheet the wall goes below what the page already holds.
  const double top = t.IsPrinter() ? t.CurrentY() : 0;
  if (!t.IsPrinter()) t.Cls();
  if (W < 200 || H < 200) return;

  FitViewBelow(t, {from, to}, top);
  const std::int32_t ten = WorldToLength(10);
  double th = ten == 0 ? 100 : 1000.0 / ten;
  th = std::min(th, 0.05 * H);
  const double d = kDimensionDistance * th;
  FitViewBelow(t, {from, {to.x + 2 * d, to.y + 2 * d}}, top);

  // The gaps the modules leave, at the right and at the bottom.
  std::int32_t gx = WorldToX(W - vb::Val(page.GapWidth));
  if (gx < WorldToX(W))
    t.Line(gx, WorldToY(0), WorldToX(W), WorldToY(H), kGapGrey, LK::FilledBox);
  else
    gx = WorldToX(W);
  const std::int32_t gy = WorldToY(H - vb::Val(page.GapHeight));
  if (gy < WorldToY(H)) t.Line(WorldToX(0), gy, gx, WorldToY(H), kGapGrey, LK::FilledBox);

  t.SetForeColor(0);
  t.SetDrawWidth(3);
  t.Line(WorldToX(0), WorldToY(0), WorldToX(W), WorldToY(H), 0, LK::Box);
  t.SetDrawWidth(1);

  // A width too narrow for its figure has it left of the wall, away from
  // the height's dimension.
  DrawDimension(t, {0, H + d + fah / 2, W, H + d + fah / 2, vb::CStr(W), true}, th);
  DrawDimension(t, {W + d + fab / 2, H, W + d + fab / 2, 0, vb::CStr(H)}, th);

  for (std::int32_t j = 1; j <= page.NumH.Value; ++j)
    for (std::int32_t i = 1; i <= page.NumB.Value; ++i) DrawWallModule(t, page, i, j);
}

void DrawWallModule(gfx::Surface& t, const WallPage& page, std::int32_t i, std::int32_t j) {
  const double fab = FrameAllowanceB();
  const double fah = FrameAllowanceH();
  const double mw = vb::Val(page.WidthDeli);
  const double mh = vb::Val(page.HeightDeli);
  std::int32_t x1 = WorldToX((fab + mw) * (i - 1));
  std::int32_t y1 = WorldToY((fah + mh) * (j - 1));
  std::int32_t x2 = WorldToX((fab + mw) * i);
  std::int32_t y2 = WorldToY((fah + mh) * j);
  if (!page.FrameInOpening) {
    // A frame on the wall: the modules stand out of the opening by half a
    // joint and the installation allowance.
    const std::int32_t dx = vb::CLng(WorldToLength(ClearWidth(0, false) + fab) / 2.0);
    const std::int32_t dy = vb::CLng(WorldToLength(ClearHeight(0, false) + fah) / 2.0);
    x1 -= dx;
    x2 -= dx;
    y1 -= dy;
    y2 -= dy;
  }
  const std::int32_t m = WorldToLength(50);
  t.SetDrawWidth(1);
  t.Line(x1, y1, x2, y2, -1, LK::Box);
  t.Line(x1 + m, y1 + m, x2 - m, y2 - m, -1, LK::Box);
  t.Line(x1, y1, x1 + m, y1 + m);
  t.Line(x2, y1, x2 - m, y1 + m);
  t.Line(x1, y2, x1 + m, y2 - m);
  t.Line(x2, y2, x2 - m, y2 - m);
}

void PrintWallSummary(gfx::Surface& p, const WallPage& page, const WallSummary& summary) {
  p.SetFontName("Courier New");
  p.SetFontSize(10);
  const std::string margin = vb::Space(8);
  auto right = [](const std::string& v) { return vb::Right(vb::Space(8) + v, 6); };
  auto line = [&](const char* key, const std::string& value) {
    p.Print(margin + LngTextPadded(key, 25) + ": " + value);
  };
  line("txtAnzB", right(Text(page.NumB.Value)));
  line("txtAnzH", right(Text(page.NumH.Value)));
  line("txtGesVol", right(page.TotalFlow) + " m³/h");
  const bool below = summary.SoundPower.find('<') != std::string::npos;
  const double lw = CellNumber(vb::Replace(summary.SoundPower, "<", ""));
  const double units = vb::Val(summary.Units);
  // Without a count of units the level is the one unit's.
  const double total = units > 0 ? Log10Level(lw, units) : lw;
  const std::string level = (below ? "<" : "") + vb::Format(total, "0.0");
  line("txtGesLW", right(level) + " dB(A)");
  line("txtAnbaut", summary.MountingText);
  line("txtAnbauart", summary.FramePlacementText);
  line("txtGapsize", page.GapWidth + " mm, " + page.GapHeight + " mm " + LngText("txtGreyMark"));
  p.Print("");
}

}  // namespace lvx
