#include "tendertext/core/modGaeb.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "foundation/NumberTexts.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modPosSort.h"
#include "foundation/modProfile.h"
#include "platform/codec.h"
#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbruntime.h"
#include "tendertext/core/modExport.h"
#include "tendertext/core/modPriceList.h"
#include "tendertext/core/modReuse.h"
#include "tendertext/core/modTemplate.h"
#include "tendertext/core/modTextLine.h"

namespace {

const std::string kLineBreak = "\r\n";
// ä ö ü Ä Ö Ü ß of the Windows character set: the classic breaker compares
// with these, so on code page 850 bytes only these bytes count as umlauts.
const std::string kAnsiUmlauts = "\xE4\xF6\xFC\xC4\xD6\xDC\xDF";

std::string Fit(const std::string& s, size_t width, char fill = ' ') {
  std::string out = s.substr(0, std::min(s.size(), width));
  out.resize(width, fill);
  return out;
}

// The number with leading zeros to `width` digits.
void AppendDigits(std::string& out, long long value, int width) {
  if (value < 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, value);
    out += buf;
    return;
  }
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  if (width > n) out.append(static_cast<size_t>(width - n), '0');
  while (n > 0) out += digits[--n];
}

std::string Digits(long long value, int width) {
  std::string out;
  AppendDigits(out, value, width);
  return out;
}


void SplitPosition(const std::string& value, std::string& number, std::string& kind) {
  const size_t caret = value.find('^');
  number = caret == std::string::npos ? value : value.substr(0, caret);
  kind = caret == std::string::npos ? std::string() : value.substr(caret + 1);
}

// L(k): the length of group level k of an ordinal number.
int LevelLength(const std::array<int, 6>& widths, int k) {
  int sum = 0;
  for (int i = 0; i <= k; ++i) sum += widths[static_cast<size_t>(i)];
  return sum;
}

std::string About(const std::string& project, const char* key, int room, const char* def = "") {
  return ProjectValue(project, "ABOUT", key, def, room + 1);
}

bool AllDigits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

std::string AtLeast(const std::string& field, int width) {
  if (!AllDigits(field)) return field;
  return field.size() >= static_cast<size_t>(width) ? field
                                                    : std::string(static_cast<size_t>(width) - field.size(), '0') + field;
}

// The long text both formats give a position: its text (or the reference
// to the first position that has it) and the free text. The filled
// DATANORM text is the print line of the paper list ("... Menge 4 Preis
// ____"): a bill of quantities has the quantity and the prices in fields
// of their own, so it is no part of its texts.
std::string LongText(const std::string& project, const std::string& section) {
  return ReferenceText(project, section) + kLineBreak + GetT1Text(project, section);
}

// The texts of a position, made before any record of it is written: a
// position whose texts cannot be made (a template that fails on it) is
// left out and named among the refusals of the export.
struct PositionTexts {
  std::string short1, short2, longText;
};
// A damaged project's texts ("$$", lines of NUL or control bytes, an
// "[end]" that would close a GAEB 2000 value) are cleaned before they are
// written, and the position is named.
bool TextsOf(const std::string& project, const std::string& section, const std::string& position,
             PositionTexts& t, bool gaeb2000) {
  try {
    t.short1 = CleanedTextOf(position, LowerMidWordCaps(GetShortText1(project, section)), gaeb2000);
    t.short2 = CleanedTextOf(position, LowerMidWordCaps(GetShortText2(project, section)), gaeb2000);
    t.longText = CleanedTextOf(position, LongText(project, section), gaeb2000);
    return true;
  } catch (const vb::Error& e) {
    NoteRefusal(position, e.Description());
    return false;
  }
}

// The fields of the records hold: GAEB DA 1990 quantities of eight whole
// digits, unit prices of ten digits and totals of twelve, both in cents.
// GAEB 2000 takes the same bill, so the same bounds.
constexpr long long kMaxQuantity = 99'999'999;
constexpr long long kMaxUnitCents = 9'999'999'999;
constexpr long long kMaxTotalCents = 999'999'999'999;

PositionAmounts Amounts(const std::string& project, const std::string& section, const std::string& shown) {
  return AmountsOf(ProjectValue(project, section, "Anzahl", "1", 16),
                   ProjectValue(project, section, "Preis", "", 32), shown, kMaxQuantity, kMaxTotalCents,
                   kMaxUnitCents);
}

bool IsAlternative(const std::string& kind) { return kind == "A" || kind == "a"; }

// The program a position section belongs to: the letters its name begins
// with (ARX, FDXD, SNXD, VCX, LVX).
std::string ProgramLetters(const std::string& section) {
  size_t n = 0;
  while (n < section.size() && std::isalpha(static_cast<unsigned char>(section[n]))) ++n;
  return section.substr(0, n);
}

}  // namespace

// The alternatives of a bill and what they stand for. An alternative
// (kind A or a) replaces a position of its own kind of product, so its
// base is the nearest normal position (kind N) in front of it that the
// same program wrote (the same letters of the section name): the outlet
// that an outlet alternative replaces, never the fire damper that happens
// to stand in front of it. Consecutive alternatives of one program form a
// group with the base: the base has the serial number 0, its alternatives
// 1 to 9 (a tenth opens a new group, without a base). An alternative whose
// program has no normal position in front of it forms its group without a
// base, as both formats allow. Groups are numbered 1 to 99 through the
// bill; sections without alternatives are not listed.
std::map<std::string, AlternativeMark> AlternativeGroups(const std::string& project,
                                                         const std::vector<std::string>& sections) {
  std::map<std::string, AlternativeMark> out;
  std::map<std::string, std::string> baseOf;  // program letters -> nearest normal position
  std::map<std::string, std::pair<int, int>> groupOfBase;  // base -> group, last serial
  std::string groupLetters, currentBase;
  int groups = 0, group = 0, serial = 0;
  bool grouped = false;
  for (const std::string& s : sections) {
    const std::string value = ProjectValue(project, s, "Position", "", 32);
    if (value.empty()) continue;
    const size_t caret = value.find('^');
    const std::string kind = caret == std::string::npos ? std::string() : value.substr(caret + 1);
    const std::string letters = ProgramLetters(s);
    if (!IsAlternative(kind)) {
      if (kind.empty() || kind == "N") baseOf[letters] = s;
      grouped = false;
      continue;
    }
    if (!grouped || letters != groupLetters || serial == 9) {
      const auto base = baseOf.find(letters);
      const bool fresh = !grouped || letters != groupLetters;
      auto taken = base == baseOf.end() ? groupOfBase.end() : groupOfBase.find(base->second);
      if (fresh && taken != groupOfBase.end() && taken->second.second < 9) {
        // A base that an earlier group of its alternatives has already:
        // these join that group.
        group = taken->second.first;
        serial = taken->second.second;
      } else {
        if (++groups > 99)
          vb::Raise(vb::errOverflow, "Position " + value.substr(0, caret) + ": mehr als 99 Gruppen von Alternativen");
        group = groups;
        serial = 0;
        if (fresh && base != baseOf.end() && taken == groupOfBase.end()) {
          out[base->second] = {group, 0, true, {}};
          taken = groupOfBase.emplace(base->second, std::make_pair(group, 0)).first;
        } else {
          taken = groupOfBase.end();
        }
      }
      grouped = true;
      groupLetters = letters;
      currentBase = taken == groupOfBase.end() ? std::string() : taken->first;
    }
    ++serial;
    if (!currentBase.empty()) groupOfBase[currentBase].second = serial;
    out[s] = {group, serial, false, currentBase};
  }
  return out;
}

std::vector<std::string> AlternativesWithoutBase(const std::string& project) {
  CalcPosWidths(project);
  const std::vector<std::string> sections = SectionsOfList(ExportSections(project));
  const std::map<std::string, AlternativeMark> marks = AlternativeGroups(project, sections);
  std::vector<std::string> out;
  for (const std::string& s : sections) {
    const auto m = marks.find(s);
    if (m == marks.end() || m->second.serial == 0 || !m->second.base.empty()) continue;
    const std::string value = ProfileGetValue(s, "Position", "", 32, project);
    out.push_back(value.substr(0, value.find('^')));
  }
  return out;
}

namespace {

// --- GAEB DA 1990 ---------------------------------------------------------

class Gaeb90Writer {
 public:
  Gaeb90Writer(std::string project, const fsys::ByteSink& sink) : project_(std::move(project)), sink_(sink) {}

  void Run() {
    widths_ = LevelWidths;
    const std::vector<std::string> sections = ExportedSections(project_);
    zz_ = AlternativeGroups(project_, sections);
    for (const std::string& section : sections)
      if (!ProjectValue(project_, section, "Position", "", 32).empty() &&
          StoredPositionNumber(ProjectValue(project_, section, "Preis", "", 32), 0).value_or(0) != 0)
        priced_ = true;
    Header();
    for (const std::string& section : sections) Position(section);
    while (open_ > 0) CloseGroup();
    Record("99" + std::string(67, ' ') + Digits(positions_, 5));
  }

 private:
  // 74 characters of text (control bytes as blanks), the record's number.
  void Record(const std::string& text) {
    ++records_;
    std::string line;
    line.reserve(82);
    line.append(text, 0, std::min<size_t>(text.size(), 74));
    line.resize(74, ' ');
    line = Printable(std::move(line));
    AppendDigits(line, records_, 6);
    line += kLineBreak;
    sink_(line);
  }

  // Fields of the record text, 1-based columns as the format counts them.
  static void Put(std::string& rec, int column, const std::string& value) {
    const size_t at = static_cast<size_t>(column - 1);
    if (rec.size() < at + value.size()) rec.resize(at + value.size(), ' ');
    rec.replace(at, value.size(), value);
  }

  void Header() {
    // Exchange phase 84, the bidder's offer: the phase whose record set
    // holds the bidder (record 04) and the prices (record 23) a priced
    // bill carries; phase 81, the bill without prices, has neither.
    std::string r00 = "00";
    Put(r00, 11, std::string(kGaeb90Phase) + "L");
    Put(r00, 63, Gaeb90Mask() + "90");
    Record(r00);
    // Record 01: 3-42 the bill's name, 43-50 the date, 72 "X" where the
    // bill carries prices (its unit prices and totals are to be read),
    // blank where none has one.
    std::string r01 = "01" + Fit(ToOem(About(project_, "LV-NAME", 41)), 40) + vb::FormatDate(vb::Date(), "dd.mm.yy");
    Put(r01, 72, priced_ ? "X" : " ");
    Record(r01);
    Record("02" + Fit(ToOem(About(project_, "PRO-NAME", 61)), 60));
    const std::vector<std::string> lines = SectionsOfList(ProfileGetLines("ABOUT", "KUNDE", project_));
    std::string customer;
    for (size_t i = 0; i < lines.size(); ++i) customer += (i ? ", " : "") + lines[i];
    Record("03" + Fit(ToOem(customer), 60));
    // Record 04, the bidder: 3-62 its name, which the record requires
    // (the supplier of this installation, as the DATANORM files name it).
    Record("04" + Fit(ToOem(Gaeb90Bidder()), 60));
    // A list that names no currency (or is not at hand) gives the suite's,
    // not the bare language key of an empty code.
    std::string code = vb::Trim(PriceListUnit(project_, 8));
    if (code.empty()) code = kDefaultCurrency;
    Record("08" + Fit(ToOem(LngText("sh" + code)), 6) + ToOem(code.empty() ? std::string() : LngText(code)));
  }

  void OpenGroup(int level) {
    Record("11" + Fit(oz_.substr(0, static_cast<size_t>(LevelLength(widths_, level))), 9) + "N");
    ++open_;
  }

  void CloseGroup() {
    Record("31" + lastOz_.substr(0, static_cast<size_t>(LevelLength(widths_, open_ - 1))));
    --open_;
  }

  void Position(const std::string& section) {
    const std::string value = ToOem(ProjectValue(project_, section, "Position", "", 32));
    if (value.empty()) return;
    std::string number, kind;
    SplitPosition(value, number, kind);
    const std::string shown = codec::Cp850ToUtf8(number);
    PositionTexts texts;
    if (!TextsOf(project_, section, shown, texts, false)) return;
    ++positions_;
    oz_ = Gaeb90OrdinalNumber(number);
    for (int k = 0; k <= 4; ++k) {
      const size_t len = static_cast<size_t>(LevelLength(widths_, k));
      if (lastOz_.substr(0, std::min(len, lastOz_.size())) != oz_.substr(0, std::min(len, oz_.size()))) {
        while (open_ > k) CloseGroup();
        for (int level = open_; level <= 4; ++level)
          if (widths_[static_cast<size_t>(level)] > 0) OpenGroup(level);
        break;
      }
    }
    lastOz_ = oz_;

    const PositionAmounts amounts = Amounts(project_, section, shown);
    // Record 21: 12 the kind of position (N normal, G base of
    // alternatives, A alternative), 13 its need (N firm, E contingency
    // without a total), 14 N; 15-16 the group and 17-18 the serial number
    // of an alternative and its base; 24-34 the quantity with three
    // decimals, 35-38 its unit.
    const auto zz = zz_.find(section);
    const bool grouped = zz != zz_.end();
    std::string r21 = "21" + Fit(oz_, 9);
    Put(r21, 12, IsAlternative(kind) ? "A" : grouped ? "G" : "N");
    Put(r21, 13, kind == "E" ? "E" : "N");
    Put(r21, 14, "N");
    if (grouped) Put(r21, 15, Digits(zz->second.group, 2) + Digits(zz->second.serial, 2));
    Put(r21, 24, Digits(amounts.quantity * 1000, 11));
    Put(r21, 35, Fit("St", 4));
    Record(r21);
    // Record 23: 13-22 the unit price with two decimals (23 a third one,
    // blank here), 24 the sign of the total, 25-36 the total with two
    // decimals; no total for the kinds a and E.
    std::string r23 = "23" + Fit(oz_, 9);
    Put(r23, 13, Digits(amounts.unitCents, 10));
    if (kind != "a" && kind != "E") Put(r23, 25, Digits(amounts.totalCents, 12));
    Record(r23);
    // The short text: one record 25 a line, the second only when the
    // short text has one (a reader that keeps the last record 25 would
    // keep an empty one).
    Record("25" + ToOem(texts.short1));
    if (!vb::Trim(texts.short2).empty()) Record("25" + ToOem(texts.short2));

    std::string text = ToOem(vb::Replace(texts.longText, "\r\n\r\n", "\r\n"));
    // The text's closing line breaks give no empty record 26.
    while (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
    while (!text.empty()) {
      std::string line = NextLineOfBytes(55, text, kAnsiUmlauts);
      for (char& c : line)
        if (c == '\r') c = ' ';
      Record("26   " + line);
    }
  }

  std::string project_;
  const fsys::ByteSink& sink_;
  std::array<int, 6> widths_{};
  int records_ = 0, positions_ = 0, open_ = 0;
  std::string oz_, lastOz_;
  std::map<std::string, AlternativeMark> zz_;
  bool priced_ = false;
};

// --- GAEB 2000 -------------------------------------------------------------

enum class Tag { Begin, End, Value };

class Gaeb2000Writer {
 public:
  Gaeb2000Writer(std::string project, const fsys::ByteSink& sink) : project_(std::move(project)), sink_(sink) {}

  void Run() {
    widths_ = LevelWidths;
    WriteTag(Tag::Begin, "GAEB");
    WriteTag(Tag::Begin, "GAEBInfo");
    WriteTag(Tag::Value, "Version", "1.1");
    WriteTag(Tag::Value, "VersMon", "11");
    WriteTag(Tag::Value, "VersJahr", "2000");
    WriteTag(Tag::Value, "Datum", vb::FormatDate(vb::Date(), "dd.mm.yyyy"));
    WriteTag(Tag::Value, "Zeichensatz", "ANSI");
    WriteTag(Tag::End, "GAEBInfo");
    WriteTag(Tag::Begin, "Vergabe");
    WriteTag(Tag::Value, "DP", "81");
    WriteTag(Tag::Begin, "LV");
    WriteTag(Tag::Begin, "LVInfo");
    WriteTag(Tag::Value, "Name", About(project_, "LV-NR", 15, "01"));
    WriteTag(Tag::Value, "Bez", About(project_, "LV-NAME", 59, "Lüftung"));
    WriteTag(Tag::Value, "KurzLang", "3");
    for (size_t level = 0; level <= 4; ++level)
      if (widths_[level] > 0) Glied("LVStufe", widths_[level]);
    Glied("Position", widths_[5]);
    WriteTag(Tag::End, "LVInfo");
    std::vector<std::string> sections;
    for (const std::string& section : ExportedSections(project_))
      if (!ProjectValue(project_, section, "BEST", "", 30).empty()) sections.push_back(section);
    zz_ = AlternativeGroups(project_, sections);
    for (const std::string& section : sections) Position(section);
    while (open_ > 0) {
      WriteTag(Tag::End, "LVBereich");
      --open_;
    }
    WriteTag(Tag::End, "LV");
    WriteTag(Tag::End, "Vergabe");
    WriteTag(Tag::End, "GAEB");
  }

 private:
  // One line (or, for a value of several lines, several) of the tree; the
  // root's end line carries the number of begin lines and of value tags.
  void WriteTag(Tag kind, const std::string& tag, const std::string& value = {}) {
    const auto indent = [&] { return std::string(2 * static_cast<size_t>(depth_), ' '); };
    std::string out;
    switch (kind) {
      case Tag::Begin:
        out = indent() + "#begin[" + tag + "]";
        ++depth_;
        ++begins_;
        break;
      case Tag::End:
        --depth_;
        out = indent() + "#end[" + tag + "]";
        if (depth_ == 0) out += std::to_string(begins_) + "|" + std::to_string(values_);
        break;
      case Tag::Value: {
        ++values_;
        std::vector<std::string> lines;
        size_t start = 0;
        for (;;) {
          const size_t at = value.find(kLineBreak, start);
          if (at == std::string::npos) {
            lines.push_back(value.substr(start));
            break;
          }
          lines.push_back(value.substr(start, at - start));
          start = at + kLineBreak.size();
        }
        if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
        // No value line may hold what closes a value.
        for (std::string& line : lines) {
          line = Printable(line);
          for (size_t p = vb::LCase(line).find("[end]"); p != std::string::npos; p = vb::LCase(line).find("[end]", p)) {
            line[p] = '(';
            line[p + 4] = ')';
          }
        }
        out = indent() + "[" + tag + "]" + lines[0];
        for (size_t i = 1; i < lines.size(); ++i) out += kLineBreak + indent() + lines[i];
        out += "[end]";
        break;
      }
    }
    sink_(codec::Utf8ToCp1252(out + kLineBreak));
  }

  void Glied(const char* type, int width) {
    WriteTag(Tag::Begin, "LVGlied");
    WriteTag(Tag::Value, "Typ", type);
    WriteTag(Tag::Value, "Laenge", std::to_string(width));
    WriteTag(Tag::End, "LVGlied");
  }

  static std::string Money(long long cents) { return vb::Format(static_cast<double>(cents) / 100, "0.00"); }

  void Position(const std::string& section) {
    const std::string value = ProjectValue(project_, section, "Position", "", 32);
    std::string number, kind;
    SplitPosition(value, number, kind);
    PositionTexts texts;
    if (!TextsOf(project_, section, number, texts, true)) return;
    const std::string key = PosSortKey(value);
    const std::string oz = key.empty() ? std::string() : key.substr(0, key.size() - 1);
    for (int k = 0; k <= 4; ++k) {
      const size_t len = static_cast<size_t>(LevelLength(widths_, k));
      if (lastOz_.substr(0, std::min(len, lastOz_.size())) != oz.substr(0, std::min(len, oz.size()))) {
        while (open_ > k) {
          WriteTag(Tag::End, "LVBereich");
          --open_;
        }
        for (int level = open_; level <= 4; ++level) {
          if (widths_[static_cast<size_t>(level)] <= 0) continue;
          WriteTag(Tag::Begin, "LVBereich");
          WriteTag(Tag::Value, "OZ", oz.substr(0, static_cast<size_t>(LevelLength(widths_, level))));
          WriteTag(Tag::Value, "Bez", "Ebene" + std::to_string(open_ + 1));
          ++open_;
        }
        break;
      }
    }
    lastOz_ = oz.substr(0, std::min<size_t>(20, oz.size()));

    const PositionAmounts amounts = Amounts(project_, section, number);
    WriteTag(Tag::Begin, "Position");
    WriteTag(Tag::Value, "OZ", oz);
    // An alternative and its base: the group, and the serial number within
    // it (0 the base, 1 to 9 its alternatives).
    if (const auto zz = zz_.find(section); zz != zz_.end()) {
      WriteTag(Tag::Value, "ZZGruppeNr", std::to_string(zz->second.group));
      WriteTag(Tag::Value, "ZZLfdNr", std::to_string(zz->second.serial));
    }
    // A contingency (kind E) is needed only where it comes to it: it
    // carries no total, as record 23 of GAEB DA 1990 leaves it blank; an
    // alternative is marked by its group alone.
    const bool contingency = kind == "E";
    if (contingency) WriteTag(Tag::Value, "Bedarf", "E");
    // The quantity the prices are for (1 when none is stored).
    WriteTag(Tag::Value, "Menge", std::to_string(amounts.quantity));
    WriteTag(Tag::Value, "ME", "St");
    WriteTag(Tag::Value, "EP", Money(amounts.unitCents));
    if (!contingency && kind != "a") WriteTag(Tag::Value, "GB", Money(amounts.totalCents));
    WriteTag(Tag::Begin, "Beschreibung");
    // The short text is one line: its two lines joined by a blank.
    std::string shortText = vb::Trim(texts.short1);
    const std::string second = vb::Trim(texts.short2);
    if (!second.empty()) shortText += (shortText.empty() ? "" : " ") + second;
    for (char& c : shortText)
      if (c == '\r' || c == '\n') c = ' ';
    WriteTag(Tag::Value, "Kurztext", shortText);
    WriteTag(Tag::Value, "Langtext", LowerMidWordCaps(texts.longText));
    WriteTag(Tag::End, "Beschreibung");
    WriteTag(Tag::End, "Position");
  }

  std::string project_;
  const fsys::ByteSink& sink_;
  std::array<int, 6> widths_{};
  int depth_ = 0, begins_ = 0, values_ = 0, open_ = 0;
  std::string lastOz_;
  std::map<std::string, AlternativeMark> zz_;
};

}  // namespace

std::string Gaeb90Bidder() {
  std::string name = vb::Trim(ProfileGetValue("DATANORM", "Name", "", 61, TemplateFile()));
  if (name.empty()) name = vb::Trim(ProfileGetValue("DATANORM", "ShortName", "", 61, TemplateFile()));
  if (name.empty())
    vb::Raise(vb::errInvalidCall, "TNDTEXT.INI nennt keinen Bieter ([DATANORM] Name): GAEB DA 1990 braucht ihn");
  return name;
}

std::string Gaeb90OrdinalNumber(const std::string& number) {
  std::string rest = number, oz;
  for (size_t level = 0; level < 5; ++level) {
    const size_t dot = rest.find('.');
    if (dot == std::string::npos) break;
    oz += AtLeast(rest.substr(0, dot), LevelWidths[level]);
    rest = rest.substr(dot + 1);
  }
  oz += AtLeast(rest, LevelWidths[5]);
  return Fit(oz, 9, '0');
}

std::string Gaeb90Mask() {
  const char* marks = "12345P";
  std::string mask;
  for (size_t level = 0; level < 6; ++level) mask += std::string(static_cast<size_t>(std::max(0, LevelWidths[level])), marks[level]);
  return Fit(mask, 9, '0');
}

void WriteGaeb90(const std::string& project, const std::string& path) {
  // The widths of the position numbers: the export's sections set them.
  const TemplateSession session;
  BuildReuseTable(project);
  ExportRefusals().clear();
  ExportCleanings().clear();
  RefuseDamagedPriceList(project);
  fsys::ReplaceFileWith(path, [&](const fsys::ByteSink& sink) { Gaeb90Writer(project, sink).Run(); });
}

void WriteGaeb2000(const std::string& project, const std::string& path) {
  const TemplateSession session;
  BuildReuseTable(project);
  ExportRefusals().clear();
  ExportCleanings().clear();
  fsys::ReplaceFileWith(path, [&](const fsys::ByteSink& sink) { Gaeb2000Writer(project, sink).Run(); });
}
