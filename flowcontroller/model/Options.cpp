/*
 * Answers which drives, sensors, communication kinds, sleeves and add-ons a controller type
 * offers, and turns option indices into codes and texts. Most rules switch on the type in the
 * shared ControllerSizeData, and a few also read its Variant, CommKindIndex or InsulationShell, so
 * that state has to be set before a call. Codes come from small tables here; the texts are looked
 * up in the language file under a prefix plus the code.
 */
#include "flowcontroller/model/Options.h"

#include <array>
#include <initializer_list>

#include "flowcontroller/model/ControllerState.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

std::int32_t CurrentType() { return ControllerSizeData.Type; }

constexpr const char* kSensorCodes = "xx1D3D5D1S3S6S";
constexpr std::array<const char*, 7> kPressureRange = {"0", "100", "300", "500", "100", "300", "600"};
constexpr std::array<const char*, 7> kPressureMin = {"0", "10", "15", "25", "10", "30", "60"};

bool OneOf(std::int32_t type, std::initializer_list<std::int32_t> types) {
  for (std::int32_t t : types)
    if (t == type) return true;
  return false;
}

}  // namespace

std::int32_t DriveOptionCount() {
  switch (CurrentType()) {
    case kXT1:
    case kXN2:
    case kXTL1:
    case kXPpro:
    case kXTpro:
      return 3;
    case kXTE1:
    case kXNE1:
      return 1;
    default:
      // Loops run from 0 to this index inclusive, so -1 makes them run zero times.
      return -1;
  }
}

std::string DriveCode(std::int32_t i) {
  switch (CurrentType()) {
    case kXT1:
    case kXN2:
      return "M" + std::to_string(i);
    case kXTE1:
    case kXNE1:
      return "E" + std::to_string(i);
    case kXTL1:
      return "L" + std::to_string(i);
    case kXPpro:
    case kXTpro:
      // Mid counts from 1 and each code fills two places: i = 2 starts at 5 and gives "FC", while
      // i = 0 gives "N ", which Trim shortens to "N".
      return vb::Trim(vb::Mid("N FOFCQ ", 2 * i + 1, 2));
    default:
      return {};
  }
}

std::string DriveText(const std::string& code) { return LngText("txtmot" + code); }

std::string DriveShortText(const std::string& code) { return LngTextOrEmpty("shomot" + code); }

bool SensorAllowed(std::int32_t type, std::int32_t i) {
  if (type == kXPpro) return i >= 1 && i <= 6;
  if (type == kXTpro) return i == 2 || i == 5;
  return false;
}

// Sensor 1 starts at place 3, "1D"; index 7 would start at 15, past the 14 characters, and gives
// an empty string.
std::string SensorCode(std::int32_t i) { return vb::Mid(kSensorCodes, 2 * i + 1, 2); }

std::string SensorText(const std::string& code) { return LngText("txtsens" + code); }

std::string PressureRangeText(std::int32_t i) {
  // The range check also keeps a negative index from becoming a huge size_t.
  return i >= 1 && i <= 6 ? kPressureRange[static_cast<std::size_t>(i)] : "0";
}

std::string PressureMinText(std::int32_t i) {
  return i >= 1 && i <= 6 ? kPressureMin[static_cast<std::size_t>(i)] : "0";
}

bool CommKindAllowed(std::int32_t i) { return CurrentType() == kXTup && i >= 1 && i <= 5; }

std::string CommKindText(std::int32_t i) { return LngText("txtKomm" + std::to_string(i)); }

std::string CommKindCode(std::int32_t i) { return LngTextOrEmpty("shoKomm" + std::to_string(i)); }

bool SleeveAllowed(std::int32_t i) {
  if (CurrentType() != kXTL1) return i == 0;
  // Sleeve 1 goes with every drive of this type, so it is settled before the drive is looked at.
  if (i == 1) return true;
  // No sleeve and the pipe sleeve only with the hand-operated drive.
  return (i == 0 || i == 2) && ControllerSizeData.Variant == "L0";
}

bool LipSealAllowed() { return OneOf(CurrentType(), {kXT1, kXTE1, kXPpro, kXTpro, kXTup}); }

bool LipSealStandard() { return CurrentType() == kXTL1; }

bool MotorCoverAllowed() { return OneOf(CurrentType(), {kXPpro, kXTpro, kXTup}); }

bool HasCasingRadiation() { return CurrentType() != kXTL1; }

double InsulationReduction() {
  // Without the shell the type does not matter.
  if (InsulationShell == 0) return 0;
  if (OneOf(CurrentType(), {kXT1, kXTE1, kXPpro, kXTpro, kXTup})) return 18;
  if (CurrentType() == kXN2) return 6;
  return 0;
}

bool EilliAllowed() { return OneOf(CurrentType(), {kXT1, kXN2, kXTE1, kXTL1, kXPpro, kXTpro, kXTup}); }

bool EilliApplies() {
  switch (CurrentType()) {
    case kXT1:
    case kXTE1:
    case kXTL1:
    case kXPpro:
    case kXTpro:
      return true;
    case kXN2:
      return ControllerSizeData.Variant == "M0";
    case kXTup:
      return CommKindIndex == 1 || CommKindIndex == 2;
    default:
      return false;
  }
}

}  // namespace vcx
