#pragma once
// Pieces of the launcher's start that stand on their own: the command
// line's tokens, the default price list and the folders of a path
// created level by level.
#include <string>

#include "platform/picture.h"
#include <vector>

// The paths of a command line: a token that begins with a double quote
// runs to the next double quote (to the end when there is none), any other
// to the next blank; tokens are trimmed, a pair of enclosing quotes is
// removed, and empty tokens are skipped.
std::vector<std::string> SplitCommandTokens(const std::string& commandLine);

// The command line of a process as the classic Command$ shows it: the
// arguments joined by blanks, each one that holds a blank in double quotes.
std::string LauncherCommandLineOf(int argc, char** argv);

// The launcher's default price list: the first PL*.DAT of the program
// folder, replaced in folder order by any later one that is not in the
// future (its JAHR, year + month / 100, not beyond `now`) when it is newer
// or the choice so far lies in a later year than the current one. Empty
// when the folder holds no price list.
struct DefaultPriceList {
  std::string file;   // file name, no folder
  std::string title;  // its [GLOBAL] TITEL ("?" when missing)
};
DefaultPriceList ChooseDefaultPriceList(const std::string& programFolder, double now);
// Year + month / 100 of a date serial (March 2026 gives 2026.03).
double YearAndMonth(double dateSerial);

// The one spelling of a path in the launcher, as the user sees it: "/"
// between the folders ("\\" of settings and older recent lists turned),
// each folder and file that exists spelt as on disk, no doubled "/", "."
// or "..". Two spellings of one file give the same text, so a project is
// never open twice. An empty path stays empty.
std::string UserPath(const std::string& path);
// A program of the program list as the user knows it: its path as on disk,
// without the ".EXE" the list gives it where the file has none.
std::string UserProgramPath(const std::string& path);

// The suite's icon for the launcher's windows: the picture beside the
// program named after it, else the first of its four button pictures.
gfx::Picture LauncherIcon();

// Creates the folders of `path` level by level: each level that is missing
// is created; a level that cannot be created makes the following ones fail
// too (silently). Only a path that starts with a drive ("X:\") or with "/"
// is handled; any other (a network path) is left alone.
void CreateFolderLevels(const std::string& path);
