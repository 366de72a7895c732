#include "silencer/engine/OrderCode.h"

#include <initializer_list>
#include <string_view>
#include <vector>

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

// A whole number from 1 to `max` written in digits only.
bool IsStoredNumber(std::string_view text, std::int32_t max) {
  if (text.empty() || text.size() > 9) return false;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= max;
}

bool OneOf(std::string_view text, std::initializer_list<const char*> texts) {
  for (const char* t : texts)
    if (text == t) return true;
  return false;
}

}  // namespace

bool IsReadableOrderCode(const std::string& code, const std::string& kaKey, std::string& why) {
  const bool qlm = vb::Left(code, 3) == "QLM";
  const bool qn = !qlm && vb::Left(code, 2) == "QN";
  if (!qlm && !qn) {
    why = "order code \"" + code + "\" names no silencer series";
    return false;
  }
  // The parts where they stand in the code, as Split cuts them at "-".
  std::vector<std::string_view> parts;
  for (size_t from = 0;;) {
    const size_t dash = code.find('-', from);
    parts.push_back(std::string_view(code).substr(from, dash == std::string::npos ? dash : dash - from));
    if (dash == std::string::npos) break;
    from = dash + 1;
  }
  const std::string_view thickness = parts[0].substr(qlm ? 3 : 2);
  const auto bad = [&why, &code](const char* what) {
    why = std::string("order code \"") + code + "\": " + what;
    return false;
  };
  if (thickness != "100" && thickness != "200") return bad("no splitter thickness of 100 or 200 mm");
  if (qlm) {
    // Eight parts as the builder writes them; a code of an older version
    // may end behind the length.
    if (parts.size() < 5 || parts.size() > 8) return bad("not the parts of a QLM code");
    if (!IsStoredNumber(parts[1], kMaxStoredCount)) return bad("no splitter count");
    for (size_t i = 2; i <= 4; ++i)
      if (!IsStoredNumber(parts[i], kMaxStoredDimension)) return bad("a dimension out of range");
    if (parts.size() > 5 && !OneOf(parts[5], {"", "L"})) return bad("an unknown sheet mark");
    if (parts.size() > 6 && !OneOf(parts[6], {"", "C", "2", "C2", "III", "B", "Dr2"}))
      return bad("an unknown seal or pressure class");
    if (parts.size() > 7 && !parts[7].empty() && ProfileOf(parts[7]) == 33) return bad("an unknown profile");
    return true;
  }
  if (parts.size() < 3 || parts.size() > 4) return bad("not the parts of a QN code");
  for (size_t i = 1; i <= 2; ++i)
    if (!IsStoredNumber(parts[i], kMaxStoredDimension)) return bad("a dimension out of range");
  if (parts.size() > 3 && !OneOf(parts[3], {"", "L", "U", "LU", "UL"})) return bad("an unknown sheet mark");
  if (!IsStoredNumber(kaKey, kMaxStoredCount)) {
    why = "splitter count KA \"" + kaKey + "\" out of range";
    return false;
  }
  return true;
}

}  // namespace snx
