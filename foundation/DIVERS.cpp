/*
 * Shows translated notices and reads displayed numbers back as doubles.
 */
#include "foundation/DIVERS.h"

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/vbruntime.h"

void ShowInfo(const std::string& key) {
  std::string text;
  if (CurrentProgram() == SuiteProgram::Silencer) {
    // The silencer program keeps "\t" as written.
    text = vb::Replace(LngText(key), "\\n", "\r\n");
  } else {
    text = LngTextML(key);
  }
  ui::MsgBox(text, ui::vbInformation | ui::vbOKOnly, LngText("lblInfo"));
}

double StrToDbl(const std::string& text) {
  // The dots go first, or the new decimal point would be removed too: "1.234,5" becomes "1234,5",
  // then "1234.5".
  std::string t = vb::Replace(text, ".", "");
  t = vb::Replace(t, ",", ".");
  return vb::Val(t);
}
