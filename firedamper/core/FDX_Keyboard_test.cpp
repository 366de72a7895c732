// Where the keyboard goes in the main window: "Weiter >>" leaves the focus
// in the next page's first field, so that what the person types lands
// there; and the note about an add-on part without an installation
// situation comes once for that choice, not at every calculation.
#include <gtest/gtest.h>

#include <string>

#include "firedamper/core/EINSTELL.h"
#include "firedamper/core/fdx_testutil.h"
#include "foundation/SPRACHEN.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"

namespace {

class FdxKeyboardTest : public FdxTest {
 protected:
  void TearDown() override {
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
    ui::TestFrontEnd().Reset();
    FdxTest::TearDown();
  }
  // The control with the focus stands on `page` of the type tabs.
  static bool FocusOnPage(FDX_DIM& w, int page) {
    const ui::Control* c = w.ActiveControl();
    for (; c; c = c->Container())
      if (c->Container() == &w.SSTab1) return c->ContainerPage() == page;
    return false;
  }
};

TEST_F(FdxKeyboardTest, GoOnWithoutASituationPutsTheFocusIntoThePagesFirstFieldAndTheFlowBox) {
  FDX_DIM& w = Start();
  ASSERT_EQ(DamperTypeData.TypeIndex, 24);
  ASSERT_EQ(DamperSelection.Einbau, 0);
  ui::user::Click(w.cmdGoOn1);
  ui::DoEvents();
  ASSERT_EQ(w.SSTab1.Tab(), 1);
  ASSERT_NE(w.ActiveControl(), nullptr) << "no control has the focus on the installation page";
  EXPECT_TRUE(FocusOnPage(w, 1)) << w.ActiveControl()->Name();
  // Enter goes to the page's default button, "Weiter >>": the flow box then.
  ui::user::PressKey(*w.ActiveControl(), ui::vbKeyReturn);
  ui::DoEvents();
  ASSERT_EQ(w.SSTab1.Tab(), 2);
  EXPECT_EQ(w.ActiveControl(), &w.Text1[0]);
  ui::user::Type(*w.ActiveControl(), "2000");
  EXPECT_EQ(w.Text1[0].Text(), "2000");
}

TEST_F(FdxKeyboardTest, GoOnFromTheInstallationPageByMouseLeadsIntoTheFlowBox) {
  FDX_DIM& w = Start();
  ui::user::Click(w.cmdGoOn1);
  ASSERT_EQ(w.SSTab1.Tab(), 1);
  ui::user::Click(w.cmdGoOn2);
  ui::DoEvents();
  ASSERT_EQ(w.SSTab1.Tab(), 2);
  EXPECT_EQ(w.ActiveControl(), &w.Text1[0]) << (w.ActiveControl() ? w.ActiveControl()->Name() : "none");
}

// The note on an add-on part without a situation: once for that choice;
// a second run, a change of the display or of the flow brings it not
// again, another add-on part does.
TEST_F(FdxKeyboardTest, TheNoteOnAnAddOnPartWithoutSituationComesOncePerChoice) {
  FDX_DIM& w = Start();
  ASSERT_EQ(DamperSelection.Einbau, 0);
  ui::user::Click(w.cmdGoOn1);
  ASSERT_EQ(w.SSTab1.Tab(), 1);
  ASSERT_TRUE(w.cmbAnbau[1].Enabled());
  ASSERT_GE(w.cmbAnbau[1].ListCount(), 3);
  ui::user::SelectItem(w.cmbAnbau[1], 1);
  ui::user::Click(w.cmdGoOn2);
  ui::user::Type(w.Text1[0], "2000");
  const std::string note = LngTextML("infEinUnbKanal").substr(0, 20);
  ui::TestFrontEnd().ExpectMsgBox(note);
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ui::user::Click(w.cmdCALC);
  ui::user::SelectItem(w.cmbDarst, w.cmbDarst.ListIndex() == 0 ? 1 : 0);
  ui::user::Focus(w.Text1[0]);
  ui::user::Type(w.Text1[0], "2500");
  ui::user::Click(w.cmdCALC);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::SelectItem(w.cmbAnbau[1], 2);
  ui::user::ClickTab(w.SSTab1, 2);
  ui::TestFrontEnd().ExpectMsgBox(note);
  ui::user::Click(w.cmdCALC);
}

// OK in the limits dialog: the rows were judged by the limits before; they
// are grey and Speichern asks for a new calculation. Cancel leaves them.
TEST_F(FdxKeyboardTest, OkInTheLimitsDialogGreysTheRowsCancelDoesNot) {
  FDX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 2);
  ui::user::Focus(w.Text1[0]);
  ui::user::Type(w.Text1[0], "2000");
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ASSERT_EQ(w.FGErgebnis.ForeColor(), 0);
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& f) { ui::user::Click(static_cast<fdx::EINSTELL&>(f).Command2); });
  ui::user::Click(w.mnuOptions);
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0);
  ui::TestFrontEnd().ExpectModal("EINSTELL", [](ui::Form& f) { ui::user::Click(static_cast<fdx::EINSTELL&>(f).Command1); });
  ui::user::Click(w.mnuOptions);
  EXPECT_EQ(w.FGErgebnis.ForeColor(), 0xAAAAAA);
  const std::string text = LngText("txtRecalculate");
  ui::TestFrontEnd().ExpectMsgBox(text.substr(0, text.find("\\n")));
  ui::user::Click(w.cmdToPos);
}

}  // namespace
