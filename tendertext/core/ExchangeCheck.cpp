#include "tendertext/core/ExchangeCheck.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string_view>

#include "foundation/modPosSort.h"
#include "foundation/modProfile.h"
#include "platform/codec.h"
#include "platform/os.h"
#include "platform/vberror.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "tendertext/core/modDatanorm.h"
#include "tendertext/core/modExport.h"
#include "tendertext/core/modReuse.h"
#include "tendertext/core/modTemplate.h"
#include "tendertext/core/modTextLine.h"

namespace exchange_check {

std::vector<std::string> Records(const std::string& bytes) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t at = bytes.find("\r\n", start);
    if (at == std::string::npos) {
      out.push_back(bytes.substr(start));
      break;
    }
    out.push_back(bytes.substr(start, at - start));
    start = at + 2;
  }
  return out;
}

std::vector<std::string> Fields(const std::string& record) {
  std::vector<std::string> f;
  size_t start = 0;
  for (;;) {
    const size_t at = record.find(';', start);
    if (at == std::string::npos) {
      f.push_back(record.substr(start));
      return f;
    }
    f.push_back(record.substr(start, at - start));
    start = at + 1;
  }
}

std::string Letters(const std::string& text) {
  std::string out;
  for (char c : vb::LCase(text))
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '-') out.push_back(c);
  return out;
}

namespace {

// A byte no receiver takes for text: a control character inside a record.
bool HasControlByte(const std::string& record) {
  for (unsigned char b : record)
    if (b < 0x20 || b == 0x7F) return true;
  return false;
}

bool Digits(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

std::string Zeros(long long n, size_t width) {
  std::string s = std::to_string(n);
  if (s.size() < width) s.insert(0, width - s.size(), '0');
  return s;
}

std::string Cut(const std::string& s, size_t at, size_t n) { return at < s.size() ? s.substr(at, n) : std::string(); }

// An amount as the GAEB 2000 file writes it, in the user's number format
// ("2.605,84" or "2605.84"), in cents; -1 when it is none.
long long AmountCents(std::string text) {
  text = vb::Trim(text);
  const size_t comma = text.rfind(',');
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') plain += c;
    else if (c == ',' && i == comma) plain += '.';
    else if (c == '.' && comma != std::string::npos) continue;  // digit groups
    else if (c == '.') plain += '.';
    else return -1;
  }
  if (plain.empty()) return -1;
  return std::llround(std::strtod(plain.c_str(), nullptr) * 100);
}

// A unit price of the DATANORM files in cents: the shortest decimal text,
// with the user's decimal mark when it has a fraction.
bool UnitPrice(std::string text, double& cents) {
  for (char& c : text)
    if (c == ',') c = '.';
  if (text.empty() || text.find_first_not_of("0123456789.-") != std::string::npos) return false;
  char* end = nullptr;
  cents = std::strtod(text.c_str(), &end);
  return end && *end == '\0';
}

bool SamePrice(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)); }

// Bytes that code page 850 draws as lines and blocks: no text of the
// project becomes one of them, so one in a file is a text in the wrong code
// page.
bool LineDrawing850(unsigned char b) {
  return (b >= 0xB0 && b <= 0xB4) || (b >= 0xB9 && b <= 0xBC) || (b >= 0xBF && b <= 0xC5) ||
         (b >= 0xC8 && b <= 0xCE) || (b >= 0xD9 && b <= 0xDC) || b == 0xDF;
}

// The Windows-1252 bytes of the characters a DATANORM text gives in code
// page 437 or spelt out (ä ö ü Ä Ö Ü ß ³ ² Ø © ® °): none may be left.
bool Unconverted437(const std::string& text) {
  static const std::string kBytes = "\xE4\xF6\xFC\xC4\xD6\xDC\xDF\xB3\xB2\xD8\xA9\xAE\xB0";
  return text.find_first_of(kBytes) != std::string::npos;
}

// What a text a receiver shows must not hold: a value field of the print
// line (a run of "$") or its blank for a price to be written by hand
// ("____"). A single "$" may be the project's own text.
bool PrintLineMark(const std::string& text) {
  return text.find("$$") != std::string::npos || text.find("___") != std::string::npos;
}

// A DATANORM key (article number, text number): at most 15 letters,
// digits, "-" and "_".
bool DatanormKeyOk(const std::string& key) {
  if (key.empty() || key.size() > 15) return false;
  for (char c : key)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
      return false;
  return true;
}

struct Report {
  FileReport r;
  void Fail(const std::string& what) {
    if (r.problems.size() < 20) r.problems.push_back(what);
  }
  void Record(size_t i, const std::string& what) { Fail("record " + std::to_string(i + 1) + ": " + what); }
};

// The file's records before the end every file of its kind has (`ending`,
// named `endName` in the failure); false, the failure told, when the file
// does not end so or holds nothing before it (every kind begins with a
// header record, which the checks read without asking).
bool SplitRecords(Report& rep, const std::string& bytes, std::string_view ending, const char* endName,
                  std::vector<std::string>& records) {
  if (bytes.size() < ending.size() || std::string_view(bytes).substr(bytes.size() - ending.size()) != ending) {
    rep.Fail(std::string("the file does not end with ") + endName);
    return false;
  }
  records = Records(bytes.substr(0, bytes.size() - ending.size()));
  rep.r.records = static_cast<int>(records.size());
  if (records.empty()) {
    rep.Fail(std::string("the file holds nothing but its ") + endName);
    return false;
  }
  return true;
}

void CompareCount(Report& rep, const char* what, long long actual, long long expected) {
  if (actual != expected)
    rep.Fail(std::string(what) + " " + std::to_string(actual) + ", the project's " + std::to_string(expected));
}

// The articles of a DATANORM file against the project: every position
// with an order code is an article of the file whose unit price is the
// position's (positions of one article number share it), in the unit
// `unit` of the format; the first position of an article gives its short
// text and, where the format has the field (`orderCodes` not null), its
// order code.
void CompareArticles(Report& rep, const std::map<std::string, double>& found,
                     const std::map<std::string, std::string>& texts, const ProjectExpectation& e,
                     const std::map<std::string, std::string>& units, const char* unit,
                     const std::map<std::string, std::string>& longTexts,
                     const std::map<std::string, std::string>& kinds,
                     const std::map<std::string, std::string>* orderCodes = nullptr) {
  std::set<std::string> first;
  for (const auto& [key, kind] : kinds)
    if (kind != e.priceKind)
      rep.Fail("article " + key + ": price kind " + kind + ", the project's prices are of the kind " + e.priceKind);
  for (const ExpectedPosition& p : e.list) {
    if (p.orderCode.empty() && p.article.empty()) continue;
    const std::string at = "position " + p.number + ": ";
    const auto f = p.article.empty() ? found.end() : found.find(p.article);
    if (f == found.end()) {
      rep.Fail(at + "no article" + (p.article.empty() ? std::string() : " " + p.article) + " for its order code " +
               p.orderCode);
      continue;
    }
    if (!SamePrice(f->second, static_cast<double>(p.unitCents)))
      rep.Fail(at + "unit price " + std::to_string(std::llround(f->second)) + " cents in its article " + p.article +
               ", the project's " + std::to_string(p.unitCents));
    const auto u = units.find(p.article);
    if (u != units.end() && u->second != unit) rep.Fail(at + "unit \"" + u->second + "\" in its article " + p.article);
    if (!first.insert(p.article).second) continue;
    // The order code whole in the article's text, where no field of the
    // format holds it whole (DATANORM 4 has none, DATANORM 5 one of 35).
    const auto t = longTexts.find(p.article);
    const auto field = orderCodes ? orderCodes->find(p.article) : std::map<std::string, std::string>::const_iterator();
    const bool inField = orderCodes && field != orderCodes->end() &&
                         field->second == vb::Replace(Printable(codec::Utf8ToCp1252(vb::Trim(p.orderCode))), ";", ",");
    if (!vb::Trim(p.orderCode).empty() && !inField &&
        (t == longTexts.end() ||
         Letters(t->second).find(Letters(ToCodePage437(vb::Trim(p.orderCode)))) == std::string::npos))
      rep.Fail(at + "the text of its article " + p.article + " does not give its order code " + p.orderCode);
    if (orderCodes) {
      const auto o = orderCodes->find(p.article);
      const std::string whole =
          vb::Replace(Printable(codec::Utf8ToCp1252(vb::Trim(p.orderCode))), ";", ",");
      const std::string got = o == orderCodes->end() ? std::string() : o->second;
      // The field holds the code whole or, for a code longer than its 35
      // characters, nothing: a cut code would read as another product's.
      if (o != orderCodes->end() && got != whole && !(whole.size() > 35 && got.empty()))
        rep.Fail(at + "order code \"" + codec::Cp1252ToUtf8(got) + "\" in its article " + p.article +
                 ", the project's " + p.orderCode);
    }
  }
  for (const auto& [key, text] : texts) {
    const auto w = e.articleTexts.find(key);
    if (w != e.articleTexts.end() && w->second != text)
      rep.Fail("article " + key + ": short text \"" + codec::Cp850ToUtf8(text) + "\", the project's \"" +
               codec::Cp850ToUtf8(w->second) + "\"");
  }
  CompareCount(rep, "articles", static_cast<long long>(found.size()), static_cast<long long>(e.articles.size()));
  for (const auto& [key, cents] : e.articles) {
    const auto f = found.find(key);
    if (f == found.end()) rep.Fail("no article " + key);
    else if (!SamePrice(f->second, cents))
      rep.Fail("article " + key + " priced " + std::to_string(f->second) + " cents, the project's " +
               std::to_string(cents));
  }
  for (const auto& [key, cents] : found)
    if (!e.articles.count(key)) rep.Fail("article " + key + " is none of the project's");
}

// The text records of a DATANORM file: the records of one text stand
// together, each text once, its lines numbered from 1 without a gap.
class TextRuns {
 public:
  // A text record of `key` (kind and key) with the first line number `n`;
  // `step` is the numbering step of the format.
  void Add(Report& rep, size_t i, const std::string& key, long long n, int step) {
    if (key != current_) {
      if (!seen_.insert(key).second) rep.Record(i, "the text " + key + " is written a second time");
      current_ = key;
      next_ = 1;
    }
    if (n != next_) rep.Record(i, "line number " + std::to_string(n) + " where " + std::to_string(next_) + " follows");
    next_ = n + step;
  }
  void Other() { current_.clear(); }
  bool Written(const std::string& key) const { return seen_.count(key) != 0; }

 private:
  std::string current_;
  long long next_ = 1;
  std::set<std::string> seen_;
};

}  // namespace

std::string FileReport::Problems() const {
  std::string s;
  for (const std::string& p : problems) s += (s.empty() ? "" : "; ") + p;
  return s;
}

ProjectExpectation ExpectedOf(const std::string& project) {
  ProjectExpectation e;
  e.lvName = ProfileGetValue("ABOUT", "LV-NAME", "", 1024, project);
  e.proName = ProfileGetValue("ABOUT", "PRO-NAME", "", 1024, project);
  // The price kind the project's prices are: what the price list says,
  // net by default.
  {
    const std::string priceList = os::AppPath() + "\\" + ProfileGetValue("ABOUT", "PRFILE", "", 32, project);
    const std::string mode = vb::UCase(vb::Trim(ProfileGetValue("GLOBAL", "MODUS", "NETTO", 16, priceList)));
    e.priceKind = mode.rfind("BRUTTO", 0) == 0 || mode.rfind("LISTE", 0) == 0 ? "1" : "2";
  }
  // A position's figures as every file must give them: the unit price the
  // stored total over the quantity to the cent, the total the quantity
  // times that unit price.
  const auto figures = [&](const std::string& s, long long& quantity, long long& unit, long long& total) {
    const std::string q = ProfileGetValue(s, "Anzahl", "", 16, project);
    quantity = q.empty() ? 1 : static_cast<long long>(vb::Val(q));
    const double stored = vb::Val(ProfileGetValue(s, "Preis", "", 32, project));
    unit = quantity > 0 ? std::llround(stored * 100 / static_cast<double>(quantity)) : 0;
    total = unit * quantity;
  };
  for (const std::string& s : SectionsOfList(ProfileSectionNames(project))) {
    const std::string value = ProfileGetValue(s, "Position", "", 32, project);
    const int caret = vb::InStr(value, "^");
    const std::string number = caret ? vb::Left(value, caret - 1) : value;
    if (number.empty()) continue;
    const std::string kind = caret ? vb::Mid(value, caret + 1) : std::string();
    long long quantity, unit, cents;
    figures(s, quantity, unit, cents);
    ++e.positions;
    const bool priced = kind != "a" && kind != "E";
    if (priced) e.totalCents += cents;
    if (!ProfileGetValue(s, "BEST", "", 30, project).empty()) {
      ++e.orderedPositions;
      if (priced) e.orderedTotalCents += cents;
    }
  }
  // The articles: each at the unit price of its positions.
  const std::map<std::string, std::string> numbers = DatanormArticleNumbers(project);
  for (const std::string& s : SectionsOfList(ExportSections(project))) {
    const auto n = numbers.find(s);
    if (n == numbers.end()) continue;
    long long quantity, unit, cents;
    figures(s, quantity, unit, cents);
    if (!e.articles.count(n->second) && quantity != 0) {
      e.articles[n->second] = static_cast<double>(unit);
      e.articleTexts[n->second] = ToCodePage437(vb::Trim(LowerMidWordCaps(GetShortText1(project, s))));
    }
  }
  // The positions in the order of the exports, with what each file gives
  // them (the reuse table of the GAEB exports built for them). The base of
  // an alternative is the nearest normal position in front of it that the
  // same program wrote (the letters its section name begins with).
  BuildReuseTable(project);
  // program letters -> position number; the same of positions with an
  // order code, which GAEB 2000 alone lists
  std::map<std::string, std::string> normalOf, orderedNormalOf;
  for (const std::string& s : SectionsOfList(ExportSections(project))) {
    const std::string value = ProfileGetValue(s, "Position", "", 32, project);
    const int caret = vb::InStr(value, "^");
    ExpectedPosition p;
    p.number = caret ? vb::Left(value, caret - 1) : value;
    if (p.number.empty()) continue;
    p.kind = caret ? vb::Mid(value, caret + 1) : std::string();
    figures(s, p.quantity, p.unitCents, p.totalCents);
    p.ordered = !ProfileGetValue(s, "BEST", "", 30, project).empty();
    std::string letters;
    for (char c : s) {
      if (!std::isalpha(static_cast<unsigned char>(c))) break;
      letters += c;
    }
    if (p.kind == "A" || p.kind == "a") {
      const auto b = normalOf.find(letters);
      if (b != normalOf.end()) p.base = b->second;
      const auto o = orderedNormalOf.find(letters);
      if (o != orderedNormalOf.end()) p.orderedBase = o->second;
    } else if (p.kind.empty() || p.kind == "N") {
      normalOf[letters] = p.number;
      if (p.ordered) orderedNormalOf[letters] = p.number;
    }
    try {
      // The texts as the files must carry them, a damaged project's cleaned.
      bool changed = false;
      p.shortText1 = CleanPositionText(LowerMidWordCaps(GetShortText1(project, s)), false, changed);
      const std::string second =
          vb::Trim(CleanPositionText(LowerMidWordCaps(GetShortText2(project, s)), false, changed));
      p.shortText = vb::Trim(p.shortText1);
      if (!second.empty()) p.shortText += (p.shortText.empty() ? "" : " ") + second;
      p.longText = CleanPositionText(ReferenceText(project, s), false, changed);
      p.templated = HasTemplate(project, s);
    } catch (const vb::Error&) {
      continue;  // the exports leave out a position whose texts cannot be made
    }
    p.orderCode = ProfileGetValue(s, "BEST", "", 1024, project);
    const auto n = numbers.find(s);
    if (n != numbers.end()) p.article = n->second;
    e.list.push_back(p);
  }
  return e;
}

FileReport CheckGaeb90(const std::string& bytes, const ProjectExpectation* expected) {
  Report rep;
  std::vector<std::string> recs;
  if (!SplitRecords(rep, bytes, "\r\n", "CR LF", recs)) return rep.r;
  const std::string header[] = {"00", "01", "02", "03", "04", "08"};
  if (recs.size() < 7) {
    rep.Fail("only " + std::to_string(recs.size()) + " records");
    return rep.r;
  }
  std::string prev, position, flags, last26;
  int shortTexts = 0, groups = 0;
  // Column 72 of record 01, and whether a record 23 carries a price.
  char pricedFlag = ' ';
  bool priced = false;
  // The base (position number) of each group of alternatives, as read.
  std::map<std::string, std::string> baseOfGroup;
  long long quantity = 0;
  // The project's position the file's position must be, and the text
  // records read for it.
  const ExpectedPosition* want = nullptr;
  std::string longText;
  const auto compareText = [&] {
    if (want && Letters(longText).find(Letters(want->longText)) == std::string::npos)
      rep.Fail("position " + want->number + ": the long text is not the project's");
    longText.clear();
  };
  for (size_t i = 0; i < recs.size(); ++i) {
    const std::string& r = recs[i];
    if (r.size() != 80) {
      rep.Record(i, std::to_string(r.size()) + " columns, not 80");
      continue;
    }
    if (r.substr(74) != Zeros(static_cast<long long>(i + 1), 6)) rep.Record(i, "running number " + r.substr(74));
    if (HasControlByte(r)) rep.Record(i, "a control byte");
    for (unsigned char b : r)
      if (LineDrawing850(b)) {
        rep.Record(i, "a byte that is no letter of code page 850");
        break;
      }
    const std::string type = r.substr(0, 2);
    if (prev == "26" && type != "26" && vb::Trim(last26).empty())
      rep.Record(i - 1, "an empty record 26 ends the long text");
    if (i < 6) {
      if (type != header[i]) rep.Record(i, "type " + type + " where the header's " + header[i] + " stands");
      // The phase of the offer (84), whose record set has the bidder and
      // the prices; column 72 of record 01 "X": the bill carries prices;
      // record 04 names its bidder.
      if (i == 0 && r.substr(10, 2) != "84") rep.Record(i, "exchange phase " + r.substr(10, 2) + ", not 84");
      if (i == 1) pricedFlag = r[71];
      if (i == 1 && r[71] != 'X' && r[71] != ' ') rep.Record(i, "record 01 column 72 \"" + r.substr(71, 1) + "\", not \"X\" or blank");
      if (i == 4 && vb::Trim(r.substr(2, 60)).empty()) rep.Record(i, "record 04 names no bidder");
      if (i == 4 && r.substr(62, 12) != std::string(12, ' ')) rep.Record(i, "record 04 beyond column 62");
      prev = type;
      continue;
    }
    // What may follow what: groups open before positions, a position is
    // 21, 23, two 25 and its long text, groups close behind them.
    const bool afterPosition = prev == "26" || prev == "25";
    bool fits = false;
    if (type == "11") fits = prev == "08" || prev == "11" || prev == "31" || afterPosition;
    else if (type == "21") fits = prev == "08" || prev == "11" || prev == "31" || afterPosition;
    else if (type == "23") fits = prev == "21";
    else if (type == "25") fits = prev == "23" || (prev == "25" && shortTexts == 1);
    else if (type == "26") fits = afterPosition;
    else if (type == "31") fits = prev == "31" || afterPosition;
    else if (type == "99") fits = i + 1 == recs.size() && (prev == "08" || prev == "31" || afterPosition);
    if (!fits) rep.Record(i, "type " + type + " after " + prev);
    if (type == "11") {
      ++groups;
      if (r[11] != 'N') rep.Record(i, "a group without its N");
    } else if (type == "31") {
      if (--groups < 0) rep.Record(i, "a group closed that was not open");
    } else if (type == "21") {
      compareText();
      ++rep.r.positions;
      want = expected && static_cast<size_t>(rep.r.positions) <= expected->list.size()
                 ? &expected->list[static_cast<size_t>(rep.r.positions - 1)]
                 : nullptr;
      if (want && !want->templated)
        rep.Record(i, "position " + want->number + ": no tender text template for its order code " + want->orderCode);
      position = r.substr(2, 9);
      // 12 N, G (base) or A (alternative); 13 N or E (contingency); 14 N;
      // 15-18 group and serial of an alternative and its base.
      flags = r.substr(11, 3);
      const std::string zz = r.substr(14, 4);
      if (std::string("NGA").find(flags[0]) == std::string::npos || std::string("NE").find(flags[1]) == std::string::npos ||
          flags[2] != 'N')
        rep.Record(i, "kind flags " + flags);
      if ((flags[0] != 'N') != Digits(zz) || (flags[0] == 'N' && zz != "    "))
        rep.Record(i, "kind " + flags.substr(0, 1) + " with the group and serial \"" + zz + "\"");
      else if (flags[0] == 'G' && zz.substr(2) != "00")
        rep.Record(i, "a base position of serial " + zz.substr(2));
      else if (flags[0] == 'A' && (zz.substr(2) == "00" || zz.substr(0, 2) == "00"))
        rep.Record(i, "an alternative of group and serial " + zz);
      const std::string q = r.substr(23, 11);
      if (!Digits(q) || q.substr(8) != "000") rep.Record(i, "quantity " + q);
      quantity = Digits(q) ? std::stoll(q) / 1000 : 0;
      const std::string unit = vb::RTrim(r.substr(34, 4));
      if (unit.empty()) rep.Record(i, "a quantity without its unit");
      if (want) {
        if (quantity != want->quantity)
          rep.Record(i, "position " + want->number + ": quantity " + std::to_string(quantity) + ", the project's " +
                            std::to_string(want->quantity));
        if (unit != "St") rep.Record(i, "position " + want->number + ": unit \"" + unit + "\", not St");
        const bool alternative = want->kind == "A" || want->kind == "a";
        if ((flags[0] == 'A') != alternative || (flags[1] == 'E') != (want->kind == "E"))
          rep.Record(i, "position " + want->number + ": kind flags " + flags + " for the kind " + want->kind);
        // The base of an alternative is the position it replaces.
        if (flags[0] == 'G') baseOfGroup[zz.substr(0, 2)] = want->number;
        if (flags[0] == 'A') {
          const auto b = baseOfGroup.find(zz.substr(0, 2));
          const std::string base = b == baseOfGroup.end() ? std::string() : b->second;
          if (base != want->base)
            rep.Record(i, "position " + want->number + ": an alternative to " + (base.empty() ? "no position" : base) +
                              ", the position it replaces is " + (want->base.empty() ? "none" : want->base));
        }
      }
    } else if (type == "23") {
      shortTexts = 0;
      if (r.substr(2, 9) != position) rep.Record(i, "ordinal number " + r.substr(2, 9) + " of another position");
      // 13-22 the unit price (2 decimals), 23 a third decimal or blank,
      // 24 the sign of the total, 25-36 the total (2 decimals).
      const std::string unit = r.substr(12, 10), third = r.substr(22, 1), sign = r.substr(23, 1),
                        total = r.substr(24, 12);
      if (!Digits(unit)) rep.Record(i, "unit price " + unit);
      if ((Digits(unit) && std::stoll(unit) != 0) || (Digits(total) && std::stoll(total) != 0)) priced = true;
      if (third != " " && !Digits(third)) rep.Record(i, "a third decimal " + third);
      if (sign != " " && sign != "-") rep.Record(i, "the sign of the total " + sign);
      if (r[11] != ' ') rep.Record(i, "column 12 is not blank");
      const bool noTotal = (flags[0] == 'A' || flags[1] == 'E') && total == std::string(12, ' ');
      if (noTotal) {
        if (want && want->kind != "a" && want->kind != "E")
          rep.Record(i, "position " + want->number + ": no total");
      } else if (!Digits(total)) {
        rep.Record(i, "total " + total);
      } else {
        const long long t = std::stoll(total) * (sign == "-" ? -1 : 1);
        if (flags[1] == 'E') rep.Record(i, "a total for an alternative or contingent position");
        rep.r.totalCents += t;
        // The total is the quantity times the unit price as written.
        if (Digits(unit) && quantity > 0 && std::stoll(unit) * quantity != t)
          rep.Record(i, "unit price " + unit + " times " + std::to_string(quantity) + " is not the total " + total);
        if (want && t != want->totalCents)
          rep.Record(i, "position " + want->number + ": total " + std::to_string(t) + " cents, the project's " +
                            std::to_string(want->totalCents));
      }
      if (want && Digits(unit) && std::stoll(unit) != want->unitCents)
        rep.Record(i, "position " + want->number + ": unit price " + unit + ", the project's " +
                          std::to_string(want->unitCents) + " cents");
    } else if (type == "25") {
      ++shortTexts;
      if (shortTexts > 2) rep.Record(i, "a third record 25");
      if (shortTexts == 2 && vb::Trim(r.substr(2, 72)).empty()) rep.Record(i, "an empty second record 25");
      if (PrintLineMark(r.substr(2, 72))) rep.Record(i, "a value field or print line in the short text");
      if (want && shortTexts == 1) {
        const std::string text = vb::RTrim(codec::Cp850ToUtf8(r.substr(2, 72)));
        if (text != vb::RTrim(vb::Left(want->shortText1, 72)))
          rep.Record(i, "position " + want->number + ": short text \"" + text + "\", the project's \"" +
                            want->shortText1 + "\"");
      }
    } else if (type == "26") {
      if (r.substr(2, 3) != "   " || r.substr(60, 14) != std::string(14, ' '))
        rep.Record(i, "a long text line outside columns 6 to 60");
      longText += codec::Cp850ToUtf8(r.substr(5, 55)) + " ";
      last26 = r.substr(5, 55);
      if (PrintLineMark(r.substr(5, 55))) rep.Record(i, "a value field or print line in the long text");
    } else if (type != "99") {
      rep.Record(i, "unknown type " + type);
    }
    prev = type;
  }
  compareText();
  if (recs.back().substr(0, 2) != "99") rep.Fail("the last record is no 99 record");
  else if (Cut(recs.back(), 69, 5) != Zeros(rep.r.positions, 5))
    rep.Fail("the 99 record counts " + Cut(recs.back(), 69, 5) + " positions, the file holds " +
             std::to_string(rep.r.positions));
  if (groups > 0) rep.Fail(std::to_string(groups) + " groups left open");
  // "X" where the bill carries prices, blank where none has one.
  if (priced && pricedFlag != 'X') rep.Fail("record 01 does not say the bill has prices (column 72 \"X\")");
  if (!priced && pricedFlag == 'X') rep.Fail("record 01 says the bill has prices (column 72 \"X\"), it has none");
  if (expected) {
    CompareCount(rep, "positions", rep.r.positions, expected->positions);
    CompareCount(rep, "sum of the totals (cents)", rep.r.totalCents, expected->totalCents);
    // The names in the OEM code page, cut to their columns.
    const std::string lv = vb::RTrim(codec::Cp850ToUtf8(Cut(recs[1], 2, 40)));
    const std::string pro = vb::RTrim(codec::Cp850ToUtf8(Cut(recs[2], 2, 60)));
    if (lv != vb::RTrim(vb::Left(expected->lvName, 40))) rep.Fail("record 01 names \"" + lv + "\" in code page 850");
    if (pro != vb::RTrim(vb::Left(expected->proName, 60)))
      rep.Fail("record 02 names \"" + pro + "\" in code page 850");
  }
  return rep.r;
}

FileReport CheckGaeb2000(const std::string& bytes, const ProjectExpectation* expected) {
  Report rep;
  std::vector<std::string> lines;
  if (!SplitRecords(rep, bytes, "\r\n", "CR LF", lines)) return rep.r;
  std::vector<std::string> stack;
  int begins = 0, values = 0;
  bool inValue = false, ended = false;
  std::string lvName;
  // The values of the position being read.
  std::map<std::string, std::string> pos;
  std::string* current = nullptr;  // the value being read, when a position's
  size_t listed = 0;
  bool kurzLang = false;
  std::map<std::string, std::string> baseOfGroup;  // ZZGruppeNr -> the base's number
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (HasControlByte(l)) rep.Record(i, "a control byte");
    const bool closed = l.size() >= 5 && l.substr(l.size() - 5) == "[end]";
    if (inValue) {  // a further line of a value, indented as its tag
      if (l.substr(0, 2 * stack.size()) != std::string(2 * stack.size(), ' ')) rep.Record(i, "not indented");
      if (current) {
        std::string body = l.substr(std::min(l.size(), 2 * stack.size()));
        if (closed) body.resize(body.size() >= 5 ? body.size() - 5 : 0);
        if (vb::LCase(body).find("[end]") != std::string::npos) rep.Record(i, "an [end] inside a value");
        *current += "\n" + body;
      }
      inValue = !closed;
      continue;
    }
    if (ended) rep.Record(i, "a line behind the root's end");
    const size_t lead = l.find_first_not_of(' ');
    if (lead == std::string::npos) {
      rep.Record(i, "a line of blanks outside a value");
      continue;
    }
    if (lead != 2 * stack.size() && l.compare(lead, 5, "#end[") != 0)
      rep.Record(i, "indented by " + std::to_string(lead) + " at depth " + std::to_string(stack.size()));
    const std::string rest = l.substr(lead);
    if (rest.rfind("#begin[", 0) == 0 && rest.back() == ']') {
      const std::string tag = rest.substr(7, rest.size() - 8);
      if (stack.empty() && tag != "GAEB") rep.Record(i, "the root is " + tag);
      if (tag == "Position") {
        ++rep.r.positions;
        pos.clear();
      }
      stack.push_back(tag);
      ++begins;
    } else if (rest.rfind("#end[", 0) == 0) {
      if (stack.empty()) {
        rep.Record(i, "an end without its begin");
        continue;
      }
      const std::string name = stack.back();
      stack.pop_back();
      if (lead != 2 * stack.size()) rep.Record(i, "end indented by " + std::to_string(lead));
      if (rest.rfind("#end[" + name + "]", 0) != 0) rep.Record(i, rest + " closes " + name);
      if (stack.empty()) {
        ended = true;
        const std::string counts = std::to_string(begins) + "|" + std::to_string(values);
        if (rest != "#end[GAEB]" + counts) rep.Record(i, rest + " where the file counts " + counts);
      }
      if (name == "Position") {
        for (const char* tag : {"OZ", "Menge", "EP"})
          if (!pos.count(tag)) rep.Record(i, std::string("a position without ") + tag);
        // A value a reader takes as one line: the short text.
        if (pos["Kurztext"].find('\n') != std::string::npos) rep.Record(i, "a Kurztext over several lines");
        for (const char* tag : {"Kurztext", "Langtext"})
          if (PrintLineMark(pos[tag])) rep.Record(i, std::string("a value field or print line in the ") + tag);
        // A contingency (Bedarf E) and an alternative without a total carry
        // no total: a reader that does not know them would add it.
        const bool noTotal = pos.count("GB") == 0;
        const long long ep = AmountCents(pos["EP"]), gb = noTotal ? 0 : AmountCents(pos["GB"]);
        // The project's position it must be: the next one with an order code.
        const ExpectedPosition* want = nullptr;
        if (expected) {
          while (listed < expected->list.size() && !expected->list[listed].ordered) ++listed;
          if (listed < expected->list.size()) want = &expected->list[listed++];
        }
        if (want) {
          const std::string at = "position " + want->number + ": ";
          if (!want->templated) rep.Record(i, at + "no tender text template for its order code " + want->orderCode);
          if (pos["Menge"] != std::to_string(want->quantity))
            rep.Record(i, at + "Menge " + pos["Menge"] + ", the project's " + std::to_string(want->quantity));
          if (pos["ME"] != "St") rep.Record(i, at + "ME \"" + pos["ME"] + "\"");
          if (ep != want->unitCents) rep.Record(i, at + "EP " + pos["EP"] + ", the project's " + std::to_string(want->unitCents) + " cents");
          const bool priced = want->kind != "a" && want->kind != "E";
          if (noTotal == priced) rep.Record(i, at + (priced ? "no GB" : "a GB " + pos["GB"]) + " for the kind " + want->kind);
          else if (priced && gb != want->totalCents)
            rep.Record(i, at + "GB " + pos["GB"] + ", the project's " + std::to_string(want->totalCents) + " cents");
          const bool alternative = want->kind == "A" || want->kind == "a";
          const std::string lfd = pos.count("ZZLfdNr") ? pos["ZZLfdNr"] : std::string();
          if (alternative != (!lfd.empty() && lfd != "0") || pos.count("ZZGruppeNr") != pos.count("ZZLfdNr"))
            rep.Record(i, at + "the kind " + want->kind + " with ZZGruppeNr \"" + pos["ZZGruppeNr"] + "\" and ZZLfdNr \"" + lfd + "\"");
          if (lfd == "0") baseOfGroup[pos["ZZGruppeNr"]] = want->number;
          if (alternative) {
            const auto b = baseOfGroup.find(pos["ZZGruppeNr"]);
            const std::string base = b == baseOfGroup.end() ? std::string() : b->second;
            if (base != want->orderedBase)
              rep.Record(i, at + "an alternative to " + (base.empty() ? "no position" : base) +
                                ", the position it replaces is " +
                                (want->orderedBase.empty() ? "none" : want->orderedBase));
          }
          // Bedarf E is a contingency alone; an alternative is marked by its
          // group.
          const std::string need = pos.count("Bedarf") ? pos["Bedarf"] : std::string();
          if ((need == "E") != (want->kind == "E") || (!need.empty() && need != "E"))
            rep.Record(i, at + "Bedarf \"" + need + "\" for the kind " + want->kind);
          const std::string shortText = codec::Cp1252ToUtf8(pos["Kurztext"]);
          if (shortText != want->shortText)
            rep.Record(i, at + "Kurztext \"" + shortText + "\", the project's \"" + want->shortText + "\"");
          if (Letters(codec::Cp1252ToUtf8(pos["Langtext"])).find(Letters(want->longText)) == std::string::npos)
            rep.Record(i, at + "the Langtext is not the project's");
        }
        const double menge = vb::Val(pos["Menge"]);
        if (ep < 0 || gb < 0) {
          rep.Record(i, "position " + pos["OZ"] + ": prices " + pos["EP"] + ", " + pos["GB"]);
        } else if (!noTotal) {
          rep.r.totalCents += gb;
          // The total is the quantity times the unit price as written.
          const double pieces = menge > 0 ? menge : 1;
          if (std::llround(static_cast<double>(ep) * pieces) != gb)
            rep.Record(i, "position " + pos["OZ"] + ": EP " + pos["EP"] + " times " + pos["Menge"] + " is not GB " +
                              pos["GB"]);
        }
      }
    } else if (rest[0] == '[' && rest.find(']') != std::string::npos) {
      ++values;
      const std::string tag = rest.substr(1, rest.find(']') - 1);
      std::string value = rest.substr(tag.size() + 2);
      // The value's own "[end]", behind the tag: a line "[end]" alone is
      // a tag "end" that is never closed there.
      const bool valueClosed = value.size() >= 5 && value.compare(value.size() - 5, 5, "[end]") == 0;
      inValue = !valueClosed;
      if (valueClosed) value.resize(value.size() - 5);
      if (vb::LCase(value).find("[end]") != std::string::npos) rep.Record(i, "an [end] inside a value");
      if (tag.empty() || vb::LCase(tag) == "end") rep.Record(i, "a value without tag: " + rest);
      current = nullptr;
      if (!stack.empty() && (stack.back() == "Position" || stack.back() == "Beschreibung")) {
        pos[tag] = value;
        current = &pos[tag];
      }
      if (!stack.empty() && stack.back() == "LVInfo" && tag == "Bez") lvName = codec::Cp1252ToUtf8(value);
      if (tag == "KurzLang") kurzLang = true;
      if (tag == "Kurzlang") rep.Record(i, "the key Kurzlang, which the format spells KurzLang");
      if (tag == "Laenge" && !Digits(value)) rep.Record(i, "a Laenge \"" + value + "\" that is no number");
      if (tag == "Zeichensatz" && value != "ANSI") rep.Record(i, "character set " + value);
    } else {
      rep.Record(i, "neither element nor value: " + rest);
    }
  }
  if (inValue) rep.Fail("the last value is not closed by [end]");
  if (!kurzLang) rep.Fail("no KurzLang in the bill's information");
  if (!stack.empty()) rep.Fail(std::to_string(stack.size()) + " elements left open");
  if (expected) {
    CompareCount(rep, "positions", rep.r.positions, expected->orderedPositions);
    CompareCount(rep, "sum of the totals (cents)", rep.r.totalCents, expected->orderedTotalCents);
    const std::string want = expected->lvName.empty() ? std::string("Lüftung") : vb::Left(expected->lvName, 58);
    if (lvName != want) rep.Fail("the bill's name \"" + lvName + "\" in Windows-1252");
  }
  return rep.r;
}

FileReport CheckDatanorm4(const std::string& bytes, const ProjectExpectation* expected) {
  Report rep;
  std::vector<std::string> recs;
  if (!SplitRecords(rep, bytes, "\r\n\x1A", "CR LF and the byte 1A", recs)) return rep.r;
  const std::string& v = recs.front();
  // 1 V, 3-8 the date, 9-123 three information texts, 124-125 the
  // version, 126-128 the currency in three letters.
  if (v.size() != 128 || v.substr(0, 2) != "V " || !Digits(v.substr(2, 6)) || v.substr(123, 2) != "04")
    rep.Record(0, "no DATANORM 4 header of 128 columns: " + v);
  else if (v.substr(125).find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
    rep.Record(0, "the currency \"" + v.substr(125) + "\" is no code of three letters");
  if (Unconverted437(v)) rep.Record(0, "a header text not in code page 437");
  if (HasControlByte(v)) rep.Record(0, "a control byte");
  TextRuns runs;
  std::map<std::string, double> articles;
  std::map<std::string, std::string> texts, units, orderCodes, longTexts, kinds, textOf;
  std::string article;
  for (size_t i = 1; i < recs.size(); ++i) {
    const std::vector<std::string> f = Fields(recs[i]);
    if (HasControlByte(recs[i])) rep.Record(i, "a control byte");
    if (f.back() != "") rep.Record(i, "does not end with \";\"");
    if ((f[0] == "T" || f[0] == "E") && f.size() >= 11) {
      // Ten fields, of one line or two.
      if (f.size() != 11u) rep.Record(i, "a text record of " + std::to_string(f.size() - 1) + " fields");
      // One number names one text, whatever its kind.
      if (f[1] != "N" || !Digits(f[4])) rep.Record(i, "no text record: " + recs[i]);
      else runs.Add(rep, i, f[2], std::stoll(f[4]), 2);
      if (!DatanormKeyOk(f[2])) rep.Record(i, "the text number \"" + f[2] + "\" is no key of 15 letters and digits");
      if (PrintLineMark(f[6]) || PrintLineMark(f[9])) rep.Record(i, "a value field or print line in a text");
      longTexts[f[2]] += f[6] + " " + f[9] + " ";
      if (!f[7].empty() && (!Digits(f[4]) || f[7] != std::to_string(std::stoll(f[4]) + 1)))
        rep.Record(i, "second line number " + f[7]);
      if (vb::Len(f[6]) > 40 || vb::Len(f[9]) > 40) rep.Record(i, "a text line longer than 40 characters");
      if (Unconverted437(f[6]) || Unconverted437(f[9])) rep.Record(i, "a text not in code page 437");
      article.clear();
    } else if (f[0] == "A" && f.size() == 14u) {
      runs.Other();
      article = f[2];
      ++rep.r.positions;
      if (f[1] != "N" || (f[6] != "1" && f[6] != "2") || f[7] != "0" || f[8] != "Stck")
        rep.Record(i, "an article record out of its layout: " + recs[i]);
      // The text mark: short texts and a long text, no dimension text.
      if (f[3] != "10") rep.Record(i, "the text mark " + f[3] + " (field 4) where the article has short and long texts");
      if (articles.count(article)) rep.Record(i, "the article " + article + " a second time");
      if (!DatanormKeyOk(article)) rep.Record(i, "the article number \"" + article + "\" is no key of 15 letters and digits");
      if (!f[12].empty() && !DatanormKeyOk(f[12])) rep.Record(i, "the text number \"" + f[12] + "\" is no key of 15 letters and digits");
      if (vb::Len(f[4]) > 40 || vb::Len(f[5]) > 40) rep.Record(i, "a short text longer than 40 characters");
      if (PrintLineMark(f[4]) || PrintLineMark(f[5])) rep.Record(i, "a value field in a short text");
      kinds[article] = f[6];
      textOf[article] = f[12];
      double cents = 0;
      if (!UnitPrice(f[9], cents)) rep.Record(i, "unit price " + f[9]);
      articles[article] = cents;
      texts[article] = f[4];
      units[article] = f[8];
      if (Unconverted437(f[4]) || Unconverted437(f[5])) rep.Record(i, "a short text not in code page 437");
    } else if (f[0] == "D" && f.size() == 12u) {
      runs.Other();
      if (f[2] != article) rep.Record(i, "dimension lines of " + f[2] + " not behind its article");
      if (f[1] != "N" || f[4] != "E" || !Digits(f[3])) rep.Record(i, "a dimension record out of its layout");
      if (Unconverted437(f[6]) || Unconverted437(f[10])) rep.Record(i, "a dimension text not in code page 437");
      if (PrintLineMark(f[6]) || PrintLineMark(f[10])) rep.Record(i, "a value field in a dimension text");
    } else {
      rep.Record(i, "unknown record " + recs[i]);
    }
  }
  std::map<std::string, std::string> articleTexts;
  for (const auto& [a, key] : textOf) articleTexts[a] = longTexts[key];
  if (expected) CompareArticles(rep, articles, texts, *expected, units, "Stck", articleTexts, kinds);
  return rep.r;
}

FileReport CheckDatanorm5(const std::string& bytes, const ProjectExpectation* expected) {
  Report rep;
  std::vector<std::string> recs;
  if (!SplitRecords(rep, bytes, "\r\n", "CR LF", recs)) return rep.r;
  if (recs.size() < 2) {
    rep.Fail("no end record");
    return rep.r;
  }
  // Every record ends with ";": its fields and an empty rest.
  for (size_t i = 0; i < recs.size(); ++i) {
    if (recs[i].empty() || recs[i].back() != ';') rep.Record(i, "does not end with \";\"");
    if (HasControlByte(recs[i])) rep.Record(i, "a control byte");
  }
  const auto fieldsOf = [](const std::string& r) {
    std::vector<std::string> f = Fields(r);
    if (f.size() > 1 && f.back().empty() && !r.empty() && r.back() == ';') f.pop_back();
    return f;
  };
  const std::vector<std::string> v = fieldsOf(recs[0]);
  if (Unconverted437(recs[0])) rep.Record(0, "a header text not in code page 437");
  if (v.size() != 15u || v[0] != "V" || v[1] != "050" || v[2] != "A" || v[3].size() != 8 || !Digits(v[3]))
    rep.Record(0, "no DATANORM 5 header: " + recs[0]);
  else if (v[4].size() != 3 || v[4].find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
    rep.Record(0, "the currency \"" + v[4] + "\" is no code of three letters");
  TextRuns runs;
  std::map<std::string, double> articles;
  std::map<std::string, std::string> texts, units, orderCodes, longTexts, kinds, textOf;
  std::string article;
  long long segment = 0;
  for (size_t i = 1; i + 1 < recs.size(); ++i) {
    const std::vector<std::string> f = fieldsOf(recs[i]);
    if (f[0] == "T" && f.size() == 6u) {
      if (f[1] != "N" || (f[3] != "1" && f[3] != "2") || f[4].size() < 2 || !Digits(f[4]))
        rep.Record(i, "a text record out of its layout: " + recs[i]);
      else runs.Add(rep, i, f[2], std::stoll(f[4]), 1);  // one number names one text, whatever its kind
      if (!DatanormKeyOk(f[2])) rep.Record(i, "the text number \"" + f[2] + "\" is no key of 15 letters and digits");
      if (vb::Len(f[5]) > 40) rep.Record(i, "a text line longer than 40 characters");
      if (PrintLineMark(f[5])) rep.Record(i, "a value field or print line in a text");
      longTexts[f[2]] += f[5] + " ";
      if (Unconverted437(f[5])) rep.Record(i, "a text not in code page 437");
      article.clear();
    } else if (f[0] == "A" && f.size() == 29u) {
      runs.Other();
      article = f[2];
      segment = 0;
      ++rep.r.positions;
      if (f[1] != "N" || f[5] != "PCE" || (f[6] != "1" && f[6] != "2") || f[20] != "1" || f[24] != "90" ||
          f[25] != "2")
        rep.Record(i, "an article record out of its layout: " + recs[i]);
      // The text mark: short texts and a long text ("1"); a mark that
      // announces a dimension text the file does not have, or hides the
      // short texts, makes an importer lose them.
      if (f[22] != "1") rep.Record(i, "the text mark " + f[22] + " (field 23) where the article has short and long texts");
      if (articles.count(article)) rep.Record(i, "the article " + article + " a second time");
      if (!DatanormKeyOk(article)) rep.Record(i, "the article number \"" + article + "\" is no key of 15 letters and digits");
      if (!f[23].empty() && !DatanormKeyOk(f[23])) rep.Record(i, "the text number \"" + f[23] + "\" is no key of 15 letters and digits");
      if (vb::Len(f[3]) > 40 || vb::Len(f[4]) > 40) rep.Record(i, "a short text longer than 40 characters");
      if (PrintLineMark(f[3]) || PrintLineMark(f[4])) rep.Record(i, "a value field in a short text");
      kinds[article] = f[6];
      textOf[article] = f[23];
      if (!f[23].empty() && !runs.Written(f[23]) && bytes.find("T;N;" + f[23] + ";1;") != std::string::npos)
        rep.Record(i, "the long text " + f[23] + " follows its article");
      double cents = 0;
      if (!UnitPrice(f[8], cents)) rep.Record(i, "unit price " + f[8]);
      articles[article] = cents;
      texts[article] = f[3];
      units[article] = f[5];
      orderCodes[article] = f[16];
      if (Unconverted437(f[3]) || Unconverted437(f[4])) rep.Record(i, "a short text not in code page 437");
      if (f[16].size() > 35) rep.Record(i, "an order code of " + std::to_string(f[16].size()) + " characters");
    } else if (f[0] == "D" && f.size() == 7u) {
      runs.Other();
      if (f[2] != article) rep.Record(i, "dimension lines of " + f[2] + " not behind its article");
      if (f[1] != "N" || (f[4] != "F" && f[4] != "T") || f[3].size() < 2 || !Digits(f[3]) || std::stoll(f[3]) != ++segment)
        rep.Record(i, "a dimension record out of its layout or order: " + recs[i]);
      if (Unconverted437(f[5])) rep.Record(i, "a dimension text not in code page 437");
      if (PrintLineMark(f[5])) rep.Record(i, "a value field in a dimension text");
    } else {
      rep.Record(i, "unknown record " + recs[i]);
    }
  }
  const std::vector<std::string> e = fieldsOf(recs.back());
  if (e.size() != 3u || e[0] != "E" || e[2] != "Ende der Artikeldatei.")
    rep.Fail("the last record is no end record: " + recs.back());
  else if (e[1] != std::to_string(recs.size()))
    rep.Fail("the end record counts " + e[1] + " records, the file holds " + std::to_string(recs.size()));
  std::map<std::string, std::string> articleTexts;
  for (const auto& [a, key] : textOf) articleTexts[a] = longTexts[key];
  if (expected) CompareArticles(rep, articles, texts, *expected, units, "PCE", articleTexts, kinds, &orderCodes);
  return rep.r;
}

}  // namespace exchange_check
