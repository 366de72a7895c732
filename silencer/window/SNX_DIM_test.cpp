// The silencer program's start, its re-pricing run and its main window:
// inputs, limits, keys, menus, layout, the project file poll and the
// offer list tool.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "foundation/SPRACHEN.h"
#include "foundation/store_testutil.h"
#include "platform/clipboard.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/menu.h"
#include "platform/os.h"
#include "platform/timers.h"
#include "platform/vbstring.h"
#include "silencer/engine/InputsString.h"
#include "silencer/window/TOPOSLIS.h"
#include "silencer/window/snx_testutil.h"

namespace {

namespace fs = std::filesystem;
using snx::SilencerOptions;
using snx::SNX_DIM;

// ---- Command lines ----------------------------------------------------------

TEST_F(SnxTest, ProjectStartShowsTheMainWindowOnTheProject) {
  SNX_DIM& w = Start();
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(w.Timer1.Enabled());
  EXPECT_NE(w.Caption().find("[" + project + "]"), std::string::npos);
  EXPECT_EQ(gProgramIni, settings + "/SNXDIM.INI");
  // Both positions listed: the own one with its values, the other grey.
  ASSERT_EQ(w.FGPosList.Rows(), 4);
  EXPECT_EQ(w.FGPosList.TextMatrix(2, 25), "SNXD000");
  EXPECT_EQ(w.FGPosList.TextMatrix(2, 7), "1200");
  EXPECT_EQ(w.Text1[19].Text(), "01.003");
  // The start's option defaults: ducted, standard profile, no requirement.
  EXPECT_TRUE(w.mnuEinbau[0].Checked());
  EXPECT_TRUE(w.mnuBrdr[0].Checked());
  EXPECT_EQ(snx::RequirementOff, -1);
  EXPECT_EQ(SilencerOptions.ProfileNumber, 33);
  EXPECT_EQ(w.CatalogueValues, -1);
}

TEST_F(SnxTest, CommandLinesWithoutAUsableProjectOpenNothingAndEndTheHandShake) {
  struct Case {
    std::string arguments;
    std::string clipboard;
    std::string clipboardAfter;
  } cases[] = {
      {"", "*", ""},
      {"-vy " + dir / "missing.vyd", "*", ""},
      {"-pu " + dir / "missing.vyd", "*", ""},
      {"-xx " + project, "*", ""},
      {"-vy" + project, "*", ""},  // no blank behind the switch
      {"", "**", "**"},            // only exactly "*" is the marker
      {"", "Text", "Text"},
  };
  for (const Case& c : cases) {
    ui::Clipboard().SetText(c.clipboard);
    RunMain(c.arguments);
    EXPECT_EQ(ui::LoadedDefault<SNX_DIM>(), nullptr) << c.arguments;
    EXPECT_EQ(ui::Clipboard().GetText(), c.clipboardAfter) << c.arguments;
    EXPECT_TRUE(gProjectFile.empty());
  }
}

TEST_F(SnxTest, AFailingStartWritesItsErrorAndOpensNothing) {
  snx::SetMainWindowOpener([] { throw vb::Error(53, "Datei nicht gefunden"); });
  gProjectFile = project;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(snx::StartProgram());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Datei nicht gefunden"), std::string::npos) << err;
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty());
}

// ---- Re-pricing -------------------------------------------------------------

class Repricing : public SnxTest {
 protected:
  std::string Value(const std::string& section, const std::string& key) {
    IniReload(repriced);
    return IniGetValue(section, key, "?", 0, repriced);
  }
  std::string repriced = dir / "REPRICE.VYD";
};

TEST_F(Repricing, PricesEverySilencerPositionAndTouchesNothingElse) {
  ui::Clipboard().SetText("*");
  testing::internal::CaptureStderr();
  RunMain("-pu " + repriced);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ui::LoadedDefault<SNX_DIM>(), nullptr);
  // 123456 stored units, FAKTOR 100, two decimals; three of them.
  EXPECT_EQ(Value("SNXD000", "Prei1"), "1234.56");
  EXPECT_EQ(Value("SNXD000", "Preis"), "3703.68");
  // Forced width split ("40B"): two housings of one splitter each.
  EXPECT_EQ(Value("SNXD001", "Prei1"), "1200.00");
  // The next position has no split: nothing of the one before is left.
  EXPECT_EQ(Value("SNXD002", "Prei1"), "1234.56");
  // An undecodable position keeps its prices and is named on stderr.
  EXPECT_EQ(Value("SNXD003", "Prei1"), "9.99");
  EXPECT_NE(err.find("SNXD003"), std::string::npos) << err;
  // No price in the list: no price, never a negative one.
  EXPECT_EQ(Value("SNXD004", "Prei1"), "");
  EXPECT_EQ(Value("SNXD004", "Preis"), "");
  // Text sections and other programs' positions stay as they were.
  EXPECT_EQ(Value("SNXD000T1", "Prei1"), "7.00");
  EXPECT_EQ(Value("ARXD000", "Prei1"), "80.00");
  EXPECT_EQ(Value("SNXD000", "BEST"), "QLM100-2-400-600-1000---");
  EXPECT_EQ(ui::Clipboard().GetText(), "");
  EXPECT_EQ(snx::gRepricing, 0);
}

// The demo project re-priced from copies of the sample list broken off in
// the middle: a series whose section the list ends in (its surcharges
// behind the end read as none: 1302,92 became 1252,80) or that stood
// behind the end has no sound price. Each such position keeps its prices
// and is named; the demo's prices are those of the whole list.
TEST_F(Repricing, AListCutShortKeepsAndNamesThePositionsItCannotPriceSoundly) {
  std::ifstream in(SUITE_DATA_DIR "/PLSAMPLE.DAT", std::ios::binary);
  const std::string sample((std::istreambuf_iterator<char>(in)), {});
  const size_t qlm200 = sample.find("[QLM200QPZ]\r\n"), qlm100 = sample.find("[QLM100QPZ]\r\n");
  ASSERT_NE(qlm200, std::string::npos);
  ASSERT_NE(qlm100, std::string::npos);
  const struct {
    size_t end;
    const char* where;
  } cases[] = {
      {sample.find("\r\nBigS=", qlm200) + 7, "[QLM200QPZ] BigS"},  // "BigS=": the splitter surcharge gone
      {sample.find("\r\n500_1350=", qlm100) + 9, "[QLM100QPZ]"},  // "500_135": no QLM200 and QN100 at all
  };
  std::ifstream demoIn(SUITE_DATA_DIR "/DEMO.VYD", std::ios::binary);
  std::string demo((std::istreambuf_iterator<char>(demoIn)), {});
  demo.replace(demo.find("PRFILE=PLSAMPLE.DAT"), 19, "PRFILE=PLKURZ.DAT");
  const std::string project = dir / "DEMO.VYD";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    std::ofstream(dir / "PLKURZ.DAT", std::ios::binary | std::ios::trunc) << sample.substr(0, c.end);
    std::ofstream(project, std::ios::binary | std::ios::trunc) << demo;
    IniReload(os::AppPath() + "\\PLKURZ.DAT");
    IniReload(project);
    ui::Clipboard().SetText("*");
    testing::internal::CaptureStderr();
    RunMain("-pu " + project);
    const std::string err = testing::internal::GetCapturedStderr();
    std::ifstream after(project, std::ios::binary);
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(after)), {}) == demo) << "the project was written";
    for (const char* section : {"SNXD000", "SNXD001", "SNXD002"})
      EXPECT_NE(err.find(std::string(section) + ": the price list is cut short (it ends in the middle of " + c.where +
                         "), its price cannot be read; prices kept"),
                std::string::npos)
          << err;
    EXPECT_EQ(ui::Clipboard().GetText(), "");
  }
}

// ---- Inputs and bounds --------------------------------------------------------

TEST_F(SnxTest, DimensionFieldsGiveTheSearchBounds) {
  SNX_DIM& w = Start();
  w.cmbDick.SetListIndex(0);
  struct Case {
    const char* width;
    bool splitWidth;
    std::int32_t lower, upper;
  } widths[] = {{"800=", true, 790, 790}, {"800", true, 150, 790}, {"800=", false, 800, 800}, {"", false, 150, 1600}};
  for (const Case& c : widths) {
    SilencerOptions.SplitWidth = c.splitWidth ? -1 : 0;
    w.Text1[15].SetText(c.width);
    std::int16_t ok = 0;
    w.ReadInputs(ok);
    EXPECT_EQ(w.SearchLowerLimit.Bm, c.lower) << c.width << c.splitWidth;
    EXPECT_EQ(w.SearchUpperLimit.Bm, c.upper) << c.width << c.splitWidth;
  }
  SilencerOptions.SplitWidth = 0;
  struct Length {
    const char* text;
    std::int32_t lower, upper;
  } lengths[] = {{"1100", 500, 1000}, {"1100=", 1100, 1000}, {"1000=", 1000, 1000}, {"", 500, 3000}};
  for (const Length& c : lengths) {
    w.Text1[17].SetText(c.text);
    std::int16_t ok = 0;
    w.ReadInputs(ok);
    EXPECT_EQ(w.SearchLowerLimit.Lm, c.lower) << c.text;
    EXPECT_EQ(w.SearchUpperLimit.Lm, c.upper) << c.text;
  }
}

TEST_F(SnxTest, ARequestNeedsASizeAGapOrAnOctaveRequirement) {
  SNX_DIM& w = Start();
  std::int16_t ok = -1;
  w.ReadInputs(ok);
  EXPECT_EQ(ok, 0);
  w.Text1[3].SetText("12");
  w.ReadInputs(ok);
  EXPECT_EQ(ok, -1);
  w.Text1[3].SetText("");
  w.Text1[13].SetText("150");
  w.ReadInputs(ok);
  EXPECT_EQ(ok, -1);
}

TEST_F(SnxTest, LimitsFollowSeriesAndThickness) {
  SNX_DIM& w = Start();
  w.cmbTyp.SetListIndex(1);  // QN
  w.cmbDick.SetListIndex(1);
  EXPECT_EQ(w.FieldMaximum[15], 24000);
  EXPECT_EQ(w.FieldMaximum[16], 5390);
  EXPECT_EQ(w.FieldMinimum[15], 250);
  EXPECT_EQ(w.StatusBar1.Panels(1).Text(), "");
  w.cmbDick.SetListIndex(0);
  EXPECT_EQ(w.FieldMaximum[15], 9000);
  w.cmbTyp.SetListIndex(0);  // QLM with split in height
  SilencerOptions.SplitHeight = -1;
  w.SetInputLimits();
  EXPECT_EQ(w.FieldMaximum[16], 3610);
  EXPECT_EQ(w.FieldMaximum[14], 8);
}

TEST_F(SnxTest, ChangingTheSeriesEmptiesTheResults) {
  SNX_DIM& w = Start();
  AddResultRow(w);
  w.cmbTyp.SetListIndex(1);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_FALSE(w.cmdTOerg.Enabled());
  EXPECT_FALSE(w.mnuBrdr[0].Enabled());
  EXPECT_TRUE(w.mnuUkappen.Enabled());
}

// ---- Keys and checks --------------------------------------------------------

TEST_F(SnxTest, KeysAreFilteredPerField) {
  SNX_DIM& w = Start();
  ASSERT_TRUE(ui::user::Focus(w.Text1[10]));
  ui::user::Type(w.Text1[10], "7,5,");  // the user's decimal comma, once
  EXPECT_EQ(w.Text1[10].Text(), "7,5");
  w.Text1[10].SetSelStart(0);
  w.Text1[10].SetSelLength(3);
  ui::user::Type(w.Text1[10], ",");
  EXPECT_EQ(w.Text1[10].Text(), "7,5");  // a mark is there already
  w.Text1[10].SetText("7");
  w.Text1[10].SetSelStart(0);
  w.Text1[10].SetSelLength(1);
  ui::user::Type(w.Text1[10], ",");
  EXPECT_EQ(w.Text1[10].Text(), "0,");
  EXPECT_EQ(w.Text1[10].SelStart(), 2);
  w.Text1[10].SetText("8");  // a valid value, so the focus may leave

  for (int field : {0, 8, 18}) {
    w.Text1[field].SetText("1");
    ASSERT_TRUE(ui::user::Focus(w.Text1[field]));
    w.Text1[field].SetSelStart(1);
    const int beeps = ui::TestFrontEnd().Beeps();
    ui::user::Type(w.Text1[field], ".");
    EXPECT_EQ(w.Text1[field].Text(), "1") << field;
    EXPECT_EQ(ui::TestFrontEnd().Beeps(), beeps + 1) << field;
  }

  w.Text1[15].SetText("1200");
  ASSERT_TRUE(ui::user::Focus(w.Text1[15]));
  ui::user::Type(w.Text1[15], "-");
  EXPECT_EQ(w.Text1[15].Text(), "1200=");
  w.Text1[15].SetText("120");
  w.Text1[15].SetSelStart(3);
  ui::user::Type(w.Text1[15], "#");
  EXPECT_EQ(w.Text1[15].Text(), "120=");
  ui::user::Type(w.Text1[15], "5");
  EXPECT_EQ(w.Text1[15].Text(), "1205=");
  ui::user::Type(w.Text1[15], "=");
  EXPECT_EQ(w.Text1[15].Text(), "1205=");

  w.Text1[19].SetText("");
  ui::user::Type(w.Text1[19], "01,a-#");
  EXPECT_EQ(w.Text1[19].Text(), "01.a-#");
}

TEST_F(SnxTest, AValueOutsideItsRangeIsRefusedWithBothLimits) {
  SNX_DIM& w = Start();
  w.Text1[9].SetText("300");
  ui::TestFrontEnd().ExpectMsgBox("von 1 bis 250");
  bool cancel = false;
  w.Text1_Validate(9, cancel);
  EXPECT_TRUE(cancel);
  w.Text1[16].SetText("=");
  cancel = false;
  w.Text1_Validate(16, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(w.Text1[16].Text(), "");
}

TEST_F(SnxTest, ArrowUpFromTheFirstFieldGoesToThePositionNumber) {
  SNX_DIM& w = Start();
  ui::DoEvents();  // the start's focus request
  ASSERT_TRUE(ui::user::Focus(w.Text1[0]));
  ui::user::PressKey(w.Text1[0], ui::vbKeyUp);
  ui::DoEvents();
  EXPECT_EQ(w.ActiveControl(), &w.Text1[19]);
  ui::user::PressKey(w.Text1[19], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(w.ActiveControl(), &w.Text1[0]);
  // A value out of range keeps the focus where it is.
  w.Text1[0].SetText("60");
  ui::TestFrontEnd().ExpectMsgBox("von 0 bis 50");
  ui::user::PressKey(w.Text1[0], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(w.ActiveControl(), &w.Text1[0]);
}

// ---- Menus ------------------------------------------------------------------

TEST_F(SnxTest, ASplitSwitchesToThe40mmProfileAndEmptiesTheResults) {
  SNX_DIM& w = Start();
  AddResultRow(w);
  ui::user::Click(w.mnuTeilB);
  EXPECT_TRUE(w.mnuBrdr[4].Checked());
  EXPECT_FALSE(w.mnuBrdr[0].Checked());
  EXPECT_EQ(SilencerOptions.ProfileNumber, 40);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_TRUE(w.mnuTeilB.Checked());
  EXPECT_EQ(SilencerOptions.SplitWidth, -1);
  EXPECT_FALSE(w.mnuGegRahm.Enabled());
  EXPECT_EQ(w.FieldMaximum[15], 2 * 2400);
  // Clicking it again takes the split back and keeps 40 mm.
  ui::user::Click(w.mnuTeilB);
  EXPECT_FALSE(w.mnuTeilB.Checked());
  EXPECT_EQ(SilencerOptions.SplitWidth, 0);
  EXPECT_TRUE(w.mnuBrdr[4].Checked());
  // Another split replaces the first.
  ui::user::Click(w.mnuTeilH);
  ui::user::Click(w.mnuTeilE);
  EXPECT_FALSE(w.mnuTeilH.Checked());
  EXPECT_EQ(SilencerOptions.SplitHeight, 0);
  EXPECT_EQ(SilencerOptions.SplitBoth, -1);
}

TEST_F(SnxTest, TheChosenProfileEntryChangesNothing) {
  SNX_DIM& w = Start();
  AddResultRow(w);
  ui::user::Click(w.mnuBrdr[0]);
  EXPECT_EQ(w.FGErgebnis.Rows(), 3);
  ui::user::Click(w.mnuBrdr[3]);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_EQ(SilencerOptions.ProfileNumber, 20);
  EXPECT_EQ(w.StatusBar1.Panels(1).Text(), "Rahmen 20 mm");
  EXPECT_TRUE(ui::MenuItemAt(ui::GetSubMenu(ui::GetMenu(w.hWnd()), 2), 5)->RadioCheck());
}

TEST_F(SnxTest, InstallationEntriesSetTheFreeSidesAndTheLabel) {
  SNX_DIM& w = Start();
  ui::user::Click(w.mnuEinbau[3]);
  EXPECT_EQ(SilencerOptions.FreeInlet, -1);
  EXPECT_EQ(SilencerOptions.FreeOutlet, -1);
  EXPECT_EQ(w.lblDrkv.BackColor(), 255);
  EXPECT_EQ(w.lblDrkv.Caption(), "frei");
  ui::user::Click(w.mnuEinbau[1]);
  EXPECT_EQ(SilencerOptions.FreeInlet, -1);
  EXPECT_EQ(SilencerOptions.FreeOutlet, 0);
  ui::user::Click(w.mnuEinbau[0]);
  EXPECT_EQ(SilencerOptions.FreeInlet, 0);
  EXPECT_EQ(SilencerOptions.FreeOutlet, 0);
  EXPECT_EQ(w.lblDrkv.BackColor(), w.BackColor());
  EXPECT_EQ(w.lblDrkv.Caption(), "Kanal");
}

// The tool has no window: it is told where the program's window stands,
// so that its boxes stand over it (the headless window at its own place:
// 1500, 1200 twips are 100, 80 pixels).
TEST_F(SnxTest, TheOfferListToolStartsBesideTheProgramOnTheProjectOverItsWindow) {
  const std::string record = dir / "args.txt";
  dir.Write("SNXLIST", "#!/bin/sh\nprintf '%s\\n' \"$@\" \"over=$OS_START_OVER\" > '" + record + "'\n", true);
  SNX_DIM& w = Start();
  w.Move(1500, 1200, 9600, 7200);
  ui::user::Click(w.mnuPriAnge);
  for (int i = 0; i < 100 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::ifstream in(record);
  std::string a, b, c;
  std::getline(in, a);
  std::getline(in, b);
  std::getline(in, c);
  EXPECT_EQ(a, "-vy");
  EXPECT_EQ(b, project);
  EXPECT_EQ(c, "over=100,80,640,480");
}

// Without the offer list program its menu entry is greyed; one that went
// after the start is reported with its path.
TEST_F(SnxTest, AMissingOfferListToolGreysItsEntry) {
  SNX_DIM& w = Start();
  EXPECT_FALSE(w.mnuPriAnge.Enabled());
  ui::TestFrontEnd().ExpectMsgBox(dir.path() + "/SNXLIST");
  w.mnuPriAnge_Click();
}

// ---- Layout -----------------------------------------------------------------

TEST_F(SnxTest, TheWindowKeepsItsMinimumSize) {
  SNX_DIM& w = Start();
  w.Move(w.Left(), w.Top(), 5000, 5000);
  EXPECT_EQ(w.Width(), 6300);
  EXPECT_EQ(w.Height(), 6825);
  // Too low but wide enough: only the height grows.
  w.Move(w.Left(), w.Top(), 9000, 5000);
  EXPECT_EQ(w.Width(), 9000);
  EXPECT_EQ(w.Height(), 6825);
}

// The status line runs the window's whole width: maximised on a wide
// screen its text was cut at the design width (about 800 pixels).
TEST_F(SnxTest, TheStatusLineRunsTheWholeWidthOfAWideWindow) {
  SNX_DIM& w = Start();
  w.Move(w.Left(), w.Top(), 28800, 12000);  // 1920 pixels
  ASSERT_GT(w.ScaleWidth(), 12000);
  EXPECT_GE(w.StatusBar1.Panels(1).Width(), w.ScaleWidth());
}

TEST_F(SnxTest, TheInputColumnFitsAtTheDesignSizeAndSpreadsWhenTaller) {
  SNX_DIM& w = Start();
  const double row0 = w.lbltext1[0].Top(), row1 = w.lbltext1[1].Top(), row21 = w.lbltext1[21].Top();
  w.Form_Resize();
  EXPECT_EQ(w.lbltext1[21].Top(), row21);  // fits: nothing moves
  // The rows span 240 less than the button row's top.
  EXPECT_EQ(w.cmdpripos.Top() - 240, w.lbltext1[21].Top() - w.lbltext1[0].Top());
  w.SetHeight(w.Height() + 2100);
  EXPECT_EQ(w.lbltext1[0].Top(), row0);
  EXPECT_EQ(w.lbltext1[1].Top(), row1 + 100);
  EXPECT_EQ(w.lbltext1[21].Top(), row21 + 2100);
  EXPECT_EQ(w.Text1[19].Top(), w.lbltext1[21].Top() - 30);
  EXPECT_EQ(w.cmdToAnf.Top(), w.lbltext1[7].Top());
  EXPECT_EQ(w.Picture2[1].Top(), w.lbltext1[14].Top() + 15);
}

// The two header symbols sit in their own header cells of both grids,
// centred, and the requirement button is graphical so its colour shows.
TEST_F(SnxTest, HeaderSymbolsAreInTheirHeaderCellsAndTheRequirementButtonIsGraphical) {
  SNX_DIM& w = Start();
  struct Case {
    ui::FlexGrid* grid;
    int deltaP, lwa;
  };
  for (const Case c : {Case{&w.FGErgebnis, 8, 9}, Case{&w.FGPosList, 10, 11}}) {
    SCOPED_TRACE(c.grid->Name());
    EXPECT_EQ(c.grid->Cell(0, c.deltaP).picture.PixelWidth(), w.Picture2[0].Picture().PixelWidth());
    EXPECT_EQ(c.grid->Cell(0, c.lwa).picture.PixelWidth(), w.Picture2[1].Picture().PixelWidth());
    EXPECT_EQ(c.grid->Cell(0, c.deltaP).pictureAlignment, ui::flexAlignCenterCenter);
    EXPECT_TRUE(c.grid->Cell(0, 0).picture.Empty());
  }
  EXPECT_EQ(w.cmdToAnf.Style(), 1);
}

// ---- Project file poll ------------------------------------------------------

TEST_F(SnxTest, AnotherProgramsWriteIsListedWithinOneTick) {
  SNX_DIM& w = Start();
  ASSERT_EQ(w.FGPosList.Rows(), 4);
  storetest::AnotherProgramAppends(
      project, "[VCXD000]\r\nVersion=V1.0\r\nPosition=01.003^N\r\nAnzahl=1\r\nBEST=VCX-200\r\nPreis=50.00\r\nSORT=3\r\n");
  ui::RunFor(1000);
  ASSERT_EQ(w.FGPosList.Rows(), 5);
  // A project file gone for a moment counts as unchanged.
  fs::rename(project, project + ".away");
  ui::RunFor(2000);
  EXPECT_EQ(w.FGPosList.Rows(), 5);
  fs::rename(project + ".away", project);
}

// ---- Inputs string ----------------------------------------------------------

TEST(InputsString, ProfileAndSplitsAndTheMendedSeparators) {
  snx::SilencerOptionsRecord o;
  o.ProfileNumber = 20;
  o.SplitWidth = o.SplitHeight = -1;
  snx::InputFieldTexts fields;
  fields[15] = "1200=";
  fields[19] = "01.001";
  std::string s = snx::BuildInputsString(o, 2, fields);
  EXPECT_EQ(s, "-,-,20BH,-#-,-,3,,,,,,,,,,,,,,,,1200=,,,,01.001,");
  o.SplitBoth = -1;
  EXPECT_EQ(vb::Mid(snx::BuildInputsString(o, 2, fields), 5, 4), "20E,");
  // A separator typed or pasted into a field would shift every later token.
  fields[8] = "1,5#0";
  fields[15] = "1200,5=";
  fields[19] = "1,2#3&4";
  o = {};
  s = snx::BuildInputsString(o, 0, fields);
  const snx::StoredInputs back = snx::ReadInputsString(snx::StoredInputsString(o, s));
  EXPECT_EQ(back.fields[8], "1");
  EXPECT_EQ(back.fields[15], "1200=");
  EXPECT_EQ(back.fields[19], "1.234");
  EXPECT_EQ(back.options.ProfileNumber, 33);
}

TEST(InputsString, WhatIsStoredReadsBackToTheSameInputs) {
  snx::SilencerOptionsRecord o;
  o.PerforatedSheet = o.UCaps = o.SealClass3 = o.FreeOutlet = o.SeriesQLM = o.CounterFrame = -1;
  o.ProfileNumber = 30;
  o.SplitHeight = -1;
  snx::InputFieldTexts fields;
  for (int i = 0; i < 20; ++i) fields[static_cast<size_t>(i)] = i == 13 ? "" : std::to_string(i * 10);
  const std::string stored = snx::StoredInputsString(o, snx::BuildInputsString(o, 1, fields));
  EXPECT_EQ(vb::Left(stored, 27), "LO&UK,Di3,-,30H,-#<,Geh,2,0");
  const snx::StoredInputs r = snx::ReadInputsString(stored);
  EXPECT_EQ(r.options.PerforatedSheet, -1);
  EXPECT_EQ(r.options.UCaps, -1);
  EXPECT_EQ(r.options.SealClass3, -1);
  EXPECT_EQ(r.options.PressureClass2, 0);
  EXPECT_EQ(r.options.ProfileNumber, 30);
  EXPECT_EQ(r.options.SplitHeight, -1);
  EXPECT_EQ(r.options.SplitWidth, 0);
  EXPECT_EQ(r.options.FreeInlet, 0);
  EXPECT_EQ(r.options.FreeOutlet, -1);
  EXPECT_EQ(r.options.SeriesQLM, -1);
  EXPECT_EQ(r.options.CounterFrame, -1);
  EXPECT_EQ(r.thicknessIndex, 1);
  EXPECT_EQ(r.fields, fields);
}

TEST(InputsString, RequirementLine) {
  snx::RequirementLine q;
  q.volumeFlow = "5000";
  q.pressure = "400";
  q.speed = "1450";
  q.fanType = "RR Radial rückwärts";
  for (int i = 0; i < 8; ++i) q.levels[static_cast<size_t>(i)] = std::to_string(80 + i);
  q.permittedLevel = "35";
  q.fanChoice = "Lüfter «A», groß";
  const std::string line = snx::BuildRequirementLine(q);
  EXPECT_EQ(line, "V1.0,5000,400,1450,RR,80,81,82,83,84,85,86,87,35,»Lüfter A, groß«,");
  snx::RequirementLine r;
  ASSERT_TRUE(snx::ReadRequirementLine(line, r));
  EXPECT_EQ(r.fanType, "RR");
  EXPECT_EQ(r.levels[7], "87");
  EXPECT_EQ(r.permittedLevel, "35");
  EXPECT_EQ(r.fanChoice, "Lüfter A, groß");
  EXPECT_FALSE(snx::ReadRequirementLine("", r));
}

}  // namespace

namespace {

TEST_F(SnxTest, OnlyTheStartsOwnHelpCopyIsDeletedWithTheWindow) {
  const std::string help = dir.Write("SNXDIMde.CHM", "help");
  // A program folder on another drive than the system's: the help is
  // copied to the temporary folder and the copy is used.
  ::setenv("SYSTEMDRIVE", "X:", 1);
  snx::SNX_DIM& w = Start();
  const std::string copy = gHelpFile;
  EXPECT_EQ(copy.rfind(temp, 0), 0u) << copy;
  EXPECT_TRUE(os::FileExists(copy));
  ui::Unload(w);
  EXPECT_FALSE(os::FileExists(copy));
  EXPECT_TRUE(std::filesystem::exists(help));
  // On the system drive with no TEMP at all the installed file is used,
  // and it stays when the window goes.
  ::setenv("SYSTEMDRIVE", "/", 1);
  ::unsetenv("TEMP");
  snx::SNX_DIM& again = Start();
  EXPECT_EQ(os::MapPath(gHelpFile), help);
  ui::Unload(again);
  EXPECT_TRUE(std::filesystem::exists(help));
}

}  // namespace

namespace {

class Links : public SnxTest {
 protected:
  void SetUp() override {
    SnxTest::SetUp();
    os::SetShellOpenForTesting([this](const std::string& target) {
      opened.push_back(target);
      return os::kShellOk;
    });
  }
  void TearDown() override {
    os::SetShellOpenForTesting({});
    SnxTest::TearDown();
  }
  std::vector<std::string> opened;
  testsupport::TempDir outside{"snxoutside"};
};

TEST_F(Links, CatalogueDocumentsMustLieInTheProgramFolder) {
  dir.Write("KATALOG/HB_QLM_2024_01.pdf", "%PDF");
  const std::string secret = outside.Write("secret.pdf");
  snx::SNX_DIM& w = Start();
  w.ZeigeKatalog("HB_QLM_2024_01.pdf");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], fs::canonical(dir / "KATALOG/HB_QLM_2024_01.pdf").string());
  ui::TestFrontEnd().ExpectMsgBox("nicht gefunden");
  w.ZeigeKatalog("..\\..\\" + fs::path(outside.path()).filename().string() + "\\secret.pdf");
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(Links, OnlyWebAddressesOfTheLanguageFileAreOpened) {
  // A language file that names a program for the online documents.
  std::string text;
  {
    std::ifstream in(dir / "SNXDIM.LNG", std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const size_t at = text.find("urldocs=");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, text.find('\r', at) - at, "urldocs=/usr/bin/xterm");
  dir.Write("SNXDIM.LNG", text);
  snx::SNX_DIM& w = Start();
  ui::user::Click(w.mnuwww);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], LngText("urlhttp"));
  ui::TestFrontEnd().ExpectMsgBox("kein Programm");
  ui::user::Click(w.mnuOnlDocs);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SnxTest, StoringWithoutAChosenRowOpensNothingAndResetAsksFirst) {
  snx::SNX_DIM& w = Start();
  ui::TestFrontEnd().ExpectMsgBox("Ergebniszeile");
  ui::user::Click(w.mnuPossa);
  EXPECT_EQ(ui::LoadedDefault<snx::TOPOSLIS>(), nullptr);
  w.Text1[8].SetText("5000");
  ui::TestFrontEnd().ExpectMsgBox("Eingaben", ui::vbCancel);
  ui::user::Click(w.cmdRst);
  EXPECT_EQ(w.Text1[8].Text(), "5000");
  ui::TestFrontEnd().ExpectMsgBox("Eingaben", ui::vbOK);
  ui::user::Click(w.cmdRst);
  EXPECT_EQ(w.Text1[8].Text(), "");
}

}  // namespace

// ---- Captions ---------------------------------------------------------------

// With the shipped texts every caption has the room its control leaves it.
TEST_F(SnxTest, TheShippedCaptionsFitTheirControls) {
  SNX_DIM& w = Start();
  std::string cut;
  for (const ui::Control* c : ui::CutCaptions(w))
    cut += c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "") + " ";
  EXPECT_EQ(cut, "");
}

// Alt and a menu title's letter opens that menu: no caption of the window
// takes a menu's letter, and no two captions on screen together share one,
// on any page.
TEST_F(SnxTest, NoMnemonicClashesWithAMenuTitleOrAnotherOnScreen) {
  SNX_DIM& w = Start();
  std::string clashes;
  for (int a = 0; a < w.SSTab1.Tabs(); ++a) {
    w.SSTab1.SetTab(a);
    for (const auto& [x, y] : ui::ClashingMnemonics(w)) clashes += x + " / " + y + "; ";
  }
  EXPECT_EQ(clashes, "");
}
