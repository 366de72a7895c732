/*
 * Binds the tables of type 13 to the shared plenum calculation through one constant description.
 * The areas must be stored before the pressure factor is asked for, and the corrections come last
 * because they change an existing intercept and factor.
 */
#include "airoutlet/model/Type13.h"

#include "airoutlet/model/PlenumFamily.h"
#include "airoutlet/model/Type13Tables.h"

using plenum_family::PlenumFamily;
using plenum_family::UnknownVariant;

namespace {

constexpr PlenumFamily<type13_tables::kSizes> kType13 = {
    type13_tables::kNeckVariants, type13_tables::kOctave,    type13_tables::kNeckPressure,
    type13_tables::kBoxWidth,     type13_tables::kNeckSound, &type13_tables::kFixedPressure,
    &type13_tables::kFixedSound,  UnknownVariant::kRefuse,
};

}  // namespace

void Type13Matrix(std::int16_t variantIndex, std::int16_t supply, OctaveMatrix& octave) {
  plenum_family::Matrix(kType13, variantIndex, supply, octave);
}

double Type13PressureFactor(std::int16_t variantIndex, std::int16_t supply,
                            std::int16_t sizeIndex, std::int16_t neckDiameterMm) {
  return plenum_family::PressureFactor(kType13, variantIndex, supply, sizeIndex, neckDiameterMm);
}

void Type13SoundCoeffs(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                       std::int16_t neckDiameterMm, double& slope, double& intercept) {
  plenum_family::SoundCoeffs(kType13, variantIndex, supply, sizeIndex, neckDiameterMm, slope,
                             intercept);
}

void Type13Corrections(double& intercept, double& pressureFactor) {
  // The air direction decides between the two tables, and the entry is found through the global
  // TypeSelection. If the neck is not in the row, the error comes before either reference is
  // changed.
  plenum_family::ApplyCorrections<DamperCorrection>(type13_tables::kSupplyCorrections,
                                                    type13_tables::kExtractCorrections, intercept,
                                                    pressureFactor);
}
