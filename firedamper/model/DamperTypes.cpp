#include "firedamper/model/DamperTypes.h"

#include <array>
#include <cmath>
#include <string_view>

#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperWeight.h"
#include "firedamper/model/FlowPressure.h"
#include "firedamper/model/SizeSeries.h"
#include "platform/vbconvert.h"

namespace {

struct TypeRow {
  std::string_view code;
  std::string_view shownName;
  std::string_view documentName;
};

// Index order; the list order is TypeByListOrder.
constexpr std::array<TypeRow, 32> kTypes = {{
    {"QA90V", "QA90V", ""},        // 0
    {"QA90V", "", ""},             // 1
    {"QA90S", "QA90S", ""},        // 2
    {"QA90Z", "QA90Z", ""},        // 3
    {"QA90WF", "", ""},            // 4
    {"QB90", "QB90", ""},          // 5
    {"QB90WF", "QB90 - WF", ""},   // 6
    {"QC90", "QC90", ""},          // 7
    {"QC90WF", "QC90 - WF", ""},   // 8
    {"QC90E", "QC90E", ""},        // 9
    {"QE90KU", "QE90", "QE90"},    // 10
    {"QE90LA", "QE90", ""},        // 11
    {"QE90RE", "QE90", ""},        // 12
    {"QB90K", "QB90K", "QB90K"},   // 13
    {"QB90KWF", "QB90K - WF", ""}, // 14
    {"QB90F", "QB90F", "QB90F"},   // 15
    {"QAU30", "QAU30", "QAU30"},   // 16
    {"QAU90", "QAU90", "QAU90"},   // 17
    {"QD18S", "QD18S", ""},        // 18
    {"QD90", "QD90", "QD91"},      // 19
    {"QA90", "QA90", ""},          // 20
    {"QA90K", "QA92K", "QA92K"},   // 21
    {"", "QE90_mE", ""},           // 22
    {"QA91", "QA91", "QA91"},      // 23
    {"QA92", "QA92", "QA92"},      // 24
    {"QB92", "QB92", "QB92"},      // 25
    {"QAKUE", "QAKUE", "QAKUE"},   // 26
    {"QA120", "QA120", "QA120"},   // 27
    {"", "", ""},                  // 28
    {"", "", ""},                  // 29
    {"QE92", "QE92", "QE92"},      // 30
    {"QAU31", "QAU31", "QAU31"},   // 31
}};

constexpr std::array<std::int32_t, 32> kTypeByListOrder = {
    24, 27, 23, 20, 26, 21, 8, 6, 14, 7, 9, 25, 5, 28, 29, 13,
    15, 16, 31, 17, 19, 18, 10, 11, 12, 22, 0, 1, 2, 3, 4, 30};

bool InTable(DamperType type) { return type >= 0 && type < 32; }

bool ShownAsBigActuatorText() {
  const std::string text = ActuatorShowText(DamperTypeData.ActuatorCode);
  return text == "M220" || text == "M24";
}

// Type 30: the flow limit comes from a duct velocity that falls with the
// size; the velocity limits themselves are fixed.
void SetupType30Limits() {
  auto& d = DamperTypeData;
  const double c = (d.H <= 450 && DamperSelection.BigActuator == 0) ? 5500 : 10000;
  double v = vb::Div(vb::Div(c, vb::Sqr(d.B / 1000.0)), d.H);
  if (v > 20) {
    v = 20;
  } else {
    v = vb::Round(v, 1);
  }
  std::int32_t flow = vb::CLng(FlowFromVa(v));
  flow -= flow % 10;
  if (flow > 43200) flow = 43200;
  d.MaxFlow = flow;
  d.MaxVa = 15.0;
  d.MaxV0 = 23.1;
}

void SetTypeConstants() {
  auto& d = DamperTypeData;
  auto set = [&d](std::int32_t k1, std::int32_t k2) {
    d.K1 = k1;
    d.K2 = k2;
  };
  switch (d.TypeIndex) {
    case 0:
    case 1:
      set(40, 0);
      d.MaxV0 = ShownAsBigActuatorText() ? 12.0 : 10.0;
      d.MaxFlow = ShownAsBigActuatorText() ? 30000 : 20000;
      break;
    case 2:
    case 3:
      set(60, 0);
      d.MaxV0 = 12.5;
      d.MaxFlow = 40000;
      break;
    case 4:
      set(40, 0);
      d.MaxV0 = 12.0;
      d.MaxFlow = 40000;
      break;
    case 5:
      set(50, 0);
      d.MaxVa = 15.0;
      d.MaxFlow = 30000;
      break;
    case 6:
      set(50, 0);
      d.MaxV0 = 15.0;
      d.MaxFlow = 30000;
      break;
    case 7:
      set(63, 50);
      d.MaxV0 = 10.0;
      d.MaxFlow = ShownAsBigActuatorText() ? 30000 : 20000;
      break;
    case 8:
    case 9:
      set(63, 50);
      d.MaxV0 = 10.0;
      d.MaxFlow = 30000;
      break;
    case 10:
    case 11:
    case 12:
      set(63, 50);
      d.MaxV0 = 13.5;
      d.MaxFlow = 45000;
      break;
    case 13:
      set(30, 0);
      d.MaxVa = 16.0;
      d.MaxFlow = 5000;
      break;
    case 15:
      set(1, 0);
      d.MaxVa = 16.0;
      d.MaxFlow = 1200;
      if (DamperSelection.AirDirection == 0) {
        switch (d.B) {
          case 100: d.MaxFlow = 280; break;
          case 125: d.MaxFlow = 440; break;
          case 160: d.MaxFlow = 720; break;
          case 200: d.MaxFlow = 1100; break;
          default: break;
        }
      }
      break;
    case 16:
      set(1, 0);
      d.MaxV0 = 16.0;
      d.MaxVa = 16.0;
      switch (DamperSelection.XeTyp) {
        case 0:
        case 3: d.MaxFlow = 2000; break;
        case 1:
        case 2:
        case 4:
        case 5:
        case 6: d.MaxFlow = 1500; break;
        default: break;
      }
      break;
    case 17:
      set(1, 0);
      d.MaxV0 = 16.0;
      d.MaxVa = 16.0;
      d.MaxFlow = 3000;
      break;
    case 18:
      set(0, 0);
      d.MaxV0 = 20.0;
      d.MaxFlow = 500;
      break;
    case 19:
      set(0, 0);
      d.MaxV0 = 20.0;
      d.MaxFlow = 600;
      break;
    case 20:
    case 23:
    case 24:
    case 27:
      set(40, 0);
      d.MaxV0 = 20.0;
      d.MaxVa = 12.0;
      d.MaxFlow = 50000;
      break;
    case 21:
      set(20, 0);
      d.MaxV0 = 20.0;
      d.MaxVa = 12.0;
      d.MaxFlow = 7000;
      break;
    case 25:
      set(d.B <= 200 ? 23 : (d.B <= 315 ? 33 : 40), 0);
      d.MaxV0 = 25.2;
      d.MaxVa = 15.0;
      d.MaxFlow = 27143;
      break;
    case 26:
      set(60, 0);
      d.MaxV0 = 20.0;
      d.MaxVa = 12.0;
      d.MaxFlow = 50000;
      break;
    case 30:
      set(50, 50);
      SetupType30Limits();
      break;
    case 31:
      set(1, 0);
      d.MaxV0 = 16.0;
      d.MaxVa = 16.0;
      d.MaxFlow = DamperSelection.XeTyp == 3 ? 2000 : 1500;
      break;
    default:  // 14, 22, 28, 29: no constants
      break;
  }
}

}  // namespace

std::string TypeCode(DamperType type) {
  return InTable(type) ? std::string(kTypes[type].code) : std::string();
}

std::string TypeDisplayName(DamperType type) {
  if (!InTable(type)) return {};
  if (type == 0 && DamperSelection.Opt90VW != 0) return "QA90V(90°)";
  return std::string(kTypes[type].shownName);
}

std::string TypeDocumentName(DamperType type) {
  return InTable(type) ? std::string(kTypes[type].documentName) : std::string();
}

std::int32_t TypeByListOrder(std::int32_t listPosition) {
  if (listPosition < 0 || listPosition > 31) return listPosition;
  return kTypeByListOrder[listPosition];
}

bool IsRoundType(DamperType type) {
  switch (type) {
    case 5:
    case 6:
    case 13:
    case 15:
    case 18:
    case 19:
    case 25: return true;
    default: return false;
  }
}

bool TypeInGroup(DamperType type, std::int32_t group) {
  if (!InTable(type)) return false;
  bool member = false;
  switch (group) {
    case 0:
      member = type == 17 || type == 21 || type == 24 || type == 25 || type == 26 ||
               type == 27 || type == 31;
      break;
    case 1:
    case 3: member = type == 30; break;
    case 2: member = type == 19; break;
    default: break;
  }
  if (!member) return false;
  return IsRoundType(type) ? DamperSelection.AllowRound != 0 : DamperSelection.AllowRect != 0;
}

void SetupType(DamperType type, std::int32_t widthIndex, std::int32_t heightIndex) {
  auto& d = DamperTypeData;
  d.TypeIndex = type;
  d.WidthIndex = widthIndex;
  d.HeightIndex = heightIndex;
  SizeFromIndex();
  d.MaxV0 = 0;
  d.MaxVa = 0;
  d.WeightKg = DamperWeight();
  d.Aduct = DamperDuctArea();
  d.Af = DamperFreeArea();
  d.FlowWidth = DamperFlowWidth();
  SetTypeConstants();
  DamperSelection.LipSeal = vb::CBoolInt(type == 25);
  if (d.MaxV0 == 0) d.MaxV0 = vb::Fix(d.MaxVa * 120) / 100;
  if (d.MaxVa == 0) d.MaxVa = d.MaxV0;
  d.LengthIndex = -1;
  if (type != 16 && type != 17 && type != 31) d.L = LengthFromIndex(-1);
  d.Zeta = DamperZeta();
}
