// The printed position list, read back from the printer's recording as
// text at character columns: the columns as wide as their longest text
// (the order codes of every program's positions in column 3), the heading
// line, the sum of the kinds N and A in bold under the last column, the
// page breaks with a head and a page number on every page, and a failure
// after the first page that leaves no job.
#include "louvre/window/LVX_ListPrint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/ListPrint.h"
#include "foundation/ListPrint_testutil.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "louvre/model/PriceList.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/os.h"
#include "platform/os_testutil.h"
#include "platform/printer.h"
#include "platform/printer_testutil.h"
#include "platform/scripted_frontend.h"
#include "platform/vbstring.h"
#include "testsupport/testutil.h"

namespace {

const char* kVtmLanguage = "[de]\r\nNETTO=Nettopreise\r\nNETTOTZ1=Netto, ab %d Zuschlag %n %\r\n";

class ListWindow : public ui::Form {
 public:
  ListWindow() : Form("ListWindow") {}
  ui::FlexGrid FGPoslist{this, "FGPoslist", {.width = 9000, .height = 3000}};
  ui::CommandButton cmdpripos{this, "cmdpripos", {.top = 3100, .caption = "Drucken"}};
  ui::Label lblStatus{this, "lblStatus", {.top = 3600}};
};

using Row = std::vector<std::string>;

class ListPrintTest : public ::testing::Test, protected listprinttest::PrintRecording {
 protected:
  void SetUp() override {
    SetLanguage("de", SUITE_DATA_DIR "/LVXDIM.LNG");
    dir.Write("VTM_DIM.LNG", kVtmLanguage);
    os::SetAppForTesting(dir.path(), "LVXDIM");
    PriceList("");
    gProjectFile = dir.Write("PROJEKT.VYD",
                             "[ABOUT]\r\nPRO-NR=P-17\r\nPRO-NAME=Rathaus\r\nLV-NR=4\r\nLV-NAME=Lueftung\r\n"
                             "[LVX000]\r\nBEST=QYK-M-180--1000-510--F\r\n[ARX000]\r\nBEST=DLQ-600-AL-SK\r\n"
                             "[LVX001]\r\nBEST=QYK-N-180--800-345--\r\n[LVX002]\r\nTyp=QYK\r\n"
                             "[LVX003]\r\nBEST=W-1000-510--MR-\r\n");
    IniReload(gProjectFile);
    StartRecording(dir.Mkdir("pdf"));
    listprint::SetSheetObserverForTesting(JobKeeper());
    ui::FlexGrid& g = w.FGPoslist;
    g.SetCols(16);
    g.SetRows(2);
    g.SetFixedRows(2);
    const Row captions = {"Pos.", "Art", "Anz.", "Typ", "B", "H", "L", "dP", "Lw", "va", "V", "kg", "EP €", "GP €",
                          "xxx", "xxx"};
    for (int c = 0; c < 16; ++c) {
      g.SetTextMatrix(0, c, captions[static_cast<size_t>(c)]);
      g.SetTextMatrix(1, c, captions[static_cast<size_t>(c)]);
      g.SetColWidth(c, c < 14 ? 600 : 0);
    }
  }
  void TearDown() override {
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
    ui::TestFrontEnd().Reset();
    listprint::SetSheetObserverForTesting({});
    StopRecording();
    gProjectFile.clear();
    lvx::PriceListInfo = {};
    gPriceFile.clear();
    os::SetAppForTesting("", "");
    SetLanguage("", "");
  }
  void PriceList(const std::string& extra) {
    const std::string path =
        dir.Write("PLTEST.DAT", "[GLOBAL]\r\nTITEL=Testliste 2026\r\nEINHEIT=EUR\r\nFAKTOR=100\r\n" + extra);
    IniReload(path);
    lvx::SetPriceFile(path);
  }
  void Add(const Row& r) {
    ui::FlexGrid& g = w.FGPoslist;
    const int at = g.Rows();
    g.SetRows(at + 1);
    for (int c = 0; c < 16; ++c) g.SetTextMatrix(at, c, r[static_cast<size_t>(c)]);
  }
  void FivePositions() {
    Add({"01.001", "N", "2", "QYK", "1000", "510", "180", "12", "<20", "1,1", "2000", "23,5", "456,78", "913,56", "0",
         "LVX000"});
    Add({"01.002", "N", "1", "DLQ", "600", "", "", "5", "30", "2,0", "300", "2,0", "100,00", "100,00", "1", "ARX000"});
    Add({"01.003", "a", "1", "QYK", "800", "345", "180", "8", "25", "0,9", "900", "12", "200,00", "", "2", "LVX001"});
    Add({"01.004", "E", "1", "QYK", "800", "345", "180", "8", "25", "0,9", "900", "12", "200,00", "", "3", "LVX002"});
    Add({"01.005", "A", "1", "W", "1000", "510", "80", "1234567", "35", "2,5", "2000", "30", "50,00", "50,00", "4",
         "LVX003"});
  }
  static std::vector<std::string> PageLines(const gfx::PrintedPage& page) {
    return printtest::Lines(page, printtest::CellWidth(page, 8),
                            [](const gfx::DrawOp& op) { return op.font.size == 8 && op.font.name == "Courier New"; });
  }
  static int IndexOf(const std::vector<std::string>& lines, const std::string& part) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  testsupport::TempDir dir{"lvxlist"};
  ListWindow w;
};

TEST_F(ListPrintTest, EachPositionIsALineOfColumnsAsWideAsTheirLongestText) {
  FivePositions();
  lvx::PrintPositionListCommand(w, w.cmdpripos, w.lblStatus, w.FGPoslist);
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].size(), 1u);
  const std::vector<std::string> lines = PageLines(jobs[0][0]);
  // Widths: 6, then 3 4 22 (the longest order code) 6 (4 and 2 more) 3 3 5
  // 3 3 4 4 6 6 each one wider, and a blank behind every cell: values of
  // neighbouring columns stand at least two blanks apart; numbers (and a
  // level below what can be told, "<20") right, other texts left.
  const int first = IndexOf(lines, "  01.001 ");
  ASSERT_NE(first, -1);
  EXPECT_EQ(lines[static_cast<size_t>(first)],
            "  01.001 N        2 QYK-M-180--1000-510--F     1000  510  180     12  <20  1,1  2000  23,5  456,78  913,56");
  // Another program's position with its order code; missing values leave
  // their columns empty.
  EXPECT_EQ(lines[static_cast<size_t>(first) + 1],
            "  01.002 N        1 DLQ-600-AL-SK" + vb::Space(15) + "600" + vb::Space(16) + "5   30  2,0   300   2,0  100,00  100,00");
  // Kinds a and E without a total; a section without BEST shows the type.
  EXPECT_EQ(lines[static_cast<size_t>(first) + 2],
            "  01.003 a        1 QYK-N-180--800-345--        800  345  180      8   25  0,9   900    12  200,00");
  EXPECT_EQ(lines[static_cast<size_t>(first) + 3],
            "  01.004 E        1 QYK" + vb::Space(25) + "800  345  180      8   25  0,9   900    12  200,00");
  // A pressure drop wider than its column runs on into the blanks before
  // the next column.
  EXPECT_EQ(lines[static_cast<size_t>(first) + 4],
            "  01.005 A        1 W-1000-510--MR-            1000  510   80 1234567  35  2,5  2000    30   50,00   50,00");

  // The sum of N and A (913,56 + 100 + 50) ends under the last column:
  // the table is 105 characters wide with its blanks.
  const std::string sum = "Summe: 1.063,56";
  EXPECT_EQ(lines[static_cast<size_t>(first) + 5], "  " + vb::Space(105 - 1 - vb::Len(sum)) + sum);
  const gfx::DrawOp* sumText = printtest::FindText(jobs[0][0], sum);
  ASSERT_NE(sumText, nullptr);
  EXPECT_TRUE(sumText->font.bold);
  EXPECT_EQ(lines[static_cast<size_t>(first) + 6], "  Preise nach Testliste 2026");
  EXPECT_EQ(lines[static_cast<size_t>(first) + 7], "  Nettopreise");
  EXPECT_NE(IndexOf(lines, "PROJEKT.VYD"), -1);

  // The head: the date, the project, the title, the captions in bold.
  EXPECT_NE(IndexOf(lines, "05. März 2026"), -1);
  EXPECT_NE(IndexOf(lines, "  Projekt: P-17 Rathaus"), -1);
  EXPECT_NE(IndexOf(lines, "       LV: 4    Lueftung"), -1);
  const int title = IndexOf(lines, "  Positionsliste");
  ASSERT_NE(title, -1);
  const std::string& heading = lines[static_cast<size_t>(title) + 1];
  // The order code's caption stands left-aligned over the codes.
  EXPECT_EQ(vb::Left(heading, 36), "    Pos.  Art  Anz. Bestellschlüssel");
  EXPECT_NE(heading.find("Bestellschlüssel" + vb::Space(14) + "B    H    L"), std::string::npos) << heading;
  const gfx::DrawOp* delta = printtest::FindText(jobs[0][0], "D");
  ASSERT_NE(delta, nullptr);
  bool symbol = false, subscript = false;
  for (const gfx::DrawOp* op : printtest::Texts(jobs[0][0])) {
    if (op->text == "D" && op->font.name == "Symbol") symbol = true;
    if (op->text == "WA" && op->font.size == 6) subscript = true;
  }
  EXPECT_TRUE(symbol);
  EXPECT_TRUE(subscript);
  EXPECT_NE(IndexOf(lines, "Seite 1"), -1);

  ASSERT_EQ(Pdfs().size(), 1u);
  EXPECT_EQ(w.lblStatus.Caption(), "Gedruckt als PDF: " + Pdfs()[0]);
  if (const char* keep = std::getenv("LVX_LIST_PDF"))
    std::filesystem::copy_file(Pdfs()[0], keep, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(ListPrintTest, ALongListGoesOnOnNewPagesEachWithItsHeadAndNumber) {
  for (int i = 1; i <= 70; ++i) {
    const std::string n = (i < 10 ? "02.00" : "02.0") + std::to_string(i);
    Add({n, "N", "1", "QYK", "1000", "510", "180", "12", "<20", "1,1", "2000", "23,5", "10,00", "10,00",
         std::to_string(i - 1), "LVX000"});
  }
  lvx::PrintPositionListCommand(w, w.cmdpripos, w.lblStatus, w.FGPoslist);
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_GE(jobs[0].size(), 2u);
  int positions = 0;
  for (size_t p = 0; p < jobs[0].size(); ++p) {
    const std::vector<std::string> lines = PageLines(jobs[0][p]);
    EXPECT_NE(IndexOf(lines, "  Positionsliste"), -1) << "page " << p + 1;
    EXPECT_NE(IndexOf(lines, "Seite " + std::to_string(p + 1)), -1) << "page " << p + 1;
    for (const std::string& l : lines)
      if (vb::Left(l, 5) == "  02.") ++positions;
  }
  EXPECT_EQ(positions, 70);
  EXPECT_NE(IndexOf(PageLines(jobs[0].back()), "Summe: 700,00"), -1);
}

TEST_F(ListPrintTest, AProjectWithoutPositionsPrintsNothing) {
  lvx::PrintPositionListCommand(w, w.cmdpripos, w.lblStatus, w.FGPoslist);
  ExpectNoJobLeft();
}

TEST_F(ListPrintTest, AFailureAfterTheFirstPageLeavesNoJobAndNoPdf) {
  for (int i = 1; i <= 70; ++i)
    Add({"03." + std::to_string(100 + i), "N", "1", "QYK", "1000", "510", "180", "12", "<20", "1,1", "2000", "23,5",
         "10,00", "10,00", std::to_string(i - 1), "LVX000"});
  // The price mode line under the last position fails.
  PriceList("NEUER_TZ=5\r\nTZ_DATUM=abcd-ef-gh\r\n");
  ui::TestFrontEnd().ExpectMsgBox("Beim Drucken ist ein Fehler aufgetreten:");
  lvx::PrintPositionListCommand(w, w.cmdpripos, w.lblStatus, w.FGPoslist);
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, "Warnung");
  ExpectNoJobLeft();
  EXPECT_TRUE(w.cmdpripos.Enabled());
  EXPECT_EQ(w.lblStatus.Caption(), "");
}

}  // namespace
