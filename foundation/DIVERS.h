#pragma once
// Notices and numbers shown in the German number format.
#include <string>

// Information box: LngTextML(key) under the title LngText("lblInfo").
void ShowInfo(const std::string& key);

// A number displayed in the German format: every "." (thousands mark)
// removed, "," read as the decimal mark; 0 when the text has no number.
double StrToDbl(const std::string& text);
