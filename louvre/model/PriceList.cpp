#include "louvre/model/PriceList.h"

#include <string>
#include <string_view>
#include <vector>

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

std::string Value(const std::string& section, const std::string& key, const std::string& def = "") {
  return IniGetValue(section, key, def, 0, File());
}

// The stored value of a size table at a size; 0 when the table has none
// (a missing list reads "0", a row short of the column gives the 0 put
// behind it).
std::int32_t TableValue(const std::string& section, double width, double height) {
  // The column first: the second lookup may renew the cache.
  const ListEntries& b = SplitListOnce(Value(section, "B", "0"));
  const std::size_t column = b.texts.empty() ? 0 : EntryAtLeast(b, width);
  const ListEntries& h = SplitListOnce(Value(section, "H", "0"));
  const std::string row = h.texts.empty() ? "0" : h.texts[EntryAtLeast(h, height)];
  return NthNumber(static_cast<std::int16_t>(column), Value(section, row, "0") + " 0");
}

// A surcharge: "15%" raises the percentage, "40" the extra amount, each
// times the multiplier.
void AddSurcharge(const std::string& text, std::int32_t multiplier, std::int32_t& percent, std::int64_t& extra) {
  if (text.empty()) return;
  const double v = vb::Val(text);
  if (vb::Right(text, 1) == "%")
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

// The fields of a text between its separators, as views into it: every
// position is decoded field by field, without a copy of each field.
std::vector<std::string_view> Fields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  if (text.empty()) return fields;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
    fields.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  fields.push_back(text.substr(from));
  return fields;
}

std::string_view Field(const std::vector<std::string_view>& fields, std::size_t i) {
  return i < fields.size() ? fields[i] : std::string_view();
}

}  // namespace

void SetPriceFile(const std::string& path) { PriceListInfo = TakePriceListHeader(path); }

std::string PriceTitle() { return Value("GLOBAL", "TITEL", "?"); }

std::string PriceUnit() { return PriceListInfo.Unit; }

std::int16_t PriceDecimals() { return PriceListInfo.Decimals; }

double ConvertPrice(std::int32_t value) { return ConvertListPrice(value, PriceListInfo); }

std::int32_t ConfigurationPrice() {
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
    const std::int32_t base = TableValue(section, s.Width + (enlarged ? 100 : 0), s.Height + (enlarged ? 83 : 0));
    // A field -1 means "no price" as much as a missing one.
    if (base <= 0) return -1;
    std::int32_t percent = 100;
    if (k == 0 && s.SpecialColour) AddSurcharge(Value(section, "RAL"), 1, percent, extra);
    if (k == 1) {
      const std::string actuator = vb::Trim(s.Actuator);
      // QM and QS have no actuators: a code kept from a damper type chosen
      // before (the inputs string keeps it too) prices nothing.
      if (!actuator.empty() && DefaultActuator() >= 0)
        AddSurcharge(Value("LVXZUB", actuator), NeedsTwoActuators() ? 2 : 1, percent, extra);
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
        TableValue(mountingSection, s.Width + (combination ? 100 : 0), s.Height + (combination ? 83 : 0));
    if (frame > 0) extra += static_cast<std::int64_t>(frames) * frame;
  }
  if (flanges > 0) {
    const std::int32_t flange = TableValue(mountingSection, s.Width, s.Height);
    if (flange > 0) extra += static_cast<std::int64_t>(flanges) * flange;
  }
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
  LouvreSelectionRecord& s = LouvreSelection;
  const auto fail = [&](const std::string& what) {
    if (why) *why = what;
    return false;
  };
  gEingaben = IniGetValue(section, "Eingaben", "", 0, gProjectFile);
  if (vb::Left(gEingaben, 5) != "V1.0:")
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
  const std::vector<std::string_view> blocks = Fields(std::string_view(gEingaben).substr(5), '*');
  const std::vector<std::string_view> types = Fields(Field(blocks, 0), ',');
  if (!number(Field(types, 0), "group", kGroupCombination, s.DimGroup)) return false;
  if (!number(Field(types, 1), "louvre type", 9, s.LouvreType)) return false;
  // "1:9010": the flag before the colour's number.
  const std::string_view colour = Field(types, 2);
  if (!check(colour.substr(0, colour.find(':')), "special colour", s.SpecialColour)) return false;
  if (!check(Field(types, 3), "insect screen", s.InsectScreen)) return false;
  if (!check(Field(types, 4), "frame", s.Frame)) return false;
  if (!number(Field(types, 5), "damper type", 9, s.DamperType)) return false;
  s.Actuator = std::string(Field(types, 6));
  if (!check(Field(types, 7), "opposed blades", s.OpposedBlades)) return false;
  if (!check(Field(types, 8), "linkage inside", s.LinkageInside)) return false;
  if (!number(Field(types, 9), "blade bearing", kMostField, s.BladeBearing)) return false;
  if (!number(Field(types, 10), "damper length", kMostField, s.DamperLength)) return false;
  if (!check(Field(types, 11), "left-hand actuator", s.LeftActuator)) return false;
  const std::vector<std::string_view> sizing = Fields(Field(blocks, 1), ',');
  if (!number(Field(sizing, 0), "air direction", 5, s.AirDirection)) return false;
  if (!number(Field(sizing, 1), "mounting", 4, s.Mounting)) return false;
  if (!number(Field(sizing, 2), "blade angle", 90, s.BladeAngle)) return false;
  // Each component that counts is one of its kind: a louvre of types 1 to
  // 4, a damper of types 5 to 9 (priced from another table it would cost
  // what another product costs).
  if (ComponentTakesPart(0) && (s.LouvreType < 1 || s.LouvreType > 4))
    return fail("louvre type " + std::to_string(s.LouvreType) + " is no louvre");
  if (ComponentTakesPart(1) && (s.DamperType < 5 || s.DamperType > 9))
    return fail("damper type " + std::to_string(s.DamperType) + " is no damper");
  // The width and height as stored (the typed ones of the inputs string
  // are not used).
  const std::string b = IniGetValue(section, "Bm", "", 0, gProjectFile);
  const std::string h = IniGetValue(section, "Hm", "", 0, gProjectFile);
  constexpr std::int32_t kMostMm = 99999;
  if (!StoredWhole(b, kMostMm, s.Width) || s.Width == 0) return fail("Bm \"" + b + "\" is no size");
  if (!StoredWhole(h, kMostMm, s.Height) || s.Height == 0) return fail("Hm \"" + h + "\" is no size");
  return true;
}

}  // namespace lvx
