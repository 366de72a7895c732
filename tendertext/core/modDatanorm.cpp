#include "tendertext/core/modDatanorm.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "foundation/modPosSort.h"
#include "foundation/modProfile.h"
#include "platform/codec.h"
#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbruntime.h"
#include "tendertext/core/modExport.h"
#include "tendertext/core/modPriceList.h"
#include "tendertext/core/modTemplate.h"
#include "tendertext/core/modTextLine.h"

namespace {

const std::string kLineBreak = "\r\n";
// ä ö ü Ä Ö Ü ß in code page 437.
const std::string kCp437Umlauts = "\x84\x94\x81\x8E\x99\x9A\xE1";
const int kLineWidth = 40;

std::string Fit(const std::string& s, size_t width) {
  std::string out = s.substr(0, std::min(s.size(), width));
  out.resize(width, ' ');
  return out;
}

// The fields of the article records hold: unit prices of eleven digits in
// cents, quantities of eight whole digits.
constexpr long long kMaxQuantity = 99'999'999;
constexpr long long kMaxUnitCents = 99'999'999'999;
constexpr long long kMaxTotalCents = kMaxUnitCents * 100;
// The order code field of a DATANORM 5 article.
constexpr size_t kOrderCodeWidth = 35;
// The article number field, and the text number field that names its text.
constexpr size_t kKeyWidth = 15;
// The text marks of an article (DATANORM 4 field 4, DATANORM 5 field 23):
// short texts 1 and 2 with a long text, no dimension text.
constexpr const char* kTextMark4 = "10";
constexpr const char* kTextMark5 = "1";

// The currency of the header as the receivers read it, three letters of
// ISO 4217: the price lists name the euro by its sign or its name.
std::string CurrencyCode(const std::string& unit) {
  const std::string u = vb::Trim(unit);
  if (u == "€" || vb::UCase(u) == "EUR" || vb::UCase(u) == "EURO") return "EUR";
  if (u == "DM") return "DEM";
  std::string letters;
  for (char c : u)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) letters += static_cast<char>(c & ~0x20);
  return letters.substr(0, 3);
}

// A text of a record field: its own ";" would end the field early.
std::string Field(const std::string& bytes) { return vb::Replace(bytes, ";", ","); }

std::string Ansi(const std::string& s) { return codec::Utf8ToCp1252(s); }

// The supplier's values of this installation, in the template file.
std::string Setting(const char* key, int room) {
  return ProfileGetValue("DATANORM", key, "", room + 1, TemplateFile());
}

// The next header field of `width` columns from `text` (which keeps the
// rest): as many words as fit, blank-padded; a single word longer than
// the field is cut.
std::string HeaderField(std::string& text, size_t width) {
  text = vb::Trim(text);
  size_t cut = text.size();
  if (cut > width) {
    cut = text.rfind(' ', width);
    if (cut == std::string::npos || cut == 0) cut = width;
  }
  std::string field = vb::RTrim(text.substr(0, cut));
  text = text.substr(std::min(cut, text.size()));
  return Fit(field, width);
}

std::string NumberText(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

std::vector<std::string> TextLines(const std::string& text) {
  std::string rest = ToCodePage437(text);
  std::vector<std::string> out;
  while (!rest.empty()) out.push_back(vb::RTrim(NextDatanormLine(kLineWidth, rest)));
  return out;
}

// What a position gives the file as an article.
struct Article {
  std::string section, position, number, orderCode;
  PositionAmounts amounts;
};

// What one export writes: the records go to the sink and are kept, so a
// later position sees the keys the file already holds.
class DatanormWriter {
 public:
  DatanormWriter(int version, std::string project, const fsys::ByteSink& sink)
      : version_(version), project_(std::move(project)), sink_(sink) {}

  void Run() {
    const std::string about = "ABOUT";
    currency_ = DatanormCurrency(project_);
    priceKind_ = DatanormPriceKind(project_);
    if (version_ == 4) {
      // Columns 124-125 the version, 126-128 the currency: 128 in all.
      // Three information texts of 40, 40 and 35 columns, which readers
      // take as three fields: a text is broken between words, never
      // inside one ("Muster-Pro" | "jekt").
      std::string info1 = ToCodePage437(vb::Trim(Setting("Info1", 120)));
      std::string info2 = ToCodePage437(vb::Trim(Setting("Info2", 120)));
      const std::string f1 = HeaderField(info1, 40);
      const std::string f2 = HeaderField(info2, 40);
      const std::string f3 = HeaderField(info2, 35);
      Record("V " + vb::FormatDate(vb::Date(), "ddmmyy") + f1 + f2 + f3 + "04" + Fit(currency_, 3));
    } else {
      const auto text = [](const std::string& s) { return Field(ToCodePage437(s)); };
      Record("V;050;A;" + vb::FormatDate(vb::Date(), "yyyymmdd") + ";" + currency_ + ";" +
             text("Artikel für Projekt " + ProjectValue(project_, about, "PRO-NR", "", 20)) + ";" +
             text(Setting("Notice", 60)) + ";" + text(Setting("ShortName", 60)) + ";" + text(Setting("Name", 60)) +
             ";;;" + text(Setting("Street", 60)) + ";" + text(Setting("Country", 10)) + ";" +
             text(Setting("Postcode", 10)) + ";" + text(Setting("Town", 60)) + ";");
    }
    for (const Article& a : Articles(project_)) Position(a);
    if (version_ == 4) {
      sink_("\x1A");
    } else {
      Record("E;" + std::to_string(records_ + 1) + ";Ende der Artikeldatei.;");
    }
  }

  // The articles of the exported positions, one a position that is one,
  // each with its number (DatanormArticleNumbers). A position whose texts
  // cannot be made (a template that fails on it) is left out and named
  // among the refusals of the export.
  static std::vector<Article> Articles(const std::string& project) {
    std::vector<Article> out;
    for (const std::string& section : ExportedSections(project)) {
      Article a;
      a.section = section;
      a.position = ProjectValue(project, section, "Position", "", 32);
      a.position = a.position.substr(0, a.position.find('^'));
      try {
        if (GetTextNo(project, section).empty() || GetArtNo(project, section).empty() ||
            GetDimTextNo(project, section).empty())
          continue;
        GetLangText(project, section);
        GetShortText1(project, section);
        GetShortText2(project, section);
      } catch (const vb::Error& e) {
        NoteRefusal(a.position, e.Description());
        continue;
      }
      // Every position's numbers are checked, also one whose article is
      // written already.
      a.amounts = AmountsOf(ProjectValue(project, section, "Anzahl", "1", 16),
                            ProjectValue(project, section, "Preis", "", 32), a.position, kMaxQuantity,
                            kMaxTotalCents, kMaxUnitCents);
      // The order code whole: a receiver finds the article by it.
      a.orderCode = ProjectValue(project, section, "BEST", "", 1024);
      out.push_back(a);
    }
    // One order code at one price is one article, at several prices one
    // article a price, so no price is lost. Its number is made from the
    // code and the unit price alone (DatanormArticleKey), never from what
    // else the file holds: the same product at the same price has the
    // same number in every export, and a catalogue that takes several
    // files holds it once.
    std::map<std::string, std::string> owner;  // number -> order code and price it stands for
    for (Article& a : out) {
      const std::string what = a.orderCode + "|" + std::to_string(a.amounts.unitCents);
      a.number = DatanormArticleKey(a.orderCode, a.amounts.unitCents);
      const auto [at, fresh] = owner.emplace(a.number, what);
      if (!fresh && at->second != what)
        vb::Raise(vb::errInvalidCall, "Position " + a.position + ": die Artikelnummer " + a.number +
                                          " steht schon für " + at->second);
    }
    return out;
  }

 private:
  void Record(const std::string& record) {
    ++records_;
    const std::string bytes = Printable(record);
    sink_(bytes + kLineBreak);
  }

  void Texts(const std::string& key, const std::string& text) {
    const std::vector<std::string> lines = TextLines(text);
    if (version_ == 5) {
      for (size_t i = 0; i < lines.size(); ++i)
        Record("T;N;" + key + ";1;" + NumberText(static_cast<int>(i) + 1) + ";" + Field(lines[i]) + ";");
      return;
    }
    for (size_t i = 0; i < lines.size(); i += 2) {
      const std::string head = "T;N;" + key + ";;" + std::to_string(i + 1) + ";;" + Field(lines[i]);
      const bool second = i + 1 < lines.size();
      const bool more = i + 2 < lines.size();
      // One line or two: ten fields either way, the one-line form with the
      // second line's number and text empty.
      if (!second || (lines[i + 1].empty() && !more)) {
        Record(head + ";;;;");
      } else {
        Record(head + ";" + std::to_string(i + 2) + ";;" + Field(lines[i + 1]) + ";");
      }
    }
  }

  // A short text field holds 40 characters: a longer text ends at a word.
  static std::string ShortField(const std::string& text) {
    std::string rest = ToCodePage437(vb::Trim(text));
    return Field(vb::RTrim(NextDatanormLine(kLineWidth, rest)));
  }

  void Position(const Article& a) {
    if (!written_.insert(a.number).second) return;
    const std::string& section = a.section;
    // The article's text: the long text and, where no field holds it
    // whole, the full order code. Its key is the article number, so every
    // text number of the file names one text.
    // The DATANORM text of the templates is the print line of the paper
    // list (quantity, price) and the dimension text repeats the sizes the
    // long text gives: an article file has neither quantity nor price, so
    // neither is written (no insert texts, no dimension records).
    // DATANORM 4 has no field for the order code; DATANORM 5 has one of 35
    // characters, and a longer code stands whole in the text.
    // A code longer than the field is not cut: a cut code looks complete
    // and names another product. The field stays empty, the text has it.
    const std::string whole = Field(Printable(Ansi(vb::Trim(a.orderCode))));
    const std::string best = whole.size() <= kOrderCodeWidth ? whole : std::string();
    std::string text = vb::RTrim(GetLangText(project_, section));
    if (!vb::Trim(a.orderCode).empty() && (version_ == 4 || best != whole))
      text += kLineBreak + "Bestellschlüssel: " + vb::Trim(a.orderCode);
    // A damaged order code ("___") is cleaned with the text it stands in.
    Texts(a.number, CleanedTextOf(a.position, text, false));

    // The unit price in whole cents: the receivers read no fraction there.
    const std::string price = std::to_string(a.amounts.unitCents);
    const std::string kt1 = ShortField(CleanedTextOf(a.position, LowerMidWordCaps(GetShortText1(project_, section)), false));
    const std::string kt2 = ShortField(CleanedTextOf(a.position, LowerMidWordCaps(GetShortText2(project_, section)), false));
    // The text mark says which texts the article has: short texts 1 and 2
    // and a long text ("1"), no dimension text (none is written), so an
    // importer shows the short texts.
    if (version_ == 4) {
      Record("A;N;" + a.number + ";" + kTextMark4 + ";" + kt1 + ";" + kt2 + ";" + priceKind_ + ";0;Stck;" + price +
             "; ; ;" + a.number + ";");
    } else {
      // The order code where its field holds it whole, else nothing (the
      // long text has it whole).
      Record("A;N;" + a.number + ";" + kt1 + ";" + kt2 + ";PCE;" + priceKind_ + ";1;" + price + "; ; ; ;;;;;" +
             best + ";;;;1;;" + kTextMark5 + ";" + a.number + ";90;2;;;;");
    }
  }

  int version_;
  std::string project_;
  const fsys::ByteSink& sink_;
  std::string currency_, priceKind_;
  std::set<std::string> written_;
  int records_ = 0;
};

void Write(int version, const std::string& path, const std::string& projectFile) {
  if (path.empty()) return;
  const TemplateSession session;
  ExportRefusals().clear();
  ExportCleanings().clear();
  RefuseDamagedPriceList(projectFile);
  fsys::ReplaceFileWith(path, [&](const fsys::ByteSink& sink) { DatanormWriter(version, projectFile, sink).Run(); });
}

}  // namespace

std::string ToCodePage437(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    // Plain ASCII, nearly every character of a text, is the same byte in
    // both code pages.
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      out.push_back(text[pos++]);
      continue;
    }
    const size_t from = pos;
    const char32_t c = codec::NextCodePoint(text, pos);
    switch (c) {
      case U'ä': out += '\x84'; break;
      case U'ö': out += '\x94'; break;
      case U'ü': out += '\x81'; break;
      case U'Ä': out += '\x8E'; break;
      case U'Ö': out += '\x99'; break;
      case U'Ü': out += '\x9A'; break;
      case U'ß': out += '\xE1'; break;
      case U'³': out += '3'; break;
      case U'²': out += '2'; break;
      case U'Ø': out += "D:"; break;
      case U'\u00A9': out += "(c)"; break;
      case U'\u00AE': out += "(r)"; break;
      case U'°': out += '\xF8'; break;
      default: out += codec::Utf8ToCp1252(std::string_view(text).substr(from, pos - from));
    }
  }
  return out;
}

std::string NextDatanormLine(int width, std::string& text) { return NextLineOfBytes(width, text, kCp437Umlauts); }

void WriteDatanorm4(const std::string& path, const std::string& projectFile) { Write(4, path, projectFile); }
void WriteDatanorm5(const std::string& path, const std::string& projectFile) { Write(5, path, projectFile); }

// The number of a code in a DATANORM file: the code itself when it has at
// most 15 characters, all letters, digits, "-" or "_" (the article number
// field and what the receivers take); any other code gives its first eight
// such characters (any other character as "_"), "-" and a check of six
// letters and digits over the whole code (base 36 of its 64-bit FNV-1a
// hash), 15 characters in all. The same code is the same number in every
// export; two codes share a number only by a chance of one in two billion,
// and a file where they would is not written.
std::string DatanormKey(const std::string& code) {
  const auto allowed = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  };
  if (!code.empty() && code.size() <= kKeyWidth && std::all_of(code.begin(), code.end(), allowed)) return code;
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char c : code) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  std::string head;
  for (char c : code) {
    if (head.size() == 8) break;
    head += allowed(c) ? c : '_';
  }
  const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string check(6, '0');
  for (size_t i = 6; i-- > 0; hash /= 36) check[i] = digits[hash % 36];
  return head + "-" + check;
}

std::string DatanormArticleKey(const std::string& code, long long unitCents) {
  return DatanormKey(code + "|" + std::to_string(unitCents));
}

std::map<std::string, std::string> DatanormArticleNumbers(const std::string& project) {
  std::map<std::string, std::string> out;
  const TemplateSession session;
  const std::vector<std::string> keep = ExportRefusals();
  for (const auto& a : DatanormWriter::Articles(project)) out[a.section] = a.number;
  ExportRefusals() = keep;
  return out;
}

std::string DatanormCurrency(const std::string& project, bool* assumed) {
  std::string code = CurrencyCode(PriceListUnit(project, 16));
  if (assumed) *assumed = code.size() != 3;
  // A project whose price list is not at hand (brought from another
  // installation) has its prices in the suite's currency.
  if (code.size() != 3) code = kDefaultCurrency;
  return code;
}

std::string DatanormPriceKind(const std::string& project) {
  const std::string mode = vb::UCase(vb::Trim(PriceListMode(project)));
  return mode.rfind("BRUTTO", 0) == 0 || mode.rfind("LISTE", 0) == 0 ? "1" : "2";
}

std::vector<std::string> DatanormNotices(const std::string& project) {
  std::vector<std::string> out;
  bool assumed = false;
  const std::string code = DatanormCurrency(project, &assumed);
  if (assumed) out.push_back(CurrencyAssumedNotice());
  return out;
}
