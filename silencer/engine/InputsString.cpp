#include "silencer/engine/InputsString.h"

#include <vector>

#include "foundation/modIniIO.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace snx {

namespace {

constexpr int kPositionNumberField = 19;

// A number text cut before the first separator character; a final "="
// (a fixed dimension) is kept.
std::string NumberToken(const std::string& text) {
  size_t cut = text.find_first_of(",#&");
  if (cut == std::string::npos) return text;
  std::string token = text.substr(0, cut);
  if (!text.empty() && text.back() == '=' && (token.empty() || token.back() != '=')) token += '=';
  return token;
}

std::string PositionNumberToken(const std::string& text) {
  std::string token;
  for (char c : text) {
    if (c == ',') token += '.';
    else if (c != '#' && c != '&') token += c;
  }
  return token;
}

std::string Flag(std::int16_t set, const char* text) { return set ? text : "-"; }

std::string WithoutGuillemets(const std::string& text) {
  return vb::Replace(vb::Replace(text, "«", ""), "»", "");
}

}  // namespace

std::string BuildInputsString(const SilencerOptionsRecord& o, int thicknessIndex, const InputFieldTexts& fields) {
  std::string splits;
  if (o.SplitBoth) {
    splits = "E";
  } else {
    if (o.SplitWidth) splits += "B";
    if (o.SplitHeight) splits += "H";
  }
  std::string s = Flag(o.SealClass3, "Di3") + "," + Flag(o.PressureClass2, "Dr2") + "," +
                  std::to_string(o.ProfileNumber) + splits + "," + Flag(o.FreeInlet, ">") + "#" +
                  Flag(o.FreeOutlet, "<") + "," + Flag(o.SeriesQLM, "Geh") + "," +
                  std::to_string(thicknessIndex + 1) + ",";
  for (int i = 0; i < 20; ++i) {
    const std::string& t = fields[static_cast<size_t>(i)];
    s += (i == kPositionNumberField ? PositionNumberToken(t) : NumberToken(t)) + ",";
  }
  return s;
}

std::string StoredInputsString(const SilencerOptionsRecord& o, const std::string& eingaben) {
  return Flag(o.PerforatedSheet, "LO") + "&" + Flag(o.UCaps, "UK") + "," + eingaben + (o.CounterFrame ? "GR," : "");
}

StoredInputs ReadInputsString(std::string s) {
  StoredInputs r;
  SilencerOptionsRecord& o = r.options;
  std::string head = vb::UCase(SplitFirst(s, ","));
  const std::string sheet = SplitFirst(head, "&");
  o.PerforatedSheet = sheet == "LO" ? -1 : 0;
  o.UCaps = head == "UK" ? -1 : 0;
  o.SealClass3 = vb::UCase(SplitFirst(s, ",")) == "DI3" ? -1 : 0;
  o.PressureClass2 = vb::UCase(SplitFirst(s, ",")) == "DR2" ? -1 : 0;
  const std::string profile = SplitFirst(s, ",");
  o.ProfileNumber = vb::CLng(vb::Val(profile));
  o.SplitBoth = vb::InStr(profile, "E") > 0 ? -1 : 0;
  o.SplitWidth = vb::InStr(profile, "B") > 0 ? -1 : 0;
  o.SplitHeight = vb::InStr(profile, "H") > 0 ? -1 : 0;
  o.FreeInlet = SplitFirst(s, "#") == ">" ? -1 : 0;
  o.FreeOutlet = SplitFirst(s, ",") == "<" ? -1 : 0;
  o.SeriesQLM = SplitFirst(s, ",") == "Geh" ? -1 : 0;
  r.thicknessIndex = vb::CInt(vb::Val(SplitFirst(s, ","))) - 1;
  for (std::string& field : r.fields) field = SplitFirst(s, ",");
  o.CounterFrame = SplitFirst(s, ",") == "GR" ? -1 : 0;
  return r;
}

namespace {

// Whether vb::UCase(text) is `upper` (capitals, digits and marks in ASCII):
// a text in ASCII is compared where it stands, any other through UCase.
bool UpperIs(std::string_view text, std::string_view upper) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return vb::UCase(text) == upper;
  if (text.size() != upper.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upper[i]) return false;
  }
  return true;
}

}  // namespace

bool IsReadableInputsString(std::string_view stored, std::string& why) {
  bool namesQLM = false;
  return IsReadableInputsString(stored, why, namesQLM);
}

bool IsReadableInputsString(std::string_view stored, std::string& why, bool& namesQLM) {
  // Head, seal, pressure, profile, inlet and outlet, series, thickness and
  // the twenty fields; the counter frame may follow.
  constexpr size_t kHeadTokens = 7;
  constexpr size_t kTokens = kHeadTokens + 20;
  // The tokens before the fields where they stand; of the rest only how
  // many there are (a re-pricing run reads one string for every position,
  // and its tokens are a few characters each: a walk over the characters
  // costs less than a search for each comma).
  std::string_view tokens[kHeadTokens];
  size_t count = 0;
  size_t i = 0;
  for (size_t from = 0; i < stored.size() && count < kHeadTokens; ++i) {
    if (stored[i] != ',') continue;
    tokens[count++] = std::string_view(stored.data() + from, i - from);
    from = i + 1;
  }
  for (; i < stored.size(); ++i) count += stored[i] == ',';
  const auto bad = [&why](const char* what) {
    why = std::string("inputs string ") + what;
    return false;
  };
  if (stored.empty()) return bad("empty");
  // Every token ends with ",": nothing may stand behind the last one.
  if (stored.back() != ',') return bad("cut off");
  if (count != kTokens && !(count == kTokens + 1 && stored.ends_with(",GR,"))) return bad("without its fields");
  const std::string_view head = tokens[0];
  if (!UpperIs(head, "-&-") && !UpperIs(head, "LO&-") && !UpperIs(head, "-&UK") && !UpperIs(head, "LO&UK"))
    return bad("with an unknown head");
  if (!(tokens[1] == "-" || UpperIs(tokens[1], "DI3")) || !(tokens[2] == "-" || UpperIs(tokens[2], "DR2")))
    return bad("with an unknown seal or pressure class");
  const std::string_view profile = tokens[3];
  size_t digits = 0;
  while (digits < profile.size() && profile[digits] >= '0' && profile[digits] <= '9') ++digits;
  const std::string_view letters = profile.substr(digits);
  if (digits == 0 || digits > 3 || !(letters.empty() || letters == "E" || letters == "B" || letters == "H" ||
                                     letters == "BH"))
    return bad("with an unknown profile");
  if (!(tokens[4] == "-#-" || tokens[4] == ">#-" || tokens[4] == "-#<" || tokens[4] == ">#<"))
    return bad("with an unknown inlet or outlet");
  if (tokens[5] != "-" && tokens[5] != "Geh") return bad("with an unknown series");
  const std::string_view thickness = tokens[6];
  if (thickness.empty() || thickness.size() > 2 || thickness.find_first_not_of("0123456789") != std::string_view::npos ||
      thickness == "0" || thickness == "00")
    return bad("with an unknown thickness");
  // The sixth token "Geh", as InputsStringNamesQLM finds it.
  namesQLM = tokens[5] == "Geh";
  return true;
}

bool InputsStringNamesQLM(const std::string& stored) {
  size_t from = 0;
  for (int token = 0; token < 5; ++token) {
    const size_t comma = stored.find(',', from);
    if (comma == std::string::npos) return false;
    from = comma + 1;
  }
  return stored.compare(from, 4, "Geh,") == 0;
}

std::string BuildRequirementLine(const RequirementLine& q) {
  std::string fanType = q.fanType;
  const size_t blank = fanType.find(' ');
  if (blank != std::string::npos) fanType.resize(blank);
  std::string s = "V1.0," + NumberToken(q.volumeFlow) + "," + NumberToken(q.pressure) + "," + NumberToken(q.speed) +
                  "," + NumberToken(fanType) + ",";
  for (const std::string& level : q.levels) s += NumberToken(level) + ",";
  s += NumberToken(q.permittedLevel) + ",»" + WithoutGuillemets(q.fanChoice) + "«,";
  return s;
}

bool ReadRequirementLine(std::string s, RequirementLine& q) {
  if (s.empty()) return false;
  SplitFirst(s, ",");  // the format version
  q.volumeFlow = SplitFirst(s, ",");
  q.pressure = SplitFirst(s, ",");
  q.speed = SplitFirst(s, ",");
  q.fanType = SplitFirst(s, ",");
  for (std::string& level : q.levels) level = SplitFirst(s, ",");
  q.permittedLevel = SplitFirst(s, ",»");
  q.fanChoice = SplitFirst(s, "«,");
  return true;
}

}  // namespace snx
