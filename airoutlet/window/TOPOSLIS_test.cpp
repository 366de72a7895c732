// The store window with another program storing into the same project:
// a proposal that the other program took meanwhile moves on, and the
// question before a replacement names the position it would replace.
#include "airoutlet/window/TOPOSLIS.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/arx_testutil.h"
#include "foundation/modIniIO.h"
#include "foundation/store_testutil.h"
#include "platform/forms_input.h"
#include "platform/timers.h"
#include "platform/vbstring.h"
#include "testsupport/typing.h"

namespace {

namespace fs = std::filesystem;

const char* kAbout =
    "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nSortTyp=GAEB\r\nINCPOS=0.001\r\nLastPos=%s\r\n";

class ArxTwoProgramsTest : public ArxTest {
 protected:
  std::string Disk() {
    std::ifstream in(project, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void SelectOnly(ui::ListBox& l, const std::string& text) {
    for (int i = 0; i < l.ListCount(); ++i) l.SetSelected(i, l.List(i) == text);
  }
  // Type XBQ0 (id 7), variant K1, size 400, 300 m³/h, calculated, on a
  // project whose last number is 01.002.
  ARX& Calculated() {
    dir.Write("PROJEKT.VYD", vb::Replace(kAbout, "%s", "01.002"));
    ARX& w = Start();
    arxcalc::FillTypeList(w);
    SelectOnly(w.List1, TypeCode(7));
    SelectOnly(w.List2, "K1");
    SelectOnly(w.List3, "400");
    ui::user::ClickTab(w.SSTab2, 2);
    for (auto& [i, t] : std::vector<std::pair<int, std::string>>{{3, "1"}, {4, "1"}, {5, "2"}, {6, "300"}})
      w.Text1[i].SetText(t);
    ui::user::Click(w.cmdCALC);
    if (w.FGErgebnis.Rows() < 3) throw std::runtime_error("no result");
    w.FGErgebnis.SetRow(2);
    return w;
  }
  // The fire damper program stores `number` as FDXD000, as it writes the
  // file: LastPos moves on, and the file's time with it.
  void OtherProgramStores(const std::string& number) {
    storetest::AnotherProgramWrites(project, vb::Replace(kAbout, "%s", number) +
                                                 "[FDXD000]\r\nVersion=V1.0\r\nPosition=" + number +
                                                 "^N\r\nAnzahl=1\r\nBEST=QA92-400-200-500--verzinkt\r\nSORT=0\r\n");
  }
  void Transfer(ARX& w, std::function<void(TOPOSLIS&)> action) {
    storetest::WhenTheStoreWindowShows<TOPOSLIS>(action);
    w.Command3_Click();
  }
};

TEST_F(ArxTwoProgramsTest, AProposalTheOtherProgramStoredMovesOnAndTheQuestionNamesWhatItWouldReplace) {
  ARX& w = Calculated();
  ASSERT_EQ(w.Text1[15].Text(), "01.003");
  OtherProgramStores("01.003");
  ui::RunFor(1000);  // the main window's poll reads the file again
  ui::TestFrontEnd().ExpectMsgBox("01.003, FDXDIM, QA92", ui::vbCancel);
  Transfer(w, [](TOPOSLIS& s) {
    EXPECT_EQ(s.txtPos.Text(), "01.004");
    // Typed on purpose, the taken number asks; Cancel (the default) keeps
    // the other program's position and the window open.
    testsupport::TypeOver(s.txtPos, "01.003");
    ui::user::Click(s.cmdNorm);
    EXPECT_TRUE(s.Visible());
    testsupport::TypeOver(s.txtPos, "01.004");
    ui::user::Click(s.cmdNorm);
  });
  ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
  const ui::ShownBox& box = ui::TestFrontEnd().Shown().front();
  EXPECT_EQ(box.style & 0x300, ui::vbDefaultButton2);
  EXPECT_EQ(box.style & 0x7, ui::vbOKCancel);
  EXPECT_EQ(IniGetValue("FDXD000", "BEST", "?", 0, project), "QA92-400-200-500--verzinkt");
  EXPECT_EQ(IniGetValue("ARX000", "Position", "?", 0, project), "01.004^N");
}

TEST_F(ArxTwoProgramsTest, AProposalTakenWhileTheWindowIsOpenMovesOnButATypedNumberStays) {
  ARX& w = Calculated();
  Transfer(w, [&](TOPOSLIS& s) {
    ASSERT_EQ(s.txtPos.Text(), "01.003");
    OtherProgramStores("01.003");
    ui::RunFor(2000);
    EXPECT_EQ(s.txtPos.Text(), "01.004");
    EXPECT_EQ(w.Text1[15].Text(), "01.004");
    testsupport::TypeOver(s.txtPos, "01.005");
    OtherProgramStores("01.005");
    ui::RunFor(2000);
    EXPECT_EQ(s.txtPos.Text(), "01.005");
    s.cmdCancel_Click();
  });
  EXPECT_EQ(Disk().find("[ARX"), std::string::npos);
}

}  // namespace
