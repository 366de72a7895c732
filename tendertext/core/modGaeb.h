#pragma once
// The two GAEB bills of quantities of the tender text tool: GAEB DA 1990
// of exchange phase 84 (the priced offer, kGaeb90Phase), GAEB 2000 of
// phase 81: GAEB DA 1990 as fixed 80-column records in code page 850, GAEB 2000
// as tagged text in Windows-1252. Both take the filtered, sorted positions,
// group them by the levels of their dotted numbers and write each long text
// once for all positions that share its text number. The file is replaced
// only when it is complete; an error leaves the old file (or none) and is
// raised to the caller.
#include <map>
#include <string>
#include <vector>

// The exchange phase of the GAEB DA 1990 file: 84, the offer, whose
// record set has the bidder's record 04 and the price record 23. Its files
// are named .D84, as the readers tell the phase by the extension.
inline constexpr const char* kGaeb90Phase = "84";
// The bidder the GAEB DA 1990 file names (record 04): the supplier of this
// installation ([DATANORM] Name of the template file, else ShortName);
// raises an error when the template file names none.
std::string Gaeb90Bidder();

// The ordinal number of a position number in the fixed record form: every
// level with at least its width in digits, padded with "0" to nine.
std::string Gaeb90OrdinalNumber(const std::string& number);
// The mask of the header record: "1" width-0 times ... "P" width-5 times.
std::string Gaeb90Mask();

void WriteGaeb90(const std::string& project, const std::string& path);
void WriteGaeb2000(const std::string& project, const std::string& path);

// Where an alternative stands in its group: the group number (1 to 99),
// the serial number (0 the base, 1 to 9 its alternatives), and for an
// alternative the section of its base (empty when it has none).
struct AlternativeMark {
  int group = 0, serial = 0;
  bool isBase = false;
  std::string base;
};
// The alternatives and bases among `sections` (in the order of the bill).
std::map<std::string, AlternativeMark> AlternativeGroups(const std::string& project,
                                                         const std::vector<std::string>& sections);
// The position numbers of the alternatives the GAEB files write without
// a base (no normal position of their program stands in front of them),
// with the position filter and sort of the exports.
std::vector<std::string> AlternativesWithoutBase(const std::string& project);
