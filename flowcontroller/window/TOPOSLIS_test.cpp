// Storing a chosen result row as a controller position: the section as
// other tools read it, its companion silencer section, the prices, the
// replacing questions, the kind buttons, the factory setting with its
// sliders and lists, and the window as it shows with the shipped texts.
#include "flowcontroller/window/TOPOSLIS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <set>

#include "flowcontroller/model/FactorySettings.h"
#include "flowcontroller/window/TOPOSLIS_testutil.h"
#include "foundation/PositionStore.h"
#include "flowcontroller/model/CombinedSilencer.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SharedHelpers.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"
#include "testsupport/typing.h"

namespace {

using vcx::TOPOSLIS;
using vcx::VCX_DIM;
using vcxtest::ResultSize;
using vcxtest::SectionText;

class StoreWindowTest : public vcxtest::VcxStoreTest {
 protected:
  static void Store(VCX_DIM& w, ui::CommandButton TOPOSLIS::*button, const std::string& number,
                    const std::string& qty = "1") {
    Transfer(w, [&](TOPOSLIS& s) {
      testsupport::TypeOver(s.txtPos, number);
      testsupport::TypeOver(s.txtANZ, qty);
      ui::user::Click(s.*button);
    });
  }
};

constexpr const char* kInputs = "V1.0:2,E0,0,0,0*1000,80,,,,,,*";

TEST_F(StoreWindowTest, AnXTE1WithoutSilencerIsStoredByteForByteWithOneInsertEvent) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{});
  vcx::gEingaben = kInputs;
  std::vector<std::string>& events = Events();
  ASSERT_EQ(w.Text1[8].Text(), "01.003");
  Transfer(w, [](TOPOSLIS& s) {
    EXPECT_EQ(s.txtPos.Text(), "01.003");
    EXPECT_EQ(s.txtANZ.Text(), "1");  // the main window's quantity was empty
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(SectionText(project, "VCX000"),
            "Version=V1.0\r\nPosition=01.003^N\r\nAnzahl=1\r\nTyp=XTE1\r\nBm=200\r\nHm=\r\nLm=334\r\n"
            "dP=80.0\r\nLw=38.4\r\nLx=30.2\r\nva=6.0\r\nVol=1000\r\nkg=3\r\nPrei1=429.00\r\nPreis=429\r\n"
            "SORT=0\r\nEingaben=V1.0:2,E0,0,0,0*1000,80,,,,,,*\r\nBEST=XTE1-200-HV---\r\n"
            "LWAin=57 57 51 47 43 40 36 35\r\nLWAex=31 26 21 21 26 30 24 <20\r\n");
  EXPECT_EQ(events, std::vector<std::string>{"I VCX000"});
  EXPECT_EQ(vcx::CurrentSection, "VCX000");
  EXPECT_EQ(vcx::PositionLoaded, -1);
  EXPECT_EQ(w.FGPoslist.TextMatrix(w.FGPoslist.Rows() - 1, 16), "VCX000");
  EXPECT_EQ(gProjectFileTime, os::FileDateTime(project));
  EXPECT_FALSE(ui::Default<TOPOSLIS>().Visible());
  EXPECT_TRUE(w.Timer1.Enabled());
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(StoreWindowTest, WithTheRoundSilencerTheOwnerNamesItsCompanionAndAnUpdateWithoutOneRemovesIt) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{.silencer = vcx::kQRW600});
  vcx::gEingaben = "V1.0:2,E0,0,0,3*1000,80,,,,,,*";
  std::vector<std::string>& events = Events();
  Store(w, &TOPOSLIS::cmdNorm, "01.003");
  EXPECT_EQ(events, std::vector<std::string>{"I VCX000"});
  const std::string owner = SectionText(project, "VCX000");
  // The controller alone: the total shown (80 Pa of the controller and the
  // silencer's drop at va, rounded to one decimal) less that drop. Worked
  // by hand: 6 m/s through the 200 mm duct are 678.6 m³/h, and the 600 mm
  // round silencer takes 0.6 * 678.6² * 2956886.688 * 200^-5.158307232 =
  // 1.10 Pa. The controller's own weight: 1497 g and 1063 g, 3 kg.
  EXPECT_EQ(w.lblErg[1].Caption(), "81,1");
  const std::string tail = "\r\nkgVCX=3\r\ndPVCX=80.0\r\nPART2=VCX000SNX\r\n";
  ASSERT_GE(owner.size(), tail.size());
  EXPECT_EQ(owner.substr(owner.size() - tail.size()), tail) << owner;
  EXPECT_NE(owner.find("\r\nBEST=XTE1-200-HV----QRW600\r\n"), std::string::npos) << owner;
  const std::string companion = SectionText(project, "VCX000SNX");
  EXPECT_EQ(companion.substr(0, 9), "TYP=QRW\r\n");
  EXPECT_EQ(companion.find("KD="), std::string::npos);
  EXPECT_EQ(companion.find("KA="), std::string::npos);
  EXPECT_NE(companion.find("\r\nHm=-1\r\nLm=600\r\n"), std::string::npos) << companion;
  // The owner stands before its companion.
  const std::string file = vcxtest::ReadFile(project);
  EXPECT_LT(file.find("[VCX000]"), file.find("[VCX000SNX]"));

  // The same position loaded and stored again under its number, kind E,
  // without the silencer: Yes rewrites it, its text section stays, the
  // companion goes. The launcher writes the text a few seconds after the
  // load: the window reads the list again before the store, and it still
  // stores the position it loaded, not a second copy.
  const int row = PositionGridRowOf(w.FGPoslist, "VCX000", 16);
  ASSERT_GE(row, 2);
  w.FGPoslist.SetRow(row);
  w.FGPoslist_DblClick();
  EXPECT_EQ(vcx::EditingStoredPosition, -1);
  EXPECT_EQ(w.Text1[8].Text(), "01.003");
  IniPutValue("VCX000T1", "T1", "|Zuluft Halle", project);
  gIniFlush(project);
  std::filesystem::last_write_time(project, std::filesystem::last_write_time(project) + std::chrono::seconds(3));
  Result(w, ResultSize{});
  events.clear();
  ui::TestFrontEnd().ExpectMsgBox(LngText("ErrPosUsed").substr(0, 20), ui::vbYes);
  Transfer(w, [](TOPOSLIS& s) {
    EXPECT_EQ(s.txtPos.Text(), "01.003");
    ui::user::Click(s.cmdMay);
  });
  EXPECT_EQ(events, std::vector<std::string>{"U VCX000"});
  EXPECT_NE(SectionText(project, "VCX000").find("Position=01.003^E\r\n"), std::string::npos);
  EXPECT_EQ(SectionText(project, "VCX000").find("PART2="), std::string::npos);
  EXPECT_EQ(SectionText(project, "VCX000SNX"), "<missing>");
  EXPECT_EQ(SectionText(project, "VCX000T1"), "T1=|Zuluft Halle\r\n");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(StoreWindowTest, ResultLabelsNotFilledForTheRowLeaveTheLevelsToTheRowsOwnValues) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{});
  Store(w, &TOPOSLIS::cmdNorm, "01.003");
  w.lblErg[1].SetCaption("");
  w.lblErg[2].SetCaption("");
  Store(w, &TOPOSLIS::cmdNorm, "01.004");
  for (const char* key : {"LWAin", "LWAex"}) {
    EXPECT_EQ(IniGetValue("VCX001", key, "", 0, project), IniGetValue("VCX000", key, "", 0, project)) << key;
    EXPECT_FALSE(IniGetValue("VCX001", key, "", 0, project).empty()) << key;
  }
}

TEST_F(StoreWindowTest, AnXT1PositionHasNoRadiatedLevels) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{.type = vcx::kXT1, .drive = "M1"});
  Store(w, &TOPOSLIS::cmdNorm, "01.003");
  const std::string body = SectionText(project, "VCX000");
  EXPECT_NE(body.find("\r\nLWAin="), std::string::npos);
  EXPECT_EQ(body.find("LWAex"), std::string::npos) << body;
}

TEST_F(StoreWindowTest, TheShownPriceIsReadBackAndARowWithoutPriceStaysWithoutOne) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{});
  w.FGErgebnis.SetTextMatrix(2, 14, "1.234,50");
  Store(w, &TOPOSLIS::cmdNorm, "01.003", "3");
  EXPECT_EQ(IniGetValue("VCX000", "Anzahl", "", 0, project), "3");
  EXPECT_EQ(IniGetValue("VCX000", "Prei1", "", 0, project), "1234.50");
  EXPECT_EQ(IniGetValue("VCX000", "Preis", "", 0, project), "3703.5");
  {
    vb::UserFormatScope english(vb::EnglishFormat());
    w.FGErgebnis.SetTextMatrix(2, 14, "1,234.50");
    Store(w, &TOPOSLIS::cmdNorm, "01.004", "3");
    EXPECT_EQ(IniGetValue("VCX001", "Prei1", "", 0, project), "1234.50");
    EXPECT_EQ(IniGetValue("VCX001", "Preis", "", 0, project), "3703.5");
  }
  w.FGErgebnis.SetTextMatrix(2, 14, "");
  Store(w, &TOPOSLIS::cmdNorm, "01.005", "3");
  EXPECT_EQ(IniGetValue("VCX002", "Prei1", "?", 0, project), "");
  EXPECT_EQ(IniGetValue("VCX002", "Preis", "?", 0, project), "");
}

TEST_F(StoreWindowTest, TheKindButtonsWorkOnlyForAUsableNumberAndAQuantityAboveZero) {
  WriteProject("GAEB", "[ARX000]\r\nVersion=V1.0\r\nPosition=01.002^N\r\nAnzahl=1\r\nBEST=QA90-1\r\n");
  VCX_DIM& w = Start();
  Result(w, ResultSize{});
  const struct {
    const char* number;
    const char* quantity;
    bool usable;
  } cases[] = {
      {"01.003", "1", true}, {"01.003", "0", false}, {"01.003", "0,4", false}, {"01.003", "", false},
      {"01.003", "x", false}, {"", "1", false},      {"01.", "1", false},     {"01.002.1", "1", false},
  };
  Transfer(w, [&](TOPOSLIS& s) {
    for (const auto& c : cases) {
      s.txtPos.SetText(c.number);
      s.txtANZ.SetText(c.quantity);
      for (ui::CommandButton* b : {&s.cmdNorm, &s.cmdAltM, &s.cmdAltO, &s.cmdMay})
        EXPECT_EQ(b->Enabled(), c.usable) << c.number << " x " << c.quantity << " " << b->Name();
    }
    ui::user::Click(s.cmdCancel);
  });
  EXPECT_EQ(SectionText(project, "VCX000"), "<missing>");
  // "^" would end the number in the stored Position.
  int key = '^';
  ui::Default<TOPOSLIS>().txtPos_KeyPress(key);
  EXPECT_EQ(key, 0);
  key = ',';
  ui::Default<TOPOSLIS>().txtPos_KeyPress(key);
  EXPECT_EQ(key, '.');
}

TEST_F(StoreWindowTest, TheAlternativeTakesTheLastNumberUnlessOneWasTyped) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{});
  Transfer(w, [](TOPOSLIS& s) { ui::user::Click(s.cmdAltO); });
  EXPECT_EQ(IniGetValue("VCX000", "Position", "", 0, project), "01.002^a");
  Transfer(w, [](TOPOSLIS& s) {
    s.txtPos.SetText("01.007");
    ui::user::Click(s.cmdAltO);
  });
  EXPECT_EQ(IniGetValue("VCX001", "Position", "", 0, project), "01.007^a");
}

TEST_F(StoreWindowTest, ANumberHeldByAnAirOutletPositionIsReplacedAfterOkAndKeptAfterCancel) {
  WriteProject("GAEB",
               "[ARX000]\r\nVersion=V1.0\r\nPosition=01.003^N\r\nAnzahl=1\r\nBEST=QA90-1\r\nPART2=ARX000B\r\n"
               "[ARX000T1]\r\nT1=|Text\r\n[ARX000B]\r\nX=1\r\n");
  VCX_DIM& w = Start();
  Result(w, ResultSize{});
  std::vector<std::string>& events = Events();
  ui::TestFrontEnd().ExpectMsgBox(LngText("ErrPosUsed").substr(0, 20), ui::vbCancel);
  Transfer(w, [](TOPOSLIS& s) {
    s.txtPos.SetText("01.003");
    ui::user::Click(s.cmdNorm);
    // Cancel: nothing written, the window still open.
    EXPECT_TRUE(s.Visible());
    ui::user::Click(s.cmdCancel);
  });
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(SectionText(project, "VCX000"), "<missing>");
  ui::TestFrontEnd().ExpectMsgBox(LngText("ErrPosUsed").substr(0, 20), ui::vbOK);
  Store(w, &TOPOSLIS::cmdNorm, "01.003");
  EXPECT_EQ(events, (std::vector<std::string>{"D ARX000", "I VCX000"}));
  for (const char* gone : {"ARX000", "ARX000T1", "ARX000B"}) EXPECT_EQ(SectionText(project, gone), "<missing>");
  EXPECT_EQ(IniGetValue("VCX000", "Position", "", 0, project), "01.003^N");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(StoreWindowTest, WithEverySectionNumberTakenTheStoreSaysSoAndWritesNothing) {
  std::string full;
  for (int i = 0; i < 1000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "VCX%03d", i);
    full += std::string("[") + name + "]\r\nX=1\r\n";
  }
  WriteProject("GAEB", full);
  VCX_DIM& w = Start();
  Result(w, ResultSize{});
  const std::string before = vcxtest::ReadFile(project);
  std::vector<std::string>& events = Events();
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("txtProjectFull"));
  Store(w, &TOPOSLIS::cmdNorm, "01.003");
  EXPECT_EQ(vcxtest::ReadFile(project), before);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

// ---- Factory setting --------------------------------------------------------------

TEST(StoreWindowSliders, AStepAboveOneSnapsToTheGridFromTheLowerBoundHalvesToTheEvenCount) {
  const struct {
    std::int32_t value, low, high, step, snapped;
  } cases[] = {
      {23, 10, 100, 5, 25}, {22, 10, 100, 5, 20}, {3, 0, 10, 2, 4},  {5, 0, 10, 2, 4},
      {99, 10, 100, 5, 100}, {98, 10, 99, 5, 95}, {7, 0, 100, 1, 7},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TOPOSLIS::SnapToStep(c.value, c.low, c.high, c.step), c.snapped) << c.value << " step " << c.step;
}

class SettingTest : public StoreWindowTest {
 protected:
  // The store window opened for an XTE1, its settings wanted, mode `code`.
  TOPOSLIS& Open(VCX_DIM& w, const std::string& code) {
    TOPOSLIS& s = ui::Default<TOPOSLIS>();
    ui::Load(s);
    s.txtPos.SetText("01.003");
    s.Form_Activate();
    s.chkSettings.SetValue(ui::vbChecked);
    EXPECT_TRUE(s.fraSettings.Enabled());
    for (int i = 0; i < s.cmbMode.ListCount(); ++i)
      if (vb::Left(s.cmbMode.List(i), code.size() + 2) == code + "  ") s.cmbMode.SetListIndex(i);
    EXPECT_EQ(vcx::SettingModeCode(s.SettingMode), code);
    (void)w;
    return s;
  }
};

TEST_F(SettingTest, TheModesOfTheTypeAreListedWithTheirTexts) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{});
  TOPOSLIS& s = ui::Default<TOPOSLIS>();
  ui::Load(s);
  s.Form_Activate();
  ASSERT_EQ(s.cmbMode.ListCount(), 5);
  EXPECT_EQ(s.cmbMode.List(1), "4P  " + LngText("txtBA4P"));
  EXPECT_TRUE(s.cmbMode.Enabled());
  EXPECT_TRUE(s.chkSettings.Enabled());
  // Without a factory setting for the type: nothing to choose.
  Result(w, ResultSize{.type = vcx::kXTL1, .col = 0, .drive = "L1"});
  s.Form_Activate();
  EXPECT_EQ(s.cmbMode.ListCount(), 0);
  EXPECT_FALSE(s.chkSettings.Enabled());
  EXPECT_EQ(s.EinstellungSichern(), "");
}

// Only the slots the mode uses are shown: an XT1 of mode MV has one
// setpoint, not four sliders of which three have no name or value and two
// empty signal lists; a drive or type without a factory setting (the XT1
// with KR3, the XTL1) shows no slot, not the ranges of the size shown
// before.
TEST_F(SettingTest, OnlyTheSlotsTheModeUsesAreShown) {
  WriteProject();
  VCX_DIM& w = Start();
  const struct {
    ResultSize size;
    const char* mode;
    std::vector<int> shown;
  } cases[] = {
      {ResultSize{}, "4P", {0, 1, 2, 3}},
      {ResultSize{.type = vcx::kXT1, .col = 2, .drive = "M0"}, "MV", {0}},
      // The KR3 drive of the XT1 and the XTL1 have none.
      {ResultSize{.type = vcx::kXT1, .col = 2, .drive = "M3"}, "", {}},
      {ResultSize{.type = vcx::kXTL1, .col = 0, .drive = "L1"}, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Result(w, c.size);
    TOPOSLIS& s = ui::Default<TOPOSLIS>();
    if (*c.mode) {
      Open(w, c.mode);
    } else {
      s.Form_Activate();
      EXPECT_EQ(s.cmbMode.ListCount(), 0);
    }
    for (int slot = 0; slot < 6; ++slot) {
      const bool shown = std::find(c.shown.begin(), c.shown.end(), slot) != c.shown.end();
      EXPECT_EQ(s.lblName[slot].Visible(), shown) << slot;
      EXPECT_EQ(s.lblAct[slot].Visible(), shown) << slot;
      if (shown) {
        EXPECT_NE(s.lblName[slot].Caption(), "") << slot;
      }
      if (slot < 4) {
        EXPECT_EQ(s.Slider1[slot].Visible(), shown) << slot;
        EXPECT_EQ(s.lblMin[slot].Visible(), shown) << slot;
        EXPECT_EQ(s.lblMax[slot].Visible(), shown) << slot;
      } else {
        EXPECT_EQ(s.Combo1[slot - 4].Visible(), shown) << slot;
      }
    }
  }
}

TEST_F(SettingTest, MovingASliderAboveTheNextCarriesTheNextBoundAndValueUp) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{});
  TOPOSLIS& s = Open(w, "4P");
  const std::int32_t vmin = vcx::ControllerSizeData.Vmin, vmax = vcx::ControllerSizeData.Vmax;
  // The defaults: 6, 9, 12 and 15 twentieths of the highest flow.
  EXPECT_EQ(s.Slider1[0].Value(), 6 * vmax / 20);
  EXPECT_EQ(s.Slider1[1].Value(), 9 * vmax / 20);
  EXPECT_EQ(s.lblAct[1].Caption(), std::to_string(9 * vmax / 20));
  EXPECT_EQ(s.Slider1[0].Min(), vmin);
  EXPECT_EQ(s.Slider1[0].Max(), vmax - 3);

  const std::int32_t v0 = 10 * vmax / 20;
  s.Slider1[0].MoveThumb(v0);
  EXPECT_EQ(s.lblAct[0].Caption(), std::to_string(v0));
  EXPECT_EQ(s.Slider1[1].Min(), v0 + 1);
  EXPECT_EQ(s.Slider1[1].Value(), v0 + 1);
  EXPECT_EQ(s.lblMin[1].Caption(), std::to_string(v0 + 1));
  EXPECT_EQ(s.lblAct[1].Caption(), std::to_string(v0 + 1));
  // Slot 2 keeps its value, which lies above its new bound.
  EXPECT_EQ(s.Slider1[2].Min(), v0 + 2);
  EXPECT_EQ(s.Slider1[2].Value(), 12 * vmax / 20);
  EXPECT_TRUE(s.Slider1[1].Visible());

  EXPECT_EQ(s.EinstellungSichern(), "4P," + std::to_string(v0) + "," + std::to_string(v0 + 1) + "," +
                                        std::to_string(12 * vmax / 20) + "," + std::to_string(15 * vmax / 20));

  // At its top slider 0 leaves the next ones no room: they hide at their
  // upper bounds.
  s.Slider1[0].MoveThumb(vmax - 3);
  EXPECT_EQ(s.Slider1[1].Value(), vmax - 2);
  EXPECT_FALSE(s.Slider1[1].Visible());
  EXPECT_EQ(s.Slider1[2].Value(), vmax - 1);
  EXPECT_FALSE(s.Slider1[2].Visible());
  EXPECT_EQ(s.Slider1[3].Value(), vmax);
}

TEST_F(SettingTest, ARememberedValueAboveTheUpperBoundTakesTheBound) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{});
  TOPOSLIS& s = Open(w, "4P");
  const std::int32_t vmax = vcx::ControllerSizeData.Vmax;
  s.SetpointValue[2] = 10 * vmax;
  s.Slider1[0].MoveThumb(s.Slider1[0].Value() + 1);
  EXPECT_EQ(s.Slider1[2].Value(), s.Slider1[2].Max());
  EXPECT_EQ(s.lblAct[2].Caption(), std::to_string(vmax - 1));
}

TEST_F(SettingTest, TheSettingGoesIntoTheOrderCodeAndIsRestoredWhenThePositionIsOpenedAgain) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{});
  TOPOSLIS& s = Open(w, "01");
  // Mode 01 uses the slots 0 and 3: the two between stay empty.
  const std::string v0 = s.lblAct[0].Caption(), v3 = s.lblAct[3].Caption();
  ASSERT_FALSE(v0.empty());
  EXPECT_EQ(s.lblAct[1].Caption(), "");
  EXPECT_EQ(s.EinstellungSichern(), "01," + v0 + ",,," + v3);
  s.cmdNorm.Click();
  EXPECT_EQ(IniGetValue("VCX000", "Einstellung", "", 0, project), "01," + v0 + ",,," + v3);
  EXPECT_EQ(IniGetValue("VCX000", "BEST", "", 0, project), "XTE1-200-HV---01-" + v0 + "-" + v3);

  // Opened again for the stored position: its setting comes back, also
  // after the box was cleared and another mode chosen.
  s.chkSettings.SetValue(ui::vbUnchecked);
  s.cmbMode.SetListIndex(0);
  IniPutValue("VCX000", "Einstellung", "4P,300,400,500,600", project);
  gIniFlush(project);
  s.Form_Activate();
  EXPECT_EQ(s.chkSettings.Value(), ui::vbChecked);
  EXPECT_EQ(vcx::SettingModeCode(s.SettingMode), "4P");
  EXPECT_EQ(s.Slider1[0].Value(), 300);
  EXPECT_EQ(s.Slider1[1].Value(), 400);
  EXPECT_EQ(s.Slider1[2].Value(), 500);
  EXPECT_EQ(s.Slider1[3].Value(), 600);
  // A position without a setting clears the box.
  IniPutValue("VCX000", "Einstellung", "", project);
  gIniFlush(project);
  s.Form_Activate();
  EXPECT_EQ(s.chkSettings.Value(), ui::vbUnchecked);
  EXPECT_EQ(s.EinstellungSichern(), "");
}

TEST_F(SettingTest, SignalValuesAreListedWithTheirUnitAndTheSecondListFollowsTheFirst) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{.type = vcx::kXPpro, .col = 2, .drive = "FC"});
  TOPOSLIS& s = Open(w, "VA");
  ui::ComboBox& low = s.Combo1[0];
  ui::ComboBox& high = s.Combo1[1];
  ASSERT_EQ(low.ListCount(), 9);
  EXPECT_EQ(low.List(0), "  0 V");
  EXPECT_EQ(low.List(8), "  8 V");
  EXPECT_TRUE(low.Enabled());
  low.SetListIndex(3);
  EXPECT_EQ(s.SetpointValue[4], 3);
  EXPECT_EQ(s.lblAct[4].Caption(), "3");
  // The upper signal starts two volts above the lower one.
  ASSERT_EQ(high.ListCount(), 6);
  EXPECT_EQ(high.List(0), "  5 V");
  EXPECT_EQ(high.List(5), "10 V");
  high.SetListIndex(5);
  EXPECT_EQ(s.lblAct[5].Caption(), "10");
}

// ---- The window as it shows ---------------------------------------------------------

TEST_F(StoreWindowTest, TheShippedTextsFitTheirControlsAndNoControlsOverlap) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{});
  TOPOSLIS& s = ui::Default<TOPOSLIS>();
  ui::Load(s);
  s.Form_Activate();
  s.chkSettings.SetValue(ui::vbChecked);
  EXPECT_EQ(s.Caption(), "Speichern");
  std::string cut;
  for (const ui::Control* c : ui::CutCaptions(s)) cut += c->Name() + " ";
  EXPECT_EQ(cut, "");
  std::string overlaps;
  for (const auto& [a, b] : ui::OverlappingControls(s)) overlaps += a->Name() + "/" + b->Name() + " ";
  EXPECT_EQ(overlaps, "");
}

TEST_F(StoreWindowTest, TheOpenStoreWindowStaysInFrontOfTheMainWindowUntilItIsClosed) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{});
  Transfer(w, [&](TOPOSLIS& s) {
    ASSERT_EQ(ui::ActiveForm(), &s);
    w.SetFocus();
    EXPECT_EQ(ui::ActiveForm(), &s);
    ui::user::Click(s.cmdCancel);
  });
  EXPECT_FALSE(ui::Default<TOPOSLIS>().Visible());
  EXPECT_EQ(ui::ActiveForm(), &w);
  // Cancel empties the number and stores nothing.
  EXPECT_EQ(ui::Default<TOPOSLIS>().txtPos.Text(), "");
  EXPECT_EQ(SectionText(project, "VCX000"), "<missing>");
}

// Every key the store window, the position list and the command buttons
// look up has its German text: a missing one would show the bare key.
TEST_F(StoreWindowTest, TheKeysOfTheStoreWindowAndThePositionListHaveTheirTexts) {
  WriteProject();
  VCX_DIM& w = Start();
  std::set<std::string> missing;
  SetLngLookupObserver([&](const std::string& key, bool found) {
    // Empty captions are looked up as they are; the setpoint names show
    // their own name where the language file has no text for them.
    if (!found && !key.empty() && key.compare(0, 6, "txtEWN") != 0) missing.insert(key);
  });
  Result(w, ResultSize{});
  TOPOSLIS& s = ui::Default<TOPOSLIS>();
  ui::Load(s);
  s.Form_Activate();
  SetLngLookupObserver(nullptr);
  for (const char* key :
       {"lbl2Pos", "shoPos", "shoNum", "lblNorm", "tltNorm", "lblBeauf", "tltBeauf", "lblAlt", "tltAlt", "lblMay",
        "tltMay", "lblCancel", "chkSettings", "fraSettings", "lblMode", "ErrPosUsed", "lblinfo", "txtProjectFull",
        "txtPosGone", "txtNoLine", "txtRecalculate", "txtNotHere", "txtSortKo", "lblsuredp", "lblRstIn", "lblTxt2",
        "lblPeglOut", "lbldelpos"})
    if (LngTextOrEmpty(key).empty()) missing.insert(key);
  std::string text;
  for (const std::string& k : missing) text += k + " ";
  EXPECT_EQ(text, "");
}


// The decimal comma as a person meets it: typed into a box it stays there,
// the results show it, the project file keeps the point (the form the
// re-pricing, the launcher and the tender text tool read), and the
// position list and a loaded position show the comma again.
TEST_F(StoreWindowTest, ATypedDecimalCommaStaysInTheWindowAndTheFileKeepsThePoint) {
  vb::UserFormatScope german(vb::GermanFormat());
  WriteProject();
  VCX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 0);
  for (int g = 0; g < w.cmbGruppe.ListCount() && vcx::ControllerSizeData.Type != vcx::kXT1; ++g) {
    if (w.cmbGruppe.ListIndex() != g) ui::user::SelectItem(w.cmbGruppe, g);
    for (int i = 0; i < w.cmbTypen.ListCount(); ++i)
      if (w.TypeListMap[static_cast<size_t>(i)] == vcx::kXT1) ui::user::SelectItem(w.cmbTypen, i);
  }
  ASSERT_EQ(vcx::ControllerSizeData.Type, vcx::kXT1);
  ui::user::ClickTab(w.SSTab1, 1);
  for (const auto& [box, text] : std::vector<std::pair<int, std::string>>{{0, "1200"}, {3, "50,5"}, {5, "250="}}) {
    ui::user::Focus(w.Text1[box]);
    ui::user::Type(w.Text1[box], text);
  }
  EXPECT_EQ(w.Text1[3].Text(), "50,5");
  ui::user::Click(w.cmdCALC);
  EXPECT_EQ(w.Text1[3].Text(), "50,5");
  EXPECT_NE(vcx::gEingaben.find("*1200,,,50.5,,250=,,*"), std::string::npos) << vcx::gEingaben;

  const ui::FlexGrid& g = w.FGErgebnis;
  ASSERT_GE(g.Rows(), 3);
  ui::user::ClickCell(w.FGErgebnis, 2, 2);
  // Cross-section, drops, in-duct level and velocity: decimals with the comma.
  for (int c : {5, 6, 7, 9, 11}) {
    EXPECT_EQ(g.TextMatrix(2, c).find('.'), std::string::npos) << c << " " << g.TextMatrix(2, c);
    EXPECT_NE(g.TextMatrix(2, c).find(','), std::string::npos) << c << " " << g.TextMatrix(2, c);
  }
  EXPECT_EQ(g.TextMatrix(2, 5), vb::Format(vcx::ControllerSizeData.Area, "#0.000"));
  EXPECT_EQ(w.lblErg[2].Caption(), g.TextMatrix(2, 11));
  const std::string shownVa = g.TextMatrix(2, 11), shownDp = g.TextMatrix(2, 6);

  Store(w, &TOPOSLIS::cmdNorm, "01.003");
  EXPECT_EQ(IniGetValue("VCX000", "va", "", 0, project), vb::Replace(shownVa, ",", "."));
  EXPECT_EQ(IniGetValue("VCX000", "dP", "", 0, project), vb::Replace(shownDp, ",", "."));
  EXPECT_EQ(IniGetValue("VCX000", "Lw", "", 0, project), vb::Replace(g.TextMatrix(2, 9), ",", "."));
  EXPECT_NE(IniGetValue("VCX000", "Eingaben", "", 0, project).find("*1200,,,50.5,,250=,,*"), std::string::npos);

  // The list read back from the file shows what the results showed.
  const ui::FlexGrid& list = w.FGPoslist;
  const int row = list.Rows() - 1;
  ASSERT_EQ(list.TextMatrix(row, 16), "VCX000");
  EXPECT_EQ(list.TextMatrix(row, 7), shownDp);
  EXPECT_EQ(list.TextMatrix(row, 10), shownVa);

  // Loaded again, the box shows the comma it was typed with.
  ui::user::Focus(w.Text1[3]);
  w.Text1[3].SetText("");
  ui::user::ClickTab(w.SSTab2, 1);
  ui::user::DblClickCell(w.FGPoslist, row, 1);
  EXPECT_EQ(w.Text1[3].Text(), "50,5");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 11), shownVa);
}

}  // namespace
