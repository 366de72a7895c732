// The design limits: the setting kinds with their ranges, the settings
// file's user section over DEFAULT over the factory values, the written
// form and the settings group of a selection.
#include "louvre/model/DesignLimits.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/modIniIO.h"
#include "louvre/model/lvxmodel_testutil.h"
#include "platform/os.h"

namespace {

using namespace lvx;
using lvxtest::Select;

// A second copy in the order of DesignLimitsTable, so that a changed factory value shows up as a
// failed test.
const std::array<std::int32_t, 15> kFactory = {999, 2000, 999, 140, 6, 20, 6, 5, 80, 80, 80, 65, 5, 2, 5};

// The limits table, the settings path and the user identity are process-wide, so the fixture sets
// them before each test and puts them back afterwards.
class DesignLimitsTest : public lvxtest::ModelTest {
 protected:
  void SetUp() override {
    lvxtest::ModelTest::SetUp();
    os::SetIdentityForTesting("Muster", "PC1");
    // Drops a name cached earlier, so that the user's section is looked up for "Muster".
    ResetUserNameCacheForTesting();
    gProgramIni = dir / "LVXDIM.INI";
    EinstellungenReset();
  }
  void TearDown() override {
    // The flush needs the path, so it comes before the clear, and the temporary directory still
    // exists at this point.
    gIniFlush(gProgramIni);
    gProgramIni.clear();
    EinstellungenReset();
    os::ResetIdentityForTesting();
    ResetUserNameCacheForTesting();
    lvxtest::ModelTest::TearDown();
  }
  void WriteIni(const std::string& text) {
    dir.Write("LVXDIM.INI", text);
    // The file was written past the ini functions; the reload makes them take up the new text.
    IniReload(gProgramIni);
  }
  std::string FileText() {
    // Binary mode keeps the \r\n line ends that the saving test looks for.
    std::ifstream in(gProgramIni, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Collects the values through the getters instead of copying the table, so a wrong offset in one
  // of them shows too.
  static std::array<std::int32_t, 15> All() {
    std::array<std::int32_t, 15> v{};
    for (std::int32_t g = 0; g < 4; ++g) {
      v[static_cast<std::size_t>(g)] = GrenzeDP(g);
      v[static_cast<std::size_t>(4 + g)] = GrenzeVA(g);
      v[static_cast<std::size_t>(8 + g)] = GrenzeLW(g);
    }
    v[12] = ToleranzDP();
    v[13] = ToleranzVA();
    v[14] = ToleranzLW();
    return v;
  }
  testsupport::TempDir dir{"lvxset"};
};

TEST_F(DesignLimitsTest, TheKindsOfSettings) {
  struct Kind {
    double min, max;
    const char* label;
    const char* unit;
  };
  const Kind kinds[] = {{1, 2000, "lblSetdPa", "Pa"}, {2, 20, "lblSetVaa", "m/s"}, {20, 80, "lblSetLwa", "dB(A)"},
                        {0, 5, "lblSetPat", "Pa"},    {0, 2, "lblSetVat", "m/s"},  {0, 5, "lblSetLwt", "dB(A)"}};
  EXPECT_EQ(AnzahlEinstellungen(), 6);
  for (std::int16_t k = 1; k <= 6; ++k) {
    const Kind& e = kinds[k - 1];
    EXPECT_EQ(EinstellungMin(k), e.min) << k;
    EXPECT_EQ(EinstellungMax(k), e.max) << k;
    EXPECT_EQ(EinstellungLabelKey(k), e.label) << k;
    EXPECT_EQ(EinstellungEinheit(k), e.unit) << k;
    EXPECT_EQ(EinstellungDezimalen(k), 0) << k;
    EXPECT_EQ(EinstellungStellen(k), 3) << k;
    // A key without a text comes back as the key itself.
    EXPECT_NE(LngText(e.label), e.label) << "the language file has a label for " << e.label;
  }
  // The kinds just outside both ends: the range and the setter raise, while GetEinstellung answers
  // -1.
  for (std::int16_t k : {0, 7}) {
    EXPECT_EQ(lvxtest::ErrorOf([k] { EinstellungMin(k); }), 9) << k;
    EXPECT_EQ(lvxtest::ErrorOf([k] { SetEinstellung(k, 0, 1); }), 9) << k;
    EXPECT_EQ(GetEinstellung(k, 0), -1) << k;
  }
}

struct SetCase {
  std::int16_t kind;
  std::int32_t group;
  double value;
  std::int16_t result;
  double stored;  // what GetEinstellung gives afterwards
};

TEST_F(DesignLimitsTest, SetEinstellungRefusesValuesOutsideTheRange) {
  // Besides the bounds, the cases show the rounding to even (12.5 to 12, 13.5 to 14, 4.5 to 4) and
  // that the test precedes it: 1.9 is refused for a minimum of 2. For a refused value the last
  // column is the factory value.
  const SetCase cases[] = {
      {1, 1, 2000, 0, 2000},   {1, 0, 2000.4, -2, 999}, {1, 0, 0.5, -1, 999},  {1, 3, 1, 0, 1},
      {1, 2, 12.5, 0, 12},     {1, 2, 13.5, 0, 14},     {2, 0, 20, 0, 20},     {2, 3, 1.9, -1, 5},
      {3, 2, 80.1, -2, 80},    {3, 3, 20, 0, 20},       {4, 0, 5, 0, 5},       {4, 2, -0.1, -1, 5},
      {5, 0, 2, 0, 2},         {5, 3, 2.5, -2, 2},      {6, 1, 0, 0, 0},       {6, 0, 4.5, 0, 4},
  };
  for (const SetCase& c : cases) {
    // Each case starts from the factory values, otherwise an earlier stored value could stand in
    // for a refused one.
    EinstellungenReset();
    EXPECT_EQ(SetEinstellung(c.kind, c.group, c.value), c.result) << c.kind << " " << c.value;
    EXPECT_EQ(GetEinstellung(c.kind, c.group), c.stored) << c.kind << " " << c.value;
  }
  // The tolerances have one value for all groups.
  EinstellungenReset();
  // Stored under group 3 and read back under group 0, as both lead to entry 13.
  SetEinstellung(5, 3, 1);
  EXPECT_EQ(GetEinstellung(5, 0), 1);
  EXPECT_EQ(ToleranzVA(), 1);
  SetEinstellung(2, 1, 7);
  EXPECT_EQ(GrenzeVA(1), 7);
  EXPECT_EQ(GrenzeVA(0), 6);
}

TEST_F(DesignLimitsTest, NoSettingsFileGivesTheFactoryValues) {
  EinstellungenLaden();
  EXPECT_EQ(All(), kFactory);
}

TEST_F(DesignLimitsTest, TheUsersSectionOverDefaultOverTheFactoryValues) {
  // dPa1 stands in both sections and the user's 700 wins over 1500; Vaa1 and Lwt come from
  // DEFAULT. They land in entries 1, 5 and 14.
  WriteIni("[DEFAULT]\r\nVaa1=12\r\ndPa1=1500\r\nLwt=3\r\n[Muster]\r\ndPa1=700\r\n");
  EinstellungenLaden();
  std::array<std::int32_t, 15> expected = kFactory;
  expected[1] = 700;
  expected[5] = 12;
  expected[14] = 3;
  EXPECT_EQ(All(), expected);
  EXPECT_EQ(LeseBenutzerWert("Muster", "Vaa1", "9"), "12");
  EXPECT_EQ(LeseBenutzerWert("Muster", "Vaa2", "9"), "9");
}

TEST_F(DesignLimitsTest, LoadedValuesAreTakenWithoutRangeTest) {
  // 5000 and -3 lie outside their kinds' ranges and still load. Halves go to the even number, 2.5
  // to 2 and 3.5 to 4, and text that is no number gives 0.
  WriteIni("[Muster]\r\ndPa0=5000\r\nVaa0=2.5\r\nLwa0=abc\r\ndPt=-3\r\nVat=3.5\r\n");
  EinstellungenLaden();
  EXPECT_EQ(GrenzeDP(0), 5000);
  EXPECT_EQ(GrenzeVA(0), 2);
  EXPECT_EQ(GrenzeLW(0), 0);
  EXPECT_EQ(ToleranzDP(), -3);
  EXPECT_EQ(ToleranzVA(), 4);
}

// A hand-edited entry beyond what a whole number holds stops nothing: it
// is held at the bound, the other values load.
TEST_F(DesignLimitsTest, AnEntryBeyondTheWholeNumberRangeLoadsAtItsBound) {
  WriteIni("[Muster]\r\ndPa0=99999999999\r\nVaa0=-5e12\r\ndPt=4\r\n");
  EinstellungenLaden();
  EXPECT_EQ(GrenzeDP(0), 2147483647);
  // Written as a difference because 2147483648 does not fit an int before the minus is applied.
  EXPECT_EQ(GrenzeVA(0), -2147483647 - 1);
  EXPECT_EQ(ToleranzDP(), 4);
}

TEST_F(DesignLimitsTest, SavingWritesTheUsersSectionWithALeadingBlank) {
  EinstellungenLaden();
  SetEinstellung(1, 3, 150);
  // Set directly in the table, as SetEinstellung would refuse a negative tolerance. It covers the
  // written form without the blank.
  DesignLimitsTable[12] = -3;
  EinstellungenSpeichern();
  const std::string text = FileText();
  EXPECT_NE(text.find("[Muster"), std::string::npos) << text;
  for (const char* line : {"dPa0= 999\r\n", "Vaa0= 6\r\n", "Lwa0= 80\r\n", "dPa1= 2000\r\n", "Vaa1= 20\r\n",
                           "Lwa1= 80\r\n", "dPa2= 999\r\n", "Vaa2= 6\r\n", "Lwa2= 80\r\n", "dPa3= 150\r\n",
                           "Vaa3= 5\r\n", "Lwa3= 65\r\n", "dPt=-3\r\n", "Vat= 2\r\n", "Lwt= 5\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  // Clears 150 and -3 from memory, so that the values checked below must come from the file.
  EinstellungenReset();
  EinstellungenLaden();
  EXPECT_EQ(GrenzeDP(3), 150);
  EXPECT_EQ(ToleranzDP(), -3);
}

TEST_F(DesignLimitsTest, SettingsGroupOfTheSelection) {
  struct Case {
    std::int32_t group, damper, settings;
  };
  // The damper type counts for dimensioning group 1 alone: type 9 leaves groups 0 and 2 as they
  // are. Group 1 without a damper and the unknown group 3 both give 0.
  const Case cases[] = {{0, 9, 0}, {2, 9, 2}, {1, 5, 1}, {1, 6, 1}, {1, 7, 1},
                        {1, 8, 3}, {1, 9, 3}, {1, 0, 0}, {3, 5, 0}};
  for (const Case& c : cases) {
    Select(c.group, 0, c.damper);
    EXPECT_EQ(AktuelleGruppe(), c.settings) << c.group << " " << c.damper;
  }
  // Type 9 leads to settings group 3, whose factory limits differ from those of group 0.
  Select(1, 0, 9);
  EXPECT_EQ(GrenzeDP(AktuelleGruppe()), 140);
  EXPECT_EQ(GrenzeVA(AktuelleGruppe()), 5);
  EXPECT_EQ(GrenzeLW(AktuelleGruppe()), 65);
}

}  // namespace
