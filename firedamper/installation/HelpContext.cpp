/*
 * Reads gHelpFile afresh on each call and compares its last three characters in upper case to
 * choose the viewer.
 */
#include "firedamper/installation/HelpContext.h"

#include "foundation/ProgramContext.h"
#include "platform/help.h"
#include "platform/vbstring.h"

void HelpContext(std::int32_t& topic) {
  const std::string file = gHelpFile;
  if (vb::UCase(vb::Right(file, 3)) == "HLP")
    ui::WinHelpContext(file, topic);
  else
    ui::HtmlHelpContext(file, topic);
}
