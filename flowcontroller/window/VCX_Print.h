#pragma once
// The prints of the main window: the data sheet of the chosen result row
// and the list of the project's positions, and what the tests see of
// their jobs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace vcx {

// The bottom line of every data sheet, at its left edge.
inline constexpr const char* kSheetFooter = "Erstellt mit VCXDIM - Dimensionierung von Volumenstromreglern";

namespace print {

// The observer sees the pages of every job of the two prints right before
// the job is ended and sent to the printer.
using JobObserver = std::function<void(const std::vector<gfx::PrintedPage>&)>;
void SetJobObserverForTesting(JobObserver observer);
const JobObserver& JobObserverOfPrints();

// What the data sheet needs of the position store: whether the current
// result belongs to a stored position, and that position's section. The
// store hands its state over through the source; without one no result
// belongs to a stored position.
struct SheetPosition {
  bool loaded = false;
  std::string section;
};
void SetSheetPositionSource(std::function<SheetPosition()> source);
SheetPosition CurrentSheetPosition();

}  // namespace print
}  // namespace vcx
