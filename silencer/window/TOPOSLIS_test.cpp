// Storing a chosen result row as a position of the project file: the
// section as other tools read it, the split texts, the numbering rules,
// replacing another program's position, and two programs storing into one
// project at the same time.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "foundation/DIVERS.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/store_testutil.h"
#include "platform/codec.h"
#include "platform/fileio.h"
#include "platform/forms_input.h"
#include "platform/timers.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "silencer/engine/DampingTables.h"
#include "silencer/window/TOPOSLIS.h"
#include "silencer/window/snx_testutil.h"

namespace {

using snx::SNX_DIM;
using snx::TOPOSLIS;

// Binary mode keeps the \r\n line ends that the section checks compare; the text is converted so
// it can be matched with UTF-8 literals.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return codec::Cp1252ToUtf8(ss.str());
}

// The counterpart of ReadFile: project files are Cp1252 on disk. An existing file is replaced as a
// whole.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << codec::Utf8ToCp1252(text);
}

// The body of a section as it stands in the file on disk.
std::string SectionText(const std::string& path, const std::string& section) {
  const std::string text = ReadFile(path);
  const size_t start = text.find("[" + section + "]\r\n");
  // A marker instead of an empty text, so a missing section cannot pass for one without keys.
  if (start == std::string::npos) return "<missing>";
  // The 4 covers the two brackets and the \r\n after the header: for SNXD000 the body starts 7 + 4
  // = 11 characters on.
  const size_t body = start + section.size() + 4;
  const size_t end = text.find("\r\n[", body);
  // Adding 2 keeps the \r\n of the last line, so a section reads the same whether or not another
  // one follows it.
  return text.substr(body, end == std::string::npos ? std::string::npos : end + 2 - body);
}

// One result row: type, thickness, count, gap, width, height, length,
// pressure drop, sound power, eight octave losses, volume flow, weight, price.
struct Row {
  // The defaults describe a QLM row that is not split in any direction, so a test changes just the
  // fields it is about.
  std::string typ = "QLM", kd = "100", ka = "4", sp = "200", bm = "1200", hm = "600", lm = "1000", dp = "45",
              lw = "38";
  // The sixth loss, 57, lies above the cap of 50 and the fifth exactly on it, which lets the
  // section test see both cases.
  std::array<std::string, 8> loss{"5", "9", "17", "31", "50", "57", "44", "30"};
  // The price is in the user's notation, with a point for thousands and a decimal comma; the
  // stored form is 1234.56.
  std::string vol = "5000", kg = "123", price = "1.234,56";
};

// Fixture that drives the real main and store windows on a small project file. A test usually
// calls Window, then Result to fake a calculated row, sets the engine globals it needs, and stores
// through Transfer or Store.
class PositionStore : public SnxTest {
 protected:
  SNX_DIM& Window(const std::string& sortTyp = "", const std::string& extra = "") {
    // LastPos 01.002 with a step of 0.001 makes 01.003 the number the program proposes, which is
    // why the tests expect it. An empty sortTyp leaves the SortTyp key out.
    std::string about = "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nLastPos=01.002\r\nINCPOS=0.001\r\n";
    if (!sortTyp.empty()) about += "SortTyp=" + sortTyp + "\r\n";
    // The extra text comes after the [ABOUT] keys, so it has to begin with a section header of its
    // own.
    WriteFile(project, about + extra);
    // The reload has to come before Start, so that the window opens on the file just written.
    IniReload(project);
    return Start();
  }
  static void Result(SNX_DIM& w, const Row& row) {
    ui::FlexGrid& g = w.FGErgebnis;
    // Three rows let row 2 hold the result; SetRow below makes it the chosen one, which
    // PositionSpeichern reads through Row().
    g.SetRows(3);
    const std::string cells[] = {row.typ,     row.kd,      row.ka,      row.sp,      row.bm,      row.hm,
                                 row.lm,      row.dp,      row.lw,      row.loss[0], row.loss[1], row.loss[2],
                                 row.loss[3], row.loss[4], row.loss[5], row.loss[6], row.loss[7], row.vol,
                                 row.kg,      row.price};
    // The 20 cells go to columns 1 to 20: the 19 stored values in the order of their keys, then
    // the price.
    for (int c = 1; c <= 20; ++c) g.SetTextMatrix(2, c, cells[c - 1]);
    g.SetRow(2);
    // Current, as a calculation leaves them (the window's start greyed the grid).
    g.SetForeColor(0);
    // The option follows the row's type, with -1 as Visual Basic's True, so that row and options
    // describe the same series.
    snx::SilencerOptions.SeriesQLM = row.typ == "QLM" ? -1 : 0;
  }
  // Opens the store window from the main window and acts in it.
  static void Transfer(SNX_DIM& w, std::function<void(TOPOSLIS&)> action) {
    // The action is registered before the click because the store window opens and is dealt with
    // inside cmdToPos_Click. Once Transfer returns, whatever the action captured can be checked.
    storetest::WhenTheStoreWindowShows<TOPOSLIS>(action);
    w.cmdToPos_Click();
  }
  static void Store(SNX_DIM& w, ui::CommandButton TOPOSLIS::*button, const std::string& number,
                    const std::string& qty = "1") {
    // Number and quantity are set in the open window and so replace what it proposed. The button
    // is passed as a member pointer because the window does not exist for the caller yet.
    Transfer(w, [&](TOPOSLIS& s) {
      s.txtPos.SetText(number);
      s.txtANZ.SetText(qty);
      ui::user::Click(s.*button);
    });
  }
  std::vector<std::string>& Events() {
    // Events are kept as "I SNXD000", the change and then the section. A test asks for the list
    // before it stores, or the event would be missed.
    return storetest::RecordStoreEvents<TOPOSLIS>(events_);
  }
  std::vector<std::string> events_;
};

// The store window is titled and names its boxes as the air outlet's
// and the fire damper's do ("Als Position \u00fcbernehmen", "Anz."), while
// the main window's button and row keep "Als Position" and "Anzahl".
TEST_F(PositionStore, TheStoreWindowIsTitledAndLabelledAsThoseOfTheOtherPrograms) {
  SNX_DIM& w = Window();
  Result(w, Row{});
  std::string title, quantity;
  Transfer(w, [&](TOPOSLIS& s) {
    title = s.Caption();
    quantity = s.lblNum.Caption();
    // Cancelling ends the window without storing; the captions were copied before, to be checked
    // outside.
    ui::user::Click(s.cmdCancel);
  });
  EXPECT_EQ(title, "Als Position \u00fcbernehmen");
  EXPECT_EQ(quantity, "Anz.");
  EXPECT_EQ(w.cmdToPos.Caption(), "Als &Position");
  EXPECT_EQ(w.lbltext1[20].Caption(), "Anzahl");
}

TEST_F(PositionStore, TheSectionIsWrittenInItsKeyOrderWithoutFlowValuesWhenNoFlowWasGiven) {
  SNX_DIM& w = Window();
  Result(w, Row{});
  // With no flow, dP, LW and Vol are expected as empty keys and LWAin not at all.
  snx::VolumeFlowGiven = 0;
  // This text lacks the leading "-&-," that the stored Eingaben value has, so the comparison also
  // covers what StoredInputsString adds.
  snx::gEingaben = "Di3,-,33,-#-,Geh,2,5,9,17,31,45,50,40,30,,,,,,200,4,1200,600,1000,2,01.003,";
  snx::gEinga2 = "";
  snx::SilencerOptions.PerforatedSheet = 0;
  snx::SilencerOptions.SealClass3 = -1;
  Store(w, &TOPOSLIS::cmdNorm, "01.003", "2");
  // The whole section is compared, so a key that is moved, added or dropped fails here. The prices
  // show 1.234,56 times 2 as 2469.12, and the sixth loss of 57 appears as 50.
  EXPECT_EQ(SectionText(project, "SNXD000"),
            "Version=V1.0\r\nPosition=01.003^N\r\nAnzahl=2\r\nTyp=QLM\r\nKD=100\r\nKA=4\r\nSp=200\r\n"
            "Bm=1200\r\nHm=600\r\nLm=1000\r\ndP=\r\nLW=\r\n06=5\r\n12=9\r\n25=17\r\n50=31\r\n1k=50\r\n"
            "2k=50\r\n4k=44\r\n8k=30\r\nVol=\r\nkg=123\r\nPrei1=1234.56\r\nPreis=2469.12\r\nSORT=0\r\n"
            "Eingaben=-&-,Di3,-,33,-#-,Geh,2,5,9,17,31,45,50,40,30,,,,,,200,4,1200,600,1000,2,01.003,\r\n"
            "Einga2=\r\nKL=" + LngText("txtUnget") + "\r\nKH=" + LngText("txtUnget") + "\r\nKB=" +
                LngText("txtUnget") + "\r\nBEST=QLM100-4-1200-600-1000--C-\r\n");
  // The stored position is listed and the event names it.
  EXPECT_EQ(w.FGPosList.TextMatrix(w.FGPosList.Rows() - 1, 25), "SNXD000");
  // The remembered file time has to match the disk after the program's own store.
  EXPECT_EQ(gProjectFileTime, os::FileDateTime(project));
  // The window's own copy of the inputs string is left as it was.
  EXPECT_EQ(snx::gEingaben.compare(0, 4, "Di3,"), 0);
}

TEST_F(PositionStore, WithAFlowTheFlowValuesAndTheInletBandsAreStored) {
  SNX_DIM& w = Window();
  Result(w, Row{});
  snx::VolumeFlowGiven = -1;
  // PositionSpeichern takes the total inlet level from this caption, not from the result row, so
  // the test sets it directly.
  w.lblErg[12].SetCaption("70");
  Store(w, &TOPOSLIS::cmdNorm, "01.003");
  EXPECT_EQ(IniGetValue("SNXD000", "dP", "", 0, project), "45");
  EXPECT_EQ(IniGetValue("SNXD000", "LW", "", 0, project), "38");
  EXPECT_EQ(IniGetValue("SNXD000", "Vol", "", 0, project), "5000");
  std::string bands;
  for (std::int16_t b = 0; b < 8; ++b) {
    // The corrections come from the engine's own function, so this checks the layout and the
    // rounding of the bands, not the values in the table.
    const double level = 70 + snx::OctaveSpectrumCorr(b);
    bands += level < 20 ? "<20 " : vb::Format(level, "00") + " ";
  }
  EXPECT_EQ(IniGetValue("SNXD000", "LWAin", "", 0, project), vb::RTrim(bands));
  const std::string text = SectionText(project, "SNXD000");
  // The inlet bands come after the order code, and the section must still end with a line break.
  EXPECT_LT(text.find("\r\nBEST="), text.find("\r\nLWAin="));
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

// In the QLM row 800 + 990 + 10 gives the width of 1800, and 9 splits into 4 and 5. The QN row
// lists its module heights as they are: 1200 + 805 is 2005, more than the nominal 2000, so nothing
// may be computed back from the sum.
TEST_F(PositionStore, SplitTextsOfWideAndHighSilencers) {
  struct Case {
    const char* typ;
    const char* kd;
    const char* ka;
    const char* sp;
    const char* bm;
    const char* hm;
    const char* key;
    const char* value;
  } cases[] = {
      {"QLM", "100", "9", "100", "1800", "600", "KB", "800, 990 mm"},
      {"QLM", "100", "9", "100", "1800", "600", "KT", "(4, 5)"},
      {"QN", "200", "4", "100", "1200", "2000", "KH", "1200, 805 mm"},
  };
  for (const Case& c : cases) {
    SNX_DIM& w = Window();
    Row row;
    row.typ = c.typ, row.kd = c.kd, row.ka = c.ka, row.sp = c.sp, row.bm = c.bm, row.hm = c.hm;
    Result(w, row);
    snx::SilencerOptions.ProfileNumber = 40;
    Store(w, &TOPOSLIS::cmdNorm, "01.003");
    EXPECT_EQ(IniGetValue("SNXD000", c.key, "?", 0, project), c.value) << c.typ << " " << c.key;
    if (std::string(c.typ) == "QN") {
      // A QN silencer has no housing to split in width.
      EXPECT_EQ(IniGetValue("SNXD000", "KB", "?", 0, project), "?");
      EXPECT_EQ(IniGetValue("SNXD000", "KT", "?", 0, project), "?");
    } else {
      // The order code's split mark follows the same computation.
      EXPECT_EQ(vb::Right(IniGetValue("SNXD000", "BEST", "", 0, project), 4), "S40N");
    }
    // The window is unloaded so that the next case starts from a fresh one and a rewritten project
    // file.
    ui::Unload(w);
  }
}

// The same empty number is stored as "^E" under FREI and leaves no section under GAEB.
TEST_F(PositionStore, AnEmptyNumberIsStoredOnlyWithFreeNumbering) {
  for (const char* numbering : {"FREI", "GAEB"}) {
    SNX_DIM& w = Window(numbering);
    Result(w, Row{});
    Transfer(w, [](TOPOSLIS& s) {
      s.txtPos.SetText("");
      // The kind buttons are off for an empty number; the store's own rule
      // is reached through the button's handler.
      EXPECT_FALSE(s.cmdMay.Enabled());
      // Click on the control itself reaches the handler although the button is disabled, unlike a
      // click made through ui::user.
      s.cmdMay.Click();
    });
    const bool free = std::string(numbering) == "FREI";
    EXPECT_EQ(IniGetValue("SNXD000", "Position", "?", 0, project), free ? "^E" : "?") << numbering;
    ui::Unload(w);
  }
}

// The project holds a position of another program, with a second section T1 belonging to it.
// Confirming the question must remove both, and the new position takes over SORT 7 in place of a
// number at the end.
TEST_F(PositionStore, StoringOnAnotherProgramsNumberAndKindReplacesIt) {
  SNX_DIM& w = Window("GAEB",
                      "[ARXD004]\r\nVersion=V1.1\r\nPosition=01.003^N\r\nAnzahl=1\r\nBEST=XA2-100\r\nSORT=7\r\n"
                      "[ARXD004T1]\r\nT=text\r\n");
  Result(w, Row{});
  auto& events = Events();
  // The first ten characters are enough to recognise the question; the language text writes its
  // line breaks as \n in two characters, hence the replacement.
  ui::TestFrontEnd().ExpectMsgBox(vb::Replace(LngText("ErrPosUsed"), "\\n", "\n").substr(0, 10), ui::vbOK);
  Store(w, &TOPOSLIS::cmdNorm, "01.003");
  // The deletion is reported before the insertion, so a listener sees the old position go first.
  EXPECT_EQ(events, (std::vector<std::string>{"D ARXD004", "I SNXD000"}));
  EXPECT_EQ(IniGetValue("ARXD004", "BEST", "?", 0, project), "?");
  EXPECT_EQ(IniGetValue("ARXD004T1", "T", "?", 0, project), "?");
  // The replacement takes the replaced position's place.
  EXPECT_EQ(IniGetValue("SNXD000", "SORT", "", 0, project), "7");
}

// The number belongs to the second of two positions, so the update has to land in SNXD001 and keep
// SORT 1, and SNXD000 must not move.
TEST_F(PositionStore, AnUpdateKeepsItsOwnPlaceAfterAReplacement) {
  SNX_DIM& w = Window("GAEB",
                      "[SNXD000]\r\nVersion=V1.0\r\nPosition=01.001^N\r\nAnzahl=1\r\nBEST=QLM100-4-1200-600-1000---"
                      "\r\nSORT=0\r\n[SNXD001]\r\nVersion=V1.0\r\nPosition=01.002^N\r\nAnzahl=1\r\n"
                      "BEST=QLM100-4-1200-600-1000---\r\nSORT=1\r\n");
  Result(w, Row{});
  // Cancel leaves everything as it was and the window open.
  ui::TestFrontEnd().ExpectMsgBox("", ui::vbCancel);
  // The answers are used in order: the first click is cancelled and leaves the window open, the
  // second is confirmed and stores.
  ui::TestFrontEnd().ExpectMsgBox("", ui::vbOK);
  Transfer(w, [](TOPOSLIS& s) {
    s.txtPos.SetText("01.002");
    ui::user::Click(s.cmdNorm);
    EXPECT_TRUE(s.Visible());
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(IniGetValue("SNXD001", "SORT", "", 0, project), "1");
  EXPECT_EQ(IniGetValue("SNXD000", "SORT", "", 0, project), "0");
  EXPECT_EQ(IniGetValue("SNXD001", "Anzahl", "", 0, project), "1");
  // The prepared section has no Typ key, so finding one proves that the second click really wrote.
  EXPECT_EQ(IniGetValue("SNXD001", "Typ", "", 0, project), "QLM");
}

// The cases cover an unfinished number ("01."), an empty one, and quantities that are zero,
// negative or not numeric. The four kind buttons must agree in each case.
TEST_F(PositionStore, KindButtonsNeedAUsableNumberAndAQuantityOfAtLeastOne) {
  SNX_DIM& w = Window("GAEB");
  Result(w, Row{});
  Transfer(w, [](TOPOSLIS& s) {
    struct Case {
      const char* number;
      const char* quantity;
      bool enabled;
    } cases[] = {{"01.003", "1", true}, {"01.003", "0", false}, {"01.003", "-2", false},
                 {"", "1", false},      {"01.", "1", false},    {"01.003", "abc", false}};
    for (const Case& c : cases) {
      s.txtPos.SetText(c.number);
      s.txtANZ.SetText(c.quantity);
      for (ui::CommandButton* b : {&s.cmdNorm, &s.cmdAltM, &s.cmdAltO, &s.cmdMay})
        EXPECT_EQ(b->Enabled(), c.enabled) << c.number << " / " << c.quantity;
    }
    ui::user::Click(s.cmdCancel);
  });
  // Changing the boxes and cancelling must leave no section behind.
  EXPECT_EQ(IniGetValue("SNXD000", "Position", "?", 0, project), "?");
}

// The stored Position is number, "^", kind: a "^" typed into the number
// would move the kind for every reader.
TEST_F(PositionStore, TheNumberBoxTakesACommaAsAPointAndRefusesTheCaret) {
  SNX_DIM& w = Window("FREI");
  Result(w, Row{});
  Transfer(w, [](TOPOSLIS& s) {
    s.txtPos.SetText("");
    ASSERT_TRUE(ui::user::Focus(s.txtPos));
    const int beeps = ui::TestFrontEnd().Beeps();
    // Seven keys give six characters: the comma arrives as a point and the caret is dropped with
    // one beep, so "01,0^03" reads 01.003. The beeps are counted as a difference, since earlier
    // ones may have been recorded.
    ui::user::Type(s.txtPos, "01,0^03");
    EXPECT_EQ(s.txtPos.Text(), "01.003");
    EXPECT_EQ(ui::TestFrontEnd().Beeps() - beeps, 1);
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(IniGetValue("SNXD000", "Position", "?", 0, project), "01.003^N");
}

TEST_F(PositionStore, ARowWithoutPriceStoresNoPrice) {
  SNX_DIM& w = Window();
  Row row;
  row.price = "";
  Result(w, row);
  Store(w, &TOPOSLIS::cmdNorm, "01.003", "3");
  // The keys must exist with an empty value: a missing key would give "?", and a price of 0 would
  // claim that the silencer is free.
  EXPECT_EQ(IniGetValue("SNXD000", "Prei1", "?", 0, project), "");
  EXPECT_EQ(IniGetValue("SNXD000", "Preis", "?", 0, project), "");
}

// Two programs store 20 positions each into one file. Lost writes would show as fewer than 40
// sections or as missing tags.
TEST_F(PositionStore, TwoProgramsStoringAtTheSameTimeLoseNoPosition) {
  SNX_DIM& first = Window("GAEB");
  // The first window only serves to write the project file; it is closed before the two programs
  // start and open their own.
  ui::Unload(first);
  constexpr int kEach = 20;
  storetest::TwoProgramsStoreAtOnce([&](const std::string& tag) {
    SNX_DIM& w = Start();
    int stored = 0;
    ui::Default<TOPOSLIS>().PositionChanged = [&](const std::string& c, const std::string&) {
      // Only insertions count. A store that ends as an update or is turned down leaves the counter
      // alone, and the loop tries again with the same tag.
      if (c == "I") ++stored;
    };
    // The limit of 5 * 20 = 100 attempts lets a program that makes no progress fail the test
    // instead of hanging it.
    for (int attempt = 0; stored < kEach && attempt < 5 * kEach; ++attempt) {
      Row row;
      // The weight serves as a label: program tag plus running number make each stored position
      // recognisable in the file.
      row.kg = tag + std::to_string(stored);
      Result(w, row);
      Transfer(w, [](TOPOSLIS& s) { ui::user::Click(s.cmdMay); });
    }
    return stored == kEach;
  });
  const storetest::StoredPositions disk = storetest::ReadStoredPositions(project, "SNXD", "kg");
  EXPECT_EQ(disk.sections.size(), 2u * kEach);
  // Comparing the labels as well as the count also catches a position that was written twice while
  // another was lost.
  EXPECT_EQ(disk.values, storetest::BothProgramsTags(kEach));
}

// Two programs on one project, seen through the file: the fire damper
// program stores the number this one proposes.
TEST_F(PositionStore, AProposalAnotherProgramTookMovesOnAndTheQuestionNamesThePositionWithCancelAsDefault) {
  SNX_DIM& w = Window("GAEB");
  Result(w, Row{});
  // Makes sure that 01.003 really was this program's proposal before the other program takes it.
  ASSERT_EQ(w.Text1[19].Text(), "01.003");
  storetest::AnotherProgramWrites(
      project,
      "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nLastPos=01.003\r\nINCPOS=0.001\r\nSortTyp=GAEB\r\n"
      "[FDXD000]\r\nVersion=V1.0\r\nPosition=01.003^N\r\nAnzahl=1\r\nBEST=QA92-400-200-500--verzinkt\r\n"
      "SORT=0\r\n");
  ui::RunFor(1000);  // the main window's poll reads the file again
  auto& events = Events();
  // The question has to name number, program and type of the position in the way. Cancel is the
  // answer, so the other program's position must survive.
  ui::TestFrontEnd().ExpectMsgBox("01.003, FDXDIM, QA92", ui::vbCancel);
  Transfer(w, [](TOPOSLIS& s) {
    EXPECT_EQ(s.txtPos.Text(), "01.004");
    s.txtPos.SetText("01.003");
    ui::user::Click(s.cmdNorm);
    EXPECT_TRUE(s.Visible());
    s.txtPos.SetText("01.004");
    ui::user::Click(s.cmdNorm);
  });
  // Stops the test here if no box was shown, because front() on an empty list is undefined.
  ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
  const ui::ShownBox& box = ui::TestFrontEnd().Shown().front();
  // In the message box style the bits 0x300 select the default button and the bits 0x7 the set of
  // buttons. The second button of OK and Cancel is Cancel, so pressing Enter replaces nothing.
  EXPECT_EQ(box.style & 0x300, ui::vbDefaultButton2);
  EXPECT_EQ(box.style & 0x7, ui::vbOKCancel);
  // One event in total: the cancelled attempt must not report anything.
  EXPECT_EQ(events, std::vector<std::string>{"I SNXD000"});
  EXPECT_EQ(IniGetValue("FDXD000", "BEST", "?", 0, project), "QA92-400-200-500--verzinkt");
  EXPECT_EQ(IniGetValue("SNXD000", "Position", "?", 0, project), "01.004^N");
}

// Here the number is taken after the store window has opened. Both the window's box and the main
// window's field have to move on to 01.004 without any input.
TEST_F(PositionStore, AProposalTakenWhileTheWindowIsOpenMovesOn) {
  SNX_DIM& w = Window("GAEB");
  Result(w, Row{});
  Transfer(w, [&](TOPOSLIS& s) {
    ASSERT_EQ(s.txtPos.Text(), "01.003");
    storetest::AnotherProgramWrites(
        project,
        "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nLastPos=01.003\r\nINCPOS=0.001\r\nSortTyp=GAEB\r\n"
        "[ARX000]\r\nVersion=V1.1\r\nPosition=01.003^N\r\nAnzahl=1\r\nBEST=XBQ0-400\r\nSORT=0\r\n");
    // Lets the timers run for two seconds, so that the change in the file can be noticed while the
    // window is open.
    ui::RunFor(2000);
    EXPECT_EQ(s.txtPos.Text(), "01.004");
    EXPECT_EQ(w.Text1[19].Text(), "01.004");
    s.cmdCancel_Click();
  });
}

}  // namespace
