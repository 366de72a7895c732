#pragma once
// The header of a project file as the launcher writes it: the template of
// a new file and the numbered lines of the multi-line project data.
#include <string>

// Writes a new project file (an existing one is replaced): [GLOBAL] with
// the creation stamp ("created=" date, time and user), an empty line, and
// [ABOUT] with the price list, the position numbering and the sort order.
// Windows-1252, each line ended by CR LF.
void WriteProjectTemplate(const std::string& path, const std::string& created,
                          const std::string& priceTitle, const std::string& priceFile);
// The template's bytes.
std::string ProjectTemplate(const std::string& created, const std::string& priceTitle,
                            const std::string& priceFile);

// Stores a text of several lines as key0, key1, ... in the cached file
// (what IniGetLines reads back): one entry per line, "~" for an empty
// line; the entry after the last line is removed, so a text that had more
// lines before ends where the new one ends. An empty text writes no line
// and removes key0. Nothing reaches the disk before the file is flushed.
void IniPutLines(const std::string& section, const std::string& key, const std::string& text,
                 const std::string& file);
