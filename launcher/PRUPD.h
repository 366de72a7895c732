#pragma once
// The price list of a project and the batch re-pricing: the [ABOUT]
// section of the project being edited or re-priced, and the launcher's
// side of the hand-over with the programs that re-price their positions.
#include <string>

// The project whose [ABOUT] section is read and written and which is
// re-priced.
extern std::string RepriceProject;
// The price list file chosen for it.
extern std::string RepricePriceFile;

// [ABOUT] of RepriceProject in the INI cache (no flush).
void WriteAbout(const std::string& key, const std::string& value);
std::string ReadAbout(const std::string& key);

// Runs every program of [ProgParts] of the suite settings, one after the
// other, hidden with "-pu" and RepriceProject: it puts "*" on the
// clipboard, starts the program and waits, processing window events, until
// the program has emptied the clipboard or has ended (a program that ended
// without emptying it leaves its "*" to be cleared here). Programs whose
// file is missing are skipped.
void RunPriceUpdate();
