#pragma once
// Versions of the update: dotted numbers ("1.9", "1.10", "2026.1",
// "1.0.0.0"), compared field by field as numbers, so that 1.10 is newer
// than 1.9 and 10 newer than 9. A missing field counts as 0 ("2" equals
// "2.0"). Text that is no dotted number ("zwei", "1..2", "v2") is no
// version at all: it is never newer nor older than another.
#include <optional>
#include <string>

// Whether `text` (blanks around it aside) is digits in fields separated
// by single dots.
bool IsVersionNumber(const std::string& text);

// The order of two versions: below 0 when `a` is older, 0 when the same,
// above 0 when newer; nothing when either is no version number.
std::optional<int> CompareVersions(const std::string& a, const std::string& b);

// Whether `candidate` is a version number newer than `installed`; an
// installed version that is empty or no version number is older than
// every version number.
bool IsNewerVersion(const std::string& candidate, const std::string& installed);
