#include "louvre/model/PriceList.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/PriceValueMemo.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/model/TypeDocuments.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace lvx {

PriceListInfoRecord PriceListInfo;

namespace {

const std::string& File() { return PriceListInfo.PriceFile; }

// Where the list taken by SetPriceFile ends when it was cut short, and
// whether a read since the last price began met what the cut took (its
// broken last line, or a key missing from a section that may have stood
// behind the end): a piece of a line is no price.
struct CutState {
  std::string file;
  PriceListCut cut;
  bool met = false;
  bool Applies() const { return cut.cut && file == File(); }
  // Notes a read of the key (found or not) that gives what the cut took.
  bool Lost(std::string_view section, std::string_view key, bool found) {
    if (!Applies() || !cut.Lost(section, key, found)) return false;
    met = true;
    return true;
  }
};

CutState& Cut() {
  static CutState state;
  return state;
}

std::string Value(const std::string& section, const std::string& key, const std::string& def = "") {
  return IniGetValue(section, key, def, 0, File());
}

// A size table as the price is looked up in it: the column of the first
// width breakpoint (key B) not below the width, the row named by the
// first height breakpoint (key H) not below the height, and the number at
// that column of the row. A missing B or H reads "0"; a list without any
// entry gives column 0 or the row "0".
struct SizeTable {
  ListEntries widths;
  ListEntries heights;  // the names of the rows
  // The text of each row with the 0 behind it, once read.
  std::vector<std::optional<std::string>> rows;
  // The stored value of each cell (row * columns + column), read when
  // first asked for.
  std::vector<std::optional<std::int32_t>> cells;
};

// The price list's values and size tables, each read once for as long as
// the list's cached contents stay as they are: a re-pricing run prices
// every position from the same few tables and surcharges.
class PriceListMemo {
 public:
  // Emptied when the list is another or was read again (or put into);
  // each price asks once, before it reads.
  PriceListMemo& Check() {
    Cut().met = false;
    if (values_.Check(File())) tables_.clear();
    return *this;
  }
  // The value of the key, or "" when it (or the section) is missing or
  // the cut of the list took it.
  std::string_view Get(const std::string& section, std::string_view key) {
    const std::string* value = values_.Find(section, key);
    if (Cut().Lost(section, key, value != nullptr)) return {};
    return value ? std::string_view(*value) : std::string_view();
  }
  // The value of a cell; 0 when the table has none (a row short of the
  // column, a missing row, 0 put behind every row).
  std::int32_t TableValue(const std::string& section, double width, double height);

 private:
  SizeTable& Table(const std::string& section);

  PriceValueMemo values_;
  std::unordered_map<std::string, SizeTable> tables_;
};

PriceListMemo& Memo() {
  static PriceListMemo memo;
  return memo;
}

SizeTable& PriceListMemo::Table(const std::string& section) {
  if (auto it = tables_.find(section); it != tables_.end()) return it->second;
  const auto list = [&](std::string_view key) {
    const std::string* text = values_.Find(section, key);
    ListEntries entries = SplitListOnce(text ? *text : std::string("0"));
    if (entries.texts.empty()) entries = {{"0"}, {0}};
    return entries;
  };
  SizeTable t;
  t.widths = list("B");
  t.heights = list("H");
  t.rows.resize(t.heights.texts.size());
  t.cells.resize(t.widths.texts.size() * t.heights.texts.size());
  return tables_.emplace(section, std::move(t)).first->second;
}

std::int32_t PriceListMemo::TableValue(const std::string& section, double width, double height) {
  SizeTable& t = Table(section);
  const std::size_t column = EntryAtLeast(t.widths, width);
  const std::size_t row = EntryAtLeast(t.heights, height);
  // A table whose breakpoints or row the cut took has no price there.
  if (Cut().Applies()) {
    bool lost = false;
    for (const std::string_view key : {std::string_view("B"), std::string_view("H"), std::string_view(t.heights.texts[row])})
      lost = Cut().Lost(section, key, values_.Find(section, key) != nullptr) || lost;
    if (lost) return 0;
  }
  std::optional<std::int32_t>& cell = t.cells[row * t.widths.texts.size() + column];
  if (!cell) {
    std::optional<std::string>& text = t.rows[row];
    if (!text) {
      const std::string* value = values_.Find(section, t.heights.texts[row]);
      text = (value ? *value : std::string("0")) + " 0";
    }
    cell = NthNumber(static_cast<std::int16_t>(column), *text);
  }
  return *cell;
}

// A surcharge: "15%" raises the percentage, "40" the extra amount, each
// times the multiplier.
void AddSurcharge(std::string_view text, std::int32_t multiplier, std::int32_t& percent, std::int64_t& extra) {
  if (text.empty()) return;
  const double v = vb::Val(text);
  if (text.back() == '%')
    percent = vb::CLng(percent + multiplier * v);
  else
    extra = vb::CLng(static_cast<double>(extra) + multiplier * v);
}

std::string ComponentSection(std::int32_t type) {
  std::string section = TypeCode(type);
  if (type == 4 && LouvreSelection.InsectScreen) section += "-F";
  if (type == 5) section += LouvreSelection.BladeBearing != 0 ? "-M" : "-N";
  return section;
}

// The first N fields of a text between its separators, as views into it
// (empty for the fields it does not have): every position is decoded
// field by field, without a copy of each field.
template <std::size_t N>
std::array<std::string_view, N> Fields(std::string_view text, char separator) {
  std::array<std::string_view, N> fields{};
  for (std::size_t i = 0, from = 0; i < N && from <= text.size(); ++i) {
    const std::size_t at = std::min(text.find(separator, from), text.size());
    fields[i] = text.substr(from, at - from);
    from = at + 1;
  }
  return fields;
}

}  // namespace

void SetPriceFile(const std::string& path) {
  PriceListInfo = TakePriceListHeader(path);
  Cut() = {.file = path, .cut = path.empty() ? PriceListCut{} : FindPriceListCut(path)};
}

std::string PriceListCutWhere() { return Cut().Applies() ? Cut().cut.Where() : std::string(); }

bool PriceReadWhatTheCutLost() { return Cut().met; }

std::string PriceTitle() { return Value("GLOBAL", "TITEL", "?"); }

std::string PriceUnit() { return PriceListInfo.Unit; }

std::int16_t PriceDecimals() { return PriceListInfo.Decimals; }

double ConvertPrice(std::int32_t value) { return ConvertListPrice(value, PriceListInfo); }

std::int32_t ConfigurationPrice() {
  PriceListMemo& list = Memo().Check();
  const LouvreSelectionRecord& s = LouvreSelection;
  const bool combination = s.DimGroup == kGroupCombination;
  // The mounting items of QWK have a table of their own; any other
  // selection, a damper alone too, takes the common one.
  std::string mountingSection = "MR_GF";
  std::int64_t total = 0;
  std::int64_t extra = 0;
  for (std::int32_t k = 0; k < 3; ++k) {
    const bool counts = k == 2 ? combination : ComponentTakesPart(k);
    if (!counts) continue;
    const std::string section = k == 2 ? "KOMBI" : ComponentSection(ComponentType(k));
    if (k == 0 && s.LouvreType == 4) mountingSection = "QWK_ER";
    // In a combination the louvre is 100 mm wider and 83 mm taller than
    // the damper behind it.
    const bool enlarged = k == 0 && combination;
    const std::int32_t base = list.TableValue(section, s.Width + (enlarged ? 100 : 0), s.Height + (enlarged ? 83 : 0));
    // A field -1 means "no price" as much as a missing one.
    if (base <= 0) return -1;
    std::int32_t percent = 100;
    if (k == 0 && s.SpecialColour) AddSurcharge(list.Get(section, "RAL"), 1, percent, extra);
    if (k == 1) {
      const std::string actuator = vb::Trim(s.Actuator);
      // QM and QS have no actuators: a code kept from a damper type chosen
      // before (the inputs string keeps it too) prices nothing.
      if (!actuator.empty() && DefaultActuator() >= 0)
        AddSurcharge(list.Get("LVXZUB", actuator), NeedsTwoActuators() ? 2 : 1, percent, extra);
    }
    total += static_cast<std::int64_t>(vb::Int(static_cast<double>(base) / 100 * percent + 0.5));
  }
  // A selection in which no part counts is no product: it has no price
  // (not a price of 0).
  if (!ComponentTakesPart(0) && !ComponentTakesPart(1)) return -1;
  const std::int32_t frames = HasMountingFrame(s.Mounting);
  const std::int32_t flanges = CounterFlangeCount(s.Mounting);
  // A mounting item without a price adds nothing.
  if (frames > 0) {
    const std::int32_t frame =
        list.TableValue(mountingSection, s.Width + (combination ? 100 : 0), s.Height + (combination ? 83 : 0));
    if (frame > 0) extra += static_cast<std::int64_t>(frames) * frame;
  }
  if (flanges > 0) {
    const std::int32_t flange = list.TableValue(mountingSection, s.Width, s.Height);
    if (flange > 0) extra += static_cast<std::int64_t>(flanges) * flange;
  }
  // A price that read what a list cut short has lost is none.
  if (Cut().met) return -1;
  return vb::CLng(static_cast<double>(total + extra));
}

namespace {

// A stored whole number as the window writes it: digits only, at most
// `most`.
bool StoredWhole(std::string_view field, std::int32_t most, std::int32_t& n) {
  if (field.empty() || field.size() > 9) return false;
  std::int32_t value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  n = value;
  return n <= most;
}

constexpr std::int32_t kMostField = 999999999;

}  // namespace

bool DecodeInputs(const std::string& section, std::string* why) {
  IniSectionView position;
  IniReadSection(section, gProjectFile, position);
  return DecodeInputs(position, why);
}

bool DecodeInputs(const IniSectionView& position, std::string* why) {
  LouvreSelectionRecord& s = LouvreSelection;
  const auto fail = [&](const std::string& what) {
    if (why) *why = what;
    return false;
  };
  gEingaben = position.Get("Eingaben");
  if (gEingaben.compare(0, 5, "V1.0:") != 0)
    return fail(gEingaben.empty() ? std::string("no inputs string")
                                  : "inputs string \"" + vb::Left(gEingaben, 12) + "\" of another version");
  // Every field as the window writes it: one that is no number, or beyond
  // what it can hold, is damage, never a default.
  const auto number = [&](std::string_view field, const char* what, std::int32_t most, std::int32_t& n) {
    if (StoredWhole(field, most, n)) return true;
    return fail(std::string(what) + " \"" + std::string(field) + "\" is no number from 0 to " + std::to_string(most));
  };
  std::int32_t flag = 0;
  const auto check = [&](std::string_view field, const char* what, bool& to) {
    if (!number(field, what, kMostField, flag)) return false;
    to = flag != 0;
    return true;
  };
  // Behind the five ASCII characters of the version.
  const auto blocks = Fields<2>(std::string_view(gEingaben).substr(5), '*');
  const auto types = Fields<12>(blocks[0], ',');
  if (!number(types[0], "group", kGroupCombination, s.DimGroup)) return false;
  if (!number(types[1], "louvre type", 9, s.LouvreType)) return false;
  // "1:9010": the flag before the colour's number.
  const std::string_view colour = types[2];
  if (!check(colour.substr(0, colour.find(':')), "special colour", s.SpecialColour)) return false;
  if (!check(types[3], "insect screen", s.InsectScreen)) return false;
  if (!check(types[4], "frame", s.Frame)) return false;
  if (!number(types[5], "damper type", 9, s.DamperType)) return false;
  s.Actuator = std::string(types[6]);
  if (!check(types[7], "opposed blades", s.OpposedBlades)) return false;
  if (!check(types[8], "linkage inside", s.LinkageInside)) return false;
  if (!number(types[9], "blade bearing", kMostField, s.BladeBearing)) return false;
  if (!number(types[10], "damper length", kMostField, s.DamperLength)) return false;
  if (!check(types[11], "left-hand actuator", s.LeftActuator)) return false;
  const auto sizing = Fields<3>(blocks[1], ',');
  if (!number(sizing[0], "air direction", 5, s.AirDirection)) return false;
  if (!number(sizing[1], "mounting", 4, s.Mounting)) return false;
  if (!number(sizing[2], "blade angle", 90, s.BladeAngle)) return false;
  // Each component that counts is one of its kind: a louvre of types 1 to
  // 4, a damper of types 5 to 9 (priced from another table it would cost
  // what another product costs).
  if (ComponentTakesPart(0) && (s.LouvreType < 1 || s.LouvreType > 4))
    return fail("louvre type " + std::to_string(s.LouvreType) + " is no louvre");
  if (ComponentTakesPart(1) && (s.DamperType < 5 || s.DamperType > 9))
    return fail("damper type " + std::to_string(s.DamperType) + " is no damper");
  // The width and height as stored (the typed ones of the inputs string
  // are not used).
  const std::string_view b = position.Get("Bm");
  const std::string_view h = position.Get("Hm");
  constexpr std::int32_t kMostMm = 99999;
  if (!StoredWhole(b, kMostMm, s.Width) || s.Width == 0) return fail("Bm \"" + std::string(b) + "\" is no size");
  if (!StoredWhole(h, kMostMm, s.Height) || s.Height == 0) return fail("Hm \"" + std::string(h) + "\" is no size");
  return true;
}

}  // namespace lvx
