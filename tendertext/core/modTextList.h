#pragma once
// The tender texts of a project's positions in two plain forms: the printed
// tender list and the tab-separated text list. Both take the positions that
// pass the position filter, in the order of the sort, each with its number,
// quantity and texts, wrapped to a width the printer gives.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer.h"

// The text number of the position written last. None at the start of a
// list, and a position without a text number leaves none behind: only two
// positions in a row with the same, non-empty text number share a text.
extern std::optional<std::string> gPreviousTextNo;

// Prints the list on the printer chosen for this computer. A too narrow
// printer prints nothing and says so; a failing job is reported (the print
// error box) and dropped.
void PrintTextList(const std::string& projectFile);

// Writes the text list to `path`, in Windows-1252 with CR LF. The file is
// replaced only when the list is complete; an error leaves the old file
// (or none) and is raised to the caller.
void WriteTextList(const std::string& projectFile, const std::string& path);

// Tests see the pages of every printed list right before the job ends.
void SetTextListObserverForTesting(std::function<void(const std::vector<gfx::PrintedPage>&)> observer);
// The path of the PDF the last printed list became ("" for a queue).
const std::string& LastTextListPdf();
