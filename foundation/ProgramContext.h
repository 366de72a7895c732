#pragma once
// What a program of the suite hands to the shared library: the program-wide
// variables the library reads and writes, and which program it is. The
// library holds no program's constants; each program fills these at start.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"

namespace ui {
class FlexGrid;
class Form;
class TextBox;
}  // namespace ui

// The programs of the suite; library routines that differ between them
// look here.
enum class SuiteProgram {
  AirOutlet,       // ARX_DIM
  FireDamper,      // FDXDIM
  Silencer,        // SNXDIM
  FlowController,  // VCXDIM
  Louvre,          // LVXDIM
  Launcher,        // VTM_DIM
  TenderText,      // TNDTEXT
  SilencerList,    // SNXLIST
  Update,          // VTMONLUPD
};

// The program that links the library in this process (default: the
// weather louvre program, which holds the library's home copy).
SuiteProgram CurrentProgram();
void SetCurrentProgram(SuiteProgram program);

// Program-wide variables.
extern std::string gProjectFile;   // full path of the open project file; empty: none
extern std::string gProgramIni;    // settings folder + executable name + ".INI"
extern double gProjectFileTime;    // change time of the project file at the last list load; 0: unset
extern std::string LastPosNr;      // last position number used
extern std::string NextPosNr;      // number proposed for the next position
extern std::string PosNrIncrement; // increment of position numbers ([ABOUT] INCPOS)
extern std::string gPriceFormat;   // display format of prices
extern std::string gPriceFile;     // full path of the price list in use; empty: none set
extern std::string gHelpFile;      // the program's help file, set by its start-up
extern std::string gHelpTempCopy;  // the temporary copy of it the start-up made; empty: none
// The application title (the classic App.Title): the program name until
// the main window's load puts the project path into it.
extern std::string gAppTitle;

// The per-program constants of the position list.
struct PositionListLayout {
  // Which `Version` values of the program's own sections the position list
  // shows with their value keys.
  enum class OwnVersion {
    UpToV11,     // "V1.1" or less, compared as text (air outlet program)
    ExactlyV10,  // exactly "V1.0"
  };
  std::string sectionPrefix;          // own sections: prefix + three digits
  OwnVersion ownVersion = OwnVersion::ExactlyV10;
  std::vector<std::string> valueKeys; // shown in consecutive columns
  int firstValueColumn = 3;
  int unitPriceColumn = 0;
  int totalPriceColumn = 0;
  int sortColumn = 0;
  int sectionColumn = 0;
  int positionFieldIndex = 0;         // index of the position field in `Text1`
  // The air outlet program shows other programs' whole order code here
  // (-1: no such column).
  int otherProgramsOrderCodeColumn = -1;

  // The CSV export of the position list. The column that holds the order
  // code; the export writes the position's `BEST` there, whole or cut.
  int orderCodeColumn = 3;
  // Cells such as "<20" count as numbers and are written as they stand
  // (the volume flow controller program).
  bool csvLessThanValues = false;
  // The values are shown in the user's number format ("27,3"), the file
  // keeping the point; else as the file holds them.
  bool valuesInUserFormat = false;
  // Octave-band values that the export appends to each own row and to the
  // header line: for each entry eight fields, the first eight
  // blank-separated parts of the position's key, under the captions
  // prefix + band mid frequency (63 ... 8000).
  struct CsvBandKey {
    std::string captionPrefix;
    std::string key;
  };
  std::vector<CsvBandKey> csvBandKeys;
};

const PositionListLayout& ProgramLayout();
void SetProgramLayout(PositionListLayout layout);
// The layout of a program whose own sections are `sectionPrefix` and three
// digits of version "V1.0": the value keys in the columns from
// `firstValueColumn`, then unit price, total price, sort key and section
// side by side from `unitPriceColumn`; the position number in
// `Text1`(`positionFieldIndex`).
PositionListLayout OwnPositionListLayout(std::string sectionPrefix, std::vector<std::string> valueKeys,
                                         int firstValueColumn, int unitPriceColumn, int positionFieldIndex);

// The windows and services every dimensioning program provides to the
// library. Each accessor creates and loads its window when it does not
// exist yet, as a reference to a classic form does.
class ProgramWindows {
 public:
  virtual ~ProgramWindows() = default;
  virtual ui::Form& MainWindow() = 0;
  // The main window's position grid `FGPoslist`.
  virtual ui::FlexGrid& PositionGrid() = 0;
  // The main window's position field `Text1`(n).
  virtual ui::TextBox& PositionField() = 0;
  // `FGPoslist_SelChange`: shows the data of the selected position.
  virtual void PositionGridSelChange() = 0;
  // `LeereGrid`: empties a grid of the main window to its fixed rows.
  virtual void LeereGrid(ui::FlexGrid& grid) = 0;
  // Text width in the main window's font, in twips.
  virtual double TextWidth(std::string_view text) = 0;
  virtual const gfx::Picture& ProgramIcon() = 0;
  // The store window `TOPOSLIS` and its boxes `txtPos` and `txtANZ`.
  virtual ui::Form& StoreWindow() = 0;
  virtual ui::TextBox& StorePositionBox() = 0;
  virtual ui::TextBox& StoreQuantityBox() = 0;
  // Currency unit text of the price list in use ("##" when none).
  virtual std::string PriceUnit() = 0;
};

// The program's windows; raises error 91 when no program registered them.
ProgramWindows& Windows();
void SetProgramWindows(ProgramWindows* windows);

// The sort levels of the program's result grid and its sortable columns
// (`SortSettings`): filled by the program at start-up (InitSortSettings,
// frmSort.h), edited by the sort dialog, read by the program's result sort.
struct SortSettingsRecord {
  // Result column (0 .. N-1) of sort level 1, 2 and 3.
  std::array<std::int16_t, 3> SortKey{};
  // 1 ascending, -1 descending.
  std::array<std::int16_t, 3> SortDir{1, 1, 1};
  // Colour (RGB value) that marks the column of each level in the grid.
  std::array<double, 3> SortLevelColour{};
  // Per result column: its caption in the sort lists ("" = not offered)
  // and its position there.
  std::vector<std::string> SortCaption;
  std::vector<std::int16_t> SortListIndex;
  // Per list position: the result column.
  std::vector<std::int16_t> SortColumnOfListIndex;
};
extern SortSettingsRecord SortSettings;
