// The program's MDI window: the client area its children live in, their
// arrangement, and its unload: the children go first, each asked whether
// it may close, as the classic toolkit does when the MDI window closes
// (QueryUnload and Unload with vbFormMDIForm).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/forms.h"
#include "platform/forms_detail.h"
#include "platform/vberror.h"

namespace ui {

MDIForm::ClientArea MDIForm::MDIClientArea() const {
  double top = 0, bottom = 0;
  for (Control* c : Controls()) {
    if (c->Container() || !c->Visible()) continue;
    if (c->DockAlign() == vbAlignTop) top += c->HeightTwips();
    if (c->DockAlign() == vbAlignBottom) bottom += c->HeightTwips();
  }
  const double inner = ScaleHeight() * TwipsPerUnit();
  return {top, ScaleWidth() * TwipsPerUnit(), std::max(0.0, inner - top - bottom)};
}

void MDIForm::Arrange(int arrangement) {
  if (arrangement < vbCascade || arrangement > vbArrangeIcons) vb::Raise(vb::errInvalidProperty);
  lastArrangement_ = arrangement;
  std::vector<Form*> shown;
  for (Form* f : Children())
    if (f->Visible() && f->WindowState() != vbMinimized) shown.push_back(f);
  const ClientArea area = MDIClientArea();
  const double w = area.width, h = area.height;
  const double n = static_cast<double>(shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    const double k = static_cast<double>(i);
    switch (arrangement) {
      case vbCascade: shown[i]->Move(k * 300, k * 300, w * 2 / 3, h * 2 / 3); break;
      case vbTileHorizontal: shown[i]->Move(0, k * h / n, w, h / n); break;
      case vbTileVertical: shown[i]->Move(k * w / n, 0, w / n, h); break;
      default: break;
    }
  }
  Changed("Arrange");
}

}  // namespace ui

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
