#pragma once
// The batch re-pricing run (" -pu ") as every dimensioning program makes
// it: which price list a project may name, which quantity a position may
// hold, and the run over the program's positions of gProjectFile with the
// list in gPriceFile. A program gives only how it names its positions and
// how it prices one of them.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class IniSectionView;

namespace repricing {

// How a re-pricing run ended, as the process's exit code tells it.
enum Exit : int {
  kDone = 0,        // every position priced and the file written
  kFailed = 1,      // nothing changed: no project, no price list, no write
  kIncomplete = 2,  // written, but some positions kept their prices or have none
};

// Stored data of a position that cannot be read back as it was stored: the
// position keeps its prices, whatever else could be made of the data.
struct DamagedPosition : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Whether a text is a file name without any folder part.
bool IsPlainFileName(const std::string& name);
// Whether a file that was read has the header every project has: an empty
// file or garbage has none and is no project.
bool HasProjectHeader(const std::string& file);
// A file of the program folder by its name: the program folder, "\" and
// the name. Empty for a name with a folder part ("..\x.DAT", "/etc/x"):
// the suite's lists lie in the program folder, and a project must not make
// a program read a file from anywhere. An empty name gives the folder
// itself, which reads as no file.
std::string ProgramFolderFile(const std::string& name);
// The price list gProjectFile names ([ABOUT] PRFILE, `fallback` when it
// names none), as ProgramFolderFile gives it.
std::string ProjectPriceFile(const std::string& fallback = "");
// The price list a window start takes: ProjectPriceFile, or none (empty)
// when that file is there but is no list the program can price from
// (PriceListFault with `pricesFrom`: no price list, a FAKTOR that is no
// positive number, DECIMALS beyond the price format). Its prices would all
// be wrong, so the window shows none, as with a list that is missing, and
// a box says so once, naming the list and its fault; a missing or
// unreadable file is left to the reads as before. The refusal is kept
// for the window (SetRefusedWindowList), any earlier one dropped.
std::string WindowPriceFile(bool (*pricesFrom)(std::string_view section), const std::string& fallback = "");
// The same for a window that takes only a whole list it can find: the
// project's list is refused also when it is not in the program folder (or
// is named with a folder part) and when it was cut short
// (CheckWholePriceListFile), since the window could not tell a price the
// lost part held from one the list has not. A project that names no list
// takes `fallback` as WindowPriceFile does.
std::string WindowWholePriceFile(bool (*pricesFrom)(std::string_view section), const std::string& fallback = "");

// The largest quantity a position may hold.
inline constexpr std::int32_t kMaxQuantity = 999999999;
// The quantity of a position of gProjectFile: key Anzahl, a whole number
// from 1 to kMaxQuantity written in digits. Anything else (no Anzahl, a
// sign, 0, a fraction, text, more digits) raises DamagedPosition.
std::int32_t PositionQuantity(const std::string& section);
// The same from the position's lines as read already.
std::int32_t PositionQuantity(const IniSectionView& position);

// A price as the position sections keep it: `value` in the picture "#0."
// followed by `decimals` zeros (halves away from zero), a point as the
// decimal mark. A re-pricing run writes thousands of these: a value that
// is the double nearest to a whole number of hundredths (or of its own
// smallest unit) is written from that number, with the text the picture
// gives for it; any other value goes through the picture.
std::string FixedPriceText(double value, int decimals);
// A price as the classic CStr writes a number (15 significant digits, no
// trailing zeros), a point as the decimal mark, the same way fast.
std::string PlainPriceText(double value);

// The new prices of one position as the section keeps them; both empty
// when the price list has no price for it (the prices are emptied).
struct Prices {
  std::string unit = {};   // key Prei1
  std::string total = {};  // key Preis
  // Why the position cannot be priced, as a DamagedPosition would say it:
  // when set, the position keeps its prices and is named with it. A run
  // meets such positions by the dozen in a large project, and each thrown
  // DamagedPosition cost more than pricing ten positions.
  std::string damage = {};
};

struct Program {
  // The program's name in the run's messages ("SNXDIM").
  std::string name = {};
  // Whether a section name is one of the program's positions; only those
  // with a non-empty BEST are re-priced.
  std::function<bool(const std::string& section)> ownsPosition = nullptr;
  // The new prices of a position. A DamagedPosition, or any other error,
  // keeps the position's prices as they are (as do Prices with `damage`
  // set); the run goes on.
  std::function<Prices(const std::string& section)> price = nullptr;
  // The same from the position's lines, read once for the run's own needs
  // (BEST, the prices): a program that reads many keys of a position reads
  // them there. Used in place of `price` when given. The lines hold while
  // the project is not changed: the price may read other files, never
  // write the project.
  std::function<Prices(const std::string& section, const IniSectionView& position)> priceFrom = nullptr;
  // Reads what every position's price depends on (the list's header)
  // before the first position; an error here changes nothing.
  std::function<void()> prepare = nullptr;
  // Whether a section of a price list is one the program prices from: a
  // list without any of them (or without its head, or with a header value
  // it cannot price with) is no list for the run, which changes nothing.
  bool (*pricesFrom)(std::string_view section) = nullptr;
  // Preis is written before Prei1 (the order the air outlet program keeps).
  bool totalFirst = false;
};

// Re-prices every position of the program in gProjectFile and flushes the
// file once; a key that holds its new price already is not set again, so a
// run that changes no price writes nothing (the file keeps its bytes and
// its time). `unpriced` receives the sections left without a new price,
// `problems` one line per such section saying why and what became of its
// prices. False when the file could not be written.
bool RepricePositions(const Program& program, std::vector<std::string>& unpriced,
                      std::vector<std::string>& problems);

// The whole run on gProjectFile with gPriceFile: a project or a price list
// that is missing or unreadable (PriceListFault with the program's
// pricesFrom) changes nothing (kFailed); otherwise every
// position is re-priced and the file written, and each position left
// without a new price is named on standard error (kIncomplete).
Exit Run(const Program& program);

}  // namespace repricing
