/*
 * Binds the coefficient tables of types 11 and 12 to the calculation they share with other plenum
 * families. Each type has one constant description, which the functions hand on together with the
 * caller's variant, air direction, size and neck diameter. The pressure factor depends on areas
 * stored beforehand, and the corrections modify results that must already exist. The order is
 * therefore areas, then factor and sound coefficients, then corrections.
 */
#include "airoutlet/model/Type11And12.h"

#include "airoutlet/model/PlenumFamily.h"
#include "airoutlet/model/Type11And12Tables.h"

using plenum_family::PlenumFamily;
using plenum_family::UnknownVariant;

namespace {

// The members are filled by position, so the tables must stay in the order in which PlenumFamily
// declares them. The two fixed tables go in as addresses, which a constexpr object can hold only
// because those tables have static storage.
constexpr PlenumFamily<type11_tables::kSizes> kType11 = {
    type11_tables::kNeckVariants, type11_tables::kOctave,    type11_tables::kNeckPressure,
    type11_tables::kBoxWidth,     type11_tables::kNeckSound, &type11_tables::kFixedPressure,
    &type11_tables::kFixedSound,  UnknownVariant::kRefuse,
};

constexpr PlenumFamily<type12_tables::kSizes> kType12 = {
    type12_tables::kNeckVariants, type12_tables::kOctave,    type12_tables::kNeckPressure,
    type12_tables::kBoxWidth,     type12_tables::kNeckSound, &type12_tables::kFixedPressure,
    &type12_tables::kFixedSound,  UnknownVariant::kRefuse,
};

}  // namespace

void Type11Matrix(std::int16_t variantIndex, const OutletOptionsRecord& options,
                  OctaveMatrix& octave) {
  // Only the air direction is taken from the record; the other options do not reach the shared
  // function.
  plenum_family::Matrix(kType11, variantIndex, options.Supply, octave);
}

double Type11PressureFactor(std::int16_t variantIndex, std::int16_t supply,
                            std::int16_t sizeIndex, std::int16_t neckDiameterMm) {
  return plenum_family::PressureFactor(kType11, variantIndex, supply, sizeIndex, neckDiameterMm);
}

void Type11SoundCoeffs(std::int16_t variantIndex, std::int16_t supply,
                       std::int16_t sizeIndex, std::int16_t neckDiameterMm,
                       double& slope, double& intercept) {
  plenum_family::SoundCoeffs(kType11, variantIndex, supply, sizeIndex, neckDiameterMm, slope,
                             intercept);
}

void Type11Corrections(double& intercept, double& pressureFactor) {
  // The call passes no variant, size or neck: these come from TypeSelection, and the air direction
  // comes from OutletOptions. Both must describe the outlet whose intercept and factor are passed
  // in, or the wrong table entry is applied.
  plenum_family::ApplyCorrections<DamperCorrection>(type11_tables::kSupplyCorrections,
                                                    type11_tables::kExtractCorrections, intercept,
                                                    pressureFactor);
}

void Type12Matrix(std::int16_t variantIndex, const OutletOptionsRecord& options,
                  OctaveMatrix& octave) {
  plenum_family::Matrix(kType12, variantIndex, options.Supply, octave);
}

double Type12PressureFactor(std::int16_t variantIndex, std::int16_t supply,
                            std::int16_t sizeIndex, std::int16_t neckDiameterMm) {
  return plenum_family::PressureFactor(kType12, variantIndex, supply, sizeIndex, neckDiameterMm);
}

void Type12SoundCoeffs(std::int16_t variantIndex, std::int16_t supply,
                       std::int16_t sizeIndex, std::int16_t neckDiameterMm,
                       double& slope, double& intercept) {
  plenum_family::SoundCoeffs(kType12, variantIndex, supply, sizeIndex, neckDiameterMm, slope,
                             intercept);
}

void Type12Corrections(double& intercept, double& pressureFactor) {
  plenum_family::ApplyCorrections<DamperCorrection>(type12_tables::kSupplyCorrections,
                                                    type12_tables::kExtractCorrections, intercept,
                                                    pressureFactor);
}
