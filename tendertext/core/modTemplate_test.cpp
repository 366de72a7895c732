#include "tendertext/core/modTemplate.h"

#include <gtest/gtest.h>

#include "platform/os.h"
#include "testsupport/testutil.h"

namespace {

using testsupport::ErrorOf;
using testsupport::TempDir;

const std::string kProject = TESTDATA_DIR "/TEMPLATES.VYD";

struct TemplateFixture : ::testing::Test {
  TempDir dir;
  std::string project;
  void SetUp() override {
    os::SetAppForTesting(TESTDATA_DIR "/tpl", "TNDTEXT");
    // The worked examples: P2 holds 125, the position has Anzahl 12.
    project = dir.Write("P.VYD", "[POS]\r\nAnzahl=12\r\nBEST=X-Y-125\r\nKurz=\r\n");
    TemplateParams.fill(std::string(18, ' '));
    TemplateParams[2] = "125" + std::string(15, ' ');
  }
  void TearDown() override {
    os::SetAppForTesting("", "");
    TemplateParams.fill(std::string(18, ' '));
  }
  std::string Fill(const std::string& t) { return ExpandTemplate(true, t, project, "POS"); }
  std::string Blank(const std::string& t) { return ExpandTemplate(false, t, project, "POS"); }
};

TEST_F(TemplateFixture, TheWorkedExamples) {
  EXPECT_EQ(Fill("Size \\IP2:1*\\large\\small\\ mm"), "Size large mm");
  TemplateParams[2] = "90" + std::string(16, ' ');
  EXPECT_EQ(Fill("Size \\IP2:1*\\large\\small\\ mm"), "Size small mm");
  TemplateParams[2] = "125" + std::string(15, ' ');
  EXPECT_EQ(Fill("$IAnzahl,5$ pieces"), "   12 pieces");
  EXPECT_EQ(Blank("$IAnzahl,5$ pieces"), "$$$$$ pieces");
  EXPECT_EQ(Fill("$P20102$"), "12");
  EXPECT_EQ(Blank("$P20102$"), "$$");
  EXPECT_EQ(Fill("A\\NB"), "A\r\nB");
  EXPECT_EQ(Fill("A\\xB"), "AB");
}

TEST_F(TemplateFixture, EscapeCommands) {
  struct Case { const char* templ; const char* result; };
  for (const Case& c : {
           Case{"a\\$b", "a$b"},
           Case{"a\\n\\Nb", "a\r\n\r\nb"},
           Case{"<\\S3>", "<   >"},
           Case{"<\\S12x>", "<            x>"},  // the 1 goes unconditionally, the 2 as a digit
           Case{"<\\Sx>", "<>"},                  // no number: no blanks, the x is skipped
           Case{"<\\T5x>", "<x>"},
           Case{"<\\t>>", "<>"},  // the character after T goes too
           Case{"ab\\", "ab"},
           Case{"\\q\\Q", ""},
       }) {
    EXPECT_EQ(Fill(c.templ), c.result) << c.templ;
  }
}

TEST_F(TemplateFixture, ConditionsOnParametersAndPositionKeys) {
  struct Case { const char* templ; const char* result; };
  for (const Case& c : {
           // a key of the position; a key without value compares its own name
           Case{"\\IAnzahl:12\\yes\\no\\.", "yes."},
           Case{"\\IAnzahl:13\\yes\\no\\.", "no."},
           Case{"\\IFarbe:Farbe\\same\\other\\", "same"},
           Case{"\\IKurz:Kurz\\same\\other\\", "same"},
           // an empty condition holds whenever the value is not empty
           Case{"\\IP5:\\set\\unset\\", "set"},
           Case{"\\IP2\\set\\unset\\", "set"},
           // P alone is P0; P12 and PC are the same parameter
           Case{"\\IP:X\\0\\-\\", "-"},
           Case{"\\IP12:Z\\12\\-\\\\IPC:Z\\C\\-\\", "--"},
           // no closing escape: the condition and branches stop before the last character
           Case{"\\IP2:1*", ""},
           Case{"\\IP2:1*\\then", "the"},
           // a nested "]" command runs in the second pass
           Case{"\\IP2:1*\\A]NB\\C\\", "A\r\nB"},
           Case{"\\IP2:9*\\A]NB\\C]S2D\\", "C  D"},
       }) {
    EXPECT_EQ(Fill(c.templ), c.result) << c.templ;
  }
  TemplateParams[12] = "Z" + std::string(17, ' ');
  EXPECT_EQ(Fill("\\IP12:Z\\12\\-\\\\IPC:Z\\C\\-\\"), "12C");
}

TEST_F(TemplateFixture, ParameterReferencesBeyondPzFail) {
  EXPECT_EQ(ErrorOf([&] { Fill("\\IPreis:1\\a\\b\\"); }), 9);
  EXPECT_EQ(ErrorOf([&] { Fill("\\IP36:1\\a\\b\\"); }), 9);
  EXPECT_EQ(ErrorOf([&] { Fill("\\IP35:1\\a\\b\\"); }), 0);
  // A substring placeholder starting before the parameter fails when filled.
  EXPECT_EQ(ErrorOf([&] { Fill("$P20002$"); }), 5);
  EXPECT_EQ(Blank("$P20002$"), "$$");
}

TEST_F(TemplateFixture, Placeholders) {
  TemplateParams[1] = "A1" + std::string(16, ' ');
  TemplateParams[10] = "  pad" + std::string(13, ' ');
  EXPECT_EQ(Fill("<$P$>"), "<X-Y-125>");
  EXPECT_EQ(Fill("<$P1$><$PA$>"), "<A1><pad>");
  EXPECT_EQ(Fill("<$PA0104$>"), "<  pa>");
  EXPECT_EQ(Fill("<$P21605$>"), "<   >");  // the piece runs out at 18 characters
  EXPECT_EQ(Fill("$IPreis,10$"), "__________");
  EXPECT_EQ(Fill("$IAnzahl,1$"), " ");  // room for no character
  EXPECT_EQ(Fill("<$IAnzahl$>"), "<>");
  // A "]" left after the first pass is the escape of a second one.
  EXPECT_EQ(Fill("[a]"), "[a");
  EXPECT_EQ(Fill("$IAnzahl,3$$IAnzahl,3$"), " 12 12");
  // An "$I" without a closing "$" stays, the scan goes on behind it.
  EXPECT_EQ(Fill("50 $IAnzahl"), "50 $IAnzahl");
  EXPECT_EQ(Fill("$I$IAnzahl,3$"), "IAnzahl,3$");  // "$I$" is a field of no key and width 0
}

TEST_F(TemplateFixture, TextsOfAPositionFromTheTemplateFile) {
  EXPECT_EQ(GetLangText(kProject, "QWK001"), "Lamellenklappe  125 mm Zweite Zeile $$$$ ");
  EXPECT_EQ(GetDtTextFilled(kProject, "QWK001"), "Breite 125 Stück   12 Preis ______ ");
  EXPECT_EQ(GetDtText(kProject, "QWK001"), "Breite 125 Stück $$$$ Preis $$$$$$ ");
  EXPECT_EQ(GetTextNo(kProject, "QWK001"), "TN12");
  EXPECT_EQ(GetArtNo(kProject, "QWK001"), "AN-QWK-125-B");
  EXPECT_EQ(GetDimTextNo(kProject, "QWK001"), "DN1");
  EXPECT_EQ(GetShortText1(kProject, "QWK001"), "Klappe 125");
  EXPECT_EQ(GetShortText2(kProject, "QWK001"), "Zeile 2");
  EXPECT_EQ(GetDmText(kProject, "QWK001"), "");
  // [REDIR] itself uses the template language.
  EXPECT_EQ(GetLangText(kProject, "TYP001"), "Ausführung A ");
  EXPECT_EQ(GetTextNo(kProject, "TYP001"), "T-A");
  EXPECT_EQ(GetLangText(kProject, "TYP002"), "Ausführung B ");
  EXPECT_EQ(GetTextNo(kProject, "TYP002"), "");
  // No [REDIR] entry: the empty code's sections and keys.
  EXPECT_EQ(GetLangText(kProject, "NONE001"), "Ohne Vorlage ");
  EXPECT_EQ(GetTextNo(kProject, "NONE001"), "leer");
  EXPECT_EQ(GetT1Text(kProject, "QWK001"), "Erste Zeile\r\nZweite Zeile\r\n");
  EXPECT_EQ(GetT1Text(kProject, "TYP001"), "");
}

TEST_F(TemplateFixture, AnOrderCodeWithASpacedDashKeepsItInOneParameter) {
  GetTextNo(kProject, "DASH001");
  EXPECT_EQ(TemplateParams[0], "A - B" + std::string(13, ' '));
  EXPECT_EQ(TemplateParams[1], "C" + std::string(17, ' '));
  EXPECT_EQ(TemplateParams[2], std::string(18, ' '));
  EXPECT_EQ(TemplateParams[35], std::string(18, ' '));
}

}  // namespace
