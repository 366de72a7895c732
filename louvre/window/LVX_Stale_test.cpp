// What is stored and printed is what was calculated, tried as a person
// tries it in the main window: every change of a type or an option after
// a calculation greys the results and makes "Speichern", its key and
// "Drucken" ask for a new calculation; a click on a size that is no result
// leaves the chosen row what is stored and printed; a damper type without
// actuators keeps and prices none; and a double click on a grey column of the
// position list loads the position clicked.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ListPrint.h"
#include "foundation/ListPrint_testutil.h"
#include "foundation/PositionStore.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/program_testutil.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/PriceList.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "louvre/window/TOPOSLIS.h"
#include "louvre/window/lvx_window_testutil.h"
#include "platform/clipboard.h"
#include "platform/codec.h"
#include "platform/forms_input.h"
#include "platform/frontend.h"
#include "platform/printer_testutil.h"
#include "platform/scripted_frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "testsupport/typing.h"

namespace {

using lvx::LVX_DIM;
using lvx::TOPOSLIS;

constexpr int kKeyF5 = ui::vbKeyF1 + 4;

class LvxStaleTest : public ProgramFolderTest, protected listprinttest::PrintRecording {
 protected:
  LvxStaleTest() : ProgramFolderTest("LVXDIM", "lvxstale") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/LVXDIM.LNG", SUITE_DATA_DIR "/PLSAMPLE.DAT"}, "PROBE.VYD");
    lvxtest::InstallFreshLouvreWindows();
    StartRecording(dir.Mkdir("pdf"));
    listprint::SetSheetObserverForTesting(JobKeeper());
    WriteProject();
  }
  void TearDown() override {
    listprint::SetSheetObserverForTesting({});
    StopRecording();
    lvxtest::UnloadLouvreWindows();
    TearDownProgramFolder();
  }
  void WriteProject() {
    const std::string text = "[ABOUT]\r\nProjekt=Probe\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\nLastPos=01.002\r\n"
                             "INCPOS=0.001\r\nSortTyp=GAEB\r\n";
    std::ofstream(project, std::ios::binary | std::ios::trunc) << text;
    IniReload(project);
  }
  LVX_DIM& Start() {
    if (lvx::LvxMain("-vy " + project) != 0) throw std::runtime_error("start failed");
    LVX_DIM* w = ui::LoadedDefault<LVX_DIM>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }

  // ---- What a person does ----------------------------------------------------------

  // The type page, where the types and options are chosen.
  static void TypePage(LVX_DIM& w) { ui::user::ClickTab(w.SSTab1, 0); }
  // The entry of a type list that holds the type id.
  static int EntryOf(const std::array<std::int32_t, 10>& table, const ui::ComboBox& list, std::int32_t type) {
    for (int i = 0; i < list.ListCount(); ++i)
      if (table[static_cast<size_t>(i)] == type) return i;
    ADD_FAILURE() << "type " << type << " not listed";
    return 0;
  }
  static void ChooseDamper(LVX_DIM& w, std::int32_t type) {
    ui::user::SelectItem(w.cmbJALTyp, EntryOf(w.DamperTypeOfEntry, w.cmbJALTyp, type));
  }
  static void ChooseActuator(LVX_DIM& w, const std::string& code) {
    for (int i = 0; i < w.cmbAntriebe.ListCount(); ++i)
      if (vb::RTrim(w.ActuatorCodeOfEntry[static_cast<size_t>(i)]) == code) return ui::user::SelectItem(w.cmbAntriebe, i);
    ADD_FAILURE() << "actuator " << code << " not listed";
  }
  // Another entry than the chosen one.
  static void OtherEntry(ui::ComboBox& list) {
    ASSERT_GT(list.ListCount(), 1) << list.Name();
    ui::user::SelectItem(list, list.ListIndex() == 0 ? 1 : 0);
  }
  // The flow typed over on the dimensioning page and Berechnen clicked;
  // the first row is chosen then.
  static void Calculate(LVX_DIM& w, const std::string& flow = "2000") {
    ui::user::ClickTab(w.SSTab1, 2);
    ui::user::Focus(w.Text1[0]);
    ui::user::Type(w.Text1[0], flow);
    ui::user::Click(w.cmdCALC);
  }
  // The store window's kind button "Normal" under `number`, when it opens.
  static void ExpectStore(const std::string& number) {
    ui::TestFrontEnd().ExpectModal("TOPOSLIS", [number](ui::Form& f) {
      auto& s = static_cast<TOPOSLIS&>(f);
      testsupport::TypeOver(s.txtPos, number);
      testsupport::TypeOver(s.txtANZ, "1");
      ui::user::Click(s.cmdNorm);
    });
  }
  // 01.003 at 2000 and 01.004 at 3000 m³/h, each calculated and stored.
  static void StoreTwoPositions(LVX_DIM& w) {
    for (const auto& [number, flow] : {std::pair{"01.003", "2000"}, std::pair{"01.004", "3000"}}) {
      Calculate(w, flow);
      ASSERT_GT(w.FGErgebnis.Rows(), 2);
      ExpectStore(number);
      ui::user::Click(w.cmdToPos);
    }
  }
  std::string Stored(const std::string& number, const std::string& key) {
    const std::string section = IniFindSectionByValue(1, "Position", number + "^N", project);
    return section.empty() ? "<none>" : IniGetValue(section, key, "", 0, project);
  }
  // The row's price as the grid shows it ("1.234,50"), as a number.
  static double ShownPrice(const LVX_DIM& w, int row) {
    return vb::Val(vb::Replace(vb::Replace(w.FGErgebnis.TextMatrix(row, 11), ".", ""), ",", "."));
  }
  // The text lines of the last job's page.
  std::vector<std::string> SheetLines() {
    if (jobs.empty() || jobs.back().size() != 1) {
      ADD_FAILURE() << "no job of one page; jobs " << jobs.size();
      return {};
    }
    const gfx::PrintedPage& page = jobs.back()[0];
    return printtest::Lines(page, printtest::CellWidth(page, 10),
                            [](const gfx::DrawOp& op) { return op.font.size == 10; });
  }
  // The first line of the box that asks for a new calculation.
  static std::string Recalculate() {
    const std::string text = LngText("txtRecalculate");
    return text.substr(0, text.find("\\n"));
  }
  // The program closed, for a new start on the same project.
  static void Close(LVX_DIM& w) {
    if (TOPOSLIS* s = ui::LoadedDefault<TOPOSLIS>()) ui::Unload(*s);
    ui::Unload(w);
    lvx::ResetLouvreSelection();
  }
  static std::string LineOf(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return line;
    return "<no line with " + part + ">";
  }
};

// ---- Every change after a calculation ------------------------------------------------

struct ChangeCase {
  const char* what;
  std::function<void(LVX_DIM&)> before;  // on the type page, before the calculation
  std::function<void(LVX_DIM&)> change;  // on the type page, after it
  // The first row of 2000 m³/h calculated again after the change: its
  // order code, unit price and inputs string. The codes are built by hand
  // from the order code rules for the first size (lowest height, then
  // narrowest width, that keeps the type's velocities): W and QW 400 x 345
  // (300 mm wide would run at 7.6 m/s); QWK 825 x 225 (the height 125 and
  // 625 x 225 run above 6 m/s: 0.0902 m², 6.16 m/s); QYK 400 x 180, the
  // smallest; QM and QS 600 x 263 (400 x 263 is 0.1052 m², 5.28 m/s, above
  // their 5 m/s); the combination 400 x 345, the smallest.
  const char* code;
  double price;
  const char* inputs;
};

TEST_F(LvxStaleTest, EveryChangeOfATypeOrOptionAsksForANewCalculationBeforeStoringOrPrinting) {
  auto group = [](int g) { return [g](LVX_DIM& w) { ui::user::Click(w.optDimGrp[g]); }; };
  auto click = [](ui::CheckBox LVX_DIM::*box) { return [box](LVX_DIM& w) { ui::user::Click(w.*box); }; };
  // Louvres: the name, width, height, "-" for the frame, "-" without
  // mounting frame, "RAL" and the number with a special colour; QWK with
  // its insect screen " - F-" after the name, and the frame's "-" last.
  // Dampers: QYK, the bearing "N-" or "M-", the length, "G" for opposed
  // blades or "I" for the linkage inside, width, height, no mounting, the
  // actuator's short text with " - " as "-" ("HV" standard, "F-24"); QM
  // name, width, height and no mounting; QS with " - 1-" for air direction
  // 1. The combination: KOMBI, both names, " - N180", width, height, frame
  // "-", no mounting "-", "--" or "-L-" for a left-hand actuator, "HV".
  const ChangeCase cases[] = {
      {"louvre type", group(0), [](LVX_DIM& w) { OtherEntry(w.cmbWSGTyp); },
       "QW-400-345---", 161.90, "V1.0:0,2,0:1000,0,1,5,,0,0,0,180,0,*1,0,10,2000,,,,,,,*,,,0,0,0,*"},
      {"special colour", group(0), click(&LVX_DIM::chkSoFarb),
       "W-400-345---RAL1000", 152.66, "V1.0:0,1,1:1000,0,1,5,,0,0,0,180,0,*1,0,10,2000,,,,,,,*,,,0,0,0,*"},
      {"colour list",
       [](LVX_DIM& w) {
         ui::user::Click(w.optDimGrp[0]);
         ui::user::Click(w.chkSoFarb);
       },
       [](LVX_DIM& w) { ui::user::SelectItem(w.imgCmbRAL, 7); },
       "W-400-345---RAL1006", 152.66, "V1.0:0,1,1:1006,0,1,5,,0,0,0,180,0,*1,0,10,2000,,,,,,,*,,,0,0,0,*"},
      {"insect screen", [](LVX_DIM& w) { ui::user::SelectItem(w.cmbWSGTyp, EntryOf(w.LouvreTypeOfEntry, w.cmbWSGTyp, 4)); },
       click(&LVX_DIM::chkInsSchG),
       "QWK - F-825-225---", 216.20, "V1.0:0,4,0:1000,1,1,5,,0,0,0,180,0,*1,0,10,2000,,,,,,,*,,,0,0,0,*"},
      {"dimensioning group", group(0), group(2),
       "KOMBI-W-QYK - N180-400-345-----HV", 539.50, "V1.0:2,1,0:1000,0,1,5,std,0,0,0,180,0,*1,0,10,2000,,,,,,,*,,,0,0,0,*"},
      {"damper type 8", group(1), [](LVX_DIM& w) { ChooseDamper(w, 8); },
       "QM-600-263-", 277.60, "V1.0:1,1,0:1000,0,0,8,,0,0,0,180,0,*0,0,10,2000,,,,,,,*,,,0,0,0,*"},
      {"damper type 9", group(1), [](LVX_DIM& w) { ChooseDamper(w, 9); },
       "QS - 1-600-263-", 241.10, "V1.0:1,1,0:1000,0,0,9,,0,0,0,180,0,*1,0,10,2000,,,,,,,*,,,0,0,0,*"},
      {"damper length", group(1), [](LVX_DIM& w) { OtherEntry(w.cmbLaenge); },
       "QYK-N-120--400-180--HV", 258.40, "V1.0:1,1,0:1000,0,0,5,std,0,0,0,120,0,*0,0,10,2000,,,,,,,*,,,0,0,0,*"},
      {"blade bearing", group(1), [](LVX_DIM& w) { OtherEntry(w.cmbLamLag); },
       "QYK-M-180--400-180--HV", 287.00, "V1.0:1,1,0:1000,0,0,5,std,0,0,1,180,0,*0,0,10,2000,,,,,,,*,,,0,0,0,*"},
      {"opposed blades", group(1), click(&LVX_DIM::chkGegenLam),
       "QYK-N-180-G-400-180--HV", 258.40, "V1.0:1,1,0:1000,0,0,5,std,1,0,0,180,0,*0,0,10,2000,,,,,,,*,,,0,0,0,*"},
      {"linkage inside", group(1), click(&LVX_DIM::chkGestInnen),
       "QYK-N-180-I-400-180--HV", 258.40, "V1.0:1,1,0:1000,0,0,5,std,0,1,0,180,0,*1,0,10,2000,,,,,,,*,,,0,0,0,*"},
      {"actuator", group(1), [](LVX_DIM& w) { ChooseActuator(w, "F"); },
       "QYK-N-180--400-180--F-24", 443.40, "V1.0:1,1,0:1000,0,0,5,F,0,0,0,180,0,*0,0,10,2000,,,,,,,*,,,0,0,0,*"},
      {"left-hand actuator", group(2), click(&LVX_DIM::chkLinksAntrieb),
       "KOMBI-W-QYK - N180-400-345----L-HV", 539.50, "V1.0:2,1,0:1000,0,1,5,std,0,0,0,180,1,*1,0,10,2000,,,,,,,*,,,0,0,0,*"},
  };
  int n = 3;
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    LVX_DIM& w = Start();
    c.before(w);
    Calculate(w);
    ASSERT_GT(w.FGErgebnis.Rows(), 2);
    ASSERT_EQ(w.FGErgebnis.ForeColor(), 0);
    TypePage(w);
    c.change(w);
    EXPECT_EQ(w.FGErgebnis.ForeColor(), 0xAAAAAA) << "the results are not grey";

    // Speichern, its key and Drucken each ask for a calculation; nothing
    // is stored or printed.
    ui::user::ClickTab(w.SSTab2, 0);
    const std::string number = "01.0" + std::to_string(10 + n++);
    const size_t modals = ui::TestFrontEnd().ModalForms().size();
    for (int i = 0; i < 3; ++i) ui::TestFrontEnd().ExpectMsgBox(Recalculate());
    ui::user::Click(w.cmdToPos);
    ui::user::PressKey(w, kKeyF5);
    ui::user::Click(w.cmdPrint);
    EXPECT_EQ(ui::TestFrontEnd().ModalForms().size(), modals);
    EXPECT_EQ(Stored(number, "BEST"), "<none>");
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
    // Each box in front of the main window.
    const auto& shown = ui::TestFrontEnd().Shown();
    ASSERT_GE(shown.size(), 3u);
    for (size_t i = shown.size() - 3; i < shown.size(); ++i) EXPECT_EQ(shown[i].owner, w.hWnd());

    // Calculated again, the row is stored with the price it shows, the
    // inputs and the order code of this calculation, and printed.
    Calculate(w);
    ASSERT_GT(w.FGErgebnis.Rows(), 2);
    ASSERT_EQ(w.FGErgebnis.Row(), 2);
    EXPECT_DOUBLE_EQ(ShownPrice(w, 2), c.price);
    ExpectStore(number);
    ui::user::Click(w.cmdToPos);
    EXPECT_DOUBLE_EQ(vb::Val(Stored(number, "Prei1")), c.price);
    EXPECT_EQ(Stored(number, "Eingaben"), c.inputs);
    EXPECT_EQ(Stored(number, "BEST"), c.code);
    ui::user::Click(w.cmdPrint);
    EXPECT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
    jobs.clear();
    Close(w);
  }
}

// Looking at the type page chooses nothing: the results stay current.
TEST_F(LvxStaleTest, LookingAtTheTypePageLeavesTheResultsCurrent) {
  for (int g : {0, 1, 2}) {
    SCOPED_TRACE(g);
    LVX_DIM& w = Start();
    ui::user::Click(w.optDimGrp[g]);
    Calculate(w);
    ASSERT_GT(w.FGErgebnis.Rows(), 2);
    TypePage(w);
    EXPECT_EQ(w.FGErgebnis.ForeColor(), 0);
    ExpectStore("01.00" + std::to_string(3 + g));
    ui::user::Click(w.cmdToPos);
    EXPECT_NE(Stored("01.00" + std::to_string(3 + g), "BEST"), "<none>");
    EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
    Close(w);
  }
}

// A look at the wall page or at the type page and back: the size matrix
// shows the calculated cells as before, a click on a size explains it, and
// the chosen row is what a store writes.
TEST_F(LvxStaleTest, ALookAtAnotherPageLeavesTheSizeMatrixAsItWas) {
  for (int page : {1, 0}) {
    SCOPED_TRACE(page);
    LVX_DIM& w = Start();
    Calculate(w);
    ASSERT_GT(w.FGErgebnis.Rows(), 2);
    const ui::FlexGrid& m = w.FGSizes;
    std::string before;
    int filled = 0;
    for (int r = 0; r < m.Rows(); ++r)
      for (int c = 0; c < m.Cols(); ++c) {
        before += m.TextMatrix(r, c) + "|";
        if (r >= m.FixedRows() && c >= m.FixedCols() && !m.TextMatrix(r, c).empty()) ++filled;
      }
    ASSERT_GT(filled, 0);
    const std::string code = w.FGErgebnis.TextMatrix(2, 1);
    ui::user::ClickTab(w.SSTab1, page);
    ui::user::ClickTab(w.SSTab1, 2);
    std::string after;
    for (int r = 0; r < m.Rows(); ++r)
      for (int c = 0; c < m.Cols(); ++c) after += m.TextMatrix(r, c) + "|";
    EXPECT_EQ(after, before);
    EXPECT_TRUE(m.Visible());
    EXPECT_EQ(w.FGErgebnis.ForeColor(), 0);
    // A size that is no result row: the status line explains it.
    int row = -1, col = -1;
    for (int r = m.FixedRows(); r < m.Rows() && row < 0; ++r)
      for (int c = m.FixedCols(); c < m.Cols() && row < 0; ++c) {
        bool result = false;
        for (int k = w.FGErgebnis.FixedRows(); k < w.FGErgebnis.Rows(); ++k)
          result = result || (w.FGErgebnis.TextMatrix(k, 2) == m.TextMatrix(0, c) &&
                              w.FGErgebnis.TextMatrix(k, 3) == m.TextMatrix(r, 0));
        if (!result && !m.TextMatrix(r, c).empty()) row = r, col = c;
      }
    ASSERT_GE(row, 0) << "every calculated size is a result";
    ui::user::ClickCell(w.FGSizes, row, col);
    EXPECT_FALSE(w.lblStatus.Caption().empty());
    EXPECT_EQ(w.lblStatus.Caption().find(LngText("infNoCALC")), std::string::npos) << w.lblStatus.Caption();
    ui::user::ClickCell(w.FGErgebnis, 2, 1);
    ExpectStore("01.003");
    ui::user::Click(w.cmdToPos);
    EXPECT_EQ(vb::Left(Stored("01.003", "BEST"), vb::Len(code)), code);
    EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
    Close(w);
    WriteProject();
  }
}

// ---- A click on a size that is no result --------------------------------------------

TEST_F(LvxStaleTest, AfterAClickOnAStarredSizeTheChosenRowIsStoredAndPrintedWhole) {
  LVX_DIM& w = Start();
  Calculate(w);
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 2);
  ui::user::ClickCell(g, 2, g.FixedCols());
  const std::string bm = g.TextMatrix(2, 2), hm = g.TextMatrix(2, 3), flow = g.TextMatrix(2, 9);
  const double price = ShownPrice(w, 2);
  // A "***" cell of another size.
  int row = -1, col = -1;
  for (int r = 1; r < w.FGSizes.Rows() && row < 0; ++r)
    for (int c = 1; c < w.FGSizes.Cols() && row < 0; ++c)
      if (w.FGSizes.TextMatrix(r, c) == "***") row = r, col = c;
  ASSERT_GE(row, 1) << "no size is starred";
  ASSERT_NE(w.FGSizes.TextMatrix(0, col) + "x" + w.FGSizes.TextMatrix(row, 0), bm + "x" + hm);
  ui::user::ClickCell(w.FGSizes, row, col);
  EXPECT_NE(w.lblStatus.Caption(), "");
  EXPECT_EQ(w.lblErg[0].Caption(), "") << "the labels say the size is no result";
  EXPECT_EQ(g.Row(), 2);

  // Enter on the matrix: the store button is its default.
  ExpectStore("01.003");
  ui::user::PressKey(w.FGSizes, ui::vbKeyReturn);
  EXPECT_EQ(ui::TestFrontEnd().ModalForms(), std::vector<std::string>{"TOPOSLIS"});
  EXPECT_EQ(Stored("01.003", "Bm"), bm);
  EXPECT_EQ(vb::Left(Stored("01.003", "BEST"), static_cast<int>(bm.size() + hm.size()) + 4),
            "W-" + bm + "-" + hm + "-");
  EXPECT_DOUBLE_EQ(vb::Val(Stored("01.003", "Prei1")), price);

  ui::user::ClickCell(w.FGSizes, row, col);
  ui::user::Click(w.cmdPrint);
  const std::vector<std::string> lines = SheetLines();
  EXPECT_NE(LineOf(lines, LngTextPadded("sorBm", 25)).find(bm + " mm"), std::string::npos);
  EXPECT_NE(LineOf(lines, LngTextPadded("sorVol", 25)).find(flow + " m³/h"), std::string::npos);
  EXPECT_NE(LineOf(lines, LngTextPadded("sordP", 25)).find(g.TextMatrix(2, 6) + " Pa"), std::string::npos);
  EXPECT_NE(LineOf(lines, g.TextMatrix(2, 11) + " " + lvx::PriceUnit()), "<no line with " + g.TextMatrix(2, 11) + " " + lvx::PriceUnit() + ">");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

// ---- A damper type without actuators ---------------------------------------------------

TEST_F(LvxStaleTest, QmAndQsKeepAndPriceNoActuatorChosenBeforeForQykAlsoWhenRepriced) {
  for (std::int32_t type : {8, 9}) {
    SCOPED_TRACE(type);
    WriteProject();
    // The price of the first size without any actuator chosen before.
    LVX_DIM& first = Start();
    ui::user::Click(first.optDimGrp[1]);
    ChooseDamper(first, type);
    Calculate(first);
    ASSERT_GT(first.FGErgebnis.Rows(), 2);
    const std::string size = first.FGErgebnis.TextMatrix(2, 2) + "x" + first.FGErgebnis.TextMatrix(2, 3);
    const double plain = ShownPrice(first, 2);
    ASSERT_GT(plain, 0);
    Close(first);

    LVX_DIM& w = Start();
    ui::user::Click(w.optDimGrp[1]);
    ChooseActuator(w, "F");
    ChooseDamper(w, type);
    EXPECT_FALSE(w.cmbAntriebe.Enabled());
    Calculate(w);
    ASSERT_GT(w.FGErgebnis.Rows(), 2);
    ASSERT_EQ(w.FGErgebnis.TextMatrix(2, 2) + "x" + w.FGErgebnis.TextMatrix(2, 3), size);
    EXPECT_DOUBLE_EQ(ShownPrice(w, 2), plain);
    ExpectStore("01.003");
    ui::user::Click(w.cmdToPos);
    EXPECT_DOUBLE_EQ(vb::Val(Stored("01.003", "Prei1")), plain);
    // The inputs string names no actuator (its seventh field).
    const std::string inputs = Stored("01.003", "Eingaben");
    ASSERT_EQ(inputs.rfind("V1.0:", 0), 0u) << inputs;
    std::string fields = inputs.substr(5, inputs.find('*') - 5);
    for (int field = 0; field < 6; ++field) fields.erase(0, fields.find(',') + 1);
    EXPECT_EQ(fields.substr(0, fields.find(',')), "") << inputs;
    Close(w);

    // The re-pricing prices no actuator either.
    ui::Clipboard().SetText("*");
    lvx::LvxMain("-pu " + project);
    IniReload(project);
    EXPECT_DOUBLE_EQ(vb::Val(Stored("01.003", "Prei1")), plain);
    lvx::ResetLouvreSelection();
  }
}

// ---- What the screen says after another type -------------------------------------------

// The status line's order code is the calculated QYK's: choosing QM takes it
// away, and QM, which has no air direction, shows its direction lists greyed.
TEST_F(LvxStaleTest, ChoosingQmAfterACalculatedQykClearsItsOrderCodeAndGreysTheAirDirection) {
  LVX_DIM& w = Start();
  ui::user::Click(w.optDimGrp[1]);
  ChooseDamper(w, 5);
  Calculate(w);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ASSERT_EQ(w.lblStatus.Caption().rfind("QYK-", 0), 0u) << w.lblStatus.Caption();
  EXPECT_TRUE(w.cmbLuRi.Enabled());
  TypePage(w);
  ChooseDamper(w, 8);
  EXPECT_EQ(w.lblStatus.Caption().find("QYK"), std::string::npos) << w.lblStatus.Caption();
  ui::user::ClickTab(w.SSTab1, 2);
  EXPECT_EQ(w.cmbLuRi.ListCount(), 0);
  EXPECT_FALSE(w.cmbLuRi.Enabled());
  EXPECT_FALSE(w.lblLuRi.Enabled());
  // Back to QYK, its directions are offered again.
  TypePage(w);
  ChooseDamper(w, 5);
  ui::user::ClickTab(w.SSTab1, 2);
  EXPECT_GT(w.cmbLuRi.ListCount(), 0);
  EXPECT_TRUE(w.cmbLuRi.Enabled());
  EXPECT_TRUE(w.lblLuRi.Enabled());
  Close(w);
}

// ---- The position list's grey columns --------------------------------------------------

// A loaded position, then "Eingaben löschen" on the dimensioning page: the
// inputs belong to no stored position any more, and the next store
// proposes the next free number, as after a fresh start, and takes it
// without a question.
TEST_F(LvxStaleTest, AfterEmptyingTheInputsOfALoadedPositionTheNextFreeNumberIsProposed) {
  LVX_DIM& w = Start();
  ASSERT_NO_FATAL_FAILURE(StoreTwoPositions(w));
  ui::user::ClickTab(w.SSTab2, 1);
  ui::FlexGrid& list = w.FGPoslist;
  int first = -1;
  for (int r = list.FixedRows(); r < list.Rows(); ++r)
    if (list.TextMatrix(r, 0) == "01.003") first = r;
  ASSERT_GE(first, list.FixedRows());
  ui::user::DblClickCell(list, first, 0);
  ASSERT_EQ(w.Text1[8].Text(), "01.003");
  const std::string loaded = Stored("01.003", "BEST");

  ui::user::ClickTab(w.SSTab1, 2);
  ui::user::Click(w.cmdRstPg3);
  EXPECT_EQ(w.Text1[8].Text(), "") << "the number goes with the other inputs";
  Calculate(w, "2000");
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  std::string proposed;
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [&](ui::Form& f) {
    auto& s = static_cast<TOPOSLIS&>(f);
    proposed = s.txtPos.Text();
    ui::user::Click(s.cmdNorm);
  });
  ui::user::Click(w.cmdToPos);
  EXPECT_EQ(proposed, "01.005");
  EXPECT_NE(Stored("01.005", "BEST"), "<none>");
  EXPECT_EQ(Stored("01.003", "BEST"), loaded) << "the position loaded before stays";
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(LvxStaleTest, ADoubleClickOnAGreyColumnLoadsThePositionClicked) {
  LVX_DIM& w = Start();
  ASSERT_NO_FATAL_FAILURE(StoreTwoPositions(w));
  ui::user::ClickTab(w.SSTab2, 1);
  ui::FlexGrid& list = w.FGPoslist;
  int first = -1, second = -1;
  for (int r = list.FixedRows(); r < list.Rows(); ++r) {
    if (list.TextMatrix(r, 0) == "01.003") first = r;
    if (list.TextMatrix(r, 0) == "01.004") second = r;
  }
  ASSERT_GE(first, list.FixedRows());
  ASSERT_GE(second, list.FixedRows());
  ASSERT_GT(list.FixedCols(), 0);
  ui::user::ClickCell(list, first, list.FixedCols());
  ASSERT_EQ(list.Row(), first);
  for (int col = 0; col < list.FixedCols(); ++col) {
    SCOPED_TRACE(col);
    const int target = col % 2 == 0 ? second : first;
    ui::user::DblClickCell(list, target, col);
    EXPECT_EQ(w.Text1[8].Text(), list.TextMatrix(target, 0));
    EXPECT_EQ(w.Text1[0].Text(), target == second ? "3000" : "2000");
    ui::user::ClickTab(w.SSTab2, 1);
  }
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

}  // namespace
