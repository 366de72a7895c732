// Unloading the program's MDI window: its children go first, each asked
// whether it may close, as the classic toolkit does when the MDI window
// closes (QueryUnload and Unload with vbFormMDIForm).
#include <cstdint>
#include <vector>

#include "platform/forms.h"
#include "platform/forms_detail.h"

namespace ui::detail {

bool UnloadMDIForm(MDIForm& mdi, int unloadMode) {
  EventScope scope;
  int cancel = 0;
  mdi.Form_QueryUnload(cancel, unloadMode);
  if (cancel) return false;
  // By handle: a child's handler may unload another child.
  std::vector<std::int32_t> children;
  for (Form* c : mdi.Children()) children.push_back(c->hWnd());
  for (std::int32_t id : children) {
    Form* c = FormFromHwnd(id);
    if (!c || !c->IsLoaded()) continue;
    cancel = 0;
    c->Form_QueryUnload(cancel, vbFormMDIForm);
    if (cancel) return false;
  }
  for (std::int32_t id : children) {
    Form* c = FormFromHwnd(id);
    if (c && c->IsLoaded() && !UnloadForm(*c, vbFormMDIForm, false)) return false;
  }
  return UnloadForm(mdi, unloadMode, false);
}

}  // namespace ui::detail
