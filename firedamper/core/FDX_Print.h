#pragma once
// The prints of the fire damper main window: the data sheet of the
// selected result row and the list of the project's positions.
#include <functional>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace fdxprint {

// Tests look at the pages of a job: the observer sees every page of a
// job right before it is ended and sent to the printer.
using JobObserver = std::function<void(const std::vector<gfx::PrintedPage>&)>;
void SetJobObserverForTesting(JobObserver observer);

// The pieces a project path is printed in: each ends after the last
// folder separator ("\\" or "/") within `limit` characters; one that lies
// before `half` (or none) cuts the piece at `limit` characters instead.
// The last piece is the rest.
std::vector<std::string> PathPieces(std::string path, int limit, double half);

}  // namespace fdxprint
