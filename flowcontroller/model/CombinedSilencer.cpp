/*
 * Works out pressure drop, insertion loss and flow noise of the silencer from the shared size
 * record, so a size must be selected before any call. Pressure drop and insertion loss branch on
 * the silencer kind, while flow noise branches on the controller's shape. Velocities come in as
 * duct velocities, and the splitter formulas turn them into gap velocities through the free-area
 * ratio.
 */
#include "flowcontroller/model/CombinedSilencer.h"

#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/SilencerTables.h"
#include "foundation/MATH.h"
#include "platform/vbarith.h"
#include "platform/vbconvert.h"

namespace vcx {

namespace {

const ControllerSizeDataRecord& S() { return ControllerSizeData; }

// The velocity in the free area between the splitters.
double GapVelocity(double va) { return vb::Div(va, S().SilencerFreeArea); }

}  // namespace

// For width 400 and Col 2, k is 2 and the gap d is (400 - 200) / 2 = 100 mm, which gives about
// 0.221 + 0.55 = 0.771.
double SplitterZeta() {
  const std::int32_t k = vb::IntDiv(S().Col, 2) + 1;
  const double d = static_cast<double>(S().B - 100 * k) / k;
  return vb::Div(56.331, vb::Pow(d, 1.203)) + 1.1 / (d / 100 + 1);
}

double SilencerPressureDrop(double va) {
  switch (S().Silencer) {
    case kQLMV:
    case kQLMVL: {
      const double v = GapVelocity(va);
      return SplitterZeta() / 1.7 * v * v;
    }
    case kQRW600:
    case kQRW900: {
      const double V = FlowFromVelocity(va);
      const double f = S().Silencer == kQRW600 ? 0.6 : 0.9;
      if (S().B <= 200) return f * V * V * 2956886.688 * vb::Pow(S().B, -5.158307232);
      return f * V * V * 1401925.882 * vb::Pow(S().B, -4.972414008);
    }
    default:
      return 0;
  }
}

double ShownSilencerDrop(double va) { return vb::Round(SilencerPressureDrop(va) * 10) / 10; }

// Both round-silencer fields must match for p to be overwritten. The splitter branch instead
// starts from the table's last row, so a width index without its own row still gets data.
void SilencerAttenuation(OctaveLevels& p) {
  const std::int32_t kind = S().Silencer;
  if (kind == kQRW600 || kind == kQRW900) {
    for (const tables::SilencerLossRow& row : tables::kRoundSilencerLoss)
      if (row.kind == kind && row.diameter == S().B) p = row.loss;
    return;
  }
  if (kind == kQLMV || kind == kQLMVL) {
    const tables::SplitterLossRow* chosen = &tables::kSplitterLoss.back();
    for (const tables::SplitterLossRow& row : tables::kSplitterLoss)
      if (row.col == S().Col) chosen = &row;
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = chosen->tenths[i] / 10.0;
  }
}

// The 0.1 keeps 62.5 from rounding to the even 62: 62.6 becomes 63. Normalising to 0 dB(A) before
// adding total makes total the A-weighted level of the result.
void SilencerFlowNoise(double va, OctaveLevels& p) {
  double total = 0;
  if (IsRoundType(S().Type)) {
    total = 50 * Log10(va) + 7 + 10 * Log10(S().Area);
    for (std::size_t j = 0; j < p.size(); ++j) {
      // The band's centre frequency: 63, 125, 250, ... 8000 Hz.
      const double f = vb::CLng(8000.0 / (1 << (7 - j)) + 0.1);
      p[j] = -2 - 26 * Log10(vb::Div(0.02 * f, va) + 1.14);
    }
  } else {
    total = 10 * Log10(S().Area) + 70 * Log10(GapVelocity(va)) - 25;
    p = tables::kSplitterFlowNoiseShape;
  }
  NormaliseSpectrumA(p);
  for (double& level : p) level += total;
}

}  // namespace vcx
