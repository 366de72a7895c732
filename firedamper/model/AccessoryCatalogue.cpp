/*
 * Turns an accessory kind number k into the texts, unit, quantity and order code shown for it, for
 * the damper currently described by DamperTypeData and DamperSelection. Both globals are read on
 * every call and not assigned here, so they must be filled before a call and results change with
 * them. Static texts come from the row of kKinds at index k. A quantity runs from
 * AccessoryQuantity through Need, while an order code starts from AccessoryShortText and, for some
 * outlet kinds, ends with the number found by AccessoryLookup.
 */
#include "firedamper/model/AccessoryCatalogue.h"

#include <array>
#include <string_view>

#include "firedamper/model/ApprovalNumbers.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/ValueSets.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"

namespace {

struct Kind {
  std::string_view code;
  std::string_view shortText;
  std::string_view unit;
};

// The position in this table is the kind number used by the switch labels below, so a row inserted
// in the middle would shift every later kind. Codes are not unique: "Verl" stands at 0 and at 40,
// so a kind can't be found back from its code.
constexpr std::array<Kind, 94> kKinds = {{
    {"Verl", "Verl.", "Stck"},  // 0
    {"VerK", "Verl. - KO", "Stck"},  // 1
    {"SchG", "Schutzg.", "Stck"},  // 2
    {"RASt", "Rohrst.", "Stck"},  // 3
    {"ElSt", "Dehn.", "Stck"},  // 4
    {"SiBl", "Sichtbl.", "Stck"},  // 5
    {"ASRa", "Anschlu.", "Stck"},  // 6
    {"ABRa", "Anbaura.", "Stck"},  // 7
    {"SSWi", "Schubsi.", "Paar"},  // 8
    {"AnW1", "Anbauw1.", "4Stk"},  // 9
    {"AnW2", "Anbauw2.", "4Stk"},  // 10
    {"InDi", "Intu.", "m"},  // 11
    {"PURd", "PUR.", "2m"},  // 12
    {"ESRa", "ESR.", "Stck"},  // 13
    {"TrEB", "Trock.EB", "Stck"},  // 14
    {"TrEK", "Trock.ku", "Stck"},  // 15
    {"TrEL", "Trock.la", "Stck"},  // 16
    {"EStK", "EBStu.ku", "Stck"},  // 17
    {"EStL", "EBStu.la", "Stck"},  // 18
    {"ADGI", "Abdeckg.", "Stck"},  // 19
    {"XA2R0", "XA2R0", "Stck"},  // 20
    {"XA2Q0", "XA2Q0", "Stck"},  // 21
    {"XA2G0", "XA2G0", "Stck"},  // 22
    {"XA2H0", "XA2H0", "Stck"},  // 23
    {"XBR0", "XBR", "Stck"},  // 24
    {"XBQ0", "XBQ", "Stck"},  // 25
    {"XBG0", "XBG", "Stck"},  // 26
    {"XBH0", "XBH", "Stck"},  // 27
    {"XCR0", "XCR0", "Stck"},  // 28
    {"XCQ0", "XCQ0", "Stck"},  // 29
    {"XCG0", "XCG0", "Stck"},  // 30
    {"XCH0", "XCH0", "Stck"},  // 31
    {"_XHQ", "XHQ", "Stck"},  // 32
    {"_XJQ", "XJQ", "Stck"},  // 33
    {"XHQ5", "XHQ", "Stck"},  // 34
    {"XJQ5", "XJQ", "Stck"},  // 35
    {"FuP1", "Futterpl.-50", "Stck"},  // 36
    {"FuP2", "Futterpl.-30", "Stck"},  // 37
    {"EbRo", "EBRohr", "Stck"},  // 38
    {"IsMa", "Isol.ma", "Stck"},  // 39
    {"Verl", "Verl.", "Stck"},  // 40
    {"VerK", "Verl. - KO", "Stck"},  // 41
    {"SchG", "Schutzg.", "Stck"},  // 42
    {"RASt", "Rohrst.", "Stck"},  // 43
    {"ElSt", "Dehn.", "Stck"},  // 44
    {"ABRa", "Anbaur.2", "Stck"},  // 45
    {"Trav", "Traverse", "Stck"},  // 46
    {"_ER1", "ER1", "Stck"},  // 47
    {"_ER2", "ER2", "Stck"},  // 48
    {"_ER3", "ER3", "Stck"},  // 49
    {"90K_SG", "Schutzg.20", "Stck"},  // 50
    {"90KANS", "Dehn.20", "Stck"},  // 51
    {"90KWIN", "Winkel", "4Stk"},  // 52
    {"90KVER", "Verbinder-V", "4Stk"},  // 53
    {"90KABL", "Laschen", "4Stk"},  // 54
    {"XER0", "XER0", "Stck"},  // 55
    {"XEQ0", "XEQ0", "Stck"},  // 56
    {"XEQ1", "XEQ1", "Stck"},  // 57
    {"XEQ06", "XEQ0", "Stck"},  // 58
    {"XEQ16", "XEQ1", "Stck"},  // 59
    {"XEQ05", "XEQ0", "Stck"},  // 60
    {"XEQ15", "XEQ1", "Stck"},  // 61
    {"_XGQ", "XGQ", "Stck"},  // 62
    {"XGQ5", "XGQ", "Stck"},  // 63
    {"_XFQ", "XFQ", "Stck"},  // 64
    {"XFQ5", "XFQ", "Stck"},  // 65
    {"PlAU", "AU", "Satz"},  // 66
    {"KlPa", "PAST", "kgTU"},  // 67
    {"KrzV", "Kreuzver.", "Paar"},  // 68
    {"FuF1", "Fuell.F1", "Stck"},  // 69
    {"DeHa", "Deckenh.", "Paar"},  // 70
    {"QB92RR", "RR", "Stck"},  // 71
    {"QB92RE", "RE", "Stck"},  // 72
    {"QB92AE", "AE", "Stck"},  // 73
    {"90KVEH", "Verbinder-H", "4Stk"},  // 74
    {"QG31M0", "QG31", "Stck"},  // 75
    {"QG31M1", "", "Stck"},  // 76
    {"QG31M2", "", "Stck"},  // 77
    {"QG31M3", "", "Stck"},  // 78
    {"QG31M4", "", "Stck"},  // 79
    {"DEKUE", "Dehn.KÜ", "Stck"},  // 80
    {"KUEpower", "KUEpower", "Stck"},  // 81
    {"QW_AR2", "Abh.winkel", "Satz"},  // 82
    {"HolzKitt", "QB92HolzKitt", "Stck"},  // 83
    {"HM02", "HM02", "Stck"},  // 84
    {"VEUQA", "VEUQA", "Stck"},  // 85
    {"QA92Verl", "QA90VerbLasch", "4Stk"},  // 86
    {"UEQBVerl", "VEUQB", "Stck"},  // 87
    {"AnBox01", "AnBox-01", "Stck"},  // 88
    {"AnBox02", "AnBox-02", "Stck"},  // 89
    {"_ER7", "ER7", "Stck"},  // 90
    {"QB92EckW", "QB90Eckwi", "4Stk"},  // 91
    {"ElStR", "Dehn.R", "Stck"},  // 92
    {"QB92RV", "RV", "Stck"},  // 93
}};

// Stands in for a kind number outside the table: empty texts, but a valid unit, so AccessoryUnit
// still asks for "lblME_Stck".
constexpr Kind kUnknown = {"", "", "Stck"};

const Kind& KindOf(std::int32_t k) {
  if (k < 0 || k >= static_cast<std::int32_t>(kKinds.size())) return kUnknown;
  return kKinds[static_cast<std::size_t>(k)];
}

using fdrules::In;

std::string Num(std::int32_t n) { return std::to_string(n); }

std::int32_t Type() { return DamperTypeData.TypeIndex; }

// How many of the two sides carry add-on part x.
double SidesWith(std::int32_t x, std::int32_t a0, std::int32_t a1) {
  // Gives 0, 1 or 2; two equal add-on parts count twice.
  return (a0 == x ? 1 : 0) + (a1 == x ? 1 : 0);
}

// Filling plates of 50 mm (kind 36) and 30 mm (kind 37) for the gap the
// wall leaves to 100 mm.
double FillingPlates(std::int32_t k) {
  // The plates chosen always reach at least the gap, for gaps up to 100 mm. A 75 mm wall leaves
  // 25, covered by one 30 mm plate; a 45 mm wall leaves 55, covered by two of 30 mm.
  const std::int32_t d = 100 - DamperSelection.WallThickness;
  std::int32_t fifty = 0, thirty = 0;
  // Walls of 100 mm or more leave no gap and need no plates.
  if (d <= 0) {
  } else if (d <= 30) {
    thirty = 1;
  } else if (d <= 50) {
    fifty = 1;
  } else if (d <= 60) {
    thirty = 2;
  } else if (d <= 80) {
    fifty = 1;
    thirty = 1;
  } else {
    fifty = 2;
  }
  return k == 36 ? fifty : thirty;
}

// The need per piece of kind k.
double Need(std::int32_t k, std::int32_t e, std::int32_t v, std::int32_t a0, std::int32_t a1, std::int32_t c0,
            std::int32_t c1, std::int32_t f, std::int32_t& n) {
  // Some rules use the arguments and others read the current selection directly, so passing a
  // different e or v does not affect cases such as 46 or 54. A kind without a case needs 0.
  const auto& d = DamperTypeData;
  const auto& sel = DamperSelection;
  switch (k) {
    // KoGeh decides between this pair of kinds and the next: the same helper amount goes to one of
    // them and the other gets 0.
    case 0: case 40: return sel.KoGeh == 0 ? AccessoryHelperB(a0, a1, c0, c1) : 0;
    case 1: case 41: return sel.KoGeh != 0 ? AccessoryHelperB(a0, a1, c0, c1) : 0;
    case 2: case 42: case 50: return SidesWith(1, a0, a1);
    case 3: case 43:
      // For type 15 the answer is at most one piece, and only the first side's add-on part counts;
      // a nonzero c0 is enough by itself.
      if (Type() == 15) return (c0 != 0 || a0 == 2) ? 1 : 0;
      return SidesWith(2, a0, a1);
    case 4: case 44: case 51: case 80: return SidesWith(3, a0, a1);
    case 5: return (In(e, {3, 4, 6, 8}) && v == 12) ? 1 : 0;
    case 6: return SidesWith(6, a0, a1);
    case 7: case 45: return SidesWith(7, a0, a1);
    case 8:
      // e 2 and e 7 pass whatever v is, while e 1 needs v 1, 3 or 9. Any other e that passes
      // because of v still ends at 0 below.
      if (!In(e, {7, 2}) && !In(v, {1, 3, 9})) return 0;
      if (e == 1 || e == 2) {
        if (d.B <= 797) return f == 1 ? 2 : 1;
        return f == 1 ? 4 : 2;
      }
      if (e == 7) return d.B <= 400 ? 1 : 2;
      return 0;
    // With e 3, a width up to 400 takes kind 9 and a larger one kind 10, so the two are not needed
    // together.
    case 9: return (e == 3 && d.B <= 400) ? 1 : 0;
    case 10: return (In(e, {3, 8}) && d.B > 400) ? 1 : 0;
    case 11: return In(e, {3, 8}) ? AccessoryHelperA() : 0;
    case 12: {
      const std::int32_t p = In(e, {3, 8}) ? AccessoryHelperA() : 0;
      // Integer division rounds up to whole pieces: 5 m gives 3 pieces, 4 m gives 2.
      return (p + 1) / 2;  // pieces of 2 m
    }
    case 14: return v == 14 ? 1 : 0;
    // The conditions of kinds 17 and 18 are exact opposites, so one of the two is needed once and
    // the other not at all.
    case 17: return (c1 == 0 && sel.WallThickness < 150) ? 1 : 0;
    case 18: return (c1 != 0 || sel.WallThickness >= 150) ? 1 : 0;
    case 19: return SidesWith(9, a0, a1);
    case 36: case 37: return (e == 9 || v == 14) ? FillingPlates(k) : 0;
    case 38: return (v == 18 || sel.WandArt == 30) ? 1 : 0;
    case 39: return In(sel.WandArt, {27, 28, 29}) ? 1 : 0;
    case 46:
      if (sel.EBvar != 12) return 0;
      if (sel.Einbau == 6) return 2;
      return In(sel.Einbau, {3, 4, 5}) ? 1 : 0;
    case 54: {
      if (sel.EBvar != 25) return 0;
      std::int32_t r = 2;
      if (d.B >= 700) r = 3;
      if (d.B >= 800) r = 4;
      // The piece count is already worked into q, so n is set to 1 to keep AccessoryQuantity from
      // multiplying by it again. Three pieces at B 750 give 3 * 3 / 2 = 4.5.
      const double q = static_cast<double>(n) * r / 2;
      n = 1;
      return q;
    }
    case 75: case 87: return sel.RevOpen == 4 ? 1 : 0;
    case 83: return In(sel.Einbau, {12, 13}) ? 1 : 0;
    case 85: return (sel.RevOpen == 4 && sel.EBvar == 28) ? 1 : 0;
    default: return 0;
  }
}

// "ML" for supply air, "OL" for extract air.
std::string OutletSide() { return DamperSelection.AirDirection == 0 ? "ML" : "OL"; }

// The size number tail of the outlet codes.
std::string SizeTail() {
  const std::int32_t n = AccessoryLookup();
  // A lookup result of 0 means there is no size number, and the code then ends without a tail.
  return n > 0 ? "-" + Num(n) : "";
}

}  // namespace

std::string AccessoryKey(std::int32_t& k) {
  // With KoGeh set, kinds 48 and 49 use a key built from the short text, so 48 gives "lblZubKER2"
  // instead of "lblZub_ER2".
  if ((k == 48 || k == 49) && DamperSelection.KoGeh != 0) return "lblZubK" + std::string(KindOf(k).shortText);
  return "lblZub" + std::string(KindOf(k).code);
}

std::string AccessoryShortText(std::int32_t& k) {
  // AccessoryOrderCode builds on this text, so the replacement shows up in the order code as well.
  if (k == 2 && Type() == 25) return "Schutzg.92";
  if (k == 75 && In(Type(), {24, 25})) return "QG32";
  return std::string(KindOf(k).shortText);
}

std::string AccessoryUnit(std::int32_t& k) { return LngText("lblME_" + std::string(KindOf(k).unit)); }

std::int32_t AccessoryQuantity(std::int32_t& k, std::int32_t& e, std::int32_t& v, std::int32_t& a0,
                               std::int32_t& a1, std::int32_t& c0, std::int32_t& c1, std::int32_t& f,
                               std::int32_t& n) {
  // Need must run before the product is formed, because it can change n. As n is a reference, the
  // caller also sees 1 after kind 54.
  const double q = Need(k, e, v, a0, a1, c0, c1, f, n);
  // Adding 0.99 before Int rounds a part piece up and leaves whole numbers alone: 4.5 becomes 5, 4
  // stays 4.
  return vb::CLng(vb::Int(n * q + 0.99));
}

std::string AccessoryOrderCode(std::int32_t& k) {
  const auto& d = DamperTypeData;
  const auto& sel = DamperSelection;
  const std::string s = AccessoryShortText(k);
  const bool round = IsRoundType(d.TypeIndex);
  const std::string B = Num(d.B), H = Num(d.H), L = Num(d.L);
  // Whole hundreds of the width; the remainder is dropped, so B 450 gives 4 and prints as "400"
  // where w is used.
  const std::int32_t w = d.B / 100;
  switch (k) {
    case 0: case 2: case 4: case 5: case 6: case 7: case 13: case 40: case 42: case 44: case 45: case 80:
    case 87: case 90: case 92:
      return round ? s + "-" + B : s + "-" + B + "-" + H;
    case 1: case 41: {
      // The code is built on the text of kind 0, with "-KO" put at the end: a rectangular 400 by
      // 300 gives "Verl.-400-300-KO". The variable is needed because the parameter is a non-const
      // reference.
      std::int32_t zero = 0;
      const std::string base = AccessoryShortText(zero);
      return round ? base + "-" + B + "-" + "-KO" : base + "-" + B + "-" + H + "-KO";
    }
    case 3: case 43: {
      // Only the rectangular form carries the pipe diameter.
      std::string code = round ? s + "-" + B : s + "-" + B + "-" + H + "-" + Num(sel.PipeDiameter);
      if (sel.LipSeal != 0) code += "-LD";
      return code;
    }
    case 8: case 9: return s + "-140";
    case 10: return s + "-210";
    case 14: case 15: case 16: case 17: case 18: case 19: case 36: case 37: case 38: case 39: case 66: case 71:
    case 72: case 73: case 93:
      return s + "-" + B;
    case 20: case 21: case 22: case 23: return s + "-" + L + "-ST-";
    case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31: {
      std::string code = s + "-O-";
      if (sel.AirDirection == 1) code += "A ";
      const std::string width = Num(w) + "00";
      if (In(k, {24, 25, 28, 29})) return code + width;
      // These kinds have a fixed first size, and the width follows only when it is not in the 600
      // range. Kind 26 with supply air gives "XBG-O-625-400" at B 400 and "XBG-O-625" at B 600.
      code += In(k, {26, 30}) ? "625" : "600";
      if (w != 6) code += "-" + width;
      return code;
    }
    case 32: case 33: return s + "-" + Num(w) + "00---0-";
    case 34: case 35: return s + "-625---0-";
    case 46: return s + "-" + Num(MainDimension());
    case 47: return s + "-" + B + "-" + H + "-";
    case 48: case 49: return s + "-" + B + "-" + H + "-" + (sel.Ausf >= 2 ? "KO" : "");
    case 50: case 51: return s + "-" + B + "-" + H;
    // The width is used for both sizes. Kind 56 with B 400, supply air, XeTyp 4 and WidthIndex 2
    // gives "XEQ0-400-400-ST-ML-20". SizeTail can raise an error for a bad WidthIndex, which then
    // leaves this function too.
    case 55: case 56: case 57: return s + "-" + B + "-" + B + "-ST-" + OutletSide() + SizeTail();
    case 58: case 59: return s + "-600-" + B + "-ST-" + OutletSide() + SizeTail();
    case 60: case 61: return s + "-625-" + B + "-ST-" + OutletSide() + SizeTail();
    case 62: case 64: return s + "-" + L + "-ST";
    case 63: case 65: return s + "-625-ST";
    case 75: case 76: case 77: case 78: case 79: {
      std::string base = s + "-M";
      // Types 24 and 25 replace the whole base, so the short text plays no part: kind 77 on type
      // 24 gives "QG32-K2--".
      if (Type() == 24) base = "QG32-K";
      if (Type() == 25) base = "QG32-R";
      return base + Num(k - 75) + "--";
    }
    // Actuator side 3 swaps the two sizes.
    case 85: return sel.ActuatorSide == 3 ? s + "-" + H + "-" + B : s + "-" + B + "-" + H;
    default: return s;
  }
}

std::string AccessoryGridCode() {
  // The blanks and the "A" are part of the result. Air direction matters only for XeTyp 2, and an
  // unlisted XeTyp gives an empty text.
  switch (DamperSelection.XeTyp) {
    case 0: return "XA2 ";
    case 1: return "XBQ ";
    case 2: return DamperSelection.AirDirection == 0 ? "XCQ0 " : "XCQ0 A";
    case 3: return "XG ";
    case 4: return "XEQ0 ";
    case 5: return "XEQ1 ";
    case 6: return "XF ";
    default: return "";
  }
}

std::int32_t AccessoryLookup() {
  // The seven sizes of the outlet series of family 4.
  static constexpr std::array<std::int32_t, 7> kSizeNumbers = {8, 16, 20, 24, 24, 28, 32};
  // Checked before the width, so an out-of-range WidthIndex raises an error only for XeTyp 4.
  if (DamperSelection.XeTyp != 4) return 0;
  const std::int32_t w = DamperTypeData.WidthIndex;
  if (w < 0 || w >= static_cast<std::int32_t>(kSizeNumbers.size())) vb::Raise(vb::errSubscript);
  return kSizeNumbers[static_cast<std::size_t>(w)];
}

std::string TypeText(std::int32_t t) {
  const std::string shown = TypeDisplayName(t);
  const std::string key = "typ" + shown;
  const std::string text = LngText(key);
  // A text equal to its key is taken as having no translation, and the display name is shown
  // instead.
  return text != key ? text : shown;
}

// The type comes from the caller but the group from the current selection.
std::string FillApprovalList(std::int32_t t) { return ApprovalMenuNumber(t, DamperSelection.TypeGroup); }
