#pragma once
// How one size of the chosen controller type is judged against a request:
// the request as the user typed it, the limits and tolerance bands drawn
// from it and from the user's settings, the operating point, the sound
// powers, the class of the size and the reasons why it misses. Nothing is
// shown here, so the whole judgement can be checked without a window.
#include <array>
#include <cstdint>
#include <string>

#include "flowcontroller/model/ControllerState.h"

namespace vcx {

// One set of the quantities by which a size is judged: V m³/h, dP Pa
// (across the controller), va m/s, Lw and Lx dB(A), B, L and H mm (L only
// in the evaluated set).
struct CalcValues {
  std::int32_t V = 0;
  double dP = 0, va = 0, Lw = 0, Lx = 0;
  std::int32_t B = 0, L = 0, H = 0;
};

// The class of an evaluated size, also the index into the cell colours:
// 0 fits, 3 fits but a computed quantity reaches its limit, 2 a computed
// quantity leaves its tolerance band, 1 a given quantity or a dimension
// bound is missed, 4 the size cannot work at all.
using SizeCellStatus = std::int16_t;

// One entry per reason a size misses (1 raised); the text of entry n is
// the language key "errCALC" and n.
using CalcErrorFlagSet = std::array<std::int16_t, 16>;

// The request of one calculation and what the run derives from it.
struct CalcRequest {
  CalcValues Request;
  CalcValues UpperLimit;
  CalcValues LowerLimit;
  CalcValues UpperBand;
  CalcValues LowerBand;
};

// The request, limits and bands from the texts of the input boxes 0 to 6
// (flow, pressure difference, velocity, in-duct and radiated sound power,
// width or diameter, height), the user's limits and tolerances and the
// highest velocity of the size ControllerSizeData holds. A width or height
// with "=" is the only one permitted, without it the largest.
CalcRequest ReadCalcRequest(const std::array<std::string, 7>& boxes);

// How many of the three input groups (flow or velocity; pressure
// difference; one of the sound powers) the request leaves empty.
int EmptyInputGroups(const CalcValues& request);

// Judges the size that ControllerSizeData selects by Type, Col, Row and
// Silencer: selects it, fills `evaluated` (operating point, sound powers,
// length), raises a flag for every miss and returns the size's class.
// ControllerSizeData stays on that size.
SizeCellStatus BewerteGroesse(const CalcRequest& limits, CalcValues& evaluated, CalcErrorFlagSet& flags);

}  // namespace vcx
