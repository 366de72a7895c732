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
