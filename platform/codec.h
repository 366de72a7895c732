#pragma once
// Code page conversions at the file boundary. In memory every text is
// UTF-8; the suite's files are Windows-1252 (and code page 850 where an
// exchange format asks for the OEM code page). Characters that the code
// page cannot hold are written as "?".
#include <string>
#include <string_view>

namespace codec {

std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view utf8);

std::string Cp850ToUtf8(std::string_view bytes);
std::string Utf8ToCp850(std::string_view utf8);

// Decodes one code point of UTF-8 at pos and advances pos. Malformed
// sequences give U+FFFD and advance by one byte.
char32_t NextCodePoint(std::string_view utf8, size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace codec
