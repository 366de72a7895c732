// The picture of the main window: the product picture, the schematic room
// plan while data is entered, or the selected result's plan to scale.
#include <cmath>
#include <vector>

#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/window/ListFunctions.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ARX_Drawing.h"
#include "platform/vbconvert.h"

namespace {

// Spells the dimension chain for count outlets in a row. Below 2 only the two wall distances
// remain ("WB+WB"), 2 gives "WB,A,WB", 3 gives "WB,A,A,WB", and above that "..." stands for the
// middle gaps.
std::string ChainText(double count, const char* wall, const char* gap) {
  const std::string w = wall, g = gap;
  if (count < 2) return w + "+" + w;
  if (count == 2) return w + "," + g + "," + w;
  if (count == 3) return w + "," + g + "," + g + "," + w;
  return w + "," + g + ",...," + g + "," + w;
}

}  // namespace

void ARX::DrawPlan(int column) {
  using namespace ZEICHNEN;
  // While drawing is deferred only the latest request is kept; a later column overwrites an
  // earlier one.
  if (planDeferred_) {
    planAsked_ = true;
    planColumn_ = column;
    return;
  }
  gfx::Surface& pic = Picture1.Surface();
  if (column < 0) {
    pic.Cls();
    const gfx::Surface& src = Picture2.Surface();
    const double w1 = pic.ScaleWidth(), h1 = pic.ScaleHeight();
    const double w2 = src.ScaleWidth(), h2 = src.ScaleHeight();
    if (Picture2.Picture().Handle() < 1 || w2 <= 0 || h2 <= 0 || h1 <= 0) return;
    double w, h;
    // The tighter side sets the scale. A source of 40 by 10 in a target of 100 by 100 becomes 100
    // by 25, placed 37 down.
    if (w1 / h1 > w2 / h2) {
      h = h1;
      w = std::nearbyint(w2 * (h1 / h2));
    } else {
      w = w1;
      h = std::nearbyint(h2 * (w1 / w2));
    }
    pic.PaintPicture(Picture2.Picture(), std::trunc((w1 - w) / 2), std::trunc((h1 - h) / 2), w, h);
    return;
  }

  const double enteredL = CellNumber(Text2[0].Text());
  const double enteredW = CellNumber(Text2[1].Text());
  const double L = enteredL < 2 ? 3 : enteredL;
  const double W = enteredW < 2 ? 3 : enteredW;
  pic.Cls();

  const int row = FGErgebnis.Row();
  const bool detailed = row >= 2 && row < FGErgebnis.Rows() && optZu.Value() && RaumMasseVorhanden();
  if (!detailed) {
    const std::int16_t grid = vb::CInt(std::trunc(vb::Val(Combo2.Text())));
    const std::int16_t type = OutletOptions.ShapeFilter == 3 ? 6 : OutletOptions.ShapeFilter == 4 ? 4 : 3;
    DrawRoomPlan(pic, column, L, W, grid, OutletOptions.RoundShape != 0, type,
                 chk1reihig.Value() == ui::vbChecked);
    return;
  }

  // The margin depends on the scale and the scale on the margin, so a trial setup with 20 % extra
  // gives the scale and the second setup uses the real margin. s is capped at W / 20: for W = 6 at
  // most 0.3, which keeps m within 0.36.
  SetupDrawing(pic, {{0, 0}, {L, 0}, {1.2 * L, 1.2 * W}, {0, W}});
  const std::int32_t metre = DrawScale(1.0);
  double s = metre == 0 ? 100 : 100.0 / metre;
  if (s > W * 0.15 / 3) s = W * 0.15 / 3;
  const double m = 1.2 * s;
  SetupDrawing(pic, {{0, 0}, {L, 0}, {L + 2 * m, W + 2 * m}, {0, W}});
  DrawThickPolygon(pic, {{0, 0}, {L, 0}, {L, W}, {0, W}});

  auto cell = [&](int col) { return CellNumber(FGErgebnis.TextMatrix(row, col)); };
  // The outline is already drawn, so an empty count leaves the bare room.
  if (FGErgebnis.TextMatrix(row, 0).empty()) return;
  const double n = cell(0), NA = cell(6), NB = cell(7);
  const double A = cell(10), B = cell(11), WA = cell(12), WB = cell(13);
  PlanOutlet proto{vb::CInt(cell(1)), vb::CInt(cell(2)), vb::CInt(cell(3)), 0, 0};
  // Only as many outlets as the row counts, even when NA x NB says more.
  std::vector<PlanOutlet> outlets;
  const size_t count = n > 0 ? static_cast<size_t>(n) : 0;
  // j runs fastest, so outlets fill across the width first: NA 3, NB 2 and n 4 leave the third
  // place along the length empty.
  for (int i = 0; i < NA && outlets.size() < count; ++i)
    for (int j = 0; j < NB && outlets.size() < count; ++j) {
      PlanOutlet o = proto;
      o.X = WB + i * A;
      o.Y = WA + j * B;
      outlets.push_back(o);
    }
  DrawOutletSymbol(pic, outlets, OutletOptions.GridSize, OutletOptions.RoundShape != 0);
  DrawDimension(pic, {0, enteredW + m, enteredL, enteredW + m, ChainText(NA, "WB", "A")}, s);
  DrawDimension(pic, {enteredL + m, enteredW, enteredL + m, 0, ChainText(NB, "WA", "B")}, s);
}
