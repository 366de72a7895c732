#pragma once
// Which positions of a GAEB export write their long text in full and which
// only refer to an earlier position: positions with the same text number
// share one text, written at the first of them (in export order) under a
// heading, the later ones name that first position instead.
#include <string>

// Rebuilds the table from the project's filtered, sorted positions. A
// position without a text number belongs to no entry: it always keeps its
// own long text.
void BuildReuseTable(const std::string& project);
// True when section is the first of several positions with its text number.
bool IsTextReused(const std::string& section);
// The first section with the same text number, or "" when section is that
// first one itself, has no entry, or no table was built yet.
std::string FirstPosWithText(const std::string& section);
// The long text a GAEB export writes for the position: the heading and the
// long text, the reference to the first position, or the long text alone.
std::string ReferenceText(const std::string& project, const std::string& section);
