#include "launcher/ProjectHeader.h"

#include <vector>

#include "foundation/modIniIO.h"
#include "platform/codec.h"
#include "platform/fileio.h"
#include "foundation/SharedHelpers.h"

std::string ProjectTemplate(const std::string& created, const std::string& priceTitle,
                            const std::string& priceFile) {
  const std::vector<std::string> lines = {
      "[GLOBAL]", "created=" + created, "", "[ABOUT]", "PREISLI=" + priceTitle,
      "PRFILE=" + priceFile, "LASTPOS=01.000", "INCPOS=1", "SortTyp=GAEB"};
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return codec::Utf8ToCp1252(text);
}

void WriteProjectTemplate(const std::string& path, const std::string& created,
                          const std::string& priceTitle, const std::string& priceFile) {
  fsys::ReplaceFile(path, ProjectTemplate(created, priceTitle, priceFile));
}

void IniPutLines(const std::string& section, const std::string& key, const std::string& text,
                 const std::string& file) {
  // The lines of the text; a CR LF at its very end ends the last line and
  // opens no further one (so a text of one empty line is that one line).
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  int n = 0;
  for (const std::string& line : lines)
    IniPutValue(section, key + std::to_string(n++), line.empty() ? "~" : line, file);
  IniDeleteKey(section, key + std::to_string(n), file);
}
