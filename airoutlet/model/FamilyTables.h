/*
 * Holds one set of arrays per outlet family, in which the same size index selects the area, the
 * step slope and the step offset that belong together. A size added to or moved in one array
 * therefore has to change in the family's others as well. The areas convert between volume flow
 * and velocity, and each slope and offset pair describes the line that StepIndex solves for a
 * flow. The arrays carry no range check, so an index must be below the family's length, which runs
 * from four to nine.
 */
#pragma once
// Family constants of the outlet types: effective areas, throw
// search bounds and step constants, as measured
// on the outlets. Plain data; the lookups that read it live beside it.
#include "airoutlet/model/ConstantTables.h"

namespace family_tables {

// Effective area in m² by size index.
inline constexpr double kAreaType15[] = {0.00398, 0.00576, 0.00948, 0.01559, 0.0212, 0.03713,
                                         0.04212};
inline constexpr double kAreaType14[] = {0.02072, 0.03816, 0.06607, 0.10625};
inline constexpr double kAreaType6[] = {0.026403, 0.045188, 0.078058, 0.119803};
inline constexpr double kAreaType7And8[] = {0.0175, 0.0287, 0.0509, 0.0814};
// Supply and extract air have separate areas here, the extract one being larger at each size. At
// index 0, 100 m³/h gives about 4.4 m/s for supply but 2.0 m/s for extract, so mixing them up
// shifts all results based on velocity.
inline constexpr double kAreaType9And10Supply[] = {0.0063, 0.0181, 0.03001, 0.04766, 0.09119};
inline constexpr double kAreaType9And10Extract[] = {0.0141, 0.03185, 0.05282, 0.08387, 0.16047};
inline constexpr double kAreaType13Supply[] = {0.012206, 0.027855, 0.047573, 0.072611, 0.12394};
inline constexpr double kAreaType13Extract[] = {0.020664, 0.046872, 0.079632, 0.122976, 0.21168};
inline constexpr double kAreaType11And12Supply[] = {0.009389, 0.024412, 0.030515, 0.036618,
                                                    0.046946, 0.054771, 0.062595, 0.097023,
                                                    0.112672};
inline constexpr double kAreaType11And12Extract[] = {0.017136, 0.041328, 0.05166, 0.061992,
                                                     0.078624, 0.091728, 0.104832, 0.165312,
                                                     0.19152};

// Throw search bounds: ThrowLow1, ThrowHigh1, ThrowLow2, ThrowHigh2.
inline constexpr ThrowBounds kBoundsType15 = {0.5, 5.0, 1.0, 4.0};
// The four values are assigned by position, low before high in each pair, so a swapped pair would
// still compile. This family alone reaches up to 10.
inline constexpr ThrowBounds kBoundsType14 = {1.5, 10.0, 1.5, 10.0};
inline constexpr ThrowBounds kBoundsType6 = {0.5, 5.0, 0.5, 4.0};
inline constexpr ThrowBounds kBoundsType7And8 = {0.5, 5.0, 0.5, 4.0};
inline constexpr ThrowBounds kBoundsType9And10 = {0.5, 5.0, 0.5, 4.0};
inline constexpr ThrowBounds kBoundsType13 = {0.5, 5.0, 0.5, 4.0};
inline constexpr ThrowBounds kBoundsType11And12 = {0.5, 5.0, 0.5, 4.0};

// Step constants by size index: slope and offset.
inline constexpr double kStepSlopeType15[] = {-0.982, -0.672, -0.408, -0.247, -0.181, -0.103,
                                              -0.091};
inline constexpr double kStepOffsetType15[] = {25, 24, 18, 14, 13, 10, 13};
inline constexpr double kStepSlopeType14[] = {-0.18, -0.146154, -0.072414, -0.045361};
inline constexpr double kStepOffsetType14[] = {8, 9, 11, 12};
inline constexpr double kStepSlopeType6[] = {-0.068, -0.033, -0.025, -0.02};
inline constexpr double kStepOffsetType6[] = {5, 4.5, 5.5, 6};
// At index 1 a temperature difference of 6 gives (-6 - 6) / -0.1029 + 0.1 = 116.7, hence a
// smallest flow of 117 m³/h. Slopes must stay negative for that flow to rise with the difference,
// and a zero slope raises a division error.
inline constexpr double kStepSlopeType7And8[] = {-0.1889, -0.1029, -0.0691, -0.0427};
inline constexpr double kStepOffsetType7And8[] = {5, 6, 7, 8.5};
// -0.8 / 3 is a floating-point division, about -0.2667.
inline constexpr double kStepSlopeType9And10[] = {-0.8 / 3, -0.064286, -0.025, -0.013889,
                                                  -0.010999};
inline constexpr double kStepOffsetType9And10[] = {8, 9, 5.5, 5, 5.5};
inline constexpr double kStepSlopeType13[] = {-0.2571, -0.2286, -0.088, -0.0452, -0.0255};
inline constexpr double kStepOffsetType13[] = {6, 20, 10, 7, 8};
// The slopes do not shrink steadily (-0.0294 is followed by -0.0487), so the order is that of the
// size index and must not be sorted.
inline constexpr double kStepSlopeType11And12[] = {-0.256, -0.0978, -0.033, -0.0294, -0.0487,
                                                   -0.0315, -0.0224, -0.0169, -0.0144};
inline constexpr double kStepOffsetType11And12[] = {20, 10, 7, 8, 6.5, 7.5, 10, 10, 11};

}  // namespace family_tables
