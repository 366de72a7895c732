/*
 * Turns the texts of the input boxes into a request with limits and bands, then judges one size at
 * a time against them. Both steps share the global ControllerSizeData: a size of the type must
 * already be selected when the request is read, because its highest velocity caps a band, and the
 * judgement selects its own size there before calling the flow, pressure and sound functions. The
 * judgement completes the operating point, leaves with 4 where the size cannot work, and otherwise
 * lets later checks overwrite the class set by earlier ones. It does not check that enough was
 * entered; EmptyInputGroups tells the caller that.
 */
#include "flowcontroller/model/SizeEvaluation.h"

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/InDuctSound.h"
#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/RadiatedSound.h"
#include "flowcontroller/model/SETTINGS.h"
#include "flowcontroller/model/SizeData.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

// The larger of a limit and what the request asks for: a request above
// the user's limit is the user's decision.
double RaisedTo(double limit, double requested) { return requested > limit ? requested : limit; }

// A whole millimetre bound from a width or height box; 0 when empty.
std::int32_t Millimetres(const std::string& text) { return vb::CLng(vb::Val(text)); }

}  // namespace

CalcRequest ReadCalcRequest(const std::array<std::string, 7>& boxes) {
  CalcRequest r;
  CalcValues& q = r.Request;
  q.V = vb::CLng(vb::Val(boxes[0]));
  q.dP = vb::Val(boxes[1]);
  q.va = vb::Val(boxes[2]);
  q.Lw = vb::Val(boxes[3]);
  q.Lx = vb::Val(boxes[4]);

  CalcValues& up = r.UpperLimit;
  up.dP = RaisedTo(GetMaxDP() + 0.1, q.dP);
  up.Lw = RaisedTo(GetMaxLW() + 0.04, q.Lw);
  up.Lx = RaisedTo(GetMaxLX() + 0.04, q.Lx);
  up.va = RaisedTo(GetMaxVA() + 0.04, q.va);
  up.B = Millimetres(boxes[5]);
  // An empty or zero box means no upper bound, and 99999 mm lets the comparisons run without a
  // special case.
  if (up.B == 0) up.B = 99999;
  up.H = Millimetres(boxes[6]);
  if (up.H == 0) up.H = 99999;

  CalcValues& low = r.LowerLimit;
  low.B = vb::InStr(boxes[5], "=") > 0 ? up.B : 0;
  low.H = vb::InStr(boxes[6], "=") > 0 ? up.H : 0;

  r.UpperBand.dP = GetTolDP() + up.dP;
  r.UpperBand.Lw = GetTolLW() + up.Lw;
  r.UpperBand.Lx = GetTolLX() + up.Lx;
  r.UpperBand.va = GetTolVA() + up.va;
  // With a request of 15.5 m/s and a tolerance of 2 the band would end at 17.5; a type made for 16
  // m/s stops it at 16.
  if (r.UpperBand.va > ControllerSizeData.VMaxVelocity) r.UpperBand.va = ControllerSizeData.VMaxVelocity;
  r.LowerBand.dP = low.dP - GetTolDP();
  r.LowerBand.Lw = low.Lw - GetTolLW();
  r.LowerBand.Lx = low.Lx - GetTolLX();
  r.LowerBand.va = low.va - GetTolVA();
  return r;
}

// A typed 0 counts as empty, just like an empty box.
int EmptyInputGroups(const CalcValues& q) {
  int empty = 0;
  if (q.V == 0 && q.va == 0) ++empty;
  if (q.dP == 0) ++empty;
  if (q.Lw == 0 && q.Lx == 0) ++empty;
  return empty;
}

SizeCellStatus BewerteGroesse(const CalcRequest& limits, CalcValues& evaluated, CalcErrorFlagSet& flags) {
  const CalcValues& q = limits.Request;
  const CalcValues& up = limits.UpperLimit;
  const CalcValues& low = limits.LowerLimit;
  const CalcValues& upBand = limits.UpperBand;
  const CalcValues& lowBand = limits.LowerBand;
  // Flags are set but never cleared here, so a set passed for several sizes collects the reasons
  // of all of them.
  auto raise = [&](int n) { flags[static_cast<size_t>(n)] = 1; };

  SelectSize(ControllerSizeData.Type, ControllerSizeData.Col, ControllerSizeData.Row, ControllerSizeData.Silencer);
  const ControllerSizeDataRecord& s = ControllerSizeData;
  // Cleared before the first return, so a size judged 4 reports its length and zeros instead of
  // the values of the size before.
  evaluated = CalcValues{};
  evaluated.L = s.L;
  if (!SizeCombinationValid()) {
    raise(11);
    return 4;
  }
  const bool silencer = s.Silencer != kNoSilencer;

  // Flow and velocity: with both given the smaller flow governs.
  std::int32_t V = q.V > 0 ? q.V : 0;
  double va = 0;
  if (q.va > 0) {
    // The flow is rounded to whole m³/h, but the velocity stays as typed: 4 m/s in 80 mm gives 72
    // m³/h and still 4 m/s.
    const std::int32_t Vv = vb::CLng(FlowFromVelocity(q.va));
    if (Vv < V || V == 0) {
      V = Vv;
      va = q.va;
    } else {
      va = VelocityFromFlow(V);
    }
  } else {
    va = VelocityFromFlow(V);
  }

  double dP = 0;
  if (V == 0) {
    // No flow: the highest velocity that keeps the sound power at the
    // given pressure difference.
    if (silencer) {
      raise(14);
      return 4;
    }
    if (q.Lw > 0) {
      va = MaxVelocityForLw(q.Lw, q.dP);
      if (q.Lx > 0) {
        const double vx = vb::CLng(MaxVelocityForLx(q.Lx, q.dP));
        if (vx < va) va = vx;
      }
    } else {
      va = MaxVelocityForLx(q.Lx, q.dP);
    }
    V = vb::CLng(FlowFromVelocity(va));
    dP = q.dP;
  } else if (q.dP == 0) {
    // No pressure difference: the highest one that keeps the sound power.
    if (silencer) {
      raise(14);
      return 4;
    }
    if (q.Lw > 0) {
      dP = MaxPressureForLw(q.Lw, va);
      if (q.Lx > 0) {
        const double px = vb::CLng(MaxPressureForLx(q.Lx, va));
        if (px < dP) dP = px;
      }
    } else {
      dP = MaxPressureForLx(q.Lx, va);
    }
    // Tested ahead of the flow and velocity limits, so on this road a size too small for the flow
    // reports 10 and not 3 or 0.
    if (!OperatingPointValid(V, dP)) {
      raise(10);
      return 4;
    }
  } else {
    // The controller works with what the silencer leaves.
    dP = q.dP - SilencerPressureDrop(va);
  }

  if (V > s.Vmax + 0.1 || va > s.VMaxVelocity + 0.04) {
    // Velocity takes precedence over flow as the reason: 300 m³/h in 80 mm exceed both limits, and
    // 3 is raised.
    raise(va > s.VMaxVelocity + 0.04 ? 3 : 0);
    return 4;
  }
  if (silencer) {
    if (!SilencerFitsSize()) {
      raise(13);
      return 4;
    }
    // Dividing by the free share gives the velocity inside the silencer: with 0.5 and a limit of
    // 20 m/s, 11 m/s in the duct become 22 and are refused. The first test prevents a division by
    // zero.
    if (s.SilencerFreeArea > 0 && va / s.SilencerFreeArea > s.SilencerVelocityLimit) {
      raise(12);
      return 4;
    }
  }
  if (!OperatingPointValid(V, dP)) {
    raise(10);
    return 4;
  }

  // The in-duct power is taken at the whole pressure difference, the radiated one at the
  // controller's share.
  const double Lw = SoundPowerInDuct(va, dP + SilencerPressureDrop(va));
  const double Lx = SoundPowerRadiated(va, dP);
  evaluated.V = V;
  evaluated.dP = dP;
  evaluated.va = va;
  evaluated.Lw = Lw;
  evaluated.Lx = Lx;

  SizeCellStatus status = 0;
  // A quantity left open that reaches its limit, or one at 0 or below.
  if ((dP >= up.dP && q.dP == 0) || dP <= low.dP || (Lw >= up.Lw && q.Lw == 0) || Lw <= low.Lw ||
      (Lx >= up.Lx && q.Lx == 0) || Lx <= low.Lx || (va >= up.va && q.va == 0) || va <= low.va)
    status = 3;

  const bool withinBounds = low.B <= s.B && s.B <= up.B && low.H <= s.H && s.H <= up.H;
  const bool dPOver = dP > upBand.dP, LwOver = Lw > upBand.Lw, LxOver = Lx > upBand.Lx, vaOver = va > upBand.va;
  if (dPOver || LwOver || LxOver || vaOver || dP < lowBand.dP || Lw < lowBand.Lw || Lx < lowBand.Lx ||
      va < lowBand.va) {
    // Replaces a 3. Outside the requested dimensions no reason is raised here, since the bound
    // itself is reported below.
    status = 2;
    if (withinBounds) {
      if (dPOver) raise(1);
      if (LwOver) raise(2);
      if (LxOver) raise(4);
      if (vaOver) raise(3);
    }
  }

  const bool dPMiss = q.dP > 0 && dP > q.dP + 0.1;
  const bool LwMiss = q.Lw > 0 && Lw > q.Lw + 0.1;
  const bool LxMiss = q.Lx > 0 && Lx > q.Lx + 0.1;
  const bool vaMiss = q.va > 0 && va > q.va + 0.04;
  if (dPMiss || LwMiss || LxMiss || vaMiss || !withinBounds) {
    // A missed request outranks 2 and 3, so this check has to stay last.
    status = 1;
    if (dPMiss) raise(1);
    if (LwMiss) raise(2);
    if (LxMiss) raise(4);
    if (vaMiss) raise(3);
    if (s.B < low.B) raise(6);
    if (s.B > up.B) raise(7);
    if (s.H < low.H) raise(8);
    if (s.H > up.H) raise(9);
  }
  return status;
}

}  // namespace vcx
