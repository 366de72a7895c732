#pragma once
// The aerodynamics of the damper under evaluation: the conversions between
// volume flow (m³/h) and the velocities v0 (free area) and va (duct), the
// areas, flow width and loss coefficients that SetupType stores, the
// pressure difference at a volume flow, the flow search for a pressure
// difference and the actuator limits of the modular types. Everything
// reads DamperTypeData and DamperSelection as the last SetupType left them.
// A zero area in a division raises 11, zero to a negative power and the
// logarithm of 0 raise 5, an overflow of the 32-bit arithmetic raises 6.
#include <cstdint>
#include <functional>

double V0FromFlow(double v);
double FlowFromV0(double v0);
double VaFromFlow(double v);
double FlowFromVa(double va);

// m²; DamperFreeArea also writes DamperTypeData.Af2 for the types 0 to 4.
double DamperFreeArea();
double DamperDuctArea();
// m; 0 for every type but 23, 24, 26 and 27.
double DamperFlowWidth();
// Zeta; also writes DamperTypeData.Zeta2 for the types 20, 23, 24, 26, 27.
double DamperZeta();

// Pa at the volume flow.
double PressureDrop(std::int32_t& v);
// The bisection of the flow searches: 18 halvings of 0 to MaxFlow, each
// midpoint rounded half to even; lo moves up while the level at the
// midpoint is within the target. The result is (lo + hi) \ 2.
std::int32_t FlowSearch(double target, const std::function<double(std::int32_t&)>& level);
// The volume flow whose pressure difference is the target: 18 halvings of
// 0 to MaxFlow, no early stop and no check that the target is reachable.
std::int32_t FlowForPressureDrop(double& target);
// The coefficient column of type 15: 0 a connection on side 0 or not
// installed, 1 open on both sides, 2 and 3 a connection on side 1 only
// with supply and extract air. Pressure and sound tables share it.
int Type15Case();
// The size key of the ceiling types 16 and 31 for their coefficient
// tables: the length for outlet family 0, B \ 100 for families 1 and 2,
// the width index for 3 to 6; false for other families and for air
// directions other than 0 and 1.
bool CeilingTableKey(std::int32_t& key);
// Sees every midpoint of the flow searches; lets a test follow a search.
using FlowSearchObserver = std::function<void(std::int32_t midpoint)>;
void SetFlowSearchObserver(FlowSearchObserver observer);
// Types 20, 23, 24, 27: the highest pressure difference (Pa) the actuator
// holds at the volume flow, at most 3000; 0 for every other type.
std::int32_t MaxPressureAtFlow(std::int32_t& v);
// Types 20, 23, 24, 27: the highest volume flow the actuator holds at the
// pressure difference; 50000 where it sets no limit; 0 for other types.
std::int32_t MaxFlowAtPressure(std::int32_t& dp);
