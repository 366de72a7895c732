// The templates read once and filled per position give what the expansion
// character by character gave: that expansion is kept here as it was, and
// both are run on a table of templates with the awkward corners of the
// language and on many templates made of its pieces at random, with
// parameters of several order codes, filled and not, twice (the second
// time from what was read the first time).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/SettingsNumber.h"
#include "foundation/modCondition.h"
#include "foundation/modIniIO.h"
#include "foundation/modProfile.h"
#include "platform/codec.h"
#include "platform/os.h"
#include "platform/profile.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"
#include "tendertext/core/modTemplate.h"
#include "tendertext/core/modTextLine.h"
#include "testsupport/testutil.h"

namespace {

using testsupport::TempDir;

// --- The expansion as it was --------------------------------------------

std::u32string DecodeOld(const std::string& s) {
  std::u32string out;
  // NextCodePoint moves pos past the bytes it has read; the loop relies on that to end.
  size_t pos = 0;
  while (pos < s.size()) out += codec::NextCodePoint(s, pos);
  return out;
}

// Undoes DecodeOld for valid UTF-8. Invalid bytes were decoded as U+FFFD and are written back as
// that character, so the round trip changes a damaged text.
std::string EncodeOld(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) codec::AppendUtf8(out, c);
  return out;
}

bool IsDigitOld(char32_t c) { return c >= U'0' && c <= U'9'; }

// Finds the parameter a condition key names: digits count from 0 to 35, the letters A to Z go on
// from 10, so "P12" and "PC" both mean TemplateParams[12]. A small letter or a number above 35
// raises the subscript error. The result refers to the global array, so it changes with the next
// order code.
const std::string& ParameterOfKeyOld(const std::string& key) {
  const std::string second = vb::Mid(key, 2, 1);
  int index;
  // An empty second character also sorts before "A": the key "P" alone has the value 0 and names
  // parameter 0.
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

// One pass over the text for one escape character. Other escape characters are copied as plain
// text and wait for their own pass, which is how conditions nest.
std::u32string PassOld(const std::u32string& t, char32_t esc, const std::string& project,
                       const std::string& section) {
  std::u32string out;
  const size_t len = t.size();
  size_t i = 0;
  // A missing closing escape counts as standing on the last character, which is then lost as if it
  // were the delimiter: "\IP2:1*" has c1 = 6 and is read as the key P2 with the condition "1",
  // without the "*".
  const auto nextEsc = [&](size_t from) {
    const size_t at = from < len ? t.find(esc, from) : std::u32string::npos;
    return at == std::u32string::npos ? len - 1 : at;
  };
  // After such a fallback the end can lie before the start; the check keeps the subtraction from
  // wrapping around.
  const auto piece = [&](size_t from, size_t to) { return from < to ? t.substr(from, to - from) : std::u32string(); };
  while (i < len) {
    const char32_t c = t[i];
    if (c != esc) {
      out += c;
      ++i;
      continue;
    }
    // An escape character at the very end has no command and is dropped: "ab\" gives "ab".
    if (i + 1 >= len) break;
    char32_t cmd = t[i + 1];
    if (cmd >= U'a' && cmd <= U'z') cmd -= 32;
    switch (cmd) {
      case U'N':
        out += U"\r\n";
        i += 2;
        break;
      // The "$" goes out as an ordinary character, and the fields are looked for after the passes,
      // so "\$P1$" still becomes a parameter field.
      case U'$':
        out += U'$';
        i += 2;
        break;
      case U'S':
      case U'T': {
        if (cmd == U'S') {
          long blanks = 0;
          // The limit is checked after every digit, so a long run of digits raises the overflow
          // error before the number can outgrow its type.
          for (size_t d = i + 2; d < len && IsDigitOld(t[d]); ++d) {
            blanks = blanks * 10 + static_cast<long>(t[d] - U'0');
            if (blanks > 32767) vb::Raise(vb::errOverflow);
          }
          out.append(static_cast<size_t>(blanks), U' ');
        }
        // Skips the escape, the command and one more character whatever it is, then any further
        // digits: "\S12x" leaves the "x", while "\Sx" and "\Tx" swallow it.
        i += 3;
        while (i < len && IsDigitOld(t[i])) ++i;
        break;
      }
      case U'I': {
        const size_t c1 = nextEsc(i + 2);
        const size_t c2 = nextEsc(c1 + 1);
        const size_t c3 = nextEsc(c2 + 1);
        std::string rest = EncodeOld(piece(i + 2, c1));
        const std::string key = SplitFirst(rest, ":");
        const std::string condition = rest;
        std::string value;
        // The first letter alone decides, so a project key that begins with P is taken for a
        // parameter too: "Preis" has "r" in second place and raises the subscript error.
        if (vb::Left(key, 1) == "P") {
          value = ParameterOfKeyOld(key);
        } else {
          value = ProfileGetValue(section, key, "", 80, project);
          // A key without a value is compared by its own name, so "\IKurz:Kurz\same\other\" tests
          // the word "Kurz" when the project leaves Kurz empty.
          if (value.empty()) value = key;
        }
        if (EvalCondition(condition, value))
          out += piece(c1 + 1, c2);
        else
          out += piece(c2 + 1, c3);
        // With a closing escape missing, c3 is the last character and the pass ends here.
        i = c3 + 1;
        break;
      }
      // An unknown command vanishes together with its letter: "A\xB" gives "AB".
      default:
        i += 2;
        break;
    }
  }
  return out;
}

// One count covers the parameter fields with start and length and the project fields of an
// expansion; the one after 100000 raises the invalid call error.
void CountOld(int& count) {
  if (++count > 100000) vb::Raise(vb::errInvalidCall);
}

// Expands in a fixed order: the escape passes, then "$P$", the parameter fields from 0 to Z, the
// "$I" fields, and last the inserted values. TemplateParams and TemplateParts must be set
// beforehand; only "$P$" takes the order code from the project itself.
std::string ExpandOld(bool fill, const std::string& templ, const std::string& project, const std::string& section) {
  const std::string best = ProfileGetValue(section, "BEST", "", 1024, project);
  std::u32string text = DecodeOld(templ);
  for (char32_t esc = U'\\';;) {
    text = PassOld(text, esc, project, section);
    ++esc;
    if (esc == U'a' || text.find(esc) == std::u32string::npos) break;
  }
  std::string result = EncodeOld(text);
  std::vector<std::string> inserted;
  // An inserted value is kept aside and stands in the text as one private use character, U+F0000
  // plus its index. A "$" or "P1" inside a value, as in the parameter "$PHV", can therefore not be
  // taken for a field.
  const auto mark = [&inserted](const std::string& value) {
    std::string m;
    codec::AppendUtf8(m, 0xF0000 + static_cast<char32_t>(inserted.size()));
    inserted.push_back(value);
    return m;
  };
  if (result.find("$P$") != std::string::npos) result = vb::Replace(result, "$P$", mark(best));
  int substitutions = 0;
  for (int index = 0; index < 36; ++index) {
    const std::string name = "$P" + std::string(1, static_cast<char>(index < 10 ? '0' + index : 'A' + index - 10));
    const std::string& param = TemplateParams[static_cast<size_t>(index)];
    if (result.find(name + "$") != std::string::npos) {
      const std::string& part = TemplateParts[static_cast<size_t>(index)];
      // The whole part is inserted when the parameter is still its first 18 characters, so the
      // last part of "Ä-Öl-Weiß-12345678901234567890ä" comes out with all 21. If the parameter no
      // longer matches its part, the parameter counts.
      const bool whole = vb::Left(part + vb::Space(18), 18) == param;
      result = vb::Replace(result, name + "$", mark(vb::Trim(whole ? part : param)));
    }
    // The form with start and length takes eight characters: in "$P20102$" the parameter is 2, the
    // start 01 and the length 02, which gives "12" from "125". The eighth character is dropped
    // without a look at what it is.
    for (int b = vb::InStr(result, name); b > 0; b = vb::InStr(result, name)) {
      CountOld(substitutions);
      const int start = static_cast<int>(vb::Val(vb::Mid(result, b + 3, 2)));
      const int length = static_cast<int>(vb::Val(vb::Mid(result, b + 5, 2)));
      // Unfilled, the field leaves as many "$" as it is wide. These are real characters, not a
      // mark, so the later steps can read them as the start or end of a field.
      const std::string with = fill ? mark(vb::Mid(param, start, length)) : vb::String(length, "$");
      result = vb::Left(result, b - 1) + with + vb::Mid(result, b + 8);
    }
  }
  std::u32string t = DecodeOld(result);
  for (size_t i = 0; i + 1 < t.size();) {
    if (t[i] != U'$' || t[i + 1] != U'I') {
      ++i;
      continue;
    }
    // A "$I" without a closing "$" stays in the text, as in "50 $IAnzahl".
    const size_t close = t.find(U'$', i + 2);
    if (close == std::u32string::npos) {
      i += 2;
      continue;
    }
    CountOld(substitutions);
    const std::string field = EncodeOld(t.substr(i + 2, close - i - 2));
    const int comma = vb::InStr(field, ",");
    std::string key = field;
    int width = 0;
    if (comma > 0) {
      key = vb::Left(field, comma - 1);
      // Without a comma the width stays 0, so a filled "$IAnzahl$" disappears.
      width = std::clamp<std::int32_t>(WholeNumberSetting(vb::Mid(field, comma + 1)), INT16_MIN, INT16_MAX);
    }
    std::string with;
    size_t next = i + 3;
    if (fill) {
      // The search goes on three characters after the start of the field, counted with the value
      // at its full width, though the mark is one character. Width 5 gives i + 1, width 1 gives i
      // + 3, and width 0 gives i + 4, so in "$IAnzahl,0$$IAnzahl$" the second field is passed over
      // and stays as written.
      next = i + 1 + static_cast<size_t>(std::max(0, 3 - std::max(0, width)));
      std::string value = ProfileGetValue(section, key, "", width, project);
      // The price is left as a line of underscores, whatever the project holds.
      if (key == "Preis") value = vb::String(width, "_");
      // Values are set to the right: Anzahl=12 in "$IAnzahl,5$" gives three blanks and "12".
      with = mark(vb::Right(vb::Space(width) + value, width));
    } else {
      with = vb::String(width, "$");
    }
    t.replace(i, close + 1 - i, DecodeOld(with));
    i = next;
  }
  result.clear();
  for (char32_t c : t) {
    // A character in this range with no value behind its index came from the template and is
    // written as itself.
    if (c >= 0xF0000 && c < 0xF0000 + static_cast<char32_t>(inserted.size()))
      result += inserted[static_cast<size_t>(c - 0xF0000)];
    else
      codec::AppendUtf8(result, c);
  }
  return result;
}

// Splits an order code at its hyphens into 36 parameters, blank where the code has fewer parts. A
// hyphen between blanks belongs to its part and is hidden as "~" during the split: "QC90 - WF-400"
// gives "QC90 - WF" and "400". TemplateParams holds 18 characters, cut or padded, TemplateParts
// the part at its full length.
void SetParametersOld(const std::string& stored) {
  std::string best = vb::Replace(stored, " - ", " ~ ");
  for (size_t index = 0; index < 36; ++index) {
    const std::string part = SplitFirst(best, "-");
    TemplateParams[index] = vb::Replace(vb::Left(part + vb::Space(18), 18), " ~ ", " - ");
    TemplateParts[index] = vb::Replace(part, " ~ ", " - ");
  }
}

// Sets the parameters first, since both expansions read them. The first parameter names the entry
// in REDIR, whose expanded value is the template code. A selector such as "_LANG" is appended to
// that code to name a section whose lines are joined; "[TN_LIST" names a section in which the code
// is the key.
std::string GetTextOld(bool fill, const std::string& selector, const std::string& project,
                       const std::string& section) {
  SetParametersOld(ProfileGetValue(section, "BEST", "", 1024, project));
  const std::string file = TemplateFile();
  const std::string code =
      ExpandOld(fill, ProfileGetValue("REDIR", vb::Trim(TemplateParams[0]), "", 64, file), project, section);
  std::string text;
  if (vb::Left(selector, 1) != "[") {
    for (const std::string& line : ui::GetPrivateProfileSection(code + selector, 8192, file)) text += line + '\0';
  } else {
    text = ui::GetPrivateProfileString(vb::Mid(selector, 2), code, "", 1024, file);
  }
  text = vb::Replace(text, std::string(1, '\0'), " ");
  // Double blanks are reduced before the expansion, so the blanks that "\S3" makes survive.
  text = vb::Replace(text, "  ", " ");
  return ExpandOld(fill, text, project, section);
}

// --- Comparing ------------------------------------------------------------

// What a call gives: its text, or the error it raises.
std::string Outcome(const std::function<std::string()>& f) {
  // The prefixes keep a text that reads like an error message apart from a real error.
  try {
    return "= " + f();
  } catch (const vb::Error& e) {
    return "error " + std::to_string(e.Number()) + ": " + e.Description();
  }
}

// A small generator of its own, the same numbers on every machine.
struct Dice {
  // The remainder is taken from the upper bits, because the low bits of such a generator repeat
  // after short periods. n must not be 0.
  std::uint64_t state;
  size_t Next(size_t n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<size_t>((state >> 33) % n);
  }
};

// The project all expansions read. Raum holds a "$I" field as its value, which must come out
// unexpanded, and Kurz is empty on purpose. "$P$" gives X-Y-125 from this file, whichever order
// code the parameters were set from.
struct TemplatePlans : ::testing::Test {
  TempDir dir;
  std::string project;
  void SetUp() override {
    os::SetAppForTesting(TESTDATA_DIR "/tpl", "TNDTEXT");
    project = dir.Write("P.VYD", codec::Utf8ToCp1252(
                                     "[POS]\r\nAnzahl=12\r\nBEST=X-Y-125\r\nKurz=\r\nFarbe=Weiß\r\nRaum=$IAnzahl,3$\r\n"
                                     "Lang=abcdefghijklmnopqrstuvwxyz\r\n"));
  }
  // The application path and the parameters are global and would otherwise reach the tests that
  // follow.
  void TearDown() override {
    os::SetAppForTesting("", "");
    TemplateParams.fill(std::string(18, ' '));
    TemplateParts.fill(std::string());
  }
  // Needs the parameters set by the caller. A failed ASSERT leaves this function only, so the
  // caller goes on with its next template.
  void Same(const std::string& templ) {
    for (const bool fill : {true, false}) {
      const std::string before = Outcome([&] { return ExpandOld(fill, templ, project, "POS"); });
      for (int twice = 0; twice < 2; ++twice)
        ASSERT_EQ(Outcome([&] { return ExpandTemplate(fill, templ, project, "POS"); }), before)
            << (fill ? "filled: " : "not filled: ") << templ;
    }
  }
};

// Among them parts longer than 18 characters, a hyphen between blanks, umlauts, empty parts, an
// empty code, and a parameter that looks like a field.
const char* const kOrderCodes[] = {"X-Y-125", "QA92-verzinkt, ungeschliffen-70-$PHV", "QC90 - WF-400-200-500-T70-I",
                                   "Ä-Öl-Weiß-12345678901234567890ä", "", "A--B-", "QA90V(90°)-400-200"};

TEST_F(TemplatePlans, TheCornersOfTheLanguageGiveWhatTheyGave) {
  const char* const templates[] = {
      "Size \\IP2:1*\\large\\small\\ mm", "$IAnzahl,5$ pieces", "$P20102$", "A\\NB", "A\\xB", "a\\$b",
      "<\\S3>", "<\\S12x>", "<\\Sx>", "<\\T5x>", "<\\t>>", "ab\\", "\\q\\Q", "\\S40000", "x\\IP1:1\\a\\b\\\\S99999",
      "\\IAnzahl:12\\yes\\no\\.", "\\IFarbe:Weiß\\same\\other\\", "\\IKurz:Kurz\\same\\other\\",
      "\\IP5:\\set\\unset\\", "\\IP2\\set\\unset\\", "\\IP:X\\0\\-\\", "\\IP12:Z\\12\\-\\\\IPC:Z\\C\\-\\",
      "\\IP2:1*", "\\IP2:1*\\then", "\\IP2:1*\\A]NB\\C\\", "\\IP2:9*\\A]NB\\C]S2D\\", "\\IPreis:1\\a\\b\\",
      "\\IP36:1\\a\\b\\", "\\IP35:1\\a\\b\\", "$P20002$", "<$P$>", "<$P1$><$PA$>", "<$PA0104$>", "<$P21605$>",
      "$IPreis,10$", "$IPreis,-2$", "$IAnzahl,-1$", "$IAnzahl,1$", "<$IAnzahl$>", "[a]", "$IAnzahl,3$$IAnzahl,3$",
      "50 $IAnzahl", "$I$IAnzahl,3$", "$IAnzahl,99999$", "$IAnzahl,1e400$", "<$IRaum,12$>", "<$P$><$P5$>",
      "<$P1$><$P10118$>", "$P1$P1$", "$P10$", "$P1$P2$", "$P1020$P2$", "$$P1$", "$P1$$P1$", "$P$P$P$",
      "\\$P1$", "\\$\\$P1\\$", "]IP0:X*]a]b]", "^N_N`N]N", "\\IP0:X*\\]IP2:1*]^N]]\\\\", "$I\\IP0:X*\\Lang\\x\\,5$",
      "$P1ä1$", "$P10ä02$", "$PZ0102$", "$P\xF3\xB0\x80\x80$", "\xF3\xB0\x80\x80", "\xC1\x9C""N", "\xE0\x80\x80",
      "\\IP1:1|2&3\\a\\b\\", "\\I(P1):!(1*)\\a\\b\\", "$IAnzahl,2$$IAnzahl,0$$IAnzahl$", "$ILang,30$", "$ILang,3$",
  };
  for (const char* best : kOrderCodes) {
    SetParametersOld(best);
    for (const char* templ : templates) Same(templ);
  }
}

TEST_F(TemplatePlans, TemplatesMadeOfThePiecesAtRandomGiveWhatTheyGave) {
  const char* const pieces[] = {"\\", "]", "^", "_", "`", "$", "P", "I", "N", "n", "S", "T", "0", "1", "2", "5",
                                "A", "Z", ":", "*", "?", ",", "|", "&", "!", "(", ")", " ", "x", "ä", "\r\n",
                                "Anzahl", "Preis", "Farbe", "Kurz", "Raum", "$P1$", "$P2", "$PA", "$P$", "$I",
                                "$IAnzahl,3$", "$IPreis,4$", "\\IP1:1*\\", "\\IP0:X*\\", "\\N", "]N", "]I",
                                "]IP2:1*]", "\\S2", "0102", "0003", "\\T", "\\$"};
  // The fixed seed makes a failing template come back in the next run.
  Dice dice{20261217};
  for (int round = 0; round < 3000; ++round) {
    std::string templ;
    const size_t n = 1 + dice.Next(24);
    for (size_t k = 0; k < n; ++k) templ += pieces[dice.Next(std::size(pieces))];
    SetParametersOld(kOrderCodes[dice.Next(std::size(kOrderCodes))]);
    Same(templ);
  }
}

// GetText of an export (the template file, the redirects and the project
// read once) and of a single call give what they gave, and leave the
// parameters as they left them.
TEST_F(TemplatePlans, TheTextsOfAnExportAreTheTextsOfSingleCalls) {
  std::string positions;
  const char* const codes[] = {"QWK-125-B", "Typ-A", "Typ-B", "QWK-$P1-x", "QWK - 1-Öl-9", "", "NONE-1"};
  for (size_t i = 0; i < std::size(codes); ++i)
    positions += "[S" + std::to_string(i) + "]\r\nAnzahl=" + std::to_string(i + 1) + "\r\nBEST=" + codes[i] + "\r\n";
  const std::string p = dir.Write("E.VYD", codec::Utf8ToCp1252(positions));
  const char* const selectors[] = {"_LANG", "_DT", "_DM", "[TN_LIST", "[AN_LIST", "[DN_LIST", "[KT1_LIST", "[KT2_LIST"};
  std::vector<std::string> before;
  // The 36 parameters, then the 36 parts.
  std::vector<std::array<std::string, 72>> parametersBefore;
  const auto parameters = [] {
    std::array<std::string, 72> all;
    std::copy(TemplateParams.begin(), TemplateParams.end(), all.begin());
    std::copy(TemplateParts.begin(), TemplateParts.end(), all.begin() + 36);
    return all;
  };
  for (size_t i = 0; i < std::size(codes); ++i)
    for (const char* selector : selectors)
      for (const bool fill : {true, false}) {
        before.push_back(Outcome([&] { return GetTextOld(fill, selector, p, "S" + std::to_string(i)); }));
        // Copied at once, as the next call overwrites the global arrays.
        parametersBefore.push_back(parameters());
      }
  // The first round makes single calls, the second holds one TemplateSession over all of them. k
  // restarts and counts in the same loop order in which the expected texts were stored.
  for (int session = 0; session < 2; ++session) {
    std::optional<TemplateSession> s;
    if (session) s.emplace();
    size_t k = 0;
    for (size_t i = 0; i < std::size(codes); ++i)
      for (const char* selector : selectors)
        for (const bool fill : {true, false}) {
          EXPECT_EQ(Outcome([&] { return GetText(fill, selector, p, "S" + std::to_string(i)); }), before[k])
              << codes[i] << " " << selector << (session ? " in an export" : "");
          EXPECT_EQ(parameters(), parametersBefore[k]) << codes[i] << " " << selector;
          ++k;
        }
  }
}

// An export sees the template file as it is when it starts: an edit made
// between two exports counts in the second.
TEST_F(TemplatePlans, AnEditOfTheTemplateFileCountsInTheNextExport) {
  TempDir app;
  app.Write("TNDTEXT.INI", "[REDIR]\r\nQWK=QWK\r\n[TN_LIST]\r\nQWK=erste\r\n");
  os::SetAppForTesting(app.path(), "TNDTEXT");
  const std::string p = dir.Write("Q.VYD", "[POS]\r\nBEST=QWK-1\r\n");
  {
    // The block ends this session before the file is rewritten; the second one must start after
    // the write to see it.
    const TemplateSession session;
    EXPECT_EQ(GetTextNo(p, "POS"), "erste");
  }
  app.Write("TNDTEXT.INI", "[REDIR]\r\nQWK=QWK\r\n[TN_LIST]\r\nQWK=zweite Fassung\r\n");
  const TemplateSession session;
  EXPECT_EQ(GetTextNo(p, "POS"), "zweite Fassung");
}

// --- The line breaker ----------------------------------------------------

std::string NextTextLineOld(int width, std::string& text, bool numbersKeepTheirUnit) {
  if (width < 1) vb::Raise(vb::errInvalidCall);
  std::u32string t = DecodeOld(text);
  const size_t w = static_cast<size_t>(width);
  std::u32string line, rest;
  const auto isBlank = [](char32_t c) { return c == U' ' || c == U'\t'; };
  const auto isCapital = [](char32_t c) { return c >= U'A' && c <= U'Z'; };
  const auto isSmall = [](char32_t c) { return c >= U'a' && c <= U'z'; };
  const size_t crlf = t.find(U"\r\n");
  // A break within the width ends the line. A line that fills the width exactly leaves its break
  // for the next call: "abcde" with a break after it at width 5 gives "abcde" and then an empty
  // line.
  if (crlf != std::u32string::npos && crlf + 1 <= w) {
    line = t.substr(0, crlf);
    rest = t.substr(crlf + 2);
  } else if (crlf == std::u32string::npos && t.size() <= w) {
    line = t;
  } else {
    // b counts from 1 and is the place of the break; w + 1 means none was found. The text is
    // longer than w here, so t[pos] below stays inside it.
    size_t b = w + 1;
    bool capitalRight = false;
    size_t fallback = 0;
    for (size_t pos = w; pos >= 1; --pos) {
      const char32_t c = t[pos - 1];
      if (isBlank(c)) {
        // The blank between a number and its unit is kept if there is a better one: "ab 1250 mm"
        // at width 8 breaks into "ab" and "1250 mm". The rightmost such blank serves as the
        // fallback.
        const bool betweenNumberAndUnit = numbersKeepTheirUnit && pos >= 2 && pos < t.size() &&
                                          t[pos - 2] >= U'0' && t[pos - 2] <= U'9' && !isBlank(t[pos]) &&
                                          !(t[pos] >= U'0' && t[pos] <= U'9');
        if (!betweenNumberAndUnit) {
          b = pos;
          break;
        }
        if (fallback == 0) fallback = pos;
        capitalRight = false;
        continue;
      }
      // A capital inside a word is a place to hyphenate: "WandGitter" at width 6 gives "Wand-" and
      // "gitter". The capital lies within the width, so the hyphen that takes its place fits too.
      if (isSmall(c) && capitalRight) {
        const char32_t lowered = t[pos] + 32;
        t = t.substr(0, pos) + U"- " + lowered + t.substr(pos + 1);
        b = pos + 2;
        break;
      }
      capitalRight = isCapital(c);
    }
    if (b == w + 1 && fallback >= 3) b = fallback;
    // A break that would leave fewer than two characters on the line is not used; the text is cut
    // at the full width instead.
    if (b >= 3) {
      line = t.substr(0, b - 1);
      const bool blankAtB = b <= t.size() && isBlank(t[b - 1]);
      // A blank at the break is swallowed, any other character opens the next line.
      rest = blankAtB ? t.substr(b) : (b - 1 <= t.size() ? t.substr(b - 1) : std::u32string());
    } else {
      line = t.substr(0, w);
      rest = w <= t.size() ? t.substr(w) : std::u32string();
    }
  }
  // Lowers capitals inside words, "LuftDurchlass" to "Luftdurchlass". Going from right to left, a
  // letter just lowered does not pull down the one after it: "abCD" becomes "abcD". A small letter
  // at the start of a word does not count, so "kW" stays.
  for (size_t k = line.size(); k >= 2; --k) {
    const size_t at = k - 1;
    const char32_t c = line[at];
    const bool small = isSmall(c) || std::u32string_view(U"äöüÄÖÜß").find(c) != std::u32string_view::npos;
    if (small && !isBlank(line[at - 1]) && at + 1 < line.size() && isCapital(line[at + 1])) line[at + 1] += 32;
  }
  text = EncodeOld(rest);
  return EncodeOld(line);
}

// Every line of a text, broken as before, for widths from 1 to 30: the
// breaker that decodes only the characters it looks at gives the same
// lines.
TEST(LineBreaker, TextsMadeAtRandomBreakIntoTheLinesTheyBrokeInto) {
  const char* const pieces[] = {" ", "\t", "\r\n", "\r", "\n", "a", "Z", "mm", "1250", "ä", "Ö", "ß", "-",
                                "WandGitter", "LuftDurchlass", "x", "9", "\xC3", "\xF3\xB0\x80\x80", "€"};
  Dice dice{7};
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const size_t n = dice.Next(40);
    for (size_t k = 0; k < n; ++k) text += pieces[dice.Next(std::size(pieces))];
    const int width = 1 + static_cast<int>(dice.Next(30));
    const bool units = dice.Next(2) == 1;
    std::string before = text, now = text;
    // Invalid bytes are read as U+FFFD the first time: from the second line
    // on the old breaker saw them written as such, the new one as they were,
    // and both read the same characters.
    for (int line = 0; !before.empty() && line < 200; ++line) {
      ASSERT_EQ(NextTextLine(width, now, units), NextTextLineOld(width, before, units))
          << "width " << width << " line " << line << ": " << text;
      // The remainders are compared as characters, since their bytes may differ.
      ASSERT_EQ(DecodeOld(now), DecodeOld(before)) << text;
    }
    ASSERT_TRUE(now.empty()) << text;
  }
}

}  // namespace
