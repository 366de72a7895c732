#pragma once
// The order code of a silencer position (key BEST), parts separated by
// "-". Other programs read it (the tender text tool splits it into the
// parameters of its templates), so its layout is a file format:
//
//   series QLM: series and thickness, splitter count, width, height,
//     length, "L" with perforated sheet, "C" for seal class 3 then "2" for
//     pressure class 2, and for a profile other than 33 mm "S", the
//     profile and "N" (split in width) or "Ü" (stacked in height):
//     QLM100-4-1200-1500-2000-L-C2-S40N, QLM100-4-1200-1500-2000---
//   series QN: series and thickness, height, length, "L" with perforated
//     sheet: QN200-900-1500-L (the splitter count is the section's KA).
#include <cstdint>
#include <string>
#include <string_view>

namespace snx {

// What the code is made of: the type and thickness cells of the position
// row ("QLM", "100" with any mark behind the number), the row's counts and
// dimensions, and the split state the position store computed. The
// options come from SilencerOptions (SeriesQLM, PerforatedSheet,
// SealClass3, PressureClass2, ProfileNumber).
struct OrderCodeParts {
  std::string type;
  std::string thickness;
  std::int32_t count = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t length = 0;
  bool splitInWidth = false;
  bool stackedInHeight = false;
};
std::string BuildOrderCode(const OrderCodeParts& parts);

// Reads key BEST of the section of gProjectFile back into the values of a
// configuration. Besides what the builder writes it accepts the older
// option forms "III" and "B" (seal class 3) and "Dr2" (pressure class 2).
// The width is left as it was for a QN code; the splitter count of a QN
// code is the section's key KA (1 when missing).
void DecodeOrderCode(const std::string& section, std::int32_t& kd, std::int32_t& height,
                     std::int32_t& length, std::int16_t& perforatedSheet, std::int16_t& seriesQLM,
                     std::int16_t& uCaps, std::int32_t& count, std::int32_t& width,
                     std::int16_t& sealClass3, std::int16_t& pressureClass2,
                     std::int32_t& profileNumber);

// Whether a stored order code reads back as the builder (or an older
// program version) wrote it: "QLM" or "QN", a thickness of 100 or 200 mm,
// each count and dimension a whole number of at most kMaxStoredDimension
// (a count at most kMaxStoredCount) and above 0, and only the option texts
// the decoder knows. `kaKey` is the section's key KA (the splitter count
// of a QN code). When false, `why` says what does not fit.
inline constexpr std::int32_t kMaxStoredDimension = 99999;
inline constexpr std::int32_t kMaxStoredCount = 999;
bool IsReadableOrderCode(std::string_view code, std::string_view kaKey, std::string& why);

// A stored order code checked as IsReadableOrderCode checks it and, when
// readable, decoded as DecodeOrderCode decodes it, in one pass over the
// code where it stands (a re-pricing run reads one for every position).
// The width of a QN code stays as it was; the count is then `kaKey`.
struct StoredOrderCode {
  std::int32_t kd = 0, height = 0, length = 0, count = 0, width = 0, profileNumber = 33;
  std::int16_t perforatedSheet = 0, seriesQLM = 0, uCaps = 0, sealClass3 = 0, pressureClass2 = 0;
};
bool ReadStoredOrderCode(std::string_view code, std::string_view kaKey, StoredOrderCode& decoded, std::string& why);

}  // namespace snx
