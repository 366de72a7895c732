// The printed position list: page header, column captions, position
// lines, the sum of the positions that count, the closing lines, page
// breaks, and a print error that must not leave half a job behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/model/PriceList.h"
#include "airoutlet/window/ListFunctions.h"
#include "airoutlet/window/arx_print_testutil.h"
#include "foundation/ListPrint_testutil.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"

namespace {

const char* kAbout =
    "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nSortTyp=GAEB\r\nINCPOS=0.001\r\nLastPos=01.005\r\n";
const char* kProjectData =
    "PRO-NR=2026-BAUVORHABEN-NR-0042\r\nPRO-NAME=Verwaltungsbau\r\nLV-NR=LV-3\r\nLV-NAME=Raumlufttechnik\r\n";

// An air outlet position with its value keys.
std::string ArxPosition(int n, const std::string& number, const std::string& kind, const std::string& price,
                        const std::string& extra = "") {
  const std::string s = "ARX" + vb::Format(n, "000");
  return "[" + s + "]\r\nVersion=V1.1\r\nPosition=" + number + "^" + kind +
         "\r\nAnzahl=2\r\nBEST=XGQ-600-Z\r\nVar=0\r\nNA=1\r\nNB=1\r\nH1=290\r\nDN=200\r\nA=1.5\r\nB=1,5\r\nWA=0\r\n"
         "WB=1.25\r\nYm=1.8\r\nVS=250\r\nV1=0.15\r\nV2=0.2\r\nV3=0\r\nLW=30\r\nNR=27\r\nIN=21\r\ndT=0.04\r\n" +
         extra + "Preis=" + price + "\r\nSORT=" + std::to_string(n) + "\r\n";
}

std::string Positions() {
  return ArxPosition(0, "01.001", "N", "500.00", "dP=125\r\n") + ArxPosition(1, "01.002", "A", "100.00") +
         ArxPosition(2, "01.003", "a", "70.00") + ArxPosition(3, "01.005", "E", "30.00") +
         "[FDXD000]\r\nVersion=V1.0\r\nPosition=01.004^N\r\nAnzahl=1\r\nBEST=FDX-K90-400\r\nPreis=410.00\r\nSORT=9\r\n";
}

std::string ManyPositions(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += ArxPosition(i, "01." + vb::Format(i + 1, "000"), "N", "10.00");
  return s;
}

class ListTest : public ArxPrintTest {
 protected:
  ARX& List(const std::string& sections, const std::string& about = kProjectData) {
    dir.Write("PROJEKT.VYD", kAbout + about + sections);
    ARX& w = Start();
    ui::user::ClickTab(w.SSTab1, 1);
    return w;
  }
  // The text ops of a page that start at the indent and a position number.
  static std::vector<const gfx::DrawOp*> NumberCells(const gfx::PrintedPage& page) {
    std::vector<const gfx::DrawOp*> cells;
    for (const gfx::DrawOp* op : Texts(page))
      if (vb::Left(vb::Trim(op->text), 3) == "01." && vb::Len(vb::Trim(op->text)) == 6) cells.push_back(op);
    return cells;
  }
  static const gfx::DrawOp* Next(const gfx::PrintedPage& page, const gfx::DrawOp* op) {
    const std::vector<const gfx::DrawOp*> t = Texts(page);
    for (size_t i = 0; i + 1 < t.size(); ++i)
      if (t[i] == op) return t[i + 1];
    return nullptr;
  }
};

TEST_F(ListTest, PrintsHeaderCaptionsPositionsSumAndClosingLines) {
  ARX& w = List(Positions());
  ASSERT_EQ(w.FGPosList.Rows(), 7);
  ui::user::Click(w.cmdpripos);

  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].size(), 1u);
  const gfx::PrintedPage& page = jobs[0][0];
  const gfx::Printer& p = gfx::CurrentPrinter();
  EXPECT_EQ(p.Orientation(), gfx::vbPRORLandscape);
  EXPECT_GT(page.paperWidth, page.paperHeight);
  const double cell = Cell(page, 8);
  const int lineChars = vb::CInt(p.ScaleWidth() / vb::CInt(cell) - 3);
  const std::vector<std::string> lines = Lines(page, cell);

  EXPECT_EQ(lines[0], "  " + vb::Space(lineChars - 13) + "05. März 2026");
  // Each number whole beside its label, the names behind the longer one.
  EXPECT_EQ(lines[1], "  Projekt: 2026-BAUVORHABEN-NR-0042 Verwaltungsbau");
  EXPECT_EQ(lines[2], "       LV: LV-3" + vb::Space(20) + " Raumlufttechnik");
  EXPECT_EQ(lines[3], "  Positionsliste");
  const gfx::DrawOp* title = FindText(page, "Positionsliste");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->dy1, 216 + 5 * p.TextHeight("W"), 1);  // below an empty line

  // Positions in the grid's order; the number right-aligned, the kind, the
  // quantity right-aligned under its caption "Anzahl".
  const std::vector<const gfx::DrawOp*> numbers = NumberCells(page);
  ASSERT_EQ(numbers.size(), 5u);
  const std::vector<std::string> rows = [&] {
    std::vector<std::string> r;
    for (const std::string& l : lines)
      if (vb::Left(l, 5) == "  01.") r.push_back(l);
    return r;
  }();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(vb::Left(rows[0], 18), "  01.001 N      2 ");
  EXPECT_NE(rows[0].find(" XGQ-600-Z "), std::string::npos);
  EXPECT_NE(rows[3].find("FDX-K90-400"), std::string::npos);  // another program's row

  // Columns 12 to 16 with two decimals when not 0, with the decimal comma,
  // read from the list as it shows them: "1.5" and a "1,5" of the project
  // file both show and print as 1,5.
  for (const char* t : {"1,50", "1,25", "1,80"}) EXPECT_NE(FindText(page, t), nullptr) << t;
  EXPECT_EQ(FindText(page, "1,00"), nullptr);
  for (const gfx::DrawOp& op : page.ops) {  // a 0 (WA, V3) stays as it stands
    if (op.kind == gfx::DrawOp::Kind::Text) {
      EXPECT_NE(vb::Trim(op.text), "0,00");
    }
  }
  const gfx::DrawOp* overrun = nullptr;
  for (const gfx::DrawOp* op : Texts(page))
    if (op->text == "125") overrun = op;
  ASSERT_NE(overrun, nullptr);
  // Wider than its two cells: the next column still starts 3 cells on.
  const gfx::DrawOp* after = Next(page, overrun);
  ASSERT_NE(after, nullptr);
  EXPECT_NEAR(after->dx1 - overrun->dx1, 3 * cell, 0.5);

  // The sum of the N and A rows (500 + 100 + 410), bold, ending under the
  // last character of the last column.
  const gfx::DrawOp* sum = FindText(page, "Summe: ");
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(vb::Trim(sum->text), "Summe: 1.010,00");
  EXPECT_TRUE(sum->font.bold);
  const gfx::DrawOp* lastNumber = numbers.back();
  const gfx::DrawOp* lastCell = lastNumber;
  for (const gfx::DrawOp* op : Texts(page))
    if (op->dy1 == lastNumber->dy1) lastCell = op;
  EXPECT_NEAR(sum->dx2, lastCell->dx2 - cell, 0.5);
  EXPECT_TRUE(HasLine(lines, "  Preise nach " + PriceTitle()));
  EXPECT_TRUE(HasLine(lines, "  " + PriceModeText()));
  EXPECT_TRUE(HasLine(lines, "  " + gProjectFile));

  const gfx::DrawOp* footer = FindText(page, "Seite 1");
  ASSERT_NE(footer, nullptr);
  EXPECT_NEAR(footer->dx1 + footer->dx2, p.ScaleWidth(), cell);
  EXPECT_NEAR(footer->dy1, p.ScaleHeight() - 1.5 * p.TextHeight("X"), 1);

  EXPECT_EQ(Pdfs().size(), 1u);
  EXPECT_TRUE(w.cmdpripos.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
}

TEST_F(ListTest, ColumnCaptionsOfTheIconColumnsAreWrittenWithSymbolsAndSubscripts) {
  ARX& w = List(Positions());
  ui::user::Click(w.cmdpripos);
  ASSERT_EQ(jobs.size(), 1u);
  const gfx::PrintedPage& page = jobs[0][0];
  const gfx::DrawOp* header = FindText(page, "v(A,W");
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(header->font.bold);
  std::vector<std::string> symbols, subscripts;
  for (const gfx::DrawOp* op : Texts(page)) {
    if (op->font.name == "Symbol") symbols.push_back(op->text);
    if (op->font.size == 6) subscripts.push_back(op->text);
  }
  EXPECT_EQ(symbols, (std::vector<std::string>{"^", "^", "D", "D", "D"}));
  EXPECT_EQ(subscripts, (std::vector<std::string>{"WA", "0"}));
  // The kind's caption and that of column 20 stand a line higher.
  const gfx::DrawOp* b = FindText(page, "v(B,W");
  ASSERT_NE(b, nullptr);
  EXPECT_NEAR(header->dy1 - b->dy1, gfx::CurrentPrinter().TextHeight(" "), 1);
  const gfx::DrawOp* kind = FindText(page, w.FGPosList.TextMatrix(0, 1));
  ASSERT_NE(kind, nullptr);
  EXPECT_NEAR(kind->dy1, b->dy1, 1);
  // The caption line comes once, before the first position.
  EXPECT_LT(header->dy1, NumberCells(page).front()->dy1);
}

TEST_F(ListTest, ButtonIsDisabledAndTheHourglassShownWhileTheListIsPrinted) {
  ARX& w = List(Positions());
  bool enabled = true;
  int pointer = 0;
  arxprint::SetJobObserverForTesting([&](const std::vector<gfx::PrintedPage>& pages) {
    enabled = w.cmdpripos.Enabled();
    pointer = w.MousePointer();
    jobs.push_back(pages);
  });
  ui::user::Click(w.cmdpripos);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_FALSE(enabled);
  EXPECT_EQ(pointer, 11);
  EXPECT_TRUE(w.cmdpripos.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
}

// The user learns where the PDF went, and the list's file is told apart
// from a selection sheet's by its name.
TEST_F(ListTest, ThePdfOfTheListIsNamedAsAListAndShownInTheStatusLine) {
  std::ofstream(dir / "ARX_DIM.LNG", std::ios::binary | std::ios::app) << "txtPDFOrt=PDF: %s\r\n";
  ARX& w = List(Positions());
  ui::user::Click(w.cmdpripos);
  const std::vector<std::string> files = Pdfs();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_NE(files[0].find("ARX_DIM-Positionsliste-"), std::string::npos) << files[0];
  EXPECT_EQ(w.StatusBar1.Panels(1).Text(), "PDF: " + files[0]);
}

TEST_F(ListTest, EmptyListPrintsNothing) {
  ARX& w = List("");
  ASSERT_EQ(w.FGPosList.Rows(), w.FGPosList.FixedRows());
  ui::user::Click(w.cmdpripos);
  EXPECT_TRUE(jobs.empty());
  EXPECT_TRUE(Pdfs().empty());
  EXPECT_FALSE(gfx::CurrentPrinter().JobStarted());
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty());
}

TEST_F(ListTest, NoProjectDataNoHeaderLinesAndAZeroSum) {
  ARX& w = List(ArxPosition(0, "01.001", "a", "70.00") + ArxPosition(1, "01.002", "E", "30.00"), "");
  ui::user::Click(w.cmdpripos);
  ASSERT_EQ(jobs.size(), 1u);
  const gfx::PrintedPage& page = jobs[0][0];
  EXPECT_EQ(FindText(page, "Projekt:"), nullptr);
  EXPECT_EQ(FindText(page, "LV:"), nullptr);
  const gfx::DrawOp* sum = FindText(page, "Summe: ");
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(vb::Trim(sum->text), "Summe: ,00");
  EXPECT_EQ(NumberCells(page).size(), 2u);  // printed all the same
}

TEST_F(ListTest, HiddenColumnsOfTheGridAreNotPrinted) {
  ARX& w = List(Positions());
  w.FGPosList.SetColWidth(7, 0);
  ui::user::Click(w.cmdpripos);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(FindText(jobs[0][0], "XGQ-600-Z"), nullptr);
  EXPECT_EQ(FindText(jobs[0][0], "FDX-K90-400"), nullptr);
  EXPECT_NE(FindText(jobs[0][0], "01.004"), nullptr);
}

TEST_F(ListTest, LongListBreaksWithHeaderAndPageNumberOnEveryPage) {
  ARX& w = List(ManyPositions(60));
  ui::user::Click(w.cmdpripos);
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].size(), 2u);
  const gfx::Printer& p = gfx::CurrentPrinter();
  const gfx::PrintedPage& first = jobs[0][0];
  const gfx::PrintedPage& second = jobs[0][1];
  const std::vector<const gfx::DrawOp*> one = NumberCells(first), two = NumberCells(second);
  EXPECT_EQ(one.size() + two.size(), 60u);
  ASSERT_FALSE(two.empty());
  // The break comes when a line passes three line heights above the foot.
  const double th = p.TextHeight("X");
  const double limit = p.ScaleHeight() - 3 * th;
  EXPECT_LE(one.back()->dy1, limit);
  EXPECT_GT(one.back()->dy1 + th + vb::IntDiv(vb::CLng(th), 4), limit);
  EXPECT_NE(FindText(first, "Seite 1"), nullptr);
  EXPECT_EQ(FindText(first, "Seite 2"), nullptr);
  EXPECT_NE(FindText(second, "Seite 2"), nullptr);
  // Page two: date, project, tender and title, but no caption line.
  const std::vector<std::string> lines = Lines(second, Cell(second, 8));
  EXPECT_EQ(vb::Trim(lines[0]), "05. März 2026");
  EXPECT_EQ(vb::Left(lines[1], 10), "  Projekt:");
  EXPECT_EQ(vb::Left(lines[2], 10), "       LV:");
  EXPECT_EQ(lines[3], "  Positionsliste");
  EXPECT_EQ(FindText(second, "v(A,W"), nullptr);
  EXPECT_EQ(vb::Trim(FindText(second, "Summe: ")->text), "Summe: 600,00");
}

TEST_F(ListTest, PrintErrorCancelsTheJobSoNothingComesOutWithTheNext) {
  // The price mode line at the end fails, after page one has been ended.
  PriceListWith("NEUER_TZ=5\r\nTZ_DATUM=ab.cd.efgh\r\n");
  ARX& w = List(ManyPositions(60));
  ui::TestFrontEnd().ExpectMsgBox("Druckfehler:\r\n\"");
  ui::user::Click(w.cmdpripos);
  const ui::ShownBox& box = ui::TestFrontEnd().Shown().back();
  EXPECT_EQ(box.title, "Warnung");
  EXPECT_EQ(box.style, ui::vbExclamation);
  ExpectNoJobLeft();
  EXPECT_TRUE(w.cmdpripos.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);

  // The next print brings its own two pages and nothing of the failed one.
  PriceListWith("");
  IniReload(gPriceFile);
  ui::user::Click(w.cmdpripos);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].size(), 2u);
  EXPECT_NE(FindText(jobs[0][0], "Seite 1"), nullptr);
  EXPECT_EQ(Pdfs().size(), 1u);
}

TEST_F(ListTest, LongProjectPathIsPrintedInPiecesThatEndAtAFolder) {
  const std::string deep = std::string(60, 'p') + "/" + std::string(60, 'q') + "/" + std::string(60, 'r');
  dir.Write(deep + "/PROJEKT.VYD", kAbout + std::string(kProjectData) + Positions());
  project = dir / (deep + "/PROJEKT.VYD");
  ARX& w = Start();
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::Click(w.cmdpripos);
  ASSERT_EQ(jobs.size(), 1u);
  const gfx::PrintedPage& page = jobs[0][0];
  const gfx::DrawOp* mode = FindText(page, PriceModeText());
  ASSERT_NE(mode, nullptr);
  std::vector<std::string> pieces;
  for (const gfx::DrawOp* op : Texts(page))
    if (op->dy1 > mode->dy1 && op->text.find("Seite") == std::string::npos) pieces.push_back(op->text);
  const int lineChars = vb::CInt(gfx::CurrentPrinter().ScaleWidth() / vb::CInt(Cell(page, 8)) - 3);
  ASSERT_GE(pieces.size(), 2u);
  std::string joined;
  for (const std::string& piece : pieces) {
    EXPECT_EQ(vb::Left(piece, 2), "  ");
    EXPECT_LE(vb::Len(piece) - 2, lineChars - 4);
    joined += vb::Mid(piece, 3);
  }
  EXPECT_EQ(joined, gProjectFile);
  EXPECT_EQ(vb::Right(pieces[0], 1), "/");
  EXPECT_EQ(pieces[0], "  " + arxprint::ListPathPieces(gProjectFile, lineChars)[0]);
}

TEST_F(ListTest, ProjectPathIsCutAtASeparatorPastTheMiddle) {
  struct Case {
    int separatorAt;  // position of the only separator in the first 96 characters
    int firstPiece;
  } cases[] = {{70, 70}, {96, 96}, {49, 96}, {50, 50}, {0, 96}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.separatorAt);
    std::string path(150, 'x');
    if (c.separatorAt > 0) path[static_cast<size_t>(c.separatorAt - 1)] = '\\';
    const std::vector<std::string> pieces = arxprint::ListPathPieces(path, 100);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(vb::Len(pieces[0]), c.firstPiece);
    std::string joined;
    for (const std::string& piece : pieces) joined += piece;
    EXPECT_EQ(joined, path);
  }
  EXPECT_EQ(arxprint::ListPathPieces("/home/a/PROJEKT.VYD", 100),
            std::vector<std::string>{"/home/a/PROJEKT.VYD"});
}

// ---- The demonstration project, read as its reader reads the PDF -------------

class DemoProjectPrints : public ArxPrintTest {
 protected:
  void SetUp() override {
    ArxPrintTest::SetUp();
    UseShippedDemo(false);
  }
  // The position list of the demo printed: the list, the row of ARX000
  // in it, and where its position number stands on the page.
  struct ListOfArx000 {
    ui::FlexGrid* list = nullptr;
    int row = -1;
    const gfx::DrawOp* number = nullptr;
  };
  void PrintTheList(ListOfArx000& printed) {
    ARX& w = Start();
    printed.list = &w.FGPosList;
    printed.row = RowOfSection(w.FGPosList, "ARX000");
    ASSERT_GE(printed.row, w.FGPosList.FixedRows());
    ui::user::ClickTab(w.SSTab1, 1);
    ui::user::Click(w.cmdpripos);
    ASSERT_EQ(jobs.size(), 1u);
    for (const gfx::DrawOp* op : Texts(jobs[0][0]))
      if (vb::Trim(op->text) == w.FGPosList.TextMatrix(printed.row, 0)) printed.number = op;
    ASSERT_NE(printed.number, nullptr);
  }
  // The PDF file a job wrote: the one not in `before`.
  std::string NewPdf(const std::vector<std::string>& before) const {
    for (const std::string& f : Pdfs())
      if (std::find(before.begin(), before.end(), f) == before.end()) return f;
    return "";
  }
};

TEST_F(DemoProjectPrints, TheListAndTheSheetShowEveryColumnHeadAndEveryPriceInsideTheMargins) {
  ARX& w = Start();
  ui::FlexGrid& list = w.FGPosList;
  ASSERT_GT(list.Rows(), list.FixedRows());
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::Click(w.cmdpripos);
  ASSERT_EQ(jobs.size(), 1u);
  const std::string listPdf = NewPdf({});
  ASSERT_FALSE(listPdf.empty());
  const std::string listText = listprinttest::PdfText(listPdf);
  ASSERT_FALSE(listText.empty()) << "pdftotext read nothing of " << listPdf;
  // The plain column heads (the others are drawn of Greek letters and
  // small letters) and "IN", the last before the price columns.
  for (int k = 0; k < list.Cols() && k < 28; ++k) {
    if (list.ColWidth(k) < 1 || k == 1 || (k >= 18 && k <= 25)) continue;
    const std::string head = list.TextMatrix(0, k);
    if (!head.empty()) {
      EXPECT_NE(listText.find(head), std::string::npos) << "column head " << head;
    }
  }
  EXPECT_NE(listText.find("IN"), std::string::npos);
  for (int r = list.FixedRows(); r < list.Rows(); ++r)
    for (int k : {26, 27}) {
      const std::string price = list.TextMatrix(r, k);
      if (!price.empty()) {
        EXPECT_NE(listText.find(price), std::string::npos) << "price " << price << " of row " << r;
      }
    }
  EXPECT_EQ(listprinttest::TextsInTheRightMargin(jobs[0], 100), std::vector<std::string>{});

  // The selection sheet of the stored air outlet position.
  ASSERT_NO_FATAL_FAILURE(LoadStoredPosition(w, "ARX000"));
  const std::vector<std::string> before = Pdfs();
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(jobs.size(), 2u);
  const std::string sheetText = listprinttest::PdfText(NewPdf(before));
  ASSERT_FALSE(sheetText.empty());
  const std::string price = w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), rcPreis);
  ASSERT_FALSE(price.empty());
  EXPECT_TRUE(listprinttest::HoldsLoosely(sheetText, price + " " + PriceUnit())) << sheetText;
  EXPECT_TRUE(listprinttest::HoldsLoosely(sheetText, PriceTitle())) << sheetText;
  EXPECT_EQ(listprinttest::TextsInTheRightMargin(jobs[1], 100), std::vector<std::string>{});
}


// The captions above the values of the shipped texts: each stands over its
// own column, whatever length its text has (a short caption above the
// velocity between the outlets must not pull the captions behind it left).
TEST_F(DemoProjectPrints, TheColumnCaptionsOfTheListEndWhereTheirValuesEnd) {
  ListOfArx000 printed;
  ASSERT_NO_FATAL_FAILURE(PrintTheList(printed));
  ui::FlexGrid& list = *printed.list;
  const int row = printed.row;
  const gfx::PrintedPage& page = jobs[0][0];
  const gfx::DrawOp* number = printed.number;
  const double cell = Cell(page, 8);
  // Where the text of an op ends, its trailing blanks left out.
  auto end = [&](const gfx::DrawOp* op) { return op->dx1 + cell * vb::Len(vb::RTrim(op->text)); };
  // The value of column k on the position's line; the caption op with `text`.
  auto value = [&](int k) -> const gfx::DrawOp* {
    std::string v = list.TextMatrix(row, k);
    if (k == 18) v = FmtStrDec2(v);
    for (const gfx::DrawOp* op : Texts(page))
      if (std::abs(op->dy1 - number->dy1) < 1 && vb::Trim(op->text) == v) return op;
    return nullptr;
  };
  auto caption = [&](const std::string& text) -> const gfx::DrawOp* {
    for (const gfx::DrawOp* op : Texts(page))
      if (op->font.bold && op->dy1 < number->dy1 && vb::Trim(op->text) == text) return op;
    return nullptr;
  };
  struct Head {
    std::string caption;
    int column;
  };
  for (const Head& h : {Head{list.TextMatrix(0, 18), 18}, Head{"P", 21}, Head{list.TextMatrix(0, 23), 23},
                        Head{list.TextMatrix(0, 27), 27}}) {
    const gfx::DrawOp* head = caption(h.caption);
    const gfx::DrawOp* v = value(h.column);
    ASSERT_NE(head, nullptr) << h.caption;
    ASSERT_NE(v, nullptr) << "value of column " << h.column;
    EXPECT_NEAR(end(head), end(v), cell / 2) << h.caption << " over " << v->text;
  }
}

// The order code column prints its codes from the left edge of the
// column, and its caption stands there too.
TEST_F(DemoProjectPrints, TheCaptionsOfTheTextColumnsStartWhereTheirTextsStart) {
  ListOfArx000 printed;
  ASSERT_NO_FATAL_FAILURE(PrintTheList(printed));
  ui::FlexGrid& list = *printed.list;
  const int row = printed.row;
  const gfx::PrintedPage& page = jobs[0][0];
  const gfx::DrawOp* number = printed.number;
  // Where the text of an op starts, its leading blanks left out.
  const double cell = Cell(page, 8);
  auto start = [&](const gfx::DrawOp* op) {
    return op->dx1 + cell * (vb::Len(op->text) - vb::Len(vb::LTrim(op->text)));
  };
  {
    const std::string text = list.TextMatrix(row, 7), head = list.TextMatrix(0, 7);
    const gfx::DrawOp* value = nullptr;
    const gfx::DrawOp* caption = nullptr;
    for (const gfx::DrawOp* op : Texts(page)) {
      if (std::abs(op->dy1 - number->dy1) < 1 && !text.empty() && vb::Left(vb::Trim(op->text), vb::Len(text)) == text)
        value = op;
      if (op->font.bold && op->dy1 < number->dy1 && vb::Trim(op->text) == head) caption = op;
    }
    ASSERT_NE(value, nullptr) << text;
    ASSERT_NE(caption, nullptr) << head;
    EXPECT_NEAR(start(caption), start(value), cell / 2) << head << " over " << text;
  }
}

// The labels of the selection sheet are cut to their column; the shipped
// texts of the labels a stored outlet in a room prints fit theirs whole.
TEST_F(DemoProjectPrints, TheSheetOfAStoredOutletShowsItsLabelsWhole) {
  ARX& w = Start();
  ASSERT_NO_FATAL_FAILURE(LoadStoredPosition(w, "ARX000"));
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(jobs.size(), 1u);
  const gfx::PrintedPage& page = jobs[0][0];
  // The labels in front of the colons, as printed.
  std::vector<std::string> labels;
  for (const std::string& line : Lines(page, Cell(page, 10))) {
    const int colon = vb::InStr(line, ":");
    if (colon > 0) labels.push_back(vb::Trim(vb::Left(line, colon - 1)));
  }
  for (const char* key : {"shoPOS", "sorWA", "sorWB", "sorYm", "sorVol", "sorVAB", "sorVWA", "sorVWB", "sordPt", "txtLW"}) {
    const std::string text = LngText(key);
    EXPECT_TRUE(std::find(labels.begin(), labels.end(), text) != labels.end())
        << key << " \"" << text << "\" is not printed whole";
  }
}

}  // namespace
