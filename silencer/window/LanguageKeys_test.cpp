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
#include "foundation/frmCSVEx.h"
#include "foundation/frmSort.h"
#include "foundation/frmText.h"
#include "platform/forms_input.h"
#include "platform/timers.h"
#include "foundation/lngkeys_testutil.h"
#include "silencer/window/SnxDialogs.h"
#include "silencer/window/TOPOSLIS.h"
#include "silencer/window/snx_testutil.h"
#include "platform/printer.h"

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

// The lookup ignores case and takes the first entry: a second key that
// differs only in case is never read, whatever its text.
TEST(LanguageKeys, NoTwoKeysDifferOnlyInCase) {
  size_t entries = 0;
  const auto clashes = lngkeys::KeysDifferingOnlyInCase(SUITE_DATA_DIR "/SNXDIM.LNG", &entries);
  ASSERT_GT(entries, 100u);
  EXPECT_TRUE(clashes.empty()) << Listed(clashes);
}

TEST(LanguageKeys, EveryKeyWrittenInTheSourcesHasAText) {
  const std::set<std::string> shipped = ShippedKeys();
  ASSERT_GT(shipped.size(), 100u);
  // Literal keys handed to the lookups and message boxes, design captions
  // and tips (also those the dialogs place through a local helper), tab
  // captions, list items and the keys of the web links.
  const std::regex uses(
      R"re((?:LngText\w*\(|ShowInfo\(|ShowInfoOwner\([^,;]+, |OpenWebLinkOfKey\(|\.caption = |\.toolTipText = |SetCaption\(|SetToolTipText\(|SetTabCaption\(\d+, |AddItem\(|\bcap\([^;"]*, )"([^"\\]*)"(?!\s*\+))re");
  size_t files = 0;
  const auto missing = lngkeys::LiteralKeysWithoutText(
      fs::path(TESTDATA_DIR).parent_path().parent_path(), uses, shipped,  // silencer/
      LooksLikeKey, files);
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
    gfx::SetQueuesForTesting({}, "");
    gfx::SetPdfFolder(dir.Mkdir("pdf"));
    SetLngLookupObserver([this, texts = ShippedKeys(true)](const std::string& key, bool found) {
      if (!found && LooksLikeKey(key) && !MayBeMissing(key) && !texts.count(key)) missing_.emplace(key, "looked up");
    });
  }
  void TearDown() override {
    SetLngLookupObserver({});
    os::SetShellOpenForTesting({});
    gfx::SetPdfFolder("");
    SnxTest::TearDown();
  }
  // Both pages of the options dialog: a fan refused, stored, copied and
  // deleted; the column presets; OK.
  static void WorkTheOptions() {
    snx::frmOptions& o = ui::Default<snx::frmOptions>();
    o.tbsOptions.SetSelectedIndex(2);
    ui::TestFrontEnd().ExpectMsgBox(LngText("msgFanName").substr(0, 8));
    ui::user::Click(o.Command1);
    o.txtFAN.SetText("Sprache 1");
    ui::TestFrontEnd().ExpectMsgBox(LngText("msgAllRel").substr(0, 8));
    ui::user::Click(o.Command1);
    for (int i = 0; i < 8; ++i) o.Text1[i].SetText("80");
    ui::user::Click(o.Command1);
    ui::TestFrontEnd().ExpectMsgBox("", ui::vbOK);  // the name is taken: overwrite
    ui::user::Click(o.Command1);
    ui::user::Click(o.cmdCopy);
    ui::user::Click(o.cmdRstFan);
    ui::TestFrontEnd().ExpectMsgBox("", ui::vbYes);
    ui::user::Click(o.cmdDelFAN);
    o.tbsOptions.SetSelectedIndex(1);
    ui::user::Click(o.cmdLikeDos);
    ui::user::Click(o.cmdStdval);
    ui::user::Click(o.cmdAllF);
    ui::user::Click(o.cmdOK);
  }
  std::map<std::string, std::string> missing_;
};

TEST_F(LanguageKeysSession, EveryKeyLookedUpDuringASessionHasAText) {
  snx::SNX_DIM& w = Start();
  // The fan list is written into the user's settings file.
  fs::create_directories(fs::path(gProgramIni).parent_path());
  for (int i = 0; i < 20; ++i) ui::user::Focus(w.Text1[i]);
  for (int i = 0; i < 5; ++i) ui::user::Click(w.mnuBrdr[i]);
  for (int i = 3; i >= 0; --i) ui::user::Click(w.mnuEinbau[i]);
  ui::user::Click(w.mnuTeilE);
  ui::user::Click(w.mnuTeilE);
  ui::user::Click(w.mnuLochBl);
  ui::user::Click(w.mnuGrMe);
  ui::user::Click(w.mnuGrMe);
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNoLine").substr(0, 10));
  ui::user::Click(w.mnuPossa);

  // A calculation against the octave requirement, its levels and details.
  w.cmbTyp.SetListIndex(0);
  w.cmbDick.SetListIndex(2);
  for (auto& [i, t] : std::vector<std::pair<int, std::string>>{{2, "10"}, {8, "5000"}, {13, "200"}, {14, "4"}})
    w.Text1[i].SetText(t);
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  w.FGErgebnis.SetRow(2);
  w.FGErgebnis_SelChange();
  ui::TestFrontEnd().ExpectMsgBox("63 [Hz]");
  ui::user::Click(w.mnuRelPg);
  ui::user::Click(w.cmdTOerg);
  ui::user::Click(ui::Default<snx::frmErgebnis>().lblCancel);
  w.FGErgebnis_MouseDown(1, 0, 30, 30);  // a header click sorts by its column

  // Stored, printed.
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& s = static_cast<snx::TOPOSLIS&>(f);
    s.txtPos.SetText("01.003");
    ui::user::Click(s.cmdNorm);
  });
  ui::user::Click(w.cmdToPos);
  w.FGErgebnis.SetRow(2);
  ui::user::Click(w.cmdPrint);

  // An inlet requirement: the fan estimated, then taken from the list.
  ui::user::Click(w.cmdToAnf);
  snx::frmAnforderung& req = ui::Default<snx::frmAnforderung>();
  const auto fanFromItsData = [&req] {
    ui::user::Type(req.txtVol, "5000");
    ui::user::Type(req.txtdP, "800");
    ui::user::Type(req.txtUPM, "1450");
    for (int i = req.Combo2.ListCount() - 1; i >= 0; --i) req.Combo2.SetListIndex(i);
    ui::user::Click(req.cmdCOPYFAN);
    ui::user::Type(req.txtLW, "45");
    ASSERT_TRUE(req.cmdOK.Enabled());
    ui::user::Click(req.cmdOK);
  };
  fanFromItsData();
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2) << "no size meets the inlet requirement";
  // The levels behind the first silencer as a new requirement.
  w.FGErgebnis.SetRow(2);
  w.FGErgebnis_SelChange();
  ui::user::Click(w.cmdTOerg);
  ui::user::Click(ui::Default<snx::frmErgebnis>().Command1);
  ui::user::Click(req.cmdCancel);
  ui::user::Click(w.cmdToAnf);
  fanFromItsData();
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2) << "no size meets the inlet requirement";
  w.FGErgebnis.SetRow(2);
  w.FGErgebnis_SelChange();
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& s = static_cast<snx::TOPOSLIS&>(f);
    s.txtPos.SetText("01.004");
    ui::user::Click(s.cmdAltM);
  });
  ui::user::Click(w.cmdToPos);
  w.FGErgebnis.SetRow(2);
  ui::user::Click(w.cmdPrint);

  // The positions: the list printed and exported, one loaded back, its
  // text, one deleted.
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::Click(w.cmdpripos);
  ui::TestFrontEnd().ExpectSaveDialog(dir / "EXPORT.CSV");
  ui::TestFrontEnd().ExpectModal("frmCSVEx", [](ui::Form& f) { ui::user::Click(static_cast<frmCSVEx&>(f).cmdOK); });
  ui::user::Click(w.mnuCSVExport);
  for (int r = w.FGPosList.FixedRows(); r < w.FGPosList.Rows(); ++r) {
    if (w.FGPosList.TextMatrix(r, 0) != "01.004") continue;
    w.FGPosList.SetRow(r);
    w.FGPoslist_DblClick();
    break;
  }
  EXPECT_FALSE(snx::RequirementOff) << "the stored requirement comes back";
  ui::user::ClickTab(w.SSTab1, 1);
  w.FGPosList.SetRow(w.FGPosList.FixedRows());
  ui::user::Click(w.cmdText);
  ui::user::Click(ui::Default<frmText>().cmdCancel);
  ui::TestFrontEnd().ExpectMsgBox("", ui::vbYes);
  ui::user::Click(w.cmddelpos);
  ui::user::ClickTab(w.SSTab1, 0);

  // Options with the fan list, the sort order, the menus' documents,
  // links and help.
  ui::user::Click(w.mnuOptions);
  WorkTheOptions();
  ui::PostEvent([] { ui::user::Click(ui::LoadedDefault<frmSort>()->Command1); });
  w.mnuSort.Click();  // not through a pump: the posted click is for the dialog it shows
  EXPECT_FALSE(w.mnuPriAnge.Enabled()) << "no offer list program here";
  // The program folder holds no catalogue documents and no help file.
  for (ui::Menu* m : {&w.mnuQN, &w.mnuVerW, &w.mnuInhalt, &w.mnuIndex}) {
    ui::TestFrontEnd().ExpectMsgBox("nicht gefunden");
    ui::user::Click(*m);
  }
  for (ui::Menu* m : {&w.mnuwww, &w.mnuOnlDocs, &w.mnuAbout}) ui::user::Click(*m);
  ui::TestFrontEnd().ExpectMsgBox("Eingaben", ui::vbCancel);
  ui::user::Click(w.mnuDelIn);
  ui::TestFrontEnd().ExpectMsgBox("Eingaben", ui::vbOK);
  ui::user::Click(w.cmdRst);
  // The series without housing, with U-caps, on its data sheet.
  w.cmbTyp.SetListIndex(1);
  ui::user::Click(w.mnuUkappen);
  w.Text1[2].SetText("10");
  w.Text1[8].SetText("5000");
  // A width that no thickness fills (the reset took the inlet requirement
  // with the boxes): the reasons why no size fits.
  w.Text1[13].SetText("200");
  w.Text1[14].SetText("4");
  w.Text1[15].SetText("1250=");
  ui::TestFrontEnd().ExpectMsgBox(LngText("ErrStart").substr(0, 10));
  ui::user::Click(w.cmdCALC);
  w.Text1[15].SetText("");
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  w.FGErgebnis.SetRow(2);
  ui::user::Click(w.cmdPrint);
  EXPECT_TRUE(missing_.empty()) << "keys without a text in data/SNXDIM.LNG:" << Listed(missing_);
}

}  // namespace
