#pragma once
// The size series of the controller types and what each size admits: its
// dimensions, flow, velocity and pressure range, casing length,
// cross-section and weight, the pairs and operating points it excludes,
// and the fit and length of the combined silencer. SelectSize loads all of
// it into ControllerSizeData; the other operations read that record.
#include <cstdint>

namespace vcx {

// Makes the size at (col, row) of the type's matrix current, with the
// combined silencer `silencerKind`. A column or row outside the type's
// series raises error 9.
void SelectSize(std::int32_t type, std::int32_t col, std::int32_t row, std::int32_t silencerKind);
// B, H and L of the current type from Col and Row; types 8 to 10 keep them.
void SetSizeFromIndex();

std::int32_t MaxSizeColumn(std::int32_t type);
std::int32_t MaxSizeRow(std::int32_t type);

// m² of the current size.
double ControllerArea();
// Whether the current width/height pair exists.
bool SizeCombinationValid();
// Whether the current size can work at V m³/h and dP Pa.
bool OperatingPointValid(std::int32_t V, double dP);
// kg of the controller, of the combined silencer, or of both.
std::int32_t ControllerWeight(bool controllerPart, bool silencerPart);

bool SilencerFitsShape(std::int32_t kind);
bool SilencerFitsSize();
// mm of the current combined silencer.
std::int32_t SilencerLength();

}  // namespace vcx
