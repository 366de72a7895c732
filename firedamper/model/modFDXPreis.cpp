#include "firedamper/model/modFDXPreis.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "firedamper/model/AccessoryCatalogue.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/ValueSets.h"
#include "firedamper/model/Vocabulary.h"
#include "foundation/PriceValueMemo.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/vbarith.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace fdx {

PriceListInfoRecord PriceListInfo;

namespace {

using fdrules::In;

// A value of the price list, or the program's own default when the list
// has none (entry nullptr then).
struct ListValue {
  std::string_view text;
  const PriceValueMemo::Entry* entry = nullptr;
  operator std::string_view() const { return text; }
};

// What the prices read of a value of the list, worked out on its first
// use and kept as long as the memo keeps the value: every position reads
// the same size lists and price rows, and cutting them into their numbers
// each time cost more than the rest of its price.
struct ValueNumbers {
  // The items cut at every single blank (ColumnOf), with their numbers:
  // where they stand in the pool.
  bool hasItems = false;
  std::uint32_t itemsFrom = 0;
  std::uint32_t itemCount = 0;
  // The fields as NthNumber reads them (runs of blanks and tabs cut), and
  // the one it reads for an index beyond the last (none behind a trailing
  // blank). A price row is mostly read at one column or two: the fields
  // are read as numbers only when asked for.
  bool hasFields = false;
  std::uint32_t fieldsFrom = 0;
  std::uint32_t fieldCount = 0;
  std::string_view beyond;
  // Val of the whole value.
  bool hasWhole = false;
  double whole = 0;
};

PriceValueMemo& Memo() {
  static PriceValueMemo memo;
  return memo;
}

// By the tag of the memo's entry; emptied with the memo.
std::vector<ValueNumbers>& Numbers() {
  static std::vector<ValueNumbers> numbers;
  return numbers;
}

// The items and fields of all values in one list each, so that a value
// read for the first time takes no room of its own from the heap.
struct NumberPool {
  std::vector<std::string_view> itemTexts;
  std::vector<double> items;
  std::vector<std::string_view> fields;
};

NumberPool& Pool() {
  static NumberPool pool;
  return pool;
}

void ForgetNumbers() {
  Numbers().clear();
  NumberPool& pool = Pool();
  pool.itemTexts.clear();
  pool.items.clear();
  pool.fields.clear();
}

// A position's price reads the same few keys of the list as the position
// before it: each is read from the cache once for as long as the list stays
// as it is.
// The value stands in the memo until the list changes; `def` is a text of
// the program's own.
// Where the list in use ends when it was cut short, worked out with the
// memo's values; and whether a read met that line since it was last asked.
PriceListCut& Cut() {
  static PriceListCut cut;
  return cut;
}
bool& MetTheCut() {
  static bool met = false;
  return met;
}

// The memo holds the values of the list in use (false: no list).
bool CheckMemo() {
  const std::string& file = PriceListInfo.PriceFile;
  if (file.empty()) {
    Cut() = {};
    return false;
  }
  if (Memo().Check(file)) {
    ForgetNumbers();
    Cut() = FindPriceListCut(file);
  }
  return true;
}

ListValue Value(std::string_view section, std::string_view key, std::string_view def) {
  if (!CheckMemo()) return {def};
  // The line a cut list ends in holds a piece of its value ("200=44" of
  // "200=4400 4600 ..."): read as missing, never as a price.
  if (Cut().EndsIn(section, key)) {
    MetTheCut() = true;
    return {def};
  }
  const PriceValueMemo::Entry& e = Memo().FindEntry(section, key);
  return e.found ? ListValue{e.value, &e} : ListValue{def};
}

// The numbers of a value of the memo, made when first asked for.
ValueNumbers& NumbersOf(const PriceValueMemo::Entry& e) {
  auto& numbers = Numbers();
  if (e.tag < 0) {
    e.tag = static_cast<std::int32_t>(numbers.size());
    numbers.emplace_back();
  }
  return numbers[static_cast<size_t>(e.tag)];
}

std::string Num(std::int32_t n) { return std::to_string(n); }

// The index of the first item of a size list (its items cut at every
// single blank) that is at least d, or of the last item; `item` gets that
// item's text. The list is walked where it stands: every position reads
// several lists, and splitting each into strings cost more than the rest
// of its price.
// An item of a size list as a number, as Val reads it: most items are a
// few digits, whose value needs no general reading.
double ListNumber(std::string_view item) {
  if (!item.empty() && item.size() <= 9) {
    std::int32_t n = 0;
    for (char c : item) {
      if (c < '0' || c > '9') return vb::Val(item);
      n = n * 10 + (c - '0');
    }
    return n;
  }
  return vb::Val(item);
}

std::int16_t ColumnOf(double d, std::string_view list, std::string_view* item = nullptr) {
  std::int16_t col = 0;
  for (size_t start = 0;;) {
    const size_t cut = list.find(' ', start);
    const std::string_view current = list.substr(start, cut == std::string_view::npos ? cut : cut - start);
    if (cut == std::string_view::npos || !(ListNumber(current) < d)) {
      if (item) *item = current;
      return col;
    }
    ++col;
    start = cut + 1;
  }
}

// ColumnOf on a value of the list, from its items cut once.
std::int16_t ColumnOf(double d, const ListValue& list, std::string_view* item = nullptr) {
  if (!list.entry) return ColumnOf(d, list.text, item);
  ValueNumbers& n = NumbersOf(*list.entry);
  NumberPool& pool = Pool();
  if (!n.hasItems) {
    n.itemsFrom = static_cast<std::uint32_t>(pool.items.size());
    const std::string_view text = list.text;
    for (size_t start = 0;;) {
      const size_t cut = text.find(' ', start);
      const std::string_view current = text.substr(start, cut == std::string_view::npos ? cut : cut - start);
      pool.itemTexts.push_back(current);
      pool.items.push_back(ListNumber(current));
      if (cut == std::string_view::npos) break;
      start = cut + 1;
    }
    n.itemCount = static_cast<std::uint32_t>(pool.items.size()) - n.itemsFrom;
    n.hasItems = true;
  }
  // The last item is taken whatever its number.
  const double* items = pool.items.data() + n.itemsFrom;
  const size_t last = n.itemCount - 1;
  size_t col = 0;
  while (col < last && items[col] < d) ++col;
  if (item) *item = pool.itemTexts[n.itemsFrom + col];
  return static_cast<std::int16_t>(col);
}

// The text of the first item that is at least d, or of the last item.
std::string RowOf(double d, const ListValue& list) {
  std::string_view item;
  ColumnOf(d, list, &item);
  return std::string(item);
}

// The fields of a value as NthNumber reads them, and the one it reads
// for an index beyond them.
struct Fields {
  std::span<const std::string_view> fields;
  std::string_view beyond;
};

Fields FieldsOf(const ListValue& value) {
  ValueNumbers& n = NumbersOf(*value.entry);
  NumberPool& pool = Pool();
  if (!n.hasFields) {
    n.fieldsFrom = static_cast<std::uint32_t>(pool.fields.size());
    const std::string_view text = value.text;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const size_t size = text.size();
    for (size_t i = 0;;) {
      while (i < size && blank(text[i])) ++i;
      if (i >= size) break;
      size_t j = i;
      while (j < size && !blank(text[j])) ++j;
      pool.fields.push_back(text.substr(i, j - i));
      i = j;
    }
    n.fieldCount = static_cast<std::uint32_t>(pool.fields.size()) - n.fieldsFrom;
    // Beyond the last field: that field, or nothing behind a trailing
    // blank or in a text of no field.
    if (n.fieldCount > 0 && !blank(text[size - 1])) n.beyond = pool.fields.back();
    n.hasFields = true;
  }
  return {std::span<const std::string_view>(pool.fields.data() + n.fieldsFrom, n.fieldCount), n.beyond};
}

// NthNumber of a value of the list, from its fields read once.
std::int32_t NthOf(std::int16_t col, const ListValue& value) {
  if (!value.entry || col < 0) return NthNumber(col, value.text);
  const Fields n = FieldsOf(value);
  return vb::CLng(ListNumber(static_cast<size_t>(col) < n.fields.size() ? n.fields[static_cast<size_t>(col)] : n.beyond));
}

// NthNumber of the value with " 0" behind it: field `col` of the value, 0
// beyond its last field.
std::int32_t NthOfWithZero(std::int16_t col, const ListValue& value) {
  if (!value.entry || col < 0) return NthNumber(col, std::string(value.text) + " 0");
  const Fields n = FieldsOf(value);
  return static_cast<size_t>(col) < n.fields.size() ? vb::CLng(ListNumber(n.fields[static_cast<size_t>(col)])) : 0;
}

// Val of a value of the list, read once.
double ValOf(const ListValue& value) {
  if (!value.entry) return vb::Val(value.text);
  ValueNumbers& n = NumbersOf(*value.entry);
  if (!n.hasWhole) {
    n.whole = vb::Val(value.text);
    n.hasWhole = true;
  }
  return n.whole;
}

std::int32_t Whole(double x) { return vb::CLng(x); }

// Val of an actuator code. Most codes begin with a letter ("K01"), and
// Val reads no number from a text that begins with a character that is
// neither a digit, a sign, a decimal point, "&" nor one of the blanks it
// drops: 0 for them without the general reading.
double CodeVal(std::string_view code) {
  if (!code.empty() && std::string_view("0123456789+-.& \t\n").find(code[0]) == std::string_view::npos) return 0;
  return vb::Val(code);
}

// Mid(text, 2): behind an ASCII first character that is the text behind
// its byte, found without counting characters.
std::string_view FromSecondCharacter(std::string_view text, std::string& room) {
  if (!text.empty() && static_cast<unsigned char>(text[0]) < 0x80) return text.substr(1);
  room = vb::Mid(text, 2);
  return room;
}

// The working values of one damper price.
class DamperPricing {
 public:
  std::int32_t Price();

 private:
  // The surcharge step: a percentage of the base or an addition, Count
  // times; a missing entry leaves the damper without price.
  void Surcharge(std::string_view name) {
    if (count_ < 1) return;
    const ListValue entry = Value(section_, name, "");
    // "%" is ASCII: the last character is "%" exactly when the last byte is.
    if (entry.text.empty()) {
      base_ = -2;
    } else if (entry.text.back() == '%') {
      percent_ = Whole(ValOf(entry) * count_ + percent_);
    } else {
      extras_ = Whole(ValOf(entry) * count_ + extras_);
    }
  }
  // Column col_ of an entry of a section; a missing entry reads 0.
  std::int32_t ColumnEntry(std::string_view section, std::string_view key) const {
    return NthOf(col_, Value(section, key, ""));
  }
  void PlusColumn(std::string_view section, std::string_view key) {
    extras_ = vb::AddLng(extras_, ColumnEntry(section, key));
  }
  // A frame section's price at the damper's row plus its flat "ANBAU".
  void AddFrame(std::string_view frame) {
    PlusColumn(frame, row_);
    extras_ = Whole(extras_ + ValOf(Value(frame, "ANBAU", "0")));
  }
  void SectionAndColumns();
  void RowName();
  void AdditionsByType();
  void CommonOptions();
  // The default length and the length, in decimetres, as "L56".
  std::string LengthKey() const {
    return "L" + Num(LengthFromIndex(-1) / 100) + Num(DamperTypeData.L / 100);
  }

  std::string section_;
  std::string columns_ = "B";
  std::int16_t col_ = 0;
  std::string row_;
  std::int32_t base_ = 0;
  std::int32_t percent_ = 100;
  std::int32_t extras_ = 0;
  std::int32_t count_ = 1;
};

void DamperPricing::SectionAndColumns() {
  const auto& d = DamperTypeData;
  const std::int32_t t = d.TypeIndex;
  section_ = TypeCode(t);
  if (DamperSelection.TypeGroup == 3 && t != 30)
    section_ = vb::Left(section_, 4) + "mE" + vb::Right(section_, 2);
  switch (t) {
    case 5: case 6: case 15: case 17: case 25: columns_ = "D"; break;
    case 11:  // priced from the section of type 12 with its own surcharges
      section_ = vb::Left(section_, vb::Len(section_) - 2) + "RE";
      break;
    case 13: case 14:
      section_ = TypeCode(13);
      columns_ = "D";
      break;
    case 18:
      section_ = "QD18";
      columns_ = "D";
      break;
    case 19:
      section_ = "QD90";
      columns_ = "D";
      break;
    case 20: case 23: case 24: case 27:
      section_ = TypeCode(20) + (d.L >= 400 ? "LA" : "KU") + VariantKey();
      break;
    default: break;
  }
  col_ = ColumnOf(d.B, Value(section_, columns_, "0"));
}

// The supply and extract columns of an outlet family whose size list has
// a gap: w = 0, 1, 2, 3, 4, 5 or more gives 0, 1, 2, 2, 3, 3.
std::int16_t Compressed(std::int32_t w) {
  if (w > 2) --w;
  if (w > 3) w = 3;
  return static_cast<std::int16_t>(w);
}

void DamperPricing::RowName() {
  const auto& d = DamperTypeData;
  const auto& sel = DamperSelection;
  const std::string heightRow = RowOf(d.H, Value(section_, "H", "0"));
  const std::int32_t w = d.WidthIndex;
  const bool extract = sel.AirDirection == 1;
  switch (d.TypeIndex) {
    case 5: case 6: case 17: case 19: row_ = "O"; break;
    case 13: row_ = d.ActuatorCode == "K0" ? "O" : "St"; break;
    case 14: row_ = "WF"; break;
    case 15: row_ = "Pr"; break;
    case 18: row_ = "S"; break;
    case 25: row_ = vb::Mid(d.ActuatorCode, 2); break;
    case 16:
      row_ = vb::Mid("XAXBXCXKXFXFXF", 2 * sel.XeTyp + 1, 2);
      switch (sel.XeTyp) {
        case 0: col_ = static_cast<std::int16_t>(w > 0 ? w - 1 : w); break;
        case 1: case 2: {
          static constexpr std::array<std::int16_t, 4> kSupply = {6, 0, 1, 2};
          static constexpr std::array<std::int16_t, 4> kExtract = {7, 3, 4, 5};
          if (w < 0 || w > 3) vb::Raise(vb::errSubscript);
          col_ = (sel.AirDirection == 0 ? kSupply : kExtract)[static_cast<std::size_t>(w)];
          break;
        }
        case 3: case 5: case 6: col_ = static_cast<std::int16_t>(w + (extract ? 4 : 0)); break;
        case 4: col_ = static_cast<std::int16_t>(Compressed(w) + (extract ? 4 : 0)); break;
        default: break;
      }
      break;
    case 31:
      row_ = vb::Mid("XAB2B2XGB2B2B2", 2 * sel.XeTyp + 1, 2);
      if (sel.XeTyp == 0) {
        col_ = static_cast<std::int16_t>(w);
      } else {
        // The supply columns come after the extract ones.
        const std::int16_t c = sel.XeTyp == 4 ? Compressed(w) : static_cast<std::int16_t>(w);
        col_ = static_cast<std::int16_t>(c + (sel.AirDirection == 0 ? 4 : 0));
      }
      break;
    default: row_ = heightRow; break;
  }
}

void DamperPricing::AdditionsByType() {
  const auto& d = DamperTypeData;
  const auto& sel = DamperSelection;
  switch (d.TypeIndex) {
    case 4:
      if (sel.ESR != 0) {
        extras_ = ColumnEntry("QA90WFER", row_);
        section_ = "QA90WF";
      }
      break;
    case 7: case 8: case 9: Surcharge("L" + Num(d.L)); break;
    case 11:
      Surcharge("NoRe");
      base_ = Whole(vb::Fix(static_cast<double>(base_) * percent_ / 100));
      percent_ = 100;
      Surcharge(LengthKey());
      break;
    case 12: Surcharge(LengthKey()); break;
    case 13: case 14:
      if (sel.EBvar == 14) extras_ = ColumnEntry(section_, "TrSet");
      if (sel.EndSwitch > 0) Surcharge("EndS");
      break;
    case 15: {
      const bool longSpigot = sel.AnschlussBySide[1] != 0 || sel.WallThickness >= 150;
      extras_ = ColumnEntry(section_, longSpigot ? "LaSt" : "KuSt");
      if (sel.AnschlussBySide[0] != 0) PlusColumn(section_, "RaSS");
      if (sel.EndSwitch > 0) Surcharge("EndS");
      const std::int32_t grilles = (sel.AnbauBySide[0] == 9 ? 1 : 0) + (sel.AnbauBySide[1] == 9 ? 1 : 0);
      extras_ = vb::AddLng(extras_, vb::MulLng(grilles, ColumnEntry(section_, "AbdO")));
      break;
    }
    case 16:
      if (sel.EndSwitch > 0) Surcharge("EndS");
      if (d.ActuatorCode == "AL") Surcharge("SchL");
      break;
    case 17:
      if (sel.BefARX != 0) Surcharge("Trav");
      if (d.ActuatorCode == "AL") Surcharge("SchL");
      if (d.ActuatorCode == "GU") Surcharge("GU24");
      break;
    case 19:
      if (sel.EndSwitch > 0) Surcharge("EndS");
      break;
    case 20: case 23: case 24: case 27: {
      std::string frame;
      switch (sel.EBvar) {
        case 21: case 24: case 43: frame = "ER1"; break;
        case 22: case 27: frame = "ER2"; break;
        case 23: frame = "ER3"; break;
        case 28: frame = "ER4"; break;
        case 35: frame = "AR1"; break;
        case 42: frame = "AR2"; break;
        default: break;
      }
      if ((frame == "ER2" || frame == "ER3") && sel.KoGeh != 0) frame += "KO";
      section_ = frame;
      if (!frame.empty()) AddFrame(frame);
      break;
    }
    case 21: {
      const std::string name = ActuatorShowText(d.ActuatorCode);
      Surcharge(name);
      if (sel.Opt90VW != 0) Surcharge(name + "Lot90");
      count_ = d.EndSwitchFlags[0];
      Surcharge("EndS");
      if (sel.EBvar == 36) PlusColumn(section_ + "_GD", row_);
      if (sel.EBvar == 40) PlusColumn(section_ + "_XF", row_);
      break;
    }
    case 25: {
      if (sel.Ausf == 1) PlusColumn(section_, "KV");
      if (sel.Ausf == 4) PlusColumn(section_, "KE");
      if (sel.LipSeal != 0) PlusColumn(section_, "LD");
      if (sel.KoGeh != 0) PlusColumn(section_, "KOGEH");
      if (vb::Mid(d.ActuatorCode, 2) != "01" && sel.Opt90VW != 0) {
        const std::string name = vb::Replace(vb::Left(ActuatorShowText(d.ActuatorCode), 4), "-", "");
        if (vb::Left(name, 1) == "M") Surcharge(name + "Lot90");
      }
      std::string frameRow;
      switch (sel.EBvar) {
        case 29: frameRow = "RR100"; break;
        case 30: case 44: frameRow = "RE100"; break;
        case 31: frameRow = "AE"; break;
        case 33: frameRow = "RR150"; break;
        case 34: case 45: frameRow = "RE150"; break;
        case 37: frameRow = "ER6"; break;
        case 38: frameRow = "VE"; break;
        default: break;
      }
      if (!frameRow.empty()) {
        PlusColumn(section_, frameRow);
        PlusColumn(section_, "ANBAU");
      }
      break;
    }
    case 26:
      count_ = 1;
      Surcharge(d.ActuatorCode);
      if (sel.EBvar == 39) {
        section_ = "ER7";
        AddFrame("ER7");
      } else {
        section_.clear();
      }
      break;
    case 30:
      Surcharge(d.L <= 600 ? "L600" : "L850");
      if (sel.MotZub == 1) Surcharge("KL");
      if (sel.MotZub == 2) Surcharge("Z");
      if (d.H <= 450 && sel.BigActuator != 0) Surcharge("EA");
      break;
    case 31:
      if (sel.EndSwitch > 0) {
        count_ = d.EndSwitchFlags[0];
        Surcharge("EndS");
      }
      if (d.ActuatorCode != "UTM") {
        count_ = 1;
        Surcharge(d.ActuatorCode);
      }
      break;
    default: break;
  }
}

void DamperPricing::CommonOptions() {
  const auto& d = DamperTypeData;
  const auto& sel = DamperSelection;
  const std::int32_t t = d.TypeIndex;
  const bool modular = In(t, {20, 23, 24, 27});
  const bool series92 = In(t, {24, 25, 27});
  if (sel.KoGeh != 0 && !section_.empty()) {
    count_ = 1;
    Surcharge("KORRO");
  }
  if (sel.KoLot != 0) {
    count_ = 1;
    if (modular) section_ = "MOT91";
    Surcharge(In(t, {24, 27}) ? "KoLot92" : "KoLot");
  }
  if (Mot2Allowed() && sel.Mot2 != 0) {
    count_ = 1;
    Surcharge("Mot2");
  }
  if ((t >= 13 && t <= 19) || In(t, {21, 26, 30, 31})) return;
  section_ = "ENDS";
  count_ = d.EndSwitchFlags[0];
  Surcharge(series92 ? "E92" : "E");
  count_ = d.EndSwitchFlags[1];
  Surcharge("E2");
  count_ = d.EndSwitchFlags[2];
  std::string name = "EX";
  if (series92 && count_ > 0) {
    name = "QF92_" + Num(count_);
    count_ = 1;
  }
  Surcharge(name);
  count_ = d.EndSwitchFlags[3];
  Surcharge("EG");
  if (t == 25) return;
  count_ = 1;
  if (modular) {
    section_ = "MOT91";
    std::string room;
    name.assign(FromSecondCharacter(d.ActuatorCode, room));
  } else {
    section_ = "MOT";
    name = d.ActuatorCode;
  }
  if (ActuatorKeyWithK()) name += "K";
  Surcharge(name);
  if (sel.Opt90VW != 0) {
    count_ = 1;
    Surcharge(name + "Lot90");
  }
}

std::int32_t DamperPricing::Price() {
  SectionAndColumns();
  RowName();
  base_ = NthOfWithZero(col_, Value(section_, row_, ""));
  if (base_ == 0) return -1;  // not available in this size
  count_ = 1;
  percent_ = 100;
  extras_ = 0;
  AdditionsByType();
  CommonOptions();
  // A base of -1 (the list's "no price") or -2 (a chosen option without
  // price) would otherwise round to a free damper at small percentages.
  if (base_ < 0) return -1;
  return vb::AddLng(Whole(vb::Fix(base_ / 100.0 * percent_ + 0.5)), extras_);
}

// Accessory kinds priced by one entry of their own.
struct NamedEntry {
  std::int32_t kind;
  std::string_view name;
};
constexpr std::array<NamedEntry, 17> kAddOnNames = {{
    {8, "Schusiwi"}, {9, "Anwi140"}, {10, "Anwi210"}, {11, "Indi"}, {12, "PURdi"},
    {67, "Klebepaste"}, {68, "Kreuzverbi"}, {69, "FuellungF1"}, {70, "Deckenhalt"},
    {81, "KUEpower"}, {82, "Abhwinkel"}, {83, "HolzBrSK"}, {84, "HM02"}, {86, "zQA92VerL"},
    {88, "zAnBox01"}, {89, "zAnBox02"}, {91, "zQB92EckW"},
}};

// The rows of the round types' accessory sections.
constexpr std::array<NamedEntry, 21> kRoundRows = {{
    {0, "Verl"}, {1, "Verl"}, {2, "SchG"}, {3, "RASS"}, {4, "EStu"}, {14, "TrSet"}, {15, "TrKU"},
    {16, "TrLA"}, {17, "KuSt"}, {18, "LaSt"}, {19, "AbdO"}, {36, "F1"}, {37, "F2"}, {38, "ER"},
    {39, "IM"}, {66, "PlattenbAU"}, {71, "RR"}, {72, "RE"}, {73, "AE"}, {87, "VEUQB"}, {92, "DEHNR"},
}};

// The sections of the rectangular types' accessories.
constexpr std::array<NamedEntry, 19> kRectSections = {{
    {0, "xKGV"}, {1, "xKGV"}, {2, "xKSG"}, {3, "xKRAS"}, {4, "xKEA"}, {5, "QA90SBL"}, {6, "QA90ANS"},
    {7, "QA90ABR"}, {13, "QA90WFER"}, {40, "QA91VER"}, {41, "QA91VER"}, {42, "QA91SG"}, {43, "QA91RAS"},
    {44, "QA91ANS"}, {45, "QA91ABR"}, {47, "ER1"}, {50, "QA91KSG"}, {51, "QA91KElS"}, {80, "DEKUE"},
}};

template <std::size_t N>
std::string Lookup(const std::array<NamedEntry, N>& table, std::int32_t kind) {
  for (const auto& e : table)
    if (e.kind == kind) return std::string(e.name);
  return {};
}

std::string FrameSection(std::int32_t kind) {
  std::string section;
  if (kind == 3) section = "xKRAS";
  if (kind == 43) section = "QA91RAS";
  if (!section.empty() && DamperSelection.LipSeal != 0) section += "LD";
  return section;
}

// Kinds 1 and 41: the corrosion protected version of 0 and 40.
std::int32_t WithCorrosionProtection(const std::string& section, std::int32_t price) {
  const std::string korro(Value(section, "KORRO", "-1").text);
  if (korro == "-1") return -1;
  if (price < 0) return price;
  if (vb::InStr(korro, "%") > 0) return Whole((vb::Val(korro) / 100 + 1) * price);
  return Whole(price + vb::Val(korro));
}

}  // namespace

void SetPriceFile(const std::string& path) { PriceListInfo = TakePriceListHeader(path); }

bool PriceListIsCut() { return CheckMemo() && Cut().cut; }

std::string PriceListCutWhere() { return PriceListIsCut() ? Cut().Where() : std::string(); }

bool TakeCutLineRead() {
  const bool met = MetTheCut();
  MetTheCut() = false;
  return met;
}

std::string PriceTitle() { return std::string(Value("GLOBAL", "TITEL", "?").text); }

std::string PriceUnit() { return PriceListInfo.Unit; }

std::int16_t PriceDecimals() { return PriceListInfo.Decimals; }

double ConvertPrice(std::int32_t p) { return ConvertListPrice(p, PriceListInfo); }

bool ActuatorKeyWithK() {
  const auto& d = DamperTypeData;
  const std::int32_t a = vb::CLng(CodeVal(d.ActuatorCode));
  std::string room;
  const std::int32_t a2 = vb::CLng(CodeVal(FromSecondCharacter(d.ActuatorCode, room)));
  const bool holding = In(a, {75, 74, 13, 12});
  const bool big = In(a2, {56, 55});
  switch (d.TypeIndex) {
    case 0: case 1: case 2: case 3: case 7: return d.B <= 797 && d.H <= 400 && holding;
    case 5: return d.B <= 500 && holding;
    case 20: return d.B <= 800 && d.H <= 400 && big;
    case 23: case 24: return d.B <= 800 && d.H <= 450 && big;
    default: return false;
  }
}

std::int32_t DamperPrice() { return DamperPricing().Price(); }

std::string FramePriceBH(std::int32_t kind) {
  const std::string section = FrameSection(kind);
  return section.empty() ? "" : std::string(Value(section, "BH", "0").text);
}

std::string FramePriceD(std::int32_t kind) {
  const std::string section = FrameSection(kind);
  return section.empty() ? "" : std::string(Value(section, "D", "0").text);
}

std::int32_t AccessoryPrice(std::int32_t kind) {
  const auto& d = DamperTypeData;
  const auto& sel = DamperSelection;
  const std::int32_t t = d.TypeIndex;
  std::int32_t k = kind;
  std::string section = "xkAddOn";
  std::string name = Lookup(kAddOnNames, kind);
  std::int16_t col = 0;
  const std::string shortText = AccessoryShortText(k);
  if ((kind >= 20 && kind <= 23) || (kind >= 32 && kind <= 35)) {
    section = shortText;
    name = "O";
    col = static_cast<std::int16_t>(kind <= 23 && t == 17 ? d.LengthIndex : d.WidthIndex);
    if (kind == 34 || kind == 35) col = 4;
  } else if (kind >= 24 && kind <= 31) {
    section = "DRALL2006";
    name = vb::Left(shortText, 2) + (sel.AirDirection == 0 ? "Z0" : "A0");
    col = static_cast<std::int16_t>(d.WidthIndex + (In(kind, {26, 27}) ? 4 : In(kind, {30, 31}) ? 5 : 0));
  } else if (kind == 46) {
    section = "QA91TRAV";
    name = RowOf(MainDimension(), Value(section, "B", "0"));
  } else if (In(kind, {52, 53, 54, 74})) {
    section = "QA90K";
    name = shortText;
  } else if (kind >= 55 && kind <= 61) {
    section = "DRALL2006";
    name = vb::Left(shortText, 2) + (sel.AirDirection == 0 ? "Z" : "A") + vb::Mid(shortText, 4);
    col = static_cast<std::int16_t>(d.WidthIndex + (kind >= 58 ? (sel.XeTyp == 4 ? 9 : 5) : 0));
  } else if (kind >= 62 && kind <= 65) {
    section = "DRALL2006";
    name = shortText;
    col = static_cast<std::int16_t>(In(kind, {63, 65}) ? 4 : d.WidthIndex);
  } else if (kind >= 75 && kind <= 79) {
    name = (t == 24 ? "QG32K" : t == 25 ? "QG32R" : "QG31M") + Num(kind - 75);
  } else if (kind == 90) {
    section = "ER7";
  }

  if (!name.empty()) {
    if (section == "DRALL2006" || name == "O") return NthOf(col, Value(section, name, "0"));
    return vb::CLng(ValOf(Value(section, name, "-1")));
  }

  std::int32_t price;
  if (IsRoundType(t)) {
    switch (t) {
      case 5: case 6: section = "QB90Zube"; break;
      case 13: section = "QB90K"; break;
      case 15: section = "QB90F"; break;
      case 19: section = "QD90"; break;
      case 25: section = "QB92"; break;
      default: break;
    }
    const std::string row = Lookup(kRoundRows, kind);
    col = ColumnOf(d.B, Value(section, "D", "0"));
    price = NthOf(col, Value(section, row, "-1"));
  } else {
    std::string columns = "B";
    const std::string own = Lookup(kRectSections, kind);
    if (!own.empty()) section = own;
    if (kind == 48 || kind == 49) section = shortText + (sel.Ausf >= 2 ? "KO" : "");
    if (kind == 85) section = "VEUQA";
    if (kind == 3 || kind == 43) {
      columns = "BH";
      if (sel.LipSeal != 0) section += "LD";
    }
    const ListValue list = Value(section, columns, "0");
    col = ColumnOf(d.B, list);
    if (columns == "B") {
      price = NthOf(col, Value(section, RowOf(d.H, Value(section, "H", "0")), "-1"));
    } else {
      // Square frames only: a frame whose B and H differ is read from a
      // section the list does not hold.
      const std::string row = RowOf(d.B, list);
      col = ColumnOf(sel.PipeDiameter, Value(section, "D", "0"));
      price = NthOf(col, Value(d.B == d.H ? section : "err", row, "-1"));
    }
  }
  if (kind == 1 || kind == 41) price = WithCorrosionProtection(section, price);
  return price;
}

}  // namespace fdx
