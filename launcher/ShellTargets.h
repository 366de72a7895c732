#pragma once
// What the launcher hands to the desktop's "open" verb. The catalogue list,
// its documents and the language file arrive through the update program,
// so none of their names is trusted: a document opens only when it really
// is a regular file inside the folder it belongs to (links and ".."
// resolved) and is no desktop launcher file. (Addresses are checked by
// IsSafeWebAddress of foundation/SafeLinks.h.)
#include <string>

// The real path of `path` when it is a regular file inside `folder` (both
// may use "\" and any letter case) and not a desktop entry ("*.desktop"),
// which the desktop would run rather than show; empty otherwise.
std::string DocumentInside(const std::string& folder, const std::string& path);

// `path` when it is an existing folder or a document that DocumentInside
// would accept anywhere (the configured tender texts may lie outside the
// program folder); empty otherwise.
std::string DocumentOrFolder(const std::string& path);
