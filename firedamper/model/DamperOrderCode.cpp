#include "firedamper/model/DamperOrderCode.h"

#include <cstdint>

#include "firedamper/model/AccessoryCatalogue.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/Vocabulary.h"
#include "platform/vbstring.h"

namespace {

std::string Num(std::int32_t n) { return std::to_string(n); }

// The quantity of accessory kind k for the current selection.
std::int32_t Count(std::int32_t k) {
  auto& s = DamperSelection;
  std::int32_t e = s.Einbau, v = s.EBvar, a0 = s.AnbauBySide[0], a1 = s.AnbauBySide[1];
  std::int32_t c0 = s.AnschlussBySide[0], c1 = s.AnschlussBySide[1], f = 0, n = 1;
  return AccessoryQuantity(k, e, v, a0, a1, c0, c1, f, n);
}

std::string ActuatorText() { return ActuatorShowText(DamperTypeData.ActuatorCode); }

std::string EndSwitchText() {
  std::int32_t variant = DamperSelection.EndSwitch;
  return EndSwitchShowText(variant);
}

// "L", "R" or "U" behind a frame name for the actuator side 1, 2 or 3.
std::string SideLetter(bool withBottom) {
  switch (DamperSelection.ActuatorSide) {
    case 1: return "L";
    case 2: return "R";
    case 3: return withBottom ? "U" : "";
    default: return "";
  }
}

// The installation frame of the types 20, 23 and 24.
std::string FramePart() {
  switch (DamperSelection.EBvar) {
    case 21: case 24: return "ER1-";
    case 22: return "ER2-";
    case 23: return "ER3-";
    case 28: return "ER4" + SideLetter(true) + Num(DamperSelection.ProfSt) + "-";
    case 35: return "AR1-";
    case 42: return "AR2-";
    case 43: return "ER8-";
    default: return "-";
  }
}

// The installation part of type 25.
std::string Type25Part() {
  switch (DamperSelection.EBvar) {
    case 29: return "RR100";
    case 30: return "RE100";
    case 31: return "AE";
    case 33: return "RR150";
    case 34: return "RE150";
    case 37: return "ER6" + SideLetter(true) + Num(DamperSelection.ProfSt);
    case 38: return "RV";
    case 44: return "RH100";
    case 45: return "RH150";
    default: return "";
  }
}

// The outlet part of the ceiling types 16 and 31.
std::string OutletPart() {
  const auto& s = DamperSelection;
  if (s.XeTyp == 0 || s.AirDirection == 1) return "-0-";
  return s.XeTyp == 3 ? "-1-" : "-2-";
}

// "-KoL-" with solder protection, else the nominal temperature.
std::string TemperaturePart() {
  return DamperSelection.KoLot != 0 ? "-KoL-" : "-" + Num(NominalTemperature()) + "-";
}

std::string NoZeroCounts(const std::string& code) { return vb::Replace(code, "-0-", "--"); }

}  // namespace

std::string BuildOrderKey() {
  auto& d = DamperTypeData;
  auto& s = DamperSelection;
  const std::int32_t t = d.TypeIndex;
  const std::string B = Num(d.B), H = Num(d.H);
  std::string code = TypeDisplayName(t) + "-";
  code += IsRoundType(t) ? B + "-" + Num(d.L) + "-" : B + "-" + H + "-" + Num(d.L) + "-";
  if (t != 20 && t != 23 && t != 24 && t != 26 && t != 27) code += ActuatorText();

  switch (t) {
    case 0: case 1: case 2: case 3: case 5: case 6: case 7:
      code += "-" + EndSwitchText() + "-";
      if (KoGehAllowed() && s.KoGeh != 0) code += "KoG";
      if (KoLotAllowed() && s.KoLot != 0) code += "KoL";
      break;
    case 4:
      code += "-";
      if (s.KoGeh != 0) code += "KoG";
      code += "-";
      if (s.ESR != 0) code += "ESR";
      break;
    case 8:
      code += "-I";
      if (Mot2Allowed() && s.Mot2 != 0) code += "I";
      break;
    case 11: code += "-OR"; break;
    case 12: code += "-MR"; break;
    case 13:
      code = TypeText(t) + "-" + B + "-";
      if (d.ActuatorCode == "K0") {
        if (s.EndSwitch != 0) code += "E";
      } else {
        code += ActuatorText();
      }
      code = NoZeroCounts(code + "-" + Num(Count(2)) + "-");
      if (s.EBvar == 14) code += "TE";
      break;
    case 15:
      code = TypeText(t) + "-" + B + "-";
      if (s.EBvar == 14) code += "T";
      code += Count(17) > 0 ? "K" : "L";
      code += "-";
      if (s.EndSwitch > 0) code += "E";
      code = NoZeroCounts(code + "-" + Num(Count(19)) + "-");
      if (Count(3) > 0) code += "ST";
      break;
    case 16:
      SizeFromIndex();
      code = "QAU30-" + Num(d.B) + "/" + Num(d.H) + OutletPart();
      code += s.RAdir != 0 ? "0-" : "S-";
      if (d.ActuatorCode != "01") code += d.ActuatorCode;
      code += s.EndSwitch > 0 ? "-E" : "-";
      break;
    case 17:
      code = "QAU90-" + B + "-";
      if (d.ActuatorCode != "01") code += ActuatorText();
      code += "-";
      if (s.BefARX != 0) code += "LA";
      break;
    case 18: code = "QD18S-" + B; break;
    case 19:
      code = "QD90-" + B + "-";
      if (s.EndSwitch > 0) code += "E";
      code += "--";
      break;
    case 20: case 23: case 24: case 27:
      if (t != 27) code += FramePart();
      code += BEText() + TemperaturePart() + ActuatorText() + "-" + EndSwitchText() + "-" + BEREVText();
      break;
    case 21:
      code = TypeDisplayName(t) + "-" + B + "-" + H + "-";
      if (s.EBvar == 36) code += "ER5" + SideLetter(false) + Num(s.ProfSt);
      if (s.EBvar == 40) code += "XF";
      code += "-";
      if (s.KoGeh != 0) code += "KoA";
      code += TemperaturePart();
      code += s.EndSwitch != -1 ? EndSwitchText() : ActuatorText();
      break;
    case 25:
      code = TypeDisplayName(t) + "-" + B + "-" + Type25Part() + "-" + BEText() + "-";
      if (s.LipSeal != 0) code += "LD";
      code += TemperaturePart() + ActuatorText() + "-" + EndSwitchText();
      break;
    case 26:
      code += s.EBvar == 21 ? "ER1-" : s.EBvar == 39 ? "ER7-" : "-";
      code += s.AirDirection == 0 ? "LR1-" : "LR2-";
      code += ActuatorText();
      break;
    case 30:
      if (s.SplitL1 == 0) s.SplitL1 = MinLengthL1();
      // The tender text tool splits the key at "-": the cut stays as it is.
      code = vb::Left(code, vb::Len(code) - 2);
      if (s.BigActuator != 0) code += "EA";
      code += "-" + Num(s.SplitL1) + "-";
      if (s.EBvar == 47) code += s.ActuatorSide == 1 ? "NL" : "NR";
      code += "-" + ActuatorText() + "-";
      if (s.MotZub == 1) code += "KL";
      if (s.MotZub == 2) code += "Z";
      code += s.SchuSiWi == 0 ? "-A" : "-B";
      break;
    case 31:
      SizeFromIndex();
      code = "QAU31-" + Num(d.B) + "-" + Num(d.H) + OutletPart();
      code += vb::Mid(d.ActuatorCode, 2) + "-";
      code += s.KoLot != 0 ? "KoL-" : Num(NominalTemperature()) + "-";
      if (s.EndSwitch > 0) code += EndSwitchText();
      break;
    default: break;  // 9, 10, 14, 22, 28, 29 keep the common start
  }
  return code;
}
