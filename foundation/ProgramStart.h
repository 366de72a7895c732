#pragma once
// Start-up steps every dimensioning program takes the same way: its command
// line, the settings folder, the help file and its temporary copy.
#include <functional>
#include <string>

// The command line of a process: the arguments joined by blanks, without
// leading blanks, as the classic Command$ shows them.
std::string CommandLineOf(int argc, char** argv);
// True for a re-pricing run (" -pu "): it has no window, so it never
// needs the display.
bool IsRepricingRun(const std::string& arguments);
// True for a start that opens the main window of a dimensioning program:
// " -vy " and a project file that is there.
bool StartOpensWindow(const std::string& arguments);

// The settings folder without its final "\": the program folder when
// "VTMDIM_CD.INI" lies in the current folder, else [GLOBAL] INIPATH of the
// master VTM_DIM.INI in the program folder, by default the common
// application data folder with "\Veltram\". The folder is made when it is
// missing; the result is a file-system path.
std::string FindSettingsFolder();

// The first step of a dimensioning program's start: the settings folder
// found (FindSettingsFolder), gProgramIni set to the program's settings
// file there, and the language the user chose returned: [<user>] LANGUAGE
// of the suite settings VTM_DIM.INI over its [GLOBAL] LANGUAGE, "de" when
// neither names one.
std::string SettingsFolderAndLanguage();

// The command line of a program's Main: " -vy path" names the project the
// main window opens on; " -pu path" re-prices that project without a
// window through `reprice` (which gets gProjectFile set and returns the
// run's exit code). A missing project or an error of the run is reported
// on standard error under `program` and gives `failedCode`. Returns true
// when the main window is to open on gProjectFile; otherwise the process
// ends with `exitCode`, and a launcher's "*" marker is cleared, also after
// an error, since the launcher waits for it to go.
// `usage`: what the program accepts, for a start it does not understand
// ("" : the dimensioning programs' -vy and -pu).
bool ReadStartCommand(const std::string& arguments, const std::string& program, const std::function<int()>& reprice,
                      int failedCode, int& exitCode, const std::string& usage = {});

// Sets gHelpFile to the program's help file `stem` + language + ".CHM" in
// the program folder (the program's HTML help of the language when no
// compiled help is installed). When the program folder lies on another
// drive than the system drive and the file exists, it is copied to the
// temporary folder under the seconds since midnight followed by its name,
// and the copy is used (gHelpTempCopy), held by this process while it
// runs; copies of the file that earlier starts left behind (their process
// gone) are removed first. A copy that fails leaves the installed file in
// use.
void PrepareHelpFile(const std::string& stem, const std::string& language);
// Deletes the copy PrepareHelpFile made, never the installed help file.
void DeleteHelpTempCopy();
// The help file as the person knows it: the one beside the program for
// its temporary copy, any other file as it is.
std::string HelpFileAsInstalled(const std::string& file);
