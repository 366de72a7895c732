#include "silencer/engine/DampingTables.h"

#include "foundation/PARALIST.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace snx {

// The measurements as the catalogue gives them (DampingData.cpp).
extern const char* const kPackedDamping[2];

double DampingTable[2][11][5][8] = {};

namespace {

constexpr std::int16_t kMeasured[3] = {0, 6, 10};

void CheckKind(std::int16_t kind) {
  if (kind < 0 || kind > 1) vb::Raise(vb::errSubscript);
}

double Cell(std::int16_t kind, std::int16_t lengthIndex, std::int16_t gapIndex, std::int16_t band) {
  CheckKind(kind);
  if (lengthIndex < 0 || lengthIndex > 10 || gapIndex < 0 || gapIndex > 4 || band < 0 || band > 7)
    vb::Raise(vb::errSubscript);
  return DampingTable[kind][lengthIndex][gapIndex][band];
}

}  // namespace

std::int16_t MaxGapIndex(std::int16_t kind) {
  CheckKind(kind);
  return static_cast<std::int16_t>(kind + 3);
}

std::int32_t GapWidth(std::int16_t kind, std::int16_t gapIndex) {
  static constexpr std::int32_t kGaps[2][5] = {{50, 80, 125, 200, 0}, {50, 100, 150, 200, 400}};
  if (gapIndex < 0 || gapIndex > MaxGapIndex(kind)) vb::Raise(vb::errSubscript);
  return kGaps[kind][gapIndex];
}

std::int16_t GivenLengthIndex(std::int16_t position) {
  if (position < 0 || position > 2) vb::Raise(vb::errSubscript);
  return kMeasured[position];
}

std::string PackedDampingText(std::int16_t kind) {
  CheckKind(kind);
  return kPackedDamping[kind];
}

void InitDampingTables() {
  for (std::int16_t kind = 0; kind <= 1; ++kind) {
    const std::string packed = PackedDampingText(kind);
    for (std::int16_t g = 0; g <= MaxGapIndex(kind); ++g) {
      for (std::int16_t b = 0; b <= 7; ++b) {
        for (int p = 0; p <= 2; ++p) {
          const int at = 3 * (b + 8 * (p + 3 * g));
          DampingTable[kind][kMeasured[p]][g][b] = vb::Val(packed.substr(at, 3)) / 10;
        }
        for (int pair = 0; pair < 2; ++pair) {
          const int lo = kMeasured[pair];
          const int hi = kMeasured[pair + 1];
          const double atLo = DampingTable[kind][lo][g][b];
          const double atHi = DampingTable[kind][hi][g][b];
          for (int l = lo + 1; l < hi; ++l)
            DampingTable[kind][l][g][b] = ((l - lo) * atHi + (hi - l) * atLo) / (hi - lo);
        }
      }
    }
  }
}

std::int16_t GapIndexBelow(std::int16_t kind, std::int32_t gap) {
  std::int16_t i = static_cast<std::int16_t>(MaxGapIndex(kind) - 1);
  while (GapWidth(kind, i) > gap && i > 0) --i;
  return i;
}

void DampingSpectrum(std::int16_t kind, std::int16_t lengthIndex, std::int32_t gap, Octaves& loss) {
  const std::int16_t g = GapIndexBelow(kind, gap);
  const std::int32_t d = GapWidth(kind, g);
  const std::int32_t e = GapWidth(kind, static_cast<std::int16_t>(g + 1));
  // Linear in 1/gap: 1 at the gap d, 0 at the gap e.
  const double f = vb::Div(static_cast<double>(d * (gap - e)), static_cast<double>(gap * (d - e)));
  for (std::int16_t b = 0; b <= 7; ++b) {
    const double wide = Cell(kind, lengthIndex, static_cast<std::int16_t>(g + 1), b);
    const double narrow = Cell(kind, lengthIndex, g, b);
    loss[b] = wide + (narrow - wide) * f;
  }
}

std::int32_t GapForBand(std::int16_t kind, std::int16_t lengthIndex, double required, std::int16_t band) {
  const std::int16_t m = MaxGapIndex(kind);
  auto T = [&](std::int16_t i) { return Cell(kind, lengthIndex, i, band); };
  if (required < T(m)) return GapWidth(kind, m);
  std::int16_t i = 0;
  while (i < m && T(i) > required) ++i;
  if (i == 0) return 0;
  const double f = (required - T(i)) / (T(i - 1) - T(i));
  const double inner = 1.0 / GapWidth(kind, i);
  const double outer = 1.0 / GapWidth(kind, static_cast<std::int16_t>(i - 1));
  return vb::CLng(vb::Div(1.0, inner - (inner - outer) * f));
}

std::int32_t GapForRequirement(std::int16_t kind, std::int16_t lengthIndex, const Octaves& requirement) {
  std::int32_t gap = GapWidth(kind, MaxGapIndex(kind));
  for (std::int16_t b = 0; b <= 7; ++b) {
    if (requirement[b] <= 0) continue;
    const std::int32_t g = GapForBand(kind, lengthIndex, requirement[b] - 0.4, b);
    if (g < gap) gap = g;
  }
  return gap;
}

double OctaveSpectrumCorr(std::int16_t band) {
  return ParaDbl(band, {3.8, -1.5, -1.1, -2.4, -5.4, -8.2, -13.5, -17.8}) + 0.16;
}

std::int32_t LengthFromIndex(std::int16_t index) { return index * 250 + 500; }

std::int16_t LengthIndex(std::int32_t length) { return static_cast<std::int16_t>((length - 500) / 250); }

std::string FindCatalogFile(const std::string& prefix) {
  const int prefixLength = vb::Len(prefix);
  std::string kept;
  bool found = false;
  for (const std::string& name : os::Dir(os::AppPath() + "\\KATALOG\\" + prefix + "*.pdf")) {
    if (!found) {
      kept = name;
      found = true;
      continue;
    }
    const bool dated = vb::Mid(name, prefixLength + 1, 1) == "_" && vb::Mid(name, prefixLength + 6, 1) == "_" &&
                       vb::Len(name) == prefixLength + 12;
    if (dated && vb::StrComp(name, kept) > 0) kept = name;
  }
  return found ? kept : prefix + "*.pdf";
}

std::string HandbookFile() { return FindCatalogFile("SNX_HB"); }

std::string HygieneFile() { return FindCatalogFile("HyR_QLM_QN"); }

}  // namespace snx
