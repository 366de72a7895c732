/*
 * Holds the process-wide ended flag, closes all windows and selects a grid row by its text.
 */
#include "foundation/StoreClient.h"

#include "platform/frontend.h"

namespace interop {

namespace {
bool gEndedAtOnce = false;
}  // namespace

bool EndedAtOnce() { return gEndedAtOnce; }

namespace detail {
void SetEndedAtOnce(bool ended) { gEndedAtOnce = ended; }
}  // namespace detail

void UnloadAllForms() {
  std::vector<ui::Form*> forms = ui::Forms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    // The loop walks a snapshot, so each pointer is looked up in the current list before it is
    // dereferenced: its window may be gone.
    if (std::find(ui::Forms().begin(), ui::Forms().end(), *it) == ui::Forms().end()) continue;
    ui::Unload(**it);
  }
}

bool SelectPositionRow(ui::FlexGrid& list, int column, const std::string& section) {
  for (int r = list.FixedRows(); r < list.Rows(); ++r) {
    if (list.TextMatrix(r, column) != section) continue;
    list.SetRow(r);
    ui::DoEvents();
    return true;
  }
  return false;
}

}  // namespace interop
