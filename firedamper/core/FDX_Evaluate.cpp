// The evaluation of one damper size against the request of a calculation
// run: its operating point, its first fitting length, its weight, its
// status and the reasons why it fails; and the explanation of the size
// chosen in the size matrix.
#include <algorithm>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/SETTINGS.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/DamperWeight.h"
#include "firedamper/model/FlowPressure.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/SoundPower.h"
#include "firedamper/model/modFDXPreis.h"
#include "foundation/NumberTexts.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace {

// A typed number: comma or point as decimal mark, the leading number only
// (so "400=" reads 400 and an empty field 0).
double FieldNumber(const std::string& text) { return CellNumber(text); }

// A whole number of a field; a typed exponent cannot overflow the run.
std::int32_t FieldLong(const std::string& text) {
  const double v = FieldNumber(text);
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return vb::CLng(v);
}

// Decimals as the grids show them: in the user's number format ("95,3").
std::string PointFormat(double value, const char* picture) { return vb::Format(value, picture); }

}  // namespace

// Fields 0 to 9 of the dimensioning page as the run takes them.
void FDX_DIM::ReadRequest() {
  auto& lim = RunLimits;
  Request = {};
  Request.Flow = FieldLong(Text1[0].Text());
  Request.DP = FieldNumber(Text1[1].Text());
  Request.V0 = FieldNumber(Text1[2].Text());
  Request.Va = FieldNumber(Text1[3].Text());
  Request.Lw = FieldNumber(Text1[4].Text());
  Request.P = FieldLong(Text1[9].Text());
  lim.MaxWeight = FieldLong(Text1[5].Text());
  if (lim.MaxWeight == 0) lim.MaxWeight = 99999;
  lim.MaxB = FieldLong(Text1[6].Text());
  if (lim.MaxB == 0) lim.MaxB = 99999;
  lim.MaxH = FieldLong(Text1[7].Text());
  if (lim.MaxH == 0) lim.MaxH = 99999;
  lim.MaxL = FieldLong(Text1[8].Text());
  if (lim.MaxL == 0) lim.MaxL = 9999;
  // A "=" anywhere in a dimension makes it fixed.
  lim.FixB = vb::InStr(Text1[6].Text(), "=") > 0 ? lim.MaxB : 0;
  lim.FixH = vb::InStr(Text1[7].Text(), "=") > 0 ? lim.MaxH : 0;
  lim.FixL = vb::InStr(Text1[8].Text(), "=") > 0 ? lim.MaxL : 0;
}

void FDX_DIM::DeriveRunLimits() {
  auto& lim = RunLimits;
  const std::int16_t group = DamperSelection.LimitGroup;
  lim.LimDP = std::max(fdx::GetMaxDP(group) + 0.1, Request.DP);
  lim.LimLw = std::max(fdx::GetMaxLW(group) + 0.04, Request.Lw);
  lim.LimV0 = std::max(fdx::GetMaxV0(group) + 0.05, Request.V0);
  lim.LimVa = std::max(fdx::GetMaxVA(group) + 0.04, Request.Va);
  lim.UpperDP = lim.LimDP + fdx::GetTolDP();
  lim.UpperLw = lim.LimLw + fdx::GetTolLW();
  lim.UpperV0 = std::min(lim.LimV0 + fdx::GetTolV0(), DamperTypeData.MaxV0);
  lim.UpperVa = std::min(lim.LimVa + fdx::GetTolVA(), DamperTypeData.MaxVa);
  lim.MinDP = lim.MinLw = lim.MinV0 = lim.MinVa = 0;
  lim.LowerDP = lim.MinDP - fdx::GetTolDP();
  lim.LowerLw = lim.MinLw - fdx::GetTolLW();
  lim.LowerV0 = lim.MinV0 - fdx::GetTolV0();
  lim.LowerVa = lim.MinVa - fdx::GetTolVA();
  lim.PressureSetting = Request.P > 0 ? Request.P : vb::CLng(State.InputMax[9]);
  lim.UpperP = lim.PressureSetting + fdx::GetTolDP();
  lim.LowerP = 0 - fdx::GetTolDP();
}

// The quantity the display choice puts into a size matrix cell.
std::string FDX_DIM::MatrixCellText() const {
  switch (cmbDarst.ListIndex()) {
    case 0: return std::to_string(Candidate.Flow);
    case 1: return PointFormat(Candidate.DP, "#0.0");
    case 2: return PointFormat(Candidate.V0, "#0.0");
    case 3: return PointFormat(Candidate.Va, "#0.0");
    case 4: return PointFormat(Candidate.Lw, "#0.0");
    case 5: return std::to_string(DamperTypeData.WeightKg);
    case 6: return PointFormat(DamperTypeData.Af, "#0.000");
    case 7: {
      // A damper without a list price shows no price rather than the
      // converted "no price" marker.
      const std::int32_t price = fdx::DamperPrice();
      return price < 0 ? std::string() : vb::Format(fdx::ConvertPrice(price), gPriceFormat);
    }
    default: return "";
  }
}

FDX_DIM::SizeVerdict FDX_DIM::EvaluateCandidate() { return EvaluateSize(false); }

FDX_DIM::SizeVerdict FDX_DIM::EvaluateSize(bool explaining) {
  auto& d = DamperTypeData;
  const auto& lim = RunLimits;
  auto flag = [this](int reason) { RejectFlags[static_cast<size_t>(reason)] = -1; };
  SizeVerdict verdict;

  // 1.
  Candidate = Request;

  // 2. The volume flow: the entered one, else the smallest that the given
  // criteria allow.
  std::int32_t flow = 0;
  if (Request.Flow > 0) {
    flow = Request.Flow;
  } else {
    bool taken = false;
    auto take = [&](std::int32_t q) {
      if (!taken || q < flow) {
        flow = q;
        taken = true;
      }
    };
    if (Request.DP > 0) {
      double target = Request.DP;
      std::int32_t q = FlowForPressureDrop(target);
      std::int32_t at = q;
      if (!explaining && PressureDrop(at) > Request.DP + 0.1) --q;
      take(q);
    }
    if (Request.Lw > 0) {
      double target = Request.Lw;
      std::int32_t q = FlowForSoundPower(target);
      std::int32_t at = q;
      if (!explaining && SoundPower(at) > Request.Lw + 0.1) --q;
      take(q);
    }
    if (Request.V0 > 0) {
      std::int32_t q = vb::CLng(FlowFromV0(Request.V0));
      if (!explaining) {
        const double v0 = V0FromFlow(q);
        if (!(v0 <= Request.V0 + 0.04 && v0 <= d.MaxV0)) --q;
      }
      take(q);
    }
    if (Request.Va > 0) {
      std::int32_t q = vb::CLng(FlowFromVa(Request.Va));
      if (!explaining) {
        const double va = VaFromFlow(q);
        if (!(va <= Request.Va + 0.04 && va <= d.MaxVa)) --q;
      }
      take(q);
    }
    // The actuator only ever lowers a flow found from the other inputs
    // (the explanation also lets it supply one).
    std::int32_t pressure = Request.P;
    const std::int32_t q = MaxFlowAtPressure(pressure);
    if (q > 0) {
      if (explaining)
        take(q);
      else if (q < flow)
        flow = q;
    }
    // The type's own limits cap a searched flow.
    if (V0FromFlow(flow) > d.MaxV0) {
      flow = vb::CLng(FlowFromV0(d.MaxV0));
      if (!explaining && V0FromFlow(flow) > d.MaxV0) --flow;
    }
    if (!explaining && VaFromFlow(flow) > d.MaxVa) {
      flow = vb::CLng(FlowFromVa(d.MaxVa));
      if (VaFromFlow(flow) > d.MaxVa) --flow;
    }
    if (flow > d.MaxFlow) flow = d.MaxFlow;
  }
  Candidate.Flow = flow;

  // 3. The values at that flow.
  std::int32_t at = flow;
  Candidate.Lw = SoundPower(at);
  if (Candidate.Lw < 20) Candidate.Lw = 20.0;
  at = flow;
  Candidate.DP = PressureDrop(at);
  Candidate.V0 = V0FromFlow(flow);
  Candidate.Va = VaFromFlow(flow);
  at = flow;
  Candidate.P = MaxPressureAtFlow(at);

  // 4. The first length within the entered bounds that the size and the
  // wall allow; the type's standard length first unless a length was
  // entered.
  d.LengthIndex = lim.MaxL < 9999 ? 0 : -1;
  do {
    d.L = LengthFromIndex(d.LengthIndex);
    if (d.L >= lim.FixL && d.L <= lim.MaxL) {
      if (explaining) {
        if (!SizeInRange(d.B, d.H)) {
          flag(14);
          break;
        }
        if (LengthFitsWall()) break;
        flag(10);
      } else if (!SizeInRange(d.B, d.H) || !SizeAllowedForWall(d.L, d.H)) {
        flag(14);
      } else if (LengthFitsWall()) {
        break;
      } else {
        flag(10);
      }
    }
    ++d.LengthIndex;
  } while (d.LengthIndex <= LengthMaxIndex());
  if (d.LengthIndex > LengthMaxIndex()) {
    flag(2);
    verdict.Status = 4;
    return verdict;
  }

  // 5.
  d.WeightKg = DamperWeight();
  Candidate.L = d.L;

  // 6.
  if (!explaining) verdict.CellText = MatrixCellText();

  const auto& R = Request;
  const auto& C = Candidate;

  // 7. The user's settings, for the quantities not entered.
  const bool strict = (R.DP != 0 || C.DP < lim.LimDP) && C.DP > lim.MinDP &&  //
                      (R.Lw != 0 || C.Lw < lim.LimLw) && C.Lw > lim.MinLw &&  //
                      (R.V0 != 0 || C.V0 < lim.LimV0) && C.V0 > lim.MinV0 &&  //
                      (R.Va != 0 || C.Va < lim.LimVa) && C.Va > lim.MinVa;
  if (!strict) verdict.Status = 3;

  // 8. The settings with their tolerances.
  bool tolerated = lim.LowerDP <= C.DP && C.DP <= lim.UpperDP &&  //
                   lim.LowerLw <= C.Lw && C.Lw <= lim.UpperLw &&  //
                   lim.LowerV0 <= C.V0 && C.V0 <= lim.UpperV0 &&  //
                   lim.LowerVa <= C.Va && C.Va <= lim.UpperVa;
  if (explaining) tolerated = tolerated && lim.LowerP <= C.P && C.P <= lim.UpperP;
  if (!tolerated) {
    verdict.Status = 2;
    const bool withinDimensions = lim.FixB <= d.B && d.B <= lim.MaxB && lim.FixH <= d.H && d.H <= lim.MaxH;
    if (explaining || withinDimensions) {
      if (C.DP > lim.UpperDP) flag(3);
      if (C.Lw > lim.UpperLw) flag(4);
      if (C.V0 > lim.UpperV0) flag(1);
      if (C.Va > lim.UpperVa) flag(5);
    }
    if (explaining && C.P > lim.UpperP) flag(12);
  }

  // 9. The entered targets, weight, dimensions and actuator requirement.
  const bool met = (R.DP <= 0 || C.DP <= R.DP + 0.1) && (R.Lw <= 0 || C.Lw <= R.Lw + 0.1) &&
                   (R.Va <= 0 || C.Va <= R.Va + 0.04) && (R.V0 <= 0 || C.V0 <= R.V0 + 0.04) &&
                   d.WeightKg <= lim.MaxWeight && lim.FixB <= d.B && d.B <= lim.MaxB && lim.FixH <= d.H &&
                   d.H <= lim.MaxH && (C.P >= R.P || R.P <= 0) && C.P >= 0;
  if (!met) {
    verdict.Status = 1;
    if (R.DP > 0 && C.DP > R.DP + 0.1) flag(3);
    if (R.Lw > 0 && C.Lw > R.Lw + 0.1) flag(4);
    if (R.V0 > 0 && C.V0 > R.V0 + 0.04) flag(1);
    if (R.Va > 0 && C.Va > R.Va + 0.04) flag(5);
    if (d.WeightKg > lim.MaxWeight) flag(11);
    if (R.P > 0 && C.P < R.P) flag(12);
    if (C.P < 0) {
      flag(0);
      flag(12);
    }
    if (explaining) {
      if (d.B < lim.FixB) flag(6);
      if (d.B > lim.MaxB) flag(7);
      if (d.H < lim.FixH) flag(8);
      if (d.H > lim.MaxH) flag(9);
    }
  }

  // 10. The type's own limits.
  const bool v0Beyond = C.V0 > d.MaxV0 + 0.04;
  const bool flowBeyond = C.Flow > d.MaxFlow + 0.1;
  if (explaining) {
    if (v0Beyond) flag(1);
    if (flowBeyond) flag(0);
  } else if (v0Beyond || flowBeyond) {
    verdict.Status = 4;
    flag(v0Beyond ? 1 : 0);
  }
  return verdict;
}

std::string FDX_DIM::ExplainSelectedSize() {
  const int row = FGSizes.Row();
  const int col = FGSizes.Col();
  if (row < FGSizes.FixedRows() || col < FGSizes.FixedCols() || FGSizes.TextMatrix(row, col).empty())
    return LngText("infNoCALC");
  // A size the last run could not evaluate keeps the reason it was given
  // then: a fault in the pricing or the result row does not recur in the
  // explanation, which neither prices nor fills a row.
  const std::string faultOf = SizeNameAt(row, col) + ": ";
  for (const std::string& fault : FaultySizes)
    if (FGSizes.TextMatrix(row, col) == "***" && fault.rfind(faultOf, 0) == 0) return vb::Replace(LngText("infSizeFault"), "%s", fault.substr(faultOf.size()));
  RejectFlags.fill(0);
  auto& d = DamperTypeData;
  d.HeightIndex = row - FGSizes.FixedRows();
  d.WidthIndex = col - FGSizes.FixedCols();
  try {
    SetupType(d.TypeIndex, d.WidthIndex, d.HeightIndex);
    EvaluateSize(true);
  } catch (const vb::Error& e) {
    // The model cannot evaluate this size at all: say so instead of
    // listing reasons that were never tested.
    const std::string key = "errRun" + std::to_string(e.Number());
    std::string why = LngText(key);
    if (why == key) why = vb::ErrorText(e.Number());
    return vb::Replace(LngText("infSizeFault"), "%s", why);
  }
  std::string text;
  for (int i = 0; i < static_cast<int>(RejectFlags.size()); ++i) {
    if (RejectFlags[static_cast<size_t>(i)] == 0) continue;
    std::string reason = LngText("errCALC" + std::to_string(i));
    // One sentence: a reason behind a comma goes on in small letters.
    if (!text.empty()) {
      text += ", ";
      reason = vb::LCase(vb::Left(reason, 1)) + vb::Mid(reason, 2);
    }
    text += reason;
    if (i == 10 && d.TypeIndex == 10) text += LngText("errQEKU");
  }
  return text;
}
