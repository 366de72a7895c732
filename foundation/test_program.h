#pragma once
// A small dimensioning program for the tests of the library's position
// list, position numbers and shared dialogs. It provides what a real
// program provides to the library (the program context): the main window
// with its position grid `FGPoslist`, position field, `LeereGrid`, compare
// handler, file watch timer, position text button and menu entries; the
// store window `TOPOSLIS`; the globals; the layout of its position list.
//
// Two programs are offered: the weather louvre program (the library's home
// program) and the fire damper program, whose position list has other
// columns, prefix and position field, so that tests can show that the
// library takes all of it from the program context.
// The volume flow controller program is a third, with columns of its own.
//
// Only the test binary compiles the implementation (test_program_test.cpp).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/ProgramContext.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/menu.h"
#include "platform/picture.h"
#include "platform/timers.h"

namespace testprog {

// The main window of a test program. Its controls and handlers are the
// ones the library reaches through the program context.
class MainWindow : public ui::Form {
 public:
  // `captions`: the caption keys of the position grid's columns (the
  // hidden ones included); `positionField`: the index
  // of the position field in `Text1`; `sectionColumn`: the column of the
  // section name (the compare handler's last key).
  MainWindow(std::string name, const std::vector<std::string>& captions, int positionField,
             int sectionColumn);

  void Form_Load() override;

  // Empties a grid to its two fixed rows; row 1 hidden, each column's
  // caption width stored in row 1's back colour.
  void LeereGrid(ui::FlexGrid& grid);
  // Shows the data of the selected position (here: counts its calls and
  // remembers the row).
  void FGPoslist_SelChange();
  // GAEB order of two rows: position number field by field, then kind in
  // "NAaE", then section name.
  void FGPoslist_Compare(int Row1, int Row2, int& Cmp);
  // Reloads the list when the project file changed on disk.
  void Timer1_Timer();
  // Opens the position text of the current row, or says to pick a row.
  void cmdText_Click();
  // Shows the store window modally.
  void cmdToPos_Click();
  // The CSV export of the position list (modal), the legend (modeless)
  // and the about box (modal).
  void mnuCSVExport_Click();
  void mnuLGND_Click();
  void mnuAbout_Click();

  // Position field `Text1`(positionField) and quantity field `Text1`(7).
  ui::TextBox& PositionField() { return Text1[positionField_]; }

  ui::FlexGrid FGPoslist{this, "FGPoslist",
                         {.left = 120, .top = 3000, .width = 11000, .height = 3000}};
  ui::ControlArray<ui::TextBox> Text1{this, "Text1"};
  ui::Timer Timer1{this, "Timer1"};
  ui::CommandButton cmdText{
      this, "cmdText", {.left = 11300, .top = 3000, .width = 1200, .height = 375, .caption = "cmdText"}};
  ui::CommandButton cmdToPos{
      this, "cmdToPos", {.left = 11300, .top = 3480, .width = 1200, .height = 375, .caption = "cmdToPos"}};
  ui::Menu mnuDatei{this, "mnuDatei", {.caption = "mnuDatei"}};
  ui::Menu mnuCSVExport{this, "mnuCSVExport", {.container = &mnuDatei, .caption = "mnuCSVExport"}};
  ui::Menu mnuHilfe{this, "mnuHilfe", {.caption = "mnuHilfe"}};
  ui::Menu mnuLGND{this, "mnuLGND", {.container = &mnuHilfe, .caption = "mnuLGND"}};
  ui::Menu mnuAbout{this, "mnuAbout", {.container = &mnuHilfe, .caption = "mnuAbout"}};

  // What the test can observe of the program's own handlers.
  int selChangeCount = 0;
  int selChangeRow = -1;

 private:
  int positionField_;
  int sectionColumn_;
};

// The weather louvre program's main window: 16 columns, position field
// Text1(8), section name in column 15.
class LVX_DIM : public MainWindow {
 public:
  LVX_DIM();
};

// The fire damper program's main window: 18 columns, position field
// Text1(11), section name in column 17.
class FDX_DIM : public MainWindow {
 public:
  FDX_DIM();
};

// The volume flow controller program's main window: 17 columns, position
// field Text1(8), section name in column 16.
class VCX_DIM : public MainWindow {
 public:
  VCX_DIM();
};

// The store window. The test puts the values of the "result row" to store
// into `Values` (value key -> text), the order code into `OrderCode` and
// the unit price into `UnitPrice`; the kind buttons store it.
class TOPOSLIS : public ui::Form {
 public:
  TOPOSLIS();
  void Form_Load() override;
  // Takes the main window's position and quantity fields.
  void Form_Activate() override;

  void txtPos_Change();
  void txtANZ_Change();
  void txtPos_KeyPress(int& KeyAscii);
  // Stores the result as a position of the kind (N, A, a, E).
  void PositionSpeichern(const std::string& kind);
  // Deletes a position, its text section and its PART2 section; the
  // caller flushes.
  void Delete_Position(const std::string& section);

  ui::TextBox txtPos{this, "txtPos", {.left = 120, .top = 120, .width = 1500, .height = 285}};
  ui::TextBox txtANZ{this, "txtANZ", {.left = 1800, .top = 120, .width = 800, .height = 285}};
  ui::CommandButton cmdNorm{
      this, "cmdNorm", {.left = 120, .top = 600, .width = 1000, .height = 375, .caption = "lblNorm"}};
  ui::CommandButton cmdAltM{
      this, "cmdAltM", {.left = 1200, .top = 600, .width = 1000, .height = 375, .caption = "lblBeauf"}};
  ui::CommandButton cmdAltO{
      this, "cmdAltO", {.left = 2280, .top = 600, .width = 1000, .height = 375, .caption = "lblAlt"}};
  ui::CommandButton cmdMay{
      this, "cmdMay", {.left = 3360, .top = 600, .width = 1000, .height = 375, .caption = "lblMay"}};
  // Empties txtPos and closes the window without storing.
  ui::CommandButton cmdCancel{
      this, "cmdCancel", {.left = 3360, .top = 1080, .width = 1000, .height = 375, .caption = "lblCancel"}};

  // The result row to store.
  std::map<std::string, std::string> Values;
  std::string OrderCode = "LV-1000-500";
  double UnitPrice = 100;

  // `PositionChanged`(section, change letter), as the automation class
  // would receive it.
  std::function<void(const std::string&, const std::string&)> PositionChanged;
  // Every PositionChanged raised, as "I LVX000".
  std::vector<std::string> changes;
  // Whether the last PositionSpeichern wrote a section.
  bool stored = false;
};

// The program's icon (a small solid picture).
const gfx::Picture& TestIcon();

// Installs the weather louvre program's context: its layout (Part of the
// program context: prefix LVX, value keys Anzahl Typ Bm Hm Lm dP Lw va Vol
// kg in columns 2 to 11, prices 12 and 13, SORT 14, section 15, position
// field Text1(8)), its windows, the globals (project file, settings file,
// price format "#,##0.00", empty position numbers), the program variant
// and the language (German of `languageFile`, by default the fixture
// testdata/positions/LVX_DIM.LNG). The main window is not loaded yet: the
// first use of `Main()` loads it (Form_Load fills the list).
void InstallLouvreProgram(const std::string& projectFile, const std::string& programIni = "",
                          const std::string& languageFile = "");
// The same for the fire damper program (prefix FDXD, value keys Typ Bm Hm
// Lm dP LW v0 va Vol AD kg in columns 3 to 13, prices 14 and 15, SORT 16,
// section 17, position field Text1(11)).
void InstallFireDamperProgram(const std::string& projectFile, const std::string& programIni = "",
                              const std::string& languageFile = "");
// The same for the volume flow controller program (prefix VCX, value keys
// Anzahl Typ Bm Hm Lm dP Lw Lx va Vol kg in columns 2 to 12, prices 13 and
// 14, SORT 15, section 16, position field Text1(8); its CSV export takes
// "<20" cells as numbers and appends the octave bands of LWAin and LWAex).
void InstallFlowControllerProgram(const std::string& projectFile, const std::string& programIni = "",
                                  const std::string& languageFile = "");
// Removes the program's windows from the library again.
void UninstallProgram();

// The installed program's main window (created and loaded on first use)
// and store window.
MainWindow& Main();
TOPOSLIS& Store();
// The price unit PriceUnit() answers ("EUR" after an install).
void SetPriceUnit(const std::string& unit);

// Copies the project fixture testdata/positions/<fixture> into `folder`
// and returns the copy's path.
std::string CopyFixture(const std::string& folder, const std::string& fixture);
// Moves a file's modification time `seconds` on, as a write by another
// program a little later would (the timer compares whole seconds).
void MoveFileTime(const std::string& path, int seconds);

}  // namespace testprog
