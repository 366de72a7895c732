// The shipped language file must have a text for every key the program
// asks for: a missing one shows its bare key to the user. Keys are found
// two ways: written literally in the program's sources, and looked up
// while a session runs through the window (keys built at run time).
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "foundation/SPRACHEN.h"
#include "foundation/frmSort.h"
#include "platform/forms_input.h"
#include "platform/timers.h"
#include "foundation/lngkeys_testutil.h"
#include "silencer/window/snx_testutil.h"

namespace {

using lngkeys::Listed;
using lngkeys::Lower;
using lngkeys::ReadAll;

namespace fs = std::filesystem;

std::set<std::string> ShippedKeys(bool values = false) {
  return lngkeys::ShippedKeys(SUITE_DATA_DIR "/SNXDIM.LNG", values);
}

// A text meant as a key: an identifier, or a sort token such as "06sor".
bool LooksLikeKey(const std::string& s) {
  static const std::regex identifier("[A-Za-z0-9][A-Za-z0-9_]*[A-Za-z][A-Za-z0-9_]*");
  return std::regex_match(s, identifier);
}

// The result column X is not offered for sorting.
bool MayBeMissing(const std::string& key) { return key == "Xsor"; }

TEST(LanguageKeys, EveryKeyWrittenInTheSourcesHasAText) {
  const std::set<std::string> shipped = ShippedKeys();
  ASSERT_GT(shipped.size(), 100u);
  const std::regex uses(
      R"re((?:LngText\w*\(|ShowInfo\(|\.caption = |SetCaption\(|SetTabCaption\(\d+, |AddItem\()"([^"\\]*)"(?!\s*\+))re");
  std::map<std::string, std::string> missing;
  const fs::path root = fs::path(TESTDATA_DIR).parent_path().parent_path();  // silencer/
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& p = entry.path();
    const std::string name = p.filename().string();
    if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
    if (name.ends_with("_test.cpp") || name.find("testutil") != std::string::npos) continue;
    ++files;
    const std::string text = ReadAll(p);
    for (std::sregex_iterator it(text.begin(), text.end(), uses), end; it != end; ++it) {
      const std::string key = (*it)[1];
      if (LooksLikeKey(key) && !shipped.count(Lower(key))) missing.emplace(key, name);
    }
  }
  ASSERT_GT(files, 10u);
  EXPECT_TRUE(missing.empty()) << "keys without a text in data/SNXDIM.LNG:" << Listed(missing);
}

TEST(LanguageKeys, ListTextsHoldWhatTheProgramReadsOutOfThem) {
  SetLanguage("de", SUITE_DATA_DIR "/SNXDIM.LNG");
  EXPECT_EQ(LngText("lblQLM").rfind("QLM ", 0), 0u);
  EXPECT_EQ(LngText("lblQN").rfind("QN ", 0), 0u);
  EXPECT_NE(LngText("txt100").find("100"), std::string::npos);
  EXPECT_EQ(LngText("txt100").find("200"), std::string::npos);
  EXPECT_NE(LngText("txt200").find("200"), std::string::npos);
  EXPECT_NE(LngText("txt100200").find("100"), std::string::npos);
  EXPECT_NE(LngText("txt100200").find("200"), std::string::npos);
  for (const char* k : {"mnuKanal", "mnuFreiZu", "mnuFreiAb", "mnuGanzFr"})
    EXPECT_NE(LngText(k).find("\\t"), std::string::npos) << k;
}

class LanguageKeysSession : public SnxTest {
 protected:
  void SetUp() override {
    SnxTest::SetUp();
    os::SetShellOpenForTesting([](const std::string&) { return os::kShellOk; });
    SetLngLookupObserver([this, texts = ShippedKeys(true)](const std::string& key, bool found) {
      if (!found && LooksLikeKey(key) && !MayBeMissing(key) && !texts.count(key)) missing_.emplace(key, "looked up");
    });
  }
  void TearDown() override {
    SetLngLookupObserver({});
    os::SetShellOpenForTesting({});
    SnxTest::TearDown();
  }
  std::map<std::string, std::string> missing_;
};

TEST_F(LanguageKeysSession, EveryKeyLookedUpDuringASessionHasAText) {
  snx::SNX_DIM& w = Start();
  for (int i = 0; i < 20; ++i) ui::user::Focus(w.Text1[i]);
  for (int i = 0; i < 5; ++i) ui::user::Click(w.mnuBrdr[i]);
  for (int i = 3; i >= 0; --i) ui::user::Click(w.mnuEinbau[i]);
  ui::user::Click(w.mnuTeilE);
  ui::user::Click(w.mnuGrMe);
  ui::user::Click(w.mnuGrMe);
  w.cmbTyp.SetListIndex(1);
  w.cmbDick.SetListIndex(0);
  ui::TestFrontEnd().ExpectMsgBox("63 [Hz]");
  ui::user::Click(w.mnuRelPg);
  ui::TestFrontEnd().ExpectMsgBox("Ergebniszeile");
  ui::user::Click(w.mnuPossa);
  ui::TestFrontEnd().ExpectMsgBox("Eingaben", ui::vbCancel);
  ui::user::Click(w.mnuDelIn);
  ui::PostEvent([] { ui::user::Click(ui::LoadedDefault<frmSort>()->Command1); });
  w.mnuSort.Click();  // not through a pump: the posted click is for the dialog it shows
  ui::user::Click(w.mnuwww);
  ui::user::Click(w.mnuOnlDocs);
  ui::user::Click(w.mnuAbout);
  w.cmdTOerg_Click();
  ui::user::Click(w.cmdToAnf);
  ui::user::Click(w.mnuOptions);
  EXPECT_TRUE(missing_.empty()) << "keys without a text in data/SNXDIM.LNG:" << Listed(missing_);
}

}  // namespace
