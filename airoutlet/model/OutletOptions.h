#pragma once
// What the air outlet model takes from the program core: the options of
// the current request and the path of the open project file. The core fills
// both (the calculate command, the option handlers, the start-up); the
// model only reads them, except the order code parser, which sets some
// options of a stored position.
#include <cstdint>
#include <string>

#include "foundation/ProgramContext.h"  // gProjectFile: the open project file

// Flags hold -1 for true and 0 for false; any non-zero value counts as true.
struct OutletOptionsRecord {
  std::int16_t Supply = 0;          // supply air (optZu), else extract air (optAb)
  std::int16_t Damper = 0;          // a throttle damper is fitted
  std::int16_t DamperClosed = 0;    // the damper is set closed
  std::int16_t RoundShape = 0;      // shape filter 1 (round types)
  std::int16_t ShapeFilter = 0;     // shape filter 1 to 4; 0 before any choice
  std::int16_t CeilingInstall = 0;  // installed in the ceiling, else a free jet
  std::int16_t GridSize = 0;        // ceiling grid in mm: 0, 600, 625, 800, 825
  std::int16_t LipSeal = 0;
  std::int16_t WhiteBlades = 0;      // white standard blades, else black
  std::int32_t FrontColourKind = 0;  // front finish kind 1 to 8
  std::int16_t BoxColourKind = 0;    // box finish kind 0 (none), 1 or 2
  std::int32_t FrontRal = 0;         // RAL number of the front colour
  std::int32_t BoxRal = 0;           // RAL number of the box colour
};

// The options of the current request, one per process.
extern OutletOptionsRecord OutletOptions;
