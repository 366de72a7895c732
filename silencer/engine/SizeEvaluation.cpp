#include "silencer/engine/SizeEvaluation.h"

#include <algorithm>

#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "silencer/engine/CandidateSize.h"
#include "silencer/engine/DampingTables.h"
#include "silencer/engine/Formulas.h"
#include "silencer/engine/MainWindow.h"
#include "silencer/engine/Optimization.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/RequiredGap.h"
#include "silencer/engine/SeriesTables.h"
#include "silencer/engine/SilencerSettings.h"

namespace snx {

namespace {

std::int16_t I16(std::int32_t v) { return static_cast<std::int16_t>(v); }

// The splitter count field narrows the range to its value.
void NarrowCount(const std::string& text) {
  CurrentKindRecord& k = CurrentKind;
  if (text.empty()) return;
  const double n = vb::Val(text);
  if (n >= k.MinSplitters && n <= k.MaxSplitters) {
    k.MinSplitters = k.MaxSplitters = vb::CInt(n);
  } else {
    CountOutOfRange = -1;
    k.MinSplitters = k.MaxSplitters = 0;
  }
}

void NarrowHeight(const std::string& text, bool fixed) {
  CurrentKindRecord& k = CurrentKind;
  if (!text.empty()) {
    const double H = vb::Val(text);
    bool fails = false;
    if (fixed) {
      if (H >= k.MinHeight && H <= k.MaxHeight)
        k.MinHeight = k.MaxHeight = vb::CInt(H);
      else
        fails = true;
    } else if (H < k.MinHeight) {
      fails = true;
    } else if (H <= k.MaxHeight) {
      k.MaxHeight = vb::CInt(H);
    }
    if (fails) {
      HeightOutOfRange = -1;
      k.MinHeight = k.MaxHeight = -1;
    }
  }
  // The joint of a silencer built of two parts one above the other.
  const bool splitHeight = SilencerOptions.SplitHeight != 0;
  if ((fixed && k.MaxHeight > 1800) || splitHeight) k.MaxHeight = I16(k.MaxHeight - 10);
  if (k.MinHeight > 1800 || splitHeight) k.MinHeight = I16(k.MinHeight - 10);
}

void NarrowWidth(const std::string& text, bool fixed) {
  CurrentKindRecord& k = CurrentKind;
  const double W = vb::Val(text);
  if (!text.empty()) {
    bool fails = false;
    const std::int32_t w = vb::CLng(W);
    if (fixed) {
      if (W >= k.MinWidth && W <= k.MaxWidth) {
        // A window of 20 mm either side, kept inside the range.
        k.MinWidth = w - 20 >= k.MinWidth ? w - 20 : w;
        k.MaxWidth = w + 20 <= k.MaxWidth ? w + 20 : w;
      } else {
        fails = true;
      }
    } else if (W < k.MinWidth) {
      fails = true;
    } else if (w + 20 <= k.MaxWidth) {
      k.MaxWidth = w + 20;
    } else if (W < k.MaxWidth) {
      k.MaxWidth = w;
    }
    if (fails) {
      WidthOutOfRange = -1;
      k.MinWidth = k.MaxWidth = 0;
    }
  }
  const std::int32_t partLimit = (k.KD + 100) * 8;
  const bool splitWidth = SilencerOptions.SplitWidth != 0;
  // The joint of a silencer built of two parts side by side.
  if ((fixed && k.MaxWidth > partLimit) || splitWidth) k.MaxWidth -= 10;
  // A typed width above the range widens it; a fixed one is never cut by the joint.
  if (W > k.MaxWidth && k.MaxWidth > 0) k.MaxWidth = vb::CLng(W);
  if (k.MinWidth > partLimit || splitWidth) k.MinWidth -= 10;
}

}  // namespace

void EvaluateSizes() {
  SilencerMainWindow& w = MainWindow();
  CurrentKindRecord& k = CurrentKind;
  const SilencerOptionsRecord& o = SilencerOptions;
  const std::string heightText = w.FieldText(16);
  const bool heightFixed = HeightFixed();
  NarrowCount(w.FieldText(14));
  NarrowHeight(heightText, heightFixed);
  NarrowWidth(w.FieldText(15), WidthFixed());
  const std::int32_t dH = std::max<std::int32_t>(1, SilencerSettings.dH);
  const std::int32_t seriesMinHeight = SeriesTable[static_cast<size_t>(k.SeriesPosition)].MinHeight;
  const std::int32_t fieldHeight = vb::CLng(vb::Val(heightText));

  for (std::int32_t L = 500; L <= 3000; L += 250) {
    const auto& row = RequiredGapTable[static_cast<size_t>(LengthIndex(L) + k.RowOffset)];
    const std::int32_t Sp = row[0];
    if (Sp <= 0) continue;
    CurrentLength = L;
    CurrentGap = Sp;
    double v = 0, A = 0;
    try {
      CurrentZeta = LossCoefficient(Sp, k.KD, L, o.FreeInlet, o.FreeOutlet);
      // A loss coefficient that is no positive number gives no size here.
      if (!(CurrentZeta > 0)) continue;
      v = MaxGapVelocity();
      A = v > 0 ? vb::Checked(AreaFromFlow(v, VolumeFlow)) : 0;
    } catch (const vb::Error& e) {
      CandidateSize = {};
      CandidateSize.Lm = L;
      CandidateSize.Sp = Sp;
      CandidateSize.KD = k.KD;
      AddSizeFault(e.what());
      continue;
    }
    for (std::int32_t n = k.MinSplitters; n <= k.MaxSplitters; ++n) {
      std::int32_t H = 0;
      const double Hreq = Sp > 0 && n > 0 ? 1e6 * A / (static_cast<double>(n) * Sp) : 0;
      if (Sp > 0 && n > 0 && Hreq < 5000) {
        H = vb::CLng(Hreq);
        if (heightFixed) {
          H = dH + fieldHeight >= H ? fieldHeight : 0;
        } else if (H < seriesMinHeight) {
          H = seriesMinHeight;
        } else {
          // Down to the height step; a height up to 5 % below the need is accepted.
          const std::int32_t Hr = H - vb::Mod(H, dH);
          H = Hr * 1.05 < H ? Hr + dH : Hr;
        }
      }
      const std::int32_t B = (Sp + k.KD) * n;
      if ((heightFixed && H > 1800) || o.SplitHeight) H -= 10;
      if (H < k.MinHeight || H > k.MaxHeight || B < k.MinWidth || B > k.MaxWidth) continue;
      CandidateSizeRecord& c = CandidateSize;
      c.Bm = B;
      c.Lm = L;
      c.Sp = Sp;
      c.KD = k.KD;
      c.KA = n;
      c.Hm = H;
      c.GapTotal = Sp * n;
      c.SplitterTotal = k.KD * n;
      for (int b = 0; b < 8; ++b) c.Loss[static_cast<size_t>(b)] = row[static_cast<size_t>(b + 1)] / 10.0;
      // A size whose housing or formulas cannot be worked out is no row;
      // the search goes on and the calculation reports it afterwards.
      try {
        c.Vol = VolumeFlowGiven ? VolumeFlow
                                : vb::Checked(FlowFromVelocity(static_cast<double>(Sp) * n * H / 1e6, v));
        w.ErgebnisInsGrid();
        ResultFound = -1;
      } catch (const vb::Error& e) {
        AddSizeFault(e.what());
      }
      if (H == k.MinHeight && H == k.MaxHeight) break;  // the height is pinned
    }
  }
}

}  // namespace snx
