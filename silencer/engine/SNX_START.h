#pragma once
// The start of the silencer program: the preparation of an interactive
// run on gProjectFile, and the hidden batch re-pricing of the project's
// silencer positions.
#include <functional>
#include <string>
#include <vector>

namespace snx {

// The 21 sortable result columns, in column order.
inline constexpr const char* kSortTokens = "X Typ KD KA Sp Bm Hm Lm dP Lw 06 12 25 50 1k 2k 4k 8k Vol kg p1";
// The result column that every sort level starts on (the price).
inline constexpr std::int16_t kPriceColumn = 20;

// The sketch shows the red-green stereo view (user key RGStereo = "1").
extern bool RedGreenStereo;

// How StartProgram opens the main window and gives it the focus (set by
// the program: the engine does not know the window).
void SetMainWindowOpener(std::function<void()> open);

// Prepares settings folder, language, help file, price list, language
// file, insertion-loss tables, stroke font, sort captions and user
// settings, then opens the main window. Any failure ends the start: no box
// is shown, the error goes to standard error and the result is false.
bool StartProgram();

// Re-prices every silencer position (a section SNXD + three digits with
// an order code) of gProjectFile with the price list in use and writes
// Prei1 and Preis back; nothing else changes. A missing project or price
// list changes nothing. A position whose order code, inputs string or
// quantity does not read back as stored keeps its old prices, one without
// a price in the list gets empty prices; each is named on standard error.
// Returns the run's exit code (repricing::Exit).
int UpdatePrices();
// The re-pricing of UpdatePrices without its checks of the project and the
// list: `problems` receives one line per position left without a new
// price. False when the file could not be written.
bool RepriceSilencerPositions(std::vector<std::string>& problems);

// A price as the project file keeps it (Prei1, Preis): PriceDecimals
// places, halves to even, a point as decimal mark.
std::string StoredPriceText(double value);

}  // namespace snx
