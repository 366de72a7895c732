#include "firedamper/model/InstallRules.h"

#include <array>

#include "firedamper/model/AccessoryCatalogue.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/ValueSets.h"
#include "platform/vbarith.h"
#include "platform/vberror.h"

namespace {

using fdrules::In;

bool Between(std::int32_t x, std::int32_t from, std::int32_t to) { return x >= from && x <= to; }

template <std::size_t N>
std::int32_t At(const std::array<std::int32_t, N>& list, std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(N)) vb::Raise(vb::errSubscript);
  return list[static_cast<std::size_t>(index)];
}

std::int32_t Type() { return DamperTypeData.TypeIndex; }

// The variants the table offers, before the wall thickness rule.
bool VariantInTable(std::int32_t s, std::int32_t t, std::int32_t v) {
  const auto& sel = DamperSelection;
  const std::int32_t wall = sel.WallThickness;
  const bool thick = wall >= 100;
  const bool noQG32 = sel.RevOpen < 4;
  const std::int32_t wandArt = sel.WandArt;
  switch (s) {
    case 1:
      if (Between(t, 0, 6)) return In(v, {0, 2, 6});
      if (In(t, {7, 9, 10, 11, 12})) return In(v, {0, 1, 2, 3, 7, 8, 9});
      if (t == 8) return In(v, {1, 3, 8, 9});
      if (In(t, {13, 15, 19})) return v == 13 || (v == 14 && thick);
      if (In(t, {20, 23, 24})) return In(v, {0, 2, 19}) || (In(v, {22, 27}) && noQG32);
      if (t == 21) return In(v, {0, 1, 2, 3, 19});
      if (t == 25) return In(v, {13, 19, 29, 30, 33, 34});
      if (t == 26) return v == 13;
      if (t == 27) return v == 0;
      if (t == 30) return In(v, {0, 1, 47});
      return false;
    case 2:
      if (In(t, {13, 15})) return v == 13 || (v == 14 && thick);
      if (t == 19) {
        bool offered = false;
        if (In(wandArt, {11, 35})) offered = v == 16 || (v == 17 && thick) || (v == 18 && wall < 121);
        if (In(wandArt, {11, 33, 34})) offered = offered || In(v, {13, 14});
        return offered;
      }
      if (In(t, {20, 23, 24})) return In(v, {19, 20, 21}) || (In(v, {23, 28}) && noQG32);
      if (t == 21) return In(v, {20, 36});
      if (t == 25) return In(v, {19, 20, 29, 30, 33, 34, 37, 46});
      if (t == 26) return v == 39;
      if (t == 27) return v == 20;
      if (t == 30) return In(wandArt, {11, 35}) && In(v, {14, 47});
      return false;
    case 3:
    case 8:
      if (In(t, {20, 23, 24})) return v == 35;
      if (t == 21) return In(v, {25, 26});
      if (t == 25) return v == 31;
      if (t == 30) return v == 25;
      return false;
    case 4:
      if (In(t, {20, 23})) return In(v, {11, 12, 24});
      if (t == 21) return v == 40;
      if (t == 24) return v == 42;
      if (t == 25) return v == 38;
      if (t == 30) return v == 11;
      return false;
    case 5:
      if (In(t, {20, 23})) return In(v, {11, 24});
      if (t == 21) return v == 40;
      if (t == 24) return v == 42;
      if (t == 25) return v == 38;
      return false;
    case 6:
      if (In(t, {20, 23, 24})) return In(v, {41, 42});
      if (t == 21) return In(v, {40, 41});
      if (t == 25) return v == 38;
      if (t == 26) return v == 5;
      if (t == 30) return In(v, {4, 5});
      return false;
    case 7:
      if (In(t, {13, 15, 19})) return v == 13 || (v == 14 && thick);
      if (In(t, {20, 23, 24})) return In(v, {13, 19}) || (v == 22 && noQG32);
      if (t == 21) return In(v, {0, 1, 2, 3, 19});
      if (t == 25) return In(v, {13, 19, 29, 30, 33, 34});
      if (In(t, {26, 27})) return v == 13;
      if (t == 30) return In(v, {0, 1});
      return In(v, {4, 5, 10});
    case 9: return In(t, {13, 15}) && In(v, {13, 14});
    case 10: return t == 19 && wandArt == 26 && In(v, {13, 14});
    case 11: return v == 31;
    case 12:
      if (t == 24) return In(v, {13, 43});
      if (t == 25) return In(v, {13, 44, 45});
      return false;
    case 13:
      if (t == 24) return v == 43;
      if (t == 25) return In(v, {44, 45});
      return false;
    default: return false;  // 0, 14, 15
  }
}

// The damper length the wall takes up besides the wall itself.
std::int32_t WallLengthOfType(std::int32_t t, std::int32_t wall, bool variant5) {
  static constexpr std::array<std::int32_t, 12> kType10 = {4, 4, 4, 4, 4, 4, 4, 4, 4, 44, 84, 124};
  static constexpr std::array<std::int32_t, 12> kType11 = {69, 69, 69, 69, 69, 69, 69, 69, 69, 69, 89, 139};
  switch (t) {
    case 7: return 220;
    case 8: return 217;
    case 9: return 390;
    case 10: return 376 + At(kType10, DamperTypeData.HeightIndex);
    case 11:
    case 12: return 376 + At(kType11, DamperTypeData.HeightIndex);
    case 30: return variant5 ? MinLengthL2() + BaseLengthL1() : MinLengthL1() + MinLengthL2() - wall;
    default: return -1050;
  }
}

bool ConnectionBase(std::int32_t side, std::int32_t c, std::int32_t s) {
  const std::int32_t t = Type();
  if (In(t, {13, 14, 15})) return In(c, {0, 1, 2});
  if (In(t, {16, 17, 31})) return side == 0 && c == 1;
  if (t == 19) {
    if (side != 0) return false;
    if (s == 9) return c == 0;
    if (s == 10) return c == 1;
    return In(c, {1, 2});
  }
  if (t == 21) return In(c, {0, 1, 3});
  if (t == 25) return In(c, {1, 2}) || (c == 0 && DamperSelection.RevOpen >= 4);
  if (t == 26) return c == 1;
  if (t == 30) return c == 8;
  return In(c, {0, 1, 2}) || (c == 3 && !IsRoundType(t));
}

bool AnbauBase(std::int32_t side, std::int32_t a, std::int32_t conn) {
  const std::int32_t t = Type();
  if (side == 0) {
    if (t == 15) return In(a, {0, 2, 9});
  } else {
    if (t == 15) return In(a, {0, 9});
    if (In(t, {16, 17, 19, 31})) return false;
  }
  return In(a, {0, 2, 3}) || (a == 1 && conn == 0);
}

// The add-on parts the chosen connection allows when the damper is built in.
bool AnbauByConnection(std::int32_t side, std::int32_t a, std::int32_t conn, std::int32_t s, std::int32_t v) {
  const std::int32_t t = Type();
  const auto& sel = DamperSelection;
  const bool base = AnbauBase(side, a, conn);
  switch (conn) {
    case 0:
      if (In(t, {0, 1, 4, 13, 14})) return sel.Kx0 > 30 ? a == 1 : base;
      if (In(t, {5, 6})) return sel.Kx0 > 60 ? a == 1 : base;
      if (t == 15) return a == 9;
      if (In(t, {20, 21, 23, 24, 25, 30})) return a == 1;
      return base;
    case 1:
      if (Between(t, 0, 6)) return (In(v, {2, 3, 6, 8, 10}) || In(s, {2, 3, 4, 5, 6, 8})) ? a == 3 : base;
      if (In(t, {7, 8, 9})) return (In(v, {2, 3, 7, 8, 9}) || In(s, {2, 3, 4, 5, 6, 8})) ? a == 3 : base;
      if (In(t, {10, 11, 12})) return a == 5;
      if (In(t, {13, 14})) {
        if (side == 0) return a == 10;
        return (s != 2 && sel.WallThickness >= 100) ? a == 0 : a == 10;
      }
      if (t == 15) return a == 10;
      if (In(t, {16, 17, 31})) return side == 0 ? a == 10 : base;
      if (In(t, {20, 23, 24})) {
        bool offered = (In(v, {2, 19, 27}) || !In(s, {1, 3, 7, 8})) ? In(a, {0, 3}) : base;
        if (v == 28 && a == 0) offered = true;
        if (side == 0 && v == 42 && a == 0) offered = true;
        return offered;
      }
      if (t == 21) {
        const bool wide = (In(v, {2, 3}) && In(s, {1, 7})) || In(s, {2, 4, 6}) || (side == 0 && s == 9);
        return wide ? In(a, {0, 3}) : base;
      }
      if (t == 25) return (In(v, {13, 19, 27}) || !In(s, {1, 3, 7, 8})) ? In(a, {0, 10}) : base;
      return base;
    case 2:
      if (In(t, {0, 1, 4})) return sel.Kx0 > 30 ? a == 4 : base;
      if (In(t, {5, 6})) return sel.Kx0 > 60 ? a == 4 : base;
      if (In(t, {13, 14})) {
        if (side == 0) return a == 4;
        return sel.Kx0 > 30 ? a == 4 : a == 0;
      }
      if (t == 15) return a == 4;
      return base;
    case 3:
      if (In(t, {16, 17, 31})) return side == 0 ? a == 10 : base;
      return base;
    case 4:
      if (side == 0) return base;
      return Between(t, 0, 6) && a == 8;
    case 5: return side == 0 ? base : a == 8;
    case 8: return false;
    default: return base;
  }
}

bool KindApplies(std::int32_t kind) {
  std::int32_t k = kind;
  return AccessoryForType(k);
}

// The adjustment of a length along an add-on part by the part itself.
std::int32_t AdjustForAddOn(std::int32_t value, std::int32_t a) {
  if (value > 0) {
    if (a == 0 || a == 4) value = 0;
    if (a == 2) value -= 35;
    if (a == 3) value -= 30;
  }
  return value < 0 ? 0 : value;
}

std::int32_t PiecesAlong(std::int32_t length, std::int32_t n) { return vb::AddLng(length, n - 1) / n; }

}  // namespace

bool SituationAllowsType(std::int32_t& s, std::int32_t& t) {
  if (s == 0) return true;
  if (In(t, {0, 1, 4, 8})) return Between(s, 1, 8);
  if (In(t, {2, 27})) return In(s, {1, 2, 7});
  if (In(t, {3, 7, 9, 10, 11, 12})) return In(s, {1, 2, 3, 4, 6, 7, 8});
  if (In(t, {5, 6})) return In(s, {1, 2, 4, 6, 7});
  if (In(t, {13, 15})) return In(s, {1, 2, 7, 9});
  if (In(t, {17, 31})) return s == 10;
  if (t == 19) return In(s, {1, 2, 7, 10});
  if (In(t, {20, 23})) return In(s, {1, 2, 3, 7, 8});
  if (t == 21) return In(s, {1, 2, 4, 5, 6, 7});
  if (t == 24) return Between(s, 1, 8) || In(s, {12, 13});
  if (t == 25) return Between(s, 1, 8) || In(s, {11, 12, 13});
  if (t == 26) return In(s, {1, 2, 6, 7});
  if (t == 30) return In(s, {1, 2, 7, 14, 15});
  return false;
}

bool InstallVariantAllowed(std::int32_t& s, std::int32_t& t, std::int32_t& v) {
  if (!VariantInTable(s, t, v)) return false;
  const std::int32_t wall = DamperSelection.WallThickness;
  if (In(v, {0, 1, 22}) && wall < 100) return false;
  if (In(v, {2, 3, 27}) && wall >= 100) return false;
  return true;
}

bool LengthFitsWall() {
  const auto& d = DamperTypeData;
  const auto& sel = DamperSelection;
  if (Between(d.TypeIndex, 13, 18)) return true;
  if (sel.Einbau == 1 || sel.Einbau == 2 || sel.EBvar == 4) {
    std::int32_t wall = sel.WallThickness;
    if (wall < 80 && sel.Einbau == 2 && In(sel.WandArt, {20, 21})) wall = 80;
    std::int32_t k = 8, e = sel.Einbau, v = sel.EBvar, a0 = sel.AnbauBySide[0], a1 = sel.AnbauBySide[1];
    std::int32_t c0 = sel.AnschlussBySide[0], c1 = sel.AnschlussBySide[1], f = 0, n = 1;
    const bool allowance = AccessoryQuantity(k, e, v, a0, a1, c0, c1, f, n) > 0 || sel.AnschlussBySide[1] == 3;
    const std::int32_t extra = allowance ? 50 : 0;
    return extra + WallLengthOfType(d.TypeIndex, wall, false) + wall <= d.L;
  }
  if (sel.EBvar == 5) return WallLengthOfType(d.TypeIndex, sel.WallThickness, true) + 100 <= d.L;
  return true;
}

std::int32_t SpecialType18(std::int32_t& type) { return type == 18 ? 1 : 0; }

std::int32_t SpecialType18Count(std::int32_t& type) { return (type == 18 || type == 19) ? 4 : 0; }

bool WallTypeAllowed(std::int32_t& w) {
  const std::int32_t t = Type();
  bool allowed = false;
  switch (DamperSelection.Einbau) {
    case 0:
      if (In(t, {16, 31})) allowed = w == 24;
      else if (t == 17) allowed = w == 25;
      else if (t == 25) allowed = In(w, {0, 35});
      else if (t == 30) allowed = w == 0;
      else allowed = In(w, {0, 11});
      break;
    case 1: case 3: case 4:
      allowed = In(t, {21, 25}) ? w == 0 : w < 11;
      break;
    case 2: case 5: case 11:
      if (In(t, {10, 11, 12})) allowed = Between(w, 11, 19);
      else if (In(t, {15, 21})) allowed = w == 32;
      else if (t == 19) allowed = In(w, {11, 33, 34, 35});
      else if (t == 25) allowed = w == 35;
      else allowed = Between(w, 11, 21);
      break;
    case 6: case 7: case 8: allowed = t == 19 ? w == 36 : w == 22; break;
    case 9: allowed = t == 19 ? w == 31 : w == 23; break;
    case 10:
      if (In(t, {16, 31})) allowed = w == 24;
      else if (t == 17) allowed = w == 25;
      else if (t == 19) allowed = Between(w, 26, 30);
      break;
    case 12: case 13: allowed = In(w, {37, 38}); break;
    case 14: case 15: allowed = w == 23; break;
    default: break;
  }
  if (w == 19 && !Between(t, 0, 3)) return false;
  if (w == 17 && !In(t, {0, 1, 2, 3, 4, 6, 8, 13, 15})) return false;
  return allowed;
}

std::int32_t WallTypeOptions(std::int32_t& w, std::int16_t k) {
  const std::int32_t t = Type();
  const std::int32_t g = Between(t, 7, 12) ? 1 : 0;
  const bool small = t == 13 || t == 19;
  // Thickness in mm for 30, 60 and 90 minutes.
  std::array<std::int32_t, 3> c{};
  switch (w) {
    case 0: c = {60 + 10 * g, 70, 80 + 20 * g}; break;
    case 1: c = {115, 115, 140}; break;
    case 2: c = {115, 115, 115}; break;
    case 3: c = {small ? 70 : 115, 115, 115}; break;
    case 4: c = {75, 75, 100}; break;
    case 5:
    case 7: c = {small ? 50 : 70, 70, small ? 95 : 95 + 5 * g}; break;
    case 6: c = {75, 75, 100}; break;
    case 8: c = {60 + 20 * g, 80, 80 + 20 * g}; break;
    case 9: c = {80, 90, 100}; break;
    case 10: c = {150, 150, 150}; break;
    case 11: c = {40, 0, 40}; break;
    case 12: c = {75, 0, 100}; break;
    case 13:
    case 14: c = {0, 0, 200}; break;
    case 15: c = {70, 0, 84}; break;
    case 16: c = {90, 0, 110}; break;
    case 17: c = {0, 0, 90}; break;
    case 18: c = {0, 0, 140}; break;
    case 19: c = {0, 0, 105}; break;
    case 20: c = {40, 0, 40}; break;
    case 21: c = {70, 0, 70}; break;
    case 22: c = {100, 100, 100}; break;
    case 23: c = {70, 70, 70}; break;
    case 24: c = {20, 0, 0}; break;
    case 25: c = {20, 20, 20}; break;
    case 26: c = {10, 0, 40}; break;
    case 27: c = {20, 0, 0}; break;
    case 28: c = {40, 0, 0}; break;
    case 29: c = {58, 0, 0}; break;
    case 30: c = {0, 0, 86}; break;
    case 31: c = {25, 0, 25}; break;
    case 32: c = {100, 100, 100}; break;
    case 33:
    case 34: c = {10, 0, 40}; break;
    case 35: c = {60, 0, 80}; break;
    case 36: c = {100, 100, 100}; break;
    case 37: c = {95, 95, 95}; break;
    case 38: c = {124, 124, 124}; break;
    default: break;
  }
  if (k < 0 || k > 2) return 0;
  return c[static_cast<std::size_t>(k)];
}

bool HasInstallSound() {
  const auto& sel = DamperSelection;
  const bool c0 = sel.AnschlussBySide[0] != 0, c1 = sel.AnschlussBySide[1] != 0;
  switch (Type()) {
    case 21: case 26: case 30: return true;
    case 20: case 23: case 24: case 27: return sel.Einbau == 0 || c0 || c1;
    case 25: return sel.Einbau == 0 || (c0 && c1);
    default: return false;
  }
}

bool ConnectionAllowed(std::int32_t& side, std::int32_t& c, std::int32_t& s) {
  const std::int32_t t = Type();
  const auto& sel = DamperSelection;
  if (s == 0) return false;
  const bool r = ConnectionBase(side, c, s);
  if (side == 0) {
    if (In(t, {13, 14}) && In(s, {1, 2, 7})) return In(c, {1, 2});
    if (t == 21 && In(s, {4, 5, 6})) return In(c, {0, 1});
    if (t == 24 && s == 4) return In(c, {0, 1, 2});
    return r;
  }
  const bool side0Connected = sel.AnschlussBySide[0] != 0;
  switch (s) {
    case 1: case 2: case 7: case 12: case 13:
      if (t == 15) return side0Connected ? In(c, {1, 2}) : r;
      if (In(t, {23, 24})) {
        if (side0Connected) return sel.RevOpen != 4 ? r : In(c, {1, 2, 3});
        return sel.RevOpen >= 4 ? c == 0 : In(c, {1, 2, 3});
      }
      if (t == 25) return side0Connected ? In(c, {1, 2}) : c == 0;
      return r && !(c == 0 && !side0Connected);
    case 3: case 8:
      if (Between(t, 0, 6)) return In(c, {4, 5});
      if (t == 21) return c == 1 || (c == 0 && sel.EBvar == 25 && r);
      if (t == 25) return In(c, {1, 2});
      return c == 4;
    case 4:
      if (In(t, {21, 24, 25})) return c == 7;
      return In(c, {1, 3}) || (c == 2 && sel.EBvar == 24);
    case 5: return In(t, {21, 24, 25}) ? c == 7 : c == 6;
    case 6:
      if (In(t, {20, 21, 23, 24, 25})) return sel.EBvar != 41 ? c == 7 : c == 6;
      if (t == 26) return c == 1;
      return In(c, {1, 3});
    case 9:
      if (t == 19) return false;
      if (t == 21) return In(c, {1, 3});
      return c == 0;
    default: return r;
  }
}

bool AnbauAllowed(std::int32_t& side, std::int32_t& a, std::int32_t& conn, std::int32_t& s, std::int32_t& v) {
  if (side == 1 && Type() == 19) return false;
  // The frames of side 1 follow their accessory kinds alone.
  if (side == 1 && a == 6) return KindApplies(6) && In(s, {0, 3, 8});
  if (side == 1 && a == 7) return (KindApplies(7) || KindApplies(45)) && In(s, {0, 3, 8}) && v != 35;
  bool offered = s == 0 ? AnbauBase(side, a, conn) : AnbauByConnection(side, a, conn, s, v);
  if (side == 1 && In(s, {4, 5, 6})) offered = a == 0;
  if (!offered) return false;
  if (a == 1) return KindApplies(2) || KindApplies(42) || KindApplies(50);
  if (a == 2) return KindApplies(3) || KindApplies(43);
  if (a == 3) return KindApplies(4) || KindApplies(44) || KindApplies(51) || KindApplies(80);
  return true;
}

bool AccessoryForType(std::int32_t& k) {
  const std::int32_t t = Type();
  const auto& sel = DamperSelection;
  const bool ceiling = In(t, {16, 17, 31});
  const bool extract = sel.AirDirection != 0;
  switch (k) {
    case 0: case 1: case 4: return Between(t, 0, 9);
    case 2: return Between(t, 0, 14) || t == 25;
    case 3: return In(t, {0, 2, 3}) || Between(t, 7, 12);
    case 5: return Between(t, 0, 3);
    case 6: case 7: return Between(t, 0, 4);
    case 8: case 9: case 10: case 11: case 12: return Between(t, 7, 12);
    case 13: return t == 4;
    case 14: return In(t, {13, 14});
    case 20: case 21: case 22: case 23: return sel.XeTyp == 0 && ceiling;
    case 24: return sel.XeTyp == 1 && ceiling && extract;
    case 25: case 26: case 27: return sel.XeTyp == 1 && ceiling;
    case 28: return sel.XeTyp == 2 && ceiling && extract;
    case 29: case 30: case 31: return sel.XeTyp == 2 && ceiling;
    case 36: case 37: case 38: case 39: return t == 19;
    case 40: case 41: case 43: case 44: return In(t, {20, 23, 24});
    case 42: return In(t, {20, 23, 24, 30});
    case 47: case 48: case 49: return In(t, {20, 23, 24}) && sel.EBvar != 28 && sel.RevOpen != 4;
    case 50: case 51: case 52: case 53: case 68: case 69: case 70: case 74: return t == 21;
    case 55: return sel.XeTyp == 4 && ceiling && extract;
    case 56: case 58: case 60: return sel.XeTyp == 4 && ceiling;
    case 57: case 59: case 61: return sel.XeTyp == 5 && ceiling;
    case 62: case 63: return sel.XeTyp == 3 && ceiling;
    case 64: case 65: return sel.XeTyp == 6 && ceiling;
    case 67: case 71: case 72: case 73: case 83: case 91: case 92: case 93: return t == 25;
    case 75: return sel.RevOpen == 4 && In(t, {23, 24, 25});
    case 80: case 84: case 90: return t == 26;
    case 82: return sel.EBvar == 42;
    case 85: case 86: return t == 24;
    case 87: return t == 25 && sel.RevOpen == 4;
    case 88: case 89: return In(t, {21, 24, 25, 27, 31});
    default: return false;
  }
}

std::int32_t AccessoryQuantityA(std::int32_t& a) {
  static constexpr std::array<std::int32_t, 5> kType0 = {7, 36, 74, 112, 155};
  static constexpr std::array<std::int32_t, 5> kType7 = {7, 35, 74, 112, 155};
  static constexpr std::array<std::int32_t, 4> kType5 = {14, 49, 89, 134};
  const auto& d = DamperTypeData;
  std::int32_t value = 0;
  const std::int32_t t = d.TypeIndex;
  if (Between(t, 0, 4)) value = d.HeightIndex >= 6 ? At(kType0, d.HeightIndex - 6) : 0;
  else if (Between(t, 7, 9)) value = d.HeightIndex >= 8 ? At(kType7, d.HeightIndex - 8) : 0;
  else if (In(t, {5, 6})) value = d.WidthIndex >= 7 ? At(kType5, d.WidthIndex - 7) : 0;
  else if (In(t, {20, 23, 24, 27})) value = (d.H - 486) / 2;
  else if (t == 25) value = (d.B - 398) / 2;
  return AdjustForAddOn(value, a);
}

std::int32_t AccessoryQuantityB(std::int32_t& a) {
  static constexpr std::array<std::int32_t, 11> kType0 = {17, 43, 77, 96, 118, 143, 169, 198, 235, 273, 316};
  static constexpr std::array<std::int32_t, 13> kType7 = {17, 29, 43, 60, 77, 96, 118, 143, 169, 198, 235, 273, 316};
  static constexpr std::array<std::int32_t, 11> kType5 = {38, 68, 100, 122, 144, 170, 195, 225, 260, 300, 345};
  const auto& d = DamperTypeData;
  std::int32_t value = 0;
  const std::int32_t t = d.TypeIndex;
  if (Between(t, 0, 4)) value = At(kType0, d.HeightIndex);
  else if (Between(t, 7, 9)) value = At(kType7, d.HeightIndex);
  else if (In(t, {5, 6})) value = At(kType5, d.WidthIndex);
  else if (In(t, {20, 23, 24, 27})) value = d.H / 2 - d.L + (d.L == 355 ? 321 : 317);
  else if (t == 25) value = d.B < 335 ? (d.B - 225) / 2 : (d.B - 241) / 2;
  if (value > 0 && t <= 15) value = value - d.L + 400;
  return AdjustForAddOn(value, a);
}

std::int32_t AccessoryLength() { return In(Type(), {5, 6}) ? 158 : 175; }

std::int32_t MainDimension() {
  return DamperSelection.AccessoryActuatorSide == 1 ? DamperTypeData.H : DamperTypeData.B;
}

std::int32_t AccessoryHelperA() {
  const auto& d = DamperTypeData;
  const std::int32_t girth = vb::AddLng(vb::AddLng(d.B, d.H), vb::MulLng(2, d.K2 - 20));
  return vb::AddLng(vb::MulLng(2, girth), 999) / 1000;
}

std::int32_t AccessoryHelperB(std::int32_t& a0, std::int32_t& a1, std::int32_t& c0, std::int32_t& c1) {
  const std::int32_t n = AccessoryLength();
  std::int32_t pieces = 0;
  if (!In(c0, {6, 7}) && !In(a0, {4, 5, 8, 10})) pieces += PiecesAlong(AccessoryQuantityA(a0), n);
  if (!In(c1, {4, 5, 6, 7}) && !In(a1, {4, 5, 8, 10})) pieces += PiecesAlong(AccessoryQuantityB(a1), n);
  return pieces;
}
