#pragma once
// Start-up steps that every dimensioning program takes before its main
// window opens: the settings folder and the program's help file.
#include <string>

// The temporary copy of the help file that PrepareHelpFile made (empty
// when it made none). Only that copy is ever deleted again.
extern std::string gHelpTempCopy;

// The settings folder, without a trailing separator: the program folder
// when the marker file VTMDIM_CD.INI lies in the current folder, else
// [GLOBAL] INIPATH of VTM_DIM.INI in the program folder, by default the
// common application data folder followed by "Veltram". The folder is
// made when it does not exist yet.
std::string SettingsFolder();

// Sets gHelpFile to the program folder's help file `stem` + language +
// ".CHM" (the program's HTML help of the language when no compiled help
// is installed). A help file on another drive than the system drive is
// copied to the folder of TEMP under the seconds since midnight followed
// by its name, and the copy is used.
void PrepareHelpFile(const std::string& stem, const std::string& language);

// Deletes the copy PrepareHelpFile made, if any, and forgets it.
void DeleteHelpTempCopy();

// The command line of a process: the arguments joined by blanks, without
// leading blanks, as Command$ shows them.
std::string CommandLineOf(int argc, char** argv);
// True for a re-pricing run (" -pu "): it has no window, so it never
// needs the display.
bool IsRepricingRun(const std::string& arguments);
