#include "silencer/engine/RequiredGap.h"

#include <algorithm>

#include "platform/vbconvert.h"
#include "silencer/engine/DampingTables.h"
#include "silencer/engine/Formulas.h"
#include "silencer/engine/MainWindow.h"
#include "silencer/engine/Optimization.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/SeriesTables.h"
#include "silencer/engine/SilencerSettings.h"

namespace snx {

std::array<std::array<std::int16_t, 9>, 22> RequiredGapTable{};
std::array<float, 11> LossBuffer{};

namespace {

std::string Text(int i) { return MainWindow().FieldText(i); }
bool Filled(int i) { return !Text(i).empty(); }
double Decimal(int i) { return vb::Val(Text(i)); }
std::int32_t Whole(int i) { return vb::CLng(Decimal(i)); }

std::int16_t Gap(int r) { return DampingRows[static_cast<size_t>(r)][0]; }
std::int16_t Length(int r) { return DampingRows[static_cast<size_t>(r)][1]; }
double Value(int r, int band) { return DampingRows[static_cast<size_t>(r)][static_cast<size_t>(band + 2)]; }

// The loss of a band in row r's gap group at the current length: the
// row's value at that length, else on the line from row `a` to row `b`.
double AtLength(int exact, int a, int b, int band) {
  if (Length(exact) == CurrentLength) return Value(exact, band);
  const double t = static_cast<double>(CurrentLength - Length(a)) / (Length(b) - Length(a));
  return Value(a, band) + (Value(b, band) - Value(a, band)) * t;
}

std::array<std::int16_t, 9>& Row(int index) { return RequiredGapTable[static_cast<size_t>(index)]; }

// The kind is left out: no such kind, another thickness chosen, or a typed
// gap outside the kind's gaps.
bool SkipKind() {
  const CurrentKindRecord& k = CurrentKind;
  if (k.SelectStatus != 0) return true;
  SilencerMainWindow& w = MainWindow();
  if (w.ThicknessIndex() != 2 && vb::CLng(vb::Val(w.ThicknessText())) != k.KD) return true;
  if (Filled(13) && (Whole(13) < k.MinGap || Whole(13) > k.MaxGap)) return true;
  return false;
}

// The widest gap the search may offer for the current kind.
std::int32_t WidestGap() { return std::min<std::int32_t>(2 * CurrentKind.KD, CurrentKind.MaxGap); }

}  // namespace

void InterpolateRows(int firstBand, int lastBand) {
  const CurrentKindRecord& k = CurrentKind;
  const std::int32_t Sp = CurrentGap;
  int r = k.FirstRow;
  while (Gap(r) < Sp && r != k.LastRow) ++r;
  while (Length(r) < CurrentLength && r != k.LastRow) ++r;
  for (int b = firstBand; b <= lastBand; ++b) {
    double value = 0;
    if (Gap(r) == Sp) {
      value = AtLength(r, r - 1, r, b);
    } else {
      const double Ghi = Gap(r);
      const double hi = AtLength(r, r - 1, r, b);
      int q = r;
      while (Gap(q) > Sp && q != k.FirstRow) --q;
      while (Length(q) > CurrentLength && q != k.FirstRow) --q;
      const double Glo = Gap(q);
      const double lo = AtLength(q, q, q + 1, b);
      // Linear in 1 / gap between the two gap groups.
      const double w = (Sp - Ghi) * Glo / ((Glo - Ghi) * Sp);
      value = hi + (lo - hi) * w;
    }
    LossBuffer[static_cast<size_t>(b)] = static_cast<float>(value);
  }
}

void GapSearch(int band, int required) {
  const CurrentKindRecord& k = CurrentKind;
  const SilencerOptionsRecord& o = SilencerOptions;
  CurrentLength = k.MinLength;
  CurrentGap = k.MinGap;
  std::int32_t W = Whole(15);
  if ((W > (k.KD + 100) * 8 || o.SplitWidth) && o.SeriesQLM) W -= 10;
  const std::int32_t spMax = WidestGap();
  const bool gapGiven = Filled(13);
  const bool widthFixed = WidthFixed();
  const std::int32_t dS = std::max<std::int32_t>(1, SilencerSettings.dS);
  while (CurrentLength <= k.MaxLength && CurrentGap <= spMax) {
    InterpolateRows(band, band);
    auto& row = Row(LengthIndex(CurrentLength) + k.RowOffset);
    const double x = vb::Int(LossBuffer[static_cast<size_t>(band)]);
    bool done = false;
    if (x > required) {
      ++CurrentGap;  // too much loss: a wider gap
    } else if (x + 6 <= required) {
      CurrentLength += 250;  // this length cannot reach it with this gap
    } else if (!gapGiven && widthFixed) {
      // The gap that fills the fixed width with n splitters.
      std::int32_t n = std::max<std::int32_t>(1, k.MinSplitters);
      auto fill = [&] { return vb::CLng(static_cast<double>(W) / n - k.KD); };
      std::int32_t Sg = fill();
      while (CurrentGap < Sg - 6 && n < k.MaxSplitters) {
        ++n;
        Sg = fill();
      }
      if (CurrentGap >= Sg - 6 && Sg >= k.MinGap && Sg <= spMax) row[0] = static_cast<std::int16_t>(Sg);
      CurrentLength += 250;
    } else if (!gapGiven) {
      // Rounded to the gap step, but never wider than the widest gap.
      const std::int32_t g = vb::CLng(vb::Round(static_cast<double>(CurrentGap) / dS) * dS);
      row[0] = static_cast<std::int16_t>(std::min(g, spMax));
      CurrentLength += 250;
    } else if (Whole(13) - 6 <= CurrentGap) {
      row[0] = static_cast<std::int16_t>(Whole(13));
      done = true;
    } else {
      CurrentLength += 250;
    }
    // Even the widest gap meets the requirement with room to spare.
    if (CurrentGap == spMax + 1 && row[0] == 0) row[0] = static_cast<std::int16_t>(spMax);
    if (done) break;
  }
}

void FillFromRequirement() {
  RequiredGapTable = {};
  std::array<std::array<std::int16_t, 2>, 22> seen{};  // seen flag, smallest gap
  for (std::int16_t code = kFirstKindCode; code <= kLastKindCode; ++code) {
    CurrentKind.KindCode = code;
    SelectKind();
    if (SkipKind()) continue;
    CurrentKindRecord& k = CurrentKind;
    if (Filled(13)) k.MaxGap = static_cast<std::int16_t>(Whole(13));
    if (Filled(17)) {
      k.MaxLength = static_cast<std::int16_t>(Whole(17));
      if (LengthFixed()) k.MinLength = k.MaxLength;
    }
    for (int j = 0; j < 8; ++j) {
      const std::int32_t R = vb::CLng(Decimal(j) * 10);
      if (R <= 0) continue;
      // Half a decibel below the requirement counts as met.
      GapSearch(j, R - 5);
      for (int i = 0; i <= 10; ++i) {
        const int r = k.RowOffset + i;
        auto& row = Row(r);
        auto& s = seen[static_cast<size_t>(r)];
        if (!s[0]) {
          s[0] = -1;
          s[1] = row[0];
          continue;
        }
        // A longer silencer with the same gap attenuates more.
        if (row[0] == 0 && i > 0 && Row(r - 1)[0] != 0) row[0] = Row(r - 1)[0];
        s[1] = std::min(s[1], row[0]);
      }
      for (int i = 0; i <= 10; ++i) Row(k.RowOffset + i)[0] = 0;
    }
  }
  for (std::int16_t code = kFirstKindCode; code <= kLastKindCode; ++code) {
    CurrentKind.KindCode = code;
    SelectKind();
    if (CurrentKind.SelectStatus != 0) continue;
    // Of a run of equal gaps only the shortest length is offered.
    std::int16_t remembered = 0;
    for (int i = 0; i <= 10; ++i) {
      const int r = CurrentKind.RowOffset + i;
      const std::int16_t smallest = seen[static_cast<size_t>(r)][1];
      if (smallest == remembered) {
        Row(r)[0] = 0;
      } else {
        Row(r)[0] = smallest;
        remembered = smallest;
      }
    }
    FillRequiredLosses();
  }
}

void FillFromGivenGap() {
  RequiredGapTable = {};
  for (std::int16_t code = kFirstKindCode; code <= kLastKindCode; ++code) {
    CurrentKind.KindCode = code;
    SelectKind();
    if (SkipKind()) continue;
    CurrentKindRecord& k = CurrentKind;
    const std::int32_t gap = Whole(13);
    k.MaxGap = static_cast<std::int16_t>(gap);
    if (Filled(17)) {
      const std::int32_t L = Whole(17);
      if (L >= k.MinLength && L <= k.MaxLength) {
        k.MaxLength = static_cast<std::int16_t>(L);
        if (LengthFixed()) k.MinLength = k.MaxLength;
      }
    }
    for (std::int32_t L = k.MinLength; L <= k.MaxLength; L += 250)
      Row(LengthIndex(L) + k.RowOffset)[0] = static_cast<std::int16_t>(gap);
    FillRequiredLosses();
  }
}

void FillRequiredLosses() {
  const CurrentKindRecord& k = CurrentKind;
  const bool shorterToo = Filled(13) || WidthFixed();
  for (std::int32_t L = k.MinLength; L <= k.MaxLength; L += 250) {
    const int r = LengthIndex(L) + k.RowOffset;
    const std::int16_t Sp = Row(r)[0];
    if (Sp < 1) continue;
    CurrentLength = L;
    CurrentGap = Sp;
    InterpolateRows(0, 7);
    for (int b = 0; b < 8; ++b) Row(r)[static_cast<size_t>(b + 1)] = static_cast<std::int16_t>(vb::CInt(LossBuffer[static_cast<size_t>(b)]));
    bool exceeded = false;
    for (int b = 0; b < 8; ++b)
      if (Filled(b) && Decimal(b) < vb::CLng(Row(r)[static_cast<size_t>(b + 1)] / 10.0)) exceeded = true;
    // The silencer over-fulfils the requirement: offer the shorter one too.
    if (exceeded && shorterToo && L > k.MinLength && Row(r - 1)[0] == 0) {
      CurrentLength = L - 250;
      InterpolateRows(0, 7);
      Row(r - 1)[0] = Sp;
      for (int b = 0; b < 8; ++b)
        Row(r - 1)[static_cast<size_t>(b + 1)] = static_cast<std::int16_t>(vb::CInt(LossBuffer[static_cast<size_t>(b)]));
      CurrentLength = L;
    }
  }
}

}  // namespace snx
