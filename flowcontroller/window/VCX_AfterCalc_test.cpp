// What a person does after a calculation, through the window's controls:
// an option, the type or a limit changed, then Speichern and Drucken; a
// click into the size matrix before storing; a double click on the
// position list. What is stored and printed is what was calculated, or a
// new calculation is asked for and nothing is stored or printed.
#include <gtest/gtest.h>

#include <functional>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/window/EINSTELL.h"
#include "flowcontroller/window/TOPOSLIS_testutil.h"
#include "flowcontroller/window/VCX_Print.h"
#include "flowcontroller/window/frmErgebnis.h"
#include "foundation/ListPrint_testutil.h"
#include "foundation/PositionStore.h"
#include "foundation/SPRACHEN.h"
#include "platform/forms_input.h"
#include "platform/printer.h"
#include "platform/scripted_frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {

using vcx::TOPOSLIS;
using vcx::VCX_DIM;
using vcxtest::SectionText;

ui::ScriptedFrontEnd& Script() { return ui::TestFrontEnd(); }

// The first line of the box that asks for a new calculation.
std::string RecalculateText() {
  const std::string text = LngText("txtRecalculate");
  return text.substr(0, text.find("\\n"));
}

// The text of a key of a section body as SectionText gives it.
std::string KeyOf(const std::string& body, const std::string& key) {
  const std::string lines = "\r\n" + body;
  const size_t at = lines.find("\r\n" + key + "=");
  if (at == std::string::npos) return "<missing>";
  const size_t from = at + 2 + key.size() + 1;
  return lines.substr(from, lines.find("\r\n", from) - from);
}

class VcxAfterCalcTest : public vcxtest::VcxStoreTest, protected listprinttest::PrintRecording {
 protected:
  void SetUp() override {
    VcxStoreTest::SetUp();
    StartRecording(dir.Mkdir("pdf"));
    vcx::print::SetJobObserverForTesting(JobKeeper());
    WriteProject();
  }
  void TearDown() override {
    for (const auto& p : Script().Problems()) ADD_FAILURE() << p;
    Script().Reset();
    vcx::print::SetJobObserverForTesting({});
    StopRecording();
    if (vcx::EINSTELL* e = ui::LoadedDefault<vcx::EINSTELL>()) ui::Unload(*e);
    if (vcx::frmErgebnis* f = ui::LoadedDefault<vcx::frmErgebnis>()) ui::Unload(*f);
    VcxStoreTest::TearDown();
  }

  // Chooses the row of a combo that carries `value` in its item data.
  static void Choose(VCX_DIM& w, ui::ComboBox& combo, std::int32_t value) {
    ui::user::ClickTab(w.SSTab1, 0);
    for (int i = 0; i < combo.ListCount(); ++i)
      if (combo.ItemData(i) == value) {
        if (combo.ListIndex() != i) ui::user::SelectItem(combo, i);
        return;
      }
    FAIL() << combo.Name() << " offers no " << value;
  }
  static void ChooseDrive(VCX_DIM& w, const std::string& code) {
    ui::user::ClickTab(w.SSTab1, 0);
    for (int i = 0; i < w.cmbAntriebe.ListCount(); ++i)
      if (vb::Trim(w.DriveCodeList[static_cast<size_t>(i)]) == code) {
        if (w.cmbAntriebe.ListIndex() != i) ui::user::SelectItem(w.cmbAntriebe, i);
        return;
      }
    FAIL() << "no drive " << code;
  }
  static void Tick(VCX_DIM& w, ui::CheckBox& box) {
    ui::user::ClickTab(w.SSTab1, 0);
    ui::user::Click(box);
  }
  // Types the request into the boxes 0 to 6 and presses Berechnen.
  static void Calculate(VCX_DIM& w, const std::array<std::string, 7>& boxes) {
    ui::user::ClickTab(w.SSTab1, 1);
    for (int i = 0; i < 7; ++i) {
      if (!w.Text1[i].Enabled()) continue;
      ui::user::Focus(w.Text1[i]);
      w.Text1[i].SetText("");
      ui::user::Type(w.Text1[i], boxes[static_cast<size_t>(i)]);
    }
    ui::user::Click(w.cmdCALC);
  }
  // Berechnen again with the request as it stands.
  static void Recalculate(VCX_DIM& w) {
    ui::user::ClickTab(w.SSTab1, 1);
    ui::user::Click(w.cmdCALC);
  }
  // Clicks the result row of width x height (height empty for a round
  // type); false when there is none.
  static bool ClickRow(VCX_DIM& w, const std::string& width, const std::string& height) {
    ui::FlexGrid& g = w.FGErgebnis;
    for (int r = 2; r < g.Rows(); ++r)
      if (g.TextMatrix(r, 2) == width && g.TextMatrix(r, 3) == height) {
        ui::user::ClickTab(w.SSTab2, 0);
        ui::user::ClickCell(g, r, 2);
        return true;
      }
    return false;
  }
  // Speichern, then "Normal" in the store window with the proposed number.
  static void StoreNormal(VCX_DIM& w) {
    Script().ExpectModal("TOPOSLIS", [](ui::Form& f) { ui::user::Click(static_cast<TOPOSLIS&>(f).cmdNorm); });
    ui::user::ClickTab(w.SSTab2, 0);
    ui::user::Click(w.cmdToPos);
  }
  // The lines of the one data sheet printed since the last call.
  std::vector<std::string> PrintSheet(VCX_DIM& w) {
    jobs.clear();
    ui::user::ClickTab(w.SSTab2, 0);
    ui::user::Click(w.cmdPrint);
    if (jobs.size() != 1 || jobs[0].empty()) return {};
    const gfx::PrintedPage& page = jobs[0][0];
    return Lines(page, Cell(page, 10));
  }
  static bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // Speichern and Drucken both ask for a new calculation, in a box in
  // front of the main window, and store and print nothing. After a type
  // change no row is left: they ask for one (`noRow`).
  void ExpectRecalculationAsked(VCX_DIM& w, const std::string& what, bool noRow = false) {
    const std::string box = noRow ? LngText("txtNoLine") : RecalculateText();
    const std::string before = vcxtest::ReadFile(project);
    const size_t shown = Script().Shown().size();
    Script().ExpectMsgBox(box);
    ui::user::ClickTab(w.SSTab2, 0);
    ui::user::Click(w.cmdToPos);
    EXPECT_FALSE(ui::LoadedDefault<TOPOSLIS>() && ui::Default<TOPOSLIS>().Visible()) << what;
    Script().ExpectMsgBox(box);
    jobs.clear();
    ui::user::Click(w.cmdPrint);
    EXPECT_TRUE(jobs.empty()) << what << ": a sheet of stale results was printed";
    // F5, the store key of the menu, is the same command.
    Script().ExpectMsgBox(box);
    ui::user::PressKey(w, ui::vbKeyF1 + 4);
    EXPECT_EQ(vcxtest::ReadFile(project), before) << what << ": stale results were stored";
    ASSERT_EQ(Script().Shown().size(), shown + 3) << what;
    for (size_t i = shown; i < Script().Shown().size() && !noRow; ++i)
      EXPECT_EQ(Script().Shown()[i].owner, w.hWnd()) << what;
    for (const auto& p : Script().Problems()) ADD_FAILURE() << what << ": " << p;
    Script().Reset();
  }
};

// ---- Every change after a calculation --------------------------------------------------

struct ChangeCase {
  const char* what;
  std::int32_t type;
  std::array<std::string, 7> request;
  std::function<void(VCX_DIM&)> before;  // options chosen before the calculation
  std::function<void(VCX_DIM&)> change;  // what the person changes afterwards
  bool emptiesResults = false;           // the change leaves no row
};

TEST_F(VcxAfterCalcTest, EveryChangeOfAnInputAfterACalculationAsksForANewOneBeforeStoringOrPrinting) {
  const std::array<std::string, 7> round = {"300", "100", "", "", "", "", ""};
  const std::array<std::string, 7> square = {"800", "100", "", "", "", "", ""};
  auto none = [](VCX_DIM&) {};
  const ChangeCase cases[] = {
      {"sleeve", vcx::kXTL1, round, none, [](VCX_DIM& w) { Choose(w, w.cmbHuelse, 2); }},
      {"drive", vcx::kXTL1, round, none, [](VCX_DIM& w) { ChooseDrive(w, "L1"); }},
      {"silencer", vcx::kXN2, square, none, [](VCX_DIM& w) { Choose(w, w.cmbSNX, 1); }},
      {"insulation shell", vcx::kXN2, square, none, [](VCX_DIM& w) { Tick(w, w.chkDaemmSch); }},
      {"lip seal", vcx::kXT1, round, none, [](VCX_DIM& w) { Tick(w, w.chkLippDicht); }},
      {"motor cover", vcx::kXPpro, round, none, [](VCX_DIM& w) { Tick(w, w.chkMotAbs); }},
      {"sensor", vcx::kXPpro, round, none,
       [](VCX_DIM& w) { Choose(w, w.cmbSensoren, w.cmbSensoren.ItemData(w.cmbSensoren.ListCount() - 1)); }},
      {"communication kind", vcx::kXTup, round, none,
       [](VCX_DIM& w) { Choose(w, w.cmbKommArt, w.cmbKommArt.ItemData(w.cmbKommArt.ListCount() - 1)); }},
      {"flow", vcx::kXT1, round, none,
       [](VCX_DIM& w) {
         ui::user::ClickTab(w.SSTab1, 1);
         ui::user::Focus(w.Text1[0]);  // selects the box's text
         ui::user::Type(w.Text1[0], "310");
       }},
      {"limits", vcx::kXT1, round, none,
       [](VCX_DIM& w) {
         Script().ExpectModal("EINSTELL", [](ui::Form& f) { ui::user::Click(static_cast<vcx::EINSTELL&>(f).Command1); });
         ui::user::Click(w.mnuOptions);
       }},
      {"type", vcx::kXT1, round, none, [](VCX_DIM& w) { ChooseType(w, vcx::kXTL1); }, true},
  };
  for (const ChangeCase& c : cases) {
    VCX_DIM& w = Start();
    ChooseType(w, c.type);
    c.before(w);
    Calculate(w, c.request);
    ASSERT_GT(w.FGErgebnis.Rows(), 2) << c.what << ": no result row";
    ui::user::ClickCell(w.FGErgebnis, 2, 2);
    c.change(w);
    ExpectRecalculationAsked(w, c.what, c.emptiesResults);
    if (c.emptiesResults) Calculate(w, c.request);
    // Calculated again, the row is stored.
    Recalculate(w);
    ui::user::ClickCell(w.FGErgebnis, 2, 2);
    StoreNormal(w);
    EXPECT_NE(SectionText(project, "VCX000"), "<missing>") << c.what;
    ui::Unload(w);
    if (TOPOSLIS* s = ui::LoadedDefault<TOPOSLIS>()) ui::Unload(*s);
    WriteProject();
  }
}

// ---- The weight column ------------------------------------------------------------------

// XTL1 without a sleeve weighs 350 g at 160 and 500 g at 200: under a whole
// kilogram, so their weight cells stay empty; with the pipe sleeve 160 weighs
// 350 + 457 = 807 g, 1 kg.
TEST_F(VcxAfterCalcTest, AnXtl1LighterThanAKilogramShowsNoWeightRatherThanZero) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXTL1);
  ChooseDrive(w, "L0");
  Calculate(w, {"300", "100", "", "", "", "", ""});
  for (const char* size : {"160", "200"}) {
    ASSERT_TRUE(ClickRow(w, size, "")) << size;
    EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 13), "") << size;
  }
  Choose(w, w.cmbHuelse, 2);  // "Rohrhülse"
  ExpectRecalculationAsked(w, "pipe sleeve");
  Recalculate(w);
  ASSERT_TRUE(ClickRow(w, "160", ""));
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 13), "1");
}

// An XT1 200 weighs 2,190 g; the drive M1 adds 660 g (2,850 g) and the
// insulation shell 1,840 g more (4,690 g): the grid and the stored
// position show the whole kilograms, 2 and 4.
TEST_F(VcxAfterCalcTest, AnXt1Of200ShowsItsWholeKilogramsInTheGridAndTheStoredPosition) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  ChooseDrive(w, "M1");
  const struct {
    const char* what;
    bool shell;
    const char* kg;
  } cases[] = {{"without shell", false, "2"}, {"with the insulation shell", true, "4"}};
  int stored = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.shell) Tick(w, w.chkDaemmSch);
    Calculate(w, {"800", "100", "", "", "", "", ""});
    ASSERT_TRUE(ClickRow(w, "200", ""));
    EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 13), c.kg);
    StoreNormal(w);
    const std::string section = "VCX00" + std::to_string(stored++);
    EXPECT_EQ(KeyOf(SectionText(project, section), "kg"), c.kg);
  }
}

// The factory setting of an XT1 200 moves in steps of 50 m³/h from its
// lowest flow of 250: the slider dragged to 285 stops at 300 and 330 at
// 350, and the store and the sheet keep what the window shows.
TEST_F(VcxAfterCalcTest, TheFactorySettingOfAnXt1Of200MovesInStepsOf50FromItsLowestFlow) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXT1);
  ChooseDrive(w, "M0");
  Calculate(w, {"800", "100", "", "", "", "", ""});
  ASSERT_TRUE(ClickRow(w, "200", ""));
  std::vector<std::string> shown;
  Script().ExpectModal("TOPOSLIS", [&](ui::Form& f) {
    TOPOSLIS& s = static_cast<TOPOSLIS&>(f);
    ASSERT_TRUE(s.chkSettings.Enabled());
    ui::user::Click(s.chkSettings);
    EXPECT_EQ(s.cmbMode.Text(), "MV  " + LngText("txtBAMV"));
    EXPECT_EQ(s.lblMin[0].Caption(), "250");
    EXPECT_EQ(s.lblMax[0].Caption(), "1300");
    EXPECT_EQ(s.lblAct[0].Caption(), "250");
    for (int dragged : {285, 330, 1290}) {
      ui::user::MoveSlider(s.Slider1[0], dragged);
      shown.push_back(s.lblAct[0].Caption());
    }
    ui::user::MoveSlider(s.Slider1[0], 330);
    ui::user::Click(s.cmdNorm);
  });
  ui::user::ClickTab(w.SSTab2, 0);
  ui::user::PressKey(w, ui::vbKeyF1 + 4);
  EXPECT_EQ(shown, (std::vector<std::string>{"300", "350", "1300"}));
  const std::string section = SectionText(project, "VCX000");
  EXPECT_EQ(KeyOf(section, "Einstellung"), "MV,350") << section;
  EXPECT_EQ(KeyOf(section, "BEST"), "XT1-200-MR---MV-350") << section;
  // The sheet of the stored position prints the setpoint.
  const std::vector<std::string> sheet = PrintSheet(w);
  EXPECT_TRUE(HasLine(sheet, "Sollwert                 :    350 m³/h"));
}

// ---- The sleeve: the calculated price, weight and order key ---------------------------

TEST_F(VcxAfterCalcTest, ThePipeSleeveChosenAfterACalculationIsStoredWithItsPriceWeightAndInputs) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXTL1);
  ChooseDrive(w, "L0");
  Calculate(w, {"300", "100", "", "", "", "", ""});
  ASSERT_TRUE(ClickRow(w, "160", ""));
  const std::string plainWeight = w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 13);
  Choose(w, w.cmbHuelse, 2);  // "Rohrhülse"
  ExpectRecalculationAsked(w, "pipe sleeve");

  Recalculate(w);
  ASSERT_TRUE(ClickRow(w, "160", ""));
  const int r = w.FGErgebnis.Row();
  EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 14), "143,00");
  const std::string sleevedWeight = w.FGErgebnis.TextMatrix(r, 13);
  EXPECT_NE(sleevedWeight, plainWeight);
  const std::vector<std::string> sheet = PrintSheet(w);
  EXPECT_TRUE(HasLine(sheet, LngText("txtWith") + " " + LngText("txtHuelseRohr")));
  EXPECT_TRUE(HasLine(sheet, "143,00"));
  StoreNormal(w);
  const std::string body = SectionText(project, "VCX000");
  EXPECT_EQ(KeyOf(body, "BEST").substr(0, 17), "XTL1-01-R-160-HV-") << body;
  EXPECT_EQ(KeyOf(body, "Prei1"), "143.00") << body;
  EXPECT_EQ(KeyOf(body, "kg"), sleevedWeight) << body;
  // The inputs string keeps the sleeve kind where the other types keep
  // shell and motor cover, so that the re-pricing prices it again.
  EXPECT_EQ(vb::Left(KeyOf(body, "Eingaben"), 13), "V1.0:4,L0,2,1") << body;
}

// ---- A type change clears what the new type does not offer -----------------------------

TEST_F(VcxAfterCalcTest, ATypeChangeClearsTheOptionsTheNewTypeDoesNotOffer) {
  struct Case {
    const char* what;
    std::int32_t from, to;
    std::function<void(VCX_DIM&)> choose;
    std::vector<std::string> absent;  // texts the new type's sheet must not print
  };
  const Case cases[] = {
      {"motor cover and sensor", vcx::kXPpro, vcx::kXT1,
       [](VCX_DIM& w) {
         Tick(w, w.chkMotAbs);
         Choose(w, w.cmbSensoren, w.cmbSensoren.ItemData(w.cmbSensoren.ListCount() - 1));
       },
       {LngText("lblMotAbs"), LngText("prnSensoren")}},
      {"communication kind", vcx::kXTup, vcx::kXT1,
       [](VCX_DIM& w) { Choose(w, w.cmbKommArt, w.cmbKommArt.ItemData(w.cmbKommArt.ListCount() - 1)); },
       {LngText("prnKommArt")}},
      {"insulation shell", vcx::kXT1, vcx::kXTL1, [](VCX_DIM& w) { Tick(w, w.chkDaemmSch); },
       {LngText("lblDaemmSch")}},
      {"sleeve", vcx::kXTL1, vcx::kXT1, [](VCX_DIM& w) { Choose(w, w.cmbHuelse, 2); },
       {LngText("txtHuelseRohr")}},
  };
  for (const Case& c : cases) {
    VCX_DIM& w = Start();
    ChooseType(w, c.from);
    c.choose(w);
    ChooseType(w, c.to);
    EXPECT_EQ(vcx::MotorCover, 0) << c.what;
    EXPECT_EQ(vcx::SensorIndex, 0) << c.what;
    EXPECT_EQ(vcx::CommKindIndex, 0) << c.what;
    if (c.to != vcx::kXTL1) {
      EXPECT_EQ(vcx::SleeveKind, 0) << c.what;
    } else {
      EXPECT_EQ(vcx::InsulationShell, 0) << c.what;
    }
    Calculate(w, {"300", "100", "", "", "", "", ""});
    ASSERT_GT(w.FGErgebnis.Rows(), 2) << c.what;
    ui::user::ClickCell(w.FGErgebnis, 2, 2);
    const std::vector<std::string> sheet = PrintSheet(w);
    ASSERT_FALSE(sheet.empty()) << c.what;
    for (const std::string& text : c.absent) EXPECT_FALSE(HasLine(sheet, text)) << c.what << ": " << text;
    StoreNormal(w);
    const std::string body = SectionText(project, "VCX000");
    // The order key of the new type alone: no sleeve letter, no shell,
    // no motor cover.
    const std::string best = KeyOf(body, "BEST");
    EXPECT_EQ(best.find("-DS"), std::string::npos) << c.what << " " << best;
    EXPECT_EQ(best.find("-BD"), std::string::npos) << c.what << " " << best;
    EXPECT_EQ(best.find("-R-"), std::string::npos) << c.what << " " << best;
    ui::Unload(w);
    if (TOPOSLIS* s = ui::LoadedDefault<TOPOSLIS>()) ui::Unload(*s);
    WriteProject();
  }
}

// ---- A click into the size matrix before storing -----------------------------------------

TEST_F(VcxAfterCalcTest, AClickOnASizeWithoutRowLeavesTheChosenRowToBeStored) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXN2);
  Calculate(w, {"800", "100", "", "", "", "", ""});
  ASSERT_TRUE(ClickRow(w, "300", "150"));
  const int r = w.FGErgebnis.Row();
  const std::string price = w.FGErgebnis.TextMatrix(r, 14);
  // A size the request cannot use: its cell shows "***".
  ui::FlexGrid& m = w.FGSizes;
  int sr = -1, sc = -1;
  for (int i = m.FixedRows(); i < m.Rows() && sr < 0; ++i)
    for (int j = m.FixedCols(); j < m.Cols() && sr < 0; ++j)
      if (m.TextMatrix(i, j) == "***") sr = i, sc = j;
  ASSERT_GE(sr, 0) << "no size without a row";
  ui::user::ClickCell(m, sr, sc);
  EXPECT_NE(w.lblStatus.Caption(), "");  // why the size does not fit
  EXPECT_EQ(w.FGErgebnis.Row(), r);
  StoreNormal(w);
  const std::string body = SectionText(project, "VCX000");
  EXPECT_EQ(KeyOf(body, "Bm"), "300") << body;
  EXPECT_EQ(KeyOf(body, "Hm"), "150") << body;
  EXPECT_EQ(KeyOf(body, "BEST").substr(0, 12), "XN2-300-150-") << body;
  EXPECT_EQ(vb::Val(KeyOf(body, "Prei1")), vb::Val(vb::Replace(vb::Replace(price, ".", ""), ",", "."))) << body;
}

// ---- The combined silencer: one computation for grid, window, sheet and store ----------------

TEST_F(VcxAfterCalcTest, TheCombinedSilencerStoresAndPrintsTheDropsAndNoiseTheGridAndOctaveWindowShow) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXN2);
  Choose(w, w.cmbSNX, 1);  // QLM-V
  Calculate(w, {"800", "100", "", "", "", "", ""});
  ASSERT_TRUE(ClickRow(w, "300", "150"));
  const int r = w.FGErgebnis.Row();
  const std::string controller = w.FGErgebnis.TextMatrix(r, 7), silencer = w.FGErgebnis.TextMatrix(r, 8);
  EXPECT_EQ(controller, "85,1");
  EXPECT_EQ(silencer, "14,9");
  ui::user::Click(w.cmdTOerg);
  vcx::frmErgebnis& octave = ui::Default<vcx::frmErgebnis>();
  const std::string noise = octave.lblLw[8].Caption();
  EXPECT_EQ(noise, "22,4");

  const std::vector<std::string> sheet = PrintSheet(w);
  EXPECT_TRUE(HasLine(sheet, ":  100,0 Pa")) << "pressure drop line";
  EXPECT_TRUE(HasLine(sheet, "=   " + controller + " Pa (XN2)")) << "the controller's part";
  EXPECT_TRUE(HasLine(sheet, "+   " + silencer + " Pa (Kulissenschalld\u00e4mpfer QLM-V)")) << "the silencer's part";
  EXPECT_TRUE(HasLine(sheet, LngTextPadded("sorLw", 23) + ":" + vb::Right("     " + noise, 5) + " dB(A)"))
      << "silencer flow noise";

  StoreNormal(w);
  const std::string owner = SectionText(project, "VCX000");
  const std::string companion = SectionText(project, "VCX000SNX");
  // The file keeps the point of what the windows show with the comma.
  auto stored = [](const std::string& shown) { return vb::Replace(shown, ",", "."); };
  EXPECT_EQ(KeyOf(owner, "dPVCX"), stored(controller)) << owner;
  EXPECT_EQ(KeyOf(owner, "dP"), stored(w.FGErgebnis.TextMatrix(r, 6))) << owner;
  EXPECT_EQ(KeyOf(companion, "dP"), stored(silencer)) << companion;
  EXPECT_EQ(KeyOf(companion, "LA"), stored(noise)) << companion;
}

// ---- The request boxes hold what their ranges allow ----------------------------------------

TEST_F(VcxAfterCalcTest, ARequestBoxTakesItsLargestValueWithItsPlacesOrRefusesTheKeyWithItsRange) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXN2);
  ui::user::ClickTab(w.SSTab1, 1);
  // 100,5 Pa: all five characters, taken as 100.5.
  ui::user::Focus(w.Text1[1]);
  ui::user::Type(w.Text1[1], "100,5");
  EXPECT_EQ(w.Text1[1].Text(), "100,5");
  // The velocity box shows one place: a second one is refused with the
  // range, not dropped unseen.
  ui::user::Focus(w.Text1[2]);
  Script().ExpectMsgBox("zwischen 0,1 und 12");
  ui::user::Type(w.Text1[2], "12,75");
  EXPECT_EQ(w.Text1[2].Text(), "12,7");
  for (const auto& p : Script().Problems()) ADD_FAILURE() << p;
  w.Text1[2].SetText("");
  Calculate(w, {"800", "100,5", "", "", "", "", ""});
  ASSERT_TRUE(ClickRow(w, "300", "150"));
  StoreNormal(w);
  const std::string body = SectionText(project, "VCX000");
  EXPECT_NE(KeyOf(body, "Eingaben").find(",100.5,"), std::string::npos) << body;
}

// ---- The factory setting of a drive or type that has none ---------------------------------

TEST_F(VcxAfterCalcTest, ADriveOrTypeWithoutAFactorySettingStoresAndPrintsNoneAfterOneWithASetting) {
  struct Case {
    const char* what;
    std::function<void(VCX_DIM&)> change;  // the drive or type chosen after the first store
    std::string flow, width, height;
  };
  const Case cases[] = {
      {"drive KR1", [](VCX_DIM& w) { ChooseDrive(w, "M1"); }, "800", "300", "150"},
      {"type XTL1", [](VCX_DIM& w) { ChooseType(w, vcx::kXTL1); }, "300", "160", ""},
  };
  for (const Case& c : cases) {
    VCX_DIM& w = Start();
    ChooseType(w, vcx::kXN2);
    ChooseDrive(w, "M0");
    Calculate(w, {"800", "100", "", "", "", "", ""});
    ASSERT_TRUE(ClickRow(w, "300", "150")) << c.what;
    // The drive MR: "Mit Werkseinstellung", mode MV, stored "Normal".
    Script().ExpectModal("TOPOSLIS", [](ui::Form& f) {
      TOPOSLIS& s = static_cast<TOPOSLIS&>(f);
      ASSERT_TRUE(s.chkSettings.Enabled());
      ui::user::Click(s.chkSettings);
      EXPECT_EQ(s.cmbMode.Text(), "MV  " + LngText("txtBAMV"));
      ui::user::Click(s.cmdNorm);
    });
    ui::user::ClickTab(w.SSTab2, 0);
    ui::user::PressKey(w, ui::vbKeyF1 + 4);
    const std::string first = SectionText(project, "VCX000");
    ASSERT_EQ(KeyOf(first, "Einstellung").substr(0, 3), "MV,") << first;

    c.change(w);
    Calculate(w, {c.flow, "100", "", "", "", "", ""});
    ASSERT_TRUE(ClickRow(w, c.width, c.height)) << c.what;
    Script().ExpectModal("TOPOSLIS", [&c](ui::Form& f) {
      TOPOSLIS& s = static_cast<TOPOSLIS&>(f);
      EXPECT_EQ(s.chkSettings.Value(), ui::vbUnchecked) << c.what;
      EXPECT_FALSE(s.chkSettings.Enabled()) << c.what;
      // Stored under a number of its own.
      s.txtPos.SetText("");
      ui::user::Type(s.txtPos, "01.010");
      ui::user::Click(s.cmdNorm);
    });
    ui::user::ClickTab(w.SSTab2, 0);
    ui::user::PressKey(w, ui::vbKeyF1 + 4);
    const std::string second = SectionText(project, "VCX001");
    ASSERT_NE(second, "<missing>") << c.what;
    EXPECT_EQ(KeyOf(second, "Position"), "01.010^N") << c.what;
    EXPECT_TRUE(KeyOf(second, "Einstellung") == "<missing>" || KeyOf(second, "Einstellung").empty())
        << c.what << "\n" << second;
    const std::string best = KeyOf(second, "BEST");
    EXPECT_EQ(best.find("MV"), std::string::npos) << c.what << " " << best;
    EXPECT_EQ(best.find("800"), std::string::npos) << c.what << " " << best;
    // The sheet of the stored position names no operating mode.
    const std::vector<std::string> sheet = PrintSheet(w);
    ASSERT_FALSE(sheet.empty()) << c.what;
    EXPECT_FALSE(HasLine(sheet, LngText("txtBAMV"))) << c.what;
    EXPECT_FALSE(HasLine(sheet, LngText("fraSettings"))) << c.what;
    ui::Unload(w);
    if (TOPOSLIS* s = ui::LoadedDefault<TOPOSLIS>()) ui::Unload(*s);
    WriteProject();
  }
}

// ---- A demo position loaded and stored again unchanged -------------------------------------

TEST_F(VcxAfterCalcTest, EveryDemoPositionLoadedAndStoredAgainUnchangedStaysAsItWas) {
  vcxtest::WriteFile(project, vcxtest::ReadFile(SUITE_DATA_DIR "/DEMO.VYD"));
  IniReload(project);
  VCX_DIM& w = Start();
  for (const std::string section : {"VCX000", "VCX001"}) {
    const std::string before = SectionText(project, section);
    const std::string companion = SectionText(project, section + "SNX");
    ASSERT_NE(before, "<missing>") << section;
    const std::string kind = vb::Right(KeyOf(before, "Position"), 1);
    ui::user::ClickTab(w.SSTab2, 1);
    const int row = PositionGridRowOf(w.FGPoslist, section, 16);
    ASSERT_GE(row, 2) << section;
    ui::user::DblClickCell(w.FGPoslist, row, 5);
    ASSERT_EQ(vcx::CurrentSection, section);
    Script().ExpectModal("TOPOSLIS", [kind](ui::Form& f) {
      auto& s = static_cast<TOPOSLIS&>(f);
      Script().ExpectMsgBox(LngText("ErrPosUsed").substr(0, 20), ui::vbOK);
      ui::user::Click(kind == "N" ? s.cmdNorm : kind == "A" ? s.cmdAltM : kind == "a" ? s.cmdAltO : s.cmdMay);
    });
    ui::user::ClickTab(w.SSTab2, 0);
    ui::user::PressKey(w, ui::vbKeyF1 + 4);
    EXPECT_EQ(SectionText(project, section), before) << section;
    EXPECT_EQ(SectionText(project, section + "SNX"), companion) << section;
    for (const auto& p : Script().Problems()) ADD_FAILURE() << section << ": " << p;
    Script().Reset();
  }
}

// ---- The position list: a double click on its grey columns ------------------------------

TEST_F(VcxAfterCalcTest, ADoubleClickOnAFixedColumnLoadsTheRowClicked) {
  auto position = [](const std::string& section, const std::string& number, const std::string& sort,
                     const std::string& flow) {
    return "[" + section + "]\r\nVersion=V1.0\r\nPosition=" + number + "^N\r\nAnzahl=1\r\nTyp=XT1\r\nBm=160\r\n"
           "Hm=\r\nLm=300\r\nPrei1=100\r\nPreis=100\r\nSORT=" + sort + "\r\nEingaben=V1.0:1,M0,0,0,0*" + flow +
           ",100,,,,,,*\r\nBEST=XT1-160-MR---\r\n";
  };
  const std::string a = position("VCX000", "01.001", "0", "300");
  const std::string b = position("VCX001", "01.002", "1", "500");
  WriteProject("GAEB", a + b);
  VCX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab2, 1);
  ui::FlexGrid& list = w.FGPoslist;
  ASSERT_EQ(list.Rows(), list.FixedRows() + 2);
  ui::user::ClickCell(list, list.FixedRows(), 5);  // the first position chosen
  ASSERT_EQ(list.Row(), list.FixedRows());
  // The second position's number, in the grey fixed column 0.
  ui::user::DblClickCell(list, list.FixedRows() + 1, 0);
  EXPECT_EQ(vcx::CurrentSection, "VCX001");
  EXPECT_EQ(w.Text1[8].Text(), "01.002");
  EXPECT_EQ(w.Text1[0].Text(), "500");
  // A double click on the caption row loads nothing.
  ui::user::ClickTab(w.SSTab2, 1);
  ui::user::DblClickCell(list, 0, 0);
  EXPECT_EQ(vcx::CurrentSection, "VCX001");
}

// ---- A refused price list ---------------------------------------------------------------

// A project whose price list is there but would price every size wrongly
// (DamagedPriceLists), is cut short (it breaks off in the middle of its
// last line) or is not in the program folder at all: the start names it
// and what is wrong with it once; every result row's price
// cell says that there is no price list, not an empty cell as for a size
// the list has no price for; F5 and "Normal" ask before the position is
// stored without a price, naming the list and the position: No stores
// nothing and leaves the store window open, Yes stores it without a price.
TEST_F(VcxAfterCalcTest, ARefusedPriceListIsNamedInThePriceCellsAndBeforeAPositionIsStoredWithoutAPrice) {
  const std::string ask = "\r\n\r\nDie Position 01.003 wird daher ohne Preis gespeichert.\r\nOhne Preis speichern?";
  std::vector<std::string> lists = DamagedPriceLists("VCXDIM.LNG");
  const std::string sample = vcxtest::ReadFile(dir / "PLSAMPLE.DAT");
  ASSERT_NE(sample.find("\r\n600=118"), std::string::npos);
  dir.Write("PLKURZ.DAT", sample.substr(0, sample.find("\r\n600=118") + 9));
  lists.push_back("PLKURZ.DAT");
  lists.push_back("FEHLT.DAT");
  for (const std::string& list : lists) {
    SCOPED_TRACE(list);
    WriteProject();
    UsePriceList(list);
    ExpectDamagedListBox(list);
    VCX_DIM& w = Start();
    ChooseType(w, vcx::kXT1);
    Calculate(w, {"1200", "", "", "50", "", "250=", ""});
    ASSERT_GT(w.FGErgebnis.Rows(), 2);
    for (int r = 2; r < w.FGErgebnis.Rows(); ++r) EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 14), "keine Preisliste") << r;
    // Its head names no currency the list could not give.
    EXPECT_EQ(w.FGErgebnis.TextMatrix(0, 14), "Preis");
    ui::user::ClickCell(w.FGErgebnis, 2, 2);
    // The data sheet gives the same text where the price stands, without
    // a currency.
    const std::vector<std::string> sheet = PrintSheet(w);
    EXPECT_TRUE(HasLine(sheet, ": keine Preisliste")) << list;
    EXPECT_FALSE(HasLine(sheet, "keine Preisliste ##")) << list;
    // The size matrix, showing prices, says it in each size it offers.
    ui::user::SelectItem(w.cmbDarst, 7);
    int sizes = 0;
    for (int c = 1; c < w.FGSizes.Cols(); ++c) {
      if (w.FGSizes.TextMatrix(1, c) == "***") continue;
      ++sizes;
      EXPECT_EQ(w.FGSizes.TextMatrix(1, c), "keine Preisliste") << c;
    }
    EXPECT_GT(sizes, 0);
    ui::user::SelectItem(w.cmbDarst, 0);
    ui::user::ClickCell(w.FGErgebnis, 2, 2);
    const std::string before = vcxtest::ReadFile(project);
    const size_t shown = Script().Shown().size();
    Script().ExpectModal("TOPOSLIS", [&](ui::Form& f) {
      TOPOSLIS& s = static_cast<TOPOSLIS&>(f);
      Script().ExpectMsgBox("Die Position 01.003 wird daher ohne Preis gespeichert", ui::vbNo);
      ui::user::Click(s.cmdNorm);
      EXPECT_TRUE(s.Visible());
      EXPECT_EQ(vcxtest::ReadFile(project), before);
      Script().ExpectMsgBox("Die Position 01.003 wird daher ohne Preis gespeichert", ui::vbYes);
      ui::user::Click(s.cmdNorm);
    });
    ui::user::PressKey(w, ui::vbKeyF1 + 4);
    ASSERT_EQ(Script().Shown().size(), shown + 2);
    for (size_t i = shown; i < shown + 2; ++i) {
      const std::string& prompt = Script().Shown()[i].prompt;
      EXPECT_TRUE(prompt.starts_with("Die Preisliste \"" + list + "\" ")) << prompt;
      EXPECT_TRUE(prompt.ends_with(ask)) << prompt;
    }
    if (list == lists.front()) {
      EXPECT_EQ(Script().Shown()[shown].prompt,
                "Die Preisliste \"PLKAPUTT0.DAT\" ist beschädigt: der Preisfaktor FAKTOR \"0\" ist keine Zahl von 1 "
                "bis 100000." + ask);
    }
    if (list == "PLKURZ.DAT") {
      EXPECT_EQ(Script().Shown()[shown].prompt,
                "Die Preisliste \"PLKURZ.DAT\" ist unvollständig: sie bricht mitten in [QRW] 600 ab." + ask);
    }
    if (list == "FEHLT.DAT") {
      EXPECT_EQ(Script().Shown()[shown].prompt, "Die Preisliste \"FEHLT.DAT\" wurde nicht gefunden." + ask);
    }
    const std::string body = SectionText(project, "VCX000");
    EXPECT_EQ(KeyOf(body, "Position"), "01.003^N");
    EXPECT_EQ(KeyOf(body, "Prei1"), "");
    EXPECT_EQ(KeyOf(body, "Preis"), "");
    for (const auto& p : Script().Problems()) ADD_FAILURE() << p;
    Script().Reset();
    ui::Unload(w);
    if (TOPOSLIS* s = ui::LoadedDefault<TOPOSLIS>()) ui::Unload(*s);
  }
}

}  // namespace
