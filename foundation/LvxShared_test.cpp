/*
 * Exercises the program's entry lvx::Main and the helpers SetField, NthNumber and PriceModeText.
 * The LouvreEntry tests give Main a ProgramEntry whose callbacks only record their calls, so
 * calls_ shows which step ran, in what order and with which global project or price file. A "*" on
 * the clipboard is the marker whose clearing or survival tells how Main treated the run. Project
 * and price files are written into a temporary program folder, and a test that rewrites one of
 * them calls IniReload on it before the next run. The fixtures reset the process-wide application
 * folder and globals they set, since all tests share them.
 */
#include "foundation/LvxShared.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "testsupport/testutil.h"

namespace {

using testsupport::ErrorOf;

// Puts a '\r' before each '\n', so "a\nb" becomes "a\r\nb"; text passed in must therefore have
// bare '\n' ends. Binary mode keeps the stream from translating line ends a second time, and the
// temporary stream closes the file before the function returns.
void WriteCrLf(const std::string& path, const std::string& text) {
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  std::ofstream(path, std::ios::binary) << crlf;
}

// Gives each test a program folder with one project whose PRFILE names the price list beside it.
class LouvreEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    os::SetAppForTesting(dir_.path(), "SNXDIM");
    project_ = dir_ / "PROJEKT.VYD";
    WriteCrLf(project_, "[ABOUT]\nPRFILE=PL2024.DAT\n");
    WriteCrLf(dir_ / "PL2024.DAT", "[GLOBAL]\nFAKTOR=100\n");
    // The global is recorded at the time of the call because Main may have cleared it by the time
    // it returns, as it does after a re-pricing run.
    program_.StartProgram = [this] { calls_.push_back("start " + gProjectFile); };
    program_.SetPriceFile = [this](const std::string& path) { calls_.push_back("price " + path); };
    program_.UpdatePrices = [this] {
      calls_.push_back("update " + gProjectFile);
      // Copied inside the callback, so a test sees the price file the run worked with and not what
      // is left afterwards.
      listAtUpdate_ = gPriceFile;
      // Raised after the call was recorded, so a failed run still leaves its "update" entry in
      // calls_. It also comes before the return, so updateCode_ has no effect while failUpdate_ is
      // set.
      if (failUpdate_) vb::Raise(13);
      return updateCode_;
    };
  }
  void TearDown() override {
    os::SetAppForTesting("", "");
    gProjectFile.clear();
  }

  testsupport::TempDir dir_;
  std::string project_;
  lvx::ProgramEntry program_;
  std::vector<std::string> calls_;
  bool failUpdate_ = false;
  int updateCode_ = 0;
  std::string listAtUpdate_;
};

// Opening leaves the marker and gProjectFile as they are when Main returns; a re-pricing run
// clears both.
TEST_F(LouvreEntry, OpenSwitchStartsTheProgramOnTheProject) {
  ui::Clipboard().SetText("*");
  lvx::Main("-vy " + project_, false, program_);
  EXPECT_EQ(calls_, std::vector<std::string>{"start " + project_});
  EXPECT_EQ(gProjectFile, project_);
  EXPECT_EQ(ui::Clipboard().GetText(), "*");
}

TEST_F(LouvreEntry, RepricingSwitchPricesWithTheProjectsListAndEndsTheHandshake) {
  ui::Clipboard().SetText("*");
  lvx::Main("-pu " + project_, false, program_);
  // The price step must come before the update. The list's path is the program folder and the bare
  // PRFILE name joined by a backslash, and the comparison is exact.
  EXPECT_EQ(calls_, (std::vector<std::string>{"price " + dir_.path() + "\\PL2024.DAT", "update " + project_}));
  EXPECT_EQ(gProjectFile, "");
  EXPECT_EQ(ui::Clipboard().GetText(), "");
}

TEST_F(LouvreEntry, AFailedRepricingRunStillEndsTheHandshake) {
  failUpdate_ = true;
  ui::Clipboard().SetText("*");
  lvx::Main("-pu " + project_, false, program_);
  EXPECT_EQ(calls_.size(), 2u);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
}

TEST_F(LouvreEntry, TheRepricingRunsExitCodeIsTheProgramsExitCode) {
  for (int code : {0, 1, 2}) {
    updateCode_ = code;
    EXPECT_EQ(lvx::Main("-pu " + project_, false, program_), code);
  }
  // A run that raises an error, or a project that is not there, ended
  // without re-pricing: 1, and the marker is still cleared.
  failUpdate_ = true;
  ui::Clipboard().SetText("*");
  // Standard error is captured around both failing runs, and the text must name the missing
  // project.
  testing::internal::CaptureStderr();
  EXPECT_EQ(lvx::Main("-pu " + project_, false, program_), 1);
  // The / binds tighter than the +, so this is "-pu " followed by the joined path.
  EXPECT_EQ(lvx::Main("-pu " + dir_ / "FEHLT.VYD", false, program_), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("FEHLT.VYD"), std::string::npos) << err;
  EXPECT_EQ(ui::Clipboard().GetText(), "");
}

TEST_F(LouvreEntry, TheStartsExitCodeEndsAWindowRunThatFailed) {
  // The callback may return an exit code or nothing; with nothing, as in the second case, Main
  // gives 0.
  program_.StartProgram = [] { return 1; };
  EXPECT_EQ(lvx::Main("-vy " + project_, false, program_), 1);
  program_.StartProgram = [] {};
  EXPECT_EQ(lvx::Main("-vy " + project_, false, program_), 0);
  EXPECT_EQ(lvx::Main("", true, program_), 0);
}

TEST_F(LouvreEntry, APriceListOutsideTheProgramFolderIsNoList) {
  // Only a file name of the program folder names a list; any folder part
  // leaves the run without one, which changes nothing.
  for (const char* name : {"../PL2024.DAT", "..\\PL2024.DAT", "/etc/PL2024.DAT", "sub/PL2024.DAT", "..", "."}) {
    WriteCrLf(project_, std::string("[ABOUT]\nPRFILE=") + name + "\n");
    // The project was rewritten under the same path, so it is reloaded for the next run to see the
    // new PRFILE.
    IniReload(project_);
    calls_.clear();
    // No run sets "?", so the "" expected below must have come from the update callback and not
    // from an earlier round.
    listAtUpdate_ = "?";
    lvx::Main("-pu " + project_, false, program_);
    // An assertion that ends the test, because calls_[0] below needs at least one entry.
    ASSERT_FALSE(calls_.empty()) << name;
    // The list is not read at all; the run finds none and names it.
    EXPECT_EQ(calls_[0], "update " + project_) << name;
    EXPECT_EQ(listAtUpdate_, "") << name;
  }
}

// A list that is no file, or whose head the run refuses (DECIMALS beyond
// a number, no FAKTOR), is not read before the run: reading it stopped at
// "6: Overflow" or a box about the program folder. The run gets its path
// and names it.
TEST_F(LouvreEntry, AListTheRunRefusesIsNotReadBeforeTheRun) {
  for (const std::string& list : {std::string("[GLOBAL]\nFAKTOR=100\nDECIMALS=99999\n"),
                                  std::string("[GLOBAL]\nTITEL=x\n"), std::string("")}) {
    WriteCrLf(dir_ / "PL2024.DAT", list);
    // Reloaded under the backslash spelling, which is the path the run itself gets in gPriceFile.
    IniReload(dir_.path() + "\\PL2024.DAT");
    calls_.clear();
    lvx::Main("-pu " + project_, false, program_);
    // No "price" entry may appear, although gPriceFile is set by the time of the update.
    EXPECT_EQ(calls_, std::vector<std::string>{"update " + project_}) << list;
    EXPECT_EQ(listAtUpdate_, dir_.path() + "\\PL2024.DAT") << list;
  }
  // The name is acceptable and exists in the program folder, but it is a folder, so there is again
  // no price step.
  std::filesystem::create_directory(dir_ / "ORDNER.DAT");
  WriteCrLf(project_, "[ABOUT]\nPRFILE=ORDNER.DAT\n");
  IniReload(project_);
  calls_.clear();
  lvx::Main("-pu " + project_, false, program_);
  EXPECT_EQ(calls_, std::vector<std::string>{"update " + project_});
}

TEST_F(LouvreEntry, WithoutAUsableProjectOnlyTheMarkerIsCleared) {
  // The switch has to begin at the first character and be followed by a blank: an unknown switch,
  // a leading blank and a missing blank are refused just like an empty line or a project that is
  // not there.
  for (const std::string& line : {std::string(""), "-vy " + dir_ / "FEHLT.VYD", "-pu " + dir_ / "FEHLT.VYD",
                                 "-xx " + project_, " -vy " + project_, "-vy" + project_}) {
    ui::Clipboard().SetText("*");
    lvx::Main(line, false, program_);
    EXPECT_EQ(ui::Clipboard().GetText(), "") << line;
  }
  EXPECT_TRUE(calls_.empty());
  // Only a clipboard text of exactly "*" is the marker; other text is the user's and stays.
  ui::Clipboard().SetText("**");
  lvx::Main("", false, program_);
  EXPECT_EQ(ui::Clipboard().GetText(), "**");
}

// With the automation flag set, Main touches neither the callbacks, the global nor the marker,
// even for a line that would otherwise start the program.
TEST_F(LouvreEntry, AnAutomationStartReturnsAtOnce) {
  ui::Clipboard().SetText("*");
  gProjectFile = "kept";
  lvx::Main("-vy " + project_, true, program_);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(gProjectFile, "kept");
  EXPECT_EQ(ui::Clipboard().GetText(), "*");
}

class Fields : public ui::Form {
 public:
  Fields() : Form("Fields") {}
  ui::TextBox Text1{this, "Text1"};
};

// The value is divided, rounded half to even and held between the limits by its magnitude; a
// negative value is shown with a trailing "=". So -3 with limits 200 to 2000 becomes 3, is raised
// to 200 and shows "200=".
TEST(SetField, DividesRoundsLimitsAndMarksFixedValues) {
  Fields f;
  struct Case {
    std::int32_t value, divisor, lower, upper;
    const char* text;
    // What the variable holds after the call: the magnitude shown, without the sign, which
    // survives only as the "=" in the text.
    std::int32_t kept;
  } cases[] = {
      {1005, 10, 1, 300, "100", 100},     // 100.5 to the even 100
      {1015, 10, 1, 300, "102", 102},     // 101.5 to the even 102
      {4, 10, 1, 300, "1", 1},            // raised to the lower limit
      {90000, 1, 78, 80000, "80000", 80000},
      {-1250, 1, 200, 2000, "1250=", 1250},
      {-3, 1, 200, 2000, "200=", 200},
      {50, 1, 0, 0, "50", 50},            // limits of 0 do not count
      {-50, 1, -10, -10, "50=", 50},
  };
  for (const Case& c : cases) {
    std::int32_t v = c.value;
    lvx::SetField(f.Text1, v, c.divisor, c.lower, c.upper);
    EXPECT_EQ(f.Text1.Text(), c.text) << c.value;
    EXPECT_EQ(v, c.kept) << c.value;
  }
  // Zero empties the box and is not raised to the lower limit of 1.
  std::int32_t zero = 0;
  lvx::SetField(f.Text1, zero, 10, 1, 300);
  EXPECT_EQ(f.Text1.Text(), "");
  EXPECT_EQ(zero, 0);
  // A divisor of 0 raises error 11, division by zero.
  std::int32_t any = 5;
  EXPECT_EQ(ErrorOf([&] { lvx::SetField(f.Text1, any, 0, 0, 0); }), 11);
}

// Fields count from 0, and an index past the end gives the last field: field 5 of "10\t20  30" is
// 30. A leading blank opens no field, but a trailing one leaves an empty last field that reads as
// 0. Fractions round half to even, so "2.5" gives 2.
TEST(NthNumber, FieldsSeparatedByRunsOfBlanksAndTabs) {
  struct Case {
    std::int16_t n;
    const char* text;
    std::int32_t value;
  } cases[] = {
      {1, "10\t20  30", 20}, {5, "10\t20  30", 30}, {0, "10\t20  30", 10}, {2, "10 \t 20 30", 30},
      {0, "", 0},            {3, "", 0},            {0, " 5 6", 5},        {1, " 5 6", 6},
      {2, " 100 200 -1", -1}, {0, "7.6 x", 8},      {0, "2.5", 2},         {1, "1 12abc", 12},
      {4, "1 2 ", 0},        {1, "-1 -7", -7},      {0, "abc 5", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(lvx::NthNumber(c.n, c.text), c.value) << c.n << " of \"" << c.text << "\"";
  // The number is above 2147483647, the largest 32-bit value, hence error 6, overflow.
  EXPECT_EQ(ErrorOf([] { lvx::NthNumber(0, "99999999999"); }), 6);
}

// The fields as the price lists were first read: a copy with tabs made
// blanks and runs of blanks made one, cut at the blanks by position.
std::int32_t NthNumberByCopy(std::int16_t n, const std::string& text) {
  std::string fields;
  for (char c : text) {
    if (c == '\t') c = ' ';
    // Drops a blank that follows a blank, so "10 \t 20 30" becomes "10 20 30". One leading blank
    // stays, and the search below steps over it.
    if (c == ' ' && !fields.empty() && fields.back() == ' ') continue;
    fields.push_back(c);
  }
  // Both positions count from 1, while find counts from 0, so the first search begins at the
  // second character. In " 5 6" it passes the leading blank and finds the one at index 2; field 0
  // is then " 5 " and field 1 is " 6".
  size_t start = 1, end = 1;
  // When no further blank is found, start already stands at the last field, so a larger n gives
  // that field. With n = -1 the loop does not run and the field is the first character alone.
  for (int i = 0; i <= n; ++i) {
    start = end;
    const size_t blank = end < fields.size() ? fields.find(' ', end) : std::string::npos;
    if (blank == std::string::npos) {
      end = fields.size();
      break;
    }
    end = blank + 1;
  }
  // The check keeps substr from throwing on an empty text, where start - 1 is not below the size.
  const std::string field = start - 1 < fields.size() ? fields.substr(start - 1, end + 1 - start) : std::string();
  return vb::CLng(vb::Val(field));
}

TEST(NthNumber, ReadsEveryFieldAsACopyCutAtItsBlanksDoes) {
  // The blank is in twice, so it comes up in 2 of 16 draws and runs of blanks are frequent.
  const std::string alphabet = "0123456789  \t-.x";
  // A fixed seed gives the same texts in each run, so a failure can be repeated.
  std::uint64_t seed = 7;
  auto next = [&seed] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // The upper bits are taken because the low bits of such a generator repeat after short
    // periods.
    return static_cast<size_t>(seed >> 33);
  };
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const size_t length = next() % 30;
    for (size_t i = 0; i < length; ++i) text.push_back(alphabet[next() % alphabet.size()]);
    // Short numbers only: an overflow is tested above.
    for (size_t i = 0, run = 0; i < text.size(); ++i) {
      run = (text[i] >= '0' && text[i] <= '9') ? run + 1 : 0;
      // The run goes on counting over digits already blanked, so of ten digits in a row the first
      // six stay and the other four become blanks.
      if (run > 6) text[i] = ' ';
    }
    for (std::int16_t n = -1; n <= 8; ++n)
      ASSERT_EQ(lvx::NthNumber(n, text), NthNumberByCopy(n, text)) << n << " of \"" << text << '"';
  }
}

// Supplies a small language file and a fresh price list for each mode asked for.
class PriceMode : public ::testing::Test {
 protected:
  void SetUp() override {
    os::SetAppForTesting(dir_.path(), "SNXDIM");
    WriteCrLf(dir_ / "VTM_DIM.LNG",
              "[de]\nNETTO=Nettopreise\nBRUTTO=Bruttopreise\nNETTOTZ1=Netto, ab %d Zuschlag %n %\n"
              "NETTOTZ2=Netto mit %nb % bis %db, ab %d %n %\n");
    // CurrentLanguage is shared by the whole process, so it is saved here and put back in
    // TearDown.
    savedLanguage_ = CurrentLanguage;
    CurrentLanguage = "de";
  }
  void TearDown() override {
    os::SetAppForTesting("", "");
    CurrentLanguage = savedLanguage_;
    gPriceFile.clear();
  }
  // Each call writes a new file, PL1.DAT, PL2.DAT and so on, so nothing read from an earlier list
  // can answer for this one.
  std::string ModeOf(const std::string& global) {
    gPriceFile = dir_ / ("PL" + std::to_string(++lists_) + ".DAT");
    WriteCrLf(gPriceFile, "[GLOBAL]\n" + global);
    return lvx::PriceModeText();
  }
  testsupport::TempDir dir_;
  std::string savedLanguage_;
  int lists_ = 0;
};

// A surcharge text takes the place of the plain mode text, even with MODUS=BRUTTO. The old
// surcharge ends the day before TZ_DATUM: 2018-03-01 gives "bis 28.02.2018, ab 01.03.2018". A
// month that is no number raises error 13.
TEST_F(PriceMode, TextOfTheListsModeWithItsSurchargesAndDates) {
  EXPECT_EQ(ModeOf(""), "Nettopreise");
  EXPECT_EQ(ModeOf("MODUS=BRUTTO\n"), "Bruttopreise");
  EXPECT_EQ(ModeOf("MODUS=ANDERS\n"), "?Preismodus?");
  EXPECT_EQ(ModeOf("NEUER_TZ=4\nTZ_DATUM=2018-03-01\n"), "Netto, ab 01.03.2018 Zuschlag 4 %");
  EXPECT_EQ(ModeOf("ALTER_TZ=2\nNEUER_TZ=4\nTZ_DATUM=2018-03-01\nMODUS=BRUTTO\n"),
            "Netto mit 2 % bis 28.02.2018, ab 01.03.2018 4 %");
  EXPECT_EQ(ErrorOf([&] { ModeOf("NEUER_TZ=4\nTZ_DATUM=2018-xx-01\n"); }), 13);
  // Without a price list: the net prices.
  gPriceFile.clear();
  EXPECT_EQ(lvx::PriceModeText(), "Nettopreise");
}

}  // namespace
