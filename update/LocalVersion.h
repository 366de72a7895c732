#pragma once
// The version of an installed file of the program folder, which the update
// run compares as text with the server's version of that file.
#include <string>

// The version text of the file at `path`; "" when its kind carries no
// version, the version is missing or anything fails. The kind is taken from
// the last three characters of the path: programs (also a file without
// extension that carries a version block, as the suite's programs are
// installed here) give their FileVersion, HTML pages their "VERSION" line,
// help files that line of the contents file beside them, data, font,
// language and settings files [VERSION] NR.
std::string GetLocalVersion(const std::string& path);
