// The printed data sheet, read back from the printer's recording as text
// at character columns: the head with the project's data, the type line of
// a combination with its blade bearing, the options, dimensions and
// performance, the parts that belong to a loaded position only while the
// sheet shows it, the wall block and drawing of a wall module, the guard,
// the status line and the failure path.
#include "louvre/window/LVX_Sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <string>
#include <vector>

#include "foundation/ListPrint.h"
#include "foundation/ListPrint_testutil.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/StrokeFont.h"
#include "foundation/modDruck.h"
#include "foundation/modIniIO.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/PriceList.h"
#include "louvre/model/SizeSeries.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/os.h"
#include "platform/os_testutil.h"
#include "platform/printer.h"
#include "platform/printer_testutil.h"
#include "platform/scripted_frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "testsupport/testutil.h"

namespace {

using lvx::DataSheet;

const char* kVtmLanguage = "[de]\r\nNETTO=Nettopreise\r\nNETTOTZ1=Netto, ab %d Zuschlag %n %\r\n";

class PrintWindow : public ui::Form {
 public:
  PrintWindow() : Form("PrintWindow") {}
  ui::CommandButton cmdPrint{this, "cmdPrint", {.caption = "Drucken"}};
  ui::Label lblStatus{this, "lblStatus"};
};

class SheetTest : public ::testing::Test, protected listprinttest::PrintRecording {
 protected:
  void SetUp() override {
    lvx::ResetLouvreSelection();
    SetLanguage("de", SUITE_DATA_DIR "/LVXDIM.LNG");
    dir.Write("VTM_DIM.LNG", kVtmLanguage);
    std::filesystem::copy_file(SUITE_DATA_DIR "/STD.VGF", dir / "STD.VGF");
    os::SetAppForTesting(dir.path(), "LVXDIM");
    LoadStrokeFont();
    PriceList("");
    gProjectFile = dir.Write("PROJEKT.VYD",
                             "[ABOUT]\r\nPRO-NR=P-17\r\nPRO-NAME=Rathaus\r\nLV-NR=4\r\nLV-NAME=Lueftung\r\n"
                             "KUNDE0=Firma Muster\r\nKUNDE1=Hauptstr. 1\r\nTELFAX=0711 123\r\nCLERC=Frau B\r\n"
                             "[LVX003]\r\nPosition=01.010^N\r\nTyp=QYK\r\nBm=1000\r\nHm=510\r\n"
                             "[LVX003T1]\r\n|Erste Zeile\r\n|Zweite Zeile\r\n");
    IniReload(gProjectFile);
    StartRecording(dir.Mkdir("pdf"));
    listprint::SetSheetObserverForTesting(JobKeeper());
  }
  void TearDown() override {
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
    ui::TestFrontEnd().Reset();
    listprint::SetSheetObserverForTesting({});
    StopRecording();
    gIniFlush(gProjectFile);
    gProjectFile.clear();
    lvx::PriceListInfo = {};
    gPriceFile.clear();
    os::SetAppForTesting("", "");
    SetLanguage("", "");
    lvx::ResetLouvreSelection();
  }
  void PriceList(const std::string& extra) {
    const std::string path =
        dir.Write("PLTEST.DAT", "[GLOBAL]\r\nTITEL=Testliste 2026\r\nEINHEIT=EUR\r\nFAKTOR=100\r\n" + extra);
    IniReload(path);
    lvx::SetPriceFile(path);
  }
  // A damper QYK with a spring return actuator, 1000 x 510.
  static DataSheet Damper() {
    lvx::LouvreSelectionRecord& s = lvx::LouvreSelection;
    s.DimGroup = lvx::kGroupDamper;
    s.DamperType = 5;
    s.Actuator = "F";
    s.Width = 1000;
    s.Height = 510;
    DataSheet d;
    d.SelectedRow = 2;
    d.Results = {"2000", "12", "1,1", "<20", "0,45", "1000", "510"};
    d.Length = "180";
    d.Price = "456,78";
    d.BladeBearingText = "Lagerung M";
    d.LwaNote = "Lwa";
    return d;
  }
  std::vector<std::string> PrintedLines(const DataSheet& d) {
    jobs.clear();
    lvx::PrintDataSheet(gfx::CurrentPrinter(), d);
    if (jobs.size() != 1 || jobs[0].size() != 1) {
      ADD_FAILURE() << "one job of one page";
      return {};
    }
    const gfx::PrintedPage& page = jobs[0][0];
    return printtest::Lines(page, printtest::CellWidth(page, 10),
                            [](const gfx::DrawOp& op) { return op.font.size == 10; });
  }
  static int SheetWidth() {
    gfx::Printer& p = gfx::CurrentPrinter();
    p.SetFontName("Courier New");
    p.SetFontSize(10);
    return vb::CInt(p.ScaleWidth() / p.TextWidth("W") - 1 - 8);
  }
  static int IndexOf(const std::vector<std::string>& lines, const std::string& part) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  // The type's text from its label's line and the lines under it that
  // continue it, without blanks.
  static std::string TypeLines(const std::vector<std::string>& lines) {
    const int first = IndexOf(lines, "        " + LngTextPadded("shoTyp", 25) + ": ");
    if (first < 0) return "<no type line>";
    std::string joined;
    for (int i = first; i < static_cast<int>(lines.size()) && vb::Len(lines[i]) > 35 &&
                        (i == first || vb::Left(lines[i], 35) == vb::Space(35));
         ++i)
      joined += vb::Mid(lines[i], 36);
    return vb::Replace(joined, " ", "");
  }
  static std::string Value(const char* key, const std::string& v) {
    return "        " + LngTextPadded(key, 25) + ": " + v;
  }
  testsupport::TempDir dir{"lvxsheet"};
};

TEST_F(SheetTest, TheHeadTheTypeItsOptionsAndTheValuesStandInTheirColumns) {
  const std::vector<std::string> lines = PrintedLines(Damper());
  const int W = SheetWidth();
  ASSERT_GE(lines.size(), 10u);
  const std::string date = "05. März 2026";
  EXPECT_EQ(lines[0], vb::Space(W - vb::Len(date)) + date);
  // The project block in two columns: the labels as wide as the longest
  // and a blank, the values behind them, the names of project, bill of
  // quantities and customer under each other behind their numbers.
  EXPECT_EQ(lines[1], "        Projekt:    P-17 Rathaus");
  EXPECT_EQ(lines[2], "        LV:         4    Lueftung");
  EXPECT_EQ(lines[3], "        Kunde:           Firma Muster");
  EXPECT_EQ(lines[4], vb::Space(25) + "Hauptstr. 1");
  EXPECT_EQ(lines[5], "        Kontakt:    0711 123");
  EXPECT_EQ(lines[6], "        Bearbeiter: Frau B");
  EXPECT_EQ(lines[7], Value("shoTyp", LngText("QYK")));
  // The actuator text behind its label.
  EXPECT_EQ(lines[8], Value("prnAntriebe", lvx::ActuatorText("F")));
  EXPECT_NE(IndexOf(lines, Value("sorBm", "  1000 mm")), -1);
  EXPECT_NE(IndexOf(lines, Value("sorHm", "   510 mm")), -1);
  EXPECT_NE(IndexOf(lines, Value("sorLm", "   180 mm")), -1);
  EXPECT_NE(IndexOf(lines, Value("sorVol", "  2000 m³/h")), -1);
  EXPECT_NE(IndexOf(lines, Value("sordP", "    12 Pa")), -1);
  EXPECT_NE(IndexOf(lines, Value("sorva", "   1,1 m/s")), -1);
  EXPECT_NE(IndexOf(lines, Value("sorLW", "   <20 dB(A) (Lwa)")), -1);
  EXPECT_NE(IndexOf(lines, "        Preis nach Testliste 2026: 456,78 EUR"), -1);
  EXPECT_NE(IndexOf(lines, "        Nettopreise"), -1);
  // No position was loaded: no position line, no text, no path.
  EXPECT_EQ(IndexOf(lines, LngTextPadded("shoPOS", 25)), -1);
  EXPECT_EQ(IndexOf(lines, "Erste Zeile"), -1);
  EXPECT_EQ(IndexOf(lines, "PROJEKT.VYD"), -1);
  // The foot: the supplier's line and the catalogue note in 8 points.
  const gfx::PrintedPage& page = jobs[0][0];
  EXPECT_NE(printtest::FindText(page, lvx::kSheetFooter), nullptr);
  const gfx::DrawOp* see = printtest::FindText(page, "Technische Daten siehe Katalog");
  ASSERT_NE(see, nullptr);
  EXPECT_EQ(see->font.size, 8);
}

// The labels taken from the window's captions put their colon in the same
// column as the labels of the values.
TEST_F(SheetTest, EveryOptionLabelHasItsColonInTheValuesColumn) {
  DataSheet d = Damper();
  lvx::LouvreSelection.SpecialColour = true;
  lvx::LouvreSelection.RalNumber = 9010;
  d.RalColourText = "Reinweiß";
  d.MountingText = "Anbauteile M";
  lvx::LouvreSelection.Mounting = 1;
  const std::vector<std::string> lines = PrintedLines(d);
  int seen = 0;
  for (const char* key : {"lblLamSt", "lblLamLag", "lblAnbaut", "lblSoFarb", "lblLuRi"}) {
    const int at = IndexOf(lines, "        " + LngText(key));
    if (at < 0) continue;
    ++seen;
    EXPECT_EQ(lines[static_cast<size_t>(at)].find(':'), 8u + 25u) << lines[static_cast<size_t>(at)];
  }
  EXPECT_GE(seen, 3);
}

TEST_F(SheetTest, ACombinationWithDamperType5EndsItsTypeLineWithTheBladeBearingSuffix) {
  DataSheet d = Damper();
  lvx::LouvreSelectionRecord& s = lvx::LouvreSelection;
  s.DimGroup = lvx::kGroupCombination;
  s.LouvreType = 1;
  for (const auto& [bearing, opposed, suffix] :
       {std::tuple{1, true, " - M180G"}, std::tuple{0, false, " - N180"}}) {
    s.BladeBearing = bearing;
    s.OpposedBlades = opposed;
    ASSERT_NE(lvx::OrderCode().find(std::string(suffix) + "-1000-510-"), std::string::npos) << lvx::OrderCode();
    // The names as the language file has them, joined by its "mit".
    const std::string name = std::string("W Wetterschutzgitter mit QYK Jalousieklappe") + suffix;
    EXPECT_EQ(lvx::SheetTypeText(), name);
    const std::vector<std::string> lines = PrintedLines(d);
    // The option lines that follow under the type continue it.
    EXPECT_EQ(TypeLines(lines).rfind(vb::Replace(name, " ", ""), 0), 0u) << TypeLines(lines);
    // The louvre group's line: the sizes with the combination's additions.
    EXPECT_NE(IndexOf(lines, "        " + LngTextPadded("tabWSG", 25) + ":  (1100 mm * 603 mm)"), -1);
  }
  // Both pictures side by side, meeting at 170/210 of the width.
  const gfx::Picture picture = gfx::SolidPicture(4, 2, 0xFF0000);
  d.LouvrePicture = {&picture, 1200, 600};
  d.DamperPicture = {&picture, 600, 600};
  const std::vector<std::string> pictured = PrintedLines(d);
  std::vector<const gfx::DrawOp*> pictures;
  for (const gfx::DrawOp& op : jobs[0][0].ops)
    if (op.kind == gfx::DrawOp::Kind::Picture) pictures.push_back(&op);
  ASSERT_EQ(pictures.size(), 2u);
  const double meet = gfx::CurrentPrinter().ScaleWidth() * 170 / 210;
  EXPECT_NEAR(pictures[0]->x1, meet, 0.5);                // the louvre's left edge
  EXPECT_NEAR(pictures[1]->x1 + (pictures[1]->x2 - pictures[1]->x1), meet, 1.5);  // the damper's right edge
  // A 2:1 louvre picture in a box of 45/210 of the width keeps its shape.
  EXPECT_NEAR((pictures[0]->x2 - pictures[0]->x1) / (pictures[0]->y2 - pictures[0]->y1), 2.0, 0.01);
  // The type's name is wrapped before the damper picture, not run under it.
  const gfx::PrintedPage& page = jobs[0][0];
  const double cell = printtest::CellWidth(page, 10);
  for (const gfx::DrawOp* op : printtest::Texts(page)) {
    if (op->font.size != 10 || op->dy2 <= pictures[1]->y1 || op->dy1 >= pictures[1]->y2) continue;
    EXPECT_LE(op->dx1 + cell * vb::Len(vb::RTrim(op->text)), pictures[1]->x1) << op->text;
  }
  EXPECT_EQ(TypeLines(pictured).rfind(vb::Replace("W Wetterschutzgitter mit QYK Jalousieklappe - N180", " ", ""), 0), 0u)
      << TypeLines(pictured);
}

TEST_F(SheetTest, TheActuatorTextIsWrappedBeforeTheDamperPictureBesideIt) {
  DataSheet d = Damper();
  lvx::LouvreSelection.Actuator = "QV1";  // the longest of the shipped actuator texts
  const gfx::Picture picture = gfx::SolidPicture(4, 3, 0xFF0000);
  d.DamperPicture = {&picture, 800, 600};
  const std::vector<std::string> lines = PrintedLines(d);
  const gfx::PrintedPage& page = jobs[0][0];
  const gfx::DrawOp* pic = nullptr;
  for (const gfx::DrawOp& op : page.ops)
    if (op.kind == gfx::DrawOp::Kind::Picture) pic = &op;
  ASSERT_NE(pic, nullptr);
  const double cell = printtest::CellWidth(page, 10);
  // No text of the sheet at the picture's height runs under it.
  for (const gfx::DrawOp* op : printtest::Texts(page)) {
    if (op->font.size != 10 || op->dy2 <= pic->y1 || op->dy1 >= pic->y2) continue;
    EXPECT_LE(op->dx1 + cell * vb::Len(vb::RTrim(op->text)), pic->x1) << op->text;
  }
  // The whole text, on lines below each other behind the label.
  const int first = IndexOf(lines, LngTextPadded("prnAntriebe", 25) + ": ");
  ASSERT_NE(first, -1);
  std::string joined;
  for (int i = first; i < static_cast<int>(lines.size()) && vb::Len(lines[i]) > 35 &&
                      (i == first || vb::Left(lines[i], 35) == vb::Space(35));
       ++i)
    joined += vb::Mid(lines[i], 36);
  EXPECT_NE(lines[first], Value("prnAntriebe", lvx::ActuatorText("QV1")));  // wrapped
  EXPECT_EQ(vb::Replace(joined, " ", ""), vb::Replace(lvx::ActuatorText("QV1"), " ", ""));
}

// The price list's title of the second sample list leaves no room for the
// price on the line: the price follows whole on the next line, inside the
// line width, instead of running off the page.
TEST_F(SheetTest, APriceThatDoesNotFitBehindALongTitleFollowsOnTheNextLine) {
  const std::string title = "Muster-Preisliste Luftdurchl\xC3\xA4sse 2025 \xE2\x80\x93 Beispiel, keine g\xC3\xBCltigen Preise";
  const std::string path = dir.Write("PLLONG.DAT",  // on disk in Windows-1252
                                      "[GLOBAL]\r\nTITEL=Muster-Preisliste Luftdurchl\xE4sse 2025 \x96 Beispiel, "
                                      "keine g\xFCltigen Preise\r\nEINHEIT=EUR\r\nFAKTOR=100\r\n");
  IniReload(path);
  lvx::SetPriceFile(path);
  ASSERT_EQ(lvx::PriceTitle(), title);
  const std::vector<std::string> lines = PrintedLines(Damper());
  const int W = SheetWidth();
  for (const std::string& line : lines) EXPECT_LE(vb::Len(line), W) << line;
  const int at = IndexOf(lines, "Preis nach Muster-Preisliste");
  const int price = IndexOf(lines, "456,78");
  ASSERT_NE(at, -1);
  ASSERT_GT(price, at);
  EXPECT_EQ(lines[price], "          456,78 EUR");
  std::string head;
  for (int i = at; i < price; ++i) head += (i > at ? " " : "") + vb::Trim(lines[i]);
  EXPECT_EQ(head, "Preis nach " + title + ":");
  // A short title keeps the price on its line.
  PriceList("");
  EXPECT_NE(IndexOf(PrintedLines(Damper()), "        Preis nach Testliste 2026: 456,78 EUR"), -1);
}

TEST_F(SheetTest, AGroupPrintsOnlyItsOwnTypePicture) {
  const gfx::Picture picture = gfx::SolidPicture(2, 2, 0x00FF00);
  for (std::int32_t group : {0, 1}) {
    DataSheet d = Damper();
    lvx::LouvreSelection.DimGroup = group;
    lvx::LouvreSelection.LouvreType = 1;
    d.LouvrePicture = {&picture, 500, 1000};
    d.DamperPicture = {&picture, 700, 500};
    PrintedLines(d);
    int count = 0;
    double width = 0;
    for (const gfx::DrawOp& op : jobs[0][0].ops)
      if (op.kind == gfx::DrawOp::Kind::Picture) ++count, width = op.x2 - op.x1;
    EXPECT_EQ(count, 1) << group;
    const double boxWidth = vb::IntDiv(vb::CLng(gfx::CurrentPrinter().ScaleWidth() * 45), 210);
    // The tall louvre picture is narrower than its box; the wide damper
    // picture fills its width.
    if (group == 1) {
      EXPECT_NEAR(width, boxWidth, 0.5);
    } else {
      EXPECT_LT(width, boxWidth);
    }
  }
}

TEST_F(SheetTest, TheLoadedPositionsNumberTextAndPathOnlyWhileTheSheetShowsIt) {
  EXPECT_TRUE(lvx::SheetShowsLoadedPosition(true, true, false, true));
  EXPECT_FALSE(lvx::SheetShowsLoadedPosition(false, true, false, true));
  EXPECT_FALSE(lvx::SheetShowsLoadedPosition(true, false, false, true));
  EXPECT_FALSE(lvx::SheetShowsLoadedPosition(true, true, true, true));
  EXPECT_FALSE(lvx::SheetShowsLoadedPosition(true, true, false, false));
  EXPECT_TRUE(lvx::SelectedRowIsStoredSize("LVX003", "QYK", "1000", "510"));
  EXPECT_FALSE(lvx::SelectedRowIsStoredSize("LVX003", "QYK", "1200", "510"));
  EXPECT_FALSE(lvx::SelectedRowIsStoredSize("", "", "", ""));

  DataSheet d = Damper();
  d.LoadedSection = "LVX003";
  d.ShowsLoadedPosition = false;  // an unrelated selection after a load
  std::vector<std::string> lines = PrintedLines(d);
  EXPECT_EQ(IndexOf(lines, LngTextPadded("shoPOS", 25)), -1);
  EXPECT_EQ(IndexOf(lines, "Erste Zeile"), -1);
  EXPECT_EQ(IndexOf(lines, "PROJEKT.VYD"), -1);

  d.ShowsLoadedPosition = true;
  lines = PrintedLines(d);
  const int position = IndexOf(lines, LngTextPadded("shoPOS", 25));
  ASSERT_NE(position, -1);
  EXPECT_EQ(lines[static_cast<size_t>(position)], Value("shoPOS", "01.010"));
  EXPECT_EQ(lines[static_cast<size_t>(position) + 1], Value("shoTyp", LngText("QYK")));
  const int text = IndexOf(lines, "Erste Zeile");
  ASSERT_NE(text, -1);
  EXPECT_EQ(lines[static_cast<size_t>(text)], "        Erste Zeile");
  EXPECT_EQ(lines[static_cast<size_t>(text) + 1], "        Zweite Zeile");
  // The path: the folder part on its own line, the file name on the next.
  const std::string folder = vb::Left(gProjectFile, vb::Len(gProjectFile) - vb::Len("PROJEKT.VYD"));
  const std::vector<std::string> pieces = SheetPathPieces(gProjectFile, SheetWidth(), 16);
  ASSERT_FALSE(pieces.empty());
  for (const std::string& piece : pieces) EXPECT_NE(IndexOf(lines, "        " + piece), -1) << piece;
  EXPECT_EQ(pieces.back().find("PROJEKT.VYD") != std::string::npos, true);

  // A loaded position deleted since: no position line, the rest stays.
  IniDeleteKey("LVX003", "Position", gProjectFile);
  lines = PrintedLines(d);
  EXPECT_EQ(IndexOf(lines, LngTextPadded("shoPOS", 25)), -1);
  EXPECT_NE(IndexOf(lines, "PROJEKT.VYD"), -1);
}

TEST_F(SheetTest, TheFrameStandsUnderTheTypeNotUnderItsActuator) {
  DataSheet d = Damper();
  lvx::LouvreSelection.Frame = true;
  const std::vector<std::string> lines = PrintedLines(d);
  const int type = IndexOf(lines, LngTextPadded("shoTyp", 25));
  const int frame = IndexOf(lines, LngText("lblRahmenB"));
  const int actuator = IndexOf(lines, LngTextPadded("prnAntriebe", 25));
  ASSERT_NE(type, -1);
  ASSERT_NE(frame, -1);
  ASSERT_NE(actuator, -1);
  EXPECT_GT(frame, type);
  EXPECT_LT(frame, actuator);
}

TEST_F(SheetTest, AWallModulePrintsTheWallBlockAndTheWallBelowIt) {
  DataSheet d = Damper();
  lvx::LouvreSelection.DimGroup = lvx::kGroupLouvre;
  lvx::LouvreSelection.LouvreType = 1;
  d.WallDesign = true;
  d.Wall.OpeningWidth = "2000";
  d.Wall.OpeningHeight = "1500";
  d.Wall.TotalFlow = "3000";
  d.Wall.NumB.Value = 3;
  d.Wall.NumH.Value = 2;
  lvx::DivideWall(d.Wall);
  ASSERT_TRUE(d.Wall.Drawable());
  d.Summary = {.SoundPower = "40", .Units = "6", .MountingText = "ohne", .FramePlacementText = "am Rahmen"};
  const std::vector<std::string> lines = PrintedLines(d);
  const int across = IndexOf(lines, LngTextPadded("txtAnzB", 25));
  ASSERT_NE(across, -1);
  EXPECT_EQ(lines[static_cast<size_t>(across)], Value("txtAnzB", "     3"));
  EXPECT_LT(across, IndexOf(lines, "Preis nach"));
  EXPECT_GT(across, IndexOf(lines, LngTextPadded("sorLW", 25)));
  // The opening's thick box lies below the resume height of 115/300.
  const gfx::PrintedPage& page = jobs[0][0];
  int boxes = 0;
  for (const gfx::DrawOp& op : page.ops)
    if (op.kind == gfx::DrawOp::Kind::Box && op.pen.drawWidth == 3) {
      ++boxes;
      EXPECT_GT(op.dy1, gfx::CurrentPrinter().ScaleHeight() * 115 / 300 * 0.9);
    }
  EXPECT_EQ(boxes, 1);
  ASSERT_EQ(Pdfs().size(), 1u);
  // The PDF to look at, where one is asked for.
  if (const char* keep = std::getenv("LVX_SHEET_PDF"))
    std::filesystem::copy_file(Pdfs()[0], keep, std::filesystem::copy_options::overwrite_existing);
}

// A combination's sheet holds the most text above its wall: the type
// wrapped before its pictures, the wall block, a long price list title.
// A wide wall, whose width decides the scale, still stands below the
// sheet's last line of text, and its grey gaps inside the opening's box.
TEST_F(SheetTest, AWideWallOfACombinationStandsBelowTheTextWithItsGapsInsideTheOpening) {
  const std::string path = dir.Write("PLLONG.DAT",
                                     "[GLOBAL]\r\nTITEL=Muster-Preisliste Luftdurchl\xE4sse 2025 \x96 Beispiel, "
                                     "keine g\xFCltigen Preise\r\nEINHEIT=EUR\r\nFAKTOR=100\r\n");
  IniReload(path);
  lvx::SetPriceFile(path);
  DataSheet d = Damper();
  lvx::LouvreSelectionRecord& s = lvx::LouvreSelection;
  s.DimGroup = lvx::kGroupCombination;
  s.LouvreType = 1;
  const gfx::Picture picture = gfx::SolidPicture(4, 2, 0xFF0000);
  d.LouvrePicture = {&picture, 1200, 600};
  d.DamperPicture = {&picture, 600, 600};
  d.WallDesign = true;
  d.Summary = {.SoundPower = "40", .Units = "6", .MountingText = "ohne", .FramePlacementText = "am Rahmen"};
  for (const auto& [width, height] : {std::pair{"4000", "1000"}, std::pair{"2000", "1500"}, std::pair{"1200", "2400"}}) {
    SCOPED_TRACE(std::string(width) + " x " + height);
    d.Wall = {};
    d.Wall.OpeningWidth = width;
    d.Wall.OpeningHeight = height;
    d.Wall.TotalFlow = "3000";
    d.Wall.NumB.Value = 2;
    d.Wall.NumH.Value = 1;
    lvx::DivideWall(d.Wall);
    ASSERT_TRUE(d.Wall.Drawable());
    const std::vector<std::string> before = Pdfs();
    PrintedLines(d);
    ASSERT_EQ(jobs.size(), 1u);
    const gfx::PrintedPage& page = jobs[0][0];
    // The wall is what the sheet draws last, from its first grey gap or
    // its opening's thick box on.
    size_t first = page.ops.size();
    const gfx::DrawOp* opening = nullptr;
    std::vector<const gfx::DrawOp*> gaps;
    for (size_t i = 0; i < page.ops.size(); ++i) {
      const gfx::DrawOp& op = page.ops[i];
      if (op.kind == gfx::DrawOp::Kind::FilledBox && op.colour == 0xC0C0C0) {
        gaps.push_back(&op);
        first = std::min(first, i);
      }
      if (op.kind == gfx::DrawOp::Kind::Box && op.pen.drawWidth == 3) {
        opening = &op;
        first = std::min(first, i);
      }
    }
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(gaps.empty());
    double top = 1e18;
    for (size_t i = first; i < page.ops.size(); ++i)
      if (page.ops[i].kind != gfx::DrawOp::Kind::Text) top = std::min({top, page.ops[i].dy1, page.ops[i].dy2});
    double textBottom = 0;
    for (const gfx::DrawOp* op : printtest::Texts(page))
      if (op->font.size == 10 && !vb::Trim(op->text).empty()) textBottom = std::max(textBottom, op->dy2);
    EXPECT_GT(top, textBottom);
    const double left = std::min(opening->dx1, opening->dx2), right = std::max(opening->dx1, opening->dx2);
    const double upper = std::min(opening->dy1, opening->dy2), lower = std::max(opening->dy1, opening->dy2);
    for (const gfx::DrawOp* gap : gaps) {
      EXPECT_GE(std::min(gap->dx1, gap->dx2), left);
      EXPECT_LE(std::max(gap->dx1, gap->dx2), right);
      EXPECT_GE(std::min(gap->dy1, gap->dy2), upper);
      EXPECT_LE(std::max(gap->dy1, gap->dy2), lower);
    }
    // The sheet to look at, where one is asked for.
    if (const char* keep = std::getenv("LVX_SHEET_PDF"))
      for (const std::string& pdf : Pdfs())
        if (std::find(before.begin(), before.end(), pdf) == before.end())
          std::filesystem::copy_file(pdf, std::string(keep) + "-" + width + "x" + height + ".pdf",
                                     std::filesystem::copy_options::overwrite_existing);
  }
}

TEST_F(SheetTest, TheButtonNamesThePdfInTheStatusLine) {
  PrintWindow w;
  lvx::PrintDataSheetCommand(w, w.cmdPrint, w.lblStatus, Damper());
  ASSERT_EQ(Pdfs().size(), 1u);
  EXPECT_EQ(w.lblStatus.Caption(), "Gedruckt als PDF: " + Pdfs()[0]);
  EXPECT_TRUE(w.cmdPrint.Enabled());
}

TEST_F(SheetTest, WithoutASelectedRowTheNoteShowsAndNothingIsPrinted) {
  PrintWindow w;
  DataSheet d = Damper();
  d.SelectedRow = 1;
  ui::TestFrontEnd().ExpectMsgBox("Bitte zuerst eine Berechnung");
  lvx::PrintDataSheetCommand(w, w.cmdPrint, w.lblStatus, d);
  ExpectNoJobLeft();
  EXPECT_TRUE(w.cmdPrint.Enabled());
}

TEST_F(SheetTest, AnErrorWhilePrintingIsToldAndLeavesNoJob) {
  // A surcharge date whose parts are no numbers fails the price mode line.
  PriceList("NEUER_TZ=5\r\nTZ_DATUM=abcd-ef-gh\r\n");
  PrintWindow w;
  ui::TestFrontEnd().ExpectMsgBox("Beim Drucken ist ein Fehler aufgetreten:");
  lvx::PrintDataSheetCommand(w, w.cmdPrint, w.lblStatus, Damper());
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, "Warnung");
  ExpectNoJobLeft();
  EXPECT_EQ(w.lblStatus.Caption(), "");
  EXPECT_TRUE(w.cmdPrint.Enabled());
}

TEST(SheetLayout, TheActuatorTextIsCutAtTheLastBlankWithinTheWidth) {
  EXPECT_EQ(lvx::ActuatorLines("Federruecklaufantrieb 24 V mit Endschaltern", 20),
            (std::vector<std::string>{"Federruecklaufantrie", "b 24 V mit ", "Endschaltern"}));
  // No blank within the width: cut hard; a blank at 10: the cut keeps it.
  EXPECT_EQ(lvx::ActuatorLines("abcdefghijklmnop", 10), (std::vector<std::string>{"abcdefghij", "klmnop"}));
  // A rest of exactly the width is still cut at its last blank.
  EXPECT_EQ(lvx::ActuatorLines("abcdefghi jklmnop qr", 10),
            (std::vector<std::string>{"abcdefghi ", "jklmnop ", "qr"}));
  // A word that ends at the width stays on its line, its blank behind it.
  EXPECT_EQ(lvx::ActuatorLines("W Wetterschutzgitter mit QYK Jalousieklappe - N180", 20),
            (std::vector<std::string>{"W Wetterschutzgitter ", "mit QYK ", "Jalousieklappe - ", "N180"}));
  EXPECT_EQ(lvx::ActuatorLines("abcdefghij klm", 10), (std::vector<std::string>{"abcdefghij ", "klm"}));
  EXPECT_EQ(lvx::ActuatorLines("kurz", 10), (std::vector<std::string>{"kurz"}));
  EXPECT_TRUE(lvx::ActuatorLines("", 10).empty());
}

}  // namespace
