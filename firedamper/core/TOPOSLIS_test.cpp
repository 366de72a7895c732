// Storing a result row of the fire damper main window as an FDXD position
// through the store window, replacing and refusing, and deleting positions
// with the renumbering of the others.
#include "firedamper/core/TOPOSLIS.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "firedamper/core/clsInterOp.h"
#include "firedamper/core/fdx_testutil.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/SizeSeries.h"
#include "foundation/PositionStore.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/store_testutil.h"
#include "platform/forms_input.h"
#include "platform/timers.h"
#include "platform/vbstring.h"
#include "testsupport/typing.h"

namespace {

using fdx::TOPOSLIS;

class FdxStoreTest : public FdxTest {
 protected:
  void Project(const std::string& text) {
    std::ofstream(project, std::ios::binary | std::ios::trunc) << text;
  }
  std::string Disk() {
    std::ifstream in(project, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The lines of a section as they stand on disk.
  std::vector<std::string> SectionOnDisk(const std::string& name) {
    std::vector<std::string> lines;
    std::istringstream in(Disk());
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] == '[') {
        inside = line == "[" + name + "]";
        continue;
      }
      if (inside && !line.empty()) lines.push_back(line);
    }
    return lines;
  }
  static std::string Value(const std::vector<std::string>& lines, const std::string& key) {
    for (const auto& l : lines)
      if (l.rfind(key + "=", 0) == 0) return l.substr(key.size() + 1);
    return "<none>";
  }
  // One current result row of type 24, 400 x 300, as a calculation leaves it.
  static void ResultRow(FDX_DIM& w, const std::string& price = "1.234,50") {
    OfferType(w, 24);
    w.Text1[0].SetText("2000");
    ui::FlexGrid& g = w.FGErgebnis;
    g.SetRows(3);
    const std::string cells[14] = {"", "QA92", "400", "300", "500", "0.100", "12.3",
                                   "35.0", "3.5", "4.6", "2000", "", "25", price};
    for (int c = 0; c < 14; ++c) g.SetTextMatrix(2, c, cells[c]);
    g.SetRowHeight(2, g.RowHeight(0));
    g.MoveTo(2, 0);
    g.SetForeColor(0);
    w.lblErg[3].SetCaption("4.6");
    w.EingabenSichern();
  }
  // The store window opened by the store command; `act` plays the user.
  static void Store(FDX_DIM& w, std::function<void(TOPOSLIS&)> act) {
    storetest::WhenTheStoreWindowShows<TOPOSLIS>(act);
    w.cmdToPos_Click();
  }
  static bool RowBold(FDX_DIM& w) {
    ui::FlexGrid& g = w.FGErgebnis;
    g.MoveTo(2, 1);
    const bool bold = g.CellFontBold();
    g.MoveTo(2, 0);
    return bold;
  }
};

const char* kAbout = "[GLOBAL]\r\ncreated=x\r\n[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nSortTyp=%s\r\n"
                     "INCPOS=0.001\r\nLastPos=01.003\r\n";

std::string Position(const std::string& name, const std::string& number, int sort, const std::string& more = "") {
  return "[" + name + "]\r\nVersion=V1.0\r\nPosition=" + number + "^N\r\nAnzahl=1\r\nBEST=X-1\r\nSORT=" + std::to_string(sort) +
         "\r\n" + more;
}

TEST_F(FdxStoreTest, TheFirstPositionOfAProjectIsFDXD000WithItsKeysInOrder) {
  std::filesystem::copy_file(TESTDATA_DIR "/LEER.VYD", project, std::filesystem::copy_options::overwrite_existing);
  fdx::clsInterOp client;
  std::vector<std::string> events;
  client.PositionSaved = [&](std::string& p) { events.push_back(p); };
  FDX_DIM& w = Start();
  ResultRow(w);
  w.Text1[11].SetText("01,001");
  const std::string inputs = CurrentEingaben;
  Store(w, [](TOPOSLIS& s) {
    EXPECT_EQ(s.txtANZ.Text(), "1");
    // A typed comma is a point; a "^" (the stored Position's separator of
    // number and kind) is refused with a beep.
    s.txtPos.SetText("");
    const int beeps = ui::TestFrontEnd().Beeps();
    ui::user::Type(s.txtPos, "01,0^01");
    EXPECT_EQ(s.txtPos.Text(), "01.001");
    EXPECT_EQ(ui::TestFrontEnd().Beeps() - beeps, 1);
    EXPECT_TRUE(s.cmdNorm.Enabled());
    ui::user::Click(s.cmdNorm);
  });
  const auto lines = SectionOnDisk("FDXD000");
  ASSERT_FALSE(lines.empty()) << Disk();
  std::vector<std::string> keys;
  for (const auto& l : lines) keys.push_back(l.substr(0, l.find('=')));
  std::vector<std::string> expected = {"Version", "Position", "ANTR", "Anzahl", "Typ", "Bm", "Hm", "Lm", "dP",
                                       "LW", "v0", "va", "Vol", "AD", "kg", "Prei1", "Preis", "SORT", "Eingaben",
                                       "BEST"};
  if (Value(lines, "ANTR") == "<none>") expected.erase(expected.begin() + 2);
  if (Value(lines, "LWAin") != "<none>") {
    expected.push_back("LWAin");
    expected.push_back("LWAtext");
    // Eight band levels, each "<20" or at least two digits, one blank
    // between them and none at the end.
    const std::string bands = Value(lines, "LWAin");
    EXPECT_TRUE(std::regex_match(bands, std::regex("((<20|[0-9]{2,3}) ){7}(<20|[0-9]{2,3})"))) << bands;
    EXPECT_NE(Value(lines, "LWAtext"), "<none>");
  }
  EXPECT_NE(Value(lines, "LWAin"), "<none>");  // type 24 in no situation has sound data of its own
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(Value(lines, "Version"), "V1.0");
  EXPECT_EQ(Value(lines, "Position"), "01.001^N");
  EXPECT_EQ(Value(lines, "Bm"), "400");
  EXPECT_EQ(Value(lines, "dP"), "12.3");
  EXPECT_EQ(Value(lines, "Prei1"), "1234.50");
  EXPECT_EQ(Value(lines, "Preis"), "1234.5");
  EXPECT_EQ(Value(lines, "SORT"), "0");
  EXPECT_EQ(Value(lines, "Eingaben"), inputs);
  EXPECT_FALSE(Value(lines, "BEST").empty());
  EXPECT_EQ(events, std::vector<std::string>{"FDXD000 I"});
  EXPECT_FALSE(ui::LoadedDefault<TOPOSLIS>()->Visible());
  EXPECT_TRUE(RowBold(w));
  // The position list shows it, and the number is the project's last one.
  ASSERT_EQ(w.FGPoslist.Rows(), w.FGPoslist.FixedRows() + 1);
  EXPECT_EQ(w.FGPoslist.TextMatrix(w.FGPoslist.FixedRows(), 17), "FDXD000");
  EXPECT_NE(Disk().find("LastPos=01.001"), std::string::npos);
}

TEST_F(FdxStoreTest, ASizeWithoutAPriceIsStoredWithoutOne) {
  for (const char* price : {"", "-1,00"}) {
    SCOPED_TRACE(price);
    Project(vb::Replace(kAbout, "%s", "FREI"));
    FDX_DIM& w = Start();
    // The number of dampers is part of the request: typed before the row
    // is calculated.
    ui::user::ClickTab(w.SSTab1, 2);
    testsupport::TypeOver(w.Text1[10], "3");
    ResultRow(w, price);
    Store(w, [](TOPOSLIS& s) {
      testsupport::TypeOver(s.txtPos, "02.001");
      ui::user::Click(s.cmdNorm);
    });
    const auto lines = SectionOnDisk("FDXD000");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Value(lines, "Anzahl"), "3");
    EXPECT_EQ(Value(lines, "Prei1"), "");
    EXPECT_EQ(Value(lines, "Preis"), "");
    ui::Unload(w);
  }
}

TEST_F(FdxStoreTest, AStoreThatWouldBeRefusedCannotBeStartedAndBoldsNothing) {
  Project(vb::Replace(kAbout, "%s", "GAEB"));
  FDX_DIM& w = Start();
  ResultRow(w);
  const std::string before = Disk();
  Store(w, [](TOPOSLIS& s) {
    testsupport::TypeOver(s.txtPos, "02.001");
    EXPECT_TRUE(s.cmdNorm.Enabled());
    testsupport::TypeOver(s.txtANZ, "0");
    for (ui::CommandButton* b : {&s.cmdNorm, &s.cmdAltM, &s.cmdAltO, &s.cmdMay}) EXPECT_FALSE(b->Enabled());
    testsupport::TypeOver(s.txtANZ, "2");
    testsupport::TypeOver(s.txtPos, "");  // no number where the project numbers its positions
    EXPECT_FALSE(s.cmdNorm.Enabled());
    ui::user::Click(s.cmdCancel);
  });
  EXPECT_EQ(Disk(), before);
  EXPECT_FALSE(RowBold(w));
}

TEST_F(FdxStoreTest, ANumberAnotherProgramTookMeanwhileIsRefusedAndNothingIsBold) {
  Project(vb::Replace(kAbout, "%s", "GAEB") + Position("ARX000", "01.003", 0));
  FDX_DIM& w = Start();
  ResultRow(w);
  ASSERT_EQ(NextPosNr, "01.004");
  w.Text1[11].SetText("");
  // Another program stores 01.004 after this one read the project, within
  // the second the list was read in: the look at the file's time when the
  // store window opens sees no change, the store's own check must find it.
  const auto loaded = std::filesystem::last_write_time(project);
  Project(vb::Replace(vb::Replace(kAbout, "%s", "GAEB"), "01.003", "01.004") + Position("ARX000", "01.003", 0) +
          Position("ARX001", "01.004", 1));
  std::filesystem::last_write_time(project, loaded);
  ui::TestFrontEnd().ExpectMsgBox("");
  Store(w, [](TOPOSLIS& s) {
    testsupport::TypeOver(s.txtPos, "01.004");
    ui::user::Click(s.cmdMay);
  });
  EXPECT_EQ(Disk().find("FDXD"), std::string::npos);
  EXPECT_FALSE(RowBold(w));
  EXPECT_FALSE(ui::LoadedDefault<TOPOSLIS>()->Visible());
}

TEST_F(FdxStoreTest, AReplacementTakesTheReplacedPositionsPlaceAndLeavesTheOthers) {
  Project(vb::Replace(kAbout, "%s", "GAEB") + Position("ARX000", "01.001", 0, "PART2=ARX000SNX\r\n") +
          "[ARX000SNX]\r\nx=1\r\n" + Position("FDXD000", "01.002", 1, "Typ=QA92\r\n") +
          Position("ARX001", "01.003", 2));
  fdx::clsInterOp client;
  std::vector<std::string> events;
  client.PositionSaved = [&](std::string& p) { events.push_back(p); };
  FDX_DIM& w = Start();
  ResultRow(w);
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("ErrPosUsed").substr(0, 20), ui::vbOK);
  Store(w, [](TOPOSLIS& s) {
    testsupport::TypeOver(s.txtPos, "01.001");
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(events, (std::vector<std::string>{"ARX000 D", "FDXD001 I"}));
  const std::string disk = Disk();
  EXPECT_EQ(disk.find("[ARX000]"), std::string::npos);
  EXPECT_EQ(disk.find("[ARX000SNX]"), std::string::npos);
  EXPECT_EQ(Value(SectionOnDisk("FDXD001"), "SORT"), "0");
  EXPECT_EQ(Value(SectionOnDisk("FDXD001"), "Position"), "01.001^N");
  EXPECT_EQ(Value(SectionOnDisk("FDXD000"), "SORT"), "1");
  EXPECT_EQ(Value(SectionOnDisk("FDXD000"), "Typ"), "QA92");
  EXPECT_EQ(Value(SectionOnDisk("ARX001"), "SORT"), "2");

  // Cancel on the question stores nothing and keeps the window open.
  const std::string now = Disk();
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("ErrPosUsed").substr(0, 20), ui::vbCancel);
  Store(w, [](TOPOSLIS& s) {
    s.txtPos.SetText("01.003");
    ui::user::Click(s.cmdNorm);
    EXPECT_TRUE(s.Visible());
    s.cmdCancel_Click();
  });
  EXPECT_EQ(Disk(), now);
}

TEST_F(FdxStoreTest, AnUpdateOfTheLoadedPositionKeepsItsOwnPlace) {
  Project(vb::Replace(kAbout, "%s", "FREI") + Position("FDXD000", "01.001", 1) + Position("ARX000", "01.002", 0));
  fdx::clsInterOp client;
  std::vector<std::string> events;
  client.PositionSaved = [&](std::string& p) { events.push_back(p); };
  FDX_DIM& w = Start();
  ResultRow(w);
  w.Text1[11].SetText("");
  CurrentSection = "FDXD000";
  EditingStoredPosition = -1;
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("ErrPosUsed").substr(0, 20), ui::vbYes);
  Store(w, [](TOPOSLIS& s) {
    EXPECT_EQ(s.txtPos.Text(), "01.001");  // the loaded position's number
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(events, std::vector<std::string>{"FDXD000 U"});
  EXPECT_EQ(Value(SectionOnDisk("FDXD000"), "SORT"), "1");
  EXPECT_EQ(Value(SectionOnDisk("ARX000"), "SORT"), "0");
  CurrentSection.clear();
}

TEST_F(FdxStoreTest, ALoadedPositionStoredUnderANewNumberIsANewOneAndAnAlternativeTakesTheLastNumber) {
  Project(vb::Replace(kAbout, "%s", "GAEB") + Position("FDXD000", "01.003", 0));
  fdx::clsInterOp client;
  std::vector<std::string> events;
  client.PositionSaved = [&](std::string& p) { events.push_back(p); };
  FDX_DIM& w = Start();
  ResultRow(w);
  CurrentSection = "FDXD000";
  EditingStoredPosition = -1;
  Store(w, [](TOPOSLIS& s) {
    s.txtPos.SetText("01.004");
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(EditingStoredPosition, 0);
  EXPECT_EQ(Value(SectionOnDisk("FDXD000"), "Position"), "01.003^N");
  EXPECT_EQ(Value(SectionOnDisk("FDXD001"), "Position"), "01.004^N");
  EXPECT_EQ(Value(SectionOnDisk("FDXD001"), "SORT"), "1");
  // An alternative without a typed number goes under the number stored last.
  Store(w, [](TOPOSLIS& s) { ui::user::Click(s.cmdAltO); });
  EXPECT_EQ(Value(SectionOnDisk("FDXD002"), "Position"), "01.004^a");
  EXPECT_EQ(events, (std::vector<std::string>{"FDXD001 I", "FDXD002 I"}));
  CurrentSection.clear();
}

TEST_F(FdxStoreTest, NumberAndSectionAreTakenFromTheFileAsItIsOnDisk) {
  // Another program stored FDXD000 after this one read the project: the
  // store does not choose the same section.
  Project(vb::Replace(kAbout, "%s", "FREI"));
  FDX_DIM& w = Start();
  ResultRow(w);
  Project(vb::Replace(kAbout, "%s", "FREI") + Position("FDXD000", "05.001", 0, "Typ=other\r\n"));
  Store(w, [](TOPOSLIS& s) {
    s.txtPos.SetText("02.001");
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(Value(SectionOnDisk("FDXD000"), "Typ"), "other");
  EXPECT_EQ(Value(SectionOnDisk("FDXD001"), "Position"), "02.001^N");
}

TEST_F(FdxStoreTest, DeletingThePositionWithSort3OfFiveLeaves0To3) {
  std::string text = vb::Replace(kAbout, "%s", "FREI");
  for (int i = 0; i < 5; ++i) text += Position(i % 2 ? "ARX00" + std::to_string(i) : "FDXD00" + std::to_string(i),
                                               "01.00" + std::to_string(i + 1), i);
  text += "[FDXD002T1]\r\nL0=|x\r\n";
  Project(text);
  fdx::clsInterOp client;
  std::vector<std::string> events;
  client.PositionSaved = [&](std::string& p) { events.push_back(p); };
  FDX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  const int row = PositionGridRowOf(g, "ARX003", 17);
  ASSERT_GE(row, g.FixedRows());
  g.SetRow(row);
  const int rows = g.Rows();
  ui::TestFrontEnd().ExpectMsgBox("01.004", ui::vbNo);
  w.cmddelpos_Click();
  EXPECT_NE(Disk().find("[ARX003]"), std::string::npos);
  ui::TestFrontEnd().ExpectMsgBox("01.004", ui::vbYes);
  w.cmddelpos_Click();
  EXPECT_EQ(events, std::vector<std::string>{"ARX003 D"});
  EXPECT_EQ(Disk().find("[ARX003]"), std::string::npos);
  EXPECT_EQ(g.Rows(), rows - 1);
  std::vector<std::string> sorts;
  for (const char* s : {"FDXD000", "ARX001", "FDXD002", "FDXD004"}) sorts.push_back(Value(SectionOnDisk(s), "SORT"));
  EXPECT_EQ(sorts, (std::vector<std::string>{"0", "1", "2", "3"}));

  // A position with its text section goes with it.
  const int r2 = PositionGridRowOf(g, "FDXD002", 17);
  g.SetRow(r2);
  ui::TestFrontEnd().ExpectMsgBox("01.003", ui::vbYes);
  w.cmddelpos_Click();
  EXPECT_EQ(Disk().find("[FDXD002"), std::string::npos);
  EXPECT_EQ(Value(SectionOnDisk("FDXD004"), "SORT"), "2");

  // The last row of the list: the list gets shorter and its current row
  // stays a data row.
  const int last = g.Rows() - 1;
  const std::string lastSection = g.TextMatrix(last, 17);
  g.SetRow(last);
  ui::TestFrontEnd().ExpectMsgBox("", ui::vbYes);
  w.cmddelpos_Click();
  EXPECT_EQ(g.Rows(), last);
  EXPECT_EQ(PositionGridRowOf(g, lastSection, 17), -1);
  EXPECT_GE(g.Row(), g.FixedRows());
  EXPECT_LT(g.Row(), g.Rows());
}

TEST_F(FdxStoreTest, TheTwoPartTypeSplitsItsLengthInStepsOf5) {
  FDX_DIM& w = Start();
  OfferType(w, 30);
  TOPOSLIS& s = ui::Default<TOPOSLIS>();
  s.Show();
  ui::DoEvents();
  EXPECT_TRUE(s.fraL1.Visible());
  // The kind buttons stand under the split, clear of it.
  EXPECT_GE(s.cmdNorm.Top(), s.fraL1.Top() + s.fraL1.Height());
  const std::int32_t l = DamperTypeData.L;
  const std::int32_t l1 = MinLengthL1();
  EXPECT_EQ(DamperSelection.SplitL1, l1);
  EXPECT_EQ(s.lblAct.Caption(), "L1=" + std::to_string(l1) + "mm, L2=" + std::to_string(l - l1) + "mm");
  if (s.Slider1.Enabled()) {
    s.Slider1.SetValue(1);
    EXPECT_EQ(DamperSelection.SplitL1, l1 + 5);
  }
  s.Hide();
  OfferType(w, 24);
  s.Show();
  ui::DoEvents();
  EXPECT_FALSE(s.fraL1.Visible());
  EXPECT_EQ(s.lblAct.Caption(), "");
  // Without a split the buttons stand right under the quantity, the
  // window as high as the other programs' store windows: a wide empty
  // band was left where the split would stand.
  EXPECT_EQ(s.cmdNorm.Top(), 960);
  EXPECT_EQ(s.cmdCancel.Top(), 960 + 480);
  EXPECT_EQ(s.Height(), 2400);
  s.Hide();
}

// ---- Two programs on one project ---------------------------------------------

class FdxTwoProgramsTest : public FdxStoreTest {
 protected:
  // The air outlet program stores `number` as ARX001 with a text, as it
  // writes the file: [ABOUT] LastPos moves on, and the file's time with it.
  void OtherProgramStores(const std::string& number) {
    storetest::AnotherProgramWrites(
        project, vb::Replace(vb::Replace(kAbout, "%s", "GAEB"), "01.003", number) + Position("ARX000", "01.003", 0) +
                     "[ARX001]\r\nVersion=V1.1\r\nPosition=" + number +
                     "^N\r\nAnzahl=2\r\nBEST=XBQ0-400-400-ST\r\nSORT=1\r\n" +
                     "[ARX001T1]\r\n|Drallauslass Raum 2\r\n|Frontplatte weiss\r\n");
  }
};

TEST_F(FdxTwoProgramsTest, AProposalTheOtherProgramStoredMovesOnBeforeTheWindowOpens) {
  Project(vb::Replace(kAbout, "%s", "GAEB") + Position("ARX000", "01.003", 0));
  FDX_DIM& w = Start();
  ResultRow(w);
  ASSERT_EQ(w.Text1[11].Text(), "01.004");
  OtherProgramStores("01.004");
  ui::RunFor(1000);  // the main window's poll reads the file again
  ASSERT_GE(PositionGridRowOf(w.FGPoslist, "ARX001", 17), 0);
  Store(w, [](TOPOSLIS& s) {
    EXPECT_EQ(s.txtPos.Text(), "01.005");
    EXPECT_EQ(s.lblLast.Caption(), "(" + s.lblPos.Caption() + ": 01.004)");
    EXPECT_TRUE(s.cmdNorm.Enabled());
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(Value(SectionOnDisk("FDXD000"), "Position"), "01.005^N");
  EXPECT_EQ(Value(SectionOnDisk("ARX001"), "Position"), "01.004^N");
  EXPECT_EQ(Value(SectionOnDisk("ARX001"), "BEST"), "XBQ0-400-400-ST");
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty());
}

TEST_F(FdxTwoProgramsTest, AProposalTheOtherProgramStoresWhileTheWindowIsOpenMovesOnButATypedNumberStays) {
  Project(vb::Replace(kAbout, "%s", "GAEB") + Position("ARX000", "01.003", 0));
  FDX_DIM& w = Start();
  ResultRow(w);
  Store(w, [&](TOPOSLIS& s) {
    ASSERT_EQ(s.txtPos.Text(), "01.004");
    OtherProgramStores("01.004");
    ui::RunFor(2000);
    EXPECT_EQ(s.txtPos.Text(), "01.005");
    EXPECT_EQ(w.Text1[11].Text(), "01.005");
    EXPECT_EQ(s.PosNrEdited, 0);  // still the window's proposal
    // A number the user typed is the user's: it stays.
    s.txtPos.SetText("01.006");
    OtherProgramStores("01.006");
    ui::RunFor(2000);
    EXPECT_EQ(s.txtPos.Text(), "01.006");
    s.cmdCancel_Click();
  });
}

TEST_F(FdxTwoProgramsTest, TheQuestionBeforeAReplacementNamesThePositionAndEnterKeepsIt) {
  Project(vb::Replace(kAbout, "%s", "GAEB") + Position("ARX000", "01.003", 0));
  FDX_DIM& w = Start();
  ResultRow(w);
  OtherProgramStores("01.004");
  ui::RunFor(1000);
  const std::string before = Disk();
  // The user types the number the other program took.
  ui::TestFrontEnd().ExpectMsgBox("01.004, ARX_DIM, XBQ0 \"Drallauslass Raum 2\"", ui::vbCancel);
  Store(w, [](TOPOSLIS& s) {
    s.txtPos.SetText("01.004");
    ui::user::Click(s.cmdNorm);
    EXPECT_TRUE(s.Visible());
    s.cmdCancel_Click();
  });
  ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
  const ui::ShownBox& box = ui::TestFrontEnd().Shown().back();
  EXPECT_EQ(box.prompt.find(LngText("ErrPosUsed").substr(0, 20)), 0u);
  EXPECT_EQ(box.style & 0x300, ui::vbDefaultButton2);  // Abbrechen is the default
  EXPECT_EQ(box.style & 0x7, ui::vbOKCancel);
  EXPECT_EQ(Disk(), before);
}

}  // namespace
