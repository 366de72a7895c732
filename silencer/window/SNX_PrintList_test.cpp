// The printed position list read back as text lines at their character
// columns: the page header, the caption row with its delta and subscript,
// the position lines, the sum of the positions that count, the closing
// lines, the page breaks and a print error that must not leave a job.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/LvxShared.h"
#include "platform/forms_input.h"
#include "platform/printer.h"
#include "platform/printer_testutil.h"
#include "platform/scripted_frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "foundation/ListPrint_testutil.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "silencer/engine/modQLMPreis.h"
#include "silencer/window/SNX_PrintList.h"
#include "silencer/window/snx_testutil.h"

namespace {

namespace fs = std::filesystem;

// No section header follows in kProjectData, so its keys still belong to [ABOUT] when List() joins
// the pieces. kAbout has to come first, and a position section may only start after both.
const char* kAbout =
    "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nLastPos=01.001\r\nINCPOS=1\r\nSortTyp=FREI\r\n";
// The two numbers differ in length on purpose: the project number has 24 characters and "LV-3" has
// four, so the alignment of the names behind them can be checked.
const char* kProjectData =
    "PRO-NR=2026-BAUVORHABEN-NR-0042\r\nPRO-NAME=Verwaltungsbau\r\nLV-NR=LV-3\r\nLV-NAME=Raumlufttechnik\r\n";

// n counts from zero while the position number and SORT count from one: n = 0 gives section
// SNXD000 with Position=01.001 and SORT=1. Section names must not repeat within a project, so each
// call in a test needs its own n. The price is written as given, next to a fixed quantity of 2.
std::string SnxPosition(int n, const std::string& kind, const std::string& price) {
  const std::string s = "SNXD" + vb::Format(n, "000");
  return "[" + s + "]\r\nVersion=V1.0\r\nPosition=01." + vb::Format(n + 1, "000") + "^" + kind +
         "\r\nAnzahl=2\r\nBEST=QLM100-4-1200-600-1000---\r\nTyp=QLM\r\nKD=100\r\nKA=4\r\nSp=200\r\nBm=1200\r\n"
         "Hm=600\r\nLm=1000\r\ndP=42\r\nLw=31\r\nPreis=" +
         price + "\r\nSORT=" + std::to_string(n + 1) + "\r\n";
}

// Numbering starts at SNXD000 and each position costs 10.00, so 100 positions add up to 1000.00. A
// count of zero gives an empty string.
std::string ManyPositions(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += SnxPosition(i, "N", "10.00");
  return s;
}

// Each test writes its project file, starts the window and clicks the print button. The observer
// set in SetUp hands over the finished pages, which the tests read from jobs, while the PDF files
// land in the recording folder. A print that fails before its end therefore leaves jobs without an
// entry.
class ListTest : public SnxTest, protected listprinttest::PrintRecording {
 protected:
  void SetUp() override {
    SnxTest::SetUp();
    StartRecording(dir.Mkdir("pdf"));
    snx::print::SetListObserverForTesting(JobKeeper());
  }
  void TearDown() override {
    // The observer is registered outside the fixture, so it is taken back before the recording
    // stops and the base class cleans up. Otherwise a later print would still call into this test.
    snx::print::SetListObserverForTesting({});
    StopRecording();
    SnxTest::TearDown();
  }
  // The project file has to be on disk before Start(), and the tab click brings up the position
  // list with its print button. Tests that change grid cells do so on the returned window, between
  // this call and Print().
  snx::SNX_DIM& List(const std::string& sections, const std::string& about = kProjectData) {
    dir.Write("PROJEKT.VYD", kAbout + about + sections);
    snx::SNX_DIM& w = Start();
    ui::user::ClickTab(w.SSTab1, 1);
    return w;
  }
  void Print(snx::SNX_DIM& w) { ui::user::Click(w.cmdpripos); }
  // The price list of the program folder with extra [GLOBAL] lines.
  void PriceListWith(const std::string& globalLines) {
    // PLSAMPLE.DAT is the name that kAbout gives as PRFILE. Called before List(), the new content
    // is there when the window starts; with a window already open, the file must also be reloaded.
    dir.Write("PLSAMPLE.DAT", listprinttest::PriceListWith(SUITE_DATA_DIR "/PLSAMPLE.DAT", globalLines));
  }
  // The width of a character cell of the 9-point Courier text.
  static double Cell(const gfx::PrintedPage& page) { return printtest::CellWidth(page, 9); }
  // The page's Courier text as lines, each text at the character column
  // where it starts, lines in the order of their height on the page.
  static std::vector<std::string> Lines(const gfx::PrintedPage& page) {
    // The filter takes bold and plain text alike but drops the Symbol delta and the 6-point
    // subscript. The caption line read back here therefore lacks those characters, and the test
    // checks them through the draw operations instead.
    return printtest::Lines(page, Cell(page), [](const gfx::DrawOp& op) {
      return op.font.name == "Courier New" && op.font.size == 9;
    });
  }
  // Lines come back with their leading blanks, so their lengths can be compared as end columns.
  // The prefix fits because the positions written by these tests all begin with "01.", whereas the
  // date line begins with "05.".
  static std::vector<std::string> PositionLines(const std::vector<std::string>& lines) {
    std::vector<std::string> r;
    for (const std::string& l : lines)
      if (vb::Left(vb::LTrim(l), 3) == "01.") r.push_back(l);
    return r;
  }
  static int SumLine(const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find("Summe: ") != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  static int IndexOf(const std::vector<std::string>& lines, const std::string& start) {
    return printtest::IndexOfLineStarting(lines, start);
  }
};

TEST_F(ListTest, PrintsHeaderCaptionsPositionsAndTheClosingLines) {
  // The third position comes from another program's section with its own kind of order code, so
  // the list has to mix both. The prices 2000, 500 and 80 have kinds that count.
  snx::SNX_DIM& w = List(SnxPosition(0, "N", "2000.00") + SnxPosition(1, "A", "500.00") +
                         "[ARXD000]\r\nVersion=V1.1\r\nPosition=01.003^N\r\nAnzahl=1\r\nBEST=XA2-100-200\r\n"
                         "Preis=80.00\r\nSORT=3\r\n");
  Print(w);
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].size(), 1u);
  const gfx::PrintedPage& page = jobs[0][0];
  const gfx::Printer& p = gfx::CurrentPrinter();
  EXPECT_EQ(p.Orientation(), gfx::vbPRORLandscape);
  EXPECT_GT(page.paperWidth, page.paperHeight);
  // W is the number of characters between the margins: the page width in cells, less one, less the
  // left margin of three. At 108 twips a cell, a page 16200 wide would hold 150 cells and give W =
  // 146.
  const int W = vb::CInt(p.ScaleWidth() / vb::CInt(Cell(page)) - 1 - 3);
  const std::vector<std::string> lines = Lines(page);

  // The date has 13 characters, so it ends at column 3 + W. The count is in characters, not bytes:
  // the umlaut takes two bytes in UTF-8 but one column.
  EXPECT_EQ(lines[0], "   " + vb::Space(W - 13) + "05. März 2026");
  // Each number whole beside its label, the names behind the longer one.
  EXPECT_EQ(lines[1], "   Projekt: 2026-BAUVORHABEN-NR-0042 Verwaltungsbau");
  // "LV-3" is 20 characters shorter than the 24 of the project number. Those 20 blanks and the
  // separating one put both names in the same column.
  EXPECT_EQ(lines[2], "        LV: LV-3" + vb::Space(20) + " Raumlufttechnik");
  EXPECT_EQ(lines[3], "   " + vb::Replace(LngText("lblPos"), "&", ""));
  const gfx::DrawOp* date = FindText(page, "05. März 2026");
  ASSERT_NE(date, nullptr);
  EXPECT_NEAR(date->dy1, 216 + p.TextHeight("X"), 1);  // below an empty line

  // The caption row, bold, with the delta of the Symbol font and the
  // subscript WA in 6 points.
  const std::string& caption = lines[4];
  EXPECT_EQ(vb::Left(caption, 3), "   ");
  EXPECT_EQ(vb::Left(vb::Trim(caption), vb::Len(w.FGPosList.TextMatrix(0, 0))), w.FGPosList.TextMatrix(0, 0));
  std::vector<std::string> symbols, subscripts;
  for (const gfx::DrawOp* op : Texts(page)) {
    if (op->font.name == "Symbol") symbols.push_back(op->text);
    if (op->font.size == 6) subscripts.push_back(op->text);
  }
  // The Symbol font draws the letter D as a capital delta. Comparing whole vectors also shows that
  // no other text on the page uses this font.
  EXPECT_EQ(symbols, std::vector<std::string>{"D"});
  EXPECT_EQ(subscripts, std::vector<std::string>{"WA"});
  const gfx::DrawOp* first = FindText(page, w.FGPosList.TextMatrix(0, 2));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->font.bold);

  // Both programs' positions in the grid's order; numbers right-aligned,
  // the type left-aligned.
  const std::vector<std::string> rows = PositionLines(lines);
  // A column is as wide as the longer of its caption and its contents. With a caption of eight
  // characters, the six of "01.001" would start two columns in and end at column 3 + 8.
  ASSERT_EQ(rows.size(), 3u);
  // The number right-aligned under its caption, the kind and quantity.
  EXPECT_EQ(vb::Len(rows[0]) - vb::Len(vb::LTrim(rows[0])) + 6,
            3 + std::max(6, vb::Len(w.FGPosList.TextMatrix(0, 0))));
  EXPECT_EQ(vb::Left(vb::LTrim(rows[0]), 8), "01.001 N");
  EXPECT_NE(rows[0].find(" QLM "), std::string::npos);
  EXPECT_NE(rows[2].find(" XA2 "), std::string::npos);
  const gfx::DrawOp* number = FindText(page, "01.001");
  ASSERT_NE(number, nullptr);
  // The caption row above is bold, so this shows that the bold font is switched off again before
  // the positions.
  EXPECT_FALSE(number->font.bold);

  const int sum = SumLine(lines);
  ASSERT_GT(sum, 0);
  // 2000 + 500 + 80 = 2580. The first two positions have a quantity of 2, yet their stored price
  // enters the sum once, because it is already the price of the whole position.
  EXPECT_EQ(vb::Trim(lines[static_cast<size_t>(sum)]), "Summe: " + vb::Format(2580.0, gPriceFormat));
  EXPECT_EQ(lines[static_cast<size_t>(sum) + 1], "   Preise nach " + snx::PriceTitle());
  EXPECT_EQ(lines[static_cast<size_t>(sum) + 2], "   " + lvx::PriceModeText());
  EXPECT_EQ(lines[static_cast<size_t>(sum) + 3], "   " + gProjectFile);

  const gfx::DrawOp* footer = FindText(page, "Seite 1");
  ASSERT_NE(footer, nullptr);
  // Left and right edge add up to the page width exactly when the text is centred: a footer from
  // 7800 to 8400 on a page 16200 wide gives 16200.
  EXPECT_NEAR(footer->dx1 + footer->dx2, p.ScaleWidth(), 1);
  EXPECT_NEAR(footer->dy1, p.ScaleHeight() - 1.5 * p.TextHeight("X"), 1);

  ASSERT_EQ(Pdfs().size(), 1u);
  EXPECT_EQ(w.StatusBar1.Panels(1).Text(), vb::Replace(LngText("txtPDFOrt"), "%s", Pdfs()[0]));
  EXPECT_TRUE(w.cmdpripos.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
}

// Kinds a and E carry a price here as well: only N and A count.
TEST_F(ListTest, TheSumCountsKindsNAndAAndEndsUnderTheTotalPriceColumn) {
  // 1000.00 + 200.50 gives the expected 1200.50. The N price is rewritten below with a thousands
  // separator; a reader that stopped at a comma would take "1,000.00" as 1 and arrive at 201.50.
  snx::SNX_DIM& w = List(SnxPosition(0, "N", "1000.00") + SnxPosition(1, "a", "300.00") +
                         SnxPosition(2, "A", "200.50") + SnxPosition(3, "E", "40.00"));
  ui::FlexGrid& g = w.FGPosList;
  // Price cells that are still empty get a large value, so a row of a kind that does not count
  // would show up in the total at once. It also gives each row a price to end with, which the
  // length comparison below needs.
  for (int r = g.FixedRows(); r < g.Rows(); ++r)
    if (g.TextMatrix(r, 23).empty()) g.SetTextMatrix(r, 23, vb::Format(77777.0, gPriceFormat));
  // A thousands separator in the total: the full value counts.
  for (int r = g.FixedRows(); r < g.Rows(); ++r)
    if (g.TextMatrix(r, 1) == "N") g.SetTextMatrix(r, 23, vb::Format(1000.0, "#,##0.00"));
  // A width of 0 hides a column. Column 23 must be visible for the position lines to end with the
  // total price, so the test stops here if the grid's layout has changed.
  for (int k = 0; k <= 23; ++k) ASSERT_GT(g.ColWidth(k), 0) << k;
  Print(w);
  ASSERT_EQ(jobs.size(), 1u);
  const std::vector<std::string> lines = Lines(jobs[0][0]);
  const int sum = SumLine(lines);
  ASSERT_GT(sum, 0);
  const std::string& sumLine = lines[static_cast<size_t>(sum)];
  EXPECT_EQ(vb::Trim(sumLine), "Summe: " + vb::Format(1200.5, gPriceFormat));
  // The position lines end with the total price (columns 24 and 25 are
  // hidden): the sum's last character stands under theirs.
  const std::vector<std::string> rows = PositionLines(lines);
  ASSERT_EQ(rows.size(), 4u);
  // Both lines are counted from column 0 with their leading blanks, so equal lengths mean the same
  // end column.
  for (const std::string& row : rows) EXPECT_EQ(vb::Len(sumLine), vb::Len(row)) << row;
}

TEST_F(ListTest, RowsWithoutASectionNameAreNeitherMeasuredNorPrinted) {
  snx::SNX_DIM& w = List(SnxPosition(0, "N", "1000.00"));
  ui::FlexGrid& g = w.FGPosList;
  // The added row gets a number, kind, type and price, but column 25 stays empty. The
  // demonstration test below reads the same column to tell which rows are printed.
  g.SetRows(g.Rows() + 1);
  g.SetTextMatrix(g.Rows() - 1, 0, "01.999");
  g.SetTextMatrix(g.Rows() - 1, 1, "N");
  // Forty characters are far wider than a type such as "QLM", so measuring this row would widen
  // the column. Counting its price would raise the sum from 1000 to 6000.
  g.SetTextMatrix(g.Rows() - 1, 3, std::string(40, 'X'));
  g.SetTextMatrix(g.Rows() - 1, 23, "5000");
  Print(w);
  ASSERT_EQ(jobs.size(), 1u);
  const std::vector<std::string> lines = Lines(jobs[0][0]);
  EXPECT_EQ(FindText(jobs[0][0], "01.999"), nullptr);
  EXPECT_EQ(PositionLines(lines).size(), 1u);
  const int sum = SumLine(lines);
  ASSERT_GT(sum, 0);
  EXPECT_EQ(vb::Trim(lines[static_cast<size_t>(sum)]), "Summe: " + vb::Format(1000.0, gPriceFormat));
  EXPECT_EQ(vb::Len(lines[static_cast<size_t>(sum)]), vb::Len(PositionLines(lines)[0]));
}

TEST_F(ListTest, ThreePagesHaveTheHeaderEachTheCaptionOnceAndCentredNumbers) {
  snx::SNX_DIM& w = List(ManyPositions(100));
  Print(w);
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].size(), 3u);
  const gfx::Printer& p = gfx::CurrentPrinter();
  const std::string captionStart = w.FGPosList.TextMatrix(0, 2);
  size_t positions = 0;
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const gfx::PrintedPage& page = jobs[0][static_cast<size_t>(n - 1)];
    const std::vector<std::string> lines = Lines(page);
    EXPECT_EQ(vb::Trim(lines[0]), "05. März 2026");
    EXPECT_EQ(vb::Left(lines[1], 11), "   Projekt:");
    EXPECT_EQ(vb::Left(lines[2], 11), "        LV:");
    EXPECT_EQ(lines[3], "   " + vb::Replace(LngText("lblPos"), "&", ""));
    bool bold = false;
    for (const gfx::DrawOp* op : Texts(page)) bold = bold || op->font.bold;
    EXPECT_EQ(bold, n == 1 || n == 3);  // the caption row; the sum on the last
    bool symbol = false;
    for (const gfx::DrawOp* op : Texts(page)) symbol = symbol || op->font.name == "Symbol";
    EXPECT_EQ(symbol, n == 1);
    if (n > 1) {
      EXPECT_EQ(vb::Left(vb::LTrim(lines[4]), 3), "01.");  // positions go on at once
    }
    // Added up over the pages, the count shows whether a position was lost or printed twice at a
    // page break.
    positions += PositionLines(lines).size();
    const gfx::DrawOp* footer = FindText(page, "Seite " + std::to_string(n));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->text, "Seite " + std::to_string(n));
    EXPECT_NEAR(footer->dx1 + footer->dx2, p.ScaleWidth(), 1);
    EXPECT_NEAR(footer->dy1, p.ScaleHeight() - 1.5 * p.TextHeight("X"), 1);
  }
  EXPECT_EQ(positions, 100u);
  const std::vector<std::string> last = Lines(jobs[0][2]);
  EXPECT_EQ(vb::Trim(last[static_cast<size_t>(SumLine(last))]),
            "Summe: " + vb::Format(1000.0, gPriceFormat));
}

TEST_F(ListTest, ALineFailingAfterPageOneLeavesNoJob) {
  // The price mode line at the end fails, after page one has been ended.
  PriceListWith("NEUER_TZ=5\r\nTZ_DATUM=ab.cd.efgh\r\n");
  // Sixty positions fill two pages, as the second print below confirms, so page one is already
  // complete when the closing lines fail.
  snx::SNX_DIM& w = List(ManyPositions(60));
  // The language text spells its line breaks as a backslash and an n, which the message box shows
  // as real breaks. The box has to be announced before the print that raises it.
  ui::TestFrontEnd().ExpectMsgBox(vb::Replace(LngText("txtPrErr"), "\\n", "\r\n") + "\"");
  Print(w);
  const ui::ShownBox& box = ui::TestFrontEnd().Shown().back();
  EXPECT_EQ(box.title, LngText("lblWARN"));
  EXPECT_EQ(box.style, ui::vbExclamation);
  ExpectNoJobLeft();
  EXPECT_TRUE(w.cmdpripos.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);

  // The next list brings its own pages and nothing of the failed one.
  PriceListWith("");
  // The window is already running with the faulty price list, so rewriting the file is not enough;
  // it has to be read again before the next print.
  IniReload(gPriceFile);
  Print(w);
  // Both prints report to the same jobs, so a single entry means that the failed one delivered no
  // pages. The single PDF file below shows the same for the output folder.
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].size(), 2u);
  EXPECT_NE(FindText(jobs[0][0], "Seite 1"), nullptr);
  EXPECT_EQ(Pdfs().size(), 1u);
}

TEST_F(ListTest, AnEmptyListPrintsNothing) {
  snx::SNX_DIM& w = List("");
  // The grid must hold nothing but its fixed caption row, or the test would not cover the empty
  // case.
  ASSERT_EQ(w.FGPosList.Rows(), w.FGPosList.FixedRows());
  Print(w);
  EXPECT_TRUE(jobs.empty());
  EXPECT_FALSE(gfx::CurrentPrinter().JobStarted());
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty());
}

TEST_F(ListTest, HiddenColumnsAreNotPrintedAndTheLongPathIsCutAtAFolder) {
  // The three folder names and the slashes between them make 182 characters, too long for one
  // printed line. List() always writes PROJEKT.VYD directly into dir, so this test writes its file
  // itself and sets project before Start().
  const std::string deep = std::string(60, 'p') + "/" + std::string(60, 'q') + "/" + std::string(60, 'r');
  dir.Write(deep + "/PROJEKT.VYD", kAbout + std::string(kProjectData) + SnxPosition(0, "N", "10.00"));
  project = dir / (deep + "/PROJEKT.VYD");
  snx::SNX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 1);
  w.FGPosList.SetColWidth(3, 0);
  Print(w);
  ASSERT_EQ(jobs.size(), 1u);
  const gfx::PrintedPage& page = jobs[0][0];
  EXPECT_EQ(FindText(page, "QLM "), nullptr);
  const std::vector<std::string> lines = Lines(page);
  const int mode = IndexOf(lines, "   " + lvx::PriceModeText());
  ASSERT_GT(mode, 0);
  const int W = vb::CInt(gfx::CurrentPrinter().ScaleWidth() / vb::CInt(Cell(page)) - 1 - 3);
  std::string joined;
  std::vector<std::string> pieces;
  // The path pieces are what follows the price mode line, apart from blank lines and the page
  // footer.
  for (size_t i = static_cast<size_t>(mode) + 1; i < lines.size(); ++i)
    if (!lines[i].empty() && lines[i].find("Seite") == std::string::npos) pieces.push_back(lines[i]);
  ASSERT_GE(pieces.size(), 2u);
  for (const std::string& piece : pieces) {
    EXPECT_EQ(vb::Left(piece, 3), "   ");
    EXPECT_LE(vb::Len(piece) - 3, W - 6);
    // vb::Mid counts from one, so position 4 skips the three margin blanks. The joined pieces must
    // equal the path exactly, which rules out lost characters and added hyphens or blanks.
    joined += vb::Mid(piece, 4);
  }
  EXPECT_EQ(joined, gProjectFile);
  EXPECT_EQ(vb::Right(pieces[0], 1), "/");
}

// The list of the demonstration positions as a PDF file in
// $SNX_PRINT_PDF_DIR, to be looked at.
TEST_F(ListTest, DemonstrationListAsPdf) {
  const char* out = std::getenv("SNX_PRINT_PDF_DIR");
  if (!out || !*out) GTEST_SKIP() << "set SNX_PRINT_PDF_DIR to write the demonstration list";
  vb::SetClockForTesting(std::nullopt);
  fs::create_directories(out);
  gfx::SetPdfFolder(out);
  fs::copy_file(SUITE_DATA_DIR "/VTM_DIM.LNG", dir / "VTM_DIM.LNG", fs::copy_options::overwrite_existing);
  // ManyPositions(0) adds nothing. A higher count would start again at SNXD000 and repeat the
  // section names of the four positions before it.
  snx::SNX_DIM& w = List(SnxPosition(0, "N", "2000.00") + SnxPosition(1, "A", "500.00") +
                         SnxPosition(2, "a", "300.00") + SnxPosition(3, "E", "40.00") + ManyPositions(0));
  Print(w);
  EXPECT_EQ(jobs.size(), 1u);
}

// The list of the demonstration project, read as its reader reads the PDF.
TEST_F(ListTest, TheDemoListShowsEveryColumnHeadAndEveryPriceInsideTheMargins) {
  fs::copy_file(SUITE_DATA_DIR "/VTM_DIM.LNG", dir / "VTM_DIM.LNG", fs::copy_options::overwrite_existing);
  // Without an overwrite option, copy_file fails if the target exists, so dir must not already
  // hold a DEMO.VYD. The language file above is replaced if there is one.
  fs::copy_file(SUITE_DATA_DIR "/DEMO.VYD", dir / "DEMO.VYD");
  project = dir / "DEMO.VYD";
  snx::SNX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 1);
  Print(w);
  ASSERT_EQ(jobs.size(), 1u);
  std::vector<std::string> pdfs;
  for (const auto& e : fs::directory_iterator(pdfDir)) pdfs.push_back(e.path().string());
  ASSERT_EQ(pdfs.size(), 1u);
  // The text is taken from the written PDF file instead of the recorded draw operations, so the
  // check covers what ends up in the output.
  const std::string text = listprinttest::PdfText(pdfs[0]);
  ASSERT_FALSE(text.empty());
  const ui::FlexGrid& g = w.FGPosList;
  ASSERT_GT(g.Rows(), g.FixedRows());
  for (int k = 0; k < 24 && k < g.Cols(); ++k) {
    if (g.ColWidth(k) <= 0 || k == 10 || k == 11) continue;  // drawn of a Greek and small letters
    const std::string head = g.TextMatrix(0, k);
    if (!head.empty()) {
      EXPECT_NE(text.find(head), std::string::npos) << "column head " << head;
    }
  }
  for (int r = g.FixedRows(); r < g.Rows(); ++r)
    for (int k : {22, 23}) {
      const std::string price = g.TextMatrix(r, k);
      // Rows with an empty column 25 are not printed, so their prices must not be expected in the
      // text.
      if (!price.empty() && !g.TextMatrix(r, 25).empty()) {
        EXPECT_NE(text.find(price), std::string::npos) << "price " << price << " of row " << r;
      }
    }
  // The helper returns the offending texts themselves; comparing with an empty list makes a
  // failure name them.
  EXPECT_EQ(listprinttest::TextsInTheRightMargin(jobs[0], 100), std::vector<std::string>{});
}

}  // namespace
