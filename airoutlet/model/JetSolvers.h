#pragma once
// The residual velocity law of the jets and its two inverses, the two
// terms of the result column Temp, and the bisection solvers that find a
// distance for a required spacing term. With the jet term a (ThrowTerm),
// the spacing term b (JetVelocityAt) and the distance c (Ym of the
// request), DecayRatioAt gives the residual air velocity in m/s.
//
// `wall` has the meaning of Jet.h. All read the configuration that
// SetupType set up last and change nothing; none checks its arguments, so a
// zero divisor or a negative base under a real exponent raises the classic
// error (11, 5, 6).
#include <cstdint>

double DecayRatioAt(double a, double b, double c, std::int16_t wall);
// The jet term a with DecayRatioAt(a, b, c, wall) = v.
double DistanceForDecay(double b, double c, double v, std::int16_t wall);
// The spacing term b with DecayRatioAt(a, b, c, wall) = v.
double DistanceForDecay2(double a, double v, double c, std::int16_t wall);
// Temp of a result row from the outlet velocity and the residual velocity
// between outlets; 0 for type 14. The flag is not read.
double ExitTerm(double vout, double vr, std::int16_t unused);
// Temp of type 14 from the spacing term between outlets and Ym; 0 for any
// other type.
double Type14Term(double b, double c);

// Bisections over the distance. They assume the spacing term is monotonic
// in the searched distance and do not check that the target lies inside;
// when it does not, the result ends next to the bound the comparisons move
// towards.
//   SolveJetVelocity: d in [ThrowLow1, ThrowHigh1] with
//     JetVelocityAt(d, d, wall) = target, 25 halvings, the final midpoint;
//     equality moves the lower bound.
//   SolveJetVelocity2: d with JetVelocityAt(d, other, wall) = target in
//     [ThrowLow2, ThrowHigh2] towards a wall, [ThrowLow2, ThrowHigh1]
//     between outlets; 25 halvings, the final midpoint; types 4 and 5 use
//     SolveJetVelocity.
//   SolveJetVelocity3: d <= other in [ThrowLow1, other] for a spacing term
//     that falls with d; 21 halvings; other itself when the upper bound
//     ended within 0.01 of it, else the upper bound; type 14 gives other.
double SolveJetVelocity(double target, std::int16_t wall);
double SolveJetVelocity2(double target, double other, std::int16_t wall);
double SolveJetVelocity3(double target, double other, std::int16_t wall);
