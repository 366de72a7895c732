#pragma once
// The exchange files of the tender text tool read back from their bytes,
// the way a receiving program reads them: record lengths and running
// numbers, record kinds and their order, line numbers, counts and closing
// records, the code page of the texts, and prices that add up. Given what a
// project must give (ExpectedOf), the checks also compare the positions,
// totals and names of the file with the project's. The tests of the writers
// and the suite's tender text job check with these.
#include <map>
#include <string>
#include <vector>

namespace exchange_check {

// The letters of a text in lower case, without blanks, line breaks and
// hyphens: a text and its wrapped copy compare equal.
std::string Letters(const std::string& text);

// The records of an exchange file: its lines without their CR LF (a last
// line without one counts too).
std::vector<std::string> Records(const std::string& bytes);
// The fields of a DATANORM record, between its semicolons.
std::vector<std::string> Fields(const std::string& record);

// What a project's exports must hold, read from the project file (and, for
// the DATANORM articles, from the tender text templates in the program
// folder), with an empty position filter.
// One position as every file must give it, in the order of the exports.
struct ExpectedPosition {
  std::string number, kind;  // the position number and its kind letter
  long long quantity = 1;    // pieces (1 when none is stored)
  long long unitCents = 0, totalCents = 0;
  bool ordered = false;      // it has an order code (GAEB 2000 lists it)
  std::string shortText1;    // as the files write it, UTF-8
  std::string shortText;     // both lines on one, as GAEB 2000 writes it
  std::string longText;      // the text (or reference) the GAEB files give it
  // The DATANORM article it is, as the files write its key (code page
  // bytes); empty when the templates give it none.
  std::string article;
  std::string orderCode;     // BEST, UTF-8
  // The tender text templates have its type (a position without one gets
  // the placeholder text and no article: every check fails on it).
  bool templated = true;
  // An alternative's base: the number of the nearest normal position in
  // front of it of the same program; empty for none (and for the others).
  std::string base;
  // The same among the positions with an order code (GAEB 2000 lists no
  // other).
  std::string orderedBase;
};

struct ProjectExpectation {
  // The sections with a position number, all of which the GAEB DA 1990
  // file lists, and the sum of their totals (cents, each the quantity
  // times the unit price) without the kinds a and E, which carry none.
  int positions = 0;
  long long totalCents = 0;
  // Those with an order code, which GAEB 2000 lists, and the sum of their
  // totals (again without the kinds a and E).
  int orderedPositions = 0;
  long long orderedTotalCents = 0;
  // The DATANORM articles: article number -> unit price in cents of its
  // positions, in the order of the exports (the position filter and sort
  // switch as they are set).
  std::map<std::string, double> articles;
  // Their short text 1 as the files write it (code page 437 bytes).
  std::map<std::string, std::string> articleTexts;
  // Every position with a number, in the order of the exports.
  std::vector<ExpectedPosition> list;
  // [ABOUT] LV-NAME and PRO-NAME.
  std::string lvName, proName;
  // The price kind of the DATANORM articles: "2" net, "1" list prices.
  std::string priceKind = "2";
};
ProjectExpectation ExpectedOf(const std::string& project);

// What a check read from a file, and what is wrong with it.
struct FileReport {
  std::vector<std::string> problems;  // empty when the file is sound
  int records = 0;                    // records (lines) of the file
  int positions = 0;                  // GAEB: positions; DATANORM: articles
  long long totalCents = 0;           // GAEB: the sum of the totals
  bool Sound() const { return problems.empty(); }
  // The problems joined by "; " ("" when none).
  std::string Problems() const;
};

// Without an expectation only the file's own structure is checked.
FileReport CheckGaeb90(const std::string& bytes, const ProjectExpectation* expected = nullptr);
FileReport CheckGaeb2000(const std::string& bytes, const ProjectExpectation* expected = nullptr);
FileReport CheckDatanorm4(const std::string& bytes, const ProjectExpectation* expected = nullptr);
FileReport CheckDatanorm5(const std::string& bytes, const ProjectExpectation* expected = nullptr);

}  // namespace exchange_check
