// The shipped language file must have a text for every key LVXDIM asks
// for: a missing one shows its bare key to the user. Keys are found two
// ways: written literally in the program's sources, and looked up while a
// whole session runs through the windows (keys built at run time: the
// reasons of a calculation, sort captions, air directions, mountings,
// actuators, setting names, tool tips).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "foundation/ListPrint.h"
#include "foundation/ListPrint_testutil.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmAbout.h"
#include "foundation/frmCSVEx.h"
#include "foundation/frmSort.h"
#include "foundation/frmText.h"
#include "foundation/lngkeys_testutil.h"
#include "foundation/program_testutil.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/window/EINSTELL.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "louvre/window/TOPOSLIS.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "platform/timers.h"
#include "testsupport/typing.h"

namespace {

namespace fs = std::filesystem;
using lngkeys::Listed;
using lngkeys::Lower;
using lngkeys::ReadAll;
using lvx::LVX_DIM;

const std::string kLanguageFile = SUITE_DATA_DIR "/LVXDIM.LNG";

// A text meant as a key: an identifier with at least one letter.
bool LooksLikeKey(const std::string& s) {
  static const std::regex identifier("[A-Za-z0-9][A-Za-z0-9_]*[A-Za-z][A-Za-z0-9_]*|[A-Za-z]");
  return std::regex_match(s, identifier);
}

// Captions that are their own text (units, the hidden column X, which has
// no sort caption) and the colour names, which fall back to the built-in
// register of RAL names.
bool MayBeMissing(const std::string& key) {
  return key == "Pa" || key == "mm" || key == "X" || key == "sorX" || key.rfind("RAL", 0) == 0;
}

TEST(LvxLanguageKeys, NoTwoKeysDifferOnlyInCase) {
  size_t entries = 0;
  const auto clashes = lngkeys::KeysDifferingOnlyInCase(kLanguageFile, &entries);
  ASSERT_GT(entries, 200u);
  EXPECT_TRUE(clashes.empty()) << Listed(clashes);
}

TEST(LvxLanguageKeys, EveryKeyWrittenInTheSourcesHasAText) {
  const std::set<std::string> shipped = lngkeys::ShippedKeys(kLanguageFile);
  ASSERT_GT(shipped.size(), 200u);
  // Literal keys handed to the lookups and message boxes, design captions
  // and tips, tab captions, list items, web links and the printed lines'
  // labels (the sheet's and the wall summary's helpers).
  const std::regex uses(
      R"re((?:LngText\w*\(|ShowInfo\w*\(|OpenLink\(|OpenWebLinkOfKey\(|\.caption = |\.toolTipText = |SetCaption\(|SetToolTipText\(|SetTabCaption\(\d+, |AddItem\(|\b(?:value|line|label|Padded|Keyed)\(|LabelKey\w*\s*=\s*)"([^"\\]*)"(?!\s*\+))re");
  size_t files = 0;
  const auto missing = lngkeys::LiteralKeysWithoutText(
      fs::path(TESTDATA_DIR).parent_path().parent_path(), uses, shipped,  // louvre/
      [](const std::string& k) { return LooksLikeKey(k) && !MayBeMissing(k); }, files);
  ASSERT_GT(files, 20u);
  EXPECT_TRUE(missing.empty()) << "keys without a text in data/LVXDIM.LNG:" << Listed(missing);
}

class LvxLanguageKeysSession : public ProgramFolderTest, protected listprinttest::PrintRecording {
 protected:
  LvxLanguageKeysSession() : ProgramFolderTest("LVXDIM", "lvxlng") {}
  void SetUp() override {
    SetUpProgramFolder({kLanguageFile, SUITE_DATA_DIR "/VTM_DIM.LNG", SUITE_DATA_DIR "/PLSAMPLE.DAT",
                        SUITE_DATA_DIR "/DEMO.VYD"},
                       "DEMO.VYD");
    // The catalogue folder with a handbook, the approval of QV and the
    // hygiene certificates, so that the document menus have entries.
    for (const char* f : {"KATALOG/LVXJAL_HB.PDF", "KATALOG/QV_HB.PDF", "KATALOG/QV_ZUL.PDF"})
      dir.Write(f, "%PDF-1.4\n");
    lvx::ResetLouvreSelection();
    lvx::gEingaben.clear();
    lvx::InstallLouvreWindows();
    StartRecording(dir.Mkdir("pdf"));
    listprint::SetSheetObserverForTesting(JobKeeper());
    os::SetShellOpenForTesting([this](const std::string& d) {
      opened_.push_back(d);
      // No program for the online documents: the program says so.
      return d == LngText("urldocs") ? os::kShellNoAssociation : os::kShellOk;
    });
    const std::set<std::string> texts = lngkeys::ShippedKeys(kLanguageFile, true);
    SetLngLookupObserver([this, texts](const std::string& key, bool found) {
      if (!found && LooksLikeKey(key) && !MayBeMissing(key) && !texts.count(key)) missing_.emplace(key, "looked up");
      asked_.insert(key);
    });
  }
  void TearDown() override {
    SetLngLookupObserver({});
    os::SetShellOpenForTesting({});
    if (lvx::TOPOSLIS* s = ui::LoadedDefault<lvx::TOPOSLIS>()) ui::Unload(*s);
    if (lvx::EINSTELL* d = ui::LoadedDefault<lvx::EINSTELL>()) ui::Unload(*d);
    if (LVX_DIM* w = ui::LoadedDefault<LVX_DIM>()) ui::Unload(*w);
    listprint::SetSheetObserverForTesting({});
    StopRecording();
    lvx::UninstallLouvreWindows();
    lvx::ResetLouvreSelection();
    lvx::gEingaben.clear();
    lvx::gLoadedSection.clear();
    SetLanguage("", "");
    TearDownProgramFolder();
  }
  LVX_DIM& Start() {
    if (lvx::LvxMain("-vy " + project) != 0) throw std::runtime_error("start failed");
    LVX_DIM* w = ui::LoadedDefault<LVX_DIM>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }
  // Every entry of a list chosen in turn, as far as a person can reach it.
  static void EveryEntry(ui::ComboBox& list) {
    if (!list.IsShown() || !list.Enabled()) return;
    for (int i = 0; i < list.ListCount(); ++i) ui::user::SelectItem(list, i);
  }
  // Every louvre and damper type of the group, each actuator of each
  // damper, every air direction, mounting and display of the matrix, and
  // every box of the pages focused (tips, ranges and steps in the status
  // line).
  static void WorkTheGroup(LVX_DIM& w, int group) {
    ui::user::ClickTab(w.SSTab1, 0);
    ui::user::Click(w.optDimGrp[group]);
    for (int i = 0; i < w.cmbWSGTyp.ListCount(); ++i) {
      w.cmbWSGTyp.SetListIndex(i);
      ui::user::Focus(w.cmbWSGTyp);
    }
    for (int i = 0; i < w.cmbJALTyp.ListCount(); ++i) {
      w.cmbJALTyp.SetListIndex(i);
      EveryEntry(w.cmbAntriebe);
      if (w.cmbAntriebe.Enabled()) ui::user::Focus(w.cmbAntriebe);
      EveryEntry(w.cmbLamLag);
    }
    if (w.chkSoFarb.Enabled()) {
      ui::user::Click(w.chkSoFarb);
      ui::user::Focus(w.imgCmbRAL);
      ui::user::Click(w.chkSoFarb);
    }
    for (int tab : {1, 2}) {
      if (!w.SSTab1.TabEnabled(tab)) continue;
      ui::user::ClickTab(w.SSTab1, tab);
      if (tab == 1) {
        EveryEntry(w.cmbAnbau2);
        EveryEntry(w.cmbAnbauart);
        EveryEntry(w.cmbLuRi2);
      } else {
        EveryEntry(w.cmbLuRi);
        EveryEntry(w.cmbAnbaut);
        for (int i = 0; i < lvx::kInputFieldCount; ++i) ui::user::Focus(w.Text1[i]);
      }
    }
  }
  // The best row of a calculation chosen; false when there is none.
  static bool Calculated(LVX_DIM& w) {
    ui::user::Click(w.cmdCALC);
    if (w.FGErgebnis.Rows() <= 2) return false;
    ui::user::ClickCell(w.FGErgebnis, 2, w.FGErgebnis.FixedCols());
    return true;
  }
  // The chosen row stored under `number` as kind N.
  static void Store(LVX_DIM& w, const std::string& number) {
    ui::TestFrontEnd().ExpectModal("TOPOSLIS", [number](ui::Form& f) {
      auto& s = static_cast<lvx::TOPOSLIS&>(f);
      testsupport::TypeOver(s.txtPos, number);
      testsupport::TypeOver(s.txtANZ, "2");
      ui::user::Click(s.cmdNorm);
    });
    ui::user::Click(w.cmdToPos);
  }
  std::map<std::string, std::string> missing_;
  std::set<std::string> asked_;
  std::vector<std::string> opened_;
};

TEST_F(LvxLanguageKeysSession, EveryKeyLookedUpDuringASessionHasAText) {
  LVX_DIM& w = Start();
  for (int group : {0, 1, 2}) WorkTheGroup(w, group);

  // A louvre: the request refused, the empty request declined, a failing
  // request with its reasons, then a real one with its matrix explained
  // cell by cell and its rows sorted by every column.
  WorkTheGroup(w, 0);
  ui::user::ClickTab(w.SSTab1, 2);
  w.cmbLuRi.SetListIndex(0);
  w.cmbDarst.SetListIndex(0);
  for (int i = 0; i < lvx::kInputFieldCount; ++i) w.Text1[i].SetText("");
  ui::TestFrontEnd().ExpectMsgBox("", ui::vbNo);  // no flow and no limit: calculate at the velocity limit?
  ui::user::Click(w.cmdCALC);
  w.Text1[0].SetText("1");
  ui::TestFrontEnd().ExpectMsgBox(vb::Left(LngText("txtRANGE"), 10));
  ui::user::Click(w.cmdCALC);
  w.Text1[0].SetText(std::to_string(static_cast<int>(w.InputMax[0])));
  w.Text1[5].SetText(w.FGSizes.TextMatrix(0, 1));
  w.Text1[6].SetText(w.FGSizes.TextMatrix(1, 0));
  ui::TestFrontEnd().ExpectMsgBox(LngText("errStart"));
  Calculated(w);
  w.Text1[5].SetText("");
  w.Text1[6].SetText("");
  w.Text1[0].SetText("2000");
  w.Text1[2].SetText("3");
  ASSERT_TRUE(Calculated(w));
  for (int r = 1; r < w.FGSizes.Rows(); ++r)
    for (int c = 1; c < w.FGSizes.Cols(); ++c) ui::user::ClickCell(w.FGSizes, r, c);
  for (int c = 1; c < w.FGErgebnis.Cols(); ++c) {
    double x = 0;
    for (int k = 0; k < c; ++k) x += w.FGErgebnis.ColWidth(k);
    w.FGErgebnis_MouseDown(ui::vbLeftButton, 0, x + 30, 30);
  }
  for (int i = 0; i < w.cmbDarst.ListCount(); ++i) {
    ui::user::Focus(w.cmbDarst);
    w.cmbDarst.SetListIndex(i);
  }
  w.cmbDarst.SetListIndex(0);
  if (w.chkEilli.Enabled()) ui::user::Click(w.chkEilli);
  ui::user::Click(w.mnuLGND);
  ASSERT_TRUE(Calculated(w));

  // Stored twice under one number: the second time the question, and
  // Cancel keeps the window open; the store refused while the results are
  // stale and without a row.
  Store(w, "02.001");
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& s = static_cast<lvx::TOPOSLIS&>(f);
    testsupport::TypeOver(s.txtPos, "02.001");
    ui::TestFrontEnd().ExpectMsgBox("02.001", ui::vbCancel);
    ui::user::Click(s.cmdNorm);
    ui::user::Click(s.cmdCancel);
  });
  ui::user::Click(w.mnuToPos);
  w.Text1[2].SetText("4");
  ui::TestFrontEnd().ExpectMsgBox(vb::Left(LngText("txtRecalculate"), 20));
  ui::user::Click(w.cmdToPos);
  ASSERT_TRUE(Calculated(w));
  ui::user::Click(w.cmdPrint);

  // A damper with its actuator, stored and printed.
  ui::user::ClickTab(w.SSTab1, 0);
  ui::user::Click(w.optDimGrp[1]);
  w.cmbJALTyp.SetListIndex(0);
  w.cmbAntriebe.SetListIndex(1);
  ui::user::Click(w.cmdGoOn);
  w.Text1[0].SetText("1200");
  w.Text1[2].SetText("");
  ASSERT_TRUE(Calculated(w));
  Store(w, "02.002");
  ui::user::Click(w.cmdPrint);

  // A combination and a louvre wall: the opening divided, a module taken
  // over, calculated, stored and printed with the wall's summary.
  for (int group : {2, 0}) {
    ui::user::ClickTab(w.SSTab1, 0);
    ui::user::Click(w.optDimGrp[group]);
    ui::user::Click(w.cmdGoOn);
    ASSERT_EQ(w.SSTab1.Tab(), 1);
    w.txtGesVol.SetText("3000");
    w.txtWidth.SetText("3000");
    w.txtHeight.SetText("1500");
    ui::user::Click(w.cmdCALC1);
    ASSERT_TRUE(w.IstWandAuslegung());
    ASSERT_GT(w.FGErgebnis.Rows(), 2) << "group " << group;
    ui::user::ClickCell(w.FGErgebnis, 2, w.FGErgebnis.FixedCols());
    Store(w, group == 2 ? "02.003" : "02.004");
    ui::user::Click(w.cmdPrint);
  }
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::Click(w.cmdRstPg2);

  // The positions: another program's refused, one loaded back, its text,
  // the list printed and exported, one deleted.
  ui::user::ClickTab(w.SSTab2, 1);
  ui::FlexGrid& list = w.FGPoslist;
  for (int r = list.FixedRows(); r < list.Rows(); ++r) ui::user::ClickCell(list, r, list.FixedCols());
  for (int r = list.FixedRows(); r < list.Rows(); ++r) {
    if (list.TextMatrix(r, 15).rfind("ARX", 0) != 0) continue;
    ui::TestFrontEnd().ExpectMsgBox(LngText("txtNotHere"));
    ui::user::DblClickCell(list, r, list.FixedCols());
    break;
  }
  for (int r = list.FixedRows(); r < list.Rows(); ++r) {
    if (list.TextMatrix(r, 0) != "02.004") continue;
    ui::user::DblClickCell(list, r, list.FixedCols());
    break;
  }
  EXPECT_TRUE(lvx::gPositionLoaded);
  ui::user::Click(w.cmdPrint);
  ui::user::ClickTab(w.SSTab2, 1);
  ui::user::ClickCell(list, list.FixedRows(), list.FixedCols());
  ui::TestFrontEnd().ExpectModal("frmText", [](ui::Form& f) { ui::user::Click(static_cast<frmText&>(f).cmdCancel); });
  ui::user::Click(w.cmdText);
  ui::user::Click(w.cmdpripos);
  ui::TestFrontEnd().ExpectSaveDialog(dir / "EXPORT.CSV");
  ui::TestFrontEnd().ExpectModal("frmCSVEx", [](ui::Form& f) { ui::user::Click(static_cast<frmCSVEx&>(f).cmdOK); });
  ui::user::Click(w.mnuCSVExport);
  EXPECT_TRUE(fs::exists(dir / "EXPORT.CSV"));
  for (int r = list.FixedRows(); r < list.Rows(); ++r) {
    if (list.TextMatrix(r, 0) != "02.003") continue;
    ui::user::ClickCell(list, r, list.FixedCols());
    ui::TestFrontEnd().ExpectMsgBox("02.003", ui::vbYes);
    ui::user::Click(w.cmddelpos);
    break;
  }

  // The limits dialog on every tab, a value out of its range, the reset
  // and OK; the sort dialog; the menus' documents, links and help.
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& f) {
    auto& d = static_cast<lvx::EINSTELL&>(f);
    for (int tab = 1; tab <= 4; ++tab) ui::user::ClickTab(d.TabStrip1, tab);
    ui::user::Focus(d.Text1[2]);
    d.Text1[2].SetText("1");
    ui::TestFrontEnd().ExpectMsgBox(vb::Left(LngText("txtRANGE"), 10));
    ui::user::Focus(d.Text1[3]);
    d.Text1[2].SetText("6");
    ui::user::Focus(d.Text1[3]);
    ui::user::Click(d.cmdreset);
    ui::user::Click(d.Command1);
  });
  ui::user::Click(w.mnuOptions);
  ui::PostEvent([] { ui::user::Click(ui::LoadedDefault<frmSort>()->Command1); });
  w.mnuSort.Click();  // not through a pump: the posted click is for the dialog it shows
  ASSERT_GT(w.mnuKat.Count(), 1);
  for (int i = 1; i < w.mnuKat.Count(); ++i) ui::user::Click(w.mnuKat[i]);
  ui::user::Click(w.mnuwww);
  ui::TestFrontEnd().ExpectMsgBox(vb::Left(LngText("lblnoHTML"), vb::InStr(LngText("lblnoHTML"), "%s") - 1));
  ui::user::Click(w.mnuOnlDocs);
  // The program folder holds no help file.
  for (ui::Menu* m : {&w.mnuInhalt, &w.mnuIndex}) {
    ui::TestFrontEnd().ExpectMsgBox("");
    ui::user::Click(*m);
  }
  ui::TestFrontEnd().ExpectModal("frmAbout", [](ui::Form& f) { ui::user::Click(static_cast<frmAbout&>(f).cmdOK); });
  ui::user::Click(w.mnuAbout);
  ui::user::Click(w.mnuDelIn);
  ui::user::Click(w.mnuVTMT);
  ui::user::Click(w.mnuQuit);
  EXPECT_EQ(ui::LoadedDefault<LVX_DIM>(), nullptr);

  EXPECT_TRUE(missing_.empty()) << "keys without a text in data/LVXDIM.LNG:" << Listed(missing_);
  // The keys built at run time were asked for.
  for (const char* key : {"errCALC3", "errStart", "errEnde", "sorVol", "lblSorted", "txtLuftRfAB", "txtAnbtMGF",
                          "txtmotF", "tltVS", "lblRANGE", "txtGesLW", "txtGapsize", "lblsuredp", "txtPDFOrt",
                          "txtPosLi", "lblSetVaa", "txtNotHere", "ErrPosUsed", "infRALcol", "txtLwa"})
    EXPECT_TRUE(asked_.count(key)) << key << " was not asked for";
}

}  // namespace
