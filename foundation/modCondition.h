#pragma once
// The two small test languages of the tender text tool: the conditions of
// the template command I (wildcard patterns joined by "|", "&", "!" and
// parentheses) and the position filter (prefixes and ranges of position
// keys). Every comparison is exact, character by character in code order.
#include <string>

// "?" stands for any one character or the end of the value, "*" for any
// rest; value characters beyond the pattern are not tested. The empty
// value never matches.
bool WildMatch(const std::string& pattern, const std::string& value);

// "(" minus ")" among the first n characters of text.
int BracketDepth(const std::string& text, int n);

// "|" binds weakest, then "&", then "!", then parentheses. Blanks belong to
// the patterns.
bool EvalCondition(const std::string& expression, const std::string& value);

// Items separated by ",": a key prefix, or low "-" high of key prefixes
// with either side empty for no bound.
bool InRange(const std::string& key, const std::string& filter);
