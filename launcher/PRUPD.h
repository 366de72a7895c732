#pragma once
// The price list of a project and the batch re-pricing: the [ABOUT]
// section of the project being edited or re-priced, the storing of a
// changed price list choice, and the launcher's side of the hand-over with
// the programs that re-price their positions.
#include <map>
#include <string>
#include <vector>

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
// project and re-prices it (RunPriceUpdate; `switched`: the launcher
// chose the list, not the user). Nothing otherwise.
void CheckPriceList(const std::string& title, bool switched = false);

// How many program parts `section` of the settings file `ini` lists: its
// Num, read as a person may have edited it (no number is 0, never an
// overflow), but not beyond the last Part<i> the section holds, so that a
// Num of 99999 over three parts gives those three, not thousands of empty
// buttons or turns.
int ProgramPartCount(const std::string& section, const std::string& ini);

// Runs every program of [ProgParts] of the suite settings, one after the
// other, hidden with "-pu" and RepriceProject: it puts "*" on the
// clipboard, starts the program and waits, processing window events,
// until the program has ended, and only then looks whether it emptied the
// clipboard. A turn failed when the program ended with the marker still
// there or with an error code, when it could not be started, or when it
// still ran at the time-out (it is ended then, whether it cleared the
// marker or not): the marker is cleared and the run goes on. Programs
// whose file is missing are skipped without a word; what the settings
// name but is no program of the suite in the program folder is not
// started, and named with why.
//
// Afterwards one information box says what became of each program and of
// each position, each in one list only: the programs that re-priced
// positions (and how many of how many), the programs that failed and why,
// the programs not started and why, the positions now without a price
// (with the unit price they had), those kept because the list was cut
// short (and where it breaks off), and those kept for another reason (the
// program's). It says that positions were re-priced only when some were.
// No box when every program re-priced all of its positions, unless
// `switched` says that the launcher changed the list by itself.
//
// `previous`: the list the project named before CheckPriceList set the new
// one. Positions that kept their prices carry that list's prices: the
// project names the list most positions were priced from (the previous
// one when as many or more kept their prices). Only programs with
// positions in the project are named among those that ran.
struct PriceListName {
  std::string title;
  std::string file;
};
void RunPriceUpdate(bool switched = false, const PriceListName* previous = nullptr);
// The suite settings whose [ProgParts] RunPriceUpdate reads: the
// launcher's (MDIForm1's IniFile) unless set here, for a run without the
// launcher's window (the benchmark); "" restores the launcher's.
void SetRepricingSettingsFile(const std::string& ini);

// What is wrong with the price list `name` of the program folder, as the
// person reads it in a box: what CheckPriceListFile finds (missing, no
// head, a bad FAKTOR or DECIMALS), or that it was cut short and where it
// breaks off (FindPriceListCut); "" for a whole, sound list. The programs
// price from a cut list only what stands before the break, so it is no
// list to choose for a project.
std::string PriceListDamageText(const std::string& name);

// The time one program gets for its turn: two minutes, unless a test
// shortens it (0 restores the two minutes).
int RepricingTimeoutMs();
void SetRepricingTimeoutForTesting(int ms);
