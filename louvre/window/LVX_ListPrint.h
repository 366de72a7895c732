#pragma once
// The printed position list of the louvre program: the position grid of
// the main window (the positions of every program of the project, in the
// grid's order) on landscape pages of fixed-pitch text, one line per
// position, with the page head, the page number at every page's foot, the
// bold sum of the positions that count, the price list and price mode and
// the project path. Column 3 shows each position's order code (key BEST of
// the section named in column 15; the type when the section has none).
#include <string>

#include "platform/printer.h"

namespace ui {
class CommandButton;
class FlexGrid;
class Form;
class Label;
}  // namespace ui

namespace lvx {

// The position grid's columns the print reads: 0 number, 1 kind, 3 type,
// 7 pressure drop, 8 sound power, 13 total price, 15 section name.
inline constexpr int kListKindColumn = 1;
inline constexpr int kListTypeColumn = 3;
inline constexpr int kListPressureColumn = 7;
inline constexpr int kListSoundColumn = 8;
inline constexpr int kListTotalColumn = 13;
inline constexpr int kListSectionColumn = 15;

// Prints the list of `FGPoslist` on `printer` and ends the job; returns the
// path of the PDF it became, else "". An error is thrown to the caller.
std::string PrintPositionList(gfx::Printer& printer, const ui::FlexGrid& FGPoslist);

// The button cmdpripos: nothing without positions; else the list through
// the printer layer (button off and hourglass meanwhile, a failure told
// with "txtPrErr" and the job dropped) and the PDF named in the status
// line ("txtPDFOrt").
void PrintPositionListCommand(ui::Form& window, ui::CommandButton& cmdpripos, ui::Label& lblStatus,
                              const ui::FlexGrid& FGPoslist);

}  // namespace lvx
