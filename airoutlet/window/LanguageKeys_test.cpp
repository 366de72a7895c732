// The shipped language file must have a text for every key the program
// asks for: a missing one shows its bare key to the user. Keys are found
// two ways: written literally in the program's sources, and looked up
// while a session runs through the windows (keys built at run time).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/TOPOSLIS.h"
#include "airoutlet/window/arx_testutil.h"
#include "foundation/SPRACHEN.h"
#include "platform/forms_input.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The keys of the [de] section of the shipped file.
std::set<std::string> ShippedKeys() {
  std::set<std::string> keys;
  std::istringstream in(ReadAll(SUITE_DATA_DIR "/ARX_DIM.LNG"));
  std::string line;
  bool inGerman = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      inGerman = line == "[de]";
      continue;
    }
    const size_t eq = line.find('=');
    if (inGerman && eq != std::string::npos && eq > 0) keys.insert(line.substr(0, eq));
  }
  return keys;
}

// A design text or looked-up text that is meant as a key: an identifier.
// Separators ("-"), empty tips and numbers are shown as they stand.
bool LooksLikeKey(const std::string& s) {
  static const std::regex identifier("[A-Za-z][A-Za-z0-9_]*");
  return std::regex_match(s, identifier);
}

// Keys whose absence the program expects: a RAL colour without a text
// keeps its built-in German name, and a result column without a sort
// caption is not offered for sorting.
bool MayBeMissing(const std::string& key) {
  static const std::regex ral("RAL[0-9]{4}");
  static const std::set<std::string> unsorted = {"sorTyp", "sorVar", "sorSiz", "sorStutNR", "sorNA", "sorNB", "sorH1"};
  return std::regex_match(key, ral) || unsorted.count(key) > 0;
}

std::string Listed(const std::map<std::string, std::string>& missing) {
  std::string out;
  for (const auto& [key, where] : missing) out += "\n  " + key + "  (" + where + ")";
  return out;
}

}  // namespace

TEST(LanguageKeys, EveryKeyWrittenInTheSourcesHasAText) {
  const std::set<std::string> shipped = ShippedKeys();
  ASSERT_GT(shipped.size(), 100u);
  // Literal keys handed to the lookups, design captions and tips, tab
  // captions and the items of the lists the load translates.
  const std::regex uses(
      R"re((?:LngText\w*\(|\.caption = |\.toolTipText = |SetTabCaption\(\d+, |AddItem\()"([^"\\]*)"(?!\s*\+))re");
  std::map<std::string, std::string> missing;
  const fs::path root = fs::path(TESTDATA_DIR).parent_path().parent_path();  // airoutlet/
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& p = entry.path();
    const std::string name = p.filename().string();
    if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
    if (name.ends_with("_test.cpp") || name.find("testutil") != std::string::npos) continue;
    if (p.string().find("/testdata/") != std::string::npos) continue;
    ++files;
    const std::string text = ReadAll(p);
    for (std::sregex_iterator it(text.begin(), text.end(), uses), end; it != end; ++it) {
      const std::string key = (*it)[1];
      if (LooksLikeKey(key) && !shipped.count(key)) missing.emplace(key, name);
    }
  }
  ASSERT_GT(files, 10u);
  EXPECT_TRUE(missing.empty()) << "keys without a text in data/ARX_DIM.LNG:" << Listed(missing);
}

class LanguageKeysSession : public ArxTest {
 protected:
  void SetUp() override {
    ArxTest::SetUp();
    fs::copy_file(SUITE_DATA_DIR "/ARX_DIM.LNG", dir / "ARX_DIM.LNG", fs::copy_options::overwrite_existing);
    SetLngLookupObserver([this](const std::string& key, bool found) {
      if (!found && LooksLikeKey(key) && !MayBeMissing(key)) missing_.emplace(key, "looked up");
    });
  }
  void TearDown() override {
    SetLngLookupObserver({});
    ArxTest::TearDown();
  }
  static void SelectOnly(ui::ListBox& l, const std::string& text) {
    for (int i = 0; i < l.ListCount(); ++i) l.SetSelected(i, l.List(i) == text);
  }
  std::map<std::string, std::string> missing_;
};

TEST_F(LanguageKeysSession, EveryKeyLookedUpDuringASessionHasAText) {
  ARX& w = Start();
  arxcalc::FillTypeList(w);
  ASSERT_GT(w.List1.ListCount(), 0);
  w.List1.SetSelected(0, true);
  ASSERT_GT(w.List2.ListCount(), 0);
  w.List2.SetSelected(0, true);
  for (int i = 0; i < w.List3.ListCount(); ++i) w.List3.SetSelected(i, true);
  ui::user::ClickTab(w.SSTab2, 1);
  ui::user::ClickTab(w.SSTab2, 2);
  for (auto& [i, t] : std::vector<std::pair<int, std::string>>{{3, "1"}, {4, "1"}, {5, "2"}, {6, "300"}})
    w.Text1[i].SetText(t);
  ui::user::Click(w.cmdCALC);
  ASSERT_GE(w.FGErgebnis.Rows(), 3);
  w.FGErgebnis.SetRow(2);
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& s = static_cast<TOPOSLIS&>(f);
    s.txtPos.SetText("01.003");
    ui::user::Click(s.cmdNorm);
  });
  w.Command3_Click();
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::ClickTab(w.SSTab1, 0);
  EXPECT_TRUE(missing_.empty()) << "keys without a text in data/ARX_DIM.LNG:" << Listed(missing_);
}
