#pragma once
// What a person does with the windows: clicks, typing, keys, choosing list
// items and tabs, dragging, activating and closing windows. Tests (and
// modal scripts) act through these, so the events run in the order the
// classic toolkit raises them. Each action processes pending window
// events first, as the message loop would before the person's input
// arrives, and throws std::logic_error when a person could not do it (the
// control is hidden or disabled).
#include <string>
#include <vector>

#include "platform/forms.h"

namespace ui {

class ListBox;
class ComboBox;
class SSTab;
class TabStrip;
class FlexGrid;
class Slider;
class ImageCombo;

namespace user {

// Clicks a control: the focus moves to it (when it can take the focus),
// then MouseDown, MouseUp and the click itself: a button's Click, a check
// box toggles (Click), an option button is chosen (Click when it was not),
// a menu item's Click (after its parents' Click), a label's or frame's Click.
void Click(Control& c);
void DblClick(Control& c);
// The click itself, after the person's MouseDown and MouseUp went to the
// control at their real place (a front end that sends the mouse as it
// comes): a button's Click, a check box toggles, an option is chosen.
void ClickAfterMouse(Control& c);
// A click while the control's window is in What's This mode: the mode
// ends and the control's help topic is asked for (ui::WhatsThisHelp); the
// control hears nothing. False when the window is not in that mode.
bool WhatsThisClick(Control& c);
// Mouse events at a point in the control's units.
void MouseDown(Control& c, int button, int shift, double x, double y);
void MouseMove(Control& c, int button, int shift, double x, double y);
void MouseUp(Control& c, int button, int shift, double x, double y);

// Moves the focus as a click would (Validate, LostFocus, GotFocus); false
// when the control that has the focus refused it in Validate.
bool Focus(Control& c);

// Types text into the control with the focus, character by character:
// KeyDown, KeyPress (the form's first with KeyPreview; a handler may change
// the key or swallow it), then the character replaces the selection of a
// text box or combo box (within MaxLength, not in a locked box), KeyUp.
// A CR LF or LF in the text is the Enter key.
void Type(Control& c, const std::string& text);
// Presses a key (with vbShiftMask/vbCtrlMask/vbAltMask) on the control with
// the focus (or `c`): menu shortcuts first, then KeyDown (form first with
// KeyPreview); Enter clicks the default button, Esc the cancel button, Tab
// moves the focus, Backspace and Delete edit a text box, arrows move in
// lists and grids; KeyPress for keys with a character; KeyUp.
void PressKey(Control& c, int keyCode, int shift = 0);
void PressKey(Form& f, int keyCode, int shift = 0);
// Pastes the clipboard's text into a text box or a combo box one can type
// into (Ctrl+V, Shift+Insert or the box's Paste): the text replaces the
// selection as one change, so the box's key handlers hear none of its
// characters and its key filter does not apply; its MaxLength does (what
// does not fit is dropped, with a beep), a one-line box takes the text up
// to its first line break, a locked box takes nothing.
void Paste(Control& c);

// Chooses an item of a list (clicking it) or combo box.
void SelectItem(ListBox& list, int index);
void SelectItem(ComboBox& combo, int index);
void SelectItem(ImageCombo& combo, int index);  // 1-based
// Clicks a tab (nothing when the tab is disabled).
void ClickTab(SSTab& tab, int index);
void ClickTab(TabStrip& strip, int index);  // 1-based
// Clicks a grid cell: MouseDown with MouseRow/MouseCol set, the current
// cell moves there (a fixed cell selects nothing), MouseUp, Click.
void ClickCell(FlexGrid& grid, int row, int col, int button = vbLeftButton);
void DblClickCell(FlexGrid& grid, int row, int col);
// Drags a slider's thumb to a value: Scroll, then Change.
void MoveSlider(Slider& slider, int value);

// Dragging (after Control::Drag(vbBeginDrag) or during a drag): the
// pointer moves over a control (DragOver with vbLeave for the control it
// leaves, vbEnter on entering, vbOver while over it) and is released there
// (DragDrop, and the drag ends).
void DragOver(Control& target, double x, double y);
void Drop(Control& target, double x, double y);

// Activates a window (a click into it) and closes one (its close box:
// QueryUnload with vbFormControlMenu, then Unload).
void Activate(Form& f);
bool Close(Form& f);
// Drops files from another program onto a window (Form_OLEDragDrop).
void DropFiles(Form& f, const std::vector<std::string>& files);

}  // namespace user
}  // namespace ui
