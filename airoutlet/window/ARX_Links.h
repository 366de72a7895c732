#pragma once
// What the main window hands to the shell's "open" verb. Document names
// and web addresses come from the language file and the catalogue folder,
// both of which the update program replaces, so neither is trusted: only
// web, secure web and mail addresses are opened, and only documents that
// really lie inside the program's own folder.
#include <string>

// True for an address of the form "http://host...", "https://host..." or
// "mailto:someone..." (scheme in any letter case) without control
// characters.
bool IsSafeWebAddress(const std::string& address);

// The real path of a document (links and ".." resolved, names matched
// without regard to case) when it is a regular file inside the program
// folder; empty when it is missing, not a file, or lies outside.
std::string SafeDocumentPath(const std::string& path);
