#pragma once
// Small pictures a program draws itself (grid header symbols, option
// pictures): a surface in pixels on a white ground, rendered to a picture.
#include <functional>
#include <string>

#include "platform/picture.h"
#include "platform/surface.h"

namespace smallicons {

inline constexpr std::int32_t kInk = 0x602000;    // dark blue (&HBBGGRR)
inline constexpr std::int32_t kAccent = 0x0050C0;  // orange-brown

// A picture of w x h pixels drawn in pixel units on a white ground.
gfx::Picture Drawn(int w, int h, const std::function<void(gfx::Surface&)>& draw);
// The same picture, drawn when it is first looked at: an icon of a column
// or page not in view costs nothing until it shows.
gfx::Picture DrawnWhenShown(int w, int h, std::function<void(gfx::Surface&)> draw);
// A short label centred in the icon, with an optional smaller index.
void Label(gfx::Surface& s, const std::string& main, const std::string& index);

// The program's own icon, which lies beside it named after it
// (<program>.png); an empty picture when it is missing or unreadable, so a
// window without it still opens.
gfx::Picture ProgramIconBeside();

}  // namespace smallicons
