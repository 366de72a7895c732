#include "silencerlist/core/OfferList.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "foundation/ListPrint_testutil.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "platform/clipboard.h"
#include "platform/os.h"
#include "platform/os_testutil.h"
#include "platform/printer.h"
#include "platform/printer_testutil.h"
#include "platform/scripted_frontend.h"
#include "platform/vbdate.h"
#include "platform/vblocale.h"
#include "platform/vbruntime.h"
#include "foundation/modPosSort.h"

namespace fs = std::filesystem;

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// A silencer position section as the silencer program stores one.
std::string Silencer(const std::string& name, const std::string& position, const std::string& quantity,
                     const std::string& total, const Keys& changes = {}) {
  std::vector<std::pair<std::string, std::string>> keys = {
      {"Version", "V1.0"}, {"Position", position}, {"Anzahl", quantity}, {"Typ", "QLM"}, {"KD", "200"},
      {"KA", "6"}, {"Sp", "132"}, {"Bm", "2002"}, {"Hm", "550"}, {"Lm", "750"}, {"dP", "48"}, {"LW", "46"},
      {"06", "3"}, {"12", "6"}, {"25", "14"}, {"50", "13"}, {"1k", "15"}, {"2k", "13"}, {"4k", "10"},
      {"8k", "8"}, {"Vol", "16000"}, {"kg", "75"}, {"Preis", total},
      {"Eingaben", "-&-,-,-,40B,-#-,Geh,3,,,15,,,,,,16000,100,,,45,,,2000=,,,2,01.006,"},
      {"KL", "ungeteilt"}, {"KH", "ungeteilt"}, {"KB", "996, 996 mm"}, {"KT", "(3, 3)"},
      {"BEST", "QLM200-6-2002-550-750---S40N"}};
  for (const auto& [key, value] : changes) {
    bool found = false;
    for (auto& kv : keys)
      if (kv.first == key) kv.second = value, found = true;
    if (!found) keys.emplace_back(key, value);
  }
  std::string s = "[" + name + "]\r\n";
  for (const auto& [key, value] : keys)
    if (value != "<none>") s += key + "=" + value + "\r\n";
  return s;
}

std::string About(const std::string& extra = "") {
  return "[ABOUT]\r\nVersion=V1.1\r\nPRO-NR=2026-014\r\nPRO-NAME=Neubau\r\nLV-NR=LV 1\r\nLV-NAME=Lueftung\r\n"
         "KUNDE-NR=10442\r\nKUNDE0=Stadtwerke\r\nKUNDE1=Hauptstrasse 12\r\nTELFAX=Tel. 0123\r\nCLERC=Muster\r\n"
         "PRFILE=SNXPRICE.DAT\r\nSortTyp=GAEB\r\n" +
         extra;
}

class OfferListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentProgram(SuiteProgram::SilencerList);
    os::SetAppForTesting(dir.path(), "SNXLIST");
    fs::copy_file(SUITE_DATA_DIR "/SNXLIST.LNG", dir / "SNXLIST.LNG");
    fs::copy_file(SUITE_DATA_DIR "/VTM_DIM.LNG", dir / "VTM_DIM.LNG");
    fs::copy_file(TESTDATA_DIR "/SNXPRICE.DAT", dir / "SNXPRICE.DAT");
    dir.Write("VTM_DIM.INI", "[GLOBAL]\r\nLANGUAGE=de\r\n");
    gfx::SetPdfFolder(dir / "pdf");
    vb::SetClockForTesting(vb::DateSerial(2026, 3, 5) + vb::TimeSerial(10, 30, 0));
    snxlist::SetJobObserverForTesting([this](const std::vector<gfx::PrintedPage>& p) { pages = p; });
  }
  void TearDown() override {
    snxlist::SetJobObserverForTesting({});
    vb::SetClockForTesting(std::nullopt);
    gfx::SetPdfFolder("");
    os::SetAppForTesting("", "");
  }

  // Prints the project's list; a list that comes out says so in a box
  // naming its PDF in the PDF folder (`told` false: no such box).
  int Print(const std::string& project, bool told = true) {
    dir.Write("P.VYD", project);
    if (told) ui::TestFrontEnd().ExpectMsgBox("Die Angebotsliste ist als PDF gedruckt: " + (dir / "pdf") + "/");
    return snxlist::Main("-vy " + (dir / "P.VYD"));
  }

  std::vector<std::string> Lines(size_t page) const {
    const double cell = printtest::CellWidth(pages.at(page), 10);
    return printtest::Lines(pages.at(page), cell);
  }
  std::string Text() const {
    std::string all;
    for (size_t i = 0; i < pages.size(); ++i)
      for (const std::string& l : Lines(i)) all += l + "\n";
    return all;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // The line holding `part`, trimmed at the left.
  std::string LineWith(const std::string& part) const {
    for (size_t i = 0; i < pages.size(); ++i)
      for (const std::string& l : Lines(i))
        if (l.find(part) != std::string::npos) return vb::LTrim(l);
    return "<none>";
  }

  ostest::TempDir dir;
  vb::UserFormatScope german{vb::GermanFormat()};
  std::vector<gfx::PrintedPage> pages;
};

TEST_F(OfferListTest, TheEndSumAddsTheCountedPositionsAndLeavesAnEventualPositionOut) {
  ASSERT_EQ(Print(About() + Silencer("SNXD000", "01.001^N", "1", "100.5") + Silencer("SNXD001", "01.002^A", "3", "20.25") +
                  Silencer("SNXD002", "01.003^E", "1", "999")),
            0);
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(LineWith("Angebotssumme"), "Angebotssumme: 120,75 EUR");
  // Each total at the right of its unit price line; the eventual position
  // shows its text instead of an amount.
  EXPECT_NE(LineWith("Einzelpreis nach Testliste Schalldaempfer:  6,75 EUR").find("20,25 EUR"), std::string::npos);
  EXPECT_NE(LineWith("Einzelpreis nach Testliste Schalldaempfer:  999,00 EUR").find("Eventualpreis"), std::string::npos);
  EXPECT_NE(Text().find("Eventualposition 01.003"), std::string::npos);
  // The price-mode line of the suite's language file and the project path.
  EXPECT_NE(Text().find("Nettopreise"), std::string::npos);
  EXPECT_NE(Text().find("P.VYD"), std::string::npos);
}

// A price list title is printed whole, its edition at its end included,
// and the unit price whole with its unit; a title too long for the line
// beside the total has its own line, the unit price the next.
TEST_F(OfferListTest, TheUnitPriceLineNamesThePriceListWithItsEdition) {
  const struct {
    std::string title;
    std::vector<std::string> lines;  // the unit price line(s), trimmed at the left
  } cases[] = {
      {"Muster-Preisliste Luftdurchl\xE4sse 2025",
       {"Einzelpreis nach Muster-Preisliste Luftdurchl\xC3\xA4sse 2025:  6,75 EUR"}},
      // Too long for the line beside the total, but not for a line: the
      // title whole, the unit price whole with its unit below it.
      {"Muster-Preisliste 2024, keine g\xFCltigen Preise",
       {"Einzelpreis nach Muster-Preisliste 2024, keine g\xC3\xBCltigen Preise:", "6,75 EUR"}},
      // Longer than a line: broken at a blank, the unit price behind its
      // last piece.
      {"Muster-Preisliste Luftdurchl\xE4sse 2025 \x96 Beispiel, keine g\xFCltigen Preise, nur zum Ausprobieren",
       {"Einzelpreis nach Muster-Preisliste Luftdurchl\xC3\xA4sse 2025 \xE2\x80\x93 Beispiel, keine g\xC3\xBCltigen",
        "Preise, nur zum Ausprobieren:  6,75 EUR"}},
  };
  std::string list = ostest::ReadBytes(TESTDATA_DIR "/SNXPRICE.DAT");
  for (const auto& c : cases) {
    dir.Write("SNXPRICE.DAT", vb::Replace(list, "TITEL=Testliste Schalldaempfer", "TITEL=" + c.title));
    ASSERT_EQ(Print(About() + Silencer("SNXD001", "01.002^N", "3", "20.25")), 0);
    const std::vector<std::string> all = Lines(0);
    size_t at = 0;
    while (at < all.size() && vb::LTrim(all[at]).rfind("Einzelpreis", 0) != 0) ++at;
    ASSERT_LT(at + c.lines.size(), all.size() + 1) << c.title;
    for (size_t i = 0; i < c.lines.size(); ++i) {
      const std::string got = vb::LTrim(all[at + i]);
      EXPECT_EQ(got.substr(0, c.lines[i].size()), c.lines[i]) << c.title;
    }
    // The total stands at the right of the last of them.
    EXPECT_NE(all[at + c.lines.size() - 1].find("20,25 EUR"), std::string::npos) << c.title;
  }
}

// A price list the dimensioning programs refuse is refused here too: the
// list is named with what is wrong with it, nothing is printed, exit 1.
// Before, a factor of 0 or a text printed every price a hundred times too
// high, a negative factor negative prices, DECIMALS 50 a sum of 50 places,
// DECIMALS 99999 ended with an overflow and a file without [GLOBAL] printed
// "##" for the currency.
TEST_F(OfferListTest, ADamagedPriceListIsNamedAndNothingIsPrinted) {
  const struct {
    const char* file;
    const char* why;
  } cases[] = {
      {"FAKTOR0.DAT", "FAKTOR \"0\" ist keine Zahl von 1 bis 100000"},
      {"FAKTORTEXT.DAT", "FAKTOR \"hundert\" ist keine Zahl von 1 bis 100000"},
      {"FAKTORNEG.DAT", "FAKTOR \"-100\" ist keine Zahl von 1 bis 100000"},
      {"NOFAKTOR.DAT", "ihr fehlt der Preisfaktor FAKTOR"},
      {"DECIMALS50.DAT", "DECIMALS \"50\" sind keine ganze Zahl von 0 bis 4"},
      {"DECIMALS99999.DAT", "DECIMALS \"99999\" sind keine ganze Zahl von 0 bis 4"},
      {"NOGLOBAL.DAT", "ist keine Preisliste (ihr fehlt der Abschnitt [GLOBAL])"},
      {"GARBAGE.DAT", "ist keine Preisliste (ihr fehlt der Abschnitt [GLOBAL])"},
      {"CUT.DAT", "ist unvollst\xC3\xA4ndig: sie bricht mitten in [GLOBAL] FAKTOR ab"},
      {"FEHLT.DAT", "wurde nicht gefunden"},
  };
  for (const auto& c : cases) {
    if (std::string(c.file) != "FEHLT.DAT")
      fs::copy_file(TESTDATA_DIR "/damaged/" + std::string(c.file), dir / c.file, fs::copy_options::overwrite_existing);
    pages.clear();
    ui::TestFrontEnd().ExpectMsgBox("Die Preisliste \"" + std::string(c.file) + "\" ");
    testing::internal::CaptureStderr();
    const std::string about = vb::Replace(About(), "PRFILE=SNXPRICE.DAT", "PRFILE=" + std::string(c.file));
    EXPECT_EQ(Print(about + Silencer("SNXD001", "01.002^N", "3", "20.25"), false), 1) << c.file;
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
    const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
    EXPECT_NE(prompt.find(c.why), std::string::npos) << prompt;
    EXPECT_NE(prompt.find("nicht gedruckt"), std::string::npos) << prompt;
    EXPECT_NE(err.find("price list \"" + std::string(c.file) + "\" cannot be read"), std::string::npos) << err;
    EXPECT_TRUE(pages.empty()) << c.file;
    EXPECT_FALSE(fs::exists(dir / "pdf")) << c.file;
  }
}

// The project's list is named by its whole file name: a name longer than
// 13 characters was cut, and the offer printed "##" and no prices.
TEST_F(OfferListTest, ALongPriceListNameIsReadWhole) {
  fs::copy_file(TESTDATA_DIR "/SNXPRICE.DAT", dir / "PLSCHALLDAEMPFER2026.DAT");
  const std::string about = vb::Replace(About(), "PRFILE=SNXPRICE.DAT", "PRFILE=PLSCHALLDAEMPFER2026.DAT");
  ASSERT_EQ(Print(about + Silencer("SNXD001", "01.002^N", "3", "20.25")), 0);
  EXPECT_EQ(LineWith("Angebotssumme"), "Angebotssumme: 20,25 EUR");
  EXPECT_NE(LineWith("Einzelpreis nach Testliste Schalldaempfer:  6,75 EUR").find("20,25 EUR"), std::string::npos);
}

// A position number stored without its kind letter is a normal position:
// its price counts and shows as an amount.
TEST_F(OfferListTest, APositionWithoutItsKindLetterCountsAsNormal) {
  ASSERT_EQ(Print(About() + Silencer("SNXD000", "01.006", "2", "211") + Silencer("SNXD001", "01.007^", "1", "10")), 0);
  EXPECT_EQ(LineWith("Angebotssumme"), "Angebotssumme: 221,00 EUR");
  EXPECT_NE(Text().find("Position 01.006"), std::string::npos);
  EXPECT_EQ(Text().find("Eventualpreis"), std::string::npos);
  EXPECT_NE(LineWith("Einzelpreis nach Testliste Schalldaempfer:  105,50 EUR").find("211,00 EUR"), std::string::npos);
}

// Prices and quantities are read as the exports read them: what is no
// amount is not summed as a part of its text, and the list names it.
TEST_F(OfferListTest, APriceOrQuantityThatIsNoAmountIsNamedAndLeftOutOfTheSum) {
  const struct {
    const char* quantity;
    const char* price;
  } cases[] = {
      {"1", "1.234,56"},  // a regional text: not 1.234
      {"1", "-50"},       // negative
      {"1", "1e300"},     // beyond what the sum holds
      {"1", "1e400"},     // no finite number
      {"1", "12 EUR"},    // text behind the number
      {"-2", "10"},       // negative quantity
      {"1.5", "10"},      // no whole quantity
      {"1e300", "10"},    // too many
      {"zwei", "10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.quantity) + " / " + c.price);
    ASSERT_EQ(Print(About() + Silencer("SNXD000", "01.001^N", "1", "100.5") +
                    Silencer("SNXD001", "01.002^A", c.quantity, c.price)),
              2);
    EXPECT_EQ(LineWith("Angebotssumme"), "Angebotssumme: 100,50 EUR");
    EXPECT_NE(LineWith("Einzelpreis nach Testliste Schalldaempfer:   EUR").find("nicht in der Summe"),
              std::string::npos);
    EXPECT_EQ(LineWith("Nicht in der Angebotssumme"),
              "Nicht in der Angebotssumme (kein lesbarer Betrag): Position 01.002");
  }
}

TEST_F(OfferListTest, ASumOfNothingShowsItsUnitsDigit) {
  ASSERT_EQ(Print(About() + Silencer("SNXD000", "01.001^N", "1", "0") + Silencer("SNXD001", "01.002^E", "1", "5")), 0);
  EXPECT_EQ(LineWith("Angebotssumme"), "Angebotssumme: 0,00 EUR");
}

TEST_F(OfferListTest, APageBreakInsideABlockPrintsTheSubtotalOfTheBlocksBefore) {
  std::string longText = "[SNXD001T1]\r\n";
  for (int i = 0; i < 90; ++i) longText += "|Zeile " + std::to_string(i) + "\r\n";
  ASSERT_EQ(Print(About() + Silencer("SNXD000", "01.001^N", "1", "100.5") + Silencer("SNXD001", "01.002^N", "1", "20.25") +
                  longText),
            0);
  ASSERT_GE(pages.size(), 2u);
  const std::vector<std::string> first = Lines(0);
  EXPECT_TRUE(Has(first, "Zwischensumme: 100,50 EUR"));
  EXPECT_TRUE(Has(first, "-1-"));
  EXPECT_TRUE(Has(Lines(pages.size() - 1), "-" + std::to_string(pages.size()) + "-"));
  EXPECT_EQ(LineWith("Angebotssumme"), "Angebotssumme: 120,75 EUR");
  // The free text without its "|", broken across the pages.
  EXPECT_NE(Text().find("Zeile 89"), std::string::npos);
  EXPECT_EQ(Text().find("|Zeile"), std::string::npos);
  // Customer, telephone and clerk on the first page only; project and
  // bill of quantities on every page.
  const std::vector<std::string> second = Lines(1);
  EXPECT_TRUE(Has(first, "Stadtwerke"));
  EXPECT_TRUE(Has(first, "Tel. 0123"));
  EXPECT_TRUE(Has(first, "Muster"));
  EXPECT_FALSE(Has(second, "Stadtwerke"));
  EXPECT_FALSE(Has(second, "Tel. 0123"));
  EXPECT_TRUE(Has(second, "Neubau"));
  EXPECT_TRUE(Has(second, "Lueftung"));
  // The block cut by the break names its position again on the new page,
  // right below the page's head.
  const int head = [&] {
    for (size_t i = 0; i < second.size(); ++i)
      if (second[i].find("Lueftung") != std::string::npos) return static_cast<int>(i);
    return -1;
  }();
  ASSERT_GE(head, 0);
  ASSERT_LT(static_cast<size_t>(head + 2), second.size());
  EXPECT_EQ(second[static_cast<size_t>(head + 2)], "         Position 01.002 (Fortsetzung)");
  EXPECT_FALSE(Has(second, "Position 01.001"));
}

TEST_F(OfferListTest, TheHeaderLinesStandInTheirColumns) {
  ASSERT_EQ(Print(About("BEMERK0=Erste Bemerkung\r\nBEMERK1=~\r\nBEMERK2=Dritte\r\n") +
                  Silencer("SNXD000", "01.001^N", "1", "10")),
            0);
  const std::vector<std::string> lines = Lines(0);
  // The first page's header stands behind 6 blanks; the labels in one
  // column as wide as the longest, the values in a second, the numbers as
  // wide as the longest so that the names stand under each other.
  EXPECT_TRUE(Has(lines, "      Projekt:    2026-014 Neubau"));
  EXPECT_TRUE(Has(lines, "      LV:         LV 1     Lueftung"));
  EXPECT_TRUE(Has(lines, "      Kunde:      10442    Stadtwerke"));
  EXPECT_TRUE(Has(lines, std::string(27, ' ') + "Hauptstrasse 12"));
  EXPECT_TRUE(Has(lines, "      Kontakt:    Tel. 0123"));
  EXPECT_TRUE(Has(lines, "      Bearbeiter: Muster"));
  EXPECT_TRUE(Has(lines, "Angebot Kulissenschalld\u00e4mpfer"));
  EXPECT_TRUE(Has(lines, "05. M\u00e4rz 2026"));
  EXPECT_TRUE(Has(lines, "      Erste Bemerkung"));
  EXPECT_TRUE(Has(lines, "      Dritte"));
}

TEST_F(OfferListTest, ThePositionBlockShowsConstructionAirDataAndOctaves) {
  ASSERT_EQ(Print(About() + Silencer("SNXD000", "01.001^N", "2", "2605.84", {{"12", "55"}, {"25", "50"}})), 0);
  const std::string text = Text();
  EXPECT_NE(text.find("         Position 01.001"), std::string::npos);
  EXPECT_NE(text.find("       2 Kulissenschalld\u00e4mpfer QLM mit Geh\u00e4use"), std::string::npos);
  EXPECT_EQ(LineWith("Baureihe"), "Baureihe            :   QLM, Profilzargen + Profil 40, Breite geteilt");
  EXPECT_EQ(LineWith("Kulissen   "), "Kulissen            :     6 St\u00fcck, Dicke 200 mm (3, 3)");
  EXPECT_EQ(LineWith("Breite     "), "Breite              :  2002 mm (geteilt 996, 996 mm)");
  EXPECT_EQ(LineWith("H\u00f6he"), "H\u00f6he                :   550 mm (ungeteilt)");
  EXPECT_EQ(LineWith("Druckverlust"), "Druckverlust        :    48 Pa, Zu- und Abstr\u00f6mung gerade");
  // 16000 / (132 * 6 * 550 / 10000 * 36) and 16000 / (2002 * 550 / 10000 * 36).
  // With the decimal comma of every other number of the list.
  EXPECT_EQ(LineWith("Spaltgeschwindigkeit"),
            "Spaltgeschwindigkeit:  10,2 m/s, Anstr\u00f6mgeschw.      : 4,0 m/s");
  EXPECT_EQ(LineWith("Freie Fl"), "Freie Fl\u00e4che        :   0,44 m\u00b2, Anstr\u00f6mfl\u00e4che       : 1,10 m\u00b2");
  EXPECT_EQ(LineWith("Oktavmittenfrequenz"),
            "Oktavmittenfrequenz :   63  125  250  500 1000 2000 4000 8000 Hz");
  EXPECT_EQ(LineWith("Einf\u00fcgungsd\u00e4mpfung"), "Einf\u00fcgungsd\u00e4mpfung  :    3   50   50   13   15   13   10    8 dB");
  EXPECT_NE(LineWith("Einzelpreis").find("1.302,92 EUR"), std::string::npos);
}

// The project file keeps its numbers with a point; the list shows each
// with the decimal comma, and its colons in two columns: the value lines'
// and the octave lines' in one, the second values' of a line in another.
TEST_F(OfferListTest, EveryNumberHasTheDecimalCommaAndTheColonsStandInTwoColumns) {
  ASSERT_EQ(Print(About() + Silencer("SNXD000", "01.001^N", "1", "10",
                                     {{"dP", "48.5"}, {"LW", "46.2"}, {"50", "13.5"}, {"kg", "75.4"}})),
            0);
  EXPECT_EQ(LineWith("Druckverlust"), "Druckverlust        :  48,5 Pa, Zu- und Abstr\u00f6mung gerade");
  EXPECT_EQ(LineWith("Schallleistungspegel"), "Schallleistungspegel:  46,2 dB(A)");
  EXPECT_EQ(LineWith("Gewicht"), "Gewicht             :  75,4 kg");
  EXPECT_EQ(LineWith("Einf\u00fcgungsd\u00e4mpfung"),
            "Einf\u00fcgungsd\u00e4mpfung  :    3    6   14 13,5   15   13   10    8 dB");
  // No number of the block with a point between its digits.
  const std::vector<std::string> lines = Lines(0);
  int block = 0;
  for (const std::string& l : lines) {
    if (l.find("Position 01.001") != std::string::npos) block = 1;
    if (l.find("Einzelpreis") != std::string::npos) break;
    if (block == 0) continue;
    for (size_t i = 1; i + 1 < l.size(); ++i)
      EXPECT_FALSE(l[i] == '.' && std::isdigit(static_cast<unsigned char>(l[i - 1])) &&
                   std::isdigit(static_cast<unsigned char>(l[i + 1])) && l.find("Position") == std::string::npos)
          << l;
  }
  // The colons: every first one of a block line in one column, every
  // second one in another.
  std::set<size_t> first, second;
  for (const char* label : {"Baureihe", "Kulissen   ", "Spaltweite", "Breite     ", "H\u00f6he", "L\u00e4nge",
                            "Volumenstrom", "Druckverlust", "Schallleistungspegel", "Spaltgeschwindigkeit", "Freie Fl",
                            "Gewicht", "Oktavmittenfrequenz", "Einf\u00fcgungsd\u00e4mpfung"}) {
    std::string l;
    for (const std::string& x : lines)
      if (x.find(label) != std::string::npos) l = x;
    ASSERT_FALSE(l.empty()) << label;
    // In characters: the line is UTF-8.
    const std::u32string u = [&] {
      std::u32string out;
      for (size_t i = 0; i < l.size();) {
        const unsigned char c = static_cast<unsigned char>(l[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(c);
        i += static_cast<size_t>(n);
      }
      return out;
    }();
    const size_t a = u.find(U':');
    first.insert(a);
    const size_t b = u.find(U':', a + 1);
    if (b != std::u32string::npos) second.insert(b);
  }
  EXPECT_EQ(first.size(), 1u) << *first.begin() << " .. " << *first.rbegin();
  EXPECT_EQ(second.size(), 1u);
}

TEST_F(OfferListTest, WithoutVolumeFlowTheAirDataAreLeftOutButAreasAndWeightStay) {
  ASSERT_EQ(Print(About() + Silencer("SNXD000", "01.001^N", "1", "10", {{"Vol", "<none>"}, {"Typ", "QN"},
                                                                          {"BEST", "QN200-550-750-L"}})),
            0);
  const std::string text = Text();
  EXPECT_EQ(text.find("Volumenstrom"), std::string::npos);
  EXPECT_EQ(text.find("Spaltgeschwindigkeit"), std::string::npos);
  EXPECT_NE(text.find("Freie Fl\u00e4che"), std::string::npos);
  EXPECT_NE(text.find("Gewicht"), std::string::npos);
  // No division suffix on the width of a QN; the perforated sheet from the
  // "L" behind the series.
  EXPECT_EQ(LineWith("Breite     "), "Breite              :  2002 mm");
  EXPECT_NE(LineWith("Kulissen   ").find(", mit Lochblechabdeckung"), std::string::npos);
}

TEST_F(OfferListTest, AnInputsStringWithoutHashAddsNothingBehindThePressureDrop) {
  ASSERT_EQ(Print(About() + Silencer("SNXD000", "01.001^N", "1", "10", {{"Eingaben", "-&-,-,-,40B,Geh,3,"}}) +
                  Silencer("SNXD001", "01.002^N", "1", "10", {{"Eingaben", "#-,Geh,"}})),
            0);
  const std::vector<std::string> lines = Lines(0);
  int found = 0;
  for (const std::string& l : lines)
    if (l.find("Druckverlust") != std::string::npos) {
      ++found;
      // A "#" at the very start takes the two characters it has.
      EXPECT_TRUE(vb::Right(l, 3) == "Pa," || l.find("Pa, #-") != std::string::npos) << l;
    }
  EXPECT_EQ(found, 2);
}

TEST_F(OfferListTest, SectionsThatAreNoPrintedPositions) {
  ASSERT_EQ(Print(About() + Silencer("SNXD12A", "01.001^N", "1", "50") + Silencer("SNXD000", "01.002^N", "1", "10") +
                  Silencer("SNXD001", "01.003^N", "1", "7", {{"BEST", ""}}) +
                  Silencer("SNXD002", "0^N", "1", "5", {{"Position", "1"}})),
            0);
  const std::string text = Text();
  EXPECT_EQ(text.find("01.001"), std::string::npos);
  EXPECT_NE(text.find("Position 01.002"), std::string::npos);
  EXPECT_EQ(text.find("01.003"), std::string::npos);
  // Only the one printed position counts.
  EXPECT_EQ(LineWith("Angebotssumme"), "Angebotssumme: 10,00 EUR");
}

TEST_F(OfferListTest, ValuesThatWouldDivideByZeroAreLeftBlank) {
  // A quantity of 0 is no quantity: the position is named, not summed.
  ASSERT_EQ(Print(About() + Silencer("SNXD000", "01.001^N", "0", "10", {{"Sp", "0"}, {"Hm", "0"}})), 2);
  const std::string price = LineWith("Einzelpreis");
  EXPECT_EQ(price.rfind("Einzelpreis nach Testliste Schalldaempfer:   EUR ", 0), 0u) << price;
  EXPECT_EQ(vb::Right(price, 19), " nicht in der Summe") << price;
  EXPECT_EQ(LineWith("Spaltgeschwindigkeit"), "Spaltgeschwindigkeit:       m/s, Anstr\u00f6mgeschw.      :  m/s");
}

TEST_F(OfferListTest, CapsAndCounterFrameWithAndWithoutAPrice) {
  ASSERT_EQ(Print(About() + Silencer("SNXD000", "01.001^N", "1", "10",
                                     {{"Typ", "QN"}, {"KD", "100U"}, {"Ukapp", "4"}, {"BEST", "QN100-550-750-"},
                                      {"Bm", "450"}, {"Hm", "300"},
                                      {"Eingaben", "-&-,-,-,40B,-#-,Geh,3,GR,"}}) +
                  Silencer("SNXD001", "01.002^N", "1", "10",
                           {{"Typ", "QN"}, {"KD", "200U"}, {"Ukapp", "2"}, {"BEST", "QN200-550-750-"},
                            {"Bm", "450"}, {"Hm", "600"}, {"Eingaben", "-&-,-,-,40B,-#-,Geh,3,GR,"}})),
            0);
  EXPECT_EQ(LineWith("Umlenkkappen je St\u00fcck 23,50"), "Umlenkkappen je St\u00fcck 23,50 EUR (4 St\u00fcck)");
  EXPECT_EQ(LineWith("Gegenrahmen 12,00"), "Gegenrahmen 12,00 EUR");
  // The second: no cap price in the list, no third price in the row.
  EXPECT_EQ(LineWith("(2 St\u00fcck)"), "Umlenkkappen je St\u00fcck  (2 St\u00fcck)");
  EXPECT_NE(Text().find("Gegenrahmen\n"), std::string::npos);
  EXPECT_EQ(Text().find("-0,01"), std::string::npos);
}

TEST_F(OfferListTest, TheDemoProjectListsItsThreeSilencerPositions) {
  std::set<std::string> missing;
  SetLngLookupObserver([&](const std::string& key, bool found) {
    if (!found) missing.insert(key);
  });
  fs::copy_file(SUITE_DATA_DIR "/PLSAMPLE.DAT", dir / "PLSAMPLE.DAT");
  fs::copy_file(SUITE_DATA_DIR "/DEMO.VYD", dir / "DEMO.VYD");
  // Started from the silencer program, the tool has no window: the box is
  // all the person sees of the print, so it names the very file.
  ui::TestFrontEnd().ExpectMsgBox("Die Angebotsliste ist als PDF gedruckt: " + (dir / "pdf") + "/SNXLIST");
  ASSERT_EQ(snxlist::Main("-vy " + (dir / "DEMO.VYD")), 0);
  const std::string text = Text();
  for (const char* p : {"Position 01.006", "Position 01.007", "Position 01.008"})
    EXPECT_NE(text.find(p), std::string::npos) << p;
  EXPECT_EQ(text.find("01.001"), std::string::npos);
  EXPECT_EQ(LineWith("Angebotssumme"), "Angebotssumme: 3.559,24 \u20ac");
  // The project's contact names telephone and fax itself: its label once.
  EXPECT_EQ(LineWith("Tel. 01234"), "Kontakt:    Tel. 01234 5678-0, Fax 01234 5678-99");
  SetLngLookupObserver({});
  EXPECT_TRUE(missing.empty()) << *missing.begin();
  // A PDF that reads as the list.
  std::vector<std::string> pdfs;
  for (const auto& e : fs::directory_iterator(dir / "pdf")) pdfs.push_back(e.path().string());
  ASSERT_EQ(pdfs.size(), 1u);
  const std::string pdf = listprinttest::PdfText(pdfs[0]);
  EXPECT_NE(pdf.find("Angebot Kulissenschalld"), std::string::npos);
  EXPECT_NE(pdf.find("Angebotssumme"), std::string::npos);
}

// A list cut short (a copy or a download broken off in the middle of a
// line) is named with where it breaks off, and nothing is printed: its
// broken line held a piece of a price (the shipped list cut after
// "UKapp=18" of [QN100] printed "Umlenkkappen je Stück ,18 €" for 18,50 €),
// and the sections behind it are gone.
TEST_F(OfferListTest, AListCutShortIsNamedWithWhereItBreaksOffAndNothingIsPrinted) {
  std::ifstream in(SUITE_DATA_DIR "/PLSAMPLE.DAT", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t qn100 = whole.find("[QN100]");
  ASSERT_NE(qn100, std::string::npos);
  const struct {
    size_t end;  // the list's bytes kept
    const char* where;
  } cases[] = {
      {whole.find("UKapp=18", qn100) + 8, "[QN100] UKapp"},
      {whole.find("[QN100]") + 4, "[QN1]"},
      {whole.find("FAKTOR=1") + 8, "[GLOBAL] FAKTOR"},
      {whole.size() - 1, ""},  // the last line without its line break
  };
  fs::copy_file(SUITE_DATA_DIR "/DEMO.VYD", dir / "DEMO.VYD");
  for (const auto& c : cases) {
    std::string cut = whole.substr(0, c.end);
    while (!cut.empty() && (cut.back() == '\n' || cut.back() == '\r')) cut.pop_back();
    dir.Write("PLSAMPLE.DAT", cut);
    pages.clear();
    std::string where = c.where;
    if (where.empty()) {
      // The section and key of the list's own last line.
      const size_t line = cut.find_last_of('\n') + 1;
      const size_t head = cut.rfind("\n[") + 2;
      where = "[" + cut.substr(head, cut.find(']', head) - head) + "] " + cut.substr(line, cut.find('=', line) - line);
    }
    ui::TestFrontEnd().ExpectMsgBox("Die Preisliste \"PLSAMPLE.DAT\" ist unvollst\u00e4ndig: sie bricht mitten in " +
                                    where + " ab.\r\n\r\nDie Angebotsliste wird nicht gedruckt.");
    testing::internal::CaptureStderr();
    EXPECT_EQ(snxlist::Main("-vy " + (dir / "DEMO.VYD")), 1) << where;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("price list \"PLSAMPLE.DAT\" cannot be read (is cut short (it ends in the middle of " + where +
                       ")); nothing printed"),
              std::string::npos)
        << err;
    EXPECT_TRUE(pages.empty()) << where;
    EXPECT_FALSE(fs::exists(dir / "pdf")) << where;
  }
  // The whole list prints the caps at their price.
  dir.Write("PLSAMPLE.DAT", whole);
  ui::TestFrontEnd().ExpectMsgBox("Die Angebotsliste ist als PDF gedruckt: ");
  ASSERT_EQ(snxlist::Main("-vy " + (dir / "DEMO.VYD")), 0);
  EXPECT_NE(Text().find("Umlenkkappen je St\u00fcck 18,50 \u20ac"), std::string::npos) << Text();
}

// An amount below 1 keeps its units digit: ",18 EUR" reads as a price
// whose front was lost.
TEST_F(OfferListTest, AnAmountBelowOneIsPrintedWithItsUnitsDigit) {
  dir.Write("SNXPRICE.DAT",
            "[GLOBAL]\r\nTITEL=Testliste\r\nEINHEIT=EUR\r\nFAKTOR=100\r\nDECIMALS=2\r\n[QN100]\r\nUKapp=18\r\n"
            "[V10]\r\nB=300 400 500\r\nH=300 600\r\n300=50 1100 1200\r\n");
  ASSERT_EQ(Print(About() + Silencer("SNXD000", "01.001^N", "1", "0.68",
                                     {{"Typ", "QN"}, {"KD", "100U"}, {"Ukapp", "4"}, {"BEST", "QN100-550-750-"},
                                      {"Bm", "250"}, {"Hm", "300"}, {"Eingaben", "-&-,-,-,40B,-#-,Geh,3,GR,"}})),
            0);
  EXPECT_EQ(LineWith("Umlenkkappen je St\u00fcck"), "Umlenkkappen je St\u00fcck 0,18 EUR (4 St\u00fcck)");
  EXPECT_EQ(LineWith("Gegenrahmen"), "Gegenrahmen 0,50 EUR");
  EXPECT_NE(Text().find("0,68 EUR"), std::string::npos) << Text();
  EXPECT_EQ(Text().find(" ,"), std::string::npos) << Text();
}

TEST_F(OfferListTest, APrintErrorIsToldAndEndsWithACodeAndNoFile) {
  dir.Write("blocked", "a file where the PDF folder should be");
  gfx::SetPdfFolder(dir / "blocked/pdf");
  ui::TestFrontEnd().ExpectMsgBox("Beim Drucken ist ein Fehler aufgetreten");
  EXPECT_EQ(Print(About() + Silencer("SNXD000", "01.001^N", "1", "10"), false), 1);
}

TEST_F(OfferListTest, TheCommandLineChoosesWhatTheToolDoes) {
  ui::Clipboard().SetText("*");
  dir.Write("P.VYD", About() + Silencer("SNXD000", "01.001^N", "1", "10"));
  EXPECT_EQ(snxlist::Main("-pu " + (dir / "P.VYD")), 0);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
  EXPECT_TRUE(pages.empty());
  ui::Clipboard().SetText("kept");
  EXPECT_EQ(snxlist::Main("-xx " + (dir / "P.VYD")), 0);
  EXPECT_EQ(snxlist::Main(""), 0);
  EXPECT_EQ(ui::Clipboard().GetText(), "kept");
  EXPECT_TRUE(pages.empty());
  // A project without silencer positions prints nothing, and says so in
  // its box only: no fault, nothing for a terminal.
  ui::TestFrontEnd().ExpectMsgBox("Das Projekt enth\u00e4lt keine Schalld\u00e4mpferposition: es gibt nichts anzubieten.");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Print(About() + "[SNXD12A]\r\nBEST=QN\r\n[ARXD000]\r\nBEST=A\r\nPreis=5\r\n", false), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(pages.empty());
}

// An empty file or garbage is no project: it is named so, not called a
// project without silencer positions, and nothing is printed.
TEST_F(OfferListTest, AFileWithoutTheProjectHeaderIsNamedAndNothingIsPrinted) {
  std::string garbage;
  for (int i = 0; i < 65536; ++i) garbage += static_cast<char>((i * 7919 + 13) % 251);
  for (const std::string& bytes : {std::string(), garbage, Silencer("SNXD000", "01.001^N", "1", "10")}) {
    ui::TestFrontEnd().ExpectMsgBox("Die Datei \"" + (dir / "P.VYD") + "\" ist keine Projektdatei.");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Print(bytes, false), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("P.VYD: no project file (it has no [ABOUT] header)"), std::string::npos) << err;
    EXPECT_TRUE(pages.empty());
  }
}

// ---- Order ----------------------------------------------------------------

TEST(SilencerPosKey, FieldsPaddedToTheirLevelWidthsThenTheKind) {
  LevelWidths = {2, 2, 0, 0, 0, 3};
  const struct {
    const char* value;
    const char* key;
  } cases[] = {
      // The last field of a shorter number takes the width of its level.
      {"01.001^N", "01011"}, {"1.2^A", "01022"},  {"01.02.003^E", "01020034"}, {"7^a", "0073"},
      {"01.x^N", "01x1"},    {"01.001", "01011"}, {"01.001^Q", "01010"},       {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(snxlist::SilencerPosKey(c.value), c.key) << c.value;
}

TEST_F(OfferListTest, PositionsComeInNumberOrderNBeforeEAndEqualKeysInReverseFileOrder) {
  dir.Write("P.VYD", About() + Silencer("SNXD000", "01.010^N", "1", "1") + Silencer("SNXD001", "01.002^E", "1", "1") +
                         Silencer("SNXD002", "01.002^N", "1", "1") + Silencer("SNXD003", "01.001^N", "1", "1") +
                         Silencer("SNXD004", "01.001^N", "1", "1"));
  gProjectFile = dir / "P.VYD";
  const std::vector<std::string> sorted = snxlist::SortSilencerSections(snxlist::SilencerSections(gProjectFile));
  EXPECT_EQ(sorted, (std::vector<std::string>{"SNXD004", "SNXD003", "SNXD002", "SNXD001", "SNXD000"}));
  // With another sort type the SORT keys decide.
  dir.Write("P.VYD", vb::Replace(About(), "SortTyp=GAEB", "SortTyp=FREI") +
                         Silencer("SNXD000", "01.001^N", "1", "1", {{"SORT", "2"}}) +
                         Silencer("SNXD001", "01.002^N", "1", "1", {{"SORT", "1"}}));
  EXPECT_EQ(snxlist::SortSilencerSections(snxlist::SilencerSections(gProjectFile)),
            (std::vector<std::string>{"SNXD001", "SNXD000"}));
}

}  // namespace

namespace {

// The tool reads its texts with room for 127 characters: a longer text
// would come out cut.
TEST(SilencerListTexts, EveryTextFitsTheRoomTheToolReadsWith) {
  std::ifstream in(SUITE_DATA_DIR "/SNXLIST.LNG", std::ios::binary);
  std::string line;
  int texts = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t eq = line.find('=');
    if (line.empty() || line[0] == '[' || eq == std::string::npos) continue;
    ++texts;
    EXPECT_LE(line.size() - eq - 1, 127u) << line.substr(0, eq);
  }
  EXPECT_GT(texts, 40);
}

}  // namespace
