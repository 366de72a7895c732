/*
 * Checks the shared helpers against real list controls, temporary language and INI files, and a
 * scripted front end that records message boxes in place of a person. A test that shows a box
 * announces it with ExpectMsgBox before the call, then reads prompt, title, style or owner from
 * Shown(). The current language and the current program are global, so the tests that change them
 * set them again at the end.
 */
#include "foundation/SharedHelpers.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/frmSort.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"
#include "platform/vberror.h"
#include "testsupport/testutil.h"

namespace {

// Smallest form that carries both kinds of list, so one table of texts can run through both
// IsInList overloads.
class Lists : public ui::Form {
 public:
  Lists() : Form("Lists") {}
  ui::ListBox List1{this, "List1"};
  ui::ComboBox Combo1{this, "Combo1"};
};

// The empty lists are asked first, since "" must not be found there either. "XE" against "XE 600"
// and the trailing blank show that neither a prefix nor a trimmed text counts as a match.
TEST(IsInList, MatchesWholeItemsExactlyInListAndComboBoxes) {
  Lists f;
  EXPECT_FALSE(IsInList("", f.List1));
  EXPECT_FALSE(IsInList("", f.Combo1));
  for (const char* t : {"XFQ", "XE 600", "Öl"}) {
    f.List1.AddItem(t);
    f.Combo1.AddItem(t);
  }
  struct Case {
    const char* text;
    bool found;
  } cases[] = {{"XFQ", true}, {"xfq", false}, {"XE", false}, {"XE 600", true},
               {"XE 600 ", false}, {"Öl", true}, {"öl", false}, {"", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsInList(c.text, f.List1), c.found) << c.text;
    EXPECT_EQ(IsInList(c.text, f.Combo1), c.found) << c.text;
  }
}

// 1234.5 must give "1234.50", without a thousands mark, because FmtDec2 would turn a comma there
// into a second point.
TEST(FmtDec2, TwoDecimalsWithAPointWhateverTheUsersFormat) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{0, "0.00"}, {3, "3.00"}, {12.346, "12.35"}, {0.005, "0.01"},
               {-1.5, "-1.50"}, {1234.5, "1234.50"}};
  for (const Case& c : cases) EXPECT_EQ(FmtDec2(c.value), c.text) << c.value;
}

// The silencer program's sort dialog closes when it loses the activation,
// as its cancel button would; the air outlet program shares that dialog.
TEST(SortDialogActivation, HidesItselfWhenTheMainWindowIsActivated) {
  // The dialog is run as the air outlet program; the last line of the test sets the program to
  // Louvre again for the tests that follow.
  SetCurrentProgram(SuiteProgram::AirOutlet);
  InitSortSettings("Num Typ", 0);
  Lists main;
  main.Show();
  frmSort& sort = ui::Default<frmSort>();
  sort.Show();
  // Activating the dialog itself must leave it visible, otherwise the later check could pass
  // without the main window having caused the hiding.
  ui::user::Activate(sort);
  ASSERT_TRUE(sort.Visible());
  ui::user::Activate(main);
  EXPECT_FALSE(sort.Visible());
  ui::Unload(main);
  SetCurrentProgram(SuiteProgram::Louvre);
}

// 0.25 and -0.25 are exact in binary, so they are true halves: rounding half to even would give
// "0.2" and "-0.2" instead.
TEST(FmtDec1, OneDecimalWithAPointHalvesAwayFromZero) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{5, "5.0"}, {-0.25, "-0.3"}, {0.25, "0.3"}, {0.04, "0.0"}, {1234.56, "1234.6"}, {-12, "-12.0"}};
  for (const Case& c : cases) EXPECT_EQ(FmtDec1(c.value), c.text) << c.value;
}

// Writes a file as the suite does (CR LF, Windows-1252 for these texts).
std::string WriteFile(const testsupport::TempDir& dir, const std::string& name, const std::string& text) {
  std::string crlf;
  for (char c : text) {
    // Expects texts with bare line feeds; one that already holds CR LF would get a second CR.
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return dir.Write(name, crlf);
}

class OwnedInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept so that TearDown can put back the language and file that were set before, also after a
    // test that loads another file.
    saved_ = {CurrentLanguage, gLanguageFilePath};
    // The doubled backslash puts a backslash and an "n" into the file as two characters, which
    // ShowInfoOwner later turns into CR LF; a real line feed would end the entry.
    SetLanguage("de", WriteFile(dir_, "SNXDIM.LNG",
                                "[de]\nlblInfo=Hinweis\ninfTwo=Erste Zeile\\nzweite Zeile\n"));
  }
  void TearDown() override { SetLanguage(saved_.first, saved_.second); }
  testsupport::TempDir dir_;
  std::pair<std::string, std::string> saved_;
};

TEST_F(OwnedInfo, ShowsTheLanguageTextOwnedByTheGivenWindow) {
  ui::TestFrontEnd().ExpectMsgBox("Erste Zeile");
  ShowInfoOwner(815, "infTwo");
  ui::TestFrontEnd().ExpectMsgBox("");
  ShowInfoOwner(816, "noSuchKey");
  const auto& shown = ui::TestFrontEnd().Shown();
  // Stops the test here if a box is missing, before the entries are read by index.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].prompt, "Erste Zeile\r\nzweite Zeile");
  EXPECT_EQ(shown[0].title, "Hinweis");
  EXPECT_EQ(shown[0].style, ui::vbOKOnly | ui::vbInformation);
  EXPECT_EQ(shown[0].owner, 815);
  // A key without a text shows itself.
  EXPECT_EQ(shown[1].prompt, "noSuchKey");
  EXPECT_EQ(shown[1].owner, 816);
}

// The key has no entry, so it comes back as its own text. The arrow is not in Windows-1252 and
// becomes "?", while the euro sign is and survives the round trip.
TEST_F(OwnedInfo, TextsPassTheSystemsCodePage) {
  ui::TestFrontEnd().ExpectMsgBox("");
  ShowInfoOwner(1, "Pfeil \u2192 und Euro \u20ac");
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  EXPECT_EQ(ui::TestFrontEnd().Shown()[0].prompt, "Pfeil ? und Euro \u20ac");
}

TEST_F(OwnedInfo, StaleResultsAskForANewCalculationAndMayNotBeUsed) {
  SetLanguage("de", WriteFile(dir_, "VCXDIM.LNG",
                              "[de]\nlblInfo=Hinweis\ntxtRecalculate=Bitte neu berechnen.\n"));
  EXPECT_TRUE(ResultsMayBeUsed(815, false));
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty());
  ui::TestFrontEnd().ExpectMsgBox("Bitte neu berechnen.");
  EXPECT_FALSE(ResultsMayBeUsed(815, true));
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  EXPECT_EQ(ui::TestFrontEnd().Shown()[0].owner, 815);
  EXPECT_EQ(ui::TestFrontEnd().Shown()[0].title, "Hinweis");
}

// "=x" has an empty name and "note" has no "=", so AbsFANS yields one key. In "Mehr" the repeated
// A appears twice and "C==" is cut at its first "=".
TEST(IniGetKeyNames, NamesOfTheKeyLinesInFileOrder) {
  testsupport::TempDir dir;
  const std::string file = WriteFile(
      dir, "SNXDIM.INI",
      "[AbsFANS]\nFan 1=3;4\n=x\nnote\n[Leer]\nnur Text\n[Mehr]\n B =1\nA=\nA=2\nC==\n");
  // The length 6 counts the five characters of "Fan 1" and its NUL; without it the string would
  // end before the NUL.
  EXPECT_EQ(IniGetKeyNames("AbsFANS", file), std::string("Fan 1\0", 6));
  EXPECT_EQ(IniGetKeyNames("absfans", file), std::string("Fan 1\0", 6));
  EXPECT_EQ(IniGetKeyNames("Leer", file), "");
  EXPECT_EQ(IniGetKeyNames("Fehlt", file), "");
  // Names are not trimmed: "B " keeps the blank before its "=".
  EXPECT_EQ(IniGetKeyNames("Mehr", file), std::string("B \0A\0A\0C\0", 9));
  // Listing names only reads, so the cached file must not be marked as changed.
  EXPECT_FALSE(TheIniEngine().IniCache[IniSlot(file)].Dirty);
}

}  // namespace
