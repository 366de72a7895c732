// The size search against an inlet requirement: for each thickness,
// splitter count and length the widest gap that keeps the level behind
// the silencer under the permitted one, and the lowest height that passes
// the volume flow within the limits.
#include <algorithm>

#include "foundation/MATH.h"
#include "foundation/NumberTexts.h"
#include "platform/vbconvert.h"
#include "silencer/engine/CandidateSize.h"
#include "silencer/engine/DampingTables.h"
#include "silencer/engine/Formulas.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/SilencerSettings.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SnxDialogs.h"

namespace snx {

// Adds the bands as energies, not as decibels: eight bands left at 60 dB each give 60 + 10 *
// log10(8), about 69 dB. The levels before the silencer come from Text1 of the requirement dialog,
// so the dialog must be filled before this is called.
double SNX_DIM::OutletLevel(const std::array<double, 8>& losses) {
  frmAnforderung& q = ui::Default<frmAnforderung>();
  double sum = 0;
  for (int i = 0; i < 8; ++i) sum += Pow10((CellNumber(q.Text1[i].Text()) - losses[static_cast<size_t>(i)]) / 10);
  return 10 * Log10(sum);
}

// Bisects between the limits of field 13, relying on the damping falling as the gap widens. KD and
// LengthIndex of CandidateSize and FieldMaximum[13] must be set beforehand.
std::int32_t SNX_DIM::GapForTargetLevel() {
  const CandidateSizeRecord& c = CandidateSize;
  std::int32_t narrow = vb::CLng(FieldMinimum[13]);
  std::int32_t wide = vb::CLng(FieldMaximum[13]);
  const double target = CellNumber(ui::Default<frmAnforderung>().txtLW.Text());
  const auto kind = static_cast<std::int16_t>(vb::IntDiv(c.KD - 100, 100));
  const auto length = static_cast<std::int16_t>(c.LengthIndex);
  auto meets = [&](std::int32_t gap) {
    Octaves loss{};
    DampingSpectrum(kind, length, gap, loss);
    return OutletLevel(loss) < target;
  };
  // If even the narrowest gap is too loud, no wider one can help. The 0 tells the caller that
  // there is no gap.
  if (!meets(narrow)) return 0;
  // From here narrow has met the target, while wide has failed it or is the upper limit, which is
  // not probed. With an upper limit of 200 the result is therefore at most 199.
  while (wide - narrow >= 2) {
    const std::int32_t mid = vb::IntDiv(narrow + wide, 2);
    if (meets(mid))
      narrow = mid;
    else
      wide = mid;
  }
  // The widest gap probed that met the target: the last probe may be one
  // that failed.
  return narrow;
}

// The loop counters are fields of CandidateSize itself, because GapForTargetLevel and
// ErgebnisInsGrid read the size from there. A helper called inside the loops must not change KD,
// KA or Lm.
void SNX_DIM::RequirementSearch() {
  CandidateSizeRecord& c = CandidateSize;
  const SilencerOptionsRecord& o = SilencerOptions;
  const SearchBounds& lo = SearchLowerLimit;
  const SearchBounds& up = SearchUpperLimit;
  ui::FlexGrid& g = FGErgebnis;
  // 1.
  bool octaveRequirement = false;
  for (size_t i = 0; i < 8; ++i) {
    // The 0.03 is a tolerance: a required 20 dB is sought as 19.97. Zero in a band means no
    // requirement there.
    c.Loss[i] = std::max(0.0, lo.Loss[i] - 0.03);
    if (c.Loss[i] > 0) octaveRequirement = true;
  }
  // Adding a row puts the size's own losses into CandidateSize.
  const Octaves requirement = c.Loss;
  const bool widthFixed = lo.Bm == up.Bm;
  const bool heightFixed = lo.Hm == up.Hm;
  // At least 1, since dS is a divisor below and a dH of 0 would never end the height loop.
  const std::int32_t dS = std::max<std::int32_t>(1, SilencerSettings.dS);
  const std::int32_t dH = std::max<std::int32_t>(1, SilencerSettings.dH);
  // 2.
  for (c.KD = lo.KD; c.KD <= up.KD; c.KD += 100) {
    // GapForTargetLevel takes this as its upper end, so it has to follow the thickness before any
    // gap is sought.
    FieldMaximum[13] = 2.0 * c.KD;
    double W = 3.0 * c.KD * up.KA;
    if (o.SeriesQLM) {
      W = std::min<double>(W, vb::CLng((c.KD + 100) * FieldMaximum[14]));
      if (o.SplitBoth || o.SplitWidth) W *= 2;
    }
    c.KindIndex = vb::IntDiv(c.KD - 100, 100);
    // 3.
    for (c.KA = lo.KA; c.KA <= up.KA; ++c.KA) {
      for (c.Lm = lo.Lm; c.Lm <= up.Lm; c.Lm += 250) {
        c.LengthIndex = LengthIndex(c.Lm);
        std::int32_t gap = lo.Sp == up.Sp ? lo.Sp : GapForTargetLevel();
        // Rounds down, never up, because a wider gap damps less: 53 with step 5 becomes 50. A 0
        // from the search stays 0 and is refused below when lo.Sp is positive.
        gap = gap / dS * dS;
        if (gap < lo.Sp) {
          SilencerCalcErrors[0] = 1;
          continue;
        }
        if (up.Sp < FieldMaximum[13]) {
          gap = up.Sp;
        } else if (widthFixed && c.KA > 0) {
          // The gap that fills a fixed width: 1010 wide with 4 splitters of 100 leaves 610 / 4 =
          // 152.
          const std::int32_t q = vb::IntDiv(lo.Bm - c.KA * c.KD, c.KA);
          if (gap > q) gap = q;
          if (q < FieldMinimum[13]) gap = 2 * c.KD;
        }
        c.Sp = gap;
        // Needed before the heights are tried, as both the velocity limit from the pressure drop
        // and the drop itself use it.
        c.Zeta = LossCoefficient(c.Sp, c.KD, c.Lm, o.FreeInlet, o.FreeOutlet);
        c.GapTotal = c.KA * c.Sp;
        c.SplitterTotal = c.KA * c.KD;
        c.Bm = c.GapTotal + c.SplitterTotal;
        // 6. Condition (a) holds when any of its comparisons holds.
        const bool a = c.Bm < c.KA * (c.KD + 50) || c.Bm > W || c.Bm > 3 * c.KA * c.KD;
        // One millimetre per splitter is allowed for the whole-number gap: 4 * (152 + 100) = 1008
        // passes for a fixed width of 1010.
        if (c.Bm > up.Bm + c.KA || c.Bm < lo.Bm - c.KA || (a && (!widthFixed || octaveRequirement))) {
          SilencerCalcErrors[1] = 1;
          continue;
        }
        // 7.
        std::int32_t heightLimit = up.Hm;
        if (o.SeriesQLM) {
          heightLimit = vb::CLng(FieldMaximum[16]);
          if (c.Bm > (c.KD + 100) * up.KA && o.SplitBoth) heightLimit /= 2;
        }
        bool endLengths = false;
        // 8.
        for (c.Hm = lo.Hm; c.Hm <= up.Hm && c.Hm <= heightLimit; c.Hm += dH) {
          const double areaMm2 = static_cast<double>(c.Hm) * c.GapTotal;
          const double area = areaMm2 / 1000000;
          const double face = static_cast<double>(c.Bm) * c.Hm * 0.000001;
          // Starts from the typed velocity limit, or 20 without one; each further limit can only
          // lower it.
          double v = up.Velocity > 0 ? up.Velocity : 20;
          if (up.dP > FieldMinimum[9] && up.dP < FieldMaximum[9]) v = std::min(v, VelocityForDrop(up.dP, c.Zeta));
          if (up.Lw > 0) v = std::min(v, VelocityForNoise(up.Lw, face));
          if (up.FaceVelocity > 0) v = std::min(v, DivMul(up.FaceVelocity, c.GapTotal, c.Bm));
          if (FlowFromVelocity(v, area) < lo.Vol) {
            SilencerCalcErrors[2] = 1;
            continue;
          }
          // With a given flow the results are worked out at the velocity it really needs, not at
          // the limit. Without one, v stays at the limit and Vol becomes the greatest flow
          // allowed.
          if (lo.Vol > 0) v = VelocityFromFlow(lo.Vol, area);
          c.Velocity = v;
          c.Lw = FlowNoiseLevel(v, face);
          c.dP = PressureDrop(c.Zeta, v);
          c.FaceVelocity = MulDiv(v, c.GapTotal, c.Bm);
          c.Vol = FlowFromVelocity(v, area);
          c.GapAreaMm2 = vb::CLng(areaMm2);
          c.GapArea = area;
          // 5. A size that an earlier length already listed is not repeated.
          bool duplicate = false;
          if (c.Hm == lo.Hm) {
            for (int r = g.Rows() - 1; r >= 2; --r) {
              if (vb::CLng(CellNumber(g.TextMatrix(r, 2))) != c.KD || vb::CLng(CellNumber(g.TextMatrix(r, 4))) != c.Sp ||
                  vb::CLng(CellNumber(g.TextMatrix(r, 6))) != c.Hm)
                continue;
              // With exactly two lengths to try, a row of the shorter one does not count as a
              // repeat, so the longer can be listed beside it.
              if (up.Lm == lo.Lm + 250 && c.Lm == up.Lm && vb::CLng(CellNumber(g.TextMatrix(r, 7))) == lo.Lm) break;
              duplicate = true;
              break;
            }
          }
          if (duplicate) break;
          // 6.
          if (c.Lm == lo.Lm || !octaveRequirement ||
              GapForRequirement(static_cast<std::int16_t>(c.KindIndex), static_cast<std::int16_t>(c.LengthIndex - 1),
                                requirement) < c.Sp)
            ErgebnisInsGrid();
          // 7.
          if (up.Lm > lo.Lm + 250 && (widthFixed || heightFixed)) endLengths = true;
          // Must leave the loop here: ErgebnisInsGrid can raise c.Hm by 10 for a joint, which
          // would shift the following heights.
          break;
        }
        // With more than two lengths and a fixed width or height, the shortest length that passes
        // is enough.
        if (endLengths) break;
      }
    }
  }
}

}  // namespace snx

namespace snx {

RequirementLine CurrentRequirementLine() {
  frmAnforderung& q = ui::Default<frmAnforderung>();
  // The dialog shows the user's decimal mark, the line keeps the point
  // (its fields are separated by commas).
  RequirementLine r;
  r.volumeFlow = StoredCell(q.txtVol.Text());
  r.pressure = StoredCell(q.txtdP.Text());
  r.speed = StoredCell(q.txtUPM.Text());
  r.fanType = q.Combo2.Text();
  // Stores Text2, whereas OutletLevel sums Text1; the two sets of fields are not interchangeable
  // here.
  for (int i = 0; i < 8; ++i) r.levels[static_cast<size_t>(i)] = StoredCell(q.Text2[i].Text());
  r.permittedLevel = StoredCell(q.txtLW.Text());
  r.fanChoice = q.Combo1.Text();
  return r;
}

}  // namespace snx
