// The shipped language file has a text for every key the main window looks
// up while it loads and while every offered type, situation and page is
// chosen: a missing one would show its bare key.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "firedamper/core/fdx_testutil.h"
#include "firedamper/model/DamperTypes.h"
#include "foundation/SPRACHEN.h"

namespace {

// Texts of the window's design that are no keys (empty captions, units, classes, stud
// widths, the hidden columns and the result marker column).
bool PlainText(const std::string& k) {
  static const std::set<std::string> plain = {
      "Pa", "kg", "mm", "m/s", "dB(A)", "m³/h", "K&30", "K&60", "K&90", "  50 mm", "  60 mm", "  75 mm",
      "  85 mm", "100 mm", "125 mm", "  <100mm", ">=100mm", "xxx", "X", "sorX"};
  if (k.empty() || plain.count(k)) return true;
  // A type without a text of its own shows its name.
  for (int t = 0; t < 32; ++t) {
    const std::string name = TypeDisplayName(t);
    if (!name.empty() && (k == name || k == "typ" + name)) return true;
  }
  return false;
}

TEST_F(FdxTest, EveryKeyTheWindowLooksUpHasAText) {
  std::set<std::string> missing;
  SetLngLookupObserver([&](const std::string& key, bool found) {
    if (!found && !PlainText(key)) missing.insert(key);
  });
  dir.Write("settings/FDXDIM.INI", "[Muster]\r\nShowQDmet=FALSE\r\n");  // the hint has its own test
  FDX_DIM& w = Start();
  for (int g : {0, 3, 2}) {
    ChooseGroup(w, g);
    for (int i = 0; i < w.cmbEinbau.ListCount(); ++i) {
      w.cmbEinbau.SetListIndex(i);
      for (int j = 0; j < w.cmbTypen.ListCount(); ++j) {
        w.cmbTypen.SetListIndex(j);
        w.cmbTypen.SetFocus();
        ui::DoEvents();
        for (int tab : {1, 2, 0}) w.SSTab1.SetTab(tab);
      }
    }
  }
  SetLngLookupObserver(nullptr);
  std::string list;
  for (const auto& k : missing) list += k + " ";
  EXPECT_TRUE(missing.empty()) << list;
}

}  // namespace
