// The wall page, the print button and the limits dialog of the main window
// of LVXDIM, driven through the window as a person would: an opening typed
// in and divided into modules, its drawing in Picture1, the module taken
// over into the calculation, the data sheet of a unit and of a wall module
// read back from the printer's recording, and the options menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ListPrint.h"
#include "foundation/ListPrint_testutil.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/program_testutil.h"
#include "louvre/model/DesignLimits.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/window/EINSTELL.h"
#include "foundation/modIniIO.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "louvre/window/TOPOSLIS.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/printer_testutil.h"
#include "platform/scripted_frontend.h"
#include "platform/vbconvert.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"
#include "testsupport/typing.h"

namespace {

using lvx::LVX_DIM;

class LvxWallPageTest : public ProgramFolderTest, protected listprinttest::PrintRecording {
 protected:
  LvxWallPageTest() : ProgramFolderTest("LVXDIM", "lvxwall") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/LVXDIM.LNG", TESTDATA_DIR "/../../program/testdata/LVXPRICE.DAT",
                        TESTDATA_DIR "/PROJEKT.VYD"});
    lvx::ResetLouvreSelection();
    lvx::InstallLouvreWindows();
    StartRecording(dir.Mkdir("pdf"));
    listprint::SetSheetObserverForTesting(JobKeeper());
  }
  void TearDown() override {
    if (LVX_DIM* w = ui::LoadedDefault<LVX_DIM>()) ui::Unload(*w);
    if (lvx::EINSTELL* d = ui::LoadedDefault<lvx::EINSTELL>()) ui::Unload(*d);
    listprint::SetSheetObserverForTesting({});
    StopRecording();
    lvx::UninstallLouvreWindows();
    lvx::ResetLouvreSelection();
    SetLanguage("", "");
    TearDownProgramFolder();
  }
  LVX_DIM& Start() {
    if (lvx::LvxMain("-vy " + project) != 0) throw std::runtime_error("start failed");
    LVX_DIM* w = ui::LoadedDefault<LVX_DIM>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }
  // The wall page with an opening typed in as a person types it.
  static void Opening(LVX_DIM& w, const std::string& flow, const std::string& width, const std::string& height) {
    ui::user::ClickTab(w.SSTab1, 1);
    for (auto [box, text] : {std::pair{&w.txtGesVol, flow}, {&w.txtWidth, width}, {&w.txtHeight, height}}) {
      ui::user::Focus(*box);
      box->SetText("");
      ui::user::Type(*box, text);
    }
  }
  // The thick outline of the opening and the module outlines in a drawing.
  static int Boxes(const std::vector<gfx::DrawOp>& ops, int width) {
    int n = 0;
    for (const gfx::DrawOp& op : ops)
      if (op.kind == gfx::DrawOp::Kind::Box && op.pen.drawWidth == width) ++n;
    return n;
  }
  // The text lines of job `job`, which is one page.
  std::vector<std::string> SheetLines(size_t job = 0) {
    if (jobs.size() != job + 1 || jobs[job].size() != 1) {
      ADD_FAILURE() << "job " << job << " the last, of one page; got " << jobs.size();
      return {};
    }
    const gfx::PrintedPage& page = jobs[job][0];
    return printtest::Lines(page, printtest::CellWidth(page, 10),
                            [](const gfx::DrawOp& op) { return op.font.size == 10; });
  }
  static int IndexOf(const std::vector<std::string>& lines, const std::string& part) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(LvxWallPageTest, AnOpeningIsDividedIntoModulesAndDrawnInThePicture) {
  LVX_DIM& w = Start();
  Opening(w, "1000", "3000", "600");
  ASSERT_TRUE(w.sliNumB.Visible());
  ASSERT_LE(w.sliNumB.Min(), 3);
  ASSERT_GE(w.sliNumB.Max(), 3);
  // No slider offers more than six counts.
  EXPECT_LE(w.sliNumB.Max() - w.sliNumB.Min(), 5);
  EXPECT_LE(w.sliNumH.Max() - w.sliNumH.Min(), 5);
  w.sliNumB.SetValue(3);
  if (w.sliNumH.Value() != 1) w.sliNumH.SetValue(1);
  EXPECT_EQ(w.lblNumB.Caption(), "3");
  EXPECT_EQ(w.lblNumH.Caption(), "1");
  // 1000 m³/h over 3 x 1 modules.
  EXPECT_EQ(w.txtSingleVol.Text(), "333");
  // The room across is the clear width less two joints; each module takes
  // a third of it, the series module no more than that, the rest is gap.
  const int room = std::stoi(w.txtBmErg.Text());
  const int symm = std::stoi(w.txtWidthSymm.Text());
  EXPECT_EQ(symm, room / 3);
  const int module = std::stoi(w.txtWidthDeli.Text());
  EXPECT_LE(module, symm);
  EXPECT_EQ(std::stod(w.txtGapWidth.Text()), room - 3.0 * module);
  EXPECT_TRUE(w.cmdCALC1.Visible());
  EXPECT_TRUE(w.cmdCALC1.Enabled());
  EXPECT_TRUE(w.cmdCALC1.Default());
  EXPECT_FALSE(w.cmdGoOn2.Visible());

  // The drawing: the opening outlined thick, and every module
  // as a rectangle with an inner rectangle.
  const std::vector<gfx::DrawOp>& ops = w.Picture1.Surface().Ops();
  ASSERT_EQ(Boxes(ops, 3), 1);
  for (const gfx::DrawOp& op : ops)
    if (op.kind == gfx::DrawOp::Kind::Box && op.pen.drawWidth == 3) {
      // In device units: the opening's proportions.
      EXPECT_NEAR((op.x2 - op.x1) / (op.y2 - op.y1), 3000.0 / 600, 0.02);
    }
  EXPECT_EQ(Boxes(ops, 1), 2 * 3 * 1);

  // A fourth module across when the slider offers it: a quarter each.
  if (w.sliNumB.Max() >= 4) {
    w.sliNumB.SetValue(4);
    EXPECT_EQ(w.txtSingleVol.Text(), "250");
    EXPECT_EQ(Boxes(w.Picture1.Surface().Ops(), 1), 2 * 4 * 1);
  }
}

TEST_F(LvxWallPageTest, AnOpeningTooNarrowShowsQuestionMarksAndClearsThePicture) {
  LVX_DIM& w = Start();
  Opening(w, "1000", "3000", "600");
  ASSERT_FALSE(w.Picture1.Surface().Ops().empty());
  // The division needs more than 200 mm.
  ui::user::Focus(w.txtWidth);
  w.txtWidth.SetText("200");
  EXPECT_EQ(w.txtBmErg.Text(), "?");
  EXPECT_EQ(w.txtWidthSymm.Text(), "?");
  EXPECT_EQ(w.txtWidthDeli.Text(), "?");
  EXPECT_EQ(w.txtGapWidth.Text(), "?");
  EXPECT_FALSE(w.sliNumB.Visible());
  EXPECT_EQ(Boxes(w.Picture1.Surface().Ops(), 3), 0);
  // The height is still divided.
  EXPECT_NE(w.txtHmErg.Text(), "?");
  // No flow: no flow per module.
  w.txtGesVol.SetText("");
  EXPECT_EQ(w.txtSingleVol.Text(), "");
}

TEST_F(LvxWallPageTest, TheOpeningsBoxesTakeDigitsOnlyAndBeepAtOtherKeys) {
  LVX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 1);
  const int before = ui::TestFrontEnd().Beeps();
  ui::user::Focus(w.txtGesVol);
  ui::user::Type(w.txtGesVol, "1,5.0x");
  EXPECT_EQ(w.txtGesVol.Text(), "150");
  EXPECT_EQ(ui::TestFrontEnd().Beeps() - before, 3);
}

TEST_F(LvxWallPageTest, TheModuleIsTakenOverIntoTheCalculation) {
  LVX_DIM& w = Start();
  Opening(w, "3000", "3000", "600");
  w.sliNumB.SetValue(3);
  if (w.sliNumH.Value() != 1) w.sliNumH.SetValue(1);
  const std::string module = w.txtWidthDeli.Text();
  const std::string height = w.txtHeightDeli.Text();
  ui::user::Click(w.cmdCALC1);
  EXPECT_EQ(w.SSTab1.Tab(), 2);
  EXPECT_EQ(w.Text1[0].Text(), "1000");
  EXPECT_EQ(w.Text1[5].Text(), module + "=");
  EXPECT_EQ(w.Text1[6].Text(), height + "=");
  EXPECT_EQ(w.Text1[7].Text(), "3");
  EXPECT_TRUE(w.IstWandAuslegung());
  // A quantity typed over is no longer the wall's module.
  w.Text1[7].SetText("4");
  EXPECT_FALSE(w.IstWandAuslegung());
}

TEST_F(LvxWallPageTest, TheSheetOfAUnitNamesItsPdfInTheStatusLine) {
  LVX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 2);
  w.Text1[0].SetText("2000");
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  w.FGErgebnis.SetRow(2);
  w.FGErgebnis_SelChange();
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(Pdfs().size(), 1u);
  EXPECT_EQ(w.lblStatus.Caption(), vb::Replace(LngText("txtPDFOrt"), "%s", Pdfs()[0]));
  EXPECT_TRUE(w.cmdPrint.Enabled());
  const std::vector<std::string> lines = SheetLines();
  const int volume = IndexOf(lines, LngTextPadded("sorVol", 25));
  ASSERT_NE(volume, -1);
  EXPECT_NE(lines[static_cast<size_t>(volume)].find(w.lblErg[0].Caption() + " m³/h"), std::string::npos);
  const int width = IndexOf(lines, LngTextPadded("sorBm", 25));
  ASSERT_NE(width, -1);
  EXPECT_NE(lines[static_cast<size_t>(width)].find(w.FGErgebnis.TextMatrix(2, 2) + " mm"), std::string::npos);
  // A single unit: no wall block, no wall.
  EXPECT_EQ(IndexOf(lines, LngTextPadded("txtAnzB", 25)), -1);
  EXPECT_EQ(Boxes(jobs[0][0].ops, 3), 0);
  // No stored position was loaded: no position line.
  EXPECT_EQ(IndexOf(lines, LngTextPadded("shoPOS", 25)), -1);
}

TEST_F(LvxWallPageTest, TheSheetOfTheLoadedPositionPrintsItsNumberAndANewSelectionDoesNot) {
  LVX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 2);
  ui::user::Type(w.Text1[0], "2000");
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 3);
  ui::user::ClickCell(w.FGErgebnis, 2, 1);
  // The row stored as 01.007 through the store window, then loaded back
  // from the position list by its double click.
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& s = static_cast<lvx::TOPOSLIS&>(f);
    testsupport::TypeOver(s.txtPos, "01.007");
    ui::user::Click(s.cmdNorm);
  });
  ui::user::Click(w.cmdToPos);
  ui::user::ClickTab(w.SSTab2, 1);
  const int stored = w.FGPoslist.Rows() - 1;
  ASSERT_GE(stored, 1);
  ui::user::DblClickCell(w.FGPoslist, stored, 1);
  ASSERT_EQ(w.Text1[8].Text(), "01.007");
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(jobs.size(), 1u);
  const std::vector<std::string> first = SheetLines();
  const int line = IndexOf(first, LngTextPadded("shoPOS", 25));
  ASSERT_NE(line, -1) << "the loaded position's line";
  EXPECT_NE(first[static_cast<size_t>(line)].find("01.007"), std::string::npos) << first[static_cast<size_t>(line)];
  // Another row is a selection of its own: no position line.
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::ClickCell(w.FGErgebnis, 3, 1);
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(jobs.size(), 2u);
  const std::vector<std::string> second = SheetLines(1);
  EXPECT_EQ(IndexOf(second, LngTextPadded("shoPOS", 25)), -1);
}

// Louvre and damper in one: the sheet's louvre size is the one the status
// line shows and the wall's remaining gap leaves of the opening.
TEST_F(LvxWallPageTest, TheCombinationsSheetPrintsTheLouvreHeightTheStatusLineAndTheGapShow) {
  LVX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 0);
  ui::user::Click(w.optDimGrp[lvx::kGroupCombination]);
  Opening(w, "4000", "1500", "1000");
  if (w.sliNumB.Value() != 1) w.sliNumB.SetValue(1);
  if (w.sliNumH.Value() != 1) w.sliNumH.SetValue(1);
  ui::user::Click(w.cmdCALC1);
  int row = -1;
  for (int r = 2; r < w.FGErgebnis.Rows() && row < 0; ++r)
    if (w.FGErgebnis.TextMatrix(r, 2) == "1400" && w.FGErgebnis.TextMatrix(r, 3) == "840") row = r;
  ASSERT_GE(row, 0) << "no row 1400 x 840";
  ui::user::ClickCell(w.FGErgebnis, row, 2);
  // 1400 + 100 across, 840 + 93 down: the size with its installation allowance.
  EXPECT_NE(w.lblStatus.Caption().find("(1500x933)"), std::string::npos) << w.lblStatus.Caption();
  ui::user::Click(w.cmdPrint);
  const std::vector<std::string> lines = SheetLines();
  EXPECT_NE(IndexOf(lines, LngTextPadded("tabWSG", 25) + ":  (1500 mm * 933 mm)"), -1);
  // 1000 - 933 of the opening is left.
  EXPECT_NE(IndexOf(lines, "0 mm, 67 mm"), -1);
}

TEST_F(LvxWallPageTest, TheSheetOfAWallModuleEndsWithTheWall) {
  LVX_DIM& w = Start();
  Opening(w, "3000", "3000", "600");
  w.sliNumB.SetValue(3);
  if (w.sliNumH.Value() != 1) w.sliNumH.SetValue(1);
  ui::user::Click(w.cmdCALC1);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  w.FGErgebnis.SetRow(2);
  w.FGErgebnis_SelChange();
  ASSERT_TRUE(w.IstWandAuslegung());
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(Pdfs().size(), 1u);
  EXPECT_EQ(w.lblStatus.Caption(), vb::Replace(LngText("txtPDFOrt"), "%s", Pdfs()[0]));
  const std::vector<std::string> lines = SheetLines();
  const int across = IndexOf(lines, LngTextPadded("txtAnzB", 25));
  ASSERT_NE(across, -1);
  EXPECT_EQ(lines[static_cast<size_t>(across)], "        " + LngTextPadded("txtAnzB", 25) + ":      3");
  const int flow = IndexOf(lines, LngTextPadded("txtGesVol", 25));
  ASSERT_NE(flow, -1);
  EXPECT_EQ(lines[static_cast<size_t>(flow)], "        " + LngTextPadded("txtGesVol", 25) + ":   3000 m³/h");
  // The wall below the text: the opening outlined thick, three modules.
  const gfx::PrintedPage& page = jobs[0][0];
  EXPECT_EQ(Boxes(page.ops, 3), 1);
  EXPECT_EQ(Boxes(page.ops, 1), 2 * 3);
}

// The wall page as it looks with a wall divided: the sliders shown, every
// derived box filled, both mounting lists shown in the groups that have
// them, and each of the right tabs beside it.
TEST_F(LvxWallPageTest, WithTheShippedTextsADividedWallPageHasNoCutCaptionAndNoOverlap) {
  LVX_DIM& w = Start();
  for (int group : {0, 2}) {
    ui::user::ClickTab(w.SSTab1, 0);
    ui::user::Click(w.optDimGrp[group]);
    Opening(w, "3000", "3000", "1500");
    ASSERT_TRUE(w.sliNumB.Visible()) << group;
    ASSERT_NE(w.txtGapWidth.Text(), "?") << group;
    for (ui::ComboBox* list : {&w.cmbAnbau2, &w.cmbAnbauart, &w.cmbLuRi2}) ASSERT_TRUE(list->Visible()) << group;
    for (int right : {0, 1}) {
      ui::user::ClickTab(w.SSTab2, right);
      std::string cut;
      for (const ui::Control* c : ui::CutCaptions(w)) cut += c->Name() + " ";
      EXPECT_EQ(cut, "") << "group " << group << ", right tab " << right;
      std::string overlaps;
      for (const auto& [a, b] : ui::OverlappingControls(w)) overlaps += a->Name() + "/" + b->Name() + " ";
      EXPECT_EQ(overlaps, "") << "group " << group << ", right tab " << right;
    }
  }
}

// The level on the sheet says what it is: the flow noise of the unit.
TEST_F(LvxWallPageTest, TheSheetsSoundPowerLineNamesWhatTheLevelIs) {
  LVX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 2);
  w.Text1[0].SetText("2000");
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  w.FGErgebnis.SetRow(2);
  w.FGErgebnis_SelChange();
  ui::user::Click(w.cmdPrint);
  const std::vector<std::string> lines = SheetLines();
  const int level = IndexOf(lines, LngTextPadded("sorLW", 25));
  ASSERT_NE(level, -1);
  ASSERT_FALSE(LngText("txtLwa").empty());
  EXPECT_NE(LngText("txtLwa"), "txtLwa");
  EXPECT_NE(lines[static_cast<size_t>(level)].find(" dB(A) (" + LngText("txtLwa") + ")"), std::string::npos)
      << lines[static_cast<size_t>(level)];
}

TEST_F(LvxWallPageTest, WithoutASelectedRowThePrintButtonOnlyTellsSo) {
  LVX_DIM& w = Start();
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNoLine"));
  ui::user::Click(w.cmdPrint);
  EXPECT_TRUE(jobs.empty());
  EXPECT_TRUE(Pdfs().empty());
}

TEST_F(LvxWallPageTest, TheOptionsMenuOpensTheLimitsDialogAndItsCancelMakesTheResultsStale) {
  LVX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 2);
  w.Text1[0].SetText("2000");
  ui::user::Click(w.cmdCALC);
  ASSERT_FALSE(lvx::gInputsChanged);
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& f) {
    auto& d = static_cast<lvx::EINSTELL&>(f);
    EXPECT_TRUE(d.Visible());
    ui::user::Click(d.Command2);
  });
  ui::user::Click(w.mnuOptions);
  EXPECT_TRUE(lvx::gInputsChanged);
  // OK at a second opening stores the value typed and marks the results too.
  ui::user::Click(w.cmdCALC);
  ASSERT_FALSE(lvx::gInputsChanged);
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& f) {
    auto& d = static_cast<lvx::EINSTELL&>(f);
    ui::user::Focus(d.Text1[1]);
    d.Text1[1].SetText("");
    ui::user::Type(d.Text1[1], "77");
    ui::user::Click(d.Command1);
  });
  ui::user::Click(w.mnuOptions);
  EXPECT_TRUE(lvx::gInputsChanged);
  EXPECT_EQ(lvx::GrenzeDP(0), 77);
}


// Decimals as the person reads them: the typed comma stays in its box, the
// results, the labels beside the boxes and the sheet show the comma, and
// a wall's total level too.
TEST_F(LvxWallPageTest, TheWindowAndItsSheetsShowDecimalsWithTheComma) {
  vb::UserFormatScope german(vb::GermanFormat());
  LVX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 2);
  ui::user::Focus(w.Text1[0]);
  ui::user::Type(w.Text1[0], "2000");
  ui::user::Focus(w.Text1[3]);
  ui::user::Type(w.Text1[3], "45,5");
  EXPECT_EQ(w.Text1[3].Text(), "45,5");
  ui::user::Click(w.cmdCALC);
  EXPECT_EQ(w.Text1[3].Text(), "45,5");
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ui::user::ClickCell(w.FGErgebnis, 2, 2);
  const ui::FlexGrid& g = w.FGErgebnis;
  // Free area, drop, level, velocity and weight.
  for (int c : {5, 6, 7, 8, 10}) {
    EXPECT_EQ(g.TextMatrix(2, c).find('.'), std::string::npos) << c << " " << g.TextMatrix(2, c);
    EXPECT_NE(g.TextMatrix(2, c).find(','), std::string::npos) << c << " " << g.TextMatrix(2, c);
  }
  EXPECT_LE(vb::CDbl(vb::Replace(g.TextMatrix(2, 7), "<", "")), 45.5);
  EXPECT_EQ(w.lblErg[2].Caption(), g.TextMatrix(2, 8));

  ui::user::Click(w.cmdPrint);
  const std::vector<std::string> lines = SheetLines();
  for (const auto& [key, text] : std::vector<std::pair<const char*, std::string>>{
           {"sordP", g.TextMatrix(2, 6) + " Pa"}, {"sorva", g.TextMatrix(2, 8) + " m/s"}}) {
    const int at = IndexOf(lines, LngTextPadded(key, 25));
    ASSERT_NE(at, -1) << key;
    EXPECT_NE(lines[static_cast<size_t>(at)].find(text), std::string::npos) << lines[static_cast<size_t>(at)];
  }

  // A wall of three modules: its total level with the comma too.
  Opening(w, "3000", "3000", "600");
  w.sliNumB.SetValue(3);
  if (w.sliNumH.Value() != 1) w.sliNumH.SetValue(1);
  ui::user::Click(w.cmdCALC1);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ui::user::ClickCell(w.FGErgebnis, 2, 2);
  ui::user::Click(w.cmdPrint);
  const std::vector<std::string> wall = SheetLines(1);
  const int level = IndexOf(wall, LngTextPadded("txtGesLW", 25));
  ASSERT_NE(level, -1);
  const std::string& line = wall[static_cast<size_t>(level)];
  EXPECT_NE(line.find(" dB(A)"), std::string::npos) << line;
  EXPECT_NE(line.find(','), std::string::npos) << line;
  EXPECT_EQ(line.find('.'), std::string::npos) << line;
}

}  // namespace
