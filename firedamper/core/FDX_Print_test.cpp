// The prints of the fire damper window, read back from the printer's
// recording as text at character columns: the data sheet of a calculated
// row and the position list of a project with positions of several
// programs; the price-mode line of this program's price list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "firedamper/core/FDX_Print.h"
#include "firedamper/core/TOPOSLIS.h"
#include "firedamper/core/fdx_testutil.h"
#include "firedamper/model/modFDXPreis.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/LvxShared.h"
#include "platform/forms_input.h"
#include "testsupport/typing.h"
#include "platform/printer.h"
#include "platform/printer_testutil.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "foundation/ListPrint_testutil.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "testsupport/typing.h"

namespace {

namespace fs = std::filesystem;

ui::ScriptedFrontEnd& Script() { return ui::TestFrontEnd(); }

const char* kVtmLanguage =
    "[de]\r\nNETTO=Nettopreise\r\nBRUTTO=Bruttopreise\r\nNETTOTZ1=Netto, ab %d Zuschlag %n %\r\n"
    "NETTOTZ2=Netto mit %nb % bis %db, ab %d %n %\r\n";

class FdxPrintTest : public FdxTest, protected listprinttest::PrintRecording {
 protected:
  void SetUp() override {
    FdxTest::SetUp();
    dir.Write("VTM_DIM.LNG", kVtmLanguage);
    StartRecording(dir.Mkdir("pdf"));
    fdxprint::SetJobObserverForTesting(JobKeeper());
  }
  void TearDown() override {
    for (const auto& p : Script().Problems()) ADD_FAILURE() << p;
    Script().Reset();
    fdxprint::SetJobObserverForTesting({});
    StopRecording();
    FdxTest::TearDown();
  }

  // The window with the rows of type 24 at 2000 m³/h, the row of
  // 400 x 300 selected.
  FDX_DIM& Calculated() {
    FDX_DIM& w = Start();
    w.Text1[0].SetText("2000");
    w.cmdCALC_Click();
    ui::DoEvents();
    int row = -1;
    for (int r = 2; r < w.FGErgebnis.Rows(); ++r)
      if (w.FGErgebnis.TextMatrix(r, 2) == "400" && w.FGErgebnis.TextMatrix(r, 3) == "300") row = r;
    if (row < 0) throw std::runtime_error("no 400 x 300 row");
    ui::user::ClickCell(w.FGErgebnis, row, 2);
    return w;
  }

  // The window with the type chosen (in the installation situation, or
  // -1: wherever the type is offered first) and the flow calculated
  // through the Berechnen button.
  FDX_DIM& CalculatedAs(int type, int situation, const std::string& flow) {
    FDX_DIM& w = Start();
    if (situation >= 0) {
      ChooseSituation(w, situation);
      ChooseType(w, type);
    } else {
      OfferType(w, type);
    }
    ui::user::ClickTab(w.SSTab1, 2);
    w.Text1[0].SetText(flow);
    ui::user::Click(w.cmdCALC);
    ui::DoEvents();
    return w;
  }

  static const std::string* LineWith(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return &l;
    return nullptr;
  }
  // The character width of a line of the printer in the font of the page.
  static int LineChars(double fontSize, int margin) {
    gfx::Printer& p = gfx::CurrentPrinter();
    p.SetFontName("Courier New");
    p.SetFontSize(fontSize);
    return vb::CInt(p.ScaleWidth() / p.TextWidth("W") - 1 - margin);
  }
};

// ---- Data sheet -----------------------------------------------------------------------

TEST_F(FdxPrintTest, SheetValuesBeginInColumn36AndTheDateEndsInColumnW) {
  dir.Write("PROJEKT.VYD",
            "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nPRO-NR=P-17\r\nPRO-NAME=Rathaus\r\nLV-NR=4\r\n"
            "LV-NAME=Brandschutz\r\nKUNDE0=Firma Muster\r\nKUNDE1=Hauptstr. 1\r\nTELFAX=0711 123\r\nCLERC=Frau B\r\n");
  FDX_DIM& w = Calculated();
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].size(), 1u) << "one page";
  const gfx::PrintedPage& page = jobs[0][0];
  const std::vector<std::string> lines = Lines(page, Cell(page, 10));
  const int W = LineChars(10, 8);

  ASSERT_GE(lines.size(), 2u);
  const std::string date = "05. März 2026";
  EXPECT_EQ(lines[0], vb::Space(W - vb::Len(date)) + date) << "the date ends in column W";
  EXPECT_EQ(vb::Len(lines[0]), W);
  // The project block in two columns: labels, then values; the names
  // under each other behind the numbers.
  EXPECT_NE(LineWith(lines, "        Projekt:    P-17 Rathaus"), nullptr);
  EXPECT_NE(LineWith(lines, "        LV:         4    Brandschutz"), nullptr);
  EXPECT_NE(LineWith(lines, "        Kunde:           Firma Muster"), nullptr);
  EXPECT_NE(LineWith(lines, vb::Space(25) + "Hauptstr. 1"), nullptr);
  EXPECT_NE(LineWith(lines, "        Kontakt:    0711 123"), nullptr);

  // Every label line: the value starts in column 36.
  const std::string width = "        " + LngTextPadded("sorBm", 25) + ": ";
  const std::string* b = LineWith(lines, width);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(*b, width + "    400 mm");
  EXPECT_EQ(vb::Len(width), 35);
  const std::string* h = LineWith(lines, LngTextPadded("sorHm", 25) + ": ");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(vb::Mid(*h, 36), "    300 mm");
  const std::string* flow = LineWith(lines, LngTextPadded("sorVol", 25) + ": ");
  ASSERT_NE(flow, nullptr);
  EXPECT_EQ(vb::Mid(*flow, 36), "  2000 m³/h");
  const std::string* type = LineWith(lines, LngTextPadded("shoTyp", 25) + ": ");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(vb::Len(vb::RTrim(vb::Left(*type, 35))), vb::Len(vb::RTrim("        " + LngTextPadded("shoTyp", 25) + ":")));
  EXPECT_NE(LineWith(lines, LngTextPadded("prnAntriebe", 25) + ": "), nullptr);

  // The price line names the list and carries the row's price cell.
  const std::string price = w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 13);
  // The sample list names itself, not another product's list, and its
  // price stands on the same line.
  EXPECT_EQ(fdx::PriceTitle(), "Muster-Preisliste 2024, keine g\u00fcltigen Preise");
  EXPECT_NE(LineWith(lines, "        Preis nach " + fdx::PriceTitle() + ": " + price + " " + fdx::PriceUnit()), nullptr);
  EXPECT_NE(LineWith(lines, "        " + lvx::PriceModeText()), nullptr);
  // The foot: the small text at the right bottom corner.
  const gfx::DrawOp* foot = FindText(page, "Technische Daten siehe Katalog");
  ASSERT_NE(foot, nullptr);
  EXPECT_EQ(foot->font.size, 8);
  // It ends where the date ends, not at the edge of the printable area.
  EXPECT_NEAR(foot->dx2, W * 120, 5);
  EXPECT_EQ(Pdfs().size(), 1u);
  EXPECT_NE(w.lblStatus.Caption().find("Gedruckt als PDF: "), std::string::npos);
  EXPECT_TRUE(w.cmdPrint.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
}

// The sheet says what it is for: the position number (the one the
// window would store the row under) and the chosen row's order code, as
// the air outlet's and the silencer's sheets do. Before it named neither.
TEST_F(FdxPrintTest, TheSheetNamesThePositionAndTheOrderCodeOfTheChosenRow) {
  FDX_DIM& w = Calculated();
  ui::user::ClickTab(w.SSTab1, 2);
  testsupport::TypeOver(w.Text1[11], "02.015");
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(jobs.size(), 1u);
  const std::vector<std::string> lines = Lines(jobs[0][0], Cell(jobs[0][0], 10));
  const std::string* position = LineWith(lines, "        Positionsnummer");
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(*position, "        Positionsnummer" + vb::Space(10) + ": 02.015");
  const std::string* order = LineWith(lines, "        Bestellschl\u00fcssel");
  ASSERT_NE(order, nullptr);
  // Type, size, length, execution, ... as the lines below name them; a
  // code too long for the line goes on under the values.
  EXPECT_EQ(*order, "        Bestellschl\u00fcssel" + vb::Space(9) + ": QA92-400-300-500--verzinkt,");
  EXPECT_EQ(*(order + 1), vb::Space(35) + "ungeschliffen-70-T70-ohne-ohne Revisions\u00f6ffnung");
  // The actuator's text breaks between its words, never between a figure
  // and its unit ("72" / "°C innen").
  for (const std::string& l : lines) EXPECT_FALSE(vb::LTrim(l).starts_with("\u00b0C")) << l;
  EXPECT_NE(LineWith(lines, vb::Space(35) + "72\u00a0\u00b0C innen"), nullptr);
}

// The type chosen in the lists of the type page as a person chooses it
// (the first group and situation that offer it), the flow typed on the
// dimensioning page and Berechnen clicked.
static void ChooseAndCalculate(FDX_DIM& w, int type, const std::string& flow) {
  ui::user::ClickTab(w.SSTab1, 0);
  bool offered = false;
  for (int g = 0; g < w.cmbGruppe.ListCount() && !offered; ++g) {
    if (w.cmbGruppe.ListIndex() != g) ui::user::SelectItem(w.cmbGruppe, g);
    for (int e = 0; e < w.cmbEinbau.ListCount() && !offered; ++e) {
      if (w.cmbEinbau.ListIndex() != e) ui::user::SelectItem(w.cmbEinbau, e);
      for (int i = 0; i < w.cmbTypen.ListCount() && !offered; ++i)
        if (w.cmbTypen.ItemData(i) == type) {
          if (w.cmbTypen.ListIndex() != i) ui::user::SelectItem(w.cmbTypen, i);
          offered = true;
        }
    }
  }
  ASSERT_TRUE(offered) << "type " << type << " is offered nowhere";
  ui::user::ClickTab(w.SSTab1, 2);
  testsupport::TypeOver(w.Text1[0], flow);
  ui::user::Click(w.cmdCALC);
  ui::DoEvents();
}

// The result row whose first size column reads `size`, clicked; -1 when
// there is none.
static int ClickRowOf(FDX_DIM& w, const std::string& size, const std::string& height = "") {
  for (int r = 2; r < w.FGErgebnis.Rows(); ++r)
    if (w.FGErgebnis.TextMatrix(r, 2) == size && (height.empty() || w.FGErgebnis.TextMatrix(r, 3) == height)) {
      ui::user::ClickTab(w.SSTab2, 0);
      ui::user::ClickCell(w.FGErgebnis, r, 2);
      return r;
    }
  return -1;
}

// The QAU90 at 1000 m³/h, worked out by hand: its sizes 300 to 600 have
// the duct diameters 148 to 298 mm, Aduct = pi / 4 * d², and its sound
// power is 10 lg Aduct + 10 + 50 lg(V / (Aduct * 3600)); for 400 (d 198,
// Aduct 0.030791 m²): -15.115 + 10 + 47.763 = 42.65 dB.
TEST_F(FdxPrintTest, TheSoundPowerOfAQau90IsWorkedFromItsDuctSectionInTheGridAndOnTheSheet) {
  FDX_DIM& w = Start();
  // Offered first where the situation is left open: the run says that it
  // takes the damper as installed in the duct.
  Script().ExpectMsgBox(LngTextML("infEinUnbKanal").substr(0, 20));
  ChooseAndCalculate(w, 17, "1000");
  const struct {
    const char* size;
    const char* lw;
  } cases[] = {{"300", "52,8"}, {"400", "42,6"}, {"500", "34,8"}, {"600", "28,4"}};
  int shown = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const int r = ClickRowOf(w, c.size);
    if (r < 0) continue;  // held back by a limit
    ++shown;
    EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 7), c.lw);
    jobs.clear();
    ui::user::Click(w.cmdPrint);
    ASSERT_EQ(jobs.size(), 1u);
    const std::vector<std::string> lines = Lines(jobs[0][0], Cell(jobs[0][0], 10));
    const std::string* lw = LineWith(lines, LngTextPadded("sorLW", 25) + ": ");
    ASSERT_NE(lw, nullptr);
    EXPECT_EQ(vb::Mid(*lw, 36), vb::Right(std::string("      ") + c.lw, 6) + " dB(A)");
  }
  EXPECT_GE(shown, 2) << "too few sizes to show the levels";
}

// The list's prices are whole units; a percentage of one that is no whole
// hundred falls between two: the QE92 400 x 300 at 73514 units with 5 %
// for its length of 500 mm is 73514 / 100 * 105 = 77189.7 units, 77190,
// shown as 771,90.
TEST_F(FdxPrintTest, APercentSurchargeIsRoundedToTheNearestListUnitInTheGridAndOnTheSheet) {
  std::ifstream in(dir / "PLSAMPLE.DAT", std::ios::binary);
  std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string row = "300=64500 66800 69000 71200 73500 ";
  const std::size_t section = list.find("[QE92]\r\n");
  ASSERT_NE(section, std::string::npos);
  const std::size_t at = list.find(row, section);
  ASSERT_NE(at, std::string::npos);
  list.replace(at, row.size(), "300=64500 66800 69000 71200 73514 ");
  const std::size_t l600 = list.find("L600=0\r\n", section);
  ASSERT_NE(l600, std::string::npos);
  list.replace(l600, 8, "L600=5%\r\n");
  dir.Write("PLPROZ.DAT", list);
  UsePriceList("PLPROZ.DAT");

  FDX_DIM& w = Start();
  ChooseAndCalculate(w, 30, "2000");
  const int r = ClickRowOf(w, "400", "300");
  ASSERT_GE(r, 0) << "400 x 300 is no result row";
  // 500 mm long: the surcharge "L600" of 5 %, no other addition.
  ASSERT_EQ(w.FGErgebnis.TextMatrix(r, 4), "500");
  const std::string price = "771,90";
  EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 13), price);
  jobs.clear();
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(jobs.size(), 1u);
  const std::vector<std::string> lines = Lines(jobs[0][0], Cell(jobs[0][0], 10));
  EXPECT_NE(LineWith(lines, ": " + price + " " + fdx::PriceUnit()), nullptr) << price;
}

// A window whose price list was refused prints no price and says why.
TEST_F(FdxPrintTest, TheSheetOfAWindowWithoutItsListSaysThatItHasNoList) {
  const std::string list = DamagedPriceLists("FDXDIM.LNG").front();
  UsePriceList(list);
  ExpectDamagedListBox(list);
  FDX_DIM& w = Calculated();
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(jobs.size(), 1u);
  const gfx::PrintedPage& page = jobs[0][0];
  const std::vector<std::string> lines = Lines(page, Cell(page, 10));
  const std::string* price = LineWith(lines, "        Preis nach ");
  ASSERT_NE(price, nullptr);
  EXPECT_TRUE(price->ends_with(": keine Preisliste")) << *price;
}

TEST_F(FdxPrintTest, NoRowOrOutdatedRowsRefuseThePrintAndLeaveTheButtonEnabled) {
  FDX_DIM& w = Calculated();
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string key;
  } cases[] = {
      {"header row", [&] { w.FGErgebnis.SetRow(0); }, "txtNoLine"},
      {"hidden row", [&] { w.FGErgebnis.SetRow(1); }, "txtNoLine"},
      {"input changed", [&] {
         w.FGErgebnis.SetRow(2);
         w.Text1[0].SetText("2100");
       }, "txtRecalculate"},
  };
  for (const Case& c : cases) {
    c.make();
    Script().ExpectMsgBox(vb::Left(LngText(c.key), 20));
    w.cmdPrint_Click();
    EXPECT_TRUE(Script().Problems().empty()) << c.name;
    EXPECT_TRUE(jobs.empty()) << c.name;
    EXPECT_FALSE(gfx::CurrentPrinter().JobStarted()) << c.name;
    EXPECT_TRUE(w.cmdPrint.Enabled()) << c.name;
    EXPECT_NE(w.MousePointer(), 11) << c.name;
  }
  EXPECT_TRUE(Pdfs().empty());
}

TEST_F(FdxPrintTest, LoadedPositionPrintsItsNumberTextAndProjectPath) {
  // A project deep in folders of both separators.
  const std::string deep = std::string(40, 'p') + "/" + std::string(30, 'q');
  FDX_DIM& w = Calculated();
  dir.Write(deep + "/PROJEKT.VYD",
            "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\n[FDXD004]\r\nVersion=V1.0\r\nPosition=03.210^N\r\n"
            "[FDXD004T1]\r\n|Erste Zeile\r\n|Zweite Zeile\r\n");
  gProjectFile = dir / (deep + "/PROJEKT.VYD");
  CurrentSection = "FDXD004";
  PositionLoaded = -1;
  w.cmdPrint_Click();
  PositionLoaded = 0;
  CurrentSection.clear();
  ASSERT_EQ(jobs.size(), 1u);
  const gfx::PrintedPage& page = jobs[0][0];
  const std::vector<std::string> lines = Lines(page, Cell(page, 10));
  EXPECT_NE(LineWith(lines, "        Positionsnummer" + vb::Space(10) + ": 03.210"), nullptr);
  EXPECT_NE(LineWith(lines, "        Erste Zeile"), nullptr);
  EXPECT_NE(LineWith(lines, "        Zweite Zeile"), nullptr);
  // The path in pieces of at most W - 16 characters that end at a separator.
  const int W = LineChars(10, 8);
  std::string joined;
  for (const std::string& piece : fdxprint::PathPieces(gProjectFile, W - 16, W / 2.0)) {
    EXPECT_LE(vb::Len(piece), W - 16);
    EXPECT_NE(LineWith(lines, "        " + piece), nullptr) << piece;
    joined += piece;
  }
  EXPECT_EQ(joined, gProjectFile);
}

TEST(FdxPathPieces, BreakAfterEitherSeparatorPastTheMiddleElseAtTheLimit) {
  struct Case {
    std::string path;
    int limit;
    double half;
    std::vector<std::string> pieces;
  } cases[] = {
      {"C:\\a\\b.VYD", 20, 10, {"C:\\a\\b.VYD"}},
      {"/home/user/projects/x.VYD", 12, 6, {"/home/user/", "projects/", "x.VYD"}},
      {"D:\\data\\bau/x.VYD", 12, 6, {"D:\\data\\bau/", "x.VYD"}},
      {"ab/cdefghijklmnop", 10, 5, {"ab/cdefghi", "jklmnop"}},  // the separator lies before the middle
      {"abcdefghijkl", 5, 2.5, {"abcde", "fghij", "kl"}},
  };
  for (const Case& c : cases) EXPECT_EQ(fdxprint::PathPieces(c.path, c.limit, c.half), c.pieces) << c.path;
}

// ---- Position list ----------------------------------------------------------------------

std::string FdxPosition(int n, const std::string& number, const std::string& kind, const std::string& best,
                        const std::string& dp, const std::string& price) {
  const std::string s = "FDXD" + vb::Format(n, "000");
  return "[" + s + "]\r\nVersion=V1.0\r\nPosition=" + number + "^" + kind + "\r\nAnzahl=1\r\nTyp=FK90\r\nBm=400\r\n"
         "Hm=300\r\nLm=500\r\ndP=" + dp + "\r\nLW=33\r\nv0=3.1\r\nva=4.6\r\nVol=2000\r\nAD=\r\nkg=12\r\nBEST=" +
         best + "\r\nPrei1=" + price + "\r\nPreis=" + price + "\r\nSORT=" + std::to_string(n + 1) + "\r\n";
}

const char* kListAbout =
    "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nSortTyp=GAEB\r\nINCPOS=0.001\r\nLastPos=01.006\r\n"
    "PRO-NR=2026-42\r\nPRO-NAME=Verwaltungsbau\r\nLV-NR=LV-3\r\nLV-NAME=Raumlufttechnik\r\n";

class FdxListTest : public FdxPrintTest {
 protected:
  FDX_DIM& List(const std::string& sections) {
    dir.Write("PROJEKT.VYD", kListAbout + sections);
    return Start();
  }
  // The expected text of a grid row at the list's column widths.
  static std::string RowText(const ui::FlexGrid& g, int r, const std::vector<int>& width,
                             const std::vector<std::string>& cells) {
    std::string s = "  ";
    for (int c = 0; c < 16; ++c) {
      if (g.ColWidth(c) < 1) continue;
      const std::string& t = cells[static_cast<size_t>(c)];
      const int pad = width[static_cast<size_t>(c)] - vb::Len(t);
      if (!vb::IsNumeric(t) && c != 0)
        s += t + vb::Space(pad + 1);
      else
        s += vb::Space(pad) + t + " ";
    }
    (void)r;
    return vb::RTrim(s);
  }
};

TEST_F(FdxListTest, ColumnsHeadSumOfKindsNAndAOfAnyProgramAndPagedFoot) {
  const std::string sections =
      FdxPosition(0, "01.001", "N", "FDX-K90-400-300-LONGCODE", "12.4", "410.00") +
      FdxPosition(1, "01.002", "A", "FDX-K90-200", "3", "100.00") +
      FdxPosition(2, "01.003", "a", "FDX-K90-250", "5", "70.00") +
      FdxPosition(3, "01.004", "E", "FDX-K90-315", "7", "30.00") +
      "[ARX000]\r\nVersion=V1.1\r\nPosition=01.005^N\r\nAnzahl=2\r\nBEST=XGQ-600-Z\r\nPreis=500.00\r\nSORT=5\r\n";
  FDX_DIM& w = List(sections);
  const ui::FlexGrid& g = w.FGPoslist;
  ASSERT_EQ(g.Rows() - g.FixedRows(), 5);
  ui::user::ClickTab(w.SSTab2, 1);
  ui::user::Click(w.cmdpripos);
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].size(), 1u);
  const gfx::PrintedPage& page = jobs[0][0];
  EXPECT_GT(page.paperWidth, page.paperHeight) << "landscape";
  const std::vector<std::string> lines = Lines(page, Cell(page, 8));

  // Column widths: the longest text; column 3 counts the order codes,
  // column 7 is 5 wide, column 4 two wider than its longest text.
  std::vector<int> width(18, 0);
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < 18; ++c) width[static_cast<size_t>(c)] = std::max(width[static_cast<size_t>(c)], vb::Len(g.TextMatrix(r, c)));
  width[3] = std::max(width[3], vb::Len("FDX-K90-400-300-LONGCODE"));
  int longest4 = 0;
  for (int r = 0; r < g.Rows(); ++r) longest4 = std::max(longest4, vb::Len(g.TextMatrix(r, 4)));
  width[4] = longest4 + 2;
  width[7] = 5;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < 18; ++c) cells.push_back(g.TextMatrix(r, c));
    cells[3] = IniGetValue(g.TextMatrix(r, 17), "BEST", g.TextMatrix(r, 3), 0, gProjectFile);
    const std::string expected = RowText(g, r, width, cells);
    EXPECT_NE(LineWith(lines, expected), nullptr) << expected;
  }

  // Head: date, project, bill of quantities, title.
  const int W = LineChars(8, 2);
  const std::string date = "05. März 2026";
  EXPECT_EQ(lines[0], "  " + vb::Space(W - vb::Len(date)) + date);
  EXPECT_NE(LineWith(lines, "  Projekt: 2026-42 Verwaltungsbau"), nullptr);
  EXPECT_NE(LineWith(lines, "       LV: LV-3    Raumlufttechnik"), nullptr);
  EXPECT_NE(LineWith(lines, "  Positionsliste"), nullptr);
  // The Δ of the dP caption in the symbol font, the subscripts at 6 points.
  const gfx::DrawOp* delta = FindText(page, "D");
  bool symbol = false, small = false;
  for (const gfx::DrawOp* op : Texts(page)) {
    symbol = symbol || op->font.name == "Symbol";
    small = small || (op->font.size == 6 && (op->text == "WA" || op->text == "0"));
  }
  EXPECT_NE(delta, nullptr);
  EXPECT_TRUE(symbol);
  EXPECT_TRUE(small);

  // The sum: 410 + 100 + 500, kinds N and A of this and other programs.
  const std::string sum = "Summe: " + vb::Format(1010.0, gPriceFormat);
  const std::string* sumLine = LineWith(lines, sum);
  ASSERT_NE(sumLine, nullptr);
  int through15 = 0;
  for (int c = 0; c <= 15; ++c) through15 += width[static_cast<size_t>(c)] + 1;
  EXPECT_EQ(vb::Len(*sumLine), 2 + through15 - 1) << "ends where column 15 ends";
  EXPECT_NE(LineWith(lines, "  Preise nach " + fdx::PriceTitle()), nullptr);
  EXPECT_NE(LineWith(lines, "  " + lvx::PriceModeText()), nullptr);
  // The foot: the page number, centred at the bottom.
  const gfx::DrawOp* foot = FindText(page, "Seite 1");
  ASSERT_NE(foot, nullptr);
  gfx::Printer& p = gfx::CurrentPrinter();
  EXPECT_NEAR((foot->dx1 + foot->dx2) / 2, p.ScaleWidth() / 2, 20);
  EXPECT_TRUE(w.cmdpripos.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
}

std::string ManyPositions(int count) {
  std::string s;
  for (int i = 0; i < count; ++i)
    s += FdxPosition(i, "01." + vb::Format(i + 1, "000"), "N", "FDX-K90-" + std::to_string(i), "4", "10.00");
  return s;
}

TEST_F(FdxListTest, LongListNumbersEveryPageAndShortCodesNeedNoBlanksBeforeTheOrderCaption) {
  // The order codes are shorter than the caption of their column: the
  // caption is printed from the column's start.
  FDX_DIM& w = List(ManyPositions(70));
  w.cmdpripos_Click();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_GE(jobs[0].size(), 2u);
  for (size_t i = 0; i < jobs[0].size(); ++i) {
    const gfx::PrintedPage& page = jobs[0][i];
    EXPECT_NE(FindText(page, "Seite " + std::to_string(i + 1)), nullptr) << "page " << i + 1;
    EXPECT_NE(FindText(page, "Bestellschlüssel"), nullptr) << "page " << i + 1;
    EXPECT_NE(FindText(page, "Projekt:"), nullptr) << "page " << i + 1;
  }
  EXPECT_NE(FindText(jobs[0].back(), "Summe: " + vb::Format(700.0, gPriceFormat)), nullptr);
  EXPECT_EQ(Pdfs().size(), 1u);
}

TEST_F(FdxListTest, ALineFailingAfterPageOneLeavesNoJob) {
  FDX_DIM& w = List(ManyPositions(70));
  // The price of the last position cannot be read.
  w.FGPoslist.SetTextMatrix(w.FGPoslist.Rows() - 1, 15, "kein Preis");
  Script().ExpectMsgBox("Beim Drucken ist ein Fehler aufgetreten:\r\n\"");
  w.cmdpripos_Click();
  ASSERT_FALSE(Script().Shown().empty());
  EXPECT_EQ(Script().Shown().back().title, "Warnung");
  EXPECT_EQ(Script().Shown().back().style, ui::vbExclamation);
  ExpectNoJobLeft();
  EXPECT_TRUE(w.cmdpripos.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);

  // The next list brings its own pages and nothing of the failed one.
  w.FGPoslist.SetTextMatrix(w.FGPoslist.Rows() - 1, 15, vb::Format(10.0, gPriceFormat));
  w.cmdpripos_Click();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_NE(FindText(jobs[0][0], "Seite 1"), nullptr);
  EXPECT_EQ(Pdfs().size(), 1u);
}

TEST_F(FdxListTest, AListWithoutPositionsPrintsNothing) {
  FDX_DIM& w = List("");
  ASSERT_EQ(w.FGPoslist.Rows(), w.FGPoslist.FixedRows());
  w.cmdpripos_Click();
  EXPECT_TRUE(jobs.empty());
  EXPECT_TRUE(Script().Shown().empty());
  EXPECT_TRUE(w.cmdpripos.Enabled());
}

// ---- Price mode ---------------------------------------------------------------------------

TEST_F(FdxPrintTest, PriceModeLineOfThisProgramsPriceListInItsThreeModes) {
  Start();  // the program's language and price list, as a start sets them
  EXPECT_EQ(lvx::PriceModeText(), "Nettopreise") << "the sample list";
  std::ifstream in(SUITE_DATA_DIR "/PLSAMPLE.DAT", std::ios::binary);
  const std::string list((std::istreambuf_iterator<char>(in)), {});
  struct Case {
    std::string global;
    std::string text;
  } cases[] = {
      {"MODUS=BRUTTO\r\n", "Bruttopreise"},
      {"NEUER_TZ=4\r\nTZ_DATUM=2018-03-01\r\n", "Netto, ab 01.03.2018 Zuschlag 4 %"},
      {"ALTER_TZ=2\r\nNEUER_TZ=4\r\nTZ_DATUM=2018-03-01\r\nMODUS=BRUTTO\r\n",
       "Netto mit 2 % bis 28.02.2018, ab 01.03.2018 4 %"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "PL" + std::to_string(++n) + ".DAT";
    std::string text = vb::Replace(list, "[GLOBAL]\r\n", "[GLOBAL]\r\n" + c.global);
    text = vb::Replace(text, "\r\nMODUS=", "\r\nXMODUS=");  // the list's own mode gives way to the case's
    text = vb::Replace(text, "[GLOBAL]\r\nX", "[GLOBAL]\r\n");
    dir.Write(name, text);
    fdx::SetPriceFile(dir / name);
    EXPECT_EQ(lvx::PriceModeText(), c.text) << c.global;
  }
}

// ---- Demonstration prints -------------------------------------------------------------------

// Writes the data sheet of the demonstration project's fire damper and its
// position list as PDF files into $FDX_PRINT_PDF_DIR, to look at.
TEST_F(FdxPrintTest, DemonstrationPdfsOfTheSheetAndTheList) {
  const char* out = std::getenv("FDX_PRINT_PDF_DIR");
  if (!out || !*out) GTEST_SKIP() << "set FDX_PRINT_PDF_DIR to write the demonstration prints";
  fs::create_directories(out);
  gfx::SetPdfFolder(out);
  vb::SetClockForTesting(std::nullopt);
  fs::copy_file(fs::path(SUITE_DATA_DIR) / "VTM_DIM.LNG", dir / "VTM_DIM.LNG", fs::copy_options::overwrite_existing);
  fs::copy_file(fs::path(SUITE_DATA_DIR) / "DEMO.VYD", dir / "DEMO.VYD");
  project = dir / "DEMO.VYD";
  FDX_DIM& w = Calculated();
  w.cmdPrint_Click();
  w.cmdpripos_Click();
  ASSERT_EQ(jobs.size(), 2u);
  size_t pdfs = 0;
  for (const auto& e : fs::directory_iterator(out)) pdfs += e.path().extension() == ".pdf";
  EXPECT_GE(pdfs, 2u);
}

// ---- The demonstration project, read as its reader reads the PDF -------------

TEST_F(FdxPrintTest, TheSheetAndTheListOfTheDemoProjectShowEveryHeadAndPriceInsideTheMargins) {
  fs::copy_file(fs::path(SUITE_DATA_DIR) / "VTM_DIM.LNG", dir / "VTM_DIM.LNG", fs::copy_options::overwrite_existing);
  fs::copy_file(fs::path(SUITE_DATA_DIR) / "DEMO.VYD", dir / "DEMO.VYD");
  project = dir / "DEMO.VYD";
  FDX_DIM& w = Calculated();
  w.cmdPrint_Click();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(Pdfs().size(), 1u);
  const std::string sheetPdf = Pdfs()[0];
  const std::string sheet = listprinttest::PdfText(sheetPdf);
  ASSERT_FALSE(sheet.empty()) << "pdftotext read nothing of " << sheetPdf;
  const std::string price = w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 13);
  ASSERT_FALSE(price.empty());
  EXPECT_TRUE(listprinttest::HoldsLoosely(sheet, price + " " + fdx::PriceUnit())) << sheet;
  EXPECT_EQ(sheet.find("Tel./Fax:Tel."), std::string::npos) << sheet;
  // The project's contact says "Tel." and "Fax" itself: its label once.
  const std::vector<std::string> sheetLines = Lines(jobs[0][0], Cell(jobs[0][0], 10));
  EXPECT_NE(LineWith(sheetLines, "        Kontakt:    Tel. 01234 5678-0, Fax 01234 5678-99"), nullptr) << sheet;
  EXPECT_EQ(listprinttest::TextsInTheRightMargin(jobs[0], 100), std::vector<std::string>{});

  w.cmdpripos_Click();
  ASSERT_EQ(jobs.size(), 2u);
  ASSERT_EQ(Pdfs().size(), 2u);
  const std::string listPdf = Pdfs()[0] == sheetPdf ? Pdfs()[1] : Pdfs()[0];
  const std::string list = listprinttest::PdfText(listPdf);
  ASSERT_FALSE(list.empty());
  const ui::FlexGrid& g = w.FGPoslist;
  ASSERT_GT(g.Rows(), g.FixedRows());
  for (int c = 0; c < 16; ++c) {
    if (g.ColWidth(c) < 1 || (c >= 7 && c <= 9)) continue;  // drawn of Greek and small letters
    const std::string head = c == 3 ? LngText("shoBest") : g.TextMatrix(0, c);
    if (!head.empty()) {
      EXPECT_NE(list.find(head), std::string::npos) << "column head " << head;
    }
  }
  for (int r = g.FixedRows(); r < g.Rows(); ++r)
    for (int c : {14, 15}) {
      const std::string p = g.TextMatrix(r, c);
      if (!p.empty()) {
        EXPECT_NE(list.find(p), std::string::npos) << "price " << p << " of row " << r;
      }
    }
  EXPECT_EQ(listprinttest::TextsInTheRightMargin(jobs[1], 100), std::vector<std::string>{});
}

}  // namespace

namespace {

std::string ProjectText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The one result row of 400 x 300 in the result grid.
int RowOf400x300(FDX_DIM& w) {
  for (int r = 2; r < w.FGErgebnis.Rows(); ++r)
    if (w.FGErgebnis.TextMatrix(r, 2) == "400" && w.FGErgebnis.TextMatrix(r, 3) == "300") return r;
  return -1;
}

// A choice the results depend on, changed after the calculation, greys the
// results; "Speichern", Enter on the result grid and "Drucken" then ask for
// a new calculation, in front of the main window, and nothing is stored or
// printed.
TEST_F(FdxPrintTest, AChoiceAfterTheCalculationAsksForANewOneBeforeStoringOrPrinting) {
  const struct {
    const char* name;
    std::function<void(FDX_DIM&)> change;
  } cases[] = {
      {"volume flow", [](FDX_DIM& w) { w.Text1[0].SetText("2100"); }},
      {"execution",
       [](FDX_DIM& w) {
         ui::user::ClickTab(w.SSTab1, 0);
         int other = -1;
         for (int i = 0; i < w.cmbAusf.ListCount(); ++i)
           if (i != w.cmbAusf.ListIndex() && w.cmbAusf.ItemData(i) == 1) other = i;
         ASSERT_GE(other, 0) << "no second execution offered";
         ui::user::SelectItem(w.cmbAusf, other);
         ui::user::ClickTab(w.SSTab1, 2);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FDX_DIM& w = Calculated();
    ASSERT_EQ(w.FGErgebnis.ForeColor(), 0);
    const std::string before = ProjectText(project);
    c.change(w);
    EXPECT_NE(w.FGErgebnis.ForeColor(), 0);
    const std::string ask = vb::Left(LngText("txtRecalculate"), 20);
    Script().ExpectMsgBox(ask);
    ui::user::ClickTab(w.SSTab2, 0);
    ui::user::Click(w.cmdToPos);
    Script().ExpectMsgBox(ask);
    ui::user::Focus(w.FGErgebnis);
    ui::user::PressKey(w.FGErgebnis, ui::vbKeyReturn);
    Script().ExpectMsgBox(ask);
    ui::user::Click(w.cmdPrint);
    ASSERT_TRUE(Script().Problems().empty()) << Script().Problems()[0];
    for (const ui::ShownBox& b : Script().Shown()) {
      if (b.prompt.find(ask) != std::string::npos) {
        EXPECT_EQ(b.owner, w.hWnd());
      }
    }
    EXPECT_TRUE(Script().ModalForms().empty());
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(ProjectText(project), before) << "nothing stored";
    Script().Reset();
    ui::Unload(w);
    DamperTypeData = {};
    DamperSelection = {};
  }
}

// The same for choices only some types or installations offer: the wall
// thickness of installation 1 decides the add-on parts and accessories, the
// protection of type 30 is part of the order code.
TEST_F(FdxPrintTest, ATypesOwnChoiceAfterTheCalculationAsksForANewOne) {
  const struct {
    int type;
    const char* flow;
    std::function<void(FDX_DIM&)> change;
    int situation = -1;
  } cases[] = {
      {24, "2000",
       [](FDX_DIM& w) {
         ASSERT_TRUE(w.cmbWaDiQA90.Visible());
         ui::user::SelectItem(w.cmbWaDiQA90, w.cmbWaDiQA90.ListIndex() == 0 ? 1 : 0);
       },
       1},
      {30, "2000",
       [](FDX_DIM& w) {
         ASSERT_GT(w.cmbSchuSiWi.ListCount(), 1);
         ui::user::SelectItem(w.cmbSchuSiWi, w.cmbSchuSiWi.ListIndex() == 0 ? 1 : 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    FDX_DIM& w = CalculatedAs(c.type, c.situation, c.flow);
    ASSERT_GT(w.FGErgebnis.Rows(), 2) << "no result rows";
    ASSERT_EQ(w.FGErgebnis.ForeColor(), 0);
    const std::string before = ProjectText(project);
    ui::user::ClickTab(w.SSTab1, 0);
    c.change(w);
    EXPECT_NE(w.FGErgebnis.ForeColor(), 0);
    const std::string ask = vb::Left(LngText("txtRecalculate"), 20);
    Script().ExpectMsgBox(ask);
    ui::user::ClickTab(w.SSTab2, 0);
    ui::user::Click(w.cmdToPos);
    Script().ExpectMsgBox(ask);
    ui::user::Click(w.cmdPrint);
    ASSERT_TRUE(Script().Problems().empty()) << Script().Problems()[0];
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(ProjectText(project), before) << "nothing stored";
    Script().Reset();
    ui::Unload(w);
    DamperTypeData = {};
    DamperSelection = {};
  }
}

// Every list, option box and outlet direction of the type page that a type
// or installation offers, changed after the calculation as a person changes
// it, leaves no result to store: the results are grey and "Speichern"
// asks for a new calculation, or the change emptied the result grid.
TEST_F(FdxPrintTest, EveryChoiceOfTheTypePageAfterTheCalculationLeavesNothingToStore) {
  struct Setup {
    int type;
    int situation;  // -1: wherever the type is offered first
    const char* flow = "2000";
  };
  const Setup setups[] = {{24, 1}, {24, -1}, {27, -1}, {25, -1}, {30, -1}, {21, -1}, {26, -1}};
  using Change = std::function<bool(FDX_DIM&)>;  // false: not offered here
  // The page of the type tabs that holds a control, shown as a person
  // goes there before a choice.
  auto onItsPage = [](FDX_DIM& w, ui::Control& c) -> ui::Control& {
    const ui::Control* x = &c;
    while (x->Container() && x->Container() != &w.SSTab1) x = x->Container();
    if (x->Container()) ui::user::ClickTab(w.SSTab1, x->ContainerPage());
    return c;
  };
  auto otherEntry = [onItsPage](ui::ComboBox FDX_DIM::*combo) -> Change {
    return [combo, onItsPage](FDX_DIM& w) {
      ui::ComboBox& c = w.*combo;
      onItsPage(w, c);
      if (!c.Visible() || !c.Enabled() || c.ListCount() < 2) return false;
      ui::user::SelectItem(c, c.ListIndex() == 0 ? 1 : 0);
      return true;
    };
  };
  auto otherEntryOf = [onItsPage](ui::ControlArray<ui::ComboBox> FDX_DIM::*combos, int i) -> Change {
    return [combos, i, onItsPage](FDX_DIM& w) {
      ui::ComboBox& c = (w.*combos)[i];
      onItsPage(w, c);
      if (!c.Visible() || !c.Enabled() || c.ListCount() < 2) return false;
      ui::user::SelectItem(c, c.ListIndex() == 0 ? 1 : 0);
      return true;
    };
  };
  auto tick = [onItsPage](ui::CheckBox FDX_DIM::*box) -> Change {
    return [box, onItsPage](FDX_DIM& w) {
      ui::CheckBox& b = w.*box;
      onItsPage(w, b);
      if (!b.Visible() || !b.Enabled()) return false;
      ui::user::Click(b);
      return true;
    };
  };
  const std::pair<const char*, Change> changes[] = {
      {"installation variant", otherEntry(&FDX_DIM::cmbEBvar)},
      {"connection side 1", otherEntryOf(&FDX_DIM::cmbAnsch, 0)},
      {"connection side 2", otherEntryOf(&FDX_DIM::cmbAnsch, 1)},
      {"add-on part side 1", otherEntryOf(&FDX_DIM::cmbAnbau, 0)},
      {"add-on part side 2", otherEntryOf(&FDX_DIM::cmbAnbau, 1)},
      {"air direction", otherEntry(&FDX_DIM::cmbLuRi)},
      {"actuator side", otherEntry(&FDX_DIM::cmbMotLag)},
      {"stud width", otherEntry(&FDX_DIM::cmbProfSt)},
      {"actuator", otherEntry(&FDX_DIM::cmbAntriebe)},
      {"end switches", otherEntry(&FDX_DIM::cmbEnds)},
      {"execution", otherEntry(&FDX_DIM::cmbAusf)},
      {"inspection opening", otherEntry(&FDX_DIM::cmbRevOpen)},
      {"adjustment position", otherEntry(&FDX_DIM::cmbVStell)},
      {"actuator accessory", otherEntry(&FDX_DIM::cmbMotZub)},
      {"protection", otherEntry(&FDX_DIM::cmbSchuSiWi)},
      {"wall thickness", otherEntry(&FDX_DIM::cmbWaDiQA90)},
      {"outlet kind", otherEntry(&FDX_DIM::cmbXeTyp)},
      {"inspection fitting", tick(&FDX_DIM::chkQG32)},
      {"90 degrees", tick(&FDX_DIM::chk90VW)},
      {"cold smoke", tick(&FDX_DIM::chkKoLot)},
      {"casing", tick(&FDX_DIM::chkKoGeh)},
      {"ESR", tick(&FDX_DIM::chkESR)},
      {"second actuator", tick(&FDX_DIM::chkMot2)},
      {"lip seal", tick(&FDX_DIM::chkLippD)},
      {"big actuator", tick(&FDX_DIM::chkQE92BigMot)},
      {"outlet fixing", tick(&FDX_DIM::chkBefARX)},
      {"outlet direction",
       [onItsPage](FDX_DIM& w) {
         onItsPage(w, w.fraRAdir);
         if (!w.fraRAdir.Visible()) return false;
         ui::user::Click(w.optRAdir[w.optRAdir[0].Value() ? 1 : 0]);
         return true;
       }},
  };
  std::set<std::string> tried;
  for (const Setup& setup : setups) {
    for (const auto& [what, change] : changes) {
      SCOPED_TRACE(std::to_string(setup.type) + " " + what);
      FDX_DIM& w = CalculatedAs(setup.type, setup.situation, setup.flow);
      const bool calculated = w.FGErgebnis.Rows() > 2 && w.FGErgebnis.ForeColor() == 0;
      const bool offered = calculated && change(w);
      if (offered) {
        tried.insert(what);
        const std::string before = ProjectText(project);
        ui::user::ClickTab(w.SSTab2, 0);
        if (w.FGErgebnis.Rows() > 2) {
          EXPECT_NE(w.FGErgebnis.ForeColor(), 0) << "the results stay black";
          Script().ExpectMsgBox(vb::Left(LngText("txtRecalculate"), 20));
          ui::user::Click(w.cmdToPos);
          EXPECT_TRUE(Script().ModalForms().empty());
        }
        EXPECT_EQ(ProjectText(project), before) << "stored";
      }
      for (const auto& p : Script().Problems()) ADD_FAILURE() << p;
      Script().Reset();
      ui::Unload(w);
      DamperTypeData = {};
      DamperSelection = {};
    }
  }
  // The choices that once left the results black were each offered by some
  // setup (the actuator side, the stud width and the outlet direction are
  // offered by no type of the sample list).
  for (const char* what : {"installation variant", "connection side 1", "connection side 2", "execution",
                           "protection", "wall thickness", "inspection opening"})
    EXPECT_EQ(tried.count(what), 1u) << what << " was never offered";
}

// A click on a size of the size matrix that is no result row explains why
// it is none; the chosen result row stays what is stored and printed: its
// order code and the values beside the inputs, not the clicked size's.
TEST_F(FdxPrintTest, AnExplainedSizeLeavesTheChosenRowToStoreAndPrint) {
  FDX_DIM& w = Calculated();
  const int row = RowOf400x300(w);
  ASSERT_GE(row, 2);
  const std::string velocity = w.lblErg[3].Caption();
  ASSERT_FALSE(velocity.empty());
  ui::FlexGrid& s = w.FGSizes;
  int er = -1, ec = -1;
  for (int r = s.FixedRows(); r < s.Rows() && er < 0; ++r)
    for (int c = s.FixedCols(); c < s.Cols() && er < 0; ++c) {
      if (s.TextMatrix(r, c).empty()) continue;
      const std::string b = s.TextMatrix(0, c), h = s.FixedCols() > 0 ? s.TextMatrix(r, 0) : "";
      bool listed = false;
      for (int g = 2; g < w.FGErgebnis.Rows(); ++g)
        listed = listed || (w.FGErgebnis.TextMatrix(g, 2) == b && w.FGErgebnis.TextMatrix(g, 3) == h);
      if (!listed) er = r, ec = c;
    }
  ASSERT_GE(er, 0) << "every size is a result";
  ui::user::ClickTab(w.SSTab1, 2);
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::ClickCell(s, er, ec);
  EXPECT_NE(w.lblStatus.Caption(), "");
  EXPECT_EQ(w.FGErgebnis.Row(), row);
  EXPECT_EQ(w.lblErg[3].Caption(), velocity);

  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(jobs.size(), 1u);
  const gfx::PrintedPage& page = jobs[0][0];
  const std::vector<std::string> lines = Lines(page, Cell(page, 10));
  EXPECT_NE(LineWith(lines, velocity), nullptr) << "the row's duct velocity on the sheet";

  Script().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& t = static_cast<fdx::TOPOSLIS&>(f);
    t.txtPos.SetText("01.003");
    ui::user::Click(t.cmdNorm);
  });
  ui::user::Click(w.cmdToPos);
  const std::string stored = IniFindSectionByValue(1, "Position", "01.003^N", project);
  ASSERT_FALSE(stored.empty());
  const std::string best = IniGetValue(stored, "BEST", "", 0, project);
  EXPECT_NE(best.find("-400-300-"), std::string::npos) << best;
  EXPECT_EQ(IniGetValue(stored, "Bm", "", 0, project), "400");
}

}  // namespace
