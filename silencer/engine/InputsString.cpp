#include "silencer/engine/InputsString.h"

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
