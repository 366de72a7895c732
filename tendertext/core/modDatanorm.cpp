#include "tendertext/core/modDatanorm.h"

#include <vector>

#include "foundation/modPosSort.h"
#include "foundation/modProfile.h"
#include "platform/codec.h"
#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vbformat.h"
#include "platform/vbruntime.h"
#include "tendertext/core/modExport.h"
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

std::string Key(const std::string& s) { return vb::Replace(vb::Trim(s), " ", "_"); }

std::string Ansi(const std::string& s) { return codec::Utf8ToCp1252(s); }

// The supplier's values of this installation, in the template file.
std::string Setting(const char* key, int room) {
  return ProfileGetValue("DATANORM", key, "", room + 1, TemplateFile());
}

std::string NumberText(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// The field of a record line that starts at its fifth character.
std::string FifthField(const std::string& line, std::string* after = nullptr) {
  if (line.size() < 5) return {};
  const size_t end = line.find(';', 4);
  if (after != nullptr) *after = end == std::string::npos ? std::string() : line.substr(end + 1);
  return line.substr(4, end == std::string::npos ? std::string::npos : end - 4);
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t at = bytes.find(kLineBreak, start);
    if (at == std::string::npos) at = bytes.size();
    out.push_back(bytes.substr(start, at - start));
    start = at + kLineBreak.size();
  }
  return out;
}

// The segments of a dimension text: each up to and including the last "$"
// within 40 characters; a rest without one is cut every 40 characters.
std::vector<std::string> Segments(std::string text) {
  for (;;) {
    const std::string shorter = vb::Replace(text, "  $", " $");
    if (shorter.size() == text.size()) break;
    text = shorter;
  }
  std::vector<std::string> out;
  while (!text.empty()) {
    const std::string head = text.substr(0, std::min<size_t>(kLineWidth, text.size()));
    const size_t dollar = head.rfind('$');
    const size_t take = dollar == std::string::npos ? head.size() : dollar + 1;
    out.push_back(text.substr(0, take));
    text.erase(0, take);
  }
  return out;
}

std::vector<std::string> TextLines(const std::string& text) {
  std::string rest = ToCodePage437(text);
  std::vector<std::string> out;
  while (!rest.empty()) out.push_back(vb::RTrim(NextDatanormLine(kLineWidth, rest)));
  return out;
}

struct Article {
  std::string textKey, articleKey, dimNo;
};

// What one export writes: the records go to the sink and are kept, so a
// later position sees the keys the file already holds.
class DatanormWriter {
 public:
  DatanormWriter(int version, std::string project, const fsys::ByteSink& sink)
      : version_(version), project_(std::move(project)), sink_(sink) {}

  void Run() {
    const std::string about = "ABOUT";
    const std::string priceList = os::AppPath() + "\\" + ProfileGetValue(about, "PRFILE", "", 32, project_);
    const std::string unit = ProfileGetValue("GLOBAL", "EINHEIT", "", 16, priceList);
    currency_ = CurrencyCode(unit);
    if (version_ == 4) {
      // Columns 124-125 the version, 126-128 the currency: 128 in all.
      Record("V " + vb::FormatDate(vb::Date(), "ddmmyy") + Fit(ToCodePage437(Setting("Info1", 40)), 40) +
             Fit(ToCodePage437(Setting("Info2", 75)), 75) + "04" + Fit(currency_, 3));
    } else {
      const auto text = [](const std::string& s) { return Field(ToCodePage437(s)); };
      Record("V;050;A;" + vb::FormatDate(vb::Date(), "yyyymmdd") + ";" + currency_ + ";" +
             text("Artikel für Projekt " + ProfileGetValue(about, "PRO-NR", "", 20, project_)) + ";" +
             text(Setting("Notice", 60)) + ";" + text(Setting("ShortName", 60)) + ";" + text(Setting("Name", 60)) +
             ";;;" + text(Setting("Street", 60)) + ";" + text(Setting("Country", 10)) + ";" +
             text(Setting("Postcode", 10)) + ";" + text(Setting("Town", 60)) + ";");
    }
    for (const std::string& section : SectionsOfList(ExportSections(project_))) Position(section);
    if (version_ == 4) {
      sink_("\x1A");
    } else {
      Record("E;" + std::to_string(records_ + 1) + ";Ende der Artikeldatei.;");
    }
  }

 private:
  void Record(const std::string& record) {
    ++records_;
    const std::string bytes = Printable(record);
    written_ += bytes + kLineBreak;
    sink_(bytes + kLineBreak);
  }

  void Seen(const Article& a, bool& text, bool& dim, bool& article) const {
    for (const std::string& line : Lines(written_)) {
      const std::string kind = line.substr(0, 2);
      std::string after;
      const std::string field = FifthField(line, &after);
      if (kind == "A;") {
        if (version_ == 4) {
          const std::vector<std::string> f = vb::Split(line, ";");
          if (f.size() > 2 && f[2] == a.articleKey) article = true;
        } else if (field == a.articleKey) {
          article = true;
        }
      } else if (version_ == 4) {
        if (kind == "T;" && field == a.textKey) text = true;
        if (kind == "E;" && field == a.dimNo) dim = true;
      } else if (kind == "T;") {
        const std::string textKind = after.substr(0, after.find(';'));
        if (textKind == "1" && field == a.textKey) text = true;
        if (textKind == "2" && field == a.dimNo) dim = true;
      }
    }
  }

  void Texts(const std::string& key, const std::string& text, char kind) {
    const std::vector<std::string> lines = TextLines(text);
    if (version_ == 5) {
      for (size_t i = 0; i < lines.size(); ++i)
        Record("T;N;" + key + (kind == 'T' ? ";1;" : ";2;") + NumberText(static_cast<int>(i) + 1) + ";" +
               Field(lines[i]) + ";");
      return;
    }
    for (size_t i = 0; i < lines.size(); i += 2) {
      const std::string head =
          std::string(1, kind) + ";N;" + key + ";;" + std::to_string(i + 1) + ";;" + Field(lines[i]);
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

  void Position(const std::string& section) {
    // The keys as the records hold them, so that a later position finds them.
    Article a{Field(Printable(Ansi(Key(GetTextNo(project_, section))))),
              Field(Printable(Ansi(Key(GetArtNo(project_, section))))),
              Field(Printable(Ansi(GetDimTextNo(project_, section))))};
    if (a.textKey.empty() || a.articleKey.empty() || a.dimNo.empty()) return;
    // Every position's numbers are checked, also one whose article is
    // written already.
    std::string position = ProfileGetValue(section, "Position", "", 32, project_);
    position = position.substr(0, position.find('^'));
    const PositionAmounts amounts =
        AmountsOf(ProfileGetValue(section, "Anzahl", "1", 16, project_),
                  ProfileGetValue(section, "Preis", "", 32, project_), position, kMaxQuantity, kMaxTotalCents,
                  kMaxUnitCents);
    bool text = false, dim = false, article = false;
    Seen(a, text, dim, article);
    if (!text) Texts(a.textKey, GetLangText(project_, section), 'T');
    if (!dim) Texts(a.dimNo, GetDtText(project_, section), 'E');
    if (article) return;

    // The unit price in whole cents: the receivers read no fraction there.
    const std::string price = std::to_string(amounts.unitCents);
    const std::string kt1 = Field(ToCodePage437(vb::Trim(LowerMidWordCaps(GetShortText1(project_, section)))));
    const std::string kt2 = Field(ToCodePage437(vb::Trim(LowerMidWordCaps(GetShortText2(project_, section)))));
    const std::vector<std::string> segments =
        Segments(ToCodePage437(vb::RTrim(GetDmText(project_, section))));
    if (version_ == 4) {
      Record("A;N;" + a.articleKey + ";30;" + kt1 + ";" + kt2 + ";2;0;Stck;" + price + "; ; ;" + a.textKey + ";");
      for (size_t i = 0; i < segments.size(); i += 2) {
        const std::string head =
            "D;N;" + a.articleKey + ";" + std::to_string(i + 1) + ";E;" + a.dimNo + ";" + Field(segments[i]);
        if (i + 1 < segments.size()) {
          Record(head + ";" + std::to_string(i + 2) + ";E;" + a.dimNo + ";" + Field(segments[i + 1]) + ";");
        } else {
          Record(head + ";;;;;");
        }
      }
    } else {
      // The order code as far as its field holds it.
      const std::string best = Field(Ansi(ProfileGetValue(section, "BEST", "", 64, project_))).substr(0, kOrderCodeWidth);
      Record("A;N;" + a.articleKey + ";" + kt1 + ";" + kt2 + ";PCE;1;1;" + price + "; ; ; ;;;;;" + best +
             ";;;;1;;3;" + a.textKey + ";90;2;;;;");
      // A segment with a value field ("$") is of the kind F, a plain text
      // one of the kind T.
      for (size_t i = 0; i < segments.size(); ++i)
        Record("D;N;" + a.articleKey + ";" + NumberText(static_cast<int>(i) + 1) + ";" +
               (segments[i].find('$') != std::string::npos ? "F" : "T") + ";" + Field(segments[i]) + ";" +
               a.dimNo + ";");
    }
  }

  int version_;
  std::string project_;
  const fsys::ByteSink& sink_;
  std::string currency_, written_;
  int records_ = 0;
};

void Write(int version, const std::string& path, const std::string& projectFile) {
  if (path.empty()) return;
  fsys::ReplaceFileWith(path, [&](const fsys::ByteSink& sink) { DatanormWriter(version, projectFile, sink).Run(); });
}

}  // namespace

std::string ToCodePage437(const std::string& text) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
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
      default: out += codec::Utf8ToCp1252(text.substr(from, pos - from));
    }
  }
  return out;
}

std::string NextDatanormLine(int width, std::string& text) { return NextLineOfBytes(width, text, kCp437Umlauts); }

void WriteDatanorm4(const std::string& path, const std::string& projectFile) { Write(4, path, projectFile); }
void WriteDatanorm5(const std::string& path, const std::string& projectFile) { Write(5, path, projectFile); }
