#pragma once
// The price list of a project and the batch re-pricing: the [ABOUT]
// section of the project being edited or re-priced, the storing of a
// changed price list choice, and the launcher's side of the hand-over with
// the programs that re-price their positions.
#include <string>

// The project whose [ABOUT] section is read and written and which is
// re-priced.
extern std::string RepriceProject;
// The price list file chosen for it.
extern std::string RepricePriceFile;

// [ABOUT] of RepriceProject in the INI cache (no flush).
void WriteAbout(const std::string& key, const std::string& value);
std::string ReadAbout(const std::string& key);

// When RepricePriceFile differs from the project's PRFILE: stores it with
// `title` (the list's TITEL) as the project's price list, flushes the
// project and re-prices it (RunPriceUpdate). Nothing otherwise.
void CheckPriceList(const std::string& title);

// Runs every program of [ProgParts] of the suite settings, one after the
// other, hidden with "-pu" and RepriceProject: it puts "*" on the
// clipboard, starts the program and waits, processing window events,
// until the program has emptied the clipboard. A turn also ends when the
// program has ended or after the time-out; such a turn failed (so did a
// start that failed, or a program that ended with an error code): the
// marker is cleared, the run goes on, and after it one information box
// names the programs that failed. Programs whose file is missing are
// skipped without a word.
void RunPriceUpdate();

// The time one program gets for its turn: two minutes, unless a test
// shortens it (0 restores the two minutes).
int RepricingTimeoutMs();
void SetRepricingTimeoutForTesting(int ms);
