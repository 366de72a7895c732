/*
 * Runs the settings code against a real settings file in a temporary folder under a made-up user
 * name. The fixture points gProgramIni there and zeroes CalcSettings, so each of its tests starts
 * without stored values and has to load or set what it needs. The last two tests work without the
 * fixture, as they touch only the mask in memory and the constant table.
 */
#include "airoutlet/core/Einstellungen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/modIniIO.h"
#include "platform/os.h"
#include "testsupport/testutil.h"

namespace {

class Settings : public ::testing::Test {
 protected:
  // The user name cache is cleared after the identity changes, or a name looked up by an earlier
  // test could still choose the section. TearDown undoes both in the same order.
  void SetUp() override {
    os::SetIdentityForTesting("Muster", "PC1");
    ResetUserNameCacheForTesting();
    previousIni_ = gProgramIni;
    gProgramIni = dir.path() + "/ARX_DIM.INI";
    // Settings are global, so values left by another test would otherwise shift the limits that
    // depend on V1, V2 and their minimums.
    CalcSettings = {};
  }
  void TearDown() override {
    gProgramIni = previousIni_;
    CalcSettings = {};
    os::ResetIdentityForTesting();
    ResetUserNameCacheForTesting();
  }
  std::string FileText() {
    std::ifstream in(gProgramIni, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  testsupport::TempDir dir{"arxset"};
  std::string previousIni_;
};

TEST_F(Settings, AUserWithoutSectionGetsTheLoadDefaults) {
  EinstellungenLaden();
  // Entry 0 is a filler, so the index equals the setting number.
  const double expected[14] = {0, 0.15, 0.25, 1.8, 0.08, 0.1, 1, 50, 6, 50, 5, 6, 50, 5};
  for (std::int16_t i = 1; i <= 13; ++i) EXPECT_DOUBLE_EQ(GetEinstellung(i), expected[i]) << i;
  EXPECT_EQ(CalcSettings.S_FGE, 0);
  // "Muster" has 6 characters, and 24 blanks fill the section name to 30.
  EXPECT_EQ(gUserSection, "Muster" + std::string(24, ' '));
  EXPECT_EQ(AnzahlEinstellungen(), 13);
}

// A hand-edited column mask beyond what a whole number holds stops
// nothing: it is held at the bound.
TEST_F(Settings, AMaskBeyondTheWholeNumberRangeLoadsAtItsBound) {
  std::ofstream(gProgramIni, std::ios::binary) << "[Muster]\r\nS_FGE=99999999999\r\n";
  // The file was written past the ini functions, so they have to read it again before the load.
  IniReload(gProgramIni);
  EinstellungenLaden();
  EXPECT_EQ(CalcSettings.S_FGE, 2147483647);
}

TEST_F(Settings, ResetGivesTheResetValuesAndKeepsHiddenColumns) {
  EinstellungenLaden();
  // Hidden before the reset, so the 1024 expected below shows that the reset leaves the mask
  // alone.
  SpalteAusblenden(21);
  EinstellungenReset();
  const double expected[14] = {0, 0.15, 0.25, 1.8, 0.08, 0.1, 1, 50, 5, 50, 4, 5, 100, 7};
  for (std::int16_t i = 1; i <= 13; ++i) EXPECT_DOUBLE_EQ(GetEinstellung(i), expected[i]) << i;
  EXPECT_EQ(CalcSettings.S_FGE, 1024);
}

// The cases build on each other, because an accepted value stays in force for the next ones. V1
// goes to 0.09 and back to 0.15 before setting 4 is tried; at 0.09 the limit for V1min would be
// 0.08 and 0.14 would be refused.
TEST_F(Settings, SetEinstellungChecksAgainstTheCurrentPartnerValues) {
  EinstellungenLaden();
  struct Case {
    std::int16_t i;
    double value;
    std::int16_t result;
  } cases[] = {
      {1, 0.09, 0}, {1, 0.08, -1}, {1, 0.61, -2}, {1, 0.15, 0},
      {4, 0.14, 0}, {4, 0.15, -2}, {4, 0.04, -1}, {6, 40, 0},
      {6, 41, -2},  {6, 0.5, -1},  {14, 1, -3},   {0, 1, -3},
      {3, 1.5, 0},  {3, 2.2, 0},   {3, 2.3, -2},  {12, 100, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SetEinstellung(c.i, c.value), c.result) << c.i << " " << c.value;
  EXPECT_DOUBLE_EQ(GetEinstellung(4), 0.14);  // the refused 0.15 left it unchanged
  EXPECT_EQ(GetEinstellung(14), -1);
}

TEST_F(Settings, LimitsFollowThePartnerSetting) {
  CalcSettings.V1 = 0.6;
  EXPECT_DOUBLE_EQ(EinstellungMax(4), 0.3);
  EXPECT_EQ(SetEinstellung(4, 0.3), 0);
  EXPECT_EQ(SetEinstellung(4, 0.31), -2);
  CalcSettings.V1min = 0.02;
  EXPECT_DOUBLE_EQ(EinstellungMin(1), 0.06);
  CalcSettings.V2 = 0.25;
  EXPECT_EQ(SetEinstellung(5, 0.24), 0);  // exactly V2 - 0.01 is accepted
}

TEST_F(Settings, SavedValuesUseTheClassicNumberTextAndLoadBack) {
  EinstellungenLaden();
  SpalteAusblenden(10);
  SpalteAusblenden(23);
  ASSERT_EQ(SetEinstellung(8, 0.5), 0);
  EinstellungenSpeichern();
  const std::string text = FileText();
  EXPECT_NE(text.find("[Muster]\r\n"), std::string::npos);
  EXPECT_NE(text.find("V1= .15\r\n"), std::string::npos);
  EXPECT_NE(text.find("DA= 1.8\r\n"), std::string::npos);
  EXPECT_NE(text.find("LWmax= 50\r\n"), std::string::npos);
  EXPECT_NE(text.find("S_FGE= 513\r\n"), std::string::npos);
  EXPECT_NE(text.find("m2Dra= .5\r\n"), std::string::npos);

  // Cleared first, so that the values checked below can only have come from the file.
  CalcSettings = {};
  IniReload(gProgramIni);
  EinstellungenLaden();
  EXPECT_DOUBLE_EQ(CalcSettings.V1, 0.15);
  EXPECT_DOUBLE_EQ(CalcSettings.m2Dra, 0.5);
  EXPECT_EQ(CalcSettings.S_FGE, 513);
}

TEST_F(Settings, LoadTakesOnlyTheUsersSectionAndDoesNotCorrectValues) {
  // The section is written in lower case and without padding, yet has to be found for the padded
  // name "Muster". INmin is present but not a number, so it becomes 0 and not its load default of
  // 1.
  std::ofstream(gProgramIni, std::ios::binary)
      << "[DEFAULT]\r\nV2=0.5\r\n[muster]\r\nV1=0.9\r\nINmin=abc\r\nS_FGE=2.5\r\n";
  IniReload(gProgramIni);
  EinstellungenLaden();
  EXPECT_DOUBLE_EQ(CalcSettings.V1, 0.9);   // out of range, kept
  EXPECT_DOUBLE_EQ(CalcSettings.V2, 0.25);  // no DEFAULT fallback
  EXPECT_DOUBLE_EQ(CalcSettings.INmin, 0);
  EXPECT_EQ(CalcSettings.S_FGE, 2);  // halves to even
}

TEST_F(Settings, LongUserNamesAreCutTo30Characters) {
  // The name is 5 characters over the limit. The environment variable set below carries the same
  // text, so both sources agree.
  os::SetIdentityForTesting(std::string(35, 'x'), "PC1");
  ResetUserNameCacheForTesting();
  ::setenv("USERNAME", std::string(35, 'x').c_str(), 1);
  EinstellungenLaden();
  ::unsetenv("USERNAME");
  EXPECT_EQ(gUserSection, std::string(30, 'x'));
}

TEST(HiddenColumns, BitsVisibilityAndSwitching) {
  // No fixture clears the mask for this test, so it starts it at 0 itself.
  CalcSettings.S_FGE = 0;
  const int bits[][2] = {{10, 1},  {11, 2},   {12, 4},   {13, 8},   {14, 16}, {16, 32},
                         {17, 64}, {18, 128}, {22, 256}, {23, 512}, {21, 1024}};
  for (const auto& b : bits) EXPECT_EQ(SpaltenBit(b[0]), b[1]) << b[0];
  // Takes in the internal columns, visible ones without a bit, and numbers outside the grid on
  // both sides.
  for (int col : {0, 1, 5, 15, 19, 20, 24, 25, -1}) EXPECT_FALSE(SpalteSchaltbar(col)) << col;
  SpalteAusblenden(21);
  EXPECT_EQ(CalcSettings.S_FGE, 1024);
  EXPECT_EQ(SpalteSichtbar(21), 0);
  EXPECT_TRUE(SpalteAusgeblendet(21));
  EXPECT_EQ(SpalteSichtbar(15), 1);
  EXPECT_EQ(SpalteSichtbar(3), 0);
  EXPECT_TRUE(SpalteEingeblendet(19));
  EXPECT_FALSE(SpalteAusgeblendet(19));
  SpalteAusblenden(19);  // no bit: nothing changes
  EXPECT_EQ(CalcSettings.S_FGE, 1024);
  SpalteEinblenden(21);
  EXPECT_EQ(CalcSettings.S_FGE, 0);
  EXPECT_EQ(SpalteSichtbar(21), 1);
}

// Settings 8 and 11 expect the same label key because their codes are equal, and setting 4 uses
// the code V3 although its file key is V1min.
TEST(SettingTable, KeysDecimalsAndLengths) {
  EXPECT_EQ(EinstellungLabelKey(1), "lblSetV1");
  EXPECT_EQ(EinstellungLabelKey(4), "lblSetV3");
  EXPECT_EQ(EinstellungLabelKey(8), "lblSetM2");
  EXPECT_EQ(EinstellungLabelKey(11), "lblSetM2");
  EXPECT_EQ(EinstellungTooltipKey(13), "tltSetXQ");
  EXPECT_EQ(EinstellungDezimalen(1), 2);
  EXPECT_EQ(EinstellungDezimalen(6), 0);
  EXPECT_EQ(EinstellungDezimalen(10), 1);
  EXPECT_EQ(EinstellungStellen(2), 4);
  EXPECT_EQ(EinstellungStellen(7), 3);
}

}  // namespace
