#include "tendertext/core/modTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/codec.h"
#include "platform/os.h"
#include "platform/vbstring.h"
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
  // A width edited beyond a whole number's range is held at its bound.
  for (const char* field : {"$IAnzahl,99999$", "$IAnzahl,1e400$"}) {
    const std::string filled = Fill(field);
    EXPECT_EQ(filled.size(), 32767u) << field;
    EXPECT_EQ(filled.substr(filled.size() - 3), " 12") << field;
  }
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

// What a placeholder inserts is the position's text, never template: an
// order code edited by hand to hold "$P" and a letter gives itself (before,
// its "$PH" was read as a piece of parameter H and every export failed),
// and a key's value holding "$I" is not read as a field.
TEST_F(TemplateFixture, InsertedValuesAreNotExpandedAgain) {
  const std::string p = dir.Write("H.VYD", "[POS]\r\nBEST=QYK-N-400-180--$PHV\r\nRaum=$IAnzahl,3$\r\nAnzahl=2\r\n");
  GetTextNo(p, "POS");  // sets the parameters of the order code
  EXPECT_EQ(ExpandTemplate(true, "<$P$><$P5$>", p, "POS"), "<QYK-N-400-180--$PHV><$PHV>");
  EXPECT_EQ(ExpandTemplate(true, "<$IRaum,12$>", p, "POS"), "< $IAnzahl,3$>");
}

// A part of the order code longer than a parameter's 18 characters stands
// whole in a text; the pieces "$Pxssll$" and conditions still read the 18.
TEST_F(TemplateFixture, APartLongerThanAParameterIsNotCut) {
  const std::string p = dir.Write("L.VYD", "[POS]\r\nBEST=QA92-verzinkt, ungeschliffen-70\r\n");
  GetTextNo(p, "POS");
  EXPECT_EQ(ExpandTemplate(true, "<$P1$><$P10118$>", p, "POS"), "<verzinkt, ungeschliffen><verzinkt, ungeschl>");
}

}  // namespace

// The shipped sample templates on the order codes the programs write:
// sizes from the right fields, a text number for each text, and a
// DATANORM article with its dimension text for every type.
struct ShippedTemplates : ::testing::Test {
  TempDir dir;
  void SetUp() override { os::SetAppForTesting(SUITE_DATA_DIR, "TNDTEXT"); }
  void TearDown() override { os::SetAppForTesting("", ""); }
  // A project file as the programs write it, in Windows-1252.
  std::string Project(const std::string& best) {
    return dir.Write("P.VYD", codec::Utf8ToCp1252("[POS]\r\nPosition=01.001^N\r\nAnzahl=1\r\nBEST=" + best + "\r\n"));
  }
};

TEST_F(ShippedTemplates, SizesComeFromTheFieldsTheProgramsWrite) {
  const struct {
    const char* best;
    const char* longText;  // a part of the long text
    const char* shortText2;
  } cases[] = {
      {"QYK-N-180--400-180--HV", "Nennmaß 400 x 180 mm", "400 x 180 mm"},
      {"KOMBI-W-QYK - N180-600-345-----HV", "Nennmaß 600 x 345 mm", "600 x 345 mm"},
      {"XTL1-01-S-250-A1-", "Nennweite 250 mm, Antrieb A1", "NW 250 mm"},
      {"XTL1-00-BG1", "MontageSatz BG1", "BG1"},
      // round fire dampers: the nominal size, then the length or the drive
      {"QB90-315-400-T70-E-", "Nennweite 315 mm", "DN 315 mm"},
      {"QD90-200-E--", "Nennweite 200 mm", "DN 200 mm"},
      {"QA90V-400-200-500-T70-E-KoG", "Nennmaß 400 x 200 mm, Länge 500 mm", "400 x 200 mm"},
      // every louvre damper type with its own order code layout: QM
      // width-height-mounting, length 120 by its type
      {"QM-800-263-", "JalousieKlappe Typ QM, Nennmaß 800 x 263 mm, Einbaulänge 120 mm.", "800 x 263 mm"},
      {"QM-1200-263-1GF", "Nennmaß 1200 x 263 mm, Einbaulänge 120 mm, mit GegenFlansch.", "1200 x 263 mm"},
      {"QYL-600-300-MR-HV", "Nennmaß 600 x 300 mm, Einbaulänge 180 mm, mit MontageRahmen.", "600 x 300 mm"},
      {"QV-500-400-HV", "Nennmaß 500 x 400 mm, Einbaulänge 180 mm.", "500 x 400 mm"},
      {"QS - 1-400-200-", "Nennmaß 400 x 200 mm, Einbaulänge 40 mm.", "400 x 200 mm"},
      {"QWK-1000-800-MR-7035-OB", "Nennmaß 1000 x 800 mm, ohne EinbauRahmen, mit MontageRahmen.", "1000 x 800 mm"},
      {"QW - E-1000-800-OB--", "Nennmaß 1000 x 800 mm, ohne EinbauRahmen.", "1000 x 800 mm"},
      // the same parts in every template
      {"XN2-400-200-HV", "400 x 200 mm, Antrieb HV", "400 x 200 mm"},
      {"XTL1-01-R-200-HV--800", "Nennweite 200 mm, Antrieb HV, mit RohrHülse", "NW 200 mm"},
      {"XTL1-00-BG10", "Set aus zehn MontageSätzen BG10 für", "BG10"},
      {"QLM200-1-278-1600-1500---", "1 Kulisse mit AbriebSchutz", "278 x 1600 mm"},
      {"KOMBI-W-QYK - N180-600-345-----HV", "und JalousieKlappe QYK, Nennmaß 600 x 345 mm", "600 x 345 mm"},
      // the fire resistance from the type (the 90 and 120 minute series),
      // never from the actuator T70, and the surface whole
      {"QA90-400-200-500--verzinkt-70-T70", "Decken, FeuerWiderstand 90 Minuten, Nennmaß", "400 x 200 mm"},
      {"QA92-400-200-500--verzinkt, ungeschliffen-70-T70", "Decken, FeuerWiderstand 90 Minuten, Nennmaß 400 x 200 mm", "400 x 200 mm"},
      {"QA120-400-200-500--verzinkt-70-T90", "Decken, FeuerWiderstand 120 Minuten, Nennmaß", "400 x 200 mm"},
      {"QA92-400-200-500--verzinkt, ungeschliffen-70-T70", "Oberfläche: verzinkt, ungeschliffen.", "400 x 200 mm"},
      // the air outlet type 15 in each of its mountings, its variant
      // with neck, damper, box and lip seal
      {"XA2Q0-250-ST--", "quadratischer Frontplatte, Nennweite 250 mm, Front ST.", "NW 250 mm"},
      {"XA2R0-160-FL9010-R-", "runder Frontplatte, Nennweite 160 mm, Front FL9010, Ausführung R.", "NW 160 mm"},
      {"XA2G0-315-ST-L-", "für das DeckenRaster 625 mm, Nennweite 315 mm", "NW 315 mm"},
      {"XA2H0-315-ST-L-", "für das DeckenRaster 600 mm, Nennweite 315 mm", "NW 315 mm"},
      {"XA2Q0-250-ST-K4-198-DL-VK-LD",
       "AnschlussStutzen Nennweite 198 mm, mit DrosselKlappe, AnschlussKasten VK, mit LippenDichtung.", "NW 250 mm"},
      // the louvre damper with its bearing and actuator, the combination
      // with its colour and actuator, as their order codes hold them
      {"QYK-N-180--400-180--HV", "Einbaulänge 180 mm, LamellenLagerung N, Antrieb HV.", "400 x 180 mm"},
      {"KOMBI-QW-QYK - N180-1400-840-OB--RAL1015--HV",
       "Nennmaß 1400 x 840 mm, ohne EinbauRahmen, Farbe RAL1015, Antrieb HV.", "1400 x 840 mm"},
      {"KOMBI-W-QYK - N180-600-345----L-F - 24", "Nennmaß 600 x 345 mm, Antrieb links, Antrieb F - 24.",
       "600 x 345 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.best);
    const std::string project = Project(c.best);
    EXPECT_NE(GetLangText(project, "POS").find(c.longText), std::string::npos) << GetLangText(project, "POS");
    EXPECT_EQ(GetShortText2(project, "POS"), c.shortText2);
    EXPECT_EQ(GetLangText(project, "POS").find("gegenläufig"), std::string::npos);
    EXPECT_EQ(GetLangText(project, "POS").find("Zulassung"), std::string::npos);
    EXPECT_EQ(GetLangText(project, "POS").find("  "), std::string::npos);
  }
}

// The print line behind a position's text (the filled DATANORM text)
// ends with the price to fill in for every type, and the combination's
// names its louvre and damper types without the damper's order code part.
TEST_F(ShippedTemplates, EveryPrintLineEndsWithThePriceToFillIn) {
  const std::string price = " Preis __________";
  const char* const codes[] = {"XN2-400-200-HV",   "XTL1-01-S-250-A1-", "XTL1-00-BG1", "QYK-N-180--400-180--HV",
                               "QM-800-263-",      "XBQ0-400-400-ST-K1-200-L-VK-", "QA92-400-200-500--verzinkt-70-T90",
                               "W-1457-1500---",   "QW-1000-800-OB-MR-", "XA2Q0-250-ST--", "XTE1-200-HV---",
                               "KOMBI-QW-QYK - N180-1400-840-OB--RAL1015--HV"};
  for (const char* best : codes) {
    SCOPED_TRACE(best);
    const std::string line = vb::RTrim(GetDtTextFilled(Project(best), "POS"));
    ASSERT_GE(line.size(), price.size());
    EXPECT_EQ(line.substr(line.size() - price.size()), price) << line;
  }
  const std::string kombi = GetDtTextFilled(Project("KOMBI-QW-QYK - N180-1400-840-OB--RAL1015--HV"), "POS");
  EXPECT_EQ(kombi.rfind("Kombination QW + QYK 1400x840 Menge ", 0), 0u) << kombi;
  EXPECT_EQ(kombi.find("N180"), std::string::npos) << kombi;
}

// Every type code the air outlet program writes for its type 15 (one a
// mounting: square, round, grid 625 and 600) has its template, as every
// other type of the programs.
TEST_F(ShippedTemplates, EveryOutletMountingHasItsTemplate) {
  for (const char* best : {"XA2Q0-250-ST--", "XA2R0-250-ST--", "XA2G0-250-ST--", "XA2H0-250-ST--",
                           "XBQ0-400-400-ST-K1-200-L-VK-", "QYK-N-180--400-180--HV"}) {
    SCOPED_TRACE(best);
    const std::string project = Project(best);
    EXPECT_TRUE(HasTemplate(project, "POS"));
    EXPECT_EQ(GetLangText(project, "POS").find("ohne Ausschreibungstext"), std::string::npos);
  }
  EXPECT_FALSE(HasTemplate(Project("ZZQ9-100"), "POS"));
}

TEST_F(ShippedTemplates, EveryTypeIsADatanormArticleAndEachTextHasItsNumber) {
  const char* const codes[] = {"XA2-625-125---", "XA2Q0-250-ST--", "XA2R0-250-FL9010-K4-198-DL-VK-LD",
                               "XBQ0-400-400-ST-K1-200-L-VK-", "XCQ0-250", "XEQ0-1000-2",
                               "XFQ-150", "XGQ-800-400", "XHQ-160", "QA92-400-200-500--verzinkt-70-T90-ohne",
                               "Verl.-400-200", "QLM200-6-2002-550-750---S40N", "QN100-2400-1500-",
                               "XTE1-200-HV---", "XTL1-01-S-250-A1-", "XTL1-00-BG1", "XN2-400-200-HV",
                               "W-1457-1500---", "QYK-N-180--400-180--HV", "KOMBI-W-QYK - N180-600-345-----HV",
                               "QA90V-400-200-500-T70-E-KoG", "QA90S-400-200-500-T70--", "QA90Z-400-200-500-T70--",
                               "QC90 - WF-400-200-500-T70-I", "QE90_mE-400-200-500-T70", "QB90K - WF-400-200-500-T70",
                               "QB90 - WF-315-400-T70--", "QD18S-200", "QAU30-400/200S-01-E", "QA92K-400-200-ER5L3-KoA-70-T70"};
  for (const char* best : codes) {
    SCOPED_TRACE(best);
    const std::string project = Project(best);
    EXPECT_NE(GetTextNo(project, "POS"), "");
    EXPECT_NE(GetArtNo(project, "POS"), "");
    EXPECT_NE(GetDimTextNo(project, "POS"), "");
    EXPECT_NE(GetDmText(project, "POS"), "");
  }
  // Texts that name another size, splitter count or material have another
  // text number.
  const struct {
    const char* a;
    const char* b;
  } differ[] = {{"QLM200-6-2002-550-750---S40N", "QLM200-1-278-1600-1500---"},
                {"XBQ0-400-400-ST-K1-200-L-VK-", "XBQ0-400-400-AL-K1-200-L-VK-"},
                {"QYK-N-180--400-180--HV", "QYK-N-180--600-180--HV"},
                {"QM-800-263-", "QM-1200-263-1GF"},
                {"XTL1-01-R-200-HV", "XTL1-01-S-200-HV"}};
  for (const auto& d : differ) {
    SCOPED_TRACE(d.a);
    const std::string a = GetTextNo(Project(d.a), "POS");
    EXPECT_NE(a, GetTextNo(Project(d.b), "POS"));
  }
}

// What the exports take a number for, on the order codes of every type of
// the five programs and on each code with one field changed: positions
// whose text number is the same get the same long text (the GAEB files and
// lists write "wie Position ..." for the second), positions of one
// dimension text number the same DATANORM text, and positions of one
// article number the same short texts, dimension text and text numbers
// (the DATANORM files write an article once).
TEST_F(ShippedTemplates, OneNumberStandsForOneText) {
  const char* const codes[] = {
      "XA-400-100---", "XA2-625-125---", "XAG-825-225---", "XBQ0-400-400-ST-K1-200-L-VK-",
      "XBR0-400-400-AL-K1-200-L-VK-", "XB-300-300-ST----", "XCQ0-250", "XCR0-250", "XEQ0-1000-2", "XER0-1200-3",
      "XFQ-150", "XGQ-800-400", "XHQ-160", "XJQ-250",
      "QA92-400-200-500--verzinkt, ungeschliffen-70-T70-ohne-ohne Revisionsöffnung",
      "QA90-400-200-500--verzinkt-70-T90-ohne", "QB90-315-315-400--Edelstahl-72-T30-mit",
      // every fire damper type, as the program writes its order code
      "QA90V-400-200-500-T70-E-KoG", "QA90V(90°)-400-200-500-T70-E-", "QA90S-400-200-500-T70--",
      "QA90Z-400-200-500-T70--", "QC90-400-200-500-T70-E-", "QC90 - WF-400-200-500-T70-I", "QC90E-400-200-500-T70",
      "QE90-400-200-500-T70-OR", "QE92-400-200-50-300-NL-T70-KL-A", "QE90_mE-400-200-500-T70",
      "QB90K - WF-400-200-500-T70", "QAKUE-400-200-500-ER1-LR1-T70", "QA92K-400-200-ER5L3-KoA-70-T70",
      "QAU31-400-200-01-70-E", "QA91-400-200-500--verzinkt-70-T70-E-", "QA120-400-200-500--verzinkt-70-T70-E-",
      "QB90-315-400-T70-E-", "QB90 - WF-315-400-T70--", "QB90K-315-E-2-TE", "QB90F-200-TK-E-1-ST", "QD18S-200",
      "QD90-200-E--", "QB92-250-300-BE-LD-70-T70-E", "QAU30-400/200S-01-E", "QAU90-400-T70-LA",
      "Verl.-400-200", "QLM200-6-2002-550-750---S40N", "QLM100-1-278-1600-1500---", "QN100-2400-1500-",
      "QN200-1200-1000-", "XTE1-200-HV---", "XTE1-200-HV-LD-DS--QRW600", "XT1-160-MP---",
      "XTL1-01-S-250-A1-", "XTL1-02-S-315-A2-", "XTL1-00-BG1", "XN2-400-200-HV", "XNE1-600-300-MP",
      "W-1457-1500---", "QW-1000-800-OB-MR-", "QYK-N-180--400-180--HV", "QYL-600-300-MR-HV", "QM-800-263-",
      "QM-1200-263-1GF", "QV-500-400-1GFHV", "QS - 1-400-200-", "QWK-1000-800-MR-7035-OB", "XTL1-01-R-200-HV--800",
      "KOMBI-W-QYK - N180-600-345-----HV", "KOMBI-QW-QYL - N180-800-400-----HV",
      "KOMBI-QW-QYK - N180-1400-840-OB--RAL1015--HV", "XA2Q0-250-ST--", "XA2R0-250-FL9010-K4-198-DL-VK-LD",
      "XA2G0-315-ST-L-", "XA2H0-315-ST-L-"};
  std::vector<std::string> all;
  for (const std::string code : codes) {
    all.push_back(code);
    // The fields split as the templates split them: " - " stays inside one.
    std::string marked = vb::Replace(code, " - ", " ~ ");
    const std::vector<std::string> fields = vb::Split(marked, "-");
    for (size_t k = 1; k < fields.size() + 2; ++k)
      for (const char* other : {"1", "Z"}) {
        std::vector<std::string> f = fields;
        f.resize(std::max(f.size(), k + 1));
        f[k] += other;
        std::string changed;
        for (size_t i = 0; i < f.size(); ++i) changed += (i ? "-" : "") + f[i];
        all.push_back(vb::Replace(changed, " ~ ", " - "));
      }
  }
  struct Texts {
    std::string code, textNo, articleNo, dimNo, longText, dtText, dmText, short1, short2;
  };
  std::vector<Texts> texts;
  for (const std::string& code : all) {
    const std::string p = Project(code);
    texts.push_back({code, GetTextNo(p, "POS"), GetArtNo(p, "POS"), GetDimTextNo(p, "POS"), GetLangText(p, "POS"),
                     GetDtText(p, "POS"), GetDmText(p, "POS"), GetShortText1(p, "POS"), GetShortText2(p, "POS")});
    // A long text is never filled: a piece of a field or a value there
    // would read "$".
    EXPECT_EQ(texts.back().longText.find('$'), std::string::npos) << code << ": " << texts.back().longText;
  }
  // Each number with every text it was given, and the first code of each.
  const auto oneTextEach = [&](const char* what, std::string Texts::*number,
                               std::string (*text)(const Texts&)) {
    std::map<std::string, std::map<std::string, std::string>> seen;
    for (const Texts& t : texts) seen[t.*number].emplace(text(t), t.code);
    for (const auto& [n, byText] : seen) {
      if (byText.size() < 2) continue;
      std::string list;
      for (const auto& [t, code] : byText) list += "\n  " + code + ": " + t;
      ADD_FAILURE() << what << " " << n << " for " << byText.size() << " texts:" << list;
    }
  };
  oneTextEach("text number", &Texts::textNo, [](const Texts& t) { return t.longText; });
  oneTextEach("dimension text number", &Texts::dimNo, [](const Texts& t) { return t.dtText; });
  oneTextEach("article number", &Texts::articleNo, [](const Texts& t) {
    return t.short1 + " | " + t.short2 + " | " + t.dmText + " | " + t.textNo + " | " + t.dimNo;
  });
}

// A flow controller stored with its silencer (the program adds the keys
// of the silencer, dPVCX among them) is another article with another text
// than the same controller alone.
TEST_F(ShippedTemplates, AFlowControllerWithItsSilencerHasTextsOfItsOwn) {
  const std::string alone = dir.Write("A.VYD", "[POS]\r\nPosition=01.001^N\r\nBEST=XTE1-200-HV---\r\n");
  const std::string with = dir.Write(
      "S.VYD", "[POS]\r\nPosition=01.001^N\r\nBEST=XTE1-200-HV----QRW600\r\nkgVCX=3\r\ndPVCX=98.5\r\nPART2=POSSNX\r\n");
  EXPECT_EQ(GetLangText(alone, "POS").find("SchallDämpfer"), std::string::npos);
  EXPECT_NE(GetLangText(with, "POS").find("mit NachschaltSchallDämpfer"), std::string::npos);
  EXPECT_NE(GetTextNo(alone, "POS"), GetTextNo(with, "POS"));
  EXPECT_NE(GetArtNo(alone, "POS"), GetArtNo(with, "POS"));
  EXPECT_NE(GetDimTextNo(alone, "POS"), GetDimTextNo(with, "POS"));
}
