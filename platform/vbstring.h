#pragma once
// String functions of the classic runtime over UTF-8 text. Lengths and
// positions count characters (code points), never bytes, and positions are
// 1-based as in the classic runtime. Invalid arguments raise error 5.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

enum Compare : int {
  vbBinaryCompare = 0,  // by character code, case-sensitive
  vbTextCompare = 1,    // case-insensitive
};

int Len(std::string_view s);
std::string Left(std::string_view s, int length);   // length < 0 -> 5
std::string Right(std::string_view s, int length);  // length < 0 -> 5
// From character `start` (1-based; < 1 -> 5) to the end, or `length`
// characters (< 0 -> 5). A start past the end gives "".
std::string Mid(std::string_view s, int start);
std::string Mid(std::string_view s, int start, int length);

// Position of the first `find` in `s` at or after `start` (1-based; < 1
// -> 5), 0 when not found or when `s` is empty; an empty `find` gives
// `start` (0 past the end).
int InStr(std::string_view s, std::string_view find, Compare compare = vbBinaryCompare);
int InStr(int start, std::string_view s, std::string_view find,
          Compare compare = vbBinaryCompare);
// Position of the last `find` that lies wholly within the first `start`
// characters (-1 = the whole text; 0 or below -1 -> 5).
int InStrRev(std::string_view s, std::string_view find, int start = -1,
             Compare compare = vbBinaryCompare);

// The classic Replace: the result begins at character `start` (the text
// before it is dropped, as the classic function does); `count` -1 replaces
// every occurrence. start < 1 or count < -1 -> 5.
std::string Replace(std::string_view s, std::string_view find, std::string_view with,
                    int start = 1, int count = -1, Compare compare = vbBinaryCompare);

// Upper and lower case of ASCII and of every letter of Windows-1252
// (ä <-> Ä, ö, ü, é, š, œ, ÿ <-> Ÿ ...); "ß" stays.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// Blanks (U+0020) only; tabs and line breaks stay.
std::string Trim(std::string_view s);
// The text up to its first NUL character (the whole text when it has none),
// as a text read from a fixed system buffer is cut.
std::string CutAtNul(std::string s);
// The lines of a text that ends them with CR, LF or CR LF; the last line
// is the text after the last line end (empty when the text ends with one).
std::vector<std::string_view> SplitLines(std::string_view text);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

std::string Space(int n);                        // n < 0 -> 5
std::string String(int n, std::string_view ch);  // first character of ch; "" or n < 0 -> 5
std::string String(int n, int code);             // Windows-1252 code 0..255, else 5

// Windows-1252 code of the first character (63 "?" when the code page has
// none); "" -> 5.
int Asc(std::string_view s);
// UTF-16 code unit of the first character as an unsigned value 0..65535
// (the high surrogate for characters beyond the basic plane); "" -> 5.
int AscW(std::string_view s);
// The character of a Windows-1252 code (0..255, else 5) as UTF-8.
std::string Chr(int code);
// The character of a UTF-16 code unit (-32768..65535, negatives as the
// classic Integer; else 5). A lone surrogate gives U+FFFD.
std::string ChrW(int code);

// -1, 0 or 1. Binary: by UTF-16 code unit as the classic strings compare.
// Text: without regard to case, letters with accents next to their base
// letter ("ä" after "a", before "b"), ties by character code.
int StrComp(std::string_view a, std::string_view b, Compare compare = vbBinaryCompare);

// The classic Like operator: "?" any character, "*" any run, "#" a digit,
// "[abc]", "[a-z]", "[!abc]" a character of (not of) the list.
// An unclosed "[" -> error 93 (invalid pattern string).
bool Like(std::string_view s, std::string_view pattern, Compare compare = vbBinaryCompare);

// The classic Split and Join: Split("") gives no elements; an empty
// delimiter gives the whole text as one element; `limit` -1 = no limit.
std::vector<std::string> Split(std::string_view s, std::string_view delimiter = " ",
                               int limit = -1, Compare compare = vbBinaryCompare);
std::string Join(const std::vector<std::string>& parts, std::string_view delimiter = " ");

std::string StrReverse(std::string_view s);

}  // namespace vb
