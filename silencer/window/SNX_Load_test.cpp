// Bringing a stored position back into the window, and the position
// list's own behaviour: GAEB order, reordering by drag and drop, keys,
// status text and the Ctrl shortcuts.
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "silencer/window/SnxDialogs.h"
#include "silencer/window/TOPOSLIS.h"
#include "silencer/window/snx_testutil.h"
#include "testsupport/typing.h"

namespace {

using snx::SNX_DIM;
using snx::TOPOSLIS;

// The text is written in code page 1252, and binary mode keeps the \r\n line ends as given. The
// stream is a temporary, so the file is closed when the statement ends and can be read on the next
// line. An existing file is replaced.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << codec::Utf8ToCp1252(text);
}

// The twenty field texts of a request that a calculation answers: volume
// flow 5000, gap 200, 4 splitters, width 1200 fixed.
const char* kFields = ",,,,,,,,5000,,,,,200,4,,,,1,01.009,";

// Builds one stored position as it stands in the project file, with kind N and the fixed size 1200
// x 600 x 1000. The caller varies number, inputs and sort value. Text passed in more goes after
// BEST and brings its own \r\n, as the Einga2 lines of the requirement tests do.
std::string Section(const std::string& name, const std::string& number, const std::string& eingaben,
                    const std::string& sort, const std::string& more = "") {
  return "[" + name + "]\r\nVersion=V1.0\r\nPosition=" + number + "^N\r\nAnzahl=3\r\nTyp=QLM\r\nKD=100\r\nKA=4\r\n"
         "Sp=200\r\nBm=1200\r\nHm=600\r\nLm=1000\r\nSORT=" + sort + "\r\nEingaben=" + eingaben +
         "\r\nBEST=QLM100-4-1200-600-1000---\r\n" + more;
}

// Puts a hand-written project file under the main window and loads positions from its list. The
// tests name a position by its section, because the row it stands in depends on the sort order.
class LoadPosition : public SnxTest {
 protected:
  // Replaces the whole project file, so a test that calls this in a loop starts each round with
  // the sections of that round alone. Those loops unload the window before the next call.
  SNX_DIM& Window(const std::string& sections, const std::string& sortTyp = "GAEB") {
    WriteFile(project, "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nLastPos=01.002\r\nINCPOS=0.001\r\nSortTyp=" +
                           sortTyp + "\r\n" + sections);
    // The file was written past the ini functions, so it is read again before the window starts
    // and fills its list from it.
    IniReload(project);
    SNX_DIM& w = Start();
    ui::user::ClickTab(w.SSTab1, 1);
    return w;
  }
  // Column 25 of the list holds the section name. The search starts below the heading rows and
  // gives -1 when the section is not listed.
  static int RowOf(SNX_DIM& w, const std::string& section) {
    for (int r = w.FGPosList.FixedRows(); r < w.FGPosList.Rows(); ++r)
      if (w.FGPosList.TextMatrix(r, 25) == section) return r;
    return -1;
  }
  // Selects the row and calls the double-click handler directly, without a mouse position. A
  // failed ASSERT leaves this helper but not the calling test, which then goes on with nothing
  // loaded.
  static void Load(SNX_DIM& w, const std::string& section) {
    const int row = RowOf(w, section);
    ASSERT_GE(row, 0) << section;
    w.FGPosList.SetRow(row);
    w.FGPoslist_DblClick();
  }
};

TEST_F(LoadPosition, AStoredPositionComesBackWithItsOptionsFieldsAndSize) {
  SNX_DIM& w = Window("");
  EnterExampleRequest(w);
  ui::user::Focus(w.Text1[10]);
  ui::user::Type(w.Text1[10], "9,5");  // the user's decimal comma stays as typed
  w.mnuLochBl_Click();
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 3);
  // With more than three rows the last one is row 3 or higher. It therefore differs from row 2,
  // which the check after the load rules out, so the stored size must really have been searched
  // for.
  w.FGErgebnis.SetRow(w.FGErgebnis.Rows() - 1);
  w.FGErgebnis_SelChange();
  const int chosen = w.FGErgebnis.Row();
  // Copied as text now, because the load recalculates and the row number may then stand for
  // another size.
  const std::string hm = w.FGErgebnis.TextMatrix(chosen, 6), lm = w.FGErgebnis.TextMatrix(chosen, 7);
  const std::string kd = w.FGErgebnis.TextMatrix(chosen, 2);
  // The dialog opens modally inside cmdToPos_Click, which returns once it is closed. What the user
  // does in it must therefore be queued before the call.
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& s = static_cast<TOPOSLIS&>(f);
    s.txtPos.SetText("01.003");
    s.txtANZ.SetText("2");
    ui::user::Click(s.cmdNorm);
  });
  w.cmdToPos_Click();
  const std::string stored = IniGetValue("SNXD000", "Eingaben", "", 0, project);
  // The first token joins two options: LO for the perforated sheet switched on above, and a dash
  // after the ampersand because the U caps are off.
  ASSERT_EQ(stored.compare(0, 5, "LO&-,"), 0) << stored;
  EXPECT_NE(stored.find(",9.5,"), std::string::npos) << stored;  // the file keeps the point

  // Another request in the window, the options off.
  w.mnuLochBl_Click();
  // The load has to replace these values. If the fields still held 5000 and 9,5, the checks below
  // would pass even when nothing was loaded.
  w.Text1[8].SetText("800");
  w.Text1[15].SetText("");
  w.Text1[10].SetText("");
  w.Text1[19].SetText("");
  Load(w, "SNXD000");
  EXPECT_EQ(w.Text1[10].Text(), "9,5");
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
  // The number stays 01.003 but another button is used: cmdNorm stored the first position as ^N,
  // cmdMay stores this one as ^E.
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) { ui::user::Click(static_cast<TOPOSLIS&>(f).cmdMay); });
  w.cmdToPos_Click();
  // Answering No leaves SNXD000 with its old kind and puts the new entry into the next section, so
  // the same number now stands in the file twice.
  EXPECT_EQ(IniGetValue("SNXD001", "Position", "", 0, project), "01.003^E");
  EXPECT_EQ(IniGetValue("SNXD000", "Position", "", 0, project), "01.003^N");
}

// The section with the inputs string's quantity field left empty: the load
// puts the position's quantity into the quantity box, so the string stored
// again carries it where the demo's left the field empty.
std::string WithoutInputsQuantity(std::string body, const std::string& number) {
  // The quantity is the field just before the position number. For number 01.009 the tail
  // ",1,01.009," becomes ",,01.009,", while a field that is already empty loses nothing. Both
  // sides of the comparison go through this function, so a difference in any other field still
  // shows.
  const size_t line = body.find("\r\nEingaben=");
  // A section without an Eingaben line carries npos through to the next check and comes back
  // unchanged.
  const size_t at = line == std::string::npos ? line : body.find("," + number + ",", line);
  if (at == std::string::npos) return body;
  const size_t before = body.rfind(',', at - 1);
  // The comma found must lie behind the start of the Eingaben line, otherwise text of an earlier
  // key would be cut away.
  if (before != std::string::npos && before > line) body.erase(before + 1, at - before - 1);
  return body;
}

// Every silencer position of the demo, loaded by a double click and
// stored again unchanged (Speichern, its kind's button, OK to the number
// in use), keeps its section as it was.
TEST_F(LoadPosition, EveryDemoPositionLoadedAndStoredAgainUnchangedStaysAsItWas) {
  std::ifstream in(SUITE_DATA_DIR "/DEMO.VYD", std::ios::binary);
  std::stringstream demo;
  demo << in.rdbuf();
  // The demo is copied byte for byte. WriteFile would treat its bytes as UTF-8 and convert them.
  std::ofstream(project, std::ios::binary | std::ios::trunc) << demo.str();
  IniReload(project);
  // The project file is not restored between rounds: each section is loaded and stored in the file
  // that the rounds before it have already written.
  for (const std::string section : {"SNXD000", "SNXD001", "SNXD002"}) {
    SNX_DIM& w = Start();
    const std::string before = IniGetSection(section, project);
    ASSERT_FALSE(before.empty()) << section;
    const std::string position = IniGetValue(section, "Position", "", 0, project);
    // The kind is the last character of the stored number, so "01.003^N" gives N. Upper and lower
    // case a are two different kinds with a button each.
    const char kind = position.back();
    ui::user::ClickTab(w.SSTab1, 1);
    const int row = RowOf(w, section);
    ASSERT_GE(row, 0) << section;
    ui::user::DblClickCell(w.FGPosList, row, 1);
    ui::TestFrontEnd().ExpectModal("TOPOSLIS", [kind](ui::Form& f) {
      auto& s = static_cast<TOPOSLIS&>(f);
      // This box comes up while the dialog is open, after its button is clicked, so it is
      // announced inside the dialog's own callback. The first 20 characters of the text are enough
      // to recognise it.
      ui::TestFrontEnd().ExpectMsgBox(LngText("ErrPosUsed").substr(0, 20), ui::vbOK);
      ui::user::Click(kind == 'N' ? s.cmdNorm : kind == 'A' ? s.cmdAltM : kind == 'a' ? s.cmdAltO : s.cmdMay);
    });
    ui::user::Click(w.cmdToPos);
    const std::string number = position.substr(0, position.find('^'));
    EXPECT_EQ(WithoutInputsQuantity(IniGetSection(section, project), number), WithoutInputsQuantity(before, number))
        << section;
    // Whatever the front end noted in this round is reported under the section's name, and has to
    // be read before Reset prepares the next round.
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << section << ": " << p;
    ui::TestFrontEnd().Reset();
    // The dialog is unloaded as well as the main window, so the next section does not meet the
    // fields left from this one. LoadedDefault is tested first because there may be no loaded
    // dialog.
    if (TOPOSLIS* s = ui::LoadedDefault<TOPOSLIS>()) ui::Unload(*s);
    ui::Unload(w);
  }
}

// Each head is the start of an inputs string with the result expected from it.
// "-&UK,-,-,40B,>#<,Geh," means no perforated sheet, the U cap token, profile 40 split in width,
// and free inlet and outlet. 40H splits the height instead, ">#-" frees the inlet alone and "-#<"
// the outlet alone.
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
    EXPECT_EQ(w.mnuLochBl.Checked(), c.sheet) << c.head;
    // The mark follows the token; the flag also needs the series QN.
    EXPECT_EQ(w.mnuUkappen.Checked(), std::string(c.head).find("UK") != std::string::npos) << c.head;
    EXPECT_EQ(o.SplitWidth != 0, c.splitB) << c.head;
    EXPECT_EQ(o.SplitHeight != 0, c.splitH) << c.head;
    EXPECT_EQ(w.mnuTeilH.Checked(), c.splitH) << c.head;
    EXPECT_FALSE(o.SplitBoth) << c.head;
    EXPECT_EQ(o.FreeInlet != 0, c.freeIn) << c.head;
    EXPECT_EQ(o.FreeOutlet != 0, c.freeOut) << c.head;
    // The menu index is made of two bits, inlet 1 and outlet 2, the same ones mnuEinbau_Click
    // takes apart. ">#<" gives 1 + 2 = 3, and "-#-" gives 0.
    EXPECT_EQ(w.mnuEinbau[(c.freeIn ? 1 : 0) + (c.freeOut ? 2 : 0)].Checked(), true) << c.head;
    EXPECT_EQ(w.cmbDick.ListIndex(), 2) << c.head;
    // The inputs string ends in quantity 1 and number 01.009, while the section says Anzahl=3 and
    // Position=01.004. This check and the next show that the section's own keys win.
    EXPECT_EQ(w.Text1[19].Text(), "01.004") << c.head;
    EXPECT_EQ(w.Text1[18].Text(), "3") << c.head;
    ui::Unload(w);
  }
}

// The number, kind and quantity are the list's fixed columns; a double
// click there loads the row clicked, whichever row was chosen before.
TEST_F(LoadPosition, DoubleClickingTheNumberCellLoadsTheRowClicked) {
  // Differs from kFields in the volume flow alone, 4000 against 5000, so field 8 tells which of
  // the two positions was loaded.
  const std::string other = ",,,,,,,,4000,,,,,200,4,,,,1,01.009,";
  SNX_DIM& w = Window(Section("SNXD004", "01.004", std::string("-&-,-,-,33,-#-,Geh,3,") + kFields, "0") +
                      Section("SNXD005", "01.005", "-&-,-,-,33,-#-,Geh,3," + other, "1"));
  for (int column : {0, 1, 2}) {
    const int before = RowOf(w, "SNXD004"), clicked = RowOf(w, "SNXD005");
    ASSERT_GE(before, 0);
    ASSERT_GE(clicked, 0);
    // The other row is selected first. A load that used the old selection instead of the row under
    // the mouse would bring 01.004 back and fail.
    w.FGPosList.SetRow(before);
    ui::user::DblClickCell(w.FGPosList, clicked, column);
    EXPECT_EQ(w.FGPosList.Row(), clicked) << column;
    EXPECT_EQ(snx::gPositionSection, "SNXD005") << column;
    EXPECT_EQ(w.Text1[19].Text(), "01.005") << column;
    EXPECT_EQ(w.Text1[8].Text(), "4000") << column;
    // And back: the first position from its number cell.
    ui::user::ClickTab(w.SSTab1, 1);
    ui::user::DblClickCell(w.FGPosList, RowOf(w, "SNXD004"), column);
    EXPECT_EQ(snx::gPositionSection, "SNXD004") << column;
    EXPECT_EQ(w.Text1[8].Text(), "5000") << column;
    // Brings the list's tab to the front again for the next column.
    ui::user::ClickTab(w.SSTab1, 1);
  }
}

TEST_F(LoadPosition, AnotherProgramsPositionIsNotLoaded) {
  SNX_DIM& w = Window("[ARXD000]\r\nVersion=V1.1\r\nPosition=01.001^N\r\nAnzahl=1\r\nBEST=XA2-100\r\nSORT=0\r\n");
  // A marker value: it must survive, which shows that the refusal comes before any input field is
  // overwritten.
  w.Text1[8].SetText("777");
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNotHere").substr(0, 12));
  Load(w, "ARXD000");
  EXPECT_EQ(w.Text1[8].Text(), "777");
  EXPECT_EQ(snx::gPositionSection, "");
}

// ---- The list -------------------------------------------------------------------

TEST_F(LoadPosition, GaebOrderComparesFieldsRightAlignedThenKinds) {
  std::string sections;
  // The numbers are mixed on purpose and SORT simply counts up in this order, so the expected list
  // cannot come from SORT or from the order in the file. Comparing plain text would put 1.10
  // before 1.2, and kind E before N. The kinds have their own order: N, A, a, E.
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
  // Renames are the one thing counted. All calls are passed on to the real file system, so the
  // drop does change the file on disk.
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
  // Goes to the Posix file system by name. Asking for the current one would return this object
  // while it is installed, and each call would call itself without end.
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
  // The first three terms turn the row's place in the whole grid into its place on screen. With
  // nothing scrolled away the last two cancel out and RowPos(2) is left. The added 10 puts the
  // pointer inside the row instead of on its edge.
  const double row2 = g.RowPos(2) - g.RowPos(g.TopRow()) + g.RowPos(g.FixedRows()) + 10;
  // The grid's tag carries the dragged row as text between the start of a drag and the drop. An
  // empty tag means that no drag is under way, and the drop must leave it so.
  g.SetTag("5");
  // Equal times tell the drop that the file has not changed since the drag began. The next test
  // makes them differ to get the refusal.
  w.DragStartFileTime = gProjectFileTime;
  CountingFs counting;
  // Installed around the drop alone, so that writes made while the window started are not counted.
  // It is taken out again before the local object ends.
  fsys::SetCurrent(&counting);
  w.FGPosList_DragDrop(w.txtDrag, 100, row2);
  fsys::SetCurrent(nullptr);
  EXPECT_EQ(g.TextMatrix(2, 25), moved);
  EXPECT_EQ(counting.renames, 1);
  // A separate engine reads the file itself, so these checks see what reached the disk and not
  // what the program holds in memory.
  IniEngine disk;
  // The numbers run from 0 in the new list order, and the section that had no SORT line must now
  // have one too.
  for (int r = g.FixedRows(); r < g.Rows(); ++r)
    EXPECT_EQ(disk.IniGetValue(g.TextMatrix(r, 25), "SORT", "", 0, project), std::to_string(r - g.FixedRows())) << r;
  EXPECT_EQ(g.Tag(), "");
}

TEST_F(LoadPosition, ADropAfterAnotherProgramChangedTheFileWritesNothing) {
  SNX_DIM& w = Window(Section("SNXD000", "01", "-&-,", "0") + Section("SNXD001", "02", "-&-,", "1"), "FREI");
  ui::FlexGrid& g = w.FGPosList;
  // The second position is dragged onto the first. If the drop were carried out, SNXD001 would get
  // SORT 0 and stand on top.
  g.SetTag(std::to_string(g.FixedRows() + 1));
  w.DragStartFileTime = gProjectFileTime - 5;
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtSortKo").substr(0, 12));
  w.FGPosList_DragDrop(w.txtDrag, 100, g.RowPos(g.FixedRows()) + 10);
  IniEngine disk;
  EXPECT_EQ(disk.IniGetValue("SNXD001", "SORT", "", 0, project), "1");
  EXPECT_EQ(g.TextMatrix(g.FixedRows(), 25), "SNXD000");
}

TEST_F(LoadPosition, NoDragStartsWithoutFreeNumbering) {
  // The small-letter "frei" must not start a drag either: the drop tests, where rows can be moved,
  // write FREI in capitals.
  for (const char* numbering : {"GAEB", "frei"}) {
    SNX_DIM& w = Window(Section("SNXD000", "01", "-&-,", "0"), numbering);
    // Button 1 is the left mouse button, held down over the first position, which would begin a
    // drag under free numbering.
    w.FGPosList_MouseMove(1, 0, 100, w.FGPosList.RowPos(w.FGPosList.FixedRows()) + 10);
    EXPECT_EQ(w.FGPosList.Tag(), "") << numbering;
    ui::Unload(w);
  }
}

TEST_F(LoadPosition, SelectionShowsCounterFrameAndOrderCodeAndForgetsTheLoadedNumber) {
  SNX_DIM& w = Window(Section("SNXD000", "01", "-&-,x,GR,", "0"));
  // Set by hand as if a position had just been loaded, so that the selection has something to
  // clear.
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
  // A digit typed in the list belongs to the input field used last, so the key 7 must move the
  // focus to field 14.
  snx::CurrentInputField = 14;
  key = '7';
  w.FGPosList_KeyPress(key);
  ui::DoEvents();
  EXPECT_EQ(w.ActiveControl(), &w.Text1[14]);

  struct Case {
    int key;
    ui::Control* target;
  } cases[] = {{'F', &w.Text1[2]}, {'H', &w.Text1[16]}, {'T', &w.cmbTyp}, {'D', &w.cmbDick}, {'K', &w.Text1[14]}};
  // K comes last on purpose: it leaves the focus in field 14, and the disabled-field check below
  // expects to find it still there.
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
  // The selection colour and the default button follow the area in use. On the list Enter belongs
  // to cmdText, and after Ctrl+Left it goes back to cmdCALC, with another selection colour in the
  // list.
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
  } cases[] = {{"630", true}, {"610", false}, {"155", false}, {"600", false},
               {"209999998", true}};  // beyond the Integer range: on no step, and no overflow
  for (const Case& c : cases) {
    std::string section = Section("SNXD004", "01.004", std::string("-&-,-,-,33,-#-,Geh,3,") + kFields, "0");
    // Changes the Hm line alone. The order code in BEST still reads 600, so the height under test
    // comes from Hm.
    section = vb::Replace(section, "Hm=600", std::string("Hm=") + c.height);
    SNX_DIM& w = Window(section);
    // The step is set after the window has started and before the load, which is when the stored
    // height is compared with it.
    snx::SilencerSettings.dH = 50;
    snx::SilencerSettings.dS = 1;
    if (c.message) ui::TestFrontEnd().ExpectMsgBox(LngText("txtChgSet").substr(0, 12));
    Load(w, "SNXD004");
    ui::Unload(w);
  }
}

}  // namespace

namespace {

// ---- The requirement line -------------------------------------------------------

// A fan of the user's list whose name holds commas, and the requirement
// line of a position stored with it in force.
const std::string kFan = "Lüfter 3, Dach, links(5000 m³/h, 800 Pa, 1450 1/min)";
// The fields are version, volume flow, pressure, speed, type letter, eight octave levels, total
// level and fan. The fan's name has commas of its own, so the » and « marks show where it begins
// and ends; a plain split at commas would tear it apart. kFan has to stay above this line, as both
// are initialised in the order written.
const std::string kRequirement = "V1.0,5000,800,1450,T,80,81,82,83,84,85,86,87,45,»" + kFan + "«,";

class LoadRequirement : public LoadPosition {
 protected:
  // Adds two fans to the user's list in the program's ini file, so the right one has to be found
  // by its name. The folder is created first because the file is written there.
  SNX_DIM& WindowWithFans(const std::string& sections) {
    SNX_DIM& w = Window(sections);
    std::filesystem::create_directories(std::filesystem::path(gProgramIni).parent_path());
    IniPutValue(snx::kFanListSection, "Anderer, kleiner(900 m³/h, , )", "60 61 62 63 64 65 66 67", gProgramIni);
    IniPutValue(snx::kFanListSection, kFan, "80 81 82 83 84 85 86 87", gProgramIni);
    gIniFlush(gProgramIni);
    return w;
  }
  // The user typed into the dialog before: its focus is in a level field.
  static snx::frmAnforderung& TypedIntoTheDialog(SNX_DIM& w) {
    ui::user::Click(w.cmdToAnf);
    snx::frmAnforderung& req = ui::Default<snx::frmAnforderung>();
    ui::user::Focus(req.Text2[2]);
    ui::user::Type(req.Text2[2], "70");
    // Cancel puts no requirement in force, but this dialog object is the one the load fills later.
    // The typed 70 and the focus in a level field must not keep the stored levels out.
    ui::user::Click(req.cmdCancel);
    return req;
  }
};

TEST_F(LoadRequirement, TheStoredRequirementComesBackIntoTheDialogOutOfSightWithTheFanNameWhole) {
  SNX_DIM& w = WindowWithFans(Section("SNXD004", "01.004", std::string("-&-,-,-,33,-#-,Geh,3,") + kFields, "0",
                                      "Einga2=" + kRequirement + "\r\n"));
  snx::frmAnforderung& req = TypedIntoTheDialog(w);
  const double left = req.Left();
  Load(w, "SNXD004");

  EXPECT_FALSE(snx::RequirementOff);
  EXPECT_FALSE(req.Visible());
  EXPECT_EQ(req.Left(), left);
  EXPECT_EQ(req.txtVol.Text(), "5000");
  EXPECT_EQ(req.txtdP.Text(), "800");
  EXPECT_EQ(req.txtUPM.Text(), "1450");
  // A search from position 0 that returns 0 means "starts with". The entry begins with the type
  // letter and a blank, and the rest of its text does not matter here.
  EXPECT_EQ(req.Combo2.Text().rfind("T ", 0), 0u) << req.Combo2.Text();
  // Written by the program, the rows follow each other both ways and keep
  // one decimal.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(req.Text2[i].Text(), std::to_string(80 + i) + ",0") << i;
  // 80 - 26.2 = 53.8, shown with the decimal comma.
  EXPECT_EQ(req.Text1[0].Text(), "53,8");  // 80 dB less the A-weighting of 63 Hz
  EXPECT_EQ(req.txtLW.Text(), "45");
  EXPECT_EQ(req.Combo1.Text(), kFan);
  EXPECT_EQ(req.lblAbs[7].Caption(), "87");
  // In force: the main window's octave fields are covered and off.
  EXPECT_EQ(w.cmdToAnf.BackColor(), 0x00FF00);
  EXPECT_FALSE(w.Text1[0].Enabled());
  // The sound power field keeps its stored text although OK wrote into it.
  EXPECT_EQ(w.Text1[12].Text(), "");
  // The recalculation writes the line again, the levels with their decimal.
  EXPECT_EQ(snx::gEinga2, "V1.0,5000,800,1450,T,80.0,81.0,82.0,83.0,84.0,85.0,86.0,87.0,45,»" + kFan + "«,");
}

TEST_F(LoadRequirement, APositionWithoutARequirementWithdrawsTheOneInForce) {
  SNX_DIM& w = WindowWithFans(
      Section("SNXD004", "01.004", std::string("-&-,-,-,33,-#-,Geh,3,") + kFields, "0",
              "Einga2=" + kRequirement + "\r\n") +
      Section("SNXD005", "01.005", std::string("-&-,-,-,33,-#-,Geh,3,") + kFields, "1", "Einga2=\r\n"));
  Load(w, "SNXD004");
  // Without a requirement in force at this point, the checks after the second load would prove
  // nothing.
  ASSERT_FALSE(snx::RequirementOff);
  Load(w, "SNXD005");
  snx::frmAnforderung& req = ui::Default<snx::frmAnforderung>();
  EXPECT_TRUE(snx::RequirementOff);
  EXPECT_FALSE(req.Visible());
  // Index 8 is included: the row has one more field than the eight octave bands, and it must be
  // emptied too.
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(req.Text2[i].Text(), "") << i;
  EXPECT_EQ(req.txtLW.Text(), "");
  EXPECT_EQ(w.cmdToAnf.BackColor(), ui::vbButtonFace);
  EXPECT_TRUE(w.Text1[0].Enabled());
  EXPECT_EQ(snx::gEinga2, "");
}

TEST_F(LoadRequirement, AFanNoLongerListedLeavesTheListAtItsFirstEntry) {
  // The fan data fields are empty and the name is not in the user's list. The type, the levels and
  // the total must still be loaded, and the requirement stays in force.
  const std::string gone = "V1.0,,,,RR,70,71,72,73,74,75,76,77,40,»Alt, gelöscht()«,";
  SNX_DIM& w = WindowWithFans(Section("SNXD004", "01.004", std::string("-&-,-,-,33,-#-,Geh,3,") + kFields, "0",
                                      "Einga2=" + gone + "\r\n"));
  Load(w, "SNXD004");
  snx::frmAnforderung& req = ui::Default<snx::frmAnforderung>();
  EXPECT_FALSE(snx::RequirementOff);
  EXPECT_EQ(req.Combo1.ListIndex(), 0);
  EXPECT_EQ(req.Combo2.Text().rfind("RR ", 0), 0u) << req.Combo2.Text();
  EXPECT_EQ(req.Text2[7].Text(), "77,0");
  EXPECT_EQ(req.txtLW.Text(), "40");
}

}  // namespace

namespace {

// A change after the calculation that the results depend on greys them;
// then "Speichern", Enter on the result grid and "Drucken" ask for a new
// calculation (the box in front of the main window) and store or print
// nothing. The sheet options that re-price the rows as they are chosen
// leave the results usable.
TEST_F(LoadPosition, AChangeAfterTheCalculationAsksForANewOneBeforeStoringOrPrinting) {
  // For cases that need nothing set up before the calculation. prepare runs before it and change
  // after it, so only change can make the results out of date.
  auto none = [](SNX_DIM&) {};
  const struct {
    const char* name;
    std::function<void(SNX_DIM&)> prepare, change;
    bool stale;
  } cases[] = {
      {"gap", none, [](SNX_DIM& w) { testsupport::TypeOver(w.Text1[13], "150"); }, true},
      {"requirement dropped",
       [](SNX_DIM& w) {
         // The inlet requirement from fan data, in force for the calculation.
         ui::user::Click(w.cmdToAnf);
         snx::frmAnforderung& d = ui::Default<snx::frmAnforderung>();
         ui::user::ClickTab(d.SSTab1, 0);
         ui::user::Type(d.txtVol, "5000");
         ui::user::Type(d.txtdP, "800");
         ui::user::Type(d.txtUPM, "1450");
         ui::user::Click(d.cmdCOPYFAN);
         ui::user::Type(d.txtLW, "60");
         ui::user::Click(d.cmdOK);
         ASSERT_EQ(snx::RequirementOff, 0);
       },
       [](SNX_DIM& w) {
         ui::user::Click(w.cmdToAnf);
         // Cancel also withdraws a requirement that is in force. The results were calculated with
         // it, so they no longer match the inputs.
         ui::user::Click(ui::Default<snx::frmAnforderung>().cmdCancel);
       },
       true},
      {"perforated sheet", none, [](SNX_DIM& w) { ui::user::Click(w.mnuLochBl); }, false},
      {"position number", none, [](SNX_DIM& w) { testsupport::TypeOver(w.Text1[19], "01.007"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SNX_DIM& w = Window("");
    c.prepare(w);
    testsupport::TypeOver(w.Text1[8], "5000");
    testsupport::TypeOver(w.Text1[13], "200");
    testsupport::TypeOver(w.Text1[14], "4");
    ui::user::Click(w.cmdCALC);
    ASSERT_GT(w.FGErgebnis.Rows(), 2);
    // Text colour 0 marks results that may be used, and any other value marks them as greyed.
    // cmdToPos_Click tests the same colour before it opens the dialog.
    ASSERT_EQ(w.FGErgebnis.ForeColor(), 0);
    ui::user::ClickTab(w.SSTab1, 0);
    // Row 2 is the first result. cmdToPos_Click turns back with another message when the selected
    // row is below 2, so a row has to be chosen for the question about recalculating to be
    // reached.
    ui::user::ClickCell(w.FGErgebnis, 2, 5);
    c.change(w);
    auto& fe = ui::TestFrontEnd();
    EXPECT_EQ(w.FGErgebnis.ForeColor() != 0, c.stale);
    if (c.stale) {
      const std::string ask = LngTextML("txtRecalculate").substr(0, 12);
      // One expected box is queued directly before each of the three actions, so each of them has
      // to ask for itself.
      fe.ExpectMsgBox(ask);
      ui::user::Click(w.cmdToPos);
      fe.ExpectMsgBox(ask);
      ui::user::Focus(w.FGErgebnis);
      ui::user::PressKey(w.FGErgebnis, ui::vbKeyReturn);
      fe.ExpectMsgBox(ask);
      ui::user::Click(w.cmdPrint);
      ASSERT_TRUE(fe.Problems().empty()) << fe.Problems()[0];
      for (const ui::ShownBox& b : fe.Shown()) {
        if (b.prompt.find(ask) != std::string::npos) {
          EXPECT_EQ(b.owner, w.hWnd());
        }
      }
      // The storing dialog must not have opened, and the missing section below shows that nothing
      // reached the project file.
      EXPECT_TRUE(fe.ModalForms().empty());
      EXPECT_EQ(IniGetSection("SNXD000", project), "");
      EXPECT_TRUE(w.cmdPrint.Enabled());
    } else {
      fe.ExpectModal("TOPOSLIS", [](ui::Form& f) {
        auto& s = static_cast<TOPOSLIS&>(f);
        s.txtPos.SetText("01.003");
        ui::user::Click(s.cmdNorm);
      });
      ui::user::Click(w.cmdToPos);
      EXPECT_TRUE(fe.Problems().empty());
      EXPECT_NE(IniGetSection("SNXD000", project), "");
    }
    fe.Reset();
    ui::Unload(w);
    // The options and the requirement are kept outside the window. Without this reset the
    // perforated sheet switched on in one case would still be on in the next.
    snx::ResetProgramState();
  }
}

}  // namespace
