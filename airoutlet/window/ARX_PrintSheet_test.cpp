// The printed selection sheet of the selected result row: its text lines
// at their places, the product pictures, the room plan, and print errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/model/PriceList.h"
#include "airoutlet/model/TypeSetup.h"
#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/ARX_Drawing.h"
#include "airoutlet/window/arx_print_testutil.h"
#include "foundation/SPRACHEN.h"
#include "platform/forms_input.h"
#include "platform/picture.h"
#include "platform/scripted_frontend.h"
#include "platform/vbconvert.h"

namespace {

const char* kProject =
    "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nSortTyp=GAEB\r\nINCPOS=0.001\r\nLastPos=01.001\r\n"
    "PRO-NR=P-2026-0001-ABCDEFGHIJK\r\nPRO-NAME=Neubau Verwaltung\r\nLV-NR=LV 7\r\nLV-NAME=Lueftung\r\n"
    "KUNDE0=Stadtwerke\r\nKUNDE1=Abteilung Bau\r\nKUNDE2=Postfach 12\r\nKUNDE-NR=K-77\r\n"
    "TELFAX=0123 456\r\nCLERC=Frau Muster\r\n"
    "[ARX000]\r\nVersion=V1.1\r\nPosition=01.001^N\r\nAnzahl=6\r\nBEST=XBQ0-400\r\nPreis=1266.00\r\nSORT=0\r\n"
    "[ARX000T1]\r\n|Zeile eins des Textes\r\n|Zeile zwei\r\n";

class SheetTest : public ArxPrintTest {
 protected:
  // The main window with one result row of type XBQ0 in a 6 m x 6 m x 3 m
  // room, NA x NB outlets, selected. Changes of inputs that empty the
  // result grid are made by `before`, ahead of the row.
  ARX& Sheet(const std::string& project = kProject, int NA = 2, int NB = 3,
             const std::function<void(ARX&)>& before = {}) {
    dir.Write("PROJEKT.VYD", project);
    ARX& w = Start();
    w.Text2[0].SetText("6");
    w.Text2[1].SetText("6");
    w.Text2[2].SetText("3");
    if (before) before(w);
    ui::FlexGrid& g = w.FGErgebnis;
    g.SetRows(3);
    const std::string cells[25] = {std::to_string(NA * NB), "7", "0", "1", "", "XBQ0-400-400-ST-K1", std::to_string(NA),
                                   std::to_string(NB), "290", "200", "3.00", "2.00", "1.00", "1.50", "1.80", "100",
                                   "0.15", "0.12", "0.11", "15", "30", "27", "21", "0.04", "211,00"};
    for (int c = 0; c < 25; ++c) g.SetTextMatrix(2, c, cells[c]);
    g.SetRow(2);
    return w;
  }
  // The arranged row printed as the current result of a calculation (the
  // inputs arranged after it would grey it).
  static void PrintSheet(ARX& w) {
    w.FGErgebnis.SetForeColor(1);
    ui::user::Click(w.cmdPrint);
  }
  const gfx::PrintedPage& OnlyPage() {
    if (jobs.size() != 1 || jobs[0].size() != 1) throw std::runtime_error("not one page printed");
    return jobs[0][0];
  }
  std::vector<std::string> SheetLines() {
    const gfx::PrintedPage& page = OnlyPage();
    return Lines(page, Cell(page, 10));
  }
  static const std::string In;
};
const std::string SheetTest::In = "      ";


TEST_F(SheetTest, SupplySheetPrintsProjectRequestAndResultLines) {
  ARX& w = Sheet();
  w.Text1[13].SetText("6");
  PrintSheet(w);

  const std::vector<std::string> lines = SheetLines();
  const gfx::Printer& p = gfx::CurrentPrinter();
  const int lineWidth = vb::CInt(p.ScaleWidth() / 120.0 - 7);  // Courier New 10: 120 twips a cell
  EXPECT_EQ(p.Orientation(), gfx::vbPRORPortrait);
  EXPECT_EQ(lines[0], vb::Space(lineWidth - 13) + "05. März 2026");
  // The project block in two columns: the labels, then the values, the
  // project number whole, the names under each other behind the numbers.
  EXPECT_EQ(lines[1], In + "Projekt:    P-2026-0001-ABCDEFGHIJK Neubau Verwaltung");
  EXPECT_EQ(lines[2], In + "LV:         LV 7" + vb::Space(20) + "Lueftung");
  EXPECT_EQ(lines[3], In + "Kunde:      K-77" + vb::Space(20) + "Stadtwerke");
  EXPECT_EQ(lines[4], In + vb::Space(36) + "Abteilung Bau");
  EXPECT_EQ(lines[5], In + vb::Space(36) + "Postfach 12");
  EXPECT_EQ(lines[6], In + "Tel./Fax:   0123 456");
  EXPECT_EQ(lines[7], In + "Bearbeiter: Frau Muster");
  EXPECT_EQ(lines[8], In + "Auslegung für Zuluft:");
  // The label's caption is looked up as a key once more.
  EXPECT_EQ(lines[9], In + LngTextPadded(vb::Replace(w.lblUseage.Caption(), "&", ""), 20) + ": " + w.Combo1.Text());
  EXPECT_EQ(lines[10], In + "Raumlaenge          : 6 m");
  EXPECT_TRUE(HasLine(lines, In + "Produkt        : XBQ0-400-400-ST-K1"));
  EXPECT_TRUE(HasLine(lines, In + "Anzahl         : 6 (2*3)"));
  EXPECT_TRUE(HasLine(lines, In + "Abstand A           : 3.00 m"));
  EXPECT_TRUE(HasLine(lines, In + "Abstand B           : 2.00 m"));
  EXPECT_TRUE(HasLine(lines, In + "Wandabstand B       : 1.50 m"));
  EXPECT_TRUE(HasLine(lines, In + "Temperaturdifferenz : -6 K"));
  EXPECT_TRUE(HasLine(lines, In + LngTextPadded("sorVol", 30) + ": 100 m³/h"));
  EXPECT_TRUE(HasLine(lines, In + LngTextPadded("sorVAB", 30) + ": 0.15 m/s"));
  EXPECT_TRUE(HasLine(lines, In + "Druckverlust        : 15 Pa"));
  EXPECT_TRUE(HasLine(lines, In + "Schallleistung      : 30 dB(A) (LWA)"));
  EXPECT_TRUE(HasLine(lines, In + "NR                  : 27"));
  // Not loaded from the position list: no number, text or path.
  EXPECT_FALSE(HasLine(lines, In + "Positionsnummer     : 01.001"));
  EXPECT_EQ(FindText(OnlyPage(), "Zeile eins"), nullptr);
  EXPECT_EQ(FindText(OnlyPage(), "PROJEKT.VYD"), nullptr);

  // The price block starts at 155/300 of the page height at the earliest.
  const gfx::DrawOp* price = FindText(OnlyPage(), "Preis nach ");
  ASSERT_NE(price, nullptr);
  // The sample list's title names no product of its own and leaves the
  // price with its unit on the same line.
  EXPECT_EQ(price->text, In + "Preis nach " + PriceTitle() + ": 211,00 " + PriceUnit());
  EXPECT_GE(price->dy1, p.ScaleHeight() * 155 / 300);
  const gfx::DrawOp* mode = FindText(OnlyPage(), PriceModeText());
  ASSERT_NE(mode, nullptr);
  EXPECT_GT(mode->dy1, price->dy1);

  // The footer: the notice at the left, the see-also text right-aligned.
  const gfx::DrawOp* footer = FindText(OnlyPage(), arxprint::kSheetFooter);
  const gfx::DrawOp* see = FindText(OnlyPage(), "Siehe Katalog");
  ASSERT_NE(footer, nullptr);
  ASSERT_NE(see, nullptr);
  EXPECT_EQ(footer->font.size, 8);
  // Both keep the sheet's margins: the notice starts behind the six blanks
  // of the margin, the see-also text ends where the date ends.
  EXPECT_NEAR(footer->dx1, 6 * 120, 1);
  EXPECT_NEAR(footer->dy2, p.ScaleHeight(), 1);
  EXPECT_NEAR(see->dx2, vb::CInt(p.ScaleWidth() / 120.0 - 7) * 120, 5);
  EXPECT_DOUBLE_EQ(see->dy1, footer->dy1);

  EXPECT_EQ(Pdfs().size(), 1u);
  EXPECT_TRUE(w.cmdPrint.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
}

TEST_F(SheetTest, ButtonIsDisabledAndTheHourglassShownWhileTheSheetIsPrinted) {
  ARX& w = Sheet();
  bool enabled = true;
  int pointer = 0;
  arxprint::SetJobObserverForTesting([&](const std::vector<gfx::PrintedPage>& pages) {
    enabled = w.cmdPrint.Enabled();
    pointer = w.MousePointer();
    jobs.push_back(pages);
  });
  PrintSheet(w);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_FALSE(enabled);
  EXPECT_EQ(pointer, 11);
  EXPECT_TRUE(w.cmdPrint.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
}

TEST_F(SheetTest, RoomDataLinesShowTheBoxesAndTheLoadAsANumber) {
  ARX& w = Sheet(kProject, 2, 3, [](ARX& w) {
    w.Text2[6].SetText("4.5");
    w.Text2[8].SetText("1200.5");
  });
  const std::string changes = w.Text2[6].Text(), flow = w.Text2[7].Text();
  PrintSheet(w);
  const std::vector<std::string> lines = SheetLines();
  EXPECT_TRUE(HasLine(lines, In + "Raumbreite          : 6 m"));
  EXPECT_TRUE(HasLine(lines, In + "Raumhoehe           : 3 m"));
  EXPECT_TRUE(HasLine(lines, In + "Luftwechsel         : " + changes + "/h"));
  EXPECT_TRUE(HasLine(lines, In + "Volumenstrom gesamt : " + flow + " m³/h"));
  // The number with the decimal comma and its unit, one blank between, as
  // on every other line.
  EXPECT_TRUE(HasLine(lines, In + "Kuehllast           : 1200,5 W"));
}

TEST_F(SheetTest, ProjectWithoutDataPrintsNoHeaderLines) {
  ARX& w = Sheet("[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\n");
  PrintSheet(w);
  const std::vector<std::string> lines = SheetLines();
  for (const char* label : {"Projekt:", "LV:", "Kunde:", "Tel./Fax:", "Bearbeiter:"})
    for (const std::string& l : lines) EXPECT_EQ(l.find(label), std::string::npos) << l;
  EXPECT_EQ(lines[1], In + "Auslegung für Zuluft:");
}

TEST_F(SheetTest, ExtractAirLeavesOutRoomLayoutAndPlan) {
  ARX& w = Sheet(kProject, 2, 3, [](ARX& w) {
    w.optAb.SetValue(true);
    OutletOptions.Supply = 0;
  });
  w.Text1[13].SetText("6");
  ASSERT_EQ(w.FGErgebnis.Row(), 2);
  PrintSheet(w);
  const std::vector<std::string> lines = SheetLines();
  EXPECT_TRUE(HasLine(lines, In + "Auslegung für Abluft:"));
  EXPECT_TRUE(HasLine(lines, In + "Anzahl         : 6"));  // no layout in parentheses
  for (const std::string& l : lines)
    for (const char* part : {"Raumlaenge", "Abstand", "Wandabstand", "Aufenthaltszone", "Temperatur", "Restgeschw."})
      EXPECT_EQ(l.find(part), std::string::npos) << l;
  for (const gfx::DrawOp& op : OnlyPage().ops)
    EXPECT_TRUE(op.kind == gfx::DrawOp::Kind::Text || op.kind == gfx::DrawOp::Kind::Picture) << int(op.kind);
  // A short sheet: the price block still starts at 155/300 of the height.
  const gfx::Printer& p = gfx::CurrentPrinter();
  const gfx::DrawOp* price = FindText(OnlyPage(), "Preis nach ");
  ASSERT_NE(price, nullptr);
  EXPECT_GE(price->dy1, p.ScaleHeight() * 155 / 300);
  EXPECT_LT(price->dy1, p.ScaleHeight() * 155 / 300 + price->dy2 - price->dy1);
}

TEST_F(SheetTest, OneOutletHasNoSpacingLinesAndNoMiddleVelocity) {
  ARX& w = Sheet(kProject, 1, 1);
  PrintSheet(w);
  const std::vector<std::string> lines = SheetLines();
  EXPECT_TRUE(HasLine(lines, In + "Anzahl         : 1"));
  EXPECT_TRUE(HasLine(lines, In + "Wandabstand A       : 1.00 m"));
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("Abstand A  "), std::string::npos) << l;
    EXPECT_EQ(l.find("Abstand B  "), std::string::npos) << l;
    EXPECT_EQ(l.find("Restgeschw. Mitte"), std::string::npos) << l;
  }
  EXPECT_TRUE(HasLine(lines, In + LngTextPadded("sorVWA", 30) + ": 0.12 m/s"));
}

TEST_F(SheetTest, TemperatureZeroAndDamperAndColourLines) {
  struct Case {
    const char* temp;
    std::int16_t damper, closed;
    bool tempLine;
    const char* damperLine;
  } cases[] = {
      {"0", 0, 0, false, nullptr},
      {"", -1, -1, false, "Drosselklappe       : geschlossen"},
      {"2.5", -1, 0, true, "Drosselklappe       : offen"},
  };
  ARX& w = Sheet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.temp);
    jobs.clear();
    w.Text1[13].SetText(c.temp);
    OutletOptions.Damper = c.damper;
    OutletOptions.DamperClosed = c.closed;
    PrintSheet(w);
    const std::vector<std::string> lines = SheetLines();
    EXPECT_EQ(HasLine(lines, In + "Temperaturdifferenz : -" + w.Text1[13].Text() + " K"), c.tempLine);
    bool anyDamper = false;
    for (const std::string& l : lines) anyDamper = anyDamper || l.find("Drosselklappe") != std::string::npos;
    EXPECT_EQ(anyDamper, c.damperLine != nullptr);
    if (c.damperLine) {
      EXPECT_TRUE(HasLine(lines, In + c.damperLine));
    }
  }
}

TEST_F(SheetTest, ColourLinesNameTheFrontOptionAndTheBoxListEntry) {
  ARX& w = Sheet();
  OutletOptions.FrontColourKind = 2;  // priced as kind 1 for this type
  OutletOptions.FrontRal = 3020;
  w.imgCmbRAL.SetVisible(false);
  OutletOptions.BoxColourKind = 2;
  OutletOptions.BoxRal = 9010;
  w.imgcmbKastRal.SetVisible(true);
  PrintSheet(w);
  const std::vector<std::string> lines = SheetLines();
  EXPECT_TRUE(HasLine(lines, In + "Frontplatte    : " + FrontOptionText(PriceColumn(2, -1, TypeSelection.TypeId))));
  for (const std::string& l : lines) EXPECT_EQ(l.find("3020"), std::string::npos) << l;  // its RAL box is hidden
  EXPECT_TRUE(HasLine(lines, In + "Kasten         : " + w.cboKasFarb.List(2)));
  EXPECT_TRUE(HasLine(lines, vb::RTrim(In + vb::Space(17) + "9010 " + w.imgcmbKastRal.Text())));
}

TEST_F(SheetTest, LoadedPositionAddsNumberFreeTextAndPath) {
  ARX& w = Sheet();
  gLoadingPosition = true;
  gPositionSection = "ARX000";
  PrintSheet(w);
  const std::vector<std::string> lines = SheetLines();
  EXPECT_TRUE(HasLine(lines, In + "Positionsnummer     : 01.001"));
  // The free text comes before the price, the path after the price mode.
  const gfx::DrawOp* text1 = FindText(OnlyPage(), "Zeile eins");
  const gfx::DrawOp* text2 = FindText(OnlyPage(), "Zeile zwei");
  const gfx::DrawOp* price = FindText(OnlyPage(), "Preis nach ");
  const gfx::DrawOp* path = FindText(OnlyPage(), "PROJEKT.VYD");
  ASSERT_TRUE(text1 && text2 && price && path);
  EXPECT_EQ(text1->text, In + "Zeile eins des Textes");
  EXPECT_EQ(text2->text, In + "Zeile zwei");
  EXPECT_LT(text2->dy1, price->dy1);
  EXPECT_GT(path->dy1, price->dy1);
  EXPECT_EQ(path->text, In + gProjectFile);
  gLoadingPosition = false;
}

TEST_F(SheetTest, ProjectPathBreaksAtFolderSeparators) {
  // 88 characters a line: pieces of at most 76 that end at a separator
  // past the middle of the line; without one past it, 76 characters.
  const std::string a = "C:\\Projekte\\2026\\" + std::string(50, 'a') + "\\";  // separator at 68
  const std::string tail = std::string(20, 'b') + "\\PROJEKT.VYD";
  EXPECT_EQ(arxprint::SheetPathPieces(a + tail, 88), (std::vector<std::string>{a, tail}));
  // The rest fits, but its last separator lies past the middle: cut there.
  const std::string b = "C:\\" + std::string(60, 'b') + "\\PROJEKT.VYD";
  EXPECT_EQ(arxprint::SheetPathPieces(b, 88), (std::vector<std::string>{vb::Left(b, 64), "PROJEKT.VYD"}));
  const std::string noBreak = "C:\\" + std::string(100, 'x');
  EXPECT_EQ(arxprint::SheetPathPieces(noBreak, 88),
            (std::vector<std::string>{vb::Left(noBreak, 76), vb::Mid(noBreak, 77)}));
  // A separator before the middle does not count: 76 characters.
  const std::string early = "/home/" + std::string(100, 'y');
  EXPECT_EQ(arxprint::SheetPathPieces(early, 88)[0], vb::Left(early, 76));
  EXPECT_EQ(arxprint::SheetPathPieces("", 88), std::vector<std::string>{});
}

TEST_F(SheetTest, ProductPictureIsPaintedIntoItsBox) {
  std::filesystem::create_directories(dir / "IMAGES");
  std::filesystem::copy_file(SUITE_DATA_DIR "/IMAGES/XBQ0.JPG", dir / "IMAGES/XBQ0.JPG");
  ARX& w = Sheet();
  PrintSheet(w);
  const gfx::Printer& p = gfx::CurrentPrinter();
  std::vector<const gfx::DrawOp*> pictures;
  for (const gfx::DrawOp& op : OnlyPage().ops)
    if (op.kind == gfx::DrawOp::Kind::Picture) pictures.push_back(&op);
  ASSERT_EQ(pictures.size(), 1u);  // the variant picture XBQ0_K1 is not there
  const double W = p.ScaleWidth(), H = p.ScaleHeight();
  const double maxW = vb::IntDiv(vb::CLng(W * 55), 210);
  EXPECT_DOUBLE_EQ(pictures[0]->x1, W * 15 / 21);
  EXPECT_DOUBLE_EQ(pictures[0]->y1, H * 5 / 30);
  // A square picture in the box of 55 x 55 nominal units: as wide as it.
  EXPECT_DOUBLE_EQ(pictures[0]->x2 - pictures[0]->x1, maxW);
  EXPECT_DOUBLE_EQ(pictures[0]->y2 - pictures[0]->y1, maxW);
  EXPECT_LE(maxW, vb::IntDiv(vb::CLng(H * 55), 300));
}

TEST_F(SheetTest, TypeNumberBeyondTheTypeRangeGetsNoPictureOfAnotherType) {
  std::filesystem::create_directories(dir / "IMAGES");
  std::filesystem::copy_file(SUITE_DATA_DIR "/IMAGES/XBQ0.JPG", dir / "IMAGES/XBQ0.JPG");
  ARX& w = Sheet(kProject, 2, 3, [](ARX& w) { w.Text2[2].SetText(""); });  // no plan
  w.FGErgebnis.SetTextMatrix(2, rcTyp, "65543");                            // 7 + 65536
  PrintSheet(w);
  for (const gfx::DrawOp& op : OnlyPage().ops) EXPECT_NE(op.kind, gfx::DrawOp::Kind::Picture);
  EXPECT_NE(FindText(OnlyPage(), "Produkt"), nullptr);
}

TEST_F(SheetTest, WidePictureKeepsItsAspectAndLowerCaseNamesAreLeftOut) {
  std::filesystem::create_directories(dir / "IMAGES");
  gfx::SavePicturePng(gfx::SolidPicture(200, 100, 0x808080), dir / "IMAGES/XBQ0_K1.JPG");
  gfx::SavePicturePng(gfx::SolidPicture(100, 100, 0x808080), dir / "IMAGES/xbq0.jpg");
  ARX& w = Sheet();
  PrintSheet(w);
  const gfx::Printer& p = gfx::CurrentPrinter();
  std::vector<const gfx::DrawOp*> pictures;
  for (const gfx::DrawOp& op : OnlyPage().ops)
    if (op.kind == gfx::DrawOp::Kind::Picture) pictures.push_back(&op);
  ASSERT_EQ(pictures.size(), 1u);
  const double W = p.ScaleWidth(), H = p.ScaleHeight();
  const double maxW = vb::IntDiv(vb::CLng(W * 55), 210);
  EXPECT_DOUBLE_EQ(pictures[0]->y1, H * 11 / 30);  // the variant picture's place
  EXPECT_DOUBLE_EQ(pictures[0]->x2 - pictures[0]->x1, maxW);
  EXPECT_DOUBLE_EQ(pictures[0]->y2 - pictures[0]->y1, std::floor(maxW / 2));
  EXPECT_NE(FindText(OnlyPage(), "Produkt"), nullptr);  // the text is printed all the same
}

// ---- The room plan ------------------------------------------------------

struct PlanOps {
  std::vector<std::pair<double, double>> outlets;  // box centres, device twips
  std::vector<std::array<double, 4>> dotted;
  std::vector<std::array<double, 4>> solid;
};

PlanOps Plan(const gfx::PrintedPage& page) {
  PlanOps plan;
  for (const gfx::DrawOp& op : page.ops) {
    if (op.kind == gfx::DrawOp::Kind::Box) plan.outlets.push_back({(op.x1 + op.x2) / 2, (op.y1 + op.y2) / 2});
    if (op.kind == gfx::DrawOp::Kind::Line) {
      (op.pen.drawStyle == gfx::vbDot ? plan.dotted : plan.solid).push_back({op.x1, op.y1, op.x2, op.y2});
    }
  }
  return plan;
}

std::pair<double, double> At(double x, double y) { return {ZEICHNEN::WorldToX(x), ZEICHNEN::WorldToY(y)}; }
std::array<double, 4> From(double x1, double y1, double x2, double y2) {
  return {double(ZEICHNEN::WorldToX(x1)), double(ZEICHNEN::WorldToY(y1)), double(ZEICHNEN::WorldToX(x2)),
          double(ZEICHNEN::WorldToY(y2))};
}
bool HasSolidFrom(const PlanOps& plan, double x, double y) {
  const auto [px, py] = At(x, y);
  for (const auto& l : plan.solid)
    if (l[0] == px && l[1] == py) return true;
  return false;
}

TEST_F(SheetTest, PlanOfATwoByThreeLayoutWithAllDimensions) {
  ARX& w = Sheet(kProject, 2, 3);
  PrintSheet(w);
  const gfx::Printer& p = gfx::CurrentPrinter();
  const PlanOps plan = Plan(OnlyPage());
  const auto& f = ZEICHNEN::DrawingFrame;
  EXPECT_DOUBLE_EQ(f.WorldMinX, 0);
  EXPECT_DOUBLE_EQ(f.WorldMaxX, 6);
  EXPECT_DOUBLE_EQ(f.WorldMaxY, 6);
  // The outlets column after column: WB + i A, WA + j B.
  const std::vector<std::pair<double, double>> expected{At(1.5, 1), At(1.5, 3), At(1.5, 5),
                                                        At(4.5, 1), At(4.5, 3), At(4.5, 5)};
  EXPECT_EQ(plan.outlets, expected);
  // Dotted lines from the outlets to the walls for WA, WB, B and A.
  const std::vector<std::array<double, 4>> dotted{From(1.5, 1, 0, 1), From(1.5, 1, 1.5, 0), From(1.5, 3, 0, 3),
                                                  From(4.5, 1, 4.5, 0)};
  EXPECT_EQ(plan.dotted, dotted);
  // u = 0.06: the room dimensions 0.18 m outside the room.
  EXPECT_TRUE(HasSolidFrom(plan, 0, -0.18));
  EXPECT_TRUE(HasSolidFrom(plan, 6, -0.18));
  EXPECT_TRUE(HasSolidFrom(plan, -0.18, 6));
  EXPECT_TRUE(HasSolidFrom(plan, 0.06, 1));  // the WA dimension u inside the wall
  // The plan begins below the text, in the lower half of the page.
  const gfx::DrawOp* mode = FindText(OnlyPage(), PriceModeText());
  ASSERT_NE(mode, nullptr);
  EXPECT_GT(f.DeviceTop, mode->dy2);
  EXPECT_GT(f.DeviceTop, vb::IntDiv(vb::CLng(p.ScaleHeight()), 2));
}

// The coordinates of the lines a dimension of the plan is drawn with, in
// the frame of the plan last set up.
std::vector<std::array<double, 4>> DimensionStrokes(const gfx::Printer& p, const ZEICHNEN::DimensionLine& d,
                                                    double h) {
  gfx::Surface scratch;
  scratch.SetDeviceSize(p.DeviceWidth(), p.DeviceHeight());
  ZEICHNEN::DrawDimension(scratch, d, h);
  std::vector<std::array<double, 4>> lines;
  for (const gfx::DrawOp& op : scratch.Ops())
    if (op.kind == gfx::DrawOp::Kind::Line) lines.push_back({op.x1, op.y1, op.x2, op.y2});
  return lines;
}

bool Contains(const std::vector<std::array<double, 4>>& all, const std::vector<std::array<double, 4>>& part) {
  return !part.empty() && std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

TEST_F(SheetTest, RoomDimensionsAreLabelledWithTheSidesInTheirShortestForm) {
  std::filesystem::copy_file(SUITE_DATA_DIR "/STD.VGF", dir / "STD.VGF");  // labels get their strokes
  ARX& w = Sheet(kProject, 2, 3, [](ARX& w) { w.Text2[0].SetText("7.5"); });
  PrintSheet(w);
  const gfx::Printer& p = gfx::CurrentPrinter();
  const PlanOps plan = Plan(OnlyPage());
  const double u = 0.075;  // a hundredth of the longer side
  // With the user's decimal mark and no sign place.
  EXPECT_TRUE(Contains(plan.solid, DimensionStrokes(p, {0, -3 * u, 7.5, -3 * u, "Ra = 7,5"}, 0.9 * u)));
  EXPECT_TRUE(Contains(plan.solid, DimensionStrokes(p, {-3 * u, 6, -3 * u, 0, "Rb = 6"}, 0.9 * u)));
  EXPECT_TRUE(Contains(plan.solid, DimensionStrokes(p, {u, 1, u, 0, "WA"}, 0.85 * u)));
  EXPECT_TRUE(Contains(plan.solid, DimensionStrokes(p, {1.5, u, 4.5, u, "A"}, 0.85 * u)));
  for (const char* wrong : {"Ra =  7,5", "Ra = 7.5", "Ra = 7,50"})
    EXPECT_FALSE(Contains(plan.solid, DimensionStrokes(p, {0, -3 * u, 7.5, -3 * u, wrong}, 0.9 * u))) << wrong;
}

TEST_F(SheetTest, PlanOfOneOutletHasNoSpacingDimensions) {
  ARX& w = Sheet(kProject, 1, 1);
  w.FGErgebnis.SetTextMatrix(2, rcWA, "1.5");
  w.FGErgebnis.SetTextMatrix(2, rcWB, "2");
  PrintSheet(w);
  const PlanOps plan = Plan(OnlyPage());
  EXPECT_EQ(plan.outlets, (std::vector<std::pair<double, double>>{At(2, 1.5)}));
  EXPECT_EQ(plan.dotted, (std::vector<std::array<double, 4>>{From(2, 1.5, 0, 1.5), From(2, 1.5, 2, 0)}));
}

TEST_F(SheetTest, EmptyNumberCellDrawsTheOutlineAlone) {
  ARX& w = Sheet();
  w.FGErgebnis.SetTextMatrix(2, rcNum, "");
  PrintSheet(w);
  const PlanOps plan = Plan(OnlyPage());
  EXPECT_TRUE(plan.outlets.empty());
  EXPECT_TRUE(plan.dotted.empty());
  EXPECT_EQ(plan.solid.size(), 5u);  // the thick outline, closed
  EXPECT_EQ(plan.solid.front(), From(0, 0, 0, 0));
}

TEST_F(SheetTest, NoRoomHeightNoPlan) {
  ARX& w = Sheet(kProject, 2, 3, [](ARX& w) { w.Text2[2].SetText(""); });
  PrintSheet(w);
  const PlanOps plan = Plan(OnlyPage());
  EXPECT_TRUE(plan.solid.empty());
  EXPECT_TRUE(plan.outlets.empty());
}

// ---- Errors -------------------------------------------------------------

TEST_F(SheetTest, NoSelectedRowShowsTheHintAndPrintsNothing) {
  ARX& w = Sheet();
  w.FGErgebnis.SetRow(1);
  ui::TestFrontEnd().ExpectMsgBox("Keine Zeile");
  PrintSheet(w);
  EXPECT_TRUE(jobs.empty());
  EXPECT_TRUE(Pdfs().empty());
  EXPECT_TRUE(w.cmdPrint.Enabled());
}

TEST_F(SheetTest, ErrorInTheMiddleOfTheTextCancelsTheWholeSheet) {
  // A surcharge date that is no date fails the price mode line.
  PriceListWith("NEUER_TZ=5\r\nTZ_DATUM=ab.cd.efgh\r\n");
  ARX& w = Sheet();
  ui::TestFrontEnd().ExpectMsgBox("Druckfehler:\r\n\"");
  PrintSheet(w);
  const ui::ShownBox& box = ui::TestFrontEnd().Shown().back();
  EXPECT_EQ(box.title, "Warnung");
  EXPECT_EQ(box.style, ui::vbExclamation);
  EXPECT_EQ(box.prompt.back(), '"');
  EXPECT_TRUE(jobs.empty());
  EXPECT_TRUE(Pdfs().empty());
  const gfx::Printer& p = gfx::CurrentPrinter();
  EXPECT_FALSE(p.JobStarted());
  EXPECT_TRUE(p.CurrentPage().ops.empty());
  EXPECT_TRUE(w.cmdPrint.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
}

TEST_F(SheetTest, PrinterThatFailsAtTheEndShowsOneMessage) {
  gfx::SetQueuesForTesting({"Laser"}, "Laser");
  gfx::SetLpCommandForTesting({"false"});
  ARX& w = Sheet();
  ui::TestFrontEnd().ExpectMsgBox("Druckfehler:");
  PrintSheet(w);
  EXPECT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  EXPECT_FALSE(gfx::CurrentPrinter().JobStarted());
  EXPECT_TRUE(w.cmdPrint.Enabled());
  EXPECT_EQ(w.MousePointer(), 1);
}

TEST_F(SheetTest, LayoutThatPlacesMoreOutletsThanTheRowCountsIsAPrintError) {
  ARX& w = Sheet(kProject, 2, 3);
  w.FGErgebnis.SetTextMatrix(2, rcNum, "4");
  ui::TestFrontEnd().ExpectMsgBox("Druckfehler:");
  PrintSheet(w);
  EXPECT_TRUE(jobs.empty());
  EXPECT_FALSE(gfx::CurrentPrinter().JobStarted());
}

// The sheet of the demonstration project's stored outlet with the shipped
// language file: the project's contact says "Tel." and "Fax" itself, so
// its label says it once, as on the sheets of the other programs.
class ShippedTextsSheetTest : public ArxPrintTest {
 protected:
  void SetUp() override {
    ArxPrintTest::SetUp();
    UseShippedDemo(true);
  }
};

TEST_F(ShippedTextsSheetTest, TheDemoSheetNamesTheContactUnderOneLabel) {
  ARX& w = Start();
  ASSERT_NO_FATAL_FAILURE(LoadStoredPosition(w, "ARX000"));
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_GE(jobs[0].size(), 1u);
  const std::vector<std::string> lines = Lines(jobs[0][0], Cell(jobs[0][0], 10));
  EXPECT_TRUE(HasLine(lines, "      Kontakt:    Tel. 01234 5678-0, Fax 01234 5678-99"));
  for (const std::string& l : lines) EXPECT_EQ(l.find("Tel./Fax"), std::string::npos) << l;
}

}  // namespace
