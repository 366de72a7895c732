#pragma once
// The automation class of the tender text tool: an outside program asks
// for the complete tender text of one position of any project file,
// wrapped to a line width of its choice. No filter, sort or reuse rule
// applies; each call stands alone.
#include <cstdint>
#include <string>

#include "platform/automation.h"

class clsInterop {
 public:
  // The long text of Section in FileName in lines of at most Width
  // characters, each followed by a line break; then, each after one more
  // line break, the filled DATANORM text and the free text when they are
  // not empty. A Width below 1 fails (5), one outside 16 bits (6); a file
  // or section that does not exist gives an empty text.
  std::string GetPositionText(const std::string& FileName, const std::string& Section, std::int32_t Width);
};

// The class as outside programs see it (automation.h).
automation::ClassDescription clsInteropDescription();
