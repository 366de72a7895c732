#pragma once
// The offer list of a project's silencer positions: page heads with the
// project and customer data, the project's remarks, one block per silencer
// position with its construction, air data, octave-band insertion loss,
// free text and prices, a subtotal at every page end, the price-mode line,
// the end sum and a closing text. Everything is read from the project, the
// price list and the language file through the profile functions; nothing
// is written.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ListPrint.h"

namespace gfx {
class Printer;
}

namespace snxlist {

// The start of the tool on its command line: " -vy <project>" prints the
// list on the printer chosen in the suite settings of the program folder,
// " -pu ..." empties the clipboard (the launcher's re-pricing waits for
// that), anything else ends at once. A list printed as a PDF is told in a
// box naming the file. The exit code: 0 printed; 1 nothing printed (no
// silencer position in the project, or the print failed; each told in a
// box and on standard error); 2 printed, with positions the sum leaves
// out (a price or quantity that is no amount), named on the list and on
// standard error.
int Main(const std::string& commandLine);

// Prints the whole list of gProjectFile on the current printer: the path of
// the PDF the job became, else "" (a print queue, or nothing to print). A
// printer error is raised to the caller with the job dropped.
std::string PrintSilencerList();

// The parts of the print run, for the tests.
extern std::string OfferLeftMargin;
extern std::int16_t OfferLineWidth;
extern std::int32_t OfferPageCount;
// The running sum, in ten-thousandths of a unit of 10^-DECIMALS.
extern std::int64_t OfferSumUnits;
// The numbers of the positions of kind N or A the sum leaves out.
extern std::vector<std::string> OfferUnsummed;

int OfferLinesLeft();
void PrintOfferLine(const std::string& text);
void PrintOfferText(const std::string& text);
void PrintOfferHeader();
void OfferPageBreak();
void PrintSilencerPos();

// The value of a key of the current position section (127 characters).
std::string ReadPosValue(const std::string& key);
void SetCurrentSection(const std::string& section);

// The order of the silencer positions.
std::string SilencerPosKey(const std::string& positionValue);
std::vector<std::string> SortSilencerSections(const std::vector<std::string>& sections);

// The silencer position sections of the project (prefix SNXD and three
// digits), in the order of the file.
std::vector<std::string> SilencerSections(const std::string& project);

// Tests see the pages of every job before it ends.
void SetJobObserverForTesting(listprint::JobObserver observer);

}  // namespace snxlist
