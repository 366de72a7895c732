#include "tendertext/core/clsInterop.h"

#include <memory>

#include "foundation/modProfile.h"
#include "platform/fileio.h"
#include "platform/vberror.h"
#include "tendertext/core/modTemplate.h"
#include "tendertext/core/modTextLine.h"

std::string clsInterop::GetPositionText(const std::string& FileName, const std::string& Section,
                                        std::int32_t Width) {
  // The width is a 16-bit integer for the clients of the class.
  if (Width > 32767 || Width < -32768) vb::Raise(vb::errOverflow);
  // As the line breaker refuses it, also for a position without long text.
  if (Width < 1) vb::Raise(vb::errInvalidCall);
  // Only a regular file of a bounded size is read: a device would be read
  // until memory runs out, a FIFO would block the server for good.
  if (const std::string fault = fsys::DocumentFault(FileName); !fault.empty())
    vb::Raise(vb::errPathFileAccess, "GetPositionText: " + fault);
  // A position that is not there has no text, even where the templates
  // give one to the empty type code.
  if (ProfileGetSection(Section, FileName).empty()) return {};
  std::string text = GetLangText(FileName, Section);
  std::string result;
  while (!text.empty()) result += NextTextLine(Width, text) + "\r\n";
  const std::string data = GetDtTextFilled(FileName, Section);
  if (!data.empty()) result += "\r\n" + data;
  const std::string free = GetT1Text(FileName, Section);
  if (!free.empty()) result += "\r\n" + free;
  return result;
}

automation::ClassDescription clsInteropDescription() {
  automation::ClassBuilder<clsInterop> b("TNDTEXT", "clsInterop");
  b.Creates([](const automation::EventSink&) { return std::make_shared<clsInterop>(); });
  b.Method("GetPositionText", &clsInterop::GetPositionText, {"FileName", "Section", "Width"});
  return b.Build();
}
