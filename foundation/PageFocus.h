#pragma once
// The focus after a button turns a tab control to another page: the
// page's first input takes it, so that what the person types next lands
// there (the button itself now stands on a hidden page).
namespace ui {
class Control;
class Form;
}  // namespace ui

// Gives the focus to the first control, in the form's tab order, that
// stands on page `page` of `tab` (directly or inside a frame there) and
// can take the focus now. False when the page has none.
bool FocusFirstOnPage(ui::Form& form, const ui::Control& tab, int page);
