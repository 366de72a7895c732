#pragma once
// The louvre program's sizes and codes: the width and height series of a
// type with an optional free size, the selection of one size with its
// windows of velocity, volume flow and pressure drop, the rules that offer
// or forbid options, the frame and installation allowances, the actuator
// codes and texts and the order code (position key BEST). Everything works
// on the current selection LouvreSelection.
//
// Calling order: WidthSeries and HeightSeries after a change of type, group
// or option; SetSize for each size before any formula of Physics.h is used
// for it; the rules and OrderCode at any time after SetSize.
#include <cstdint>
#include <string>

namespace lvx {

// Width and Height of the series indices WidthIndex and HeightIndex for
// the group's type (unchanged for a group without a type). An index beyond
// a fixed list raises error 9.
void SizeFromIndex();
// Fill WidthSeries / HeightSeries, inserting the fixed size where a free
// size is allowed (a step between the first and the last entry that is not
// yet an entry); set and return MaxWidthIndex / MaxHeightIndex.
std::int32_t WidthSeries(std::int32_t& fixedWidth);
std::int32_t HeightSeries(std::int32_t& fixedHeight);
// Step in mm of a free width or height: 1 allowed, 0 not.
std::int32_t FreeWidthAllowed();
std::int32_t FreeHeightAllowed();
// Selects entry i of the width series and j of the height series and sets
// the size's free area, windows, depth, weight and Zeta. Indices above 30
// raise error 9.
void SetSize(std::int32_t i, std::int32_t j);

// The last actuator index of the current damper type (the list offers 0 to
// it); -1 when the selection has no actuators.
std::int32_t DefaultActuator();
// "std", "F", "S20" ... "L15" for types 5 and 6, "QV" and the index for
// type 7; empty otherwise.
std::string ActuatorCode(std::int32_t index);
// Language text of "txtmot" and the code (the key when it has none).
std::string ActuatorText(const std::string& code);
// Language text of "shomot" and the code, empty when it has none.
std::string ActuatorShortText(const std::string& code);
bool HideHeight();

// Option rules of the current selection.
bool EilliSizeAllowed();
bool EilliTypeAllowed();
bool QYLSizeRule();
bool ColourOptionAllowed();
bool InsectScreenAllowed();
bool OpposedBladesDefault();
bool LinkageInsideAllowed();
bool StdActuatorQYK();
bool FrameOptionAllowed();
bool BladeAngleApplies();
// False when a component of type 5 or 7 would see Width * pressure drop
// above 2000000 (the volume flow is not used).
bool DamperVelocityLimit(double flow, double pressureDrop);
// A QYL damper (not standard actuator) too large for one actuator.
bool NeedsTwoActuators();

// Frame allowances in mm of the group's component.
std::int32_t FrameAllowanceB();
std::int32_t FrameAllowanceH();
// The clear opening: the value less the frame allowance when `frame` is
// set, else less the installation allowance (with or without mounting
// frame).
std::int32_t ClearWidth(std::int32_t value, bool frame);
std::int32_t ClearHeight(std::int32_t value, bool frame);

// The order code of the current selection.
std::string OrderCode();

}  // namespace lvx
