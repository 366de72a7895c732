// Bringing a stored position back into the window, and the position
// list's own behaviour: GAEB order, reordering by drag and drop, keys,
// status text and the Ctrl shortcuts.
#include <fstream>
#include <sstream>

#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosNr.h"
#include "platform/codec.h"
#include "platform/fileio.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "silencer/engine/SilencerSettings.h"
#include "silencer/window/TOPOSLIS.h"
#include "silencer/window/snx_testutil.h"

namespace {

using snx::SNX_DIM;
using snx::TOPOSLIS;

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << codec::Utf8ToCp1252(text);
}

// The twenty field texts of a request that a calculation answers: volume
// flow 5000, gap 200, 4 splitters, width 1200 fixed.
const char* kFields = ",,,,,,,,5000,,,,,200,4,,,,1,01.009,";

std::string Section(const std::string& name, const std::string& number, const std::string& eingaben,
                    const std::string& sort, const std::string& more = "") {
  return "[" + name + "]\r\nVersion=V1.0\r\nPosition=" + number + "^N\r\nAnzahl=3\r\nTyp=QLM\r\nKD=100\r\nKA=4\r\n"
         "Sp=200\r\nBm=1200\r\nHm=600\r\nLm=1000\r\nSORT=" + sort + "\r\nEingaben=" + eingaben +
         "\r\nBEST=QLM100-4-1200-600-1000---\r\n" + more;
}

class LoadPosition : public SnxTest {
 protected:
  SNX_DIM& Window(const std::string& sections, const std::string& sortTyp = "GAEB") {
    WriteFile(project, "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nLastPos=01.002\r\nINCPOS=0.001\r\nSortTyp=" +
                           sortTyp + "\r\n" + sections);
    IniReload(project);
    SNX_DIM& w = Start();
    ui::user::ClickTab(w.SSTab1, 1);
    return w;
  }
  static int RowOf(SNX_DIM& w, const std::string& section) {
    for (int r = w.FGPosList.FixedRows(); r < w.FGPosList.Rows(); ++r)
      if (w.FGPosList.TextMatrix(r, 25) == section) return r;
    return -1;
  }
  static void Load(SNX_DIM& w, const std::string& section) {
    const int row = RowOf(w, section);
    ASSERT_GE(row, 0) << section;
    w.FGPosList.SetRow(row);
    w.FGPoslist_DblClick();
  }
};

TEST_F(LoadPosition, AStoredPositionComesBackWithItsOptionsFieldsAndSize) {
  SNX_DIM& w = Window("");
  w.cmbDick.SetListIndex(2);
  w.Text1[8].SetText("5000");
  w.Text1[13].SetText("200");
  w.Text1[14].SetText("4");
  w.Text1[15].SetText("1200=");
  w.mnuLochBl_Click();
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 3);
  w.FGErgebnis.SetRow(w.FGErgebnis.Rows() - 1);
  w.FGErgebnis_SelChange();
  const int chosen = w.FGErgebnis.Row();
  const std::string hm = w.FGErgebnis.TextMatrix(chosen, 6), lm = w.FGErgebnis.TextMatrix(chosen, 7);
  const std::string kd = w.FGErgebnis.TextMatrix(chosen, 2);
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& s = static_cast<TOPOSLIS&>(f);
    s.txtPos.SetText("01.003");
    s.txtANZ.SetText("2");
    ui::user::Click(s.cmdNorm);
  });
  w.cmdToPos_Click();
  const std::string stored = IniGetValue("SNXD000", "Eingaben", "", 0, project);
  ASSERT_EQ(stored.compare(0, 5, "LO&-,"), 0) << stored;

  // Another request in the window, the options off.
  w.mnuLochBl_Click();
  w.Text1[8].SetText("800");
  w.Text1[15].SetText("");
  w.Text1[19].SetText("");
  Load(w, "SNXD000");
  EXPECT_TRUE(snx::SilencerOptions.PerforatedSheet);
  EXPECT_TRUE(w.mnuLochBl.Checked());
  EXPECT_EQ(w.Text1[8].Text(), "5000");
  EXPECT_EQ(w.Text1[15].Text(), "1200=");
  EXPECT_EQ(w.Text1[18].Text(), "2");
  EXPECT_EQ(w.Text1[19].Text(), "01.003");
  EXPECT_EQ(w.cmbDick.ListIndex(), 2);
  EXPECT_EQ(snx::gPositionSection, "SNXD000");
  EXPECT_TRUE(snx::KeepLoadedNumber);
  EXPECT_TRUE(snx::StoredPositionLoaded);
  // The stored size is selected after the recalculation.
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 6), hm);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 7), lm);
  EXPECT_NE(w.FGErgebnis.Row(), 2);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 2), kd);

  // Storing it again with the same number offers to overwrite it; No stores a second one.
  ui::TestFrontEnd().ExpectMsgBox("", ui::vbNo);
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) { ui::user::Click(static_cast<TOPOSLIS&>(f).cmdMay); });
  w.cmdToPos_Click();
  EXPECT_EQ(IniGetValue("SNXD001", "Position", "", 0, project), "01.003^E");
  EXPECT_EQ(IniGetValue("SNXD000", "Position", "", 0, project), "01.003^N");
}

TEST_F(LoadPosition, TokensChooseProfileSplitsAndInstallation) {
  struct Case {
    const char* head;  // tokens 1 to 5
    std::int32_t profile;
    bool sheet, caps, splitB, splitH, freeIn, freeOut;
  } cases[] = {
      {"-&-,-,-,40H,>#-,Geh,", 40, false, false, false, true, true, false},
      {"LO&UK,-,-,33,-#<,-,", 33, true, true, false, false, false, true},
      {"-&UK,-,-,40B,>#<,Geh,", 40, false, false, true, false, true, true},
      {"LO&-,di3,-,30,-#-,Geh,", 30, true, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SNX_DIM& w = Window(Section("SNXD004", "01.004", std::string(c.head) + "3," + kFields, "0"));
    Load(w, "SNXD004");
    const auto& o = snx::SilencerOptions;
    EXPECT_EQ(o.ProfileNumber, c.profile) << c.head;
    EXPECT_EQ(o.PerforatedSheet != 0, c.sheet) << c.head;
    EXPECT_EQ(o.UCaps != 0, c.caps) << c.head;
    EXPECT_EQ(o.SplitWidth != 0, c.splitB) << c.head;
    EXPECT_EQ(o.SplitHeight != 0, c.splitH) << c.head;
    EXPECT_EQ(w.mnuTeilH.Checked(), c.splitH) << c.head;
    EXPECT_FALSE(o.SplitBoth) << c.head;
    EXPECT_EQ(o.FreeInlet != 0, c.freeIn) << c.head;
    EXPECT_EQ(o.FreeOutlet != 0, c.freeOut) << c.head;
    EXPECT_EQ(w.mnuEinbau[(c.freeIn ? 1 : 0) + (c.freeOut ? 2 : 0)].Checked(), true) << c.head;
    EXPECT_EQ(w.cmbDick.ListIndex(), 2) << c.head;
    EXPECT_EQ(w.Text1[19].Text(), "01.004") << c.head;
    EXPECT_EQ(w.Text1[18].Text(), "3") << c.head;
    ui::Unload(w);
  }
}

TEST_F(LoadPosition, AnotherProgramsPositionIsNotLoaded) {
  SNX_DIM& w = Window("[ARXD000]\r\nVersion=V1.1\r\nPosition=01.001^N\r\nAnzahl=1\r\nBEST=XA2-100\r\nSORT=0\r\n");
  w.Text1[8].SetText("777");
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNotHere").substr(0, 12));
  Load(w, "ARXD000");
  EXPECT_EQ(w.Text1[8].Text(), "777");
  EXPECT_EQ(snx::gPositionSection, "");
}

// ---- The list -------------------------------------------------------------------

TEST_F(LoadPosition, GaebOrderComparesFieldsRightAlignedThenKinds) {
  std::string sections;
  const char* numbers[][2] = {{"01.010", "N"}, {"1.10", "N"}, {"01.001", "N"}, {"01", "N"}, {"1.2", "N"},
                              {"01.002", "E"}, {"01.002", "a"}, {"01.002", "N"}, {"01.002", "A"}};
  int i = 0;
  for (auto& n : numbers) {
    sections += "[ARXD00" + std::to_string(i) + "]\r\nPosition=" + n[0] + "^" + n[1] + "\r\nAnzahl=1\r\nBEST=X\r\nSORT=" +
                std::to_string(i) + "\r\n";
    ++i;
  }
  SNX_DIM& w = Window(sections);
  std::vector<std::string> order;
  for (int r = w.FGPosList.FixedRows(); r < w.FGPosList.Rows(); ++r)
    order.push_back(w.FGPosList.TextMatrix(r, 0) + w.FGPosList.TextMatrix(r, 1));
  // A numeric field is padded on the left: " 1" comes before "01".
  EXPECT_EQ(order, (std::vector<std::string>{"1.2N", "1.10N", "01N", "01.001N", "01.002N", "01.002A", "01.002a",
                                             "01.002E", "01.010N"}));
}

// Counts the project file's writes.
class CountingFs : public fsys::FileSystem {
 public:
  int renames = 0;
  std::string ReadAll(const std::string& path) override { return fs().ReadAll(path); }
  int Open(const std::string& path, fsys::OpenMode mode) override { return fs().Open(path, mode); }
  void Write(int handle, std::string_view bytes) override { fs().Write(handle, bytes); }
  void Sync(int handle) override { fs().Sync(handle); }
  void Close(int handle) override { fs().Close(handle); }
  void Rename(const std::string& from, const std::string& to) override {
    ++renames;
    fs().Rename(from, to);
  }
  void Remove(const std::string& path) override { fs().Remove(path); }
  void SyncDir(const std::string& dir) override { fs().SyncDir(dir); }
  fsys::FileId Stat(const std::string& path) override { return fs().Stat(path); }
  std::unique_ptr<fsys::FileLock> Lock(const std::string& path, std::chrono::milliseconds wait) override {
    return fs().Lock(path, wait);
  }

 private:
  static fsys::FileSystem& fs() { return fsys::Posix(); }
};

TEST_F(LoadPosition, DroppingRowFiveOnRowTwoRenumbersTheFreeOrderWithOneFlush) {
  std::string sections;
  // SORT 0..5 in list order, the last without one (counts as 0).
  for (int i = 0; i < 6; ++i)
    sections += "[ARXD00" + std::to_string(i) + "]\r\nPosition=0" + std::to_string(i) +
                "^N\r\nAnzahl=1\r\nBEST=X\r\n" + (i < 5 ? "SORT=" + std::to_string(i) + "\r\n" : "");
  SNX_DIM& w = Window(sections, "FREI");
  ui::FlexGrid& g = w.FGPosList;
  ASSERT_EQ(g.Rows(), g.FixedRows() + 6);
  // The row without SORT is listed first (as 0).
  const std::string moved = g.TextMatrix(5, 25);
  const double row2 = g.RowPos(2) - g.RowPos(g.TopRow()) + g.RowPos(g.FixedRows()) + 10;
  g.SetTag("5");
  w.DragStartFileTime = gProjectFileTime;
  CountingFs counting;
  fsys::SetCurrent(&counting);
  w.FGPosList_DragDrop(w.txtDrag, 100, row2);
  fsys::SetCurrent(nullptr);
  EXPECT_EQ(g.TextMatrix(2, 25), moved);
  EXPECT_EQ(counting.renames, 1);
  IniEngine disk;
  for (int r = g.FixedRows(); r < g.Rows(); ++r)
    EXPECT_EQ(disk.IniGetValue(g.TextMatrix(r, 25), "SORT", "", 0, project), std::to_string(r - g.FixedRows())) << r;
  EXPECT_EQ(g.Tag(), "");
}

TEST_F(LoadPosition, ADropAfterAnotherProgramChangedTheFileWritesNothing) {
  SNX_DIM& w = Window(Section("SNXD000", "01", "-&-,", "0") + Section("SNXD001", "02", "-&-,", "1"), "FREI");
  ui::FlexGrid& g = w.FGPosList;
  g.SetTag(std::to_string(g.FixedRows() + 1));
  w.DragStartFileTime = gProjectFileTime - 5;
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtSortKo").substr(0, 12));
  w.FGPosList_DragDrop(w.txtDrag, 100, g.RowPos(g.FixedRows()) + 10);
  IniEngine disk;
  EXPECT_EQ(disk.IniGetValue("SNXD001", "SORT", "", 0, project), "1");
  EXPECT_EQ(g.TextMatrix(g.FixedRows(), 25), "SNXD000");
}

TEST_F(LoadPosition, NoDragStartsWithoutFreeNumbering) {
  for (const char* numbering : {"GAEB", "frei"}) {
    SNX_DIM& w = Window(Section("SNXD000", "01", "-&-,", "0"), numbering);
    w.FGPosList_MouseMove(1, 0, 100, w.FGPosList.RowPos(w.FGPosList.FixedRows()) + 10);
    EXPECT_EQ(w.FGPosList.Tag(), "") << numbering;
    ui::Unload(w);
  }
}

TEST_F(LoadPosition, SelectionShowsCounterFrameAndOrderCodeAndForgetsTheLoadedNumber) {
  SNX_DIM& w = Window(Section("SNXD000", "01", "-&-,x,GR,", "0"));
  snx::KeepLoadedNumber = -1;
  w.FGPosList.SetRow(w.FGPosList.FixedRows());
  w.FGPosList_SelChange();
  EXPECT_EQ(w.StatusBar1.Panels(1).Text(),
            vb::Replace(LngText("lblGeRa"), "&", "") + "; QLM100-4-1200-600-1000---");
  EXPECT_FALSE(snx::KeepLoadedNumber);
}

TEST_F(LoadPosition, KeysOfTheListAndTheWindowShortcuts) {
  SNX_DIM& w = Window("[ARXD000]\r\nVersion=V1.1\r\nPosition=01.001^N\r\nAnzahl=1\r\nBEST=XA2-100\r\nSORT=0\r\n");
  w.FGPosList.SetRow(w.FGPosList.FixedRows());
  // Enter loads (here: another program's position, so the refusal shows).
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNotHere").substr(0, 12));
  int key = 13;
  w.FGPosList_KeyPress(key);
  snx::CurrentInputField = 14;
  key = '7';
  w.FGPosList_KeyPress(key);
  ui::DoEvents();
  EXPECT_EQ(w.ActiveControl(), &w.Text1[14]);

  struct Case {
    int key;
    ui::Control* target;
  } cases[] = {{'V', &w.Text1[8]}, {'H', &w.Text1[16]}, {'T', &w.cmbTyp}, {'D', &w.cmbDick}, {'K', &w.Text1[14]}};
  for (const Case& c : cases) {
    int code = c.key;
    w.Form_KeyDown(code, ui::vbCtrlMask);
    ui::DoEvents();
    EXPECT_EQ(w.ActiveControl(), c.target) << char(c.key);
  }
  // A shortcut towards a disabled field does nothing.
  w.Text1[2].SetEnabled(false);
  int code = 'F';
  w.Form_KeyDown(code, ui::vbCtrlMask);
  ui::DoEvents();
  EXPECT_EQ(w.ActiveControl(), &w.Text1[14]);
  // Ctrl+Right: the position list on its tab.
  code = ui::vbKeyRight;
  w.Form_KeyDown(code, ui::vbCtrlMask);
  ui::DoEvents();
  EXPECT_EQ(w.ActiveControl(), &w.FGPosList);
  EXPECT_EQ(w.FGPosList.BackColorSel(), static_cast<std::int32_t>(0x8000000D));
  EXPECT_TRUE(w.cmdText.Default());
  code = ui::vbKeyLeft;
  w.Form_KeyDown(code, ui::vbCtrlMask);
  ui::DoEvents();
  EXPECT_EQ(w.FGPosList.BackColorSel(), 0xDD4444);
  EXPECT_TRUE(w.cmdCALC.Default());
}

}  // namespace

namespace {

TEST_F(LoadPosition, AStoredHeightOffTheHeightStepAsksForTheSettingsExcept155) {
  struct Case {
    const char* height;
    bool message;
  } cases[] = {{"630", true}, {"610", false}, {"155", false}, {"600", false}};
  for (const Case& c : cases) {
    std::string section = Section("SNXD004", "01.004", std::string("-&-,-,-,33,-#-,Geh,3,") + kFields, "0");
    section = vb::Replace(section, "Hm=600", std::string("Hm=") + c.height);
    SNX_DIM& w = Window(section);
    snx::SilencerSettings.dH = 50;
    snx::SilencerSettings.dS = 1;
    if (c.message) ui::TestFrontEnd().ExpectMsgBox(LngText("txtChgSet").substr(0, 12));
    Load(w, "SNXD004");
    ui::Unload(w);
  }
}

}  // namespace
