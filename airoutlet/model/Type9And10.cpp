/*
 * Binds the constant tables of two outlet types to one shared plenum calculation. Each type has a
 * constant record of its tables, and its matrix, pressure factor and sound functions hand that
 * record and their arguments unchanged to plenum_family. The damper corrections bypass the record:
 * they pass a supply and an extract table directly and take no variant or size as arguments.
 * Nothing is computed or stored here, so a change of formula belongs in the shared code and a
 * change of numbers in the tables.
 */
#include "airoutlet/model/Type9And10.h"

#include "airoutlet/model/PlenumFamily.h"
#include "airoutlet/model/Type9And10Tables.h"

using plenum_family::PlenumFamily;
using plenum_family::UnknownVariant;

namespace {

// The members are filled by position, so their order must follow PlenumFamily. kIgnore makes an
// unknown variant a quiet no-op; types 7 and 8 raise a subscript error for it instead.
constexpr PlenumFamily<type9_tables::kSizes> kType9 = {
    type9_tables::kNeckVariants, type9_tables::kOctave,         type9_tables::kNeckPressure,
    type9_tables::kBoxWidth,     type9_tables::kNeckSound,      &type9_tables::kFixedPressure,
    &type9_tables::kFixedSound,  UnknownVariant::kIgnore,
};

constexpr PlenumFamily<type10_tables::kSizes> kType10 = {
    type10_tables::kNeckVariants, type10_tables::kOctave,    type10_tables::kNeckPressure,
    type10_tables::kBoxWidth,     type10_tables::kNeckSound, &type10_tables::kFixedPressure,
    &type10_tables::kFixedSound,  UnknownVariant::kIgnore,
};

}  // namespace

void Type9Matrix(std::int16_t variantIndex, std::int16_t supply, OctaveMatrix& octave) {
  plenum_family::Matrix(kType9, variantIndex, supply, octave);
}

double Type9PressureFactor(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                           std::int16_t neckDiameterMm) {
  return plenum_family::PressureFactor(kType9, variantIndex, supply, sizeIndex, neckDiameterMm);
}

// The slope comes before the intercept here, while the corrections take the intercept first. Both
// are plain double references, so swapped arguments would still compile.
void Type9SoundCoeffs(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                      std::int16_t neckDiameterMm, double& slope, double& intercept) {
  plenum_family::SoundCoeffs(kType9, variantIndex, supply, sizeIndex, neckDiameterMm, slope,
                             intercept);
}

void Type9Corrections(double& intercept, double& pressureFactor) {
  // The supply table goes first and the extract table second; exchanged, each air direction would
  // get the other's correction.
  plenum_family::ApplyCorrections<DamperCorrectionFL>(type9_tables::kSupplyCorrections,
                                                      type9_tables::kExtractCorrections,
                                                      intercept, pressureFactor);
}

void Type10Matrix(std::int16_t variantIndex, std::int16_t supply, OctaveMatrix& octave) {
  plenum_family::Matrix(kType10, variantIndex, supply, octave);
}

double Type10PressureFactor(std::int16_t variantIndex, std::int16_t supply,
                            std::int16_t sizeIndex, std::int16_t neckDiameterMm) {
  return plenum_family::PressureFactor(kType10, variantIndex, supply, sizeIndex, neckDiameterMm);
}

void Type10SoundCoeffs(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                       std::int16_t neckDiameterMm, double& slope, double& intercept) {
  plenum_family::SoundCoeffs(kType10, variantIndex, supply, sizeIndex, neckDiameterMm, slope,
                             intercept);
}

void Type10Corrections(double& intercept, double& pressureFactor) {
  plenum_family::ApplyCorrections<DamperCorrectionFL>(type10_tables::kSupplyCorrections,
                                                      type10_tables::kExtractCorrections,
                                                      intercept, pressureFactor);
}
