#pragma once
// The start of the louvre program: the preparation of a window run on
// gProjectFile, the hidden batch re-pricing of the project's louvre
// positions, and the program context the shared library works with.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lvx {

// The twelve sortable result columns, in column order; their captions are
// the texts of "sor" followed by the token.
inline constexpr const char* kSortTokens = "X Typ Bm Hm Lm Aa dP Lw va Vol kg p1";
// The result column that every sort level starts on (the unit price).
inline constexpr std::int16_t kPriceColumn = 11;
// The position number box of the main window (Text1(8)).
inline constexpr int kPositionField = 8;

// Makes the louvre program the program of this process: its title, the
// layout of its position list and its place in the suite.
void InstallLouvreProgram();

// How StartProgram opens the main window (set by the window part: the
// start does not know the window). Without one the start prepares
// everything and opens nothing.
void SetMainWindowOpener(std::function<void()> open);

// Prepares sort settings, settings folder, language, help file, price
// list, language file, sort captions and design limits, then opens the
// main window. Any failure ends the start: no box is shown, the error goes
// to standard error and the result is false.
bool StartProgram();

// Re-prices every louvre position (a section LVX + three digits with an
// order code) of gProjectFile with the price list in use and writes Prei1
// and Preis back; nothing else changes. A missing project or price list
// changes nothing. A position whose inputs string cannot be read, whose
// quantity is no positive number or whose total overflows keeps its old
// prices; one without a price in the list gets empty prices; each is named
// on standard error. Returns the run's exit code (repricing::Exit).
int UpdatePrices();
// The re-pricing of UpdatePrices without its checks of the project and the
// list: `problems` receives one line per position left without a new
// price. False when the file could not be written.
bool RepriceLouvrePositions(std::vector<std::string>& problems);

// Whether a section name is a louvre position's: exactly "LVX" at its
// start and three digits at its end.
bool IsLouvrePosition(const std::string& section);

}  // namespace lvx
