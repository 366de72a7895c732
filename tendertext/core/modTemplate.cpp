#include "tendertext/core/modTemplate.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/modIniIO.h"
#include "platform/codec.h"
#include "platform/os.h"
#include "platform/profile.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"
#include "foundation/modCondition.h"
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
  size_t pos = 0;
  while (pos < s.size()) out += codec::NextCodePoint(s, pos);
  return out;
}

std::string Encode(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) codec::AppendUtf8(out, c);
  return out;
}

std::string BestOf(const std::string& project, const std::string& section) {
  // The order code whole: a stored code of more than 63 characters (a
  // fire damper with its surface and options) loses no part in a text.
  return ProfileGetValue(section, "BEST", "", 1024, project);
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The 18-character parameter a condition key beginning with "P" names:
// P alone is P0, P<number> the parameter of that index, P<A..Z> 10 to 35.
const std::string& ParameterOfKey(const std::string& key) {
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
  return TemplateParams[static_cast<size_t>(index)];
}

// One expansion pass with escape character esc.
std::u32string Pass(const std::u32string& t, char32_t esc, const std::string& project,
                    const std::string& section) {
  std::u32string out;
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
        const std::string condText = Encode(piece(i + 2, c1));
        std::string rest = condText;
        const std::string key = SplitFirst(rest, ":");
        const std::string condition = rest;
        std::string value;
        if (vb::Left(key, 1) == "P") {
          value = ParameterOfKey(key);
        } else {
          value = ProfileGetValue(section, key, "", 80, project);
          if (value.empty()) value = key;
        }
        if (EvalCondition(condition, value))
          out += piece(c1 + 1, c2);
        else
          out += piece(c2 + 1, c3);
        i = c3 + 1;
        break;
      }
      default:
        i += 2;
        break;
    }
  }
  return out;
}

void CountSubstitution(int& count) {
  if (++count > kMaxSubstitutions) vb::Raise(vb::errInvalidCall);
}

std::string ParamName(int index) {
  return "$P" + std::string(1, static_cast<char>(index < 10 ? '0' + index : 'A' + index - 10));
}

}  // namespace

std::string TemplateFile() { return os::AppPath() + "\\TNDTEXT.INI"; }

std::string RedirectCode(const std::string& typeCode) {
  return ProfileGetValue("REDIR", typeCode, "", 64, TemplateFile());
}

std::string ExpandTemplate(bool fill, const std::string& templ, const std::string& project,
                           const std::string& section) {
  const std::string best = BestOf(project, section);

  // The passes: each expands one escape character; "]" commands that an
  // earlier pass produced run in the next one.
  std::u32string text = Decode(templ);
  for (char32_t esc = U'\\';;) {
    text = Pass(text, esc, project, section);
    ++esc;
    if (esc == U'a' || text.find(esc) == std::u32string::npos) break;
  }
  std::string result = Encode(text);

  // What the placeholders insert is text of the position (its order code,
  // the parts of it, its keys): it is put in as it stands and never read
  // as template again, so an order code edited to hold "$P" or "$I" gives
  // itself, not a placeholder. Each value waits behind a mark of its own
  // until the placeholders are done.
  std::vector<std::string> inserted;
  const auto mark = [&inserted](const std::string& value) {
    std::string m;
    codec::AppendUtf8(m, kFirstMark + static_cast<char32_t>(inserted.size()));
    inserted.push_back(value);
    return m;
  };
  if (result.find("$P$") != std::string::npos) result = vb::Replace(result, "$P$", mark(best));

  int substitutions = 0;
  for (int index = 0; index < 36; ++index) {
    const std::string name = ParamName(index);
    const std::string& param = TemplateParams[static_cast<size_t>(index)];
    // The whole part, also where it is longer than the 18 characters of
    // the parameter: a surface "verzinkt, ungeschliffen" is not cut.
    if (result.find(name + "$") != std::string::npos) {
      const std::string& part = TemplateParts[static_cast<size_t>(index)];
      const bool whole = vb::Left(part + vb::Space(kParamLength), kParamLength) == param;
      result = vb::Replace(result, name + "$", mark(vb::Trim(whole ? part : param)));
    }
    for (int b = vb::InStr(result, name); b > 0; b = vb::InStr(result, name)) {
      CountSubstitution(substitutions);
      const int start = static_cast<int>(vb::Val(vb::Mid(result, b + 3, 2)));
      const int length = static_cast<int>(vb::Val(vb::Mid(result, b + 5, 2)));
      const std::string with = fill ? mark(vb::Mid(param, start, length)) : vb::String(length, "$");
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
      std::string value = ProfileGetValue(section, key, "", width, project);
      if (key == "Preis") value = vb::String(width, "_");
      with = mark(vb::Right(vb::Space(width) + value, width));
    } else {
      with = vb::String(width, "$");
    }
    t.replace(i, close + 1 - i, Decode(with));
    i = next;
  }
  // The marks give back their values.
  result.clear();
  for (char32_t c : t) {
    if (c >= kFirstMark && c < kFirstMark + static_cast<char32_t>(inserted.size()))
      result += inserted[static_cast<size_t>(c - kFirstMark)];
    else
      codec::AppendUtf8(result, c);
  }
  return result;
}

std::string GetText(bool fill, const std::string& selector, const std::string& project,
                    const std::string& section) {
  std::string best = vb::Replace(BestOf(project, section), " - ", " ~ ");
  // Most order codes hold no "~" (nor a byte that could read as one): their
  // 36 parts, mostly blanks, need no search for it.
  const bool tilde = best.find_first_of("~\xC0\xC1\xE0\xF0") != std::string::npos;
  const auto back = [tilde](const std::string& s) { return tilde ? vb::Replace(s, " ~ ", " - ") : s; };
  for (int index = 0; index < 36; ++index) {
    const std::string part = SplitFirst(best, "-");
    TemplateParams[static_cast<size_t>(index)] = back(vb::Left(part + vb::Space(kParamLength), kParamLength));
    TemplateParts[static_cast<size_t>(index)] = back(part);
  }
  const std::string code =
      ExpandTemplate(fill, RedirectCode(vb::Trim(TemplateParams[0])), project, section);

  std::string text;
  if (vb::Left(selector, 1) != "[") {
    for (const std::string& line : ui::GetPrivateProfileSection(code + selector, 8192, TemplateFile()))
      text += line + '\0';
  } else {
    text = ui::GetPrivateProfileString(vb::Mid(selector, 2), code, "", 1024, TemplateFile());
  }
  text = vb::Replace(text, std::string(1, '\0'), " ");
  text = vb::Replace(text, "  ", " ");
  return ExpandTemplate(fill, text, project, section);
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
