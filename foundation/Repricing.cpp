#include "foundation/Repricing.h"

#include <cmath>
#include <cstdint>
#include <exception>

#include "foundation/PriceListHeader.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/console.h"
#include "platform/fileio.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace repricing {

namespace {

std::string Value(const std::string& section, const char* key, const char* def = "") {
  return IniGetValue(section, key, def, 0, gProjectFile);
}

// Sets a price key unless it holds that text already: a put marks the file
// changed even when the text stays the same.
void PutPrice(const std::string& section, const char* key, const std::string& price) {
  IniPutChangedValue(section, key, price, gProjectFile);
}

}  // namespace

namespace {

constexpr double kPowerOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
constexpr int kFastDecimals = 6;

// The whole number of units of 10^-decimals that `value` is the nearest
// double to (value >= 0, fewer than 15 digits); -1 when it is none.
std::int64_t ExactUnits(double value, int decimals) {
  if (!(value >= 0) || std::signbit(value) || decimals < 0 || decimals > kFastDecimals) return -1;
  const double scaled = value * kPowerOfTen[decimals];
  if (!(scaled < 1e14)) return -1;
  const double whole = std::nearbyint(scaled);
  const std::int64_t units = static_cast<std::int64_t>(whole);
  return static_cast<double>(units) / kPowerOfTen[decimals] == value ? units : -1;
}

// `units` (>= 0) of 10^-decimals with all the places, at least one digit
// before the point. Written from the back into a buffer: a run writes two
// of these for every position.
std::string UnitsText(std::int64_t units, int decimals) {
  char text[48];
  char* const end = text + sizeof text;
  char* p = end;
  auto u = static_cast<std::uint64_t>(units);
  for (int i = 0; i < decimals; ++i) {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  }
  if (decimals > 0) *--p = '.';
  do {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  return std::string(p, end);
}

}  // namespace

std::string FixedPriceText(double value, int decimals) {
  if (decimals >= 1) {
    const std::int64_t units = ExactUnits(value, decimals);
    if (units >= 0) return UnitsText(units, decimals);
  }
  const std::string picture = "#0." + std::string(static_cast<size_t>(decimals < 0 ? 0 : decimals), '0');
  return vb::Replace(vb::Format(value, picture), ",", ".");
}

std::string PlainPriceText(double value) {
  for (int decimals = 0; decimals <= kFastDecimals; ++decimals) {
    const std::int64_t units = ExactUnits(value, decimals);
    if (units >= 0) return UnitsText(units, decimals);
  }
  return vb::Replace(vb::CStr(value), ",", ".");
}

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

std::string ProgramFolderFile(const std::string& name) {
  if (!name.empty() && !IsPlainFileName(name)) return {};
  return os::AppPath() + "\\" + name;
}

std::string ProjectPriceFile(const std::string& fallback) {
  return ProgramFolderFile(IniGetValue("ABOUT", "PRFILE", fallback, 0, gProjectFile));
}

namespace {

// The window's list refused for `problem`: kept for its price cells and
// its store, and said once, at the start: a window without prices and no
// word would look like a list without prices for these products.
std::string RefuseWindowList(const std::string& name, const PriceListProblem& problem) {
  SetRefusedWindowList({.project = gProjectFile, .name = name, .problem = problem});
  ui::MsgBox(PriceListFaultText(problem, name) +
                 "\r\n\r\nDas Programm zeigt daher keine Preise, und Positionen werden ohne Preis gespeichert.",
             ui::vbExclamation);
  return {};
}

}  // namespace

std::string WindowPriceFile(bool (*pricesFrom)(std::string_view section), const std::string& fallback) {
  SetRefusedWindowList({});
  const std::string path = ProjectPriceFile(fallback);
  if (path.empty() || !os::FileExists(path)) return path;
  const PriceListProblem problem = CheckPriceListFile(path, pricesFrom);
  if (!problem) return path;
  return RefuseWindowList(IniGetValue("ABOUT", "PRFILE", fallback, 0, gProjectFile), problem);
}

std::string WindowWholePriceFile(bool (*pricesFrom)(std::string_view section), const std::string& fallback) {
  SetRefusedWindowList({});
  const std::string named = IniGetValue("ABOUT", "PRFILE", "", 0, gProjectFile);
  const std::string path = ProjectPriceFile(fallback);
  // A project that names no list takes the program's own choice as before.
  if (named.empty() && (path.empty() || !os::FileExists(path))) return path;
  const PriceListProblem problem =
      path.empty() ? PriceListProblem{PriceListProblem::kMissing} : CheckWholePriceListFile(path, pricesFrom);
  if (!problem) return path;
  return RefuseWindowList(named.empty() ? fallback : named, problem);
}

namespace {

std::int32_t QuantityOf(std::string_view text) {
  // Digits only: a sign, a decimal mark or an exponent is no quantity a
  // store window writes, and more than nine digits is none either.
  bool digits = !text.empty() && text.size() <= 9;
  for (char c : text) digits = digits && c >= '0' && c <= '9';
  std::int32_t quantity = 0;
  if (digits)
    for (char c : text) quantity = quantity * 10 + (c - '0');
  if (quantity < 1 || quantity > kMaxQuantity)
    throw DamagedPosition("quantity \"" + std::string(text) + "\" is no whole number from 1 to " +
                          std::to_string(kMaxQuantity));
  return quantity;
}

// No Anzahl is no quantity: a store window always writes one, and taking
// one piece would price a position of many at the price of one.
constexpr const char* kNoQuantity = "\x01";

std::int32_t CheckedQuantity(std::string_view text) {
  if (text == kNoQuantity) throw DamagedPosition("has no quantity (Anzahl)");
  return QuantityOf(text);
}

}  // namespace

std::int32_t PositionQuantity(const std::string& section) {
  return CheckedQuantity(Value(section, "Anzahl", kNoQuantity));
}

std::int32_t PositionQuantity(const IniSectionView& position) {
  return CheckedQuantity(position.Get("Anzahl", kNoQuantity));
}

bool RepricePositions(const Program& program, std::vector<std::string>& unpriced,
                      std::vector<std::string>& problems) {
  if (program.prepare) program.prepare();
  const std::string names = IniGetSectionNames(gProjectFile);
  // The names one line at a time, read where they stand: cutting each one
  // off the front of the list would move the rest of it every time.
  std::string section;
  IniSectionView position;
  for (size_t from = 0; from < names.size();) {
    const size_t cut = names.find('\n', from);
    const size_t end = cut == std::string::npos ? names.size() : cut;
    // Emptied and filled: an assign goes through the general replace.
    section.clear();
    section.append(names, from, end - from);
    from = end + 1;
    if (!section.empty() && section.back() == '\r') section.pop_back();
    if (section.empty() || !program.ownsPosition(section)) continue;
    IniReadSection(section, gProjectFile, position);
    if (position.Get("BEST").empty()) continue;

    // Both prices are computed before either is written: a position gets
    // both or keeps both.
    Prices prices;
    try {
      prices = program.priceFrom ? program.priceFrom(section, position) : program.price(section);
    } catch (const DamagedPosition& d) {
      unpriced.push_back(section);
      problems.push_back(section + ": " + d.what() + "; prices kept");
      continue;
    } catch (const std::exception& e) {
      // A value this version cannot read (an overflow, an index out of
      // range): the position keeps its prices and the run goes on.
      unpriced.push_back(section);
      problems.push_back(section + ": cannot be read (" + e.what() + "); prices kept");
      continue;
    }
    if (!prices.damage.empty()) {
      unpriced.push_back(section);
      problems.push_back(section + ": " + prices.damage + "; prices kept");
      continue;
    }
    if (prices.unit.empty() || prices.total.empty()) {
      // No price for the configuration: no price is better than a wrong one.
      prices = {};
      unpriced.push_back(section);
      problems.push_back(section + ": the price list has no price for it; prices emptied");
    }
    // A price the position holds already is not set again. The prices go
    // into the section found above unless the price changed the project
    // (then it is looked up again).
    const auto put = [&](const char* key, const std::string& price) {
      if (position.Current())
        position.PutChanged(key, price);
      else
        PutPrice(section, key, price);
    };
    if (program.totalFirst) put("Preis", prices.total);
    put("Prei1", prices.unit);
    if (!program.totalFirst) put("Preis", prices.total);
  }
  // A run that changed no price leaves the file as it is (no write, no new
  // time): the flush writes only what was changed.
  return gIniFlush(gProjectFile);
}

bool HasProjectHeader(const std::string& file) {
  // Found as the file's section names would tell it (case ignored), without
  // a list of them all.
  IniSectionView about;
  return IniReadSection("ABOUT", file, about);
}

Exit Run(const Program& program) {
  // Every line naming a position goes out in one write at the end.
  con::HeldErrors hold;
  const auto complain = [&program](const std::string& what) { con::Err({program.name, " -pu: ", what, "\n"}); };
  if (gProjectFile.empty() || !os::FileExists(gProjectFile)) {
    complain(gProjectFile + ": project file not found");
    return kFailed;
  }
  // A FIFO, a device or a folder is read by nobody: a read would wait for
  // ever or never end.
  if (const std::string fault = fsys::DocumentFault(gProjectFile); !fault.empty()) {
    complain(fault + ": no project file; nothing changed");
    return kFailed;
  }
  if (!IniFileRead(gProjectFile)) {
    complain(gProjectFile + ": project file cannot be read");
    return kFailed;
  }
  // Every project has its header: an empty file or garbage is none.
  if (!HasProjectHeader(gProjectFile)) {
    complain(gProjectFile + ": no project file (it has no [ABOUT] header); nothing changed");
    return kFailed;
  }
  // Without its price list every position would lose its price: change
  // nothing. A project naming no list, or a folder, names no file to read.
  const std::string list = IniGetValue("ABOUT", "PRFILE", "", 0, gProjectFile);
  if (!gPriceFile.empty() && !os::FileExists(gPriceFile)) {
    const char* why = gPriceFile.back() == '\\' || gPriceFile.back() == '/' ? "names no price list"
                      : fsys::Current().Stat(gPriceFile).exists               ? "is no regular file"
                                                                              : "not found";
    complain(gProjectFile + ": price list \"" + list + "\" " + why + "; nothing changed");
    return kFailed;
  }
  if (gPriceFile.empty() || !IniFileRead(gPriceFile)) {
    const char* why = gPriceFile.empty() && !list.empty() && !IsPlainFileName(list) ? "is no file of the program folder"
                      : gPriceFile.empty() || !fsys::Current().Stat(gPriceFile).exists ? "not found"
                                                                                       : "cannot be read";
    complain(gProjectFile + ": price list \"" + list + "\" " + why + "; nothing changed");
    return kFailed;
  }
  // A file that is no price list, or one whose factor or decimals would
  // make every price wrong, prices nothing.
  if (const std::string fault = PriceListFault(gPriceFile, program.pricesFrom); !fault.empty()) {
    complain(gProjectFile + ": price list \"" + IniGetValue("ABOUT", "PRFILE", "", 0, gProjectFile) +
             "\" cannot be read (" + fault + "); nothing changed");
    return kFailed;
  }
  std::vector<std::string> unpriced, problems;
  bool written = false;
  try {
    written = RepricePositions(program, unpriced, problems);
  } catch (const std::exception& e) {
    // The price list's header cannot be read (DECIMALS beyond range, ...);
    // nothing has been written.
    complain(gProjectFile + ": " + e.what() + "; nothing changed");
    return kFailed;
  }
  for (const std::string& p : problems) complain(p);
  if (!written) {
    complain(gProjectFile + ": project file cannot be written; nothing changed");
    return kFailed;
  }
  return unpriced.empty() ? kDone : kIncomplete;
}

}  // namespace repricing
