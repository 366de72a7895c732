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
// whose file is missing are skipped without a word. Afterwards one
// information box names the project's price list, the programs that
// failed and the positions left without a price; it is shown when a
// program failed (a program that left positions without a price ends with
// a code of its own), and always when `switched` says that the launcher
// changed the list by itself. The project is read again for it only then.
//
// `previous`: the list the project named before CheckPriceList set the new
// one. A program that failed then left its positions at that list's
// prices: the box says which programs' positions carry which list's
// prices, and the project names the list most positions were priced from
// (the previous one when none or fewer were re-priced). A run that priced
// everything but some damaged positions (exit code 2) is done; those
// positions are named. Only programs with positions in the project are
// named.
struct PriceListName {
  std::string title;
  std::string file;
};
void RunPriceUpdate(bool switched = false, const PriceListName* previous = nullptr);
// The suite settings whose [ProgParts] RunPriceUpdate reads: the
// launcher's (MDIForm1's IniFile) unless set here, for a run without the
// launcher's window (the benchmark); "" restores the launcher's.
void SetRepricingSettingsFile(const std::string& ini);

// A position of a project with neither a unit price nor a total: its
// number (without the kind) and the program it belongs to.
struct UnpricedPosition {
  std::string number;
  std::string program;
};
// The positions of the project without a price, in file order; `programs`
// are the names of the programs (their section names begin with the first
// three letters of the name).
std::vector<UnpricedPosition> PositionsWithoutPrice(const std::string& project,
                                                    const std::vector<std::string>& programs);
// How many positions each program has in the project (by OwnerOf).
std::map<std::string, int> PositionCounts(const std::string& project, const std::vector<std::string>& programs);
// The box's lines naming the positions left without a price and those
// kept as they were (their data could not be read); "" when there are none.
// `keptKey` is the language key of the text before the kept positions.
std::string PositionLines(const std::vector<UnpricedPosition>& unpriced, const std::vector<UnpricedPosition>& kept,
                          const char* keptKey = "infPUkept");
// The text of the box after a re-pricing with the list `title` (`file`).
std::string RepricingReportText(const std::string& title, const std::string& file, bool switched,
                                const std::vector<std::string>& failed,
                                const std::vector<UnpricedPosition>& unpriced);

// The time one program gets for its turn: two minutes, unless a test
// shortens it (0 restores the two minutes).
int RepricingTimeoutMs();
void SetRepricingTimeoutForTesting(int ms);
