// The user's limits of the fire damper size search: groups and slots, the
// indexed view with its range checks and rounding, and the settings file
// with its [DEFAULT] preset and the written form of the values.
#include "firedamper/core/SETTINGS.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "firedamper/model/DamperState.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/modIniIO.h"
#include "platform/os.h"
#include "testsupport/testutil.h"

namespace {

using namespace fdx;

class Limits : public ::testing::Test {
 protected:
  void SetUp() override {
    os::SetIdentityForTesting("Muster", "PC1");
    ResetUserNameCacheForTesting();
    previousIni_ = gProgramIni;
    gProgramIni = dir / "FDXDIM.INI";
    DamperLimits = {};
  }
  void TearDown() override {
    gProgramIni = previousIni_;
    DamperLimits = {};
    os::ResetIdentityForTesting();
    ResetUserNameCacheForTesting();
    DamperTypeData = {};
  }
  void WriteIni(const std::string& text) {
    dir.Write("FDXDIM.INI", text);
    IniReload(gProgramIni);
  }
  std::string FileText() {
    std::ifstream in(gProgramIni, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  testsupport::TempDir dir{"fdxset"};
  std::string previousIni_;
};

TEST_F(Limits, TypesMapToTheirGroupsAndGroupsToTheirSlots) {
  const int groups[32] = {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 4, 4, 4,
                          5, 5, 6, 6, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 3, 5};
  for (int t = 0; t < 32; ++t) {
    DamperTypeData.TypeIndex = t;
    EXPECT_EQ(TypeGroup(), groups[t]) << "type " << t;
  }
  const int slots[] = {7, 2, 8, 9, 4, 5, 6};
  for (std::int16_t g = 0; g <= 6; ++g) EXPECT_EQ(LimitSlot(g), slots[g]) << g;
  for (std::int16_t g : {-1, 7, 9, 100}) EXPECT_EQ(LimitSlot(g), 0) << g;
}

TEST_F(Limits, FactoryValuesPerGroupAndTolerances) {
  EinstellungenReset();
  struct Case {
    std::int16_t group;
    std::int32_t dp, v0, va, lw;
  } cases[] = {
      {0, 100, 20, 12, 70}, {1, 300, 18, 15, 80}, {2, 50, 20, 12, 60}, {3, 150, 20, 15, 65},
      {4, 300, 12, 10, 70}, {5, 120, 15, 15, 70}, {6, 200, 15, 15, 70}, {9, 300, 10, 10, 80},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetMaxDP(c.group), c.dp) << c.group;
    EXPECT_EQ(GetMaxV0(c.group), c.v0) << c.group;
    EXPECT_EQ(GetMaxVA(c.group), c.va) << c.group;
    EXPECT_EQ(GetMaxLW(c.group), c.lw) << c.group;
  }
  EXPECT_EQ(GetTolDP(), 5);
  EXPECT_EQ(GetTolV0(), 2);
  EXPECT_EQ(GetTolVA(), 2);
  EXPECT_EQ(GetTolLW(), 5);
  // A type outside the table takes the limits of group 0.
  DamperTypeData.TypeIndex = 22;
  EXPECT_EQ(GetMaxDP(TypeGroup()), 100);
  EXPECT_EQ(UserSectionName(), "Muster" + std::string(24, ' '));
}

TEST_F(Limits, IndexedViewDescribesTheEightSettings) {
  EXPECT_EQ(AnzahlEinstellungen(), 8);
  const char* codes[] = {"dPa", "V0a", "Vaa", "Lwa", "Pat", "V0t", "Vat", "Lwt"};
  const char* units[] = {"Pa", "m/s", "m/s", "dB(A)", "Pa", "m/s", "m/s", "dB(A)"};
  const double minima[] = {1, 1, 1, 20, 0, 0, 0, 0};
  const double maxima[] = {300, 20, 15, 80, 5, 2, 2, 5};
  for (std::int16_t i = 1; i <= 8; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    EXPECT_EQ(EinstellungLabelKey(i), std::string("lblSet") + codes[k]) << i;
    EXPECT_EQ(EinstellungLabelKey2(i), EinstellungLabelKey(i)) << i;
    EXPECT_EQ(EinstellungEinheit(i), units[k]) << i;
    EXPECT_EQ(EinstellungMin(i), minima[k]) << i;
    EXPECT_EQ(EinstellungMax(i), maxima[k]) << i;
    EXPECT_EQ(EinstellungDezimalen(i), 0) << i;
    EXPECT_EQ(EinstellungStellen(i), 3) << i;
  }
}

TEST_F(Limits, GetEinstellungReadsTheGroupsSlotOrTheTolerance) {
  DamperLimits.dPa[8] = 44;
  DamperLimits.Lwa[8] = 55;
  DamperLimits.V0t = 1;
  EXPECT_EQ(GetEinstellung(1, 2), 44);
  EXPECT_EQ(GetEinstellung(4, 2), 55);
  EXPECT_EQ(GetEinstellung(3, 2), 12);
  for (std::int16_t g : {0, 3, 42}) EXPECT_EQ(GetEinstellung(6, g), 1) << g;
  EXPECT_EQ(GetEinstellung(5, 0), 5);
  EXPECT_EQ(GetEinstellung(9, 0), -1);
  EXPECT_EQ(GetEinstellung(0, 0), -1);
}

TEST_F(Limits, SetEinstellungChecksTheRangeBeforeItRounds) {
  struct Case {
    std::int16_t i;
    double value;
    std::int16_t result;
    double stored;  // what GetEinstellung(i, group 1) gives afterwards
  } cases[] = {
      {4, 19.9, -1, 80},  // refused: the old value stays
      {4, 80, 0, 80},     {4, 20, 0, 20},
      {1, 300.4, -2, 300}, {1, 300, 0, 300}, {1, 0.9, -1, 300}, {1, 1, 0, 1},
      {2, 12.5, 0, 12},   {2, 13.5, 0, 14},  {2, 20.01, -2, 14},
      {5, 0, 0, 0},       {5, -0.1, -1, 0},  {5, 4.5, 0, 4},   {7, 2.5, -2, 2},
      {9, 0, -3, -1},     {0, 0, -3, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetEinstellung(c.i, 1, c.value), c.result) << c.i << " " << c.value;
    EXPECT_EQ(GetEinstellung(c.i, 1), c.stored) << c.i << " " << c.value;
  }
  // Settings 1 to 4 change only the group's slot.
  EXPECT_EQ(DamperLimits.V0a[2], 14);
  EXPECT_EQ(GetMaxV0(0), 20);
  EXPECT_EQ(GetMaxDP(1), 1);
  EXPECT_EQ(GetMaxDP(4), 300);
}

TEST_F(Limits, LoadTakesTheUserSectionThenDefaultThenTheFactoryValue) {
  WriteIni(
      "[DEFAULT]\r\ndPa7=150\r\nV0a7=19\r\nLwt=3\r\n"
      "[muster]\r\nV0a7=16\r\nVaa7=12,5\r\nLwa7=abc\r\ndPa0= 250 \r\nLwa9=500\r\nVat=1.5\r\n");
  EinstellungenLaden();
  EXPECT_EQ(GetMaxDP(0), 150);  // only [DEFAULT] has it
  EXPECT_EQ(GetMaxV0(0), 16);   // the user's own wins
  EXPECT_EQ(GetMaxVA(0), 12);   // the comma ends the number
  EXPECT_EQ(GetMaxLW(0), 0);    // no number at all
  EXPECT_EQ(GetMaxDP(9), 250);
  EXPECT_EQ(GetMaxLW(3), 500);  // no range check on loading
  EXPECT_EQ(GetMaxDP(6), 200);  // neither: factory
  EXPECT_EQ(GetTolLW(), 3);
  EXPECT_EQ(GetTolVA(), 2);     // 1.5 rounds to the even 2
  EXPECT_EQ(GetTolDP(), 5);
}

// A hand-edited entry beyond what a whole number holds stops nothing: it
// is held at the bound, the other values load.
TEST_F(Limits, AnEntryBeyondTheWholeNumberRangeLoadsAtItsBound) {
  WriteIni("[Muster]\r\ndPa7=99999999999\r\nV0a7=-1e999\r\nLwt=4\r\n");
  EinstellungenLaden();
  EXPECT_EQ(GetMaxDP(0), 2147483647);
  EXPECT_EQ(GetMaxV0(0), -2147483647 - 1);
  EXPECT_EQ(GetTolLW(), 4);
}

TEST_F(Limits, LoadStartsFromTheFactoryValues) {
  WriteIni("[Muster]\r\ndPa7=90\r\n");
  DamperLimits.dPa[6] = 1;
  DamperLimits.dPt = 0;
  EinstellungenLaden();
  EXPECT_EQ(GetMaxDP(0), 90);
  EXPECT_EQ(GetMaxDP(6), 200);
  EXPECT_EQ(GetTolDP(), 5);
}

TEST_F(Limits, ALongUserNameIsCutToThirtyCharacters) {
  const std::string name = "Maximiliane Mustermann-Schulze-Bergheim";
  os::SetIdentityForTesting(name, "PC1");
  ResetUserNameCacheForTesting();
  WriteIni("[" + name.substr(0, 30) + "]\r\ndPa7=77\r\n[" + name + "]\r\ndPa7=88\r\n");
  EinstellungenLaden();
  EXPECT_EQ(UserSectionName(), name.substr(0, 30));
  EXPECT_EQ(GetMaxDP(0), 77);
}

TEST_F(Limits, SaveWritesAll44KeysInOrderAndFlushes) {
  WriteIni("[DEFAULT]\r\ndPa0=100\r\n");
  EinstellungenLaden();
  ASSERT_EQ(SetEinstellung(1, 9, 300), 0);  // back to the factory value, still written
  DamperLimits.Lwa[1] = -4;
  EinstellungenSpeichern();
  std::string expected = "[DEFAULT]\r\ndPa0=100\r\n[Muster]\r\n";
  const std::array<std::int32_t, 10>* arrays[] = {&DamperLimits.dPa, &DamperLimits.V0a,
                                                  &DamperLimits.Vaa, &DamperLimits.Lwa};
  const char* names[] = {"dPa", "V0a", "Vaa", "Lwa"};
  for (int s = 0; s < 10; ++s)
    for (int k = 0; k < 4; ++k) {
      const std::int32_t v = (*arrays[k])[static_cast<size_t>(s)];
      expected += names[k] + std::to_string(s) + "=" + (v < 0 ? "" : " ") + std::to_string(v) + "\r\n";
    }
  expected += "dPt= 5\r\nV0t= 2\r\nVat= 2\r\nLwt= 5\r\n";
  EXPECT_EQ(FileText(), expected);
  EXPECT_NE(FileText().find("dPa0= 300\r\n"), std::string::npos);
  EXPECT_NE(FileText().find("Lwa1=-4\r\n"), std::string::npos);

  // A section that holds some keys already gets each of them once.
  WriteIni("[Muster]\r\nVat=1\r\n");
  EinstellungenSpeichern();
  const std::string text = FileText();
  EXPECT_EQ(text.find("Vat="), text.rfind("Vat="));
  EXPECT_NE(text.find("Vat= 2\r\n"), std::string::npos);
  EXPECT_NE(text.find("dPa0= 300\r\n"), std::string::npos);

  // What was written loads back.
  DamperLimits = {};
  IniReload(gProgramIni);
  EinstellungenLaden();
  EXPECT_EQ(GetMaxDP(9), 300);
  EXPECT_EQ(DamperLimits.Lwa[1], -4);
}

TEST_F(Limits, ResetChangesEverySlotInMemoryOnly) {
  WriteIni("[Muster]\r\ndPa7=90\r\nLwt=1\r\n");
  EinstellungenLaden();
  ASSERT_EQ(SetEinstellung(1, 5, 99), 0);
  EinstellungenReset();
  EXPECT_EQ(GetMaxDP(0), 100);
  EXPECT_EQ(GetMaxDP(5), 120);
  EXPECT_EQ(GetTolLW(), 5);
  EXPECT_EQ(FileText(), "[Muster]\r\ndPa7=90\r\nLwt=1\r\n");
  EinstellungenLaden();
  EXPECT_EQ(GetMaxDP(0), 90);
}

}  // namespace
