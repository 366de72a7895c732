/*
 * Gives dialogs and file writers shared answers on list membership, number texts, information
 * boxes, INI key names and A-weighting values. ResultsMayBeUsed puts up its box through
 * ShowInfoOwner, which takes title and text from the current language. The functions keep no state
 * of their own; the language texts and the INI sections come from the modules they call.
 */
#include "foundation/SharedHelpers.h"

#include "foundation/PARALIST.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/codec.h"
#include "platform/frontend.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace {

template <class List>
bool AnyItemEquals(const std::string& text, const List& list) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == text) return true;
  return false;
}

}  // namespace

bool IsInList(const std::string& text, const ui::ListBox& list) { return AnyItemEquals(text, list); }
bool IsInList(const std::string& text, const ui::ComboBox& list) { return AnyItemEquals(text, list); }

// The pattern asks for no thousands separator, so a comma in the formatted text can only be the
// user's decimal mark and is safe to replace.
std::string FmtDec2(double value) { return vb::Replace(vb::Format(value, "#0.00"), ",", "."); }

std::string FmtDec1(double value) { return vb::Replace(vb::Format(value, "#0.0"), ",", "."); }

void ShowInfoOwner(std::int32_t ownerWindow, const std::string& key) {
  // What the system's code page cannot hold shows as "?", as it would there.
  auto ansi = [](const std::string& text) { return codec::Cp1252ToUtf8(codec::Utf8ToCp1252(text)); };
  const std::string text = vb::Replace(LngText(key), "\\n", "\r\n");
  ui::MsgBoxOwned(ownerWindow, ansi(text), ui::vbOKOnly | ui::vbInformation, ansi(LngText("lblInfo")));
}

bool ResultsMayBeUsed(std::int32_t ownerWindow, bool resultsStale) {
  if (!resultsStale) return true;
  ShowInfoOwner(ownerWindow, "txtRecalculate");
  return false;
}

// The first "=" ends the name, so "A=1=2" gives "A"; a repeated key is listed once for each of its
// lines.
std::string IniGetKeyNames(const std::string& section, const std::string& file) {
  std::string names;
  const std::string body = IniGetSection(section, file);
  for (std::string_view line : vb::SplitLines(body)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) continue;
    names.append(line.substr(0, equals));
    names.push_back('\0');
  }
  return names;
}

double AWeighting(std::int16_t band) {
  return ParaDbl(band, {-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1});
}
