#include "foundation/PriceListHeader.h"

#include "foundation/PositionTotal.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

PriceListInfoRecord TakePriceListHeader(const std::string& path) {
  PriceListInfoRecord p;
  p.PriceFile = path;
  p.Unit = IniGetValue("GLOBAL", "EINHEIT", "##", 0, path);
  p.Factor = vb::Val(vb::Replace(IniGetValue("GLOBAL", "FAKTOR", "1", 0, path), ",", "."));
  if (p.Factor == 0) p.Factor = 1;
  p.Decimals = vb::CInt(vb::Val(IniGetValue("GLOBAL", "DECIMALS", "2", 0, path)));
  if (p.Decimals < 0) p.Decimals = 0;
  p.gPriceFormat = "#,##0." + std::string(static_cast<std::size_t>(p.Decimals), '0');
  gPriceFile = p.PriceFile;
  gPriceFormat = p.gPriceFormat;
  return p;
}

double ConvertListPrice(std::int32_t listPrice, const PriceListInfoRecord& list) {
  return ListUnitPrice(listPrice, list.Factor, list.Decimals);
}

namespace {

// A header value as the list writes it: blanks around it do not count.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Digits with at most one decimal comma or point and at least one digit
// other than 0: no sign, no exponent, no text.
bool PositiveNumber(std::string_view text) {
  bool mark = false, digit = false, nonZero = false;
  for (char c : text) {
    if (c == ',' || c == '.') {
      if (mark) return false;
      mark = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
      nonZero = nonZero || c != '0';
    } else {
      return false;
    }
  }
  return digit && nonZero;
}

// The numeric value of a text PositiveNumber accepted.
double NumberOf(std::string_view text) {
  double value = 0, scale = 0;
  for (char c : text) {
    if (c == ',' || c == '.') {
      scale = 1;
    } else if (scale == 0) {
      value = value * 10 + (c - '0');
    } else {
      scale /= 10;
      value += (c - '0') * scale;
    }
  }
  return value;
}

bool WholeNumberUpTo(std::string_view text, int most) {
  if (text.empty() || text.size() > 3) return false;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return n <= most;
}

// No header value is "\x01": it marks a key the list does not have.
constexpr const char* kMissing = "\x01";

}  // namespace

namespace {

// "GLOBAL" in any case, without a copy of the name.
bool IsGlobalHead(std::string_view name) {
  constexpr std::string_view kGlobal = "GLOBAL";
  if (name.size() != kGlobal.size()) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if ((name[i] >= 'a' && name[i] <= 'z' ? name[i] - 'a' + 'A' : name[i]) != kGlobal[i]) return false;
  return true;
}

// What a check found in a list: a run checks the list before it takes
// its head and again before it prices, and each check would list every
// section of the list and read its head anew. Kept for as long as the
// list's cached contents stay as they are (the cache's generation of the
// file).
struct CheckedList {
  std::string path;
  std::uint64_t generation = 0;
  std::string names;  // its sections, one a line
  bool head = false;
  PriceListProblem values;  // what FAKTOR and DECIMALS give
};

template <class Stop>
bool AnySection(const std::string& names, const Stop& stop) {
  for (size_t from = 0; from < names.size();) {
    const size_t cut = names.find('\n', from);
    const size_t end = cut == std::string::npos ? names.size() : cut;
    std::string_view name(names.data() + from, end - from);
    from = end + 1;
    if (!name.empty() && name.back() == '\r') name.remove_suffix(1);
    if (stop(name)) return true;
  }
  return false;
}

PriceListProblem HeadValues(const std::string& path) {
  const std::string factor = IniGetValue("GLOBAL", "FAKTOR", kMissing, 0, path);
  if (factor == kMissing) return {PriceListProblem::kNoFactor};
  if (const std::string_view f = Trimmed(factor);
      !PositiveNumber(f) || NumberOf(f) < kMinPriceFactor || NumberOf(f) > kMaxPriceFactor)
    return {PriceListProblem::kFactor, factor};
  const std::string decimals = IniGetValue("GLOBAL", "DECIMALS", kMissing, 0, path);
  if (decimals != kMissing && !WholeNumberUpTo(Trimmed(decimals), kMaxPriceDecimals))
    return {PriceListProblem::kDecimals, decimals};
  return {};
}

}  // namespace

PriceListProblem CheckPriceListFile(const std::string& path, bool (*pricesFrom)(std::string_view section)) {
  if (!os::FileExists(path)) return {PriceListProblem::kMissing};
  static CheckedList last;
  // The generation also loads the list when it is not cached yet.
  if (const std::uint64_t generation = IniGeneration(path); last.path != path || last.generation != generation) {
    last = {.path = path, .generation = generation, .names = IniGetSectionNames(path), .head = false, .values = {}};
    last.head = AnySection(last.names, IsGlobalHead);
    if (last.head) last.values = HeadValues(path);
  }
  if (!last.head) return {PriceListProblem::kNoHead};
  // Without a test of the sections any section will do.
  if (pricesFrom && !AnySection(last.names, pricesFrom)) return {PriceListProblem::kNoPriceSections};
  return last.values;
}

PriceListProblem CheckWholePriceListFile(const std::string& path, bool (*pricesFrom)(std::string_view section)) {
  // A cut list is named as cut, whatever its remains lack besides (the
  // person learns where it breaks off); a file that is no list at all is
  // named as such.
  const PriceListProblem problem = CheckPriceListFile(path, pricesFrom);
  if (problem.kind == PriceListProblem::kMissing || problem.kind == PriceListProblem::kNoHead) return problem;
  if (const PriceListCut cut = FindPriceListCut(path); cut.cut) return {PriceListProblem::kCut, cut.Where()};
  return problem;
}

std::string PriceListFault(const std::string& path, bool (*pricesFrom)(std::string_view section)) {
  return PriceListProblemText(CheckPriceListFile(path, pricesFrom));
}

std::string PriceListProblemText(const PriceListProblem& p) {
  switch (p.kind) {
    case PriceListProblem::kNone:
      return {};
    case PriceListProblem::kMissing:
      return "not found";
    case PriceListProblem::kNoHead:
      return "has no [GLOBAL] head: no price list";
    case PriceListProblem::kNoPriceSections:
      return "holds none of the program's price sections";
    case PriceListProblem::kNoFactor:
      return "has no FAKTOR";
    case PriceListProblem::kFactor:
      return "FAKTOR \"" + p.value + "\" is no number from 1 to 100000";
    case PriceListProblem::kDecimals:
      return "DECIMALS \"" + p.value + "\" is no whole number from 0 to " + std::to_string(kMaxPriceDecimals);
    case PriceListProblem::kCut:
      return "is cut short (it ends in the middle of " + p.value + ")";
  }
  return {};
}

PriceListProblem PriceListProblemFromText(std::string_view text) {
  for (const PriceListProblem::Kind kind : {PriceListProblem::kMissing, PriceListProblem::kNoHead,
                                            PriceListProblem::kNoPriceSections, PriceListProblem::kNoFactor})
    if (text == PriceListProblemText({kind})) return {kind};
  // FAKTOR "x" ... and DECIMALS "x" ...: the value between the first and
  // the last quotation mark.
  for (const auto& [head, kind] : {std::pair{std::string_view("FAKTOR \""), PriceListProblem::kFactor},
                                   std::pair{std::string_view("DECIMALS \""), PriceListProblem::kDecimals}}) {
    if (!text.starts_with(head)) continue;
    const size_t last = text.rfind('"');
    if (last < head.size()) continue;
    PriceListProblem p{kind, std::string(text.substr(head.size(), last - head.size()))};
    if (PriceListProblemText(p) == text) return p;
  }
  constexpr std::string_view kCutText = "is cut short (it ends in the middle of ";
  if (text.starts_with(kCutText) && text.ends_with(")") && text.size() > kCutText.size() + 1)
    return {PriceListProblem::kCut, std::string(text.substr(kCutText.size(), text.size() - kCutText.size() - 1))};
  return {};
}

std::string PriceListFaultText(const PriceListProblem& p, const std::string& name) {
  const std::string list = "Die Preisliste \"" + name + "\" ";
  switch (p.kind) {
    case PriceListProblem::kNone:
      return {};
    case PriceListProblem::kMissing:
      return list + "wurde nicht gefunden.";
    case PriceListProblem::kNoHead:
      return list + "ist keine Preisliste (ihr fehlt der Abschnitt [GLOBAL]).";
    case PriceListProblem::kNoPriceSections:
      return list + "enthält keine Preise für dieses Programm (sie ist unvollständig oder keine Preisliste "
                    "dieses Programms).";
    case PriceListProblem::kNoFactor:
      return list + "ist beschädigt: ihr fehlt der Preisfaktor FAKTOR.";
    case PriceListProblem::kFactor:
      return list + "ist beschädigt: der Preisfaktor FAKTOR \"" + p.value +
             "\" ist keine Zahl von 1 bis 100000.";
    case PriceListProblem::kDecimals:
      return list + "ist beschädigt: die Nachkommastellen DECIMALS \"" + p.value +
             "\" sind keine ganze Zahl von 0 bis " + std::to_string(kMaxPriceDecimals) + ".";
    case PriceListProblem::kCut:
      return list + "ist unvollständig: sie bricht mitten in " + p.value + " ab.";
  }
  return {};
}

bool SilencerPriceSection(std::string_view section) {
  const auto thickness = [&](std::size_t from) {
    return section.size() > from && section[from] >= '0' && section[from] <= '9';
  };
  return (section.starts_with("QLM") && thickness(3)) || (section.starts_with("QN") && thickness(2));
}

namespace {

RefusedWindowList& Refused() {
  static RefusedWindowList refused;
  return refused;
}

}  // namespace

void SetRefusedWindowList(const RefusedWindowList& refused) { Refused() = refused; }

bool WindowPriceListRefused() {
  // Kept per project: a later start on another project (or one whose list
  // was taken) does not inherit it.
  return Refused().problem && !gProjectFile.empty() && Refused().project == gProjectFile;
}

RefusedWindowList RefusedWindowPriceList() { return WindowPriceListRefused() ? Refused() : RefusedWindowList{}; }

std::string RefusedListPriceText() { return LngTextDefault("txtNoPriceList", "keine Preisliste"); }

std::string ResultPriceHead(const std::string& head, const std::string& unit) {
  if (!WindowPriceListRefused()) return vb::Replace(head, "%s", unit);
  return vb::Trim(vb::Replace(vb::Replace(head, "[%s]", ""), "%s", ""));
}

std::string RefusedListStoreQuestion(const std::string& number) {
  const RefusedWindowList refused = RefusedWindowPriceList();
  std::string ask = LngTextDefault("txtAskNoPriceList", "Die Position %s wird daher ohne Preis gespeichert.\\nOhne Preis speichern?");
  ask = vb::Replace(vb::Replace(ask, "\\n", "\r\n"), "%s", number);
  return PriceListFaultText(refused.problem, refused.name) + "\r\n\r\n" + ask;
}

std::string PriceListCut::Where() const {
  std::string where = "[" + section + "]";
  if (!key.empty()) where += " " + key;
  return where;
}

bool PriceListCut::EndsIn(std::string_view sectionName, std::string_view keyName) const {
  return cut && !key.empty() && vb::UCase(std::string(keyName)) == vb::UCase(key) &&
         vb::UCase(std::string(sectionName)) == vb::UCase(section);
}

bool PriceListCut::MayHaveLost(std::string_view sectionName) const {
  if (!cut) return false;
  const std::string name = vb::UCase(std::string(sectionName));
  return name == vb::UCase(section) || !sections.count(name);
}

PriceListCut FindPriceListCut(const std::string& path) {
  // Nearly every list is whole: its last byte tells, without a copy of it.
  char end = '\n';
  std::string bytes;
  try {
    fsys::Current().ReadPieces(path, [&end](std::string_view piece, bool) {
      if (!piece.empty()) end = piece.back();
      return piece.size();
    });
    if (end == '\n' || end == '\r') return {};
    bytes = fsys::ReadFile(path);
  } catch (const vb::Error&) {
    return {};
  }
  if (bytes.empty() || bytes.back() == '\n' || bytes.back() == '\r') return {};
  PriceListCut cut{.cut = true};
  const size_t lastBreak = bytes.find_last_of("\r\n");
  const size_t lineStart = lastBreak == std::string::npos ? 0 : lastBreak + 1;
  const std::string_view all(bytes);
  const std::string_view last = Trimmed(all.substr(lineStart));
  // The section the line stands in: the last head before it.
  for (size_t from = 0; from < lineStart;) {
    size_t end = all.find_first_of("\r\n", from);
    if (end == std::string_view::npos || end > lineStart) end = lineStart;
    const std::string_view line = Trimmed(all.substr(from, end - from));
    if (line.size() >= 2 && line.front() == '[' && line.find(']') != std::string_view::npos) {
      cut.section = std::string(line.substr(1, line.find(']') - 1));
      cut.sections.insert(vb::UCase(cut.section));
    }
    from = end + 1;
  }
  if (!last.empty() && last.front() == '[') {
    // The head of a section is cut: the section has nothing.
    cut.section = std::string(last.substr(1, last.find(']') == std::string_view::npos ? std::string_view::npos
                                                                                       : last.find(']') - 1));
  } else if (const size_t eq = last.find('='); eq != std::string_view::npos) {
    cut.key = std::string(Trimmed(last.substr(0, eq)));
  }
  return cut;
}

namespace {

constexpr std::string_view kCutHead = "the price list is cut short (it ends in the middle of ";
constexpr std::string_view kCutTail = "), its price cannot be read";

}  // namespace

std::string PriceListCutProblemText(const std::string& where) {
  return std::string(kCutHead) + where + std::string(kCutTail);
}

std::string PriceListCutFromText(std::string_view text) {
  if (!text.starts_with(kCutHead) || !text.ends_with(kCutTail) || text.size() <= kCutHead.size() + kCutTail.size())
    return {};
  return std::string(text.substr(kCutHead.size(), text.size() - kCutHead.size() - kCutTail.size()));
}
