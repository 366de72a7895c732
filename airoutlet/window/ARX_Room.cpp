// The calculation with a room: identical outlets laid out in the room's
// rectangle, every layout rated with the calculation model and the ones
// that pass written as result rows.
#include <algorithm>
#include <cmath>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/core/RoomLayout.h"
#include "airoutlet/model/Formulas.h"
#include "airoutlet/model/Jet.h"
#include "airoutlet/model/JetSolvers.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/model/TypeSetup.h"
#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/ListFunctions.h"
#include "foundation/DIVERS.h"
#include "foundation/ResizeFG.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace arxcalc {

namespace {

// Tries every selected type, variant, size and neck in the room and writes a result row for each
// layout that passes. StartCalcWithRoom runs through the selection, Berechne_Raum_Stutzen picks
// the necks, and CalcWithRoom has EvaluateCandidate turn the flow limits into outlet counts and
// layouts, which Evaluate rates one by one. The steps pass the candidate on through the shared
// ResultValues, not as arguments, so type, variant, size and neck must be stored there before the
// next step is called. A refusal leaves only a flag in RejectReasons.
constexpr std::int16_t kWall = -1;
constexpr std::int16_t kBetween = 0;

double& RV(int c) { return ResultValues[static_cast<size_t>(c)]; }
double& OI(int i) { return OutletInputs[static_cast<size_t>(i)]; }
// A flag tells that the reason occurred at least once in the run, not for which candidate.
void Reason(int n) { RejectReasons[static_cast<size_t>(n)] = -1; }
std::int16_t I16(double v) { return static_cast<std::int16_t>(v); }
bool Supply(ARX& w) { return w.optZu.Value(); }

// The shortest decimal form with a point, blank before numbers that are
// not negative (" 3", " 2.5").
std::string WallText(double v) { return vb::CStr(v); }  // the user's decimal mark

// Limits of one candidate: spacing and wall distance in metres, the flow per outlet in m³/h.
struct Limits {
  double Amin = 0, Amax = 0, WAmin = 0, Vmin = 0, Vmax = 0;
};

// Rates one layout and writes it as a result row when it passes.
void Evaluate(ARX& w, const RoomLayout& p, int NA, int NB, const Limits& k, bool supply) {
  const std::int16_t t = I16(RV(rcTyp)), v = I16(RV(rcVar)), s = I16(RV(rcSiz));
  // G is in millimetres while the layout is in metres: a grid of 600 gives a field of G / 1000 =
  // 0.6 and a half field of G / 2000 = 0.3.
  const double G = OutletOptions.GridSize;
  const double L = RoomData[0], W = RoomData[1];
  double A = p.A, B = p.B, WA = p.WA, WB = p.WB;
  // ErgebnisInsGrid is handed only the two counts, so the layout's distances are stored here for
  // the row.
  RV(rcA) = A, RV(rcB) = B, RV(rcWA) = WA, RV(rcWB) = WB;
  const double Vol = RV(rcVol);
  // E1: a grid-aligned layout needs half a grid field at each wall.
  if (p.gridAligned && (WB <= G / 2000 || WA <= G / 2000)) {
    Reason(8);
    return;
  }
  // E2: the outlets must fit into the room with the grid.
  if (supply && ((NA >= 2 && (NA - 1) * A + G / 2000 + WB > L) || (NB >= 2 && (NB - 1) * B + G / 2000 + WA > W))) {
    // WB lies along the length L and WA along the width W. Three outlets 3 m apart with WB = 2 and
    // a 600 grid need 2 * 3 + 0.3 + 2 = 8.3 m of the length.
    Reason(8);
    return;
  }
  // E3
  if ((WB <= k.WAmin - 0.005 || WA <= k.WAmin - 0.005) && supply) {
    // The 0.005 allows for rounding to centimetres: with a minimum of 1 m, 0.996 passes and 0.99
    // is refused.
    Reason(13);
    return;
  }
  // E4: a spacing smaller than the grid field or the outlet itself.
  if (supply) {
    if (G != 0) {
      if (A < G / 1000 || B < G / 1000) {
        Reason(7);
        return;
      }
    } else {
      // Without a grid the outlet itself is the least spacing; the number at the start of its size
      // text, such as 400, becomes 0.4 m.
      const double d = vb::Val(SizeText(t, s, v, -1)) / 1000;
      if (d > A || d > B) {
        Reason(7);
        return;
      }
    }
  }
  // E5: the distance range and the flow window of the type.
  const bool inside = A >= k.Amin && B >= k.Amin && k.Vmin <= Vol && Vol <= k.Vmax;
  if (!inside && supply) {
    // The flow is looked at before the spacing, so reason 7 is given here only when the flow lies
    // strictly between its limits.
    if (Vol <= k.Vmin || Vol >= k.Vmax) {
      if (Vol > k.Vmax) Reason(0);
      if (Vol < k.Vmin) Reason(1);
    } else {
      Reason(7);
    }
    return;
  }
  // E6-E7
  const double u = VelocityFromFlow(Vol);
  const double Ym = OI(5);
  // The value between outlets uses both spacings; each wall value uses its wall distance together
  // with the spacing of the same letter.
  const double VAB = DecayRatioAt(ThrowTerm(u, kBetween), JetVelocityAt(A, B, kBetween), Ym, kBetween);
  const double VWA = DecayRatioAt(ThrowTerm(u, kWall), JetVelocityAt(WA, A, kWall), Ym, kWall);
  const double VWB = DecayRatioAt(ThrowTerm(u, kWall), JetVelocityAt(WB, B, kWall), Ym, kWall);
  RV(rcVAB) = VAB, RV(rcVWA) = VWA, RV(rcVWB) = VWB;
  // E8-E9
  const bool pass = !supply || ((VAB - 0.005 <= OI(7) || RV(rcNum) == 1) && VWA - 0.005 <= OI(8) &&
                                VWB - 0.005 <= OI(9));
  // A single outlet has no neighbour, so the limit for VAB does not count for it, but both wall
  // limits do. Extract air passes without these checks.
  if (!pass) {
    Reason(VAB <= OI(7) ? 5 : 4);
    return;
  }
  // E10
  double Temp = ExitTerm(u, VAB, kBetween);
  if (Temp == 0) Temp = Type14Term(JetVelocityAt(A, B, kBetween), RV(rcYm));
  // The lower bound keeps the argument of ReciprocalMinusOne away from zero.
  if (Temp < 0.01) Temp = 0.01;
  RV(rcTemp) = Temp;
  RV(rcInd) = ReciprocalMinusOne(Temp);
  RV(rcLwa) = SoundPower(Vol);
  RV(rcNR) = NoiseRating(Vol);
  RV(rcdPt) = PressureDrop(Vol);
  ErgebnisInsGrid(w, NA, NB);
}

// The limits on sound, pressure drop and flow become a range of flow per outlet; the total flow
// and the floor area then give the range of outlet counts to try.
void EvaluateCandidate(ARX& w) {
  const std::int16_t t = I16(RV(rcTyp)), v = I16(RV(rcVar)), s = I16(RV(rcSiz)), neck = I16(RV(rcStutNR));
  const bool supply = Supply(w);
  // 1.
  SetupType(t, v, s, supply ? -1 : 0, (OutletOptions.Damper != 0 && OutletOptions.DamperClosed != 0) ? -1 : 0,
            neck);
  // 2.
  Limits k;
  InputRangeDefaults(t, 1, k.Amin, k.Amax);
  double unused = 0;
  InputRangeDefaults(t, 3, k.WAmin, unused);
  // 3.
  k.Vmin = t < 6 ? StepIndex(0) : StepIndex(OI(13));
  // An entered flow can only raise the lower limit: with 80 from the type, 100 counts and 50 does
  // not.
  if (OI(6) != 0 && OI(6) > k.Vmin) k.Vmin = OI(6);
  // 4.
  k.Vmax = OI(11) == 0 ? FlowForSoundPower(CalcSettings.LWmax) : FlowForSoundPower(OI(11) + 0.4);
  // An entry of 0 means no limit, and an entered one can only lower Vmax. With the 0.4 added, a
  // limit of 40 also admits 40.4, which still rounds to 40.
  if (OI(10) != 0) k.Vmax = std::min(k.Vmax, FlowForDrop(CellNumber(w.Text1[10].Text()) + 0.4));
  if (OI(12) != 0) k.Vmax = std::min(k.Vmax, FlowForNoiseRating(OI(12) + 0.4));
  // 5-6.
  const double L = RoomData[0], W = RoomData[1], Vtot = RoomData[7];
  // Floor area per outlet, 5 m² while the filter is off: a floor of 4 m² gives 0.8, rounded to one
  // outlet.
  const double perOutlet = FilterActive ? CalcSettings.m2Dra : 5;
  const RoomCountWindow n = CountWindow(Vtot, k.Vmin, k.Vmax, L * W, perOutlet);
  // 7.
  if (n.Nmax < n.Nmin) {
    Reason(12);
    return;
  }
  // 8.
  const int NAg = static_cast<int>(vb::CLng(RoomData[4])), NBg = static_cast<int>(vb::CLng(RoomData[5]));
  // 0 means that the given counts fit; any other value is itself the reason number.
  if (const int flag = GivenCountsFlag(NAg, NBg, n)) {
    Reason(flag);
    return;
  }
  // 9-10.
  const CountRange na = NARange(NAg, NBg, n, supply);
  if (na.hi == 0) {
    Reason(12);
    return;
  }
  LayoutRequest r;
  r.L = L, r.W = W, r.WAg = OI(3), r.WBg = OI(4), r.Amax = k.Amax, r.supply = supply;
  r.snapping = w.chkraster.Value() == ui::vbChecked;
  r.G = OutletOptions.GridSize;
  // 11-19.
  for (int NA = na.lo; NA <= na.hi; ++NA) {
    const CountRange nb = NBRange(NA, NBg, n);
    for (int NB = nb.lo; NB <= nb.hi; ++NB) {
      r.NA = NA, r.NB = NB;
      // Evaluate reads count and flow from here, so both are set before the layouts are rated: 600
      // m³/h over 3 x 1 outlets are 200 each.
      RV(rcNum) = NA * NB;
      RV(rcVol) = Vtot / (NA * NB);
      for (const RoomLayout& p : RoomLayouts(r)) Evaluate(w, p, NA, NB, k, supply);
    }
  }
}

}  // namespace

void CalcWithRoom(ARX& w) {
  // As without room: a candidate whose formulas fail is no result, and the
  // user is told after the run.
  try {
    // Rows written before a formula fails stay in the grid; only the rest of this candidate is
    // dropped.
    EvaluateCandidate(w);
  } catch (const vb::Error& e) {
    AddCalculationFault(static_cast<int>(RV(rcTyp)), static_cast<int>(RV(rcVar)), static_cast<int>(RV(rcSiz)),
                        static_cast<int>(RV(rcStutNR)), e.what());
  }
}

void Berechne_Raum_Stutzen(ARX& w) {
  const std::int16_t t = I16(RV(rcTyp)), v = I16(RV(rcVar)), s = I16(RV(rcSiz));
  const int choice = w.cmbStutzen.ListIndex() >= 0 ? w.cmbStutzen.ItemData(w.cmbStutzen.ListIndex()) : 0;
  auto run = [&](int neck) {
    RV(rcStutNR) = neck;
    CalcWithRoom(w);
  };
  bool found = false;
  switch (choice) {
    // This choice and choice 4 return directly, so they never give reason 17.
    case 1:
      run(PreferredNeckNumber(t, v, s));
      return;
    case 4:
      for (int n = MinNeckNumber(t, v, s); n <= MaxNeckNumber(t, v, s); ++n) run(n);
      return;
    case 2: {
      const double dn = vb::Val(w.cmbStutzenDN.Text());
      // Goes on after a match, because several neck numbers may share the diameter.
      for (int n = MinNeckNumber(t, v, s); n <= MaxNeckNumber(t, v, s); ++n)
        if (NeckDiameter(t, v, I16(n)) == dn) {
          found = true;
          run(n);
        }
      break;
    }
    case 3: {
      const double height = vb::Val(w.txtCeilHeight.Text());
      // Runs from the largest neck downwards and stops at the first box that fits, so only the
      // largest possible neck is calculated. If boxes of 300, 250 and 200 meet a height of 260,
      // the 250 one is taken.
      for (int n = MaxNeckNumber(t, v, s); n >= MinNeckNumber(t, v, s); --n) {
        if (BoxHeight(t, v, I16(n)) <= height) {
          found = true;
          run(n);
          break;
        }
      }
      break;
    }
    default:
      break;
  }
  if (!found) Reason(17);
}

void StartCalcWithRoom(ARX& w) {
  // 1. Entered wall distances larger than half the room.
  if (2 * OI(4) > RoomData[0]) {
    // In a room 6 m long an entry of 3.5 becomes 3, and the box shows the changed value.
    OI(4) = RoomData[0] / 2;
    w.Text1[4].SetText(WallText(OI(4)));
  }
  if (2 * OI(3) > RoomData[1]) {
    OI(3) = RoomData[1] / 2;
    w.Text1[3].SetText(WallText(OI(3)));
  }
  // 2.
  if (RoomData[7] < 10) {
    // A total flow below 10 ends the run before any candidate and leads the user to the air
    // changes box; exactly 10 goes on.
    ShowInfo("ErrNoGVS");
    w.SSTab2.SetTab(1);
    w.Text2[6].SetFocus();
    return;
  }
  // 3. Empty limits take the user's settings, in the calculation only.
  if (OI(7) == 0) OI(7) = CalcSettings.V1;
  if (OI(8) == 0) OI(8) = CalcSettings.V2;
  if (OI(9) == 0) OI(9) = CalcSettings.V2;
  // 4.
  RV(rcYm) = OI(5);
  RV(rcTemp) = OI(13);
  // 5.
  const std::int16_t supply = w.optZu.Value() ? -1 : 0;
  bool anyType = false;
  int sizePasses = 0;
  for (std::int16_t t = 1; t <= 15; ++t) {
    if (!IsListItemSelected(TypeCode(t), w.List1)) continue;
    anyType = true;
    RV(rcTyp) = t;
    // The counts are the highest index, not the number of entries: variants and sizes both start
    // at 0.
    for (std::int16_t v = 0; v <= VariantCount(t); ++v) {
      if (!VariantAllowed(t, v, supply, OutletOptions.Damper, OutletOptions.CeilingInstall)) continue;
      if (!IsListItemSelected(VariantListText(t, v), w.List2)) continue;
      RV(rcVar) = v;
      for (std::int16_t s = 0; s <= SizeCount(t); ++s) {
        // Counted before the size is checked, so it stays 0 only when no variant reached the size
        // loop.
        ++sizePasses;
        if (!SizeAllowed(t, v, s, supply, OutletOptions.GridSize)) continue;
        if (!IsListItemSelected(SizeText(t, s, v, supply), w.List3)) continue;
        RV(rcSiz) = s;
        Berechne_Raum_Stutzen(w);
      }
    }
  }
  // 6. No result row selected after the run.
  ui::FlexGrid& g = w.FGErgebnis;
  FitGridColumns(g);
  if (g.Rows() >= 2) {
    GridWriting writing;
    g.SetRow(1);
    g.SetCol(0);
    g.SetColSel(g.Cols() - 1);
  }
  g.SetRedraw(true);
  // 7.
  ReportEmptyRequest(w, anyType, sizePasses);
}

}  // namespace arxcalc

void ARX::StartCalcWithRoom() { arxcalc::StartCalcWithRoom(*this); }
void ARX::Berechne_Raum_Stutzen() { arxcalc::Berechne_Raum_Stutzen(*this); }
void ARX::CalcWithRoom() { arxcalc::CalcWithRoom(*this); }
