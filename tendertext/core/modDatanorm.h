#pragma once
// The DATANORM article files of the tender text tool: one article per
// position with its short texts, long text, DATANORM text, dimension lines
// and unit price in cents. DATANORM 4 puts semicolon records behind a
// fixed-width header and ends with the byte 1A; DATANORM 5 is semicolon
// records throughout, closed by a record that counts them. Texts are in
// Windows-1252 but for the thirteen characters ToCodePage437 replaces.
// The file is replaced only when it is complete; an error leaves the old
// file (or none) and is raised to the caller.
#include <string>

// The text as the file's bytes: ä ö ü Ä Ö Ü ß ° as their code page 437
// codes, ³ ² Ø © ® spelt out, every other character in Windows-1252.
std::string ToCodePage437(const std::string& text);

// The next line of at most width characters of a converted text (which
// keeps the rest), broken as NextTextLine breaks.
std::string NextDatanormLine(int width, std::string& text);

void WriteDatanorm4(const std::string& path, const std::string& projectFile);
void WriteDatanorm5(const std::string& path, const std::string& projectFile);
