#include "tendertext/core/modTemplate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/modIniIO.h"
#include "platform/codec.h"
#include "platform/os.h"
#include "platform/profile.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"
#include "foundation/modCondition.h"
#include "foundation/modPosSort.h"
#include "foundation/modProfile.h"
#include "foundation/SettingsNumber.h"

std::array<std::string, 36> TemplateParts;

std::array<std::string, 36> TemplateParams = [] {
  std::array<std::string, 36> p;
  p.fill(std::string(18, ' '));
  return p;
}();

namespace {

const std::string kLineBreak = "\r\n";
const int kParamLength = 18;
// A template whose placeholders keep producing placeholders (a value that
// holds its own field) would never end: it fails instead, as an error of
// the expansion.
const int kMaxSubstitutions = 100000;
// The marks that stand for inserted values while the placeholders are
// replaced: code points of a plane no text of the suite uses.
constexpr char32_t kFirstMark = 0xF0000;

std::u32string Decode(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  size_t pos = 0;
  while (pos < s.size()) out += codec::NextCodePoint(s, pos);
  return out;
}

std::string Encode(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) codec::AppendUtf8(out, c);
  return out;
}

bool IsAscii(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// --- What one export keeps ----------------------------------------------
// The template file and the projects are not changed while an export, a
// list or a print runs: their values are read once, and each redirect and
// template section once, instead of once a position.
struct Session {
  std::string templateFile;
  std::unordered_map<std::string, std::string> redirects;
  std::map<std::pair<std::string, std::string>, std::string> texts;  // code, selector -> template
  std::unordered_map<std::string, std::unique_ptr<ProfileValueReader>> projects;
  // The order code the parameters hold: the texts of one position are
  // asked one after the other.
  std::optional<std::string> parameters;
  // How many parameters from the first on may hold more than blanks.
  size_t parametersWritten = 36;
  // The positions of each export of a project: its filter, whether sorted.
  struct Sections {
    std::vector<std::string> names;
    std::array<int, 6> widths{};
  };
  std::map<std::tuple<std::string, std::string, bool>, Sections> sections;
};
Session* gSession = nullptr;
int gSessionDepth = 0;

std::string PositionValue(const std::string& project, const std::string& section, const std::string& key,
                          int size) {
  return ProjectValue(project, section, key, "", size);
}

std::string BestOf(const std::string& project, const std::string& section) {
  // The order code whole: a stored code of more than 63 characters (a
  // fire damper with its surface and options) loses no part in a text.
  return PositionValue(project, section, "BEST", 1024);
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The index of the 18-character parameter a condition key beginning with
// "P" names: P alone is P0, P<number> the parameter of that index, P<A..Z>
// 10 to 35.
size_t ParameterIndex(const std::string& key) {
  const std::string second = vb::Mid(key, 2, 1);
  int index;
  if (second < "A") {
    const double n = vb::Val(vb::Mid(key, 2));
    if (n < 0 || n > 35) vb::Raise(vb::errSubscript);
    index = static_cast<int>(n);
  } else if (second.size() == 1 && second[0] >= 'A' && second[0] <= 'Z') {
    index = second[0] - 'A' + 10;
  } else {
    vb::Raise(vb::errSubscript);
  }
  return static_cast<size_t>(index);
}

// --- The passes -----------------------------------------------------------
// A pass of a template, read once: the text it writes whatever the
// position, and between those pieces the conditions whose branch the
// position chooses. An error of the pass (too many blanks, a parameter
// beyond PZ) is where the pass meets it: the conditions in front of it are
// still asked first.
struct PassStep {
  enum class Kind { Text, Choice, Fail };
  Kind kind = Kind::Text;
  std::string text;             // Text
  std::string key, condition;   // Choice: the I command
  int parameter = -1;           // the parameter its key names, or -1: a key of the position
  std::string then, otherwise;  // its branches
  std::exception_ptr error;     // Fail
};
using PassPlan = std::vector<PassStep>;

// One pass with escape character esc over the characters of a template.
PassPlan ReadPass(const std::u32string& t, char32_t esc) {
  PassPlan plan;
  std::u32string out;
  const auto flush = [&] {
    if (out.empty()) return;
    PassStep step;
    step.text = Encode(out);
    plan.push_back(std::move(step));
    out.clear();
  };
  const size_t len = t.size();
  // Positions below are 0-based; `last` is the template's last character.
  size_t i = 0;
  const auto nextEsc = [&](size_t from) {
    const size_t at = from < len ? t.find(esc, from) : std::u32string::npos;
    return at == std::u32string::npos ? len - 1 : at;
  };
  const auto piece = [&](size_t from, size_t to) {  // [from, to)
    return from < to ? t.substr(from, to - from) : std::u32string();
  };
  try {
    while (i < len) {
      const char32_t c = t[i];
      if (c != esc) {
        out += c;
        ++i;
        continue;
      }
      if (i + 1 >= len) break;  // esc at the very end is dropped
      char32_t cmd = t[i + 1];
      if (cmd >= U'a' && cmd <= U'z') cmd -= 32;
      switch (cmd) {
        case U'N':
          out += U"\r\n";
          i += 2;
          break;
        case U'$':
          out += U'$';
          i += 2;
          break;
        case U'S':
        case U'T': {
          if (cmd == U'S') {
            // The number written right after the S; more blanks than a
            // classic integer holds overflow.
            long blanks = 0;
            for (size_t d = i + 2; d < len && IsDigit(t[d]); ++d) {
              blanks = blanks * 10 + static_cast<long>(t[d] - U'0');
              if (blanks > 32767) vb::Raise(vb::errOverflow);
            }
            out.append(static_cast<size_t>(blanks), U' ');
          }
          i += 3;  // the letter's next character goes unconditionally
          while (i < len && IsDigit(t[i])) ++i;
          break;
        }
        case U'I': {
          const size_t c1 = nextEsc(i + 2);
          const size_t c2 = nextEsc(c1 + 1);
          const size_t c3 = nextEsc(c2 + 1);
          flush();
          PassStep step;
          step.kind = PassStep::Kind::Choice;
          std::string rest = Encode(piece(i + 2, c1));
          step.key = SplitFirst(rest, ":");
          step.condition = rest;
          if (vb::Left(step.key, 1) == "P") step.parameter = static_cast<int>(ParameterIndex(step.key));
          step.then = Encode(piece(c1 + 1, c2));
          step.otherwise = Encode(piece(c2 + 1, c3));
          plan.push_back(std::move(step));
          i = c3 + 1;
          break;
        }
        default:
          i += 2;
          break;
      }
    }
  } catch (const vb::Error&) {
    PassStep fail;
    fail.kind = PassStep::Kind::Fail;
    fail.error = std::current_exception();
    plan.push_back(std::move(fail));
    return plan;
  }
  flush();
  return plan;
}

std::string RunPass(const PassPlan& plan, const std::string& project, const std::string& section) {
  std::string out;
  for (const PassStep& step : plan) {
    switch (step.kind) {
      case PassStep::Kind::Text:
        out += step.text;
        break;
      case PassStep::Kind::Fail:
        std::rethrow_exception(step.error);
      case PassStep::Kind::Choice: {
        bool holds;
        if (step.parameter >= 0) {
          holds = EvalCondition(step.condition, TemplateParams[static_cast<size_t>(step.parameter)]);
        } else {
          std::string value = PositionValue(project, section, step.key, 80);
          if (value.empty()) value = step.key;
          holds = EvalCondition(step.condition, value);
        }
        out += holds ? step.then : step.otherwise;
        break;
      }
    }
  }
  return out;
}

// --- The placeholders -------------------------------------------------------
// What the passes leave is one of a few texts of a template, whatever the
// position: its placeholders and fields are found once per text. What they
// insert is the position's (its order code, the parts of it, its keys),
// taken when the text is filled.
struct FillStep {
  enum class Kind { Text, Order, Part, Piece, Field };
  Kind kind = Kind::Text;
  std::string text;  // Text: the bytes; Field: the key
  int index = 0;     // Part, Piece: the parameter
  int start = 0, length = 0;  // Piece
  int width = 0;     // Field
};
struct FillPlan {
  std::vector<FillStep> steps;
  std::exception_ptr error;  // a text whose placeholders fail, whatever the position
};

void CountSubstitution(int& count) {
  if (++count > kMaxSubstitutions) vb::Raise(vb::errInvalidCall);
}

std::string ParamName(int index) {
  return "$P" + std::string(1, static_cast<char>(index < 10 ? '0' + index : 'A' + index - 10));
}

FillPlan ReadPlaceholders(bool fill, std::string result) {
  // What the placeholders insert is text of the position (its order code,
  // the parts of it, its keys): it is put in as it stands and never read
  // as template again, so an order code edited to hold "$P" or "$I" gives
  // itself, not a placeholder. Each value waits behind a mark of its own
  // until the placeholders are done.
  FillPlan plan;
  std::vector<FillStep> inserted;
  const auto mark = [&inserted](FillStep what) {
    std::string m;
    codec::AppendUtf8(m, kFirstMark + static_cast<char32_t>(inserted.size()));
    inserted.push_back(std::move(what));
    return m;
  };
  const auto text = [](std::string bytes) {
    FillStep s;
    s.text = std::move(bytes);
    return s;
  };
  try {
    if (result.find("$P$") != std::string::npos) {
      FillStep order;
      order.kind = FillStep::Kind::Order;
      result = vb::Replace(result, "$P$", mark(order));
    }

    int substitutions = 0;
    for (int index = 0; index < 36; ++index) {
      const std::string name = ParamName(index);
      // The whole part, also where it is longer than the 18 characters of
      // the parameter: a surface "verzinkt, ungeschliffen" is not cut.
      if (result.find(name + "$") != std::string::npos) {
        FillStep part;
        part.kind = FillStep::Kind::Part;
        part.index = index;
        result = vb::Replace(result, name + "$", mark(part));
      }
      for (int b = vb::InStr(result, name); b > 0; b = vb::InStr(result, name)) {
        CountSubstitution(substitutions);
        const int start = static_cast<int>(vb::Val(vb::Mid(result, b + 3, 2)));
        const int length = static_cast<int>(vb::Val(vb::Mid(result, b + 5, 2)));
        std::string with;
        if (fill) {
          // A piece that starts before the parameter fails, whatever it holds.
          vb::Mid(std::string_view(), start, length);
          FillStep piece;
          piece.kind = FillStep::Kind::Piece;
          piece.index = index;
          piece.start = start;
          piece.length = length;
          with = mark(piece);
        } else {
          with = vb::String(length, "$");
        }
        result = vb::Left(result, b - 1) + with + vb::Mid(result, b + 8);
      }
    }

    // Fields. An "$I" without a closing "$" stays as it stands.
    std::u32string t = Decode(result);
    for (size_t i = 0; i + 1 < t.size();) {
      if (t[i] != U'$' || t[i + 1] != U'I') {
        ++i;
        continue;
      }
      const size_t close = t.find(U'$', i + 2);
      if (close == std::u32string::npos) {
        i += 2;
        continue;
      }
      CountSubstitution(substitutions);
      const std::string field = Encode(t.substr(i + 2, close - i - 2));
      const int comma = vb::InStr(field, ",");
      std::string key = field;
      int width = 0;
      if (comma > 0) {
        key = vb::Left(field, comma - 1);
        // A width edited beyond the range of the field's whole number is held
        // at its bound: the output goes on instead of ending with an overflow.
        width = std::clamp<std::int32_t>(WholeNumberSetting(vb::Mid(field, comma + 1)), INT16_MIN, INT16_MAX);
      }
      std::string with;
      // The scan goes on at the fourth character of the inserted text; a
      // filled value stands behind its one mark, so that is the character
      // behind the mark, or as far behind it as a value of fewer than three
      // characters reached.
      size_t next = i + 3;
      if (fill) {
        next = i + 1 + static_cast<size_t>(std::max(0, 3 - std::max(0, width)));
        if (key == "Preis") {
          // The price is left for the hand that fills in the paper list.
          with = mark(text(vb::Right(vb::Space(width) + vb::String(width, "_"), width)));
        } else {
          // A width below 0 fails, whatever the value.
          vb::Right(vb::Space(width), width);
          FillStep value;
          value.kind = FillStep::Kind::Field;
          value.text = key;
          value.width = width;
          with = mark(value);
        }
      } else {
        with = vb::String(width, "$");
      }
      t.replace(i, close + 1 - i, Decode(with));
      i = next;
    }
    // The marks give back what they stand for.
    std::string literal;
    const auto flush = [&] {
      if (literal.empty()) return;
      plan.steps.push_back(text(std::move(literal)));
      literal.clear();
    };
    for (char32_t c : t) {
      if (c >= kFirstMark && c < kFirstMark + static_cast<char32_t>(inserted.size())) {
        const FillStep& what = inserted[static_cast<size_t>(c - kFirstMark)];
        if (what.kind == FillStep::Kind::Text) {
          literal += what.text;
        } else {
          flush();
          plan.steps.push_back(what);
        }
      } else {
        codec::AppendUtf8(literal, c);
      }
    }
    flush();
  } catch (const vb::Error&) {
    plan.steps.clear();
    plan.error = std::current_exception();
  }
  return plan;
}

std::string RunPlaceholders(const FillPlan& plan, const std::string& project, const std::string& section) {
  if (plan.error) std::rethrow_exception(plan.error);
  std::string out;
  std::optional<std::string> best;
  for (const FillStep& step : plan.steps) {
    switch (step.kind) {
      case FillStep::Kind::Text:
        out += step.text;
        break;
      case FillStep::Kind::Order:
        if (!best) best = BestOf(project, section);
        out += *best;
        break;
      case FillStep::Kind::Part: {
        const std::string& part = TemplateParts[static_cast<size_t>(step.index)];
        const std::string& param = TemplateParams[static_cast<size_t>(step.index)];
        bool whole;
        if (IsAscii(part)) {
          // The part padded or cut to the parameter's 18 characters, as bytes.
          const std::string_view head = std::string_view(part).substr(0, static_cast<size_t>(kParamLength));
          whole = param.size() == static_cast<size_t>(kParamLength) && param.compare(0, head.size(), head) == 0 &&
                  param.find_first_not_of(' ', head.size()) == std::string::npos;
        } else {
          whole = vb::Left(part + vb::Space(kParamLength), kParamLength) == param;
        }
        const std::string_view value = whole ? part : param;
        const size_t first = value.find_first_not_of(' ');
        if (first != std::string_view::npos) out.append(value.substr(first, value.find_last_not_of(' ') + 1 - first));
        break;
      }
      case FillStep::Kind::Piece:
        out += vb::Mid(TemplateParams[static_cast<size_t>(step.index)], step.start, step.length);
        break;
      case FillStep::Kind::Field:
        out += vb::Right(vb::Space(step.width) + PositionValue(project, section, step.text, step.width), step.width);
        break;
    }
  }
  return out;
}

// What was read of each text, by its bytes: the same bytes are the same
// plan, so a plan is good as long as the process runs. A process that
// meets ever new texts forgets the old ones now and then.
template <class Plan>
class Plans {
 public:
  template <class Read>
  const Plan& Of(const std::string& text, Read read) {
    const auto it = plans_.find(text);
    if (it != plans_.end()) return it->second;
    if (plans_.size() >= kMaxPlans) plans_.clear();
    return plans_.emplace(text, read(text)).first->second;
  }

 private:
  static constexpr size_t kMaxPlans = 4096;
  std::unordered_map<std::string, Plan> plans_;
};

const PassPlan& PassPlanOf(char32_t esc, const std::string& text) {
  static std::array<Plans<PassPlan>, 5> plans;  // the escapes "\" to "`"
  return plans[static_cast<size_t>(esc - U'\\')].Of(text, [esc](const std::string& t) { return ReadPass(Decode(t), esc); });
}

const FillPlan& FillPlanOf(bool fill, const std::string& text) {
  static std::array<Plans<FillPlan>, 2> plans;
  return plans[fill ? 1 : 0].Of(text, [fill](const std::string& t) { return ReadPlaceholders(fill, t); });
}

// TemplateParams and TemplateParts of an order code: its parts between
// "-", where " - " belongs to a part. `written`: how many parameters from
// the first on may hold more than blanks, before and after.
void SetParameters(const std::string& stored, size_t& written) {
  const bool ascii = IsAscii(stored);
  // Beyond ASCII the text is searched as characters.
  const std::string best =
      ascii && stored.find(" - ") == std::string::npos ? stored : vb::Replace(stored, " - ", " ~ ");
  // Most order codes hold no "~" (nor a byte that could read as one):
  // their parts, mostly blanks, need no search for it.
  const bool tilde = best.find_first_of(ascii ? "~" : "~\xC0\xC1\xE0\xF0") != std::string::npos;
  // The parts behind the last "-" are empty, and so are those behind the
  // ones written last: they are blank already.
  const size_t parts = std::min<size_t>(36, static_cast<size_t>(std::count(best.begin(), best.end(), '-')) + 1);
  const size_t end = std::max(parts, written);
  written = parts;
  size_t from = 0;
  for (size_t index = 0; index < end; ++index) {
    size_t dash = best.find('-', from);
    if (dash == std::string::npos) dash = best.size();
    const std::string_view part = std::string_view(best).substr(from, dash - from);
    from = dash < best.size() ? dash + 1 : best.size();
    std::string& param = TemplateParams[index];
    if (IsAscii(part)) {
      // A byte is a character: the part is cut and padded as bytes.
      param.assign(part.substr(0, static_cast<size_t>(kParamLength)));
      param.resize(static_cast<size_t>(kParamLength), ' ');
    } else {
      param = vb::Left(std::string(part) + vb::Space(kParamLength), kParamLength);
    }
    TemplateParts[index].assign(part);
    if (tilde) {
      param = vb::Replace(param, " ~ ", " - ");
      TemplateParts[index] = vb::Replace(TemplateParts[index], " ~ ", " - ");
    }
  }
}

// The template of a code and selector as GetText expands it: a section's
// lines joined by blanks, or one key of a list section.
std::string ReadTemplateText(const std::string& code, const std::string& selector) {
  std::string text;
  if (vb::Left(selector, 1) != "[") {
    for (const std::string& line : ui::GetPrivateProfileSection(code + selector, 8192, TemplateFile()))
      text += line + '\0';
  } else {
    text = ui::GetPrivateProfileString(vb::Mid(selector, 2), code, "", 1024, TemplateFile());
  }
  text = vb::Replace(text, std::string(1, '\0'), " ");
  return vb::Replace(text, "  ", " ");
}

std::string TemplateText(const std::string& code, const std::string& selector) {
  if (!gSession) return ReadTemplateText(code, selector);
  auto key = std::make_pair(code, selector);
  const auto it = gSession->texts.find(key);
  if (it != gSession->texts.end()) return it->second;
  return gSession->texts.emplace(std::move(key), ReadTemplateText(code, selector)).first->second;
}

}  // namespace

TemplateSession::TemplateSession() {
  if (gSessionDepth++ == 0) {
    auto session = std::make_unique<Session>();
    session->templateFile = TemplateFile();
    gSession = session.release();
  }
}

std::string ProjectValue(const std::string& project, const std::string& section, const std::string& key,
                         const std::string& defaultValue, int size) {
  if (!gSession) return ProfileGetValue(section, key, defaultValue, size, project);
  std::unique_ptr<ProfileValueReader>& reader = gSession->projects[project];
  if (!reader) reader = std::make_unique<ProfileValueReader>(project);
  return reader->Get(section, key, defaultValue, size);
}

std::vector<std::string> ExportedSections(const std::string& project) {
  if (!gSession) return SectionsOfList(ExportSections(project));
  const auto key = std::make_tuple(project, PosFilter, gSortPositions);
  const auto it = gSession->sections.find(key);
  if (it != gSession->sections.end()) {
    LevelWidths = it->second.widths;
    return it->second.names;
  }
  Session::Sections made;
  made.names = SectionsOfList(ExportSections(project));
  made.widths = LevelWidths;
  return gSession->sections.emplace(key, std::move(made)).first->second.names;
}

TemplateSession::~TemplateSession() {
  if (--gSessionDepth == 0) {
    delete gSession;
    gSession = nullptr;
  }
}

std::string TemplateFile() {
  if (gSession) return gSession->templateFile;
  return os::AppPath() + "\\TNDTEXT.INI";
}

std::string RedirectCode(const std::string& typeCode) {
  if (!gSession) return ProfileGetValue("REDIR", typeCode, "", 64, TemplateFile());
  const auto it = gSession->redirects.find(typeCode);
  if (it != gSession->redirects.end()) return it->second;
  return gSession->redirects.emplace(typeCode, ProfileGetValue("REDIR", typeCode, "", 64, TemplateFile()))
      .first->second;
}

std::string ExpandTemplate(bool fill, const std::string& templ, const std::string& project,
                           const std::string& section) {
  // The passes: each expands one escape character; "]" commands that an
  // earlier pass produced run in the next one.
  std::string text = RunPass(PassPlanOf(U'\\', templ), project, section);
  for (char esc = ']'; esc != 'a' && text.find(esc) != std::string::npos; ++esc)
    text = RunPass(PassPlanOf(static_cast<char32_t>(esc), text), project, section);
  return RunPlaceholders(FillPlanOf(fill, text), project, section);
}

namespace {

// The template parameters set from an order code: all of them outside a
// session, else only when the code is another than the last one's.
void UseParametersOf(const std::string& best) {
  if (!gSession) {
    size_t all = 36;
    SetParameters(best, all);
  } else if (gSession->parameters != best) {
    SetParameters(best, gSession->parametersWritten);
    gSession->parameters = best;
  }
}

}  // namespace

std::string GetText(bool fill, const std::string& selector, const std::string& project,
                    const std::string& section) {
  UseParametersOf(BestOf(project, section));
  const std::string code =
      ExpandTemplate(fill, RedirectCode(vb::Trim(TemplateParams[0])), project, section);
  return ExpandTemplate(fill, TemplateText(code, selector), project, section);
}

bool HasTemplate(const std::string& project, const std::string& section) {
  const std::string best = BestOf(project, section);
  if (vb::Trim(best).empty()) return true;  // no product: nothing to find a template for
  UseParametersOf(best);
  const std::string code =
      vb::Trim(ExpandTemplate(true, RedirectCode(vb::Trim(TemplateParams[0])), project, section));
  return !code.empty() && !vb::Trim(TemplateText(code, "_LANG")).empty();
}

std::vector<std::string> PositionsWithoutTemplate(const std::string& project) {
  const TemplateSession session;
  std::vector<std::string> out;
  for (const std::string& section : ExportedSections(project)) {
    if (HasTemplate(project, section)) continue;
    const std::string value = ProjectValue(project, section, "Position", "", 32);
    if (!value.empty()) out.push_back(value.substr(0, value.find('^')));
  }
  return out;
}

std::string GetT1Text(const std::string& project, const std::string& section) {
  std::string body = ProfileGetSection(section + "T1", project);
  body = vb::Replace(body, kLineBreak + "|", kLineBreak);
  return vb::Mid(body, 2);
}

std::string GetLangText(const std::string& p, const std::string& s) { return GetText(false, "_LANG", p, s); }
std::string GetDtText(const std::string& p, const std::string& s) { return GetText(false, "_DT", p, s); }
std::string GetDtTextFilled(const std::string& p, const std::string& s) { return GetText(true, "_DT", p, s); }
std::string GetDmText(const std::string& p, const std::string& s) { return GetText(true, "_DM", p, s); }
std::string GetTextNo(const std::string& p, const std::string& s) { return GetText(true, "[TN_LIST", p, s); }
std::string GetArtNo(const std::string& p, const std::string& s) { return GetText(true, "[AN_LIST", p, s); }
std::string GetDimTextNo(const std::string& p, const std::string& s) { return vb::Trim(GetText(true, "[DN_LIST", p, s)); }
std::string GetShortText1(const std::string& p, const std::string& s) { return GetText(true, "[KT1_LIST", p, s); }
std::string GetShortText2(const std::string& p, const std::string& s) { return GetText(true, "[KT2_LIST", p, s); }
