#pragma once
// The printed data sheet of the louvre program: one portrait page of
// fixed-pitch text about the result row selected in the main window (the
// project's data, the type with its options, dimensions, performance, the
// wall block of a wall module, the free text of the loaded position, the
// price and the project path), the pictures of the chosen types at the top
// right, a foot line, and for a wall module the wall drawing below.
//
// The main window hands over what it shows (DataSheet); the selection
// itself is LouvreSelection. PrintDataSheetCommand is the print button.
#include <array>
#include <string>
#include <vector>

#include "louvre/window/LVX_Wall.h"
#include "platform/printer.h"

namespace ui {
class CommandButton;
class Form;
class Label;
}  // namespace ui

namespace lvx {

// The foot line at the bottom left of the sheet.
inline constexpr const char* kSheetFooter = "Auslegung nach Herstellerangaben - technische Änderungen vorbehalten";

// A type picture as the hidden box Picture2(i) holds it: the picture and
// the box's width and height (its proportions are kept on the sheet).
struct SheetPicture {
  const gfx::Picture* picture = nullptr;
  double width = 0;
  double height = 0;
};

struct DataSheet {
  // FGErgebnis.Row(): the selected result row; below 2 there is none.
  int SelectedRow = 0;
  // Captions of lblErg(0) to lblErg(6): volume flow, pressure drop,
  // velocity, sound power, (free area, not printed), width, height.
  std::array<std::string, 7> Results;
  // Columns 4 (length) and 11 (price as shown) of the selected row.
  std::string Length;
  std::string Price;
  // Texts of cmbLamLag, cmbAnbaut, imgCmbRAL and txtLwa.
  std::string BladeBearingText;
  std::string MountingText;
  std::string RalColourText;
  std::string LwaNote;
  // Picture2(0) (louvre) and Picture2(1) (damper).
  SheetPicture LouvrePicture;
  SheetPicture DamperPicture;
  // Whether the sheet is the loaded position's (SheetShowsLoadedPosition);
  // only then the position number, its free text and the project path
  // are printed. LoadedSection is gLoadedSection.
  bool ShowsLoadedPosition = false;
  std::string LoadedSection;
  // IstWandAuslegung: the unit is a module of the wall design. The wall
  // block and the wall drawing follow from Wall and Summary.
  bool WallDesign = false;
  WallPage Wall;
  WallSummary Summary;
};

// Whether a sheet shows the position loaded last rather than a selection
// of its own: a position was loaded (gPositionLoaded), it has not been
// left since (gLoadedPositionUnchanged), no input changed since its
// recalculation (!gInputsChanged) and the selected row is its stored
// size (SelectedRowIsStoredSize).
bool SheetShowsLoadedPosition(bool positionLoaded, bool loadedPositionUnchanged, bool inputsChanged,
                              bool selectedRowIsStoredSize);
// Whether a result row (texts of type, width and height) is the size the
// section stored (keys Typ, Bm, Hm of the project file).
bool SelectedRowIsStoredSize(const std::string& section, const std::string& type, const std::string& width,
                             const std::string& height);

// The type line's text: in a combination the order code up to its third
// hyphen, the hyphens of " - " not counted (so the blade bearing suffix
// stays); else the name of the group's type.
std::string SheetTypeText();
// The lines the actuator text is cut into behind its label (`width`
// characters a line, at the last blank within them; a word that ends at
// the width keeps its line, the blank after it standing beyond).
std::vector<std::string> ActuatorLines(std::string text, int width);

// Prints the sheet on `printer` and ends the job; returns the path of the
// PDF it became, else "". An error is thrown to the caller, which drops
// the job (RunPrintCommand does).
std::string PrintDataSheet(gfx::Printer& printer, const DataSheet& sheet);

// The print button cmdPrint: without a selected row the "txtNoLine" note;
// else the sheet through the printer layer (button off and hourglass while
// it prints, a failure told with "txtPrErr" and the job dropped), and the
// PDF named in the status line ("txtPDFOrt").
void PrintDataSheetCommand(ui::Form& window, ui::CommandButton& cmdPrint, ui::Label& lblStatus,
                           const DataSheet& sheet);

}  // namespace lvx
