#pragma once
// The characteristic data of the louvre and damper types as formulas: free
// area, velocity and volume flow, pressure drop and sound power with their
// inverses, the damper's loss coefficient from its blade angle, the blade
// count and the weight. Each reads the current selection (LouvreSelection)
// as it stands and changes nothing; the size selection (SetSize) must have
// run for the size first.
#include <cstdint>

namespace lvx {

// flow / 3600 / FreeArea (a free area of 0 raises error 11).
double VelocityFromFlow(double flow);
// velocity * 3600 * FreeArea.
double FlowFromVelocity(double velocity);
// The level of two sources together: 10 lg(10^(a/10) + 10^(b/10)).
double LevelSum(double a, double b);
// 10 lg(FreeArea) and 10 lg(10 FreeArea); a free area of 0 raises error 5.
double AreaLevel();
double AreaLevel10();
// Sum of the taking-part components' pressure drops at velocity v in the
// free area.
double PressureDrop(double v);
// The components' sound power levels at velocity v (each -200 dB when it
// does not take part or has no formula), summed. A closed damper (Zeta
// -10000) has no level: error 5.
double SoundPower(double v);
// The velocity at which PressureDrop / SoundPower reach the target, found
// by 18 halvings of the window 0 to VelocityMax; a target beyond the window
// gives a velocity just inside its edge.
double VelocityForDrop(double drop);
double VelocityForSoundPower(double level);
// The smallest of the taking-part components' free areas in m² (0 when no
// component takes part).
double FreeArea();
// Loss coefficient of a damper of type 5, 6 or 7 at BladeAngle (0 for
// other types; -10000 for a damper that is closed); computed in single
// precision as the damper data were measured.
double DamperZeta();
// Blades of the type at the current Height.
std::int32_t BladeCount(std::int32_t type);
// Weight in kg of the taking-part components.
double UnitWeight();

}  // namespace lvx
