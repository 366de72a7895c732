#pragma once
// Small pictures that the programs draw themselves (grid header symbols,
// option pictures), so no picture file has to ship with them.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/picture.h"
#include "platform/surface.h"

// A picture of w x h pixels drawn in pixel units on a white ground.
gfx::Picture DrawnIcon(int w, int h, const std::function<void(gfx::Surface&)>& draw);

// A short bold label centred in the icon in `ink`, with an optional
// smaller index behind it in `accent` ("L" "WA").
void IconLabel(gfx::Surface& s, const std::string& main, const std::string& index, std::int32_t ink,
               std::int32_t accent);
