#pragma once
// What the programs hand to the shell's "open" verb. Document names and
// web addresses come from the language file and the catalogue folder,
// both of which the update program replaces, so neither is trusted: only
// web, secure web and mail addresses are opened, and only documents that
// really lie inside the program's own folder.
#include <string>

// True for an address of the form "http://host...", "https://host..." or
// "mailto:someone..." (scheme in any letter case) without control
// characters.
bool IsSafeWebAddress(const std::string& address);

// The real path of `path` when it is a regular file inside `folder` (both
// may use "\" and any letter case; links and ".." resolved) and not a
// desktop entry ("*.desktop"), which the desktop would run rather than
// show; empty otherwise.
std::string DocumentInside(const std::string& folder, const std::string& path);

// DocumentInside the program folder.
std::string SafeDocumentPath(const std::string& path);

// `path` when it is an existing folder or a document that DocumentInside
// would accept anywhere (configured documents may lie outside the program
// folder); empty otherwise.
std::string DocumentOrFolder(const std::string& path);

// Opens a document of the program's catalogue folder (`path` as the
// program builds it, with "\") with the desktop's program for it. A
// missing document, or one outside the program folder, shows "ErrFnF",
// a type without a program "ErrNoProg", each with the path; any other
// failure says nothing.
void OpenCatalogueDocument(const std::string& path);

// Opens the web address that the language file holds under `key`; an
// address that is no web or mail address, or one nothing can open, shows
// "lblnoHTML". Any other failure says nothing.
void OpenWebLinkOfKey(const std::string& key);
