/*
 * Supplies the constants of types 7 and 8 by binding each type's tables to one shared set of
 * plenum formulas. Each public function passes its family record and arguments on, so a change to
 * the shared formulas affects both types. The correction functions bypass the records and take
 * their damper tables directly; they alter values in place and so belong after the pressure and
 * sound functions.
 */
#include "airoutlet/model/Type7And8.h"

#include "airoutlet/model/PlenumFamily.h"
#include "airoutlet/model/Type7And8Tables.h"

using plenum_family::PlenumFamily;
using plenum_family::UnknownVariant;

namespace {

// The initialisers are matched by position, so their order must follow the members of
// PlenumFamily. The two fixed tables are passed by address, and kRefuse sets how a variant outside
// the tables is handled.
constexpr PlenumFamily<type7_tables::kSizes> kType7 = {
    type7_tables::kNeckVariants, type7_tables::kOctave,         type7_tables::kNeckPressure,
    type7_tables::kBoxWidth,     type7_tables::kNeckSound,      &type7_tables::kFixedPressure,
    &type7_tables::kFixedSound,  UnknownVariant::kRefuse,
};

// Same layout as the type 7 record with the tables of type 8. The size count is a template
// argument, so each record has the array lengths of its own type.
constexpr PlenumFamily<type8_tables::kSizes> kType8 = {
    type8_tables::kNeckVariants, type8_tables::kOctave,         type8_tables::kNeckPressure,
    type8_tables::kBoxWidth,     type8_tables::kNeckSound,      &type8_tables::kFixedPressure,
    &type8_tables::kFixedSound,  UnknownVariant::kRefuse,
};

}  // namespace

void Type7Matrix(std::int16_t variantIndex, std::int16_t supply, OctaveMatrix& octave) {
  plenum_family::Matrix(kType7, variantIndex, supply, octave);
}

double Type7PressureFactor(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                           std::int16_t neckDiameterMm) {
  // Variant, supply flag and size are all 16-bit integers, so the compiler would not notice if two
  // of them were swapped here.
  return plenum_family::PressureFactor(kType7, variantIndex, supply, sizeIndex, neckDiameterMm);
}

void Type7SoundCoeffs(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                      std::int16_t neckDiameterMm, double& slope, double& intercept) {
  // Slope and intercept are results: they go through as references and are filled by the shared
  // function.
  plenum_family::SoundCoeffs(kType7, variantIndex, supply, sizeIndex, neckDiameterMm, slope,
                             intercept);
}

void Type7Corrections(double& intercept, double& pressureFactor) {
  // The supply table goes first and the extract table second; exchanging them would give each air
  // direction the other's correction. The selected outlet is not passed in, so it has to be
  // current in the shared state.
  plenum_family::ApplyCorrections<DamperCorrection>(type7_tables::kSupplyCorrections,
                                                    type7_tables::kExtractCorrections, intercept,
                                                    pressureFactor);
}

void Type8Matrix(std::int16_t variantIndex, std::int16_t supply, OctaveMatrix& octave) {
  plenum_family::Matrix(kType8, variantIndex, supply, octave);
}

double Type8PressureFactor(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                           std::int16_t neckDiameterMm) {
  return plenum_family::PressureFactor(kType8, variantIndex, supply, sizeIndex, neckDiameterMm);
}

void Type8SoundCoeffs(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                      std::int16_t neckDiameterMm, double& slope, double& intercept) {
  plenum_family::SoundCoeffs(kType8, variantIndex, supply, sizeIndex, neckDiameterMm, slope,
                             intercept);
}

void Type8Corrections(double& intercept, double& pressureFactor) {
  // Takes the type 8 tables in the same order, supply before extract.
  plenum_family::ApplyCorrections<DamperCorrection>(type8_tables::kSupplyCorrections,
                                                    type8_tables::kExtractCorrections, intercept,
                                                    pressureFactor);
}
