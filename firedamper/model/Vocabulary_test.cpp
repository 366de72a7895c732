// Keys and texts of the installation vocabulary, the list orders, the
// product picture and the look-up of catalogue documents.
#include "firedamper/model/Vocabulary.h"

#include <gtest/gtest.h>

#include <string>

#include "firedamper/model/ApprovalNumbers.h"
#include "firedamper/model/fdmodel_testutil.h"
#include "platform/os.h"

namespace {

class VocabularyTest : public fdtest::ModelTest {
 protected:
  void TearDown() override {
    os::SetAppForTesting("", "");
    fdtest::ModelTest::TearDown();
  }
  // Texts looked up in the small fixture language file, where a missing
  // key shows itself.
  static void UseFixtureTexts() { SetLanguage("de", TESTDATA_DIR "/FDTEST.LNG"); }
};

TEST_F(VocabularyTest, SituationAndVariantTextKeys) {
  UseFixtureTexts();
  struct Case {
    std::int32_t value;
    const char* key;
  };
  for (const Case& c : {Case{0, "txtEBunbe"}, Case{8, "txtEBAFeDe"}, Case{15, "txtEBAErLt"}, Case{16, "txtEB"},
                        Case{-1, "txtEB"}}) {
    std::int32_t v = c.value;
    EXPECT_EQ(InstallSituationText(v), c.key) << c.value;
  }
  for (const Case& c : {Case{0, "txtEBgMr"}, Case{6, "txtEBScD"}, Case{10, "txtEBScD"}, Case{15, "txtEBScD"},
                        Case{13, "txtEBMrt"}, Case{20, "txtEBMrt"}, Case{32, "txtEB"}, Case{47, "txtEBINdR"},
                        Case{48, "txtEB"}}) {
    EXPECT_EQ(InstallVariantText(c.value), c.key) << c.value;
  }
  DamperTypeData.TypeIndex = 21;
  EXPECT_EQ(InstallVariantText(20), "txtEBnoER");
  EXPECT_EQ(InstallVariantText(13), "txtEBMrt");
}

TEST_F(VocabularyTest, WallTypesAndTheirToolTips) {
  UseFixtureTexts();
  std::int32_t w0 = 0, w1 = 1, w22 = 22, w38 = 38, w39 = 39;
  EXPECT_EQ(WallTypeKey(w22), "_Decken");
  EXPECT_EQ(WallTypeKey(w38), "HlzBeid");
  EXPECT_EQ(WallTypeKey(w39), "");
  EXPECT_EQ(WallTypeText(w0), "Wand");
  EXPECT_EQ(WallTypeText(w38), "WTHlzBeid");
  EXPECT_EQ(WallTypeToolTip(w1), "Zeile 1\r\nZeile 2");
  EXPECT_EQ(WallTypeToolTip(w0), "");  // no tool tip text: empty, not the key
  EXPECT_EQ(WallTypeToolTip(w39), "");
}

TEST_F(VocabularyTest, ConnectionAddOnAndPositionTexts) {
  UseFixtureTexts();
  std::int32_t c0 = 0, c4 = 4, c5 = 5, c8 = 8;
  EXPECT_EQ(ConnectionCodeText(c0), "lblAsNIX");
  EXPECT_EQ(ConnectionCodeText(c4), "lblAsWAN");
  EXPECT_EQ(ConnectionCodeText(c8), "lblAsENT");
  DamperSelection.Einbau = 8;
  EXPECT_EQ(ConnectionCodeText(c4), "lblAsWAD");
  EXPECT_EQ(ConnectionCodeText(c5), "lblAsKAD");
  std::int32_t a1 = 1, a10 = 10, a11 = 11;
  EXPECT_EQ(ConnectionPartText(a1), "lblAnSchuGi");
  EXPECT_EQ(ConnectionPartText(a10), "lblAnBaStut");
  EXPECT_EQ(ConnectionPartText(a11), "lblAn");
  std::int32_t s3 = 3, s4 = 4;
  EXPECT_EQ(TextPositionKey(s3), "txtbuttom");
  EXPECT_EQ(TextPositionKey(s4), "txt");
}

TEST_F(VocabularyTest, FrameTextFillsPositionAndProfile) {
  DamperSelection.EBvar = 28;  // frame ER4
  DamperSelection.ActuatorSide = 2;
  DamperSelection.ProfSt = 75;
  const std::string text = FramePartText();
  EXPECT_NE(text.find(LngText("txtright")), std::string::npos) << text;
  EXPECT_NE(text.find("75"), std::string::npos) << text;
  EXPECT_EQ(text.find("%s"), std::string::npos);
  EXPECT_EQ(text.find("%d"), std::string::npos);
  DamperSelection.EBvar = 0;
  EXPECT_EQ(FramePartText(), "");
  UseFixtureTexts();
  for (auto [variant, key] : {std::pair{21, "ABTeilER1"}, {24, "ABTeilER1"}, {27, "ABTeilER2"}, {33, "ABTeil_RR150"},
                              {45, "ABTeilRH150"}}) {
    DamperSelection.EBvar = variant;
    EXPECT_EQ(FramePartText(), key) << variant;
  }
}

TEST_F(VocabularyTest, ExecutionAndInspectionOpening) {
  UseFixtureTexts();
  DamperSelection.Ausf = 3;
  EXPECT_EQ(VariantKey(), "EUKG");
  EXPECT_EQ(BEText(), "txtBEEUKG");
  // Each execution has its own entry text: the list shows five, not one
  // caption five times.
  EXPECT_EQ(AFText(), "txtAFEUKG");
  DamperSelection.Ausf = 5;
  EXPECT_EQ(VariantKey(), "");
  DamperSelection.RevOpen = 2;
  DamperSelection.ActuatorSide = 1;
  EXPECT_EQ(BEREVText(), "txtBEREV2");
  DamperSelection.RevOpen = 4;
  EXPECT_EQ(BEREVText(), "txtBEREV4L");
  DamperSelection.ActuatorSide = 3;
  EXPECT_EQ(BEREVText(), "txtBEREV4U");
  DamperSelection.ActuatorSide = 0;
  EXPECT_EQ(BEREVText(), "txtBEREV4");
  // The shipped text loses its "_".
  SetLanguage("de", SUITE_DATA_DIR "/FDXDIM.LNG");
  DamperSelection.RevOpen = 1;
  ASSERT_NE(LngText("txtBEREV1").find('_'), std::string::npos);
  EXPECT_EQ(BEREVText().find('_'), std::string::npos);
  EXPECT_NE(BEREVText(), "txtBEREV1");
}

TEST_F(VocabularyTest, ListOrders) {
  const std::int32_t situations[] = {0, 1, 12, 2, 13, 7, 9, 10, 3, 8, 11, 4, 5, 6, 14, 15};
  for (std::int32_t pos = 0; pos < 16; ++pos) {
    std::int32_t p = pos;
    EXPECT_EQ(InstallSituationByListOrder(p), situations[pos]) << pos;
  }
  std::int32_t p = 0;
  EXPECT_EQ(InstallVariantByListOrder(p), 20);
  p = 1;
  EXPECT_EQ(InstallVariantByListOrder(p), 0);
  p = 20;
  EXPECT_EQ(InstallVariantByListOrder(p), 19);
  p = 21;
  EXPECT_EQ(InstallVariantByListOrder(p), 21);
  p = 47;
  EXPECT_EQ(InstallVariantByListOrder(p), 47);
}

TEST_F(VocabularyTest, PicturesInTheImagesFolder) {
  os::SetAppForTesting("/opt/fdx", "FDXDIM");
  EXPECT_EQ(TypeImagePath(20), "/opt/fdx\\IMAGES\\QA91.JPG");
  EXPECT_EQ(TypeImagePath(24), "/opt/fdx\\IMAGES\\QA92.JPG");
  // A type is never shown with another type's picture: QA120 names its
  // own, which the installation does not have.
  EXPECT_EQ(TypeImagePath(27), "/opt/fdx\\IMAGES\\QA120.JPG");
  EXPECT_EQ(TypeImagePath(4), "/opt/fdx\\IMAGES\\QA90_WF.JPG");
  EXPECT_EQ(TypeImagePath(8), "/opt/fdx\\IMAGES\\.JPG");
}

TEST_F(VocabularyTest, CatalogueDocumentsTakeTheNewestDatedFile) {
  fdtest::TempDir dir;
  os::SetAppForTesting(dir.path(), "FDXDIM");
  dir.Write("KATALOG/QA92_HB.pdf", "%PDF");
  dir.Write("KATALOG/QA92_HB_2016_01.pdf", "%PDF");
  dir.Write("KATALOG/QA92_HB_2015_07.pdf", "%PDF");
  dir.Write("KATALOG/QA92_HBx.pdf", "%PDF");  // a short suffix never replaces a result
  EXPECT_EQ(FindCatalogPdf("QA92_HB"), "QA92_HB_2016_01.pdf");
  EXPECT_EQ(ManualPdfName(24), "QA92_HB_2016_01.pdf");
  EXPECT_EQ(ManualPdfName(20), "");  // no document name
  EXPECT_EQ(ManualPdfName(27), "");  // none in the folder
  // The first file of the listing stays when nothing dated follows it.
  dir.Write("KATALOG/QB92_HB_a.pdf", "%PDF");
  dir.Write("KATALOG/QB92_HB_b.pdf", "%PDF");
  EXPECT_EQ(ManualPdfName(25), "QB92_HB_a.pdf");
}

TEST_F(VocabularyTest, ApprovalAndOperatingInstructionDocuments) {
  fdtest::TempDir dir;
  os::SetAppForTesting(dir.path(), "FDXDIM");
  EXPECT_EQ(ApprovalNumber(24), "XX-00.1-024");
  EXPECT_EQ(ApprovalDocumentStem(24), "XX_00_1_024");
  EXPECT_EQ(ApprovalNumber(20), "");
  dir.Write("KATALOG/XX_00_1_024.pdf", "%PDF");
  EXPECT_EQ(ApprovalPdfName(24), "XX_00_1_024.pdf");
  EXPECT_EQ(ApprovalPdfName(26), "");
  EXPECT_EQ(ApprovalPdfName(20), "");
  const std::string pdf = LngText("PDFBetrAnl02");
  ASSERT_NE(pdf, "PDFBetrAnl02");
  dir.Write("KATALOG/" + pdf, "%PDF");
  EXPECT_EQ(OperatingInstructionPdf(2), pdf);
  EXPECT_EQ(OperatingInstructionText(2), LngText("txtBetrAnl02"));
  EXPECT_NE(OperatingInstructionText(2), "txtBetrAnl02");
}

}  // namespace
