#include "silencer/engine/OrderCode.h"

#include <initializer_list>
#include <string_view>

#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "silencer/engine/ProgramState.h"

namespace snx {

namespace {

std::int32_t Number(const std::string& text) { return vb::CLng(vb::Val(text)); }

std::int32_t CutNumber(std::string& code) { return Number(SplitFirst(code, "-")); }

// The profile of the code's last part: "S", the profile number and the
// split mark behind it ("N", "Ü" or nothing); 33 for anything else.
std::int32_t ProfileOf(std::string_view part) {
  // "S", the profile 20, 30 or 40, and no mark, "N" or "Ü".
  if (part.size() < 3 || part[0] != 'S' || part[2] != '0' || part[1] < '2' || part[1] > '4') return 33;
  const std::string_view mark = part.substr(3);
  if (!mark.empty() && mark != "N" && mark != "Ü") return 33;
  return (part[1] - '0') * 10;
}

}  // namespace

std::string BuildOrderCode(const OrderCodeParts& p) {
  const std::string series = p.type + std::to_string(Number(p.thickness));
  const auto& o = SilencerOptions;
  const std::string perforated = o.PerforatedSheet ? "L" : "";
  if (!o.SeriesQLM)
    return series + "-" + std::to_string(p.height) + "-" + std::to_string(p.length) + "-" + perforated;
  std::string classes;
  if (o.SealClass3) classes += "C";
  if (o.PressureClass2) classes += "2";
  std::string profile;
  if (o.ProfileNumber != 33) {
    profile = "S" + std::to_string(o.ProfileNumber);
    if (p.splitInWidth) profile += "N";
    else if (p.stackedInHeight) profile += "Ü";
  }
  return series + "-" + std::to_string(p.count) + "-" + std::to_string(p.width) + "-" +
         std::to_string(p.height) + "-" + std::to_string(p.length) + "-" + perforated + "-" + classes +
         "-" + profile;
}

void DecodeOrderCode(const std::string& section, std::int32_t& kd, std::int32_t& height,
                     std::int32_t& length, std::int16_t& perforatedSheet, std::int16_t& seriesQLM,
                     std::int16_t& uCaps, std::int32_t& count, std::int32_t& width,
                     std::int16_t& sealClass3, std::int16_t& pressureClass2,
                     std::int32_t& profileNumber) {
  std::string code = IniGetValue(section, "BEST", "", 0, gProjectFile);
  sealClass3 = 0;
  pressureClass2 = 0;
  profileNumber = 33;
  if (vb::Left(code, 3) == "QLM") {
    seriesQLM = -1;
    kd = Number(vb::Mid(code, 4));
    SplitFirst(code, "-");
    count = CutNumber(code);
    width = CutNumber(code);
    height = CutNumber(code);
    length = CutNumber(code);
    perforatedSheet = vb::CBoolInt(SplitFirst(code, "-") == "L");
    // "C", "2" and "C2" as the builder writes them; "III", "B" and "Dr2"
    // as older positions hold them.
    const std::string classes = SplitFirst(code, "-");
    if (classes == "III" || classes == "B" || classes == "C" || classes == "C2") sealClass3 = -1;
    if (classes == "Dr2" || classes == "2" || classes == "C2") pressureClass2 = -1;
    profileNumber = ProfileOf(SplitFirst(code, "-"));
    uCaps = 0;
  } else {
    seriesQLM = 0;
    kd = Number(vb::Mid(code, 3));
    SplitFirst(code, "-");
    height = CutNumber(code);
    length = CutNumber(code);
    perforatedSheet = vb::CBoolInt(vb::InStr(code, "L") > 0);
    uCaps = vb::CBoolInt(vb::InStr(code, "U") > 0);
    count = Number(IniGetValue(section, "KA", "1", 0, gProjectFile));
  }
}

namespace {

// A whole number from 1 to `max` written in digits only, into `value`.
bool ReadStoredNumber(std::string_view text, std::int32_t max, std::int32_t& value) {
  if (text.empty() || text.size() > 9) return false;
  long number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  if (number < 1 || number > max) return false;
  value = static_cast<std::int32_t>(number);
  return true;
}

bool OneOf(std::string_view text, std::initializer_list<std::string_view> texts) {
  for (const std::string_view t : texts)
    if (text == t) return true;
  return false;
}

}  // namespace

bool IsReadableOrderCode(std::string_view code, std::string_view kaKey, std::string& why) {
  StoredOrderCode decoded;
  return ReadStoredOrderCode(code, kaKey, decoded, why);
}

bool ReadStoredOrderCode(std::string_view code, std::string_view kaKey, StoredOrderCode& d, std::string& why) {
  const bool qlm = code.starts_with("QLM");
  const bool qn = !qlm && code.starts_with("QN");
  if (!qlm && !qn) {
    why = "order code \"" + std::string(code) + "\" names no silencer series";
    return false;
  }
  // The parts where they stand in the code, as Split cuts them at "-";
  // one more than a code may have tells a code with too many.
  constexpr size_t kMaxParts = 9;
  std::string_view parts[kMaxParts];
  size_t count = 0;
  // A walk over the characters: the parts are a few characters each.
  size_t from = 0;
  for (size_t i = 0; i < code.size() && count < kMaxParts; ++i) {
    if (code[i] != '-') continue;
    parts[count++] = code.substr(from, i - from);
    from = i + 1;
  }
  if (count < kMaxParts) parts[count++] = code.substr(from);
  const std::string_view thickness = parts[0].substr(qlm ? 3 : 2);
  const auto bad = [&why, &code](const char* what) {
    why = "order code \"" + std::string(code) + "\": " + what;
    return false;
  };
  if (thickness != "100" && thickness != "200") return bad("no splitter thickness of 100 or 200 mm");
  // The number behind the series, as the decoder reads it.
  const std::int32_t kd = thickness == "100" ? 100 : 200;
  if (qlm) {
    // Eight parts as the builder writes them; a code of an older version
    // may end behind the length.
    if (count < 5 || count > 8) return bad("not the parts of a QLM code");
    StoredOrderCode r;
    if (!ReadStoredNumber(parts[1], kMaxStoredCount, r.count)) return bad("no splitter count");
    if (!ReadStoredNumber(parts[2], kMaxStoredDimension, r.width) ||
        !ReadStoredNumber(parts[3], kMaxStoredDimension, r.height) ||
        !ReadStoredNumber(parts[4], kMaxStoredDimension, r.length))
      return bad("a dimension out of range");
    // Parts behind the end of an older code read as empty.
    const std::string_view sheet = count > 5 ? parts[5] : std::string_view();
    const std::string_view classes = count > 6 ? parts[6] : std::string_view();
    const std::string_view profile = count > 7 ? parts[7] : std::string_view();
    if (!OneOf(sheet, {"", "L"})) return bad("an unknown sheet mark");
    if (!OneOf(classes, {"", "C", "2", "C2", "III", "B", "Dr2"})) return bad("an unknown seal or pressure class");
    r.profileNumber = ProfileOf(profile);
    if (!profile.empty() && r.profileNumber == 33) return bad("an unknown profile");
    r.kd = kd;
    r.seriesQLM = -1;
    r.perforatedSheet = sheet == "L" ? -1 : 0;
    // "C", "2" and "C2" as the builder writes them; "III", "B" and "Dr2"
    // as older positions hold them.
    r.sealClass3 = OneOf(classes, {"III", "B", "C", "C2"}) ? -1 : 0;
    r.pressureClass2 = OneOf(classes, {"Dr2", "2", "C2"}) ? -1 : 0;
    d = r;
    return true;
  }
  if (count < 3 || count > 4) return bad("not the parts of a QN code");
  std::int32_t height = 0, length = 0, splitters = 0;
  if (!ReadStoredNumber(parts[1], kMaxStoredDimension, height) ||
      !ReadStoredNumber(parts[2], kMaxStoredDimension, length))
    return bad("a dimension out of range");
  const std::string_view marks = count > 3 ? parts[3] : std::string_view();
  if (!OneOf(marks, {"", "L", "U", "LU", "UL"})) return bad("an unknown sheet mark");
  if (!ReadStoredNumber(kaKey, kMaxStoredCount, splitters)) {
    why = "splitter count KA \"" + std::string(kaKey) + "\" out of range";
    return false;
  }
  // The width is the caller's: a QN code has none.
  const std::int32_t width = d.width;
  d = StoredOrderCode{};
  d.width = width;
  d.kd = kd;
  d.height = height;
  d.length = length;
  d.count = splitters;
  d.perforatedSheet = marks.find('L') != std::string_view::npos ? -1 : 0;
  d.uCaps = marks.find('U') != std::string_view::npos ? -1 : 0;
  return true;
}

}  // namespace snx
