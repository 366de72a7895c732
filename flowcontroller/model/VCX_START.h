#pragma once
// The start of VCXDIM: which start it is (a project, a re-pricing run,
// none), the preparation of the process before the main window opens, and
// the batch re-pricing of the program's positions in a project file.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vcx {

// The 15 result columns, one token per column; the sort dialog offers the
// columns whose "sor" key has a text.
inline constexpr const char* kSortTokens = "X Typ Bm Hm Lm Aa dP dPv dPs Lw Lx va Vol kg p1";
// Every sort level starts on the price column.
inline constexpr std::int16_t kPriceColumn = 14;

// The inputs string of the current or loaded position.
extern std::string gEingaben;

// The process entry: `arguments` is the command line behind the program
// name. A start as automation server returns at once. The result is the
// exit code: that of a re-pricing run (repricing::Exit), 1 when the start
// on a project failed, 0 otherwise.
int Main(const std::string& arguments, bool startedAsServer = false);

// Prepares the process for gProjectFile (settings folder, program settings
// file, language, help file, price list, language file, sort captions,
// the user's limits) and opens the main window through the opener. An
// error on the way is said (a message box, on standard error without a
// window) and ends the start: the result is false then. A help file that
// cannot be copied is no error: the installed one is used.
bool StartProgram();

// How StartProgram opens the main window and gives it the focus (set by
// the window part of the program).
void SetMainWindowOpener(std::function<void()> open);

// Reads a controller position's inputs string (key Eingaben) and its keys
// Bm, Hm and Lm into gEingaben, ControllerSizeData (Type, Variant,
// Silencer, B, H, L) and the option state. False, with `why` saying what,
// when the string is not of this version ("V1.0:"), when a field is no
// number as the store writes it (digits) or beyond what it can hold (a
// type not offered, 8 or more; a combined silencer, option, lip seal,
// sensor or communication kind that does not exist), when the drive,
// sensor or communication kind is none of the type's, or when Bm and Hm
// are no size of the type: a damaged position is never priced as another.
bool ParseEingaben(const std::string& section, std::string& why);
bool ParseEingaben(const std::string& section);

// Re-prices every controller and accessory position (a section "VCX" and
// three digits with an order code) of gProjectFile with the price list in
// use and writes Prei1 and Preis back; nothing else changes. A position
// whose inputs cannot be read keeps its prices, one without a price in the
// list gets empty prices; each is named on standard error. Returns the
// run's exit code (repricing::Exit).
int UpdatePrices();
// The same re-pricing without the run's checks of the project and the
// list and without its messages: `problems` receives one line per position
// left without a new price. False when the file could not be written.
bool RepriceControllerPositions(std::vector<std::string>& problems);

}  // namespace vcx
