// The keyboard in the main window and what "Eingaben löschen" clears, as a
// person does it: in a text box Ctrl+A, C, V, X and Z edit the box (the
// window's field jumps stay for the other keys); the reset clears the inlet
// requirement with the boxes, and its question has a short title; OK in the
// options dialog greys the rows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/forms_input.h"
#include "platform/vbstring.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/window/SnxDialogs.h"
#include "silencer/window/snx_testutil.h"

namespace {

using snx::SNX_DIM;

class SnxKeyboardTest : public SnxTest {
 protected:
  void TearDown() override {
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
    ui::TestFrontEnd().Reset();
    SnxTest::TearDown();
  }
  SNX_DIM& Window(const std::string& sections) {
    std::ofstream(project, std::ios::binary | std::ios::trunc) << std::string("[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nLastPos=01.002\r\nINCPOS=0.001\r\n"
                       "SortTyp=GAEB\r\n" + sections);
    IniReload(project);
    return Start();
  }
};

TEST_F(SnxKeyboardTest, CtrlKeysInATextBoxEditTheBoxAndTheOtherJumpsStay) {
  SNX_DIM& w = Window("");
  ui::user::Focus(w.Text1[8]);
  ui::user::Type(w.Text1[8], "2000");
  // Ctrl+A selects the box's text: the 5 typed next replaces it, in the
  // volume flow, not in the velocity limit.
  ui::user::PressKey(w.Text1[8], 'A', ui::vbCtrlMask);
  ui::DoEvents();
  ASSERT_EQ(w.ActiveControl(), &w.Text1[8]);
  ui::user::Type(w.Text1[8], "5");
  EXPECT_EQ(w.Text1[8].Text(), "5");
  EXPECT_EQ(w.Text1[11].Text(), "");
  // Ctrl+C, V, X and Z stay with the box (its paste, copy, cut, undo).
  for (int key : {'C', 'V', 'X', 'Z'}) {
    ui::user::PressKey(w.Text1[8], key, ui::vbCtrlMask);
    ui::DoEvents();
    EXPECT_EQ(w.ActiveControl(), &w.Text1[8]) << char(key);
  }
  // Another shortcut still jumps: Ctrl+H to the height.
  ui::user::PressKey(w.Text1[8], 'H', ui::vbCtrlMask);
  ui::DoEvents();
  EXPECT_EQ(w.ActiveControl(), &w.Text1[16]);
  // From a list the jump of Ctrl+V stays.
  ui::user::Focus(w.cmbTyp);
  ui::user::PressKey(w.cmbTyp, 'V', ui::vbCtrlMask);
  ui::DoEvents();
  EXPECT_EQ(w.ActiveControl(), &w.Text1[8]);
}

TEST_F(SnxKeyboardTest, ClearingTheInputsClearsTheInletRequirementUnderAShortTitle) {
  const std::string fan = "Lüfter 3, Dach, links(5000 m³/h, 800 Pa, 1450 1/min)";
  SNX_DIM& w = Window(
      "[SNXD004]\r\nVersion=V1.0\r\nPosition=01.004^N\r\nAnzahl=3\r\nTyp=QLM\r\nKD=100\r\nKA=4\r\nSp=200\r\n"
      "Bm=1200\r\nHm=600\r\nLm=1000\r\nSORT=0\r\nEingaben=-&-,-,-,33,-#-,Geh,3,,,,,,,,,5000,,,,,200,4,,,,1,01.009,\r\n"
      "BEST=QLM100-4-1200-600-1000---\r\nEinga2=V1.0,5000,800,1450,T,80,81,82,83,84,85,86,87,45,»" + fan + "«,\r\n");
  ui::user::ClickTab(w.SSTab1, 1);
  int row = -1;
  for (int r = w.FGPosList.FixedRows(); r < w.FGPosList.Rows(); ++r)
    if (w.FGPosList.TextMatrix(r, 25) == "SNXD004") row = r;
  ASSERT_GE(row, 0);
  ui::user::DblClickCell(w.FGPosList, row, 1);
  ASSERT_FALSE(snx::RequirementOff);
  ASSERT_EQ(w.cmdToAnf.BackColor(), 0x00FF00);

  ui::TestFrontEnd().ExpectMsgBox(LngText("lblSureDI"), ui::vbOK);
  ui::user::Click(w.mnuDelIn);
  const auto& shown = ui::TestFrontEnd().Shown();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().title, vb::Replace(LngText("mnuDelIn"), "&", ""));
  EXPECT_TRUE(snx::RequirementOff);
  EXPECT_EQ(w.cmdToAnf.BackColor(), ui::vbButtonFace);
  EXPECT_TRUE(w.Text1[0].Enabled());
  EXPECT_EQ(w.Text1[8].Text(), "");
}

TEST_F(SnxKeyboardTest, OkInTheOptionsDialogGreysTheRows) {
  SNX_DIM& w = Window("");
  ui::user::Focus(w.Text1[8]);
  ui::user::Type(w.Text1[8], "5000");
  ui::user::Focus(w.Text1[13]);
  ui::user::Type(w.Text1[13], "200");
  ui::user::Focus(w.Text1[14]);
  ui::user::Type(w.Text1[14], "4");
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ASSERT_EQ(w.FGErgebnis.ForeColor(), 0);
  ui::user::Click(w.mnuOptions);
  auto* options = ui::LoadedDefault<snx::frmOptions>();
  ASSERT_NE(options, nullptr);
  ui::user::Click(options->cmdOK);
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0xAAAAAA);
}

}  // namespace
