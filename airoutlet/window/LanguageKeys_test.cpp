// The shipped language file must have a text for every key the program
// asks for: a missing one shows its bare key to the user. Keys are found
// two ways: written literally in the program's sources, and looked up
// while a session runs through the windows (keys built at run time).
#include <gtest/gtest.h>

#include "foundation/lngkeys_testutil.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/TOPOSLIS.h"
#include "airoutlet/window/arx_testutil.h"
#include "airoutlet/window/EINSTELL.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmCSVEx.h"
#include "foundation/frmSort.h"
#include "foundation/frmText.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/timers.h"

namespace {

using lngkeys::Listed;
using lngkeys::Lower;
using lngkeys::ReadAll;

namespace fs = std::filesystem;

std::set<std::string> ShippedKeys(bool values = false) {
  return lngkeys::ShippedKeys(SUITE_DATA_DIR "/ARX_DIM.LNG", values);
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

}  // namespace

// The lookup ignores case and takes the first entry: a second key that
// differs only in case is never read, whatever its text.
TEST(LanguageKeys, NoTwoKeysDifferOnlyInCase) {
  size_t entries = 0;
  const auto clashes = lngkeys::KeysDifferingOnlyInCase(SUITE_DATA_DIR "/ARX_DIM.LNG", &entries);
  ASSERT_GT(entries, 100u);
  EXPECT_TRUE(clashes.empty()) << Listed(clashes);
}

TEST(LanguageKeys, EveryKeyWrittenInTheSourcesHasAText) {
  const std::set<std::string> shipped = ShippedKeys();
  ASSERT_GT(shipped.size(), 100u);
  // Literal keys handed to the lookups, design captions and tips, tab
  // captions and the items of the lists the load translates.
  const std::regex uses(
      R"re((?:LngText\w*\(|\.caption = |\.toolTipText = |SetTabCaption\(\d+, |AddItem\()"([^"\\]*)"(?!\s*\+))re");
  size_t files = 0;
  const auto missing = lngkeys::LiteralKeysWithoutText(
      fs::path(TESTDATA_DIR).parent_path().parent_path(), uses, shipped,  // airoutlet/
      LooksLikeKey, files);
  ASSERT_GT(files, 10u);
  EXPECT_TRUE(missing.empty()) << "keys without a text in data/ARX_DIM.LNG:" << Listed(missing);
}

class LanguageKeysSession : public ArxTest {
 protected:
  void SetUp() override {
    ArxTest::SetUp();
    fs::copy_file(SUITE_DATA_DIR "/ARX_DIM.LNG", dir / "ARX_DIM.LNG", fs::copy_options::overwrite_existing);
    gfx::SetQueuesForTesting({}, "");
    gfx::SetPdfFolder(dir.Mkdir("pdf"));
    os::SetShellOpenForTesting([](const std::string&) { return os::kShellOk; });
    // A window translated again looks up its texts: those are no keys.
    SetLngLookupObserver([this, texts = ShippedKeys(true)](const std::string& key, bool found) {
      if (!found && LooksLikeKey(key) && !MayBeMissing(key) && !texts.count(key)) missing_.emplace(key, "looked up");
    });
  }
  void TearDown() override {
    SetLngLookupObserver({});
    os::SetShellOpenForTesting({});
    gfx::SetPdfFolder("");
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
  // The sheet of the stored row, then the list and its export.
  w.FGErgebnis.SetRow(2);
  ui::user::Click(w.cmdPrint);
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::Click(w.cmdpripos);
  w.FGPosList.SetRow(w.FGPosList.FixedRows());
  ui::user::Click(w.cmdText);
  ui::user::Click(ui::Default<frmText>().cmdCancel);
  ui::TestFrontEnd().ExpectSaveDialog(dir / "EXPORT.CSV");
  ui::TestFrontEnd().ExpectModal("frmCSVEx", [](ui::Form& f) {
    ui::user::Click(static_cast<frmCSVEx&>(f).cmdOK);
  });
  w.mnuCSVExport_Click();
  ui::user::ClickTab(w.SSTab1, 0);
  // Settings, sort order, octave levels, links, help and about.
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& f) {
    auto& d = static_cast<EINSTELL&>(f);
    ui::user::ClickTab(d.SSTab1, 1);
    ui::user::ClickTab(d.SSTab1, 0);
    ui::user::Click(d.Command1);
  });
  w.mnuOptions_Click();
  ui::PostEvent([] { ui::user::Click(ui::LoadedDefault<frmSort>()->Command1); });
  w.mnuSort.Click();
  w.FGErgebnis.SetRow(2);
  ui::TestFrontEnd().ExpectMsgBox("63 [Hz]");
  w.mnuRelPg_Click();
  w.mnuwww_Click();
  w.mnuOnlDocs_Click();
  w.mnuABOUT_Click();
  // A request with a room, its sheet with the plan, and extract air.
  ui::user::ClickTab(w.SSTab2, 1);
  w.Text2[0].SetText("10");
  w.Text2[1].SetText("5");
  w.Text2[2].SetText("3");
  w.Text2_LostFocus(2);
  ui::user::Focus(w.Text2[6]);
  ui::user::Type(w.Text2[6], "4");
  ui::user::ClickTab(w.SSTab2, 2);
  ui::user::Click(w.cmdCALC);
  ASSERT_GE(w.FGErgebnis.Rows(), 3);
  w.FGErgebnis.SetRow(2);
  ui::user::Click(w.cmdPrint);
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::Click(w.optAb);
  ui::user::ClickTab(w.SSTab2, 2);
  ui::user::Click(w.cmdCALC);
  EXPECT_TRUE(missing_.empty()) << "keys without a text in data/ARX_DIM.LNG:" << Listed(missing_);
}
