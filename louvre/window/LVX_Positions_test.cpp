// The louvre positions through the main window: the inputs string written
// and read back, storing a result row as a section with its events,
// replacing another program's position, the list's order, deleting with
// the renumbering, a drop after another program wrote the file, and
// loading a stored position back with its recalculation.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/ListPrint.h"
#include "foundation/ListPrint_testutil.h"
#include "foundation/PositionStore.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/program_testutil.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/PriceList.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "louvre/window/TOPOSLIS.h"
#include "louvre/window/lvx_window_testutil.h"
#include "platform/codec.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "platform/vbconvert.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"
#include "testsupport/typing.h"

namespace {

namespace fs = std::filesystem;
using lvx::LVX_DIM;
using lvx::TOPOSLIS;

// Binary mode keeps the CRLF pairs that SectionText searches for, and the bytes are recoded from
// code page 1252, so the UTF-8 literals of the tests compare directly. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return codec::Cp1252ToUtf8(ss.str());
}

// Counterpart of ReadFile: replaces the whole file. The temporary stream closes at the end of the
// statement, so the bytes are written out when the function returns. The ini module is not told; a
// caller that wants the new text read calls IniReload.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << codec::Utf8ToCp1252(text);
}

// Returns the lines below a section's header without the header itself, or "<missing>", which
// keeps an absent section apart from an empty text.
std::string SectionText(const std::string& path, const std::string& section) {
  const std::string text = ReadFile(path);
  const size_t start = text.find("[" + section + "]\r\n");
  if (start == std::string::npos) return "<missing>";
  // The 4 stands for the two brackets and the CRLF: for LVX000 the body begins 6 + 4 = 10
  // characters after the opening bracket.
  const size_t body = start + section.size() + 4;
  const size_t end = text.find("\r\n[", body);
  // The search ends on the CRLF before the next header; the 2 keeps that CRLF, so the last line
  // compares with its line end. A section at the end of the file runs to the end of the text.
  return text.substr(body, end == std::string::npos ? std::string::npos : end + 2 - body);
}

// Gives a test its own program folder and fresh windows. The usual path is WriteProject, Start,
// Calculate and then Store; the project has to be written before Start, which passes its path on
// the command line.
class LvxPositionTest : public ProgramFolderTest {
 protected:
  LvxPositionTest() : ProgramFolderTest("LVXDIM", "lvxpos") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/LVXDIM.LNG", SUITE_DATA_DIR "/PLSAMPLE.DAT"},
                       "PROBE.VYD");
    lvxtest::InstallFreshLouvreWindows();
  }
  // Undoes SetUp in reverse: the windows go before the folder they work in.
  void TearDown() override {
    lvxtest::UnloadLouvreWindows();
    TearDownProgramFolder();
  }
  // The extra text lands behind the [ABOUT] entries, so it has to begin with a section header of
  // its own. SortTyp decides the list's order: the tests use GAEB for ordering by number and FREI
  // for ordering by SORT.
  void WriteProject(const std::string& sortTyp = "GAEB", const std::string& extra = "") {
    WriteFile(project, "[ABOUT]\r\nProjekt=Probe\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\nLastPos=01.002\r\n"
                       "INCPOS=0.001\r\nSortTyp=" + sortTyp + "\r\n" + extra);
    // The file was written past the ini module, so it has to be read anew before IniGetValue or
    // the program uses it.
    IniReload(project);
  }
  // Throws instead of asserting, because gtest's fatal assertions need a function returning void;
  // gtest reports the exception as a failure. The reference holds until TearDown unloads the
  // windows.
  LVX_DIM& Start() {
    if (lvx::LvxMain("-vy " + project) != 0) throw std::runtime_error("start failed");
    LVX_DIM* w = ui::LoadedDefault<LVX_DIM>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }
  // The flow typed over and Berechnen clicked, as a person does it.
  static void Calculate(LVX_DIM& w, const std::string& flow) {
    ui::user::ClickTab(w.SSTab1, 2);
    ui::user::Focus(w.Text1[0]);
    ui::user::Type(w.Text1[0], flow);
    ui::user::Click(w.cmdCALC);
  }
  // Empties the record and hooks into the store window, so it has to be called before the action
  // to be watched. The reference returned is the live member: later events show up in it without
  // another call, as "I LVX000" for an insert.
  std::vector<std::string>& Events() {
    events_.clear();
    ui::Default<TOPOSLIS>().PositionChanged = [this](const std::string& section, const std::string& typ) {
      events_.push_back(typ + " " + section);
    };
    return events_;
  }
  static void Store(LVX_DIM& w, const std::string& number, const std::string& qty = "1",
                    ui::CommandButton TOPOSLIS::*button = &TOPOSLIS::cmdNorm) {
    // The script is registered first, because cmdToPos_Click opens the store window modally and
    // the script has to fill and close it meanwhile. Message boxes that storing raises likewise
    // have to be expected before Store is called. The button passed decides the kind stored with
    // the number: cmdNorm gives 01.003^N.
    ui::TestFrontEnd().ExpectModal("TOPOSLIS", [&](ui::Form& f) {
      auto& s = static_cast<TOPOSLIS&>(f);
      testsupport::TypeOver(s.txtPos, number);
      testsupport::TypeOver(s.txtANZ, qty);
      ui::user::Click(s.*button);
    });
    w.cmdToPos_Click();
  }
  std::vector<std::string> events_;
};

// ---- The inputs string --------------------------------------------------------------

TEST_F(LvxPositionTest, AStringWrittenByTheWindowRestoresEveryControlAndSucceeds) {
  WriteProject();
  LVX_DIM& w = Start();
  ui::user::Click(w.optDimGrp[2]);
  w.chkInsSchG.SetValue(ui::vbChecked);
  ui::user::ClickTab(w.SSTab1, 2);
  w.Text1[0].SetText("1500");
  w.Text1[1].SetText("80");
  w.Text1[5].SetText("1000=");
  w.sliLamSt.SetValue(w.sliLamSt.Max());
  w.txtGesVol.SetText("6000");
  w.txtWidth.SetText("2000");
  w.txtHeight.SetText("1500");
  w.EingabenSichern();
  const std::string written = lvx::gEingaben;
  // After the version and the colon comes the index of the chosen optDimGrp button, here 2.
  ASSERT_EQ(written.substr(0, 7), "V1.0:2,");

  // Moves the window away from the written state. Without this, and the check that the string now
  // differs, a restore that did nothing would pass.
  w.NeueOptimierung();
  ui::user::Click(w.optDimGrp[0]);
  w.sliLamSt.SetValue(w.sliLamSt.Min());
  w.EingabenSichern();
  ASSERT_NE(lvx::gEingaben, written);

  // gEingaben serves both ways: EingabenSichern writes it and RestoreEingaben reads it, so the
  // saved copy has to be put back first.
  lvx::gEingaben = written;
  EXPECT_TRUE(w.RestoreEingaben());
  EXPECT_TRUE(w.optDimGrp[2].Value());
  EXPECT_EQ(w.chkInsSchG.Value(), ui::vbChecked);
  EXPECT_EQ(w.Text1[0].Text(), "1500");
  EXPECT_EQ(w.Text1[5].Text(), "1000=");
  EXPECT_EQ(w.txtWidth.Text(), "2000");
  // Writing once more compares the whole string, which also covers the fields not checked one by
  // one above.
  w.EingabenSichern();
  EXPECT_EQ(lvx::gEingaben, written);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(LvxPositionTest, TheLayoutExampleRestoresItsFields) {
  WriteProject();
  LVX_DIM& w = Start();
  // A different button and flow are set first, so that the values expected below have to come from
  // the string.
  ui::user::Click(w.optDimGrp[1]);
  w.Text1[0].SetText("999");
  // Within the second group, between the asterisks, 2000 is Text1[0]; the four empty fields behind
  // it are Text1[1] to Text1[4], so 1000= lands in Text1[5].
  lvx::gEingaben = "V1.0:0,1,0:9010,0,1,5,,0,0,0,180,0,*0,0,0,2000,,,,,1000=,,*,,,0,1,1,*";
  w.RestoreEingaben();
  EXPECT_TRUE(w.optDimGrp[0].Value());
  // With nothing selected ListIndex is -1, which the cast to size_t would turn into a huge index;
  // the assertion stops the test before that.
  ASSERT_GE(w.cmbWSGTyp.ListIndex(), 0);
  // The string holds the type's number, not the row of the combo box, so the row is translated
  // through the window's table: the chosen entry has to be type 1, and the damper below type 5.
  EXPECT_EQ(w.LouvreTypeOfEntry[static_cast<size_t>(w.cmbWSGTyp.ListIndex())], 1);
  EXPECT_EQ(w.chkSoFarb.Value(), ui::vbUnchecked);
  EXPECT_EQ(w.chkRahmenB.Value(), ui::vbChecked);
  ASSERT_GE(w.cmbJALTyp.ListIndex(), 0);
  EXPECT_EQ(w.DamperTypeOfEntry[static_cast<size_t>(w.cmbJALTyp.ListIndex())], 5);
  ASSERT_GE(w.cmbLaenge.ListIndex(), 0);
  EXPECT_EQ(w.cmbLaenge.ItemData(w.cmbLaenge.ListIndex()), 180);
  EXPECT_EQ(w.Text1[0].Text(), "2000");
  EXPECT_EQ(w.Text1[5].Text(), "1000=");
  EXPECT_EQ(w.Text1[6].Text(), "");
  EXPECT_EQ(w.sliNumB.Value(), 1);
  EXPECT_EQ(w.sliNumH.Value(), 1);
}

TEST_F(LvxPositionTest, AnotherVersionIsRefusedAndChangesNothing) {
  WriteProject();
  LVX_DIM& w = Start();
  w.Text1[0].SetText("1234");
  w.EingabenSichern();
  const std::string before = lvx::gEingaben;
  // Apart from the version, the string is well formed and carries other values than the window,
  // such as flow 2000 against 1234, so a partly applied restore would show.
  lvx::gEingaben = "V1.1:2,1,0:9010,0,1,5,,0,0,0,180,0,*0,0,0,2000,,,,,1000=,,*";
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNewVer"));
  EXPECT_FALSE(w.RestoreEingaben());
  // Overwrites the refused string with what the window holds now; equality with the earlier string
  // shows that no control covered by it moved.
  w.EingabenSichern();
  EXPECT_EQ(lvx::gEingaben, before);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(LvxPositionTest, AListFieldThatIsNoNumberFindsNothingAndKeepsTheList) {
  WriteProject();
  LVX_DIM& w = Start();
  const int length = w.cmbLaenge.ListIndex();
  // Two list fields are spoilt: x9 where the layout example has 9010, and 1x0 where it has the
  // length 180.
  lvx::gEingaben = "V1.0:0,1,0:x9,0,1,5,,0,0,0,1x0,0,*0,0,0,2000,,,,,,,*";
  // False does not mean here that the string was dropped, as it does for a wrong version: the
  // length list keeps its entry, while the flow behind the bad fields is still expected as 2000.
  EXPECT_FALSE(w.RestoreEingaben());
  EXPECT_EQ(w.cmbLaenge.ListIndex(), length);
  EXPECT_EQ(w.Text1[0].Text(), "2000");
}

TEST_F(LvxPositionTest, TheWallModuleIsRecognisedOnlyWithItsFixedSizesAndCount) {
  WriteProject();
  LVX_DIM& w = Start();
  // The sliders first: setting them divides the (empty) opening again.
  w.sliNumB.SetMax(6);
  w.sliNumH.SetMax(6);
  w.sliNumB.SetValue(2);
  w.sliNumH.SetValue(3);
  // The inputs now agree with the division of the opening: 1500 with the single volume, 1000= and
  // 800= with the single width and height, and 6 units with 2 x 3 from the sliders.
  w.txtSingleVol.SetText("1500");
  w.txtWidthDeli.SetText("1000");
  w.txtHeightDeli.SetText("800");
  w.Text1[0].SetText("1500");
  w.Text1[5].SetText("1000=");
  w.Text1[6].SetText("800=");
  w.Text1[7].SetText("6");
  EXPECT_TRUE(w.IstWandAuslegung());
  w.Text1[7].SetText("5");
  EXPECT_FALSE(w.IstWandAuslegung());
  // The right count is put back, so the next refusal can come from nothing but the missing equals
  // sign, which marks the height as fixed.
  w.Text1[7].SetText("6");
  w.Text1[6].SetText("800");
  EXPECT_FALSE(w.IstWandAuslegung());
}

// ---- Storing --------------------------------------------------------------------------

TEST_F(LvxPositionTest, AStoredRowIsTheSectionWithItsValuesAndRaisesInsertThenUpdate) {
  WriteProject();
  LVX_DIM& w = Start();
  Calculate(w, "2000");
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  // Result rows begin at 2, and the calculation leaves the first of them selected; Store takes the
  // selected row.
  ASSERT_EQ(w.FGErgebnis.Row(), 2);
  // A copy taken before storing, so that the literal further down checks what the calculation
  // itself left in gEingaben.
  const std::string inputs = lvx::gEingaben;
  ASSERT_EQ(inputs.substr(0, 5), "V1.0:");
  const ui::FlexGrid& g = w.FGErgebnis;
  // The grid shows the decimal comma, the file keeps the point.
  EXPECT_EQ(g.TextMatrix(2, 6), "109,1");
  std::vector<std::string>& events = Events();
  Store(w, "01.003", "2");
  // The row of 400 x 345 of W at 2000 m³/h, worked out by hand and
  // written in the file's point: (345 - 100) * 400 = 0.098 m² free, 5.67
  // m/s, 3.39559185 * 5.67² = 109.1 Pa, 62.2523539 lg 5.67 + 15.963012 +
  // 10 lg(1 / 0.164) + 10 lg 0.098 = 60.6 dB(A), 911 * 165.2 / 62500 + 385
  // * 129 / 125000 * 345 / 82.5 + 0.15 = 4.2 kg; the order code the type
  // name, width, height, "-" for the frame and "-" without mounting frame.
  // The total is twice the unit price, converted once.
  EXPECT_EQ(SectionText(project, "LVX000"),
            "Version=V1.0\r\nPosition=01.003^N\r\nAnzahl=2\r\nTyp=W\r\nBm=400\r\nHm=345\r\nLm=80\r\n"
            "dP=109.1\r\nLw=60.6\r\nva=5.7\r\nVol=2000\r\nkg=4.2\r\nPrei1=136.30\r\nPreis=272.6\r\nSORT=0\r\n"
            "Eingaben=V1.0:0,1,0:1000,0,1,5,,0,0,0,180,0,*1,0,10,2000,,,,,,,*,,,0,0,0,*\r\nBEST=W-400-345---\r\n");
  EXPECT_EQ(inputs, "V1.0:0,1,0:1000,0,1,5,,0,0,0,180,0,*1,0,10,2000,,,,,,,*,,,0,0,0,*");
  EXPECT_EQ(g.TextMatrix(2, 11), "136,30");
  EXPECT_EQ(events, std::vector<std::string>{"I LVX000"});
  EXPECT_EQ(lvx::gLoadedSection, "LVX000");
  EXPECT_FALSE(ui::Default<TOPOSLIS>().Visible());

  // Loaded back by its double click and stored again under its number:
  // Yes updates the section in place.
  ui::user::ClickTab(w.SSTab2, 1);
  // The project started without positions, so the last row of the list is the one just stored.
  ui::user::DblClickCell(w.FGPoslist, w.FGPoslist.Rows() - 1, 1);
  ASSERT_EQ(w.Text1[8].Text(), "01.003");
  ui::TestFrontEnd().ExpectMsgBox("", ui::vbYes);
  Store(w, "01.003", "3", &TOPOSLIS::cmdAltO);
  // The record was not emptied in between, so it shows both stores: the insert first, then the
  // update of the same section.
  EXPECT_EQ(events, (std::vector<std::string>{"I LVX000", "U LVX000"}));
  EXPECT_EQ(IniGetValue("LVX000", "Anzahl", "", 0, project), "3");
  // A second section here would mean that the position had been duplicated instead of updated.
  EXPECT_EQ(SectionText(project, "LVX001"), "<missing>");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

// The typed comma stays in its box and comes back with the loaded
// position; the file keeps the point in the values and the inputs string,
// the list read back from it shows the comma.
TEST_F(LvxPositionTest, ATypedDecimalCommaStaysInTheWindowAndTheFileKeepsThePoint) {
  // Declared before the window starts and in force until the test ends, so typing, calculating,
  // storing and loading run under the same number format.
  vb::UserFormatScope german(vb::GermanFormat());
  WriteProject();
  LVX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 2);
  ui::user::Focus(w.Text1[3]);
  ui::user::Type(w.Text1[3], "45,5");
  Calculate(w, "2000");
  EXPECT_EQ(w.Text1[3].Text(), "45,5");
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ASSERT_EQ(w.FGErgebnis.Row(), 2);
  // The comma separates the fields of the inputs string, so a typed 45,5 has to be written as
  // 45.5; otherwise it would split into two fields and shift those behind it.
  EXPECT_NE(lvx::gEingaben.find(",45.5,"), std::string::npos) << lvx::gEingaben;
  const ui::FlexGrid& g = w.FGErgebnis;
  // Kept as text before storing, so file and list are compared with what the grid showed and not
  // with fixed numbers. The assertion below makes sure there is a comma to convert.
  const std::string shownDrop = g.TextMatrix(2, 6), shownVelocity = g.TextMatrix(2, 8);
  ASSERT_NE(shownVelocity.find(','), std::string::npos) << shownVelocity;

  Store(w, "01.003");
  EXPECT_EQ(IniGetValue("LVX000", "dP", "", 0, project), vb::Replace(shownDrop, ",", "."));
  EXPECT_EQ(IniGetValue("LVX000", "va", "", 0, project), vb::Replace(shownVelocity, ",", "."));
  EXPECT_EQ(IniGetValue("LVX000", "Eingaben", "", 0, project), lvx::gEingaben);

  const ui::FlexGrid& list = w.FGPoslist;
  const int row = list.Rows() - 1;
  // The list's columns lie one further right than the result grid's: the pressure drop moves from
  // 6 to 7, the velocity from 8 to 9.
  EXPECT_EQ(list.TextMatrix(row, 7), shownDrop);
  EXPECT_EQ(list.TextMatrix(row, 9), shownVelocity);

  ui::user::Focus(w.Text1[3]);
  // Emptied so that the 45,5 expected after the double click has to come from the stored position.
  w.Text1[3].SetText("");
  ui::user::ClickTab(w.SSTab2, 1);
  ui::user::DblClickCell(w.FGPoslist, row, 1);
  EXPECT_EQ(w.Text1[3].Text(), "45,5");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 8), shownVelocity);
}

TEST_F(LvxPositionTest, ANumberHeldByAnotherProgramIsReplacedAfterOk) {
  WriteProject("GAEB", "[FDXD000]\r\nVersion=V1.0\r\nPosition=01.010^N\r\nAnzahl=1\r\nTyp=FKA\r\nSORT=0\r\n"
                       "BEST=FKA-200\r\n");
  LVX_DIM& w = Start();
  Calculate(w, "2000");
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  std::vector<std::string>& events = Events();
  ui::TestFrontEnd().ExpectMsgBox("", ui::vbOK);
  Store(w, "01.010");
  // The order matters: the other program's section is deleted before the new one is inserted, so
  // the two events do not leave the number held twice.
  EXPECT_EQ(events, (std::vector<std::string>{"D FDXD000", "I LVX000"}));
  EXPECT_EQ(SectionText(project, "FDXD000"), "<missing>");
  int rows = 0;
  // Counts the rows with this number, which would also catch a list still showing the deleted
  // position beside the new one.
  for (int r = w.FGPoslist.FixedRows(); r < w.FGPoslist.Rows(); ++r)
    if (w.FGPoslist.TextMatrix(r, 0) == "01.010") ++rows;
  EXPECT_EQ(rows, 1);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(LvxPositionTest, StoringIsRefusedUntilTheResultsAreCurrentOrARowIsChosen) {
  WriteProject();
  LVX_DIM& w = Start();
  // First refusal: nothing has been calculated, so there is no row to store.
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNoLine"));
  w.cmdToPos_Click();
  Calculate(w, "2000");
  // Second refusal: a changed flow makes the results stale, which the grid shows by a text colour
  // other than 0.
  w.Text1[0].SetText("2100");
  ASSERT_NE(w.FGErgebnis.ForeColor(), 0);
  ui::TestFrontEnd().ExpectMsgBox(vb::Left(LngText("txtRecalculate"), 20));
  w.cmdToPos_Click();
  EXPECT_TRUE(ui::TestFrontEnd().ModalForms().empty());
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

// ---- The list ---------------------------------------------------------------------------

std::string Louvre(int n, const std::string& position, int sort) {
  // Builds a minimal stored position. The number follows a fixed "LVX00", so n has to be a single
  // digit. The kind is part of the position text, as in 01.010^A, and sort is independent of n, so
  // a test can leave gaps.
  return "[LVX00" + std::to_string(n) + "]\r\nVersion=V1.0\r\nPosition=" + position +
         "\r\nAnzahl=1\r\nTyp=W\r\nSORT=" + std::to_string(sort) + "\r\nEingaben=V1.0:\r\nBEST=W\r\n";
}

TEST_F(LvxPositionTest, TheListOrdersByTheFieldsOfTheNumberAndThenByKind) {
  WriteProject("GAEB", Louvre(0, "01.010^N", 0) + Louvre(1, "AB.1^N", 1) + Louvre(2, "01.9^N", 2) +
                           Louvre(3, "A.1^N", 3) + Louvre(4, "01.010^A", 4));
  LVX_DIM& w = Start();
  const ui::FlexGrid& g = w.FGPoslist;
  ASSERT_EQ(g.Rows() - g.FixedRows(), 5);
  std::vector<std::string> order;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) order.push_back(g.TextMatrix(r, 0) + g.TextMatrix(r, 1));
  // The SORT values follow the order of writing, yet the list goes by the number: 01.9 comes
  // before 01.010 because 9 is less than 10, although as text "010" would come first. Numbers
  // precede letters, A precedes AB, and for equal numbers kind N precedes A.
  EXPECT_EQ(order, (std::vector<std::string>{"01.9N", "01.010N", "01.010A", "A.1N", "AB.1N"}));
}

TEST_F(LvxPositionTest, DeletingTheThirdOfFiveMovesTheFourthAndFifthUp) {
  WriteProject("FREI", Louvre(0, "1^N", 0) + Louvre(1, "2^N", 1) + Louvre(2, "3^N", 2) + Louvre(3, "4^N", 3) +
                           Louvre(4, "5^N", 4));
  LVX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  // Column 15 holds the section name, which ties a row of the list to its section in the file.
  ASSERT_EQ(g.TextMatrix(g.FixedRows() + 2, 15), "LVX002");
  g.SetRow(g.FixedRows() + 2);
  std::vector<std::string>& events = Events();
  ui::TestFrontEnd().ExpectMsgBox("3", ui::vbYes);
  w.cmddelpos_Click();
  EXPECT_EQ(events, std::vector<std::string>{"D LVX002"});
  EXPECT_EQ(SectionText(project, "LVX002"), "<missing>");
  // The sections keep their names and just SORT closes the gap: 0 and 1 stay, LVX003 goes from 3
  // to 2 and LVX004 from 4 to 3.
  EXPECT_EQ(IniGetValue("LVX000", "SORT", "", 0, project), "0");
  EXPECT_EQ(IniGetValue("LVX001", "SORT", "", 0, project), "1");
  EXPECT_EQ(IniGetValue("LVX003", "SORT", "", 0, project), "2");
  EXPECT_EQ(IniGetValue("LVX004", "SORT", "", 0, project), "3");
  EXPECT_EQ(g.Rows() - g.FixedRows(), 4);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(LvxPositionTest, ADeleteOfAPositionAnotherProgramRemovedSaysItIsGone) {
  WriteProject("FREI", Louvre(0, "1^N", 0) + Louvre(1, "2^N", 1));
  LVX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  g.SetRow(g.FixedRows() + 1);
  // Removes the section behind the window's back: the list still shows the row, while the file no
  // longer has the position.
  IniDeleteSection("LVX001", project);
  gIniFlush(project);
  // Two boxes in this order: the question naming position 2, then the notice that it is gone.
  ui::TestFrontEnd().ExpectMsgBox("2", ui::vbYes);
  ui::TestFrontEnd().ExpectMsgBox("Die Position wurde inzwischen");
  w.cmddelpos_Click();
  EXPECT_EQ(IniGetValue("LVX000", "SORT", "", 0, project), "0");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(LvxPositionTest, ADropAfterAnotherProgramWroteTheFileSaysSoAndWritesNothing) {
  WriteProject("FREI", Louvre(0, "1^N", 0) + Louvre(1, "2^N", 1) + Louvre(2, "3^N", 5));
  LVX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  // Does by hand what the start of a drag leaves behind: the file time at that moment, against
  // which the drop can notice a foreign write, and the dragged row as text in the grid's tag, here
  // the third position.
  w.DragStartFileTime = gProjectFileTime;
  g.SetTag(std::to_string(g.FixedRows() + 2));
  // Another program writes the project meanwhile.
  std::string text = ReadFile(project);
  text += "[ARX000]\r\nVersion=V1.0\r\nPosition=9^N\r\nAnzahl=1\r\nTyp=A\r\nSORT=3\r\n";
  WriteFile(project, text);
  // Two writes close together may get the same file time, depending on the file system's
  // resolution; three seconds more make the change certain to show.
  std::filesystem::last_write_time(project, std::filesystem::last_write_time(project) + std::chrono::seconds(3));
  // Read after the foreign write, so the comparison below fails on anything the drop itself
  // writes.
  const std::string written = ReadFile(project);
  ui::TestFrontEnd().ExpectMsgBox("Das Projekt wurde inzwischen");
  w.FGPoslist_DragDrop(w.txtDrag, 0, 0);
  EXPECT_EQ(ReadFile(project), written);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(LvxPositionTest, ADropOnTheHeaderRenumbersEveryPositionFromZero) {
  WriteProject("FREI", Louvre(0, "1^N", 0) + Louvre(1, "2^N", 1) + Louvre(2, "3^N", 5));
  LVX_DIM& w = Start();
  ui::FlexGrid& g = w.FGPoslist;
  w.DragStartFileTime = gProjectFileTime;
  g.SetTag(std::to_string(g.FixedRows() + 2));
  w.FGPoslist_DragDrop(w.txtDrag, 0, 0);
  // The dragged position had SORT 5, with 0 and 1 before it; renumbering without gaps gives it 2.
  EXPECT_EQ(IniGetValue("LVX002", "SORT", "", 0, project), "2");
  // Reading again after a reload shows that the new number reached the file and not just the
  // values held in memory.
  IniReload(project);
  EXPECT_EQ(IniGetValue("LVX002", "SORT", "", 0, project), "2");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(LvxPositionTest, ADoubleClickLoadsRecalculatesAndSelectsTheStoredSize) {
  WriteProject();
  LVX_DIM& w = Start();
  Calculate(w, "2000");
  ASSERT_GT(w.FGErgebnis.Rows(), 3);
  // Row 3 instead of the preselected row 2, so that finding the size again after loading cannot
  // succeed merely through the default selection.
  w.FGErgebnis.SetRow(3);
  w.FGErgebnis_SelChange();
  const std::string bm = w.FGErgebnis.TextMatrix(3, 2), hm = w.FGErgebnis.TextMatrix(3, 3);
  Store(w, "01.003");
  ASSERT_NE(SectionText(project, "LVX000"), "<missing>");

  // Leads the window to another flow and other results, so that 2000 and the stored size have to
  // be brought back by the double click.
  w.NeueOptimierung();
  ui::user::ClickTab(w.SSTab1, 2);
  w.Text1[0].SetText("3000");
  Calculate(w, "3000");
  ui::FlexGrid& list = w.FGPoslist;
  const int row = PositionGridRowOf(list, "LVX000", 15);
  ASSERT_GE(row, list.FixedRows());
  list.SetRow(row);
  w.FGPoslist_DblClick();
  EXPECT_EQ(w.Text1[0].Text(), "2000");
  EXPECT_EQ(w.Text1[8].Text(), "01.003");
  EXPECT_EQ(lvx::gLoadedSection, "LVX000");
  EXPECT_TRUE(lvx::gPositionLoaded);
  const int r = w.FGErgebnis.Row();
  ASSERT_GE(r, 2);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 2), bm);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 3), hm);
  // Text colour 0 marks current results, so loading included the recalculation and did not leave
  // the grid stale.
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0);
}

TEST_F(LvxPositionTest, ADoubleClickOnAnotherProgramsPositionOnlySaysSo) {
  WriteProject("GAEB", "[FDXD000]\r\nVersion=V1.0\r\nPosition=01.010^N\r\nAnzahl=1\r\nTyp=FKA\r\nSORT=0\r\nBEST=FKA-200\r\n");
  LVX_DIM& w = Start();
  w.FGPoslist.SetRow(w.FGPoslist.FixedRows());
  ASSERT_EQ(w.FGPoslist.TextMatrix(w.FGPoslist.Row(), 15), "FDXD000");
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNotHere"));
  w.FGPoslist_DblClick();
  // No section may count as loaded, since the position belongs to another program.
  EXPECT_TRUE(lvx::gLoadedSection.empty());
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(LvxPositionTest, TheStoreWindowWithTheShippedTextsFitsAndNothingOverlaps) {
  WriteProject();
  Start();
  TOPOSLIS& s = ui::Default<TOPOSLIS>();
  ui::Load(s);
  // The window is loaded but not shown, so its activation is called by hand before the captions
  // are checked.
  s.Form_Activate();
  EXPECT_EQ(s.Caption(), "Speichern");
  EXPECT_EQ(s.cmdNorm.Caption(), "&Normal");
  EXPECT_EQ(s.cmdMay.Caption(), "&Eventual");
  EXPECT_EQ(s.lblPos.Caption(), "Positionsnummer");  // as in every store window
  // The names are gathered in one string, so a failure tells which controls are cut; the overlaps
  // below are gathered as pairs for the same reason.
  std::string cut;
  for (const ui::Control* c : ui::CutCaptions(s)) cut += c->Name() + " ";
  EXPECT_EQ(cut, "");
  std::string overlaps;
  for (const auto& [a, b] : ui::OverlappingControls(s)) overlaps += a->Name() + "/" + b->Name() + " ";
  EXPECT_EQ(overlaps, "");
}

// ---- A demo position loaded and stored again unchanged ----------------------------------

TEST_F(LvxPositionTest, EveryDemoPositionLoadedAndStoredAgainUnchangedStaysAsItWas) {
  WriteFile(project, ReadFile(SUITE_DATA_DIR "/DEMO.VYD"));
  IniReload(project);
  LVX_DIM& w = Start();
  for (const std::string section : {"LVX000", "LVX001"}) {
    const std::string before = SectionText(project, section);
    ASSERT_NE(before, "<missing>") << section;
    const std::string position = IniGetValue(section, "Position", "", 0, project);
    // The last character of the stored position, behind the ^, is its kind; it picks the button
    // below, so that storing again does not change it.
    const char kind = position.back();
    ui::user::ClickTab(w.SSTab2, 1);
    int row = -1;
    for (int r = w.FGPoslist.FixedRows(); r < w.FGPoslist.Rows(); ++r)
      if (w.FGPoslist.TextMatrix(r, 15) == section) row = r;
    ASSERT_GE(row, 0) << section;
    ui::user::DblClickCell(w.FGPoslist, row, 1);
    // The message box is expected inside the script, because it is the click on the store button
    // that raises it: the number is already in use, by this very position.
    ui::TestFrontEnd().ExpectModal("TOPOSLIS", [kind](ui::Form& f) {
      auto& s = static_cast<TOPOSLIS&>(f);
      ui::TestFrontEnd().ExpectMsgBox(LngText("ErrPosUsed").substr(0, 20), ui::vbOK);
      ui::user::Click(kind == 'N' ? s.cmdNorm : kind == 'A' ? s.cmdAltM : kind == 'a' ? s.cmdAltO : s.cmdMay);
    });
    ui::user::ClickTab(w.SSTab2, 0);
    // F1 + 4 is F5, which here opens the store window in place of a click on its button.
    ui::user::PressKey(w, ui::vbKeyF1 + 4);
    EXPECT_EQ(SectionText(project, section), before) << section;
    // Problems are reported with the section they belong to and then cleared, so those of LVX000
    // are not counted again for LVX001.
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << section << ": " << p;
    ui::TestFrontEnd().Reset();
  }
}

// ---- The printed list of the demo project --------------------------------------------

class LvxDemoListTest : public LvxPositionTest, protected listprinttest::PrintRecording {
 protected:
  // The base comes first, since it creates the folder; the demo project then takes the place of
  // the probe project before Printed starts the program.
  void SetUp() override {
    LvxPositionTest::SetUp();
    fs::copy_file(SUITE_DATA_DIR "/DEMO.VYD", project, fs::copy_options::overwrite_existing);
    fs::copy_file(SUITE_DATA_DIR "/VTM_DIM.LNG", dir / "VTM_DIM.LNG");
    StartRecording(dir.Mkdir("pdf"));
    listprint::SetSheetObserverForTesting(JobKeeper());
  }
  // The observer is taken off first, so that no sheet is reported to this fixture while it is
  // being torn down.
  void TearDown() override {
    listprint::SetSheetObserverForTesting({});
    StopRecording();
    LvxPositionTest::TearDown();
  }
  // The position list's print button pressed as a person presses it.
  LVX_DIM& Printed() {
    LVX_DIM& w = Start();
    ui::user::ClickTab(w.SSTab2, 1);
    ui::user::Click(w.cmdpripos);
    return w;
  }
};

// Writes the demo project's position list as a PDF file into
// $LVX_PRINT_PDF_DIR, to look at.
TEST_F(LvxDemoListTest, DemonstrationPdfOfTheList) {
  const char* out = std::getenv("LVX_PRINT_PDF_DIR");
  // Skipped unless the variable names a folder, so an ordinary run leaves no files outside the
  // test's own folder.
  if (!out || !*out) GTEST_SKIP() << "set LVX_PRINT_PDF_DIR to write the demonstration print";
  fs::create_directories(out);
  // Set after SetUp has started the recording, so the PDF goes to the chosen folder and not to the
  // recording's own.
  gfx::SetPdfFolder(out);
  Printed();
  ASSERT_EQ(jobs.size(), 1u);
}

TEST_F(LvxDemoListTest, TheDemoProjectsListReadsAsItIsPrinted) {
  LVX_DIM& w = Printed();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(Pdfs().size(), 1u);
  EXPECT_EQ(w.lblStatus.Caption(), vb::Replace(LngText("txtPDFOrt"), "%s", Pdfs()[0]));
  const std::string list = listprinttest::PdfText(Pdfs()[0]);
  ASSERT_FALSE(list.empty()) << "pdftotext read nothing of " << Pdfs()[0];
  for (const std::string& part :
       {LngText("txtPosLi"), LngText("shoBest"), std::string("Projekt: 2026-014 Neubau Verwaltungsgebäude"),
        std::string("LV: LV 434.01 Raumlufttechnische Anlagen"), std::string("Δ"), std::string("WA"),
        vb::Replace(LngText("txtSeite"), "%s", "1"), LngText("PrPrLiS") + " " + lvx::PriceTitle(),
        lvx::PriceModeText()})
    EXPECT_TRUE(listprinttest::HoldsLoosely(list, part)) << part << "\n" << list;
  // Every position in the list's order, with its order code and total.
  const ui::FlexGrid& g = w.FGPoslist;
  // Makes sure the loop below has rows to check; with an empty list it would pass without
  // comparing anything.
  ASSERT_GE(g.Rows() - g.FixedRows(), 10);
  // The search for a number starts behind the previous one, so the numbers have to appear in the
  // list's order and an earlier occurrence does not count.
  size_t at = 0;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) {
    const std::string number = g.TextMatrix(r, 0);
    const size_t found = list.find(number, at);
    ASSERT_NE(found, std::string::npos) << number << " after " << at << "\n" << list;
    at = found + number.size();
    // A position without an order code falls back to the text in column 3. Just the first 12
    // characters are looked for, so a code broken or cut after that still passes.
    const std::string code = IniGetValue(g.TextMatrix(r, 15), "BEST", g.TextMatrix(r, 3), 0, gProjectFile);
    EXPECT_NE(list.find(vb::Left(code, 12)), std::string::npos) << code;
    const std::string total = g.TextMatrix(r, 13);
    // An empty total is left out, because a search for an empty string succeeds anywhere and would
    // prove nothing.
    if (!total.empty()) {
      EXPECT_NE(list.find(total), std::string::npos) << "total " << total << " of " << number;
    }
  }
  // The louvre positions are among them, and the sum closes the list.
  EXPECT_NE(list.find("W-"), std::string::npos);
  EXPECT_NE(list.find("QYK-"), std::string::npos);
  EXPECT_NE(list.find(LngText("txtSum") + ": "), std::string::npos);
  EXPECT_EQ(listprinttest::TextsInTheRightMargin(jobs[0], 100), std::vector<std::string>{});
}

}  // namespace
