// The shipped language file has a text for every key the main window looks
// up while it loads and while every offered type, situation and page is
// chosen: a missing one would show its bare key.
#include <gtest/gtest.h>

#include "foundation/lngkeys_testutil.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "firedamper/core/fdx_testutil.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/core/EINSTELL.h"
#include "firedamper/core/TOPOSLIS.h"
#include "foundation/SPRACHEN.h"
#include "platform/forms_input.h"

namespace {

using lngkeys::Listed;
using lngkeys::Lower;
using lngkeys::ReadAll;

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

namespace fs = std::filesystem;

std::set<std::string> ShippedKeys(bool values = false) {
  return lngkeys::ShippedKeys(SUITE_DATA_DIR "/FDXDIM.LNG", values);
}

TEST(FdxLanguageKeys, EveryKeyWrittenInTheSourcesHasAText) {
  const std::set<std::string> shipped = ShippedKeys();
  ASSERT_GT(shipped.size(), 100u);
  // Literal keys handed to the lookups and the boxes, design captions and
  // tips, tab captions and the items of the lists the load translates.
  const std::regex uses(
      R"re((?:LngText\w*\(|ShowInfo\(|ShowNotice\(|\.caption = |\.toolTipText = |SetTabCaption\(\d+, |AddTab\(0, "", |AddItem\()"([A-Za-z][A-Za-z0-9_]*)"(?!\s*\+))re");
  std::map<std::string, std::string> missing;
  const fs::path root = fs::path(TESTDATA_DIR).parent_path().parent_path();  // firedamper/
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& p = entry.path();
    const std::string name = p.filename().string();
    if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
    if (name.ends_with("_test.cpp") || name.find("testutil") != std::string::npos) continue;
    if (p.string().find("/testdata/") != std::string::npos || p.string().find("/demo/") != std::string::npos) continue;
    ++files;
    const std::string text = ReadAll(p);
    for (std::sregex_iterator it(text.begin(), text.end(), uses), end; it != end; ++it) {
      const std::string key = (*it)[1];
      if (!shipped.count(Lower(key)) && !PlainText(key)) missing.emplace(key, name);
    }
  }
  ASSERT_GT(files, 10u);
  std::string list;
  for (const auto& [key, where] : missing) list += "\n  " + key + "  (" + where + ")";
  EXPECT_TRUE(missing.empty()) << "keys without a text in data/FDXDIM.LNG:" << list;
}

TEST_F(FdxTest, EveryKeyTheStoreWindowAndTheLimitsLookUpHasAText) {
  // The limits' tips are texts already when the translation passes them.
  static const std::regex identifier("[A-Za-z][A-Za-z0-9_]*");
  std::set<std::string> missing;
  SetLngLookupObserver([&](const std::string& key, bool found) {
    if (!found && !PlainText(key) && std::regex_match(key, identifier)) missing.insert(key);
  });
  FDX_DIM& w = Start();
  OfferType(w, 30);  // with the length split
  fdx::TOPOSLIS& s = ui::Default<fdx::TOPOSLIS>();
  s.Show();
  ui::DoEvents();
  s.Hide();
  fdx::EINSTELL& e = ui::Default<fdx::EINSTELL>();
  e.Show();
  ui::DoEvents();
  for (int tab = 1; tab <= 7; ++tab) ui::user::ClickTab(e.TabStrip1, tab);
  e.Hide();
  SetLngLookupObserver(nullptr);
  std::string list;
  for (const auto& k : missing) list += k + " ";
  EXPECT_TRUE(missing.empty()) << list;
}

}  // namespace
