// Prints the selection sheet of a stored position, the position list of
// the demonstration project and the sheet of a request in a room as PDF
// files into $ARX_PRINT_PDF_DIR, with the shipped language file, pictures
// and stroke font, so that the pages can be looked at. Without that variable there is nothing to do.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "airoutlet/core/CalcState.h"
#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/arx_print_testutil.h"
#include "platform/forms_input.h"

namespace {

namespace fs = std::filesystem;

class DemoPrintTest : public ArxPrintTest {
 protected:
  void SetUp() override {
    const char* out = std::getenv("ARX_PRINT_PDF_DIR");
    if (!out || !*out) GTEST_SKIP() << "set ARX_PRINT_PDF_DIR to write the demonstration prints";
    outDir = out;
    ArxPrintTest::SetUp();
    vb::SetClockForTesting(std::nullopt);
    UseShippedDemo(true);
    fs::create_directories(outDir);
    gfx::SetPdfFolder(outDir);
  }
  std::string outDir;
};

TEST_F(DemoPrintTest, SelectionSheetAndPositionListOfTheDemoProject) {
  ARX& w = Start();
  ui::FlexGrid& list = w.FGPosList;
  const int row = RowOfSection(list, "ARX000");
  ASSERT_GE(row, list.FixedRows()) << "the demonstration project holds no air outlet position";

  // Load the stored position: it is calculated again and its row selected.
  list.SetRow(row);
  w.FGPosList_DblClick();
  ASSERT_GE(w.FGErgebnis.Row(), 2);
  ASSERT_TRUE(gLoadingPosition);
  ui::user::ClickTab(w.SSTab1, 0);
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].size(), 1u);

  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::Click(w.cmdpripos);
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_GE(jobs[1].size(), 1u);

  size_t pdfs = 0;
  for (const auto& e : fs::directory_iterator(outDir)) pdfs += e.path().extension() == ".pdf";
  EXPECT_GE(pdfs, 2u);
}

TEST_F(DemoPrintTest, SelectionSheetWithTheRoomPlan) {
  // A request in a room of 10 m x 5 m x 3 m: the sheet ends with the plan.
  ARX& w = Start();
  CalcSettings.DA = 1.8;
  arxcalc::FillTypeList(w);
  auto selectOnly = [](ui::ListBox& l, const std::string& text) {
    for (int i = 0; i < l.ListCount(); ++i) l.SetSelected(i, l.List(i) == text);
  };
  selectOnly(w.List1, TypeCode(7));
  selectOnly(w.List2, "K1");
  selectOnly(w.List3, "400");
  ui::user::ClickTab(w.SSTab2, 1);
  w.txtRaumName.SetText("Besprechung 2.04");
  w.Text2[0].SetText("10");
  w.Text2[1].SetText("5");
  w.Text2[2].SetText("3");
  w.Text2[7].SetText("600");
  ui::user::ClickTab(w.SSTab2, 2);
  w.Text1[5].SetText("1.2");
  ui::user::Click(w.cmdCALC);
  ASSERT_GE(w.FGErgebnis.Rows(), 3);
  w.FGErgebnis.SetRow(2);
  ui::user::ClickTab(w.SSTab1, 0);
  ui::user::Click(w.cmdPrint);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].size(), 1u);

}

}  // namespace
