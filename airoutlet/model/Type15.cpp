/*
 * Looks up the sound and pressure constants of type 15 and hands them to the caller through
 * reference parameters. The coefficient and damper functions each find one table row by variant,
 * size and the current neck diameter, then take its extract or supply half.
 * TypeSelection.NeckDiameterMm must therefore be set before they are called. The damper functions
 * change the values they receive, so the coefficients have to be fetched first.
 */
#include "airoutlet/model/Type15.h"

#include "airoutlet/model/NeckFamily.h"
#include "airoutlet/model/Type15Tables.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"

using namespace type15_tables;

namespace {

// The row of the variant and size; for variant 8 the row of the current
// neck diameter where the size has one, else the size's row for any other
// neck. No row is a configuration without constants: error 9, rather than
// leaving the previous outlet's values in place.
const Type15Coefficients& CoefficientRow(std::int16_t variant, std::int16_t size) {
  const Type15Coefficients* general = nullptr;
  for (const Type15Coefficients& row : kCoefficients) {
    // A row can serve a range of variants, but just one size.
    if (variant < row.firstVariant || variant > row.lastVariant || row.size != size) continue;
    if (row.neckMm == 0) {
      // Neck 0 marks the row for other necks. It is only remembered, since a row for the exact
      // diameter may still follow; the result does not depend on which comes first.
      general = &row;
    } else if (row.neckMm == TypeSelection.NeckDiameterMm) {
      return row;
    }
  }
  // Raise must not return, because the pointer is dereferenced next.
  if (!general) vb::Raise(vb::errSubscript);
  return *general;
}

const Type15DamperRow& DamperRow(std::int16_t variant, std::int16_t size) {
  if (variant != 8) vb::Raise(vb::errSubscript);
  const Type15DamperRow* general = nullptr;
  for (const Type15DamperRow& row : kDamper) {
    // Same choice as for the coefficients: an exact neck wins over the general row.
    if (row.size != size) continue;
    if (row.neckMm == 0) {
      general = &row;
    } else if (row.neckMm == TypeSelection.NeckDiameterMm) {
      return row;
    }
  }
  if (!general) vb::Raise(vb::errSubscript);
  return *general;
}

void Assign(const SoundAndPressure& values, double& slope, double& intercept,
            double& pressureFactor) {
  slope = values.slope;
  intercept = values.intercept;
  pressureFactor = values.pressureFactor;
}

void ApplyDamper(const LevelAndFactor& correction, double& intercept, double& pressureFactor) {
  // CInt rounds halves to even: 2.5 adds 2, 5.5 adds 6 and 0.1 adds nothing.
  intercept = intercept + vb::CInt(correction.level);
  pressureFactor = pressureFactor * vb::Round(correction.factor, 1);
}

}  // namespace

void Type15Matrix(std::int16_t variantIndex, std::int16_t supply, OctaveMatrix& octave) {
  neck_family::WriteOctaves(ForAir(kOctave[variantIndex >= 8 ? 1 : 0], supply), octave);
}

void Type15ExtractCoeffs(std::int16_t variantIndex, std::int16_t sizeIndex, double& slope,
                         double& intercept, double& pressureFactor) {
  Assign(CoefficientRow(variantIndex, sizeIndex).extract, slope, intercept, pressureFactor);
}

void Type15SupplyCoeffs(std::int16_t variantIndex, std::int16_t sizeIndex, double& slope,
                        double& intercept, double& pressureFactor) {
  Assign(CoefficientRow(variantIndex, sizeIndex).supply, slope, intercept, pressureFactor);
}

void Type15ExtractDamperCorrection(std::int16_t variantIndex, std::int16_t sizeIndex,
                                   double& intercept, double& pressureFactor) {
  ApplyDamper(DamperRow(variantIndex, sizeIndex).extract, intercept, pressureFactor);
}

void Type15SupplyDamperCorrection(std::int16_t variantIndex, std::int16_t sizeIndex,
                                  double& intercept, double& pressureFactor) {
  ApplyDamper(DamperRow(variantIndex, sizeIndex).supply, intercept, pressureFactor);
}

double SizeConstant(std::int16_t sizeIndex) {
  // An index outside the table yields 0 instead of an error, unlike the row lookups.
  if (sizeIndex < 0 || sizeIndex > 6) return 0;
  return kSizeConstant[sizeIndex];
}
