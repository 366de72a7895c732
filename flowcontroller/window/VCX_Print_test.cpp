// The prints of the flow controller window read back from the printer's
// recording as text at character columns: the data sheet of a result row
// of a calculation made through the window, as a user makes it, and the
// position list of a project with positions of several programs; and both
// prints of the demonstration project as a PDF reader reads them.
#include "flowcontroller/window/VCX_Print.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "flowcontroller/model/ControllerSound.h"
#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/FactorySettings.h"
#include "flowcontroller/model/InDuctSound.h"
#include "flowcontroller/model/RadiatedSound.h"
#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VcxProgram.h"
#include "foundation/ListPrint.h"
#include "foundation/ListPrint_testutil.h"
#include "foundation/ProgramContext.h"
#include "foundation/NumberTexts.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SharedHelpers.h"
#include "foundation/modIniIO.h"
#include "foundation/program_testutil.h"
#include "platform/forms_input.h"
#include "platform/printer.h"
#include "platform/scripted_frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace {

namespace fs = std::filesystem;
using vcx::VCX_DIM;

// One front end serves all tests of this program. A test queues the message boxes it expects
// before the click that raises them, and TearDown reads the problems noted and then resets it for
// the next test.
ui::ScriptedFrontEnd& Script() { return ui::TestFrontEnd(); }

// A small stand-alone language file, written as VTM_DIM.LNG before the program is installed. Its
// text is the price mode line that the sheet and list tests look for; the demonstration tests
// replace the file with the full one.
const char* kVtmLanguage = "[de]\r\nNETTO=Nettopreise\r\n";
// The left margin of the data sheet, eight characters. The lines read back keep it, so expected
// texts start with it; the position list has a margin of two.
const std::string M8(8, ' ');

// Sets a text at the right end of a field of n characters: Right(7, "500") is four blanks and 500.
// A text longer than n loses its front.
std::string Right(int n, const std::string& s) { return vb::Right(vb::Space(n) + s, n); }

// Finds the first line that holds the part at any place, null when none does. The result points
// into the caller's vector, so a vector that lives only within the expression allows no more than
// a comparison with null.
const std::string* LineWith(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return &l;
  return nullptr;
}

// Works out, as a check on the print's own count, how many characters a line holds beside the
// margin. The font has to be set first because the width of "W" is measured in it; the printer
// keeps that font afterwards. A page 100 characters wide with a margin of 8 gives 100 - 1 - 8 =
// 91.
int LineChars(double fontSize, int margin) {
  gfx::Printer& p = gfx::CurrentPrinter();
  p.SetFontName("Courier New");
  p.SetFontSize(fontSize);
  return vb::CInt(p.ScaleWidth() / p.TextWidth("W") - 1 - margin);
}

// Each test gets its own program folder, reset controller state and a printer that records instead
// of printing on paper. Start opens the window on a project text, Calculated works it up to a
// selected result row, and the tests then read the printed pages from jobs and the files from
// Pdfs.
class VcxPrintTest : public ProgramFolderTest, protected listprinttest::PrintRecording {
 protected:
  VcxPrintTest() : ProgramFolderTest("VCXDIM", "vcxprint") {}
  void SetUp() override {
    // The folder comes first: the language file, the project and the folder for the PDF files are
    // all written into it. The price lists named by PRFILE in kAbout and kListAbout have to lie
    // there too.
    SetUpProgramFolder({SUITE_DATA_DIR "/VCXDIM.LNG", SUITE_DATA_DIR "/PLSAMPLE.DAT",
                        TESTDATA_DIR "/../../model/testdata/REPRICE.DAT"});
    dir.Write("VTM_DIM.LNG", kVtmLanguage);
    vcx::ResetControllerState();
    vcx::InstallFlowControllerProgram();
    StartRecording(dir.Mkdir("pdf"));
    vcx::print::SetJobObserverForTesting(JobKeeper());
  }
  void TearDown() override {
    // Problems turn into test failures here, before Reset, which starts the script afresh for the
    // next test.
    for (const auto& p : Script().Problems()) ADD_FAILURE() << p;
    Script().Reset();
    vcx::print::SetJobObserverForTesting({});
    vcx::print::SetSheetPositionSource({});
    // These globals outlive a test. Left set by the stored position test, they would make a later
    // sheet look like that of a loaded position.
    vcx::PositionLoaded = 0;
    vcx::CurrentSection.clear();
    StopRecording();
    // A test may end before a window was loaded, so the pointer is checked. The window goes while
    // its program folder still exists.
    if (VCX_DIM* w = ui::LoadedDefault<VCX_DIM>()) ui::Unload(*w);
    vcx::SetMainWindowOpener({});
    vcx::SetMainWindowProvider({});
    vcx::ResetControllerState();
    SetLanguage("", "");
    TearDownProgramFolder();
  }
  // Writes the project and starts the program on it through Main, as the command line would.
  // Failures are thrown, since the ASSERT macros of GoogleTest need a function that returns void
  // and this one returns the window.
  VCX_DIM& Start(const std::string& projectText) {
    dir.Write("PROJEKT.VYD", projectText);
    if (vcx::Main("-vy " + project) != 0) throw std::runtime_error("start failed");
    VCX_DIM* w = ui::LoadedDefault<VCX_DIM>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }
  // Chooses a type by its number. The type list belongs to the chosen group, so the groups are
  // gone through one after the other and the list is searched anew for each; TypeListMap runs
  // parallel to the list entries. FAIL leaves just this helper, the test itself goes on.
  static void ChooseType(VCX_DIM& w, std::int32_t type) {
    for (int g = 0; g < w.cmbGruppe.ListCount(); ++g) {
      if (w.cmbGruppe.ListIndex() != g) w.cmbGruppe.SetListIndex(g);
      for (int i = 0; i < w.cmbTypen.ListCount(); ++i)
        if (w.TypeListMap[static_cast<size_t>(i)] == type) {
          if (w.cmbTypen.ListIndex() != i) ui::user::SelectItem(w.cmbTypen, i);
          return;
        }
    }
    FAIL() << "type " << type << " not listed";
  }
  // Types the request into the boxes 0 to 6 as a person would.
  static void Enter(VCX_DIM& w, const std::array<std::string, 7>& boxes) {
    // The boxes can be focused and typed into once their tab is in front.
    ui::user::ClickTab(w.SSTab1, 1);
    for (int i = 0; i < 7; ++i) {
      // A box that the chosen type or options disable is passed over, and the value meant for it
      // is dropped without a message.
      if (!w.Text1[i].Enabled()) continue;
      ui::user::Focus(w.Text1[i]);
      w.Text1[i].SetText("");
      ui::user::Type(w.Text1[i], boxes[static_cast<size_t>(i)]);
    }
  }
  // The result row of a size, by its width and height; 0 when none.
  static int ResultRow(const VCX_DIM& w, int width, int height) {
    // Rows 0 and 1 are no results, so the search starts at 2 and 0 can stand for "not found".
    // Width and height are compared as texts, exactly as the grid shows them.
    const ui::FlexGrid& g = w.FGErgebnis;
    for (int r = 2; r < g.Rows(); ++r)
      if (g.TextMatrix(r, 2) == std::to_string(width) && g.TextMatrix(r, 3) == std::to_string(height)) return r;
    return 0;
  }
  // XN2 calculated as a user does it: the options chosen, the request
  // typed, Calculate, and the result row of width x height clicked.
  VCX_DIM& Calculated(const std::string& projectText, const std::array<std::string, 7>& request, int width,
                      int height, std::int32_t silencer = 0, bool shell = false) {
    // The steps follow a user's order: type, silencer and shell, then the request, then the
    // calculation. The final click makes the row the current one, which is the row the sheet
    // prints. Throws when the size has no row.
    VCX_DIM& w = Start(projectText);
    ChooseType(w, vcx::kXN2);
    ui::user::ClickTab(w.SSTab1, 0);
    // The silencer is found by its item number, not its text. If no entry has the number, the
    // selection stays as it was, so a test that needs a certain silencer checks the selection
    // itself.
    for (int i = 0; i < w.cmbSNX.ListCount(); ++i)
      if (w.cmbSNX.ItemData(i) == silencer) ui::user::SelectItem(w.cmbSNX, i);
    // A click toggles the box, so one that is already checked must be left alone.
    if (shell && w.chkDaemmSch.Value() == ui::vbUnchecked) ui::user::Click(w.chkDaemmSch);
    Enter(w, request);
    ui::user::Click(w.cmdCALC);
    const int r = ResultRow(w, width, height);
    // The message lists columns 1 to 14 of the rows that did come out, and the status line, so
    // that a failure shows what was calculated instead.
    if (r < 2) {
      std::string rows;
      for (int i = 2; i < w.FGErgebnis.Rows(); ++i) {
        for (int c = 1; c < 15; ++c) rows += w.FGErgebnis.TextMatrix(i, c) + "|";
        rows += "\n";
      }
      throw std::runtime_error("no result row " + std::to_string(width) + " x " + std::to_string(height) + ":\n" + rows + w.lblStatus.Caption());
    }
    ui::user::ClickCell(w.FGErgebnis, r, 2);
    return w;
  }
  // 2000 m³/h at 100 Pa through XN2 500 x 200 (0.1 m²: 5.6 m/s).
  VCX_DIM& Row(const std::string& projectText, std::int32_t silencer = 0, bool shell = false) {
    // The first two boxes take the volume flow and the pressure drop, the others stay empty. 2000
    // m³/h are 0.5556 m³/s, and through 0.5 m x 0.2 m that makes 5.56 m/s, shown as 5.6.
    return Calculated(projectText, {"2000", "100", "", "", "", "", ""}, 500, 200, silencer, shell);
  }
  // Gives the first page of the sheet as text lines, cut at the character width of 10 points. The
  // result is empty unless exactly one job was recorded, so a test that prints again has to clear
  // jobs first.
  std::vector<std::string> SheetLines() {
    if (jobs.size() != 1 || jobs[0].empty()) return {};
    const gfx::PrintedPage& page = jobs[0][0];
    return Lines(page, Cell(page, 10));
  }
};

// The three numbers differ in length on purpose: the names behind them must line up after the
// longest, P-17, so 4 is followed by four blanks and K-9 by two.
const char* kAbout =
    "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nPRO-NR=P-17\r\nPRO-NAME=Rathaus\r\nLV-NR=4\r\nLV-NAME=Klima\r\n"
    "KUNDE-NR=K-9\r\nKUNDE0=Firma Muster\r\nKUNDE1=Hauptstr. 1\r\nKUNDE2=70000 Stadt\r\nTELFAX=0711 123\r\n"
    "CLERC=Frau B\r\nSortTyp=GAEB\r\nINCPOS=1\r\n";

// One stored position, because the list command returns at once when the grid has no rows and
// would then look up no texts.
std::string VcxSectionForKeys() {
  return "[VCX000]\r\nVersion=V1.0\r\nPosition=01.001^N\r\nAnzahl=1\r\nTyp=XN2\r\nBEST=XN2-300-150\r\nPreis=1.00\r\n";
}

// ---- Data sheet -----------------------------------------------------------------------

TEST_F(VcxPrintTest, SheetHeadDateCustomerPhoneAndTheValueLines) {
  VCX_DIM& w = Row(kAbout);
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].size(), 1u) << "one page";
  const gfx::PrintedPage& page = jobs[0][0];
  EXPECT_LT(page.paperWidth, page.paperHeight) << "portrait";
  const std::vector<std::string> lines = SheetLines();
  const int W = LineChars(10, 8);
  ASSERT_GE(lines.size(), 2u);
  const std::string date = "05. März 2026";
  // The date line carries no left margin: W characters are counted from the left edge of the
  // printable area. The position list does put its margin before the date.
  EXPECT_EQ(lines[0], vb::Space(W - vb::Len(date)) + date) << "the date ends in column W";

  // The project block in two columns: labels, then the values; the names
  // under each other behind the numbers, the customer's further lines
  // under its first.
  EXPECT_NE(LineWith(lines, M8 + "Projekt:    P-17 Rathaus"), nullptr);
  EXPECT_NE(LineWith(lines, M8 + "LV:         4    Klima"), nullptr);
  const int customer = printtest::IndexOfLineStarting(lines, M8 + "Kunde:");
  ASSERT_GE(customer, 0);
  EXPECT_EQ(lines[customer], M8 + "Kunde:      K-9  Firma Muster");
  // 17 blanks are the label column of 12 characters and the number column of 5, the longest number
  // and one blank.
  EXPECT_EQ(lines[customer + 1], M8 + vb::Space(17) + "Hauptstr. 1");
  EXPECT_EQ(lines[customer + 2], M8 + vb::Space(17) + "70000 Stadt");
  EXPECT_EQ(lines[customer + 3], M8 + "Kontakt:    0711 123");
  EXPECT_EQ(lines[customer + 4], M8 + "Bearbeiter: Frau B");

  EXPECT_NE(LineWith(lines, M8 + LngTextPadded("shoTyp", 25) + ": XN2"), nullptr);
  // 500 x 200 is 375 mm long; 2000 m³/h through 0.1 m² is 5.6 m/s, shown
  // with the decimal comma.
  EXPECT_NE(LineWith(lines, M8 + LngTextPadded("lblBm", 25) + ":" + Right(7, "500") + " mm"), nullptr);
  // A value stands right-aligned in seven characters after the colon, whatever its number of
  // digits, so the units start in the same column: "    200", "   2000" and "  100,0" are all
  // seven long.
  EXPECT_NE(LineWith(lines, M8 + LngTextPadded("sorHm", 25) + ":" + Right(7, "200") + " mm"), nullptr);
  EXPECT_NE(LineWith(lines, M8 + LngTextPadded("sorLm", 25) + ":" + Right(7, "375") + " mm"), nullptr);
  EXPECT_NE(LineWith(lines, M8 + LngTextPadded("sorVol", 25) + ":   2000 m³/h"), nullptr);
  EXPECT_NE(LineWith(lines, M8 + LngTextPadded("sordP", 25) + ":  100,0 Pa"), nullptr);
  EXPECT_NE(LineWith(lines, M8 + LngTextPadded("sorva", 25) + ":    5,6 m/s"), nullptr);
  EXPECT_NE(LineWith(lines, M8 + LngTextPadded("prnAntriebe", 25) + ": "), nullptr);

  // The in-duct block: its total and its two octave lines. Worked out by
  // hand for 5.56 m/s and 100 Pa through 0.1 m²: the XN2 sound power
  // (68.872264 + 4.61084976 s) lg va + (30.7201418 + 6.133314983 s) lg(dP
  // / (0.6 va²)) - 4.621303 s - 16.380522 with s = lg 0.1 is 54.11 dB(A);
  // the bands the XN2 shape (p1 lg va + p2) lg dP + p3 lg va + p4 shifted
  // to 0 dB(A) and raised by it: 66.99, 62.15, 55.44, 48.16, 46.27, 46.78,
  // 41.72, 32.99 dB.
  const std::string sum = M8 + "  " + LngTextPadded("sorLw", 23) + ": 54,1 dB(A)";
  const int total = printtest::IndexOfLineStarting(lines, sum);
  ASSERT_GE(total, 0) << sum;
  // Each band takes five characters, in the frequency line as in the level line below it, so a
  // level stands under its frequency.
  EXPECT_EQ(lines[total + 1], M8 + "  Oktavmittenfrequenz    :   63  125  250  500 1000 2000 4000 8000 [Hz]");
  // The 62.15 worked out above is itself rounded. The level lies just under it and so prints as
  // 62,1.
  EXPECT_EQ(lines[total + 2], M8 + "  Schallleistungspegel   : 67,0 62,1 55,4 48,2 46,3 46,8 41,7 33,0 [dB]");

  // Price, price mode, the foot; no stored position: no number, no path.
  const std::string price = w.FGErgebnis.TextMatrix(ResultRow(w, 500, 200), 14);
  // The price is read from the grid, so that the test holds whatever the sample list says, but it
  // must not be empty or the next check would prove little.
  ASSERT_FALSE(price.empty());
  // The sample list names itself (no list of another product) and leaves
  // its price on the same line.
  EXPECT_EQ(vcx::PriceTitle(), "Muster-Preisliste 2024, keine g\u00fcltigen Preise");
  EXPECT_NE(LineWith(lines, M8 + "Preis nach " + vcx::PriceTitle() + ": " + price + " " + vcx::PriceUnit()), nullptr);
  EXPECT_NE(LineWith(lines, M8 + "Nettopreise"), nullptr);
  // The position number, the project path and the factory setting belong to a stored position, and
  // this result comes straight from a calculation.
  EXPECT_EQ(LineWith(lines, LngText("shoPOS")), nullptr);
  EXPECT_EQ(LineWith(lines, "PROJEKT.VYD"), nullptr);
  EXPECT_EQ(LineWith(lines, LngText("fraSettings")), nullptr);
  // The foot is looked up as a drawing operation and not among the lines, as it is set in 8 points
  // while the lines are cut at the width of 10. It starts at the left edge, without the margin,
  // and shares its height with the note that ends at the right edge.
  const gfx::DrawOp* foot = FindText(page, vcx::kSheetFooter);
  ASSERT_NE(foot, nullptr);
  EXPECT_EQ(foot->font.size, 8);
  EXPECT_NEAR(foot->dx1, 0, 1);
  const gfx::DrawOp* see = FindText(page, "Technische Daten siehe Katalog");
  ASSERT_NE(see, nullptr);
  EXPECT_NEAR(see->dx2, gfx::CurrentPrinter().ScaleWidth(), 5);
  EXPECT_NEAR(see->dy1, foot->dy1, 1);

  EXPECT_EQ(Pdfs().size(), 1u);
  // The status line names the file, and the button and the mouse pointer are back in their normal
  // state after the job.
  EXPECT_NE(w.lblStatus.Caption().find("Gedruckt als PDF: "), std::string::npos);
  EXPECT_TRUE(w.cmdPrint.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
}

// Calls the printing methods directly, without a whole sheet, so that chosen levels can be given.
// Each DruckeOktavZeilen call prints a frequency and a level line, each DruckeSummenpegel call one
// line, six in all.
TEST_F(VcxPrintTest, OctaveLinesMarkLevelsBelow20OnlyWhereAsked) {
  Row(kAbout);
  gfx::Printer& p = gfx::CurrentPrinter();
  // The calls below bypass the setup of the sheet, so the test has to choose the font whose
  // character width it later reads the page with.
  p.SetFontName("Courier New");
  p.SetFontSize(10);
  VCX_DIM& w = *ui::LoadedDefault<VCX_DIM>();
  // The values lie around the limit and the field width: 19.9 and 19.94 are below 20 though 19.94
  // rounds to 19,9, 20.0 is not below it, 5.25 shows the rounding to 5,3, and 100.04 and 120 fill
  // their five characters completely.
  const vcx::OctaveLevels levels = {19.9, 20.0, 5.25, 100.04, 33, 0, 19.94, 120};
  w.DruckeOktavZeilen(levels, true);
  w.DruckeOktavZeilen(levels, false);
  w.DruckeSummenpegel("sorLx", 19.9);
  w.DruckeSummenpegel("sorLx", 20.0);
  // The page is taken before KillDoc drops the job; without KillDoc an open job would remain on
  // the shared printer.
  const gfx::PrintedPage page = p.CurrentPage();
  p.KillDoc();
  const std::vector<std::string> lines = Lines(page, Cell(page, 10));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], M8 + "  Oktavmittenfrequenz    :   63  125  250  500 1000 2000 4000 8000 [Hz]");
  // A level of three digits before the comma leaves no blank in its field, so "  <20" and "100,0"
  // run together. That is the expected text and no slip of the test.
  EXPECT_EQ(lines[1], M8 + "  Schallleistungspegel   :  <20 20,0  <20100,0 33,0  <20  <20120,0 [dB]");
  EXPECT_EQ(lines[3], M8 + "  Schallleistungspegel   : 19,9 20,0  5,3100,0 33,0  0,0 19,9120,0 [dB]");
  // The sum levels use the same limit: 19.9 is marked, 20.0 is printed as a number.
  EXPECT_EQ(lines[4], M8 + "  Schallleistung Gehäuse :  <20 dB(A)");
  EXPECT_EQ(lines[5], M8 + "  Schallleistung Gehäuse : 20,0 dB(A)");
}

TEST_F(VcxPrintTest, InDuctSoundBelow20PrintsTheLevelLineAndTheNoteInsteadOfTheOctaves) {
  VCX_DIM& w = Row(kAbout);
  // No XN2 size is that quiet within the input ranges (at least 50 Pa);
  // the label stands for a quiet size of another type.
  w.lblErg[3].SetCaption("<20");
  // Just the label was changed, nothing was calculated again. That the octaves disappear shows
  // that the sheet goes by the text of the label.
  w.cmdPrint_Click();
  const std::vector<std::string> lines = SheetLines();
  ASSERT_FALSE(lines.empty());
  const int total = printtest::IndexOfLineStarting(lines, M8 + "  " + LngTextPadded("sorLw", 23) + ":");
  ASSERT_GE(total, 0);
  EXPECT_EQ(lines[total + 1], M8 + "Oktavpegel unter 20 dB, nicht ausgewiesen");
  // The only octave lines are those of the radiated sound that follows.
  const int radiated = printtest::IndexOfLineStarting(lines, M8 + "  " + LngTextPadded("sorLx", 23) + ":");
  ASSERT_GT(radiated, total);
  // The in-duct block has no octave lines, so the one place where their caption may stand is right
  // under the total of the radiated sound.
  for (int i = 0; i < static_cast<int>(lines.size()); ++i)
    if (lines[static_cast<size_t>(i)].find("Oktavmittenfrequenz") != std::string::npos) {
      EXPECT_EQ(i, radiated + 1);
    }
}

TEST_F(VcxPrintTest, TheRadiatedBlockFollowsItsLabelAndTheInsulationShell) {
  VCX_DIM& w = Row(kAbout, 0, true);
  w.cmdPrint_Click();
  const std::vector<std::string> lines = SheetLines();
  // The options count as set when they are -1, the True of Visual Basic, and not 1.
  ASSERT_EQ(vcx::InsulationShell, -1);
  // Four characters are a level such as "35,2"; "<20" would have three and bring no octave lines.
  ASSERT_EQ(vb::Len(w.lblErg[4].Caption()), 4) << "a radiated level was calculated";
  // The expected line takes the level from the label and the name of the shell from the check box.
  // The "&" of that caption marks its access key and is not printed.
  const std::string head = M8 + "  " + LngTextPadded("sorLx", 23) + ":" + Right(5, w.lblErg[4].Caption()) + " dB(A) (" +
                           vb::Replace(w.chkDaemmSch.Caption(), "&", "") + ")";
  const int at = printtest::IndexOfLineStarting(lines, head);
  ASSERT_GE(at, 0) << head;
  EXPECT_EQ(lines[at - 1], "") << "a line holding only the margin before it";
  EXPECT_EQ(lines[at + 1], M8 + "  Oktavmittenfrequenz    :   63  125  250  500 1000 2000 4000 8000 [Hz]");
}

TEST_F(VcxPrintTest, ACombinedSilencerSplitsThePressureDropAndAddsItsBlocks) {
  VCX_DIM& w = Row(kAbout, vcx::kQLMV);
  // Calculated passes silently over a silencer that is not in the list, so the selection is
  // checked before the sheet is.
  ASSERT_EQ(w.cmbSNX.ItemData(w.cmbSNX.ListIndex()), vcx::kQLMV);
  w.cmdPrint_Click();
  const std::vector<std::string> lines = SheetLines();
  ASSERT_FALSE(lines.empty());
  const std::string silencer = "Kulissenschalldämpfer QLM-V";
  EXPECT_NE(LineWith(lines, M8 + vb::Space(27) + "mit angebautem " + silencer), nullptr);
  EXPECT_NE(LineWith(lines, M8 + "Länge (XN2)              :    375 mm"), nullptr);
  EXPECT_NE(LineWith(lines, M8 + "Länge (Schalldämpfer)    :" + "   1500 mm"),
            nullptr);
  const int row = ResultRow(w, 500, 200);
  ASSERT_EQ(w.FGErgebnis.Row(), row);
  // The controller works with what the silencer leaves of the 100 Pa.
  const double controller = vb::CDbl(w.FGErgebnis.TextMatrix(row, 7)), splitter = vb::CDbl(w.FGErgebnis.TextMatrix(row, 8));
  EXPECT_GT(splitter, 0);
  EXPECT_NEAR(controller + splitter, 100, 0.051);
  // The drop, and its parts under it: each part whole on a line of its
  // own, its value under the drop's, a blank before its name.
  const int at = printtest::IndexOfLineStarting(lines, M8 + LngTextPadded("sordP", 25) + ":");
  ASSERT_GE(at, 0);
  EXPECT_EQ(lines[at], M8 + LngTextPadded("sordP", 25) + ":  100,0 Pa");
  // The sign and a blank replace the colon, so the value gets six characters instead of seven: 25
  // + 2 + 6 is the same column 33 as 25 + 1 + 7 in the line of the whole drop.
  EXPECT_EQ(lines[at + 1], M8 + vb::Space(25) + "= " + Right(6, w.FGErgebnis.TextMatrix(row, 7)) + " Pa (XN2)");
  EXPECT_EQ(lines[at + 2], M8 + vb::Space(25) + "+ " + Right(6, w.FGErgebnis.TextMatrix(row, 8)) + " Pa (" + silencer + ")");
  EXPECT_EQ(lines[at + 3], M8 + LngTextPadded("sorva", 25) + ":    5,6 m/s");
  const int loss = printtest::IndexOfLineStarting(lines, M8 + "  Einfügungsdämpfung");
  // The first line that starts with this word is the heading of the block. The frequencies follow
  // it, then the levels, which repeat the word as their label two lines below.
  ASSERT_GE(loss, 2);
  EXPECT_EQ(lines[loss - 1], M8 + silencer + ":");
  // The insertion loss: captioned as what it is, small values as numbers.
  EXPECT_EQ(vb::Left(lines[loss + 2], 34), M8 + "  Einfügungsdämpfung     :") << lines[loss + 2];
  // The loss is a difference between levels, so a value under 20 is an ordinary number here. It is
  // printed without the mark that sound levels get.
  EXPECT_EQ(lines[loss + 2].find("<20"), std::string::npos) << lines[loss + 2];
  EXPECT_NE(LineWith(lines, M8 + "XN2:"), nullptr);
  const int both = printtest::IndexOfLineStarting(lines, M8 + "XN2 & " + silencer + ":");
  ASSERT_GE(both, 0);
  // The rule is as long as an octave line without its margin: 26 characters up to the colon, eight
  // bands of 5 and the unit with its blank, 5 more, make 71.
  EXPECT_EQ(lines[both + 4], M8 + vb::String(71, '='));
  EXPECT_EQ(lines[both + 5], M8 + LngText("txtzbbs"));
}

TEST_F(VcxPrintTest, ADriveTextWithoutBlanksIsCutHardAtTheRoomRightOfTheValues) {
  // The shipped file with a drive text of 120 letters.
  const fs::path lng = dir / "VCXDIM.LNG";
  // Read in binary mode, since the search below relies on the carriage returns at the line ends.
  // The file is closed before it is written again under the same name.
  std::ifstream in(lng, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  in.close();
  const std::string letters = vb::String(120, 'x');
  // The line end before the key keeps the search from matching inside another line. The second
  // search starts two characters further on, behind that line end, and finds the one that closes
  // the entry; the rest of the file is taken over from there.
  const size_t at = text.find("\r\ntxtmotM0=");
  ASSERT_NE(at, std::string::npos);
  const size_t end = text.find("\r\n", at + 2);
  text = text.substr(0, at) + "\r\ntxtmotM0=" + letters + text.substr(end);
  dir.Write("VCXDIM.LNG", text);
  VCX_DIM& w = Row(kAbout);
  // The variant selects the drive text whose key ends in M0. It is set after the calculation and
  // right before the print.
  vcx::ControllerSizeData.Variant = "M0";
  w.cmdPrint_Click();
  const std::vector<std::string> lines = SheetLines();
  // 35 characters stand before a drive text: the margin of 8, the label of 25, the colon and a
  // blank.
  const int n = LineChars(10, 8) - 35;
  const int drive = printtest::IndexOfLineStarting(lines, M8 + LngTextPadded("prnAntriebe", 25) + ": ");
  ASSERT_GE(drive, 0);
  // "MR " up to its blank, then the letters in pieces of the room.
  EXPECT_EQ(lines[drive], M8 + LngTextPadded("prnAntriebe", 25) + ": MR");
  std::string joined;
  int i = drive + 1;
  // Lines of the drive text are known by their 35 leading blanks; the first line without them ends
  // the text. Joined again, the pieces must give all letters in their order.
  for (; i < static_cast<int>(lines.size()) && vb::Left(lines[i], 35) == vb::Space(35); ++i) {
    EXPECT_LE(vb::Len(lines[i]) - 35, n) << lines[i];
    joined += vb::Mid(lines[i], 36);
  }
  EXPECT_EQ(joined, letters);
  // The number of pieces is the quotient rounded up: with a room of 50, (120 + 49) / 50 gives 3
  // lines, of 50, 50 and 20 letters.
  EXPECT_EQ(i - drive - 1, (120 + n - 1) / n);
}

TEST_F(VcxPrintTest, EveryKeyThePrintsLookUpHasAText) {
  std::set<std::string> missing;
  // Silencer and insulation shell are both chosen so that their blocks are printed and their texts
  // looked up as well.
  VCX_DIM& w = Row(std::string(kAbout) + VcxSectionForKeys(), vcx::kQLMV, true);
  // Set after the calculation, so that just the lookups of the two prints are noted. The observer
  // refers to a local variable of the test and has to be removed before the test ends.
  SetLngLookupObserver([&](const std::string& key, bool found) {
    if (!found) missing.insert(key);
  });
  w.cmdPrint_Click();
  w.cmdpripos_Click();
  SetLngLookupObserver(nullptr);
  ASSERT_EQ(jobs.size(), 2u);
  std::string s;
  // The missing keys are joined into one text so that a failure names them all at once.
  for (const std::string& k : missing) s += k + " ";
  EXPECT_EQ(s, "");
}

TEST_F(VcxPrintTest, AStoredPositionPrintsItsNumberSettingTextAndProjectPath) {
  // The setting is stored as mode and value, "MV,650". The position's text lies in a section of
  // its own, each line behind a bar that belongs to the file and must not reach the paper.
  const std::string sections =
      "[VCX000]\r\nVersion=V1.0\r\nPosition=01.002^N\r\nAnzahl=1\r\nTyp=XN2\r\nBEST=XN2-400-300-M0\r\nPreis=10.00\r\n"
      "Einstellung=MV,650\r\n[VCX000T1]\r\n|Erste Zeile\r\n|Zweite Zeile\r\n";
  VCX_DIM& w = Row(std::string(kAbout) + sections);
  vcx::ControllerSizeData.Variant = "M0";
  // The position store marks the result as the loaded position.
  vcx::CurrentSection = "VCX000";
  vcx::PositionLoaded = -1;
  w.cmdPrint_Click();
  const std::vector<std::string> lines = SheetLines();
  ASSERT_FALSE(lines.empty());
  // Just the number is printed; the kind, stored behind the "^", is left out.
  EXPECT_NE(LineWith(lines, M8 + LngTextPadded("shoPOS", 25) + ": 01.002"), nullptr);
  const int settings = printtest::IndexOfLineStarting(lines, M8 + "Werkseinstellung");
  ASSERT_GE(settings, 0);
  ASSERT_GE(vcx::SettingModeIndex("MV"), 0);
  EXPECT_EQ(lines[settings + 1], M8 + LngTextPadded("lblMode", 25) + ": " + vcx::SettingCodeText("MV"));
  EXPECT_EQ(lines[settings + 2], M8 + LngTextPadded(vcx::SettingModeName(0, 0), 25) + ":    650 " + vcx::SettingUnit(0));
  EXPECT_NE(LineWith(lines, M8 + "Erste Zeile"), nullptr);
  EXPECT_NE(LineWith(lines, M8 + "Zweite Zeile"), nullptr);
  EXPECT_EQ(LineWith(lines, "|"), nullptr);
  std::string joined;
  const int W = LineChars(10, 8);
  // A long path is split, so its pieces are looked for one by one. Joined they must give the path
  // again, with nothing lost or added at the breaks.
  for (const std::string& piece : listprint::PathPieces(gProjectFile, W - 16, W / 2.0)) {
    EXPECT_NE(LineWith(lines, M8 + piece), nullptr) << piece;
    joined += piece;
  }
  EXPECT_EQ(joined, gProjectFile);

  // A setting of a mode alone prints no settings block.
  jobs.clear();
  // The value behind the mode is missing now. The change is written to the project file, from
  // which the sheet takes the setting.
  IniPutValue("VCX000", "Einstellung", "MV", gProjectFile);
  gIniFlush(gProjectFile);
  w.cmdPrint_Click();
  EXPECT_EQ(LineWith(SheetLines(), "Werkseinstellung"), nullptr);
}

TEST_F(VcxPrintTest, NoRowOrNoResultPrintsNothing) {
  VCX_DIM& w = Row(kAbout);
  // Both are heading rows of the result grid. Each must bring the message and start no job.
  for (int row : {0, 1}) {
    w.FGErgebnis.SetRow(row);
    Script().ExpectMsgBox(vb::Left(LngText("txtNoLine"), 20));
    w.cmdPrint_Click();
  }
  EXPECT_TRUE(jobs.empty());
  EXPECT_TRUE(Pdfs().empty());
  EXPECT_FALSE(gfx::CurrentPrinter().JobStarted());
  EXPECT_TRUE(w.cmdPrint.Enabled());
}

// A click on a size of the matrix that is no result ("***" or grey) empties
// the result labels; the row stays highlighted and is what F5 stores, so
// Drucken prints that row's sheet.
TEST_F(VcxPrintTest, AfterAClickOnASizeThatIsNoResultTheHighlightedRowIsPrinted) {
  VCX_DIM& w = Row(kAbout);
  const int row = w.FGErgebnis.Row();
  ASSERT_GE(row, 2);
  // Taken before the click, because the click empties the label.
  const std::string drop = w.lblErg[1].Caption();
  ASSERT_FALSE(drop.empty());
  ui::FlexGrid& m = w.FGSizes;
  int mr = -1, mc = -1;
  // mr doubles as the stop sign: both loops run while it is negative, so the first "***" found
  // ends the search in both directions.
  for (int r = m.FixedRows(); r < m.Rows() && mr < 0; ++r)
    for (int c = m.FixedCols(); c < m.Cols() && mr < 0; ++c)
      if (m.TextMatrix(r, c) == "***") mr = r, mc = c;
  ASSERT_GE(mr, 0) << "no size without a result in the matrix";
  ui::user::ClickCell(m, mr, mc);
  ASSERT_EQ(w.FGErgebnis.Row(), row);
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(jobs.size(), 1u);
  const std::vector<std::string> lines = SheetLines();
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  EXPECT_NE(all.find(drop), std::string::npos) << all;
}

TEST_F(VcxPrintTest, AFailingLineShowsTheWarningAndCancelsTheSheet) {
  VCX_DIM& w = Row(kAbout);
  // No velocity: the controller's spectrum cannot be worked out, after
  // the head of the sheet was printed.
  w.Evaluated.va = 0;
  // The expected start ends with an opening quotation mark; what follows it, the error's own text,
  // is left open.
  Script().ExpectMsgBox("Beim Drucken ist ein Fehler aufgetreten:\r\n\"");
  w.cmdPrint_Click();
  ASSERT_FALSE(Script().Shown().empty());
  EXPECT_EQ(Script().Shown().back().title, "Warnung");
  EXPECT_EQ(Script().Shown().back().style, ui::vbExclamation);
  // The head was already printed when the error came, so the begun job has to be dropped as a
  // whole.
  ExpectNoJobLeft();
  EXPECT_TRUE(w.cmdPrint.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
}

// ---- Position list ----------------------------------------------------------------------

std::string VcxPosition(int n, const std::string& number, const std::string& kind, const std::string& best,
                        const std::string& price) {
  // The number is filled up to three digits, 0 gives VCX000. The sort number is one higher, so the
  // positions keep the order in which they are written; an empty price makes an unpriced position.
  const std::string s = "VCX" + vb::Format(n, "000");
  return "[" + s + "]\r\nVersion=V1.0\r\nPosition=" + number + "^" + kind + "\r\nAnzahl=1\r\nTyp=XN2\r\nBm=300\r\n"
         "Hm=150\r\nLm=310\r\ndP=100.0\r\nLw=35.0\r\nLx=<20\r\nva=5.0\r\nVol=2000\r\nkg=12\r\nPrei1=" + price +
         "\r\nPreis=" + price + "\r\nSORT=" + std::to_string(n + 1) + "\r\nBEST=" + best + "\r\n";
}

// The project number has seven characters and that of the bill of quantities four, so the head
// shows whether both names start in one column.
const char* kListAbout =
    "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=REPRICE.DAT\r\nSortTyp=GAEB\r\nINCPOS=0.001\r\nLastPos=01.006\r\n"
    "PRO-NR=2026-42\r\nPRO-NAME=Verwaltungsbau\r\nLV-NR=LV-3\r\nLV-NAME=Raumlufttechnik\r\n";

// Makes positions of kind N at 10.00 each, so the sum is ten times their count. The running number
// at the end of the code tells the rows apart.
std::string ManyPositions(int count) {
  std::string s;
  for (int i = 0; i < count; ++i)
    s += VcxPosition(i, "01." + vb::Format(i + 1, "000"), "N", "XN2-300-150-M1-" + std::to_string(i), "10.00");
  return s;
}

// Works out the expected table a second time from the grid and compares it with the printed one.
// The shared helpers have to change together with the widths and cells of the print.
class VcxListTest : public VcxPrintTest {
 protected:
  // The list's column widths worked out from the grid: the longest text of
  // each column, the full order codes in column 3 (and its printed
  // caption), then the fixed widths of 7, 8, 9 and the wider column 4.
  static std::vector<int> Widths(const ui::FlexGrid& g) {
    // The narrowing of order codes that the print applies to a table too wide for the page is not
    // repeated here, so these widths hold for tables that fit.
    std::vector<int> width(17, 0);
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < 17; ++c)
        width[static_cast<size_t>(c)] = std::max(width[static_cast<size_t>(c)], vb::Len(g.TextMatrix(r, c)));
    for (int r = 1; r < g.Rows(); ++r)
      width[3] = std::max(width[3], vb::Len(IniGetValue(g.TextMatrix(r, 16), "BEST", g.TextMatrix(r, 3), 0, gProjectFile)));
    width[3] = std::max(width[3], vb::Len(LngText("shoBest")));
    // The fixed widths replace measured ones and therefore follow the measuring. The step for all
    // later columns comes last and raises them too: column 7 ends up at 6, columns 8 and 9 at 9.
    width[7] = 5;
    width[4] += 2;
    width[8] = 8;
    width[9] = 8;
    // Every column after the first one wider: two blanks between values.
    for (int c = 1; c < 17; ++c) ++width[static_cast<size_t>(c)];
    return width;
  }
  // The expected text of a row at those widths.
  static std::string RowText(const ui::FlexGrid& g, int r, const std::vector<int>& width) {
    std::string s = "  ";
    for (int c = 0; c < 17; ++c) {
      if (g.ColWidth(c) <= 0) continue;
      const std::string t =
          c == 3 ? IniGetValue(g.TextMatrix(r, 16), "BEST", g.TextMatrix(r, 3), 0, gProjectFile) : g.TextMatrix(r, c);
      // Every cell takes its width and one blank more, whatever its alignment. In column 8, at
      // width 9, "35.0" has a pad of 5: four blanks, the value and two blanks make 10.
      const int pad = width[static_cast<size_t>(c)] - vb::Len(t);
      // A level below 20 dB stands with the numbers of its column.
      const bool number = vb::IsNumeric(t) || (t.size() > 1 && t[0] == '<' && vb::IsNumeric(t.substr(1)));
      if (!number && c != 0)
        s += t + vb::Space(pad + 1);
      else if (c == 8 || c == 9)
        s += vb::Space(pad - 1) + t + "  ";
      else
        s += vb::Space(pad) + t + " ";
    }
    // Blanks after the last cell are dropped, so that the expected text does not depend on them.
    return vb::RTrim(s);
  }
};

TEST_F(VcxListTest, ColumnsHeadSymbolsAndTheSumOfKindsNAndAOfEveryProgram) {
  const std::string sections =
      VcxPosition(0, "01.001", "N", "XN2-300-150-M1-A-VERY-LONG-ORDER-CODE", "410.00") +
      VcxPosition(1, "01.002", "A", "XN2-300-150-M1", "100.00") + VcxPosition(2, "01.003", "a", "XN2-300-150-M2", "70.00") +
      VcxPosition(3, "01.004", "E", "XN2-300-150-M3", "30.00") +
      "[ARX000]\r\nVersion=V1.1\r\nPosition=01.005^N\r\nAnzahl=2\r\nBEST=XGQ-600-Z\r\nPreis=500.00\r\nSORT=5\r\n"
      "[FDXD000]\r\nVersion=V1.0\r\nPosition=01.006^B\r\nAnzahl=1\r\nBEST=FKA-200\r\nPreis=900.00\r\nSORT=6\r\n";
  VCX_DIM& w = Start(std::string(kListAbout) + sections);
  const ui::FlexGrid& g = w.FGPoslist;
  // Positions of the other programs stand in the same grid, so all six sections have to show up as
  // rows.
  ASSERT_EQ(g.Rows() - g.FixedRows(), 6);
  ui::user::ClickTab(w.SSTab2, 1);
  ui::user::Click(w.cmdpripos);
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].size(), 1u);
  const gfx::PrintedPage& page = jobs[0][0];
  EXPECT_GT(page.paperWidth, page.paperHeight) << "landscape";
  const std::vector<std::string> lines = Lines(page, Cell(page, 8));

  const std::vector<int> width = Widths(g);
  // The code has 37 characters and is the longest text of its column, so it sets the width: 37 and
  // the one added for the distance.
  EXPECT_EQ(width[3], vb::Len("XN2-300-150-M1-A-VERY-LONG-ORDER-CODE") + 1);
  for (int r = g.FixedRows(); r < g.Rows(); ++r) {
    const std::string expected = RowText(g, r, width);
    EXPECT_NE(LineWith(lines, expected), nullptr) << expected;
  }
  // Head: date, project, bill of quantities, title.
  const int W = LineChars(8, 2);
  // Here the margin of two stands before the W characters, so the date ends at column W + 2.
  EXPECT_EQ(lines[0], "  " + vb::Space(W - vb::Len("05. März 2026")) + "05. März 2026");
  EXPECT_NE(LineWith(lines, "  Projekt: 2026-42 Verwaltungsbau"), nullptr);
  EXPECT_NE(LineWith(lines, "       LV: LV-3    Raumlufttechnik"), nullptr);
  EXPECT_NE(LineWith(lines, "  Positionsliste"), nullptr);
  // The order code's caption starts where the codes below it start.
  const std::string* head = LineWith(lines, "Bestellschlüssel");
  ASSERT_NE(head, nullptr);
  const std::string* coded = LineWith(lines, "XN2-300-150-M1-A-VERY-LONG-ORDER-CODE");
  ASSERT_NE(coded, nullptr);
  EXPECT_EQ(vb::InStr(*head, "Bestellschlüssel"), vb::InStr(*coded, "XN2-300-150-M1-A-VERY-LONG-ORDER-CODE")) << *head;
  // The Δ in the symbol font, the subscripts in 6 points.
  bool delta = false;
  std::set<std::string> small;
  for (const gfx::DrawOp* op : Texts(page)) {
    delta = delta || (op->font.name == "Symbol" && op->text == "D");
    if (op->font.size == 6) small.insert(op->text);
  }
  EXPECT_TRUE(delta);
  EXPECT_EQ(small, (std::set<std::string>{"S", "WA,Kan", "WA,Geh", "A"}));

  // The sum: 410 + 100 + 500, the kinds N and A of this and other programs.
  const std::string* sumLine = LineWith(lines, "Summe: " + vb::Format(1010.0, gPriceFormat));
  // 70.00 of the lower-case "a", 30.00 of E and 900.00 of B are left out: the kind counts just as
  // a capital N or A.
  ASSERT_NE(sumLine, nullptr);
  int through14 = 0;
  for (int c = 0; c <= 14; ++c) through14 += width[static_cast<size_t>(c)] + 1;
  // Margin, then each column with its blank, less one. Column 14 ends with a blank of its own, so
  // the sum closes under the last digit of the prices.
  EXPECT_EQ(vb::Len(*sumLine), 2 + through14 - 1) << "ends one before the end of column 14";
  EXPECT_NE(LineWith(lines, "  Preise nach " + vcx::PriceTitle()), nullptr);
  EXPECT_NE(LineWith(lines, "  Nettopreise"), nullptr);
  // Ten characters are enough to find the path, which may be split over several lines.
  EXPECT_NE(LineWith(lines, "  " + vb::Left(gProjectFile, 10)), nullptr);
  // No section name is printed: its column is hidden.
  EXPECT_EQ(LineWith(lines, "ARX000"), nullptr);
  const gfx::DrawOp* foot = FindText(page, "Seite 1");
  ASSERT_NE(foot, nullptr);
  EXPECT_NEAR((foot->dx1 + foot->dx2) / 2, gfx::CurrentPrinter().ScaleWidth() / 2, 20);
  EXPECT_NE(w.lblStatus.Caption().find("Gedruckt als PDF: "), std::string::npos);
  EXPECT_TRUE(w.cmdpripos.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
}

TEST_F(VcxListTest, HiddenColumnsAreNotPrintedButKeepTheSumInPlace) {
  VCX_DIM& w = Start(std::string(kListAbout) + ManyPositions(3));
  ui::FlexGrid& g = w.FGPoslist;
  // A width of 0 is how the grid hides a column, and the print asks for nothing else.
  g.SetColWidth(6, 0);  // the length
  w.cmdpripos_Click();
  ASSERT_EQ(jobs.size(), 1u);
  const gfx::PrintedPage& page = jobs[0][0];
  const std::vector<std::string> lines = Lines(page, Cell(page, 8));
  const std::vector<int> width = Widths(g);
  for (int r = g.FixedRows(); r < g.Rows(); ++r) {
    const std::string expected = RowText(g, r, width);
    EXPECT_NE(LineWith(lines, expected), nullptr) << expected;
    EXPECT_EQ(LineWith(lines, " 310 "), nullptr);
  }
  // The hidden column is counted here as well. Without it the sum would move left by that column's
  // width and blank.
  int through14 = 0;
  for (int c = 0; c <= 14; ++c) through14 += width[static_cast<size_t>(c)] + 1;
  const std::string* sumLine = LineWith(lines, "Summe: " + vb::Format(30.0, gPriceFormat));
  ASSERT_NE(sumLine, nullptr);
  EXPECT_EQ(vb::Len(*sumLine), 2 + through14 - 1);
}

TEST_F(VcxListTest, TwoHundredPositionsRunOverPagesEachWithItsHeadCaptionsAndNumber) {
  VCX_DIM& w = Start(std::string(kListAbout) + ManyPositions(200));
  ASSERT_EQ(w.FGPoslist.Rows() - w.FGPoslist.FixedRows(), 200);
  w.cmdpripos_Click();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_GE(jobs[0].size(), 3u);
  int rows = 0;
  for (size_t i = 0; i < jobs[0].size(); ++i) {
    const gfx::PrintedPage& page = jobs[0][i];
    EXPECT_NE(FindText(page, "Projekt:"), nullptr) << "page " << i + 1;
    EXPECT_NE(FindText(page, "Bestellschlüssel"), nullptr) << "page " << i + 1;
    const gfx::DrawOp* number = FindText(page, "Seite " + std::to_string(i + 1));
    ASSERT_NE(number, nullptr) << "page " << i + 1;
    // 1.5 lines above the bottom, below every other text of the page.
    for (const gfx::DrawOp* op : Texts(page)) EXPECT_LE(op->dy1, number->dy1) << op->text;
    // The comparison counts as 1 or 0, so rows adds up the lines with a code over all pages.
    // Exactly 200 shows that a page break neither drops nor repeats a row.
    for (const std::string& l : Lines(page, Cell(page, 8))) rows += l.find("XN2-300-150-M1-") != std::string::npos;
  }
  EXPECT_EQ(rows, 200) << "every position once";
  const gfx::PrintedPage& last = jobs[0].back();
  // 200 positions at 10.00. The sum runs on over the page breaks and is printed after the last
  // row.
  EXPECT_NE(FindText(last, "Summe: " + vb::Format(2000.0, gPriceFormat)), nullptr);
  EXPECT_NE(FindText(last, "Preise nach"), nullptr);
  EXPECT_EQ(Pdfs().size(), 1u);
}

TEST_F(VcxListTest, ALineFailingAfterPageOneLeavesNoJobAndNoPdf) {
  VCX_DIM& w = Start(std::string(kListAbout) + ManyPositions(200));
  // The price of the last position cannot be read as a number.
  w.FGPoslist.SetTextMatrix(w.FGPoslist.Rows() - 1, 14, "kein Preis");
  // A price enters the sum after its row was printed, so the last row's price fails when the
  // earlier pages are already complete.
  Script().ExpectMsgBox("Beim Drucken ist ein Fehler aufgetreten:\r\n\"");
  w.cmdpripos_Click();
  ASSERT_FALSE(Script().Shown().empty());
  EXPECT_EQ(Script().Shown().back().title, "Warnung");
  EXPECT_EQ(Script().Shown().back().style, ui::vbExclamation);
  ExpectNoJobLeft();
  EXPECT_TRUE(w.cmdpripos.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
  // The next list brings its own pages and nothing of the failed one.
  w.FGPoslist.SetTextMatrix(w.FGPoslist.Rows() - 1, 14, vb::Format(10.0, gPriceFormat));
  w.cmdpripos_Click();
  // One job, not two: the observer is called right before a job is ended, a point the failed list
  // did not reach.
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_NE(FindText(jobs[0][0], "Seite 1"), nullptr);
  EXPECT_GE(jobs[0].size(), 3u);
  EXPECT_EQ(Pdfs().size(), 1u);
}

TEST_F(VcxListTest, AnUnpricedPositionAddsNothingAndAnEmptyListPrintsNothing) {
  VCX_DIM& w = Start(std::string(kListAbout) + VcxPosition(0, "01.001", "N", "XN2-300-150-M1", "") +
                     VcxPosition(1, "01.002", "N", "XN2-300-150-M2", "12.50"));
  w.cmdpripos_Click();
  ASSERT_EQ(jobs.size(), 1u);
  // The row without a price is printed like the other and counts as nothing in the sum.
  EXPECT_NE(FindText(jobs[0][0], "Summe: " + vb::Format(12.5, gPriceFormat)), nullptr);

  jobs.clear();
  VCX_DIM& empty = *ui::LoadedDefault<VCX_DIM>();
  empty.LeereGrid(empty.FGPoslist);
  ASSERT_EQ(empty.FGPoslist.Rows(), empty.FGPoslist.FixedRows());
  // With no rows below the heading the command returns before a job begins, and without a message.
  empty.cmdpripos_Click();
  EXPECT_TRUE(jobs.empty());
  EXPECT_TRUE(Script().Shown().empty());
}

// ---- The demonstration project -----------------------------------------------------------

class VcxDemoTest : public VcxListTest {
 protected:
  // The demonstration project with XN2 500 x 200 and its splitter
  // silencer calculated for 2000 m³/h at 100 Pa.
  VCX_DIM& DemoRow() {
    // SetUp has already written a short file of this name, and without overwrite_existing the copy
    // would throw. The copy has to come before the program starts.
    fs::copy_file(fs::path(SUITE_DATA_DIR) / "VTM_DIM.LNG", dir / "VTM_DIM.LNG", fs::copy_options::overwrite_existing);
    std::ifstream in(fs::path(SUITE_DATA_DIR) / "DEMO.VYD", std::ios::binary);
    const std::string demo((std::istreambuf_iterator<char>(in)), {});
    return Calculated(demo, {"2000", "100", "", "", "", "", ""}, 500, 200, vcx::kQLMV);
  }
};

// Writes the data sheet of a controller with silencer on the demonstration
// project and the project's position list as PDF files into
// $VCX_PRINT_PDF_DIR, to look at.
TEST_F(VcxDemoTest, DemonstrationPdfsOfTheSheetAndTheList) {
  // An unset and an empty variable both skip the test, so ordinary runs write no files outside
  // their own folder.
  const char* out = std::getenv("VCX_PRINT_PDF_DIR");
  if (!out || !*out) GTEST_SKIP() << "set VCX_PRINT_PDF_DIR to write the demonstration prints";
  fs::create_directories(out);
  // Replaces the folder that SetUp chose for the PDF files. The fixed clock is taken away as well,
  // so the prints carry the day on which they are made.
  gfx::SetPdfFolder(out);
  vb::SetClockForTesting(std::nullopt);
  VCX_DIM& w = DemoRow();
  w.cmdPrint_Click();
  w.cmdpripos_Click();
  ASSERT_EQ(jobs.size(), 2u);
}

TEST_F(VcxDemoTest, TheDemoProjectsSheetAndListReadAsTheyArePrinted) {
  VCX_DIM& w = DemoRow();
  const int row = ResultRow(w, 500, 200);
  EXPECT_EQ(w.lblErg[0].Caption(), "2000");
  EXPECT_EQ(w.lblErg[1].Caption(), "100,0");
  w.cmdPrint_Click();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(Pdfs().size(), 1u);
  // The path is kept because the list adds a second file later, and the order in which Pdfs names
  // the two is not relied on.
  const std::string sheetPdf = Pdfs()[0];
  const std::string sheet = listprinttest::PdfText(sheetPdf);
  ASSERT_FALSE(sheet.empty()) << "pdftotext read nothing of " << sheetPdf;
  // The parts are written with single blanks, though the sheet fills its columns with many, which
  // is why they are compared loosely. The pressure drop is one part here although it stands on
  // three lines of the sheet.
  for (const std::string& part :
       {std::string("05. März 2026"), std::string("Projekt: 2026-014 Neubau Verwaltungsgebäude"),
        std::string("Kunde: 10442 Stadtwerke Musterstadt"), std::string("Hauptstraße 12"),
        std::string("Typ : XN2"), std::string("mit angebautem Kulissenschalldämpfer QLM-V"),
        std::string("Volumenstrom : " + w.lblErg[0].Caption() + " m³/h"),
        std::string("Druckdifferenz : " + w.lblErg[1].Caption() + " Pa = " + w.FGErgebnis.TextMatrix(row, 7) +
                    " Pa (XN2) + " + w.FGErgebnis.TextMatrix(row, 8) + " Pa (Kulissenschalldämpfer QLM-V)"),
        std::string("Oktavmittenfrequenz : 63 125 250 500 1000 2000 4000 8000 [Hz]"), std::string("Einfügungsdämpfung"),
        std::string("XN2 & Kulissenschalldämpfer QLM-V:"),
        std::string(w.FGErgebnis.TextMatrix(row, 14) + " " + vcx::PriceUnit()), std::string("Technische Daten siehe Katalog"),
        std::string(vcx::kSheetFooter)})
    EXPECT_TRUE(listprinttest::HoldsLoosely(sheet, part)) << part << "\n" << sheet;
  // Only the foot's note stands at the right edge, as the sheet puts it.
  std::vector<std::string> outside = listprinttest::TextsInTheRightMargin(jobs[0], 100);
  ASSERT_EQ(outside.size(), 1u) << outside[0];
  // Searching backwards from position 0 tests whether the text starts with the note.
  EXPECT_EQ(outside[0].rfind("\"Technische Daten siehe Katalog\"", 0), 0u) << outside[0];

  w.cmdpripos_Click();
  ASSERT_EQ(jobs.size(), 2u);
  ASSERT_EQ(Pdfs().size(), 2u);
  const std::string listPdf = Pdfs()[0] == sheetPdf ? Pdfs()[1] : Pdfs()[0];
  const std::string list = listprinttest::PdfText(listPdf);
  ASSERT_FALSE(list.empty());
  const ui::FlexGrid& g = w.FGPoslist;
  ASSERT_GT(g.Rows(), g.FixedRows());
  for (const std::string& part : {std::string("Positionsliste"), std::string("Bestellschlüssel"), std::string("Δ"),
                                  std::string("WA,Kan"), std::string("WA,Geh"), std::string("Seite 1"),
                                  std::string("Preise nach " + vcx::PriceTitle())})
    EXPECT_NE(list.find(part), std::string::npos) << part << "\n" << list;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) {
    const std::string code = IniGetValue(g.TextMatrix(r, 16), "BEST", g.TextMatrix(r, 3), 0, gProjectFile);
    // Twelve characters, since a long order code may go on in the next line of its row and would
    // then not be found whole.
    EXPECT_NE(list.find(vb::Left(code, 12)), std::string::npos) << code;
    const std::string price = g.TextMatrix(r, 14);
    // A position without a price has an empty cell, which would be found in any text.
    if (!price.empty()) {
      EXPECT_NE(list.find(price), std::string::npos) << "price " << price << " of row " << r;
    }
  }
  // Unlike the sheet, whose foot note reaches the right edge, the list must leave the right margin
  // empty on all its pages.
  EXPECT_EQ(listprinttest::TextsInTheRightMargin(jobs[1], 100), std::vector<std::string>{});
}

}  // namespace
