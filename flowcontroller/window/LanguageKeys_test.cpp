// The shipped language file must have a text for every key the program
// asks for: a missing one shows its bare key to the user. Keys are found
// two ways: written literally in the program's sources, and looked up
// while a whole session runs through the windows (keys built at run time).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "flowcontroller/window/TOPOSLIS_testutil.h"
#include "flowcontroller/window/EINSTELL.h"
#include "flowcontroller/window/frmErgebnis.h"
#include "flowcontroller/window/frmZUBEH.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmAbout.h"
#include "foundation/frmCSVEx.h"
#include "foundation/frmSort.h"
#include "foundation/frmText.h"
#include "foundation/lngkeys_testutil.h"
#include "platform/forms_input.h"
#include "platform/help.h"
#include "platform/os.h"
#include "platform/printer.h"

namespace {

namespace fs = std::filesystem;
using lngkeys::Listed;
using lngkeys::Lower;
using vcx::VCX_DIM;

constexpr const char* kFile = SUITE_DATA_DIR "/VCXDIM.LNG";

// A text meant as a key: an identifier, or a sort token such as "06sor".
bool LooksLikeKey(const std::string& s) {
  static const std::regex identifier("[A-Za-z0-9][A-Za-z0-9_]*[A-Za-z][A-Za-z0-9_]*");
  return std::regex_match(s, identifier);
}

// Looked up without needing a text: the units "Pa" and "mm", which read
// the same in every language, and the hidden result column X, which is
// offered for no sort.
bool MayBeMissing(const std::string& key) { return key == "Pa" || key == "mm" || key == "sorX"; }

TEST(VcxLanguageKeys, NoTwoKeysDifferOnlyInCase) {
  size_t entries = 0;
  const auto clashes = lngkeys::KeysDifferingOnlyInCase(kFile, &entries);
  ASSERT_GT(entries, 100u);
  EXPECT_TRUE(clashes.empty()) << Listed(clashes);
}

TEST(VcxLanguageKeys, EveryKeyWrittenInTheSourcesHasAText) {
  const std::set<std::string> shipped = lngkeys::ShippedKeys(kFile);
  ASSERT_GT(shipped.size(), 100u);
  // Literal keys handed to the lookups and message boxes, design captions
  // and tips, tab captions, list items and the keys of the web links.
  const std::regex uses(
      R"re((?:LngText\w*\(|ShowInfo\(|OpenWebLinkOfKey\(|OpenLink\(|\.caption = |\.toolTipText = |SetCaption\(|SetToolTipText\(|SetTabCaption\(\d+, |AddItem\(|ExplainKey\(|positionCaption = )"([^"\\]*)"(?!\s*\+))re");
  size_t files = 0;
  const auto missing = lngkeys::LiteralKeysWithoutText(
      fs::path(TESTDATA_DIR).parent_path().parent_path(), uses, shipped,  // flowcontroller/
      [](const std::string& k) { return LooksLikeKey(k) && !MayBeMissing(k); }, files);
  ASSERT_GT(files, 30u);
  EXPECT_TRUE(missing.empty()) << "keys without a text in data/VCXDIM.LNG:" << Listed(missing);
}

class VcxLanguageKeysSession : public vcxtest::VcxStoreTest {
 protected:
  void SetUp() override {
    VcxStoreTest::SetUp();
    os::SetShellOpenForTesting([](const std::string&) { return os::kShellOk; });
    ui::SetHelpHookForTesting([](const std::string&, const std::string&, int) { return true; });
    gfx::SetQueuesForTesting({}, "");
    gfx::SetPdfFolder(dir.Mkdir("pdf"));
    SetLngLookupObserver([this, texts = lngkeys::ShippedKeys(kFile, true)](const std::string& key, bool found) {
      if (!found && LooksLikeKey(key) && !MayBeMissing(key) && !texts.count(key)) missing_.emplace(key, "looked up");
    });
  }
  void TearDown() override {
    SetLngLookupObserver({});
    os::SetShellOpenForTesting({});
    ui::SetHelpHookForTesting({});
    gfx::SetPdfFolder("");
    if (vcx::frmErgebnis* f = ui::LoadedDefault<vcx::frmErgebnis>()) ui::Unload(*f);
    VcxStoreTest::TearDown();
  }
  static void Calculate(VCX_DIM& w, const std::string& flow, const std::string& dP, const std::string& width) {
    ui::user::ClickTab(w.SSTab1, 1);
    for (int i = 0; i < 7; ++i) w.Text1[i].SetText("");
    w.Text1[0].SetText(flow);
    w.Text1[1].SetText(dP);
    w.Text1[5].SetText(width);
    ui::user::Click(w.cmdCALC);
    ASSERT_GT(w.FGErgebnis.Rows(), 2);
    ui::user::ClickCell(w.FGErgebnis, 2, 1);
  }
  static int RowOf(VCX_DIM& w, const std::string& number) {
    for (int r = w.FGPoslist.FixedRows(); r < w.FGPoslist.Rows(); ++r)
      if (w.FGPoslist.TextMatrix(r, 0) == number) return r;
    return -1;
  }
  std::map<std::string, std::string> missing_;
};

TEST_F(VcxLanguageKeysSession, EveryKeyLookedUpDuringASessionHasAText) {
  WriteProject();
  VCX_DIM& w = Start();
  for (int i = 0; i < vcx::kInputFieldCount; ++i) ui::user::Focus(w.Text1[i]);

  // A calculation of a controller with factory settings, every display of
  // its matrix, its sort orders and its octave levels.
  ChooseType(w, vcx::kXPpro);
  Calculate(w, "400", "100", "");
  for (int c = 0; c < w.FGSizes.Cols(); ++c) ui::user::ClickCell(w.FGSizes, 1, c);
  ui::user::ClickCell(w.FGSizes, 1, 0, ui::vbRightButton);
  for (int i = 0; i < w.cmbDarst.ListCount(); ++i) ui::user::SelectItem(w.cmbDarst, i);
  ui::user::SelectItem(w.cmbDarst, 0);
  for (int c = 1; c < w.FGErgebnis.Cols(); ++c) ui::user::ClickCell(w.FGErgebnis, 0, c);
  ui::TestFrontEnd().ExpectModal("frmSort", [](ui::Form& f) { ui::user::Click(static_cast<frmSort&>(f).Command1); });
  ui::user::Click(w.mnuSort);
  ui::user::ClickCell(w.FGErgebnis, 2, 1);
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::Click(w.cmdTOerg);
  ui::user::Click(ui::Default<vcx::frmErgebnis>().cmdCancel);
  ui::TestFrontEnd().ExpectMsgBox("[Hz]");
  ui::user::Click(w.mnuRelPg);

  // Stored with a factory setting, the data sheet printed.
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& s = static_cast<vcx::TOPOSLIS&>(f);
    ui::user::Click(s.chkSettings);
    ASSERT_GT(s.cmbMode.ListCount(), 1);
    ui::user::SelectItem(s.cmbMode, 1);
    s.txtPos.SetText("01.003");
    ui::user::Click(s.cmdNorm);
  });
  ui::user::Click(w.cmdToPos);
  ASSERT_NE(IniGetValue("VCX000", "Einstellung", "", 0, project), "") << "stored with its factory setting";
  ui::user::ClickCell(w.FGErgebnis, 2, 1);
  ui::user::Click(w.cmdPrint);

  // An accessory stored for a mounting controller.
  ChooseType(w, vcx::kXTL1);
  Calculate(w, "150", "100", "125=");
  ui::user::ClickTab(w.SSTab1, 0);
  ui::TestFrontEnd().ExpectModal("frmZUBEH", [](ui::Form& f) {
    auto& z = static_cast<vcx::frmZUBEH&>(f);
    z.txtAnzKla.SetText("12");
    ui::user::Click(z.cmdSave[1]);
    z.txtPos.SetText("");
    ui::TestFrontEnd().ExpectMsgBox("Falsche Positionsnummer");
    ui::user::Click(z.cmdSave[0]);
    ui::user::Click(z.cmdDone);
  });
  ui::user::Click(w.cmdAddOn);
  ASSERT_EQ(IniGetValue("VCX001", "BEST", "", 0, project), "XTL1-00-BK10") << "the accessory is stored";

  // The positions: loaded back, the list printed and exported, a text,
  // one deleted.
  ui::user::ClickTab(w.SSTab2, 1);
  const int controller = RowOf(w, "01.003");
  ASSERT_GE(controller, 0);
  w.FGPoslist.SetRow(controller);
  w.FGPoslist_DblClick();
  ui::user::ClickTab(w.SSTab2, 1);
  const int accessory = RowOf(w, "01.004");
  ASSERT_GE(accessory, 0);
  w.FGPoslist.SetRow(accessory);
  ui::TestFrontEnd().ExpectModal("frmZUBEH", [](ui::Form& f) { ui::user::Click(static_cast<vcx::frmZUBEH&>(f).cmdDone); });
  w.FGPoslist_DblClick();
  ui::user::ClickTab(w.SSTab2, 1);
  ui::user::Click(w.cmdpripos);
  ui::TestFrontEnd().ExpectSaveDialog(dir / "EXPORT.CSV");
  ui::TestFrontEnd().ExpectModal("frmCSVEx", [](ui::Form& f) { ui::user::Click(static_cast<frmCSVEx&>(f).cmdOK); });
  ui::user::Click(w.mnuCSVExport);
  w.FGPoslist.SetRow(RowOf(w, "01.003"));
  ui::TestFrontEnd().ExpectModal("frmText", [](ui::Form& f) { ui::user::Click(static_cast<frmText&>(f).cmdCancel); });
  ui::user::Click(w.cmdText);
  w.FGPoslist.SetRow(RowOf(w, "01.004"));
  ui::TestFrontEnd().ExpectMsgBox("01.004", ui::vbYes);
  ui::user::Click(w.cmddelpos);

  // The limits dialog, and every other menu entry.
  Calculate(w, "150", "100", "125=");
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    ui::user::Click(static_cast<vcx::TOPOSLIS&>(f).cmdCancel);
  });
  ui::user::Click(w.mnuToPos);
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& f) { ui::user::Click(static_cast<vcx::EINSTELL&>(f).Command1); });
  ui::user::Click(w.mnuOptions);
  for (int i = 1; i <= w.mnuKat.UBound(); ++i) {
    if (!w.mnuKat.Exists(i) || !w.mnuKat[i].Visible()) continue;
    ui::TestFrontEnd().ExpectMsgBox("");  // the sample installation has no handbooks
    ui::user::Click(w.mnuKat[i]);
  }
  ui::user::Click(w.mnuLGND);
  ui::user::Click(w.mnuVTMT);
  ui::user::Click(w.mnuwww);
  ui::user::Click(w.mnuOnlDocs);
  // The program folder holds no help file.
  for (ui::Menu* m : {&w.mnuInhalt, &w.mnuIndex}) {
    ui::TestFrontEnd().ExpectMsgBox("nicht gefunden");
    ui::user::Click(*m);
  }
  ui::TestFrontEnd().ExpectModal("frmAbout", [](ui::Form& f) { f.Hide(); });
  ui::user::Click(w.mnuAbout);
  ui::user::Click(w.mnuDelIn);
  ui::user::Click(w.mnuQuit);
  EXPECT_TRUE(missing_.empty()) << "keys without a text in data/VCXDIM.LNG:" << Listed(missing_);
}

}  // namespace
