#pragma once
// What a program of the suite hands to the shared library: the program-wide
// variables the library reads and writes, and which program it is. The
// library holds no program's constants; each program fills these at start.
#include <string>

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
extern std::string gHelpFile;      // the program's help file, set by its start-up
