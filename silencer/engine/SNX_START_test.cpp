// The re-pricing run of the silencer positions: what the stored inputs
// string forces besides the order code.
#include "silencer/engine/SNX_START.h"

#include <string>
#include <vector>

#include "foundation/modIniIO.h"
#include "silencer/engine/engine_testutil.h"
#include "silencer/engine/modQLMPreis.h"

namespace {

// Two splitters of 1000 x 1000 mm: one housing takes the row 1000_1000
// (1100 for two splitters); stacked (600 and 390 mm) each housing takes
// 1000_600 (995 for two); side by side each half (195 mm, one splitter)
// takes 1000_1000 (600 for one).
constexpr const char* kList =
    "[GLOBAL]\nFAKTOR=100\nDECIMALS=2\n"
    "[QLM100QPZ]\nL=500 1000\nH=300 600 1000 1800\n"
    "1000_600=500 995\n1000_1000=600 1100\nProf33=0\n";

class Repricing : public enginetest::EngineTest {};

TEST_F(Repricing, TheInputsStringForcesASplitInWidthOrHeight) {
  UsePriceList(kList);
  snx::SetPriceFile(gPriceFile);
  const std::string fields = ",,,,,,,,,,,,,,2,400=,1000=,1000=,3,";
  struct Case {
    const char* profileToken;
    const char* positionNumber;
    const char* unit;
    const char* total;
  } cases[] = {
      {"33", "01.001", "11.00", "22.00"},
      {"40H", "01.002", "19.90", "39.80"},  // stacked
      {"33", "01.003", "11.00", "22.00"},   // no split left from the one before
      {"40B", "01.004", "12.00", "24.00"},  // side by side
      {"33", "01.005", "11.00", "22.00"},
      // A string with other characters than ASCII is searched as well.
      {"40B", "01.006 \xc3\x9c", "12.00", "24.00"},
      {"40H", "01.007 \xc3\x9c", "19.90", "39.80"},
      {"33", "01.008 \xc3\x9c", "11.00", "22.00"},
  };
  std::string project = "[ABOUT]\nVersion=V1.1\n";
  for (std::size_t i = 0; i < std::size(cases); ++i)
    project += "[SNXD00" + std::to_string(i) + "]\nAnzahl=2\nPrei1=0.00\nPreis=0.00\n" +
               "Eingaben=-&-,-,-," + cases[i].profileToken + ",-#-,Geh,1," + fields + cases[i].positionNumber +
               ",\nKH=ungeteilt\nBEST=QLM100-2-400-1000-1000---\n";
  UseProject(project);
  std::vector<std::string> problems;
  ASSERT_TRUE(snx::RepriceSilencerPositions(problems));
  EXPECT_TRUE(problems.empty()) << problems.front();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string section = "SNXD00" + std::to_string(i);
    EXPECT_EQ(IniGetValue(section, "Prei1", "", 0, gProjectFile), cases[i].unit) << section;
    EXPECT_EQ(IniGetValue(section, "Preis", "", 0, gProjectFile), cases[i].total) << section;
  }
}

// The total is the quantity times the unit price as stored: 2 x 1381.09
// is 2762.18, not 2762.17 of the unrounded 1381.085; a list of four places
// shows no trace of rounding (485.0000, not 485.0001).
TEST_F(Repricing, TheTotalIsTheQuantityTimesTheStoredUnitPrice) {
  struct Case {
    const char* head;
    const char* price;
    const char* unit;
    const char* total;
  } cases[] = {
      {"FAKTOR=1000\nDECIMALS=2", "1381085", "1381.09", "2762.18"},
      {"FAKTOR=100\nDECIMALS=4", "48500", "485.0000", "970.0000"},
      {"FAKTOR=100\nDECIMALS=2", "138109", "1381.09", "2762.18"},
  };
  for (const Case& c : cases) {
    UsePriceList(std::string("[GLOBAL]\n") + c.head + "\n[QLM100QPZ]\nL=500 1000\nH=300 600 1000 1800\n" +
                 "1000_600=500 995\n1000_1000=600 " + c.price + "\nProf33=0\n");
    snx::SetPriceFile(gPriceFile);
    UseProject(std::string("[ABOUT]\nVersion=V1.1\n[SNXD000]\nAnzahl=2\nPrei1=0.00\nPreis=0.00\n") +
               "Eingaben=-&-,-,-,33,-#-,Geh,1,,,,,,,,,,,,,,,2,400=,1000=,1000=,3,01.001,\nKH=ungeteilt\n" +
               "BEST=QLM100-2-400-1000-1000---\n");
    std::vector<std::string> problems;
    ASSERT_TRUE(snx::RepriceSilencerPositions(problems)) << c.head;
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(IniGetValue("SNXD000", "Prei1", "", 0, gProjectFile), c.unit) << c.head;
    EXPECT_EQ(IniGetValue("SNXD000", "Preis", "", 0, gProjectFile), c.total) << c.head;
  }
}

// The stored price text: the list's places, halves to even, a point as
// decimal mark; a list of no places stores the whole number.
TEST_F(Repricing, APriceIsStoredWithThePlacesOfTheList) {
  struct Case {
    const char* decimals;
    double value;
    const char* text;
  } cases[] = {
      {"2", 1302.92, "1302.92"}, {"2", 11, "11.00"},   {"3", 0.5, "0.500"},
      {"0", 211.5, "212"},       {"0", 212.5, "212"},  {"0", 1381.09, "1381"},
  };
  for (const Case& c : cases) {
    UsePriceList(std::string("[GLOBAL]\nDECIMALS=") + c.decimals + "\n");
    snx::SetPriceFile(gPriceFile);
    EXPECT_EQ(snx::StoredPriceText(c.value), c.text) << c.value << " at " << c.decimals << " places";
  }
}

}  // namespace
