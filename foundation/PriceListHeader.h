#pragma once
// The [GLOBAL] head of a price list as the dimensioning programs read it
// when a list is taken: currency text, divisor of the stored whole-number
// prices and the count of decimals of the shown amount.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

struct PriceListInfoRecord {
  std::string PriceFile;  // full path of the price list in use
  std::string Unit;       // currency text
  double Factor = 1;      // divisor of list prices, never 0
  std::int16_t Decimals = 2;
  std::string gPriceFormat;  // "#,##0." followed by Decimals zeros
};

// Reads the head of the price list at the path: its unit (default "##"),
// factor (decimal comma or point, default 1, 0 or no number taken as 1)
// and decimals (default 2, a negative count taken as 0, so that prices
// show whole rather than failing), and sets the program-wide gPriceFile
// and gPriceFormat from it.
PriceListInfoRecord TakePriceListHeader(const std::string& path);

// A list price in list units as the shown amount of that list.
double ConvertListPrice(std::int32_t listPrice, const PriceListInfoRecord& list);

// The most decimals a price may have: the classic currency amount the
// prices are summed in keeps four places, and a list asking for more
// shows digits the price does not have.
inline constexpr int kMaxPriceDecimals = 4;

// The smallest and the largest FAKTOR a list may have: the stored prices
// are whole numbers of a currency's smallest units, so a divisor below 1
// multiplies them and one above 100,000 leaves every price at 0.
inline constexpr double kMinPriceFactor = 1;
inline constexpr double kMaxPriceFactor = 100000;

// What makes a file no price list a program can price from.
struct PriceListProblem {
  enum Kind {
    kNone,             // a list to price from
    kMissing,          // no such file (or no regular file)
    kNoHead,           // no [GLOBAL] head: a program file, a project, garbage
    kNoPriceSections,  // none of the program's sections: a cut or foreign list
    kNoFactor,         // [GLOBAL] has no FAKTOR
    kFactor,           // FAKTOR is no number from kMinPriceFactor to kMaxPriceFactor
    kDecimals,         // DECIMALS is no whole number from 0 to kMaxPriceDecimals
    kCut,              // cut short: it ends in the middle of a line (value: PriceListCut::Where)
  };
  Kind kind = kNone;
  std::string value = {};  // the FAKTOR or DECIMALS text as the list has it
  explicit operator bool() const { return kind != kNone; }
};

// Checks the price list at the path before anything of it is read: it is
// one when it has its [GLOBAL] head and at least one section `pricesFrom`
// accepts (a section the program reads its prices from; null: any), a
// FAKTOR that is a number (digits with a decimal comma or point, no sign)
// from kMinPriceFactor to kMaxPriceFactor, and DECIMALS that are a whole
// number from 0 to kMaxPriceDecimals (missing: 2). A list without FAKTOR
// is refused like one with an empty FAKTOR: the programs would each
// divide by a default of their own. A file that is no price list (a
// program file, a language file, a project, an empty or cut list) has no
// head or none of the program's sections.
PriceListProblem CheckPriceListFile(const std::string& path, bool (*pricesFrom)(std::string_view section));
// Whether the list was cut short (kCut, the value PriceListCut::Where),
// named so whatever its remains lack besides, else CheckPriceListFile; a
// missing file or one without a head is named as such. For a reader that
// shows or prints its prices (a window, an offer), which cannot tell a
// price the lost part held from one the list has not, so that it takes a
// list only when it is whole.
PriceListProblem CheckWholePriceListFile(const std::string& path, bool (*pricesFrom)(std::string_view section));

// Why the price list at the path is no list a program can price from, for
// standard error; empty when it is one (CheckPriceListFile).
std::string PriceListFault(const std::string& path, bool (*pricesFrom)(std::string_view section));
std::string PriceListProblemText(const PriceListProblem& problem);
// The problem a text of PriceListProblemText names (kNone: none of them),
// so that what a program reported can be told in German.
PriceListProblem PriceListProblemFromText(std::string_view text);
// The same problem as the person reads it in a box: in German, naming the
// list by `name` ("PLSAMPLE.DAT").
std::string PriceListFaultText(const PriceListProblem& problem, const std::string& name);

// The sections a silencer price list prices from: the splitters of a
// thickness ("QLM100...", "QN200"). The silencer program and the offer
// list check a list with it.
bool SilencerPriceSection(std::string_view section);

// The project's price list a window start refused (repricing::
// WindowPriceFile): the window then shows no prices because its list
// cannot be read, not because the list has no price for a row, and says
// so in its price cells and before it stores a position.
struct RefusedWindowList {
  std::string project = {};  // gProjectFile of the start that refused it
  std::string name = {};     // the list as the project names it ([ABOUT] PRFILE)
  PriceListProblem problem = {};
};
// Kept by the window start: a refused list, or (problem kNone) none.
void SetRefusedWindowList(const RefusedWindowList& refused);
// Whether the window's list was refused for the project now open.
bool WindowPriceListRefused();
// The list refused for the project now open (problem kNone: none).
RefusedWindowList RefusedWindowPriceList();
// What a price cell shows while the list is refused: the language text of
// "txtNoPriceList" ("keine Preisliste" when the file has none).
std::string RefusedListPriceText();
// The question before a position is stored while the list is refused:
// the list and its fault (PriceListFaultText), then that the position
// `number` is stored without a price (language text "txtAskNoPriceList",
// "%s" the number).
std::string RefusedListStoreQuestion(const std::string& number);
// The head of a result grid's price column, `head` a language text with
// "%s" for the currency: with `unit` in it, or, while the window's list is
// refused, without a currency (and without the brackets around it), since
// its cells say why they hold no amount.
std::string ResultPriceHead(const std::string& head, const std::string& unit);

// Where a price list that was cut short ends. A list ends with a line
// break; one whose last line has none (a copy or a download broken off)
// ends in the middle of that line, whose value is a piece of what the
// list held, and every section behind it is gone.
struct PriceListCut {
  bool cut = false;
  std::string section = {};  // the section the last line stands in
  std::string key = {};      // the key of the last line; empty: a section's head or no "="
  std::set<std::string> sections = {};  // the heads before the last line, in capitals
  // "[QA91VER] 200" for messages.
  std::string Where() const;
  // The broken last line is this key of this section (names in any case):
  // its value is a piece of what the list held.
  bool EndsIn(std::string_view sectionName, std::string_view keyName) const;
  // The section may have lost lines: it is the one the list ends in, or it
  // is not in the list (it may have stood behind the end).
  bool MayHaveLost(std::string_view sectionName) const;
  // A read of the key of the section, `found` or not, gives what the cut
  // took: the broken last line, or a key missing from a section that may
  // have lost lines. Never for a list that is whole.
  bool Lost(std::string_view sectionName, std::string_view keyName, bool found) const {
    return cut && (EndsIn(sectionName, keyName) || (!found && MayHaveLost(sectionName)));
  }
};
// The cut of the list at the path; not cut for a whole list, an empty or
// a missing file.
PriceListCut FindPriceListCut(const std::string& path);
// Why a re-pricing run keeps a position whose price a cut list cannot give
// (the list ends in the middle of `where`, PriceListCut::Where), for
// standard error; and the `where` such a text names (empty: none), so that
// the launcher can tell the person in German.
std::string PriceListCutProblemText(const std::string& where);
std::string PriceListCutFromText(std::string_view text);
