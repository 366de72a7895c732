#include "foundation/Repricing.h"
#include "platform/scripted_frontend.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/PriceListHeader.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/os.h"
#include "testsupport/testutil.h"

namespace {

std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class RepricingRun : public ::testing::Test {
 protected:
  void SetUp() override {
    os::SetAppForTesting(dir_.path(), "TESTDIM");
    dir_.Write("PL.DAT", Crlf("[GLOBAL]\nTITEL=Test\nFAKTOR=1\n"));
    project_ = dir_.Write("P.VYD", Crlf(kProject));
    gProjectFile = project_;
    gPriceFile = dir_.path() + "\\PL.DAT";
    // The test program: XYZ + three digits, priced 10 apiece; BEST
    // "kaputt" cannot be read, BEST "ohne" has no price.
    program_ = {.name = "TESTDIM",
                .ownsPosition = [](const std::string& s) { return s.size() == 6 && s.rfind("XYZ", 0) == 0; },
                .price = [](const std::string& s) -> repricing::Prices {
                  const std::string code = IniGetValue(s, "BEST", "", 0, gProjectFile);
                  if (code == "kaputt") throw repricing::DamagedPosition("order code damaged");
                  if (code == "ohne") return {};
                  const std::int32_t n = repricing::PositionQuantity(s);
                  return {"10.00", std::to_string(10 * n) + ".00"};
                }};
  }
  void TearDown() override {
    IniReload(project_);
    gProjectFile.clear();
    gPriceFile.clear();
    os::SetAppForTesting("", "");
  }
  std::string Value(const std::string& section, const std::string& key) {
    IniReload(project_);
    return IniGetValue(section, key, "?", 0, project_);
  }

  static constexpr const char* kProject =
      "[ABOUT]\nPRFILE=PL.DAT\n"
      "[XYZ000]\nBEST=A\nAnzahl=3\nPrei1=1\nPreis=3\n"
      "[XYZ001]\nBEST=kaputt\nAnzahl=1\nPrei1=5\nPreis=5\n"
      "[XYZ002]\nBEST=A\nAnzahl=-2\nPrei1=6\nPreis=-12\n"
      "[XYZ003]\nBEST=ohne\nAnzahl=1\nPrei1=7\nPreis=7\n"
      "[XYZ004]\nAnzahl=1\nPrei1=8\nPreis=8\n"
      "[XYZ000T1]\nBEST=A\nPrei1=9\n"
      "[ABC000]\nBEST=A\nPrei1=4\n";
  testsupport::TempDir dir_;
  std::string project_;
  repricing::Program program_;
};

TEST_F(RepricingRun, PricesTheGoodKeepsTheDamagedEmptiesTheUnpricedAndNamesEach) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(repricing::Run(program_), repricing::kIncomplete);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Value("XYZ000", "Prei1"), "10.00");
  EXPECT_EQ(Value("XYZ000", "Preis"), "30.00");
  EXPECT_EQ(Value("XYZ001", "Preis"), "5");
  EXPECT_EQ(Value("XYZ002", "Preis"), "-12");
  EXPECT_EQ(Value("XYZ003", "Prei1"), "");
  EXPECT_EQ(Value("XYZ003", "Preis"), "");
  // Without an order code, not a priced position; not own: untouched.
  EXPECT_EQ(Value("XYZ004", "Prei1"), "8");
  EXPECT_EQ(Value("XYZ000T1", "Prei1"), "9");
  EXPECT_EQ(Value("ABC000", "Prei1"), "4");
  for (const char* named : {"XYZ001: order code damaged; prices kept", "XYZ002: quantity \"-2\"",
                            "XYZ003: the price list has no price for it; prices emptied"})
    EXPECT_NE(err.find(std::string("TESTDIM -pu: ") + named), std::string::npos) << err;
  EXPECT_EQ(err.find("XYZ000:"), std::string::npos) << err;
}

TEST_F(RepricingRun, AllGoodIsDone) {
  dir_.Write("P.VYD", Crlf("[ABOUT]\nPRFILE=PL.DAT\n[XYZ000]\nBEST=A\nAnzahl=2\nPrei1=1\nPreis=3\n"));
  IniReload(project_);
  EXPECT_EQ(repricing::Run(program_), repricing::kDone);
  EXPECT_EQ(Value("XYZ000", "Preis"), "20.00");
}

// A run whose prices are all in place already writes nothing: the file
// keeps its bytes, its inode and its time. A price key that is missing is
// written even when the new price is empty: an empty key is not the same
// file as no key.
TEST_F(RepricingRun, ARunThatChangesNoPriceWritesNothing) {
  const struct {
    std::string project;
    bool written;
  } cases[] = {
      {"[ABOUT]\nPRFILE=PL.DAT\n[XYZ000]\nBEST=A\nAnzahl=2\nPrei1=10.00\nPreis=20.00\n"
       "[XYZ003]\nBEST=ohne\nAnzahl=1\nPrei1=\nPreis=\n[ABC000]\nBEST=A\nPrei1=4\n",
       false},
      {"[ABOUT]\nPRFILE=PL.DAT\n[XYZ000]\nBEST=A\nAnzahl=2\nPrei1=10.00\nPreis=20.0\n", true},
      {"[ABOUT]\nPRFILE=PL.DAT\n[XYZ003]\nBEST=ohne\nAnzahl=1\nPreis=\n", true},
  };
  for (const auto& c : cases) {
    const std::string path = dir_.Write("P.VYD", Crlf(c.project));
    struct ::utimbuf old{1000000000, 1000000000};
    ASSERT_EQ(::utime(path.c_str(), &old), 0);
    struct ::stat before{};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    IniReload(project_);
    testing::internal::CaptureStderr();
    repricing::Run(program_);
    testing::internal::GetCapturedStderr();
    struct ::stat after{};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    const bool same = after.st_ino == before.st_ino && after.st_mtime == before.st_mtime &&
                      Bytes(path) == Crlf(c.project);
    EXPECT_EQ(!same, c.written) << c.project;
  }
  EXPECT_EQ(Value("XYZ003", "Prei1"), "");
  // The missing key is added (as a new key is, at the head of its section).
  EXPECT_EQ(Bytes(project_), Crlf("[ABOUT]\nPRFILE=PL.DAT\n[XYZ003]\nPrei1=\nBEST=ohne\nAnzahl=1\nPreis=\n"));
}

// A program that prices a position from the lines the run read gets the
// run of one that looks each key up: the same file, byte for byte, and no
// write when no price changes. One whose price changes the project (which
// ends the lines read) still gets its prices into the right section.
TEST_F(RepricingRun, PricingFromThePositionsLinesGivesTheSameRun) {
  const auto fromLines = [](const std::string& s, const IniSectionView& lines) -> repricing::Prices {
    const std::string_view code = lines.Get("BEST");
    if (code == "kaputt") throw repricing::DamagedPosition("order code damaged");
    if (code == "ohne") return {};
    const std::int32_t n = repricing::PositionQuantity(lines);
    EXPECT_EQ(n, repricing::PositionQuantity(s));
    return {"10.00", std::to_string(10 * n) + ".00"};
  };
  testing::internal::CaptureStderr();
  EXPECT_EQ(repricing::Run(program_), repricing::kIncomplete);
  const std::string looked = testing::internal::GetCapturedStderr();
  const std::string byKeys = Bytes(project_);

  repricing::Program viewing = program_;
  viewing.priceFrom = fromLines;
  dir_.Write("P.VYD", Crlf(kProject));
  IniReload(project_);
  testing::internal::CaptureStderr();
  EXPECT_EQ(repricing::Run(viewing), repricing::kIncomplete);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), looked);
  EXPECT_EQ(Bytes(project_), byKeys);
  // The result again: nothing changes, nothing is written.
  struct ::utimbuf old{1000000000, 1000000000};
  ASSERT_EQ(::utime(project_.c_str(), &old), 0);
  IniReload(project_);
  testing::internal::CaptureStderr();
  repricing::Run(viewing);
  testing::internal::GetCapturedStderr();
  struct ::stat after{};
  ASSERT_EQ(::stat(project_.c_str(), &after), 0);
  EXPECT_EQ(after.st_mtime, 1000000000);
  EXPECT_EQ(Bytes(project_), byKeys);

  repricing::Program changing = program_;
  changing.priceFrom = [&fromLines](const std::string& s, const IniSectionView& lines) {
    repricing::Prices p = fromLines(s, lines);
    IniPutValue("ABOUT", "Seen", s, gProjectFile);
    EXPECT_FALSE(lines.Current());
    return p;
  };
  dir_.Write("P.VYD", Crlf(kProject));
  IniReload(project_);
  testing::internal::CaptureStderr();
  EXPECT_EQ(repricing::Run(changing), repricing::kIncomplete);
  testing::internal::GetCapturedStderr();
  for (const char* section : {"XYZ000", "XYZ001", "XYZ002", "XYZ003", "XYZ004", "XYZ000T1", "ABC000"})
    for (const char* key : {"Prei1", "Preis"}) {
      IniEngine plain;
      EXPECT_EQ(Value(section, key), plain.IniGetValue(section, key, "?", 0, dir_.Write("K.VYD", byKeys)))
          << section << "/" << key;
    }
}

TEST_F(RepricingRun, AMissingProjectOrPriceListChangesNothing) {
  const std::string before = Bytes(project_);
  testing::internal::CaptureStderr();
  gPriceFile = dir_.path() + "\\FEHLT.DAT";
  EXPECT_EQ(repricing::Run(program_), repricing::kFailed);
  gPriceFile.clear();  // a PRFILE with a folder part: no list
  EXPECT_EQ(repricing::Run(program_), repricing::kFailed);
  gPriceFile = dir_.path() + "\\PL.DAT";
  gProjectFile = dir_ / "FEHLT.VYD";
  EXPECT_EQ(repricing::Run(program_), repricing::kFailed);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Bytes(project_), before);
  EXPECT_NE(err.find("price list \"PL.DAT\" not found; nothing changed"), std::string::npos) << err;
  EXPECT_NE(err.find("FEHLT.VYD: project file not found"), std::string::npos) << err;
}

TEST(PositionQuantity, OnlyAWholeNumberFromOneUpIsAQuantity) {
  testsupport::TempDir dir;
  struct Case {
    const char* stored;  // nullptr: no key Anzahl, which is no quantity either
    std::int32_t quantity;  // 0: refused
  } cases[] = {{nullptr, 0}, {"1", 1}, {"12", 12}, {"999999999", 999999999}, {"0", 0}, {"-2", 0},
               {"12345678901234567890", 0}, {"1000000000", 0}, {"zwei", 0}, {"2.5", 0}, {"2,5", 0},
               {"+3", 0}, {"3x", 0}, {"1e3", 0}, {"", 0}};
  for (const Case& c : cases) {
    gProjectFile = dir.Write("Q.VYD", Crlf(std::string("[P]\n") + (c.stored ? std::string("Anzahl=") + c.stored + "\n" : "")));
    IniReload(gProjectFile);
    const std::string shown = c.stored ? c.stored : "(no key)";
    if (c.quantity > 0) {
      EXPECT_EQ(repricing::PositionQuantity("P"), c.quantity) << shown;
    } else {
      EXPECT_THROW(repricing::PositionQuantity("P"), repricing::DamagedPosition) << shown;
    }
  }
  gProjectFile.clear();
}

TEST(ProgramFolderFile, OnlyAFileNameOfTheProgramFolder) {
  testsupport::TempDir dir;
  os::SetAppForTesting(dir.path(), "TESTDIM");
  EXPECT_EQ(repricing::ProgramFolderFile("PL.DAT"), dir.path() + "\\PL.DAT");
  EXPECT_EQ(repricing::ProgramFolderFile(""), dir.path() + "\\");
  for (const char* name : {"../PL.DAT", "..\\PL.DAT", "/tmp/PL.DAT", "a/PL.DAT", "..", "."})
    EXPECT_EQ(repricing::ProgramFolderFile(name), "") << name;
  os::SetAppForTesting("", "");
}

}  // namespace

// A list the run cannot price from changes nothing and is named: a file that
// is no price list, one cut before the program's sections, a factor that is
// no positive number and decimals beyond the four places of a price.
TEST_F(RepricingRun, AListThatIsNoPriceListOrHasADamagedHeadChangesNothing) {
  program_.pricesFrom = [](std::string_view s) { return s == "XYZPREISE"; };
  const std::string prices = "[XYZPREISE]\nA=1000\n";
  const struct {
    std::string list;
    const char* why;
  } cases[] = {
      {"", "has no [GLOBAL] head"},
      {std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20) + "garbage\n", "has no [GLOBAL] head"},
      {"[VERSION]\nNR=1\n[de]\nlblOK=OK\n", "has no [GLOBAL] head"},
      {"[ABOUT]\nPRFILE=PL.DAT\n[GLOBAL]\nX=1\n[XYZ000]\nBEST=A\n", "holds none of the program's price sections"},
      {"[GLOBAL]\nTITEL=Test\nFAKTOR=100\n", "holds none of the program's price sections"},
      {"[GLOBAL]\nFAKTOR=0\n" + prices, "FAKTOR \"0\" is no number from 1 to 100000"},
      {"[GLOBAL]\nFAKTOR=0,00\n" + prices, "FAKTOR \"0,00\" is no number from 1 to 100000"},
      {"[GLOBAL]\nFAKTOR=hundert\n" + prices, "FAKTOR \"hundert\" is no number from 1 to 100000"},
      {"[GLOBAL]\nFAKTOR=-100\n" + prices, "FAKTOR \"-100\" is no number from 1 to 100000"},
      {"[GLOBAL]\nFAKTOR=1e2\n" + prices, "FAKTOR \"1e2\" is no number from 1 to 100000"},
      {"[GLOBAL]\nFAKTOR=\n" + prices, "FAKTOR \"\" is no number from 1 to 100000"},
      // A factor below 1 multiplies every price, one above 100,000 leaves
      // every price at 0; a list without a factor is no list either (the
      // programs' defaults differ).
      {"[GLOBAL]\nFAKTOR=0,0001\n" + prices, "FAKTOR \"0,0001\" is no number from 1 to 100000"},
      {"[GLOBAL]\nFAKTOR=0.5\n" + prices, "FAKTOR \"0.5\" is no number from 1 to 100000"},
      {"[GLOBAL]\nFAKTOR=100000,5\n" + prices, "FAKTOR \"100000,5\" is no number from 1 to 100000"},
      {"[GLOBAL]\nFAKTOR=1000000000\n" + prices, "FAKTOR \"1000000000\" is no number from 1 to 100000"},
      {"[GLOBAL]\nTITEL=Test\n" + prices, "has no FAKTOR"},
      {"[GLOBAL]\nFAKTOR=100\nDECIMALS=50\n" + prices, "DECIMALS \"50\" is no whole number from 0 to 4"},
      {"[GLOBAL]\nFAKTOR=100\nDECIMALS=99999\n" + prices, "DECIMALS \"99999\" is no whole number from 0 to 4"},
      {"[GLOBAL]\nFAKTOR=100\nDECIMALS=5\n" + prices, "DECIMALS \"5\" is no whole number from 0 to 4"},
      {"[GLOBAL]\nFAKTOR=100\nDECIMALS=-1\n" + prices, "DECIMALS \"-1\" is no whole number from 0 to 4"},
      {"[GLOBAL]\nFAKTOR=100\nDECIMALS=2,5\n" + prices, "DECIMALS \"2,5\" is no whole number from 0 to 4"},
  };
  const std::string before = Bytes(project_);
  for (const auto& c : cases) {
    dir_.Write("PL.DAT", Crlf(c.list));
    IniReload(gPriceFile);
    testing::internal::CaptureStderr();
    EXPECT_EQ(repricing::Run(program_), repricing::kFailed) << c.why;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Bytes(project_), before) << c.why;
    EXPECT_NE(err.find("price list \"PL.DAT\" cannot be read (" + std::string(c.why)), std::string::npos) << err;
    EXPECT_NE(err.find("nothing changed"), std::string::npos) << err;
  }
  // The head as the suite's lists write it, with or without factor and
  // decimals, is read.
  for (const std::string head : {"[GLOBAL]\nTITEL=Test\nFAKTOR=1\n", "[GLOBAL]\nFAKTOR=100\nDECIMALS=2\n",
                                 "[global]\nFAKTOR= 2,5 \nDECIMALS=0\n", "[GLOBAL]\nFAKTOR=100000\nDECIMALS=4\n"}) {
    dir_.Write("PL.DAT", Crlf(head + prices));
    IniReload(gPriceFile);
    IniReload(project_);
    testing::internal::CaptureStderr();
    EXPECT_EQ(repricing::Run(program_), repricing::kIncomplete) << head;
    testing::internal::GetCapturedStderr();
  }
}

// A window start takes no list for a file that is there but would price
// everything wrongly, and leaves a good list and a missing one as they are.
TEST_F(RepricingRun, AWindowTakesNoListForOneThatIsThereButDamaged) {
  // The question before a store is worded by a language file of no texts:
  // its own words.
  const std::string language = CurrentLanguage, languageFile = gLanguageFilePath;
  SetLanguage("de", dir_.Write("TEST.LNG", "[de]\r\n"));
  const auto pricesFrom = [](std::string_view s) { return s == "XYZPREISE"; };
  const std::string prices = "[XYZPREISE]\nA=1000\n";
  const std::string path = dir_.path() + "\\PL.DAT";
  const struct {
    std::string list;
    bool taken;
    const char* why;  // what the box says of a list not taken
  } cases[] = {
      {"[GLOBAL]\nFAKTOR=100\nDECIMALS=2\n" + prices, true, ""},
      {"[GLOBAL]\nTITEL=Test\nFAKTOR=100\n" + prices, true, ""},
      {"[GLOBAL]\nTITEL=Test\n" + prices, false, "ist beschädigt: ihr fehlt der Preisfaktor FAKTOR."},
      {"[GLOBAL]\nFAKTOR=0\n" + prices, false, "ist beschädigt: der Preisfaktor FAKTOR \"0\" ist keine Zahl"},
      {"[GLOBAL]\nFAKTOR=hundert\n" + prices, false, "ist beschädigt: der Preisfaktor FAKTOR \"hundert\""},
      {"[GLOBAL]\nFAKTOR=-100\n" + prices, false, "ist beschädigt: der Preisfaktor FAKTOR \"-100\""},
      {"[GLOBAL]\nFAKTOR=100\nDECIMALS=50\n" + prices, false, "ist beschädigt: die Nachkommastellen DECIMALS \"50\""},
      {"[GLOBAL]\nFAKTOR=100\nDECIMALS=99999\n" + prices, false, "ist beschädigt: die Nachkommastellen DECIMALS \"99999\""},
      {"[VERSION]\nNR=1\n[de]\nlblOK=OK\n", false, "ist keine Preisliste"},
      {"", false, "ist keine Preisliste"},
  };
  for (const auto& c : cases) {
    dir_.Write("PL.DAT", Crlf(c.list));
    IniReload(path);
    // A list that is not taken is named, with its fault, once.
    if (!c.taken) ui::TestFrontEnd().ExpectMsgBox("Die Preisliste \"PL.DAT\" " + std::string(c.why));
    EXPECT_EQ(repricing::WindowPriceFile(pricesFrom), c.taken ? path : "") << c.list;
    // The window keeps the refusal for its price cells and its store.
    EXPECT_EQ(WindowPriceListRefused(), !c.taken) << c.list;
    if (!c.taken) {
      const std::string ask = RefusedListStoreQuestion("01.003");
      EXPECT_TRUE(ask.starts_with("Die Preisliste \"PL.DAT\" " + std::string(c.why))) << ask;
      EXPECT_TRUE(ask.ends_with("Die Position 01.003 wird daher ohne Preis gespeichert.\r\nOhne Preis speichern?")) << ask;
    }
  }
  // The refusal belongs to the project it was made for.
  const std::string open = gProjectFile;
  gProjectFile = dir_.path() + "\\ANDERES.VYD";
  EXPECT_FALSE(WindowPriceListRefused());
  gProjectFile = open;
  EXPECT_TRUE(WindowPriceListRefused());
  IniPutValue("ABOUT", "PRFILE", "FEHLT.DAT", project_);
  gIniFlush(project_);
  EXPECT_EQ(repricing::WindowPriceFile(pricesFrom), dir_.path() + "\\FEHLT.DAT");
  EXPECT_FALSE(WindowPriceListRefused());
  IniPutValue("ABOUT", "PRFILE", "../PL.DAT", project_);
  gIniFlush(project_);
  EXPECT_EQ(repricing::WindowPriceFile(pricesFrom), "");
  SetLanguage(language, languageFile);
}
