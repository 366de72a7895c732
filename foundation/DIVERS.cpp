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
  std::string t = vb::Replace(text, ".", "");
  t = vb::Replace(t, ",", ".");
  return vb::Val(t);
}

namespace {

std::string FillFirst(const std::string& text, const std::string& value) {
  const int at = vb::InStr(text, "%d");
  if (at == 0) return text;
  return vb::Left(text, at - 1) + value + vb::Mid(text, at + 2);
}

}  // namespace

std::string RangeText(const std::string& key, const std::string& lower, const std::string& upper) {
  return vb::Replace(FillFirst(FillFirst(LngText(key), lower), upper), " .", " 0.");
}
