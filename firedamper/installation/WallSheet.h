#pragma once
// The wall designer's picture and its printed installation sheet: both are
// drawn by one routine onto the designer's DrawTarget (its picture box, or
// the printer while it prints); a build-up that fails the sheet's checks
// gets a warning text on the picture box instead.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "firedamper/installation/ZEICHNEN.h"
#include "platform/printer.h"

class frmWand;
class WallDrawing;
struct WallBuildUp;

// Renders the sheet of the designer's current tab on its DrawTarget; on
// the printer it also ends the print job. Does nothing while the designer
// is not visible.
// The path of the PDF a printed sheet became, else "".
std::string RenderInstallationSheet(frmWand& form);
// Writes the warning across the picture box (nothing on the printer).
void ShowCheckWallNotice(frmWand& form);

// ---- The parts of the sheet, on plain values.

// The warning text in one line across the whole width of the target: each
// character of size 24 advances 2 world units of a view two units high.
void DrawCheckWallNotice(gfx::Surface& target, const std::string& text);

// What the plausibility checks read.
struct WallCheckValues {
  double a0 = 0;           // number of the text of cmbA1(0)
  double n0 = 0;           // number of the text of cmbN1(0)
  bool n0Visible = true;   // cmbN1(0) is shown
  int resultRows = 0;      // rows of FGResult below its fixed rows
  std::int32_t variant = 0;
  std::array<std::int32_t, 6> layers{};  // LayerThickness
};
// True when the build-up cannot be drawn: a first layer still being typed,
// no admissible build-up where one is needed, boards too thick for a frame,
// or variant 23 without N-side boards.
bool WallBuildUpImplausible(const WallCheckValues& v);

// LayerPos from LayerThickness: the flange at 2200, then each boundary the
// previous one plus the layer between them.
void SetWallLayerPositions(WallBuildUp& wall);

// The installation variants the designer tab draws: mortar grouting (20)
// and the installation frames ER1 (21) and ER3 (23).
bool DesignerDrawsVariant(std::int32_t variant);
// The designer tab's picture: layer positions and opening edge, the view
// fitted to the wall and the damper, then the elements of the installation
// variant in the order that decides what covers what. A variant the
// designer does not draw gets no picture (the view is fitted all the same).
void DrawDesignerPicture(WallDrawing& drawing);
// One of the eight standard details (the build-up's DrawingOption): its
// damper length, positions and view, its elements, the casing and its
// dimension.
void DrawStandardDetail(WallDrawing& drawing);
// The closing dimension of a standard detail for the damper length.
fdx::ZEICHNEN::DimensionLine StandardDetailDimension(int option, std::int32_t damperLength);

// What the printed text block of the designer tab shows.
struct WallSheetTexts {
  std::string variant;  // text of cmbEBvar
  std::string length;   // text of cmbLang
  std::string frame;    // text of cmbMetFrame
  std::vector<std::string> layerCaptions;  // captions of lblBepl, in index order
  std::vector<std::string> layerA;         // texts of cmbA1, same indexes
  std::vector<std::string> layerN;         // texts of cmbN1
  std::int32_t doublingA = 0;              // LayerThickness(1), 0.1 mm
  std::int32_t doublingN = 0;              // LayerThickness(5)
  std::string remark;                      // text of txtBEM
};
// The lines after the date line, in print order (without the explanatory
// text): installation data, boarding or wall-thickness line, doubling
// table and remark. Labels are padded to 15 after an indent of 8, so the
// colons stand in column 24, the A-side column ends in 39 and the N side
// begins in 41.
std::vector<std::string> DesignerTextBlock(const WallSheetTexts& texts);
// What only the printed sheet shows beside the picture.
struct WallSheetContent {
  WallSheetTexts texts;        // the designer tab's text block
  std::string explanation;     // the explanatory text under it (multi-line)
  std::string detailCaption;   // the chosen standard detail's caption
  // What the sheet is for: the damper (type, size, order code) and the
  // position number it is (or would be) stored under; empty: none.
  std::string damper;
  std::string position;
};
// The sheet of the drawing's tab on its target, without the checks: on
// the picture box the picture; on the printer the landscape page in
// Courier New 10 with the date line and the text block, then the picture,
// ended as one page. The path of the PDF the printed page became, else "".
std::string RenderSheet(WallDrawing& drawing, const WallSheetContent& content);
// For tests: sees the pages of each printed sheet just before its job ends.
using WallSheetJobObserver = std::function<void(const std::vector<gfx::PrintedPage>&)>;
void SetWallSheetJobObserverForTesting(WallSheetJobObserver observer);

// The date right-aligned to end in column n; a date wider than that gets
// no leading blanks.
std::string SheetDateLine(int n, const std::string& date);
// The explanatory text with each of its lines indented by 8.
std::string SheetExplanation(const std::string& text);
