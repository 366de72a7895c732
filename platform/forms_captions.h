#pragma once
// Whether the captions of a form fit their controls as a visual front end
// shows them: a layout drawn in twips holds only as long as each caption
// has the room it needs beside what the front end draws of the control
// itself. Program tests check their forms with it, after the language
// texts are in.
#include <string>
#include <utility>
#include <vector>

#include "platform/forms.h"

namespace ui {

// What the front end draws beside a caption, in twips (15 per pixel): the
// indicator of a check or option button with its gap, the edge and arrow
// of a combo box, the edges of a command button. The Qt front end keeps
// within these (its tests say so).
inline constexpr double kIndicatorRoomTwips = 300;
inline constexpr double kComboRoomTwips = 375;
inline constexpr double kButtonRoomTwips = 120;

// The visible labels, check and option buttons, command buttons and combo
// boxes (their widest entry) whose text does not fit: a label's caption is
// wrapped at blanks into the lines its height holds, the others take one
// line. Labels that size themselves and captions in symbol faces are left
// out.
std::vector<const Control*> CutCaptions(const Form& form);

// The pairs of visible controls that a person sees one over the other:
// two controls in the same container and on the same tab page whose
// rectangles share an area, each lying at least partly inside what its
// container shows (a control parked outside is out of sight). A tab strip
// is left out, since the pages of its tabs are laid over it; so are the
// kinds without a rectangle of their own (timers, menus, lines).
std::vector<std::pair<const Control*, const Control*>> OverlappingControls(const Form& form);

// The captions whose mnemonics ("&x") a person cannot tell apart by Alt+x:
// a menu title's letter against every caption of the window (a tab's,
// a frame's, a label's, a button's), since a control taking it leaves
// the menu unreachable; two captions shown at the same time against each
// other; two items of one menu shown together. Each pair is the two
// captions as they stand.
std::vector<std::pair<std::string, std::string>> ClashingMnemonics(const Form& form);

}  // namespace ui
