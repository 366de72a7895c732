#pragma once
// The printed position list's job as tests see it.
#include <functional>
#include <vector>

#include "platform/printer.h"

namespace snx::print {

// The observer sees every page of a position list job right before the
// job is ended and sent to the printer.
void SetListObserverForTesting(std::function<void(const std::vector<gfx::PrintedPage>&)> observer);

}  // namespace snx::print
