/*
 * Moves the focus to a usable control on one page of a tab control, and enables one page's
 * controls while disabling the other's.
 */
#include "foundation/PageFocus.h"

#include "platform/forms.h"

namespace {

bool StandsOnPage(const ui::Control* c, const ui::Control& tab, int page) {
  for (; c != nullptr; c = c->Container())
    if (c->Container() == &tab) return c->ContainerPage() == page;
  return false;
}

}  // namespace

bool FocusFirstOnPage(ui::Form& form, const ui::Control& tab, int page) {
  for (ui::Control* c : form.TabOrder()) {
    if (!StandsOnPage(c, tab, page) || !c->CanFocusNow()) continue;
    c->SetFocus();
    return true;
  }
  return false;
}

void EnableShownPage(bool firstShown, std::initializer_list<ui::Control*> firstPage,
                     std::initializer_list<ui::Control*> secondPage) {
  for (ui::Control* c : firstPage) c->SetEnabled(firstShown);
  for (ui::Control* c : secondPage) c->SetEnabled(!firstShown);
}
