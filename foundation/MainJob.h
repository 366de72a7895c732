#pragma once
// What the programs' main jobs (the end-to-end runs without a person)
// share: their work folder, which also holds the run's settings,
// clipboard and documents, and the prices stored in a project file.
#include <string>
#include <vector>

// `wanted` (made when missing, as an absolute path), or a new folder
// "<prefix>-XXXXXX" under $XDG_RUNTIME_DIR, else the temporary folder.
// Throws std::runtime_error when none can be made.
std::string MakeJobFolder(const std::string& wanted, const std::string& prefix);

// Points the settings root, the runtime folder (clipboard, instance
// channel) and the documents folder of this process and the programs it
// starts into `folder` (settings/, runtime/, documents/), so that a run
// neither reads nor changes the user's. Returns the settings folder.
std::string KeepJobInside(const std::string& folder);

// The stored prices ("Prei1=" and "Preis=" lines) of the position sections
// whose name begins with `sectionPrefix` ("[ARX"), each behind its section
// header, in file order.
std::vector<std::string> StoredPrices(const std::string& project, const std::string& sectionPrefix);
