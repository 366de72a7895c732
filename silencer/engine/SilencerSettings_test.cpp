#include "silencer/engine/SilencerSettings.h"

#include <fstream>
#include <sstream>

#include "foundation/REGISTRY.h"
#include "foundation/modIniIO.h"
#include "platform/os.h"
#include "silencer/engine/engine_testutil.h"

namespace {

using snx::SilencerSettings;

class Settings : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseUser("Meier");
  }
  void TearDown() override {
    gProgramIni.clear();
    ::unsetenv("USERNAME");
    os::ResetIdentityForTesting();
    ResetUserNameCacheForTesting();
    EngineTest::TearDown();
  }
  void UseUser(const std::string& name) {
    os::SetIdentityForTesting(name, "PC1");
    ResetUserNameCacheForTesting();
    ::setenv("USERNAME", name.c_str(), 1);
  }
  void Load(const std::string& settings) {
    gProgramIni = WriteIni("SNXDIM", ".INI", settings);
    snx::EinstellungenLaden();
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(Settings, BuiltInDefaultsWithoutAFile) {
  gProgramIni = dir_ / "MISSING.INI";
  snx::EinstellungenLaden();
  EXPECT_EQ(SilencerSettings.dH, 50);
  EXPECT_EQ(SilencerSettings.dP, 100);
  EXPECT_EQ(SilencerSettings.dS, 1);
  EXPECT_EQ(SilencerSettings.FeldErg, 2097150);
  EXPECT_EQ(SilencerSettings.FeldErg, snx::kAllResultColumns);
  EXPECT_FALSE(SilencerSettings.ShowALevels);
  EXPECT_EQ(SilencerSettings.UserSection, "Meier");
}

TEST_F(Settings, TheUsersValueWinsOverTheCommonPreset) {
  Load("[DEFAULT]\ndP=75\ndH=150\n[Meier]\ndH= 50\n");
  EXPECT_EQ(SilencerSettings.dP, 75);
  EXPECT_EQ(SilencerSettings.dH, 50);
  Load("[DEFAULT]\ndP=75\n[MEIER]\ndP=50\n");
  EXPECT_EQ(SilencerSettings.dP, 50);
}

TEST_F(Settings, StoredTextsAreReadAsTheirLeadingNumber) {
  Load("[Meier]\ndS=5mm\nFeldErg=abc\ndP=  125\ndH=149.5\n");
  EXPECT_EQ(SilencerSettings.dS, 5);
  EXPECT_EQ(SilencerSettings.FeldErg, 0);
  EXPECT_EQ(SilencerSettings.dP, 125);
  EXPECT_EQ(SilencerSettings.dH, 150);
}

// A hand-edited entry beyond what a whole number holds stops nothing: it
// is held at the bound, the other values load.
TEST_F(Settings, AnEntryBeyondTheWholeNumberRangeLoadsAtItsBound) {
  Load("[Meier]\ndP=99999999999\nFeldErg=1e999\ndH=60\n");
  EXPECT_EQ(SilencerSettings.dP, 2147483647);
  EXPECT_EQ(SilencerSettings.FeldErg, 2147483647);
  EXPECT_EQ(SilencerSettings.dH, 60);
}

TEST_F(Settings, StepsBelowOneGiveWayToTheDefaults) {
  // The size search divides by both steps.
  Load("[Meier]\ndH=\ndS=0\n");
  EXPECT_EQ(SilencerSettings.dH, 50);
  EXPECT_EQ(SilencerSettings.dS, 1);
  Load("[DEFAULT]\ndH=-150\ndS=x\n");
  EXPECT_EQ(SilencerSettings.dH, 50);
  EXPECT_EQ(SilencerSettings.dS, 1);
  // dP has no such rule: 0 is "no preset limit" for the caller to decide.
  Load("[Meier]\ndP=0\n");
  EXPECT_EQ(SilencerSettings.dP, 0);
}

TEST_F(Settings, TheCodeWordSwitchesTheALevelsOn) {
  struct Case {
    const char* value;
    bool on;
  } cases[] = {{"JaWo?", true}, {"  JaWo?  ", true}, {"jawo?", false}, {"JA", false}, {"NIE", false}};
  for (const Case& c : cases) {
    Load(std::string("[Meier]\nAPegel=") + c.value + "\n");
    EXPECT_EQ(SilencerSettings.ShowALevels, c.on) << c.value;
  }
  Load("[DEFAULT]\nAPegel=JaWo?\n");
  EXPECT_TRUE(SilencerSettings.ShowALevels);
}

TEST_F(Settings, ValuesPassAThirtyTwoCharacterField) {
  gProgramIni = WriteIni("SNXDIM", ".INI", "[DEFAULT]\nX=12345678901234567890123456789012345\n[Meier]\nE=\n");
  EXPECT_EQ(snx::LeseBenutzerWert("Meier", "X", "d"), "12345678901234567890123456789012");
  EXPECT_EQ(snx::LeseBenutzerWert("Meier", "E", "d"), std::string(32, ' '));
  EXPECT_EQ(snx::LeseBenutzerWert("Meier", "none", "d"), "d" + std::string(31, ' '));
}

TEST_F(Settings, ALongUserNameIsCutToThirtyCharacters) {
  const std::string name = "Abcdefghij Klmnopqrst Uvwxyzabcd1234";  // 36
  UseUser(name);
  Load("[" + name.substr(0, 30) + "]\ndP=60\n");
  EXPECT_EQ(SilencerSettings.UserSection, name.substr(0, 30));
  EXPECT_EQ(SilencerSettings.dP, 60);
}

TEST_F(Settings, SavingWritesTheUsersSectionAndLeavesThePresetAlone) {
  Load("[DEFAULT]\ndP=75\n");
  SilencerSettings.dP = 100;
  snx::EinstellungenSpeichern();
  const std::string text = Read(gProgramIni);
  EXPECT_NE(text.find("[DEFAULT]\r\ndP=75\r\n"), std::string::npos) << text;
  const std::string user = text.substr(text.find("[Meier]\r\n"));
  for (const char* line : {"dH= 50\r\n", "dP= 100\r\n", "dS= 1\r\n", "FeldErg= 2097150\r\n"})
    EXPECT_NE(user.find(line), std::string::npos) << line << " in " << text;
  SilencerSettings.dS = -5;
  snx::EinstellungenSpeichern();
  EXPECT_NE(Read(gProgramIni).find("dS=-5\r\n"), std::string::npos);
}

}  // namespace
