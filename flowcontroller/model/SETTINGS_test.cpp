// The user's limits: the indexed view with its range checks and rounding,
// and the settings file with its [DEFAULT] preset and the written form.
#include "flowcontroller/model/SETTINGS.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/modIniIO.h"
#include "platform/os.h"
#include "testsupport/testutil.h"

namespace {

using namespace vcx;

// Each test works as the user "Muster" on a settings file in a temporary folder of its own. The
// file appears once WriteIni or a save creates it, so a test that skips both sees a program
// without any stored entries.
class LimitsTest : public ::testing::Test {
 protected:
  // The user name is cached, so the cache is dropped after the identity changes; otherwise the
  // section would be that of the user looked up before.
  void SetUp() override {
    os::SetIdentityForTesting("Muster", "PC1");
    ResetUserNameCacheForTesting();
    gProgramIni = dir / "VCXDIM.INI";
    ControllerLimits = {};
  }
  // The flush needs the file name, so it comes before the name is cleared. With an empty name
  // EinstellungenSpeichern returns at once and cannot write into a folder that is gone.
  void TearDown() override {
    gIniFlush(gProgramIni);
    gProgramIni.clear();
    ControllerLimits = {};
    os::ResetIdentityForTesting();
    ResetUserNameCacheForTesting();
  }
  // The text goes to disk past the settings engine, which must reread the file before the next
  // load.
  void WriteIni(const std::string& text) {
    dir.Write("VCXDIM.INI", text);
    IniReload(gProgramIni);
  }
  // Binary mode keeps the \r\n pairs, which the tests compare literally.
  std::string FileText() {
    std::ifstream in(gProgramIni, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::vector<std::int32_t> All() {
    return {GetMaxDP(), GetMaxVA(), GetMaxLW(), GetMaxLX(), GetTolDP(), GetTolVA(), GetTolLW(), GetTolLX()};
  }
  testsupport::TempDir dir{"vcxset"};
};

TEST_F(LimitsTest, NoEntriesGiveTheLoadDefaultsAndResetGivesTheMaxima) {
  EinstellungenLaden();
  EXPECT_EQ(All(), (std::vector<std::int32_t>{300, 10, 60, 60, 5, 2, 5, 5}));
  EXPECT_EQ(UserSectionName(), UserSectionOfUser());
  EinstellungenReset();
  EXPECT_EQ(All(), (std::vector<std::int32_t>{999, 16, 80, 70, 5, 2, 5, 5}));
}

TEST_F(LimitsTest, DefaultSectionPresetsAndTheUsersKeyWins) {
  // dPa and Lwt come from [DEFAULT]. Lxa is in both sections and takes the user's 50, not 55, and
  // Vat is the user's alone. The other four keep their load defaults.
  WriteIni("[DEFAULT]\r\ndPa=400\r\nLxa=55\r\nLwt=3\r\n[Muster]\r\nLxa= 50\r\nVat=1\r\n");
  EinstellungenLaden();
  EXPECT_EQ(All(), (std::vector<std::int32_t>{400, 10, 60, 50, 5, 1, 3, 5}));
}

TEST_F(LimitsTest, LoadingTakesTheLeadingNumberWithoutRangeCheck) {
  // Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14. 1200 and -3 stay although
  // SetEinstellung would refuse them.
  WriteIni("[Muster]\r\ndPa=1200\r\nVaa=12.5\r\nLwa=13.5\r\nLxa=abc\r\ndPt=-3\r\n");
  EinstellungenLaden();
  EXPECT_EQ(All(), (std::vector<std::int32_t>{1200, 12, 14, 0, -3, 2, 5, 5}));
}

// A person's edit beyond what a whole number holds does not stop the
// program at start: the entry is held at the bound, the others load.
TEST_F(LimitsTest, AnEntryBeyondTheWholeNumberRangeLoadsAtItsBound) {
  WriteIni("[Muster]\r\ndPa=99999999999\r\nVaa=-3000000000\r\nLwa=1e999\r\nLxa=-1e999\r\ndPt=2147483647\r\n");
  EinstellungenLaden();
  EXPECT_EQ(All(), (std::vector<std::int32_t>{2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1,
                                              2147483647, 2, 5, 5}));
}

TEST_F(LimitsTest, ResetAndSaveWriteTheMaximaWithALeadingBlank) {
  EinstellungenLaden();
  EinstellungenReset();
  EinstellungenSpeichern();
  const std::string text = FileText();
  const std::string expected =
      "dPa= 999\r\nVaa= 16\r\nLwa= 80\r\nLxa= 70\r\ndPt= 5\r\nVat= 2\r\nLwt= 5\r\nLxt= 5\r\n";
  EXPECT_NE(text.find(expected), std::string::npos) << text;
  // The fresh record already holds the maxima expected below, so it is zeroed first: only values
  // read back from the file can then pass.
  ControllerLimits = {};
  ControllerLimits.Values.fill(0);
  EinstellungenLaden();
  EXPECT_EQ(All(), (std::vector<std::int32_t>{999, 16, 80, 70, 5, 2, 5, 5}));
}

TEST_F(LimitsTest, TheIndexedView) {
  EXPECT_EQ(AnzahlEinstellungen(), 8);
  // Setting 5 has the label code Pat, not its file key dPt. The units repeat every four settings,
  // limits and tolerances alike.
  const struct {
    std::int16_t i;
    double min, max;
    const char *key, *unit;
  } cases[] = {{1, 1, 999, "lblSetdPa", "Pa"},   {2, 2, 16, "lblSetVaa", "m/s"}, {3, 20, 80, "lblSetLwa", "dB(A)"},
               {4, 20, 70, "lblSetLxa", "dB(A)"}, {5, 0, 5, "lblSetPat", "Pa"},   {6, 0, 2, "lblSetVat", "m/s"},
               {7, 0, 5, "lblSetLwt", "dB(A)"},   {8, 0, 5, "lblSetLxt", "dB(A)"}};
  for (const auto& c : cases) {
    EXPECT_EQ(EinstellungMin(c.i), c.min) << c.i;
    EXPECT_EQ(EinstellungMax(c.i), c.max) << c.i;
    EXPECT_EQ(EinstellungLabelKey(c.i), c.key) << c.i;
    EXPECT_EQ(EinstellungLabelKey2(c.i), c.key) << c.i;
    EXPECT_EQ(EinstellungEinheit(c.i), c.unit) << c.i;
    EXPECT_EQ(EinstellungDezimalen(c.i), 0);
    EXPECT_EQ(EinstellungStellen(c.i), 3);
  }
  EXPECT_EQ(GetEinstellung(0), -1);
  EXPECT_EQ(GetEinstellung(9), -1);
  EXPECT_EQ(GetEinstellung(1), 999);
}

TEST_F(LimitsTest, SetEinstellungChecksTheRangeBeforeRounding) {
  // The cases share one record and build on each other. 16.5 is refused although it would round to
  // the permitted 16, while 4.5 passes and is stored as 4. Numbers outside 1 to 8 have both bounds
  // 0 and are recognised last, so 9 with 0 gives -3 but 9 with 3 gives -2.
  const struct {
    std::int16_t i;
    double value;
    std::int16_t result;
    double stored;
  } cases[] = {{2, 16.5, -2, 16}, {6, 2.5, -2, 2}, {5, 4.5, 0, 4}, {1, 0, -1, 999}, {1, 1, 0, 1},
               {1, 999, 0, 999}, {3, 19.9, -1, 80}, {7, 0, 0, 0}, {9, 0, -3, -1}, {0, 0, -3, -1}, {9, 3, -2, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(SetEinstellung(c.i, c.value), c.result) << c.i << " " << c.value;
    EXPECT_EQ(GetEinstellung(c.i), c.stored) << c.i << " " << c.value;
  }
}

TEST_F(LimitsTest, ALongUserNameUsesItsFirst30Characters) {
  // The name has 38 characters; its first 30 end in "Uvwxyz01", which is the section written
  // below.
  os::SetIdentityForTesting("Abcdefghij Klmnopqrst Uvwxyz0123456789", "PC1");
  ResetUserNameCacheForTesting();
  WriteIni("[Abcdefghij Klmnopqrst Uvwxyz01]\r\ndPa=123\r\n");
  EinstellungenLaden();
  EXPECT_EQ(GetMaxDP(), 123);
}

}  // namespace
