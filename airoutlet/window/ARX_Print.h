#pragma once
// Printing of the main window: the selection sheet of the selected result
// and the list of the project's positions.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/printer.h"

class ARX;

namespace listprint {
class SheetJob;
}

namespace arxprint {

// The fixed notice at the foot of every selection sheet.
inline constexpr const char* kSheetFooter = "Auslegung nach Herstellerangaben - technische Änderungen vorbehalten";

// Breaks a project path into print pieces that end at a folder separator
// where one lies far enough along the line: the selection sheet's rule,
// with `lineWidth` characters per line.
std::vector<std::string> SheetPathPieces(std::string path, int lineWidth);
// The position list's rule, with `lineChars` characters per line.
std::vector<std::string> ListPathPieces(std::string path, int lineChars);

// Tests look at the pages of a job: the observer sees every page of a
// job right before it is ended and sent to the printer.
using JobObserver = std::function<void(const std::vector<gfx::PrintedPage>&)>;
void SetJobObserverForTesting(JobObserver observer);
// Ends the job on the printer, after the observer has seen its pages; the
// job's name goes into the PDF file's name. A PDF printer's file is named
// in the main window's status line.
void EndJob(ARX& w, gfx::Printer& printer, const std::string& jobName);
// The same for the selection sheet's job.
void EndSheet(ARX& w, listprint::SheetJob& job, const std::string& jobName);

}  // namespace arxprint
