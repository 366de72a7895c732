#pragma once
// What the settings may name for the launcher to start or to delete: only
// a file directly in the program folder. A settings file is outside input
// (a copy in the user's settings folder, an update): a path elsewhere
// would let it start any program, or delete any of the person's files.
#include <string>

// Whether `path` names a regular file directly in the program folder
// (its folder resolved through links, the file itself no link).
bool IsProgramFolderFile(const std::string& path);

// Whether the program file `path` (as on disk) is one of the suite's
// programs that the launcher's program list may start (ARX_DIM, FDXDIM,
// SNXDIM, VCXDIM, LVXDIM, TNDTEXT, SNXLIST, with or without ".EXE") in the
// program folder.
bool IsSuiteProgramOfFolder(const std::string& path);

// Why the launcher starts a program file or not. A link in the program
// folder that points at a program of the suite in the program folder is
// that program (an installation may name ARX_DIM.EXE as a link to
// ARX_DIM); any other link is not followed.
enum class SuiteProgramCheck {
  kStart,          // a program of the suite in the program folder
  kOutsideFolder,  // the file does not lie in the program folder
  kLink,           // a link to something else than such a program
  kNotSuite,       // in the program folder, but no program of the suite
};
// `path` as on disk (os::ProgramFileOnDisk); `start` receives the file to
// start (the link's program for a link).
SuiteProgramCheck CheckSuiteProgram(const std::string& path, std::string* start = nullptr);
