#include "firedamper/core/DamperInputs.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "firedamper/model/InstallRules.h"
#include "foundation/modIniIO.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {

bool In(std::int32_t v, std::initializer_list<std::int32_t> set) {
  for (std::int32_t s : set)
    if (s == v) return true;
  return false;
}

std::string Num(std::int64_t v) { return std::to_string(v); }

// A field text as the string can hold it.
std::string FieldText(const std::string& text) { return vb::Replace(vb::Replace(text, ",", "."), "*", ""); }

}  // namespace

bool PlainWholeNumber(std::string_view text, std::int32_t& value) {
  const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() <= sign || text.size() - sign > 9) return false;
  std::int32_t n = 0;
  for (size_t i = sign; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    n = n * 10 + (text[i] - '0');
  }
  value = sign ? -n : n;
  return true;
}

std::int32_t StoredNumber(std::string_view text) {
  if (std::int32_t n = 0; PlainWholeNumber(text, n)) return n;
  const double v = vb::Val(text);
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  if (!(v >= lo)) return std::numeric_limits<std::int32_t>::min();
  if (v > hi) return std::numeric_limits<std::int32_t>::max();
  return vb::CLng(v);
}

namespace {

// The parts of a string read front to back, each cut where it stands:
// nothing of the text is copied.
class Reader {
 public:
  explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}
  bool empty() const { return p_ == end_; }
  // The part before the next `separator`; the reader moves on behind it.
  // Without a separator the whole rest is the part and nothing is left.
  // Most parts are a few bytes long: a plain loop finds their end sooner
  // than a call of the general search would.
  std::string_view Cut(char separator) {
    const char* at = p_;
    while (at < end_ && *at != separator) ++at;
    return Take(at);
  }
  // Cut, for a group of many parts that `separator` ends.
  std::string_view CutGroup(char separator) {
    const void* at = std::memchr(p_, separator, static_cast<size_t>(end_ - p_));
    return Take(at ? static_cast<const char*>(at) : end_);
  }
  // StoredNumber(Cut(separator)). A part that is a plain number (a minus
  // and one to nine digits) is read as its end is found; StoredNumber
  // gives the same for it.
  std::int32_t Number(char separator) {
    const char* p = p_;
    // Most parts of the string are one digit.
    if (end_ - p >= 2 && p[1] == separator && *p >= '0' && *p <= '9') {
      p_ = p + 2;
      return *p - '0';
    }
    const bool minus = p < end_ && *p == '-';
    if (minus) ++p;
    const char* const digits = p;
    std::int32_t v = 0;
    while (p < end_ && p - digits < 9 && *p >= '0' && *p <= '9') v = v * 10 + (*p++ - '0');
    if (p > digits && (p == end_ || *p == separator)) {
      p_ = p == end_ ? end_ : p + 1;
      return minus ? -v : v;
    }
    return StoredNumber(Cut(separator));
  }

 private:
  std::string_view Take(const char* at) {
    const std::string_view part(p_, static_cast<size_t>(at - p_));
    p_ = at < end_ ? at + 1 : end_;
    return part;
  }
  const char* p_;
  const char* end_;
};

// `out` as a new StoredDamperInputs, but with the room its lists and texts
// hold kept for the next string (a re-pricing run reads one per position).
void Reset(StoredDamperInputs& out) {
  out.TypeGroup = out.Einbau = out.TypeIndex = out.WandArt = 0;
  out.WallRest.clear();
  out.WallThickness.clear();
  out.Kx0 = 0;
  out.ActuatorCode.clear();
  out.EndValue = 0;
  out.HasOptions = false;
  out.Options.fill(0);
  out.EBvar = 0;
  out.Sides.fill(0);
  out.SideRest.clear();
  for (auto& f : out.Fields) f.clear();
}

}  // namespace

bool ParseDamperInputs(std::string_view text, StoredDamperInputs& out, bool withFields) {
  Reset(out);
  // The header is ASCII: its five characters are its five bytes.
  if (text.substr(0, 5) != "V1.0:") return false;
  Reader rest(text.substr(5));
  out.TypeGroup = rest.Number(',');
  out.Einbau = rest.Number(',');
  out.TypeIndex = rest.Number(',');
  Reader wall(rest.Cut(','));
  out.WandArt = wall.Number(':');
  while (!wall.empty()) out.WallRest.push_back(wall.Number(':'));
  out.WallThickness = rest.Cut(',');
  out.Kx0 = rest.Number(':');
  out.ActuatorCode = rest.Cut(',');
  out.EndValue = rest.Number(',');
  const std::string_view optionText = rest.CutGroup('*');
  out.HasOptions = !optionText.empty();
  Reader options(optionText);
  for (auto& o : out.Options) o = options.Number(',');
  rest.Cut(',');  // the empty text between the groups
  out.EBvar = rest.Number(',');
  for (auto& s : out.Sides) s = rest.Number(',');
  Reader sides(rest.CutGroup('*'));
  while (!sides.empty()) out.SideRest.push_back(sides.Number(','));
  if (!withFields) return true;
  Reader fields(rest.CutGroup('*'));
  for (auto& f : out.Fields) f = fields.Cut(',');
  return true;
}

std::string BuildDamperInputs(const StoredDamperInputs& in) {
  std::string s = "V1.0:" + Num(in.TypeGroup) + "," + Num(in.Einbau) + "," + Num(in.TypeIndex) + "," +
                  Num(in.WandArt);
  for (std::int32_t v : in.WallRest) s += ":" + Num(v);
  s += "," + in.WallThickness + "," + Num(in.Kx0) + ":" + in.ActuatorCode + "," + Num(in.EndValue) + ",";
  for (std::int32_t v : in.Options) s += Num(v) + ",";
  s += "*," + Num(in.EBvar) + ",";
  for (std::int32_t v : in.Sides) s += Num(v) + ",";
  for (std::int32_t v : in.SideRest) s += Num(v) + ",";
  s += "*";
  for (const auto& f : in.Fields) s += FieldText(f) + ",";
  return s + "*";
}

std::int32_t CurrentDamperType(std::int32_t stored, bool* with90VW) {
  if (with90VW) *with90VW = stored == 1;
  switch (stored) {
    case 1: return 0;
    case 23: return 24;
    case 16: return 31;
    case 28: return 24;
    case 29: return 25;
    default: return stored;
  }
}

std::int32_t CurrentTypeGroup(std::int32_t stored) { return stored == 1 ? 3 : stored; }

std::vector<OldActuatorCodes> ActuatorCodeReplacements(std::int32_t type) {
  std::vector<OldActuatorCodes> r;
  if (type == 21) {
    r.push_back({"K58,K94,K68", "K79"});
    r.push_back({"K57,K93,K69", "K78"});
  } else {
    r.push_back({"K58,K94,K68", "K77"});
    r.push_back({"K57,K93,K69", "K76"});
  }
  r.push_back({"K67", "K80"});
  r.push_back({"K66", "K81"});
  if (type == 31) {
    r.push_back({"UM3", "UM1"});
    r.push_back({"UM4", "UM2"});
    r.push_back({"UT1,UT2", "UTM"});
  }
  return r;
}

bool IsOneOfCodes(const std::string& code, const std::string& codes) {
  // The codes where they stand in the list, none copied.
  std::string_view rest = codes;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    if (rest.substr(0, comma) == code) return true;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return false;
}

std::string CurrentActuatorCode(std::int32_t type, const std::string& stored) {
  std::string code = stored;
  for (const auto& r : ActuatorCodeReplacements(type))
    if (IsOneOfCodes(code, r.oldCodes)) code = r.newCode;
  return code;
}

void ApplyStoredDamperInputs(const StoredDamperInputs& in, DamperSelectionRecord& s, DamperTypeDataRecord& d,
                             std::array<std::string, 10>& fields) {
  bool with90VW = false;
  const std::int32_t type = CurrentDamperType(in.TypeIndex, &with90VW);
  s.TypeGroup = CurrentTypeGroup(in.TypeGroup);
  s.Einbau = in.Einbau;
  d.TypeIndex = type;
  s.WandArt = in.WandArt;
  const auto wall = [&](size_t i, std::int32_t def) { return i < in.WallRest.size() ? in.WallRest[i] : def; };
  if (!in.WallRest.empty()) {
    if (In(type, {20, 23, 24, 27})) {
      s.Ausf = wall(0, s.Ausf);
      s.RevOpen = wall(1, s.RevOpen);
    } else if (type == 25) {
      s.RevOpen = wall(1, 0) / 4 * 4;
      s.Ausf = wall(2, s.Ausf);
    } else {
      s.XeTyp = wall(0, s.XeTyp);
      s.RevOpen = wall(1, s.RevOpen);
      s.Ausf = wall(2, s.Ausf);
    }
  }
  s.WallThickness = StoredNumber(in.WallThickness);
  s.Kx0 = in.Kx0;
  bool ut2 = false;
  if (type == 31) ut2 = in.ActuatorCode == "UT2";
  d.ActuatorCode = CurrentActuatorCode(type, in.ActuatorCode);
  if (type == 30)
    s.SchuSiWi = in.HasOptions ? in.EndValue : 0;
  else
    s.EndSwitch = in.EndValue;
  if (in.HasOptions) {
    const auto& o = in.Options;
    s.Opt90VW = StoredFlag(o[0]);
    s.ESR = StoredFlag(o[1]);
    if (o[2] == 1 && s.Ausf == 0 && type == 25)
      s.Ausf = 2;
    else
      s.KoGeh = StoredFlag(o[2]);
    s.KoLot = type == 30 ? 0 : StoredFlag(ut2 ? 1 : o[3]);
    s.Mot2 = type == 30 ? 0 : StoredFlag(o[4]);
    s.BefARX = StoredFlag(o[5]);
    s.RAdir = o[6] == 0 ? -1 : 0;
    if (type == 30) {
      s.LipSeal = 0;
      s.MotZub = static_cast<std::int16_t>(o[7]);
    } else {
      s.LipSeal = StoredFlag(o[7]);
      s.MotZub = 0;
    }
  }
  if (with90VW) s.Opt90VW = -1;
  s.EBvar = in.EBvar;
  // A variant the situation no longer offers: 13 and 22 stood for the
  // thicker wall, 13 becomes the variant 0.
  std::int32_t variant = s.EBvar;
  if (In(type, {20, 23, 24, 27}) && (variant == 13 || variant == 22) &&
      !InstallVariantAllowed(s.Einbau, d.TypeIndex, variant)) {
    s.WallThickness = 110;
    if (variant == 13) s.EBvar = 0;
  }
  s.AnschlussBySide[0] = in.Sides[0];
  s.AnbauBySide[0] = in.Sides[1];
  s.AnschlussBySide[1] = in.Sides[2];
  s.AnbauBySide[1] = in.Sides[3];
  const auto side = [&](size_t i, std::int32_t def) { return i < in.SideRest.size() ? in.SideRest[i] : def; };
  s.AirDirection = side(0, s.AirDirection);
  s.VStell = side(1, s.VStell);
  s.ActuatorSide = side(2, s.ActuatorSide);
  s.ProfSt = side(3, s.ProfSt);
  fields = in.Fields;
}
