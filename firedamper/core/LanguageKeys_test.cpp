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
#include "firedamper/installation/frmWand.h"
#include "firedamper/installation/frmZUBEH.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmAbout.h"
#include "foundation/frmCSVEx.h"
#include "foundation/frmLGND.h"
#include "foundation/frmLegal.h"
#include "foundation/frmSort.h"
#include "foundation/frmText.h"
#include "foundation/modIniIO.h"
#include "platform/forms_input.h"
#include "platform/help.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/vbstring.h"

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
  // tips (also those set before a translation, as the notices' keys), tab
  // captions and the items of the lists the load translates.
  const std::regex uses(
      R"re((?:LngText\w*\(|ShowInfo\(|ShowNotice\((?:"\w+", )?|\.caption = |\.toolTipText = |SetCaption\(|SetToolTipText\(|notice\.Text1\.SetText\(|SetTabCaption\(\d+, |AddTab\(0, "", |AddItem\()"([A-Za-z][A-Za-z0-9_]*)"(?!\s*\+))re");
  size_t files = 0;
  const auto missing = lngkeys::LiteralKeysWithoutText(
      fs::path(TESTDATA_DIR).parent_path().parent_path(), uses, shipped,  // firedamper/
      [](const std::string& k) { return !PlainText(k); }, files);
  ASSERT_GT(files, 10u);
  EXPECT_TRUE(missing.empty()) << "keys without a text in data/FDXDIM.LNG:" << Listed(missing);
}

// The lookup ignores case: two keys that differ only in case are one key,
// and the second text is never shown.
TEST(FdxLanguageKeys, NoTwoKeysDifferOnlyInCase) {
  size_t entries = 0;
  const auto clashes = lngkeys::KeysDifferingOnlyInCase(SUITE_DATA_DIR "/FDXDIM.LNG", &entries);
  ASSERT_GT(entries, 100u);
  EXPECT_TRUE(clashes.empty()) << Listed(clashes);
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

// ---- A whole session -----------------------------------------------------------------

class FdxSessionKeys : public FdxTest {
 protected:
  void SetUp() override {
    FdxTest::SetUp();
    gfx::SetQueuesForTesting({}, "");
    gfx::SetPdfFolder(dir.Mkdir("pdf"));
    os::SetShellOpenForTesting([](const std::string&) { return os::kShellOk; });
    ui::SetHelpHookForTesting([](const std::string&, const std::string&, int) { return true; });
    static const std::regex identifier("[A-Za-z][A-Za-z0-9_]*");
    // A window translated again looks up its texts: those are no keys.
    SetLngLookupObserver([this, texts = ShippedKeys(true)](const std::string& key, bool found) {
      ++lookups_;
      if (!found && std::regex_match(key, identifier) && !PlainText(key) && !texts.count(key))
        missing_.emplace(key, step_);
    });
  }
  void TearDown() override {
    SetLngLookupObserver(nullptr);
    ui::SetHelpHookForTesting({});
    os::SetShellOpenForTesting({});
    gfx::SetPdfFolder("");
    ui::TestFrontEnd().Reset();
    FdxTest::TearDown();
  }
  size_t Pdfs() const {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(dir / "pdf")) n += e.path().extension() == ".pdf";
    return n;
  }
  static int RowOf(ui::FlexGrid& g, int col, const std::string& text) {
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
      if (g.TextMatrix(r, col) == text) return r;
    return -1;
  }
  // A user's session through every window, as far as it goes.
  void Session();
  std::map<std::string, std::string> missing_;  // key, the step that asked for it
  std::string step_;
  size_t lookups_ = 0;
};

TEST_F(FdxSessionKeys, EveryKeyLookedUpDuringAWholeSessionHasAText) {
  try {
    Session();
  } catch (const std::exception& e) {
    FAIL() << "the session stopped at \"" << step_ << "\": " << e.what();
  }
  for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
  EXPECT_GT(lookups_, 500u);
  EXPECT_TRUE(missing_.empty()) << "keys without a text in data/FDXDIM.LNG:" << Listed(missing_);
}

void FdxSessionKeys::Session() {
  ui::ScriptedFrontEnd& person = ui::TestFrontEnd();
  step_ = "start";
  FDX_DIM& w = Start();

  // Printing before any calculation is refused.
  step_ = "print without a result";
  person.ExpectMsgBox("");
  ui::user::Click(w.cmdPrint);

  step_ = "calculation";
  ui::user::ClickTab(w.SSTab1, 2);
  w.Text1[0].SetText("2000");
  ui::user::Click(w.cmdCALC);
  ui::DoEvents();
  ASSERT_GT(w.FGErgebnis.Rows(), w.FGErgebnis.FixedRows()) << "the calculation gave no rows";
  step_ = "result and size selection";
  ui::user::ClickCell(w.FGErgebnis, w.FGErgebnis.FixedRows(), 2);
  if (w.FGSizes.Rows() > 2 && w.FGSizes.Cols() > 2) ui::user::ClickCell(w.FGSizes, 1, 1);
  for (int d = 0; d < w.cmbDarst.ListCount(); ++d) ui::user::SelectItem(w.cmbDarst, d);
  ui::user::SelectItem(w.cmbDarst, 0);
  ui::user::ClickCell(w.FGErgebnis, w.FGErgebnis.FixedRows(), 2);
  const std::string width = w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 2);

  step_ = "sort";
  person.ExpectModal("frmSort", [](ui::Form& f) { ui::user::Click(static_cast<frmSort&>(f).Command1); });
  ui::user::Click(w.mnuSort);
  step_ = "sound listing";
  person.ExpectMsgBox("");
  ui::user::Click(w.mnuRelPg);

  step_ = "data sheet";
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::ClickCell(w.FGErgebnis, w.FGErgebnis.FixedRows(), 2);
  const size_t pdfs = Pdfs();
  ui::user::Click(w.cmdPrint);
  EXPECT_EQ(Pdfs(), pdfs + 1) << "the data sheet was not printed";

  step_ = "store";
  const int before = w.FGPoslist.Rows();
  person.ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& store = static_cast<fdx::TOPOSLIS&>(f);
    store.txtPos.SetText("01.077");
    ui::user::Click(store.cmdNorm);
  });
  ui::user::Click(w.cmdToPos);
  ASSERT_EQ(w.FGPoslist.Rows(), before + 1) << "the row was not stored";

  step_ = "accessories";
  ui::user::ClickTab(w.SSTab1, 1);
  if (w.cmdZubeh.Enabled()) {
    person.ExpectModal("frmZUBEH", [&](ui::Form& f) {
      auto& z = static_cast<fdx::frmZUBEH&>(f);
      ui::user::Click(z.chkwiemain);
      ui::user::Click(z.chkwiemain);
      z.txtPos.SetText("01.078");
      for (size_t kind = 0; kind < z.RowOfKind.size(); ++kind) {
        const int row = z.RowOfKind[kind];
        if (row < 0) continue;
        z.txtANZ[row].SetText("1");
        if (z.cmdSave[row].Enabled()) {
          ui::user::Click(z.cmdSave[row]);
          break;
        }
      }
      if (z.Visible()) ui::user::Click(z.cmdDone);
    });
    ui::user::Click(w.cmdZubeh);
  }
  EXPECT_GE(w.FGPoslist.Rows(), before + 2) << "no accessory was stored";

  step_ = "load the stored positions";
  ui::user::ClickTab(w.SSTab2, 1);
  const int damperRow = RowOf(w.FGPoslist, 0, "01.077");
  ASSERT_GE(damperRow, 0);
  ui::user::DblClickCell(w.FGPoslist, damperRow, 0);
  ui::DoEvents();
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 2), width) << "the stored size is not selected again";
  const int accessoryRow = RowOf(w.FGPoslist, 0, "01.078");
  ASSERT_GE(accessoryRow, 0);
  {
    // The load calculated again and shows the results.
    ui::user::ClickTab(w.SSTab2, 1);
    person.ExpectModal("frmZUBEH", [](ui::Form& f) { ui::user::Click(static_cast<fdx::frmZUBEH&>(f).cmdDone); });
    ui::user::DblClickCell(w.FGPoslist, accessoryRow, 0);
    ui::DoEvents();
  }

  step_ = "position text";
  ui::user::ClickTab(w.SSTab2, 1);
  ui::user::ClickCell(w.FGPoslist, RowOf(w.FGPoslist, 0, "01.077"), w.FGPoslist.FixedCols());
  person.ExpectModal("frmText", [](ui::Form& f) { ui::user::Click(static_cast<frmText&>(f).cmdCancel); });
  ui::user::Click(w.cmdText);

  step_ = "position list print and export";
  const size_t listPdfs = Pdfs();
  ui::user::Click(w.cmdpripos);
  EXPECT_EQ(Pdfs(), listPdfs + 1) << "the position list was not printed";
  person.ExpectSaveDialog(dir / "EXPORT.CSV");
  person.ExpectModal("frmCSVEx", [](ui::Form& f) { ui::user::Click(static_cast<frmCSVEx&>(f).cmdOK); });
  ui::user::Click(w.mnuCSVExport);
  EXPECT_TRUE(fs::exists(dir / "EXPORT.CSV"));

  step_ = "delete a position";
  w.FGPoslist.SetRow(RowOf(w.FGPoslist, 0, "01.077"));
  person.ExpectMsgBox("", ui::vbYes);
  ui::user::Click(w.cmddelpos);

  step_ = "wall designer";
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::ClickTab(w.SSTab1, 0);
  ChooseSituation(w, 2);
  ChooseType(w, 24);
  const size_t wallPdfs = Pdfs();
  person.ExpectModal("frmLegal", [](ui::Form& f) { ui::user::Click(static_cast<frmLegal&>(f).cmdOK); });
  person.ExpectModal("frmWand", [](ui::Form& f) {
    auto& d = static_cast<frmWand&>(f);
    ui::user::Click(d.chkSymm);
    // The sheet's second page and each of its drawings.
    ui::user::ClickTab(d.SSTab1, 1);
    for (int i : d.Option1.Indexes())
      if (d.Option1[i].Visible() && d.Option1[i].Enabled()) ui::user::Click(d.Option1[i]);
    ui::user::ClickTab(d.SSTab1, 0);
    ui::user::Click(d.cmdPrint);
    ui::user::Click(d.cmdHelp);
    ui::user::Click(d.cmdOK);
  });
  // The item is never shown; the program's callers run its command.
  w.mnuWallHelp.Click();
  EXPECT_GT(Pdfs(), wallPdfs) << "the installation sheet was not printed";

  step_ = "menus and their dialogs";
  person.ExpectModal("EINSTELL", [](ui::Form& f) {
    auto& e = static_cast<fdx::EINSTELL&>(f);
    for (int tab = 1; tab <= 7; ++tab) ui::user::ClickTab(e.TabStrip1, tab);
    ui::user::Click(e.Command1);
  });
  ui::user::Click(w.mnuOptions);
  ui::user::Click(w.mnuLGND);
  person.ExpectModal("frmAbout", [](ui::Form& f) { f.Hide(); });
  ui::user::Click(w.mnuAbout);
  ui::user::Click(w.mnuwww);
  ui::user::Click(w.mnuOnlDocs);
  for (int i : w.mnuKat.Indexes()) {
    person.ExpectMsgBox("");  // a handbook the folder does not hold is reported
    w.mnuKat_Click(i);
  }
  step_ = "delete the inputs";
  ui::user::Click(w.mnuDelIn);
}

}  // namespace
