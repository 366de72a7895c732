#include "airoutlet/core/UpdatePrices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "airoutlet/core/PositionSection.h"
#include "airoutlet/core/Start.h"
#include "airoutlet/model/OrderCode.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/PriceList.h"
#include "foundation/PriceListHeader.h"
#include "foundation/PositionTotal.h"
#include "foundation/ProgramContext.h"
#include "foundation/Repricing.h"
#include "foundation/modIniIO.h"
#include "platform/console.h"
#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace {

using repricing::DamagedPosition;

// The lines of the position being priced, read once by the run (nullptr
// outside a position's price): its keys are looked up there.
const IniSectionView* g_position = nullptr;

// A key of the position `section` (the one being priced).
std::string Value(const std::string& section, const char* key, const char* def = "") {
  if (g_position && g_position->Current()) return std::string(g_position->Get(key, def));
  return IniGetValue(section, key, def, 0, gProjectFile);
}

// What every price depends on, read once before the first position.
double g_factor = 1;
int g_decimals = 2;

// The price text of a value, when the price format holds it: fifteen
// significant digits at most, so that what is written is what was
// computed.
std::string PriceText(double value, int decimals, const char* what) {
  const double limit = 1e15 / vb::PowerOfTen(decimals < 0 ? 0 : decimals);
  if (!std::isfinite(value) || std::fabs(value) >= limit)
    throw DamagedPosition(std::string(what) + " beyond the price format");
  return PositionPriceText(value, decimals);
}

// The first parts of an order code, separated by "-" as Split cuts them
// (an empty code has no part at all), cut in one pass over the code: every
// position compares several of two codes.
class CodeParts {
 public:
  explicit CodeParts(std::string_view code) {
    if (code.empty()) return;
    size_t from = 0;
    for (size_t i = 0; i < code.size() && count_ < kParts; ++i)
      if (code[i] == '-') {
        parts_[count_++] = code.substr(from, i - from);
        from = i + 1;
      }
    if (count_ < kParts) parts_[count_++] = code.substr(from);
  }
  // Part i (from 0); nothing when the code has fewer parts.
  std::optional<std::string_view> operator[](size_t i) const {
    if (i >= count_) return std::nullopt;
    return parts_[i];
  }

 private:
  // Enough for the last part any check compares.
  static constexpr size_t kParts = 8;
  std::string_view parts_[kParts];
  size_t count_ = 0;
};

// The decoding reads a code leniently (the last size or variant whose text
// a part starts with), so a damaged code can read as another outlet. The
// parts the type, the size and the variant decide must come back as the
// builder writes them for what was read; the finish, neck and box parts
// depend on more than the price does and are not compared.
void CheckDecodedCode(const std::string& stored, std::int16_t typeId, std::int16_t variant, std::int16_t size,
                      std::int16_t neck, std::int16_t supply, std::int16_t round, std::int16_t grid) {
  if (typeId < 6 || typeId > 15) return;
  OutletOptionsRecord& o = OutletOptions;
  const std::int16_t savedRound = o.RoundShape;
  const std::int16_t savedGrid = o.GridSize;
  o.RoundShape = round;
  o.GridSize = grid;
  const std::string rebuilt = BuildOrderKey(typeId, variant, size, neck, supply, round, grid);
  o.RoundShape = savedRound;
  o.GridSize = savedGrid;
  // Types 6, 14 and 15: type (and mounting), size, variant; types 7 to 13:
  // type, first size field, size, then the variant behind the finish (and
  // the air direction, the blade count).
  const bool layered = typeId >= 7 && typeId <= 13;
  const size_t variantPart = !layered ? 3 : typeId <= 8 ? 4 : typeId <= 10 ? 5 : 6;
  const size_t compared[] = {0, 1, layered ? size_t{2} : size_t{1}, variantPart};
  const CodeParts storedParts(stored), rebuiltParts(rebuilt);
  for (size_t i : compared) {
    const std::optional<std::string_view> a = storedParts[i], b = rebuiltParts[i];
    if (!a || !b || *a != *b)
      throw DamagedPosition("order code " + stored + " does not read back (read as " + rebuilt + ")");
  }
}

// The stored inputs say what the order code cannot: the grid list choice
// and the front finish. Without them, or with a grid choice that is no
// entry of the list, the price would be another outlet's.
// Whether a text is digits alone.
bool Digits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The front finish the price depends on, for every type: the inputs must
// reach its field, and the field must be empty (the standard front), the
// "~" of no choice, or a kind of finish (1 to 8; V1.0 stores its code 0
// to 8), its digits alone before any "*". A garbage string read as a
// finish gave another outlet's price.
void CheckFrontField(const std::string& inputs, const std::string& version) {
  const bool old = version == "V1.0";
  const int n = old ? 5 : 4;
  if (static_cast<int>(std::count(inputs.begin(), inputs.end(), ',')) < n - 1)
    throw DamagedPosition("inputs string \"" + inputs + "\" has no front finish field");
  const std::string field = InputsField(inputs, n);
  if (field.empty() || (!old && field[0] == '~')) return;
  const std::string_view kind = std::string_view(field).substr(0, old ? std::string::npos : field.find('*'));
  if (!Digits(kind) || kind.size() > 2 || std::stoi(std::string(kind)) > 8)
    throw DamagedPosition("inputs string \"" + inputs + "\" has no front finish (" + field + ")");
}

void CheckInputs(const std::string& inputs, std::int16_t typeId, const std::string& version) {
  if (inputs.empty()) throw DamagedPosition("inputs string empty");
  CheckFrontField(inputs, version);
  if (typeId >= 7 && typeId <= 13) {
    const std::string grid = InputsField(inputs, 3);
    if (grid.size() != 1 || grid[0] < '0' || grid[0] > '4')
      throw DamagedPosition("inputs string without a grid choice (" + grid + ")");
  }
}

// The list price of a stored position, -1 when the list has none.
std::int32_t ListPrice(const std::string& section) {
  std::int16_t typeId = 0, variant = -1, size = -1, supply = -1, ceiling = -1, round = 0, grid = 0;
  const std::string code = Value(section, "BEST");
  DecodeOrderCodeOf(code, Value(section, "TYP"), typeId, variant, size, supply, ceiling, round,
                    grid);
  // A code that does not fit its type's layout leaves the variant or the
  // size unknown; pricing it would price something else.
  if (typeId < 2 || typeId > 15 || variant < 0 || size < 0)
    throw DamagedPosition("order code does not decode (TYP=" + Value(section, "TYP") + ", BEST=" +
                          Value(section, "BEST") + ")");
  const std::int16_t neck = vb::CInt(vb::Val(Value(section, "STUT", "0")));
  CheckDecodedCode(code, typeId, variant, size, neck, supply, round, grid);
  const std::string sizeKey = Value(section, "Size");
  if (!sizeKey.empty() && (typeId == 4 || typeId == 5)) size = vb::CInt(vb::Val(sizeKey));
  // The order code of types 7 to 13 cannot tell a grid from a nominal
  // size of 600 or 800; the grid list choice of the stored inputs can.
  const std::string inputs = Value(section, "Eingaben");
  const std::string version = Value(section, "Version");
  CheckInputs(inputs, typeId, version);
  if (typeId >= 7 && typeId <= 13) grid = static_cast<std::int16_t>(GridSizeOfInputs(inputs));
  // The order code writes the standard front as "ST", which does not
  // read back as a kind; the stored inputs hold the kind as chosen.
  OutletOptions.FrontColourKind =
      FrontColourKindOfInputs(inputs, version, OutletOptions.FrontColourKind);
  return ConfigurationPrice(typeId, variant, size, neck, OutletOptions.FrontColourKind,
                            OutletOptions.BoxColourKind, grid, round, supply);
}

// Both prices of a position, computed before either is written.
repricing::Prices PricePositionFrom(const std::string& section, const IniSectionView& lines) {
  struct Position {
    explicit Position(const IniSectionView& lines) { g_position = &lines; }
    ~Position() { g_position = nullptr; }
  } position(lines);
  const std::int32_t price = ListPrice(section);
  const std::int32_t quantity = repricing::PositionQuantity(lines);
  if (price < 0) {
    // A list cut short may have lost the price: the position keeps its own.
    if (const std::string where = PriceListCutWhere(); !where.empty())
      throw DamagedPosition(PriceListCutProblemText(where));
    return {};  // no price for the configuration
  }
  // The total is the quantity times the unit price as written.
  const std::string unit = PriceText(price / g_factor, g_decimals, "unit price");
  return {unit, PriceText(PositionTotal(vb::Val(unit), quantity, g_decimals), g_decimals, "total")};
}

repricing::Prices PricePosition(const std::string& section) {
  IniSectionView lines;
  IniReadSection(section, gProjectFile, lines);
  return PricePositionFrom(section, lines);
}

const repricing::Program& AirOutletRun() {
  static const repricing::Program run{.name = "ARX_DIM",
                                      .ownsPosition = [](const std::string& s) { return IsOwnPositionName(s); },
                                      .price = PricePosition,
                                      .priceFrom = PricePositionFrom,
                                      .prepare =
                                          [] {
                                            g_factor = PriceFactor();
                                            g_decimals = PriceDecimals();
                                          },
                                      .pricesFrom = AirOutletPriceSection,
                                      .totalFirst = true};
  return run;
}

}  // namespace

bool AirOutletPriceSection(std::string_view section) {
  return section == "DRALL2006" || section.starts_with("XA2");
}

std::vector<std::string> RepricePositions(std::vector<std::string>* problems) {
  std::vector<std::string> unpriced, lines;
  if (!repricing::RepricePositions(AirOutletRun(), unpriced, lines)) lines.push_back(gProjectFile + ": cannot be written");
  if (problems) problems->insert(problems->end(), lines.begin(), lines.end());
  return unpriced;
}

RepricingExit RunRepricing() { return static_cast<RepricingExit>(repricing::Run(AirOutletRun())); }

void UpdatePrices() { RunRepricing(); }
