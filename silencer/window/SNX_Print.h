#pragma once
// The data sheet's print job as tests see it.
#include <functional>
#include <vector>

#include "platform/printer.h"

namespace snx::print {

// Tests look at the pages of a job: the observer sees every page of a
// job right before it is ended and sent to the printer.
using JobObserver = std::function<void(const std::vector<gfx::PrintedPage>&)>;
void SetJobObserverForTesting(JobObserver observer);

}  // namespace snx::print
