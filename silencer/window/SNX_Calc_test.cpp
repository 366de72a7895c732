// The calculation road through the window on the sample price list: the
// request, the refusals with their messages, the result rows, the chosen
// row's details, the header sort and deleting a stored position.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "foundation/ProgramContext.h"
#include "foundation/DIVERS.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/store_testutil.h"
#include "platform/codec.h"
#include "platform/forms_input.h"
#include "platform/help.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "silencer/engine/Optimization.h"
#include "silencer/engine/SilencerSettings.h"
#include "silencer/window/SnxDialogs.h"
#include "silencer/window/TOPOSLIS.h"
#include "silencer/window/snx_testutil.h"
#include "testsupport/typing.h"

namespace {

using snx::SNX_DIM;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return codec::Cp1252ToUtf8(ss.str());
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << codec::Utf8ToCp1252(text);
}

class Calculation : public SnxTest {
 protected:
  // Thickness entry 2 (both), a volume flow, width "1200=", 4 splitters, gap 200.
  SNX_DIM& FixedWidthRequest(const std::string& width) {
    SNX_DIM& w = Start();
    w.cmbDick.SetListIndex(2);
    w.Text1[8].SetText("5000");
    w.Text1[13].SetText("200");
    w.Text1[14].SetText("4");
    w.Text1[15].SetText(width);
    return w;
  }
  static std::vector<std::string> Column(const ui::FlexGrid& g, int c) {
    std::vector<std::string> out;
    for (int r = 2; r < g.Rows(); ++r) out.push_back(g.TextMatrix(r, c));
    return out;
  }
};

TEST_F(Calculation, AFixedWidthOfGapsAndSplittersGivesRowsOfTheThicknessThatFillsIt) {
  SNX_DIM& w = FixedWidthRequest("1200=");
  ui::user::Click(w.cmdCALC);
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 2);
  for (int r = 2; r < g.Rows(); ++r) {
    EXPECT_EQ(g.TextMatrix(r, 2), "100") << r;
    EXPECT_EQ(g.TextMatrix(r, 3), "4") << r;
    EXPECT_EQ(g.TextMatrix(r, 4), "200") << r;
    EXPECT_EQ(g.TextMatrix(r, 5), "1200") << r;
    EXPECT_NE(g.TextMatrix(r, 20), "") << r;
  }
  for (std::int16_t flag : w.SilencerCalcErrors) EXPECT_EQ(flag, 0);
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty());
  // The first row is chosen: its details and the size record follow it.
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(w.lblErg[15].Caption(), "1200");
  EXPECT_EQ(snx::CandidateSize.Bm, 1200);
  EXPECT_EQ(snx::CandidateSize.GapTotal, 800);
  EXPECT_TRUE(w.cmdToPos.Enabled());
  EXPECT_TRUE(w.cmdCALC.Enabled());
  EXPECT_FALSE(snx::gEingaben.empty());
}

// A project whose list is not in the program folder, or whose list was
// cut short in the middle of a line, is told once at the start, naming the
// list (and where it breaks off), and is then priced as a refused list:
// the price cells say so and F5 asks first, No being the default. Before,
// the start said nothing and the position was stored with empty prices.
TEST_F(Calculation, AMissingListOrOneCutShortIsToldAtTheStartAndAStoreAsksFirst) {
  std::ifstream in(dir / "PLSAMPLE.DAT", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t qn100 = whole.find("[QN100]");
  ASSERT_NE(qn100, std::string::npos);
  const struct {
    const char* list;
    size_t keep;  // bytes of the shipped list; 0: no such file
    const char* told;
  } cases[] = {
      {"FEHLT.DAT", 0, "Die Preisliste \"FEHLT.DAT\" wurde nicht gefunden."},
      {"PLCUT0.DAT", whole.find("UKapp=18", qn100) + 8,
       "Die Preisliste \"PLCUT0.DAT\" ist unvollst\u00e4ndig: sie bricht mitten in [QN100] UKapp ab."},
      {"PLCUT1.DAT", whole.size() - 3, "Die Preisliste \"PLCUT1.DAT\" ist unvollst\u00e4ndig: sie bricht mitten in ["},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    if (c.keep) {
      std::string cut = whole.substr(0, c.keep);
      while (!cut.empty() && (cut.back() == '\n' || cut.back() == '\r')) cut.pop_back();
      dir.Write(c.list, cut);
    }
    std::filesystem::copy_file(TESTDATA_DIR "/PROJEKT.VYD", project, std::filesystem::copy_options::overwrite_existing);
    IniReload(project);
    UsePriceList(c.list);
    ui::TestFrontEnd().ExpectMsgBox(c.told);
    SNX_DIM& w = FixedWidthRequest("1200=");
    ASSERT_FALSE(ui::TestFrontEnd().Shown().empty()) << "nothing said at the start";
    EXPECT_NE(ui::TestFrontEnd().Shown().back().prompt.find("Positionen werden ohne Preis gespeichert"),
              std::string::npos);
    ui::user::Click(w.cmdCALC);
    const std::vector<std::string> shown = Column(w.FGErgebnis, 20);
    ASSERT_FALSE(shown.empty());
    for (const std::string& cell : shown) EXPECT_EQ(cell, "keine Preisliste");
    ui::user::ClickCell(w.FGErgebnis, 2, 1);
    const std::string before = IniGetSectionNames(project);
    ui::TestFrontEnd().ExpectMsgBox("Die Position 01.003 wird daher ohne Preis gespeichert.", ui::vbNo);
    storetest::WhenTheStoreWindowShows<snx::TOPOSLIS>([](snx::TOPOSLIS& s) {
      testsupport::TypeOver(s.txtPos, "01.003");
      ui::user::Click(s.cmdNorm);
      EXPECT_TRUE(s.Visible());
      ui::user::Click(s.cmdCancel);
    });
    ui::user::PressKey(w, ui::vbKeyF1 + 4);  // F5
    EXPECT_EQ(IniGetSectionNames(project), before);
    ASSERT_GE(ui::TestFrontEnd().Shown().size(), 2u) << "stored without a question";
    const ui::ShownBox ask = ui::TestFrontEnd().Shown().back();
    EXPECT_TRUE(ask.prompt.starts_with("Die Preisliste \"" + std::string(c.list) + "\" ")) << ask.prompt;
    EXPECT_NE(ask.style & ui::vbDefaultButton2, 0);
    EXPECT_TRUE(ui::TestFrontEnd().Problems().empty()) << ui::TestFrontEnd().Problems().front();
    ui::Unload(w);
  }
}

// A project whose price list is there but would price every size wrongly
// shows the rows of a missing list, each price cell saying that the window
// has no list, and a store (F5) asks first, naming the position and the
// list: No stores nothing, Yes stores it without prices.
TEST_F(Calculation, ADamagedPriceListShowsThePricesOfAMissingList) {
  const auto prices = [&](const std::string& list) {
    UsePriceList(list);
    SNX_DIM& w = FixedWidthRequest("1200=");
    ui::user::Click(w.cmdCALC);
    return Column(w.FGErgebnis, 20);
  };
  ui::TestFrontEnd().ExpectMsgBox("Die Preisliste \"FEHLT.DAT\" wurde nicht gefunden.");
  const std::vector<std::string> missing = prices("FEHLT.DAT");
  ui::Unload(ui::Default<SNX_DIM>());
  ASSERT_NE(prices("PLSAMPLE.DAT"), missing);
  ui::Unload(ui::Default<SNX_DIM>());
  // Each damaged list is named once, at the start, with what is wrong.
  for (const std::string& list : DamagedPriceLists("SNXDIM.LNG")) {
    SCOPED_TRACE(list);
    std::filesystem::copy_file(TESTDATA_DIR "/PROJEKT.VYD", project, std::filesystem::copy_options::overwrite_existing);
    IniReload(project);
    ExpectDamagedListBox(list);
    const std::vector<std::string> shown = prices(list);
    EXPECT_EQ(shown.size(), missing.size());
    for (const std::string& cell : shown) EXPECT_EQ(cell, "keine Preisliste");
    SNX_DIM& w = ui::Default<SNX_DIM>();
    // Its head names no currency the list could not give.
    EXPECT_EQ(w.FGErgebnis.TextMatrix(0, 20), "Preis");
    ui::user::ClickCell(w.FGErgebnis, 2, 1);
    const std::string before = IniGetSectionNames(project);
    const std::string ask = "Die Position 01.003 wird daher ohne Preis gespeichert.";
    ui::TestFrontEnd().ExpectMsgBox(ask, ui::vbNo);
    storetest::WhenTheStoreWindowShows<snx::TOPOSLIS>([](snx::TOPOSLIS& s) {
      testsupport::TypeOver(s.txtPos, "01.003");
      ui::user::Click(s.cmdNorm);
      // No: the window stays for another number or Cancel.
      EXPECT_TRUE(s.Visible());
      ui::user::Click(s.cmdCancel);
    });
    ui::user::PressKey(w, ui::vbKeyF1 + 4);  // F5
    EXPECT_EQ(IniGetSectionNames(project), before);
    EXPECT_TRUE(ui::TestFrontEnd().Shown().back().prompt.starts_with("Die Preisliste \"" + list + "\" "));
    ui::TestFrontEnd().ExpectMsgBox(ask, ui::vbYes);
    storetest::WhenTheStoreWindowShows<snx::TOPOSLIS>([](snx::TOPOSLIS& s) {
      testsupport::TypeOver(s.txtPos, "01.003");
      ui::user::Click(s.cmdNorm);
    });
    ui::user::PressKey(w, ui::vbKeyF1 + 4);
    // The fixture's own position is SNXD000.
    EXPECT_EQ(IniGetValue("SNXD001", "Position", "?", 0, project), "01.003^N");
    EXPECT_EQ(IniGetValue("SNXD001", "Bm", "?", 0, project), "1200");
    EXPECT_EQ(IniGetValue("SNXD001", "Prei1", "?", 0, project), "");
    EXPECT_EQ(IniGetValue("SNXD001", "Preis", "?", 0, project), "");
    EXPECT_TRUE(ui::TestFrontEnd().Problems().empty()) << ui::TestFrontEnd().Problems().front();
    ui::Unload(w);
  }
}

TEST_F(Calculation, AWidthThatNoThicknessFillsIsOneBoxWithItsReasonAndHelp) {
  SNX_DIM& w = FixedWidthRequest("1250=");
  gHelpFile = dir / "SNXDIMde.CHM";
  ui::TestFrontEnd().ExpectMsgBoxPressingHelp(LngText("ErrCalc1"));
  ui::user::Click(w.cmdCALC);
  const auto& shown = ui::TestFrontEnd().Shown();
  ASSERT_EQ(shown.size(), 1u);
  const std::string& text = shown[0].prompt;
  const size_t start = text.find(LngText("ErrStart")), reason = text.find(LngText("ErrCalc1")),
               end = text.find(LngText("ErrEnde"));
  ASSERT_NE(start, std::string::npos);
  ASSERT_NE(reason, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  EXPECT_LT(start, reason);
  EXPECT_LT(reason, end);
  EXPECT_EQ(text.find(LngText("ErrCalc6")), std::string::npos);
  EXPECT_TRUE(shown[0].style & ui::vbMsgBoxHelpButton);
  EXPECT_TRUE(shown[0].style & ui::vbInformation);
  EXPECT_EQ(shown[0].title, LngText("lblInfo"));
  EXPECT_EQ(shown[0].helpFile, gHelpFile);
  EXPECT_EQ(shown[0].helpContext, 200);
  // Help opened the topic; the box was answered after it.
  const auto& help = ui::TestFrontEnd().HelpCalls();
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].file, gHelpFile);
  EXPECT_EQ(help[0].topic, 200);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_FALSE(w.cmdToPos.Enabled());
}

// The result-level dialog's "new requirement" button is switched on by
// every run, with rows or without.
TEST_F(Calculation, EveryRunEnablesTheNewRequirementButtonOfTheResultLevels) {
  SNX_DIM& w = FixedWidthRequest("1200=");
  snx::frmErgebnis& levels = ui::Default<snx::frmErgebnis>();
  levels.Command1.SetEnabled(false);
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  EXPECT_TRUE(levels.Command1.Enabled());

  levels.Command1.SetEnabled(false);
  w.Text1[15].SetText("1250=");
  ui::TestFrontEnd().ExpectMsgBox(LngText("ErrCalc1"));
  ui::user::Click(w.cmdCALC);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_TRUE(levels.Command1.Enabled());
}

// The relative octave levels spread the chosen size's flow noise over the
// bands (63 Hz +3.96 dB ... 8 kHz -17.64 dB); only the shown band text
// stops at 20 dB, and the rounded caption only names the total.
TEST_F(Calculation, RelativeOctaveLevelsComeFromTheFlowNoiseNotFromItsCaption) {
  SNX_DIM& w = Start();
  struct Case {
    double lw;
    const char* caption;
    std::vector<std::string> bands;
  } cases[] = {
      {19.4, "<20", {"  23", "<20", "<20", "<20", "<20", "<20", "<20", "<20"}},
      {35.6, "36", {"  40", "  34", "  35", "  33", "  30", "  28", "  22", "<20"}},
  };
  for (const Case& c : cases) {
    snx::CandidateSize.Lw = c.lw;
    w.lblErg[12].SetCaption(c.caption);
    ui::TestFrontEnd().ExpectMsgBox("[Hz]");
    ui::user::Click(w.mnuRelPg);
    const std::string text = ui::TestFrontEnd().Shown().back().prompt;
    EXPECT_NE(text.find(vb::Replace(vb::Replace(LngText("lblRelPgl"), "\\n", "\r\n"), "%d", c.caption)),
              std::string::npos)
        << c.lw;
    std::vector<std::string> shown;
    for (size_t at = text.find(" [Hz] : "); at != std::string::npos; at = text.find(" [Hz] : ", at + 1)) {
      const size_t from = at + 8, to = text.find(" [dB]", from);
      shown.push_back(text.substr(from, to - from));
    }
    EXPECT_EQ(shown, c.bands) << c.lw;
  }
}

// Series, thickness, count and gap are the result grid's fixed columns: a
// click there chooses the row as a click on its other cells does.
TEST_F(Calculation, AClickOnTheFixedColumnsOfAResultRowChoosesIt) {
  SNX_DIM& w = FixedWidthRequest("1200=");
  ui::user::Click(w.cmdCALC);
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 3);
  const int last = g.Rows() - 1;
  ui::user::ClickCell(g, last, 1);
  EXPECT_EQ(g.Row(), last);
  EXPECT_EQ(w.lblErg[17].Caption(), g.TextMatrix(last, 7));
  EXPECT_EQ(w.lblErg[16].Caption(), g.TextMatrix(last, 6));
  ui::user::ClickCell(g, 2, 4);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(w.lblErg[17].Caption(), g.TextMatrix(2, 7));
}

// 250 Hz 20 dB, 5000 m³/h and 75 Pa: the rows are sorted by price, as
// the sort set at start-up says. A height is rounded to its step (up to
// 5 % below what the flow needs), so the cheapest size can lie above the
// limit: its drop is red in its cell, the typed limit's as the setting's,
// and the row chosen first is the cheapest that keeps the limit. The
// status line of a row over the limit says so, and what its red marks
// mean. Before, the first row was chosen over the limit and, with a typed
// limit, nothing marked it.
TEST_F(Calculation, TheCheapestRowWithinTheLimitIsChosenAndADropOverItIsRed) {
  SNX_DIM& w = Start();
  auto price = [](const std::string& text) { return StrToDbl(text); };
  struct Case {
    const char* field9;
    std::int32_t setting;
    bool sheet;
  } cases[] = {{"75", 100, false}, {"", 75, false}, {"75", 100, true}};
  for (const Case& c : cases) {
    snx::SilencerSettings.dP = c.setting;
    if (c.sheet != w.mnuLochBl.Checked()) w.mnuLochBl_Click();
    w.Text1[2].SetText("20");
    w.Text1[8].SetText("5000");
    w.Text1[9].SetText(c.field9);
    ui::user::Click(w.cmdCALC);
    ui::FlexGrid& g = w.FGErgebnis;
    ASSERT_GT(g.Rows(), 3) << c.field9;
    for (int r = 3; r < g.Rows(); ++r) EXPECT_LE(price(g.TextMatrix(2, 20)), price(g.TextMatrix(r, 20))) << r;
    // Every drop over 75 Pa is red, every other one is not.
    for (int r = 2; r < g.Rows(); ++r)
      EXPECT_EQ(g.ShownForeColor(r, 8) == 0x0000FF, vb::Val(g.TextMatrix(r, 8)) > 75) << r << " " << g.TextMatrix(r, 8);
    // The chosen row is the first within the limit; the rows above it are over it.
    const int chosen = g.Row();
    ASSERT_GE(chosen, 2);
    EXPECT_LE(vb::Val(g.TextMatrix(chosen, 8)), 75) << chosen;
    for (int r = 2; r < chosen; ++r) EXPECT_GT(vb::Val(g.TextMatrix(r, 8)), 75) << r;
    // The first run's cheapest size needs more than 75 Pa.
    if (!c.sheet && std::string(c.field9) == "75") {
      EXPECT_GT(vb::Val(g.TextMatrix(2, 8)), 75);
      EXPECT_GT(chosen, 2);
    }
    const std::string over = vb::Replace(LngText("txtdPUeber"), "%d", "75");
    ui::user::ClickCell(g, 2, 1);
    const std::string status = w.StatusBar1.Panels(1).Text();
    EXPECT_EQ(status.find(over) != std::string::npos, vb::Val(g.TextMatrix(2, 8)) > 75) << status;
    EXPECT_EQ(status.find(LngText("txtRotPreis")) != std::string::npos, c.sheet) << status;
    EXPECT_EQ(status.find(LngText("txtRotOhneVol")), std::string::npos) << status;
  }
  // Without a volume flow the red values are the ones worked out for the
  // largest flow the size carries.
  w.Text1[8].SetText("");
  w.Text1[16].SetText("1000=");
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  EXPECT_NE(w.StatusBar1.Panels(1).Text().find(LngText("txtRotOhneVol")), std::string::npos);
}

TEST_F(Calculation, AnEmptyPressureDropFieldTakesTheSettingUpTo100) {
  SNX_DIM& w = FixedWidthRequest("1200=");
  w.Text1[10].SetText("12");  // a limit, so that nothing asks for one
  struct Case {
    std::int32_t setting;
    const char* field;
  } cases[] = {{100, "100"}, {150, ""}, {80, "80"}};
  for (const Case& c : cases) {
    w.Text1[9].SetText("");
    snx::SilencerSettings.dP = c.setting;
    snx::RunOptimization();
    EXPECT_EQ(w.Text1[9].Text(), c.field) << c.setting;
  }
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty());
}

TEST_F(Calculation, AFixedLengthOffTheGridIsRefused) {
  SNX_DIM& w = FixedWidthRequest("1200=");
  w.Text1[17].SetText("1100=");
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("23#"));
  snx::RunOptimization();
  EXPECT_EQ(w.Text1[17].Text(), "");
  EXPECT_GT(w.FGErgebnis.Rows(), 2);  // the run went on without the length

  // Through the button the bounds cross first.
  w.Text1[17].SetText("1100=");
  ui::TestFrontEnd().ExpectMsgBox(LngText("ErrLang"));
  ui::user::Click(w.cmdCALC);
  EXPECT_EQ(w.Text1[17].Text(), "1100=");

  w.Text1[17].SetText("1000=");
  ui::TestFrontEnd().Reset();
  ui::user::Click(w.cmdCALC);
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty());
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  for (int r = 2; r < w.FGErgebnis.Rows(); ++r) EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 7), "1000");
}

TEST_F(Calculation, AnOctaveRequirementAbove50IsReportedAndTheRunGoesOn) {
  SNX_DIM& w = Start();
  w.Text1[8].SetText("3000");
  w.Text1[3].SetText("55");
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("102#"));
  snx::RunOptimization();
  EXPECT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  // Shown as catalogue values: at most 50.
  for (int r = 2; r < w.FGErgebnis.Rows(); ++r) EXPECT_EQ(w.FGErgebnis.TextMatrix(r, 13), "50") << r;
}

TEST_F(Calculation, SizesThatCannotBeWorkedOutAreNamedOnceAndTheRunGoesOn) {
  // A price list whose QLM height list stops before the housings' heights.
  const std::string list = dir / "PLSAMPLE.DAT";
  std::string text = ReadFile(list);
  const std::string heights = "H=150 300 450 600 750 900 1050 1200 1350 1500 1650 1800";
  const size_t at = text.find(heights);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, heights.size(), "H=150 300");
  WriteFile(list, text);
  SNX_DIM& w = FixedWidthRequest("1200=");
  ui::user::Click(w.mnuTeilH);  // divided in height: the lower housing comes from the list
  w.Text1[8].SetText("35000");
  // No size is left, which the search says; then one box names them all.
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("61#"));
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("ErrArith"));
  ui::user::Click(w.cmdCALC);
  const auto& shown = ui::TestFrontEnd().Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[1].prompt.find("QLM 100/4/200 1200 x 640 x 500: 13"), std::string::npos) << shown[1].prompt;
  EXPECT_NE(shown[1].prompt.find("QLM 100/4/200 1200 x 740 x 3000: 13"), std::string::npos) << shown[1].prompt;
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_TRUE(w.cmdCALC.Enabled());
}

TEST_F(Calculation, UCapsOfTheChosenRowCountHeightAndLengthJoints) {
  SNX_DIM& w = Start();
  w.cmbTyp.SetListIndex(1);  // QN
  ui::user::Click(w.mnuUkappen);
  snx::RequirementOff = 0;
  snx::CandidateSizeRecord& c = snx::CandidateSize;
  c = {};
  c.KD = 100, c.Sp = 100, c.KA = 6, c.Bm = 1200, c.Hm = 2000, c.Lm = 2000, c.GapTotal = 600, c.SplitterTotal = 600;
  c.Vol = 10000;
  w.ErgebnisInsGrid();
  w.FGErgebnis.SetRow(2);
  EXPECT_EQ(snx::UCapCount, 36);
  EXPECT_NE(w.StatusBar1.Panels(1).Text().find("1200, 805"), std::string::npos) << w.StatusBar1.Panels(1).Text();
  w.cmbTyp.SetListIndex(0);  // QLM: no caps
  c = {};
  c.KD = 100, c.Sp = 100, c.KA = 6, c.Bm = 1200, c.Hm = 2000, c.Lm = 2000, c.GapTotal = 600, c.SplitterTotal = 600;
  w.ErgebnisInsGrid();
  ASSERT_EQ(w.FGErgebnis.Rows(), 3);
  w.FGErgebnis.SetRow(2);
  EXPECT_EQ(snx::UCapCount, 0);
}

TEST_F(Calculation, HeaderClicksChooseTheSortLevelsAndKeepTheChosenSize) {
  SNX_DIM& w = FixedWidthRequest("1200=");
  ui::user::Click(w.cmdCALC);
  ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GT(g.Rows(), 3);
  auto clickHeader = [&](int column) {
    double x = 0;
    for (int c = 0; c < column; ++c)
      if (g.ColIsVisible(c)) x += g.ColWidth(c);
    w.FGErgebnis_MouseDown(1, 0, x + 10, 10);
  };
  // Length first, then the same header again reverses it.
  clickHeader(7);
  const auto before = SortSettings;
  ASSERT_EQ(before.SortKey[0], 7);
  ASSERT_EQ(before.SortDir[0], 1);
  clickHeader(7);
  EXPECT_EQ(SortSettings.SortKey[0], 7);
  EXPECT_EQ(SortSettings.SortDir[0], -1);
  EXPECT_EQ(SortSettings.SortKey[1], before.SortKey[1]);
  for (int r = 3; r < g.Rows(); ++r) EXPECT_GE(StrToDbl(g.TextMatrix(r - 1, 7)), StrToDbl(g.TextMatrix(r, 7)));
  const std::string chosenLength = g.TextMatrix(g.Row(), 7);
  const std::string chosenHeight = g.TextMatrix(g.Row(), 6);
  // Another header becomes the first level and pushes the others down.
  const int other = 8;
  clickHeader(other);
  EXPECT_EQ(SortSettings.SortKey[0], other);
  EXPECT_EQ(SortSettings.SortDir[0], 1);
  EXPECT_EQ(SortSettings.SortKey[1], 7);
  EXPECT_EQ(SortSettings.SortDir[1], -1);
  EXPECT_EQ(SortSettings.SortKey[2], before.SortKey[1]);
  // Sorted by that column, and the chosen size is still the current row.
  for (int r = 3; r < g.Rows(); ++r) EXPECT_LE(StrToDbl(g.TextMatrix(r - 1, other)), StrToDbl(g.TextMatrix(r, other)));
  EXPECT_EQ(g.TextMatrix(g.Row(), 7), chosenLength);
  EXPECT_EQ(g.TextMatrix(g.Row(), 6), chosenHeight);
  EXPECT_NE(w.StatusBar1.Panels(1).Text().find(LngText("lblSortAS")), std::string::npos);
  // A press below the caption row is the grid's own.
  const auto sorted = SortSettings;
  w.FGErgebnis_MouseDown(1, 0, 10, g.RowHeight(0) + 20);
  EXPECT_EQ(SortSettings.SortKey, sorted.SortKey);
  SortSettings = before;
}

TEST_F(Calculation, TheKeypadPlusGoesToTheLastFieldUnlessItIsDisabled) {
  SNX_DIM& w = FixedWidthRequest("1200=");
  ui::user::Click(w.cmdCALC);
  snx::CurrentInputField = 8;
  int key = ui::vbKeyAdd;
  w.FGErgebnis_KeyDown(key, 0);
  ui::DoEvents();
  EXPECT_EQ(key, 0);
  EXPECT_EQ(w.ActiveControl(), &w.Text1[8]);
  w.FGErgebnis.SetFocus();
  ui::DoEvents();
  w.Text1[3].SetEnabled(false);
  snx::CurrentInputField = 3;
  key = ui::vbKeyAdd;
  w.FGErgebnis_KeyDown(key, 0);
  ui::DoEvents();
  EXPECT_EQ(w.ActiveControl(), &w.FGErgebnis);
}

// ---- Deleting a position -----------------------------------------------------

class Deleting : public SnxTest {
 protected:
  void SetUp() override {
    SnxTest::SetUp();
    std::string text = "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nLastPos=01.005\r\nINCPOS=1\r\nSortTyp=FREI\r\n";
    for (int i = 1; i <= 5; ++i) {
      const std::string n = std::to_string(i);
      text += "[SNXD00" + n + "]\r\nVersion=V1.0\r\nPosition=01.00" + n + "^N\r\nAnzahl=1\r\nBEST=QN100-4-600-600-1000\r\n" +
              "SORT=" + n + "\r\n";
    }
    text += "[SNXD003T1]\r\n0=|Text\r\n";
    WriteFile(project, text);
  }
  int RowOf(SNX_DIM& w, const std::string& section) {
    for (int r = 2; r < w.FGPosList.Rows(); ++r)
      if (w.FGPosList.TextMatrix(r, 25) == section) return r;
    return -1;
  }
  std::string Sort(const std::string& section) {
    IniReload(project);
    return IniGetValue(section, "SORT", "-", 0, project);
  }
};

TEST_F(Deleting, TheLaterPositionsMoveUpAndOneStoredMeanwhileSurvives) {
  SNX_DIM& w = Start();
  w.SSTab1.SetTab(1);
  const int row = RowOf(w, "SNXD003");
  ASSERT_GE(row, 2);
  w.FGPosList.SetRow(row);
  std::vector<std::string> events;
  ui::Default<snx::TOPOSLIS>().PositionChanged = [&](const std::string& c, const std::string& s) {
    events.push_back(c + " " + s);
  };
  // Another program stores a position after the list was loaded.
  std::string text = ReadFile(project);
  text += "[ARXD000]\r\nVersion=V1.1\r\nPosition=01.006^N\r\nAnzahl=1\r\nBEST=XA2-100\r\nSORT=6\r\n";
  WriteFile(project, text);
  ui::TestFrontEnd().ExpectMsgBox("01.003", ui::vbYes);
  ui::user::Click(w.cmddelpos);
  EXPECT_EQ(ui::TestFrontEnd().Shown().at(0).style & ui::vbDefaultButton2, ui::vbDefaultButton2);
  EXPECT_EQ(Sort("SNXD003"), "-");
  EXPECT_EQ(IniGetSection("SNXD003T1", project), "");
  EXPECT_EQ(Sort("SNXD001"), "1");
  EXPECT_EQ(Sort("SNXD002"), "2");
  EXPECT_EQ(Sort("SNXD004"), "3");
  EXPECT_EQ(Sort("SNXD005"), "4");
  EXPECT_EQ(Sort("ARXD000"), "5");
  EXPECT_EQ(events, std::vector<std::string>{"D SNXD003"});
  EXPECT_TRUE(w.Timer1.Enabled());
  EXPECT_EQ(RowOf(w, "SNXD003"), -1);
}

TEST_F(Deleting, APositionAnotherProgramDeletedMeanwhileIsNotDeletedAgain) {
  SNX_DIM& w = Start();
  w.SSTab1.SetTab(1);
  w.FGPosList.SetRow(RowOf(w, "SNXD003"));
  std::string text = ReadFile(project);
  const size_t from = text.find("[SNXD003]"), to = text.find("[SNXD004]");
  text.erase(from, to - from);
  WriteFile(project, text);
  ui::TestFrontEnd().ExpectMsgBox("01.003", ui::vbYes);
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("txtPosGone"));
  ui::user::Click(w.cmddelpos);
  EXPECT_EQ(Sort("SNXD004"), "4");
  EXPECT_EQ(Sort("SNXD005"), "5");
  EXPECT_NE(IniGetSection("SNXD003T1", project), "");
}

TEST_F(Deleting, NoKeepsEverything) {
  SNX_DIM& w = Start();
  w.SSTab1.SetTab(1);
  w.FGPosList.SetRow(RowOf(w, "SNXD003"));
  ui::TestFrontEnd().ExpectMsgBox("01.003", ui::vbNo);
  ui::user::Click(w.cmddelpos);
  EXPECT_EQ(Sort("SNXD003"), "3");
  EXPECT_EQ(Sort("SNXD005"), "5");
  EXPECT_TRUE(w.Timer1.Enabled());
}

}  // namespace

namespace {

// A requirement no length reaches is a finding the search reports, titled
// and marked as the program's other information boxes; the emptied result
// leaves neither the figures nor the sketch of the silencer found before.
TEST_F(Calculation, ARequirementNoLengthReachesIsAnInformationBoxAndLeavesNoOldSilencer) {
  SNX_DIM& w = Start();
  w.Text1[8].SetText("3000");
  w.Text1[3].SetText("20");
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ASSERT_FALSE(w.lblErg[17].Caption().empty());
  // The gap velocity beside the prices, in the same number format.
  EXPECT_TRUE(std::regex_match(w.lblErg[10].Caption(), std::regex("[0-9]+,[0-9]"))) << w.lblErg[10].Caption();
  ui::TestFrontEnd().Reset();

  w.Text1[3].SetText("");
  w.Text1[0].SetText("50");
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("60#"));
  ui::user::Click(w.cmdCALC);
  const auto shown = ui::TestFrontEnd().Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, LngText("lblInfo"));
  EXPECT_EQ(shown[0].title, "Hinweis");
  EXPECT_EQ(shown[0].style & 0x70, ui::vbInformation);
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_EQ(w.lblErg[17].Caption(), "");
  // What the picture shows is the outline drawn without a row.
  const std::vector<gfx::DrawOp> after = w.Picture1.Surface().Ops();
  w.RefreshSketch();
  const std::vector<gfx::DrawOp>& outline = w.Picture1.Surface().Ops();
  ASSERT_EQ(after.size(), outline.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].kind, outline[i].kind) << i;
    EXPECT_EQ(after[i].x1, outline[i].x1) << i;
    EXPECT_EQ(after[i].y1, outline[i].y1) << i;
    EXPECT_EQ(after[i].x2, outline[i].x2) << i;
    EXPECT_EQ(after[i].y2, outline[i].y2) << i;
  }
}

// The pressure drop the run puts into an empty field is the program's own
// and looks so, in the box and in the status line, until the person types
// a value of their own over it.
TEST_F(Calculation, APressureDropTheRunFillsInIsMarkedUntilThePersonChangesIt) {
  SNX_DIM& w = Start();
  snx::SilencerSettings.dP = 75;
  const std::int32_t plain = w.Text1[9].ForeColor();
  w.Text1[2].SetText("20");
  w.Text1[8].SetText("5000");
  ui::user::Click(w.cmdCALC);
  ASSERT_EQ(w.Text1[9].Text(), "75");
  EXPECT_TRUE(w.FilledInByProgram(9));
  EXPECT_NE(w.Text1[9].ForeColor(), plain);
  EXPECT_TRUE(w.Text1[9].FontItalic());
  EXPECT_FALSE(w.Text1[8].FontItalic());  // typed: as it was
  EXPECT_EQ(w.Text1[8].ForeColor(), plain);
  ui::user::Focus(w.Text1[9]);
  EXPECT_NE(w.StatusBar1.Panels(1).Text().find(LngText("txtFilledIn")), std::string::npos);
  ui::user::Type(w.Text1[9], "80");
  EXPECT_EQ(w.Text1[9].Text(), "80");
  EXPECT_FALSE(w.FilledInByProgram(9));
  EXPECT_EQ(w.Text1[9].ForeColor(), plain);
  EXPECT_FALSE(w.Text1[9].FontItalic());
  ui::user::Focus(w.Text1[8]);
  ui::user::Focus(w.Text1[9]);
  EXPECT_EQ(w.StatusBar1.Panels(1).Text().find(LngText("txtFilledIn")), std::string::npos);
}

}  // namespace
