// Price list access: the header values, the price mode text, NthNumber
// and the price of a configuration on a small fixture list, for each type
// family and each surcharge branch; and that the sample price list prices
// every configuration the program offers.
#include "airoutlet/model/PriceList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/model_testutil.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/codec.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "platform/vbruntime.h"

namespace {

using modeltest::ErrorOf;
namespace fs = std::filesystem;

// Writes UTF-8 text as the suite's files are: Windows-1252 with CR LF.
void WriteFile(const fs::path& path, const std::string& text) {
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  std::ofstream(path, std::ios::binary) << codec::Utf8ToCp1252(crlf);
}

class PriceListTest : public modeltest::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    os::SetAppForTesting(dir_.path(), "ARX_DIM");
    savedLanguage_ = CurrentLanguage;
    CurrentLanguage = "de";
    gPriceFile.clear();
    gPriceFormat.clear();
  }
  void TearDown() override {
    os::SetAppForTesting("", "");
    CurrentLanguage = savedLanguage_;
    gProjectFile.clear();
    gPriceFile.clear();
    gPriceFormat.clear();
    ModelTest::TearDown();
  }

  // A new project in the temporary program folder (a new name each time:
  // the INI cache keeps what it read of a file).
  void UseProject(const std::string& projectText) {
    const fs::path project =
        fs::path(dir_.path()) / ("PROJEKT" + std::to_string(projects_++) + ".VYD");
    WriteFile(project, projectText);
    gProjectFile = project.string();
    SetPriceFile();
  }
  void UsePriceList(const fs::path& source) {
    fs::copy_file(source, fs::path(dir_.path()) / "PLTEST.DAT");
    UseProject("[ABOUT]\nPRFILE=PLTEST.DAT\n");
  }
  void UseFixture() { UsePriceList(fs::path(TESTDATA_DIR) / "PLTEST.DAT"); }
  void UsePriceListText(const std::string& text, const std::string& name = "PLTEXT.DAT") {
    WriteFile(fs::path(dir_.path()) / name, text);
    UseProject("[ABOUT]\nPRFILE=" + name + "\n");
  }
  void WriteModeTexts() {
    WriteFile(fs::path(dir_.path()) / "VTM_DIM.LNG",
              "[en]\nNETTO=net\n[de]\nNETTO=Nettopreise\nBRUTTO=Bruttopreise\n"
              "NETTOTZ1=Netto zzgl. %n ab %d\n"
              "NETTOTZ2=Netto zzgl. %nb bis %db, zzgl. %n ab %d\n");
  }

  // The price with the defaults of a plain request: extract air, standard
  // finish, no grid, square, preferred neck.
  static std::int32_t Price(std::int32_t typeId, std::int16_t variant, std::int16_t size,
                            std::int16_t grid = 0, std::int32_t frontKind = 1,
                            std::int16_t round = 0) {
    const std::int16_t neck =
        PreferredNeckNumber(static_cast<std::int16_t>(typeId), variant, size);
    return ConfigurationPrice(typeId, variant, size, neck, frontKind, 0, grid, round,
                              OutletOptions.Supply);
  }

  modeltest::TempDir dir_;
  std::string savedLanguage_;
  int projects_ = 0;
};

TEST(NthNumberTest, Cases) {
  struct Case {
    std::int16_t n;
    const char* line;
    std::int32_t number;
  };
  const Case cases[] = {
      {1, "  100\t200   300", 200}, {0, " 100 200", 100}, {0, "100 200", 100},
      {7, "100 200", 200},          {2, " 100 200 -1", -1}, {1, "100\t\t-7 8", -7},
      {0, "12.5", 12},              {0, "13.5 1", 14},     {0, "abc 5", 0},
      {1, "5 +6", 6},               {3, "1 2 3 4 5", 4},    {0, "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NthNumber(c.n, c.line), c.number) << c.n << " '" << c.line << "'";
  }
  EXPECT_EQ(ErrorOf([] { NthNumber(0, "99999999999"); }), vb::errOverflow);
}

TEST_F(PriceListTest, HeaderOfTheFixture) {
  UseFixture();
  EXPECT_EQ(PriceTitle(), "Test-Preisliste für Prüfungen");
  EXPECT_EQ(PriceUnit(), "€");
  EXPECT_DOUBLE_EQ(PriceFactor(), 2.5);  // decimal comma
  EXPECT_EQ(PriceDecimals(), 3);
  EXPECT_EQ(gPriceFormat, "#,###.000");
  EXPECT_EQ(os::MapPath(gPriceFile), (fs::path(dir_.path()) / "PLTEST.DAT").string());
}

TEST_F(PriceListTest, FactorAndDecimalsReadings) {
  struct Case {
    const char* factor;
    double value;
  };
  const Case cases[] = {{"0", 1}, {"0,0", 1}, {"2.5", 2.5}, {" 12.5x", 12.5}, {"abc", 1},
                        {"1,000", 1}, {"-100", 1}};
  int round = 0;
  for (const Case& c : cases) {
    UsePriceListText(std::string("[GLOBAL]\nFAKTOR=") + c.factor + "\nDECIMALS=0\n",
                     "PL" + std::to_string(round++) + ".DAT");
    EXPECT_DOUBLE_EQ(PriceFactor(), c.value) << c.factor;
    EXPECT_EQ(gPriceFormat, "#,###.");
  }
  UsePriceListText("[GLOBAL]\nTITEL=x\n");
  EXPECT_DOUBLE_EQ(PriceFactor(), 100);
  EXPECT_EQ(PriceDecimals(), 2);
  EXPECT_EQ(gPriceFormat, "#,###.00");
  // The format starts with "#": half a unit shows no digit before the mark.
  EXPECT_EQ(vb::Format(0.5, gPriceFormat), ",50");
}

TEST_F(PriceListTest, NegativeDecimalsGiveAFormatWithoutDecimals) {
  UsePriceListText("[GLOBAL]\nDECIMALS=-2\n");
  EXPECT_EQ(PriceDecimals(), -2);
  EXPECT_EQ(gPriceFormat, "#,###.");
}

TEST_F(PriceListTest, BeforeSetPriceFileEveryReadGivesItsDefault) {
  EXPECT_EQ(gPriceFile, "");
  EXPECT_EQ(PriceTitle(), "?");
  EXPECT_EQ(PriceUnit(), "##");
  EXPECT_DOUBLE_EQ(PriceFactor(), 100);
  EXPECT_EQ(PriceDecimals(), 2);
  EXPECT_EQ(Price(6, 0, 1), -1);
}

TEST_F(PriceListTest, ProjectWithoutPriceListReadsTheProgramFolder) {
  // The program folder is no file: the INI engine reports it once and
  // reads it as empty.
  ui::TestFrontEnd().ExpectMsgBox("");
  UseProject("[ABOUT]\nNAME=x\n");
  EXPECT_EQ(PriceTitle(), "?");
  EXPECT_EQ(PriceUnit(), "##");
  EXPECT_DOUBLE_EQ(PriceFactor(), 100);
  EXPECT_EQ(gPriceFormat, "#,###.00");
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  EXPECT_EQ(ui::TestFrontEnd().Shown()[0].title, "Fehler (IniRead):");
  // No price at all, not 0: also type 15 variants 4 and up, whose box
  // surcharge has a default.
  EXPECT_EQ(Price(6, 0, 1), -1);
  EXPECT_EQ(Price(9, 0, 1), -1);
  EXPECT_EQ(Price(15, 4, 0), -1);
}

TEST_F(PriceListTest, MissingPriceListHasNoPrices) {
  UseProject("[ABOUT]\nPRFILE=PLNONE.DAT\n");
  EXPECT_EQ(PriceTitle(), "?");
  EXPECT_EQ(Price(6, 0, 1), -1);
  EXPECT_EQ(Price(14, 0, 1), -1);
  EXPECT_EQ(Price(15, 1, 2), -1);
  EXPECT_EQ(Price(15, 4, 0), -1);
}

// The project names its list by a file name in the program folder; a path
// that leads anywhere else is no list, even when a file is there.
TEST_F(PriceListTest, PriceListNamedWithAFolderIsNoList) {
  const fs::path elsewhere = fs::path(dir_.path()) / "elsewhere";
  fs::create_directories(elsewhere);
  WriteFile(elsewhere / "PL.DAT", "[GLOBAL]\nTITEL=foreign\n");
  WriteFile(fs::path(dir_.path()) / "PL.DAT", "[GLOBAL]\nTITEL=own\n");
  for (const char* name : {"../elsewhere/PL.DAT", "elsewhere/PL.DAT", "elsewhere\\PL.DAT", "..",
                           "/etc/passwd", "."}) {
    UseProject(std::string("[ABOUT]\nPRFILE=") + name + "\n");
    EXPECT_EQ(gPriceFile, "") << name;
    EXPECT_EQ(PriceTitle(), "?") << name;
  }
  UseProject("[ABOUT]\nPRFILE=PL.DAT\n");
  EXPECT_EQ(PriceTitle(), "own");
}

TEST_F(PriceListTest, PriceModeTexts) {
  WriteModeTexts();
  struct Case {
    const char* global;
    const char* text;
  };
  const Case cases[] = {
      {"MODUS=BRUTTO\n", "Bruttopreise"},
      {"", "Nettopreise"},
      {"MODUS=FEHLT\n", "?Preismodus?"},
      {"NEUER_TZ=5 %\nTZ_DATUM=2019-01-01\nMODUS=BRUTTO\n", "Netto zzgl. 5 % ab 01.01.2019"},
      {"ALTER_TZ=3 %\nNEUER_TZ=5 %\nTZ_DATUM=2019-01-01\n",
       "Netto zzgl. 3 % bis 31.12.2018, zzgl. 5 % ab 01.01.2019"},
      // Not a 10-character date: day zero of the date scale.
      {"ALTER_TZ=3 %\nNEUER_TZ=5 %\nTZ_DATUM=2019-1-1\n",
       "Netto zzgl. 3 % bis 29.12.1899, zzgl. 5 % ab 30.12.1899"},
  };
  int round = 0;
  for (const Case& c : cases) {
    const std::string name = "PL" + std::to_string(round++) + ".DAT";
    WriteFile(fs::path(dir_.path()) / name, std::string("[GLOBAL]\n") + c.global);
    UseProject("[ABOUT]\nPRFILE=" + name + "\n");
    EXPECT_EQ(PriceModeText(), c.text) << c.global;
  }
  CurrentLanguage = "en";
  EXPECT_EQ(PriceModeText(), "?Preismodus?");
}

TEST_F(PriceListTest, SurchargeDateThatIsNoDateIsATypeMismatch) {
  WriteModeTexts();
  UsePriceListText("[GLOBAL]\nNEUER_TZ=5 %\nTZ_DATUM=2019-xx-01\n");
  EXPECT_EQ(ErrorOf([] { PriceModeText(); }), vb::errTypeMismatch);
}

TEST_F(PriceListTest, Type6BaseVariantAndExtras) {
  UseFixture();
  // Extract air, no options, colour class 1: base and variant field 1.
  EXPECT_EQ(Price(6, 0, 1), 1100 + 11);
  // A key with an empty value adds nothing.
  EXPECT_EQ(Price(6, 2, 1), 1100);
  // A neck other than the preferred one of variant 0.
  EXPECT_EQ(ConfigurationPrice(6, 0, 2, 4, 1, 0, 0, 0, 0), 1200 + 12 + 402);
  // Variant 1 of a square outlet with a damper: the damper and the lip
  // seal after it count twice.
  OutletOptions.Supply = -1;
  OutletOptions.Damper = -1;
  OutletOptions.BoxColourKind = 1;
  OutletOptions.LipSeal = -1;
  EXPECT_EQ(Price(6, 1, 2), 1200 + 22 + 302 + 502 + 2 * 602 + 2 * 702);
  OutletOptions.RoundShape = -1;
  EXPECT_EQ(Price(6, 1, 2), 1200 + 22 + 302 + 502 + 602 + 702);
}

// The same configuration asked for again is priced from the list as it is
// then: a change of a row, a list read again from disk, another list.
TEST_F(PriceListTest, AConfigurationAskedForAgainIsPricedFromTheListAsItIsThen) {
  UsePriceListText("[GLOBAL]\nFAKTOR=1\n[DRALL2006]\nXFQ=1000 1100 1200\nK1=10 11 12\n");
  const std::string first = gPriceFile;
  EXPECT_EQ(Price(6, 0, 1), 1100 + 11);
  EXPECT_EQ(Price(6, 0, 1), 1100 + 11);
  IniPutValue("DRALL2006", "XFQ", "1000 2100 1200", gPriceFile);
  EXPECT_EQ(Price(6, 0, 1), 2100 + 11);
  WriteFile(fs::path(dir_.path()) / "PLTEXT.DAT", "[GLOBAL]\nFAKTOR=1\n[DRALL2006]\nXFQ=1000 3100 1200\nK1=10 11 12\n");
  EXPECT_EQ(Price(6, 0, 1), 2100 + 11);  // the cached list until it is read again
  IniReload(gPriceFile);
  EXPECT_EQ(Price(6, 0, 1), 3100 + 11);
  IniDeleteKey("DRALL2006", "K1", gPriceFile);
  EXPECT_EQ(Price(6, 0, 1), 3100);
  // The options count: a damper adds its row.
  IniPutValue("DRALL2006", "DK", "5 6 7", gPriceFile);
  OutletOptions.Damper = -1;
  EXPECT_EQ(Price(6, 0, 1), 3100 + 6);
  OutletOptions.Damper = 0;
  EXPECT_EQ(Price(6, 0, 1), 3100);
  UsePriceListText("[GLOBAL]\nFAKTOR=1\n[DRALL2006]\nXFQ=1000 4100 1200\n", "OTHER.DAT");
  EXPECT_EQ(Price(6, 0, 1), 4100);
  IniReload(first);  // the changes are the test's alone
}

TEST_F(PriceListTest, FrontFinishSurcharges) {
  UseFixture();
  // Class 6: RAL at the size field, RALZ once from field 0.
  EXPECT_EQ(Price(6, 0, 3, 0, 3), 1300 + 13 + 103 + 7);
  // Classes 1 and 7 carry no RAL.
  EXPECT_EQ(Price(6, 0, 3, 0, 7), 1300 + 13);
  EXPECT_EQ(Price(14, 0, 2, 0, 7), 2200 + 12);  // kind 7 is class 7 for type 14
  EXPECT_EQ(Price(14, 0, 2, 0, 5), 2200 + 12 + 102);
  // RALL: types 9 and 10 with supply air and kind 5 or 6.
  OutletOptions.Supply = -1;
  EXPECT_EQ(Price(9, 0, 1, 0, 5), 4001 + 101 + 201 + 11 + 301);
  OutletOptions.Supply = 0;
  EXPECT_EQ(Price(9, 0, 1, 0, 5), 4501 + 101 + 11);
}

TEST_F(PriceListTest, RalZCountsByTheSizeClass) {
  UseFixture();
  // 800 class, not round: 4 times for type 9, 5 times for types 11 to 13.
  EXPECT_EQ(Price(9, 0, 4, 0, 8), 4504 + 105 + 4 * 7 + 14);
  EXPECT_EQ(Price(11, 0, 7, 0, 3), 5507 + 105 + 5 * 7 + 14);
  EXPECT_EQ(Price(12, 0, 7, 0, 3, -1), 5507 + 105 + 7 + 54);
  EXPECT_EQ(PriceFieldIndex(13, 0, 4, 0), 5);
  EXPECT_EQ(PriceFieldIndex(13, 0, 4, -1), 1);
  EXPECT_EQ(PriceFieldIndex(6, 0, 3, 0), 1);
  EXPECT_EQ(PriceFieldIndex(14, 0, 4, 0), 4);
  EXPECT_EQ(PriceFieldIndex(11, 0, 6, 0), 1);
}

TEST_F(PriceListTest, Types7To13ByAirDirectionSizeClassAndGrid) {
  UseFixture();
  OutletOptions.Supply = -1;
  // Types 7 and 8 read the same base key; the variant letters differ.
  EXPECT_EQ(Price(7, 0, 2), 3002 + 12 + 302);
  EXPECT_EQ(Price(8, 0, 2), 3002 + 52 + 312);
  EXPECT_EQ(Price(13, 0, 0), 6000 + 10 + 300);
  EXPECT_EQ(Price(11, 0, 2), 5002 + 12 + 302);  // "500(20)" is the 500 class
  OutletOptions.Supply = 0;
  // Grid 600: the grid fields of the base key, the options at field 3.
  EXPECT_EQ(Price(9, 0, 1, 600), 4601 + 11);
  EXPECT_EQ(Price(9, 0, 1, 600, 5), 4601 + 103 + 11);
  EXPECT_EQ(Price(9, 0, 1, 625, 5), 4601 + 103 + 11);
  // Grid 800 keeps the size fields; its options sit at field 4.
  EXPECT_EQ(Price(9, 0, 1, 800, 5), 4501 + 104 + 11);
  EXPECT_EQ(Price(9, 0, 4, 825, 5), 4604 + 104 + 14);
  EXPECT_EQ(Price(11, 0, 8, 825), 5608 + 14);
}

TEST_F(PriceListTest, MissingPricesMakeTheWholeConfigurationUnpriced) {
  UseFixture();
  OutletOptions.Supply = -1;
  OutletOptions.Damper = -1;
  OutletOptions.RoundShape = -1;
  // R3 holds -1 at the 600 class; the surcharges after it do not count.
  EXPECT_EQ(Price(8, 1, 3), -1);
  EXPECT_EQ(Price(8, 1, 2), 3002 + 62 + 312 + 612);
  // No base price for the air direction: no price, not the surcharges.
  OutletOptions.Supply = 0;
  EXPECT_EQ(Price(13, 0, 0), -1);
  // Ids outside the calculation have no base price.
  for (std::int32_t id : {0, 1, 5, 16, 70000}) EXPECT_EQ(Price(id, 0, 0), -1) << id;
}

TEST_F(PriceListTest, Type14GridAndVariantWithoutOptions) {
  UseFixture();
  EXPECT_EQ(Price(14, 0, 3, 625), 2400 + 13);
  EXPECT_EQ(Price(14, 0, 3, 600), 2300 + 13);
  OutletOptions.Supply = -1;
  OutletOptions.Damper = -1;
  OutletOptions.LipSeal = -1;
  OutletOptions.BoxColourKind = 2;
  EXPECT_EQ(Price(14, 3, 3), 2300 + 43);
  EXPECT_EQ(Price(14, 0, 1), 2100 + 11 + 301 + 501 + 601 + 701);
}

TEST_F(PriceListTest, Type15SectionsByShapeAndGrid) {
  UseFixture();
  EXPECT_EQ(Price(15, 1, 2), 152);
  EXPECT_EQ(Price(15, 1, 2, 0, 1, -1), 252);
  EXPECT_EQ(Price(15, 1, 2, 600), 352);
  EXPECT_EQ(Price(15, 1, 2, 625, 1, -1), 352);
  EXPECT_EQ(Price(15, 1, 2, 800), 452);  // no grid letter: section XA20
  EXPECT_EQ(Price(15, 1, 2, 0, 5), 152 + 92);
  // Variants 0 to 3 carry no extras, but the lip seal.
  OutletOptions.Supply = -1;
  OutletOptions.Damper = -1;
  OutletOptions.BoxColourKind = 1;
  OutletOptions.LipSeal = -1;
  EXPECT_EQ(Price(15, 1, 2), 152 + 72);
  // Size 0 of variant 2 has no price; variant 0 has no key of its own.
  EXPECT_EQ(Price(15, 2, 0), -1);
  EXPECT_EQ(Price(15, 0, 2), -1);
}

TEST_F(PriceListTest, Type15BoxVariants) {
  UseFixture();
  // Key "O" and the box surcharge "K4", which defaults to 8 for size 0
  // and so has no price for any other size.
  EXPECT_EQ(Price(15, 4, 0), 180 + 8);
  EXPECT_EQ(Price(15, 4, 1), -1);
  EXPECT_EQ(Price(15, 5, 0, 0, 1, -1), 280 + 8);
  // Their extras come from the box section; no lip seal there.
  OutletOptions.Supply = -1;
  OutletOptions.Damper = -1;
  OutletOptions.BoxColourKind = 2;
  OutletOptions.LipSeal = -1;
  EXPECT_EQ(Price(15, 4, 0), 180 + 8 + 30 + 50 + 60);
  EXPECT_EQ(Price(15, 6, 0), 180 + 8 + 50 + 80);  // no "LF" key: nothing added
  OutletOptions = {};
  EXPECT_EQ(ConfigurationPrice(15, 8, 0, 1, 1, 0, 0, 0, 0), 180 + 8 + 40);
  EXPECT_EQ(ConfigurationPrice(15, 8, 0, 0, 1, 0, 0, 0, 0), 180 + 8);
}

TEST_F(PriceListTest, BoxSurchargeOfTheSampleList) {
  UsePriceList(fs::path(SUITE_DATA_DIR) / "PLSAMPLE.DAT");
  EXPECT_EQ(Price(15, 8, 1), 15700 + 5200);
}

TEST_F(PriceListTest, SizeClassOutsideTheListIsAnError) {
  UseFixture();
  EXPECT_EQ(ErrorOf([] { Price(7, 0, 5); }), vb::errSubscript);
}

TEST_F(PriceListTest, SumBeyondTheLongRangeIsAnOverflow) {
  UsePriceListText("[DRALL2006]\nXFQ=2147483000\nK1=1000\n");
  EXPECT_EQ(ErrorOf([] { Price(6, 0, 0); }), vb::errOverflow);
}

TEST_F(PriceListTest, ChangedPriceListIsSeenAfterAReload) {
  UsePriceListText("[DRALL2006]\nXFQ=100\n");
  EXPECT_EQ(Price(6, 0, 0), 100);
  WriteFile(fs::path(dir_.path()) / "PLTEXT.DAT", "[DRALL2006]\nXFQ=200\n");
  EXPECT_EQ(Price(6, 0, 0), 100);  // the cache answers
  IniReload(gPriceFile);
  EXPECT_EQ(Price(6, 0, 0), 200);
}

// The sample list of data/ has a price for every configuration the
// program offers, except type 15 variant 0, whose empty letters cannot be
// a key.
TEST_F(PriceListTest, SampleListPricesEveryOfferedConfiguration) {
  UsePriceList(fs::path(SUITE_DATA_DIR) / "PLSAMPLE.DAT");
  EXPECT_NE(PriceTitle().find("keine g\xC3\xBCltigen Preise"), std::string::npos);
  const std::int16_t grids[] = {0, 600, 625, 800, 825};
  const std::int32_t fronts[] = {1, 3, 5, 6, 7, 8};
  int priced = 0;
  for (std::int16_t id = 6; id <= 15; ++id) {
    for (std::int16_t supply : {std::int16_t{0}, std::int16_t{-1}}) {
      for (std::int16_t variant = 0; variant <= VariantCount(id); ++variant) {
        if (id == 15 && variant == 0) continue;
        for (std::int16_t size = 0; size <= SizeCount(id); ++size) {
          for (std::int16_t grid : grids) {
            if (SizeAllowed(id, variant, size, supply, grid) == 0) continue;
            if (id == 15 && grid > 625) continue;
            for (std::int32_t front : fronts) {
              for (std::int16_t options : {0, 1}) {
                OutletOptions = {};
                OutletOptions.Supply = supply;
                OutletOptions.GridSize = grid;
                OutletOptions.Damper = options ? -1 : 0;
                OutletOptions.BoxColourKind = options ? 2 : 0;
                OutletOptions.LipSeal = options ? -1 : 0;
                const std::int16_t round = id == 8 || id == 10 || id == 12 ? -1 : 0;
                OutletOptions.RoundShape = round;
                const std::int16_t neck = MinNeckNumber(id, variant, size);
                const std::int32_t price =
                    ConfigurationPrice(id, variant, size, neck, front, 0, grid, round, supply);
                EXPECT_GT(price, 0) << id << " v" << variant << " s" << size << " g" << grid
                                    << " f" << front << " supply " << supply;
                ++priced;
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(priced, 1000);
}

}  // namespace
