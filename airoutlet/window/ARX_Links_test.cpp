// Catalogue documents and web links: what reaches the shell, the messages
// of its answers, and the refusal of addresses and documents that are not
// the program's own.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/SafeLinks.h"
#include "airoutlet/window/menus_testutil.h"
#include "foundation/SPRACHEN.h"
#include "platform/forms_input.h"

namespace {

namespace fs = std::filesystem;

// The tests read `opened`, the list of what reached the shell, and set `shellAnswer` to choose
// what the shell reports back. An attempt is listed even when that answer is a failure.
class Links : public MenuTest {
 protected:
  // Made before the program's temporary folder is set up inside its
  // folder, so it lies outside.
  testsupport::TempDir outside{"arxoutside"};
};

TEST_F(Links, CatalogueDocumentOpensWithItsRealPath) {
  dir.Write("KATALOG/XA2_HB.pdf", "%PDF");
  ARX& w = Start();
  // ZeigeKatalog takes a non-const reference, so the name needs a variable; a literal would not
  // compile.
  std::string name = "XA2_HB.pdf";
  w.ZeigeKatalog(name);
  // Comparing the whole list also proves that the shell was asked exactly once.
  EXPECT_EQ(opened, std::vector<std::string>{Real("KATALOG/XA2_HB.pdf")});
}

TEST_F(Links, EmptyDocumentNameShowsNoCatalogueWithoutAskingTheShell) {
  ARX& w = Start();
  std::string name;
  ui::TestFrontEnd().ExpectMsgBox("Kein Dokument");
  w.ZeigeKatalog(name);
  EXPECT_EQ(LastBox(), "Kein Dokument");
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, "Hinweis");
  EXPECT_TRUE(opened.empty());
}

TEST_F(Links, MissingDocumentShowsItsFullPath) {
  ARX& w = Start();
  std::string name = "XA2_HB.pdf";
  // The expected box is announced before the call that shows it. Only the start of the text is
  // given here; the full text is compared afterwards.
  ui::TestFrontEnd().ExpectMsgBox("Fehlt: ");
  w.ZeigeKatalog(name);
  EXPECT_EQ(LastBox(), "Fehlt: " + dir.path() + "/KATALOG/XA2_HB.pdf");
  EXPECT_TRUE(opened.empty());
}

TEST_F(Links, ShellAnswersDecideTheDocumentMessage) {
  dir.Write("KATALOG/XA2_HB.pdf", "%PDF");
  ARX& w = Start();
  std::string name = "XA2_HB.pdf";
  // Messages name the document under the program folder's path as asked for, while the shell
  // receives the resolved path that Real() gives.
  const std::string path = dir.path() + "/KATALOG/XA2_HB.pdf";
  shellAnswer = os::kShellNoAssociation;
  ui::TestFrontEnd().ExpectMsgBox("Kein Programm: " + path);
  w.ZeigeKatalog(name);
  shellAnswer = os::kShellFileNotFound;  // gone between our look and the shell's
  ui::TestFrontEnd().ExpectMsgBox("Fehlt: " + path);
  w.ZeigeKatalog(name);
  shellAnswer = 5;  // any other failure says nothing
  w.ZeigeKatalog(name);
  // All three attempts count, since the document exists each time and only the shell's answer
  // differs.
  EXPECT_EQ(opened.size(), 3u);
}

TEST_F(Links, DocumentsOutsideTheProgramFolderAreRefusedAsMissing) {
  const std::string secret = outside.Write("secret.pdf");
  dir.Mkdir("KATALOG");
  // The link itself lies in KATALOG but its target does not, so the outcome depends on resolving
  // the link before comparing folders.
  fs::create_symlink(secret, dir / "KATALOG/XA2_HB.pdf");
  ARX& w = Start();
  // The symlink is what the catalogue finds for the handbook entry.
  ui::TestFrontEnd().ExpectMsgBox("Fehlt: " + dir.path() + "/KATALOG/XA2_HB.pdf");
  ui::user::Click(w.mnuKatXA);
  // Two steps up from KATALOG leave the program folder, tried with both kinds of slash. The third
  // name is an absolute path, which ZeigeKatalog still appends to the KATALOG folder.
  for (std::string name : {"../../" + fs::path(outside.path()).filename().string() + "/secret.pdf",
                           "..\\..\\" + fs::path(outside.path()).filename().string() + "\\secret.pdf", secret}) {
    ui::TestFrontEnd().ExpectMsgBox("Fehlt: ");
    w.ZeigeKatalog(name);
  }
  EXPECT_TRUE(opened.empty());
}

TEST_F(Links, WebEntriesOpenTheAddressesOfTheLanguageFile) {
  AddTexts("urlhttp=https://www.veltram.example/\r\nurldocs=mailto:doku@veltram.example\r\n");
  ARX& w = Start();
  ui::user::Click(w.mnuwww);
  ui::user::Click(w.mnuOnlDocs);
  // The order is that of the clicks, and both addresses arrive unchanged.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://www.veltram.example/", "mailto:doku@veltram.example"}));
}

TEST_F(Links, NoProgramForWebAddressesIsReportedOtherAnswersAreNot) {
  AddTexts("urlhttp=https://www.veltram.example/\r\n");
  ARX& w = Start();
  shellAnswer = os::kShellNoAssociation;
  ui::TestFrontEnd().ExpectMsgBox("Keine Adresse");
  ui::user::Click(w.mnuwww);
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, "Hinweis");
  // The style is a set of bits, so the mask tests the information icon whatever buttons are set
  // beside it.
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().style & ui::vbInformation, ui::vbInformation);
  shellAnswer = os::kShellFileNotFound;
  ui::user::Click(w.mnuwww);
  // The second click also reached the shell, though its answer brought up no box.
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(Links, UnsafeWebAddressesAreRefusedWithoutAskingTheShell) {
  // urldocs has no text: the key itself is no address.
  AddTexts("urlhttp=file:///etc/passwd\r\n");
  ARX& w = Start();
  ui::TestFrontEnd().ExpectMsgBox("Keine Adresse");
  ui::user::Click(w.mnuwww);
  ui::TestFrontEnd().ExpectMsgBox("Keine Adresse");
  ui::user::Click(w.mnuOnlDocs);
  EXPECT_TRUE(opened.empty());
}

}  // namespace

namespace {

class ShippedLinks : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The base SetUp comes first, so the shipped texts replace any file it left there; without the
    // overwrite option copy_file fails on an existing target.
    std::filesystem::copy_file(SUITE_DATA_DIR "/ARX_DIM.LNG", dir / "ARX_DIM.LNG",
                               std::filesystem::copy_options::overwrite_existing);
  }
};

TEST_F(ShippedLinks, AddressesOfTheShippedLanguageFileAreOpened) {
  ARX& w = Start();
  ui::user::Click(w.mnuwww);
  ui::user::Click(w.mnuOnlDocs);
  ASSERT_EQ(opened.size(), 2u);  // a refused address would have shown a box
  // The addresses are not spelled out, so the language file may change them as long as their form
  // is accepted.
  for (const std::string& a : opened) EXPECT_TRUE(IsSafeWebAddress(a)) << a;
}

TEST_F(ShippedLinks, OctaveBandNamesHaveTexts) {
  Start();
  // A missing key gives an empty text here, whereas LngText would return the key itself and hide
  // the gap. The keys run from Okt0 to Okt7.
  for (int k = 0; k < 8; ++k) EXPECT_NE(LngTextOrEmpty("Okt" + std::to_string(k)), "") << k;
  EXPECT_NE(LngTextOrEmpty("lblRelPgl"), "");
}

}  // namespace
