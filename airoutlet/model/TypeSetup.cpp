/*
 * Loads the two shared records with one outlet configuration. SetupType first writes the
 * selection, neck diameter, neck area and jet factor, then branches on the type id to copy the
 * family's constants and run its pressure, sound and octave functions. The two Run helpers differ
 * in the order of those functions; both read the selection back from TypeSelection and the air
 * direction from OutletOptions, so both records must be filled before they run. An error part-way
 * leaves the fields written so far in place.
 */
#include "airoutlet/model/TypeSetup.h"

#include <cmath>
#include <span>

#include "airoutlet/model/FamilyTables.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/Type11And12.h"
#include "airoutlet/model/Type13.h"
#include "airoutlet/model/Type14.h"
#include "airoutlet/model/Type15.h"
#include "airoutlet/model/Type6.h"
#include "airoutlet/model/Type7And8.h"
#include "airoutlet/model/Type9And10.h"
#include "foundation/PARALIST.h"
#include "platform/vbruntime.h"

TypeSelectionRecord TypeSelection;
TypeConstantsRecord TypeConstants;

namespace {

using namespace family_tables;

// Step 6: the family's effective area, throw bounds and step constants.
// The area lookup comes first, so a size outside the family fails before
// anything of the family is set.
void SetFamilyConstants(std::span<const double> areas, const ThrowBounds& bounds,
                        std::span<const double> stepSlopes, std::span<const double> stepOffsets,
                        std::int16_t sizeIndex) {
  TypeConstants.EffectiveArea = ParaDbl(sizeIndex, areas);
  TypeConstants.ThrowLow1 = bounds.low1;
  TypeConstants.ThrowHigh1 = bounds.high1;
  TypeConstants.ThrowLow2 = bounds.low2;
  TypeConstants.ThrowHigh2 = bounds.high2;
  // The step lists are indexed by the same size as the areas, so a family needs an entry in all
  // three lists for each of its sizes.
  TypeConstants.StepSlope = ParaDbl(sizeIndex, stepSlopes);
  TypeConstants.StepOffset = ParaDbl(sizeIndex, stepOffsets);
}

// Families whose area lists depend on the air direction of the request.
std::span<const double> ByDirection(std::span<const double> supplyAreas,
                                    std::span<const double> extractAreas) {
  // Any nonzero flag counts as supply air, so both -1 and 1 select the first list.
  return OutletOptions.Supply != 0 ? supplyAreas : extractAreas;
}

// Step 7 of the families fed through necks whose tables run pressure
// factor, sound coefficients, octave matrix, corrections, in this order.
template <class PressureFn, class SoundFn, class MatrixFn, class CorrectionsFn>
void RunNeckFamilyTables(PressureFn pressureFactor, SoundFn soundCoeffs, MatrixFn matrix,
                         CorrectionsFn corrections) {
  const std::int16_t variant = TypeSelection.VariantIndex;
  const std::int16_t size = TypeSelection.SizeIndex;
  const std::int16_t d = TypeSelection.NeckDiameterMm;
  const std::int16_t supply = OutletOptions.Supply;
  // The table function can read TypeConstants.NeckArea besides its arguments, as the one of type 6
  // does, so the area must still be that of a single neck here.
  TypeConstants.PressureFactor = pressureFactor(variant, supply, size, d);
  soundCoeffs(variant, supply, size, d, TypeConstants.SoundSlope, TypeConstants.SoundIntercept);
  matrix(variant, supply, TypeConstants.OctaveCoefficients);
  // Corrections come last because they receive the intercept and pressure factor by name of the
  // record's fields: run earlier, their changes would be overwritten by the two table functions.
  corrections(TypeConstants.SoundIntercept, TypeConstants.PressureFactor);
}

// Step 7 of the families 7 to 13, whose tables run octave matrix, pressure
// factor, sound coefficients, corrections, in this order.
template <class MatrixFn, class PressureFn, class SoundFn, class CorrectionsFn>
void RunPlenumFamilyTables(MatrixFn matrix, PressureFn pressureFactor, SoundFn soundCoeffs,
                           CorrectionsFn corrections) {
  // The parameters stand in a different order than in RunNeckFamilyTables, so moving a family from
  // one helper to the other means reordering its arguments as well.
  const std::int16_t variant = TypeSelection.VariantIndex;
  const std::int16_t size = TypeSelection.SizeIndex;
  const std::int16_t d = TypeSelection.NeckDiameterMm;
  const std::int16_t supply = OutletOptions.Supply;
  matrix(variant, supply, TypeConstants.OctaveCoefficients);
  TypeConstants.PressureFactor = pressureFactor(variant, supply, size, d);
  soundCoeffs(variant, supply, size, d, TypeConstants.SoundSlope, TypeConstants.SoundIntercept);
  corrections(TypeConstants.SoundIntercept, TypeConstants.PressureFactor);
}

// The octave tables of types 11 and 12 take the options record itself.
void Type11MatrixOfDirection(std::int16_t variant, std::int16_t /*supply*/, OctaveMatrix& m) {
  // The unnamed parameter makes the signature fit the call in RunPlenumFamilyTables. It would
  // carry OutletOptions.Supply, which the record passed on already holds.
  Type11Matrix(variant, OutletOptions, m);
}
void Type12MatrixOfDirection(std::int16_t variant, std::int16_t /*supply*/, OctaveMatrix& m) {
  Type12Matrix(variant, OutletOptions, m);
}

}  // namespace

void SetupType(std::int16_t typeId, std::int16_t variantIndex, std::int16_t sizeIndex,
               std::int16_t supply, std::int16_t damperClosed, std::int16_t neckNumber) {
  TypeSelection.TypeId = typeId;
  TypeSelection.VariantIndex = variantIndex;
  TypeSelection.SizeIndex = sizeIndex;
  TypeSelection.NeckNumber = neckNumber;
  // A neck number past the type's list raises an error here. The four fields above are then new,
  // while the diameter, the neck area and the jet factor still belong to the previous
  // configuration.
  TypeSelection.NeckDiameterMm = NeckDiameter(typeId, variantIndex, neckNumber);

  const double d = TypeSelection.NeckDiameterMm;
  // atan(1) is a quarter of pi, so this is the circle area pi/4 * d² in mm², divided by 1000000 to
  // give m². A 200 mm neck gives 0.7854 * 40000 / 1000000 = 0.0314 m², and a diameter of 0 gives
  // an area of 0.
  TypeConstants.NeckArea = vb::Checked(std::atan(1.0) * (d * d) / 1000000.0);
  TypeConstants.JetFactor = OutletOptions.CeilingInstall != 0 ? 1.0 : std::sqrt(0.5);

  switch (typeId) {
    case 15:
      SetFamilyConstants(kAreaType15, kBoundsType15, kStepSlopeType15, kStepOffsetType15,
                         sizeIndex);
      // Type 15 follows the arguments, not the request's options.
      Type15Matrix(variantIndex, supply, TypeConstants.OctaveCoefficients);
      // One call delivers slope, intercept and pressure factor together, so it has to precede the
      // damper correction below, which works on two of these values.
      if (supply != 0) {
        Type15SupplyCoeffs(variantIndex, sizeIndex, TypeConstants.SoundSlope,
                           TypeConstants.SoundIntercept, TypeConstants.PressureFactor);
      } else {
        Type15ExtractCoeffs(variantIndex, sizeIndex, TypeConstants.SoundSlope,
                            TypeConstants.SoundIntercept, TypeConstants.PressureFactor);
      }
      // The closed damper matters for variant 8 alone; with any other variant the flag is ignored
      // and the coefficients stay as just set.
      if (damperClosed != 0 && variantIndex == 8) {
        if (supply != 0) {
          Type15SupplyDamperCorrection(8, sizeIndex, TypeConstants.SoundIntercept,
                                       TypeConstants.PressureFactor);
        } else {
          Type15ExtractDamperCorrection(8, sizeIndex, TypeConstants.SoundIntercept,
                                        TypeConstants.PressureFactor);
        }
      }
      return;  // type 15 never doubles the neck area
    case 14:
      SetFamilyConstants(kAreaType14, kBoundsType14, kStepSlopeType14, kStepOffsetType14,
                         sizeIndex);
      RunNeckFamilyTables(Type14PressureFactor, Type14SoundCoeffs, Type14Matrix,
                          Type14Corrections);
      break;
    case 6:
      SetFamilyConstants(kAreaType6, kBoundsType6, kStepSlopeType6, kStepOffsetType6,
                         sizeIndex);
      RunNeckFamilyTables(Type6PressureFactor, Type6SoundCoeffs, Type6Matrix, Type6Corrections);
      break;
    case 7:
    case 8:
      SetFamilyConstants(kAreaType7And8, kBoundsType7And8, kStepSlopeType7And8,
                         kStepOffsetType7And8, sizeIndex);
      // Both ids share the area, bounds and step lists set above and differ only in the functions
      // that are run.
      if (typeId == 7) {
        RunPlenumFamilyTables(Type7Matrix, Type7PressureFactor, Type7SoundCoeffs,
                              Type7Corrections);
      } else {
        RunPlenumFamilyTables(Type8Matrix, Type8PressureFactor, Type8SoundCoeffs,
                              Type8Corrections);
      }
      break;
    case 9:
    case 10:
      // The direction changes the areas but not the bounds or step constants, which are single
      // lists for both directions.
      SetFamilyConstants(ByDirection(kAreaType9And10Supply, kAreaType9And10Extract),
                         kBoundsType9And10, kStepSlopeType9And10, kStepOffsetType9And10,
                         sizeIndex);
      if (typeId == 9) {
        RunPlenumFamilyTables(Type9Matrix, Type9PressureFactor, Type9SoundCoeffs,
                              Type9Corrections);
      } else {
        RunPlenumFamilyTables(Type10Matrix, Type10PressureFactor, Type10SoundCoeffs,
                              Type10Corrections);
      }
      break;
    case 13:
      SetFamilyConstants(ByDirection(kAreaType13Supply, kAreaType13Extract), kBoundsType13,
                         kStepSlopeType13, kStepOffsetType13, sizeIndex);
      RunPlenumFamilyTables(Type13Matrix, Type13PressureFactor, Type13SoundCoeffs,
                            Type13Corrections);
      break;
    case 11:
    case 12:
      SetFamilyConstants(ByDirection(kAreaType11And12Supply, kAreaType11And12Extract),
                         kBoundsType11And12, kStepSlopeType11And12, kStepOffsetType11And12,
                         sizeIndex);
      if (typeId == 11) {
        RunPlenumFamilyTables(Type11MatrixOfDirection, Type11PressureFactor, Type11SoundCoeffs,
                              Type11Corrections);
      } else {
        RunPlenumFamilyTables(Type12MatrixOfDirection, Type12PressureFactor, Type12SoundCoeffs,
                              Type12Corrections);
      }
      break;
    default:
      // Any other id keeps the previous outlet's constants.
      return;
  }

  // Step 8: the double-neck variant. The pressure factor above used the
  // single neck area; the octave spectrum uses the doubled one.
  switch (typeId) {
    // Ids 8, 10 and 12 are left out although they share their constants with 7, 9 and 11: their
    // variant 1 keeps the single area.
    case 6:
    case 7:
    case 9:
    case 11:
    case 13:
    case 14:
      // This has to follow the family tables, since doubling earlier would change the pressure
      // factor. For a 180 mm neck the area goes from 0.02545 to 0.05089 m². Repeated calls do not
      // add up, because the area is computed afresh from the diameter at the start of each call.
      if (variantIndex == 1) TypeConstants.NeckArea = TypeConstants.NeckArea * 2;
      break;
    default:
      break;
  }
}
