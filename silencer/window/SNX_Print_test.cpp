// The printed data sheet of the selected result row, read back as text
// lines at their character columns: header, technical data with the
// parts of a divided silencer, the flow lines, the octave table with and
// without a requirement, prices, the loaded position's text and path, the
// series picture, the sketch, the footer and a failing printer.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "foundation/SPRACHEN.h"
#include "platform/forms_input.h"
#include "platform/printer.h"
#include "platform/printer_testutil.h"
#include "platform/scripted_frontend.h"
#include "platform/timers.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "foundation/ListPrint_testutil.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "silencer/engine/HousingSplit.h"
#include "silencer/window/SNX_Print.h"
#include "silencer/window/SnxDialogs.h"
#include "silencer/window/snx_testutil.h"

namespace {

namespace fs = std::filesystem;

const char* kProject =
    "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nLastPos=01.002\r\nINCPOS=1\r\n"
    "PRO-NR=P-2026-0001-ABCDEFGHIJK\r\nPRO-NAME=Neubau Verwaltung\r\nLV-NR=LV 7\r\nLV-NAME=Lueftung\r\n"
    "KUNDE0=Stadtwerke\r\nKUNDE1=Abteilung Bau\r\nKUNDE-NR=K-77\r\nTELFAX=0123 456\r\nCLERC=Frau Muster\r\n"
    "[SNXD000]\r\nVersion=V1.0\r\nPosition=01.001^N\r\nAnzahl=2\r\nBEST=QLM200-4-1600-1000-1750---\r\n"
    "[SNXD000T1]\r\n|Zeile eins des Textes\r\n|Zeile zwei\r\n";

const std::string M = "      ";

std::string Label(const std::string& key) { return vb::Left(LngText(key) + vb::Space(40), 21); }

class SheetTest : public SnxTest, protected listprinttest::PrintRecording {
 protected:
  void SetUp() override {
    SnxTest::SetUp();
    StartRecording(dir.Mkdir("pdf"));
    snx::print::SetJobObserverForTesting(JobKeeper());
    dir.Write("PROJEKT.VYD", kProject);
  }
  void TearDown() override {
    snx::print::SetJobObserverForTesting({});
    StopRecording();
    SnxTest::TearDown();
  }

  // The window with one selected result row; the cells given replace the
  // row's defaults (a QLM silencer 1600 x 1000 x 1750 with four 200 mm
  // splitters, 5000 m³/h).
  snx::SNX_DIM& Sheet(const std::map<int, std::string>& cells = {}) {
    snx::SNX_DIM& w = Start();
    snx::VolumeFlowGiven = -1;
    std::string row[21] = {"", "QLM", "200", "4", "200", "1600", "1000", "1750", "45", "32", "5", "9",
                           "16", "28", "35", "52", "45", "30", "5000", "310", "1.234,00"};
    for (const auto& [c, text] : cells) row[c] = text;
    ui::FlexGrid& g = w.FGErgebnis;
    g.SetRows(3);
    for (int c = 0; c < 21; ++c) g.SetTextMatrix(2, c, row[c]);
    g.SetRow(2);
    w.lblErg[10].SetCaption("7,5");
    w.lblErg[11].SetCaption("2,1");
    snx::frmErgebnis& levels = ui::Default<snx::frmErgebnis>();
    // The flow noise of the row as the result grid hands it to the levels
    // dialog: 40 dB(A), spread over the octaves as the dialog spreads it.
    levels.SetLWA(40);
    return w;
  }
  // The arranged row printed as the current result of a calculation (the
  // inputs arranged after it would grey it).
  void Print(snx::SNX_DIM& w) {
    w.FGErgebnis.SetForeColor(0);
    ui::user::ClickTab(w.SSTab1, 0);
    ui::user::Click(w.cmdPrint);
  }
  const gfx::PrintedPage& OnlyPage() {
    if (jobs.size() != 1 || jobs[0].size() != 1) throw std::runtime_error("not one page printed");
    return jobs[0][0];
  }
  // The page's 10-point text as lines, each text at the character column
  // where it starts, lines in the order of their height on the page.
  std::vector<std::string> SheetLines() {
    const gfx::PrintedPage& page = OnlyPage();
    return printtest::Lines(page, printtest::CellWidth(page, 10, ""),
                            [](const gfx::DrawOp& op) { return op.font.size == 10; });
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return printtest::HasLine(lines, line);
  }
  static bool HasStart(const std::vector<std::string>& lines, const std::string& start) {
    return printtest::IndexOfLineStarting(lines, start) >= 0;
  }
  static int IndexOf(const std::vector<std::string>& lines, const std::string& start) {
    return printtest::IndexOfLineStarting(lines, start);
  }
};

TEST_F(SheetTest, TheSheetWithoutARequirementPrintsTheDataAndThreeOctaveRows) {
  snx::SNX_DIM& w = Sheet();
  Print(w);
  const std::vector<std::string> lines = SheetLines();
  const gfx::Printer& p = gfx::CurrentPrinter();
  const int W = vb::CInt(p.ScaleWidth() / 120.0) - 7;  // Courier New 10: 120 twips a character
  // The date ends where every line ends, as far from the right edge as
  // the margin is from the left.
  EXPECT_EQ(lines[0], vb::Space(W - 13) + "05. März 2026");
  // The project block in two columns, the project number whole; the label
  // of the telephone text does not repeat what the text says ("Tel.").
  EXPECT_EQ(lines[1], M + "Projekt:    P-2026-0001-ABCDEFGHIJK Neubau Verwaltung");
  EXPECT_EQ(lines[2], M + "LV:         LV 7" + vb::Space(20) + "Lueftung");
  EXPECT_EQ(lines[3], M + "Kunde:      K-77" + vb::Space(20) + "Stadtwerke");
  EXPECT_EQ(lines[4], M + vb::Space(36) + "Abteilung Bau");
  EXPECT_EQ(lines[5], M + "Kontakt:    0123 456");
  EXPECT_EQ(lines[6], M + "Bearbeiter: Frau Muster");
  EXPECT_EQ(lines[7], M + Label("SorTyp") + ":   QLM mit Gehäuse, " + snx::SilencerOptions.ProfileText);
  EXPECT_TRUE(Has(lines, M + Label("SorKD") + ":   200 mm"));
  EXPECT_TRUE(Has(lines, M + Label("SorKA") + ":     4"));
  EXPECT_TRUE(Has(lines, M + Label("SorSp") + ":   200 mm"));
  EXPECT_TRUE(Has(lines, M + Label("SorBm") + ":  1600 mm"));
  EXPECT_TRUE(Has(lines, M + Label("SorHm") + ":  1000 mm"));
  EXPECT_TRUE(Has(lines, M + Label("SorLm") + ":  1750 mm (750 mm, 1000 mm)"));
  EXPECT_TRUE(Has(lines, M + Label("SorVol") + ":  5000 m³/h"));
  EXPECT_TRUE(HasStart(lines, M + Label("SordP") + ":    45 Pa, "));
  EXPECT_TRUE(Has(lines, M + Label("SorVI") + ":   7,5 m/s"));
  EXPECT_TRUE(Has(lines, M + Label("SorVV") + ":   2,1 m/s"));
  EXPECT_TRUE(Has(lines, M + Label("SorLW") + ":    32 dB(A) (" + LngText("txtLwa") + ")"));
  EXPECT_TRUE(Has(lines, M + Label("SorFA") + ":  0,80 m²"));
  EXPECT_TRUE(Has(lines, M + Label("SorAA") + ":  1,60 m²"));
  EXPECT_TRUE(Has(lines, M + Label("SorKG") + ":   310 kg"));

  // The octave table: three rows, a loss of 52 printed as 50, no sums.
  const int heading = IndexOf(lines, M + vb::Space(27) + LngText("txtLwa"));
  ASSERT_GT(heading, 0);
  EXPECT_EQ(lines[heading - 1], M + vb::String(65, "-"));
  EXPECT_EQ(lines[heading + 1], "");
  EXPECT_EQ(lines[heading + 2], M + Label("txtOktav") + ":   63  125  250  500 1000 2000 4000 8000 Hz");
  EXPECT_EQ(lines[heading + 3], M + Label("txtDAEin") + ":    5    9   16   28   35   50   45   30 dB");
  EXPECT_EQ(lines[heading + 4], M + Label("sorLW") + ": 44,0 38,7 39,1 37,8 34,8 32,0 26,7 22,4 dB");
  EXPECT_EQ(lines[heading + 5], M + vb::String(65, "-"));
  EXPECT_FALSE(HasStart(lines, M + Label("txtPSum")));
  EXPECT_FALSE(HasStart(lines, M + Label("txtGPVor")));
  // The length is divided: the note on parts delivered.
  EXPECT_EQ(lines[heading + 6], M + vb::Left(LngTextML("txtzbbs"), vb::InStr(LngTextML("txtzbbs"), "\r\n") - 1));

  // The price list names itself, not the air outlet list, and leaves the
  // price on the same line.
  EXPECT_EQ(snx::PriceTitle(), "Muster-Preisliste 2024, keine g\u00fcltigen Preise");
  const int priceLine = IndexOf(lines, M + LngText("PrPrLiN") + " " + snx::PriceTitle() + ":");
  ASSERT_GE(priceLine, 0);
  EXPECT_EQ(lines[priceLine], M + LngText("PrPrLiN") + " " + snx::PriceTitle() + ": 1.234,00 " + snx::PriceUnit());
  // Not loaded from the position list: no number, text or path.
  EXPECT_FALSE(HasStart(lines, M + Label("tltPO")));
  EXPECT_FALSE(HasStart(lines, M + "Zeile eins"));
  for (const std::string& l : lines) EXPECT_EQ(l.find("PROJEKT.VYD"), std::string::npos) << l;

  // The sketch below the text, and the footer at the bottom right.
  const gfx::PrintedPage& page = OnlyPage();
  double lastText = 0, firstLine = 1e9;
  for (const gfx::DrawOp& op : page.ops) {
    if (op.kind == gfx::DrawOp::Kind::Text && op.font.size == 10) lastText = std::max(lastText, op.dy2);
    if (op.kind == gfx::DrawOp::Kind::Line) firstLine = std::min(firstLine, op.dy1);
  }
  EXPECT_GT(firstLine, lastText - 240) << "the sketch starts under the text";
  const gfx::DrawOp* see = nullptr;
  for (const gfx::DrawOp* op : Texts(page))
    if (op->text == LngText("txtSeeAH")) see = op;
  ASSERT_NE(see, nullptr);
  EXPECT_EQ(see->font.size, 8);
  // It ends where the lines end, as far from the right edge as the margin
  // is from the left.
  EXPECT_NEAR(see->dx2, (vb::CInt(p.ScaleWidth() / 120.0) - 7) * 120, 5);
  EXPECT_NEAR(see->dy2, p.ScaleHeight(), 1);

  EXPECT_TRUE(w.cmdPrint.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
  EXPECT_NE(w.StatusBar1.Panels(1).Text().find(".pdf"), std::string::npos);
  w.FGErgebnis.SetCol(1);
  EXPECT_TRUE(w.FGErgebnis.CellFontBold()) << "the row is marked again";
}

// Every label of the data stands a blank before its colon, the longest
// ("Spaltgeschwindigkeit") too, and the pressure drop's installation goes
// on its sentence in small letters; a value too long for its line goes on
// behind the colons, never in the labels' column.
TEST_F(SheetTest, TheLabelsKeepABlankBeforeTheirColonAndValuesWrapBehindIt) {
  snx::SNX_DIM& w = Sheet();
  Print(w);
  const std::vector<std::string> lines = SheetLines();
  const size_t colon = M.size() + 21;
  int labelled = 0;
  for (const std::string& l : lines) {
    if (l.size() <= colon || l[colon] != ':' || l.compare(0, M.size(), M) != 0 || l[M.size()] == ' ') continue;
    ++labelled;
    EXPECT_EQ(l[colon - 1], ' ') << l;
  }
  EXPECT_GE(labelled, 10);
  EXPECT_TRUE(HasStart(lines, M + "Spaltgeschwindigkeit :"));
  const int drop = IndexOf(lines, M + Label("SordP") + ":    45 Pa, im Kanal,");
  ASSERT_GE(drop, 0);
  // The line behind is the next label or the rest of the drop's value.
  const std::string& next = lines[static_cast<size_t>(drop) + 1];
  if (next.compare(0, colon + 2, std::string(colon + 2, ' ')) == 0)
    EXPECT_NE(next[colon + 2], ' ') << next;
  else
    EXPECT_EQ(next.substr(0, M.size() + 21 + 1), M + Label("SorVI") + ":") << next;
}

// A window whose price list was refused prints no price and says why.
TEST_F(SheetTest, TheSheetOfAWindowWithoutItsListSaysThatItHasNoList) {
  const std::string list = DamagedPriceLists("SNXDIM.LNG").front();
  UsePriceList(list);
  ExpectDamagedListBox(list);
  snx::SNX_DIM& w = Start();
  EnterExampleRequest(w);
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ui::user::ClickCell(w.FGErgebnis, 2, 1);
  ui::user::ClickTab(w.SSTab1, 0);
  ui::user::Click(w.cmdPrint);
  const std::vector<std::string> lines = SheetLines();
  const int priceLine = IndexOf(lines, M + LngText("PrPrLiN") + " ");
  ASSERT_GE(priceLine, 0);
  EXPECT_TRUE(lines[static_cast<size_t>(priceLine)].ends_with(": keine Preisliste")) << lines[static_cast<size_t>(priceLine)];
}

TEST_F(SheetTest, WithoutAVolumeFlowNoFlowLinesArePrinted) {
  snx::SNX_DIM& w = Sheet();
  snx::VolumeFlowGiven = 0;
  Print(w);
  const std::vector<std::string> lines = SheetLines();
  for (const char* key : {"SorVol", "SordP", "SorVI", "SorVV"})
    EXPECT_FALSE(HasStart(lines, M + Label(key))) << key;
  // The sound power line shares its key's text with the octave row.
  EXPECT_FALSE(HasStart(lines, M + Label("SorLW") + ":    32"));
  EXPECT_TRUE(HasStart(lines, M + Label("SorFA")));
}

TEST_F(SheetTest, DividedSilencersPrintTheirParts) {
  struct Case {
    std::map<int, std::string> cells;
    bool qlm;
    std::string line;
  } cases[] = {
      // 2000 wide with 100 mm splitters (8 * 100 + 800 < 2000): halves of the count and the width.
      {{{1, "QLM"}, {2, "100"}, {3, "4"}, {4, "300"}, {5, "2000"}, {7, "1500"}}, true, "SorKA:     4 (2, 2)"},
      {{{1, "QLM"}, {2, "100"}, {3, "4"}, {4, "300"}, {5, "2000"}, {7, "1500"}},
       true,
       "SorBm:  2000 mm (" + std::to_string(snx::WidthSplitPart(2000, 100, 300, 4)) + " mm, " +
           std::to_string(2000 - snx::WidthSplitPart(2000, 100, 300, 4) - 10) + " mm Teilungsnaht)"},
      {{{1, "QLM"}, {7, "1500"}}, true, "SorLm:  1500 mm"},
      {{{1, "QN"}, {2, "200"}, {6, "2000"}, {7, "1000"}}, false, "SorHm:  2000 mm (1200+805mm)"},
  };
  for (const Case& c : cases) {
    snx::SNX_DIM& w = Sheet(c.cells);
    snx::SilencerOptions.SeriesQLM = c.qlm ? -1 : 0;
    Print(w);
    const std::vector<std::string> lines = SheetLines();
    const std::string key = c.line.substr(0, c.line.find(':'));
    const std::string expected = M + Label(key) + c.line.substr(c.line.find(':'));
    EXPECT_TRUE(Has(lines, expected)) << expected;
    jobs.clear();
    ui::Unload(w);
  }
}

TEST_F(SheetTest, WithARequirementTheLevelsOfTheResultDialogArePrintedWithTheirSums) {
  snx::SNX_DIM& w = Sheet();
  snx::RequirementOff = 0;
  snx::frmErgebnis& levels = ui::Default<snx::frmErgebnis>();
  for (int i = 0; i < 8; ++i) {
    levels.Text2[i].SetText(std::to_string(80 + i));
    levels.Label3[18 + i].SetCaption(std::to_string(60 + i));
    levels.Label4[9 + i].SetCaption(std::to_string(61 + i));
  }
  levels.Text2[8].SetText("90,1");
  levels.Text1[8].SetText("85,2");
  levels.Label4[17].SetCaption("70,3");
  levels.Label4[8].SetCaption("65,4");
  const double left = levels.Left();
  bool shownAway = false;
  // Runs in the one message pump of the print, while the dialog is shown.
  ui::user::ClickTab(w.SSTab1, 0);
  ui::PostEvent([&] { shownAway = levels.Visible() && levels.Left() == left - 70000; });
  w.FGErgebnis.SetForeColor(0);  // the arranged row as a calculation leaves it
  w.cmdPrint_Click();
  EXPECT_TRUE(shownAway) << "shown out of sight while the sheet is printed";
  EXPECT_FALSE(levels.Visible());
  EXPECT_DOUBLE_EQ(levels.Left(), left);

  const std::vector<std::string> lines = SheetLines();
  const int oktav = IndexOf(lines, M + Label("txtOktav"));
  ASSERT_GT(oktav, 0);
  EXPECT_EQ(lines[oktav + 1], M + Label("txtGPVor") + ":   80   81   82   83   84   85   86   87 dB");
  EXPECT_EQ(vb::Left(lines[oktav + 2], 28), M + Label("txtDAEin") + ":");
  EXPECT_EQ(lines[oktav + 3], M + Label("txtZWerge") + ":   60   61   62   63   64   65   66   67 dB");
  EXPECT_EQ(vb::Left(lines[oktav + 4], 28), M + Label("sorLW") + ":");
  EXPECT_EQ(lines[oktav + 5], M + Label("txtGPnach") + ":   61   62   63   64   65   66   67   68 dB");
  EXPECT_EQ(lines[oktav + 6],
            M + Label("txtPSum") + ": " + LngText("txtGPvor") + ": 90,1 dB, 85,2 dB(A)");
  EXPECT_EQ(lines[oktav + 7], M + vb::Space(22) + LngText("txtGPnach") + ": 70,3 dB, 65,4 dB(A)");
  EXPECT_EQ(lines[oktav + 8], M + vb::String(65, "-"));
}

TEST_F(SheetTest, ALoadedPositionPrintsItsNumberTextAndThePath) {
  snx::SNX_DIM& w = Sheet();
  snx::StoredPositionLoaded = -1;
  snx::gPositionSection = "SNXD000";
  Print(w);
  const std::vector<std::string> lines = SheetLines();
  EXPECT_TRUE(Has(lines, M + Label("tltPO") + ": 01.001"));
  const int text = IndexOf(lines, M + "Zeile eins des Textes");
  ASSERT_GT(text, 0);
  EXPECT_EQ(lines[text + 1], M + "Zeile zwei");
  std::string printed;
  for (const std::string& l : lines)
    if (l.find("PROJEKT.VYD") != std::string::npos) printed = vb::Trim(l);
  EXPECT_FALSE(printed.empty());
  EXPECT_EQ(vb::Right(project, vb::Len(printed)), printed);
}

TEST_F(SheetTest, UCapsAndTheCounterFramePrintTheirPrices) {
  snx::SNX_DIM& w = Sheet({{1, "QN"}});
  snx::SilencerOptions.SeriesQLM = 0;
  snx::SilencerOptions.UCaps = -1;
  snx::UCapCount = 36;
  Print(w);
  std::vector<std::string> lines = SheetLines();
  const std::string price = vb::Format(snx::ConvertPrice(snx::UCapPrice(200)), gPriceFormat);
  // The closing parenthesis is the text's own.
  EXPECT_TRUE(Has(lines, M + LngText("PrUkLiN") + " " + price + " " + snx::PriceUnit() + " (36 " + LngText("PrUkBen")));
  EXPECT_EQ(vb::Right(LngText("PrUkBen"), 1), ")");
  EXPECT_FALSE(HasStart(lines, M + LngText("PrGegRa")));
}

TEST_F(SheetTest, TheSeriesPictureIsPrintedOnlyWhenTheSuiteLanguageFileSaysJA) {
  fs::create_directories(dir / "IMAGES");
  fs::copy_file(SUITE_DATA_DIR "/IMAGES/QLM.JPG", fs::path(dir / "IMAGES") / "QLM.JPG");
  for (const char* value : {"JA", "ja"}) {
    dir.Write("VTM_DIM.LNG", std::string("[GLOBAL]\r\nSNXIMAGE=") + value + "\r\n");
    IniReload(dir / "VTM_DIM.LNG");
    snx::SNX_DIM& w = Sheet();
    Print(w);
    const gfx::DrawOp* picture = nullptr;
    for (const gfx::DrawOp& op : OnlyPage().ops)
      if (op.kind == gfx::DrawOp::Kind::Picture) picture = &op;
    if (std::string(value) == "JA") {
      ASSERT_NE(picture, nullptr);
      const gfx::Printer& p = gfx::CurrentPrinter();
      EXPECT_NEAR(picture->dx1, p.ScaleWidth() * 15 / 21, 1);
      // Four header lines below the box's top: the customer (two), phone and clerk.
      double lineHeight = 0;
      for (const gfx::DrawOp* op : Texts(OnlyPage()))
        if (op->font.size == 10) lineHeight = op->dy2 - op->dy1;
      EXPECT_NEAR(picture->dy1, p.ScaleHeight() * 4 / 30 + 4 * lineHeight, 1);
      EXPECT_LE(picture->dx2 - picture->dx1, std::round(p.ScaleWidth() * 55 / 210) + 1);
    } else {
      EXPECT_EQ(picture, nullptr);
    }
    jobs.clear();
    ui::Unload(w);
  }
}

TEST_F(SheetTest, WithoutARowNothingIsPrinted) {
  snx::SNX_DIM& w = Start();
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNoLine"));
  Print(w);
  EXPECT_TRUE(jobs.empty());
  EXPECT_TRUE(w.cmdPrint.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
}

TEST_F(SheetTest, APrinterFailureIsReportedAndTheJobDropped) {
  gfx::SetQueuesForTesting({"buero"}, "buero");
  gfx::SetLpCommandForTesting({"false"});
  snx::SNX_DIM& w = Sheet();
  ui::TestFrontEnd().ExpectMsgBox("Beim Drucken ist ein Fehler aufgetreten:");
  Print(w);
  EXPECT_FALSE(gfx::CurrentPrinter().JobStarted());
  EXPECT_TRUE(w.cmdPrint.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
  w.FGErgebnis.SetCol(1);
  EXPECT_FALSE(w.FGErgebnis.CellFontBold()) << "the row is not marked on this path";
}

// The sheet of a loaded demonstration position and of a calculation as PDF
// files in $SNX_PRINT_PDF_DIR, to be looked at.
TEST_F(SheetTest, DemonstrationSheetsAsPdf) {
  const char* out = std::getenv("SNX_PRINT_PDF_DIR");
  if (!out || !*out) GTEST_SKIP() << "set SNX_PRINT_PDF_DIR to write the demonstration sheets";
  vb::SetClockForTesting(std::nullopt);
  fs::create_directories(out);
  gfx::SetPdfFolder(out);
  fs::copy(SUITE_DATA_DIR "/IMAGES", dir / "IMAGES", fs::copy_options::recursive);
  fs::copy_file(SUITE_DATA_DIR "/VTM_DIM.LNG", dir / "VTM_DIM.LNG", fs::copy_options::overwrite_existing);
  {
    // A stored QLM position, split in length.
    snx::SNX_DIM& w = Sheet();
    snx::StoredPositionLoaded = -1;
    snx::gPositionSection = "SNXD000";
    Print(w);
    ui::Unload(w);
  }
  {
    // A QN silencer of a calculation with a requirement, two stacked modules.
    snx::SNX_DIM& w = Sheet({{1, "QN"}, {2, "100"}, {3, "6"}, {4, "150"}, {5, "1500"}, {6, "2000"}, {7, "1000"}});
    snx::SilencerOptions.SeriesQLM = 0;
    snx::RequirementOff = 0;
    snx::StoredPositionLoaded = 0;
    snx::frmErgebnis& levels = ui::Default<snx::frmErgebnis>();
    for (int i = 0; i < 8; ++i) {
      levels.Text2[i].SetText(std::to_string(85 - 2 * i));
      levels.Label3[18 + i].SetCaption(std::to_string(70 - 4 * i));
      levels.Label4[9 + i].SetCaption(std::to_string(71 - 4 * i));
    }
    levels.Text2[8].SetText("91,3");
    levels.Text1[8].SetText("84,0");
    levels.Label4[17].SetCaption("76,2");
    levels.Label4[8].SetCaption("62,5");
    Print(w);
  }
  EXPECT_EQ(jobs.size(), 2u);
}

// The sheet on the demonstration project with its series picture, read as
// its reader reads the PDF: the price with its unit, and nothing in the
// right margin or under the picture.
TEST_F(SheetTest, TheDemoSheetShowsThePriceWithItsUnitInsideTheMarginsAndBesideThePicture) {
  fs::copy(SUITE_DATA_DIR "/IMAGES", dir / "IMAGES", fs::copy_options::recursive);
  fs::copy_file(SUITE_DATA_DIR "/VTM_DIM.LNG", dir / "VTM_DIM.LNG", fs::copy_options::overwrite_existing);
  fs::copy_file(SUITE_DATA_DIR "/DEMO.VYD", dir / "DEMO.VYD");
  project = dir / "DEMO.VYD";
  snx::SNX_DIM& w = Sheet({{20, "1.302,92"}});
  // Connected on both sides: the longest installation text.
  int longest = -1;
  for (int i : w.mnuEinbau.Indexes())
    if (longest < 0 || vb::Len(w.mnuEinbau[i].Caption()) > vb::Len(w.mnuEinbau[longest].Caption())) longest = i;
  for (int i : w.mnuEinbau.Indexes()) w.mnuEinbau[i].SetChecked(i == longest);
  snx::StoredPositionLoaded = -1;
  snx::gPositionSection = "SNXD000";
  Print(w);
  const gfx::PrintedPage& page = OnlyPage();
  ASSERT_EQ(Pdfs().size(), 1u);
  const std::string text = listprinttest::PdfText(Pdfs()[0]);
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(listprinttest::HoldsLoosely(text, "1.302,92 " + snx::PriceUnit())) << text;
  EXPECT_EQ(text.find("Tel./Fax:Tel."), std::string::npos) << text;
  EXPECT_EQ(listprinttest::TextsInTheRightMargin(jobs[0], 100), std::vector<std::string>{});
  const gfx::DrawOp* picture = nullptr;
  for (const gfx::DrawOp& op : page.ops)
    if (op.kind == gfx::DrawOp::Kind::Picture) picture = &op;
  ASSERT_NE(picture, nullptr) << "the demonstration sheet shows its series picture";
  for (const gfx::DrawOp* op : Texts(page))
    if (op->font.size == 10 && op->dy2 > picture->dy1 && op->dy1 < picture->dy2) {
      EXPECT_LE(op->dx2, picture->dx1) << "\"" << op->text << "\" runs under the picture";
    }
}

// 250 Hz 20 dB, 5000 m³/h and 100 Pa: the sheet of every row that draws a
// label outside its line keeps the sketch, labels and all, below the text
// printed above it and on the page. Before, a low silencer's "Höhe H",
// standing above its line, reached up into the price lines.
TEST_F(SheetTest, TheSketchWithItsLabelsStaysBelowTheSheetsText) {
  snx::SNX_DIM& w = Start();
  ui::user::Type(w.Text1[2], "20");
  ui::user::Type(w.Text1[8], "5000");
  ui::user::Type(w.Text1[9], "100");
  ui::user::Click(w.cmdCALC);
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 11);
  // Rows of 550 and 500 mm high: "Höhe H" has no room in their lines.
  for (int r : {8, 11}) {
    SCOPED_TRACE("row " + std::to_string(r) + ": " + g.TextMatrix(r, 5) + " x " + g.TextMatrix(r, 6) + " x " +
                 g.TextMatrix(r, 7));
    jobs.clear();
    ui::user::ClickCell(g, r, 1);
    ui::user::ClickTab(w.SSTab1, 0);
    ui::user::Click(w.cmdPrint);
    const gfx::PrintedPage& page = OnlyPage();
    // The sketch: the strokes after the sheet's last 10-point text line
    // above the foot.
    size_t lastText = 0;
    double textBottom = 0;
    for (size_t i = 0; i < page.ops.size(); ++i) {
      const gfx::DrawOp& op = page.ops[i];
      if (op.kind == gfx::DrawOp::Kind::Text && op.font.size == 10 && op.dy2 < page.ops.back().dy1)
        lastText = i, textBottom = std::max(textBottom, op.dy2);
    }
    size_t strokes = 0;
    for (size_t i = lastText + 1; i < page.ops.size(); ++i) {
      const gfx::DrawOp& op = page.ops[i];
      if (op.kind != gfx::DrawOp::Kind::Line && op.kind != gfx::DrawOp::Kind::Point) continue;
      ++strokes;
      for (const double y : {op.dy1, op.dy2})
        EXPECT_GT(y, textBottom) << "the sketch's stroke at " << y << " reaches into the text ending at "
                                 << textBottom;
    }
    EXPECT_GT(strokes, 100u);
  }
}

}  // namespace
