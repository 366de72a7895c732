/*
 * Checks the small helpers that the programs share: level arithmetic, list parameters, German
 * number texts, language lookups and the calls to the help viewer. Raised errors are caught by
 * ErrorOf and compared by their Visual Basic number. Message boxes are announced to the test front
 * end before the call that shows them. The help tests put hooks in place of the viewer or the
 * shell, so nothing is really opened, and they reset the hooks and gHelpFile at their end because
 * these outlive a test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/DIVERS.h"
#include "foundation/Hilfe.h"
#include "foundation/MATH.h"
#include "foundation/PARALIST.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "platform/help.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "platform/vberror.h"
#include "testsupport/testutil.h"

namespace {

using testsupport::ErrorOf;

TEST(Decibels, PowersLogarithmsAndSourceSums) {
  EXPECT_NEAR(Pow10(2), 100.0, 1e-9);
  EXPECT_NEAR(Pow10(-1), 0.1, 1e-12);
  EXPECT_NEAR(Log10(1000), 3.0, 1e-12);
  // Two equal sources of 50 add up to 50 + 10 * log10(2), about 53.01.
  EXPECT_NEAR(Log10Level(50, 2), 53.0103, 5e-5);
  // Zero and negative arguments raise error 5, where the C++ log10 would return minus infinity or
  // NaN.
  EXPECT_EQ(ErrorOf([] { Log10(0); }), 5);
  EXPECT_EQ(ErrorOf([] { Log10(-3); }), 5);
}

TEST(ParameterLists, ItemsConvertAndOutOfRangeRaises) {
  EXPECT_DOUBLE_EQ(ParaDbl(2, {1.5, 2.5, 3.5}), 3.5);
  EXPECT_EQ(ParaInt(1, {4, 7.5}), 8);   // halves to the even neighbour
  EXPECT_EQ(ParaInt(0, {2.5}), 2);
  EXPECT_EQ(ParaInt(0, {-3.5}), -4);
  EXPECT_EQ(ErrorOf([] { ParaDbl(3, {1.0, 2.0, 3.0}); }), 9);
  EXPECT_EQ(ErrorOf([] { ParaInt(-1, {1.0}); }), 9);
  // 40000 lies above 32767, the largest 16-bit integer, so the conversion raises an overflow
  // instead of wrapping round.
  EXPECT_EQ(ErrorOf([] { ParaInt(0, {40000.0}); }), 6);
  EXPECT_DOUBLE_EQ(ParaDbl(1, {std::string_view("1"), std::string_view("2.25")}), 2.25);
  EXPECT_EQ(ErrorOf([] { ParaDbl(0, {std::string_view("abc")}); }), 13);
}

TEST(GermanNumbers, StrToDblDropsThousandsMarks) {
  struct Case {
    const char* text;
    // Points are dropped before the comma is read as the decimal mark, so "2.5" gives 25. Text
    // that holds no number gives 0 and raises nothing, unlike ParaDbl above.
    double value;
  } cases[] = {{"1.234,56", 1234.56}, {"12,5", 12.5}, {"2.5", 25}, {"abc", 0},
               {"", 0},               {"-3,25", -3.25}, {" 7", 7}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(StrToDbl(c.text), c.value) << c.text;
}

// The current program decides how lookups treat an empty text, and both program and language
// outlast a test. TearDown puts back the program but not the language, so a test outside this
// fixture has to set the language it needs.
class WithLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentProgram(SuiteProgram::Louvre);
    SetLanguage("de", TESTDATA_DIR "/lng/TEST.LNG");
  }
  void TearDown() override { SetCurrentProgram(SuiteProgram::Louvre); }
};

TEST_F(WithLanguage, LookupsFallBackToTheKeyOrEmpty) {
  EXPECT_EQ(LngText("lblInfo"), "Hinweis");
  // The literal is split before the "e" because a hex escape takes in every hex digit that
  // follows; "\x9Fe" would be read as one escape.
  EXPECT_EQ(LngText("Gr\xC3\xB6\xC3\x9F" "e"), "Gr\xC3\xB6\xC3\x9F" "e (mm)");  // umlaut key and text
  EXPECT_EQ(LngText("LBLINFO"), "Hinweis");  // keys ignore case
  EXPECT_EQ(LngText("noSuchKey"), "noSuchKey");
  EXPECT_EQ(LngText("lblEmpty"), "");        // an empty text blanks the caption
  EXPECT_EQ(LngTextOrEmpty("noSuchKey"), "");
  EXPECT_EQ(LngTextDefault("noSuchKey", "dflt"), "dflt");
  EXPECT_EQ(LngTextDefault("lblOK", "dflt"), "OK");
  EXPECT_EQ(LngTextML("txtTwo"), "Erste Zeile\r\nZweite\tSpalte");
  EXPECT_EQ(LngTextPadded("lblOK", 5), "OK   ");
  EXPECT_EQ(LngTextPadded("langName", 4), "Deut");
  // The text is "Größe (mm)", cut after six characters, which keeps the blank. Counted in UTF-8
  // bytes, where "ö" and "ß" take two each, the cut would already fall before the "e".
  EXPECT_EQ(LngTextPadded("Gr\xC3\xB6\xC3\x9F" "e", 6), "Gr\xC3\xB6\xC3\x9F" "e ");  // counts characters

  SetLanguage("en", TESTDATA_DIR "/lng/TEST.LNG");
  EXPECT_EQ(LngText("lblInfo"), "Information");
  EXPECT_EQ(LngText("txtNoLine"), "txtNoLine");
  SetLanguage("de", TESTDATA_DIR "/lng/MISSING.LNG");
  EXPECT_EQ(LngText("lblInfo"), "lblInfo");
}

TEST_F(WithLanguage, ToolProgramsTreatAnEmptyTextAsMissing) {
  SetCurrentProgram(SuiteProgram::TenderText);
  SetLanguage("xx", TESTDATA_DIR "/lng/TEST.LNG");  // unknown language: German
  EXPECT_EQ(GetLanguage(), "de");
  EXPECT_EQ(LngText("lblEmpty"), "lblEmpty");
  EXPECT_EQ(LngText("lblInfo"), "Hinweis");
  SetLanguage("e", TESTDATA_DIR "/lng/TEST.LNG");  // found inside "en": kept
  EXPECT_EQ(GetLanguage(), "e");
}

TEST_F(WithLanguage, ShowInfoShowsTheMultiLineTextUnderTheInfoTitle) {
  ui::TestFrontEnd().ExpectMsgBox("Erste Zeile\r\nZweite\tSpalte");
  ShowInfo("txtTwo");
  ui::TestFrontEnd().ExpectMsgBox("unknownKey");
  ShowInfo("unknownKey");
  SetCurrentProgram(SuiteProgram::Silencer);
  // Under Silencer the "\t" of the language text stays as a backslash and a "t", while the line
  // break is still converted.
  ui::TestFrontEnd().ExpectMsgBox("Erste Zeile\r\nZweite\\tSpalte");
  ShowInfo("txtTwo");
  const auto& shown = ui::TestFrontEnd().Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].title, "Hinweis");
  EXPECT_EQ(shown[0].style, ui::vbInformation);
}

TEST(Help, TheFileNameChoosesTheViewer) {
  std::vector<std::string> calls;
  ui::SetHelpHookForTesting([&](const std::string& kind, const std::string&, int cmd) {
    calls.push_back(kind + ":" + std::to_string(cmd));
    return true;
  });
  testsupport::TempDir dir{"help"};
  gHelpFile = dir.Write("ARXde.hlp", "help");
  HelpIndex();
  HelpContents();
  HelpClose();
  gHelpFile = dir.Write("ARXde.CHM", "help");
  HelpIndex();
  HelpContents();
  HelpClose();
  // The calls for each file come in the order index, contents, close. The extension picks the
  // viewer, and its upper case in the second name makes no difference.
  const std::vector<std::string> expected = {"WinHelp:257", "WinHelp:3",  "WinHelp:2",
                                             "HtmlHelp:2",  "HtmlHelp:1", "HtmlHelp:18"};
  EXPECT_EQ(calls, expected);

  // No help file installed: the user is told which file is missing, as
  // for any missing document, and no viewer is started.
  calls.clear();
  SetLanguage("de", dir.Write("HELP.LNG", "[de]\r\nErrFnF=Fehlt: %s\r\nlblInfo=Hinweis\r\n"));
  gHelpFile = dir.path() + "\\ARXen.CHM";
  for (auto call : {&HelpIndex, &HelpContents}) {
    ui::TestFrontEnd().ExpectMsgBox(dir.path() + "/ARXen.CHM");
    call();
  }
  ui::TestFrontEnd().ExpectMsgBox("ARXen.CHM");
  HelpTopic(101);
  EXPECT_TRUE(calls.empty());
  ui::SetHelpHookForTesting(nullptr);
  gHelpFile.clear();
}

// A help file that is there but that nothing on the desktop shows (no
// xdg-open, no browser): each help call says so in a box, as a catalogue
// document does; a missing one is named as missing.
TEST(HelpTest, AHelpNothingShowsIsSaidInABox) {
  testsupport::TempDir dir{"help"};
  SetLanguage("de", dir.Write("HELP.LNG",
                              "[de]\r\nErrFnF=Fehlt: %s\r\nErrNoProg=Kein Programm: %s\r\nlblInfo=Hinweis\r\n"));
  // The shell answers that no program is registered for the file, so the help file exists but
  // cannot be shown.
  os::SetShellOpenForTesting([](const std::string&) { return os::kShellNoAssociation; });
  ui::SetHelpFailureHandler(ReportHelpFailure);
  gHelpFile = dir.Write("SNXDIMde.htm", "<html></html>");
  for (auto call : {&HelpIndex, &HelpContents}) {
    ui::TestFrontEnd().ExpectMsgBox("Kein Programm: " + gHelpFile);
    call();
  }
  ui::TestFrontEnd().ExpectMsgBox("Fehlt: " + dir.path() + "/gone.htm");
  // The box names the file as missing, not the program, and the call itself returns false.
  EXPECT_FALSE(ui::HtmlHelp(dir.path() + "/gone.htm", ui::HH_DISPLAY_TOC));
  // Opened: nothing to say.
  os::SetShellOpenForTesting([](const std::string&) { return 42; });
  // The shell now returns 42 instead of the failure code. The number of boxes shown so far is
  // kept, so that one more box from the next call would be noticed.
  const size_t shown = ui::TestFrontEnd().Shown().size();
  HelpContents();
  EXPECT_EQ(ui::TestFrontEnd().Shown().size(), shown);
  os::SetShellOpenForTesting(nullptr);
  ui::SetHelpFailureHandler(nullptr);
  gHelpFile.clear();
}

}  // namespace
