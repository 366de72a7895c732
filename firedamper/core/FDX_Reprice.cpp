#include "firedamper/core/FDX_Reprice.h"

#include <array>
#include <charconv>
#include <exception>
#include <map>
#include <span>
#include <string_view>

#include "firedamper/core/DamperInputs.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/FdxStart.h"
#include "firedamper/model/AccessoryCatalogue.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/modFDXPreis.h"
#include "foundation/PositionTotal.h"
#include "foundation/ProgramContext.h"
#include "foundation/Repricing.h"
#include "foundation/modIniIO.h"
#include "platform/console.h"
#include "platform/fileio.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

std::int32_t StoredWidth = 0;
std::int32_t StoredHeight = 0;
std::int32_t StoredLength = 0;
std::int32_t AccessoryKind = -1;

namespace {

constexpr const char* kPrefix = "FDXD";

// The last end-switch variant the switch masks know (their 16 digits).
constexpr std::int32_t kMaxEndSwitchVariant = 15;

std::string Value(const std::string& section, const char* key, const char* def = "") {
  return IniGetValue(section, key, def, 0, gProjectFile);
}

// A stored field as a whole number: the number at its start, halves to
// even; an empty field reads as 0, one beyond the range raises 6. Most
// are a few digits, some with a minus ("-1", the standard length): their
// value without the general reading.
std::int32_t Whole(std::string_view field) {
  if (std::int32_t n = 0; PlainWholeNumber(field, n)) return n;
  return vb::CLng(vb::Val(field));
}

// The lines of a position of gProjectFile, read once.
IniSectionView ReadPosition(const std::string& section) {
  IniSectionView lines;
  IniReadSection(section, gProjectFile, lines);
  return lines;
}

// The actuator codes of earlier program versions, as the current price
// list names them. The run keeps its own table: for type 31 it moves "M3"
// and "M4" to "M1" and "M2" and leaves the codes the window converts when
// it restores a position ("UM3", "UT1", ...) as they are. Every position
// goes through the table: it is one code a row, compared as it stands.
struct RepricedCode {
  std::string_view oldCode;
  std::string_view newCode;
};

std::string_view RepricedActuatorCode(std::int32_t type, std::string_view code) {
  static constexpr RepricedCode kType21[] = {{"K58", "K79"}, {"K94", "K79"}, {"K68", "K79"},
                                             {"K57", "K78"}, {"K93", "K78"}, {"K69", "K78"}};
  static constexpr RepricedCode kOther[] = {{"K58", "K77"}, {"K94", "K77"}, {"K68", "K77"},
                                            {"K57", "K76"}, {"K93", "K76"}, {"K69", "K76"}};
  static constexpr RepricedCode kEvery[] = {{"K67", "K80"}, {"K66", "K81"}};
  static constexpr RepricedCode kType31[] = {{"M3", "M1"}, {"M4", "M2"}};
  // Each code is replaced once, by the first row that names it: the rows
  // of the type's own table come first.
  for (const auto& r : type == 21 ? kType21 : kOther)
    if (code == r.oldCode) return r.newCode;
  for (const auto& r : kEvery)
    if (code == r.oldCode) return r.newCode;
  if (type == 31)
    for (const auto& r : kType31)
      if (code == r.oldCode) return r.newCode;
  return code;
}

// Width, height and length index of the first size of the type for which
// `section` (the width and height test) and `matches` (the whole test)
// hold; the lengths -1 (the type's standard length) to the last. A type
// without a height series is searched at height index 0.
//
// The bounds do not change during the search (they depend on the type,
// the selection and the stored size alone) and are taken once: the height
// bound when the first width has been tried at height index 0, where the
// search always took it first (for the modular types it fills the height
// table, which the first try still finds as it was). A width and height
// that fail the section test fail the whole test at every length: their
// lengths are not gone through; and a width index whose width is not the
// stored one fails at every height (both tests ask for the stored width).
bool FindStoredSize(bool (*section)(), bool (*matches)()) {
  auto& d = DamperTypeData;
  const std::int32_t t = d.TypeIndex;
  const std::int32_t wMax = WidthMaxIndex(t, StoredWidth);
  const std::int32_t lMax = LengthMaxIndex();
  bool hasHeightBound = false;
  std::int32_t hMax = 0;
  const auto takeHeightBound = [&] {
    if (!hasHeightBound) {
      hMax = HeightMaxIndex(t, StoredHeight);
      hasHeightBound = true;
    }
  };
  // The first width index from `w` on whose width is the stored one (wMax
  // + 1: none), read from the type's width list. The indices passed over
  // are those the search would size at height index 0 and leave at once:
  // only the height bound is taken for them, where it would have been
  // taken, and an index beyond the list raises 9 as sizing it would.
  const std::span<const std::int32_t> widths = WidthSeries();
  const auto nextWidth = [&](std::int32_t w) {
    if (!widths.data()) return w;
    const std::int32_t from = w;
    for (; w <= wMax; ++w) {
      if (w >= static_cast<std::int32_t>(widths.size())) vb::Raise(vb::errSubscript);
      if (widths[static_cast<size_t>(w)] == StoredWidth) break;
    }
    if (w > from) takeHeightBound();
    return w;
  };
  for (std::int32_t w = nextWidth(0); w <= wMax; w = nextWidth(w + 1)) {
    for (std::int32_t h = 0;; ++h) {
      if (h > 0) {
        takeHeightBound();
        if (h > hMax) break;
      }
      d.WidthIndex = w;
      d.HeightIndex = h;
      SizeFromIndex();
      if (h == 0 && StoredWidth != d.B) {
        // The width comes from the width index alone: no height of this
        // width can match. The height bound is still taken where the
        // search takes it first.
        takeHeightBound();
        break;
      }
      if (!section()) continue;
      for (std::int32_t l = -1; l <= lMax; ++l) {
        d.LengthIndex = l;
        d.L = LengthFromIndex(l);
        if (matches()) return true;
      }
    }
  }
  return false;
}

// The width and height part of MatchesStoredSize.
bool MatchesStoredSizeSection() {
  const auto& d = DamperTypeData;
  return StoredWidth == d.B && (StoredHeight == d.H || d.TypeIndex == 17 || StoredHeight <= 0);
}

// A whole number appended to `text` as std::to_string writes it.
void AppendWhole(std::string& text, std::int32_t n) {
  char digits[12];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  text.append(digits, end);
}

void SizeNotFound() {
  // Many positions of a large project may be of a size their type no
  // longer has: the message is put together in one text, in its room.
  std::string message;
  message.reserve(64);
  message.assign("Konnte Größe ");
  AppendWhole(message, StoredWidth);
  message.push_back('x');
  AppendWhole(message, StoredHeight);
  message.push_back('x');
  AppendWhole(message, StoredLength);
  message.append(" nicht finden!");
  static const std::string kTitle = "Fehler:";
  ui::MsgBox(message, ui::vbOKOnly, kTitle);
}

// "FDXD" followed by anything and three digits at the end, counted in
// characters. The prefix and the digits are ASCII, so their bytes are
// their characters: a name whose first four bytes are the prefix and
// whose last three are digits has them as its first four and last three
// characters, and it has at least seven characters exactly when it has at
// least seven bytes (the two parts then do not overlap).
bool OwnPositionName(const std::string& section) {
  const std::string_view name = section;
  if (name.size() < 7 || name.substr(0, 4) != kPrefix) return false;
  for (char c : name.substr(name.size() - 3))
    if (c < '0' || c > '9') return false;
  return true;
}


}  // namespace

bool MatchesStoredSize() {
  const auto& d = DamperTypeData;
  return StoredWidth == d.B && (StoredHeight == d.H || d.TypeIndex == 17 || StoredHeight <= 0) &&
         (StoredLength == d.L || StoredLength == -1);
}

bool MatchesStoredSection() {
  const auto& d = DamperTypeData;
  return StoredWidth == d.B && (StoredHeight == d.H || StoredHeight <= 0);
}

bool HasCurrentInputs(const std::string& section) {
  StoredDamperInputs in;
  return ParseDamperInputs(Value(section, "Eingaben"), in);
}

bool ReadEinga2(const std::string& section) {
  CurrentEinga2 = Value(section, "Einga2");
  return !CurrentEinga2.empty();
}

namespace {

// ParseEingaben on the position's Eingaben `inputs`, read already into
// `parsed` (nullptr: read here); `lines` are the position's.
bool ParseEingabenWith(const IniSectionView& lines, std::string_view inputs, const StoredDamperInputs* parsed) {
  auto& sel = DamperSelection;
  auto& d = DamperTypeData;
  bool result = true;
  CurrentEingaben.assign(inputs);
  StoredDamperInputs own;
  if (!parsed && ParseDamperInputs(CurrentEingaben, own)) parsed = &own;
  if (parsed) {
    const StoredDamperInputs& in = *parsed;
    // The type group is not read: the type alone decides the price.
    sel.Einbau = in.Einbau;
    bool with90VW = false;
    const std::int32_t t = CurrentDamperType(in.TypeIndex, &with90VW);
    sel.Opt90VW = vb::CBoolInt(with90VW);
    d.TypeIndex = t;

    sel.WandArt = in.WandArt;
    if (!in.WallRest.empty()) {
      if (t == 31 || t == 17) {
        sel.XeTyp = in.WallRest[0];
      } else if (t == 20) {
        sel.Ausf = in.WallRest[0];
        sel.RevOpen = in.WallRest.size() > 1 ? in.WallRest[1] : 0;
      }
    }

    sel.WallThickness = StoredNumber(in.WallThickness);
    sel.Kx0 = in.Kx0;
    d.ActuatorCode.assign(RepricedActuatorCode(t, in.ActuatorCode));

    sel.EndSwitch = in.EndValue;
    if (t == 30) {
      sel.SchuSiWi = sel.EndSwitch;
      sel.EndSwitch = 0;
    } else if (t == 31 && sel.EndSwitch == 12) {
      sel.EndSwitch = 1;
    }
    if (sel.EndSwitch < 0) {
      d.EndSwitchFlags = {0, 0, 0, 0};
    } else {
      d.EndSwitchFlags = {EndSwitchMask1(sel.EndSwitch), EndSwitchMask2(sel.EndSwitch),
                          EndSwitchMask3(sel.EndSwitch), EndSwitchMask4(sel.EndSwitch)};
    }

    sel.MotZub = 0;
    if (in.HasOptions) {
      const auto& o = in.Options;
      if (o[0] != 0) sel.Opt90VW = -1;
      sel.ESR = StoredFlag(o[1]);
      sel.KoGeh = StoredFlag(o[2]);
      sel.KoLot = StoredFlag(o[3]);
      sel.Mot2 = StoredFlag(o[4]);
      sel.BefARX = vb::CBoolInt(o[5] == 1);
      // o[6], the direction of the actuator, changes no price.
      if (t == 30) sel.MotZub = vb::CInt(o[7]);
    }

    sel.EBvar = in.EBvar;
    sel.AnschlussBySide[0] = in.Sides[0];
    sel.AnbauBySide[0] = in.Sides[1];
    sel.AnschlussBySide[1] = in.Sides[2];
    sel.AnbauBySide[1] = in.Sides[3];
    const auto& rest = in.SideRest;
    if (rest.size() > 0) sel.AirDirection = rest[0];
    if (rest.size() > 1) sel.VStell = rest[1];
    if (rest.size() > 2) sel.ActuatorSide = rest[2];
    if (rest.size() > 3) sel.ProfSt = rest[3];

    const std::string_view bm = lines.Get("Bm", "0");
    StoredWidth = Whole(bm);
    if (t == 31) {
      // "/" is ASCII: the text behind its byte is the text behind it.
      const size_t slash = bm.find('/');
      StoredHeight = slash != std::string_view::npos ? Whole(bm.substr(slash + 1)) : 0;
    } else {
      StoredHeight = Whole(lines.Get("Hm", "0"));
    }
    StoredLength = Whole(lines.Get("Lm", "0"));

    CurrentEinga2.assign(lines.Get("Einga2"));
    if (CurrentEinga2.empty()) {
      HeightMaxIndex(t, StoredHeight);  // prepares the height table of the modular types
      if (!FindStoredSize(&MatchesStoredSizeSection, &MatchesStoredSize)) {
        SizeNotFound();
        result = false;
      }
      d.B = StoredWidth;
      d.H = StoredHeight;
      d.L = StoredLength;
    }
  }
  // The sealed casing is priced only for type 25, whatever the window's
  // check box held when the position was stored.
  DamperSelection.LipSeal = vb::CBoolInt(DamperTypeData.TypeIndex == 25);
  return result;
}

}  // namespace

bool ParseEingaben(const std::string& section) {
  const IniSectionView lines = ReadPosition(section);
  return ParseEingabenWith(lines, lines.Get("Eingaben"), nullptr);
}

std::int32_t StoredAccessoryKind(const std::string& einga2) {
  // "*" and the blanks are ASCII: their bytes are found where they stand.
  const size_t star = einga2.rfind('*');
  if (star == std::string::npos) return -1;
  std::string_view text = std::string_view(einga2).substr(star + 1);
  const size_t first = text.find_first_not_of(' ');
  text = first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (text.empty() || text.size() > 2) return -1;
  for (char c : text)
    if (c < '0' || c > '9') return -1;
  std::int32_t kind = 0;
  for (char c : text) kind = kind * 10 + (c - '0');
  return kind <= 93 ? kind : -1;
}

namespace {

// The part of `rest` before the first `separator`; `rest` keeps what
// follows it (nothing without a separator). Nothing is copied.
std::string_view Cut(std::string_view& rest, char separator) {
  const size_t at = rest.find(separator);
  const std::string_view part = rest.substr(0, at);
  rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
  return part;
}

// The short texts of the accessory kinds 0 to 93 for a type (two kinds
// have one of their own for some types), made once per type a run meets.
const std::array<std::string, 94>& ShortTexts(std::int32_t type) {
  static std::map<std::int32_t, std::array<std::string, 94>> byType;
  auto [at, fresh] = byType.try_emplace(type);
  if (fresh)
    for (std::int32_t k = 0; k <= 93; ++k) {
      std::int32_t kind = k;
      at->second[static_cast<size_t>(k)] = AccessoryShortText(kind);
    }
  return at->second;
}

bool ParseAccessoryPositionFrom(const IniSectionView& lines) {
  auto& d = DamperTypeData;
  AccessoryKind = -1;
  const std::string_view typ = lines.Get("Typ");
  const auto& texts = ShortTexts(d.TypeIndex);
  // Several kinds share a short text ("Verl." is the extension of kind 0
  // and of kind 40, whose prices differ), so the text alone does not tell
  // which one was stored. The accessories dialog writes the stored row's
  // kind as the last group of Einga2: that kind is the position's when
  // its short text is the position's Typ. Positions without it are found
  // by their text.
  const std::int32_t stored = StoredAccessoryKind(CurrentEinga2);
  std::int32_t storedKind = stored;
  if (stored >= 0 && texts[static_cast<size_t>(storedKind)] == typ) {
    AccessoryKind = stored;
  } else {
    // Some kinds have no short text: a missing Typ names none of them.
    for (std::int32_t k = 0; k <= 93 && !typ.empty(); ++k) {
      if (texts[static_cast<size_t>(k)] == typ) {
        AccessoryKind = k;
        break;
      }
    }
    if (d.TypeIndex == 20 && AccessoryKind >= 0 && AccessoryKind <= 4) AccessoryKind += 40;
    if (typ == "Anschra.") AccessoryKind = 6;
    if ((typ == "XJQ" || typ == "XHQ") && lines.Get("BEST").find("XK-625") != std::string_view::npos)
      AccessoryKind += 2;
  }
  bool result = AccessoryKind >= 0;

  std::string_view s = CurrentEinga2;
  std::string_view settings = Cut(s, ',');
  StoredWidth = Whole(Cut(s, ','));
  StoredLength = Whole(Cut(s, ','));
  StoredHeight = Whole(Cut(s, ','));

  if (!FindStoredSize(&MatchesStoredSection, &MatchesStoredSection)) {
    SizeNotFound();
    result = false;
  }

  if (AccessoryKind >= 20 && AccessoryKind <= 23 && d.TypeIndex == 17) {
    static constexpr std::int32_t kNominal[] = {100, 125, 160, 200, 250, 315, 355};
    d.LengthIndex = 7;
    for (std::int32_t i = 0; i < 7; ++i)
      if (kNominal[i] >= StoredLength) {
        d.LengthIndex = i;
        break;
      }
  }

  if (!settings.empty()) {
    // The lip seal chosen in the dialog (flag 2) selects the sealed frame
    // prices; without it a sealed frame would be re-priced as a plain one.
    const std::int32_t flags = Whole(Cut(settings, ':'));
    DamperSelection.LipSeal = vb::CBoolInt((flags / 2) % 2 != 0);
    Cut(settings, ':');  // the actuator side: no price depends on it
    if (!settings.empty()) DamperSelection.PipeDiameter = Whole(Cut(settings, ':'));
  }
  return result;
}

}  // namespace

bool ParseAccessoryPosition(const std::string& section) { return ParseAccessoryPositionFrom(ReadPosition(section)); }

namespace {

// Both prices of a fire damper or accessory position, from its stored
// inputs alone.
repricing::Prices PricePosition(const std::string& /*section*/, const IniSectionView& lines) {
  // Every position is priced from its own stored inputs alone: nothing of
  // the position before it may carry over into its price.
  DamperSelection = {};
  DamperTypeData = {};
  AccessoryKind = -1;
  StoredWidth = StoredHeight = StoredLength = 0;
  CurrentEinga2.clear();
  // Read afresh for every position; kept between them only for the room
  // its lists and texts have taken.
  static StoredDamperInputs in;
  const std::string_view inputs = lines.Get("Eingaben");
  // The request fields (the window's boxes) decide no price: not read.
  if (!ParseDamperInputs(inputs, in, /*withFields=*/false))
    throw repricing::DamagedPosition("inputs of another program version (" + vb::Left(inputs, 5) + ")");
  // The end-switch variant indexes the switch masks; the motor-mode
  // damper (type 30) keeps its smoke-switch setting there.
  if (CurrentDamperType(in.TypeIndex) != 30 && (in.EndValue < -1 || in.EndValue > kMaxEndSwitchVariant))
    throw repricing::DamagedPosition("end-switch variant " + std::to_string(in.EndValue) + " out of range");
  const std::int32_t quantity = repricing::PositionQuantity(lines);

  std::int32_t raw = -1;
  fdx::TakeCutLineRead();
  // The inputs are read once: the parse above is the one of the same text.
  if (ParseEingabenWith(lines, inputs, &in)) {
    // The parse has read Einga2 (the inputs are of this version).
    if (CurrentEinga2.empty())
      raw = fdx::DamperPrice();
    else if (ParseAccessoryPositionFrom(lines))
      raw = fdx::AccessoryPrice(AccessoryKind);
  }
  // A list cut short has lost what stood behind its end: a price that read
  // the broken line, or that the list has not (any more), is none to write
  // (a piece of a number priced an accessory at 0.00).
  if (const bool metTheCut = fdx::TakeCutLineRead(); fdx::PriceListIsCut() && (metTheCut || raw < 0))
    throw repricing::DamagedPosition(PriceListCutProblemText(fdx::PriceListCutWhere()));
  if (raw < 0) return {};
  const std::string unit = repricing::FixedPriceText(fdx::ConvertPrice(raw), 2);
  return {unit, repricing::PlainPriceText(PositionTotal(vb::Val(unit), quantity, 2))};
}

repricing::Prices PriceOf(const std::string& section) { return PricePosition(section, ReadPosition(section)); }

}  // namespace

bool DamperPriceSection(std::string_view section) {
  return section.size() >= 4 && section[0] == 'Q' && (section[1] == 'A' || section[1] == 'B' || section[1] == 'C' ||
                                                       section[1] == 'E') &&
         section[2] == '9';
}

namespace {

const repricing::Program kFireDamperRun{.name = "FDXDIM",
                                        .ownsPosition = OwnPositionName,
                                        .price = PriceOf,
                                        .priceFrom = PricePosition,
                                        .pricesFrom = DamperPriceSection};

}  // namespace

bool RepriceFdxPositions(std::vector<std::string>& problems) {
  std::vector<std::string> unpriced;
  return repricing::RepricePositions(kFireDamperRun, unpriced, problems);
}

int UpdatePrices() { return repricing::Run(kFireDamperRun); }
