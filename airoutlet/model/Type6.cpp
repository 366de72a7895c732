/*
 * Computes the pressure, sound and octave constants of type 6 and corrects them for a closed
 * damper. Variants 0 and 1 follow the neck through shared formulas, while variant 2 reads plain
 * values by size and ignores the diameter. The correction works on values already computed and
 * reads the current selection, so it has to come after the coefficient functions and after
 * TypeSelection is filled.
 */
#include "airoutlet/model/Type6.h"

#include "airoutlet/model/NeckFamily.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/Type6Tables.h"
#include "platform/vberror.h"

using namespace type6_tables;
using neck_family::CheckIndex;

namespace {
constexpr int kVariants = 3;
constexpr int kNeckVariants = 2;  // variants 0 and 1
}  // namespace

double Type6PressureFactor(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                           std::int16_t neckDiameterMm) {
  // Both indexes are checked before any table is read; a bad one raises the subscript error.
  CheckIndex(variantIndex, kVariants);
  CheckIndex(sizeIndex, 4);
  if (variantIndex < kNeckVariants) {
    // The third argument tells the formula whether there are two necks, which is so for variant 1.
    return neck_family::PressureFactor(ForAir(kNeckPressure[variantIndex], supply)[sizeIndex],
                                       kBoxWidth[sizeIndex], variantIndex == 1, supply,
                                       neckDiameterMm);
  }
  // The plain tables start at variant 2, so the index is shifted: 2 - 2 = 0.
  return ForAir(kPlainPressure[variantIndex - kNeckVariants], supply)[sizeIndex];
}

void Type6SoundCoeffs(std::int16_t variantIndex, std::int16_t supply, std::int16_t sizeIndex,
                      std::int16_t neckDiameterMm, double& slope, double& intercept) {
  CheckIndex(variantIndex, kVariants);
  CheckIndex(sizeIndex, 4);
  if (variantIndex < kNeckVariants) {
    neck_family::SoundCoeffs(ForAir(kNeckSound[variantIndex], supply), sizeIndex, neckDiameterMm,
                             slope, intercept);
    return;
  }
  const SoundPair& pair = ForAir(kPlainSound[variantIndex - kNeckVariants], supply)[sizeIndex];
  slope = pair.slope;
  intercept = pair.intercept;
}

void Type6Matrix(std::int16_t variantIndex, std::int16_t supply, OctaveMatrix& octave) {
  CheckIndex(variantIndex, kVariants);
  neck_family::WriteOctaves(ForAir(kOctave[variantIndex], supply), octave);
}

void Type6Corrections(double& intercept, double& pressureFactor) {
  if (!neck_family::DamperFittedAndClosed()) return;
  // The search uses the neck number, not the diameter. Both tables are turned into spans so that
  // the conditional has one type even if their lengths differ.
  const DamperCorrection* c = neck_family::FindCorrection(
      OutletOptions.Supply != 0 ? std::span<const DamperCorrection>(kSupplyCorrections)
                                : std::span<const DamperCorrection>(kExtractCorrections),
      TypeSelection.VariantIndex, TypeSelection.SizeIndex, TypeSelection.NeckNumber);
  // The table covers every neck that the neck rules offer; anything else
  // is a configuration that cannot be built.
  if (!c) vb::Raise(vb::errSubscript);
  intercept = intercept + c->level;
  pressureFactor = pressureFactor * c->factor;
}
