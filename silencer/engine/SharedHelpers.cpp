#include "silencer/engine/SharedHelpers.h"

#include "foundation/PARALIST.h"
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

std::string FmtDec2(double value) { return vb::Replace(vb::Format(value, "#0.00"), ",", "."); }

double AWeighting(std::int16_t band) {
  return ParaDbl(band, {-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1});
}
