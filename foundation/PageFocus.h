#pragma once
// The focus after a button turns a tab control to another page: the
// page's first input takes it, so that what the person types next lands
// there (the button itself now stands on a hidden page).
#include <initializer_list>

namespace ui {
class Control;
class Form;
}  // namespace ui

// Gives the focus to the first control, in the form's tab order, that
// stands on page `page` of `tab` (directly or inside a frame there) and
// can take the focus now. False when the page has none.
bool FocusFirstOnPage(ui::Form& form, const ui::Control& tab, int page);

// A tab control of two pages turned to one: the controls of the page shown
// are enabled and those of the other page disabled, so that Tab and the
// access keys reach only what the person sees.
void EnableShownPage(bool firstShown, std::initializer_list<ui::Control*> firstPage,
                     std::initializer_list<ui::Control*> secondPage);
