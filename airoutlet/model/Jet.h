#pragma once
// Jets of ceiling outlets: the jet term of the current outlet (growing with
// the outlet velocity), its inverse, and the spacing term of two
// horizontal distances. Together with the distance Ym of the request they
// give the residual air velocity where the jets reach the occupied zone
// (DecayRatioAt, JetSolvers.h).
//
// `wall` is a flag: 0 for the meeting point of two neighbouring outlets,
// any other value for the way towards a wall. All three read the
// configuration that SetupType set up last and change nothing. A size
// outside the family's list raises error 9; arithmetic faults raise the
// classic errors (11, 5, 6).
#include <cstdint>

// The jet term at the outlet velocity v in m/s; 0 for an id outside 6 to
// 15 (and for type 15 at a size without a size constant).
double ThrowTerm(double v, std::int16_t wall);
// The outlet velocity in m/s that belongs to the jet term x. It inverts
// ThrowTerm for ids 7 to 10 and 15 only: for the other families it works on
// x itself (not x / JetFactor) and type 13 skips the conversion between
// velocity and volume flow. 0 for an id outside 6 to 15.
double ThrowTerm2(double x, std::int16_t wall);
// The spacing term of the distances p1 and p2 in m: the wall distance
// first when `wall` is set, A before B otherwise. Every family clamps the
// distances into the range its fit was made for; 0 for an id outside 6
// to 15.
double JetVelocityAt(double p1, double p2, std::int16_t wall);
