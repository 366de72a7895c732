#pragma once
// The louvre wall: an opening of given width and height filled with
// nB x nH equal modules of the current type. The wall page of the main
// window holds its values in plain boxes and two sliders; these functions
// work on a copy of them (WallPage), which the window takes from its
// controls before and puts back after:
//   - SetWallSliderLimits: the ranges, values and visibility of the two
//     sliders (sliNumB, sliNumH) for the opening and the frame placement,
//     followed by the division;
//   - DivideWall: the derived boxes (room for the modules, symmetric and
//     series module sizes, gaps, volume flow per module);
//   - UpdateFramePlacement: the frame placement list (cmbAnbauart) after a
//     change of the mounting parts, then the slider limits;
//   - DrawWall / DrawWallModule: the wall with its modules and dimensions
//     in a picture box or on the printer;
//   - PrintWallSummary: the wall's block on the data sheet.
// Sizes and allowances come from the current type (LouvreSelection),
// which the slider limits leave as they found it.
#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace lvx {

// A slider of the wall page.
struct WallSlider {
  std::int32_t Min = 0;
  std::int32_t Max = 0;
  std::int32_t Value = 0;
  bool Visible = false;
};

// What a derived box shows when its value cannot be formed.
inline constexpr const char* kWallUnknown = "?";

struct WallPage {
  // Inputs: the texts of txtGesVol, txtWidth, txtHeight (digits only).
  std::string TotalFlow;
  std::string OpeningWidth;
  std::string OpeningHeight;
  // cmbAnbauart shows entry 1 (frame in the opening); the main window's
  // FrameInOpening.
  bool FrameInOpening = false;
  // The list index of cmbAnbauart (-1 none) and whether it is enabled.
  int FramePlacementIndex = 0;
  bool FramePlacementEnabled = true;
  // sliNumB (modules across) and sliNumH (modules down).
  WallSlider NumB;
  WallSlider NumH;

  // Derived boxes: txtBmErg, txtHmErg, txtWidthSymm, txtHeightSymm,
  // txtWidthDeli, txtHeightDeli, txtGapWidth, txtGapHeight, txtSingleVol.
  std::string BmErg;
  std::string HmErg;
  std::string WidthSymm;
  std::string HeightSymm;
  std::string WidthDeli;
  std::string HeightDeli;
  std::string GapWidth;
  std::string GapHeight;
  std::string SingleVol;

  // Whether the division can be drawn: neither gap shows "?". When it is
  // false the picture box is cleared instead.
  bool Drawable() const;
};

// The slider ranges of the opening for the current type, then DivideWall
// (the sliders' value handlers). A shown slider offers at most six counts;
// a combination whose actuator is neither "std" nor "F" at most two
// modules across. `picture`, when given, is drawn as DivideWall draws it.
void SetWallSliderLimits(WallPage& page, gfx::Surface* picture = nullptr);

// The division of the opening into the sliders' counts of modules. With a
// `picture` the wall is drawn into it when the division is drawable, else
// the picture is cleared.
void DivideWall(WallPage& page, gfx::Surface* picture = nullptr);

// After a change of the mounting parts (the selection's Mounting): the
// frame placement is free only without a mounting frame; with one, or
// without a choice, it becomes entry 0 (frame on the wall). Then the
// slider limits.
void UpdateFramePlacement(WallPage& page, gfx::Surface* picture = nullptr);

// The wall drawing on a picture box (cleared first) or on the printer
// (below what the page already holds). The caller ends a print job.
void DrawWall(gfx::Surface* target, const WallPage& page);
// Module i (column, from 1) of row j (from 1), on the view DrawWall set.
void DrawWallModule(gfx::Surface& target, const WallPage& page, std::int32_t i, std::int32_t j);

// Whether the single-unit inputs are exactly the module taken over from
// the wall page (the window's IstWandAuslegung): the volume flow box
// (Text1(0)) holds txtSingleVol, the width and height boxes (Text1(5),
// Text1(6)) the series module sizes followed by "=", and the quantity
// (Text1(7)) is nB x nH; all but the quantity compared as texts.
bool IsWallModule(const WallPage& page, const std::string& flow, const std::string& width,
                  const std::string& height, const std::string& quantity);

// What the data sheet's wall block shows besides the page.
struct WallSummary {
  // Caption of the single-unit result label lblErg(3) (may start with "<").
  std::string SoundPower;
  // Text of Text1(7): the number of units.
  std::string Units;
  // Texts of cmbAnbau2 and cmbAnbauart.
  std::string MountingText;
  std::string FramePlacementText;
};

// The wall block of the data sheet in Courier New of 10 points, one line a
// value, and an empty line.
void PrintWallSummary(gfx::Surface& printer, const WallPage& page, const WallSummary& summary);

}  // namespace lvx
