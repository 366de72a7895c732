#include "airoutlet/core/RoomLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMaxCount = 6400;

// Whole number nearest to x, halves to the even one, kept inside the
// range the counts can hold.
std::int32_t Count(double x) {
  if (!(x > -1e9)) return -1000000000;
  if (x > 1e9) return 1000000000;
  return static_cast<std::int32_t>(std::nearbyint(x));
}

}  // namespace

RoomCountWindow CountWindow(double Vtot, double Vmin, double Vmax, double floorArea, double perOutlet) {
  RoomCountWindow n;
  // A flow window whose upper end is not above half a unit cannot carry any
  // flow: no count is enough.
  n.Nmin = Vmax + 0.5 > 0 ? Count(Vtot / (Vmax + 0.5)) : 1000000000;
  // A lowest flow of half a unit or less sets no limit on the count (the
  // division would be by zero or give a negative count).
  double nmax = Vmin - 0.5 > 0 ? Vtot / (Vmin - 0.5) : kMaxCount;
  n.Nmax = Count(std::min(std::nearbyint(nmax), kMaxCount));
  if (perOutlet > 0 && floorArea / perOutlet < n.Nmax) n.Nmax = Count(floorArea / perOutlet);
  return n;
}

int GivenCountsFlag(int NAg, int NBg, const RoomCountWindow& n) {
  if (NAg != 0 && NBg != 0) {
    // Counts as a loaded position may bring them: their product is taken
    // in 64 bits, so that no pair of counts overflows.
    const std::int64_t product = static_cast<std::int64_t>(NAg) * NBg;
    if (product < n.Nmin) return 3;
    if (product > n.Nmax) return 2;
    return 0;
  }
  if (n.Nmax < NAg || n.Nmax < NBg) return 2;
  return 0;
}

CountRange NARange(int NAg, int NBg, const RoomCountWindow& n, bool supply) {
  if (NAg != 0) return {NAg, NAg};
  if (!supply) return {1, 1};
  if (NBg > 0) return {std::max<int>(1, n.Nmin / NBg), n.Nmax / NBg};
  return {1, n.Nmax};
}

CountRange NBRange(int NA, int NBg, const RoomCountWindow& n) {
  if (NBg != 0) return {NBg, NBg};
  CountRange r{(n.Nmin + NA - 1) / NA, (n.Nmax + NA - 1) / NA};
  if (r.lo <= 0) r.lo = 1;
  return r;
}

std::vector<RoomLayout> RoomLayouts(const LayoutRequest& r) {
  const double L = r.L, W = r.W;
  const int NA = r.NA, NB = r.NB;
  RoomLayout p;
  // Width. One outlet across the width with an entered wall distance has
  // no neighbour: its spacing is the room width, as in the free case.
  if (r.WAg == 0) {
    p.B = W / NB;
    p.WA = p.B / 2;
  } else {
    p.WA = r.WAg;
    p.B = NB > 1 ? (W - 2 * r.WAg) / (NB - 1) : W;
  }
  // Length, the same way.
  if (r.WBg == 0) {
    p.A = L / NA;
    p.WB = p.A / 2;
  } else {
    p.WB = r.WBg;
    p.A = NA > 1 ? (L - 2 * r.WBg) / (NA - 1) : L;
  }
  // A single outlet in a direction gets the type's largest spacing.
  if (NA == 1 && p.A < r.Amax) p.A = r.Amax;
  if (NB == 1 && p.B < r.Amax) p.B = r.Amax;

  std::vector<RoomLayout> out;
  if (!(r.snapping && r.supply)) {
    if (r.supply) {
      if (r.WBg == 0) {
        p.WB = (L - (NA - 1) * p.A) / 2;
        if (p.WB < 1.0) {
          p.WB = 1.0;
          if (NA > 1) p.A = (L - 2) / (NA - 1);
        }
      }
      if (r.WAg == 0) {
        p.WA = (W - (NB - 1) * p.B) / 2;
        if (p.WA < 1.0) {
          p.WA = 1.0;
          if (NB > 1) p.B = (W - 2) / (NB - 1);
        }
      }
    }
    out.push_back(p);
    return out;
  }

  const double g = r.G / 1000.0;
  auto down = [&r](double x) {
    const double mm = std::nearbyint(1000 * x);
    return x - std::fmod(mm, static_cast<double>(r.G)) / 1000;
  };
  // The wall distances of a grid-aligned layout follow from the entered
  // ones: free ones centre the outlets, entered ones are kept where the
  // room still allows them.
  auto emit = [&] {
    RoomLayout q = p;
    q.gridAligned = true;
    const double fB = L - (NA - 1) * q.A - r.WBg;
    q.WB = r.WBg == 0 ? fB / 2 : std::min(r.WBg, fB);
    const double fA = W - (NB - 1) * q.B - r.WAg;
    q.WA = r.WAg == 0 ? fA / 2 : std::min(r.WAg, fA);
    out.push_back(q);
  };
  if (NA > 1) p.A = down(p.A);
  if (NB > 1) p.B = down(p.B);
  emit();
  if (NA > 1) {
    p.A += g;
    emit();
  }
  if (NB > 1) {
    p.B += g;
    emit();
    if (NA > 1) {
      p.A -= g;
      emit();
    }
  }
  return out;
}
