#pragma once
// The DATANORM article files of the tender text tool: one article per
// position with its short texts, long text, DATANORM text, dimension lines
// and unit price in cents. DATANORM 4 puts semicolon records behind a
// fixed-width header and ends with the byte 1A; DATANORM 5 is semicolon
// records throughout, closed by a record that counts them. Texts are in
// Windows-1252 but for the thirteen characters ToCodePage437 replaces.
// The file is replaced only when it is complete; an error leaves the old
// file (or none) and is raised to the caller.
#include <map>
#include <string>
#include <vector>

// The text as the file's bytes: ä ö ü Ä Ö Ü ß ° as their code page 437
// codes, ³ ² Ø © ® spelt out, every other character in Windows-1252.
std::string ToCodePage437(const std::string& text);

// The next line of at most width characters of a converted text (which
// keeps the rest), broken as NextTextLine breaks.
std::string NextDatanormLine(int width, std::string& text);

void WriteDatanorm4(const std::string& path, const std::string& projectFile);
void WriteDatanorm5(const std::string& path, const std::string& projectFile);

// The number a DATANORM file gives an order code (or a text number): at
// most 15 letters, digits, "-" and "_", the same in every export.
std::string DatanormKey(const std::string& code);
// The article number of an order code at a unit price (in cents): its
// first eight letters, digits, "-" or "_", "-" and a check over code and
// price (DatanormKey of both), the same in every export whatever else the
// file holds.
std::string DatanormArticleKey(const std::string& code, long long unitCents);
// The article number of every exported position that is an article
// (section -> number): one order code at one unit price is one article, at
// several prices one article a price, each numbered by DatanormArticleKey.
std::map<std::string, std::string> DatanormArticleNumbers(const std::string& project);
// The currency code of the header: the price list's, EUR where it names
// none (`assumed` then true).
std::string DatanormCurrency(const std::string& project, bool* assumed = nullptr);
// The price kind of the articles, the same in both formats: "2" net (the
// price list's MODUS NETTO..., and by default), "1" list prices (BRUTTO).
std::string DatanormPriceKind(const std::string& project);
// What the window says after an export beside its refusals: a currency the
// price list did not give.
std::vector<std::string> DatanormNotices(const std::string& project);
