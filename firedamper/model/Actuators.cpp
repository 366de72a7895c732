#include "firedamper/model/Actuators.h"

#include <initializer_list>
#include <string_view>

#include "firedamper/model/DamperState.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace {

// The actuator lists, two characters per code, the type's prefix put in
// front of each.
constexpr std::string_view kCodesType0To3 =
    "011213020304062223242530313233404244"
    "45464850516162636567686971";
constexpr std::string_view kCodesType5And7 =
    "0174750203040622232425303132334042444546"
    "4850516162636567686971";
constexpr std::string_view kCodesType4_6_8 = "7273";
constexpr std::string_view kCodesType9 = "M3M4";
constexpr std::string_view kCodesType10To12 = "M7M8";
constexpr std::string_view kCodesType16 = "01AL";
constexpr std::string_view kCodesType17 = "01ALGU";
constexpr std::string_view kCodesType20 =
    "01555602030405063031323334"
    "35363738394041424344454647";
constexpr std::string_view kCodesType21 = "01787981807677N2N3N4N5N6N7928990";
constexpr std::string_view kCodesShort = "017677";
constexpr std::string_view kCodesType24And27QG32 = "767778798180N3N5";
constexpr std::string_view kCodesType25QG32 = "767782838180N3N5";
constexpr std::string_view kCodesType24And27 = "01767778798180616264N2N3N4N5N6N765928990";
constexpr std::string_view kCodesType25 = "01767782838180616264N2N3N4N5N6N765928990";
constexpr std::string_view kCodesType26 = "ANOT";
constexpr std::string_view kCodesType30 = "M1M2";
constexpr std::string_view kCodesType31 = "TMM1M2M3M4";

constexpr std::string_view kEndSwitchMask1 = "0112000110001000";
constexpr std::string_view kEndSwitchMask2 = "0000112110000000";
constexpr std::string_view kEndSwitchMask3 = "0000000001120000";
constexpr std::string_view kEndSwitchMask4 = "0000000000000112";

std::int32_t Type() { return DamperTypeData.TypeIndex; }

bool TypeIs(std::initializer_list<std::int32_t> types) {
  for (auto t : types)
    if (Type() == t) return true;
  return false;
}

bool CodeIs(const std::string& code, std::initializer_list<std::string_view> codes) {
  for (auto c : codes)
    if (code == c) return true;
  return false;
}

// Entry i of a code string: the two characters at position 2i + 1.
std::string Entry(std::string_view codes, std::int32_t i, std::string_view prefix = "") {
  return std::string(prefix) + vb::Mid(std::string(codes), 2 * i + 1, 2);
}

// The number at the end of an actuator code: the code from its second
// character on, read as a number ("K01" 1, "K65" 65, "KN2" and "MAN" 0).
double ActuatorNumber(const std::string& code) { return vb::Val(vb::Mid(code, 2)); }

std::int32_t MaskDigit(std::string_view mask, std::int32_t variant) {
  // A variant beyond the mask has no digit, as Mid gives none; a stored
  // value of any size must not overflow the position it is read at.
  if (variant >= static_cast<std::int32_t>(mask.size())) return 0;
  // The masks are digits: the digit itself is what Val reads of it.
  if (variant >= 0 && mask[static_cast<size_t>(variant)] >= '0' && mask[static_cast<size_t>(variant)] <= '9')
    return mask[static_cast<size_t>(variant)] - '0';
  return static_cast<std::int32_t>(vb::Val(vb::Mid(std::string(mask), variant + 1, 1)));
}

bool Set(std::int16_t flag) { return flag != 0; }

bool EilliCodeType0And1(const std::string& code) {
  return CodeIs(code, {"75", "74", "13", "12", "04", "03", "02", "01"});
}

bool EndSwitchFitsType20And23(double v, std::int32_t i) {
  if (i == 12) return false;
  if (i > 12) --i;
  auto in = [i](std::int32_t from, std::int32_t to) { return i >= from && i <= to; };
  if (v == 1 || v == 6) return in(0, 14);
  if ((v >= 2 && v <= 5) || (v >= 30 && v <= 33) || v == 46) return in(0, 8) || in(12, 14);
  if ((v >= 34 && v <= 37) || v == 65) return i == 0 || in(9, 11);
  if (v >= 38 && v <= 42) return i == 1 || i == 3 || i == 4 || in(6, 8);
  if ((v >= 43 && v <= 45) || v == 47) return i == 1 || i == 3 || i == 4 || in(6, 8) || i == 12 || i == 14;
  if (v == 55 || v == 56) return in(0, 3) || in(12, 14);
  return false;
}

}  // namespace

std::int32_t ActuatorMaxIndex() {
  const auto& sel = DamperSelection;
  switch (Type()) {
    case 0: case 1: case 2: case 3: case 5: case 7: return 30;
    case 4: case 6: case 8: case 9: return 1;
    case 10: case 11: case 12: return sel.TypeGroup == 1 ? 1 : 0;
    case 13: return 2;
    case 16: return 1;
    case 17: return 2;
    case 20: return 25;
    case 21: return 15;
    case 24: case 27:
      if (sel.EBvar == 43) return 2;
      return sel.RevOpen == 4 ? 7 : 19;
    case 25:
      if (sel.EBvar == 44 || sel.EBvar == 45) return 2;
      return sel.RevOpen == 4 ? 5 : 19;
    case 26: case 30: return 1;
    case 31: return 2;
    default: return 0;  // 14, 15, 18, 19, 22, 23, 28, 29
  }
}

std::string ActuatorCodeList(std::int32_t& i) {
  const auto& sel = DamperSelection;
  switch (Type()) {
    case 0: case 1: case 2: case 3: {
      std::string code = Entry(kCodesType0To3, i);
      // The 90° variant releases at a higher temperature: its own code for
      // the plain release, and the catch codes of the 70° version go.
      if (!Set(sel.Opt90VW)) {
        if (code == "12") return "74";
        if (code == "13") return "75";
      } else if (code == "01") {
        return "01F";
      }
      return code;
    }
    case 5: case 7: return Entry(kCodesType5And7, i);
    case 4: case 6: case 8: return Entry(kCodesType4_6_8, i);
    case 9: return Entry(kCodesType9, i);
    case 10: case 11: case 12: return sel.TypeGroup == 1 ? Entry(kCodesType10To12, i) : "QE1";
    case 13: return "K" + std::to_string(i);
    case 15: case 18: case 19: return "01";
    case 16: return Entry(kCodesType16, i);
    case 17: return Entry(kCodesType17, i);
    case 20: return Entry(kCodesType20, i, "K");
    case 21: return Entry(kCodesType21, i, "K");
    case 23: return "K65";
    case 24: case 27:
      if (sel.EBvar == 43) return Entry(kCodesShort, i, "K");
      if (sel.RevOpen == 4) return Entry(kCodesType24And27QG32, i, "K");
      return Entry(kCodesType24And27, i, "K");
    case 25:
      if (sel.EBvar == 44 || sel.EBvar == 45) return Entry(kCodesShort, i, "K");
      if (sel.RevOpen == 4) return Entry(kCodesType25QG32, i, "K");
      return Entry(kCodesType25, i, "K");
    case 26: return Entry(kCodesType26, i, "M");
    case 30: return Entry(kCodesType30, i);
    case 31: return Entry(kCodesType31, i, "U");
    default: return {};  // 14, 22, 28, 29
  }
}

std::string ActuatorPrintText(const std::string& code) {
  std::string text = LngText("txtmot" + code);
  if (Set(DamperSelection.Opt90VW)) {
    text = vb::Replace(text, "70", vb::CStr(NominalTemperature()));
    text = vb::Replace(text, "72", "92");
  }
  return text;
}

std::string ActuatorShowText(const std::string& code) { return LngText("shomot" + code); }

std::int32_t NominalTemperature() {
  if (!Set(DamperSelection.Opt90VW)) return 70;
  return TypeIs({21, 23, 24, 25}) ? 95 : 90;
}

std::int32_t EndSwitchMaxIndex() { return TypeIs({24, 25, 27}) ? 15 : 12; }

std::string EndSwitchPrintText(std::int32_t& variant) {
  if (variant < 0) return {};
  return LngText("txtEnds" + vb::Format(variant, "00"));
}

std::string EndSwitchShowText(std::int32_t& variant) {
  if (variant < 0) return {};
  return LngText("shoEnds" + vb::Format(variant, "00"));
}

std::int32_t EndSwitchMask1(std::int32_t& variant) { return MaskDigit(kEndSwitchMask1, variant); }
std::int32_t EndSwitchMask2(std::int32_t& variant) { return MaskDigit(kEndSwitchMask2, variant); }
std::int32_t EndSwitchMask3(std::int32_t& variant) { return MaskDigit(kEndSwitchMask3, variant); }
std::int32_t EndSwitchMask4(std::int32_t& variant) { return MaskDigit(kEndSwitchMask4, variant); }

bool EndSwitchFits(std::string& code, std::int32_t& variant) {
  const std::int32_t i = variant;
  const double v = ActuatorNumber(code);
  switch (Type()) {
    case 13: return code == "K0" && (i == 0 || i == 12);
    case 15: case 16: case 19: return i == 0 || i == 12;
    case 17: return i == 12;
    case 31: return vb::Mid(code, 2, 1) == "T" && i < 4;
    case 20: case 23: return EndSwitchFitsType20And23(v, i);
    case 21: case 24: case 25: case 27:
      if (v <= 7) return i < 4;
      if (v == 65) return i == 0 || (i >= 9 && i <= 11);
      return false;
    default: return false;
  }
}

bool EilliAllowed() {
  const auto& sel = DamperSelection;
  const std::string& code = DamperTypeData.ActuatorCode;
  const double v = ActuatorNumber(code);
  switch (Type()) {
    case 0: case 1: return !Set(sel.KoGeh) && EilliCodeType0And1(code);
    case 20: case 23: case 24: case 27: return sel.Ausf == 0 && ((v >= 1 && v <= 6) || (v >= 50 && v <= 59));
    case 21: return v == 1;
    case 25: case 15: return true;
    case 31: return !CodeIs(code, {"UM3", "UM4"});
    default: return false;
  }
}

bool EilliAllowedForSize() {
  const auto& d = DamperTypeData;
  const auto& sel = DamperSelection;
  const std::string& code = d.ActuatorCode;
  const double v = ActuatorNumber(code);
  const std::int32_t w = d.WidthIndex, h = d.HeightIndex;
  switch (Type()) {
    case 0: case 1: {
      const bool sizeFits = (h <= w && w <= 10) || (w == 16 && h == 10) || (w == 12 && h >= 5) || (w == 11 && h >= 4);
      return d.L == 500 && !Set(sel.KoGeh) && EilliCodeType0And1(code) && sizeFits;
    }
    case 20: case 23: case 24: case 27:
      return d.L == 500 && !Set(sel.KoGeh) && sel.Ausf == 0 && ((v >= 1 && v <= 6) || (v >= 50 && v <= 59));
    case 21:
      return v == 1 && (sel.EndSwitch == 0 || sel.EndSwitch == 1) && !Set(sel.KoLot) && !Set(sel.Opt90VW) &&
             d.B != 150 && d.B != 250 && d.B != 500 && d.B != 700 && d.H != 225 && !(d.B == 800 && d.H == 100) &&
             (d.H <= 175 || d.B >= 200);
    case 25: {
      const std::int32_t e = sel.EBvar;
      return d.B <= 560 && e != 29 && e != 30 && e != 31 && e != 33 && e != 34 && e != 44 && e != 45;
    }
    case 31: return !CodeIs(code, {"UM3", "UM4"});
    case 13: case 15: case 19: return true;
    default: return false;
  }
}

bool KoLotAllowed() {
  const std::string& code = DamperTypeData.ActuatorCode;
  const double v = ActuatorNumber(code);
  switch (Type()) {
    case 0: case 2: case 3: case 5: case 7:
      return !CodeIs(code, {"12", "13", "74", "75"}) && !Set(DamperSelection.Opt90VW);
    case 20: case 23: case 24: case 25: case 27: return v < 50;
    case 21: return v == 1;
    case 31: return code == "UTM";
    default: return false;
  }
}

bool Option90VWAllowed() {
  const std::string& code = DamperTypeData.ActuatorCode;
  if (DamperSelection.RevOpen == 4) return false;
  switch (Type()) {
    case 0: case 20: case 21: case 23: return !CodeIs(code, {"K92", "K90", "K89"});
    case 24: case 25: case 27: return !CodeIs(code, {"K65", "K64", "K62", "K92", "K90", "K89"});
    default: return false;
  }
}

bool TypeHasActuatorChoice() { return TypeIs({0, 20, 21, 23, 24, 25, 27}); }

bool KoGehAllowed() { return TypeIs({0, 1, 2, 3, 4, 5, 6, 21}); }

bool LipSealOffered() { return false; }

bool Mot2Allowed() {
  if (Type() != 8) return false;
  const std::int32_t b = DamperTypeData.B, h = DamperTypeData.H;
  return (b >= 1416 && h >= 450) || (b == 1500 && h >= 400) || (b >= 1003 && h >= 634) ||
         (b >= 1262 && h >= 503) || (b >= 711 && h >= 797) || (b >= 1125 && h >= 560) ||
         (b >= 797 && h >= 711);
}

bool ExecutionAllowed(std::int32_t i) {
  const bool qg32 = DamperSelection.RevOpen == 4;
  switch (Type()) {
    case 24: case 27: return !qg32 || i < 2;
    case 25: return qg32 ? i < 2 : i != 3;
    default: return false;
  }
}
