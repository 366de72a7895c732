// The shared frame of the printed position lists: page head and foot, the
// price sum of the positions that count, and the end of a failed job.
#include "foundation/ListPrint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/printer_testutil.h"
#include "platform/scripted_frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "testsupport/testutil.h"

namespace {

TEST(PriceSumTest, OnlyNewAndAlternativePositionsCount) {
  struct Case {
    const char* kind;
    bool counts;
  } cases[] = {{"N", true}, {"A", true}, {"n", false}, {"a", false}, {"", false}, {"E", false}, {"NA", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(listprint::CountsInSum(c.kind), c.counts) << c.kind;
    listprint::PriceSum sum;
    sum.Add(c.kind, "12,5");
    EXPECT_EQ(sum.Value(), c.counts ? 12.5 : 0.0) << c.kind;
  }
}

TEST(PriceSumTest, AddsInFixedPointAndDividesTheScaleOut) {
  // Ten times 0,1 is exactly 1 as a currency adds it; a double sum is not.
  listprint::PriceSum tenths;
  for (int i = 0; i < 10; ++i) tenths.Add("N", "0,1");
  EXPECT_EQ(tenths.Value(), 1.0);
  // Prices of a list with scaled prices: the sum comes back in the list's unit.
  listprint::PriceSum scaled(100);
  scaled.Add("N", "1.234,56");
  scaled.Add("A", "0,44");
  scaled.Add("E", "1000");
  EXPECT_DOUBLE_EQ(scaled.Value(), 1235.0);
}

TEST(PriceSumTest, APriceThatIsNoNumberFailsTheSum) {
  listprint::PriceSum sum;
  EXPECT_EQ(testsupport::ErrorOf([&] { sum.Add("N", "abc"); }), 13);
  sum.Add("E", "abc");  // not counted, not read
}

// A position without a price shows an empty price cell: it adds nothing,
// and the sum of the others stands.
TEST(PriceSumTest, APositionWithoutAPriceAddsNothing) {
  listprint::PriceSum sum;
  sum.Add("N", "12,5");
  sum.Add("N", "");
  sum.Add("A", " ");
  EXPECT_EQ(sum.Value(), 12.5);
}

TEST(ListPathPiecesTest, CutsAtASeparatorPastHalfTheLineElseAtTheLimit) {
  EXPECT_EQ(listprint::PathPieces("C:\\Projekte\\Halle\\Bau.vyd", 12, 6.0),
            (std::vector<std::string>{"C:\\Projekte\\", "Halle\\", "Bau.vyd"}));
  EXPECT_EQ(listprint::PathPieces("C:\\P\\Halle\\Bau.vyd", 12, 6.0),
            (std::vector<std::string>{"C:\\P\\Halle\\", "Bau.vyd"}));
  EXPECT_EQ(listprint::PathPieces("/a/bcdefghijk", 8, 4.0), (std::vector<std::string>{"/a/bcdef", "ghijk"}));
  EXPECT_EQ(listprint::PathPieces("abc", 0, 0.0), (std::vector<std::string>{"abc"}));
  EXPECT_TRUE(listprint::PathPieces("", 10, 5.0).empty());
}

TEST(ListPrintFit, APieceEndsBehindABlankDashOrCommaInTheSecondHalfElseAtTheWidth) {
  struct Case {
    const char* text;
    int width;
    const char* piece;
    const char* rest;
  } cases[] = {
      {"QA92-400-200-500--verzinkt, ungeschliffen", 30, "QA92-400-200-500--verzinkt,", "ungeschliffen"},
      {"abc def", 10, "abc def", ""},                    // fits
      {"ab-cdefghijkl", 8, "ab-cdefg", "hijkl"},         // the dash lies in the first half
      {"abcd efgh ijkl", 10, "abcd efgh", "ijkl"},       // the blank is not kept at the end
      {"abcdefghijkl", 5, "abcde", "fghijkl"},
  };
  for (const Case& c : cases) {
    std::string rest;
    EXPECT_EQ(listprint::FittingPiece(c.text, c.width, rest), c.piece) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

TEST(ListPrintFit, TheWidestNarrowableColumnGivesWayUntilTheTableFits) {
  // Five printed columns of 6, 40, 3, 25 and 8 characters with blanks
  // between them: 86 wide. Column 1 and 3 may be narrowed, not below 10.
  std::vector<int> widths{6, 40, 3, 25, 8};
  const auto all = [](int) { return true; };
  EXPECT_EQ(listprint::FitColumns(widths, all, 60, {1, 3}, 10), 60);
  // 26 too wide: column 1 down to 25 (as wide as column 3), then both
  // share the 11 still too many.
  EXPECT_EQ(widths[0] + widths[2] + widths[4], 17);
  EXPECT_EQ(widths[1] + widths[3], 60 - 17 - 4);
  EXPECT_LE(std::abs(widths[1] - widths[3]), 1);
  // A table that cannot fit stops at the narrowest widths.
  std::vector<int> narrow{6, 40, 3};
  EXPECT_EQ(listprint::FitColumns(narrow, all, 10, {1}, 12), 6 + 12 + 3 + 2);
  // A column that is not printed does not count.
  std::vector<int> hidden{6, 40, 3};
  EXPECT_EQ(listprint::FitColumns(hidden, [](int k) { return k != 1; }, 10, {1}, 12), 10);
  EXPECT_EQ(hidden[1], 40);
}

class ListPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLanguage("de", dir.Write("T.LNG", "[de]\r\ntxtSeite=Seite %s\r\ntxtSum=Summe\r\n"
                                          "txtPrErr=Druckfehler:\\n\r\nlblWARN=Warnung\r\n"));
    gProjectFile = dir.Write("P.VYD", "[ABOUT]\r\nPRO-NR=4711\r\nPRO-NAME=Halle\r\n");
    IniReload(gProjectFile);
    gPriceFormat = "#,##0.00";
    vb::SetClockForTesting(vb::DateSerial(2026, 3, 5));
  }
  void TearDown() override {
    vb::SetClockForTesting(std::nullopt);
    gProjectFile.clear();
    SetLanguage("", "");  // its file goes with the test's folder
  }

  static std::vector<const gfx::DrawOp*> Texts(const gfx::PrintedPage& page) { return printtest::Texts(page); }

  testsupport::TempDir dir;
  gfx::Printer printer{"PDF", ""};
};

TEST_F(ListPageTest, HeadShowsDateProjectAndTitleAndFootTheCentredPageNumber) {
  listprint::ListPage page(printer, 9, 3);
  page.SetUp();
  EXPECT_EQ(printer.Orientation(), gfx::vbPRORLandscape);
  EXPECT_EQ(page.CellWidth(), std::lround(printer.TextWidth("W")));
  EXPECT_EQ(page.LineChars(), std::lround(printer.ScaleWidth() / page.CellWidth() - 1 - 3));
  page.Head("Positionen");
  page.Foot();
  printer.NewPage();
  page.Head("Positionen");
  page.Foot();

  std::vector<gfx::PrintedPage> pages = printer.Pages();
  pages.push_back(printer.CurrentPage());
  ASSERT_EQ(pages.size(), 2u);
  for (int n = 1; n <= 2; ++n) {
    std::vector<std::string> texts;
    for (const gfx::DrawOp* op : Texts(pages[n - 1])) texts.push_back(op->text);
    ASSERT_EQ(texts.size(), 4u);
    const std::string date = "05. März 2026";
    // The date ends at the end of the line.
    EXPECT_EQ(texts[0], "   " + vb::Space(page.LineChars() - vb::Len(date)) + date);
    EXPECT_EQ(texts[1], "   Projekt: 4711 Halle");
    EXPECT_EQ(texts[2], "   Positionen");
    EXPECT_EQ(texts[3], "Seite " + std::to_string(n));
    // The page number stands in the middle of the printable width.
    const gfx::DrawOp* foot = Texts(pages[n - 1])[3];
    EXPECT_NEAR((foot->x1 + foot->x2) / 2, printer.ScaleWidth() / 2, 1.0);
    EXPECT_GT(foot->y1, printer.ScaleHeight() - 2 * printer.TextHeight("X"));
  }
}

TEST_F(ListPageTest, TheSumEndsBeforeTheTableEndAndAWiderSumStartsAtTheMargin) {
  listprint::ListPage page(printer, 8, 2);
  page.SetUp();
  page.SumLine(30, 1234.5);
  page.SumLine(3, 1234.5);  // a table narrower than the text: no negative blank count
  const gfx::PrintedPage printed = printer.CurrentPage();
  const std::vector<const gfx::DrawOp*> texts = Texts(printed);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, "  " + vb::Space(29 - 15) + "Summe: 1.234,50");
  EXPECT_TRUE(texts[0]->font.bold);
  EXPECT_EQ(texts[1]->text, "  Summe: 1.234,50");
  EXPECT_FALSE(printer.FontBold());
}

TEST_F(ListPageTest, CellsAlignTextLeftAndNumbersRightAndAnOverrunKeepsTheNextCellInPlace) {
  listprint::ListPage page(printer, 8, 2);
  page.SetUp();
  printer.SetCurrentX(0);
  printer.SetCurrentY(0);
  page.Cell("ab", 4, false);
  page.Cell("12", 4, false);
  page.Cell("ab", 4, true);
  page.Cell("abcdefg", 4, false);  // three characters too wide
  page.Cell("x", 1, false);
  // A level below what can be told stands with the numbers of its column.
  page.Cell("<7,6", 6, false);
  page.Cell("<", 3, false);
  const double y = printer.CurrentY();
  page.EndRow();
  const gfx::PrintedPage printed = printer.CurrentPage();
  const std::vector<const gfx::DrawOp*> texts = Texts(printed);
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_EQ(texts[0]->text, "ab   ");
  EXPECT_EQ(texts[1]->text, "  12 ");
  EXPECT_EQ(texts[2]->text, "  ab ");
  EXPECT_EQ(texts[3]->text, "abcdefg");
  EXPECT_EQ(texts[4]->text, "x ");
  EXPECT_EQ(texts[5]->text, "  <7,6 ");
  EXPECT_EQ(texts[6]->text, "<   ");
  const double cell = printer.TextWidth(" ");
  EXPECT_NEAR(texts[4]->x1, 20 * cell, 1e-6);  // behind four cells of five characters
  // The next row starts a line and a quarter lower.
  EXPECT_NEAR(printer.CurrentY() - y,
              printer.TextHeight("X") + vb::IntDiv(vb::CLng(printer.TextHeight("X")), 4), 1e-6);
}

TEST_F(ListPageTest, AFailedJobIsToldAndDropped) {
  printer.Print("Seite 1");
  printer.NewPage();
  ASSERT_TRUE(printer.JobStarted());
  ui::TestFrontEnd().ExpectMsgBox("Druckfehler:\r\n\"Printer error\"");
  listprint::ReportFailedJob(printer, vb::Error(482, "Printer error"));
  EXPECT_FALSE(printer.JobStarted());
  EXPECT_TRUE(printer.Pages().empty());
  // Nothing to drop: the message alone.
  ui::TestFrontEnd().ExpectMsgBox("\"kaputt\"");
  listprint::ReportFailedJob(printer, std::runtime_error("kaputt"));
}

TEST_F(ListPageTest, APrintButtonIsOffWhileItPrintsAndAFailedJobIsDropped) {
  gfx::SetQueuesForTesting({}, "");
  class Window : public ui::Form {
   public:
    Window() : Form("Window") {}
    ui::CommandButton cmdPrint{this, "cmdPrint"};
  } w;
  bool off = false, done = false;
  int pointer = 0;
  listprint::RunPrintCommand(
      w, w.cmdPrint,
      [&](gfx::Printer&) {
        off = !w.cmdPrint.Enabled();
        pointer = w.MousePointer();
      },
      [&] { done = true; });
  EXPECT_TRUE(off);
  EXPECT_EQ(pointer, 11);
  EXPECT_TRUE(done);
  EXPECT_TRUE(w.cmdPrint.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);

  done = false;
  ui::TestFrontEnd().ExpectMsgBox("\"kein Papier\"");
  listprint::RunPrintCommand(
      w, w.cmdPrint,
      [&](gfx::Printer& p) {
        p.Print("Seite 1");
        throw vb::Error(482, "kein Papier");
      },
      [&] { done = true; });
  EXPECT_FALSE(done);
  EXPECT_FALSE(gfx::CurrentPrinter().JobStarted());
  EXPECT_TRUE(w.cmdPrint.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
}

// The contact line of every program's sheet or list with the shipped
// language file: people type "Tel. …, Fax …" into the project's contact
// field, so its label names the line once ("Kontakt:"), in every program
// alike, and the value stands in the column of the other values.
TEST(ProjectBlockTest, TheContactLineOfEveryProgramSaysItsLabelOnce) {
  listprint::ProjectData d;
  d.proNr = "P-17";
  d.proName = "Rathaus";
  d.telFax = "Tel. 01234 5678-0, Fax 01234 5678-99";
  d.clerk = "Frau B";
  for (const char* file : {"ARX_DIM.LNG", "FDXDIM.LNG", "LVXDIM.LNG", "SNXDIM.LNG", "SNXLIST.LNG", "VCXDIM.LNG"}) {
    SetLanguage("de", std::string(SUITE_DATA_DIR "/") + file);
    const std::vector<std::string> lines = listprint::ProjectBlockLines(d);
    ASSERT_EQ(lines.size(), 3u) << file;
    EXPECT_EQ(lines[0], "Projekt:    P-17 Rathaus") << file;
    EXPECT_EQ(lines[1], "Kontakt:    Tel. 01234 5678-0, Fax 01234 5678-99") << file;
    EXPECT_EQ(lines[2], "Bearbeiter: Frau B") << file;
  }
  SetLanguage("", "");
}

}  // namespace
